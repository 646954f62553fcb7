// Schedule K-2's gross income page driven as the preparer drives it on the
// demo pass-through clients: the rows of both lists as the form reads them,
// the "Show lines" filter, the detail fields by line, rows added through the
// new-record dialog, deleted without a question, and sorted in the module's
// own tables with the selected row kept.

#include "modules/foreign/k2/UK2Income.h"

#include "modules/foreign/common/BedK2_fixture.h"
#include "modules/foreign/k2/DgK2NewRec.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One gross-income row as AddIncome writes it: Line goes in as a LineID, Code goes to
// CodeCountryOrNA, Source to OtherFld and Ovr is the value. Members left out of a brace list stay
// empty, so {u"1", u"CA", u"GEN"} writes no source and no value.
struct K2IncRow {
    QString Line, Code, Category, Source, Ovr;
};

// One other-income row as AddOther writes it. Code goes to CodeOrCountry, and an empty Description
// is kept as entered.
struct K2OthRow {
    QString Description, Code, Category, Ovr;
};

// Each test starts on an emptied income page of one demo client. Rows are written straight into
// the module's tables, and the test then calls Turn so the page reads them again.
class K2IncomePage : public ::testing::Test {
protected:
    explicit K2IncomePage(const QString& client = u"CEDARRID"_s) : Bed(client) {}

    // Both income tables are emptied and the categories are seeded before the page is turned. The
    // first Turn then builds the lists from empty tables, and the dialog finds exactly GEN, PAS
    // and FB to offer.
    void SetUp() override
    {
        Clear(Income());
        Clear(Other());
        // The client's categories, which the new-record dialog offers.
        Clear(DmSchK2->soK2Categories);
        for (const QString& category : {u"GEN"_s, u"PAS"_s, u"FB"_s}) {
            const int row = DmSchK2->soK2Categories->AddRow();
            DmSchK2->soK2Categories->GetSchItem(row, u"Category")->SetText(category);
        }
        Turn();
    }

