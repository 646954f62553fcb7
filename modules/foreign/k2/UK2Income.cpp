#include "modules/foreign/k2/UK2Income.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/common/Ovaris.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// This pairs the class name with a function that makes the page on a given parent.
const TOvarisClass RegisteredFmK2Income(u"TFmK2Income", [](QWidget* p) -> QWidget* { return new TFmK2Income(p); });

// Where the columns start, in characters. Gross income: line, country or
// code (or a totals-only line's description), mark, category, value; the
// stored country or code and the row index stay out of sight.
const QList<int> K2Inc_IncomeStops = {4, 38, 40, 52, 200, 400};
// Other income: description, country or code, mark, category, value; the
// row index out of sight.
const QList<int> K2Inc_OtherStops = {29, 39, 42, 54, 400};
// rjn pads each value to this many characters, and both value heads are sized to the same width,
// so the figures line up under their heads.
constexpr int K2Inc_ValueWidth = 12;

QString K2Inc_Cell(TCalcSchedule* table, int row, QStringView column)
{
    return table->GetSchItem(row, column)->Text();
}

// Text order of one column, for the second key of a sort.
int K2Inc_CompareText(TCalcSchedule* table, int a, int b, QStringView column)
{
    // The result is negative, zero or positive, as QString::compare gives it; the sort comparators
    // below test only its sign.
    return QString::compare(K2Inc_Cell(table, a, column), K2Inc_Cell(table, b, column));
}

bool K2Inc_TotalsOnly(const QString& lineNumber)
{
    // Lines in this list show the line's own description instead of a country, and their country
    // edit is hidden.
    return K2::InDollarList(TclcK2AllIncome::dlTotalsLineOnly, lineNumber);
}

void K2Inc_Trace(const QString& step) { JDebug.Send(u"Trace"_s, step); }

}  // namespace

