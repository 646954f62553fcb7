// The list-to-schedule binder on a small list page of its own over the
// return's compensation table, in the demo client the host opened.
#include "modules/exempt/pages/SchUpdater.h"

#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// A list page as the compensation pages make it: the list, the row's name,
// amount and a Yes/No box bound to the current row, a delete button.
class TListPage : public TPageForm {
public:
    // Builds one section. Selecting a line in the list runs lsClick. Only the name and
    // compensation edits feed the list and run ListEditExit when left. The title edit and the
    // Officer box are bound to the row but do not appear in its line.
    TListPage()
    {
        BuildPage(this, Page(u"Compensation"_s, {
            Section(u"Officers"_s, {
                Row({List(u"ls"_s, {40}).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
                Row(u"Name:"_s, {Edit(u"SEdit6"_s, u"DmNClc.soEmpComp.Name"_s).To(&SEdit6)
                                    .Exit([this](TSEdit*) { ListEditExit(); })}),
                Row(u"Compensation:"_s, {Amount(u"SEdit9"_s, u"DmNClc.soEmpComp.Comp"_s).To(&SEdit9)
                                            .Exit([this](TSEdit*) { ListEditExit(); })}),
                Row(u"Title:"_s, {Edit(u"SEdit7"_s, u"DmNClc.soEmpComp.Title"_s).To(&SEdit7)}),
                Row(u"Officer?"_s, {Check(u"QoCheckBox1"_s, u"DmNClc.soEmpComp.Officer"_s, u"Officer"_s).To(&QoCheckBox1)}),
                Row({Button(u"bbDelete"_s, u"Delete"_s).To(&bbDelete)}),
            }),
        }));
    }
    // Records each sender instead of recalculating, so the deletion tests can check that exactly
    // one recalculation came from the binder.
    void Recalculate(QObject* sender) override { Senders.push_back(sender); }

    // Follows the order of a page turn: the calc layer is set up, the binder is made with section
    // "A", and then every section is initialized, which selects a line and fills the inputs.
    void Turn()
    {
        SetupCalcLayer();
        FScheduleUpdater = std::make_unique<TScheduleUpdater>(this);
        FScheduleUpdater->AddListSection(u"A"_s, [this](TScheduleListInput* section) {
            section->so = DmNClc->soEmpComp;
            section->ls = ls;
            // The name is left as typed, then a tab, then the compensation right-justified in nine
            // characters.
            section->SetListFormat(u"%-s\t%9s"_s);
            section->SetEditsThatUpdateList({u"Name"_s, u"Comp"_s}, {SEdit6, SEdit9});
            section->SetEditsAssociatedWithList({SEdit6, SEdit9, SEdit7, QoCheckBox1});
            section->SetDeleteButton(bbDelete);
            // The title edit is enabled only when TitleOpen is set and the binder would enable it;
            // every other input takes the binder's state.
            section->OnEnable = [this](QWidget* input, bool state) { return input == SEdit7 ? TitleOpen && state : state; };
        });
        FScheduleUpdater->InitializeScreen();
    }
    // Leaving the page frees the binder; handlers that run later find none.
    void Leave() { FScheduleUpdater.reset(); }

    // Counts every time the list's click is raised, including the one from SelectListItem. The
    // null check makes a click after Leave do nothing.
    void lsClick()
    {
        ++Clicks;
        if (FScheduleUpdater) {
            FScheduleUpdater->SetSection(u"A"_s);
            FScheduleUpdater->UpdateEdits();
        }
    }
    // Rewrites the selected line from the edits when an edit that feeds the list is left.
    void ListEditExit()
    {
        if (FScheduleUpdater) {
            FScheduleUpdater->SetSection(u"A"_s);
            FScheduleUpdater->UpdateListItem();
        }
    }

    TRkTabbedListBox* ls = nullptr;
    TSEdit* SEdit6 = nullptr;
    TSEdit* SEdit9 = nullptr;
    TSEdit* SEdit7 = nullptr;
    TQoCheckBox* QoCheckBox1 = nullptr;
    QPushButton* bbDelete = nullptr;
    std::unique_ptr<TScheduleUpdater> FScheduleUpdater;
    std::vector<QObject*> Senders;
    bool TitleOpen = true;
    int Clicks = 0;
};

class SchUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table belongs to the shared calc module, so rows left by earlier tests are deleted
        // and its current row is reset.
        Table = DmNClc->soEmpComp;
        while (Table->RowCount() > 0)
            Table->DeleteRecord(0);
        Table->SetCurrent(0);
        // Messages are captured and answered with OK, so no message box waits for a click.
        FPreviousHandler = SetMessageHandler([this](const TMessageRequest& request) {
            Messages << request.Text;
            return int(mrOk);
        });
    }
    void TearDown() override { SetMessageHandler(FPreviousHandler); }

