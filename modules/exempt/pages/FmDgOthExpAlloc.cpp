/*
 * Both other-expense grids share TOthExpDialog. FormCreate makes a TclcOthExp over DmNClc and
 * hides the status bar. FormShow points it at the grid's table before the base shows. Each
 * RecalcGrid recomputes the totals, shows them, then hands on to the base. The allocated grid adds
 * three total labels ahead of the base's grand total and registers under its class name.
 */
#include "modules/exempt/pages/FmDgOthExpAlloc.h"

#include "host/runtime/forms/BoundControls.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"

#include <QBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

TOthExpDialog::TOthExpDialog(QWidget* parent) : TFmGridDlg(parent) { HelpContext = 87; }

TOthExpDialog::~TOthExpDialog() = default;

void TOthExpDialog::FormCreate()
{
    // The calculator is made here, so FormShow and RecalcGrid rely on FormCreate having run first.
    FCalculator = std::make_unique<TclcOthExp>(*DmNClc);
    PnStatusBar->hide();
}

void TOthExpDialog::FormShow()
{
    FCalculator->SetTable(Table());
    TFmGridDlg::FormShow();
    // The preparer goes on where the list ends.
    if (const int last = Grid->rowCount() - 1; last >= 0) {
        Table()->SetCurrent(last);
        Grid->setCurrentCell(last, 0);
    }
}

void TOthExpDialog::RecalcGrid()
{
    FCalculator->CalcTotals();
    ShowTotals();
    TFmGridDlg::RecalcGrid();
}

void TOthExpDialog::ShowTotals() { lbTotal->setText(AmountDisplay(FCalculator->GetTotal())); }

namespace {

QLabel* AllocTotalLabel(TFmGridDlg* dialog, const QString& name)
{
    auto* label = new QLabel(dialog->pnTotals);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each label takes the grand total's width so the totals line up. Every insert goes just
    // before lbTotal, so the labels end up as program services, management, fundraising, then
    // total.
    label->setMinimumWidth(dialog->lbTotal->minimumWidth());
    // Before the base's total, in the order of the columns.
    auto* row = static_cast<QBoxLayout*>(dialog->pnTotals->layout());
    row->insertWidget(row->indexOf(dialog->lbTotal), label);
    return label;
}

}  // namespace

TfmDgOthExpAlloc::TfmDgOthExpAlloc(QWidget* parent) : TOthExpDialog(parent)
{
    setObjectName(u"TfmDgOthExpAlloc"_s);
    InsContext = 9017;
    SetColumns({u"Desc"_s, u"PrgSrv"_s, u"Mgt"_s, u"FundRaise"_s, u"Total"_s},
               {u"Description"_s, u"Program Services"_s, u"Management & General"_s, u"Fundraising"_s, u"Total"_s});
    // Columns 1 to 4 hold amounts; the total, column 4, is read-only because the calculator fills
    // it.
    for (int column = 1; column <= 4; ++column)
        Grid->SetColumnFormat(column, ftInteger);
    Grid->SetColumnReadOnly(4, true);
    lbPrgSrv = AllocTotalLabel(this, u"lbPrgSrv"_s);
    lbMgt = AllocTotalLabel(this, u"lbMgt"_s);
    lbFundRaise = AllocTotalLabel(this, u"lbFundRaise"_s);
}

void TfmDgOthExpAlloc::ShowTotals()
{
    // The three allocation totals are shown first, then the base shows the grand total.
    lbPrgSrv->setText(AmountDisplay(FCalculator->GetTotalPrgSrv()));
    lbMgt->setText(AmountDisplay(FCalculator->GetTotalMgt()));
    lbFundRaise->setText(AmountDisplay(FCalculator->GetTotalFundRs()));
    TOthExpDialog::ShowTotals();
}

static TVelmoClass RegisterFmDgOthExpAlloc(u"TfmDgOthExpAlloc",
                                           [](QWidget* parent) -> QWidget* { return new TfmDgOthExpAlloc(parent); });
