#pragma once
// The lines of a Schedule L statement ("Other current assets", "Other
// liabilities" ...): a description with the amounts at the beginning
// ("YrBegin") and end ("YrEnd") of the year, each column totalled under it.
// Registered as "TFmDgBalSheet", the class the balance sheet page names.

#include "host/runtime/forms/GridDialog.h"

#include <memory>

class QLabel;
class TclcBalSheet;

class TFmDgBalSheet final : public TFmGridDlg {
public:
    explicit TFmDgBalSheet(QWidget* parent = nullptr);
    ~TFmDgBalSheet() override;

    void FormShow() override;
    void RecalcGrid() override;

    // The beginning-of-year total; lbTotal shows the end of the year's.
    QLabel* lbTotalBegin = nullptr;

private:
    std::unique_ptr<TclcBalSheet> FOwnCalculator;
    TclcBalSheet* FTotals = nullptr;
};
