// Page 6 of Form 1120: entries land in Schedules L, M-1 and M-2, totals
// follow, each schedule shows what it needs to balance, refused entries keep
// the old value, the page-turn notes, the Schedule M-3 re-ask with the forms
// menu, and the lists of the lines kept as statements.
#include "modules/corp/pages/Fm1120BalSheet.h"
#include "modules/corp/pages/FmDgBalSheet.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpLineDetails_fixture.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"
#include "modules/corp/pages/CorpRefusals_fixture.h"

#include <QLabel>
#include <QTest>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

class Form1120BalSheetPage : public TCorpPageTest {
protected:
    Form1120BalSheetPage() : TCorpPageTest(&TCDescriptors::InputBalSheet, &TCDescriptors::InputPg1)
    {
        // The program registers the host's grid dialogs at start-up; the
        // demo client's host here does not.
        if (!ClassRegistered(u"TFmDgSimple"_s))
            RegisterGridDialogClasses();
        // Schedule K line 13 answered No: no note at each turn.
        Dm.cePg3TotRec->SetText(u"N"_s);
    }
    TDmCClc& Dm = *DmCClc;
    // The host's notices go to the bed's list; a question is answered here.
    TMessageRecorder Told;
    TMessageCatcher Refused;
};

TEST_F(Form1120BalSheetPage, EntriesLandInTheirLinesAndColumns)
{
    ASSERT_NE(TurnAgain(), nullptr);
    Bed.ExpectEntriesLand({
        {u"SEdit2", u"12,500", &TDmCClc::cePg4CashB, u"12500"},
        {u"SEdit1", u"14,250", &TDmCClc::cePg4CashD, u"14250"},
        {u"SEdit6", u"8000", &TDmCClc::cePg4AcctsRecA, u"8000"},
        {u"SEdit7", u"900", &TDmCClc::cePg4BadDebtsC, u"900"},
        {u"SEdit31", u"250000", &TDmCClc::cePg4BuildingsA, u"250000"},
        {u"SEdit54", u"3000", &TDmCClc::cePg4TreasuryStockD, u"3000"},
        {u"SEdit76", u"41,000", &TDmCClc::cePg4RetainedEarningsD, u"41000"},
        {u"SEdit77", u"52,000", &TDmCClc::cePg4BookIncome, u"52000"},
        {u"se78", u"7100", &TDmCClc::ceM1IncomeTaxOvr, u"7100"},
        {u"SEdit80", u"1500", &TDmCClc::cePg4M1BookZaz, u"1500"},
        {u"SEdit83", u"400", &TDmCClc::cePg4ExemptInterest, u"400"},
        {u"SEdit86", u"2200", &TDmCClc::cePg4M1Depreciation, u"2200"},
        {u"SEdit114", u"10,000", &TDmCClc::cePg4M2Cash, u"10000"},
        {u"SEdit104", u"500", &TDmCClc::cePg4M2Stock, u"500"},
        {u"SEdit105", u"750", &TDmCClc::cePg4M2Property, u"750"},
    });
    EXPECT_EQ(Refused.Messages, QStringList());
}

