// Schedule A's input pages of the demo food bank, driven as the preparer
// drives them: the lines a reason and a supporting-organization type open,
// the support percentages following an entry, the prior-year percentages
// refused with the old value kept, and Part V's carryover years found by
// the year each row holds.
#include "modules/exempt/pages/FmDgSchAExcessCO.h"
#include "modules/exempt/pages/FmDgSchAExcessCONY.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fixture gives every test a page bed and the Schedule A data module as A; Show turns to a
// page so its PageTurn reads what the test stored.
class SchAPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without the module, or with Schedule A out of use, no page test means anything, so SetUp
        // stops there.
        ASSERT_NE(Dm990SchA, nullptr);
        ASSERT_TRUE(Dm990SchA->IsSchAInUse()) << "the demo food bank is a 501(c)(3)";
        // Each test enters its own Schedule A over the demo's.
        for (TCalcHeader* record : {static_cast<TCalcHeader*>(A.ioSchAPart1), static_cast<TCalcHeader*>(A.ioSchAPart2),
                                    static_cast<TCalcHeader*>(A.ioSchAPart3), static_cast<TCalcHeader*>(A.ioSchAPart4),
                                    static_cast<TCalcHeader*>(A.ioSchAPart5), static_cast<TCalcHeader*>(A.ioSchASupOrgDlg),
                                    static_cast<TCalcHeader*>(A.ioSchAOtherIncome170),
                                    static_cast<TCalcHeader*>(A.ioSchAOtherIncome590),
                                    static_cast<TCalcHeader*>(A.ioSchAExcessCO),
                                    static_cast<TCalcHeader*>(A.ioSchAExcessCONY)})
            record->Clear();
    }
    // Turns to the page from another one, so that its own turn runs.
    TPageForm* Show(TQoformInfo* TNDescriptors::*page)
    {
        // Turning from Part XII makes the target page's own turn run even when it was shown
        // before. The result is what TurnFrom returns, and the tests treat a null result as a
        // failed turn.
        return Bed.TurnFrom(Bed.Forms().InputPart12, Bed.Forms().*page);
    }
    // The return year, from which the tests derive the year columns; with 2024, column (a) reads
    // 2020 and the Part V window runs from 2023 down to 2019.
    static int Year() { return TaxApi->GetReturnYear().GetAsInt(); }
    TPageBed Bed;
    TDm990SchA& A = *Dm990SchA;
};

// ---------------------------------------------------------------- Part I

TEST_F(SchAPage, PartOneOpensTheLinesOfTheStoredReasonAtPageTurn)
{
    struct TCase {
        const char16_t* Reason;
        bool Hospital, Supporting;
    };
    // "Research" opens the hospital lines only, "Disqual" opens the supporting-organization lines
    // only, and "Support" or an empty reason opens neither.
    const TCase cases[] = {
        {u"Research", true, false}, {u"Disqual", false, true}, {u"Support", false, false}, {u"", false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Reason).toStdString());
        // The reason is stored before each turn, because the page decides what is enabled when it
        // turns, not when it is created.
        A.ceSchANonPriv->SetText(QString::fromUtf16(c.Reason));
        ASSERT_NE(Show(&TNDescriptors::InputSchA1), nullptr);
        for (const char16_t* control : {u"SEdit12", u"SEdit1", u"QoStateComboBox1"})
            EXPECT_EQ(Bed.Enabled(control), c.Hospital) << QString::fromUtf16(control).toStdString();
        for (const char16_t* control : {u"QoCheckBox12", u"QoCheckBox15", u"QoCheckBox16", u"SEdit83", u"SEdit18",
                                        u"SpeedButton1"})
            EXPECT_EQ(Bed.Enabled(control), c.Supporting) << QString::fromUtf16(control).toStdString();
        EXPECT_TRUE(Bed.Enabled(u"SEdit4")) << "line 9 is never closed";
    }
}

