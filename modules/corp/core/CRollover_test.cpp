// The year-end rollover of the 1120 data: what goes on into the new year,
// what moves from the end of the year to its beginning, what is cleared.
#include "host/fedforms/Dm8283.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/LineDetails_fixture.h"
#include "modules/corp/core/Dm1120CmpYrs.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/core/Dm1120SchO.h"
#include "modules/corp/core/DmCCalc.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct TRollBed {
    TRollBed()
    {
        CreateFederalForms();
        Corp = std::make_unique<TDmCClc>();
        Corp->SetReturnYear(2023);
    }
    ~TRollBed()
    {
        Corp.reset();
        FreeFederalForms();
    }
    TDmCClc& C() { return *Corp; }
    TDm1120CmpYrs Compare;
    TDm1120H Association;
    TDm1120SchO ScheduleO;
    TDm1120PH Holding;
    std::unique_ptr<TDmCClc> Corp;
};

}  // namespace

// The income statement period of Schedule M-3 moves on a year, the end date
// in the form it was typed; text that is no date never stops the rollover
// and stays as typed.
TEST(CorpRollover, TheIncomeStatementPeriodMovesOnAYear)
{
    const struct {
        QString End, NewStart, NewEnd;
    } cases[] = {
        {u"12/31/23"_s, u"01/01/24"_s, u"12/31/24"_s},
        {u"12/31/99"_s, u"01/01/00"_s, u"12/31/00"_s},
        {u"12/31/2023"_s, u"01/01/24"_s, u"12/31/2024"_s},
        {u"6/30/24"_s, u"07/01/24"_s, u"06/30/25"_s},
        {u"12/31/2x"_s, QString(), u"12/31/2x"_s},
        {QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.End.toStdString());
        TRollBed bed;
        bed.C().ceM31IncomeEndDate->SetText(c.End);
        bed.C().ceM31IncomeStartDate->SetText(u"01/01/23"_s);
        bed.C().cePg4CashD->SetText(u"5000"_s);
        ASSERT_NO_THROW(bed.C().Rollover());
        EXPECT_EQ(bed.C().ceM31IncomeStartDate->Text(), c.NewStart);
        EXPECT_EQ(bed.C().ceM31IncomeEndDate->Text(), c.NewEnd);
        EXPECT_EQ(bed.C().cePg4CashB->Text(), u"5000"_s) << "the steps after it ran";
    }
}

// The year's total income is the new year's prior-year income, kept with
// the client's own general information.
TEST(CorpRollover, TheTotalIncomeIsNextYearsPriorYearIncome)
{
    for (const QString& income : {u"812500"_s, QString()}) {
        SCOPED_TRACE(income.toStdString());
        TRollBed bed;
        bed.C().ceGenPYIncome->SetText(u"99"_s);
        bed.C().cePg1TotIncome->SetText(income);
        bed.C().Rollover();
        EXPECT_EQ(bed.C().ceGenPYIncome->Text(), income);
        TCalcHeader* general = bed.C().ioGen;
        EXPECT_EQ(general->Child(general->ChildCount() - 1), bed.C().ceGenPYIncome) << "stored with the client";
    }
}

// A 52-53 week year: the new year begins the day after this one ended and
// ends 364 days later; both are kept for the new year's return.
TEST(CorpRollover, AFiftyTwoFiftyThreeWeekYearMovesOn)
{
    TRollBed bed;
    bed.C().ce5253weekBegin->SetText(u"01/01/23"_s);
    bed.C().ce5253weekEnd->SetText(u"12/29/23"_s);
    bed.C().Rollover();
    EXPECT_EQ(bed.C().ce5253weekBegin->Text(), u"12/30/23"_s);
    EXPECT_EQ(bed.C().ce5253weekEnd->Text(), u"12/28/24"_s);

}

TEST(CorpRollover, AFiftyTwoFiftyThreeWeekYearWithoutItsEndStartsAnew)
{
    TRollBed bed;
    bed.C().ce5253weekBegin->SetText(u"01/01/23"_s);
    bed.C().Rollover();
    EXPECT_EQ(bed.C().ce5253weekBegin->Text(), QString());
}

