#pragma once
// The corporation's general information page: who the corporation is (as
// the client setup has it, unless the preparer overrides it here), the
// boxes of the return's kind, the dates of a short or 52-53-week year, the
// preparer and the IRS-discuss answer. One layout for every return year.

#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageForm.h"

class QPushButton;
class TSpeedButtonHelper;

class TFm1120Gen_13 final : public TPageForm {
public:
    explicit TFm1120Gen_13(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;
    // The return is recalculated when the page is left.
    void DoDeactivate() override;

    TQoLabel* lbYear = nullptr;
    TSEdit* QoCorpName = nullptr;
    TSEdit* QoSecondName = nullptr;
    TSEdit* QoAddress = nullptr;
    TSEdit* edCity = nullptr;
    TQoComboBox* cmState = nullptr;
    TSEdit* edZip = nullptr;
    TSpeedButton* sbForeign = nullptr;
    TSEdit* QoFEIN = nullptr;
    TQoCheckBox* cbEIN = nullptr;
    TQoCheckBox* cmPrmFileOvr = nullptr;
    TQoCheckBox* QoCheckBox1 = nullptr;
    TSEdit* QoINC = nullptr;
    TSEdit* QoShort = nullptr;
    TSEdit* Qo5253Begin = nullptr;
    TSEdit* Qo5253End = nullptr;
    TSpeedButton* ArrowButton1 = nullptr;
    TSpeedButton* ArrowButton1Down = nullptr;
    TSEdit* qoPreparerSSN = nullptr;
    TQoLabel* lbPrepName = nullptr;
    QPushButton* bbPrep = nullptr;
    TQoComboBox* cbIRSDiscuss = nullptr;
    TSEdit* edPYIncome = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;

    // The last answers of the Schedule M-3 pages' in-use tests.
    bool M3Part1 = false;
    bool M3Part2 = false;

    // The 52-53-week year's end from its beginning: 53 weeks on (direction
    // 0, the arrow up) or 52 (direction 1, the arrow down).
    void ArrowButton1Click(int direction);

private:
    // The window caption names the corporation.
    void QoCorpNameExit();
    void CopyClientSetup(int group, bool all);
    void SetPrmFileReadOnly(bool editable);
    void ShowEINState();
    void ShowForeignCountry();
    void cmPrmFileOvrClick();
    void cbEINClick();
    void bbPrepClick();
    void sbForeignClick();
    void Qo5253BeginExit(TSEdit* edit);
    void ShowPreparer();
    bool Override() const;
};
