/*
 * Shows the average adjusted basis of one debt-financed property of the current 990-T activity,
 * and is registered by class name so that another page can open it. The constructor lays out
 * paired first-day and last-day amount edits plus display-only results. On show, the dialog
 * resolves the property row, fetches that row's average-basis table, binds row 0 to the edits and
 * points the Schedule A field at the property's AvgBasis in the activity's debt table. Values are
 * saved on show and restored on a cancelled close, and a close first asks whether to save.
 */
#include "modules/exempt/pages/FmdgT3AvgBasis_20.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

// The activity detail page opens the dialog by its name.
static const TVelmoClass RegisteredfmdgT3AvgBasis_20(u"TfmdgT3AvgBasis_20", [](QWidget* parent) -> QWidget* {
    return new TfmdgT3AvgBasis_20(parent);
});

// n starts as the row passed in, -1 by default, and QoDialogShow replaces it with HandedRow(n).
TfmdgT3AvgBasis_20::TfmdgT3AvgBasis_20(QWidget* parent, int row) : T990TDialog(parent), n(row)
{
    setObjectName(u"TfmdgT3AvgBasis_20"_s);
    setWindowTitle(u"Average Adjusted Basis"_s);
    HelpContext = 44;
    InsContext = 9050;
    // money is an editable amount 15 characters wide; shown is a display-only amount of the same
    // width.
    const auto money = [](const QString& name) { return Amount(name).Chars(15); };
    const auto shown = [](const QString& name) { return Amount(name).Display().Chars(15); };
    BuildPage(this, Page(QString(), {Section(QString(), {
        Row(QString(), {Label(QString(), u"First day of Tax Year"_s), Label(QString(), u"Last day of Tax Year"_s)}),
        Row(u"Original cost of the property:"_s, {money(u"SEdit1"_s), money(u"SEdit2"_s)}),
        Row(u"Allowed and allowable depreciation:"_s, {money(u"SEdit3"_s), money(u"SEdit4"_s)}),
        Row(u"Other adjustments:"_s, {money(u"SEdit5"_s), money(u"SEdit6"_s)}),
        Row(u"Adjusted basis:"_s, {shown(u"SEdit7"_s), shown(u"SEdit8"_s)}),
        Row(u"Average adjusted basis:"_s, {shown(u"edAvg"_s)}),
        Row(u"Allocable to unrelated business use:"_s,
            {Edit(u"edPercent"_s).Type(ftReal).Length(3).Chars(5), Label(QString(), u"%"_s)}),
        Row(u"To Schedule A:"_s, {shown(u"edSchA"_s)}),
        Row({Button(u"bbOK"_s, u"&OK"_s).Pressed([this](QAbstractButton*) { bbOKClick(); }),
             Button(u"bbCancel"_s, u"&Cancel"_s).Pressed([this](QAbstractButton*) { bbCancelClick(); })}),
    })}));
}

// The table pointer is cleared on create and set again only by QoDialogShow.
void TfmdgT3AvgBasis_20::QoDialogCreate() { soSch = nullptr; }

void TfmdgT3AvgBasis_20::QoDialogShow()
{
    const int activity = CurrentActivity();
    // The row is resolved before any table is fetched, because both lookups below take n.
    n = HandedRow(n);
    // With no Dm990T, or no table for this activity and row, soSch is null and the throw below
    // stops the show.
    soSch = Dm990T ? Dm990T->Getso990TSchADebtAvgBasis(activity, n) : nullptr;
    if (!soSch)
        throw Exception(u"There is no debt-financed property to show the average basis of."_s);
    // The figures live in row 0, which must exist before the edits bind to it.
    soSch->EnsureRow(0);
    BindRow(soSch, {{u"SEdit1", u"CostF"}, {u"SEdit2", u"CostL"}, {u"SEdit3", u"DeprF"}, {u"SEdit4", u"DeprL"},
                    {u"SEdit5", u"OtherF"}, {u"SEdit6", u"OtherL"}, {u"SEdit7", u"AdjBasisF"},
                    {u"SEdit8", u"AdjBasisL"}, {u"edAvg", u"AvgBasis"}, {u"edPercent", u"BusPct"}});
    // What reaches Schedule A: the property's own average basis.
    TCalcSchedule* debt = Dm990T->Getso990TSchADebt(activity);
    // The Schedule A field is bound only when n is a row of the activity's debt table; otherwise
    // it gets null. With 3 rows, n = 2 binds row 2's AvgBasis, and n = 3 or -1 binds nothing.
    if (auto* toSchA = FindControl<TSEdit>(this, u"edSchA"_s))
        toSchA->SetCalc(debt && n >= 0 && n < debt->RowCount() ? debt->GetSchItem(n, u"AvgBasis") : nullptr);
    // Saved after binding and before the recalculation, so Cancel brings back what the table held
    // when the dialog opened.
    SaveForCancel();
    QoDialogRecalculate(this);
}

// QueryUserToSave(false) alone decides whether the dialog may close.
void TfmdgT3AvgBasis_20::QoDialogCloseQuery(bool& canClose) { canClose = QueryUserToSave(false); }

// Puts back the values SaveForCancel took when the close was a cancel.
void TfmdgT3AvgBasis_20::QoDialogClose() { RestoreIfCancelled(); }
