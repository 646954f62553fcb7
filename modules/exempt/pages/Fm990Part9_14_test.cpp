// The Part IX functional-expense page over the demo food bank: which edits
// are entries and which results for each kind of organization, at page turn;
// entries land in their column's row and the totals follow; the dialogs of
// lines 4, 11g and 24 by the organization's status.
#include "modules/exempt/pages/Fm990Part9_14.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/FmdgMemBene.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Part9Test : public ::testing::Test {
protected:
    TPageBed bed;
    TDmNClc& n = *DmNClc;
    TPageForm* page = bed.Turn(bed.Forms().InputPart9);
    ICalcElement* Cell(int column, const char16_t* field) const
    {
        return n.soFuncExp->GetSchItem(column, QStringView(field));
    }
    // Another status, applied as the preparer would see it: on the next visit.
    void BecomeStatus(const QString& status)
    {
        n.ceGenExemptStatus->SetText(status);
        page = bed.TurnFrom(bed.Forms().InputPart8, bed.Forms().InputPart9);
    }
};

// What the preparer meets in an edit.
enum TState { Entry, Result, BoldResult, Disabled };

TState StateOf(const TSEdit* edit)
{
    if (!edit->isEnabled())
        return Disabled;
    if (!edit->isReadOnly()) {
        EXPECT_EQ(edit->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << edit->objectName().toStdString();
        return Entry;
    }
    EXPECT_NE(edit->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << edit->objectName().toStdString();
    return edit->font().bold() ? BoldResult : Result;
}

struct TStateCase {
    const char16_t* Edit;
    TState State;
};

TEST_F(Part9Test, EntriesAndResultsFollowTheOrganizationsStatusFromThePageTurn)
{
    ASSERT_NE(dynamic_cast<TFm990Part9_14*>(page), nullptr);
    ASSERT_TRUE(n.c3());
    const TStateCase charity[] = {
        {u"SEdit1", BoldResult}, {u"SEdit2", Entry},       // line 1
        {u"SEdit5", BoldResult}, {u"SEdit6", Result},      // line 4, from its dialog
        {u"SEdit7", BoldResult}, {u"SEdit8", Entry},  {u"SEdit10", Entry},
        {u"SEdit55", BoldResult}, {u"SEdit56", Result}, {u"SEdit58", Result},  // 11g, from its grid
        {u"SEdit105", BoldResult}, {u"SEdit106", Entry}, {u"SEdit107", Entry}, {u"SEdit108", BoldResult},
        {u"SEdit113", BoldResult}, {u"SEdit116", Result}, {u"SEdit123", Result},  // line 24, from its grid
        {u"SEdit114", Result}, {u"SEdit122", Result},  // line 25
        {u"SEdit124", BoldResult}, {u"SEdit125", Entry},
        {u"SEdit117", Result}, {u"SEdit118", Result}, {u"SEdit119", Entry},
    };
    for (const TStateCase& c : charity) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        EXPECT_EQ(StateOf(bed.Edit(c.Edit)), c.State);
    }

    BecomeStatus(u"501(c)(6)"_s);
    const TStateCase league[] = {
        {u"SEdit1", Entry}, {u"SEdit2", Disabled},
        {u"SEdit5", Result}, {u"SEdit6", Disabled},
        {u"SEdit7", Result}, {u"SEdit8", Disabled},  // line 5 comes from Part VII
        {u"SEdit3", Entry}, {u"SEdit4", Disabled}, {u"SEdit14", Disabled},
        {u"SEdit55", Result}, {u"SEdit105", Result}, {u"SEdit113", Result},
        {u"SEdit124", Entry}, {u"SEdit127", Disabled},
    };
    for (const TStateCase& c : league) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        EXPECT_EQ(StateOf(bed.Edit(c.Edit)), c.State);
    }

    // And back: the page is made once, the state follows each turn.
    BecomeStatus(u"501(c)(3)"_s);
    for (const TStateCase& c : charity) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        EXPECT_EQ(StateOf(bed.Edit(c.Edit)), c.State);
    }
}

