// Schedule K-2's deductions page driven as the preparer drives it on the
// demo pass-through clients: the deduction lines filtered by the "Show
// lines" boxes, line 32's SIC codes with their duplicate warning, line 49's
// other deductions, rows added, deleted and sorted in the module's own
// tables, and entries that are no number refused.

#include "modules/foreign/k2/UK2Deducs.h"

#include "modules/foreign/common/BedK2_fixture.h"
#include "modules/foreign/k2/DgK2NewRec.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Dereferences whatever GetSchItem returns for the row and column, so the test must only ask for
// cells that exist.
QString K2DedCell(TCalcSchedule* table, int row, QStringView column) { return table->GetSchItem(row, column)->Text(); }

// Always deletes row 0 until RowCount reaches zero, so it works for any row count. An empty table
// is left as it is.
void K2DedEmpty(TCalcSchedule* table)
{
    while (table->RowCount() > 0)
        table->DeleteRecord(0);
}

// Each test starts from the demo client's tables with the three deduction tables emptied, so row
// counts and list contents come only from what the test puts in. The category list is reset to
// exactly GEN and PAS.
class K2Deducs : public ::testing::Test {
protected:
    explicit K2Deducs(const QString& client = u"CEDARRID"_s) : Bed(client)
    {
        // The tables belong to DmSchK2 and outlive the fixture, so leftovers from the client or an
        // earlier test are cleared here.
        for (TCalcSchedule* table : {Deduc(), RandE(), Other()})
            K2DedEmpty(table);
        // The categories the new-record dialog offers.
        TCalcSchedule* categories = DmSchK2->soK2Categories;
        // The new-record dialog's category box is filled from this table. Picks by beginning in
        // K2DedChoose therefore land on one of these two.
        K2DedEmpty(categories);
        for (const QString& category : {u"GEN"_s, u"PAS"_s})
            categories->GetSchItem(categories->AddRow(), u"Category")->SetText(category);
    }

    // Shorthands for the shared module tables. Nothing here owns or frees them.
    static TCalcSchedule* Deduc() { return DmSchK2->soK2Deduc; }
    static TCalcSchedule* RandE() { return DmSchK2->soK2RandESH; }
    static TCalcSchedule* Other() { return DmSchK2->soK2DeducOther; }

    // The line is stored through GetLineID, so the LineID cell holds that mapping and not the bare
    // number. The list and GetLineNumber turn it back into the number. The source goes to OtherFld
    // and the figure to Ovr. A Form other than "User" changes how the sourcing is shown. Returns
    // the new row's index.
    static int AddDeduc(const QString& line, const QString& category, const QString& source = {},
                        const QString& form = u"User"_s, const QString& amount = {})
    {
        const int row = Deduc()->AddRow();
        Deduc()->GetSchItem(row, u"LineID")->SetText(TTransferToK2::GetLineID(line));
        Deduc()->GetSchItem(row, u"Category")->SetText(category);
        Deduc()->GetSchItem(row, u"OtherFld")->SetText(source);
        Deduc()->GetSchItem(row, u"Form")->SetText(form);
        Deduc()->GetSchItem(row, u"Ovr")->SetText(amount);
        return row;
    }
    // A line-32 row. Its Amount is left unset, so the list's value field is empty until one is
    // typed.
    static int AddRandE(const QString& sic, const QString& productLine = u"Widgets"_s)
    {
        const int row = RandE()->AddRow();
        RandE()->GetSchItem(row, u"SIC")->SetText(sic);
        RandE()->GetSchItem(row, u"ProductLine")->SetText(productLine);
        RandE()->GetSchItem(row, u"Form")->SetText(u"User"_s);
        return row;
    }
    // A line-49 row. Form is always "User" here, unlike AddDeduc, which the category test relies
    // on.
    static int AddOther(const QString& description, const QString& category, const QString& source = {})
    {
        const int row = Other()->AddRow();
        Other()->GetSchItem(row, u"Description")->SetText(description);
        Other()->GetSchItem(row, u"Category")->SetText(category);
        Other()->GetSchItem(row, u"OtherFld")->SetText(source);
        Other()->GetSchItem(row, u"Form")->SetText(u"User"_s);
        return row;
    }

    // Another page, so that rows can change while this one is put away.
    void Away() { Bed.TurnTo(&TDmSchK2::InputK2Categories); }
    // The page as the preparer comes to it, after the rows were put in.
    TFmK2Deducs* Turn()
    {
        // Turning to another page first means the deductions page is entered anew every time. Its
        // lists are then refilled from the tables as they stand now.
        Away();
        Page = dynamic_cast<TFmK2Deducs*>(Bed.TurnTo(&TDmSchK2::InputK2Deducs));
        // EXPECT, not ASSERT, because gtest's ASSERT macros need a void function. Callers assert
        // on the returned pointer instead.
        EXPECT_NE(Page, nullptr);
        return Page;
    }

