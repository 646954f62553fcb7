/*
 * Checks the MACRS engine at two levels: the table-percentage functions against every printed cell
 * of the declining-balance, straight-line and mid-month tables, and whole assets computed through
 * the engine year by year. TMacrsBed builds a bed for one tax year and adds assets with one
 * federal book. Follow or FollowAsset then walks each asset across years to read its depreciation,
 * prior, accumulated and special-allowance amounts. Short-year and bonus-election cases instead
 * set data elements, call Init again, load the asset into TCurrentAsset and run RecalcAssetZaz for
 * one period. Every cost is 100,000 unless a case needs uneven rounding, so a percentage times
 * 1,000 is the expected dollars.
 */
#include "modules/depreciation/engine/clMACRS.h"

#include "modules/depreciation/engine/ZazData_fixture.h"
#include "modules/depreciation/engine/clZazCalc.h"

#include "host/runtime/calc/CalcItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Turns a percentage of a 100,000 cost into whole dollars: 14.29 gives 14,290 and the
// three-decimal 3.485 gives 3,485. llround absorbs the binary error of the product, so 14.29 *
// 1000 still lands on 14,290.
qint64 Dollars(double percentOf100k) { return qint64(std::llround(percentOf100k * 1000)); }

// A test bed with one group and the tax tables on or off.
struct TMacrsBed {
    // The tax-table flag is set before Init so the context reads it; tests that change other data
    // elements after construction call Bed.Init() again themselves.
    explicit TMacrsBed(int taxYear = 2024, bool tables = true) : Bed(taxYear)
    {
        Bed.Dm.Set(u"ceUseTaxTables", tables ? u"Y"_s : u"N"_s);
        // No bonus unless a test asks for it, so the tables show through.
        Bed.Dm.Set(u"ceStimulusLives", u"$3$5$7$10$15$20$"_s);
        // The stimulus list names the lives elected out of the special allowance: listing 3 to 20
        // leaves no personal-property life here with a bonus, while tests that set "$" list none
        // and "$7$" excludes only 7-year property.
        G = Bed.Dm.AddGroup();
        Bed.Init();
    }
    // Caller columns come first and the acquisition date, type, book, method, life and cost are
    // appended. Life is a whole number, so the 27.5- and 31.5-year tables are reached with 27 and
    // 31, as the real-property cases pass them. Returns the asset's index for Follow.
    int Add(const QString& dateAcq, QChar type, QChar method, int life, qint64 cost, TColumnValues asset = {},
            TColumnValues book = {})
    {
        asset.push_back({u"DateAcq"_s, dateAcq});
        asset.push_back({u"AssetType"_s, QString(type)});
        book.push_back({u"Book"_s, u"F"_s});
        book.push_back({u"Method"_s, QString(method)});
        book.push_back({u"Life"_s, QString::number(life)});
        book.push_back({u"Cost"_s, QString::number(cost)});
        return Bed.Dm.AddAsset(G, asset, {book});
    }
    // The depreciation of each year from `from` to `to`, both included, so Follow(a, 2020, 2026)
    // yields seven values; the book defaults to the regular one.
    std::vector<qint64> Follow(int a, int from, int to, TBookIndex book = biReg)
    {
        std::vector<qint64> zaz;
        for (const TZazYear& y : FollowAsset(Bed, G, a, book, from, to))
            zaz.push_back(y.Zaz);
        return zaz;
    }
    TZazTestBed Bed;
    int G = 0;
};

// ------------------------------------------------------------ the IRS tables

// The tables of Publication 946 for personal property as printed, cell by
// cell: the half-year table A-1, the mid-quarter tables A-2 to A-5 (the
// quarter's first-year fraction), the 150 % half-year table A-14 for the
// lives it shares with the general tables, and the straight-line tables A-8
// to A-12. A printed cell rules where the IRS's own
// arithmetic would give another (7.000 for 20-year property in its second
// year, 17.85 for 7-year property placed in service in the second quarter).
struct TPrintedTable {
    // The table and life, used only in failure messages.
    const char* Name;
    int Life;
    long double Rate;  // times the life: 2 or 1.5, 1 for straight line
    // The first-year fraction: 0.5 for half-year, and 0.875, 0.625, 0.375 and 0.125 for property
    // placed in service in the first to the fourth quarter.
    long double F;
    // Space-separated percentages, one per recovery year; a life of n has n + 1 cells, since the
    // first year is partial and the rest spills into one more.
    const char* Cells;
};

