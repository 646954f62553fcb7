/*
 * Computes Schedule G's three grids and hands their totals to the main return module, TDmNClc.
 * Fundraisers and events work row by row: CalcRecord fills each row's derived columns, and
 * AddRecordToTotals adds the row into 64-bit running totals that are read back as text. Gaming
 * instead sums whole columns in CalcTotals into the module's unstored elements.
 * CalculateAllSchedules runs the calculators the sender concerns and copies the totals of those
 * that recalculated into the return. It then forms the return's fundraising expense line from
 * events and gaming together; Rollover clears this year's amounts, and a static registrar wires
 * both steps into the main module.
 */
#include "modules/exempt/schedules/Dm990SchGCalc.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/SchModules.h"

using namespace Qt::StringLiterals;
using namespace CalcDef;

// The module that other code reaches through DmSchG; the first one constructed claims it, and only
// that module's destructor clears it.
TDm990SchG* Dm990SchG = nullptr;

TDm990SchG* DmSchG() { return Dm990SchG; }

// Pairs an element's member name, as text, with the member's address, which Build fills in.
#define EL(name) El(QStringLiteral(#name), &name)

namespace {

// Adds a cell's amount to a 64-bit running total, handing AddAmount the cell as well.
void Add(qint64& total, const ICalcElement* cell) { AddAmount(total, cell->AsAmount(), cell); }

}  // namespace

// ---------------------------------------------------------------- calculators

void TclcSchGActivities::CalcRecord()
{
    // Net is gross receipts less what the fundraiser took: 40000 - 12000 = 28000, and 10000 -
    // 10500 gives -500. A row with both blank stays blank.
    Field(u"NetToOrg")->SetText(Subtract(Field(u"GrossRcpt"), Field(u"AmtToCntr")));
}

void TclcSchGActivities::ZeroTotals() { FTotGrossRcpt = FTotAmtToCntr = FTotNetToOrg = 0; }

void TclcSchGActivities::AddRecordToTotals()
{
    Add(FTotGrossRcpt, Field(u"GrossRcpt"));
    Add(FTotAmtToCntr, Field(u"AmtToCntr"));
    // Negative rows count too: the net totals 28000 + (-500) = 27500.
    Add(FTotNetToOrg, Field(u"NetToOrg"));
}

// Gives text only for a total above zero, so a net total that sums negative shows blank while
// TotNetToOrg still returns the number.
QString TclcSchGActivities::GetTotGrossRcpt() const { return PositiveOrNull(FTotGrossRcpt); }
QString TclcSchGActivities::GetTotAmtToCntr() const { return PositiveOrNull(FTotAmtToCntr); }
QString TclcSchGActivities::GetTotNetToOrg() const { return PositiveOrNull(FTotNetToOrg); }

void TclcSchGEvents::CalcRecord()
{
    // Revenue is receipts less the contributions among them, 62000 - 18000 = 44000. Total expense
    // adds the six expense columns, 9500 + 7800 + 1700 = 19000 for that row.
    Field(u"Revenue")->SetText(Subtract(Field(u"Receipts"), Field(u"Charitable")));
    Field(u"TotalExp")->SetText(AddEm({Field(u"CashPrize"), Field(u"NoncashPrize"), Field(u"FacilityCost"),
                                       Field(u"Food"), Field(u"Entertainment"), Field(u"OtherExp")}));
}

const QStringList& TclcSchGEvents::AmountColumns()
{
    // Built once, on the first call; Name and TotalExp are not among the nine.
    static const QStringList columns = {u"Receipts"_s,     u"Charitable"_s, u"Revenue"_s,
                                        u"CashPrize"_s,    u"NoncashPrize"_s, u"FacilityCost"_s,
                                        u"Food"_s,         u"Entertainment"_s, u"OtherExp"_s};
    return columns;
}

