#include "modules/depreciation/reports/DzGroupExpense.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/util/Exceptions.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;
// GroupCount keeps its namespace where it is called: the tangible listings,
// compiled in one unit with this file, have one of their own.
using namespace ZazReportData;

namespace DzGroupExpense {

namespace {

// The book an adjustment key compares with (the column's own book for the
// depreciation keys).
TBookIndex ReferenceBook(QStringView suffix, TBookIndex own)
{
    if (suffix == u"AMTAdj")
        return biReg;
    if (suffix == u"ACEAdj")
        return biAMT;
    return own;
}

// This year's expense of a book: the year's depreciation (interim: the
// interim period's), with the Section 179 deduction and special allowance
// of an asset bought in it. The interim figure already holds the allowance.
qint64 CurrentExpense(const TAsset& a, TBookIndex b)
{
    if (Interim())
        return a.bkInterim[b].AsInt() + (InCurrentPeriod(a.DateAcq.AsDate()) ? a.bkSec179[b].AsInt() : 0);
    const qint64 allowance =
        InYear(a.DateAcq.AsDate(), 0) ? a.bkSec179[b].AsInt() + a.bkSpecAllowance[b].AsInt() : 0;
    return a.bkZaz[b][0].AsInt() + allowance;
}

// The projected expense of a book: the next year's depreciation (interim:
// the full year the interim period falls in), with the deduction and
// allowance of an asset bought in that year.
qint64 NextExpense(const TAsset& a, TBookIndex b)
{
    const int y = Interim() && InterimStartsYear(0) ? 0 : 1;
    const qint64 allowance =
        InYear(a.DateAcq.AsDate(), y) ? a.bkSec179[b].AsInt() + a.bkSpecAllowance[b].AsInt() : 0;
    return a.bkZaz[b][size_t(y)].AsInt() + allowance;
}

QString KeySuffix(TBookIndex book)
{
    return book == biAMT ? u"AMTAdj"_s : book == biACE ? u"ACEAdj"_s : u"Zaz"_s;
}

}  // namespace

qint64 TReportCol::GetAssetValue() const
{
    const bool current = fieldName.startsWith(u"Curr");
    const bool next = fieldName.startsWith(u"Next");
    const QStringView suffix = QStringView(fieldName).mid(4);
    if ((!current && !next) || (suffix != u"Zaz" && suffix != u"AMTAdj" && suffix != u"ACEAdj"))
        throw Exception(u"Bad field name in GetAssetValue"_s);
    const TAsset& a = CurrentAsset();
    const TBookIndex b = BookIndexCol;
    const auto expense = current ? CurrentExpense : NextExpense;
    const TBookIndex reference = ReferenceBook(suffix, b);
    if (reference == b)
        return expense(a, b);
    return expense(a, reference) - expense(a, b);
}

void TReportCol::PrintTotalDividedBy(int divisor) const
{
    PrRJ(Left, 0, Width, QString::number(RoundIt(double(Total) / divisor)));
}

TReportSummaryCols::TReportSummaryCols()
    : TBookColumns(u"Bad index in TReportSummaryCols.GetReportSummaryCols"_s,
                   u"Bad index in TReportSummaryCols.GetReportCol"_s)
{
}

TGroupReportSummaryCols::TGroupReportSummaryCols(int rpNum)
{
    AddColumn(u"Description"_s, {}, u"Group Name"_s, false, 3, 30, biReg);
    if (rpNum == 1) {
        AddBookColumns(true);
        return;
    }
    AddBookColumns(false);
    // Four books leave room for their next year on the same page.
    if (Position < 79) {
        Position += 3;
        AddBookColumns(true);
    }
}

void TGroupReportSummaryCols::AddBookColumns(bool next)
{
    for (TBookIndex book : AllBooks) {
        if (!DPrint->BookIndexes().Contains(book))
            continue;
        QString heading1 = TDPrint::GetBookName(book), heading2 = u"Deprec"_s;
        if (book == biAMT) {
            heading1 = u"MACRS"_s;
            heading2 = u"Adjust"_s;
        } else if (book == biACE) {
            heading1 = u"ACE"_s;
            heading2 = u"Adjust"_s;
        }
        AddColumn((next ? u"Next"_s : u"Curr"_s) + KeySuffix(book), heading1, heading2, true, 3, 8, book);
    }
}

}  // namespace DzGroupExpense

// ---------------------------------------------------------------- the report

