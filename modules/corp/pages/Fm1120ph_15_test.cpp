// Schedule PH on the marina, made a personal holding company on its
// General page: the lines the preparer types and the totals that follow,
// line 12's limitation, the Part VI dialog and the schedule's grids, each
// put back by Cancel and keeping no row left empty.
#include "modules/corp/pages/Fm1120ph_15.h"
#include "modules/corp/pages/FmDgPH.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/GridTyping_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpSideSchedules_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Fixture for the schedule page. The base is given the schedule's descriptor first and page 1's
// second, and supplies Turn, TurnAgain, Told, InDialogs and FillRows. The tests below only ever
// turn to the schedule, never to page 1, through Turn.
class SchedulePHPage : public TCorpSideScheduleTest {
protected:
    SchedulePHPage() : TCorpSideScheduleTest(&TCDescriptors::Input1120ph, &TCDescriptors::InputPg1) {}

    // The preparer says so on the General page.
    void TickHoldingCompany()
    {
        // The box lives on the General page, so that page is turned to first. Clicking only while
        // the box is unticked lets the helper be called twice without untoggling the box and
        // taking the schedule out of use again.
        Bed.Turn(Bed.Forms().InputGen);
        if (!Bed.Control<TQoCheckBox>(u"QoCheckBox1")->isChecked())
            Bed.Click<TQoCheckBox>(u"QoCheckBox1");
    }
    // Ticks before turning, so the page that opens is the schedule already in use. Callers assert
    // the result is not null before touching its controls.
    TPageForm* TurnAsPHC()
    {
        TickHoldingCompany();
        return Turn();
    }
};

// Before the tick the schedule is neither in use nor listed. After the tick and a save and reopen
// it is both, so the in-use state is read back from the saved return rather than from memory.
TEST_F(SchedulePHPage, ThePageIsInUseOnceThePersonalHoldingCompanyBoxIsTicked)
{
    EXPECT_FALSE(Dm1120PH->Input1120phGetInUse()) << "the marina is no personal holding company";
    EXPECT_FALSE(Bed.SideListShows(Bed.Forms().Input1120ph));
    TickHoldingCompany();
    // The side list is checked only after the round trip through the file, so it reflects what the
    // return stores.
    Bed.SaveAndReopen();
    EXPECT_TRUE(Bed.SideListShows(Bed.Forms().Input1120ph)) << "the return lists the schedule it files";
    TPageForm* page = Turn();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(DmCClc->cePg1HoldingCo->Text(), u"Y"_s);
    EXPECT_TRUE(Dm1120PH->Input1120phGetInUse());
    EXPECT_EQ(page->objectName(), u"TFm1120ph_15"_s);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbYear")->text(), QString::number(DmCClc->ReturnYear()));
    EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel11")->text(),
              u"7  Net operating loss for %1 deductible under Sec 545(b)(2)"_s.arg(DmCClc->ReturnYear()));
    EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel66")->text(),
              u"26  PHC tax.  Enter 20% of line 13 here and on Schedule J, line 8"_s);
    // With no shareholder rows Part IV reads "Schedule". Once a row exists it reads "See Sch", as
    // the shareholder tests further down show.
    EXPECT_EQ(Bed.Edit(u"SEdit35")->text(), u"Schedule"_s) << "no shareholder listed yet";
    // What page 1 works out comes over as figures, never as entries.
    for (const char16_t* shown : {u"SEdit49", u"SEdit21", u"SEdit2", u"SEdit10", u"SEdit33", u"SEdit34"})
        EXPECT_TRUE(Bed.Edit(shown)->IsResult()) << QString::fromUtf16(shown).toStdString();
    EXPECT_EQ(Bed.ShownAmount(u"SEdit49"), DmCClc->cePg1BeforeNetOpLoss->AsAmount());
}

