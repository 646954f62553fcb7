#pragma once
// The revenue-by-business-code dialogs of Form 990, Part VIII: program
// service revenue (lines 2a-2e, five rows) and miscellaneous revenue (lines
// 11a-11c, three rows). Each row is a description, a business code and the
// amounts of the columns (A) total, (B) related or exempt function, (C)
// unrelated business and (D) excluded from tax; the dialog shows the
// column totals. The dialog opens with its rows made, and drops the rows
// left empty when it closes, whichever way it closes.

#include "host/runtime/forms/Dialogs.h"

class TCalcSchedule;
class TclcSchedule;

class TBusCodeRevenueDialog : public TQoDialog {
public:
    // Over rows of the table, with the calculator that totals it into the
    // four elements named totals + "", "Rl", "Un", "Ex".
    TBusCodeRevenueDialog(QWidget* parent, const QString& caption, int rows, TCalcSchedule* table,
                          TclcSchedule* calculator, const QString& totals);


    void QoDialogCreate() override;
    void QoDialogShow() override;
    void QoDialogRecalculate(QObject* sender) override;
    void QoDialogClose() override;

private:
    int FRows;
    TCalcSchedule* FTable;
    TclcSchedule* FCalculator;
};

class TFmDgPrgSrv_08 final : public TBusCodeRevenueDialog {
public:
    explicit TFmDgPrgSrv_08(QWidget* parent = nullptr);
};
