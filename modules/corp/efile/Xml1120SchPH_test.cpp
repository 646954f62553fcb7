// Schedule PH and its statements for the marina entered as a personal
// holding company: what they write, the names and types the IRS knows,
// when each is written, and the check that stops consent dividends.

#include "modules/corp/efile/Xml1120SchPH.h"
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The documents in the order the return lists them, under their tags.
void XPHTest_List(TxmlReturn& r)
{
    // Lists each document under the tag the return writes it with; a test fixture hands this
    // function to the section builder, and later tests look documents up by these same tags.
    r.SetupSection<TIRS1120SchPH>(u"IRS1120SchedulePH"_s);
    r.SetupSection<TxmDedAllocableToMineralOilGasRoyaltiesStmt>(u"DedAllcblMnrlOilGasRyltsStmt"_s);
    r.SetupSection<TxmDeductionsAllocableToRentStatement>(u"DedAllocableToRentStatement"_s);
    r.SetupSection<TxmExcludedInterestIncomeSchedule>(u"ExcludedInterestIncomeSchedule"_s);
    r.SetupSection<TxmDivCarryoverFromPrecedingYrsStmt>(u"DivCarryoverPrecedingYrsStmt"_s);
    r.SetupSection<TxmFedForeignTxsNotDedFiguringTxblIncmStmt>(u"FedFrgnTaxesNotDedTxblIncmStmt"_s);
    r.SetupSection<TxmIncomeTaxOnNetCapitalGainSch>(u"IncomeTaxOnNetCapitalGainSch"_s);
    r.SetupSection<TxmRepairsInsAndOtherSect162ExpnssStmt>(u"RprsInsAndOthSect162ExpnssStmt"_s);
}

// Joins lines with newlines so that a failed EXPECT_EQ prints both lists in full, one leaf per
// line, rather than as QStringList objects.
std::string XPHTest_Lines(const QStringList& lines) { return lines.join(u'\n').toStdString(); }

// Each test starts from the holding company entered by SetUp, and reads the data objects through
// the globals behind the C and PH references.
class Xml1120SchPH : public ::testing::Test {
protected:
    Xml1120FormBed Bed;
    TDmCClc& C = *DmCClc;
    TDm1120PH& PH = *Dm1120PH;

    // Enters the holding company again before every test, so a test that changes a grid or a line
    // cannot leave that change for the next one.
    void SetUp() override { Xml1120EnterHoldingCompany(); }

    // Builds a fresh return of only the listed documents each time it is called, so the XML always
    // reflects the data as it stands at that moment.
    static QByteArray Xml(int year = 2023)
    {
        Xml1120FormSections r(XPHTest_List, year);
        return r.GenXmlBytes();
    }
    // The tags of the documents kept, in order.
    static QStringList Written()
    {
        Xml1120FormSections r(XPHTest_List, 2023);
        // RegenList runs each document's Needed check without writing XML, so the form list
        // afterwards holds only the documents that would be written.
        r.RegenList();
        QStringList tags;
        for (int i = 0; i < r.FormListCount(); ++i)
            tags << r.FormListItem(i)->XmlTag();
        return tags;
    }
    // The repairs grid is the one embedded in the first row of the excess-expenses grid, which is
    // the rental property's row.
    static TCalcSchedule* Repairs() { return Dm1120PH->soPHExcessExp->GetEmbSch(0); }
};

}  // namespace

