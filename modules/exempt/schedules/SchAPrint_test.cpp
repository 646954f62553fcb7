/*
 * Runs each Schedule A print handler against a fresh schedule, common module and main module, and
 * compares the print slots left holding text with the slots the page should fill. Each case enters
 * answers through pointers to the schedule's element members and fills every slot with "stale"
 * text. It then runs the handler and keeps only the non-empty slots, so a slot the handler fails
 * to empty shows up as a mismatch. Checked boxes are expected to read "Y" and unchecked ones "N";
 * any slot absent from an expectation must end empty. Page 7 runs against a return year of 2023.
 */
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include "host/app/DmCommon.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using A = TDm990SchA;
using TMember = TCalcElement* TDm990SchA::*;
using TEntries = std::vector<std::pair<TMember, const char16_t*>>;
using TSlots = std::map<int, QString>;
using THandler = void (TDm990SchA::*)(QObject*);

// Writes the slots in ascending slot order as n="text", so a failed comparison shows exactly which
// slot differs.
std::string Show(const TSlots& slots)
{
    std::ostringstream out;
    for (const auto& [n, text] : slots)
        out << n << "=\"" << text.toStdString() << "\" ";
    return out.str();
}

// The schedule with the common data module's slots and a 990 of 2023.
struct TSchA {
    // Members are built in declaration order, so the common and main modules exist before the
    // schedule is constructed and are destroyed after it.
    TDmCommon Common;
    TDmNClc N;
    TDm990SchA A;

    TSchA() { N.SetReturnYear(2023); }

    // Each entry pairs a member pointer with the text typed into it; a later entry for the same
    // member overwrites an earlier one.
    void Enter(const TEntries& entries)
    {
        for (const auto& [member, value] : entries)
            (A.*member)->SetText(QString::fromUtf16(value));
    }
    // Row i, counting from 0, gets support 1000*(i+1) and other support 10*(i+1), so six rows
    // total 21000 and 210; each EIN ends with its row's number.
    void AddRows(TCalcSchedule* grid, int rows)
    {
        for (int i = 0; i < rows; ++i) {
            const int row = grid->AddRow();
            const QString n = QString::number(i + 1);
            grid->GetSchItem(row, u"NameSupportedOrg")->SetText(u"Pantry "_s + n);
            grid->GetSchItem(row, u"EIN")->SetText(u"11-000000"_s + n);
            grid->GetSchItem(row, u"TypeOrganization")->SetText(u"7"_s);
            grid->GetSchItem(row, u"OrgListedInGovDocYN")->SetText(u"Y"_s);
            grid->GetSchItem(row, u"AmountOfSupport")->SetText(QString::number(1000 * (i + 1)));
            grid->GetSchItem(row, u"OthSupport")->SetText(QString::number(10 * (i + 1)));
        }
        // Recalculates after the rows are in, because the page's totals slots copy computed total
        // elements rather than summing rows themselves.
        A.CalculateAllSchedules(nullptr);
    }
    // Every slot that holds text after the handler ran.
    TSlots Print(THandler handler)
    {
        // What an earlier page left must not show on this one.
        for (int n = 1; n <= TDmCommon::PrintSlotCount; ++n)
            Common.cePrint(n)->SetText(u"stale"_s);
        (A.*handler)(nullptr);
        // Slots left empty are dropped, so the map holds exactly what the page would show.
        TSlots filled;
        for (int n = 1; n <= TDmCommon::PrintSlotCount; ++n)
            if (!Common.cePrint(n)->Text().isEmpty())
                filled[n] = Common.cePrint(n)->Text();
        return filled;
    }
};

// The reason boxes of page 1 with every box but the one given unchecked.
TSlots Reasons(int checked)
{
    TSlots slots;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 59, 9, 10, 11})
        slots[n] = n == checked ? u"Y"_s : u"N"_s;
    return slots;
}

// Takes the base by value and overlays the extra slots on that copy, so a slot given in the extras
// replaces the base's value.
TSlots With(TSlots slots, const TSlots& more)
{
    for (const auto& [n, text] : more)
        slots[n] = text;
    return slots;
}

struct TPrintCase {
    const char* Name;
    TEntries Entries;
    TSlots Expected;
};

