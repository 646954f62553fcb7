/*
 * Computes the grids of an exempt-organization return and pushes their totals into the owning
 * TDmNClc (N). Each TclcNBase subclass binds its column indices once per attached table and fills
 * the LookUpColumns, ZeroTotals, CalcRecord and AddRecordToTotals hooks that the TclcSchedule pass
 * calls. Row-level derived cells are written in CalcRecord. Totals are either set on N's elements
 * in CalcTotals or exposed as text by getters. TclcFuncExp reads the getters of N.csOthFees,
 * N.csOthExp and N.csEmpComp, so it reflects their most recent totals. Status N.c3() decides
 * whether program, management and fundraising columns are split, and Rollover methods clear
 * figures while keeping the listed columns.
 */
#include "modules/exempt/core/Cl990.h"

#include "host/runtime/calc/CalcHelpers.h"
#include "modules/exempt/core/DmNCalc.h"

using namespace Qt::StringLiterals;

namespace {

// Formats a count as plain text, so a zero count still reads "0".
QString Always(qint64 value) { return QString::number(value); }

}  // namespace

// Writes a derived amount into a cell through NumberOrNull; every derived cell in this file goes
// through here.
void SetAmountOrNull(ICalcElement* element, qint64 amount) { element->SetText(NumberOrNull(amount)); }

// ------------------------------------------------------------ base

TclcNBase::TclcNBase(TDmNClc& owner, TCalcSchedule* table) : TclcSchedule(table), N(owner) {}

// Looks up the column indices only when a different table is attached. FBoundTo remembers the
// table they were taken from, so repeated passes skip the name lookups, and a swapped table is
// rebound. With no table nothing is bound.
void TclcNBase::BindColumns()
{
    if (!Table() || FBoundTo == Table())
        return;
    LookUpColumns();
    FBoundTo = Table();
}

// Needs a non-null table; callers bind only after checking Table().
int TclcNBase::Col(QStringView name) const { return Table()->ColumnIndex(name); }

// Binding first keeps the c* indices valid before the base load reaches this subclass's hooks.
void TclcNBase::LoadRecord(int row)
{
    BindColumns();
    TclcSchedule::LoadRecord(row);
}

void TclcNBase::CalcTotals()
{
    BindColumns();
    TclcSchedule::CalcTotals();
}

// ------------------------------------------------------------ asset sales

void TclcAssetSales::LookUpColumns()
{
    cPrice = Col(u"Price");
    cCost = Col(u"Cost");
    cDepr = Col(u"Depr");
    cExp = Col(u"Exp");
    cGain = Col(u"Gain");
    cAssetType = Col(u"AssetType");
    cIncomeType = Col(u"IncomeType");
}

void TclcAssetSales::ZeroTotals()
{
    FTotPrice = FTotBasis = FTotGain = FTotUBI = FTotExcl = FTotRel = 0;
    FTotGrossSec = FTotCostSec = FTotGainSec = FTotGrossOther = FTotCostOther = FTotGainOther = 0;
}

void TclcAssetSales::CalcRecord()
{
    FPrice = Cell(cPrice);
    FCost = Cell(cCost);
    FDepr = Cell(cDepr);
    FExp = Cell(cExp);
    FGain = Cell(cGain);
    FAssetType = Cell(cAssetType);
    FIncomeType = Cell(cIncomeType);
    // Gain is price less cost plus depreciation less expense: price 1000, cost 800, depreciation
    // 100, expense 50 give 250.
    SetAmountOrNull(FGain, FPrice->AsAmount() - FCost->AsAmount() + FDepr->AsAmount() - FExp->AsAmount());
}

