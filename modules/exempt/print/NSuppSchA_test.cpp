/*
 * Tests the Schedule A statements by putting fixture-owned Schedule A and return modules in place
 * of the globals, entering answers, and printing through PrintPrepare the way the print list does.
 * The tests cover the layout and totals of the supported-organization table, which statement kinds
 * print for which answers, the other-income lists of Parts II and III, and the case where nothing
 * prints because Schedule A is not in use.
 */
#include "modules/exempt/print/NSuppSchA.h"

#include "host/app/print/PrintList.h"
#include "host/app/print/PrintCon.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/exempt/print/SchOReturn_fixture.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

using A = TDm990SchA;
using TEntries = std::vector<std::pair<TCalcElement* TDm990SchA::*, const char16_t*>>;

// A 501(c)(3) return with a Schedule A module of its own, printed as the
// print list prints Schedule A's statements.
class SuppSchA : public ::testing::Test {
protected:
    // Saves the globals before replacing them so that the destructor can restore them after each
    // test.
    SuppSchA() : FSavedA(Dm990SchA), FSavedN(DmNClc)
    {
        Dm990SchA = &SchA;
        DmNClc = &R.N;
    }
    ~SuppSchA() override
    {
        Dm990SchA = FSavedA;
        DmNClc = FSavedN;
    }

    void Enter(const TEntries& entries)
    {
        // Each entry pairs a member pointer to an element with the text to type into it.
        for (const auto& [member, value] : entries)
            (SchA.*member)->SetText(QString::fromUtf16(value));
    }
    // Organizations numbered on from those there.
    void AddOrgs(int count)
    {
        for (int k = 0; k < count; ++k) {
            // Numbering continues from the current row count: AddOrgs(5) followed by AddOrgs(1)
            // gives a sixth row with an EIN ending in 6 and amounts of 6000 and 60.
            const int i = SchA.soSchASupOrgDlg->RowCount() + 1;
            TSchOReturn::AddRow(SchA.soSchASupOrgDlg, {{u"NameSupportedOrg", u"Pantry "_s + QString::number(i)},
                                                       {u"EIN", u"52-000000"_s + QString::number(i)},
                                                       {u"TypeOrganization", u"7"_s},
                                                       {u"OrgListedInGovDocYN", u"Y"_s},
                                                       {u"AmountOfSupport", QString::number(1000 * i)},
                                                       {u"OthSupport", QString::number(10 * i)}});
        }
        // Recalculates so the total elements include the new rows; six rows total 21,000 and 210.
        SchA.CalculateAllSchedules(nullptr);
    }

    using TPrinted = TPrintedStatements;
    TPrinted Print()
    {
        return PrintStatements([this] {
            // Every statement page links to LinkTarget, so the links can be compared by address.
            return TPrintSuppBase::PrintPrepare<TSuppSchSchA>(
                new TSchALinkParameters([this](TQoformInfo*) { return &LinkTarget; }));
        });
    }

    TSchOReturn R;
    TDm990SchA SchA;
    TQoformInfo LinkTarget;

private:
    TDm990SchA* FSavedA;
    TDmNClc* FSavedN;
};

