/*
 * Fills Schedule B's rule answers and its contributor table for the demo food bank, after checking
 * that the Schedule B data module exists. The file-local AddRow helper appends one row and sets
 * each named column from a list of column and text pairs, so each contributor takes one call. The
 * table is cleared first, so the fill can run again without duplicating rows.
 */
#include "modules/exempt/schedules/DemoSchB_fixture.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StrFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/schedules/Dm990SchBCalc.h"

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Each pair names a column and its text, and columns left out stay as the new row leaves them. The
// texts are views, so the caller's strings must outlive the call; that is why FillDemoSchB keeps
// the name types in locals.
void AddRow(TCalcSchedule* table, std::initializer_list<std::pair<const char16_t*, QStringView>> values)
{
    const int row = table->AddRow();
    for (const auto& [column, text] : values)
        table->GetSchItem(row, QStringView(column))->SetText(text.toString());
}

}  // namespace

void FillDemoSchB()
{
    if (!Dm990SchB)
        throw Exception(u"The Schedule B demo needs the Schedule B data module."_s);
    TDm990SchB& b = *Dm990SchB;
    b.ceBrbGen->SetText(u"N"_s);
    // General rule No, special rule Yes. Each listed gift exceeds DemoSchB::Threshold, 53,970; the
    // smallest, 60,000, still clears it.
    b.ceBrbSpec1->SetText(u"Y"_s);
    // Clearing before adding keeps a repeated fill at five rows.
    b.soSchBDonors->Clear();

    const QString business = BUS_NAME(), person = PERSON_NAME();
    AddRow(b.soSchBDonors, {{u"TypeOfName", business}, {u"Name", u"Lakeview County Human Services"},
                            {u"Addr1", u"400 Civic Center Plaza"}, {u"City", u"Riverside"}, {u"State", u"CA"},
                            {u"Zip", u"92501"}, {u"Cont", u"612000"}, {u"Type", u"Person"}});
    // This is the only non-cash gift, so both Cont and FMV take DemoSchB::DonatedFood, 725,000.
    AddRow(b.soSchBDonors, {{u"TypeOfName", business}, {u"Name", u"Harvest Regional Grocers, Inc."},
                            {u"Addr1", u"2150 Distribution Way"}, {u"City", u"Ontario"}, {u"State", u"CA"},
                            {u"Zip", u"91761"}, {u"Cont", QString::number(DemoSchB::DonatedFood)},
                            {u"Type", u"NonCash"},
                            {u"Desc1", u"Shelf-stable groceries and fresh produce from store inventory"},
                            {u"FMV", QString::number(DemoSchB::DonatedFood)}, {u"Date", u"12/31/23"}});
    AddRow(b.soSchBDonors, {{u"TypeOfName", business}, {u"Name", u"The Whitcomb Family Foundation"},
                            {u"Addr1", u"18 Orchard Lane"}, {u"City", u"Redlands"}, {u"State", u"CA"},
                            {u"Zip", u"92373"}, {u"Cont", u"150000"}, {u"Type", u"Person"}});
    AddRow(b.soSchBDonors, {{u"TypeOfName", business}, {u"Name", u"Northside Community Credit Union"},
                            {u"Addr1", u"7730 Magnolia Avenue"}, {u"City", u"Riverside"}, {u"State", u"CA"},
                            {u"Zip", u"92506"}, {u"Cont", u"60000"}, {u"Type", u"Person"}});
    // This is the one row typed with PERSON_NAME(); the other four use BUS_NAME().
    AddRow(b.soSchBDonors, {{u"TypeOfName", person}, {u"Name", u"Eleanor Marsh"},
                            {u"Addr1", u"5512 Canyon Crest Drive"}, {u"City", u"Riverside"}, {u"State", u"CA"},
                            {u"Zip", u"92507"}, {u"Cont", u"75000"}, {u"Type", u"Person"}});
}
