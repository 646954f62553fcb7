#pragma once
// Schedule A, Part V, Section E line 3: the excess distributions carried
// over from the five prior years, one edit per year. Each year's amount is
// the row of the carryover table holding that year, wherever it stands; a
// year without a row gets one while the dialog is open, and keeps it only
// when an amount was entered. The dialog ends with OK exactly when the
// carryover total changed, so that the page knows to recalculate.

#include "host/runtime/forms/Dialogs.h"

#include <memory>

class QLabel;
class QPushButton;
class TSEdit;
namespace SchAPageParts {
class TYearColumn;
}

class TFmDgSchAExcessCO final : public TQoDialog {
public:
    explicit TFmDgSchAExcessCO(QWidget* parent = nullptr);
    ~TFmDgSchAExcessCO() override;

    void QoDialogCreate() override;
    void QoDialogClose() override;
    void bbCloseClick();

    TSEdit *SEdit3 = nullptr, *SEdit4 = nullptr, *SEdit2 = nullptr, *SEdit1 = nullptr, *SEdit58 = nullptr;
    QLabel *GenLabel4 = nullptr, *GenLabel5 = nullptr, *GenLabel2 = nullptr, *GenLabel1 = nullptr,
           *GenLabel3 = nullptr;
    QPushButton* bbClose = nullptr;
    // The carryover total when the dialog was shown.
    qint64 Total = 0;

private:
    std::unique_ptr<SchAPageParts::TYearColumn> FColumn;
};