TEST(CorpRollover, WhatCarriesAndWhatIsCleared)
{
    TRollBed bed;
    TDmCClc& c = bed.C();
    c.cePg1Name->SetText(u"Harbor Marine Supply Inc"_s);
    c.cePg1FinalRet->SetText(u"Y"_s);
    c.ceFirstTime->SetText(u"N"_s);
    c.cePg1GrossSales->SetText(u"100"_s);
    c.cePg4CashD->SetText(u"5000"_s);
    c.cePg4CashB->SetText(u"4000"_s);
    c.cePg4RetainedEarningsD->SetText(u"900"_s);
    c.cePg1Credited->SetText(u"700"_s);
    c.cePg3JCtrlGrp->SetText(u"Y"_s);
    c.cePg3CashDist->SetText(u"40"_s);
    c.ceM1ForcePrint->SetText(u"Y"_s);
    c.cePg4BookIncome->SetText(u"12"_s);
    c.soDEDOthDed->EnsureRow(0);
    c.soDEDOthDed->GetSchItem(0, u"Description")->SetText(u"Insurance"_s);
    c.soDEDOthDed->GetSchItem(0, u"Amount")->SetText(u"33000"_s);
    ASSERT_NE(Dm1118, nullptr);
    const int f1118 = Dm1118->so1118->AddRow();
    Dm1118->so1118->GetSchItem(f1118, u"Category")->SetText(u"GEN"_s);
    Dm1118->so1118->GetSchItem(f1118, u"Excess")->SetText(u"4100"_s);
    Dm1118->so1118->GetSchItem(f1118, u"PYTaxSuspended")->SetText(u"300"_s);
    c.Rollover();

    EXPECT_EQ(c.cePg1Name->Text(), u"Harbor Marine Supply Inc"_s);
    EXPECT_EQ(c.cePg1FinalRet->Text(), QString());
    EXPECT_EQ(c.ceFirstTime->Text(), QString()) << "the new year opens on the General page";
    EXPECT_EQ(c.cePg1GrossSales->Text(), QString());
    EXPECT_EQ(c.cePg4CashB->Text(), u"5000"_s);
    EXPECT_EQ(c.cePg4CashD->Text(), QString());
    EXPECT_EQ(c.cePg4RetainedEarningsB->Text(), u"900"_s);
    EXPECT_EQ(c.cePg1PriorOverpayment->Text(), u"700"_s);
    EXPECT_EQ(c.cePg3JCtrlGrp->Text(), u"Y"_s);
    EXPECT_EQ(c.cePg3CashDist->Text(), QString());
    EXPECT_EQ(c.ceM1ForcePrint->Text(), u"Y"_s);
    EXPECT_EQ(c.cePg4BookIncome->Text(), QString());
    ASSERT_EQ(c.soDEDOthDed->RowCount(), 1);
    EXPECT_EQ(c.soDEDOthDed->GetSchItem(0, u"Description")->Text(), u"Insurance"_s);
    EXPECT_EQ(c.soDEDOthDed->GetSchItem(0, u"Amount")->Text(), QString());
    // Form 1118: the category stays, its unused foreign taxes are next
    // year's carryover (Schedule B Part II line 5).
    ASSERT_EQ(Dm1118->so1118->RowCount(), 1);
    EXPECT_EQ(Dm1118->so1118->GetSchItem(0, u"Category")->Text(), u"GEN"_s);
    EXPECT_EQ(Dm1118->so1118->GetSchItem(0, u"CarryBack")->Text(), u"4100"_s);
    EXPECT_EQ(Dm1118->so1118->GetSchItem(0, u"PYTaxSuspended")->Text(), QString());
}

// The taxes, credits and deferred taxes of Schedule J's 2024 lines are the
// year's own: the next year starts without them.
TEST(CorpRollover, ScheduleJsEntriesOfThe2024LinesAreTheYearsOwn)
{
    TRollBed bed;
    TDmCClc& c = bed.C();
    const std::vector<TCalcElement*> lines = {c.ceSchJ1120LTax, c.ceSchJSec1291Tax, c.ceSchJ8978Tax,
                                              c.ceSchJSec197Tax, c.ceSchJ4255Ch1Tax, c.ceSchJOthCh1Tax,
                                              c.ceSchJ8978Cred, c.ceSchJQEFDeferred, c.ceSchJLIFODeferred,
                                              c.ceSchJCh3Withheld};
    for (TCalcElement* line : lines)
        line->SetText(u"125"_s);
    c.Rollover();
    for (const TCalcElement* line : lines)
        EXPECT_EQ(line->Text(), QString()) << line->Name().toStdString();
}

