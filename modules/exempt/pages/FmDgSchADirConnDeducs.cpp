/*
 * Lists the directly connected deductions of the current investment line of the current activity.
 * The selected deduction is edited through controls bound by path to the deduction table's current
 * row. QoDialogShow fetches the table into soThis, fills the list with one tab-separated entry per
 * row and selects a row. lsClick then makes the list selection the table's current row, so the
 * controls follow it. Add and Delete change the table and the list together, keeping each list
 * index equal to its table row. Recalculation and leaving the description rewrite the selected
 * entry's text.
 */
#include "modules/exempt/pages/FmDgSchADirConnDeducs.h"

#include "host/app/Help.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/GenInfoCommon.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

// The activity detail page opens the dialog by its name.
static const TVelmoClass RegisteredFmDgSchADirConnDeducs(u"TFmDgSchADirConnDeducs", [](QWidget* parent) -> QWidget* {
    return new TFmDgSchADirConnDeducs(parent);
});

namespace {

// The path has no row index; the bound controls read whichever deduction row lsClick has made
// current.
QString DeductionPath(const QString& field) { return u"Dm990T.so990TSchA.soInvInc.soDeduc."_s + field; }

// The controls a deduction's row fills; enabled only while one is selected.
const std::initializer_list<const char16_t*> RowControls = {u"edInvInc", u"SEdit21", u"sbDirConn", u"SEdit65",
                                                             u"SEdit1"};

// The current investment-income line of the current activity.
int InvestmentRow(int activity)
{
    TCalcSchedule* invest = Dm990T ? Dm990T->Getso990TSchAInvInc(activity) : nullptr;
    // This is -1 when the 990-T module or the activity's investment table is absent.
    return invest ? invest->Current() : -1;
}

}  // namespace

