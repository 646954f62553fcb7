/*
 * Builds the K-3 deductions page and keeps its three lists and amount edits in step with the
 * current shareholder. PageTurn lets go of the edits, shows the shareholder, recalculates, and
 * fetches that shareholder's three tables into soDeduc, soRandE and soOther. It then fills and
 * selects each list. Each entry is built from the K-2 row its K-3 row shares, and ends with the
 * K-3 row index past the shown columns, which GetActiveRec* reads back. A click releases the calc
 * layer, makes the selected row current and sets the layer up again before enabling the edits.
 * Leaving an override rebuilds the selected entry.
 */
#include "modules/foreign/k3/USK3Deducs.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/common/Ovaris.h"

#include <QLabel>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the class name with a factory that builds the page under the widget it is given.
const TOvarisClass RegisteredFmSK3Deducs(u"TFmSK3Deducs", [](QWidget* p) -> QWidget* { return new TFmSK3Deducs(p); });

// Where the columns start, in characters; the row index that ends each
// entry lies past any width the list is given.
// Deduction lines: line, description, category, K-2 amount, mark, amount
// to the shareholder.
const QList<int> SK3Ded_DeducStops = {4, 48, 56, 75, 78, 400};
// Line 32: SIC code, product line, K-2 amount, mark, amount to the shareholder.
const QList<int> SK3Ded_RandEStops = {6, 50, 71, 74, 400};
// Line 49: description, category, K-2 amount, mark, amount to the shareholder.
const QList<int> SK3Ded_OtherStops = {43, 52, 72, 75, 400};
// Width, in characters, of each amount head. The gap head after "From K-2" takes the rest of that
// column plus the 3-character mark, so the shareholder's head starts at that amount's stop.
constexpr int SK3Ded_AmountWidth = 12;

}  // namespace