    // Writes straight into the table, as in a return opened with employees already entered.
    void AddEmployee(const QString& name, const QString& comp)
    {
        const int row = Table->AddRow();
        Table->GetSchItem(row, u"Name")->SetText(name);
        Table->GetSchItem(row, u"Comp")->SetText(comp);
    }
    // The page shown and turned to, as the host turns to a page.
    TListPage& Open()
    {
        Page = std::make_unique<TListPage>();
        ShowActive(Page.get());
        Page->Turn();
        return *Page;
    }
    // A line counts as selected only when it is current and also drawn as selected, the same rule
    // the binder uses.
    int Selected() const { return Page->ls->currentItem() && Page->ls->currentItem()->isSelected() ? Page->ls->currentRow() : -1; }

    TPageBed Bed;
    TCalcSchedule* Table = nullptr;
    std::unique_ptr<TListPage> Page;
    QStringList Messages;

private:
    TMessageHandler FPreviousHandler;
};

TEST(ListLineFormat, FillsTheColumnsAsTheFormatSays)
{
    struct TCase {
        QString Format;
        QStringList Values;
        QString Line;
    };
    // The second case shows missing values padded to their width, eight spaces each. The last case
    // shows "%%" giving one percent sign.
    const TCase cases[] = {
        {u"%-s\t%9s"_s, {u"Ann Lee"_s, u"52000"_s}, u"Ann Lee\t    52000"_s},
        {u"%-s\t%8s\t%8s"_s, {u"NameTypeGrant"_s, {}, {}}, u"NameTypeGrant\t        \t        "_s},
        {u"%-s"_s, {u"Only"_s}, u"Only"_s},
        {u"%8s"_s, {u"1234567890"_s}, u"1234567890"_s},  // a longer text is not cut
        {u"%s|%s"_s, {u"a"_s}, u"a|"_s},                  // a missing value is empty
        {u"100%% %s"_s, {u"x"_s}, u"100% x"_s},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FormatListLine(c.Format, c.Values), c.Line) << c.Format.toStdString();
}

TEST_F(SchUpdaterTest, FillsTheListFromTheRowsAndShowsTheCurrentRow)
{
    AddEmployee(u"Ann Lee"_s, u"52000"_s);
    AddEmployee(u"Bo Diaz"_s, u"48000"_s);
    Table->SetCurrent(1);
    TListPage& page = Open();

    // Each amount gets thousands separators and is right-justified in nine: "52,000" is six
    // characters, so three spaces go before it.
    EXPECT_EQ(page.ls->Lines(), (QStringList{u"Ann Lee\t   52,000"_s, u"Bo Diaz\t   48,000"_s}));
    // Current row 1, set before opening, is the line that ends up selected.
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(page.SEdit6->text(), u"Bo Diaz"_s);
    EXPECT_TRUE(page.SEdit6->isEnabled());
    // SelectListItem raised the list's click, so lsClick ran at least once.
    EXPECT_GE(page.Clicks, 1);  // the list's click was raised for the page
}

TEST_F(SchUpdaterTest, ACurrentRowBeyondTheLastIsResetToTheFirst)
{
    AddEmployee(u"Ann Lee"_s, u"52000"_s);
    Table->SetCurrent(5);
    Open();
    EXPECT_EQ(Table->Current(), 0);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Page->SEdit6->text(), u"Ann Lee"_s);
}

