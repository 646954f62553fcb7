// The setup options as the preparer uses them: the books kept, the classes
// elected out of the bonus allowance, the short-year entries, the tabs a year
// shows and the tab the menu opens on, and the menu computing what changed.

#include "modules/depreciation/screens/dgDOptions.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/clZaz.h"
#include "modules/depreciation/module/MenuZaz.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include "host/app/Help.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/StdString_fixture.h"
#include "host/runtime/util/DateFuncs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class OptionsTest : public ::testing::Test {
protected:
    // The hook installed by Show captures act by reference, so it is only valid while Show runs;
    // clearing it here keeps a later dialog from calling into a finished test's lambda.
    void TearDown() override { TQoDialog::SetExecHook(nullptr); }

    // Shows the dialog on the tab of a menu item; act runs while it is open.
    int Show(const std::function<void(TFmDgDOptions&)>& act, int tab = 1)
    {
        // Only an options dialog gets the act; any other dialog opened while this hook is set does
        // not run it. ShowActive runs before act so clicks and focus checks see an active window.
        TQoDialog::SetExecHook([&](TQoDialog* dialog) {
            if (auto* d = dynamic_cast<TFmDgDOptions*>(dialog)) {
                ShowActive(d);
                act(*d);
            }
        });
        // Tab is the menu item's tag, counted from 1, so the default of 1 opens the books tab.
        TZazDialogParam param;
        param.Tab = tab;
        return ShowZazDialog(u"TFmDgDOptions"_s, param);
    }
    // Types into an edit and leaves it with Tab.
    static void Enter(TSEdit* edit, const QString& text)
    {
        // Select-all and Delete empty the edit first, so the typed text replaces the old value
        // instead of joining it. The closing Tab leaves the edit, which runs its exit handler and
        // the checks the tests expect.
        edit->setFocus();
        edit->selectAll();
        PressKey(edit, Qt::Key_Delete);
        TypeText(edit, text);
        PressKey(edit, Qt::Key_Tab);
    }
    // The current tax year runs from first to last.
    void SetYear(QDate first, QDate last)
    {
        // Both dates are written before SetupCalculationYearPeriods is called, so the derived year
        // periods are rebuilt from the new pair.
        TProgramDates& pd = *Bed.Dm().Ctx().ProgDates;
        pd.CurrYear().Start().SetAsStr(DateIntoMDY(first), 2024);
        pd.CurrYear().Stop().SetAsStr(DateIntoMDY(last), 2024);
        pd.SetupCalculationYearPeriods();
    }
    // Element text is trimmed, so padding in a stored value does not affect the string
    // comparisons.
    QString Text(TCalcElement* e) { return e->Text().trimmed(); }

    TZazScreenBed Bed;
};

