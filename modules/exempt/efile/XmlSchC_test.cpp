/*
 * Tests the Schedule C checks and XML on a return that holds only these two sections. TSchCReturn
 * sets the exempt status and turns off the campaign, lobbying and section 6033 flags, and each
 * test turns on what it needs. Make runs the three Schedule C calculations before building the
 * return, so computed totals are present. The check tests compare SectionProblems with expected
 * lists in order. The XML tests look at child element order, single values, the schema and XPath
 * problems.
 */
#include "modules/exempt/efile/XmlSchC.h"

#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlReturn.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/schedules/Dm990SchCCalc.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Schedule C and the affiliated group statement alone.
class TSchCOnly : public TxmlReturn {
public:
    using TxmlReturn::TxmlReturn;
    // Only these two sections are set up, so SectionProblems and the XML cover nothing else.
    void GenFormList() override
    {
        SetupSection<TIRS990ScheduleC>(u"IRS990ScheduleC"_s, u"IRS990ScheduleC"_s);
        SetupSection<TxmAffiliatedGroupSchedule>(u"AffiliatedGroupSchedule"_s, u"AffiliatedGroupSchedule"_s);
    }
};

// The demo food bank with its Schedule C module.
struct TSchCReturn {
    // The demo return whose N module holds the exempt status and the three part flags.
    TEfileReturn F;
    // The Schedule C module: tests set its entries and Make runs its calculations.
    TDm990SchC C;
    // The default status is 501(c)(3). Clearing the three flags leaves no part in use, which the
    // "none in use" case relies on.
    TSchCReturn(const char16_t* status = u"501(c)(3)")
    {
        F.N.ceGenExemptStatus->SetText(QString::fromUtf16(status));
        for (TCalcElement* e : {F.N.cersCampaign, F.N.cersLobby, F.N.cersSec6033})
            e->SetBoolean(false);
    }
    // Recalculates before each build, so Make can be called again after entries change, as the box
    // A test does.
    std::unique_ptr<TSchCOnly> Make()
    {
        C.CalcSchCpart1();
        C.CalcSchCpart2();
        C.CalcSchCpart3();
        return F.Make<TSchCOnly>();
    }
};

// EnsureRow creates the row if needed. Only the given columns are set, so an empty list gives a
// blank row and earlier values in other columns stay.
void Fill(TCalcSchedule* table, int row, std::initializer_list<std::pair<const char16_t*, const char16_t*>> values)
{
    table->EnsureRow(row);
    for (const auto& [column, value] : values)
        table->GetSchItem(row, QStringView(column))->SetText(QString::fromUtf16(value));
}

}  // namespace

// ---------------------------------------------------------------- checks

