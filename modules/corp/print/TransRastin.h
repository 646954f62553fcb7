#pragma once
// The corporation's transmittal letters: which paragraphs go with the open
// return (the 1120, the amended return, the 1120-H, the 7004) and the value
// of every mnemonic. The host's letter engine keeps, edits and prints the
// texts. The class keeps the letter engine's usual name inside this
// library's namespace, since the 990's library has its own of that name.
#include "host/app/print/TransLtr.h"
#include "modules/corp/print/CorpIrsAddress.h"

#include <memory>

class QDateTime;
class TDmCClc;

namespace Rastin {

class TTransLtrRet : public TTransLtr {
public:
    // The paragraphs, in the order of their tab descriptions.
    enum {
        pOpeningP = 1,
        pTaxDue,
        pNoTaxDue,
        pOverpayment,
        pEstimatedTax,
        pClosing,
        pWildcard,
        pDelinquent,
        pOpeningAmended,
        pTaxDueAmended,
        pOverpaymentAmended,
        pOpeningE,
        pTaxDueE,
    };

    TTransLtrRet(TTransLtrSettings settings, TControlledDataModule* dataModule);

    // The letter of the open return (DmCClc) with every mnemonic; no
    // paragraph yet.
    static std::unique_ptr<TTransLtr> Create();
    // The letter with the paragraphs that go with the return.
    static std::unique_ptr<TTransLtr> CreateMainLetter();
    // The letter of the amended return (Form 1120-X).
    static std::unique_ptr<TTransLtr> CreateAmendedLetter();
    // The letter for the letter dialog: every paragraph, with hints.
    static std::unique_ptr<TTransLtr> CreateLetterDialog();

    TParagraphs GetMainParagraphs() const;
    TParagraphs GetAmendedParagraphs() const;
    TParagraphs GetDialogParagraphs() const;
    QString GetTabDescriptions() override;
    std::vector<int> PrintOrder() const override;

    // The return's due date ("mm/dd/yy"): the extended one when Form 7004
    // is filed.
    QString GetDueDate() const;
    QString GetOnOrBefore(const QDateTime& now) const;
    // "Internal Revenue Service" with line 2 the post-office box, or
    // "Department of the Treasury" with line 2 "Internal Revenue Service";
    // line 3 the city and ZIP.
    QString GetIRSAddress(QString& line2, QString& line3) const;
    // "Installment 1  04/15/2025  $1,250." for n 1 to 4; "" otherwise.
    QString InstallmentLine(int n) const;

protected:
    QString PrintedText(int paragraph) const override;

private:
    const TDmCClc& Dm() const;
    // The Form 1120-H's figures stand for the 1120's when the preparer
    // says the letter goes with the 1120-H (the box of the 1120-H page).
    bool Is1120H() const;
    const ICalcElement* TaxDue() const;
    const ICalcElement* Overpayment() const;
    const ICalcElement* Credited() const;
    const ICalcElement* Refund() const;
    void AddMnemonics();
    void AddMgrLetterMnemonics();
};

}  // namespace Rastin