void TclcAssetSales::AddRecordToTotals()
{
    const qint64 price = FPrice->AsAmount();
    // Basis is cost less depreciation plus expense, so price minus basis equals the row's gain:
    // 1000 - (800 - 100 + 50) = 250.
    const qint64 basis = FCost->AsAmount() - FDepr->AsAmount() + FExp->AsAmount();
    const qint64 gain = FGain->AsAmount();
    AddAmount(FTotPrice, price, FPrice);
    AddAmount(FTotBasis, basis, FCost);
    AddAmount(FTotGain, gain, FGain);

    const QString& income = FIncomeType->Text();
    // Only the codes U, E and R feed their own totals; any other text, empty included, counts only
    // in the overall gain.
    if (income == u"U")
        AddAmount(FTotUBI, gain, FGain);
    else if (income == u"E")
        AddAmount(FTotExcl, gain, FGain);
    else if (income == u"R")
        AddAmount(FTotRel, gain, FGain);

    // Asset type S goes to the securities totals; every other value, empty included, goes to the
    // other-asset totals.
    if (FAssetType->Text() == u"S") {
        AddAmount(FTotGrossSec, price, FPrice);
        AddAmount(FTotCostSec, basis, FCost);
        AddAmount(FTotGainSec, gain, FGain);
    } else {
        AddAmount(FTotGrossOther, price, FPrice);
        AddAmount(FTotCostOther, basis, FCost);
        AddAmount(FTotGainOther, gain, FGain);
    }
}

void TclcAssetSales::CalcTotals()
{
    // The base pass runs before any total is read and written to N.
    TclcNBase::CalcTotals();
    SetAmountOrNull(N.ccPg1NetFromSales, FTotGain);
    // On the short form securities and other assets share one line each: securities gross 500 and
    // other 300 give 800.
    if (N.ceFile990EZ->AsBoolean()) {
        SetAmountOrNull(N.cePgZ1GrossOther, FTotGrossSec + FTotGrossOther);
        SetAmountOrNull(N.cePgZ1CostOther, FTotCostSec + FTotCostOther);
    } else {
        SetAmountOrNull(N.ccPg1CostSec, FTotCostSec);
        SetAmountOrNull(N.ccPg1CostOther, FTotCostOther);
    }
}

// ------------------------------------------------------------ grants

void TclcGrantAlloc::LookUpColumns()
{
    cNonCash = Col(u"NonCash");
    cAmount = Col(u"Amount");
    cForeignGrant = Col(u"ForeignGrant");
    cDonorAdvised = Col(u"DonorAdvised");
}

void TclcGrantAlloc::ZeroTotals()
{
    FTotCashDonor = FTotCashOther = FTotNonCashDonor = FTotNonCashOther = FTotCash = FTotNonCash = 0;
    FDonorHasForeign = FOtherHasForeign = false;
}

void TclcGrantAlloc::CalcRecord()
{
    FNonCash = Cell(cNonCash);
    FAmount = Cell(cAmount);
    FForeignGrant = Cell(cForeignGrant);
    FDonorAdvised = Cell(cDonorAdvised);
}

void TclcGrantAlloc::AddRecordToTotals()
{
    const qint64 amount = FAmount->AsAmount();
    const bool donor = FDonorAdvised->AsBoolean();
    const bool nonCash = FNonCash->AsBoolean();
    // Each row lands in exactly one donor-advised/other by cash/non-cash bucket and also in one of
    // the cash or non-cash totals. FTotCash plus FTotNonCash therefore equals the sum of the four
    // buckets.
    if (donor)
        AddAmount(nonCash ? FTotNonCashDonor : FTotCashDonor, amount, FAmount);
    else
        AddAmount(nonCash ? FTotNonCashOther : FTotCashOther, amount, FAmount);
    AddAmount(nonCash ? FTotNonCash : FTotCash, amount, FAmount);
    // The foreign flags only ever turn on here; ZeroTotals is the only place shown that clears
    // them.
    if (FForeignGrant->AsBoolean())
        (donor ? FDonorHasForeign : FOtherHasForeign) = true;
}