qint64 TclcSchGEvents::Total(QStringView column) const
{
    // Rebuilt on each call with pointers to the members; TotalExp can be looked up even though
    // AmountColumns omits it.
    const std::pair<QStringView, const qint64*> totals[] = {
        {u"Receipts", &FTotReceipts},       {u"Charitable", &FTotCharitable},   {u"Revenue", &FTotRevenue},
        {u"CashPrize", &FTotCashPrize},     {u"NoncashPrize", &FTotNonCashPrize},
        {u"FacilityCost", &FTotFacilityCost}, {u"Food", &FTotFood},            {u"Entertainment", &FTotEntertainment},
        {u"OtherExp", &FTotOtherExp},       {u"TotalExp", &FTotTotalExp}};
    for (const auto& [name, total] : totals)
        if (name == column)
            return *total;
    // A column with no total, Name included, reads 0.
    return 0;
}

void TclcSchGEvents::ZeroTotals()
{
    FTotReceipts = FTotCharitable = FTotRevenue = FTotCashPrize = FTotNonCashPrize = FTotFacilityCost = FTotFood =
        FTotEntertainment = FTotOtherExp = FTotTotalExp = 0;
}

void TclcSchGEvents::AddRecordToTotals()
{
    Add(FTotReceipts, Field(u"Receipts"));
    Add(FTotCharitable, Field(u"Charitable"));
    Add(FTotRevenue, Field(u"Revenue"));
    Add(FTotCashPrize, Field(u"CashPrize"));
    Add(FTotNonCashPrize, Field(u"NoncashPrize"));
    Add(FTotFacilityCost, Field(u"FacilityCost"));
    Add(FTotFood, Field(u"Food"));
    Add(FTotEntertainment, Field(u"Entertainment"));
    Add(FTotOtherExp, Field(u"OtherExp"));
    Add(FTotTotalExp, Field(u"TotalExp"));
}

QString TclcSchGEvents::GetTotalReceipts() const { return PositiveOrNull(FTotReceipts); }
QString TclcSchGEvents::GetTotalCharitable() const { return PositiveOrNull(FTotCharitable); }
QString TclcSchGEvents::GetTotalRevenue() const { return PositiveOrNull(FTotRevenue); }
QString TclcSchGEvents::GetTotalCashPrizes() const { return PositiveOrNull(FTotCashPrize); }
QString TclcSchGEvents::GetTotalNonCashPrizes() const { return PositiveOrNull(FTotNonCashPrize); }
QString TclcSchGEvents::GetTotalFacilityCosts() const { return PositiveOrNull(FTotFacilityCost); }
QString TclcSchGEvents::GetTotalFood() const { return PositiveOrNull(FTotFood); }
QString TclcSchGEvents::GetTotalEntertainment() const { return PositiveOrNull(FTotEntertainment); }
QString TclcSchGEvents::GetTotalOtherExpenses() const { return PositiveOrNull(FTotOtherExp); }
QString TclcSchGEvents::GetTotalExpenses() const { return PositiveOrNull(FTotTotalExp); }

void TclcSchGGaming::CalcTotals()
{
    // A column no row holds a figure in stays blank, as the form's line does.
    const std::pair<QStringView, TCalcElement*> columns[] = {{u"GrossRev", G.ceTotGrossRev},
                                                             {u"CashPrize", G.ceTotCashPrize},
                                                             {u"NoncashPrize", G.ceTotNoncashPrize},
                                                             {u"FacilityCost", G.ceTotFacilityCost},
                                                             {u"OtherExp", G.ceTotOtherExp}};
    // Each column's total is AddEm over that column's cell in every row, written to the module's
    // unstored element.
    for (const auto& [column, total] : columns) {
        std::vector<const ICalcElement*> cells;
        for (int row = 0; row < RowCount(); ++row)
            cells.push_back(Table()->GetSchItem(row, column));
        total->SetText(AddEm(cells));
    }
    qint64 direct = 0;
    for (const ICalcElement* expense : {G.ceTotCashPrize, G.ceTotNoncashPrize, G.ceTotFacilityCost, G.ceTotOtherExp})
        Add(direct, expense);
    G.ceDirExpSum->SetAmount(direct);
    G.ceNetGamingIncSum->SetAmount(SumAmounts(G.ceTotGrossRev->AsAmount(), -direct, G.ceDirExpSum));
}

// ---------------------------------------------------------------- the module

