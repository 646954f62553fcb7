#pragma once
// Schedule A, Part III: the five-year support schedule of section 509(a)(2)
// organizations, in columns (a) (four years back) to (e) (this year); the
// totals, the public support and investment income percentages follow every
// entry. The prior year's two percentages are the preparer's, checked when
// they are left.

#include "host/runtime/forms/PageForm.h"

class QLabel;
class TSEdit;
class TSpeedButtonHelper;

class TFm990SchA3_08 final : public TPageForm {
public:
    explicit TFm990SchA3_08(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void DoActivate() override;
    void Recalculate(QObject* sender) override;

    void SEdit94Exit(TSEdit* edit);
    void SEdit96Exit(TSEdit* edit);
    // The other income of this year's column (line 12), itemized.
    void SpeedButton2Click();

    QLabel* lbYear = nullptr;
    TSEdit* SEdit90 = nullptr;

private:
    void YearCaptions();
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};