// Opened before page 1 says the corporation is one, the page quotes the
// year's rate all the same: the schedule has figured no tax to take it from.
TEST_F(SchedulePHPage, LineTwentySixQuotesTheYearsRateBeforeATaxIsFigured)
{
    // Precondition: the box is not ticked, so Turn opens the page while the schedule is still out
    // of use.
    ASSERT_FALSE(Dm1120PH->Input1120phGetInUse());
    ASSERT_NE(Turn(), nullptr);
    // The rate element is empty, yet the label below still quotes 20%, so the label does not wait
    // for a figured tax.
    EXPECT_EQ(Dm1120PH->cePHCTaxRate->Text(), QString()) << "no tax figured";
    EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel66")->text(),
              u"26  PHC tax.  Enter 20% of line 13 here and on Schedule J, line 8"_s);
}

// Lines 1 and 8a come from page 1 and Schedule D: their buttons go there,
// and Back returns.
TEST_F(SchedulePHPage, TheLinesFromOtherPagesJumpToThem)
{
    // Each row pairs a button's object name with a pointer to a TCDescriptors member.
    // Bed.Forms().*j.Page then picks the descriptor the jump must reach, so one loop checks both
    // buttons.
    struct {
        const char16_t* Button;
        TQoformInfo* TCDescriptors::*Page;
    } jumps[] = {{u"SpeedButton10", &TCDescriptors::InputPg1}, {u"SpeedButton9", &TCDescriptors::InputSchD}};
    ASSERT_NE(TurnAsPHC(), nullptr);
    for (const auto& j : jumps) {
        Bed.Click(j.Button);
        // Gives queued events a chance to run so the jump has happened before Page() is read.
        QApplication::processEvents();
        ASSERT_NE(Bed.Page(), nullptr);
        EXPECT_EQ(Bed.Page()->Descriptor(), Bed.Forms().*j.Page) << QString::fromUtf16(j.Button).toStdString();
        // Back must land on the schedule again, checked by object name, because the next button in
        // the loop is clicked on this page.
        Bed.GoBack();
        ASSERT_NE(Bed.Page(), nullptr);
        EXPECT_EQ(Bed.Page()->objectName(), u"TFm1120ph_15"_s);
    }
}

