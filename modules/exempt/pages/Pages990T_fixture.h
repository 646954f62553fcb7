#pragma once
// What the tests of the 990-T's pages share: entries typed into a page's
// edits and what they must leave behind.

#include "modules/exempt/pages/PageBed_fixture.h"

#include <initializer_list>

class TCalcElement;
class TDm990T;

struct T990TEntry {
    const char16_t* Edit;
    const char16_t* Typed;
    TCalcElement* TDm990T::*Element;
    const char16_t* Shown;  // as the edit shows it once left
};

// Types each entry and leaves it with Tab: the 990-T's element holds what was
// typed, and the edit shows it right-aligned as given (separators included).
void ExpectEntriesLand(TPageBed& bed, std::initializer_list<T990TEntry> entries);
