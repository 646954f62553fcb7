#pragma once
// The client-wide depreciation options: the books kept besides the regular
// book, the calculation overrides, the bonus-depreciation elections by
// property class, short tax years, the Section 179 real-property elections
// and the tangible-property return new assets default to. One tab each; the
// module menu opens the dialog on the tab of its menu item and applies what
// changed once it is closed.

#include "host/runtime/forms/Dialogs.h"

#include <QString>

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class TQoCheckBox;
class TSEdit;

// The recovery classes a preparer may elect out of the bonus allowance, in
// the order the elected classes are written ("$3$5$7$10$15$20$").
inline constexpr int StimulusClasses[6] = {3, 5, 7, 10, 15, 20};

// The elected classes as stored: "$" and then "n$" for each class elected out.
QString StimulusLivesText(const std::array<bool, 6>& electedOut);
// Whether a class is elected out in the stored text ("$7$" for class 7).
bool StimulusClassElected(const QString& lives, int recoveryClass);

class TFmDgDOptions final : public TQoDialog {
public:
    explicit TFmDgDOptions(QWidget* parent = nullptr);

    // The tabs in page order, as the menu items' tags count them from 1.
    enum TTab { tbBooks, tbCalculation, tbStimulus, tbShortYear, tbElections, tbTang, TabCount };

    QTabWidget* pcOptions = nullptr;
    QWidget* tsBooks = nullptr;
    QWidget* tsCalculation = nullptr;
    QWidget* tsStimulus = nullptr;
    QWidget* tsShortYear = nullptr;
    QWidget* tsElections = nullptr;
    QWidget* tsTang = nullptr;

    TQoCheckBox* cbAMT = nullptr;
    TQoCheckBox* cbACE = nullptr;
    TQoCheckBox* cbInternal = nullptr;
    TQoCheckBox* cbState = nullptr;
    TQoCheckBox* cbOther = nullptr;

    TQoCheckBox* cbMidQtrOpt = nullptr;
    TQoCheckBox* cbMACRS = nullptr;
    QLabel* lbMacrs2 = nullptr;
    TQoCheckBox* cbSLopt = nullptr;

    QLabel* lbStimulusYear = nullptr;
    // cb3 .. cb20, in StimulusClasses order; not bound: OK writes them.
    std::array<QCheckBox*, 6> cbClasses{};
    TQoCheckBox* cbSpecAll30 = nullptr;
    TQoCheckBox* cbSpecAll50 = nullptr;
    TQoCheckBox* cbSpecAllRetro50 = nullptr;
    TQoCheckBox* cbSpecAllElect40 = nullptr;

    TSEdit* QoCurrentShort = nullptr;
    TSEdit* QoNextShort = nullptr;
    TSEdit* QoPrevShortBeg = nullptr;
    TSEdit* QoPrevShortEnd = nullptr;

    TQoCheckBox* cbRealProp = nullptr;
    TQoCheckBox* cbLeasehold = nullptr;
    TQoCheckBox* cbRestaurant = nullptr;
    TQoCheckBox* cbRetail = nullptr;

    TQoCheckBox* cbGATang = nullptr;
    TQoCheckBox* cbFLTang = nullptr;

    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;
    QPushButton* bbHelp = nullptr;

    void QoDialogCreate() override;
    void QoDialogShow() override;
    void QoDialogClose() override;

    void bbOKClick();
    void bbCancelClick();
    void bbHelpClick();
    void pcOptionsChange();
    void cbAMTClick();
    // The exit of both month edits.
    void QoCurrentShortExit(TSEdit* edit);
    // The exit of either date of the previous short year: a period that ends
    // before it begins or lasts a year loses its ending date.
    void QoPrevShortBegExit(TSEdit* sender);
    void SetFocusToFirstControlOnTab();
    // One step of a month edit's arrow buttons (1 up, -1 down).
    void StepMonth(TSEdit* edit, int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MonthEdit(TSEdit*& edit, const QString& name, const QString& calcNm);
    // The month each month edit held when it was last accepted.
    QString& AcceptedMonth(TSEdit* edit);

    // The control that receives the focus when a tab is shown, in page order.
    std::vector<QWidget*> FFocusList;
    QString FAcceptedCurrent;
    QString FAcceptedNext;
};
