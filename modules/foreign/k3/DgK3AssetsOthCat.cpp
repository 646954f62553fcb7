/*
 * Lists the current shareholder's shares of K-2 asset rows that fall in other categories, one
 * entry per share row, for the line numbers in LineList, and lets the preparer override each
 * calculated share. QoDialogShow seeds LineList with the opening line, checks its box,
 * recalculates and fills the list. Each selection then runs lsClick, which rebinds the two amount
 * edits to the selected row's calc items through Setup and sets their state in EnableEdits.
 * Leaving the override edit writes it, recalculates every schedule and refreshes only that entry.
 * A line box rebuilds LineList and the whole list, and every step reads soThis, the shareholder's
 * asset table.
 */
#include "modules/foreign/k3/DgK3AssetsOthCat.h"
#include "host/app/Help.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/k3/K3Common.h"

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Line 2 has no box: it opens from its own button only.
const QStringList K3OthCat_Lines = {u"1"_s, u"3"_s, u"4"_s, u"5"_s, u"6a"_s, u"6b"_s, u"6c"_s, u"6d"_s, u"7"_s, u"8"_s};
// Line, description, category, K-2 amount, "O", amount to the shareholder;
// the line with its description and the row index stay out of sight.
const QList<int> K3OthCat_Stops = {5, 39, 55, 74, 77, 200, 400};
// Descriptions are cut to 33 characters so they fit the 34-character column between stops 5 and 39
// with one space to spare.
constexpr int K3OthCat_DescWidth = 33;

}  // namespace

TFmDgK3AssetsOthCat::TFmDgK3AssetsOthCat(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgK3AssetsOthCat"_s);
    setWindowTitle(u"Interest expense apportionment factors - Other category amounts"_s);
    HelpContext = 21099;
    // One check box per entry of K3OthCat_Lines, each named "cb" plus its line number; those names
    // are looked up again below to fill LineBoxes.
    std::vector<TControlDef> boxes;
    for (const QString& line : K3OthCat_Lines)
        boxes.push_back(Check(u"cb"_s + line, QString(), line).Checked(u"Line"_s).Click([this](TQoCheckBox* box) {
            cbLineClick(box);
        }));
    BuildPage(this, Page(QString(), {
        Section(QString(), {
            Row(u"Show lines:"_s, std::move(boxes)),
            K3::ShareholderRow({}, &lbSH, &lbSHPct, K3::Owner() + u" Name"_s),
            Note(QString(), u"lbHeads"_s),
            Row({List(u"ls"_s, K3OthCat_Stops).Rows(12).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })})
                .Across(),
            Row({Label(u"lbLineDesc"_s, u"Line Description"_s).Chars(80).To(&lbLineDesc)}).Across(),
            Row(u"Category:"_s, {Label(u"lbCategory"_s).Chars(40).To(&lbCategory)}),
            Row(u"Calculated:"_s, {Amount(u"edClc"_s).Length(9).Chars(12).Display().To(&edClc)}).Named(u"lbOverride"_s),
            Row(u"Override:"_s, {Amount(u"edOvr"_s).Length(9).Chars(12).To(&edOvr).Exit([this](TSEdit* e) {
                edExit(e);
            })}).Named(u"lbOvr"_s),
            Row({Button(u"bbClose"_s, u"Close"_s).Pressed([this](QAbstractButton*) { bbCloseClick(); }),
                 Button(u"bbHelp"_s, u"Help"_s).Pressed([this](QAbstractButton*) { ShowHelpFor(this); })}),
        }),
    }));
    lbOverride = findChild<QLabel*>(u"lbOverride"_s);
    lbOvr = findChild<QLabel*>(u"lbOvr"_s);
    for (const QString& line : K3OthCat_Lines)
        LineBoxes.append(findChild<TQoCheckBox*>(u"cb"_s + line));
    const QList<int>& at = K3OthCat_Stops;
    // The heads are padded to the list's own stops: "Ln" to 5, "Description" to 34 (39 - 5) and
    // "Category" to 16 (55 - 39), so the share heads start at stop 55.
    K2::ListHeads(findChild<QLabel*>(u"lbHeads"_s), ls,
                  u"Ln"_s.leftJustified(at[0]) + u"Description"_s.leftJustified(at[1] - at[0]) +
                      u"Category"_s.leftJustified(at[2] - at[1]) + K3::ShareHeads(at[2], at[4]));
}

