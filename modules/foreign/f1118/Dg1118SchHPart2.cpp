#include "modules/foreign/f1118/Dg1118SchHPart2.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/common/U1118Frame.h"
#include "modules/foreign/f1118/U1118SchHCommon.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Width of the amount edits; the same value is passed to SchH::LineUpColumns.
constexpr int DgSchH2_AmountChars = 14;
// Width that each right-justified amount gets inside a list line.
constexpr int DgSchH2_ListWidth = 10;

// The '$' delimiters make a lookup match only whole names: "$DAMAGES$" is not found even though
// "IndusDamages" contains "Damages".
const QString DgSchH2_Part2Columns = u"$Stewardship$IndusDamages$Part2Other$"_s;
const QString DgSchH2_Part3Columns = u"$CompExpense$Amort$Depletion$ProductDamages$Part3Other$"_s;
const QString DgSchH2_InterestColumns = u"$InterestNonFi$InterestFinan$"_s;

// Each label made here is passed to SchH::MarkColumnCell as soon as it is created.
TControlDef DgSchH2_Cell(const QString& name, const QString& caption = {})
{
    TControlDef def = Label(name, caption);
    def.Assign = [](QWidget* made) { SchH::MarkColumnCell(made); };
    return def;
}

// The English locale adds thousands separators, so 2500 shows as "2,500".
QString DgSchH2_Amount(qint64 amount) { return QLocale(QLocale::English).toString(amount); }

// The record's field, empty when the record is missing.
QString DgSchH2_Field(const QString& id, const QString& column)
{
    TCalcSchedule* records = Dm1118->so1118SchHPart2;
    // Records are found by ID through the calc; an ID with no row, or a row outside the table,
    // gives an empty field.
    const int row = Dm1118->clcSchHPart2->FindID(id);
    if (row < 0 || row >= records->RowCount())
        return {};
    return records->GetSchItem(row, column)->Text();
}

}  // namespace

TFmDg1118SchHPart2::TFmDg1118SchHPart2(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDg1118SchHPart2"_s);
    setWindowTitle(u"Form 1118, Schedule H, Part 2 and Part 3 deductions"_s);
    HelpContext = 21099;

    // The list's tab stops are 38, 52, 64 and 76.
    BuildPage(this, Page(QString(), {
        Section(QString(), {
            Row({Label(u"lbListHeading"_s)}).Across(),
            Row({List(u"lsDeductions"_s, {38, 52, 64, 76}).Rows(12).To(&lsDeductions).Select([this](TRkTabbedListBox*) {
                ListClick();
            })}).Across(),
            Row(u"1,2"_s, {Label(u"lbColumn"_s)}).Named(u"lbLineNo1"_s),
            Row(u"Total to be apportioned"_s,
                {Amount(u"edApportion"_s).Chars(DgSchH2_AmountChars).Display().To(&edApportion)}),
            Row(u"3"_s, {Label(u"lbHeading1"_s, u"Part 2, Deductions Allocated and"_s),
                        Label(u"lbHeading2"_s, u"Apportioned based on assets"_s)})
                .Named(u"lbLineNo2"_s),
            Row(u"Sec 245A dividends"_s, {Amount(u"edSec245A"_s).Chars(DgSchH2_AmountChars).To(&edSec245A)}),
            Row(u"Other"_s, {Amount(u"edOther"_s).Chars(DgSchH2_AmountChars).To(&edOther)}),
            Row(QString(), {DgSchH2_Cell(QString(), u"Sec 245A"_s), DgSchH2_Cell(QString(), u"Other"_s),
                            DgSchH2_Cell(QString(), u"Total"_s)}),
            Row(u"Part 2, Totals (this screen):"_s, {DgSchH2_Cell(u"lbTotSec245A"_s), DgSchH2_Cell(u"lbTotOther"_s),
                                                      DgSchH2_Cell(u"lbTotTotal"_s)})
                .Named(u"lbTotalsCaption"_s),
            Row(u"Part 2, Interest deductions:"_s, {DgSchH2_Cell(u"lbIntSec245A"_s), DgSchH2_Cell(u"lbIntOther"_s),
                                                     DgSchH2_Cell(u"lbIntTotal"_s)})
                .Named(u"lbInterestCaption"_s),
            Row({Button(u"bbClose"_s, u"Close"_s).Pressed([this](QAbstractButton*) { OkClick(); })}),
        }),
    }));
    // Runs after BuildPage because it works on the controls just built.
    SchH::LineUpColumns(this, DgSchH2_AmountChars);
    // The rows are built declaratively, so their controls are fetched back by object name.
    lbLineNo1 = FindControl<QLabel>(this, u"lbLineNo1"_s);
    lbColumn = FindControl<QLabel>(this, u"lbColumn"_s);
    lbLineNo2 = FindControl<QLabel>(this, u"lbLineNo2"_s);
    lbHeading1 = FindControl<QLabel>(this, u"lbHeading1"_s);
    lbHeading2 = FindControl<QLabel>(this, u"lbHeading2"_s);
    lbTotalsCaption = FindControl<QLabel>(this, u"lbTotalsCaption"_s);
    lbTotSec245A = FindControl<QLabel>(this, u"lbTotSec245A"_s);
    lbTotOther = FindControl<QLabel>(this, u"lbTotOther"_s);
    lbTotTotal = FindControl<QLabel>(this, u"lbTotTotal"_s);
    lbInterestCaption = FindControl<QLabel>(this, u"lbInterestCaption"_s);
    lbIntSec245A = FindControl<QLabel>(this, u"lbIntSec245A"_s);
    lbIntOther = FindControl<QLabel>(this, u"lbIntOther"_s);
    lbIntTotal = FindControl<QLabel>(this, u"lbIntTotal"_s);
    // Five headings; the first two get no width and the three amount headings get
    // DgSchH2_ListWidth each.
    SchH::SetListHeading(FindControl<QLabel>(this, u"lbListHeading"_s), lsDeductions,
                         {{u"Deduction"_s, u"Category"_s, u"Sec 245A"_s, u"Other"_s, u"Total"_s}},
                         {0, 0, DgSchH2_ListWidth, DgSchH2_ListWidth, DgSchH2_ListWidth});
    resize(760, 560);
}

