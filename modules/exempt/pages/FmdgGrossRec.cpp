/*
 * TTotalsDialog is a modal dialog that runs a given calculation when it is shown, before putting
 * focus on a named edit, and again on each recalculation. Buttons gives subclasses OK and Cancel
 * wired to the dialog. TfmdgGrossRec binds three gross receipt entries and a display-only average
 * to DmNClc elements, with CalcGrossReceipts as its calculation.
 */
#include "modules/exempt/pages/FmdgGrossRec.h"

#include "host/runtime/forms/PageDef.h"
#include "modules/exempt/core/DmNCalc.h"

using namespace Qt::StringLiterals;
using namespace PageDef;

// An empty calculation is allowed; both places that call it check first.
TTotalsDialog::TTotalsDialog(QWidget* parent, std::function<void()> calculation, QString firstEdit)
    : TQoDialog(parent), FCalculation(std::move(calculation)), FFirstEdit(std::move(firstEdit))
{
}

std::vector<TControlDef> TTotalsDialog::Buttons(TTotalsDialog* dialog)
{
    return {Button(u"bbOK"_s, u"OK"_s).Pressed([dialog](QAbstractButton*) { dialog->OkClick(); }),
            Button(u"bbCancel"_s, u"Cancel"_s).Pressed([dialog](QAbstractButton*) { dialog->CancelClick(); })};
}

void TTotalsDialog::QoDialogShow()
{
    // The total shows what the elements hold now, before the first entry.
    if (FCalculation)
        FCalculation();
    // The focus moves after the calculation, so the first edit already sits beside a current
    // total.
    SetFocusControl(FFirstEdit);
}

void TTotalsDialog::QoDialogRecalculate(QObject*)
{
    if (FCalculation)
        FCalculation();
}

// The lambda reads the global DmNClc each time it runs, not once when the dialog is built.
TfmdgGrossRec::TfmdgGrossRec(QWidget* parent)
    : TTotalsDialog(parent, [] { DmNClc->CalcGrossReceipts(); }, u"SEdit1"_s)
{
    setObjectName(u"TfmdgGrossRec"_s);
    setWindowTitle(u"Gross Receipts Test"_s);
    HelpContext = 75;
    InsContext = 9005;
    const QString dm = u"DmNClc."_s;
    BuildPage(this, Page(u"Gross Receipts Test"_s, {Section(QString(), {
        Note(u"Enter the organization's gross receipts for the current and,"_s),
        Note(u"if in existence, the immediately two preceding tax years."_s),
        Note(u"If in existence for less than a year, include pledges in"_s),
        Note(u"current year receipts.  (See instructions)"_s),
        Row(u"Current year:"_s, {Amount(u"SEdit1"_s, dm + u"ceGenGrossRec1"_s)}),
        Row(u"Last year:"_s, {Amount(u"SEdit2"_s, dm + u"ceGenGrossRec2"_s)}),
        Row(u"Two years back:"_s, {Amount(u"SEdit3"_s, dm + u"ceGenGrossRec3"_s)}),
        Row(u"Average:"_s, {Amount(u"SEdit4"_s, dm + u"ceGenGrossRecAvg"_s).Display()}),
        Row(Buttons(this)),
    })}));
}