QString TclcGrantAlloc::GetTotalGrants() const
{
    return NumberOrNull(FTotCashDonor + FTotNonCashDonor + FTotCashOther + FTotNonCashOther);
}
QString TclcGrantAlloc::GetTotalDonor() const { return NumberOrNull(FTotCashDonor + FTotNonCashDonor); }
QString TclcGrantAlloc::GetTotalDonorCash() const { return NumberOrNull(FTotCashDonor); }
QString TclcGrantAlloc::GetTotalDonorNonCash() const { return NumberOrNull(FTotNonCashDonor); }
QString TclcGrantAlloc::GetTotalOther() const { return NumberOrNull(FTotCashOther + FTotNonCashOther); }
QString TclcGrantAlloc::GetTotalOtherCash() const { return NumberOrNull(FTotCashOther); }
QString TclcGrantAlloc::GetTotalOtherNonCash() const { return NumberOrNull(FTotNonCashOther); }
QString TclcGrantAlloc::GetTotalCash() const { return NumberOrNull(FTotCash); }
QString TclcGrantAlloc::GetTotalNonCash() const { return NumberOrNull(FTotNonCash); }

// ------------------------------------------------------------ other expenses and fees

void TclcOthExp::LookUpColumns()
{
    cPrgSrv = Col(u"PrgSrv");
    cMgt = Col(u"Mgt");
    cFundRaise = Col(u"FundRaise");
    cTotal = Col(u"Total");
}

void TclcOthExp::ZeroTotals() { FTotPrgSrv = FTotMgt = FTotFundRaise = FTotTotal = 0; }

// The three-way split is used only for N.c3() organizations not filing the short form.
bool TclcOthExp::SplitApplies() const { return N.c3() && !N.ceFile990EZ->AsBoolean(); }

void TclcOthExp::CalcRecord()
{
    FPrgSrv = Cell(cPrgSrv);
    FMgt = Cell(cMgt);
    FFundRaise = Cell(cFundRaise);
    FTotal = Cell(cTotal);
    // Reset per row so AddRecordToTotals sees this row's state, not the previous row's.
    FTotalWaits = false;
    // Where the split does not apply the preparer enters the total. The
    // split stays as entered, out of every figure, for when the status or
    // the form makes it apply again: a switch and back loses nothing.
    if (!SplitApplies()) {
        // Forgetting the figure here means a total typed while the split did not apply is later
        // treated as the preparer's own, not as one this code wrote.
        FFigured.remove(FTotal);
        return;
    }
    // FFigured maps each total cell to the text this code last wrote there. A non-empty total that
    // differs from that text, with no split entered, is the preparer's and waits for the split:
    // untouched and out of the totals. Typing 700 with empty columns waits, while a remembered 500
    // that still reads 500 is recomputed.
    const bool split = !FPrgSrv->IsEmpty() || !FMgt->IsEmpty() || !FFundRaise->IsEmpty();
    const auto figured = FFigured.constFind(FTotal);
    const bool ownFigure = figured != FFigured.cend() && *figured == FTotal->Text();
    FTotalWaits = !split && !FTotal->IsEmpty() && !ownFigure;
    if (FTotalWaits)
        return;
    SetAmountOrNull(FTotal, FPrgSrv->AsAmount() + FMgt->AsAmount() + FFundRaise->AsAmount());
    FFigured.insert(FTotal, FTotal->Text());
}

void TclcOthExp::AddRecordToTotals()
{
    // Split totals accumulate only while the split applies; the total column counts in either case
    // unless it waits.
    if (SplitApplies()) {
        AddAmount(FTotPrgSrv, FPrgSrv->AsAmount(), FPrgSrv);
        AddAmount(FTotMgt, FMgt->AsAmount(), FMgt);
        AddAmount(FTotFundRaise, FFundRaise->AsAmount(), FFundRaise);
    }
    if (!FTotalWaits)
        AddAmount(FTotTotal, FTotal->AsAmount(), FTotal);
}

QString TclcOthExp::GetTotal() const { return PositiveOrNull(FTotTotal); }
QString TclcOthExp::GetTotalPrgSrv() const { return PositiveOrNull(FTotPrgSrv); }
QString TclcOthExp::GetTotalMgt() const { return PositiveOrNull(FTotMgt); }
QString TclcOthExp::GetTotalFundRs() const { return PositiveOrNull(FTotFundRaise); }

// ------------------------------------------------------------ other program services

void TclcOthPrgSrv::LookUpColumns()
{
    cGrants = Col(u"Grants");
    cExp = Col(u"Exp");
}

