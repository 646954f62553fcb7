#pragma once
// Form 1120 Schedule K, Other Information, in the layouts before 2023
// (lines 1 to 26) and from 2023 (lines 1 to 31). The answers enable what
// goes with them (the other accounting method's explanation, the parent
// corporation, the foreign owner, the distributions), and the ownership
// questions of lines 4 and 5 list their owners and owned entities in grid
// dialogs; a line whose list holds rows shows its Yes box and button bold.

#include "host/runtime/forms/PageForm.h"

#include <memory>

class QAbstractButton;
class QLabel;
class TCalcSchedule;
class TQoCheckBox;
class TSEdit;
class TSpeedButtonHelper;
class TPageLineDetails;

class TFm1120SchK : public TPageForm {
public:
    // The layout's first year: 20, 23 or 24.
    TFm1120SchK(QWidget* parent, int layout);
    ~TFm1120SchK() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;
    void DoActivate() override;

    // The controlled-group answer (line 28 of the 2023 layout) when the page
    // was last turned or changed.
    bool IsCtrlGroup = false;

protected:
    void QoCheckBox23Click();
    void cbEINClick();
    void cb8990Click();
    void cb4626Click();
    void cbForm7208Click();
    void cb31Click();
    void cb28Click();
    void SpeedButton1Click();
    // Opens a line's ownership list and marks the line by it.
    void ShowOwners(const QString& caption, const QString& dialogClass, TCalcSchedule* table, TQoCheckBox* yes,
                    QAbstractButton* button);
    void MarkOwnershipLines();
    void EnableParentEIN();

private:
    bool Layout23() const { return FLayout >= 23; }

    int FLayout;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    QLabel* lbYear = nullptr;
    QLabel* GenLabel64 = nullptr;
    QLabel* lb8990 = nullptr;
    QLabel* lb4626Required = nullptr;
    QLabel* lb7208Required = nullptr;
    QWidget* sb31 = nullptr;
    TQoCheckBox* cbEIN = nullptr;
    TSEdit* SEdit37 = nullptr;
    std::unique_ptr<TPageLineDetails> FLineDetails;
};

class TFm1120SchK_20 final : public TFm1120SchK {
public:
    explicit TFm1120SchK_20(QWidget* parent = nullptr);
};

class TFm1120SchK_23 final : public TFm1120SchK {
public:
    explicit TFm1120SchK_23(QWidget* parent = nullptr);
};

// The 2024 form asks lines 29b, 30 and 31 anew.
class TFm1120SchK_24 final : public TFm1120SchK {
public:
    explicit TFm1120SchK_24(QWidget* parent = nullptr);
};
