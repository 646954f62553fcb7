/*
 * Builds and drives the Schedule K-3 oil and gas page. The line tables below fix which edits
 * exist. The constructor lays them out in three sections, and Setup binds each edit to a cell of
 * the current shareholder's tables or fills it with a K-2 figure. PageTurn recalculates, takes the
 * shareholder's table into soThis, rebuilds fsThis and the list from it, and then selects a line.
 * Each list line in fsThis carries the row indexes that Setup, EnableEdits and UpdateListItem read
 * back. Leaving an override rewrites only its own line's overrides column.
 */
#include "modules/foreign/k3/USK3GasNOil.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/common/Ovaris.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the page's class name with a factory lambda that builds the page on the given parent.
const TOvarisClass RegisteredFmSK3GasNOil(u"TFmSK3GasNOil",
                                          [](QWidget* p) -> QWidget* { return new TFmSK3GasNOil(p); });

// Category, EIN or reference ID, country or code, overrides; the rows and
// the corporation's name ride along out of sight.
const QList<int> SK3Gas_Stops = {19, 37, 63, 250, 260, 270};

// One Part 1 line. LineID is looked up both in the K-2 corporation's lines and in the
// shareholder's lines. A null Clc and Ovr mark a total line: it gets gap labels in those columns,
// and its SH edit binds to the Part1Field column of the Part 1 row instead of to a line row.
struct TSK3GasLine {
    const char16_t* Caption;
    const char16_t* LineID;
    const char16_t* K2;
    const char16_t* Clc;  // none on a total line
    // The only entry edit of the row; leaving it refreshes the list's overrides column.
    const char16_t* Ovr;
    const char16_t* SH;
    const char16_t* Part1Field;  // a total line shows its Part 1 row's figure
};

// The ten Part 1 rows in form order. The constructor keys them 1 to 10 in this order, and Setup
// walks them to show K-2 figures and bind shares.
const TSK3GasLine SK3Gas_Lines[] = {
    {u"2  Gross foreign oil and gas extraction income", u"ExtractionInc", u"SEdit45", u"SEdit14", u"SEdit1",
     u"SEdit36", nullptr},
    {u"3  Gross foreign oil related income", u"RelatedIncome", u"SEdit44", u"SEdit6", u"SEdit2", u"SEdit35", nullptr},
    {u"4  Inclusions under section 951(a)(1) and 951A", u"Inclusions", u"SEdit43", u"SEdit7", u"SEdit3", u"SEdit34",
     nullptr},
    {u"5  Other", u"OtherIncome", u"SEdit42", u"SEdit8", u"SEdit4", u"SEdit33", nullptr},
    {u"6  Total.  Add lines 2 thru 5", u"TotalIncome", u"SEdit41", nullptr, nullptr, u"SEdit32", u"Income"},
    {u"7  Allocable deductions", u"AllocableDeduc", u"SEdit40", u"SEdit11", u"SEdit17", u"SEdit31", nullptr},
    {u"8  Apportioned deductions", u"Apportioned", u"SEdit39", u"SEdit10", u"SEdit12", u"SEdit30", nullptr},
    {u"9  Total.  Add lines 6 and 7", u"TotalDeduc", u"SEdit38", nullptr, nullptr, u"SEdit29", u"Deducs"},
    {u"10  Taxable Income.  Subtract line 9 from line 6", u"Taxable", u"SEdit37", nullptr, nullptr, u"SEdit28",
     u"Taxable"},
    {u"11  Foreign Oil and Gas Taxes Paid or Accrued", u"PaidOrAccrued", u"SEdit19", u"SEdit16", u"SEdit20",
     u"SEdit27", nullptr},
};

// The lines whose override the list reports as "Part 1".
const QStringList SK3Gas_OverrideLines = {u"ExtractionInc"_s, u"RelatedIncome"_s, u"Inclusions"_s, u"OtherIncome"_s,
                                          u"AllocableDeduc"_s, u"Apportioned"_s, u"PaidOrAccrued"_s};

