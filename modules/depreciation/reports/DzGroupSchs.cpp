/*
 * Prints the depreciation schedule of each chosen asset group in each chosen book, and supplies
 * the column values that every group report reads from the current asset. TAssetFacts gathers one
 * asset's book figures and dates. TReportCol::GetValue turns a column key into that asset's text,
 * with separate rules when interim reports are chosen. TReportCols::CalcTotals loads each asset of
 * a group and adds it into the column totals and the named sub-totals. PrintGroupSchs publishes
 * the schedule through GroupSch, PrintAll prepares line counts and headings, and PrintSch walks
 * groups and books; each schedule prints its heading, rows, totals and, for regular books, the
 * reconciliation blocks.
 */
#include "modules/depreciation/reports/DzGroupSchs.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/reports/DzSuppKinds.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <QScopeGuard>
#include <QStringTokenizer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString Num(qint64 value) { return QString::number(value); }

// Lines of a printed page; used to decide whether a schedule's heading numbers its page and
// whether a group fits on the rest of a page.
constexpr int GroupSchPageLines = 63;

}  // namespace

// A blank figure prints as 0, so an empty field never leaves a gap in a column of numbers.
QString TextOr0(const QString& text) { return text.isEmpty() ? u"0"_s : text; }

TZazContext& ReportContext()
{
    return LinkedRegister(u"The depreciation reports have no client's register to print"_s).Ctx();
}

// Throws rather than handing back a null asset, so no column value is ever read without a loaded
// asset.
TAsset& ReportAsset()
{
    TAsset* asset = ReportContext().Asset;
    if (!asset)
        throw Exception(u"The depreciation report has no current asset"_s);
    return *asset;
}

// False whenever there are no print choices, so column values asked for outside a print run follow
// the year-end rules.
bool InterimReportsChosen() { return DPrint && DPrint->InterimReports; }

int ReportGroupCount() { return DmDClc->soAssetGroups->RowCount(); }

// A group counts as chosen when its description is in the limit list, so groups that share a
// description are chosen together.
bool GroupChosen(int g) { return DPrint && DPrint->slLimit().contains(ReportGroupDescription(g)); }

// Loads each asset before calling passes, so passes can read the current asset although it
// receives only the group index. Every group gets an entry, 0 when no asset passes, so the result
// has one entry per group, in group order.
std::vector<int> CountPassingAssets(const std::function<bool(int)>& passes)
{
    std::vector<int> counts;
    TCurrentAsset asset(ReportContext());
    for (int g = 0; g < ReportGroupCount(); ++g) {
        int count = 0;
        for (int a = 0; a < ReportGroupAssetCount(g); ++a) {
            asset->LoadRecord(g, a);
            count += passes(g) ? 1 : 0;
        }
        counts.push_back(count);
    }
    return counts;
}

QString ReportGroupDescription(int g) { return DmDClc->soAssetGroups->GetSchItem(g, u"Description")->Text(); }

int ReportGroupAssetCount(int g) { return DmDClc->soAssetGroups->Row(g)->Nested(0)->RowCount(); }

// With interim reports chosen, the accumulated depreciation is as of the interim end; otherwise it
// is as of the current year end.
QString ProjectionAccumHeading(const TProgramDates& dates)
{
    return (InterimReportsChosen() ? dates.InterimDate().Stop() : dates.YearEnd(0)).AsStr();
}

// Year n normally ends n years after the current one. When the interim period starts at the
// current year's start, the first projected figure is the whole current year, so its heading is
// the current year end. Example: period Jun 2024 from 01/01/24 gives 12/31/24 for n=1 but 12/31/26
// for n=2.
QString ProjectionYearHeading(const TProgramDates& dates, int n)
{
    const bool current =
        n == 1 && InterimReportsChosen() && dates.InterimDate().Start().As8Str() == dates.YearStart(0).As8Str();
    return dates.YearEnd(current ? 0 : n).AsStr();
}

// ---------------------------------------------------------------- TAssetFacts

TAssetFacts::TAssetFacts(TAsset& asset)
    : A(asset), D(*asset.Ctx.ProgDates), Bi(asset.BookIndex), Acq(asset.DateAcq.AsDate()),
      Sold(asset.DateSold.AsDate()), IS(D.InterimDate().Start().AsDate()), IE(D.InterimDate().Stop().AsDate())
{
}

// Each accessor reads the book fixed at construction in Bi, so later changes to the asset's
// BookIndex do not reach an existing TAssetFacts.
const TIntValue& TAssetFacts::Cost() const { return A.bkCost[Bi]; }
const TIntValue& TAssetFacts::Accum() const { return A.bkAccum[Bi]; }
const TIntValue& TAssetFacts::Prior() const { return A.bkPrior[Bi]; }
const TIntValue& TAssetFacts::Sec179() const { return A.bkSec179[Bi]; }
const TIntValue& TAssetFacts::SpecAll() const { return A.bkSpecAllowance[Bi]; }
const TIntValue& TAssetFacts::InterimV() const { return A.bkInterim[Bi]; }
// Year 0 is the current year and 1 to 5 are the projected ones, as Projected and the ZazYear keys
// use them.
const TIntValue& TAssetFacts::Depr(int y, TBookIndex b) const { return A.bkZaz[b][size_t(y)]; }

bool TAssetFacts::Disposed() const { return !A.DateSold.Empty(); }

// An empty acquisition date, held as 0, is never within any year.
bool TAssetFacts::AcquiredIn(int y) const
{
    return Acq != 0 && Acq >= D.YearStart(y).AsDate() && Acq <= D.YearEnd(y).AsDate();
}

// True when the acquisition is in the next year, the disposal is in the next year, or the disposal
// year is undefined. An asset disposed in the current year is not held, so its projected cost and
// accumulated depreciation print as 0.
bool TAssetFacts::Held() const
{
    return A.CurrAcq() == caNext || A.CurrDisp() == caNext || A.CurrDisp() == caUndefined;
}

