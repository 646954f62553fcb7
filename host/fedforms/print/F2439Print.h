#pragma once
// Form 2439, the notice of undistributed long-term capital gains a RIC or
// REIT sends its shareholder, as the return attaches it: the shareholder is
// the filer, and the return keeps the gains of box 1a and the tax of box 2.

#include "host/fedforms/print/FedPrintPage.h"

class TFmz2439 final : public TFmzPage {
public:
    explicit TFmz2439(QWidget* parent = nullptr);
};

// Box 2 as the e-file sends it: the credit figured from the tax paid, else
// the tax paid as entered.
void Print2439Print(TQoformInfo* sender);
