// The activity detail page of the 990-T's Schedule A driven as the preparer
// drives it: each section's list with its band of fields, adding and
// deleting rows, the enabling that follows a row's figures, the social
// club's rents, the year's dialogs behind the detail buttons, and the keys
// that reach the fields.
#include "modules/exempt/pages/Fm990TSchASupport.h"

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/pages/Sch990TParts.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using S = TFm990TSchASupport;

// Each test starts from a 501(c)(3) return whose Schedule A holds one activity, "Museum gift
// shop", made the grid's current row so the page has an activity to show.
class SchADetailPage : public ::testing::Test {
protected:
    SchADetailPage()
    {
        // Clearing before adding makes the activity row 0, which Nested's fixed index relies on.
        Dm990T->so990TSchA->Clear();
        // A 501(c)(3) section keeps the rents list open; the social club test switches it to
        // 501(c)(7) to close it.
        Dm990T->ceGenTExmptSec->SetText(u"501(c)(3)"_s);
        const int row = Dm990T->so990TSchA->AddRow();
        Dm990T->so990TSchA->GetSchItem(row, u"TradeDesc")->SetText(u"Museum gift shop"_s);
        // The page reads its activity from the Schedule A grid's current row, so without this it
        // would show none.
        Dm990T->so990TSchA->SetCurrent(row);
    }
    // Several tests set the return year to 2020 or 2022; this puts it back to 2024 so the next
    // test does not inherit it.
    ~SchADetailPage() override { TaxApi->SetReturnYear(2024); }
    // From the list page, as the preparer comes: the page's own turn runs.
    S* Turn() { return dynamic_cast<S*>(Bed.TurnFrom(Bed.Forms().InputTSchA, Sch990TParts::DetailSchASupportPage())); }
    // Calls the given accessor on Dm990T with activity 0, the only activity the constructor made,
    // and returns that section's nested table.
    static TCalcSchedule* Nested(TCalcSchedule* (TDm990T::*get)(int) const) { return (Dm990T->*get)(0); }
    // Gives the object name of the widget holding keyboard focus, or an empty string when none has
    // it, so focus can be compared with control names.
    static QString Focused()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    // Each line holds tab-separated columns; the tests take column 0 as the row's name and the
    // rest as its amounts.
    QStringList Lines(const char16_t* list) const { return Bed.Control<TRkTabbedListBox>(list)->Lines(); }
    TPageBed Bed;
    // Records the message boxes the page raises; the social club test checks both their count and
    // their text.
    TMessageRecorder Messages;
};

// One list section of the page: its add and delete buttons, its list, the field that should take
// the cursor after an add, and the text typed there.
struct TSectionCase {
    const char16_t* Add;
    const char16_t* Delete;
    const char16_t* List;
    const char16_t* Focus;
    const char16_t* Typed;  // typed at once into the new row's first field
    // The accessor handed to Nested to reach this section's table of activity 0.
    TCalcSchedule* (TDm990T::*Table)(int) const;
    // The band of fields that opens only while a row of this section is selected.
    std::initializer_list<const char16_t*> Band;
};

// One entry per section, seven in all, in the order of TSection.
const TSectionCase kSections[] = {
    {u"bbAddRents", u"bbDeleteRents", u"lsRents", u"edAddressRents", u"12 Harbor Road", &TDm990T::Getso990TSchARents,
     {u"edAddressRents", u"edCityRents", u"edZipRents", u"SEdit1", u"SEdit2", u"sbDedDirConn"}},
    {u"bbAddDebt", u"bbDeleteDebt", u"lsDebt", u"edAddressDebt", u"40 Mill Street",
     &TDm990T::Getso990TSchADebt, {u"edDesc", u"SEdit5", u"edPercent", u"sbSLZaz", u"sbAcqDebt", u"sbBasis"}},
    {u"bbAddCtrlOrg", u"bbDeleteCtrlOrg", u"lsCtrlOrg", u"edCtrlOrg", u"Harbor Holdings Inc",
     &TDm990T::Getso990TSchACtrlOrg, {u"SEdit53", u"SEdit54", u"SEdit62"}},
    {u"bbAddInvInc", u"bbDeleteInvInc", u"lsInvInc", u"edInvInc", u"Bond interest",
     &TDm990T::Getso990TSchAInvInc, {u"SEdit22", u"sbDirConn", u"sbSetAsides"}},
    {u"bbAddExploit", u"bbDeleteExploit", u"lsExploit", u"edExploit", u"Museum tours",
     &TDm990T::Getso990TSchAExploit, {u"SEdit31", u"SEdit30"}},
    {u"bbAddAdver", u"bbDeleteAdver", u"lsAdver", u"edPeriodical", u"Museum Quarterly", &TDm990T::Getso990TSchAAdver,
     {u"cbConsol", u"SEdit49", u"SEdit47"}},
    {u"bbAddOfficer", u"bbDeleteOfficer", u"lsOfficer", u"edOfficer", u"Ruth Calloway", &TDm990T::Getso990TSchAOfficer,
     {u"cmBusName", u"SEdit66", u"SEdit65", u"SEdit50"}},
};

