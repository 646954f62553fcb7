/*
 * Shows one summed line per asset group for the book picked by the six book boxes, with column
 * headings and totals lined up under the list's tab stops, and carries out the group commands. The
 * buttons, the list's context menu, double-click and the Delete key all call the same command
 * methods through Guarded, so a failing command shows its error instead of leaving the handler.
 * DoActivate runs UpdateBooks before UpdateGroups so the list is summed for a book that is still
 * kept. UpdateGroups refills the list through FillListBox and then keeps the schedule's current
 * group, the list's selection and ceScreenGroup in step.
 */
#include "modules/depreciation/screens/UZazSummary.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/print/PrintElements.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/module/LoadedDm.h"
#include "modules/depreciation/module/retZaz.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const TSkarboClass RegisteredFmZazSummary(u"TFmZazSummary", [](QWidget* parent) { return new TFmZazSummary(parent); });

// A whole amount, padded on the left to the width and never cut.
// Amounts read as on the form: thousands separators, right-aligned in the column.
QString Column(qint64 amount, int width) { return u"%1"_s.arg(FormatAmount(amount), width); }

// Builds an empty right-aligned total label; its object name is what AlignColumns and the tests
// look it up by.
QLabel* AmountLabel(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}


// The list draws each field at its tab stop, whole characters of its font
// from the text's left edge; the headings and totals take the same places so
// that each amount's heading and total end where its column ends.
void AlignColumns(TFmZazSummary& page)
{
    // In a fixed-pitch font every digit has the advance of '0'. So with frame width f, digit width
    // d and tab stops 50, 66 and 81, the columns end at f+60d, f+74d and f+90d. That gives the
    // labels widths of f+50d for the group, then 10d, 14d and 16d.
    const QFontMetrics fm(page.ls->font());
    const int digit = fm.horizontalAdvance(u'0');
    const int left = page.ls->frameWidth();
    // These must match the widths FillListBox passes to Column (10, 8, 9), or the headings and
    // totals drift off their columns.
    const int widths[] = {10, 8, 9};  // the fields' widths in FillListBox
    int ends[3];
    for (int i = 0; i < 3; ++i)
        ends[i] = left + page.ls->TabStops.value(i) * digit + fm.horizontalAdvance(QString(widths[i], u'0'));
    // findChild returns null for a name no child has; that label is then left as it is.
    const auto fix = [&page](const QString& name, int width) {
        if (auto* label = page.findChild<QLabel*>(name))
            label->setFixedWidth(width);
    };
    const int start = left + page.ls->TabStops.value(0) * digit;
    fix(u"lbHeadGroup"_s, start);
    fix(u"lbTotals"_s, start);
    fix(u"lbHeadCost"_s, ends[0] - start);
    fix(u"lbHeadSec179"_s, ends[1] - ends[0]);
    fix(u"lbHeadZaz"_s, ends[2] - ends[1]);
    page.lbTotCost->setFixedWidth(ends[0] - start);
    page.lbTotSec179->setFixedWidth(ends[1] - ends[0]);
    page.lbTotZaz->setFixedWidth(ends[2] - ends[1]);
}

}  // namespace

