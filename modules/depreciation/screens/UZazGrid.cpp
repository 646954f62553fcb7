/*
 * Runs the asset register page: a tab per asset group, a row per asset, columns taken from a
 * stored list, and a read-only detail panel for the current row. The grid is bound to a working
 * table holding a copy of the current group's assets. UpdateGridGroup fills it with the asset
 * fields plus the fields of the book picked by the book boxes, and links each row to its asset by
 * writing one number into the row's recnum and the asset's Temp; UpdateAssetGroup writes the rows
 * back. Changing tab, book or row order, and opening the asset dialog, all write back and
 * recalculate before the grid is filled again. FLastBook names the book whose figures the grid
 * holds, and FFilling and FSelecting keep the cell-selection handler out of fills and nested
 * selections.
 */
#include "modules/depreciation/screens/UZazGrid.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ScheduleCells.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clDInputChecker.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// The page last created or activated; the destructor clears it only while it still points to that
// page.
TFmZazGrid* FmZazGrid = nullptr;

namespace {

// Pairs the class name with a factory that builds the page under a given parent.
const TSkarboClass RegisteredFmZazGrid(u"TFmZazGrid", [](QWidget* p) { return new TFmZazGrid(p); });

// Decides how ZazGridColumns aligns a column, whether it is an amount, and whether it gets the
// date edit mask.
enum TKind { kText, kTextRight, kDate, kAmount, kCode };

// Token is the key looked up in the stored grid list, and an empty token keeps the column out of
// every list; Width is used when the list gives none.
struct TGridColumnDef {
    const char16_t* Field;
    const char16_t* Title;
    const char16_t* Token;  // empty: never shown
    int Width;
    TKind Kind;
};

// In column order; the description's title is the group's name.
const TGridColumnDef kColumns[] = {
    {u"Description", u"", u"Desc", 20, kText},
    {u"DateAcq", u"Date  Acquired", u"DateAcq", 8, kDate},
    {u"Cost", u"Cost", u"Cost", 8, kAmount},
    {u"AssetType", u"Type", u"Type", 3, kCode},
    {u"Method", u"Method", u"Method", 5, kCode},
    {u"Life", u"Life", u"Life", 2, kAmount},
    // The year's limit, over a million, shows whole with its separators.
    {u"Sec179", u"Section 179", u"Sec179", 9, kAmount},
    {u"Prior", u"Prior Deprec", u"Prior", 8, kAmount},
    {u"ZazClc", u"Calculated Deprec", u"Clc", 8, kAmount},
    {u"ZazOvr", u"Deprec Override", u"Ovr", 8, kAmount},
    {u"Zaz0", u"Current Depreciation", u"Zaz0", 8, kAmount},
    {u"AltRecov", u"Alt Recov", u"AltRecov", 8, kAmount},
    {u"Salvage", u"Salvage Value", u"Salvage", 8, kAmount},
    {u"Accum", u"Accumulated Depreciation", u"Accum", 8, kAmount},
    {u"Zaz1", u"Depreciation next year", u"Next1", 8, kAmount},
    {u"Zaz2", u"Depreciation Year 2", u"Zaz2", 8, kAmount},
    {u"Zaz3", u"Depreciation Year 3", u"Zaz3", 8, kAmount},
    {u"Zaz4", u"Depreciation Year 4", u"Zaz4", 8, kAmount},
    {u"Zaz5", u"Depreciation Year 5", u"Zaz5", 8, kAmount},
    {u"MidQtr", u"Mid Qtr", u"MidQtr", 8, kText},
    {u"Sch4562", u"4562 Schedule", u"Sch4562", 8, kText},
    {u"Index4562", u"Index4562", u"", 8, kText},
    {u"TangLoc", u"TangLoc", u"", 8, kText},
    {u"TangLine", u"Tang Line #", u"TangLine", 8, kText},
    {u"ITC", u"ITC", u"ITC", 8, kAmount},
    {u"AmortCode", u"Amortization Code", u"Amort", 5, kText},
    {u"PercentBusClc", u"PercentBusClc", u"PercentBusClc", 8, kText},
    {u"PercentBusOvr", u"PercentBusOvr", u"PercentBusOvr", 8, kText},
    {u"PercentBus", u"Business %", u"BusUse", 6, kTextRight},
    {u"BusMiles", u"Bus. Miles", u"BusMiles", 8, kAmount},
    {u"TotMiles", u"Total Miles", u"TotMiles", 6, kAmount},
    {u"CommMiles", u"Comm. Miles", u"CommMiles", 6, kAmount},
    {u"PersUse", u"Personal Use", u"PersUse", 8, kText},
    {u"PrinUse", u"Principal Use", u"PrinUse", 8, kText},
    {u"OtherVeh", u"Other Vehicle", u"OtherVeh", 8, kText},
    {u"Sold", u"Date Sold", u"Sold", 8, kDate},
    {u"Index4562Name", u"Business Name", u"Index4562", 15, kText},
    {u"TangLocName", u"Tangible Location", u"TangLocName", 15, kText},
    {u"SpecAllowance", u"Special Allowance", u"SpecAllowance", 8, kAmount},
    {u"SpecAllClc", u"SpecAllClc", u"SpecAllClc", 8, kText},
    {u"StimulusClc", u"StimulusClc", u"StimulusClc", 8, kText},
    {u"SpecAllOvr", u"SpecAllOvr", u"SpecAllOvr", 8, kText},
    {u"UsedProperty", u"UsedProperty", u"UsedProperty", 8, kText},
    {u"RegMeth", u"RegMeth", u"RegMeth", 8, kCode},
    {u"RegLife", u"RegLife", u"RegLife", 8, kAmount},
    {u"AssetID", u"Asset ID", u"AssetID", 10, kTextRight},
};

// The asset's own fields the grid shows, in the order they are copied in.
const QStringList kAssetFields = {
    u"AssetID"_s,    u"Description"_s,   u"DateAcq"_s,       u"Sold"_s,          u"AssetType"_s,  u"TangLine"_s,
    u"TangLoc"_s,    u"Sch4562"_s,       u"Index4562"_s,     u"MidQtr"_s,        u"AltRecov"_s,   u"ITC"_s,
    u"AmortCode"_s,  u"PercentBusClc"_s, u"PercentBusOvr"_s, u"PercentBus"_s,    u"BusMiles"_s,   u"TotMiles"_s,
    u"CommMiles"_s,  u"VIN"_s,           u"PersUse"_s,       u"PrinUse"_s,       u"OtherVeh"_s,   u"SpecAllClc"_s,
    u"StimulusClc"_s, u"StimulusOvr"_s,  u"UsedProperty"_s,  u"BonusZaz"_s,      u"Zone179"_s};
// The ones written back: the VIN is the asset dialog's alone.
const QStringList kAssetFieldsBack = [] {
    // The asset field list without the VIN, used when rows are copied back into assets.
    QStringList back = kAssetFields;
    back.removeAll(u"VIN"_s);
    return back;
}();

// Per-book fields: copied from the screen book's row into the grid, and written back to the
// FLastBook row.
const QStringList kBookFields = {u"Cost"_s, u"Method"_s, u"Life"_s,  u"Prior"_s,  u"Sec179"_s, u"ZazClc"_s,
                                 u"ZazOvr"_s, u"Zaz0"_s, u"Accum"_s, u"Zaz1"_s,   u"Zaz2"_s,   u"Zaz3"_s,
                                 u"Zaz4"_s, u"Zaz5"_s,   u"Salvage"_s, u"SpecAllowance"_s};

// The fields a new asset takes from a row the grid made it for.
const QStringList kNewAssetFields = {
    u"AssetID"_s,   u"Description"_s, u"DateAcq"_s,  u"Sold"_s,      u"AssetType"_s,     u"AltRecov"_s,
    u"MidQtr"_s,    u"Sch4562"_s,     u"Index4562"_s, u"TangLoc"_s,  u"TangLine"_s,      u"ITC"_s,
    u"AmortCode"_s, u"PercentBusOvr"_s, u"BusMiles"_s, u"TotMiles"_s, u"CommMiles"_s,    u"PersUse"_s,
    u"PrinUse"_s,   u"OtherVeh"_s,    u"UsedProperty"_s, u"BonusZaz"_s, u"Zone179"_s};
// The first book of an asset made by ResortZazAssets takes these entries; of kBookFields it leaves
// out ZazClc, Zaz0 to Zaz5 and Accum.
const QStringList kNewBookFields = {u"Cost"_s,   u"Method"_s,        u"Life"_s,   u"Sec179"_s,
                                    u"Prior"_s,  u"SpecAllowance"_s, u"ZazOvr"_s, u"Salvage"_s};

// A sort by one of these per-book fields stays in the current group; any other field also sorts
// the other groups.
const QString kBookSortFields =
    u"$Cost$Method$Life$Prior$Sec179$Accum$Salvage$ZazClc$ZazOvr$Zaz0$Zaz1$Zaz2$Zaz3$Zaz4$Zaz5$SpecAllowance$"_s;
// Selecting one of these fields within the same linked row runs EnablepcFields again.
const QString kSelectRecheckFields = u"$DateAcq$AssetType$Method$Life$PercentBusOvr$BusMiles$TotMiles$"_s;

// Finds the first book row whose Book cell holds the letter, or returns -1 when the asset has no
// such book. The letters are those on the book boxes: F, A, C, B, S and O.
int FindBookRow(TCalcSchedule& books, const QString& letter)
{
    const int c = books.ColumnIndex(u"Book");
    for (int r = 0; r < books.RowCount(); ++r)
        if (books.Row(r)->Cell(c).Text() == letter)
            return r;
    return -1;
}

// Wrapping the field in dollars matches whole entries only. For example, Contains(kBookSortFields,
// "cost") is true, but "Zaz" does not match inside "$Zaz0$". The case of letters is ignored.
bool Contains(const QString& dollarList, const QString& field)
{
    return dollarList.contains(u'$' + field + u'$', Qt::CaseInsensitive);
}

// The engine's checker only reports; the preparer sees its messages here.
void TellThePreparer(TInputChecker& checker)
{
    // Errors and notices take different dialogs.
    checker.OnNotice = [](const QString& text, bool error) {
        if (error)
            ShowError(text);
        else
            ShowInformation(text);
    };
}

}  // namespace

