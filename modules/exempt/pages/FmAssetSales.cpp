/*
 * Gives list-and-detail pages a shared base and implements the sales-of-assets page on it.
 * TDetailListPage keeps a list widget whose rows match the rows of a TCalcSchedule by index.
 * Moving the selection detaches the controls from one row and attaches them to the next. Add and
 * Delete change the table and the list together. Subclasses supply the table, the list text, the
 * enabling rules, the first field to focus and the names passed to Pack. TfmAssetSales binds its
 * edits to DmNClc.soAssetSales. It shows totals from csAssetSales and enables fields according to
 * the asset type and income type of the selected sale.
 */
#include "modules/exempt/pages/FmAssetSales.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using namespace PageDef;

// ------------------------------------------------------------------ TDetailListPage

TDetailListPage::TDetailListPage(QWidget* parent) : TPageForm(parent)
{
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
}

void TDetailListPage::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

// Before the page is left, the table is given the PackFields names. This does nothing if there is
// no table.
void TDetailListPage::PageTurning(QObject*, QObject*)
{
    if (TCalcSchedule* table = Table())
        table->Pack(PackFields());
}

// Returns -1 unless there is a table and the list's current row is valid both in the table and in
// the list. Callers can therefore index either one with the result.
int TDetailListPage::SelectedRow() const
{
    const TCalcSchedule* table = Table();
    const int row = ls->currentRow();
    return table && row >= 0 && row < table->RowCount() && row < ls->count() ? row : -1;
}

// Rebuilds every list line from the table. An out-of-range select falls back to the first row:
// select 5 with three rows picks row 0. lsClick runs even when the list is empty, so the edits are
// disabled then.
void TDetailListPage::FillList(int select)
{
    TCalcSchedule* table = Table();
    QStringList lines;
    for (int row = 0; table && row < table->RowCount(); ++row)
        lines << MakeListEntry(row);
    ls->SetLines(lines);
    if (!lines.isEmpty())
        ls->setCurrentRow(select >= 0 && select < lines.size() ? select : 0);
    lsClick();
}

void TDetailListPage::RewriteList()
{
    TCalcSchedule* table = Table();
    if (!table)
        return;
    // A changed row count, as after a delete elsewhere, forces a full rebuild on the table's
    // current row. Otherwise only the selected line is rewritten, and only if its text changed.
    if (ls->count() != table->RowCount()) {
        FillList(table->Current());
        return;
    }
    if (const int row = SelectedRow(); row >= 0 && ls->item(row)->text() != MakeListEntry(row))
        ls->item(row)->setText(MakeListEntry(row));
}

// Edits are enabled whenever a row is selected. Rebinding happens only when the selection differs
// from the table's current row. Releasing before SetCurrent keeps the controls from writing into
// the new row.
void TDetailListPage::lsClick()
{
    const int row = SelectedRow();
    EnableEdits(row >= 0);
    if (row < 0 || Table()->Current() == row)
        return;
    ReleaseCalcLayer();
    Table()->SetCurrent(row);
    SetupCalcLayer();
}

// There is no null check on the table, so this relies on a table being present. The new row is
// appended, so its index matches the list item added at the end.
void TDetailListPage::AddClick()
{
    TCalcSchedule* table = Table();
    // A new row starts empty: what the preparer types first is its
    // description or name, never added to a word put there for it.
    const int row = table->AddRow();
    ls->addItem(MakeListEntry(row));
    ls->setCurrentRow(row);
    lsClick();
    SetFocusControl(FirstField());
}

void TDetailListPage::DeleteClick()
{
    const int row = SelectedRow();
    if (row < 0) {
        ShowInformation(u"No item selected"_s);
        return;
    }
    // The controls let go of the row before it goes.
    ReleaseCalcLayer();
    Table()->DeleteRecord(row);
    // The selection stays on the same index, or moves to the last row if the deleted row was last.
    // Deleting index 2 of three rows leaves two, so index 1 is selected.
    delete ls->takeItem(row);
    if (ls->count() > 0)
        ls->setCurrentRow(std::min(row, ls->count() - 1));
    if (const int next = SelectedRow(); next >= 0)
        Table()->SetCurrent(next);
    // The calc layer is set up even if the list is now empty. The following lsClick finds the
    // current row already set and only updates enabling. The recalculation refreshes the totals.
    SetupCalcLayer();
    lsClick();
    RaiseRecalculate(this);
}

