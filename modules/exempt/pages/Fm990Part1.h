#pragma once
// Form 990, Part I: the summary of the return. Most current-year lines are
// results of other pages and are shown read-only, each with a detail button
// to the page where it is entered; the prior-year column is entered here.
// For an organization under disaster relief the page shows the postponed
// due date.

#include "host/runtime/forms/PageForm.h"

class QLabel;
class TDmNClc;
class TNDescriptors;
class TQoCheckBox;
class TSEdit;
class TSpeedButtonHelper;
class TSpeedButton;

class TFm990Part1 final : public TPageForm {
public:
    explicit TFm990Part1(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

private:
    void speedbutton1Click();
    // Turns to another page of the return; own is this page's edit of the
    // line, focused first so that Back returns to it.
    void JumpTo(TQoformInfo* TNDescriptors::*page, TSEdit* own);
    void ShowDueDate(const TDmNClc& n);

    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    QLabel* lbYear = nullptr;
    QLabel* lbDue = nullptr;
    TSEdit* edDue = nullptr;
    TQoCheckBox* cbHurricane = nullptr;
    TSEdit* SEdit1 = nullptr;
    TSEdit* SEdit26 = nullptr;
    TSpeedButton* sb16b = nullptr;
    // Whether the relief box is shown this visit (set at page turn).
    bool FRelief = false;
};
