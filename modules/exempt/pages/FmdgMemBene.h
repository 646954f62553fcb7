#pragma once
// The benefits paid to or for members (Form 990 Part IX line 4): the kinds
// of benefit and their total.

#include "modules/exempt/pages/FmdgGrossRec.h"

class TfmdgMemBene final : public TTotalsDialog {
public:
    explicit TfmdgMemBene(QWidget* parent = nullptr);
};
