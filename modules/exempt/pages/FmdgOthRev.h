#pragma once
// The other revenue of Form 990-EZ (page 1, line 8): five rows of a
// description, a business code, the unrelated business income, an exclusion
// code, the amount excluded under sections 512-514 and the related or exempt
// function income, with the total of columns (B), (D) and (E). OK carries the
// total through the return.

#include "modules/exempt/pages/FmdgGrossRec.h"

class TfmdgOthRev final : public TTotalsDialog {
public:
    explicit TfmdgOthRev(QWidget* parent = nullptr);
    void QoDialogClose() override;
};
