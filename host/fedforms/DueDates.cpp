#include "host/fedforms/DueDates.h"

#include "host/runtime/util/DateFuncs.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The same date written in the form of the text it came from.
QString Written(const QDate& date, const QString& asText)
{
    const bool fourDigitYear = asText.trimmed().section(u'/', 2).size() == 4;
    return DateIntoMDY(date, fourDigitYear);
}

QStringList States(std::initializer_list<const char16_t*> codes)
{
    QStringList list;
    for (const char16_t* code : codes)
        list << QString::fromUtf16(code);
    return list;
}

}  // namespace

bool TDisasterRelief::Covers(const QString& state) const
{
    return state.trimmed().isEmpty() || States.contains(state.trimmed().toUpper());
}

const std::vector<TDisasterRelief>& DisasterReliefs()
{
    // The IRS news releases give one start per state, the day the disaster
    // period began there.
    static const std::vector<TDisasterRelief> reliefs = {
        {"Hurricane Ida", QDate(2021, 8, 26), QDate(2022, 1, 3), States({u"LA"})},
        {"Hurricane Ida", QDate(2021, 8, 28), QDate(2022, 1, 3), States({u"MS"})},
        {"Hurricane Ida", QDate(2021, 8, 31), QDate(2022, 1, 3), States({u"PA"})},
        {"Hurricane Ida", QDate(2021, 9, 1), QDate(2022, 1, 3), States({u"NJ", u"NY"})},
        {"Hurricane Fiona", QDate(2022, 9, 17), QDate(2023, 2, 15), States({u"PR"})},
        {"Hurricane Ian", QDate(2022, 9, 23), QDate(2023, 2, 15), States({u"FL"})},
        {"Hurricane Ian", QDate(2022, 9, 25), QDate(2023, 2, 15), States({u"SC"})},
        {"Hurricane Ian", QDate(2022, 9, 28), QDate(2023, 2, 15), States({u"NC"})},
        {"Hurricane Idalia", QDate(2023, 8, 27), QDate(2024, 2, 15), States({u"FL"})},
        {"Hurricane Idalia", QDate(2023, 8, 29), QDate(2024, 2, 15), States({u"SC"})},
        {"Hurricane Idalia", QDate(2023, 8, 30), QDate(2024, 2, 15), States({u"GA"})},
        {"Hurricane Beryl", QDate(2024, 7, 5), QDate(2025, 2, 3), States({u"TX"})},
        {"Hurricane Debby", QDate(2024, 8, 1), QDate(2025, 2, 3), States({u"FL"})},
        {"Hurricane Francine", QDate(2024, 9, 9), QDate(2025, 2, 3), States({u"LA"})},
        {"Hurricane Helene", QDate(2024, 9, 23), QDate(2025, 5, 1), States({u"FL"})},
        {"Hurricane Helene", QDate(2024, 9, 24), QDate(2025, 5, 1), States({u"AL", u"GA"})},
        {"Hurricane Helene", QDate(2024, 9, 25), QDate(2025, 5, 1), States({u"NC", u"SC", u"VA"})},
        {"Hurricane Helene", QDate(2024, 9, 26), QDate(2025, 5, 1), States({u"TN"})},
        {"Hurricane Milton", QDate(2024, 10, 5), QDate(2025, 5, 1), States({u"FL"})},
        {"Los Angeles County wildfires", QDate(2025, 1, 7), QDate(2025, 10, 15), States({u"CA"})},
    };
    return reliefs;
}

QString BumpupFriday415Rule(const QString& due)
{
    const QDate date = mdyToDateTime(due);
    if (!date.isValid() || date.month() != 4 || date.day() != 15 || date.dayOfWeek() != Qt::Friday)
        return due;
    // April 16 is then a Saturday, observed on this Friday; the host's
    // business-day rule knows the holiday and finds the Monday after.
    return GoodBusinessDay(due, 1);
}

QString PostponeForDisaster(const QString& due, const QString& state)
{
    QDate date = mdyToDateTime(due);
    if (!date.isValid())
        return due;
    if (state.trimmed().isEmpty()) {
        // Any state's reliefs, but each followed only within its own state: a
        // Florida postponement does not run on into a California one.
        QSet<QString> states;
        for (const TDisasterRelief& relief : DisasterReliefs())
            for (const QString& code : relief.States)
                states.insert(code);
        QDate latest = date;
        for (const QString& code : std::as_const(states))
            latest = std::max(latest, mdyToDateTime(PostponeForDisaster(DateIntoMDY(date, true), code)));
        return latest == date ? due : Written(latest, due);
    }
    const QDate original = date;
    // Each step moves the date strictly later and the table is finite, so
    // the walk ends; the bound only guards a table edited into a loop.
    for (size_t step = 0; step <= DisasterReliefs().size(); ++step) {
        QDate latest = date;
        for (const TDisasterRelief& relief : DisasterReliefs())
            if (relief.Covers(state) && relief.Holds(date) && relief.PostponedTo > latest)
                latest = relief.PostponedTo;
        if (latest == date)
            break;
        date = latest;
    }
    return date == original ? due : Written(date, due);
}

QString PostponeForCoronaVirus(const QString& due)
{
    const QDate date = mdyToDateTime(due);
    if (!date.isValid() || date < QDate(2020, 4, 1) || date > QDate(2020, 7, 14))
        return due;
    return Written(QDate(2020, 7, 15), due);
}

bool DisasterReliefCoversFilingSeason(const QString& state, int returnYear)
{
    if (returnYear <= 0)
        return false;
    const QDate seasonStart(returnYear + 1, 1, 1);
    const QDate seasonEnd(returnYear + 2, 6, 30);
    for (const TDisasterRelief& relief : DisasterReliefs())
        if (relief.Covers(state) && relief.Start <= seasonEnd && relief.PostponedTo > seasonStart)
            return true;
    return false;
}
