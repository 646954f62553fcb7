/*
 * Shows a calculation table in a read-only QTableView without copying it. TDataGridModel resolves
 * the columns in use to table columns on each reset and reads a cell's text from the table only
 * when the view asks for it. TQoDataGrid owns that model and sizes columns from digit widths and
 * headings. It passes each cursor move through OnSelectCell and puts a refused move back. Header
 * clicks and row drags become OnTitleClick and OnRowMoved. While the owner is asked, FAsking and
 * FLeaving make Row and Col report the cell being left; FReverting keeps the put-back move from
 * asking again.
 */
#include "host/runtime/forms/QoDataGrid.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScopeGuard>

#include <algorithm>

// ---------------------------------------------------------------- the model

void TDataGridModel::SetSchedule(TCalcSchedule* table)
{
    // A reset is needed because both the row count and the field-to-column lookup change.
    // Remapping here is what lets columns be set before the table.
    beginResetModel();
    FTable = table;
    MapColumns();
    endResetModel();
}

void TDataGridModel::SetColumns(const std::vector<TDataGridColumn>& columns)
{
    beginResetModel();
    FColumns = columns;
    MapColumns();
    endResetModel();
}

// Rebuilds two parallel vectors with one entry per column in use: its position in FColumns, and
// its table column, or -1 without a table. With columns {Description, Hidden (not in use), Cost},
// FShown becomes {0, 2}.
void TDataGridModel::MapColumns()
{
    FShown.clear();
    FTableColumn.clear();
    for (int i = 0; i < int(FColumns.size()); ++i) {
        if (!FColumns[size_t(i)].InUse)
            continue;
        FShown.push_back(i);
        FTableColumn.push_back(FTable ? FTable->Def().IndexOf(FColumns[size_t(i)].Field) : -1);
    }
}

// Only the first shown column with that field is retitled, and only its heading section is
// repainted. The second loop runs only when no shown column matched, so hidden columns keep the
// title for when they are shown.
void TDataGridModel::SetTitle(const QString& field, const QString& title)
{
    for (size_t s = 0; s < FShown.size(); ++s) {
        TDataGridColumn& column = FColumns[size_t(FShown[s])];
        if (column.Field.compare(field, Qt::CaseInsensitive) == 0) {
            column.Title = title;
            Q_EMIT headerDataChanged(Qt::Horizontal, int(s), int(s));
            return;
        }
    }
    for (TDataGridColumn& column : FColumns)
        if (column.Field.compare(field, Qt::CaseInsensitive) == 0)
            column.Title = title;
}

// Resets so the view asks for the row count again, and re-resolves fields against the table's
// current definition.
void TDataGridModel::Reload()
{
    beginResetModel();
    MapColumns();
    endResetModel();
}

// One dataChanged over the whole range makes the view repaint its visible cells, which read the
// table again. An empty table or no shown columns would give invalid corner indexes, so nothing is
// emitted.
void TDataGridModel::RefreshCells()
{
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

int TDataGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !FTable ? 0 : FTable->RowCount();
}

int TDataGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FShown.size());
}

QVariant TDataGridModel::data(const QModelIndex& index, int role) const
{
    // Rows at or past the table's current count read nothing, so a table that lost rows before the
    // next Reload does not index past its end.
    if (!FTable || !index.isValid() || index.row() >= FTable->RowCount() || index.column() >= columnCount())
        return {};
    const TDataGridColumn& column = FColumns[size_t(FShown[size_t(index.column())])];
    switch (role) {
    case Qt::DisplayRole: {
        const int c = FTableColumn[size_t(index.column())];
        // A field the table lacks shows blank.
        if (c < 0)
            return QString();
        const QString& text = FTable->Row(index.row())->Cell(c).Text();
        // Amount columns are formatted on display; the test expects 1234567 to show as
        // "1,234,567".
        return column.Amount ? AmountDisplay(text) : text;
    }
    case Qt::TextAlignmentRole:
        // The column's horizontal alignment, always centred vertically.
        return int(column.Align | Qt::AlignVCenter);
    default:
        return {};
    }
}