TFmSK3Deducs::TFmSK3Deducs(QWidget* parent) : TFmK3Page(parent, u"TFmSK3Deducs"_s, 21099)
{
    std::vector<TControlDef> firstBoxes, secondBoxes;
    for (int line = 25; line <= 48; ++line) {
        const QString caption = QString::number(line);
        TControlDef box = Check(u"cb"_s + caption, QString(), caption)
                              .Checked(u"Line"_s)
                              .WithHint(TTransferToK2::GetLineDescription(caption));
        // Line 32 has a list of its own below.
        if (line == 32)
            box.Disabled();
        else
            box.Click([this](TQoCheckBox* b) { cbLineClick(b); });
        (line <= 36 ? firstBoxes : secondBoxes).push_back(std::move(box));
    }
    // The heads lie end to end: 4 + 44 + 8 puts "From K-2" at column 56, and the gap of 75 - 56 -
    // 12 + 3 = 10 reaches 78, the stop of the shareholder's amount. The other lists work out the
    // same way: 6 + 44 + 12 + 12 = 74 and 43 + 9 + 12 + 11 = 75.
    const QList<K3::THead> deducHeads = {
        {u"lbDeducLineHead"_s, u"Ln"_s, 4},
        {u"lbDeducDescHead"_s, u"Description"_s, 44},
        {u"lbDeducCatHead"_s, u"Category"_s, 8},
        {u"lbDeducFromHead"_s, u"From K-2"_s, SK3Ded_AmountWidth, true},
        {u"lbDeducGapHead"_s, QString(), 75 - 56 - SK3Ded_AmountWidth + 3},
        {u"lbDeducToHead"_s, K3::ToOwner(), SK3Ded_AmountWidth, true},
    };
    const QList<K3::THead> randEHeads = {
        {u"lbRandESICHead"_s, u"SIC"_s, 6},
        {u"lbRandEProdHead"_s, u"Product line"_s, 44},
        {u"lbRandEFromHead"_s, u"From K-2"_s, SK3Ded_AmountWidth, true},
        {u"lbRandEGapHead"_s, QString(), 71 - 50 - SK3Ded_AmountWidth + 3},
        {u"lbRandEToHead"_s, K3::ToOwner(), SK3Ded_AmountWidth, true},
    };
    const QList<K3::THead> otherHeads = {
        {u"lbOtherDescHead"_s, u"Description"_s, 43},
        {u"lbOtherCatHead"_s, u"Category"_s, 9},
        {u"lbOtherFromHead"_s, u"From K-2"_s, SK3Ded_AmountWidth, true},
        {u"lbOtherGapHead"_s, QString(), 72 - 52 - SK3Ded_AmountWidth + 3},
        {u"lbOtherToHead"_s, K3::ToOwner(), SK3Ded_AmountWidth, true},
    };

    // Each .To(&member) stores the built control in that member. The Deduc and RandE edits get no
    // data path here and are bound at run time to the selected row. The Other edits carry fixed
    // paths through the outer table's current row.
    BuildPage(this, Page(u"Schedule K-3"_s, {
        Section(QString(), {
            Row({Label(u"lbK3Title"_s, K3::Owner() + u"'s Share of Deductions"_s)}).Across(),
            Row({Label(u"lbYear"_s, u"9999"_s)}),
            Note(u"Part 2"_s),
            Note(u"Foreign Tax Credit Limitation"_s),
        }),
        Section(u"Section 2, Deductions - All lines except line 32 and 49"_s, {
            Row(u"Show lines:"_s, std::move(firstBoxes)),
            Row(std::move(secondBoxes)),
            K3::ShareholderRow(u"Ded"_s, &lbSHDed, &lbSHPctDed),
            Row(K3::HeadDefs(deducHeads)).Across(),
            Row({List(u"lsDeduc"_s, SK3Ded_DeducStops).Rows(7).To(&lsDeduc)
                     .Select([this](TRkTabbedListBox*) { lsDeducClick(); })})
                .Across(),
            Row({Label(u"lbLineDesc"_s, u"Line Description"_s).To(&lbLineDesc)}).Across(),
            Row(u"Calculated:"_s, {Amount(u"edClcDeduc"_s).Read().NoTab().Length(9).Chars(12).To(&edClcDeduc)}),
            Row(u"Override:"_s, {Amount(u"edOvrDeduc"_s).Length(9).Chars(12).To(&edOvrDeduc)
                                     .Exit([this](TSEdit*) { edDeducExit(); })}),
        }),
        Section(u"Section 2, Deductions, Line 32 - Research && experimental (R&&E) expenses"_s, {
            K3::ShareholderRow(u"RandE"_s, &lbSHRandE, &lbSHPctRandE),
            Row(K3::HeadDefs(randEHeads)).Across(),
            Row({List(u"lsRandE"_s, SK3Ded_RandEStops).Rows(4).To(&lsRandE)
                     .Select([this](TRkTabbedListBox*) { lsRandEClick(); })})
                .Across(),
            Row({Label(u"lbProdLine"_s, u"Product line"_s).To(&lbProdLine)}).Across(),
            Row(K3::SourcedByOwner() + u" - Calculated:"_s,
                {Amount(u"edClcRandE"_s).Read().NoTab().Length(9).Chars(12).To(&edClcRandE)}),
            Row(u"Override:"_s, {Amount(u"edOvrRandE"_s).Length(9).Chars(12).To(&edOvrRandE)
                                     .Exit([this](TSEdit*) { edRandEExit(); })}),
        }),
        Section(u"Section 2, Deductions, Line 49 - Other allocable deductions"_s, {
            K3::ShareholderRow(u"Other"_s, &lbSHOther, &lbSHPctOther),
            Row(K3::HeadDefs(otherHeads)).Across(),
            Row({List(u"lsOther"_s, SK3Ded_OtherStops).Rows(4).To(&lsOther)
                     .Select([this](TRkTabbedListBox*) { lsOtherClick(); })})
                .Across(),
            Row({Label(u"lbDescrip"_s, u"Description:"_s).To(&lbDescrip)}).Across(),
            Row(u"Calculated:"_s, {Amount(u"edClcOther"_s, u"DmSchK3.soK3DeducsOther.soOther.Clc"_s)
                                       .Read().NoTab().Length(9).Chars(12).To(&edClcOther)}),
            Row(u"Override:"_s, {Amount(u"edOvrOther"_s, u"DmSchK3.soK3DeducsOther.soOther.Ovr"_s)
                                     .Length(9).Chars(12).To(&edOvrOther)
                                     .Exit([this](TSEdit*) { edOvrOtherExit(); })}),
        }),
    }));
    FindFrameLabels();
    // The box definitions were moved into the rows, so the built boxes are looked up by name;
    // findChild gives null for a name it cannot find.
    for (int line = 25; line <= 48; ++line)
        LineBoxes.append(findChild<TQoCheckBox*>(u"cb"_s + QString::number(line)));
    // Lets a long line description wrap instead of running on in one line.
    if (lbLineDesc)
        lbLineDesc->setWordWrap(true);
    K3::PlaceHeads(this, lsDeduc, deducHeads);
    K3::PlaceHeads(this, lsRandE, randEHeads);
    K3::PlaceHeads(this, lsOther, otherHeads);
}