    // One field of every entry of a list.
    QStringList Column(QStringView list, int field) const
    {
        // GetField splits an entry at its field index. Trimming drops any padding around a field,
        // so comparisons see only its text.
        auto* box = Bed.Control<TRkTabbedListBox>(list);
        QStringList fields;
        for (int item = 0; item < box->count(); ++item)
            fields << box->GetField(item, field).trimmed();
        return fields;
    }
    int Selected(QStringView list) const
    {
        const auto* box = Bed.Control<TRkTabbedListBox>(list);
        // A current row can remain after clearSelection. Only a current row that is also selected
        // counts; otherwise this returns -1.
        return box->currentRow() >= 0 && box->item(box->currentRow())->isSelected() ? box->currentRow() : -1;
    }
    // The boxes are named "cb" plus the line number. A click toggles the box.
    void Check(int line) { Bed.Click(Bed.Control<TQoCheckBox>(u"cb"_s + QString::number(line))); }
    void Press(const QString& button) { Bed.Click(Bed.Control<QAbstractButton>(button)); }

    TK2Bed Bed;
    TFmK2Deducs* Page = nullptr;
};

// The same tests on an S corporation client, whose labels and sourcing name the shareholders.
class K2DeducsOfAnSCorporation : public K2Deducs {
protected:
    K2DeducsOfAnSCorporation() : K2Deducs(u"GRANITEP"_s) {}
};

// The new-record dialog's choice as the preparer makes it: a line and a
// category or a source picked by their beginnings (none: left alone).
void K2DedChoose(TFmDgK2NewRec& d, const QString& line, const QString& category, const QString& source = {})
{
    if (!line.isEmpty())
        TDemoPageBed::Pick(d.cmLine, line + u"-"_s);
    if (!category.isEmpty())
        TDemoPageBed::Pick(d.cmCategory, category);
    if (!source.isEmpty())
        TDemoPageBed::Pick(d.cmSrc, source);
}

}  // namespace

