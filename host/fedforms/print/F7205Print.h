#pragma once
// Form 7205, the energy efficient commercial buildings deduction: its page
// and the print preparation that adds it to a return's print list.
//
// The module keeps the year's deduction only (line 3, as the return takes
// it): who claims it, the buildings of Part I and the computation of
// Part II print with empty boxes for the preparer.

#include "host/fedforms/print/FedPrintPage.h"

class TQoformInfo;

class TFmz7205 final : public TFmzPage {
public:
    explicit TFmz7205(QWidget* parent = nullptr);
};

// "7205" after the pages listed so far, when the module holds the
// deduction, or a blank form when every form prints (all).
void PrintPrepare7205(bool all = false);

// The page reads the module's deduction; the print slots are emptied of
// what the page printed before.
void Print7205Print(TQoformInfo* sender);
