// The net operating loss dialog of page 1, opened from line 29a of the demo
// marina as the preparer opens it.
#include "modules/corp/pages/FmDgNOLDeduc.h"

#include "host/app/Help.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"
#include "modules/corp/pages/Fm11201.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Fixture for page 1 with the general input descriptor. Each test gets the calculator in C and the
// return year the demo started with, and TearDown puts that year back because the layout test
// switches it.
class NOLDeducDialog : public TCorpPageTest {
protected:
    NOLDeducDialog() : TCorpPageTest(&TCDescriptors::InputPg1, &TCDescriptors::InputGen) {}
    void SetUp() override
    {
        // If Turn() gives null, ASSERT_NE ends SetUp with a fatal failure, so C is never read and
        // the test body does not run.
        ASSERT_NE(Turn(), nullptr);
        C = DmCClc;
        Year = Bed.Demo.Api().GetReturnYear().GetAsInt();
    }
    // Restores the year saved in SetUp, so a test that changes the return year does not leak it
    // into later tests.
    void TearDown() override { Bed.Demo.Api().SetReturnYear(Year); }

    // Opens the dialog from line 29a; act works in it before it closes.
    TFmDgNOLDeduc* Open(const std::function<void(TFmDgNOLDeduc&)>& act)
    {
        TFmDgNOLDeduc* seen = nullptr;
        TDialogDriver driver([&](TQoDialog* dialog) {
            seen = dynamic_cast<TFmDgNOLDeduc*>(dialog);
            if (!seen) {
                ADD_FAILURE() << "line 29a opened " << dialog->objectName().toStdString();
                return;
            }
            act(*seen);
        });
        // Detail on SEdit48 is what opens the dialog. driver.Shown counts the dialogs the driver
        // handled, so exactly one must have appeared.
        Bed.Detail(u"SEdit48");
        EXPECT_EQ(driver.Shown, 1);
        return seen;
    }
    // The loss table by year.
    std::map<QString, QString> Losses() const
    {
        // Each row is keyed by its Year text, so a year that appears twice keeps the LossCO of its
        // later row. For example, rows (Year-3, 7000) and then (Year-3, 9000) map to 9000.
        std::map<QString, QString> losses;
        for (int row = 0; row < C->soNOL->RowCount(); ++row)
            losses[C->soNOL->GetSchItem(row, u"Year")->Text()] = C->soNOL->GetSchItem(row, u"LossCO")->Text();
        return losses;
    }
    void AddLoss(int year, const QString& loss)
    {
        // AddRow returns the index of the new row. Year and LossCO are then written as plain text,
        // without a thousands separator.
        const int row = C->soNOL->AddRow();
        C->soNOL->GetSchItem(row, u"Year")->SetText(QString::number(year));
        C->soNOL->GetSchItem(row, u"LossCO")->SetText(loss);
    }

    // Collects the messages raised during a test; Take() must come back empty where no message is
    // expected.
    TMessageCatcher Caught;
    TDmCClc* C = nullptr;
    int Year = 0;
};

TEST_F(NOLDeducDialog, TwentyLinesOfThePriorYearsAndOpeningAloneAddsNoRow)
{
    // Starts from an empty table, so the 20 rows seen while the dialog is open are all added by
    // opening it.
    C->soNOL->Clear();
    Open([&](TFmDgNOLDeduc& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Net Operating Loss Calculations"_s);
        EXPECT_EQ(C->soNOL->RowCount(), 20) << "every year has its row while the dialog is open";
        for (int line = 1; line <= TFmDgNOLDeduc::LineCount; ++line) {
            // The newest year first, as the lines of the form run.
            EXPECT_EQ(dialog.lbYr[line]->text(), QString::number(Year - line)) << line;
            // Only the carryover column takes input; the used and remaining columns are results.
            EXPECT_FALSE(dialog.edCO[line]->IsResult());
            EXPECT_TRUE(dialog.edUsed[line]->IsResult());
            EXPECT_TRUE(dialog.edRem[line]->IsResult());
        }
        dialog.bbClose->click();
    });
    // All 20 rows were left without a loss, so closing removes every one of them.
    EXPECT_EQ(C->soNOL->RowCount(), 0) << "years left without a loss do not stay";
}

TEST_F(NOLDeducDialog, LinesAreBoundByYearNotByPosition)
{
    C->soNOL->Clear();
    // Out of order, one year twice: the later row of a year is the one kept.
    AddLoss(Year - 3, u"7000"_s);
    AddLoss(Year - 15, u"100"_s);
    AddLoss(Year - 3, u"9000"_s);
    Open([&](TFmDgNOLDeduc& dialog) {
        EXPECT_EQ(dialog.edCO[3]->text(), u"9,000"_s) << "line 3 is the year three years back";
        EXPECT_EQ(dialog.edCO[15]->text(), u"100"_s);
        TCorpPageBed::Type(dialog.edCO[1], u"2,500"_s);
        TCorpPageBed::Type(dialog.edCO[15], QString());
        dialog.bbClose->click();
    });
    // Of the four entries, only the two years that still hold a loss remain; the other 18 rows
    // added on open are gone too.
    const std::map<QString, QString> expected = {{QString::number(Year - 3), u"9000"_s},
                                                 {QString::number(Year - 1), u"2500"_s}};
    EXPECT_EQ(Losses(), expected) << "the emptied year goes, the new one stays";
    EXPECT_EQ(Caught.Take(), QStringList());
}