TEST_F(K2Deducs, TheShowLinesBoxesFilterTheDeductionListAndNothingElse)
{
    AddDeduc(u"25"_s, u"GEN"_s, {}, u"User"_s, u"1"_s);
    AddDeduc(u"31"_s, u"PAS"_s, {}, u"User"_s, u"2"_s);
    AddDeduc(u"40"_s, u"GEN"_s, {}, u"User"_s, u"3"_s);
    AddDeduc(u"31"_s, u"GEN"_s, {}, u"User"_s, u"4"_s);
    AddOther(u"Bank fees"_s, u"GEN"_s);
    ASSERT_TRUE(Turn());
    EXPECT_FALSE(Bed.Enabled(u"cb32")) << "line 32 has its own list";
    // Traced through the steps: with no box checked every line is listed, and with boxes checked
    // only their lines are listed, in table order. Checking 48, a line with no rows, leaves 40
    // alone. Unchecking 40 then leaves only 48 checked, so the list is empty. Unchecking 48 shows
    // all four again.
    struct {
        int Box;  // clicked: checked when it was not, unchecked when it was
        QStringList Lines;
        QStringList Values;
    } steps[] = {
        {0, {u"25"_s, u"31"_s, u"40"_s, u"31"_s}, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
        {31, {u"31"_s, u"31"_s}, {u"2"_s, u"4"_s}},
        {40, {u"31"_s, u"40"_s, u"31"_s}, {u"2"_s, u"3"_s, u"4"_s}},
        {31, {u"40"_s}, {u"3"_s}},
        {48, {u"40"_s}, {u"3"_s}},
        {40, {}, {}},
        {48, {u"25"_s, u"31"_s, u"40"_s, u"31"_s}, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
    };
    for (const auto& step : steps) {
        // A box of 0 means no click, only the initial state is checked.
        SCOPED_TRACE(step.Box);
        if (step.Box)
            Check(step.Box);
        EXPECT_EQ(Column(u"lsDeduc", 0), step.Lines);
        // Field 4 is the entry's value; field 0 is the line number.
        EXPECT_EQ(Column(u"lsDeduc", 4), step.Values);
        EXPECT_EQ(Column(u"lsOther", 0), QStringList{u"Bank fees"_s}) << "the other deductions are not filtered";
        if (step.Box) {
            // The list is filled anew: nothing selected, nothing to enter.
            EXPECT_EQ(Selected(u"lsDeduc"), -1);
            EXPECT_FALSE(Bed.Enabled(u"edOvrDeduc"));
            EXPECT_FALSE(Bed.Enabled(u"bbDeleteDeduc"));
        }
        // Every entry leads to its own row, whatever is left out.
        for (int item = 0; item < int(step.Lines.size()); ++item) {
            // Selecting a filtered entry must move the table's Current to that entry's own row.
            // The edit and the Ovr cell therefore agree even when earlier rows are hidden.
            Bed.Select(u"lsDeduc", item);
            EXPECT_TRUE(Bed.Enabled(u"edOvrDeduc"));
            EXPECT_EQ(QString::number(Bed.ShownAmount(u"edOvrDeduc")), step.Values.at(item));
            EXPECT_EQ(K2DedCell(Deduc(), Deduc()->Current(), u"Ovr"), step.Values.at(item));
        }
    }
    // Filtering changes only what is listed. The table keeps all four rows.
    EXPECT_EQ(Deduc()->RowCount(), 4) << "filtering drops no row";
}

TEST_F(K2Deducs, TheSelectedLinesValueIsBoundToItsOwnRowAndItsEntryFollowsTheEntry)
{
    AddDeduc(u"25"_s, u"GEN"_s, {}, u"User"_s, u"100"_s);
    AddDeduc(u"31"_s, u"PAS"_s, {}, u"User"_s, u"200"_s);
    AddDeduc(u"31"_s, u"GEN"_s, {}, u"User"_s, u"300"_s);
    ASSERT_TRUE(Turn());
    Check(31);
    Bed.Select(u"lsDeduc", 1);
    EXPECT_EQ(Deduc()->Current(), 2);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbLineDesc")->text(), TTransferToK2::GetLineDescription(u"31"_s));
    EXPECT_EQ(Bed.ShownAmount(u"edOvrDeduc"), 300);
    // The thousands separator is accepted. The cell stores "4500" while the list shows "4,500",
    // and row 1 is untouched.
    Bed.Type(u"edOvrDeduc", u"4,500"_s);
    EXPECT_EQ(K2DedCell(Deduc(), 2, u"Ovr"), u"4500"_s);
    EXPECT_EQ(K2DedCell(Deduc(), 1, u"Ovr"), u"200"_s);
    EXPECT_EQ(Column(u"lsDeduc", 4), (QStringList{u"200"_s, u"4,500"_s}));
    // Field 3 is the category column, still in table order after the edit.
    EXPECT_EQ(Column(u"lsDeduc", 3), (QStringList{u"PAS"_s, u"GEN"_s}));
}

// A figure that is no number is refused naming its field; the element keeps
// what it held and so does every other row.
TEST_F(K2Deducs, AnEntryThatIsNoNumberIsRefusedNamingTheField)
{
    AddDeduc(u"31"_s, u"GEN"_s, {}, u"User"_s, u"200"_s);
    const int sic = AddRandE(u"123"_s);
    RandE()->GetSchItem(sic, u"Amount")->SetText(u"50"_s);
    const int other = AddOther(u"Bank fees"_s, u"GEN"_s);
    Other()->GetSchItem(other, u"Ovr")->SetText(u"70"_s);
    ASSERT_TRUE(Turn());
    const struct {
        const char16_t* Edit;
        TCalcSchedule* Table;
        const char16_t* Column;
        const char16_t* Before;
        const char16_t* Typed;
        const char16_t* Named;
    } cases[] = {
        {u"edOvrDeduc", Deduc(), u"Ovr", u"200", u"12a4", u"Other losses"},
        {u"edOvrRandE", RandE(), u"Amount", u"50", u"1,5", u"Sourced by Partner"},
        {u"edSIC", RandE(), u"SIC", u"123", u"12x", u"SIC code"},
        {u"edOvrOther", Other(), u"Ovr", u"70", u"seven", u"Value"},
    };
    // Each edit is refused with exactly one message that quotes its field's label and says "not a
    // number". "1,5" is refused even though "4,500" is accepted elsewhere.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        TMessageRecorder messages;
        Bed.Type(c.Edit, QString::fromUtf16(c.Typed));
        // Row 0 of each table is the only row, so the cell must still hold its value from before.
        EXPECT_EQ(K2DedCell(c.Table, 0, c.Column), QString::fromUtf16(c.Before));
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts().front().contains(u"\""_s + QString::fromUtf16(c.Named) + u"\""_s))
            << messages.Texts().front().toStdString();
        EXPECT_TRUE(messages.Texts().front().contains(u"not a number"_s)) << messages.Texts().front().toStdString();
        Bed.Type(c.Edit, QString::fromUtf16(c.Before));  // put right before the next
    }
}

