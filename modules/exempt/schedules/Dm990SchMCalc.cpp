/*
 * Schedule M's data module builds four records: a header of four answers, a table of fixed lines
 * found by id, a table of other property types, and an unstored total of the other types. A
 * registrar hooks its recalculation and rollover into the main 990 module when the schedule
 * modules are connected. CalculateAllSchedules totals both tables and writes their sum into the
 * main module's calculated noncash contributions. FindLine, CreateAllLines and PackAllLines
 * locate, add and drop rows of fixed lines. The global Dm990SchM points at the first module built
 * until that module goes.
 */
#include "modules/exempt/schedules/Dm990SchMCalc.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/SchModules.h"

using namespace Qt::StringLiterals;
using namespace CalcDef;

// Set only by a constructor that finds it null, and cleared only by that same module's destructor;
// a second module leaves it alone.
TDm990SchM* Dm990SchM = nullptr;

TDm990SchM* DmSchM() { return Dm990SchM; }

// Indexed by a TSchMID's ordinal, so entries must stay in the enum's order.
const std::array<const char16_t*, SchM::FixedLines> MIDDesc = {
    u"ArtWork",   u"ArtHistory",  u"ArtFraction", u"Books",       u"Clothing",     u"Vehicles",
    u"Boats",     u"Intellectual", u"PubSecur",   u"CloselyHeld", u"PshipTrust",   u"MiscSecur",
    u"HistStruc", u"QCC",         u"RRE",         u"CommRE",      u"OtherRE",      u"Collectibles",
    u"Food",      u"Drugs",       u"Taxidermy",   u"Artifacts",   u"Scientific",   u"Archaeogy",
};

// Stringizes the member name, so EL(ceSchMOther) binds the element named "ceSchMOther" to
// &ceSchMOther.
#define EL(name) El(QStringLiteral(#name), &name)

namespace {

// When a main module connects the schedule modules, this hook points its Schedule M calculation
// and rollover steps at this module's methods through the global Dm990SchM.
const TScheduleModuleRegistrar RegisteredDm990SchM(ScheduleModule(u"Dm990SchM"_s, Dm990SchM,
    [](TDmNClc& main) {
        main.Neighbours.SchM.CalculateAllSchedules = ModuleStep(Dm990SchM, &TDm990SchM::CalculateAllSchedules);
        main.RolloverSteps.SchM = ModuleStep(Dm990SchM, &TDm990SchM::Rollover);
    }));

// Looks the column up by name, then reads that cell of the given row.
const ICalcElement& CellOf(const TCalcSchedule* table, int row, QStringView column)
{
    return table->Row(row)->Cell(table->ColumnIndex(column));
}

}  // namespace

TDm990SchM::TDm990SchM() : TControlledDataModule(u"Dm990SchM"_s)
{
    // Must run before the calculators are made: soSchM and soSchMOther stay null until Build sets
    // them.
    InitializeCalcComponent();
    csSchM = std::make_unique<TclcSimple>(soSchM);
    csSchMOther = std::make_unique<TclcSimple>(soSchMOther);
    if (!Dm990SchM)
        Dm990SchM = this;
}

TDm990SchM::~TDm990SchM()
{
    if (Dm990SchM == this)
        Dm990SchM = nullptr;
    csSchM.reset();
    csSchMOther.reset();
}

void TDm990SchM::InitializeCalcComponent()
{
    CalcLayer->Build({
        Nul(u"Loose_Headers"_s, {
            Simple(u"SCHMSIMPLE$"_s, u"ioSchMSimple"_s, &ioSchMSimple,
                   {EL(ceSchMNum8283sReceived), EL(ceSchMHoldFor3Years), EL(ceSchMReviewNonstandard),
                    EL(ceSchMHired3p)}),
            Table(u"SCHEDULEM$"_s, u"ioSchM"_s, &ioSchM, u"soSchM"_s, &soSchM,
                  {Col(u"ID"_s), Col(u"Checked"_s), Col(u"NumItems"_s), Col(u"Amount"_s), Col(u"Method"_s)}),
            Table(u"SCHEDULEMOTHER$"_s, u"ioSchMOther"_s, &ioSchMOther, u"soSchMOther"_s, &soSchMOther,
                  {Col(u"Description"_s), Col(u"NumItems"_s), Col(u"Amount"_s), Col(u"Method"_s)}),
            Limbo(u"ioSchMClc"_s, &ioSchMClc, {EL(ceSchMOther)}),
        }),
    });
}

