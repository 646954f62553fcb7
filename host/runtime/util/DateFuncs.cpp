#include "host/runtime/util/DateFuncs.h"

#include "host/runtime/util/AsciiDigit.h"

#include <QStringView>

namespace {

// How a date text was written, so that a date moved by us is written back the
// way the preparer or the data file had it.
struct DateForm {
    QChar separator;          // '/', '-', or null for the bare digit forms
    bool fourDigitYear = false;
};

// Digits only, 1..4 of them: anything else is not part of a date.
bool ParseNumber(QStringView part, int minDigits, int maxDigits, int* value)
{
    if (part.size() < minDigits || part.size() > maxDigits)
        return false;
    int v = 0;
    for (QChar c : part) {
        if (!IsAsciiDigit(c))
            return false;
        v = v * 10 + (c.unicode() - u'0');
    }
    *value = v;
    return true;
}

QDate ParseMdy(const QString& text, DateForm* form)
{
    const QStringView t = QStringView(text).trimmed();
    int month = 0, day = 0, year = 0;
    DateForm f;

    bool allDigits = !t.isEmpty();
    for (QChar c : t)
        allDigits = allDigits && IsAsciiDigit(c);

    if (allDigits) {
        if (t.size() != 6 && t.size() != 8)
            return {};
        ParseNumber(t.mid(0, 2), 2, 2, &month);
        ParseNumber(t.mid(2, 2), 2, 2, &day);
        ParseNumber(t.mid(4), 2, 4, &year);
        f.fourDigitYear = t.size() == 8;
    } else {
        qsizetype first = 0;
        while (first < t.size() && IsAsciiDigit(t[first]))
            ++first;
        if (first >= t.size())
            return {};
        f.separator = t[first];
        if (f.separator != u'/' && f.separator != u'-')
            return {};
        const qsizetype second = t.indexOf(f.separator, first + 1);
        if (second < 0)
            return {};
        const QStringView yearPart = t.mid(second + 1);
        if (!ParseNumber(t.left(first), 1, 2, &month)
            || !ParseNumber(t.mid(first + 1, second - first - 1), 1, 2, &day)
            || (yearPart.size() != 2 && yearPart.size() != 4)
            || !ParseNumber(yearPart, 2, 4, &year))
            return {};
        f.fourDigitYear = yearPart.size() == 4;
    }

    if (!f.fourDigitYear)
        year = ExpandYear(year);
    const QDate date(year, month, day);
    if (date.isValid() && form)
        *form = f;
    return date;
}

QString FormatMdy(const QDate& date, const DateForm& form)
{
    if (!date.isValid())
        return {};
    const int y = date.year();
    const int shownYear = form.fourDigitYear ? y : ((y % 100) + 100) % 100;
    const QChar zero = u'0';
    QString out = QStringLiteral("%1").arg(date.month(), 2, 10, zero);
    if (!form.separator.isNull())
        out += form.separator;
    out += QStringLiteral("%1").arg(date.day(), 2, 10, zero);
    if (!form.separator.isNull())
        out += form.separator;
    out += QStringLiteral("%1").arg(shownYear, form.fourDigitYear ? 4 : 2, 10, zero);
    return out;
}

// Holidays on a fixed calendar day; `since` is the first year it was one.
struct FixedHoliday {
    int month;
    int day;
    int since;
};

constexpr FixedHoliday kFixedHolidays[] = {
    {1, 1, 0},       // New Year's Day
    {4, 16, 2005},   // District of Columbia Emancipation Day
    {6, 19, 2021},   // Juneteenth
    {7, 4, 0},       // Independence Day
    {11, 11, 0},     // Veterans Day
    {12, 25, 0},     // Christmas Day
};

// Saturday holidays are observed on Friday, Sunday holidays on Monday.
QDate ObservedDay(const QDate& holiday)
{
    switch (holiday.dayOfWeek()) {
    case Qt::Saturday: return holiday.addDays(-1);
    case Qt::Sunday: return holiday.addDays(1);
    default: return holiday;
    }
}

bool IsFixedHoliday(const QDate& date)
{
    // New Year's Day on a Saturday is observed on December 31 of the year
    // before, so the next year's holidays matter too.
    for (int year = date.year(); year <= date.year() + 1; ++year) {
        for (const FixedHoliday& h : kFixedHolidays) {
            if (year < h.since)
                continue;
            const QDate actual(year, h.month, h.day);
            if (date == actual || date == ObservedDay(actual))
                return true;
        }
    }
    return false;
}

// The n-th given weekday of a month (n counts from 1).
QDate NthWeekday(int year, int month, int weekday, int n)
{
    const QDate first(year, month, 1);
    const int offset = (weekday - first.dayOfWeek() + 7) % 7;
    return first.addDays(offset + 7 * (n - 1));
}

QDate LastWeekday(int year, int month, int weekday)
{
    const QDate first(year, month, 1);
    const QDate last(year, month, first.daysInMonth());
    const int offset = (last.dayOfWeek() - weekday + 7) % 7;
    return last.addDays(-offset);
}

bool IsWeekdayHoliday(const QDate& date)
{
    const int y = date.year();
    switch (date.month()) {
    case 1: return y >= 1986 && date == NthWeekday(y, 1, Qt::Monday, 3);   // Martin Luther King Jr. Day
    case 2: return date == NthWeekday(y, 2, Qt::Monday, 3);                // Washington's Birthday
    case 5: return date == LastWeekday(y, 5, Qt::Monday);                  // Memorial Day
    case 9: return date == NthWeekday(y, 9, Qt::Monday, 1);                // Labor Day
    case 10: return date == NthWeekday(y, 10, Qt::Monday, 2);              // Columbus Day
    case 11: return date == NthWeekday(y, 11, Qt::Thursday, 4);            // Thanksgiving Day
    default: return false;
    }
}

} // namespace