// Each row is checked twice: as a bare percentage by MACRSTablePercent and as dollars of a 100,000
// asset run through the engine.
const TPrintedTable kPrintedTables[] = {
    {"A-1 3", 3, 2, 0.5L, "33.33 44.45 14.81 7.41"},
    {"A-1 5", 5, 2, 0.5L, "20.00 32.00 19.20 11.52 11.52 5.76"},
    {"A-1 7", 7, 2, 0.5L, "14.29 24.49 17.49 12.49 8.93 8.92 8.93 4.46"},
    {"A-1 10", 10, 2, 0.5L, "10.00 18.00 14.40 11.52 9.22 7.37 6.55 6.55 6.56 6.55 3.28"},
    {"A-1 15", 15, 1.5L, 0.5L, "5.00 9.50 8.55 7.70 6.93 6.23 5.90 5.90 5.91 5.90 5.91 5.90 5.91 5.90 5.91 2.95"},
    {"A-1 20", 20, 1.5L, 0.5L,
     "3.750 7.219 6.677 6.177 5.713 5.285 4.888 4.522 4.462 4.461 4.462 4.461 4.462 4.461 4.462 4.461 4.462 "
     "4.461 4.462 4.461 2.231"},
    {"A-2 3", 3, 2, 0.875L, "58.33 27.78 12.35 1.54"},
    {"A-2 5", 5, 2, 0.875L, "35.00 26.00 15.60 11.01 11.01 1.38"},
    {"A-2 7", 7, 2, 0.875L, "25.00 21.43 15.31 10.93 8.75 8.74 8.75 1.09"},
    {"A-2 10", 10, 2, 0.875L, "17.50 16.50 13.20 10.56 8.45 6.76 6.55 6.55 6.56 6.55 0.82"},
    {"A-2 15", 15, 1.5L, 0.875L, "8.75 9.13 8.21 7.39 6.65 5.99 5.90 5.91 5.90 5.91 5.90 5.91 5.90 5.91 5.90 0.74"},
    {"A-2 20", 20, 1.5L, 0.875L,
     "6.563 7.000 6.482 5.996 5.546 5.130 4.746 4.459 4.459 4.459 4.459 4.460 4.459 4.460 4.459 4.460 4.459 "
     "4.460 4.459 4.460 0.565"},
    {"A-3 3", 3, 2, 0.625L, "41.67 38.89 14.14 5.30"},
    {"A-3 5", 5, 2, 0.625L, "25.00 30.00 18.00 11.37 11.37 4.26"},
    {"A-3 7", 7, 2, 0.625L, "17.85 23.47 16.76 11.97 8.87 8.87 8.87 3.34"},
    {"A-3 10", 10, 2, 0.625L, "12.50 17.50 14.00 11.20 8.96 7.17 6.55 6.55 6.56 6.55 2.46"},
    {"A-3 15", 15, 1.5L, 0.625L, "6.25 9.38 8.44 7.59 6.83 6.15 5.91 5.90 5.91 5.90 5.91 5.90 5.91 5.90 5.91 2.21"},
    {"A-3 20", 20, 1.5L, 0.625L,
     "4.688 7.148 6.612 6.116 5.658 5.233 4.841 4.478 4.463 4.463 4.463 4.463 4.463 4.463 4.462 4.463 4.462 "
     "4.463 4.462 4.463 1.673"},
    {"A-4 3", 3, 2, 0.375L, "25.00 50.00 16.67 8.33"},
    {"A-4 5", 5, 2, 0.375L, "15.00 34.00 20.40 12.24 11.30 7.06"},
    {"A-4 7", 7, 2, 0.375L, "10.71 25.51 18.22 13.02 9.30 8.85 8.86 5.53"},
    {"A-4 10", 10, 2, 0.375L, "7.50 18.50 14.80 11.84 9.47 7.58 6.55 6.55 6.56 6.55 4.10"},
    {"A-4 15", 15, 1.5L, 0.375L, "3.75 9.63 8.66 7.80 7.02 6.31 5.90 5.90 5.91 5.90 5.91 5.90 5.91 5.90 5.91 3.69"},
    {"A-4 20", 20, 1.5L, 0.375L,
     "2.813 7.289 6.742 6.237 5.769 5.336 4.936 4.566 4.460 4.460 4.460 4.460 4.461 4.460 4.461 4.460 4.461 "
     "4.460 4.461 4.460 2.788"},
    {"A-5 3", 3, 2, 0.125L, "8.33 61.11 20.37 10.19"},
    {"A-5 5", 5, 2, 0.125L, "5.00 38.00 22.80 13.68 10.94 9.58"},
    {"A-5 7", 7, 2, 0.125L, "3.57 27.55 19.68 14.06 10.04 8.73 8.73 7.64"},
    {"A-5 10", 10, 2, 0.125L, "2.50 19.50 15.60 12.48 9.98 7.99 6.55 6.55 6.56 6.55 5.74"},
    {"A-5 15", 15, 1.5L, 0.125L, "1.25 9.88 8.89 8.00 7.20 6.48 5.90 5.90 5.90 5.91 5.90 5.91 5.90 5.91 5.90 5.17"},
    {"A-5 20", 20, 1.5L, 0.125L,
     "0.938 7.430 6.872 6.357 5.880 5.439 5.031 4.654 4.458 4.458 4.458 4.458 4.458 4.458 4.458 4.458 4.458 "
     "4.459 4.458 4.459 3.901"},
    {"A-14 3", 3, 1.5L, 0.5L, "25.00 37.50 25.00 12.50"},
    {"A-14 5", 5, 1.5L, 0.5L, "15.00 25.50 17.85 16.66 16.66 8.33"},
    {"A-14 7", 7, 1.5L, 0.5L, "10.71 19.13 15.03 12.25 12.25 12.25 12.25 6.13"},
    {"A-14 10", 10, 1.5L, 0.5L, "7.50 13.88 11.79 10.02 8.74 8.74 8.74 8.74 8.74 8.74 4.37"},
    // Straight line, half-year and mid-quarter: the
    // rounded years alternate where a third or a seventh does not divide.
    {"A-8 3", 3, 1, 0.5L, "16.67 33.33 33.33 16.67"},
    {"A-8 5", 5, 1, 0.5L, "10.00 20.00 20.00 20.00 20.00 10.00"},
    {"A-8 7", 7, 1, 0.5L, "7.14 14.29 14.29 14.28 14.29 14.28 14.29 7.14"},
    {"A-8 10", 10, 1, 0.5L, "5.00 10.00 10.00 10.00 10.00 10.00 10.00 10.00 10.00 10.00 5.00"},
    {"A-8 15", 15, 1, 0.5L,
     "3.33 6.67 6.67 6.67 6.67 6.67 6.67 6.66 6.67 6.66 6.67 6.66 6.67 6.66 6.67 3.33"},
    {"A-9 3", 3, 1, 0.875L, "29.17 33.33 33.33 4.17"},
    {"A-9 5", 5, 1, 0.875L, "17.50 20.00 20.00 20.00 20.00 2.50"},
    {"A-10 5", 5, 1, 0.625L, "12.50 20.00 20.00 20.00 20.00 7.50"},
    {"A-11 5", 5, 1, 0.375L, "7.50 20.00 20.00 20.00 20.00 12.50"},
    {"A-12 3", 3, 1, 0.125L, "4.17 33.33 33.33 29.17"},
    {"A-12 5", 5, 1, 0.125L, "2.50 20.00 20.00 20.00 20.00 17.50"},
};