void ExpectPrinted(THandler handler, std::initializer_list<TPrintCase> cases)
{
    for (const TPrintCase& c : cases) {
        // A new fixture for each case keeps one case's entries and rows out of the next.
        TSchA s;
        s.Enter(c.Entries);
        const TSlots printed = s.Print(handler);
        EXPECT_EQ(printed, c.Expected) << c.Name << "\n got: " << Show(printed)
                                       << "\nwant: " << Show(c.Expected);
    }
}

}  // namespace

// ---------------------------------------------------------------- page 1

TEST(PrintSchA1Print, ReasonBoxesAndNameLines)
{
    // Slots 12 and 60 carry a name line only under their own reason, so a hospital name entered
    // under another reason is ignored. Boxes 13 to 16, box 18 and the count at 19 appear only
    // under "Disqual". With no organizations the count reads "0" and the totals stay empty,
    // keeping 57 and 58 out of the map.
    ExpectPrinted(&A::PrintSchA1Print,
        {
            {"nothing chosen: every reason box unchecked", {}, Reasons(0)},
            {"line 7 checks its box alone", {{&A::ceSchANonPriv, u"Support"}}, Reasons(7)},
            {"the agricultural research box is slot 59, with the college's line",
             {{&A::ceSchANonPriv, u"AgResearch"}, {&A::ceA1CollegeName, u"State U"},
              {&A::ceA1CollegeCity, u"Ames"}, {&A::ceA1CollegeState, u"IA"},
              {&A::ceA1HospitalName, u"General"}},
             With(Reasons(59), {{60, u"State U, Ames, IA"_s}})},
            {"medical research with an empty city keeps both commas",
             {{&A::ceSchANonPriv, u"Research"}, {&A::ceA1HospitalName, u"Mercy Hospital"},
              {&A::ceA1HospitalState, u"OH"}, {&A::ceA1CollegeName, u"State U"}},
             With(Reasons(4), {{12, u"Mercy Hospital, , OH"_s}})},
            {"a hospital itself names no hospital",
             {{&A::ceSchANonPriv, u"Hospital"}, {&A::ceA1HospitalName, u"Mercy Hospital"}}, Reasons(3)},
            {"a supporting organization without organizations: count 0, no table, no totals",
             {{&A::ceSchANonPriv, u"Disqual"}, {&A::ceA1TypeSupportOrg, u"3"}, {&A::ceA1WritIRSType, u"Y"}},
             With(Reasons(11), {{13, u"N"_s}, {14, u"N"_s}, {15, u"Y"_s}, {16, u"N"_s}, {18, u"Y"_s}, {19, u"0"_s}})},
            {"type and determination boxes only for a supporting organization",
             {{&A::ceSchANonPriv, u"Charity"}, {&A::ceA1TypeSupportOrg, u"1"}, {&A::ceA1WritIRSType, u"Y"}},
             Reasons(9)},
        });
}

