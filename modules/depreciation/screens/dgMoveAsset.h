#pragma once
// Moves assets to another asset group by dragging them from the asset list
// onto a group, and changes the order of the assets within a group. Works on
// the stored register itself (groups, assets and their book rows).

#include "host/runtime/forms/Dialogs.h"

class QComboBox;
class QPoint;
class QToolButton;
class TRkTabbedListBox;

class TFmDgMoveAsset final : public TQoDialog {
public:
    explicit TFmDgMoveAsset(QWidget* parent = nullptr);

    QComboBox* cmGroup = nullptr;
    TRkTabbedListBox* lsAssets = nullptr;
    TRkTabbedListBox* lsGroups = nullptr;
    QToolButton* sbPrior = nullptr;
    QToolButton* sbNext = nullptr;

    void QoDialogCreate() override;
    void QoDialogShow() override;
    void cmGroupChange();
    // A drag from source over the group list at pos: whether it may drop there.
    bool lsGroupsDragOver(QObject* source, const QPoint& pos);
    // The selected assets go to the group under pos.
    void lsGroupsDragDrop(const QPoint& pos);
    void lsAssetsClick();
    void sbPriorClick();
    void sbNextClick();
    void FillInGroups();
    void FillInAssets();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int ChosenGroup() const;
    void MoveSelected(int step);
};