std::vector<double> Cells(const char* text)
{
    std::vector<double> cells;
    for (const QString& c : QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts))
        cells.push_back(c.toDouble());
    return cells;
}

// The tolerance of 1e-9 means the function must reproduce the printed rounding exactly, and the
// sum check shows each printed table recovers exactly 100 percent.
TEST(MACRSTablePercent, EveryCellOfTheDecliningBalanceTablesAsPrinted)
{
    for (const TPrintedTable& t : kPrintedTables) {
        const std::vector<double> cells = Cells(t.Cells);
        double sum = 0;
        for (size_t n = 0; n < cells.size(); ++n) {
            // MACRSTablePercent takes the yearly rate, not the multiple, so Rate / Life is passed:
            // 2 / 5 = 0.4 for 5-year property, whose first half-year is 0.4 * 0.5 = 20.00; for 20
            // years at 150 %, 1.5 / 20 * 0.5 = 3.750, at three decimals.
            EXPECT_NEAR(double(MACRSTablePercent(int(n), t.Life, t.Rate / t.Life, t.F)), cells[n], 1e-9)
                << "Table " << t.Name << "-year, year " << n + 1;
            sum += cells[n];
        }
        EXPECT_NEAR(sum, 100.0, 1e-6) << "Table " << t.Name << "-year";
    }
}

// The mid-month straight-line tables as printed, by month placed in service:
// A-6 (27.5 years), A-7 (31.5 years), A-7a (39 years), A-13 (40 years).
// Full years run at the table's rate, A-6 and A-7 then alternate a
// thousandth up and down, and the last years hold what is left.
struct TMidMonthRow {
    // The recovery years the row covers, 1-based and inclusive.
    int From;
    int To;
    int Step;  // 2 for the rows that alternate
    const char* Months;  // January to December, or one cell for all
};
struct TMidMonthTable {
    const char* Name;
    long double Life;
    std::vector<TMidMonthRow> Rows;
};

// Rows stepping by 2 come in interleaved pairs (10, 12, ... 26 and 11, 13, ... 27 for A-6), so
// each year falls in exactly one row; zeros in a last row mean property of those months has
// nothing left in that year.
const TMidMonthTable kMidMonthTables[] = {
    {"A-6",
     27.5L,
     {
         {1, 1, 1, "3.485 3.182 2.879 2.576 2.273 1.970 1.667 1.364 1.061 0.758 0.455 0.152"},
         {2, 9, 1, "3.636"},
         {10, 26, 2, "3.637 3.637 3.637 3.637 3.637 3.637 3.636 3.636 3.636 3.636 3.636 3.636"},
         {11, 27, 2, "3.636 3.636 3.636 3.636 3.636 3.636 3.637 3.637 3.637 3.637 3.637 3.637"},
         {28, 28, 1, "1.970 2.273 2.576 2.879 3.182 3.485 3.636 3.636 3.636 3.636 3.636 3.636"},
         {29, 29, 1, "0 0 0 0 0 0 0.152 0.455 0.758 1.061 1.364 1.667"},
     }},
    {"A-7",
     31.5L,
     {
         {1, 1, 1, "3.042 2.778 2.513 2.249 1.984 1.720 1.455 1.190 0.926 0.661 0.397 0.132"},
         {2, 7, 1, "3.175"},
         {8, 8, 1, "3.175 3.174 3.175 3.174 3.175 3.174 3.175 3.175 3.175 3.175 3.175 3.175"},
         {9, 31, 2, "3.174 3.175 3.174 3.175 3.174 3.175 3.174 3.175 3.174 3.175 3.174 3.175"},
         {10, 30, 2, "3.175 3.174 3.175 3.174 3.175 3.174 3.175 3.174 3.175 3.174 3.175 3.174"},
         {32, 32, 1, "1.720 1.984 2.249 2.513 2.778 3.042 3.175 3.174 3.175 3.174 3.175 3.174"},
         {33, 33, 1, "0 0 0 0 0 0 0.132 0.397 0.661 0.926 1.190 1.455"},
     }},
    {"A-7a",
     39,
     {
         {1, 1, 1, "2.461 2.247 2.033 1.819 1.605 1.391 1.177 0.963 0.749 0.535 0.321 0.107"},
         {2, 39, 1, "2.564"},
         {40, 40, 1, "0.107 0.321 0.535 0.749 0.963 1.177 1.391 1.605 1.819 2.033 2.247 2.461"},
     }},
    {"A-13",
     40,
     {
         {1, 1, 1, "2.396 2.188 1.979 1.771 1.563 1.354 1.146 0.938 0.729 0.521 0.313 0.104"},
         {2, 40, 1, "2.500"},
         {41, 41, 1, "0.104 0.312 0.521 0.729 0.937 1.146 1.354 1.562 1.771 1.979 2.187 2.396"},
     }},
};

// The function takes n 0-based, hence year - 1. A one-cell row is widened to all twelve months,
// and each month's column must sum to 100, which also catches a year counted in two rows.
TEST(MidMonthTablePercent, EveryCellOfTheRealPropertyTablesAsPrinted)
{
    for (const TMidMonthTable& t : kMidMonthTables) {
        double sum[12] = {};
        for (const TMidMonthRow& r : t.Rows) {
            std::vector<double> cells = Cells(r.Months);
            if (cells.size() == 1)
                cells.assign(12, cells[0]);
            ASSERT_EQ(cells.size(), 12u) << t.Name;
            for (int year = r.From; year <= r.To; year += r.Step)
                for (int m = 0; m < 12; ++m) {
                    EXPECT_NEAR(double(MidMonthTablePercent(t.Life, m + 1, year - 1)), cells[size_t(m)], 1e-9)
                        << "Table " << t.Name << ", year " << year << ", month " << m + 1;
                    sum[m] += cells[size_t(m)];
                }
        }
        for (int m = 0; m < 12; ++m)
            EXPECT_NEAR(sum[m], 100.0, 1e-6) << "Table " << t.Name << ", month " << m + 1;
    }
}

