// The net operating loss dialogs driven as the preparer drives them: the
// pooled years and an activity's own years made for the return year, the
// groups each year's form shows, the carryover entries landing in their
// rows, and the override that opens with "Include pre-2018 NOL on Schedule A".
#include "modules/exempt/pages/FmDg990TNOL.h"

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Each test starts from an empty Schedule A list and an empty pooled loss table, with the
// all-to-Schedule-A flag blank and the bed on the InputT1 form, so rows made by one test never
// reach the next.
class NOLDialogs : public ::testing::Test {
protected:
    NOLDialogs()
    {
        Dm990T->so990TSchA->Clear();
        Dm990T->so990TNOL->Clear();
        Dm990T->ceNOLAllToSchA->SetText(QString());
        Bed.Turn(Bed.Forms().InputT1);
    }
    // Tests set their own return year; putting 2024 back keeps that year from carrying into the
    // following test.
    ~NOLDialogs() override { TaxApi->SetReturnYear(2024); }
    // Rows are appended, so the first activity added is index 0 and the second index 1; every
    // activity gets the same six-digit code and differs only by its trade text.
    static void AddActivity(const QString& trade)
    {
        const int row = Dm990T->so990TSchA->AddRow();
        Dm990T->so990TSchA->GetSchItem(row, u"BusCode")->SetText(u"453220"_s);
        Dm990T->so990TSchA->GetSchItem(row, u"TradeDesc")->SetText(trade);
    }
    // Shows the dialog of the year for the activity (-1: none) and acts in it.
    template <class D>
    void Show(int activity, const std::function<void(D&)>& act)
    {
        // The index is set before ShowModal, so the dialog's show step already sees the chosen
        // activity.
        D dialog(Bed.Page());
        dialog.SchAIndex = activity;
        // The driver runs inside the modal loop: activating and processing events lets focus and
        // pending events settle before the test acts, and bbCloseClick then closes the dialog,
        // which keeps what was entered.
        TDialogDriver driver([&](TQoDialog*) {
            dialog.activateWindow();
            QApplication::processEvents();
            act(dialog);
            dialog.bbCloseClick();
        });
        dialog.ShowModal();
        // A count of exactly 1 proves the dialog really came up and the driver ran once.
        EXPECT_EQ(driver.Shown, 1);
    }
    static bool Shown(QWidget* dialog, const QString& name)
    {
        auto* control = dialog->findChild<QWidget*>(name);
        // Visibility is judged relative to the dialog, so the answer does not depend on the window
        // being on screen; a missing control counts as hidden.
        return control && control->isVisibleTo(dialog);
    }
    static QString Text(QWidget* dialog, const QString& name)
    {
        // A label's text is tried first, then an edit's; a name matching neither gives an empty
        // string.
        if (auto* label = dialog->findChild<QLabel*>(name))
            return label->text();
        auto* edit = dialog->findChild<TSEdit*>(name);
        return edit ? edit->text() : QString();
    }
    TPageBed Bed;
};

// A 2021 return opened without an activity: the pooled years from 2001, the
// three siloed years with nothing to enter, no override.
TEST_F(NOLDialogs, WithoutAnActivityTheYearsShowWithNothingToEnter)
{
    TaxApi->SetReturnYear(2021);
    Show<TFmDg990TNOL>(-1, [](TFmDg990TNOL& d) {
        // Pooled label n shows year 1999 + n, so lbYr2 is 2001 and lbYr18 is 2017.
        EXPECT_FALSE(Shown(&d, u"lbYr1"_s)) << "2000 carries nothing into 2021";
        EXPECT_EQ(Text(&d, u"lbYr2"_s), u"2001"_s);
        EXPECT_EQ(Text(&d, u"lbYr18"_s), u"2017"_s);
        for (int n = 1; n <= 3; ++n) {
            // Siloed group n is year 2017 + n: groups 1 to 3 are 2018, 2019 and 2020.
            EXPECT_EQ(Text(&d, u"lbSYr"_s + QString::number(n)), QString::number(2017 + n));
            EXPECT_FALSE(d.SiloedEdit(u"CO"_s, n)->isEnabled()) << n;
        }
        EXPECT_EQ(d.cmActivity->count(), 0);
        EXPECT_TRUE(d.SEdit8->text().isEmpty());
        for (const QString& name : {u"lbUseOvr"_s, u"edNOLOvr"_s, u"edNOL"_s})
            EXPECT_FALSE(Shown(&d, name)) << name.toStdString();
    });
    // The years 2001 through 2017 inclusive give 17 rows.
    ASSERT_EQ(Dm990T->so990TNOL->RowCount(), 17) << "one pooled row a year, 2001 to 2017";
}

// The main page opens the dialog by its name, written in any case, for no activity.
TEST_F(NOLDialogs, TheMainPageFindsTheDialogOfTheYearByName)
{
    TaxApi->SetReturnYear(2022);
    AddActivity(u"Museum gift shop"_s);
    QString opened;
    // -2 is a sentinel that survives only if the opened dialog is not an NOL dialog, so reading -1
    // shows that the dialog itself left SchAIndex at none.
    int activity = -2;
    TDialogDriver driver([&](TQoDialog* dialog) {
        opened = dialog->objectName();
        if (auto* nol = dynamic_cast<TFmDg990TNOLBase*>(dialog))
            activity = nol->SchAIndex;
        dialog->Close();
    });
    // The name is written in lower case, while the object that opens carries mixed case.
    ShowRegisteredDialog(u"tfmdg990tnol_22"_s, nullptr, Bed.Page());
    EXPECT_EQ(opened, u"TFmDg990TNOL_22"_s);
    EXPECT_EQ(activity, -1);
}