// Typed entries reach their elements in stored form, the derived lines follow, and the stored text
// survives a save and reopen.
TEST_F(SchedulePHPage, EntriesLandAndTheTotalsFollow)
{
    ASSERT_NE(TurnAsPHC(), nullptr);
    // Each row is a control, the text typed into it, a pointer to the element it feeds, and the
    // expected stored text. Commas and the dollar sign are dropped, "(400)" becomes "-400", and
    // typing "" after the nine-digit figure leaves the element empty.
    struct {
        const char16_t* Control;
        const char16_t* Typed;
        TCalcElement* TDm1120PH::*Element;
        const char16_t* Stored;
    } entries[] = {
        {u"SEdit23", u"12,000", &TDm1120PH::cePHDividendsGross, u"12000"},
        {u"SEdit37", u"2,000", &TDm1120PH::cePHDividendsExcl, u"2000"},
        {u"SEdit17", u"$5,000", &TDm1120PH::cePHInterest, u"5000"},
        {u"SEdit24", u"700", &TDm1120PH::cePHRoyalties, u"700"},
        {u"SEdit19", u"3,300", &TDm1120PH::cePHRents, u"3300"},
        {u"SEdit15", u"1,500", &TDm1120PH::cePHContrib, u"1500"},
        {u"SEdit11", u"(400)", &TDm1120PH::cePHNOL, u"-400"},
        {u"SEdit32", u"123,456,789", &TDm1120PH::cePHEstates, u"123456789"},
        {u"SEdit32", u"", &TDm1120PH::cePHEstates, u""},
    };
    // Each entry is checked right after its own typing, so a wrong row is named by its control in
    // the failure message.
    for (const auto& e : entries) {
        Bed.Type(e.Control, QString::fromUtf16(e.Typed));
        EXPECT_EQ((Dm1120PH->*e.Element)->Text(), QString::fromUtf16(e.Stored)) << QString::fromUtf16(e.Control).toStdString();
    }
    // 14b is gross dividends less excluded ones: 12,000 - 2,000 = 10,000.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit14"), 10000) << "14b: dividends less those excluded";
    EXPECT_EQ(Bed.ShownAmount(u"SEdit36"), 5000);
    // 10,000 + 5,000 + 700 + 3,300 = 19,000, and the next check shows the same sum with a
    // thousands separator.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit33"), 10000 + 5000 + 700 + 3300) << "25: the PHC income";
    EXPECT_EQ(Bed.Edit(u"SEdit33")->text(), u"19,000"_s);
    const qint64 line4 = Bed.ShownAmount(u"SEdit2");
    EXPECT_EQ(line4, DmCClc->cePg1BeforeNetOpLoss->AsAmount() + DmCClc->cePg1Charitable->AsAmount());
    EXPECT_EQ(Bed.ShownAmount(u"SEdit6"), 1500 - 400 + Dm1120PH->cePHCGLessTax->AsAmount());
    EXPECT_EQ(Bed.ShownAmount(u"SEdit7"), std::max<qint64>(0, line4 - Bed.ShownAmount(u"SEdit6")));
    EXPECT_EQ(Bed.ShownAmount(u"SEdit34"), (Bed.ShownAmount(u"SEdit10") * 20 + 50) / 100) << "26: 20 % of line 13";

    // After the round trip the elements still hold the normalized text, including the negative
    // NOL.
    Bed.SaveAndReopen();
    EXPECT_EQ(Dm1120PH->cePHDividendsGross->Text(), u"12000"_s) << "kept in the return's file";
    EXPECT_EQ(Dm1120PH->cePHNOL->Text(), u"-400"_s);
}

// A non-number is refused with exactly one message, and the element keeps its previous text.
TEST_F(SchedulePHPage, AnEntryThatIsNoNumberIsRefusedNamingItsLineAndTheOldValueStays)
{
    ASSERT_NE(TurnAsPHC(), nullptr);
    // Gives SEdit24 a nonempty previous value, so "stays" is tested against more than an empty
    // element.
    Bed.Type(u"SEdit24", u"700"_s);
    for (const char16_t* control : {u"SEdit24", u"SEdit8", u"SEdit30"}) {
        // The previous value is read from the bound element, not the edit's text.
        const QString before = Bed.Edit(control)->Calc()->Text();
        // The letter O in place of zeros makes the entry no number.
        Bed.Type(control, u"7OO"_s);
        // Told returns the messages shown since its last call, so exactly one must come from this
        // typing.
        const QStringList told = Told();
        ASSERT_EQ(told.size(), 1) << QString::fromUtf16(control).toStdString();
        EXPECT_FALSE(told[0].isEmpty());
        EXPECT_EQ(Bed.Edit(control)->Calc()->Text(), before) << QString::fromUtf16(control).toStdString();
        // Typing the old value back restores the edit before the next control is tried.
        Bed.Type(control, before);
    }
}

