// Schedule K-3's splitter page driven as the preparer drives it for a
// partner of the demo partnership: every amount of an arrangement is an
// entry of its own with its share, its override and its "O"; the selected
// entry's texts; and a partner the K-3 module has no rows for.

#include "modules/foreign/k3/USK3Splitter.h"

#include "modules/foreign/common/BedK2_fixture.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Before each test, the fixture sets up the K-2 splitter rows the page shares: one suspended
// arrangement, two unsuspended ones, then two partners.
class SK3Splitter : public TK3PageTest<TFmSK3Splitter> {
protected:
    SK3Splitter() : TK3PageTest(&TDmSchK3::InputK3Splitter)
    {
        TDmSchK2& k2 = *DmSchK2;
        BedK2::ClearRows(k2.soK2SplitSus);
        BedK2::ClearRows(k2.soK2SplitUn);
        // The suspended row carries the two amounts a suspended entry shows, and a foreign source.
        BedK2::AddRow(k2.soK2SplitSus, k2.ceK2SplitSusID,
                      {{u"Description", u"Hybrid instrument in Spain"_s}, {u"Category", u"GEN"_s},
                       {u"Country", u"SP"_s}, {u"PdOrAccrd", u"4000"_s}, {u"Income", u"20000"_s},
                       {u"USorFrgn", u"FOREIGN"_s}});
        // This unsuspended row fills all four amounts, so each of its entries has a share to
        // check.
        BedK2::AddRow(k2.soK2SplitUn, k2.ceK2SplitUnID,
                      {{u"Description", u"Reverse hybrid in Luxembourg"_s}, {u"Category", u"GEN"_s},
                       {u"Country", u"LU"_s}, {u"OriginYr", u"2022"_s}, {u"PdOrAccrd", u"3000"_s},
                       {u"Income", u"15000"_s}, {u"RelatedIncome", u"9000"_s}, {u"RelatedTax", u"1800"_s},
                       {u"USorFrgn", u"US"_s}});
        // This row has only Income and no USorFrgn. Its Taxes, Rel inc and Rel tax entries are
        // listed anyway, and its source reads Unknown / not answered.
        BedK2::AddRow(k2.soK2SplitUn, k2.ceK2SplitUnID,
                      {{u"Description", u"Disregarded payment"_s}, {u"Category", u"PAS"_s}, {u"Country", u"IE"_s},
                       {u"OriginYr", u"2021"_s}, {u"Income", u"500"_s}});
        // Partners[0] is the one the page shows; the tests expect its share as 25%.
        Partners = BedK2::AddTwoPartners();
    }
};

