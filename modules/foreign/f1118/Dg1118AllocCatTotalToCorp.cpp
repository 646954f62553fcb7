/*
 * Shows one 1118's Schedule A rows with their three Schedule H allocation amounts. It compares the
 * totals of those amounts with the category's Schedule H totals. ChangeCategory chooses the 1118,
 * loads the three Schedule H totals and refills the list. A click on a list line loads that row's
 * amounts into the three edits. Leaving an edit writes the amount to the row, rewrites the line
 * and recounts. Recount adds up the amounts as the list lines show them, so each amount must reach
 * its line before the totals are right.
 */
#include "modules/foreign/f1118/Dg1118AllocCatTotalToCorp.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/common/U1118Frame.h"
#include "modules/foreign/f1118/U1118SchHCommon.h"

#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// The one width for the amount edits and for the label columns that LineUpColumns aligns with
// them.
constexpr int AllocCat_AmountChars = 14;

// Index 0 to 2 is the part, and each field also fills list columns 2 to 4 in the same order.
const char16_t* const AllocCat_Fields[] = {u"SchHPart1", u"SchHPart2", u"SchHPart3"};

TControlDef AllocCat_Cell(const QString& name, const QString& caption = {})
{
    TControlDef def = Label(name, caption);
    // Every cell is marked so that SchH can line it up in the amount columns.
    def.Assign = [](QWidget* made) { SchH::MarkColumnCell(made); };
    return def;
}

// The English locale groups digits with commas, e.g. 1234567 shows as "1,234,567" and -2500 as
// "-2,500".
QString AllocCat_Amount(qint64 amount) { return QLocale(QLocale::English).toString(amount); }

}  // namespace

TFmDg1118AllocCatTotalToCorp::TFmDg1118AllocCatTotalToCorp(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDg1118AllocCatTotalToCorp"_s);
    setWindowTitle(u"Allocation of Sch H deductions to Sch A, line 14"_s);
    HelpContext = 21099;

    // Each edit's exit handler carries its part index, so AmountExit knows which field to write.
    const auto amount = [this](const QString& name, int part) {
        return Amount(name).Chars(AllocCat_AmountChars).Exit([this, part](TSEdit*) { AmountExit(part); });
    };
    BuildPage(this, Page(QString(), {
        Section(QString(), {
            Row(u"Form 1118 category:"_s, {Combo(u"cbCategory"_s, QString(), {}).Chars(24).To(&cbCategory)})
                .Named(u"lbCategory"_s),
            Row(QString(), {AllocCat_Cell(QString(), u"Sch H, Part 1 research and experimental deductions"_s),
                            AllocCat_Cell(QString(), u"Sch H, Part 2 non-Sec245A"_s),
                            AllocCat_Cell(QString(), u"Sch H, Part 3 non-Sec245A"_s)}),
            Row(u"Total from Sch H:"_s, {AllocCat_Cell(u"lbSchH1"_s), AllocCat_Cell(u"lbSchH2"_s),
                                         AllocCat_Cell(u"lbSchH3"_s)})
                .Named(u"lbTotalCaption"_s),
            Row({Label(u"lbListHeading"_s)}).Across(),
            Row({List(u"lsRows"_s, {30, 46, 60, 74}).Rows(10).To(&lsRows).Select([this](TRkTabbedListBox*) {
                ListClick();
            })}).Across(),
            Row(u"Totals:"_s, {AllocCat_Cell(u"lbTotal1"_s), AllocCat_Cell(u"lbTotal2"_s), AllocCat_Cell(u"lbTotal3"_s)}),
            Row(u"Needed to balance:"_s,
                {AllocCat_Cell(u"lbNeeded1"_s), AllocCat_Cell(u"lbNeeded2"_s), AllocCat_Cell(u"lbNeeded3"_s)}),
            Row(u"Part 1, research and experimental:"_s, {amount(u"edSchHPart1"_s, 0)}),
            Row(u"Part 2, Other:"_s, {amount(u"edSchHPart2"_s, 1)}),
            Row(u"Part 3, Other:"_s, {amount(u"edSchHPart3"_s, 2)}),
            Row({Button(u"bbClose"_s, u"Close"_s).Pressed([this](QAbstractButton*) { OkClick(); })}),
        }),
    }));
    SchH::LineUpColumns(this, AllocCat_AmountChars);
    // The three sets of part controls are found by name suffix 1 to 3, in the order of
    // AllocCat_Fields.
    for (int part = 0; part < 3; ++part) {
        const QString n = QString::number(part + 1);
        lbSchH[size_t(part)] = FindControl<QLabel>(this, u"lbSchH"_s + n);
        lbTotals[size_t(part)] = FindControl<QLabel>(this, u"lbTotal"_s + n);
        lbNeeded[size_t(part)] = FindControl<QLabel>(this, u"lbNeeded"_s + n);
        edAmounts[size_t(part)] = FindControl<TSEdit>(this, u"edSchHPart"_s + n);
    }
    lbCategory = FindControl<QLabel>(this, u"lbCategory"_s);
    lbTotalCaption = FindControl<QLabel>(this, u"lbTotalCaption"_s);
    SchH::SetListHeading(FindControl<QLabel>(this, u"lbListHeading"_s), lsRows,
                         {{QString(), QString(), u"Part 1 R&E"_s, u"Part 2"_s, u"Part 3"_s},
                          {u"Corporation or code"_s, u"Country"_s, u"deductions"_s, u"non-Sec245A"_s, u"non-Sec245A"_s}},
                         {0, 0, 12, 12, 12});
    connect(cbCategory, &QComboBox::activated, this, [this](int index) {
        if (index < 0)
            return;
        // The chosen item's text is mapped to an 1118 row. When no row matches, the item's index
        // is used as the row.
        const int form = SchH::FormOfCategory(cbCategory->itemText(index));
        ChangeCategory(form < 0 ? index : form);
    });
    resize(820, 560);
}

