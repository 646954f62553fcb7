#pragma once
// The line calculators of the Form 990 and 990-EZ grids: each derives its
// rows' calculated fields, keeps the grid's totals and prepares the grid for
// the next year. The data module copies the totals into the return.
//
// Totals are 64-bit whole dollars: a grid of large amounts (an endowment's
// securities sales, a hospital's compensation) must not wrap.
//
// A calculator reads the organization's exempt status and form kind from the
// data module it belongs to, so it is made with one.

#include "host/runtime/calc/Calculator.h"

#include <QHash>
#include <QSet>
#include <QStringList>

class TDmNClc;

// An amount result as the forms show it: a zero reads blank, so a line the
// preparer never touched prints nothing. Where a zero must show, the
// calculation writes "0" itself.
void SetAmountOrNull(ICalcElement* element, qint64 amount);

// The column positions a calculator uses, looked up once per table.
class TclcNBase : public TclcSchedule {
public:
    explicit TclcNBase(TDmNClc& owner, TCalcSchedule* table = nullptr);

    void LoadRecord(int row) override;
    void CalcTotals() override;
    // A newly loaded return: what the calculator wrote into cells that are
    // entries under another status or form belonged to the last return.
    virtual void ForgetFigures() {}

protected:
    TDmNClc& N;
    // Looks up the columns when the table is new to the calculator.
    void BindColumns();
    virtual void LookUpColumns() {}
    int Col(QStringView name) const;
    ICalcElement* Cell(int column) const { return Field(column); }

private:
    const TCalcSchedule* FBoundTo = nullptr;
};

// Sales of assets: each row's gain, and the sales figures of the return.
class TclcAssetSales final : public TclcNBase {
public:
    using TclcNBase::TclcNBase;

    void CalcRecord() override;
    // After the rows: the net gain and the cost figures of Form 990 or 990-EZ.
    void CalcTotals() override;

    qint64 FTotPrice = 0, FTotBasis = 0, FTotGain = 0, FTotUBI = 0, FTotExcl = 0, FTotRel = 0, FTotGrossSec = 0,
           FTotCostSec = 0, FTotGainSec = 0, FTotGrossOther = 0, FTotCostOther = 0, FTotGainOther = 0;
    ICalcElement *FPrice = nullptr, *FCost = nullptr, *FDepr = nullptr, *FExp = nullptr, *FGain = nullptr,
                 *FAssetType = nullptr, *FIncomeType = nullptr;

protected:
    void LookUpColumns() override;
    void ZeroTotals() override;
    void AddRecordToTotals() override;

private:
    int cPrice = -1, cCost = -1, cDepr = -1, cExp = -1, cGain = -1, cAssetType = -1, cIncomeType = -1;
};

// Grants: totals by donor-advised fund or other recipient, cash or non-cash.
class TclcGrantAlloc final : public TclcNBase {
public:
    using TclcNBase::TclcNBase;

    void CalcRecord() override;

    QString GetTotalGrants() const;
    QString GetTotalDonor() const;
    QString GetTotalDonorCash() const;
    QString GetTotalDonorNonCash() const;
    QString GetTotalOther() const;
    QString GetTotalOtherCash() const;
    QString GetTotalOtherNonCash() const;
    QString GetTotalCash() const;
    QString GetTotalNonCash() const;
    bool HasForeignDonors() const { return FDonorHasForeign; }
    bool HasForeignOther() const { return FOtherHasForeign; }

    qint64 FTotCashDonor = 0, FTotCashOther = 0, FTotNonCashDonor = 0, FTotNonCashOther = 0, FTotCash = 0,
           FTotNonCash = 0;
    bool FDonorHasForeign = false, FOtherHasForeign = false;
    ICalcElement *FNonCash = nullptr, *FAmount = nullptr, *FForeignGrant = nullptr, *FDonorAdvised = nullptr;

protected:
    void LookUpColumns() override;
    void ZeroTotals() override;
    // Adding here rather than in CalcRecord lets a dialog load one row
    // without counting it twice.
    void AddRecordToTotals() override;

private:
    int cNonCash = -1, cAmount = -1, cForeignGrant = -1, cDonorAdvised = -1;
};

// Other expenses and other fees: split into program, management and
// fundraising columns for the organizations that split their expenses.
class TclcOthExp final : public TclcNBase {
public:
    using TclcNBase::TclcNBase;

    // The full Form 990 of an organization that splits its expenses; else
    // each row's total is entered and the column totals read empty.
    bool SplitApplies() const;
    // Where the split applies, a row's total is the sum of its columns. A row
    // never split keeps the total entered while the split did not apply: it
    // counts in no figure until the preparer splits it.
    void CalcRecord() override;
    void ForgetFigures() override { FFigured.clear(); }

    QString GetTotal() const;
    QString GetTotalPrgSrv() const;
    QString GetTotalMgt() const;
    QString GetTotalFundRs() const;

    qint64 FTotPrgSrv = 0, FTotMgt = 0, FTotFundRaise = 0, FTotTotal = 0;
    ICalcElement *FPrgSrv = nullptr, *FMgt = nullptr, *FFundRaise = nullptr, *FTotal = nullptr;

protected:
    void LookUpColumns() override;
    void ZeroTotals() override;
    void AddRecordToTotals() override;

private:
    int cPrgSrv = -1, cMgt = -1, cFundRaise = -1, cTotal = -1;
    // The current row's entered total waits to be split.
    bool FTotalWaits = false;
    // The totals this calculator last figured, as it wrote them: a total that
    // still reads so is its own and follows its columns, also to empty.
    QHash<const ICalcElement*, QString> FFigured;
};

