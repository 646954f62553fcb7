#pragma once
// Form 4684 on paper for a business: page 2 (Section B, business and
// income-producing property) with the casualty the module keeps, and
// Section C (theft losses of Ponzi-type schemes), which no module keeps yet.

#include "host/fedforms/print/FedPrintPage.h"

#include <functional>

class TQoformInfo;

// Section B: Part I with the one property the module keeps (column A) and
// Part II's summary, the property counted as held more than one year as
// the module hands it to Form 4797.
class TFmz46842 final : public TFmzPage {
public:
    explicit TFmz46842(QWidget* parent = nullptr);
    enum TSlot : int {
        sLine19 = 1,
        sLine20,
        sLine21,
        sLine22,
        sLine23,
        sLine24,
        sLine25,
        sLine26,
        sLine27,
        sLine28,
        sLine34Loss,  // (b)(i): trade, business, rental or royalty property
        sLine34Gain,  // (c)
        sLine35,
        sLine36,
        sLine37,
        sLine38a,
        sLine39,
        sLast = sLine39
    };
};

// Section C, lines 40 to 51: nothing is kept for them; the page is the
// blank form of every form's print list.
class TFmz4684Ponzi final : public TFmzPage {
public:
    explicit TFmz4684Ponzi(QWidget* parent = nullptr);
    static constexpr int LineSlot(int line) { return line - 39; }
};

// The page "Form 4684 Page 2" when the module is in use or every form
// prints (all); with nothing entered, the blank form. linkForm, when given,
// answers the page a printed page leads back to.
void PrintPrepare46842(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});
// The page "Form 4684 Section C": only when every form prints, blank.
void PrintPrepare4684Ponzi(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});

// Fills page 2 from the module; raises when nothing is entered any more.
void Print46842Print(TQoformInfo* sender);
