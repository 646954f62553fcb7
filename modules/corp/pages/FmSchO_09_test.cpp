// Schedule O on the marina, made a member of a controlled group: the
// answers that enable what they ask for next (at the page's turn and on a
// click), the dates, the other apportionments with this corporation's row
// first, and the bracket apportionment with the 5 % and 3 % maxima.
#include "modules/corp/pages/FmSchO_09.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/core/Dm1120SchO.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpSideSchedules_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class ScheduleOPage : public TCorpSideScheduleTest {
protected:
    // With the controlled-group answer at Y the schedule belongs on the return, so every test here
    // starts from a listed Schedule O; the side-list test sets it to N and back itself.
    ScheduleOPage() : TCorpSideScheduleTest(&TCDescriptors::InputSchO, &TCDescriptors::InputPg1)
    {
        // Schedule J's controlled-group answer.
        DmCClc->cePg3JCtrlGrp->SetText(u"Y"_s);
    }
    // The taxable-income dialog as a grid dialog shows it over the schedule.
    int OpenIncome(const std::vector<std::function<void(TQoDialog*)>>& acts)
    {
        // The acts passed in are matched to the dialogs opened inside the second lambda, in order:
        // the tax test passes two, one for the income dialog and one for the tax dialog its
        // BitBtn3 opens.
        return InDialogs(acts, [this] {
            TGridDialog dialog(Bed.Page());
            dialog.SetCaption(u"Schedule O - Taxable Income Apportionment"_s);
            // The class is picked by name, so each act gets a TFmDgSchOIncome through
            // dynamic_cast; a name that made no such dialog would fail the ASSERT_NE on the cast.
            dialog.SetDialogClass(u"TFmDgSchOIncome"_s);
            dialog.SetDataModule(DmCClc);
            dialog.SetRecalc([](QObject* sender) { DmCClc->CalculateAllSchedules(sender); });
            // The grid edits soSchOIncome, and the tests read that schedule after the dialog to
            // see whether OK kept the edits or Cancel dropped them.
            dialog.ShowGridDialog(Dm1120SchO->soSchOIncome);
        });
    }
};

// What the stored answers enable when the preparer comes to the page.
TEST_F(ScheduleOPage, TheAnswersEnableWhatTheyAskForAtThePagesTurn)
{
    // Each case sets the five stored answers at once and lists the controls they must leave
    // enabled (On) and disabled (Off).
    struct {
        const char16_t* Calendar;
        const char16_t* Consent;
        const char16_t* Plan;
        const char16_t* Remaining;
        const char16_t* Extend;
        std::initializer_list<const char16_t*> On;
        std::initializer_list<const char16_t*> Off;
    } cases[] = {
        {u"Y", u"Terminate", u"None", u"N", u"Y",
         {u"QoCheckBox15", u"QoCheckBox16"},
         {u"SEdit40", u"SEdit1", u"SEdit4", u"SEdit3", u"SEdit5", u"SEdit2", u"QoCheckBox21", u"QoCheckBox22",
          u"GenLabel36", u"GenLabel37", u"SEdit6", u"SEdit7", u"SEdit8"}},
        {u"N", u"Redo", u"Exists", u"Y", u"N",
         {u"SEdit40", u"SEdit1", u"SEdit5", u"QoCheckBox15", u"QoCheckBox16", u"SEdit2", u"QoCheckBox21",
          u"QoCheckBox22", u"GenLabel36", u"SEdit6"},
         {u"SEdit4", u"SEdit3", u"SEdit7", u"SEdit8"}},
        {u"Y", u"Adopt", u"", u"Y", u"Y",
         {u"SEdit4", u"SEdit7", u"SEdit8"},
         {u"SEdit3", u"SEdit5", u"QoCheckBox15", u"QoCheckBox16", u"SEdit2", u"SEdit6"}},
        {u"Y", u"Amend", u"", u"", u"",
         {u"SEdit3"},
         {u"SEdit4", u"SEdit5", u"QoCheckBox21", u"QoCheckBox22", u"SEdit6", u"SEdit7", u"SEdit8"}},
    };
    // The first turn reaches the page; each case then writes the stored elements and turns again,
    // so the enabling is judged from stored answers, not from clicks.
    ASSERT_NE(Turn(), nullptr);
    TDm1120SchO& o = *Dm1120SchO;
    for (const auto& c : cases) {
        const std::string name = QString::fromUtf16(c.Consent).toStdString();
        o.ceSchOCalenderYear->SetText(QString::fromUtf16(c.Calendar));
        o.ceSchOConsent->SetText(QString::fromUtf16(c.Consent));
        o.ceSchOAppPlan->SetText(QString::fromUtf16(c.Plan));
        o.ceSchOOneYearRemaining->SetText(QString::fromUtf16(c.Remaining));
        o.ceSchOExtendSOL->SetText(QString::fromUtf16(c.Extend));
        // The statute date is the same in every case, so only the five answers differ between
        // them.
        o.ceSchOStatuteDate->SetText(u"12/31/25"_s);
        ASSERT_NE(TurnAgain(), nullptr);
        for (const char16_t* on : c.On)
            EXPECT_TRUE(Bed.Enabled(on)) << name << " " << QString::fromUtf16(on).toStdString();
        for (const char16_t* off : c.Off)
            EXPECT_FALSE(Bed.Enabled(off)) << name << " " << QString::fromUtf16(off).toStdString();
    }
    // The label shows the return year as plain digits, with no separators.
    EXPECT_EQ(Bed.Control<QLabel>(u"lbYear")->text(), QString::number(DmCClc->ReturnYear()));
}

