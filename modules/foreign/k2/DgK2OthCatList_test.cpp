// The other-category amounts dialog of Schedule K-2's asset, FDII and
// other-tax lines: rows generated once for every line and other category,
// the lines shown as the opener asked, amounts entered straight into the
// module's table and refused when they are no number.

#include "modules/foreign/k2/DgK2OthCatList.h"

#include "modules/foreign/common/Bed1118_fixture.h"
#include "modules/foreign/common/U1118Frame.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every test starts with the category, asset, FDII and other-tax tables empty. A module is created
// and owned here only when none exists.
class K2OthCatList : public ::testing::Test {
protected:
    K2OthCatList()
    {
        if (!DmSchK2)
            OwnModule = std::make_unique<TDmSchK2>();
        // Rows are deleted from the front until none remain, whatever an earlier test left.
        for (TCalcSchedule* table : {DmSchK2->soK2Categories, DmSchK2->soK2Assets, DmSchK2->soK2FDII, DmSchK2->soK2OthTax})
            while (table->RowCount() > 0)
                table->DeleteRecord(0);
    }
    // Adds one row to the category table; the country stays empty for a category given without
    // one.
    static void AddCategory(const QString& category, const QString& country = {})
    {
        TCalcSchedule* table = DmSchK2->soK2Categories;
        const int row = table->AddRow();
        table->GetSchItem(row, u"Category")->SetText(category);
        table->GetSchItem(row, u"CategoryCountry")->SetText(country);
    }
    // Any id other than "Assets" or "FDII" maps to the other-tax table.
    static TCalcSchedule* TableOf(const QString& id)
    {
        return id == u"Assets"_s ? DmSchK2->soK2Assets : id == u"FDII"_s ? DmSchK2->soK2FDII : DmSchK2->soK2OthTax;
    }
    // The dialog opened for the lines of id, act run in it, then closed.
    static void Open(const QString& id, const QString& line, const std::function<void(TFmDgK2OthCatList&)>& act)
    {
        // The first lambda runs while the dialog is shown. Close is clicked only if the act left
        // the dialog visible.
        InDialog<TFmDgK2OthCatList>(
            [&](TFmDgK2OthCatList& d) {
                act(d);
                if (d.isVisible())
                    TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbClose"_s));
            },
            [&] {
                // Each Open builds a new dialog with ThisID and ThisLine set before ShowModal,
                // which reaches QoDialogShow.
                TFmDgK2OthCatList dialog;
                dialog.ThisID = id;
                dialog.ThisLine = line;
                dialog.ShowModal();
            });
    }
    static void Generate(TFmDgK2OthCatList& d) { TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbAll"_s)); }
    // Each row as "LineID-Category"; as a set, repeated pairs collapse.
    static QSet<QString> Pairs(TCalcSchedule* table)
    {
        QSet<QString> pairs;
        for (int row = 0; row < table->RowCount(); ++row)
            pairs << table->GetSchItem(row, u"LineID")->Text() + u"-"_s + table->GetSchItem(row, u"Category")->Text();
        return pairs;
    }

    T990T1118Bed Bed;
    std::unique_ptr<TDmSchK2> OwnModule;
};

// Every line takes a row per other category, once; "951A" is no other
// category on the other-tax lines, and the categories with a column of
// their own never come.
TEST_F(K2OthCatList, GenerateMakesEachLinesOtherCategoryRowsOnce)
{
    AddCategory(u"GEN"_s);
    AddCategory(u"951A"_s);
    AddCategory(u"901j"_s, u"CU"_s);
    AddCategory(u"RBT PAS"_s, u"FR"_s);
    // Expected categories keep the country code after an unclosed parenthesis, as "901j(CU". Lines
    // is the number of lines on each page.
    const struct {
        const char16_t* ID;
        int Lines;
        QStringList Categories;
    } cases[] = {
        {u"Assets", 11, {u"951A"_s, u"901j(CU"_s, u"RBT PAS(FR"_s}},
        {u"FDII", 4, {u"951A"_s, u"901j(CU"_s, u"RBT PAS(FR"_s}},
        {u"OthTax", 2, {u"901j(CU"_s, u"RBT PAS(FR"_s}},
    };
    for (const auto& c : cases) {
        const QString id = QString::fromUtf16(c.ID);
        SCOPED_TRACE(id.toStdString());
        TCalcSchedule* table = TableOf(id);
        TMessageRecorder messages;
        int shown = 0;
        Open(id, u"1"_s, [&](TFmDgK2OthCatList& d) {
            Generate(d);
            const int rows = table->RowCount();
            Generate(d);
            EXPECT_EQ(table->RowCount(), rows) << "the second run adds nothing";
            shown = d.ls->count();
        });
        EXPECT_TRUE(messages.Texts().isEmpty());
        // Lines times categories: 11×3=33 asset rows, 4×3=12 FDII rows, 2×2=4 other-tax rows.
        ASSERT_EQ(table->RowCount(), c.Lines * c.Categories.size());
        QStringList ids;
        for (int row = 0; row < table->RowCount(); ++row)
            ids << table->GetSchItem(row, u"ID")->Text();
        // Equal sizes of the set and the list mean no ID repeats.
        EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size()) << "every row its own ID";
        const QStringList& lines = id == u"Assets"_s ? TclcK2Assets::K2_LineID
                                   : id == u"FDII"_s ? TclcK2FDII::K2_LineID
                                                     : TclcK2OthTax::K2_LineID;
        for (const QString& line : lines)
            for (const QString& category : c.Categories)
                EXPECT_TRUE(Pairs(table).contains(line + u"-"_s + category)) << (line + category).toStdString();
        EXPECT_EQ(shown, c.Categories.size()) << "only line 1, as the opener asked";
    }
}

