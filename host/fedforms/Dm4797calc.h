#pragma once
// The calculators of Form 4797's sales and items. A sale of several items
// for one price ("SaleIDID" in the sale table and in each of its items)
// holds its member list; the price net of the sale's expenses is shared
// among the members by their cost ("C") or their adjusted basis ("A"), the
// last member taking what rounding leaves, so the shares add up to the
// price. The recapture dialog edits one sale's items (or the single items)
// in the recapture schedule, copied there and back by item "ID".

#include <QString>

class TCalcSchedule;
class TDm4797;

class Tclc4797SaleIDs {
public:
    explicit Tclc4797SaleIDs(TDm4797& dm) : FDm(dm) {}

    // The sale's row in the sale table, -1 when there is none.
    int GetSaleIDIndex(const QString& saleId) const;
    // The sale's member list follows its items: members whose item went are
    // dropped, items not yet members join, each member's description, cost
    // and adjusted basis come from its item; then the sale is totalled.
    void UpdateRecords(const QString& saleId, TCalcSchedule* items);
    // The value of sale and each member's share of it, also written to the
    // member's item as its sales price.
    void SetTotals(const QString& saleId, TCalcSchedule* items);
    // Members whose item no longer exists leave their sales.
    void RemoveDeletedCRFAssets(TCalcSchedule* items);
    // Every sale totalled again.
    void CalcTotals();

private:
    // The item row a member stands for, -1 when it is gone.
    int ItemOfMember(const QString& saleId, TCalcSchedule* members, int member, TCalcSchedule* items) const;
    TDm4797& FDm;
};

class Tclc4797 {
public:
    explicit Tclc4797(TDm4797& dm) : FDm(dm) {}

    // A client's items as loaded: the recapture schedule is empty and the
    // items without an identifier get one.
    void Init();
    // Every item without an "ID" gets the next free one.
    void SetIDs();
    // The recapture schedule holds the sale's items (the single items for
    // an empty sale identifier).
    void CopyZaz4797ToTemp(const QString& saleId);
    // The items take back what the recapture schedule holds: rows it still
    // has are written back, new rows become items of the sale, items whose
    // row was deleted go.
    void CopyTempToZaz4797(const QString& saleId);

private:
    TDm4797& FDm;
};
