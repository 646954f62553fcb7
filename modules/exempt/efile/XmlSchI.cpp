#include "modules/exempt/efile/XmlSchI.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/runtime/calc/CalcElement.h"
#include "modules/exempt/efile/Xml990Common.h"
#include "modules/exempt/schedules/Dm990SchICalc.h"

using namespace Qt::StringLiterals;

// Tests the module pointer first, so an unloaded module never reaches the in-use test.
bool TIRS990ScheduleI::Needed() { return Dm990SchI && TDm990SchI::InputSchIGetInUse(); }

bool TIRS990ScheduleI::CheckForErrors() { return GetErrorObj()->HasErrors(); }

// A missing note writes no explanation at all.
void TIRS990ScheduleI::Add990Note(const QString& key, const QString& reference)
{
    if (HasNote(key))
        AddExplanation(reference, NoteXmlText(key));
}

void TIRS990ScheduleI::GenXML()
{
    // Dereferences the module without a test; `Needed` is what ensures it is set.
    const TDm990SchI& i = *Dm990SchI;
    // Each cell is trimmed, so surrounding blanks are never written.
    const auto cell = [&i](int row, QStringView column) { return i.Cell(row, column).trimmed(); };
    YesOrNo(u"GrantRecordsMaintainedInd"_s, i.ceSchIRecYN);
    const std::vector<int> orgs = i.OrgRows();
    for (int row : orgs) {
        StartElement(u"RecipientTable"_s);
        // The `NameTypeGrant` column holds the recipient's name here and the grant type for
        // individual rows.
        AddBusName(u"RecipientBusinessName"_s, cell(row, u"NameTypeGrant"));
        AddAddress(u"USAddress"_s, cell(row, u"Address1"), cell(row, u"City"), cell(row, u"State"),
                   cell(row, u"Zip"));
        AddEIN(u"RecipientEIN"_s, cell(row, u"EINRcip"));
        AddIt(u"IRCSectionDesc"_s, cell(row, u"IRCcode"));
        AddIt(u"CashGrantAmt"_s, cell(row, u"AmtCash"));
        AddIt(u"NonCashAssistanceAmt"_s, cell(row, u"AmtNonCash"));
        AddIt(u"ValuationMethodUsedDesc"_s, cell(row, u"MethValuate"));
        AddIt(u"NonCashAssistanceDesc"_s, cell(row, u"DescNonCash"));
        AddIt(u"PurposeOfGrantTxt"_s, cell(row, u"PurpOfGrant"));
        EndElement(u"RecipientTable"_s);
    }
    // The counts follow the table only when at least one organization row was written.
    if (!orgs.empty()) {
        AddElement(u"Total501c3OrgCnt"_s, QString::number(i.Count501c3()));
        AddElement(u"TotalOtherOrgCnt"_s, QString::number(i.CountOtherOrgs()));
    }
    for (int row : i.IndivRows()) {
        StartElement(u"GrantsOtherAsstToIndivInUSGrp"_s);
        AddIt(u"GrantTypeTxt"_s, cell(row, u"NameTypeGrant"));
        AddIt(u"RecipientCnt"_s, cell(row, u"NumRecips"));
        AddIt(u"CashGrantAmt"_s, cell(row, u"AmtCash"));
        AddIt(u"NonCashAssistanceAmt"_s, cell(row, u"AmtNonCash"));
        AddIt(u"ValuationMethodUsedDesc"_s, cell(row, u"MethValuate"));
        AddIt(u"NonCashAssistanceDesc"_s, cell(row, u"DescNonCash"));
        EndElement(u"GrantsOtherAsstToIndivInUSGrp"_s);
    }
    Add990Note(TDm990SchI::NotRequiredKey, u"Schedule I, Part IV"_s);
    Add990Note(TDm990SchI::ProceduresKey, u"Schedule I, Part I, Line 2"_s);
}
