/*
 * Builds the Schedule K ownership dialogs on one grid base. The constructor sets the columns, a
 * country editor that shows names but stores codes, and a Tab past the end that adds a row.
 * Entries are checked in two places: GridSelectCell checks the EIN or percent cell being left and,
 * on refusal, puts back the text NoteCell saved when the cursor arrived there, while
 * QoDialogCloseQuery checks every row at OK. NoteCell must run after each accepted move or insert,
 * so the saved text belongs to the cell under the cursor. The derived classes differ in columns,
 * status texts and, for voting stock, the number check.
 */
#include "modules/corp/pages/FmDgKOwners.h"

#include "modules/corp/pages/CorpPageDefs.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/corp/core/DmCCalc.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QComboBox>
#include <QFontMetrics>
#include <QTableWidgetItem>
#include <QLabel>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

namespace {

// Each dialog is registered under its own class name, which is how a page opens it.
const TRastinClass RegisteredFmDgKCorpOwnsMe = RegisterCorpClass<TFmDgKCorpOwnsMe>(u"TFmDgKCorpOwnsMe");
const TRastinClass RegisteredFmDgKiOwnPship = RegisterCorpClass<TFmDgKiOwnPship>(u"TFmDgKiOwnPship");
const TRastinClass RegisteredFmDgKVotingStock = RegisterCorpClass<TFmDgKVotingStock>(u"TFmDgKVotingStock");

// The country cell is chosen by name and keeps the code; the owners and
// holdings may be American, so the United States leads the list.
class KOwn_CountryDelegate final : public QStyledItemDelegate {
public:
    explicit KOwn_CountryDelegate(TFmDgKOwnership* dialog) : QStyledItemDelegate(dialog), FDialog(dialog) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(u"cmCountry"_s);
        // A blank first item with blank data, so an empty or unknown code has somewhere to land.
        combo->addItem(QString(), QString());
        for (const QString& entry : AllCountryCodes())
            combo->addItem(entry.section(u'\t', 0, 0), entry.section(u'\t', 1));
        FDialog->cmCountryDropDown(combo);
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* combo = static_cast<QComboBox*>(editor);
        // The stored code is trimmed and upper-cased before the search, so " ca " finds the item
        // whose data is CA; no match selects the blank item.
        const int at = combo->findData(index.data(Qt::EditRole).toString().trimmed().toUpper());
        combo->setCurrentIndex(at < 0 ? 0 : at);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The code is written back, never the name; the blank item writes an empty string.
        model->setData(index, static_cast<QComboBox*>(editor)->currentData().toString(), Qt::EditRole);
    }

private:
    TFmDgKOwnership* FDialog;
};

bool KOwn_EINValid(const QString& text)
{
    QString digits = text;
    // Only digits count, so "12-3456789" gives 9 and passes, "12-34567" gives 7 and is refused,
    // and an empty cell passes.
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    return digits.isEmpty() || digits.size() == 9;
}

}  // namespace

TFmDgKOwnership::TFmDgKOwnership(QWidget* parent, const QStringList& fields, const QStringList& captions,
                                 int einColumn, int countryColumn, int percentColumn)
    : TFmGridDlg(parent), FEinColumn(einColumn), FCountryColumn(countryColumn), FPercentColumn(percentColumn)
{
    SetColumns(fields, captions);
    // The delegate is parented to the dialog and goes with it.
    Grid->SetColumnFormat(FPercentColumn, ftReal);
    Grid->setItemDelegateForColumn(FCountryColumn, new KOwn_CountryDelegate(this));
    // No totals: a list of owners adds up to nothing.
    LbTotals->hide();
    lbTotal->hide();
    // Tab out of the last row goes on to a new one, as a list written down
    // goes on; a last row still empty is where the next owner goes.
    Grid->OnTabPastEnd = [this] {
        TCalcSchedule* table = Table();
        // No rows, or a last row with every field blank, leaves the Tab to the grid. For example,
        // a last row holding only "Bayfront Partners LP" gets a new row after it.
        if (!table || table->RowCount() == 0)
            return false;
        const int last = table->RowCount() - 1;
        const QStringList& fields = Fields();
        if (std::none_of(fields.cbegin(), fields.cend(), [table, last](const QString& field) {
                return !table->GetSchItem(last, field)->Text().trimmed().isEmpty();
            }))
            return false;
        table->AddRow();
        return true;
    };
}

void TFmDgKOwnership::FormCreate() {}