TFmK2Income::TFmK2Income(QWidget* parent) : TFmK2Page(parent, u"TFmK2Income"_s, 21099)
{
    std::vector<TControlDef> firstBoxes, lastBoxes;
    for (int line = 1; line <= 21; ++line) {
        const QString caption = QString::number(line);
        TControlDef box = Check(u"cb"_s + caption, QString(), caption);
        if (line == 9 || line == 20)
            box.Disabled();
        else
            box.Click([this](TQoCheckBox* b) { cbLineClick(b); });
        // Guaranteed payments are a partnership's only: enabled at page turn.
        if (line == 5)
            box.Disabled();
        (line <= 11 ? firstBoxes : lastBoxes).push_back(std::move(box));
    }
    BuildPage(this, Page(u"Schedule K-2"_s, {
        Section(QString(), {
            Row({Label(u"lbTitle"_s)}).Across(),
            Row({Label(u"lbYear"_s)}).Across(),
            Note(u"Part 2"_s),
            Note(u"Foreign Tax Credit Limitation"_s),
        }),
        Section(u"Section 1, Gross Income - Lines other than 20"_s, {
            Row(u"Show lines:"_s, std::move(firstBoxes)),
            Row(std::move(lastBoxes)),
            Row({Label(u"lbByLine"_s, u"Ln"_s).WithHint(u"Sort by line number"_s),
                 Label(u"lbByCountry"_s, u"Country / Code / Description"_s)
                     .WithHint(u"Sort by Country / Code / or Line description"_s),
                 Label(u"lbIncCategoryHead"_s, u"Category"_s), Label(u"lbIncValueHead"_s, u"Value"_s)})
                .Across(),
            Row({List(u"lsIncome"_s, K2Inc_IncomeStops).Rows(10).To(&lsIncome)
                     .Select([this](TRkTabbedListBox*) { lsIncomeClick(); })})
                .Across(),
            Row({Button(u"bbAddInc"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddIncClick(); }),
                 Button(u"bbDeleteInc"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteIncClick(); })}),
            Row({Label(u"lbLineDesc"_s, u"Line Description"_s).To(&lbLineDesc)}).Across(),
            Row(u"Country:"_s, {Edit(u"edCountry"_s).Read().NoTab().Chars(36).To(&edCountry)})
                .Named(u"lbCountryInc"_s),
            Row(u"Value:"_s, {Amount(u"edOvr"_s).Length(9).Chars(12).To(&edOvr)
                                  .Exit([this](TSEdit*) { edOvrExit(); })})
                .Named(u"lbOvrInc"_s),
        }),
        Section(u"Section 1, Gross Income, Line 20 - Other Income"_s, {
            Row({Label(u"lbDescripSort"_s, u"Description"_s),
                 Label(u"lbOthCountryHead"_s, u"Country"_s),
                 Label(u"lbCodeSort"_s, u"/Code"_s),
                 Label(u"lbOthCategoryHead"_s, u"Category"_s), Label(u"lbOthValueHead"_s, u"Value"_s)})
                .Across(),
            Row({List(u"lsOther"_s, K2Inc_OtherStops).Rows(6).To(&lsOther)
                     .Select([this](TRkTabbedListBox*) { lsOtherClick(); })})
                .Across(),
            Row({Button(u"bbAddOth"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddOthClick(); }),
                 Button(u"bbDeleteOth"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteOthClick(); })}),
            Row({Label(u"lbCountryOth"_s, u"Code or Country"_s).To(&lbCountryOth)}).Across(),
            Row(u"Description:"_s, {Edit(u"edDescrip"_s, u"DmSchK2.soK2IncomeOther.Description"_s).Length(27)
                                        .Chars(30).To(&edDescrip).Exit([this](TSEdit*) { edOvrOthExit(); })})
                .Named(u"lbDescrip"_s),
            Row(u"Value:"_s, {Amount(u"edOvrOth"_s, u"DmSchK2.soK2IncomeOther.Ovr"_s).Length(9).Chars(12)
                                  .To(&edOvrOth).Exit([this](TSEdit*) { edOvrOthExit(); })})
                .Named(u"lbOvrOth"_s),
        }).Named(u"lbOtherIncomeHdr"_s),
    }));
    // These two labels come from rows and sections named with Named(), not captured with To(), so
    // they are looked up by name. lbOtherIncomeHdr later bounds the income edits.
    FindFrameLabels();
    lbCountryInc = findChild<QLabel*>(u"lbCountryInc"_s);
    lbOtherIncomeHdr = findChild<QLabel*>(u"lbOtherIncomeHdr"_s);
    for (int line = 1; line <= 21; ++line)
        LineBoxes.append(findChild<TQoCheckBox*>(u"cb"_s + QString::number(line)));

    // The heads stand over the list's columns, in the list's own font; the
    // sorting ones answer a click.
    const auto placeHeads = [this](TRkTabbedListBox* list, const QList<std::pair<QString, int>>& heads) {
        // The width of "0" is the character unit. A 36-character head is 36 such widths, and the
        // head widths add up to the list stops: 4, 4+36=40, 40+12=52.
        const int charWidth = QFontMetrics(list->font()).horizontalAdvance(u'0');
        for (const auto& [name, chars] : heads) {
            auto* head = findChild<QLabel*>(name);
            // A head that is not found is skipped rather than sized.
            if (!head)
                continue;
            head->setFont(list->font());
            head->setFixedWidth(chars * charWidth);
            // The heads touch, as the columns do.
            for (int i = 0; i < layout()->count(); ++i)
                if (QLayout* row = layout()->itemAt(i)->layout(); row && row->indexOf(head) >= 0)
                    row->setSpacing(0);
        }
    };
    placeHeads(lsIncome, {{u"lbByLine"_s, 4}, {u"lbByCountry"_s, 36}, {u"lbIncCategoryHead"_s, 12},
                          {u"lbIncValueHead"_s, K2Inc_ValueWidth}});
    placeHeads(lsOther, {{u"lbDescripSort"_s, 29}, {u"lbOthCountryHead"_s, 7}, {u"lbCodeSort"_s, 6},
                         {u"lbOthCategoryHead"_s, 12}, {u"lbOthValueHead"_s, K2Inc_ValueWidth}});
    // The values are right-justified by rjn, so their heads align right too.
    for (const QString& name : {u"lbIncValueHead"_s, u"lbOthValueHead"_s})
        if (auto* head = findChild<QLabel*>(name))
            head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const std::pair<QString, std::function<void()>> sorts[] = {
        {u"lbByLine"_s, [this] { lbByLineClick(); }},
        {u"lbByCountry"_s, [this] { lbByCountryClick(); }},
        {u"lbCodeSort"_s, [this] { lbCodeSortClick(); }},
        {u"lbDescripSort"_s, [this] { lbDescripSortClick(); }},
    };
    for (const auto& [name, click] : sorts)
        K2::SortHeading(findChild<QLabel*>(name), click);
}