TEST_F(SchAPage, PartOneStoresTheReasonCheckedAndKeepsTheTypeOfAReasonLeft)
{
    A.ceSchANonPriv->SetText(u"Support"_s);
    ASSERT_NE(Show(&TNDescriptors::InputSchA1), nullptr);
    // Counts forms-menu rebuilds from here on; leaving "Support" for "Disqual" must rebuild the
    // menu exactly once.
    TMenuRebuilds rebuilds;
    Bed.Click<TQoCheckBox>(u"QoCheckBox10");  // line 12
    EXPECT_EQ(A.ceSchANonPriv->Text(), u"Disqual"_s);
    EXPECT_TRUE(Bed.Enabled(u"QoCheckBox15"));
    EXPECT_EQ(rebuilds.Count(), 1) << "Part II went out of use and Part IV came in";
    // Checking 12d stores type "4" and brings Part V into the forms menu.
    Bed.Click<TQoCheckBox>(u"QoCheckBox15");  // 12d
    EXPECT_EQ(A.ceA1TypeSupportOrg->Text(), u"4"_s);
    EXPECT_TRUE(Bed.InFormsMenu(Bed.Forms().InputSchA5));

    Bed.Click<TQoCheckBox>(u"QoCheckBox3");  // line 4
    EXPECT_EQ(A.ceSchANonPriv->Text(), u"Research"_s);
    EXPECT_FALSE(Bed.Enabled(u"QoCheckBox15"));
    EXPECT_TRUE(Bed.Enabled(u"SEdit12"));
    EXPECT_EQ(A.ceA1TypeSupportOrg->Text(), u"4"_s) << "a closed line keeps its answer";
    EXPECT_FALSE(Bed.InFormsMenu(Bed.Forms().InputSchA4));
}

TEST_F(SchAPage, CancellingTheSupportedOrganizationsPutsEveryEntryBack)
{
    A.ceSchANonPriv->SetText(u"Disqual"_s);
    TCalcSchedule& orgs = *A.soSchASupOrgDlg;
    orgs.Clear();
    const int row = orgs.AddRow();
    orgs.GetSchItem(row, u"NameSupportedOrg")->SetText(u"County Food Council"_s);
    orgs.GetSchItem(row, u"AmountOfSupport")->SetText(u"12000"_s);
    // Calculating first makes the total element hold 12000 before the page shows it.
    A.CalculateAllSchedules(nullptr);
    ASSERT_NE(Show(&TNDescriptors::InputSchA1), nullptr);
    EXPECT_EQ(A.ceA1TotOrgsSup->AsAmount(), 12000);

    // Cancel runs first; because it must leave the table untouched, the OK pass starts from the
    // same single row.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* grid = dynamic_cast<TFmGridDlg*>(dialog);
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(grid->Grid->currentRow(), 0) << "the cursor starts on the last row";
            // Column 4 is the amount that feeds lbTotal and ceA1TotOrgsSup, and column 5 of the
            // new row feeds ceA1TotOrgsSupOth. After these edits the label reads 15,000, not
            // 15,500.
            grid->Grid->item(0, 4)->setText(u"15000"_s);
            grid->sbInsertClick();
            grid->Grid->item(1, 0)->setText(u"Harbor Shelter"_s);
            grid->Grid->item(1, 5)->setText(u"500"_s);
            EXPECT_EQ(grid->lbTotal->text(), u"15,000"_s) << "the totals follow the entry";
            ok ? dialog->OkClick() : dialog->CancelClick();
        });
        Bed.Click<TSpeedButton>(u"SpeedButton1");
        ASSERT_EQ(driver.Shown, 1);
        // After OK there are 2 rows, 15000 and totals of 15000 and 500; after Cancel there is 1
        // row, 12000 and totals of 12000 and 0.
        EXPECT_EQ(orgs.RowCount(), ok ? 2 : 1);
        EXPECT_EQ(orgs.GetSchItem(0, u"AmountOfSupport")->Text(), ok ? u"15000"_s : u"12000"_s);
        EXPECT_EQ(A.ceA1TotOrgsSup->AsAmount(), ok ? 15000 : 12000);
        EXPECT_EQ(A.ceA1TotOrgsSupOth->AsAmount(), ok ? 500 : 0);
    }
}

