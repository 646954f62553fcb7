#pragma once
// Schedule K-2 Part III Section 2, the interest expense apportionment
// factors: lines 1 to 8 by sourcing and category, each amount a row of the
// K-2 module's asset table found by line and category. The categories
// without a column of their own are entered line by line in the
// other-category dialog; the page shows their total. The stock of lines 7
// and 8 is detailed by corporation in two grid dialogs.

#include "modules/foreign/k2/K2Common.h"

#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class TCalcSchedule;
class TSEdit;

class TFmK2Assets final : public TFmK2Page {
public:
    explicit TFmK2Assets(QWidget* parent = nullptr);
    ~TFmK2Assets() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;

    void bb10perClick();
    void bbCFCClick();
    // The rows of every line and category made (once), every edit bound to
    // its row, the other-category totals shown.
    void Setup();
    void UpdateOtherCats();
    // The other-category dialog for the line ("1" ... "8"), then the totals again.
    void ShowOtherCat(const QString& line);

    TCalcSchedule* soThis = nullptr;
    QLabel* lbLine2 = nullptr;

private:
    // One amount of the grid: its edit and the row it is bound to.
    struct TAssetCell {
        QString LineID;
        QString Category;  // empty with the line total
        TSEdit* Edit = nullptr;
    };
    void ShowGrid(const QString& dialogClass, TCalcSchedule* table);

    QList<TAssetCell> FCells;
    QList<TSEdit*> FOtherEdits;  // in the order of the line identifiers
    QList<QWidget*> FLine2;
    QList<QLabel*> FSourcedBy;
};
