#pragma once
// Schedule PH of Form 1120 (the personal holding company tax) as a document
// of the corporation's e-file return, and the statements that stand behind
// its lines: taxes not deducted, the income tax on the net capital gain, the
// excluded interest, the deductions allocable to rents and to mineral
// royalties, the dividend carryover, and the repairs of each rental property.
// Everything is read from Dm1120PH and DmCClc.

#include "host/app/efile/XmlForm.h"

class TIRS1120SchPH final : public TxmFormDocID {
public:
    // Consent dividends need Forms 972 and 973, which are not e-filed here.
    bool CheckForErrors() override;
    // Page 1 says the corporation is a personal holding company.
    bool Needed() override;
    void GenXML() override;
};

// "TaxYr" of a tax entered as two digits: a year after the program's own
// two-digit year is of the last century. Four digits stand as entered; ""
// for no number.
QString PHTaxYear(const QString& entered, int programYear);

// The taxes not deducted in figuring taxable income, one group per row.
class TxmFedForeignTxsNotDedFiguringTxblIncmStmt final : public TxmFormDocID {
public:
    bool Needed() override;
    void GenXML() override;
};

// A description-and-amount grid of Schedule PH behind one of its lines:
// needed when the grid says something and the line holds an amount.
class TxmPHSimpleStatement : public TxmFormDocID {
public:
    bool Needed() override;
    void GenXML() override;

protected:
    struct TShape {
        TCalcSchedule* Grid;
        const ICalcElement* Total;
        const char16_t* Group;
        const char16_t* DescTag;
        const char16_t* AmountTag;
    };
    virtual TShape Shape() const = 0;
};

class TxmIncomeTaxOnNetCapitalGainSch final : public TxmPHSimpleStatement {
    TShape Shape() const override;
};
class TxmExcludedInterestIncomeSchedule final : public TxmPHSimpleStatement {
    TShape Shape() const override;
};
class TxmDeductionsAllocableToRentStatement final : public TxmPHSimpleStatement {
    TShape Shape() const override;
};
class TxmDedAllocableToMineralOilGasRoyaltiesStmt final : public TxmPHSimpleStatement {
    TShape Shape() const override;
};
class TxmDivCarryoverFromPrecedingYrsStmt final : public TxmPHSimpleStatement {
    TShape Shape() const override;
};

// One explanation per rental property whose repairs grid holds an amount:
// "Roof 1200, Misc 300". The properties are the data object's table
// (TxmlTableRef), else Dm1120PH's.
class TxmRepairsInsAndOtherSect162ExpnssStmt final : public TxmScheduleDocID {
public:
    void Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject) override;
    int GetItemCount() override;
    bool NeedItem(int index) override;
    void GenXMLItem(int index) override;
    // The explanation of one property's repairs grid; "" when no row holds
    // an amount.
    static QString RepairsExplanation(TCalcSchedule* repairs);

private:
    TCalcSchedule* FProperties = nullptr;
};
