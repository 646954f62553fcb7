/*
 * Grid dialog for the K-3 owner list (name, identifying number, percentage), worded "Shareholder"
 * or "Partner" by client type. Entries are checked at two points: leaving an ID or percentage cell
 * makes GridSelectCell throw EInvalidEntry, and a close whose result byte is not 1 runs BadEntry
 * over every row, including the total of the percentages. FormShow records the SHIDs present at
 * opening, and sbInsertClick gives each new row a fresh SHID. FormClose compares the recorded IDs
 * with those still listed and deletes the K-3 data of any owner that was removed.
 */
#include "modules/passthru/DgK3Shareholders.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/passthru/RetPassThru.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidgetItem>

using namespace Qt::StringLiterals;

namespace {

// Registered under its class name, so the dialog can be created by name with a given parent.
const TTovinClass RegisteredFmDgK3Shareholders(u"TFmDgK3Shareholders", [](QWidget* parent) -> QWidget* {
    return new TFmDgK3Shareholders(parent);
});

// Column indexes, in the order the columns are passed to SetColumns.
enum { K3SH_Name, K3SH_IDNumber, K3SH_Pct };

// A client type of 'S', in either case, gives "Shareholder"; any other type, or no TaxApi, gives
// "Partner".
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
    // Rebuilt at each showing, so FormClose compares against the rows as they were when this
    // opening began.
    FOpenedIDs.clear();
    if (TCalcSchedule* table = Table())
        for (int row = 0; row < table->RowCount(); ++row)
            FOpenedIDs << table->GetSchItem(row, u"SHID")->Text().trimmed();
}

QString TFmDgK3Shareholders::PercentageProblem(const QString& text)
{
    // "%" and surrounding spaces are dropped and an empty entry is accepted; e.g. "12.5 %" passes,
    // while "150" or "abc" gets the message. Both 0 and 100 pass.
    const QString typed = QString(text).remove(u'%').trimmed();
    if (typed.isEmpty())
        return {};
    bool ok = false;
    const double value = typed.toDouble(&ok);
    if (ok && value >= 0 && value <= 100)
        return {};
    return u"Percentage: \"%1\" is not a percentage. Enter a number from 0 to 100."_s.arg(text.trimmed());
}

QString TFmDgK3Shareholders::IdentifyingNumberProblem(const QString& text)
{
    const QString typed = text.trimmed();
    int digits = 0;
    // Hyphens and spaces are skipped. Any other non-digit returns no problem at once, so entries
    // with letters are not checked. E.g. "1234-5" has 5 digits and is refused; "12-3456789" has 9
    // and passes.
    for (const QChar c : typed) {
        if (c.isDigit())
            ++digits;
        else if (c != u'-' && c != u' ')
            return {};
    }
    if (typed.isEmpty() || digits == 9)
        return {};
    return u"Identifying number: \"%1\" is not an SSN or EIN. Enter its nine digits."_s.arg(typed);
}

int TFmDgK3Shareholders::BadEntry(QString& problem, int& column) const
{
    TCalcSchedule* table = Table();
    double total = 0;
    // Rows are scanned in order, the ID checked before the percentage, and the first problem
    // returns its row with column set to match.
    for (int row = 0; table && row < table->RowCount(); ++row) {
        const QString pct = table->GetSchItem(row, u"Pct")->Text();
        problem = IdentifyingNumberProblem(table->GetSchItem(row, u"IDNumber")->Text());
        column = K3SH_IDNumber;
        if (problem.isEmpty()) {
            problem = PercentageProblem(pct);
            column = K3SH_Pct;
        }
        if (!problem.isEmpty())
            return row;
        // An empty percentage adds 0 to the total.
        total += QString(pct).remove(u'%').trimmed().toDouble();
    }
    // Shares of more than the whole would hand out more than the K-2 holds.
    if (table && total > 100.0 + 1e-9) {
        // E.g. percentages of 60 and 50 total 110: the message names 110, and the last row is
        // returned. The 1e-9 margin keeps rounding in sums such as 33.33+33.33+33.34 from tripping
        // the check.
        problem = u"Percentage: the %1s' percentages add to %2. Together they may not be more than 100."_s.arg(
            K3SH_Owner().toLower(), QLocale::c().toString(total, 'g', 12));
        column = K3SH_Pct;
        return table->RowCount() - 1;
    }
    problem.clear();
    return -1;
}

void TFmDgK3Shareholders::GridSelectCell(int col, int row, bool& canSelect)
{
    // Row() and Col() are the cell being left; the requested cell is selected only through the
    // base call, after the check passes.
    const int leftRow = Row();
    if (const int leftCol = Col(); leftRow >= 0 && (leftCol == K3SH_Pct || leftCol == K3SH_IDNumber)) {
        const QTableWidgetItem* cell = Grid->item(leftRow, leftCol);
        const QString typed = cell ? cell->text() : QString();
        if (const QString problem = leftCol == K3SH_Pct ? PercentageProblem(typed) : IdentifyingNumberProblem(typed);
            !problem.isEmpty())
            // Refused by the grid, which opens the cell again with the entry
            // selected for the correction.
            throw EInvalidEntry(problem);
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
    // A result byte of 1, or a close the base class already refused, skips the whole-list check.
    if (!canClose || ResultByte() == 1)
        return;
    QString problem;
    int column = K3SH_Pct;
    if (const int row = BadEntry(problem, column); row >= 0) {
        ShowWarning(problem);
        // The cursor is moved to the offending cell, and the dialog stays open.
        Grid->setCurrentCell(row, column);
        canClose = false;
    }
}

void TFmDgK3Shareholders::FormClose(TCloseAction& action)
{
    TFmGridDlg::FormClose(action);
    // Nothing is deleted when the result byte is 1 or DmSchK3 is absent.
    if (ResultByte() == 1 || !DmSchK3)
        return;
    // Kept: whoever left the list takes their K-3 rows with them.
    QStringList listed;
    if (TCalcSchedule* table = Table())
        for (int row = 0; row < table->RowCount(); ++row)
            listed << table->GetSchItem(row, u"SHID")->Text().trimmed();
    // Empty IDs are skipped. Rows added during this opening are not in FOpenedIDs, so they are
    // never deleted here.
    for (const QString& id : std::as_const(FOpenedIDs))
        if (!id.isEmpty() && !listed.contains(id))
            DmSchK3->DeleteShareholder(id);
}