TEST_F(SchAPage, AnIncompleteEinOfASupportedOrganizationIsRefused)
{
    A.ceSchANonPriv->SetText(u"Disqual"_s);
    TCalcSchedule& orgs = *A.soSchASupOrgDlg;
    orgs.Clear();
    orgs.AddRow();
    ASSERT_NE(Show(&TNDescriptors::InputSchA1), nullptr);
    // The refusal may arrive through either channel, so the recorder's texts and the catcher's are
    // joined before the check.
    TMessageRecorder messages;
    TMessageCatcher caught;
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* grid = dynamic_cast<TFmGridDlg*>(dialog);
        ASSERT_NE(grid, nullptr);
        // An EIN with only seven digits is refused and the dialog stays open; the full nine-digit
        // EIN then closes it and is stored.
        grid->Grid->item(0, 1)->setText(u"12-34567"_s);
        dialog->OkClick();
        EXPECT_TRUE(dialog->isVisible()) << "OK with an incomplete EIN keeps the dialog open";
        grid->Grid->item(0, 1)->setText(u"12-3456789"_s);
        dialog->OkClick();
    });
    Bed.Click<TSpeedButton>(u"SpeedButton1");
    QStringList told = messages.Texts() + caught.Take();
    EXPECT_TRUE(told.contains(u"FEIN must be complete"_s)) << told.join(u" | "_s).toStdString();
    EXPECT_EQ(orgs.GetSchItem(0, u"EIN")->Text(), u"12-3456789"_s);
}

// ---------------------------------------------------------------- Part IV

TEST_F(SchAPage, PartFourOpensTheSectionsOfTheSupportingOrganizationsTypeAtPageTurn)
{
    struct TCase {
        const char16_t* Type;
        bool B, C, D, E;
    };
    // Type 1 opens section B, 2 opens C, 3 opens D and E, 4 opens D only, and an empty type opens
    // none; section A (cb1Y) is always open.
    const TCase cases[] = {
        {u"1", true, false, false, false}, {u"2", false, true, false, false}, {u"3", false, false, true, true},
        {u"4", false, false, true, false}, {u"", false, false, false, false},
    };
    A.ceSchANonPriv->SetText(u"Disqual"_s);
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Type).toStdString());
        A.ceA1TypeSupportOrg->SetText(QString::fromUtf16(c.Type));
        ASSERT_NE(Show(&TNDescriptors::InputSchA4), nullptr);
        EXPECT_TRUE(Bed.Enabled(u"cb1Y"));
        EXPECT_EQ(Bed.Enabled(u"cbB1Y"), c.B);
        EXPECT_EQ(Bed.Enabled(u"sbB1"), c.B);
        EXPECT_EQ(Bed.Enabled(u"cbC1N"), c.C);
        EXPECT_EQ(Bed.Enabled(u"cbD2Y"), c.D);
        EXPECT_EQ(Bed.Enabled(u"cbE1a"), c.E);
        EXPECT_EQ(Bed.Enabled(u"cbE3bY"), c.E);
    }
}

TEST_F(SchAPage, PartFourMarksTheScheduleLAnswersAndStoresTheAnswerWithoutRecalculating)
{
    A.ceSchANonPriv->SetText(u"Disqual"_s);
    A.ceA1TypeSupportOrg->SetText(u"1"_s);
    A.ceA4GrantToContrib->SetText(u"N"_s);
    ASSERT_NE(Show(&TNDescriptors::InputSchA4), nullptr);
    auto* yes = Bed.Control<TQoCheckBox>(u"cb7Y"_s);
    EXPECT_FALSE(yes->font().bold());
    Bed.Click(yes);
    EXPECT_EQ(A.ceA4GrantToContrib->Text(), u"Y"_s);
    EXPECT_TRUE(yes->font().bold()) << "line 7 Yes calls for Schedule L";
}

// ---------------------------------------------------------------- Parts II and III