// The totals follow from the other lines: additions are 907296 + 90811 + 3000 = 1001107, and that
// less deductions of 8600 leaves 992507. Income is 39000 + 10000 + 3000 + 16500 = 68500, the
// excess is 4000 + 1500 − 2500 = 3000, and the dividends paid deduction is 5000 + 700 = 5700.
TEST_F(Xml1120SchPH, TheHoldingCompanysScheduleOf2023)
{
    // Part I from page 1 and the module's lines, Part II, both shareholders
    // (the second abroad, owning no preferred stock), the rental property and
    // Part VI. Lines figured to zero say nothing.
    const QStringList expected = {
        u"TaxableIncomeNetOprLossAmt=907296"_s,
        u"ContributionsDeductedAmt=90811"_s,
        u"ExcessExpensesDeprec545b6Amt=3000"_s,
        u"TotalNetAdditionsAmt=1001107"_s,
        u"OtherTaxesNotDeductedAmt=400"_s,
        u"NetOperatingLossPrecTYDedAmt=2500"_s,
        u"IncomeTaxNetCapitalGainAmt=900"_s,
        u"TotalDeductionsAmt=8600"_s,
        u"AdditionsLessDeductionsAmt=992507"_s,
        u"UndistributedPHCIncomeAmt=992507"_s,
        u"DividendAmt=40000"_s,
        u"ExcludedDividendAmt=1000"_s,
        u"DividendLessExcldDividendAmt=39000"_s,
        u"InterestAmt=12000"_s,
        u"ExcludedInterestAmt=2000"_s,
        u"InterestLessExcldInterestAmt=10000"_s,
        u"RoyaltiesReceivedAmt=3000"_s,
        u"RentsReceivedAmt=18000"_s,
        u"RentsAdjustmentAmt=1500"_s,
        u"RentsLessRentsAdjustmentAmt=16500"_s,
        u"MineralOilGasRoyaltiesAdjAmt=250"_s,
        u"PersonalHoldingCompanyIncmAmt=68500"_s,
        u"PersonalHoldingCompanyTaxAmt=198501"_s,
        u"StockOwnrRqrUndSect542a2Grp/StockOwnerPersonNm=Ada Marsh"_s,
        u"StockOwnrRqrUndSect542a2Grp/USAddress/AddressLine1Txt=12 Pier Rd"_s,
        u"StockOwnrRqrUndSect542a2Grp/USAddress/CityNm=Duluth"_s,
        u"StockOwnrRqrUndSect542a2Grp/USAddress/StateAbbreviationCd=MN"_s,
        u"StockOwnrRqrUndSect542a2Grp/USAddress/ZIPCd=55802"_s,
        u"StockOwnrRqrUndSect542a2Grp/PreferredStockOwnedPercentRt=0.60000"_s,
        u"StockOwnrRqrUndSect542a2Grp/CommonStockOwnedPercentRt=0.45500"_s,
        u"StockOwnrRqrUndSect542a2Grp/StockOwnerPersonNm=Ole Berg"_s,
        u"StockOwnrRqrUndSect542a2Grp/ForeignAddress/AddressLine1Txt=Strandveien 4"_s,
        u"StockOwnrRqrUndSect542a2Grp/ForeignAddress/CityNm=Bergen"_s,
        u"StockOwnrRqrUndSect542a2Grp/ForeignAddress/CountryCd=NO"_s,
        u"StockOwnrRqrUndSect542a2Grp/ForeignAddress/ForeignPostalCd=5003"_s,
        u"StockOwnrRqrUndSect542a2Grp/CommonStockOwnedPercentRt=0.20000"_s,
        u"PreferredStockOwnedPercentRt=0.60000"_s,
        u"CommonStockOwnedPercentRt=0.65500"_s,
        u"ExcessExpensesDepreciationGrp/PropertyDesc=Boat house"_s,
        u"ExcessExpensesDepreciationGrp/AcquiredDt=2015-06-01"_s,
        u"ExcessExpensesDepreciationGrp/CostOrOtherBasisAmt=90000"_s,
        u"ExcessExpensesDepreciationGrp/DepreciationDeductionAmt=4000"_s,
        u"ExcessExpensesDepreciationGrp/RepairsInsAndOtherExpensesAmt=1500"_s,
        u"ExcessExpensesDepreciationGrp/TotalDeprecAndDedExpensesAmt=5500"_s,
        u"ExcessExpensesDepreciationGrp/RentIncomeAndOtherCompAmt=2500"_s,
        u"ExcessExpensesDepreciationGrp/ExcessAmt=3000"_s,
        u"TotalExcessExpensesDeprecAmt=3000"_s,
        u"TaxableDividendsPaidAmt=5000"_s,
        u"TaxableDistributionAmt=5000"_s,
        u"DivCyov1stAnd2ndPrecTaxYrsAmt=700"_s,
        u"DeductionDividendsPaidAmt=5700"_s,
    };
    // LeavesOf flattens the schedule into path=value leaves in document order, so the test also
    // checks the order of the lines and of the groups.
    EXPECT_EQ(XPHTest_Lines(Xml1120FormBed::LeavesOf(Xml(), u"IRS1120SchedulePH"_s)), XPHTest_Lines(expected));
}

