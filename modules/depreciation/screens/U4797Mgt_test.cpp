// The Form 4797 page over the screens' small register (furniture and
// equipment: a cooler, desks and a building; vehicles: a van), driven as
// the preparer drives it.
#include "modules/depreciation/screens/U4797Mgt.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/fedforms/Dm4797calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/GridTyping_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/clZazCalc.h"
#include "modules/depreciation/engine/clZazTotals.h"
#include "modules/depreciation/module/retZaz.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Row numbers in the furniture-and-equipment schedule, used with Asset, RegularBook, ItemOf and
// SellInYear.
enum TAssetRow { Cooler = 0, Desks = 1, Building = 2 };

// Each test builds a fresh bed and page. SetUp routes message boxes through a handler that records
// their text and answers from Answer. It also registers grid dialogs under the two dialog class
// names the page opens, but only when nothing is registered there yet.
class Form4797Page : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The previous handler is kept in FOld for TearDown. Prompts offering Yes get Answer; any
        // other prompt is acknowledged with mrOk.
        FOld = SetMessageHandler([this](const TMessageRequest& r) {
            Asked << r.Text;
            return r.Buttons & mbYes ? Answer : mrOk;
        });
        // The federal forms' own dialogs belong to the program; the page
        // needs only grid dialogs under their names.
        for (const QString& name : {u"TFmDg4797"_s, u"TFmDg4797Items"_s})
            if (!ClassRegistered(name)) {
                RegisterClass(name, [](QWidget* parent) -> QWidget* { return new TFmGridDlg(parent); });
                // Only the names registered here are recorded, so TearDown leaves a class
                // registered elsewhere in place.
                FStandIns << name;
            }
    }
    void TearDown() override
    {
        SetMessageHandler(FOld);
        for (const QString& name : FStandIns)
            UnRegisterClass(name);
    }

    // Asset group 0 holds the furniture and equipment; group 1, used by Van, holds the vehicles.
    TCalcSchedule* Furniture() { return Bed.Dm().soAssetGroups->GetEmbSch(0, 0); }
    TCalcSchedule* Van() { return Bed.Dm().soAssetGroups->GetEmbSch(1, 0); }
    TCalcSchedule* Items() { return Dm4797->so4797Sch; }
    TCalcSchedule* Sales() { return Dm4797->so4797SaleIDsZaz; }
    QString Asset(TCalcSchedule* assets, int row, const char16_t* column)
    {
        return assets->GetSchItem(row, column)->Text();
    }
    // Row 0 of the asset's first embedded book schedule. The tests compare its Cost and Accum with
    // an item's Cost and Deprec.
    QString RegularBook(int asset, const char16_t* column)
    {
        return Furniture()->GetEmbSch(asset, 0)->GetSchItem(0, column)->Text();
    }
    // Writes the sale row straight into the schedule, bypassing the page. CostOrAdjBasis "A"
    // matches what bbNewSale fills in. Returns the new row index.
    int AddSale(const QString& id, const QString& name, const QString& dateSold = {})
    {
        const int row = Sales()->AddRow();
        Sales()->GetSchItem(row, u"SaleIDID")->SetText(id);
        Sales()->GetSchItem(row, u"Name")->SetText(name);
        Sales()->GetSchItem(row, u"DateSold")->SetText(dateSold);
        Sales()->GetSchItem(row, u"CostOrAdjBasis")->SetText(u"A"_s);
        return row;
    }
    // Setting Sold and recalculating with the current section 179 section makes the asset count as
    // sold this year, so the page offers it among the assets sold.
    void SellInYear(int asset, const QString& date)
    {
        Furniture()->GetSchItem(asset, u"Sold")->SetText(date);
        Bed.Dm().csZaz->CalcSections = TCalcSections{clcAll, clcCurrSec179};
        Bed.Dm().RecalcAll();
    }
    void ToTransferTab() { Page.pc->setCurrentWidget(Page.ts4797Mgt); }
    // Entry 0 is the single-assets choice and entry 1 the first sale. The page's handler is called
    // explicitly, because setting the index here does not run it.
    void Choose(int entry)
    {
        Page.cmSaleID->setCurrentIndex(entry);
        Page.cmSaleIDClick();
    }
    // Selects the asset list's lines whose description is one of these.
    void SelectAssets(const QStringList& descriptions)
    {
        Page.lsAssets->clearSelection();
        for (int line = 0; line < Page.lsAssets->count(); ++line)
            if (descriptions.contains(Page.lsAssets->GetField(line, 0)))
                Page.lsAssets->item(line)->setSelected(true);
        // A failing ASSERT in this void helper ends only the helper; the calling test keeps
        // running. The count also fails if a description matches no line or more than one line.
        ASSERT_EQ(Page.lsAssets->SelectedRows().size(), descriptions.size());
    }
    // Finds the item whose CRFAsset equals the asset's CRF4797 link, or returns -1. An empty link
    // returns -1 at once, so an unlinked asset never matches an item whose link is also empty.
    int ItemOf(int asset)
    {
        const QString link = Asset(Furniture(), asset, u"CRF4797");
        for (int row = 0; !link.isEmpty() && row < Items()->RowCount(); ++row)
            if (Items()->GetSchItem(row, u"CRFAsset")->Text() == link)
                return row;
        return -1;
    }

    TZazScreenBed Bed;
    TFm4797Mgt Page;
    QStringList Asked;
    // The default answer is Yes; a test sets mrNo to refuse a prompt.
    int Answer = mrYes;

