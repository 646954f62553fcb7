#include "modules/passthru/DgK3Shareholders.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "modules/passthru/RetPassThru.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidgetItem>

using namespace Qt::StringLiterals;

namespace {

const TTovinClass RegisteredFmDgK3Shareholders(u"TFmDgK3Shareholders", [](QWidget* parent) -> QWidget* {
    return new TFmDgK3Shareholders(parent);
});

enum { K3SH_Name, K3SH_IDNumber, K3SH_Pct };

QString K3SH_Owner() { return TaxApi && TaxApi->GetClType().toUpper() == u'S' ? u"Shareholder"_s : u"Partner"_s; }


}  // namespace

TFmDgK3Shareholders::TFmDgK3Shareholders(QWidget* parent) : TFmGridDlg(parent)
{
    setObjectName(ClassName());
    const QString owner = K3SH_Owner();
    SetColumns({u"Name"_s, u"IDNumber"_s, u"Pct"_s},
               {owner + u" name"_s, u"Identifying number"_s, u"Percentage"_s},
               {owner + u"'s name"_s, u"SSN, EIN or other identifying number"_s,
                owner + u"'s percentage, from 0 to 100: their share of each Schedule K-2 amount"_s});
    Grid->SetColumnFormat(K3SH_Pct, ftReal);
    // A sum of percentages is no figure to show.
    LbTotals->hide();
    lbTotal->hide();
    resize(640, 360);
}

void TFmDgK3Shareholders::FormShow()
{
    TFmGridDlg::FormShow();
    SetColumnChars({32, 14, 10});
    FOpenedIDs.clear();
    if (TCalcSchedule* table = Table())
        for (int row = 0; row < table->RowCount(); ++row)
            FOpenedIDs << table->GetSchItem(row, u"SHID")->Text().trimmed();
}

QString TFmDgK3Shareholders::PercentageProblem(const QString& text)
{
    const QString typed = QString(text).remove(u'%').trimmed();
    if (typed.isEmpty())
        return {};
    bool ok = false;
    const double value = typed.toDouble(&ok);
    if (ok && value >= 0 && value <= 100)
        return {};
    return u"Percentage: \"%1\" is not a percentage. Enter a number from 0 to 100."_s.arg(text.trimmed());
}

int TFmDgK3Shareholders::BadPercentage(QString& problem) const
{
    TCalcSchedule* table = Table();
    for (int row = 0; table && row < table->RowCount(); ++row) {
        problem = PercentageProblem(table->GetSchItem(row, u"Pct")->Text());
        if (!problem.isEmpty())
            return row;
    }
    return -1;
}

void TFmDgK3Shareholders::GridSelectCell(int col, int row, bool& canSelect)
{
    const int leftRow = Row();
    if (leftRow >= 0 && Col() == K3SH_Pct) {
        const QTableWidgetItem* cell = Grid->item(leftRow, K3SH_Pct);
        if (const QString problem = PercentageProblem(cell ? cell->text() : QString()); !problem.isEmpty()) {
            ShowWarning(problem);
            canSelect = false;
            return;
        }
    }
    TFmGridDlg::GridSelectCell(col, row, canSelect);
}

void TFmDgK3Shareholders::sbInsertClick()
{
    TFmGridDlg::sbInsertClick();
    TCalcSchedule* table = Table();
    if (!DmSchK3 || !table || table->RowCount() == 0)
        return;
    table->GetSchItem(table->RowCount() - 1, u"SHID")->SetText(DmSchK3->NewSHID());
}

void TFmDgK3Shareholders::QoDialogCloseQuery(bool& canClose)
{
    TFmGridDlg::QoDialogCloseQuery(canClose);
    if (!canClose || ResultByte() == 1)
        return;
    QString problem;
    if (const int row = BadPercentage(problem); row >= 0) {
        ShowWarning(problem);
        Grid->setCurrentCell(row, K3SH_Pct);
        canClose = false;
    }
}

void TFmDgK3Shareholders::FormClose(TCloseAction& action)
{
    TFmGridDlg::FormClose(action);
    if (ResultByte() == 1 || !DmSchK3)
        return;
    // Kept: whoever left the list takes their K-3 rows with them.
    QStringList listed;
    if (TCalcSchedule* table = Table())
        for (int row = 0; row < table->RowCount(); ++row)
            listed << table->GetSchItem(row, u"SHID")->Text().trimmed();
    for (const QString& id : std::as_const(FOpenedIDs))
        if (!id.isEmpty() && !listed.contains(id))
            DmSchK3->DeleteShareholder(id);
}