TEST(ScheduleCChecks, EachPartReportsItsUnansweredLinesOnItsPage)
{
    // One scenario: a name for the trace, the exempt status, optional entries and the problems
    // expected, in order.
    struct TCase {
        const char* Name;
        const char16_t* Status;
        // May be empty, which the loop checks before calling it.
        std::function<void(TSchCReturn&)> Entries;
        QStringList Problems;
    };
    // The common ending of the Part II-B and Part III messages.
    const QString iib = u" must have an answer checked"_s;
    const TCase cases[] = {
        {"none in use", u"501(c)(3)", {}, {}},
        {"a 501(c)(3) campaign answers Part I-B", u"501(c)(3)",
         [](TSchCReturn& s) { s.F.N.cersCampaign->SetBoolean(true); },
         {u"InputSchC1 QoCheckBox17: Missing: Part 1-B, line 3"_s,
          u"InputSchC1 QoCheckBox1: Missing: Part 1-B, line 4"_s}},
        {"a 501(c)(4) campaign answers Part I-C and its list", u"501(c)(4)",
         [](TSchCReturn& s) {
             // Row 0 has a full address but no amounts, so it gets a warning. Row 1 has an amount
             // but no Zip, so it gets an error.
             s.F.N.cersCampaign->SetBoolean(true);
             Fill(s.C.soSchC527PolOrgPaymt, 0,
                  {{u"Name", u"Full PAC"}, {u"Address", u"1 Elm"}, {u"City", u"Troy"}, {u"State", u"NY"},
                   {u"Zip", u"12180"}});
             Fill(s.C.soSchC527PolOrgPaymt, 1,
                  {{u"Name", u"No Zip PAC"}, {u"Address", u"2 Elm"}, {u"City", u"Troy"}, {u"State", u"NY"},
                   {u"AmtPdFilingOrg", u"10"}});
         },
         {u"InputSchC1 QoCheckBox3: Missing: Part 1-C, line 4"_s,
          u"InputSchC1 SEdit8: Warning: No amounts have been entered for Full PAC on Schedule C, Part 1-C, line 5"_s,
          u"InputSchC1 SEdit8: Error: Complete address is required for No Zip PAC on Schedule C, Part 1-C, "
          u"line 5"_s}},
        {"a section 527 organization has nothing to answer in Part I", u"527",
         [](TSchCReturn& s) { s.F.N.cersCampaign->SetBoolean(true); }, {}},
        {"with the election only line 1j", u"501(c)(3)",
         [](TSchCReturn& s) {
             s.F.N.cersLobby->SetBoolean(true);
             s.C.ceC2First501hEndDate->SetText(u"12/31/15"_s);
         },
         {u"InputSchC2 QoCheckBox14: Missing: Part II-A, line 1j"_s}},
        {"without the election every Part II-B question", u"501(c)(3)",
         [](TSchCReturn& s) {
             s.F.N.cersLobby->SetBoolean(true);
             s.C.ceC2bInfluThruVolYN->SetText(u"N"_s);
         },
         {u"InputSchC2 QoCheckBox4: Error: Schedule C, Part II-B, line 1b, col A"_s + iib,
          u"InputSchC2 QoCheckBox7: Error: Schedule C, Part II-B, line 1c, col A"_s + iib,
          u"InputSchC2 QoCheckBox9: Error: Schedule C, Part II-B, line 1d, col A"_s + iib,
          u"InputSchC2 QoCheckBox11: Error: Schedule C, Part II-B, line 1e, col A"_s + iib,
          u"InputSchC2 QoCheckBox13: Error: Schedule C, Part II-B, line 1f, col A"_s + iib,
          u"InputSchC2 QoCheckBox17: Error: Schedule C, Part II-B, line 1g, col A"_s + iib,
          u"InputSchC2 QoCheckBox19: Error: Schedule C, Part II-B, line 1h, col A"_s + iib,
          u"InputSchC2 QoCheckBox21: Error: Schedule C, Part II-B, line 1i, col A"_s + iib,
          u"InputSchC2 QoCheckBox23: Error: Schedule C, Part II-B, line 2a, col A"_s + iib,
          u"InputSchC2 QoCheckBox25: Error: Schedule C, Part II-B, line 2d, col A"_s + iib}},
        {"Part III answers", u"501(c)(6)",
         [](TSchCReturn& s) {
             s.F.N.cersSec6033->SetBoolean(true);
             s.C.ceC3OnlyInHouseLobbyExYN->SetText(u"Y"_s);
         },
         {u"InputSchC3 QoCheckBox14: Error: Schedule C, Part III-A, line 1"_s + iib,
          u"InputSchC3 QoCheckBox3: Error: Schedule C, Part III-A, line 3"_s + iib}},
    };
    for (const TCase& t : cases) {
        // Names the failing case in any assertion message from this iteration.
        SCOPED_TRACE(t.Name);
        TSchCReturn s(t.Status);
        if (t.Entries)
            t.Entries(s);
        auto r = s.Make();
        QStringList problems = TEfileReturn::SectionProblems(*r);
        // Missing lines reach the list under the screen's name; the line is what counts here.
        for (QString& p : problems)
            p = p.section(u" (Schedule C"_s, 0, 0).replace(u"Missing line: "_s, u"Missing: "_s);
        EXPECT_EQ(problems, t.Problems);
    }
}

