/*
 * Edits a schedule's split arrangements on one page: a list of potentially suspended taxes and a
 * list of unsuspended ones, each bound to its own table of the K-2 module, with the selected row's
 * fields below each list. The constructor lays out the page declaratively and binds each control
 * to a table column by path. PageTurn refreshes the table pointers, the category choices and both
 * lists. The exit and change handlers rewrite only the selected entry. Adding or deleting changes
 * the table first, then refills and reselects the list. Recalculate fills an unsuspended row's
 * related amounts from its origin-year amounts.
 */
#include "modules/foreign/k2/UK2Splitter.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/common/Ovaris.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers the class name with a factory, so the page can be created by that name.
const TOvarisClass RegisteredFmK2Splitter(u"TFmK2Splitter",
                                          [](QWidget* p) -> QWidget* { return new TFmK2Splitter(p); });

// Character positions of the tab stops: four suspended columns need three stops, and the
// unsuspended list adds one for the origin year.
const QList<int> Splitter_SusStops = {14, 40, 53};
const QList<int> Splitter_UnStops = {14, 40, 47, 60};

// Builds the headings line. Each step pads the whole line so far up to the next stop and then
// appends the next text. The stops are therefore absolute positions, and text running past a stop
// is cut. For example, "Category" is padded to 14 characters before "Tax collection country" is
// added. The list needs at least one text, and one fewer stop than texts.
QString Splitter_Heads(const QStringList& texts, const QList<int>& stops)
{
    QString line = texts.front();
    for (int i = 1; i < texts.size(); ++i)
        line = line.leftJustified(stops[i - 1], u' ', true) + texts[i];
    return line;
}

}  // namespace

