#pragma once
// Form 4562 set-up: on which forms of the client's return depreciation is
// reported (the activities) and, for the forms that occur more than once,
// the names of the businesses, properties and farms (the entries of the
// federal Form 4562 bridge that assets point to). Nothing reaches the bridge
// before OK but the row tags that let assets follow their entries; Cancel
// puts everything back.

#include "host/fedforms/Access4562.h"
#include "host/runtime/forms/Dialogs.h"

class QLabel;
class QPushButton;
class QTabWidget;
class TQoCheckBox;
class TQoGrid;

class TFmDg4562Setup : public TQoDialog {
public:
    explicit TFmDg4562Setup(QWidget* parent = nullptr);

    TQoCheckBox* cbPage1 = nullptr;
    TQoCheckBox* cbSchC = nullptr;
    TQoCheckBox* cbSchE = nullptr;
    TQoCheckBox* cbSchF = nullptr;
    TQoCheckBox* cb2106 = nullptr;
    TQoCheckBox* cbJoint = nullptr;
    TQoCheckBox* cb4835 = nullptr;
    TQoCheckBox* cbSchA = nullptr;
    QLabel* lbHow = nullptr;
    QLabel* lbIdentify = nullptr;
    QTabWidget* pc = nullptr;
    QWidget* tsSchC = nullptr;
    QWidget* tsSchE = nullptr;
    QWidget* tsSchF = nullptr;
    QWidget* ts4835 = nullptr;
    QWidget* tsSchA = nullptr;
    TQoGrid* GridC = nullptr;
    TQoGrid* GridE = nullptr;
    TQoGrid* GridF = nullptr;
    TQoGrid* Grid4835 = nullptr;
    TQoGrid* GridA = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;
    QPushButton* bbHelp = nullptr;

    // The activities in use when the dialog was shown with Cancel enabled.
    T4562Activities InitialActivities;

    void SetupCheckBoxes();
    void ShowTab(TQoCheckBox* box, QWidget* tab, TQoGrid* grid);
    void DisplayNewActivity(TQoGrid* grid);
    // The grid a tool-bar button's tag names (1 C, 2 E, 3 F, 4 4835, 5 A).
    TQoGrid* GetGridFromTag(int tag);

    void QoDialogCreate() override;
    void QoDialogShow() override;
    void QoDialogCloseQuery(bool& canClose) override;
    void QoDialogClose() override;

    void sbInsertClick(int tag);
    void sbDeleteClick(int tag);
    void sbRepFldClick(int tag);
    void sbRepRecClick(int tag);

private:
    QWidget* MakeSheet(const QString& name, const QString& column, TQoGrid*& grid, const QString& gridName, int tag);
    TQoCheckBox* BoxOf(int activity) const;
    QString ActivityName(int activity) const;
    bool BoxInUse(TQoCheckBox* box) const;
    void SelectFirstShownTab();
    QChar FClType;
};
