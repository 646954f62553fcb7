#include "modules/exempt/pages/FmDgSchC527PolOrgPaymt.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/schedules/Dm990SchCCalc.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

const TVelmoClass Registered(u"TFmDgSchC527PolOrgPaymt",
                             [](QWidget* parent) -> QWidget* { return new TFmDgSchC527PolOrgPaymt(parent); });

const QStringList StatusTexts = {
    u"Name of Section 527 Organization"_s,
    u"EIN of Section 527 Organization"_s,
    u"Amount paid from filing organization's own internal funds.  Enter -0- if none."_s,
    u"Amount of political contributions recvd and promptly-directly delivered to a separate political org.  Enter "
    u"-0- if none."_s,
};

}  // namespace

TFmDgSchC527PolOrgPaymt::TFmDgSchC527PolOrgPaymt(QWidget* parent) : TFmDgNameFEIN(parent)
{
    setObjectName(u"TFmDgSchC527PolOrgPaymt"_s);
    HelpContext = 129;
    InsContext = 1123;
    SetColumns({u"Name"_s, u"EIN"_s, u"AmtPdFilingOrg"_s, u"AmtPd2SepOrg"_s},
               {u"Name"_s, u"EIN"_s, u"Amt paid from filing org's internal funds. Enter -0- if none."_s,
                u"Amt recvd then delivered to a separate org. Enter -0- if none."_s},
               StatusTexts);
    for (int column = 2; column <= 3; ++column)
        Grid->SetColumnFormat(column, ftInteger);
    // No totals: the list has none.
    LbTotals->hide();
    lbTotal->hide();
}

void TFmDgSchC527PolOrgPaymt::FormShow()
{
    TFmDgNameFEIN::FormShow();
    const int last = Grid->rowCount() - 1;
    if (last >= 0) {
        Table()->SetCurrent(last);
        Grid->setCurrentCell(last, 0);
    }
    if (Dm990SchC)
        Dm990SchC->ceC1cDetail527Orgs->SetText(Table() && Table()->RowCount() > 0 ? u"See Detail"_s : QString());
}

void TFmDgSchC527PolOrgPaymt::ChangeStatusBar(int col)
{
    const int column = col - FixedCols();
    if (column >= 0 && column < StatusTexts.size()) {
        PnStatusBar->setText(StatusTexts[column]);
        return;
    }
    ShowInformation(u"Unrecognized column number ("_s + QString::number(Col() - FixedCols()) + u")"_s);
    PnStatusBar->setText(u"???????"_s);
}
