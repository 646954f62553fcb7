/*
 * Calculates each activity row of the schedule and the return's unrelated business taxable income
 * across them. LoadRecord binds one row, giving each nested table index its own owned calculator,
 * and sets FRow, which Col reads. CalcRecord writes the row's lines from those calculators'
 * totals. CalcTotals sums the gains before NOL and then allocates net operating losses from the
 * pooled table in the data module. FContribToSubtract and FTotalUBTI carry the allocation from row
 * to row, so rows are processed in table order.
 */
#include "modules/exempt/ubit/Tclc990TSchA.h"

#include "host/runtime/calc/CalcHelpers.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/ubit/Tclc990TCells.h"
#include "modules/exempt/ubit/Tclc990TExploit.h"
#include "modules/exempt/ubit/Tclc990TInvest.h"
#include "modules/exempt/ubit/Tclc990TNOL.h"
#include "modules/exempt/ubit/Tclc990TPships.h"
#include "modules/exempt/ubit/Tclc990TRents.h"
#include "host/runtime/log/Log.h"

using namespace Qt::StringLiterals;

QString TclcSimples::GetTotal(const QString& ID) const
{
    // Stays an empty QString when no row has the ID.
    QString result;
    TCalcSchedule* lines = Table();
    // From the last row up, so that of two rows with one ID the upper one
    // answers, as the data module's own lookup does.
    for (int row = RowCount() - 1; row >= 0; --row) {
        if (lines->GetSchItem(row, u"ID")->Text() != ID)
            continue;
        // A fresh calculator over each matching row's first nested table; every match is totaled,
        // but only the last one written is kept.
        TclcSimple line(lines->GetEmbSch(row, 0));
        line.CalcTotals();
        result = line.GetTotal();
    }
    return result;
}

// Each nested table gets one owned calculator, reused for every row by rebinding in LoadRecord.
Tclc990TSchA::Tclc990TSchA(TCalcSchedule* table)
    : TclcSchedule(table), FcsSimples(std::make_unique<TclcSimples>()), FcsPships(std::make_unique<TclcT1Pships>()),
      FcsSCorps(std::make_unique<TclcT1SCorps>()), FcsRents(std::make_unique<TclcT3Rents>()),
      FcsDebt(std::make_unique<TclcT3DebtFin>()), FcsCtrlOrg(std::make_unique<TclcT3ContOrg>()),
      FcsInvInc(std::make_unique<TclcT4Invest>()), FcsExploit(std::make_unique<TclcT4Exploited>()),
      FcsAdver(std::make_unique<TclcT4Adver>()), FcsOfficer(std::make_unique<TclcT4OffComp>()),
      FcsNOL(std::make_unique<Tclc990TNOL>())
{
}
Tclc990TSchA::~Tclc990TSchA() = default;

// Reads the row chosen by the last LoadRecord or LoadNOLRecord, so one of them must run first.
ICalcElement* Tclc990TSchA::Col(QStringView column) const { return Table()->GetSchItem(FRow, column); }

void Tclc990TSchA::LoadRecord(int row)
{
    JDebug.Send(u"Trace"_s, u"Loading fields"_s);
    FRow = row;
    TCalcSchedule* t = Table();
    FcsSimples->SetTable(t->GetEmbSch(row, 0));
    FcsPships->SetTable(t->GetEmbSch(row, 8));
    FcsSCorps->SetTable(t->GetEmbSch(row, 9));
    FcsRents->SetTable(t->GetEmbSch(row, 1));
    FcsDebt->SetTable(t->GetEmbSch(row, 2));
    // FcsDebt, FcsInvInc and FcsAdver also receive the row index as SchAIndex.
    FcsDebt->SchAIndex = row;
    FcsCtrlOrg->SetTable(t->GetEmbSch(row, 3));
    FcsInvInc->SetTable(t->GetEmbSch(row, 4));
    FcsInvInc->SchAIndex = row;
    FcsExploit->SetTable(t->GetEmbSch(row, 5));
    FcsAdver->SchAIndex = row;
    FcsAdver->SetTable(t->GetEmbSch(row, 6));
    FcsOfficer->SetTable(t->GetEmbSch(row, 7));
    // The NOL calculator works on the pooled table shared by all activities, with this row's
    // nested table 10 as soSiloed.
    FcsNOL->SetTable(Dm990T ? Dm990T->so990TNOL : nullptr);
    FcsNOL->soSiloed = t->GetEmbSch(row, 10);
    TclcSchedule::LoadRecord(row);
}