// A suspended arrangement is two entries, an unsuspended one four, each
// with the K-2 amount and the partner's 25 % of it; the selected entry
// says which amount it is.
TEST_F(SK3Splitter, EveryAmountIsAnEntryOfItsOwn)
{
    TFmSK3Splitter* page = Page();
    EXPECT_EQ(LabelText(u"lbSHPctSus"), u"25%"_s);
    // One suspended row gives 2 entries, and two unsuspended rows give 2 × 4 = 8.
    ASSERT_EQ(page->lsSus->count(), 2);
    ASSERT_EQ(page->lsUn->count(), 8);
    // The first page turn selects entry 0, the Taxes entry of the current row 0.
    EXPECT_EQ(F1118::SelectedRow(page->lsUn), 0) << "the current row's Taxes entry";

    // Each case selects an entry and checks its label, its K-2 amount, its 25% share, the
    // calculated edit and the texts below; for example, 15,000 gives 3,750. Entry 5 of lsUn is row
    // 1's Income (1 × 4 + 1), so 500 gives 125 there.
    struct TCase {
        const char16_t* List;
        int Line;
        QString Label, FromK2, ToSH, AmountType, Source, OriginYear;
    } cases[] = {
        {u"lsSus", 0, u"Taxes"_s, u"4,000"_s, u"1,000"_s, u"Taxes paid or accrued"_s, u"Foreign"_s, {}},
        {u"lsSus", 1, u"Income"_s, u"20,000"_s, u"5,000"_s, u"Income associated with taxes"_s, u"Foreign"_s, {}},
        {u"lsUn", 0, u"Taxes"_s, u"3,000"_s, u"750"_s, u"Taxes paid or accrued in origin year"_s, u"U.S."_s,
         u"2022"_s},
        {u"lsUn", 1, u"Income"_s, u"15,000"_s, u"3,750"_s, u"Income associated with taxes in origin year"_s,
         u"U.S."_s, u"2022"_s},
        {u"lsUn", 2, u"Rel inc"_s, u"9,000"_s, u"2,250"_s,
         u"Amount of related income taken into account in the current tax year"_s, u"U.S."_s, u"2022"_s},
        {u"lsUn", 3, u"Rel tax"_s, u"1,800"_s, u"450"_s,
         u"Amount of taxes originally paid associated with related income"_s, u"U.S."_s, u"2022"_s},
        {u"lsUn", 5, u"Income"_s, u"500"_s, u"125"_s, u"Income associated with taxes in origin year"_s,
         u"Unknown / not answered"_s, u"2021"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((QString::fromUtf16(c.List) + QString::number(c.Line)).toStdString());
        const bool un = QStringView(c.List) == u"lsUn";
        Bed.Select(c.List, c.Line);
        EXPECT_EQ(Field(c.List, c.Line, 2), c.Label);
        EXPECT_EQ(Field(c.List, c.Line, 3), c.FromK2);
        EXPECT_EQ(Field(c.List, c.Line, 5), c.ToSH);
        // The calculated edit holds the share as a number: "3,750" with the comma removed is 3750.
        EXPECT_EQ(Bed.ShownAmount(un ? u"edUnClc" : u"edSusClc"), QString(c.ToSH).remove(u',').toLongLong());
        EXPECT_EQ(LabelText(un ? u"lbLineUn" : u"lbLineSus"), c.AmountType);
        EXPECT_EQ(LabelText(un ? u"lbFrgnUn" : u"lbFrgnSus"), c.Source);
        if (un)
            EXPECT_EQ(LabelText(u"lbOriginYr"), c.OriginYear);
    }
    // The country code LU is shown by name in field 1.
    EXPECT_EQ(Field(u"lsUn", 0, 1), u"Luxembourg"_s);
    // The loop ended on lsUn entry 5, so the arrangement text is row 1's.
    EXPECT_EQ(LabelText(u"lbArrngUn"), u"Disregarded payment"_s);

    // Selecting an entry leaves the current row where it is; a page turn
    // selects the current row's first entry.
    EXPECT_EQ(page->soUn->Current(), 0);
    // With the current row moved to 1, the next page turn selects 1 × 4 + 0 = 4, row 1's Taxes
    // entry.
    page->soUn->SetCurrent(1);
    Page();
    EXPECT_EQ(F1118::SelectedRow(page->lsUn), 4);
    EXPECT_EQ(Field(u"lsUn", 4, 2), u"Taxes"_s);
}

// An override of one amount goes to that amount of the current partner
// only and marks that entry alone; emptied, the share comes back.
TEST_F(SK3Splitter, AnOverrideMarksItsOwnEntryOnly)
{
    // Entry 1 of lsUn is row 0's Income, so its override goes to IncomeOvr of the first partner's
    // table only.
    Page();
    TCalcSchedule* mine = DmSchK3->GetsoSHSplitUn(DmSchK3->FindSHID(DmSchK3->soK3SplitUn, Partners[0]));
    TCalcSchedule* other = DmSchK3->GetsoSHSplitUn(DmSchK3->FindSHID(DmSchK3->soK3SplitUn, Partners[1]));
    Bed.Select(u"lsUn", 1);
    Bed.Type(u"edUnOvr", u"4100"_s, Qt::Key_Tab);
    EXPECT_EQ(mine->GetSchItem(0, u"IncomeOvr")->Text(), u"4100"_s);
    EXPECT_EQ(mine->GetSchItem(0, u"PdOrAccrdOvr")->Text(), QString());
    EXPECT_EQ(other->GetSchItem(0, u"IncomeOvr")->Text(), QString());
    // Only entry 1 carries "O" in field 4, and its field 5 shows the override in place of the
    // share.
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(Field(u"lsUn", line, 4), line == 1 ? u"O"_s : QString()) << line;
    EXPECT_EQ(Field(u"lsUn", 1, 5), u"4,100"_s);

    // A page turn keeps it; emptying it brings the share back.
    Page();
    // A page turn refills the list from the tables, so the override and its marker survive it.
    EXPECT_EQ(Field(u"lsUn", 1, 4), u"O"_s);
    Bed.Select(u"lsUn", 1);
    EXPECT_EQ(Bed.ShownAmount(u"edUnOvr"), 4100);
    // Emptying the override clears IncomeOvr, and the share returns to 25% of 15,000.
    Bed.Type(u"edUnOvr", QString(), Qt::Key_Tab);
    EXPECT_EQ(mine->GetSchItem(0, u"IncomeOvr")->Text(), QString());
    EXPECT_EQ(Field(u"lsUn", 1, 4), QString());
    EXPECT_EQ(Field(u"lsUn", 1, 5), u"3,750"_s);
}

// Each label and amount name maps to the other. Unknown ones throw, with messages naming
// fldIDToK3Fld and GetFldID.
TEST_F(SK3Splitter, LabelsAndAmountNamesGoBothWays)
{
    const std::pair<QString, QString> pairs[] = {{u"Taxes"_s, u"PdOrAccrd"_s},
                                                 {u"Income"_s, u"Income"_s},
                                                 {u"Rel inc"_s, u"RelatedIncome"_s},
                                                 {u"Rel tax"_s, u"RelatedTax"_s}};
    for (const auto& [label, name] : pairs) {
        EXPECT_EQ(TFmSK3Splitter::AmountOfLabel(label), name);
        EXPECT_EQ(TFmSK3Splitter::LabelOfAmount(name), label);
    }
    try {
        TFmSK3Splitter::AmountOfLabel(u"Rel"_s);
        ADD_FAILURE() << "an unknown label passed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Bad field name in fldIDToK3Fld"_s);
    }
    try {
        TFmSK3Splitter::LabelOfAmount(u"Amount"_s);
        ADD_FAILURE() << "an unknown amount passed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Bad field name in GetFldID"_s);
    }
}

