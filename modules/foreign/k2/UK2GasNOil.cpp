/*
 * Schedule K-2 Part 1's foreign oil and gas page, with one list entry for each corporation under
 * each category row. The category table soThis holds per-category rows. Each category row owns a
 * corporation table from GetsoK2SchIPart1, and each corporation owns a lines table. FillListBox
 * flattens these into fsThis records that carry the category index c and corporation index k.
 * Selecting an entry sets both tables' Current rows and rebinds every edit by calc path in Setup,
 * between ReleaseCalcLayer and SetupCalcLayer. Leaving the page unbinds before the records are
 * packed, and each recalculation refreshes the two listed amounts.
 */
#include "modules/foreign/k2/UK2GasNOil.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/foreign/common/Ovaris.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the class name with a factory lambda that builds the page on the given parent.
const TOvarisClass RegisteredFmK2GasNOil(u"TFmK2GasNOil", [](QWidget* p) -> QWidget* { return new TFmK2GasNOil(p); });

// The last stop sets the category and corporation rows, which the entries
// carry for the page's own use, beyond what the list shows.
const QList<int> GasNOil_Stops = {19, 37, 59, 77, 250};

// Returns an empty string for a null table or a row out of range, where GetSchItem would otherwise
// be called on a missing row.
QString GasNOil_Cell(TCalcSchedule* table, int row, const char16_t* column)
{
    return table && row >= 0 && row < table->RowCount() ? table->GetSchItem(row, column)->Text() : QString();
}

// Pads each heading to its stop: Category to 19, EIN/Reference ID to 18 (37−19), Country or code
// to 22 (59−37). "Taxable" is right-justified by rjn, followed by 77−59−12−3 = 3 spaces before
// "Paid or accrued".
QString GasNOil_Headings()
{
    return u"Category"_s.leftJustified(GasNOil_Stops[0]) +
           u"EIN/Reference ID"_s.leftJustified(GasNOil_Stops[1] - GasNOil_Stops[0]) +
           u"Country or code"_s.leftJustified(GasNOil_Stops[2] - GasNOil_Stops[1]) + F1118::rjn(u"Taxable"_s) +
           QString().leftJustified(GasNOil_Stops[3] - GasNOil_Stops[2] - 12 - 3) + u"Paid or accrued"_s;
}

// Total lines are display-only and bound to the lines table's "Amount" column. The others are
// bound to "Ovr".
struct TGasNOilLine {
    const char16_t* Edit;
    const char16_t* Caption;
    const char16_t* LineID;
    bool Total;  // worked out, shown only
};

// Page order, which is also FLines' order. The edit names do not follow the line numbers.
const TGasNOilLine GasNOil_Lines[] = {
    {u"SEdit1", u"2  Gross foreign oil and gas extraction income", u"ExtractionInc", false},
    {u"SEdit2", u"3  Gross foreign oil related income", u"RelatedIncome", false},
    {u"SEdit3", u"4  Inclusions under section 951(a)(1) and 951A", u"Inclusions", false},
    {u"SEdit4", u"5  Other", u"OtherIncome", false},
    {u"SEdit32", u"6  Total.  Add lines 2 thru 5", u"TotalIncome", true},
    {u"SEdit17", u"7  Allocable deductions", u"AllocableDeduc", false},
    {u"SEdit12", u"8  Apportioned deductions", u"Apportioned", false},
    {u"SEdit29", u"9  Total deductions.  Add lines 7 and 8", u"TotalDeduc", true},
    {u"SEdit28", u"10  Taxable Income.  Subtract line 9 from line 6", u"Taxable", true},
    {u"SEdit20", u"11  Paid or Accrued", u"PaidOrAccrued", false},
    {u"SEdit37", u"12  Deemed paid", u"DeemedPaid", false},
    {u"SEdit39", u"13  Total Taxes.  Add lines 11 and 12", u"TotalTax", true},
};

}  // namespace

