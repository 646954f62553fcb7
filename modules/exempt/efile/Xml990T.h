#pragma once
// The Form 990-T e-file return: the return object with its form list
// (Xml990TReturn.cpp), the "IRS990T" form with its checks (Xml990TMain.cpp),
// one "IRS990TScheduleA" document per unrelated trade or business with its
// checks (Xml990TSchA.cpp), the activities' supporting statements and the
// return's own statements (Xml990TStmts.cpp). Every value comes from the
// 990-T data module Dm990T; every check names the page and the control the
// preparer is taken to.

#include "host/app/efile/XmlForm.h"
#include "modules/exempt/efile/Xml990Return.h"

#include <QSet>
#include <QString>

#include <memory>

class TCalcSchedule;
class TQoformInfo;

// The e-file return of a kind as the transmit commands build it ("990",
// "990EZ", "990N", "990T", "8868"), on the 990 module's data.
std::unique_ptr<TxmlMEFReturn> ExemptEFileReturn(const QString& kind);

// The documents the e-file of that kind sends as the return stands, by tag
// ("IRS1041ScheduleD"): each section's own test of whether it has figures
// to file. The print takes every form of them too.
QSet<QString> ExemptDocumentsSent(const QString& kind);

class T990TxmlReturn : public T990BaseReturn {
public:
    using T990BaseReturn::T990BaseReturn;
    void GenerateErrorsAndWarnings() override;
    void GenFormList() override;
    QString ReturnKind() const override { return QStringLiteral("990T"); }
};

// The year a section writes for: its e-file return's, else the 990-T
// module's when the return has none yet.
int YearOf990T(const TxmForm& form);

class TIRS990TMain : public TxmFormDocID {
public:
    bool CheckForErrors() override;
    bool Needed() override { return true; }
    void GenXML() override;
};

// Base of the sections written once per Schedule A activity: item i is row i
// of the Schedule A grid handed as data object.
class Tx990TSchAItems : public TxmScheduleDocID {
public:
    int GetItemCount() override;
    TCalcSchedule* Grid() const;
    int Year() const;
    // The document of a statement (by its tag or its name) written for
    // activity `item`; "" when that activity has none.
    QString ItemDocID(const QString& tagOrName, int item) const;
};

class TIRS990TSchA : public Tx990TSchAItems {
public:
    bool CheckForErrors() override;
    bool NeedItem(int) override { return true; }
    void GenXMLItem(int i) override;
    // The business activity code of the row the checks last visited.
    QString BusCode;

private:
    void CheckRow(int r);
};

// The page of an activity's supporting detail: the module's descriptor of
// that name, else one kept here under the name, so that the jumper still
// tells the page.
TQoformInfo* DetailSchASupportPage();

// ---- Schedule A supporting statements, one document per activity needing it
#define X990T_STATEMENT(Name)                       \
    class Name : public Tx990TSchAItems {           \
    public:                                         \
        bool NeedItem(int i) override;              \
        void GenXMLItem(int i) override;            \
    };
X990T_STATEMENT(TxmAdditionalSection263ACostSchedule)
X990T_STATEMENT(TxmAdjustedBasisAllocableDebtFinancedPropertySchedule)
X990T_STATEMENT(TxmAdvertisingIncomeConsolidatedSchedule)
X990T_STATEMENT(TxmAdvertisingIncomeExcessSchedule)
X990T_STATEMENT(TxmAverageAcquisitionDebtFinancedPropertySchedule)
X990T_STATEMENT(TxmCostGoodSoldOtherCostSchedule)
X990T_STATEMENT(TxmDebtFinancedExpenseSchedule)
X990T_STATEMENT(TxmDeductionsConnectedRentalIncomeSchedule)
X990T_STATEMENT(TxmExploitedActivityNotUnrelatedBusinessIncomeSchedule)
X990T_STATEMENT(TxmExploitedActivityUnrelatedBusinessIncomeSchedule)
X990T_STATEMENT(TxmExpenseConnectedInvestmentIncome501c7917Schedule)
X990T_STATEMENT(TxmIncomeLossPartnershipSCorporationSchedule)
X990T_STATEMENT(TxmInterestSchedule)
X990T_STATEMENT(TxmOpeningInventoryAdjustmentStatement)
X990T_STATEMENT(TxmOtherDeductionSchedule)
X990T_STATEMENT(TxmOtherIncomeSchedule3)
X990T_STATEMENT(TxmSetAsideSchedule)
X990T_STATEMENT(TxmStraightlineDepreciationSchedule)
#undef X990T_STATEMENT

// ---- the return's own statements
#define X990T_RETURN_STATEMENT(Name)                \
    class Name : public TxmFormDocID {              \
    public:                                         \
        bool Needed() override;                     \
        void GenXML() override;                     \
    };
X990T_RETURN_STATEMENT(TxmProxyTaxSchedule)
X990T_RETURN_STATEMENT(TxmOtherTaxAmountSchedule)
X990T_RETURN_STATEMENT(TxmOtherTaxSchedule)
X990T_RETURN_STATEMENT(TxmOtherCreditPaymentSchedule)
X990T_RETURN_STATEMENT(TxmPre2018NOLSchedule)
X990T_RETURN_STATEMENT(TxmPost2017NOLSchedule)
#undef X990T_RETURN_STATEMENT

// A trust's Schedule D, line 18c: the unrealized appreciation of the
// collectibles, the preparer's note of that key (the statement the
// supplemental statements print) as written, whole.
class TxmUnrealizedAppreciationOfCollectiblesStatement : public TxmFormDocID {
public:
    bool Needed() override;
    bool CheckForErrors() override;
    void GenXML() override;

private:
    QString Text() const;
};

class TxmLocalUnitSpecificDeductionSchedule : public TxmFormDocID {
public:
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;
};

// The changes an amended return lists: one group per note of the group
// "AmendedChg" that holds an explanation.
class TAmendedReturn2Chg : public TxmSchedule {
public:
    void Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject) override;
    int GetItemCount() override;
    bool NeedItem(int n) override;
    void GenXMLItem(int n) override;
    QString fldGroup;
};

class TAmendedReturnChanges2 : public TxmFormDocID {
public:
    bool Needed() override;
    void GenXML() override;
};
