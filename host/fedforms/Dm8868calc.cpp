#include "host/fedforms/Dm8868calc.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/DateFuncs.h"

using namespace Qt::StringLiterals;

namespace {

// The first day of the return's tax year when it is not January 1 (a fiscal
// or short year), else an invalid date.
QDate NonCalendarBegin()
{
    if (!DmFed)
        return {};
    const QDate begin = DmFed->GenInfo.FYBegin;
    if (!begin.isValid() || (begin.month() == 1 && begin.day() == 1))
        return {};
    return begin;
}

void FillEmpty(ICalcElement* cell, const QString& value)
{
    // A date the preparer typed stays.
    if (cell && cell->IsEmpty() && !value.isEmpty())
        cell->SetText(value);
}

}  // namespace

QString Tclc8868::GetProg() const
{
    if (!DmReturn)
        return QString();
    const ICalcElement* type = DmReturn->CalcLayer->FindElement(u"ceGenReturnType");
    return type && type->Text() == u"990T" ? u"T"_s : QString();
}

int Tclc8868::FindProgAndExtPage(const QString& id) const
{
    if (!FTable || id.isEmpty())
        return -1;
    for (int row = 0; row < FTable->RowCount(); ++row)
        if (FTable->GetSchItem(row, u"ID")->Text() == id)
            return row;
    return -1;
}

bool Tclc8868::FileIt(const QString& formCode) const
{
    const int row = FindProgAndExtPage(formCode);
    return row >= 0 && FTable->GetSchItem(row, u"FileIt")->AsBoolean();
}

void Tclc8868::DropInLessThan12mo(int row)
{
    if (!FTable || row < 0 || row >= FTable->RowCount() || !DmFed)
        return;
    const QDate begin = DmFed->GenInfo.FYBegin;
    const QDate end = DmFed->GenInfo.FYEnd;
    if (!begin.isValid() || !end.isValid() || end >= begin.addYears(1).addDays(-1))
        return;
    FillEmpty(FTable->GetSchItem(row, u"FYBegin"), DateIntoMDY(begin));
}

void Tclc8868::DropInFYBegin(const QString& id)
{
    const int row = FindProgAndExtPage(id);
    if (row < 0)
        return;
    FillEmpty(FTable->GetSchItem(row, u"FYBegin"), DateIntoMDY(NonCalendarBegin()));
}

void Tclc8868::CalculateAllSchedules(QObject*)
{
    if (!FTable || !OnGetReturnValues)
        return;
    for (int row = 0; row < FTable->RowCount(); ++row)
        OnGetReturnValues(row);
}
