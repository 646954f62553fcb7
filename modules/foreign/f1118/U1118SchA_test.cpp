// Schedule A and B page on the demo museum's 990-T: what each kind of row
// opens to entry, rows added and deleted through the page, entries landing
// in the row, the list following the row's figures, and the currency
// conversion grid with its currency and explanation.
#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "modules/foreign/common/Bed1118_fixture.h"
#include "modules/foreign/f1118/Dg1118AllocCatTotalToCorp.h"
#include "modules/foreign/f1118/Dg1118CorpMgr.h"
#include "modules/foreign/f1118/Dg1118PickCorp.h"
#include "modules/foreign/f1118/Dg1118SchBCurrConv.h"
#include "modules/foreign/f1118/U1118SchA.h"
#include "modules/exempt/module/NDescriptors.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fixture drives the Schedule A and B page on its bed. Every test sets Form to the 1118 it
// works on before reading rows through Rows or Cell. The other helpers look controls up by object
// name.
class SchAPage : public ::testing::Test {
protected:
    // The bed owns the page and its controls. Control, Edit, Enabled, Shown, Select, Type and
    // Click all work on controls found by their object names.
    T990T1118Bed Bed;
    // Index of the 1118 in Dm1118->so1118 that Rows and Cell read. It stays -1 until a test sets
    // it from Add1118 or FindCategory.
    int Form = -1;

    // The Schedule A and B rows of the 1118 at Form. This is the table the page stores each entry
    // in, one row per corporation or code.
    TCalcSchedule* Rows() const { return Dm1118->Getso1118SchAandSchB(Form); }
    // Reads a field as the row stores it, so checks compare stored text such as "12500" rather
    // than what the edit shows, such as "12,500".
    QString Cell(int row, QStringView field) const { return Rows()->GetSchItem(row, field)->Text(); }
    // The page list's lines are tab-separated: name or code, country, then the row's figures. The
    // checks cut them apart with QString::section on tabs.
    QStringList Lines() const { return Bed.Control<TRkTabbedListBox>(u"ls"_s)->Lines(); }
    QString LabelText(QStringView name) const { return Bed.Control<QLabel>(name)->text(); }
    // As the preparer comes to the page: its own turn runs each time.
    TPageForm* Turn() { return Bed.TurnFrom(Bed.Forms().GenInfo, Dm1118->Input1118SchA); }
    bool ReadOnly(QStringView name) const { return Bed.Edit(name)->isReadOnly(); }
};