// Line 12 counts no more than its limitation: the entry stays as typed, the
// page shows what the return counts, and a dollar more is told.
TEST_F(SchedulePHPage, LineTwelveIsHeldToItsLimitation)
{
    ASSERT_NE(TurnAsPHC(), nullptr);
    // The dividends paid are set on the element directly, so 20% of them is 8,000; TurnAgain makes
    // the page read the new value.
    Dm1120PH->cePHwsDivPaid->SetText(u"40000"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    const qint64 limit = Bed.ShownAmount(u"SEdit9");
    EXPECT_EQ(limit, std::min<qint64>(8000, Bed.ShownAmount(u"SEdit7"))) << "20 % of Part VI, line 1, or line 11";
    // A positive limit is needed for the one-over and 1,000-under cases to mean anything.
    ASSERT_GT(limit, 0);
    struct {
        qint64 Typed;
        qint64 Counted;
        bool Told;
    } cases[] = {{limit, limit, false}, {limit + 1, limit, true}, {limit - 1000, limit - 1000, false}};
    for (const auto& c : cases) {
        Bed.Type(u"SEdit8", QString::number(c.Typed));
        QApplication::processEvents();
        // The element and the edit both keep the typed figure, even over the limit.
        EXPECT_EQ(Dm1120PH->cePHEndOfYearDiv->AsAmount(), c.Typed) << c.Typed;
        EXPECT_EQ(Bed.ShownAmount(u"SEdit8"), c.Typed) << c.Typed;
        EXPECT_EQ(Bed.ShownAmount(u"SEdit50"), c.Counted) << c.Typed;
        EXPECT_EQ(Told(), c.Told ? QStringList{u"Line 12 cannot be greater than the smaller of \"20% of line 1, "
                                               u"Part VI\" or \"line 11\": the return counts %1 of it."_s.arg(limit)}
                                 : QStringList())
            << c.Typed;
        EXPECT_EQ(Bed.ShownAmount(u"SEdit10"), std::max<qint64>(0, Bed.ShownAmount(u"SEdit7") - c.Counted));
    }
}

TEST_F(SchedulePHPage, PartSixDividendsRecalculateTheReturnAndCancelPutsThemBack)
{
    ASSERT_NE(TurnAsPHC(), nullptr);
    const qint64 deductions = Bed.ShownAmount(u"SEdit6");
    // Cancel runs first, so the OK run starts from empty elements; the reverse order would leave
    // OK's values in place.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        const int shown = InDialogs({[&](TQoDialog* dialog) {
            auto* d = dynamic_cast<TFmDgPHDeducForDiv*>(dialog);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), u"Part VI - Deduction for dividends paid under sections 561 and 562"_s);
            TCorpPageBed::ExpectHelpButtonOpensItsSection(*d, u"HelpButton"_s);
            TCorpPageBed::Type(EditOf(d, u"SEdit2"), u"30,000"_s, Qt::Key_Tab);
            TCorpPageBed::Type(EditOf(d, u"SEdit5"), u"5,000"_s, Qt::Key_Tab);
            EXPECT_EQ(EditOf(d, u"SEdit1")->text(), u"35,000"_s) << "3: lines 1 and 2";
            TCorpPageBed::Type(EditOf(d, u"SEdit4"), u"1,000"_s, Qt::Key_Tab);
            EXPECT_EQ(EditOf(d, u"SEdit3")->text(), u"36,000"_s) << "5: lines 3 and 4";
            TCorpPageBed::Click(d->findChild<QPushButton*>(ok ? u"OKButton"_s : u"CancelButton"_s));
        }}, [&] { Bed.Click(u"SpeedButton5"); });
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(Dm1120PH->cePHwsDivPaid->Text(), ok ? u"30000"_s : QString());
        EXPECT_EQ(Dm1120PH->cePHwsDivCO->Text(), ok ? u"1000"_s : QString());
        EXPECT_EQ(Bed.ShownAmount(u"SEdit5"), ok ? 36000 : 0);
        EXPECT_EQ(Bed.ShownAmount(u"SEdit6"), deductions + (ok ? 36000 : 0)) << "10 follows line 9";
    }
}