// A net operating loss the preparer replaced by a figure of their own,
// with nothing left over, starts the new year without the schedule.
TEST(CorpRollover, AnOverriddenNolWithNothingLeftClearsTheSchedule)
{
    TRollBed bed;
    TDmCClc& c = bed.C();
    c.soNOL->EnsureRow(0);
    c.soNOL->GetSchItem(0, u"Year")->SetText(u"2019"_s);
    c.soNOL->GetSchItem(0, u"LossCO")->SetText(u"5000"_s);
    c.ceTAXNOLclc->SetText(u"5000"_s);
    c.ceTAXNOLOvr->SetText(u"4000"_s);
    c.Rollover();
    EXPECT_EQ(c.soNOL->RowCount(), 0);
}

// The losses the NOL schedule carries into the new year, this year's
// included (a loss the dividends-received deduction makes among them),
// are the new year's Schedule K line 12.
TEST(CorpRollover, TheNolCarriedIsNextYearsScheduleKLine12)
{
    const struct {
        const char* Name;
        QString PriorLoss, BeforeNol, Special, Line12;
    } cases[] = {
        {"the dividends deduction makes this year's loss", {}, u"150000"_s, u"195000"_s, u"45000"_s},
        {"a prior loss partly used", u"30000"_s, u"20000"_s, {}, u"14000"_s},
        {"a prior loss and this year's", u"30000"_s, u"-5000"_s, {}, u"35000"_s},
        {"nothing to carry", {}, u"20000"_s, {}, {}},
    };
    for (const auto& c : cases) {
        TRollBed bed;
        TDmCClc& dm = bed.C();
        dm.SetReturnYear(2024);
        if (!c.PriorLoss.isEmpty()) {
            dm.soNOL->EnsureRow(0);
            dm.soNOL->GetSchItem(0, u"Year")->SetText(u"2021"_s);
            dm.soNOL->GetSchItem(0, u"LossCO")->SetText(c.PriorLoss);
        }
        dm.cePg3KNOLCarryover->SetText(c.PriorLoss);
        dm.cePg1BeforeNetOpLoss->SetText(c.BeforeNol);
        dm.cePg1SpecialDed->SetText(c.Special);
        dm.CalcNOL();
        dm.Rollover();
        EXPECT_EQ(dm.cePg3KNOLCarryover->Text(), c.Line12) << c.Name;
        qint64 rolled = 0;
        for (int row = 0; row < dm.soNOL->RowCount(); ++row)
            if (dm.soNOL->GetSchItem(row, u"Year")->Text() == u"2024"_s)
                rolled = dm.soNOL->GetSchItem(row, u"LossCO")->AsAmount();
        EXPECT_EQ(rolled, c.BeforeNol.toLongLong() - c.Special.toLongLong() < 0
                              ? c.Special.toLongLong() - c.BeforeNol.toLongLong()
                              : 0)
            << c.Name << ": this year's loss in next year's table";
    }
}

// The 2024 form asks lines 29b, 30 and 31 anew: a 2023 answer does not
// stand as 2024's; later years keep them as the same questions.
TEST(CorpRollover, AnAnswerToAQuestionTheNewFormAsksAnewIsCleared)
{
    for (const auto& [year, kept] : {std::pair{2023, false}, std::pair{2024, true}}) {
        SCOPED_TRACE(year);
        TRollBed bed;
        TDmCClc& dm = bed.C();
        dm.SetReturnYear(year);
        const std::vector<TCalcElement*> answers = {dm.ceKCY4626Required, dm.ceK7208Repurch, dm.ceK7208FrgnRule,
                                                    dm.ceK7208Surrogate, dm.ceKConsolBigMoney};
        for (TCalcElement* answer : answers)
            answer->SetText(u"N"_s);
        dm.ceKPYSec59k1->SetText(u"N"_s);
        dm.Rollover();
        for (TCalcElement* answer : answers)
            EXPECT_EQ(answer->Text(), kept ? u"N"_s : QString());
        EXPECT_EQ(dm.ceKPYSec59k1->Text(), u"N"_s) << "29a asks the same in both years";
    }
}

