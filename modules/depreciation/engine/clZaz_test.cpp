/*
 * Tests the engine's basic helpers: book letters and their indexes, text dates with two-digit
 * years read around a reference year, the year table that TProgramDates builds from the
 * fiscal-year end and short-year settings, interim periods, and client rules for bonus
 * depreciation, Section 179 and the kept books. Most tests build a TZazTestBed, set data values,
 * and only then call Init, which reads them into the context; changing a value later takes another
 * Init.
 */
#include "modules/depreciation/engine/clZaz.h"

#include "modules/depreciation/engine/ZazData_fixture.h"

#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// ------------------------------------------------------------ books

TEST(GetBookIndex, LettersOfTheBooks)
{
    struct TCase {
        const char16_t* Text;
        TBookIndex Book;
    };
    // Blank or space-only text means the regular book, leading spaces are skipped, and only the
    // first letter counts, so "Other" gives biOther.
    const TCase cases[] = {{u"F", biReg}, {u"A", biAMT}, {u"C", biACE}, {u"B", biInt}, {u"S", biState},
                           {u"O", biOther}, {u"", biReg}, {u"  ", biReg}, {u" A", biAMT}, {u"Other", biOther}};
    for (const TCase& c : cases)
        EXPECT_EQ(GetBookIndex(QString::fromUtf16(c.Text)), c.Book) << QString::fromUtf16(c.Text).toStdString();
    // Each letter in the Book table gives back its own index.
    for (int b = 0; b < BookCount; ++b)
        EXPECT_EQ(GetBookIndex(Book[size_t(b)]), TBookIndex(b));
}

TEST(GetBookIndex, AnythingElseIsRefusedByName)
{
    struct TCase {
        const char16_t* Text;
        const char16_t* Message;
    };
    // The message quotes the bad letter; "0" is shown as "(zero)".
    const TCase cases[] = {{u"b", u"Invalid BookIndex letter (b)"},
                           {u"0", u"Invalid BookIndex letter (zero)"},
                           {u"3", u"Invalid BookIndex letter (3)"}};
    for (const TCase& c : cases) {
        try {
            GetBookIndex(QString::fromUtf16(c.Text));
            ADD_FAILURE() << "accepted " << QString::fromUtf16(c.Text).toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf16(c.Message));
        }
    }
}

// ------------------------------------------------------------ dates

TEST(DayOfText, TwoDigitYearsAroundTheTaxYear)
{
    struct TCase {
        const char16_t* Text;
        int Reference;
        QDate Expected;
    };
    // With 2024 as the reference, 30 reads as 2030 and 31 as 1931. Four-digit years are taken as
    // written, and one-digit months and days are accepted.
    const TCase cases[] = {
        {u"12/31/80", 2024, QDate(1980, 12, 31)}, {u"06/30/30", 2024, QDate(2030, 6, 30)},
        {u"06/30/31", 2024, QDate(1931, 6, 30)},  {u"01/01/00", 2000, QDate(2000, 1, 1)},
        {u"03/10/86", 2003, QDate(1986, 3, 10)},  {u"03/01/03", 2003, QDate(2003, 3, 1)},
        {u"01/01/05", 1999, QDate(2005, 1, 1)},   {u"07/15/1997", 2024, QDate(1997, 7, 15)},
        {u"7/4/24", 2024, QDate(2024, 7, 4)},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DateOfDay(DayOfText(QString::fromUtf16(c.Text), c.Reference)), c.Expected)
            << QString::fromUtf16(c.Text).toStdString() << " in " << c.Reference;
}

TEST(ExpandTwoDigitYear, AtMostSixYearsPastTheReference)
{
    struct TCase {
        int Digits;
        int Reference;
        int Year;
    };
    // A two-digit year lands at most six years after the reference. In 1999, 05 is 2005 but 06 is
    // 1906; in 2094, 00 is 2100.
    const TCase cases[] = {
        {30, 2024, 2030}, {31, 2024, 1931}, {0, 2024, 2000}, {99, 2024, 1999}, {24, 2024, 2024},
        {5, 1999, 2005},  {6, 1999, 1906},  {99, 2093, 2099}, {0, 2094, 2100},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ExpandTwoDigitYear(c.Digits, c.Reference), c.Year) << c.Digits << " in " << c.Reference;
}

