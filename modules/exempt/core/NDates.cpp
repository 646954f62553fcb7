/*
 * Answers questions about the exempt return held in the data module TDmNClc: its exempt status and
 * return type (by exact text match), its tax year's first day and page-1 header, and its due date.
 * CalcDates works out the year's begin from either the year end or a short-year date, then passes
 * the dates to the federal forms callback and to DmCommon. GetDueDate adds
 * GetDueMonthsAfterFYEnd's months and any extension to the year-end month and puts the result on
 * the 15th. It then moves that date by GoodBusinessDay, followed by the hurricane and coronavirus
 * callbacks in that order. The free functions read the global DmNClc and treat the return as a
 * plain 990 when it is null.
 */
#include "modules/exempt/core/NDates.h"

#include "host/app/DmCommon.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"

using namespace Qt::StringLiterals;

namespace {

// The 990-T's answers; empty while its module is not loaded.
QString Text990T(QStringView path)
{
    const ICalcElement* found = FindCalcPath(path);
    return found ? found->Text() : QString();
}

// Exact, case-sensitive match, so "990t" is not a 990-T form.
bool Is990TForm(const QString& formType) { return formType == u"T" || formType == u"990T"; }

// Keeps the "MM/DD" part of DateIntoMDY's text, e.g. 06/30/24 gives "06/30". An invalid date gives
// empty text, so the header field clears.
QString MonthDay(const QDate& date) { return date.isValid() ? DateIntoMDY(date).left(5) : QString(); }

}  // namespace

// ------------------------------------------------------------ exempt status

QString TDmNClc::ExemptStatus() const { return ceGenExemptStatus->Text(); }

bool TDmNClc::IsC3() const
{
    const QString& status = ceGenExemptStatus->Text();
    // Exact text only: "501(c)(3) " with a trailing space, or "501(C)(3)", is none of these kinds.
    return status == u"501(c)(3)" || status == u"501(e)" || status == u"501(f)" || status == u"501(k)" ||
           status == u"501(n)";
}

bool TDmNClc::IsC4() const { return ceGenExemptStatus->Text() == u"501(c)(4)"; }

bool TDmNClc::Is4947() const { return ceGenExemptStatus->Text() == u"4947(a)(1)"; }

bool TDmNClc::c3() const
{
    // Unlike IsC3, this takes 501(c)(4) and 4947(a)(1) but not 501(e), (f), (k) or (n).
    const QString& status = ceGenExemptStatus->Text();
    return status == u"501(c)(3)" || status == u"501(c)(4)" || status == u"4947(a)(1)";
}

bool TDmNClc::Doing990() const { return ceGenReturnType->Text() != u"990T"; }

bool TDmNClc::NamesPaidPreparer() const
{
    // True as soon as any character other than 'P' or 'S' appears. Empty or whitespace-only text
    // gives false.
    for (const QChar c : ceGenPrepSSN->Text().trimmed())
        if (c != u'P' && c != u'S')
            return true;
    return false;
}

// When TaxApi is set, its year wins over FReturnYear.
int TDmNClc::ReturnYear() const { return TaxApi ? TaxApi->GetReturnYear().GetAsInt() : FReturnYear; }

// ------------------------------------------------------------ the tax year