// The dialog has Close and Help and no cancel: every entry is the return's as
// it is typed, so closing it by Escape or the close box keeps them too.
TEST_F(NOLDeducDialog, EveryWayOutKeepsTheEntriesAndHelpOpensTheGuide)
{
    InstallHelpKey();
    // The three ways out are the Close button, reject() (as Escape does) and close() (as the close
    // box does).
    const std::function<void(TFmDgNOLDeduc&)> ways[] = {
        [](TFmDgNOLDeduc& dialog) { dialog.bbClose->click(); },
        [](TFmDgNOLDeduc& dialog) { dialog.reject(); },
        [](TFmDgNOLDeduc& dialog) { dialog.close(); },
    };
    for (const auto& leave : ways) {
        // Each round restores the same loss and other-modification value, so every way out is
        // judged on its own.
        C->soNOL->Clear();
        AddLoss(Year - 2, u"4000"_s);
        C->ceNOLOtherMod->SetText(u"50"_s);
        Open([&](TFmDgNOLDeduc& dialog) {
            QStringList buttons;
            for (const QPushButton* button : dialog.findChildren<QPushButton*>())
                buttons << button->text();
            EXPECT_EQ(buttons, QStringList({u"Close"_s, u"Help"_s}));
            // Any help window already open is deleted first, so the assertion below can only see
            // the one the click opens.
            delete HelpWindow();
            dialog.bbHelp->click();
            ASSERT_NE(HelpWindow(), nullptr);
            EXPECT_EQ(HelpWindow()->CurrentSection(), u"corp-1120"_s);
            delete HelpWindow();
            TCorpPageBed::Type(dialog.edCO[2], u"8000"_s);
            // SEdit48 in the dialog writes ceNOLOtherMod, which goes from 50 to 75.
            TCorpPageBed::Type(FindControl<TSEdit>(&dialog, u"SEdit48"_s), u"75"_s);
            leave(dialog);
        });
        const std::map<QString, QString> expected = {{QString::number(Year - 2), u"8000"_s}};
        EXPECT_EQ(Losses(), expected);
        EXPECT_EQ(C->ceNOLOtherMod->Text(), u"75"_s);
    }
}

TEST_F(NOLDeducDialog, TheLossOfLine28ShowsWithoutItsSign)
{
    C->soNOL->Clear();
    // A large deduction on SEdit14 drives cePg1BeforeNetOpLoss negative. SEdit47 shows its
    // magnitude, compared with the commas removed.
    Bed.Type(u"SEdit14", u"900,000,000"_s);
    ASSERT_LT(C->cePg1BeforeNetOpLoss->AsAmount(), 0);
    const qint64 loss = -C->cePg1BeforeNetOpLoss->AsAmount();
    Open([&](TFmDgNOLDeduc& dialog) {
        EXPECT_EQ(dialog.SEdit47->text().remove(u','), QString::number(loss));
        dialog.bbClose->click();
    });
    Bed.Type(u"SEdit14", QString());
    ASSERT_GT(C->cePg1BeforeNetOpLoss->AsAmount(), 0);
    Open([&](TFmDgNOLDeduc& dialog) {
        EXPECT_EQ(dialog.SEdit47->text(), QString());
        dialog.bbClose->click();
    });
}

TEST_F(NOLDeducDialog, ALossUsedThisYearShowsUsedAndRemainingUntilItIsCleared)
{
    C->soNOL->Clear();
    Open([&](TFmDgNOLDeduc& dialog) {
        TCorpPageBed::Type(dialog.edCO[1], u"5,000"_s);
        EXPECT_FALSE(dialog.edUsed[1]->text().isEmpty());
        TCorpPageBed::Type(dialog.edCO[1], QString());
        EXPECT_EQ(dialog.edUsed[1]->text(), QString());
        EXPECT_EQ(dialog.edRem[1]->text(), QString());
        dialog.bbClose->click();
    });
}

TEST_F(NOLDeducDialog, TheLayoutFollowsThePageAndTheRateLabelsTheYear)
{
    struct TCase {
        int Year;
        const char16_t* Dialog;
        bool RateLabel;
        QString Lower;
    };
    // In 2020 the old layout shows the 2018/2019 check boxes. In 2022 the rate is an edit, with
    // the lower label naming the rate. In 2023 the rate shows as a label, and the lower label
    // reads "for years 2018 and beyond".
    const TCase cases[] = {
        {2020, u"TFmDgNOLDeduc_18", false, {}},
        {2022, u"TFmDgNOLDeduc_21", false, u"Taxable Income limitation rate"_s},
        {2023, u"TFmDgNOLDeduc_21", true, u"for years 2018 and beyond"_s},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Year);
        Bed.Demo.Api().SetReturnYear(k.Year);
        // The forms are stored again under the new year before Turn() is asserted, so the page
        // opens in that year's layout.
        Bed.Demo.Api().ColdStoreForms();
        ASSERT_NE(Turn(), nullptr);
        C->soNOL->Clear();
        Open([&](TFmDgNOLDeduc& dialog) {
            EXPECT_EQ(dialog.objectName(), QString::fromUtf16(k.Dialog));
            if (auto* d21 = dynamic_cast<TFmDgNOLDeduc_21*>(&dialog)) {
                // lbLimit1 is shown exactly when edLimitation is hidden, so the rate appears
                // either as a label or as an edit, never both.
                EXPECT_EQ(!d21->lbLimit1->isHidden(), k.RateLabel);
                EXPECT_EQ(d21->edLimitation->isHidden(), k.RateLabel);
                EXPECT_EQ(d21->lbLimit2->text(), k.Lower);
            } else {
                EXPECT_NE(FindControl<TQoCheckBox>(&dialog, u"cb2018"_s), nullptr);
                EXPECT_NE(FindControl<TQoCheckBox>(&dialog, u"cb2019"_s), nullptr);
            }
            dialog.bbClose->click();
        });
    }
}

}  // namespace