TEST_F(K2Deducs, TheCategoryColumnShowsTheCategoryElseThePartnershipsSourcing)
{
    const struct {
        const char* Case;
        const char16_t* Category;
        const char16_t* Source;
        const char16_t* Form;
        const char16_t* Shown;
    } cases[] = {
        {"a category", u"GEN", u"", u"User", u"GEN"},
        {"sourced by the owners", u"", u"Sourced by SH", u"User", u"Ptnr srcd"},
        {"U.S. source", u"", u"U.S. source", u"User", u"U.S. srcd"},
        {"neither", u"", u"", u"User", u""},
        {"a row of the 1118 as stored", u"", u"Sourced by SH", u"1118", u""},
    };
    QStringList shown;
    for (const auto& c : cases) {
        // Each case adds one row to both tables with the same category and source. The line-49 row
        // is described by the case name.
        AddDeduc(u"31"_s, QString::fromUtf16(c.Category), QString::fromUtf16(c.Source), QString::fromUtf16(c.Form));
        AddOther(QString::fromUtf8(c.Case), QString::fromUtf16(c.Category), QString::fromUtf16(c.Source));
        shown << QString::fromUtf16(c.Shown);
    }
    ASSERT_TRUE(Turn());
    // Traced: a category is shown as is; "Sourced by SH" as "Ptnr srcd" for this partnership;
    // "U.S. source" as "U.S. srcd"; neither as empty; and a Form "1118" row shows nothing even
    // with a source.
    EXPECT_EQ(Column(u"lsDeduc", 3), shown);
    shown.last() = u"Ptnr srcd"_s;  // the line-49 rows are all the preparer's
    EXPECT_EQ(Column(u"lsOther", 2), shown);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbOverride")->text(), u"Sourced by Partner:"_s);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbTitle")->text(), u"Partners' Distributive Share Items - International"_s);
}

TEST_F(K2DeducsOfAnSCorporation, TheSourcingByTheOwnersAndTheLabelsAreTheShareholders)
{
    AddDeduc(u"38"_s, {}, u"Sourced by SH"_s);
    AddDeduc(u"41"_s, {}, u"U.S. source"_s);
    AddOther(u"Fees"_s, {}, u"Sourced by SH"_s);
    ASSERT_TRUE(Turn());
    // Here the owners' sourcing reads "Src by SH", while U.S. source reads as for a partnership.
    EXPECT_EQ(Column(u"lsDeduc", 3), (QStringList{u"Src by SH"_s, u"U.S. srcd"_s}));
    EXPECT_EQ(Column(u"lsOther", 2), QStringList{u"Src by SH"_s});
    EXPECT_EQ(Bed.Control<QLabel>(u"lbOverride")->text(), u"Sourced by SH:"_s);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbTitle")->text(), u"Shareholders' Pro Rata Share Items - International"_s);
}

// The warning names the last SIC code that repeats an earlier one; empty
// codes are no repeat, and the scan stops at them.
TEST_F(K2Deducs, ARepeatedSICCodeIsWarnedOfEmptyCodesAreNot)
{
    const struct {
        QStringList Codes;
        QString Warning;  // none: the label hidden
    } cases[] = {
        {{u"123"_s, u"123"_s}, u"Duplicate SIC entry (123)"_s},
        {{u"123"_s, u"456"_s}, {}},
        {{}, {}},
        {{u""_s, u""_s}, {}},
        {{u"123"_s, u"123"_s, u""_s, u""_s}, {}},
        {{u""_s, u""_s, u"123"_s, u"123"_s}, u"Duplicate SIC entry (123)"_s},
        {{u"123"_s, u"456"_s, u"123"_s, u"456"_s}, u"Duplicate SIC entry (456)"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Codes.join(u'|').toStdString());
        // The rows change while the page is away, so each case is shown anew from its own codes.
        Away();
        K2DedEmpty(RandE());
        for (const QString& code : c.Codes)
            AddRandE(code);
        ASSERT_TRUE(Turn());
        // The label is hidden when there is no warning, so its text is checked only when one is
        // expected.
        EXPECT_EQ(Bed.Shown<QLabel>(u"lbDuplicate"), !c.Warning.isEmpty());
        if (!c.Warning.isEmpty())
            EXPECT_EQ(Bed.Control<QLabel>(u"lbDuplicate")->text(), c.Warning);
    }
}

TEST_F(K2Deducs, TheDuplicateWarningFollowsTheCodesTypedAndDeleted)
{
    AddRandE(u"123"_s, u"Widgets"_s);
    AddRandE(u"456"_s, u"Gadgets"_s);
    ASSERT_TRUE(Turn());
    EXPECT_FALSE(Bed.Shown<QLabel>(u"lbDuplicate"));
    Bed.Select(u"lsRandE", 1);
    // Typing into the selected second row's SIC edit writes row 1. The repeat shows at once,
    // without turning pages.
    Bed.Type(u"edSIC", u"123"_s);
    EXPECT_EQ(K2DedCell(RandE(), 1, u"SIC"), u"123"_s);
    EXPECT_EQ(Column(u"lsRandE", 1), (QStringList{u"123"_s, u"123"_s}));
    EXPECT_TRUE(Bed.Shown<QLabel>(u"lbDuplicate"));
    EXPECT_EQ(Bed.Control<QLabel>(u"lbDuplicate")->text(), u"Duplicate SIC entry (123)"_s);
    TMessageRecorder messages;
    // The selected row is Gadgets (row 1). Only Widgets is left, and with one code there is no
    // repeat.
    Press(u"bbDeleteRandE"_s);
    EXPECT_TRUE(messages.Texts().isEmpty()) << "a deletion asks nothing";
    EXPECT_EQ(RandE()->RowCount(), 1);
    EXPECT_EQ(K2DedCell(RandE(), 0, u"ProductLine"), u"Widgets"_s);
    EXPECT_FALSE(Bed.Shown<QLabel>(u"lbDuplicate"));
    EXPECT_EQ(Selected(u"lsRandE"), 0) << "the new last entry is selected";
}