// The clicks run in order on one page, and each depends on the earlier ones: QoCheckBox19 (Y) must
// come before QoCheckBox22 and QoCheckBox21, whose extension fields it enables, and QoCheckBox20
// (N) comes last to disable all that QoCheckBox19 enabled.
TEST_F(ScheduleOPage, AClickStoresItsAnswerAndEnablesWhatFollows)
{
    ASSERT_NE(Turn(), nullptr);
    TDm1120SchO& o = *Dm1120SchO;
    struct {
        const char16_t* Box;
        TCalcElement* TDm1120SchO::*Element;
        const char16_t* Stored;
        std::initializer_list<const char16_t*> On;
        std::initializer_list<const char16_t*> Off;
    } clicks[] = {
        {u"QoCheckBox2", &TDm1120SchO::ceSchOGroupType, u"Brother", {}, {}},
        {u"QoCheckBox6", &TDm1120SchO::ceSchOCalenderYear, u"N", {u"SEdit40", u"SEdit1"}, {}},
        {u"QoCheckBox5", &TDm1120SchO::ceSchOCalenderYear, u"Y", {}, {u"SEdit40", u"SEdit1"}},
        {u"QoCheckBox9", &TDm1120SchO::ceSchOConsent, u"Terminate", {u"QoCheckBox15"}, {u"SEdit4", u"SEdit3", u"SEdit5"}},
        {u"QoCheckBox7", &TDm1120SchO::ceSchOConsent, u"Adopt", {u"SEdit4"}, {u"QoCheckBox15", u"QoCheckBox16"}},
        {u"QoCheckBox11", &TDm1120SchO::ceSchOAppPlan, u"Exists", {u"SEdit2"}, {}},
        {u"QoCheckBox19", &TDm1120SchO::ceSchOOneYearRemaining, u"Y", {u"QoCheckBox21", u"QoCheckBox22"}, {}},
        {u"QoCheckBox22", &TDm1120SchO::ceSchOExtendSOL, u"Y", {u"SEdit7", u"SEdit8"}, {u"SEdit6"}},
        {u"QoCheckBox21", &TDm1120SchO::ceSchOExtendSOL, u"N", {u"SEdit6"}, {u"SEdit7", u"SEdit8"}},
        {u"QoCheckBox20", &TDm1120SchO::ceSchOOneYearRemaining, u"N", {},
         {u"QoCheckBox21", u"QoCheckBox22", u"GenLabel36", u"GenLabel37", u"SEdit6", u"SEdit7", u"SEdit8"}},
    };
    for (const auto& c : clicks) {
        const std::string name = QString::fromUtf16(c.Box).toStdString();
        Bed.Click<TQoCheckBox>(c.Box);
        EXPECT_EQ((o.*c.Element)->Text(), QString::fromUtf16(c.Stored)) << name;
        for (const char16_t* on : c.On)
            EXPECT_TRUE(Bed.Enabled(on)) << name << " " << QString::fromUtf16(on).toStdString();
        for (const char16_t* off : c.Off)
            EXPECT_FALSE(Bed.Enabled(off)) << name << " " << QString::fromUtf16(off).toStdString();
    }
}