// ---------------------------------------------------------------- columns

std::vector<TDataGridColumn> ZazGridColumns(const QString& storedList)
{
    // An empty stored list means the default grid list.
    const QString list = storedList.isEmpty() ? QString::fromUtf16(ZazDefaultGridList) : storedList;
    std::vector<TDataGridColumn> shown;
    std::vector<TDataGridColumn> hidden;
    for (const TGridColumnDef& def : kColumns) {
        TDataGridColumn column;
        column.Field = QString::fromUtf16(def.Field);
        column.Title = QString::fromUtf16(def.Title);
        column.Width = def.Width;
        switch (def.Kind) {
        case kAmount:
            column.Align = Qt::AlignRight;
            column.Amount = true;
            break;
        case kTextRight:
            column.Align = Qt::AlignRight;
            break;
        case kDate:
            column.Align = Qt::AlignHCenter;
            column.EditMask = u"99/99/99"_s;
            break;
        case kCode:
            column.Align = Qt::AlignHCenter;
            break;
        case kText:
            break;
        }
        QString width;
        const QString token = QString::fromUtf16(def.Token);
        // A column shows only when it has a token and the list holds an entry for it; the entry
        // may also carry a width.
        column.InUse = !token.isEmpty() && ZazGridListEntry(list, token, &width);
        if (column.InUse && !width.isEmpty()) {
            bool ok = false;
            const int w = width.trimmed().toInt(&ok);
            // A width entry that is not a number gives 8, not the table's width. For example, "
            // 12" gives 12 and "x" gives 8; an entry with no width keeps the table's value.
            column.Width = ok ? w : 8;
        }
        (column.InUse ? shown : hidden).push_back(column);
    }
    // Shown columns come first in table order, and the hidden ones follow in their own table
    // order.
    shown.insert(shown.end(), hidden.begin(), hidden.end());
    return shown;
}

// ---------------------------------------------------------------- the page

