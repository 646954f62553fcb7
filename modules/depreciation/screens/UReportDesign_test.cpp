// The report designer driven as the preparer drives it: clicks, typing and
// Tab over the real widgets, on the screens' test bed, with the report file
// in a folder of the test's own.

#include "modules/depreciation/screens/UReportDesign.h"

#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/FormTestKit_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Each test gets its own temporary folder, the screens' test bed, one designer page, a catcher for
// refusal messages, and a handler that records every question and answers with Reply. The shared
// report list points at the folder's file during the test and goes back afterwards.
class ReportDesigner : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The report and query lists are shared globals, made on first need and reused by every
        // later test.
        if (!Reports || !Querys)
            CreateZazCustomLists();
        // The list's own file name is kept so TearDown can restore it. Emptying the list keeps
        // reports from an earlier test off the page.
        FSavedFile = Reports->FileName();
        Reports->SetFileName(FileName());
        Reports->Clear();
        // Each question's text lands in Asked, and the question gets Reply as its answer: mrYes
        // unless a test sets mrNo first.
        FPrevious = SetMessageHandler([this](const TMessageRequest& r) {
            Asked << r.Text;
            return Reply;
        });
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: first the earlier handler, then the emptied list, then its file
        // name.
        SetMessageHandler(FPrevious);
        Reports->Clear();
        Reports->SetFileName(FSavedFile);
    }
    QString FileName() const { return Dir.filePath(u"DReports.txt"_s); }
    // The reports as the file holds them, read by a list of its own.
    std::unique_ptr<TZazCustomReports> Saved() const
    {
        // A second list reads the file, so a test checks what was written to disk, not what the
        // page holds in memory.
        auto saved = std::make_unique<TZazCustomReports>(FileName());
        saved->ReadFile();
        return saved;
    }
    void Open()
    {
        // As the host shows a page: its (empty) calc layer set up, then activated.
        Page.Binding().SetupCalcLayer();
        Page.PageFormActivate();
        // The page is shown so its edits can take focus, which Enter and the hasFocus checks need.
        ShowActive(&Page);
    }
    static void Click(TRkTabbedListBox* list, int row)
    {
        // A real mouse click at the row's centre, so the list's click handling runs as it does for
        // the preparer.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    static int RowOfKey(TRkTabbedListBox* list, const QString& key, int field)
    {
        // Returns the first row whose tab-separated field equals the key, or -1 when none does.
        // lsLeft keeps a field's key in field 1 and its display name in field 0.
        for (int row = 0; row < list->count(); ++row)
            if (list->GetField(row, field) == key)
                return row;
        return -1;
    }
    // Types over an edit's text and leaves it with Tab.
    void Enter(QLineEdit* edit, const QString& text)
    {
        // Select-all and Backspace empty the edit before typing. Leaving with Tab is what runs the
        // page's exit handler for that edit.
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        PressKey(edit, Qt::Key_Backspace);
        TypeText(edit, text);
        PressKeyOnFocus(Qt::Key_Tab);
    }
    // Picks the available fields of the keys and adds them.
    void Add(const QStringList& keys)
    {
        // Only the named keys end up selected, whatever an earlier Add left selected.
        Page.lsLeft->clearSelection();
        for (const QString& key : keys) {
            const int row = RowOfKey(Page.lsLeft, key, 1);
            // An ASSERT inside this helper ends only Add, not the calling test, which then fails
            // on its later checks.
            ASSERT_GE(row, 0) << key.toStdString();
            Page.lsLeft->item(row)->setSelected(true);
        }
        Page.BtLeftToRight->click();
    }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir Dir;
    TZazScreenBed Bed;
    TFmReportDesign Page;
    // Gathers the messages the page refuses input with; Take hands them over and starts the catch
    // anew.
    TMessageCatcher Refused;
    QStringList Asked;
    // The answer every question gets until a test changes it.
    int Reply = mrYes;

private:
    QString FSavedFile;
    TMessageHandler FPrevious;
};

