/*
 * Builds Schedule N's calc layer from three records (a header of answers, a table of asset rows
 * and an empty limbo header) and answers what other code asks of the module. It reports which rows
 * belong to each part and how many, and whether the schedule and each printed part are in use.
 * Rollover empties both records. The in-use checks read the main module through DmNClc.
 */
#include "modules/exempt/schedules/Dm990SchNCalc.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/SchModules.h"

using namespace Qt::StringLiterals;
using namespace CalcDef;

// The first constructor to run while this is null sets it, and only that same object's destructor
// clears it, so a later second instance never takes it over.
TDm990SchN* Dm990SchN = nullptr;

TDm990SchN* DmSchN() { return Dm990SchN; }

#define EL(name) El(QStringLiteral(#name), &name)

namespace {

// The lambda puts a step that runs Rollover on Dm990SchN into the main module's
// RolloverSteps.SchN, so rollover reaches this schedule through the main module.
const TScheduleModuleRegistrar RegisteredDm990SchN(ScheduleModule(u"Dm990SchN"_s, Dm990SchN,
    [](TDmNClc& main) { main.RolloverSteps.SchN = ModuleStep(Dm990SchN, &TDm990SchN::Rollover); }));

}  // namespace

TDm990SchN::TDm990SchN() : TControlledDataModule(u"Dm990SchN"_s)
{
    InitializeCalcComponent();
    // The calc layer is built before the pointer is published, so code that reaches the module
    // through Dm990SchN finds its elements already in place.
    if (!Dm990SchN)
        Dm990SchN = this;
}

TDm990SchN::~TDm990SchN()
{
    if (Dm990SchN == this)
        Dm990SchN = nullptr;
}

void TDm990SchN::InitializeCalcComponent()
{
    // Positions 1 to 6 and 11 held answers the form no longer asks; files
    // of earlier years still carry them there.
    CalcLayer->Build({
        Nul(u"Loose_Headers"_s, {
            Simple(u"IOSCHN$"_s, u"ioSchN"_s, &ioSchN,
                   {Reusable(6), EL(ceDirector), EL(ceEmployee), EL(ceOwnerSucc), EL(ceRecvComp), Reusable(),
                    EL(ceDistGovYN), EL(ceReqNotifyAGYN), EL(ceAGNotifyYN), EL(cePaySTLawYN), EL(ceTaxExBondYN),
                    EL(ceDefeaseBondYN)}),
            Table(u"SCHNDISPOSITION$"_s, u"ioSchNDisposition"_s, &ioSchNDisposition, u"soSchN"_s, &soSchN,
                  {Col(u"Disposition"_s), Col(u"Description"_s), Col(u"DateDist"_s), Col(u"FMVDist"_s),
                   Col(u"MethValuate"_s), Col(u"BusOrIndiv"_s), Col(u"Name"_s), Col(u"Address1"_s), Col(u"City"_s),
                   Col(u"State"_s), Col(u"Zip"_s), Col(u"EIN"_s), Col(u"IRCcode"_s), Col(u"EntityType"_s)}),
            Limbo(u"ioSchNClc"_s, &ioSchNClc, {}),
        }),
    });
}

QString TDm990SchN::Cell(int row, QStringView column) const { return soSchN->GetSchItem(row, column)->Text(); }

std::vector<int> TDm990SchN::PartRows(const QString& disposition) const
{
    std::vector<int> rows;
    // Every call scans the whole table, and the comparison is exact and case-sensitive, so a row
    // reading "total" joins neither part.
    for (int row = 0; row < soSchN->RowCount(); ++row)
        if (Cell(row, u"Disposition") == disposition)
            rows.push_back(row);
    return rows;
}

void TDm990SchN::DispositionCounts()
{
    // The counts are a snapshot; they go stale as soon as rows change and are refreshed only when
    // this is called again.
    TotalCount = int(PartRows(Total).size());
    SignificantCount = int(PartRows(Significant).size());
}

bool TDm990SchN::InputSchNGetInUse()
{
    if (!DmNClc)
        return false;
    if (DmNClc->ceFile990EZ->AsBoolean())
        return DmNClc->ce5Liquidation->AsBoolean();
    return DmNClc->cersOrgTerminated->AsBoolean() || DmNClc->cersSellOffAssets->AsBoolean();
}

// Both parts share the schedule's in-use test; a part prints only when at least one row carries
// its exact disposition.
bool TDm990SchN::PrintSchNp1GetInUse() const { return InputSchNGetInUse() && !PartRows(Total).empty(); }

bool TDm990SchN::PrintSchNp2GetInUse() const { return InputSchNGetInUse() && !PartRows(Significant).empty(); }

void TDm990SchN::Rollover()
{
    ioSchN->Clear(true);
    soSchN->Clear(true);
}