private:
    TMessageHandler FOld;
    QStringList FStandIns;
};

// With sale IDs 1 and 4 on file, deleting 4 leaves only 1, yet the next new sale still gets 5
// rather than 2, so the number is not simply the highest ID present plus one.
TEST_F(Form4797Page, NewSalesTakeTheNextIdentifierAlsoAfterTheHighestWasDeleted)
{
    Page.PageFormActivate();
    Page.bbNewSaleClick();
    ASSERT_EQ(Sales()->RowCount(), 1);
    EXPECT_EQ(Sales()->GetSchItem(0, u"SaleIDID")->Text(), u"1"_s) << "a client's first sale";
    EXPECT_EQ(Sales()->GetSchItem(0, u"Name")->Text(), u"New Sale"_s);
    EXPECT_EQ(Sales()->GetSchItem(0, u"CostOrAdjBasis")->Text(), u"A"_s);
    EXPECT_EQ(Page.lsSaleIDs->currentRow(), 0);
    EXPECT_TRUE(Page.SEdit1->isEnabled());

    Sales()->Clear();
    AddSale(u"1"_s, u"Farm auction"_s);
    AddSale(u"4"_s, u"Shop closing"_s);
    // A second page built after the rows were written straight into the schedule, so it sees both
    // sales only through its own activation.
    TFm4797Mgt again;
    again.PageFormActivate();
    again.lsSaleIDs->setCurrentRow(1);
    again.lsSaleIDsClick();
    again.bbDeleteClick();
    ASSERT_EQ(Sales()->RowCount(), 1);
    again.bbNewSaleClick();
    EXPECT_EQ(Sales()->GetSchItem(1, u"SaleIDID")->Text(), u"5"_s) << "a deleted sale's number is not given again";
}

