#include "modules/exempt/schedules/DemoSchM_fixture.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/Dm990SchMCalc.h"

using namespace Qt::StringLiterals;

void FillDemoSchM()
{
    if (!Dm990SchM || !DmNClc)
        throw Exception(u"The Schedule M demo needs the Schedule M and 990 data modules."_s);
    TDmNClc& n = *DmNClc;
    TDm990SchM& m = *Dm990SchM;
    m.soSchM->Clear();
    m.soSchMOther->Clear();
    const int food = m.soSchM->AddRow();
    m.soSchM->GetSchItem(food, u"ID")->SetText(QString::number(int(idFood)));
    m.soSchM->GetSchItem(food, u"NumItems")->SetText(QString::number(DemoSchM::FoodContributions));
    m.soSchM->GetSchItem(food, u"Amount")->SetText(QString::number(DemoSchM::DonatedFood));
    m.soSchM->GetSchItem(food, u"Method")->SetText(u"Fair market value"_s);
    // Inventory needs no donee acknowledgement; nothing is held for three
    // years; gifts other than food are reviewed; no one sells for it.
    m.ceSchMNum8283sReceived->SetText(u"0"_s);
    m.ceSchMHoldFor3Years->SetText(u"N"_s);
    m.ceSchMReviewNonstandard->SetText(u"Y"_s);
    m.ceSchMHired3p->SetText(u"N"_s);

    n.cersNonCash->SetText(u"Y"_s);
    n.cersArtContributions->SetText(u"N"_s);
    // Line 1g comes from the schedule now: the same figure the demo entered.
    n.cecntNoncashOvr->SetText(QString());
    m.CalculateAllSchedules(nullptr);
}
