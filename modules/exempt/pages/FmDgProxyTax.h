#pragma once
// The proxy tax of an organization whose members' dues pay for lobbying:
// dues, lobbying and political expenditures and the dues declared
// nondeductible, and the tax they give. Opened modally from the 990-T's
// proxy tax line; its Cancel button puts back the three entries, and the
// return is recalculated however it closed.

#include "modules/exempt/pages/Fm990TDialogs.h"

class TFmDgProxyTax final : public T990TDialog {
public:
    explicit TFmDgProxyTax(QWidget* parent = nullptr);

    void QoDialogCreate() override;
};