TFmK2Income::~TFmK2Income() = default;

void TFmK2Income::PageTurn(QObject* sender)
{
    ShowYearAndTitle();
    soIncome = DmSchK2->soK2Income;
    soOther = DmSchK2->soK2IncomeOther;
    for (TQoCheckBox* box : LineBoxes)
        box->setToolTip(TTransferToK2::GetLineDescription(box->text()));
    EnableControl(LineBoxes[4], K2::IsPartnership());
    EnableControl(LineBoxes[20], K2::IsSCorp());
    FillListBoxIncome();
    K2Inc_Trace(u"FillListBoxIncome"_s);
    SelectListItemIncome();
    K2Inc_Trace(u"SelectListBoxIncome"_s);
    FillListBoxOther();
    K2Inc_Trace(u"FillListBoxOther"_s);
    SelectListItemOther();
    K2Inc_Trace(u"SelectListBoxOther"_s);
    // The base page turn runs last, after both lists are filled and their current rows selected.
    TFmK2Page::PageTurn(sender);
    K2Inc_Trace(u"Leaving PageFormTurn"_s);
}

// ------------------------------------------------------------------ entries

QString TFmK2Income::GetListEntryIncome(int row) const
{
    const QString line = TTransferToK2::GetLineNumber(K2Inc_Cell(soIncome, row, u"LineID"));
    const QString code = K2Inc_Cell(soIncome, row, u"CodeCountryOrNA");
    // The fields are: 0 line number, 1 country or a totals-only line's description, 2 the empty
    // mark, 3 category, 4 value right-justified in 12, 5 the stored code, 6 the row index.
    // EnableEditsIncome reads fields 0 and 5; sorting matches on fields 0 to 3.
    return line + u"\t"_s + (K2Inc_TotalsOnly(line) ? TTransferToK2::GetLineDescription(line) : K2::CountryShown(code)) +
           u"\t\t"_s + K2::CategoryShown(soIncome, row) + u"\t"_s +
           F1118::rjn(AmountDisplay(K2Inc_Cell(soIncome, row, u"Ovr")), K2Inc_ValueWidth) + u"\t"_s + code + u"\t"_s +
           QString::number(row);
}

QString TFmK2Income::GetListEntryOther(int row) const
{
    // The fields are: 0 description, 1 code or country, 2 the empty mark, 3 category, 4 value, 5
    // the row index.
    return K2Inc_Cell(soOther, row, u"Description") + u"\t"_s + K2Inc_Cell(soOther, row, u"CodeOrCountry") +
           u"\t\t"_s + K2::CategoryShown(soOther, row) + u"\t"_s +
           F1118::rjn(AmountDisplay(K2Inc_Cell(soOther, row, u"Ovr")), K2Inc_ValueWidth) + u"\t"_s + QString::number(row);
}

int TFmK2Income::GetActiveRecIncome(int item) const { return K2::RowOfEntry(lsIncome, item); }

