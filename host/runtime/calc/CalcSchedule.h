#pragma once
// Tables of the calculation tree: a table's columns are declared in the tree;
// its rows are data. A column of kind TSchedColumn holds a nested table per row.
// A column is itself an element: it reads and writes the current row of the
// current table, so a control bound to "DmNClc.soEmpComp.Title" follows the
// row the preparer is on.

#include "host/runtime/calc/CalcItem.h"

#include <QDate>
#include <QHash>

#include <functional>

class TCalcColumn;
class TCalcRow;
class TCalcSchedule;
class TSchedColumn;

// The columns of a table, shared by every instance of a nested table.
class TColumnList {
public:
    const std::vector<TCalcColumn*>& Columns() const { return FColumns; }
    int Count() const { return int(FColumns.size()); }
    // Column position by name without regard to case, -1 when unknown.
    int IndexOf(QStringView name) const;
    // Positions of the nested-table columns, in column order.
    const std::vector<int>& NestedColumns() const { return FNested; }
    // Which nested table (0-based) a column position holds, -1 for a plain column.
    int NestedOrdinal(int column) const;

    void Add(TCalcColumn* column);

private:
    std::vector<TCalcColumn*> FColumns;
    std::vector<int> FNested;
    std::vector<int> FNestedOrdinal;
    QHash<QString, int> FByName;
};

class TCalcColumn : public TCalcItem, public ICalcElement {
public:
    explicit TCalcColumn(QString name) : TCalcColumn(TCalcKind::Column, std::move(name)) {}

    int Index() const { return FIndex; }
    bool IsNested() const { return Kind() == TCalcKind::SchedColumn; }

    // The table this column currently addresses: the top table, or for a
    // column of a nested table the nested table of the current outer row.
    TCalcSchedule* CurrentInstance(bool create = false) const;

    const QString& Text() const override;
    void SetText(const QString& value) override;
    QString CalcPath() const override;

protected:
    TCalcColumn(TCalcKind kind, QString name) : TCalcItem(kind, std::move(name)) {}

private:
    friend class TCalcComponent;
    int FIndex = -1;
};

// A column holding a nested table per row; its children are the nested table's columns.
class TSchedColumn final : public TCalcColumn {
public:
    explicit TSchedColumn(QString name) : TCalcColumn(TCalcKind::SchedColumn, std::move(name)) {}
    TColumnList& NestedDef() { return FDef; }
    const TColumnList& NestedDef() const { return FDef; }

private:
    TColumnList FDef;
};

// One value of a table row.
class TCalcCell final : public ICalcElement {
public:
    const QString& Text() const override { return FValue; }
    void SetText(const QString& value) override;
    QString CalcPath() const override;
    TCalcRow* Row() const { return FRow; }
    void Assign(const QString& value) { FValue = value; }

private:
    friend class TCalcRow;
    friend class TCalcSchedule;
    QString FValue;
    TCalcRow* FRow = nullptr;
    int FColumn = 0;
};

class TCalcRow {
public:
    explicit TCalcRow(TCalcSchedule* table);
    TCalcRow(const TCalcRow&) = delete;
    TCalcRow& operator=(const TCalcRow&) = delete;

    TCalcSchedule* Table() const { return FTable; }
    TCalcCell& Cell(int column) { return FCells[size_t(column)]; }
    const TCalcCell& Cell(int column) const { return FCells[size_t(column)]; }
    // The nested table of a nested column, by its ordinal among the nested columns.
    TCalcSchedule* Nested(int ordinal) const { return FNested[size_t(ordinal)].get(); }
    int NestedCount() const { return int(FNested.size()); }
    // Columns a newer layout stored in this row, written back as read.
    QJsonObject& Extra() { return FExtra; }
    const QJsonObject& Extra() const { return FExtra; }
    int Index() const;
    // The change clock (TCalcSchedule::ChangeClock) when a value of this row
    // or of its nested tables last changed, or the row was made.
    quint64 Changed() const { return FChanged; }

private:
    friend class TCalcCell;
    friend class TCalcSchedule;
    // Stamps this row and the rows its table is nested in.
    void MarkChanged();
    quint64 FChanged = 0;
    TCalcSchedule* FTable;
    std::vector<TCalcCell> FCells;
    std::vector<std::unique_ptr<TCalcSchedule>> FNested;
    QJsonObject FExtra;
};

