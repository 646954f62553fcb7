// Schedules L, M-1 and M-2 inside the marina's "IRS1120" document
// (HARBORMA), the statement of adjustments to shareholders' equity and the
// four statements itemizing Schedule M-1: what they write, when each goes
// with the return, what the lines refer to, and the checks.

#include "modules/corp/efile/Xml1120SchLM.h"
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The five statement tags in the order XLMT_List sets them up: index 0 is the equity adjustments
// statement and 1 to 4 are the Schedule M-1 statements. The listing test walks from index 1
// because the equity statement is listed either way.
const QStringList XLMT_Statements = {u"AdjToShareholdersEquitySch"_s, u"ItemizedDedNotChargedBooksSch"_s,
                                     u"ItemizedExpensesRecOnBooksSch"_s, u"ItemizedIncomeNotRecOnBooksSch"_s,
                                     u"ItemizedIncomeRecOnBooksSch"_s};

// The "IRS1120" document, stand-ins, and the statements its Schedules L
// and M-1 rest on.
std::function<void(TxmlReturn&)> XLMT_List(const QStringList& attached)
{
    return [attached](TxmlReturn& r) {
        r.SetupSection<TIRS1120Main>(u"IRS1120"_s);
        for (const QString& tag : attached)
            r.SetupSection<Xml1120FormStandIn>(tag);
        // The five statement sections are set up under their tags so that the schedules inside
        // "IRS1120" find them when they add their references.
        r.SetupSection<TxmAdjustmentsToShareholdersEquitySchedule>(XLMT_Statements[0],
                                                                   u"AdjustmentsToShareholdersEquitySchedule"_s);
        r.SetupSection<TxmItemizedDeductionsNotChargedAgainstBooksSchedule>(XLMT_Statements[1]);
        r.SetupSection<TxmItemizedExpensesRecordedOnBooksSchedule>(XLMT_Statements[2]);
        r.SetupSection<TxmItemizedIncomeNotRecordedOnBooksSchedule>(XLMT_Statements[3]);
        r.SetupSection<TxmItemizedIncomeRecordedOnBooksSchedule>(XLMT_Statements[4]);
    };
}

// The fixture owns one test bed at a time. Every case that needs untouched inputs calls Fresh
// first, because Set and Rows change the shared data and nothing undoes them.
class Xml1120SchLM : public ::testing::Test {
protected:
    Xml1120SchLM() { FBed.emplace(); }
    void Fresh()
    {
        // reset comes before emplace, so the old bed is torn down before the new one is built and
        // two beds never exist together.
        FBed.reset();
        FBed.emplace();
    }
    // Dereferences the global DmCClc without a check, so it may only be called while a bed exists,
    // which the constructor and Fresh both ensure.
    static TDmCClc& C() { return *DmCClc; }

    // The text goes in as a preparer would type it: "" clears an entry, and "1,200" or "(300)" are
    // kept for the code under test to turn into amounts.
    static void Set(std::initializer_list<std::pair<TCalcElement*, const char16_t*>> values)
    {
        for (const auto& [element, text] : values)
            element->SetText(QString::fromUtf16(text));
    }
    static void Rows(TCalcSchedule* table,
                     const std::vector<std::vector<std::pair<const char16_t*, const char16_t*>>>& rows)
    {
        Xml1120FormRows(table, rows);
    }
    // Builds a new section list for the given year on each call, so the bytes reflect whatever was
    // Set before the call.
    static QByteArray Xml(int year, const QStringList& attached = {})
    {
        Xml1120FormSections r(XLMT_List(attached), year);
        return r.GenXmlBytes();
    }
    // Keeps only the leaves under one schedule's tag and strips "tag/". For example,
    // "IRS1120ScheduleL/CashBOYAmt=184000" with the tag "IRS1120ScheduleL" gives
    // "CashBOYAmt=184000"; the size plus 1 drops the slash.
    static QStringList Schedule(const QByteArray& xml, const QString& tag)
    {
        QStringList result;
        for (const QString& leaf : Xml1120FormBed::LeavesOf(xml, u"IRS1120"_s))
            if (leaf.startsWith(tag + u'/'))
                result << leaf.mid(tag.size() + 1);
        return result;
    }
    template <class T>
    static QStringList Problems(int year, const QStringList& attached = {})
    {
        Xml1120FormSections r(XLMT_List(attached), year);
        return Xml1120FormProblemsOf<T>(r);
    }
    // Joins the leaves into one string so that a failing comparison prints both lists whole.
    static std::string Lines(const QStringList& lines) { return lines.join(u'\n').toStdString(); }

private:
    std::optional<Xml1120FormBed> FBed;
};

}  // namespace

