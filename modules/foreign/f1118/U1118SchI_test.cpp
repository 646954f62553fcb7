// Schedule I page on the demo museum's 990-T: rows made through the pick
// dialog, refused without corporations, deleted after the question, the
// entries of lines 2 to 12 landing in the selected row, the explanation
// mark, and the fields disabled while no row is selected.
#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/Notes.h"
#include "modules/foreign/common/Bed1118_fixture.h"
#include "modules/foreign/f1118/Dg1118PickCorp.h"
#include "modules/foreign/f1118/U1118SchI.h"

#include <gtest/gtest.h>


using namespace Qt::StringLiterals;

namespace {

// The corporation's line chosen in the pick dialog (-1: none).
void SchITest_Choose(TFmDg1118PickCorp& pick, int line)
{
    // The selection is cleared first, so a line of -1 leaves nothing chosen. For a real line, the
    // current row is set and the item is marked selected as well, the two states a user's click
    // would leave.
    pick.ls->clearSelection();
    if (line >= 0) {
        pick.ls->setCurrentRow(line);
        pick.ls->item(line)->setSelected(true);
    }
}

class SchIPage : public ::testing::Test {
protected:
    // Declared before Form, so member initialization order builds the bed before Add1118 runs in
    // Form's initializer.
    T990T1118Bed Bed;

    // A GEN 1118 made the one worked on; its Schedule I rows.
    int Form = Bed1118::Add1118(u"GEN"_s);
    // Looked up on every call, so rows added or deleted through the page are seen by the
    // assertions.
    TCalcSchedule* Rows() const { return Dm1118->GetsoSchI(Form); }
    // Null when the page cannot be shown. Tests assert non-null before touching any control.
    TPageForm* Turn() { return Bed.TurnTo(&TDm1118::Input1118SchI); }
    // One string per list entry, tab-separated fields, so its size is compared with the schedule's
    // row count.
    QStringList Lines() const { return Bed.Control<TRkTabbedListBox>(u"ls")->Lines(); }
    QString Cell(int row, const char16_t* column) const { return Rows()->GetSchItem(row, column)->Text(); }

    // A row of the 1118's Schedule I as New makes it.
    int AddRow(const QString& corpId, const QString& code = {})
    {
        // A row keeps either a corporation or a code, never both. For example, AddRow({}, "NOL")
        // leaves CorpID empty and SingleLineCode "NOL", while AddRow(id) sets CorpID to id and
        // leaves the code empty. SetCurrent makes it the row the page will select.
        const int row = Rows()->AddRow();
        Rows()->GetSchItem(row, u"CorpID")->SetText(code.isEmpty() ? corpId : QString());
        Rows()->GetSchItem(row, u"SingleLineCode")->SetText(code);
        Rows()->SetCurrent(row);
        return row;
    }