int TFmK2Income::GetActiveRecOther(int item) const { return K2::RowOfEntry(lsOther, item); }

void TFmK2Income::FillListBoxIncome()
{
    QStringList lines;
    if (soIncome)
        for (int row = 0; row < soIncome->RowCount(); ++row)
            if (LineList.isEmpty() ||
                K2::InDollarList(LineList, TTransferToK2::GetLineNumber(K2Inc_Cell(soIncome, row, u"LineID"))))
                lines << GetListEntryIncome(row);
    // Signals stay blocked while the lines are set, so refilling the list does not fire
    // lsIncomeClick.
    const QSignalBlocker quiet(lsIncome);
    lsIncome->SetLines(lines);
}

void TFmK2Income::FillListBoxOther()
{
    // Unlike the income list, this one is not narrowed by LineList.
    F1118::FillList(lsOther, soOther, [this](int row) { return GetListEntryOther(row); });
}

void TFmK2Income::SelectListItemIncome() { K2::SelectShownRow(lsIncome, soIncome); }

void TFmK2Income::SelectListItemOther() { K2::SelectShownRow(lsOther, soOther); }

bool TFmK2Income::SelectAndClick(TRkTabbedListBox* list, int item)
{
    {
        // The selection is made with signals blocked, then OnClick is called once by hand, so the
        // handler runs exactly once. The result says only whether the index was non-negative.
        const QSignalBlocker quiet(list);
        list->clearSelection();
        list->setCurrentRow(item);
        if (item >= 0 && item < list->count())
            list->item(item)->setSelected(true);
    }
    if (list->OnClick)
        list->OnClick(list);
    return item >= 0;
}

// ------------------------------------------------------------------ clicks and enabling

QList<QWidget*> TFmK2Income::IncomeEdits() const
{
    // The income edits are the controls between lsIncome and the other-income header. The other
    // edits run from lsOther to the end of the page.
    return F1118::ControlsBetween(this, lsIncome, lbOtherIncomeHdr, F1118::ckEdits);
}

QList<QWidget*> TFmK2Income::OtherEdits() const
{
    return F1118::ControlsBetween(this, lsOther, nullptr, F1118::ckEdits);
}

void TFmK2Income::SetupIncome()
{
    const int row = GetActiveRecIncome(F1118::SelectedRow(lsIncome));
    // With no valid row, edOvr loses its calc name and binding and the label goes back to its
    // caption. Otherwise edOvr is bound to that row's element; row 3 gives
    // "DmSchK2.soK2Income.Ovr.#3".
    if (row < 0 || !soIncome || row >= soIncome->RowCount()) {
        edOvr->SetCalcNm(QString());
        edOvr->Unbind();
        lbLineDesc->setText(u"Line Description"_s);
        return;
    }
    edOvr->SetCalcNm(u"DmSchK2.soK2Income.Ovr.#"_s + QString::number(row));
}

void TFmK2Income::lsIncomeClick()
{
    // The layer is released before edOvr is rebound and the current row moves, then set up again,
    // so the bindings pick up the new row.
    ReleaseCalcLayer();
    SetupIncome();
    if (const int row = GetActiveRecIncome(F1118::SelectedRow(lsIncome)); row >= 0 && soIncome)
        soIncome->SetCurrent(row);
    SetupCalcLayer();
    EnableEditsIncome();
    // Setting the layer up binds the other list's edits again: they stay
    // empty while that list has nothing selected.
    if (F1118::SelectedRow(lsOther) < 0)
        F1118::EnableDetail(OtherEdits(), false);
}

void TFmK2Income::lsOtherClick()
{
    ReleaseCalcLayer();
    if (const int row = GetActiveRecOther(F1118::SelectedRow(lsOther)); row >= 0 && soOther)
        soOther->SetCurrent(row);
    SetupCalcLayer();
    EnableEditsOther();
    if (F1118::SelectedRow(lsIncome) < 0)
        F1118::EnableDetail(IncomeEdits(), false);
}

