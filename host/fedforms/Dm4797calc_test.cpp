// Form 4797's sales: the net price shared among the members by cost or
// adjusted basis, members following their items, the recapture dialog's
// copy of a sale's items, and the gain and recapture figures.

#include "host/fedforms/Dm4797calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One item of the test sale: its asset link (empty for an item entered by hand), cost and
// depreciation.
struct TItem {
    const char16_t* CRFAsset;
    const char16_t* Cost;
    const char16_t* Deprec;
};

// Sale 3 of the given items.
class TSaleBed {
public:
    // Builds a fresh module with sale "3" and its items, all placed in that sale.
    TSaleBed(const char16_t* soldFor, const char16_t* expense, const char16_t* basis, std::initializer_list<TItem> items)
    {
        Sale = Dm.so4797SaleIDsZaz->AddRow();
        SetCell(Dm.so4797SaleIDsZaz, Sale, u"SaleIDID", u"3");
        SetCell(Dm.so4797SaleIDsZaz, Sale, u"SoldFor", soldFor);
        SetCell(Dm.so4797SaleIDsZaz, Sale, u"SalesExpense", expense);
        SetCell(Dm.so4797SaleIDsZaz, Sale, u"CostOrAdjBasis", basis);
        for (const TItem& item : items) {
            const int row = Dm.so4797Sch->AddRow();
            SetCell(Dm.so4797Sch, row, u"SaleIDID", u"3");
            SetCell(Dm.so4797Sch, row, u"CRFAsset", item.CRFAsset);
            SetCell(Dm.so4797Sch, row, u"Cost", item.Cost);
            SetCell(Dm.so4797Sch, row, u"Deprec", item.Deprec);
        }
        // The items are numbered 1, 2, 3… in row order. The hand-entered item needs its ID to
        // become a member by its own number.
        Dm.Items->SetIDs();
    }
    // Unlike the calculator's helper, this writes unconditionally.
    static void SetCell(TCalcSchedule* table, int row, QStringView column, const char16_t* value)
    {
        table->GetSchItem(row, column)->SetText(QString::fromUtf16(value));
    }
    TCalcSchedule* Members() { return Dm.so4797SaleIDsZaz->GetEmbSch(Sale); }
    // Collects the untrimmed text of one column, row by row.
    QStringList Column(TCalcSchedule* table, QStringView column)
    {
        QStringList values;
        for (int row = 0; row < table->RowCount(); ++row)
            values << table->GetSchItem(row, column)->Text();
        return values;
    }

    TDm4797 Dm;
    int Sale = -1;
};

TEST(Tclc4797SaleIDs, SharesTheNetPriceByCostOrAdjustedBasisTheLastMemberTakingTheRounding)
{
    struct TCase {
        const char* Name;
        const char16_t* SoldFor;
        const char16_t* Expense;
        const char16_t* Basis;
        const char16_t* Value;
        QStringList Shares;
    };
    // By adjusted basis, the value is 10500-500=10000 and the bases 1000, 500, 500 total 2000.
    // That gives 5000, 2500 and, for the last member, 10000-7500=2500.
    const TCase cases[] = {
        // Costs 1000, 1000, 1000; adjusted bases 1000, 500, 500.
        {"thirds by cost", u"10000", u"0", u"C", u"10000", {u"3333"_s, u"3333"_s, u"3334"_s}},
        {"by adjusted basis, less expenses", u"10500", u"500", u"A", u"10000", {u"5000"_s, u"2500"_s, u"2500"_s}},
        {"no price yet: no shares", u"", u"", u"A", u"", {u""_s, u""_s, u""_s}},
    };
    for (const TCase& c : cases) {
        TSaleBed bed(c.SoldFor, c.Expense, c.Basis,
                     {{u"1", u"1000", u"0"}, {u"2", u"1000", u"500"}, {u"", u"1000", u"500"}});
        // The member list starts empty, so the members follow the items' row order.
        bed.Dm.SaleIDs->UpdateRecords(u"3"_s, bed.Dm.so4797Sch);
        EXPECT_EQ(bed.Dm.so4797SaleIDsZaz->GetSchItem(bed.Sale, u"ValueOfSale")->Text(), QString::fromUtf16(c.Value))
            << c.Name;
        EXPECT_EQ(bed.Column(bed.Members(), u"SalesPrice"), c.Shares) << c.Name;
        EXPECT_EQ(bed.Column(bed.Dm.so4797Sch, u"SalesPrice"), c.Shares) << c.Name;
        // The hand-entered item is a member by its own number.
        EXPECT_EQ(bed.Column(bed.Members(), u"CRF4797"), QStringList({u"1"_s, u"2"_s, u""_s})) << c.Name;
        // The third member's own number is "3" because its item's ID is 3, not because the sale is
        // numbered 3.
        EXPECT_EQ(bed.Column(bed.Members(), u"CRFSaleID"), QStringList({u""_s, u""_s, u"3"_s})) << c.Name;
        EXPECT_EQ(bed.Column(bed.Members(), u"AdjBasis"), QStringList({u"1000"_s, u"500"_s, u"500"_s})) << c.Name;
    }
}