TEST(PrintSchA1Print, SupportedOrganizationsFillFiveRowsThenGoToTheStatement)
{
    const auto table = [](int rows) {
        // Type "4" checks box 16 alone; no IRS determination was entered, so box 18 reads "N".
        TSlots slots = With(Reasons(11), {{13, u"N"_s}, {14, u"N"_s}, {15, u"N"_s}, {16, u"Y"_s}, {18, u"N"_s}});
        slots[19] = QString::number(rows);
        qint64 support = 0, other = 0;
        for (int i = 0; i < rows; ++i) {
            const QString n = QString::number(i + 1);
            // Row i starts at slot 22+7*i, so with five rows the last row spans 50 to 56, just
            // before the totals at 57 and 58.
            const int b = 22 + 7 * i;
            slots[b] = u"Pantry "_s + n;
            slots[b + 1] = u"11-000000"_s + n;
            slots[b + 2] = u"7"_s;
            slots[b + 3] = u"Y"_s;
            // Offset b+4 is never set because the handler's column list has a null at that
            // position.
            slots[b + 5] = QString::number(1000 * (i + 1));
            slots[b + 6] = QString::number(10 * (i + 1));
            support += 1000 * (i + 1);
            other += 10 * (i + 1);
        }
        // These sums mirror the amounts AddRows enters, e.g. five rows total 15000 and 150.
        slots[57] = QString::number(support);
        slots[58] = QString::number(other);
        return slots;
    };

    // One row and five rows both stay within the table printed on the page.
    for (int rows : {1, 5}) {
        TSchA s;
        s.Enter({{&A::ceSchANonPriv, u"Disqual"}, {&A::ceA1TypeSupportOrg, u"4"}});
        s.AddRows(s.A.soSchASupOrgDlg, rows);
        const TSlots printed = s.Print(&A::PrintSchA1Print);
        EXPECT_EQ(printed, table(rows)) << rows << " rows\n got: " << Show(printed) << "\nwant: " << Show(table(rows));
    }

    // A sixth organization empties the table: the first two name cells say
    // where the list is, and the totals stand in row 1 and on the totals line.
    TSchA s;
    s.Enter({{&A::ceSchANonPriv, u"Disqual"}, {&A::ceA1TypeSupportOrg, u"4"}});
    // Six organizations are one more than the page's table holds.
    s.AddRows(s.A.soSchASupOrgDlg, 6);
    // Slot 29 is the second row's first cell (22+7). Slots 27 and 28 are the first row's support
    // columns (22+5, 22+6) and repeat the totals, 1000+...+6000=21000 and 10+...+60=210.
    const TSlots expected = With(Reasons(11), {{13, u"N"_s}, {14, u"N"_s}, {15, u"N"_s}, {16, u"Y"_s}, {18, u"N"_s},
                                               {19, u"6"_s}, {22, u"Schedule"_s}, {29, u"Attached"_s},
                                               {27, u"21000"_s}, {57, u"21000"_s}, {28, u"210"_s}, {58, u"210"_s}});
    const TSlots printed = s.Print(&A::PrintSchA1Print);
    EXPECT_EQ(printed, expected) << " got: " << Show(printed) << "\nwant: " << Show(expected);
}

// ---------------------------------------------------------------- pages 2 and 3

TEST(PrintSchA2Print, OnlyTheFirstCheckedBoxOfTheChainPrints)
{
    const TEntries percentages{{&A::ceA2PublicSupCurYr, u"98.15"}, {&A::ceA2PublicSupPriorYr, u"98.04"}};
    const auto entries = [&percentages](TEntries more) {
        more.insert(more.begin(), percentages.begin(), percentages.end());
        return more;
    };
    const TSlots shown{{5, u"98.15"_s}, {6, u"98.04"_s}};
    // The chain runs through slots 7, 1, 2, 3, 4 in that order. In the 17b case the private
    // foundation box at 4 is checked yet absent, because the chain stops at slot 3.
    ExpectPrinted(&A::PrintSchA2Print,
        {
            {"16a and 17a checked: 16a alone",
             entries({{&A::ceA23rdTestStopCurYr, u"Y"}, {&A::ceA2TenPctTestStopCurYr, u"Y"}}),
             With(shown, {{7, u"Y"_s}})},
            {"17b checked: the boxes before it print unchecked",
             entries({{&A::ceA2TenPctTestStopPriorYr, u"Y"}, {&A::ceA2PrivFoundation, u"Y"}}),
             With(shown, {{7, u"N"_s}, {1, u"N"_s}, {2, u"N"_s}, {3, u"Y"_s}})},
            {"none checked: the whole chain unchecked", entries({}),
             With(shown, {{7, u"N"_s}, {1, u"N"_s}, {2, u"N"_s}, {3, u"N"_s}, {4, u"N"_s}})},
            {"line 13 checked: lines 14 to 18 print empty",
             entries({{&A::ceA2FirstFiveTest, u"Y"}, {&A::ceA23rdTestStopCurYr, u"Y"}}), {}},
        });
}