void TFmK2Income::EnableEditsIncome()
{
    const int item = F1118::SelectedRow(lsIncome);
    if (item < 0) {
        EnableControl(findChild<QWidget*>(u"bbDeleteInc"_s), false);
        ControlsVisible({lbCountryInc, edCountry}, true);
        F1118::EnableDetail(IncomeEdits(), false);
        return;
    }
    F1118::EnableDetail(IncomeEdits(), true);
    // Field 0 of the entry is the line number, which picks the description and whether a country
    // applies.
    const QString line = F1118::EntryField(lsIncome, item, 0);
    lbLineDesc->setText(TTransferToK2::GetLineDescription(line));
    const bool byCountry = !K2Inc_TotalsOnly(line);
    ControlsVisible({lbCountryInc, edCountry}, byCountry);
    // Field 5 holds the stored code. A two-character code "XX" shows as its country name followed
    // by " (XX)" under "Country:". Any other code shows as it is, under "Code:".
    const QString code = lsIncome->GetField(item, 5);
    if (!byCountry) {
        F1118::ClearShown(edCountry);
    } else if (code.size() == 2) {
        lbCountryInc->setText(u"Country:"_s);
        edCountry->QLineEdit::setText(CountryCodeToName(code) + u" ("_s + code + u")"_s);
    } else {
        lbCountryInc->setText(u"Code:"_s);
        edCountry->QLineEdit::setText(code);
    }
    EnableControl(findChild<QWidget*>(u"bbDeleteInc"_s), true);
}

void TFmK2Income::EnableEditsOther()
{
    const int item = F1118::SelectedRow(lsOther);
    const int row = GetActiveRecOther(item);
    // The row index stored in the entry is checked too. If it is missing, the detail stays
    // disabled as if nothing were selected.
    if (item < 0 || row < 0) {
        EnableControl(findChild<QWidget*>(u"bbDeleteOth"_s), false);
        lbCountryOth->setText(u"Code or Country"_s);
        F1118::EnableDetail(OtherEdits(), false);
        return;
    }
    F1118::EnableDetail(OtherEdits(), true);
    EnableControl(findChild<QWidget*>(u"bbDeleteOth"_s), true);
    lbCountryOth->setText(K2::CountryShown(K2Inc_Cell(soOther, row, u"CodeOrCountry")));
}

// ------------------------------------------------------------------ entries made

void TFmK2Income::edOvrExit() { UpdateListItemIncome(); }

// The description edit also exits here, so a new description or value both refresh the selected
// entry's text.
void TFmK2Income::edOvrOthExit() { UpdateListItemOther(); }

void TFmK2Income::UpdateListItemIncome()
{
    // The selected entry's text is rebuilt from its row, so the new value shows without refilling
    // the list.
    K2::UpdateSelectedEntry(lsIncome, soIncome, [this](int row) { return GetListEntryIncome(row); });
}

void TFmK2Income::UpdateListItemOther()
{
    K2::UpdateSelectedEntry(lsOther, soOther, [this](int row) { return GetListEntryOther(row); });
}

// ------------------------------------------------------------------ the line filter

void TFmK2Income::RestrictList(TQoCheckBox* box) { LineList = K2::RestrictLines(LineList, box->text(), box->isChecked()); }

void TFmK2Income::cbLineClick(TQoCheckBox* box)
{
    // Both lists are refilled and their current rows selected again after the filter changes.
    RestrictList(box);
    FillListBoxIncome();
    SelectListItemIncome();
    FillListBoxOther();
    SelectListItemOther();
}

// ------------------------------------------------------------------ adding and deleting

