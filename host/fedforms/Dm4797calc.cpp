/*
 * Keeps multi-item sales and their member lists in step with the sale-items table. It shares each
 * sale's net price among the members and copies one sale's items to the recapture schedule and
 * back. A sale row is found by its trimmed "SaleIDID". A member points to its item in one of two
 * ways: by "CRF4797", matched against the item's "CRFAsset" across all items, or by "CRFSaleID",
 * matched within the same sale. UpdateRecords prunes and adds members, refreshes their basis
 * figures and then calls SetTotals, which writes each share back onto the item as its sales price.
 * The two copy methods pair items with schedule rows by "ID", so SetIDs runs before anything is
 * copied.
 */
#include "host/fedforms/Dm4797calc.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Cells are read trimmed, so every comparison below ignores surrounding blanks.
QString Cell(TCalcSchedule* table, int row, QStringView column) { return table->GetSchItem(row, column)->Text().trimmed(); }

qint64 Amount(TCalcSchedule* table, int row, QStringView column) { return table->GetSchItem(row, column)->AsAmount(); }

// A cell that already holds the value is left alone, so an unchanged figure is never written
// again.
void SetCell(TCalcSchedule* table, int row, QStringView column, const QString& value)
{
    ICalcElement* cell = table->GetSchItem(row, column);
    if (cell->Text() != value)
        cell->SetText(value);
}

// The first matching row wins. A null table, or no match, gives -1.
int FindRow(TCalcSchedule* table, QStringView column, const QString& value)
{
    for (int row = 0; table && row < table->RowCount(); ++row)
        if (Cell(table, row, column) == value)
            return row;
    return -1;
}

// The columns the recapture schedule shares with the items.
const QStringList& TempColumns()
{
    // These columns are copied both ways, including "ID" and "CRFSaleID", which pair the rows and
    // tie an item to its sale.
    static const QStringList columns = {u"ID"_s,     u"CRFAsset"_s,   u"CRFSaleID"_s,    u"Description"_s,
                                        u"DateAcq"_s, u"Sold"_s,       u"CodeSec"_s,      u"SalesPrice"_s,
                                        u"SalesExpense"_s, u"Cost"_s,  u"Deprec"_s,       u"AddlDeprec"_s};
    return columns;
}

}  // namespace

// ---------------------------------------------------------------- sales

int Tclc4797SaleIDs::GetSaleIDIndex(const QString& saleId) const
{
    // A blank identifier never names a sale, even when some sale row has an empty "SaleIDID".
    if (saleId.trimmed().isEmpty())
        return -1;
    return FindRow(FDm.so4797SaleIDsZaz, u"SaleIDID", saleId.trimmed());
}

// The asset link takes precedence and is matched over all items, whatever sale they are in. Only a
// member without a link is matched by its own number, and then only among items of this sale. A
// member with neither gives -1.
int Tclc4797SaleIDs::ItemOfMember(const QString& saleId, TCalcSchedule* members, int member,
                                  TCalcSchedule* items) const
{
    const QString link = Cell(members, member, u"CRF4797");
    if (!link.isEmpty())
        return FindRow(items, u"CRFAsset", link);
    const QString own = Cell(members, member, u"CRFSaleID");
    for (int row = 0; !own.isEmpty() && row < items->RowCount(); ++row)
        if (Cell(items, row, u"SaleIDID") == saleId && Cell(items, row, u"CRFSaleID") == own)
            return row;
    return -1;
}

