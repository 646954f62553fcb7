#pragma once
// The net operating loss dialog page 1 opens from line 29a: the loss
// carried over from each of the 20 years before the return year, what this
// year uses of it and what remains, the taxable-income limit of the losses
// of 2018 and later, and this year's loss carried to the next. Two layouts:
// returns of 2020 and earlier (with the 2018/2019 100% switches) and
// returns of 2021 and later (with the limitation rate).
//
// The lines are bound to the rows of the loss table by year, each time the
// dialog opens: a missing year gets its row, and a row left without a loss
// when the dialog closes goes again, so opening the dialog adds nothing.
// There is no cancel: each entry is the return's as it is typed.

#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/PageDef.h"

#include <array>

class QLabel;
class QPushButton;

class TFmDgNOLDeduc : public TQoDialog {
public:
    static constexpr int LineCount = 20;

    // The year line n (1 at the top, 20 at the bottom) shows: the year
    // before the return year on line 1, the oldest of the 20 on line 20.
    static int YearOfLine(int line, int returnYear) { return returnYear - line; }

    void QoDialogCreate() override;
    void QoDialogRecalculate(QObject* sender) override;
    void QoDialogClose() override;

    std::array<QLabel*, LineCount + 1> lbYr{};
    std::array<TSEdit*, LineCount + 1> edCO{}, edUsed{}, edRem{};
    TSEdit* SEdit47 = nullptr;
    QPushButton* bbClose = nullptr;
    QPushButton* bbHelp = nullptr;

protected:
    TFmDgNOLDeduc(QWidget* parent, bool layout21);

private:
    void Setup();
    void DropEmptyYears();
};

class TFmDgNOLDeduc_18 final : public TFmDgNOLDeduc {
public:
    explicit TFmDgNOLDeduc_18(QWidget* parent = nullptr);
};

class TFmDgNOLDeduc_21 final : public TFmDgNOLDeduc {
public:
    explicit TFmDgNOLDeduc_21(QWidget* parent = nullptr);

    TQoLabel* lbLimit1 = nullptr;
    TQoLabel* lbLimit2 = nullptr;
    QLabel* lbLimitation = nullptr;
    TSEdit* edLimitation = nullptr;

    void QoDialogCreate() override;
};