namespace {

using DzGroupExpense::TGroupReportSummaryCols;

// The report being printed and the columns of its part (none outside).
TGroupExp* GroupExp = nullptr;
TGroupReportSummaryCols* GroupExpCols = nullptr;

QString ChosenBookDigits()
{
    QString digits;
    for (TBookIndex book : AllBooks)
        if (DPrint->BookIndexes().Contains(book))
            digits += QString::number(int(book));
    return digits;
}

int ExpPageHeading(TRegSuppSch& report)
{
    const int next = TGroupPartsSch::PrintPageHeading(report);
    auto& sch = static_cast<TGroupExp&>(report);
    DPrint->slGroupNames() << u"Expense/Projection Report\t"_s + QString::number(sch.ActiveIndex) + u'\t' +
                                  ChosenBookDigits();
    return next;
}

// The heading over the next year's columns from print column x.
void PrintNextYearSpan(int x, int n, int line)
{
    if (Interim()) {
        const TProgramDates& dates = *DmDClc->Ctx().ProgDates;
        const QString end = (InterimStartsYear(0) ? dates.YearEnd(0) : dates.YearEnd(1)).AsStr();
        const QString text = n == 1 ? end : dates.InterimDate().Start().AsStr() + u" - "_s + end;
        PrintColumnHeader(x, line, 11 * n - 3, {text});
        return;
    }
    if (n == 1)
        PrintColumnHeader(x, line, 10, {u"Next Year"_s});
    else if (n == 2)
        PrintColumnHeader(x, line, 19, {u"Projected Next Year"_s});
    else
        PrintColumnHeader(x, line, 11 * n - 3, {u"Projected for Next Year"_s});
}

// The spans of the current and next year, then the column headings;
// answers the first line below them.
int ExpColumnHeading()
{
    const TGroupReportSummaryCols& cols = *GroupExpCols;
    const int r = GetYPos();
    const int n = ChosenBookCount();
    const int x = cols.GetCount() > 1 ? cols.Cols(1).Left : 1;
    if (GroupExp->ActiveIndex == 1) {
        PrintNextYearSpan(x, n, r);
    } else {
        if (Interim()) {
            const TZazInterimYearDates& interim = DmDClc->Ctx().ProgDates->InterimDate();
            const QString text =
                n == 1 ? interim.Stop().AsStr() : interim.Start().AsStr() + u" - "_s + interim.Stop().AsStr();
            PrintColumnHeader(x, r, 11 * n - 3, {text});
        } else if (n == 1) {
            PrintColumnHeader(x - 1, r, 10, {u"Current Yr"_s});
        } else {
            PrintColumnHeader(x, r, 11 * n - 3, {u"Current Year"_s});
        }
        if (n <= 4)
            PrintNextYearSpan(x + 11 * n - 3 + 6, n, r);
    }
    for (int i = 0; i < cols.GetCount(); ++i) {
        const DzGroupExpense::TReportCol& col = cols.Cols(i);
        const QString second = i == 0 ? col.TitleLine[1].leftJustified(col.Width, u' ') : col.TitleLine[1];
        PrintColumnHeader(col.Left, r + 1, col.Width, {col.TitleLine[0], second});
    }
    SetYPos(r + 3);
    return r + 3;
}

// One part: a row per chosen group, the totals and, under the projected
// depreciation, the monthly and quarterly amounts.
void PrintExpPart()
{
    TGroupExp& sch = *GroupExp;
    TGroupReportSummaryCols cols(sch.ActiveIndex);
    GroupExpCols = &cols;
    const auto done = qScopeGuard([] { GroupExpCols = nullptr; });
    cols.CalcTotals();
    int chosen = 0;
    for (int g = 0; g < ZazReportData::GroupCount(); ++g)
        chosen += GroupChosen(g) ? 1 : 0;
    const bool projected = cols.HasColumn(u"NextZaz"_s);
    sch.ScheduleLineCount = chosen + (projected ? 6 : 2);
    const int y = sch.PrintScheduleHeader(sch.ActiveIndex, ExpColumnHeading);
    SetYPos(y - 1);
    PrintGroupRows(cols);
    PrintColumnTotals(cols, true);
    if (!projected)
        return;
    // The adjustments of the AMT and ACE books are not booked by the month.
    for (const auto& [caption, divisor] : {std::pair{u"Monthly    (/12)"_s, 12}, std::pair{u"Quarterly  (/ 4)"_s, 4}}) {
        Print(cols.Cols(0).Left + 4, -2, caption);
        for (int c = 0; c < cols.GetCount(); ++c) {
            if (cols.Cols(c).fieldName != u"NextZaz")
                continue;
            cols.Cols(c).PrintTotalDividedBy(divisor);
            cols.Cols(c).PrintDoubleUnderline();
        }
    }
}

}  // namespace

TGroupExp::TGroupExp() : TGroupPartsSch(u"Depreciation Expense Summary and Projection"_s, ExpPageHeading) {}

void PrintGroupExpenses()
{
    if (!DPrint)
        throw Exception(u"The expense report has no print choices to print"_s);
    TGroupExp report;
    GroupExp = &report;
    const auto done = qScopeGuard([] { GroupExp = nullptr; });
    report.SetPrintingInfo(gsGroupExp1, true, PrintExpPart);
    report.SetPrintingInfo(gsGroupExp2, ChosenBookCount() > 4, PrintExpPart);
    report.PrintSch();
}