// Row 0 is complete, and row 2 is a foreign address without a city, which is allowed. Row 1 has no
// name and "--" as its EIN, so it gets three errors labelled "Record #2". Row 3 is foreign with no
// Address, so it gets only the foreign-address error.
TEST(ScheduleCChecks, AffiliatesNeedAnAddressAnEINAndALobbyingFigure)
{
    TSchCReturn s;
    s.F.N.cersLobby->SetBoolean(true);
    s.C.ceC2aBilOrgBlongAfilGrp->SetBoolean(true);
    s.C.ceC2First501hEndDate->SetText(u"12/31/15"_s);
    s.C.ceC2aFile4720Rep4911YN->SetText(u"N"_s);
    TCalcSchedule* affil = s.C.soSchCAffil;
    Fill(affil, 0, {{u"Name", u"Whole"}, {u"FEIN", u"12-3456789"}, {u"Address", u"1 Elm"}, {u"City", u"Troy"},
                    {u"State", u"NY"}, {u"Zip", u"12180"}, {u"Direct", u"5"}});
    Fill(affil, 1, {{u"FEIN", u"--"}, {u"Address", u"1 Elm"}, {u"City", u"Troy"}, {u"State", u"NY"}});
    // A foreign address needs no city.
    Fill(affil, 2, {{u"Name", u"Abroad"}, {u"FEIN", u"98-7654321"}, {u"Address", u"3 Rue"}, {u"State", u"OC"},
                    {u"Country", u"FR"}, {u"GrassRoots", u"1"}});
    Fill(affil, 3, {{u"Name", u"Abroad too"}, {u"FEIN", u"98-7654322"}, {u"State", u"OC"}, {u"Direct", u"1"}});
    auto r = s.Make();
    EXPECT_EQ(TEfileReturn::SectionProblems(*r),
              (QStringList{
                  u"DetailAffil 1,edAddr: Error: Schedule C, Part 2A, Affiliate address is incomplete for Record #2"_s,
                  u"DetailAffil 1,edEIN: Error: Schedule C, Part 2A, Affiliate EIN is required for Record #2"_s,
                  u"DetailAffil 1,SEdit6: Error: \"1a Grassroots lobbying expenses\" or \"1b Direct lobbying "
                  u"expenses\" must have a value on Schedule C, Part 2A, Affiliates for Record #2"_s,
                  u"DetailAffil 3,edAddr: Error: Schedule C, Part 2A, Affiliate foreign address is incomplete for "
                  u"Abroad too"_s}));
}

// ---------------------------------------------------------------- the written sections

TEST(ScheduleCXml, ElectionReturnWritesTheGroupsWithFiguresAndTheAffiliatesAndFitsTheSchema)
{
    // An election return that is also a 501(c)(3) campaign. It covers Part I-B, the Part II-A
    // groups and the affiliate statement in one XML.
    TSchCReturn s;
    s.F.N.cersLobby->SetBoolean(true);
    s.F.N.cersCampaign->SetBoolean(true);
    TDm990SchC& c = s.C;
    c.ceC1aPoliticalExp->SetText(u"100"_s);
    c.ceC1bFile4720ThisYrYN->SetText(u"N"_s);
    c.ceC1bCorrectionMadeYN->SetText(u"Y"_s);
    c.ceC2First501hEndDate->SetText(u"12/31/15"_s);
    c.ceC2aBilOrgBlongAfilGrp->SetBoolean(true);
    c.ceC2aFilingOrgGrassRtLobby->SetText(u"30000"_s);
    c.ceC2aFilingOrgOthrExmpt->SetText(u"6000000000"_s);
    c.ceC2aFile4720Rep4911YN->SetText(u"N"_s);
    c.ceC2aLobbyNonTxAmtCurYr->SetText(u"100000"_s);
    c.ceC2aTotGrassRtCur->SetText(u"30000"_s);
    // Entries of Part II-B are not written with the election.
    c.ceC2bInfluThruVolYN->SetText(u"Y"_s);
    Fill(c.soSchCAffil, 0, {{u"Name", u"North chapter"}, {u"FEIN", u"12-3456789"}, {u"Address", u"1 Elm"},
                            {u"City", u"Troy"}, {u"State", u"NY"}, {u"Zip", u"12180"}, {u"Sec501h", u"Y"},
                            {u"GrassRoots", u"60000"}, {u"Direct", u"40000"}, {u"Other", u"900000"}});
    // A name alone makes the row an affiliate, so it is written.
    Fill(c.soSchCAffil, 1, {{u"Name", u"Only a name"}});
    Fill(c.soSchCAffil, 2, {});  // a blank row is no affiliate
    Fill(c.soSchCAffil, 3, {{u"Name", u"Abroad"}, {u"FEIN", u"98-7654321"}, {u"Address", u"3 Rue de la Paix"},
                            {u"City", u"Paris"}, {u"State", u"OC"}, {u"Country", u"FR"}, {u"ForZip", u"75002"},
                            {u"Direct", u"5"}});
    // CampaignActivities also qualifies by status, but no note is set for it. The test expects
    // only these two notes as SupplementalInformationDetail.
    s.F.SetNote(SchCNotes::CorrectionsMade, u"Refunded."_s);
    s.F.SetNote(SchCNotes::NotAllYears, u"First election in 2015."_s);
    auto r = s.Make();
    const QByteArray xml = r->GenXmlBytes();

    EXPECT_EQ(ChildNames(xml, u"IRS990ScheduleC"_s),
              (QStringList{u"PoliticalExpendituresAmt"_s, u"Form4720FiledSection4955TaxInd"_s,
                           u"CorrectionMadeInd"_s, u"OrganizationBelongsAffltGrpInd"_s,
                           u"TotalGrassrootsLobbyingGrp"_s, u"TotalLobbyingExpendGrp"_s,
                           u"OtherExemptPurposeExpendGrp"_s, u"TotalExemptPurposeExpendGrp"_s,
                           u"LobbyingNontaxableAmountGrp"_s, u"GrassrootsNontaxableGrp"_s, u"Form4720FiledInd"_s,
                           // the four-year totals are computed, so each group has a value
                           u"AvgLobbyingNontaxableAmountGrp"_s, u"LobbyingCeilingAmt"_s,
                           u"AvgTotalLobbyingExpendGrp"_s, u"AvgGrassrootsNontaxableGrp"_s,
                           u"GrassrootsCeilingAmt"_s, u"AvgGrassrootsLobbyingExpendGrp"_s, u"SupplementalInformationDetail"_s,
                           u"SupplementalInformationDetail"_s}));
    // 30000 of grassroots lobbying plus 6000000000 of other exempt spending gives 6000030000. That
    // is beyond 32-bit range, so the full digits are checked.
    EXPECT_TRUE(xml.contains("<FilingOrganizationsTotalAmt>6000030000</FilingOrganizationsTotalAmt>"));
    EXPECT_TRUE(xml.contains("<LobbyingCeilingAmt>150000</LobbyingCeilingAmt>"));
    // Comes from AddRefDocID in the election branch.
    EXPECT_TRUE(xml.contains("referenceDocumentId"));
    // Three affiliates: the blank row is left out, the one with a name alone has ten zeros.
    EXPECT_EQ(xml.count("<AffiliatedScheduleGrp>"), 3);
    EXPECT_TRUE(xml.contains("<OtherExemptPurposeExpendAmt>900000</OtherExemptPurposeExpendAmt>"));
    EXPECT_TRUE(xml.contains("<LobbyNontxAmt>175000</LobbyNontxAmt>"));
    EXPECT_TRUE(xml.contains("<ShareExcessLobbyExpendAmt>16250</ShareExcessLobbyExpendAmt>"));
    EXPECT_TRUE(xml.contains("<ForeignAddress>"));
    // The section must validate against the IRS schema and pass the XPath rules.
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleC"_s), QStringList());
    EXPECT_EQ(XPathProblems(xml, u"IRS990ScheduleC"_s), QStringList());
}

