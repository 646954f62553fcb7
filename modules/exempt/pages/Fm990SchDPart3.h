#pragma once
// Schedule D, Parts III to V: collections of art and similar assets, escrow
// and custodial arrangements, endowment funds. The description of "Other"
// uses and the Part IV explanations are open only while an answer asks for
// them; what was written stays either way.

#include "modules/exempt/pages/SchDPages.h"

class TFm990SchDPart3 final : public TSchDPage {
public:
    explicit TFm990SchDPart3(QWidget* parent = nullptr);

    void Recalculate(QObject* sender) override;
    // Lines 2a to 2c: a percentage of the endowment, at most 100.
    void SEdit44Exit(TSEdit* edit);
};