TEST_F(SuppSchA, TheSupportedOrganizationsPastFiveRowsPrintInTheirColumns)
{
    Enter({{&A::ceSchANonPriv, u"Disqual"}});
    AddOrgs(5);
    // Five rows fit the form's table, so the list registered for "Disqual" prints no page.
    EXPECT_EQ(Print().Pages, 0) << "five fit the form";

    AddOrgs(1);  // a sixth, with a name longer than its column
    SchA.soSchASupOrgDlg->GetSchItem(5, u"NameSupportedOrg")->SetText(u"Regional Coalition of Church Pantries"_s);
    const TPrinted printed = Print();
    ASSERT_EQ(printed.Pages, 1);
    EXPECT_EQ(printed.Descriptions, QStringList{u"Sch A - Supp 1"_s});
    EXPECT_EQ(printed.PageForms, QStringList{u"TFmNz990SchASupp"_s});
    EXPECT_EQ(printed.Links, std::vector<TQoformInfo*>{&LinkTarget});

    // Every statement line stands below the page's band and name row.
    const auto [page, title] = printed.Find(u"Schedule A, Page 1, Line 12g - Supported organizations"_s);
    ASSERT_EQ(page, 1);
    EXPECT_GE(title, TSuppSchSchA::TopLine);
    const QStringList& lines = printed.Lines[0];
    EXPECT_TRUE(lines[title].contains(u"Monetary"_s) && lines[title].contains(u"Other"_s)) << lines[title].toStdString();
    const QString heading = lines[title + 1];
    EXPECT_EQ(heading.indexOf(u"Name of supported org"_s), 0) << heading.toStdString();
    // indexOf is zero-based, so index 26 is print column 27.
    EXPECT_EQ(heading.indexOf(u"EIN"_s), 26);
    EXPECT_EQ(heading.indexOf(u"Line #"_s), 37);
    EXPECT_EQ(heading.indexOf(u"Listed"_s), 44);

    // Columns 1, 27, 41 and 48; amounts end in columns 62 and 74.
    const QString first = lines[title + 2];
    EXPECT_EQ(first.left(26).trimmed(), u"Pantry 1"_s);
    EXPECT_EQ(first.mid(26, 10), u"52-0000001"_s);
    EXPECT_EQ(first.mid(40, 1), u"7"_s);
    EXPECT_EQ(first.mid(47, 1), u"Y"_s);
    EXPECT_EQ(first.mid(51, 11).trimmed(), u"1,000"_s);
    // Index 61 holds the last digit of "1,000", which shows the amount ends at print column 62.
    EXPECT_EQ(first.mid(61, 1), u"0"_s);
    EXPECT_EQ(first.mid(63, 11).trimmed(), u"10"_s);
    // The long name goes on under itself and leaves the EIN whole.
    const auto [longPage, longLine] = printed.Find(u"Regional Coalition of"_s);
    ASSERT_EQ(longPage, 1);
    // The line above the continuation is the row's first line, and it must still show the whole
    // EIN.
    EXPECT_EQ(lines[longLine - 1].mid(26, 10), u"52-0000006"_s);
    EXPECT_EQ(lines[longLine].trimmed(), u"Church Pantries"_s);

    const auto [totalsPage, totals] = printed.Find(u"Totals:"_s);
    ASSERT_EQ(totalsPage, 1);
    // Index 41 is print column 42, where "Totals:" is printed.
    EXPECT_EQ(lines[totals - 1].indexOf(u"Totals:"_s), 41);
    EXPECT_EQ(lines[totals - 1].mid(51, 11).trimmed(), u"21,000"_s);
    EXPECT_EQ(lines[totals - 1].mid(63, 11).trimmed(), u"210"_s);
}

