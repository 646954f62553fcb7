// The detail pages that keep their own list, sales of assets and grants,
// over the demo food bank: the list follows the table, adding and deleting
// rows, the enabling of the selected row's fields from the page turn on,
// the totals, and the checks of the dates.
#include "modules/exempt/pages/FmAssetSales.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/FmGrantAlloc.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DetailListTest : public ::testing::Test {
protected:
    TPageBed bed;
    TDmNClc& n = *DmNClc;
};

TEST_F(DetailListTest, TheSalesListFollowsTheTableAndItsTotals)
{
    auto* page = dynamic_cast<TfmAssetSales*>(bed.Turn(bed.Forms().DetailAssetSales));
    ASSERT_NE(page, nullptr);
    const int rows = n.soAssetSales->RowCount();
    ASSERT_GT(rows, 0);
    EXPECT_EQ(page->ls->count(), rows);
    EXPECT_TRUE(page->ls->item(0)->text().startsWith(n.soAssetSales->GetSchItem(0, u"Desc")->Text()));
    EXPECT_EQ(page->lbTitle2->text(), u"Line 8 - Sales of Assets"_s);
    EXPECT_FALSE(page->lbSales->text().isEmpty());

    // A new sale: its line, selected, the description focused, the totals untouched.
    const QString sales = page->lbSales->text();
    bed.Control<QPushButton>(u"bbAdd")->click();
    EXPECT_EQ(n.soAssetSales->RowCount(), rows + 1);
    EXPECT_EQ(page->ls->currentRow(), rows);
    EXPECT_EQ(n.soAssetSales->GetSchItem(rows, u"Desc")->Text(), QString()) << "nothing the typing adds to";
    ASSERT_EQ(QApplication::focusWidget(), bed.Edit(u"SEdit10"));
    // The description typed at once is the description.
    TypeText(QApplication::focusWidget(), u"Delivery van"_s);
    PressKey(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(n.soAssetSales->GetSchItem(rows, u"Desc")->Text(), u"Delivery van"_s);
    EXPECT_TRUE(page->ls->item(rows)->text().startsWith(u"Delivery van"_s)) << page->ls->item(rows)->text().toStdString();
    // Its price: the line and the totals follow.
    bed.Type(u"SEdit1", u"2500"_s);
    EXPECT_EQ(n.soAssetSales->GetSchItem(rows, u"Price")->Text(), u"2500"_s);
    EXPECT_TRUE(page->ls->item(rows)->text().contains(u"2500"_s));
    EXPECT_NE(page->lbSales->text(), sales);

    // Deleting it selects the line now at its place, or the last.
    bed.Control<QPushButton>(u"bbDelete")->click();
    EXPECT_EQ(n.soAssetSales->RowCount(), rows);
    EXPECT_EQ(page->ls->count(), rows);
    EXPECT_EQ(page->ls->currentRow(), rows - 1);
    EXPECT_EQ(page->lbSales->text(), sales);
}

TEST_F(DetailListTest, TheSaleFieldsFollowTheTypeOfAssetFromThePageTurn)
{
    bed.Turn(bed.Forms().DetailAssetSales);
    n.soAssetSales->Clear(true);
    const int row = n.soAssetSales->AddRow();
    // A sale with its description: leaving the page drops only empty rows.
    n.soAssetSales->GetSchItem(row, u"Desc")->SetText(u"Forklift"_s);
    struct TCase {
        const char* Name;
        const char16_t* AssetType;
        const char16_t* PubTrade;
        const char16_t* IncomeType;
        bool PubTradeBox, Dates, BusinessCode, ExclusionCode;
    };
    const TCase cases[] = {
        {"other asset", u"O", u"", u"R", false, false, false, false},
        {"security not traded", u"S", u"N", u"U", true, true, true, false},
        {"traded security", u"S", u"Y", u"E", true, false, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        n.soAssetSales->GetSchItem(row, u"AssetType")->SetText(QString::fromUtf16(c.AssetType));
        n.soAssetSales->GetSchItem(row, u"PubTrade")->SetText(QString::fromUtf16(c.PubTrade));
        n.soAssetSales->GetSchItem(row, u"IncomeType")->SetText(QString::fromUtf16(c.IncomeType));
        // The state comes with the page turn, not with a click.
        bed.TurnFrom(bed.Forms().InputPart8, bed.Forms().DetailAssetSales);
        EXPECT_EQ(bed.Enabled(u"QoCheckBox3"), c.PubTradeBox);
        for (const char16_t* name : {u"SEdit3", u"SEdit4", u"SEdit8", u"SEdit2"})
            EXPECT_EQ(bed.Enabled(name), c.Dates) << QString::fromUtf16(name).toStdString();
        EXPECT_EQ(bed.Enabled(u"SEdit60"), c.BusinessCode);
        EXPECT_EQ(bed.Enabled(u"SEdit58"), c.ExclusionCode);
        EXPECT_TRUE(bed.Enabled(u"SEdit1"));
    }

    // An empty list: every field but the description waits for a sale.
    n.soAssetSales->Clear(true);
    bed.TurnFrom(bed.Forms().InputPart8, bed.Forms().DetailAssetSales);
    EXPECT_TRUE(bed.Enabled(u"SEdit10"));
    for (const char16_t* name : {u"SEdit1", u"SEdit5", u"QoCheckBox1", u"QoCheckBox4", u"SEdit3"})
        EXPECT_FALSE(bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    // A description typed there makes the sale, and the list shows it.
    bed.Type(u"SEdit10", u"Pallet jack"_s);
    EXPECT_EQ(n.soAssetSales->RowCount(), 1);
    EXPECT_EQ(bed.Control<TRkTabbedListBox>(u"ls"_s)->count(), 1);
    EXPECT_TRUE(bed.Enabled(u"SEdit1"));
}

TEST_F(DetailListTest, DatesAreCheckedAndAnInvertedPairIsToldButKept)
{
    bed.Turn(bed.Forms().DetailAssetSales);
    const int row = n.soAssetSales->AddRow();
    n.soAssetSales->GetSchItem(row, u"AssetType")->SetText(u"S"_s);
    n.soAssetSales->GetSchItem(row, u"PubTrade")->SetText(u"N"_s);
    auto* page = dynamic_cast<TfmAssetSales*>(bed.TurnFrom(bed.Forms().InputPart8, bed.Forms().DetailAssetSales));
    page->ls->setCurrentRow(row);
    page->lsClick();
    TMessageRecorder boxes;
    TMessageCatcher refused;
    bed.Type(u"SEdit3", u"063024"_s);
    bed.Type(u"SEdit4", u"010224"_s);
    EXPECT_EQ(boxes.Texts(), QStringList{u"Date sold cannot be less than date acquired"_s});
    EXPECT_EQ(n.soAssetSales->GetSchItem(row, u"DateAcq")->Text(), u"06/30/24"_s);
    EXPECT_EQ(n.soAssetSales->GetSchItem(row, u"DateSold")->Text(), u"01/02/24"_s);
    // A date that is none is refused and the old one stays.
    bed.Type(u"SEdit4", u"133224"_s);
    EXPECT_EQ(refused.Messages, QStringList{u"Invalid date - Try again"_s});
    EXPECT_EQ(n.soAssetSales->GetSchItem(row, u"DateSold")->Text(), u"01/02/24"_s);
}

TEST_F(DetailListTest, AnEzReturnRetitlesBothPagesAndHidesTheIncomeTypes)
{
    n.ceFile990EZ->SetBoolean(true);
    auto* sales = dynamic_cast<TfmAssetSales*>(bed.Turn(bed.Forms().DetailAssetSales));
    EXPECT_EQ(sales->lbTitle2->text(), u"Line 5 - Sales of Assets"_s);
    EXPECT_TRUE(bed.Control<QWidget>(u"QoCheckBox4")->isHidden());
    EXPECT_TRUE(bed.Control<QWidget>(u"SEdit60")->isHidden());
    auto* grants = dynamic_cast<TfmGrantAlloc*>(bed.Turn(bed.Forms().DetailGrantAlloc));
    EXPECT_EQ(grants->lbTitle2->text(), u"Line 10 - Grants and Similar Amounts Paid"_s);
    // And back to the 990's titles on the next visit.
    n.ceFile990EZ->SetBoolean(false);
    grants = dynamic_cast<TfmGrantAlloc*>(bed.TurnFrom(bed.Forms().InputPart8, bed.Forms().DetailGrantAlloc));
    EXPECT_EQ(grants->lbTitle2->text(), u"Line 22 - Grants and Allocations"_s);
    sales = dynamic_cast<TfmAssetSales*>(bed.Turn(bed.Forms().DetailAssetSales));
    EXPECT_FALSE(bed.Control<QWidget>(u"QoCheckBox4")->isHidden());
}

TEST_F(DetailListTest, APropertyGrantMovesToThePropertyColumnAndOpensItsFields)
{
    auto* page = dynamic_cast<TfmGrantAlloc*>(bed.Turn(bed.Forms().DetailGrantAlloc));
    ASSERT_NE(page, nullptr);
    const int rows = n.soGrantAlloc->RowCount();
    TMessageRecorder boxes;
    if (rows == 0) {
        bed.Control<QPushButton>(u"bnDelete")->click();
        EXPECT_EQ(boxes.Texts(), QStringList{u"No item selected"_s});
    }
    bed.Control<QPushButton>(u"bnNewBusiness")->click();
    ASSERT_EQ(n.soGrantAlloc->RowCount(), rows + 1);
    bed.Type(u"SEdit9", u"2500"_s);
    EXPECT_EQ(page->ls->GetField(rows, 1).trimmed(), u"2500"_s);
    EXPECT_TRUE(page->ls->GetField(rows, 2).trimmed().isEmpty());
    EXPECT_FALSE(bed.Enabled(u"SEdit6"));
    bed.Control<TQoCheckBox>(u"QoCheckBox1")->click();
    EXPECT_EQ(n.soGrantAlloc->GetSchItem(rows, u"NonCash")->Text(), u"Y"_s);
    EXPECT_TRUE(page->ls->GetField(rows, 1).trimmed().isEmpty());
    EXPECT_EQ(page->ls->GetField(rows, 2).trimmed(), u"2500"_s);
    EXPECT_EQ(page->ls->GetField(rows, 3).trimmed(), u"2500"_s);
    for (const char16_t* name : {u"SEdit6", u"SEdit7", u"SEdit11", u"SEdit10", u"SEdit12", u"SEdit3"})
        EXPECT_TRUE(bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    EXPECT_EQ(AmountOf(page->lbNonCash->text()), n.csGrantAlloc->FTotNonCash);
    EXPECT_GE(n.csGrantAlloc->FTotNonCash, 2500);
}

// A new grant's donee is typed at once into an empty name, never added to
// a word the program put there; the name takes what the IRS takes for a
// business name (75 characters) and a longer one is refused, naming the
// field, the name before kept.
TEST_F(DetailListTest, ANewGrantsDoneeIsTypedIntoAnEmptyNameOfUpTo75Characters)
{
    bed.Turn(bed.Forms().DetailGrantAlloc);
    const int rows = n.soGrantAlloc->RowCount();
    bed.Control<QPushButton>(u"bnNewBusiness")->click();
    ASSERT_EQ(n.soGrantAlloc->RowCount(), rows + 1);
    ASSERT_EQ(QApplication::focusWidget(), bed.Edit(u"SEdit1"));
    const QString donee = u"Annapolis Youth Sailing and Maritime Education Foundation"_s;
    TypeText(QApplication::focusWidget(), donee);
    PressKey(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(n.soGrantAlloc->GetSchItem(rows, u"Name")->Text(), donee);

    TMessageRecorder messages;
    const QString longest = QString(75, u'A');
    bed.Type(u"SEdit1", longest, Qt::Key_Tab);
    EXPECT_EQ(n.soGrantAlloc->GetSchItem(rows, u"Name")->Text(), longest);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();
    bed.Type(u"SEdit1", longest + u'B', Qt::Key_Tab);
    EXPECT_EQ(messages.Texts(),
              QStringList{u"Donee's name: the IRS takes at most 75 characters, this has 76"_s});
    EXPECT_EQ(n.soGrantAlloc->GetSchItem(rows, u"Name")->Text(), longest);
}

}  // namespace
