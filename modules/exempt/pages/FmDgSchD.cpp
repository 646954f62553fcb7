/*
 * Three Schedule D list dialogs, each opening on its last row and sizing its columns by character
 * count. The fixed-asset and investment dialogs build a calculator in FormCreate, point it at the
 * table in FormShow, and in RecalcGrid fill their total labels from its CalcTotals. The
 * liabilities dialog adds a federal tax edit bound by calc name to the totals panel. Its total is
 * the list total plus that tax.
 */
#include "modules/exempt/pages/FmDgSchD.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/forms/BoundControls.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/schedules/Dm990SchDCalc.h"

#include <QBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Registers each dialog's class name with a factory that builds it under the given parent.
const TVelmoClass RegisteredFmDgSchDDescInv(u"TFmDgSchDDescInv",
                                    [](QWidget* parent) -> QWidget* { return new TFmDgSchDDescInv(parent); });
const TVelmoClass RegisteredFmDgSchDInvest(u"TFmDgSchDInvest",
                                   [](QWidget* parent) -> QWidget* { return new TFmDgSchDInvest(parent); });
const TVelmoClass RegisteredFmdgSchDOthLiab(u"TFmdgSchDOthLiab",
                                    [](QWidget* parent) -> QWidget* { return new TFmdgSchDOthLiab(parent); });

// Widths are set from column 0 in order, so columns past the list keep their width. Each width is
// the character count plus 3, times the width of a 0: an entry of 9 gives twelve zero-widths.
void SetWidths(TFmGridDlg& dialog, std::initializer_list<int> characters)
{
    const QFontMetrics metrics(dialog.Grid->font());
    int column = 0;
    for (int width : characters)
        dialog.Grid->setColumnWidth(column++, metrics.horizontalAdvance(u'0') * (width + 3));
}

// The preparer goes on where the list ends.
void ToLastRow(TFmGridDlg& dialog)
{
    // An empty grid is left alone. Otherwise the schedule's current record and the grid cursor
    // both go to the last row, first column.
    if (const int last = dialog.Grid->rowCount() - 1; last >= 0) {
        dialog.Table()->SetCurrent(last);
        dialog.Grid->setCurrentCell(last, 0);
    }
}

}  // namespace

// ---------------------------------------------------------------- other fixed assets

TFmDgSchDDescInv::TFmDgSchDDescInv(QWidget* parent) : TFmGridDlg(parent)
{
    setObjectName(u"TFmDgSchDDescInv"_s);
    HelpContext = 142;
    InsContext = 9031;
    // Fields, captions and status texts are given in the same column order.
    SetColumns({u"Description"_s, u"CostBasisInv"_s, u"CostBasisOther"_s, u"Depr"_s, u"BookValue"_s},
               {u"Description"_s, u"Cost or Other Basis (Investment)"_s, u"Cost or Other Basis (Other)"_s,
                u"Depreciation"_s, u"Book Value"_s},
               {u"Description"_s, u"Cost or Other Basis used to value Investment"_s,
                u"Cost or Other Basis used to value Other Asset"_s, u"Depreciation of Security or Investment"_s,
                u"Book Value"_s});
    for (int column = 1; column <= 4; ++column)
        Grid->SetColumnFormat(column, ftInteger);
    // The book value is the two costs less the depreciation.
    Grid->SetColumnReadOnly(4, true);
    SetWidths(*this, {25, 9, 9, 9, 9});
    // Three labels beside lbTotal hold the investment-cost, other-cost and depreciation totals;
    // RecalcGrid fills them.
    lbInv = AddTotalLabel(u"lbInv"_s, false);
    lbOther = AddTotalLabel(u"lbOther"_s, false);
    lbZaz = AddTotalLabel(u"lbZaz"_s, false);
}

TFmDgSchDDescInv::~TFmDgSchDDescInv() = default;

// FormShow and RecalcGrid use clc, so it must exist before either runs.
void TFmDgSchDDescInv::FormCreate() { clc = std::make_unique<TclcSchDDescInv>(); }

void TFmDgSchDDescInv::FormShow()
{
    clc->SetTable(Table());
    TFmGridDlg::FormShow();
    ToLastRow(*this);
}

