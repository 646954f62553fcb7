/*
 * Dialog for Schedule J's other refundable credits. It shows a three-column list grid over a
 * TclcSimple calculator and is registered under its class name, so a grid dialog given that name
 * creates it. Its total label shows the calculator's total.
 */
#include "modules/corp/pages/FmDgSimpleReg.h"

#include "host/runtime/calc/Calculator.h"
#include "modules/corp/pages/CorpPageDefs.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Fields in order: Description, RegRef, and the integer Amount that the total adds up.
const TFedGridColumn SimpleRegColumns[] = {
    {u"Description", u"Description", u"Description", ftGeneral},
    {u"RegRef", u"Regulations Reference", u"Regulations Reference", ftGeneral},
    {u"Amount", u"Amount", u"Amount", ftInteger},
};

const TRastinClass RegisteredFmDgSimpleReg = RegisterCorpClass<TFmDgSimpleReg>(u"TFmDgSimpleReg");

}  // namespace

TFmDgSimpleReg::TFmDgSimpleReg(QWidget* parent)
    : TCorpListGridDlg(parent, u"TFmDgSimpleReg"_s, {std::begin(SimpleRegColumns), std::end(SimpleRegColumns)},
                       std::make_unique<TclcSimple>())
{
}

void TFmDgSimpleReg::ShowTotals()
{
    // The cast holds because the constructor hands the base a TclcSimple.
    lbTotal->setText(CorpListShownTotal(static_cast<const TclcSimple*>(clc())->GetTotal()));
}