TEST_F(SchUpdaterTest, SelectingALineMakesItsRowCurrentAndRebindsTheInputs)
{
    AddEmployee(u"Ann Lee"_s, u"52000"_s);
    AddEmployee(u"Bo Diaz"_s, u"48000"_s);
    TListPage& page = Open();

    page.ls->setCurrentRow(1);
    page.lsClick();
    EXPECT_EQ(Table->Current(), 1);
    EXPECT_EQ(page.SEdit6->text(), u"Bo Diaz"_s);
    // The amount edit shows its value with separators.
    EXPECT_EQ(page.SEdit9->text(), u"48,000"_s);

    // An entry now goes to the row selected, not to the first.
    page.SEdit7->setFocus();
    // The title typed here must land in row 1, which proves the calc layer moved to row 1 and was
    // not left on row 0.
    TypeText(page.SEdit7, u"Treasurer"_s);
    page.MakeExit();
    EXPECT_EQ(Table->GetSchItem(1, u"Title")->Text(), u"Treasurer"_s);
    EXPECT_EQ(Table->GetSchItem(0, u"Title")->Text(), QString());
}

TEST_F(SchUpdaterTest, AnEmptyTableLeavesTheInputsClearedAndDisabledAndNavigationAddsNoRow)
{
    // With no rows, SelectListItem sets current to 0 and selects nothing, so EnableEdits disables
    // and clears every input.
    TListPage& page = Open();
    EXPECT_EQ(page.ls->count(), 0);
    EXPECT_EQ(Table->Current(), 0);
    for (QWidget* input : std::initializer_list<QWidget*>{page.SEdit6, page.SEdit9, page.SEdit7, page.QoCheckBox1})
        EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
    EXPECT_TRUE(page.SEdit6->text().isEmpty());
    EXPECT_FALSE(page.QoCheckBox1->isChecked());

    // Moving about the page, clicking the empty list, turning to it again.
    PressKeyOnFocus(Qt::Key_Tab);
    // None of these calls may add a row: a click with nothing selected, a reselect and rebind, and
    // a second turn with a new binder.
    page.lsClick();
    page.FScheduleUpdater->SelectListItem();
    page.FScheduleUpdater->UpdateEdits();
    page.Leave();
    page.Turn();
    EXPECT_EQ(Table->RowCount(), 0);
}

// A new row starts empty and the first input has the focus: what the
// preparer types at once is the row's name, never added to a word the
// program put there.
TEST_F(SchUpdaterTest, AddingARowSelectsItEmptyAndTheFirstInputTakesItsName)
{
    AddEmployee(u"Ann Lee"_s, u"52000"_s);
    TListPage& page = Open();
    // Disabled first, so that AddItemToList's enabling can be seen.
    EnableControl(page.bbDelete, false);

    page.FScheduleUpdater->AddItemToList();
    ASSERT_EQ(Table->RowCount(), 2);
    EXPECT_EQ(Table->GetSchItem(1, u"Name")->Text(), QString());
    // The new row's line is an empty name, a tab, and nine spaces for the empty compensation.
    EXPECT_EQ(page.ls->Lines().last(), u"\t         "_s);
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(Table->Current(), 1);
    EXPECT_TRUE(page.bbDelete->isEnabled());
    // The first input has the focus, so typing goes straight into the new row's name.
    ASSERT_EQ(QApplication::focusWidget(), page.SEdit6);
    TypeText(QApplication::focusWidget(), u"Bo Park"_s);
    // Tab leaves the name edit; the row then holds the name and the line is rewritten from the
    // edits.
    PressKey(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Table->GetSchItem(1, u"Name")->Text(), u"Bo Park"_s);
    EXPECT_EQ(page.ls->Lines().last(), u"Bo Park\t         "_s);

    // The blank add leaves the delete button as it was.
    EnableControl(page.bbDelete, false);
    // The same add without touching the delete button, which stays disabled.
    page.FScheduleUpdater->AddBlankItemToList();
    EXPECT_EQ(Table->RowCount(), 3);
    EXPECT_FALSE(page.bbDelete->isEnabled());
}

TEST_F(SchUpdaterTest, LeavingAnEditThatFeedsTheListRewritesItsLine)
{
    AddEmployee(u"Ann Lee"_s, u"52000"_s);
    TListPage& page = Open();
    page.SEdit9->setFocus();
    // selectAll makes the typed text replace "52000" instead of being added to it.
    page.SEdit9->selectAll();
    TypeText(page.SEdit9, u"61000"_s);
    // The exit stores 61000 in the row and rewrites the line with separators.
    page.MakeExit();
    EXPECT_EQ(Table->GetSchItem(0, u"Comp")->Text(), u"61000"_s);
    EXPECT_EQ(page.ls->Lines(), (QStringList{u"Ann Lee\t   61,000"_s}));
}