// Walks one report through its life: created and saved at once, renamed, refused a duplicate name,
// given fields, reordered, edited, saved on leaving, and read back by a fresh page.
TEST_F(ReportDesigner, ANewReportIsNamedTypedLaidOutSavedAndReadBack)
{
    Open();
    EXPECT_EQ(Page.ls->count(), 0);
    EXPECT_FALSE(Page.edName->isEnabled());
    EXPECT_FALSE(Page.bbDelete->isEnabled());

    // A new report is saved at once, typed "Schedule", without fields.
    Page.bbNew->click();
    ASSERT_EQ(Page.ls->count(), 1);
    EXPECT_EQ(Page.ls->item(0)->text(), u"New Report"_s);
    EXPECT_TRUE(Page.edName->hasFocus());
    {
        const auto saved = Saved();
        ASSERT_EQ(saved->Count(), 1);
        EXPECT_EQ(saved->GetReport(0)->Name, u"New Report"_s);
        EXPECT_EQ(saved->GetReport(0)->ReportType, u"Schedule"_s);
        EXPECT_TRUE(saved->GetReport(0)->slFields.isEmpty());
    }
    Enter(Page.edName, u"Costs by book"_s);
    EXPECT_EQ(Reports->GetReport(0)->Name, u"Costs by book"_s);
    EXPECT_EQ(Page.ls->item(0)->text(), u"Costs by book"_s);

    // A second report may not take the first one's name in other letters.
    Page.bbNew->click();
    ASSERT_EQ(Page.ls->count(), 2);
    EXPECT_EQ(Page.ls->currentRow(), 1);
    Enter(Page.edName, u"COSTS BY book"_s);
    // The clash is found regardless of letter case; the edit keeps the old name and the focus for
    // another try.
    EXPECT_EQ(Refused.Take(), QStringList{u"The name you have chosen for your report is the same as the name of an "
                                          u"already existing report.  Please choose another name for your report."_s});
    EXPECT_EQ(Reports->GetReport(1)->Name, u"New Report"_s);
    EXPECT_EQ(Page.edName->text(), u"New Report"_s) << "the old name stays";
    EXPECT_TRUE(Page.edName->hasFocus());

    // Fields of the first report, with the designer's defaults.
    Click(Page.ls, 0);
    EXPECT_EQ(Page.edName->text(), u"Costs by book"_s);
    EXPECT_EQ(Page.cmReportType->currentText(), u"Schedule"_s);
    Add({u"Description"_s, u"Cost"_s});
    EXPECT_EQ(Page.lsRight->Lines(), QStringList({u"Description\t30\tDescription\t\tDescription\t1"_s,
                                                  u"Cost\t 8\tCost\t\tCost\t1"_s}));
    EXPECT_EQ(Reports->GetReport(0)->slFields, Page.lsRight->Lines());
    // The total adds widths and blanks, 30 + 1 + 8 + 1 = 40, and the available width is what
    // remains of 136, here 96.
    EXPECT_EQ(Page.lbTotWidth->text(), u"40"_s);
    EXPECT_EQ(Page.lbAvailWidth->text(), u"96"_s);
    EXPECT_EQ(RowOfKey(Page.lsLeft, u"Cost"_s, 1), -1) << "a used field is no longer offered";

    // Moving the cost before the description and back.
    Click(Page.lsRight, 1);
    EXPECT_EQ(Page.SEdit1->text(), u"8"_s);
    EXPECT_EQ(Page.SEdit2->text(), u"Cost"_s);
    // Moving a line updates the report at once and keeps the moved line selected.
    Page.sbPrior->click();
    EXPECT_EQ(Page.lsRight->GetField(0, 2), u"Cost"_s);
    EXPECT_EQ(Reports->GetReport(0)->GetColumnName(0), u"Cost"_s);
    EXPECT_EQ(Page.lsRight->currentRow(), 0);
    Page.sbPrior->click();  // already first
    EXPECT_EQ(Page.lsRight->GetField(0, 2), u"Cost"_s);
    Page.sbNext->click();
    EXPECT_EQ(Page.lsRight->GetField(1, 2), u"Cost"_s);

    // Width, headings and blanks of the cost column.
    Enter(Page.SEdit1, u"12"_s);
    EXPECT_EQ(Page.lsRight->GetField(1, 1), u"12"_s);
    EXPECT_EQ(Page.lbTotWidth->text(), u"44"_s);
    Enter(Page.SEdit1, u"5"_s);
    // A one-digit width is stored right-aligned in two characters.
    EXPECT_EQ(Page.lsRight->GetField(1, 1), u" 5"_s);
    Enter(Page.SEdit3, u"Tax"_s);
    Enter(Page.SEdit2, u"Basis"_s);
    Enter(Page.SEdit5, u"3"_s);
    EXPECT_EQ(Reports->GetReport(0)->slFields.value(1), u"Cost\t 5\tCost\tTax\tBasis\t3"_s);
    // 30 + 1 + 5 + 3 = 39, which leaves 136 − 39 = 97.
    EXPECT_EQ(Page.lbTotWidth->text(), u"39"_s);
    EXPECT_EQ(Page.lbAvailWidth->text(), u"97"_s);
    EXPECT_TRUE(Refused.Take().isEmpty());

    // Removing the description returns it to the end of the available fields.
    Click(Page.lsRight, 0);
    Page.BtRightToLeft->click();
    // The removed field returns to the end of the available list as name and key, not to its old
    // place.
    EXPECT_EQ(Page.lsLeft->item(Page.lsLeft->count() - 1)->text(), u"Description\tDescription"_s);
    EXPECT_EQ(Page.lsRight->Lines(), QStringList{u"Cost\t 5\tCost\tTax\tBasis\t3"_s});
    EXPECT_EQ(Page.SEdit1->text(), u"5"_s) << "the cost line took its place";

    // Leaving the page saves; a page opened anew reads it back.
    Page.PageFormDeactivate();
    const auto saved = Saved();
    ASSERT_EQ(saved->Count(), 2);
    EXPECT_EQ(saved->GetReport(0)->Name, u"Costs by book"_s);
    EXPECT_EQ(saved->GetReport(0)->slFields, QStringList{u"Cost\t 5\tCost\tTax\tBasis\t3"_s});
    EXPECT_EQ(saved->GetReport(1)->Name, u"New Report"_s);

    // Emptying the shared list makes the fresh page read the file rather than memory.
    Reports->Clear();
    TFmReportDesign again;
    again.PageFormActivate();
    ASSERT_EQ(again.ls->count(), 2);
    EXPECT_EQ(again.ls->currentRow(), 0);
    EXPECT_EQ(again.edName->text(), u"Costs by book"_s);
    EXPECT_EQ(again.lsRight->Lines(), QStringList{u"Cost\t 5\tCost\tTax\tBasis\t3"_s});
    // Only the cost column is left: width 5 plus 3 blanks.
    EXPECT_EQ(again.lbTotWidth->text(), u"8"_s);
}

