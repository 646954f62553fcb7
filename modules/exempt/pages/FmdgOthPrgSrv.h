#pragma once
// The other program services of Form 990-EZ Part III: descriptions with the
// grants and the expenses of each for 501(c)(3), 501(c)(4) and 4947(a)(1)
// organizations (TfmdgOthPrgSrv), descriptions only for the others
// (TfmdgOthPrgSrv2).

#include "host/runtime/forms/GridDialog.h"

#include <memory>

class QLabel;
class TclcOthPrgSrv;

class TfmdgOthPrgSrv final : public TFmGridDlg {
public:
    explicit TfmdgOthPrgSrv(QWidget* parent = nullptr);
    ~TfmdgOthPrgSrv() override;


    void FormCreate() override;
    void FormShow() override;
    void RecalcGrid() override;

    QLabel* lbGrants = nullptr;

private:
    std::unique_ptr<TclcOthPrgSrv> FCalculator;
};