    // "New" with the pick dialog answered: its code button, or the
    // corporation's line (-1: none) and OK or Cancel.
    void New(bool ok, int pickIndex, const QString& code = {})
    {
        // The first lambda answers the dialog once it is open. The second opens it by clicking
        // bbNew.
        InDialog<TFmDg1118PickCorp>(
            [&](TFmDg1118PickCorp& pick) {
                // A code answers with its button and returns, so neither OK nor Cancel is pressed
                // afterwards.
                if (!code.isEmpty())
                    return pick.CodeClick(code);
                SchITest_Choose(pick, pickIndex);
                ok ? pick.OkClick() : pick.CancelClick();
            },
            [&] { Bed.Click(u"bbNew"); });
    }
};

// The eleven controls of a row's details, checked together for enabled or disabled.
const char16_t* const SchI_Details[] = {u"edExtractionInc", u"edRelatedIncome", u"edInclusions", u"edOtherIncome",
                                        u"edAllocableDeduc", u"edApportioned", u"edPaidOrAccrued", u"edDeemedPaid",
                                        u"sbExplain", u"edTaxable", u"edTotal"};

// As on Schedule A: a code needs no Foreign Corporations record, a line of
// income is told where its record is entered.
TEST_F(SchIPage, NewWithoutARecordAddsACodeAndTellsWhereALineOfIncomesRecordIsEntered)
{
    ASSERT_NE(Turn(), nullptr);
    // Collects the texts of messages shown while it lives, one recorder per step so each check
    // sees only its own messages.
    TMessageRecorder messages;
    // With no corporations, OK with nothing picked gets the explanation and adds no row.
    New(true, -1, {});
    EXPECT_EQ(messages.Texts().join(u'|').toStdString(),
              "No Foreign Corporations record is set up. A line of income earned directly, through a foreign branch or "
              "through a foreign corporation takes its EIN or reference ID and its country from such a record: add one "
              "with the Foreign Corporations button on this page, then choose New again. A single-line code needs no "
              "record.");
    EXPECT_EQ(Rows()->RowCount(), 0);
    // The code route still works with no corporation record set up.
    New(true, -1, u"NOL"_s);
    ASSERT_EQ(Rows()->RowCount(), 1);
    EXPECT_EQ(Cell(0, u"SingleLineCode"), u"NOL"_s);
    EXPECT_EQ(Cell(0, u"CorpID"), QString());
}

TEST_F(SchIPage, NewAddsTheCodeOrCorporationPickedAndNothingOnCancel)
{
    Bed1118::AddCorporation(u"Vela Holdings"_s, u"CA"_s);
    const QString second = Bed1118::AddCorporation(u"Ostra Mining"_s, u"NO"_s);
    ASSERT_NE(Turn(), nullptr);

    // All cases run against the same table, so counts accumulate. The first case adds row 0, the
    // second adds row 1, and the Cancel and the empty OK add nothing, leaving two rows.
    const struct {
        bool Ok;
        int PickIndex;
        QString Code;
        QString CorpID, SingleLineCode, Line;  // CorpID empty: no row added
    } cases[] = {
        {true, 1, {}, second, {}, u"Ostra Mining\tNO\t"_s},
        {true, -1, u"HTKO"_s, u""_s, u"HTKO"_s, u"HTKO\t\t"_s},
        {false, 0, {}, {}, {}, {}},
        {true, -1, {}, {}, {}, {}},  // OK with no corporation chosen
    };
    int expected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line.toStdString() + " ok " + std::to_string(c.Ok));
        TMessageRecorder messages;
        New(c.Ok, c.PickIndex, c.Code);
        const bool added = !c.Line.isEmpty();
        // Only OK with neither a line nor a code prompts. Cancel closes silently.
        const bool nothingPicked = c.Ok && c.PickIndex < 0 && c.Code.isEmpty();
        EXPECT_EQ(messages.Texts(), nothingPicked ? QStringList{u"Pick the line's Foreign Corporations record from the "
                                                                u"list, or a single-line code"_s}
                                                  : QStringList{});
        // The bool adds 1 for an added row, 0 otherwise.
        expected += added;
        ASSERT_EQ(Rows()->RowCount(), expected);
        ASSERT_EQ(Lines().size(), expected);
        if (!added)
            continue;
        // A new row is appended, so it is the last one.
        const int row = expected - 1;
        EXPECT_EQ(Cell(row, u"CorpID"), c.CorpID);
        EXPECT_EQ(Cell(row, u"SingleLineCode"), c.SingleLineCode);
        EXPECT_EQ(Rows()->Current(), row);
        EXPECT_EQ(F1118::SelectedRow(Bed.Control<TRkTabbedListBox>(u"ls")), row) << "the new row is selected";
        // startsWith, since the entry carries amount fields after the country. For example, "Ostra
        // Mining\tNO\t" covers the name, the country and the first tab.
        EXPECT_TRUE(Lines().at(row).startsWith(c.Line));
        // A selected row enables its detail fields.
        EXPECT_TRUE(Bed.Enabled(u"edExtractionInc"));
    }
}

TEST_F(SchIPage, TheListShowsTaxableAndTotalRightJustifiedInFourteen)
{
    const QString id = Bed1118::AddCorporation(u"Vela Holdings"_s, u"CA"_s);
    // The figures are stored before turning, so the list is filled from what the row holds.
    const int row = AddRow(id);
    Rows()->GetSchItem(row, u"Taxable")->SetText(u"125000"_s);
    Rows()->GetSchItem(row, u"Total")->SetText(u"-300"_s);
    ASSERT_NE(Turn(), nullptr);
    // The module's totals are its own; the page shows what the row holds.
    const QString line = Lines().value(0);
    EXPECT_EQ(line.section(u'\t', 0, 1), u"Vela Holdings\tCA"_s);
    // Each amount field is exactly 14 characters, the value padded on the left.
    EXPECT_EQ(line.section(u'\t', 2, 2).size(), 14);
    EXPECT_EQ(line.section(u'\t', 2, 2).trimmed(), Cell(row, u"Taxable").trimmed());
    EXPECT_EQ(line.section(u'\t', 3, 3).size(), 14);
    EXPECT_EQ(line.section(u'\t', 3, 3).trimmed(), Cell(row, u"Total").trimmed());
}

TEST_F(SchIPage, EntriesLandInTheSelectedRow)
{
    const QString id = Bed1118::AddCorporation(u"Vela Holdings"_s, u"CA"_s);
    AddRow(id);
    AddRow({}, u"NOL"_s);
    ASSERT_NE(Turn(), nullptr);
    // Selecting row 0 binds the edits to the first row's cells.
    Bed.Select(u"ls", 0);

    // Typed text against the stored value. Commas are dropped and parentheses become a minus, so
    // "(500)" is stored as "-500".
    const struct {
        const char16_t* Edit;
        const char16_t* Field;
        QString Typed, Stored;
    } entries[] = {
        {u"edExtractionInc", u"ExtractionInc", u"250,000"_s, u"250000"_s},
        {u"edRelatedIncome", u"RelatedIncome", u"12000"_s, u"12000"_s},
        {u"edInclusions", u"Inclusions", u"3,400"_s, u"3400"_s},
        {u"edOtherIncome", u"OtherIncome", u"(500)"_s, u"-500"_s},
        {u"edAllocableDeduc", u"AllocableDeduc", u"40000"_s, u"40000"_s},
        {u"edApportioned", u"Apportioned", u"7,250"_s, u"7250"_s},
        {u"edPaidOrAccrued", u"PaidOrAccrued", u"61000"_s, u"61000"_s},
        {u"edDeemedPaid", u"DeemedPaid", u"900"_s, u"900"_s},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(QString::fromUtf16(e.Edit).toStdString());
        Bed.Type(e.Edit, e.Typed);
        EXPECT_EQ(Cell(0, e.Field), e.Stored);
        EXPECT_EQ(Cell(1, e.Field), QString()) << "the other row keeps its own";
    }
    // The second row shows its own (empty) figures, the first keeps them.
    Bed.Select(u"ls", 1);
    EXPECT_EQ(Bed.Edit(u"edExtractionInc")->text(), QString());
    Bed.Select(u"ls", 0);
    // Back on row 0, the figure typed as "250,000" reads as 250000.
    EXPECT_EQ(Bed.ShownAmount(u"edExtractionInc"), 250000);
}