TFmK2Splitter::TFmK2Splitter(QWidget* parent) : TFmK2Page(parent, u"TFmK2Splitter"_s, 21099)
{
    // Binding path prefixes; a column name appended to one gives the cell a control edits in the
    // selected row.
    const QString sus = u"DmSchK2.soK2SplitSus."_s;
    const QString un = u"DmSchK2.soK2SplitUn."_s;
    const auto amount = [](const QString& name, const QString& path) { return Amount(name, path).Length(9).Chars(12); };
    // Both boxes edit the same USorFrgn column, storing "US" or "FOREIGN". The group name carries
    // the suffix, so each section's pair is grouped apart from the other section's.
    const auto source = [](const QString& suffix, const QString& path) {
        return Row(u"Source of income to which the taxes are assigned:"_s,
                   {Check(u"cbUS"_s + suffix, path + u"USorFrgn"_s, u"U.S."_s).Checked(u"US"_s).Group(u"USorFrgn"_s + suffix),
                    Check(u"cbForeign"_s + suffix, path + u"USorFrgn"_s, u"Foreign"_s).Checked(u"FOREIGN"_s)
                        .Group(u"USorFrgn"_s + suffix)});
    };
    BuildPage(this, Page(u"Schedule K-2, Part 1, Line 2"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s)}),
            Note(u"Section 909, Splitter arrangements"_s),
        }),
        Section(u"Potentially suspended taxes"_s, {
            Row({Label(u"lbHeadsSus"_s, Splitter_Heads({u"Category"_s, u"Tax collection country"_s,
                                                        F1118::rjn(u"Taxes"_s), F1118::rjn(u"Income"_s)},
                                                       Splitter_SusStops))}).Across(),
            Row({List(u"lsSus"_s, Splitter_SusStops).Rows(4).To(&lsSus).Select([this](TRkTabbedListBox*) {
                lsSusClick();
            })}).Across(),
            Row({Button(u"bbAddSus"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddSusClick(); }),
                 Button(u"bbDeleteSus"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteSusClick(); })}),
            Row(u"Describe splitter arrangement"_s, {Edit(u"edSplitterSus"_s, sus + u"Description"_s).Length(100).Chars(60)}),
            Row(u"Category:"_s, {Combo(u"cmCategorySus"_s, sus + u"Category"_s, {}).Chars(14).To(&cmCategorySus)
                                     .Change([this](TQoComboBox*) {
                                         // After a category change, the entry is rewritten and the
                                         // detail controls are switched again from the current
                                         // selection.
                                         UpdateListItemSus();
                                         EnableEditsSus(Selected(lsSus, soSus) >= 0);
                                     })}),
            Row(u"Country:"_s, {Combo(u"cmCountrySus"_s, sus + u"Country"_s, CountryCodes()).Mapped().Chars(30)
                                    .Change([this](TQoComboBox*) { UpdateListItemSus(); })}),
            Row(u"Taxes paid or accrued:"_s, {amount(u"edTaxSus"_s, sus + u"PdOrAccrd"_s).Exit([this](TSEdit*) {
                UpdateListItemSus();
            })}),
            Row(u"Income associated with taxes:"_s, {amount(u"edIncomeSus"_s, sus + u"Income"_s).Exit([this](TSEdit*) {
                UpdateListItemSus();
            })}),
            source(u"Sus"_s, sus),
        }),
        Section(u"Potentially unsuspended taxes"_s, {
            Row({Label(u"lbHeadsUn"_s, Splitter_Heads({u"Category"_s, u"Tax collection country"_s, u"Origin"_s,
                                                       F1118::rjn(u"Taxes"_s), F1118::rjn(u"Income"_s)},
                                                      Splitter_UnStops))}).Across(),
            Row({List(u"lsUn"_s, Splitter_UnStops).Rows(4).To(&lsUn).Select([this](TRkTabbedListBox*) {
                lsUnClick();
            })}).Across(),
            Row({Button(u"bbAddUn"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddUnClick(); }),
                 Button(u"bbDeleteUn"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteUnClick(); })}),
            Row(u"Describe splitter arrangement"_s, {Edit(u"edSplitterUn"_s, un + u"Description"_s).Length(100).Chars(60)}),
            Row(u"Category:"_s, {Combo(u"cmCategoryUn"_s, un + u"Category"_s, {}).Chars(14).To(&cmCategoryUn)
                                     .Change([this](TQoComboBox*) {
                                         UpdateListItemUn();
                                         EnableEditsUn(Selected(lsUn, soUn) >= 0);
                                     })}),
            Row(u"Country:"_s, {Combo(u"cmCountryUn"_s, un + u"Country"_s, CountryCodes()).Mapped().Chars(30)
                                    .Change([this](TQoComboBox*) { UpdateListItemUn(); })}),
            Row(u"Origin year:"_s, {Edit(u"edOrigin"_s, un + u"OriginYr"_s).Type(ftInteger).Length(4).Chars(6)
                                        .Exit([this](TSEdit*) { UpdateListItemUn(); })}),
            Row(u"Taxes paid or accrued in origin year:"_s,
                {amount(u"edTaxUn"_s, un + u"PdOrAccrd"_s).To(&edTaxUn).Exit([this](TSEdit*) { UpdateListItemUn(); })}),
            Row(u"Income associated with taxes in origin year:"_s,
                {amount(u"edIncomeUn"_s, un + u"Income"_s).To(&edIncomeUn).Exit([this](TSEdit*) {
                    UpdateListItemUn();
                })}),
            Note(u"Amount of related income taken into account in the current tax year"_s),
            Row(u"Related income:"_s, {amount(u"edRelatedInc"_s, un + u"RelatedIncome"_s)}),
            Note(u"and the amount of taxes originally paid that relate to that portion of the related income:"_s),
            Row(u"Related taxes:"_s, {amount(u"edRelatedTax"_s, un + u"RelatedTax"_s)}),
            source(u"Un"_s, un),
        }),
    }));
    FindFrameLabels();
    // Plain text in the list's own font lets the headings line up with the list's tab stops.
    for (const char16_t* name : {u"lbHeadsSus", u"lbHeadsUn"})
        if (auto* label = findChild<QLabel*>(QString::fromUtf16(name))) {
            label->setTextFormat(Qt::PlainText);
            label->setFont(lsSus->font());
        }
    // These controls are switched on and off together by EnableEditsSus. The Delete button is
    // among them, so it is off whenever nothing is selected.
    FSusDetail = FindControls(this, {u"bbDeleteSus", u"edSplitterSus", u"cmCategorySus", u"cmCountrySus", u"edTaxSus",
                                     u"edIncomeSus", u"cbUSSus", u"cbForeignSus"});
    // The origin year and the related amounts are the selected arrangement's
    // as much as its other fields: with none selected nothing may be typed
    // into them either.
    FUnDetail = FindControls(this, {u"bbDeleteUn", u"edSplitterUn", u"cmCategoryUn", u"cmCountryUn", u"edOrigin",
                                    u"edTaxUn", u"edIncomeUn", u"edRelatedInc", u"edRelatedTax", u"cbUSUn",
                                    u"cbForeignUn"});
    // The module may not exist yet when the page is built, so the pointers can stay null here;
    // PageTurn sets them again.
    soSus = DmSchK2 ? DmSchK2->soK2SplitSus : nullptr;
    soUn = DmSchK2 ? DmSchK2->soK2SplitUn : nullptr;
}