// A calendar-year answer of N enables SEdit40 (see the click test), so the date can be typed into
// it.
TEST_F(ScheduleOPage, ADateThatIsNoDateIsRefusedAndTheOldOneStays)
{
    Dm1120SchO->ceSchOCalenderYear->SetText(u"N"_s);
    ASSERT_NE(Turn(), nullptr);
    Bed.Type(u"SEdit40", u"03/01/24"_s);
    EXPECT_EQ(Dm1120SchO->ceSchOYearStart->Text(), u"03/01/24"_s);
    // Month 13 and day 45 are no date: the page tells the one message and the element keeps the
    // 03/01/24 stored before.
    Bed.Type(u"SEdit40", u"13/45/24"_s);
    EXPECT_EQ(Told(), QStringList{u"Invalid date - Try again"_s});
    EXPECT_EQ(Dm1120SchO->ceSchOYearStart->Text(), u"03/01/24"_s);
}

// The first visit lists this corporation; Cancel leaves the schedule as it was.
TEST_F(ScheduleOPage, ApportionmentsStartWithThisCorporation)
{
    ASSERT_NE(Turn(), nullptr);
    // The other apportionments start empty, so opening the dialog is what fills row 1 from the
    // return.
    TCalcSchedule* other = Dm1120SchO->soSchOother;
    ASSERT_EQ(other->RowCount(), 0);
    const QString fyEnd = DmCClc->ceFYEnd->Text();
    const QString yearEnd = fyEnd.right(2) + u'/' + fyEnd.left(2);
    // Cancel runs first and leaves no row, so the OK pass again opens on an empty schedule and
    // sees the same row 1 filled in.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        EXPECT_EQ(InDialogs({[&](TQoDialog* dialog) {
                      auto* d = dynamic_cast<TFmDgSchOother_18*>(dialog);
                      ASSERT_NE(d, nullptr);
                      EXPECT_EQ(d->windowTitle(), u"Schedule O - Other Apportionments"_s);
                      ASSERT_EQ(d->Table()->RowCount(), 1);
                      EXPECT_EQ(d->Table()->GetSchItem(0, u"Name")->Text(), DmCClc->cePg1Name->Text());
                      EXPECT_EQ(d->Table()->GetSchItem(0, u"EIN")->Text(), DmCClc->cePg1EIN->Text());
                      EXPECT_EQ(d->Table()->GetSchItem(0, u"YearEnd")->Text(), yearEnd);
                      d->Table()->GetSchItem(0, u"Penalty")->SetText(u"1250"_s);
                      d->RecalcGrid();
                      // The total label formats with a thousands separator: 1250 typed shows as
                      // 1,250.
                      EXPECT_EQ(d->lbPenalty->text(), u"1,250"_s);
                      ok ? d->OkClick() : d->CancelClick();
                  }}, [&] { Bed.Click(u"bbOther"); }),
                  1);
        // Only OK writes the row back; after Cancel the schedule is still empty.
        EXPECT_EQ(other->RowCount(), ok ? 1 : 0);
    }
    EXPECT_EQ(yearEnd, u"24/12"_s) << "the marina's year ends 12/31/24";
    // The stored penalty keeps the digits as typed, without the separator the label adds.
    EXPECT_EQ(other->GetSchItem(0, u"Penalty")->Text(), u"1250"_s);
}

TEST_F(ScheduleOPage, TheReturnListsScheduleOForAMemberOfAControlledGroup)
{
    DmCClc->cePg3JCtrlGrp->SetText(u"N"_s);
    // The side list is checked only after a save and reopen, each time the controlled-group answer
    // changes.
    Bed.SaveAndReopen();
    EXPECT_FALSE(Bed.SideListShows(Bed.Forms().InputSchO));
    DmCClc->cePg3JCtrlGrp->SetText(u"Y"_s);
    Bed.SaveAndReopen();
    EXPECT_TRUE(Bed.SideListShows(Bed.Forms().InputSchO));
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(Bed.Page()->objectName(), u"TFmSchO_09"_s);
}