TFmZazGrid::TFmZazGrid(QWidget* parent) : TPageForm(parent)
{
    HelpContext = 7;
    auto* top = new QVBoxLayout(this);

    // Its tabs are the asset groups' descriptions, built by UpdateGroups.
    tc = new QTabBar(this);
    tc->setObjectName(u"tc"_s);
    tc->setExpanding(false);
    top->addWidget(tc);

    auto* books = new QHBoxLayout;
    const struct {
        TQoCheckBox** Box;
        const char16_t* Name;
        const char16_t* Caption;
        const char16_t* Letter;
    } boxes[] = {{&cbReg, u"cbReg", u"Regular Tax", u"F"}, {&cbAMT, u"cbAMT", u"AMT", u"A"},
                 {&cbACE, u"cbACE", u"ACE", u"C"},         {&cbInternal, u"cbInternal", u"Internal", u"B"},
                 {&cbState, u"cbState", u"State", u"S"},   {&cbOther, u"cbOther", u"Other", u"O"}};
    // The six boxes share the group name ScreenBook and each carries its book letter. PageCreate
    // binds them all to ceScreenBook, and a click runs cbBookClick.
    for (const auto& b : boxes) {
        auto* box = new TQoCheckBox(this);
        box->setObjectName(QString::fromUtf16(b.Name));
        box->SetCaption(QString::fromUtf16(b.Caption));
        box->CheckedValue = QString::fromUtf16(b.Letter);
        box->RadioGroup = u"ScreenBook"_s;
        box->AllowClear = false;
        box->OnClick = [this](TQoCheckBox*) { cbBookClick(); };
        books->addWidget(box);
        *b.Box = box;
    }
    books->addStretch();
    auto* back = new QPushButton(u"Back to Summary"_s, this);
    back->setObjectName(u"sbGotoSummary"_s);
    connect(back, &QPushButton::clicked, this, [] {
        if (IZazMenu* menu = ZazMenu())
            menu->mnSummaryClick();
    });
    books->addWidget(back);
    top->addLayout(books);

    Grid = new TQoDataGrid(this);
    Grid->setObjectName(u"Grid"_s);
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    top->addWidget(Grid, 1);
    // The shortcut works only while focus is in the grid or its children. An exception from the
    // command is shown to the preparer and not raised out of the signal.
    const auto action = [this](const QString& caption, const QKeySequence& key, std::function<void()> run) {
        auto* a = new QAction(caption, Grid);
        if (!key.isEmpty())
            a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, [run] {
            try {
                run();
            } catch (const std::exception& e) {
                ShowException(e);
            }
        });
        Grid->addAction(a);
    };
    action(u"Asset Maintenance (Dialog)"_s, QKeySequence(u"Ctrl+M"_s), [this] { mnRecordViewClick(); });
    action(u"New Asset (Dialog)"_s, QKeySequence(u"Ctrl+N"_s), [this] { mnNewRecordClick(); });
    action(u"&Delete Asset"_s, {}, [this] { sbDeleteClick(); });
    action(u"M&ove Assets"_s, {}, [] {
        if (IZazMenu* menu = ZazMenu())
            menu->mnMoveAssetClick();
    });
    action(u"View &Fields"_s, {}, [] {
        if (IZazMenu* menu = ZazMenu())
            menu->mnViewFieldsClick();
    });

    auto* totals = new QHBoxLayout;
    // Adds a caption, then a right-aligned value label at least twelve average characters wide,
    // and returns the value label.
    const auto amountLabel = [this, totals](const QString& caption, const QString& name) {
        totals->addWidget(new QLabel(caption, this));
        auto* label = new QLabel(u"0"_s, this);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 12);
        totals->addWidget(label);
        return label;
    };
    lbCost = amountLabel(u"Total Cost:"_s, u"lbCost"_s);
    lbCurrZaz = amountLabel(u"Total Expense:"_s, u"lbCurrZaz"_s);
    lbSec179Tot = amountLabel(u"Sec 179 Total:"_s, u"lbSec179Tot"_s);
    lbAvailable = amountLabel(u"Available:"_s, u"lbAvailable"_s);
    // Kept hidden until EnablepcFields finds it applies.
    lbMQApplies = new QLabel(u"MQ Applies"_s, this);
    lbMQApplies->setObjectName(u"lbMQApplies"_s);
    lbMQApplies->setStyleSheet(u"color: red"_s);
    lbMQApplies->hide();
    totals->addWidget(lbMQApplies);
    totals->addStretch();
    top->addLayout(totals);

    // ---- the detail panel
    pc = new QTabWidget(this);
    pc->setObjectName(u"pc"_s);
    top->addWidget(pc);
    const auto edit = [this](QWidget* tab, const QString& name, TFieldType type, int length) {
        auto* e = new TSEdit(tab);
        e->setObjectName(name);
        e->SetFieldType(type);
        e->SetMaxLength(length);
        e->SetDisplayWidth(std::max(length, 4));
        // The panel repeats what the asset's dialog holds for the current
        // row: figures to read, which a click or Tab passes by.
        e->SetResult(true);
        e->SetHint(u"Entered in the asset's dialog: Ctrl+M or a double click on the row"_s);
        if (type == ftInteger)
            e->setAlignment(Qt::AlignRight);
        return e;
    };
    // The panel's tabs are drawn on the page's colour, so that its figures
    // read as the page's other worked-out figures do.
    tsOther = new QWidget;
    tsOther->setAutoFillBackground(true);
    auto* other = new QGridLayout(tsOther);
    // Making the caption the control's buddy is what lets EnableLabelled find it and enable or
    // disable it with its control.
    const auto place = [](QGridLayout* grid, int row, int col, const QString& caption, QWidget* w) {
        auto* label = new QLabel(caption, w->parentWidget());
        label->setBuddy(w);
        grid->addWidget(label, row, col, Qt::AlignRight);
        grid->addWidget(w, row, col + 1);
    };
    edBusUseOvr = edit(tsOther, u"edBusUseOvr"_s, ftInteger, 3);
    edAltRecov = edit(tsOther, u"edAltRecov"_s, ftInteger, 2);
    edAmortCode = edit(tsOther, u"edAmortCode"_s, ftGeneral, 5);
    edSalvage = edit(tsOther, u"edSalvage"_s, ftInteger, 8);
    edITC = edit(tsOther, u"edITC"_s, ftInteger, 8);
    edDateSold = edit(tsOther, u"edDateSold"_s, ftDate, 8);
    edDateSold->SetEditMask(u"99/99/99"_s);
    cbMidQtr = new TQoCheckBox(tsOther);
    cbMidQtr->setObjectName(u"cbMidQtr"_s);
    cbMidQtr->SetCaption(u"Use Mid-quarter"_s);
    cbMidQtr->SetReadOnly(true);
    // Only marks the page; Recalculate does the recalculation later and clears the mark.
    cbMidQtr->OnClick = [this](TQoCheckBox*) { ScreenNeedsRecalc = true; };
    // Holds the text SpecAllowanceText works out for the current row.
    lbSpecAllclc = new QLabel(tsOther);
    lbSpecAllclc->setObjectName(u"lbSpecAllclc"_s);
    edSep11Ovr = edit(tsOther, u"edSep11Ovr"_s, ftGeneral, 30);
    // An activity's name ("Page 1", "New Activity") shows whole, not cut to
    // a fragment that reads as a hint.
    edSch4562 = edit(tsOther, u"edSch4562"_s, ftGeneral, 30);
    edSch4562->SetDisplayWidth(14);
    edIndex4562Name = edit(tsOther, u"edIndex4562Name"_s, ftGeneral, 30);
    edTangLocName = edit(tsOther, u"edTangLocName"_s, ftGeneral, 15);
    edTangLine = edit(tsOther, u"edTangLine"_s, ftGeneral, 3);
    // Stays hidden and is bound to StimulusOvr; edSep11OvrFollow reads its value to word
    // edSep11Ovr.
    edStimComboDS = edit(tsOther, u"edStimComboDS"_s, ftGeneral, 5);
    edStimComboDS->hide();
    // The two hidden combos are bound to the TangLoc and Index4562 codes, while the visible edits
    // show the matching names.
    cmTangLoc = new TQoComboBox(this);
    cmTangLoc->setObjectName(u"cmTangLoc"_s);
    cmTangLoc->hide();
    cmIndex4562 = new TQoComboBox(this);
    cmIndex4562->setObjectName(u"cmIndex4562"_s);
    cmIndex4562->hide();
    place(other, 0, 0, u"Business use %:"_s, edBusUseOvr);
    place(other, 1, 0, u"Alternate recovery period:"_s, edAltRecov);
    place(other, 2, 0, u"Amortization Code Section:"_s, edAmortCode);
    place(other, 3, 0, u"Salvage value:"_s, edSalvage);
    place(other, 4, 0, u"ITC Basis adjustment:"_s, edITC);
    place(other, 0, 2, u"Date sold:"_s, edDateSold);
    other->addWidget(cbMidQtr, 1, 3);
    place(other, 2, 2, u"Special Allowance:"_s, lbSpecAllclc);
    place(other, 3, 2, u"Override:"_s, edSep11Ovr);
    place(other, 0, 4, u"Business Activity:"_s, edSch4562);
    other->addWidget(edIndex4562Name, 1, 5);
    place(other, 2, 4, u"Tangible location:"_s, edTangLocName);
    place(other, 3, 4, u"Tangible Line #:"_s, edTangLine);
    pc->addTab(tsOther, u"Other Information"_s);

    tsAuto = new QWidget;
    tsAuto->setAutoFillBackground(true);
    auto* autoGrid = new QGridLayout(tsAuto);
    autoGrid->addWidget(new QLabel(u"Miles:"_s, tsAuto), 0, 1);
    autoGrid->addWidget(new QLabel(u"%"_s, tsAuto), 0, 2);
    edTotMiles = edit(tsAuto, u"edTotMiles"_s, ftInteger, 6);
    edBusMiles = edit(tsAuto, u"edBusMiles"_s, ftInteger, 6);
    edCommMiles = edit(tsAuto, u"edCommMiles"_s, ftInteger, 6);
    edPercentBusOvr = edit(tsAuto, u"edPercentBusOvr"_s, ftInteger, 3);
    edPersUse = edit(tsAuto, u"edPersUse"_s, ftGeneral, 3);
    edPrinUse = edit(tsAuto, u"edPrinUse"_s, ftGeneral, 3);
    edOtherVeh = edit(tsAuto, u"edOtherVeh"_s, ftGeneral, 3);
    edVIN = edit(tsAuto, u"edVIN"_s, ftGeneral, 17);
    auto* lbTotMiles = new QLabel(u"100.0"_s, tsAuto);
    lbTotMiles->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbBusMiles = new QLabel(u"0.0"_s, tsAuto);
    lbBusMiles->setObjectName(u"lbBusMiles"_s);
    lbBusMiles->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(autoGrid, 1, 0, u"Total miles:"_s, edTotMiles);
    autoGrid->addWidget(lbTotMiles, 1, 2);
    place(autoGrid, 2, 0, u"Business/investment mileage:"_s, edBusMiles);
    autoGrid->addWidget(lbBusMiles, 2, 2);
    place(autoGrid, 3, 0, u"Commuting miles:"_s, edCommMiles);
    place(autoGrid, 4, 0, u"Business Percent Override:"_s, edPercentBusOvr);
    place(autoGrid, 1, 3, u"Was vehicle available for personal use?"_s, edPersUse);
    place(autoGrid, 2, 3, u"Primary use by a 5% owner or related person?"_s, edPrinUse);
    place(autoGrid, 3, 3, u"Is another vehicle available for personal use?"_s, edOtherVeh);
    place(autoGrid, 4, 3, u"VIN #"_s, edVIN);
    pc->addTab(tsAuto, u"Auto Information"_s);

    tsDiag = new QWidget;
    auto* diag = new QVBoxLayout(tsDiag);
    mmDiagnostics = new QPlainTextEdit(tsDiag);
    mmDiagnostics->setObjectName(u"mmDiagnostics"_s);
    mmDiagnostics->setReadOnly(true);
    mmDiagnostics->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    diag->addWidget(mmDiagnostics);
    pc->addTab(tsDiag, u"Diagnostics"_s);
    // EnablepcFields shows the auto tab for vehicle types, and GridSelectCell shows the
    // diagnostics tab when the row has diagnostics.
    pc->setTabVisible(pc->indexOf(tsAuto), false);
    pc->setTabVisible(pc->indexOf(tsDiag), false);

    // A tab change during a cell selection is ignored. tcChanging writes back and recalculates
    // while the old group is still current; only then does tcChange make the new group current. In
    // the other order, the rows would be written into the new group.
    connect(tc, &QTabBar::currentChanged, this, [this](int) {
        if (FSelecting)
            return;
        try {
            tcChanging();
            tcChange();
        } catch (const std::exception& e) {
            ShowException(e);
        }
    });
    Grid->OnSelectCell = [this](int column, int row, bool& canSelect) { GridSelectCell(column, row, canSelect); };
    Grid->OnTitleClick = [this](const QString& field, bool ascending) { GridCustomTitleButtonClick(field, ascending); };
    Grid->OnRowMoved = [this](int from, int to) {
        try {
            GridRowMoved(from, to);
        } catch (const std::exception& e) {
            ShowException(e);
        }
    };
    // The grid asks the page whether a row is empty, by GridEmptyRow's rules.
    Grid->OnEmptyRow = [this](int row) { return GridEmptyRow(row); };
    Grid->OnDblClick = [this] {
        try {
            mnRecordViewClick();
        } catch (const std::exception& e) {
            ShowException(e);
        }
    };
    // May do nothing here if the engine is not linked yet; PageFormActivate tries again while clc
    // is still missing.
    PageCreate();
}

TFmZazGrid::~TFmZazGrid()
{
    if (FmZazGrid == this)
        FmZazGrid = nullptr;
}

void TFmZazGrid::PageCreate()
{
    // Until the engine is linked nothing is bound, and clc stays unset, which RecalcGrid and the
    // checks in GridSelectCell test for.
    if (!DmDClc || !DmDClc->EngineLinked())
        return;
    if (!clc)
        clc = std::make_unique<TclcZazGrid>(Dm().Ctx());
    Grid->SetSchedule(Dm().soAssetGrid);
    for (TQoCheckBox* box : {cbReg, cbAMT, cbACE, cbInternal, cbState, cbOther})
        box->SetCalc(Dm().ceScreenBook);
    SyncGridFields();
    FmZazGrid = this;
}

// Throwing lets the callers' handlers show a message instead of touching a missing module.
TDmDClc& TFmZazGrid::Dm() const
{
    if (!DmDClc)
        throw Exception(u"The depreciation data module is not loaded"_s);
    return *DmDClc;
}

TCalcSchedule& TFmZazGrid::GridTable() const { return *Dm().soAssetGrid; }

// Returns the current group's embedded asset table, with Current clamped into range; for example,
// Current -1 with three groups gives group 0. It throws when there are no groups.
TCalcSchedule& TFmZazGrid::Assets() const
{
    TCalcSchedule& groups = *Dm().soAssetGroups;
    if (groups.RowCount() == 0)
        throw Exception(u"There is no asset group"_s);
    return *groups.GetEmbSch(std::clamp(groups.Current(), 0, groups.RowCount() - 1), 0);
}

