// The tax year of the return and its due dates.
#include "modules/corp/core/DmCCalc.h"

#include "host/fedforms/Dm7004.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/util/DateFuncs.h"

using namespace Qt::StringLiterals;

namespace {

// A date entry counts only when it holds a real date.
QDate DatesEntered(const ICalcElement* element) { return element->AsDate(); }

// Months from the year end to the 15th the return is due. IRC 6072(a) as
// amended in 2015: the 4th month; a year ending June 30 keeps the 3rd month
// for years beginning before 2026. The extension (IRC 6081) is 6 months,
// 7 for that June 30 year, so the extended date is the 10th month either way.
int DatesMonthsToDue(const QDate& fyEnd, bool extended)
{
    if (extended)
        return 10;
    const bool juneThirty = fyEnd.month() == 6 && fyEnd.day() == 30;
    const bool beganBefore2026 = fyEnd.addYears(-1).addDays(1).year() < 2026;
    return juneThirty && beganBefore2026 ? 3 : 4;
}

}  // namespace

void TDmCClc::CalcDates()
{
    dtFYEnd = DatesEntered(ceFYEnd);
    const QDate weekBegin = DatesEntered(ce5253weekBegin);
    const QDate weekEnd = DatesEntered(ce5253weekEnd);
    const QDate shortBegin = DatesEntered(ceShortYearBegin);
    bool fiscal = true;
    if (weekBegin.isValid() && weekEnd.isValid()) {
        dtFYEnd = weekEnd;
        dtFYBegin = weekBegin;
    } else if (shortBegin.isValid()) {
        dtFYBegin = shortBegin;
    } else if (dtFYEnd.isValid()) {
        dtFYBegin = dtFYEnd.addYears(-1).addDays(1);
        // A year ending in February begins March 1 whether or not the
        // year before it had a February 29.
        if (dtFYEnd.month() == 2 && dtFYBegin.month() == 2)
            dtFYBegin = QDate(dtFYBegin.year(), 3, 1);
        fiscal = dtFYEnd.month() != 12;
    } else {
        dtFYBegin = QDate();
        fiscal = false;
    }
    if (fiscal && dtFYBegin.isValid() && dtFYEnd.isValid()) {
        cePg1FYBegin->SetText(dtFYBegin.toString(u"MM/dd"_s));
        cePg1FYEndYr->SetText(dtFYEnd.toString(u"yy"_s));
        cePg1FYEndMo->SetText(dtFYEnd.toString(u"MM/dd"_s));
    } else {
        BlankOutElements({cePg1FYBegin, cePg1FYEndYr, cePg1FYEndMo});
    }
    if (DmFed)
        DmFed->GenInfo.SetFYDates(dtFYBegin, dtFYEnd);
}

QString TDmCClc::GetDueDate(const QDate& FYEnd, int Extended)
{
    // No year end, no due date: a made-up one would be believed.
    if (!FYEnd.isValid())
        return QString();
    return DueOnThe15th(FYEnd, DatesMonthsToDue(FYEnd, Extended == -1), true);
}

QString TDmCClc::DueOnThe15th(const QDate& FYEnd, int MonthsAfter, bool CoronaRule)
{
    if (!FYEnd.isValid())
        return QString();
    int year = FYEnd.year();
    int month = FYEnd.month() + MonthsAfter;
    if (month > 12) {
        month -= 12;
        ++year;
    }
    // A date on a weekend or legal holiday moves to the next business day (IRC 7503).
    QString due = GoodBusinessDay(
        u"%1/15/%2"_s.arg(month, 2, 10, QLatin1Char('0')).arg(year % 100, 2, 10, QLatin1Char('0')), 1);
    if (DmFed) {
        due = DmFed->BumpupFriday415(due);
        due = DmFed->BumpupDueDateForHurricaneToNextYear(due, Dm2220 && Dm2220->ceUseHurricaneDueDate->AsBoolean());
        if (CoronaRule)
            due = DmFed->BumpupDueDateForCoronaVirus(due);
    }
    return due;
}

bool TDmCClc::QualifiesForFEMAFilingRelief()
{
    if (!DmCClc)
        return false;
    const int year = DmCClc->ReturnYear();
    return year == 2021 || (DmFed && DmFed->QualifiesForFEMAFilingRelief(year));
}

QString TDmCClc::DueDate(bool WithExtension) const
{
    const bool extended = WithExtension && Dm7004 && Dm7004->Filed();
    return GetDueDate(DatesEntered(ceFYEnd), extended ? -1 : 0);
}