// The member initialisers create every child widget before the body lays them out. pmnList is
// parented to the page, and each widget placed in a layout later gets the page as its parent.
TFmZazSummary::TFmZazSummary(QWidget* parent)
    : TPageForm(parent), ls(new TRkTabbedListBox), lbTotCost(AmountLabel(u"lbTotCost"_s)),
      lbTotSec179(AmountLabel(u"lbTotSec179"_s)), lbTotZaz(AmountLabel(u"lbTotZaz"_s)),
      bbDeleteGroup(new QPushButton(u"&Delete Asset Group"_s)),
      bbGroupMaintenance(new QPushButton(u"Group &Maintenance"_s)),
      bbNewGroup(new QPushButton(u" &New  Asset  Group"_s)), bbGotoSch(new QPushButton(u"Go To Schedule"_s)),
      sbPrior(new QToolButton), sbNext(new QToolButton), pmnList(new QMenu(this))
{
    setObjectName(u"FMDEPSUMMARY"_s);
    setWindowTitle(u"Depreciation Summary Screen"_s);
    HelpContext = 25;

    ls->setObjectName(u"ls"_s);
    // Each field after the description starts at its tab stop; AlignColumns measures from these
    // same stops.
    ls->SetTabStops({50, 66, 81});
    QFont fixed(u"Courier New"_s);
    fixed.setStyleHint(QFont::Monospace);
    ls->setFont(fixed);
    // The filter lets a right-click select the row under the pointer before the context menu's
    // commands are enabled.
    ls->viewport()->installEventFilter(this);
    ls->setContextMenuPolicy(Qt::CustomContextMenu);
    // A single click only moves the current group. A double click opens that group's schedule,
    // like Go To Schedule.
    ls->OnClick = [this](TRkTabbedListBox*) { Guarded([this] { lsClick(); }); };
    ls->OnDblClick = [this](TRkTabbedListBox*) { Guarded([this] { bbGotoSchClick(); }); };
    connect(ls, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmnList->popup(ls->viewport()->mapToGlobal(at)); });

    pmGoto = pmnList->addAction(u"&Go To Schedule"_s);
    pmGoto->setProperty("HelpContext", 26);
    pmMaintenance = pmnList->addAction(u"Group &Maintenance"_s);
    pmMaintenance->setShortcut(QKeySequence(Qt::ALT | Qt::Key_M));
    pmMaintenance->setProperty("HelpContext", 33);
    pmDelete = pmnList->addAction(u"&Delete Asset Group"_s);
    pmDelete->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    pmnList->addSeparator();
    pmNew = pmnList->addAction(u"&New Asset Group"_s);
    pmNew->setShortcut(QKeySequence(Qt::ALT | Qt::Key_N));
    pmNew->setProperty("HelpContext", 33);

    // All six boxes form one radio group bound to ceScreenBook, each writing its own letter. For
    // example, ticking AMT stores "A", and every box's click refills the list for the new book.
    const std::pair<TQoCheckBox**, std::pair<const char16_t*, const char16_t*>> books[] = {
        {&cbReg, {u"Regular Tax", u"F"}}, {&cbAMT, {u"AMT", u"A"}},     {&cbACE, {u"ACE", u"C"}},
        {&cbInternal, {u"Internal", u"B"}}, {&cbState, {u"State", u"S"}}, {&cbOther, {u"Other", u"O"}}};
    // The names are taken in the same order as the books table, one per entry.
    const char16_t* names[] = {u"cbReg", u"cbAMT", u"cbACE", u"cbInternal", u"cbState", u"cbOther"};
    auto* bookRow = new QHBoxLayout;
    int n = 0;
    for (const auto& [box, text] : books) {
        *box = new TQoCheckBox;
        (*box)->setObjectName(QString::fromUtf16(names[n++]));
        (*box)->setText(QString::fromUtf16(text.first));
        (*box)->CheckedValue = QString::fromUtf16(text.second);
        (*box)->RadioGroup = u"ScreenBook"_s;
        (*box)->AllowClear = false;
        (*box)->SetCalcNm(u"DmDClc.ceScreenBook"_s);
        (*box)->OnClick = [this](TQoCheckBox*) { Guarded([this] { cbRegClick(); }); };
        bookRow->addWidget(*box);
    }
    bookRow->addStretch();

    for (auto [button, name] : {std::pair{bbDeleteGroup, u"bbDeleteGroup"_s}, {bbGroupMaintenance, u"bbGroupMaintenance"_s},
                                {bbNewGroup, u"bbNewGroup"_s}, {bbGotoSch, u"bbGotoSch"_s}})
        button->setObjectName(name);
    sbPrior->setObjectName(u"sbPrior"_s);
    sbNext->setObjectName(u"sbNext"_s);
    sbPrior->setArrowType(Qt::UpArrow);
    sbNext->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {sbPrior, sbNext})
        b->setToolTip(u"Change position of selected Asset Group"_s);

    auto* title = new QLabel(u"Depreciation Summary Screen"_s);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    title->setFont(big);

    // The headings and totals stand over and under the list's own columns
    // (AlignColumns places them once the list's font is known).
    auto* headings = new QGridLayout;
    headings->setHorizontalSpacing(0);
    const auto heading = [headings](const QString& name, const QString& text, int row, int column, int span,
                                    Qt::Alignment align) {
        auto* label = new QLabel(text);
        label->setObjectName(name);
        label->setAlignment(align);
        headings->addWidget(label, row, column, 1, span);
        return label;
    };
    // This caption spans grid columns 2 and 3, so it stands over the Section 179 and Depreciation
    // headings together.
    heading(u"lbHeadExpense"_s, u"------Current Expense------"_s, 0, 2, 2, Qt::AlignCenter);
    heading(u"lbHeadGroup"_s, u"Asset Group"_s, 1, 0, 1, Qt::AlignLeft);
    heading(u"lbHeadCost"_s, u"Cost"_s, 1, 1, 1, Qt::AlignRight);
    heading(u"lbHeadSec179"_s, u"Section 179"_s, 1, 2, 1, Qt::AlignRight);
    heading(u"lbHeadZaz"_s, u"Depreciation"_s, 1, 3, 1, Qt::AlignRight)
        ->setToolTip(u"Current Depreciation + Section 179"_s);
    // The stretch in column 4 keeps columns 0 to 3 at the fixed widths AlignColumns gives them
    // instead of spreading them.
    headings->setColumnStretch(4, 1);

    auto* totals = new QHBoxLayout;
    totals->setSpacing(0);
    auto* totalsCaption = new QLabel(u"Totals:"_s);
    totalsCaption->setObjectName(u"lbTotals"_s);
    totals->addWidget(totalsCaption);
    for (QLabel* l : {lbTotCost, lbTotSec179, lbTotZaz}) {
        l->setFont(fixed);
        totals->addWidget(l);
    }
    totals->addStretch();

    auto* move = new QVBoxLayout;
    move->addStretch();
    move->addWidget(sbPrior);
    move->addWidget(sbNext);
    move->addStretch();
    auto* list = new QHBoxLayout;
    list->addWidget(ls, 1);
    list->addLayout(move);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {bbGotoSch, bbNewGroup, bbGroupMaintenance, bbDeleteGroup})
        buttons->addWidget(b);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(headings);
    layout->addLayout(list, 1);
    layout->addLayout(totals);
    layout->addLayout(bookRow);
    layout->addLayout(buttons);

    // Each signal is bound to a member pointer called through Guarded, so buttons and menu items
    // share one handler per command.
    const auto bind = [this](auto* sender, auto signal, void (TFmZazSummary::*command)()) {
        connect(sender, signal, this, [this, command] { Guarded([this, command] { (this->*command)(); }); });
    };
    bind(bbGotoSch, &QPushButton::clicked, &TFmZazSummary::bbGotoSchClick);
    bind(bbNewGroup, &QPushButton::clicked, &TFmZazSummary::bbNewGroupClick);
    bind(bbGroupMaintenance, &QPushButton::clicked, &TFmZazSummary::bbGroupMaintenanceClick);
    bind(bbDeleteGroup, &QPushButton::clicked, &TFmZazSummary::bbDeleteGroupClick);
    bind(sbPrior, &QToolButton::clicked, &TFmZazSummary::sbPriorClick);
    bind(sbNext, &QToolButton::clicked, &TFmZazSummary::sbNextClick);
    bind(pmGoto, &QAction::triggered, &TFmZazSummary::bbGotoSchClick);
    bind(pmMaintenance, &QAction::triggered, &TFmZazSummary::bbGroupMaintenanceClick);
    bind(pmDelete, &QAction::triggered, &TFmZazSummary::bbDeleteGroupClick);
    bind(pmNew, &QAction::triggered, &TFmZazSummary::bbNewGroupClick);
    SetCurrentControl(ls);
}

