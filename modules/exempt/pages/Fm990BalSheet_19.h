#pragma once
// Form 990, Part X: the balance sheets at the beginning (A) and end (B) of
// the year. Lines kept on Schedules D and L are shown here and reached
// through their detail buttons; other assets and liabilities are listed in
// grid dialogs.

#include "host/runtime/forms/PageForm.h"

class QLabel;
class TQoformInfo;
class TSEdit;

class TFm990BalSheet_19 final : public TPageForm {
public:
    explicit TFm990BalSheet_19(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

private:
    void ShowDepreciationSource();
    // Focuses the line's own edit (where Back returns) and turns to the
    // schedule page that keeps the line, onto its control.
    void sbOthAssetsClick();
    void sbOthLiabClick();
    void SpeedButton1Click();

    QLabel* lbYear = nullptr;
    TSEdit *SEdit14 = nullptr, *SEdit16 = nullptr, *SEdit28 = nullptr, *SEdit33 = nullptr, *SEdit38 = nullptr,
           *SEdit48 = nullptr, *SEdit54 = nullptr, *SEdit76 = nullptr, *SEdit78 = nullptr;
    TSEdit *SEdit57 = nullptr, *SEdit58 = nullptr, *SEdit59 = nullptr, *SEdit60 = nullptr, *SEdit63 = nullptr,
           *SEdit64 = nullptr, *SEdit65 = nullptr, *SEdit66 = nullptr, *SEdit67 = nullptr, *SEdit68 = nullptr;
    bool NeedsSchD = false;
    bool NeedsSchL = false;
};