TFmDgK3AssetsOthCat::~TFmDgK3AssetsOthCat() = default;

void TFmDgK3AssetsOthCat::QoDialogCreate()
{
    // Nothing is remembered for a cancel: every override is kept when its
    // edit is left, and a close of any kind keeps them all.
    soThis = nullptr;
}

void TFmDgK3AssetsOthCat::QoDialogShow()
{
    K3::ShowShareholder({lbSH}, {lbSHPct});
    // soThis is fetched on each show, so it follows whichever shareholder is current when the
    // dialog opens; a null table leaves the list empty.
    soThis = K3::SHTable(&TDmSchK3::soK3Assets, &TDmSchK3::GetsoSHAssets);
    // The line numbers are delimited with "$" as in the "$1$6a$" form; for ThisLine "6a" this
    // gives "$6a$".
    LineList = u"$"_s + ThisLine + u"$"_s;
    for (TQoCheckBox* box : LineBoxes) {
        if (box->text() == ThisLine) {
            // The blocker keeps the checking from firing cbLineClick, which would change LineList
            // and refill the list before it is first built.
            const QSignalBlocker quiet(box);
            box->setChecked(true);
        }
        // Tool tips need the K-2 data module; without it the boxes get none.
        if (DmSchK2)
            box->setToolTip(DmSchK2->clcAssets->GetLineDescription(box->text()));
    }
    // The recalculation runs before FillListBox so the listed shares are current.
    QoDialogRecalculate(this);
    FillListBox();
    {
        // Selection signals are silenced while row 0 is picked; the single lsClick below then
        // binds the edits once, also when the list is empty.
        const QSignalBlocker quiet(ls);
        ls->clearSelection();
        if (ls->count() > 0) {
            ls->setCurrentRow(0);
            ls->item(0)->setSelected(true);
        }
    }
    lsClick();
}

void TFmDgK3AssetsOthCat::QoDialogRecalculate(QObject*)
{
    if (DmSchK3)
        DmSchK3->CalculateAllSchedules(nullptr);
}

void TFmDgK3AssetsOthCat::bbCloseClick()
{
    // The result byte of an action button: a close keeps what was entered.
    SetResultByte(2);
    Close();
}

int TFmDgK3AssetsOthCat::GetK2Info(int row, QString* k2ID) const
{
    // The K-2 ID is trimmed; a caller that passes no pointer gets only the row.
    if (k2ID)
        *k2ID = K3::Cell(soThis, row, u"K2ID").trimmed();
    return K3::K2Row(DmSchK2 ? DmSchK2->soK2Assets : nullptr, soThis, row);
}

QString TFmDgK3AssetsOthCat::GetListEntry(int row, const K2::TOthCatLine& line) const
{
    // Entry fields in order: number, description cut to K3OthCat_DescWidth, K-2 category, the
    // share columns built from the K-2 amount, then the line-with-description and the share row
    // index at the hidden stops 200 and 400.
    TCalcSchedule* k2 = DmSchK2 ? DmSchK2->soK2Assets : nullptr;
    const int k2Row = GetK2Info(row);
    return line.Number + u"\t"_s + line.Description.left(K3OthCat_DescWidth) + u"\t"_s +
           K3::Cell(k2, k2Row, u"Category") + u"\t"_s + K3::ShareColumns(K3::Cell(k2, k2Row, u"Amount"), soThis, row) +
           u"\t"_s +
           line.LineAndDesc + u"\t"_s + QString::number(row);
}

void TFmDgK3AssetsOthCat::FillListBox()
{
    QStringList entries;
    // Both the shareholder's table and the K-2 module are needed; missing either, entries stays
    // empty and SetLines below clears the list.
    if (soThis && DmSchK2) {
        TCalcSchedule* k2 = DmSchK2->soK2Assets;
        // A share whose K-2 row is gone is not listed.
        entries = K2::OtherCategoryEntries(
            *DmSchK2->clcAssets, LineList, soThis->RowCount(),
            [this, k2](int row) {
                // For each share row the lambda hands K2::OtherCategoryEntries the K-2 line ID and
                // category, or an empty pair when the K-2 row lookup gives -1.
                const int k2Row = GetK2Info(row);
                return k2Row < 0 ? std::pair<QString, QString>()
                                 : std::pair{K3::Cell(k2, k2Row, u"LineID"), K3::Cell(k2, k2Row, u"Category")};
            },
            [this](int row, const K2::TOthCatLine& line) { return GetListEntry(row, line); });
    }
    // Filling is silent; callers run lsClick themselves afterwards.
    const QSignalBlocker quiet(ls);
    ls->SetLines(entries);
}

