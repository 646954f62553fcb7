#pragma once
// Schedule K-3, Part 2, Section 1: the current partner's or shareholder's
// share of gross income. One list of the income lines other than 20 (each
// entry a K-2 line row by country or code and category) and one of line 20,
// other income; each entry shows the K-2 amount, the share and what goes to
// the shareholder, with "O" where the preparer overrode the share. The
// "Show lines" boxes narrow the first list; the column heads sort the
// shareholder's own rows, which keep the new order.
//
// A shareholder the K-3 module keeps no rows for (none chosen, or one added
// since the last calculation) sees empty lists and disabled edits, so that
// nothing typed can land in another shareholder's rows.

#include "modules/foreign/k3/K3Common.h"

#include <QList>
#include <QString>

class QLabel;
class TCalcSchedule;
class TQoCheckBox;
class TRkTabbedListBox;
class TSEdit;

class TFmSK3Income final : public TFmK3Page {
public:
    explicit TFmSK3Income(QWidget* parent = nullptr);
    ~TFmSK3Income() override;

    void PageTurn(QObject* sender) override;

    void cbLineClick(TQoCheckBox* box);
    void lsIncomeClick();
    void lsOtherClick();
    void edOvrExit();
    void edOvrOthExit();
    void lbByLineClick();
    void lbByCountryDescClick();
    void lbDescripSortClick();
    void lbCodeSortClick();

    void FillListBoxIncome();
    void FillListBoxOther();
    void SelectListItemIncome();
    void SelectListItemOther();
    // k2Rows, when given, finds the K-2 rows of a whole list's fill.
    QString GetListEntryIncome(int row, const K3::TK2Rows* k2Rows = nullptr) const;
    QString GetListEntryOther(int row, const K3::TK2Rows* k2Rows = nullptr) const;
    // The K-3 row of a list entry, -1 for none.
    int GetActiveRecIncome(int item) const;
    int GetActiveRecOther(int item) const;
    // The K-2 row a K-3 row shares (-1 when gone), and for an income row
    // the line number it is on.
    int GetK2IncomeInfo(int row, QString* k2ID = nullptr, QString* lineNumber = nullptr,
                        const K3::TK2Rows* k2Rows = nullptr) const;
    int GetK2OtherInfo(int row, QString* k2ID = nullptr, const K3::TK2Rows* k2Rows = nullptr) const;
    QString GetK2IDIncome(int item) const;
    QString GetK2IDOther(int item) const;
    void SetupIncome();
    void EnableEditsIncome();
    void EnableEditsOther();
    void UpdateListItemIncome();
    void UpdateListItemOther();
    void RestrictList(TQoCheckBox* box);
    // Orders of two K-3 rows for the sorts (negative, zero, positive).
    int SortIncome(int a, int b) const;
    int SortOther(int a, int b) const;
    void ResetIncomeCurrentUsingK2ID(const QString& k2ID);
    void ResetOtherCurrentUsingK2ID(const QString& k2ID);

    TCalcSchedule* soIncome = nullptr;
    TCalcSchedule* soOther = nullptr;
    // The line numbers shown, "$1$4$"; empty: every line.
    QString LineList;
    // The last sort: 1 by line, 2 by country or code (income lines), 3 by
    // description, 4 by code or country (other income).
    int SortMode = 0;

    TRkTabbedListBox *lsIncome = nullptr, *lsOther = nullptr;
    TSEdit *edCountry = nullptr, *edClc = nullptr, *edOvr = nullptr;
    TSEdit *edDescrip = nullptr, *edClcOth = nullptr, *edOvrOth = nullptr;
    QLabel *lbSHInc = nullptr, *lbSHOther = nullptr, *lbSHPctInc = nullptr, *lbSHPctOther = nullptr;
    QLabel *lbLineDesc = nullptr, *lbCountryInc = nullptr, *lbCountryOth = nullptr;
    QList<TQoCheckBox*> LineBoxes;

private:
    void SortIncomeList(int mode);
    void SortOtherList(int mode);
};
