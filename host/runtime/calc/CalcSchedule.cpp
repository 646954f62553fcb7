/*
 * Stores and edits the rows of calculation tables, and lets named columns read and write the
 * current row. A TColumnList, shared by every instance of a nested table, maps lowered names to
 * column positions and maps positions to nested-table ordinals. Each TCalcRow holds one TCalcCell
 * per column and owns one nested TCalcSchedule per nested column. A column finds its table through
 * CurrentInstance, walking up through outer nested columns and their current rows. Changes run
 * through the MarkModified overloads, which advance one clock shared by all tables, stamp the
 * changed row and the rows above it, mark the header modified and touch the layer.
 */
#include "host/runtime/calc/CalcSchedule.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"

#include <algorithm>

// ---- TColumnList

int TColumnList::IndexOf(QStringView name) const
{
    // Every cell a calculation reads by name comes here: a short ASCII name
    // is lowered on the stack, not in two new strings, which took a third
    // of a Form 1118 recalculation.
    constexpr qsizetype kShort = 64;
    // Names of up to 64 characters are lowered into the stack buffer. The loop stops at the first
    // non-ASCII character, and such names fall through to the full lowering below.
    if (name.size() <= kShort) {
        char16_t lower[kShort];
        bool ascii = true;
        for (qsizetype i = 0; i < name.size() && ascii; ++i) {
            const char16_t c = name[i].unicode();
            ascii = c < 0x80;
            // Only A to Z are shifted. Since any non-ASCII name is rejected, the result equals
            // toLower() for the names that reach the lookup, for example "Desc" becomes "desc".
            lower[i] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        }
        // fromRawData wraps the buffer without copying, and the buffer outlives the lookup because
        // value() returns before the scope ends.
        if (ascii)
            return FByName.value(QString::fromRawData(reinterpret_cast<const QChar*>(lower), name.size()), -1);
    }
    // Long or non-ASCII names pay for a lowered copy; an unknown name answers -1 on either path.
    return FByName.value(name.toString().toLower(), -1);
}

int TColumnList::NestedOrdinal(int column) const
{
    // Out-of-range positions, including the -1 of an unknown name, answer -1 just like plain
    // columns.
    return column >= 0 && column < int(FNestedOrdinal.size()) ? FNestedOrdinal[size_t(column)] : -1;
}

void TColumnList::Add(TCalcColumn* column)
{
    // A column's position is the count before it is pushed, so columns are numbered in the order
    // they were added.
    const int index = int(FColumns.size());
    FColumns.push_back(column);
    if (column->IsNested()) {
        // The ordinal is the number of nested columns so far. For example, columns plain, nested,
        // plain, nested get ordinals -1, 0, -1, 1 and FNested {1, 3}.
        FNestedOrdinal.push_back(int(FNested.size()));
        FNested.push_back(index);
    } else {
        FNestedOrdinal.push_back(-1);
    }
    // QHash::insert replaces an existing key, so of two names equal apart from case the later
    // position wins.
    FByName.insert(column->Name().toLower(), index);
}

// ---- TCalcColumn

TCalcSchedule* TCalcColumn::CurrentInstance(bool create) const
{
    // A top column's parent is a schedule; a column of a nested table has its TSchedColumn as
    // parent, and the method recurses through it.
    TCalcItem* owner = Parent();
    if (!owner)
        return nullptr;
    if (owner->Kind() == TCalcKind::Schedule)
        return static_cast<TCalcSchedule*>(owner);
    auto* outerColumn = static_cast<TSchedColumn*>(owner);
    TCalcSchedule* outer = outerColumn->CurrentInstance(create);
    if (!outer)
        return nullptr;
    // With create, the outer table gains rows up to its current one, so the nested table to write
    // into exists. Without it, a missing outer row answers null.
    TCalcRow* row = create ? outer->EnsureRow(outer->Current()) : outer->CurrentRow();
    if (!row)
        return nullptr;
    // The outer column's position is turned into its ordinal, which picks that column's nested
    // table in the row.
    return row->Nested(outer->Def().NestedOrdinal(outerColumn->Index()));
}

const QString& TCalcColumn::Text() const
{
    // Reading passes create as false, so it never adds rows; with no table or row it answers the
    // shared empty text.
    TCalcSchedule* table = CurrentInstance(false);
    TCalcRow* row = table ? table->CurrentRow() : nullptr;
    return row ? row->Cell(FIndex).Text() : EmptyText();
}