void TclcOthPrgSrv::ZeroTotals() { FTotGrants = FTotExpenses = 0; }

void TclcOthPrgSrv::CalcRecord()
{
    FGrants = Cell(cGrants);
    FExp = Cell(cExp);
}

void TclcOthPrgSrv::AddRecordToTotals()
{
    // Organizations that do not report their programs' grants and expenses
    // keep the rows as entered, out of the totals, should the status change back.
    if (N.c3()) {
        AddAmount(FTotGrants, FGrants->AsAmount(), FGrants);
        AddAmount(FTotExpenses, FExp->AsAmount(), FExp);
    }
}

void TclcOthPrgSrv::CalcTotals()
{
    TclcNBase::CalcTotals();
    // Without the split the owner's lines are blanked instead of keeping figures from an earlier
    // status.
    if (N.c3()) {
        SetAmountOrNull(N.cc2IIIGrantsE, FTotGrants);
        SetAmountOrNull(N.cc2IIIExpensesE, FTotExpenses);
    } else {
        BlankOutElements({N.cc2IIIGrantsE, N.cc2IIIExpensesE});
    }
}

// ------------------------------------------------------------ compensation

void TclcEmpComp::LookUpColumns()
{
    cComp = Col(u"Comp");
    cPrgSrv = Col(u"PrgSrvComp");
    cMgtComp = Col(u"MgtComp");
    cFundRsComp = Col(u"FundRsComp");
    cRelatedComp = Col(u"RelatedComp");
    cOtherComp = Col(u"OtherComp");
    cBigBucks = Col(u"BigBucks");
    // The Schedule J sub-grid is addressed by a nested ordinal, not by a plain column index;
    // GetEmbSch expects this value.
    cSchJ = Table()->Def().NestedOrdinal(Col(u"soSchJ"));
}

void TclcEmpComp::ZeroTotals()
{
    FNumHighestPaid = FNumOver100G = FTotalComp = FTotalPrgSrv = FTotalMgtComp = FTotalFundRsComp = FTotalRelated =
        FTotalOther = 0;
}

void TclcEmpComp::CalcRecord()
{
    FComp = Cell(cComp);
    FPrgSrv = Cell(cPrgSrv);
    FMgtComp = Cell(cMgtComp);
    FFundRsComp = Cell(cFundRsComp);
    FRelatedComp = Cell(cRelatedComp);
    FOtherComp = Cell(cOtherComp);
    FBigBucks = Cell(cBigBucks);
    // Management compensation is derived as total less program and fundraising: 100000 - 60000 -
    // 10000 = 30000. Outside the split it is cleared.
    if (N.c3())
        SetAmountOrNull(FMgtComp, FComp->AsAmount() - FPrgSrv->AsAmount() - FFundRsComp->AsAmount());
    else
        FMgtComp->SetText(QString());
    // Schedule J has one line per person: a sub-grid of more rows is not one
    // person's figures, so none are derived.
    TCalcSchedule* schJ = Table()->GetEmbSch(Record(), cSchJ);
    // A missing Schedule J line (zero rows) is skipped as well.
    if (schJ->RowCount() == 1)
        CalcSchJ(schJ);
}

void TclcEmpComp::CalcSchJ(TCalcSchedule* schJ)
{
    // Every Schedule J cell used comes from row 0, the single line CalcRecord checked for.
    const auto cell = [schJ](QStringView column) { return schJ->GetSchItem(0, column); };
    // Base pay is what remains of the reported compensation after bonus and other, then the W-2
    // total and column total are built from those cells with AddEm. Compensation 150000, bonus
    // 20000 and other 5000 give a base of 125000.
    const auto columns = [&](const ICalcElement* comp, QStringView base, QStringView bonus, QStringView other,
                             QStringView w2Total, QStringView deferComp, QStringView nonTaxBene, QStringView totCols) {
        SetAmountOrNull(cell(base), comp->AsAmount() - cell(bonus)->AsAmount() - cell(other)->AsAmount());
        cell(w2Total)->SetText(AddEm({cell(base), cell(bonus), cell(other)}));
        cell(totCols)->SetText(AddEm({cell(w2Total), cell(deferComp), cell(nonTaxBene)}));
    };
    // Organization columns derive from FComp and related-organization columns from FRelatedComp.
    columns(FComp, u"BaseOrg", u"BonusOrg", u"OtherOrg", u"W2TotalOrg", u"DeferCompOrg", u"NonTaxBeneOrg",
            u"TotColsOrg");
    columns(FRelatedComp, u"BaseRel", u"BonusRel", u"OtherRel", u"W2TotalRel", u"DeferCompRel", u"NonTaxBeneRel",
            u"TotColsRel");
}

