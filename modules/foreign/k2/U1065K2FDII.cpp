/*
 * Fills in the shared K-2 grid page for the FDII apportionment factors: four lines with their edit
 * prefixes and the FDII calculator's line identifiers, the columns with GEN and PAS under "Foreign
 * Source", the FDII calculator and its row maker. The grid page builds, binds and totals the page
 * from these. Each magnifier handler passes its line's number to the other-category dialog.
 */
#include "modules/foreign/k2/U1065K2FDII.h"

#include "host/fedforms/Dmschk2calc.h"
#include "modules/foreign/common/Ovaris.h"

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const TOvarisClass RegisteredFm1065K2FDII(u"TFm1065K2FDII", [](QWidget* p) -> QWidget* { return new TFm1065K2FDII(p); });

}  // namespace

TFm1065K2FDII::TFm1065K2FDII(QWidget* parent)
    : TFmK2GridPage(parent, u"TFm1065K2FDII"_s, u"FDII"_s, DmSchK2->soK2FDII)
{
    BuildGridPage(u"Section 3 - Foreign-Derived Intangible Income (FDII) Deduction Apportionment Factors"_s, {}, {});
}

TFm1065K2FDII::~TFm1065K2FDII() = default;

TclcK2Grid* TFm1065K2FDII::Calculator() const { return DmSchK2->clcFDII.get(); }

void TFm1065K2FDII::CreateAllRecs() { DmSchK2->CreateAllFDIIRecs(); }

const std::vector<TK2GridLine>& TFm1065K2FDII::Lines() const
{
    // QStringList::value gives an empty identifier, not a failure, if the calculator's list holds
    // fewer than four.
    const QStringList& ids = TclcK2FDII::K2_LineID;
    // Built once on the first call, so the returned reference stays valid. The order must follow
    // the calculator's lines.
    static const std::vector<TK2GridLine> lines = {
        {u"1"_s, u"Foreign-derived gross receipts"_s, u"edRcpts"_s, ids.value(0)},
        {u"2"_s, u"Cost of goods sold (COGS)"_s, u"edCOG"_s, ids.value(1)},
        {u"3"_s, u"Partnership deductions allocable to foreign-derived gross receipts"_s, u"edDeduc"_s, ids.value(2)},
        {u"4"_s, u"Other partnership deductions apportioned to foreign-derived gross receipts"_s, u"edOth"_s,
         ids.value(3)},
    };
    return lines;
}

const std::vector<TK2GridColumn>& TFm1065K2FDII::Columns() const
{
    // Two sourcing columns plus GEN and PAS make four entry columns, so each line takes 4 + 1 rows
    // with its total.
    static const std::vector<TK2GridColumn> columns = ColumnsWith({u"GEN"_s, u"PAS"_s});
    return columns;
}

// The string is the line's Number in Lines(), which is how the dialog picks the line.
void TFm1065K2FDII::sbRcptsOthClick() { ShowOtherCat(u"1"_s); }
void TFm1065K2FDII::sbCOGOthClick() { ShowOtherCat(u"2"_s); }
void TFm1065K2FDII::sbDeducOthClick() { ShowOtherCat(u"3"_s); }
void TFm1065K2FDII::sbOthOthClick() { ShowOtherCat(u"4"_s); }
