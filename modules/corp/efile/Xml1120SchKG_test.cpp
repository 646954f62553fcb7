// Schedule K inside the marina's "IRS1120" document and Schedule G beside it
// (HARBORMA): what they write for 2022 and 2023, the names the IRS reads,
// the ownership rows, the answers that follow the year, and the checks.

#include "modules/corp/efile/Xml1120SchKG.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The "IRS1120" document, Schedule G (unless left out) and stand-ins for
// the documents their lines refer to.
std::function<void(TxmlReturn&)> XKGT_List(const QStringList& attached, bool listG = true)
{
    // Sections are set up in order: the main document, then Schedule G's writer, then each
    // attached tag. The return-document references depend on that order; with Schedule O, 4626 and
    // 8990 attached, they become RetDoc3, RetDoc4 and RetDoc5. The lambda captures the list and
    // the flag by value, so it stays usable after XKGT_List returns.
    return [attached, listG](TxmlReturn& r) {
        r.SetupSection<TIRS1120Main>(u"IRS1120"_s);
        // Passing listG false leaves Schedule G's writer off the return. The "owners without
        // Schedule G" check needs that to report its missing-attachment error.
        if (listG)
            r.SetupSection<TIRS1120SchG>(u"IRS1120ScheduleG"_s, u"IRS1120ScheduleG"_s);
        for (const QString& tag : attached)
            r.SetupSection<Xml1120FormStandIn>(tag);
    };
}

// Each case works on a freshly built bed, reached through the global calculation object, and reads
// back leaves or check messages for one form year.
class Xml1120SchKG : public ::testing::Test {
protected:
    // FBed is held in an optional so the bed can be destroyed and rebuilt in place. Fresh relies
    // on this.
    Xml1120SchKG() { FBed.emplace(); }
    // The marina as it opens, each case starting from it.
    void Fresh()
    {
        // The old bed is torn down before the new one is built. Loops call Fresh so that one
        // case's entries and rows do not leak into the next.
        FBed.reset();
        FBed.emplace();
    }
    // Cases reach every entry and table through this accessor. Pointers to its members (see the
    // ownership cases) resolve against whatever object exists after the latest Fresh.
    static TDmCClc& C() { return *DmCClc; }

    // An empty literal blanks an entry. That is how cases leave a question unanswered.
    void Set(std::initializer_list<std::pair<TCalcElement*, const char16_t*>> values)
    {
        for (const auto& [element, text] : values)
            element->SetText(QString::fromUtf16(text));
    }
    // Each inner vector is one row of column-name and text pairs. A column left out stays empty,
    // which is how cases build rows with no country, name or number.
    static void Rows(TCalcSchedule* table,
                     const std::vector<std::vector<std::pair<const char16_t*, const char16_t*>>>& rows)
    {
        Xml1120FormRows(table, rows);
    }
    // A new set of sections is generated on every call, so the bytes always reflect the entries as
    // they stand.
    QByteArray Xml(int year, const QStringList& attached = {})
    {
        Xml1120FormSections r(XKGT_List(attached), year);
        return r.GenXmlBytes();
    }
    // Leaves come as "path=value" strings.
    QStringList ScheduleK(int year, const QStringList& attached = {})
    {
        QStringList result;
        const QString tag = u"IRS1120ScheduleK/"_s;
        // Only leaves under the Schedule K prefix are kept, with the prefix cut off. For example,
        // "IRS1120ScheduleK/CorporationOwnedPctVtngStkInd=true" becomes
        // "CorporationOwnedPctVtngStkInd=true".
        for (const QString& leaf : Xml1120FormBed::LeavesOf(Xml(year, attached), u"IRS1120"_s))
            if (leaf.startsWith(tag))
                result << leaf.mid(tag.size());
        return result;
    }
    // Schedule G is a document of its own, so its leaves are read under its own tag with nothing
    // to strip.
    QStringList ScheduleG(int year) { return Xml1120FormBed::LeavesOf(Xml(year), u"IRS1120ScheduleG"_s); }
    // T selects whose CheckForErrors runs. The messages come back as "InputSchK <control>: text",
    // naming the control the error jumps to.
    template <class T>
    QStringList Problems(int year, const QStringList& attached = {}, bool listG = true)
    {
        Xml1120FormSections r(XKGT_List(attached, listG), year);
        return Xml1120FormProblemsOf<T>(r);
    }
    // Joining with newlines makes EXPECT_EQ compare order as well as content and print readable
    // differences.
    static std::string Lines(const QStringList& lines) { return lines.join(u'\n').toStdString(); }

private:
    std::optional<Xml1120FormBed> FBed;
};

}  // namespace