void TclcEmpComp::AddRecordToTotals()
{
    const qint64 comp = FComp->AsAmount();
    AddAmount(FTotalComp, comp, FComp);
    AddAmount(FTotalPrgSrv, FPrgSrv->AsAmount(), FPrgSrv);
    AddAmount(FTotalMgtComp, FMgtComp->AsAmount(), FMgtComp);
    AddAmount(FTotalFundRsComp, FFundRsComp->AsAmount(), FFundRsComp);
    AddAmount(FTotalRelated, FRelatedComp->AsAmount(), FRelatedComp);
    AddAmount(FTotalOther, FOtherComp->AsAmount(), FOtherComp);
    // The highest-paid count follows the row's flag, not the amount.
    if (FBigBucks->AsBoolean())
        ++FNumHighestPaid;
    // The comparison is strict: exactly 100000 is not counted.
    if (comp > 100000)
        ++FNumOver100G;
}

QString TclcEmpComp::GetTotalComp() const { return PositiveOrNull(FTotalComp); }
QString TclcEmpComp::GetPrgSrv() const { return PositiveOrNull(FTotalPrgSrv); }
QString TclcEmpComp::GetMgtComp() const { return PositiveOrNull(FTotalMgtComp); }
QString TclcEmpComp::GetFundRsComp() const { return PositiveOrNull(FTotalFundRsComp); }
QString TclcEmpComp::GetTotalRelatedComp() const { return PositiveOrNull(FTotalRelated); }
QString TclcEmpComp::GetTotalOtherComp() const { return PositiveOrNull(FTotalOther); }
QString TclcEmpComp::GetNumOfHighestPaid() const { return Always(FNumHighestPaid); }
QString TclcEmpComp::GetNumOver100G() const { return Always(FNumOver100G); }

// Rollover resets every person's figures but keeps the identity and role columns listed in kept.
// BindColumns is needed because cSchJ may not have been set if no calculation ran on this table.
void TclcEmpComp::Rollover()
{
    if (!Table())
        return;
    BindColumns();
    static const QStringList kept = {u"TypeOfName"_s, u"Name"_s, u"Title"_s, u"AvgHrs"_s, u"RelOrgHrs"_s,
                                     u"Director"_s, u"InstTrustee"_s, u"Officer"_s, u"KeyEmp"_s, u"BigBucks"_s,
                                     u"Former"_s};
    static const QStringList prior = {u"PrevOrg"_s, u"PrevRel"_s};
    for (int row = 0; row < RowCount(); ++row) {
        Table()->ClearIndexedRecord(row, kept, false);
        TCalcSchedule* schJ = Table()->GetEmbSch(row, cSchJ);
        if (schJ->RowCount() == 0)
            continue;
        // The prior-year columns are filled before KeepColumns, which would otherwise drop the
        // TotCols values being copied.
        schJ->GetSchItem(0, u"PrevOrg")->SetText(schJ->GetSchItem(0, u"TotColsOrg")->Text());
        schJ->GetSchItem(0, u"PrevRel")->SetText(schJ->GetSchItem(0, u"TotColsRel")->Text());
        schJ->KeepColumns(prior);
    }
}

// ------------------------------------------------------------ contractors