// Deleting asks once and names the sale in quotes. No leaves the sale, the list line and the
// desks' item alone. Yes removes all three and clears the asset's link. With nothing selected, the
// button is disabled and a direct call answers "No item selected".
TEST_F(Form4797Page, DeletingASaleAsksFirstNamingItAndNoChangesNothing)
{
    AddSale(u"1"_s, u"Farm auction"_s, u"11/15/24"_s);
    Page.PageFormActivate();
    ToTransferTab();
    Choose(1);
    SelectAssets({u"Office desks"_s});
    Page.BtLeftToRightClick();
    ASSERT_NE(ItemOf(Desks), -1);
    Page.pc->setCurrentWidget(Page.tsSaleIDs);
    Page.lsSaleIDs->setCurrentRow(0);
    Page.lsSaleIDsClick();

    Answer = mrNo;
    // click() goes through the button's signal like the preparer's click; the last step calls the
    // handler directly because the button is disabled by then.
    Page.bbDelete->click();
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked[0].contains(u"\"Farm auction\""_s)) << Asked[0].toStdString();
    EXPECT_EQ(Sales()->RowCount(), 1);
    EXPECT_EQ(Page.lsSaleIDs->count(), 1);
    EXPECT_NE(ItemOf(Desks), -1) << "the sale's item went although the preparer said no";

    Answer = mrYes;
    // Taken before the delete, because the delete empties the asset's link and the items must be
    // checked against the old value.
    const QString link = Asset(Furniture(), Desks, u"CRF4797");
    Page.bbDelete->click();
    EXPECT_EQ(Sales()->RowCount(), 0);
    EXPECT_EQ(Page.lsSaleIDs->count(), 0);
    EXPECT_TRUE(Asset(Furniture(), Desks, u"CRF4797").isEmpty());
    for (int row = 0; row < Items()->RowCount(); ++row)
        EXPECT_NE(Items()->GetSchItem(row, u"CRFAsset")->Text(), link);
    EXPECT_FALSE(Page.bbDelete->isEnabled());

    Asked.clear();
    Page.bbDeleteClick();
    EXPECT_EQ(Asked, QStringList{u"No item selected"_s});
}

// FLastCRF starts at the highest link already used (7, the van's). New links continue from it in
// the asset list's order: the desks (row 1) get 8 before the building (row 2) gets 9, whatever
// order SelectAssets was given.
TEST_F(Form4797Page, SingleAssetsContinueTheLinkNumbersAndTakeTheirSection)
{
    // The van went on Form 4797 earlier under link 7.
    Van()->GetSchItem(0, u"CRF4797")->SetText(u"7"_s);
    Van()->GetSchItem(0, u"Sold")->SetText(u"03/31/24"_s);
    // An item row carrying link 7, so the van counts as already on Form 4797 and appears in
    // lsSaleID rather than lsAssets.
    Items()->GetSchItem(Items()->AddRow(), u"CRFAsset")->SetText(u"7"_s);
    SellInYear(Building, u"09/30/24"_s);
    SellInYear(Desks, u"10/15/24"_s);
    Page.PageFormActivate();
    EXPECT_EQ(Page.FLastCRF, 7);

    ToTransferTab();
    Choose(0);
    ASSERT_TRUE(Page.cbSold->isChecked());
    SelectAssets({u"Warehouse building"_s, u"Office desks"_s});
    Page.BtLeftToRight->click();
    // Only sold assets are offered for single assets, and both of them moved, so nothing is left;
    // the cooler is unsold.
    EXPECT_EQ(Page.lsAssets->count(), 0);
    EXPECT_EQ(Page.lsSaleID->count(), 3) << "the van is there already";

    const struct {
        TAssetRow Asset;
        const char16_t* Link;
        const char16_t* CodeSec;
    } cases[] = {{Desks, u"8", u"45"}, {Building, u"9", u"50"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Asset(Furniture(), c.Asset, u"CRF4797"), QString::fromUtf16(c.Link)) << c.Asset;
        const int item = ItemOf(c.Asset);
        ASSERT_GE(item, 0) << c.Asset;
        EXPECT_EQ(Items()->GetSchItem(item, u"CodeSec")->Text(), QString::fromUtf16(c.CodeSec)) << c.Asset;
        EXPECT_EQ(Items()->GetSchItem(item, u"Description")->Text(), Asset(Furniture(), c.Asset, u"Description"));
        EXPECT_EQ(Items()->GetSchItem(item, u"Sold")->Text(), Asset(Furniture(), c.Asset, u"Sold"));
        EXPECT_EQ(Items()->GetSchItem(item, u"Cost")->Text(), RegularBook(c.Asset, u"Cost"));
        EXPECT_EQ(Items()->GetSchItem(item, u"Deprec")->Text(), RegularBook(c.Asset, u"Accum"));
        EXPECT_TRUE(Items()->GetSchItem(item, u"SaleIDID")->Text().isEmpty());
    }

    // Back again: the links go, and so do the items.
    for (int line = 0; line < Page.lsSaleID->count(); ++line)
        Page.lsSaleID->item(line)->setSelected(Page.lsSaleID->GetField(line, 0) != u"Delivery van"_s);
    // Every line except the van was selected, so only the van stays. The two items go, leaving
    // only the van's item, and both assets return to lsAssets.
    Page.BtRightToLeft->click();
    EXPECT_EQ(Page.lsSaleID->count(), 1);
    EXPECT_TRUE(Asset(Furniture(), Desks, u"CRF4797").isEmpty());
    EXPECT_EQ(ItemOf(Desks), -1);
    EXPECT_EQ(Items()->RowCount(), 1);
    EXPECT_EQ(Page.lsAssets->count(), 2);
}