void TDmNClc::CalcDates()
{
    const QDate fyEnd = ceFYEnd->AsDate();
    const bool shortYear = ceGenShort->AsDate().isValid();
    if (shortYear) {
        // The short-year text is copied as entered, so a four-digit year such as "04/15/2024"
        // stays four digits.
        ceFYBegin->SetText(ceGenShort->Text());
    } else if (fyEnd.isValid()) {
        // A year ending in February starts on 1 March, never on 29 February.
        QDate begin = fyEnd.addYears(-1).addDays(1);
        // For 02/28/25, addYears(-1) gives 02/28/24 and one day later is 02/29/24, which moves on
        // to 03/01/24. For 02/29/24, addYears(-1) lands on 02/28/23, and the day after is already
        // 03/01/23.
        if (fyEnd.month() == 2 && begin.month() == 2 && begin.day() == 29)
            begin = begin.addDays(1);
        ceFYBegin->SetText(DateIntoMDY(begin));
    } else {
        ceFYBegin->SetText(QString());
    }

    // A year ending 31 December leaves the header blank. A short year, or any other year end,
    // fills it; e.g. 06/30/24 gives "07/01", "06/30" and "24".
    if (shortYear || (fyEnd.isValid() && fyEnd.month() != 12)) {
        // Reads ceFYBegin back after it was set above, so this must follow the begin calculation.
        cePg1FYBegin->SetText(MonthDay(ceFYBegin->AsDate()));
        cePg1FYEndYr->SetText(fyEnd.isValid() ? DateIntoMDY(fyEnd).right(2) : QString());
        cePg1FyEndMo->SetText(MonthDay(fyEnd));
    } else {
        // Blanking clears values left over from an earlier year of another kind.
        BlankOutElements({cePg1FYBegin, cePg1FYEndYr, cePg1FyEndMo});
    }

    if (Neighbours.Fed.SetFYDates)
        Neighbours.Fed.SetFYDates(ceFYBegin->AsDate(), fyEnd);
    if (DmCommon)
        DmCommon->ceShortYear->SetText(ceGenShort->Text());
}

// ------------------------------------------------------------ due dates

int GetDueMonthsAfterFYEnd(const QString& formType)
{
    const bool return990T = DmNClc && DmNClc->ceGenReturnType->Text() == u"990T";
    if (!return990T && !Is990TForm(formType))
        return 5;
    // Text990T is empty without the 990-T module, so none of the tests below match and the result
    // is 5.
    const QString section = Text990T(u"Dm990T.ceGenTExmptSec");
    if (Text990T(u"Dm990T.ceGenTType") == u"401(a) trust" || section == u"220(e)" || section == u"408(e)" ||
        section == u"408A" || section == u"530(a)")
        return 4;
    return 5;
}

QString GetDueDate(const QDate& fyEnd, int extraMonths, const QString& formType)
{
    // No year end, no due date: a made-up one would be believed.
    if (!fyEnd.isValid())
        return QString();
    int year = fyEnd.year();
    // A June year end with a 6-month extension gives 6+5+6=17, which the loop turns into month 5
    // of the next year: "05/15/25". The second loop handles a negative extraMonths.
    int month = fyEnd.month() + GetDueMonthsAfterFYEnd(formType) + extraMonths;
    while (month > 12) {
        month -= 12;
        ++year;
    }
    while (month <= 0) {
        month += 12;
        --year;
    }
    QString due =
        GoodBusinessDay(u"%1/15/%2"_s.arg(month, 2, 10, QLatin1Char('0')).arg(year % 100, 2, 10, QLatin1Char('0')), 1);

    if (!DmNClc)
        return due;
    const auto& fed = DmNClc->Neighbours.Fed;
    // Each postponement receives the previous result, hurricane first and then coronavirus.
    if (fed.BumpupDueDateForHurricaneToNextYear)
        due = fed.BumpupDueDateForHurricaneToNextYear(due, DmNClc->ceUseHurricaneDueDate->AsBoolean());
    if (fed.BumpupDueDateForCoronaVirus)
        due = fed.BumpupDueDateForCoronaVirus(due);
    return due;
}

bool QualifiesForFEMAFilingRelief()
{
    if (!DmNClc)
        return false;
    // Every Florida organization's 2021 return fell within a disaster postponement.
    if (DmNClc->ReturnYear() == 2021 && DmNClc->ceGenState->Text() == u"FL")
        return true;
    const auto& fema = DmNClc->Neighbours.Fed.QualifiesForFEMAFilingRelief;
    return fema && fema();
}

QString TDmNClc::GetCityLine() const
{
    const QString line =
        (ceGenCity->Text() + u", "_s + ceGenState->Text() + u"  "_s + GetZip(ceGenZip->Text(), 0)).trimmed();
    // With city, state and zip all empty, the trimmed text is just ",", which is returned as
    // empty.
    return line == u","_s ? QString() : line;
}