TEST_F(NOLDialogs, APooledCarryoverLandsInItsYearsRow)
{
    TaxApi->SetReturnYear(2022);
    Show<TFmDg990TNOL_22>(-1, [](TFmDg990TNOL_22& d) {
        EXPECT_EQ(Text(&d, u"lbYr3"_s), u"2002"_s);
        TPageBed::Type(d.PooledEdit(u"CO"_s, 2015), u"48000"_s, Qt::Key_Tab);
        // The edit shows the amount with a thousands separator after Tab, but the table keeps the
        // bare digits.
        EXPECT_EQ(d.PooledEdit(u"CO"_s, 2015)->text(), u"48,000"_s);
    });
    TCalcSchedule* pooled = Dm990T->so990TNOL;
    QString found;
    // The row is found by its Year text, not by position; if no 2015 row exists, found stays empty
    // and the check fails.
    for (int row = 0; row < pooled->RowCount(); ++row)
        if (pooled->GetSchItem(row, u"Year")->Text() == u"2015")
            found = pooled->GetSchItem(row, u"LossCO")->Text();
    EXPECT_EQ(found, u"48000"_s) << "Close keeps what was entered";
}

// The activity's own years: 2018 to the year before the return, each group
// open for its carryover; the 2022 group shows from a 2023 return on.
TEST_F(NOLDialogs, AnActivitysOwnYearsAreMadeForTheReturnYear)
{
    struct {
        int Year;
        int Groups;
        bool Pooled2002;
    } cases[] = {{2022, 4, true}, {2023, 5, false}};
    AddActivity(u"Museum gift shop"_s);
    AddActivity(u"Magazine advertising"_s);
    for (const auto& c : cases) {
        TaxApi->SetReturnYear(c.Year);
        Show<TFmDg990TNOL_22>(1, [&](TFmDg990TNOL_22& d) {
            EXPECT_EQ(d.cmActivity->currentIndex(), 1) << c.Year;
            EXPECT_EQ(d.cmActivity->currentText(), u"Magazine advertising"_s) << c.Year;
            // All seven group slots are checked, so groups past the return's last year must be
            // hidden.
            for (int n = 1; n <= 7; ++n) {
                const bool shown = n <= c.Groups;
                EXPECT_EQ(Shown(&d, u"edSCO"_s + QString::number(n)), shown) << c.Year << " group " << n;
                if (shown) {
                    EXPECT_EQ(Text(&d, u"lbSYr"_s + QString::number(n)), QString::number(2017 + n)) << c.Year;
                    EXPECT_TRUE(d.SiloedEdit(u"CO"_s, n)->isEnabled()) << c.Year << " group " << n;
                }
            }
            EXPECT_EQ(Shown(&d, u"lbYr3"_s), c.Pooled2002) << c.Year;
            TPageBed::Type(d.SiloedEdit(u"CO"_s, 1), u"7500"_s, Qt::Key_Tab);
        });
        // Activity 1's own table has one row per group, and row 0 is 2018, the group the amount
        // was typed into.
        TCalcSchedule* years = Dm990T->Getso990TSchANOL(1);
        ASSERT_EQ(years->RowCount(), c.Groups) << c.Year;
        EXPECT_EQ(years->GetSchItem(0, u"Year")->Text(), u"2018"_s);
        EXPECT_EQ(years->GetSchItem(0, u"LossCO")->Text(), u"7500"_s) << c.Year;
        // Activity 0 was never shown, yet it gets the same number of year rows.
        EXPECT_EQ(Dm990T->Getso990TSchANOL(0)->RowCount(), c.Groups) << "every activity gets its years";
    }
}

TEST_F(NOLDialogs, TheOverrideShowsOnlyWithThePooledLossOnScheduleA)
{
    TaxApi->SetReturnYear(2022);
    AddActivity(u"Museum gift shop"_s);
    Dm990T->ceNOLAllToSchA->SetBoolean(true);
    Show<TFmDg990TNOL_22>(0, [](TFmDg990TNOL_22& d) {
        EXPECT_TRUE(Shown(&d, u"edNOLOvr"_s));
        EXPECT_EQ(Text(&d, u"lbToLine6"_s), u"To Sch A, Part 2, line 17"_s);
        TPageBed::Type(d.edNOLOvr, u"2500"_s, Qt::Key_Tab);
        TPageBed::Click(d.cbNOLToSchA);
        EXPECT_FALSE(Shown(&d, u"edNOLOvr"_s));
        EXPECT_FALSE(Shown(&d, u"lbUseOvr"_s));
        EXPECT_EQ(Text(&d, u"lbToLine6"_s), u"To Line 6"_s);
    });
    EXPECT_FALSE(Dm990T->ceNOLAllToSchA->AsBoolean());
    EXPECT_EQ(Dm990T->so990TSchA->GetSchItem(0, u"NOLOvr")->Text(), u"2500"_s);
}

}  // namespace