TFmK2GasNOil::TFmK2GasNOil(QWidget* parent) : TFmK2Page(parent, u"TFmK2GasNOil"_s, 21099)
{
    const auto amount = [](const char16_t* name) {
        return Amount(QString::fromUtf16(name)).Length(9).Chars(12);
    };
    std::vector<TRowDef> part1 = {
        Row({Label(u"lbListHeadings"_s, GasNOil_Headings())}).Across(),
        Row({List(u"ls"_s, GasNOil_Stops).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
        Row({Button(u"bbAddDeduc"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddDeducClick(); }),
             Button(u"bbDeleteDeduc"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteDeducClick(); })}),
        Row(u"Category:"_s, {Label(u"lbCategory"_s)}),
        Row(u"Corporation name:"_s, {Edit(u"edCorp"_s).Length(36).To(&edCorp)}),
        Row(u"EIN:"_s, {Edit(u"edEIN"_s).Mask(u"99-9999999"_s).Length(10).To(&edEIN).Exit([this](TSEdit* e) {
                edEINExit(e);
            })}),
        Row(u"or Reference ID #:"_s, {Edit(u"edRefID"_s).Length(15).To(&edRefID).Exit([this](TSEdit* e) {
                edRefIDExit(e);
            })}),
    };
    for (const TGasNOilLine& line : GasNOil_Lines)
        part1.push_back(Row(QString::fromUtf16(line.Caption),
                            {line.Total ? amount(line.Edit).Display() : amount(line.Edit)}));

    BuildPage(this, Page(u"Schedule K-2, Part 1, Line 2"_s, {
        Section({}, {
            Row({Label(u"lbYear"_s)}),
            Note(u"Foreign oil and gas taxes"_s),
        }),
        Section(u"Part 1  Reduction of Foreign Oil and Gas Taxes"_s, part1),
        Section(u"Part 2  Reduction under Section 907(a)"_s, {
            Row(u"Category:"_s, {Label(u"lbCategory2"_s)}),
            Row(u"1  Combined foreign oil and gas income less any recapture described in sec 907(c)(4)"_s,
                {amount(u"SEdit22").To(&SEdit22)}),
        }),
        Section(u"Part 3  Frgn Oil and Gas Taxes Available for Use in the Current Year"_s, {
            Row(u"2  Enter the sum of any carryover of foreign oil and gas tax to the current year"_s,
                {amount(u"SEdit21").To(&SEdit21)}),
        }),
    }));
    FindFrameLabels();
    // Built by BuildPage without .To, so they are looked up by name.
    lbCategory = findChild<QLabel*>(u"lbCategory"_s);
    lbCategory2 = findChild<QLabel*>(u"lbCategory2"_s);
    if (auto* headings = findChild<QLabel*>(u"lbListHeadings"_s)) {
        // Plain text in the list's font, so the padded headings line up over the tab-stopped
        // entries.
        headings->setTextFormat(Qt::PlainText);
        headings->setFont(ls->font());
    }
    // Each found edit is paired with its LineID and column. Setup and Unbind rely on these pairs.
    for (const TGasNOilLine& line : GasNOil_Lines)
        FLines << TLineEdit{findChild<TSEdit*>(QString::fromUtf16(line.Edit)), QString::fromUtf16(line.LineID),
                            line.Total ? u"Amount" : u"Ovr"};
}

TFmK2GasNOil::~TFmK2GasNOil() = default;

void TFmK2GasNOil::PageTurn(QObject* sender)
{
    ShowYearAndTitle();
    // soThis must be set before FillListBox reads it. With no DmSchK2 it is null, and the list
    // stays empty.
    soThis = DmSchK2 ? DmSchK2->soK2GasNOil : nullptr;
    FillListBox();
    // The list was just refilled with nothing selected. This restores the entry that the tables'
    // Current rows name.
    SelectListItem();
    TFmK2Page::PageTurn(sender);
}

void TFmK2GasNOil::PageTurning(QObject*, QObject*)
{
    // The pack may take the rows the edits show: they let go first.
    ReleaseCalcLayer();
    Unbind();
    if (DmSchK2)
        DmSchK2->PackSchK2GasNOilRecs();
    SetupCalcLayer();
}

// Clears the calc name of every bound edit, so none keeps pointing at a row that may move or go.
void TFmK2GasNOil::Unbind()
{
    for (TSEdit* edit : {edCorp, edEIN, edRefID, SEdit22, SEdit21})
        edit->SetCalcNm({});
    for (const TLineEdit& line : FLines)
        line.Edit->SetCalcNm({});
}

QString TFmK2GasNOil::GetEINorRefID(int c, int k)
{
    // Returns empty for a missing corporation table or a k out of range.
    TCalcSchedule* corporations = DmSchK2->GetsoK2SchIPart1(c);
    if (!corporations || k < 0 || k >= corporations->RowCount())
        return {};
    const QString ein = GasNOil_Cell(corporations, k, u"EIN");
    // The EIN is used when RawEIN of it is non-empty, otherwise the reference ID. The result is
    // written back to EINorRefID only when it differs, so a read can change that cell.
    const QString id = RawEIN(ein).isEmpty() ? GasNOil_Cell(corporations, k, u"RefID") : ein;
    if (GasNOil_Cell(corporations, k, u"EINorRefID") != id)
        corporations->GetSchItem(k, u"EINorRefID")->SetText(id);
    return id;
}

