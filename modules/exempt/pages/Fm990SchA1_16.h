#pragma once
// Schedule A, Part I: why the organization is no private foundation. The
// preparer checks one of twelve reasons, stored as a code; the reason
// decides which lines of the page apply (the hospital of line 4, the
// supporting-organization lines 12a to 12g) and which other Schedule A
// pages the return has, so the forms menu is rebuilt when, after a
// recalculation, a Part II to V page came into use or went out of it.

#include "host/runtime/forms/PageForm.h"

#include <array>

class QLabel;
class TQoCheckBox;
class TQoStateComboBox;
class TSEdit;
class TSpeedButton;
class TSpeedButtonHelper;

class TFm990SchA1_16 final : public TPageForm {
public:
    explicit TFm990SchA1_16(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // The supported organizations of line 12g in their grid.
    void SpeedButton1Click();
    // Remembers the in-use answers of the Part II to V pages.
    void SetSidebarFormStatus();

    QLabel* lbYear = nullptr;
    TSEdit* SEdit12 = nullptr;
    TSEdit* SEdit1 = nullptr;
    TQoStateComboBox* QoStateComboBox1 = nullptr;
    TQoCheckBox *QoCheckBox12 = nullptr, *QoCheckBox13 = nullptr, *QoCheckBox14 = nullptr, *QoCheckBox15 = nullptr,
                *QoCheckBox16 = nullptr;
    TSEdit* SEdit83 = nullptr;
    TSEdit* SEdit2 = nullptr;
    TSEdit* SEdit18 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;

private:
    // Enables the lines that belong to the reason stored.
    void ApplyReason();
    std::array<bool, 4> InUseNow() const;

    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    bool NeedsA2 = false;
    bool NeedsA3 = false;
    bool NeedsA4 = false;
    bool NeedsA5 = false;
};
