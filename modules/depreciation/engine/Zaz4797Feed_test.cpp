// The register's hand-over to the federal Form 4797: linked items follow
// their assets, unlinked ones go, sales learn their members' basis, and an
// individual's activities learn their items.

#include "modules/depreciation/engine/DmDCalc_fixture.h"
#include "modules/depreciation/engine/Zaz4797Feed.h"

#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A register asset for the bed. Empty strings leave that cell blank.
struct TFeedAsset {
    const char16_t* Link;
    const char16_t* Sch4562;
    const char16_t* Index4562;
    const char16_t* Cost;
    const char16_t* Accum;
};

// A Form 4797 item row. An empty CRFAsset makes it a hand-entered item.
struct TFeedItem {
    const char16_t* ID;
    const char16_t* CRFAsset;
    const char16_t* SaleIDID;
    const char16_t* Cost;
};

// A register with one group of the given assets (acquired 03/01/20, sold
// 06/30/24) over its own federal 4562 and 4797 modules.
class TFeedBed {
public:
    // Every item starts with DateAcq "01/01/19", so a test can tell whether the feed replaced it
    // with the asset's "03/01/20".
    TFeedBed(QChar clientType, std::initializer_list<TFeedAsset> assets, std::initializer_list<TFeedItem> items)
        : Bed(2024, clientType)
    {
        Bed.Dm.LinkEngine(Fed);
        const int group = Bed.AddGroup({{u"Description"_s, u"Equipment"_s}});
        for (const TFeedAsset& a : assets)
            Bed.AddAsset(group,
                         {{u"Description"_s, u"Asset "_s + QString::fromUtf16(a.Link)},
                          {u"DateAcq"_s, u"03/01/20"_s},
                          {u"Sold"_s, u"06/30/24"_s},
                          {u"Sch4562"_s, QString::fromUtf16(a.Sch4562)},
                          {u"Index4562"_s, QString::fromUtf16(a.Index4562)},
                          {u"CRF4797"_s, QString::fromUtf16(a.Link)}},
                         {{{u"Book"_s, u"F"_s}, {u"Cost"_s, QString::fromUtf16(a.Cost)},
                           {u"Accum"_s, QString::fromUtf16(a.Accum)}}});
        for (const TFeedItem& i : items) {
            const int row = F4797.so4797Sch->AddRow();
            Set(F4797.so4797Sch, row, u"ID", i.ID);
            Set(F4797.so4797Sch, row, u"CRFAsset", i.CRFAsset);
            Set(F4797.so4797Sch, row, u"SaleIDID", i.SaleIDID);
            Set(F4797.so4797Sch, row, u"Cost", i.Cost);
            Set(F4797.so4797Sch, row, u"DateAcq", u"01/01/19");
        }
    }
    static void Set(TCalcSchedule* table, int row, QStringView column, const char16_t* value)
    {
        table->GetSchItem(row, column)->SetText(QString::fromUtf16(value));
    }
    QString Item(int row, QStringView column) { return F4797.so4797Sch->GetSchItem(row, column)->Text(); }

    // F4797 and Fed are declared before Bed, so they exist before Bed's constructor runs and
    // outlive it.
    TDm4797 F4797;
    Tdm4562 Fed;
    TDClcTestBed Bed;
};

TEST(Zaz4797Feed, LinkedItemsFollowTheirAssetsAndOthersAreLeftOrDropped)
{
    struct TCase {
        const char* Name;
        TFeedItem Item;
        bool Kept;
        const char16_t* Cost;  // after the feed
    };
    // The asset has link 7, cost 10000 and accumulated 4000. A SaleIDID of "3" keeps the item's
    // 999, a link to the missing asset 8 deletes the item, and a blank link leaves everything as
    // entered.
    const TCase cases[] = {
        {"single item takes the asset's cost", {u"1", u"7", u"", u"999"}, true, u"10000"},
        {"a sale's item keeps the cost its allocation used", {u"1", u"7", u"3", u"999"}, true, u"999"},
        {"an item whose asset was unlinked goes", {u"1", u"8", u"", u"999"}, false, nullptr},
        {"an item entered by hand is never touched", {u"1", u"", u"", u"999"}, true, u"999"},
    };
    for (const TCase& c : cases) {
        // Client type 'C' builds no activity lists, so only the item columns are under test.
        TFeedBed bed(u'C', {{u"7", u"", u"", u"10000", u"4000"}}, {c.Item});
        bed.Bed.Dm.Update4797FromDepreciation();
        if (!c.Kept) {
            EXPECT_EQ(bed.F4797.so4797Sch->RowCount(), 0) << c.Name;
            continue;
        }
        ASSERT_EQ(bed.F4797.so4797Sch->RowCount(), 1) << c.Name;
        EXPECT_EQ(bed.Item(0, u"Cost"), QString::fromUtf16(c.Cost)) << c.Name;
        // A linked item is one whose CRFAsset string is not empty.
        const bool linked = c.Item.CRFAsset[0] != 0;
        EXPECT_EQ(bed.Item(0, u"DateAcq"), linked ? u"03/01/20"_s : u"01/01/19"_s) << c.Name;
        EXPECT_EQ(bed.Item(0, u"Sold"), linked ? u"06/30/24"_s : QString()) << c.Name;
        // Without a link, Sold and Deprec are never written and stay empty.
        EXPECT_EQ(bed.Item(0, u"Deprec"), linked ? u"4000"_s : QString()) << c.Name;
    }
}

