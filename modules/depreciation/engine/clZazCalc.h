#pragma once
// The per-asset recalculation: the one road by which every recalculation of
// an asset's book reaches its method (MACRS, ACRS or a pre-1981 method),
// followed by the accumulated depreciation and the interim-period figure.

#include "modules/depreciation/engine/clZaz.h"

class TCalcSchedule;
class TZazContext;

enum TAssetCalcPeriod { acPrior, acCurrent, acNext, acDiags };

class TAssetCalcPeriods {
public:
    constexpr TAssetCalcPeriods() = default;
    constexpr TAssetCalcPeriods(std::initializer_list<TAssetCalcPeriod> periods)
    {
        for (TAssetCalcPeriod p : periods)
            FBits |= 1u << unsigned(p);
    }
    constexpr bool Contains(TAssetCalcPeriod p) const { return (FBits & (1u << unsigned(p))) != 0; }

private:
    unsigned FBits = 0;
};

// What a run over the whole register computes.
enum TCalcSection { clcAll, clcCurrSec179, clcInterim, clcDiag };

class TCalcSections {
public:
    constexpr TCalcSections() = default;
    constexpr TCalcSections(std::initializer_list<TCalcSection> sections)
    {
        for (TCalcSection s : sections)
            FBits |= 1u << unsigned(s);
    }
    constexpr bool Contains(TCalcSection s) const { return (FBits & (1u << unsigned(s))) != 0; }

private:
    unsigned FBits = 0;
};

// The first row of the asset's book table holding the book's letter, -1 when none does.
int FindBook(const TCalcSchedule& books, TBookIndex book);

// Recomputes the context's current asset in its current book (BookIndex) for
// the periods asked. The caller loads the asset, calls SetSpecAllClc and
// SetStimulusClc, sets BookIndex, and writes the results back afterwards.
void RecalcAssetZaz(TZazContext& ctx, TAssetCalcPeriods periods);

// Loads asset ai of group gi into the context's current asset and recomputes
// every kept book, writing back each book whose figures changed (a kept book
// without a row gets one). Answers the number of book rows written.
int RecalcAssetBooks(TZazContext& ctx, int gi, int ai, TAssetCalcPeriods periods);