void TclcContractor::CalcTotals()
{
    // Totals are zeroed before the null check, so a missing table reports zero. The Comp column is
    // looked up directly here, without LookUpColumns.
    FTotal = FNumOver100K = 0;
    if (!Table())
        return;
    const int comp = Col(u"Comp");
    for (int row = 0; row < RowCount(); ++row) {
        const ICalcElement* cell = Table()->GetSchItem(row, comp);
        const qint64 amount = cell->AsAmount();
        AddAmount(FTotal, amount, cell);
        // Strictly greater: a contractor paid exactly 100000 is not counted.
        if (amount > 100000)
            ++FNumOver100K;
    }
}

void TclcContractor::Rollover()
{
    // Only compensation is cleared; contractor details carry over.
    if (Table())
        Table()->ClearColumns({u"Comp"_s});
}

QString TclcContractor::GetTotal() const { return PositiveOrNull(FTotal); }
QString TclcContractor::GetNumOver100K() const { return Always(FNumOver100K); }

// ------------------------------------------------------------ revenue by business code

void TclcBusCodeRevenue::LookUpColumns()
{
    cTotal = Col(u"Total");
    cRl = Col(u"Rl");
    cUn = Col(u"Un");
    cEx = Col(u"Ex");
}

void TclcBusCodeRevenue::ZeroTotals() { FTotalTot = FTotalRl = FTotalUn = FTotalEx = 0; }

void TclcBusCodeRevenue::CalcRecord()
{
    FTotal = Cell(cTotal);
    FRl = Cell(cRl);
    FUn = Cell(cUn);
    FEx = Cell(cEx);
    // Excluded revenue is what remains of the total after related and unrelated: 1000 - 200 - 300
    // = 500.
    SetAmountOrNull(FEx, FTotal->AsAmount() - FRl->AsAmount() - FUn->AsAmount());
}

void TclcBusCodeRevenue::AddRecordToTotals()
{
    AddAmount(FTotalTot, FTotal->AsAmount(), FTotal);
    AddAmount(FTotalRl, FRl->AsAmount(), FRl);
    AddAmount(FTotalUn, FUn->AsAmount(), FUn);
    AddAmount(FTotalEx, FEx->AsAmount(), FEx);
}

void TclcBusCodeRevenue::Rollover()
{
    // Everything but description and business code is dropped.
    if (Table())
        Table()->KeepColumns({u"Description"_s, u"BusCode"_s});
}

QString TclcBusCodeRevenue::GetTotal() const { return NumberOrNull(FTotalTot); }
QString TclcBusCodeRevenue::GetTotalRl() const { return NumberOrNull(FTotalRl); }
QString TclcBusCodeRevenue::GetTotalUn() const { return NumberOrNull(FTotalUn); }
QString TclcBusCodeRevenue::GetTotalEx() const { return NumberOrNull(FTotalEx); }

// ------------------------------------------------------------ functional expenses

TclcFuncExp::TclcFuncExp(TDmNClc& owner, TCalcSchedule* table)
    : TclcNBase(owner, table),
      slFields({u"GrantsInUS"_s, u"GrantsToInd"_s, u"GrantsForeign"_s, u"Benefits"_s, u"OfficerComp"_s,
                u"DisqualComp"_s, u"OtherSalaries"_s, u"PensionContrib"_s, u"OtherBenefits"_s, u"PayrollTax"_s,
                u"Mgt"_s, u"Legal"_s, u"Accounting"_s, u"Lobbying"_s, u"Fundraising"_s, u"InvMgt"_s,
                u"OtherFees"_s, u"Advertising"_s, u"OfficeExpense"_s, u"InformationTech"_s, u"Royalties"_s,
                u"Occupancy"_s, u"Travel"_s, u"FedEmpTravel"_s, u"Conferences"_s, u"Interest"_s,
                u"AffiliatePayments"_s, u"Depreciation"_s, u"Insurance"_s, u"Other"_s, u"JointCosts"_s})
{
}

// Sums the total-row cells of the named fields. Fields in FLeftOut, the preparer totals the last
// CalcTotals set aside, are skipped. The result is empty with no grid, no rows, or only empty
// cells. A single entered 0 gives "0".
QString TclcFuncExp::SumOf(std::initializer_list<QStringView> fields) const
{
    TCalcSchedule* grid = Table();
    if (!grid || grid->RowCount() == 0)
        return {};
    qint64 sum = 0;
    bool any = false;
    for (const QStringView field : fields) {
        if (FLeftOut.contains(field.toString()))
            continue;
        const ICalcElement* total = grid->GetSchItem(RowTotal, field);
        AddAmount(sum, total->AsAmount(), total);
        any = any || !total->IsEmpty();
    }
    return any ? QString::number(sum) : QString();
}