TEST(PrintSchA3Print, PercentagesAndTheStopHereChain)
{
    // Slot 6 holds "0", which is still text, so it appears among the filled slots.
    const TEntries percentages{{&A::ceA3PubSupPctCurYr, u"60.71"},
                               {&A::ceA3PubSupPctPrYr, u"70"},
                               {&A::ceA3PubSupInvPctCurYr, u"16.43"},
                               {&A::ceA3PubSupInvPctPrYr, u"0"}};
    const auto entries = [&percentages](TEntries more) {
        more.insert(more.begin(), percentages.begin(), percentages.end());
        return more;
    };
    const TSlots shown{{3, u"60.71"_s}, {4, u"70"_s}, {5, u"16.43"_s}, {6, u"0"_s}};
    ExpectPrinted(&A::PrintSchA3Print,
        {
            {"19a checked stops the chain",
             entries({{&A::ceA3Stop33TestCurYr, u"Y"}, {&A::ceA3PrivFoundation, u"Y"}}), With(shown, {{7, u"Y"_s}})},
            {"19b checked", entries({{&A::ceA3Stop33TestPrYr, u"Y"}}), With(shown, {{7, u"N"_s}, {1, u"Y"_s}})},
            {"line 20", entries({{&A::ceA3PrivFoundation, u"Y"}}),
             With(shown, {{7, u"N"_s}, {1, u"N"_s}, {2, u"Y"_s}})},
            {"line 14 checked: nothing", entries({{&A::ceA3First5StopTest, u"Y"}}), {}},
        });
}

// ---------------------------------------------------------------- pages 4 and 5

TEST(PrintSchA4Print, FollowUpAnswersOnlyWhereTheQuestionBeforeSaysYes)
{
    // Follow-up answers are entered in every case; only the lead questions and the type decide
    // which of them reach slots 1 to 6.
    const TEntries answers{{&A::ceA4QualC4, u"Y"},       {&A::ceA4SuppExcl, u"N"},   {&A::ceA4Ultimate, u"N"},
                           {&A::ceA4FrgnNonC3, u"Y"},    {&A::ceA4SubstiInDocs, u"Y"}, {&A::ceA4ExcessHolding, u"N"}};
    const auto entries = [&answers](TEntries more) {
        more.insert(more.begin(), answers.begin(), answers.end());
        return more;
    };
    // The third case answers only 5a, leaving the other lead questions blank; type "3" keeps slot
    // 6 empty because only types 1 and 2 get it.
    ExpectPrinted(&A::PrintSchA4Print,
        {
            {"every lead question No: no follow-up prints",
             entries({{&A::ceA4SuppC4, u"N"}, {&A::ceA4Foreign, u"N"}, {&A::ceA4ChgInSupp, u"N"},
                      {&A::ceA4HoldingRule, u"N"}, {&A::ceA1TypeSupportOrg, u"1"}}),
             {}},
            {"every lead question Yes for a Type II",
             entries({{&A::ceA4SuppC4, u"Y"}, {&A::ceA4Foreign, u"Y"}, {&A::ceA4ChgInSupp, u"Y"},
                      {&A::ceA4HoldingRule, u"Y"}, {&A::ceA1TypeSupportOrg, u"2"}}),
             {{1, u"Y"_s}, {2, u"N"_s}, {3, u"N"_s}, {4, u"Y"_s}, {5, u"N"_s}, {6, u"Y"_s}}},
            {"5b is asked of Types I and II only",
             entries({{&A::ceA4ChgInSupp, u"Y"}, {&A::ceA1TypeSupportOrg, u"3"}}), {}},
        });
}

TEST(PrintSchA5Print, SectionsByTypeOfSupportingOrganization)
{
    // Every section's answers are entered each time, so the type alone decides which slots fill.
    const TEntries answers{{&A::ceA4PowerToAppoint, u"Y"}, {&A::ceA4OperateForBene, u"N"},
                           {&A::ceA4DirectorsOnSupp, u"Y"}, {&A::ceA4WrittenInfo, u"Y"},
                           {&A::ceA4OffOnSuppOrg, u"N"},    {&A::ceA4VoiceInInvest, u"Y"},
                           {&A::ceA4IntegTest, u"B"},       {&A::ceA4ExemptPurpose, u"N"},
                           {&A::ceA4RealSuppOrg, u"Y"},     {&A::ceA4PowerToAppoint2, u"N"},
                           {&A::ceA4ExerciseDirection, u"Y"}};
    const auto typed = [&answers](const char16_t* type) {
        TEntries entries = answers;
        entries.push_back({&A::ceA1TypeSupportOrg, type});
        return entries;
    };
    // Types 3 and 4 share slots 4 to 6, and type 3 adds 7 to 11; an empty type matches no branch
    // and leaves the page empty.
    const TSlots sectionD{{4, u"Y"_s}, {5, u"N"_s}, {6, u"Y"_s}};
    ExpectPrinted(&A::PrintSchA5Print,
        {
            {"Type I: section B", typed(u"1"), {{1, u"Y"_s}, {2, u"N"_s}}},
            {"Type II: C1 alone", typed(u"2"), {{3, u"Y"_s}}},
            {"Type III functionally integrated: sections D and E", typed(u"3"),
             With(sectionD, {{7, u"B"_s}, {8, u"N"_s}, {9, u"Y"_s}, {10, u"N"_s}, {11, u"Y"_s}})},
            {"Type III non-functionally integrated: D1 to D3 alone", typed(u"4"), sectionD},
            {"no type: nothing", typed(u""), {}},
        });
}