TEST_F(Form1120BalSheetPage, WhatTheProgramWorksOutIsShownNotTyped)
{
    ASSERT_NE(TurnAgain(), nullptr);
    for (const char16_t* name : {u"SEdit56", u"SEdit55", u"SEdit16", u"SEdit68", u"SEdit23", u"SEdit74", u"SEdit37",
                                 u"SEdit57", u"SEdit69", u"SEdit71", u"se77", u"SEdit94", u"SEdit88", u"SEdit98",
                                 u"SEdit89", u"SEdit102", u"SEdit91", u"SEdit117", u"SEdit113", u"SEdit126",
                                 u"seBegin", u"seEnd", u"seLn28", u"seM1Bal", u"seLn25", u"seM2Bal"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        EXPECT_TRUE(Bed.Edit(name)->IsResult());
        EXPECT_TRUE(Bed.Edit(name)->isReadOnly());
    }
    // The lines kept as lists show the list's total and open it.
    for (const char16_t* name : {u"SEdit10", u"SEdit62", u"SEdit22", u"SEdit73", u"SEdit79", u"SEdit118", u"SEdit106"})
        EXPECT_TRUE(Bed.Edit(name)->isReadOnly()) << QString::fromUtf16(name).toStdString();
}

// A line kept as a list takes no typing of its own: a key typed on it opens
// its list, where the entry belongs; Enter still moves on.
TEST_F(Form1120BalSheetPage, TypingOnAListLineOpensItsList)
{
    ASSERT_NE(TurnAgain(), nullptr);
    for (const char16_t* name : {u"SEdit10", u"SEdit62", u"SEdit29"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        QString caption;
        TDialogDriver driver([&](TQoDialog* dialog) {
            caption = dialog->windowTitle();
            dialog->reject();
        });
        TSEdit* edit = Bed.Edit(name);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_5);
        EXPECT_EQ(driver.Shown, 1) << "a key typed opens the list";
        EXPECT_FALSE(caption.isEmpty());
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(driver.Shown, 1) << "Enter opens nothing";
    }
}

TEST_F(Form1120BalSheetPage, TotalsFollowAndTheBalanceShowsWhatIsNeeded)
{
    ASSERT_NE(TurnAgain(), nullptr);
    // A net line is its gross less the allowance, and goes into total assets.
    const qint64 assetsB = Bed.ShownAmount(u"SEdit23");
    const qint64 netB = Bed.ShownAmount(u"SEdit56");
    Bed.Type(u"SEdit6", QString::number(Dm.cePg4AcctsRecA->AsAmount() + 8000));
    Bed.Type(u"SEdit4", QString::number(Dm.cePg4BadDebtsA->AsAmount() + 1200));
    EXPECT_EQ(Bed.ShownAmount(u"SEdit56"), netB + 6800);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit23"), assetsB + 6800);

    const struct {
        const char16_t* Asset;
        const char16_t* Equity;
        const char16_t* Balance;
        TCalcElement* TDmCClc::*Assets;
        TCalcElement* TDmCClc::*Liabilities;
    } columns[] = {
        {u"SEdit2", u"SEdit75", u"seBegin", &TDmCClc::cePg4TotAssetsB, &TDmCClc::cePg4TotLiabB},
        {u"SEdit1", u"SEdit76", u"seEnd", &TDmCClc::cePg4TotAssetsD, &TDmCClc::cePg4TotLiabD},
    };
    for (const auto& c : columns) {
        SCOPED_TRACE(QString::fromUtf16(c.Balance).toStdString());
        // Balanced first: retained earnings take up the difference.
        const qint64 gap = (Dm.*c.Assets)->AsAmount() - (Dm.*c.Liabilities)->AsAmount();
        Bed.Type(c.Equity, QString::number(Bed.Edit(c.Equity)->Calc()->AsAmount() + gap));
        EXPECT_EQ(Bed.Edit(c.Balance)->text(), u"0"_s) << "in balance";
        // A thousand more cash than is owned or owed: a thousand needed.
        Bed.Type(c.Asset, QString::number(Bed.Edit(c.Asset)->Calc()->AsAmount() + 1000));
        EXPECT_EQ(Bed.Edit(c.Balance)->text(), u"1,000"_s);
        // Nine hundred of it accounted for: a hundred still needed.
        Bed.Type(c.Equity, QString::number(Bed.Edit(c.Equity)->Calc()->AsAmount() + 900));
        EXPECT_EQ(Bed.Edit(c.Balance)->text(), u"100"_s);
    }
    // Line 25 at the end of the year is what Schedule M-2 is held against.
    EXPECT_EQ(Bed.ShownAmount(u"seLn25"), Dm.cePg4RetainedEarningsD->AsAmount());
}

TEST_F(Form1120BalSheetPage, ScheduleM1AndM2ShowWhatTheyNeedToBalance)
{
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(Bed.ShownAmount(u"seLn28"), Dm.cePg1BeforeNetOpLoss->AsAmount());
    EXPECT_EQ(Bed.ShownAmount(u"seM1Bal"), Dm.cePg1BeforeNetOpLoss->AsAmount() - Dm.cePg4M1Total->AsAmount());
    // More book income: line 10 of M-1 rises, what it needs falls.
    const qint64 m1 = Bed.ShownAmount(u"seM1Bal");
    const qint64 line10 = Bed.ShownAmount(u"SEdit102");
    Bed.Type(u"SEdit77", QString::number(Dm.cePg4BookIncome->AsAmount() + 500));
    EXPECT_EQ(Bed.ShownAmount(u"SEdit102"), line10 + 500);
    EXPECT_EQ(Bed.ShownAmount(u"seM1Bal"), m1 - 500);
    // The override of line 2 wins over the tax of page 1.
    Bed.Type(u"se78", u"4321"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit94"), 4321);
    Bed.Type(u"se78", QString());
    EXPECT_EQ(Bed.ShownAmount(u"SEdit94"), Dm.cePg1Tax->AsAmount());

    // M-2 follows the same book income; a cash distribution lowers line 8.
    const qint64 m2 = Bed.ShownAmount(u"seM2Bal");
    const qint64 line8 = Bed.ShownAmount(u"SEdit126");
    Bed.Type(u"SEdit114", QString::number(Dm.cePg4M2Cash->AsAmount() + 300));
    EXPECT_EQ(Bed.ShownAmount(u"SEdit126"), line8 - 300);
    EXPECT_EQ(Bed.ShownAmount(u"seM2Bal"), m2 + 300);
}

TEST_F(Form1120BalSheetPage, AnEntryThatIsNoNumberIsRefusedNamingItsFieldAndTheOldValueStays)
{
    ASSERT_NE(TurnAgain(), nullptr);
    ExpectNumbersRefused(Bed, Refused, u"250"_s, {
        {u"SEdit2", u"Line 1 Cash, beginning of year"},
        {u"SEdit1", u"Line 1 Cash, end of year"},
        {u"SEdit67", u"Line 22b Common stock, column (c)"},
        {u"se78", u"Schedule M-1 line 2 Federal income tax override"},
        {u"SEdit114", u"Distributions:  a  Cash"},
    });
}

// What Schedule K line 13 means for the page is said on the page, in its
// note, and never by a message at each turn.
TEST_F(Form1120BalSheetPage, TheNoteAtPageTurnFollowsScheduleKLine13AndTheForcePrintBox)
{
    const struct {
        const char16_t* Line13;
        const char16_t* ForcePrint;
        const char16_t* Note;
    } cases[] = {
        {u"Y", u"", u"Schedules L, M-1 and M-2 are not required.  Total receipts and total assets are less than "
                    u"$250,000 (Schedule K, line 13)."},
        {u"", u"", u"Schedules L, M-1 and M-2 may not be required.  See Question 13 on Schedule K."},
        {u"N", u"", u"Schedules L, M-1 and M-2 are required.  Total receipts or total assets are $250,000 or "
                    u"more (Schedule K, line 13)."},
        {u"Y", u"Y",
         u"Schedules M-1 and M-2 are not required if total assets (line 15, col d) are less than $250,000."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Line13).toStdString() + "/" + QString::fromUtf16(c.ForcePrint).toStdString());
        Dm.cePg3TotRec->SetText(QString::fromUtf16(c.Line13));
        Dm.ceM1ForcePrint->SetText(QString::fromUtf16(c.ForcePrint));
        std::vector<TAppTestBed::TMessage>& notices = Bed.Demo.Bed.Messages;
        notices.clear();
        for (int turn = 0; turn < 2; ++turn)
            ASSERT_NE(TurnAgain(), nullptr);
        EXPECT_TRUE(notices.empty()) << "no message at a page turn";
        EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel62")->text(), QString::fromUtf16(c.Note));
        EXPECT_EQ(Bed.Control<TQoCheckBox>(u"QoCheckBox4")->text().contains(u"Schedules L,"_s), *c.ForcePrint == 0);
    }
}

TEST_F(Form1120BalSheetPage, TheM1ChoiceIsOfferedAtPageTurnOnlyToAReturnThatQualifies)
{
    for (const bool qualifies : {false, true}) {
        SCOPED_TRACE(qualifies);
        // A voluntary M-3 filer under ten million of assets may report on M-1.
        Dm.ceGenVoluntaryM3->SetBoolean(qualifies);
        ASSERT_NE(TurnAgain(), nullptr);
        ASSERT_EQ(Dm.QualifiesToReportM3onM1(), qualifies);
        EXPECT_EQ(Bed.Shown<QLabel>(u"lbQualifies"), qualifies);
        EXPECT_EQ(Bed.Enabled(u"cbUseM1"), qualifies);
    }
    Bed.Click<TQoCheckBox>(u"cbUseM1");
    EXPECT_EQ(Dm.ceM31UseSchM1->Text(), u"Y"_s);
}

TEST_F(Form1120BalSheetPage, AnM3PartComingIntoUseRebuildsTheFormsMenuOnce)
{
    // Schedule M-3 is filed from ten million of total assets at year end.
    TQoformInfo* part1 = Bed.Forms().InputM3Part1;
    const auto kept = part1->OnGetInUse;
    part1->OnGetInUse = [](TQoformInfo*) { return DmCClc->cePg4TotAssetsD->AsAmount() >= 10'000'000; };
    Dm.cePg4CashD->SetText(u"1000"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    ASSERT_FALSE(part1->InUse());

    Bed.MarkSideList();
    Bed.Type(u"SEdit1", u"2000"_s);
    EXPECT_FALSE(Bed.SideListRebuilt()) << "nothing came into use";
    Bed.Type(u"SEdit1", u"12,000,000"_s);
    EXPECT_TRUE(Bed.SideListRebuilt());
    Bed.MarkSideList();
    Bed.Type(u"SEdit1", u"13,000,000"_s);
    EXPECT_FALSE(Bed.SideListRebuilt()) << "still in use: no rebuild";
    part1->OnGetInUse = kept;
}

// Both columns of a Schedule L line share one list; OK keeps what was
// entered, Cancel leaves the list and the line as they were, and an amount
// that is no number keeps the dialog open with its message.
TEST_F(Form1120BalSheetPage, TheListOfAScheduleLLineKeepsOkAndCancelLeavesEverything)
{
    const struct {
        const char16_t* Edit;
        const char16_t* Caption;
        TCalcSchedule* TDmCClc::*Table;
        TCalcElement* TDmCClc::*Begin;
        TCalcElement* TDmCClc::*End;
        int Sign;  // an asset widens what is needed to balance, a liability closes it
    } cases[] = {
        {u"SEdit10", u"Other Current Assets", &TDmCClc::soLASSOthCurrAss, &TDmCClc::cePg4OtherCurrAssetsB,
         &TDmCClc::cePg4OtherCurrAssetsD, 1},
        {u"SEdit65", u"Other Investments", &TDmCClc::soLASSOthInv, &TDmCClc::cePg4OtherInvestmentsB,
         &TDmCClc::cePg4OtherInvestmentsD, 1},
        {u"SEdit42", u"Other Liabilities", &TDmCClc::soLLIABOthLiab, &TDmCClc::cePg4OtherLiabB,
         &TDmCClc::cePg4OtherLiabD, -1},
        {u"SEdit29", u"Adjustments to Shareholders Equity", &TDmCClc::soLLIABEqAdj, &TDmCClc::cePg4SHEquityB,
         &TDmCClc::cePg4SHEquityD, -1},
    };
    ASSERT_NE(TurnAgain(), nullptr);
    for (const auto& c : cases) {
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString() + (ok ? " OK" : " Cancel"));
            const int rows = (Dm.*c.Table)->RowCount();
            const qint64 begin = (Dm.*c.Begin)->AsAmount(), end = (Dm.*c.End)->AsAmount();
            const qint64 needed = Bed.ShownAmount(u"seEnd");
            QString caption;
            QStringList refused, totals;
            TDialogDriver driver([&](TQoDialog* dialog) {
                auto* grid = dynamic_cast<TFmDgBalSheet*>(dialog);
                ASSERT_NE(grid, nullptr);
                caption = grid->windowTitle();
                grid->sbInsert->click();
                const int row = grid->Grid->currentRow();
                grid->Grid->item(row, 0)->setText(u"Deposits"_s);
                grid->Grid->item(row, 1)->setText(u"12x"_s);
                refused = Refused.Take();
                grid->Grid->item(row, 1)->setText(u"2000"_s);
                grid->Grid->item(row, 2)->setText(u"3500"_s);
                totals = {grid->lbTotalBegin->text(), grid->lbTotal->text()};
                (ok ? grid->sbOkay : grid->sbCancel)->click();
            });
            Bed.Detail(c.Edit);
            ASSERT_EQ(driver.Shown, 1);
            EXPECT_EQ(caption, QString::fromUtf16(c.Caption));
            // Each column's total as the dialog shows it while the line is entered.
            EXPECT_EQ(totals, QStringList({AmountDisplay(QString::number(begin + 2000)),
                                           AmountDisplay(QString::number(end + 3500))}));
            ASSERT_EQ(refused.size(), 1);
            EXPECT_TRUE(refused.front().contains(u"\"Beginning of year\" on line %1 is not a number"_s.arg(rows + 1)))
                << refused.front().toStdString();
            EXPECT_EQ((Dm.*c.Table)->RowCount(), rows + (ok ? 1 : 0));
            EXPECT_EQ((Dm.*c.Begin)->AsAmount(), begin + (ok ? 2000 : 0));
            EXPECT_EQ((Dm.*c.End)->AsAmount(), end + (ok ? 3500 : 0));
            EXPECT_EQ(Bed.ShownAmount(u"seEnd"), needed + (ok ? c.Sign * 3500 : 0)) << "the page recalculated";
            EXPECT_EQ(Refused.Take(), QStringList());
        }
    }
}

