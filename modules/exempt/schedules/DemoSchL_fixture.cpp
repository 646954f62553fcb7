/*
 * Fills Schedule L Part IV with one business transaction row and sets the main module's Part IV
 * answer. SetSchLDescription gives a row its description by appending a note, tagged with
 * TDm990SchL::NoteGroup and DescriptionKey, to that row's own note table. Each call adds one more
 * note.
 */
#include "modules/exempt/schedules/DemoSchL_fixture.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/Dm990SchLCalc.h"

using namespace Qt::StringLiterals;

void SetSchLDescription(TCalcSchedule* table, int row, const QString& text)
{
    TCalcSchedule* notes = TDm990SchL::RowNotes(table, row);
    const int note = notes->AddRow();
    notes->GetSchItem(note, u"Group")->SetText(TDm990SchL::NoteGroup);
    notes->GetSchItem(note, u"FormID")->SetText(TDm990SchL::DescriptionKey);
    notes->GetSchItem(note, u"Explanation")->SetText(text);
}

void FillDemoSchL()
{
    TDmNClc& n = *DmNClc;
    TDm990SchL& l = *Dm990SchL;
    TCalcSchedule* business = l.soSchLBusTransIntPrsn;
    // Cleared first so a refill leaves a single row. Its amount is DemoSchL::ColdStorageRent,
    // 36,000.
    business->Clear();
    const int row = business->AddRow();
    const std::pair<QStringView, QString> cells[] = {
        {u"NameIntPerson", u"Chesapeake Cold Storage, Inc."_s},
        {u"TypeOfName", u"B"_s},
        {u"RelatnIntPrsnOrg", u"Owned by director A. Ruiz"_s},
        {u"AmtTransaction", QString::number(DemoSchL::ColdStorageRent)},
        {u"SharOrgRevenue", u"N"_s},
    };
    for (const auto& [column, value] : cells)
        business->GetSchItem(row, column)->SetText(value);
    SetSchLDescription(business, row,
                       u"Rent of refrigerated warehouse space at the market rate, approved by the board with the "
                       u"director abstaining."_s);
    n.cersBusRelationship->SetText(u"Y"_s);
}
