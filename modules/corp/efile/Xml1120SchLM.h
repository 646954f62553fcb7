#pragma once
// The balance sheet (Schedule L), the reconciliation of book and taxable
// income (Schedule M-1) and the analysis of retained earnings (Schedule
// M-2) of Form 1120, each nested in the "IRS1120" document; the statement
// of adjustments to shareholders' equity that Schedule L's line 26 rests on;
// and the four statements itemizing Schedule M-1's "other" lines. All read
// DmCClc; the checks jump to the balance-sheet page.

#include "host/app/efile/XmlForm.h"

class TCalcElement;
class TCalcSchedule;
class TDmCClc;

// Whether Schedule M-1 and its statements go with the return: not when
// Schedule K, line 13 says receipts and assets are under $250,000; not for
// a Schedule M-3 filer, unless it reports on Schedule M-1 in M-3's place.
bool ScheduleM1Required();

class TIRS1120SchL final : public TxmForm {
public:
    bool CheckForErrors() override;
    // Schedule K, line 13 not answered yes, and a total of assets or of
    // liabilities above zero.
    bool Needed() override;
    void GenXML() override;
};

class TIRS1120SchM1 final : public TxmForm {
public:
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;
};

class TIRS1120SchM2 final : public TxmForm {
public:
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;
};

// "AdjToShareholdersEquitySch": the document holding the equity
// adjustments; needed when one adjustment row carries an amount.
class TxmAdjustmentsToShareholdersEquitySchedule final : public TxmFormDocID {
public:
    bool CheckForErrors() override;
    bool Needed() override;
};

// "AdjToShareholdersEquity": the filer's name and EIN, then the rows.
class TxmAdjToShareholdersEquity final : public TxmForm {
public:
    bool Needed() override;
    void GenXML() override;
};

// "AdjToEquityLineItem", one per row of the table handed over (a
// TxmlTableRef) with a beginning or an ending amount.
class TxmBalanceSheet final : public TxmSchedule {
public:
    void Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject) override;
    int GetItemCount() override;
    bool NeedItem(int index) override;
    void GenXMLItem(int index) override;

private:
    TCalcSchedule* FTable = nullptr;
};

// The statements itemizing Schedule M-1's "other" lines: one group per
// row with a description or an amount, then the line's total. Written only
// with Schedule M-1.
class TxmItemizedM1Schedule : public TxmFormDocID {
public:
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;

protected:
    struct TLine {
        TCalcSchedule* TDmCClc::*Table;
        TCalcElement* TDmCClc::*Total;
        const char16_t* Group;
        const char16_t* Control;  // the line on the balance-sheet page
        const char16_t* Field;    // the line in the preparer's words
    };
    explicit TxmItemizedM1Schedule(const TLine& line) : FLine(line) {}

private:
    TLine FLine;
};

class TxmItemizedDeductionsNotChargedAgainstBooksSchedule final : public TxmItemizedM1Schedule {
public:
    TxmItemizedDeductionsNotChargedAgainstBooksSchedule();
};

class TxmItemizedExpensesRecordedOnBooksSchedule final : public TxmItemizedM1Schedule {
public:
    TxmItemizedExpensesRecordedOnBooksSchedule();
};

class TxmItemizedIncomeNotRecordedOnBooksSchedule final : public TxmItemizedM1Schedule {
public:
    TxmItemizedIncomeNotRecordedOnBooksSchedule();
};

class TxmItemizedIncomeRecordedOnBooksSchedule final : public TxmItemizedM1Schedule {
public:
    TxmItemizedIncomeRecordedOnBooksSchedule();
};