void TFmK2Income::bbAddIncClick()
{
    QString checked, first;
    // The checked boxes build the filter in box order; boxes 1 and 4 give "$1$4$". The first
    // checked line number becomes the default offered by the dialog.
    for (TQoCheckBox* box : LineBoxes)
        if (box->isChecked()) {
            if (first.isEmpty())
                first = box->text();
            checked += u"$"_s + box->text();
        }
    if (!checked.isEmpty())
        checked += u"$"_s;
    K2::TNewLine line;
    if (!K2::AskNewLine(this, u"New line for Sch K-2, Section 1, Gross Income"_s, u"Income"_s, first, line))
        return;
    // A cancelled dialog or an empty line number adds nothing.
    if (line.LineNum.isEmpty())
        return;
    // The selected row is read before the layer is released, so it can be made current again if
    // the new row stays hidden.
    const int selectedRow = GetActiveRecIncome(F1118::SelectedRow(lsIncome));
    ReleaseCalcLayer();
    const int row = K2::AddLineRow(soIncome, DmSchK2->ceK2IncomeID, line, u"CodeCountryOrNA"_s, true);
    // The new line is outside a non-empty filter.
    if (!checked.isEmpty() && !K2::InDollarList(checked, line.LineNum)) {
        // The row is kept but not shown: the list's selection stays the
        // table's current row.
        if (selectedRow >= 0)
            soIncome->SetCurrent(selectedRow);
        SetupCalcLayer();
        EnableEditsIncome();
        if (F1118::SelectedRow(lsOther) < 0)
            F1118::EnableDetail(OtherEdits(), false);
        return;
    }
    {
        const QSignalBlocker quiet(lsIncome);
        lsIncome->addItem(GetListEntryIncome(row));
    }
    // The new entry goes last and is selected. The click handler then binds the edits to its row.
    SelectAndClick(lsIncome, lsIncome->count() - 1);
}

void TFmK2Income::bbAddOthClick()
{
    K2::TNewLine line;
    if (!K2::AskNewLine(this, u"New line for Sch K-2, Section 1, Gross Income - Other Income"_s, u"OthInc"_s, {},
                        line))
        return;
    if (line.CodeOrCountry.isEmpty())
        return;
    ReleaseCalcLayer();
    const int row = K2::AddLineRow(soOther, DmSchK2->ceK2IncomeOtherID, line, u"CodeOrCountry"_s, false);
    {
        const QSignalBlocker quiet(lsOther);
        lsOther->addItem(GetListEntryOther(row));
    }
    SelectAndClick(lsOther, lsOther->count() - 1);
}

void TFmK2Income::bbDeleteIncClick()
{
    const int item = F1118::SelectedRow(lsIncome);
    const int row = GetActiveRecIncome(item);
    // A missing selection, a missing row index or an index beyond the table brings a message and
    // no deletion.
    if (item < 0 || row < 0 || !soIncome || row >= soIncome->RowCount()) {
        F1118::Inform(u"You must select the item you want to delete"_s);
        return;
    }
    // The value edit is bound to the row's own element: let go of it first.
    ReleaseCalcLayer();
    edOvr->SetCalcNm(QString());
    soIncome->DeleteRecord(row);
    // The list is refilled because every stored row index after the deleted row has shifted down
    // by one.
    FillListBoxIncome();
    // The old entry position is passed, so the selection lands near where the deleted entry stood.
    K2::SelectAfterDelete(lsIncome, item);
}

void TFmK2Income::bbDeleteOthClick()
{
    const int item = F1118::SelectedRow(lsOther);
    const int row = GetActiveRecOther(item);
    if (item < 0 || row < 0 || !soOther || row >= soOther->RowCount()) {
        F1118::Inform(u"You must select the item you want to delete"_s);
        return;
    }
    ReleaseCalcLayer();
    soOther->DeleteRecord(row);
    FillListBoxOther();
    K2::SelectAfterDelete(lsOther, item);
}

// ------------------------------------------------------------------ sorting