// Converts a UTF-16 literal to std::string so gtest can name the failing control.
std::string Name(const char16_t* text) { return QString::fromUtf16(text).toStdString(); }

// ---------------------------------------------------------------- sections

TEST_F(SchADetailPage, WithoutRowsEverySectionIsClosedAndBlank)
{
    Turn();
    for (const TSectionCase& c : kSections) {
        EXPECT_TRUE(Bed.Enabled(c.Add)) << Name(c.Add);
        EXPECT_FALSE(Bed.Enabled(c.Delete)) << Name(c.Delete);
        for (const char16_t* control : c.Band)
            EXPECT_FALSE(Bed.Enabled(control)) << Name(control);
        // Turning to the page must not create rows, or empty rows would appear in every list.
        EXPECT_EQ(Nested(c.Table)->RowCount(), 0) << "turning to the page adds no row";
    }
    EXPECT_TRUE(Bed.Enabled(u"SEdit36")) << "Part 3 belongs to the activity itself";
}

// Reached with no activity (a jump into a return whose activities went):
// an entry would make a Schedule A row of its own, so none is taken.
TEST_F(SchADetailPage, WithoutAnActivityNothingTakesAnEntry)
{
    // With the only activity removed, Activity() has no row to return and gives -1.
    Dm990T->so990TSchA->Clear();
    Turn();
    for (const char16_t* control : {u"SEdit36", u"SEdit42", u"cmMethod", u"bbAddRents", u"bbAddOfficer"})
        EXPECT_FALSE(Bed.Enabled(control)) << Name(control);
    // No entry was taken, so the Schedule A grid is still empty.
    EXPECT_EQ(Dm990T->so990TSchA->RowCount(), 0);
}

// An added row is selected, its band opens and the cursor waits in its
// empty name.
TEST_F(SchADetailPage, AnAddedRowIsSelectedWithTheCursorInItsName)
{
    for (const TSectionCase& c : kSections) {
        // The page is turned afresh for each section so that every case starts from the same
        // enabled state.
        Turn();
        Bed.Click(c.Add);
        TCalcSchedule* table = Nested(c.Table);
        ASSERT_EQ(table->RowCount(), 1) << Name(c.Add);
        // A new row's line starts with an empty name column.
        EXPECT_EQ(Lines(c.List).value(0).section(u'\t', 0, 0), QString()) << Name(c.Add);
        // Asserted, because the typing below goes to whatever widget holds focus.
        ASSERT_EQ(Focused(), QString::fromUtf16(c.Focus)) << Name(c.Add);
        // What is typed at once is the row's first entry, never added to a
        // word the program put there.
        TypeText(QApplication::focusWidget(), QString::fromUtf16(c.Typed));
        // Tab leaves the field, which stores the typed text in the row and rewrites its list line.
        PressKey(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Lines(c.List).value(0).section(u'\t', 0, 0), QString::fromUtf16(c.Typed)) << Name(c.Add);
        EXPECT_TRUE(Bed.Enabled(c.Delete)) << Name(c.Delete);
        for (const char16_t* control : c.Band)
            EXPECT_TRUE(Bed.Enabled(control)) << Name(control);

        // Deleting the only row leaves nothing selected, so Delete must close again.
        Bed.Click(c.Delete);
        EXPECT_EQ(table->RowCount(), 0) << Name(c.Delete);
        EXPECT_TRUE(Lines(c.List).isEmpty()) << Name(c.Delete);
        EXPECT_FALSE(Bed.Enabled(c.Delete)) << Name(c.Delete);
    }
}