TEST_F(SchUpdaterTest, DeletingSelectsTheLineThatTookItsPlaceAndRecalculates)
{
    struct TCase {
        int Rows;
        int Deleted;
        int SelectedAfter;  // -1: none
        QString ShownAfter;
    };
    const TCase cases[] = {
        {3, 1, 1, u"Row 3"_s},   // a middle row: the next takes its place
        {3, 2, 1, u"Row 2"_s},   // the last: the new last
        {1, 0, -1, QString()},   // the only one: nothing left to show
    };
    for (const TCase& c : cases) {
        // Empties the table again, because each case starts from its own rows.
        SetUp();
        for (int i = 1; i <= c.Rows; ++i)
            AddEmployee(u"Row %1"_s.arg(i), QString::number(i * 1000));
        TListPage& page = Open();
        // The line to delete is made current and its row is bound, as a click would do.
        page.ls->setCurrentRow(c.Deleted);
        page.lsClick();
        // The delete button is disabled and the senders cleared, so the checks see only what the
        // deletion did.
        EnableControl(page.bbDelete, false);
        page.Senders.clear();

        page.FScheduleUpdater->DeleteItemFromList();
        EXPECT_EQ(Table->RowCount(), c.Rows - 1);
        EXPECT_EQ(page.ls->count(), c.Rows - 1);
        EXPECT_EQ(Selected(), c.SelectedAfter) << c.Deleted;
        EXPECT_EQ(page.SEdit6->text(), c.ShownAfter) << c.Deleted;
        // The name edit is enabled only when a line is still selected.
        EXPECT_EQ(page.SEdit6->isEnabled(), c.SelectedAfter >= 0);
        EXPECT_TRUE(page.bbDelete->isEnabled());
        // Exactly one recalculation, with the binder as the sender.
        EXPECT_EQ(page.Senders, std::vector<QObject*>{page.FScheduleUpdater.get()});
        EXPECT_TRUE(Messages.isEmpty());
    }
}

TEST_F(SchUpdaterTest, DeletingWithNoLineSelectedOnlyTellsThePreparer)
{
    AddEmployee(u"Ann Lee"_s, u"52000"_s);
    TListPage& page = Open();
    // With no current line and no selection, SelectedLine answers -1.
    page.ls->clearSelection();
    page.ls->setCurrentRow(-1);
    page.Senders.clear();
    page.FScheduleUpdater->DeleteItemFromList();
    // The captured message is the only effect: no row is deleted and no recalculation is raised.
    EXPECT_EQ(Messages, QStringList{u"No item selected"_s});
    EXPECT_EQ(Table->RowCount(), 1);
    EXPECT_TRUE(page.Senders.empty());
}

TEST_F(SchUpdaterTest, TheEnablingCallbackDecidesAndClearsOnlyWhatHasNoRow)
{
    AddEmployee(u"Ann Lee"_s, u"52000"_s);
    Table->GetSchItem(0, u"Title")->SetText(u"Director"_s);
    TListPage& page = Open();
    // Turning the flag off changes nothing until the binder works out the enabled states again.
    page.TitleOpen = false;
    // The binder's own state stays enabled because a row is selected, so nothing is cleared; the
    // callback turns off only the title edit.
    page.FScheduleUpdater->EnableEdits();
    EXPECT_FALSE(page.SEdit7->isEnabled());
    EXPECT_TRUE(page.SEdit6->isEnabled());
    // Kept from the preparer, not erased: the row still holds it and shows it.
    EXPECT_EQ(page.SEdit7->text(), u"Director"_s);
    EXPECT_EQ(Table->GetSchItem(0, u"Title")->Text(), u"Director"_s);
}