// Line 4's carryover years: their total is the line while they are listed;
// Cancel of the Part VI dialog takes back the years entered under it.
TEST_F(SchedulePHPage, TheCarryoverYearsMakeLineFourAndCancelTakesThemBack)
{
    // The nested carryover grid is OK'd in both runs, yet only the outer dialog's OK keeps its
    // row.
    ASSERT_NE(TurnAsPHC(), nullptr);
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        TFmDgPHDeducForDiv* outer = nullptr;
        const int shown = InDialogs({[&](TQoDialog* dialog) {
                                         outer = dynamic_cast<TFmDgPHDeducForDiv*>(dialog);
                                         ASSERT_NE(outer, nullptr);
                                         EXPECT_FALSE(EditOf(outer, u"SEdit4")->IsResult()) << "typed while no year is listed";
                                         TCorpPageBed::Click(outer->findChild<QAbstractButton*>(u"SpeedButton5"_s));
                                         EXPECT_TRUE(EditOf(outer, u"SEdit4")->IsResult());
                                         EXPECT_EQ(EditOf(outer, u"SEdit4")->text(), u"4,000"_s);
                                         EXPECT_EQ(EditOf(outer, u"SEdit3")->text(), u"4,000"_s);
                                         // Closes through the dialog's own methods rather than its
                                         // buttons.
                                         ok ? outer->OkClick() : outer->CancelClick();
                                     },
                                     [&](TQoDialog* dialog) {
                                         auto* grid = dynamic_cast<TFmGridDlg*>(dialog);
                                         ASSERT_NE(grid, nullptr);
                                         EXPECT_EQ(grid->windowTitle(),
                                                   u"Dividend carryover from first and second preceding tax years"_s);
                                         // Inserts a row and sets its cells directly, then
                                         // RecalcGrid totals the grid before OK.
                                         grid->sbInsertClick();
                                         grid->Table()->GetSchItem(0, u"Description")->SetText(u"2023"_s);
                                         grid->Table()->GetSchItem(0, u"Amount")->SetText(u"4000"_s);
                                         grid->RecalcGrid();
                                         grid->OkClick();
                                     }},
                                    [&] { Bed.Click(u"SpeedButton5"); });
        EXPECT_EQ(shown, 2);
        // On Cancel the row the nested grid kept is removed again and the carryover element is
        // emptied.
        EXPECT_EQ(Dm1120PH->soPHDivCO->RowCount(), ok ? 1 : 0);
        EXPECT_EQ(Dm1120PH->cePHwsDivCO->Text(), ok ? u"4000"_s : QString());
    }
}

TEST_F(SchedulePHPage, ExcessExpensesTotalTheirPropertiesAndTheRepairsComeFromTheirOwnGrid)
{
    // Each row's expenses less its rent, summed with signs: 9,000 - 4,000 = 5,000 and 1,000 -
    // 3,000 = -2,000, for a total of 3,000.
    FillRows(Dm1120PH->soPHExcessExp, {{{u"Description", u"Boat slip"_s}, {u"Depreciation", u"9000"_s}, {u"Rent", u"4000"_s}},
                                   {{u"Description", u"Dock house"_s}, {u"Depreciation", u"1000"_s}, {u"Rent", u"3000"_s}}});
    ASSERT_NE(TurnAsPHC(), nullptr);
    const qint64 line4 = Bed.ShownAmount(u"SEdit2");
    const int shown = InDialogs({[&](TQoDialog* dialog) {
                                     auto* d = dynamic_cast<TFmDgPHExcessExp*>(dialog);
                                     ASSERT_NE(d, nullptr);
                                     EXPECT_EQ(d->windowTitle(), u"Excess expenses and depreciation"_s);
                                     // The dialog opens with the cursor on the last row.
                                     EXPECT_EQ(d->Grid->currentRow(), 1) << "the cursor waits on the last row";
                                     EXPECT_EQ(d->lbTotal->text(), u"3,000"_s) << "5,000 less the 2,000 the rent covers";
                                     // Column 4 is the repairs column. A digit typed there changes
                                     // nothing, while the asterisk opens the repairs grid handled
                                     // below.
                                     d->Grid->setCurrentCell(0, 4);
                                     QApplication::processEvents();
                                     QTest::keyClick(d->Grid, Qt::Key_5);
                                     EXPECT_EQ(d->Table()->GetSchItem(0, u"Repairs")->Text(), QString()) << "nothing typed there";
                                     QTest::keyClick(d->Grid, Qt::Key_Asterisk);
                                     // The repairs grid's 600 lands in the row, so the total
                                     // becomes 5,600 - 2,000 = 3,600.
                                     EXPECT_EQ(d->Table()->GetSchItem(0, u"Repairs")->Text(), u"600"_s);
                                     EXPECT_EQ(d->lbTotal->text(), u"3,600"_s);
                                     d->OkClick();
                                 },
                                 [&](TQoDialog* dialog) {
                                     auto* grid = dynamic_cast<TFmGridDlg*>(dialog);
                                     ASSERT_NE(grid, nullptr);
                                     EXPECT_EQ(grid->windowTitle(), u"Repairs, insurance, and other expenses"_s);
                                     grid->sbInsertClick();
                                     grid->Table()->GetSchItem(0, u"Amount")->SetText(u"600"_s);
                                     grid->RecalcGrid();
                                     grid->OkClick();
                                 }},
                                [&] { Bed.Click(u"SpeedButton4"); });
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit1"), 3600);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit2"), line4 + 3600) << "line 4 takes line 3";
}