TFmDg1118SchHPart2::~TFmDg1118SchHPart2() = default;

const QStringList& TFmDg1118SchHPart2::Columns()
{
    // Part 2's three columns come first, then Part 3's five. fsCols takes this order, and line /
    // category count indexes into it.
    static const QStringList columns = {
        u"Stewardship\tStewardship Deductions"_s,
        u"IndusDamages\tCertain Industrial/Investor Damages"_s,
        u"Part2Other\tPart 2, Other Deductions"_s,
        u"CompExpense\tOfficers' Compensation expense"_s,
        u"Amort\tAmortization Deductions"_s,
        u"Depletion\tDepletion Deductions"_s,
        u"ProductDamages\tProduct Liability Damages"_s,
        u"Part3Other\tPart 3, Other Deductions"_s,
    };
    return columns;
}

bool TFmDg1118SchHPart2::Part2Column(const QString& column)
{
    // Both sides are uppercased, so "indusdamages" matches "$INDUSDAMAGES$". An empty column is
    // never part of Part 2.
    return !column.isEmpty() && DgSchH2_Part2Columns.toUpper().contains(u'$' + column.toUpper() + u'$');
}

QString TFmDg1118SchHPart2::LineColumn(int line) const
{
    const int categories = int(slCats.size());
    if (line < 0 || categories == 0 || line / categories >= fsCols.size())
        return {};
    return fsCols[line / categories].section(u'\t', 0, 0);
}

QString TFmDg1118SchHPart2::Entry(const QString& column, const QString& category, bool first) const
{
    QString description;
    // Only the column's first line (category index 0) carries the description, so each block of
    // lines names its column once.
    if (first)
        for (const QString& col : fsCols)
            if (col.section(u'\t', 0, 0) == column)
                description = col.section(u'\t', 1);
    // Amounts come from the records with IDs "Sec245A-", "Other-" and "Total-" followed by the
    // category, each right-justified to DgSchH2_ListWidth.
    return description + u'\t' + category + u'\t' +
           F1118::rjn(DgSchH2_Field(u"Sec245A-"_s + category, column), DgSchH2_ListWidth) + u'\t' +
           F1118::rjn(DgSchH2_Field(u"Other-"_s + category, column), DgSchH2_ListWidth) + u'\t' +
           F1118::rjn(DgSchH2_Field(u"Total-"_s + category, column), DgSchH2_ListWidth);
}

void TFmDg1118SchHPart2::QoDialogShow()
{
    // Reloaded on every show, so categories added since the last show appear.
    fsCols = Columns();
    slCats = Dm1118->GetAllCategoriesAndCountries(true, true);
    Fill();
    if (lsDeductions->count() > 0) {
        const QSignalBlocker quiet(lsDeductions);
        lsDeductions->setCurrentRow(0);
        lsDeductions->item(0)->setSelected(true);
    }
    // Also runs with an empty list; the column is then empty and the edits are disabled.
    ListClick();
    // The first recalculation fills the totals and refreshes the selected line.
    QoDialogRecalculate(this);
}

void TFmDg1118SchHPart2::Fill()
{
    QStringList lines;
    for (const QString& col : fsCols) {
        const QString column = col.section(u'\t', 0, 0);
        for (int i = 0; i < slCats.size(); ++i)
            lines << Entry(column, slCats[i], i == 0);
    }
    // Filled under a blocker so that replacing the lines fires no selection handler.
    const QSignalBlocker quiet(lsDeductions);
    lsDeductions->SetLines(lines);
}

void TFmDg1118SchHPart2::RebuildEntry(int line)
{
    const QString column = LineColumn(line);
    if (column.isEmpty())
        return;
    const int category = line % int(slCats.size());
    // Only this line is rewritten; the other lines keep the text from the last Fill.
    F1118::SetEntry(lsDeductions, line, Entry(column, slCats[category], category == 0));
}