// Moving into a sale dated later than the asset's own sale date replaces the asset's Sold date
// with the sale's date and recalculates the register. The item then carries the sale's ID 3, and
// the asset is listed in the sale's embedded member schedule under its link.
TEST_F(Form4797Page, MovingAnAssetIntoASaleOfAnotherMonthRedatesAndRecalculatesIt)
{
    SellInYear(Building, u"02/15/24"_s);
    // Zaz0 of the building's first book, taken at the February date; the later date must give a
    // larger figure.
    const qint64 februaryZaz = Furniture()->GetEmbSch(Building, 0)->GetSchItem(0, u"Zaz0")->AsAmount();
    AddSale(u"3"_s, u"Shop closing"_s, u"11/15/24"_s);
    Page.PageFormActivate();
    ToTransferTab();
    EXPECT_EQ(Page.cmSaleID->currentIndex(), 1) << "the sale selected on the first tab is chosen";
    EXPECT_EQ(Page.lbSaleID->text(), u"Shop closing"_s);
    EXPECT_EQ(Page.lbAssets->text(), u"Select assets to be included in sale"_s);
    SelectAssets({u"Warehouse building"_s});
    Page.BtLeftToRight->click();

    EXPECT_EQ(Asset(Furniture(), Building, u"Sold"), u"11/15/24"_s);
    EXPECT_GT(Furniture()->GetEmbSch(Building, 0)->GetSchItem(0, u"Zaz0")->AsAmount(), februaryZaz)
        << "the register was not recalculated for the later date";
    const int item = ItemOf(Building);
    ASSERT_GE(item, 0);
    EXPECT_EQ(Items()->GetSchItem(item, u"SaleIDID")->Text(), u"3"_s);
    EXPECT_EQ(Items()->GetSchItem(item, u"Sold")->Text(), u"11/15/24"_s);
    EXPECT_EQ(Items()->GetSchItem(item, u"Deprec")->Text(), RegularBook(Building, u"Accum"));
    EXPECT_FALSE(Items()->GetSchItem(item, u"ID")->Text().isEmpty());
    // Row 0 of the sales schedule is the only sale; its embedded schedule lists the assets
    // allocated to it.
    TCalcSchedule* members = Sales()->GetEmbSch(0, 0);
    ASSERT_EQ(members->RowCount(), 1);
    EXPECT_EQ(members->GetSchItem(0, u"CRF4797")->Text(), Asset(Furniture(), Building, u"CRF4797"));
    EXPECT_TRUE(Page.bbSaleID->isEnabled());
    EXPECT_EQ(Page.bb4797->text(), u"Recapture Information"_s);
}

