// The Schedule F e-file section: which returns write it, Part I's subtotal
// and continuation lines (17 regions on the form, 64-bit sums), each grant
// in its own part, and the document the IRS schema accepts; the 990's check
// that asks for the schedule.

#include "modules/exempt/efile/XmlSchF.h"

#include "host/app/efile/XmlReturn.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/efile/Xml990Return.h"
#include "modules/exempt/schedules/Dm990SchFCalc.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A return whose form list holds only the Schedule F section.
class TOnlyF : public TxmlReturn {
public:
    using TxmlReturn::TxmlReturn;
    void GenFormList() override { SetupSection<TIRS990ScheduleF>(u"IRS990ScheduleF"_s, u"IRS990ScheduleF"_s); }
};

QStringList SchemaErrors(const QByteArray& xml)
{
    return SectionSchemaErrors(xml, u"IRS990ScheduleF"_s);
}

// One-based label, e.g. "Region 1" for i = 0.
QString Region(int i) { return u"Region %1"_s.arg(i + 1); }

class SchFEfile : public ::testing::Test {
protected:
    TEfileReturn F;
    // Sch is declared before S, so it is already built when S binds to it; the module lives as
    // long as the fixture.
    std::unique_ptr<TDm990SchF> Sch = std::make_unique<TDm990SchF>();
    TDm990SchF& S = *Sch;

    // Fills rows 0 to count-1 with 1 office, 3 employees and the given spend each, then
    // recalculates so that the schedule's totals match the rows.
    void AddRegions(int count, const QString& spent)
    {
        for (int i = 0; i < count; ++i)
            TEfileReturn::SetRow(S.soSchFp1Activity, i,
                                 {{u"Region", Region(i)}, {u"NumOffice", u"1"_s}, {u"NumEmploy", u"3"_s},
                                  {u"ActivType", u"Grantmaking"_s}, {u"PrgSvcDesc", u"Wells"_s},
                                  {u"RegnExpend", spent}});
        S.CalculateAllSchedules(nullptr);
    }
    std::unique_ptr<TOnlyF> Make() { return F.Make<TOnlyF>(); }
};

// Any one of the three Part IV answers being "Y" writes the section; blanks and "N" answers do
// not.
TEST_F(SchFEfile, TheSectionIsWrittenWhenPartIVLine14b15Or16IsAnsweredYes)
{
    struct {
        const char16_t *Line14b, *Line15, *Line16;
        bool Written;
    } cases[] = {
        {u"", u"", u"", false}, {u"N", u"N", u"N", false}, {u"Y", u"", u"", true},
        {u"N", u"Y", u"N", true}, {u"", u"", u"Y", true},
    };
    for (const auto& c : cases) {
        F.N.cersForeignRevenue->SetText(QString::fromUtf16(c.Line14b));
        F.N.cersForeignOrg->SetText(QString::fromUtf16(c.Line15));
        F.N.cersForeignInd->SetText(QString::fromUtf16(c.Line16));
        // The three answers are streamed to the output on failure, to show which case failed.
        EXPECT_EQ(Make()->FindClassInstance<TIRS990ScheduleF>() != nullptr, c.Written)
            << QString::fromUtf16(c.Line14b).toStdString() << QString::fromUtf16(c.Line15).toStdString()
            << QString::fromUtf16(c.Line16).toStdString();
    }
}