TEST_F(SchADetailPage, AListLineShowsTheRowsAmountsRightJustified)
{
    TCalcSchedule* rents = Nested(&TDm990T::Getso990TSchARents);
    const int row = rents->AddRow();
    rents->GetSchItem(row, u"Address")->SetText(u"12 Main St"_s);
    rents->GetSchItem(row, u"City")->SetText(u"Springfield"_s);
    rents->GetSchItem(row, u"RentTotal")->SetText(u"12345"_s);
    rents->GetSchItem(row, u"Deducs")->SetText(u"2000"_s);
    // A row with only a city shows just "Dayton", with no leading comma and no amounts.
    const int cityOnly = rents->AddRow();
    rents->GetSchItem(cityOnly, u"City")->SetText(u"Dayton"_s);
    Turn();
    // Amounts get thousands separators and are right-justified to nine characters: "12,345" is
    // padded with three spaces and "2,000" with four; an empty amount becomes nine spaces.
    EXPECT_EQ(Lines(u"lsRents"), (QStringList{u"12 Main St, Springfield\t   12,345\t    2,000"_s,
                                              u"Dayton\t         \t         "_s}));
    // After the turn the first row is selected, so the total field SEdit12 shows its 12345 as
    // 12,345.
    EXPECT_EQ(Bed.Edit(u"SEdit12")->text(), u"12,345"_s) << "the first row is selected";

    // Leaving the address rewrites the line.
    Bed.Type(u"edAddressRents", u"14 Main St"_s, Qt::Key_Tab);
    // Only the first column is checked; it joins the new address and the city with ", ".
    EXPECT_EQ(Lines(u"lsRents").value(0).section(u'\t', 0, 0), u"14 Main St, Springfield"_s);
}

