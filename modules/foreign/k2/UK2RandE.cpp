/*
 * This page edits the two R&E apportionment tables of Schedule K-2: gross receipts by SIC, and R&E
 * expense totals by SIC with a U.S./foreign source. A TWhich value picks the list, the table and
 * the edits that each shared method works on. Page turn reads both tables, fills each list in
 * sorted order and selects an entry. Clicking an entry enables that section's edits, which are
 * bound by path to the table's current row. After a recalculation the selected entries are
 * rewritten in place. Add and Delete change the table first, then refill the list and select
 * again.
 */
#include "modules/foreign/k2/UK2RandE.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/common/Ovaris.h"

#include <QAbstractButton>
#include <QLabel>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// The page is registered under its class name with a factory that builds it for a parent widget.
// This happens once, during static initialisation.
const TOvarisClass RegisteredFmK2RandE(u"TFmK2RandE", [](QWidget* p) -> QWidget* { return new TFmK2RandE(p); });

// These are prefixes for the bound edits. A column name such as "SIC" is appended to bind an edit
// to that column of the table's current row.
const QString RandE_RcptsPath = u"DmSchK2.soK2RandERcptsFromSchH."_s;
const QString RandE_TotalsPath = u"DmSchK2.soK2RandESICTotals."_s;
// The last stop sets the SIC, product line and row, which the entries carry
// for the page's own use, beyond what the list shows.
const QList<int> RandE_Stops = {8, 51, 71, 74, 250};

// This reads one cell's text. It is used for the entry text and for the sort keys.
QString RandE_Cell(TCalcSchedule* table, int row, const char16_t* column)
{
    return table->GetSchItem(row, column)->Text();
}

// Each heading is padded with spaces to the width between the list's stops: SIC to 8, Product line
// to 43, and Source to 23. The Source width spans the empty column at stop 71, so Amount lands at
// stop 74, right-aligned like the amounts below it.
QString RandE_Headings()
{
    return u"SIC"_s.leftJustified(RandE_Stops[0]) + u"Product line"_s.leftJustified(RandE_Stops[1] - RandE_Stops[0]) +
           u"Source"_s.leftJustified(RandE_Stops[3] - RandE_Stops[1]) + F1118::rjn(u"Amount"_s);
}

}  // namespace