int TFmDgK3AssetsOthCat::GetActiveRec() const
{
    const int row = K2::SelectedRowOfEntry(ls);
    // The index read from the entry is checked against the table, so an entry pointing past the
    // table's rows gives -1 instead of an out-of-range row.
    return soThis && row >= 0 && row < soThis->RowCount() ? row : -1;
}

void TFmDgK3AssetsOthCat::lsClick()
{
    // The calc layer is released before Setup changes the edits' calc names and set up again once
    // they are changed.
    ReleaseCalcLayer();
    Setup();
    SetupCalcLayer();
    EnableEdits();
}

void TFmDgK3AssetsOthCat::Setup()
{
    const int row = GetActiveRec();
    // With no valid row both edits lose their calc names and are bound to nothing.
    if (row < 0) {
        edClc->SetCalcNm(QString());
        edOvr->SetCalcNm(QString());
        return;
    }
    // Line 6a follows from lines 1, 3, 4 and 5: its amount only, no override.
    const bool total = ls->GetField(F1118::SelectedRow(ls), 6).startsWith(u"6a"_s);
    // For 6a the calculated edit shows the Amount item instead of Clc, and the override edit gets
    // no name.
    edClc->SetCalcNm(soThis->GetSchItem(row, total ? u"Amount" : u"Clc")->CalcPath());
    edOvr->SetCalcNm(total ? QString() : soThis->GetSchItem(row, u"Ovr")->CalcPath());
    soThis->SetCurrent(row);
}

void TFmDgK3AssetsOthCat::EnableEdits()
{
    // The category is cleared first, so an empty selection shows none.
    lbCategory->clear();
    const int item = F1118::SelectedRow(ls);
    if (GetActiveRec() < 0) {
        lbLineDesc->setText(u"Line Description"_s);
        F1118::EnableDetail({edClc, edOvr}, false);
        return;
    }
    // Field 6 is the hidden line-with-description; field 2, the K-2 category, is shown through
    // K2::OthCatShown.
    const QString line = ls->GetField(item, 6);
    lbLineDesc->setText(line);
    lbCategory->setText(K2::OthCatShown(ls->GetField(item, 2)));
    const bool total = line.startsWith(u"6a"_s);
    // The calculated share stays read-only on every line: the next
    // calculation would overwrite anything typed into it.
    QFont font = edClc->font();
    font.setBold(total);
    edClc->setFont(font);
    lbOverride->setText(total ? u"Total only:"_s : u"Calculated:"_s);
    lbOvr->setVisible(!total);
    edOvr->setVisible(!total);
    F1118::EnableDetail({edClc}, true);
    F1118::EnableDetail({edOvr}, !total);
}

void TFmDgK3AssetsOthCat::edExit(TSEdit* edit)
{
    // The override is written before the recalculation so the new amounts include it, and the
    // entry is rebuilt only after both.
    K3::WriteOverride(edit);
    QoDialogRecalculate(edit);
    ForceUpdate();
    UpdateListItem();
}

void TFmDgK3AssetsOthCat::UpdateListItem()
{
    const int item = F1118::SelectedRow(ls);
    const int row = GetActiveRec();
    // Nothing is refreshed without both a selected entry and a valid share row.
    if (item < 0 || row < 0)
        return;
    // The entry keeps its own line number and description: only a line's
    // first entry shows them.
    const QString entry = GetListEntry(row, K2::OthCatLineOfEntry(ls, item, 6));
    // SetEntry runs only when the text changed.
    if (ls->item(item)->text() != entry)
        F1118::SetEntry(ls, item, entry);
}

// LineList is recomputed from the box's line and its new checked state.
void TFmDgK3AssetsOthCat::RestrictList(TQoCheckBox* box) { LineList = K2::RestrictLines(LineList, box->text(), box->isChecked()); }

void TFmDgK3AssetsOthCat::cbLineClick(TQoCheckBox* box)
{
    // The list is rebuilt for the new set of lines, and lsClick rebinds the edits because the old
    // selection may no longer exist.
    RestrictList(box);
    FillListBox();
    lsClick();
}