TEST_F(Xml1120SchLM, TheMarinasSchedulesOf2023)
{
    const QByteArray xml = Xml(2023);
    // Each total is the sum of its lines. At the beginning: 184,000 + 412,000 + 620,000 +
    // (1,450,000 − 610,000) + 180,000 = 2,236,000. At the end: 731,703 + 438,000 + 655,000 +
    // 820,000 + 180,000 = 2,824,703, which is matched by 276,500 + 380,000 + 100,000 + 2,068,203
    // on the liabilities side.
    const QStringList l = {
        u"CashBOYAmt=184000"_s,
        u"CashEOYAmt=731703"_s,
        u"TradeNotesAccountsRcvblBOYAmt=412000"_s,
        u"TradeNotesAccountsRcvblEOYAmt=438000"_s,
        u"NetTradeNotesAcctRcvblBOYAmt=412000"_s,
        u"NetTradeNotesAcctRcvblEOYAmt=438000"_s,
        u"InventoriesBOYAmt=620000"_s,
        u"InventoriesEOYAmt=655000"_s,
        u"BuildingOtherDeprecAstBOYAmt=1450000"_s,
        u"BuildingOtherDeprecAstEOYAmt=1510000"_s,
        u"AccumulatedDepreciationBOYAmt=610000"_s,
        u"NetDepreciableAssetsBOYAmt=840000"_s,
        u"AccumulatedDepreciationEOYAmt=690000"_s,
        u"NetDepreciableAssetsEOYAmt=820000"_s,
        u"LandBOYAmt=180000"_s,
        u"LandEOYAmt=180000"_s,
        u"TotalAssetsBOYAmt=2236000"_s,
        u"TotalAssetsEOYAmt=2824703"_s,
        u"AccountsPayableBOYAmt=298000"_s,
        u"AccountsPayableEOYAmt=276500"_s,
        u"LongTermPayableBOYAmt=420000"_s,
        u"LongTermPayableEOYAmt=380000"_s,
        u"CapitalCommonStockBOYAmt=100000"_s,
        u"CapitalStockBOYAmt=100000"_s,
        u"CapitalCommonStockEOYAmt=100000"_s,
        u"CapitalStockEOYAmt=100000"_s,
        u"RetainedEarningsUnapprBOYAmt=1418000"_s,
        u"RetainedEarningsUnapprEOYAmt=2068203"_s,
        u"TotalLiabilitiesShrEqtyBOYAmt=2236000"_s,
        u"TotalLiabilitiesShrEqtyEOYAmt=2824703"_s,
    };
    const QStringList m1 = {
        u"NetIncomeLossPerBooksAmt=690203"_s,
        u"FederalIncomeTaxPerBooksAmt=168104"_s,
        u"CharitableContriExpnssAmt=44189"_s,
        u"TravelEntertainmentAmt=4800"_s,
        u"TotalExpensesNotDeductedAmt=48989"_s,
        u"IncomeExpensesSubtotalAmt=907296"_s,
        u"IncomeAmt=907296"_s,
    };
    // 1,418,000 + 690,203 = 2,108,203, less the 40,000 cash distribution, gives 2,068,203, the
    // same figure as Schedule L's ending retained earnings.
    const QStringList m2 = {
        u"BeginningYearBalanceAmt=1418000"_s,
        u"NetIncomeLossPerBooksAmt=690203"_s,
        u"BalanceIncomeOtherIncreasesAmt=2108203"_s,
        u"CashDistributionAmt=40000"_s,
        u"DistributionsOtherDecreasesAmt=40000"_s,
        u"EndYearBalanceAmt=2068203"_s,
    };
    // Leaves come in document order, so these comparisons pin the order of the elements as well as
    // their values.
    EXPECT_EQ(Lines(Schedule(xml, u"IRS1120ScheduleL"_s)), Lines(l));
    EXPECT_EQ(Lines(Schedule(xml, u"IRS1120ScheduleM1"_s)), Lines(m1));
    EXPECT_EQ(Lines(Schedule(xml, u"IRS1120ScheduleM2"_s)), Lines(m2));
    // The schedules did not change from 2022 to 2023.
    const QByteArray of2022 = Xml(2022);
    for (const QString& tag : {u"IRS1120ScheduleL"_s, u"IRS1120ScheduleM1"_s, u"IRS1120ScheduleM2"_s})
        EXPECT_EQ(Lines(Schedule(of2022, tag)), Lines(Schedule(xml, tag))) << tag.toStdString();
    // In the order of the form, after Schedule K.
    const QString text = QString::fromUtf8(xml);
    // Compares the text positions of the opening tags to check that the schedules follow the
    // form's order.
    EXPECT_LT(text.indexOf(u"<IRS1120ScheduleK>"_s), text.indexOf(u"<IRS1120ScheduleL>"_s));
    EXPECT_LT(text.indexOf(u"<IRS1120ScheduleL>"_s), text.indexOf(u"<IRS1120ScheduleM1>"_s));
    EXPECT_LT(text.indexOf(u"<IRS1120ScheduleM1>"_s), text.indexOf(u"<IRS1120ScheduleM2>"_s));
}

