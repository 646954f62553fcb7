#pragma once
// Form 4952, investment interest expense deduction, as a trust's 990-T
// claims it: one page that reads the module's lines.

#include "host/fedforms/print/FedPrintPage.h"

class TFmz4952 final : public TFmzPage {
public:
    explicit TFmz4952(QWidget* parent = nullptr);
};
