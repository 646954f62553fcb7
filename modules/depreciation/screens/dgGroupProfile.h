#pragma once
// The group profiles kept in the product's settings file: the list, the
// defaults of the profile chosen, and deleting profiles. "Select" writes the
// list back (numbered again without gaps) and hands the chosen profile to
// the group defaults dialog; "Cancel" keeps the file as it was.

#include "host/runtime/forms/Dialogs.h"

#include <array>

class QLabel;
class QPushButton;
class TRkTabbedListBox;

class TFmDgGroupProfile final : public TQoDialog {
public:
    explicit TFmDgGroupProfile(QWidget* parent = nullptr);

    TRkTabbedListBox* ls = nullptr;
    // Headings "Regular Tax" .. "Other" and the "Method:" / "Life:" columns' labels, in book order.
    std::array<QLabel*, 6> lbBooks{};
    // The blue value labels: the type, then six methods, then six lives.
    QLabel* lbKind = nullptr;
    std::array<QLabel*, 6> lbMeth{};
    std::array<QLabel*, 6> lbLife{};
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;
    QPushButton* bbDelete = nullptr;

    void QoDialogCreate() override;
    void QoDialogClose() override;
    void lsClick();
    void bbDeleteClick();
    // The book's heading and value labels are shown enabled or not.
    void SetBookEnabled(int book, bool enabled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
