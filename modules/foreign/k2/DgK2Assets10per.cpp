#include "modules/foreign/k2/DgK2Assets10per.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/foreign/common/Ovaris.h"
#include "modules/foreign/common/U1118Frame.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTableWidgetItem>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const TOvarisClass RegisteredFmDgK2Assets10per(u"TFmDgK2Assets10per", [](QWidget* parent) -> QWidget* {
    return new TFmDgK2Assets10per(parent);
});

}  // namespace

// ------------------------------------------------------------------ what both grids share

TFmDgK2StockByCorp::TFmDgK2StockByCorp(QWidget* parent, const QString& className,
                                       const std::vector<TStockColumn>& columns, const QString& lineNumber,
                                       const QString& lineTotalID)
    : TFmGridDlg(parent), FColumns(columns), FLineTotalID(lineTotalID)
{
    setObjectName(className);
    HelpContext = 21099;
    // The three lists are filled in one pass, so that column i's field, caption and status line
    // share index i, as SetColumns takes them.
    QStringList fields, captions, status;
    for (const TStockColumn& column : FColumns) {
        fields << QString::fromUtf16(column.Field);
        captions << QString::fromUtf16(column.Caption);
        status << QString::fromUtf16(column.Status);
    }
    SetColumns(fields, captions, status);
    for (int i = 0; i < int(FColumns.size()); ++i)
        if (FColumns[size_t(i)].Type != ftGeneral)
            Grid->SetColumnFormat(i, FColumns[size_t(i)].Type);

    // The panel is inserted at position 0 of pnTotals, ahead of whatever totals the base dialog
    // already placed there.
    auto* panel = new QWidget(pnTotals);
    panel->setObjectName(u"pnCorp"_s);
    auto* form = new QGridLayout(panel);
    form->setContentsMargins(0, 0, 0, 0);
    auto* lbRefID = new QLabel(u"Reference ID Number:"_s, panel);
    SEdit2 = new TSEdit(panel);
    SEdit2->setObjectName(u"SEdit2"_s);
    SEdit2->SetMaxLength(15);
    SEdit2->SetDisplayWidth(15);
    lbRefID->setBuddy(SEdit2);
    auto* lbEIN = new QLabel(u"OR   EIN:"_s, panel);
    SEdit1 = new TSEdit(panel);
    SEdit1->setObjectName(u"SEdit1"_s);
    // The mask admits two digits, a dash and seven digits, the form IsEINorSSN-style checks and
    // F1118::CheckEIN expect of an EIN.
    SEdit1->SetEditMask(u"99-9999999"_s);
    SEdit1->SetDisplayWidth(10);
    lbEIN->setBuddy(SEdit1);
    auto* lbLineCaption = new QLabel(u"Line "_s + lineNumber + u" total:"_s, panel);
    lbLineTotal = new QLabel(panel);
    lbLineTotal->setObjectName(u"lbLine"_s + lineNumber);
    lbLineTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for twelve digit widths, so the category total does not clip when it grows.
    lbLineTotal->setMinimumWidth(fontMetrics().horizontalAdvance(u'9') * 12);
    form->addWidget(lbRefID, 0, 0);
    form->addWidget(SEdit2, 0, 1);
    form->addWidget(lbEIN, 1, 0);
    form->addWidget(SEdit1, 1, 1);
    form->addWidget(lbLineCaption, 2, 0);
    form->addWidget(lbLineTotal, 2, 1, Qt::AlignLeft);
    // The cast does not check: pnTotals must already carry a box layout.
    auto* totals = static_cast<QBoxLayout*>(pnTotals->layout());
    totals->insertWidget(0, panel);
    auto* dollar = new QLabel(u"$"_s, pnTotals);
    // Inserted at lbTotal's current index, so the dollar sign stands just left of the total and
    // lbTotal moves one place right.
    totals->insertWidget(totals->indexOf(lbTotal), dollar);

    SEdit1->OnExit = [this](TSEdit*) { SEdit1Exit(); };
    SEdit2->OnExit = [this](TSEdit*) { edPanelEditExit(); };
    // Focus entering the grid reaches eventFilter, which calls GridEnter; the destructor detaches
    // it again.
    Grid->installEventFilter(this);
    resize(860, 420);
}

