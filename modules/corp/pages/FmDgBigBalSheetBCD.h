#pragma once
// The Schedule M-3 Part II lists of columns (b) to (d) only (Subpart F, QEF
// and similar inclusions, the section 78 gross-up): a description and EIN
// per item, with the totals of the three columns.

#include "modules/corp/pages/CorpListGridDlg.h"

class QLabel;

class TFmDgBigBalSheetBCD final : public TCorpListGridDlg {
public:
    explicit TFmDgBigBalSheetBCD(QWidget* parent = nullptr);

    QLabel* lbColB = nullptr;
    QLabel* lbColC = nullptr;

protected:
    void ShowTotals() override;
};