TEST_F(SchedulePHPage, AnAcquisitionDateThatIsNoDateKeepsTheCursor)
{
    FillRows(Dm1120PH->soPHExcessExp, {{{u"Description", u"Boat slip"_s}}});
    ASSERT_NE(TurnAsPHC(), nullptr);
    InDialogs({[&](TQoDialog* dialog) {
        auto* d = dynamic_cast<TFmDgPHExcessExp*>(dialog);
        ASSERT_NE(d, nullptr);
        // The cursor must sit on the date column before leaving it, so the check on leaving
        // applies.
        d->Grid->setCurrentCell(0, 1);
        d->Table()->GetSchItem(0, u"DateAcq")->SetText(u"13/45/20"_s);
        d->Grid->setCurrentCell(0, 2);
        QApplication::processEvents();
        EXPECT_EQ(d->Grid->currentColumn(), 1);
        EXPECT_EQ(Told(), QStringList{u"Date Acquired on line 1 is not a date"_s});
        // Cancel discards the bad date from the schedule.
        d->CancelClick();
    }}, [&] { Bed.Click(u"SpeedButton4"); });
}

// Typed and left by Tab as the preparer does, with the program's own message
// box: the refused date's cell opens again with it selected, so the next
// typing replaces it rather than landing in the next column.
TEST_F(SchedulePHPage, ARefusedAcquisitionDateStaysOpenForTheNextTyping)
{
    // One row is seeded so the date column has a row to edit.
    FillRows(Dm1120PH->soPHExcessExp, {{{u"Description", u"Boat slip"_s}}});
    ASSERT_NE(TurnAsPHC(), nullptr);
    InDialogs({[&](TQoDialog* dialog) {
        auto* d = dynamic_cast<TFmDgPHExcessExp*>(dialog);
        ASSERT_NE(d, nullptr);
        // The boxes shown, not recorded: their event loop is part of the fault.
        TMessageHandler recording = SetMessageHandler({});
        // Row 0, column 1: six digits typed show as a slashed date, the impossible one is refused
        // with the quoted message, and retyping "010520" replaces it.
        ExpectRefusedEntryRetyped(*d, 0, 1, u"133020"_s, u"13/30/20"_s, u"Date Acquired on line 1 is not a date"_s, u"010520"_s);
        // Recording is restored before the dialog closes, so later Told calls see messages again.
        SetMessageHandler(std::move(recording));
        // The retyped digits are stored in slashed form and did not spill into the next column.
        EXPECT_EQ(d->Table()->GetSchItem(0, u"DateAcq")->Text(), u"01/05/20"_s);
        d->CancelClick();
    }}, [&] { Bed.Click(u"SpeedButton4"); });
}

