#include "modules/foreign/k2/UK2HighTax.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/common/Ovaris.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers the page class by name with a factory that builds it.
const TOvarisClass RegisteredFmK2HighTax(u"TFmK2HighTax", [](QWidget* p) -> QWidget* { return new TFmK2HighTax(p); });

// Each field name is appended to this prefix to form the binding path of the current row's cell.
const QString HighTax_Path = u"DmSchK2.soK2HighTax."_s;
// Tab stops of the list's three fields: description at 3, net income at 49, taxes at 72.
const QList<int> HighTax_Stops = {3, 49, 72};

QString HighTax_Cell(TCalcSchedule* table, int row, const char16_t* column)
{
    return table->GetSchItem(row, column)->Text();
}

// The headings over the list's two amounts, each over its field.
QString HighTax_Headings()
{
    // Pads to stop 49, adds "Net income", then pads 72 − 49 − 12 = 11 characters before "Taxes".
    return QString().leftJustified(HighTax_Stops[1]) + F1118::rjn(u"Net income"_s) +
           QString().leftJustified(HighTax_Stops[2] - HighTax_Stops[1] - 12) + F1118::rjn(u"Taxes"_s);
}

// One amounts row: its caption and the field names of its income, expense and tax.
struct THighTaxGroup {
    const char16_t* Caption;
    const char16_t* Income;
    const char16_t* Expense;
    const char16_t* Tax;  // none: the income bears no foreign tax
};

const THighTaxGroup HighTax_Groups[] = {
    {u"Passive income... subject to withholding of 15% or more.", u"WHHighIncome", u"WHHighExp", u"WHHighTax"},
    {u"subject to withholding of less than 15% but greater than zero.", u"WHLowIncome", u"WHLowExp", u"WHLowTax"},
    {u"not subject to any foreign tax.", u"WHNoneIncome", u"WHNoneExp", nullptr},
    {u"not subject to withholding but subject to other foreign tax.", u"OtherIncome", u"OtherExp", u"OtherTax"},
};

}  // namespace

TFmK2HighTax::TFmK2HighTax(QWidget* parent) : TFmK2Page(parent, u"TFmK2HighTax"_s, 21099)
{
    // Each amount edit is named "ed" plus its field, bound to the prefix plus that field, with
    // length 9 and width 12.
    const auto amount = [](const char16_t* field) {
        return Amount(u"ed"_s + QString::fromUtf16(field), HighTax_Path + QString::fromUtf16(field))
            .Length(9)
            .Chars(12);
    };
    std::vector<TRowDef> amounts;
    amounts.push_back(Row({Label(u"lbIncomeHead"_s, u"Income:"_s), Label(u"lbExpenseHead"_s, u"Expense:"_s),
                           Label(u"lbTaxesHead"_s, u"Taxes"_s)}));
    for (const THighTaxGroup& group : HighTax_Groups) {
        std::vector<TControlDef> controls = {amount(group.Income), amount(group.Expense)};
        // The group without foreign tax gets only its income and expense edits.
        if (group.Tax)
            controls.push_back(amount(group.Tax));
        amounts.push_back(Row(QString::fromUtf16(group.Caption), std::move(controls)));
    }

    BuildPage(this, Page(u"Schedule K-2, Part 1, Line 5"_s, {
        Section({}, {
            Row({Label(u"lbYear"_s)}),
        }),
        Section(u"High-taxed income"_s, {
            Row({Label(u"lbListHeadings"_s, HighTax_Headings())}).Across(),
            Row({List(u"ls"_s, HighTax_Stops).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })})
                .Across(),
            Row({Button(u"bbAdd"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddClick(); }),
                 Button(u"bbDelete"_s, u"Delete"_s).To(&bbDelete).Pressed([this](QAbstractButton*) {
                     bbDeleteClick();
                 })}),
            Row(u"QBU Name:"_s, {Edit(u"edName"_s, HighTax_Path + u"Description"_s).Length(30).To(&edName)})
                .Named(u"lbName"_s),
        }),
        Section({}, amounts),
    }));
    FindFrameLabels();
    lbName = findChild<QLabel*>(u"lbName"_s);
    // Plain text keeps the padding spaces literal; the list's font makes the spacing measure as in
    // the list.
    if (auto* headings = findChild<QLabel*>(u"lbListHeadings"_s)) {
        headings->setTextFormat(Qt::PlainText);
        headings->setFont(ls->font());
    }
    // FEdits gathers every edit EnableEdits switches: the name first, then each group's amounts in
    // order.
    FEdits << edName;
    for (const THighTaxGroup& group : HighTax_Groups) {
        // The amounts of a group share its caption: each is named by the
        // caption and its column, so a refused entry says which it was.
        const QString caption = QString::fromUtf16(group.Caption);
        for (const auto& [field, column] : {std::pair{group.Income, u"Income"}, std::pair{group.Expense, u"Expense"},
                                            std::pair{group.Tax, u"Taxes"}}) {
            if (!field)
                continue;
            auto* edit = findChild<TSEdit*>(u"ed"_s + QString::fromUtf16(field));
            edit->setAccessibleName(caption + u" - "_s + QString::fromUtf16(column));
            FEdits << edit;
        }
        // Clears the buddy of any label showing this caption, so it is tied to no single amount in
        // its group.
        for (QLabel* label : findChildren<QLabel*>())
            if (label->text() == caption)
                label->setBuddy(nullptr);
    }
    // The column heads stand over their amounts.
    const int width = FEdits.last()->sizeHint().width();
    for (const char16_t* head : {u"lbIncomeHead", u"lbExpenseHead", u"lbTaxesHead"})
        if (auto* label = findChild<QLabel*>(QString::fromUtf16(head)))
            label->setFixedWidth(width);
}

