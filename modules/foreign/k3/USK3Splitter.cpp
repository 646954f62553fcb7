/*
 * Builds and drives the K-3 splitter page, which has two lists: potentially suspended arrangements
 * and potentially unsuspended ones. Each K-3 row of the current shareholder becomes one
 * tab-separated entry per amount: two amounts on the suspended side, four on the unsuspended side,
 * placed row by row. The work is written once in private methods taking a bool un, and TSide
 * gathers that side's tables, list, edits and amount count. A page turn recalculates, picks the
 * shareholder's tables, then fills each list and selects an entry. Selecting runs Click, which
 * rebinds the calculated and override edits to the chosen row's amount and fills the texts below.
 * An override edit, or a recalculation from elsewhere, rewrites only the selected entry.
 */
#include "modules/foreign/k3/USK3Splitter.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/foreign/common/Ovaris.h"

#include <QLabel>

#include <utility>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers the page class under its name, with a factory that makes it for a parent widget.
const TOvarisClass RegisteredFmSK3Splitter(u"TFmSK3Splitter",
                                           [](QWidget* p) -> QWidget* { return new TFmSK3Splitter(p); });

// Where the lists' fields start, in characters; the row index stays out of sight.
const QList<int> SK3Split_Stops = {12, 36, 45, 59, 61, 300};

// The amounts of a row, in list order, with their labels.
const std::pair<QString, QString> SK3Split_Amounts[] = {
    {u"PdOrAccrd"_s, u"Taxes"_s}, {u"Income"_s, u"Income"_s}, {u"RelatedIncome"_s, u"Rel inc"_s},
    {u"RelatedTax"_s, u"Rel tax"_s}};

// Lays out column heads on one line by padding (or cutting) the text so far to the previous
// field's stop, then appending the next head. For example, "Category" is padded to 12 characters,
// so "Tax collection country" starts at 12, as the list's second field does. An empty head only
// moves the next one on to its stop. texts must not be empty and may hold at most one more head
// than there are stops.
QString SK3Split_Heads(const QStringList& texts)
{
    QString line = texts.front();
    for (int i = 1; i < texts.size(); ++i)
        line = line.leftJustified(SK3Split_Stops[i - 1], u' ', true) + texts[i];
    return line;
}

}  // namespace

// One side's pieces as Side returns them: the shareholder's K-3 table, the K-2 table its rows
// share, the list, and the two detail edits. Amounts is 2 on the suspended side and 4 on the
// unsuspended side, so suspended rows list only PdOrAccrd and Income.
struct TFmSK3Splitter::TSide {
    TCalcSchedule* Table;
    TCalcSchedule* K2Table;
    TRkTabbedListBox* List;
    TSEdit* Clc;
    TSEdit* Ovr;
    int Amounts;  // the first so many of SK3Split_Amounts
};