// Every grid of the schedule: Cancel puts the rows back; a row added and
// left empty is not kept by OK.
TEST_F(SchedulePHPage, CancelPutsAGridBackAndARowLeftEmptyIsNotKept)
{
    // Each row is a button, the schedule it edits, and a column to fill, so one loop covers every
    // grid.
    struct {
        const char16_t* Button;
        TCalcSchedule* TDm1120PH::*Table;
        const char16_t* Amount;
    } grids[] = {{u"SpeedButton8", &TDm1120PH::soPHWarProfits, u"Amount"},
                 {u"SpeedButton4", &TDm1120PH::soPHExcessExp, u"Rent"},
                 {u"SpeedButton6", &TDm1120PH::soPHSH, u"Common"},
                 {u"SpeedButton7", &TDm1120PH::soPHSchDTax, u"Amount"},
                 {u"SpeedButton1", &TDm1120PH::soPHLessExcluded, u"Amount"},
                 {u"SpeedButton2", &TDm1120PH::soPHRentsAdj, u"Amount"},
                 {u"SpeedButton3", &TDm1120PH::soPHOilAdj, u"Amount"}};
    ASSERT_NE(TurnAsPHC(), nullptr);
    for (const auto& g : grids) {
        const std::string name = QString::fromUtf16(g.Button).toStdString();
        TCalcSchedule* table = Dm1120PH->*g.Table;
        // In the Cancel run the row gets a value; in the OK run it stays empty. Both must leave
        // the schedule without rows, and Cancel first means each OK run starts from zero rows.
        for (bool ok : {false, true}) {
            InDialogs({[&](TQoDialog* dialog) {
                auto* d = dynamic_cast<TFmGridDlg*>(dialog);
                ASSERT_NE(d, nullptr) << name;
                d->sbInsertClick();
                if (!ok)
                    d->Table()->GetSchItem(0, g.Amount)->SetText(u"10"_s);
                d->RecalcGrid();
                ok ? d->OkClick() : d->CancelClick();
            }}, [&] { Bed.Click(g.Button); });
            // The count is read from the schedule itself, after the dialog has closed.
            EXPECT_EQ(table->RowCount(), 0) << name << (ok ? " OK with an empty row" : " Cancel");
        }
    }
    // Collects whatever messages the grids showed, so none remain after the test.
    Told();
}

// What the grid does not show is an entry all the same: a shareholder with
// only an address stays.
TEST_F(SchedulePHPage, AShareholderWithOnlyAnAddressIsKept)
{
    ASSERT_NE(TurnAsPHC(), nullptr);
    InDialogs({[&](TQoDialog* dialog) {
        auto* d = dynamic_cast<TFmDgPHSH*>(dialog);
        ASSERT_NE(d, nullptr);
        d->sbInsertClick();
        // The address is typed in the panel edit, not in a grid column, and that is enough for the
        // row to stay.
        TCorpPageBed::Type(d->SEdit1, u"12 Harbor Road"_s, Qt::Key_Tab);
        d->OkClick();
    }}, [&] { Bed.Click(u"SpeedButton6"); });
    ASSERT_EQ(Dm1120PH->soPHSH->RowCount(), 1);
    EXPECT_EQ(Dm1120PH->soPHSH->GetSchItem(0, u"Address")->Text(), u"12 Harbor Road"_s);
    // One listed shareholder switches Part IV's indicator to "See Sch".
    EXPECT_EQ(Bed.Edit(u"SEdit35")->text(), u"See Sch"_s);
}

