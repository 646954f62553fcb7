/*
 * Builds the grids of loans between the entity and its owners, with TFmDgK2LoansFromSH as the
 * lender-side form. GetSHNames fills fsSH and the name column's combo from the same K-3 owner list
 * in the same order. As a result, a combo item's index also indexes fsSH when cmGridCloseUp fills
 * the row's TIN and type of name. Leaving a TIN or date cell validates it in GridSelectCell before
 * the base moves the cursor. RecalcGrid puts the calculator's amount and interest totals into the
 * two total labels.
 */
#include "modules/foreign/k2/DgK2LoansFromSH.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/fedforms/pages/FedGridColumns.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/foreign/common/Ovaris.h"
#include "modules/foreign/common/U1118Frame.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTableWidgetItem>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Pairs the class name with a factory that makes the lender-side dialog under the given parent
// widget.
const TOvarisClass RegisteredFmDgK2LoansFromSH(u"TFmDgK2LoansFromSH", [](QWidget* parent) -> QWidget* {
    return new TFmDgK2LoansFromSH(parent);
});

// The TIN without its dashes and blanks.
QString Loans_RawTIN(const QString& tin)
{
    // For example, "12-345 6789" becomes "123456789"; a TIN of only dashes and blanks becomes
    // empty.
    QString raw = tin;
    raw.remove(u'-').remove(u' ');
    return raw;
}

// Column indexes in the order the constructor passes the fields to SetColumns.
enum { Loans_Name, Loans_TypeOfName, Loans_TIN, Loans_Date, Loans_Amount, Loans_IntExpense };

// The name column's editor: the owners' names, a pick telling the dialog.
class TLoansNameDelegate final : public QStyledItemDelegate {
public:
    TLoansNameDelegate(TFmDgK2Loans* dialog, QStringList names, bool pickOnly)
        : QStyledItemDelegate(dialog), FDialog(dialog), FNames(std::move(names)), FPickOnly(pickOnly)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(u"cmGrid"_s);
        // With no owner listed the name is typed: a list with nothing to
        // pick would leave the row without its lender.
        combo->setEditable(!FPickOnly || FNames.isEmpty());
        // Typed names are never added to the list, so item indexes keep matching fsSH.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(FNames);
        if (combo->lineEdit())
            combo->lineEdit()->setMaxLength(25);
        // The names are longer than the column: the list shows them whole.
        const QFontMetrics metrics(combo->font());
        int widest = 0;
        for (const QString& name : FNames)
            widest = std::max(widest, metrics.horizontalAdvance(name));
        // The popup is at least as wide as the widest name plus 32 pixels.
        combo->view()->setMinimumWidth(widest + 32);
        // The row is captured when the editor opens; the handler gets the picked item's index.
        const int row = index.row();
        QObject::connect(combo, &QComboBox::activated, FDialog, [this, row](int item) {
            FDialog->cmGridCloseUp(row, item);
        });
        return combo;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* combo = static_cast<QComboBox*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        // An exact match selects the item. Otherwise an editable combo shows the stored text, and
        // a pick-only one shows no choice.
        const int item = combo->findText(text);
        if (item >= 0)
            combo->setCurrentIndex(item);
        else if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(-1);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // Whatever the combo shows is stored, cut to 25 characters.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText().left(25), Qt::EditRole);
    }

private:
    TFmDgK2Loans* FDialog;
    QStringList FNames;
    bool FPickOnly;
};

}  // namespace

TFmDgK2Loans::TFmDgK2Loans(QWidget* parent, const QString& className, const QString& nameField,
                           const QStringList& captions, const QStringList& status, bool pickOnly)
    : TFmGridDlg(parent), FStatus(status), FPickOnly(pickOnly)
{
    setObjectName(className);
    HelpContext = 21099;
    SetColumns({nameField, u"TypeOfName"_s, u"TIN"_s, u"Date"_s, u"Amount"_s, u"IntExpense"_s}, captions, status);
    // The date mask holds a two-digit year.
    Grid->SetColumnFormat(Loans_Date, ftGeneral, u"99/99/99"_s);
    // Amounts read as amounts: right-aligned, with thousands separators.
    Grid->SetColumnFormat(Loans_Amount, ftInteger);
    Grid->SetColumnFormat(Loans_IntExpense, ftInteger);
    auto* totals = static_cast<QBoxLayout*>(pnTotals->layout());
    totals->insertWidget(totals->indexOf(lbTotal), new QLabel(u"$"_s, pnTotals));
    // A second total label, for the interest expense.
    lbTotExp = AddTotalLabel(u"lbTotExp"_s, true);
    resize(820, 420);
}

TFmDgK2Loans::~TFmDgK2Loans() = default;

QString TFmDgK2Loans::GetSHNames()
{
    // The owners are the partners or shareholders of Schedule K-3.
    fsSH.clear();
    QStringList names;
    const TSHIntf* owners = DmSchK3 ? DmSchK3->SHIntf.get() : nullptr;
    for (int row = 0; owners && row < owners->Count(); ++row) {
        fsSH << owners->NameOf(row) + u"\t"_s + owners->NumberOf(row);
        names << owners->NameOf(row);
    }
    // An empty string when the K-3 module or its owner list is absent.
    return names.join(u'\n');
}

void TFmDgK2Loans::FormCreate()
{
    // Made here; FormShow makes it if still missing, then binds it to the table.
    clc = std::make_unique<TclcK2Loans>();
    const QString names = GetSHNames();
    // An empty string is tested first because splitting it yields one empty name rather than none.
    Grid->setItemDelegateForColumn(
        Loans_Name, new TLoansNameDelegate(this, names.isEmpty() ? QStringList() : names.split(u'\n'), FPickOnly));
    // The type of name is a business's or a person's.
    if (FPickOnly)
        SetLetterColumn(Loans_TypeOfName, u"BP"_s);
}

