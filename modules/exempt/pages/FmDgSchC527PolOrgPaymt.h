#pragma once
// The section 527 political organizations the filing organization paid
// (Schedule C, Part I-C line 5): name, EIN and the two amounts. An EIN is
// complete or empty. Opening the list marks the page's line 5 indicator.

#include "host/runtime/forms/GridDialog.h"

class TFmDgSchC527PolOrgPaymt final : public TFmDgNameFEIN {
public:
    explicit TFmDgSchC527PolOrgPaymt(QWidget* parent = nullptr);
    void FormShow() override;
    void ChangeStatusBar(int col) override;
};