TEST_F(SchAPage, PartTwoShowsTheYearsAndItsPublicSupportPercentageFollowsAnEntryAtOnce)
{
    A.ceSchANonPriv->SetText(u"Support"_s);
    ASSERT_NE(Show(&TNDescriptors::InputSchA2), nullptr);
    // The column headings run from (a) = year − 4 to (e) = year, and the captions carry the return
    // year and the prior year.
    EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel1"_s)->text(), u"(a) %1"_s.arg(Year() - 4));
    EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel6"_s)->text(), u"(e) %1"_s.arg(Year()));
    EXPECT_TRUE(Bed.Control<QLabel>(u"GenLabel80"_s)->text().contains(QString::number(Year())));
    EXPECT_TRUE(Bed.Control<QLabel>(u"GenLabel83"_s)->text().contains(QString::number(Year() - 1)));

    Bed.Type(u"SEdit12", u"1200000"_s);  // line 1 (a)
    Bed.Type(u"SEdit33", u"400000"_s);   // line 8 (a)
    EXPECT_EQ(Bed.Edit(u"SEdit5")->text(), u"1,200,000"_s) << "the total shows its thousands";
    EXPECT_TRUE(Bed.Edit(u"SEdit5")->alignment() & Qt::AlignRight);
    EXPECT_EQ(Bed.Edit(u"SEdit53")->text(), u"75"_s);
    Bed.Type(u"SEdit25", u"200000"_s);  // line 5: over 2 %
    EXPECT_EQ(Bed.ShownAmount(u"SEdit26"), 1000000);
    EXPECT_EQ(Bed.Edit(u"SEdit53")->text(), u"62.5"_s) << "line 14 follows line 5 at once";
    EXPECT_TRUE(Bed.Edit(u"SEdit53")->isReadOnly());
}

TEST_F(SchAPage, APriorYearPercentageThatIsNoNumberOrOverAHundredIsRefusedAndTheOldValueStays)
{
    struct TCase {
        const char16_t* Reason;
        TQoformInfo* TNDescriptors::*Page;
        const char16_t* Edit;
        TCalcElement* TDm990SchA::*Element;
        const char16_t* Line;
    };
    // Each case pairs a reason that puts the page in use with the percentage edit, its element (a
    // pointer to member) and the line name the refusal starts with.
    const TCase cases[] = {
        {u"Support", &TNDescriptors::InputSchA2, u"SEdit54", &TDm990SchA::ceA2PublicSupPriorYr, u"Line 15"},
        {u"Charity", &TNDescriptors::InputSchA3, u"SEdit94", &TDm990SchA::ceA3PubSupPctPrYr, u"Line 16"},
        {u"Charity", &TNDescriptors::InputSchA3, u"SEdit96", &TDm990SchA::ceA3PubSupInvPctPrYr, u"Line 18"},
    };
    // Take empties the catcher, so each step sees only the messages of its own entry.
    TMessageCatcher caught;
    for (const TCase& c : cases) {
        const QString edit = QString::fromUtf16(c.Edit);
        SCOPED_TRACE(edit.toStdString());
        A.ceSchANonPriv->SetText(QString::fromUtf16(c.Reason));
        (A.*c.Element)->SetText(u"41.2"_s);
        ASSERT_NE(Show(c.Page), nullptr);

        // "4.1.2" is no number: one message naming the line and the text, with the element
        // unchanged rather than read as 0.
        Bed.Type(edit, u"4.1.2"_s);
        QStringList told = caught.Take();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(QString::fromUtf16(c.Line))) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(u"4.1.2"_s));
        EXPECT_EQ((A.*c.Element)->Text(), u"41.2"_s) << "never read as 0";

        Bed.Type(edit, u"100.5"_s);
        EXPECT_EQ(caught.Take(), QStringList{u"Percentage cannot be over 100"_s});
        EXPECT_EQ((A.*c.Element)->Text(), u"41.2"_s);

        // Exactly 100 passes the upper bound and is stored.
        Bed.Type(edit, u"100"_s);
        EXPECT_TRUE(caught.Take().isEmpty());
        EXPECT_EQ((A.*c.Element)->Text(), u"100"_s);
    }
}

// ---------------------------------------------------------------- Part V

