#pragma once
// The corporation's input pages this build has: the general information
// and page 1 of Form 1120 (income, deductions, tax and payments), each
// registered under the class names the module's descriptors give by year.

#include "host/runtime/forms/PageForm.h"

class TFm1120Gen_13 final : public TPageForm {
public:
    explicit TFm1120Gen_13(QWidget* parent = nullptr);
    void Recalculate(QObject* sender) override;
};

class TFm11201 final : public TPageForm {
public:
    explicit TFm11201(QWidget* parent = nullptr);
    void Recalculate(QObject* sender) override;
};