TEST_F(K2Deducs, ALineThirtyTwoRowIsAddedWithoutDialogAndSelected)
{
    AddRandE(u"123"_s);
    ASSERT_TRUE(Turn());
    // The ID counter's text before the add, to show that the add moves it on.
    const QString next = DmSchK2->ceK2RandESHID->Text();
    Press(u"bbAddRandE"_s);
    ASSERT_EQ(RandE()->RowCount(), 2);
    // The new row has placeholder text and a fresh ID that differs from the existing row's. It is
    // selected, so its edits write to row 1.
    EXPECT_EQ(K2DedCell(RandE(), 1, u"ProductLine"), u"New product line"_s);
    EXPECT_EQ(K2DedCell(RandE(), 1, u"Form"), u"User"_s);
    EXPECT_FALSE(K2DedCell(RandE(), 1, u"ID").isEmpty());
    EXPECT_NE(K2DedCell(RandE(), 1, u"ID"), K2DedCell(RandE(), 0, u"ID"));
    EXPECT_NE(DmSchK2->ceK2RandESHID->Text(), next) << "the counter moved on";
    EXPECT_EQ(Selected(u"lsRandE"), 1);
    EXPECT_EQ(Bed.Edit(u"edProductLine")->text(), u"New product line"_s);
    Bed.Type(u"edProductLine", u"Engines"_s);
    Bed.Type(u"edOvrRandE", u"900"_s);
    EXPECT_EQ(K2DedCell(RandE(), 1, u"ProductLine"), u"Engines"_s);
    EXPECT_EQ(K2DedCell(RandE(), 1, u"Amount"), u"900"_s);
    EXPECT_EQ(K2DedCell(RandE(), 0, u"ProductLine"), u"Widgets"_s);
    EXPECT_EQ(Column(u"lsRandE", 2), (QStringList{u"Widgets"_s, u"Engines"_s}));
    // Row 0 has no Amount, so its value field is empty.
    EXPECT_EQ(Column(u"lsRandE", 3), (QStringList{QString(), u"900"_s}));
}

// Sorted by line as numbers in the module's own table; the entry selected
// before stays selected.
TEST_F(K2Deducs, SortingByLineReordersTheTableAndKeepsTheSelection)
{
    AddDeduc(u"40"_s, u"GEN"_s, {}, u"User"_s, u"1"_s);
    AddDeduc(u"25"_s, u"GEN"_s, {}, u"User"_s, u"2"_s);
    AddDeduc(u"31"_s, u"PAS"_s, {}, u"User"_s, u"3"_s);
    AddDeduc(u"25"_s, u"PAS"_s, {}, u"User"_s, u"4"_s);
    // Compared as numbers, 9 comes before 25. As text it would come after 40.
    AddDeduc(u"9"_s, u"GEN"_s, {}, u"User"_s, u"5"_s);  // no deduction line: before every one
    ASSERT_TRUE(Turn());
    Bed.Select(u"lsDeduc", 2);  // line 31 PAS
    Bed.Click(Bed.Control<QLabel>(u"lbLineSort"));
    QStringList amounts;
    for (int row = 0; row < Deduc()->RowCount(); ++row)
        amounts << K2DedCell(Deduc(), row, u"Ovr");
    // Traced: 9 (5), 25 GEN (2), 25 PAS (4), 31 (3), 40 (1). The two line-25 rows keep their
    // earlier order.
    EXPECT_EQ(amounts, (QStringList{u"5"_s, u"2"_s, u"4"_s, u"3"_s, u"1"_s})) << "stable among one line's rows";
    EXPECT_EQ(Column(u"lsDeduc", 0), (QStringList{u"9"_s, u"25"_s, u"25"_s, u"31"_s, u"40"_s}));
    EXPECT_EQ(Selected(u"lsDeduc"), 3);
    EXPECT_EQ(Deduc()->Current(), 3);
    EXPECT_EQ(Bed.ShownAmount(u"edOvrDeduc"), 3);
    Bed.Type(u"edOvrDeduc", u"33"_s);
    EXPECT_EQ(K2DedCell(Deduc(), 3, u"Ovr"), u"33"_s) << "the value edit follows its row to its new place";
}