void TFmZazGrid::ModuleRecalc()
{
    TDmDClc& dm = Dm();
    // Prompt and calculation sections are set before RecalcAll so that the whole recalculation
    // runs with them.
    dm.csZaz->UserPrompt = ccpIfChanged;
    dm.csZaz->CalcSections = TCalcSections{clcAll, clcCurrSec179};
    dm.RecalcAll();
}

// ---------------------------------------------------------------- links

int TFmZazGrid::AssetOfRow(int row) const
{
    // Returns the asset whose Temp equals the row's recnum, or -1 for an unlinked or out-of-range
    // row.
    TCalcSchedule& grid = GridTable();
    if (row < 0 || row >= grid.RowCount())
        return -1;
    const QString recnum = CellAt(grid, row, u"recnum"_s);
    if (recnum.isEmpty())
        return -1;
    TCalcSchedule& assets = Assets();
    const int temp = assets.ColumnIndex(u"Temp");
    bool ok = false;
    // After a fill, asset n's Temp is n, so it is tried first. The scan covers shifted positions:
    // once asset 1 is deleted, the asset with Temp "3" sits at index 2, and index 3 holds Temp
    // "4".
    const int n = recnum.toInt(&ok);
    if (ok && n >= 0 && n < assets.RowCount() && assets.Row(n)->Cell(temp).Text() == recnum)
        return n;
    for (int a = 0; a < assets.RowCount(); ++a)
        if (assets.Row(a)->Cell(temp).Text() == recnum)
            return a;
    return -1;
}

int TFmZazGrid::GridRowOfTemp(const QString& temp) const
{
    TCalcSchedule& grid = GridTable();
    const int c = grid.ColumnIndex(u"recnum");
    for (int r = 0; r < grid.RowCount(); ++r)
        if (grid.Row(r)->Cell(c).Text() == temp)
            return r;
    return -1;
}

// The new link number is one past FLastSavedIndex. After a fill or resort that is the last asset
// index, so it never repeats a link in use.
int TFmZazGrid::AppendAsset(int gridRow)
{
    TCalcSchedule& assets = Assets();
    const int a = assets.AddRow();
    ++FLastSavedIndex;
    const QString link = QString::number(FLastSavedIndex);
    SetCellAt(assets, a, u"Temp"_s, link);
    SetCellAt(GridTable(), gridRow, u"recnum"_s, link);
    return a;
}

void TFmZazGrid::CopyAssetFields(int gridRow, int asset, bool intoGrid)
{
    TCalcSchedule& grid = GridTable();
    TCalcSchedule& assets = Assets();
    TCalcRow& g = *grid.Row(gridRow);
    TCalcRow& a = *assets.Row(asset);
    // intoGrid picks the direction; writing back uses the list without the VIN.
    for (const QString& field : intoGrid ? kAssetFields : kAssetFieldsBack) {
        const int gc = grid.ColumnIndex(field);
        const int ac = assets.ColumnIndex(field);
        if (intoGrid)
            g.Cell(gc).Assign(a.Cell(ac).Text());
        else
            a.Cell(ac).SetText(g.Cell(gc).Text());
    }
}

// ---------------------------------------------------------------- fill and write-back

void TFmZazGrid::UpdateGridGroup(bool PositionCursor)
{
    TDmDClc& dm = Dm();
    TCalcSchedule& grid = GridTable();
    // FFilling makes GridSelectCell accept without checks while the cursor moves, and the grid is
    // detached and its painting stopped while the table is rebuilt.
    FFilling = true;
    Grid->setUpdatesEnabled(false);
    Grid->SetSchedule(nullptr);
    // The grid reads the table again whatever happens, so it never paints rows that are gone.
    auto reattach = qScopeGuard([this] {
        FFilling = false;
        Grid->SetSchedule(&GridTable());
        Grid->setUpdatesEnabled(true);
    });

    // Links restart from 0 with each fill.
    grid.Clear();
    FLastSavedIndex = -1;
    if (dm.soAssetGroups->RowCount() > 0) {
        TCalcSchedule& assets = Assets();
        TTangLoc& locations = dm.Engine().Tang().Loc();
        const bool keepAMT = dm.ceKeepAMT->AsBoolean();
        const int cTemp = assets.ColumnIndex(u"Temp");
        const int cTangLoc = assets.ColumnIndex(u"TangLoc");
        const int gRecnum = grid.ColumnIndex(u"recnum");
        const int gTangLocName = grid.ColumnIndex(u"TangLocName");
        const int cSch4562 = assets.ColumnIndex(u"Sch4562"), cIndex4562 = assets.ColumnIndex(u"Index4562");
        const int gIndex4562Name = grid.ColumnIndex(u"Index4562Name");
        // These caches are keyed by schedule plus index, and by location code, so each name is
        // looked up once per fill.
        QHash<QString, QString> entryNames;
        const int gRegMeth = grid.ColumnIndex(u"RegMeth"), gRegLife = grid.ColumnIndex(u"RegLife"),
                  gRegCost = grid.ColumnIndex(u"RegCost"), gAMTMeth = grid.ColumnIndex(u"AMTMeth"),
                  gAMTLife = grid.ColumnIndex(u"AMTLife");
        QHash<QString, QString> locationNames;
        // Column positions once, not per cell: the fill runs over every asset of the group.
        std::vector<std::pair<int, int>> assetPairs;
        for (const QString& field : kAssetFields)
            assetPairs.emplace_back(grid.ColumnIndex(field), assets.ColumnIndex(field));
        std::vector<std::pair<int, int>> bookPairs;
        const TColumnList* bookDef = nullptr;
        // An empty screen book counts as the regular book F.
        const QString screenBook = dm.ceScreenBook->Text().isEmpty() ? u"F"_s : dm.ceScreenBook->Text();
        for (int i = 0; i < assets.RowCount(); ++i) {
            const int r = grid.AddRow();
            FLastSavedIndex = i;
            const QString link = QString::number(i);
            // The asset's Temp is rewritten to its position, so row i of the fill is linked to
            // asset i. AssetOfRow's fast path and the dialog's record numbers rely on this.
            assets.Row(i)->Cell(cTemp).SetText(link);
            TCalcRow& row = *grid.Row(r);
            row.Cell(gRecnum).Assign(link);
            const TCalcRow& asset = *assets.Row(i);
            for (const auto& [gc, ac] : assetPairs)
                row.Cell(gc).Assign(asset.Cell(ac).Text());
            const QString& code = assets.Row(i)->Cell(cTangLoc).Text();
            if (!code.isEmpty()) {
                auto found = locationNames.find(code);
                if (found == locationNames.end())
                    found = locationNames.insert(code, locations.GetName(code));
                row.Cell(gTangLocName).Assign(*found);
            }
            // "Business Name": the asset's Form 4562 entry, as the panel names it.
            const QString& schedule = asset.Cell(cSch4562).Text();
            if (!schedule.isEmpty() && dm.cs4562Zaz) {
                const QString key = schedule + u'\t' + asset.Cell(cIndex4562).Text();
                auto found = entryNames.find(key);
                if (found == entryNames.end()) {
                    QString name;
                    try {
                        name = dm.cs4562Zaz->GetIndex4562Name(schedule, asset.Cell(cIndex4562).Text().toInt());
                    } catch (const Exception&) {
                        // An entry the activities no longer hold has no name to show.
                    }
                    found = entryNames.insert(key, name);
                }
                row.Cell(gIndex4562Name).Assign(*found);
            }
            TCalcSchedule& books = *assets.GetEmbSch(i, 0);
            // Book column positions are taken from the first asset's book table and reused for
            // every later asset.
            if (!bookDef) {
                bookDef = &books.Def();
                for (const QString& field : kBookFields)
                    bookPairs.emplace_back(grid.ColumnIndex(field), books.ColumnIndex(field));
            }
            // RegMeth, RegLife and RegCost always come from book F, whichever book is shown.
            const int f = FindBookRow(books, u"F"_s);
            if (f >= 0) {
                row.Cell(gRegMeth).Assign(CellAt(books, f, u"Method"_s));
                row.Cell(gRegLife).Assign(CellAt(books, f, u"Life"_s));
                row.Cell(gRegCost).Assign(CellAt(books, f, u"Cost"_s));
            }
            // The AMT method and life fill in only when AMT is kept.
            const int amt = keepAMT ? FindBookRow(books, u"A"_s) : -1;
            if (amt >= 0) {
                row.Cell(gAMTMeth).Assign(CellAt(books, amt, u"Method"_s));
                row.Cell(gAMTLife).Assign(CellAt(books, amt, u"Life"_s));
            }
            const int shown = FindBookRow(books, screenBook);
            // A row whose asset lacks the shown book gets empty book fields.
            for (const auto& [gc, bc] : bookPairs)
                row.Cell(gc).Assign(shown >= 0 ? books.Row(shown)->Cell(bc).Text() : QString());
        }
        Grid->SetColumnTitle(u"Description"_s,
                             CellAt(*dm.soAssetGroups, dm.soAssetGroups->Current(), u"Description"_s));
    }
    // An empty group still gets one row to type a new asset into.
    if (grid.RowCount() == 0)
        grid.AddRow();
    // The guard's reattach is done here by hand. FFilling stays set until the function ends, so
    // the cursor moves below run no cell checks.
    reattach.dismiss();
    Grid->SetSchedule(&grid);
    Grid->setUpdatesEnabled(true);
    const auto filled = qScopeGuard([this] { FFilling = false; });

    // Lands on the remembered row when a name or date was remembered; otherwise on the last row.
    if (PositionCursor && !(CurrName.isEmpty() && CurrDateAcq.isEmpty()))
        SetCursorPosition();
    else
        Grid->SetCursor(grid.RowCount() - 1, 0);
    SyncRowAndPanel(Grid->Row());
    pcForceUpdate();
    RecalcGrid();
}

