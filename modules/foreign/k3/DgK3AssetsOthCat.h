#pragma once
// The current shareholder's shares of the asset grid's "other" categories
// (treaty-resourced, 901(j), 951A), one entry per line and category, each
// with its K-2 amount, the calculated share and the preparer's override.
// Opened by the Schedule K-3 assets page for one line; the "Show lines"
// boxes add lines or, all unchecked, show every line. An override is kept
// as soon as its edit is left: closing the dialog keeps everything.

#include "host/runtime/forms/Dialogs.h"
#include "modules/foreign/k2/K2Common.h"

#include <QList>
#include <QString>

class QLabel;
class TCalcSchedule;
class TQoCheckBox;
class TRkTabbedListBox;
class TSEdit;

class TFmDgK3AssetsOthCat : public TQoDialog {
public:
    explicit TFmDgK3AssetsOthCat(QWidget* parent = nullptr);
    ~TFmDgK3AssetsOthCat() override;

    void QoDialogCreate() override;
    void QoDialogShow() override;
    void QoDialogRecalculate(QObject* sender) override;
    void bbCloseClick();
    void cbLineClick(TQoCheckBox* box);
    void lsClick();
    void edExit(TSEdit* edit);

    void FillListBox();
    // The entry of a share row of the line.
    QString GetListEntry(int row, const K2::TOthCatLine& line) const;
    // The shareholder's row of the selected entry, -1 with none.
    int GetActiveRec() const;
    // The K-2 asset row a share row shares, -1 when it is gone.
    int GetK2Info(int row, QString* k2ID = nullptr) const;
    void Setup();
    void EnableEdits();
    void UpdateListItem();
    void RestrictList(TQoCheckBox* box);

    // The line whose button opened the dialog ("1" ... "8").
    QString ThisLine;
    // The line numbers shown, "$1$6a$"; empty: every line.
    QString LineList;
    // The current shareholder's assets table; none without a shareholder.
    TCalcSchedule* soThis = nullptr;

    TRkTabbedListBox* ls = nullptr;
    TSEdit* edClc = nullptr;
    TSEdit* edOvr = nullptr;
    QLabel *lbSH = nullptr, *lbSHPct = nullptr, *lbLineDesc = nullptr, *lbCategory = nullptr;
    QLabel *lbOverride = nullptr, *lbOvr = nullptr;
    QList<TQoCheckBox*> LineBoxes;
};
