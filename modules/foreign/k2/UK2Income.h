#pragma once
// Schedule K-2, Part 2, Section 1, gross income: the lines other than 20,
// each split by country or Form 1118 code and by category or sourcing
// method, and line 20, other income, by country or code with a description.
// The "Show lines" boxes narrow the first list to the lines checked; the
// column heads sort the module's own rows.

#include "modules/foreign/k2/K2Common.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class TCalcSchedule;
class TQoCheckBox;
class TRkTabbedListBox;
class TSEdit;

class TFmK2Income final : public TFmK2Page {
public:
    explicit TFmK2Income(QWidget* parent = nullptr);
    ~TFmK2Income() override;

    void PageTurn(QObject* sender) override;

    void bbAddIncClick();
    void bbAddOthClick();
    void bbDeleteIncClick();
    void bbDeleteOthClick();
    void cbLineClick(TQoCheckBox* box);
    void edOvrExit();
    void edOvrOthExit();
    void lbByCountryClick();
    void lbByLineClick();
    void lbCodeSortClick();
    void lbDescripSortClick();
    void lsIncomeClick();
    void lsOtherClick();

    void FillListBoxIncome();
    void FillListBoxOther();
    QString GetListEntryIncome(int row) const;
    QString GetListEntryOther(int row) const;
    // The row of a list entry, -1 for none.
    int GetActiveRecIncome(int item) const;
    int GetActiveRecOther(int item) const;
    void SelectListItemIncome();
    void SelectListItemOther();
    void SetupIncome();
    void EnableEditsIncome();
    void EnableEditsOther();
    void UpdateListItemIncome();
    void UpdateListItemOther();
    void RestrictList(TQoCheckBox* box);
    // Fields 0 to 3 of an entry: what finds the row again after a sort.
    QStringList GetIncomeValuesToLookup(int item) const;
    QStringList GetOtherValuesToLookup(int item) const;
    void ResetIncomeCurrentAfterSort(const QStringList& values);
    void ResetOtherCurrentAfterSort(const QStringList& values);

    TCalcSchedule* soIncome = nullptr;
    TCalcSchedule* soOther = nullptr;
    // The line numbers shown, "$1$4$"; empty: every line.
    QString LineList;

    TRkTabbedListBox *lsIncome = nullptr, *lsOther = nullptr;
    TSEdit *edCountry = nullptr, *edOvr = nullptr, *edDescrip = nullptr, *edOvrOth = nullptr;
    QLabel *lbLineDesc = nullptr, *lbCountryInc = nullptr, *lbCountryOth = nullptr, *lbOtherIncomeHdr = nullptr;
    QList<TQoCheckBox*> LineBoxes;

private:
    void SortIncome(bool byLineFirst);
    void SortOther(bool byCodeFirst);
    // The detail edits of each list: what the enable steps disable.
    QList<QWidget*> IncomeEdits() const;
    QList<QWidget*> OtherEdits() const;
    bool SelectAndClick(TRkTabbedListBox* list, int item);
};