// The loop runs backwards so that deleting a member does not shift the rows still to be visited. A
// linked member is also dropped when its item has moved to another sale, since ItemOfMember finds
// linked items regardless of sale.
void Tclc4797SaleIDs::UpdateRecords(const QString& saleId, TCalcSchedule* items)
{
    const int sale = GetSaleIDIndex(saleId);
    if (sale < 0 || !items)
        return;
    TCalcSchedule* members = FDm.so4797SaleIDsZaz->GetEmbSch(sale);
    const QString id = saleId.trimmed();
    QSet<int> memberItems;
    for (int member = members->RowCount() - 1; member >= 0; --member) {
        const int item = ItemOfMember(id, members, member, items);
        if (item < 0 || Cell(items, item, u"SaleIDID") != id)
            members->DeleteRecord(member);
        else
            memberItems.insert(item);
    }
    // Items of the sale that no member points to join as new members, in item row order.
    for (int item = 0; item < items->RowCount(); ++item) {
        if (Cell(items, item, u"SaleIDID") != id || memberItems.contains(item))
            continue;
        const int member = members->AddRow();
        const QString link = Cell(items, item, u"CRFAsset");
        if (!link.isEmpty()) {
            SetCell(members, member, u"CRF4797", link);
        } else {
            // An item entered by hand is known within its sale by its own number.
            if (Cell(items, item, u"CRFSaleID").isEmpty())
                SetCell(items, item, u"CRFSaleID", Cell(items, item, u"ID"));
            // The member takes the item's own number, so the next ItemOfMember call can find the
            // item within the sale.
            SetCell(members, member, u"CRFSaleID", Cell(items, item, u"CRFSaleID"));
        }
    }
    // By this point every member resolves to an item, because the unresolved ones were deleted
    // above.
    for (int member = 0; member < members->RowCount(); ++member) {
        const int item = ItemOfMember(id, members, member, items);
        SetCell(members, member, u"Description", items->GetSchItem(item, u"Description")->Text());
        SetCell(members, member, u"OrigCost", Cell(items, item, u"Cost"));
        // The adjusted basis is cost less depreciation: a cost of 1000 with 500 of depreciation
        // gives 500.
        SetCell(members, member, u"AdjBasis",
                QString::number(Amount(items, item, u"Cost") - Amount(items, item, u"Deprec")));
    }
    SetTotals(id, items);
}

void Tclc4797SaleIDs::SetTotals(const QString& saleId, TCalcSchedule* items)
{
    const int sale = GetSaleIDIndex(saleId);
    if (sale < 0)
        return;
    TCalcSchedule* sales = FDm.so4797SaleIDsZaz;
    TCalcSchedule* members = sales->GetEmbSch(sale);
    // A sale counts as priced when either its price or its expense is entered. Otherwise the value
    // of sale and every share are emptied rather than set to zero.
    const bool priced = !sales->GetSchItem(sale, u"SoldFor")->IsEmpty() ||
                        !sales->GetSchItem(sale, u"SalesExpense")->IsEmpty();
    const qint64 value = Amount(sales, sale, u"SoldFor") - Amount(sales, sale, u"SalesExpense");
    SetCell(sales, sale, u"ValueOfSale", priced ? QString::number(value) : QString());

    // "C" weighs the shares by original cost; any other entry weighs them by adjusted basis.
    const QString basisColumn = Cell(sales, sale, u"CostOrAdjBasis") == u"C" ? u"OrigCost"_s : u"AdjBasis"_s;
    qint64 basisTotal = 0;
    for (int member = 0; member < members->RowCount(); ++member)
        basisTotal += Amount(members, member, basisColumn);
    const int count = members->RowCount();
    qint64 given = 0;
    // Each share is the value times the member's basis over the basis total, rounded half away
    // from zero. The last member takes the rest, so the shares always add up to the value.
    // Example: 10000 over three costs of 1000 gives 3333, 3333 and 10000-6666=3334. With a zero
    // basis total, 100 among three members gives 33, 33 and 34.
    for (int member = 0; member < count; ++member) {
        QString share;
        if (priced) {
            qint64 amount;
            if (member == count - 1)
                amount = value - given;
            else if (basisTotal != 0)
                amount = qint64(double(value) * double(Amount(members, member, basisColumn)) / double(basisTotal) +
                                (value >= 0 ? 0.5 : -0.5));
            else
                amount = value / count;  // no basis to weigh by: equal shares
            given += amount;
            share = QString::number(amount);
        }
        SetCell(members, member, u"SalesPrice", share);
        if (items) {
            // The item is looked up by the sale row's own "SaleIDID".
            const int item = ItemOfMember(Cell(sales, sale, u"SaleIDID"), members, member, items);
            if (item >= 0)
                SetCell(items, item, u"SalesPrice", share);
        }
    }
}

