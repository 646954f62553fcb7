/*
 * Writes the Schedule F e-file section: Part I's regions and their subtotal, continuation and
 * total lines, Part II's grants to organizations with their two counts, Part III's grants to
 * individuals, Part IV's answers, and the explanations. GenXML writes these in a fixed order,
 * which the tests check against the schema. Region subtotals are computed by RegionTotals, split
 * at RegionsOnForm, while the grand totals come from the schedule's own calculated elements.
 */
#include "modules/exempt/efile/XmlSchF.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/efile/Xml990Common.h"
#include "modules/exempt/schedules/Dm990SchFCalc.h"

using namespace Qt::StringLiterals;

bool TIRS990ScheduleF::Needed()
{
    // Either of the two input pages being in use is enough to include the section.
    return Dm990SchF && (TDm990SchF::InputSchF1GetInUse() || TDm990SchF::InputSchF2GetInUse());
}


void TIRS990ScheduleF::GenXML()
{
    const TDm990SchF& f = *Dm990SchF;
    YesOrNo(u"GrantRecordsMaintainedInd"_s, f.ceSchFRecYN);

    // A row's group: each element from its column of the row.
    using TElements = std::initializer_list<std::pair<const char16_t*, const char16_t*>>;
    // Writes one group for a table row, taking each element's text from its column, trimmed, in
    // the order listed.
    const auto group = [this](const QString& name, TCalcSchedule* table, int row, TElements elements) {
        StartElement(name);
        for (const auto& [element, column] : elements)
            AddIt(QString::fromUtf16(element), table->GetSchItem(row, column)->Text().trimmed());
        EndElement(name);
    };

    TCalcSchedule* regions = f.soSchFp1Activity;
    // One AccountActivitiesOutsideUSGrp per table row, taken in row order.
    for (int row = 0; row < regions->RowCount(); ++row)
        group(u"AccountActivitiesOutsideUSGrp"_s, regions, row,
              {{u"RegionTxt", u"Region"}, {u"OfficesCnt", u"NumOffice"}, {u"EmployeeCnt", u"NumEmploy"},
               {u"TypeOfActivitiesConductedTxt", u"ActivType"}, {u"SpecificServicesProvidedTxt", u"PrgSvcDesc"},
               {u"RegionTotalExpendituresAmt", u"RegnExpend"}});
    // Rows 0 to 16 are the form's subtotal and rows 17 onward are the continuation; e.g. 17 rows
    // of 200000000 give 3400000000, which is beyond the 32-bit range.
    const TDm990SchF::TRegionTotals onForm = f.RegionTotals(0, RegionsOnForm);
    const TDm990SchF::TRegionTotals continued = f.RegionTotals(RegionsOnForm, regions->RowCount());
    // These four and the two spent amounts are written with QString::number, so "0" is written
    // even when there are no regions.
    AddIt(u"SubtotalOfficesCnt"_s, QString::number(onForm.Offices));
    AddIt(u"SubtotalEmployeesCnt"_s, QString::number(onForm.Employees));
    AddIt(u"ContinuationTotalOfficeCnt"_s, QString::number(continued.Offices));
    AddIt(u"ContinuationTotalEmployeeCnt"_s, QString::number(continued.Employees));
    // The total elements are written from the schedule's calculated fields rather than added here
    // from the two splits above.
    AddIt(u"TotalOfficeCnt"_s, f.ceTotOffice);
    AddIt(u"TotalEmployeeCnt"_s, f.ceTotEmploy);
    AddIt(u"SubtotalSpentAmt"_s, QString::number(onForm.Spent));
    AddIt(u"ContinuationSpentAmt"_s, QString::number(continued.Spent));
    AddIt(u"TotalSpentAmt"_s, f.ceTotExpend);

    // Only rows that OrgRows returns get a group; a row with no kind appears in neither part.
    const std::vector<int> orgs = f.OrgRows();
    for (int row : orgs)
        group(u"GrantsToOrgOutsideUSGrp"_s, f.soSchFp2Grants, row,
              {{u"RegionTxt", u"Region"}, {u"PurposeOfGrantTxt", u"PurpOrType"}, {u"CashGrantAmt", u"CashGrant"},
               {u"MannerOfCashDisbursementTxt", u"ManCashDisp"}, {u"NonCashAssistanceAmt", u"NonCashGrant"},
               {u"DescriptionOfNonCashAsstTxt", u"DescNonCash"}, {u"ValuationMethodUsedDesc", u"MethValuate"}});
    // The two organization counts are written only when at least one organization group was
    // written.
    if (!orgs.empty()) {
        AddIt(u"Total501c3OrgCnt"_s, f.ceTotTaxExempt);
        AddIt(u"TotalOtherOrgCnt"_s, f.ceTotOrganization);
    }
    for (int row : f.IndivRows())
        group(u"ForeignIndividualsGrantsGrp"_s, f.soSchFp2Grants, row,
              {{u"TypeOfAssistanceTxt", u"PurpOrType"}, {u"RegionTxt", u"Region"}, {u"RecipientCnt", u"NumRecips"},
               {u"CashGrantAmt", u"CashGrant"}, {u"MannerOfCashDisbursementTxt", u"ManCashDisp"},
               {u"NonCashAssistanceAmt", u"NonCashGrant"}, {u"DescriptionOfNonCashAsstTxt", u"DescNonCash"},
               {u"ValuationMethodUsedDesc", u"MethValuate"}});

    // Paired by position with PartIVAnswers(), which must return no more than six answers, in this
    // order.
    const QString partIV[] = {u"TransferToForeignCorpInd"_s, u"InterestInForeignTrustInd"_s,
                              u"ForeignCorpOwnershipInd"_s,  u"PassiveForeignInvestmestCoInd"_s,
                              u"ForeignPartnershipInd"_s,    u"BoycottCountriesInd"_s};
    const std::vector<TCalcElement*> answers = f.PartIVAnswers();
    for (size_t i = 0; i < answers.size(); ++i)
        YesOrNo(partIV[i], answers[i]);

    // Each explanation is written only when its note exists, in this order.
    const std::pair<const QString&, QString> notes[] = {
        {TDm990SchF::NotRequiredKey, u"Form 990, Schedule F"_s},
        {TDm990SchF::ProceduresKey, u"Form 990, Schedule F, Part 1, Line 2"_s},
        {TDm990SchF::PartIAcctMethKey, u"Form 990, Schedule F, Part 1, line 3f"_s},
        {TDm990SchF::PartIIAcctMethKey, u"Form 990, Schedule F, Part 2"_s},
        {TDm990SchF::PartIIIAcctMethKey, u"Form 990, Schedule F, Part 3"_s},
    };
    for (const auto& [key, reference] : notes)
        if (HasNote(key))
            AddExplanation(reference, NoteXmlText(key));
}
