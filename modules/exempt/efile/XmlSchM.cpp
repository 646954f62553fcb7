/*
 * Writes Schedule M's e-file section from the schedule's calc module, Dm990SchM. GenXML first
 * walks the fixed lines by id and writes one group for each line whose row exists and holds
 * values, naming the group from LineGroups. It then writes one group for each non-empty row of the
 * other-types table, then the count of Forms 8283 and the three yes/no answers. Explanations come
 * last, and each is written only when its answer asks for it and a note is stored. Needed decides
 * whether the section is made at all.
 */
#include "modules/exempt/efile/XmlSchM.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/efile/Xml990Common.h"
#include "modules/exempt/schedules/Dm990SchMCalc.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The e-file group of each fixed line, in line order.
const std::array<const char16_t*, SchM::FixedLines> LineGroups = {
    u"WorksOfArtGrp",
    u"ArtHistoricalTreasuresGrp",
    u"ArtFractionalInterestGrp",
    u"BooksAndPublicationsGrp",
    u"ClothingAndHouseholdGoodsGrp",
    u"CarsAndOtherVehiclesGrp",
    u"BoatsAndPlanesGrp",
    u"IntellectualPropertyGrp",
    u"SecuritiesPubliclyTradedGrp",
    u"SecuritiesCloselyHeldStockGrp",
    u"SecurPrtnrshpTrustIntrstsGrp",
    u"SecuritiesMiscellaneousGrp",
    u"QualifiedContribHistStructGrp",
    u"QualifiedContribOtherGrp",
    u"RealEstateResidentialGrp",
    u"RealEstateCommercialGrp",
    u"RealEstateOtherGrp",
    u"CollectiblesGrp",
    u"FoodInventoryGrp",
    u"DrugsAndMedicalSuppliesGrp",
    u"TaxidermyGrp",
    u"HistoricalArtifactsGrp",
    u"ScientificSpecimensGrp",
    u"ArchaeologicalArtifactsGrp",
};

}  // namespace

// The section is needed only when the module exists and the schedule's in-use check passes; with
// no module the check is never reached.
bool TIRS990ScheduleM::Needed() { return Dm990SchM && TDm990SchM::InputSchMGetInUse(); }

// An answer that asks for an explanation adds nothing when no note is stored under key, so the
// output never holds an empty explanation.
void TIRS990ScheduleM::AddMNote(const QString& key, const QString& reference)
{
    if (HasNote(key))
        AddExplanation(reference, NoteXmlText(key));
}

void TIRS990ScheduleM::GenXML()
{
    const TDm990SchM& m = *Dm990SchM;
    TCalcSchedule* lines = m.soSchM;
    // Cells are trimmed, so a cell of blanks counts as empty; AddIt then leaves the element out,
    // as with the art line's empty count and amount in the test.
    const auto cell = [](TCalcSchedule* table, int row, QStringView column) {
        return table->GetSchItem(row, column)->Text().trimmed();
    };
    // Looping over ids rather than rows writes groups in LineGroups order, whatever order the rows
    // were filled in. FindLine gives a negative row for a line with no row, and RowHasValues skips
    // a visited row left empty.
    for (int id = 0; id < SchM::FixedLines; ++id) {
        const int row = m.FindLine(TSchMID(id));
        if (row < 0 || !TDm990SchM::RowHasValues(lines, row))
            continue;
        const QString group = QString::fromUtf16(LineGroups[size_t(id)]);
        StartElement(group);
        CheckYes(u"NonCashCheckboxInd"_s, true);
        // Some lines have no count on the form. Books, for example, drop ContributionCnt even when
        // NumItems holds 40.
        if (SchM::HasCount(TSchMID(id)))
            AddIt(u"ContributionCnt"_s, cell(lines, row, u"NumItems"));
        AddIt(u"NoncashContributionsRptF990Amt"_s, cell(lines, row, u"Amount"));
        AddIt(u"MethodOfDeterminingRevenuesTxt"_s, cell(lines, row, u"Method"));
        EndElement(group);
    }
    // Other rows keep table order, and each writes Desc and ContributionCnt with no per-line count
    // check.
    TCalcSchedule* others = m.soSchMOther;
    for (int row = 0; row < others->RowCount(); ++row) {
        if (!TDm990SchM::RowHasValues(others, row))
            continue;
        StartElement(u"OtherNonCashContriTableGrp"_s);
        CheckYes(u"NonCashCheckboxInd"_s, true);
        AddIt(u"Desc"_s, cell(others, row, u"Description"));
        AddIt(u"ContributionCnt"_s, cell(others, row, u"NumItems"));
        AddIt(u"NoncashContributionsRptF990Amt"_s, cell(others, row, u"Amount"));
        AddIt(u"MethodOfDeterminingRevenuesTxt"_s, cell(others, row, u"Method"));
        EndElement(u"OtherNonCashContriTableGrp"_s);
    }
    AddIt(u"Form8283ReceivedCnt"_s, m.ceSchMNum8283sReceived);
    YesOrNo(u"AnyPropertyThatMustBeHeldInd"_s, m.ceSchMHoldFor3Years);
    YesOrNo(u"ReviewProcessUnusualNCGiftsInd"_s, m.ceSchMReviewNonstandard);
    YesOrNo(u"ThirdPartiesUsedInd"_s, m.ceSchMHired3p);
    if (m.ceSchMHoldFor3Years->AsBoolean())
        AddMNote(TDm990SchM::HoldFor3YearsKey, u"Schedule M, Line 30"_s);
    if (m.ceSchMHired3p->AsBoolean())
        AddMNote(TDm990SchM::Hired3pKey, u"Schedule M, Line 32"_s);
    AddMNote(TDm990SchM::ZeroAmountKey, u"Schedule M, Line 33"_s);
}
