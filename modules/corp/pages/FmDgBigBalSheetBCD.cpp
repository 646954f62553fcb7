/*
 * Builds the Schedule M-3 list dialog from a fixed table of five columns. It gives the base dialog
 * a calculator made with no table. On ShowTotals it reads the three column totals back, showing B
 * and C in two added labels and D in the base's lbTotal.
 */
#include "modules/corp/pages/FmDgBigBalSheetBCD.h"

#include "modules/corp/core/CM3.h"
#include "modules/corp/pages/CorpPageDefs.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Field name first. Description and EIN take text, and the three difference and income columns are
// integers.
const TFedGridColumn BigBalSheetBCDColumns[] = {
    {u"Description", u"Description", u"Description", ftGeneral},
    {u"EIN", u"EIN", u"Federal EIN Number", ftGeneral},
    {u"ColB", u"Temporary Difference", u"Temporary Difference", ftInteger},
    {u"ColC", u"Permanent Difference", u"Permanent Difference", ftInteger},
    {u"ColD", u"Income/Loss per Tax Return", u"Income/Loss per Tax Return", ftInteger},
};

const TRastinClass RegisteredFmDgBigBalSheetBCD =
    RegisterCorpClass<TFmDgBigBalSheetBCD>(u"TFmDgBigBalSheetBCD");

}  // namespace

TFmDgBigBalSheetBCD::TFmDgBigBalSheetBCD(QWidget* parent)
    : TCorpListGridDlg(parent, u"TFmDgBigBalSheetBCD"_s,
                     {std::begin(BigBalSheetBCDColumns), std::end(BigBalSheetBCDColumns)},
                     std::make_unique<TclcBigBalSheetBCD>(nullptr))
{
    // lbTotal is already there for column D, so only B and C need labels of their own.
    lbColB = AddTotalLabel(u"lbColB"_s, false);
    lbColC = AddTotalLabel(u"lbColC"_s, false);
}

void TFmDgBigBalSheetBCD::ShowTotals()
{
    // The cast holds only while clc() is the TclcBigBalSheetBCD given to the base constructor.
    const auto* totals = static_cast<const TclcBigBalSheetBCD*>(clc());
    lbColB->setText(CorpListShownTotal(totals->ColBTotal()));
    lbColC->setText(CorpListShownTotal(totals->ColCTotal()));
    lbTotal->setText(CorpListShownTotal(totals->ColDTotal()));
}
