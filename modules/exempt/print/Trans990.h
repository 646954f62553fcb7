#pragma once
// The 990 family's transmittal letter: which of the letter's paragraphs go
// with the open return (990 or 990-T, paper or e-filed, tax due, refund,
// estimated tax) and the value of every mnemonic. The host's letter engine
// keeps, edits and prints the texts.

#include "host/app/print/TransLtr.h"

class QDateTime;
class TDmNClc;

class TTransLtrRet : public TTransLtr {
public:
    // The paragraphs, in the order of their tab descriptions.
    enum {
        p990OpeningP = 1,
        p990TOpeningP,
        p990TTaxDueP,
        p990TNoTaxDue,
        p990TOverpayment,
        p990TEstimatedTax,
        pClosing,
        pWildcard,
        p990OpeningE,
        p990TOpeningE,
        p990TTaxDueE,
    };

    // The letter of the open return (DmNClc) with every mnemonic; no paragraph yet.
    static std::unique_ptr<TTransLtr> Create();
    // The letter with the paragraphs that go with the return.
    static std::unique_ptr<TTransLtr> CreateMainLetter();
    // The letter for the letter dialog: the return's paragraphs and the
    // wildcard paragraphs, with hints.
    static std::unique_ptr<TTransLtr> CreateLetterDialog();

    TTransLtrRet(TTransLtrSettings settings, TControlledDataModule* dataModule);

    TParagraphs GetMainParagraphs() const;
    // Whether the return goes to the IRS electronically: as the e-file
    // set-up answers, else whether the IRS takes the return only e-filed.
    bool Efiled() const;
    TParagraphs GetDialogParagraphs() const;
    QString GetTabDescriptions() override;
    std::vector<int> PrintOrder() const override;

    // The return's due date as a date text ("mm/dd/yy"): the extended one when an
    // extension is filed, moved for hurricane relief.
    QString GetDueDate() const;
    // "on or before March 15, 2025" while the due date (a business day) is
    // more than four days away, else "as soon as possible".
    QString GetOnOrBefore() const;
    QString GetOnOrBefore(const QDateTime& now) const;
    // "Installment 1  04/15/2025  $1,250." for n 1 to 4; "" otherwise.
    QString InstallmentLine(int n) const;

private:
    // The return the letter is for (the main data module).
    const TDmNClc& Dm() const;
    void AddMnemonics();
};
