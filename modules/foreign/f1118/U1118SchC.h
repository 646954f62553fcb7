#pragma once
// Form 1118 Schedule C: the tax deemed paid with respect to section
// 951(a)(1) inclusions, for the current Schedule A row.

#include "modules/foreign/common/U1118Frame.h"

#include <array>

class QLabel;
class TQoCheckBox;
class TQoComboBox;
class TSEdit;

class TFm1118SchC : public TFm1118Page {
public:
    explicit TFm1118SchC(QWidget* parent = nullptr);
    ~TFm1118SchC() override;

    void PageTurn(QObject* sender) override;

private:
    // The code or corporation of the Schedule A row, its functional
    // currency with the currency's name, and its unit.
    void ShowCorporation();
    // The description of a Subpart F income group; nothing for an unknown one.
    void ShowGroupDescription(const QString& code);
    void GroupCloseUp();
    void SubsecClick(TQoCheckBox* box);
    void ForeignCorporationsClick();

    QLabel* lbCode = nullptr;
    QLabel* lbName = nullptr;
    QLabel* lbLines = nullptr;
    TSEdit* edFuncCurr = nullptr;
    QLabel* lbFuncCurrName = nullptr;
    TQoComboBox* cbSchCSubpartFGroup = nullptr;
    QLabel* lbGroupDescription = nullptr;
    QLabel* lbSubsecText = nullptr;
    TSEdit* edUnit = nullptr;
};
