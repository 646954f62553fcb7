#pragma once
// Form 1120 Schedule J: the tax computation, the payments and the
// refundable credits, in the layouts of the return years (before 2021,
// 2021 and 2022, from 2023). The credits and taxes other forms figure are
// shown with a button to their form; the controlled-group answer decides
// whether Schedule O is in the forms menu. The other refundable credits are
// listed in the grid dialog TFmDgSimpleReg.

#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageForm.h"

#include <memory>

class QAbstractButton;
class QLabel;
class TQoCheckBox;
class TSEdit;
class TSpeedButtonHelper;
class TclcSimple;
class TPageLineDetails;

class TFm1120SchJ : public TPageForm {
public:
    // The layout's first year: 20, 21 or 23.
    TFm1120SchJ(QWidget* parent, int layout);
    ~TFm1120SchJ() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // The controlled-group answer when the page was last turned or changed.
    bool IsCtrlGroup = false;

protected:
    void cbCtrlGrpClick();
    void SetAnnualizeIncome();
    // The captions of the return year's form and its lines of that year only.
    void ShowLinesOfYear(int year);
    void SpeedButton3Click();
    void GoToEstTaxPaidClick();
    void sb2439Click();
    void SpeedButton5Click();
    // A federal form's dialog over the line's entries; the return is
    // recalculated after it closes.
    void ShowCreditDialog(const QString& className, const QString& lineEdit);
    // Form 2439's entries are the federal form's, in its dialog.
    static bool Form2439Dialog();

private:
    bool Layout23() const { return FLayout >= 23; }

    int FLayout;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    QLabel* lbYear = nullptr;
    TQoCheckBox* cbCtrlGrp = nullptr;
    TQoCheckBox* cbAnnualize = nullptr;
    QAbstractButton* sbSchO = nullptr;
    QAbstractButton* sb2439 = nullptr;
    TSEdit* ed2439 = nullptr;
    std::unique_ptr<TPageLineDetails> FLineDetails;
};

class TFm1120SchJ_20 final : public TFm1120SchJ {
public:
    explicit TFm1120SchJ_20(QWidget* parent = nullptr);
};

class TFm1120SchJ_21 final : public TFm1120SchJ {
public:
    explicit TFm1120SchJ_21(QWidget* parent = nullptr);
};

class TFm1120SchJ_23 final : public TFm1120SchJ {
public:
    explicit TFm1120SchJ_23(QWidget* parent = nullptr);
};