    static TCalcSchedule* Income() { return DmSchK2->soK2Income; }
    static TCalcSchedule* Other() { return DmSchK2->soK2IncomeOther; }
    // Row 0 is deleted until none is left, so no index shifts under the loop. An empty table is
    // left as it is.
    static void Clear(TCalcSchedule* table)
    {
        while (table->RowCount() > 0)
            table->DeleteRecord(0);
    }
    static QString Cell(TCalcSchedule* table, int row, QStringView column)
    {
        return table->GetSchItem(row, column)->Text();
    }
    // Each row draws a fresh ID from the ceK2IncomeID counter, so two rows never share an ID (see
    // the check at the end of the dialog test). Form "User" marks the row as typed in by the
    // preparer.
    static void AddIncome(std::initializer_list<K2IncRow> rows)
    {
        for (const K2IncRow& r : rows) {
            const int row = Income()->AddRow();
            Income()->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(DmSchK2->ceK2IncomeID));
            Income()->GetSchItem(row, u"Form")->SetText(u"User"_s);
            Income()->GetSchItem(row, u"LineID")->SetText(TTransferToK2::GetLineID(r.Line));
            Income()->GetSchItem(row, u"CodeCountryOrNA")->SetText(r.Code);
            Income()->GetSchItem(row, u"Category")->SetText(r.Category);
            Income()->GetSchItem(row, u"OtherFld")->SetText(r.Source);
            Income()->GetSchItem(row, u"Ovr")->SetText(r.Ovr);
        }
    }
    // This mirrors AddIncome for the other-income table, with its own ID counter,
    // ceK2IncomeOtherID.
    static void AddOther(std::initializer_list<K2OthRow> rows)
    {
        for (const K2OthRow& r : rows) {
            const int row = Other()->AddRow();
            Other()->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(DmSchK2->ceK2IncomeOtherID));
            Other()->GetSchItem(row, u"Form")->SetText(u"User"_s);
            Other()->GetSchItem(row, u"Description")->SetText(r.Description);
            Other()->GetSchItem(row, u"CodeOrCountry")->SetText(r.Code);
            Other()->GetSchItem(row, u"Category")->SetText(r.Category);
            Other()->GetSchItem(row, u"Ovr")->SetText(r.Ovr);
        }
    }

    // The page turned to again, as the preparer comes back to it.
    TFmK2Income* Turn()
    {
        // Turning from the categories page to the income page runs the page-turn code, which
        // refills both lists from the tables. EXPECT is used here rather than ASSERT because a
        // gtest ASSERT can only return from a void function.
        Bed.TurnFrom(DmSchK2->InputK2Categories, DmSchK2->InputK2Income);
        Page = dynamic_cast<TFmK2Income*>(Bed.Page());
        EXPECT_NE(Page, nullptr);
        return Page;
    }

    // The shown columns of each entry: line, country or description,
    // category, value, "|"-separated and trimmed.
    static QStringList Entries(TRkTabbedListBox* list, int lastField = 4)
    {
        QStringList entries;
        for (int item = 0; item < list->count(); ++item) {
            QStringList fields;
            for (int field = 0; field <= lastField; ++field)
                if (field != 2)
                    fields << list->GetField(item, field).trimmed();
            entries << fields.join(u'|');
        }
        return entries;
    }
    // This maps the selected list item, not the table row, to its Entries text. It gives an empty
    // string when SelectedRow reports -1.
    QString SelectedIncome() const
    {
        const int item = F1118::SelectedRow(Page->lsIncome);
        return item < 0 ? QString() : Entries(Page->lsIncome).at(item);
    }
    QString SelectedOther() const
    {
        const int item = F1118::SelectedRow(Page->lsOther);
        return item < 0 ? QString() : Entries(Page->lsOther).at(item);
    }
    // This fails the test if the box is off, since a disabled "Show lines" box cannot be clicked.
    // It clicks only when the state differs, so asking for the current state twice clicks nothing.
    // The final ASSERT catches a click that did not take.
    void Check(const QString& caption, bool checked = true)
    {
        auto* box = Bed.Control<TQoCheckBox>(u"cb"_s + caption);
        ASSERT_TRUE(box->isEnabled()) << caption.toStdString();
        if (box->isChecked() != checked)
            TDemoPageBed::Click(box);
        ASSERT_EQ(box->isChecked(), checked);
    }
    // Buttons are pressed by object name through the bed, the way a preparer's click reaches the
    // page.
    void Press(const QString& button) { Bed.Click<QAbstractButton>(button); }
    // Column heads are labels, and clicking one is what sorts the lists.
    void ClickHead(const QString& label) { TDemoPageBed::Click(Bed.Control<QLabel>(label)); }
    QString LabelText(const QString& name) const { return Bed.Control<QLabel>(name)->text(); }

    // The bed owns the page for the client. Page is re-read on every Turn, because the widget the
    // bed returns after a turn is the one under test.
    TK2Bed Bed;
    TFmK2Income* Page = nullptr;
    // A message box nobody expected is answered (and failed on) instead of
    // waiting for a hand.
    TMessageRecorder Unexpected;
    // Tests that expect a message open their own recorder or catcher for it. Anything left for
    // Unexpected fails the test here.
    void TearDown() override { EXPECT_EQ(Unexpected.Texts(), QStringList()); }
};

// This fixture runs the same page for the client whose title and sourcing wording are the
// shareholders'.
class K2IncomePageOfAnSCorporation : public K2IncomePage {
protected:
    K2IncomePageOfAnSCorporation() : K2IncomePage(u"GRANITEP"_s) {}
};

// The new-record dialog answered as the preparer answers it: the line (its
// number, none: left as preset), a country by its name or a code, a category
// or a source; then OK.
struct K2IncAnswer {
    // Each empty member leaves its combo untouched. A row can therefore be answered with a
    // category or with a source, and with a country name or with a code.
    QString Line, Country, Code, Category, Source;
};

// The combo must exist and be enabled before it is picked by the start of its text. A failed
// ASSERT returns from this helper only.
void K2IncPick(TQoComboBox* combo, const QString& start)
{
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isEnabled()) << start.toStdString();
    TDemoPageBed::Pick(combo, start);
}

void K2IncAnswerDialog(TFmDgK2NewRec& d, const K2IncAnswer& a)
{
    [&] {
        if (!a.Line.isEmpty())
            K2IncPick(d.cmLine, a.Line + u"-"_s);
        if (!a.Country.isEmpty())
            K2IncPick(d.cmCountry, a.Country);
        if (!a.Code.isEmpty())
            K2IncPick(d.cmCode, a.Code);
        if (!a.Category.isEmpty())
            K2IncPick(d.cmCategory, a.Category);
        if (!a.Source.isEmpty())
            K2IncPick(d.cmSrc, a.Source);
    }();
    // OK is clicked even when a pick failed, so the check below still closes the dialog.
    TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbOK"_s));
    // An answer the dialog refused must not leave it open over the test.
    if (d.isVisible()) {
        ADD_FAILURE() << "the dialog stayed open";
        TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbCancel"_s));
    }
}

}  // namespace