class SchAPartFive : public SchAPage {
protected:
    // "Disqual" with type 4 puts Part V in use. Both carryover tables start empty so each test
    // builds its own rows.
    void SetUp() override
    {
        SchAPage::SetUp();
        A.ceSchANonPriv->SetText(u"Disqual"_s);
        A.ceA1TypeSupportOrg->SetText(u"4"_s);
        A.soSchAExcessCO->Clear();
        A.soSchAExcessCONY->Clear();
    }
    // Replaces the table's rows with one row per pair: "Description" gets the year and "Amount"
    // gets the text as given.
    static void Rows(TCalcSchedule& table, std::initializer_list<std::pair<int, const char16_t*>> rows)
    {
        table.Clear();
        for (const auto& [year, amount] : rows) {
            const int row = table.AddRow();
            table.GetSchItem(row, u"Description")->SetText(QString::number(year));
            table.GetSchItem(row, u"Amount")->SetText(QString::fromUtf16(amount));
        }
    }
    // Year and amount of every row, in table order.
    static QStringList Content(TCalcSchedule& table)
    {
        QStringList rows;
        for (int row = 0; row < table.RowCount(); ++row)
            rows.push_back(table.GetSchItem(row, u"Description")->Text() + u"="_s +
                           table.GetSchItem(row, u"Amount")->Text());
        return rows;
    }
    // Finds an edit of the dialog by object name; a wrong name gives null.
    static TSEdit* EditOf(TQoDialog* dialog, const char16_t* name)
    {
        return dialog->findChild<TSEdit*>(QString::fromUtf16(name));
    }
};

TEST_F(SchAPartFive, TheCarryoverShowsEachYearsOwnRowWhereverItStands)
{
    const int y = Year();
    // Oldest first, one year missing, and a year outside the window.
    Rows(*A.soSchAExcessCO, {{y - 9, u"999"}, {y - 5, u"500"}, {y - 3, u"300"}, {y - 1, u"100"}});
    ASSERT_NE(Show(&TNDescriptors::InputSchA5), nullptr);
    TDialogDriver driver([&](TQoDialog* dialog) {
        // The edits in window order, newest first: SEdit3 holds y − 1 (100), SEdit4 y − 2 (empty),
        // SEdit2 y − 3 (300), SEdit1 y − 4 (empty), SEdit58 y − 5 (500).
        const char16_t* edits[] = {u"SEdit3", u"SEdit4", u"SEdit2", u"SEdit1", u"SEdit58"};
        const char16_t* labels[] = {u"GenLabel4", u"GenLabel5", u"GenLabel2", u"GenLabel1", u"GenLabel3"};
        const QString shown[] = {u"100"_s, QString(), u"300"_s, QString(), u"500"_s};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(EditOf(dialog, edits[i])->text(), shown[i]);
            EXPECT_TRUE(EditOf(dialog, edits[i])->isEnabled());
            EXPECT_EQ(dialog->findChild<QLabel*>(QString::fromUtf16(labels[i]))->text(), u"%1:"_s.arg(y - 1 - i));
        }
        TPageBed::Type(EditOf(dialog, u"SEdit4"), u"200"_s);
        dialog->findChild<QPushButton*>(u"bbClose"_s)->click();
    });
    Bed.Click<TSpeedButton>(u"SpeedButton1");
    ASSERT_EQ(driver.Shown, 1);
    // Closing keeps the y − 2 row, added last, and drops the empty y − 4 row, so the total is 999
    // + 500 + 300 + 100 + 200 = 2099.
    EXPECT_EQ(Content(*A.soSchAExcessCO),
              (QStringList{u"%1=999"_s.arg(y - 9), u"%1=500"_s.arg(y - 5), u"%1=300"_s.arg(y - 3),
                           u"%1=100"_s.arg(y - 1), u"%1=200"_s.arg(y - 2)}))
        << "the year entered has its row; the year left empty has none";
    EXPECT_EQ(Bed.ShownAmount(u"SEdit59"), 999 + 500 + 300 + 100 + 200) << "the page shows the new total";
}

