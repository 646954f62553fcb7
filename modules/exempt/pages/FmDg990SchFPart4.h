#pragma once
// Schedule F Part IV: the six questions on foreign forms, each a Yes/No pair
// of its own. Opened modally from either Schedule F page; Cancel puts back
// the answers it opened with.

#include "host/runtime/forms/Dialogs.h"

class QWidget;

class TFmdg990SchFpart4 final : public TQoDialog {
public:
    explicit TFmdg990SchFpart4(QWidget* parent = nullptr);

    void QoDialogCreate() override;
    void QoDialogCloseQuery(bool& canClose) override;
    void QoDialogClose() override;
    void bbOKClick();
    void bbCancelClick();
};