void TCalcColumn::SetText(const QString& value)
{
    // Writing nothing into a row that does not exist changes nothing; writing
    // a value creates the row, as a preparer typing into an empty grid expects.
    const bool create = !value.isEmpty();
    TCalcSchedule* table = CurrentInstance(create);
    if (!table)
        return;
    TCalcRow* row = create ? table->EnsureRow(table->Current()) : table->CurrentRow();
    if (row)
        row->Cell(FIndex).SetText(value);
}

QString TCalcColumn::CalcPath() const
{
    const TCalcItem* owner = Parent();
    if (!owner)
        return Name();
    if (owner->Kind() == TCalcKind::Schedule)
        return owner->ItemPath() + u'.' + Name();
    // A nested column's path is built on its outer column's path, for example "Outer.Inner.Col".
    return static_cast<const TCalcColumn*>(owner)->CalcPath() + u'.' + Name();
}

// ---- TCalcCell

void TCalcCell::SetText(const QString& value)
{
    // Returning before marking means rewriting the same text neither advances the clock nor marks
    // the file.
    if (FValue == value)
        return;
    FValue = value;
    FRow->Table()->MarkModified(*FRow);
}

QString TCalcCell::CalcPath() const
{
    const TCalcSchedule* table = FRow->Table();
    // For example, table path "T", column "Desc" and row 2 give "T.Desc.#2". Index() is a linear
    // search.
    return table->TablePath() + u'.' + table->Def().Columns()[size_t(FColumn)]->Name() + QStringLiteral(".#") +
           QString::number(FRow->Index());
}

// ---- TCalcRow

namespace {

// Every stamp pre-increments this counter, so a stamp is always greater than any value read from
// ChangeClock before it.
quint64 Clock = 0;

}  // namespace

void TCalcRow::MarkChanged()
{
    // One tick serves the whole chain, so the row and each row its table is nested in carry the
    // same stamp. The walk ends at a top table, whose OwnerRow is null.
    const quint64 now = ++Clock;
    for (TCalcRow* row = this; row; row = row->FTable->OwnerRow())
        row->FChanged = now;
}

// A new row takes a fresh stamp. Each cell learns its row and column, which CalcPath and
// MarkModified depend on.
TCalcRow::TCalcRow(TCalcSchedule* table) : FChanged(++Clock), FTable(table), FCells(size_t(table->Def().Count()))
{
    for (int i = 0; i < int(FCells.size()); ++i) {
        FCells[size_t(i)].FRow = this;
        FCells[size_t(i)].FColumn = i;
    }
    const auto& nested = table->Def().NestedColumns();
    FNested.reserve(nested.size());
    // Nested tables are built in NestedColumns order, so vector index n is ordinal n. Because the
    // row owns them, they move and die with the row.
    for (int column : nested)
        FNested.push_back(std::make_unique<TCalcSchedule>(
            static_cast<TSchedColumn*>(table->Def().Columns()[size_t(column)]), this));
}

int TCalcRow::Index() const
{
    // Linear search by pointer: the cost grows with the row count, and a row not found answers -1.
    for (int i = 0; i < FTable->RowCount(); ++i)
        if (FTable->Row(i) == this)
            return i;
    return -1;
}

// ---- TCalcSchedule

TCalcSchedule::TCalcSchedule(QString name) : TCalcItem(TCalcKind::Schedule, std::move(name)), FDef(&FOwnDef) {}

TCalcSchedule::TCalcSchedule(TSchedColumn* defColumn, TCalcRow* ownerRow)
    : TCalcItem(TCalcKind::Schedule, defColumn->Name()), FDef(&defColumn->NestedDef()), FDefColumn(defColumn),
      FOwnerRow(ownerRow)
{
    // A nested table shares its defining column's column list and takes the outer table's layer.
    FLayer = ownerRow->Table()->Layer();
}

TCalcSchedule::~TCalcSchedule() = default;

TCalcHeader* TCalcSchedule::Header() const
{
    // Nested tables defer to the outer table, recursing up to the top one. There, a parent that is
    // not a header gives null.
    if (FOwnerRow)
        return FOwnerRow->Table()->Header();
    TCalcItem* parent = Parent();
    return parent && parent->IsHeader() ? static_cast<TCalcHeader*>(parent) : nullptr;
}

quint64 TCalcSchedule::ChangeClock() { return Clock; }

