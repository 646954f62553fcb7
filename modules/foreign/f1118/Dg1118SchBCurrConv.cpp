/*
 * Edits one grid row per foreign tax: description, form and line, foreign amount, conversion rate
 * and dollar amount. It shows the currency handed over by the page and binds a rate-explanation
 * edit under the grid to the current row. The dialog registers a factory under its class name.
 * FormCreate makes the calc object and installs a combo editor on the form-and-line column.
 * FormShow reads the parameter, binds the calc to the table, sizes the columns and moves to the
 * last row. Moving to another row through GridSelectCell rebinds the explanation edit through
 * SyncRowAndPanel, and RecalcGrid writes the calc's total into the totals label.
 */
#include "modules/foreign/f1118/Dg1118SchBCurrConv.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ParamFreeMe.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/foreign/common/Ovaris.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTableWidgetItem>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Registers a factory that builds the dialog with a given parent, under the same name that
// ClassName returns.
const TOvarisClass RegisteredFmDg1118SchBCurrConv(u"TFmDg1118SchBCurrConv", [](QWidget* parent) -> QWidget* {
    return new TFmDg1118SchBCurrConv(parent);
});

// These are data column positions, counted after the grid's fixed columns; ChangeStatusBar
// subtracts FixedCols before using them.
enum { CurrConv_Description, CurrConv_FormAndLine, CurrConv_FrgnCurrAmt, CurrConv_ConversionRate, CurrConv_DollarAmt };

// One status text per column, in enum order. The function-local static is built only once.
const QStringList& CurrConv_StatusTexts()
{
    static const QStringList texts = {u"Description of taxes withheld or taxes paid or accrued"_s,
                                      u"Form and line number"_s, u"Foreign Currency Amount"_s,
                                      u"Conversion / Exchange rate"_s, u"Foreign currency amount in dollars"_s};
    return texts;
}

// Caps the form-and-line text both while typing and when storing; the same 28 is that column's
// width in SetColumnChars.
constexpr int CurrConv_FormAndLineLength = 28;

// The form-and-line cell offers the lines of Schedule B a tax goes on; a
// line the list lacks can still be typed.
class TCurrConvLineDelegate final : public QStyledItemDelegate {
public:
    TCurrConvLineDelegate(QStringList lines, QObject* parent) : QStyledItemDelegate(parent), FLines(std::move(lines)) {}

    // Editable with NoInsert, so a typed line becomes the cell value without being added to the
    // drop-down list.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(u"cbFormAndLine"_s);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(FLines);
        combo->lineEdit()->setMaxLength(CurrConv_FormAndLineLength);
        return combo;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* combo = static_cast<QComboBox*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        // An exact list entry is selected; any other stored text is put back as edit text, so a
        // typed line survives reopening the editor.
        const int item = combo->findText(text);
        if (item >= 0)
            combo->setCurrentIndex(item);
        else
            combo->setEditText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // Cut to 28 again in case the current text came from a list entry longer than the typing
        // limit.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText().left(CurrConv_FormAndLineLength),
                       Qt::EditRole);
    }

private:
    QStringList FLines;
};

}  // namespace

TFmDg1118SchBCurrConv::TFmDg1118SchBCurrConv(QWidget* parent) : TFmGridDlg(parent)
{
    setObjectName(ClassName());
    HelpContext = 21099;
    SetColumns({u"Description"_s, u"FormAndLine"_s, u"FrgnCurrAmt"_s, u"ConversionRate"_s, u"DollarAmt"_s},
               {u"Description"_s, u"Form and Line"_s, u"Frgn Curr Amount"_s, u"Conversion Rate"_s, u"In Dollars"_s},
               CurrConv_StatusTexts());
    // The foreign and dollar amounts are whole numbers; only the rate takes decimals.
    Grid->SetColumnFormat(CurrConv_FrgnCurrAmt, ftInteger);
    Grid->SetColumnFormat(CurrConv_ConversionRate, ftReal);
    Grid->SetColumnFormat(CurrConv_DollarAmt, ftInteger);
    // The dollars follow from the amount and the rate.
    Grid->SetColumnReadOnly(CurrConv_DollarAmt, true);

    // The panel holds the currency line and the explanation edit, and is placed ahead of the total
    // inside the totals panel.
    auto* panel = new QWidget(pnTotals);
    panel->setObjectName(u"pnCurrency"_s);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* currency = new QHBoxLayout;
    auto* lbForeign = new QLabel(u"Foreign currency:"_s, panel);
    lbForeign->setObjectName(u"lbForeignCurrency"_s);
    lbCurrency = new QLabel(panel);
    lbCurrency->setObjectName(u"lbCurrency"_s);
    currency->addWidget(lbForeign);
    currency->addWidget(lbCurrency);
    currency->addStretch(1);
    rows->addLayout(currency);
    auto* lbExpl = new QLabel(
        u"Conversion rate explanation (i.e. average, dt paid, date accd, spot rate, year-end, etc.)"_s, panel);
    lbExpl->setObjectName(u"lbShortExpl"_s);
    edShortExpl = new TSEdit(panel);
    edShortExpl->setObjectName(u"edShortExpl"_s);
    edShortExpl->SetMaxLength(100);
    lbExpl->setBuddy(edShortExpl);
    rows->addWidget(lbExpl);
    rows->addWidget(edShortExpl);
    // The explanation takes the totals line's width; the total stays at its right.
    static_cast<QBoxLayout*>(pnTotals->layout())->insertWidget(0, panel, 1);
    // Tab from the last column goes on to the explanation of the row.
    FMoreFields = std::make_unique<TMoreGridFields>(Grid, pnTotals, CurrConv_DollarAmt + 1,
                                                    std::initializer_list<QWidget*>{edShortExpl});
    // Lets a focus change into the grid refresh the status bar; the destructor removes the filter
    // again.
    Grid->installEventFilter(this);
    resize(820, 420);
}