// Each case sets both books back to Y, so the Cancel case does not start from the N and N that the
// OK case wrote. Clicking AMT off must disable ACE at once, before the dialog closes.
TEST_F(OptionsTest, WithoutTheAmtBookThereIsNoAceBook)
{
    struct TCase {
        const char* Name;
        bool Ok;
        const char* Amt;
        const char* Ace;
    } cases[] = {
        {"OK", true, "N", "N"},
        {"Cancel", false, "Y", "Y"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Bed.Dm().ceKeepAMT->SetText(u"Y"_s);
        Bed.Dm().ceKeepACE->SetText(u"Y"_s);
        const int result = Show([&](TFmDgDOptions& d) {
            EXPECT_TRUE(d.cbACE->isEnabled());
            EXPECT_TRUE(d.cbACE->isChecked());
            d.cbAMT->click();
            EXPECT_FALSE(d.cbACE->isEnabled()) << "ACE stays open without AMT";
            c.Ok ? d.bbOK->click() : d.bbCancel->click();
        });
        // Show returns the dialog's modal result, mrOk for OK and mrCancel for Cancel.
        EXPECT_EQ(result, c.Ok ? mrOk : mrCancel);
        EXPECT_EQ(S(Text(Bed.Dm().ceKeepAMT)), c.Amt);
        EXPECT_EQ(S(Text(Bed.Dm().ceKeepACE)), c.Ace);
    }
    // Opened without the AMT book, ACE cannot be chosen.
    Bed.Dm().ceKeepAMT->SetText(u"N"_s);
    // Here ceKeepACE is still Y from the Cancel case and only AMT is N, so ACE is disabled even
    // though its stored value is Y.
    Show([](TFmDgDOptions& d) {
        EXPECT_FALSE(d.cbACE->isEnabled());
        d.bbCancel->click();
    });
}

// Each case gives the stored text, the boxes it checks and the boxes then chosen. For example
// "$5$20$" checks boxes 1 and 5 (classes 5 and 20), and clearing every box writes just "$". The
// third case keeps classes 7 and 15, so "$7$15$" is written.
TEST_F(OptionsTest, TheClassesElectedOutAreWrittenFromTheBoxes)
{
    struct TCase {
        const char* Stored;
        std::array<bool, 6> Shown;
        std::array<bool, 6> Chosen;
        const char* Written;
    } cases[] = {
        {"$5$20$", {false, true, false, false, false, true}, {}, "$"},
        {"$", {}, {true, true, true, true, true, true}, "$3$5$7$10$15$20$"},
        {"$3$5$7$10$15$20$", {true, true, true, true, true, true}, {false, false, true, false, true, false}, "$7$15$"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored);
        Bed.Dm().ceStimulusLives->SetText(QString::fromUtf8(c.Stored));
        Show([&](TFmDgDOptions& d) {
            for (size_t i = 0; i < 6; ++i) {
                EXPECT_EQ(d.cbClasses[i]->isChecked(), c.Shown[i]) << StimulusClasses[i];
                // setChecked is used instead of click because the class boxes are not bound; only
                // OK turns them into stored text.
                d.cbClasses[i]->setChecked(c.Chosen[i]);
            }
            d.bbOK->click();
        });
        EXPECT_EQ(S(Bed.Dm().ceStimulusLives->Text()), c.Written);
    }
    // Cancel leaves the elected classes alone.
    Show([](TFmDgDOptions& d) {
        d.cbClasses[0]->setChecked(true);
        d.bbCancel->click();
    });
    // The last case left "$7$15$", and checking class 3 and then cancelling must not change it.
    EXPECT_EQ(S(Bed.Dm().ceStimulusLives->Text()), "$7$15$");
}

TEST_F(OptionsTest, AMonthOutsideTheYearIsRefusedAndTheLastOneStays)
{
    TMessageCatcher caught;
    Bed.Dm().ceCurrentShortYearBeginMo->SetText(u"6"_s);
    Bed.Dm().ceNextYearsShortYearEndMo->SetText(QString());
    Show([&](TFmDgDOptions& d) {
        d.pcOptions->setCurrentWidget(d.tsShortYear);
        // Both 13 and 0 are refused with the same message. The edit goes back to the last accepted
        // month, 6, the element keeps 6, and focus returns to the edit.
        Enter(d.QoCurrentShort, u"13"_s);
        EXPECT_EQ(caught.Take(), QStringList{u"Month must be in range 1-12"_s});
        EXPECT_EQ(S(d.QoCurrentShort->text()), "6");
        EXPECT_EQ(S(Text(Bed.Dm().ceCurrentShortYearBeginMo)), "6");
        EXPECT_EQ(QApplication::focusWidget(), d.QoCurrentShort);
        Enter(d.QoCurrentShort, u"0"_s);
        EXPECT_EQ(caught.Take(), QStringList{u"Month must be in range 1-12"_s});
        // An empty month is accepted without a message and clears the stored beginning month.
        Enter(d.QoCurrentShort, QString());
        EXPECT_TRUE(caught.Take().isEmpty());
        EXPECT_EQ(S(Text(Bed.Dm().ceCurrentShortYearBeginMo)), "");
        // The arrows stay inside the year.
        auto* up = d.findChild<QToolButton*>(u"QoNextShortUp"_s);
        auto* down = d.findChild<QToolButton*>(u"QoNextShortDown"_s);
        ASSERT_TRUE(up && down);
        // The next-year month starts empty. Up gives 1, down from 1 stays at 1 instead of wrapping
        // to 12, and up from 12 stays at 12. The arrows write the element directly, without a Tab.
        up->click();
        EXPECT_EQ(S(Text(Bed.Dm().ceNextYearsShortYearEndMo)), "1");
        down->click();
        EXPECT_EQ(S(Text(Bed.Dm().ceNextYearsShortYearEndMo)), "1");
        Enter(d.QoNextShort, u"12"_s);
        up->click();
        EXPECT_EQ(S(Text(Bed.Dm().ceNextYearsShortYearEndMo)), "12");
        d.bbOK->click();
    });
    // The values checked here after OK are the last accepted ones: the empty current month and 12
    // for the next year.
    EXPECT_EQ(S(Text(Bed.Dm().ceCurrentShortYearBeginMo)), "");
    EXPECT_EQ(S(Text(Bed.Dm().ceNextYearsShortYearEndMo)), "12");
}

// A period that lasts exactly a year (01/01/22 to 12/31/22) or ends before it begins (06/30 to
// 01/01) loses its ending date. A nine-month period (01/01 to 09/30) keeps it. Each pair is
// entered in both typing orders.
TEST_F(OptionsTest, APreviousShortYearMustEndAfterItBeginsAndWithinAYear)
{
    TMessageCatcher caught;
    struct TCase {
        const char* Begin;
        const char* End;
        bool EndFirst;  // the ending date typed before the beginning date
        const char* Kept;
    } cases[] = {
        {"01/01/22", "12/31/22", true, ""},
        {"01/01/22", "12/31/22", false, ""},
        {"06/30/22", "01/01/22", true, ""},
        {"06/30/22", "01/01/22", false, ""},
        {"01/01/22", "09/30/22", true, "09/30/22"},
        {"01/01/22", "09/30/22", false, "09/30/22"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Begin) + " - " + c.End + (c.EndFirst ? " (ending first)" : ""));
        // Both dates are cleared and caught messages are drained at the start of each case, so the
        // message count below belongs to this case alone.
        Bed.Dm().cePriorShortYearBegin->SetText(QString());
        Bed.Dm().cePriorShortYearEnd->SetText(QString());
        caught.Take();
        Show([&](TFmDgDOptions& d) {
            d.pcOptions->setCurrentWidget(d.tsShortYear);
            if (c.EndFirst)
                Enter(d.QoPrevShortEnd, QString::fromUtf8(c.End));
            Enter(d.QoPrevShortBeg, QString::fromUtf8(c.Begin));
            if (!c.EndFirst)
                Enter(d.QoPrevShortEnd, QString::fromUtf8(c.End));
            // When the ending date is dropped, focus goes back to the ending-date edit so it can
            // be typed again.
            if (!*c.Kept)
                EXPECT_EQ(QApplication::focusWidget(), d.QoPrevShortEnd);
            d.bbOK->click();
        });
        EXPECT_EQ(S(Text(Bed.Dm().cePriorShortYearBegin)), c.Begin);
        EXPECT_EQ(S(Text(Bed.Dm().cePriorShortYearEnd)), c.Kept);
        // A dropped ending date gives exactly one message; a kept period gives none.
        EXPECT_EQ(caught.Take().size(), *c.Kept ? 0 : 1) << "the preparer is told why the date went";
    }
    // A day that does not exist never reaches the year table.
    Show([&](TFmDgDOptions& d) {
        d.pcOptions->setCurrentWidget(d.tsShortYear);
        Enter(d.QoPrevShortBeg, u"02/30/22"_s);
        EXPECT_EQ(caught.Take(),
                  QStringList{u"The Beginning Date of the previous short tax year is not a valid date - Try again"_s});
        EXPECT_EQ(S(Text(Bed.Dm().cePriorShortYearBegin)), "01/01/22");
        d.bbCancel->click();
    });
}