void Tclc990TSchA::CalcRecord()
{
    // Every line is written into the current row through these helpers, and later lines read
    // earlier ones. The order of the sets therefore matters: COGTotal before COGSold, each Inc
    // before its Net, and TotalNet and TotalDeduc before BeforeNOL.
    auto set = [this](QStringView column, const QString& value) { Col(column)->SetText(value); };
    auto text = [this](QStringView column) { return Col(column)->Text(); };
    auto sum = [this](std::initializer_list<QStringView> columns) {
        std::vector<const ICalcElement*> elements;
        for (QStringView column : columns)
            elements.push_back(Col(column));
        return AddEm(elements);
    };
    // Example: TotalNet 5,000 and TotalDeduc 7,000 give a BeforeNOL of -2,000.
    auto difference = [this](QStringView a, QStringView b) { return Subtract(Col(a), Col(b), -1); };

    set(u"OtherIncInc", FcsSimples->GetTotal(u"OthInc"_s));
    set(u"OtherIncNet", text(u"OtherIncInc"));
    set(u"Interest", FcsSimples->GetTotal(u"Interest"_s));
    set(u"OtherDeducSch", FcsSimples->GetTotal(u"OthDeducs"_s));
    set(u"COGSec263A", FcsSimples->GetTotal(u"COG263a"_s));
    set(u"COGOthCosts", FcsSimples->GetTotal(u"COGCosts"_s));

    // Each nested calculator is totaled before its getters are read.
    FcsPships->CalcTotals();
    set(u"PshipInc", FcsPships->GetNet());
    FcsSCorps->CalcTotals();
    set(u"SCorpInc", FcsSCorps->GetNet());

    // A lone activity carries the return's own capital gain and Form 4797
    // figures; with more, each activity's are the preparer's.
    if (Dm990T && RowCount() == 1) {
        set(u"CGInc", Dm990T->ceT1CapGain->Text());
        set(u"F4797Inc", Dm990T->ceT14797->Text());
    }

    set(u"Zaz", clcOvrS(clcOvrS(text(u"ZazClc"), text(u"ZazManual")), text(u"ZazOvr")));
    set(u"Amort", clcOvrS(clcOvrS(text(u"AmortClc"), text(u"AmortManual")), text(u"AmortOvr")));

    set(u"COGTotal", sum({u"COGBegInv", u"COGPurchases", u"COGLabor", u"COGSec263A", u"COGOthCosts"}));
    set(u"COGSold", difference(u"COGTotal", u"COGEndInv"));

    // A social club's, VEBA's or SUB's rents are investment income; the
    // rental lines keep what was entered.
    if (!(Dm990T && Dm990T->c7())) {
        FcsRents->CalcTotals();
        set(u"RentalInc", FcsRents->GetTotalRents());
        set(u"RentalExp", FcsRents->GetTotalDeduc());
    }
    // FcsDebt through FcsAdver each give an income total and a deduction total for the matching
    // Inc and Exp lines; their Net lines are derived further down.
    FcsDebt->CalcTotals();
    set(u"DebtInc", FcsDebt->GetTotalIncome());
    set(u"DebtExp", FcsDebt->GetTotalDeducs());
    FcsCtrlOrg->CalcTotals();
    set(u"CtrlOrgInc", FcsCtrlOrg->GetTotalIncome());
    set(u"CtrlOrgExp", FcsCtrlOrg->GetTotalDeducs());
    FcsInvInc->CalcTotals();
    set(u"InvestInc", FcsInvInc->GetTotalIncome());
    set(u"InvestExp", FcsInvInc->GetTotalDeducs());
    // FcsExploit and FcsAdver also give excess amounts that go into TotalDeduc.
    FcsExploit->CalcTotals();
    set(u"ExemptActInc", FcsExploit->GetTotalIncome());
    set(u"ExemptActExp", FcsExploit->GetTotalDeducs());
    set(u"ExcessExempt", FcsExploit->GetExcessExpense());
    FcsAdver->CalcTotals();
    set(u"AdverInc", FcsAdver->GetTotalIncome());
    set(u"AdverExp", FcsAdver->GetTotalDeducs());
    set(u"ExcessReadership", FcsAdver->GetExcessReadership());
    // The compensation total is empty unless it is above zero, so a negative table total leaves
    // Compensation blank.
    FcsOfficer->CalcTotals();
    set(u"Compensation", FcsOfficer->GetCompensation());

    set(u"NetInc", difference(u"Receipts", u"Returns"));
    set(u"COGInc", text(u"COGSold"));
    set(u"ProfitInc", difference(u"NetInc", u"COGInc"));
    set(u"ProfitNet", text(u"ProfitInc"));
    set(u"CGNet", text(u"CGInc"));
    set(u"CLTrustNet", text(u"CLTrustInc"));
    set(u"F4797Net", text(u"F4797Inc"));
    set(u"K1Inc", sum({u"PshipInc", u"SCorpInc"}));
    set(u"K1Net", text(u"K1Inc"));

    set(u"RentalNet", difference(u"RentalInc", u"RentalExp"));
    set(u"DebtNet", difference(u"DebtInc", u"DebtExp"));
    set(u"CtrlOrgNet", difference(u"CtrlOrgInc", u"CtrlOrgExp"));
    set(u"InvestNet", difference(u"InvestInc", u"InvestExp"));
    set(u"ExemptActNet", difference(u"ExemptActInc", u"ExemptActExp"));
    set(u"AdverNet", difference(u"AdverInc", u"AdverExp"));

    // A trust's capital loss deduction reduces the income lines.
    set(u"TotalInc", Subtract(sum({u"ProfitInc", u"CGInc", u"F4797Inc", u"K1Inc", u"RentalInc", u"DebtInc",
                                   u"CtrlOrgInc", u"InvestInc", u"ExemptActInc", u"AdverInc", u"OtherIncInc"}),
                              text(u"CLTrustInc"), -1));
    set(u"TotalExp", sum({u"RentalExp", u"DebtExp", u"CtrlOrgExp", u"InvestExp", u"ExemptActExp", u"AdverExp"}));
    set(u"TotalNet", Subtract(sum({u"ProfitNet", u"CGNet", u"F4797Net", u"K1Net", u"RentalNet", u"DebtNet",
                                   u"CtrlOrgNet", u"InvestNet", u"ExemptActNet", u"AdverNet", u"OtherIncNet"}),
                              text(u"CLTrustNet"), -1));

    set(u"Deprec", difference(u"Zaz", u"OtherDeprec"));
    set(u"OtherDeduc", sum({u"OtherDeducSch", u"Amort"}));
    set(u"TotalDeduc", sum({u"Compensation", u"Salaries", u"Repairs", u"BadDebts", u"Interest", u"Taxes", u"Deprec",
                            u"Depletion", u"DeferredComp", u"EmpBene", u"ExcessExempt", u"ExcessReadership",
                            u"OtherDeduc"}));
    set(u"BeforeNOL", difference(u"TotalNet", u"TotalDeduc"));
}