// Throwing stops the exit handler that called this, so later checks such as the date order are
// skipped for an invalid date.
void TDetailListPage::CheckDate(TSEdit* edit)
{
    if (!edit->ValidDate()) {
        edit->ResumeFocus();
        throw EInvalidEntry(u"Invalid date - Try again"_s);
    }
}

// Formats with the current locale's grouping. In an English locale, 1234567 becomes "1,234,567".
QString TDetailListPage::Figure(qint64 amount) { return QLocale().toString(amount); }

// A negative row always gives false, so callers can pass -1 for "nothing selected". Otherwise the
// field's text must match value exactly.
bool TDetailListPage::RowIs(int row, const QString& field, const QString& value) const
{
    return row >= 0 && Table()->GetSchItem(row, field)->Text() == value;
}

// ------------------------------------------------------------------ TfmAssetSales

namespace {

// Every binding path on this page starts with this prefix, followed by the field name in the
// selected row.
const QString kAssetSalesRow = u"DmNClc.soAssetSales."_s;

// Each box is checked when the field holds value. Boxes sharing a field are grouped by the field
// name, so AssetType "S" and "O" behave as one choice.
TControlDef Choice(const QString& name, const QString& field, const QString& caption, const QString& value)
{
    return Check(name, kAssetSalesRow + field, caption).Checked(value).Group(field);
}

}  // namespace