// EAbort is swallowed without a message, other Exception types are shown to the user, and any
// other exception passes on to the caller.
void TFmZazSummary::Guarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowException(e);
    }
}

bool TFmZazSummary::event(QEvent* e)
{
    // This posted request is handled here and reported as handled, so the base page never sees it.
    if (e->type() == QO_SETUPINITIALACTIVITIES) {
        Guarded([this] { QOSetupInitialActivities(); });
        return true;
    }
    return TPageForm::event(e);
}

void TFmZazSummary::QOSetupInitialActivities()
{
    // Events already queued are handled before the dialog opens over the page. Where the set-up
    // form is not registered, nothing opens.
    QCoreApplication::processEvents();
    if (!ClassRegistered(u"TFmDg4562Setup"_s))
        return;
    TZazDialogParam param;
    param.CancelEnabled = false;
    ShowZazDialog(u"TFmDg4562Setup"_s, param, this);
}

void TFmZazSummary::DoActivate()
{
    if (IZazMenu* menu = ZazMenu())
        menu->ShowAssetButtonsOnToolbar(false);
    UpdateBooks();
    UpdateGroups();
    // With a module menu present, the menu decides group maintenance. Without one, the buttons are
    // enabled only when the data module exists and has at least one group.
    if (IZazMenu* menu = ZazMenu())
        menu->EnableGroupMaintenance();
    else
        EnableGroupButtons(DmDClc && DmDClc->soAssetGroups->RowCount() > 0);
}

