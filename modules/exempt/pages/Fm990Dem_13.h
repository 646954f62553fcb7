#pragma once
// The first page of an exempt-organization return: who the organization is
// (as the client setup has it, unless the preparer overrides it here), which
// return it files (Form 990, maybe as the short Form 990-EZ, or Form 990-T),
// the preparer and a short year.

#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageForm.h"

class QPushButton;
class TSpeedButtonHelper;

class TFm990Dem_13 final : public TPageForm {
public:
    explicit TFm990Dem_13(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void DoActivate() override;
    // A changed 990-EZ answer changes which tables feed the return: all of
    // them are recalculated before the return is.
    void DoDeactivate() override;

    TSEdit* QoCorpName = nullptr;
    TSEdit* SEdit2 = nullptr;
    TSEdit* QoAddress = nullptr;
    TSEdit* edCity = nullptr;
    TQoComboBox* cmState = nullptr;
    TSEdit* edZip = nullptr;
    TSEdit* QoFEIN = nullptr;
    TSEdit* SEdit1 = nullptr;
    TSpeedButton* sbForeign = nullptr;
    TQoCheckBox* cmPrmFileOvr = nullptr;
    TQoCheckBox* cb990 = nullptr;
    TQoCheckBox* cb990T = nullptr;
    TQoCheckBox* QoCheckBox1 = nullptr;
    TQoLabel* GenLabel7 = nullptr;
    TQoLabel* GenLabel8 = nullptr;
    TQoComboBox* cbIRSDiscuss = nullptr;
    TSEdit* qoPreparerSSN = nullptr;
    TQoLabel* lbPrepName = nullptr;
    QPushButton* bbPrep = nullptr;
    TSEdit* QoShort = nullptr;
    TQoLabel* lb990N = nullptr;
    TQoLabel* lbYear = nullptr;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;

    // Ctrl-P copies the group of the control (its tag) from the client
    // setup, Ctrl-A every group; answers whether the key was one of them.
    bool PrmFileKeyDown(int tag, QKeyEvent* event);
    void CopyClientSetup(int tag, bool all);

private:
    void SetPrmFileReadOnly(bool editable);
    void ShowForeignCountry(bool foreign);
    void StateChanged();
    void sbForeignClick();
    void cb990Click(TQoCheckBox* sender);
    void QoCheckBox1Click();
    void cmPrmFileOvrClick();
    void bbPrepClick();
    void QoShortExit(TSEdit* edit);
    void ShowPreparer();
    bool ReturnIs990EZ() const;

    bool Old990EZ = false;
};