TFmDgSchADirConnDeducs::TFmDgSchADirConnDeducs(QWidget* parent) : T990TDialog(parent)
{
    setObjectName(u"TFmDgSchADirConnDeducs"_s);
    setWindowTitle(u"Directly connected deductions"_s);
    BuildPage(this, Page(QString(), {Section(QString(), {
        PageDef::Row({List(u"ls"_s, {30, 42}).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
        PageDef::Row({Button(u"bbAdd"_s, u"Add"_s).Pressed([this](QAbstractButton*) {
                          GenInfo::Guarded(this, [this] { bbAddClick(); });
                      }),
                      Button(u"bbDelete"_s, u"Delete"_s).Pressed([this](QAbstractButton*) {
                          GenInfo::Guarded(this, [this] { bbDeleteClick(); });
                      }),
                      Button(u"bbClose"_s, u"Close"_s).Pressed([this](QAbstractButton*) { bbOKClick(); }),
                      Button(u"bbHelp"_s, u"Help"_s).Pressed([this](QAbstractButton*) { ShowHelpFor(this); })}),
        PageDef::Row(u"Description of income"_s,
                     {Edit(u"edInvInc"_s, DeductionPath(u"Desc"_s)).Length(25).Exit([this](TSEdit* e) { edInvIncExit(e); })}),
        PageDef::Row(u"Itemized expenses"_s,
                     {Amount(u"SEdit21"_s, DeductionPath(u"ExpTotal"_s)).Read().Chars(15).Detail(u"sbDirConn"_s).EnterDetail(
                         [this](TSEdit*) { GenInfo::Guarded(this, [this] { sbDirConnClick(); }); })}),
        PageDef::Row(u"If property is shared between exempt and non-exempt activities, enter the percentage "
                     u"allocable to the non-exempt activity"_s,
                     {Edit(u"SEdit65"_s, DeductionPath(u"Percent"_s)).Type(ftReal).Length(7).Chars(8),
                      Label(QString(), u"%"_s)})
            .Across(),
        PageDef::Row(u"Deduction allowed"_s, {Amount(u"SEdit1"_s, DeductionPath(u"Deduc"_s)).Display().Chars(15)}),
    })}));
}

void TFmDgSchADirConnDeducs::QoDialogCreate()
{
    // soThis stays null until QoDialogShow finds the table. In between, Selected gives -1 and
    // FillList gives an empty list.
    soThis = nullptr;
    T990TDialog::QoDialogCreate();
}

QString TFmDgSchADirConnDeducs::Entry(int row) const
{
    const auto cell = [this, row](const char16_t* column) { return soThis->GetSchItem(row, column)->AsText(); };
    const auto amount = [&](const char16_t* column) {
        const QString text = cell(column).trimmed();
        // A blank amount stays blank; text that does not parse as a number becomes 0. The result
        // is right-justified to ten characters so that the tab columns line up.
        return (text.isEmpty() ? QString() : GenInfo::Commas(text.toLongLong())).rightJustified(10);
    };
    // The list shows description, expenses and deduction allowed. The percentage is not shown.
    return cell(u"Desc") + u'\t' + amount(u"ExpTotal") + u'\t' + amount(u"Deduc");
}

int TFmDgSchADirConnDeducs::Selected() const
{
    const int row = ls->currentRow();
    // This rejects a list row with no table row behind it. For example, list row 3 with a 3-row
    // table gives -1.
    return soThis && row >= 0 && row < soThis->RowCount() ? row : -1;
}

void TFmDgSchADirConnDeducs::FillList()
{
    QStringList lines;
    // The soThis test in the condition gives an empty list when there is no table.
    for (int row = 0; soThis && row < soThis->RowCount(); ++row)
        lines << Entry(row);
    ls->SetLines(lines);
}

void TFmDgSchADirConnDeducs::QoDialogShow()
{
    const int activity = CurrentActivity();
    // The table is looked up again on each showing, for the activity and investment line current
    // at that moment.
    soThis = Dm990T ? Dm990T->Getso990TSchAInvIncDeducs(activity, InvestmentRow(activity)) : nullptr;
    FillList();
    if (soThis && soThis->RowCount() > 0) {
        const int current = soThis->Current();
        // A current row that is out of range falls back to the first deduction. For example,
        // current -1 with four rows selects row 0.
        ls->setCurrentRow(current >= 0 && current < soThis->RowCount() ? current : 0);
    }
    // lsClick runs even with nothing selected, so the row controls start disabled in that case.
    lsClick();
    QoDialogRecalculate(this);
}

void TFmDgSchADirConnDeducs::lsClick()
{
    const int row = Selected();
    if (row >= 0) {
        // The calc layer is released before SetCurrent and set up again after it, so the bindings
        // are rebuilt on the new row.
        ReleaseCalcLayer();
        soThis->SetCurrent(row);
        SetupCalcLayer();
    }
    EnableControls(FindControls(this, RowControls), int(RowControls.size()) - 1, row >= 0);
}

void TFmDgSchADirConnDeducs::bbAddClick()
{
    if (!soThis)
        return;
    const int activity = CurrentActivity();
    const int invest = InvestmentRow(activity);
    // A new deduction starts with its investment line's description and 100 percent allocable. It
    // is appended to the list and selected at the row AddRow returned.
    const int row = soThis->AddRow();
    soThis->GetSchItem(row, u"Desc")->SetText(
        Dm990T->Getso990TSchAInvInc(activity)->GetSchItem(invest, u"Description")->AsText());
    soThis->GetSchItem(row, u"Percent")->SetText(u"100"_s);
    ls->addItem(Entry(row));
    ls->setCurrentRow(row);
    // lsClick binds the controls to the new row before focus moves to its description.
    lsClick();
    if (auto* description = FindControl<QWidget>(this, u"edInvInc"_s))
        description->setFocus(Qt::OtherFocusReason);
}

void TFmDgSchADirConnDeducs::bbDeleteClick()
{
    const int row = Selected();
    if (row < 0) {
        ShowInformation(u"No item selected"_s);
        return;
    }
    // The table row goes between releasing and setting up the calc layer. The list item goes next,
    // so indices still match. The next item down is selected, or the new last item when the last
    // one was deleted. For example, deleting row 2 of three leaves two, and min(2, 1) selects row
    // 1.
    ReleaseCalcLayer();
    soThis->DeleteRecord(row);
    SetupCalcLayer();
    delete ls->takeItem(row);
    if (ls->count() > 0)
        ls->setCurrentRow(std::min(row, ls->count() - 1));
    lsClick();
    // The recalculation runs after the delete so that figures reflect the remaining deductions.
    QoDialogRecalculate(this);
}

void TFmDgSchADirConnDeducs::RefreshEntry()
{
    if (const int row = Selected(); row >= 0)
        ls->item(row)->setText(Entry(row));
}

// Leaving the description edit puts the typed text into the list entry.
void TFmDgSchADirConnDeducs::edInvIncExit(TSEdit*) { RefreshEntry(); }

void TFmDgSchADirConnDeducs::QoDialogRecalculate(QObject* sender)
{
    T990TDialog::QoDialogRecalculate(sender);
    const int row = Selected();
    // The base has recalculated the deduction allowed first. The entry is rewritten only when its
    // text differs.
    if (row >= 0 && ls->item(row)->text() != Entry(row))
        RefreshEntry();
}

void TFmDgSchADirConnDeducs::sbDirConnClick()
{
    const int row = Selected();
    if (row < 0 || !Dm990T)
        return;
    const int activity = CurrentActivity();
    // Opens the expense grid of the selected deduction, tied to the itemized-expenses edit. Its
    // entry is refreshed afterwards because the expenses may have changed.
    Grid990T::Show(this, u"Directly connected deductions"_s, u"TFmDgSimple"_s, FindControl<TSEdit>(this, u"SEdit21"_s),
                   Dm990T->Getso990TSchAInvIncDeducsExpSch(activity, InvestmentRow(activity), row));
    RefreshEntry();
}