namespace {

// A heading of more than one word reads on two lines, so a narrow column of
// figures keeps its whole heading: the first blank (or run of blanks) breaks it.
QString HeadingLines(const QString& title)
{
    // Example: "  Unit   Cost " trims to "Unit   Cost"; the blank at 4 splits it into "Unit" and
    // "Cost", giving "Unit\nCost". "Total Due Amount" gives "Total\nDue Amount", since only the
    // first blank breaks. A one-word title comes back trimmed.
    const QString trimmed = title.trimmed();
    const int at = int(trimmed.indexOf(u' '));
    if (at < 0)
        return trimmed;
    return trimmed.left(at) + u'\n' + trimmed.mid(at).trimmed();
}

}  // namespace

QVariant TDataGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        const TDataGridColumn& column = FColumns[size_t(FShown[size_t(section)])];
        if (role == Qt::DisplayRole)
            return HeadingLines(column.Title);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QString();
    return {};
}

Qt::ItemFlags TDataGridModel::flags(const QModelIndex& index) const
{
    // No ItemIsEditable flag, so no cell is ever edited in place.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// ---------------------------------------------------------------- the view

TQoDataGrid::TQoDataGrid(QWidget* parent) : QTableView(parent), FModel(this)
{
    setModel(&FModel);
    // Whole rows are selected, one at a time, and edit triggers are off as well.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Every row the same height, so the view never measures rows it does not paint.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setFixedWidth(14);
    // Movable rows are what lets sectionMoved reach RowDragged.
    verticalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    QFont f = font();
    f.setPointSize(9);
    setFont(f);
    // Both header signals go to private handlers, which turn them into the owner's callbacks.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) { TitleClicked(s); });
    connect(verticalHeader(), &QHeaderView::sectionMoved, this,
            [this](int logical, int from, int to) { RowDragged(logical, from, to); });
}

void TQoDataGrid::SetSchedule(TCalcSchedule* table)
{
    FModel.SetSchedule(table);
}

void TQoDataGrid::SetColumns(const std::vector<TDataGridColumn>& columns)
{
    // Taken before the reset, which clears the current index, and restored below through
    // SetCursor, so OnSelectCell is asked again.
    const int row = Row();
    FModel.SetColumns(columns);
    // Widths count characters of figures; a column is never narrower than
    // its heading's longer line.
    const QFontMetrics cells = fontMetrics();
    const QFontMetrics headings = horizontalHeader()->fontMetrics();
    const int digit = cells.horizontalAdvance(u'0');
    bool twoLines = false;
    for (int s = 0; s < ShownCount(); ++s) {
        const TDataGridColumn& column = FModel.Columns()[size_t(FModel.Shown()[size_t(s)])];
        // Example: if '0' is 7 px wide, a Width of 8 gives 8*7+12 = 68 px. Each heading line's
        // width plus 16 can widen the column further.
        int width = column.Width * digit + 12;
        const QStringList lines = HeadingLines(column.Title).split(u'\n');
        twoLines = twoLines || lines.size() > 1;
        for (const QString& line : lines)
            width = std::max(width, headings.horizontalAdvance(line) + 16);
        setColumnWidth(s, width);
    }
    // Room for two heading lines as soon as any heading breaks, plus 8 px.
    horizontalHeader()->setMinimumHeight(headings.height() * (twoLines ? 2 : 1) + 8);
    if (row >= 0 && row < RowCount())
        SetCursor(row, 0);
}

QString TQoDataGrid::ShownField(int column) const
{
    if (column < 0 || column >= ShownCount())
        return {};
    return FModel.Columns()[size_t(FModel.Shown()[size_t(column)])].Field;
}

void TQoDataGrid::Reload()
{
    FModel.Reload();
}

int TQoDataGrid::RowCount() const
{
    return FModel.rowCount();
}

int TQoDataGrid::Row() const
{
    // While OnSelectCell runs, the view's current index is already the new cell, so the saved
    // previous index is reported instead.
    const QModelIndex i = FAsking ? QModelIndex(FLeaving) : currentIndex();
    return i.isValid() ? i.row() : -1;
}

int TQoDataGrid::Col() const
{
    const QModelIndex i = FAsking ? QModelIndex(FLeaving) : currentIndex();
    return i.isValid() ? i.column() : -1;
}

void TQoDataGrid::SetCursor(int row, int column)
{
    if (row < 0 || row >= RowCount())
        return;
    column = std::clamp(column, 0, std::max(0, ShownCount() - 1));
    const QModelIndex target = FModel.index(row, column);
    setCurrentIndex(target);
    // Scrolls only if the move took; when OnSelectCell refused, the current index is still the old
    // cell.
    if (currentIndex() == target)
        scrollTo(target);
}

bool TQoDataGrid::EmptyRow(int row) const
{
    if (row < 0 || row >= RowCount())
        return true;
    // OnEmptyRow replaces the whole check. Otherwise only shown cells count, by their display
    // text, so text in a hidden column leaves the row empty.
    if (OnEmptyRow)
        return OnEmptyRow(row);
    for (int s = 0; s < ShownCount(); ++s)
        if (!FModel.data(FModel.index(row, s), Qt::DisplayRole).toString().trimmed().isEmpty())
            return false;
    return true;
}

void TQoDataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // FReverting lets the nested call caused by the put-back below pass unasked. A cleared
    // (invalid) current index is not asked about either.
    if (!FReverting && OnSelectCell && current.isValid()) {
        bool canSelect = true;
        // While the owner is asked, the cursor is still on the cell being left.
        FAsking = true;
        FLeaving = previous;
        // The guard clears FAsking however the handler returns, throwing included.
        const auto asked = qScopeGuard([this] { FAsking = false; });
        OnSelectCell(current.column(), current.row(), canSelect);
        if (!canSelect) {
            // The owner refused the move: the cursor and the row shown stay.
            FReverting = true;
            // Going through the selection model re-enters currentChanged with FReverting set, so
            // the base class moves the cursor and reselects the whole previous row. The return
            // then skips the base call for the refused move.
            selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
            FReverting = false;
            return;
        }
    }
    QTableView::currentChanged(current, previous);
}

void TQoDataGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    // Only a double click that lands on a cell, not on empty space below the rows, is reported.
    if (OnDblClick && indexAt(event->position().toPoint()).isValid())
        OnDblClick();
}

void TQoDataGrid::TitleClicked(int section)
{
    const QString field = ShownField(section);
    if (field.isEmpty())
        return;
    // A click on the same field, in any case, flips the order; a new field starts ascending.
    // Example: Cost gives ascending, Cost again descending, then Description ascending.
    FSortAscending = field.compare(FSortField, Qt::CaseInsensitive) == 0 ? !FSortAscending : true;
    FSortField = field;
    if (OnTitleClick)
        OnTitleClick(field, FSortAscending);
}

void TQoDataGrid::RowDragged(int logical, int oldVisual, int newVisual)
{
    // The header only shows where the row went; the owner reorders the table
    // and the rows are shown in table order again.
    QHeaderView* header = verticalHeader();
    // Blocking the header's signals keeps the move back from raising sectionMoved into this
    // handler again. The move back keeps the visual order equal to the table order, which only the
    // owner changes.
    const QSignalBlocker block(header);
    header->moveSection(newVisual, oldVisual);
    Q_UNUSED(logical);
    if (OnRowMoved)
        OnRowMoved(oldVisual, newVisual);
    // Resets because rows moved within the table while the model's indexes did not.
    FModel.Reload();
}
