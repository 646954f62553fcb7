/*
 * Builds the grants detail page over the grant rows of DmNClc->soGrantAlloc. It shows a tabbed
 * list of grants with Add and Delete buttons, cash, property and total labels, and the selected
 * grant's fields, each bound to kGrantAllocRow plus a field name. The TDetailListPage base draws
 * the list through Table() and MakeListEntry. PageTurn sets the year and the 990 or 990-EZ titles
 * and refills the list at the schedule's current row. Recalculate reruns the schedule, rewrites
 * the list and fills the totals. The check boxes and edits open only while a row is selected, and
 * the six property fields only when that row's NonCash is "Y".
 */
#include "modules/exempt/pages/FmGrantAlloc.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/EntryChecks.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// A control's binding is this prefix plus a field name; for example, kGrantAllocRow + "Amount"
// gives "DmNClc.soGrantAlloc.Amount".
const QString kGrantAllocRow = u"DmNClc.soGrantAlloc."_s;

// The fields of the property given, asked only when it was not cash.
const char16_t* const kNonCashEdits[] = {u"SEdit6", u"SEdit7", u"SEdit11", u"SEdit10", u"SEdit12", u"SEdit3"};

}  // namespace

TfmGrantAlloc::TfmGrantAlloc(QWidget* parent) : TDetailListPage(parent)
{
    setObjectName(u"TfmGrantAlloc"_s);
    setWindowTitle(u"fmGrantAlloc"_s);
    HelpContext = 37;
    InsContext = 1010;
    // After any Yes/No box is clicked, the enabling runs again for the current selection, so an
    // answer to the non-cash question can open or close the property fields at once.
    const auto enabling = [this](TQoCheckBox*) { EnableEdits(SelectedRow() >= 0); };
    // Makes the Yes/No pair of check boxes for one field and gives both boxes the enabling handler
    // above.
    const auto yesNo = [&enabling](const QString& yes, const QString& no, const QString& field) {
        std::vector<TControlDef> pair = YesNo(yes, no, kGrantAllocRow + field);
        for (TControlDef& box : pair)
            box.Click(enabling);
        return pair;
    };
    BuildPage(this, Page(u"Grants and Allocations"_s, {
        Section(QString(), {
            Row({Label(u"lbTitle1"_s, u"Form 990"_s).To(&lbTitle1),
                 Label(u"lbTitle2"_s, u"Line 22 - Grants and Allocations"_s).To(&lbTitle2),
                 Label(u"lbYear"_s).To(&lbYear)}),
            Row({List(u"ls"_s, {46, 61, 76}).Rows(8).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })})
                .Across(),
            Row({Button(u"bnNewBusiness"_s, u"Add"_s).Pressed([this](QAbstractButton*) { AddClick(); }),
                 Button(u"bnDelete"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { DeleteClick(); })}),
            Row(u"Totals:  cash, property, total"_s,
                {Label(u"lbCash"_s).To(&lbCash), Label(u"lbNonCash"_s).To(&lbNonCash),
                 Label(u"lbTotal"_s).To(&lbTotal)}),
        }),
        Section(u"Grant"_s, {
            Row(u"If a grant, was this grant paid from donor advised funds?"_s,
                yesNo(u"QoCheckBox5"_s, u"QoCheckBox6"_s, u"DonorAdvised"_s)),
            Row(u"Was this amount paid by the due date of the return, including extensions?"_s,
                yesNo(u"QoCheckBox14"_s, u"QoCheckBox15"_s, u"PaidByExt"_s)),
            Row(u"Class of activity:"_s, {Edit(u"SEdit8"_s, kGrantAllocRow + u"Class"_s).Length(35)}),
            // As long a name as the IRS takes for a business (its name line type).
            Row(u"Donee's name:"_s,
                {Edit(u"SEdit1"_s, kGrantAllocRow + u"Name"_s).Chars(35).Exit(AtMostChars(u"Donee's name"_s, 75))}),
            Row(u"Address:"_s, {Edit(u"SEdit2"_s, kGrantAllocRow + u"Addr1"_s).Length(35)}),
            Row(u"City, state, ZIP:"_s, {Edit(u"SEdit4"_s, kGrantAllocRow + u"Addr2"_s).Length(35)}),
            Row(u"Amount given:"_s, {Amount(u"SEdit9"_s, kGrantAllocRow + u"Amount"_s)}),
            Row(u"Relationship of an individual donee:"_s,
                {Edit(u"SEdit5"_s, kGrantAllocRow + u"Relation"_s).Length(30)}),
            Row(u"Was property other than cash given?"_s, yesNo(u"QoCheckBox1"_s, u"QoCheckBox2"_s, u"NonCash"_s)),
            Row(u"Description of the property:"_s, {Edit(u"SEdit6"_s, kGrantAllocRow + u"NCDesc"_s).Length(35)}),
            Row(u"Book value:"_s, {Amount(u"SEdit7"_s, kGrantAllocRow + u"NCBook"_s)}),
            Row(u"How book value was determined:"_s, {Edit(u"SEdit11"_s, kGrantAllocRow + u"NCBookHow"_s).Length(27)}),
            Row(u"Fair market value:"_s, {Amount(u"SEdit10"_s, kGrantAllocRow + u"NCFMV"_s)}),
            Row(u"How fair market value was determined:"_s,
                {Edit(u"SEdit12"_s, kGrantAllocRow + u"NCFMVHow"_s).Length(27)}),
            Row(u"Date of gift:"_s, {Date(u"SEdit3"_s, kGrantAllocRow + u"NCDate"_s).Exit(CheckDate)}),
            Row(u"Was this a foreign grant?"_s, yesNo(u"QoCheckBox3"_s, u"QoCheckBox4"_s, u"ForeignGrant"_s)),
        }),
    }));
    // Each total is right-aligned and at least fourteen digit widths wide, so the three amounts
    // line up as numbers.
    for (QLabel* total : {lbCash, lbNonCash, lbTotal}) {
        total->setMinimumWidth(fontMetrics().horizontalAdvance(u'9') * 14);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

TCalcSchedule* TfmGrantAlloc::Table() const { return DmNClc ? DmNClc->soGrantAlloc : nullptr; }

// Builds one tab-separated list line: the donee's name cut to 20 characters, then the amount under
// cash or property according to NonCash, then the amount again as the total. For example, a cash
// grant of 500 to "Food Bank" gives "Food Bank", a tab, "     500", two tabs, then "     500".
// Table() and the row must exist, since neither is checked here.
QString TfmGrantAlloc::MakeListEntry(int row) const
{
    TCalcSchedule* table = Table();
    // A positive field width of 8 pads on the left, so "500" becomes five spaces and "500".
    const QString amount = u"%1"_s.arg(table->GetSchItem(row, u"Amount")->Text(), 8);
    const bool nonCash = table->GetSchItem(row, u"NonCash")->AsBoolean();
    return table->GetSchItem(row, u"Name")->Text().left(20) + u'\t' + (nonCash ? QString() : amount) + u'\t' +
           (nonCash ? amount : QString()) + u'\t' + amount;
}

void TfmGrantAlloc::PageTurn(QObject* sender)
{
    // Without TaxApi the year label keeps whatever text it had.
    if (TaxApi)
        lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    // Both ways: a return that stops being a 990-EZ gets the 990's titles back.
    const bool ez = DmNClc && DmNClc->ceFile990EZ->AsBoolean();
    lbTitle1->setText(ez ? u"Form 990-EZ"_s : u"Form 990"_s);
    lbTitle2->setText(ez ? u"Line 10 - Grants and Similar Amounts Paid"_s : u"Line 22 - Grants and Allocations"_s);
    // The list reopens at the schedule's current row, or at 0 when there is no schedule.
    FillList(Table() ? Table()->Current() : 0);
    TPageForm::PageTurn(sender);
}

void TfmGrantAlloc::Recalculate(QObject*)
{
    // Without the calculation module there is nothing to total, and the labels stay as they were.
    if (!DmNClc)
        return;
    // The schedules are calculated first, so the rewritten list lines and the three totals read
    // fresh figures.
    DmNClc->CalculateAllSchedules(DmNClc->csGrantAlloc);
    RewriteList();
    lbCash->setText(AmountDisplay(DmNClc->csGrantAlloc->GetTotalCash()));
    lbNonCash->setText(AmountDisplay(DmNClc->csGrantAlloc->GetTotalNonCash()));
    lbTotal->setText(AmountDisplay(DmNClc->csGrantAlloc->GetTotalGrants()));
    // The property fields are checked again against the selected row's NonCash answer, which the
    // recalculation may have changed.
    EnableOtherThanCash(SelectedRow() >= 0);
}

// Searches the page's children again on each call. Every check box and edit follows the selection.
// EnableOtherThanCash must come after these loops, since the edit loop may have just opened the
// property fields of a cash grant.
void TfmGrantAlloc::EnableEdits(bool selected)
{
    for (TQoCheckBox* box : findChildren<TQoCheckBox*>())
        EnableControl(box, selected);
    for (TSEdit* edit : findChildren<TSEdit*>())
        EnableControl(edit, selected);
    EnableOtherThanCash(selected);
}

void TfmGrantAlloc::EnableOtherThanCash(bool selected)
{
    // With no selection, row -1 is asked instead of a real row. The property fields open only when
    // RowIs finds NonCash equal to "Y" on that row.
    const bool property = RowIs(selected ? SelectedRow() : -1, u"NonCash"_s, u"Y"_s);
    for (const char16_t* name : kNonCashEdits)
        EnableControl(findChild<QWidget*>(QString::fromUtf16(name)), property);
}

// SEdit1 is the donee's name edit.
QString TfmGrantAlloc::FirstField() const { return u"SEdit1"_s; }

// These four fields are the ones the page binds to Yes/No check box pairs.
QStringList TfmGrantAlloc::PackFields() const
{
    return {u"DonorAdvised"_s, u"NonCash"_s, u"PaidByExt"_s, u"ForeignGrant"_s};
}

// Registers the page under "TfmGrantAlloc" with a factory that creates it under the given parent.
static TVelmoClass RegisterFmGrantAlloc(u"TfmGrantAlloc",
                                        [](QWidget* parent) -> QWidget* { return new TfmGrantAlloc(parent); });