void TFmDgKOwnership::FormShow()
{
    TFmGridDlg::FormShow();
    // Each column as wide as its heading or what it holds, whichever is wider.
    const QFontMetrics metrics(Grid->font());
    for (int column = 0; column < Grid->columnCount(); ++column) {
        const QString field = Fields().value(column);
        // Minimum widths in characters: 30 for Name, 12 for EIN, 6 for any other field.
        const int chars = field == u"Name"_s ? 30 : field == u"EIN"_s ? 12 : 6;
        const QTableWidgetItem* heading = Grid->horizontalHeaderItem(column);
        const int headingWidth = heading ? metrics.horizontalAdvance(heading->text()) : 0;
        // With an average character width of 7, Name is at least 210 pixels; 16 more is added for
        // the cell's margins.
        Grid->setColumnWidth(column, std::max(headingWidth, metrics.averageCharWidth() * chars) + 16);
    }
    // The cursor starts on the first column of the last row, if any row exists.
    if (const int last = Grid->rowCount() - 1; last >= 0)
        Grid->setCurrentCell(last, 0);
    // Wide enough for its title to read whole.
    const int titled = fontMetrics().horizontalAdvance(windowTitle()) + 160;
    if (width() < titled)
        resize(titled, height());
    // The cell the cursor opens on is noted, so a refusal on first leaving it has the old text to
    // put back.
    NoteCell(Grid->currentColumn(), Grid->currentRow());
}

void TFmDgKOwnership::cmCountryDropDown(QWidget* combo)
{
    if (auto* box = dynamic_cast<QComboBox*>(combo))
        box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + 24);
}

void TFmDgKOwnership::CheckNumber(const QString& text) const
{
    if (!KOwn_EINValid(text))
        throw EInvalidEntry(u"The %1 must be entered in the format 99-9999999"_s.arg(Fields().value(FEinColumn)));
}

void TFmDgKOwnership::CheckCell(int column, int row) const
{
    TCalcSchedule* table = Table();
    // A missing table or a row out of range is not checked and raises nothing.
    if (!table || row < 0 || row >= table->RowCount())
        return;
    const QString text = table->GetSchItem(row, Fields().value(column))->Text();
    if (column == FEinColumn)
        CheckNumber(text);
    else if (column == FPercentColumn && !IsPercentage(text)) {
        // The caption is preferred over the field name, e.g. a percent of 150 in the corporate
        // owners list gives "\"% owned of voting stock\" must be a percentage from 0 to 100".
        const QString caption = Grid->horizontalHeaderItem(column) ? Grid->horizontalHeaderItem(column)->text()
                                                                   : Fields().value(column);
        throw EInvalidEntry(u"\"%1\" must be a percentage from 0 to 100"_s.arg(caption));
    }
}

void TFmDgKOwnership::NoteCell(int col, int row)
{
    // Grid columns count the fixed columns; table fields do not, so the difference is the field
    // index.
    const int column = col - FixedCols();
    TCalcSchedule* table = Table();
    if ((column == FEinColumn || column == FPercentColumn) && table && row >= 0 && row < table->RowCount()) {
        FNotedRow = row;
        FNotedColumn = column;
        FNotedText = table->GetSchItem(row, Fields().value(column))->Text();
    } else {
        // -1 marks that nothing was noted, so a refusal in another cell restores nothing.
        FNotedRow = FNotedColumn = -1;
    }
}

void TFmDgKOwnership::GridSelectCell(int col, int row, bool& canSelect)
{
    // Col() and Row() are still the cell being left; col and row are where the cursor asks to go.
    const int from = Col() - FixedCols();
    if (col != Col() || row != Row()) {
        try {
            CheckCell(from, Row());
        } catch (const EInvalidEntry&) {
            // The refused number gives way to what the row held before it.
            if (FNotedRow == Row() && FNotedColumn == from && Table()) {
                Table()->GetSchItem(Row(), Fields().value(from))->SetText(FNotedText);
                Grid->Refresh();
            }
            canSelect = false;
            // The move is refused and the exception passed on, so its message is still reported.
            throw;
        }
    }
    // Reached only for a move that passed the check, or a reselection of the same cell.
    ChangeStatusBar(col);
    TFmGridDlg::GridSelectCell(col, row, canSelect);
    // A new text is noted only when the base allowed the move, so a refused move keeps the old
    // one.
    if (canSelect)
        NoteCell(col, row);
}

void TFmDgKOwnership::ChangeStatusBar(int col)
{
    const QStringList texts = StatusTexts();
    const int column = col - FixedCols();
    if (column >= 0 && column < texts.size()) {
        PnStatusBar->setText(texts[column]);
        return;
    }
    // A column with no status text is reported and shown as question marks rather than indexing
    // past the list.
    ShowInformation(u"Unrecognized column number ("_s + QString::number(Col() - FixedCols()) + u")"_s);
    PnStatusBar->setText(u"???????"_s);
}

void TFmDgKOwnership::sbInsertClick()
{
    TFmGridDlg::sbInsertClick();
    // Insert moves the cursor, so the new cell's text is noted again.
    NoteCell(Grid->currentColumn(), Grid->currentRow());
}

