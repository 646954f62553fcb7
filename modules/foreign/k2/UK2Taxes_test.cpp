// Schedule K-2's foreign taxes page driven as the preparer drives it on the
// demo pass-through clients: rows added to each of the four lists with what
// a new row takes (the reduction line, the one category), the owners'
// sourced amount closed to 951A, paid or refunded dates checked before they
// are kept, deletion asked about what is deleted, and the reduction lines'
// tax types chosen in their dialog, kept on Close and put back on Escape.

#include "modules/foreign/k2/UK2Taxes.h"
#include "host/app/Help.h"

#include "modules/foreign/common/BedK2_fixture.h"
#include "modules/foreign/k2/DgK2TaxTypes.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Maps a list's short name to the K-2 module table behind it, and any name other than Part1, Taxes
// or Reduc falls through to the redeterminations table.
TCalcSchedule* TaxesT_Table(const QString& name)
{
    if (name == u"Part1"_s)
        return DmSchK2->soK2TaxTrans;
    if (name == u"Taxes"_s)
        return DmSchK2->soK2Taxes;
    if (name == u"Reduc"_s)
        return DmSchK2->soK2Reduc;
    return DmSchK2->soK2Redeter;
}

// Deletes row 0 until none are left, so the loop works for any row count and leaves an empty table
// untouched.
void TaxesT_Clear(TCalcSchedule* table)
{
    while (table->RowCount() > 0)
        table->DeleteRecord(0);
}

// Reads a cell's text by row and column name, and the column has to be one the table defines
// because the item is used at once.
QString TaxesT_Cell(TCalcSchedule* table, int row, const char16_t* column)
{
    return table->GetSchItem(row, column)->Text();
}

}  // namespace

// Each test starts from a demo client loaded in the bed with all four lists empty, no reduction
// line given a tax type, and two categories in use.
class K2Taxes : public ::testing::Test {
protected:
    // The default client is the one whose page names partners, and K2TaxesOfAnSCorporation passes
    // a different client through this same constructor.
    explicit K2Taxes(const QString& client = u"CEDARRID"_s) : Bed(client)
    {
        // Rows the demo client already has would shift every row index and count the tests check,
        // so all four tables are emptied first.
        for (const QString& name : {u"Part1"_s, u"Taxes"_s, u"Reduc"_s, u"Redeter"_s})
            TaxesT_Clear(TaxesT_Table(name));
        // Blank tax types make the first-free-line rule of the reduction test depend only on the
        // tax type each case sets.
        for (const QString& id : TTransferToK2::REDUC_LINE_IDS)
            DmSchK2->ReducTaxTypeElement(id)->SetText(QString());
        // With two categories in use a new row takes no category, so tests that need one call
        // Categories again with a single entry.
        Categories({u"GEN"_s, u"PAS"_s});
    }

    // The categories used, each without a country.
    static void Categories(const QStringList& categories)
    {
        // The table is cleared before filling, so the given list replaces the categories rather
        // than adding to them, and no row gets a CategoryCountry.
        TCalcSchedule* table = DmSchK2->soK2Categories;
        TaxesT_Clear(table);
        for (const QString& category : categories)
            table->GetSchItem(table->AddRow(), u"Category")->SetText(category);
    }

    // The page as the preparer comes to it, turned to anew.
    TFmK2Taxes* Page()
    {
        // Turning from the categories page builds the taxes page anew, so its lists are filled
        // from the tables as they are now. That is why tests call Page again after changing a
        // table directly.
        auto* page = dynamic_cast<TFmK2Taxes*>(Bed.TurnFrom(DmSchK2->InputK2Categories, DmSchK2->InputK2Taxes));
        // EXPECT is used rather than ASSERT because gtest's fatal assertions cannot be used in a
        // function that returns a value.
        EXPECT_NE(page, nullptr);
        return page;
    }

    // These helpers find the page's controls by object name through the bed, so the names must
    // match those the page gives its widgets.
    void Press(const QString& button) { Bed.Click<QAbstractButton>(button); }
    TQoComboBox* Combo(const QString& name) { return Bed.Control<TQoComboBox>(name); }
    TRkTabbedListBox* List(const QString& name) { return Bed.Control<TRkTabbedListBox>(name); }
    QString Label(const QString& name) { return Bed.Control<QLabel>(name)->text(); }

    // The bed is built in the initialiser list, so it exists before the constructor body touches
    // DmSchK2.
    TK2Bed Bed;
};