TEST_F(Xml1120SchKG, TheMarinasSchedulesOf2022And2023)
{
    // Every question answered, the 20 %-owned corporation listed and the
    // loss of 2019 carried in on line 12.
    const QStringList both = {
        u"MethodOfAccountingAccrualInd=X"_s,
        u"PrincipalBusinessActivityCd=423990"_s,
        u"PrincipalBusinessActivityDesc=Wholesale"_s,
        u"PrincipalProductDesc=Marine hardware"_s,
        u"ControlledGroupMemberInd=false"_s,
        u"PrtshpCorpTrOwnPctVtngStkInd=false"_s,
        u"IndivEstTrOwnPctVtngStkInd=true"_s,
        u"CorporationOwnedPctVtngStkInd=true"_s,
        u"CorpOwnPercentVotingStockInfo/CorporationName/BusinessNameLine1Txt=Chesapeake Rigging Co"_s,
        u"CorpOwnPercentVotingStockInfo/CorporationEIN=523344556"_s,
        u"CorpOwnPercentVotingStockInfo/IncorporationCountryCd=US"_s,
        u"CorpOwnPercentVotingStockInfo/VotingStockOwnedPct=0.20000"_s,
        u"CorporationOwnPctPrtshpInd=false"_s,
        u"ExcessDividendsPaidInd=false"_s,
        u"FrgnOwn25PctTotVotingPowerInd=false"_s,
        u"NOLCarryoverFromPriorYearAmt=90000"_s,
        u"TotalRcptsAssetsLessThanLmtInd=false"_s,
        u"UncertainTaxPositionStmtInd=false"_s,
        u"RequiredToFileForms1099Ind=true"_s,
        u"RequiredForms1099FiledInd=true"_s,
        u"OwnershipChg80PctOrMoreInd=false"_s,
        u"DisposOver65PctAstTxblTransInd=false"_s,
        u"Sect351TrnsfrFMVFMBOverLmtInd=false"_s,
        u"RequiredToFileForms1042Ind=false"_s,
        u"CooperativeBasisInd=false"_s,
        u"NondedIntRoyaltyUndSect267AInd=false"_s,
        u"GrossReceiptsLast3YearsInd=false"_s,
        u"Section163jElectionInd=false"_s,
        u"SatisfyOneOrMoreConditionsInd=false"_s,
        u"Form8996AttachedInd=false"_s,
        u"OwnershipPctVoteVlGrtr50PctInd=false"_s,
    };
    // The comparison is exact and ordered, so writing a leaf in another position fails just as a
    // missing leaf does. Percentages are written as fractions with five decimals, so 20 becomes
    // 0.20000.
    EXPECT_EQ(Lines(ScheduleK(2022)), Lines(both));
    // 2023 asks lines 27 to 31 of everyone; line 29b is skipped after a
    // "no" on line 29a.
    EXPECT_EQ(Lines(ScheduleK(2023)), Lines(QStringList(both) << u"VirtualCurAcquiredDurTYInd=false"_s
                                                              << u"MemberOfControlledGroupInd=false"_s
                                                              << u"ApplicableCorpSect59k1PYInd=false"_s
                                                              << u"SatisfyRqrSect59k3ACYInd=true"_s
                                                              << u"AqrOrRepurchasePubTradedStkInd=false"_s
                                                              << u"AcquireForeignCorpStockInd=false"_s
                                                              << u"ForeignEntityRepurchasesInd=false"_s
                                                              << u"CnsldtRetGroSlsSpcfdBssAdjInd=false"_s));
    // A single individual owner of 60%, written as 0.60000. The leaf set and order are the same in
    // both years.
    const QStringList g = {
        u"IndividualInformation/IndividualEstateNm=Margaret Halloran"_s,
        u"IndividualInformation/SSN=212554821"_s,
        u"IndividualInformation/CitizenCountryCd=US"_s,
        u"IndividualInformation/VotingStockOwnedPct=0.60000"_s,
    };
    EXPECT_EQ(Lines(ScheduleG(2022)), Lines(g));
    EXPECT_EQ(Lines(ScheduleG(2023)), Lines(g));
    // Line 4b rests on Schedule G.
    EXPECT_TRUE(Xml(2023).contains("<IndivEstTrOwnPctVtngStkInd referenceDocumentId=\"RetDoc2\">true<"));
}

TEST_F(Xml1120SchKG, EveryNameIsOneTheIrsReads)
{
    // Nearly every Schedule K entry gets a non-blank answer, including the "O" accounting method
    // with its explanation, so that as many optional elements as possible reach the output.
    Set({{C().cePg3AcctMethod, u"O"}, {C().cePg3OtherAcctExplanation, u"Hybrid"}, {C().cePg3AffGrp, u"Y"},
         {C().cePg3ParentCorp, u"Harbor Holdings"}, {C().cePg3ParentFEIN, u"52-1111111"}, {C().cePg3KCorpOwnsMe, u"Y"},
         {C().cePg3KiOwnCorp, u"Y"}, {C().cePg3KiOwnPship, u"Y"}, {C().cePg3PayExcess, u"N"}, {C().cePg3KForAt25, u"Y"},
         {C().cePg3KForAt25Per, u"30"}, {C().cePg3KForAt25Coun, u"CA"}, {C().cePg3K5472, u"1"}, {C().cePg3KPubOffer, u"X"},
         {C().cePg3KExempt, u"100"}, {C().cePg3K35orLess, u"12"}, {C().cePg3KNOLCarryback, u"X"},
         {C().cePg3KNOLCarryover, u"500"}, {C().cePg3TotRec, u"Y"}, {C().cePg3CashDist, u"10"}, {C().cePg3PropDist, u"5"},
         {C().cePg3SchUTP, u"N"}, {C().ceSchK1099Req, u"Y"}, {C().ceSchK1099Filed, u"Y"}, {C().ceSchKSignifOwnerChg, u"N"},
         {C().ceSchKTrashedAssets, u"N"}, {C().ceSchKSec351, u"N"}, {C().ceSchK1042, u"N"}, {C().ceKCoopBasis, u"N"},
         {C().ceKUnallowed267A, u"Y"}, {C().ceKUnallowed267AAmt, u"7"}, {C().ceKNeeds8991, u"N"},
         {C().ceKSec163jElection, u"N"}, {C().ceKNeeds8990, u"Y"}, {C().ceK8996, u"Y"}, {C().ceK8996Amt, u"3"},
         {C().ceKForeignCorp, u"Y"}, {C().ceKForeignCorpVote, u"51"}, {C().ceKForeignCorpVal, u"52"},
         {C().ceKDigitalAsset, u"N"}, {C().cePg3JCtrlGrp, u"Y"}, {C().ceKPYSec59k1, u"Y"}, {C().ceKCY4626Required, u"N"},
         {C().ceK4626SafeHarbor, u"Y"}, {C().ceK7208Repurch, u"N"}, {C().ceK7208FrgnRule, u"N"},
         {C().ceK7208Surrogate, u"N"}, {C().ceKConsolBigMoney, u"N"}});
    // One row in each ownership list, with every column filled.
    Rows(C().soiOwnCorp, {{{u"Name", u"Dock Parts Inc"}, {u"EIN", u"52-2222222"}, {u"Country", u"US"}, {u"Percent", u"40"}}});
    Rows(C().soiOwnPship, {{{u"Name", u"Slip Partners"}, {u"EIN", u"52-3333333"}, {u"Country", u"US"}, {u"Percent", u"25"}}});
    Rows(C().soCorpOwnsMe, {{{u"Name", u"Bay Group"}, {u"EIN", u"52-4444444"}, {u"EntityType", u"Corporation"},
                           {u"Country", u"US"}, {u"Percent", u"55"}}});
    // The second individual has no number, so the writer still emits a row for them, with a blank
    // marker in place of the number.
    Rows(C().soIndOwnsMe, {{{u"Name", u"Ann Lee"}, {u"EIN", u"52-5555555"}, {u"Country", u"US"}, {u"Percent", u"45"}},
                         {{u"Name", u"Bo Lee"}, {u"Country", u"US"}, {u"Percent", u"5"}}});
    // Schedule O, 4626 and 8990 are attached so that the answers pointing at them carry references
    // too.
    const QByteArray xml = Xml(2023, {u"IRS1120ScheduleO"_s, u"IRS4626"_s, u"IRS8990"_s});
    const QStringList k = ScheduleK(2023, {u"IRS1120ScheduleO"_s, u"IRS4626"_s, u"IRS8990"_s});
    // This is a floor, not an exact count. It shows that the entries above actually reached the
    // output before the name and type checks below look at it.
    EXPECT_GE(k.size(), 50) << Lines(k);
    // Both checks run on the same bytes: the fixture must find no element name it does not know,
    // and no value its type rejects.
    EXPECT_EQ(Lines(Xml1120FormUnknownNames(xml, u"IRS1120"_s, u"IRS1120"_s)), "");
    EXPECT_EQ(Lines(Xml1120FormTypeErrors(xml, u"IRS1120"_s)), "");
    const QStringList g = ScheduleG(2023);
    // The owning corporation's five columns give five leaves. Each individual gives four: the
    // first has name, number, country and percentage; the second has name, blank marker, country
    // and percentage.
    EXPECT_EQ(g.size(), 5 + 4 + 4) << Lines(g);
    EXPECT_EQ(Lines(Xml1120FormUnknownNames(xml, u"IRS1120ScheduleG"_s, u"IRS1120ScheduleG"_s)), "");
    EXPECT_EQ(Lines(Xml1120FormTypeErrors(xml, u"IRS1120ScheduleG"_s)), "");
}

