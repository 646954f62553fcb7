#pragma once
// The business activity code and description of one Schedule A activity of
// the 990-T, opened from the Schedule A list page to add an activity (index
// -1) or to rename one. Nothing is written before OK: a cancelled dialog
// leaves no row behind and changes no name.

#include "host/runtime/forms/Dialogs.h"

class QAbstractButton;
class TSEdit;

class TFmDg990TSchA final : public TQoDialog {
public:
    explicit TFmDg990TSchA(QWidget* parent = nullptr);

    // The row edited, or -1 for a new activity; set before showing.
    int SchAIndex = -1;
    // The code and description as they were when the dialog opened.
    QString OldCode;
    QString OldBus;

    void QoDialogShow() override;
    void QoDialogClose() override;
    void bbOKClick();
    void bbCancelClick();
    // The host's business-code chooser; a chosen code may bring its description.
    void sbCodeClick();

    TSEdit* edCode = nullptr;
    TSEdit* edTrade = nullptr;
    QAbstractButton* sbCode = nullptr;
    QAbstractButton* bbOK = nullptr;
    QAbstractButton* bbCancel = nullptr;
};