void TFmDgKOwnership::QoDialogCloseQuery(bool& canClose)
{
    TFmGridDlg::QoDialogCloseQuery(canClose);
    // OK keeps no number the cursor was never moved off.
    CheckRowsForOk(canClose, [this](int row) {
        try {
            CheckCell(FEinColumn, row);
            CheckCell(FPercentColumn, row);
        } catch (const EInvalidEntry& error) {
            throw EInvalidEntry(error.Message() + u" (line %1)"_s.arg(row + 1));
        }
    });
}

void TFmDgKOwnership::FormClose(TCloseAction& action)
{
    TFmGridDlg::FormClose(action);
    // An owner added and left empty is not kept.
    if (ResultByte() != 1 && Table())
        Table()->Pack();
}

// ------------------------------------------------------------------ the three lists

TFmDgKCorpOwnsMe::TFmDgKCorpOwnsMe(QWidget* parent)
    : TFmDgKOwnership(parent, {u"Name"_s, u"EIN"_s, u"EntityType"_s, u"Country"_s, u"Percent"_s},
                      {u"Name"_s, u"EIN"_s, u"Entity Type"_s, u"Country"_s, u"% owned of voting stock"_s}, 1, 3, 4)
{
    setObjectName(u"TFmDgKCorpOwnsMe"_s);
    // EIN at 1, country at 3, percent at 4; the EIN cell is masked as 99-9999999.
    Grid->SetColumnFormat(1, ftGeneral, u"99-9999999"_s);
}

QStringList TFmDgKCorpOwnsMe::StatusTexts() const
{
    return {u"Name of corporate owner / voting stock holder"_s, u"FEIN"_s, u"Entity type"_s,
            u"Country of organization"_s, u"Percentage owned of voting stock"_s};
}

TFmDgKiOwnPship::TFmDgKiOwnPship(QWidget* parent)
    : TFmDgKOwnership(parent, {u"Name"_s, u"EIN"_s, u"Country"_s, u"Percent"_s},
                      {u"Partnership/Trust name"_s, u"EIN"_s, u"Country"_s, u"% owned in Profit/Loss or Capital"_s}, 1,
                      2, 3)
{
    setObjectName(u"TFmDgKiOwnPship"_s);
    // EIN at 1, country at 2, percent at 3, with the same mask.
    Grid->SetColumnFormat(1, ftGeneral, u"99-9999999"_s);
}

QStringList TFmDgKiOwnPship::StatusTexts() const
{
    return {u"Name of partnership or trust"_s, u"FEIN"_s, u"Country of organization"_s,
            u"Percentage owned in profit, loss or capital"_s};
}

TFmDgKVotingStock::TFmDgKVotingStock(QWidget* parent)
    : TFmDgKOwnership(parent, {u"Name"_s, u"EIN"_s, u"Country"_s, u"Percent"_s},
                      {u"Name"_s, u"EIN/SSN"_s, u"Country"_s, u"% owned of voting stock"_s}, 1, 2, 3)
{
    setObjectName(u"TFmDgKVotingStock"_s);
    // No mask here, as the cell takes either an SSN or an EIN layout.
    Grid->SetColumnFormat(1, ftSpecial);
}

void TFmDgKVotingStock::FormCreate()
{
    // The name column's status text follows the table: individuals and estates when the table is
    // soIndOwnsMe, companies otherwise.
    DescriptionColumnText = DmCClc && Table() == DmCClc->soIndOwnsMe ? u"Name of individual or estate"_s
                                : u"Name of company"_s;
    TFmDgKOwnership::FormCreate();
}

QStringList TFmDgKVotingStock::StatusTexts() const
{
    return {DescriptionColumnText, u"FEIN"_s, u"Country of organization"_s, u"Percentage owned of voting stock"_s};
}

void TFmDgKVotingStock::CheckNumber(const QString& text) const
{
    QString bare = text;
    bare.remove(u'-');
    // Blank or dashes only is accepted as empty.
    if (bare.trimmed().isEmpty())
        return;
    const qsizetype dashes = text.count(u'-');
    // 99-9999999 (an EIN) or 999-99-9999 (an SSN).
    const bool ein = dashes == 1 && text.indexOf(u'-') == 2;
    // Dash places are counted in the text as typed: "123-45-6789" has dashes at 3 and 6 and is an
    // SSN, while "12-34-56789" has two dashes with the first at 2 and is neither.
    const bool ssn = dashes == 2 && text.indexOf(u'-') == 3 && text.lastIndexOf(u'-') == 6;
    const bool digits = std::all_of(bare.cbegin(), bare.cend(), [](QChar c) { return c.isDigit(); });
    // Also nine digits are needed: "12-345678" has 8 and "123456789" has no dash, so both are
    // refused.
    if (bare.size() != 9 || !digits || !(ein || ssn))
        throw EInvalidEntry(u"You must enter SSNs in the format 999-99-9999 and EINs in the format 99-9999999"_s);
}