// ------------------------------------------------------------------ the lists

TEST_F(K2IncomePage, EachRowReadsAsItsLineCountryOrCodeCategoryAndValue)
{
    AddIncome({
        {u"10"_s, u"CA"_s, u"GEN"_s, {}, u"1500"_s},
        {u"2"_s, u"HTKO"_s, u"PAS"_s, {}, u"-20"_s},
        {u"16"_s, u"N/A"_s, u"GEN"_s, {}, u"7"_s},
        {u"1"_s, u"FR"_s, {}, u"U.S. source"_s, {}},
        {u"1"_s, u"FR"_s, {}, u"Sourced by SH"_s, {}},
    });
    AddOther({{u"Prizes"_s, u"MX"_s, u"FB"_s, u"300"_s}, {QString(), u"Sec 965"_s, {}, {}}});
    Turn();
    EXPECT_EQ(Entries(Page->lsIncome), (QStringList{
                                           u"10|Canada|GEN|1,500"_s,
                                           u"2|HTKO|PAS|-20"_s,
                                           u"16|Section 986(c) gain|GEN|7"_s,
                                           u"1|France|U.S. srcd|"_s,
                                           u"1|France|Ptnr srcd|"_s,
                                       }));
    // Field 5 carries the stored code beyond the shown columns, so "CA" stays readable next to
    // "Canada".
    EXPECT_EQ(Page->lsIncome->GetField(0, 5), u"CA"_s) << "the stored code rides along";
    EXPECT_EQ(Page->lsIncome->GetField(0, 4).size(), 12) << "the value is right-aligned in its column";
    // The second other-income row has only a code, so its description, category and value fields
    // are empty yet still separated.
    EXPECT_EQ(Entries(Page->lsOther), (QStringList{u"Prizes|MX|FB|300"_s, u"|Sec 965||"_s}));
    EXPECT_EQ(LabelText(u"lbTitle"_s), u"Partners' Distributive Share Items - International"_s);
}

TEST_F(K2IncomePageOfAnSCorporation, TheSourcingByOwnersAndTheTitleAreTheShareholders)
{
    // The same "Sourced by SH" that reads "Ptnr srcd" for the partnership reads "Src by SH" here.
    AddIncome({{u"1"_s, u"FR"_s, {}, u"Sourced by SH"_s, {}}});
    Turn();
    EXPECT_EQ(Entries(Page->lsIncome), QStringList{u"1|France|Src by SH|"_s});
    EXPECT_EQ(LabelText(u"lbTitle"_s), u"Shareholders' Pro Rata Share Items - International"_s);
}

// Guaranteed payments (line 5) are a partnership's; line 21 an S
// corporation's; lines 9 and 20 never filter the list.
TEST(K2IncomeBoxes, LinesFiveAndTwentyOneFollowTheClientType)
{
    struct TCase {
        QString Client;
        bool Five, TwentyOne;
    } cases[] = {{u"CEDARRID"_s, true, false}, {u"GRANITEP"_s, false, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Client.toStdString());
        TK2Bed bed(c.Client);
        bed.TurnTo(&TDmSchK2::InputK2Income);
        EXPECT_EQ(bed.Enabled(u"cb5"), c.Five);
        EXPECT_EQ(bed.Enabled(u"cb21"), c.TwentyOne);
        EXPECT_FALSE(bed.Enabled(u"cb9"));
        EXPECT_FALSE(bed.Enabled(u"cb20"));
        EXPECT_TRUE(bed.Enabled(u"cb1"));
        EXPECT_EQ(bed.Control<TQoCheckBox>(u"cb7")->toolTip(), TTransferToK2::GetLineDescription(u"7"_s));
    }
}

