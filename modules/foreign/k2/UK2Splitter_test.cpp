// Schedule K-2's splitter arrangements page driven as the preparer drives
// it: each list adds to and deletes from its own table only, the related
// income and tax of an unsuspended arrangement come from its origin-year
// amounts while both are empty and never over what the preparer typed, and
// with no arrangement selected none of its fields takes an entry.

#include "modules/foreign/k2/UK2Splitter.h"

#include "modules/foreign/common/BedK2_fixture.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Deleting row 0 until none remain empties a table of any size.
void SplitT_Clear(TCalcSchedule* table)
{
    while (table->RowCount() > 0)
        table->DeleteRecord(0);
}

QString SplitT_Cell(TCalcSchedule* table, int row, const char16_t* column)
{
    return table->GetSchItem(row, column)->Text();
}

// Fills only the category and the country; the ID is left to whatever the table gives a new row.
int SplitT_Add(TCalcSchedule* table, const QString& category, const QString& country)
{
    const int row = table->AddRow();
    table->GetSchItem(row, u"Category")->SetText(category);
    table->GetSchItem(row, u"Country")->SetText(country);
    return row;
}

// The unsuspended controls the page switches with its selection, Delete included. Each one is
// expected to be enabled exactly when an unsuspended row is selected.
const QStringList SplitT_UnFields = {u"edSplitterUn"_s, u"cmCategoryUn"_s, u"cmCountryUn"_s, u"edOrigin"_s,
                                     u"edTaxUn"_s,      u"edIncomeUn"_s,   u"edRelatedInc"_s, u"edRelatedTax"_s,
                                     u"cbUSUn"_s,       u"cbForeignUn"_s,  u"bbDeleteUn"_s};
const QStringList SplitT_SusFields = {u"edSplitterSus"_s, u"cmCategorySus"_s, u"cmCountrySus"_s, u"edTaxSus"_s,
                                      u"edIncomeSus"_s,   u"cbUSSus"_s,       u"cbForeignSus"_s,  u"bbDeleteSus"_s};

}  // namespace

class K2Splitter : public ::testing::Test {
protected:
    // Both split tables start empty, and the categories are set to GEN and PAS so the category
    // combos offer those two after PageTurn.
    K2Splitter()
    {
        SplitT_Clear(Sus());
        SplitT_Clear(Un());
        TCalcSchedule* categories = DmSchK2->soK2Categories;
        SplitT_Clear(categories);
        for (const QString& category : {u"GEN"_s, u"PAS"_s})
            categories->GetSchItem(categories->AddRow(), u"Category")->SetText(category);
    }
    static TCalcSchedule* Sus() { return DmSchK2->soK2SplitSus; }
    static TCalcSchedule* Un() { return DmSchK2->soK2SplitUn; }
    TFmK2Splitter* Page()
    {
        // The page is reached by turning from the categories page. The EXPECT marks a failure to
        // open it but lets the caller go on with null.
        auto* page = dynamic_cast<TFmK2Splitter*>(Bed.TurnFrom(DmSchK2->InputK2Categories, DmSchK2->InputK2Splitter));
        EXPECT_NE(page, nullptr);
        return page;
    }
    void Press(const QString& button) { Bed.Click<QAbstractButton>(button); }

    TK2Bed Bed;
};

// The suspended row is added before the page opens and must keep its ID while two unsuspended rows
// are added. The second added row must be selected, and focus must be in its description.
TEST_F(K2Splitter, AddingAnArrangementAddsToItsOwnListOnly)
{
    SplitT_Add(Sus(), u"GEN"_s, u"FR"_s);
    TFmK2Splitter* page = Page();
    const QString sus = SplitT_Cell(Sus(), 0, u"ID");
    Press(u"bbAddUn"_s);
    Press(u"bbAddUn"_s);
    ASSERT_EQ(Un()->RowCount(), 2);
    EXPECT_EQ(Sus()->RowCount(), 1);
    EXPECT_EQ(SplitT_Cell(Sus(), 0, u"ID"), sus);
    EXPECT_FALSE(SplitT_Cell(Un(), 0, u"ID").isEmpty());
    EXPECT_NE(SplitT_Cell(Un(), 0, u"ID"), SplitT_Cell(Un(), 1, u"ID"));
    EXPECT_EQ(SplitT_Cell(Un(), 1, u"Description"), u"New splitter arrangement"_s);
    EXPECT_EQ(F1118::SelectedRow(page->lsUn), 1);
    EXPECT_TRUE(Bed.Edit(u"edSplitterUn"_s)->hasFocus()) << "the new arrangement is described first";
    EXPECT_EQ(page->lsSus->count(), 1);
}

