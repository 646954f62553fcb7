#pragma once
// The grid dialogs of the side schedules (Schedule PH, Schedule O): the
// return's list dialog, whose rows hold more than the grid shows (an
// address, a nested list, taxes entered in another dialog), so a row goes
// on OK only when nothing at all was entered in it; the columns as wide as
// what they show.

#include "modules/corp/pages/CorpListGridDlg.h"

#include <QStringList>

#include <memory>
#include <vector>

class TCalcSchedule;

class TFmDgSideGrid : public TCorpListGridDlg {
public:
    void FormClose(TCloseAction& action) override;

protected:
    TFmDgSideGrid(QWidget* parent, const QString& name, int helpContext, std::vector<TFedGridColumn> columns,
                  std::unique_ptr<TclcSchedule> calculator);
    // Columns the program fills: a row holding only these holds no entry.
    QStringList FComputed;
    // A dialog over another dialog's rows leaves them to that one.
    bool FDropEmptyRows = true;
};

// Rows without an entry (the columns the program fills aside, nested lists
// included) go; answers whether one went.
bool SideGridDropEmptyRows(TCalcSchedule* table, const QStringList& computed = {});