class TCalcSchedule final : public TCalcItem {
public:
    // A table of the tree.
    explicit TCalcSchedule(QString name);
    // A nested table of one row of an outer table.
    TCalcSchedule(TSchedColumn* defColumn, TCalcRow* ownerRow);
    ~TCalcSchedule() override;

    const TColumnList& Def() const { return *FDef; }
    TColumnList& OwnDef() { return FOwnDef; }
    bool IsNestedInstance() const { return FOwnerRow != nullptr; }
    TCalcRow* OwnerRow() const { return FOwnerRow; }
    TSchedColumn* DefColumn() const { return FDefColumn; }
    // The record that stores this table (for a nested table, the outer table's).
    TCalcHeader* Header() const;

    int RowCount() const { return int(FRows.size()); }
    TCalcRow* Row(int row) const { return FRows[size_t(row)].get(); }
    int Current() const { return FCurrent; }
    TCalcRow* CurrentRow() const;
    void SetCurrent(int row);
    // Adds rows up to the current one, so the current record exists.
    void CreateCurrentRecord();
    // Adds rows until the given row exists.
    TCalcRow* EnsureRow(int row);

    ICalcElement* GetSchItem(int row, QStringView column);
    ICalcElement* GetSchItem(int row, int column);
    // Column position by name without regard to case; raises for an unknown name.
    int ColumnIndex(QStringView column) const;
    TCalcSchedule* GetEmbSch(int row, int index = 0);
    int GetEmbSchCount() const { return int(Def().NestedColumns().size()); }

    // Appends an empty row and answers its index.
    int AddRow();
    // Removes a row with its nested tables.
    void DeleteRecord(int row);
    // Swaps two rows with their nested tables; the current row follows its entry.
    void ExchangeRecords(int a, int b);
    // A row is empty when every value outside the ignored columns is blank and,
    // with checkNested, every nested table holds only empty rows.
    bool EmptyRecord(int row, const QStringList& ignoreColumns = {}, bool checkNested = true) const;
    // Clears a row: with clearNamed false every value except the named ones,
    // with clearNamed true only the named ones. Nested tables stay.
    void ClearIndexedRecord(int row, const QStringList& names, bool clearNamed = false);
    // In every row: clears the named columns (a named nested column loses its rows).
    void ClearColumns(const QStringList& names);
    // In every row: clears every plain column except the named ones.
    void KeepColumns(const QStringList& names);
    // "Column" + tab + "1" sorts ascending, "0" descending; numbers compare as
    // numbers, dates as dates, other text without regard to case. Stable.
    // readDate, when given, reads a date text in place of the host's rule (a
    // module whose two-digit years follow its own rule); an invalid answer
    // means the text is no date.
    void Sort(const QString& spec, const std::function<QDate(const QString&)>& readDate = {});
    // Drops the rows that are empty apart from the ignored columns.
    void Pack(const QStringList& ignoreColumns = {});
    // Moves the dates of the named columns on by one year.
    void BumpDates(const QStringList& columns);
    void Clear(bool removeRows = true) override;

    void MarkModified();
    QString TablePath() const;
    // A clock that moves on with every change of a value or of the rows of
    // any table, so a calculation can keep a figure over many rows until one
    // of them changes.
    static quint64 ChangeClock();
    // The clock when rows were last added, removed or moved, or the table
    // marked modified as a whole (a cell's change stamps only its row).
    quint64 RowsChanged() const { return FRowsChanged; }

private:
    friend class TCalcCell;
    // A value of the row changed: the record is modified, the row stamped.
    void MarkModified(TCalcRow& row);
    quint64 FRowsChanged = 0;
    friend class TCalcComponent;
    void CheckRow(int row) const;
    TColumnList FOwnDef;
    const TColumnList* FDef;
    TSchedColumn* FDefColumn = nullptr;
    TCalcRow* FOwnerRow = nullptr;
    std::vector<std::unique_ptr<TCalcRow>> FRows;
    int FCurrent = 0;
};