// The 5 % tax is on the part above 100,000: 200,000 gives 5 % of 100,000, 5,000, and 335,000 gives
// 5 % of 235,000, 11,750, the maximum. The 3 % tax is on the part above 15,000,000: 16,000,000
// gives 30,000, and 18,333,333 gives 99,999.99, which the expected 100,000 shows as rounded to the
// whole dollar.
TEST(ScheduleOMaxima, TheAdditionalTaxesHaveTheirMaxima)
{
    struct {
        qint64 Group;
        qint64 Five;
        qint64 Three;
    } cases[] = {{0, 0, 0},           {100000, 0, 0},         {200000, 5000, 0},        {335000, 11750, 0},
                 {400000, 11750, 0}, {15000000, 11750, 0},  {16000000, 11750, 30000}, {18333333, 11750, 100000},
                 {25000000, 11750, 100000}};
    for (const auto& c : cases) {
        EXPECT_EQ(SchOMaximum5(c.Group), c.Five) << c.Group;
        EXPECT_EQ(SchOMaximum3(c.Group), c.Three) << c.Group;
    }
}

// The taxable-income dialog: brackets held to their share, EIN and year
// end checked as the cell is left, row 1 kept for this corporation.
TEST_F(ScheduleOPage, TheTaxableIncomeBracketsAreCheckedAsACellIsLeft)
{
    ASSERT_NE(Turn(), nullptr);
    // Row 0 carries this corporation's name, as the dialog keeps it; two more members give rows 1
    // and 2 to type into.
    FillRows(Dm1120SchO->soSchOIncome, {{{u"Name", DmCClc->cePg1Name->Text()}},
                                    {{u"Name", u"Harbor Fuel Inc"_s}},
                                    {{u"Name", u"Harbor Storage Inc"_s}}});
    const qint64 income = DmCClc->cePg1TaxableIncome->AsAmount();
    ASSERT_GT(income, 0);
    OpenIncome({[&](TQoDialog* dialog) {
        auto* d = dynamic_cast<TFmDgSchOIncome*>(dialog);
        ASSERT_NE(d, nullptr);
        TCalcSchedule* t = d->Table();
        struct {
            int Row;
            int Column;
            const char16_t* Field;
            QString Typed;
            QString Kept;
            QString Message;
        } cells[] = {
            {1, 3, u"15", u"60000"_s, u"50000"_s, {}},
            {1, 4, u"25", u"30000"_s, u"25000"_s, {}},
            {2, 5, u"34", u"9925000"_s, u"9925000"_s, {}},
            {1, 1, u"EIN", u"12-34567"_s, u"12-34567"_s, u"EIN must be complete"_s},
            {1, 2, u"YearEnd", u"%1/13"_s.arg(DmCClc->ceFYEnd->Text().right(2)), {}, u"invalid month"_s},
            {1, 2, u"YearEnd", u"/12"_s, {}, u"Year must be entered"_s},
            {1, 2, u"YearEnd", u"%1/12"_s.arg(DmCClc->ceFYEnd->Text().right(2).toInt() - 2), {}, u"Year must be "_s},
            {1, 2, u"YearEnd", u"%1/06"_s.arg(DmCClc->ceFYEnd->Text().right(2).toInt() - 1), {}, {}},
            {0, 3, u"15", QString::number(income + 1000), QString::number(std::min<qint64>(income, 50000)), {}},
        };
        for (const auto& c : cells) {
            const std::string name = QString::fromUtf16(c.Field).toStdString() + " " + c.Typed.toStdString();
            MoveGridCursor(*d, c.Row, c.Column);
            t->GetSchItem(c.Row, c.Field)->SetText(c.Typed);
            // Leaving a cell moves the cursor one column to the right, or back to column 6 from
            // column 7; the column it lands on shows whether the cell was accepted.
            const auto [row, column] = MoveGridCursor(*d, c.Row, c.Column == 7 ? 6 : c.Column + 1);
            const QStringList told = Told();
            if (c.Message.isEmpty()) {
                EXPECT_EQ(told, QStringList()) << name;
                EXPECT_EQ(column, c.Column + 1) << name;
                if (!c.Kept.isEmpty()) {
                    EXPECT_EQ(t->GetSchItem(c.Row, c.Field)->Text(), c.Kept) << name;
                }
            } else {
                ASSERT_EQ(told.size(), 1) << name;
                EXPECT_TRUE(told[0].startsWith(c.Message)) << name << " " << told[0].toStdString();
                // A refused entry keeps the cursor on its cell, and the test then clears the text
                // so the next case does not start from a bad value.
                EXPECT_EQ(column, c.Column) << name << " keeps the cursor";
                t->GetSchItem(c.Row, c.Field)->SetText(QString());
            }
        }
        // This corporation's 35 % bracket is what its income leaves.
        d->RecalcGrid();
        // Once row 0's 15 % bracket holds min(income, 50,000), the 35 % bracket takes the rest of
        // the income, and it never goes below zero.
        EXPECT_EQ(t->GetSchItem(0, u"35")->AsAmount(), std::max<qint64>(0, income - t->GetSchItem(0, u"15")->AsAmount()));
        // Row 1 stands for this corporation: its name is not typed over.
        MoveGridCursor(*d, 0, 0);
        // Typing into row 0's name is refused with a message, since that row is filled from the
        // return.
        QTest::keyClick(d->Grid, Qt::Key_X);
        EXPECT_EQ(Told(), QStringList{u"Cannot change this field - record 1 must reflect this corporation"_s});
        d->CancelClick();
    }});
    // This drains any messages left over, so the check after it does not depend on them.
    Told();
    // The 50,000 held in row 1's 15 % bracket is gone after Cancel, so no edit made in the dialog
    // reached the schedule.
    EXPECT_EQ(Dm1120SchO->soSchOIncome->GetSchItem(1, u"15")->Text(), QString()) << "Cancel";
}