// Every row the print shows goes out, whatever it lacks: what the IRS cannot
// take is for the checks to stop, never for the writer to drop.
TEST_F(Xml1120SchKG, EveryRowThePrintShowsIsWritten)
{
    struct Case {
        const char* Why;
        std::vector<std::pair<const char16_t*, const char16_t*>> Row;
        QStringList Expected;  // the leaves of Schedule G's individual
    };
    // A number written as two digits, a dash and seven digits goes out as an EIN. One written
    // 3-2-4 goes out as an SSN. "--" has no digits and counts as no number, so it gets the blank
    // marker. A missing country simply produces no country leaf. 50 becomes 0.50000 and 50.5
    // becomes 0.50500.
    const Case cases[] = {
        {"a name without a country",
         {{u"Name", u"Ann Lee"}, {u"Percent", u"50"}},
         {u"IndividualInformation/IndividualEstateNm=Ann Lee"_s, u"IndividualInformation/BlankTxt=BLANK"_s,
          u"IndividualInformation/VotingStockOwnedPct=0.50000"_s}},
        {"a number and a country",
         {{u"EIN", u"52-5555555"}, {u"Country", u"US"}},
         {u"IndividualInformation/EIN=525555555"_s, u"IndividualInformation/CitizenCountryCd=US"_s}},
        {"a name, no number",
         {{u"Name", u"Ann Lee"}, {u"EIN", u"--"}, {u"Country", u"CA"}},
         {u"IndividualInformation/IndividualEstateNm=Ann Lee"_s, u"IndividualInformation/BlankTxt=BLANK"_s,
          u"IndividualInformation/CitizenCountryCd=CA"_s}},
        {"an SSN",
         {{u"Name", u"Ann Lee"}, {u"EIN", u"123-45-6789"}, {u"Country", u"US"}, {u"Percent", u"50.5"}},
         {u"IndividualInformation/IndividualEstateNm=Ann Lee"_s, u"IndividualInformation/SSN=123456789"_s,
          u"IndividualInformation/CitizenCountryCd=US"_s, u"IndividualInformation/VotingStockOwnedPct=0.50500"_s}},
    };
    // There is no Fresh here, because each case's Rows call replaces the individual list: the
    // expected leaves show only that case's row.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        Rows(C().soIndOwnsMe, {k.Row});
        EXPECT_EQ(Lines(ScheduleG(2023)), Lines(k.Expected));
    }

    // Schedule K's own lists follow the same rule.
    Rows(C().soiOwnCorp, {{{u"Name", u"No Country Inc"}}, {{u"EIN", u"52-2222222"}, {u"Country", u"US"}}});
    const QStringList k = ScheduleK(2023);
    EXPECT_TRUE(k.contains(u"CorpOwnPercentVotingStockInfo/CorporationName/BusinessNameLine1Txt=No Country Inc"_s))
        << Lines(k);
    EXPECT_TRUE(k.contains(u"CorpOwnPercentVotingStockInfo/CorporationEIN=522222222"_s)) << Lines(k);
}

