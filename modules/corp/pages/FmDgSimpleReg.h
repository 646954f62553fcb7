#pragma once
// Schedule J's other refundable credits: a description, the regulations
// reference and the amount of each, with their total.

#include "modules/corp/pages/CorpListGridDlg.h"

class TFmDgSimpleReg final : public TCorpListGridDlg {
public:
    explicit TFmDgSimpleReg(QWidget* parent = nullptr);

protected:
    void ShowTotals() override;
};