void TFmZazGrid::UpdateGridEntryBook(TCalcSchedule& assets, int asset, int gridRow)
{
    TCalcSchedule& grid = GridTable();
    TCalcSchedule& books = *assets.GetEmbSch(asset, 0);
    // Loads one row's book fields from the screen book's row of its asset, or clears them when the
    // asset lacks that book.
    const int b = FindBookRow(books, Dm().ceScreenBook->Text().isEmpty() ? u"F"_s : Dm().ceScreenBook->Text());
    TCalcRow& row = *grid.Row(gridRow);
    for (const QString& field : kBookFields)
        row.Cell(grid.ColumnIndex(field)).Assign(b >= 0 ? CellAt(books, b, field) : QString());
}

void TFmZazGrid::UpdateAssetGroup()
{
    TCalcSchedule& grid = GridTable();
    if (Dm().soAssetGroups->RowCount() == 0)
        return;
    // An unlinked row becomes an asset only when its Description has text. Every linked or new row
    // has its asset fields copied back, then its book figures written to FLastBook.
    for (int r = 0; r < grid.RowCount(); ++r) {
        int a = AssetOfRow(r);
        if (a < 0) {
            if (CellAt(grid, r, u"Description"_s).isEmpty())
                continue;
            a = AppendAsset(r);
        }
        CopyAssetFields(r, a, false);
        UpdateAssetEntryBook(r);
    }
}

void TFmZazGrid::UpdateAssetEntryBook(int gridRow)
{
    TCalcSchedule& grid = GridTable();
    int a = AssetOfRow(gridRow);
    // Unlike UpdateAssetGroup, this tests the whole row with GridEmptyRow before adding an asset.
    if (a < 0) {
        if (GridEmptyRow(gridRow))
            return;
        a = AppendAsset(gridRow);
    }
    TCalcSchedule& books = *Assets().GetEmbSch(a, 0);
    int b = FindBookRow(books, FLastBook);
    // The book row is added when the asset does not have the book yet.
    if (b < 0) {
        b = books.AddRow();
        SetCellAt(books, b, u"Book"_s, FLastBook);
    }
    for (const QString& field : kBookFields)
        SetCellAt(books, b, field, CellAt(grid, gridRow, field));
}

// Must run before UpdateGridBook. The grid still holds FLastBook's figures, and once FLastBook is
// moved to the new book, those figures would be written there instead.
void TFmZazGrid::UpdateAssetBook()
{
    for (int r = 0; r < GridTable().RowCount(); ++r)
        UpdateAssetEntryBook(r);
    FLastBook = Dm().ceScreenBook->Text();
}

void TFmZazGrid::UpdateGridBook()
{
    TCalcSchedule& grid = GridTable();
    TCalcSchedule& assets = Assets();
    for (int r = 0; r < grid.RowCount(); ++r) {
        const int a = AssetOfRow(r);
        if (a >= 0)
            UpdateGridEntryBook(assets, a, r);
    }
    // A row not yet an asset offers the group's defaults of the book shown.
    const QString book = Dm().ceScreenBook->Text();
    // Maps a book letter to the suffix of the group's default columns; for example, book B reads
    // DefaultMethodI and book F reads DefaultMethod.
    static const QHash<QString, QString> suffix = {{u"F"_s, QString()}, {u"A"_s, u"A"_s}, {u"C"_s, u"C"_s},
                                                   {u"B"_s, u"I"_s},    {u"S"_s, u"S"_s}, {u"O"_s, u"O"_s}};
    TCalcSchedule& groups = *Dm().soAssetGroups;
    const QString method = CellAt(groups, groups.Current(), u"DefaultMethod"_s + suffix.value(book));
    const QString life = CellAt(groups, groups.Current(), u"DefaultLife"_s + suffix.value(book));
    for (int r = 0; r < grid.RowCount(); ++r) {
        // Only empty, unlinked rows take the defaults; rows holding entries keep them.
        if (AssetOfRow(r) < 0 && GridEmptyRow(r)) {
            SetCellAt(grid, r, u"Method"_s, method);
            SetCellAt(grid, r, u"Life"_s, life);
        }
    }
}

// First saves the old book's figures, then recalculates, then loads the new book, then recomputes
// totals.
void TFmZazGrid::cbBookClick()
{
    UpdateAssetBook();
    ModuleRecalc();
    UpdateGridBook();
    RecalcGrid();
}

void TFmZazGrid::UpdateBooks()
{
    TDmDClc& dm = Dm();
    const struct {
        const char16_t* Letter;
        TCalcElement* Keep;
        TQoCheckBox* Box;
    } books[] = {{u"A", dm.ceKeepAMT, cbAMT},
                 {u"C", dm.ceKeepACE, cbACE},
                 {u"B", dm.ceKeepInt, cbInternal},
                 {u"S", dm.ceKeepState, cbState},
                 {u"O", dm.ceKeepOther, cbOther}};
    for (const auto& b : books) {
        // A book that is not kept is disabled, and if it was the screen book, the screen book
        // falls back to F. Book F is always enabled.
        const bool kept = b.Keep->AsBoolean();
        if (!kept && dm.ceScreenBook->Text() == QStringView(b.Letter))
            dm.ceScreenBook->SetText(u"F"_s);
        b.Box->setEnabled(kept);
    }
    if (dm.ceScreenBook->Text().isEmpty())
        dm.ceScreenBook->SetText(u"F"_s);
    cbReg->setEnabled(true);
    // FLastBook follows the screen book so the next write-back goes to the book shown.
    FLastBook = dm.ceScreenBook->Text();
    for (TQoCheckBox* box : {cbReg, cbAMT, cbACE, cbInternal, cbState, cbOther})
        box->UpdateFromElement();
}

void TFmZazGrid::UpdateGroups()
{
    TCalcSchedule& groups = *Dm().soAssetGroups;
    // With no groups there is nothing to show, so the page hands over to the summary.
    if (groups.RowCount() == 0) {
        if (IZazMenu* menu = ZazMenu())
            menu->mnSummaryClick();
        return;
    }
    // Blocked signals keep the rebuild from running tcChanging and tcChange for each tab added or
    // removed.
    const QSignalBlocker block(tc);
    while (tc->count() > 0)
        tc->removeTab(0);
    for (int g = 0; g < groups.RowCount(); ++g)
        tc->addTab(CellAt(groups, g, u"Description"_s));
    tc->setCurrentIndex(std::clamp(groups.Current(), 0, groups.RowCount() - 1));
}

void TFmZazGrid::ChangePage()
{
    // Tabs are rebuilt only when groups outnumber them, and the current tab is then set without
    // the change handlers.
    if (tc->count() < Dm().soAssetGroups->RowCount())
        UpdateGroups();
    const QSignalBlocker block(tc);
    tc->setCurrentIndex(Dm().soAssetGroups->Current());
}

int TFmZazGrid::TabCount() const { return tc->count(); }

void TFmZazGrid::SyncGridFields()
{
    const int row = Grid->Row();
    // The columns are rebuilt from the stored ActiveGrid list, and the cursor row is kept at
    // column 0.
    Grid->SetColumns(ZazGridColumns(ZazReadGridList(u"ActiveGrid"_s)));
    if (DmDClc && DmDClc->soAssetGroups->RowCount() > 0)
        Grid->SetColumnTitle(u"Description"_s,
                             CellAt(*DmDClc->soAssetGroups, DmDClc->soAssetGroups->Current(), u"Description"_s));
    if (row >= 0)
        Grid->SetCursor(row, 0);
}

void TFmZazGrid::RememberCurrentRow()
{
    const int row = Grid->Row();
    if (row < 0 || row >= GridTable().RowCount())
        return;
    // The description and acquisition date together name the row that SetCursorPosition looks for
    // after the next fill.
    CurrName = CellAt(GridTable(), row, u"Description"_s);
    CurrDateAcq = CellAt(GridTable(), row, u"DateAcq"_s);
}

void TFmZazGrid::SetCursorPosition()
{
    TCalcSchedule& grid = GridTable();
    int target = grid.RowCount() - 1;
    // The first row matching both wins, and the last row is used when none matches. Both values
    // are then cleared so a later fill does not reuse them.
    for (int r = 0; r < grid.RowCount(); ++r) {
        if (CellAt(grid, r, u"Description"_s) == CurrName && CellAt(grid, r, u"DateAcq"_s) == CurrDateAcq) {
            target = r;
            break;
        }
    }
    CurrName.clear();
    CurrDateAcq.clear();
    Grid->SetCursor(target, 0);
}

void TFmZazGrid::RecalcGrid()
{
    if (!clc)
        return;
    clc->CalcTotals();
    Grid->RefreshCells();
    lbCost->setText(AmountDisplay(QString::number(clc->TotCost())));
    lbCurrZaz->setText(AmountDisplay(QString::number(clc->TotZaz())));
    lbSec179Tot->setText(AmountDisplay(QString::number(clc->Sec179().TotalUsed())));
    // The available Section 179 figure is the screen book's.
    lbAvailable->setText(AmountDisplay(
        QString::number(clc->Sec179().GetTotalAvailable(GetBookIndex(Dm().ceScreenBook->Text())))));
}