// An override is entered for the first partner; then the current shareholder changes to an ID with
// no K-3 rows.
TEST_F(SK3Splitter, APartnerWithNoRowsSeesNothingOfThePartnerBefore)
{
    Page();
    Bed.Select(u"lsSus", 1);
    Bed.Type(u"edSusOvr", u"6000"_s, Qt::Key_Tab);
    TCalcSchedule* mine = DmSchK3->GetsoSHSplitSus(DmSchK3->FindSHID(DmSchK3->soK3SplitSus, Partners[0]));
    ASSERT_EQ(mine->GetSchItem(0, u"IncomeOvr")->Text(), u"6000"_s);

    DmSchK3->SetCurrentSHID(u"999"_s);
    TFmSK3Splitter* page = Page();
    // With no rows, both tables are null, so both lists come up empty.
    EXPECT_EQ(page->lsSus->count(), 0);
    EXPECT_EQ(page->lsUn->count(), 0);
    // Every edit is disabled, unbound and blank, so nothing of the previous partner stays on show.
    for (const char16_t* name : {u"edSusClc", u"edSusOvr", u"edUnClc", u"edUnOvr"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        EXPECT_FALSE(Bed.Enabled(name));
        EXPECT_EQ(Bed.Edit(name)->Calc(), nullptr);
        EXPECT_EQ(Bed.Edit(name)->text(), QString());
    }
    EXPECT_EQ(LabelText(u"lbArrngSus"), u"Describe splitter arrangement"_s);
    EXPECT_EQ(LabelText(u"lbSHPctSus"), QString());
    // Leaving the override edit must not write to the previous partner's table, so IncomeOvr still
    // holds 6000.
    auto* edit = Bed.Edit(u"edSusOvr");
    edit->OnExit(edit);
    EXPECT_EQ(mine->GetSchItem(0, u"IncomeOvr")->Text(), u"6000"_s);
}
