#pragma once
// Schedule A, Part V, Section E line 8: the excess distributions carried to
// the next year, broken down by the year they arose in, beside the
// carryover from the prior years for comparison; "Needed to balance" shows
// how far the breakdown is from line 7. Years are matched by the year each
// row holds; a year without a row gets one only on the side that is
// entered, and keeps it only when an amount was entered.

#include "host/runtime/forms/Dialogs.h"

#include <memory>

class QLabel;
class QPushButton;
class TSEdit;
namespace SchAPageParts {
class TYearColumn;
}

class TFmDgSchAExcessCONY final : public TQoDialog {
public:
    explicit TFmDgSchAExcessCONY(QWidget* parent = nullptr);
    ~TFmDgSchAExcessCONY() override;

    void QoDialogCreate() override;
    void QoDialogRecalculate(QObject* sender) override;
    void QoDialogClose() override;
    void bbCloseClick();

    // Carryover from the prior years (read-only) and to the next year.
    TSEdit *SEdit9 = nullptr, *SEdit8 = nullptr, *SEdit10 = nullptr, *SEdit11 = nullptr, *SEdit12 = nullptr;
    TSEdit *SEdit3 = nullptr, *SEdit4 = nullptr, *SEdit2 = nullptr, *SEdit1 = nullptr, *SEdit58 = nullptr;
    QLabel *GenLabel4 = nullptr, *GenLabel5 = nullptr, *GenLabel2 = nullptr, *GenLabel1 = nullptr,
           *GenLabel3 = nullptr;
    QLabel* GenLabel10 = nullptr;
    QLabel* lbTotalCO = nullptr;
    TSEdit* SEdit6 = nullptr;
    QPushButton* bbClose = nullptr;

private:
    void HookupAndEnableLeftSide();
    void HookupAndEnableRightSide();
    std::unique_ptr<SchAPageParts::TYearColumn> FLeft;
    std::unique_ptr<SchAPageParts::TYearColumn> FRight;
};