// ---------------------------------------------------------------- rows

const QStringList& TFmZazGrid::GetColumnsToIgnore()
{
    // Upper-case names split on dollars; GridEmptyRow ignores these columns whatever they hold.
    static const QStringList ignore =
        u"ASSETTYPE$METHOD$LIFE$SCH4562$INDEX4562$TANGLOC$TANGLINE$DEPCLC$ZAZ0$ZAZ1$ZAZ2$ZAZ3$ZAZ4$ZAZ5$ACCUM$MIDQTR$"
        u"INDEX4562NAME$TANGLOCNAME$PERCENTBUSCLC$PERCENTBUS$SPECALLCLC$REGMETH$REGLIFE$REGCOST$AMTMETH$AMTLIFE$"
        u"INTERIM$AVAILABLESEC179$AUTOMAXSEC179$RECNUM$SPECALLOWANCE$BONUSDEP$ZONE179"_s.split(u'$');
    return ignore;
}

bool TFmZazGrid::GridEmptyRow(int row) const
{
    TCalcSchedule& grid = GridTable();
    // A row out of range counts as empty.
    if (row < 0 || row >= grid.RowCount())
        return true;
    for (const TDataGridColumn& column : Grid->Columns()) {
        if (!column.InUse || GetColumnsToIgnore().contains(column.Field.toUpper()))
            continue;
        QString text = CellAt(grid, row, column.Field);
        if (!column.EditMask.isEmpty())
            text.remove(QRegularExpression(u"[()\\-/]"_s));
        if (!text.trimmed().isEmpty())
            return false;
    }
    return true;
}

void TFmZazGrid::ReorderAssets(const std::vector<int>& order)
{
    TCalcSchedule& assets = Assets();
    const int cTemp = assets.ColumnIndex(u"Temp");
    // Temp is renumbered from 0 in the given order, and assets left out follow in their present
    // order. For example, three assets with order {2, 0} get Temp 0, 1 and 2 as assets 2, 0 and 1,
    // and the sort puts them in that order.
    std::vector<bool> placed(size_t(assets.RowCount()), false);
    int pos = 0;
    for (int a : order) {
        assets.Row(a)->Cell(cTemp).SetText(QString::number(pos++));
        placed[size_t(a)] = true;
    }
    for (int a = 0; a < assets.RowCount(); ++a)
        if (!placed[size_t(a)])
            assets.Row(a)->Cell(cTemp).SetText(QString::number(pos++));
    assets.Sort(u"Temp\t1"_s);
}

void TFmZazGrid::ResortZazAssets()
{
    TCalcSchedule& grid = GridTable();
    bool allEmpty = true;
    // A grid with no entries leaves the assets alone.
    for (int r = 0; r < grid.RowCount() && allEmpty; ++r)
        allEmpty = GridEmptyRow(r);
    if (allEmpty)
        return;
    TCalcSchedule& assets = Assets();
    std::vector<int> order;
    std::vector<int> rowOfOrder;
    for (int r = 0; r < grid.RowCount(); ++r) {
        int a = AssetOfRow(r);
        if (a < 0) {
            // A row left blank is no asset: moving rows never adds one.
            if (GridEmptyRow(r))
                continue;
            // Its asset fields and a first book row for FLastBook are filled from the row.
            a = assets.AddRow();
            for (const QString& field : kNewAssetFields)
                SetCellAt(assets, a, field, CellAt(grid, r, field));
            TCalcSchedule& books = *assets.GetEmbSch(a, 0);
            const int b = books.AddRow();
            SetCellAt(books, b, u"Book"_s, FLastBook);
            for (const QString& field : kNewBookFields)
                SetCellAt(books, b, field, CellAt(grid, r, field));
        }
        order.push_back(a);
        rowOfOrder.push_back(r);
    }
    ReorderAssets(order);
    const int gRecnum = grid.ColumnIndex(u"recnum");
    // After the reorder, the asset for the i-th linked row has Temp i; clearing every recnum first
    // and setting i on that row keeps grid and assets linked.
    for (int r = 0; r < grid.RowCount(); ++r)
        grid.Row(r)->Cell(gRecnum).SetText(QString());
    for (size_t i = 0; i < rowOfOrder.size(); ++i)
        grid.Row(rowOfOrder[i])->Cell(gRecnum).SetText(QString::number(i));
    // AppendAsset then continues after the last asset.
    FLastSavedIndex = assets.RowCount() - 1;
}

void TFmZazGrid::GridRowMoved(int from, int to)
{
    TCalcSchedule& grid = GridTable();
    if (from < 0 || to < 0 || from >= grid.RowCount() || to >= grid.RowCount() || from == to)
        return;
    // Edits and new rows become assets first, so the order below covers them.
    UpdateAssetGroup();
    std::vector<int> rows(size_t(grid.RowCount()));
    for (int r = 0; r < grid.RowCount(); ++r)
        rows[size_t(r)] = r;
    // Repeats the move on row numbers: moving row 0 to 2 of four gives [1, 2, 0, 3], and the
    // assets are ordered as those rows' assets.
    rows.erase(rows.begin() + from);
    rows.insert(rows.begin() + to, from);
    std::vector<int> order;
    for (int r : rows)
        if (const int a = AssetOfRow(r); a >= 0)
            order.push_back(a);
    // The moved row is remembered so the refill puts the cursor on it.
    CurrName = CellAt(grid, from, u"Description"_s);
    CurrDateAcq = CellAt(grid, from, u"DateAcq"_s);
    ReorderAssets(order);
    UpdateGridGroup(true);
}

// ---------------------------------------------------------------- sorting

// Dates of the register read by the engine's rule for two-digit years, so
// a sort orders them as the depreciation does.
std::function<QDate(const QString&)> TFmZazGrid::ZazDateReader()
{
    const int taxYear = Dm().Ctx().Host.TaxYear;
    return [taxYear](const QString& text) {
        bool ok = false;
        const TZazDay day = DayOfText(text, taxYear, &ok);
        // A text that does not read as a day gives a null date.
        return ok && day ? DateOfDay(day) : QDate();
    };
}

void TFmZazGrid::GridCustomTitleButtonClick(const QString& field, bool ascending)
{
    TCalcSchedule& grid = GridTable();
    const QString direction = ascending ? u"1"_s : u"0"_s;
    // Ties are broken by ascending description, except when the sort is by description itself.
    QString spec = field + u'\t' + direction;
    if (field.compare(u"Description"_s, Qt::CaseInsensitive) != 0)
        spec += u"\nDescription\t1"_s;
    grid.Sort(spec, ZazDateReader());
    Grid->Reload();
    // The assets are reordered to follow the sorted grid, so both stay linked.
    ResortZazAssets();
    if (!Contains(kBookSortFields, field))
        SortOtherGroups(field, ascending);
    // The cursor goes to the table's current row, or row 0 when there is none.
    Grid->SetCursor(std::max(0, grid.Current()), 0);
}

void TFmZazGrid::SortOtherGroups(const QString& field, bool ascending)
{
    TDmDClc& dm = Dm();
    TCalcSchedule& groups = *dm.soAssetGroups;
    const QString direction = ascending ? u"1"_s : u"0"_s;
    const bool byLocationName = field.compare(u"TangLocName"_s, Qt::CaseInsensitive) == 0;
    QStringList fsTangLocNameSorted;
    TTangLoc& locations = dm.Engine().Tang().Loc();
    if (byLocationName) {
        // Location codes are taken as 1 to Count, and their names are sorted ignoring letter case.
        for (int i = 1; i <= locations.Count(); ++i)
            fsTangLocNameSorted << locations.GetName(QString::number(i));
        fsTangLocNameSorted.sort(Qt::CaseInsensitive);
    }
    for (int g = 0; g < groups.RowCount(); ++g) {
        // The current group was already sorted through the grid.
        if (g == groups.Current())
            continue;
        TCalcSchedule& assets = *groups.GetEmbSch(g, 0);
        if (!byLocationName) {
            QString spec = field + u'\t' + direction;
            if (field.compare(u"Description"_s, Qt::CaseInsensitive) != 0)
                spec += u"\nDescription\t1"_s;
            assets.Sort(spec, ZazDateReader());
            continue;
        }
        // The other groups hold only the codes: they sort by the position of
        // each code's name among the names sorted (a name not there first).
        const int cTemp = assets.ColumnIndex(u"Temp");
        for (int a = 0; a < assets.RowCount(); ++a) {
            const QString name = locations.GetName(CellAt(assets, a, u"TangLoc"_s));
            // A name missing from the sorted list gets indexOf -1 + 1 = 0 and sorts first. Temp is
            // overwritten here, and the next fill of that group numbers it afresh.
            assets.Row(a)->Cell(cTemp).SetText(QString::number(int(fsTangLocNameSorted.indexOf(name)) + 1));
        }
        assets.Sort(u"Temp\t"_s + direction + u"\nDescription\t1"_s);
    }
}

// ---------------------------------------------------------------- the asset dialog and deleting

