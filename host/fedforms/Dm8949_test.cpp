// Form 8949's sales list: what a cell takes, the boxes' totals on both
// Schedules D, line 1a and 8a beside them, and the list at the year's end.
#include "host/fedforms/Dm8949.h"
#include "host/fedforms/DmSchD.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Adds one row and sets each given cell by its column; an empty list of cells adds an empty row.
void SaleRow(TCalcSchedule* list, std::initializer_list<std::pair<const char16_t*, const char16_t*>> cells)
{
    const int row = list->AddRow();
    for (const auto& [column, text] : cells)
        list->GetSchItem(row, QStringView(column))->SetText(QString::fromUtf16(text));
}

}  // namespace

// Row 1 appears as "sale 2". A lowercase box is accepted, but VARIOUS is refused as a date sold
// because only BANKRUPT and WORTHLESS serve there. "-5" is refused as proceeds, while "-1,000" is
// accepted as an adjustment.
TEST(Form8949Sales, ACellTakesWhatTheFormsColumnHoldsAndRefusesTheRestNamingIt)
{
    const struct {
        const char16_t *Column, *Entry;
        QString Problem;
    } cases[] = {
        {u"Box", u"a", {}},
        {u"Box", u"F", {}},
        {u"Box", u"G",
         u"Form 8949, sale 2, column Box: \"G\" is no box of the form; enter A, B or C for a short-term sale, D, E "
         "or F for a long-term one"_s},
        {u"DateAcq", u"03/15/2021", {}},
        {u"DateAcq", u"various", {}},
        {u"DateAcq", u"INHERITED", {}},
        {u"DateAcq", u"early 2019",
         u"Form 8949, sale 2, column (b): \"early 2019\" is neither a date (mm/dd/yyyy) nor VARIOUS or INHERITED"_s},
        {u"Sold", u"WORTHLESS", {}},
        {u"Sold", u"VARIOUS",
         u"Form 8949, sale 2, column (c): \"VARIOUS\" is neither a date (mm/dd/yyyy) nor BANKRUPT or WORTHLESS"_s},
        {u"SalesPrice", u"12,500", {}},
        {u"SalesPrice", u"-5",
         u"Form 8949, sale 2, column (d): \"-5\" is not an amount; enter a figure that is not negative"_s},
        {u"Cost", u"abc", u"Form 8949, sale 2, column (e): \"abc\" is not an amount; enter a figure that is not negative"_s},
        {u"AdjCode", u"BW", {}},
        {u"AdjCode", u"K",
         u"Form 8949, sale 2, column (f): \"K\" holds a code the form does not have; enter the letters of the "
         "instructions' codes (B, C, D, E, H, L, M, N, O, P, Q, R, S, T, W, X, Y, Z)"_s},
        {u"Adjustment", u"-1,000", {}},
        {u"Adjustment", u"some", u"Form 8949, sale 2, column (g): \"some\" is not an amount"_s},
        {u"Description", u"100 sh. Pier Co.", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDm8949::SaleEntryProblem(1, QString::fromUtf16(c.Column), QString::fromUtf16(c.Entry)), c.Problem)
            << QString::fromUtf16(c.Column).toStdString() << " " << QString::fromUtf16(c.Entry).toStdString();
}

// A sale dated before its purchase is refused at the row, whichever of the
// two dates is typed last; a word for either date leaves nothing to compare.
TEST(Form8949Sales, ADateSoldBeforeTheDateAcquiredIsRefusedAtTheRow)
{
    // SaleEntryProblem finds this f by the name "Dm8949" to read the row's other date. Row 0 has
    // only a date acquired and row 1 only a date sold, so each case types the missing date.
    TDm8949 f;
    SaleRow(f.so8949, {{u"Description", u"Boat slip"}, {u"DateAcq", u"03/01/2024"}});
    SaleRow(f.so8949, {{u"Description", u"Mooring"}, {u"Sold", u"01/05/2024"}});
    const struct {
        int Row;
        const char16_t *Column, *Entry;
        QString Problem;
    } cases[] = {
        {0, u"Sold", u"01/05/2024",
         u"Form 8949, sale 1, column (c): \"01/05/2024\" comes before the property's date acquired (b), 03/01/2024"_s},
        {0, u"Sold", u"03/01/2024", {}},
        {0, u"Sold", u"WORTHLESS", {}},
        {1, u"DateAcq", u"03/01/2024",
         u"Form 8949, sale 2, column (b): \"03/01/2024\" comes after the sale's date sold (c), 01/05/2024"_s},
        {1, u"DateAcq", u"VARIOUS", {}},
        {1, u"DateAcq", u"01/04/2024", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDm8949::SaleEntryProblem(c.Row, QString::fromUtf16(c.Column), QString::fromUtf16(c.Entry)),
                  c.Problem)
            << c.Row << " " << QString::fromUtf16(c.Entry).toStdString();
}

// Each box's totals reach its line of both schedules, line 1a (8a) is
// column (d) less (e), and a part's sales are the three with what was
// entered as one total; a sale naming no box counts in the part its dates give.
TEST(Form8949Sales, EachBoxsTotalsAndLine1aMakeTheSchedulesSales)
{
    // Rows 0 and 1 are box A, because "a" reads as A. Row 3 names no box but was held from 2015 to
    // 2024, so it counts as long-term with a gain of 2000. Row 4 is empty and is no sale.
    TDm8949 f;
    TDmSchD d;
    TCalcSchedule* list = f.so8949;
    SaleRow(list, {{u"Box", u"A"}, {u"Description", u"Pier Co."}, {u"SalesPrice", u"5,000"}, {u"Cost", u"4200"}});
    SaleRow(list, {{u"Box", u"a"}, {u"Description", u"Alder Co."}, {u"SalesPrice", u"1000"}, {u"Cost", u"1500"}});
    SaleRow(list, {{u"Box", u"D"}, {u"Description", u"Land"}, {u"DateAcq", u"VARIOUS"}, {u"SalesPrice", u"80000"},
                   {u"Cost", u"30000"}, {u"AdjCode", u"B"}, {u"Adjustment", u"-1000"}});
    SaleRow(list, {{u"Description", u"Boat slip"}, {u"DateAcq", u"01/10/2015"}, {u"Sold", u"07/01/2024"},
                   {u"SalesPrice", u"3000"}, {u"Cost", u"1000"}});
    SaleRow(list, {});
    d.ce1120D1aProceeds->SetText(u"12000"_s);
    d.ce1120D1aCost->SetText(u"10000"_s);
    d.ce1041D8aCost->SetText(u"700"_s);
    d.ce1120DLTGain->SetText(u"100"_s);
    // Calc8949 is never called: the expectations of column (h) rest on the Schedule D calculations
    // filling it in.
    d.Calc1120D();
    d.Calc1041D();
    EXPECT_EQ(list->GetSchItem(0, u"Gain")->Text(), u"800"_s);
    EXPECT_EQ(list->GetSchItem(2, u"Gain")->Text(), u"49000"_s);
    EXPECT_EQ(list->GetSchItem(4, u"Gain")->Text(), QString()) << "an empty row has no gain";
    const struct {
        QChar Box;
        QString Proceeds, Cost, Adjustment, Gain;
    } boxes[] = {{u'A', u"6000"_s, u"5700"_s, {}, u"300"_s},
                 {u'B', {}, {}, {}, {}},
                 {u'D', u"80000"_s, u"30000"_s, u"-1000"_s, u"49000"_s}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(QString(b.Box).toStdString());
        EXPECT_EQ(d.BoxTotal(b.Box, TDmSchD::bcProceeds)->Text(), b.Proceeds);
        EXPECT_EQ(d.BoxTotal(b.Box, TDmSchD::bcCost)->Text(), b.Cost);
        EXPECT_EQ(d.BoxTotal(b.Box, TDmSchD::bcAdjustment)->Text(), b.Adjustment);
        EXPECT_EQ(d.BoxTotal(b.Box, TDmSchD::bcGain)->Text(), b.Gain);
    }
    EXPECT_EQ(d.ce1120D1aGain->Text(), u"2000"_s);
    EXPECT_EQ(d.ce1041D8aGain->Text(), u"-700"_s) << "a cost alone is a loss";
    EXPECT_EQ(d.ce1120DSTSales->Text(), u"2300"_s) << "line 1a and box A";
    // 49000 from box D, 2000 from the boat slip and the 100 entered make 51100.
    EXPECT_EQ(d.ce1120DLTSales->Text(), u"51100"_s) << "box D, the boat slip held long, and the one total";
    EXPECT_EQ(d.ce1120DNetLT->Text(), u"51100"_s);
    EXPECT_EQ(d.ce1041DSTSales->Text(), u"300"_s);
    EXPECT_EQ(d.ce1041DLTSales->Text(), u"50300"_s);
}

// The sales are the year's: the next year starts without them; advancing
// the return's dates moves each date on a year, a word for a date stays.
TEST(Form8949Sales, TheYearEndEmptiesTheListAndTheDateBumpMovesItsDates)
{
    // Moving 02/29/2024 on a year lands on 02/28/2025, since that year has no February 29; a word
    // in place of a date is left as it is.
    TDm8949 f;
    SaleRow(f.so8949, {{u"Box", u"D"}, {u"DateAcq", u"VARIOUS"}, {u"Sold", u"06/30/2023"}, {u"SalesPrice", u"5"}});
    SaleRow(f.so8949, {{u"Box", u"A"}, {u"DateAcq", u"02/29/2024"}, {u"Sold", u"WORTHLESS"}});
    f.BumpDates();
    EXPECT_EQ(f.so8949->GetSchItem(0, u"DateAcq")->Text(), u"VARIOUS"_s);
    EXPECT_EQ(f.so8949->GetSchItem(0, u"Sold")->Text(), u"06/30/2024"_s);
    EXPECT_EQ(f.so8949->GetSchItem(1, u"DateAcq")->Text(), u"02/28/2025"_s);
    EXPECT_EQ(f.so8949->GetSchItem(1, u"Sold")->Text(), u"WORTHLESS"_s);
    f.Rollover();
    EXPECT_EQ(f.so8949->RowCount(), 0);
    // The rollover emptied the list and both kept tables, and Form8949Sales finds this f by its
    // module name.
    EXPECT_TRUE(Form8949Sales().empty());
}
