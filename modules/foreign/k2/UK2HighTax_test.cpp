// Schedule K-2's high-taxed income page on the demo pass-through clients:
// the Regulations entry made first and known by its name wherever it
// stands, QBU entries named by the preparer, the net income and taxes of
// an entry following its amounts, deletion asked first, and nothing
// editable while no entry is selected.

#include "modules/foreign/k2/UK2HighTax.h"

#include "modules/foreign/common/BedK2_fixture.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Tests find the Regulations entry by comparing Description cells with this exact text, so this is
// the only thing that marks an entry as that one.
const QString HighTaxTest_Regs = u"Regs secs 1.904-4(c)(3)"_s;

// How the name field of the selected entry stands.
struct THighTaxNameField {
    bool Editable, Bold, TabStop, LabelShown;
    // The defaulted comparison lets one EXPECT_TRUE check all four flags together against a
    // reference field.
    bool operator==(const THighTaxNameField&) const = default;
};

class K2HighTaxPage : public ::testing::Test {
protected:
    // Each test starts from an empty high-tax table, whatever the demo client holds. Row 0 is
    // deleted over and over because the rows below move up after each deletion.
    explicit K2HighTaxPage(const QString& client = u"CEDARRID"_s) : Bed(client)
    {
        while (Table()->RowCount() > 0)
            Table()->DeleteRecord(0);
    }
    static TCalcSchedule* Table() { return DmSchK2->soK2HighTax; }
    static QString Cell(int row, const char16_t* column) { return Table()->GetSchItem(row, column)->Text(); }
    static void Put(int row, const char16_t* column, const QString& text)
    {
        Table()->GetSchItem(row, column)->SetText(text);
    }
    // A row as a saved return holds it.
    static int AddRow(const QString& description)
    {
        // NextID gives each row its own ID, so rows made here differ as rows made by the page do;
        // the first test checks that two IDs are not equal.
        const int row = Table()->AddRow();
        Put(row, u"ID", DmSchK2->NextID(DmSchK2->ceK2HighTaxID));
        Put(row, u"Form", u"User"_s);
        Put(row, u"Description", description);
        return row;
    }
    // This is null when the page cannot be turned to, which is why each test asserts on it before
    // touching controls.
    TPageForm* Turn() { return Bed.TurnTo(&TDmSchK2::InputK2HighTax); }
    TRkTabbedListBox* List() const { return Bed.Control<TRkTabbedListBox>(u"ls"); }
    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < Table()->RowCount(); ++row)
            names << Cell(row, u"Description");
        return names;
    }
    THighTaxNameField NameField() const
    {
        TSEdit* name = Bed.Edit(u"edName");
        // The four flags are read-only negated, a bold font, strong focus for the tab stop, and
        // whether lbName is shown.
        return {!name->isReadOnly(), name->font().bold(), name->focusPolicy() == Qt::StrongFocus,
                Bed.Shown(u"lbName")};
    }
    void Delete(int answer)
    {
        // The recorder answers the confirmation with the queued answer. It exists only for this
        // one click, so its texts are not checked here.
        TMessageRecorder messages;
        messages.Answers = {answer};
        Bed.Click(u"bbDelete");
    }

    TK2Bed Bed;
};

// The Regulations entry's name is read-only, bold, out of the tab order and without its label. A
// QBU's name is the reverse in all four flags.
const THighTaxNameField HighTaxTest_Regs_Field{false, true, false, false};
const THighTaxNameField HighTaxTest_QBU_Field{true, false, true, true};

}  // namespace

