/*
 * Carries figures from the depreciation register into the federal Form 4797 module and, for an
 * individual, rebuilds each Form 4562 activity row's list of the 4797 items that belong to it.
 * Update4797FromDepreciation first copies each activity table's current "Zaz4797IDs" texts and
 * collects every asset with a CRF4797 link, along with its regular-book cost and accumulated
 * depreciation. It then walks the 4797 items from last to first, deleting or updating each one and
 * adding its ID to its activity row's new list. After that it sets sale members' cost and adjusted
 * basis, and writes back only the lists that changed. CalculateAllSchedules recomputes the 4797
 * module's figures in a fixed order.
 */
#include "modules/depreciation/engine/Zaz4797Feed.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"

#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm4797calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/log/Log.h"

#include <QList>

#include <array>

using namespace Qt::StringLiterals;

TCalcSchedule* Zaz4797ActivityTable(Tdm4562& fed, const QString& sch4562)
{
    // The name is trimmed but compared case-sensitively, so " Sch C " matches and "sch c" does
    // not.
    const QString name = sch4562.trimmed();
    if (name == u"Sch C")
        return fed.so4562SchCBridge;
    if (name == u"Sch E")
        return fed.so4562SchEBridge;
    if (name == u"Sch F")
        return fed.so4562SchFBridge;
    if (name == u"4835")
        return fed.so45624835Bridge;
    return nullptr;
}

QString AppendZaz4797ID(const QString& list, const QString& id)
{
    // An empty list starts with "$" and every id is followed by "$": "" plus "4" gives "$4$", then
    // plus "12" gives "$4$12$".
    return (list.isEmpty() ? u"$"_s : list) + id + u'$';
}

int RegularBookRow(TCalcSchedule* books)
{
    // A null table or one with no "F" row gives -1. When several rows are "F", the first one wins.
    for (int row = 0; books && row < books->RowCount(); ++row)
        if (books->GetSchItem(row, u"Book")->Text().trimmed() == u"F")
            return row;
    return -1;
}