TEST(Zaz4797Feed, ASalesMembersTakeTheirAssetsCostAndAdjustedBasisAndLoseGoneItems)
{
    // The sale's item links to asset 7 (cost 10000, accumulated 4000), so its member should get
    // cost 10000 and basis 10000 − 4000 = 6000.
    TFeedBed bed(u'C', {{u"7", u"", u"", u"10000", u"4000"}}, {{u"1", u"7", u"3", u"10000"}});
    TCalcSchedule* sales = bed.F4797.so4797SaleIDsZaz;
    const int sale = sales->AddRow();
    sales->GetSchItem(sale, u"SaleIDID")->SetText(u"3"_s);
    TCalcSchedule* members = sales->GetEmbSch(sale);
    members->GetSchItem(members->AddRow(), u"CRF4797")->SetText(u"7"_s);
    members->GetSchItem(members->AddRow(), u"CRF4797")->SetText(u"8"_s);  // its item is gone

    bed.Bed.Dm.Update4797FromDepreciation();

    // The member linked to 8 has no item, so only the member for 7 remains.
    ASSERT_EQ(members->RowCount(), 1);
    EXPECT_EQ(members->GetSchItem(0, u"OrigCost")->Text(), u"10000"_s);
    EXPECT_EQ(members->GetSchItem(0, u"AdjBasis")->Text(), u"6000"_s);
}

TEST(Zaz4797Feed, AnIndividualsActivitiesListTheirItemsAndTheBridgeIsMarkedOnlyOnAChange)
{
    struct TCase {
        const char* Name;
        QChar ClientType;
        const char16_t* Before;  // the Schedule C business's list before
        const char16_t* After;
        bool Marked;
    };
    const TCase cases[] = {
        // Walked from the last item to the first.
        {"two items of one business", u'I', u"", u"$2$1$", true},
        {"an unchanged list leaves the mark alone", u'I', u"$2$1$", u"$2$1$", false},
        {"a corporation writes no list", u'C', u"", u"", false},
    };
    // Assets 7 and 8 both point at Schedule C row 1, so items 1 and 2 land in that row's list.
    // Asset 9 points past the single Schedule F row, and "Sch A" has no table.
    for (const TCase& c : cases) {
        TFeedBed bed(c.ClientType,
                     {{u"7", u"Sch C", u"1", u"10000", u"4000"},
                      {u"8", u"Sch C", u"1", u"500", u"100"},
                      {u"9", u"Sch F", u"5", u"300", u"0"},   // past the end of its table: ignored
                      {u"10", u"Sch A", u"0", u"300", u"0"}},  // no activity table: none
                     {{u"1", u"7", u"", u""}, {u"2", u"8", u"", u""}, {u"3", u"9", u"", u""}, {u"4", u"10", u"", u""}});
        TCalcSchedule* schC = bed.Fed.so4562SchCBridge;
        // The first row stays untouched, so the test can check that row 0 gets no list.
        schC->AddRow();
        schC->GetSchItem(schC->AddRow(), u"Zaz4797IDs")->SetText(QString::fromUtf16(c.Before));
        bed.Fed.so4562SchFBridge->AddRow();
        // The mark is cleared here so that the feed's marking, or its absence, shows afterward.
        bed.Fed.dfBridge->SetModified(false);

        bed.Bed.Dm.Update4797FromDepreciation();

        EXPECT_EQ(schC->GetSchItem(1, u"Zaz4797IDs")->Text(), QString::fromUtf16(c.After)) << c.Name;
        EXPECT_EQ(schC->GetSchItem(0, u"Zaz4797IDs")->Text(), QString()) << c.Name;
        EXPECT_EQ(bed.Fed.so4562SchFBridge->GetSchItem(0, u"Zaz4797IDs")->Text(), QString()) << c.Name;
        EXPECT_EQ(bed.Fed.dfBridge->Modified(), c.Marked) << c.Name;
        // Every item links to an existing asset, so none is deleted, even those that join no list.
        EXPECT_EQ(bed.F4797.so4797Sch->RowCount(), 4) << c.Name;
    }
}

TEST(Zaz4797Feed, AppendsItemsToAnActivitysList)
{
    // An empty list and a list of just "$" both start fresh as "$id$".
    EXPECT_EQ(AppendZaz4797ID(QString(), u"4"_s), u"$4$"_s);
    EXPECT_EQ(AppendZaz4797ID(u"$4$"_s, u"12"_s), u"$4$12$"_s);
    EXPECT_EQ(AppendZaz4797ID(u"$"_s, u"5"_s), u"$5$"_s);
}

}  // namespace