// The bonus tab is hidden only for 2007. The forty-percent election shows for the calendar 2025
// year and for the 2024-07 to 2025-06 fiscal year, but not for 2024, 2026 or the 2025-02 to
// 2026-01 year.
TEST_F(OptionsTest, TheBonusTabAndTheFortyPercentElectionFollowTheTaxYear)
{
    struct TCase {
        QDate First, Last;
        bool Bonus, Elect40;
    } cases[] = {
        {QDate(2024, 1, 1), QDate(2024, 12, 31), true, false},
        {QDate(2025, 1, 1), QDate(2025, 12, 31), true, true},
        {QDate(2024, 7, 1), QDate(2025, 6, 30), true, true},
        {QDate(2025, 2, 1), QDate(2026, 1, 31), true, false},
        {QDate(2007, 1, 1), QDate(2007, 12, 31), false, false},
        {QDate(2026, 1, 1), QDate(2026, 12, 31), true, false},
    };
    // The stored election is "$5$" for every case and is never reset, so each case also checks
    // that OK leaves it unchanged, whether the tab is shown or hidden.
    Bed.Dm().ceStimulusLives->SetText(u"$5$"_s);
    for (const TCase& c : cases) {
        SCOPED_TRACE(S(c.First.toString(Qt::ISODate)));
        SetYear(c.First, c.Last);
        // The dialog is opened with tag 3, the bonus tab, even in the 2007 case where that tab is
        // hidden.
        Show([&](TFmDgDOptions& d) {
            EXPECT_EQ(d.pcOptions->isTabVisible(d.pcOptions->indexOf(d.tsStimulus)), c.Bonus);
            EXPECT_EQ(d.cbSpecAllElect40->isVisibleTo(d.tsStimulus), c.Elect40);
            if (c.Bonus)
                EXPECT_EQ(S(d.lbStimulusYear->text()), "For assets acquired during " + std::to_string(TaxApi->GetReturnYear().GetAsInt()));
            d.bbOK->click();
        }, 3);
        EXPECT_EQ(S(Bed.Dm().ceStimulusLives->Text()), "$5$") << "the boxes of a hidden tab changed the election";
    }
}