// Every element gets "1234" so that each optional leaf is written. The counts then pin how many
// leaves each schedule has when it is full.
TEST_F(Xml1120SchLM, EveryNameIsOneTheIrsReadsAndOfItsType)
{
    // Every element of the three schedules holds something.
    for (TCalcElement* e :
         {C().cePg4CashB, C().cePg4CashD, C().cePg4AcctsRecA, C().cePg4AcctsRecC, C().cePg4BadDebtsA,
          C().cePg4BadDebtsB, C().cePg4BadDebtsC, C().cePg4BadDebtsD, C().cePg4InventoriesB, C().cePg4InventoriesD,
          C().cePg4USObligationsB, C().cePg4USObligationsD, C().cePg4ExemptSecuritiesB, C().cePg4ExemptSecuritiesD,
          C().cePg4OtherCurrAssetsB, C().cePg4OtherCurrAssetsD, C().cePg4LoansB, C().cePg4LoansD,
          C().cePg4MortgageLoansB, C().cePg4MortgageLoansD, C().cePg4OtherInvestmentsB, C().cePg4OtherInvestmentsD,
          C().cePg4BuildingsA, C().cePg4BuildingsC, C().cePg4AccumZazA, C().cePg4AccumZazB, C().cePg4AccumZazC,
          C().cePg4AccumZazD, C().cePg4DepletableA, C().cePg4DepletableC, C().cePg4AccumDepletionA,
          C().cePg4AccumDepletionB, C().cePg4AccumDepletionC, C().cePg4AccumDepletionD, C().cePg4LandB,
          C().cePg4LandD, C().cePg4IntangAssetsA, C().cePg4IntangAssetsC, C().cePg4AccumAmortA, C().cePg4AccumAmortB,
          C().cePg4AccumAmortC, C().cePg4AccumAmortD, C().cePg4OtherAssetsB, C().cePg4OtherAssetsD,
          C().cePg4TotAssetsB, C().cePg4TotAssetsD, C().cePg4AcctsPayableB, C().cePg4AcctsPayableD,
          C().cePg4LessThan1YearB, C().cePg4LessThan1YearD, C().cePg4LiabilitiesB, C().cePg4LiabilitiesD,
          C().cePg4SHLoansB, C().cePg4SHLoansD, C().cePg41orMoreYearsB, C().cePg41orMoreYearsD,
          C().cePg4OtherLiabB, C().cePg4OtherLiabD, C().cePg4PrefStockA, C().cePg4PrefStockC, C().cePg4ComStockA,
          C().cePg4ComStockB, C().cePg4ComStockC, C().cePg4ComStockD, C().cePg4MoreCapitalB, C().cePg4MoreCapitalD,
          C().cePg4EarnAppropB, C().cePg4EarnAppropD, C().cePg4RetainedEarningsB, C().cePg4RetainedEarningsD,
          C().cePg4SHEquityB, C().cePg4SHEquityD, C().cePg4TreasuryStockB, C().cePg4TreasuryStockD,
          C().cePg4TotLiabB, C().cePg4TotLiabD, C().cePg4BookIncome, C().cePg4M1FedIncTax, C().cePg4M1ExcessCL,
          C().cePg4KIncome, C().cePg4M1BookZaz, C().cePg4M1Contributions, C().cePg4Entertainment,
          C().cePg4M1Expenses, C().cePg4IncomePlusExpenses, C().cePg4ExemptInterest, C().cePg4M1Income,
          C().cePg4M1Depreciation, C().cePg4M1MoreContributions, C().cePg4M1Deductions,
          C().cePg4IncludeZazAndExempt, C().cePg4M1Total, C().cePg4M2BalAtFYBegin, C().cePg4M2NetBooks,
          C().cePg4M2OthInc, C().cePg4M2TotInc, C().cePg4M2Cash, C().cePg4M2Stock, C().cePg4M2Property,
          C().cePg4M2Decreases, C().cePg4M2TotExp, C().cePg4M2Total})
        e->SetText(u"1234"_s);
    const QByteArray xml = Xml(2023);
    EXPECT_EQ(Schedule(xml, u"IRS1120ScheduleL"_s).size(), 76);
    EXPECT_EQ(Schedule(xml, u"IRS1120ScheduleM1"_s).size(), 16);
    EXPECT_EQ(Schedule(xml, u"IRS1120ScheduleM2"_s).size(), 10);
    // An empty result means neither helper reported a leaf name or a value type in the "IRS1120"
    // document.
    EXPECT_EQ(Lines(Xml1120FormUnknownNames(xml, u"IRS1120"_s, u"IRS1120"_s)), "");
    EXPECT_EQ(Lines(Xml1120FormTypeErrors(xml, u"IRS1120"_s)), "");
}