// A cell change stamps only its row chain; FRowsChanged stays, which is what separates a value
// change from a row change.
void TCalcSchedule::MarkModified(TCalcRow& row)
{
    row.MarkChanged();
    if (TCalcHeader* header = Header())
        header->MarkModified();
    if (FLayer)
        FLayer->Touch();
}

void TCalcSchedule::MarkModified()
{
    // The owner row chain is stamped afterwards with another tick, so outer rows end later than
    // FRowsChanged.
    FRowsChanged = ++Clock;
    if (FOwnerRow)
        FOwnerRow->MarkChanged();
    if (TCalcHeader* header = Header())
        header->MarkModified();
    if (FLayer)
        FLayer->Touch();
}

QString TCalcSchedule::TablePath() const
{
    if (!FOwnerRow)
        return ItemPath();
    const TCalcSchedule* outer = FOwnerRow->Table();
    // For example, outer path "P", nested column "soSchJ" and owner row 1 give "P.soSchJ.#1".
    return outer->TablePath() + u'.' + Name() + QStringLiteral(".#") + QString::number(FOwnerRow->Index());
}

TCalcRow* TCalcSchedule::CurrentRow() const
{
    // FCurrent may lie past the last row, because SetCurrent has no upper bound, so null here
    // means the current record does not exist yet.
    return FCurrent >= 0 && FCurrent < RowCount() ? FRows[size_t(FCurrent)].get() : nullptr;
}

// Only negatives are clamped to 0; a higher row stays until CreateCurrentRecord, EnsureRow or a
// column write creates it.
void TCalcSchedule::SetCurrent(int row) { FCurrent = std::max(0, row); }

void TCalcSchedule::CreateCurrentRecord() { EnsureRow(FCurrent); }

TCalcRow* TCalcSchedule::EnsureRow(int row)
{
    if (row < 0)
        return nullptr;
    // With 0 rows and row 2, three rows are appended and MarkModified runs once. An existing row
    // marks nothing.
    if (row >= RowCount()) {
        while (RowCount() <= row)
            FRows.push_back(std::make_unique<TCalcRow>(this));
        MarkModified();
    }
    return FRows[size_t(row)].get();
}

void TCalcSchedule::CheckRow(int row) const
{
    if (row < 0 || row >= RowCount())
        throw ECalcError(QStringLiteral("Row %1 is outside the %2 rows of %3")
                             .arg(row)
                             .arg(RowCount())
                             .arg(TablePath()));
}

int TCalcSchedule::ColumnIndex(QStringView column) const
{
    const int index = Def().IndexOf(column);
    if (index < 0)
        throw ECalcError(QStringLiteral("%1 has no column %2").arg(TablePath(), column.toString()));
    return index;
}

// The name is resolved first, so an unknown column throws even when the row is also out of range.
ICalcElement* TCalcSchedule::GetSchItem(int row, QStringView column) { return GetSchItem(row, ColumnIndex(column)); }

ICalcElement* TCalcSchedule::GetSchItem(int row, int column)
{
    CheckRow(row);
    if (column < 0 || column >= Def().Count())
        throw ECalcError(QStringLiteral("%1 has no column %2").arg(TablePath()).arg(column));
    return &FRows[size_t(row)]->Cell(column);
}

TCalcSchedule* TCalcSchedule::GetEmbSch(int row, int index)
{
    CheckRow(row);
    if (index < 0 || index >= GetEmbSchCount())
        throw ECalcError(QStringLiteral("%1 has no nested table %2").arg(TablePath()).arg(index));
    // index is the ordinal among the nested columns, not a column position.
    return FRows[size_t(row)]->Nested(index);
}

int TCalcSchedule::AddRow()
{
    FRows.push_back(std::make_unique<TCalcRow>(this));
    MarkModified();
    return RowCount() - 1;
}

void TCalcSchedule::DeleteRecord(int row)
{
    CheckRow(row);
    // Erasing the unique_ptr destroys the row together with its cells and nested tables.
    FRows.erase(FRows.begin() + row);
    // If the current row was after the removed one, or is now past the end, it steps back one. For
    // example, with rows 0 to 2, current 2 and row 1 deleted, current becomes 1 and stays on the
    // same entry.
    if (FCurrent > row || FCurrent >= RowCount())
        FCurrent = std::max(0, FCurrent - 1);
    MarkModified();
}

