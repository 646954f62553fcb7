// The credit forms' part of the schedule recalculation: each form's own
// lines are brought up to date before the tax computation reads them.
#include "modules/corp/core/DmCCalc.h"

#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm8586.h"
#include "host/fedforms/Dm8866.h"
#include "host/fedforms/FederalForms.h"

void TDmCClc::FedSchedules4626(QObject* Sender)
{
    Q_UNUSED(Sender);
    // The foreign tax credit's schedules stand before the tax that limits it.
    if (Dm1118)
        Dm1118->CalculateAllSchedules();
}

void TDmCClc::FedSchedules2439(QObject* Sender)
{
    Q_UNUSED(Sender);
    if (Dm2439)
        Dm2439->Calc2439();
}

void TDmCClc::FedSchedulesCredits(QObject* Sender)
{
    Q_UNUSED(Sender);
    if (Dm3800)
        Dm3800->CalculateAllSchedules(nullptr);
    if (Dm8586)
        Dm8586->Calc8586();
}

void TDmCClc::FedSchedulesLast(QObject* Sender)
{
    Q_UNUSED(Sender);
    if (Dm8941)
        Dm8941->Calc8941();
    // The look-back interest runs to the return's unextended due date.
    if (Dm8697)
        Dm8697->ce8697DueDate->SetText(GetDueDate(ceFYEnd->AsDate(), 0));
}