// Places a 100,000 asset in service in the month each table assumes and compares each year's
// dollars with its cell, then one more year that must be 0.
TEST(MACRSTables, EveryYearOfEveryPrintedTableIsItsPercentageOfTheBasis)
{
    for (const TPrintedTable& p : kPrintedTables) {
        // Half-year in June; mid-quarter in the middle month of its quarter.
        const bool midQtr = p.F != 0.5L;
        // The quarter's middle month from F: 0.875 gives (0 / 0.25 + 0.5) truncated to 0, so month
        // 2; 0.625 gives 1, month 5; 0.375 month 8; 0.125 month 11. Half-year rows use June.
        const int month = midQtr ? 2 + int((0.875L - p.F) / 0.25L + 0.5L) * 3 : 6;
        const std::vector<double> cells = Cells(p.Cells);
        TMacrsBed t(2020);
        TColumnValues asset;
        if (midQtr)
            asset.push_back({u"MidQtr"_s, u"Y"_s});
        // The method letter comes from the rate multiple: 2 is 'M', 1 (straight line) is '3', and
        // 1.5 is '2'; the asset is placed in service on the 15th of that month.
        const int a = t.Add(QStringLiteral("%1/15/20").arg(month, 2, 10, QLatin1Char('0')), u'P',
                            p.Rate == 2 ? u'M' : p.Rate == 1 ? u'3' : u'2', p.Life, 100000, asset);
        // cells.size() + 1 years are followed, so zaz.back() is the year after the table ends.
        const std::vector<qint64> zaz = t.Follow(a, 2020, 2020 + int(cells.size()));
        for (size_t n = 0; n < cells.size(); ++n)
            EXPECT_EQ(zaz[n], Dollars(cells[n])) << "Table " << p.Name << "-year, year " << n + 1;
        EXPECT_EQ(zaz.back(), 0) << "Table " << p.Name << "-year, the year after the last";
    }
}

// Residential straight-line property by the mid-month convention: the first year has the months
// from the middle of the month of acquisition, then full years. March gives 9.5 / 12 / 27.5 =
// 2.879 %, so 2,879; December of a 39-year life gives 0.5 / 12 / 39 = 0.107 %, so 107.
TEST(MACRSTables, RealPropertyFirstAndFullYears)
{
    struct TCase {
        const char16_t* Acquired;
        int Life;
        qint64 FirstYear;
        qint64 FullYear;
    };
    const TCase cases[] = {
        {u"01/15/24", 27, 3485, 3636},  // residential rental, January
        {u"03/10/24", 27, 2879, 3636},  // March: 9.5 months
        {u"01/15/24", 39, 2461, 2564},  // nonresidential, January
        {u"03/10/24", 39, 2033, 2564},
        {u"12/01/24", 39, 107, 2564},
    };
    for (const TCase& c : cases) {
        TMacrsBed t(2024);
        const int a = t.Add(QString::fromUtf16(c.Acquired), u'R', u'3', c.Life, 100000);
        const std::vector<qint64> zaz = t.Follow(a, 2024, 2026);
        EXPECT_EQ(zaz[0], c.FirstYear) << c.Life << " acquired " << QString::fromUtf16(c.Acquired).toStdString();
        EXPECT_EQ(zaz[1], c.FullYear) << c.Life;
        EXPECT_EQ(zaz[2], c.FullYear) << c.Life;
    }
}

// The printed cell of a mid-month table, 0 past its last year.
double PrintedMidMonthCell(const TMidMonthTable& t, int year, int month)
{
    // Finds the row that holds the year, step included: year 12 of A-6 matches the row from 10 by
    // twos, year 11 the row from 11. The first match wins, and a year past every row gives 0, so
    // the engine's zero after the last year is compared too.
    for (const TMidMonthRow& r : t.Rows)
        if (year >= r.From && year <= r.To && (year - r.From) % r.Step == 0) {
            const std::vector<double> cells = Cells(r.Months);
            return cells.size() == 1 ? cells[0] : cells[size_t(month - 1)];
        }
    return 0;
}

// Follows real property through its whole table for chosen months; ceil(life) + 2 years covers the
// table and one year beyond, so 27.5 gives 30 years, the last table year being 29 and year 30
// expected to be 0.
TEST(MACRSTables, RealPropertyFollowsItsPrintedTableToTheLastYear)
{
    struct TCase {
        size_t Table;
        int Life;
        int Month;
    };
    // Table indexes kMidMonthTables: 0 is A-6 with life 27, 1 is A-7 with 31, 2 is A-7a with 39.
    const TCase cases[] = {{0, 27, 1}, {0, 27, 7}, {0, 27, 12}, {1, 31, 1}, {1, 31, 8}, {2, 39, 1}, {2, 39, 10}};
    for (const TCase& c : cases) {
        const TMidMonthTable& table = kMidMonthTables[c.Table];
        TMacrsBed t(2000);
        const int a = t.Add(QStringLiteral("%1/10/00").arg(c.Month, 2, 10, QLatin1Char('0')), u'R', u'3', c.Life,
                            100000);
        const int years = int(std::ceil(double(table.Life))) + 2;
        const std::vector<qint64> zaz = t.Follow(a, 2000, 2000 + years - 1);
        for (int y = 1; y <= years; ++y)
            EXPECT_EQ(zaz[size_t(y - 1)], Dollars(PrintedMidMonthCell(table, y, c.Month)))
                << "Table " << table.Name << ", month " << c.Month << ", year " << y;
    }
}

// ------------------------------------------------------------ tables on and off