// The page is built from the description below. Each To(&member) stores the widget in a member,
// and each Named row gives its caption label a name that findChild can find after building.
TFmK2RandE::TFmK2RandE(QWidget* parent) : TFmK2Page(parent, u"TFmK2RandE"_s, 21099)
{
    BuildPage(this, Page(u"Part 3 Other Information for Preparation of Form 1116"_s, {
        Section({}, {
            Row({Label(u"lbYear"_s), Label(u"lbTitle"_s)}),
            Note(u"Section 1 - R && E Expenses Apportionment Factors"_s),
        }),
        Section(u"1  Gross Receipts by SIC"_s, {
            Row({Label(u"lbRcptsHeadings"_s, RandE_Headings())}).Across(),
            Row({List(u"lsRcpts"_s, RandE_Stops).Rows(5).To(&lsRcpts).Select([this](TRkTabbedListBox*) {
                lsRcptsClick();
            })}).Across(),
            Row({Button(u"bbAddRcpts"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddRcptsClick(); }),
                 Button(u"bbDeleteRcpts"_s, u"Delete"_s).To(&bbDeleteRcpts).Pressed([this](QAbstractButton*) {
                     bbDeleteRcptsClick();
                 })}),
            Row(u"SIC:"_s, {Edit(u"SEdit1"_s, RandE_RcptsPath + u"SIC"_s).Type(ftOrdinal).Length(3).Chars(5).To(&SEdit1)}),
            Row(u"Product line:"_s, {Edit(u"SEdit2"_s, RandE_RcptsPath + u"ProductLine"_s).Length(25).To(&SEdit2)}),
            Row(u"Value:"_s, {Amount(u"edOvr"_s, RandE_RcptsPath + u"Ovr"_s).Length(9).Chars(12).To(&edOvr)})
                .Named(u"lbOverride"_s),
        }),
        Section(u"2  Exclusive apportionment with respect to total R && E expenses entered on Part 2, line 32."_s, {
            Note(u"R && E expense totals (US source and foreign source) by SIC."_s),
            Row({Label(u"lbRandEHeadings"_s, RandE_Headings())}).Across(),
            Row({List(u"lsRandE"_s, RandE_Stops).Rows(5).To(&lsRandE).Select([this](TRkTabbedListBox*) {
                lsRandEClick();
            })}).Across(),
            Row({Button(u"bbAddRandE"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddRandEClick(); }),
                 Button(u"bbDeleteRandE"_s, u"Delete"_s).To(&bbDeleteRandE).Pressed([this](QAbstractButton*) {
                     bbDeleteRandEClick();
                 })}),
            Row(u"SIC:"_s, {Edit(u"SEdit4"_s, RandE_TotalsPath + u"SIC"_s).Type(ftOrdinal).Length(3).Chars(5).To(&SEdit4)}),
            Row(u"Product line:"_s, {Edit(u"SEdit3"_s, RandE_TotalsPath + u"ProductLine"_s).Length(25).To(&SEdit3)}),
            Row({Check(u"cbInUS"_s, RandE_TotalsPath + u"USSrc"_s, u"Activity performed inside the U.S."_s)
                     .Checked(u"Y"_s)
                     .To(&cbInUS)
                     .Click([this](TQoCheckBox*) { cbInUSClick(); })}),
            Row(u"Value:"_s, {Amount(u"edOvrRandE"_s, RandE_TotalsPath + u"Ovr"_s).Length(9).Chars(12)
                                  .To(&edOvrRandE)})
                .Named(u"lbOverrideRandE"_s),
        }),
    }));
    // The value captions are fetched by name because their text is set later for the client type.
    // The heading labels take plain text and the list's font, so their space padding lines up with
    // the list's tab stops.
    FindFrameLabels();
    lbOverride = findChild<QLabel*>(u"lbOverride"_s);
    lbOverrideRandE = findChild<QLabel*>(u"lbOverrideRandE"_s);
    for (const char16_t* name : {u"lbRcptsHeadings", u"lbRandEHeadings"})
        if (auto* headings = findChild<QLabel*>(QString::fromUtf16(name))) {
            headings->setTextFormat(Qt::PlainText);
            headings->setFont(lsRcpts->font());
        }
}

TFmK2RandE::~TFmK2RandE() = default;

// Both tables are fetched again on every turn and are null when DmSchK2 is. In that case the lists
// are left empty. The base PageTurn runs last, after both lists are filled and selected.
void TFmK2RandE::PageTurn(QObject* sender)
{
    ShowYearAndTitle();
    soRcpts = DmSchK2 ? DmSchK2->soK2RandERcptsFromSchH : nullptr;
    soRandE = DmSchK2 ? DmSchK2->soK2RandESICTotals : nullptr;
    FillListBoxRcpts();
    SelectListItemRcpts();
    FillListBoxRandE();
    SelectListItemRandE();
    TFmK2Page::PageTurn(sender);
}

// This builds one tab-separated entry. It holds SIC, product line, source text, an empty column,
// and the right-aligned Amount cell, followed by SIC, product line and the table row index. For
// totals, a USSrc of "Y" reads "Inside US" and anything else reads "Outside US". A missing table
// or a row out of range gives an empty string.
QString TFmK2RandE::Entry(TWhich which, int row) const
{
    TCalcSchedule* table = which == Rcpts ? soRcpts : soRandE;
    if (!table || row < 0 || row >= table->RowCount())
        return {};
    QString source;
    if (which == Rcpts) {
        source = K2::ReceiptsSourceShown(RandE_Cell(table, row, u"CategoryUSorSHSrc"));
    } else {
        source = RandE_Cell(table, row, u"USSrc") == u"Y"_s ? u"Inside US"_s : u"Outside US"_s;
    }
    const QString sic = RandE_Cell(table, row, u"SIC");
    const QString productLine = RandE_Cell(table, row, u"ProductLine");
    return QStringList{sic, productLine, source, QString(), F1118::rjn(RandE_Cell(table, row, u"Amount")), sic,
                       productLine, QString::number(row)}
        .join(u'\t');
}