TEST_F(SchedulePHPage, TheFirstFiveShareholdersCountAndAForeignOneHasNoZip)
{
    TCalcSchedule* owners = Dm1120PH->soPHSH;
    // Seven identical shareholders, each holding 10 common and 2.5 preferred.
    for (int i = 0; i < 7; ++i)
        FillRows(owners, {{{u"Name", u"Owner %1"_s.arg(i + 1)}, {u"Address", u"1 Pier"_s}, {u"Common", u"10"_s},
                       {u"Preferred", u"2.5"_s}}});
    // This State entry on the seventh row makes the dialog treat that row as out of the country.
    owners->GetSchItem(6, u"State")->SetText(u"OC"_s);
    ASSERT_NE(TurnAsPHC(), nullptr);
    EXPECT_EQ(Bed.Edit(u"SEdit35")->text(), u"See Sch"_s);
    InDialogs({[&](TQoDialog* dialog) {
        auto* d = dynamic_cast<TFmDgPHSH*>(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), u"Stock Ownership Requirement"_s);
        // Only the first five rows are totalled: 5 × 10 = 50 common and 5 × 2.5 = 12.5 preferred.
        EXPECT_EQ(d->lbTotal->text(), u"50"_s) << "common: the first five";
        EXPECT_EQ(d->lbTotPref->text(), u"12.5"_s);
        EXPECT_TRUE(d->Label2->isVisibleTo(d));
        EXPECT_TRUE(d->Label3->isVisibleTo(d));
        // The cursor opens on the last row, which is the foreign one.
        EXPECT_EQ(d->Grid->currentRow(), 6);
        EXPECT_TRUE(d->sbForeign->isVisibleTo(d)) << "out of the country";
        EXPECT_FALSE(d->edZip->isEnabled());
        // Moving to row 0 hides the foreign button, enables the zip and refills the panel from row
        // 0.
        d->Grid->setCurrentCell(0, 2);
        QApplication::processEvents();
        EXPECT_FALSE(d->sbForeign->isVisibleTo(d));
        EXPECT_TRUE(d->edZip->isEnabled());
        EXPECT_EQ(d->SEdit1->text(), u"1 Pier"_s) << "the panel follows the row";
        // A percentage that is no number is refused naming its column; the old one stays.
        d->Grid->item(1, 2)->setText(u"1O"_s);
        QApplication::processEvents();
        EXPECT_EQ(d->Table()->GetSchItem(1, u"Common")->Text(), u"10"_s);
        const QStringList refused = Told();
        ASSERT_EQ(refused.size(), 1);
        EXPECT_TRUE(refused[0].contains(u"Common %"_s)) << refused[0].toStdString();
        // A percentage above 100 keeps the cursor.
        d->Table()->GetSchItem(0, u"Common")->SetText(u"120"_s);
        d->Grid->setCurrentCell(1, 2);
        QApplication::processEvents();
        EXPECT_EQ(d->Grid->currentRow(), 0);
        EXPECT_EQ(Told(), QStringList{u"cannot be greater than 100%"_s});
        // Puts 10 back so the later moves are not held by the refused percentage.
        d->Table()->GetSchItem(0, u"Common")->SetText(u"10"_s);
        // A new shareholder's address is asked for once the name is in.
        d->sbInsertClick();
        const int added = d->Grid->currentRow();
        // The new row lands after the seven seeded rows, at index 7.
        ASSERT_EQ(added, 7);
        d->Table()->GetSchItem(added, u"Name")->SetText(u"Owner 8"_s);
        // With the name entered, moving toward column 1 goes to column 0 and hands focus to the
        // address edit.
        const auto [row, column] = MoveGridCursor(*d, added, 1);
        EXPECT_EQ(column, 0);
        EXPECT_EQ(QApplication::focusWidget(), d->SEdit1) << "the address next";
        TCorpPageBed::Type(d->SEdit1, u"8 Pier"_s, Qt::Key_Tab);
        EXPECT_EQ(d->Table()->GetSchItem(added, u"Address")->Text(), u"8 Pier"_s);
        d->CancelClick();
    }}, [&] { Bed.Click(u"SpeedButton6"); });
    // Cancel keeps row 0's common at 10 and removes the added eighth row.
    EXPECT_EQ(owners->GetSchItem(0, u"Common")->Text(), u"10"_s) << "Cancel";
    EXPECT_EQ(owners->RowCount(), 7);
}

}  // namespace