TFmDg1118AllocCatTotalToCorp::~TFmDg1118AllocCatTotalToCorp() = default;

void TFmDg1118AllocCatTotalToCorp::QoDialogShow()
{
    // The box is reloaded each time the dialog is shown, so it lists the categories as they are
    // now.
    cbCategory->SetItems(Dm1118->GetAllCategoriesAndCountries(false, true));
    ControlsVisible({lbCategory, cbCategory}, ShowCategory);
    // The category code goes into the total caption only when the box is hidden.
    if (!ShowCategory && CategoryIndex >= 0 && CategoryIndex < Dm1118->so1118->RowCount())
        lbTotalCaption->setText(u"Category ("_s + Dm1118->so1118->GetSchItem(CategoryIndex, u"Category")->Text() +
                                u") total from Sch H"_s);
    ChangeCategory(CategoryIndex);
}

void TFmDg1118AllocCatTotalToCorp::ChangeCategory(int form)
{
    // A form outside so1118 leaves no table, no category, zero totals and an empty list.
    const bool present = form >= 0 && form < Dm1118->so1118->RowCount();
    CategoryIndex = form;
    soThis = present ? Dm1118->Getso1118SchAandSchB(form) : nullptr;
    const QString category = present ? Dm1118->GetCategoryAndCountry(form) : QString();
    // The box is synced only when it has no item. When the preparer picked the item, the box keeps
    // it.
    if (cbCategory->currentIndex() < 0) {
        // The box lists the categories in their codes' order, not the 1118s'.
        int item = cbCategory->findText(category, Qt::MatchExactly);
        // When the text is not found, the form's index is used as the item, if the box has that
        // many items.
        if (item < 0 && form < cbCategory->count())
            item = form;
        const QSignalBlocker quiet(cbCategory);
        cbCategory->setCurrentIndex(item);
    }
    // Totals are reset first so an empty category shows zeros. Parts 2 and 3 both come from
    // clcSchHPart2, told apart by "2" and "3".
    FSchHTotals = {};
    if (!category.isEmpty()) {
        FSchHTotals[0] = Dm1118->clcSchHPart1->GetTotalRandE(category);
        FSchHTotals[1] = Dm1118->clcSchHPart2->GetTotalOtherApportionment(u"2"_s, category);
        FSchHTotals[2] = Dm1118->clcSchHPart2->GetTotalOtherApportionment(u"3"_s, category);
    }
    for (size_t part = 0; part < 3; ++part)
        lbSchH[part]->setText(AllocCat_Amount(FSchHTotals[part]));
    // FRow is cleared before the list is refilled, so no amount exit writes to a row of the
    // previous table. SelectRow then runs the list's click handler.
    FRow = -1;
    F1118::FillList(lsRows, soThis, [this](int row) { return Entry(row); });
    F1118::SelectRow(lsRows, soThis);
    Recount();
}