void Tclc990TSchA::CalcTotals()
{
    // Both totals restart at zero on each call.
    FTotalUBTI = 0;
    FTotalGainBeforeNOL = 0;
    for (int row = 0; row < RowCount(); ++row) {
        LoadRecord(row);
        ICalcElement* beforeNOL = Col(u"BeforeNOL");
        // Only gains count: rows with BeforeNOL 3,000 and -1,000 give a total of 3,000.
        if (beforeNOL->AsAmount() > 0)
            AddAmount(FTotalGainBeforeNOL, beforeNOL->AsAmount(), beforeNOL);
    }
    // Allocation runs after every row is loaded, and it rereads each row's BeforeNOL.
    CalculateAllNOL();
}

// ---- net operating losses

void Tclc990TSchA::LoadNOLRecord(int row)
{
    // Lighter than LoadRecord: only FRow and the NOL calculator's tables are rebound, and none of
    // the row's other calculators are touched.
    FRow = row;
    FcsNOL->SetTable(Dm990T ? Dm990T->so990TNOL : nullptr);
    FcsNOL->soSiloed = Table()->GetEmbSch(row, 10);
}

void Tclc990TSchA::CalcNOL(bool useContrib)
{
    ICalcElement* nolClc = Col(u"NOLClc");
    ICalcElement* nol = Col(u"NOL");
    ICalcElement* nolOvr = Col(u"NOLOvr");
    // Blanked first so that a row with a loss before NOL comes back with both lines empty.
    BlankOutElements({nolClc, nol});
    const qint64 beforeNOL = Col(u"BeforeNOL")->AsAmount();
    if (beforeNOL < 0)
        return;
    qint64 amount = beforeNOL;
    // The contributions deduction comes off the income before the pooled
    // losses do, up to what those losses could absorb.
    if (useContrib && FContribToSubtract > 0 && amount > 0) {
        const qint64 pooled = FcsNOL->GetNOL2017TotalLossCO();
        qint64 subtract;
        // Example: amount 1,000, pooled 5,000 and contributions 3,000 subtract 1,000 and leave
        // 2,000 for later rows. Amount 1,000, pooled 400 and contributions 3,000 subtract 400,
        // drop the rest of the contributions and leave 600.
        if (pooled > amount && FContribToSubtract > amount) {
            subtract = amount;
            FContribToSubtract -= amount;
        } else {
            subtract = min(pooled, FContribToSubtract);
            FContribToSubtract = 0;
        }
        amount -= subtract;
    }
    // ceNOLTI and ceNOLTILimit add up each row's income after contributions; ResetPooled clears
    // them before each run.
    Dm990T->ceNOLTI->SetAmount(SumAmounts(Dm990T->ceNOLTI->AsAmount(), amount, Dm990T->ceNOLTI));
    Dm990T->ceNOLTILimit->SetAmount(SumAmounts(Dm990T->ceNOLTILimit->AsAmount(), amount, Dm990T->ceNOLTILimit));
    FcsNOL->BusCode = Col(u"BusCode")->Text();
    const bool allToSchA = Dm990T->ceNOLAllToSchA->AsBoolean();
    // The amount handed on is at least 0; when all losses go to the schedule, an entered NOLOvr
    // caps it.
    qint64 handed = max(0, amount);
    if (allToSchA && !nolOvr->IsEmpty())
        handed = min(handed, nolOvr->AsAmount());
    FcsNOL->SetLossRemaining(handed);
    FcsNOL->CalcTotals();
    // The flag chooses between GetAllBusActNOL and GetNOL2018 for NOLClc, and NOL then lets NOLOvr
    // override it.
    nolClc->SetText(allToSchA ? FcsNOL->GetAllBusActNOL() : FcsNOL->GetNOL2018());
    nol->SetText(clcOvr(nolClc, nolOvr));
}