// Uses the S corporation client, whose page names shareholders instead of partners.
class K2TaxesOfAnSCorporation : public K2Taxes {
protected:
    K2TaxesOfAnSCorporation() : K2Taxes(u"GRANITEP"_s) {}
};

// Traced cases: with Mineral and Boycott taken and Splitter typed, the new row is Splitter. With
// none typed it is Penalty, the first free line. A typed line that is already taken falls back to
// the first free line. With every line taken, LineID stays empty.
TEST_F(K2Taxes, ANewReductionRowTakesTheFirstFreeLineWithATaxTypeElseTheFirstFreeLine)
{
    struct TCase {
        QStringList Taken;
        // An empty QString gives no line a tax type.
        QString TypedLine;  // the line given a tax type, none
        QString Expected;
    } cases[] = {
        {{u"Mineral"_s, u"Boycott"_s}, u"Splitter"_s, u"Splitter"_s},
        {{u"Mineral"_s, u"Boycott"_s}, QString(), u"Penalty"_s},
        {{u"Boycott"_s}, QString(), u"Mineral"_s},
        {{u"Mineral"_s}, u"Mineral"_s, u"Boycott"_s},
        {TTransferToK2::REDUC_LINE_IDS, u"Other"_s, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Taken.join(u',') + u" / "_s + c.TypedLine).toStdString());
        TCalcSchedule* reduc = DmSchK2->soK2Reduc;
        // The cases share one fixture, so each one resets the table and every line's tax type
        // before setting its own.
        TaxesT_Clear(reduc);
        for (const QString& id : TTransferToK2::REDUC_LINE_IDS)
            DmSchK2->ReducTaxTypeElement(id)->SetText(id == c.TypedLine ? u"WHTD"_s : QString());
        for (const QString& id : c.Taken)
            reduc->GetSchItem(reduc->AddRow(), u"LineID")->SetText(id);
        // The page is turned to after the rows are in place, so the add button sees this case's
        // taken lines.
        Page();
        Press(u"bbAddReduc"_s);
        // The row index read next is only valid if exactly one row was added.
        ASSERT_EQ(reduc->RowCount(), c.Taken.size() + 1);
        const int row = reduc->RowCount() - 1;
        EXPECT_EQ(TaxesT_Cell(reduc, row, u"LineID"), c.Expected);
        EXPECT_EQ(TaxesT_Cell(reduc, row, u"Form"), u"User"_s);
        // The ID comes from the page's counter and must not be empty, although its value is not
        // checked.
        EXPECT_FALSE(TaxesT_Cell(reduc, row, u"ID").isEmpty());
        EXPECT_EQ(K2::SelectedRowOfEntry(List(u"lsReduc"_s)), row) << "the new row is the one selected";
    }
}

TEST_F(K2Taxes, EveryNewRowOfLines1To3TakesTheOneCategoryUsedAndNoneWhenThereAreMore)
{
    struct TCase {
        QStringList Categories;
        QString Expected;
    } cases[] = {
        {{u"GEN"_s}, u"GEN"_s},
        {{u"GEN"_s, u"PAS"_s}, QString()},
        // one category under two countries is still one category
        {{u"RBT"_s}, u"RBT"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Categories.join(u',').toStdString());
        Categories(c.Categories);
        // Only the RBT case adds a second RBT row under another country, so the table then holds
        // one category under two countries.
        if (c.Categories == QStringList{u"RBT"_s}) {
            TCalcSchedule* table = DmSchK2->soK2Categories;
            table->GetSchItem(0, u"CategoryCountry")->SetText(u"CA"_s);
            const int row = table->AddRow();
            table->GetSchItem(row, u"Category")->SetText(u"RBT"_s);
            table->GetSchItem(row, u"CategoryCountry")->SetText(u"FR"_s);
        }
        Page();
        for (const QString& list : {u"Taxes"_s, u"Reduc"_s, u"Redeter"_s}) {
            TCalcSchedule* table = TaxesT_Table(list);
            // Each list's table is emptied and the page turned to again, so the row just added is
            // row 0.
            TaxesT_Clear(table);
            Page();
            Press(u"bbAdd"_s + list);
            ASSERT_EQ(table->RowCount(), 1) << list.toStdString();
            EXPECT_EQ(TaxesT_Cell(table, 0, u"Category"), c.Expected) << list.toStdString();
        }
    }
    // The translation rows are of line 1 and have no category.
    Page();
    Press(u"bbAddPart1"_s);
    ASSERT_EQ(DmSchK2->soK2TaxTrans->RowCount(), 1);
    EXPECT_EQ(TaxesT_Cell(DmSchK2->soK2TaxTrans, 0, u"LineNum"), u"1"_s);
    EXPECT_TRUE(Bed.Control<TQoCheckBox>(u"cb1"_s)->isChecked());
}

