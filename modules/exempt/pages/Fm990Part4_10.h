#pragma once
// Form 990, Part IV: the checklist of required schedules. Beside each
// question that calls for a schedule a label names the schedule while the
// answer is Yes. The answers decide which schedule pages the return has, so
// the page rebuilds the forms menu when, after a recalculation, a schedule
// page came into use or went out of it (and only then: rebuilding the menu
// is slow and resets the side list).

#include "host/runtime/forms/PageForm.h"

#include <vector>

class QLabel;
class TNDescriptors;
class TQoCheckBox;
class TSpeedButtonHelper;

class TFm990Part4_10 final : public TPageForm {
public:
    explicit TFm990Part4_10(QWidget* parent = nullptr);
    ~TFm990Part4_10() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;
    void PageDestroy() override;

private:
    // The labels naming one schedule and the answers that show them (any
    // of them Yes).
    struct TScheduleLabel {
        std::vector<QLabel*> Labels;
        std::vector<TQoCheckBox*> Answers;  // the Yes boxes
    };
    // What a click on a question's boxes re-evaluates.
    struct TQuestion {
        std::vector<int> Labels;  // indexes into FLabels
        bool EnablesHospitalFinancials = false;
    };
    using TInUse = bool (TNDescriptors::*)() const;

    void QuestionClick(int question);
    void CreateSidebarItems();
    void UpdateSidebarItems();
    bool SidebarItemsChanged() const;

    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    QLabel* lbYear = nullptr;
    TQoCheckBox* QoCheckBox105 = nullptr;
    TQoCheckBox* QoCheckBox106 = nullptr;
    std::vector<TScheduleLabel> FLabels;
    std::vector<TQuestion> FQuestions;
    // The in-use operations of the schedule pages the answers decide, and
    // their answers when last asked.
    std::vector<TInUse> FSidebarItems;
    std::vector<bool> FSidebarInUse;
};