TEST_F(SchIPage, NothingSelectedDisablesTheRowsFieldsAndKeepsTheirFigures)
{
    // A new 1118 has no rows, so nothing is selected and every detail is disabled.
    ASSERT_NE(Turn(), nullptr);
    for (const char16_t* name : SchI_Details)
        EXPECT_FALSE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();

    const QString id = Bed1118::AddCorporation(u"Vela Holdings"_s);
    const int row = AddRow(id);
    Rows()->GetSchItem(row, u"ExtractionInc")->SetText(u"8000"_s);
    ASSERT_NE(Bed.TurnFrom(Dm1118->Input1118SchA, Dm1118->Input1118SchI), nullptr);
    for (const char16_t* name : SchI_Details)
        EXPECT_TRUE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();

    auto* list = Bed.Control<TRkTabbedListBox>(u"ls");
    // clearSelection alone does not run the page's handler, so OnClick is called by hand.
    list->clearSelection();
    list->OnClick(list);
    EXPECT_FALSE(Bed.Enabled(u"edExtractionInc"));
    EXPECT_EQ(Bed.Edit(u"edExtractionInc")->text(), QString());
    EXPECT_EQ(Cell(row, u"ExtractionInc"), u"8000"_s) << "clearing the screen never clears the row";
}

TEST_F(SchIPage, DeleteAsksNamingTheRowAndTheCategoryAndDeletesOnlyOnOK)
{
    const QString id = Bed1118::AddCorporation(u"Vela Holdings"_s, u"CA"_s);
    AddRow(id);
    AddRow({}, u"RIC"_s);

    // Row 0 is cancelled, leaving two rows; row 1 is then confirmed, leaving one. The
    // corporation's question names the country by its name (CA as Canada), while the code's
    // question has no country.
    const struct {
        int Row;
        int Answer;
        QString Question;
        int RowsLeft;
    } cases[] = {
        {0, mrCancel,
         u"Delete Schedule I for \"Vela Holdings\" in Canada for the following 1118: \"General category income\". "
         u"Are you sure?"_s,
         2},
        {1, mrOk, u"Delete Schedule I for \"RIC\" for the following 1118: \"General category income\". Are you sure?"_s,
         1},
    };
    ASSERT_NE(Turn(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Row);
        Bed.Select(u"ls", c.Row);
        TMessageRecorder messages;
        // The queued answer is what the question dialog returns.
        messages.Answers = {c.Answer};
        Bed.Click(u"bbDelete");
        EXPECT_EQ(messages.Texts(), QStringList{c.Question});
        EXPECT_EQ(Rows()->RowCount(), c.RowsLeft);
        EXPECT_EQ(Lines().size(), c.RowsLeft);
    }
    // After row 1 goes, row 0 is still the corporation's row.
    EXPECT_EQ(Cell(0, u"CorpID"), id) << "the corporation's row stays";
}

TEST_F(SchIPage, TheExplanationBoxShowsWhetherTheRowsNoteHasText)
{
    const QString id = Bed1118::AddCorporation(u"Vela Holdings"_s);
    AddRow(id);
    AddRow({}, u"RIC"_s);
    TCalcSchedule* notes = Dm1118->GetsoSchINotes(Form, 0);
    ASSERT_NE(notes, nullptr);
    const int note = notes->AddRow();
    // The note's group and key tie its explanation to one field of that row.
    notes->GetSchItem(note, kNoteGroup)->SetText(u"SchI"_s);
    notes->GetSchItem(note, kNoteKey)->SetText(u"PdorAccrd"_s);
    notes->GetSchItem(note, kNoteExplanation)->SetText(u"Taxes paid at the statutory rate."_s);
    ASSERT_NE(Turn(), nullptr);
    Bed.Select(u"ls", 0);
    // Row 0 has a note with text, so the box reads "Attached". Row 1 has none, so the box is
    // empty.
    EXPECT_EQ(Bed.Edit(u"edExplain")->text(), u"Attached"_s);
    Bed.Select(u"ls", 1);
    EXPECT_EQ(Bed.Edit(u"edExplain")->text(), QString());
}

}  // namespace