// Creates rows up to the fundraising row so all four statement columns exist before any
// calculation.
void TclcFuncExp::ClientInit(bool)
{
    if (Table())
        Table()->EnsureRow(RowFundRs);
}

// Reads the other-fees, other-expense and compensation getters, so it reflects whatever totals
// those grids last produced.
void TclcFuncExp::CalcTotals()
{
    FTotal = 0;
    for (qint64& total : FRowTotals)
        total = 0;
    FLeftOut.clear();
    TCalcSchedule* grid = Table();
    if (!grid)
        return;
    // The four columns of the statement always exist, loaded file or not.
    grid->EnsureRow(RowFundRs);
    const auto cell = [grid](int row, QStringView field) { return grid->GetSchItem(row, field); };
    const auto set = [&](int row, QStringView field, const QString& value) { cell(row, field)->SetText(value); };

    // Member benefits are totalled from five owner elements and transferred to the Benefits line.
    N.ccMemBeneTot->SetText(
        AddEm({N.ceMemBeneDeath, N.ceMemBeneUnemploy, N.ceMemBeneAmount1, N.ceMemBeneAmount2, N.ceMemBeneAmount3}));
    const bool split = N.c3();
    const QString memberBenefits = N.ccMemBeneTot->Text();
    // Under the split, transferred amounts go into the program, management and fundraising rows
    // and the total is summed from them. Otherwise they go straight into the total row.
    if (split) {
        set(RowPrgSrv, u"Benefits", memberBenefits);
        set(RowPrgSrv, u"OtherFees", N.csOthFees->GetTotalPrgSrv());
        set(RowMgt, u"OtherFees", N.csOthFees->GetTotalMgt());
        set(RowFundRs, u"OtherFees", N.csOthFees->GetTotalFundRs());
        set(RowPrgSrv, u"Other", N.csOthExp->GetTotalPrgSrv());
        set(RowMgt, u"Other", N.csOthExp->GetTotalMgt());
        set(RowFundRs, u"Other", N.csOthExp->GetTotalFundRs());
    } else {
        set(RowTotal, u"Benefits", memberBenefits);
        set(RowTotal, u"OfficerComp", N.csEmpComp->GetTotalComp());
        set(RowTotal, u"Other", N.csOthExp->GetTotal());
        set(RowTotal, u"OtherFees", N.csOthFees->GetTotal());
        // What the grids handed the columns under an earlier status is no
        // entry of the preparer's: the columns that do not apply read empty.
        for (int row = RowPrgSrv; row <= RowFundRs; ++row)
            for (const QStringView field : {u"Benefits", u"OtherFees", u"Other"})
                set(row, field, QString());
    }

    // Lines whose total column the calculation fills under either status:
    // none of them is ever the preparer's entry.
    static const QStringList transferred = {u"Benefits"_s, u"OfficerComp"_s, u"OtherFees"_s, u"Other"_s};
    // Collects the totals this pass writes. It replaces FSummed at the end, so the next pass can
    // tell a total this code wrote from one the preparer typed.
    QHash<QString, QString> summed;
    // One flag per row records whether any cell held an entry, which separates an entered 0 from a
    // blank column.
    bool any[4] = {false, false, false, false};
    for (const QString& field : slFields) {
        const bool joint = field == u"JointCosts";
        if (split) {
            ICalcElement* total = cell(RowTotal, field);
            ICalcElement* prgSrv = cell(RowPrgSrv, field);
            ICalcElement* mgt = cell(RowMgt, field);
            ICalcElement* fundRs = cell(RowFundRs, field);
            const bool columns = !prgSrv->IsEmpty() || !mgt->IsEmpty() || !fundRs->IsEmpty();
            const auto last = FSummed.constFind(field);
            // The total is this code's own when its text still matches what the previous pass
            // wrote.
            const bool ownSum = last != FSummed.cend() && *last == total->Text();
            // Depreciation is entered as a total; fundraising takes what the
            // program and management columns leave of it once the preparer
            // has split it: until then none of it is fundraising.
            if (field == u"Depreciation") {
                // Fundraising depreciation is the total less program and management: total 1000,
                // program 600, management 300 give 100. With both columns empty it stays blank.
                fundRs->SetText(prgSrv->IsEmpty() && mgt->IsEmpty()
                                    ? QString()
                                    : Subtract(total->Text(), AddEm({prgSrv, mgt}), -1));
            } else if (!columns && !total->IsEmpty() && !ownSum && !transferred.contains(field)) {
                // A typed total with no column entries, not written by this code and not a
                // transferred line, is kept as typed and left out of the row totals and SumOf.
                FLeftOut.insert(field);
            } else {
                // Every other line has its total overwritten with the sum of its three columns.
                total->SetText(AddEm({prgSrv, mgt, fundRs}));
                summed.insert(field, total->Text());
            }
            // Joint costs get a line total but add to no column total.
            if (!joint) {
                // Mapping the three cells to FRowTotals by incrementing requires program,
                // management and fundraising to be consecutive row indices.
                int row = RowPrgSrv;
                for (const ICalcElement* column : {prgSrv, mgt, fundRs}) {
                    AddAmount(FRowTotals[row], column->AsAmount(), column);
                    any[row] = any[row] || !column->IsEmpty();
                    ++row;
                }
            }
        }
        // The total row accumulates under either status, skipping joint costs and lines left out
        // above.
        if (!joint && !FLeftOut.contains(field)) {
            const ICalcElement* total = cell(RowTotal, field);
            AddAmount(FRowTotals[RowTotal], total->AsAmount(), total);
            any[RowTotal] = any[RowTotal] || !total->IsEmpty();
        }
    }
    // Under a status that does not split, the total column is the preparer's.
    FSummed = summed;

    // A column with an entry of 0 totals "0"; a column without entries stays blank.
    const auto totalText = [&](int row) { return any[row] ? QString::number(FRowTotals[row]) : QString(); };
    // FTotal keeps the numeric total-row sum even when its text is blank.
    FTotal = FRowTotals[RowTotal];
    set(RowTotal, u"Total", totalText(RowTotal));
    // Without the split the three column totals read empty.
    for (int row = RowPrgSrv; row <= RowFundRs; ++row)
        set(row, u"Total", split ? totalText(row) : QString());
}