// ---------------------------------------------------------------- pages 6 and 7

TEST(PrintSchA6Print, PriorAndCurrentYearColumnsUnlessThe1970RuleApplies)
{
    // Only some of the page's elements get values; the rest print as empty text and stay out of
    // the map.
    const TEntries entries{{&A::ceA5STCGPY, u"100"},   {&A::ceA5STCG, u"200"},      {&A::ceA5RecovPY, u"30"},
                           {&A::ceA5Recov, u"40"},     {&A::ceA5IndebtPY, u"5"},    {&A::ceA5Indebt, u"6"},
                           {&A::ceA5AdjNetPY, u"130"}, {&A::ceA5Divide1, u"110"},   {&A::ceA5MinAssetPY, u"77"},
                           {&A::ceA5Discount, u"1500"}, {&A::ceA5Distrib, u"900"},  {&A::ceA5FirstYear, u"Y"}};
    TEntries qualified = entries;
    qualified.push_back({&A::ceA51970Qualifier, u"Y"});
    // Slots 35 and 36 repeat the recoveries in 3 and 4, 39 repeats 15, and 41 repeats 37. The 1970
    // box leaves every slot empty, box 45 included.
    ExpectPrinted(&A::PrintSchA6Print,
        {
            {"each value in its slot; the recoveries and last year's figures appear twice", entries,
             {{1, u"100"_s}, {2, u"200"_s}, {3, u"30"_s}, {4, u"40"_s}, {35, u"30"_s}, {36, u"40"_s},
              {25, u"5"_s}, {26, u"6"_s}, {15, u"130"_s}, {39, u"130"_s}, {40, u"110"_s}, {37, u"77"_s},
              {41, u"77"_s}, {46, u"1500"_s}, {44, u"900"_s}, {45, u"Y"_s}}},
            {"the November 1970 box leaves the page to its box", qualified, {}},
        });
}

TEST(PrintSchA7Print, CarryoversByYearOfOrigin)
{
    TSchA s;
    const auto add = [](TCalcSchedule* grid, const QString& year, const QString& amount) {
        const int row = grid->AddRow();
        grid->GetSchItem(row, u"Description")->SetText(year);
        grid->GetSchItem(row, u"Amount")->SetText(amount);
    };
    // 2017 is too old for lines 3a to 3e; 2020 has no row.
    for (const auto& [year, amount] :
         {std::pair{u"2017"_s, u"1"_s}, {u"2018"_s, u"18"_s}, {u"2019"_s, u"19"_s}, {u"2021"_s, u"21"_s},
          {u"2022"_s, u"22"_s}, {u"2023"_s, u"23"_s}})
        add(s.A.soSchAExcessCO, year, amount);
    // The 2018 row falls before 2019 and never prints; 2020 and 2021 have no row here, so slots 2
    // and 3 stay empty.
    for (const auto& [year, amount] :
         {std::pair{u"2018"_s, u"118"_s}, {u"2019"_s, u"119"_s}, {u"2022"_s, u"122"_s}, {u"2023"_s, u"123"_s}})
        add(s.A.soSchAExcessCONY, year, amount);

    // 2020 has no carry-in row, so slot 8 stays empty. The 2017 and 2023 carry-in rows fall
    // outside 2018 to 2022 and never print.
    const TSlots expected{{6, u"18"_s}, {7, u"19"_s}, {9, u"21"_s}, {10, u"22"_s},
                          {1, u"119"_s}, {4, u"122"_s}, {5, u"123"_s}};
    const TSlots printed = s.Print(&A::PrintSchA7Print);
    EXPECT_EQ(printed, expected) << " got: " << Show(printed) << "\nwant: " << Show(expected);
}
