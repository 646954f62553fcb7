/*
 * Lists the other-category amount records of one Schedule K-2 grid, picked by ThisID as Assets,
 * FDII or OthTax, and lets the preparer edit each record's amount. ThisID and ThisLine must be set
 * before the dialog is shown: QoDialogShow binds soThis to that schedule, checks the opening
 * line's box and fills the list. The check boxes change LineList, from which FillListBox rebuilds
 * the entries; each entry carries its schedule row in a hidden field, and selecting an entry
 * rebinds the amount edit to that row. Leaving the edit recalculates the schedules and redraws the
 * entry; the generate button adds records for missing line and category pairs.
 */
#include "modules/foreign/k2/DgK2OthCatList.h"
#include "host/app/Help.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/foreign/common/U1118Frame.h"

#include <QAbstractButton>
#include <QFont>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Line numbers of the check boxes, in box order; QoDialogShow shows only a leading part of this
// list for each grid, so the order matters.
const QStringList OthCat_Lines = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6a"_s,
                                  u"6b"_s, u"6c"_s, u"6d"_s, u"7"_s, u"8"_s};
// Where the list's columns start, in characters: line, description,
// category, amount; the line text and the row index stay out of sight.
const QList<int> OthCat_Stops = {4, 52, 66, 200, 400};
// The description is cut to its column; the detail label shows it whole.
constexpr int OthCat_DescWidth = 47;

}  // namespace

TFmDgK2OthCatList::TFmDgK2OthCatList(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgK2OthCatList"_s);
    setWindowTitle(u"Interest expense apportionment factors - Other category amounts"_s);
    HelpContext = 21099;
    // Each box is named "cb" plus its line number and captioned with it; later code compares the
    // caption against line numbers.
    std::vector<TControlDef> boxes;
    for (const QString& line : OthCat_Lines)
        boxes.push_back(Check(u"cb"_s + line, QString(), line).Click([this](TQoCheckBox* box) { cbLineClick(box); }));
    BuildPage(this, Page(QString(), {
        Section(QString(), {
            Row(u"Show lines:"_s, std::move(boxes)),
            Note(u"Ln  Description"_s, u"lbHeads"_s),
            Row({List(u"ls"_s, OthCat_Stops).Rows(12).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })})
                .Across(),
            Row({Label(u"lbLineDesc"_s, u"Line Description"_s).Chars(80).To(&lbLineDesc)}).Across(),
            Row(u"Category:"_s, {Label(u"lbCategory"_s).Chars(40).To(&lbCategory)}),
            Row(u"Amount:"_s, {Amount(u"edOvr"_s).Length(9).Chars(12).To(&edOvr).Exit([this](TSEdit*) { edOvrExit(); })})
                .Named(u"lbOverride"_s),
            Row({Button(u"bbAll"_s, u"Generate records for all lines and categories"_s)
                     .Pressed([this](QAbstractButton*) { bbAllClick(); }),
                 Button(u"bbClose"_s, u"Close"_s).Pressed([this](QAbstractButton*) { Close(); }),
                 Button(u"bbHelp"_s, u"Help"_s).Pressed([this](QAbstractButton*) { ShowHelpFor(this); })}),
        }),
    }));
    lbOverride = findChild<QLabel*>(u"lbOverride"_s);
    for (const QString& line : OthCat_Lines)
        LineBoxes.append(findChild<TQoCheckBox*>(u"cb"_s + line));
    // Each heading is padded to the width between two tab stops so it sits over its column, e.g.
    // "Description" padded to 52 - 4 = 48 characters.
    K2::ListHeads(findChild<QLabel*>(u"lbHeads"_s), ls,
                  u"Ln"_s.leftJustified(OthCat_Stops[0]) +
                      u"Description"_s.leftJustified(OthCat_Stops[1] - OthCat_Stops[0]) +
                      u"Category"_s.leftJustified(OthCat_Stops[2] - OthCat_Stops[1]) + u"      Amount"_s);
}

TFmDgK2OthCatList::~TFmDgK2OthCatList() = default;

// Throws for any ThisID other than the three grids, naming the caller passed in where.
TclcK2Grid* TFmDgK2OthCatList::Calculator(const char* where) const
{
    if (ThisID == u"Assets"_s)
        return DmSchK2->clcAssets.get();
    if (ThisID == u"FDII"_s)
        return DmSchK2->clcFDII.get();
    if (ThisID == u"OthTax"_s)
        return DmSchK2->clcOthTax.get();
    throw Exception(u"Unknown ID in "_s + QString::fromLatin1(where));
}