TEST_F(Form1120BalSheetPage, TheListsOfScheduleM1AndM2FollowToTheirLines)
{
    const struct {
        const char16_t* Edit;
        const char16_t* Caption;
        const char16_t* DialogClass;
        TCalcSchedule* TDmCClc::*Table;
        TCalcElement* TDmCClc::*Line;
    } cases[] = {
        {u"SEdit79", u"Income Subject to Tax Not Recorded on Books", u"FmDgSimple", &TDmCClc::soM1IncSub,
         &TDmCClc::cePg4KIncome},
        {u"SEdit78", u"Expenses Recorded on Books Not Deducted", u"FmDgSimple", &TDmCClc::soM1BookExp,
         &TDmCClc::cePg4M1OtherExpenses},
        {u"SEdit82", u"Income Recorded on Books Not Included on Return", u"FmDgSimple", &TDmCClc::soM1BookInc,
         &TDmCClc::cePg4M1OtherIncome},
        {u"SEdit84", u"Deductions on Return Not Charged Against Book Income", u"FmDgSimple", &TDmCClc::soM1Deduct,
         &TDmCClc::cePg4M1OtherDed},
        {u"SEdit118", u"Other M-2 Increases", u"FmDgSimple64", &TDmCClc::soM2Increase, &TDmCClc::cePg4M2OthInc},
        {u"SEdit106", u"Other M-2 Decreases", u"FmDgSimple64", &TDmCClc::soM2Decrease, &TDmCClc::cePg4M2Decreases},
    };
    ASSERT_NE(TurnAgain(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        const qint64 line = (Dm.*c.Line)->AsAmount();
        const qint64 m1 = Bed.ShownAmount(u"SEdit102"), m2 = Bed.ShownAmount(u"SEdit126");
        QString caption, dialogClass;
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* grid = static_cast<TFmGridDlg*>(dialog);
            caption = grid->windowTitle();
            dialogClass = grid->objectName();
            grid->sbInsert->click();
            const int row = grid->Grid->currentRow();
            grid->Grid->item(row, 0)->setText(u"Life insurance"_s);
            grid->Grid->item(row, 1)->setText(u"640"_s);
            grid->sbOkay->click();
        });
        Bed.Detail(c.Edit);
        ASSERT_EQ(driver.Shown, 1);
        EXPECT_EQ(caption, QString::fromUtf16(c.Caption));
        EXPECT_EQ(dialogClass, QString::fromUtf16(c.DialogClass));
        EXPECT_EQ((Dm.*c.Line)->AsAmount(), line + 640);
        // Each moves M-1 line 10 or M-2 line 8 by the amount, one way or the other.
        const qint64 moved = std::abs(Bed.ShownAmount(u"SEdit102") - m1) + std::abs(Bed.ShownAmount(u"SEdit126") - m2);
        EXPECT_EQ(moved, 640);
        EXPECT_EQ(Refused.Take(), QStringList());
    }
}

