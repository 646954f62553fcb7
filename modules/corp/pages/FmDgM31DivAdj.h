#pragma once
// Schedule M-3 Part I line 10a: the intercompany dividend adjustments, one
// entity per row (name, EIN, class of voting stock, amount), with their net.

#include "modules/corp/pages/CorpListGridDlg.h"

class TFmDgM31DivAdj final : public TCorpListGridDlg {
public:
    explicit TFmDgM31DivAdj(QWidget* parent = nullptr);

protected:
    void ShowTotals() override;
};