QString TFmK2RandE::GetListEntryRcpts(int row) const { return Entry(Rcpts, row); }
QString TFmK2RandE::GetListEntryRandE(int row) const { return Entry(RandE, row); }

// The list is cleared and refilled. Because rows are listed in sorted order, an item's index is
// not the table row, and each entry carries its row for this reason.
void TFmK2RandE::Fill(TWhich which)
{
    TRkTabbedListBox* list = which == Rcpts ? lsRcpts : lsRandE;
    TCalcSchedule* table = which == Rcpts ? soRcpts : soRandE;
    list->clear();
    if (!table)
        return;
    const char16_t* sourceField = which == Rcpts ? u"CategoryUSorSHSrc" : u"USSrc";
    // By SIC as a number (99 before 100), then by the source's text; rows
    // alike keep the order they were entered in.
    std::vector<int> order(size_t(table->RowCount()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const qint64 sicA = RandE_Cell(table, a, u"SIC").trimmed().toLongLong();
        const qint64 sicB = RandE_Cell(table, b, u"SIC").trimmed().toLongLong();
        if (sicA != sicB)
            return sicA < sicB;
        return RandE_Cell(table, a, sourceField) < RandE_Cell(table, b, sourceField);
    });
    for (const int row : order)
        list->addItem(Entry(which, row));
}

void TFmK2RandE::FillListBoxRcpts() { Fill(Rcpts); }
void TFmK2RandE::FillListBoxRandE() { Fill(RandE); }

// These are run after each fill, because clearing the list dropped any selection it had.
void TFmK2RandE::SelectListItemRcpts() { K2::SelectShownRow(lsRcpts, soRcpts); }
void TFmK2RandE::SelectListItemRandE() { K2::SelectShownRow(lsRandE, soRandE); }

// The callback enables or disables the section's edits once the click has been handled.
void TFmK2RandE::lsRcptsClick()
{
    ShownListClick(lsRcpts, soRcpts, {}, [this](bool) { EnableEditsRcpts(); });
}

void TFmK2RandE::lsRandEClick()
{
    ShownListClick(lsRandE, soRandE, {}, [this](bool) { EnableEditsRandE(); });
}

// The delete button and the three edits follow whether the selected entry maps to a row. The
// caption's wording for partners or shareholders is set only while a row is selected.
void TFmK2RandE::EnableEditsRcpts()
{
    const bool selected = K2::SelectedRowOfEntry(lsRcpts) >= 0;
    bbDeleteRcpts->setEnabled(selected);
    F1118::EnableDetail({SEdit1, SEdit2, edOvr}, selected);
    if (selected)
        lbOverride->setText(K2::ByClientType(u"To ptnrs:"_s, u"To SHs:"_s));
}

void TFmK2RandE::EnableEditsRandE()
{
    const bool selected = K2::SelectedRowOfEntry(lsRandE) >= 0;
    bbDeleteRandE->setEnabled(selected);
    F1118::EnableDetail({SEdit3, SEdit4, edOvrRandE, cbInUS}, selected);
    if (selected)
        lbOverrideRandE->setText(K2::ByClientType(u"To ptnrs:"_s, u"To SHs:"_s));
}

