#pragma once
// Dates as the data keeps them: texts "mm/dd/yy", sometimes "mm/dd/yyyy".
// Every function here takes bad input calmly: a text that is not a date gives
// an invalid QDate or an empty text, or comes back unchanged where the caller
// only wants a date adjusted.

#include <QDate>
#include <QString>

// Widens a two-digit year: into the century of referenceYear when it is at
// most ten years past it, else into the century before. A year of 100 or more
// is returned as it is. referenceYear 0 means the current calendar year.
int ExpandYear(int year, int referenceYear = 0);

// "m/d/yy", "mm/dd/yy", "mm/dd/yyyy", the same with "-", or the bare digits
// "mmddyy" / "mmddyyyy"; blanks around it are allowed. Invalid QDate when the
// text is not a real calendar date.
QDate mdyToDateTime(const QString& text);

// "mm/dd/yy", or "mm/dd/yyyy" with fourDigitYear; "" for an invalid date.
QString DateIntoMDY(const QDate& date, bool fourDigitYear = false);

// The trimmed text when it is a valid date, else "".
QString RawDate(const QString& text);

// Legal holidays for due dates (IRC section 7503): the federal holidays and
// the District of Columbia's Emancipation Day. A fixed-date holiday on a
// Saturday is also observed the Friday before, on a Sunday the Monday after.
bool IsLegalHoliday(const QDate& date);

// Neither a Saturday, a Sunday nor a legal holiday.
bool IsBusinessDay(const QDate& date);

// The date moved to the next business day (direction >= 0) or the previous
// one (direction < 0); a business day stays. The result is written with
// leading zeros in the form of the text given (its separator and year width).
// Text that is not a date comes back unchanged.
QString GoodBusinessDay(const QString& dateText, int direction = 1);

// Fills the year marks of captions: "$$$$" the return year, "****" the year
// before, "^^^^" two years before, "%%%%" three, "RYr4" four years before.
QString ReplaceYear(const QString& text, int returnYear);

// The same calendar date `years` years on (or back when negative), written in
// the form of the text given; February 29 becomes February 28 in a year
// without it. Text that is not a date comes back unchanged.
QString BumpDate(const QString& dateText, int years = 1);
