/*
 * A two-tab page for Form 4797 kept in step with the depreciation register. The first tab lists
 * multiple-asset sales, the rows of so4797SaleIDsZaz, and edits the selected one through edits
 * bound to that table's current row. The second tab moves register assets onto Form 4797 items
 * (so4797Sch), either as single assets or into a chosen sale, and takes them off again. An asset
 * and its item are tied by one link number, held in the asset's CRF4797 and the item's CRFAsset;
 * an asset with a link is left out of the asset list. Two grid dialogs edit a sale's allocations
 * and the recapture information. Every button and list handler runs through Guarded.
 */
#include "modules/depreciation/screens/U4797Mgt.h"
#include "host/app/Help.h"

#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm4797calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/Zaz4797Feed.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/clZazCalc.h"
#include "modules/depreciation/engine/clZazTotals.h"
#include "modules/depreciation/module/LoadedDm.h"
#include "modules/depreciation/module/retZaz.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Pairs the class name "TFm4797Mgt" with a factory that makes the form under the given parent.
const TSkarboClass RegisteredFm4797Mgt(u"TFm4797Mgt", [](QWidget* parent) { return new TFm4797Mgt(parent); });

// The sales list's columns, in characters: the name (25 at most), the date
// sold, the net sales price right-aligned with its separators, the basis
// the price is allocated by.
constexpr int SaleDateAt = 27;
constexpr int SaleAmountAt = 37;
constexpr int SaleAmountWidth = 15;
// The amount column takes 15 characters from column 37, so it ends at column 51. Two blanks then
// put the allocation at 54.
constexpr int SaleAllocAt = SaleAmountAt + SaleAmountWidth + 2;
// The asset lists: the description, then the group or the date sold.
constexpr int AssetSecondAt = 42;

// Each list line carries the row of the asset's group and the asset's row in it, so handlers reach
// the asset without reading the line's text.
constexpr int GroupRole = Qt::UserRole;
constexpr int AssetRole = Qt::UserRole + 1;

TDm4797& Fed4797()
{
    // Handlers run through Guarded, which shows this exception to the preparer.
    if (!Dm4797)
        throw Exception(u"The Form 4797 module is not loaded."_s);
    return *Dm4797;
}

QString TrimmedCell(TCalcSchedule* table, int row, QStringView column)
{
    // Cells are compared trimmed, so padding in a stored value does not stop a match.
    return table->GetSchItem(row, column)->Text().trimmed();
}

void PutCell(TCalcSchedule* table, int row, QStringView column, const QString& value)
{
    table->GetSchItem(row, column)->SetText(value);
}

int FindRow(TCalcSchedule* table, QStringView column, const QString& value)
{
    // Answers the first matching row, or -1. An empty value matches every empty cell, which is why
    // callers test a link for emptiness.
    for (int row = 0; row < table->RowCount(); ++row)
        if (TrimmedCell(table, row, column) == value)
            return row;
    return -1;
}

TCalcSchedule* Assets(int group) { return LoadedDm().soAssetGroups->GetEmbSch(group, 0); }

// The asset, by group and row, whose link is the given one.
bool FindLinkedAsset(const QString& link, int& group, int& asset)
{
    TCalcSchedule* groups = LoadedDm().soAssetGroups;
    // An empty link ends the search at once. When false is returned, group and asset hold no
    // usable row.
    for (group = 0; !link.isEmpty() && group < groups->RowCount(); ++group)
        if ((asset = FindRow(Assets(group), u"CRF4797", link)) >= 0)
            return true;
    return false;
}

// Section 1250 property (real property, land improvements) or section 1245.
QString CodeSec(const QString& assetType)
{
    // Any type starting with neither letter, an empty one included, is treated as section 1245.
    return assetType.startsWith(u'L') || assetType.startsWith(u'R') ? u"50"_s : u"45"_s;
}

// A new item linked to the asset under the next link number.
int AddLinkedItem(TCalcSchedule* items, TCalcSchedule* assets, int asset, qint64& lastCRF)
{
    const int item = items->AddRow();
    // The counter rises before use: with 7 the highest link so far, both sides get "8". Writing
    // the asset's side is what keeps it out of the asset list from then on.
    const QString link = QString::number(++lastCRF);
    PutCell(items, item, u"CRFAsset", link);
    PutCell(assets, asset, u"CRF4797", link);
    return item;
}

// The item takes the asset's description, dates, section and regular-book
// depreciation; with cost, its cost as well (a sale's items keep the cost
// their allocation was made with).
void FillItemFromAsset(TCalcSchedule* items, int item, TCalcSchedule* assets, int asset, bool withCost)
{
    // These three cells are copied untrimmed. Cost and depreciation come only from a regular-book
    // row; without one the item keeps what it had.
    for (const char16_t* column : {u"Description", u"DateAcq", u"Sold"})
        PutCell(items, item, column, assets->GetSchItem(asset, column)->Text());
    PutCell(items, item, u"CodeSec", CodeSec(TrimmedCell(assets, asset, u"AssetType")));
    TCalcSchedule* books = assets->GetEmbSch(asset, 0);
    if (const int book = RegularBookRow(books); book >= 0) {
        if (withCost)
            PutCell(items, item, u"Cost", TrimmedCell(books, book, u"Cost"));
        PutCell(items, item, u"Deprec", TrimmedCell(books, book, u"Accum"));
    }
}

// Clears the link of every asset whose Form 4797 item is gone, so the asset
// can be moved and priced again. Answers whether any asset was met without
// a valid link, those that never had one included.
bool ClearLinksWithoutItem(TCalcSchedule* items)
{
    bool unlinked = false;
    TCalcSchedule* groups = LoadedDm().soAssetGroups;
    for (int group = 0; group < groups->RowCount(); ++group) {
        TCalcSchedule* assets = Assets(group);
        for (int asset = 0; asset < assets->RowCount(); ++asset) {
            const QString link = TrimmedCell(assets, asset, u"CRF4797");
            // A link stays only when it is non-empty and an item carries it. An asset that never
            // had a link counts as unlinked, but its cell is not written.
            if (!link.isEmpty() && FindRow(items, u"CRFAsset", link) >= 0)
                continue;
            unlinked = true;
            if (!link.isEmpty())
                PutCell(assets, asset, u"CRF4797", QString());
        }
    }
    return unlinked;
}