// ------------------------------------------------------------ accomplishments

void TclcpsaExemptPurpose::LookUpColumns()
{
    cRevenue = Col(u"Revenue");
    cExpense = Col(u"Expense");
    cGrants = Col(u"Grants");
    cNet = Col(u"Net");
}

void TclcpsaExemptPurpose::ZeroTotals() { FTotalExpense = FTotalGrants = FTotalRevenue = 0; }

void TclcpsaExemptPurpose::CalcRecord()
{
    FRevenue = Cell(cRevenue);
    FExpense = Cell(cExpense);
    FGrants = Cell(cGrants);
    FNet = Cell(cNet);
    // Net is revenue less expense; grants are not subtracted: 500 - 300 = 200.
    SetAmountOrNull(FNet, FRevenue->AsAmount() - FExpense->AsAmount());
}

void TclcpsaExemptPurpose::AddRecordToTotals()
{
    // Net is derived per row only and has no total.
    AddAmount(FTotalExpense, FExpense->AsAmount(), FExpense);
    AddAmount(FTotalGrants, FGrants->AsAmount(), FGrants);
    AddAmount(FTotalRevenue, FRevenue->AsAmount(), FRevenue);
}

QString TclcpsaExemptPurpose::GetTotalExpense() const { return NumberOrNull(FTotalExpense); }
QString TclcpsaExemptPurpose::GetTotalGrants() const { return NumberOrNull(FTotalGrants); }
QString TclcpsaExemptPurpose::GetTotalRevenue() const { return NumberOrNull(FTotalRevenue); }
