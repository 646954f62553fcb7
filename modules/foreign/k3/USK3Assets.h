#pragma once
// Schedule K-3's interest expense apportionment factors: for every line of
// Schedule K-2's asset grid, by source and category, the K-2 amount, the
// current shareholder's calculated share and the preparer's override. The
// categories without a column of their own show as one total per line; the
// magnifier beside it opens the other-category dialog for that line.
//
// Every edit is bound at page turn to the shareholder's row of its K-2 row.
// A K-2 row the shareholder has no share row for yet gets one, so that the
// page is bound whole; with no shareholder to show the page binds nothing
// and says why.

#include "modules/foreign/k3/K3Common.h"

#include <QList>
#include <QString>

class QLabel;
class TCalcSchedule;
class TSEdit;

class TFmSK3Assets final : public TFmK3Page {
public:
    explicit TFmSK3Assets(QWidget* parent = nullptr);
    ~TFmSK3Assets() override;

    void PageTurn(QObject* sender) override;

    // Binds every line's edits; false (nothing bound) with no shareholder.
    bool Setup();
    void ShowK2Other();
    void UpdateK3OtherCats();
    // The other-category dialog for the line ("1" ... "8"), then the totals again.
    void ShowOtherCat(const QString& line);

    QLabel* lbLine2 = nullptr;
    QLabel* lbNoSH = nullptr;

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    // One source or category row of a line: its three edits (line 6a: the
    // K-2 edit and one amount edit, in Clc).
    struct TAssetCell {
        QString LineID;
        QString RowText;
        TSEdit* K2 = nullptr;
        TSEdit* Clc = nullptr;
        TSEdit* Ovr = nullptr;
        bool Sum = false;
    };
    // The "Other:" row of a line.
    struct TOtherCell {
        QString LineID;
        TSEdit* K2 = nullptr;
        TSEdit* Clc = nullptr;  // line 6a: its amount edit
        QWidget* Button = nullptr;
    };
    // Whether line 2 (the 734(b) and 743(b) adjustments, a partnership's
    // only) is shown with its shares.
    static bool Line2Open();
    void Unbind(const QString& why);

    QList<TAssetCell> FCells;
    QList<TOtherCell> FOthers;
    QList<QLabel*> FNames, FPercentages;
    bool FBound = false;
};