TEST_F(K2HighTaxPage, TheFirstEntryAddedIsTheRegulationsEntryAndTheNextAQBU)
{
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(List()->count(), 0);
    EXPECT_FALSE(Bed.Enabled(u"bbDelete"));
    EXPECT_FALSE(Bed.Enabled(u"edName"));
    EXPECT_FALSE(Bed.Enabled(u"edWHHighIncome"));
    EXPECT_TRUE(Bed.Shown(u"lbName"));

    // On an empty table the first Add makes the Regulations entry, marked "User" and given an ID,
    // and selects it.
    Bed.Click(u"bbAdd");
    EXPECT_EQ(Names(), QStringList{HighTaxTest_Regs});
    EXPECT_EQ(Cell(0, u"Form"), u"User"_s);
    EXPECT_FALSE(Cell(0, u"ID").isEmpty());
    EXPECT_EQ(F1118::SelectedRow(List()), 0);
    EXPECT_TRUE(Bed.Enabled(u"bbDelete"));
    EXPECT_TRUE(Bed.Enabled(u"edWHHighIncome"));
    EXPECT_TRUE(NameField() == HighTaxTest_Regs_Field);

    Bed.Click(u"bbAdd");
    EXPECT_EQ(F1118::SelectedRow(List()), 1);
    EXPECT_NE(Cell(1, u"ID"), Cell(0, u"ID"));
    EXPECT_TRUE(NameField() == HighTaxTest_QBU_Field);
    Bed.Type(u"edName", u"Lisbon branch"_s);
    EXPECT_EQ(Names(), (QStringList{HighTaxTest_Regs, u"Lisbon branch"_s}));
    // An entry is four tab-separated fields: an empty first one, the name, then net income and
    // taxes right-justified by rjn. Both amounts are empty for a new row.
    EXPECT_EQ(List()->item(1)->text(), u"\tLisbon branch\t"_s + F1118::rjn(QString()) + u"\t"_s + F1118::rjn(QString()));
}

// The Regulations entry is the one of that name: deleting it leaves every
// QBU a QBU, named by the preparer and editable; an empty table's first
// entry is the Regulations entry again.
TEST_F(K2HighTaxPage, DeletingTheRegulationsEntryLeavesTheQBUsAsTheyWere)
{
    AddRow(HighTaxTest_Regs);
    AddRow(u"Lisbon branch"_s);
    AddRow(u"Oslo branch"_s);
    // Row 0 is made current before the turn, so the page opens with the Regulations entry selected
    // and the first Delete removes it.
    Table()->SetCurrent(0);
    ASSERT_NE(Turn(), nullptr);
    Delete(mrOk);
    EXPECT_EQ(Names(), (QStringList{u"Lisbon branch"_s, u"Oslo branch"_s}));
    EXPECT_EQ(F1118::SelectedRow(List()), 0);
    EXPECT_TRUE(NameField() == HighTaxTest_QBU_Field) << "the QBU now first keeps an editable name";
    Bed.Type(u"edName", u"Lisbon QBU"_s);
    EXPECT_EQ(Cell(0, u"Description"), u"Lisbon QBU"_s);

    // With rows present, Add appends a QBU with an empty name at index 2. Each confirmed Delete
    // then removes the selected entry until the list is empty.
    Bed.Click(u"bbAdd");
    EXPECT_EQ(Cell(2, u"Description"), QString()) << "a table with entries gets a QBU";
    Delete(mrOk);
    Delete(mrOk);
    Delete(mrOk);
    EXPECT_EQ(List()->count(), 0);
    EXPECT_FALSE(Bed.Enabled(u"bbDelete"));
    EXPECT_FALSE(Bed.Enabled(u"edName"));
    Bed.Click(u"bbAdd");
    EXPECT_EQ(Names(), QStringList{HighTaxTest_Regs});
    EXPECT_TRUE(NameField() == HighTaxTest_Regs_Field);
}

TEST_F(K2HighTaxPage, TheNameFieldFollowsTheEntrysNameNotItsPlace)
{
    AddRow(u"Lisbon branch"_s);
    AddRow(HighTaxTest_Regs);
    AddRow(u"Oslo branch"_s);
    ASSERT_NE(Turn(), nullptr);
    const struct {
        int Entry;
        THighTaxNameField Field;
    } cases[] = {
        {0, HighTaxTest_QBU_Field},
        {1, HighTaxTest_Regs_Field},
        {2, HighTaxTest_QBU_Field},
        {1, HighTaxTest_Regs_Field},
        {0, HighTaxTest_QBU_Field},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Entry);
        Bed.Select(u"ls", c.Entry);
        // Selecting an entry in the list makes it the table's current row.
        EXPECT_EQ(Table()->Current(), c.Entry);
        EXPECT_TRUE(NameField() == c.Field);
    }
}