// A listed owner or holding the IRS could not take stops the return, naming
// the line, the row and the column; a "Yes" without its list does too.
TEST_F(Xml1120SchKG, AnOwnershipRowMustNameItsOneAndItsCountry)
{
    // Every missing-country message ends with this suffix.
    const QString country = u": the IRS needs the country of each one listed (United States for one of this country)"_s;
    struct Case {
        const char* Why;
        // Pointers to members rather than pointers to objects, because Fresh rebuilds the
        // calculation object. The member is resolved through C() only after the rebuild.
        TCalcSchedule* TDmCClc::*Table;
        TCalcElement* TDmCClc::*Answer;
        std::vector<std::vector<std::pair<const char16_t*, const char16_t*>>> Rows;
        QStringList Expected;
    };
    const Case cases[] = {
        {"5a: an American holding", &TDmCClc::soiOwnCorp, &TDmCClc::cePg3KiOwnCorp,
         {{{u"Name", u"Dock Parts Inc"}, {u"EIN", u"52-2222222"}, {u"Country", u"US"}, {u"Percent", u"40"}}}, {}},
        {"5a: no country", &TDmCClc::soiOwnCorp, &TDmCClc::cePg3KiOwnCorp,
         {{{u"Name", u"Dock Parts Inc"}, {u"EIN", u"52-2222222"}, {u"Percent", u"40"}}},
         {u"InputSchK SpeedButton8: Schedule K, line 5a, row 1, country of organization"_s + country}},
        {"5b: a country the IRS has no code for", &TDmCClc::soiOwnPship, &TDmCClc::cePg3KiOwnPship,
         {{{u"Name", u"Slip Partners"}, {u"EIN", u"52-3333333"}, {u"Country", u"USA"}}},
         {u"InputSchK SpeedButton5: Schedule K, line 5b, row 1, country of organization: \"USA\" is no country "
          "code the IRS takes"_s}},
        {"5b: a number and a country but no name", &TDmCClc::soiOwnPship, &TDmCClc::cePg3KiOwnPship,
         {{{u"EIN", u"52-3333333"}, {u"Country", u"CA"}}},
         {u"InputSchK SpeedButton5: Schedule K, line 5b, row 1, name: the IRS needs the name of each one listed"_s}},
        {"5a answered Yes with nothing listed", &TDmCClc::soiOwnCorp, &TDmCClc::cePg3KiOwnCorp, {},
         {u"InputSchK SpeedButton8: Schedule K, line 5a is answered \"Yes\": list each one it asks for"_s}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        Fresh();
        (C().*k.Answer)->SetText(u"Y"_s);
        (C().*k.Table)->Clear();
        if (!k.Rows.empty())
            Rows(C().*k.Table, k.Rows);
        EXPECT_EQ(Lines(Problems<TIRS1120SchK>(2024, {u"IRS1120ScheduleG"_s})), Lines(k.Expected));
    }
    // Schedule G's lists: the same, with the person's country of citizenship.
    Fresh();
    Set({{C().cePg3KIndOwnsMe, u"Y"}});
    Rows(C().soIndOwnsMe, {{{u"Name", u"Ann Lee"}, {u"EIN", u"123-45-6789"}, {u"Percent", u"55"}}});
    EXPECT_EQ(Lines(Problems<TIRS1120SchG>(2024)),
              Lines({u"InputSchK SpeedButton7: Schedule K, line 4b, row 1, country of citizenship"_s + country}));
}

TEST_F(Xml1120SchKG, MethodOfAccounting)
{
    struct Case {
        const char16_t* Method;
        const char* Expected;  // the element as written, "" for none
    };
    // Each method code maps to its own element name. "O" carries the explanation as an attribute,
    // and a blank method writes no method element at all.
    const Case cases[] = {
        {u"C", "<MethodOfAccountingCashInd>X</MethodOfAccountingCashInd>"},
        {u"A", "<MethodOfAccountingAccrualInd>X</MethodOfAccountingAccrualInd>"},
        {u"O",
         "<MethodOfAccountingOtherInd methodOfAccountingOtherDesc=\"Modified cash basis\">X</MethodOfAccountingOtherInd>"},
        {u"", ""},
    };
    // This is set once, outside the loop, because only the "O" case reads it. The expected
    // attribute holds only the start of this text.
    Set({{C().cePg3OtherAcctExplanation, u"Modified cash basis for the yard"}});
    for (const Case& k : cases) {
        SCOPED_TRACE(QString::fromUtf16(k.Method).toStdString());
        Set({{C().cePg3AcctMethod, k.Method}});
        const QByteArray xml = Xml(2023);
        // Fetching the first tag by the shared name start lets the blank case prove that no method
        // element of any kind was written.
        const QString written = Xml1120FormFirstTag(xml, u"MethodOfAccounting"_s);
        // An empty expectation is tested by its first character being the terminating zero.
        if (*k.Expected == 0) {
            EXPECT_TRUE(written.isEmpty()) << written.toStdString();
        } else {
            EXPECT_TRUE(xml.contains(k.Expected)) << xml.constData();
        }
    }
}

TEST_F(Xml1120SchKG, AnswersThatFollowEachOther)
{
    struct Case {
        const char* Why;
        int Year;
        std::function<void()> Enter;
        QStringList Written, NotWritten;
    };
    const Case cases[] = {
        {"an applied-for parent EIN", 2023,
         [&] { Set({{C().cePg3AffGrp, u"Y"}, {C().cePg3ParentCorp, u"The Harbor Group"}, {C().cePg3ParentFEIN, u"Appld For"}}); },
         {u"ParentCorporationName/BusinessNameLine1Txt=The Harbor Group"_s, u"PrntCorporationNameControlTxt=HARB"_s,
          u"MissingEINReasonCd=APPLD FOR"_s},
         {u"ParentCorporationEIN=APPLD FOR"_s}},
        {"a parent not in a group", 2023,
         [&] { Set({{C().cePg3AffGrp, u"N"}, {C().cePg3ParentCorp, u"Harbor Group"}, {C().cePg3ParentFEIN, u"52-1111111"}}); },
         {u"ControlledGroupMemberInd=false"_s},
         {u"ParentCorporationEIN=521111111"_s}},
        {"line 13 yes with distributions", 2023,
         [&] { Set({{C().cePg3TotRec, u"Y"}, {C().cePg3CashDist, u"100"}, {C().cePg3PropDist, u"25"}}); },
         {u"TotalRcptsAssetsLessThanLmtInd=true"_s, u"TotalCashDistribtionsAmt=125"_s}, {}},
        {"line 13 yes without distributions", 2023,
         [&] { Set({{C().cePg3TotRec, u"Y"}, {C().cePg3CashDist, u""}, {C().cePg3PropDist, u""}}); },
         {u"TotalRcptsAssetsLessThanLmtInd=true"_s}, {u"TotalCashDistribtionsAmt=0"_s}},
        {"no 1099s required", 2023, [&] { Set({{C().ceSchK1099Req, u"N"}, {C().ceSchK1099Filed, u"Y"}}); },
         {u"RequiredToFileForms1099Ind=false"_s}, {u"RequiredForms1099FiledInd=true"_s}},
        {"a foreign owner's share with a fraction", 2023,
         [&] { Set({{C().ceKForeignCorp, u"Y"}, {C().ceKForeignCorpVote, u"55.5"}, {C().ceKForeignCorpVal, u"60"}}); },
         {u"OwnershipByVotePct=0.55500"_s, u"OwnershipByValuePct=0.60000"_s}, {}},
        {"an applicable corporation last year and this", 2023,
         [&] { Set({{C().ceKPYSec59k1, u"Y"}, {C().ceKCY4626Required, u"Y"}, {C().ceK4626SafeHarbor, u"N"}}); },
         {u"ApplicableCorpSect59k1PYInd=true"_s, u"ApplicableCorpSect59k1CYInd=true"_s},
         {u"SatisfyRqrSect59k3ACYInd=false"_s}},
        {"an applicable corporation last year only", 2023,
         [&] { Set({{C().ceKPYSec59k1, u"Y"}, {C().ceKCY4626Required, u"N"}, {C().ceK4626SafeHarbor, u"N"}}); },
         {u"ApplicableCorpSect59k1CYInd=false"_s, u"SatisfyRqrSect59k3ACYInd=false"_s}, {}},
        {"not an applicable corporation last year", 2023,
         [&] { Set({{C().ceKPYSec59k1, u"N"}, {C().ceKCY4626Required, u"Y"}, {C().ceK4626SafeHarbor, u"Y"}}); },
         {u"ApplicableCorpSect59k1PYInd=false"_s, u"SatisfyRqrSect59k3ACYInd=true"_s},
         {u"ApplicableCorpSect59k1CYInd=true"_s}},
        {"the questions of 2023 in 2022", 2022,
         [&] { Set({{C().ceKDigitalAsset, u"Y"}, {C().cePg3JCtrlGrp, u"Y"}, {C().ceKPYSec59k1, u"N"}, {C().ceK7208Repurch, u"N"}}); },
         {},
         {u"VirtualCurAcquiredDurTYInd=true"_s, u"MemberOfControlledGroupInd=X"_s,
          u"MemberOfControlledGroupInd=true"_s, u"ApplicableCorpSect59k1PYInd=false"_s,
          u"AqrOrRepurchasePubTradedStkInd=false"_s}},
    };
    // Every case starts from the marina, so each Enter only describes how it differs from it.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        Fresh();
        k.Enter();
        const QStringList leaves = ScheduleK(k.Year);
        // Written leaves must appear and NotWritten leaves must not. Other leaves are ignored, so
        // each case pins down only the answers it is about.
        for (const QString& leaf : k.Written)
            EXPECT_TRUE(leaves.contains(leaf)) << leaf.toStdString() << "\n" << Lines(leaves);
        for (const QString& leaf : k.NotWritten)
            EXPECT_FALSE(leaves.contains(leaf)) << leaf.toStdString();
    }
}