// GEN and 951A are both in use, so new rows start with no category and the pick alone decides the
// owners' edit.
TEST_F(K2Taxes, Category951AClosesTheOwnersSourcedAmountOfItsRowOnEachList)
{
    Categories({u"GEN"_s, u"951A"_s});
    struct TCase {
        QString List, Category, OwnerEdit;
    } cases[] = {
        {u"Taxes"_s, u"CategoryTaxes"_s, u"SEdit3"_s},
        {u"Reduc"_s, u"CategoryReduc"_s, u"SEdit5"_s},
        {u"Redeter"_s, u"CategoryRedeter"_s, u"SEdit10"_s},
    };
    // The page is turned to once, and each list gets one row, so every list's row is row 0.
    Page();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.List.toStdString());
        Press(u"bbAdd"_s + c.List);
        EXPECT_TRUE(Bed.Enabled(c.OwnerEdit));
        // The amount is typed while the edit is still open, to show that picking 951A closes the
        // edit without clearing SHSrc.
        Bed.Type(c.OwnerEdit, u"500"_s);
        TDemoPageBed::Pick(Combo(u"cm"_s + c.Category), u"951A"_s);
        EXPECT_EQ(TaxesT_Cell(TaxesT_Table(c.List), 0, u"Category"), u"951A"_s);
        EXPECT_FALSE(Bed.Enabled(c.OwnerEdit));
        EXPECT_EQ(TaxesT_Cell(TaxesT_Table(c.List), 0, u"SHSrc"), u"500"_s) << "what was entered stays";
        // Picking GEN again reopens the edit and redraws the list entry at once.
        TDemoPageBed::Pick(Combo(u"cm"_s + c.Category), u"GEN"_s);
        EXPECT_TRUE(Bed.Enabled(c.OwnerEdit));
        // The category moved the list's entry at once.
        EXPECT_TRUE(List(u"ls"_s + c.List)->item(0)->text().contains(u"GEN"_s));
    }
}