// A Part 2 or Part 3 row. Field names a column of the shareholder's oil and gas row: the SH edit
// binds to Field itself, and Clc and Ovr, where present, bind to Field with "Clc" or "Ovr"
// appended.
struct TSK3GasPart23 {
    const char16_t* Caption;
    const char16_t* K2;
    const char16_t* Clc;
    const char16_t* Ovr;
    const char16_t* SH;
    const char16_t* Field;
};

// Combined income, less recapture, and total. Only the middle row takes an override; the first and
// last get gap labels.
const TSK3GasPart23 SK3Gas_Part2[] = {
    {u"1  Combined foreign oil and gas income", u"SEdit46", nullptr, nullptr, u"SEdit26", u"SchIPart1Total"},
    {u"Less any recapture re: sec 907(c)(4)", u"SEdit47", u"SEdit23", u"SEdit22", u"SEdit5", u"SchISec907Recap"},
    {u"Total", u"SEdit48", nullptr, nullptr, u"SEdit18", u"SchIPart2"},
};
// Part 3's single row; its Clc and Ovr are both set, so it makes no gap labels.
const TSK3GasPart23 SK3Gas_Part3 = {
    u"2  Enter the sum of any carryover of foreign oil and gas tax to the current year", u"SEdit49", u"SEdit24",
    u"SEdit21", u"SEdit25", u"SchICOFromLY"};

// Gives an empty path for a null table or an out-of-range row, such as the -1 of a line not found.
// Setup passes that on as an empty calc name, the same value it uses itself to unbind an edit.
QString SK3Gas_Path(TCalcSchedule* table, int row, const QString& column)
{
    if (!table || row < 0 || row >= table->RowCount())
        return {};
    return table->GetSchItem(row, column)->CalcPath();
}

// An amount edit of the page: the override edits take entries, the others
// only show.
TControlDef SK3Gas_Amount(const char16_t* name, bool entry)
{
    // All four columns share this size, so the constructor can take one edit's width for every
    // head and gap.
    TControlDef edit = Amount(QString::fromUtf16(name)).Length(9).Chars(12);
    return entry ? edit : edit.Display();
}

// A cell of the four columns left empty on a total line.
TControlDef SK3Gas_Gap(const QString& name) { return Label(name).Chars(12); }

std::vector<TControlDef> SK3Gas_Row(const QString& key, const char16_t* k2, const char16_t* clc, const char16_t* ovr,
                                    const char16_t* sh)
{
    return {SK3Gas_Amount(k2, false), clc ? SK3Gas_Amount(clc, false) : SK3Gas_Gap(u"lbGapClc"_s + key),
            ovr ? SK3Gas_Amount(ovr, true) : SK3Gas_Gap(u"lbGapOvr"_s + key), SK3Gas_Amount(sh, false)};
}

// The key keeps the head labels' object names apart across the three sections; the constructor
// later widens every lbHead label.
TRowDef SK3Gas_Heads(const QString& key)
{
    return Row(QString(), {Label(u"lbHeadK2"_s + key, u"From K-2"_s).Chars(12),
                           Label(u"lbHeadClc"_s + key, u"Calculated"_s).Chars(12),
                           Label(u"lbHeadOvr"_s + key, u"Override"_s).Chars(12),
                           Label(u"lbHeadSH"_s + key, K3::ToOwner()).Chars(12)});
}

}  // namespace

