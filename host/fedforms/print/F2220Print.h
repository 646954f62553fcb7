#pragma once
// Form 2220, underpayment of estimated tax by corporations: its two pages
// and the print event that fills their slots.

#include "host/fedforms/print/FedPrintPage.h"

class TQoformInfo;

// Page 1: Parts I to III (the required annual payment, the reasons for
// filing, the installments and payments by period).
class TFmz22201 final : public TFmzPage {
public:
    explicit TFmz22201(QWidget* parent = nullptr);
};

// Page 2: Part IV (the penalty figured by period and its total).
class TFmz22202 final : public TFmzPage {
public:
    explicit TFmz22202(QWidget* parent = nullptr);
};

// The slots the two pages read.
enum : int {
    s2220Line2d = 1,        // line 2d: lines 2a to 2c
    s2220Line5 = 2,         // the required annual payment
    s2220Line10 = 3,        // 3 to 6: the required installments, columns (a) to (d)
    s2220Line38 = 7,        // the penalty: the preparer's, else the figured one
};

// Fills the slots of both pages from the module: what the form derives
// from the figures the module holds, and the penalty the return carries.
void Print2220Print(TQoformInfo* sender);