// The description a new arrangement opens with is only a placeholder: what
// the preparer types first is the description, never added to its words.
TEST_F(K2Splitter, ANewArrangementsDescriptionIsReplacedByWhatIsTypedFirst)
{
    struct TCase {
        QString Add;
        QString Edit;
        TCalcSchedule* Table;
    } cases[] = {{u"bbAddSus"_s, u"edSplitterSus"_s, Sus()}, {u"bbAddUn"_s, u"edSplitterUn"_s, Un()}};
    Page();
    // Each case adds to its own table, so each table has exactly one row when it is checked.
    for (const TCase& c : cases) {
        Press(c.Add);
        TSEdit* edit = Bed.Edit(c.Edit);
        ASSERT_TRUE(edit->hasFocus()) << c.Edit.toStdString();
        TypeText(edit, u"Treaty withholding on royalties"_s);
        PressKey(edit, Qt::Key_Return);
        ASSERT_EQ(c.Table->RowCount(), 1) << c.Edit.toStdString();
        EXPECT_EQ(SplitT_Cell(c.Table, 0, u"Description").toStdString(), "Treaty withholding on royalties") << c.Edit.toStdString();
    }
}

// The second unsuspended row (PAS, CA) is made current, so it is selected when the page opens and
// is the one named in the question. The question shows the country as shown in the list, "Canada".
// The first answer, Cancel, must leave the count unchanged; OK then removes one row.
TEST_F(K2Splitter, DeletingAsksAboutTheSelectedItemOfTheListDeletedFrom)
{
    struct TCase {
        QString List;
        int SusRows;
        QString Question;
    } cases[] = {
        {u"Un"_s, 0, u"Delete PAS, Canada\nAre you sure?"_s},
        {u"Un"_s, 1, u"Delete PAS, Canada\nAre you sure?"_s},
        {u"Sus"_s, 1, u"Delete GEN, France\nAre you sure?"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.List + QString::number(c.SusRows)).toStdString());
        SplitT_Clear(Sus());
        SplitT_Clear(Un());
        for (int i = 0; i < c.SusRows; ++i)
            SplitT_Add(Sus(), u"GEN"_s, u"FR"_s);
        SplitT_Add(Un(), u"GEN"_s, u"DE"_s);
        SplitT_Add(Un(), u"PAS"_s, u"CA"_s);
        Un()->SetCurrent(1);
        Page();
        TCalcSchedule* table = c.List == u"Un"_s ? Un() : Sus();
        const int before = table->RowCount();
        for (int answer : {int(mrCancel), int(mrOk)}) {
            TMessageRecorder messages;
            messages.Answers = {answer};
            Press(u"bbDelete"_s + c.List);
            EXPECT_EQ(messages.Texts(), QStringList{c.Question});
            EXPECT_EQ(table->RowCount(), answer == mrOk ? before - 1 : before);
        }
        // Two unsuspended rows were added and one row was deleted from the list named in the case,
        // so the total is the suspended rows plus one.
        EXPECT_EQ(Sus()->RowCount() + Un()->RowCount(), c.SusRows + 1) << "the other list lost nothing";
    }
    // With nothing to select the page says so.
    SplitT_Clear(Sus());
    // The unsuspended rows from the last case remain, but the suspended list has nothing to
    // select.
    TFmK2Splitter* page = Page();
    TMessageRecorder messages;
    page->bbDeleteSusClick();
    EXPECT_EQ(messages.Texts(), QStringList{u"Please select an item to delete"_s});
}