TFmK2Splitter::~TFmK2Splitter() = default;

// The tables are taken first because everything after reads them. The categories are loaded before
// UpdateFromElement, so the combo can show the stored value. Each list is filled before it is
// selected, and the base class's PageTurn runs last.
void TFmK2Splitter::PageTurn(QObject* sender)
{
    soSus = DmSchK2->soK2SplitSus;
    soUn = DmSchK2->soK2SplitUn;
    ShowYearAndTitle();
    const QStringList categories = DmSchK2->GetAllCategoriesAndCountries(false, true);
    cmCategorySus->SetItems(categories);
    cmCategorySus->UpdateFromElement();
    FillListBoxSus();
    SelectListItemSus();
    cmCategoryUn->SetItems(categories);
    cmCategoryUn->UpdateFromElement();
    FillListBoxUn();
    SelectListItemUn();
    TFmK2Page::PageTurn(sender);
}

// Reacts only to the origin-year tax and income edits. For example, typing tax 300 and then income
// 1000 sets the related income to 1000 and the related tax to 300. A later income of 1200 changes
// neither, because the related figures are no longer both empty.
void TFmK2Splitter::Recalculate(QObject* sender)
{
    if (sender != edTaxUn && sender != edIncomeUn)
        return;
    const int row = Selected(lsUn, soUn);
    if (row < 0)
        return;
    const auto cell = [&](const char16_t* column) { return soUn->GetSchItem(row, column); };
    const auto filled = [&](const char16_t* column) { return !cell(column)->Text().trimmed().isEmpty(); };
    // Once either related figure holds something it is the preparer's.
    if (filled(u"PdOrAccrd") && filled(u"Income") && !filled(u"RelatedIncome") && !filled(u"RelatedTax")) {
        cell(u"RelatedIncome")->SetText(cell(u"Income")->Text());
        cell(u"RelatedTax")->SetText(cell(u"PdOrAccrd")->Text());
    }
}

// Gives -1 when there is no table, no selection, or a list row past the table's end. Callers can
// then index the table with any result that is 0 or more.
int TFmK2Splitter::Selected(TRkTabbedListBox* list, TCalcSchedule* table) const
{
    const int row = F1118::SelectedRow(list);
    return table && row >= 0 && row < table->RowCount() ? row : -1;
}

// The fields are tab-separated in the order of the suspended headings. Amounts are right-justified
// and the country goes through K2::CountryShown.
QString TFmK2Splitter::GetListEntrySus(int row) const
{
    const auto cell = [&](const char16_t* column) { return soSus->GetSchItem(row, column)->Text(); };
    return cell(u"Category") + u'\t' + K2::CountryShown(cell(u"Country")) + u'\t' + F1118::rjn(cell(u"PdOrAccrd")) +
           u'\t' + F1118::rjn(cell(u"Income"));
}

// Same as the suspended entry, with the origin year as the third field.
QString TFmK2Splitter::GetListEntryUn(int row) const
{
    const auto cell = [&](const char16_t* column) { return soUn->GetSchItem(row, column)->Text(); };
    return cell(u"Category") + u'\t' + K2::CountryShown(cell(u"Country")) + u'\t' + cell(u"OriginYr") + u'\t' +
           F1118::rjn(cell(u"PdOrAccrd")) + u'\t' + F1118::rjn(cell(u"Income"));
}

void TFmK2Splitter::FillListBoxSus()
{
    F1118::FillList(lsSus, soSus, [this](int row) { return GetListEntrySus(row); });
}
void TFmK2Splitter::FillListBoxUn()
{
    F1118::FillList(lsUn, soUn, [this](int row) { return GetListEntryUn(row); });
}
void TFmK2Splitter::SelectListItemSus() { F1118::SelectRow(lsSus, soSus); }
void TFmK2Splitter::SelectListItemUn() { F1118::SelectRow(lsUn, soUn); }