TEST_F(K2Deducs, SortingTheOtherListsKeepsTheirSelectionAndAPendingEntry)
{
    AddRandE(u"456"_s, u"Gadgets"_s);
    AddRandE(u"12"_s, u"Widgets"_s);
    AddRandE(u"123"_s, u"Engines"_s);
    AddOther(u"bank fees"_s, u"GEN"_s);
    AddOther(u"Audit"_s, u"PAS"_s);
    AddOther(u"Advertising"_s, u"GEN"_s);
    ASSERT_TRUE(Turn());
    // Entry 0 is the Gadgets row with code 456.
    Bed.Select(u"lsRandE", 0);
    // Typed but not left: the sort stores it first.
    TSEdit* productLine = Bed.Edit(u"edProductLine");
    productLine->setFocus(Qt::OtherFocusReason);
    productLine->selectAll();
    productLine->insert(u"Gears"_s);
    Bed.Click(Bed.Control<QLabel>(u"lbSICSort"));
    // Gadgets, now named Gears, moves last and stays selected at entry 2. The typed name reaches
    // the table even though the edit was never left.
    EXPECT_EQ(Column(u"lsRandE", 1), (QStringList{u"12"_s, u"123"_s, u"456"_s})) << "codes as numbers";
    EXPECT_EQ(Column(u"lsRandE", 2), (QStringList{u"Widgets"_s, u"Engines"_s, u"Gears"_s}));
    EXPECT_EQ(K2DedCell(RandE(), 2, u"ProductLine"), u"Gears"_s);
    EXPECT_EQ(Selected(u"lsRandE"), 2);
    EXPECT_EQ(RandE()->Current(), 2);

    // Entry 1 is Audit. After the sort it is at index 1 again, so selection and the description
    // edit stay on it.
    Bed.Select(u"lsOther", 1);
    Bed.Click(Bed.Control<QLabel>(u"lbDescripSort"));
    EXPECT_EQ(Column(u"lsOther", 0), (QStringList{u"Advertising"_s, u"Audit"_s, u"bank fees"_s}));
    EXPECT_EQ(Selected(u"lsOther"), 1);
    EXPECT_EQ(Bed.Edit(u"edDescrip")->text(), u"Audit"_s);
}

TEST_F(K2Deducs, DeletingNeedsASelectionAsksNothingAndSelectsTheEntryInItsPlace)
{
    AddDeduc(u"25"_s, u"GEN"_s, {}, u"User"_s, u"1"_s);
    AddDeduc(u"31"_s, u"GEN"_s, {}, u"User"_s, u"2"_s);
    AddDeduc(u"31"_s, u"PAS"_s, {}, u"User"_s, u"3"_s);
    AddDeduc(u"40"_s, u"PAS"_s, {}, u"User"_s, u"4"_s);
    ASSERT_TRUE(Turn());
    // Only rows 1 and 2 (values 2 and 3) are listed now. Deleting entry 0 removes row 1 and leaves
    // value 3 selected in its place.
    Check(31);
    Bed.Select(u"lsDeduc", 0);
    TMessageRecorder messages;
    Press(u"bbDeleteDeduc"_s);
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_EQ(Deduc()->RowCount(), 3);
    EXPECT_EQ(Column(u"lsDeduc", 4), QStringList{u"3"_s});
    EXPECT_EQ(Selected(u"lsDeduc"), 0);
    EXPECT_EQ(Bed.ShownAmount(u"edOvrDeduc"), 3);
    // The last listed entry goes. With the list empty, the edits disable and the line description
    // falls back to its placeholder.
    Press(u"bbDeleteDeduc"_s);
    EXPECT_TRUE(Column(u"lsDeduc", 4).isEmpty());
    EXPECT_FALSE(Bed.Enabled(u"edOvrDeduc"));
    EXPECT_FALSE(Bed.Enabled(u"bbDeleteDeduc"));
    EXPECT_EQ(Bed.Control<QLabel>(u"lbLineDesc")->text(), u"Line Description"_s);
    QStringList left;
    for (int row = 0; row < Deduc()->RowCount(); ++row)
        left << K2DedCell(Deduc(), row, u"Ovr");
    EXPECT_EQ(left, (QStringList{u"1"_s, u"4"_s})) << "the rows not listed stay";

    // With nothing selected (the buttons are disabled then, but the
    // handlers still refuse) each list says so and deletes nothing.
    Away();
    AddOther(u"Fees"_s, u"GEN"_s);
    // Unchecking 31 lists both remaining rows again. Selections are then cleared so every handler
    // finds none.
    Turn();
    Check(31);  // unchecked: every line again
    for (const char16_t* list : {u"lsDeduc", u"lsRandE", u"lsOther"})
        Bed.Control<TRkTabbedListBox>(list)->clearSelection();
    // Plain functions, not pointers to the members: g++ 12's sanitizer
    // reports a call through one as a misaligned access.
    using THandler = void (*)(TFmK2Deducs&);
    // Each handler is called directly because its button is disabled with no selection.
    for (THandler handler : {THandler([](TFmK2Deducs& p) { p.bbDeleteDeducClick(); }),
                             THandler([](TFmK2Deducs& p) { p.bbDeleteRandEClick(); }),
                             THandler([](TFmK2Deducs& p) { p.bbDeleteOtherClick(); })}) {
        TMessageRecorder nothing;
        handler(*Page);
        EXPECT_EQ(nothing.Texts(), QStringList{u"You must select the item you want to delete"_s});
    }
    // The two deduction rows and the one line-49 row survive all three refusals.
    EXPECT_EQ(Deduc()->RowCount(), 2);
    EXPECT_EQ(Other()->RowCount(), 1);
}

