/*
 * A grid dialog over a table of personal property sales, with seven columns running from the
 * description to the currency of the foreign tax. The constructor sets the columns, their formats
 * and the panel under the grid. FormCreate gives the country column a combo box that lists
 * countries by name and stores their codes. FormShow sizes the columns and moves to the last row.
 * Each cell selection updates the status bar first, then runs the base class's handling, then
 * shows or hides the currency label.
 */
#include "modules/foreign/k2/DgK2PersProp.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/common/Ovaris.h"
#include "modules/foreign/common/U1118Frame.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableWidgetItem>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Registered under the class name, so the dialog can be built by name with any parent widget.
const TOvarisClass RegisteredFmDgK2PersProp(u"TFmDgK2PersProp", [](QWidget* parent) -> QWidget* {
    return new TFmDgK2PersProp(parent);
});

// Column positions counted from the first data column, in the same order as the SetColumns lists
// and PersProp_Status, so one value indexes both.
enum {
    PersProp_Description,
    PersProp_CGType,
    PersProp_Country,
    PersProp_Gains,
    PersProp_TaxPaidUS,
    PersProp_TaxPaidFrgn,
    PersProp_TaxPaidFrgnCurr
};

// Built once on first call; ChangeStatusBar checks a column index against its size before indexing
// it.
const QStringList& PersProp_Status()
{
    static const QStringList texts = {u"Property description"_s,
                                      u"Capital gain type (LT or ST) if applicable"_s,
                                      u"Taxing country"_s,
                                      u"Gain on sale of property"_s,
                                      u"Taxes paid in US dollars"_s,
                                      u"Taxes paid in foreign currency"_s,
                                      u"Foreign currency used in previous column"_s};
    return texts;
}

// The country cell offers the countries by name and keeps the code.
class TPersPropCountryDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // The first item is blank with empty data, so an empty or unknown code has an item to fall
        // back on. Each CountryCodes entry is split at its tab: the name before it is shown and
        // the code after it is the item data.
        auto* combo = new QComboBox(parent);
        combo->setObjectName(u"cmGrid"_s);
        combo->addItem(QString(), QString());
        for (const QString& entry : CountryCodes())
            combo->addItem(entry.section(u'\t', 0, 0), entry.section(u'\t', 1, 1));
        // The column is two characters wide: the list shows the names whole.
        const QFontMetrics metrics(combo->font());
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
        // The popup list is made 32 pixels wider than the widest name, while the cell itself stays
        // narrow.
        combo->view()->setMinimumWidth(widest + 32);
        return combo;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* combo = static_cast<QComboBox*>(editor);
        // The stored code is trimmed and uppercased before the lookup, so " fr" finds "FR". A code
        // that is not listed gives -1, which std::max turns into the blank item.
        combo->setCurrentIndex(std::max(0, combo->findData(index.data(Qt::EditRole).toString().trimmed().toUpper())));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The item data is stored, which is the code and not the name; the blank item stores an
        // empty string.
        model->setData(index, static_cast<QComboBox*>(editor)->currentData().toString(), Qt::EditRole);
    }
};

}  // namespace

TFmDgK2PersProp::TFmDgK2PersProp(QWidget* parent) : TFmGridDlg(parent)
{
    setObjectName(ClassName());
    HelpContext = 21099;
    SetColumns({u"Description"_s, u"CGType"_s, u"Country"_s, u"Gains"_s, u"TaxPaidUS"_s, u"TaxPaidFrgn"_s,
                u"TaxPaidFrgnCurr"_s},
               {u"Property description"_s, u"Cap gain type"_s, u"Country"_s, u"Gains"_s, u"Tax paid US dollars"_s,
                u"Tax paid foreign currency"_s, u"Foreign currency"_s},
               PersProp_Status());
    // Amounts read as amounts: right-aligned, with thousands separators.
    Grid->SetColumnFormat(PersProp_Gains, ftInteger);
    // The foreign-currency tax column gets no integer format.
    Grid->SetColumnFormat(PersProp_TaxPaidUS, ftInteger);
    // The totals mean nothing here: amounts in different currencies.
    LbTotals->hide();
    lbTotal->hide();
    // The currency label goes in front of the hidden totals in the panel's layout and stays hidden
    // until ShowCurrency has something to show.
    lbCurrency = new QLabel(pnTotals);
    lbCurrency->setObjectName(u"lbCurrency"_s);
    lbCurrency->hide();
    static_cast<QBoxLayout*>(pnTotals->layout())->insertWidget(0, lbCurrency);
    resize(1000, 420);
}

TFmDgK2PersProp::~TFmDgK2PersProp() = default;

void TFmDgK2PersProp::FormCreate()
{
    // The delegate is parented to Grid, so the grid owns it.
    Grid->setItemDelegateForColumn(PersProp_Country, new TPersPropCountryDelegate(Grid));
}

void TFmDgK2PersProp::FormShow()
{
    TFmGridDlg::FormShow();
    // One width in characters per column, seven values in enum order.
    SetColumnChars({25, 4, 4, 10, 10, 10, 8});
    // The preparer goes on where the list ends.
    GoToLastRow();
}

void TFmDgK2PersProp::ChangeStatusBar(int col)
{
    // Subtracting the fixed columns gives the enum index. Any other column raises a message and
    // puts question marks in the status bar.
    const int column = col - FixedCols();
    if (column >= 0 && column < PersProp_Status().size()) {
        PnStatusBar->setText(PersProp_Status()[column]);
        return;
    }
    F1118::Inform(u"Unrecognized column number ("_s + QString::number(col) + u")"_s);
    PnStatusBar->setText(u"???????"_s);
}

void TFmDgK2PersProp::GridSelectCell(int col, int row, bool& canSelect)
{
    ChangeStatusBar(col);
    TFmGridDlg::GridSelectCell(col, row, canSelect);
    ShowCurrency(col, row);
}

void TFmDgK2PersProp::ShowCurrency(int col, int row)
{
    TCalcSchedule* table = Table();
    // Grid rows are offset by the fixed rows. The label is shown only in the currency column of a
    // row that exists in the table.
    const int data = row - FixedRows();
    if (col - FixedCols() != PersProp_TaxPaidFrgnCurr || !table || data < 0 || data >= table->RowCount()) {
        lbCurrency->hide();
        return;
    }
    const QString currency = table->GetSchItem(data, u"TaxPaidFrgnCurr")->Text().trimmed();
    const QString country = table->GetSchItem(data, u"Country")->Text().trimmed();
    if (currency.isEmpty() && country.isEmpty()) {
        lbCurrency->hide();
        return;
    }
    // A typed currency is shown by its name when Dm1118 exists, and as typed when it does not.
    // With no currency typed, the country's currency is shown as "abbreviation (name)". With
    // neither a currency nor Dm1118, the label is cleared but still shown.
    if (!currency.isEmpty())
        lbCurrency->setText(Dm1118 ? Dm1118->GetCurrencyName(currency) : currency);
    else if (Dm1118)
        lbCurrency->setText(Dm1118->GetCurrency(country, u"Abbr"_s) + u" ("_s + Dm1118->GetCurrency(country, u"Name"_s) +
                            u")"_s);
    else
        lbCurrency->clear();
    lbCurrency->show();
}

bool TFmDgK2PersProp::GridEmptyRow(int row) const
{
    TCalcSchedule* table = Table();
    const int data = row - FixedRows();
    // With no table, or with a row outside it, the row is not empty. The ID column is ignored, so
    // a row holding only its ID counts as empty.
    return table && data >= 0 && data < table->RowCount() && table->EmptyRecord(data, {u"ID"_s});
}