TEST_F(K2IncomePage, TheShowLinesBoxesNarrowTheGrossIncomeListToTheLinesChecked)
{
    AddIncome({{u"1"_s, u"CA"_s, u"GEN"_s}, {u"4"_s, u"FR"_s, u"GEN"_s}, {u"7"_s, u"DE"_s, u"GEN"_s},
               {u"14"_s, u"MX"_s, u"GEN"_s}});
    AddOther({{u"Prizes"_s, u"MX"_s, u"FB"_s}});
    Turn();
    // Each step turns one box on or off and gives the lines expected afterwards. The list shows
    // rows of checked lines only, and shows every row once no box is checked, as the last step
    // does.
    struct TStep {
        QString Box;
        bool Checked;
        QStringList Lines;
    } steps[] = {
        {u"4"_s, true, {u"4"_s}},
        {u"1"_s, true, {u"1"_s, u"4"_s}},
        {u"14"_s, true, {u"1"_s, u"4"_s, u"14"_s}},
        {u"4"_s, false, {u"1"_s, u"14"_s}},
        {u"3"_s, true, {u"1"_s, u"14"_s}},
        {u"1"_s, false, {u"14"_s}},
        {u"14"_s, false, {u"3"_s}},  // line 3 alone: no row
        {u"3"_s, false, {u"1"_s, u"4"_s, u"7"_s, u"14"_s}},
    };
    for (const TStep& s : steps) {
        SCOPED_TRACE((s.Box + (s.Checked ? u" on"_s : u" off"_s)).toStdString());
        Check(s.Box, s.Checked);
        QStringList lines;
        for (int item = 0; item < Page->lsIncome->count(); ++item)
            lines << Page->lsIncome->GetField(item, 0);
        EXPECT_EQ(lines, s.Lines == QStringList{u"3"_s} ? QStringList() : s.Lines);
        EXPECT_EQ(Page->lsOther->count(), 1) << "other income is never filtered";
    }
}

// ------------------------------------------------------------------ the detail fields

TEST_F(K2IncomePage, TheCountryFieldShowsTheCountryOrTheCodeAndNothingForATotalsOnlyLine)
{
    // The three rows take the country, code and totals-only cases in turn. Values 10, 20 and 30
    // let each case check its own value as (Item + 1) * 10.
    AddIncome({{u"1"_s, u"CA"_s, u"GEN"_s, {}, u"10"_s},
               {u"2"_s, u"Sec 863b"_s, u"GEN"_s, {}, u"20"_s},
               {u"17"_s, u"N/A"_s, u"PAS"_s, {}, u"30"_s}});
    Turn();
    struct TCase {
        int Item;
        bool CountryShown;
        QString Caption, Shown, LineDesc;
    } cases[] = {
        {0, true, u"Country:"_s, u"Canada (CA)"_s, u"Sales"_s},
        {1, true, u"Code:"_s, u"Sec 863b"_s, u"Gross income from performance of services"_s},
        {2, false, {}, {}, u"Section 987 gain"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Item);
        Bed.Select(u"lsIncome", c.Item);
        EXPECT_EQ(Bed.Shown(u"edCountry"), c.CountryShown);
        EXPECT_EQ(Bed.Shown<QLabel>(u"lbCountryInc"), c.CountryShown);
        if (c.CountryShown)
            EXPECT_EQ(LabelText(u"lbCountryInc"_s), c.Caption);
        EXPECT_EQ(Page->edCountry->text(), c.Shown);
        EXPECT_EQ(LabelText(u"lbLineDesc"_s), c.LineDesc);
        EXPECT_TRUE(Bed.Enabled(u"edOvr"));
        EXPECT_EQ(Bed.ShownAmount(u"edOvr"), (c.Item + 1) * 10);
        // Selecting a list item also makes its row the table's current row, which the bound edits
        // follow.
        EXPECT_EQ(Income()->Current(), c.Item);
    }
}

TEST_F(K2IncomePage, AValueTypedGoesToTheSelectedRowAndItsEntryAndNoNumberIsRefused)
{
    AddIncome({{u"1"_s, u"CA"_s, u"GEN"_s, {}, u"10"_s}, {u"2"_s, u"FR"_s, u"GEN"_s, {}, u"20"_s}});
    AddOther({{u"Prizes"_s, u"MX"_s, u"FB"_s, u"5"_s}});
    Turn();
    Bed.Select(u"lsIncome", 1);
    // The value is typed with a thousands separator. It is stored as plain digits, 25000, and
    // shown back in the entry as "25,000".
    Bed.Type(u"edOvr", u"25,000"_s);
    EXPECT_EQ(Cell(Income(), 1, u"Ovr"), u"25000"_s);
    EXPECT_EQ(Cell(Income(), 0, u"Ovr"), u"10"_s);
    EXPECT_EQ(SelectedIncome(), u"2|France|GEN|25,000"_s);

    TMessageCatcher messages;
    // Text that is not a number brings one message and leaves the cell at its old value. The next
    // valid entry, 26, is then taken as usual.
    Bed.Type(u"edOvr", u"12a"_s);
    EXPECT_EQ(messages.Take(), QStringList{u"The entry in \"Value\" is not a number - Try again"_s});
    EXPECT_EQ(Cell(Income(), 1, u"Ovr"), u"25000"_s) << "the old value stays";
    Bed.Type(u"edOvr", u"26"_s);

    // Other income has its own description and value fields. Typing into them must not touch the
    // income row edited above, as the last check confirms.
    Bed.Select(u"lsOther", 0);
    Bed.Type(u"edDescrip", u"Award"_s);
    Bed.Type(u"edOvrOth", u"1,234"_s);
    EXPECT_EQ(Cell(Other(), 0, u"Description"), u"Award"_s);
    EXPECT_EQ(Cell(Other(), 0, u"Ovr"), u"1234"_s);
    EXPECT_EQ(SelectedOther(), u"Award|MX|FB|1,234"_s);
    // Once an other-income row is selected, the country label shows the country named by its code,
    // MX here.
    EXPECT_EQ(LabelText(u"lbCountryOth"_s), u"Mexico"_s);
    Bed.Type(u"edOvrOth", u"x"_s);
    EXPECT_EQ(messages.Take(), QStringList{u"The entry in \"Value\" is not a number - Try again"_s});
    EXPECT_EQ(Cell(Other(), 0, u"Ovr"), u"1234"_s);
    EXPECT_EQ(Cell(Income(), 1, u"Ovr"), u"26"_s);
}