// An empty list disables its own edits only.
TEST_F(K2Deducs, AnEmptyListDisablesOnlyItsOwnEdits)
{
    const struct {
        const char* Case;
        bool Deducs, Sics, Others;
    } cases[] = {
        {"no other deductions", true, true, false},
        {"no SIC codes", true, false, true},
        {"no deduction lines", false, true, true},
        {"nothing at all", false, false, false},
    };
    // Each case empties all three tables and puts one row into each list it names.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Away();
        for (TCalcSchedule* table : {Deduc(), RandE(), Other()})
            K2DedEmpty(table);
        if (c.Deducs)
            AddDeduc(u"31"_s, u"GEN"_s, {}, u"User"_s, u"10"_s);
        if (c.Sics)
            AddRandE(u"123"_s);
        if (c.Others)
            AddOther(u"Fees"_s, u"GEN"_s);
        ASSERT_TRUE(Turn());
        for (const char16_t* name : {u"edOvrDeduc", u"bbDeleteDeduc"})
            EXPECT_EQ(Bed.Enabled(name), c.Deducs) << QString::fromUtf16(name).toStdString();
        for (const char16_t* name : {u"edSIC", u"edProductLine", u"edOvrRandE", u"bbDeleteRandE"})
            EXPECT_EQ(Bed.Enabled(name), c.Sics) << QString::fromUtf16(name).toStdString();
        for (const char16_t* name : {u"edDescrip", u"edOvrOther", u"bbDeleteOther"})
            EXPECT_EQ(Bed.Enabled(name), c.Others) << QString::fromUtf16(name).toStdString();
        for (const char16_t* name : {u"bbAddDeduc", u"bbAddRandE", u"bbAddOther"})
            EXPECT_TRUE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
        // Without any Select, the first entry is selected on turning, so its figure of 10 shows.
        if (c.Deducs)
            EXPECT_EQ(Bed.ShownAmount(u"edOvrDeduc"), 10);
        if (c.Others)
            EXPECT_EQ(Bed.Edit(u"edDescrip")->text(), u"Fees"_s);
        EXPECT_EQ(Deduc()->RowCount() + RandE()->RowCount() + Other()->RowCount(),
                  int(c.Deducs) + int(c.Sics) + int(c.Others))
            << "turning to the page adds no row";
    }
}

// ---- rows added through the new-record dialog

TEST_F(K2Deducs, ADeductionOnALineNotShownIsStoredButNotListed)
{
    AddDeduc(u"31"_s, u"GEN"_s);
    ASSERT_TRUE(Turn());
    Check(31);
    TMessageRecorder messages;
    QString preset;
    InDialog<TFmDgK2NewRec>(
        [&](TFmDgK2NewRec& d) {
            EXPECT_EQ(d.windowTitle(), u"New line for Sch K-2, Part 2, Section 2 - Deductions"_s);
            preset = d.cmLine->currentText();
            K2DedChoose(d, u"40"_s, u"PAS"_s);
            TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbOK"_s));
        },
        [&] { Press(u"bbAddDeduc"_s); });
    EXPECT_TRUE(preset.startsWith(u"31-"_s)) << "the first line shown is offered: " << preset.toStdString();
    ASSERT_EQ(Deduc()->RowCount(), 2);
    // GetLineNumber reverses the GetLineID mapping stored in LineID.
    EXPECT_EQ(TTransferToK2::GetLineNumber(K2DedCell(Deduc(), 1, u"LineID")), u"40"_s);
    EXPECT_EQ(K2DedCell(Deduc(), 1, u"Category"), u"PAS"_s);
    EXPECT_EQ(K2DedCell(Deduc(), 1, u"Form"), u"User"_s);
    // A row added through the dialog gets an ID, unlike the fixture's own rows.
    EXPECT_FALSE(K2DedCell(Deduc(), 1, u"ID").isEmpty());
    EXPECT_EQ(Column(u"lsDeduc", 0), QStringList{u"31"_s});
    Check(40);
    EXPECT_EQ(Column(u"lsDeduc", 0), (QStringList{u"31"_s, u"40"_s}));
    EXPECT_EQ(Column(u"lsDeduc", 3), (QStringList{u"GEN"_s, u"PAS"_s}));
}

