/*
 * Builds a grid dialog over the supported-organizations table with six columns: name, EIN under a
 * fixed mask, a type picked from a code list through a combo delegate, a Y/N letter column and two
 * integer support amounts. FormCreate makes the calculator, FormShow gives it the table, and each
 * RecalcGrid has it total the two support columns into their labels. An EIN with some but not all
 * nine digits stops the cursor from leaving its cell and stops the dialog from closing with OK.
 */
#include "modules/exempt/pages/FmDgSchASupOrg.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/module/Ret990.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "host/runtime/forms/BoundControls.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include <QComboBox>
#include <QLabel>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

namespace {

const TVelmoClass RegisteredFmDgSchASupOrg(u"TFmDgSchASupOrg", [](QWidget* parent) -> QWidget* { return new TFmDgSchASupOrg(parent); });

// These are column indexes counted from the first data column. The grid's own column numbers add
// FixedCols to them.
enum TSupOrgColumn { cName, cEIN, cType, cListed, cSupport, cOther };

// The type column shows the text of the code it stores and is chosen from
// the list only: nothing typed, nothing cleared.
class TTypeDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        const QString code = value.toString();
        // Each item is text, tab, code. A stored code "4" shows as the text before its tab. A
        // value matching no code, such as an empty cell, falls back to the default display of the
        // raw value.
        for (const QString& item : TFmDgSchASupOrg::TypeItems())
            if (item.section(u'\t', 1) == code)
                return item.section(u'\t', 0, 0);
        return QStyledItemDelegate::displayText(value, locale);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(u"ComboGridEditor1"_s);
        combo->setMaxVisibleItems(10);
        combo->setEditable(false);
        int widest = 0;
        for (const QString& item : TFmDgSchASupOrg::TypeItems()) {
            combo->addItem(item.section(u'\t', 0, 0), item.section(u'\t', 1));
            // The longest text's width is measured so that the drop-down list can be sized to it.
            widest = std::max(widest, combo->fontMetrics().horizontalAdvance(item.section(u'\t', 0, 0)));
        }
        // The list as wide as its longest entry.
        combo->view()->setMinimumWidth(widest + 32);
        return combo;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* combo = static_cast<QComboBox*>(editor);
        // findData gives -1 for a code not in the list, which leaves the combo with no entry
        // selected.
        combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole).toString()));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* combo = static_cast<QComboBox*>(editor);
        // The code is stored, not the text. The cell is written only when an entry is chosen.
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->currentData().toString(), Qt::EditRole);
    }
};

}  // namespace

const QStringList& TFmDgSchASupOrg::TypeItems()
{
    // The list order here is the combo's order. Codes are kept as strings, which is how the
    // delegate compares and stores them.
    static const QStringList items = {
        u"Church\t1"_s,         u"School\t2"_s,          u"Hospital\t3"_s,
        u"Medical research assn\t4"_s, u"Benefit of College/University\t5"_s, u"Governmental Unit\t6"_s,
        u"Supported by Govt/Public\t7"_s, u"Community Trust\t8"_s, u"Agricultural Research org\t9"_s,
        u"Public Safety\t10"_s,
    };
    return items;
}