void TCalcSchedule::ExchangeRecords(int a, int b)
{
    CheckRow(a);
    CheckRow(b);
    if (a == b)
        return;
    // Only pointers are swapped, so each row keeps its nested tables and stamps; only its Index()
    // changes.
    std::swap(FRows[size_t(a)], FRows[size_t(b)]);
    if (FCurrent == a)
        FCurrent = b;
    else if (FCurrent == b)
        FCurrent = a;
    MarkModified();
}

bool TCalcSchedule::EmptyRecord(int row, const QStringList& ignoreColumns, bool checkNested) const
{
    CheckRow(row);
    const TCalcRow* r = FRows[size_t(row)].get();
    const auto& columns = Def().Columns();
    for (int c = 0; c < int(columns.size()); ++c) {
        // Ignored names are matched without regard to case and are passed unchanged into the
        // nested check.
        if (ignoreColumns.contains(columns[size_t(c)]->Name(), Qt::CaseInsensitive))
            continue;
        const int ordinal = Def().NestedOrdinal(c);
        if (ordinal < 0) {
            if (!IsBlank(r->Cell(c).Text()))
                return false;
        } else if (checkNested) {
            const TCalcSchedule* nested = r->Nested(ordinal);
            for (int n = 0; n < nested->RowCount(); ++n)
                if (!nested->EmptyRecord(n, ignoreColumns, true))
                    return false;
        }
    }
    // Values kept in Extra count as content, so such a row is never empty.
    return r->Extra().isEmpty();
}

void TCalcSchedule::ClearIndexedRecord(int row, const QStringList& names, bool clearNamed)
{
    CheckRow(row);
    TCalcRow* r = FRows[size_t(row)].get();
    const auto& columns = Def().Columns();
    for (int c = 0; c < int(columns.size()); ++c) {
        if (Def().NestedOrdinal(c) >= 0)
            continue;
        const bool named = names.contains(columns[size_t(c)]->Name(), Qt::CaseInsensitive);
        // A column is cleared when its membership equals clearNamed. Going through SetText lets
        // each real change stamp the row and mark the file.
        if (named == clearNamed)
            r->Cell(c).SetText(QString());
    }
}

void TCalcSchedule::ClearColumns(const QStringList& names)
{
    for (const QString& name : names) {
        const int c = Def().IndexOf(name);
        // Unknown names are skipped silently.
        if (c < 0)
            continue;
        const int ordinal = Def().NestedOrdinal(c);
        for (auto& row : FRows) {
            if (ordinal < 0) {
                row->Cell(c).SetText(QString());
            } else if (row->Nested(ordinal)->RowCount()) {
                // Clear(true) stamps the owner row but marks neither the header nor the layer, so
                // MarkModified follows for each emptied nested table.
                row->Nested(ordinal)->Clear(true);
                MarkModified();
            }
        }
    }
}

void TCalcSchedule::KeepColumns(const QStringList& names)
{
    const auto& columns = Def().Columns();
    for (int c = 0; c < int(columns.size()); ++c) {
        // Nested columns are always kept, like the named ones.
        if (Def().NestedOrdinal(c) >= 0 || names.contains(columns[size_t(c)]->Name(), Qt::CaseInsensitive))
            continue;
        for (auto& row : FRows)
            row->Cell(c).SetText(QString());
    }
}

namespace {

// Sort keys: numbers before text so that a column of amounts orders by value.
struct TSortKey {
    // Kinds order empty before number or date before text; dates and amounts share kind 1 and
    // compare as plain numbers.
    int Kind = 2;  // 0 empty, 1 number or date, 2 text
    double Number = 0;
    QString Text;
};

TSortKey KeyOf(const QString& text, const std::function<QDate(const QString&)>& readDate)
{
    TSortKey key;
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        key.Kind = 0;
        return key;
    }
    // A date is tried before a number, so a text readable as a date sorts by its Julian day.
    const QDate date = readDate ? readDate(t) : mdyToDateTime(t);
    if (date.isValid()) {
        key.Kind = 1;
        key.Number = double(date.toJulianDay());
        return key;
    }
    QString n = t;
    // Commas and dollar signs are dropped, so "$1,000" reads as 1000.
    n.remove(u',');
    n.remove(u'$');
    bool ok = false;
    const double d = n.toDouble(&ok);
    if (ok) {
        key.Kind = 1;
        key.Number = d;
        return key;
    }
    // Text is compared lowered, so "Alpha" sorts before "beta".
    key.Text = t.toLower();
    return key;
}

