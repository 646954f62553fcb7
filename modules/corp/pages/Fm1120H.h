#pragma once
// Form 1120-H, the return of a homeowners association. Each amount line
// shows what the Form 1120 figures give, the preparer's override and the
// amount used (the override when there is one); the other income and other
// deductions lines may be itemized in a list pre-filled from the Form 1120
// figures. Two layouts: before 2023 and from 2023 on (line 23f).

#include "host/runtime/forms/PageForm.h"

class QKeyEvent;
class QLabel;
class TCalcSchedule;
class TQoformInfo;
class TSEdit;
class TSpeedButtonHelper;

class T1120HPage : public TPageForm {
public:
    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // The jumps to the pages the calculated figures come from.
    void GoToDivClick(bool fromButton);
    void GoToSchDClick();
    void GoTo4797Click();
    void GoTo7004Click();
    void GoTo4136Click();
    void sb3800Click();
    // The itemized lists of lines 7 and 15.
    void GotoOthIncClick();
    void GotoOthDeducClick();

    // A line's itemized list: its override edit, list, total and texts.
    struct TOtherList;

    QLabel* lbYear = nullptr;
    QLabel* GenLabel25 = nullptr;
    QLabel* GenLabel190 = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;

protected:
    T1120HPage(QWidget* parent, const QString& className, bool layout2023);

private:
    void OpenOtherList(const TOtherList& list);
    bool OverrideKeyRefused(const TOtherList& list, QKeyEvent* event);
    // An override stands out while its line is itemized.
    void ShowListsAttached();
    void JumpFrom(const QString& calculatedEdit, TQoformInfo* target);
};

// Before 2023.
class Tfm1120H final : public T1120HPage {
public:
    explicit Tfm1120H(QWidget* parent = nullptr);
};

// From 2023 on: the Form 3800 elective payment has its own jump.
class TFm1120H_23 final : public T1120HPage {
public:
    explicit TFm1120H_23(QWidget* parent = nullptr);
};