// This is a plain test with no fixture, because AllDatesValid is static and needs no page. Empty
// or blank text passes, both two- and four-digit years pass, and 2/29 passes in 24 but not in 23.
// A leading zero fails as a format error, and only the first bad piece is reported.
TEST(K2TaxesDates, PaidOrRefundedDatesAreEachAMDYDateElseTheFirstBadOneIsNamed)
{
    struct TCase {
        QString Text;
        bool Valid;
        QString Message;
    } cases[] = {
        {QString(), true, {}},
        {u"   "_s, true, {}},
        {u"1/15/23"_s, true, {}},
        {u"1/15/23, 2/28/23"_s, true, {}},
        {u"1/15/2023"_s, true, {}},
        {u"2/29/24"_s, true, {}},
        {u"1/15/23, 2/30/23"_s, false, u"Day (30) is not valid in 2/30/23"_s},
        {u"2/29/23"_s, false, u"Day (29) is not valid in 2/29/23"_s},
        {u"01/15/2023"_s, false, u"Date (01/15/2023) should be in the m/d/y format and separated by commas"_s},
        {u"1-15-23"_s, false, u"Date (1-15-23) should be in the m/d/y format and separated by commas"_s},
        {u"1/15"_s, false, u"Date (1/15) should be in the m/d/y format and separated by commas"_s},
        {u"1/a/23"_s, false, u"Date (1/a/23) should be in the m/d/y format and separated by commas"_s},
        {u"13/1/23"_s, false, u"Month (13) is not valid in 13/1/23"_s},
        {u"1/1/123"_s, false, u"Year (123) is not valid in 1/1/123"_s},
        // the year is checked before the month, the first bad piece ends it
        {u"13/1/123, 2/30/23"_s, false, u"Year (123) is not valid in 13/1/123"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        // Each case gets its own recorder, so messages from one case do not carry over to the
        // next.
        TMessageRecorder messages;
        EXPECT_EQ(TFmK2Taxes::AllDatesValid(c.Text), c.Valid);
        // A valid text shows no box, and an invalid one shows exactly one box with the expected
        // wording.
        EXPECT_EQ(messages.Texts(), c.Valid ? QStringList() : QStringList{c.Message});
    }
}

TEST_F(K2Taxes, PaidDatesAreKeptOneByOneOnlyWhenAllAreDates)
{
    Page();
    Press(u"bbAddRedeter"_s);
    TCalcSchedule* redeter = DmSchK2->soK2Redeter;
    // Two good dates are stored both as the combined text and as one nested soPaidDates row per
    // date, in typed order.
    Bed.Type(u"edPaidDates"_s, u"1/15/23, 3/1/2023"_s);
    EXPECT_EQ(TaxesT_Cell(redeter, 0, u"CombinedPaidDates"), u"1/15/23, 3/1/2023"_s);
    TCalcSchedule* dates =
        redeter->GetEmbSch(0, redeter->Def().NestedOrdinal(redeter->ColumnIndex(u"soPaidDates")));
    ASSERT_NE(dates, nullptr);
    ASSERT_EQ(dates->RowCount(), 2);
    EXPECT_EQ(TaxesT_Cell(dates, 1, u"PaidDate"), u"3/1/2023"_s);

    TMessageRecorder messages;
    // The Tab key leaves the edit and triggers the check. A bad day keeps the focus, and neither
    // the combined text nor the nested rows change.
    Bed.Type(u"edPaidDates"_s, u"1/15/23, 2/30/23"_s, Qt::Key_Tab);
    EXPECT_EQ(messages.Texts(), QStringList{u"Day (30) is not valid in 2/30/23"_s});
    EXPECT_TRUE(Bed.Edit(u"edPaidDates"_s)->hasFocus()) << "the focus stays in the dates";
    EXPECT_EQ(TaxesT_Cell(redeter, 0, u"CombinedPaidDates"), u"1/15/23, 3/1/2023"_s);
    EXPECT_EQ(dates->RowCount(), 2) << "the dates kept are the good ones";
    // Put right, the dates are taken.
    Bed.Type(u"edPaidDates"_s, u"2/28/23"_s);
    EXPECT_EQ(dates->RowCount(), 1);
    EXPECT_EQ(TaxesT_Cell(dates, 0, u"PaidDate"), u"2/28/23"_s);
}

TEST_F(K2Taxes, AnAmountThatIsNoNumberIsRefusedNamingItsFieldAndTheOldAmountStays)
{
    Page();
    Press(u"bbAddTaxes"_s);
    // "1,200" is stored as 1200, and the list may show the amount with or without the comma.
    Bed.Type(u"SEdit1"_s, u"1,200"_s);
    EXPECT_EQ(TaxesT_Cell(DmSchK2->soK2Taxes, 0, u"USSrc"), u"1200"_s);
    EXPECT_TRUE(List(u"lsTaxes"_s)->item(0)->text().contains(u"1,200"_s) ||
                List(u"lsTaxes"_s)->item(0)->text().contains(u"1200"_s));
    TMessageRecorder messages;
    // Text that is not a number brings one message naming the U.S. source field, and the stored
    // 1200 stays.
    Bed.Type(u"SEdit1"_s, u"12x"_s);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts().front().contains(u"U.S. source"_s)) << messages.Texts().front().toStdString();
    EXPECT_EQ(TaxesT_Cell(DmSchK2->soK2Taxes, 0, u"USSrc"), u"1200"_s);
}