void TFmZazSummary::UpdateBooks()
{
    TDmDClc& dm = LoadedDm();
    // Only the optional books are listed. The regular book "F" is always kept, so it is never
    // reset and its box is always enabled.
    const std::pair<const char16_t*, ICalcElement*> kept[] = {{u"A", dm.ceKeepAMT},   {u"C", dm.ceKeepACE},
                                                               {u"B", dm.ceKeepInt},   {u"S", dm.ceKeepState},
                                                               {u"O", dm.ceKeepOther}};
    // Trimming and upper-casing lets " a" match "A"; if AMT is no longer kept, the shown book
    // becomes "F".
    const QString shown = dm.ceScreenBook->Text().trimmed().toUpper();
    for (const auto& [letter, keep] : kept)
        if (shown == QStringView(letter) && !keep->AsBoolean())
            dm.ceScreenBook->SetText(u"F"_s);
    cbReg->setEnabled(true);
    cbAMT->setEnabled(dm.ceKeepAMT->AsBoolean());
    cbACE->setEnabled(dm.ceKeepACE->AsBoolean());
    cbInternal->setEnabled(dm.ceKeepInt->AsBoolean());
    cbState->setEnabled(dm.ceKeepState->AsBoolean());
    cbOther->setEnabled(dm.ceKeepOther->AsBoolean());
    ForceUpdate();
}

void TFmZazSummary::UpdateGroups()
{
    FillListBox();
    TCalcSchedule& groups = *LoadedDm().soAssetGroups;
    // The schedule's current group is selected only when it names a row the list holds. Otherwise
    // ceScreenGroup gets whatever row the list has after refilling, which may be -1.
    if (groups.RowCount() > 0 && groups.Current() >= 0 && groups.Current() < ls->count())
        ls->setCurrentRow(groups.Current());
    LoadedDm().ceScreenGroup->SetText(QString::number(ls->currentRow()));
}

void TFmZazSummary::FillListBox()
{
    TDmDClc& dm = LoadedDm();
    ls->clear();
    TCalcSchedule& groups = *dm.soAssetGroups;
    QStringList lines;
    qint64 totCost = 0, totSec179 = 0, totZaz = 0;
    // Without a linked engine the list stays empty and the totals show zero.
    if (dm.EngineLinked()) {
        TZazContext& ctx = dm.Ctx();
        // An empty book falls back to the regular book "F".
        const TBookIndex book = GetBookIndex(dm.ceScreenBook->Text().trimmed().isEmpty() ? u"F"_s
                                                                                         : dm.ceScreenBook->Text());
        // One asset object is reused: each LoadRecord reads the next asset, and BookIndex is set
        // after each load so every asset is read in the shown book.
        TCurrentAsset asset(ctx);
        for (int g = 0; g < groups.RowCount(); ++g) {
            qint64 cost = 0, sec179 = 0, zaz = 0;
            // Embedded schedule 0 of a group row holds that group's assets.
            const int count = groups.GetEmbSch(g, 0)->RowCount();
            for (int a = 0; a < count; ++a) {
                asset->LoadRecord(g, a);
                asset->BookIndex = book;
                const TCurrAcq sold = asset->CurrDisp();
                // An asset sold by the end of the year is no longer held.
                if (asset->Cost().AsInt() > 0 && (sold == caNext || sold == caUndefined))
                    cost += asset->Cost().AsInt();
                // The Section 179 amount is counted twice: once in its own column and again inside
                // Depreciation, which matches the heading's tooltip.
                const qint64 s = asset->ApplicSec179(InYearIndexYear);
                sec179 += s;
                zaz += asset->ZazPlus30(0) + s;
            }
            // The line is the description, then cost, Section 179 and depreciation, separated by
            // tabs. With the small register, Furniture and Equipment sums to a cost of
            // 18500+4200+390000 = 412700.
            lines << groups.GetSchItem(g, u"Description")->Text() + u'\t' + Column(cost, 10) + u'\t'
                         + Column(sec179, 8) + u'\t' + Column(zaz, 9);
            totCost += cost;
            totSec179 += sec179;
            totZaz += zaz;
        }
    }
    ls->SetLines(lines);
    // The columns are aligned after the lines are set, because the widths come from the list's
    // font and tab stops.
    AlignColumns(*this);
    lbTotCost->setText(FormatAmount(totCost));
    lbTotSec179->setText(FormatAmount(totSec179));
    lbTotZaz->setText(FormatAmount(totZaz));
    // The popup commands that need a group follow whether any line exists.
    EnablePopupMenu(ls->count() > 0);
}