// Two returns in separate scopes: a 501(c)(3) without the election, and a 501(c)(4) with Parts I-C
// and III.
TEST(ScheduleCXml, WithoutTheElectionPartIIBAndPartIIIOfASocialWelfareOrganization)
{
    {
        TSchCReturn s;
        s.F.N.cersLobby->SetBoolean(true);
        TDm990SchC& c = s.C;
        c.ceC2bInfluThruVolYN->SetText(u"Y"_s);
        c.ceC2bInfluThruPdStaffYN->SetText(u"Y"_s);
        c.ceC2bInfluThruPdStaffAmt->SetText(u"500"_s);
        c.ceC2bInfluThruMediaYN->SetText(u"Y"_s);
        c.ceC2bInfluThruMediaAmt->SetText(u"70"_s);
        c.ceC2bInfluThruOtherYN->SetText(u"Y"_s);
        c.ceC2bInfluThruOtherAmt->SetText(u"30"_s);
        // This is a Part II-A entry, so without the election it must not produce a group.
        c.ceC2aFilingOrgGrassRtLobby->SetText(u"9"_s);
        s.F.SetNote(SchCNotes::InfluenceOther, u"Town hall."_s);
        auto r = s.Make();
        const QByteArray xml = r->GenXmlBytes();
        EXPECT_FALSE(xml.contains("PaidStaffOrManagementAmt"));
        EXPECT_FALSE(xml.contains("TotalGrassrootsLobbyingGrp"));
        // The test expects 100, from media 70 plus other 30. The 500 paid staff amount is neither
        // written nor counted.
        EXPECT_EQ(FirstText(xml, u"TotalLobbyingExpendituresAmt"_s), u"100"_s);
        // Box A is not checked, so the affiliate statement is not attached.
        EXPECT_FALSE(xml.contains("<AffiliatedGroupSchedule"));
        EXPECT_EQ(FirstText(xml, u"FormAndLineReferenceDesc"_s), u"Part II-B, line 1i"_s);
        EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleC"_s), QStringList());
    }
    {
        // A 501(c)(4) status takes the Part I-C branch, including the section 527 list.
        TSchCReturn s(u"501(c)(4)");
        s.F.N.cersSec6033->SetBoolean(true);
        s.F.N.cersCampaign->SetBoolean(true);
        TDm990SchC& c = s.C;
        c.ceC1cAmtDirctlyExpended->SetText(u"10"_s);
        c.ceC1cFile1120PolThisYrYN->SetText(u"Y"_s);
        Fill(c.soSchC527PolOrgPaymt, 0, {{u"Name", u"River PAC"}, {u"Address", u"1 Elm"}, {u"City", u"Troy"},
                                         {u"State", u"NY"}, {u"Zip", u"12180"}, {u"EIN", u"12-3456789"},
                                         {u"AmtPdFilingOrg", u"10"}});
        for (TCalcElement* e : {c.ceC3AllRecvdNondedudctYN, c.ceC3OnlyInHouseLobbyExYN, c.ceC3CarryOverExpendPrYrYN})
            e->SetText(u"N"_s);
        c.ceC3NonDeductLobbyExpCurYr->SetText(u"100"_s);
        c.ceC3AggregateAmtReported->SetText(u"300"_s);
        s.F.SetNote(SchCNotes::CampaignActivities, u"Candidate forums."_s);
        auto r = s.Make();
        const QByteArray xml = r->GenXmlBytes();
        EXPECT_EQ(FirstText(xml, u"TotalExemptFunctionExpendAmt"_s), u"10"_s);
        EXPECT_EQ(FirstText(xml, u"PaidInternalFundsAmt"_s), u"10"_s);
        // The test expects -200, which equals the 100 non-deductible current-year amount less the
        // 300 reported.
        EXPECT_EQ(FirstText(xml, u"TaxableAmt"_s), u"-200"_s);
        EXPECT_EQ(FirstText(xml, u"FormAndLineReferenceDesc"_s), u"Part I-A, line 1"_s);
        EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleC"_s), QStringList());
        EXPECT_EQ(XPathProblems(xml, u"IRS990ScheduleC"_s), QStringList());
    }
}