// Every entry in the width or blanks edit must be a whole number from 1 to 99. A refused entry
// names its field, leaves the stored line and the shown value unchanged, and keeps the focus.
TEST_F(ReportDesigner, AWidthOrSpaceThatCouldNotPrintIsRefusedNamingItsField)
{
    Open();
    Page.bbNew->click();
    Add({u"Cost"_s});
    Click(Page.lsRight, 0);
    struct TCase {
        const char16_t* Typed;
        bool Width;  // else the space between columns
        bool Accepted;
    } cases[] = {
        {u"0", true, false},  {u"x", true, false},   {u"-", true, false}, {u"", true, false},
        {u"1.", true, false}, {u"99", true, true},   {u"1", true, true},  {u"0", false, false},
        {u"a", false, false}, {u"", false, false},   {u"2", false, true}, {u"10", true, true},
    };
    // The cases run in order on one line, so each refused case is checked against what the last
    // accepted case left.
    for (const TCase& c : cases) {
        TSEdit* edit = c.Width ? Page.SEdit1 : Page.SEdit5;
        const QString typed = QString::fromUtf16(c.Typed);
        const QString before = Reports->GetReport(0)->slFields.value(0);
        const QString shown = edit->text();
        Enter(edit, typed);
        const QStringList messages = Refused.Take();
        const QStringList fields = Reports->GetReport(0)->slFields.value(0).split(u'\t');
        if (c.Accepted) {
            EXPECT_TRUE(messages.isEmpty()) << typed.toStdString();
            EXPECT_EQ(fields.value(c.Width ? 1 : 5).trimmed(), typed);
            EXPECT_EQ(Page.lsRight->item(0)->text(), Reports->GetReport(0)->slFields.value(0));
        } else {
            EXPECT_EQ(messages, QStringList{(c.Width ? u"Width"_s : u"Space between columns"_s) +
                                            u" must be a whole number from 1 to 99."_s})
                << "typed \"" << typed.toStdString() << "\"";
            EXPECT_EQ(Reports->GetReport(0)->slFields.value(0), before) << typed.toStdString();
            EXPECT_EQ(edit->text(), shown) << "the old value stays in the field";
            EXPECT_TRUE(edit->hasFocus());
        }
    }
    // The last accepted entries, width 10 and space 2, give 10 + 2 = 12.
    EXPECT_EQ(Page.lbTotWidth->text(), u"12"_s);
}