// Other program services of the accomplishments: their grants and expenses.
class TclcOthPrgSrv final : public TclcNBase {
public:
    using TclcNBase::TclcNBase;

    void CalcRecord() override;
    // After the rows: the all-other-programs line of the return.
    void CalcTotals() override;

    qint64 FTotGrants = 0, FTotExpenses = 0;
    ICalcElement *FGrants = nullptr, *FExp = nullptr;

protected:
    void LookUpColumns() override;
    void ZeroTotals() override;
    void AddRecordToTotals() override;

private:
    int cGrants = -1, cExp = -1;
};

// Compensation of officers, directors and employees, with each person's
// Schedule J figures.
class TclcEmpComp final : public TclcNBase {
public:
    using TclcNBase::TclcNBase;

    void CalcRecord() override;
    // Each person keeps who they are and their role; this year's figures
    // become last year's on Schedule J.
    void Rollover() override;

    QString GetTotalComp() const;
    QString GetPrgSrv() const;
    QString GetMgtComp() const;
    QString GetFundRsComp() const;
    QString GetTotalRelatedComp() const;
    QString GetTotalOtherComp() const;
    QString GetNumOfHighestPaid() const;
    QString GetNumOver100G() const;

    qint64 FNumHighestPaid = 0, FNumOver100G = 0, FTotalComp = 0, FTotalPrgSrv = 0, FTotalMgtComp = 0,
           FTotalFundRsComp = 0, FTotalRelated = 0, FTotalOther = 0;
    ICalcElement *FComp = nullptr, *FPrgSrv = nullptr, *FMgtComp = nullptr, *FFundRsComp = nullptr,
                 *FRelatedComp = nullptr, *FOtherComp = nullptr, *FBigBucks = nullptr;

protected:
    void LookUpColumns() override;
    void ZeroTotals() override;
    void AddRecordToTotals() override;

private:
    void CalcSchJ(TCalcSchedule* schJ);
    int cComp = -1, cPrgSrv = -1, cMgtComp = -1, cFundRsComp = -1, cRelatedComp = -1, cOtherComp = -1,
        cBigBucks = -1, cSchJ = -1;
};

// Independent contractors.
class TclcContractor final : public TclcNBase {
public:
    using TclcNBase::TclcNBase;

    void CalcTotals() override;
    void Rollover() override;

    QString GetTotal() const;
    QString GetNumOver100K() const;

    qint64 FTotal = 0, FNumOver100K = 0;
};

// Program-service and miscellaneous revenue by business code.
class TclcBusCodeRevenue final : public TclcNBase {
public:
    using TclcNBase::TclcNBase;

    void CalcRecord() override;
    void Rollover() override;

    QString GetTotal() const;
    QString GetTotalRl() const;
    QString GetTotalUn() const;
    QString GetTotalEx() const;

    qint64 FTotalTot = 0, FTotalRl = 0, FTotalUn = 0, FTotalEx = 0;
    ICalcElement *FTotal = nullptr, *FRl = nullptr, *FUn = nullptr, *FEx = nullptr;

protected:
    void LookUpColumns() override;
    void ZeroTotals() override;
    void AddRecordToTotals() override;

private:
    int cTotal = -1, cRl = -1, cUn = -1, cEx = -1;
};

// The statement of functional expenses: four rows (0 total, 1 program
// services, 2 management and general, 3 fundraising), one field per line.
class TclcFuncExp final : public TclcNBase {
public:
    static constexpr int RowTotal = 0, RowPrgSrv = 1, RowMgt = 2, RowFundRs = 3;

    explicit TclcFuncExp(TDmNClc& owner, TCalcSchedule* table = nullptr);

    // After every load and rollover of the data file: the grid gets its
    // four rows. The flag changes nothing.
    void ClientInit(bool RollingOver);
    // Where the columns apply, each line's total column is the sum of its
    // three columns. A line with none keeps the total entered under a status
    // that does not split: it counts in no figure until the preparer splits it.
    void CalcTotals() override;
    void ForgetFigures() override { FSummed.clear(); }
    // The line's total-column entry waits to be split and counts nowhere;
    // whoever reads the total column line by line leaves it out.
    bool LeftOut(const QString& field) const { return FLeftOut.contains(field); }
    // The total column of the lines named, those left out not counted; empty
    // when none of them has a figure.
    QString SumOf(std::initializer_list<QStringView> fields) const;

    // The expense lines that make up the totals, in form order: every line
    // but fees for services (not a line of this statement) and the total;
    // joint costs are carried but never totalled.
    const QStringList slFields;
    qint64 FTotal = 0;
    qint64 FRowTotals[4] = {0, 0, 0, 0};

private:
    // The lines' totals this calculator last summed, as it wrote them.
    QHash<QString, QString> FSummed;
    QSet<QString> FLeftOut;
};

// The accomplishments of the program services.
class TclcpsaExemptPurpose final : public TclcNBase {
public:
    using TclcNBase::TclcNBase;

    void CalcRecord() override;
    void Rollover() override {}

    QString GetTotalExpense() const;
    QString GetTotalGrants() const;
    QString GetTotalRevenue() const;

    qint64 FTotalExpense = 0, FTotalGrants = 0, FTotalRevenue = 0;
    ICalcElement *FRevenue = nullptr, *FExpense = nullptr, *FGrants = nullptr, *FNet = nullptr;

protected:
    void LookUpColumns() override;
    void ZeroTotals() override;
    void AddRecordToTotals() override;

private:
    int cRevenue = -1, cExpense = -1, cGrants = -1, cNet = -1;
};