qint64 Tclc990TSchA::ComputeUBTI()
{
    ICalcElement* ubti = Col(u"UBTI");
    // UBTI is BeforeNOL less the NOL just set, so CalcNOL must run for the row first.
    ubti->SetText(Subtract(Col(u"BeforeNOL"), Col(u"NOL"), -1));
    return ubti->AsAmount();
}

void Tclc990TSchA::Accumulate(qint64 ubti)
{
    // From 2022 an activity's loss no longer offsets another's gain, nor
    // lowers the return's total at all.
    const bool lossCounts = Dm990T && Dm990T->ReturnYear() < 2022 && RowCount() == 1;
    // Example: rows of 5,000 and -2,000 total 5,000; a lone row of -2,000 before 2022 adds -2,000.
    if (ubti > 0 || lossCounts)
        AddAmount(FTotalUBTI, ubti, nullptr);
}

void Tclc990TSchA::ResetPooled()
{
    // Returns the pooled table to its starting state: nothing used or remaining, and each
    // CORemaining reset to its LossCO.
    Dm990T->ceNOLTI->SetText(QString());
    Dm990T->ceNOLTILimit->SetText(QString());
    TCalcSchedule* pooled = Dm990T->so990TNOL;
    for (int row = 0; row < pooled->RowCount(); ++row) {
        BlankOutElements({pooled->GetSchItem(row, u"Used"), pooled->GetSchItem(row, u"Remaining")});
        pooled->GetSchItem(row, u"CORemaining")->SetText(pooled->GetSchItem(row, u"LossCO")->Text());
    }
    // FcsNOL is pointed at the pooled table before ClearBusActRecSch runs.
    FcsNOL->SetTable(pooled);
    FcsNOL->ClearBusActRecSch();
}

void Tclc990TSchA::RecalcNOL(qint64 amount)
{
    if (!Dm990T)
        return;
    FTotalUBTI = 0;
    // The amount is the contributions set aside on this run; 0 turns off their subtraction in
    // CalcNOL.
    FContribToSubtract = amount;
    ResetPooled();
    // Rows run in table order because FContribToSubtract and the pooled table carry over from one
    // row to the next.
    for (int row = 0; row < RowCount(); ++row) {
        LoadNOLRecord(row);
        CalcNOL(amount != 0);
        Accumulate(ComputeUBTI());
    }
}