TEST_F(SchAPage, EachKindOfRowOpensItsOwnLinesToEntry)
{
    const struct {
        const char* Case;
        const char16_t* Category;
        const char16_t* Basis;
        const char16_t* Code;  // empty: a corporation row
        bool SchA, Nol, Line17Entry, SchB, SchD, PaidDate, AccruedDate, FuncCurr;
        const char16_t* Line17;  // the start of line 17's caption
        const char16_t* SchBLabel;
    } cases[] = {
        {"corporation, paid basis", u"GEN", u"Paid", u"", true, true, false, true, false, true, false, false,
         u"17  Total Income / Loss Before Adjustments", u"Rhein Tool in Germany"},
        {"corporation, accrued basis", u"GEN", u"Accrued", u"", true, true, false, true, false, false, true, false,
         u"17  Total Income / Loss Before Adjustments", u"Rhein Tool in Germany"},
        {"corporation in 951A", u"951A", u"Paid", u"", true, true, false, true, true, true, false, false,
         u"17  Total Income / Loss Before Adjustments", u"Rhein Tool in Germany"},
        {"NOL", u"GEN", u"Paid", u"NOL", false, true, false, false, false, false, false, false,
         u"17  Total Income / Loss Before Adjustments", u"NOL"},
        {"HTKO in PAS", u"PAS", u"Paid", u"HTKO", false, false, true, false, false, false, false, true,
         u"Enter the amount of PAS income to be reclassified as a negative amount",
         u"Enter taxes associated with HTKO directly on Sch B, Part 2 as a negative amount"},
        {"HTKO in RBT PAS", u"RBT PAS", u"Paid", u"HTKO", false, false, true, false, false, false, false, true,
         u"Enter the amount of PAS income to be reclassified as a negative amount",
         u"Enter taxes associated with HTKO directly on Sch B, Part 2 as a negative amount"},
        {"HTKO in GEN", u"GEN", u"Paid", u"HTKO", false, false, true, false, false, false, false, true,
         u"Enter the amount of PAS income to be reclassified as a positive amount",
         u"Enter taxes associated with HTKO directly on Sch B, Part 2 as a positive amount"},
        {"another code", u"GEN", u"Paid", u"RIC", true, true, false, false, false, false, false, false,
         u"17  Total Income / Loss Before Adjustments", u"RIC"},
    };
    // One corporation record serves every case. Its name and country code GM give "Rhein Tool in
    // Germany" on corporation rows.
    const QString corp = Bed1118::AddCorporation(u"Rhein Tool"_s, u"GM"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const QString category = QString::fromUtf16(c.Category);
        // Only a category for which NeedsCatCountry holds gets the country GM. Every other
        // category passes an empty country to Add1118.
        const QString country = Dm1118->NeedsCatCountry(category) ? u"GM"_s : QString();
        // An 1118 of the category is reused only when its PaidOrAccrued matches the case's basis.
        // Otherwise a new one is added, so the paid and accrued corporation cases land on
        // different 1118s.
        Form = Dm1118->FindCategory(category);
        if (Form < 0 || Dm1118->so1118->GetSchItem(Form, u"PaidOrAccrued")->Text() != QString::fromUtf16(c.Basis))
            Form = Bed1118::Add1118(category, country, QString::fromUtf16(c.Basis));
        // The 1118 is made current and the current category and basis are set, so the turn reads
        // this case's 1118 and not one left over from an earlier case.
        Dm1118->so1118->SetCurrent(Form);
        Dm1118->ce1118CurrCategory->SetText(category);
        Dm1118->ce1118CurrPaidOrAccrued->SetText(QString::fromUtf16(c.Basis));
        // Each case appends a new row. The turn must leave that row selected, which is asserted
        // before any control state is compared.
        const int row = Bed1118::AddSchARow(Form, corp, QString::fromUtf16(c.Code));
        ASSERT_NE(Turn(), nullptr);
        ASSERT_EQ(F1118::SelectedRow(Bed.Control<TRkTabbedListBox>(u"ls"_s)), row);

        EXPECT_EQ(Bed.Enabled(u"edDividends"), c.SchA);
        EXPECT_EQ(Bed.Enabled(u"edSec988Loss"), c.SchA);
        EXPECT_EQ(Bed.Enabled(u"edNOL"), c.Nol);
        EXPECT_EQ(Bed.Enabled(u"edTotalIncomeLoss"), c.SchA || c.Nol || c.Line17Entry);
        EXPECT_EQ(ReadOnly(u"edTotalIncomeLoss"), !c.Line17Entry);
        EXPECT_EQ(Bed.Edit(u"edTotalIncomeLoss")->font().bold(), QString::fromUtf16(c.Code).size() > 0 && !c.Line17Entry)
            << "a code's total stands out in bold";
        EXPECT_EQ(Bed.Enabled(u"edSchCDeemedPaid"), c.SchB);
        EXPECT_EQ(Bed.Enabled(u"sbSchCDeemedPaid"), c.SchB);
        EXPECT_EQ(Bed.Enabled(u"cbWHVarious"), c.SchB);
        EXPECT_EQ(Bed.Enabled(u"edSchDToGrossUp"), c.SchD);
        EXPECT_EQ(Bed.Enabled(u"sbSchDToGrossUp"), c.SchD);
        EXPECT_EQ(Bed.Enabled(u"edSchDDeemedPaid"), c.SchD);
        // The date that opens follows the 1118's basis: a paid basis opens the paid date and an
        // accrued basis the accrued date. Code rows open neither date.
        EXPECT_EQ(Bed.Enabled(u"edTaxPaidDate"), c.PaidDate);
        EXPECT_EQ(Bed.Enabled(u"edTaxAccruedDate"), c.AccruedDate);
        EXPECT_EQ(Bed.Shown(u"cbFuncCurrCode"), c.FuncCurr);
        EXPECT_EQ(Bed.Shown<QLabel>(u"lbFuncCurr"), c.FuncCurr);
        // Apportion stays enabled for every kind of row when a row is selected, unlike the case
        // with no rows below.
        EXPECT_TRUE(Bed.Enabled(u"bbApportion"));
        // The caption is matched on its start, since it may run on past the text checked. On
        // failure the full caption is printed.
        EXPECT_TRUE(LabelText(u"lbLine17").startsWith(QString::fromUtf16(c.Line17))) << LabelText(u"lbLine17").toStdString();
        EXPECT_EQ(LabelText(u"lbSchBName"), QString::fromUtf16(c.SchBLabel));
        // A code row's Schedule A label is its code; a corporation row's label is its name and
        // country.
        EXPECT_EQ(LabelText(u"lbSchAName"), QString::fromUtf16(*c.Code ? c.Code : u"Rhein Tool in Germany"));
    }
}