TEST_F(Xml1120SchLM, WhichSchedulesGoWithTheReturn)
{
    struct Case {
        const char* Why;
        std::function<void()> Enter;
        bool L, M1, M2;
    };
    const Case cases[] = {
        {"the marina", [] {}, true, true, true},
        {"line 13 answered yes", [] { Set({{C().cePg3TotRec, u"Y"}}); }, false, false, false},
        {"no assets and no liabilities",
         [] {
             Set({{C().cePg4TotAssetsB, u"0"}, {C().cePg4TotAssetsD, u""}, {C().cePg4TotLiabB, u"-5"},
                  {C().cePg4TotLiabD, u""}});
         },
         false, true, true},
        {"liabilities at the end only",
         [] {
             Set({{C().cePg4TotAssetsB, u""}, {C().cePg4TotAssetsD, u""}, {C().cePg4TotLiabB, u""},
                  {C().cePg4TotLiabD, u"1"}});
         },
         true, true, true},
        {"a Schedule M-3 filer", [] { Set({{C().ceGenVoluntaryM3, u"Y"}}); }, true, false, true},
        {"assets at the end of 10,000,000: Schedule M-3 in Schedule M-1's place",
         [] { Set({{C().cePg4TotAssetsD, u"10000000"}}); }, true, false, true},
        {"assets at the end of 9,999,999", [] { Set({{C().cePg4TotAssetsD, u"9999999"}}); }, true, true, true},
        {"a Schedule M-3 filer reporting on Schedule M-1",
         [] { Set({{C().ceGenVoluntaryM3, u"Y"}, {C().ceM31UseSchM1, u"Y"}}); }, true, true, true},
        {"a Schedule M-3 filer reporting on Schedule M-1, line 13 yes",
         [] { Set({{C().ceGenVoluntaryM3, u"Y"}, {C().ceM31UseSchM1, u"Y"}, {C().cePg3TotRec, u"Y"}}); }, false,
         false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        Fresh();
        k.Enter();
        const QByteArray xml = Xml(2023);
        EXPECT_EQ(xml.contains("<IRS1120ScheduleL>"), k.L);
        EXPECT_EQ(xml.contains("<IRS1120ScheduleM1>"), k.M1);
        EXPECT_EQ(xml.contains("<IRS1120ScheduleM2>"), k.M2);
        // ScheduleM1Required must agree with whether Schedule M-1 was written, in every case.
        EXPECT_EQ(ScheduleM1Required(), k.M1);
    }
}

TEST_F(Xml1120SchLM, TheReturnListsTheM1StatementsWithScheduleM1)
{
    // There is no Fresh inside the loop, so this row and each Set carry over from the "N" pass
    // into the "Y" pass.
    Rows(C().soM1Deduct, {{{u"Description", u"Section 179"}, {u"Amount", u"500"}}});
    for (const auto& [voluntaryM3, listed] : {std::pair{u"N", true}, std::pair{u"Y", false}}) {
        Set({{C().ceGenVoluntaryM3, voluntaryM3}});
        // Builds a whole return rather than the fixture's section list, so RegenList alone decides
        // which sections are listed.
        T1120xmlReturn r(u"Return"_s, DmCClc);
        r.SetReturnYear(2023);
        r.RegenList();
        const QStringList tags = r.ListedSections();
        for (qsizetype i = 1; i < XLMT_Statements.size(); ++i)
            EXPECT_EQ(tags.contains(XLMT_Statements[i]), listed) << XLMT_Statements[i].toStdString();
        EXPECT_EQ(r.IsAttachedTag(u"ItemizedDedNotChargedBooksSch"_s), listed);
        // Neither the equity statement nor Schedule G depends on Schedule M-1, so both stay listed
        // in both passes.
        EXPECT_TRUE(tags.contains(u"AdjToShareholdersEquitySch"_s));
        EXPECT_TRUE(tags.contains(u"IRS1120ScheduleG"_s));
    }
}

TEST_F(Xml1120SchLM, TotalAssetsAtTheEndOfTheYear)
{
    struct Case {
        const char* Why;
        const char16_t* Total;
        const char16_t* Final;
        const char* Expected;  // the leaf, "" for none
    };
    // A "0" is written as 0 whether or not the final-return box is checked; only an empty entry
    // writes no leaf.
    const Case cases[] = {
        {"zero on a return that goes on", u"0", u"", "TotalAssetsEOYAmt=0"},
        {"zero on a final return", u"0", u"X", "TotalAssetsEOYAmt=0"},
        {"nothing entered", u"", u"", ""},
        {"an amount", u"1500", u"", "TotalAssetsEOYAmt=1500"},
    };
    // The beginning total keeps a positive amount, so Schedule L stays needed while the ending
    // total is cleared.
    Set({{C().cePg4TotAssetsB, u"100"}});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        Set({{C().cePg4TotAssetsD, k.Total}, {C().cePg1FinalRet, k.Final}});
        QString found;
        // The last matching leaf wins; an empty result stands for the leaf being absent.
        for (const QString& leaf : Schedule(Xml(2023), u"IRS1120ScheduleL"_s))
            if (leaf.startsWith(u"TotalAssetsEOYAmt="_s))
                found = leaf;
        EXPECT_EQ(found.toStdString(), k.Expected);
    }
}