TFmDgSchASupOrg::TFmDgSchASupOrg(QWidget* parent) : TFmGridDlg(parent)
{
    setObjectName(u"TFmDgSchASupOrg"_s);
    HelpContext = 73;
    InsContext = 9020;
    SetColumns({u"NameSupportedOrg"_s, u"EIN"_s, u"TypeOrganization"_s, u"OrgListedInGovDocYN"_s,
                u"AmountOfSupport"_s, u"OthSupport"_s},
               {u"Name of supported organization"_s, u"EIN"_s, u"Type of organization"_s,
                u"Is org listed in your governing documents?"_s, u"Monetary support"_s, u"Other support"_s},
               {u"Name of Support Organization"_s, u"EIN"_s,
                u"Type of organization described in lines 1-9 or IRC section"_s,
                u"Is the organization listed in your governing document?"_s, u"Amount of monetary support"_s,
                u"Amount of other support"_s});
    // The EIN column takes the two-digit, dash, seven-digit mask. Both support columns accept only
    // integers.
    Grid->SetColumnFormat(cEIN, ftGeneral, u"99-9999999"_s);
    Grid->SetColumnFormat(cSupport, ftInteger);
    Grid->SetColumnFormat(cOther, ftInteger);
    Grid->setItemDelegateForColumn(cType, new TTypeDelegate(Grid));
    SetLetterColumn(cListed, u"YN"_s);
    const QFontMetrics metrics(Grid->font());
    // Widths are counted in digit widths, plus three each. For example, the name column is 28 zero
    // widths wide.
    const int widths[] = {25, 10, 10, 3, 9, 9};
    for (int column = 0; column < 6; ++column)
        Grid->setColumnWidth(column, metrics.horizontalAdvance(u'0') * (widths[column] + 3));
    lbTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbOther = AddTotalLabel(u"lbOther"_s, true);
}

TFmDgSchASupOrg::~TFmDgSchASupOrg() = default;

// FormShow and RecalcGrid both use clc, so it is made here.
void TFmDgSchASupOrg::FormCreate() { clc = std::make_unique<TclcSchASupOrgDlg>(); }

void TFmDgSchASupOrg::FormShow()
{
    clc->SetTable(Table());
    TFmGridDlg::FormShow();
    // The preparer goes on where the list ends.
    if (const int last = Grid->rowCount() - 1; last >= 0) {
        Table()->SetCurrent(last);
        Grid->setCurrentCell(last, 0);
    }
}

void TFmDgSchASupOrg::CheckEIN(int row) const
{
    TCalcSchedule* table = Table();
    if (!table || row < 0 || row >= table->RowCount())
        return;
    // Counts what RawEIN keeps of the entry. A count of 0 or 9 passes; for example, 5 raises.
    const qsizetype digits = RawEIN(table->GetSchItem(row, u"EIN")->Text()).size();
    if (digits != 0 && digits != 9)
        throw EInvalidEntry(u"FEIN must be complete"_s);
}

void TFmDgSchASupOrg::GridSelectCell(int col, int row, bool& canSelect)
{
    // The check is made on the cell being left, taken from Col and Row, not on the target cell.
    // canSelect is set false before the exception is rethrown, so the move is refused as well as
    // reported.
    if (Col() - FixedCols() == cEIN) {
        try {
            CheckEIN(Row());
        } catch (const EInvalidEntry&) {
            canSelect = false;
            throw;
        }
    }
    TFmGridDlg::GridSelectCell(col, row, canSelect);
    ChangeStatusBar(col);
}

void TFmDgSchASupOrg::ChangeStatusBar(int col)
{
    const int field = col - FixedCols();
    // For a field outside the six known columns, an information message is shown and the status
    // bar gets a fixed placeholder.
    if (field >= cName && field <= cOther) {
        TFmGridDlg::ChangeStatusBar(col);
        return;
    }
    const int current = Grid->currentColumn() - FixedCols();
    ShowInformation(u"Unrecognized column number ("_s + QString::number(current) + u")"_s);
    PnStatusBar->setText(u"???????"_s);
}

void TFmDgSchASupOrg::RecalcGrid()
{
    clc->CalcTotals();
    // Monetary support goes to lbTotal and other support to lbOther. Both are recalculated by clc
    // before the base grid recalculation runs.
    lbTotal->setText(AmountDisplay(clc->GetTotSupport()));
    lbOther->setText(AmountDisplay(clc->GetTotOther()));
    TFmGridDlg::RecalcGrid();
}

void TFmDgSchASupOrg::QoDialogCloseQuery(bool& canClose)
{
    TFmGridDlg::QoDialogCloseQuery(canClose);
    // An incomplete EIN is never kept, whichever cell OK was pressed in.
    CheckRowsForOk(canClose, [this](int row) { CheckEIN(row); });
}