void TFmZazGrid::mnRecordViewClick()
{
    const int row = Grid->Row();
    // An empty or unlinked row opens the dialog for a new asset; otherwise the row's link is
    // passed, which after a fill is the asset's index.
    if (row < 0 || GridEmptyRow(row) || CellAt(GridTable(), row, u"recnum"_s).isEmpty())
        ShowAssetDetail(-1);
    else
        ShowAssetDetail(CellAt(GridTable(), row, u"recnum"_s).toInt());
}

void TFmZazGrid::ShowAssetDetail(int recordNumber)
{
    // Grid edits are written back and recalculated first, so the dialog sees them.
    RememberCurrentRow();
    UpdateAssetGroup();
    ModuleRecalc();
    TZazDialogParam p;
    p.recnum = recordNumber;
    int result = mrCancel;
    {
        // While the dialog is open, DoingDialog keeps PageFormDeactivate from writing the grid
        // back.
        DoingDialog = true;
        const auto done = qScopeGuard([this] { DoingDialog = false; });
        result = ShowZazDialog(u"TFmDgAsset"_s, p, this);
    }
    const bool cancelled = result != mrOk;
    int rowToShow = p.recnum;
    // A new asset whose dialog was cancelled is removed again, and the cursor goes back to the row
    // it was on.
    if (cancelled && p.IsNew) {
        TCalcSchedule& assets = Assets();
        if (p.recnum >= 0 && p.recnum < assets.RowCount())
            assets.DeleteRecord(p.recnum);
        const int current = Grid->Row();
        rowToShow = current >= 0 && current < GridTable().RowCount()
                        ? CellAt(GridTable(), current, u"recnum"_s).toInt()
                        : GridTable().RowCount() - 2;
    }
    QCoreApplication::processEvents();
    ModuleRecalc();
    Dm().CalculateDepreciation4562s();
    UpdateGridGroup(true);
    const int rows = GridTable().RowCount();
    // A record number stands for a row here, as the fill puts asset i on row i; an out-of-range
    // value lands on the last row.
    Grid->SetCursor(rowToShow >= 0 && rowToShow < rows ? rowToShow : rows - 1, 0);
    if (IZazMenu* menu = ZazMenu())
        menu->ShowAssetButtonsOnToolbar(true);
}

void TFmZazGrid::sbDeleteClick()
{
    TCalcSchedule& grid = GridTable();
    const int row = Grid->Row();
    if (row >= 0 && row < grid.RowCount()) {
        const int asset = AssetOfRow(row);
        // Only a row that is an asset asks for confirmation; an unlinked row just vanishes on the
        // refill.
        if (asset >= 0) {
            // Deleting takes the asset's books and history with it: the preparer says so first.
            const QString name = CellAt(grid, row, u"Description"_s);
            if (!Confirm(u"The asset \"%1\" will be deleted. Continue?"_s.arg(name)))
                return;
        }
        const bool last = row == grid.RowCount() - 1;
        // The next row's name and date are remembered so the cursor lands on the row that takes
        // the deleted one's place. After deleting the last row, the refill puts the cursor on the
        // new last row.
        if (!last) {
            CurrName = CellAt(grid, row + 1, u"Description"_s);
            CurrDateAcq = CellAt(grid, row + 1, u"DateAcq"_s);
        }
        if (asset >= 0)
            Assets().DeleteRecord(asset);
        UpdateGridGroup(!last);
    }
    Grid->viewport()->update();
    ResortZazAssets();
}

// ---------------------------------------------------------------- selection, tabs, activation

void TFmZazGrid::GridSelectCell(int column, int row, bool& canSelect)
{
    // A selection that starts while another is still being handled is refused.
    if (FSelecting) {
        canSelect = false;
        return;
    }
    FSelecting = true;
    const auto done = qScopeGuard([this] { FSelecting = false; });
    canSelect = true;
    // During a fill every move is accepted without checks.
    if (FFilling)
        return;
    // The cell being left is checked first; the checker shows its own message.
    const int leftRow = Grid->Row();
    const QString leftField = Grid->ShownField(Grid->Col());
    if (clc && leftRow >= 0 && leftRow < GridTable().RowCount() && !leftField.isEmpty()) {
        const QString text = CellAt(GridTable(), leftRow, leftField);
        if (TGridInputChecker::NeedToValidateField(leftField, text)) {
            TGridInputChecker checker(Dm().Ctx(), GridTable(), *clc);
            TellThePreparer(checker);
            // A refused entry keeps the cursor in its cell.
            if (!checker.ColumnInputValid(leftRow, leftField, text)) {
                canSelect = false;
                return;
            }
        }
    }
    RecalcGrid();
    const int current = Grid->Row();
    // A new row rebinds the whole panel; staying in the row re-enables the panel only after a
    // field in kSelectRecheckFields.
    if (row != current)
        SyncRowAndPanel(row);
    else if (AssetOfRow(row) >= 0 && Contains(kSelectRecheckFields, Grid->ShownField(column)))
        EnablepcFields(row);
    QStringList lines;
    if (row >= 0 && row < GridTable().RowCount())
        Dm().Engine().Diags.AssetDiag.GetCurrent(row, lines);
    mmDiagnostics->setPlainText(lines.join(u'\n'));
    // The diagnostics tab shows only while the row has diagnostic lines.
    pc->setTabVisible(pc->indexOf(tsDiag), !lines.isEmpty());
}

void TFmZazGrid::tcChanging()
{
    UpdateAssetGroup();
    ModuleRecalc();
}

void TFmZazGrid::tcChange()
{
    if (!Grid->hasFocus() && isVisible())
        Grid->setFocus();
    // Only now does the group change, after tcChanging has saved the old one.
    Dm().soAssetGroups->SetCurrent(tc->currentIndex());
    pc->setCurrentWidget(tsOther);
    UpdateGridGroup(false);
}

void TFmZazGrid::QoPlaceDiagnosticCursor()
{
    // Pending events run first, so the grid is ready before the cursor moves.
    QCoreApplication::processEvents();
    if (ZazDiagnosticsOpen() && ZazDiagnosticsRow() != -1) {
        // The dialog counts the title row; the grid's rows start below it.
        Grid->SetCursor(ZazDiagnosticsRow() - 1, 0);
        // Resetting to -1 makes the row be used only once.
        ZazDiagnosticsRow() = -1;
    }
}

bool TFmZazGrid::event(QEvent* e)
{
    // The posted event is handled here and not passed on; an exception from it is shown.
    if (e->type() == QO_PLACEDIAGNOSTICCURSOR) {
        try {
            QoPlaceDiagnosticCursor();
        } catch (const std::exception& error) {
            ShowException(error);
        }
        return true;
    }
    return TPageForm::event(e);
}

void TFmZazGrid::PageFormActivate()
{
    FmZazGrid = this;
    if (!clc)
        PageCreate();
    // Clearing the last activity forces the next panel sync to rebuild the index list.
    LastActivity.clear();
    if (IZazMenu* menu = ZazMenu())
        menu->ShowAssetButtonsOnToolbar(true);
    // Books are settled before the groups; UpdateGroups may hand over to the summary when there
    // are no groups, and then nothing more runs.
    UpdateBooks();
    UpdateGroups();
    if (Dm().soAssetGroups->RowCount() == 0)
        return;
    pc->setCurrentWidget(tsOther);
    SyncGridFields();
    UpdateGridGroup(false);
    RebuildIndexList(edSch4562->text());
    if (ZazDiagnosticsOpen() && ZazDiagnosticsRow() >= 0)
        QCoreApplication::postEvent(this, new QEvent(QO_PLACEDIAGNOSTICCURSOR));
    bool canSelect = true;
    // Runs the checks, panel sync and diagnostics for the starting cell, as a selection would.
    GridSelectCell(std::max(0, Grid->Col()), Grid->Row(), canSelect);
    SyncRowAndPanel(Grid->Row());
}

void TFmZazGrid::PageFormDeactivate(bool fromDiagnostics)
{
    if (DoingDialog)
        return;
    // The diagnostics dialog has already made another group current: the
    // rows shown belong to the group before, and must not be written into it.
    if (fromDiagnostics && ZazDiagnosticsOpen() && ZazDiagnosticsRow() >= 0)
        return;
    if (!DmDClc)
        return;
    // The grid is saved into its group whenever the page is left.
    UpdateAssetGroup();
    if (IZazMenu* menu = ZazMenu())
        menu->ShowAssetButtonsOnToolbar(false);
}

void TFmZazGrid::Recalculate(QObject*)
{
    // Acts only on marks set earlier and clears each mark once acted on; re-enabling waits for a
    // linked row.
    if (ScreenNeedsRecalc) {
        RecalcGrid();
        ScreenNeedsRecalc = false;
    }
    if (ScreenNeedsReenable && AssetOfRow(Grid->Row()) >= 0) {
        EnablepcFields(Grid->Row());
        ScreenNeedsReenable = false;
    }
}

// ---------------------------------------------------------------- the detail panel