// Rows 0 to 16 spend 200000000 each; row 17 is then replaced with Oceania: 4 offices, 9 employees
// and 75000.
TEST_F(SchFEfile, EighteenRegionsPutTheLastOnTheContinuationLinesWithout32BitWrapping)
{
    F.N.cersForeignRevenue->SetText(u"Y"_s);
    F.N.cersForeignOrg->SetText(u"Y"_s);
    S.ceSchFRecYN->SetText(u"Y"_s);
    // 17 regions of 200 million dollars each pass the 32-bit range on the form alone.
    AddRegions(18, u"200000000"_s);
    TEfileReturn::SetRow(S.soSchFp1Activity, 17,
                         {{u"Region", u"Oceania"_s}, {u"NumOffice", u"4"_s}, {u"NumEmploy", u"9"_s},
                          {u"RegnExpend", u"75000"_s}});
    // Row 0 becomes an organization grant, row 1 (no kind) is dropped, row 2 is an individual
    // grant, and row 3 is an organization grant, which gives counts of 1 and 1.
    const char16_t* kinds[] = {u"TaxExempt", u"", u"Individual", u"Organization"};
    for (int row = 0; row < 4; ++row)
        TEfileReturn::SetRow(S.soSchFp2Grants, row,
                             {{u"SourceCbox", QString::fromUtf16(kinds[row])},
                              {u"PurpOrType", u"Purpose %1"_s.arg(row)},
                              {u"Region", u"Europe"_s}, {u"NumRecips", u"12"_s}, {u"CashGrant", u"2500"_s},
                              {u"ManCashDisp", u"wire transfer"_s}, {u"NonCashGrant", u"300"_s},
                              {u"DescNonCash", u"Medical supplies"_s}, {u"MethValuate", u"FMV"_s}});
    // Recalculates after the grants are added, so the organization counts reflect them.
    S.CalculateAllSchedules(nullptr);
    S.ceOrgXferPropYN->SetText(u"Y"_s);
    S.ceOrgOpBoycotYN->SetText(u"N"_s);
    // The newline becomes a space in the written ExplanationTxt.
    F.SetNote(TDm990SchF::ProceduresKey, u"Site visits\nand reports."_s, TDm990SchF::NotesGroup);
    F.SetNote(TDm990SchF::PartIIAcctMethKey, u"Cash basis."_s, TDm990SchF::NotesGroup);

    auto r = Make();
    ASSERT_NE(r->FindClassInstance<TIRS990ScheduleF>(), nullptr);
    EXPECT_EQ(TEfileReturn::SectionProblems(*r), QStringList());
    const QByteArray xml = r->GenXmlBytes();
    const QStringList children = ChildNames(xml, u"IRS990ScheduleF"_s);
    EXPECT_EQ(children.count(u"AccountActivitiesOutsideUSGrp"_s), 18);
    // Skips GrantRecordsMaintainedInd and the 18 region groups.
    QStringList rest = children.mid(1 + 18);
    EXPECT_EQ(rest, (QStringList{u"SubtotalOfficesCnt"_s, u"SubtotalEmployeesCnt"_s,
                                 u"ContinuationTotalOfficeCnt"_s, u"ContinuationTotalEmployeeCnt"_s,
                                 u"TotalOfficeCnt"_s, u"TotalEmployeeCnt"_s, u"SubtotalSpentAmt"_s,
                                 u"ContinuationSpentAmt"_s, u"TotalSpentAmt"_s, u"GrantsToOrgOutsideUSGrp"_s,
                                 u"GrantsToOrgOutsideUSGrp"_s, u"Total501c3OrgCnt"_s, u"TotalOtherOrgCnt"_s,
                                 u"ForeignIndividualsGrantsGrp"_s, u"TransferToForeignCorpInd"_s,
                                 // Part IV's lines 2 to 5 are unanswered: left out, not "No".
                                 u"BoycottCountriesInd"_s, u"SupplementalInformationDetail"_s,
                                 u"SupplementalInformationDetail"_s}));
    // Subtotals: 17 × 1 = 17 offices and 17 × 3 = 51 employees; with continuation values of 4 and
    // 9 the totals are 21 and 60; the spent total is 3400000000 + 75000.
    const struct {
        const char16_t* Element;
        QString Text;
    } values[] = {
        {u"SubtotalOfficesCnt", u"17"_s},         {u"SubtotalEmployeesCnt", u"51"_s},
        {u"ContinuationTotalOfficeCnt", u"4"_s},  {u"ContinuationTotalEmployeeCnt", u"9"_s},
        {u"TotalOfficeCnt", u"21"_s},             {u"TotalEmployeeCnt", u"60"_s},
        {u"SubtotalSpentAmt", u"3400000000"_s},   {u"ContinuationSpentAmt", u"75000"_s},
        {u"TotalSpentAmt", u"3400075000"_s},      {u"Total501c3OrgCnt", u"1"_s},
        {u"TotalOtherOrgCnt", u"1"_s},            {u"GrantRecordsMaintainedInd", u"true"_s},
        {u"TransferToForeignCorpInd", u"true"_s}, {u"BoycottCountriesInd", u"false"_s},
        {u"RecipientCnt", u"12"_s},               {u"TypeOfAssistanceTxt", u"Purpose 2"_s},
    };
    for (const auto& v : values)
        EXPECT_EQ(FirstText(xml, QString::fromUtf16(v.Element)), v.Text) << QString::fromUtf16(v.Element).toStdString();
    // The row of no kind is in neither part.
    EXPECT_FALSE(xml.contains("Purpose 1"));
    EXPECT_TRUE(
        xml.contains("<FormAndLineReferenceDesc>Form 990, Schedule F, Part 1, Line 2</FormAndLineReferenceDesc>"));
    EXPECT_TRUE(xml.contains("<ExplanationTxt>Site visits and reports.</ExplanationTxt>"));
    EXPECT_TRUE(xml.contains("<FormAndLineReferenceDesc>Form 990, Schedule F, Part 2</FormAndLineReferenceDesc>"));
    EXPECT_EQ(SchemaErrors(xml), QStringList());
}

