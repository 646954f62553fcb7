/*
 * A grid dialog of program-service descriptions with one Desc column, registered by class name so
 * that a page can open it by that name. When it is shown, it moves both the table's current row
 * and the grid's current cell to the last row.
 */
#include "modules/exempt/pages/FmdgOthPrgSrv2.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

void ShowLastRow(TFmGridDlg* dialog)
{
    // With an empty grid, last is -1 and only the repaint runs. Otherwise the table's current row
    // and the grid's cell move together, so both point at the same row.
    if (const int last = dialog->Grid->rowCount() - 1; last >= 0 && dialog->Table()) {
        dialog->Table()->SetCurrent(last);
        dialog->Grid->setCurrentCell(last, 0);
    }
    dialog->Grid->viewport()->update();
}

TfmdgOthPrgSrv2::TfmdgOthPrgSrv2(QWidget* parent) : TFmGridDlg(parent)
{
    setObjectName(u"TfmdgOthPrgSrv2"_s);
    HelpContext = 88;
    InsContext = 9003;
    const QString status = u"Enter Program Service descriptions  Amounts required only for 501(c)(3) and (4) orgs "
                           u"and 4947(a)(1) nonexempt charitable trusts"_s;
    // The status text is passed here and also goes to the status bar below.
    SetColumns({u"Desc"_s}, {u"Description"_s}, {status});
    PnStatusBar->setText(status);
    pnTotals->hide();
}

void TfmdgOthPrgSrv2::FormShow()
{
    // ShowLastRow runs after the base show and reads the grid as the base show left it.
    TFmGridDlg::FormShow();
    ShowLastRow(this);
}

static TVelmoClass RegisterFmdgOthPrgSrv2(u"TfmdgOthPrgSrv2",
                                          [](QWidget* parent) -> QWidget* { return new TfmdgOthPrgSrv2(parent); });