// With nothing shown the fields are off and empty, yet every row keeps what
// the preparer entered.
TEST_F(K2IncomePage, WithNothingSelectedTheFieldsAreOffAndNoValueIsLost)
{
    // A single income row is added and no other income. So the income edit starts on while every
    // other-income control starts off.
    AddIncome({{u"1"_s, u"CA"_s, u"GEN"_s, {}, u"10"_s}});
    Turn();
    EXPECT_TRUE(Bed.Enabled(u"edOvr"));
    EXPECT_FALSE(Bed.Enabled(u"edDescrip")) << "no other income";
    EXPECT_FALSE(Bed.Enabled(u"edOvrOth"));
    EXPECT_FALSE(Bed.Enabled(u"bbDeleteOth"));
    EXPECT_EQ(LabelText(u"lbCountryOth"_s), u"Code or Country"_s);
    Check(u"4"_s);
    EXPECT_EQ(Page->lsIncome->count(), 0);
    EXPECT_FALSE(Bed.Enabled(u"edOvr"));
    EXPECT_FALSE(Bed.Enabled(u"bbDeleteInc"));
    EXPECT_TRUE(Page->edOvr->text().isEmpty());
    EXPECT_TRUE(Bed.Shown(u"edCountry"));
    EXPECT_TRUE(Page->edCountry->text().isEmpty());
    EXPECT_EQ(LabelText(u"lbLineDesc"_s), u"Line Description"_s);
    EXPECT_EQ(Cell(Income(), 0, u"Ovr"), u"10"_s);
    Check(u"4"_s, false);
    EXPECT_EQ(Bed.ShownAmount(u"edOvr"), 10);
}

// ------------------------------------------------------------------ adding

TEST_F(K2IncomePage, ARowAddedThroughTheDialogIsShownOnlyWhenItsLineIsChecked)
{
    AddIncome({{u"1"_s, u"CA"_s, u"GEN"_s, {}, u"10"_s}});
    Turn();
    // Boxes are checked in the order given and then cleared again. PresetLine is the line the
    // dialog opens with. Listed says whether the new row passes the "Show lines" filter.
    struct TCase {
        QStringList Boxes;
        QString PresetLine;
        K2IncAnswer Answer;
        bool Listed;
    } cases[] = {
        {{u"1"_s, u"4"_s}, u"1"_s, {u"7"_s, u"Germany"_s, {}, u"PAS"_s, {}}, false},
        {{u"4"_s, u"1"_s}, u"1"_s, {u"4"_s, {}, u"HTKO"_s, u"GEN"_s, {}}, true},
        {{}, {}, {u"10"_s, u"France"_s, {}, {}, u"U.S. source"_s}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Boxes.join(u',').toStdString());
        for (const QString& box : c.Boxes)
            Check(box);
        const int rows = Income()->RowCount();
        const int shown = Page->lsIncome->count();
        QString caption, preset;
        InDialog<TFmDgK2NewRec>(
            [&](TFmDgK2NewRec& d) {
                caption = d.windowTitle();
                preset = d.ReqInfo->LineNum();
                K2IncAnswerDialog(d, c.Answer);
            },
            [&] { Press(u"bbAddInc"_s); });
        EXPECT_EQ(caption, u"New line for Sch K-2, Section 1, Gross Income"_s);
        EXPECT_EQ(preset, c.PresetLine) << "the first box checked, in box order";
        // A new row is appended, so it takes the index equal to the old row count.
        ASSERT_EQ(Income()->RowCount(), rows + 1);
        const int row = rows;
        EXPECT_EQ(TTransferToK2::GetLineNumber(Cell(Income(), row, u"LineID")), c.Answer.Line);
        EXPECT_EQ(Cell(Income(), row, u"Form"), u"User"_s);
        EXPECT_FALSE(Cell(Income(), row, u"ID").isEmpty());
        EXPECT_EQ(Page->lsIncome->count(), shown + (c.Listed ? 1 : 0));
        if (c.Listed) {
            // A listed new row becomes the last entry, is selected, and is the current row, so its
            // value can be typed at once.
            EXPECT_EQ(F1118::SelectedRow(Page->lsIncome), Page->lsIncome->count() - 1);
            EXPECT_EQ(Income()->Current(), row);
            EXPECT_TRUE(Bed.Enabled(u"edOvr"));
        }
        for (const QString& box : c.Boxes)
            Check(box, false);
    }
    // Rows 1 to 3 are the ones the dialog added. Germany picked by name is stored as GM, and a row
    // given a source leaves Category empty.
    EXPECT_EQ(Cell(Income(), 1, u"CodeCountryOrNA"), u"GM"_s);
    EXPECT_EQ(Cell(Income(), 1, u"Category"), u"PAS"_s);
    EXPECT_EQ(Cell(Income(), 2, u"CodeCountryOrNA"), u"HTKO"_s);
    EXPECT_EQ(Cell(Income(), 3, u"OtherFld"), u"U.S. source"_s);
    EXPECT_EQ(Cell(Income(), 3, u"Category"), QString());
    EXPECT_NE(Cell(Income(), 1, u"ID"), Cell(Income(), 2, u"ID"));
}