TEST_F(K2OthCatList, WithNoOtherCategoryGenerateSaysSo)
{
    AddCategory(u"GEN"_s);
    AddCategory(u"951A"_s);  // other on the asset lines, not on the other-tax lines
    // Only the other-tax page, which has no other category here, reports that everything is
    // generated; the asset page stays silent.
    const struct {
        const char16_t* ID;
        QStringList Messages;
    } cases[] = {
        {u"OthTax", {u"All categories defined on the K-2 category screen have already been generated"_s}},
        {u"Assets", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.ID).toStdString());
        TMessageRecorder messages;
        Open(QString::fromUtf16(c.ID), u"1"_s, [](TFmDgK2OthCatList& d) { Generate(d); });
        EXPECT_EQ(messages.Texts(), c.Messages);
    }
    // The other-tax table stays empty after a generation that had nothing to add.
    EXPECT_EQ(DmSchK2->soK2OthTax->RowCount(), 0);
}

// The "Show lines:" boxes: the opener's line checked, the boxes of lines the
// table has not hidden, line 2 a partnership's only; checking and clearing
// a box shows and hides its line's rows.
TEST_F(K2OthCatList, TheShowLinesBoxesPickTheLinesShown)
{
    // A single category gives each FDII line exactly one row, so the entry count equals the number
    // of lines shown.
    AddCategory(u"RBT GEN"_s, u"FR"_s);
    Open(u"FDII"_s, u"2"_s, [](TFmDgK2OthCatList& d) {
        QStringList visible;
        for (TQoCheckBox* box : d.LineBoxes)
            if (!box->isHidden())
                visible << box->text();
        EXPECT_EQ(visible, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
        EXPECT_TRUE(d.findChild<TQoCheckBox*>(u"cb2"_s)->isChecked());
        EXPECT_EQ(d.LineList, u"$2$"_s);
        Generate(d);
        EXPECT_EQ(d.ls->Lines().size(), 1);
        EXPECT_EQ(d.ls->GetField(0, 0), u"2"_s);
        TDemoPageBed::Click(d.findChild<TQoCheckBox*>(u"cb4"_s));
        EXPECT_EQ(d.LineList, u"$2$4$"_s);
        EXPECT_EQ(d.ls->Lines().size(), 2);
        TDemoPageBed::Click(d.findChild<TQoCheckBox*>(u"cb2"_s));
        TDemoPageBed::Click(d.findChild<TQoCheckBox*>(u"cb4"_s));
        EXPECT_TRUE(d.LineList.isEmpty()) << "no box checked: every line";
        EXPECT_EQ(d.ls->Lines().size(), 4);
    });
    Open(u"Assets"_s, u"1"_s, [](TFmDgK2OthCatList& d) {
        EXPECT_FALSE(d.findChild<TQoCheckBox*>(u"cb2"_s)->isEnabled()) << "the museum is no partnership";
        // A line box's tooltip is the calculator's description of that line.
        EXPECT_EQ(d.findChild<TQoCheckBox*>(u"cb6a"_s)->toolTip(),
                  DmSchK2->clcAssets->GetLineDescription(u"6a"_s));
    });
}

// An amount goes into its row and the entry shows it; one that is no number
// is refused naming the field and the row keeps its amount. Line 6a is a
// total only.
TEST_F(K2OthCatList, AnAmountIsEnteredIntoItsRowAndANonNumberIsRefused)
{
    AddCategory(u"901j"_s, u"CU"_s);
    Open(u"Assets"_s, u"1"_s, [](TFmDgK2OthCatList& d) { Generate(d); });
    // The row of the first asset line with the one category.
    const int row = DmSchK2->clcAssets->FindRecord(TclcK2Assets::K2_LineID.value(0), u"901j(CU"_s);
    ASSERT_GE(row, 0);
    TCalcSchedule* table = DmSchK2->soK2Assets;
    // Typed text, expected stored amount, and whether it is refused. Commas are dropped and
    // parentheses make the amount negative. The cases run in order, so the refused "12x" must
    // leave the 1500 stored by the case before it.
    const struct {
        const char16_t* Typed;
        const char16_t* Stored;
        bool Refused;
    } cases[] = {
        {u"1,500", u"1500", false},
        {u"12x", u"1500", true},
        {u"(200)", u"-200", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        TMessageRecorder messages;
        Open(u"Assets"_s, u"1"_s, [&](TFmDgK2OthCatList& d) {
            ASSERT_EQ(d.GetActiveRec(), row);
            EXPECT_TRUE(d.edOvr->isEnabled());
            // The category label shows the country's name in place of its code.
            EXPECT_EQ(d.lbCategory->text(), u"901j(Cuba)"_s);
            EXPECT_EQ(d.lbLineDesc->text(), u"1. Total average value of assets"_s);
            TDemoPageBed::Type(d.edOvr, QString::fromUtf16(c.Typed));
            EXPECT_EQ(table->GetSchItem(row, u"Amount")->Text(), QString::fromUtf16(c.Stored));
            // The fourth field of the list entry shows the stored amount through F1118::rjn.
            EXPECT_EQ(d.ls->GetField(0, 3), F1118::rjn(QString::fromUtf16(c.Stored)));
            EXPECT_EQ(d.ls->GetField(0, 0), u"1"_s) << "the entry keeps its line number";
            // The preparer puts the figure right before closing.
            if (c.Refused)
                TDemoPageBed::Type(d.edOvr, QString::fromUtf16(c.Stored));
        });
        // After closing, the row holds the expected amount; for the refused case that is the 1500
        // typed again.
        EXPECT_EQ(table->GetSchItem(row, u"Amount")->Text(), QString::fromUtf16(c.Stored));
        if (c.Refused) {
            ASSERT_EQ(messages.Texts().size(), 1);
            EXPECT_TRUE(messages.Texts().first().contains(u"Amount"_s)) << messages.Texts().first().toStdString();
        }
    }
    Open(u"Assets"_s, u"6a"_s, [](TFmDgK2OthCatList& d) {
        EXPECT_EQ(d.lbOverride->text(), u"Total only:"_s);
        EXPECT_TRUE(d.edOvr->font().bold());
    });
}

// An unknown id makes ShowModal throw an Exception naming both the id and QoDialogShow.
// GetLineDescriptions and GenerateAllOtherCategoryRecs throw for it too.
TEST_F(K2OthCatList, AnUnknownTableIsAProgrammingError)
{
    TFmDgK2OthCatList dialog;
    dialog.ThisID = u"Loans"_s;
    try {
        dialog.ShowModal();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Unknown ID (Loans) in QoDialogShow"_s);
    }
    EXPECT_THROW(dialog.GetLineDescriptions(), Exception);
    EXPECT_THROW(dialog.GenerateAllOtherCategoryRecs(), Exception);
}

}  // namespace
