#pragma once
// What the grid dialogs of the side schedules (Schedule PH, Schedule O)
// share: a calculator of the table's own class, totals shown as the form
// shows amounts, the cursor on the last row when the dialog opens, the
// status line by column, and no row kept that the preparer left empty.

#include "host/runtime/forms/GridDialog.h"

#include <memory>

class QLabel;

class TFmDgSideGrid : public TFmGridDlg {
public:
    ~TFmDgSideGrid() override;

    void FormShow() override;
    void RecalcGrid() override;
    void ChangeStatusBar(int col) override;
    // The status line follows the cursor.
    void GridSelectCell(int col, int row, bool& canSelect) override;
    // On OK the rows left without an entry go: a row the preparer added and
    // never filled in is no item of the schedule.
    void FormClose(TCloseAction& action) override;

    TclcSchedule* clc() const { return FCalculator.get(); }

protected:
    TFmDgSideGrid(QWidget* parent, const QString& name, int helpContext, const QStringList& fields,
                  const QStringList& captions, const QStringList& statusTexts, const QList<int>& widths,
                  std::unique_ptr<TclcSchedule> calculator);
    // The calculator's totals into their labels.
    virtual void ShowTotals() = 0;
    // A further figure on the totals line, after its caption.
    QLabel* Total(const QString& name, const QString& caption);
    // The status text of a column counted after the fixed ones.
    void SetStatusText(int column, const QString& text);
    // Columns the program fills: a row holding only these holds no entry.
    QStringList FComputed;
    // A dialog over another dialog's rows leaves them to that one.
    bool FDropEmptyRows = true;

private:
    std::unique_ptr<TclcSchedule> FCalculator;
    QStringList FStatusTexts;
    QList<int> FWidths;
};

// Rows without an entry (the columns the program fills aside) go; answers
// whether one went.
bool SideGridDropEmptyRows(TCalcSchedule* table, const QStringList& computed = {});

// A total as the form shows it: thousands separators, nothing for none.
QString SideGridShown(const QString& total);
