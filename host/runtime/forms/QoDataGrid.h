#pragma once
// A read-only grid over a calculation table that reads its cells only when
// they are painted, so a table of many thousands of rows opens at once and
// scrolls without delay (TQoGrid makes an item per cell and suits small
// tables that are typed into). Rows are the table's rows below one title
// row; the columns are named fields of the table, each with a title, a
// width in characters and an alignment, shown or not. The grid keeps a
// current row and column, asks its owner before the cursor moves, and
// reports title clicks (a sort request) and rows dragged to a new place.

#include <QAbstractTableModel>
#include <QString>
#include <QTableView>

#include <functional>
#include <vector>

class TCalcSchedule;

struct TDataGridColumn {
    QString Field;
    QString Title;
    int Width = 8;  // characters
    Qt::Alignment Align = Qt::AlignLeft;
    // Whole numbers shown with thousands separators.
    bool Amount = false;
    // Characters of an edit mask ("99/99/99"); the mask's literals do not
    // make a cell filled.
    QString EditMask;
    bool InUse = true;
};

class TDataGridModel final : public QAbstractTableModel {
public:
    explicit TDataGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void SetSchedule(TCalcSchedule* table);
    TCalcSchedule* Schedule() const { return FTable; }
    void SetColumns(const std::vector<TDataGridColumn>& columns);
    const std::vector<TDataGridColumn>& Columns() const { return FColumns; }
    // The shown columns in order, as positions in Columns().
    const std::vector<int>& Shown() const { return FShown; }
    void SetTitle(const QString& field, const QString& title);
    // The table's rows were added, removed or reordered.
    void Reload();
    // The table's values changed; the rows are the same.
    void RefreshCells();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void MapColumns();
    TCalcSchedule* FTable = nullptr;
    std::vector<TDataGridColumn> FColumns;
    std::vector<int> FShown;
    std::vector<int> FTableColumn;  // per shown column, -1 when the table lacks it
};

class TQoDataGrid : public QTableView {
public:
    explicit TQoDataGrid(QWidget* parent = nullptr);

    void SetSchedule(TCalcSchedule* table);
    TCalcSchedule* Schedule() const { return FModel.Schedule(); }
    // Every column the grid knows, in column order; the ones in use are shown.
    void SetColumns(const std::vector<TDataGridColumn>& columns);
    const std::vector<TDataGridColumn>& Columns() const { return FModel.Columns(); }
    void SetColumnTitle(const QString& field, const QString& title) { FModel.SetTitle(field, title); }
    // The field of a shown column, empty past the shown ones.
    QString ShownField(int column) const;
    int ShownCount() const { return int(FModel.Shown().size()); }
    TDataGridModel& Model() { return FModel; }

    void Reload();
    void RefreshCells() { FModel.RefreshCells(); }

    int RowCount() const;
    // The current row and column of the table (-1 none); while OnSelectCell
    // is asked, the cell being left.
    int Row() const;
    int Col() const;
    // Moves the cursor there, asking OnSelectCell first like a click does.
    void SetCursor(int row, int column = 0);

    // A row holds nothing that counts: OnEmptyRow decides, else every shown
    // cell is blank. A row past the table is empty.
    bool EmptyRow(int row) const;

    // Before the cursor moves to another cell; clearing canSelect keeps it.
    std::function<void(int column, int row, bool& canSelect)> OnSelectCell;
    // A title was clicked: sort by its field, ascending on the first click
    // and alternating after.
    std::function<void(const QString& field, bool ascending)> OnTitleClick;
    // A row was dragged from one place to another; the table is the owner's to reorder.
    std::function<void(int from, int to)> OnRowMoved;
    std::function<bool(int row)> OnEmptyRow;
    std::function<void()> OnDblClick;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void TitleClicked(int section);
    void RowDragged(int logical, int oldVisual, int newVisual);

    TDataGridModel FModel;
    QString FSortField;
    bool FSortAscending = true;
    bool FReverting = false;
    bool FAsking = false;
    QPersistentModelIndex FLeaving;
};