// The totals are computed first and then formatted by AmountDisplay. lbTotal shows the book value
// total, and the base recalculation runs last.
void TFmDgSchDDescInv::RecalcGrid()
{
    clc->CalcTotals();
    lbInv->setText(AmountDisplay(clc->GetTotCostInv()));
    lbOther->setText(AmountDisplay(clc->GetTotCostOth()));
    lbZaz->setText(AmountDisplay(clc->GetTotDepr()));
    lbTotal->setText(AmountDisplay(clc->GetTotBkVal()));
    TFmGridDlg::RecalcGrid();
}

// ---------------------------------------------------------------- investments

TFmDgSchDInvest::TFmDgSchDInvest(QWidget* parent) : TFmGridDlg(parent)
{
    setObjectName(u"TFmDgSchDInvest"_s);
    HelpContext = 124;
    InsContext = 9007;
    SetColumns({u"Description"_s, u"BookValue"_s, u"Method"_s}, {u"Description"_s, u"BookValue"_s, u"Method"_s},
               {u"Description of Security or Category"_s, u"Book Value"_s,
                u"Method of Valuation (C)ost or (M)arket value at End-Of Year"_s});
    Grid->SetColumnFormat(1, ftInteger);
    // The valuation method takes only the letters C or M.
    SetLetterColumn(2, u"CM"_s);
    SetWidths(*this, {29, 9, 4});
}

TFmDgSchDInvest::~TFmDgSchDInvest() = default;

void TFmDgSchDInvest::FormCreate() { clc = std::make_unique<TclcSchDInvest>(); }

void TFmDgSchDInvest::FormShow()
{
    clc->SetTable(Table());
    TFmGridDlg::FormShow();
    ToLastRow(*this);
}

void TFmDgSchDInvest::RecalcGrid()
{
    clc->CalcTotals();
    lbTotal->setText(AmountDisplay(clc->GetTotBkVal()));
    TFmGridDlg::RecalcGrid();
}

// ---------------------------------------------------------------- other liabilities

TFmdgSchDOthLiab::TFmdgSchDOthLiab(QWidget* parent) : TFmDgSimple(parent)
{
    setObjectName(u"TFmdgSchDOthLiab"_s);
    HelpContext = 124;
    InsContext = 9007;
    SetColumns({u"Description"_s, u"Amount"_s}, {u"Description"_s, u"Amount"_s},
               {u"Description of Other Liabilities"_s, u"Amount"_s});
    SetWidths(*this, {24, 9});
    // The federal income tax is entered beside the list: a whole-dollar
    // amount bound to Schedule D, put back by Cancel with every other entry.
    auto* caption = new QLabel(u"Federal Tax  $"_s, pnTotals);
    // The edit binds by calc name to Schedule D's federal tax. It takes up to nine digits and is
    // displayed twelve characters wide.
    SEdit1 = new TSEdit(pnTotals);
    SEdit1->setObjectName(u"SEdit1"_s);
    SEdit1->SetFieldType(ftInteger);
    SEdit1->SetMaxLength(9);
    SEdit1->SetDisplayWidth(12);
    SEdit1->SetCalcNm(u"Dm990SchD.ceD10OthrLiabFedTax"_s);
    caption->setBuddy(SEdit1);
    // The caption, the edit and a 24-pixel gap are inserted ahead of whatever the totals row
    // already holds.
    auto* row = static_cast<QBoxLayout*>(pnTotals->layout());
    row->insertWidget(0, caption);
    row->insertWidget(1, SEdit1);
    row->insertSpacing(2, 24);
    // Leaving the tax edit recalculates, so the shown total takes in the new tax at once.
    SEdit1->OnExit = [this](TSEdit*) { RecalcGrid(); };
}

void TFmdgSchDOthLiab::FormShow()
{
    TFmDgSimple::FormShow();
    ToLastRow(*this);
}

// The base recalculation runs first, and lbTotal is then overwritten. A missing Totals or an
// unbound calc counts as 0: liabilities of 1500 and a tax of 200 show 1700.
void TFmdgSchDOthLiab::RecalcGrid()
{
    TFmDgSimple::RecalcGrid();
    // The line's total is the liabilities listed and the federal tax, added
    // whatever the rows hold.
    qint64 total = Totals() ? Totals()->Total() : 0;
    if (ICalcElement* tax = SEdit1->Calc())
        total += tax->AsAmount();
    lbTotal->setText(AmountDisplay(QString::number(total)));
}