// Answering No keeps the type and the fields; Yes changes the type and empties both the report's
// fields and the used list.
TEST_F(ReportDesigner, ChangingTheTypeAsksBeforeItClearsTheFields)
{
    Open();
    Page.bbNew->click();
    Add({u"Description"_s, u"Cost"_s});
    const QStringList lines = Reports->GetReport(0)->slFields;

    Reply = mrNo;
    // Typing into the combo's line edit and leaving with Tab runs the type's exit check, as a
    // preparer typing the type would.
    Enter(Page.cmReportType->lineEdit(), u"Book Comparison"_s);
    EXPECT_EQ(Asked, QStringList{u"Changing the report type will clear all \"Fields Used\" in the report.  Continue?"_s});
    EXPECT_EQ(Page.cmReportType->currentText(), u"Schedule"_s);
    EXPECT_EQ(Reports->GetReport(0)->ReportType, u"Schedule"_s);
    EXPECT_EQ(Reports->GetReport(0)->slFields, lines);

    Reply = mrYes;
    Asked.clear();
    Enter(Page.cmReportType->lineEdit(), u"Book Comparison"_s);
    EXPECT_EQ(Asked.size(), 1);
    EXPECT_EQ(Reports->GetReport(0)->ReportType, u"Book Comparison"_s);
    EXPECT_TRUE(Reports->GetReport(0)->slFields.isEmpty());
    EXPECT_EQ(Page.lsRight->count(), 0);
    // The per-book fields are offered, all six books of a field together.
    const int costReg = RowOfKey(Page.lsLeft, u"CostReg"_s, 1);
    ASSERT_GE(costReg, 0);
    EXPECT_EQ(Page.lsLeft->GetField(costReg, 0), u"Cost(Reg)"_s);
    // The six book variants of a field sit in consecutive rows, so CostReg's row + 5 is CostOther.
    EXPECT_EQ(Page.lsLeft->GetField(costReg + 5, 1), u"CostOther"_s);
    Add({u"CostAMT"_s, u"AccumState"_s});
    // A per-book field's default headings put the book's name above the field's short heading.
    EXPECT_EQ(Page.lsRight->Lines(), QStringList({u"Cost(AMT)\t 8\tCostAMT\tAMT\tCost\t1"_s,
                                                  u"Accumulated Deprec(State)\t10\tAccumState\tState\tAccum Depr\t1"_s}));
}

// Deleting without a selection only asks. Each deletion rewrites the file, and deleting the last
// report removes the file.
TEST_F(ReportDesigner, DeletingReportsSavesAndAnEmptiedListRemovesTheFile)
{
    Open();
    Page.bbNew->click();
    Page.bbNew->click();
    // A second new report gets a numbered name instead of a duplicate.
    EXPECT_EQ(Page.ls->item(1)->text(), u"New Report #2"_s);
    Page.ls->clearSelection();
    Page.ls->setCurrentRow(-1);
    Page.bbDelete->click();
    EXPECT_EQ(Asked, QStringList{u"A Report must be selected first"_s});
    EXPECT_EQ(Reports->Count(), 2);

    Click(Page.ls, 0);
    Page.bbDelete->click();
    ASSERT_EQ(Page.ls->count(), 1);
    EXPECT_EQ(Page.ls->currentRow(), 0) << "the report that took its place is selected";
    EXPECT_EQ(Saved()->Count(), 1);
    Page.bbDelete->click();
    EXPECT_EQ(Page.ls->count(), 0);
    EXPECT_FALSE(QFile::exists(FileName()));
    EXPECT_FALSE(Page.bbDelete->isEnabled());
}

// Another copy writes a third report while this page holds two. Choosing another report saves by
// merging, so all three end up in both the list and the file.
TEST_F(ReportDesigner, ChoosingAnotherReportMergesWhatAnotherCopySavedMeanwhile)
{
    Open();
    Page.bbNew->click();
    Enter(Page.edName, u"Mine"_s);
    Page.bbNew->click();
    Enter(Page.edName, u"Second"_s);
    // Another running copy adds a report to the file.
    {
        const auto other = Saved();
        other->Add(u"Theirs"_s)->ReportType = u"Schedule Summary"_s;
        other->WriteFile();
    }
    Click(Page.ls, 0);
    // The list is refilled after the click handler returns, so pending events must run before the
    // list is read.
    QApplication::processEvents();
    QStringList names;
    for (int i = 0; i < Page.ls->count(); ++i)
        names << Page.ls->item(i)->text();
    EXPECT_TRUE(names.contains(u"Theirs"_s)) << names.join(u", "_s).toStdString();
    EXPECT_TRUE(names.contains(u"Second"_s)) << names.join(u", "_s).toStdString();
    ASSERT_GE(Page.ls->currentRow(), 0);
    EXPECT_EQ(Page.ls->currentItem()->text(), u"Mine"_s) << "the clicked report stays selected";
    EXPECT_EQ(Page.edName->text(), u"Mine"_s);
    EXPECT_EQ(Saved()->Count(), 3);
}

}  // namespace