TEST_F(SchUpdaterTest, AnExitAfterTheBinderWasFreedDoesNothingMore)
{
    AddEmployee(u"Ann Lee"_s, u"52000"_s);
    TListPage& page = Open();
    const QStringList lines = page.ls->Lines();
    page.SEdit6->setFocus();
    page.SEdit6->selectAll();
    TypeText(page.SEdit6, u"Ann Lee-Park"_s);
    // The binder is freed before the edit is left, as when the page is left with the focus in an
    // edit.
    page.Leave();
    // The exit still stores the entry, but ListEditExit finds no binder, so the line keeps its old
    // text.
    page.MakeExit();
    EXPECT_EQ(Table->GetSchItem(0, u"Name")->Text(), u"Ann Lee-Park"_s);  // the entry itself is kept
    EXPECT_EQ(page.ls->Lines(), lines);
    EXPECT_EQ(Table->RowCount(), 1);
}

TEST_F(SchUpdaterTest, TwoSectionsLeaveTheOneAddedLastActive)
{
    AddEmployee(u"Ann Lee"_s, u"52000"_s);
    TListPage& page = Open();
    auto* other = new TRkTabbedListBox(&page);
    // AddSection skips the checks. Neither list field has an edit, so these lines come only from
    // the contractor table.
    page.FScheduleUpdater->AddSection(u"B"_s, DmNClc->soContractor, other, u"%-s\t%9s"_s, {u"Name"_s, u"Comp"_s},
                                      {nullptr, nullptr}, {page.SEdit7});
    // Initializes A and then B again, which leaves B active.
    page.FScheduleUpdater->InitializeScreen();
    EXPECT_EQ(page.FScheduleUpdater->Section(), u"B"_s);
    EXPECT_EQ(other->count(), DmNClc->soContractor->RowCount());
    EXPECT_THROW(page.FScheduleUpdater->SetSection(u"C"_s), Exception);
}

TEST_F(SchUpdaterTest, ASectionMissingAPartIsRefusedWithItsMessage)
{
    TListPage& page = Open();
    struct TCase {
        std::function<void(TScheduleListInput*)> Setup;
        const char* Message;
    };
    // A setup that passes every check; each case below undoes one part of it or stops before it.
    auto complete = [&page](TScheduleListInput* s) {
        s->so = DmNClc->soEmpComp;
        s->ls = page.ls;
        s->SetListFormat(u"%-s"_s);
        s->SetEditsThatUpdateList({u"Name"_s}, {page.SEdit6});
        s->SetEditsAssociatedWithList({page.SEdit6});
    };
    // The checks run in the order so, ls, format, fields, inputs, so each case fills in just
    // enough to pass the checks before the one it fails.
    const TCase cases[] = {
        {nullptr, "OnSetup must be defined"},
        {[&](TScheduleListInput* s) { complete(s); s->so = nullptr; }, "TScheduleUpdater.so not assigned"},
        {[&](TScheduleListInput* s) { complete(s); s->ls = nullptr; }, "TScheduleUpdater.ls not assigned"},
        {[&](TScheduleListInput* s) { s->so = DmNClc->soEmpComp; s->ls = page.ls; }, "TScheduleUpdater.ListFormat is blank"},
        {[&](TScheduleListInput* s) { s->so = DmNClc->soEmpComp; s->ls = page.ls; s->SetListFormat(u"%s"_s); },
         "TScheduleUpdater.slListBoxFields.Count is zero"},
        {[&](TScheduleListInput* s) {
             s->so = DmNClc->soEmpComp; s->ls = page.ls; s->SetListFormat(u"%s"_s);
             s->SetEditsThatUpdateList({u"Name"_s}, {page.SEdit6});
         }, "TScheduleUpdater.FInputs.Count is zero"},
        {[&](TScheduleListInput* s) { complete(s); s->SetListFormat(QString()); }, "ListFormat cannot be null"},
    };
    // No failing case may leave a section behind.
    const int before = page.FScheduleUpdater->SectionCount();
    for (const TCase& c : cases) {
        try {
            // The last case throws from SetListFormat inside the setup itself, and that error
            // reaches the caller unchanged.
            page.FScheduleUpdater->AddListSection(u"X"_s, c.Setup);
            ADD_FAILURE() << "accepted: " << c.Message;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), QString::fromLatin1(c.Message));
        }
    }
    EXPECT_EQ(page.FScheduleUpdater->SectionCount(), before);
}

}  // namespace