TEST_F(Xml1120SchPH, TheStatementsBehindItsLines)
{
    // One case for each statement, with the leaves it must write; the case for the taxes not
    // deducted also exercises the two-digit year rule.
    const struct {
        const char16_t* Tag;
        QStringList Leaves;
    } cases[] = {
        {u"DedAllcblMnrlOilGasRyltsStmt", {u"DedAllcblMineralOilGasRylts/Desc=Depletion"_s,
                                           u"DedAllcblMineralOilGasRylts/Amt=250"_s}},
        {u"DedAllocableToRentStatement", {u"DeductionAllocableToRentGrp/Desc=Upkeep"_s,
                                          u"DeductionAllocableToRentGrp/Amt=1500"_s}},
        {u"ExcludedInterestIncomeSchedule", {u"ExcludedInterestIncomeGrp/Desc=Bank deposits"_s,
                                             u"ExcludedInterestIncomeGrp/Amt=2000"_s}},
        {u"DivCarryoverPrecedingYrsStmt", {u"DivCarryoverFromPrecYearsGrp/Desc=2022 excess"_s,
                                           u"DivCarryoverFromPrecYearsGrp/Amt=700"_s}},
        // A tax year typed as 98 is of the last century.
        {u"FedFrgnTaxesNotDedTxblIncmStmt", {u"FedFrgnTaxNotDedTxblIncmGrp/TaxTypeDesc=Excise"_s,
                                             u"FedFrgnTaxNotDedTxblIncmGrp/TaxYr=1998"_s,
                                             u"FedFrgnTaxNotDedTxblIncmGrp/TaxAmt=400"_s}},
        {u"IncomeTaxOnNetCapitalGainSch", {u"IncomeTaxNetCapitalGainGrp/Desc=Tax on gain"_s,
                                           u"IncomeTaxNetCapitalGainGrp/TaxAmt=900"_s}},
        {u"RprsInsAndOthSect162ExpnssStmt", {u"ExplanationTxt=Roof 1200, Misc 300"_s}},
    };
    // The XML is generated only once and every statement is read from it, so all the cases see the
    // same return.
    const QByteArray xml = Xml();
    for (const auto& c : cases) {
        const QString tag = QString::fromUtf16(c.Tag);
        // The tag is streamed after each expectation so that a failure names the statement it came
        // from.
        EXPECT_EQ(XPHTest_Lines(Xml1120FormBed::LeavesOf(xml, tag)), XPHTest_Lines(c.Leaves)) << tag.toStdString();
        // Beyond the content, each leaf must also hold a value of the type the IRS gives it; an
        // empty result means no leaf broke its type.
        EXPECT_EQ(XPHTest_Lines(Xml1120LeafTypeErrors(xml, tag)), "") << tag.toStdString();
    }
}

// Filling every optional amount makes the schedule write each of its elements, so the name check
// covers all of them and not just the ones the base data reaches.
TEST_F(Xml1120SchPH, EveryElementIsOneTheIrsReadsAndOfItsType)
{
    // Every line holds something, the consent dividends too (which the
    // check stops, but the schedule still says).
    for (TCalcElement* e : {PH.cePHContrib, PH.cePHwsConsentDiv, PH.cePHAnnuities, PH.cePHOil, PH.cePHCopyright,
                            PH.cePHFilm, PH.cePHCompensation, PH.cePHContracts, PH.cePHEstates,
                            PH.cePHEndOfYearDiv})
        e->SetText(u"1234"_s);
    const QByteArray xml = Xml();
    // The stylesheets show an address group through their shared address
    // template, whose names the form's own stylesheet does not hold.
    QStringList unknown = Xml1120FormUnknownNames(xml, u"IRS1120SchedulePH"_s, u"IRS1120SchedulePH"_s);
    // Only the foreign address of a shareholder is excused, because of the shared template
    // described above; any other unknown path still fails the test.
    unknown.removeIf([](const QString& path) {
        return path.startsWith(u"/IRS1120SchedulePH/StockOwnrRqrUndSect542a2Grp/ForeignAddress/"_s);
    });
    EXPECT_EQ(XPHTest_Lines(unknown), "");
    EXPECT_EQ(XPHTest_Lines(Xml1120LeafTypeErrors(xml, u"IRS1120SchedulePH"_s)), "");
}