int Compare(const TSortKey& a, const TSortKey& b)
{
    // Different kinds compare by kind alone; a descending key flips this, which puts empty values
    // last.
    if (a.Kind != b.Kind)
        return a.Kind < b.Kind ? -1 : 1;
    if (a.Kind == 1)
        return a.Number < b.Number ? -1 : (a.Number > b.Number ? 1 : 0);
    return a.Text.compare(b.Text);
}

}  // namespace

void TCalcSchedule::Sort(const QString& spec, const std::function<QDate(const QString&)>& readDate)
{
    struct TKeyDef {
        int Column;
        bool Ascending;
    };
    std::vector<TKeyDef> keys;
    // Each spec line is "column<tab>direction". An empty direction or "1" means ascending, and
    // anything else means descending.
    for (const QString& part : spec.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList bits = part.split(u'\t');
        // An unknown column throws here, before any row is moved.
        const int column = ColumnIndex(bits.value(0).trimmed());
        const QString direction = bits.value(1).trimmed();
        keys.push_back({column, direction.isEmpty() || direction == u"1"});
    }
    if (keys.empty() || RowCount() < 2)
        return;

    // The current row is remembered by pointer, since its position may change.
    TCalcRow* current = CurrentRow();
    std::vector<std::pair<std::vector<TSortKey>, std::unique_ptr<TCalcRow>>> items;
    items.reserve(FRows.size());
    for (auto& row : FRows) {
        std::vector<TSortKey> k;
        for (const TKeyDef& key : keys)
            k.push_back(KeyOf(row->Cell(key.Column).Text(), readDate));
        // Keys are computed once per row. The rows are moved out of FRows, leaving null entries
        // until the loop below refills every slot.
        items.emplace_back(std::move(k), std::move(row));
    }
    std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) {
        for (size_t i = 0; i < keys.size(); ++i) {
            const int c = Compare(a.first[i], b.first[i]);
            if (c != 0)
                return keys[i].Ascending ? c < 0 : c > 0;
        }
        // Equal keys answer false, and stable_sort then keeps their earlier order.
        return false;
    });
    for (size_t i = 0; i < items.size(); ++i)
        FRows[i] = std::move(items[i].second);
    // The preparer stays on the same entry, wherever it moved to.
    for (int i = 0; i < RowCount(); ++i)
        if (FRows[size_t(i)].get() == current)
            FCurrent = i;
    // The sort is marked once, even if no row moved.
    MarkModified();
}

void TCalcSchedule::Pack(const QStringList& ignoreColumns)
{
    bool removed = false;
    // The walk goes from the end, so erasing never shifts a row not yet visited.
    for (int row = RowCount() - 1; row >= 0; --row) {
        if (EmptyRecord(row, ignoreColumns, true)) {
            FRows.erase(FRows.begin() + row);
            if (FCurrent > row)
                --FCurrent;
            removed = true;
        }
    }
    // For example, with 4 rows, current 3 and rows 0 and 2 dropped, current becomes 1. With all
    // rows dropped it is 0.
    if (FCurrent >= RowCount())
        FCurrent = std::max(0, RowCount() - 1);
    if (removed)
        MarkModified();
}

void TCalcSchedule::BumpDates(const QStringList& columns)
{
    for (const QString& name : columns) {
        const int c = Def().IndexOf(name);
        // Unknown and nested columns are skipped.
        if (c < 0 || Def().NestedOrdinal(c) >= 0)
            continue;
        for (auto& row : FRows) {
            TCalcCell& cell = row->Cell(c);
            // Blank cells are left as they are; each written cell goes through SetText and marks
            // its row.
            if (!IsBlank(cell.Text()))
                cell.SetText(BumpDate(cell.Text(), 1));
        }
    }
}

void TCalcSchedule::Clear(bool removeRows)
{
    // A table read afresh is a changed table, though no record is modified.
    FRowsChanged = ++Clock;
    if (FOwnerRow)
        FOwnerRow->MarkChanged();
    if (removeRows) {
        // Rows are removed without touching the header or the layer, and current returns to 0.
        FRows.clear();
        FCurrent = 0;
        return;
    }
    for (auto& row : FRows) {
        for (int c = 0; c < Def().Count(); ++c)
            row->Cell(c).Assign(QString());
        for (int n = 0; n < row->NestedCount(); ++n)
            row->Nested(n)->Clear(false);
        row->Extra() = QJsonObject();
    }
}
