#pragma once
// Form 1120 page 1: income (lines 1a to 11), deductions (lines 12 to 29)
// and tax, payments and refund (lines 30 to 37), with the jumps to the
// pages and lists that feed the lines. Three layouts by return year, one
// class each: 2020 and earlier, 2021 and 2022, 2023 and later. A control
// keeps its name in every layout that has its line.

#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageForm.h"

#include <memory>

class QLabel;
class TSpeedButtonHelper;
class TQoformInfo;
class TclcSimple;
class TPageLineDetails;

class TFm11201 : public TPageForm {
public:
    enum TLayout { ly20, ly21, ly23 };

    TLayout Layout() const { return FLayout; }

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void DoActivate() override;
    void Recalculate(QObject* sender) override;

    // Line 17 "Other:" is the total of its list while the list has rows.
    void SetEditsReadOnly();
    void GotoTaxesClick(TSEdit* sender);
    // Line 17 "F1120:" from the tax program's return of the same client.
    void SpeedButton2Click();
    // Line 20 (depreciation) or line 26's amortization on the Form 4562 page.
    void sbGoToZazClick(bool amortization);
    void GoToNOLClick();

    TQoLabel* lbYear = nullptr;
    TQoLabel* lbNot = nullptr;
    TQoLabel* lbAllowed = nullptr;
    QLabel* GenLabel25 = nullptr;
    QLabel* GenLabel26 = nullptr;
    TQoLabel* GenLabel30 = nullptr;
    QLabel* GenLabel31 = nullptr;
    TQoLabel* GenLabel33 = nullptr;
    QLabel* GenLabel57 = nullptr;
    TQoLabel* lbOwed = nullptr;
    TQoLabel* shOwed = nullptr;
    TQoLabel* lbDue = nullptr;
    TSEdit* edDue = nullptr;
    TQoCheckBox* cbHurricane = nullptr;
    TSEdit* SEdit1 = nullptr;
    TSEdit* SEdit21 = nullptr;
    TSEdit* SEdit37 = nullptr;
    TSEdit* SEdit59 = nullptr;
    TSEdit* SEdit60 = nullptr;
    TSEdit* QoCredited = nullptr;
    TSpeedButton* sbLess = nullptr;
    TSpeedButton* sb8283 = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;

protected:
    TFm11201(QWidget* parent, TLayout layout, const QString& className);
    ~TFm11201() override;

private:
    void Jump(TQoformInfo* TCDescriptorsPage, const QString& from, const QString& control = {});
    void JumpToFedPage(const QString& pageClass, const QString& description, const QString& from);
    void GoToDivClick(const QString& from);
    void ShowGrid(const QString& caption, const QString& dialogClass, const QString& edit, TclcSimple* calculator);
    void ShowContribCarryovers();
    // Line 19's cash at the limits of the return year.
    void ShowCashContributionLimits(int year);
    void ShowFemaRelief();
    bool Fema() const;

    TLayout FLayout;
    std::unique_ptr<TPageLineDetails> FLineDetails;
};

class TFm11201_20 final : public TFm11201 {
public:
    explicit TFm11201_20(QWidget* parent = nullptr);
};

class TFm11201_21 final : public TFm11201 {
public:
    explicit TFm11201_21(QWidget* parent = nullptr);
};

class TFm11201_23 final : public TFm11201 {
public:
    explicit TFm11201_23(QWidget* parent = nullptr);
};

// A list of line 10 or line 19 with its amounts and their total, each
// column with its own status text.
class TFm11201ListDlg : public TFmDgSimple {
public:
    TFm11201ListDlg(QWidget* parent, const QStringList& fields, const QStringList& captions,
                    const QStringList& statusTexts);
    void ChangeStatusBar(int col) override;
};

// Line 19: the non-cash contributions of property of the filing minimum or less.
class TFmDgNoncashContrib final : public TFm11201ListDlg {
public:
    explicit TFmDgNoncashContrib(QWidget* parent = nullptr);
};

// Line 10: other income, with the pass-through entity it comes from.
class TFmDgINCOthInc final : public TFm11201ListDlg {
public:
    explicit TFmDgINCOthInc(QWidget* parent = nullptr);
};