void TFmZazGrid::SyncRowAndPanel(int row)
{
    TCalcSchedule& grid = GridTable();
    if (row < 0 || row >= grid.RowCount())
        return;
    // Each panel control is bound to the row's own cell, so it shows and follows that cell.
    const auto bind = [&](IBoundControl* control, const QString& column) {
        control->SetCalc(grid.GetSchItem(row, column));
    };
    bind(edBusUseOvr, u"PercentBusOvr"_s);
    bind(edAltRecov, u"AltRecov"_s);
    bind(edAmortCode, u"AmortCode"_s);
    bind(edSalvage, u"Salvage"_s);
    bind(edITC, u"ITC"_s);
    bind(edDateSold, u"Sold"_s);
    bind(edStimComboDS, u"StimulusOvr"_s);
    bind(edSch4562, u"Sch4562"_s);
    bind(cmIndex4562, u"Index4562"_s);
    bind(cmTangLoc, u"TangLoc"_s);
    bind(edTangLine, u"TangLine"_s);
    bind(cbMidQtr, u"MidQtr"_s);
    const QString schedule = CellAt(grid, row, u"Sch4562"_s);
    // The index list is rebuilt only when the row's schedule differs from the one it was built
    // for.
    if (schedule != LastActivity)
        RebuildIndexList(schedule);
    bind(edTotMiles, u"TotMiles"_s);
    bind(edBusMiles, u"BusMiles"_s);
    bind(edCommMiles, u"CommMiles"_s);
    bind(edPercentBusOvr, u"PercentBusOvr"_s);
    bind(edVIN, u"VIN"_s);
    bind(edPersUse, u"PersUse"_s);
    bind(edPrinUse, u"PrinUse"_s);
    bind(edOtherVeh, u"OtherVeh"_s);
    edSep11OvrFollow();
    TDmDClc& dm = Dm();
    const QString index = CellAt(grid, row, u"Index4562"_s);
    // The edits show names worked out from the codes; an empty schedule or location code shows
    // nothing.
    edIndex4562Name->setText(dm.cs4562Zaz && !schedule.isEmpty()
                                 ? dm.cs4562Zaz->GetIndex4562Name(schedule, index.toInt())
                                 : QString());
    const QString code = CellAt(grid, row, u"TangLoc"_s);
    edTangLocName->setText(code.isEmpty() ? QString() : dm.Engine().Tang().Loc().GetName(code));
    EnablepcFields(row);
}

void TFmZazGrid::RebuildIndexList(const QString& schedule)
{
    TDmDClc& dm = Dm();
    // The list is left alone when there is no 4562 data or the return is the only activity.
    if (!dm.cs4562Zaz || dm.cs4562Zaz->ReturnIsTheOnlyActivity())
        return;
    cmIndex4562->SetItems(dm.cs4562Zaz->SetupIndexComboBox(schedule).Items);
    LastActivity = schedule;
}

void TFmZazGrid::edSep11OvrFollow()
{
    const QString value = edStimComboDS->Calc() ? edStimComboDS->Calc()->Text() : QString();
    static const QHash<QString, QString> texts = {{u"None"_s, u"Asset does not qualify"_s},
                                                  {u"NYL"_s, u"Qualified NYL"_s},
                                                  {u"Bio"_s, u"Qualified Biomass"_s},
                                                  {u"GO"_s, u"Qualified Go Zone"_s}};
    // Any other value, including an empty one, reads "Use Calculation".
    edSep11Ovr->setText(texts.value(value, u"Use Calculation"_s));
}

void TFmZazGrid::EnableLabelled(QWidget* edit, bool on)
{
    EnableControl(edit, on);
    // A control's caption follows it, found as the label whose buddy it is.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->buddy() == edit)
            EnableControl(label, on);
}

QString TFmZazGrid::SpecAllowanceText(TAsset& a) const
{
    TDmDClc& dm = Dm();
    const QString lives = dm.ceStimulusLives->Text();
    bool allElectedOut = true;
    // The election is off when all six lives are listed in ceStimulusLives. Otherwise it holds
    // unless the asset's own life is listed: with "$5$$7$", life 7 has no election and life 3 has
    // one.
    for (const char16_t* life : {u"$3$", u"$5$", u"$7$", u"$10$", u"$15$", u"$20$"})
        allElectedOut = allElectedOut && lives.contains(QStringView(life));
    const bool election =
        !allElectedOut && !lives.contains(u'$' + QString::number(a.Life().AsInt()) + u'$');
    // In the stimulus period, qualifying needs both the stimulus calculation and the election;
    // outside it, the special allowance calculation decides.
    const bool qualifies = a.InStimulusPeriod() ? a.StimulusClc && election : a.SpecAllClc;
    if (qualifies)
        return u"Asset qualifies"_s;
    if (a.AssetType.AsChar() == u'M')
        return u"Asset does not qualify"_s;
    const QChar method = a.Method().AsChar();
    // An asset that met every one of these tests, yet has no election, reads as elected out.
    const bool electedOut = a.InStimulusPeriod() &&
                            a.DateAcq.AsDate() >= dm.Ctx().ProgDates->CurrYear().Start().AsDate() &&
                            a.PercentBus.AsReal() > 0.5 && QStringView(u"M23").contains(method) &&
                            a.Life().AsInt() <= 20 && (a.IsAfterStimBonus50PerEndDate() || !a.UsedProperty);
    return electedOut && !election ? u"Elected not to apply"_s : u"Asset does not qualify"_s;
}

void TFmZazGrid::EnablepcFields(int row)
{
    TDmDClc& dm = Dm();
    if (row < 0 || row >= GridTable().RowCount())
        return;
    TCurrentAsset asset(dm.Ctx());
    TAsset& a = *asset;
    // The row is loaded into a working asset for the screen book, and its special allowance and
    // stimulus flags are worked out before any rule reads them.
    a.BookIndex = GetBookIndex(dm.ceScreenBook->Text());
    a.LoadGridRecord(row);
    a.SetSpecAllClc();
    a.SetStimulusClc();
    const QChar method = a.Method().AsChar();
    const QChar type = a.AssetType.AsChar();
    const bool currentOrNext = a.CurrAcq() == caCurrent || a.CurrAcq() == caNext;
    EnableLabelled(edSep11Ovr, a.IsStimulusAsset() && currentOrNext);
    // Each control is enabled by the method or type letter. For example, method 2 enables the
    // alternate recovery, and the ITC when the cost is above 0, but not the salvage.
    EnableLabelled(edAltRecov, QStringView(u"23MO").contains(method));
    EnableLabelled(edAmortCode, type == u'C' || type == u'M');
    EnableLabelled(edSalvage, QStringView(u"5BDS").contains(method));
    EnableLabelled(edITC, QStringView(u"23AMO").contains(method) && a.Cost().AsInt() > 0);
    EnableLabelled(edDateSold, !a.DateAcq.Empty());
    const bool onlyReturn = dm.cs4562Zaz ? dm.cs4562Zaz->ReturnIsTheOnlyActivity() : true;
    // The activity tests call into cs4562Zaz only when onlyReturn is false, which needs cs4562Zaz
    // to exist.
    EnableControl(edSch4562, !onlyReturn && dm.cs4562Zaz->NumActivities() > 1);
    EnableLabelled(edIndex4562Name,
                   !onlyReturn && dm.cs4562Zaz->SchsInActivity(dm.cs4562Zaz->SchToAct(
                                      CellAt(GridTable(), row, u"Sch4562"_s))) > 1);
    TTangProgram& tang = dm.Engine().Tang();
    EnableLabelled(edTangLocName, tang.HasProgram() && tang.Loc().Count() > 1);
    EnableLabelled(edTangLine, tang.IsFLInstalled());
    const int life = int(a.Life().AsInt());
    const bool programMidQtr = dm.Ctx().CalcOps.ProgramDeterminesMidQtr;
    // Mid-quarter stays off for lives 27, 31 and 39, and for current or next-year assets when the
    // program decides mid-quarter.
    EnableControl(cbMidQtr, !a.DateAcq.Empty() && QStringView(u"23M").contains(method) && life != 27 &&
                                life != 31 && life != 39 && !(currentOrNext && programMidQtr));
    lbMQApplies->setVisible(dm.Ctx().CalcOps.Over40PercentInLastQtr());
    lbSpecAllclc->setText(SpecAllowanceText(a));

    // The auto tab belongs to types A, E, N, S and T.
    const bool autoTab = QStringView(u"AENST").contains(type) && type != u' ';
    const int autoIndex = pc->indexOf(tsAuto);
    if (pc->isTabVisible(autoIndex) != autoTab) {
        // Other is made current before auto is hidden, so a hidden tab is never current, and a
        // newly shown auto tab becomes current.
        if (!autoTab)
            pc->setCurrentWidget(tsOther);
        pc->setTabVisible(autoIndex, autoTab);
        if (autoTab)
            pc->setCurrentWidget(tsAuto);
    }
    if (autoTab)
        lbBusMiles->setText(a.Auto.PercentBusClc().AsSinglePercent());
}

void TFmZazGrid::pcForceUpdate()
{
    // Every bound control on the three tabs rereads its cell.
    for (QWidget* tab : {tsOther, tsAuto, tsDiag})
        for (QWidget* w : tab->findChildren<QWidget*>())
            if (auto* bound = dynamic_cast<IBoundControl*>(w))
                bound->UpdateFromElement();
    // The two hidden combos sit on the page, not on a tab, so they are refreshed by name.
    cmTangLoc->UpdateFromElement();
    cmIndex4562->UpdateFromElement();
}