QString TFmDgK2OthCatList::TablePath() const
{
    if (ThisID == u"Assets"_s)
        return u"DmSchK2.soK2Assets"_s;
    if (ThisID == u"FDII"_s)
        return u"DmSchK2.soK2FDII"_s;
    if (ThisID == u"OthTax"_s)
        return u"DmSchK2.soK2OthTax"_s;
    return {};
}

void TFmDgK2OthCatList::QoDialogShow()
{
    if (ThisID == u"Assets"_s)
        soThis = DmSchK2->soK2Assets;
    else if (ThisID == u"FDII"_s)
        soThis = DmSchK2->soK2FDII;
    else if (ThisID == u"OthTax"_s)
        soThis = DmSchK2->soK2OthTax;
    else
        throw Exception(u"Unknown ID ("_s + ThisID + u") in QoDialogShow"_s);
    TclcK2Grid* calculator = Calculator("QoDialogShow");
    // The opening line alone, between dollar signs; the check boxes change it through
    // RestrictList.
    LineList = u"$"_s + ThisLine + u"$"_s;
    const int shown = ThisID == u"Assets"_s ? int(OthCat_Lines.size()) : ThisID == u"FDII"_s ? 4 : 2;
    for (int i = 0; i < LineBoxes.size(); ++i) {
        TQoCheckBox* box = LineBoxes[i];
        box->setVisible(i < shown);
        if (i >= shown)
            continue;
        // Line 2 (the 734(b) and 743(b) adjustments) is a partnership's only.
        if (ThisID == u"Assets"_s && box->text() == u"2"_s)
            EnableControl(box, TaxApi && TaxApi->GetClType() == u'P');
        box->setToolTip(calculator->GetLineDescription(box->text()));
        // The opening line's box is checked and handled as a click, which restricts and refills
        // the list.
        if (box->text() == ThisLine) {
            box->setChecked(true);
            cbLineClick(box);
        }
    }
    FillListBox();
    if (ls->count() > 0) {
        ls->setCurrentRow(0);
        // With false, the amount edit does not take the focus when the dialog opens.
        lsClick(false);
    }
}

QString TFmDgK2OthCatList::GetLineDescriptions() const
{
    return K2::GridLineDescriptions(*Calculator("GetLineDescriptions"));
}

// Calculator's result is discarded; the call throws on an unknown ID. Fields: 0 line number, 1
// description cut to 47 characters, 2 category, 3 amount right-justified, 4 the line with its
// description, 5 the schedule row that GetActiveRec reads back.
QString TFmDgK2OthCatList::GetListEntry(int row, const K2::TOthCatLine& line) const
{
    Calculator("GetListEntry");
    return line.Number + u"\t"_s + line.Description.left(OthCat_DescWidth) + u"\t"_s +
           soThis->GetSchItem(row, u"Category")->Text() + u"\t"_s +
           F1118::rjn(soThis->GetSchItem(row, u"Amount")->Text()) + u"\t"_s + line.LineAndDesc + u"\t"_s +
           QString::number(row);
}

void TFmDgK2OthCatList::FillListBox()
{
    TclcK2Grid* calculator = Calculator("GetLineDescriptions");
    ls->clear();
    // The schedule is read through two callbacks: one gives a row's line ID and category, the
    // other formats the entry with GetListEntry.
    const QStringList entries = K2::OtherCategoryEntries(
        *calculator, LineList, soThis->RowCount(),
        [this](int row) {
            return std::pair{soThis->GetSchItem(row, u"LineID")->Text(), soThis->GetSchItem(row, u"Category")->Text()};
        },
        [this](int row, const K2::TOthCatLine& line) { return GetListEntry(row, line); });
    for (const QString& entry : entries)
        ls->addItem(entry);
}

int TFmDgK2OthCatList::GetActiveRec() const
{
    const int item = F1118::SelectedRow(ls);
    if (item < 0)
        return -1;
    bool ok = false;
    // Field 5 holds the schedule row, e.g. "7" gives row 7; a field that is not a number gives -1,
    // as does no selection.
    const int row = ls->GetField(item, 5).toInt(&ok);
    return ok ? row : -1;
}

void TFmDgK2OthCatList::Setup()
{
    const int row = GetActiveRec();
    if (row < 0) {
        edOvr->SetCalcNm(QString());
        edOvr->Unbind();
        lbLineDesc->setText(u"Line Description"_s);
        return;
    }
    // Binds the edit to one cell, e.g. row 3 of Assets becomes "DmSchK2.soK2Assets.Amount.#3", and
    // makes that row the schedule's current one.
    edOvr->SetCalcNm(TablePath() + u".Amount.#"_s + QString::number(row));
    soThis->SetCurrent(row);
}