TEST_F(SchADetailPage, TabGoesThroughTheSelectedRowsFields)
{
    Turn();
    Bed.Click(u"bbAddRents");
    QStringList reached{Focused()};
    // At most eight tabs are pressed, and the loop stops early if focus leaves the application.
    for (int step = 0; step < 8 && QApplication::focusWidget(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        reached << Focused();
    }
    for (const char16_t* field : {u"edAddressRents", u"edCityRents", u"cmStateRents", u"edZipRents", u"SEdit1",
                                  u"SEdit2"})
        EXPECT_TRUE(reached.contains(QString::fromUtf16(field))) << Name(field) << " " << reached.join(u' ').toStdString();
    // The total is shown but is skipped by Tab.
    EXPECT_FALSE(reached.contains(u"SEdit12"_s)) << "the total takes no stop";
}

// Leaving the page drops the rows the preparer added and left empty.
TEST_F(SchADetailPage, LeavingThePageDropsEmptyRows)
{
    Turn();
    Bed.Click(u"bbAddAdver");
    // The periodical's name is left empty, so the Adver row has no entry at all.
    Bed.Type(u"edPeriodical", QString(), Qt::Key_Tab);
    Bed.Click(u"bbAddOfficer");
    Bed.Type(u"edOfficer", u"Dana Whitfield"_s, Qt::Key_Tab);
    // The empty row has to exist before leaving, so the later count of 0 shows that it was
    // dropped.
    ASSERT_EQ(Nested(&TDm990T::Getso990TSchAAdver)->RowCount(), 1);
    // Turning back to the Schedule A list page is what runs the cleanup.
    Bed.Turn(Bed.Forms().InputTSchA);
    EXPECT_EQ(Nested(&TDm990T::Getso990TSchAAdver)->RowCount(), 0);
    EXPECT_EQ(Nested(&TDm990T::Getso990TSchAOfficer)->RowCount(), 1);
}

// ---------------------------------------------------------------- enabling

TEST_F(SchADetailPage, ASocialClubEntersItsRentsOnTheListPage)
{
    // A 501(c)(7) social club is refused rents rows on this page.
    Dm990T->ceGenTExmptSec->SetText(u"501(c)(7)"_s);
    Turn();
    Bed.Click(u"bbAddRents");
    EXPECT_EQ(Nested(&TDm990T::Getso990TSchARents)->RowCount(), 0);
    ASSERT_EQ(Messages.Messages.size(), 1u);
    // Only the start of the message is compared, so the rest of its wording can change freely.
    EXPECT_TRUE(Messages.Messages[0].Text.startsWith(u"The following organizations: 501(c)(7)"_s));
    for (const char16_t* control : {u"edAddressRents", u"SEdit1", u"edLine6Inc"})
        EXPECT_FALSE(Bed.Enabled(control)) << Name(control);
    // The label lbPart5c71 is shown in place of the closed rents band.
    EXPECT_TRUE(Bed.Shown(u"lbPart5c71"));

    Dm990T->ceGenTExmptSec->SetText(u"501(c)(3)"_s);
    Turn();
    // The label's visibility is decided again at each turn, so with 501(c)(3) restored it hides.
    EXPECT_FALSE(Bed.Shown(u"lbPart5c71"));
}

TEST_F(SchADetailPage, AnExploitedActivityAnswersLinesFiveToSevenOnlyWithNetIncome)
{
    TCalcSchedule* exploit = Nested(&TDm990T::Getso990TSchAExploit);
    const int row = exploit->AddRow();
    exploit->GetSchItem(row, u"Net")->SetText(u"-200"_s);
    Turn();
    for (const char16_t* control : {u"SEdit28", u"SEdit27", u"SEdit24"})
        EXPECT_FALSE(Bed.Enabled(control)) << Name(control);
    EXPECT_TRUE(Bed.Enabled(u"SEdit31"));

    // The net follows the income at the recalculation that leaving it raises.
    exploit->GetSchItem(row, u"Net")->SetText(u"800"_s);
    // Typing into SEdit31 and leaving it raises a recalculation, which reads the net of 800 set
    // just above and opens SEdit28 and SEdit27.
    Bed.Type(u"SEdit31", u"1000"_s);
    for (const char16_t* control : {u"SEdit28", u"SEdit27"})
        EXPECT_TRUE(Bed.Enabled(control)) << Name(control);
}

TEST_F(SchADetailPage, AConsolidatedPeriodicalTakesItsFiguresFromItsPeriodicals)
{
    // Year 2022 with consolidation takes both gross and readership from the grid; 2020 takes only
    // the gross; without consolidation neither is taken. Read-only fields and a shown speed button
    // mark a figure taken from the grid.
    struct {
        int Year;
        bool Consolidated;
        bool GrossFromGrid, ReadershipFromGrid;
    } cases[] = {
        {2022, true, true, true},
        {2020, true, true, false},
        {2022, false, false, false},
    };
    TCalcSchedule* adver = Nested(&TDm990T::Getso990TSchAAdver);
    const int row = adver->AddRow();
    adver->GetSchItem(row, u"Name")->SetText(u"Museum Quarterly"_s);
    adver->GetSchItem(row, u"GainLoss")->SetText(u"1500"_s);
    for (const auto& c : cases) {
        TaxApi->SetReturnYear(c.Year);
        // The Consol item holds the text "Consol" when the periodical is consolidated and is empty
        // when it is not.
        adver->GetSchItem(row, u"Consol")->SetText(c.Consolidated ? u"Consol"_s : QString());
        // Turning again makes the page re-read the year and the flag.
        Turn();
        EXPECT_EQ(Bed.Edit(u"SEdit49")->isReadOnly(), c.GrossFromGrid) << c.Year;
        EXPECT_EQ(Bed.Edit(u"SEdit47")->isReadOnly(), c.GrossFromGrid) << c.Year;
        EXPECT_EQ(Bed.Shown(u"SpeedButton1"), c.GrossFromGrid) << c.Year;
        EXPECT_EQ(Bed.Edit(u"SEdit45")->isReadOnly(), c.ReadershipFromGrid) << c.Year;
        EXPECT_EQ(Bed.Edit(u"SEdit44")->isReadOnly(), c.ReadershipFromGrid) << c.Year;
        EXPECT_EQ(Bed.Shown(u"SpeedButton4"), c.ReadershipFromGrid) << c.Year;
        EXPECT_TRUE(Bed.Enabled(u"SEdit45")) << "a gain opens lines 5 to 8";
    }
    // A loss of -10 closes both SEdit45 and SEdit64.
    adver->GetSchItem(row, u"GainLoss")->SetText(u"-10"_s);
    Turn();
    EXPECT_FALSE(Bed.Enabled(u"SEdit45"));
    EXPECT_FALSE(Bed.Enabled(u"SEdit64"));
}

// ---------------------------------------------------------------- detail buttons

TEST_F(SchADetailPage, TheDetailButtonsOpenTheDialogOfTheYear)
{
    TCalcSchedule* debt = Nested(&TDm990T::Getso990TSchADebt);
    // One debt property and one consolidated periodical give the detail buttons a selected row to
    // open a dialog on.
    debt->GetSchItem(debt->AddRow(), u"Description")->SetText(u"Warehouse"_s);
    TCalcSchedule* adver = Nested(&TDm990T::Getso990TSchAAdver);
    adver->GetSchItem(adver->AddRow(), u"Name")->SetText(u"Museum Quarterly"_s);
    adver->GetSchItem(0, u"Consol")->SetText(u"Consol"_s);
    // Each case lists a year, the button to click, the object name of the dialog it should open,
    // and that dialog's column count when it is a grid dialog.
    struct {
        int Year;
        const char16_t* Button;
        QString Dialog;
        int Columns;
    } cases[] = {
        {2020, u"sbSLZaz", u"TFmDgSLZaz_20"_s, 7},  {2022, u"sbSLZaz", u"TFmDgSLZaz_21"_s, 7},
        {2022, u"sbBasis", u"TFmDgSLZaz_21"_s, 7},  {2020, u"SpeedButton1", u"TFmDgPeriodicals"_s, 3},
        {2022, u"SpeedButton1", u"TFmDgPeriodicals_21"_s, 5},
    };
    for (const auto& c : cases) {
        TaxApi->SetReturnYear(c.Year);
        Turn();
        QString opened;
        int columns = 0;
        // Runs when the dialog opens: it records the dialog's name and column count, then cancels
        // so the return is left unchanged.
        TDialogDriver driver([&](TQoDialog* dialog) {
            opened = dialog->objectName();
            if (auto* grid = dynamic_cast<TFmGridDlg*>(dialog))
                columns = int(grid->Fields().size());
            dialog->CancelClick();
        });
        Bed.Click(c.Button);
        EXPECT_EQ(opened, c.Dialog) << c.Year << " " << Name(c.Button);
        EXPECT_EQ(columns, c.Columns) << c.Year << " " << Name(c.Button);
    }
}

// The monthly grid is ready before the dialog opens on the selected property.
TEST_F(SchADetailPage, TheAcquisitionDebtOfANewPropertyStartsWithTwelveMonths)
{
    TCalcSchedule* debt = Nested(&TDm990T::Getso990TSchADebt);
    debt->GetSchItem(debt->AddRow(), u"Description")->SetText(u"Warehouse"_s);
    debt->GetSchItem(debt->AddRow(), u"Description")->SetText(u"Parking lot"_s);
    // Selecting the second property checks that the dialog follows the selection rather than
    // taking row 0.
    debt->SetCurrent(1);
    Turn();
    QString opened;
    // The starting values -2 and -1 stay in place if the dialog never opens, so a missing dialog
    // fails the checks.
    int row = -2, months = -1;
    QString numMo;
    TDialogDriver driver([&](TQoDialog* dialog) {
        opened = dialog->objectName();
        // The row reaches the dialog as the "n" property of its parameter object; -1 means there
        // was no parameter.
        row = dialog->Parameter() ? dialog->Parameter()->property("n").toInt() : -1;
        // The monthly grid of activity 0, property 1, which is read before the dialog is
        // cancelled.
        TCalcSchedule* grid = Dm990T->Getso990TSchADebtAcqDebt(0, 1);
        months = grid ? grid->RowCount() : -1;
        // NumMo is read only when a monthly row exists, so an empty grid cannot index row 0.
        numMo = months > 0 ? grid->GetSchItem(0, u"NumMo")->Text() : QString();
        dialog->CancelClick();
    });
    Bed.Click(u"sbAcqDebt");
    EXPECT_EQ(opened, u"TFmDgT3AcqDebt_20"_s);
    EXPECT_EQ(row, 1) << "the selected property";
    // The twelve months are held in a single monthly row whose NumMo is 12.
    EXPECT_EQ(months, 1);
    EXPECT_EQ(numMo, u"12"_s);
    // Only the selected property's monthly grid is filled.
    EXPECT_EQ(Dm990T->Getso990TSchADebtAcqDebt(0, 0)->RowCount(), 0) << "the other property is left alone";
}

}  // namespace
