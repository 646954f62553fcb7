#pragma once
// The 990-T's Schedule A list page: one line per unrelated trade or
// business (code, description, the amount allocated to it from the chosen
// federal form, its number), the buttons that add, rename and delete an
// activity, the allocation of the Schedule D and Form 4797 totals among the
// activities, and Parts 1 and 2 of the activity whose line is selected. The
// selected line's row is the grid's current row, which the activity lines
// show; Parts 3 to 10 are on the activity detail page.

#include "host/runtime/forms/PageForm.h"

class QAbstractButton;
class QLabel;
class TCalcSchedule;
class TQoComboBox;
class TRkTabbedListBox;
class TSEdit;
class TSpeedButtonHelper;

class TFm990TSchA final : public TPageForm {
public:
    explicit TFm990TSchA(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    void lsClick();
    // Renames the selected activity; with none selected (an empty list) it
    // adds one, as the Add button does.
    void lsDblClick();
    void sbAddClick();
    // Asks first: the activity goes with every table of it.
    void sbDeleteClick();
    void cmFedFormCloseUp();
    void edUpdateExit();
    void sbSchDAllClick();
    void sb4797AllClick();
    void sbSchDClick(QObject* sender);
    void sb4797Click(QObject* sender);
    void sbNOLClick();
    void SpeedButton1Click();
    void sbNextClick();

    // The list line of a row: code, description, allocated amount, number.
    QString GetListEntry(int row) const;
    void FillListBox();
    void SelectListItem();
    void UpdateListItem();
    void RecalcList();
    void EnableEdits();

    // The tab sheet of the form totals shown: 0 Schedule D, 1 Form 4797.
    int Sheet() const { return FSheet; }

    TCalcSchedule* soThis = nullptr;
    QLabel* lbYear = nullptr;
    TRkTabbedListBox* ls = nullptr;
    TQoComboBox* cmFedForm = nullptr;
    TSEdit *SEdit41 = nullptr, *edTotal = nullptr, *edFromForm = nullptr, *edBalance = nullptr;
    TSEdit *edSchD2 = nullptr, *ed47972 = nullptr;

private:
    QWidget* Named(const QString& name) const;
    // The row of the selected line; -1 when none is.
    int SelectedRow() const;
    // The field the chosen federal form allocates; empty for none.
    QString AllocatedField() const;
    void ShowSheet(int sheet);
    // What the organization's kind and the return decide on the lines.
    void EnableByKind();
    // A section button: the line's edit keeps the focus for Back, then the
    // detail page opens at the section's control.
    void OpenSection(const QString& ownEdit, const QString& target);
    void OpenGrid(const QString& caption, const QString& dialogClass, const QString& edit, const QString& lineID,
                  bool recalculate);
    void Open4562(const QString& ownEdit);

    int FSheet = 0;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};