TFmSK3Deducs::~TFmSK3Deducs() = default;

void TFmSK3Deducs::PageTurn(QObject* sender)
{
    Q_UNUSED(sender);
    // The edits may still hold the rows of the shareholder shown last.
    ReleaseCalcLayer();
    // Only the four run-time bound edits lose their data names; the Other edits keep the fixed
    // paths given at build time.
    for (TSEdit* edit : {edClcDeduc, edOvrDeduc, edClcRandE, edOvrRandE})
        edit->SetCalcNm(QString());
    ShowShareholder({lbSHDed, lbSHRandE, lbSHOther}, {lbSHPctDed, lbSHPctRandE, lbSHPctOther});
    // The shareholder's tables are looked up after the calculation, which
    // makes the rows of a shareholder added since the last one.
    RaiseRecalculate(this);
    // Any of these pointers may come back null. The Deduc and RandE fills and selects check for
    // that, while the Other pair hands it on to the F1118 helpers.
    soDeduc = K3::SHTableOrEmpty(&TDmSchK3::soK3Deducs, &TDmSchK3::GetsoSHDeducs);
    soRandE = K3::SHTableOrEmpty(&TDmSchK3::soK3DeducsRandE, &TDmSchK3::GetsoSHDeducsRandE);
    soOther = K3::SHTableOrEmpty(&TDmSchK3::soK3DeducsOther, &TDmSchK3::GetsoSHDeducsOther);
    FillListBoxDeduc();
    SelectListItemDeduc();
    FillListBoxRandE();
    SelectListItemRandE();
    FillListBoxOther();
    SelectListItemOther();
}

// ------------------------------------------------------------------ K-2 rows

int TFmSK3Deducs::GetK2DeducInfo(int row, QString* lineNumber) const
{
    // The K-2 row is -1 without a K-2 module or when K3::K2Row finds none, and the line number is
    // then left empty.
    const int k2Row = DmSchK2 ? K3::K2Row(DmSchK2->soK2Deduc, soDeduc, row) : -1;
    if (lineNumber)
        *lineNumber = k2Row < 0 ? QString()
                                : TTransferToK2::GetLineNumber(K3::Cell(DmSchK2->soK2Deduc, k2Row, u"LineID"));
    return k2Row;
}

int TFmSK3Deducs::GetK2RandEInfo(int row) const
{
    return DmSchK2 ? K3::K2Row(DmSchK2->soK2RandESH, soRandE, row) : -1;
}

int TFmSK3Deducs::GetK2OtherInfo(int row) const
{
    return DmSchK2 ? K3::K2Row(DmSchK2->soK2DeducOther, soOther, row) : -1;
}

// ------------------------------------------------------------------ entries

QString TFmSK3Deducs::GetListEntryDeduc(int row) const
{
    QString line;
    const int k2Row = GetK2DeducInfo(row, &line);
    TCalcSchedule* k2 = DmSchK2 ? DmSchK2->soK2Deduc : nullptr;
    return QStringList{line,
                       TTransferToK2::GetLineDescription(line),
                       K3::CategoryShown(k2, k2Row),
                       K3::ShareColumns(K3::Cell(k2, k2Row, u"Ovr"), soDeduc, row),
                       QString::number(row)}
        .join(u'\t');
}

QString TFmSK3Deducs::GetListEntryRandE(int row) const
{
    // Unlike the other two lists, the K-2 column shared here is "Amount", the same one
    // FillListBoxRandE tests for emptiness.
    const int k2Row = GetK2RandEInfo(row);
    TCalcSchedule* k2 = DmSchK2 ? DmSchK2->soK2RandESH : nullptr;
    return QStringList{K3::Cell(k2, k2Row, u"SIC"),
                       K3::Cell(k2, k2Row, u"ProductLine"),
                       K3::ShareColumns(K3::Cell(k2, k2Row, u"Amount"), soRandE, row),
                       QString::number(row)}
        .join(u'\t');
}

