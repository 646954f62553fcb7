#include "modules/exempt/schedules/DemoSchI_fixture.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/Dm990SchICalc.h"

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

void Row(std::initializer_list<std::pair<QStringView, QString>> cells)
{
    TCalcSchedule* grants = Dm990SchI->soSchIGrants;
    const int row = grants->AddRow();
    for (const auto& [column, value] : cells)
        grants->GetSchItem(row, column)->SetText(value);
}

}  // namespace

void FillDemoSchI()
{
    TDmNClc& n = *DmNClc;
    TDm990SchI& i = *Dm990SchI;
    i.soSchIGrants->Clear();
    i.ceSchIRecYN->SetText(u"Y"_s);
    const QString food = u"Donated and purchased food"_s;
    const QString fmv = u"FMV"_s;
    // Cash plus non-cash of the three organization rows is 10,500 + 8,500 + 6,000 = 25,000, which
    // is DemoSchI::OrganizationGrants.
    Row({{u"SourceCbox", u"Organization"_s}, {u"BusOrIndiv", u"Business Name:"_s},
         {u"NameTypeGrant", u"Eastside Community Pantry"_s}, {u"Address1", u"410 Bay Ridge Ave"_s},
         {u"City", u"Annapolis"_s}, {u"State", u"MD"_s}, {u"Zip", u"21403"_s}, {u"EINRcip", u"52-2345678"_s},
         {u"IRCcode", u"501(c)(3)"_s}, {u"AmtCash", u"6000"_s}, {u"AmtNonCash", u"4500"_s},
         {u"MethValuate", fmv}, {u"DescNonCash", food}, {u"PurpOfGrant", u"Food for families in need"_s}});
    Row({{u"SourceCbox", u"Organization"_s}, {u"BusOrIndiv", u"Business Name:"_s},
         {u"NameTypeGrant", u"St. Anne's Food Closet"_s}, {u"Address1", u"22 Church Cir"_s},
         {u"City", u"Annapolis"_s}, {u"State", u"MD"_s}, {u"Zip", u"21401"_s}, {u"EINRcip", u"52-3456789"_s},
         {u"IRCcode", u"501(c)(3)"_s}, {u"AmtCash", u"5000"_s}, {u"AmtNonCash", u"3500"_s},
         {u"MethValuate", fmv}, {u"DescNonCash", food}, {u"PurpOfGrant", u"Food for families in need"_s}});
    Row({{u"SourceCbox", u"Organization"_s}, {u"BusOrIndiv", u"Business Name:"_s},
         {u"NameTypeGrant", u"Glen Burnie Pantry"_s}, {u"Address1", u"7 Crain Hwy"_s},
         {u"City", u"Glen Burnie"_s}, {u"State", u"MD"_s}, {u"Zip", u"21061"_s}, {u"EINRcip", u"52-4567890"_s},
         {u"IRCcode", u"501(c)(3)"_s}, {u"AmtCash", u"2000"_s}, {u"AmtNonCash", u"4000"_s},
         {u"MethValuate", fmv}, {u"DescNonCash", food}, {u"PurpOfGrant", u"Food for seniors"_s}});
    // 2,400 in cash plus 6,000 valued at cost gives 8,400, DemoSchI::IndividualGrants, spread over
    // 210 recipients.
    Row({{u"SourceCbox", u"Individual"_s}, {u"BusOrIndiv", u"Person's Name:"_s},
         {u"NameTypeGrant", u"Emergency grocery assistance"_s}, {u"NumRecips", u"210"_s},
         {u"AmtCash", u"2400"_s}, {u"AmtNonCash", u"6000"_s}, {u"MethValuate", u"Cost"_s},
         {u"DescNonCash", u"Grocery boxes"_s}});

    // Line 2 comes out of the food purchases that bought the grocery boxes
    // and the grocery cards, so the program column keeps its total.
    TCalcSchedule* expenses = n.soFuncExp;
    // Only what is not yet on line 2 moves, so filling a client that has
    // the demo's grants already (the shipped archive) changes nothing.
    expenses->EnsureRow(3);
    ICalcElement* line2 = expenses->GetSchItem(1, u"GrantsToInd");
    const qint64 moved = DemoSchI::IndividualGrants - line2->AsAmount();
    line2->SetAmount(DemoSchI::IndividualGrants);
    TCalcSchedule* other = n.soOthExp;
    for (int row = 0; row < other->RowCount(); ++row)
        if (other->GetSchItem(row, u"Desc")->Text() == u"Food purchases") {
            ICalcElement* program = other->GetSchItem(row, u"PrgSrv");
            program->SetAmount(program->AsAmount() - moved);
        }
    n.cersGovtGrantsFE->SetText(u"Y"_s);
    n.cersGrantsToIndFE->SetText(u"Y"_s);
}