// With "all" shown, the list holds all four assets not yet on Form 4797 and the move is off.
// Choosing single assets switches to sold assets only, which shows one line whose second field is
// the date sold with two leading spaces. Going back to "all" shows the group name in that field
// and turns the move off again.
TEST_F(Form4797Page, SingleAssetsGoOnlyFromTheAssetsSold)
{
    SellInYear(Desks, u"10/15/24"_s);
    Page.PageFormActivate();
    ToTransferTab();
    ASSERT_TRUE(Page.cbAll->isChecked());
    EXPECT_EQ(Page.cmSaleID->currentIndex(), 0);
    EXPECT_EQ(Page.lsAssets->count(), 4) << "every asset not on Form 4797";
    EXPECT_FALSE(Page.BtLeftToRight->isEnabled());
    EXPECT_EQ(Page.bb4797->text(), u"Other Required Information"_s);

    Choose(0);
    EXPECT_TRUE(Page.cbSold->isChecked());
    EXPECT_FALSE(Page.cbAll->isChecked());
    ASSERT_EQ(Page.lsAssets->count(), 1);
    EXPECT_EQ(Page.lsAssets->GetField(0, 1), u"  10/15/24"_s);
    EXPECT_TRUE(Page.BtLeftToRight->isEnabled());

    Page.cbAll->click();
    EXPECT_FALSE(Page.cbSold->isChecked());
    EXPECT_FALSE(Page.BtLeftToRight->isEnabled());
    EXPECT_EQ(Page.lsAssets->GetField(0, 1), u"Furniture and Equipment"_s);
}

// Only dates inside the tax year are accepted, both ends included. A refused date raises
// EInvalidEntry from MakeExit, keeps the stored and shown date, and leaves focus in the field.
TEST_F(Form4797Page, ADateSoldOutsideTheYearIsRefusedAndTheOldDateStays)
{
    AddSale(u"1"_s, u"Farm auction"_s, u"06/30/24"_s);
    Page.PageFormActivate();
    ShowActive(&Page);
    const struct {
        const char16_t* Typed;
        bool Accepted;
    } cases[] = {{u"010124", true}, {u"123124", true}, {u"123123", false}, {u"010125", false}};
    for (const auto& c : cases) {
        const QString before = Sales()->GetSchItem(0, u"DateSold")->Text();
        Page.seDateSold->setFocus(Qt::OtherFocusReason);
        Page.seDateSold->selectAll();
        TypeText(Page.seDateSold, QString::fromUtf16(c.Typed));
        QString refused;
        try {
            Page.MakeExit();
        } catch (const EInvalidEntry& e) {
            refused = e.Message();
        }
        const QString typed = QString::fromUtf16(c.Typed);
        // Typed MMDDYY is turned into MM/DD/YY, e.g. "123124" gives "12/31/24", the form the
        // schedule stores.
        const QString date = typed.left(2) + u'/' + typed.mid(2, 2) + u'/' + typed.mid(4);
        if (c.Accepted) {
            EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
            EXPECT_EQ(Sales()->GetSchItem(0, u"DateSold")->Text(), date);
            EXPECT_EQ(Page.lsSaleIDs->GetField(0, 1), date);
        } else {
            EXPECT_EQ(refused, u"Date sold must be between 01/01/24 and 12/31/24"_s) << date.toStdString();
            EXPECT_EQ(Sales()->GetSchItem(0, u"DateSold")->Text(), before);
            EXPECT_EQ(Page.seDateSold->text(), before) << "the old date is not shown again";
            EXPECT_TRUE(Page.seDateSold->hasFocus());
        }
    }
}

