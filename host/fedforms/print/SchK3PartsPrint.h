#pragma once
// Schedule K-3's pages, as one partner's set: which classes, how many copies
// each takes for that partner and what one copy prints. The tables of
// Parts II and III are the K-2 pages' tables, filled with the partner's
// amounts.

#include <functional>
#include <vector>

class ICalcElement;
class TPrintLayout;

struct TSchK3Page {
    const char16_t* Class;
    // With the partner current and recalculated: the copies the page takes
    // (a table longer than a page goes on on further copies; none when the
    // page has nothing of the partner's) and the slots of one copy, from 0.
    std::function<int()> Copies;
    std::function<void(int copy)> Fill;
};
// Pages 1 to 9 in print order.
const std::vector<TSchK3Page>& SchK3Pages();
// Pages 3 to 9.
const std::vector<TSchK3Page>& SchK3PartsPages();

// The start of Part II (gross income, lines 1 to 7) on page 2 from slot
// 30; with the partner current, its copies and one copy's slots.
void SchK3LayPartIIStart(TPrintLayout& l);
int SchK3PartIIStartCopies();
void SchK3FillPartIIStart(int copy);

// The foreign taxes' paid-or-accrued boxes of page 8, on the K-2's one
// answer ("P" or "A"): each marked for exactly its letter, neither when
// nothing was answered.
bool SchK3TaxesPaid(ICalcElement* value);
bool SchK3TaxesAccrued(ICalcElement* value);
