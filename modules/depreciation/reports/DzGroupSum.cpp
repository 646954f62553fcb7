/*
 * Computes the amounts of a group asset and accumulated depreciation summary and prints it.
 * TReportCol::GetAssetValue turns a column key into an amount. The amount is either a projected
 * year's figure or a begin, additions, deletions or end figure, worked out for the year end or for
 * the interim period when interim reports are chosen. PrintGroupSummaryStatement keeps the
 * statement in a file-level pointer and registers PrintSummaryTable, which builds the columns,
 * keeps them in a second pointer for SumHeading, totals them and prints the group rows and totals.
 * Scope guards reset both pointers, so the heading callbacks work only while a statement prints.
 */
#include "modules/depreciation/reports/DzGroupSum.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "host/runtime/calc/CalcSchedule.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace DzGroupSum {

namespace {

// Whether the asset is still held at the interim period's end.
bool HeldAtInterimEnd(const TAssetFacts& f) { return f.Acq <= f.IE && (!f.Disposed() || f.Sold > f.IE); }
bool DisposedWithinInterim(const TAssetFacts& f) { return f.Disposed() && f.Sold >= f.IS && f.Sold <= f.IE; }

// The asset's place relative to the year comes from CurrAcq and CurrDisp. For example, an asset
// bought in an earlier year and sold this year gives CostBegin = cost, CostDeletions = cost and
// CostEnd = 0. An unknown key gives -1.
qint64 YearEndAmount(const TAssetFacts& f, const QString& key)
{
    const TCurrAcq acq = f.A.CurrAcq();
    const TCurrAcq disp = f.A.CurrDisp();
    const qint64 cost = f.Cost().AsInt();
    const qint64 accum = f.Accum().AsInt();
    const bool atBegin = (acq == caPrior || acq == caUndefined) && disp != caPrior;
    const bool atEnd = acq != caNext && (disp == caNext || disp == caUndefined);
    const bool projected = f.Held() && !f.Cost().AsStr().isEmpty();
    if (key == u"CostBegin")
        return atBegin ? cost : 0;
    if (key == u"CostAdditions")
        return acq == caCurrent ? cost : 0;
    if (key == u"CostDeletions")
        return disp == caCurrent ? cost : 0;
    if (key == u"CostEnd")
        return atEnd ? cost : 0;
    if (key == u"AccumBegin")
        return atBegin ? f.Sec179().AsInt() + f.Prior().AsInt() + f.SpecAll().AsInt() : 0;
    if (key == u"AccumAdditions")
        return acq == caCurrent ? accum : acq == caNext ? 0 : f.Depr(0).AsInt();
    if (key == u"AccumDeletions")
        return disp == caCurrent ? accum : 0;
    if (key == u"AccumEnd")
        return atEnd ? accum : 0;
    if (key == u"EndNetValue")
        return atEnd ? cost - accum : 0;
    if (key == u"CostProj")
        return projected ? cost : 0;
    if (key == u"AccumProj")
        return projected ? accum : 0;
    return -1;
}

// Same keys as YearEndAmount, but acquisition and sale dates are compared with the interim start
// IS and end IE instead of the year categories.
qint64 InterimAmount(const TAssetFacts& f, const QString& key)
{
    const qint64 cost = f.Cost().AsInt();
    const bool goneBefore = f.Disposed() && f.Sold < f.IS;
    const bool projected =
        f.Acq <= f.IE && (f.A.CurrDisp() == caUndefined || (f.Disposed() && f.Sold >= f.IE));
    if (key == u"CostBegin")
        return f.Acq >= f.IS || goneBefore ? 0 : cost;
    if (key == u"CostAdditions")
        return f.WithinInterim() ? cost : 0;
    if (key == u"CostDeletions")
        return DisposedWithinInterim(f) ? cost : 0;
    if (key == u"CostEnd")
        return HeldAtInterimEnd(f) ? cost : 0;
    if (key == u"AccumBegin") {
        if (f.Acq >= f.IS || goneBefore)
            return 0;
        // When InterimStartsYear(1) holds, the whole accumulation counts as the opening balance;
        // otherwise it is the prior depreciation plus, for prior-year acquisitions only, section
        // 179 and the special allowance.
        if (f.InterimStartsYear(1))
            return f.Accum().AsInt();
        return f.Prior().AsInt() + (f.A.CurrAcq() == caPrior ? f.Sec179().AsInt() + f.SpecAll().AsInt() : 0);
    }
    if (key == u"AccumAdditions") {
        // An asset acquired within the period adds its interim depreciation plus section 179. An
        // asset acquired after the period or gone before it adds nothing. Any other asset adds
        // only its interim depreciation.
        if (f.WithinInterim())
            return f.InterimV().AsInt() + f.Sec179().AsInt();
        if (f.Acq > f.IE || goneBefore)
            return 0;
        return f.InterimV().AsInt();
    }
    if (key == u"AccumDeletions")
        return DisposedWithinInterim(f) ? f.InterimAccum() : 0;
    if (key == u"AccumEnd")
        return HeldAtInterimEnd(f) ? f.InterimAccum() : 0;
    if (key == u"EndNetValue")
        return HeldAtInterimEnd(f) ? cost - f.InterimAccum() : 0;
    if (key == u"CostProj")
        return projected ? cost : 0;
    if (key == u"AccumProj")
        return projected ? f.InterimAccum() : 0;
    return -1;
}

// The year of a projected year's key: ZazNext 1, ZazYear2 to ZazYear5.
int ProjectedYear(const QString& key)
{
    // For example, "ZazYear3" has 8 characters and ends in 3, so it gives 3, while "ZazYear1" and
    // "ZazYear6" give 0. Returning 0 means the key is not a projection.
    if (key == u"ZazNext")
        return 1;
    if (key.size() == 8 && key.startsWith(u"ZazYear")) {
        const int y = key.back().digitValue();
        if (y >= 2 && y <= 5)
            return y;
    }
    return 0;
}

}  // namespace

