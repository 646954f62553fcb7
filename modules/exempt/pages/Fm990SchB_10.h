#pragma once
// The input page of Schedule B, the schedule of contributors: the general
// rule and the special rules at the top, then the contributor list with the
// selected contributor's Part I entries, its non-cash property (Part II) and
// its gift for exclusively religious, charitable or similar purposes (Part
// III). The rule answers and the organization's exempt status decide which
// parts are open. The list holds one line per row of the contributor table,
// in row order; the selected line's row is the table's current row, which
// the contributor's controls show.

#include "host/runtime/forms/PageForm.h"

class QAbstractButton;
class QLabel;
class TCalcSchedule;
class TQoCheckBox;
class TQoComboBox;
class TRkTabbedListBox;
class TSEdit;
class TSpeedButtonHelper;

class TFm990SchB_10 final : public TPageForm {
public:
    explicit TFm990SchB_10(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // A rule answered: what must be listed, and which parts open.
    void rbGenYClick();
    // The preparer moved to a line: its row becomes current, the fields follow.
    void lsClick();
    void btAddClick();
    // Asks before the contributor goes: a deleted row takes every entry of it.
    void btDeleteClick();
    void edUpdateListExit(TSEdit* edit);
    void cmBusTypeCloseUp();
    void cmStateCloseUp();
    void cmState2CloseUp();
    void sbForeignClick();
    void sbForeign2Click();
    void SEdit5Exit(TSEdit* edit);

    bool PartIOpen() const { return BoolI; }
    bool PartIIOpen() const { return BoolII; }
    bool PartIIIOpen() const { return BoolIII; }

    QLabel* lbYear = nullptr;
    QLabel* lbRequired = nullptr;
    QLabel* lbRequired2 = nullptr;
    TQoCheckBox *rbGenY = nullptr, *rbGenN = nullptr, *rbSpec1Y = nullptr, *rbSpec1N = nullptr,
                *rbSpec2Y = nullptr, *rbSpec2N = nullptr, *rbSpec3Y = nullptr, *rbSpec3N = nullptr;
    TSEdit *SEdit30 = nullptr, *SEdit29 = nullptr;
    TRkTabbedListBox* ls = nullptr;
    QAbstractButton *btAdd = nullptr, *btDelete = nullptr;
    TQoComboBox *cmBusType = nullptr, *cmState = nullptr, *cmType = nullptr;
    TQoComboBox *cmBusName = nullptr, *cmState2 = nullptr;
    QAbstractButton *sbForeign = nullptr, *sbForeign2 = nullptr;

private:
    TCalcSchedule* Donors() const;
    // The row of the selected line; -1 when none is selected.
    int SelectedRow() const;
    QString RowText(int row, QStringView field) const;
    void SetBoolValues();
    void EnableEdits();
    // The rule amounts open with their rule's Yes.
    void EnableRuleAmounts();
    void ShowForeignCountry(bool foreign);
    void ShowForeignCountry2(bool foreign);
    void FillListBox();
    QString GetListEntry(int row) const;
    void SelectListItem();
    void UpdateListItem();
    QWidget* Named(QStringView name) const;

    bool BoolI = false;
    bool BoolII = false;
    bool BoolIII = false;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};