TEST(Tclc4797SaleIDs, MembersFollowTheirItems)
{
    // With no expense, the value of sale is 9000.
    TSaleBed bed(u"9000", u"", u"C", {{u"1", u"1000", u"0"}, {u"2", u"2000", u"0"}});
    bed.Dm.SaleIDs->UpdateRecords(u"3"_s, bed.Dm.so4797Sch);
    EXPECT_EQ(bed.Dm.SaleIDs->GetSaleIDIndex(u"3"_s), bed.Sale);
    EXPECT_EQ(bed.Dm.SaleIDs->GetSaleIDIndex(u"4"_s), -1);

    // Once item 1 is gone its member leaves. The remaining member, being the last, takes the whole
    // 9000.
    bed.Dm.so4797Sch->DeleteRecord(0);
    bed.Dm.SaleIDs->RemoveDeletedCRFAssets(bed.Dm.so4797Sch);
    EXPECT_EQ(bed.Column(bed.Members(), u"CRF4797"), QStringList({u"2"_s}));
    bed.Dm.SaleIDs->SetTotals(u"3"_s, bed.Dm.so4797Sch);
    EXPECT_EQ(bed.Column(bed.Members(), u"SalesPrice"), QStringList({u"9000"_s}));
}

TEST(Tclc4797, TheRecaptureScheduleEditsOneSalesItemsAndGivesThemBack)
{
    TSaleBed bed(u"9000", u"", u"C", {{u"1", u"1000", u"0"}, {u"2", u"2000", u"0"}});
    // An item outside any sale; SetIDs gives it 3, after the sale's items 1 and 2.
    const int single = bed.Dm.so4797Sch->AddRow();
    TSaleBed::SetCell(bed.Dm.so4797Sch, single, u"Description", u"Truck");
    bed.Dm.Items->SetIDs();
    EXPECT_EQ(bed.Column(bed.Dm.so4797Sch, u"ID"), QStringList({u"1"_s, u"2"_s, u"3"_s}));

    bed.Dm.Items->CopyZaz4797ToTemp(u"3"_s);
    TCalcSchedule* temp = bed.Dm.so4797Temp;
    ASSERT_EQ(temp->RowCount(), 2);
    temp->GetSchItem(0, u"AddlDeprec")->SetText(u"150"_s);  // an entry
    temp->DeleteRecord(1);                                   // the second item goes
    const int added = temp->AddRow();                         // an item that is no asset
    temp->GetSchItem(added, u"Description")->SetText(u"Goodwill"_s);
    // On the way back, row 0 keeps its entry, item 2 is deleted, and Goodwill joins sale 3.
    // Goodwill gets the next ID, 4, which is also its own number within the sale.
    bed.Dm.Items->CopyTempToZaz4797(u"3"_s);

    EXPECT_EQ(bed.Column(bed.Dm.so4797Sch, u"Description"), QStringList({u""_s, u"Truck"_s, u"Goodwill"_s}));
    EXPECT_EQ(bed.Column(bed.Dm.so4797Sch, u"AddlDeprec"), QStringList({u"150"_s, u""_s, u""_s}));
    EXPECT_EQ(bed.Column(bed.Dm.so4797Sch, u"SaleIDID"), QStringList({u"3"_s, u""_s, u"3"_s}));
    EXPECT_EQ(bed.Column(bed.Dm.so4797Sch, u"CRFSaleID"), QStringList({u""_s, u""_s, u"4"_s}));

    // The single items are the schedule's for an empty sale identifier.
    bed.Dm.Items->CopyZaz4797ToTemp(QString());
    ASSERT_EQ(temp->RowCount(), 1);
    EXPECT_EQ(temp->GetSchItem(0, u"Description")->Text(), u"Truck"_s);
}

TEST(Dm4797, FiguresTheGainAndItsRecaptureBySection)
{
    struct TItemCase {
        const char16_t *Code, *Price, *Cost, *Deprec, *Addl;
    };
    struct TCase {
        const char* Name;
        std::vector<TItemCase> Items;
        const char16_t* Gain;
        const char16_t* Recapture;
    };
    // Gain is the price less the cost left after depreciation. For example,
    // 9000-(10000-4000)=3000, and the 1245 recapture is the smaller of the 4000 depreciation and
    // that gain. For 1250 property, 90000-80000=10000 and the recapture is the 2500 of additional
    // depreciation. A price of 5000 gives -1000 and recaptures 0.
    const TCase cases[] = {
        {"1245: the depreciation, the gain being larger", {{u"45", u"9000", u"10000", u"4000", u""}}, u"3000",
         u"3000"},
        {"1245: no more than the gain", {{u"45", u"7000", u"10000", u"4000", u""}}, u"1000", u"1000"},
        {"1250: the additional depreciation", {{u"50", u"90000", u"100000", u"20000", u"2500"}}, u"10000", u"2500"},
        {"a loss recaptures nothing", {{u"45", u"5000", u"10000", u"4000", u""}}, u"-1000", u"0"},
        {"no price, no figure", {{u"45", u"", u"10000", u"4000", u""}}, u"", u""},
    };
    for (const TCase& c : cases) {
        // A fresh module per case, so no figures carry over between cases.
        TDm4797 dm;
        for (const TItemCase& i : c.Items) {
            const int row = dm.so4797Sch->AddRow();
            TSaleBed::SetCell(dm.so4797Sch, row, u"CodeSec", i.Code);
            TSaleBed::SetCell(dm.so4797Sch, row, u"SalesPrice", i.Price);
            TSaleBed::SetCell(dm.so4797Sch, row, u"Cost", i.Cost);
            TSaleBed::SetCell(dm.so4797Sch, row, u"Deprec", i.Deprec);
            TSaleBed::SetCell(dm.so4797Sch, row, u"AddlDeprec", i.Addl);
        }
        dm.Calc4797();
        EXPECT_EQ(dm.ce4797Gain->Text(), QString::fromUtf16(c.Gain)) << c.Name;
        EXPECT_EQ(dm.ce4797Recapture->Text(), QString::fromUtf16(c.Recapture)) << c.Name;
    }
}

}  // namespace