// A null items table leaves every sale untouched. Members are deleted from the back to keep the
// indices valid.
void Tclc4797SaleIDs::RemoveDeletedCRFAssets(TCalcSchedule* items)
{
    TCalcSchedule* sales = FDm.so4797SaleIDsZaz;
    for (int sale = 0; items && sale < sales->RowCount(); ++sale) {
        TCalcSchedule* members = sales->GetEmbSch(sale);
        const QString id = Cell(sales, sale, u"SaleIDID");
        for (int member = members->RowCount() - 1; member >= 0; --member)
            if (ItemOfMember(id, members, member, items) < 0)
                members->DeleteRecord(member);
    }
}

// Every sale's shares are refigured against the main items table, whose sales prices are
// overwritten as well.
void Tclc4797SaleIDs::CalcTotals()
{
    for (int sale = 0; sale < FDm.so4797SaleIDsZaz->RowCount(); ++sale)
        SetTotals(Cell(FDm.so4797SaleIDsZaz, sale, u"SaleIDID"), FDm.so4797Sch);
}

// ---------------------------------------------------------------- items

void Tclc4797::Init()
{
    // The recapture schedule is never stored, so it starts empty for each client loaded.
    FDm.so4797Temp->Clear();
    SetIDs();
}

// New IDs continue from the largest existing one: IDs 1, blank, 2 give the blank row 3. Existing
// IDs are never changed.
void Tclc4797::SetIDs()
{
    TCalcSchedule* items = FDm.so4797Sch;
    qint64 last = 0;
    for (int row = 0; row < items->RowCount(); ++row)
        last = std::max(last, Amount(items, row, u"ID"));
    for (int row = 0; row < items->RowCount(); ++row)
        if (Cell(items, row, u"ID").isEmpty())
            SetCell(items, row, u"ID", QString::number(++last));
}

// IDs are assigned first so that every copied row carries the key CopyTempToZaz4797 matches on. An
// empty sale identifier selects the items whose "SaleIDID" is empty.
void Tclc4797::CopyZaz4797ToTemp(const QString& saleId)
{
    TCalcSchedule* items = FDm.so4797Sch;
    TCalcSchedule* temp = FDm.so4797Temp;
    SetIDs();
    temp->Clear();
    const QString id = saleId.trimmed();
    for (int row = 0; row < items->RowCount(); ++row) {
        if (Cell(items, row, u"SaleIDID") != id)
            continue;
        const int copy = temp->AddRow();
        for (const QString& column : TempColumns())
            temp->GetSchItem(copy, column)->SetText(items->GetSchItem(row, column)->Text());
    }
}

// Rows the dialog left empty are skipped, so their IDs are not kept.
void Tclc4797::CopyTempToZaz4797(const QString& saleId)
{
    TCalcSchedule* items = FDm.so4797Sch;
    TCalcSchedule* temp = FDm.so4797Temp;
    const QString id = saleId.trimmed();
    QSet<QString> kept;
    for (int copy = 0; copy < temp->RowCount(); ++copy) {
        if (temp->EmptyRecord(copy))
            continue;
        QString itemId = Cell(temp, copy, u"ID");
        int row = itemId.isEmpty() ? -1 : FindRow(items, u"ID", itemId);
        // A row whose ID matches no item becomes a new item of the sale. Its new ID, and for a
        // real sale its own number, are written into the schedule row first; otherwise the column
        // copy below would blank them on the item again.
        if (row < 0) {
            row = items->AddRow();
            items->GetSchItem(row, u"SaleIDID")->SetText(id);
            SetIDs();
            itemId = Cell(items, row, u"ID");
            temp->GetSchItem(copy, u"ID")->SetText(itemId);
            if (!id.isEmpty())
                temp->GetSchItem(copy, u"CRFSaleID")->SetText(itemId);
        }
        kept.insert(itemId);
        for (const QString& column : TempColumns())
            SetCell(items, row, column, temp->GetSchItem(copy, column)->Text());
    }
    // Items of this sale that have no kept row are deleted, from the back so row indices stay
    // valid.
    for (int row = items->RowCount() - 1; row >= 0; --row)
        if (Cell(items, row, u"SaleIDID") == id && !kept.contains(Cell(items, row, u"ID")))
            items->DeleteRecord(row);
}
