#pragma once
// Spreads a category's Schedule H totals over its Schedule A rows.

#include "host/runtime/forms/Dialogs.h"

#include <QString>

class TFmDg1118AllocCatTotalToCorp : public TQoDialog {
public:
    explicit TFmDg1118AllocCatTotalToCorp(QWidget* parent = nullptr);
    ~TFmDg1118AllocCatTotalToCorp() override;

    // The 1118 (row of so1118) whose Schedule A rows take the totals.
    int CategoryIndex = 0;
    // Whether the preparer may choose the category.
    bool ShowCategory = false;
};