TfmAssetSales::TfmAssetSales(QWidget* parent) : TDetailListPage(parent)
{
    setObjectName(u"TfmAssetSales"_s);
    setWindowTitle(u"Sales of Assets Other Than Inventory"_s);
    HelpContext = 77;
    InsContext = 1010;
    // Every check box whose value decides another control's enabling re-runs the enabling rules
    // when clicked.
    const auto enabling = [this](TQoCheckBox*) { EnableEdits(SelectedRow() >= 0); };
    BuildPage(this, Page(u"Sales of Assets Other Than Inventory"_s, {
        Section(QString(), {
            Row({Label(u"lbTitle1"_s).To(&lbTitle1), Label(u"lbTitle2"_s).To(&lbTitle2),
                 Label(u"lbYear"_s).To(&lbYear)}),
            Row({List(u"ls"_s, {39, 57, 75}).Rows(8).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })})
                .Across(),
            Row({Button(u"bbAdd"_s, u"Add"_s).Pressed([this](QAbstractButton*) { AddClick(); }),
                 Button(u"bbDelete"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { DeleteClick(); })}),
            Row(u"Totals:  sales price, basis, gain or (loss)"_s,
                {Label(u"lbSales"_s).To(&lbSales), Label(u"lbBasis"_s).To(&lbBasis),
                 Label(u"lbGainLoss"_s).To(&lbGainLoss)}),
        }),
        Section(u"Sale"_s, {
            Row(u"Description:"_s, {Edit(u"SEdit10"_s, kAssetSalesRow + u"Desc"_s).Length(29)}),
            Row(u"Type of asset:"_s, {Choice(u"QoCheckBox1"_s, u"AssetType"_s, u"Security"_s, u"S"_s).Click(enabling),
                                      Choice(u"QoCheckBox2"_s, u"AssetType"_s, u"Other"_s, u"O"_s).Click(enabling)}),
            Row({Check(u"QoCheckBox3"_s, kAssetSalesRow + u"PubTrade"_s,
                       u"Check here if a sale of publicly traded securities"_s)
                     .Click(enabling)}),
            Row(u"Date acquired:"_s,
                {Date(u"SEdit3"_s, kAssetSalesRow + u"DateAcq"_s).Exit([this](TSEdit* e) { SEdit3Exit(e); })}),
            Row(u"Date sold:"_s,
                {Date(u"SEdit4"_s, kAssetSalesRow + u"DateSold"_s).Exit([this](TSEdit* e) { SEdit4Exit(e); })}),
            Row(u"How acquired:"_s, {Edit(u"SEdit8"_s, kAssetSalesRow + u"HowAcq"_s).Length(29)}),
            Row(u"Sold to:"_s, {Edit(u"SEdit2"_s, kAssetSalesRow + u"SoldTo"_s).Length(29)}),
            Row(u"Basis determined by:"_s, {Choice(u"ckCash"_s, u"HowBasis"_s, u"Cost"_s, u"C"_s),
                                            Choice(u"ckAccrual"_s, u"HowBasis"_s, u"Value when donated"_s, u"D"_s),
                                            Choice(u"ckOther"_s, u"HowBasis"_s, u"Other"_s, u"O"_s)}),
            Row(u"Gross sales price:"_s, {Amount(u"SEdit1"_s, kAssetSalesRow + u"Price"_s)}),
            Row(u"Cost or other basis:"_s, {Amount(u"SEdit5"_s, kAssetSalesRow + u"Cost"_s)}),
            Row(u"Depreciation since acquisition:"_s, {Amount(u"SEdit6"_s, kAssetSalesRow + u"Depr"_s)}),
            Row(u"Expenses of sale and improvements:"_s, {Amount(u"SEdit7"_s, kAssetSalesRow + u"Exp"_s)}),
            Row(u"Gain or (loss):"_s, {Amount(u"SEdit9"_s, kAssetSalesRow + u"Gain"_s).Display()}),
            Row(u"Type of income (for Part VII):"_s,
                {Choice(u"QoCheckBox4"_s, u"IncomeType"_s, u"Unrelated business income"_s, u"U"_s).Click(enabling),
                 Choice(u"QoCheckBox5"_s, u"IncomeType"_s, u"Excl by sec 512,513 or 514"_s, u"E"_s).Click(enabling),
                 Choice(u"QoCheckBox6"_s, u"IncomeType"_s, u"Related or exempt function income"_s, u"R"_s)
                     .Click(enabling)})
                .Named(u"Label27"_s),
            Row(u"Business code:"_s,
                {Edit(u"SEdit60"_s, kAssetSalesRow + u"BsnsCode"_s).Special(u"0123456789"_s).Length(6)})
                .Named(u"Label28"_s),
            Row(u"Exclusion code:"_s,
                {Edit(u"SEdit58"_s, kAssetSalesRow + u"ExclCode"_s).Special(u"0123456789"_s).Length(2)})
                .Named(u"Label29"_s),
        }),
    }));
    // The totals labels are at least fourteen digits wide and right-aligned, so the figures line
    // up in columns.
    for (QLabel* total : {lbSales, lbBasis, lbGainLoss}) {
        total->setMinimumWidth(fontMetrics().horizontalAdvance(u'9') * 14);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Returns null when no DmNClc is loaded. The base class methods check for this, though AddClick
// and the field lookups assume a table.
TCalcSchedule* TfmAssetSales::Table() const { return DmNClc ? DmNClc->soAssetSales : nullptr; }

QString TfmAssetSales::MakeListEntry(int row) const
{
    TCalcSchedule* table = Table();
    const auto field = [&](const char16_t* name) { return table->GetSchItem(row, QStringView(name))->Text(); };
    // Each line is the description, then the price, cost and gain, each right-aligned to nine
    // characters. A price of "500" is padded with six spaces. The tabs match the list's tab stops.
    return field(u"Desc") + u'\t' + u"%1"_s.arg(field(u"Price"), 9) + u'\t' + u"%1"_s.arg(field(u"Cost"), 9) +
           u'\t' + u"%1"_s.arg(field(u"Gain"), 9);
}

// The heading here uses the return year. For Form 990-EZ the titles change, and the income-type
// choices and both codes are hidden.
void TfmAssetSales::PageTurn(QObject* sender)
{
    if (TaxApi)
        lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    const bool ez = DmNClc && DmNClc->ceFile990EZ->AsBoolean();
    lbTitle1->setText(ez ? u"Form 990-EZ - Page 1"_s : u"Form 990 - Page 1"_s);
    lbTitle2->setText(ez ? u"Line 5 - Sales of Assets"_s : u"Line 8 - Sales of Assets"_s);
    for (const char16_t* name : {u"Label27", u"Label28", u"Label29", u"QoCheckBox4", u"QoCheckBox5", u"QoCheckBox6",
                                 u"SEdit60", u"SEdit58"})
        ControlVisible(findChild<QWidget*>(QString::fromUtf16(name)), !ez);
    // Back on the page, the preparer is on the sale last worked on.
    FillList(Table() ? Table()->Current() : 0);
    TPageForm::PageTurn(sender);
}

void TfmAssetSales::Recalculate(QObject*)
{
    if (!DmNClc)
        return;
    TclcAssetSales* totals = DmNClc->csAssetSales;
    // Totals are computed before the list is rewritten, so the selected line and the labels show
    // the same figures.
    totals->CalcTotals();
    RewriteList();
    lbSales->setText(Figure(totals->FTotPrice));
    lbBasis->setText(Figure(totals->FTotBasis));
    lbGainLoss->setText(Figure(totals->FTotGain));
    // A recalculation can change the asset type or income type, so the dependent controls are
    // re-enabled from the current values.
    const bool selected = SelectedRow() >= 0;
    EnablePubTradedSecurities(selected);
    EnableCodes(selected);
}

void TfmAssetSales::EnableEdits(bool selected)
{
    // QoCheckBox3 is skipped because EnablePubTradedSecurities enables it only for securities. The
    // same method later re-disables SEdit2 unless details are needed, so that call must come after
    // this loop.
    for (TQoCheckBox* box : findChildren<TQoCheckBox*>())
        if (box->objectName() != u"QoCheckBox3")
            EnableControl(box, selected);
    for (const char16_t* name : {u"SEdit2", u"SEdit1", u"SEdit5", u"SEdit6", u"SEdit7", u"SEdit9"})
        EnableControl(findChild<QWidget*>(QString::fromUtf16(name)), selected);
    EnablePubTradedSecurities(selected);
    EnableCodes(selected);
}

void TfmAssetSales::EnablePubTradedSecurities(bool selected)
{
    // With no selection the row is -1, so security is false. The && below then skips reading
    // PubTrade from a row that does not exist.
    const int row = selected ? SelectedRow() : -1;
    const bool security = RowIs(row, u"AssetType"_s, u"S"_s);
    EnableControl(findChild<QWidget*>(u"QoCheckBox3"_s), security);
    // Details are asked only of securities not publicly traded.
    const bool details = security && !Table()->GetSchItem(row, u"PubTrade")->AsBoolean();
    for (const char16_t* name : {u"SEdit3", u"SEdit4", u"SEdit8", u"SEdit2"})
        EnableControl(findChild<QWidget*>(QString::fromUtf16(name)), details);
}

void TfmAssetSales::EnableCodes(bool selected)
{
    const int row = selected ? SelectedRow() : -1;
    // The business code is open only for unrelated business income ("U"), and the exclusion code
    // only for excluded income ("E").
    EnableControl(findChild<QWidget*>(u"SEdit60"_s), RowIs(row, u"IncomeType"_s, u"U"_s));
    EnableControl(findChild<QWidget*>(u"SEdit58"_s), RowIs(row, u"IncomeType"_s, u"E"_s));
}

// This is the description edit, which gets focus after a new sale is added.
QString TfmAssetSales::FirstField() const { return u"SEdit10"_s; }

QStringList TfmAssetSales::PackFields() const
{
    // These are the three fields whose values are set by grouped check boxes.
    return {u"AssetType"_s, u"HowBasis"_s, u"IncomeType"_s};
}

void TfmAssetSales::CheckDateOrder(TSEdit* edit)
{
    const auto* acquired = findChild<TSEdit*>(u"SEdit3"_s);
    const auto* sold = findChild<TSEdit*>(u"SEdit4"_s);
    // A date with only its slashes and blanks counts as empty. The order check waits until both
    // dates are filled in.
    const auto digits = [](const TSEdit* e) { return QString(e->GetText()).remove(u'/').trimmed(); };
    if (digits(acquired).isEmpty() || digits(sold).isEmpty())
        return;
    if (acquired->GetAsDate() > sold->GetAsDate()) {
        // Told, not refused: the preparer may be correcting the other date next.
        ShowError(u"Date sold cannot be less than date acquired"_s);
        // Focus returns to the date just left, whichever of the two it was.
        edit->setFocus(Qt::OtherFocusReason);
    }
}

// Validity is checked first. CheckDate throws on a bad date, so the order check never compares an
// invalid value.
void TfmAssetSales::SEdit3Exit(TSEdit* edit)
{
    CheckDate(edit);
    CheckDateOrder(edit);
}

void TfmAssetSales::SEdit4Exit(TSEdit* edit)
{
    CheckDate(edit);
    CheckDateOrder(edit);
}

// Registers the page under the name "TfmAssetSales" with a factory that builds it on a given
// parent.
static TVelmoClass RegisterFmAssetSales(u"TfmAssetSales",
                                        [](QWidget* parent) -> QWidget* { return new TfmAssetSales(parent); });