TFmSK3Splitter::TFmSK3Splitter(QWidget* parent) : TFmK3Page(parent, u"TFmSK3Splitter"_s, 21099)
{
    // One head line serves both lists because they share SK3Split_Stops. The empty head sits at
    // stop 59, over field 4, which the tests show carries "O" when the amount is overridden.
    const QString heads = SK3Split_Heads({u"Category"_s, u"Tax collection country"_s, u"Amount"_s,
                                          F1118::rjn(u"From K-2"_s), QString(), F1118::rjn(K3::ToOwner())});
    // Makes a side's three detail rows, named by suffix (lbSHPctSus, edSusClc, edSusOvr and the Un
    // ones), and stores the built edits through clc and ovr. The constructor later looks up
    // lbSHPct... by these names, so the two must stay in step.
    const auto amounts = [](const QString& suffix, TSEdit** clc, TSEdit** ovr) {
        return std::vector<TRowDef>{
            Row(K2::ByClientType(u"Partner %:"_s, u"SH %:"_s), {Label(u"lbSHPct"_s + suffix)}),
            Row(u"Calculated:"_s, {Amount(u"ed"_s + suffix + u"Clc"_s).Length(9).Chars(12).Display().To(clc)}),
            Row(u"Override:"_s, {Amount(u"ed"_s + suffix + u"Ovr"_s).Length(9).Chars(12).To(ovr)}),
        };
    };
    std::vector<TRowDef> sus = {
        Row({Label(u"lbSHSus"_s)}),
        Row({Label(u"lbHeadsSus"_s, heads)}).Across(),
        Row({List(u"lsSus"_s, SK3Split_Stops).Rows(4).To(&lsSus).Select([this](TRkTabbedListBox*) { lsSusClick(); })})
            .Across(),
        Row({Label(u"lbArrngSus"_s, u"Describe splitter arrangement"_s).To(&lbArrngSus)}),
        Row(u"Source of income to which the taxes are assigned:"_s, {Label(u"lbFrgnSus"_s).To(&lbFrgnSus)}),
        Row({Label(u"lbLineSus"_s, u"Amount type"_s).To(&lbLineSus)}),
    };
    for (TRowDef& row : amounts(u"Sus"_s, &edSusClc, &edSusOvr))
        sus.push_back(std::move(row));
    // Same layout as the suspended side, with two more list rows and an Origin year line, which
    // only this side fills.
    std::vector<TRowDef> un = {
        Row({Label(u"lbSHUn"_s)}),
        Row({Label(u"lbHeadsUn"_s, heads)}).Across(),
        Row({List(u"lsUn"_s, SK3Split_Stops).Rows(6).To(&lsUn).Select([this](TRkTabbedListBox*) { lsUnClick(); })})
            .Across(),
        Row({Label(u"lbArrngUn"_s, u"Describe splitter arrangement"_s).To(&lbArrngUn)}),
        Row(u"Source of income to which the taxes are assigned:"_s, {Label(u"lbFrgnUn"_s).To(&lbFrgnUn)}),
        Row(u"Origin year:"_s, {Label(u"lbOriginYr"_s).To(&lbOriginYr)}),
        Row({Label(u"lbLineUn"_s, u"Amount type"_s).To(&lbLineUn)}),
    };
    for (TRowDef& row : amounts(u"Un"_s, &edUnClc, &edUnOvr))
        un.push_back(std::move(row));

    // The To(...) pointers are set only as this call builds the controls, so nothing may use those
    // members before it.
    BuildPage(this, Page(u"Schedule K-3, Part 1, Line 2"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s)}),
            Note(u"Section 909, Splitter arrangements"_s),
        }),
        Section(u"Potentially suspended taxes"_s, std::move(sus)),
        Section(u"Potentially unsuspended taxes"_s, std::move(un)),
    }));
    FindFrameLabels();
    // Labels built without To(...) are found by object name once the page exists; findChild gives
    // null for a name that is not there.
    const auto label = [this](const char16_t* name) { return findChild<QLabel*>(QString::fromUtf16(name)); };
    lbSHSus = label(u"lbSHSus");
    lbSHUn = label(u"lbSHUn");
    lbSHPctSus = label(u"lbSHPctSus");
    lbSHPctUn = label(u"lbSHPctUn");
    for (const char16_t* name : {u"lbHeadsSus", u"lbHeadsUn"})
        K2::ListHeads(label(name), lsSus);
    // Editing an override refreshes only the selected entry of that side, so its share and marker
    // show the new value without refilling the list.
    OverrideEdits({edSusOvr}, [this] { UpdateListItemSus(); });
    OverrideEdits({edUnOvr}, [this] { UpdateListItemUn(); });
}

TFmSK3Splitter::~TFmSK3Splitter() = default;

// Without DmSchK2 the K-2 table comes back null, and Entry and Enable pass it on to K3::K2Row and
// K3::Cell as it is.
TFmSK3Splitter::TSide TFmSK3Splitter::Side(bool un) const
{
    TDmSchK2* k2 = DmSchK2;
    if (un)
        return {soUn, k2 ? k2->soK2SplitUn : nullptr, lsUn, edUnClc, edUnOvr, 4};
    return {soSus, k2 ? k2->soK2SplitSus : nullptr, lsSus, edSusClc, edSusOvr, 2};
}

// Order matters here: the tables are picked after the recalculation, and each list is filled
// before it is selected, because SelectItem reads the list Fill has just built and then rebinds
// the edits through Click.
void TFmSK3Splitter::PageTurn(QObject* /*sender*/)
{
    ShowShareholder({lbSHSus, lbSHUn}, {lbSHPctSus, lbSHPctUn}, false);
    // Worked out first: a partner added since the last calculation gets
    // their rows, and the lists show the shares of the K-2 amounts as they
    // are now.
    RaiseRecalculate(this);
    // A shareholder with no row of a section has nothing there: the
    // previous shareholder's table must not stay on show, nor take entries.
    soSus = K3::SHTable(&TDmSchK3::soK3SplitSus, &TDmSchK3::GetsoSHSplitSus);
    soUn = K3::SHTable(&TDmSchK3::soK3SplitUn, &TDmSchK3::GetsoSHSplitUn);
    FillListBoxSus();
    SelectListItemSus();
    FillListBoxUn();
    SelectListItemUn();
}

// Skips recalculations raised by this page, since PageTurn refills both lists itself afterwards;
// for any other sender, only the two selected entries are rewritten.
void TFmSK3Splitter::AfterRecalculate(QObject* sender)
{
    if (sender == this)
        return;
    UpdateListItemSus();
    UpdateListItemUn();
}

