#pragma once
// Schedule L of Forms 990 and 990-EZ: transactions with interested persons.
// Part I's excess benefit transactions are a list on the page with the
// current one's controls under it and the two section 4958 amounts; Parts
// II, III and IV are a grid dialog each, opened from their indicator.
// Closing the loans or grants dialog with OK answers the 990's Part IV line
// 26 or 27 by whether the list has rows.

#include "host/runtime/forms/PageForm.h"

#include <QList>

class QAbstractButton;
class QLabel;
class TQoCheckBox;
class TQoComboBox;
class TRkTabbedListBox;
class TSEdit;
class TSpeedButtonHelper;

class TFm990SchL_12 final : public TPageForm {
public:
    explicit TFm990SchL_12(QWidget* parent = nullptr);
    ~TFm990SchL_12() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    void Button1Click();
    void Button2Click();
    void lsClick();
    void SEdit8Exit();
    void sbNoteClick();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void SpeedButton8Click();

    // The Part I list.
    void FillListBox();
    void SelectListItem();
    void AddItemToList();
    void DeleteItemFromList();
    void UpdateEdits();
    void EnableEdits();
    void UpdateListItem();

    // Schedule L's in-use answer as the page last saw it.
    bool NeedsSchL = false;

    QLabel* lbYear = nullptr;
    TRkTabbedListBox* ls = nullptr;
    QAbstractButton* Button1 = nullptr;
    QAbstractButton* Button2 = nullptr;
    TQoComboBox* cmBusName = nullptr;
    TSEdit *SEdit8 = nullptr, *SEdit10 = nullptr, *SEdit9 = nullptr;
    QAbstractButton* sbNote = nullptr;
    TQoCheckBox *QoCheckBox1 = nullptr, *QoCheckBox2 = nullptr;
    TSEdit *SEdit2 = nullptr, *SEdit3 = nullptr, *SEdit4 = nullptr, *SEdit5 = nullptr, *SEdit6 = nullptr,
           *SEdit7 = nullptr;

private:
    int SelectedLine() const;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};