void TFmK2GasNOil::FillListBox()
{
    // Category rows without corporations give no entry. The category text is repeated on each of
    // its corporations' entries.
    fsThis.clear();
    for (int c = 0; soThis && c < soThis->RowCount(); ++c) {
        TCalcSchedule* corporations = DmSchK2->GetsoK2SchIPart1(c);
        for (int k = 0; corporations && k < corporations->RowCount(); ++k)
            fsThis.push_back({GasNOil_Cell(soThis, c, u"Category"), GetEINorRefID(c, k),
                              GasNOil_Cell(corporations, k, u"CodeOrCountry"), {}, {}, c, k});
    }
    // The amounts are filled after every record exists. Clearing ls drops the selection, so
    // callers follow with SelectListItem.
    UpdateCalcs();
    ls->clear();
    for (int record = 0; record < int(fsThis.size()); ++record)
        ls->addItem(GetListEntry(record));
}

QString TFmK2GasNOil::GetListEntry(int record) const
{
    if (record < 0 || record >= int(fsThis.size()))
        return {};
    const TRecord& r = fsThis[size_t(record)];
    // Seven tab-separated fields, with c and k last for the page's own use.
    return QStringList{r.Category, r.EINorRefID, K2::CountryShown(r.CodeOrCountry), F1118::rjn(r.Taxable),
                       F1118::rjn(r.PaidOrAccrued), QString::number(r.c), QString::number(r.k)}
        .join(u'\t');
}

void TFmK2GasNOil::UpdateCalcs()
{
    for (TRecord& r : fsThis) {
        // Both listed amounts come from the lines table's "Amount" column of the matching line. A
        // missing line gives an empty field.
        const auto amount = [&](const QString& lineID) {
            const int row = DmSchK2->FindK2SchIPart1Line(r.c, r.k, lineID);
            return row < 0 ? QString() : GasNOil_Cell(DmSchK2->GetsoK2SchIPart1Lines(r.c, r.k), row, u"Amount");
        };
        r.Taxable = amount(u"Taxable"_s);
        r.PaidOrAccrued = amount(u"PaidOrAccrued"_s);
    }
}

int TFmK2GasNOil::SelectedRecord() const
{
    const int record = F1118::SelectedRow(ls);
    return record >= 0 && record < int(fsThis.size()) ? record : -1;
}

void TFmK2GasNOil::SelectListItem()
{
    // Looks for the record matching soThis's Current category and that category's Current
    // corporation, and falls back to the first entry.
    int record = -1;
    if (soThis && soThis->Current() >= 0 && soThis->Current() < soThis->RowCount()) {
        const int c = soThis->Current();
        const TCalcSchedule* corporations = DmSchK2->GetsoK2SchIPart1(c);
        for (int i = 0; corporations && i < int(fsThis.size()) && record < 0; ++i)
            if (fsThis[size_t(i)].c == c && fsThis[size_t(i)].k == corporations->Current())
                record = i;
    }
    if (record < 0 && !fsThis.empty())
        record = 0;
    {
        // Signals are blocked so that setting the selection does not run lsClick. It is then run
        // exactly once below.
        const QSignalBlocker quiet(ls);
        ls->clearSelection();
        ls->setCurrentRow(record);
        if (record >= 0)
            ls->item(record)->setSelected(true);
    }
    lsClick();
}

void TFmK2GasNOil::lsClick()
{
    const int record = SelectedRecord();
    // The calc layer is released while the Current rows and bindings change, then set up again.
    // With no selection, only EnableEdits runs.
    if (record >= 0 && soThis) {
        const TRecord& r = fsThis[size_t(record)];
        ReleaseCalcLayer();
        soThis->SetCurrent(r.c);
        if (TCalcSchedule* corporations = DmSchK2->GetsoK2SchIPart1(r.c))
            corporations->SetCurrent(r.k);
        Setup(r.c, r.k);
        SetupCalcLayer();
    }
    EnableEdits();
}

void TFmK2GasNOil::Setup(int c, int k)
{
    TCalcSchedule* corporations = DmSchK2->GetsoK2SchIPart1(c);
    TCalcSchedule* lines = DmSchK2->GetsoK2SchIPart1Lines(c, k);
    // Without both tables every edit is unbound.
    if (!corporations || !lines) {
        Unbind();
        return;
    }
    const auto path = [](TCalcSchedule* table, int row, const char16_t* column) {
        // Gives an empty path for a row out of range, such as −1 from FindK2SchIPart1Line when the
        // line is missing, which leaves that edit bound to nothing.
        return row >= 0 && row < table->RowCount() ? table->GetSchItem(row, column)->CalcPath() : QString();
    };
    edCorp->SetCalcNm(path(corporations, k, u"CorpName"));
    edEIN->SetCalcNm(path(corporations, k, u"EIN"));
    edRefID->SetCalcNm(path(corporations, k, u"RefID"));
    for (const TLineEdit& line : FLines)
        line.Edit->SetCalcNm(path(lines, DmSchK2->FindK2SchIPart1Line(c, k, line.LineID), line.Column));
    // These two are bound to the category row, so every corporation under one category shows the
    // same values.
    SEdit22->SetCalcNm(path(soThis, c, u"SchISec907RecapOvr"));
    SEdit21->SetCalcNm(path(soThis, c, u"SchICOFromLYOvr"));
}

