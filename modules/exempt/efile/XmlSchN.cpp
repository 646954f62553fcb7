#include "modules/exempt/efile/XmlSchN.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/efile/Xml990Common.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/schedules/Dm990SchNCalc.h"

using namespace Qt::StringLiterals;

namespace {

TDm990SchN& SchN() { return *Dm990SchN; }

// Trimming makes a cell of blanks count as empty, so a name of two spaces is reported as missing.
QString RowCell(int row, const QString& column) { return SchN().Cell(row, column).trimmed(); }

QString PartName(const QString& disposition)
{
    // Any disposition other than Total maps to Part II; callers pass only Total or Significant.
    return disposition == TDm990SchN::Total ? u"Part I"_s : u"Part II"_s;
}

}  // namespace

bool TIRS990ScheduleN::Needed() { return Dm990SchN && TDm990SchN::InputSchNGetInUse(); }

bool TIRS990ScheduleN::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    // page is null when NForms is absent.
    TQoformInfo* page = NForms ? NForms->InputSchN : nullptr;
    TCalcSchedule* table = SchN().soSchN;
    for (const QString& disposition : {TDm990SchN::Total, TDm990SchN::Significant})
        for (int row : SchN().PartRows(disposition)) {
            const QString description = RowCell(row, u"Description"_s);
            // A row with no description is named by its 1-based position: row 3 becomes "asset
            // #4".
            const QString asset = u"Schedule N, "_s + PartName(disposition) + u", "_s
                + (description.isEmpty() ? u"asset #"_s + QString::number(row + 1) : u"\""_s + description + u"\""_s);
            // The 0-based row and a control name make the jump target, for example "3,SEdit1".
            const QString at = QString::number(row) + u","_s;
            // Only a person's name goes through CheckPersonName; business names are checked only
            // for being present.
            if (RowCell(row, u"Name"_s).isEmpty())
                errors.AddFatal(page, at + u"SEdit1"_s, asset + u": the recipient's name is required"_s);
            else if (RowCell(row, u"BusOrIndiv"_s) == PERSON_NAME())
                errors.CheckPersonName(page, at + u"SEdit1"_s, asset + u", (f) Name of recipient"_s,
                                       RowCell(row, u"Name"_s));
            // One error per row covers any of the four address fields left empty.
            if (!AllHaveValues(table, row, {u"Address1"_s, u"City"_s, u"State"_s, u"Zip"_s}))
                errors.AddFatal(page, at + u"SEdit2"_s,
                                asset + u": the recipient's address, city, state and ZIP code are required"_s);
        }
    TDm990SchN& n = SchN();
    // DispositionCounts must run before TotalCount is read, since the counts come from the current
    // rows.
    n.DispositionCounts();
    if (n.TotalCount > 0) {
        if (IsTrue(n.ceReqNotifyAGYN) && n.ceAGNotifyYN->IsEmpty())
            errors.MissingCtrl(page, u"cbox15"_s, u"Part I, line 5b"_s);
        if (IsTrue(n.ceTaxExBondYN) && n.ceDefeaseBondYN->IsEmpty())
            errors.MissingCtrl(page, u"cbox21"_s, u"Part I, line 7b"_s);
        errors.AddMissing(u"Schedule N screen"_s);
    }
    return errors.HasErrors();
}