qint64 TReportCol::GetAssetValue() const
{
    const TAssetFacts f(ReportAsset());
    // A nonzero year sends the key down the projection branch; 0 falls through to the summary
    // keys.
    if (const int y = ProjectedYear(fieldName)) {
        // The AMT and ACE books project their adjustment to the book before them.
        if (f.Bi == biAMT)
            return f.Adjustment(biReg, y);
        if (f.Bi == biACE)
            return f.Adjustment(biAMT, y);
        // Every other book returns its own projection for that year, as a whole number.
        return WholeNumber(f.Projected(y));
    }
    // The summaries' keys all stand for amounts; a negative one is no sentinel
    // there, so an unknown key is told apart by name.
    static const QStringList keys = {u"CostBegin"_s, u"CostAdditions"_s, u"CostDeletions"_s, u"CostEnd"_s,
                                     u"AccumBegin"_s, u"AccumAdditions"_s, u"AccumDeletions"_s, u"AccumEnd"_s,
                                     u"EndNetValue"_s, u"CostProj"_s, u"AccumProj"_s};
    // Every summary amount may be negative, so the -1 from the helpers is never used; unknown keys
    // throw here before either helper runs.
    if (!keys.contains(fieldName))
        throw Exception(u"Bad field name in GetAssetValue"_s);
    return InterimReportsChosen() ? InterimAmount(f, fieldName) : YearEndAmount(f, fieldName);
}

TReportSummaryCols::TReportSummaryCols()
    : TColumnSet(u"Bad index in TReportSummaryCols.GetReportSummaryCols"_s,
                 u"Bad index in TReportSummaryCols.GetReportCol"_s)
{
}

void TGroupReportSummaryCols::CreateColumns()
{
    // Ten columns: the description, four cost columns, four accumulation columns and net value.
    // The gap of 4 after each end balance sets the cost and accumulation blocks apart.
    AddColumn(u"Description"_s, {}, u"Category"_s, false, 2, 30);
    AddColumn(u"CostBegin"_s, {}, u"Begin Bal"_s, true, 2, 9);
    AddColumn(u"CostAdditions"_s, {}, u"Additions"_s, true, 2, 9);
    AddColumn(u"CostDeletions"_s, {}, u"Deletions"_s, true, 2, 9);
    AddColumn(u"CostEnd"_s, {}, u"End Bal"_s, true, 4, 9);
    AddColumn(u"AccumBegin"_s, {}, u"Begin Bal"_s, true, 2, 9);
    AddColumn(u"AccumAdditions"_s, {}, u"Additions"_s, true, 2, 9);
    AddColumn(u"AccumDeletions"_s, {}, u"Deletions"_s, true, 2, 9);
    AddColumn(u"AccumEnd"_s, {}, u"End Bal"_s, true, 4, 9);
    AddColumn(u"EndNetValue"_s, u"Ending"_s, u"Net Value"_s, true, 0, 9);
}

}  // namespace DzGroupSum

// ---------------------------------------------------------------- TGroupSum

