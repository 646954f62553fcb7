#pragma once
// "Form 990-N (Small Exempt Organizations)": the data of the 990-N
// electronic notice, shown before it is transmitted. Its modal result is
// mrOk only when the preparer chose "EFile 990-N"; the transmit command goes
// on only then.

#include "host/runtime/forms/Dialogs.h"

class QLabel;
class QPushButton;
class TQoCheckBox;
class TSEdit;

class TFmDg990N final : public TQoDialog {
public:
    explicit TFmDg990N(QWidget* parent = nullptr);

    void QoDialogShow() override;
    void QoDialogRecalculate(QObject* sender) override;
    void QoDialogClose() override;

    void bbEFileClick();
    void bbCancelClick();

    TQoCheckBox* cbQualifies = nullptr;
    TSEdit* QoCorpName = nullptr;
    TSEdit* SEdit1 = nullptr;
    QLabel* lbAddress = nullptr;
    QLabel* lbCSZ = nullptr;
    TSEdit* SEdit2 = nullptr;
    TQoCheckBox* cbFinal = nullptr;
    QPushButton* bbEFile = nullptr;
    QPushButton* bbCancel = nullptr;
};
