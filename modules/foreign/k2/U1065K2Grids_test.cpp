// The partnership return's Schedule K-2 other tax and FDII pages driven as
// the preparer drives them: each amount lands in its line and category's row
// and the line's total follows, a non-number is refused naming the field,
// the rows are made once, the "Other" totals come from the other-category
// dialog, and the 743(b) basis adjustments' notes are totalled.

#include "modules/foreign/k2/U1065K2FDII.h"
#include "modules/foreign/k2/U1065K2OthTax.h"

#include "modules/foreign/common/BedK2_fixture.h"
#include "modules/foreign/k2/DgK2OthCatList.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/Notes.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>

#include "host/runtime/forms/NotesLayout_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TK2PageOf = TQoformInfo* TDmSchK2::*;
constexpr TK2PageOf K2Grid_OthTax = &TDmSchK2::InputK21065OthTax;
constexpr TK2PageOf K2Grid_FDII = &TDmSchK2::InputK21065FDII;

// An entry of a page: its edit and the row it is the Amount of.
struct TK2GridCell {
    TK2PageOf Page;
    const char16_t* Edit;
    const char16_t* LineID;
    const char16_t* Category;
    QString Name() const { return QString::fromUtf16(Edit); }
};

class K2GridPages : public ::testing::Test {
protected:
    explicit K2GridPages(const QString& client = u"CEDARRID"_s) : Bed(client)
    {
        for (TCalcSchedule* table : {DmSchK2->soK2Categories, DmSchK2->soK2OthTax, DmSchK2->soK2FDII})
            while (table->RowCount() > 0)
                table->DeleteRecord(0);
        TCalcSchedule* notes = DmFed->soNotes;
        for (int row = notes->RowCount() - 1; row >= 0; --row)
            if (notes->GetSchItem(row, u"Group")->Text() == u"K2Sec743bBasisAdj"_s)
                notes->DeleteRecord(row);
    }
    static TCalcSchedule* TableOf(TK2PageOf page)
    {
        return page == K2Grid_OthTax ? DmSchK2->soK2OthTax : DmSchK2->soK2FDII;
    }
    static TclcK2Grid* CalcOf(TK2PageOf page)
    {
        return page == K2Grid_OthTax ? static_cast<TclcK2Grid*>(DmSchK2->clcOthTax.get()) : DmSchK2->clcFDII.get();
    }
    static QString AmountOf(const TK2GridCell& cell)
    {
        const int row = CalcOf(cell.Page)->FindRecord(QString::fromUtf16(cell.LineID), QString::fromUtf16(cell.Category));
        return row < 0 ? u"(no row)"_s : TableOf(cell.Page)->GetSchItem(row, u"Amount")->Text();
    }
    static void AddCategory(const QString& category, const QString& country = {})
    {
        TCalcSchedule* table = DmSchK2->soK2Categories;
        const int row = table->AddRow();
        table->GetSchItem(row, u"Category")->SetText(category);
        table->GetSchItem(row, u"CategoryCountry")->SetText(country);
    }
    // The other-category dialog of a line's magnifier (or, with detailKey,
    // the detail key on that edit): its rows generated, amount typed into
    // the entry of category, closed.
    void EnterOther(const QString& magnifier, const QString& category, const QString& amount, bool detailKey = false)
    {
        InDialog<TFmDgK2OthCatList>(
            [&](TFmDgK2OthCatList& d) {
                TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbAll"_s));
                int entry = 0;
                while (entry < d.ls->count() && d.ls->GetField(entry, 2) != category)
                    ++entry;
                ASSERT_LT(entry, d.ls->count()) << category.toStdString();
                d.ls->setCurrentRow(entry);
                d.lsClick();
                TDemoPageBed::Type(d.edOvr, amount);
                TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbClose"_s));
            },
            [&] {
                if (detailKey)
                    Bed.Detail(magnifier);
                else
                    Bed.Click<QAbstractButton>(magnifier);
            });
    }
    QString Shown(const QString& edit) const { return Bed.Edit(edit)->text(); }

    TK2Bed Bed;
};

class K2GridPagesOfAnSCorporation : public K2GridPages {
protected:
    K2GridPagesOfAnSCorporation() : K2GridPages(u"GRANITEP"_s) {}
};

