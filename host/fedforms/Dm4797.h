#pragma once
// Form 4797, sales of business property: the data module (its calculators
// are Dm4797calc).

#include "host/runtime/calc/DataModule.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Form 4797. The sale-items table holds one row per item sold; an item the
// depreciation module linked to an asset names it in "CRFAsset", an item the
// preparer entered by hand leaves it empty. Items sold together for one price
// carry the sale's "SaleIDID"; the sale table holds those sales, each with
// its member list (an asset's link in "CRF4797", an item that is no asset in
// "CRFSaleID") and the share of the price allocated to each member.
// A sale item as the form's parts place it: Part I (section 1231 property
// held more than a year), Part II (held a year or less) or Part III (held
// long, with depreciation recaptured as ordinary income).
struct T4797Sale {
    enum TPart { Part1, Part2, Part3 };
    int Row = -1;
    TPart Part = Part1;
    qint64 Price = 0;
    qint64 Expense = 0;
    qint64 Cost = 0;
    qint64 Deprec = 0;
    qint64 Gain = 0;       // the price less the expense and the basis left after depreciation
    qint64 Recapture = 0;  // ordinary income by recapture, never more than the gain
};

class TDm4797 final : public TControlledDataModule {
public:
    TDm4797();
    ~TDm4797() override;
    TSimpleHeader* io4797 = nullptr;
    TEmbeddedSchHeader* io4797Sch = nullptr;
    TCalcSchedule* so4797Sch = nullptr;
    TEmbeddedSchHeader* io4797SaleIDsZaz = nullptr;
    TCalcSchedule* so4797SaleIDsZaz = nullptr;
    // The recapture schedule: the items of one sale (or the single items)
    // while the recapture dialog edits them; never stored, the items keep
    // what it holds.
    TEmbeddedSchHeader* io4797Temp = nullptr;
    TCalcSchedule* so4797Temp = nullptr;
    // The items and sales as the depreciation register last wrote them into
    // the client's bridge, the same layout as the two lists above. The
    // register keeps its own lists in its data file; a return takes these
    // in place of the copies its own file keeps, since the sales are made
    // in the register and nowhere else.
    TEmbeddedSchHeader* io4797RegisterSch = nullptr;
    TCalcSchedule* so4797RegisterSch = nullptr;
    TEmbeddedSchHeader* io4797RegisterSales = nullptr;
    TCalcSchedule* so4797RegisterSales = nullptr;
    // Cost and accumulated depreciation of the items linked to assets;
    // calculated, never stored, empty while no linked item has the figure.
    TCalcElement* ceZaz4797Cost = nullptr;
    TCalcElement* ceZaz4797Deprec = nullptr;
    // The same over every item, linked or entered by hand.
    TCalcElement* ce4797ItemsCost = nullptr;
    TCalcElement* ce4797ItemsDeprec = nullptr;
    // The gain over the items with a sales price (price less the basis left
    // after depreciation) and the part of it that is ordinary income by
    // recapture: section 1245 property ("45") gives back its depreciation,
    // section 1250 property ("50") its additional depreciation, never more
    // than the gain. Calculated, never stored; empty while no item has a price.
    TCalcElement* ce4797Gain = nullptr;
    TCalcElement* ce4797Recapture = nullptr;
    // The form's parts over the items: an item held more than a year (an
    // item without both dates counts as such) is section 1231 property,
    // its recapture ordinary income and the rest of its gain section 1231
    // gain; an item held a year or less is ordinary. Entered ("FORM4797$"
    // position 1, added by this build): line 8, the nonrecaptured section
    // 1231 losses of the prior years.
    TCalcElement* ce4797PriorLosses = nullptr;
    // Handed over by the return: Form 6252 gain (line 4 long-term, line 15
    // short-term) and Form 8824 gain (line 5 long-term, line 16 short-term).
    TCalcElement* ce47976252LT = nullptr;
    TCalcElement* ce47976252ST = nullptr;
    TCalcElement* ce47978824LT = nullptr;
    TCalcElement* ce47978824ST = nullptr;
    // Handed over by the return: Form 4684's casualty and theft gain (line
    // 3, section 1231) and its net loss (line 14, ordinary).
    TCalcElement* ce47974684LT = nullptr;
    TCalcElement* ce47974684ST = nullptr;
    // Calculated, empty while nothing they are made of holds a value:
    TCalcElement* ce4797Sec1231Net = nullptr;       // line 7: net section 1231 gain (loss)
    TCalcElement* ce4797GainAfterLosses = nullptr;  // line 9: line 7 less line 8
    TCalcElement* ce4797OrdinaryGain = nullptr;     // line 17: ordinary gain (loss)
    TCalcElement* ce4797Part3Gain = nullptr;        // line 30: total gain of the Part III property

    std::unique_ptr<class Tclc4797SaleIDs> SaleIDs;
    std::unique_ptr<class Tclc4797> Items;

    void CalcZaz4797();
    // The sale items' totals.
    void CalcTotals();
    // Empties the calculated figures, before the schedules are figured again.
    void ClearCalculated();
    // The gain and recapture figures and the form's totals; the callback,
    // when given, hears each item row as it is figured.
    void Calc4797(const std::function<void(int row)>& callback = {});
    // The item of a sale-items row; none when it has no sales price.
    std::optional<T4797Sale> SaleOf(int row) const;
    // Every item with a sales price, in row order.
    std::vector<T4797Sale> Sales() const;
    // The form's pages hold something: page 1 (lines 7, 8 or 17), page 2 (Part III).
    bool HasPage1() const;
    bool HasPage2() const;
    // The year's sales go, every one of them.
    void Rollover4797();
    // The items and sales go, the prior years' losses (line 8) stay.
    void EmptySales();
    // The register writes its items and sales into the bridge's copy; a
    // copy that already holds them is left unchanged.
    void KeepRegisterSales();
    // A return's items and sales become those the bridge's copy holds.
    void TakeRegisterSales();

private:
    void TotalItems(bool linkedOnly, TCalcElement* cost, TCalcElement* deprec) const;
};

extern TDm4797* Dm4797;