TEST(MACRSFormula, DecliningBalanceSwitchesToStraightLineWithoutTheTables)
{
    // With the tables off the engine derives the 200 % rate and the switch to straight line
    // itself. For 5-year property every amount equals the table; for 7-year the rate 2 / 7 stays
    // unrounded, so year one is 100,000 * 2 / 7 * 0.5 = 14,286, year two (100,000 - 14,286) * 2 /
    // 7 = 24,489.7, so 24,490, and the years still add to the whole cost.
    TMacrsBed t(2020, false);
    const int five = t.Add(u"06/15/20"_s, u'P', u'M', 5, 100000);
    EXPECT_EQ(t.Follow(five, 2020, 2026), (std::vector<qint64>{20000, 32000, 19200, 11520, 11520, 5760, 0}));
    // Unrounded rates: 14,286 where the table gives 14.29 percent.
    const int seven = t.Add(u"06/15/20"_s, u'P', u'M', 7, 100000);
    const std::vector<qint64> zaz = t.Follow(seven, 2020, 2028);
    EXPECT_EQ(zaz[0], 14286);
    EXPECT_EQ(zaz[1], 24490);
    qint64 total = 0;
    for (qint64 z : zaz)
        total += z;
    EXPECT_EQ(total, 100000);
}

// ------------------------------------------------------------ conventions

TEST(MACRSConventions, MidQuarterFirstYearByQuarter)
{
    struct TCase {
        const char16_t* Acquired;
        qint64 Expected;
    };
    // Mid-quarter first year of 5-year property is 40 % times the quarter's fraction: 0.875,
    // 0.625, 0.375 and 0.125 give 35,000, 25,000, 15,000 and 5,000; the tables and the formula
    // must agree.
    const TCase cases[] = {{u"02/10/24", 35000}, {u"05/10/24", 25000}, {u"08/10/24", 15000}, {u"11/10/24", 5000}};
    for (bool tables : {true, false}) {
        for (const TCase& c : cases) {
            TMacrsBed t(2024, tables);
            const int a = t.Add(QString::fromUtf16(c.Acquired), u'P', u'M', 5, 100000, {{u"MidQtr"_s, u"Y"_s}});
            EXPECT_EQ(t.Follow(a, 2024, 2024)[0], c.Expected)
                << QString::fromUtf16(c.Acquired).toStdString() << (tables ? " with tables" : " formula");
        }
    }
}

TEST(MACRSConventions, MidQuarterInAnEightMonthShortYear)
{
    // A current short year May to December: quarters of two months, each
    // placed in service at the first day of its second month.
    struct TCase {
        const char16_t* Acquired;
        qint64 Expected;  // 40 percent of 100,000 for 7, 5, 3 and 1 months
    };
    // An eight-month year makes quarters of May-June, July-August, September-October and
    // November-December; the first quarter's property starts at June, so 7 months: 40,000 * 7 / 12
    // = 23,333. The second and third cases sit on the two sides of the boundary between the second
    // and third quarters.
    const TCase cases[] = {{u"05/20/24", 23333}, {u"08/31/24", 16667}, {u"09/01/24", 10000}, {u"12/31/24", 3333}};
    for (const TCase& c : cases) {
        // The tables are off so the formula path runs; setting the begin month and calling Init
        // again builds the short year, which the assertion confirms before the asset is added.
        TMacrsBed t(2024, false);
        t.Bed.Dm.Set(u"ceCurrentShortYearBeginMo", u"5"_s);
        t.Bed.Init();
        ASSERT_EQ(t.Bed.Ctx.ProgDates->ShortYear().ExactMonths(), 8);
        const int a = t.Add(QString::fromUtf16(c.Acquired), u'P', u'M', 5, 100000, {{u"MidQtr"_s, u"Y"_s}});
        // Loads the asset as the current one and recomputes only the current period, then reads
        // year 0 directly, since Follow walks whole tax years.
        TCurrentAsset asset(t.Bed.Ctx);
        asset->LoadRecord(t.G, a);
        RecalcAssetZaz(t.Bed.Ctx, {acCurrent});
        EXPECT_EQ(asset->GetZaz(0).AsInt(), c.Expected) << QString::fromUtf16(c.Acquired).toStdString();
    }
}

// Half-year 5-year property takes 40 % * 0.5 = 20 % in a full first year; an April-to-December
// year keeps 9 of 12 months: 20,000 * 9 / 12 = 15,000.
TEST(MACRSConventions, HalfYearShortYearUsesItsMonths)
{
    // Nine months (April to December): 9/12 of the half-year amount.
    TMacrsBed t(2024, false);
    t.Bed.Dm.Set(u"ceCurrentShortYearBeginMo", u"4"_s);
    t.Bed.Init();
    const int a = t.Add(u"06/15/24"_s, u'P', u'M', 5, 100000);
    TCurrentAsset asset(t.Bed.Ctx);
    asset->LoadRecord(t.G, a);
    RecalcAssetZaz(t.Bed.Ctx, {acCurrent});
    EXPECT_EQ(asset->GetZaz(0).AsInt(), 15000);
}

// ------------------------------------------------------------ dispositions

struct TLifeCase {
    const char* Name;
    QChar Method;
    int Life;
    QChar Type;
    bool MidQtr;
    const char16_t* Acquired;
    const char16_t* Sold;  // empty: held
    // The tax years followed, both included; Expected holds one amount for each.
    int From;
    int To;
    std::vector<qint64> Expected;
};