TEST_F(K2HighTaxPage, DeleteAsksFirstAndNeedsAnEntry)
{
    ASSERT_NE(Turn(), nullptr);
    {
        TMessageRecorder messages;
        // The click on the disabled button brings no message. Only the direct call to the handler
        // adds the one text checked below.
        Bed.Click(u"bbDelete");
        // The button is disabled with nothing selected; the handler says so
        // when reached all the same.
        dynamic_cast<TFmK2HighTax*>(Bed.Page())->bbDeleteClick();
        EXPECT_EQ(messages.Texts(), QStringList{u"Please select an item to delete"_s});
    }
    Bed.Click(u"bbAdd");
    Bed.Click(u"bbAdd");
    Bed.Type(u"edName", u"Lisbon branch"_s);
    TMessageRecorder messages;
    // A Cancel answer leaves both rows and both list entries in place.
    messages.Answers = {mrCancel};
    Bed.Click(u"bbDelete");
    EXPECT_EQ(messages.Texts(), QStringList{u"Delete Lisbon branch\nAre you sure?"_s});
    EXPECT_EQ(Names(), (QStringList{HighTaxTest_Regs, u"Lisbon branch"_s}));
    EXPECT_EQ(List()->count(), 2);
}

TEST_F(K2HighTaxPage, AnEntrysNetIncomeAndTaxesFollowItsAmounts)
{
    AddRow(HighTaxTest_Regs);
    ASSERT_NE(Turn(), nullptr);
    const struct {
        const char16_t* Edit;
        const char16_t* Typed;
        const char16_t* NetIncome;
        const char16_t* Taxes;
    } cases[] = {
        {u"edWHHighIncome", u"10000", u"10000", u""},
        {u"edWHHighExp", u"2500", u"7500", u""},
        {u"edWHHighTax", u"1500", u"7500", u"1500"},
        {u"edWHLowIncome", u"4000", u"11500", u"1500"},
        {u"edWHLowTax", u"300", u"11500", u"1800"},
        {u"edWHNoneIncome", u"1000", u"12500", u"1800"},
        {u"edWHNoneExp", u"500", u"12000", u"1800"},
        {u"edOtherIncome", u"2000", u"14000", u"1800"},
        {u"edOtherExp", u"1000", u"13000", u"1800"},
        {u"edOtherTax", u"200", u"13000", u"2000"},
        {u"edWHLowExp", u"3000", u"10000", u"2000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        Bed.Type(c.Edit, QString::fromUtf16(c.Typed));
        const QStringList fields = List()->item(0)->text().split(u'\t');
        // The leading tab of the entry text gives the empty first field, so a well-formed entry
        // splits into exactly four parts.
        ASSERT_EQ(fields.size(), 4);
        EXPECT_EQ(fields[1], HighTaxTest_Regs);
        EXPECT_EQ(fields[2], F1118::rjn(QString::fromUtf16(c.NetIncome))) << "right-aligned in twelve";
        EXPECT_EQ(fields[3], F1118::rjn(QString::fromUtf16(c.Taxes)));
    }
    // The stored NetIncome cell ends at the same 10000 the list shows.
    EXPECT_EQ(Cell(0, u"NetIncome"), u"10000"_s);
}

TEST_F(K2HighTaxPage, AnAmountThatIsNoNumberIsRefusedNamingItsField)
{
    AddRow(HighTaxTest_Regs);
    // These values are put in before the page turn, so each edit starts from a known value that a
    // refused entry must leave untouched.
    Put(0, u"WHLowExp", u"300"_s);
    Put(0, u"OtherTax", u"40"_s);
    ASSERT_NE(Turn(), nullptr);
    const struct {
        const char16_t* Edit;
        const char16_t* Column;
        QString Field;
        QString Before;
    } cases[] = {
        {u"edWHLowExp", u"WHLowExp",
         u"subject to withholding of less than 15% but greater than zero. - Expense"_s, u"300"_s},
        {u"edOtherTax", u"OtherTax", u"not subject to withholding but subject to other foreign tax. - Taxes"_s,
         u"40"_s},
    };
    TMessageCatcher messages;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field.toStdString());
        // For a typed text that is not a number, the cell keeps its old value and the message
        // names the field by its caption. Retyping the old value then brings no message.
        Bed.Type(c.Edit, u"12a4"_s);
        EXPECT_EQ(Cell(0, c.Column), c.Before);
        EXPECT_EQ(messages.Take(), QStringList{u"The entry in \"%1\" is not a number - Try again"_s.arg(c.Field)});
        Bed.Type(c.Edit, c.Before);
        EXPECT_TRUE(messages.Take().isEmpty());
    }
}