// A single individual grant and no regions.
TEST_F(SchFEfile, WithoutRegionsTheSubtotalsAreZeroTheTotalsLeftOutAndIndividualsWriteNoCounts)
{
    F.N.cersForeignInd->SetText(u"Y"_s);
    TEfileReturn::SetRow(S.soSchFp2Grants, 0,
                         {{u"SourceCbox", u"Individual"_s}, {u"PurpOrType", u"Scholarships"_s},
                          {u"Region", u"South Asia"_s}, {u"NumRecips", u"40"_s}, {u"CashGrant", u"80000"_s}});
    S.CalculateAllSchedules(nullptr);
    const QByteArray xml = Make()->GenXmlBytes();
    const QStringList children = ChildNames(xml, u"IRS990ScheduleF"_s);
    // Line 1 of Part I, unanswered, is left out.
    EXPECT_EQ(children.mid(0, 7),
              (QStringList{u"SubtotalOfficesCnt"_s, u"SubtotalEmployeesCnt"_s, u"ContinuationTotalOfficeCnt"_s,
                           u"ContinuationTotalEmployeeCnt"_s, u"SubtotalSpentAmt"_s, u"ContinuationSpentAmt"_s,
                           u"ForeignIndividualsGrantsGrp"_s}));
    for (const char16_t* zero : {u"SubtotalOfficesCnt", u"ContinuationTotalEmployeeCnt", u"SubtotalSpentAmt"})
        EXPECT_EQ(FirstText(xml, QString::fromUtf16(zero)), u"0"_s);
    // No organization groups, no counts, and no explanations, because no notes were set.
    for (const char* absent : {"TotalSpentAmt", "GrantsToOrgOutsideUSGrp", "Total501c3OrgCnt", "TotalOtherOrgCnt",
                               "SupplementalInformationDetail"})
        EXPECT_FALSE(xml.contains(absent)) << absent;
    EXPECT_EQ(SchemaErrors(xml), QStringList());
}

// The full 990 return built with Schedule F must list it under ReturnData and pass the
// whole-return validation.
TEST_F(SchFEfile, TheWholeReturnWithScheduleFFitsTheSchema)
{
    F.N.cersForeignRevenue->SetText(u"Y"_s);
    F.AnswerOpenQuestionsNo();
    AddRegions(18, u"1500"_s);
    auto r = F.Make<T990xmlReturn>();
    const QByteArray xml = r->GenXmlBytes();
    EXPECT_TRUE(ChildNames(xml, u"ReturnData"_s).contains(u"IRS990ScheduleF"_s));
    const TIrsCheck check = ValidateReturn(xml);
    // Unavailable must be empty, so the test fails rather than passing when no validation ran.
    EXPECT_TRUE(check.Unavailable.isEmpty()) << check.Unavailable.toStdString();
    EXPECT_TRUE(check.Errors.isEmpty()) << check.Errors.join(u'\n').toStdString();
}

// The 990's own check reports the schedule as missing only when no TDm990SchF exists, and it
// points at Part 4's QoCheckBox27.
TEST(SchFEfileCheck, The990AsksForScheduleFOnlyWhileTheScheduleIsNotAttached)
{
    TEfileReturn f;
    f.N.cersForeignOrg->SetText(u"Y"_s);
    const QString message = u"Schedule F must be attached when Form 990, Part 4, line 14b, 15 or 16 is checked"_s;
    struct {
        const char* Name;
        bool Module;
        bool Reported;
    } cases[] = {{"module loaded", true, false}, {"module absent", false, true}};
    for (const auto& c : cases) {
        // Only the module's existence matters; it is alive while the return is built and checked.
        std::unique_ptr<TDm990SchF> module = c.Module ? std::make_unique<TDm990SchF>() : nullptr;
        auto r = f.Make<T990xmlReturn>();
        TEfileReturn::Problems(*r);
        const TEfileReturn::TFound found = TEfileReturn::Find(*r, message);
        EXPECT_EQ(found.Found, c.Reported) << c.Name;
        if (c.Reported) {
            EXPECT_EQ(found.Page, u"InputPart4"_s) << c.Name;
            EXPECT_EQ(found.Control, u"QoCheckBox27"_s) << c.Name;
        }
    }
}

}  // namespace