// Each menu tag selects a tab, the control that gets focus on it and the help context. Tag 6 falls
// back to the books tab with help 17 because this bed lacks the tangible-property tab.
TEST_F(OptionsTest, TheMenuItemChoosesTheTabAndItsFirstControl)
{
    struct TCase {
        int Tag;
        const char* Tab;
        const char* Focus;
        int Help;
    } cases[] = {
        {1, "tsBooks", "cbAMT", 17},
        {2, "tsCalculation", "cbMidQtrOpt", 18},
        {3, "tsStimulus", "cb3", 13},
        {4, "tsShortYear", "QoCurrentShort", 19},
        {5, "tsElections", "cbRealProp", 2},
        // Without both tangible-property programs their tab is not there.
        {6, "tsBooks", "cbAMT", 17},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tag);
        Show([&](TFmDgDOptions& d) {
            EXPECT_EQ(S(d.pcOptions->currentWidget()->objectName()), c.Tab);
            ASSERT_TRUE(QApplication::focusWidget());
            EXPECT_EQ(S(QApplication::focusWidget()->objectName()), c.Focus);
            EXPECT_EQ(d.HelpContext, c.Help);
            // The MACRS caption is checked on every tab, because it is part of the dialog
            // whichever tab opens first.
            EXPECT_EQ(S(d.lbMacrs2->text()), "Tables. (Not applicable to Luxury Autos.)");
            d.bbCancel->click();
        }, c.Tag);
    }
    // Another tab brings its help along.
    Show([](TFmDgDOptions& d) {
        d.pcOptions->setCurrentWidget(d.tsShortYear);
        EXPECT_EQ(d.HelpContext, 19);
        d.bbCancel->click();
    });
}

// The client opened in the depreciation program, the options chosen from its menu.
class OptionsMenuTest : public OptionsTest {
protected:
    void SetUp() override
    {
        // The start's activity set-up over a client without activities is
        // closed as cancelled, never waited on.
        TQoDialog::SetExecHook([](TQoDialog*) {});
        // processEvents lets the work queued by opening the client run before the menu form is
        // looked up. On failure, the bed's messages explain why the menu is missing.
        Bed.Bed.Api().OpenClient(Bed.ClientFile, prDepreciation);
        QCoreApplication::processEvents();
        ASSERT_TRUE(FmMenuZaz()) << S(Bed.Messages());
    }
    void TearDown() override
    {
        // The client is closed and its queued events are run before the base TearDown clears the
        // exec hook.
        Bed.Bed.Api().CloseClient();
        QCoreApplication::processEvents();
        OptionsTest::TearDown();
    }
    // The book row of an asset of the first group, -1 when it has none.
    int BookRow(int asset, const QString& letter)
    {
        // The path goes from row 0 of the asset-groups schedule to that group's embedded asset
        // schedule, then to the asset's embedded book schedule. Rows are matched on the trimmed
        // Book column.
        TCalcSchedule& books = *DmDClc->soAssetGroups->GetEmbSch(0, 0)->GetEmbSch(asset, 0);
        for (int r = 0; r < books.RowCount(); ++r)
            if (books.GetSchItem(r, u"Book"_s)->Text().trimmed() == letter)
                return r;
        return -1;
    }
    QString BookValue(int asset, const QString& letter, const QString& column)
    {
        const int r = BookRow(asset, letter);
        // "(none)" stands for a missing book row, so the expectations print a readable value
        // instead of reading a row that does not exist.
        return r < 0 ? u"(none)"_s
                     : DmDClc->soAssetGroups->GetEmbSch(0, 0)->GetEmbSch(asset, 0)->GetSchItem(r, column)->Text();
    }
};