TEST_F(Xml1120SchKG, ScheduleKChecks)
{
    struct Case {
        const char* Why;
        std::function<void()> Enter;
        QStringList Attached;
        int Year;
        QStringList Expected;
        // This defaults to true, so only the one case that omits Schedule G's writer has to say
        // so.
        bool ListG = true;  // the return lists Schedule G's writer
    };
    const Case cases[] = {
        {"the marina as it is", [] {}, {u"IRS1120ScheduleG"_s}, 2022, {}},
        {"business code 000000", [&] { Set({{C().cePg3BusCode, u"000000"}}); }, {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK SEdit21: Business code must be between 1 and 999000, inclusive, on Schedule K, line 2"_s}},
        {"business code 999001", [&] { Set({{C().cePg3BusCode, u"999001"}}); }, {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK SEdit21: Business code must be between 1 and 999000, inclusive, on Schedule K, line 2"_s}},
        {"no business code", [&] { Set({{C().cePg3BusCode, u""}}); }, {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK SEdit21: Schedule K, line 2a, business activity code"_s}},
        {"no accounting method", [&] { Set({{C().cePg3AcctMethod, u""}}); }, {u"IRS1120ScheduleG"_s}, 2024,
         {u"InputSchK QoCheckBox21: Schedule K, line 1, accounting method"_s}},
        {"the parent's EIN is the filer's",
         [&] { Set({{C().cePg3AffGrp, u"Y"}, {C().cePg3ParentCorp, u"Harbor Group"}, {C().cePg3ParentFEIN, u"52-2345678"}}); },
         {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK SEdit37: Schedule K, line 3 - Parent corporation's EIN cannot be the same as the filer's EIN"_s}},
        {"the filer's EIN blank and no parent named", [&] { Set({{C().cePg1EIN, u""}}); }, {u"IRS1120ScheduleG"_s},
         2022, {}},
        {"the parent's EIN written otherwise than the filer's",
         [&] { Set({{C().cePg3AffGrp, u"Y"}, {C().cePg3ParentCorp, u"Harbor Group"}, {C().cePg3ParentFEIN, u"522345678"}}); },
         {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK SEdit37: Schedule K, line 3 - Parent corporation's EIN cannot be the same as the filer's EIN"_s}},
        {"a group without the parent's EIN", [&] { Set({{C().cePg3AffGrp, u"Y"}, {C().cePg3ParentCorp, u"Harbor Group"}}); },
         {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK SEdit14: If Schedule K, line 3 is answered \"Yes\" then the Name and EIN must be entered"_s}},
        {"a parent's EIN of 10 digits",
         [&] { Set({{C().cePg3AffGrp, u"Y"}, {C().cePg3ParentCorp, u"Harbor Group"}, {C().cePg3ParentFEIN, u"52-11111110"}}); },
         {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK SEdit37: Schedule K, line 3, parent corporation's EIN: \"52-11111110\" cannot be e-filed as an EIN, it has 10 digits where the IRS takes nine"_s}},
        {"a parent's name the IRS cannot take",
         [&] { Set({{C().cePg3AffGrp, u"Y"}, {C().cePg3ParentCorp, u"港口 Group"}, {C().cePg3ParentFEIN, u"Appld For"}}); },
         {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK SEdit14: Schedule K, line 3, parent corporation's name: \"港口 Group\" cannot be e-filed as a "
          "business name, the IRS cannot take \"港口\". The IRS takes letters A-Z, digits, blanks and # - ( ) & '"_s}},
        {"owners without Schedule G", [] {}, {}, 2022,
         {u"InputSchK QoCheckBox15: If Schedule K, line 4a or line 4b is checked, Schedule G must be attached"_s},
         false},
        {"owned corporations the IRS cannot take",
         [&] {
             Set({{C().cePg3KiOwnCorp, u"Y"}});
             // Messages come row by row, and within a row in the order name, identifying number,
             // country and percentage. Row 1 fails on its 4-digit number and on 120; row 2 fails
             // on its name, on "abc" (0 digits) and on its missing country.
             Rows(C().soiOwnCorp, {{{u"Name", u"Dock Parts"}, {u"EIN", u"1234"}, {u"Country", u"US"}, {u"Percent", u"120"}},
                                 {{u"Name", u"Bad\u00B5Name"}, {u"EIN", u"abc"}}});
         },
         {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK SpeedButton8: Schedule K, line 5a, row 1, identifying number: \"1234\" cannot be e-filed as an EIN, it has 4 digits where the IRS takes nine"_s,
          u"InputSchK SpeedButton8: Schedule K, line 5a, row 1, percentage: \"120\" cannot be e-filed as a percentage, the IRS takes one from 0 to 100"_s,
          u"InputSchK SpeedButton8: Schedule K, line 5a, row 2, name: \"Bad\u00B5Name\" cannot be e-filed as a business name, the IRS cannot take \"\u00B5\". The IRS takes letters A-Z, digits, blanks and # - ( ) & '"_s,
          u"InputSchK SpeedButton8: Schedule K, line 5a, row 2, identifying number: \"abc\" cannot be e-filed as an EIN, it has 0 digits where the IRS takes nine"_s,
          u"InputSchK SpeedButton8: Schedule K, line 5a, row 2, country of organization: the IRS needs the country of each one listed (United States for one of this country)"_s}},
        {"a foreign owner without a country", [&] { Set({{C().cePg3KForAt25, u"Y"}, {C().cePg3KForAt25Per, u"30"}}); },
         {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK cmCountry: If Schedule K, line 7a is Yes then line 7b must be answered"_s}},
        {"Forms 5472", [&] { Set({{C().cePg3K5472, u"2"}}); }, {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK SEdit8: Cannot efile this return because Form 5472 is required when Schedule K, line 7c has a "
          "non-zero value"_s}},
        {"a small corporation without line 13",
         [&] {
             Set({{C().cePg1TotAssets, u"249999"}, {C().cePg1GrossSales, u"249999"}, {C().cePg1Dividends, u""},
                  {C().cePg1INCInterest, u""}, {C().cePg1OtherIncome, u""}, {C().cePg1NetGain4797II, u""}});
         },
         {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK QoCheckBox3: Schedule K, line 13 must be checked \"yes\" when Total Assets < $250,000 and "
          "Page 1, line 1a + lines 4 thru 10 is also less than $250,000"_s}},
        {"small assets, receipts of 250,000",
         [&] {
             Set({{C().cePg1TotAssets, u"249999"}, {C().cePg1GrossSales, u"249000"}, {C().cePg1Dividends, u""},
                  {C().cePg1INCInterest, u"1000"}, {C().cePg1OtherIncome, u""}, {C().cePg1NetGain4797II, u""}});
         },
         {u"IRS1120ScheduleG"_s}, 2022, {}},
        {"Schedule UTP", [&] { Set({{C().cePg3SchUTP, u"Y"}}); }, {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK QoCheckBox2: Cannot efile this return because Schedule UTP is required when Schedule K, line 14 "
          "is checked"_s}},
        {"assets of 10,000,000 at the start without line 14",
         [&] { Set({{C().cePg4TotAssetsB, u"10000000"}, {C().cePg3SchUTP, u""}}); }, {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK QoCheckBox2: When Form 1120, Schedule L, line 15b or line 15d, is greater than or equal to "
          "$10,000,000 then there must be a choice indicated on Schedule K, line 14"_s}},
        {"assets of 10,000,000 with line 14 answered", [&] { Set({{C().cePg4TotAssetsB, u"10000000"}, {C().cePg3SchUTP, u"N"}}); },
         {u"IRS1120ScheduleG"_s}, 2022, {}},
        {"2023: line 27 unanswered, a controlled group without Schedule O",
         [&] { Set({{C().cePg3JCtrlGrp, u"Y"}, {C().ceKDigitalAsset, u""}}); },
         {u"IRS1120ScheduleG"_s}, 2023,
         {u"InputSchK cb27N: Schedule K, line 27, digital assets/crypto currency must be answered"_s,
          u"InputSchK cb28Y: If Schedule K, line 28 is checked then Schedule O must be attached"_s}},
        {"2023 answered, with Schedule O", [&] { Set({{C().cePg3JCtrlGrp, u"Y"}, {C().ceKDigitalAsset, u"N"}}); },
         {u"IRS1120ScheduleG"_s, u"IRS1120ScheduleO"_s}, 2023, {}},
        {"line 18 unanswered", [&] { Set({{C().ceSchKSec351, u""}}); }, {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK cb18Y: Schedule K, line 18, section 351 transfer"_s}},
        {"line 15a answered yes, line 15b not",
         [&] { Set({{C().ceSchK1099Req, u"Y"}, {C().ceSchK1099Filed, u""}}); }, {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK cb15bY: Schedule K, line 15b, Forms 1099 filed"_s}},
        {"line 15a answered no, line 15b not asked",
         [&] { Set({{C().ceSchK1099Req, u"N"}, {C().ceSchK1099Filed, u""}}); }, {u"IRS1120ScheduleG"_s}, 2022, {}},
        {"2022: line 30a is not on the form", [&] { Set({{C().ceK7208Repurch, u""}}); }, {u"IRS1120ScheduleG"_s},
         2022, {}},
        {"2024: line 30a unanswered", [&] { Set({{C().ceK7208Repurch, u""}}); }, {u"IRS1120ScheduleG"_s}, 2024,
         {u"InputSchK cb30aY: Schedule K, line 30a, Form 7208 under the stock repurchase rules"_s}},
        {"2024: line 29a no, line 29c unanswered",
         [&] { Set({{C().ceKPYSec59k1, u"N"}, {C().ceKCY4626Required, u""}, {C().ceK4626SafeHarbor, u""}}); },
         {u"IRS1120ScheduleG"_s}, 2024, {u"InputSchK cb29cY: Schedule K, line 29c, safe harbor"_s}},
        {"2024: line 29a yes, line 29b unanswered",
         [&] { Set({{C().ceKPYSec59k1, u"Y"}, {C().ceKCY4626Required, u""}, {C().ceK4626SafeHarbor, u""}}); },
         {u"IRS1120ScheduleG"_s}, 2024,
         {u"InputSchK cb29bY: Schedule K, line 29b, applicable corporation this year"_s}},
        {"a small corporation without line 13 is told once",
         [&] {
             Set({{C().cePg1TotAssets, u"1000"}, {C().cePg1GrossSales, u"1000"}, {C().cePg1Dividends, u""},
                  {C().cePg1INCInterest, u""}, {C().cePg1OtherIncome, u""}, {C().cePg1NetGain4797II, u""},
                  {C().cePg3TotRec, u""}});
         },
         {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK QoCheckBox3: Schedule K, line 13 must be checked \"yes\" when Total Assets < $250,000 and "
          "Page 1, line 1a + lines 4 thru 10 is also less than $250,000"_s}},
        {"a 90,000 NOL deducted, line 12 blank",
         [&] { Set({{C().cePg1NetOpLoss, u"90000"}, {C().cePg3KNOLCarryover, u""}}); }, {u"IRS1120ScheduleG"_s},
         2024,
         {u"InputSchK SEdit31: Schedule K, line 12 must show the NOL carryover from prior years when the return "
          "carries a net operating loss of $90,000 (NOL worksheet or Page 1, line 29a)"_s}},
        {"a 90,000 NOL deducted, line 12 filled",
         [&] { Set({{C().cePg1NetOpLoss, u"90000"}, {C().cePg3KNOLCarryover, u"120000"}}); },
         {u"IRS1120ScheduleG"_s}, 2024, {}},
        {"amounts that are no amounts",
         [&] {
             Set({{C().cePg3KExempt, u"about 100"},
                  {C().ceKForeignCorp, u"Y"}, {C().ceKForeignCorpVote, u"half"}});
         },
         {u"IRS1120ScheduleG"_s}, 2022,
         {u"InputSchK SEdit29: Schedule K, line 9, tax-exempt interest: \"about 100\" cannot be e-filed as an amount, it is no amount"_s,
          u"InputSchK SEdit2: Schedule K, line 26, percentage by vote: \"half\" cannot be e-filed as a percentage, the IRS takes one from 0 to 100"_s}},
    };
    // Fresh runs before Enter so each case's entries sit on the unchanged marina. Attached and
    // ListG then decide which documents the return lists.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        Fresh();
        k.Enter();
        EXPECT_EQ(Lines(Problems<TIRS1120SchK>(k.Year, k.Attached, k.ListG)), Lines(k.Expected));
    }
}

// The general information is checked first: what Schedule K and Schedule
// G find is listed under their own page, not under the screen before them.
TEST_F(Xml1120SchKG, ProblemsAreListedUnderTheirPage)
{
    Set({{C().cePg3BusCode, u"000000"}, {C().cePg3SchUTP, u"Y"}, {C().cePg3KCorpOwnsMe, u"Y"}});
    Rows(C().soCorpOwnsMe, {{{u"Name", u"Dock Parts"}, {u"EIN", u"1234"}, {u"Country", u"US"}}});
    Xml1120FormSections r(XKGT_List({u"IRS1120ScheduleG"_s}), 2024);
    // RegenList builds the return's document list before the checks are called directly. Clear
    // then removes whatever the build reported, so only the two checks below count.
    r.RegenList();
    r.Errors().Clear();
    // The screen is set to another page first. That proves each CheckForErrors sets its own page
    // rather than inheriting the current one.
    r.Errors().SetScreen(u"General information screen"_s);
    r.FindClassInstance<TIRS1120SchK>()->CheckForErrors();
    r.FindClassInstance<TIRS1120SchG>()->CheckForErrors();
    // The business code, line 14 and the owner's EIN.
    ASSERT_EQ(r.Errors().Items().size(), 3u);
    // Schedule G's own error for the owner's EIN must also be filed under the Schedule K screen.
    for (const TErrorItem& item : r.Errors().Items())
        EXPECT_EQ(item.Screen, u"1120 - Sch K screen"_s) << item.Message.toStdString();
}

TEST_F(Xml1120SchKG, ScheduleGChecks)
{
    struct Case {
        const char* Why;
        std::function<void()> Enter;
        QStringList Expected;
    };
    // A person's name must use Latin letters, digits, hyphens, apostrophes and single blanks, up
    // to 35 characters. Each character it cannot take is quoted in the message.
    const Case cases[] = {
        {"the marina as it is", [] {}, {}},
        {"an owner's name in Chinese characters",
         [&] { Rows(C().soIndOwnsMe, {{{u"Name", u"王芳"}, {u"EIN", u"123-45-6789"}, {u"Country", u"CH"}}}); },
         {u"InputSchK SpeedButton7: Schedule K, line 4b, row 1, name: \"王芳\" cannot be e-filed as a person's name, "
          "the IRS cannot take \"王\" or \"芳\". The IRS takes a name of at most 35 characters: letters A-Z, digits, hyphens, "
          "apostrophes and single blanks"_s}},
        {"an owning corporation's EIN of 10 digits",
         [&] {
             Set({{C().cePg3KCorpOwnsMe, u"Y"}});
             Rows(C().soCorpOwnsMe, {{{u"Name", u"Bay Group"}, {u"EIN", u"52-44444440"}, {u"Country", u"US"}}});
         },
         {u"InputSchK SpeedButton6: Schedule K, line 4a, row 1, identifying number: \"52-44444440\" cannot be "
          "e-filed as an EIN, it has 10 digits where the IRS takes nine"_s}},
        {"an EIN typed in full-width digits",
         [&] {
             Set({{C().cePg3KCorpOwnsMe, u"Y"}});
             // Full-width digits are not counted as digits, so this number reports 0 digits, as
             // "abc" does.
             Rows(C().soCorpOwnsMe, {{{u"Name", u"Bay Group"}, {u"EIN", u"５２-４４４４４４４"}, {u"Country", u"US"}}});
         },
         {u"InputSchK SpeedButton6: Schedule K, line 4a, row 1, identifying number: \"５２-４４４４４４４\" cannot be "
          "e-filed as an EIN, it has 0 digits where the IRS takes nine"_s}},
        {"a row without a country is checked whole",
         [&] { Rows(C().soIndOwnsMe, {{{u"Name", u"王芳"}, {u"EIN", u"1"}}}); },
         {u"InputSchK SpeedButton7: Schedule K, line 4b, row 1, name: \"王芳\" cannot be e-filed as a person's name, "
          "the IRS cannot take \"王\" or \"芳\". The IRS takes a name of at most 35 characters: letters A-Z, digits, hyphens, "
          "apostrophes and single blanks"_s,
          u"InputSchK SpeedButton7: Schedule K, line 4b, row 1, identifying number: \"1\" cannot be e-filed as an EIN, "
          "it has 1 digits where the IRS takes nine"_s,
          u"InputSchK SpeedButton7: Schedule K, line 4b, row 1, country of citizenship: the IRS needs the country of "
          "each one listed (United States for one of this country)"_s}},
    };
    // Every case checks the 2023 year and starts from the marina.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        Fresh();
        k.Enter();
        EXPECT_EQ(Lines(Problems<TIRS1120SchG>(2023)), Lines(k.Expected));
    }
}

TEST_F(Xml1120SchKG, ScheduleGGoesWithLine4)
{
    for (const auto& [corp, ind, written] :
         {std::tuple{u"N", u"N", false}, std::tuple{u"Y", u"N", true}, std::tuple{u"N", u"Y", true}}) {
        Set({{C().cePg3KCorpOwnsMe, corp}, {C().cePg3KIndOwnsMe, ind}});
        EXPECT_EQ(Xml(2023).contains("<IRS1120ScheduleG"), written) << QString::fromUtf16(corp).toStdString()
                                                                     << QString::fromUtf16(ind).toStdString();
    }
}

TEST_F(Xml1120SchKG, ReferencesToTheDocumentsBehindTheAnswers)
{
    // This enables the answers that point at other documents: Form 8990 needed, a controlled
    // group, and the 59(k) answers.
    Set({{C().ceKNeeds8990, u"Y"}, {C().cePg3JCtrlGrp, u"Y"}, {C().ceKPYSec59k1, u"N"}, {C().ceK4626SafeHarbor, u"N"}});
    const QStringList attached = {u"IRS1120ScheduleO"_s, u"IRS4626"_s, u"IRS8990"_s};
    struct Case {
        int Year;
        const char* Element;
        const char* Written;  // the element's tag as written, "" for none
    };
    // Schedule G is RetDoc2; the stand-ins follow it.
    const Case cases[] = {
        {2023, "SatisfyOneOrMoreConditionsInd", "<SatisfyOneOrMoreConditionsInd referenceDocumentId=\"RetDoc5\">"},
        {2022, "SatisfyOneOrMoreConditionsInd", "<SatisfyOneOrMoreConditionsInd>"},
        {2023, "MemberOfControlledGroupInd", "<MemberOfControlledGroupInd referenceDocumentId=\"RetDoc3\">"},
        {2023, "ApplicableCorpSect59k1PYInd", "<ApplicableCorpSect59k1PYInd referenceDocumentId=\"RetDoc4\">"},
        {2023, "SatisfyRqrSect59k3ACYInd", "<SatisfyRqrSect59k3ACYInd referenceDocumentId=\"RetDoc4\">"},
        {2022, "ApplicableCorpSect59k1PYInd", ""},
        {2023, "IndivEstTrOwnPctVtngStkInd", "<IndivEstTrOwnPctVtngStkInd referenceDocumentId=\"RetDoc2\">"},
        {2023, "PrtshpCorpTrOwnPctVtngStkInd", "<PrtshpCorpTrOwnPctVtngStkInd>"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Element);
        // The XML is rebuilt for each case's year. Where Written is empty, an empty string means
        // that no element of that name exists, as for the 2022 prior-year answer.
        EXPECT_EQ(Xml1120FormFirstTag(Xml(k.Year, attached), QString::fromLatin1(k.Element)).toStdString(), k.Written);
    }
}