TEST_F(K2Deducs, ADeductionOnAShownLineIsListedAndSelectedItsSourcingInOtherFld)
{
    ASSERT_TRUE(Turn());
    TMessageRecorder messages;
    InDialog<TFmDgK2NewRec>(
        [&](TFmDgK2NewRec& d) {
            // A source is chosen instead of a category. It goes to OtherFld, leaves Category
            // empty, and shows as "U.S. srcd".
            K2DedChoose(d, u"33"_s, {}, u"U.S. source"_s);
            TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbOK"_s));
        },
        [&] { Press(u"bbAddDeduc"_s); });
    ASSERT_EQ(Deduc()->RowCount(), 1);
    EXPECT_EQ(K2DedCell(Deduc(), 0, u"OtherFld"), u"U.S. source"_s);
    EXPECT_EQ(K2DedCell(Deduc(), 0, u"Category"), QString());
    EXPECT_EQ(Column(u"lsDeduc", 3), QStringList{u"U.S. srcd"_s});
    EXPECT_EQ(Selected(u"lsDeduc"), 0);
    EXPECT_TRUE(Bed.Enabled(u"edOvrDeduc"));
    EXPECT_EQ(Bed.Control<QLabel>(u"lbLineDesc")->text(), TTransferToK2::GetLineDescription(u"33"_s));

    // Cancelled: nothing added.
    InDialog<TFmDgK2NewRec>(
        [&](TFmDgK2NewRec& d) {
            K2DedChoose(d, u"40"_s, u"GEN"_s);
            TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbCancel"_s));
        },
        [&] { Press(u"bbAddDeduc"_s); });
    EXPECT_EQ(Deduc()->RowCount(), 1);
}

TEST_F(K2Deducs, ANewLineFortyNineItemIsListedAsNewItemAndChangesNoOtherRow)
{
    AddDeduc(u"31"_s, u"GEN"_s);
    AddRandE(u"123"_s);
    AddOther(u"Fees"_s, u"GEN"_s);
    // The existing line-49 row's ID, to show that the add leaves it alone.
    const QString feesID = K2DedCell(Other(), 0, u"ID");
    ASSERT_TRUE(Turn());
    TMessageRecorder messages;
    // The line-49 ID counter before the add; it must change.
    const QString before = DmSchK2->ceK2DeducOtherID->Text();
    InDialog<TFmDgK2NewRec>(
        [&](TFmDgK2NewRec& d) {
            EXPECT_EQ(d.windowTitle(), u"New line for Sch K-2, Part 2, Section 2, Line 49 - Other allocable deductions"_s);
            // A partnership's dialog names the partners; the row keeps the one stored value.
            K2DedChoose(d, {}, {}, u"Sourced by ptnr"_s);
            TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbOK"_s));
        },
        [&] { Press(u"bbAddOther"_s); });
    // The new row is appended after Fees with its placeholder description, a fresh ID, and the
    // stored sourcing value.
    ASSERT_EQ(Other()->RowCount(), 2);
    EXPECT_EQ(K2DedCell(Other(), 1, u"Description"), u"New Item"_s);
    EXPECT_EQ(K2DedCell(Other(), 1, u"OtherFld"), u"Sourced by SH"_s);
    EXPECT_EQ(K2DedCell(Other(), 1, u"Form"), u"User"_s);
    EXPECT_FALSE(K2DedCell(Other(), 1, u"ID").isEmpty());
    EXPECT_NE(DmSchK2->ceK2DeducOtherID->Text(), before);
    EXPECT_EQ(K2DedCell(Other(), 0, u"ID"), feesID);
    EXPECT_EQ(K2DedCell(Other(), 0, u"Description"), u"Fees"_s);
    EXPECT_EQ(Column(u"lsOther", 0), (QStringList{u"Fees"_s, u"New Item"_s}));
    EXPECT_EQ(Column(u"lsOther", 2), (QStringList{u"GEN"_s, u"Ptnr srcd"_s}));
    EXPECT_EQ(Selected(u"lsOther"), 1);
    EXPECT_EQ(Bed.Edit(u"edDescrip")->text(), u"New Item"_s);
    EXPECT_EQ(Deduc()->RowCount(), 1);
    EXPECT_EQ(RandE()->RowCount(), 1);
    // The deduction row from AddDeduc has no ID and still has none, so adding a line-49 row
    // assigns no IDs elsewhere.
    EXPECT_EQ(K2DedCell(Deduc(), 0, u"ID"), QString());
    // Typing the description writes the new row and updates its list entry at once.
    Bed.Type(u"edDescrip", u"Legal fees"_s);
    EXPECT_EQ(K2DedCell(Other(), 1, u"Description"), u"Legal fees"_s);
    EXPECT_EQ(Column(u"lsOther", 0), (QStringList{u"Fees"_s, u"Legal fees"_s}));
}