TEST_F(Xml1120SchPH, EachDocumentIsWrittenOnlyWhenItHasSomethingToSay)
{
    // The full list in the order the form list keeps them, which is the order XPHTest_List sets
    // them up in.
    const QStringList all = {u"IRS1120SchedulePH"_s,
                             u"DedAllcblMnrlOilGasRyltsStmt"_s,
                             u"DedAllocableToRentStatement"_s,
                             u"ExcludedInterestIncomeSchedule"_s,
                             u"DivCarryoverPrecedingYrsStmt"_s,
                             u"FedFrgnTaxesNotDedTxblIncmStmt"_s,
                             u"IncomeTaxOnNetCapitalGainSch"_s,
                             u"RprsInsAndOthSect162ExpnssStmt"_s};
    // Each case expects the full list minus the one document its change should silence.
    const auto without = [&all](const QString& tag) {
        QStringList kept = all;
        kept.removeAll(tag);
        return kept;
    };
    // Each case pairs a change to the data with the exact list of documents that should then be
    // written.
    const struct {
        const char* Why;
        std::function<void()> Change;
        QStringList Written;
    } cases[] = {
        {"everything entered", [] {}, all},
        {"no rows of the rents adjustment",
         [] { Dm1120PH->soPHRentsAdj->Clear(); },
         without(u"DedAllocableToRentStatement"_s)},
        {"a description whose line is zero",
         [] {
             // Clearing the amount leaves the description in place, so the grid still says
             // something while its line becomes zero; the statement needs both to be written.
             Dm1120PH->soPHOilAdj->GetSchItem(0, u"Amount")->SetText({});
             // The change is recalculated so that the Schedule PH line, which is the statement's
             // Total, actually drops to zero before Needed reads it.
             DmCClc->CalculateAllSchedules(nullptr);
         },
         without(u"DedAllcblMnrlOilGasRyltsStmt"_s)},
        {"no war-profits tax", [] { Dm1120PH->soPHWarProfits->Clear(); },
         without(u"FedFrgnTaxesNotDedTxblIncmStmt"_s)},
        {"repairs of no amount",
         [] {
             // Every row keeps its description but holds 0, so RepairsExplanation finds no row
             // with an amount and the property gets no explanation.
             for (int row = 0; row < Repairs()->RowCount(); ++row)
                 Repairs()->GetSchItem(row, u"Amount")->SetText(u"0"_s);
         },
         without(u"RprsInsAndOthSect162ExpnssStmt"_s)},
        {"no personal holding company: the statements go by their own grids", [] {
             // With the page 1 box cleared only the schedule drops out, and every statement stays
             // in this short list, since each one decides for itself from its own grid.
             DmCClc->cePg1HoldingCo->SetText({});
         },
         without(u"IRS1120SchedulePH"_s)},
    };
    // The cases run in sequence on the same global data, so each one first enters the company
    // again and then applies its change.
    for (const auto& c : cases) {
        Xml1120EnterHoldingCompany();
        c.Change();
        EXPECT_EQ(XPHTest_Lines(Written()), XPHTest_Lines(c.Written)) << c.Why;
        // After each case the grids are cleared, so that rows from one case cannot pile up under
        // the next case's entry.
        Dm1120PH->soPHSH->Clear();
        Dm1120PH->soPHExcessExp->Clear();
        for (TCalcSchedule* grid : {Dm1120PH->soPHWarProfits, Dm1120PH->soPHSchDTax, Dm1120PH->soPHLessExcluded,
                                    Dm1120PH->soPHRentsAdj, Dm1120PH->soPHOilAdj, Dm1120PH->soPHDivCO})
            grid->Clear();
    }
}