QStringList TFmK2Income::GetIncomeValuesToLookup(int item) const
{
    QStringList values;
    // Fields 0 to 3 leave out the value and the row index, which a sort may change. No selection
    // gives an empty list.
    if (item >= 0)
        for (int field = 0; field <= 3; ++field)
            values << lsIncome->GetField(item, field);
    return values;
}

QStringList TFmK2Income::GetOtherValuesToLookup(int item) const
{
    QStringList values;
    if (item >= 0)
        for (int field = 0; field <= 3; ++field)
            values << lsOther->GetField(item, field);
    return values;
}

void TFmK2Income::ResetIncomeCurrentAfterSort(const QStringList& values)
{
    // An empty lookup means nothing was selected, and the current row is left as the sort left it.
    if (values.isEmpty())
        return;
    for (int item = 0; item < lsIncome->count(); ++item)
        if (GetIncomeValuesToLookup(item) == values) {
            soIncome->SetCurrent(GetActiveRecIncome(item));
            return;
        }
}

void TFmK2Income::ResetOtherCurrentAfterSort(const QStringList& values)
{
    if (values.isEmpty())
        return;
    for (int item = 0; item < lsOther->count(); ++item)
        if (GetOtherValuesToLookup(item) == values) {
            soOther->SetCurrent(GetActiveRecOther(item));
            return;
        }
}

void TFmK2Income::SortIncome(bool byLineFirst)
{
    // The sort runs only when there is a table and the pending value entry finishes. The value's
    // binding is dropped before the rows move.
    if (!soIncome || !FinishEntry(edOvr))
        return;
    const QStringList values = GetIncomeValuesToLookup(F1118::SelectedRow(lsIncome));
    ReleaseCalcLayer();
    edOvr->SetCalcNm(QString());
    TCalcSchedule* table = soIncome;
    // Rows compare by line order then code text, or code then line when byLineFirst is false. Rows
    // equal on both keys compare false either way.
    K2::SortRows(table, [table, byLineFirst](int a, int b) {
        const int byLine = K2::SortLineIDbyLineNum(K2Inc_Cell(table, a, u"LineID"), K2Inc_Cell(table, b, u"LineID"));
        const int byCode = K2Inc_CompareText(table, a, b, u"CodeCountryOrNA");
        if (byLineFirst)
            return byLine != 0 ? byLine < 0 : byCode < 0;
        return byCode != 0 ? byCode < 0 : byLine < 0;
    });
    FillListBoxIncome();
    // The sorted row is found again by its values and made current, and the selection then follows
    // the table's current row.
    ResetIncomeCurrentAfterSort(values);
    SelectListItemIncome();
}

void TFmK2Income::SortOther(bool byCodeFirst)
{
    // Both other-income edits must finish their pending entry before rows move.
    if (!soOther || !FinishEntry(edOvrOth) || !FinishEntry(edDescrip))
        return;
    const QStringList values = GetOtherValuesToLookup(F1118::SelectedRow(lsOther));
    ReleaseCalcLayer();
    TCalcSchedule* table = soOther;
    K2::SortRows(table, [table, byCodeFirst](int a, int b) {
        const int byCode = K2Inc_CompareText(table, a, b, u"CodeOrCountry");
        const int byDescription = K2Inc_CompareText(table, a, b, u"Description");
        if (byCodeFirst)
            return byCode != 0 ? byCode < 0 : byDescription < 0;
        return byDescription != 0 ? byDescription < 0 : byCode < 0;
    });
    FillListBoxOther();
    ResetOtherCurrentAfterSort(values);
    SelectListItemOther();
}

// The line head sorts by line first; the country head sorts by code first.
void TFmK2Income::lbByLineClick() { SortIncome(true); }

void TFmK2Income::lbByCountryClick() { SortIncome(false); }

// The code head sorts other income by code first; the description head sorts by description first.
void TFmK2Income::lbCodeSortClick() { SortOther(true); }

void TFmK2Income::lbDescripSortClick() { SortOther(false); }
