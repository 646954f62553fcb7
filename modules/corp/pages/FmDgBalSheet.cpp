/*
 * Registers the balance sheet list dialog and lays out its three columns, with the two amount
 * columns in integer format and a second total label for the beginning of the year. At show time
 * it picks the calculator that sums the columns. On each grid recalculation that calculator's two
 * totals are written to the labels before the base class redraws.
 */
#include "modules/corp/pages/FmDgBalSheet.h"

#include "modules/corp/pages/CorpPageDefs.h"

#include "host/runtime/calc/Calculator.h"
#include "host/runtime/forms/BoundControls.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

const TRastinClass RegisteredFmDgBalSheet = RegisterCorpClass<TFmDgBalSheet>(u"TFmDgBalSheet");

}  // namespace

TFmDgBalSheet::TFmDgBalSheet(QWidget* parent) : TFmGridDlg(parent)
{
    setObjectName(u"FmDgBalSheet"_s);
    // The grid refuses an amount that is no number as it is typed, naming
    // its column and line.
    SetColumns({u"Description"_s, u"YrBegin"_s, u"YrEnd"_s}, {u"Description"_s, u"Beginning of year"_s, u"End of year"_s},
               {u"Description"_s, u"Amount at the beginning of the year"_s, u"Amount at the end of the year"_s});
    // Column 0 is the description; only columns 1 and 2 hold amounts.
    Grid->SetColumnFormat(1, ftInteger);
    Grid->SetColumnFormat(2, ftInteger);
    lbTotalBegin = AddTotalLabel(u"lbTotalBegin"_s, false);
}

TFmDgBalSheet::~TFmDgBalSheet() = default;

void TFmDgBalSheet::FormShow()
{
    if (TCalcSchedule* table = Table()) {
        // The dialog's own calculator is reused when it already is a balance sheet calculator.
        // Otherwise one is built on the table and owned here, and FTotals never owns what it
        // points to.
        if (auto* balance = dynamic_cast<TclcBalSheet*>(Calculator())) {
            FTotals = balance;
        } else {
            FOwnCalculator = std::make_unique<TclcBalSheet>(table);
            FTotals = FOwnCalculator.get();
        }
    }
    TFmGridDlg::FormShow();
}

void TFmDgBalSheet::RecalcGrid()
{
    // FTotals stays null when FormShow found no table, so the labels then keep their text.
    if (FTotals) {
        FTotals->CalcTotals();
        // Total 0 is the beginning of the year and total 1 the end, matching the YrBegin and YrEnd
        // columns.
        lbTotalBegin->setText(AmountDisplay(FTotals->GetTotal(0)));
        lbTotal->setText(AmountDisplay(FTotals->GetTotal(1)));
    }
    TFmGridDlg::RecalcGrid();
}