TEST_F(Xml1120SchLM, AdjustmentsToShareholdersEquity)
{
    struct Case {
        const char* Why;
        std::vector<std::vector<std::pair<const char16_t*, const char16_t*>>> Rows;
        QStringList Expected;  // the statement's leaves, none when it is not written
    };
    // A description alone carries no amount, so the statement is not written at all. In the third
    // case, "1,200" becomes 1200, "(300)" becomes -300, the note-only row is dropped, and "<AFS>"
    // comes back as entered.
    const Case cases[] = {
        {"no rows", {}, {}},
        {"a description only", {{{u"Description", u"Translation adjustment"}}}, {}},
        {"rows with amounts",
         {{{u"Description", u"Translation adjustment"}, {u"YrBegin", u"1,200"}},
          {{u"Description", u"Note only"}},
          {{u"Description", u"Unrealized loss <AFS>"}, {u"YrEnd", u"(300)"}}},
         {u"AdjToShareholdersEquity/CorporationName/BusinessNameLine1Txt=Harbor Marine Supply Inc"_s,
          u"AdjToShareholdersEquity/CorporationEIN=522345678"_s,
          u"AdjToShareholdersEquity/AdjToEquityLineItem/Desc=Translation adjustment"_s,
          u"AdjToShareholdersEquity/AdjToEquityLineItem/BeginningAmt=1200"_s,
          u"AdjToShareholdersEquity/AdjToEquityLineItem/Desc=Unrealized loss <AFS>"_s,
          u"AdjToShareholdersEquity/AdjToEquityLineItem/EndingAmt=-300"_s}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        Rows(C().soLLIABEqAdj, k.Rows);
        Set({{C().cePg4SHEquityB, u"1200"}});
        const QByteArray xml = Xml(2023);
        EXPECT_EQ(Lines(Xml1120FormBed::LeavesOf(xml, u"AdjToShareholdersEquitySch"_s)), Lines(k.Expected));
        // Line 26 refers to the statement only when it is written.
        EXPECT_EQ(xml.contains("<AdjustmentToShrEqtyBOYAmt referenceDocumentId="), !k.Expected.isEmpty());
    }
}

TEST_F(Xml1120SchLM, ScheduleM1Statements)
{
    // Each statement's Schedule M-1 line is set to its rows' sum. soM1BookInc is left empty, so
    // its statement is not written, and the blank second row under penalties writes no group.
    Rows(C().soM1IncSub, {{{u"Description", u"Prepaid rent"}, {u"Amount", u"2500"}}});
    Rows(C().soM1BookExp, {{{u"Description", u"Penalties"}, {u"Amount", u"300"}}, {{u"Description", u""}}});
    Rows(C().soM1BookInc, {});
    Rows(C().soM1Deduct, {{{u"Description", u"Section 179 excess"}, {u"Amount", u"4,000"}}});
    Set({{C().cePg4KIncome, u"2500"}, {C().cePg4M1OtherExpenses, u"300"}, {C().cePg4M1OtherDed, u"4000"}});
    const QByteArray xml = Xml(2023);
    EXPECT_EQ(Lines(Xml1120FormBed::LeavesOf(xml, u"ItemizedIncomeNotRecOnBooksSch"_s)),
              Lines({u"ItemizedIncomeNotRecOnBooksGrp/Desc=Prepaid rent"_s,
                     u"ItemizedIncomeNotRecOnBooksGrp/Amt=2500"_s, u"TotalAmt=2500"_s}));
    EXPECT_EQ(Lines(Xml1120FormBed::LeavesOf(xml, u"ItemizedExpensesRecOnBooksSch"_s)),
              Lines({u"ItemizedExpensesRecOnBooksGrp/Desc=Penalties"_s, u"ItemizedExpensesRecOnBooksGrp/Amt=300"_s,
                     u"TotalAmt=300"_s}));
    EXPECT_EQ(Lines(Xml1120FormBed::LeavesOf(xml, u"ItemizedDedNotChargedBooksSch"_s)),
              Lines({u"ItemizedDedNotChargedBooksGrp/Desc=Section 179 excess"_s,
                     u"ItemizedDedNotChargedBooksGrp/Amt=4000"_s, u"TotalAmt=4000"_s}));
    EXPECT_FALSE(xml.contains("<ItemizedIncomeRecOnBooksSch"));
    // Each M-1 line refers to its statement.
    const auto id = [&](const char* tag) { return Xml1120FormFirstTag(xml, QString::fromLatin1(tag)); };
    const QString notRecorded = id("ItemizedIncomeNotRecOnBooksSch");
    ASSERT_FALSE(notRecorded.isEmpty());
    // Takes the value of the statement's documentId attribute, which the M-1 line must repeat in
    // its referenceDocumentId.
    const QString docId = notRecorded.section(u"documentId=\""_s, 1).section(u'"', 0, 0);
    EXPECT_EQ(id("TotalTaxableIncmNotRecOnBksAmt").toStdString(),
              (u"<TotalTaxableIncmNotRecOnBksAmt referenceDocumentId=\""_s + docId + u"\">"_s).toStdString());
    // No statement was written for this line, so it carries no reference.
    EXPECT_FALSE(id("TotIncmRecordedNotIncludedAmt").contains(u"referenceDocumentId"_s));
}

TEST_F(Xml1120SchLM, Checks)
{
    struct Case {
        const char* Why;
        std::function<void()> Enter;
        QStringList Attached;
        QStringList L, M1, M2, Statements;
    };
    const Case cases[] = {
        {"the marina as it is", [] {}, {}, {}, {}, {}, {}},
        {"Schedule M-1 out of balance",
         [] { Set({{C().cePg1BeforeNetOpLoss, u"100000"}, {C().cePg4M1Total, u"98750"}}); },
         {},
         {},
         {u"InputBalSheet SEdit102: Schedule M-1 is out of balance: line 10 differs from Form 1120, page 1, line 28 "
          "by -1,250"_s},
         {},
         {}},
        {"no total of assets at the end",
         [] { Set({{C().cePg4TotAssetsD, u""}, {C().cePg4TotAssetsB, u"10"}}); }, {},
         {u"InputBalSheet SEdit74: Schedule L, line 15d must have a value when Schedule K, line 13 is not checked "
          "Yes"_s},
         {}, {}, {}},
        {"Schedule M-1 line 10 of zero",
         [] {
             Set({{C().cePg4BookIncome, u""}, {C().cePg4M1FedIncTax, u""}});
             Set({{C().cePg4M1Total, u"0"}});
         },
         {}, {},
         {u"InputBalSheet SEdit102: Schedule M-1, line 10 must have a value when Schedule K, line 13 is not checked "
          "Yes and Schedule M-3 is not attached"_s},
         {}, {}},
        {"Schedule M-1 line 10 of zero with Schedule M-3 attached", [] { Set({{C().cePg4M1Total, u"0"}}); },
         {u"IRS1120ScheduleM3"_s}, {}, {}, {}, {}},
        {"Schedule M-2 line 8 of zero", [] { Set({{C().cePg4M2Total, u""}}); }, {}, {}, {},
         {u"InputBalSheet SEdit126: Schedule M-2, line 8 must have a value when Schedule K, line 13 is not checked "
          "Yes"_s},
         {}},
        {"amounts that are no amounts",
         [] { Set({{C().cePg4LandB, u"n/a"}, {C().cePg4ExemptInterest, u"12 000"}, {C().cePg4M2Stock, u"1e6"}}); },
         {},
         {u"InputBalSheet SEdit14: Schedule L, line 12 (b): \"n/a\" cannot be e-filed as an amount, it is no amount"_s},
         {u"InputBalSheet SEdit83: Schedule M-1, line 7, tax-exempt interest: \"12 000\" cannot be e-filed as an amount, it is no amount"_s},
         {u"InputBalSheet SEdit104: Schedule M-2, line 5b: \"1e6\" cannot be e-filed as an amount, it is no amount"_s},
         {}},
        {"statement rows that are no amounts",
         [] {
             Rows(C().soLLIABEqAdj, {{{u"Description", u"Translation"}, {u"YrBegin", u"10"}, {u"YrEnd", u"ten"}}});
             Rows(C().soM1Deduct, {{{u"Description", u"Excess"}, {u"Amount", u"5"}}, {{u"Amount", u"five"}}});
         },
         {}, {}, {}, {},
         {u"InputBalSheet SEdit29: Schedule L, line 26, adjustments, row 1, YrEnd: \"ten\" cannot be e-filed as an amount, it is no amount"_s,
          u"InputBalSheet SEdit84: Schedule M-1, line 8, other deductions, row 2, Amount: \"five\" cannot be "
          "e-filed as an amount, it is no amount"_s}},
    };
    // Each case starts from a fresh bed. Every problem list is built from its own new section
    // list, with the same attached tags.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        Fresh();
        k.Enter();
        EXPECT_EQ(Lines(Problems<TIRS1120SchL>(2023, k.Attached)), Lines(k.L));
        EXPECT_EQ(Lines(Problems<TIRS1120SchM1>(2023, k.Attached)), Lines(k.M1));
        EXPECT_EQ(Lines(Problems<TIRS1120SchM2>(2023, k.Attached)), Lines(k.M2));
        QStringList statements = Problems<TxmAdjustmentsToShareholdersEquitySchedule>(2023, k.Attached);
        statements << Problems<TxmItemizedDeductionsNotChargedAgainstBooksSchedule>(2023, k.Attached);
        EXPECT_EQ(Lines(statements), Lines(k.Statements));
    }
}
