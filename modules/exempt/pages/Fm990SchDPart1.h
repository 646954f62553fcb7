#pragma once
// Schedule D, Parts I and II: donor advised funds and conservation easements.

#include "modules/exempt/pages/SchDPages.h"

class TFm990SchDPart1 final : public TSchDPage {
public:
    explicit TFm990SchDPart1(QWidget* parent = nullptr);

    void Recalculate(QObject* sender) override;
};