void TFmZazSummary::EnablePopupMenu(bool on)
{
    // New Asset Group is left enabled, since adding a group needs no selection.
    for (QAction* item : {pmMaintenance, pmGoto, pmDelete})
        item->setEnabled(on);
}

void TFmZazSummary::EnableGroupButtons(bool enabled)
{
    // New Asset Group is left out, so a group can still be added when none exist.
    for (QPushButton* b : {bbGroupMaintenance, bbGotoSch, bbDeleteGroup})
        b->setEnabled(enabled);
}

void TFmZazSummary::lsClick()
{
    const int line = ls->currentRow();
    if (line < 0)
        return;
    TDmDClc& dm = LoadedDm();
    // The schedule's Current is written back rather than the line itself, so ceScreenGroup shows
    // the group the schedule actually accepted.
    dm.soAssetGroups->SetCurrent(line);
    dm.ceScreenGroup->SetText(QString::number(dm.soAssetGroups->Current()));
}

void TFmZazSummary::bbGotoSchClick()
{
    const int line = ls->currentRow();
    if (line < 0)
        return;
    // The group is made current even when the grid cannot be opened.
    LoadedDm().soAssetGroups->SetCurrent(line);
    if (!ClassRegistered(ZazPages().InputGrid->GetFormClass())) {
        ShowInformation(u"\"Asset Grid\" is not available in this version."_s);
        return;
    }
    // Without a return object the page stays as it is.
    if (AReturn)
        AReturn->SetActivePage(ZazPages().InputGrid);
}

void TFmZazSummary::bbNewGroupClick()
{
    if (IZazMenu* menu = ZazMenu())
        menu->mnNewAssetGroupClick();
}

void TFmZazSummary::bbGroupMaintenanceClick()
{
    if (IZazMenu* menu = ZazMenu())
        menu->mnGroupMaintenanceClick();
}

void TFmZazSummary::bbDeleteGroupClick()
{
    const int line = ls->currentRow();
    TCalcSchedule& groups = *LoadedDm().soAssetGroups;
    // The row is checked against the schedule as well as the list, so a list out of step with the
    // schedule cannot delete a row that does not exist.
    if (line < 0 || line >= groups.RowCount())
        return;
    // Only a group that has assets asks first; an empty group is deleted at once. Any reply but OK
    // keeps the group.
    if (groups.GetEmbSch(line, 0)->RowCount() > 0
        && MessageDlg(u"All assets associated with this group will be deleted, Continue?"_s,
                      TMsgDlgType::mtConfirmation, mbOK | mbCancel)
               != mrOk)
        return;
    groups.DeleteRecord(line);
    // After the list is refilled, group maintenance is re-enabled through the menu, or the buttons
    // follow whether any group is left.
    UpdateGroups();
    if (IZazMenu* menu = ZazMenu())
        menu->EnableGroupMaintenance();
    else
        EnableGroupButtons(groups.RowCount() > 0);
}

void TFmZazSummary::cbRegClick() { UpdateGroups(); }

void TFmZazSummary::MoveGroup(int step)
{
    const int line = ls->currentRow();
    if (line < 0) {
        ShowInformation(u"You must make a selection first"_s);
        return;
    }
    const int other = line + step;
    if (other < 0 || other >= ls->count())
        return;
    TDmDClc& dm = LoadedDm();
    // Moving the row marks the group records changed, so the order is saved.
    dm.soAssetGroups->ExchangeRecords(line, other);
    // The moved group becomes current at its new row, so UpdateGroups selects it again there.
    dm.soAssetGroups->SetCurrent(other);
    UpdateGroups();
}

void TFmZazSummary::sbPriorClick() { MoveGroup(-1); }

void TFmZazSummary::sbNextClick() { MoveGroup(1); }

bool TFmZazSummary::PageKeyDown(QKeyEvent* event)
{
    // Only a plain Delete while the list has focus deletes the group; returning true consumes the
    // key.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && ls->hasFocus()) {
        Guarded([this] { bbDeleteGroupClick(); });
        return true;
    }
    return TPageForm::PageKeyDown(event);
}

bool TFmZazSummary::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ls->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // Right-clicking empty space keeps the old selection, and the menu's commands then follow
        // whether a row is still selected.
        if (press->button() == Qt::RightButton) {
            if (QListWidgetItem* item = ls->itemAt(press->position().toPoint()))
                ls->setCurrentItem(item);
            EnablePopupMenu(ls->currentRow() >= 0);
        }
    }
    // The press is never consumed here, so the list still handles it as usual.
    return TPageForm::eventFilter(watched, event);
}
