#include "modules/foreign/k2/DgK2AssetsCFC.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/forms/BoundControls.h"
#include "modules/foreign/common/Ovaris.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

const TOvarisClass RegisteredFmDgK2AssetsCFC(u"TFmDgK2AssetsCFC", [](QWidget* parent) -> QWidget* {
    return new TFmDgK2AssetsCFC(parent);
});

}  // namespace

TFmDgK2AssetsCFC::TFmDgK2AssetsCFC(QWidget* parent)
    : TFmDgK2StockByCorp(parent, ClassName(),
                         {{u"CorpName", u"Corporation name", ftGeneral, 25, u"Corporation name"},
                          {u"StockPct", u"Pct of voting stock owned", ftOrdinal, 3,
                           u"Percentage of voting stock owned by the S-Corp/Pship"},
                          {u"StockValue", u"Value of owned stock", ftInteger, 8, u"Value of the voting stock owned"}},
                         u"8"_s, u"CFCCatTot"_s)
{
}

TFmDgK2AssetsCFC::~TFmDgK2AssetsCFC() = default;

void TFmDgK2AssetsCFC::SetCalculatorTable()
{
    if (!clc)
        clc = std::make_unique<TclcK2AssetsCFC>();
    clc->SetTable(Table());
}

void TFmDgK2AssetsCFC::ShowTotals()
{
    if (!clc)
        return;
    // Totals are recalculated before each display; with no calculator yet, nothing is shown.
    clc->CalcTotals();
    lbTotal->setText(AmountDisplay(QString::number(clc->GetTotal())));
}
