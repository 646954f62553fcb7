#pragma once
// Schedule K-2, Part II, Section 2: the deductions. Three lists over the K-2
// module's tables, each with the selected item's fields under it: the
// deduction lines 25 to 48 by category (filtered by the "Show lines"
// boxes), line 32's research and experimental expenses by SIC code and
// product line, and line 49's other allocable deductions. The page computes
// nothing: it adds, deletes, sorts and binds rows; the module recalculates.

#include "modules/foreign/k2/K2Common.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class TCalcSchedule;
class TQoCheckBox;
class TRkTabbedListBox;
class TSEdit;

class TFmK2Deducs final : public TFmK2Page {
public:
    explicit TFmK2Deducs(QWidget* parent = nullptr);
    ~TFmK2Deducs() override;

    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;

    void lsDeducClick();
    void lsRandEClick();
    void lsOtherClick();
    void bbAddDeducClick();
    void bbDeleteDeducClick();
    void bbAddRandEClick();
    void bbDeleteRandEClick();
    void bbAddOtherClick();
    void bbDeleteOtherClick();
    void cbLineClick(TQoCheckBox* box);
    void edDeducExit();
    void edRandEExit(TSEdit* edit);
    void edOtherExit();
    void lbLineSortClick();
    void lbSICSortClick();
    void lbDescripSortClick();

    void FillListBoxDeduc();
    void FillListBoxRandE();
    void FillListBoxOther();
    QString GetListEntryDeduc(int row) const;
    QString GetListEntryRandE(int row) const;
    QString GetListEntryOther(int row) const;
    void SelectListItemDeduc();
    void SelectListItemRandE();
    void SelectListItemOther();
    void UpdateListItemDeduc();
    void UpdateListItemRandE();
    void UpdateListItemOther();
    void EnableEditsDeduc();
    void EnableEditsRandE();
    void EnableEditsOther();
    int GetActiveRecDeduc(int item) const;
    void SetupDeduc();
    void RestrictList(TQoCheckBox* box);
    void ShowDuplicateSIC();

    // The fields a sort keeps of the selected entry (none selected: none
    // kept), and the row of the first entry with the same fields made
    // current after it.
    QStringList GetDeducValuesToLookup(int item) const;
    QStringList GetRandEValuesToLookup(int item) const;
    QStringList GetOtherValuesToLookup(int item) const;
    void ResetDeducCurrentAfterSort(const QStringList& values);
    void ResetRandECurrentAfterSort(const QStringList& values);
    void ResetOtherCurrentAfterSort(const QStringList& values);

    // The line numbers shown, "$31$40$"; empty: every line.
    QString LineList;

    TRkTabbedListBox *lsDeduc = nullptr, *lsRandE = nullptr, *lsOther = nullptr;
    TSEdit *edOvrDeduc = nullptr, *edSIC = nullptr, *edProductLine = nullptr, *edOvrRandE = nullptr,
           *edDescrip = nullptr, *edOvrOther = nullptr;
    QLabel *lbLineDesc = nullptr, *lbOverride = nullptr, *lbDuplicate = nullptr, *lbRandEHdr = nullptr,
           *lbOtherDeducHdr = nullptr, *lbLineSort = nullptr, *lbSICSort = nullptr, *lbDescripSort = nullptr;
    QList<TQoCheckBox*> LineBoxes;  // "25" to "48"

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    // A list whose every row is shown: the row at the entry's position.
    void SelectWholeList(TRkTabbedListBox* list, TCalcSchedule* table);
    void WholeListClick(TRkTabbedListBox* list, TCalcSchedule* table, const std::function<void()>& enable);
    // Deletes the selected row of such a list; false with none selected.
    bool DeleteWholeListRow(TRkTabbedListBox* list, TCalcSchedule* table);
    // An entry being typed in one of the edits stored before its list is
    // sorted; false when it was refused (the preparer was told).
    bool StorePending(std::initializer_list<TSEdit*> edits);
    void AppendAndSelect(TRkTabbedListBox* list, const QString& entry);

    TCalcSchedule *soDeduc = nullptr, *soRandE = nullptr, *soOther = nullptr;
};
