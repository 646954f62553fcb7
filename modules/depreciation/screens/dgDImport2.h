#pragma once
// "Import Setup": which values of the import file stand for which asset type
// and which depreciation method, how the file writes recovery periods, and
// whether tangible locations are matched by name or by address. Opened by
// the import dialog's "Setup"; it has no OK or Cancel: whatever it holds
// when closed becomes the import format's value matchings.

#include "host/runtime/forms/Dialogs.h"

#include <QSet>
#include <QString>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TRkTabbedListBox;

class TFmDgDImport2 : public TQoDialog {
public:
    explicit TFmDgDImport2(QWidget* parent = nullptr);

    // Set by the caller: the file, the header position of its asset-type
    // column (-1 for none) and those of its method columns (0 to 255).
    QString filename;
    int AssetTypeIndex = -1;
    QSet<int> MethodIndexes;

    // The asset types and methods in the order of the format's letters.
    static const QStringList& AssetTypeNames();
    static const QStringList& MethodNames();

    void QoDialogShow() override;
    void btAssetTypeLtoRClick();
    void btMethodLtoRClick();
    void BtAssetTypeRtoLClick();
    void btMethodClick();

    QListWidget* lsAssetType = nullptr;
    TRkTabbedListBox* lsAssetTypeValue = nullptr;
    QListWidget* lsMethod = nullptr;
    TRkTabbedListBox* lsMethodValue = nullptr;
    QPushButton* btAssetTypeLtoR = nullptr;
    QPushButton* BtAssetTypeRtoL = nullptr;
    QPushButton* btMethodLtoR = nullptr;
    QPushButton* btMethod = nullptr;
    QLineEdit* edLife = nullptr;
    QRadioButton* rbName = nullptr;
    QRadioButton* rbAddress = nullptr;
};
