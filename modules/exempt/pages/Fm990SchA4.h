#pragma once
// Schedule A, Part IV: the questions to supporting organizations. Section A
// is for every supporting organization; Sections B to E belong to the type
// checked on Part I line 12 and are open only for it. Answers that call for
// an explanation are marked (bold) while the explanation exists; lines 7
// and 8 lead to Schedule L. The page's recalculation only refreshes those
// marks: nothing on it enters the return's computation.

#include "host/runtime/forms/PageForm.h"

#include <vector>

class QLabel;
class QWidget;
class TQoCheckBox;
class TSEdit;
class TSpeedButtonHelper;

class TFm990SchA4 final : public TPageForm {
public:
    explicit TFm990SchA4(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // Lines 7 and 8: the Schedule L page.
    void sb7Click();

    QLabel* lbYear = nullptr;
    QLabel* GenLabel96 = nullptr;

private:
    // Sections B to E open for the supporting-organization type of Part I.
    void ApplyType();
    void Marks();
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    // The controls of Sections B, C, D and E.
    std::vector<QWidget*> FSections[4];
};
