#pragma once
// Schedule K-3, Part 2, Section 2: the current partner's or shareholder's
// share of the deductions. Three lists: the deduction lines other than 32
// and 49 (narrowed by the "Show lines" boxes), line 32's research and
// experimental expenses by SIC code and product line, and line 49's other
// allocable deductions. Each entry shows the K-2 amount and what goes to the
// shareholder, with "O" where the preparer overrode the share; the
// overrides are the page's only entries. The page does not sort.
//
// A shareholder the K-3 module keeps no rows for sees empty lists and
// disabled edits, so that nothing typed can land in another shareholder's
// rows.

#include "modules/foreign/k3/K3Common.h"

#include <QList>
#include <QString>

class QLabel;
class TCalcSchedule;
class TQoCheckBox;
class TRkTabbedListBox;
class TSEdit;

class TFmSK3Deducs final : public TFmK3Page {
public:
    explicit TFmSK3Deducs(QWidget* parent = nullptr);
    ~TFmSK3Deducs() override;

    void PageTurn(QObject* sender) override;

    void cbLineClick(TQoCheckBox* box);
    void lsDeducClick();
    void lsRandEClick();
    void lsOtherClick();
    void edDeducExit();
    void edRandEExit();
    void edOvrOtherExit();

    void FillListBoxDeduc();
    void FillListBoxRandE();
    void FillListBoxOther();
    void SelectListItemDeduc();
    void SelectListItemRandE();
    void SelectListItemOther();
    QString GetListEntryDeduc(int row) const;
    QString GetListEntryRandE(int row) const;
    QString GetListEntryOther(int row) const;
    // The K-3 row of a list entry, -1 for none.
    int GetActiveRecDeduc(int item) const;
    int GetActiveRecRandE(int item) const;
    int GetActiveRecOther(int item) const;
    // The K-2 row a K-3 row shares (-1 when gone), and for a deduction row
    // the line number it is on.
    int GetK2DeducInfo(int row, QString* lineNumber = nullptr) const;
    int GetK2RandEInfo(int row) const;
    int GetK2OtherInfo(int row) const;
    void SetupDeduc();
    void SetupRandE();
    void EnableEditsDeduc();
    void EnableEditsRandE();
    void EnableEditsOther();
    void UpdateListItemDeduc();
    void UpdateListItemRandE();
    void UpdateListItemOther();
    void RestrictList(TQoCheckBox* box);

    TCalcSchedule* soDeduc = nullptr;
    TCalcSchedule* soRandE = nullptr;
    TCalcSchedule* soOther = nullptr;
    // The line numbers shown, "$25$38$"; empty: every line.
    QString LineList;

    TRkTabbedListBox *lsDeduc = nullptr, *lsRandE = nullptr, *lsOther = nullptr;
    TSEdit *edClcDeduc = nullptr, *edOvrDeduc = nullptr, *edClcRandE = nullptr, *edOvrRandE = nullptr;
    TSEdit *edClcOther = nullptr, *edOvrOther = nullptr;
    QLabel *lbSHDed = nullptr, *lbSHRandE = nullptr, *lbSHOther = nullptr;
    QLabel *lbSHPctDed = nullptr, *lbSHPctRandE = nullptr, *lbSHPctOther = nullptr;
    QLabel *lbLineDesc = nullptr, *lbProdLine = nullptr, *lbDescrip = nullptr;
    QList<TQoCheckBox*> LineBoxes;

private:
    // After any list's click: the lists with nothing selected keep their
    // edits let go of, which setting the calc layer up binds again.
    void QuietUnselected();
    // A run-time bound list's click: the edits bound to the selected row's
    // share and override (let go of with none), the row made current.
    void RunTimeClick(TRkTabbedListBox* list, TCalcSchedule* table, TSEdit* clc, TSEdit* ovr);
};