QString TFmSK3Deducs::GetListEntryOther(int row) const
{
    const int k2Row = GetK2OtherInfo(row);
    TCalcSchedule* k2 = DmSchK2 ? DmSchK2->soK2DeducOther : nullptr;
    return QStringList{K3::Cell(k2, k2Row, u"Description"),
                       K3::CategoryShown(k2, k2Row),
                       K3::ShareColumns(K3::Cell(k2, k2Row, u"Ovr"), soOther, row),
                       QString::number(row)}
        .join(u'\t');
}

int TFmSK3Deducs::GetActiveRecDeduc(int item) const { return K2::RowOfEntry(lsDeduc, item); }

int TFmSK3Deducs::GetActiveRecRandE(int item) const { return K2::RowOfEntry(lsRandE, item); }

int TFmSK3Deducs::GetActiveRecOther(int item) const { return K2::RowOfEntry(lsOther, item); }

void TFmSK3Deducs::FillListBoxDeduc()
{
    QStringList lines;
    if (soDeduc)
        for (int row = 0; row < soDeduc->RowCount(); ++row) {
            QString line;
            // Rows whose K-2 row is gone are dropped. An empty LineList lets every line through;
            // otherwise the line must be in the "$25$38$" list.
            if (GetK2DeducInfo(row, &line) < 0)
                continue;
            if (LineList.isEmpty() || K2::InDollarList(LineList, line))
                lines << GetListEntryDeduc(row);
        }
    // The list's signals stay blocked while its lines are replaced, so the refill runs no select
    // handler and selecting is left to the caller.
    const QSignalBlocker quiet(lsDeduc);
    lsDeduc->SetLines(lines);
}

void TFmSK3Deducs::FillListBoxRandE()
{
    QStringList lines;
    if (soRandE)
        for (int row = 0; row < soRandE->RowCount(); ++row) {
            // k2Row is -1 whenever DmSchK2 is null, so the K-2 table below is only reached when a
            // K-2 module exists.
            const int k2Row = GetK2RandEInfo(row);
            // A product line without an amount has no share to show.
            if (k2Row >= 0 && !K3::Cell(DmSchK2->soK2RandESH, k2Row, u"Amount").trimmed().isEmpty())
                lines << GetListEntryRandE(row);
        }
    const QSignalBlocker quiet(lsRandE);
    lsRandE->SetLines(lines);
}

void TFmSK3Deducs::FillListBoxOther()
{
    F1118::FillList(lsOther, soOther, [this](int row) { return GetListEntryOther(row); });
}

void TFmSK3Deducs::SelectListItemDeduc()
{
    // With no table there is nothing to select. Running the click handler lets go of the edits and
    // disables them, since no entry is selected.
    if (soDeduc)
        K2::SelectShownRow(lsDeduc, soDeduc);
    else
        lsDeducClick();
}

void TFmSK3Deducs::SelectListItemRandE()
{
    if (soRandE)
        K2::SelectShownRow(lsRandE, soRandE);
    else
        lsRandEClick();
}

void TFmSK3Deducs::SelectListItemOther() { F1118::SelectRow(lsOther, soOther); }

// ------------------------------------------------------------------ clicks and enabling

void TFmSK3Deducs::RunTimeClick(TRkTabbedListBox* list, TCalcSchedule* table, TSEdit* clc, TSEdit* ovr)
{
    // Released first so that no edit stays bound to the previously shown row while the binding
    // changes.
    ReleaseCalcLayer();
    // This is -1 when nothing is selected, which BindShare takes as letting go of both edits.
    const int row = K2::SelectedRowOfEntry(list);
    K3::BindShare(clc, ovr, table, row);
    // The row is made current only when it lies inside the table, so a stale or -1 row leaves the
    // current row alone.
    if (row >= 0 && table && row < table->RowCount())
        table->SetCurrent(row);
    SetupCalcLayer();
}

void TFmSK3Deducs::SetupDeduc() { RunTimeClick(lsDeduc, soDeduc, edClcDeduc, edOvrDeduc); }

void TFmSK3Deducs::SetupRandE() { RunTimeClick(lsRandE, soRandE, edClcRandE, edOvrRandE); }

void TFmSK3Deducs::QuietUnselected()
{
    // With nothing selected, EnableEdits* disables the pair and puts the placeholder caption back,
    // letting go of any binding the layer set up for that list.
    if (F1118::SelectedRow(lsDeduc) < 0)
        EnableEditsDeduc();
    if (F1118::SelectedRow(lsRandE) < 0)
        EnableEditsRandE();
    if (F1118::SelectedRow(lsOther) < 0)
        EnableEditsOther();
}