TDm990SchG::TDm990SchG() : TControlledDataModule(u"Dm990SchG"_s)
{
    // Build fills the record and grid pointers, so it has to run before the calculators are handed
    // those grids.
    InitializeCalcComponent();
    csSchGActivities = new TclcSchGActivities(soSchGActivities);
    csSchGEvents = new TclcSchGEvents(soSchGEvents);
    // Gaming gets the module itself, so its CalcTotals can write the unstored totals.
    csSchGGaming = new TclcSchGGaming(*this, soSchGGaming);
    // A second module leaves the global pointing at the first.
    if (!Dm990SchG)
        Dm990SchG = this;
}

TDm990SchG::~TDm990SchG()
{
    // The module frees the three calculators it allocated.
    delete csSchGActivities;
    delete csSchGEvents;
    delete csSchGGaming;
    if (Dm990SchG == this)
        Dm990SchG = nullptr;
}

void TDm990SchG::InitializeCalcComponent()
{
    // Tags name the stored records. The order of each Cols list and each Simple list gives each
    // column's index and each field's position, which the data file depends on. Limbo elements
    // stay out of the file.
    CalcLayer->Build({
        Nul(u"Loose_Headers"_s, {
            Table(u"SCHGACTIVITIES$"_s, u"ioSchGActivities"_s, &ioSchGActivities, u"soSchGActivities"_s,
                  &soSchGActivities,
                  Cols({u"IndivOrEntity", u"Name", u"Address1", u"Address2", u"City", u"State", u"Zip", u"Activity",
                        u"CtrlFunds", u"GrossRcpt", u"AmtToCntr", u"NetToOrg"})),
            Simple(u"SCHGP1ACTIVITIES$"_s, u"ioSchGp1Activities"_s, &ioSchGp1Activities,
                   {EL(ceGActMailSol), EL(ceGActEMailSol), EL(ceGActPhoneSol), EL(ceGActInPersSol),
                    EL(ceGActNonGovGrant), EL(ceGActGovGrant), EL(ceGActSpeEvent), EL(ceGActAgreemnt),
                    EL(ceGActLicStates), EL(ceGActAllStates)}),
            Table(u"SCHGEVENTS$"_s, u"ioSchGEvents"_s, &ioSchGEvents, u"soSchGEvents"_s, &soSchGEvents,
                  Cols({u"Name", u"Receipts", u"Charitable", u"Revenue", u"CashPrize", u"NoncashPrize",
                        u"FacilityCost", u"Food", u"Entertainment", u"OtherExp", u"TotalExp"})),
            Table(u"SCHGGAMING$"_s, u"ioSchGGaming"_s, &ioSchGGaming, u"soSchGGaming"_s, &soSchGGaming,
                  Cols({u"GrossRev", u"CashPrize", u"NoncashPrize", u"FacilityCost", u"OtherExp", u"VolLaborPct"})),
            Simple(u"SCHGPG3GAMING$"_s, u"ioSchGp3Gaming"_s, &ioSchGp3Gaming,
                   {EL(ceGameHasMultiStates), EL(ceGameSingleState), EL(ceGameMultiStates),
                    EL(ceGameOrgLicensedYN), EL(ceGameOrgLicRevokedYN), EL(ceGameOpNonMbrYN),
                    EL(ceGameOrgAMbrOfYN), EL(ceGamePctOpInFac), EL(ceGamePctOpOutFac), EL(ceGameOpBusPers),
                    EL(ceGameOpName), EL(ceGameOpAddr), EL(ceGameOpCity), EL(ceGameOpState), EL(ceGameOpZip),
                    EL(ceGameOp3rdPartyYN), EL(ceGameOpOrgAmt), EL(ceGameOp3rdPartyAmt), EL(ceGameOp3rdBusPers),
                    EL(ceGameOp3rdName), EL(ceGameOp3rdAddr), EL(ceGameOp3rdCity), EL(ceGameOp3rdState),
                    EL(ceGameOp3rdZip), EL(ceGameMgrBusPers), EL(ceGameMgrName), EL(ceGameMgrComp),
                    EL(ceGameMgrType), EL(ceGameRqqCharityDistYN), EL(ceGameRqqCharityDist)}),
            Limbo(u"ioSchGClc"_s, &ioSchGClc,
                  {EL(ceTotGrossRev), EL(ceDirExpSum), EL(ceNetGamingIncSum), EL(ceTotCashPrize),
                   EL(ceTotNoncashPrize), EL(ceTotFacilityCost), EL(ceTotOtherExp)}),
        }),
    });
}

