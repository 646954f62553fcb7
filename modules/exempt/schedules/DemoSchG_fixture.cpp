#include "modules/exempt/schedules/DemoSchG_fixture.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/schedules/Dm990SchGCalc.h"

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

void FillDemoSchG()
{
    TDm990SchG& g = *Dm990SchG;
    // Mail and online appeals and the two events; no agreement with a
    // professional fundraiser, so no fundraisers are listed.
    for (TCalcElement* method : {g.ceGActMailSol, g.ceGActEMailSol, g.ceGActSpeEvent})
        method->SetText(u"Y"_s);
    g.ceGActAgreemnt->SetText(u"N"_s);

    TCalcSchedule* events = g.soSchGEvents;
    events->Clear();
    const auto event = [events](std::initializer_list<std::pair<QStringView, QString>> cells) {
        const int row = events->AddRow();
        for (const auto& [column, value] : cells)
            events->GetSchItem(row, column)->SetText(value);
    };
    // Tickets of 250 with a dinner worth 100: 150 of each is a contribution.
    event({{u"Name", u"Harvest Gala Dinner"_s}, {u"Receipts", u"68000"_s}, {u"Charitable", u"28000"_s},
           {u"FacilityCost", u"6500"_s}, {u"Food", u"7900"_s}, {u"Entertainment", u"1800"_s},
           {u"OtherExp", u"500"_s}});
    // Foursomes and hole sponsors; prizes donated by local businesses.
    event({{u"Name", u"Chesapeake Golf Outing"_s}, {u"Receipts", u"26500"_s}, {u"Charitable", u"8500"_s},
           {u"NoncashPrize", u"1200"_s}, {u"FacilityCost", u"2800"_s}, {u"Food", u"600"_s},
           {u"OtherExp", u"100"_s}});
}