TFmDgK2StockByCorp::~TFmDgK2StockByCorp() { Grid->removeEventFilter(this); }

void TFmDgK2StockByCorp::FormCreate()
{
    // Made here rather than in the constructor, with the column count and the two panel edits,
    // reference ID first and EIN second.
    MoreFields = std::make_unique<TMoreGridFields>(Grid, pnTotals, int(FColumns.size()),
                                                   std::initializer_list<QWidget*>{SEdit2, SEdit1});
}

void TFmDgK2StockByCorp::FormShow()
{
    // The calculator must be bound to the grid's table first; until a calculator exists,
    // ShowTotals returns without touching the labels.
    SetCalculatorTable();
    TFmGridDlg::FormShow();
    const QFontMetrics metrics(Grid->font());
    // The headings are long: they wrap within their columns, on up to four lines.
    Grid->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // Four line spacings plus 8 pixels of padding, enough for a heading wrapped on four lines.
    Grid->horizontalHeader()->setFixedHeight(metrics.lineSpacing() * 4 + 8);
    for (int column = 0; column < int(FColumns.size()) && column < Grid->columnCount(); ++column) {
        const QString caption = QString::fromUtf16(FColumns[size_t(column)].Caption);
        int longestWord = 0;
        for (const QString& word : caption.split(u' '))
            longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
        // Each width is the largest of three: the entry's characters plus two, in zero widths; the
        // longest word plus 16; and a third of the whole caption plus 24. For example, a caption
        // 300 pixels wide needs at least 124 pixels, about a third of it on each wrapped line.
        const int entry = metrics.horizontalAdvance(u'0') * (FColumns[size_t(column)].Chars + 2);
        Grid->setColumnWidth(column, std::max({entry, longestWord + 16, metrics.horizontalAdvance(caption) / 3 + 24}));
    }
    // The preparer goes on where the list ends.
    const int last = Grid->rowCount() - 1;
    // rowCount() of 0 gives -1 here, so an empty grid or a missing table leaves the cursor where
    // it is.
    if (last >= 0 && Table()) {
        Table()->SetCurrent(last);
        Grid->setCurrentCell(last, 0);
    }
    // -1, and so the total label left blank, when the K-2 module is absent or lineTotalID names no
    // asset row.
    const int total = DmSchK2 ? DmSchK2->clcAssets->FindRecord(FLineTotalID, QString()) : -1;
    if (total >= 0)
        lbLineTotal->setText(AmountDisplay(DmSchK2->soK2Assets->GetSchItem(total, u"Amount")->Text()));
    if (Grid->currentColumn() >= 0)
        ChangeStatusBar(Grid->currentColumn());
    // The panel is bound once at show, whatever row the cursor ended on.
    SyncRowAndPanel(Grid->currentRow());
}

void TFmDgK2StockByCorp::SyncRowAndPanel(int row)
{
    // Committing what was typed on the panel for the row being left may
    // bring the cursor back here; a second binding then would show one
    // corporation's numbers over another's.
    if (FSyncing)
        return;
    const QScopedValueRollback syncing(FSyncing, true);
    TCalcSchedule* table = Table();
    // Grid rows count the fixed heading rows and table rows do not: with one fixed row, grid row 1
    // is table row 0. A row outside the table, or no table, binds both edits to nothing.
    const int data = row - FixedRows();
    const bool valid = table && data >= 0 && data < table->RowCount();
    ChangeSetupEdit(SEdit2, valid ? table->GetSchItem(data, u"CorpRefID") : nullptr);
    ChangeSetupEdit(SEdit1, valid ? table->GetSchItem(data, u"CorpEIN") : nullptr);
}

void TFmDgK2StockByCorp::GridSelectCell(int col, int row, bool& canSelect)
{
    // A move that MoreFields turns into a tab onto the panel is refused, so the grid cell stays
    // put.
    if (MoreFields && MoreFields->TabToPanel(row, col)) {
        canSelect = false;
        return;
    }
    ChangeStatusBar(col);
    TFmGridDlg::GridSelectCell(col, row, canSelect);
    // Row() is still the row being left; the panel rebinds only when the base allowed the move and
    // the row really changes.
    if (canSelect && row != Row())
        SyncRowAndPanel(row);
}

