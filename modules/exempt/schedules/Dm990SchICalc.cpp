/*
 * Keeps Schedule I's records in the calc layer and answers questions about them for the rest of
 * the program. The constructor builds the records and registers the first instance as the global
 * Dm990SchI. The registrar adds Rollover to the main module's rollover steps. Every row query
 * reads the grants grid through Cell. The SourceCbox text sorts rows into the Part II and Part III
 * lists, and the counts and print checks are built on those lists.
 */
#include "modules/exempt/schedules/Dm990SchICalc.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/SchModules.h"

using namespace Qt::StringLiterals;
using namespace CalcDef;

// Set by the first module constructed and cleared when that module is destroyed; null while none
// exists.
TDm990SchI* Dm990SchI = nullptr;

TDm990SchI* DmSchI() { return Dm990SchI; }

// Turns the member's name into a string, so each element is registered under the same name as its
// field.
#define EL(name) El(QStringLiteral(#name), &name)

namespace {

const TScheduleModuleRegistrar RegisteredDm990SchI(ScheduleModule(u"Dm990SchI"_s, Dm990SchI,
    [](TDmNClc& main) {
        main.RolloverSteps.SchI = ModuleStep(Dm990SchI, &TDm990SchI::Rollover);
    }));

}  // namespace

TDm990SchI::TDm990SchI() : TControlledDataModule(u"Dm990SchI"_s)
{
    InitializeCalcComponent();
    // A second instance leaves the global pointing at the first one.
    if (!Dm990SchI)
        Dm990SchI = this;
}

TDm990SchI::~TDm990SchI()
{
    // Only the registered instance clears the global, so destroying any other instance leaves it
    // in place.
    if (Dm990SchI == this)
        Dm990SchI = nullptr;
}

void TDm990SchI::InitializeCalcComponent()
{
    CalcLayer->Build({
        Nul(u"Loose_Headers"_s, {
            Simple(u"SCHI$"_s, u"ioSchI"_s, &ioSchI, {EL(ceSchIRecYN), EL(ceSchIUnder5K)}),
            Table(u"SCHIGRANTS$"_s, u"ioSchIGrants"_s, &ioSchIGrants, u"soSchIGrants"_s, &soSchIGrants,
                  {Col(u"SourceCbox"_s), Col(u"BusOrIndiv"_s), Col(u"NameTypeGrant"_s), Col(u"Address1"_s),
                   Col(u"City"_s), Col(u"State"_s), Col(u"Zip"_s), Col(u"EINRcip"_s), Col(u"AmtCash"_s),
                   Col(u"AmtNonCash"_s), Col(u"MethValuate"_s), Col(u"DescNonCash"_s), Col(u"PurpOfGrant"_s),
                   Col(u"NumRecips"_s), Col(u"IRCcode"_s)}),
        }),
    });
}

QString TDm990SchI::Cell(int row, QStringView column) const
{
    // Row and column must name an existing cell.
    return soSchIGrants->GetSchItem(row, column)->Text();
}

bool TDm990SchI::IsOrgRow(int row) const
{
    const QString kind = Cell(row, u"SourceCbox");
    return kind == u"Government" || kind == u"Organization";
}

bool TDm990SchI::IsIndivRow(int row) const { return Cell(row, u"SourceCbox") == u"Individual"; }

std::vector<int> TDm990SchI::OrgRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < soSchIGrants->RowCount(); ++row)
        if (IsOrgRow(row))
            rows.push_back(row);
    return rows;
}

std::vector<int> TDm990SchI::IndivRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < soSchIGrants->RowCount(); ++row)
        if (IsIndivRow(row))
            rows.push_back(row);
    return rows;
}

int TDm990SchI::Count501c3() const
{
    int count = 0;
    // Example: rows Government, Organization with 501(c)(3), Organization with 501(c)(4) and
    // Individual give OrgRows {0, 1, 2}, a count of 2 here and 1 from CountOtherOrgs.
    for (int row : OrgRows())
        if (Cell(row, u"SourceCbox") == u"Government" || Cell(row, u"IRCcode") == u"501(c)(3)")
            ++count;
    return count;
}

int TDm990SchI::CountOtherOrgs() const { return int(OrgRows().size()) - Count501c3(); }

bool TDm990SchI::InputSchIGetInUse()
{
    return DmNClc && (DmNClc->cersGovtGrantsFE->AsBoolean() || DmNClc->cersGrantsToIndFE->AsBoolean());
}

// The row count includes rows of no kind.
bool TDm990SchI::PrintSchI1GetInUse() const { return InputSchIGetInUse() && soSchIGrants->RowCount() > 0; }

bool TDm990SchI::PrintSchI2GetInUse() const
{
    if (!DmNClc || !DmNClc->cersGrantsToIndFE->AsBoolean())
        return false;
    // Trimming makes a name of only spaces count as blank.
    for (int row : IndivRows())
        if (!Cell(row, u"NameTypeGrant").trimmed().isEmpty())
            return true;
    return false;
}

void TDm990SchI::Rollover() { soSchIGrants->ClearColumns({u"AmtCash"_s, u"AmtNonCash"_s, u"NumRecips"_s}); }