// Rewrites only the selected entry and leaves the list as it is when nothing is selected.
void TFmK2Splitter::UpdateListItemSus()
{
    if (const int row = Selected(lsSus, soSus); row >= 0)
        F1118::SetEntry(lsSus, row, GetListEntrySus(row));
}
void TFmK2Splitter::UpdateListItemUn()
{
    if (const int row = Selected(lsUn, soUn); row >= 0)
        F1118::SetEntry(lsUn, row, GetListEntryUn(row));
}

// A click re-enables or disables the detail controls according to whether a row is now selected.
void TFmK2Splitter::lsSusClick()
{
    ListClick(lsSus, soSus, {}, [this](bool selected) { EnableEditsSus(selected); });
}
void TFmK2Splitter::lsUnClick()
{
    ListClick(lsUn, soUn, {}, [this](bool selected) { EnableEditsUn(selected); });
}

void TFmK2Splitter::EnableEditsSus(bool selected) { F1118::EnableDetail(FSusDetail, selected); }
void TFmK2Splitter::EnableEditsUn(bool selected) { F1118::EnableDetail(FUnDetail, selected); }

// A new arrangement opens with "New splitter arrangement" selected, so the
// first thing typed is its description, not added to those words.
void TFmK2Splitter::DescribeNew(const QString& edit)
{
    // Focus comes first and then the whole placeholder is selected, so typing replaces it.
    SetFocusControl(edit);
    if (auto* description = findChild<QLineEdit*>(edit))
        description->selectAll();
}

// The ID comes from NextID on the suspended ID counter. The row is made the table's current row
// before the list is refilled, so SelectListItemSus, which gets only the list and the table,
// selects the new row.
void TFmK2Splitter::bbAddSusClick()
{
    const int row = soSus->AddRow();
    soSus->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(DmSchK2->ceK2SplitSusID));
    soSus->GetSchItem(row, u"Description")->SetText(u"New splitter arrangement"_s);
    soSus->SetCurrent(row);
    FillListBoxSus();
    SelectListItemSus();
    DescribeNew(u"edSplitterSus"_s);
}

// Same as adding a suspended arrangement, on the unsuspended table and its own ID counter.
void TFmK2Splitter::bbAddUnClick()
{
    const int row = soUn->AddRow();
    soUn->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(DmSchK2->ceK2SplitUnID));
    soUn->GetSchItem(row, u"Description")->SetText(u"New splitter arrangement"_s);
    soUn->SetCurrent(row);
    FillListBoxUn();
    SelectListItemUn();
    DescribeNew(u"edSplitterUn"_s);
}

// The question names the entry's first two fields, the category and the shown country, as in
// "Delete PAS, Canada". Any answer other than yes leaves the table untouched.
void TFmK2Splitter::DeleteFrom(TRkTabbedListBox* list, TCalcSchedule* table)
{
    const int row = Selected(list, table);
    if (row < 0) {
        F1118::Inform(u"Please select an item to delete"_s);
        return;
    }
    if (!F1118::AskDelete(u"Delete "_s + F1118::EntryField(list, row, 0) + u", "_s + F1118::EntryField(list, row, 1) +
                          u"\nAre you sure?"_s))
        return;
    // The edits show the row's cells: they let go before it is freed.
    ReleaseCalcLayer();
    table->DeleteRecord(row);
    // Keeps the current row inside the table: deleting the last of two rows moves current from 1
    // to 0, and emptying the table sets it to -1.
    if (table->Current() >= table->RowCount())
        table->SetCurrent(table->RowCount() - 1);
    SetupCalcLayer();
    // Only the list of the table deleted from is refilled and reselected.
    if (table == soSus) {
        FillListBoxSus();
        SelectListItemSus();
    } else {
        FillListBoxUn();
        SelectListItemUn();
    }
}

void TFmK2Splitter::bbDeleteSusClick() { DeleteFrom(lsSus, soSus); }
void TFmK2Splitter::bbDeleteUnClick() { DeleteFrom(lsUn, soUn); }