// What an association filing Form 1120-H credited to next year is the new
// year's prior-year overpayment, whatever the 1120 credited.
TEST(CorpRollover, AnAssociationCarriesWhatItCredited)
{
    TRollBed bed;
    TDmCClc& c = bed.C();
    c.cePg1Credited->SetText(u"50"_s);
    bed.Association.ceHOAPERExempt->SetText(u"600"_s);
    bed.Association.ceHOAPERGross->SetText(u"1000"_s);
    bed.Association.ceHOAPEROpExp->SetText(u"900"_s);
    bed.Association.ceHOAPERTotExp->SetText(u"1000"_s);
    bed.Association.ceHOATOToverpay->SetText(u"500"_s);
    bed.Association.ceHOATOTcredited->SetText(u"300"_s);
    ASSERT_TRUE(bed.Association.Input1120HGetInUse());
    c.Rollover();
    EXPECT_EQ(c.cePg1PriorOverpayment->Text(), u"300"_s);
}

// Cash gifts over the 10 % limit typed on page 1, with no Form 8283, carry
// into next year's file with their year.
TEST(CorpRollover, TheContributionsOverTheLimitCarry)
{
    TRollBed bed;
    TDmCClc& c = bed.C();
    ASSERT_NE(Dm8283, nullptr);
    c.cePg1GrossSales->SetText(u"100000"_s);
    c.cePg1CashContrib->SetText(u"15000"_s);
    c.RecalcAll();
    ASSERT_EQ(c.cePg1Charitable->Text(), u"10000"_s);
    c.Rollover();
    ASSERT_EQ(Dm8283->soContribCO->RowCount(), 1);
    EXPECT_EQ(Dm8283->soContribCO->GetSchItem(0, u"Year")->Text(), u"2023"_s);
    EXPECT_EQ(Dm8283->soContribCO->GetSchItem(0, u"Amount")->Text(), u"5000"_s);
}

// Line details: the new year knows which lines were itemized, how their
// schedules print and what each row was, but none of this year's amounts.
TEST(CorpRollover, LineDetailsKeepTheirRowsAndPrintSettingsWithoutAmounts)
{
    TRollBed bed;
    TDmCClc& c = bed.C();
    TCalcSchedule* lines = c.soLineDetails;
    const std::vector<TLineDetailFill> details = {
        {u"C1,14", u"Y", u"Repairs by building", u"E", {{u"Dock crane", u"1200"}, {u"Warehouse roof", u"3,400"}}},
        {u"C4,M-1,7", u"", u"", u"", {{u"Municipal bonds", u"75"}, {u"", u"5"}}},
    };
    FillLineDetails(lines, details);
    c.Rollover();

    ASSERT_EQ(lines->RowCount(), int(details.size()));
    for (int row = 0; row < int(details.size()); ++row) {
        const TLineDetailFill& d = details[size_t(row)];
        EXPECT_EQ(lines->GetSchItem(row, u"Line")->Text(), QString::fromUtf16(d.Line));
        EXPECT_EQ(lines->GetSchItem(row, u"PrintFlag")->Text(), QString::fromUtf16(d.Flag)) << row;
        EXPECT_EQ(lines->GetSchItem(row, u"PrintTitle")->Text(), QString::fromUtf16(d.Title)) << row;
        EXPECT_EQ(lines->GetSchItem(row, u"PrintPosition")->Text(), QString::fromUtf16(d.Position)) << row;
        TCalcSchedule* rows = lines->GetEmbSch(row, 0);
        ASSERT_EQ(rows->RowCount(), int(d.Rows.size())) << row;
        for (int r = 0; r < rows->RowCount(); ++r) {
            EXPECT_EQ(rows->GetSchItem(r, u"Description")->Text(), QString::fromUtf16(d.Rows[size_t(r)].first));
            EXPECT_EQ(rows->GetSchItem(r, u"Amount")->Text(), QString()) << row << " " << r;
        }
    }
}