TEST_F(SchAPartFive, OpeningTheCarryoverDialogsAddsNoRowThatStays)
{
    const int y = Year();
    struct TCase {
        const char* Name;
        std::initializer_list<std::pair<int, const char16_t*>> Prior;
    };
    // An empty table and a table with only y − 2 both have years the dialogs must show without
    // keeping rows for them.
    const TCase cases[] = {{"an empty table", {}}, {"a short table", {{y - 2, u"75"}}}};
    ASSERT_NE(Show(&TNDescriptors::InputSchA5), nullptr);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Rows(*A.soSchAExcessCO, c.Prior);
        const QStringList before = Content(*A.soSchAExcessCO);
        TDialogDriver driver([&](TQoDialog* dialog) { dialog->findChild<QPushButton*>(u"bbClose"_s)->click(); });
        // SpeedButton1 opens the carryover dialog and SpeedButton2 the carryover to the next year;
        // one driver closes both, hence Shown == 2.
        Bed.Click<TSpeedButton>(u"SpeedButton1");
        Bed.Click<TSpeedButton>(u"SpeedButton2");
        ASSERT_EQ(driver.Shown, 2);
        EXPECT_EQ(Content(*A.soSchAExcessCO), before);
        EXPECT_EQ(A.soSchAExcessCONY->RowCount(), 0);
    }
}

TEST_F(SchAPartFive, TheCarryoverToNextYearShowsThePriorYearsAndKeepsOnlyTheYearsEntered)
{
    const int y = Year();
    Rows(*A.soSchAExcessCO, {{y - 4, u"40"}, {y - 1, u"10"}});
    A.ceA5Add1->SetText(QString());
    ASSERT_NE(Show(&TNDescriptors::InputSchA5), nullptr);
    QString title;
    TDialogDriver driver([&](TQoDialog* dialog) {
        title = dialog->windowTitle();
        // The prior-years rows y − 1 (10) and y − 4 (40) fill their own edits, and an edit without
        // a row stays empty.
        EXPECT_EQ(EditOf(dialog, u"SEdit9")->text(), u"10"_s);  // y - 1
        EXPECT_EQ(EditOf(dialog, u"SEdit11")->text(), u"40"_s);  // y - 4
        EXPECT_EQ(EditOf(dialog, u"SEdit8")->text(), QString());
        EXPECT_EQ(dialog->findChild<QLabel*>(u"GenLabel4"_s)->text(), u"From %1:"_s.arg(y - 1));
        // Typing 1500 for y − 1 fills the amount needed to balance at once, shown with a thousands
        // separator.
        TPageBed::Type(EditOf(dialog, u"SEdit4"), u"1500"_s);  // y - 1
        EXPECT_EQ(EditOf(dialog, u"SEdit6")->text(), u"1,500"_s) << "needed to balance follows the entry";
        dialog->findChild<QPushButton*>(u"bbClose"_s)->click();
    });
    // The dialog opens from the detail key of SEdit41, not from a button.
    Bed.Detail(u"SEdit41");
    ASSERT_EQ(driver.Shown, 1);
    EXPECT_EQ(title, u"Distrib c/o to "_s + TaxApi->GetTaxYear().GetAs4str());
    // Only the year entered remains in the next-year table, the prior-years table is unchanged,
    // and the element takes the 1500.
    EXPECT_EQ(Content(*A.soSchAExcessCONY), QStringList{u"%1=1500"_s.arg(y - 1)});
    EXPECT_EQ(Content(*A.soSchAExcessCO), (QStringList{u"%1=40"_s.arg(y - 4), u"%1=10"_s.arg(y - 1)}));
    EXPECT_EQ(A.ceA5ExcessDistCONY->AsAmount(), 1500);
}

TEST_F(SchAPartFive, EscapeFromACarryoverDialogPutsEveryYearBack)
{
    const int y = Year();
    Rows(*A.soSchAExcessCO, {{y - 1, u"100"}, {y - 3, u"300"}});
    const QStringList before = Content(*A.soSchAExcessCO);
    ASSERT_NE(Show(&TNDescriptors::InputSchA5), nullptr);
    TDialogDriver driver([&](TQoDialog* dialog) {
        TPageBed::Type(EditOf(dialog, u"SEdit3"), u"777"_s);
        TPageBed::Type(EditOf(dialog, u"SEdit4"), u"222"_s);
        // reject() is what Escape does; both entries must be undone.
        dialog->reject();  // Escape
    });
    Bed.Click<TSpeedButton>(u"SpeedButton1");
    ASSERT_EQ(driver.Shown, 1);
    EXPECT_EQ(Content(*A.soSchAExcessCO), before);
    // The element still holds the original rows' sum: 100 + 300 = 400.
    EXPECT_EQ(A.ceA5ExcessDistCO->AsAmount(), 400);
}

}  // namespace