void Tclc990TSchA::CalculateAllNOL()
{
    if (!Dm990T)
        return;
    FContribToSubtract = Dm990T->ceT1Contrib->AsAmount();
    // Every pooled loss year starts whole: an allocation run before must not
    // leave it used.
    ResetPooled();
    // Each row's siloed table also loses its Used and Remaining figures.
    for (int row = 0; row < RowCount(); ++row)
        Table()->GetEmbSch(row, 10)->ClearColumns({u"Used"_s, u"Remaining"_s});

    // Without the flag, a first pass subtracts the full contributions, and up to two reruns then
    // change what is set aside.
    if (!Dm990T->ceNOLAllToSchA->AsBoolean()) {
        for (int row = 0; row < RowCount(); ++row) {
            LoadNOLRecord(row);
            CalcNOL(true);
            Accumulate(ComputeUBTI());
        }
        const qint64 contrib = Dm990T->ceT1Contrib->AsAmount();
        const bool pooled = FcsNOL->Table() && FcsNOL->GetNOL2017TotalLossCO() > 0;
        // Example: UBTI 10,000, pooled losses used 3,000 and contributions 2,000 leave 5,000, so
        // the allocation reruns with nothing set aside.
        const qint64 usedPooled = AmountOf(FcsNOL->GetNOL2017());
        // Income enough for the pooled losses and the contributions: the
        // contributions need not be set aside.
        if (contrib > 0 && pooled && FTotalUBTI - usedPooled - contrib > 0)
            RecalcNOL(0);
        // Read after any rerun above. Example: UBTI 1,000 against 1,500 of pooled losses used
        // gives -500, and the allocation reruns setting aside 500.
        const qint64 shortfall = FTotalUBTI - AmountOf(FcsNOL->GetNOL2017());
        if (pooled && shortfall < 0)
            RecalcNOL(-shortfall);
        return;
    }
    // The preparer's own figures draw on the pooled years first.
    for (const bool overridden : {true, false})
        for (int row = 0; row < RowCount(); ++row) {
            // When overridden is true, rows with an empty NOLOvr are skipped, so the first pass
            // takes the entered rows and the second pass takes the rest.
            if (Table()->GetSchItem(row, u"NOLOvr")->IsEmpty() == overridden)
                continue;
            LoadNOLRecord(row);
            CalcNOL(false);
            ComputeUBTI();
        }
    // Totaled only after both passes, from each row's stored UBTI cell.
    for (int row = 0; row < RowCount(); ++row)
        Accumulate(Table()->GetSchItem(row, u"UBTI")->AsAmount());
}

QString Tclc990TSchA::GetUBTI() const
{
    const QString total = NumberOrNull(FTotalUBTI);
    // Up to 2021, or with no data module, a zero total stays empty.
    if (!total.isEmpty() || !Dm990T || Dm990T->ReturnYear() <= 2021)
        return total;
    // After 2021 a zero total shows as "0" when any row has a positive TotalInc, TotalExp or
    // TotalDeduc, so that activity with no taxable result prints 0 rather than a blank.
    for (int row = 0; row < RowCount(); ++row)
        for (QStringView column : {u"TotalInc", u"TotalExp", u"TotalDeduc"})
            if (Table()->GetSchItem(row, column)->AsAmount() > 0)
                return u"0"_s;
    return total;
}

namespace {

// Drops the rows with nothing but a mark that alone keeps no row, and
// packs the nested tables of the rows that stay.
void PackTable(TCalcSchedule* table)
{
    static const QStringList marks = {u"DualUse"_s, u"NumMo"_s, u"Consol"_s};
    // Walks upward so that deleting a row does not shift rows still to be visited; nested tables
    // are packed only for the rows that stay.
    for (int row = table->RowCount() - 1; row >= 0; --row) {
        if (table->EmptyRecord(row, marks, true)) {
            table->DeleteRecord(row);
            continue;
        }
        for (int nested = 0; nested < table->GetEmbSchCount(); ++nested)
            PackTable(table->GetEmbSch(row, nested));
    }
}

}  // namespace

// Cached by CalcTotals, unlike the next getter, which rereads the BeforeNOL column on every call.
QString Tclc990TSchA::GetTotalGainBeforeNOL() const { return NumberOrNull(FTotalGainBeforeNOL); }
QString Tclc990TSchA::GetTotalBeforeNOLGainsOnly() const
{
    return NumberOrNull(Tclc990T::SumGains(Table(), u"BeforeNOL"));
}
// Summed from the table on every call.
QString Tclc990TSchA::GetTotalTaxesAndLicenses() const { return NumberOrNull(Tclc990T::SumColumn(Table(), u"Taxes")); }

void Tclc990TSchA::DeleteAllSchARecs(int row)
{
    // Deletes only the row given; an index outside the table does nothing.
    if (row >= 0 && row < RowCount())
        Table()->DeleteRecord(row);
}

void Tclc990TSchA::PackSchedules(int row)
{
    // Out-of-range rows are ignored; the row itself is kept and only its nested tables are packed.
    if (row < 0 || row >= RowCount())
        return;
    for (int nested = 0; nested < Table()->GetEmbSchCount(); ++nested)
        PackTable(Table()->GetEmbSch(row, nested));
}