namespace {

// A sold asset as the feed reads it.
struct TSoldAsset {
    // Cost and Accum stay empty when the asset has no regular book row.
    QString CRF4797, DateAcq, Sold, Cost, Accum, Sch4562;
    // Zero when the "Index4562" text is not an integer.
    int Index4562 = 0;
};

// One row of an activity table: its item list as it was, and as it is built.
struct TActivityList {
    TCalcSchedule* Table = nullptr;
    // The first of each pair is the row's list as read, the second the list built during this run.
    // It starts empty, so a row that gains no item this run ends up cleared.
    QList<std::pair<QString, QString>> Rows;
};

QString Text(TCalcSchedule* table, int row, QStringView column) { return table->GetSchItem(row, column)->Text(); }

// Trimmed text that is not a plain integer counts as 0, so "", "1,000" and "12.5" all give 0.
qint64 Whole(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// Walks every group's embedded asset table and keeps only assets whose CRF4797 link is not blank
// after trimming.
QList<TSoldAsset> SoldAssets(TDmDClc& dm)
{
    QList<TSoldAsset> list;
    TCalcSchedule* groups = dm.soAssetGroups;
    for (int group = 0; group < groups->RowCount(); ++group) {
        TCalcSchedule* assets = groups->GetEmbSch(group);
        for (int asset = 0; asset < assets->RowCount(); ++asset) {
            const QString link = Text(assets, asset, u"CRF4797").trimmed();
            if (link.isEmpty())
                continue;
            TSoldAsset sold{link, Text(assets, asset, u"DateAcq"), Text(assets, asset, u"Sold"), {}, {},
                            Text(assets, asset, u"Sch4562"), 0};
            bool ok = false;
            sold.Index4562 = Text(assets, asset, u"Index4562").trimmed().toInt(&ok);
            if (!ok)
                sold.Index4562 = 0;
            TCalcSchedule* books = assets->GetEmbSch(asset);
            if (const int book = RegularBookRow(books); book >= 0) {
                sold.Cost = Text(books, book, u"Cost");
                sold.Accum = Text(books, book, u"Accum");
            }
            list << sold;
        }
    }
    return list;
}

// Linear search that returns the first asset with that link. The pointer stays valid only while
// the list lives.
const TSoldAsset* Find(const QList<TSoldAsset>& list, const QString& link)
{
    for (const TSoldAsset& asset : list)
        if (asset.CRF4797 == link)
            return &asset;
    return nullptr;
}

// A cell that already holds the value is not written again.
void SetIfOther(ICalcElement* cell, const QString& value)
{
    if (cell->Text() != value)
        cell->SetText(value);
}

}  // namespace

void TDmDClc::Update4797FromDepreciation()
{
    if (!Dm4797)
        return;
    Tdm4562& fed = Engine().Fed;
    // Only client type 'I' builds activity lists; every other type skips them and returns after
    // the sale pass.
    const bool individual = Host.Zaz.ClientType == u'I';
    const std::array<QString, 4> names = {u"Sch C"_s, u"Sch E"_s, u"Sch F"_s, u"4835"_s};
    std::array<TActivityList, 4> activities;
    if (individual)
        for (size_t i = 0; i < names.size(); ++i) {
            // When a name has no table, Rows stays empty, so every Index4562 for that activity is
            // out of range and skipped.
            activities[i].Table = Zaz4797ActivityTable(fed, names[i]);
            for (int row = 0; activities[i].Table && row < activities[i].Table->RowCount(); ++row)
                activities[i].Rows.append({Text(activities[i].Table, row, u"Zaz4797IDs"), QString()});
        }

    const QList<TSoldAsset> assets = SoldAssets(*this);

    TCalcSchedule* items = Dm4797->so4797Sch;
    // Walked backward so that DeleteRecord does not shift rows still to be visited. It also fixes
    // the order of IDs: items 1 and 2 of one row give "$2$1$".
    for (int row = items->RowCount() - 1; row >= 0; --row) {
        const QString link = Text(items, row, u"CRFAsset").trimmed();
        // Items with a blank CRFAsset were entered by hand and are left as they are.
        if (link.isEmpty())
            continue;
        const TSoldAsset* asset = Find(assets, link);
        if (!asset) {
            // The item's link matches no linked asset, so the item goes.
            items->DeleteRecord(row);
            continue;
        }
        SetIfOther(items->GetSchItem(row, u"DateAcq"), asset->DateAcq);
        SetIfOther(items->GetSchItem(row, u"Sold"), asset->Sold);
        // A sale's items keep the cost the sale's allocation was made with.
        if (items->GetSchItem(row, u"SaleIDID")->IsEmpty())
            SetIfOther(items->GetSchItem(row, u"Cost"), asset->Cost);
        // Deprec takes the regular book's accumulated depreciation as text, unparsed.
        SetIfOther(items->GetSchItem(row, u"Deprec"), asset->Accum);
        if (!individual)
            continue;
        // Only the four activity names take lists; any other Sch4562, such as "Sch A", is passed
        // over.
        const auto chosen = std::find(names.begin(), names.end(), asset->Sch4562.trimmed());
        if (chosen == names.end())
            continue;
        TActivityList& list = activities[size_t(chosen - names.begin())];
        const int k = asset->Index4562;
        const QString id = Text(items, row, u"ID");
        JDebug.Send(u"k"_s, QString::number(k));
        JDebug.Send(u"fsSch.Count"_s, QString::number(list.Rows.size()));
        JDebug.Send(u"ZazID"_s, id);
        // The index must name an existing row of the activity table; Index4562 5 against a one-row
        // table is ignored.
        if (k < 0 || k >= list.Rows.size())
            continue;
        list.Rows[k].second = AppendZaz4797ID(list.Rows[k].second, id);
    }

    // Runs after all deletions, so sale memberships can be checked against the items that are left
    // before the basis pass below.
    Dm4797->SaleIDs->RemoveDeletedCRFAssets(items);

    TCalcSchedule* sales = Dm4797->so4797SaleIDsZaz;
    for (int sale = 0; sale < sales->RowCount(); ++sale) {
        TCalcSchedule* members = sales->GetEmbSch(sale);
        for (int member = 0; member < members->RowCount(); ++member) {
            const QString link = Text(members, member, u"CRF4797").trimmed();
            // Members with a blank link or a link to no sold asset are left unchanged.
            const TSoldAsset* asset = link.isEmpty() ? nullptr : Find(assets, link);
            if (!asset)
                continue;
            SetIfOther(members->GetSchItem(member, u"OrigCost"), asset->Cost);
            // Adjusted basis is cost minus accumulated depreciation, each parsed by Whole: 10000
            // and 4000 give "6000". An unparsable figure counts as 0.
            SetIfOther(members->GetSchItem(member, u"AdjBasis"),
                       QString::number(Whole(asset->Cost) - Whole(asset->Accum)));
        }
    }

    if (!individual)
        return;
    bool changed = false;
    for (TActivityList& list : activities)
        for (int row = 0; row < list.Rows.size(); ++row) {
            const auto& [before, now] = list.Rows[row];
            // An unchanged list is not rewritten and does not count as a change.
            if (before == now)
                continue;
            changed = true;
            list.Table->GetSchItem(row, u"Zaz4797IDs")->SetText(now);
        }
    // The bridge is marked only when some list changed and it is not already marked.
    if (changed && fed.dfBridge && !fed.dfBridge->Modified())
        fed.dfBridge->MarkModified();
}

void TDmDClc::CalculateAllSchedules(const void*)
{
    if (!Dm4797)
        return;
    // The calculated figures go first, so that none is left from a former state.
    Dm4797->ClearCalculated();
    // Totals are built from the items first, then the sales' totals, and the K-1 totals only when
    // that module is present, before the Zaz and Form 4797 calculations that follow.
    Dm4797->CalcTotals();
    Dm4797->SaleIDs->CalcTotals();
    if (DmSchK1)
        DmSchK1->CalcTotals();
    Dm4797->CalcZaz4797();
    Dm4797->Calc4797();
}