TEST_F(K2Taxes, OnlyUserRowsOfLine1AreMarkedAndAnOtherReductionShowsItsReason)
{
    TCalcSchedule* taxes = DmSchK2->soK2Taxes;
    // A row that came from Form 1118 with country CA sits before the user rows, so it is row 0 on
    // lsTaxes.
    const int fromForm = taxes->AddRow();
    taxes->GetSchItem(fromForm, u"Form")->SetText(u"1118"_s);
    taxes->GetSchItem(fromForm, u"Country")->SetText(u"CA"_s);
    Page();
    Press(u"bbAddTaxes"_s);
    Press(u"bbAddReduc"_s);
    Press(u"bbAddRedeter"_s);
    TRkTabbedListBox* lsTaxes = List(u"lsTaxes"_s);
    // The form row shows the country's name and no mark in column 3, while the user row is marked
    // "U". The reduction and redetermination rows have no mark in column 4.
    EXPECT_EQ(lsTaxes->GetField(0, 0), u"Canada"_s);
    EXPECT_EQ(lsTaxes->GetField(0, 3), QString());
    EXPECT_EQ(lsTaxes->GetField(1, 3), u"U"_s);
    EXPECT_EQ(List(u"lsReduc"_s)->GetField(0, 0), QString());
    EXPECT_EQ(List(u"lsReduc"_s)->GetField(0, 1), u"Foreign mineral income"_s);
    EXPECT_EQ(List(u"lsReduc"_s)->GetField(0, 4), QString());
    EXPECT_EQ(List(u"lsRedeter"_s)->GetField(0, 4), QString());
    EXPECT_FALSE(Bed.Shown(u"edReason"_s));

    // The line picked by its long description; the reason belongs to "Other".
    TDemoPageBed::Pick(Combo(u"cmLine"_s), u"G. Other"_s);
    EXPECT_EQ(TaxesT_Cell(DmSchK2->soK2Reduc, 0, u"LineID"), u"Other"_s);
    EXPECT_TRUE(Bed.Shown(u"edReason"_s));
    Bed.Type(u"edReason"_s, u"Refund of prior tax"_s);
    // For an Other line, column 0 shows "O" and column 1 shows the reason instead of the line's
    // description.
    EXPECT_EQ(List(u"lsReduc"_s)->GetField(0, 0), u"O"_s);
    EXPECT_EQ(List(u"lsReduc"_s)->GetField(0, 1), u"Refund of prior tax"_s);
    // Moving away from Other hides edReason and restores the line description in the list, but the
    // stored Reason is kept.
    TDemoPageBed::Pick(Combo(u"cmLine"_s), u"E. Taxes"_s);
    EXPECT_EQ(TaxesT_Cell(DmSchK2->soK2Reduc, 0, u"LineID"), u"Splitter"_s);
    EXPECT_FALSE(Bed.Shown(u"edReason"_s));
    EXPECT_EQ(List(u"lsReduc"_s)->GetField(0, 1), u"Splitter arrangements"_s);
    EXPECT_EQ(TaxesT_Cell(DmSchK2->soK2Reduc, 0, u"Reason"), u"Refund of prior tax"_s) << "the reason is not lost";
}