// The net price is SoldFor less SalesExpense: 125000 - 5000 = 120,000, padded on the left to 15
// characters in the list. A new expense of 25000 gives 100,000. Tab runs name, date sold, SEdit7,
// expenses, and then skips the computed SEdit3.
TEST_F(Form4797Page, ReadsLikeTheFormAndTabGoesDownTheSale)
{
    const int sale = AddSale(u"1"_s, u"Farm auction"_s, u"11/15/24"_s);
    Sales()->GetSchItem(sale, u"SoldFor")->SetText(u"125000"_s);
    Sales()->GetSchItem(sale, u"SalesExpense")->SetText(u"5000"_s);
    // Totals are worked out before activation so the page reads a net price that is already
    // computed.
    Dm4797->SaleIDs->CalcTotals();
    Page.PageFormActivate();
    EXPECT_EQ(Page.lbYear->text(), u"12/31/24"_s);
    EXPECT_EQ(Page.pc->tabText(0), u"Multiple Asset Sales"_s);
    EXPECT_EQ(Page.pc->tabText(1), u"Transfer Assets to 4797"_s);
    EXPECT_EQ(Page.lsSaleIDs->GetField(0, 2), u"120,000"_s.rightJustified(15)) << "right-aligned, with separators";
    EXPECT_EQ(Page.lsSaleIDs->GetField(0, 3), u"Adj Basis"_s);
    EXPECT_EQ(Page.SEdit3->text(), u"120,000"_s);

    // A new expense changes the net price in the list as well.
    ShowActive(&Page);
    Page.SEdit2->setFocus(Qt::OtherFocusReason);
    Page.SEdit2->selectAll();
    TypeText(Page.SEdit2, u"25000"_s);
    Page.MakeExit();
    EXPECT_EQ(Page.lsSaleIDs->GetField(0, 2).trimmed(), u"100,000"_s);

    Page.SEdit1->setFocus(Qt::OtherFocusReason);
    for (QWidget* next : {static_cast<QWidget*>(Page.seDateSold), static_cast<QWidget*>(Page.SEdit7),
                          static_cast<QWidget*>(Page.SEdit2)}) {
        PressKeyOnFocus(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    PressKeyOnFocus(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), Page.SEdit3) << "the computed net price takes no entry";
}

// The exec hook replaces each modal run. bbSaleID opens the sale's allocation grid over its member
// schedule, and bb4797 opens the recapture grid over so4797Temp. Deleting row 0 there removes the
// desks' item and frees the asset's link.
TEST_F(Form4797Page, TheGridDialogsOpenOverTheSaleAndTheRecaptureSchedule)
{
    SellInYear(Desks, u"10/15/24"_s);
    AddSale(u"1"_s, u"Farm auction"_s, u"10/15/24"_s);
    Page.PageFormActivate();
    ToTransferTab();
    SelectAssets({u"Office desks"_s});
    Page.BtLeftToRightClick();

    QStringList captions;
    QList<TCalcSchedule*> tables;
    // The previous hook is kept and put back below; the fixture's TearDown does not restore it.
    TQoDialog::TExecHook previous = TQoDialog::SetExecHook([&](TQoDialog* dialog) {
        auto* grid = dynamic_cast<TFmGridDlg*>(dialog);
        // A failing ASSERT inside the lambda returns from the lambda only, so OkClick is then
        // skipped for that dialog.
        ASSERT_NE(grid, nullptr);
        captions << dialog->windowTitle();
        tables << grid->Table();
        if (grid->Table() == Dm4797->so4797Temp) {
            // The preparer deletes the desks from the recapture details.
            grid->Table()->DeleteRecord(0);
            grid->RecalcGrid();
        }
        dialog->OkClick();
    });
    Page.bbSaleID->click();
    Page.bb4797->setFocus(Qt::OtherFocusReason);
    Page.bb4797->click();
    TQoDialog::SetExecHook(previous);

    ASSERT_EQ(captions.size(), 2);
    EXPECT_EQ(captions[0], u"Farm auction - Review/Modify Allocations"_s);
    EXPECT_EQ(tables[0], Sales()->GetEmbSch(0, 0));
    EXPECT_EQ(captions[1], u"Form 4797 - Recapture Information/Other Required Information"_s);
    EXPECT_EQ(tables[1], Dm4797->so4797Temp);
    EXPECT_EQ(Page.TempSaleIDID, u"1"_s);
    // The item went with its row, and the desk is free for Form 4797 again.
    EXPECT_TRUE(Asset(Furniture(), Desks, u"CRF4797").isEmpty());
    EXPECT_EQ(Sales()->GetEmbSch(0, 0)->RowCount(), 0);
}

// What the preparer does on the page is the client's: a single asset priced
// in "Other Required Information" and a sale of several assets for one
// price, saved on the way out, are both on the page when the register is
// opened again, each in its list, and are what the register hands the
// returns through the bridge.
TEST_F(Form4797Page, SalesMadeOnThePageAreThereWhenTheRegisterIsOpenedAgain)
{
    // The full path of one session: a sale of several assets is typed in, the desks go into it,
    // and the building goes alone with a price. The register is saved and then reloaded, and a
    // fresh page must show each asset in the same list as before.
    SellInYear(Building, u"08/01/24"_s);
    Page.PageFormActivate();
    ShowActive(&Page);

    // A sale of several assets: its name, date, price and expenses typed in.
    Page.bbNewSale->click();
    // Select-all makes the typing replace the field's text, and MakeExit commits it as if the
    // preparer left the field.
    const auto type = [this](TSEdit* edit, const QString& keys) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        TypeText(edit, keys);
        Page.MakeExit();
    };
    type(Page.SEdit1, u"Sale 1"_s);
    // Typed as MMDDYY, stored as 08/15/24; the desks later take this date from the sale.
    type(Page.seDateSold, u"081524"_s);
    type(Page.SEdit7, u"42000"_s);
    type(Page.SEdit2, u"2000"_s);
    ASSERT_EQ(Page.lsSaleIDs->count(), 1);

    // The desks into it, on the transfer tab where the sale is chosen.
    ToTransferTab();
    ASSERT_EQ(Page.cmSaleID->currentIndex(), 1);
    SelectAssets({u"Office desks"_s});
    Page.BtLeftToRight->click();
    ASSERT_EQ(Page.lsSaleID->count(), 1);

    // The building alone, its gross sales price given in its dialog.
    Choose(0);
    SelectAssets({u"Warehouse building"_s});
    Page.BtLeftToRight->click();
    ASSERT_EQ(Page.lsSaleID->count(), 1);
    // The hook counts the dialogs, checks that the grid holds only the building's item, and types
    // 50000 into its SalesPrice cell with a tab to commit.
    int dialogs = 0;
    TQoDialog::TExecHook previous = TQoDialog::SetExecHook([&](TQoDialog* dialog) {
        auto* grid = dynamic_cast<TFmGridDlg*>(dialog);
        ASSERT_NE(grid, nullptr);
        ++dialogs;
        ASSERT_EQ(grid->Table()->RowCount(), 1) << "the building's item";
        ShowActive(dialog);
        grid->Grid->setFocus();
        grid->Grid->setCurrentCell(0, grid->Table()->ColumnIndex(u"SalesPrice"));
        EXPECT_EQ(TypeThenTab(u"50000"_s), QStringList());
        dialog->OkClick();
    });
    Page.bb4797->setFocus(Qt::OtherFocusReason);
    Page.bb4797->click();
    TQoDialog::SetExecHook(previous);
    ASSERT_EQ(dialogs, 1);
    Page.bbCloseClick();

    // File > Exit saves; the register is read again as it is opened.
    ASSERT_TRUE(Bed.Return().CanClose());
    // Both the register's lists and the bridge's copy must hold the two items (desks, building)
    // and the one sale.
    for (const auto& [items, sales, what] :
         {std::tuple{Dm4797->so4797Sch, Dm4797->so4797SaleIDsZaz, "the register's own lists"},
          std::tuple{Dm4797->so4797RegisterSch, Dm4797->so4797RegisterSales, "the bridge's copy for the returns"}}) {
        SCOPED_TRACE(what);
        EXPECT_EQ(items->RowCount(), 2);
        EXPECT_EQ(sales->RowCount(), 1);
    }
    // The in-memory lists are emptied before the reload, so whatever the new page shows can only
    // have come from the saved client.
    Dm4797->so4797Sch->Clear();
    Dm4797->so4797SaleIDsZaz->Clear();
    Bed.Reload();

    TFm4797Mgt again;
    again.PageFormActivate();
    ASSERT_EQ(again.lsSaleIDs->count(), 1) << "the sale of several assets";
    EXPECT_EQ(again.lsSaleIDs->GetField(0, 0), u"Sale 1"_s);
    // 42,000 sold for less 2,000 of expenses gives 40,000.
    EXPECT_EQ(again.lsSaleIDs->GetField(0, 2).trimmed(), u"40,000"_s) << "42,000 less 2,000 of expenses";
    again.pc->setCurrentWidget(again.ts4797Mgt);
    ASSERT_EQ(again.cmSaleID->currentIndex(), 1);
    ASSERT_EQ(again.lsSaleID->count(), 1);
    EXPECT_EQ(again.lsSaleID->GetField(0, 0), u"Office desks"_s) << "in the sale's list";
    again.cmSaleID->setCurrentIndex(0);
    again.cmSaleIDClick();
    ASSERT_EQ(again.lsSaleID->count(), 1);
    EXPECT_EQ(again.lsSaleID->GetField(0, 0), u"Warehouse building"_s) << "in the single assets' list";
    for (int line = 0; line < again.lsAssets->count(); ++line)
        EXPECT_NE(again.lsAssets->GetField(line, 0), u"Warehouse building"_s) << "in one list only";
    const int building = ItemOf(Building);
    ASSERT_GE(building, 0);
    EXPECT_EQ(Items()->GetSchItem(building, u"SalesPrice")->Text(), u"50000"_s);
    EXPECT_EQ(Items()->GetSchItem(building, u"CodeSec")->Text(), u"50"_s);
    EXPECT_EQ(Asset(Furniture(), Desks, u"Sold"), u"08/15/24"_s) << "the sale's date";
}

