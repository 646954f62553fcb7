#pragma once
// Schedule D, Parts XI and XII: revenue and expenses per the audited
// financial statements reconciled with the 990's totals, with what is still
// needed to balance.

#include "modules/exempt/pages/SchDPages.h"

class TFm990SchDPart11_13 final : public TSchDPage {
public:
    explicit TFm990SchDPart11_13(QWidget* parent = nullptr);

    void Recalculate(QObject* sender) override;
};