QString TDm990SchG::Cell(TCalcSchedule* table, int row, QStringView column) const
{
    return table->GetSchItem(row, column)->Text();
}

void TDm990SchG::CalculateAllSchedules(TDmNClc& n, QObject* sender)
{
    // Each block copies totals only when its calculator reports a recalculation for this sender.
    if (csSchGActivities->RecalcIfNeeded(sender)) {
        n.ceTotGrossRcpt->SetText(csSchGActivities->GetTotGrossRcpt());
        n.ceTotAmtToCntr->SetText(csSchGActivities->GetTotAmtToCntr());
        n.ceTotNetToOrg->SetText(csSchGActivities->GetTotNetToOrg());
        // The fundraiser count is the number of rows, blank rows included.
        n.ceTotTop10Count->SetAmount(soSchGActivities->RowCount());
    }
    if (csSchGEvents->RecalcIfNeeded(sender)) {
        n.ceGEVTotalRevenue->SetText(csSchGEvents->GetTotalRevenue());
        n.ceGEVTotalExpense->SetText(csSchGEvents->GetTotalExpenses());
        // Net income subtracts the two texts, so unlike the totals it can go negative:
        // 4,500,000,000 less 5,000,000,000 gives -500000000.
        n.ceGEVNetIncome->SetText(Subtract(n.ceGEVTotalRevenue, n.ceGEVTotalExpense));
        // The 990-EZ's line 6b contributions are the preparer's to type
        // while no event is listed here; the events' own figure replaces
        // them once one is.
        if (soSchGEvents->RowCount() > 0)
            n.cePg1GrossSpecCont->SetText(csSchGEvents->GetTotalCharitable());
        // cePg1GrossSpec takes the events' revenue total whether or not any event is listed.
        n.cePg1GrossSpec->SetText(csSchGEvents->GetTotalRevenue());
    }
    // Gaming's result is not tested, and the expense line below is formed on every call, so a
    // gaming change alone still refreshes it.
    csSchGGaming->RecalcIfNeeded(sender);
    qint64 direct = 0;
    AddAmount(direct, n.ceGEVTotalExpense->AsAmount(), n.ceGEVTotalExpense);
    AddAmount(direct, ceDirExpSum->AsAmount(), ceDirExpSum);
    n.cePg1ExpSpec->SetText(NumberOrNull(direct));
}

void TDm990SchG::Rollover()
{
    // Fundraisers keep their names and details; only the three amount columns are cleared.
    soSchGActivities->ClearColumns({u"GrossRcpt"_s, u"AmtToCntr"_s, u"NetToOrg"_s});
    // Each event row is left with only its name.
    soSchGEvents->KeepColumns({u"Name"_s});
    // The gaming grid loses every row.
    soSchGGaming->Clear();
    // A facility share of all or none is the organization's way of gaming;
    // any share between is this year's.
    for (TCalcElement* share : {ceGamePctOpInFac, ceGamePctOpOutFac})
        if (share->Text() != u"100" && share->Text() != u"0")
            share->SetText(QString());
    // Clears the license-revoked answer and the four amounts; the other Part III answers stay.
    BlankOutElements({ceGameOrgLicRevokedYN, ceGameOpOrgAmt, ceGameOp3rdPartyAmt, ceGameMgrComp,
                      ceGameRqqCharityDist});
}

// ---------------------------------------------------------------- registration

namespace {

// A static registrar enters the module by name. ConnectScheduleModules later runs the lambda,
// which binds this module's calculation, with the main module, and its rollover into the main
// module's steps.
const TScheduleModuleRegistrar RegisteredDm990SchG(ScheduleModule(u"Dm990SchG"_s, Dm990SchG,
    [](TDmNClc& main) {
        main.Neighbours.SchG.CalculateAllSchedules = ModuleStep(Dm990SchG, &TDm990SchG::CalculateAllSchedules, main);
        main.RolloverSteps.SchG = ModuleStep(Dm990SchG, &TDm990SchG::Rollover);
    }));

}  // namespace