TEST_F(K2Taxes, WithNothingSelectedEachListsFieldsAreClosedAndDeleteAsksForASelection)
{
    // Nothing is selected at first, because this fixture starts every table empty.
    TFmK2Taxes* page = Page();
    struct TCase {
        QString List;
        void (TFmK2Taxes::*Delete)();
        QStringList Fields;
    } cases[] = {
        {u"Part1"_s, &TFmK2Taxes::bbDeletePart1Click, {u"cb1"_s, u"cbAccruedPart1"_s, u"edPdDate"_s, u"cmCountryPart1"_s, u"cmCurrency"_s, u"edPdFrgn"_s,
                      u"edRate"_s, u"edPdUS"_s, u"edTaxDesc"_s}},
        {u"Taxes"_s, &TFmK2Taxes::bbDeleteTaxesClick, {u"cmCountryTaxes"_s, u"cmTaxTypeTaxes"_s, u"cmCategoryTaxes"_s, u"SEdit1"_s, u"SEdit2"_s,
                      u"SEdit3"_s}},
        {u"Reduc"_s, &TFmK2Taxes::bbDeleteReducClick, {u"cmLine"_s, u"cmCategoryReduc"_s, u"SEdit7"_s, u"SEdit6"_s, u"SEdit5"_s}},
        {u"Redeter"_s, &TFmK2Taxes::bbDeleteRedeterClick, {u"cmCountryRedeter"_s, u"edRelated"_s, u"cmTaxType"_s, u"cmCategoryRedeter"_s,
                        u"cbContested"_s, u"SEdit8"_s, u"SEdit9"_s, u"SEdit10"_s, u"edPaidDates"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.List.toStdString());
        EXPECT_FALSE(Bed.Enabled(u"bbDelete"_s + c.List));
        for (const QString& field : c.Fields)
            EXPECT_FALSE(Bed.Enabled(field)) << field.toStdString();
        {
            TMessageRecorder messages;
            (page->*c.Delete)();
            EXPECT_EQ(messages.Texts(), QStringList{u"Please select an item to delete"_s});
        }
        // Adding a row selects it, which opens the delete button and every field of that list.
        Press(u"bbAdd"_s + c.List);
        EXPECT_TRUE(Bed.Enabled(u"bbDelete"_s + c.List));
        for (const QString& field : c.Fields)
            EXPECT_TRUE(Bed.Enabled(field)) << field.toStdString();
    }
    // Line 1's paid or accrued mark is the whole line's, never closed.
    EXPECT_TRUE(Bed.Enabled(u"cbPaidTaxes"_s));
}

TEST_F(K2Taxes, DeletingAsksAboutTheSelectedItemAndCancelKeepsIt)
{
    // The rows are put straight into the tables before the page is turned to, so each list starts
    // with one entry.
    DmSchK2->soK2Redeter->GetSchItem(DmSchK2->soK2Redeter->AddRow(), u"Country")->SetText(u"FR"_s);
    DmSchK2->soK2Reduc->GetSchItem(DmSchK2->soK2Reduc->AddRow(), u"LineID")->SetText(u"Boycott"_s);
    DmSchK2->soK2Taxes->AddRow();
    DmSchK2->soK2TaxTrans->AddRow();
    struct TCase {
        QString List, Question;
    } cases[] = {
        {u"Part1"_s, u"Delete selected item. Are you sure?"_s},
        {u"Taxes"_s, u"Delete this item.\nAre you sure?"_s},
        {u"Reduc"_s, u"Delete , International boycott\nAre you sure?"_s},
        {u"Redeter"_s, u"Delete FR(France)\nAre you sure?"_s},
    };
    Page();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.List.toStdString());
        TCalcSchedule* table = TaxesT_Table(c.List);
        // Cancel is answered first, so the row is still there when OK deletes it. The count is 1
        // after Cancel and 0 after OK.
        for (int answer : {int(mrCancel), int(mrOk)}) {
            TMessageRecorder messages;
            // The queued answer is the reply the recorder gives to the question box.
            messages.Answers = {answer};
            Press(u"bbDelete"_s + c.List);
            EXPECT_EQ(messages.Texts(), QStringList{c.Question});
            EXPECT_EQ(table->RowCount(), answer == mrOk ? 0 : 1);
        }
        EXPECT_EQ(List(u"ls"_s + c.List)->count(), 0);
        EXPECT_FALSE(Bed.Enabled(u"bbDelete"_s + c.List));
    }
    // A redetermination with no country is "this item".
    Press(u"bbAddRedeter"_s);
    TMessageRecorder messages;
    Press(u"bbDeleteRedeter"_s);
    EXPECT_EQ(messages.Texts(), QStringList{u"Delete this item\nAre you sure?"_s});
    EXPECT_EQ(DmSchK2->soK2Redeter->RowCount(), 1) << "Cancel, the safe answer, keeps it";
}

TEST_F(K2Taxes, TheTaxTypesDialogKeepsItsChoicesOnCloseAndPutsThemBackOnEscape)
{
    // Boycott starts with a tax type and a reduction row sits on Splitter, so the dialog shows one
    // existing choice and the list has a row to follow.
    DmSchK2->ReducTaxTypeElement(u"Boycott"_s)->SetText(u"ECI"_s);
    DmSchK2->soK2Reduc->GetSchItem(DmSchK2->soK2Reduc->AddRow(), u"LineID")->SetText(u"Splitter"_s);
    Page();
    struct TCase {
        QString Leave;  // "bbClose" or Escape
        QString Splitter, Boycott;
    } cases[] = {
        {u"Escape"_s, QString(), u"ECI"_s},
        {u"bbClose"_s, u"WHTI"_s, u"OTH"_s},
    };
    // Escape runs first, so the Close case starts from the unchanged types. Its expected values
    // are the ones kept after Close.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Leave.toStdString());
        // InDialog runs the first lambda inside the dialog that the second lambda opens.
        InDialog<TFmDgK2TaxTypes>(
            [&](TFmDgK2TaxTypes& d) {
                EXPECT_EQ(d.windowTitle(), u"Tax type associated with Line 2."_s);
                ASSERT_EQ(d.Combos.size(), 6);
                // Combo 1 shows Boycott's preset type, and combo 3 is the Splitter line, as the
                // values checked after the dialog show.
                EXPECT_EQ(d.Combos[1]->currentText(), u"Taxes on effectively connected income"_s);
                EXPECT_EQ(d.Combos[1]->count(), 9);
                TDemoPageBed::Pick(d.Combos[3], u"Withholding tax on interest"_s);
                TDemoPageBed::Pick(d.Combos[1], u"Other foreign taxes"_s);
                if (c.Leave == u"bbClose"_s)
                    TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbClose"_s));
                else
                    QTest::keyClick(&d, Qt::Key_Escape);
            },
            [&] { Press(u"bbTaxTypes"_s); });
        EXPECT_EQ(DmSchK2->GetReducTaxType(u"Splitter"_s), c.Splitter);
        EXPECT_EQ(DmSchK2->GetReducTaxType(u"Boycott"_s), c.Boycott);
        // The reductions list shows the line's tax type as it is now.
        EXPECT_EQ(List(u"lsReduc"_s)->GetField(0, 2), c.Splitter);
        EXPECT_EQ(Label(u"lbTaxTypeReduc"_s), DmSchK2->GetTaxTypeDescription(c.Splitter));
    }
}

