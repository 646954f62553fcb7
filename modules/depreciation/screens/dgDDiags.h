#pragma once
// The register's diagnostics: one line per asset problem the last
// recalculation with diagnostics found, and the register-wide ones. From a
// line the preparer jumps to the asset in the asset grid; the dialog stays
// open beside the pages (the menu keeps the one instance).

#include "host/runtime/forms/Dialogs.h"

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TPrintReturnSetup;
class TRkTabbedListBox;

class TFmDgDDiags : public TQoDialog {
public:
    explicit TFmDgDDiags(QWidget* parent = nullptr);
    ~TFmDgDDiags() override;

    TRkTabbedListBox* ls = nullptr;
    QLabel* lbGroupName = nullptr;
    QLabel* lbAssetDescription = nullptr;
    QLabel* lbDiagnostic = nullptr;
    QLabel* lbComplete = nullptr;
    QLabel* lbDateAcqCaption = nullptr;
    QLabel* lbDateAcq = nullptr;
    QLabel* lbAssetTypeCaption = nullptr;
    QLabel* lbAssetType = nullptr;
    QPlainTextEdit* memo1 = nullptr;
    QPlainTextEdit* mm = nullptr;
    QRadioButton* rbAsset = nullptr;
    QRadioButton* rbGen = nullptr;
    QPushButton* sbFind = nullptr;
    QPushButton* bbClose = nullptr;
    QPushButton* QoButton1 = nullptr;
    QPushButton* QoButton2 = nullptr;

    void QoDialogCreate() override;
    void QoDialogShow() override;
    void QoDialogClose() override;

    void lsClick();
    void sbFindClick();
    void rbAssetClick();
    // Print: the diagnostics report, through the return's print list.
    void QoButton1Click();
    // Tests adjust the print set-up before it runs.
    static std::function<void(TPrintReturnSetup&)> OnSetupPrint;
    void QoButton2Click();

    // The asset-type caption of a type letter.
    static QString AssetTypeCaption(const QString& type);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool FFilled = false;
};