TFmSK3GasNOil::TFmSK3GasNOil(QWidget* parent) : TFmK3Page(parent, u"TFmSK3GasNOil"_s, 21099)
{
    // Each head is padded to the list's tab stops: Category to 19 characters, the next head to 37
    // - 19 = 18, and the third to 63 - 37 = 26.
    std::vector<TRowDef> part1 = {
        Row({Label(u"lbListHeads"_s, u"Category"_s.leftJustified(SK3Gas_Stops[0]) +
                                         u"EIN/Reference ID"_s.leftJustified(SK3Gas_Stops[1] - SK3Gas_Stops[0]) +
                                         u"Code or country"_s.leftJustified(SK3Gas_Stops[2] - SK3Gas_Stops[1]) +
                                         u"Overrides"_s)})
            .Across(),
        Row({List(u"ls"_s, SK3Gas_Stops).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
        Row(u"Category:"_s, {Label(u"lbCategory"_s).Chars(40).To(&lbCategory)}),
        Row(u"Corporation:"_s, {Label(u"lbCorpName"_s).Chars(40).To(&lbCorpName)}),
        SK3Gas_Heads(u"1"_s),
    };
    // One counter runs through Parts 1 and 2, so Part 2's rows take keys 11 to 13 and no gap label
    // repeats a Part 1 name.
    int key = 0;
    for (const TSK3GasLine& line : SK3Gas_Lines)
        part1.push_back(Row(QString::fromUtf16(line.Caption),
                            SK3Gas_Row(QString::number(++key), line.K2, line.Clc, line.Ovr, line.SH)));
    std::vector<TRowDef> part2 = {Row(u"Category:"_s, {Label(u"lbCategory2"_s).Chars(40).To(&lbCategory2)}),
                                  SK3Gas_Heads(u"2"_s)};
    for (const TSK3GasPart23& line : SK3Gas_Part2)
        part2.push_back(
            Row(QString::fromUtf16(line.Caption), SK3Gas_Row(QString::number(++key), line.K2, line.Clc, line.Ovr, line.SH)));
    // Part 3 is keyed "P3" rather than continuing the count.
    const TSK3GasPart23& carry = SK3Gas_Part3;

    BuildPage(this, Page(u"Schedule K-3, Part 1, Line 2"_s, {
        Section({}, {
            Row({Label(u"lbYear"_s)}),
            Note(u"Foreign oil and gas taxes"_s),
            Row(K3::Owner() + u":"_s, {Label(u"lbSH"_s, K3::Owner() + u" Name"_s).Chars(40).To(&lbSH),
                                    Label(u"lbSHPct"_s).Chars(10).To(&lbSHPct)}),
        }),
        Section(u"1118, Sch I, Part 1  Reduction of Foreign Oil and Gas Taxes"_s, part1),
        Section(u"1118, Sch I, Part 2  Reduction under Section 907(a)"_s, part2),
        Section(u"1118, Sch I, Part 3  Foreign Oil and Gas Taxes Available for Use in the Current Tax Year"_s, {
            Row({Label(u"lbSHPct2"_s).Chars(10).To(&lbSHPct2)}),
            SK3Gas_Heads(u"3"_s),
            Row(QString::fromUtf16(carry.Caption), SK3Gas_Row(u"P3"_s, carry.K2, carry.Clc, carry.Ovr, carry.SH)),
        }),
    }));
    FindFrameLabels();
    // The heads and the gaps of the total lines as wide as the amounts, so
    // that the four columns stand under their heads.
    const int width = findChild<TSEdit*>(u"SEdit45"_s)->sizeHint().width();
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->objectName().startsWith(u"lbGap"_s) || label->objectName().startsWith(u"lbHead"_s)) {
            label->setFixedWidth(width);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    K2::ListHeads(findChild<QLabel*>(u"lbListHeads"_s), ls);
    // The nine entry edits: the seven Part 1 lines that have an Ovr, plus Part 2's recapture and
    // Part 3's carryover.
    QList<TSEdit*> overrides;
    for (const TSK3GasLine& line : SK3Gas_Lines)
        if (line.Ovr)
            overrides << findChild<TSEdit*>(QString::fromUtf16(line.Ovr));
    for (const TSK3GasPart23* line : {&SK3Gas_Part2[1], &SK3Gas_Part3})
        overrides << findChild<TSEdit*>(QString::fromUtf16(line->Ovr));
    // OverrideExit runs first, and then only the selected list line's overrides column is rebuilt.
    for (TSEdit* edit : overrides)
        edit->OnExit = [this](TSEdit* e) { OverrideExit(e, [this] { UpdateListItem(); }); };
}

TFmSK3GasNOil::~TFmSK3GasNOil() = default;

// Every amount edit in row order, skipping the null names of the gaps: 34 in Part 1 (ten rows of
// four, less two for each of three totals), 8 in Part 2 and 4 in Part 3, 46 in all.
QList<TSEdit*> TFmSK3GasNOil::AmountEdits() const
{
    QList<TSEdit*> edits;
    const auto add = [&](const char16_t* name) {
        if (name)
            edits << findChild<TSEdit*>(QString::fromUtf16(name));
    };
    for (const TSK3GasLine& line : SK3Gas_Lines)
        for (const char16_t* name : {line.K2, line.Clc, line.Ovr, line.SH})
            add(name);
    for (const TSK3GasPart23* line : {&SK3Gas_Part2[0], &SK3Gas_Part2[1], &SK3Gas_Part2[2], &SK3Gas_Part3})
        for (const char16_t* name : {line->K2, line->Clc, line->Ovr, line->SH})
            add(name);
    return edits;
}

void TFmSK3GasNOil::PageTurn(QObject* sender)
{
    ShowShareholder({lbSH}, {lbSHPct, lbSHPct2});
    // The shares follow the K-2 figures as they are now: a corporation
    // added on the K-2 page since the last calculation is listed, one
    // deleted there is not.
    Recalculate(this);
    // Taken again at each turn, after Recalculate, so the table follows whichever shareholder is
    // current now.
    soThis = K3::SHTableOrEmpty(&TDmSchK3::soK3GasNOil, &TDmSchK3::GetsoSHGasNOil);
    // Must follow the taking of soThis and precede SelectListItem, which searches fsThis.
    FillListBox();
    SelectListItem();
    TFmK3Page::PageTurn(sender);
}

// Gives ", " plus the part for a non-blank override; an override of spaces alone counts as none.
// CombineOverrides strips the leading separator.
QString TFmSK3GasNOil::GetHasOvr(const QString& part, const QString& override_)
{
    return override_.trimmed().isEmpty() ? QString() : u", "_s + part;
}

// Returns at the first counted line whose Ovr is not blank. Only the ids in SK3Gas_OverrideLines
// count, compared without regard to case, so a total line's Ovr never marks Part 1. A null module,
// a null table or an out-of-range row gives an empty string.
QString TFmSK3GasNOil::GetHasPart1Overrides(TCalcSchedule* part1, int row, const QString& part)
{
    if (!DmSchK3 || !part1 || row < 0 || row >= part1->RowCount())
        return {};
    TCalcSchedule* lines = DmSchK3->GetsoSHGasNOilLines(part1, row);
    for (int line = 0; line < lines->RowCount(); ++line) {
        const QString id = K3::Cell(lines, line, u"LineID"_s);
        const bool counted = std::any_of(SK3Gas_OverrideLines.begin(), SK3Gas_OverrideLines.end(),
                                         [&id](const QString& l) { return l.compare(id, Qt::CaseInsensitive) == 0; });
        if (counted && !K3::Cell(lines, line, u"Ovr"_s).trimmed().isEmpty())
            return u", "_s + part;
    }
    return {};
}

// Every non-empty part starts with ", ", so mid(2) drops just the first one. For example, ", Part
// 1" + "" + ", Part 3" becomes "Part 1, Part 3"; three empty parts stay empty.
QString TFmSK3GasNOil::CombineOverrides(const QString& part1, const QString& part2, const QString& part3)
{
    return (part1 + part2 + part3).mid(2);
}

// Part 1 is read from corporation j's lines, but Parts 2 and 3 come from row i's own columns. An
// override there therefore marks every corporation line of that category.
QString TFmSK3GasNOil::OverridesOf(int i, int j) const
{
    if (!DmSchK3 || !soThis)
        return {};
    return CombineOverrides(GetHasPart1Overrides(DmSchK3->GetsoSHGasNOilPart1(soThis, i), j, u"Part 1"_s),
                            GetHasOvr(u"Part 2"_s, K3::Cell(soThis, i, u"SchISec907RecapOvr"_s)),
                            GetHasOvr(u"Part 3"_s, K3::Cell(soThis, i, u"SchICOFromLYOvr"_s)));
}

// One line for each Part 1 row of each oil and gas row of the shareholder. K2ID matches the K-3
// row to its K-2 category (c), and Part1ID matches the Part 1 row to its K-2 corporation (k).
void TFmSK3GasNOil::FillListBox()
{
    fsThis.clear();
    TDmSchK2* k2 = DmSchK2;
    // A null module or a null soThis makes no lines; ls is still cleared below and left empty.
    for (int i = 0; DmSchK3 && k2 && soThis && i < soThis->RowCount(); ++i) {
        const int c = k2->FindK2ID(k2->soK2GasNOil, K3::Cell(soThis, i, u"K2ID"_s));
        TCalcSchedule* k2Corps = c >= 0 ? k2->GetsoK2SchIPart1(c) : nullptr;
        TCalcSchedule* part1 = DmSchK3->GetsoSHGasNOilPart1(soThis, i);
        // The field order is what GetListEntry, GetActivePart2Rec, GetActivePart1Rec, EnableEdits
        // and UpdateListItem index into: 2 is country, 3 overrides, 4 i, 5 j and 6 the
        // corporation's name.
        for (int j = 0; j < part1->RowCount(); ++j) {
            const int k = k2Corps ? k2->FindK2SchIPart1ID(k2Corps, K3::Cell(part1, j, u"Part1ID"_s)) : -1;
            // The K-2 page keeps the corporation's name with its row.
            fsThis << QStringList{K3::Cell(k2->soK2GasNOil, c, u"Category"_s),
                                  K3::Cell(k2Corps, k, u"EINorRefID"_s),
                                  K3::Cell(k2Corps, k, u"CodeOrCountry"_s),
                                  OverridesOf(i, j),
                                  QString::number(i),
                                  QString::number(j),
                                  K3::Cell(k2Corps, k, u"CorpName"_s)}
                          .join(u'\t');
        }
    }
    // Refilled only once fsThis is complete, using the shown form of each line rather than
    // fsThis's raw text.
    ls->clear();
    for (int row = 0; row < fsThis.size(); ++row)
        ls->addItem(GetListEntry(row));
}

// A trimmed code of exactly two characters in field 2 is replaced by what K2::CountryShown gives
// for it; any other length, such as "RIC 1", is left as it is. fsThis keeps the raw code.
QString TFmSK3GasNOil::GetListEntry(int row) const
{
    if (row < 0 || row >= fsThis.size())
        return {};
    QStringList fields = fsThis[row].split(u'\t');
    if (fields.size() > 2 && fields[2].trimmed().size() == 2)
        fields[2] = K2::CountryShown(fields[2].trimmed());
    return fields.join(u'\t');
}

// Field 5 holds j as text; a line out of range gives -1.
int TFmSK3GasNOil::GetActivePart1Rec(int line) const
{
    return line >= 0 && line < fsThis.size() ? fsThis[line].section(u'\t', 5, 5).toInt() : -1;
}

int TFmSK3GasNOil::GetActivePart2Rec(int line) const
{
    return line >= 0 && line < fsThis.size() ? fsThis[line].section(u'\t', 4, 4).toInt() : -1;
}

// A list row with no matching fsThis line counts as no selection.
int TFmSK3GasNOil::SelectedLine() const
{
    const int line = F1118::SelectedRow(ls);
    return line >= 0 && line < fsThis.size() ? line : -1;
}

void TFmSK3GasNOil::SelectListItem()
{
    // The line of the shareholder's current category and corporation; the
    // outer table's current row names the shareholder, not the category.
    int line = -1;
    // Both indexes must match: i, and the current row of row i's Part 1 table, which Setup sets
    // when a line is chosen.
    if (soThis && DmSchK3) {
        const int i = soThis->Current();
        TCalcSchedule* part1 = i >= 0 && i < soThis->RowCount() ? DmSchK3->GetsoSHGasNOilPart1(soThis, i) : nullptr;
        for (int l = 0; part1 && l < fsThis.size() && line < 0; ++l)
            if (GetActivePart2Rec(l) == i && GetActivePart1Rec(l) == part1->Current())
                line = l;
    }
    // Falls back to the first line; with an empty list, line stays -1.
    if (line < 0 && !fsThis.isEmpty())
        line = 0;
    {
        // Signals are blocked while the selection changes, so the list does not call lsClick
        // itself. It is called once below instead, including when line is -1, so the edits are
        // unbound and closed.
        const QSignalBlocker quiet(ls);
        ls->clearSelection();
        ls->setCurrentRow(line);
        if (line >= 0)
            ls->item(line)->setSelected(true);
    }
    lsClick();
}

// Setup rebinds the edits between releasing and setting up the calc layer, and EnableEdits runs
// last on the same selection.
void TFmSK3GasNOil::lsClick()
{
    ReleaseCalcLayer();
    Setup();
    SetupCalcLayer();
    EnableEdits();
}

// With no valid line, every amount edit is unbound and its shown text cleared. Otherwise the
// line's i and j become the current rows of soThis and of its Part 1 table, and the K-2 category
// c, corporation k and its lines are found by ID.
void TFmSK3GasNOil::Setup()
{
    const int line = SelectedLine();
    TDmSchK2* k2 = DmSchK2;
    if (line < 0 || !soThis || !DmSchK3 || !k2) {
        for (TSEdit* edit : AmountEdits()) {
            edit->SetCalcNm({});
            F1118::ClearShown(edit);
        }
        return;
    }
    const int i = GetActivePart2Rec(line);
    const int j = GetActivePart1Rec(line);
    soThis->SetCurrent(i);
    TCalcSchedule* part1 = DmSchK3->GetsoSHGasNOilPart1(soThis, i);
    part1->SetCurrent(j);
    TCalcSchedule* lines = DmSchK3->GetsoSHGasNOilLines(part1, j);
    const int c = k2->FindK2ID(k2->soK2GasNOil, K3::Cell(soThis, i, u"K2ID"_s));
    TCalcSchedule* k2Corps = c >= 0 ? k2->GetsoK2SchIPart1(c) : nullptr;
    const int k = k2Corps ? k2->FindK2SchIPart1ID(k2Corps, K3::Cell(part1, j, u"Part1ID"_s)) : -1;
    TCalcSchedule* k2Lines = k >= 0 ? k2->GetsoK2SchIPart1Lines(c, k) : nullptr;

    // show writes a fixed K-2 figure after unbinding the edit; bind points the edit at a cell.
    // Both skip null names, so the gaps of total lines need no check.
    const auto edit = [this](const char16_t* name) { return name ? findChild<TSEdit*>(QString::fromUtf16(name)) : nullptr; };
    const auto show = [&](const char16_t* name, const QString& value) {
        if (TSEdit* e = edit(name)) {
            e->SetCalcNm({});
            e->SetText(value);
        }
    };
    const auto bind = [&](const char16_t* name, TCalcSchedule* table, int row, const QString& column) {
        if (TSEdit* e = edit(name))
            e->SetCalcNm(SK3Gas_Path(table, row, column));
    };
    QStringList k2Taxable;
    for (const TSK3GasLine& l : SK3Gas_Lines) {
        const QString id = QString::fromUtf16(l.LineID);
        const int k2Line = k >= 0 ? k2->FindK2SchIPart1Line(c, k, id) : -1;
        show(l.K2, K3::Cell(k2Lines, k2Line, u"Amount"_s));
        if (l.Part1Field) {
            bind(l.SH, part1, j, QString::fromUtf16(l.Part1Field));
            continue;
        }
        const int shLine = DmSchK3->FindGasNOilLineID(lines, id);
        bind(l.Clc, lines, shLine, u"Clc"_s);
        bind(l.Ovr, lines, shLine, u"Ovr"_s);
        bind(l.SH, lines, shLine, u"Amount"_s);
    }
    // The K-2 figures of Parts 2 and 3: the category's corporations'
    // taxable income combined, less the recapture entered on K-2.
    std::vector<const ICalcElement*> taxable;
    // Sums every corporation of the category, not just the selected one; a corporation without a
    // Taxable line adds nothing, and with no k2Corps the list is empty.
    for (int corp = 0; k2Corps && corp < k2Corps->RowCount(); ++corp) {
        const int row = k2->FindK2SchIPart1Line(c, corp, u"Taxable"_s);
        if (row >= 0)
            taxable.push_back(k2->GetsoK2SchIPart1Lines(c, corp)->GetSchItem(row, u"Amount"));
    }
    const QString combined = AddEm(taxable);
    const QString recapture = K3::Cell(k2->soK2GasNOil, c, u"SchISec907RecapOvr"_s);
    show(SK3Gas_Part2[0].K2, combined);
    show(SK3Gas_Part2[1].K2, recapture);
    // For example, combined 800 less recapture 80 shows 720.
    show(SK3Gas_Part2[2].K2, Subtract(combined, recapture));
    show(SK3Gas_Part3.K2, K3::Cell(k2->soK2GasNOil, c, u"SchICOFromLYOvr"_s));
    // Only rows with a Clc edit bind Clc and Ovr, to the field plus the suffix, for example
    // SchISec907RecapOvr; every row's SH edit binds to the bare field.
    for (const TSK3GasPart23* l : {&SK3Gas_Part2[0], &SK3Gas_Part2[1], &SK3Gas_Part2[2], &SK3Gas_Part3}) {
        const QString field = QString::fromUtf16(l->Field);
        if (l->Clc) {
            bind(l->Clc, soThis, i, field + u"Clc"_s);
            bind(l->Ovr, soThis, i, field + u"Ovr"_s);
        }
        bind(l->SH, soThis, i, field);
    }
}

// With no line, every amount edit is closed and the three labels are cleared. Otherwise every edit
// is enabled and the labels read fields 0 and 6; value() gives an empty string for a missing
// field.
void TFmSK3GasNOil::EnableEdits()
{
    const int line = SelectedLine();
    QList<QWidget*> edits;
    for (TSEdit* edit : AmountEdits())
        edits << edit;
    if (line < 0) {
        F1118::EnableDetail(edits, false);
        lbCategory->clear();
        lbCategory2->clear();
        lbCorpName->clear();
        return;
    }
    for (QWidget* e : edits)
        EnableControl(e, true);
    const QStringList fields = fsThis[line].split(u'\t');
    lbCategory->setText(fields.value(0));
    lbCategory2->setText(fields.value(0));
    lbCorpName->setText(fields.value(6));
}

// Recomputes only field 3 from the stored i and j and puts the shown form back on the same row, so
// the selection and the other fields stay as they were.
void TFmSK3GasNOil::UpdateListItem()
{
    const int line = SelectedLine();
    if (line < 0)
        return;
    QStringList fields = fsThis[line].split(u'\t');
    fields[3] = OverridesOf(GetActivePart2Rec(line), GetActivePart1Rec(line));
    fsThis[line] = fields.join(u'\t');
    F1118::SetEntry(ls, line, GetListEntry(line));
}
