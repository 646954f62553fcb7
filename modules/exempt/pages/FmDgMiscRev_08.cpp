/*
 * Miscellaneous revenue as three rows of the business-code revenue dialog, bound to its own table,
 * calculator and cemrSchTot totals.
 */
#include "modules/exempt/pages/FmDgMiscRev_08.h"

#include "modules/exempt/core/DmNCalc.h"

using namespace Qt::StringLiterals;

TFmDgMiscRev_08::TFmDgMiscRev_08(QWidget* parent)
    : TBusCodeRevenueDialog(parent, u"Miscellaneous Revenue"_s, 3, DmNClc->soMiscRev, DmNClc->csMiscRev,
                            u"cemrSchTot"_s)
{
    setObjectName(u"TFmDgMiscRev_08"_s);
    HelpContext = 156;
    InsContext = 9016;
}