TEST_F(SuppSchA, EachKindPrintsWhenItsPartIsInUseAndItsAnswerAsksForIt)
{
    struct TCase {
        const char* Name;
        TEntries Entries;
        QStringList Printed;  // headings, in order
    };
    const QString facts17a = u"Part 2, line 17a - Facts and Circumstances"_s;
    const QString facts17b = u"Part 2, line 17b - Facts and Circumstances"_s;
    const QString powerToAppoint = u"Part 4, Sec E/3a - Org has power to appoint majority of officers"_s;
    // Each case enters its own answers and lists the Part headings expected, in order; as the case
    // names state, the ceSchANonPriv answer decides which parts are in use.
    const TCase cases[] = {
        {"17b alone asks for the facts and circumstances",
         {{&A::ceSchANonPriv, u"Support"}, {&A::ceA2TenPctTestStopPriorYr, u"Y"}}, {facts17b}},
        {"17a names its own line", {{&A::ceSchANonPriv, u"College"}, {&A::ceA2TenPctTestStopCurYr, u"Y"}},
         {facts17a}},
        {"16b stopped the chain before 17b",
         {{&A::ceSchANonPriv, u"Support"}, {&A::ceA23rdTestStopPriorYr, u"Y"}, {&A::ceA2TenPctTestStopPriorYr, u"Y"}},
         {}},
        {"line 13 stopped it", {{&A::ceSchANonPriv, u"Trust"}, {&A::ceA2FirstFiveTest, u"Y"},
                                {&A::ceA2TenPctTestStopCurYr, u"Y"}},
         {}},
        {"Part II not in use", {{&A::ceSchANonPriv, u"Charity"}, {&A::ceA2TenPctTestStopCurYr, u"Y"}}, {}},
        {"Part IV: answered No, answered Yes, and the line asked whatever the answer",
         {{&A::ceSchANonPriv, u"Disqual"}, {&A::ceA4InGovDocs, u"N"}, {&A::ceA4ContribByFam, u"Y"},
          {&A::ceA4PowerToAppoint, u"Y"}, {&A::ceA4ExerciseDirection, u"Y"}},
         {u"Part 4, Sec A/1 - All supp orgs not listed by name in governing docs"_s,
          u"Part 4, Sec A/11 - Gifts and contributions from interested persons"_s, powerToAppoint,
          u"Part 4, Sec E/3b - Org directs policies/activities of supp org"_s}},
        {"Part IV unanswered: only the line asked whatever the answer", {{&A::ceSchANonPriv, u"Disqual"}},
         {powerToAppoint}},
        {"Part V for a Type III non-functionally integrated organization",
         {{&A::ceSchANonPriv, u"Disqual"}, {&A::ceA1TypeSupportOrg, u"4"}},
         {powerToAppoint, u"Part 5, Sec E/2 - Prior year underdistributions - Reasonable cause"_s}},
        {"not once it qualified under the 1970 rule",
         {{&A::ceSchANonPriv, u"Disqual"}, {&A::ceA1TypeSupportOrg, u"4"}, {&A::ceA51970Qualifier, u"Y"}},
         {powerToAppoint}},
    };
    // Every explanation is written; a kind prints only when registered.
    for (const char16_t* key :
         {u"SchAFactsAndCircum", u"A4InGovDocs", u"A4NoStatus", u"A4Contrib", u"A4PowerToAppoint",
          u"A4PowerToAppoint2", u"A4ExerciseDirection", u"A5ReasonableCause"})
        R.SetNote(QString::fromUtf16(key), u"Explained: "_s + QString::fromUtf16(key));

    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Cleared before each case so that answers from the previous case do not carry over.
        for (TCalcElement* element : {SchA.ceSchANonPriv, SchA.ceA1TypeSupportOrg, SchA.ceA2FirstFiveTest,
                                      SchA.ceA23rdTestStopPriorYr, SchA.ceA2TenPctTestStopCurYr,
                                      SchA.ceA2TenPctTestStopPriorYr, SchA.ceA4InGovDocs, SchA.ceA4ContribByFam,
                                      SchA.ceA4PowerToAppoint, SchA.ceA4ExerciseDirection, SchA.ceA51970Qualifier})
            element->SetText(QString());
        Enter(c.Entries);
        const QStringList text = Print().Text();
        QStringList headings;
        // Only lines starting with "Part " are collected as headings, so kind 0's Schedule A title
        // is left out.
        for (const QString& line : text)
            if (line.startsWith(u"Part "_s))
                headings << line.trimmed();
        EXPECT_EQ(headings, c.Printed) << text.join(u'\n').toStdString();
        if (c.Printed.contains(facts17b)) {
            EXPECT_TRUE(text.contains(u"Explained: SchAFactsAndCircum"_s)) << text.join(u'\n').toStdString();
        }
    }
}

TEST_F(SuppSchA, OtherIncomeListsOfPartsTwoAndThreeWithTheirTotals)
{
    for (const auto& [reason, heading] : {std::pair{u"Support"_s, u"Part 2, line 10 - Other Income"_s},
                                          std::pair{u"Charity"_s, u"Part 3, line 12 - Other Income"_s}}) {
        SCOPED_TRACE(reason.toStdString());
        // "Support" fills the Part II list and "Charity" the Part III list; 3150 + 1200 gives the
        // expected total of 4,350.
        TCalcSchedule* grid = reason == u"Support" ? SchA.soSchAOtherIncome170 : SchA.soSchAOtherIncome590;
        // Cleared because both passes share the fixture's module.
        grid->Clear();
        TSchOReturn::AddRow(grid, {{u"Description", u"Pallet recycling"_s}, {u"Amount", u"3150"_s}});
        TSchOReturn::AddRow(grid, {{u"Description", u"Vending"_s}, {u"Amount", u"1200"_s}});
        SchA.ceSchANonPriv->SetText(reason);
        const TPrinted printed = Print();
        ASSERT_TRUE(printed.Has(heading)) << printed.Text().join(u'\n').toStdString();
        EXPECT_TRUE(printed.Has(u"Pallet recycling"_s));
        bool total = false;
        for (const QString& line : printed.Text())
            total = total || line.contains(u"4,350"_s);
        EXPECT_TRUE(total) << printed.Text().join(u'\n').toStdString();
    }
}

TEST_F(SuppSchA, NothingPrintsWhenScheduleAIsNotInUse)
{
    // As the test's name states, this status leaves Schedule A out of use, so seven organizations
    // and a No answer with its note still print nothing.
    R.N.ceGenExemptStatus->SetText(u"501(c)(4)"_s);
    Enter({{&A::ceSchANonPriv, u"Disqual"}, {&A::ceA4InGovDocs, u"N"}});
    AddOrgs(7);
    R.SetNote(u"A4InGovDocs"_s, u"By class"_s);
    EXPECT_EQ(Print().Pages, 0);
}

}  // namespace