// The group's AMT default is method 2 and life 7, and asset 1 has no A row yet. Keeping the AMT
// book through the menu must add that row with method 2 and a nonzero ZazClc result.
TEST_F(OptionsMenuTest, KeepingTheAmtBookComputesIt)
{
    TCalcSchedule& groups = *DmDClc->soAssetGroups;
    groups.GetSchItem(0, u"DefaultMethodA"_s)->SetText(u"2"_s);
    groups.GetSchItem(0, u"DefaultLifeA"_s)->SetText(u"7"_s);
    ASSERT_EQ(BookRow(1, u"A"_s), -1);
    TQoDialog::SetExecHook([](TQoDialog* dialog) {
        if (auto* d = dynamic_cast<TFmDgDOptions*>(dialog)) {
            EXPECT_EQ(d->pcOptions->currentWidget(), d->tsBooks);
            d->cbAMT->click();
            d->bbOK->click();
        }
    });
    // mnSetupOptionsClick opens the dialog on the tab of tag 1, then applies and recomputes what
    // changed after it closes.
    FmMenuZaz()->mnSetupOptionsClick(1);
    EXPECT_TRUE(DmDClc->Ctx().CalcOps.BooksToKeep.Contains(biAMT));
    EXPECT_EQ(S(BookValue(1, u"A"_s, u"Method"_s)), "2");
    EXPECT_NE(BookValue(1, u"A"_s, u"ZazClc"_s).trimmed().toLongLong(), 0) << S(BookValue(1, u"A"_s, u"ZazClc"_s));
}

TEST_F(OptionsMenuTest, ABonusRateElectionRecomputesTheAllowance)
{
    // The office desks, placed in service in 2024: 60 % bonus, 50 % by election.
    const qint64 cost = BookValue(1, u"F"_s, u"Cost"_s).toLongLong();
    // The precondition is the 60 % allowance. For a cost of 10000 it is 6000, and after the 50 %
    // election the allowance must be 5000. Both use integer division.
    ASSERT_EQ(BookValue(1, u"F"_s, u"SpecAllowance"_s).toLongLong(), cost * 60 / 100);
    TQoDialog::SetExecHook([](TQoDialog* dialog) {
        if (auto* d = dynamic_cast<TFmDgDOptions*>(dialog)) {
            EXPECT_EQ(d->pcOptions->currentWidget(), d->tsStimulus);
            d->cbSpecAllRetro50->click();
            d->bbOK->click();
        }
    });
    FmMenuZaz()->mnSetupOptionsClick(3);
    EXPECT_EQ(BookValue(1, u"F"_s, u"SpecAllowance"_s).toLongLong(), cost * 50 / 100);
}

}  // namespace

TEST_F(OptionsTest, HelpOpensTheGuideAtTheRegistersSection)
{
    // The help button is clicked while the dialog is open, and the window it opens is checked
    // after Show returns.
    Show([](TFmDgDOptions& d) { d.bbHelp->click(); });
    ASSERT_NE(HelpWindow(), nullptr) << Bed.Messages().toStdString();
    EXPECT_TRUE(HelpWindow()->isVisible());
    EXPECT_EQ(HelpWindow()->CurrentSection(), u"depreciation-assets"_s);
    // The help window is deleted so it does not remain after this test.
    delete HelpWindow();
}