// Each step types into the selected unsuspended arrangement; the related
// amounts are filled from the origin-year amounts only while both are empty.
TEST_F(K2Splitter, TheRelatedAmountsComeFromTheOriginYearOnlyWhileBothAreEmpty)
{
    // Each step names the edit, the text typed into it, and the related income and tax expected
    // afterwards.
    struct TStep {
        QString Edit, Text;
        QString RelatedIncome, RelatedTax;
    } steps[] = {
        {u"edTaxUn"_s, u"300"_s, QString(), QString()},
        {u"edIncomeUn"_s, u"1000"_s, u"1000"_s, u"300"_s},
        {u"edIncomeUn"_s, u"1200"_s, u"1000"_s, u"300"_s},
        {u"edRelatedInc"_s, QString(), QString(), u"300"_s},
        {u"edIncomeUn"_s, u"1500"_s, QString(), u"300"_s},
        {u"edRelatedTax"_s, QString(), QString(), QString()},
        {u"edTaxUn"_s, u"350"_s, u"1500"_s, u"350"_s},
        {u"edRelatedInc"_s, u"800"_s, u"800"_s, u"350"_s},
        {u"edRelatedTax"_s, QString(), u"800"_s, QString()},
        // what the preparer typed is never overwritten
        {u"edTaxUn"_s, u"400"_s, u"800"_s, QString()},
        {u"edOrigin"_s, u"2019"_s, u"800"_s, QString()},
    };
    Page();
    Press(u"bbAddUn"_s);
    for (const TStep& s : steps) {
        SCOPED_TRACE((s.Edit + u" "_s + s.Text).toStdString());
        // At step 2 both origin amounts are filled, so 1000 and 300 are copied. Clearing only one
        // related figure (step 4) leaves the other filled, so step 5 copies nothing. Step 6
        // empties both, but no copy follows until step 7's tax edit brings 1500 and 350. From step
        // 8 on, the typed 800 keeps both from being refilled.
        Bed.Type(s.Edit, s.Text);
        EXPECT_EQ(SplitT_Cell(Un(), 0, u"RelatedIncome").trimmed(), s.RelatedIncome);
        EXPECT_EQ(SplitT_Cell(Un(), 0, u"RelatedTax").trimmed(), s.RelatedTax);
        // An empty expectation converts to 0, so a related income left empty must be shown as 0.
        EXPECT_EQ(Bed.ShownAmount(u"edRelatedInc"_s), s.RelatedIncome.toLongLong());
    }
    // The list entry follows the last origin year and tax typed: field 2 is the year and field 3
    // the taxes.
    EXPECT_EQ(Bed.Control<TRkTabbedListBox>(u"lsUn"_s)->GetField(0, 2), u"2019"_s);
    EXPECT_EQ(Bed.Control<TRkTabbedListBox>(u"lsUn"_s)->GetField(0, 3).trimmed(), u"400"_s);
}

// The origin year and the related amounts are closed with the rest of the
// arrangement when none is selected: an entry there would land in a row
// the preparer does not see.
TEST_F(K2Splitter, WithNoArrangementSelectedNoneOfItsFieldsTakesAnEntry)
{
    // All four combinations of a suspended and an unsuspended row. The two sections' controls must
    // follow only their own table, while both Add buttons stay on.
    struct TCase {
        bool SusRow, UnRow;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.SusRow) + std::to_string(c.UnRow));
        SplitT_Clear(Sus());
        SplitT_Clear(Un());
        if (c.SusRow)
            SplitT_Add(Sus(), u"GEN"_s, u"FR"_s);
        if (c.UnRow)
            SplitT_Add(Un(), u"GEN"_s, u"FR"_s);
        Page();
        for (const QString& field : SplitT_SusFields)
            EXPECT_EQ(Bed.Enabled(field), c.SusRow) << field.toStdString();
        for (const QString& field : SplitT_UnFields)
            EXPECT_EQ(Bed.Enabled(field), c.UnRow) << field.toStdString();
        EXPECT_TRUE(Bed.Enabled(u"bbAddSus"_s));
        EXPECT_TRUE(Bed.Enabled(u"bbAddUn"_s));
    }
}

TEST_F(K2Splitter, TheListsShowTheArrangementsAsEntered)
{
    Page();
    Press(u"bbAddSus"_s);
    TDemoPageBed::Pick(Bed.Control<TQoComboBox>(u"cmCategorySus"_s), u"PAS"_s);
    // "2,500" is accepted and stored as 2500. The list shows amounts with separators, so 10000
    // appears as "10,000".
    Bed.Type(u"edTaxSus"_s, u"2,500"_s);
    Bed.Type(u"edIncomeSus"_s, u"10000"_s);
    Bed.Click<TQoCheckBox>(u"cbForeignSus"_s);
    auto* list = Bed.Control<TRkTabbedListBox>(u"lsSus"_s);
    EXPECT_EQ(list->GetField(0, 0), u"PAS"_s);
    EXPECT_EQ(list->GetField(0, 2).trimmed(), u"2,500"_s);
    EXPECT_EQ(list->GetField(0, 3).trimmed(), u"10,000"_s);
    EXPECT_EQ(SplitT_Cell(Sus(), 0, u"USorFrgn"), u"FOREIGN"_s);
    EXPECT_EQ(SplitT_Cell(Sus(), 0, u"Category"), u"PAS"_s);
    // An amount that is no number is refused and the old one stays.
    TMessageRecorder messages;
    // "25o0" holds a letter. It is refused with one message naming the field's label, and the cell
    // keeps 2500.
    Bed.Type(u"edTaxSus"_s, u"25o0"_s);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts().front().contains(u"Taxes paid or accrued"_s)) << messages.Texts().front().toStdString();
    EXPECT_EQ(SplitT_Cell(Sus(), 0, u"PdOrAccrd"), u"2500"_s);
}