// A blank row and a row whose EIN is only "--" are not affiliates. Adding Other to that row makes
// it one. Clearing box A then drops the statement again.
TEST(ScheduleCXml, TheAffiliatedGroupStatementIsNeededOnlyForAnAffiliateUnderBoxA)
{
    TSchCReturn s;
    s.F.N.cersLobby->SetBoolean(true);
    s.C.ceC2First501hEndDate->SetText(u"12/31/15"_s);
    Fill(s.C.soSchCAffil, 0, {});
    Fill(s.C.soSchCAffil, 1, {{u"FEIN", u"--"}});
    s.C.ceC2aBilOrgBlongAfilGrp->SetBoolean(true);
    EXPECT_FALSE(s.Make()->IsAttachedTag(u"AffiliatedGroupSchedule"_s));
    // Fill keeps the earlier "--" EIN, and the row now counts through its Other amount.
    Fill(s.C.soSchCAffil, 1, {{u"Other", u"5"}});  // each affiliate's own entry counts
    EXPECT_TRUE(s.Make()->IsAttachedTag(u"AffiliatedGroupSchedule"_s));
    s.C.ceC2aBilOrgBlongAfilGrp->SetBoolean(false);
    EXPECT_FALSE(s.Make()->IsAttachedTag(u"AffiliatedGroupSchedule"_s));
}

// Validates the affiliate statement against its own schema file, one US row and one foreign row.
TEST(ScheduleCXml, AffiliatedGroupStatementFitsItsSchema)
{
    TSchCReturn s;
    s.F.N.cersLobby->SetBoolean(true);
    s.C.ceC2First501hEndDate->SetText(u"12/31/15"_s);
    s.C.ceC2aBilOrgBlongAfilGrp->SetBoolean(true);
    Fill(s.C.soSchCAffil, 0, {{u"Name", u"North chapter"}, {u"FEIN", u"12-3456789"}, {u"Address", u"1 Elm"},
                              {u"City", u"Troy"}, {u"State", u"NY"}, {u"Zip", u"12180"}, {u"Direct", u"5"}});
    Fill(s.C.soSchCAffil, 1, {{u"Name", u"Abroad"}, {u"FEIN", u"98-7654321"}, {u"Address", u"3 Rue"},
                              {u"City", u"Paris"}, {u"State", u"OC"}, {u"Country", u"FR"}, {u"GrassRoots", u"7"}});
    const QByteArray xml = s.Make()->GenXmlBytes();
    EXPECT_EQ(SectionSchemaErrors(xml, u"AffiliatedGroupSchedule"_s,
                                  u"TEGE/Common/IRS990ScheduleC/AffiliatedGroupSchedule.xsd"_s),
              QStringList());
}
