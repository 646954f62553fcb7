#pragma once
// The amounts of the "other" categories (treaty-resourced, 901(j) and, on
// some lines, 951A) on the fixed-grid lines of Schedule K-2's assets, FDII
// and other-tax pages: one row per line and category, entered straight into
// the module's table; Close keeps what was entered. The opener sets ThisID
// ("Assets", "FDII" or "OthTax") and the line it wants shown.

#include "host/runtime/forms/Dialogs.h"
#include "modules/foreign/k2/K2Common.h"

#include <QList>
#include <QString>

class QLabel;
class TCalcSchedule;
class TclcK2Grid;
class TQoCheckBox;
class TRkTabbedListBox;
class TSEdit;

class TFmDgK2OthCatList : public TQoDialog {
public:
    explicit TFmDgK2OthCatList(QWidget* parent = nullptr);
    ~TFmDgK2OthCatList() override;

    void QoDialogShow() override;
    void lsClick(bool fromList = true);
    void cbLineClick(TQoCheckBox* box);
    void edOvrExit();
    void bbAllClick();

    void FillListBox();
    // The entry of a row of the line.
    QString GetListEntry(int row, const K2::TOthCatLine& line) const;
    // Per line in the calculator's order: number, identifier and
    // description, tab-separated, one line each.
    QString GetLineDescriptions() const;
    // The table row of the selected entry, -1 with none.
    int GetActiveRec() const;
    void Setup();
    void EnableEdits();
    void UpdateListItem();
    void RestrictList(TQoCheckBox* box);
    // Rows for every line and other category that has none yet; false when
    // there is no other category.
    bool GenerateAllOtherCategoryRecs();

    QString ThisID;
    QString ThisLine;
    TCalcSchedule* soThis = nullptr;
    // The line numbers shown, "$1$6a$"; empty: every line.
    QString LineList;

    TRkTabbedListBox* ls = nullptr;
    TSEdit* edOvr = nullptr;
    QLabel *lbLineDesc = nullptr, *lbCategory = nullptr, *lbOverride = nullptr;
    QList<TQoCheckBox*> LineBoxes;

private:
    TclcK2Grid* Calculator(const char* where) const;
    // The path of the table for ThisID, empty for none.
    QString TablePath() const;
};