TFmDg1118SchBCurrConv::~TFmDg1118SchBCurrConv() { Grid->removeEventFilter(this); }

void TFmDg1118SchBCurrConv::FormCreate()
{
    // FormShow also makes the calc if it does not exist yet, so either order works.
    clc = std::make_unique<Tclc1118SchBCurrConv>();
    // The delegate is parented to Grid. With no Dm1118 it offers an empty list, and typing still
    // works.
    Grid->setItemDelegateForColumn(CurrConv_FormAndLine,
                                   new TCurrConvLineDelegate(Dm1118 ? Dm1118->GetAllSchBFormsAndLines() : QStringList(),
                                                             Grid));
}

void TFmDg1118SchBCurrConv::SendParams()
{
    QString code;
    // Only the first line of a TParamFreeMe counts, trimmed. Any other parameter type, or one with
    // no lines, leaves the code empty.
    if (const auto* param = dynamic_cast<const TParamFreeMe*>(Parameter()); param && !param->Lines.isEmpty())
        code = param->Lines.first().trimmed();
    // A corporation without a country has no currency: the preparer must know
    // the amounts are not in a known currency.
    if (code.isEmpty()) {
        lbCurrency->setText(u"Unknown"_s);
        return;
    }
    const QString name = Dm1118 ? Dm1118->GetCurrencyName(code) : QString();
    // A code "EUR" named "Euro" shows as "EUR (Euro)"; a blank or missing name shows the code
    // alone.
    lbCurrency->setText(name.trimmed().isEmpty() ? code : code + u" ("_s + name.trimmed() + u")"_s);
}

void TFmDg1118SchBCurrConv::FormShow()
{
    // Run first so that the currency label is right before the grid shows.
    SendParams();
    if (!clc)
        clc = std::make_unique<Tclc1118SchBCurrConv>();
    // Binds the calc to the table the dialog has now, before the base show recalculates.
    clc->SetTable(Table());
    TFmGridDlg::FormShow();
    // The grid has its columns once it has its table.
    SetColumnChars({25, 28, 11, 7, 10});
    // The preparer goes on where the list ends.
    if (const int last = GoToLastRow(); last >= 0)
        SyncRowAndPanel(last);
}

void TFmDg1118SchBCurrConv::RecalcGrid()
{
    // The total is written only once the calc exists, but the base RecalcGrid runs either way.
    if (clc) {
        clc->CalcTotals();
        lbTotal->setText(AmountDisplay(QString::number(clc->GetTotal())));
    }
    TFmGridDlg::RecalcGrid();
}

void TFmDg1118SchBCurrConv::ChangeStatusBar(int col)
{
    // col counts the grid's fixed columns as well. With one fixed column, grid column 3 gives 2,
    // the foreign amount's text; any index outside the table clears the status bar.
    const int column = col - FixedCols();
    if (column >= 0 && column < CurrConv_StatusTexts().size())
        PnStatusBar->setText(CurrConv_StatusTexts()[column]);
    else
        PnStatusBar->clear();
}

void TFmDg1118SchBCurrConv::GridSelectCell(int col, int row, bool& canSelect)
{
    // A tab from the last column moves into the panel instead, so the cell is refused and neither
    // the status bar nor the binding changes.
    if (FMoreFields && FMoreFields->TabToPanel(row, col)) {
        canSelect = false;
        return;
    }
    ChangeStatusBar(col);
    TFmGridDlg::GridSelectCell(col, row, canSelect);
    // Compared against Row(), the row still current, so the explanation is rebound only when the
    // selection moves to another row.
    if (canSelect && row != Row())
        SyncRowAndPanel(row);
}

void TFmDg1118SchBCurrConv::SyncRowAndPanel(int row)
{
    // Committing the explanation typed for the row being left may bring the
    // cursor back here; a second binding then would show one row's
    // explanation over another's.
    if (FSyncing)
        throw Exception(u"slow sync"_s);
    // The rollback clears FSyncing on every exit, including an exception from ChangeSetupEdit.
    const QScopedValueRollback syncing(FSyncing, true);
    TCalcSchedule* table = Table();
    // Converts the grid row to a table row. A fixed row or a row past the end gives nullptr, which
    // leaves the edit unbound.
    const int data = row - FixedRows();
    const bool valid = table && data >= 0 && data < table->RowCount();
    ChangeSetupEdit(edShortExpl, valid ? table->GetSchItem(data, u"ShortExpl") : nullptr);
}

bool TFmDg1118SchBCurrConv::eventFilter(QObject* watched, QEvent* event)
{
    // Requires a current column, since ChangeStatusBar needs a real index.
    if (watched == Grid && event->type() == QEvent::FocusIn && Grid->currentColumn() >= 0)
        ChangeStatusBar(Grid->currentColumn());
    return TFmGridDlg::eventFilter(watched, event);
}
