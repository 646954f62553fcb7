/*
 * Builds a revenue-by-business-code statement over a schedule table. Each row has a description, a
 * code and columns A to D, and a totals line is read from calculator fields named after a prefix.
 * QoDialogCreate makes sure the table has the dialog's rows and binds each edit to its row's
 * field. Recalculation runs the given schedule calculator, and closing undoes the changes on
 * result byte 1 and deletes the empty rows. TFmDgPrgSrv_08 is the five-row program service form.
 */
#include "modules/exempt/pages/FmDgPrgSrv_08.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/pages/BusinessCode.h"
#include "modules/exempt/pages/Fm990Part8_19.h"

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// The fields of a row, in the order of the edits' names below.
const QStringList kFields = {u"Description"_s, u"BusCode"_s, u"Total"_s, u"Rl"_s, u"Un"_s, u"Ex"_s};

// Description, business code, (A), (B), (C), (D) of each row.
const char16_t* const kNames[5][6] = {
    {u"SEdit1", u"SEdit3", u"SEdit2", u"SEdit4", u"SEdit6", u"SEdit7"},
    {u"SEdit5", u"SEdit8", u"SEdit12", u"SEdit9", u"SEdit10", u"SEdit11"},
    {u"SEdit13", u"SEdit14", u"SEdit18", u"SEdit15", u"SEdit16", u"SEdit17"},
    {u"SEdit19", u"SEdit20", u"SEdit24", u"SEdit21", u"SEdit22", u"SEdit23"},
    {u"SEdit25", u"SEdit26", u"SEdit30", u"SEdit27", u"SEdit28", u"SEdit29"},
};

// Row must be 0 to 4 and field 0 to 5; for example, Name(1, 2) is "SEdit12", row 1's column A.
QString Name(int row, int field) { return QString::fromUtf16(kNames[row][field]); }

TControlDef ServiceColumn(const QString& name) { return Amount(name).Chars(13); }

}  // namespace

// The row count is clamped to the five rows kNames has, so 8 becomes 5 and 0 becomes 1.
TBusCodeRevenueDialog::TBusCodeRevenueDialog(QWidget* parent, const QString& caption, int rows,
                                             TCalcSchedule* table, TclcSchedule* calculator, const QString& totals)
    : TQoDialog(parent), FRows(std::clamp(rows, 1, 5)), FTable(table), FCalculator(calculator)
{
    setWindowTitle(caption);
    using StatementColumns::Gap;
    using StatementColumns::Heading;
    std::vector<TRowDef> lines;
    lines.push_back(Row({Label(u"lbDescription"_s, u"Description"_s),
                         Label(u"lbBusCode"_s, u"Business code"_s), Heading(u"(A) Total revenue"_s),
                         Heading(u"(B) Related or exempt function income"_s),
                         Heading(u"(C) Unrelated business revenue"_s),
                         Heading(u"(D) Excluded from tax under IRC 512, 513 or 514"_s)}));
    for (int row = 0; row < FRows; ++row) {
        // A code is six digits: an amount edit would show it with separators.
        lines.push_back(Row({Edit(Name(row, 0)).Length(25),
                             Edit(Name(row, 1)).Special(u"0123456789"_s).Length(6).Chars(8).Exit(BusinessCodeExit),
                             ServiceColumn(Name(row, 2)), ServiceColumn(Name(row, 3)), ServiceColumn(Name(row, 4)),
                             ServiceColumn(Name(row, 5)).Display()}));
    }
    // The prefix names the totals: with "cepsrSchTot", column A reads DmNClc.cepsrSchTot, and
    // columns B to D read the same name followed by Rl, Un and Ex.
    lines.push_back(Row({Label(u"lbTotals"_s, u"Totals"_s), Label(u"lbTotalsCode"_s),
                         ServiceColumn(u"SEdit31"_s).Calc(u"DmNClc."_s + totals).Display(),
                         ServiceColumn(u"SEdit32"_s).Calc(u"DmNClc."_s + totals + u"Rl"_s).Display(),
                         ServiceColumn(u"SEdit33"_s).Calc(u"DmNClc."_s + totals + u"Un"_s).Display(),
                         ServiceColumn(u"SEdit34"_s).Calc(u"DmNClc."_s + totals + u"Ex"_s).Display()}));
    lines.push_back(Row({Button(u"bbOK"_s, u"OK"_s).Pressed([this](QAbstractButton*) { OkClick(); }),
                         Button(u"bbCancel"_s, u"Cancel"_s).Pressed([this](QAbstractButton*) { CancelClick(); })}));
    BuildPage(this, Page(caption, {Section(QString(), std::move(lines))}));
    StatementColumns::LineUp(this);
    // The headings of the description and code stand over their edits.
    const auto widthOf = [this](const QString& editName) {
        const TSEdit* edit = FindControl<TSEdit>(this, editName);
        return edit ? edit->sizeHint().width() : 0;
    };
    for (const QString& label : {u"lbDescription"_s, u"lbTotals"_s})
        FindControl<QLabel>(this, label)->setFixedWidth(widthOf(Name(0, 0)));
    for (const QString& label : {u"lbBusCode"_s, u"lbTotalsCode"_s})
        FindControl<QLabel>(this, label)->setFixedWidth(widthOf(Name(0, 1)));
}

void TBusCodeRevenueDialog::QoDialogCreate()
{
    // Every row of the dialog exists, so that what is typed into it has a
    // place; the rows left empty go again when the dialog closes.
    while (FTable->RowCount() < FRows)
        FTable->AddRow();
    for (int row = 0; row < FRows; ++row)
        for (int field = 0; field < kFields.size(); ++field)
            if (auto* edit = FindControl<TSEdit>(this, Name(row, field)))
                edit->SetCalcNm(FTable->GetSchItem(row, kFields[field])->CalcPath());
    TQoDialog::QoDialogCreate();
}

void TBusCodeRevenueDialog::QoDialogShow() { SetFocusControl(Name(0, 0)); }

// The sender is ignored; every change reruns the dialog's calculator over all of DmNClc's
// schedules.
void TBusCodeRevenueDialog::QoDialogRecalculate(QObject*) { DmNClc->CalculateAllSchedules(FCalculator); }

void TBusCodeRevenueDialog::QoDialogClose()
{
    if (ResultByte() == 1)
        CancelChanges();
    // The controls let go of the rows before any goes.
    ReleaseCalcLayer();
    // Only the dialog's own rows are checked, and from the last down, so a deletion never shifts a
    // row not yet checked; empty rows past FRows stay.
    for (int row = std::min(FRows, FTable->RowCount()) - 1; row >= 0; --row)
        if (FTable->EmptyRecord(row))
            FTable->DeleteRecord(row);
}

TFmDgPrgSrv_08::TFmDgPrgSrv_08(QWidget* parent)
    : TBusCodeRevenueDialog(parent, u"Program Service Revenue"_s, 5, DmNClc->soPrgSrvRev, DmNClc->csPrgSrvRev,
                            u"cepsrSchTot"_s)
{
    setObjectName(u"TFmDgPrgSrv_08"_s);
    HelpContext = 155;
    InsContext = 9016;
}