// Row 1 is this corporation, from the return: the dialog puts it there
// when the schedule is empty, and Cancel takes it back.
TEST_F(ScheduleOPage, TheTaxableIncomeOpensOnThisCorporation)
{
    ASSERT_NE(Turn(), nullptr);
    const qint64 income = DmCClc->cePg1TaxableIncome->AsAmount();
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        OpenIncome({[&](TQoDialog* dialog) {
            auto* d = dynamic_cast<TFmDgSchOIncome*>(dialog);
            ASSERT_NE(d, nullptr);
            ASSERT_EQ(d->Table()->RowCount(), 1);
            EXPECT_EQ(d->Table()->GetSchItem(0, u"Name")->Text(), DmCClc->cePg1Name->Text());
            EXPECT_EQ(d->Table()->GetSchItem(0, u"EIN")->Text(), DmCClc->cePg1EIN->Text());
            EXPECT_EQ(d->Table()->GetSchItem(0, u"35")->AsAmount(), income) << "all of it in the 35 % bracket";
            // What the return gives row 1 opens no editor; its brackets do.
            for (int column : {0, 1, 2, 6, 3}) {
                MoveGridCursor(*d, 0, column);
                d->Grid->edit(d->Grid->currentIndex());
                // The editor is shown only once events are processed, so isVisible is read after
                // this call.
                QApplication::processEvents();
                const auto* editor = d->Grid->findChild<QLineEdit*>();
                EXPECT_EQ(editor && editor->isVisible(), column == 3) << column;
            }
            ok ? d->OkClick() : d->CancelClick();
        }});
        Told();
        EXPECT_EQ(Dm1120SchO->soSchOIncome->RowCount(), ok ? 1 : 0);
    }
}

