#pragma once
// Form 1120-H's page: the 2022 layout (its payments with the subtotal of
// the overpayment and the estimates) and from 2023 (the elective payment of
// Form 3800 in their place).

#include "host/runtime/print/PrintPage.h"

class TFmCz1120HPage : public TPrintPageForm {
public:
    // Gives the preparer's signature its type; the page runs it when it is
    // made, before the host binds and draws it.
    void PageFormCreate(QObject* sender);
    void PageCreate() override { PageFormCreate(this); }

protected:
    TFmCz1120HPage(QWidget* parent, bool from2023);
};

class TFmCz1120H_03 final : public TFmCz1120HPage {
public:
    explicit TFmCz1120H_03(QWidget* parent = nullptr) : TFmCz1120HPage(parent, false) {}
};

class TFmCz1120H_23 final : public TFmCz1120HPage {
public:
    explicit TFmCz1120H_23(QWidget* parent = nullptr) : TFmCz1120HPage(parent, true) {}
};
