#pragma once
// The other program services by description only: organizations whose
// amounts the form does not ask for.

#include "host/runtime/forms/GridDialog.h"

class TfmdgOthPrgSrv2 final : public TFmGridDlg {
public:
    explicit TfmdgOthPrgSrv2(QWidget* parent = nullptr);


    void FormShow() override;
};

// Both program-service dialogs open on the last row, as the preparer adds
// to the list.
void ShowLastRow(TFmGridDlg* dialog);
