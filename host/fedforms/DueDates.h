#pragma once
// Federal due dates beyond the business-day rule: the Friday April 15 case of
// the District's holiday, the IRS disaster postponements and the 2020
// pandemic postponement. Each takes a due date as the returns write it
// ("mm/dd/yy", or "mm/dd/yyyy") and gives it back in the same form, moved
// where its rule applies; a text that is not a date comes back unchanged.

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// One IRS disaster postponement: deadlines falling on or after Start and
// before PostponedTo, for an organization in one of the states, move to
// PostponedTo.
struct TDisasterRelief {
    const char* Name;
    QDate Start;
    QDate PostponedTo;
    QStringList States;

    bool Covers(const QString& state) const;
    bool Holds(const QDate& due) const { return due >= Start && due < PostponedTo; }
};

// The postponements the program knows, oldest first.
const std::vector<TDisasterRelief>& DisasterReliefs();

// April 15 on a Friday when April 16 is a Saturday: the District's
// Emancipation Day is observed that Friday, so the date moves to Monday.
QString BumpupFriday415Rule(const QString& due);

// The latest postponement of every relief holding the date for the state; a
// postponed date that falls inside a later relief of the state moves on with
// it. With no state, the latest date any one state's reliefs give.
QString PostponeForDisaster(const QString& due, const QString& state);

// Notice 2020-23: deadlines from April 1, 2020 up to July 14, 2020 moved to
// July 15, 2020.
QString PostponeForCoronaVirus(const QString& due);

// A relief of the state (any state when empty) overlaps the filing season of
// a return of the return year: from January 1 of the year after to June 30
// of the year after that, which holds every due date, extended or not.
bool DisasterReliefCoversFilingSeason(const QString& state, int returnYear);
