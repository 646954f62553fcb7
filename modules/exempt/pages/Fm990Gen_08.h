#pragma once
// The general information page of Form 990: the heading items of the form
// (the boxes of item B, the principal officer, the group-return items H(a)
// to H(c), the tax-exempt status, the web site, the form of organization,
// the year of formation and the legal domicile) and the signing officer.

#include "modules/exempt/pages/GenInfoCommon.h"


class TFm990Gen_08 final : public TGenInfoPage {
public:
    explicit TFm990Gen_08(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;

    TQoCheckBox* cbFinal = nullptr;
    TSEdit* SEdit3 = nullptr;
    TSEdit* SEdit7 = nullptr;
    TSEdit* edZip = nullptr;
    TQoComboBox* cmState = nullptr;
    TSpeedButton* sbForeign = nullptr;
    TSpeedButton* sbFEIN = nullptr;
    TQoCheckBox* cbGroupY = nullptr;
    TQoCheckBox* cbGroupN = nullptr;
    TQoCheckBox* cbAffilY = nullptr;
    TQoCheckBox* cbAffilN = nullptr;
    TQoLabel* lbSubordinates = nullptr;
    TQoLabel* GenLabel6 = nullptr;
    TQoLabel* GenLabel13 = nullptr;

private:
    // The group items follow the group answers and the status: a 527
    // organization answers none of them.
    void cbGroupClick();
    void cmExemptChange();
    void sbFEINClick();
    void sbForeignClick();
    void OfficerStateChanged();
};
