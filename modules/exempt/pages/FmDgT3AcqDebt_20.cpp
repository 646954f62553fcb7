/*
 * Edits row 0 of a debt-financed property's acquisition-debt schedule: the months held, twelve
 * monthly principal amounts, their average, the business-use percent and the total. Show looks up
 * the schedule for the current activity and the handed row, binds each edit to a field and saves
 * the values so Cancel can restore them. Recalculation enables the month and result edits only
 * while the month count is above zero. The exit check corrects or refuses the month count, and
 * close restores values on cancel and drops a row holding only a month count.
 */
#include "modules/exempt/pages/FmDgT3AcqDebt_20.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/log/Log.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

// The activity detail page opens the dialog by its name.
static const TVelmoClass RegisteredFmDgT3AcqDebt_20(u"TFmDgT3AcqDebt_20", [](QWidget* parent) -> QWidget* {
    return new TFmDgT3AcqDebt_20(parent);
});

namespace {

const char16_t* const MonthsField = u"Number of calendar months during the tax year the organization held the property";

}  // namespace

TFmDgT3AcqDebt_20::TFmDgT3AcqDebt_20(QWidget* parent, int row) : T990TDialog(parent), n(row)
{
    setObjectName(u"TFmDgT3AcqDebt_20"_s);
    setWindowTitle(u"Average Acquisition Indebtedness"_s);
    HelpContext = 44;
    InsContext = 9050;
    const auto exit = [this](TSEdit* edit) { SEdit1Exit(edit); };

    std::vector<TRowDef> months;
    // The Month 1 to Month 12 rows use SEdit2 to SEdit13, one number above the month.
    for (int i = 1; i <= 12; ++i)
        months.push_back(Row(u"Month "_s + QString::number(i) + u':',
                             {Amount(u"SEdit"_s + QString::number(i + 1)).Chars(15)}));

    std::vector<TSectionDef> sections = {
        Section(QString(), {
            Row(u"Number of calendar months during the tax year the organization held the property:"_s,
                {Edit(u"SEdit1"_s).Length(2).Chars(4).Exit(exit)}),
        }),
        Section(u"Amount of the outstanding principal debt on the first day of each calendar month:"_s,
                std::move(months)),
        Section(QString(), {
            Row(u"Average acquisition indebtedness for the year: (Sum debt / months held)"_s,
                {Amount(u"SEdit14"_s).Display().Chars(15).Exit(exit)}),
            Row(u"Allocable to unrelated business use:"_s,
                {Edit(u"edPercent"_s).Type(ftReal).Length(3).Chars(5).Exit(exit), Label(QString(), u"%"_s)}),
            Row(u"Total avg acquisition indebtedness"_s, {Amount(u"edTotal"_s).Display().Chars(15).Exit(exit)}),
            Row({Button(u"bbOK"_s, u"&OK"_s).Pressed([this](QAbstractButton*) { bbOKClick(); }),
                 Button(u"bbCancel"_s, u"&Cancel"_s).Pressed([this](QAbstractButton*) { bbCancelClick(); })}),
        }),
    };
    // The edit names built here are the ones BindRow ties to the schedule's fields in
    // QoDialogShow.
    BuildPage(this, Page(QString(), std::move(sections)));
}

void TFmDgT3AcqDebt_20::QoDialogCreate() { soSch = nullptr; }

void TFmDgT3AcqDebt_20::QoDialogShow()
{
    // A dialog opened by its name still has n at -1, so HandedRow supplies the row here.
    n = HandedRow(n);
    soSch = Dm990T ? Dm990T->Getso990TSchADebtAcqDebt(CurrentActivity(), n) : nullptr;
    LogData(u"Setup"_s);
    LogData(u"Assigned(soSch) "_s + (soSch ? u"True"_s : u"False"_s));
    if (!soSch)
        throw Exception(u"There is no debt-financed property to show the acquisition debt of."_s);
    // Row 0 must exist before BindRow ties the edits to its fields.
    soSch->EnsureRow(0);
    BindRow(soSch, {{u"SEdit1", u"NumMo"},  {u"SEdit2", u"Mo1"},    {u"SEdit3", u"Mo2"},   {u"SEdit4", u"Mo3"},
                    {u"SEdit5", u"Mo4"},    {u"SEdit6", u"Mo5"},    {u"SEdit7", u"Mo6"},   {u"SEdit8", u"Mo7"},
                    {u"SEdit9", u"Mo8"},    {u"SEdit10", u"Mo9"},   {u"SEdit11", u"Mo10"}, {u"SEdit12", u"Mo11"},
                    {u"SEdit13", u"Mo12"},  {u"SEdit14", u"Avg"},   {u"edPercent", u"BusPct"},
                    {u"edTotal", u"Total"}});
    // The values are saved before the first recalculation, so Cancel returns to what the row held
    // when the dialog opened.
    SaveForCancel();
    QoDialogRecalculate(this);
}

void TFmDgT3AcqDebt_20::QoDialogRecalculate(QObject* sender)
{
    T990TDialog::QoDialogRecalculate(sender);
    // A count of 0, or a row that is missing, keeps the month amounts, the average, the percent
    // and the total disabled.
    const bool held = soSch && soSch->RowCount() > 0 && soSch->GetSchItem(0, u"NumMo")->AsAmount() > 0;
    for (int i = 2; i <= 14; ++i)
        EnableControl(FindControl<QWidget>(this, u"SEdit"_s + QString::number(i)), held);
    EnableControls(FindControls(this, {u"edPercent", u"edTotal"}), 1, held);
}

void TFmDgT3AcqDebt_20::SEdit1Exit(TSEdit* edit)
{
    if (!soSch || soSch->RowCount() == 0)
        return;
    ICalcElement* months = soSch->GetSchItem(0, u"NumMo");
    // The count is read from the schedule element, not from the edit that was left. An empty count
    // fails toInt, so it is refused like any other text.
    const QString text = months->AsText().trimmed();
    bool number = false;
    const int count = text.toInt(&number);
    if (!number) {
        // Focus goes back to the month count only when that edit is the one being left; leaving
        // another edit with a bad count still raises the error.
        if (edit->objectName() == u"SEdit1")
            edit->ResumeFocus();
        throw EInvalidEntry(QString::fromUtf16(MonthsField) + u": \""_s + text +
                            u"\" is not a number of months; enter a number from 1 to 12"_s);
    }
    if (count < 1 || count > 12) {
        // A count such as 0 or 15 becomes 12, and the edit is refreshed from the element so it
        // shows the corrected value.
        months->SetText(u"12"_s);
        if (auto* monthsEdit = FindControl<TSEdit>(this, u"SEdit1"_s))
            monthsEdit->UpdateFromElement();
    }
}

void TFmDgT3AcqDebt_20::QoDialogCloseQuery(bool& canClose) { canClose = QueryUserToSave(false); }

void TFmDgT3AcqDebt_20::QoDialogClose()
{
    // Restoring has to come first, so that the empty-row test sees the values that are kept.
    RestoreIfCancelled();
    // A month count alone is no acquisition debt.
    if (soSch && soSch->RowCount() > 0 && soSch->EmptyRecord(0, {u"NumMo"_s}))
        soSch->DeleteRecord(0);
}