// A link whose item a register lost (saved before its items were kept with
// it) leaves the asset in neither list: the page frees it to be moved again.
TEST_F(Form4797Page, AnAssetWhoseItemWasLostCanBeMovedAgain)
{
    // Link 3 is set on the building, but no item row carries it, so ItemOf finds nothing. The page
    // must treat the building as unlinked and let it be moved.
    SellInYear(Building, u"08/01/24"_s);
    Furniture()->GetSchItem(Building, u"CRF4797")->SetText(u"3"_s);
    Page.PageFormActivate();
    ToTransferTab();
    Choose(0);
    SelectAssets({u"Warehouse building"_s});
    EXPECT_TRUE(Page.BtLeftToRight->isEnabled());
}

// The ">" button says why it cannot be used, and what it does when it can.
TEST_F(Form4797Page, TheMoveButtonSaysWhyItIsOff)
{
    // The cases run in order, and each step acts on the state the step before left behind. The
    // tooltip and the status tip must carry the same text.
    SellInYear(Desks, u"10/15/24"_s);
    Page.PageFormActivate();
    ToTransferTab();
    ASSERT_TRUE(Page.cbAll->isChecked());
    ASSERT_FALSE(Page.BtLeftToRight->isEnabled());
    const struct {
        const char* Step;
        std::function<void()> Do;
        bool Enabled;
        QString Says;
    } cases[] = {
        {"Single Assets with every asset shown", [] {}, false,
         u"Single assets go to Form 4797 from the assets sold this year: check \"Show Assets Sold\""_s},
        {"Show Assets Sold checked", [this] { Page.cbSold->click(); }, true, u"Move the selected assets to Form 4797"_s},
        {"the desks moved", [this] { SelectAssets({u"Office desks"_s}); Page.BtLeftToRight->click(); }, false,
         u"No asset sold this year is left to move to Form 4797"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Step);
        c.Do();
        EXPECT_EQ(Page.BtLeftToRight->isEnabled(), c.Enabled);
        EXPECT_EQ(Page.BtLeftToRight->toolTip(), c.Says);
        EXPECT_EQ(Page.BtLeftToRight->statusTip(), c.Says);
    }
}

}  // namespace
