#pragma once
// The general information page of Form 990-EZ: the heading items of the
// form (the boxes of item B, the group exemption number, the accounting
// method, the web site, the tax-exempt status, the form of organization),
// the gross receipts test with the choice to file anyway, and the signing
// officer.

#include "modules/exempt/pages/GenInfoCommon.h"

class Tfm990EZGen final : public TGenInfoPage {
public:
    explicit Tfm990EZGen(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;
    void Recalculate(QObject* sender) override;

    TQoComboBox* cmMethod = nullptr;
    TSEdit* SEdit20 = nullptr;
    TSEdit* SEdit16 = nullptr;
    TSpeedButton* sbEIC = nullptr;
    TQoCheckBox* QoCheckBox6 = nullptr;
    TQoCheckBox* QoCheckBox8 = nullptr;
    TQoCheckBox* QoCheckBox9 = nullptr;
    QLabel* lbRecTest = nullptr;
    QLabel* lbFileAnyway = nullptr;

private:
    void cmMethodChange();
    void cmExemptChange();
    void SEdit16Change();
    void sbEICClick();
    void ApplyEnabling();

    // The test's answer last shown while the page is up: the answers that
    // depend on it are cleared only when it turns to "Yes" before the
    // preparer's eyes, never because the page was opened.
    QString FRecTestShown;
    bool FShown = false;
    bool FMethodShown = false;
};