TEST_F(Part9Test, TheDemoShowsItsExpensesAndAnEntryLandsInItsColumn)
{
    // Column (A) shows the row-0 cell of the line, (B) row 1 and so on.
    EXPECT_EQ(bed.Edit(u"SEdit8")->text(), QLocale().toString(Cell(1, u"OfficerComp")->AsAmount()));
    EXPECT_FALSE(Cell(0, u"Total")->IsEmpty());
    EXPECT_EQ(bed.Edit(u"SEdit114")->text(), QLocale().toString(Cell(0, u"Total")->AsAmount()));

    struct TCase {
        const char16_t* Edit;
        int Column;
        const char16_t* Field;
    };
    const TCase cases[] = {
        {u"SEdit4", 1, u"OtherSalaries"},
        {u"SEdit13", 2, u"OtherSalaries"},
        {u"SEdit62", 3, u"Advertising"},
        {u"SEdit92", 1, u"GrantsToInd"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        const qint64 line = Cell(0, c.Field)->AsAmount();
        const qint64 total = Cell(c.Column, u"Total")->AsAmount();
        const qint64 old = Cell(c.Column, c.Field)->AsAmount();
        bed.Type(c.Edit, u"2500"_s);
        EXPECT_EQ(Cell(c.Column, c.Field)->AsAmount(), 2500);
        // Column (A) of the line and the column's total follow.
        EXPECT_EQ(Cell(0, c.Field)->AsAmount(), line + 2500 - old);
        EXPECT_EQ(Cell(c.Column, u"Total")->AsAmount(), total + 2500 - old);
    }
    // The total of line 25, column (B), on the screen.
    EXPECT_EQ(bed.Edit(u"SEdit115")->text(), QLocale().toString(Cell(1, u"Total")->AsAmount()));

    // Letters never reach the table.
    TMessageCatcher messages;
    bed.Type(u"SEdit16", u"9o0"_s);
    EXPECT_NE(Cell(1, u"PensionContrib")->Text(), u"9o0"_s);
}

TEST_F(Part9Test, TheOtherExpenseGridsFitTheOrganization)
{
    struct TCase {
        const char16_t* Status;
        const char16_t* Edit;
        const char* DialogClass;
        const char* Caption;
        TCalcSchedule* Table;
    };
    const TCase cases[] = {
        {u"501(c)(3)", u"SEdit116", "TfmDgOthExpAlloc", "Other Expenses", n.soOthExp},
        {u"501(c)(3)", u"SEdit56", "TfmDgOthExpAlloc", "Other fees for services", n.soOthFees},
        {u"501(c)(6)", u"SEdit113", "TfmDgOthExpTot", "Other Expenses", n.soOthExp},
        {u"501(c)(6)", u"SEdit55", "TfmDgOthExpTot", "Other fees for services", n.soOthFees},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString() + " " + QString::fromUtf16(c.Status).toStdString());
        BecomeStatus(QString::fromUtf16(c.Status));
        const int rows = c.Table->RowCount();
        const QString first = c.Table->GetSchItem(0, u"Desc")->Text();
        QString shown;
        QString title;
        int currentRow = -1;
        TDialogDriver driver([&](TQoDialog* dialog) {
            shown = dialog->objectName();
            title = dialog->windowTitle();
            auto* grid = static_cast<TFmGridDlg*>(dialog);
            currentRow = grid->Grid->currentRow();
            // Changes that Cancel must put back.
            grid->sbInsert->click();
            grid->Grid->item(0, 0)->setText(u"Changed"_s);
            grid->CancelClick();
        });
        bed.Edit(c.Edit)->EnterDetail();
        EXPECT_EQ(shown.toStdString(), c.DialogClass);
        EXPECT_EQ(title.toStdString(), c.Caption);
        EXPECT_EQ(currentRow, rows - 1);  // opened on the last row
        EXPECT_EQ(c.Table->RowCount(), rows);
        EXPECT_EQ(c.Table->GetSchItem(0, u"Desc")->Text(), first);
    }
}

TEST_F(Part9Test, TheMembershipBenefitsDialogFeedsLine4AndCancelPutsItBack)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "ok" : "cancel");
        const QString before = n.ceMemBeneDeath->Text();
        TDialogDriver driver([&](TQoDialog* dialog) {
            ASSERT_NE(dynamic_cast<TfmdgMemBene*>(dialog), nullptr);
            // The dialog opens on its first amount.
            EXPECT_EQ(dialog->focusWidget(), FindControl<TSEdit>(dialog, u"SEdit9"_s));
            bed.Type(FindControl<TSEdit>(dialog, u"SEdit9"_s), u"1200"_s);
            bed.Type(FindControl<TSEdit>(dialog, u"SEdit2"_s), u"300"_s);
            EXPECT_EQ(FindControl<TSEdit>(dialog, u"SEdit7"_s)->text(), u"1,500"_s);
            ok ? dialog->OkClick() : dialog->CancelClick();
        });
        bed.Edit(u"SEdit6")->EnterDetail();
        EXPECT_EQ(n.ceMemBeneDeath->Text(), ok ? u"1200"_s : before);
        // (The line's edit has the focus again: it shows its figure plain.)
        EXPECT_EQ(bed.Edit(u"SEdit6")->text().remove(u','), ok ? u"1500"_s : QString());
        EXPECT_EQ(Cell(1, u"Benefits")->Text(), ok ? u"1500"_s : QString());
    }
}

TEST_F(Part9Test, AnEfileJumpLandsOnLine24)
{
    EXPECT_TRUE(page->SetFocusControl(u"sedit113"_s));
    EXPECT_EQ(page->focusWidget(), bed.Edit(u"SEdit113"));
}

}  // namespace