void TFmSK3Deducs::lsDeducClick()
{
    // Bind first, then enable, then quiet the lists left unselected, because the set-up may have
    // bound their edits again.
    SetupDeduc();
    EnableEditsDeduc();
    QuietUnselected();
}

void TFmSK3Deducs::lsRandEClick()
{
    SetupRandE();
    EnableEditsRandE();
    QuietUnselected();
}

void TFmSK3Deducs::lsOtherClick()
{
    ReleaseCalcLayer();
    // No rebinding is needed here: the Other edits' fixed paths follow the table's current row, so
    // making the row current is the binding.
    if (const int row = GetActiveRecOther(F1118::SelectedRow(lsOther)); row >= 0 && soOther)
        soOther->SetCurrent(row);
    SetupCalcLayer();
    EnableEditsOther();
    QuietUnselected();
}

void TFmSK3Deducs::EnableEditsDeduc()
{
    const int item = F1118::SelectedRow(lsDeduc);
    // An entry counts as selected only when it maps back to a K-3 row. The caption then comes from
    // field 0, the line number.
    const bool selected = item >= 0 && GetActiveRecDeduc(item) >= 0;
    F1118::EnableDetail({edClcDeduc, edOvrDeduc}, selected);
    lbLineDesc->setText(selected ? TTransferToK2::GetLineDescription(F1118::EntryField(lsDeduc, item, 0))
                                 : u"Line Description"_s);
}

void TFmSK3Deducs::EnableEditsRandE()
{
    const int item = F1118::SelectedRow(lsRandE);
    const bool selected = item >= 0 && GetActiveRecRandE(item) >= 0;
    F1118::EnableDetail({edClcRandE, edOvrRandE}, selected);
    lbProdLine->setText(selected ? F1118::EntryField(lsRandE, item, 1) : u"Product line"_s);
}

void TFmSK3Deducs::EnableEditsOther()
{
    const int item = F1118::SelectedRow(lsOther);
    const bool selected = item >= 0 && GetActiveRecOther(item) >= 0;
    // The edits' paths reach the outer table's current row, which for a
    // shareholder without rows is no one's: disabled, they let go of it.
    F1118::EnableDetail({edClcOther, edOvrOther}, selected);
    lbDescrip->setText(selected ? F1118::EntryField(lsOther, item, 0) : u"Description"_s);
}

// ------------------------------------------------------------------ overrides

void TFmSK3Deducs::edDeducExit() { OverrideExit(edOvrDeduc, [this] { UpdateListItemDeduc(); }); }

// Leaving the override edit hands OverrideExit the rebuild of the selected entry, so its mark and
// shareholder amount follow the new value.
void TFmSK3Deducs::edRandEExit() { OverrideExit(edOvrRandE, [this] { UpdateListItemRandE(); }); }

void TFmSK3Deducs::edOvrOtherExit() { OverrideExit(edOvrOther, [this] { UpdateListItemOther(); }); }

void TFmSK3Deducs::UpdateListItemDeduc()
{
    // Rebuilt with the same builder the fill uses, so the entry keeps its row-index field.
    K2::UpdateSelectedEntry(lsDeduc, soDeduc, [this](int row) { return GetListEntryDeduc(row); });
}

void TFmSK3Deducs::UpdateListItemRandE()
{
    K2::UpdateSelectedEntry(lsRandE, soRandE, [this](int row) { return GetListEntryRandE(row); });
}

void TFmSK3Deducs::UpdateListItemOther()
{
    K2::UpdateSelectedEntry(lsOther, soOther, [this](int row) { return GetListEntryOther(row); });
}

// ------------------------------------------------------------------ the line filter

void TFmSK3Deducs::RestrictList(TQoCheckBox* box)
{
    // The box's caption is its line number, which is added to or taken out of LineList by the
    // box's checked state. Unchecking the only checked box leaves LineList empty, and every line
    // shows again.
    LineList = K2::RestrictLines(LineList, box->text(), box->isChecked());
}

void TFmSK3Deducs::cbLineClick(TQoCheckBox* box)
{
    RestrictList(box);
    FillListBoxDeduc();
    // The refilled list has nothing selected until the preparer picks an
    // entry: its edits let go of the row they showed.
    lsDeducClick();
}
