#pragma once
// Other expenses entered as totals only: organizations that do not split
// their expenses (Form 990 Part IX) and the 990-EZ.

#include "modules/exempt/pages/FmDgOthExpAlloc.h"

class TfmDgOthExpTot final : public TOthExpDialog {
public:
    explicit TfmDgOthExpTot(QWidget* parent = nullptr);
};
