#pragma once
// Parts 3 to 10 of the 990-T Schedule A for the activity current in the
// Schedule A grid: the cost of goods sold, and seven sections (rents,
// debt-financed property, controlled organizations, investment income,
// exploited activities, periodicals, officers), each a list of one nested
// table of the activity with the selected row's fields below it. The
// selected line's row is that table's current row, so a jump or Back finds
// it again. Leaving the page drops the rows left empty.

#include "host/runtime/forms/PageForm.h"

#include <QList>

class QAbstractButton;
class QLabel;
class TCalcSchedule;
class TRkTabbedListBox;
class TSEdit;
class TSpeedButtonHelper;

class TFm990TSchASupport final : public TPageForm {
public:
    // The sections with a list, in page order.
    enum TSection { Rents, Debt, CtrlOrg, InvInc, Exploit, Adver, Officer, SectionCount };

    explicit TFm990TSchASupport(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;
    void Recalculate(QObject* sender) override;

    // The activity shown: the Schedule A grid's current row; -1 for none.
    int Activity() const;
    // The section's nested table of the activity; none without an activity.
    TCalcSchedule* Table(TSection section) const;
    TRkTabbedListBox* List(TSection section) const;

    QString GetEntry(TSection section, int row) const;
    void FillListBox();
    void SelectListItem();
    void SelectItem(TSection section);
    void ListClick(TSection section);
    void UpdateItem(TSection section);
    void AddClick(TSection section);
    void DeleteClick(TSection section);
    void EnableSection(TSection section);
    void EnableCOGEdits();

    // The detail buttons of the sections.
    void sbDedDirConnClick();
    void sbSLZazClick();
    void sbOthDedClick();
    void sbAcqDebtClick();
    void sbBasisClick();
    void sbDirConnClick();
    void sbSetAsidesClick();
    void sb263AClick();
    void sbOthCostsClick();
    void sbInvenClick();
    void PeriodicalClick(const QString& edit);

    QLabel* lbYear = nullptr;
    TSEdit* edInven = nullptr;

private:
    QWidget* Named(const QString& name) const;
    int SelectedRow(TSection section) const;
    // A grid dialog over a nested table of the selected row of a section.
    void OpenRowGrid(TSection section, const QString& caption, const QString& dialogClass, const QString& edit,
                     TCalcSchedule* table);
    // One of the 990-T's modal dialogs, by its class, given the row of the section.
    void OpenModal(TSection section, const QString& dialogClass);

    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};
