#pragma once
// Forms 1125-A (cost of goods sold) and 1125-E (compensation of officers):
// their pages, the print events that fill them and the preparation that
// gives every twenty officers a page of their own.

#include "host/fedforms/print/FedPrintPage.h"

#include <functional>

class TQoformInfo;

// Form 1125-A: lines 1 to 9 straight from the module but for line 9d,
// whose amounts (or percentages) the print event puts in slots.
class TFmz1125A final : public TFmzPage {
public:
    explicit TFmz1125A(QWidget* parent = nullptr);
    static constexpr int LIFOInventorySlot = 1;  // 9d(i)
    static constexpr int LIFOReserveSlot = 2;    // 9d(ii)
};

// Form 1125-E: the officers of one page and, on the first page, the totals
// of lines 2 to 4.
class TFmz1125E final : public TFmzPage {
public:
    explicit TFmz1125E(QWidget* parent = nullptr);
    // The officers one page lists (the form's rows).
    static constexpr int Rows = 20;
    enum TColumnSlot : int { csName, csSSN, csTime, csCommon, csPreferred, csCompensation, csColumns };
    // Slot of a row's column.
    static constexpr int RowSlot(int row, TColumnSlot column) { return csColumns * row + int(column) + 1; }
    static constexpr int Line2Slot = csColumns * Rows + 1;
    static constexpr int Line3Slot = Line2Slot + 1;
    static constexpr int Line4Slot = Line2Slot + 2;
};

// The print event of Form 1125-A: its page reads the module's lines; the
// slots are emptied of what the page printed before and take line 9d.
void Print1125APrint(TQoformInfo* sender);

// One page "Form 1125-E", "Form 1125-E (2)" ... per twenty officers of the
// module's list (one blank form when the list is empty), after the pages
// listed so far. Each page's PageParam is its index; linkForm, when given,
// answers the page a printed page leads back to. The print list calls it
// when every form prints or the list holds an officer.
void PrintPrepare1125E(std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});

// Fills the officers of the page sender stands for, and lines 2 to 4 on
// the first page; raises when the page's officers are no longer listed.
void Print1125EPrint(TQoformInfo* sender);