int ExpandYear(int year, int referenceYear)
{
    if (year < 0 || year >= 100)
        return year;
    if (referenceYear <= 0)
        referenceYear = QDate::currentDate().year();
    const int century = referenceYear - referenceYear % 100;
    return year <= referenceYear % 100 + 10 ? century + year : century - 100 + year;
}

QDate mdyToDateTime(const QString& text)
{
    return ParseMdy(text, nullptr);
}

QString DateIntoMDY(const QDate& date, bool fourDigitYear)
{
    DateForm form;
    form.separator = u'/';
    form.fourDigitYear = fourDigitYear;
    return FormatMdy(date, form);
}

QString RawDate(const QString& text)
{
    return mdyToDateTime(text).isValid() ? text.trimmed() : QString();
}

bool IsLegalHoliday(const QDate& date)
{
    if (!date.isValid())
        return false;
    return IsFixedHoliday(date) || IsWeekdayHoliday(date);
}

bool IsBusinessDay(const QDate& date)
{
    if (!date.isValid())
        return false;
    const int weekday = date.dayOfWeek();
    return weekday != Qt::Saturday && weekday != Qt::Sunday && !IsLegalHoliday(date);
}

QString GoodBusinessDay(const QString& dateText, int direction)
{
    DateForm form;
    QDate date = ParseMdy(dateText, &form);
    if (!date.isValid())
        return dateText;
    const int step = direction < 0 ? -1 : 1;
    // Weekends and holidays never run more than a few days in a row; the
    // bound only keeps the loop finite at the ends of QDate's range.
    for (int i = 0; i < 31 && date.isValid() && !IsBusinessDay(date); ++i)
        date = date.addDays(step);
    if (!IsBusinessDay(date))
        return dateText;
    return FormatMdy(date, form);
}

QString ReplaceYear(const QString& text, int returnYear)
{
    QString out = text;
    out.replace(QStringLiteral("$$$$"), QString::number(returnYear));
    out.replace(QStringLiteral("****"), QString::number(returnYear - 1));
    out.replace(QStringLiteral("^^^^"), QString::number(returnYear - 2));
    out.replace(QStringLiteral("%%%%"), QString::number(returnYear - 3));
    out.replace(QStringLiteral("RYr4"), QString::number(returnYear - 4));
    return out;
}

QString BumpDate(const QString& dateText, int years)
{
    DateForm form;
    const QDate date = ParseMdy(dateText, &form);
    if (!date.isValid())
        return dateText;
    // addYears already turns February 29 into February 28 when needed.
    const QDate moved = date.addYears(years);
    if (!moved.isValid() || moved.year() < 1 || moved.year() > 9999)
        return dateText;
    return FormatMdy(moved, form);
}
