#pragma once
// Form 1120-W, the worksheet of the estimated tax for the year after the
// return's: up to 2021 the heading's period from the return's entries, from
// 2022 all of it from the print event's slots.

#include "host/runtime/print/PrintPage.h"

class TFmCz1120WPage : public TPrintPageForm {
protected:
    TFmCz1120WPage(QWidget* parent, bool from2022);
};

class TFmCz1120W_18 final : public TFmCz1120WPage {
public:
    explicit TFmCz1120W_18(QWidget* parent = nullptr) : TFmCz1120WPage(parent, false) {}
};

class TFmCz1120W_22 final : public TFmCz1120WPage {
public:
    explicit TFmCz1120W_22(QWidget* parent = nullptr) : TFmCz1120WPage(parent, true) {}
};
