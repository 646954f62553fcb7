#pragma once
// The first page of Form 990-T: Parts 1 to 4 (taxable income, tax, tax and
// payments, statements regarding certain activities). The page computes
// nothing; it shows or enables lines by how the organization is taxed,
// opens the dialogs of the lines whose figures live elsewhere and jumps to
// the federal forms' pages.
//
// The form's layout changed for 2021 and 2023, so there are three classes,
// one per layout, over one builder. The e-file checks jump to controls of
// this page by name whatever the year, so every name they use is the same
// control on all three (TFm990TPage::JumpTargets).

#include "host/runtime/forms/PageForm.h"

#include <QString>
#include <QStringList>

class QAbstractButton;
class QLabel;
class TCalcSchedule;
class TQoCheckBox;
class TSEdit;
class TSpeedButtonHelper;
class TclcSimple;

class TFm990TPage : public TPageForm {
public:
    // The first year of each layout.
    enum TLayout { Layout20 = 2020, Layout21 = 2021, Layout23 = 2023 };

    TFm990TPage(QWidget* parent, const QString& className, TLayout layout);

    TLayout Layout() const { return FLayout; }

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // The controls the e-file checks of this page name.
    static const QStringList& JumpTargets();

    // Handlers (buttons, and the detail key of their lines' edits).
    void sbSchAClick();
    void SpeedButton14Click();
    void sbPYContribClick();
    // The prior-year carryovers' grid dialog over the table given; the
    // carryover edit is the one the dialog refreshes.
    void ShowPYContrib(TCalcSchedule* carryovers);
    void sbNOLClick();
    void SpeedButton15Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton1Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton4Click();
    void sbOthTaxClick();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton13Click();
    void SpeedButton10Click();
    void sb4136Click();
    void SpeedButton7Click();
    void sb2220Click();
    void sbExplain1Click();
    void SpeedButton16Click();
    void sb1118Click();
    void sb3800Click();
    void cbProxyClick();

    // The NOL dialog the NOL buttons open in the return year.
    QString NOLDialogClass() const;

    QLabel* lbYear = nullptr;
    QLabel* lbProxy = nullptr;
    QLabel* lbTrustTax = nullptr;
    QLabel* lbSchD = nullptr;
    QLabel* lbAMT = nullptr;  // the source of the alternative minimum tax
    QLabel* lbDue = nullptr;
    QLabel* GenLabel94 = nullptr;
    QLabel* GenLabel49 = nullptr;
    QLabel* GenLabel51 = nullptr;
    TQoCheckBox* cbPrint = nullptr;
    TQoCheckBox* cbHurricane = nullptr;
    TSEdit* edDue = nullptr;
    TSEdit* SEdit4 = nullptr;   // the accounting-method note's mark
    TSEdit* SEdit67 = nullptr;  // the post-2017 NOL carryovers' mark

private:
    // Makes the line's edit the one Back returns to, then turns to the page.
    void Jump(const QString& edit, TQoformInfo* page);
    // Runs a handler; what it raises is told over the page.
    void Guard(void (TFm990TPage::*handler)());
    // A modal dialog of the federal forms by its registered name; the
    // return is recalculated afterwards.
    void ShowFederalDialog(const QString& className);
    void ShowSimple(const QString& caption, const QString& edit, TclcSimple* calculator);
    void ShowDueDate();
    void UpdatePost2017NOL();
    void UpdateAcctMethNote();

    TLayout FLayout;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};

class TFm990T final : public TFm990TPage {
public:
    explicit TFm990T(QWidget* parent = nullptr);
};

class TFm990T_21 final : public TFm990TPage {
public:
    explicit TFm990T_21(QWidget* parent = nullptr);
};

class TFm990T_23 final : public TFm990TPage {
public:
    explicit TFm990T_23(QWidget* parent = nullptr);
};
