#include "modules/exempt/schedules/DemoSchJ_fixture.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/Dm990SchJCalc.h"

using namespace Qt::StringLiterals;

void FillDemoSchJ()
{
    TDmNClc& n = *DmNClc;
    TDm990SchJ& j = *Dm990SchJ;
    TCalcSchedule* persons = n.soEmpComp;
    int director = -1;
    for (int row = 0; row < persons->RowCount() && director < 0; ++row)
        if (persons->GetSchItem(row, u"Title")->Text() == u"Executive Director")
            director = row;
    if (director < 0)
        return;

    // Only the part of the raise not yet made moves, so filling a client
    // that has it already (the shipped archive) changes nothing. Program,
    // management and fundraising share it as they share her time.
    ICalcElement* comp = persons->GetSchItem(director, u"Comp");
    const qint64 raise = DemoSchJ::DirectorComp - comp->AsAmount();
    const qint64 program = raise / 2;
    const qint64 fundraising = raise / 8;
    const qint64 shares[] = {program, raise - program - fundraising, fundraising};
    for (int column = 1; column <= 3; ++column) {
        ICalcElement* officers = n.soFuncExp->GetSchItem(column, u"OfficerComp");
        ICalcElement* salaries = n.soFuncExp->GetSchItem(column, u"OtherSalaries");
        officers->SetAmount(officers->AsAmount() + shares[column - 1]);
        salaries->SetAmount(salaries->AsAmount() - shares[column - 1]);
    }
    comp->SetAmount(DemoSchJ::DirectorComp);
    for (const auto& [field, share] : {std::pair{u"PrgSrvComp", program}, std::pair{u"FundRsComp", fundraising}}) {
        ICalcElement* cell = persons->GetSchItem(director, QStringView(field));
        cell->SetAmount(cell->AsAmount() + share);
    }
    // Part VII column (F): the deferred compensation and the benefits.
    persons->GetSchItem(director, u"OtherComp")->SetAmount(DemoSchJ::Deferred + DemoSchJ::Nontaxable);

    TCalcSchedule* record = persons->GetEmbSch(director, 0);
    record->EnsureRow(0);
    record->GetSchItem(0, u"BonusOrg")->SetAmount(DemoSchJ::Bonus);
    record->GetSchItem(0, u"OtherOrg")->SetAmount(DemoSchJ::OtherReportable);
    record->GetSchItem(0, u"DeferCompOrg")->SetAmount(DemoSchJ::Deferred);
    record->GetSchItem(0, u"NonTaxBeneOrg")->SetAmount(DemoSchJ::Nontaxable);

    // Part I: the board approves her pay from a survey its compensation
    // committee reviews; no special payments of lines 4 to 8.
    j.ceCompComm->SetText(u"CompCom"_s);
    j.ceCompSurvey->SetText(u"CompSurv"_s);
    j.ceBoardApprov->SetText(u"Approval"_s);
    for (TCalcElement* answer : {j.ceSevPaymtYN, j.ceSuppNonQualYN, j.ceEquityCompYN, j.ceCompFilOrgYN,
                                 j.ceCompRelOrgYN, j.ceCompNetFilOrgYN, j.ceCompNetRelOrgYN, j.ceAnyNonFixPymtYN,
                                 j.ceInitContExcepYN})
        answer->SetText(u"N"_s);

    n.cersEmpComp->SetText(u"Y"_s);
    n.ceecGT150G->SetText(u"Y"_s);
    n.CalculateAllSchedules(nullptr);
}