// Writes one group per row of the part, in table order. The recipient is written as a business
// unless BusOrIndiv holds the person label, and the IRC section falls back to EntityType when
// IRCcode is empty.
void TIRS990ScheduleN::Assets(const QString& disposition, const QString& group)
{
    for (int row : SchN().PartRows(disposition)) {
        const auto cell = [row](const char16_t* column) { return RowCell(row, QString::fromUtf16(column)); };
        StartElement(group);
        AddIt(u"AssetsDistriOrExpnssPaidDesc"_s, cell(u"Description"));
        AddDate(u"DistributionDt"_s, cell(u"DateDist"));
        AddIt(u"FairMarketValueOfAssetAmt"_s, cell(u"FMVDist"));
        AddIt(u"MethodOfFMVDeterminationTxt"_s, cell(u"MethValuate"));
        AddEIN(u"EIN"_s, cell(u"EIN"));
        if (cell(u"BusOrIndiv") != PERSON_NAME())
            AddBusName(u"BusinessName"_s, cell(u"Name"));
        else
            AddPerson(u"PersonNm"_s, cell(u"Name"));
        AddAddress(u"USAddress"_s, cell(u"Address1"), cell(u"City"), cell(u"State"), cell(u"Zip"));
        const QString section = cell(u"IRCcode");
        AddIt(u"IRCSectionTxt"_s, section.isEmpty() ? cell(u"EntityType") : section);
        EndElement(group);
    }
}

void TIRS990ScheduleN::GenXML()
{
    TDm990SchN& n = SchN();
    // Counts are refreshed here too, so a part with no rows writes neither its assets nor its
    // answers.
    n.DispositionCounts();
    if (n.TotalCount > 0) {
        // Part I's details are wrapped in a table group; Part II's details below are written
        // directly under the section.
        StartElement(u"LiquidationOfAssetsTableGrp"_s);
        Assets(TDm990SchN::Total, u"LiquidationOfAssetsDetail"_s);
        EndElement(u"LiquidationOfAssetsTableGrp"_s);
        YesOrNo(u"DirectorOfSuccessorInd"_s, n.ceDirector);
        YesOrNo(u"EmployeeOfSuccessorInd"_s, n.ceEmployee);
        YesOrNo(u"OwnerOfSuccessorInd"_s, n.ceOwnerSucc);
        YesOrNo(u"ReceiveCompensationInd"_s, n.ceRecvComp);
        YesOrNo(u"AssetsDistributedInd"_s, n.ceDistGovYN);
        YesOrNo(u"RequiredToNotifyAGInd"_s, n.ceReqNotifyAGYN);
        // Lines 5b and 7b ask only after a "Yes" on 5a and 7a.
        if (IsTrue(n.ceReqNotifyAGYN))
            YesOrNo(u"AttorneyGeneralNotifiedInd"_s, n.ceAGNotifyYN);
        YesOrNo(u"LiabilitiesPaidInd"_s, n.cePaySTLawYN);
        YesOrNo(u"BondsOutstandingInd"_s, n.ceTaxExBondYN);
        if (IsTrue(n.ceTaxExBondYN))
            YesOrNo(u"BondLiabilitiesDischargedInd"_s, n.ceDefeaseBondYN);
    }
    if (n.SignificantCount > 0) {
        Assets(TDm990SchN::Significant, u"DispositionOfAssetsDetail"_s);
        YesOrNo(u"DirectorOfSuccessor2Ind"_s, n.ceDirector);
        YesOrNo(u"EmployeeOfSuccessor2Ind"_s, n.ceEmployee);
        YesOrNo(u"OwnerOfSuccessor2Ind"_s, n.ceOwnerSucc);
        YesOrNo(u"ReceiveCompensation2Ind"_s, n.ceRecvComp);
    }
    // Line 2e explains a Yes of line 2d only, line 3 a No of line 3.
    const struct {
        const QString& Key;
        const char16_t* Reference;
        bool Asked;
    } notes[] = {
        {TDm990SchN::PersonRoleKey, u"Schedule N, Line 2e", n.ceRecvComp->Text() == u"Y"},
        {TDm990SchN::NotDistributedKey, u"Schedule N, Part I Line 3", n.ceDistGovYN->Text() == u"N"},
        {TDm990SchN::BondsKey, u"Schedule N, Part I Line 6c", true},
    };
    for (const auto& note : notes)
        if (note.Asked && HasNote(note.Key))
            AddExplanation(QString::fromUtf16(note.Reference), NoteXmlText(note.Key));
}