TEST(MACRSLives, EachConventionFollowedToItsLastYearAndSoldOnTheWay)
{
    const TLifeCase cases[] = {
        // Half-year: held; sold in year 3 (half of 19.20 %); sold in its last year (the whole remainder).
        {"half-year held", u'M', 5, u'P', false, u"06/15/20", u"", 2020, 2026,
         {20000, 32000, 19200, 11520, 11520, 5760, 0}},
        {"half-year sold in year 3", u'M', 5, u'P', false, u"06/15/20", u"03/01/22", 2020, 2024,
         {20000, 32000, 9600, 0, 0}},
        {"half-year sold in its last year", u'M', 5, u'P', false, u"06/15/20", u"03/01/25", 2020, 2026,
         {20000, 32000, 19200, 11520, 11520, 5760, 0}},
        // Mid-quarter, fourth quarter (Table A-5): sold in the second quarter of year 3 keeps 3/8 of that year.
        {"mid-quarter held", u'M', 7, u'P', true, u"11/15/20", u"", 2020, 2028,
         {3570, 27550, 19680, 14060, 10040, 8730, 8730, 7640, 0}},
        {"mid-quarter sold in year 3", u'M', 7, u'P', true, u"11/15/20", u"05/20/22", 2020, 2023,
         {3570, 27550, 7380, 0}},
        {"mid-quarter sold in its last year", u'M', 7, u'P', true, u"11/15/20", u"02/01/2027", 2020, 2028,
         {3570, 27550, 19680, 14060, 10040, 8730, 8730, 7640, 0}},
        // Mid-month (39-year, January): sold in June of year 5 keeps 5.5 months of it.
        {"mid-month sold in year 5", u'3', 39, u'R', false, u"01/15/20", u"06/10/24", 2020, 2025,
         {2461, 2564, 2564, 2564, 1175, 0}},
        // Residential rental of July (Table A-6): its last half month is all the 29th year holds.
        {"mid-month sold in its last year", u'3', 27, u'R', false, u"07/10/20", u"09/10/2048", 2046, 2049,
         {3637, 3636, 152, 0}},
    };
    for (const TLifeCase& c : cases) {
        TMacrsBed t(c.From);
        // The Sold column is always written, empty for a held asset; the cases give sale dates
        // with two- or four-digit years.
        TColumnValues asset = {{u"Sold"_s, QString::fromUtf16(c.Sold)}};
        if (c.MidQtr)
            asset.push_back({u"MidQtr"_s, u"Y"_s});
        const int a = t.Add(QString::fromUtf16(c.Acquired), c.Type, c.Method, c.Life, 100000, asset);
        EXPECT_EQ(t.Follow(a, c.From, c.To), c.Expected) << c.Name;
    }
}

TEST(MACRSConventions, MidQuarterSaleByQuarter)
{
    // 5-year property of the first quarter (Table A-2: 26.00 % in year 2),
    // sold in each quarter of year 2: 1/8, 3/8, 5/8 or 7/8 of that year.
    struct TCase {
        const char16_t* Sold;
        qint64 Expected;
    };
    const TCase cases[] = {{u"02/15/25", 3250}, {u"05/15/25", 9750}, {u"08/15/25", 16250}, {u"11/15/25", 22750}};
    for (const TCase& c : cases) {
        TMacrsBed t(2024);
        const int a = t.Add(u"02/10/24"_s, u'P', u'M', 5, 100000,
                            {{u"MidQtr"_s, u"Y"_s}, {u"Sold"_s, QString::fromUtf16(c.Sold)}});
        // The first year keeps its full 35 % whatever the sale, and the year after the sale must
        // be 0.
        EXPECT_EQ(t.Follow(a, 2024, 2026), (std::vector<qint64>{35000, c.Expected, 0}))
            << QString::fromUtf16(c.Sold).toStdString();
    }
}

TEST(MACRSLives, AcquiredAndSoldInTheSameYear)
{
    struct TCase {
        const char* Name;
        QChar Method;
        int Life;
        QChar Type;
        bool MidQtr;
        qint64 Expected;
    };
    // Half-year and mid-quarter property gets nothing; mid-month property its
    // months from mid-January to mid-June.
    const TCase cases[] = {{"half-year", u'M', 5, u'P', false, 0},
                           {"mid-quarter", u'M', 5, u'P', true, 0},
                           {"mid-month", u'3', 39, u'R', false, 1068}};
    for (const TCase& c : cases) {
        TMacrsBed t(2024);
        TColumnValues asset = {{u"Sold"_s, u"06/10/24"_s}};
        if (c.MidQtr)
            asset.push_back({u"MidQtr"_s, u"Y"_s});
        // All three share one acquisition and one sale in the same year, so only the convention
        // differs.
        const int a = t.Add(u"01/15/24"_s, c.Type, c.Method, c.Life, 100000, asset);
        EXPECT_EQ(t.Follow(a, 2024, 2024)[0], c.Expected) << c.Name;
    }
}

// Year 1 takes 2.461 %, years 2 to 39 take 2.564 % each, year 40 what remains, 107 dollars, and
// year 41 nothing. ASSERT_EQ in the loop stops at the first wrong year rather than reporting every
// later one.
TEST(MACRSLives, MidMonthAssetHeldToItsLastYear)
{
    TMacrsBed t(2020);
    const int a = t.Add(u"01/15/20"_s, u'R', u'3', 39, 100000);
    const std::vector<qint64> zaz = t.Follow(a, 2020, 2060);
    EXPECT_EQ(zaz[0], 2461);
    for (size_t y = 1; y <= 38; ++y)
        ASSERT_EQ(zaz[y], 2564) << "year " << y + 1;
    EXPECT_EQ(zaz[39], 100000 - 2461 - 38 * 2564);  // year 40: what is left (0.107 % in the table)
    EXPECT_EQ(zaz[40], 0);
}

// A 150 % 10-year asset with an uneven cost, acquired in the third quarter, with and without
// mid-quarter. Each year's Prior must equal the sum of the years before, and Accum must be Prior
// plus that year, so prior depreciation recomputed from scratch never drifts from the yearly
// amounts through rounding; the 13 years cover the recovery and all 87,654 is recovered.
TEST(MACRSLives, PriorDepreciationRecomputedEachYearEqualsTheYearsBefore)
{
    for (bool midQtr : {false, true}) {
        TMacrsBed t(2019);
        const int a = t.Add(u"08/20/19"_s, u'P', u'2', 10, 87654, {{u"MidQtr"_s, midQtr ? u"Y"_s : u"N"_s}});
        qint64 sum = 0;
        for (const TZazYear& y : FollowAsset(t.Bed, t.G, a, biReg, 2019, 2031)) {
            EXPECT_EQ(y.Prior, sum) << y.Year;
            EXPECT_EQ(y.Accum, sum + y.Zaz) << y.Year;
            sum += y.Zaz;
        }
        EXPECT_EQ(sum, 87654);
    }
}