TEST(DayOfText, EmptyAndBadTexts)
{
    bool ok = false;
    // An empty date, with or without slashes, is 0 and still valid. An impossible one is 0 with ok
    // false.
    EXPECT_EQ(DayOfText(u"//", 2024, &ok), 0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(DayOfText(u"", 2024, &ok), 0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(DayOfText(u"13/45/24", 2024, &ok), 0);
    EXPECT_FALSE(ok);
    // A zero day prints as empty text. Adding a year to 29 February gives 28 February.
    EXPECT_EQ(MdyText(ZazDay(2024, 2, 29)), u"02/29/24"_s);
    EXPECT_EQ(MdyText(0), QString());
    EXPECT_EQ(AddYears(ZazDay(2024, 2, 29), 1), ZazDay(2025, 2, 28));
}

// A part of ten or more digits would overflow as it is read (caught under
// UBSan); it is simply no date, whichever part it is.
TEST(DayOfText, OverlongPartsAreNoDate)
{
    for (const char16_t* text : {u"1/1/99999999999", u"1/1/2147483648", u"12345678901/1/2024", u"1/9999999999/2024",
                                 u"01/01/00000000000000000002024", u"1-1-99999999999999999999"}) {
        // ok starts true, so the test proves the call sets it to false.
        bool ok = true;
        EXPECT_EQ(DayOfText(text, 2024, &ok), 0) << QString::fromUtf16(text).toStdString();
        EXPECT_FALSE(ok) << QString::fromUtf16(text).toStdString();
    }
}

// ------------------------------------------------------------ the year table

TEST(ProgramDates, CalendarYearClient)
{
    // Calendar 2024: the table reaches back to 1913 and forward to 2029. A date of 0 maps to index
    // −1, and 4 July 2020 to −4.
    TZazTestBed bed(2024);
    bed.Init();
    const TProgramDates& pd = *bed.Ctx.ProgDates;
    EXPECT_EQ(bed.Dm.Get(u"ceFYBegin"), u"01/01/24"_s);
    EXPECT_EQ(bed.Dm.Get(u"ceFYEnd"), u"12/31/24"_s);
    EXPECT_EQ(pd.YearStart(-1).AsStr(), u"01/01/23"_s);
    EXPECT_EQ(pd.YearEnd(-1).AsStr(), u"12/31/23"_s);
    EXPECT_EQ(pd.YearStart(1).AsStr(), u"01/01/25"_s);
    EXPECT_EQ(pd.YearEnd(1).AsStr(), u"12/31/25"_s);
    EXPECT_EQ(pd.YearStart(-111).AsDate(), ZazDay(1913, 1, 1));
    EXPECT_EQ(pd.YearEnd(5).AsDate(), ZazDay(2029, 12, 31));
    EXPECT_EQ(pd.MonthsInYear(0), 12);
    EXPECT_EQ(pd.ShortYear().Index, 6);
    EXPECT_EQ(pd.YearIndexOf(ZazDay(2020, 7, 4)), -4);
    EXPECT_EQ(pd.YearIndexOf(0), -1);
}

TEST(ProgramDates, FiscalYearClients)
{
    // Each case gives an FYEnd, its month, and the expected start of the current and prior years.
    struct TCase {
        QDate FYEnd;
        int Month;
        TZazDay Begin;
        TZazDay PriorStart;
    };
    const TCase cases[] = {
        {QDate(2025, 1, 31), 1, ZazDay(2024, 2, 1), ZazDay(2023, 2, 1)},
        {QDate(2025, 6, 30), 6, ZazDay(2024, 7, 1), ZazDay(2023, 7, 1)},
        // A year ending with February begins on 1 March, in a leap year too.
        {QDate(2025, 2, 28), 2, ZazDay(2024, 3, 1), ZazDay(2023, 3, 1)},
        {QDate(2024, 2, 29), 2, ZazDay(2023, 3, 1), ZazDay(2022, 3, 1)},
    };
    // FYEnd and FYEmo are set on the host before the bed is built. The prior year ends the day
    // before the current one begins, and every year starts on the 1st.
    for (const TCase& c : cases) {
        TZazHost host = TZazTestBed::CalendarHost(2024);
        host.FYEnd = c.FYEnd;
        host.FYEmo = QString::number(c.Month);
        TZazTestBed bed(host);
        bed.Init();
        const TProgramDates& pd = *bed.Ctx.ProgDates;
        EXPECT_EQ(pd.YearStart(0).AsDate(), c.Begin) << c.FYEnd.toString().toStdString();
        EXPECT_EQ(pd.YearStart(-1).AsDate(), c.PriorStart) << c.FYEnd.toString().toStdString();
        EXPECT_EQ(pd.YearEnd(-1).AsDate(), c.Begin - 1) << c.FYEnd.toString().toStdString();
        EXPECT_EQ(pd.MonthsInYear(0), 12);
        for (int i = -5; i < 0; ++i)
            EXPECT_EQ(DayOfMonth(pd.YearStart(i).AsDate()), 1) << "year " << i;
    }
}

TEST(ProgramDates, ShortYears)
{
    {
        // The current year begins in April.
        TZazTestBed bed(2024);
        // The year begins in April, so the current year is short: 9 months and index 0.
        bed.Dm.Set(u"ceCurrentShortYearBeginMo", u"4"_s);
        bed.Init();
        const TProgramDates& pd = *bed.Ctx.ProgDates;
        EXPECT_EQ(bed.Dm.Get(u"ceFYBegin"), u"04/01/24"_s);
        EXPECT_EQ(pd.ShortYear().syKind, syCurr);
        EXPECT_EQ(pd.ShortYear().Index, 0);
        EXPECT_EQ(pd.ShortYear().ExactMonths(), 9);
        EXPECT_EQ(pd.MonthsInYear(0), 9);
    }
    {
        // A prior short year of 05/01/22 to 12/31/22.
        TZazTestBed bed(2024);
        // A prior short year of 8 months at index −2; the year before it ends 04/30/22, so the
        // earlier full years shift to May starts.
        bed.Dm.Set(u"cePriorShortYearBegin", u"05/01/22"_s);
        bed.Dm.Set(u"cePriorShortYearEnd", u"12/31/22"_s);
        bed.Init();
        const TProgramDates& pd = *bed.Ctx.ProgDates;
        EXPECT_EQ(pd.ShortYear().syKind, syPrior);
        EXPECT_EQ(pd.ShortYear().Index, -2);
        EXPECT_EQ(pd.YearStart(-2).AsStr(), u"05/01/22"_s);
        EXPECT_EQ(pd.YearEnd(-3).AsStr(), u"04/30/22"_s);
        EXPECT_EQ(pd.YearStart(-3).AsStr(), u"05/01/21"_s);
        EXPECT_EQ(pd.MonthsInYear(-2), 8);
        EXPECT_EQ(pd.ShortYear().ExactMonths(), 0);
    }
    {
        // Next year's short year ends in June: it starts where this year ends.
        TZazTestBed bed(2024);
        // The short year runs 01/01/25 to 06/30/25 at index 1, while the table's year 1 keeps a
        // full-year end.
        bed.Dm.Set(u"ceNextYearsShortYearEndMo", u"6"_s);
        bed.Init();
        const TProgramDates& pd = *bed.Ctx.ProgDates;
        EXPECT_EQ(pd.ShortYear().syKind, syNext);
        EXPECT_EQ(pd.ShortYear().Start().AsStr(), u"01/01/25"_s);
        EXPECT_EQ(pd.ShortYear().Stop().AsStr(), u"06/30/25"_s);
        EXPECT_EQ(pd.ShortYear().Index, 1);
        EXPECT_EQ(pd.YearEnd(1).AsStr(), u"12/31/25"_s);  // the table's year 1 stays a full year
    }
    {
        TZazTestBed bed(2024);
        // Month 13 is only rejected when Init reads it.
        bed.Dm.Set(u"ceCurrentShortYearBeginMo", u"13"_s);
        EXPECT_THROW(bed.Init(), EInvalidEntry);
    }
}

TEST(ProgramDates, TheFiscalYearEndMonthMustBeAMonth)
{
    // A blank, non-numeric or out-of-range month fails in the TProgramDates constructor itself.
    for (const char16_t* text : {u"", u"x", u"13", u"0"}) {
        TZazHost host = TZazTestBed::CalendarHost(2024);
        host.FYEmo = QString::fromUtf16(text);
        EXPECT_THROW(TProgramDates{host}, Exception) << QString::fromUtf16(text).toStdString();
    }
}

TEST(ProgramDates, InterimPeriod)
{
    TZazTestBed bed(2024);
    bed.Init();
    TProgramDates& pd = *bed.Ctx.ProgDates;
    // SetInterimDate returns true when the period changes and false when it is already that month.
    EXPECT_TRUE(pd.SetInterimDate(u"Dec 2024"));
    EXPECT_EQ(pd.InterimDate().Start().AsStr(), u"01/01/24"_s);
    EXPECT_EQ(pd.InterimDate().Stop().AsDate(), ZazDay(2024, 12, 31));
    EXPECT_EQ(pd.InterimDate().Months(), 12);
    EXPECT_EQ(pd.InterimDate().DayAfterInterimPeriodEnd().AsDate(), ZazDay(2025, 1, 1));
    EXPECT_FALSE(pd.SetInterimDate(u"Dec 2024"));

    // An interim month after the year end starts a new period on 01/01/25 running three months.
    EXPECT_TRUE(pd.SetInterimDate(u"Mar 2025"));
    EXPECT_EQ(pd.InterimDate().Start().AsDate(), ZazDay(2025, 1, 1));
    EXPECT_EQ(pd.InterimDate().Months(), 3);
    EXPECT_EQ(pd.InterimDate().DayAfterInterimPeriodEnd().AsDate(), ZazDay(2025, 4, 1));

    // An unknown month name, or a month without a year, throws.
    EXPECT_THROW(pd.SetInterimDate(u"Foo 2025"), EInvalidEntry);
    EXPECT_THROW(pd.SetInterimDate(u"Mar"), EInvalidEntry);
}

// ------------------------------------------------------------ client rules

TEST(ProgramDates, BonusDepreciationYears)
{
    struct TCase {
        int Year;
        bool Bonus;
    };
    // Only 2007 is expected to give false; 2008 and every later year listed give true.
    for (const TCase& c : {TCase{2007, false}, TCase{2008, true}, TCase{2024, true}, TCase{2025, true}, TCase{2026, true}, TCase{2031, true}}) {
        TZazTestBed bed(c.Year);
        bed.Init();
        EXPECT_EQ(BonusDepreciationYear(bed.Ctx), c.Bonus) << c.Year;
    }
}

TEST(ProgramDates, Section179OfFiduciaries)
{
    {
        TZazTestBed bed(2024);
        bed.Init();
        EXPECT_TRUE(AllowSec179(bed.Ctx));
        // Client type is read at each call, so changing it after Init takes effect. A fiduciary
        // gets Section 179 for a 2011 date but not for 2012.
        bed.Ctx.Host.ClientType = u'F';
        EXPECT_FALSE(AllowSec179(bed.Ctx));
        EXPECT_TRUE(AllowSec179(bed.Ctx, ZazDay(2011, 6, 1)));
        EXPECT_FALSE(AllowSec179(bed.Ctx, ZazDay(2012, 6, 1)));
    }
    {
        TZazHost host = TZazTestBed::CalendarHost(2011);
        host.ClientType = u'F';
        TZazTestBed bed(host);
        bed.Init();
        EXPECT_TRUE(AllowSec179(bed.Ctx));
        EXPECT_TRUE(AllowSec179(bed.Ctx, ZazDay(2011, 6, 1)));
        EXPECT_FALSE(AllowSec179(bed.Ctx, ZazDay(2012, 6, 1)));
    }
}

TEST(ProgramSettings, OptionsAndBooksKept)
{
    TZazTestBed bed(2024);
    bed.Dm.Set(u"ceKeepAMT", u"Y"_s);
    bed.Dm.Set(u"ceKeepState", u"Y"_s);
    bed.Dm.Set(u"ceUseTaxTables", u"Y"_s);
    bed.Dm.Set(u"ceOver40PercentInLastQtr", u"Y"_s);
    bed.Init();
    const TProgramSettings& ops = bed.Ctx.CalcOps;
    // The regular book is always kept; AMT and state come from the two options.
    EXPECT_EQ(ops.BooksToKeep, (TBookIndexSet{biReg, biAMT, biState}));
    EXPECT_TRUE(ops.UseIRSTables);
    EXPECT_FALSE(ops.StraightLineOption);
    EXPECT_TRUE(ops.ProgramDeterminesMidQtr);
    EXPECT_TRUE(ops.Over40PercentInLastQtr());

    // The preparer decides the mid-quarter convention: the program's 40 percent flag is off.
    bed.Dm.Set(u"ceMidQtrOption", u"Y"_s);
    bed.Init();
    EXPECT_FALSE(bed.Ctx.CalcOps.ProgramDeterminesMidQtr);
    EXPECT_FALSE(bed.Ctx.CalcOps.Over40PercentInLastQtr());
    bed.Ctx.CalcOps.SetOver40PercentInLastQtr(true);
    EXPECT_FALSE(bed.Ctx.CalcOps.Over40PercentInLastQtr());
}

}  // namespace