TEST_F(K2IncomePage, ATotalsOnlyLineIsAddedWithoutCountryAndShowsItsDescription)
{
    InDialog<TFmDgK2NewRec>([](TFmDgK2NewRec& d) { K2IncAnswerDialog(d, {u"18"_s, {}, {}, u"GEN"_s, {}}); },
                            [&] { Press(u"bbAddInc"_s); });
    ASSERT_EQ(Income()->RowCount(), 1);
    // A totals-only row is stored with N/A as its code. Its entry then shows the line's
    // description in place of a country.
    EXPECT_EQ(Cell(Income(), 0, u"CodeCountryOrNA"), u"N/A"_s);
    EXPECT_EQ(SelectedIncome(), u"18|Section 988 gain|GEN|"_s);
    EXPECT_FALSE(Bed.Shown(u"edCountry"));
    EXPECT_EQ(LabelText(u"lbLineDesc"_s), u"Section 988 gain"_s);
}

TEST_F(K2IncomePage, ACancelledDialogAddsNothing)
{
    AddIncome({{u"1"_s, u"CA"_s, u"GEN"_s}});
    Turn();
    // The same Cancel is checked for both add buttons, for income and for other income.
    InDialog<TFmDgK2NewRec>([](TFmDgK2NewRec& d) { TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbCancel"_s)); },
                            [&] { Press(u"bbAddInc"_s); });
    InDialog<TFmDgK2NewRec>([](TFmDgK2NewRec& d) { TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbCancel"_s)); },
                            [&] { Press(u"bbAddOth"_s); });
    EXPECT_EQ(Income()->RowCount(), 1);
    EXPECT_EQ(Other()->RowCount(), 0);
    EXPECT_EQ(Page->lsIncome->count(), 1);
}

TEST_F(K2IncomePage, OtherIncomeIsAddedByCountryOrCodeWithAnEmptyDescription)
{
    // Stored is the text kept in CodeOrCountry. Entry is the selected entry after the add, which
    // starts with an empty description.
    struct TCase {
        K2IncAnswer Answer;
        QString Stored, Entry;
    } cases[] = {
        {{{}, u"Mexico"_s, {}, u"FB"_s, {}}, u"MX"_s, u"|MX|FB|"_s},
        {{{}, {}, u"RIC"_s, {}, u"U.S. source"_s}, u"RIC"_s, u"|RIC|U.S. srcd|"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored.toStdString());
        QString caption;
        InDialog<TFmDgK2NewRec>(
            [&](TFmDgK2NewRec& d) {
                caption = d.windowTitle();
                // The line combo is either absent or hidden in the other-income dialog, and either
                // passes this check.
                EXPECT_FALSE(d.cmLine && d.cmLine->isVisibleTo(&d)) << "no line for other income";
                K2IncAnswerDialog(d, c.Answer);
            },
            [&] { Press(u"bbAddOth"_s); });
        EXPECT_EQ(caption, u"New line for Sch K-2, Section 1, Gross Income - Other Income"_s);
        ASSERT_GT(Other()->RowCount(), 0);
        const int row = Other()->RowCount() - 1;
        EXPECT_EQ(Cell(Other(), row, u"CodeOrCountry"), c.Stored);
        EXPECT_EQ(Cell(Other(), row, u"Description"), QString());
        EXPECT_EQ(Cell(Other(), row, u"Form"), u"User"_s);
        EXPECT_EQ(SelectedOther(), c.Entry);
        EXPECT_TRUE(Bed.Enabled(u"edDescrip"));
    }
    EXPECT_EQ(Income()->RowCount(), 0);
}

// ------------------------------------------------------------------ deleting

TEST_F(K2IncomePage, DeleteTakesTheRowAtOnceAndSelectsTheEntryThatTakesItsPlace)
{
    struct TCase {
        int Rows, Delete;
        QStringList Left;
        QString Selected;
    } cases[] = {
        {3, 1, {u"1"_s, u"3"_s}, u"3"_s},
        {3, 2, {u"1"_s, u"2"_s}, u"2"_s},  // the last: the new last
        {1, 0, {}, {}},                     // the only: nothing selected
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Delete);
        Clear(Income());
        for (int line = 1; line <= c.Rows; ++line)
            AddIncome({{QString::number(line), u"CA"_s, u"GEN"_s, {}, QString::number(line * 100)}});
        Turn();
        // The test selects, then presses Delete under a recorder. No confirmation may appear.
        Bed.Select(u"lsIncome", c.Delete);
        TMessageRecorder asked;
        Press(u"bbDeleteInc"_s);
        EXPECT_TRUE(asked.Messages.empty()) << "no question";
        QStringList left, values;
        for (int row = 0; row < Income()->RowCount(); ++row) {
            left << TTransferToK2::GetLineNumber(Cell(Income(), row, u"LineID"));
            values << Cell(Income(), row, u"Ovr");
        }
        EXPECT_EQ(left, c.Left);
        const int item = F1118::SelectedRow(Page->lsIncome);
        EXPECT_EQ(item < 0 ? QString() : Page->lsIncome->GetField(item, 0), c.Selected);
        EXPECT_EQ(Bed.Enabled(u"edOvr"), !c.Selected.isEmpty());
        EXPECT_EQ(Bed.Enabled(u"bbDeleteInc"), !c.Selected.isEmpty());
        if (!c.Selected.isEmpty())
            EXPECT_EQ(Bed.ShownAmount(u"edOvr"), c.Selected.toInt() * 100) << "bound to the row now selected";
        for (const QString& v : values)
            EXPECT_EQ(v.toInt() % 100, 0) << "the other rows keep their values";
    }
}

TEST_F(K2IncomePage, DeletingWithNothingSelectedSaysSoAndOtherIncomeIsDeletedTheSameWay)
{
    // Only other income is added. With no income row, the income Delete button is off, so its
    // handler is called directly.
    AddOther({{u"A"_s, u"MX"_s, u"FB"_s, u"1"_s}, {u"B"_s, u"CA"_s, u"FB"_s, u"2"_s}});
    Turn();
    {
        TMessageRecorder said;
        Page->bbDeleteIncClick();
        EXPECT_EQ(said.Texts(), QStringList{u"You must select the item you want to delete"_s});
    }
    // Deleting the second of two entries selects the one left, A. Deleting that one empties the
    // table and turns the value field off.
    Bed.Select(u"lsOther", 1);
    TMessageRecorder asked;
    Press(u"bbDeleteOth"_s);
    EXPECT_TRUE(asked.Messages.empty());
    ASSERT_EQ(Other()->RowCount(), 1);
    EXPECT_EQ(SelectedOther(), u"A|MX|FB|1"_s);
    Press(u"bbDeleteOth"_s);
    EXPECT_EQ(Other()->RowCount(), 0);
    EXPECT_FALSE(Bed.Enabled(u"edOvrOth"));
    // With nothing left to select, the other-income handler gives the same message as the income
    // one.
    Page->bbDeleteOthClick();
    EXPECT_EQ(asked.Texts(), QStringList{u"You must select the item you want to delete"_s});
}

// ------------------------------------------------------------------ sorting

TEST_F(K2IncomePage, TheHeadsSortTheModulesRowsAndKeepTheSelectedRow)
{
    AddIncome({{u"10"_s, u"FR"_s, u"GEN"_s, {}, u"1"_s},
               {u"9"_s, u"DE"_s, u"GEN"_s, {}, u"2"_s},
               {u"10"_s, u"CA"_s, u"PAS"_s, {}, u"3"_s},
               {u"2"_s, u"MX"_s, u"GEN"_s, {}, u"4"_s},
               {u"16"_s, u"N/A"_s, u"GEN"_s, {}, u"5"_s}});
    Turn();
    Bed.Select(u"lsIncome", 2);  // line 10, Canada
    // Each step clicks a head and gives the order the table rows must take, as line and code.
    // Sorting reorders the table itself, not just the list.
    struct TStep {
        QString Head;
        QStringList Order;
    } steps[] = {
        {u"lbByLine"_s, {u"2 MX"_s, u"9 DE"_s, u"10 CA"_s, u"10 FR"_s, u"16 N/A"_s}},
        {u"lbByCountry"_s, {u"10 CA"_s, u"9 DE"_s, u"10 FR"_s, u"2 MX"_s, u"16 N/A"_s}},
    };
    for (const TStep& s : steps) {
        SCOPED_TRACE(s.Head.toStdString());
        ClickHead(s.Head);
        QStringList order;
        for (int row = 0; row < Income()->RowCount(); ++row)
            order << TTransferToK2::GetLineNumber(Cell(Income(), row, u"LineID")) + u" "_s +
                         Cell(Income(), row, u"CodeCountryOrNA");
        EXPECT_EQ(order, s.Order);
        EXPECT_EQ(SelectedIncome(), u"10|Canada|PAS|3"_s);
        EXPECT_EQ(Bed.ShownAmount(u"edOvr"), 3);
        EXPECT_EQ(Cell(Income(), Income()->Current(), u"Ovr"), u"3"_s);
    }
}

// A value being typed counts before the sort; one that is no number stops it.
TEST_F(K2IncomePage, ASortFinishesTheValueBeingTyped)
{
    AddIncome({{u"10"_s, u"FR"_s, u"GEN"_s, {}, u"1"_s}, {u"2"_s, u"MX"_s, u"GEN"_s, {}, u"4"_s}});
    Turn();
    Bed.Select(u"lsIncome", 0);
    Page->edOvr->setFocus();
    Page->edOvr->selectAll();
    QTest::keyClicks(Page->edOvr, u"77"_s);
    ClickHead(u"lbByLine"_s);
    EXPECT_EQ(Cell(Income(), 1, u"Ovr"), u"77"_s) << "line 10's row, now second";
    EXPECT_EQ(SelectedIncome().section(u'|', 0, 0), u"10"_s);
    EXPECT_EQ(TTransferToK2::GetLineNumber(Cell(Income(), 0, u"LineID")), u"2"_s);

    TMessageCatcher messages;
    Page->edOvr->setFocus();
    Page->edOvr->selectAll();
    QTest::keyClicks(Page->edOvr, u"z"_s);
    ClickHead(u"lbByCountry"_s);
    EXPECT_EQ(messages.Take().size(), 1);
    EXPECT_EQ(TTransferToK2::GetLineNumber(Cell(Income(), 0, u"LineID")), u"2"_s) << "not sorted";
}

TEST_F(K2IncomePage, OtherIncomeSortsByCodeOrByDescription)
{
    // Two rows share code MX. By code, CA's Fees comes first, and the two MX rows end as Awards
    // before Prizes. By description, the order is alphabetical.
    AddOther({{u"Prizes"_s, u"MX"_s, u"FB"_s, u"1"_s},
              {u"Awards"_s, u"MX"_s, u"FB"_s, u"2"_s},
              {u"Fees"_s, u"CA"_s, u"FB"_s, u"3"_s}});
    Turn();
    Bed.Select(u"lsOther", 0);
    struct TStep {
        QString Head;
        QStringList Order;
    } steps[] = {
        {u"lbCodeSort"_s, {u"Fees"_s, u"Awards"_s, u"Prizes"_s}},
        {u"lbDescripSort"_s, {u"Awards"_s, u"Fees"_s, u"Prizes"_s}},
    };
    for (const TStep& s : steps) {
        SCOPED_TRACE(s.Head.toStdString());
        ClickHead(s.Head);
        QStringList order;
        for (int row = 0; row < Other()->RowCount(); ++row)
            order << Cell(Other(), row, u"Description");
        EXPECT_EQ(order, s.Order);
        // Prizes stays selected and stays in the description field through both sorts.
        EXPECT_EQ(SelectedOther(), u"Prizes|MX|FB|1"_s);
        EXPECT_EQ(Page->edDescrip->text(), u"Prizes"_s);
    }
}