void TFmDgK2Loans::FormShow()
{
    if (!clc)
        clc = std::make_unique<TclcK2Loans>();
    clc->SetTable(Table());
    TFmGridDlg::FormShow();
    // Character widths per column, in the order of the column indexes.
    SetColumnChars({25, 5, 11, 8, 10, 10});
    // The preparer goes on where the list ends.
    GoToLastRow();
}

QString TFmDgK2Loans::IsEINorSSN(const QString& tin)
{
    // The patterns are anchored: "12-3456789" matches as an EIN, but "123456789" or "12-34567890"
    // matches neither.
    static const QRegularExpression ein(u"^\\d{2}-\\d{7}$"_s);
    static const QRegularExpression ssn(u"^\\d{3}-\\d{2}-\\d{4}$"_s);
    // Surrounding blanks are ignored, so "  123-45-6789 " counts as an SSN.
    const QString text = tin.trimmed();
    if (ein.match(text).hasMatch())
        return u"EIN"_s;
    if (ssn.match(text).hasMatch())
        return u"SSN"_s;
    return {};
}

void TFmDgK2Loans::cmGridCloseUp(int row, int item)
{
    // A pick past the owner list, or a row outside the grid, is ignored.
    if (item < 0 || item >= fsSH.size() || row < 0 || row >= Grid->rowCount())
        return;
    // The owner's number, after the tab.
    const QString number = fsSH[item].section(u'\t', 1);
    if (QTableWidgetItem* tin = Grid->item(row, Loans_TIN))
        tin->setText(number);
    // An EIN makes the row a business (B) and an SSN a person (P); a number of neither form leaves
    // the type unchanged.
    const QString kind = IsEINorSSN(number);
    if (QTableWidgetItem* type = Grid->item(row, Loans_TypeOfName)) {
        if (kind == u"EIN"_s)
            type->setText(u"B"_s);
        else if (kind == u"SSN"_s)
            type->setText(u"P"_s);
    }
}

void TFmDgK2Loans::GridSelectCell(int col, int row, bool& canSelect)
{
    // Col() and Row() are still the cell being left, read before the base moves the cursor.
    const int leftCol = Col();
    const int leftRow = Row();
    const auto cellText = [this](int r, int c) {
        const QTableWidgetItem* item = Grid->item(r, c);
        return item ? item->text().trimmed() : QString();
    };
    if (leftRow >= 0 && leftCol == Loans_TIN) {
        const QString tin = cellText(leftRow, Loans_TIN);
        // A blank TIN, or one of only dashes and blanks, is not checked.
        if (!Loans_RawTIN(tin).isEmpty()) {
            const QString kind = IsEINorSSN(tin);
            // Upper-cased, so a typed "b" counts as a business. A type other than B or P needs
            // only a valid format.
            const QString type = cellText(leftRow, Loans_TypeOfName).toUpper();
            QString problem;
            if (kind.isEmpty())
                problem = u"Please enter the TIN in one of the following formats: 123-45-6789 or 12-3456789"_s;
            else if (type == u"B"_s && kind != u"EIN"_s)
                problem = u"Please enter the EIN associated with this business"_s;
            else if (type == u"P"_s && kind != u"SSN"_s)
                problem = u"Please enter the SSN associated with this person"_s;
            // Refused with its message by the grid, which opens the TIN
            // again for the preparer's correction.
            if (!problem.isEmpty())
                throw EInvalidEntry(problem);
        }
    }
    // A date left blank in its mask passes. A refused one goes the TIN's
    // way: a message of its own would leave the cell closed on the bad date.
    if (leftRow >= 0 && leftCol == Loans_Date)
        CheckDateCell(cellText(leftRow, Loans_Date), Loans_Date, leftRow);
    // Reached only when the checks passed, since a throw skips both the status bar and the base
    // move.
    ChangeStatusBar(col);
    TFmGridDlg::GridSelectCell(col, row, canSelect);
}

void TFmDgK2Loans::ChangeStatusBar(int col)
{
    // col counts the fixed columns; out of range, the preparer is told and question marks are
    // shown.
    const int column = col - FixedCols();
    if (column >= 0 && column < FStatus.size()) {
        PnStatusBar->setText(FStatus[column]);
        return;
    }
    F1118::Inform(u"Unrecognized column number ("_s + QString::number(col) + u")"_s);
    PnStatusBar->setText(u"???????"_s);
}

void TFmDgK2Loans::RecalcGrid()
{
    // Without a calculator the labels keep their text.
    if (clc) {
        clc->CalcTotals();
        lbTotal->setText(AmountDisplay(QString::number(clc->GetTotal())));
        lbTotExp->setText(AmountDisplay(QString::number(clc->GetTotalExpense())));
    }
    TFmGridDlg::RecalcGrid();
}

// The name column is "Lender", and pickOnly is true, so the lender must come from the owner list
// whenever it has names.
TFmDgK2LoansFromSH::TFmDgK2LoansFromSH(QWidget* parent)
    : TFmDgK2Loans(parent, ClassName(), u"Lender"_s,
                   {u"Lender"_s, u"Type of name"_s, u"Lender's TIN"_s, u"Date of loan"_s, u"Amount of loan"_s,
                    u"Interest expense"_s},
                   {u"Lender"_s, u"Type of name: (B)usiness or (P)erson"_s, u"Lender's SSN or EIN"_s,
                    u"Date of loan"_s, u"Amount of loan"_s, u"Interest expense for the year"_s},
                   true)
{
}