// Compares the two dates as eight-character text.
bool TAssetFacts::InterimStartsYear(int y) const
{
    return D.InterimDate().Start().As8Str() == D.YearStart(y).As8Str();
}

bool TAssetFacts::WithinInterim() const { return Acq >= IS && Acq <= IE; }

// Sums section 179, prior and interim depreciation. The special allowance is added only for an
// asset acquired before the period. When the period starts the next year, the whole current year's
// depreciation is added too, since that year then lies entirely before the period.
qint64 TAssetFacts::InterimAccum() const
{
    qint64 ia = Sec179().AsInt() + Prior().AsInt() + InterimV().AsInt();
    if (Acq < IS)
        ia += SpecAll().AsInt();
    if (InterimStartsYear(1))
        ia += Depr(0).AsInt();
    return ia;
}

// An asset acquired after the interim end, or disposed before it, has nothing to project. One sold
// after the interim end is still held at that end and is projected.
bool TAssetFacts::GoneForProjection() const
{
    return Acq > IE || (A.CurrDisp() != caUndefined && Sold != 0 && Sold < IE);
}

// In the year of acquisition the figure carries that book's special allowance. Otherwise the
// stored text prints, with blank shown as 0.
QString TAssetFacts::WithAllowance(TBookIndex b, bool acquired, qint64 figure, const QString& text) const
{
    return acquired ? Num(figure + A.bkSpecAllowance[b].AsInt()) : TextOr0(text);
}

// The other book's depreciation less this book's. For example, 2400 in the other book and 1800 in
// this one give 600.
qint64 TAssetFacts::Adjustment(TBookIndex other, int y) const { return Depr(y, other).AsInt() - Depr(y).AsInt(); }

// The next adjustment is year 1, except in an interim run whose period starts the current year;
// the whole current year (0) is then still to come.
qint64 TAssetFacts::AdjustmentNext(TBookIndex other, bool interim) const
{
    return Adjustment(other, interim && InterimStartsYear(0) ? 0 : 1);
}

// For an asset acquired in the next year, the year y that holds its acquisition also shows its
// section 179 and special allowance. Every other year shows the stored depreciation, with blank as
// 0.
QString TAssetFacts::Projected(int y) const
{
    if (A.CurrAcq() == caNext && AcquiredIn(y))
        return Num(Depr(y).AsInt() + Sec179().AsInt() + SpecAll().AsInt());
    return TextOr0(Depr(y).AsStr());
}

namespace {

// Matches only the stem followed by one digit from 2 to 5, as in ZazYear3. Any other key,
// including the stem with 1 or 6, answers 0, which the callers read as no match.
int YearOfKey(const QString& key, QStringView stem)
{
    if (!key.startsWith(stem) || key.size() != stem.size() + 1)
        return 0;
    const int y = key.back().digitValue();
    return y >= 2 && y <= 5 ? y : 0;
}

}  // namespace