TEST_F(Form1120BalSheetPage, ARowAddedToAListAndLeftEmptyIsNotKept)
{
    const struct {
        const char16_t* Edit;
        TCalcSchedule* TDmCClc::*Table;
    } cases[] = {
        {u"SEdit10", &TDmCClc::soLASSOthCurrAss},
        {u"SEdit79", &TDmCClc::soM1IncSub},
        {u"SEdit106", &TDmCClc::soM2Decrease},
    };
    ASSERT_NE(TurnAgain(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        const int rows = (Dm.*c.Table)->RowCount();
        TDialogDriver driver([](TQoDialog* dialog) {
            auto* grid = static_cast<TFmGridDlg*>(dialog);
            grid->sbInsert->click();
            grid->sbOkay->click();
        });
        Bed.Detail(c.Edit);
        ASSERT_EQ(driver.Shown, 1);
        EXPECT_EQ((Dm.*c.Table)->RowCount(), rows);
    }
}

TEST_F(Form1120BalSheetPage, TheLineOfTheFieldBeingTypedInIsMarked)
{
    ASSERT_NE(TurnAgain(), nullptr);
    const auto marked = [this](const char16_t* label) {
        return Bed.Control<QLabel>(label)->property("Tag").toInt() == 1;
    };
    Bed.Edit(u"SEdit83")->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(marked(u"GenLabel69"));
    EXPECT_FALSE(marked(u"GenLabel50"));
    // Tab on into the next marked lines, the mark goes with the focus.
    Bed.Edit(u"SEdit114")->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(marked(u"GenLabel69"));
    EXPECT_TRUE(marked(u"GenLabel50"));
    EXPECT_TRUE(Bed.Control<QLabel>(u"GenLabel50")->font().bold());
}

TEST_F(Form1120BalSheetPage, EntriesAreKeptAfterSavingAndReopening)
{
    ASSERT_NE(TurnAgain(), nullptr);
    Bed.Type(u"SEdit1", u"31,415"_s);
    Bed.Type(u"SEdit105", u"2,718"_s);
    Bed.SaveAndReopen();
    TDmCClc& reopened = *DmCClc;
    EXPECT_EQ(reopened.cePg4CashD->Text(), u"31415"_s);
    EXPECT_EQ(reopened.cePg4M2Property->Text(), u"2718"_s);
}

// The Schedule M-1 and M-2 lines a preparer may itemize open their rows
// from the detail key and a double click; the rows' total is the line.
TEST_F(Form1120BalSheetPage, ItemizedScheduleM1AndM2LinesAreTheirRowsTotal)
{
    struct TCase {
        const char16_t* Edit;
        const char16_t* Key;
        TCalcElement* TDmCClc::*Line;
    };
    const TCase cases[] = {
        {u"SEdit77", u"C4,M-1,1", &TDmCClc::cePg4BookIncome},    {u"se78", u"C4,M-1,2", &TDmCClc::ceM1IncomeTaxOvr},
        {u"SEdit80", u"C4,M-1,5a", &TDmCClc::cePg4M1BookZaz},    {u"SEdit83", u"C4,M-1,7", &TDmCClc::cePg4ExemptInterest},
        {u"SEdit86", u"C4,M-1,8,D", &TDmCClc::cePg4M1Depreciation}, {u"SEdit114", u"C4,M-2,5a", &TDmCClc::cePg4M2Cash},
        {u"SEdit104", u"C4,M-2,5b", &TDmCClc::cePg4M2Stock},     {u"SEdit105", u"C4,M-2,5c", &TDmCClc::cePg4M2Property},
    };
    ASSERT_NE(TurnAgain(), nullptr);
    Dm.soLineDetails->Clear();
    bool doubleClick = false;
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        doubleClick = !doubleClick;
        EXPECT_EQ(ItemizeLine(Bed.Edit(c.Edit), {{u"Part one"_s, u"2,000"_s}, {u"Part two"_s, u"500"_s}}, true,
                              doubleClick),
                  1);
        EXPECT_EQ((Dm.*c.Line)->Text(), u"2500"_s);
        EXPECT_EQ(CorpDetailRows(QString::fromUtf16(c.Key)), "Part one|2000 / Part two|500");
        EXPECT_TRUE(Bed.Edit(c.Edit)->font().bold());
    }
    EXPECT_EQ(Dm.soLineDetails->RowCount(), 8);
    // Turned to again, the page marks each of them from the rows kept; a
    // line whose rows are gone takes an entry again.
    Dm.soLineDetails->DeleteRecord(0);
    ASSERT_NE(TurnAgain(), nullptr);
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        const bool kept = CorpDetailRows(QString::fromUtf16(c.Key)) != "(none)";
        EXPECT_EQ(Bed.Edit(c.Edit)->font().bold(), kept);
        EXPECT_EQ(Bed.Edit(c.Edit)->IsResult(), kept);
    }
    EXPECT_FALSE(Bed.Edit(u"SEdit77")->IsResult());
    EXPECT_EQ(Dm.cePg4BookIncome->Text(), u"2500"_s) << "the amount stays, now as the preparer's";
}

// Line 3 of Schedule M-1 is worked out from Schedule D: rows typed for it
// would never be its amount, so it opens none.
TEST_F(Form1120BalSheetPage, TheWorkedOutExcessCapitalLossOpensNoRows)
{
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(ItemizeLine(Bed.Edit(u"SEdit88"), {{u"Loss"_s, u"100"_s}}, true, true), 0);
    EXPECT_EQ(CorpDetailRows(u"C4,M-1,3"_s), "(none)");
}

}  // namespace
