#pragma once
// Schedule H Parts 2 and 3: the specified deductions by column and category.
// One line per deduction column and category; the selected line's amounts
// are entered below the list, with the totals of its Part.

#include "host/runtime/forms/Dialogs.h"

#include <QString>
#include <QStringList>

class QLabel;
class TRkTabbedListBox;
class TSEdit;

class TFmDg1118SchHPart2 : public TQoDialog {
public:
    explicit TFmDg1118SchHPart2(QWidget* parent = nullptr);
    ~TFmDg1118SchHPart2() override;

    // The deduction columns: field name, tab, description; Part 2's first.
    static const QStringList& Columns();
    // Whether the column is one of Part 2's (the others are Part 3's).
    static bool Part2Column(const QString& column);

    void QoDialogShow() override;
    void QoDialogRecalculate(QObject* sender) override;
    void QoDialogCloseQuery(bool& canClose) override;

    // The column of a line of the list.
    QString LineColumn(int line) const;

    QStringList fsCols;
    QStringList slCats;

    TRkTabbedListBox* lsDeductions = nullptr;
    TSEdit* edApportion = nullptr;
    TSEdit* edSec245A = nullptr;
    TSEdit* edOther = nullptr;

private:
    QString Entry(const QString& column, const QString& category, bool first) const;
    void Fill();
    void ListClick();
    void Enable(bool selected);
    void RebuildEntry(int line);
    void ShowTotals();

    QLabel* lbLineNo1 = nullptr;
    QLabel* lbColumn = nullptr;
    QLabel* lbLineNo2 = nullptr;
    QLabel* lbHeading1 = nullptr;
    QLabel* lbHeading2 = nullptr;
    QLabel* lbTotalsCaption = nullptr;
    QLabel* lbTotSec245A = nullptr;
    QLabel* lbTotOther = nullptr;
    QLabel* lbTotTotal = nullptr;
    QLabel* lbInterestCaption = nullptr;
    QLabel* lbIntSec245A = nullptr;
    QLabel* lbIntOther = nullptr;
    QLabel* lbIntTotal = nullptr;
};