// Searches the four pairs by label; for example, "Rel inc" gives "RelatedIncome". An entry keeps
// its amount only as this label, so GetActiveField... depends on the lookup, and an unknown label
// throws.
QString TFmSK3Splitter::AmountOfLabel(const QString& label)
{
    for (const auto& [name, text] : SK3Split_Amounts)
        if (text == label)
            return name;
    throw Exception(u"Bad field name in fldIDToK3Fld"_s);
}

// The reverse lookup, which fills field 2 of each entry; for example, "PdOrAccrd" gives "Taxes".
QString TFmSK3Splitter::LabelOfAmount(const QString& amountName)
{
    for (const auto& [name, text] : SK3Split_Amounts)
        if (name == amountName)
            return text;
    throw Exception(u"Bad field name in GetFldID"_s);
}

// ---- list entries

QString TFmSK3Splitter::Entry(bool un, int row, const QString& amountName) const
{
    // Fields in order: category, shown country, amount label, then the ShareColumns fields (From
    // K-2, the override marker and the share, fields 3 to 5 in the tests). The K-3 row index comes
    // last, at stop 300 out of view, and is what maps an entry back to its row.
    const TSide side = Side(un);
    // Matches the K-3 row to the K-2 row it shares, which holds the category, the country and the
    // full amount.
    const int k2Row = K3::K2Row(side.K2Table, side.Table, row);
    return QStringList{K3::Cell(side.K2Table, k2Row, u"Category"),
                       K2::CountryShown(K3::Cell(side.K2Table, k2Row, u"Country")), LabelOfAmount(amountName),
                       K3::ShareColumns(K3::Cell(side.K2Table, k2Row, amountName), side.Table, row, amountName,
                                        {amountName}),
                       QString::number(row)}
        .join(u'\t');
}

QString TFmSK3Splitter::GetListEntrySus(int row, const QString& amountName) const { return Entry(false, row, amountName); }
QString TFmSK3Splitter::GetListEntryUn(int row, const QString& amountName) const { return Entry(true, row, amountName); }

// Lists rows in order, each with its first Amounts amounts, so entry = row × Amounts + amount; on
// the unsuspended side, row 1's Taxes is entry 4. A null table (a shareholder with no row) gives
// no lines, which empties the list.
void TFmSK3Splitter::Fill(bool un)
{
    const TSide side = Side(un);
    QStringList lines;
    if (side.Table)
        for (int row = 0; row < side.Table->RowCount(); ++row)
            for (int amount = 0; amount < side.Amounts; ++amount)
                lines << Entry(un, row, SK3Split_Amounts[amount].first);
    // Holds the list's signals while its lines are replaced, so its selection hook does not fire
    // during the fill; SelectItem selects afterwards.
    const QSignalBlocker quiet(side.List);
    side.List->SetLines(lines);
}

void TFmSK3Splitter::FillListBoxSus() { Fill(false); }
void TFmSK3Splitter::FillListBoxUn() { Fill(true); }

void TFmSK3Splitter::SelectItem(bool un)
{
    // The first entry of the current row, else the first entry; the current
    // row stays where it is.
    const TSide side = Side(un);
    // An empty list skips selecting but still goes through Click, which then finds no row and
    // disables the detail. A non-empty list means Fill found a table, so side.Table is set here.
    if (side.List->count() > 0) {
        int item = -1;
        // Only a current row inside the table is looked up; if K2::EntryOfRow finds no entry for
        // it, the first entry is taken instead.
        if (const int current = side.Table->Current(); current >= 0 && current < side.Table->RowCount())
            item = K2::EntryOfRow(side.List, current);
        if (item < 0)
            item = 0;
        const QSignalBlocker quiet(side.List);
        side.List->setCurrentRow(item);
        side.List->item(item)->setSelected(true);
    }
    Click(un);
}

void TFmSK3Splitter::SelectListItemSus() { SelectItem(false); }
void TFmSK3Splitter::SelectListItemUn() { SelectItem(true); }

// Maps an entry index to its K-3 row through K2::RowOfEntry. If any step fails (nothing selected,
// no table, or a row past the table's end), the result is -1.
int TFmSK3Splitter::GetActiveRecSus(int item) const
{
    const int entry = item < 0 ? F1118::SelectedRow(lsSus) : item;
    const int row = entry < 0 ? -1 : K2::RowOfEntry(lsSus, entry);
    return soSus && row >= 0 && row < soSus->RowCount() ? row : -1;
}

// The same mapping as GetActiveRecSus, for the unsuspended list.
int TFmSK3Splitter::GetActiveRecUn(int item) const
{
    const int entry = item < 0 ? F1118::SelectedRow(lsUn) : item;
    const int row = entry < 0 ? -1 : K2::RowOfEntry(lsUn, entry);
    return soUn && row >= 0 && row < soUn->RowCount() ? row : -1;
}