// A linear scan in row order, because rows are in the order they were made. The first row whose id
// matches wins.
int TDm990SchM::FindLine(TSchMID id) const
{
    for (int row = 0; row < soSchM->RowCount(); ++row) {
        // A row without an id is no line: an empty id must not read as line 1.
        const ICalcElement& line = CellOf(soSchM, row, u"ID");
        if (!line.IsEmpty() && line.AsAmount() == qint64(id))
            return row;
    }
    return -1;
}

void TDm990SchM::CreateAllLines()
{
    // Existing rows are kept where they are; each missing id is appended at the end. For example,
    // with two lines present, 22 rows are added.
    for (int id = 0; id < SchM::FixedLines; ++id)
        if (FindLine(TSchMID(id)) < 0) {
            const int row = soSchM->AddRow();
            soSchM->GetSchItem(row, u"ID")->SetText(QString::number(id));
        }
}

// Only the count, amount and method count as values. The id, "Checked" and "Description" are
// ignored, and text of spaces alone reads as empty.
bool TDm990SchM::RowHasValues(const TCalcSchedule* table, int row)
{
    for (QStringView column : {u"NumItems", u"Amount", u"Method"})
        if (!CellOf(table, row, column).Text().trimmed().isEmpty())
            return true;
    return false;
}

void TDm990SchM::PackAllLines()
{
    // Walks from the last row down, so a deletion never shifts a row not yet visited. A row
    // without an id but holding a value stays.
    for (int row = soSchM->RowCount() - 1; row >= 0; --row)
        if (!RowHasValues(soSchM, row))
            soSchM->DeleteRecord(row);
}

QString TDm990SchM::LineCell(TSchMID id, QStringView column) const
{
    const int row = FindLine(id);
    return row < 0 ? QString() : CellOf(soSchM, row, column).Text();
}

void TDm990SchM::CalculateAllSchedules(QObject*)
{
    // Without a main module only the schedule's own totals are calculated.
    TCalcElement* noncash = DmNClc ? DmNClc->cecntNoncashClc : nullptr;
    // Cleared first, so a schedule with no amounts leaves it empty rather than holding an earlier
    // figure.
    if (noncash)
        noncash->SetText(QString());
    ceSchMOther->SetText(QString());
    csSchM->CalcTotals();
    csSchMOther->CalcTotals();
    ceSchMOther->SetText(csSchMOther->GetTotal());
    // Returns with the noncash figure still empty when neither table totals anything, so a line
    // with only a method gives no figure.
    if (!noncash || (csSchM->GetTotal().isEmpty() && ceSchMOther->IsEmpty()))
        return;
    // Whole dollars in 64 bits: a large gift of property must not wrap.
    qint64 total = csSchM->Total();
    // For example, 3000000000 + 2147483648 in the lines plus 1500000000 from the other types gives
    // 6647483648.
    AddAmount(total, ceSchMOther->AsAmount(), ceSchMOther);
    noncash->SetText(QString::number(total));
}

bool TDm990SchM::InputSchMGetInUse()
{
    return DmNClc && !DmNClc->ceFile990EZ->AsBoolean()
        && (DmNClc->cersNonCash->AsBoolean() || DmNClc->cersArtContributions->AsBoolean());
}

void TDm990SchM::Rollover()
{
    ioSchMSimple->Rollover({ceSchMReviewNonstandard, ceSchMHired3p});
    // Both tables lose every row, so the fixed lines are re-created next year as needed.
    soSchM->Clear(true);
    soSchMOther->Clear(true);
}