// A row-less 1118 is checked first, then the same 1118 after one row and after two rows are added.
TEST_F(SchAPage, WithoutARowNothingTakesEntriesAndTheApportionButtonShowsOnlyForManyRows)
{
    Form = Bed1118::Add1118(u"GEN"_s);
    ASSERT_NE(Turn(), nullptr);
    EXPECT_TRUE(Lines().isEmpty());
    // With no row in the list, each of these controls must be disabled, whichever group it belongs
    // to.
    for (const char16_t* name : {u"edDividends", u"edNOL", u"edTotalIncomeLoss", u"edSchCDeemedPaid", u"sbSchCCYTaxes",
                                 u"cbWHVarious", u"edTaxPaidDate", u"bbApportion", u"bbCurrConv"})
        EXPECT_FALSE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    // Besides being disabled, Apportion is hidden while the 1118 has no rows.
    EXPECT_FALSE(Bed.Shown<QPushButton>(u"bbApportion"));

    const QString corp = Bed1118::AddCorporation(u"Rhein Tool"_s, u"GM"_s);
    Bed1118::AddSchARow(Form, corp);
    // The page is turned again after each row is added, so it rebuilds from the table before the
    // button is checked.
    ASSERT_NE(Turn(), nullptr);
    EXPECT_FALSE(Bed.Shown<QPushButton>(u"bbApportion")) << "one row has nothing to share deductions with";
    // The second row is a code row with an empty corporation ID; with two rows, Apportion appears.
    Bed1118::AddSchARow(Form, {}, u"RIC"_s);
    ASSERT_NE(Turn(), nullptr);
    EXPECT_TRUE(Bed.Shown<QPushButton>(u"bbApportion"));
}