QString ListHeading(std::initializer_list<std::pair<QString, int>> columns)
{
    QString line;
    for (const auto& [text, at] : columns)
        line = line.leftJustified(at) + text;
    return line;
}

void AddLine(TRkTabbedListBox* list, const QString& text, int group, int asset)
{
    // Made with the list as parent, the line is added at the end and owned by the list.
    auto* line = new QListWidgetItem(text, list);
    line->setData(GroupRole, group);
    line->setData(AssetRole, asset);
}

QLabel* Caption(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

TFm4797Mgt::TFm4797Mgt(QWidget* parent)
    : TPageForm(parent), lbYear(new QLabel), pc(new QTabWidget), tsSaleIDs(new QWidget), ts4797Mgt(new QWidget),
      bbClose(new QPushButton(u"Close"_s)), bbHelp(new QPushButton(u"Help"_s)), lbSaleIDsHead(new QLabel),
      lsSaleIDs(new TRkTabbedListBox), bbNewSale(new QPushButton(u"New Sale"_s)),
      bbDelete(new QPushButton(u"Delete"_s)), gbSaleID(new QGroupBox), SEdit1(new TSEdit), seDateSold(new TSEdit),
      SEdit7(new TSEdit), SEdit2(new TSEdit), SEdit3(new TSEdit),
      bbSalesAlloc(new QPushButton(u"Review/Modify Allocations"_s)),
      bbViewAll(new QPushButton(u"Recapture Information"_s)), cmSaleID(new TQoComboBox), lbAssets(new QLabel),
      lbAssetsHead(new QLabel), lsAssets(new TRkTabbedListBox), BtLeftToRight(new QPushButton(u">"_s)),
      BtRightToLeft(new QPushButton(u"<"_s)), lbSaleID(new QLabel), lsSaleID(new TRkTabbedListBox),
      cbAll(new TQoCheckBox), cbSold(new TQoCheckBox), bbSaleID(new QPushButton(u"Review/Modify Allocations"_s)),
      bb4797(new QPushButton(u"Recapture Information"_s))
{
    setObjectName(u"Fm4797Mgt"_s);
    setWindowTitle(u"4797 Mgt"_s);
    HelpContext = 24;

    const std::pair<QWidget*, const char16_t*> names[] = {
        {lbYear, u"lbYear"}, {pc, u"pc"}, {tsSaleIDs, u"tsSaleIDs"}, {ts4797Mgt, u"ts4797Mgt"},
        {bbClose, u"bbClose"}, {bbHelp, u"bbHelp"}, {lsSaleIDs, u"lsSaleIDs"}, {bbNewSale, u"bbNewSale"},
        {bbDelete, u"bbDelete"}, {gbSaleID, u"gbSaleID"}, {SEdit1, u"SEdit1"}, {seDateSold, u"seDateSold"},
        {SEdit7, u"SEdit7"}, {SEdit2, u"SEdit2"}, {SEdit3, u"SEdit3"}, {bbSalesAlloc, u"bbSalesAlloc"},
        {bbViewAll, u"bbViewAll"}, {cmSaleID, u"cmSaleID"}, {lbAssets, u"lbAssets"}, {lsAssets, u"lsAssets"},
        {BtLeftToRight, u"BtLeftToRight"}, {BtRightToLeft, u"BtRightToLeft"}, {lbSaleID, u"lbSaleID"},
        {lsSaleID, u"lsSaleID"}, {cbAll, u"cbAll"}, {cbSold, u"cbSold"}, {bbSaleID, u"bbSaleID"},
        {bb4797, u"bb4797"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QString::fromUtf16(name));

    // ---- the header
    auto* title = new QLabel(u"Form 4797"_s);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    title->setFont(big);
    auto* header = new QHBoxLayout;
    header->addWidget(title);
    header->addStretch();
    header->addWidget(new QLabel(u"Year Ended"_s));
    header->addWidget(lbYear);

    // ---- the first tab: sales of several assets
    SEdit1->SetCalcNm(u"Dm4797.so4797SaleIDsZaz.Name"_s);
    SEdit1->SetMaxLength(25);
    seDateSold->SetCalcNm(u"Dm4797.so4797SaleIDsZaz.DateSold"_s);
    seDateSold->SetFieldType(ftDate);
    seDateSold->SetEditMask(u"99/99/99"_s);
    SEdit7->SetCalcNm(u"Dm4797.so4797SaleIDsZaz.SoldFor"_s);
    SEdit2->SetCalcNm(u"Dm4797.so4797SaleIDsZaz.SalesExpense"_s);
    SEdit3->SetCalcNm(u"Dm4797.so4797SaleIDsZaz.ValueOfSale"_s);
    for (TSEdit* amount : {SEdit7, SEdit2, SEdit3}) {
        amount->SetFieldType(ftInteger);
        amount->SetMaxLength(8);
        amount->SetDisplayWidth(12);
    }
    // The net sales price is only shown here, as the list's amount, and Tab passes over it.
    SEdit3->SetReadOnly(true);
    SetTabStop(SEdit3, false);
    SEdit1->SetDisplayWidth(25);
    seDateSold->SetDisplayWidth(9);
    // An exit with a pending entry marks the list line for rewriting. Recalculate does the
    // rewriting.
    SEdit1->OnExit = [this](TSEdit* edit) { SEdit1Exit(edit); };
    SEdit7->OnExit = [this](TSEdit* edit) { SEdit1Exit(edit); };
    // The net sales price in the list follows the expenses as it follows the price.
    SEdit2->OnExit = [this](TSEdit* edit) { SEdit1Exit(edit); };
    seDateSold->OnExit = [this](TSEdit* edit) { seDateSoldExit(edit); };
    // The filter records the date as it was on entry, so a refused date can be put back.
    seDateSold->installEventFilter(this);

    Label1 = Caption(u"Sale ID:"_s, SEdit1);
    Label2 = Caption(u"Date sold:"_s, seDateSold);
    Label3 = Caption(u"Sales price:"_s, SEdit7);
    Label4 = Caption(u"Expenses and other costs of sale:"_s, SEdit2);
    Label5 = Caption(u"Net sales price:"_s, SEdit3);
    auto* fields = new QGridLayout(gbSaleID);
    int line = 0;
    for (auto [label, edit] : {std::pair{Label1, SEdit1}, {Label2, seDateSold}, {Label3, SEdit7}, {Label4, SEdit2},
                               {Label5, SEdit3}}) {
        fields->addWidget(label, line, 0);
        fields->addWidget(edit, line++, 1, Qt::AlignLeft);
    }
    fields->setColumnStretch(2, 1);

    // The stops match the heading's columns, so the tab-separated fields line up under it.
    lsSaleIDs->SetTabStops({SaleDateAt, SaleAmountAt, SaleAllocAt});
    lbSaleIDsHead->setFont(lsSaleIDs->font());
    lbSaleIDsHead->setText(ListHeading({{u"Sale"_s, 0},
                                        {u"Date Sold"_s, SaleDateAt},
                                        {u"Net Sales Price"_s.rightJustified(SaleAmountWidth), SaleAmountAt},
                                        {u"Allocation"_s, SaleAllocAt}}));
    // The heading is indented by the list's frame and a small margin so its columns stand over the
    // list text.
    lbSaleIDsHead->setContentsMargins(lsSaleIDs->frameWidth() + 4, 0, 0, 0);
    lsSaleIDs->OnClick = [this](TRkTabbedListBox*) { Guarded([this] { lsSaleIDsClick(); }); };

    auto* note = new QLabel(u"Use this tab to set up Multiple Asset Sales and to enter sales price for allocation"_s);
    note->setWordWrap(true);
    auto* saleButtons = new QHBoxLayout;
    saleButtons->addWidget(bbNewSale);
    saleButtons->addWidget(bbDelete);
    saleButtons->addStretch();
    auto* dialogs1 = new QHBoxLayout;
    dialogs1->addWidget(bbSalesAlloc);
    dialogs1->addWidget(bbViewAll);
    dialogs1->addStretch();
    auto* first = new QVBoxLayout(tsSaleIDs);
    first->addWidget(note);
    first->addWidget(lbSaleIDsHead);
    first->addWidget(lsSaleIDs, 1);
    first->addLayout(saleButtons);
    first->addWidget(gbSaleID);
    first->addLayout(dialogs1);

    // ---- the second tab: assets to Form 4797
    cmSaleID->MapList = true;
    cmSaleID->SetDisplayWidth(25);
    // activated fires only on the preparer's choice. Setting the index from code, as pcChange
    // does, does not run cmSaleIDClick.
    connect(cmSaleID, &QComboBox::activated, this, [this] { Guarded([this] { cmSaleIDClick(); }); });
    lsAssets->SetMultiSelect(true);
    lsAssets->SetTabStops({AssetSecondAt});
    lsSaleID->SetMultiSelect(true);
    lbAssetsHead->setFont(lsAssets->font());
    lbAssetsHead->setContentsMargins(lsAssets->frameWidth() + 4, 0, 0, 0);
    cbAll->setText(u"Show All Assets"_s);
    cbSold->setText(u"Show Assets Sold"_s);
    cbAll->OnClick = [this](TQoCheckBox*) { Guarded([this] { cbAllClick(); }); };
    cbSold->OnClick = [this](TQoCheckBox*) { Guarded([this] { cbSoldClick(); }); };

    auto* choose = new QHBoxLayout;
    choose->addWidget(Caption(u"Sale:"_s, cmSaleID));
    choose->addWidget(cmSaleID);
    choose->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(lbAssets);
    left->addWidget(lbAssetsHead);
    left->addWidget(lsAssets, 1);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(BtLeftToRight);
    arrows->addWidget(BtRightToLeft);
    arrows->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(lbSaleID);
    right->addWidget(new QLabel(u"Assets to Form 4797"_s));
    right->addWidget(lsSaleID, 1);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left, 3);
    lists->addLayout(arrows);
    lists->addLayout(right, 2);
    auto* show = new QHBoxLayout;
    show->addWidget(cbAll);
    show->addWidget(cbSold);
    show->addStretch();
    show->addWidget(bbSaleID);
    show->addWidget(bb4797);
    auto* second = new QVBoxLayout(ts4797Mgt);
    second->addLayout(choose);
    second->addLayout(lists, 1);
    second->addLayout(show);

    pc->addTab(tsSaleIDs, u"Multiple Asset Sales"_s);
    pc->addTab(ts4797Mgt, u"Transfer Assets to 4797"_s);
    connect(pc, &QTabWidget::currentChanged, this, [this] { Guarded([this] { pcChange(); }); });

    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(bbClose);
    closing->addWidget(bbHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(pc, 1);
    layout->addLayout(closing);

    // Tab and Enter go down each tab as the preparer reads it.
    const QList<QWidget*> order = {lsSaleIDs, bbNewSale, bbDelete,  SEdit1,        seDateSold,    SEdit7,
                                   SEdit2,    bbSalesAlloc, bbViewAll, cmSaleID,  lsAssets,      BtLeftToRight,
                                   BtRightToLeft, lsSaleID, cbAll,  cbSold,        bbSaleID,      bb4797,
                                   bbClose,   bbHelp};
    // Each widget is chained to the next, from the first tab's list down to Help.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    const auto bind = [this](QPushButton* button, void (TFm4797Mgt::*command)()) {
        // Every button runs its handler inside Guarded.
        connect(button, &QPushButton::clicked, this, [this, command] { Guarded([this, command] { (this->*command)(); }); });
    };
    bind(bbNewSale, &TFm4797Mgt::bbNewSaleClick);
    bind(bbDelete, &TFm4797Mgt::bbDeleteClick);
    bind(bbSalesAlloc, &TFm4797Mgt::bbSalesAllocClick);
    bind(bbViewAll, &TFm4797Mgt::bbViewAllClick);
    bind(BtLeftToRight, &TFm4797Mgt::BtLeftToRightClick);
    bind(BtRightToLeft, &TFm4797Mgt::BtRightToLeftClick);
    bind(bbSaleID, &TFm4797Mgt::bbSaleIDClick);
    bind(bb4797, &TFm4797Mgt::bb4797Click);
    bind(bbClose, &TFm4797Mgt::bbCloseClick);
    bind(bbHelp, &TFm4797Mgt::bbHelpClick);
    SetCurrentControl(lsSaleIDs);
}

void TFm4797Mgt::Guarded(const std::function<void()>& command)
{
    // An EAbort ends the command silently and any other Exception is shown. Anything that is not
    // an Exception passes on to the caller.
    try {
        command();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowException(e);
    }
}

bool TFm4797Mgt::eventFilter(QObject* watched, QEvent* event)
{
    // On entering the date edit, the bound value's text is kept for seDateSoldExit to restore. The
    // event always goes on to the base filter.
    if (watched == seDateSold && event->type() == QEvent::FocusIn && seDateSold->Calc())
        FDateSoldBefore = seDateSold->Calc()->Text();
    return TPageForm::eventFilter(watched, event);
}

// ---------------------------------------------------------------- activation

void TFm4797Mgt::DoActivate() { PageFormActivate(); }

void TFm4797Mgt::PageFormActivate()
{
    TDmDClc& dm = LoadedDm();
    TDm4797& fed = Fed4797();
    {
        // Signals are blocked so switching to the first tab does not run pcChange.
        const QSignalBlocker quiet(pc);
        pc->setCurrentWidget(tsSaleIDs);
    }
    lbYear->setText(dm.Ctx().ProgDates->CurrYear().Stop().AsStr());
    dm.Update4797FromDepreciation();
    // A link whose item was lost (a register saved before its items were
    // kept with it) would hide the asset from both lists for good.
    ClearLinksWithoutItem(fed.so4797Sch);
    // Link numbers are recounted from zero at each activation: with items linked 3 and 7, the next
    // link is 8. FLastSaleIDID keeps its value and only rises to the highest sale id.
    FLastCRF = 0;
    for (int row = 0; row < fed.so4797Sch->RowCount(); ++row)
        FLastCRF = std::max(FLastCRF, fed.so4797Sch->GetSchItem(row, u"CRFAsset")->AsAmount());
    for (int row = 0; row < fed.so4797SaleIDsZaz->RowCount(); ++row)
        FLastSaleIDID = std::max(FLastSaleIDID, fed.so4797SaleIDsZaz->GetSchItem(row, u"SaleIDID")->AsAmount());
    FillListOfSaleIDs();
    if (lsSaleIDs->count() > 0)
        lsSaleIDs->setCurrentRow(0);
    // This also runs with an empty list, so the sale edits start disabled.
    lsSaleIDsClick();
    HelpContext = 24;
}

void TFm4797Mgt::Recalculate(QObject*)
{
    // std::exchange clears the flag as it reads it, so the totals and the list line are redone
    // once per flagged exit.
    if (!std::exchange(UpdateSalesList, false))
        return;
    Fed4797().SaleIDs->CalcTotals();
    const int line = lsSaleIDs->currentRow();
    if (line >= 0 && line < Fed4797().so4797SaleIDsZaz->RowCount())
        lsSaleIDs->item(line)->setText(MakeSaleIDsEntry(line));
}

// ---------------------------------------------------------------- the first tab

QString TFm4797Mgt::MakeSaleIDsEntry(int row) const
{
    TCalcSchedule* sales = Fed4797().so4797SaleIDsZaz;
    // Only "C" reads as cost; any other basis, including the "A" of a new sale and an empty one,
    // shows as "Adj Basis".
    const QString value = AmountDisplay(TrimmedCell(sales, row, u"ValueOfSale"));
    const QString basis = TrimmedCell(sales, row, u"CostOrAdjBasis") == u"C" ? u"Cost"_s : u"Adj Basis"_s;
    return TrimmedCell(sales, row, u"Name") + u'\t' + TrimmedCell(sales, row, u"DateSold") + u'\t'
           + value.rightJustified(SaleAmountWidth) + u'\t' + basis;
}

void TFm4797Mgt::FillListOfSaleIDs()
{
    QStringList lines;
    for (int row = 0; row < Fed4797().so4797SaleIDsZaz->RowCount(); ++row)
        lines << MakeSaleIDsEntry(row);
    lsSaleIDs->SetLines(lines);
}

void TFm4797Mgt::SelectSale(int line)
{
    // The calc layer is released before the current row changes and set up after, so the bound
    // edits rebind to the chosen sale.
    ReleaseCalcLayer();
    Fed4797().so4797SaleIDsZaz->SetCurrent(line);
    SetupCalcLayer();
    FDateSoldBefore = TrimmedCell(Fed4797().so4797SaleIDsZaz, line, u"DateSold");
}

void TFm4797Mgt::lsSaleIDsClick()
{
    const int line = lsSaleIDs->currentRow();
    if (line >= 0 && line < Fed4797().so4797SaleIDsZaz->RowCount())
        SelectSale(line);
    EnableSaleIDEdits();
}

void TFm4797Mgt::EnableSaleIDEdits()
{
    TCalcSchedule* sales = Fed4797().so4797SaleIDsZaz;
    const int line = lsSaleIDs->currentRow();
    // The sale's fields and Delete need a valid selected line. The two dialog buttons also need
    // the sale to have member rows.
    const bool selected = line >= 0 && line < sales->RowCount();
    EnableControls({Label1, Label2, Label3, Label4, Label5, SEdit1, seDateSold, SEdit7, SEdit2, SEdit3, gbSaleID,
                    bbDelete},
                   selected);
    const bool members = selected && sales->GetEmbSch(line, 0)->RowCount() > 0;
    EnableControls({bbSalesAlloc, bbViewAll}, members);
}

void TFm4797Mgt::bbNewSaleClick()
{
    // A pending edit to the previous sale is committed before the row is added. The new row's
    // index is also its list line, because the list follows the table's order.
    MakeExit();
    TCalcSchedule* sales = Fed4797().so4797SaleIDsZaz;
    const int row = sales->AddRow();
    PutCell(sales, row, u"Name", u"New Sale"_s);
    PutCell(sales, row, u"SaleIDID", QString::number(++FLastSaleIDID));
    PutCell(sales, row, u"CostOrAdjBasis", u"A"_s);
    lsSaleIDs->addItem(MakeSaleIDsEntry(row));
    lsSaleIDs->setCurrentRow(row);
    lsSaleIDsClick();
    // Focus goes to the name with its text selected, so typing replaces "New Sale".
    SEdit1->setFocus(Qt::OtherFocusReason);
    SEdit1->selectAll();
}

void TFm4797Mgt::RemoveSaleItemsFrom4797(int row)
{
    TDm4797& fed = Fed4797();
    TCalcSchedule* items = fed.so4797Sch;
    TCalcSchedule* members = fed.so4797SaleIDsZaz->GetEmbSch(row, 0);
    const QString saleId = TrimmedCell(fed.so4797SaleIDsZaz, row, u"SaleIDID");
    // A member with a link loses its item and frees its asset for the lists. A member without one
    // removes the first item of this sale with the same CRFSaleID.
    for (int member = 0; member < members->RowCount(); ++member) {
        const QString link = TrimmedCell(members, member, u"CRF4797");
        if (!link.isEmpty()) {
            if (const int item = FindRow(items, u"CRFAsset", link); item >= 0)
                items->DeleteRecord(item);
            int group = 0, asset = 0;
            if (FindLinkedAsset(link, group, asset))
                PutCell(Assets(group), asset, u"CRF4797", QString());
            continue;
        }
        const QString own = TrimmedCell(members, member, u"CRFSaleID");
        for (int item = 0; item < items->RowCount(); ++item)
            if (TrimmedCell(items, item, u"SaleIDID") == saleId && TrimmedCell(items, item, u"CRFSaleID") == own) {
                items->DeleteRecord(item);
                break;
            }
    }
}

void TFm4797Mgt::bbDeleteClick()
{
    TCalcSchedule* sales = Fed4797().so4797SaleIDsZaz;
    const int line = lsSaleIDs->currentRow();
    if (line < 0 || line >= sales->RowCount()) {
        ShowInformation(u"No item selected"_s);
        return;
    }
    // The sale takes its items off Form 4797 with it: the preparer says so first.
    if (!Confirm(u"The sale \"%1\" and its items on Form 4797 will be deleted. Continue?"_s.arg(
            TrimmedCell(sales, line, u"Name"))))
        return;
    // The items go first, while the sale's row still gives its id and members.
    RemoveSaleItemsFrom4797(line);
    ReleaseCalcLayer();
    sales->DeleteRecord(line);
    delete lsSaleIDs->takeItem(line);
    SetupCalcLayer();
    lsSaleIDs->setCurrentRow(std::min(line, lsSaleIDs->count() - 1));
    lsSaleIDsClick();
}

// The OR keeps a flag set by an earlier exit until Recalculate takes it.
void TFm4797Mgt::SEdit1Exit(TSEdit* edit) { UpdateSalesList = UpdateSalesList || edit->EntryPending(); }

void TFm4797Mgt::seDateSoldExit(TSEdit* edit)
{
    // A refused date puts back the previous text, returns focus to the edit and throws, so nothing
    // below runs.
    const auto refuse = [&](const QString& message) {
        edit->setText(FDateSoldBefore);
        edit->ResumeFocus();
        throw EInvalidEntry(message);
    };
    if (!edit->ValidDate())
        refuse(u"Invalid date - Try again"_s);
    const QString entry = edit->text().trimmed();
    // An empty date passes. Any other date is read with the reference year and must fall within
    // the current year, both ends included.
    if (!IsEmptyDateText(entry)) {
        const TZazYearDates& year = LoadedDm().Ctx().ProgDates->CurrYear();
        const TZazDay day = DayOfText(entry, LoadedDm().Ctx().ProgDates->ReferenceYear());
        if (day < year.Start().AsDate() || day > year.Stop().AsDate())
            refuse(u"Date sold must be between "_s + year.Start().AsStr() + u" and "_s + year.Stop().AsStr());
    }
    SEdit1Exit(edit);
    FDateSoldBefore = edit->Calc() ? edit->Calc()->Text() : entry;
}

// ---------------------------------------------------------------- the grid dialogs

void TFm4797Mgt::ShowSalesAllocations(const QString& saleId, int row)
{
    TDm4797& fed = Fed4797();
    // A row outside the sales table opens nothing.
    if (row < 0 || row >= fed.so4797SaleIDsZaz->RowCount())
        return;
    MakeExit();
    // The sale's records are brought up to date from the items before the dialog, and the totals
    // are set from the items after it.
    fed.SaleIDs->UpdateRecords(saleId, fed.so4797Sch);
    fed.so4797SaleIDsZaz->SetCurrent(row);
    TGridDialog dialog(this);
    dialog.SetCaption(TrimmedCell(fed.so4797SaleIDsZaz, row, u"Name") + u" - Review/Modify Allocations"_s);
    dialog.SetDialogClass(u"TFmDg4797Items"_s);
    dialog.SetEdit(nullptr);
    dialog.SetDataModule(&fed);
    dialog.ShowGridDialog(fed.so4797SaleIDsZaz->GetEmbSch(row, 0));
    fed.SaleIDs->SetTotals(saleId, fed.so4797Sch);
}

void TFm4797Mgt::Show4797Screen(const QString& saleId)
{
    TDm4797& fed = Fed4797();
    MakeExit();
    // The dialog edits the temporary copy, so4797Temp. The remembered id is what CleanUpAndRecalc
    // copies back under; an empty id stands for single assets.
    TempSaleIDID = saleId;
    fed.Items->CopyZaz4797ToTemp(saleId);
    TGridDialog dialog(this);
    dialog.SetCaption(u"Form 4797 - Recapture Information/Other Required Information"_s);
    dialog.SetDialogClass(u"TFmDg4797"_s);
    dialog.SetEdit(nullptr);
    dialog.SetDataModule(&fed);
    dialog.SetRecalc([this](QObject* sender) { CleanUpAndRecalc(sender); });
    dialog.ShowGridDialog(fed.so4797Temp);
}

void TFm4797Mgt::CleanUpAndRecalc(QObject*)
{
    TDmDClc& dm = LoadedDm();
    TDm4797& fed = Fed4797();
    // Items deleted in the dialog are dropped and their assets lose their links before the
    // schedules are recalculated.
    fed.Items->CopyTempToZaz4797(TempSaleIDID);
    fed.SaleIDs->RemoveDeletedCRFAssets(fed.so4797Sch);
    const bool unlinked = ClearLinksWithoutItem(fed.so4797Sch);
    dm.CalculateAllSchedules(this);
    // The second tab's lists are refilled only when the dialog came from its button (bb4797 still
    // has focus). Assets whose items were removed then return to the asset list.
    if (unlinked && QApplication::focusWidget() == bb4797) {
        FillAssetList();
        FillSaleIDList();
        Enablets4797Mgt();
    }
}

void TFm4797Mgt::bbSalesAllocClick()
{
    const int line = lsSaleIDs->currentRow();
    TCalcSchedule* sales = Fed4797().so4797SaleIDsZaz;
    if (line < 0 || line >= sales->RowCount())
        return;
    ShowSalesAllocations(TrimmedCell(sales, line, u"SaleIDID"), line);
    // The line is rewritten because the dialog may change the sale's figures.
    lsSaleIDs->item(line)->setText(MakeSaleIDsEntry(line));
    ForceUpdate();
}

void TFm4797Mgt::bbViewAllClick()
{
    const int line = lsSaleIDs->currentRow();
    TCalcSchedule* sales = Fed4797().so4797SaleIDsZaz;
    // Without a valid line the screen opens with an empty id, as for single assets.
    Show4797Screen(line >= 0 && line < sales->RowCount() ? TrimmedCell(sales, line, u"SaleIDID") : QString());
    if (line >= 0 && line < sales->RowCount())
        lsSaleIDs->item(line)->setText(MakeSaleIDsEntry(line));
    ForceUpdate();
}

void TFm4797Mgt::bbSaleIDClick()
{
    // An empty id means Single Assets, or no entry chosen, and allocations belong only to a sale.
    const QString saleId = ChosenSaleID();
    if (saleId.isEmpty())
        return;
    ShowSalesAllocations(saleId, Fed4797().SaleIDs->GetSaleIDIndex(saleId));
}

void TFm4797Mgt::bb4797Click() { Show4797Screen(ChosenSaleID()); }

// ---------------------------------------------------------------- the second tab

QString TFm4797Mgt::ChosenSaleID() const { return cmSaleID->currentIndex() > 0 ? cmSaleID->Value().trimmed() : QString(); }

int TFm4797Mgt::GroupOf(const TRkTabbedListBox* list, int line) { return list->item(line)->data(GroupRole).toInt(); }

int TFm4797Mgt::AssetOf(const TRkTabbedListBox* list, int line) { return list->item(line)->data(AssetRole).toInt(); }

void TFm4797Mgt::pcChange()
{
    MakeExit();
    if (pc->currentWidget() != ts4797Mgt) {
        EnableSaleIDEdits();
        return;
    }
    // One of the two show boxes is always checked on entering the tab.
    if (!cbAll->isChecked() && !cbSold->isChecked())
        cbAll->setChecked(true);
    lbAssetsHead->setText(ListHeading({{u"Description"_s, 0},
                                       {cbSold->isChecked() ? u"Date Sold"_s : u"Group Name"_s, AssetSecondAt}}));
    FillAssetList();
    FillSaleIDCombo();
    // Entry 0 of the combo is Single Assets, so the sale on line n of the first tab is entry n+1.
    // With no line selected (-1) Single Assets is chosen.
    cmSaleID->setCurrentIndex(std::min(lsSaleIDs->currentRow() + 1, cmSaleID->count() - 1));
    if (cmSaleID->currentIndex() >= 0)
        FillSaleIDList();
    else
        lsSaleID->clear();
    Enablets4797Mgt();
}

void TFm4797Mgt::FillAssetList()
{
    TDmDClc& dm = LoadedDm();
    const TZazYearDates& year = dm.Ctx().ProgDates->CurrYear();
    const int reference = dm.Ctx().ProgDates->ReferenceYear();
    lsAssets->clear();
    for (int group = 0; group < dm.soAssetGroups->RowCount(); ++group) {
        TCalcSchedule* assets = Assets(group);
        const QString groupName = TrimmedCell(dm.soAssetGroups, group, u"Description");
        for (int asset = 0; asset < assets->RowCount(); ++asset) {
            // Assets already on Form 4797 are never offered again.
            if (!TrimmedCell(assets, asset, u"CRF4797").isEmpty())
                continue;
            const QString description = TrimmedCell(assets, asset, u"Description");
            if (cbAll->isChecked()) {
                AddLine(lsAssets, description + u'\t' + groupName, group, asset);
                continue;
            }
            const QString sold = TrimmedCell(assets, asset, u"Sold");
            bool ok = false;
            const TZazDay day = DayOfText(sold, reference, &ok);
            // Without Show All, only assets whose sold date reads, is not zero and falls within
            // the current year are listed.
            if (ok && day != 0 && day >= year.Start().AsDate() && day <= year.Stop().AsDate())
                AddLine(lsAssets, description + u"\t  "_s + sold, group, asset);
        }
    }
}

void TFm4797Mgt::FillSaleIDCombo()
{
    TCalcSchedule* sales = Fed4797().so4797SaleIDsZaz;
    // Entry i above 0 is the sale in row i-1, given as its name and its id.
    QStringList entries{u"Single Assets\t"_s};
    for (int row = 0; row < sales->RowCount(); ++row)
        entries << TrimmedCell(sales, row, u"Name") + u'\t' + TrimmedCell(sales, row, u"SaleIDID");
    cmSaleID->SetItems(entries);
}

void TFm4797Mgt::FillSaleIDList()
{
    TCalcSchedule* items = Fed4797().so4797Sch;
    lbSaleID->setText(cmSaleID->currentText());
    lsSaleID->clear();
    const QString saleId = ChosenSaleID();
    for (int item = 0; item < items->RowCount(); ++item) {
        // An item entered by hand is no asset's.
        const QString link = TrimmedCell(items, item, u"CRFAsset");
        // Only items of the chosen sale are listed, or of no sale for Single Assets. An item whose
        // link finds no asset is left out.
        if (link.isEmpty() || TrimmedCell(items, item, u"SaleIDID") != saleId)
            continue;
        int group = 0, asset = 0;
        if (FindLinkedAsset(link, group, asset))
            AddLine(lsSaleID, TrimmedCell(Assets(group), asset, u"Description"), group, asset);
    }
}

void TFm4797Mgt::cmSaleIDClick()
{
    // Single assets move only from the sold list, so choosing them switches to Show Assets Sold.
    if (cmSaleID->currentIndex() == 0 && !cbSold->isChecked()) {
        cbSold->setChecked(true);
        cbSoldClick();
    }
    if (lsSaleID->count() > 0)
        FillAssetList();
    FillSaleIDList();
    Enablets4797Mgt();
}

void TFm4797Mgt::cbSoldClick()
{
    // The two boxes act as a pair: clicking either one checks it and unchecks the other.
    cbSold->setChecked(true);
    cbAll->setChecked(false);
    lbAssetsHead->setText(ListHeading({{u"Description"_s, 0}, {u"Date Sold"_s, AssetSecondAt}}));
    FillAssetList();
    Enablets4797Mgt();
}

void TFm4797Mgt::cbAllClick()
{
    cbAll->setChecked(true);
    cbSold->setChecked(false);
    lbAssetsHead->setText(ListHeading({{u"Description"_s, 0}, {u"Group Name"_s, AssetSecondAt}}));
    FillAssetList();
    Enablets4797Mgt();
}

void TFm4797Mgt::Enablets4797Mgt()
{
    const bool sale = cmSaleID->currentIndex() > 0;
    const bool members = lsSaleID->count() > 0;
    const bool single = cmSaleID->currentIndex() == 0;
    // Moving right needs assets to move and either a sale or Single Assets with the sold list
    // shown.
    BtLeftToRight->setEnabled(lsAssets->count() > 0 && (sale || (single && cbSold->isChecked())));
    // The button says why it cannot be used, and what it does when it can.
    QString why;
    // The first rule that fails gives the tip. Single Assets with Show All checked, for example,
    // asks for "Show Assets Sold".
    if (!sale && !single)
        why = u"Choose a sale, or Single Assets, above"_s;
    else if (!sale && !cbSold->isChecked())
        why = u"Single assets go to Form 4797 from the assets sold this year: check \"Show Assets Sold\""_s;
    else if (lsAssets->count() == 0)
        why = cbSold->isChecked() ? u"No asset sold this year is left to move to Form 4797"_s
                                  : u"Every asset is on Form 4797 already"_s;
    else
        why = sale ? u"Move the selected assets into the sale"_s : u"Move the selected assets to Form 4797"_s;
    BtLeftToRight->setToolTip(why);
    BtLeftToRight->setStatusTip(why);
    BtRightToLeft->setEnabled(members);
    bbSaleID->setEnabled(sale && members);
    bb4797->setEnabled(members);
    lbAssets->setText(sale ? u"Select assets to be included in sale"_s : u"Assets Sold"_s);
    bb4797->setText(sale ? u"Recapture Information"_s : u"Other Required Information"_s);
}

void TFm4797Mgt::BtLeftToRightClick()
{
    const QList<int> chosen = lsAssets->SelectedRows();
    if (chosen.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor even when a handler throws.
    const auto normal = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (ChosenSaleID().isEmpty()) {
        TCalcSchedule* items = Fed4797().so4797Sch;
        for (const int line : chosen) {
            TCalcSchedule* assets = Assets(GroupOf(lsAssets, line));
            const int asset = AssetOf(lsAssets, line);
            // A single asset becomes a new linked item with the asset's cost.
            FillItemFromAsset(items, AddLinkedItem(items, assets, asset, FLastCRF), assets, asset, true);
            AddLine(lsSaleID, TrimmedCell(assets, asset, u"Description"), GroupOf(lsAssets, line), asset);
        }
    } else {
        AddSaleIDItems();
    }
    // Lines are removed from the last chosen one back, so with the rows in ascending order each
    // removal leaves the rows still to go in place. AddSaleIDItems reads the same selection first,
    // so the order of these steps matters.
    for (qsizetype i = chosen.size() - 1; i >= 0; --i)
        delete lsAssets->takeItem(chosen[i]);
    Enablets4797Mgt();
}

void TFm4797Mgt::AddSaleIDItems()
{
    TDmDClc& dm = LoadedDm();
    TDm4797& fed = Fed4797();
    TCalcSchedule* items = fed.so4797Sch;
    const QString saleId = ChosenSaleID();
    const int saleRow = fed.SaleIDs->GetSaleIDIndex(saleId);
    // A chosen id that matches no sale adds nothing.
    if (saleRow < 0)
        return;
    const QString dateSold = fed.so4797SaleIDsZaz->GetSchItem(saleRow, u"DateSold")->Text();
    const bool individual = dm.Host.Zaz.ClientType == u'I';
    const QList<int> chosen = lsAssets->SelectedRows();

    bool datesChanged = false;
    for (const int line : chosen) {
        TCalcSchedule* assets = Assets(GroupOf(lsAssets, line));
        const int asset = AssetOf(lsAssets, line);
        const int item = AddLinkedItem(items, assets, asset, FLastCRF);
        PutCell(items, item, u"SaleIDID", saleId);
        // The item's ID is read below only after SetIDs.
        fed.Items->SetIDs();
        // For an individual client, the item's ID is added to the Zaz4797IDs of the Form 4562
        // activity entry that the asset's Sch4562 and Index4562 name, when the index is a row of
        // that table.
        if (individual) {
            if (TCalcSchedule* activity =
                    Zaz4797ActivityTable(dm.Engine().Fed, TrimmedCell(assets, asset, u"Sch4562"))) {
                bool ok = false;
                const int entry = TrimmedCell(assets, asset, u"Index4562").toInt(&ok);
                if (ok && entry >= 0 && entry < activity->RowCount()) {
                    ICalcElement* list = activity->GetSchItem(entry, u"Zaz4797IDs");
                    list->SetText(AppendZaz4797ID(list->Text(), TrimmedCell(items, item, u"ID")));
                }
            }
        }
        ICalcElement* sold = assets->GetSchItem(asset, u"Sold");
        // Each asset takes the sale's date as its sold date. Any change leads to a full
        // recalculation, prompting only if figures change.
        if (sold->Text() != dateSold) {
            sold->SetText(dateSold);
            datesChanged = true;
        }
    }

    if (datesChanged) {
        dm.csZaz->UserPrompt = ccpIfChanged;
        dm.csZaz->CalcSections = TCalcSections{clcAll, clcCurrSec179};
        dm.RecalcAll();
    }
    // The sale's records, Form 4797 and the schedules are updated before the items are filled, so
    // the depreciation copied reflects the new dates.
    fed.SaleIDs->UpdateRecords(saleId, items);
    dm.Update4797FromDepreciation();
    dm.CalculateAllSchedules(this);

    for (const int line : chosen) {
        const int group = GroupOf(lsAssets, line);
        TCalcSchedule* assets = Assets(group);
        const int asset = AssetOf(lsAssets, line);
        // Each item is found again by its link, not by the row AddLinkedItem returned. The cost is
        // kept, and an item no longer found is neither filled nor listed.
        const int item = FindRow(items, u"CRFAsset", TrimmedCell(assets, asset, u"CRF4797"));
        if (item < 0)
            continue;
        FillItemFromAsset(items, item, assets, asset, false);
        AddLine(lsSaleID, TrimmedCell(assets, asset, u"Description"), group, asset);
    }
}

void TFm4797Mgt::BtRightToLeftClick()
{
    TDm4797& fed = Fed4797();
    TCalcSchedule* items = fed.so4797Sch;
    const QString saleId = ChosenSaleID();
    const int saleRow = fed.SaleIDs->GetSaleIDIndex(saleId);
    const QList<int> chosen = lsSaleID->SelectedRows();
    for (qsizetype i = chosen.size() - 1; i >= 0; --i) {
        TCalcSchedule* assets = Assets(GroupOf(lsSaleID, chosen[i]));
        const int asset = AssetOf(lsSaleID, chosen[i]);
        const QString link = TrimmedCell(assets, asset, u"CRF4797");
        PutCell(assets, asset, u"CRF4797", QString());
        // FindRow runs before the emptiness test. With an empty link it may match an item without
        // a link, which the test then ignores; the same holds for the member below.
        if (const int item = FindRow(items, u"CRFAsset", link); !link.isEmpty() && item >= 0)
            items->DeleteRecord(item);
        if (saleRow >= 0) {
            TCalcSchedule* members = fed.so4797SaleIDsZaz->GetEmbSch(saleRow, 0);
            if (const int member = FindRow(members, u"CRF4797", link); !link.isEmpty() && member >= 0)
                members->DeleteRecord(member);
        }
    }
    for (qsizetype i = chosen.size() - 1; i >= 0; --i)
        delete lsSaleID->takeItem(chosen[i]);
    // The asset list is refilled so the freed assets show again.
    FillAssetList();
    Enablets4797Mgt();
}

// ---------------------------------------------------------------- closing

void TFm4797Mgt::bbCloseClick()
{
    // Pending edits are committed. Then the menu goes back when it can; otherwise the return shows
    // its input summary page.
    MakeExit();
    if (IZazMenu* menu = ZazMenu(); menu && menu->BackEnabled()) {
        menu->OnBackClick();
        return;
    }
    if (AReturn)
        AReturn->SetActivePage(ZazPages().InputSummary);
}

void TFm4797Mgt::bbHelpClick() { ShowHelpFor(this); }