// Cases traced against program year 2024 (two digits 24): 98 and 25 are after 24 and fall in the
// previous century, while 05 and 24 are not. Four digits stand as typed, and both an empty entry
// and a non-number give "".
TEST(Xml1120SchPHStatements, TaxYearOfTwoDigitsTakesItsCentury)
{
    const struct {
        const char* Entered;
        int ProgramYear;
        const char* Written;
    } cases[] = {
        {"98", 2024, "1998"}, {"05", 2024, "2005"}, {"24", 2024, "2024"}, {"25", 2024, "1925"},
        {"2001", 2024, "2001"}, {"", 2024, ""},     {"n/a", 2024, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PHTaxYear(QString::fromLatin1(c.Entered), c.ProgramYear).toStdString(), c.Written) << c.Entered;
}

// Each case rebuilds the repairs grid from nothing and compares the explanation text exactly.
TEST_F(Xml1120SchPH, RepairsExplanationNamesEveryRowWithAnAmount)
{
    const struct {
        const char* Why;
        QList<std::pair<QString, QString>> Rows;
        const char* Explanation;
    } cases[] = {
        {"named and unnamed", {{u"Roof"_s, u"1200"_s}, {{}, u"300"_s}}, "Roof 1200, Misc 300"},
        {"a row of no amount is left out", {{u"Paint"_s, {}}, {u"Dock"_s, u"0"_s}, {u"Insurance"_s, u"450"_s}},
         "Insurance 450"},
        {"nothing of any amount", {{u"Paint"_s, {}}}, ""},
    };
    for (const auto& c : cases) {
        TCalcSchedule* repairs = Repairs();
        // Clearing first makes the row numbers returned by AddRow start afresh for every case.
        repairs->Clear();
        for (const auto& [description, amount] : c.Rows) {
            const int row = repairs->AddRow();
            repairs->GetSchItem(row, u"Description")->SetText(description);
            repairs->GetSchItem(row, u"Amount")->SetText(amount);
        }
        // The expected text lists rows in grid order as "Description Amount" separated by ", ". A
        // row with no description reads as Misc, and a row whose amount is empty or 0 is left out
        // entirely.
        EXPECT_EQ(TxmRepairsInsAndOtherSect162ExpnssStmt::RepairsExplanation(repairs).toStdString(), c.Explanation)
            << c.Why;
    }
}

// The stop depends only on the value being non-zero: empty and 0 pass, while both 1 and −250
// produce the same single message.
TEST_F(Xml1120SchPH, ConsentDividendsStopTheReturn)
{
    const QString stop =
        u"Input1120ph SEdit5: Cannot efile this return because Forms 972 and 973 are required when Schedule PH "
        "(Form 1120), Part VI, Line 2 has a non-zero value"_s;
    const struct {
        const char* Consent;
        QStringList Problems;
    } cases[] = {{"", {}}, {"0", {}}, {"1", {stop}}, {"-250", {stop}}};
    for (const auto& c : cases) {
        // No recalculation is needed here; the check reads the consent dividends line as it is
        // set.
        PH.cePHwsConsentDiv->SetText(QString::fromLatin1(c.Consent));
        Xml1120FormSections r(XPHTest_List, 2023);
        EXPECT_EQ(XPHTest_Lines(r.Problems()), XPHTest_Lines(c.Problems)) << c.Consent;
    }
}

// A second shareholder name is valid only as plain ASCII of at most 35 characters; anything else
// must give exactly one problem, which names the part, the shareholder and the field.
TEST_F(Xml1120SchPH, AShareholderNameTheIrsCannotTakeStopsTheReturn)
{
    const struct {
        const char* Why;
        QString Name;
        bool Stopped;
    } cases[] = {
        {"a plain name", u"Ada Marsh"_s, false},
        {"accented letters, which the IRS does not take", u"Zoë Brontë"_s, true},
        {"letters the IRS has no form for", u"李 Reyes"_s, true},
        {"longer than 35 characters", u"Adelaide Philippa Montgomery-Fairweather"_s, true},
    };
    for (const auto& c : cases) {
        // Row 1 is the second shareholder, which is why the expected message says "shareholder 2".
        PH.soPHSH->GetSchItem(1, u"Name")->SetText(c.Name);
        Xml1120FormSections r(XPHTest_List, 2023);
        const QStringList problems = r.Problems();
        // ASSERT rather than EXPECT, so that problems[0] below is never read when the count is
        // already wrong.
        ASSERT_LE(problems.size(), 1) << XPHTest_Lines(problems);
        EXPECT_EQ(problems.size() == 1, c.Stopped) << c.Why << ": " << XPHTest_Lines(problems);
        if (c.Stopped)
            EXPECT_TRUE(problems[0].startsWith(u"Input1120ph : Schedule PH, Part V, shareholder 2, Name: \""_s))
                << problems[0].toStdString();
    }
}

// Uses the full return rather than the short list, so the test covers where the schedule sits
// among the other forms and what the general information check says.
TEST_F(Xml1120SchPH, TheReturnAttachesScheduleAndStatementsAsPageOneSays)
{
    // Line A2 checked: the schedule and its statements go with the return,
    // and the general information check finds the two in agreement.
    T1120xmlReturn r(u"Return"_s, DmCClc);
    // The year is set before RegenList, because the list of documents depends on the return year.
    r.SetReturnYear(2023);
    r.RegenList();
    QStringList listed = r.ListedSections();
    const qsizetype ph = listed.indexOf(u"IRS1120SchedulePH"_s);
    ASSERT_GE(ph, 0);
    // Schedule PH must come directly after Schedule O in the listed sections.
    EXPECT_EQ(listed.indexOf(u"IRS1120ScheduleO"_s), ph - 1);
    // The statements must be listed after IRSPayment; the two tags checked stand for the other
    // statements.
    for (const char16_t* tag : {u"DedAllcblMnrlOilGasRyltsStmt", u"RprsInsAndOthSect162ExpnssStmt"})
        EXPECT_GT(listed.indexOf(QString::fromUtf16(tag)), listed.indexOf(u"IRSPayment"_s));
    // The repairs statement needs a document ID, since a schedule document that is listed is
    // referred to by it.
    EXPECT_FALSE(r.GetScheduleDocID(u"RprsInsAndOthSect162ExpnssStmt"_s).isEmpty());
    // Clearing the errors first means any Schedule PH message found afterwards can only have come
    // from ErrorInGenInfo.
    r.Errors().Clear();
    r.ErrorInGenInfo();
    for (const TErrorItem& item : r.Errors().Items())
        EXPECT_FALSE(item.Message.contains(u"Schedule PH"_s)) << item.Message.toStdString();

    // Unchecked, neither the schedule nor any statement goes, whatever the
    // grids hold.
    C.cePg1HoldingCo->SetText({});
    // The list is regenerated after the box changes; without that, the earlier list would still
    // show every document as attached.
    r.RegenList();
    for (const char16_t* tag : {u"IRS1120SchedulePH", u"DedAllcblMnrlOilGasRyltsStmt", u"DedAllocableToRentStatement",
                                u"ExcludedInterestIncomeSchedule", u"DivCarryoverPrecedingYrsStmt",
                                u"FedFrgnTaxesNotDedTxblIncmStmt", u"IncomeTaxOnNetCapitalGainSch",
                                u"RprsInsAndOthSect162ExpnssStmt"})
        EXPECT_FALSE(r.IsAttachedTag(QString::fromUtf16(tag))) << QString::fromUtf16(tag).toStdString();
}

// Line 12 says what the return counts of the dividends paid after the year's
// end: no more than 20 % of those paid during it, the entry kept as typed.
TEST_F(Xml1120SchPH, LineTwelveIsTheCountedFigure)
{
    const struct {
        const char16_t *Paid, *After;
        QString Written;  // the line-12 leaf, empty when none is written
    } cases[] = {
        {u"10000", u"1500", u"DivPaidAfterEndOfTaxYearAmt=1500"_s},
        {u"10000", u"5000", u"DivPaidAfterEndOfTaxYearAmt=2000"_s},
        {u"", u"5000", QString()},
    };
    for (const auto& c : cases) {
        PH.cePHwsDivPaid->SetText(QString::fromUtf16(c.Paid));
        PH.cePHEndOfYearDiv->SetText(QString::fromUtf16(c.After));
        C.RecalcAll();
        QStringList line12;
        for (const QString& leaf : Xml1120FormBed::LeavesOf(Xml(), u"IRS1120SchedulePH"_s))
            if (leaf.startsWith(u"DivPaidAfterEndOfTaxYearAmt="_s))
                line12 << leaf;
        EXPECT_EQ(line12.join(u'\n'), c.Written) << QString::fromUtf16(c.After).toStdString();
        // The cap applies only to what is written; the entered value itself is left unchanged.
        EXPECT_EQ(PH.cePHEndOfYearDiv->Text(), QString::fromUtf16(c.After));
    }
}