namespace {

// Non-owning pointers, set only while PrintGroupSummaryStatement and PrintSummaryTable run;
// SumHeading reads them because it is passed as a bare routine.
TGroupSum* GroupSum = nullptr;
DzGroupSum::TReportSummaryCols* GroupSumCols = nullptr;

int SumHeading()
{
    // The statement heading ends on line e. Column and span headings share line e + 1, and the
    // body starts at e + 3, which is also returned.
    const int e = PrintStatementHeading(*GroupSum, nullptr);
    PrintColumnHeadings(*GroupSumCols, e + 1);
    GroupSum->PrintSpanHeadings(*GroupSumCols, ReportAsset().BookIndex, e + 1);
    SetYPos(e + 3);
    return e + 3;
}

int ChosenGroups()
{
    int chosen = 0;
    for (int g = 0; g < ReportGroupCount(); ++g)
        chosen += GroupChosen(g) ? 1 : 0;
    return chosen;
}

void PrintSummaryTable()
{
    TGroupSum& sum = *GroupSum;
    const std::unique_ptr<DzGroupSum::TReportSummaryCols> cols = sum.MakeColumns();
    GroupSumCols = cols.get();
    // The guard is declared after cols, so it runs first and clears the global pointer before the
    // unique_ptr frees the columns.
    const auto done = qScopeGuard([] { GroupSumCols = nullptr; });
    cols->CalcTotals();
    // One line per chosen group plus two more; for example, three chosen groups give 5.
    sum.ScheduleLineCount = ChosenGroups() + 2;
    const int y = sum.PrintScheduleHeader(0, SumHeading);
    SetYPos(y - 1);
    PrintGroupRows(*cols);
    PrintColumnTotals(*cols, true);
}

}  // namespace

int GroupSumPageHeading(TRegSuppSch& report)
{
    // The cast is only valid for reports that are a TGroupSum, which is the only kind
    // PrintGroupSummary passes in.
    auto& sum = static_cast<TGroupSum&>(report);
    // The print-list entry leaves the group field empty between its two tabs and ends with the
    // book index.
    return PrintGroupPageHeading(sum, sum.ReportName() + u"\t\t"_s + QString::number(int(ReportAsset().BookIndex)));
}

TGroupSum::TGroupSum(const std::vector<int>& HdrLines, TPageRoutine PageHdr, TPageRoutine PageFtr)
    : TGroupStatement(HdrLines, std::move(PageHdr), std::move(PageFtr))
{
}

QString TGroupSum::ReportName() const { return u"Asset/Accum Deprec Summary"_s; }

QString TGroupSum::BookTitle(TBookIndex book) const
{
    return TDPrint::GetBookName(book) + u" Depreciation Summary"_s;
}

std::unique_ptr<DzGroupSum::TReportSummaryCols> TGroupSum::MakeColumns() const
{
    return std::make_unique<DzGroupSum::TGroupReportSummaryCols>();
}

void TGroupSum::PrintSpanHeadings(const DzGroupSum::TReportSummaryCols& cols, TBookIndex, int line) const
{
    QString cost = u"Cost or Basis"_s, accum = u"Accumulated Depreciation"_s;
    if (InterimReportsChosen()) {
        // For interim reports, both span titles end with " - thru " and the interim stop date.
        const QString thru = u" - thru "_s + ReportAsset().Ctx.ProgDates->InterimDate().Stop().AsStr();
        cost += thru;
        accum += thru;
    }
    // The 42 columns span the four cost columns: 9 + 2 + 9 + 2 + 9 + 2 + 9 = 42, and the same
    // holds for the accumulation block.
    PrintColumnHeader(cols.Col(u"CostBegin"_s).Left, line, 42, {cost});
    PrintColumnHeader(cols.Col(u"AccumBegin"_s).Left, line, 42, {accum});
}

void TGroupSum::PrintSch()
{
    // NothingToPrint is set by PrintGroupSummaryStatement when no group is chosen.
    if (NothingToPrint)
        return;
    InstallPageHooks();
    TCurrentAsset asset(DmDClc->Ctx());
    PrintEachBook(0, [this](TBookIndex book) { return QStringList{BookTitle(book) + TDPrint::GetReportDate()}; });
    EndReport();
}

void PrintGroupSummaryStatement(TGroupSum& statement, const QString& firstTitle)
{
    // Print choices must exist before a summary can print; without them this throws.
    if (!DPrint)
        throw Exception(u"The summary has no print choices to print"_s);
    ReportContext();
    GroupSum = &statement;
    const auto done = qScopeGuard([] { GroupSum = nullptr; });
    statement.SetPageHeading();
    // The flags, header and printing routine must all be set before PrintSch reads them.
    statement.NothingToPrint = ChosenGroups() == 0;
    statement.slRestOfHeader = {firstTitle + TDPrint::GetReportDate()};
    statement.SetPrintingInfo(0, PrintSummaryTable);
    statement.PrintSch();
}

void PrintGroupSummary()
{
    // One header block of 3 lines, with the summary's page heading and the standard footer.
    TGroupSum sum({3}, GroupSumPageHeading, TRegSuppSch::PageFooter);
    PrintGroupSummaryStatement(sum, u"Tax Depreciation Summary"_s);
}