// A single-line code needs no Foreign Corporations record; a line of income
// does (its EIN or reference ID and country are the record's): OK with none
// picked says so, naming the record and where it is entered.
TEST_F(SchAPage, NewAddsACodeLineWithoutARecordAndTellsWhereALineOfIncomesRecordIsEntered)
{
    // No corporation record exists yet, so the pick dialog's list is empty in both cases.
    Form = Bed1118::Add1118(u"GEN"_s);
    ASSERT_NE(Turn(), nullptr);
    const struct {
        const char* Case;
        const char16_t* Code;
        const char16_t* Message;  // none: a row is added
    } cases[] = {
        {"OK with nothing to pick",
         u"",
         u"No Foreign Corporations record is set up. A line of income earned directly, through a foreign branch or "
         u"through a foreign corporation takes its EIN or reference ID and its country from such a record: add one "
         u"with the Foreign Corporations button on this page, then choose New again. A single-line code needs no "
         u"record."},
        {"a code", u"NOL", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // A fresh recorder for each case catches the message boxes raised by the click, so texts
        // from one case do not carry into the next.
        TMessageRecorder messages;
        // The row count before the click tells whether the click added a row.
        const int before = Rows()->RowCount();
        bool offered = false;
        // InDialog runs the first lambda on the pick dialog that the second lambda's click on New
        // opens.
        InDialog<TFmDg1118PickCorp>([&](TFmDg1118PickCorp& pick) {
            offered = true;
            EXPECT_EQ(pick.ls->count(), 0);
            // An empty code means OK with nothing picked; any other code clicks that code's own
            // button.
            if (QStringView(c.Code).isEmpty())
                pick.OkClick();
            else
                pick.CodeClick(QString::fromUtf16(c.Code));
        }, [&] { Bed.Click<QPushButton>(u"bbNew"_s); });
        EXPECT_TRUE(offered) << "the codes are offered without a record";
        // A case that expects a message must leave the table with the same number of rows.
        if (c.Message) {
            EXPECT_EQ(messages.Texts().join(u'|').toStdString(), QString::fromUtf16(c.Message).toStdString());
            EXPECT_EQ(Rows()->RowCount(), before);
            continue;
        }
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();
        ASSERT_EQ(Rows()->RowCount(), before + 1);
        // The appended row, at index before, holds the code and an empty CorpID.
        EXPECT_EQ(Cell(before, u"SingleLineCode"), QString::fromUtf16(c.Code));
        EXPECT_EQ(Cell(before, u"CorpID"), QString());
    }
}

TEST_F(SchAPage, NewAddsTheRowPicked)
{
    Form = Bed1118::Add1118(u"GEN"_s);
    ASSERT_NE(Turn(), nullptr);

    Bed1118::AddCorporation(u"Rhein Tool"_s, u"GM"_s);
    const QString second = Bed1118::AddCorporation(u"Lyon Textiles"_s, u"FR"_s);
    // PickIndex -1 leaves no line selected. Line is the expected start of the new list line; a
    // null CorpID means no row is expected.
    const struct {
        const char* Case;
        int PickIndex;
        const char16_t* Code;
        bool Ok;
        const char16_t* CorpID;  // what the new row holds; none: no row
        const char16_t* Line;
    } picks[] = {
        {"a corporation", 1, u"", true, u"2", u"Lyon Textiles\tFR\t"},
        {"a code", -1, u"NOL", true, u"", u"NOL\t\t"},
        {"cancelled", 0, u"", false, nullptr, nullptr},
        {"OK with nothing picked", -1, u"", true, nullptr, nullptr},
    };
    // The corporation case expects CorpID "2", which holds only if the second record got that ID.
    ASSERT_EQ(second, u"2"_s);
    for (const auto& p : picks) {
        SCOPED_TRACE(p.Case);
        const int before = Rows()->RowCount();
        TMessageRecorder messages;
        // As the preparer picks: a code's button, or a corporation's line and OK.
        InDialog<TFmDg1118PickCorp>([&](TFmDg1118PickCorp& pick) {
            // A code case returns right after the code's button, so no line is selected and
            // neither OK nor Cancel is clicked.
            if (!QStringView(p.Code).isEmpty())
                return pick.CodeClick(QString::fromUtf16(p.Code));
            // Clearing the selection first means only PickIndex decides what is picked.
            pick.ls->clearSelection();
            if (p.PickIndex >= 0) {
                // Both the current row and the selection are set, as a preparer's click on the
                // line would set them.
                pick.ls->setCurrentRow(p.PickIndex);
                pick.ls->item(p.PickIndex)->setSelected(true);
            }
            if (p.Ok)
                pick.OkClick();
            else
                pick.CancelClick();
        }, [&] { Bed.Click<QPushButton>(u"bbNew"_s); });
        // With a null CorpID no row may be added. OK then gives the pick prompt, while Cancel
        // gives no message at all.
        if (!p.CorpID) {
            EXPECT_EQ(Rows()->RowCount(), before);
            EXPECT_EQ(messages.Texts(), p.Ok ? QStringList{u"Pick the line's Foreign Corporations record from the list, "
                                                           u"or a single-line code"_s}
                                             : QStringList{});
            continue;
        }
        ASSERT_EQ(Rows()->RowCount(), before + 1);
        EXPECT_EQ(Cell(before, u"CorpID"), QString::fromUtf16(p.CorpID));
        EXPECT_EQ(Cell(before, u"SingleLineCode"), QString::fromUtf16(p.Code));
        // The page makes the new row current in the table and selects it in the list.
        EXPECT_EQ(Rows()->Current(), before);
        EXPECT_EQ(F1118::SelectedRow(Bed.Control<TRkTabbedListBox>(u"ls"_s)), before) << "the new row is selected";
        // A corporation line starts with "Lyon Textiles", a tab, "FR" and a tab. A code line
        // starts "NOL" followed by two tabs, because its country is empty.
        EXPECT_TRUE(Lines().value(before).startsWith(QString::fromUtf16(p.Line))) << Lines().value(before).toStdString();
    }
}

TEST_F(SchAPage, DeleteAsksNamingTheRowAndThe1118AndTakesTheRowOnlyOnOk)
{
    const QString corp = Bed1118::AddCorporation(u"Rhein Tool"_s, u"GM"_s);
    // The 901j category is added with country CU, so the delete question names Cuba.
    Form = Bed1118::Add1118(u"901j"_s, u"CU"_s);
    // The code row is added first, so the corporation row to be deleted is index 1.
    Bed1118::AddSchARow(Form, {}, u"RIC"_s);
    Bed1118::AddSchARow(Form, corp);
    ASSERT_NE(Turn(), nullptr);
    Bed.Select(u"ls", 1);
    const QString question = u"Delete Schedule A and Schedule B for \"Rhein Tool\" in Germany for the following 1118: "
                             u"\"Section 901(j) income\" associated with \"Cuba\". Are you sure?"_s;
    {
        TMessageRecorder messages;
        // Answering Cancel to the question must leave both rows in place.
        messages.Answers = {mrCancel};
        Bed.Click<QPushButton>(u"bbDelete"_s);
        EXPECT_EQ(messages.Texts(), QStringList{question});
        EXPECT_EQ(Rows()->RowCount(), 2);
    }
    {
        TMessageRecorder messages;
        // Answering OK removes the selected corporation row.
        messages.Answers = {mrOk};
        Bed.Click<QPushButton>(u"bbDelete"_s);
        EXPECT_EQ(messages.Texts(), QStringList{question});
    }
    // Only the RIC row is left. The list is rebuilt to one line, the selection falls to row 0, and
    // the Schedule A label follows it.
    ASSERT_EQ(Rows()->RowCount(), 1);
    EXPECT_EQ(Cell(0, u"SingleLineCode"), u"RIC"_s);
    ASSERT_EQ(Lines().size(), 1);
    EXPECT_TRUE(Lines().front().startsWith(u"RIC\t"_s));
    EXPECT_EQ(F1118::SelectedRow(Bed.Control<TRkTabbedListBox>(u"ls"_s)), 0);
    EXPECT_EQ(LabelText(u"lbSchAName"), u"RIC"_s);
}

TEST_F(SchAPage, EntriesLandInTheRowSelectedAndTheListFollowsItsFigures)
{
    const QString corp = Bed1118::AddCorporation(u"Rhein Tool"_s, u"GM"_s);
    Form = Bed1118::Add1118(u"GEN"_s);
    Bed1118::AddSchARow(Form, {}, u"RIC"_s);
    Bed1118::AddSchARow(Form, corp);
    ASSERT_NE(Turn(), nullptr);
    // The corporation row is selected; the RIC row at index 0 must keep every field empty.
    Bed.Select(u"ls", 1);
    // Typed is what the preparer enters and Stored is what the row keeps. Commas are dropped from
    // amounts, and a six-digit date such as 063025 is stored as "06/30/25".
    const struct {
        const char16_t* Control;
        const char16_t* Typed;
        const char16_t* Field;
        const char16_t* Stored;
    } entries[] = {
        {u"edDividends", u"12,500", u"Dividends", u"12500"},
        {u"edSec987Loss", u"300", u"Sec987Loss", u"300"},
        {u"edTaxPaidDate", u"063025", u"TaxPaidDate", u"06/30/25"},
        {u"edSchCDeemedPaid", u"4100", u"SchCDeemedPaid", u"4100"},
    };
    for (const auto& e : entries) {
        // After each entry, row 1 must hold the stored form and row 0 must stay empty.
        Bed.Type(e.Control, QString::fromUtf16(e.Typed));
        EXPECT_EQ(Cell(1, e.Field), QString::fromUtf16(e.Stored)) << QString::fromUtf16(e.Control).toStdString();
        EXPECT_TRUE(Cell(0, e.Field).isEmpty()) << "the other row keeps its own";
    }
    // The edit keeps the typed form "12,500", right-aligned, while the cell keeps only the digits.
    EXPECT_EQ(Bed.Edit(u"edDividends")->text(), u"12,500"_s);
    EXPECT_EQ(Bed.Edit(u"edDividends")->alignment() & Qt::AlignRight, Qt::AlignRight);

    // A date that is none stays out of the row, whatever was there.
    Bed.Type(u"edTaxPaidDate", u"133225"_s);
    // 133225 has month 13, so it is no date and the earlier "06/30/25" stays.
    EXPECT_EQ(Cell(1, u"TaxPaidDate"), u"06/30/25"_s);

    // An entry moves the row's figures: its line is rebuilt from them.
    const QString before = Lines().value(1);
    Bed.Type(u"edInterest", u"10000"_s);
    const QString line = Lines().value(1);
    EXPECT_NE(line, before);
    // After the rebuild, the first two sections are still the corporation's name and country.
    EXPECT_EQ(line.section(u'\t', 0, 1), u"Rhein Tool\tGM"_s);
    EXPECT_FALSE(Cell(1, u"TotalIncomeLoss").isEmpty());
    // Section 2 shows the total with thousands separators and padding. Trimmed and stripped of
    // commas, it must equal the stored TotalIncomeLoss.
    EXPECT_EQ(line.section(u'\t', 2, 2).trimmed().remove(u','), Cell(1, u"TotalIncomeLoss"));
    // Section 4 shows the 4100 entered on edSchCDeemedPaid, formatted "4,100" and padded with
    // leading spaces.
    EXPECT_EQ(line.section(u'\t', 4, 4), u"       4,100"_s) << "deemed paid under section 960(a)";
    EXPECT_EQ(F1118::SelectedRow(Bed.Control<TRkTabbedListBox>(u"ls"_s)), 1) << "the selection stays";
}

TEST_F(SchAPage, AnHTKORowTakesItsLine17AsTyped)
{
    Form = Bed1118::Add1118(u"PAS"_s);
    Bed1118::AddSchARow(Form, Bed1118::AddCorporation(u"Rhein Tool"_s, u"GM"_s));
    // The HTKO row comes after the corporation, so it is index 1.
    const int htko = Bed1118::AddSchARow(Form, {}, u"HTKO"_s);
    ASSERT_NE(Turn(), nullptr);
    // The total is typed into the row left selected by the turn. The check below requires that row
    // to be the HTKO row.
    Bed.Type(u"edTotalIncomeLoss", u"-5,000"_s);
    EXPECT_EQ(Cell(htko, u"TotalIncomeLoss"), u"-5000"_s);
    // The list shows the typed total with its separator, "-5,000", while the cell stores "-5000".
    EXPECT_EQ(Lines().value(htko).section(u'\t', 2, 2).trimmed(), u"-5,000"_s);

    // Back on the corporation, line 17 is the corporation's figure again.
    Bed.Select(u"ls", 0);
    EXPECT_TRUE(ReadOnly(u"edTotalIncomeLoss"));
    EXPECT_FALSE(Bed.Edit(u"edTotalIncomeLoss")->font().bold());
    EXPECT_TRUE(Cell(0, u"TotalIncomeLoss").isEmpty());
}

TEST_F(SchAPage, TheDialogsOfThePageWorkOnThe1118AndTheRowsShowTheirChanges)
{
    const QString corp = Bed1118::AddCorporation(u"Rhein Tool"_s, u"GM"_s);
    // A GEN 1118 is added first, so the PAS 1118 is not index 0 and CategoryIndex must really be
    // Form.
    Bed1118::Add1118(u"GEN"_s);
    Form = Bed1118::Add1118(u"PAS"_s);
    Bed1118::AddSchARow(Form, corp);
    Bed1118::AddSchARow(Form, {}, u"RIC"_s);
    ASSERT_NE(Turn(), nullptr);

    // The apportion dialog opens on the page's own 1118, with its category choice hidden.
    InDialog<TFmDg1118AllocCatTotalToCorp>([&](TFmDg1118AllocCatTotalToCorp& dialog) {
        EXPECT_EQ(dialog.CategoryIndex, Form);
        EXPECT_FALSE(dialog.ShowCategory) << "the page's own 1118 only";
        dialog.OkClick();
    }, [&] { Bed.Click<QPushButton>(u"bbApportion"_s); });

    // A corporation renamed in the manager shows under its new name.
    InDialog<TFmDg1118CorpMgr>([&](TFmDg1118CorpMgr& dialog) {
        // While the manager is open, the record is renamed directly in the corporations table,
        // then the dialog is closed with OK.
        Dm1118->so1118Corp->GetSchItem(Dm1118->GetCorpIndex(corp), u"Name")->SetText(u"Rhein Werkzeug"_s);
        dialog.OkClick();
    }, [&] { Bed.Click<QPushButton>(u"bbCorporations"_s); });
    EXPECT_TRUE(Lines().value(0).startsWith(u"Rhein Werkzeug\tGM\t"_s)) << Lines().value(0).toStdString();
    // The rename changes a name only: the list still holds both lines.
    EXPECT_EQ(Lines().size(), 2);
}

TEST_F(SchAPage, TheCurrencyGridShowsTheRowsCurrencyAndKeepsEachRowsExplanation)
{
    // This record has no country, and the currency label is expected to start with "Unknown".
    const QString noCountry = Bed1118::AddCorporation(u"Nowhere Holdings"_s);
    const QString euro = Bed1118::AddCorporation(u"Rhein Tool"_s, u"GM"_s);
    // The currency comes from the corporation record, here EUR.
    Dm1118->so1118Corp->GetSchItem(Dm1118->GetCorpIndex(euro), u"Currency")->SetText(u"EUR"_s);
    Form = Bed1118::Add1118(u"GEN"_s);
    const int unknownRow = Bed1118::AddSchARow(Form, noCountry);
    const int euroRow = Bed1118::AddSchARow(Form, euro);
    // An HTKO row converts from the FuncCurrCode stored in its own row.
    const int htkoRow = Bed1118::AddSchARow(Form, {}, u"HTKO"_s);
    // The euro row gets two conversion lines: the first has the explanation "spot" and the second
    // has none.
    FillRows(Dm1118->GetsoSchBCurrConv(Form, euroRow),
             {{{u"Description", u"Withholding on dividends"_s}, {u"FrgnCurrAmt", u"1000"_s}, {u"ShortExpl", u"spot"_s}},
              {{u"Description", u"Branch profits tax"_s}, {u"FrgnCurrAmt", u"2000"_s}}});
    ASSERT_NE(Turn(), nullptr);

    const struct {
        const char* Case;
        int Row;
        const char16_t* Currency;
    } rows[] = {{"no country, no currency", unknownRow, u"Unknown"}, {"euro", euroRow, u"EUR"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Case);
        Bed.Select(u"ls", r.Row);
        InDialog<TFmDg1118SchBCurrConv>([&](TFmDg1118SchBCurrConv& dialog) {
            EXPECT_EQ(dialog.windowTitle(), u"Currency Conversion Schedule"_s);
            EXPECT_TRUE(dialog.lbCurrency->text().startsWith(QString::fromUtf16(r.Currency)))
                << dialog.lbCurrency->text().toStdString();
            // The dialog edits the selected row's own conversion table, not a shared one.
            EXPECT_EQ(dialog.Table(), Dm1118->GetsoSchBCurrConv(Form, r.Row));
            // The grid has five columns. The dollar column, index 4, is read-only.
            EXPECT_EQ(dialog.Grid->columnCount(), 5);
            EXPECT_EQ(dialog.Grid->horizontalHeaderItem(1)->text(), u"Form and Line"_s);
            EXPECT_TRUE(dialog.Grid->ColumnReadOnly(4)) << "the dollars are worked out";
            const char16_t* status[] = {u"Description of taxes withheld or taxes paid or accrued",
                                        u"Form and line number", u"Foreign Currency Amount",
                                        u"Conversion / Exchange rate", u"Foreign currency amount in dollars"};
            // Each column puts its own hint in the status bar; ChangeStatusBar is called directly
            // for each column index.
            for (int column = 0; column < 5; ++column) {
                dialog.ChangeStatusBar(column);
                EXPECT_EQ(dialog.PnStatusBar->text(), QString::fromUtf16(status[column]));
            }
            // The row without a country has no conversion lines, so its explanation edit is
            // disabled.
            if (r.Row != euroRow) {
                EXPECT_FALSE(dialog.edShortExpl->isEnabled()) << "no row, nothing to explain";
                dialog.OkClick();
                return;
            }
            // The cursor starts on the last row, its explanation beside the grid.
            EXPECT_EQ(dialog.Grid->currentRow(), 1);
            EXPECT_TRUE(dialog.edShortExpl->isEnabled());
            EXPECT_TRUE(dialog.edShortExpl->text().isEmpty());
            // The explanation is typed on row 1, then the cursor moves to row 0. The edit must
            // show row 0's "spot", and row 1 must keep the new text, as checked after the dialogs.
            TDemoPageBed::Type(dialog.edShortExpl, u"average rate for the year"_s);
            MoveGridCursor(dialog, 0, 0);
            EXPECT_EQ(dialog.edShortExpl->text(), u"spot"_s);
            dialog.OkClick();
        }, [&] { Bed.Click<QPushButton>(u"bbCurrConv"_s); });
    }
    TCalcSchedule* conversions = Dm1118->GetsoSchBCurrConv(Form, euroRow);
    EXPECT_EQ(conversions->GetSchItem(1, u"ShortExpl")->Text(), u"average rate for the year"_s);
    EXPECT_EQ(conversions->GetSchItem(0, u"ShortExpl")->Text(), u"spot"_s);

    // An HTKO row converts from the functional currency it names, and must name one.
    Bed.Select(u"ls", htkoRow);
    {
        TMessageRecorder messages;
        // The driver fails the test if any dialog opens. A row without a functional currency must
        // stop at the message instead.
        TDialogDriver driver([](TQoDialog*) { ADD_FAILURE() << "no grid without a currency"; });
        Bed.Click<QPushButton>(u"bbCurrConv"_s);
        EXPECT_EQ(messages.Texts(), QStringList{u"Please enter the functional currency to be used under line 2"_s});
    }
    // The code is set directly in the row's cell; the grid then opens with CHF as its currency.
    Rows()->GetSchItem(htkoRow, u"FuncCurrCode")->SetText(u"CHF"_s);
    InDialog<TFmDg1118SchBCurrConv>([&](TFmDg1118SchBCurrConv& dialog) {
        EXPECT_TRUE(dialog.lbCurrency->text().startsWith(u"CHF"_s));
        EXPECT_EQ(dialog.Table(), Dm1118->GetsoSchBCurrConv(Form, htkoRow));
        dialog.CancelClick();
    }, [&] { Bed.Click<QPushButton>(u"bbCurrConv"_s); });
}

TEST_F(SchAPage, TheOtherIncomeAndDeductionsGridsAreTheRowsOwn)
{
    const QString corp = Bed1118::AddCorporation(u"Rhein Tool"_s, u"GM"_s);
    Form = Bed1118::Add1118(u"GEN"_s);
    Bed1118::AddSchARow(Form, {}, u"RIC"_s);
    // The corporation row is index 1, so each grid must be that row's table and not row 0's.
    const int row = Bed1118::AddSchARow(Form, corp);
    ASSERT_NE(Turn(), nullptr);
    const struct {
        const char16_t* Button;
        const char16_t* Caption;
        TCalcSchedule* Table;
    } grids[] = {{u"sbOthInc", u"Other Income", Dm1118->GetsoSchAOthInc(Form, row)},
                 {u"sbOthDeduc", u"Other Deductions", Dm1118->GetsoSchAOthDeduc(Form, row)}};
    for (const auto& g : grids) {
        SCOPED_TRACE(QString::fromUtf16(g.Caption).toStdString());
        // Each button opens a simple grid captioned for its table and bound to the selected row's
        // own schedule.
        InDialog<TFmDgSimple>([&](TFmDgSimple& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf16(g.Caption));
            EXPECT_EQ(dialog.Table(), g.Table);
            dialog.CancelClick();
        }, [&] { Bed.Click(Bed.Control<QWidget>(g.Button)); });
    }
}

}  // namespace