void TFmDg1118SchHPart2::ListClick()
{
    const int line = F1118::SelectedRow(lsDeductions);
    const QString column = LineColumn(line);
    if (!column.isEmpty()) {
        const QString category = slCats[line % int(slCats.size())];
        // Builds "Dm1118.so1118SchHPart2.<column>.#<row>", or an empty name when the ID has no
        // record. "Apportion" is a single record shared by every category.
        const auto path = [&column](const QString& id) {
            const int row = Dm1118->clcSchHPart2->FindID(id);
            return row < 0 ? QString() : u"Dm1118.so1118SchHPart2."_s + column + u".#"_s + QString::number(row);
        };
        // The calc layer is released before the names change and set up again after, so it works
        // with the new bindings.
        ReleaseCalcLayer();
        edApportion->SetCalcNm(path(u"Apportion"_s));
        edSec245A->SetCalcNm(path(u"Sec245A-"_s + category));
        edOther->SetCalcNm(path(u"Other-"_s + category));
        SetupCalcLayer();
    }
    // Enable reads the selected line again to choose the Part wording.
    Enable(!column.isEmpty());
    // The totals are those of the Part the line is in, from the first look.
    ShowTotals();
}

void TFmDg1118SchHPart2::Enable(bool selected)
{
    F1118::EnableDetail({edApportion, edSec245A, edOther}, selected);
    const QString column = LineColumn(F1118::SelectedRow(lsDeductions));
    const bool part2 = Part2Column(column);
    QString description;
    for (const QString& col : fsCols)
        if (col.section(u'\t', 0, 0) == column)
            description = col.section(u'\t', 1);
    // The interest row is shown only for a Part 2 column.
    ControlsVisible({lbInterestCaption, lbIntSec245A, lbIntOther, lbIntTotal}, part2);
    // Stewardship gives "1,2", "(Stewardship Deductions)" and line "3"; Amort gives "1",
    // "Amortization Deductions" and line "2".
    lbLineNo1->setText(part2 ? u"1,2"_s : u"1"_s);
    lbColumn->setText(part2 ? u"("_s + description + u")"_s : description);
    lbTotalsCaption->setText(part2 ? u"Part 2, Totals (this screen):"_s : u"Part 3, Totals:"_s);
    lbHeading1->setText(part2 ? u"Part 2, Deductions Allocated and"_s : u"Part 3, Other Deductions"_s);
    lbHeading2->setText(part2 ? u"Apportioned based on assets"_s : QString());
    lbLineNo2->setText(part2 ? u"3"_s : u"2"_s);
}

void TFmDg1118SchHPart2::QoDialogRecalculate(QObject*)
{
    // The return is recalculated first so that the totals read below are current.
    F1118::RecalculateReturn();
    const int line = F1118::SelectedRow(lsDeductions);
    ShowTotals();
    // The edits are bound only to the selected line's records, so that line is the one to rewrite.
    RebuildEntry(line);
    ForceUpdate();
}

void TFmDg1118SchHPart2::ShowTotals()
{
    const QString column = LineColumn(F1118::SelectedRow(lsDeductions));
    // With no line selected, the total labels keep their last text.
    if (column.isEmpty())
        return;
    const bool part2 = Part2Column(column);
    // Totals are summed over the selected line's Part; the interest totals are added only for Part
    // 2.
    const QString columns = part2 ? DgSchH2_Part2Columns : DgSchH2_Part3Columns;
    Tclc1118SchHPart2& calc = *Dm1118->clcSchHPart2;
    lbTotSec245A->setText(DgSchH2_Amount(calc.GetColumnTotal(u"Sec245A-"_s, columns)));
    lbTotOther->setText(DgSchH2_Amount(calc.GetColumnTotal(u"Other-"_s, columns)));
    lbTotTotal->setText(DgSchH2_Amount(calc.GetColumnTotal(u"Total-"_s, columns)));
    if (part2) {
        lbIntSec245A->setText(DgSchH2_Amount(calc.GetColumnTotal(u"Sec245A-"_s, DgSchH2_InterestColumns)));
        lbIntOther->setText(DgSchH2_Amount(calc.GetColumnTotal(u"Other-"_s, DgSchH2_InterestColumns)));
        lbIntTotal->setText(DgSchH2_Amount(calc.GetColumnTotal(u"Total-"_s, DgSchH2_InterestColumns)));
    }
}

void TFmDg1118SchHPart2::QoDialogCloseQuery(bool& canClose)
{
    // The dialog has no Cancel: however it is closed, the amount being typed
    // is kept, and so is every amount entered before.
    if (QWidget* focused = focusWidget())
        if (auto* edit = dynamic_cast<TSEdit*>(focused))
            edit->MakeExit();
    // Forces result 2, so closing the window counts the same as Close.
    if (ResultByte() != 2)
        SetResultByte(2);
    TQoDialog::QoDialogCloseQuery(canClose);
}
