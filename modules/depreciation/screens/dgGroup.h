#pragma once
// The group defaults dialog: the current asset group's name and the defaults
// its new assets take (asset type, method and life per book kept, Form 4562
// activity and entry, tangible line and location). A new group's other books
// are filled once from the regular book. The entries can be kept as a named
// profile in the product's settings file and a kept profile applied.

#include "host/runtime/forms/Dialogs.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;
class TDropDownLists;
class TQoComboBox;
class TSEdit;
class IZazComboBox;

// The profile records of the product's settings file: section "General",
// keys "GroupName1", "GroupName2", ... without gaps, each 14 fields joined
// by "~" (name, type, six methods, six lives in book order).
QStringList ReadGroupProfiles();
// Writes the records as keys 1 .. n and removes the keys after them.
void WriteGroupProfiles(const QStringList& records);

// The boxes of a new group whose other books are still to be filled from the
// regular book.
class TGroupDefaults {
public:
    TQoComboBox* cmAssetType = nullptr;
    std::vector<TQoComboBox*> lstMethod;
    std::vector<TQoComboBox*> lstLife;
    // Fills the empty, enabled boxes of the other books once the regular life
    // holds a value; answers whether it did (the object is then done).
    bool FillInDefaults();
};

class TFmDgGroup final : public TQoDialog {
public:
    explicit TFmDgGroup(QWidget* parent = nullptr);
    ~TFmDgGroup() override;

    bool NewGroup = false;

    TSEdit* cmGroupName = nullptr;
    QToolButton* btGroupName = nullptr;
    TQoComboBox* cmKind = nullptr;
    std::array<TQoComboBox*, 6> cmMethods{};
    std::array<TQoComboBox*, 6> cmLifes{};
    std::array<QLabel*, 6> lbBooks{};
    TQoComboBox* cmSch4562 = nullptr;
    TQoComboBox* cmIndex4562 = nullptr;
    TQoComboBox* cmIndex4562Name = nullptr;
    TQoComboBox* cmTangLine = nullptr;
    TQoComboBox* cmTangLoc = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;
    QPushButton* bbSave = nullptr;

    void QoDialogCreate() override;
    void QoDialogShow() override;
    void QoDialogCloseQuery(bool& canClose) override;
    void QoDialogClose() override;

    void bbOKClick();
    void bbSaveClick();
    void cmGroupNameCustomDlg();
    void cmGroupNameExit();
    void cmKindExit();
    void cmFillInDefaultsExit();
    void cmMethodDropDown(int book);
    void cmLifeDropDown(int book);
    void cmSch4562Click();
    void cmIndex4562NameClick();

    bool Filling() const { return FGroupDefaults != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int GroupRow() const;
    void SetGroupValue(const QString& column, const QString& value);
    QString GroupValue(const QString& column) const;

    std::unique_ptr<TGroupDefaults> FGroupDefaults;
    std::unique_ptr<TDropDownLists> DropDownLists;
    std::vector<std::unique_ptr<IZazComboBox>> FAdapters;
};
