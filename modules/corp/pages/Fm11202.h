#pragma once
// Form 1120 page 2, Schedule C: dividends, inclusions and special
// deductions. The deductions the law figures at a fixed percentage are
// shown, never typed; the preparer types the dividends, the debt-financed
// deduction, the section 965(a) deduction of the years it applied, the
// public-utility and section 250 deductions and the limitation.

#include "host/runtime/forms/PageForm.h"

class QLabel;
class TSpeedButtonHelper;

class TFm11202_18 : public TPageForm {
public:
    explicit TFm11202_18(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

private:
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    QLabel* lbYear = nullptr;
    QLabel* GenLabel69 = nullptr;
};

// The same page in the layout of 2023: no descriptor names it, the host
// still finds it by name.
class TFm11202_23 final : public TFm11202_18 {
public:
    explicit TFm11202_23(QWidget* parent = nullptr);
};
