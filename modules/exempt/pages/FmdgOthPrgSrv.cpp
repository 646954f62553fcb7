/*
 * A grid dialog of program services with description, grants and expense columns, plus a grants
 * total label added just before the base's total label. FormCreate creates a TclcOthPrgSrv over
 * DmNClc, and FormShow and RecalcGrid use it without a null check, so FormCreate must run first.
 * RecalcGrid puts the grants total in lbGrants and the expenses total in lbTotal.
 */
#include "modules/exempt/pages/FmdgOthPrgSrv.h"

#include "host/runtime/forms/BoundControls.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/FmdgOthPrgSrv2.h"

#include <QBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

TfmdgOthPrgSrv::TfmdgOthPrgSrv(QWidget* parent) : TFmGridDlg(parent)
{
    setObjectName(u"TfmdgOthPrgSrv"_s);
    HelpContext = 88;
    InsContext = 9011;
    const QString status = u"Enter Grants and Allocations and Program Service Expenses only for 501(c)(3) and (4) "
                           u"orgs and 4947(a)(1) nonexempt charitable trusts"_s;
    SetColumns({u"Desc"_s, u"Grants"_s, u"Exp"_s}, {u"Description"_s, u"Grants and Allocations"_s,
               u"Prg Service Expenses"_s}, {status, status, status});
    PnStatusBar->setText(status);
    Grid->SetColumnFormat(1, ftInteger);
    Grid->SetColumnFormat(2, ftInteger);
    // The static_cast needs pnTotals to have a box layout; inserting at lbTotal's index places the
    // grants total just left of it.
    lbGrants = new QLabel(pnTotals);
    lbGrants->setObjectName(u"lbGrants"_s);
    lbGrants->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbGrants->setMinimumWidth(lbTotal->minimumWidth());
    auto* row = static_cast<QBoxLayout*>(pnTotals->layout());
    row->insertWidget(row->indexOf(lbTotal), lbGrants);
}

TfmdgOthPrgSrv::~TfmdgOthPrgSrv() = default;

void TfmdgOthPrgSrv::FormCreate() { FCalculator = std::make_unique<TclcOthPrgSrv>(*DmNClc); }

void TfmdgOthPrgSrv::FormShow()
{
    // The calculator gets the table before the base's show runs, and the last row is shown
    // afterwards.
    FCalculator->SetTable(Table());
    TFmGridDlg::FormShow();
    ShowLastRow(this);
}

void TfmdgOthPrgSrv::RecalcGrid()
{
    // Totals are computed before the labels are set, and the base's recalculation runs last.
    FCalculator->CalcTotals();
    lbGrants->setText(AmountDisplay(QString::number(FCalculator->FTotGrants)));
    lbTotal->setText(AmountDisplay(QString::number(FCalculator->FTotExpenses)));
    TFmGridDlg::RecalcGrid();
}

static TVelmoClass RegisterFmdgOthPrgSrv(u"TfmdgOthPrgSrv",
                                         [](QWidget* parent) -> QWidget* { return new TfmdgOthPrgSrv(parent); });
