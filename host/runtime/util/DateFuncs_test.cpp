/*
 * Checks the date helpers with table-driven gtest cases, each row an input and its expected
 * result, streaming the input or a reason into any failure message. Two-digit years widen against
 * the current calendar year, so cases with "24" or "99" follow the window ExpandYear draws around
 * today.
 */
#include "host/runtime/util/DateFuncs.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include <iterator>

namespace {

// ---------------------------------------------------------------- ExpandYear

struct ExpandCase {
    int year;
    int reference;
    int expected;
};

// With reference 2024 the window ends at 24 + 10 = 34, so 34 becomes 2034 and 35 becomes 1935.
// With 1975 it ends at 85, so 86 drops back to 1886. Values of 100 or more come back unchanged.
TEST(ExpandYear, WidensTwoDigitYearsAroundTheReferenceYear)
{
    const ExpandCase cases[] = {
        {5, 2024, 2005},
        {0, 2024, 2000},
        {24, 2024, 2024},
        {34, 2024, 2034},   // ten years ahead is still this century
        {35, 2024, 1935},   // one more is the century before
        {99, 2024, 1999},
        {50, 1975, 1950},
        {86, 1975, 1886},
        {2024, 1990, 2024}, // four digits are kept
        {100, 2024, 100},
        {1999, 2024, 1999},
    };
    for (const ExpandCase& c : cases)
        EXPECT_EQ(ExpandYear(c.year, c.reference), c.expected)
            << "year " << c.year << " reference " << c.reference;
}

// now % 100 always lies at or below its own window end, so it widens into the current century and
// gives now back, whether the reference is left out or passed as 0.
TEST(ExpandYear, ZeroReferenceMeansTheCurrentYear)
{
    const int now = QDate::currentDate().year();
    EXPECT_EQ(ExpandYear(now % 100), now);
    EXPECT_EQ(ExpandYear(now % 100, 0), now);
}

// ------------------------------------------------------------- mdyToDateTime

struct ParseCase {
    const char16_t* text;
    QDate expected;
};

// With 2025 as the current year the window ends at 35, so "24" gives 2024, "00" gives 2000 and
// "99" gives 1999; four-digit years such as 1776 are taken as written. Bare digits split as two
// for the month, two for the day and the rest for the year, so "010224" is January 2, 2024.
TEST(MdyToDateTime, AcceptsTheWrittenForms)
{
    const ParseCase cases[] = {
        {u"01/02/24", QDate(2024, 1, 2)},
        {u"1/2/24", QDate(2024, 1, 2)},
        {u"01/02/2024", QDate(2024, 1, 2)},
        {u"1/2/2024", QDate(2024, 1, 2)},
        {u"01-02-24", QDate(2024, 1, 2)},
        {u"01-02-2024", QDate(2024, 1, 2)},
        {u"010224", QDate(2024, 1, 2)},
        {u"01022024", QDate(2024, 1, 2)},
        {u"  12/31/2024\t", QDate(2024, 12, 31)},
        {u"02/29/24", QDate(2024, 2, 29)},
        {u"12/31/99", QDate(1999, 12, 31)},
        {u"01/01/00", QDate(2000, 1, 1)},
        {u"07/04/1776", QDate(1776, 7, 4)},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(mdyToDateTime(QString::fromUtf16(c.text)), c.expected)
            << QString::fromUtf16(c.text).toStdString();
}

// Traced reasons: "1/2/3" and "1/2/024" have a year part of neither 2 nor 4 digits; "0102245" has
// seven digits; "013224" asks for day 32; "01/02-24" and "-1/2/24" lack a second matching
// separator; "+1/2/24" starts with a separator other than "/" or "-"; "1/2/24/5" puts a non-digit
// in the year part.
TEST(MdyToDateTime, RejectsWhatIsNotACalendarDate)
{
    const char16_t* const cases[] = {
        u"", u"   ", u"abc", u"n/a",
        u"02/30/24", u"02/29/23", u"13/01/24", u"00/10/24", u"04/31/24", u"04/00/24",
        u"1/2", u"1/2/3", u"1/2/024", u"1/2/20245", u"123/1/24", u"1//24", u"/1/24",
        u"01/02-24", u"01.02.24", u"01 02 24", u"1/2/24x", u"x1/2/24", u"1/2/24/5",
        u"0102245", u"12345", u"013224", u"-1/2/24", u"+1/2/24",
        u"\uFF11/2/24", // a full-width digit is not a digit of a date
    };
    for (const char16_t* text : cases)
        EXPECT_FALSE(mdyToDateTime(QString::fromUtf16(text)).isValid())
            << QString::fromUtf16(text).toStdString();
}

// ---------------------------------------------------------- DateIntoMDY, RawDate

TEST(DateIntoMDY, WritesLeadingZerosAndTheChosenYearWidth)
{
    EXPECT_EQ(DateIntoMDY(QDate(2024, 1, 2)), u"01/02/24");
    EXPECT_EQ(DateIntoMDY(QDate(2024, 1, 2), true), u"01/02/2024");
    EXPECT_EQ(DateIntoMDY(QDate(2000, 12, 5)), u"12/05/00");
    EXPECT_EQ(DateIntoMDY(QDate(1999, 11, 30), true), u"11/30/1999");
    EXPECT_EQ(DateIntoMDY(QDate()), u"");
    EXPECT_EQ(DateIntoMDY(QDate(), true), u"");
}

// The two-digit round trip relies on the expansion window: with 2025 as the current year, "31"
// reads back as 2031 and "87" as 1987.
TEST(DateIntoMDY, ReadsBackAsTheSameDate)
{
    for (const QDate& d : {QDate(2024, 2, 29), QDate(2031, 12, 31), QDate(1987, 6, 1)}) {
        EXPECT_EQ(mdyToDateTime(DateIntoMDY(d, true)), d);
        EXPECT_EQ(mdyToDateTime(DateIntoMDY(d)), d);
    }
}

// The text comes back trimmed but not reformatted, so "1/2/2024" keeps its one-digit month and
// day.
TEST(RawDate, KeepsOnlyValidDates)
{
    EXPECT_EQ(RawDate(QStringLiteral(" 01/02/24 ")), u"01/02/24");
    EXPECT_EQ(RawDate(QStringLiteral("1/2/2024")), u"1/2/2024");
    EXPECT_EQ(RawDate(QStringLiteral("02/30/24")), u"");
    EXPECT_EQ(RawDate(QStringLiteral("soon")), u"");
    EXPECT_EQ(RawDate(QString()), u"");
}

// ---------------------------------------------------------------- holidays

struct DayCase {
    QDate date;
    bool expected;
    const char* why;
};

// Weekday holidays count from the first of the month: January 1, 2024 is a Monday, so the third
// Monday is the 15th. The last Monday of May steps back 4 days from Friday May 31 to the 27th.
// December 31, 2024 is no holiday because January 1, 2025 is a Wednesday.
TEST(IsLegalHoliday, KnowsEachHolidayOnItsDay)
{
    const DayCase cases[] = {
        {QDate(2024, 1, 1), true, "New Year's Day"},
        {QDate(2024, 1, 15), true, "Martin Luther King Jr. Day, 3rd Monday"},
        {QDate(2024, 1, 8), false, "2nd Monday of January"},
        {QDate(2024, 1, 22), false, "4th Monday of January"},
        {QDate(2024, 2, 19), true, "Washington's Birthday, 3rd Monday"},
        {QDate(2024, 2, 22), false, "Washington's actual birthday is no holiday"},
        {QDate(2024, 4, 16), true, "Emancipation Day on a Tuesday"},
        {QDate(2024, 5, 27), true, "Memorial Day, last Monday"},
        {QDate(2024, 5, 20), false, "next-to-last Monday of May"},
        {QDate(2021, 5, 31), true, "Memorial Day on the 31st"},
        {QDate(2024, 6, 19), true, "Juneteenth"},
        {QDate(2024, 7, 4), true, "Independence Day"},
        {QDate(2024, 9, 2), true, "Labor Day, 1st Monday"},
        {QDate(2024, 9, 9), false, "2nd Monday of September"},
        {QDate(2024, 10, 14), true, "Columbus Day, 2nd Monday"},
        {QDate(2024, 11, 11), true, "Veterans Day"},
        {QDate(2024, 11, 28), true, "Thanksgiving, 4th Thursday"},
        {QDate(2024, 11, 21), false, "3rd Thursday of November"},
        {QDate(2024, 11, 29), false, "the day after Thanksgiving"},
        {QDate(2024, 12, 25), true, "Christmas"},
        {QDate(2024, 12, 24), false, "Christmas Eve on a Tuesday"},
        {QDate(2024, 12, 31), false, "New Year's Eve when January 1 is a Wednesday"},
        {QDate(2024, 4, 15), false, "an ordinary Monday"},
        {QDate(2024, 3, 15), false, "an ordinary Friday"},
    };
    for (const DayCase& c : cases)
        EXPECT_EQ(IsLegalHoliday(c.date), c.expected) << c.why << " " << c.date.toString().toStdString();
}

// December 31, 2021 matches because the check also looks at the next year's New Year's Day. The
// last two rows show the move goes one way only: Sunday holidays never make the Friday before a
// holiday, nor Saturday ones the Monday after.
TEST(IsLegalHoliday, WeekendHolidaysAreObservedOnTheNearestWeekday)
{
    const DayCase cases[] = {
        {QDate(2021, 12, 31), true, "New Year's Day 2022 is a Saturday"},
        {QDate(2023, 4, 17), true, "Emancipation Day 2023 is a Sunday"},
        {QDate(2022, 4, 15), true, "Emancipation Day 2022 is a Saturday"},
        {QDate(2011, 4, 15), true, "Emancipation Day 2011 is a Saturday"},
        {QDate(2021, 6, 18), true, "Juneteenth 2021 is a Saturday"},
        {QDate(2021, 7, 5), true, "Independence Day 2021 is a Sunday"},
        {QDate(2026, 7, 3), true, "Independence Day 2026 is a Saturday"},
        {QDate(2023, 11, 10), true, "Veterans Day 2023 is a Saturday"},
        {QDate(2022, 12, 26), true, "Christmas 2022 is a Sunday"},
        {QDate(2023, 1, 2), true, "New Year's Day 2023 is a Sunday"},
        {QDate(2023, 4, 14), false, "Friday before a Sunday holiday"},
        {QDate(2022, 4, 18), false, "Monday after a Saturday holiday"},
    };
    for (const DayCase& c : cases)
        EXPECT_EQ(IsLegalHoliday(c.date), c.expected) << c.why;
}

// Each fixed holiday's first year and the 1986 check for the third Monday of January decide these
// rows; once Juneteenth counts, 2022's Sunday date is observed on Monday the 20th.
TEST(IsLegalHoliday, NewerHolidaysCountOnlyFromTheirFirstYear)
{
    const DayCase cases[] = {
        {QDate(2020, 6, 19), false, "Juneteenth before 2021"},
        {QDate(2022, 6, 20), true, "Juneteenth 2022 (Sunday) observed Monday"},
        {QDate(2004, 4, 16), false, "Emancipation Day before 2005"},
        {QDate(2007, 4, 16), true, "Emancipation Day 2007"},
        {QDate(1985, 1, 21), false, "3rd Monday of January before 1986"},
        {QDate(1986, 1, 20), true, "first Martin Luther King Jr. Day"},
    };
    for (const DayCase& c : cases)
        EXPECT_EQ(IsLegalHoliday(c.date), c.expected) << c.why;
}

TEST(IsBusinessDay, ExcludesWeekendsAndHolidays)
{
    const DayCase cases[] = {
        {QDate(2024, 4, 15), true, "Monday"},
        {QDate(2024, 4, 19), true, "Friday"},
        {QDate(2024, 4, 20), false, "Saturday"},
        {QDate(2024, 4, 21), false, "Sunday"},
        {QDate(2024, 7, 4), false, "Independence Day on a Thursday"},
        {QDate(2021, 12, 31), false, "observed New Year's Day"},
        {QDate(2022, 1, 1), false, "New Year's Day on a Saturday"},
        {QDate(), false, "no date"},
    };
    for (const DayCase& c : cases)
        EXPECT_EQ(IsBusinessDay(c.date), c.expected) << c.why;
    EXPECT_FALSE(IsLegalHoliday(QDate()));
}

// ------------------------------------------------------------ GoodBusinessDay

struct MoveCase {
    const char16_t* text;
    int direction;
    const char16_t* expected;
};

// A function pointer lets one table form serve both GoodBusinessDay and BumpDate; default
// arguments leave their type as QString (*)(const QString&, int).
void ExpectMoves(const MoveCase* begin, const MoveCase* end, QString (*fn)(const QString&, int))
{
    for (const MoveCase* c = begin; c != end; ++c) {
        const QString text = QString::fromUtf16(c->text);
        EXPECT_EQ(fn(text, c->direction), QString::fromUtf16(c->expected))
            << "'" << text.toStdString() << "' by " << c->direction;
    }
}

// Traced: 04/15/23 is a Saturday, then Sunday, then Monday the 17th with Emancipation Day
// observed, so Tuesday the 18th. Going back from Saturday 07/04/2026 skips Friday the 3rd, its
// observed day, and lands on Thursday the 2nd. Direction 0 steps forward like 1.
TEST(GoodBusinessDay, MovesDueDatesPastWeekendsAndHolidays)
{
    const MoveCase cases[] = {
        {u"04/15/23", 1, u"04/18/23"},      // Saturday, Sunday, observed Emancipation Day
        {u"04/15/2022", 1, u"04/18/2022"},  // Friday, but Emancipation Day is observed on it
        {u"04/15/2011", 1, u"04/18/2011"},
        {u"04/15/2007", 1, u"04/17/2007"},  // Sunday, then Emancipation Day Monday
        {u"04/15/2024", 1, u"04/15/2024"},  // already a business day
        {u"12/31/2021", 1, u"01/03/2022"},  // across the year end
        {u"11/28/2024", 1, u"11/29/2024"},
        {u"05/25/2024", 1, u"05/28/2024"},  // Memorial Day weekend
        {u"07/04/2026", 1, u"07/06/2026"},
        {u"07/04/2026", 0, u"07/06/2026"},  // zero goes forward
        {u"07/04/2026", -1, u"07/02/2026"}, // back past the observed Friday
        {u"01/01/22", -1, u"12/30/21"},     // back across the year end
        {u"04/15/23", -1, u"04/14/23"},
        {u"04/15/2024", -1, u"04/15/2024"},
    };
    ExpectMoves(std::begin(cases), std::end(cases), &GoodBusinessDay);
}

// The separator and year width come from the input, but month and day are always written with two
// digits and blanks around the input are dropped.
TEST(GoodBusinessDay, KeepsTheFormOfTheText)
{
    const MoveCase cases[] = {
        {u"4/15/23", 1, u"04/18/23"},
        {u"4/15/2024", 1, u"04/15/2024"},
        {u" 04/15/23 ", 1, u"04/18/23"},
        {u"04-15-2023", 1, u"04-18-2023"},
        {u"041523", 1, u"041823"},
        {u"04152023", 1, u"04182023"},
    };
    ExpectMoves(std::begin(cases), std::end(cases), &GoodBusinessDay);
}

TEST(GoodBusinessDay, LeavesNonDatesAlone)
{
    const MoveCase cases[] = {
        {u"", 1, u""},
        {u"  ", 1, u"  "},
        {u"n/a", 1, u"n/a"},
        {u"02/30/24", 1, u"02/30/24"},
        {u"13/01/24", -1, u"13/01/24"},
    };
    ExpectMoves(std::begin(cases), std::end(cases), &GoodBusinessDay);
}

// ---------------------------------------------------------------- ReplaceYear

TEST(ReplaceYear, FillsEachYearMark)
{
    // Every occurrence of a mark is replaced; shorter runs such as "$$$" or "**" stay as they are.
    EXPECT_EQ(ReplaceYear(QStringLiteral("Form 990 for $$$$"), 2024), u"Form 990 for 2024");
    EXPECT_EQ(ReplaceYear(QStringLiteral("$$$$ **** ^^^^ %%%% RYr4"), 2024), u"2024 2023 2022 2021 2020");
    EXPECT_EQ(ReplaceYear(QStringLiteral("****-$$$$ and ****"), 2015), u"2014-2015 and 2014");
    EXPECT_EQ(ReplaceYear(QStringLiteral("Prior year"), 2024), u"Prior year");
    EXPECT_EQ(ReplaceYear(QStringLiteral("$$$ ** ^^"), 2024), u"$$$ ** ^^");
    EXPECT_EQ(ReplaceYear(QString(), 2024), u"");
}

// ------------------------------------------------------------------ BumpDate

TEST(BumpDate, MovesByWholeYearsInTheSameForm)
{
    // 12/31/99 reads as 1999, moves to 2000 and is written 00 in the two-digit form. A move of 0
    // years gives the same date back in the same form.
    const MoveCase cases[] = {
        {u"04/15/24", 1, u"04/15/25"},
        {u"04/15/2024", 1, u"04/15/2025"},
        {u"1/5/25", 1, u"01/05/26"},
        {u"01-05-2025", 1, u"01-05-2026"},
        {u"010525", 1, u"010526"},
        {u"12/31/99", 1, u"12/31/00"},      // across the century in two digits
        {u"01/05/2025", -1, u"01/05/2024"},
        {u"01/05/2025", 3, u"01/05/2028"},
        {u"01/05/2025", 0, u"01/05/2025"},
    };
    ExpectMoves(std::begin(cases), std::end(cases), &BumpDate);
}

// addYears lands February 29 on February 28 when the target year has no leap day: 2025, 2023 and
// 2100, which divides by 100 but not by 400. 2000 divides by 400 and keeps the 29th.
TEST(BumpDate, LeapDayFallsBackToFebruary28)
{
    const MoveCase cases[] = {
        {u"02/29/2024", 1, u"02/28/2025"},
        {u"02/29/2024", -1, u"02/28/2023"},
        {u"02/29/2024", 4, u"02/29/2028"},
        {u"02/28/2023", 1, u"02/28/2024"},  // no jump to the 29th
        {u"02/29/96", 4, u"02/29/00"},      // 2000 is a leap year
        {u"02/29/2096", 4, u"02/28/2100"},  // 2100 is not
    };
    ExpectMoves(std::begin(cases), std::end(cases), &BumpDate);
}

// 02/29/23 is no valid date because 2023 has no leap day, so the text comes back as it is.
TEST(BumpDate, LeavesNonDatesAlone)
{
    const MoveCase cases[] = {
        {u"", 1, u""},
        {u"abc", 1, u"abc"},
        {u"13/01/24", 1, u"13/01/24"},
        {u"02/29/23", 1, u"02/29/23"},
    };
    ExpectMoves(std::begin(cases), std::end(cases), &BumpDate);
}

} // namespace