void TFmDgK2StockByCorp::GridEnter()
{
    SyncRowAndPanel(Grid->currentRow());
    if (Grid->currentColumn() >= 0)
        ChangeStatusBar(Grid->currentColumn());
}

void TFmDgK2StockByCorp::ChangeStatusBar(int col)
{
    // col counts the fixed columns; past the described columns the preparer is told, and the
    // status bar shows question marks.
    const int column = col - FixedCols();
    if (column >= 0 && column < int(FColumns.size())) {
        PnStatusBar->setText(QString::fromUtf16(FColumns[size_t(column)].Status));
        return;
    }
    F1118::Inform(u"Unrecognized column number ("_s + QString::number(col) + u")"_s);
    PnStatusBar->setText(u"???????"_s);
}

void TFmDgK2StockByCorp::RecalcGrid()
{
    // The subclass's totals are shown before the base recalculation runs.
    ShowTotals();
    TFmGridDlg::RecalcGrid();
}

void TFmDgK2StockByCorp::sbInsertClick()
{
    // After an insert or delete the current row may be another one, so the panel rebinds and
    // MoreFields refreshes.
    TFmGridDlg::sbInsertClick();
    SyncRowAndPanel(Grid->currentRow());
    if (MoreFields)
        MoreFields->ForcePanelUpdate();
}

void TFmDgK2StockByCorp::sbDeleteClick()
{
    TFmGridDlg::sbDeleteClick();
    SyncRowAndPanel(Grid->currentRow());
    if (MoreFields)
        MoreFields->ForcePanelUpdate();
}

void TFmDgK2StockByCorp::SEdit1Exit()
{
    // An EIN that is not whole keeps the focus until it is.
    F1118::CheckEIN(SEdit1);
    // Either edit's exit tells MoreFields which panel field was left last.
    SetLastField(SEdit1);
}

void TFmDgK2StockByCorp::edPanelEditExit() { SetLastField(SEdit2); }

void TFmDgK2StockByCorp::SetLastField(QWidget* edit)
{
    if (MoreFields)
        MoreFields->SetLastField(edit);
}

bool TFmDgK2StockByCorp::eventFilter(QObject* watched, QEvent* event)
{
    // Only while the dialog is visible, so focus arriving during setup or hiding binds nothing;
    // the event always goes on to the base filter.
    if (watched == Grid && event->type() == QEvent::FocusIn && isVisible())
        GridEnter();
    return TFmGridDlg::eventFilter(watched, event);
}

// ------------------------------------------------------------------ line 7

TFmDgK2Assets10per::TFmDgK2Assets10per(QWidget* parent)
    : TFmDgK2StockByCorp(parent, ClassName(),
                         {{u"CorpName", u"Corporation name", ftGeneral, 25, u"Corporation name"},
                          {u"StockPct", u"Pct of voting stock owned", ftOrdinal, 6,
                           u"Percentage of voting stock owned by the S-Corp/Pship"},
                          {u"BusExpense", u"Assets attracting business interest expense", ftInteger, 8,
                           u"Value of the voting stock owned"},
                          {u"InvExpense", u"Assets attracting investment interest expense", ftInteger, 8,
                           u"Value of the voting stock owned"},
                          {u"PasExpense", u"Assets attracting passive interest expense", ftInteger, 8,
                           u"Value of the voting stock owned"}},
                         u"7"_s, u"Stock10CatTot"_s)
{
    // The three totals stand in the order of their columns.
    lbPas = AddTotalLabel(u"lbPas"_s, true);
    lbInv = AddTotalLabel(u"lbInv"_s, true);
}

TFmDgK2Assets10per::~TFmDgK2Assets10per() = default;

void TFmDgK2Assets10per::SetCalculatorTable()
{
    // Made once and rebound to the table on every show.
    if (!clc)
        clc = std::make_unique<TclcK2Assets10per>();
    clc->SetTable(Table());
}

void TFmDgK2Assets10per::ShowTotals()
{
    if (!clc)
        return;
    clc->CalcTotals();
    // lbTotal carries the business-expense total; the investment and passive totals have their own
    // labels.
    lbTotal->setText(AmountDisplay(QString::number(clc->GetTotalBus())));
    lbInv->setText(AmountDisplay(QString::number(clc->GetTotalInv())));
    lbPas->setText(AmountDisplay(QString::number(clc->GetTotalPas())));
}