void TFmK2GasNOil::EnableEdits()
{
    const int record = SelectedRecord();
    const QString category = record >= 0 ? fsThis[size_t(record)].Category : QString();
    lbCategory->setText(category);
    lbCategory2->setText(category);
    QList<QWidget*> edits = {edCorp, edEIN, edRefID};
    for (const TLineEdit& line : FLines)
        edits << line.Edit;
    edits << SEdit22 << SEdit21;
    // All detail edits and Delete follow whether an entry is selected. Add is never disabled here.
    F1118::EnableDetail(edits, record >= 0);
    EnableControl(findChild<QAbstractButton*>(u"bbDeleteDeduc"_s), record >= 0);
}

void TFmK2GasNOil::UpdateListItem()
{
    const int record = SelectedRecord();
    // The entry is rewritten only when its text differs from what the record now gives.
    if (record >= 0 && ls->item(record)->text() != GetListEntry(record))
        F1118::SetEntry(ls, record, GetListEntry(record));
}

void TFmK2GasNOil::AfterRecalculate(QObject*)
{
    // fsThis is refreshed for every record, but only the selected entry's text is rewritten.
    UpdateCalcs();
    UpdateListItem();
}

void TFmK2GasNOil::edEINExit(TSEdit* edit)
{
    F1118::CheckEIN(edit);
    // After the EIN check, the same refresh as leaving the reference edit runs, so the entry shows
    // the EIN or, failing that, the reference ID.
    edRefIDExit(edit);
}

void TFmK2GasNOil::edRefIDExit(TSEdit*)
{
    const int record = SelectedRecord();
    if (record < 0)
        return;
    TRecord& r = fsThis[size_t(record)];
    r.EINorRefID = GetEINorRefID(r.c, r.k);
    UpdateListItem();
}

void TFmK2GasNOil::bbAddDeducClick()
{
    K2::TNewLine line;
    if (!soThis ||
        !K2::AskNewLine(this, u"New line for Sch K-2, Part 1 - Foreign oil and gas taxes"_s, u"OilNGas"_s, {}, line))
        return;
    // Reuses the category row whose Category equals the chosen one. For example, with only GEN
    // stored, choosing PAS appends a row with a new ID.
    int c = 0;
    while (c < soThis->RowCount() && GasNOil_Cell(soThis, c, u"Category") != line.CategoryOrSrc)
        ++c;
    if (c == soThis->RowCount()) {
        c = soThis->AddRow();
        soThis->GetSchItem(c, u"ID")->SetText(DmSchK2->NextID(DmSchK2->ceK2GasNOilID));
        soThis->GetSchItem(c, u"Category")->SetText(line.CategoryOrSrc);
    }
    const int k = DmSchK2->AddGasNOilCorporation(c, line.CodeOrCountry);
    // Making the new corporation current lets SelectListItem select its entry after the refill.
    soThis->SetCurrent(c);
    DmSchK2->GetsoK2SchIPart1(c)->SetCurrent(k);
    FillListBox();
    SelectListItem();
}

// Whether this button removes a corporation is this page's to say: it does,
// after asking, so that a corporation added by mistake need not stay until
// the page is left.
void TFmK2GasNOil::bbDeleteDeducClick()
{
    const int record = SelectedRecord();
    if (record < 0) {
        F1118::Inform(u"Please select an item to delete"_s);
        return;
    }
    // A copy, because FillListBox below clears fsThis.
    const TRecord r = fsThis[size_t(record)];
    TCalcSchedule* corporations = DmSchK2->GetsoK2SchIPart1(r.c);
    if (!F1118::AskDelete(u"Delete "_s + GasNOil_Cell(corporations, r.k, u"CorpName") + u"\nAre you sure?"_s))
        return;
    // Edits are released and unbound before the row they may show is deleted.
    ReleaseCalcLayer();
    Unbind();
    corporations->DeleteRecord(r.k);
    // Current becomes r.k, or the last row if r.k was last. Deleting the only corporation passes
    // −1. The category row stays and simply lists nothing.
    corporations->SetCurrent(std::min(r.k, corporations->RowCount() - 1));
    SetupCalcLayer();
    FillListBox();
    // The entry now in its place, or the last one.
    if (!fsThis.empty()) {
        // The record at the deleted entry's position, or the last one. Its indices become current
        // so that SelectListItem selects it.
        const TRecord& next = fsThis[size_t(std::min(record, int(fsThis.size()) - 1))];
        soThis->SetCurrent(next.c);
        DmSchK2->GetsoK2SchIPart1(next.c)->SetCurrent(next.k);
    }
    SelectListItem();
}