// ------------------------------------------------------------ special allowance

TEST(MACRSSpecialAllowance, BonusRateOnBothSidesOfEachDate)
{
    // Each pair of cases straddles a change of the bonus rate. The tax year comes from the
    // acquisition date's last two digits, so the asset is always in its first year, and "$" elects
    // no life out.
    struct TCase {
        const char16_t* Acquired;
        int Rate;
    };
    const TCase cases[] = {
        {u"01/01/08", 50},  {u"09/08/10", 50},  {u"09/09/10", 100}, {u"12/31/11", 100},
        {u"01/01/12", 50},  {u"09/27/17", 50},  {u"09/28/17", 100}, {u"12/31/22", 100}, {u"01/01/23", 80},
        {u"12/31/23", 80},  {u"01/01/24", 60},  {u"12/31/24", 60},  {u"01/01/25", 40},  {u"01/19/25", 40},
        {u"01/20/25", 100}, {u"12/31/25", 100},
    };
    for (const TCase& c : cases) {
        const QString acquired = QString::fromUtf16(c.Acquired);
        TMacrsBed t(2000 + acquired.right(2).toInt());
        t.Bed.Dm.Set(u"ceStimulusLives", u"$"_s);
        const int a = t.Add(acquired, u'P', u'M', 7, 100000);
        const std::vector<TZazYear> y = FollowAsset(t.Bed, t.G, a, biReg, t.Bed.Ctx.Host.TaxYear,
                                                    t.Bed.Ctx.Host.TaxYear);
        // BonusZaz holds the rate as text; the allowance is that rate of 100,000, and the year's
        // depreciation is 14.29 % of the rest: 40,000 * 0.1429 = 5,716 at 60 %, nothing at 100 %.
        EXPECT_EQ(t.Bed.Dm.AssetValue(t.G, a, u"BonusZaz"), QString::number(c.Rate)) << acquired.toStdString();
        EXPECT_EQ(y[0].SpecAllowance, c.Rate * 1000) << acquired.toStdString();
        // The year's depreciation is on what the allowance left.
        EXPECT_EQ(y[0].Zaz, std::llround((100000 - c.Rate * 1000) * 0.1429)) << acquired.toStdString();
    }
    // Before the bonus years there is none.
    TMacrsBed t(2007);
    // With no allowance the first year is 14.29 % of the full cost, 14,290.
    t.Bed.Dm.Set(u"ceStimulusLives", u"$"_s);
    const int a = t.Add(u"12/31/07"_s, u'P', u'M', 7, 100000);
    const std::vector<TZazYear> y = FollowAsset(t.Bed, t.G, a, biReg, 2007, 2007);
    EXPECT_EQ(y[0].SpecAllowance, 0);
    EXPECT_EQ(y[0].Zaz, 14290);
}

// The bonus of a 7-year asset of $100,000 in the year it is placed in service.
qint64 FirstYearBonus(const TZazHost& host, const QString& acquired, bool elect40)
{
    // Builds its own bed from a host rather than TMacrsBed so fiscal years can be set, calls
    // SetStimulusClc on the loaded asset before recomputing the current period, and reads the
    // allowance back.
    TZazTestBed bed(host);
    bed.Dm.Set(u"ceStimulusLives", u"$"_s);
    bed.Dm.Set(u"ceSpecAllElect40", elect40 ? u"Y"_s : u"N"_s);
    const int g = bed.Dm.AddGroup();
    const int a = bed.Dm.AddAsset(g, {{u"DateAcq"_s, acquired}, {u"AssetType"_s, u"P"_s}},
                                  {{{u"Book"_s, u"F"_s}, {u"Method"_s, u"M"_s}, {u"Life"_s, u"7"_s},
                                    {u"Cost"_s, u"100000"_s}}});
    bed.Init();
    TCurrentAsset asset(bed.Ctx);
    asset->LoadRecord(g, a);
    asset->SetStimulusClc();
    RecalcAssetZaz(bed.Ctx, {acCurrent});
    return asset->SpecAllowance().AsInt();
}

TEST(MACRSSpecialAllowance, TheElectionOf40PercentIn2025)
{
    // A host whose year ends on the last day of endMonth in endYear, daysInMonth finding that day:
    // (2024, 2025, 6) ends in June of 2025 while the tax year stays 2024.
    auto fiscal = [](int taxYear, int endYear, int endMonth) {
        TZazHost host = TZazTestBed::CalendarHost(taxYear);
        host.FYEnd = QDate(endYear, endMonth, QDate(endYear, endMonth, 1).daysInMonth());
        host.FYEmo = QString::number(endMonth);
        return host;
    };
    struct TCase {
        const char* Name;
        TZazHost Host;
        const char16_t* Acquired;
        bool Elect40;
        qint64 Bonus;
    };
    const TCase cases[] = {
        {"calendar 2025, after 01/19/25", TZazTestBed::CalendarHost(2025), u"03/01/25", false, 100000},
        {"calendar 2025, after 01/19/25, elected", TZazTestBed::CalendarHost(2025), u"03/01/25", true, 40000},
        {"calendar 2025, before 01/20/25, elected or not", TZazTestBed::CalendarHost(2025), u"01/10/25", false,
         40000},
        // A fiscal year of 2024 ending in 2025 holds property of 2025 on both sides of the date.
        {"fiscal 2024 to June 2025, after 01/19/25", fiscal(2024, 2025, 6), u"03/01/25", false, 100000},
        {"fiscal 2024 to June 2025, elected", fiscal(2024, 2025, 6), u"03/01/25", true, 40000},
        {"fiscal 2024 to June 2025, before 01/20/25", fiscal(2024, 2025, 6), u"01/10/25", false, 40000},
        {"fiscal 2024 to June 2025, 2024 property", fiscal(2024, 2025, 6), u"10/01/24", false, 60000},
        // The election is open only in the first year ending after 01/19/25.
        {"fiscal 2025 to June 2026: not the first year", fiscal(2025, 2026, 6), u"08/01/25", true, 100000},
        // Permanent from 2026 on; the election is a 2025 one.
        {"calendar 2026", TZazTestBed::CalendarHost(2026), u"03/01/26", false, 100000},
        {"calendar 2026, elected", TZazTestBed::CalendarHost(2026), u"03/01/26", true, 100000},
        {"calendar 2030", TZazTestBed::CalendarHost(2030), u"06/30/30", false, 100000},
    };
    // The bonus of 100,000 of 7-year property reads the rate directly: 100,000 is 100 %, 60,000 is
    // 60 %, 40,000 is 40 %.
    for (const TCase& c : cases)
        EXPECT_EQ(FirstYearBonus(c.Host, QString::fromUtf16(c.Acquired), c.Elect40), c.Bonus) << c.Name;
}

