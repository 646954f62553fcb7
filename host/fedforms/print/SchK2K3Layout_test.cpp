// The tables Schedules K-2 and K-3 share: how amounts become the form's rows
// and columns, and how a page's share of the rows reaches its slots.
#include "host/fedforms/print/SchK2K3Layout.h"

#include "host/app/DmCommon.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/fedforms/print/FedPrintPage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace SchK2K3;

namespace {

// Renders each row as line|key|other code|amounts and joins the rows with newlines. The
// description is left out, so the expected text does not depend on line captions, and an empty
// amount shows as nothing between two commas.
std::string SchK2K3T_Show(const std::vector<TTableRow>& rows)
{
    QStringList shown;
    for (const TTableRow& row : rows)
        shown << row.Line + u'|' + row.Key + u'|' + row.OtherCode + u'|' + row.Amounts.join(u',');
    return shown.join(u"\n").toStdString();
}

TEST(SchK2K3Rows, AmountsGroupByLineCountryAndOtherCategoryInFormOrder)
{
    const struct {
        const char* What;
        TTableKind Kind;
        std::vector<TSourceRow> Source;
        // The expected rendering, empty when no row is made at all.
        const char* Rows;
    } cases[] = {
        {"categories and sourcings go to their columns; the total sums the row",
         tkGrossIncome,
         {{u"1"_s, {}, u"FR"_s, u"PAS"_s, u"100"_s},
          {u"1"_s, {}, u"FR"_s, u"U.S. source"_s, u"40"_s},
          {u"1"_s, {}, u"FR"_s, u"Sourced by SH"_s, u"7"_s}},
         "1|FR||40,,100,,,7,147\n24|||40,,100,,,7,147"},
        {"rows of a line come as they were entered, lines in form order (10 after 2)",
         tkGrossIncome,
         {{u"10"_s, {}, u"DE"_s, u"GEN"_s, u"5"_s},
          {u"2"_s, {}, u"JP"_s, u"FB"_s, u"3"_s},
          {u"2"_s, {}, u"CA"_s, u"FB"_s, u"-1"_s}},
         "2|JP||,3,,,,,3\n2|CA||,-1,,,,,-1\n10|DE||,,,5,,,5\n24|||,2,,5,,,7"},
        {"other categories print their code, one row per code",
         tkGrossIncome,
         {{u"6"_s, {}, u"IT"_s, u"901j"_s, u"9"_s}, {u"6"_s, {}, u"IT"_s, u"RBT PAS"_s, u"4"_s}},
         "6|IT|901j|,,,,9,,9\n6|IT|RBT PAS|,,,,4,,4\n24|||,,,,13,,13"},
        {"an empty amount adds nothing, a zero prints as 0",
         tkGrossIncome,
         {{u"1"_s, {}, u"FR"_s, u"PAS"_s, u""_s}, {u"1"_s, {}, u"FR"_s, u"GEN"_s, u"0"_s}},
         "1|FR||,,,0,,,0\n24|||,,,0,,,0"},
        {"deductions total on 54 and net income on 55 from the income passed along",
         tkDeductions,
         {{u"1"_s, {}, u"FR"_s, u"PAS"_s, u"500"_s}, {u"25"_s, {}, {}, u"PAS"_s, u"120"_s}},
         "25|||,,120,,,,120\n54|||,,120,,,,120\n55|||,,380,,,,380"},
        {"net income by column: a column with income and no deductions keeps its income",
         tkDeductions,
         {{u"2"_s, {}, u"FR"_s, u"GEN"_s, u"50"_s}, {u"25"_s, {}, {}, u"PAS"_s, u"20"_s}},
         "25|||,,20,,,,20\n54|||,,20,,,,20\n55|||,,-20,50,,,30"},
        {"without the income handed in, no line 55",
         tkDeductions,
         {{u"25"_s, {}, {}, u"PAS"_s, u"20"_s}},
         "25|||,,20,,,,20\n54|||,,20,,,,20"},
        {"a line no table has is left out",
         tkGrossIncome,
         {{u"30"_s, {}, {}, u"PAS"_s, u"1"_s}},
         ""},
        {"other tax information gives 951A a column of its own",
         tkOtherTax,
         {{u"1"_s, {}, {}, u"951A"_s, u"8"_s}, {u"1"_s, {}, {}, u"901j"_s, u"2"_s}},
         "1|||,8,,,,,,8\n1||901j|,,,,,2,,2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SchK2K3T_Show(MakeRows(c.Kind, c.Source)), c.Rows) << c.What;
}

// Amount column 5 is the "(f)" sourced-by heading, and its wording follows the entity. The last
// heading of each table is its total, and its letter differs by table.
TEST(SchK2K3Rows, HeadingsFollowTheOwner)
{
    EXPECT_EQ(ColumnHeadings(tkGrossIncome, enPartnership).value(5), u"(f) Sourced by partners"_s);
    EXPECT_EQ(ColumnHeadings(tkGrossIncome, enSCorporation).value(5), u"(f) Sourced by shareholder"_s);
    EXPECT_EQ(ColumnHeadings(tkFDII, enPartnership).last(), u"(f) Total"_s);
    EXPECT_EQ(ColumnHeadings(tkOtherTax, enPartnership).last(), u"(h) Total"_s);
    EXPECT_EQ(LineCaption(tkAssets, u"6a"_s).left(10), u"Total asse"_s);
}

TEST(SchK2K3Rows, APageTakesItsShareAndTheRestContinues)
{
    TFedFormsBed bed;
    std::vector<TSourceRow> source;
    for (int i = 0; i < 5; ++i)
        source.push_back({u"1"_s, {}, u"C"_s + QString::number(i), u"PAS"_s, QString::number(i + 1)});
    const std::vector<TTableRow> rows = MakeRows(tkGrossIncome, source);  // five and line 24
    // The slots start at 13 and hold four rows of SlotsPerRow each. Within a row, offset 0 is the
    // line, 1 the description, 2 the key, 3 the other code, and 4 onward the amounts.
    const TTableSlots slots{tkGrossIncome, 13, 4};
    EXPECT_EQ(CopiesFor(slots, rows), 2);
    EXPECT_EQ(CopiesFor(slots, {}), 1);
    EXPECT_EQ(FillTable(slots, rows, 0), 4);
    EXPECT_EQ(bed.Slot(13), u"1"_s);
    EXPECT_EQ(bed.Slot(13 + 2), u"C0"_s);
    EXPECT_EQ(bed.Slot(13 + 1), u"Sales"_s);
    EXPECT_EQ(bed.Slot(13 + 3 * SlotsPerRow + 2), u"C3"_s);
    EXPECT_EQ(FillTable(slots, rows, 4), 2);
    EXPECT_EQ(bed.Slot(13 + 2), u"C4"_s);
    EXPECT_EQ(bed.Slot(13 + SlotsPerRow), u"24"_s);
    EXPECT_EQ(bed.Slot(13 + SlotsPerRow + 4 + 6), u"15"_s);
    // What the first copy left in the rows after the last is blanked.
    EXPECT_EQ(bed.Slot(13 + 2 * SlotsPerRow), QString());
    EXPECT_EQ(bed.Slot(13 + 2 * SlotsPerRow + 6), QString());
}

}  // namespace