// Reads the label field (2) of the selected entry and turns it back into an amount name, so a
// label that is not one of the four throws here.
QString TFmSK3Splitter::GetActiveFieldSus() const
{
    const int entry = F1118::SelectedRow(lsSus);
    return entry < 0 ? QString() : AmountOfLabel(F1118::EntryField(lsSus, entry, 2));
}

QString TFmSK3Splitter::GetActiveFieldUn() const
{
    const int entry = F1118::SelectedRow(lsUn);
    return entry < 0 ? QString() : AmountOfLabel(F1118::EntryField(lsUn, entry, 2));
}

// Releases the calc layer before rebinding and sets it up again afterwards. With no row, the
// amount name is empty; the tests show the edits then have no calc and no text, so leaving them
// writes to no table.
void TFmSK3Splitter::Click(bool un)
{
    const TSide side = Side(un);
    const int row = un ? GetActiveRecUn() : GetActiveRecSus();
    ReleaseCalcLayer();
    K3::BindShare(side.Clc, side.Ovr, side.Table, row,
                  row < 0 ? QString() : (un ? GetActiveFieldUn() : GetActiveFieldSus()));
    SetupCalcLayer();
    Enable(un, row >= 0);
}

void TFmSK3Splitter::lsSusClick() { Click(false); }
void TFmSK3Splitter::lsUnClick() { Click(true); }

// Rewrites the selected entry in place, with fresh text for the same row and amount; with no valid
// row, nothing changes.
void TFmSK3Splitter::UpdateItem(bool un)
{
    const TSide side = Side(un);
    const int entry = F1118::SelectedRow(side.List);
    const int row = un ? GetActiveRecUn() : GetActiveRecSus();
    if (row < 0)
        return;
    F1118::SetEntry(side.List, entry, Entry(un, row, un ? GetActiveFieldUn() : GetActiveFieldSus()));
}

void TFmSK3Splitter::UpdateListItemSus() { UpdateItem(false); }
void TFmSK3Splitter::UpdateListItemUn() { UpdateItem(true); }

// Enables or disables the two edits and fills the texts under the list from the selected row's K-2
// data. With nothing selected, the texts go back to their placeholders.
void TFmSK3Splitter::Enable(bool un, bool selected)
{
    const TSide side = Side(un);
    F1118::EnableDetail({side.Clc, side.Ovr}, selected);
    QLabel* arrangement = un ? lbArrngUn : lbArrngSus;
    QLabel* source = un ? lbFrgnUn : lbFrgnSus;
    QLabel* line = un ? lbLineUn : lbLineSus;
    if (!selected) {
        arrangement->setText(u"Describe splitter arrangement"_s);
        source->clear();
        line->setText(u"Amount type"_s);
        if (un)
            lbOriginYr->clear();
        return;
    }
    const int k2Row = K3::K2Row(side.K2Table, side.Table, un ? GetActiveRecUn() : GetActiveRecSus());
    arrangement->setText(K3::Cell(side.K2Table, k2Row, u"Description"));
    const QString where = K3::Cell(side.K2Table, k2Row, u"USorFrgn").trimmed();
    // USorFrgn "FOREIGN" shows Foreign and "US" shows U.S.; anything else, an empty cell included,
    // shows Unknown / not answered.
    source->setText(where == u"FOREIGN"_s ? u"Foreign"_s : where == u"US"_s ? u"U.S."_s : u"Unknown / not answered"_s);
    const QString name = un ? GetActiveFieldUn() : GetActiveFieldSus();
    if (!un) {
        // A suspended entry is either PdOrAccrd or Income, so any name other than PdOrAccrd reads
        // as the income text.
        line->setText(name == u"PdOrAccrd"_s ? u"Taxes paid or accrued"_s : u"Income associated with taxes"_s);
        return;
    }
    // Unsuspended entries have four amounts, and the last branch covers RelatedTax.
    line->setText(name == u"PdOrAccrd"_s ? u"Taxes paid or accrued in origin year"_s
                  : name == u"Income"_s  ? u"Income associated with taxes in origin year"_s
                  : name == u"RelatedIncome"_s
                      ? u"Amount of related income taken into account in the current tax year"_s
                      : u"Amount of taxes originally paid associated with related income"_s);
    // Only the unsuspended side has an origin year; the placeholder branch above clears it.
    lbOriginYr->setText(K3::Cell(side.K2Table, k2Row, u"OriginYr"));
}

void TFmSK3Splitter::EnableEditsSus(bool selected) { Enable(false, selected); }
void TFmSK3Splitter::EnableEditsUn(bool selected) { Enable(true, selected); }