QString TFmDg1118AllocCatTotalToCorp::Entry(int row) const
{
    const QString code = soThis->GetSchItem(row, u"SingleLineCode")->Text().trimmed();
    const QString id = soThis->GetSchItem(row, u"CorpID")->Text();
    // A code row leaves the country column empty, so the three amounts are always fields 2 to 4.
    // For code "X" the entry starts "X", a tab, then a tab before each amount.
    QString entry = code.isEmpty() ? F1118::CorpName(id) + u'\t' + F1118::CorpCountry(id) : code + u'\t';
    for (const char16_t* field : AllocCat_Fields)
        entry += u'\t' + F1118::rjn(soThis->GetSchItem(row, field)->Text());
    return entry;
}

void TFmDg1118AllocCatTotalToCorp::ListClick()
{
    const int row = F1118::SelectedRow(lsRows);
    // The selected line must also be a row of soThis. Otherwise the edits are disabled and
    // emptied.
    const bool selected = soThis && row >= 0 && row < soThis->RowCount();
    FRow = selected ? row : -1;
    for (size_t part = 0; part < 3; ++part) {
        TSEdit* edit = edAmounts[part];
        EnableControl(edit, selected);
        const QSignalBlocker quiet(edit);
        // Signals are blocked so loading the stored value does not run the edit's handlers, and
        // the modified flag is then cleared.
        edit->setText(selected ? edit->DisplayText(soThis->GetSchItem(row, AllocCat_Fields[part])->Text()) : QString());
        edit->setModified(false);
    }
}

void TFmDg1118AllocCatTotalToCorp::AmountExit(int part)
{
    // With no selected row nothing is written.
    if (!soThis || FRow < 0 || FRow >= soThis->RowCount())
        return;
    TSEdit* edit = edAmounts[size_t(part)];
    const QString value = edit->EntryText();
    ICalcElement* field = soThis->GetSchItem(FRow, AllocCat_Fields[part]);
    // The element is written only when the text differs, so leaving an unchanged edit does not
    // touch the row.
    if (field->Text() != value)
        field->SetText(value);
    // The entry is reformatted only once the edit has lost focus. While it is focused, as when
    // MakeExit runs on close, the typed text stays.
    if (!edit->hasFocus()) {
        const QSignalBlocker quiet(edit);
        edit->setText(edit->DisplayText(value));
    }
    // The line is rewritten before Recount because Recount reads the amounts back from the list.
    F1118::SetEntry(lsRows, FRow, Entry(FRow));
    Recount();
}

void TFmDg1118AllocCatTotalToCorp::Recount()
{
    // Read back from the list, as the preparer sees the rows.
    std::array<qint64, 3> sums{};
    for (int line = 0; line < lsRows->count(); ++line)
        for (size_t part = 0; part < 3; ++part) {
            bool number = false;
            // Fields 2 to 4 skip the name and country. Commas are stripped, so "1,250" counts as
            // 1250. Blank or non-numeric fields add nothing.
            const qint64 amount = F1118::EntryField(lsRows, line, int(part) + 2).remove(u',').toLongLong(&number);
            if (number)
                sums[part] += amount;
        }
    for (size_t part = 0; part < 3; ++part) {
        lbTotals[part]->setText(AllocCat_Amount(sums[part]));
        // Needed is the Schedule H total less the rows' sum. For example, 10,000 less 7,500 shows
        // 2,500, and an over-allocation shows a negative amount.
        lbNeeded[part]->setText(AllocCat_Amount(FSchHTotals[part] - sums[part]));
    }
}

void TFmDg1118AllocCatTotalToCorp::QoDialogCloseQuery(bool& canClose)
{
    // However the dialog is closed, the amount being typed is stored.
    if (QWidget* focused = focusWidget())
        for (TSEdit* edit : edAmounts)
            if (edit == focused)
                edit->MakeExit();
    TQoDialog::QoDialogCloseQuery(canClose);
}