// The tax dialog shows the maxima of the group's income; an additional tax
// above one is flagged there and questioned when the income dialog closes.
TEST_F(ScheduleOPage, TheAdditionalTaxesAreHeldToTheirMaxima)
{
    ASSERT_NE(Turn(), nullptr);
    // The filer's income, 120,000, falls in its own 35 % column; with Harbor Fuel's 80,000 the
    // group totals 200,000.
    DmCClc->cePg1TaxableIncome->SetText(u"120000"_s);  // what the filer's 35 % column takes
    FillRows(Dm1120SchO->soSchOIncome, {{{u"Name", u"Marina"_s}, {u"15", u"50000"_s}, {u"25", u"25000"_s}},
                                    {{u"Name", u"Harbor Fuel Inc"_s}, {u"34", u"80000"_s}}});
    // Group: 120,000 + 80,000 = 200,000: the 5 % maximum is 5,000.
    for (int answer : {int(mrYes), int(mrNo)}) {
        SCOPED_TRACE(answer == mrYes ? "correct now" : "close anyway");
        // The first answer acknowledges the over-maximum message and the second answers "correct
        // this now?": Yes keeps the dialog open, No closes it.
        Messages.Answers = {mrOk, answer};
        int closes = 0;
        OpenIncome({[&](TQoDialog* dialog) {
                        auto* d = dynamic_cast<TFmDgSchOIncome*>(dialog);
                        ASSERT_NE(d, nullptr);
                        EXPECT_EQ(d->lbTotal->text(), u"200,000"_s);
                        EXPECT_EQ(d->GenLabel4->palette().color(QPalette::WindowText), QColor(Qt::red));
                        // The click opens the tax dialog handled by the second act, and marks the
                        // tax grid modified when it returns.
                        TCorpPageBed::Click(d->BitBtn3);
                        EXPECT_TRUE(d->TaxGridModified);
                        EXPECT_EQ(d->lbTotTax5->text(), u"6,000"_s);
                        // 6,000 is above the 5,000 maximum, so its total is shown in red.
                        EXPECT_EQ(d->lbTotTax5->palette().color(QPalette::WindowText), QColor(Qt::red));
                        d->OkClick();
                        // A result of 0 means the dialog stayed open after Yes, so the test gives
                        // up with Cancel and nothing is stored. Only No counts a close, and only
                        // then does the schedule keep Tax5 at 6000.
                        if (d->ResultByte() == 0)
                            d->CancelClick();  // kept open to be put right: given up here
                        else
                            ++closes;
                    },
                    [&](TQoDialog* dialog) {
                        auto* d = dynamic_cast<TFmDgSchOTax*>(dialog);
                        ASSERT_NE(d, nullptr);
                        EXPECT_EQ(d->windowTitle(), u"Schedule O - Income Tax Apportionment"_s);
                        // The maxima show as plain digits: 5,000 for a group of 200,000, and 0 for
                        // 3 % because the group is under 15,000,000.
                        EXPECT_EQ(d->Label7->text(), u"5000"_s);
                        EXPECT_EQ(d->Label8->text(), u"0"_s);
                        MoveGridCursor(*d, 0, 5);
                        // The status bar for column 5 names the 5 % tax together with its maximum.
                        EXPECT_EQ(d->PnStatusBar->text(), u"Additional tax at 5% (Maximum amount: $5,000)"_s);
                        d->Table()->GetSchItem(0, u"Tax5")->SetText(u"6000"_s);
                        d->RecalcGrid();
                        EXPECT_EQ(d->lb5->text(), u"6,000"_s);
                        // Only the 5 % amount is over its maximum, so the warning label and the 5
                        // % maximum are shown and the 3 % maximum stays hidden.
                        EXPECT_TRUE(d->Label3->isVisibleTo(d));
                        EXPECT_TRUE(d->Label7->isVisibleTo(d));
                        EXPECT_FALSE(d->Label8->isVisibleTo(d));
                        d->OkClick();
                    }});
        const QStringList told = Told();
        ASSERT_GE(told.size(), 2);
        EXPECT_EQ(told[0], u"The amount you have entered on the 5% column on the tax calculations screeen exceeds the "
                            u"maximum amount($5,000) allowed"_s);
        EXPECT_EQ(told[1], u"Do you want to correct this now?"_s);
        EXPECT_EQ(closes, answer == mrNo ? 1 : 0);
        EXPECT_EQ(Dm1120SchO->soSchOIncome->GetSchItem(0, u"Tax5")->Text(), answer == mrNo ? u"6000"_s : QString());
    }
}

}  // namespace