// Text that is not a whole number, such as blank, a date, a percent or a marker letter, counts as
// 0, so such columns add nothing to a total.
qint64 WholeNumber(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// ---------------------------------------------------------------- TReportTotals

void TReportTotals::Add(const QString& BottomLine)
{
    FslBottomLineTotal << BottomLine;
    // Each bottom line brings the sub-totals its block needs. A name already tracked is skipped,
    // so TotalPriorDisp and TotalCurrDisp, which both year lines need, exist only once. An unknown
    // bottom line adds no sub-total.
    QStringList names;
    if (BottomLine == u"TotalSpecAll"_s)
        names = {u"TotalCurrSpecAllowance"_s};
    else if (BottomLine == u"TotalYearEnd"_s)
        names = {u"TotalAcqNextYear"_s, u"TotalPriorDisp"_s, u"TotalCurrDisp"_s};
    else if (BottomLine == u"TotalYearCurrent"_s)
        names = {u"TotalPriorDisp"_s, u"TotalCurrDisp"_s, u"TotalNextDisp"_s};
    for (const QString& name : names) {
        if (Tracking(name))
            continue;
        auto total = std::make_unique<TReportTotal>();
        total->Name = name;
        FTotals.push_back(std::move(total));
    }
}

// Answers the first total with the name, or null when none is tracked; SubTotal reads null as 0.
TReportTotal* TReportTotals::GetTotal(const QString& WhichOne) const
{
    for (const auto& total : FTotals)
        if (total->Name == WhichOne)
            return total.get();
    return nullptr;
}

TReportTotal* TReportTotals::GetTotals(int index) const
{
    // An index out of range answers null instead of throwing.
    return index >= 0 && index < GetCount() ? FTotals[size_t(index)].get() : nullptr;
}

// ---------------------------------------------------------------- TReportCol

QString TReportCol::GetValue() const
{
    // Every key is worked out from the report context's current asset, in the book that asset has
    // chosen. The interim branches compare dates with the interim period, and the others use the
    // acquisition and disposal years.
    const TAssetFacts f(ReportAsset());
    const bool interim = InterimReportsChosen();
    const QString& key = fieldName;
    // An asset acquired after the interim end has no accumulated depreciation yet, so it shows 0.
    if (key == u"Accum")
        return interim ? (f.Acq > f.IE ? u"0"_s : Num(f.InterimAccum())) : TextOr0(f.Accum().AsStr());
    if (key == u"AccumProj") {
        if (interim)
            return f.GoneForProjection() ? u"0"_s : Num(f.InterimAccum());
        // Only an asset still held at the year end carries its accumulated depreciation into the
        // projection; a blank figure also gives 0.
        return f.Held() && !f.Accum().AsStr().isEmpty() ? f.Accum().AsStr() : u"0"_s;
    }
    if (key == u"CostProj") {
        if (interim)
            return f.GoneForProjection() ? u"0"_s : f.Cost().AsStr();
        return f.Held() && !f.Cost().AsStr().isEmpty() ? f.Cost().AsStr() : u"0"_s;
    }
    if (key == u"ACEAdj" || key == u"AMTAdj") {
        // The ACE adjustment is measured against the AMT book and the AMT adjustment against the
        // regular book. In interim runs both sides are the books' interim figures.
        const TBookIndex other = key == u"ACEAdj" ? biAMT : biReg;
        if (interim)
            return Num(f.A.bkInterim[other].AsInt() - f.InterimV().AsInt());
        return Num(f.Adjustment(other, 0));
    }
    if (key == u"ACEAdjNext")
        return Num(f.AdjustmentNext(biAMT, interim));
    if (key == u"AMTAdjNext")
        return Num(f.AdjustmentNext(biReg, interim));
    if (const int y = YearOfKey(key, u"ACEAdjYear"))
        return Num(f.Adjustment(biAMT, y));
    if (const int y = YearOfKey(key, u"AMTAdjYear"))
        return Num(f.Adjustment(biReg, y));
    if (key == u"AdjTax") {
        // A cost of zero or less leaves the adjusted basis blank, so the asset adds 0 to its
        // total.
        if (f.Cost().AsInt() <= 0)
            return {};
        // An asset bought after the interim end has nothing depreciated yet, so its basis is its
        // whole cost, for example 21000 for a cost of 21000.
        if (interim)
            return f.Acq > f.IE ? f.Cost().AsStr() : Num(f.Cost().AsInt() - f.InterimAccum());
        return Num(f.Cost().AsInt() - f.Accum().AsInt());
    }
    if (key == u"AMTZaz" || key == u"RegZaz") {
        const TBookIndex b = key == u"AMTZaz" ? biAMT : biReg;
        // The other book's depreciation for the period or year, including that book's special
        // allowance when the asset was acquired within it.
        if (interim)
            return f.WithAllowance(b, f.WithinInterim(), f.A.bkInterim[b].AsInt(), f.A.bkInterim[b].AsStr());
        return f.WithAllowance(b, f.AcquiredIn(0), f.Depr(0, b).AsInt(), f.Depr(0, b).AsStr());
    }
    if (key == u"Cost")
        return f.Cost().AsStr();
    // Section 179 prints only for an asset acquired in the current year, or within the period in
    // interim runs; PriorSec179 shows it for earlier acquisitions.
    if (key == u"CurrSec179")
        return (interim ? f.WithinInterim() : f.A.CurrAcq() == caCurrent) ? f.Sec179().AsStr() : QString();
    if (key == u"CurrSpecAll")
        return (interim ? f.WithinInterim() : f.A.CurrAcq() == caCurrent) && f.SpecAll().AsInt() >= 1 ? u"S"_s
                                                                                                    : QString();
    if (key == u"DateAcq")
        return f.A.DateAcq.AsStr();
    if (key == u"DateSold")
        return f.A.DateSold.AsStr();
    // # marks a disposal after the year or period end and * a disposal within it. ! marks one
    // before the period, and only interim runs show it.
    if (key == u"DateSoldInd") {
        if (!interim)
            return f.A.CurrDisp() == caNext ? u"#"_s : f.A.CurrDisp() == caCurrent ? u"*"_s : QString();
        if (f.A.DateSold.Empty())
            return {};
        return f.Sold > f.IE ? u"#"_s : f.Sold >= f.IS ? u"*"_s : u"!"_s;
    }
    if (key == u"Zaz") {
        if (interim)
            return TextOr0(f.InterimV().AsStr());
        return f.WithAllowance(f.Bi, f.AcquiredIn(0), f.Depr(0).AsInt(), f.Depr(0).AsStr());
    }
    if (key == u"ZazNext") {
        if (!interim)
            return f.Projected(1);
        // When the period starts the current year, the next figure is the whole current year
        // (k=0), because the period covers only part of it. Example: an asset depreciating 4800 a
        // year shows 4800 through Jun 2024.
        const int k = f.InterimStartsYear(0) ? 0 : 1;
        if (f.AcquiredIn(k))
            return Num(f.Depr(k).AsInt() + f.Sec179().AsInt() + f.SpecAll().AsInt());
        return f.Depr(k).AsStr();
    }
    if (const int y = YearOfKey(key, u"ZazYear"))
        return f.Projected(y);
    if (key == u"Description")
        return f.A.Description;
    if (key == u"Life")
        return f.A.bkLife[f.Bi].AsStr();
    if (key == u"Method")
        return f.A.bkMethod[f.Bi].Empty() ? QString() : QString(f.A.bkMethod[f.Bi].AsChar());
    if (key == u"MidQtr")
        return f.A.MidQtr ? u"M"_s : QString();
    // A business use of 100%, held as 1, leaves the column blank.
    if (key == u"PercentBus")
        return f.A.PercentBus.AsReal() != 1 ? f.A.PercentBus.AsStr() + u'%' : QString();
    if (key == u"Prior") {
        // In year-end runs, an asset acquired in a prior year shows its special allowance as part
        // of its prior depreciation.
        if (!interim)
            return f.A.CurrAcq() == caPrior ? Num(f.Prior().AsInt() + f.SpecAll().AsInt())
                                            : TextOr0(f.Prior().AsStr());
        // Nothing is prior for an asset acquired on or after the period start. When the period
        // starts the current year, prior is the stored figure. For a period in a later year, the
        // current year and the allowance are prior too, and a sum below 1 prints as 0.
        if (f.Acq >= f.IS)
            return u"0"_s;
        if (f.InterimStartsYear(0))
            return TextOr0(f.Prior().AsStr());
        const qint64 v = f.Depr(0).AsInt() + f.SpecAll().AsInt() + f.Prior().AsInt();
        return v < 1 ? u"0"_s : Num(v);
    }
    if (key == u"PriorSec179")
        return (interim ? f.Acq < f.IS : f.A.CurrAcq() == caPrior) ? f.Sec179().AsStr() : QString();
    if (key == u"PriorSpecAll")
        return (interim ? f.Acq < f.IS : f.A.CurrAcq() == caPrior) && f.SpecAll().AsInt() >= 1 ? u"S"_s
                                                                                            : QString();
    if (key == u"SpecAllowance")
        return f.SpecAll().AsStr();
    // An unknown key prints fourteen @ signs, so a wrong column name shows on the page instead of
    // a figure.
    return QString(14, u'@');
}

// Totals add the number that the column prints, so a total always agrees with its rows.
qint64 TReportCol::GetAssetValue() const { return WholeNumber(GetValue()); }

// Asked for every figure a report prints, so it makes no strings.
bool ListedKey(QStringView list, QStringView key)
{
    // The list is separated by $, and empty entries are skipped, so a leading or doubled $ matches
    // no key.
    for (QStringView listed : QStringTokenizer(list, u'$', Qt::SkipEmptyParts))
        if (listed == key)
            return true;
    return false;
}

// A key in both lists is centered; a key in neither is right-justified.
TColAlignment KeyAlignment(QStringView key, QStringView centered, QStringView left)
{
    if (ListedKey(centered, key))
        return taCenter;
    if (ListedKey(left, key))
        return taLeftJustify;
    return taRightJustify;
}

TColAlignment TReportCol::GetAlignment() const
{
    // The two lists are read on the first call and kept, so later changes to them are not seen.
    static const QString centered = CenteredFields(), left = LeftJustifiedFields();
    return KeyAlignment(fieldName, centered, left);
}

void TReportCol::PrintValue(int y) const { PrintAligned(y, GetValue(), GetAlignment()); }

// ---------------------------------------------------------------- TReportColumn

void TReportColumn::PrintAligned(int y, const QString& text, TColAlignment alignment) const
{
    switch (alignment) {
    case taLeftJustify:
        // A description longer than its column would run over the next
        // column on paper: the grid keeps the later text, a PDF draws both.
        Print(Left, y, Width > 0 ? text.left(Width) : text);
        break;
    case taCenter:
        PrCJ(Left, y, Width, text);
        break;
    default:
        PrRJ(Left, y, Width, text);
        break;
    }
}

void TReportColumn::PrintTotal() const { PrRJ(Left, 0, Width, Num(Total)); }
void TReportColumn::PrintSingleUnderline() const { PrLine(Left, 0, 0, Width); }
void TReportColumn::PrintDoubleUnderline() const { PrDblLine(Left, 0, 0, Width); }
void TReportColumn::PrintReportTotalValue(const QString& PrintValue) const { PrRJ(Left, 0, Width, PrintValue); }

void TReportCol::PrintReportTotal(const QString& WhichOne) const { PrRJ(Left, 0, Width, Num(SubTotal(WhichOne))); }

// Prints the sub-total as a deduction: a positive value gets a leading minus, while zero or a
// negative value prints as it is. For example, 2500 prints as -2500.
void TReportCol::PrintNegReportTotal(const QString& WhichOne) const
{
    const qint64 value = SubTotal(WhichOne);
    PrRJ(Left, 0, Width, value <= 0 ? Num(value) : u'-' + Num(value));
}

// Only columns marked ShowTotal add up; the others keep the 0 that CalcTotals set.
void TReportCol::UpdateTotal()
{
    if (ShowTotal)
        Total += GetAssetValue();
}

// A sub-total that is not tracked reads as 0.
qint64 TReportCol::SubTotal(const QString& WhichOne) const
{
    const TReportTotal* total = FReportTotals.GetTotal(WhichOne);
    return total ? total->Value : 0;
}

// ---------------------------------------------------------------- TGroupAmountCol

void TGroupAmountCol::UpdateValue(int i)
{
    // Adds the current asset's value to group row i. at throws std::out_of_range for a row index
    // outside FclValue.
    if (ShowTotal)
        FclValue.at(size_t(i)) += GetAssetValue();
}

void TGroupAmountCol::UpdateTotal()
{
    if (!ShowTotal)
        return;
    // The total is recomputed from the rows rather than added to, so calling it again does not
    // double it.
    Total = 0;
    for (qint64 value : FclValue)
        Total += value;
}

QString GroupRowText(const QString& key, const std::vector<qint64>& amounts, int i)
{
    // An index outside the rows throws. The Description column answers the group's name, and every
    // other column answers the row's amount.
    if (i < 0 || i >= int(amounts.size()))
        throw Exception(u"Bad group index in GetValue"_s);
    if (key == u"Description")
        return ReportGroupDescription(i);
    return Num(amounts[size_t(i)]);
}

QString TGroupAmountCol::GetValue(int i) const { return GroupRowText(fieldName, FclValue, i); }

TColAlignment TGroupAmountCol::GetAlignment() const
{
    return fieldName == u"Description" ? taLeftJustify : taRightJustify;
}

void TGroupAmountCol::PrintValue(int y, int i) const { PrintAligned(y, GetValue(i), GetAlignment()); }

// ---------------------------------------------------------------- TReportCols

namespace {

// Whether the current asset counts into a named sub-total.
bool CountsInto(const QString& name, const TAssetFacts& f, bool interim)
{
    // Year-end runs use the acquisition and disposal years; interim runs compare dates with the
    // period. A prior disposal counts only in interim runs.
    const TCurrAcq acq = f.A.CurrAcq();
    const TCurrAcq disp = f.A.CurrDisp();
    const bool sold = !f.A.DateSold.Empty();
    if (name == u"TotalCurrSpecAllowance")
        return interim ? f.Acq >= f.IS && f.Acq <= f.IE : acq == caCurrent;
    if (name == u"TotalAcqNextYear")
        return interim ? f.Acq > f.IE : acq == caNext;
    if (name == u"TotalPriorDisp")
        return interim && sold && f.Sold < f.IS;
    if (name == u"TotalCurrDisp")
        return interim ? sold && f.Sold >= f.IS && f.Sold <= f.IE : disp == caCurrent;
    if (name == u"TotalNextDisp")
        return interim ? sold && f.Sold > f.IE : disp == caNext;
    return false;
}

}  // namespace

// Resets every total and sub-total first, so repeated calls do not accumulate. It then loads each
// asset of the group in turn and adds the asset to every column total and to each sub-total it
// counts into. The last asset of the group is left as the current asset.
void TReportCols::CalcTotals(int GroupIndex)
{
    for (const auto& col : FCols) {
        col->Total = 0;
        for (int t = 0; t < col->Totals().GetCount(); ++t)
            col->Totals().GetTotals(t)->Value = 0;
    }
    TAsset& asset = ReportAsset();
    const TCalcSchedule& assets = *DmDClc->soAssetGroups->Row(GroupIndex)->Nested(0);
    const bool interim = InterimReportsChosen();
    for (int i = 0; i < assets.RowCount(); ++i) {
        asset.LoadRecord(GroupIndex, i);
        const TAssetFacts f(asset);
        for (const auto& col : FCols) {
            col->UpdateTotal();
            for (int t = 0; t < col->Totals().GetCount(); ++t) {
                TReportTotal* total = col->Totals().GetTotals(t);
                if (!CountsInto(total->Name, f, interim))
                    continue;
                // The special-allowance sub-total adds the asset's allowance rather than the
                // column's value, because the Zaz column already includes the allowance in its
                // figure.
                total->Value += total->Name == u"TotalCurrSpecAllowance"_s ? f.SpecAll().AsInt() : col->GetAssetValue();
            }
        }
    }
}

// ---------------------------------------------------------------- TGroupSchReportCols

TGroupSchReportCols::TGroupSchReportCols(TBookIndex book) : FBook(book) { CreateColumns(); }

// Returns the current depreciation column so that the caller can attach the special-allowance
// sub-total to it.
TReportCol& TGroupSchReportCols::AddBusinessAndDepreciationColumns()
{
    AddColumn(u"PercentBus"_s, u"%"_s, u"Bsns"_s, false, 2, 4);
    AddColumn(u"Method"_s, {}, u"M"_s, false, 2, 1);
    AddColumn(u"Life"_s, {}, u"Lf"_s, false, 3, 2);
    AddColumn(u"PriorSec179"_s, {}, u"S 179"_s, true, 2, 5);
    AddColumn(u"Prior"_s, {}, u"Deprec"_s, true, 1, 8);
    AddColumn(u"PriorSpecAll"_s, {}, {}, false, 2, 1);
    AddColumn(u"CurrSec179"_s, {}, u"S 179"_s, true, 2, 5);
    TReportCol& zaz = AddColumn(u"Zaz"_s, {}, u"Deprec"_s, true, 1, 8);
    AddColumn(u"CurrSpecAll"_s, {}, {}, false, 1, 1);
    return zaz;
}

void TGroupSchReportCols::CreateColumns()
{
    const bool interim = InterimReportsChosen();
    const QString nextYear = interim ? u"Full Year"_s : u"Next Year"_s;
    // An adjustment book prints the other book's depreciation, the adjustment and next year's
    // adjustment instead of accumulated depreciation and adjusted basis. ACE compares with AMT,
    // and any other adjustment book compares with the regular book. Its columns carry no
    // sub-totals, so PrintSchedule prints no reconciliation for it.
    if (Adjustment()) {
        const bool ace = FBook == biACE;
        AddColumn(u"Description"_s, {}, u"Description"_s, false, 2, 30);
        AddColumn(u"DateAcq"_s, u"Date"_s, u"Acquired"_s, false, 0, 8);
        AddColumn(u"MidQtr"_s, {}, {}, false, 1, 1);
        AddColumn(u"Cost"_s, ace ? u"ACE Cost"_s : u"AMT Cost"_s, u"or Basis"_s, true, 1, 8);
        AddBusinessAndDepreciationColumns();
        AddColumn(ace ? u"AMTZaz"_s : u"RegZaz"_s, ace ? u"AMT"_s : u"Reg Tax"_s, u"Deprec"_s, true, 3, 8);
        AddColumn(ace ? u"ACEAdj"_s : u"AMTAdj"_s, ace ? u"ACE"_s : u"AMT MACRS"_s, u"Adjustment"_s, true, 2, 10);
        AddColumn(ace ? u"ACEAdjNext"_s : u"AMTAdjNext"_s, ace ? u"ACE Adjust"_s : u"AMT Adjust"_s, nextYear, true,
                  0, 9);
        return;
    }
    // Headings of the adjusted-basis column, indexed by book; the two empty entries give that
    // column no heading text.
    static const std::array<std::pair<const char16_t*, const char16_t*>, BookCount> adjTax = {{
        {u"Adj Tax", u"Basis"}, {}, {}, {u"Book", u"Value"}, {u"State", u"Value"}, {u"Other", u"Value"}}};
    AddColumn(u"Description"_s, {}, u"Description"_s, false, 2, 30);
    AddColumn(u"DateAcq"_s, u"Date"_s, u"Acquired"_s, false, 1, 8);
    AddColumn(u"MidQtr"_s, {}, {}, false, 1, 1);
    TReportCol& cost = AddColumn(u"Cost"_s, u"Cost or"_s, u"Basis"_s, true, 0, 8);
    // The disposal marker is repeated after the cost, after the accumulated depreciation and after
    // the adjusted basis, so each figure carries its mark.
    AddColumn(u"DateSoldInd"_s, {}, {}, false, 0, 1);
    TReportCol& zaz = AddBusinessAndDepreciationColumns();
    TReportCol& accum = AddColumn(u"Accum"_s, u"Accum"_s, u"Deprec"_s, true, 0, 8);
    AddColumn(u"DateSoldInd"_s, {}, {}, false, 3, 1);
    const auto& adj = adjTax[size_t(FBook)];
    TReportCol& adjCol = AddColumn(u"AdjTax"_s, QString::fromUtf16(adj.first), QString::fromUtf16(adj.second), true, 0, 8);
    AddColumn(u"DateSoldInd"_s, {}, {}, false, 2, 1);
    AddColumn(u"ZazNext"_s, u"Depr & S179"_s, nextYear, true, 0, 9);
    // Cost, accumulated depreciation and adjusted basis carry the sub-totals of both
    // reconciliations, and current depreciation carries the special allowance. PrintRegularBlocks
    // reads exactly these.
    for (TReportCol* col : {&cost, &accum, &adjCol}) {
        col->Totals().Add(u"TotalYearEnd"_s);
        col->Totals().Add(u"TotalYearCurrent"_s);
    }
    zaz.Totals().Add(u"TotalSpecAll"_s);
}

// ---------------------------------------------------------------- TGroupStatement

TGroupStatement::TGroupStatement(const std::vector<int>& HdrLines, TPageRoutine PageHdr, TPageRoutine PageFtr)
    : TRegSuppSch(-1, std::move(PageFtr), std::move(PageHdr))
{
    for (int lines : HdrLines)
        AddSchedules(lines);
}

void TGroupStatement::SetPrintingInfo(int SchType, std::function<void()> PrintSchEvent)
{
    Schedules(SchType).SetPrintSch(std::move(PrintSchEvent));
}

// When Condition is false, nothing is installed and the kind keeps whatever routine it had.
void TGroupStatement::SetPrintingInfo(int SchType, bool Condition, std::function<void()> PrintSchEvent)
{
    if (Condition)
        SetPrintingInfo(SchType, std::move(PrintSchEvent));
}

void TGroupStatement::SetPageHeading()
{
    Header.FirstLine = ReportTopLine();
    Header.Lines = {DPrint->CompanyInfo()};
    // A blank line between the company line and the first schedule.
    Header.SetOnFirstDataLine(1);
}

// Follows AllBooks order and skips unchosen books. The asset's book is switched before the heading
// and the schedule, so column values use that book. The last chosen book stays set afterwards.
void TGroupStatement::PrintEachBook(int SchType, const std::function<QStringList(TBookIndex)>& heading)
{
    TAsset& asset = ReportAsset();
    for (TBookIndex book : AllBooks) {
        if (!DPrint->BookIndexes().Contains(book))
            continue;
        asset.BookIndex = book;
        slRestOfHeader = heading(book);
        Schedules(SchType).PrintSch();
    }
}

void TGroupStatement::InstallPageHooks()
{
    SetHdrFtr([this] { return RunPageHeader(); }, [this] { RunPageFooter(); }, -1, Footer.LastDataLine);
}

int TGroupStatement::PrintScheduleHeader(int SchType, std::function<int()> SchHdr)
{
    int start;
    // When each schedule takes its own page, it starts at the first data line. When it does not
    // fit, the start is the footer's last data line. Otherwise it starts BlankLines below the
    // current line.
    if (NewPagePerSchedule)
        start = Header.SetOnFirstDataLine(0);
    else if (!FitsOnPage())
        start = Footer.LastDataLine;
    else
        start = GetYPos() + BlankLines + 1;
    // A new page's headings end on the current line; the schedule starts below.
    return StartKind(*this, SchType, std::move(SchHdr), start, ScheduleLineCount) ? GetYPos() + 1 : GetYPos();
}

// Adds the caption to the group names once per heading printed; the print list matches its pages
// by these entries. Answers the header's first data line.
int PrintGroupPageHeading(TGroupStatement& statement, const QString& caption)
{
    PrintHeadingLines(statement);
    if (DPrint)
        DPrint->slGroupNames() << caption;
    return statement.Header.FirstDataLine;
}

// Starts one line up so the rest of the header follows the page heading directly. Answers the line
// of the rule, under which the column headings go.
int PrintStatementHeading(TGroupStatement& statement, int* pageNumber)
{
    SetYPos(GetYPos() - 1);
    for (const QString& line : statement.slRestOfHeader)
        Print(1, -1, line);
    // Only a schedule that will not fit on the rest of the 63 lines gets a page number. Because
    // the number is incremented before it prints, a long schedule shows Page 1, then Page 2 on the
    // next page.
    if (pageNumber && GetYPos() + statement.ScheduleLineCount > GroupSchPageLines) {
        ++*pageNumber;
        PrRJ(1, 0, GetLineWidthChars(), u"Page "_s + QString::number(*pageNumber));
    }
    const int e = GetYPos();
    PrintFullRule(e);
    return e;
}

// ---------------------------------------------------------------- TGroupSch

namespace {

// The schedule being printed and its columns (none outside PrintGroupSchs).
TGroupSch* GroupSch = nullptr;
// Set only while PrintSchedule runs, for ScheduleHeading to reach the columns.
TGroupSchReportCols* GroupSchCols = nullptr;

// Every page names its group and book for the print list.
int GroupSchPageHeading(TRegSuppSch& report)
{
    // Only PrintGroupSchs, which prints a TGroupSch, installs this heading, so the cast holds.
    auto& sch = static_cast<TGroupSch&>(report);
    // The tab-separated caption of schedule name, group and book number lets the print list tell
    // each group's pages in each book apart.
    return PrintGroupPageHeading(sch, TDPrint::DepreciationScheduleName() + u'\t' +
                                          ReportGroupDescription(sch.GroupIndex) + u'\t' +
                                          QString::number(int(ReportAsset().BookIndex)));
}

// The heading of one schedule: group and title, the page of the schedule
// when it runs over, a rule and the column headings. Answers the first line
// below it.
int ScheduleHeading()
{
    TGroupSchReportCols& cols = *GroupSchCols;
    const int e = PrintStatementHeading(*GroupSch, &GroupSch->PageNumber);
    PrintColumnHeadings(cols, e + 1);
    const TBookIndex book = cols.Book();
    QString prior = u"Prior "_s, current = u"Current "_s;
    // The AMT and ACE books name their book over both section 179 spans, and interim runs head the
    // current span with the period end, such as thru 06/30/24.
    if (book == biAMT || book == biACE) {
        prior = TDPrint::GetBookName(book) + u" Prior"_s;
        current = TDPrint::GetBookName(book) + u" Current"_s;
    }
    if (InterimReportsChosen())
        current = u"thru "_s + ReportContext().ProgDates->InterimDate().Stop().AsStr();
    PrintColumnHeader(cols.Col(u"PriorSec179"_s).Left, e + 1, 15, {prior});
    PrintColumnHeader(cols.Col(u"CurrSec179"_s).Left, e + 1, 15, {current});
    // The column headings take the two lines below the rule, so the first asset row comes after
    // them.
    SetYPos(e + 3);
    return e + 3;
}

// The lines the totals and the blocks under them take.
int ReservedLines(const TGroupSchReportCols& cols)
{
    // Counts the caption and rule lines that PrintRegularBlocks will print, so ScheduleLineCount
    // is right for the page checks. Example: with a special allowance and a current disposal, but
    // nothing acquired or sold after the end, 2+2+1+2+1 gives 8.
    if (cols.Adjustment())
        return 2;
    const TReportCol& cost = cols.Col(u"Cost"_s);
    const bool acqNext = cost.SubTotal(u"TotalAcqNextYear"_s) > 0;
    const bool currDisp = cost.SubTotal(u"TotalCurrDisp"_s) > 0;
    int lines = 2;
    if (cols.Col(u"Zaz"_s).SubTotal(u"TotalCurrSpecAllowance"_s) > 0)
        lines += 2;
    lines += 1;
    if (acqNext)
        lines += 2;
    if (currDisp)
        lines += acqNext ? 1 : 2;
    lines += 1;
    if (cost.SubTotal(u"TotalNextDisp"_s) > 0)
        lines += 3 + (currDisp ? 2 : 0);
    return lines;
}

// Prints, under a regular book's totals, the current expense split into special allowance and
// regular depreciation. It then reconciles cost, accumulated depreciation and adjusted basis to
// the balance at the year or interim end. When assets left after that end, it reconciles again to
// the current balance.
void PrintRegularBlocks(const TGroupSchReportCols& cols)
{
    const TReportCol& cost = cols.Col(u"Cost"_s);
    const TReportCol& accum = cols.Col(u"Accum"_s);
    const TReportCol& adjTax = cols.Col(u"AdjTax"_s);
    const TReportCol& zaz = cols.Col(u"Zaz"_s);
    const TReportCol& currSec179 = cols.Col(u"CurrSec179"_s);
    const int captionAt = cols.Cols(0).Left + 4;
    for (const char16_t* key : {u"Cost", u"CurrSec179", u"Zaz", u"Accum", u"AdjTax"})
        cols.Col(QString::fromUtf16(key)).PrintSingleUnderline();
    for (const char16_t* key : {u"PriorSec179", u"Prior", u"ZazNext"})
        cols.Col(QString::fromUtf16(key)).PrintDoubleUnderline();

    // The current expense.
    const qint64 specAll = zaz.SubTotal(u"TotalCurrSpecAllowance"_s);
    if (specAll > 0) {
        Print(captionAt, -1, u"Total special allowance (S)"_s);
        zaz.PrintReportTotal(u"TotalCurrSpecAllowance"_s);
        Print(captionAt, -1, u"Total regular depreciation"_s);
        // Regular depreciation is the column total less the special-allowance sub-total.
        zaz.PrintReportTotalValue(QString::number(zaz.Total - specAll));
        zaz.PrintSingleUnderline();
    }
    Print(captionAt, -1, u"Total current expense"_s);
    currSec179.PrintTotal();
    currSec179.PrintDoubleUnderline();
    zaz.PrintTotal();
    zaz.PrintDoubleUnderline();

    // The reconciliation to the ending balance.
    int line = -2;
    // Only the first reconciliation caption uses offset -2; every later caption uses -1.
    const auto caption = [&](const QString& text) {
        Print(captionAt, line, text);
        line = -1;
    };
    const auto negatives = [&](const QString& which, bool withAccum) {
        cost.PrintNegReportTotal(which);
        if (withAccum)
            accum.PrintNegReportTotal(which);
        adjTax.PrintNegReportTotal(which);
    };
    const qint64 acqNext = cost.SubTotal(u"TotalAcqNextYear"_s);
    const qint64 priorDisp = cost.SubTotal(u"TotalPriorDisp"_s);
    const qint64 currDisp = cost.SubTotal(u"TotalCurrDisp"_s);
    if (acqNext > 0) {
        caption(u"Acquired after FYE"_s);
        // Assets acquired after the end carry no accumulated depreciation into this deduction, so
        // that column is left out.
        negatives(u"TotalAcqNextYear"_s, false);
    }
    if (priorDisp > 0) {
        caption(u"Prior Dispositions (!)"_s);
        negatives(u"TotalPriorDisp"_s, true);
    }
    if (currDisp > 0) {
        caption(u"Dispositions (*)"_s);
        negatives(u"TotalCurrDisp"_s, true);
    }
    if (acqNext > 0 || priorDisp > 0 || currDisp > 0) {
        cost.PrintSingleUnderline();
        adjTax.PrintSingleUnderline();
        // Accumulated depreciation is underlined only when a disposal deduction was printed in it.
        if (accum.SubTotal(u"TotalPriorDisp"_s) > 0 || accum.SubTotal(u"TotalCurrDisp"_s) > 0)
            accum.PrintSingleUnderline();
    }
    const TProgramDates& dates = *ReportContext().ProgDates;
    const QString end = InterimReportsChosen() ? dates.InterimDate().Stop().AsStr() : dates.CurrYear().Stop().AsStr();
    caption(u"Ending balance ("_s + end + u')');
    // Prints the column total less the named sub-totals, with a double underline.
    const auto less = [](const TReportCol& col, std::initializer_list<const char16_t*> names) {
        qint64 value = col.Total;
        for (const char16_t* name : names)
            value -= col.SubTotal(QString::fromUtf16(name));
        col.PrintReportTotalValue(QString::number(value));
        col.PrintDoubleUnderline();
    };
    less(cost, {u"TotalAcqNextYear", u"TotalPriorDisp", u"TotalCurrDisp"});
    less(accum, {u"TotalPriorDisp", u"TotalCurrDisp"});
    less(adjTax, {u"TotalAcqNextYear", u"TotalPriorDisp", u"TotalCurrDisp"});

    // What is still held at the year end but gone since.
    if (cost.SubTotal(u"TotalNextDisp"_s) <= 0)
        return;
    // With no disposal after the end, the year-end balance is the last line. The current balance
    // is worked from the full totals, so disposals in the current year are printed again before
    // the later ones.
    if (currDisp > 0) {
        Print(captionAt, -2, u"Dispositions (*)"_s);
        negatives(u"TotalCurrDisp"_s, true);
        Print(captionAt, -1, u"Dispositions after FYE (#)"_s);
    } else {
        Print(captionAt, -2, u"Dispositions after FYE (#)"_s);
    }
    for (const TReportCol* col : {&cost, &accum, &adjTax}) {
        col->PrintNegReportTotal(u"TotalNextDisp"_s);
        col->PrintSingleUnderline();
    }
    Print(captionAt, -1, u"Ending balance (Current)"_s);
    // For example, a total cost of 20500 less 2500 disposed after the end gives a current balance
    // of 18000.
    less(cost, {u"TotalNextDisp", u"TotalCurrDisp"});
    less(accum, {u"TotalNextDisp", u"TotalCurrDisp"});
    less(adjTax, {u"TotalNextDisp", u"TotalCurrDisp"});
}

// One schedule: the group in the current asset's book.
void PrintSchedule()
{
    // The columns live on this function's stack and are published through GroupSchCols, which the
    // scope guard clears on every exit, including a throw. Totals come before the heading, so
    // ReservedLines can size the schedule for the page decisions.
    TGroupSch& sch = *GroupSch;
    TGroupSchReportCols cols(ReportAsset().BookIndex);
    GroupSchCols = &cols;
    const auto done = qScopeGuard([] { GroupSchCols = nullptr; });
    // Page numbers restart with each schedule.
    sch.PageNumber = 0;
    cols.CalcTotals(sch.GroupIndex);
    const int count = ReportGroupAssetCount(sch.GroupIndex);
    sch.ScheduleLineCount = count + ReservedLines(cols);
    SetYPos(sch.PrintScheduleHeader(gsSupp, ScheduleHeading) - 1);
    PrintAssetRows(cols, sch.GroupIndex);
    PrintColumnTotals(cols, cols.Adjustment());
    if (!cols.Adjustment())
        PrintRegularBlocks(cols);
}

}  // namespace

TGroupSch::TGroupSch(const std::vector<int>& HdrLines, TPageRoutine PageHdr, TPageRoutine PageFtr)
    : TGroupStatement(HdrLines, std::move(PageHdr), std::move(PageFtr))
{
}

TGroupSch::~TGroupSch() = default;

// One entry per group: its asset count when chosen, otherwise 0. A chosen group with no assets
// also gets 0, so PrintSch skips it.
void TGroupSch::SetLineCounts()
{
    ilLineCount.clear();
    const int groups = DmDClc->soAssetGroups->RowCount();
    for (int g = 0; g < groups; ++g)
        ilLineCount.push_back(GroupChosen(g) ? ReportGroupAssetCount(g) : 0);
}

// Always false unless the save-paper option is on. When it is on, the group fits if its rows and
// two blank gaps fit above the footer on the current page.
bool TGroupSch::GroupFits() const
{
    if (!DmDClc->ceSavePaper->AsBoolean())
        return false;
    const int line = ilLineCount.at(size_t(GroupIndex));
    return GroupSchPageLines - int(Footer.Lines.size()) >= line + GetYPos() + 2 * BlankLines;
}

void TGroupSch::PrepareGroups()
{
    SetLineCounts();
    SetPageHeading();
    // Nothing prints when no group is chosen or every chosen group is empty.
    NothingToPrint = std::all_of(ilLineCount.begin(), ilLineCount.end(), [](int n) { return n == 0; });
    // The first group's heading is set before anything prints; PrintSch replaces it for each group
    // and book.
    if (DmDClc->soAssetGroups->RowCount() > 0)
        slRestOfHeader = {ReportGroupDescription(0), u"Tax Depreciation Schedule"_s + TDPrint::GetReportDate()};
}

// The AMT and ACE books are named Adjustment, and every other book is named Depreciation.
QString BookScheduleName(TBookIndex book)
{
    const bool adjustment = book == biAMT || book == biACE;
    return TDPrint::GetBookName(book) + (adjustment ? u" Adjustment"_s : u" Depreciation"_s);
}

QString TGroupSch::ScheduleTitle(TBookIndex book) const { return BookScheduleName(book) + u" Schedule"_s; }

// PrepareGroups has to run first, because PrintSch reads the line counts and the NothingToPrint
// flag that it sets.
void TGroupSch::PrintAll(int SchType, std::function<void()> PrintSchEvent)
{
    if (!DPrint)
        throw Exception(u"The group report has no print choices to print"_s);
    PrepareGroups();
    SetPrintingInfo(SchType, std::move(PrintSchEvent));
    PrintSch();
}

void TGroupSch::PrintSch()
{
    if (NothingToPrint)
        return;
    InstallPageHooks();
    TCurrentAsset asset(ReportContext());
    const int groups = int(ilLineCount.size());
    for (int g = 0; g < groups; ++g) {
        if (ilLineCount[size_t(g)] == 0)
            continue;
        // GroupIndex is set before the books print, so the page heading and the schedule routine
        // know which group they are printing.
        GroupIndex = g;
        PrintEachBook(0, [this, g](TBookIndex book) {
            return QStringList{ReportGroupDescription(g), ScheduleTitle(book) + TDPrint::GetReportDate()};
        });
    }
    EndReport();
}

void PrintGroupSchs()
{
    TGroupSch sch({4}, GroupSchPageHeading, TRegSuppSch::PageFooter);
    GroupSch = &sch;
    // GroupSch points at this stack object only during the call, and it is cleared on every exit,
    // including a throw.
    const auto done = qScopeGuard([] { GroupSch = nullptr; });
    sch.PrintAll(gsSupp, PrintSchedule);
}