// Each entry is the Amount of its own line and category's row, shown with
// separators; the line's total adds the line's amounts.
TEST_F(K2GridPages, EachAmountIsItsLineAndCategorysRowAndTheLineTotalAddsThem)
{
    const struct {
        TK2GridCell Cell;
        const char16_t* Typed;
        const char16_t* Stored;
    } cases[] = {
        {{K2Grid_OthTax, u"edPosUSSrc", u"Sec743bPos", u"U.S. source"}, u"1,500", u"1500"},
        {{K2Grid_OthTax, u"edPosSHSrc", u"Sec743bPos", u"Sourced by SH"}, u"200", u"200"},
        {{K2Grid_OthTax, u"edPos951A", u"Sec743bPos", u"951A"}, u"30", u"30"},
        {{K2Grid_OthTax, u"edNegFB", u"Sec743bNeg", u"FB"}, u"(300)", u"-300"},
        {{K2Grid_OthTax, u"edNegGEN", u"Sec743bNeg", u"GEN"}, u"4", u"4"},
        {{K2Grid_OthTax, u"edNegPAS", u"Sec743bNeg", u"PAS"}, u"5", u"5"},
        {{K2Grid_FDII, u"edRcptsUSSrc", u"Receipts", u"U.S. source"}, u"700", u"700"},
        {{K2Grid_FDII, u"edCOGSHSrc", u"COG", u"Sourced by SH"}, u"25", u"25"},
        {{K2Grid_FDII, u"edDeducGEN", u"Deducs", u"GEN"}, u"12,000", u"12000"},
        {{K2Grid_FDII, u"edOthPAS", u"OthDed", u"PAS"}, u"9", u"9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Cell.Name().toStdString());
        Bed.TurnTo(c.Cell.Page);
        Bed.Type(c.Cell.Name(), QString::fromUtf16(c.Typed));
        EXPECT_EQ(AmountOf(c.Cell), QString::fromUtf16(c.Stored));
        EXPECT_EQ(Bed.ShownAmount(c.Cell.Name()), QString::fromUtf16(c.Stored).toLongLong());
    }
    Bed.TurnTo(K2Grid_OthTax);
    EXPECT_EQ(Shown(u"edPosUSSrc"_s), u"1,500"_s);
    const struct {
        TK2PageOf Page;
        const char16_t* Total;
        qint64 Sum;
    } totals[] = {
        {K2Grid_OthTax, u"edPosK2", 1730}, {K2Grid_OthTax, u"edNegK2", -291}, {K2Grid_FDII, u"edRcptsK2", 700},
        {K2Grid_FDII, u"edCOGK2", 25},     {K2Grid_FDII, u"edDeducK2", 12000}, {K2Grid_FDII, u"edOthK2", 9},
    };
    for (const auto& t : totals) {
        SCOPED_TRACE(QString::fromUtf16(t.Total).toStdString());
        Bed.TurnTo(t.Page);
        EXPECT_EQ(Bed.ShownAmount(QString::fromUtf16(t.Total)), t.Sum);
        EXPECT_TRUE(Bed.Edit(QString::fromUtf16(t.Total))->IsResult()) << "a total is no entry";
    }
}

TEST_F(K2GridPages, ANonNumberIsRefusedNamingTheFieldAndTheAmountStays)
{
    const struct {
        TK2GridCell Cell;
        const char16_t* Field;
    } cases[] = {
        {{K2Grid_OthTax, u"edNegGEN", u"Sec743bNeg", u"GEN"}, u"\"Line 2 GEN\""},
        {{K2Grid_FDII, u"edRcptsSHSrc", u"Receipts", u"Sourced by SH"}, u"\"Line 1 Sourced by ptnr\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Cell.Name().toStdString());
        Bed.TurnTo(c.Cell.Page);
        Bed.Type(c.Cell.Name(), u"800"_s);
        TMessageRecorder messages;
        Bed.Type(c.Cell.Name(), u"8OO"_s);
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts().first().contains(QString::fromUtf16(c.Field)))
            << messages.Texts().first().toStdString();
        EXPECT_EQ(AmountOf(c.Cell), u"800"_s);
        // The preparer puts the figure right.
        Bed.Type(c.Cell.Name(), u"810"_s);
        EXPECT_EQ(AmountOf(c.Cell), u"810"_s);
    }
}

// Every line takes a row per column and one for its total, made at the
// first turn; turning again makes none and leaves the amounts.
TEST_F(K2GridPages, TurningToThePageMakesItsRowsOnce)
{
    const struct {
        TK2PageOf Page;
        TK2PageOf Other;
        int Rows;
        const char16_t* Edit;
    } cases[] = {
        {K2Grid_OthTax, K2Grid_FDII, 2 * (6 + 1), u"edPosPAS"},
        {K2Grid_FDII, K2Grid_OthTax, 4 * (4 + 1), u"edOthGEN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        TCalcSchedule* table = TableOf(c.Page);
        while (table->RowCount() > 0)
            table->DeleteRecord(0);
        Bed.TurnTo(c.Page);
        EXPECT_EQ(table->RowCount(), c.Rows);
        Bed.Type(QString::fromUtf16(c.Edit), u"75"_s);
        Bed.TurnTo(c.Other);
        Bed.TurnTo(c.Page);
        EXPECT_EQ(table->RowCount(), c.Rows);
        EXPECT_EQ(Bed.ShownAmount(QString::fromUtf16(c.Edit)), 75);
    }
    Bed.SaveAndReopen();
    Bed.TurnTo(K2Grid_OthTax);
    EXPECT_EQ(DmSchK2->soK2OthTax->RowCount(), 2 * (6 + 1));
    EXPECT_EQ(Bed.ShownAmount(u"edPosPAS"_s), 75) << "kept with the client";
}

// The form's columns: the other tax lines take 951A and FB, the FDII lines
// only GEN and PAS abroad; the wording is the partnership return's.
void K2GridCheckColumnsAndWording(TK2Bed& bed)
{
    const struct {
        TK2PageOf Page;
        const char16_t* Edit;
        bool Present;
    } cases[] = {
        {K2Grid_OthTax, u"edPos951A", true}, {K2Grid_OthTax, u"edNegFB", true},
        {K2Grid_OthTax, u"edNegPAS", true},  {K2Grid_OthTax, u"sbNegOth", true},
        {K2Grid_FDII, u"edRcpts951A", false}, {K2Grid_FDII, u"edCOGFB", false},
        {K2Grid_FDII, u"edOthGEN", true},    {K2Grid_FDII, u"sbOthOth", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        TPageForm* page = bed.TurnTo(c.Page);
        EXPECT_EQ(FindControl<QWidget>(page, QString::fromUtf16(c.Edit)) != nullptr, c.Present);
        EXPECT_EQ(bed.Control<QLabel>(u"lbTitle")->text(), u"Partners' Distributive Share Items - International"_s);
        EXPECT_EQ(bed.Control<QLabel>(u"lbHdSHSrc")->text(), u"Sourced by ptnr"_s);
        EXPECT_EQ(bed.Control<QLabel>(u"lbYear")->text().size(), 4);
    }
}

TEST_F(K2GridPages, TheColumnsAreTheFormsAndTheWordingThePartnershipReturns)
{
    K2GridCheckColumnsAndWording(Bed);
    Bed.TurnTo(K2Grid_OthTax);
    EXPECT_EQ(Bed.Control<QAbstractButton>(u"BitBtn1")->text(), u"Basis adjustment: Property details && amounts"_s);
}

TEST_F(K2GridPagesOfAnSCorporation, KeepTheirPartnershipWording) { K2GridCheckColumnsAndWording(Bed); }

// An amount of an other category goes into its own line's "Other" total
// (and the line's total) when the dialog closes, the other lines' stay;
// "951A" is other on the FDII lines, a column of its own on the other tax
// lines.
TEST_F(K2GridPages, OtherCategoryAmountsShowInTheirLinesOtherTotal)
{
    AddCategory(u"901j"_s, u"CU"_s);
    AddCategory(u"951A"_s);
    Bed.TurnTo(K2Grid_OthTax);
    Bed.Type(u"edNegGEN"_s, u"100"_s);
    EnterOther(u"sbNegOth"_s, u"901j(CU"_s, u"300"_s);
    EXPECT_EQ(Shown(u"edNegOth"_s), u"300"_s);
    EXPECT_EQ(Shown(u"edPosOth"_s), QString());
    EXPECT_EQ(Bed.ShownAmount(u"edNegK2"_s), 400);
    Bed.Type(u"edNeg951A"_s, u"50"_s);
    EXPECT_EQ(Shown(u"edNegOth"_s), u"300"_s) << "951A has its own column here";
    EXPECT_TRUE(Bed.Edit(u"edNegOth"_s)->isReadOnly()) << "the other total is no entry";
    EnterOther(u"edNegOth"_s, u"901j(CU"_s, u"310"_s, true);
    EXPECT_EQ(Shown(u"edNegOth"_s), u"310"_s) << "the detail key opens the dialog too";

    Bed.TurnTo(K2Grid_FDII);
    EnterOther(u"sbCOGOth"_s, u"951A"_s, u"2,500"_s);
    EnterOther(u"sbCOGOth"_s, u"901j(CU"_s, u"500"_s);
    EXPECT_EQ(Shown(u"edCOGOth"_s), u"3,000"_s);
    EXPECT_EQ(Shown(u"edRcptsOth"_s), QString());
    EXPECT_EQ(Bed.ShownAmount(u"edCOGK2"_s), 3000);
    Bed.TurnTo(K2Grid_OthTax);
    Bed.TurnTo(K2Grid_FDII);
    EXPECT_EQ(Shown(u"edCOGOth"_s), u"3,000"_s) << "read again at the next turn";
}

// The basis adjustments are notes of the return with an amount each; the
// page shows their total when the notes close and at every turn. Notes of
// another group do not count; a cancelled editor changes nothing.
TEST_F(K2GridPages, TheBasisAdjustmentsNotesAreTotalled)
{
    TCalcSchedule* notes = DmFed->soNotes;
    const int other = notes->AddRow();
    notes->GetSchItem(other, u"Group")->SetText(u"K2OtherInternational"_s);
    notes->GetSchItem(other, u"Amount2")->SetText(u"9"_s);
    Bed.TurnTo(K2Grid_OthTax);
    EXPECT_EQ(Shown(u"edNoteTot"_s), u"0"_s);
    const auto edit = [&](bool ok) {
        InDialog<TFmNoteGroupEditor>(
            [&](TFmNoteGroupEditor& e) {
                EXPECT_EQ(e.windowTitle(), u"Sec 743(b) basis adjustments: property detail & amounts"_s);
                ASSERT_NE(e.edExtra, nullptr);
                ExpectAmountBesideDescription(e);
                for (const auto& [amount, what] : {std::pair{u"100"_s, u"Building"_s}, {u"250"_s, u"Land"_s}}) {
                    e.sbAdd->click();
                    e.edExtra->setText(amount);
                    e.edDescription->setText(what);
                    e.reNote->setPlainText(what + u" at 12 Main St"_s);
                }
                (ok ? e.sbOkay : e.sbCancel)->click();
            },
            [&] { Bed.Click<QAbstractButton>(u"BitBtn1"); });
    };
    edit(false);
    EXPECT_EQ(Shown(u"edNoteTot"_s), u"0"_s);
    edit(true);
    EXPECT_EQ(Shown(u"edNoteTot"_s), u"350"_s);
    EXPECT_EQ(NoteGroupCount(notes, u"K2Sec743bBasisAdj"_s), 2);
    Bed.TurnTo(K2Grid_FDII);
    Bed.TurnTo(K2Grid_OthTax);
    EXPECT_EQ(Shown(u"edNoteTot"_s), u"350"_s);
}

}  // namespace

namespace {

// A basis adjustment is an amount: typed with separators or in parentheses
// it is kept as a number; one that is no number keeps the notes open with a
// message naming the field, and nothing is written until it is put right.
TEST_F(K2GridPages, ABasisAdjustmentThatIsNoNumberIsRefused)
{
    Bed.TurnTo(K2Grid_OthTax);
    TMessageRecorder messages;
    InDialog<TFmNoteGroupEditor>(
        [&](TFmNoteGroupEditor& e) {
            EXPECT_TRUE(e.edExtra->alignment() & Qt::AlignRight);
            for (const QString& amount : {u"1,500"_s, u"(200)"_s, u"12x"_s}) {
                e.sbAdd->click();
                e.edExtra->setText(amount);
                e.edDescription->setText(u"Property "_s + amount);
            }
            e.lsNotes->setCurrentRow(0);
            e.sbOkay->click();
            ASSERT_TRUE(e.isVisible()) << "refused";
            EXPECT_EQ(e.lsNotes->currentRow(), 2) << "the note to put right is shown";
            EXPECT_EQ(NoteGroupCount(DmFed->soNotes, u"K2Sec743bBasisAdj"_s), 0);
            e.edExtra->setText(u"12"_s);
            e.sbOkay->click();
        },
        [&] { Bed.Click<QAbstractButton>(u"BitBtn1"); });
    EXPECT_EQ(messages.Texts(), QStringList{u"The entry in \"Basis adjustment\" is not a number - Try again"_s});
    QStringList kept;
    TCalcSchedule* notes = DmFed->soNotes;
    for (int row = 0; row < notes->RowCount(); ++row)
        if (notes->GetSchItem(row, u"Group")->Text() == u"K2Sec743bBasisAdj"_s)
            kept << notes->GetSchItem(row, u"Amount2")->Text();
    EXPECT_EQ(kept, (QStringList{u"1500"_s, u"-200"_s, u"12"_s}));
    EXPECT_EQ(Shown(u"edNoteTot"_s), u"1,312"_s);
}

}  // namespace