TEST_F(K2Taxes, APartnershipsPageNamesPartners)
{
    Page();
    EXPECT_EQ(Label(u"lbTitle"_s), u"Partners' Distributive Share Items - International"_s);
    for (const char16_t* name : {u"lbSHa", u"lbSHb", u"lbSHc"})
        EXPECT_EQ(Label(QString::fromUtf16(name)), u"Partner:"_s);
    for (const char16_t* name : {u"lbSHd", u"lbSHe", u"lbSHf"})
        EXPECT_EQ(Label(QString::fromUtf16(name)), u"Partner"_s);
}

TEST_F(K2TaxesOfAnSCorporation, AnSCorporationsPageNamesShareholders)
{
    Page();
    EXPECT_EQ(Label(u"lbTitle"_s), u"Shareholders' Pro Rata Share Items - International"_s);
    for (const char16_t* name : {u"lbSHa", u"lbSHb", u"lbSHc"})
        EXPECT_EQ(Label(QString::fromUtf16(name)), u"Shareholder:"_s);
    for (const char16_t* name : {u"lbSHd", u"lbSHe", u"lbSHf"})
        EXPECT_EQ(Label(QString::fromUtf16(name)), u"Shareholder"_s);
}

TEST_F(K2Taxes, WhatIsEnteredOnThePageIsThereAfterSavingAndReopening)
{
    Categories({u"GEN"_s});
    Page();
    // Only GEN is in use, so the taxes row takes GEN without a pick.
    Press(u"bbAddPart1"_s);
    // The euro lies far down the list of currencies.
    const QString currency = u"EUR"_s;
    TDemoPageBed::Pick(Combo(u"cmCurrency"_s), currency);
    Bed.Type(u"edPdFrgn"_s, u"9000"_s);
    Press(u"bbAddTaxes"_s);
    Bed.Type(u"SEdit2"_s, u"700"_s);
    Bed.Click<TQoCheckBox>(u"cbAccruedTaxes"_s);
    // After the reload the page is turned to again, so it reads the saved data rather than keeping
    // its old lists.
    Bed.SaveAndReopen();
    Page();
    EXPECT_EQ(List(u"lsPart1"_s)->GetField(0, 3).left(4), currency + u'(');
    EXPECT_EQ(TaxesT_Cell(DmSchK2->soK2TaxTrans, 0, u"TaxFrgnCurr"), u"9000"_s);
    EXPECT_EQ(TaxesT_Cell(DmSchK2->soK2Taxes, 0, u"FrgnSrc"), u"700"_s);
    EXPECT_EQ(TaxesT_Cell(DmSchK2->soK2Taxes, 0, u"Category"), u"GEN"_s);
    // Clicking the accrued box on the taxes list sets the whole line's paid-or-accrued element to
    // "A".
    EXPECT_EQ(DmSchK2->ceK2TaxesPorA->Text(), u"A"_s);
}

TEST_F(K2Taxes, TheTaxTypesDialogsHelpOpensTheGuideAtSchedulesK2AndK3)
{
    Page();
    InDialog<TFmDgK2TaxTypes>(
        [](TFmDgK2TaxTypes& d) {
            TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbHelp"_s));
            TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbClose"_s));
        },
        [&] { Press(u"bbTaxTypes"_s); });
    // The help window outlives the dialog, so it is checked here and then deleted so that later
    // tests start without one.
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->CurrentSection(), u"k2-k3"_s);
    delete HelpWindow();
}