TFmK2HighTax::~TFmK2HighTax() = default;

QString TFmK2HighTax::RegsDescription() { return u"Regs secs 1.904-4(c)(3)"_s; }

bool TFmK2HighTax::IsRegsRow(TCalcSchedule* table, int row)
{
    // False for a null table or an out-of-range row; otherwise compares the trimmed Description
    // with the citation.
    return table && row >= 0 && row < table->RowCount() &&
           HighTax_Cell(table, row, u"Description").trimmed() == RegsDescription();
}

void TFmK2HighTax::PageTurn(QObject* sender)
{
    ShowYearAndTitle();
    // soThis must be set before the list is filled, since entries read it; with no DmSchK2 it
    // stays null and the list is empty.
    soThis = DmSchK2 ? DmSchK2->soK2HighTax : nullptr;
    FillListBox();
    SelectListItem();
    TFmK2Page::PageTurn(sender);
}

QString TFmK2HighTax::GetListEntry(int row) const
{
    if (!soThis || row < 0 || row >= soThis->RowCount())
        return {};
    // The leading tab starts the description at the first stop; the amounts go in the next two
    // fields.
    return u"\t"_s + HighTax_Cell(soThis, row, u"Description") + u"\t"_s +
           F1118::rjn(HighTax_Cell(soThis, row, u"NetIncome")) + u"\t"_s +
           F1118::rjn(HighTax_Cell(soThis, row, u"TotalTax"));
}

void TFmK2HighTax::FillListBox()
{
    F1118::FillList(ls, soThis, [this](int row) { return GetListEntry(row); });
}

void TFmK2HighTax::SelectListItem() { F1118::SelectRow(ls, soThis); }

void TFmK2HighTax::UpdateListItem()
{
    const int row = F1118::SelectedRow(ls);
    // Rewrites the entry only when its text differs from a freshly built one.
    if (soThis && row >= 0 && row < soThis->RowCount() && ls->item(row)->text() != GetListEntry(row))
        F1118::SetEntry(ls, row, GetListEntry(row));
}

void TFmK2HighTax::AfterRecalculate(QObject*) { UpdateListItem(); }

void TFmK2HighTax::lsClick()
{
    ListClick(ls, soThis, {}, [this](bool) { EnableEdits(); });
}

void TFmK2HighTax::EnableEdits()
{
    const int row = F1118::SelectedRow(ls);
    const bool selected = soThis && row >= 0 && row < soThis->RowCount();
    bbDelete->setEnabled(selected);
    QList<QWidget*> edits;
    for (TSEdit* edit : FEdits)
        edits << edit;
    F1118::EnableDetail(edits, selected);
    // On the regulation row the name is bold and read-only and its label is hidden; click focus
    // keeps tabbing from landing on it.
    const bool regs = selected && IsRegsRow(soThis, row);
    lbName->setVisible(!regs);
    QFont font = edName->font();
    font.setBold(regs);
    edName->setFont(font);
    edName->setReadOnly(regs);
    edName->setFocusPolicy(regs ? Qt::ClickFocus : Qt::StrongFocus);
}

void TFmK2HighTax::bbAddClick()
{
    if (!soThis)
        return;
    // The new row gets the next ID and the form "User". Only a first row in an empty table gets
    // the citation, making it the regulation row.
    const int row = soThis->AddRow();
    soThis->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(DmSchK2->ceK2HighTaxID));
    soThis->GetSchItem(row, u"Form")->SetText(u"User"_s);
    if (row == 0)
        soThis->GetSchItem(row, u"Description")->SetText(RegsDescription());
    soThis->SetCurrent(row);
    // The entry is appended at the new row's index, so the list keeps mirroring the table.
    ls->addItem(GetListEntry(row));
    SelectListItem();
}

void TFmK2HighTax::bbDeleteClick()
{
    const int row = F1118::SelectedRow(ls);
    if (!soThis || row < 0 || row >= soThis->RowCount()) {
        F1118::Inform(u"Please select an item to delete"_s);
        return;
    }
    if (!F1118::AskDelete(u"Delete "_s + HighTax_Cell(soThis, row, u"Description") + u"\nAre you sure?"_s))
        return;
    // The edits show the row's cells: they let go before it is freed.
    ReleaseCalcLayer();
    soThis->DeleteRecord(row);
    // Deleting the last row moves the current row to the new last; an emptied table gives −1.
    if (soThis->Current() >= soThis->RowCount())
        soThis->SetCurrent(soThis->RowCount() - 1);
    SetupCalcLayer();
    // Takes out the entry at the same index, keeping the list aligned with the table.
    delete ls->takeItem(row);
    SelectListItem();
}