TEST(MACRSSpecialAllowance, ElectionsSection179AndLaterYears)
{
    {
        // The 50 percent election after 09/27/17.
        TMacrsBed t(2024);
        t.Bed.Dm.Set(u"ceStimulusLives", u"$"_s);
        // The element lives in this block and only its address goes into the context's Dm, so it
        // must outlive the FollowAsset call below; set to "Y", it takes the 50 % election, giving
        // 50,000.
        TCalcElement retro50(u"ceSpecAllRetro50"_s);
        retro50.SetText(u"Y"_s);
        t.Bed.Ctx.Dm.ceSpecAllRetro50 = &retro50;
        const int a = t.Add(u"03/01/24"_s, u'P', u'M', 5, 100000);
        EXPECT_EQ(FollowAsset(t.Bed, t.G, a, biReg, 2024, 2024)[0].SpecAllowance, 50000);
    }
    {
        // Section 179 comes off first; the allowance stays with the asset later.
        TMacrsBed t(2024);
        t.Bed.Dm.Set(u"ceStimulusLives", u"$"_s);
        // Section 179 of 10,000 comes off the 100,000 first, so the 60 % allowance applies to
        // 90,000, giving 54,000, and the yearly 20 % and 32 % fall on the remaining 36,000.
        const int a = t.Add(u"03/01/24"_s, u'P', u'M', 5, 100000, {}, {{u"Sec179"_s, u"10000"_s}});
        const std::vector<TZazYear> y = FollowAsset(t.Bed, t.G, a, biReg, 2024, 2025);
        EXPECT_EQ(y[0].SpecAllowance, 54000);
        EXPECT_EQ(y[0].Zaz, 7200);                   // 20 % of 36,000
        EXPECT_EQ(y[0].Accum, 10000 + 54000 + 7200);
        EXPECT_EQ(y[1].SpecAllowance, 54000);
        EXPECT_EQ(y[1].Zaz, 11520);                  // 32 % of 36,000
    }
    {
        // The 7-year class elected out: no allowance.
        TMacrsBed t(2024);
        // Only 7 is listed: the 7-year asset gets nothing and the 5-year asset the 60 % rate of
        // its year, 60,000.
        t.Bed.Dm.Set(u"ceStimulusLives", u"$7$"_s);
        const int seven = t.Add(u"03/01/24"_s, u'P', u'M', 7, 100000);
        const int five = t.Add(u"03/01/24"_s, u'P', u'M', 5, 100000);
        EXPECT_EQ(FollowAsset(t.Bed, t.G, seven, biReg, 2024, 2024)[0].SpecAllowance, 0);
        EXPECT_EQ(FollowAsset(t.Bed, t.G, five, biReg, 2024, 2024)[0].SpecAllowance, 60000);
    }
}

// ------------------------------------------------------------ short years

TEST(MACRSShortYears, APriorShortYearKeepsItsEightMonths)
{
    // The year computed as the current short year in 2022 must be what the
    // prior depreciation of 2023 counts for it.
    for (bool tables : {false, true}) {
        // Each pass runs once with the formula and once with the tables. First 2022 is a
        // May-to-December short year, and its Prior and short-year amount come from two
        // recalculations, acPrior then acCurrent.
        TMacrsBed t(2022, tables);
        const int a = t.Add(u"06/15/19"_s, u'P', u'M', 5, 100000);
        t.Bed.Dm.Set(u"ceCurrentShortYearBeginMo", u"5"_s);
        t.Bed.Init();
        TCurrentAsset asset(t.Bed.Ctx);
        asset->LoadRecord(t.G, a);
        RecalcAssetZaz(t.Bed.Ctx, {acPrior});
        const qint64 prior2022 = asset->Prior().AsInt();
        RecalcAssetZaz(t.Bed.Ctx, {acCurrent});
        const qint64 short2022 = asset->GetZaz(0).AsInt();

        // The same months then become the prior short year of 2023: the current short year is
        // cleared, the prior short year's begin and end are set, and the bed moves to 2023, where
        // Prior must count those eight months exactly as the short year computed them.
        t.Bed.Dm.Set(u"ceCurrentShortYearBeginMo", QString());
        t.Bed.Dm.Set(u"cePriorShortYearBegin", u"05/01/22"_s);
        t.Bed.Dm.Set(u"cePriorShortYearEnd", u"12/31/22"_s);
        t.Bed.SetCalendarYear(2023);
        TCurrentAsset later(t.Bed.Ctx);
        later->LoadRecord(t.G, a);
        RecalcAssetZaz(t.Bed.Ctx, {acPrior});
        EXPECT_EQ(later->Prior().AsInt(), prior2022 + short2022) << (tables ? "tables" : "formula");
    }
}

}  // namespace