void TFmDgK2OthCatList::lsClick(bool fromList)
{
    // Setup's rebinding happens between releasing the calc layer and setting it up again.
    ReleaseCalcLayer();
    Setup();
    SetupCalcLayer();
    EnableEdits();
    // Focus moves to the amount only when the selection came from the list and the edit is
    // enabled.
    if (fromList && edOvr->isEnabled())
        edOvr->setFocus();
}

void TFmDgK2OthCatList::EnableEdits()
{
    lbCategory->clear();
    const int item = F1118::SelectedRow(ls);
    if (item < 0) {
        F1118::EnableDetail({edOvr}, false);
        return;
    }
    F1118::EnableDetail({edOvr}, true);
    const QString line = ls->GetField(item, 4);
    lbLineDesc->setText(line);
    // Field 2 is the stored category; OthCatShown gives the text shown for it.
    lbCategory->setText(K2::OthCatShown(ls->GetField(item, 2)));
    if (ThisID == u"Assets"_s) {
        // Line 6a is figured from lines 1, 3, 4 and 5: its total only is shown.
        const bool total = line.startsWith(u"6a"_s);
        edOvr->SetReadOnly(total);
        QFont font = edOvr->font();
        font.setBold(total);
        edOvr->setFont(font);
        lbOverride->setText(total ? u"Total only:"_s : u"Amount:"_s);
    }
}

void TFmDgK2OthCatList::edOvrExit()
{
    // All schedules are recalculated first so the redrawn entry shows the amount after
    // calculation.
    DmSchK2->CalculateAllSchedules(nullptr);
    UpdateListItem();
}

void TFmDgK2OthCatList::UpdateListItem()
{
    const int item = F1118::SelectedRow(ls);
    const int row = GetActiveRec();
    if (item < 0 || row < 0)
        return;
    // The entry keeps its own line number and description: only a line's
    // first entry shows them.
    F1118::SetEntry(ls, item, GetListEntry(row, K2::OthCatLineOfEntry(ls, item, 4)));
}

void TFmDgK2OthCatList::RestrictList(TQoCheckBox* box)
{
    // Passes the box's line and its checked state to RestrictLines, which returns the new line
    // list.
    LineList = K2::RestrictLines(LineList, box->text(), box->isChecked());
}

void TFmDgK2OthCatList::cbLineClick(TQoCheckBox* box)
{
    RestrictList(box);
    FillListBox();
    // After the refill an entry is selected if any exists; lsClick then rebinds the edit, or
    // unbinds it when the list is empty.
    if (ls->count() > 0 && F1118::SelectedRow(ls) < 0)
        ls->setCurrentRow(0);
    lsClick(false);
}

bool TFmDgK2OthCatList::GenerateAllOtherCategoryRecs()
{
    TclcK2Grid* calculator = Calculator("GenerateAllOtherCategoryRecs");
    QStringList categories = DmSchK2->GetAllOtherCategoriesAndCountries();
    // The OthTax grid takes no 951A records.
    if (ThisID == u"OthTax"_s)
        categories.removeAll(u"951A"_s);
    // Returns false only when there are no categories; it returns true even when every pair
    // already had a record.
    if (categories.isEmpty())
        return false;
    for (const QString& id : calculator->LineIDs())
        for (const QString& category : categories) {
            // Existing pairs are skipped, so e.g. 3 line IDs and 2 categories with one pair
            // present add 5 rows, and a second press adds none.
            if (calculator->FindRecord(id, category) >= 0)
                continue;
            const int row = soThis->AddRow();
            soThis->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(calculator->Counter()));
            soThis->GetSchItem(row, u"LineID")->SetText(id);
            soThis->GetSchItem(row, u"Category")->SetText(category);
        }
    // Logs, for each row whose category the calculator counts as an other category, its amount
    // keyed as "Amount[row, line, category]".
    for (int row = 0; row < soThis->RowCount(); ++row)
        if (calculator->IsOtherCategory(soThis->GetSchItem(row, u"Category")->Text()))
            JDebug.Send(u"Amount[%1, %2, %3]"_s.arg(row).arg(soThis->GetSchItem(row, u"LineID")->Text(),
                                                           soThis->GetSchItem(row, u"Category")->Text()),
                        soThis->GetSchItem(row, u"Amount")->Text());
    return true;
}

void TFmDgK2OthCatList::bbAllClick()
{
    if (!GenerateAllOtherCategoryRecs()) {
        F1118::Inform(u"All categories defined on the K-2 category screen have already been generated"_s);
        return;
    }
    FillListBox();
    if (ls->count() > 0 && F1118::SelectedRow(ls) < 0)
        ls->setCurrentRow(0);
    lsClick(false);
}