// This rewrites the selected entry from its row and skips the write when the text is unchanged.
// The list is not sorted again, so an SIC changed from 100 to 5 leaves the entry in place until
// the next fill.
void TFmK2RandE::UpdateEntry(TWhich which)
{
    TRkTabbedListBox* list = which == Rcpts ? lsRcpts : lsRandE;
    const int entry = F1118::SelectedRow(list);
    const int row = K2::RowOfEntry(list, entry);
    if (row < 0)
        return;
    // The entry keeps its place until the list is filled again.
    if (const QString text = Entry(which, row); list->item(entry)->text() != text)
        F1118::SetEntry(list, entry, text);
}

void TFmK2RandE::UpdateListItemRcpts() { UpdateEntry(Rcpts); }
void TFmK2RandE::UpdateListItemRandE() { UpdateEntry(RandE); }

// Both sections' selected entries are refreshed after each recalculation, so the list shows the
// edited values.
void TFmK2RandE::AfterRecalculate(QObject*)
{
    UpdateListItemRcpts();
    UpdateListItemRandE();
}

// Flipping the box changes the source text between "Inside US" and "Outside US", so the entry is
// rewritten at once.
void TFmK2RandE::cbInUSClick() { UpdateListItemRandE(); }

// The dialog asks for a category or source for a receipts row. Cancel, or a missing table, adds
// nothing. The new row gets a fresh ID, the "User" form, and the dialog's answer.
void TFmK2RandE::bbAddRcptsClick()
{
    K2::TNewLine line;
    if (!soRcpts ||
        !K2::AskNewLine(this, u"New line for Sch K-2, Part 3, Section 1 - Gross receipts by SIC"_s, u"RcptsBySIC"_s, {},
                        line))
        return;
    const int row = soRcpts->AddRow();
    soRcpts->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(DmSchK2->ceK2RandERcptsID));
    soRcpts->GetSchItem(row, u"Form")->SetText(u"User"_s);
    soRcpts->GetSchItem(row, u"CategoryUSorSHSrc")->SetText(line.CategoryOrSrc);
    // The new row is made current before the refill and the select that follow. Focus moves to the
    // value only if the edit came on, that is, when the new row ended up selected.
    soRcpts->SetCurrent(row);
    FillListBoxRcpts();
    SelectListItemRcpts();
    if (edOvr->isEnabled())
        edOvr->setFocus();
}

// A totals row is added without a dialog and with only its ID and form. Its empty SIC sorts as 0,
// placing it at the top of the list.
void TFmK2RandE::bbAddRandEClick()
{
    if (!soRandE)
        return;
    const int row = soRandE->AddRow();
    soRandE->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(DmSchK2->ceK2RandESICTotalsID));
    soRandE->GetSchItem(row, u"Form")->SetText(u"User"_s);
    soRandE->SetCurrent(row);
    FillListBoxRandE();
    SelectListItemRandE();
    if (edOvrRandE->isEnabled())
        edOvrRandE->setFocus();
}

// This finds the table row behind the selected entry. With no table, no selection or a row out of
// range it only informs. After deleting, it refills the list and lets SelectAfterDelete pick from
// the old entry index.
void TFmK2RandE::Delete(TWhich which)
{
    TRkTabbedListBox* list = which == Rcpts ? lsRcpts : lsRandE;
    TCalcSchedule* table = which == Rcpts ? soRcpts : soRandE;
    const int entry = F1118::SelectedRow(list);
    const int row = K2::RowOfEntry(list, entry);
    if (!table || row < 0 || row >= table->RowCount()) {
        F1118::Inform(u"You must select the item you want to delete"_s);
        return;
    }
    // The edits show the row's cells: they let go before it is freed.
    ReleaseCalcLayer();
    table->DeleteRecord(row);
    SetupCalcLayer();
    Fill(which);
    K2::SelectAfterDelete(list, entry);
    // Focus goes to the section's value edit when a row is selected after the delete.
    TSEdit* value = which == Rcpts ? edOvr : edOvrRandE;
    if (value->isEnabled())
        value->setFocus();
}

void TFmK2RandE::bbDeleteRcptsClick() { Delete(Rcpts); }
void TFmK2RandE::bbDeleteRandEClick() { Delete(RandE); }
