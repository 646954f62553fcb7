/*
 * Totals depreciation and section 179 figures across the asset register and works out how much
 * section 179 remains for a group or a single asset. TclcZaz walks every group and asset: on a
 * full run TMidQtrConvention first settles whether mid-quarter convention applies and stores that
 * decision, RecalcMidQtr then applies it while recomputing each kept book, and WriteTotals posts
 * the sums to the 4562 elements. TclcZazGrid recomputes the rows of the asset grid and, through
 * TGridSec179, writes each row's available section 179. TclcZazAsset gives one asset its available
 * amount per book from other groups, the rest of its group and the asset itself. Both use
 * Sec179LimitOfYear with TTotalZone179 zone costs, and TRowsStamp lets them reuse sums of rows
 * that have not changed.
 */
#include "modules/depreciation/engine/clZazTotals.h"

#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/ZazCutoffDates.h"
#include "modules/depreciation/engine/ZazTypeLetters.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clMACRS.h"

#include "host/fedforms/Access4562.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Scales a cost by the asset's business-use fraction and rounds it with RoundIt; e.g. cost 10000
// at 0.75 gives 7500. Used wherever a cost counts toward section 179 totals.
qint64 BusinessCost(const TAsset& a, qint64 cost) { return RoundIt(double(cost * a.PercentBus.AsReal())); }

// The zone columns of a group row, in the order of the zones.
const std::array<QString, 4> kZoneIDs = {u"GO"_s, u"Ent"_s, u"NYL"_s, u"DA"_s};
// Runs parallel to kZoneIDs, so the index ZoneIndex returns picks both a zone ID and its group
// column.
const std::array<QString, 4> kZoneColumns = {u"GoZone"_s, u"EntZone"_s, u"NYLZone"_s, u"DAZone"_s};

// Returns the position of zone in kZoneIDs, or -1 for an empty or unknown ID, which callers treat
// as no zone.
int ZoneIndex(QStringView zone)
{
    for (size_t z = 0; z < kZoneIDs.size(); ++z)
        if (zone == kZoneIDs[z])
            return int(z);
    return -1;
}

int GroupCount(const TZazContext& ctx) { return ctx.Dm.soAssetGroups->RowCount(); }

// The assets of group g live in the first nested schedule of its group row.
int AssetCount(const TZazContext& ctx, int g) { return ctx.Dm.soAssetGroups->Row(g)->Nested(0)->RowCount(); }

// Adds to a running total and notes that something was added, so a total no
// asset contributed to stays empty.
void AddTo(qint64& total, bool& any, qint64 amount)
{
    total += amount;
    any = true;
}

}  // namespace

// ---------------------------------------------------------------- zones

void TZone179::Update(const TAsset& asset) { FCost += BusinessCost(asset, asset.Cost().AsInt()); }

// Maps a zone ID to its member through ZoneIndex; an unknown ID gives nullptr.
TZone179* TTotalZone179::GetZone(QStringView zoneID)
{
    switch (ZoneIndex(zoneID)) {
    case 0:
        return &FGoZone;
    case 1:
        return &FEnterprise;
    case 2:
        return &FNYLZone;
    case 3:
        return &FDisasterZone;
    default:
        return nullptr;
    }
}

void TTotalZone179::Clear()
{
    FGoZone.Clear();
    FEnterprise.Clear();
    FNYLZone.Clear();
    FDisasterZone.Clear();
}

void TTotalZone179::Update(const TAsset& asset)
{
    // An asset with no matching zone adds nothing.
    if (TZone179* zone = GetZone(asset.Zone179))
        zone->Update(asset);
}

// Combines costs zone by zone; TclcZazAsset uses it to join other groups' zones with the current
// group's.
void TTotalZone179::Add(const TTotalZone179& other)
{
    FGoZone.FCost += other.FGoZone.FCost;
    FEnterprise.FCost += other.FEnterprise.FCost;
    FNYLZone.FCost += other.FNYLZone.FCost;
    FDisasterZone.FCost += other.FDisasterZone.FCost;
}

// Caps each zone's cost separately and sums the caps; e.g. GoZone cost 150000 and EntZone cost
// 20000, the others zero, give 100000 + 20000 = 120000.
qint64 TTotalZone179::MaxExtraSec179Allowed() const
{
    return std::min<qint64>(100000, FGoZone.FCost) + std::min<qint64>(35000, FEnterprise.FCost) +
           std::min<qint64>(35000, FNYLZone.FCost) + std::min<qint64>(100000, FDisasterZone.FCost);
}

// Only the GoZone and DAZone costs raise the threshold, each capped at 600000.
qint64 TTotalZone179::MaxExtraThreshholdAllowed() const
{
    return std::min<qint64>(600000, FGoZone.FCost) + std::min<qint64>(600000, FDisasterZone.FCost);
}

// Starts from the year's limit and threshold and, for the regular book only, raises both by the
// zone extras and lowers the counted cost by HalfCountedCost before Sec179DollarLimitation
// combines them. Every other book gets the plain yearly figures.
qint64 Sec179LimitOfYear(int taxYear, TBookIndex book, qint64 costOfSec179Property, const TTotalZone179& zones)
{
    qint64 limit = GetSec179MaxValue(taxYear);
    qint64 threshold = Get4562Threshhold(taxYear);
    if (book == biReg) {
        if (zones.MaxExtraSec179Allowed() > 0)
            limit += zones.MaxExtraSec179Allowed();
        if (zones.MaxExtraThreshholdAllowed() > 0)
            threshold += zones.MaxExtraThreshholdAllowed();
        costOfSec179Property -= zones.HalfCountedCost();
    }
    return Sec179DollarLimitation(limit, costOfSec179Property, threshold);
}

// Inclusive range of tax years in which GetTotalRealPropAvailable applies its own limit instead of
// the general one.
bool RealPropertyLimitApplies(int taxYear) { return taxYear >= 2010 && taxYear <= 2015; }

// ---------------------------------------------------------------- mid-quarter

QString TMidQtrTest::PercentText() const
{
    // Guards the division; with no current year cost the share is shown as 0.
    if (CurrentYearCost <= 0)
        return u"0"_s;
    // e.g. 50000 in the last quarter of 200000 gives 25.0000.
    return QString::number(double(static_cast<long double>(LastQuarterCost) / CurrentYearCost * 100), 'f', 4);
}

TZazDay TMidQtrConvention::LastQuarterStart() const
{
    const TProgramDates& pd = *FCtx.ProgDates;
    const TZazYmd end = YmdOf(pd.YearEnd(0).AsDate());
    // First day of the month two before the year-end month: a year end of 12/31 gives 10/1; a year
    // end in February gives month 0, wrapped to 12/1 of the previous year.
    int month = end.Month - 2;
    int year = end.Year;
    if (month < 1) {
        month += 12;
        --year;
    }
    // A short year that starts inside that window starts its last quarter at the year start
    // instead.
    return std::max(ZazDay(year, month, 1), pd.YearStart(0).AsDate());
}

TMidQtrTest TMidQtrConvention::Do40PercentCalculation()
{
    TMidQtrTest test;
    const TProgramDates& pd = *FCtx.ProgDates;
    const TZazDay lastQuarter = LastQuarterStart();
    // From tax years that reach 12/31/2010 the investment credit column
    // holds what the depreciable basis is reduced by.
    const bool lessITC = pd.YearEnd(0).AsDate() >= d123110;
    // Sums business cost, less section 179 and less the ITC or the special allowance, of assets
    // whose section 179 cost applies this year; a record that fails to load is skipped.
    TCurrentAsset a(FCtx);
    a->BookIndex = biReg;
    for (int g = 0; g < GroupCount(FCtx); ++g)
        for (int n = 0; n < AssetCount(FCtx, g); ++n) {
            if (!a->TryLoadRecord(g, n) || !a->ApplicSec179Cost(InYearIndexYear))
                continue;
            qint64 amount = RoundEven(a->Cost().AsInt() * a->PercentBus.AsReal()) - a->Sec179().AsInt();
            amount -= lessITC ? a->ITC : a->SpecAllowance().AsInt();
            test.CurrentYearCost += amount;
            // Acquisitions on or after the last-quarter start count in the numerator as well as
            // the total.
            if (a->DateAcq.AsDate() >= lastQuarter)
                test.LastQuarterCost += amount;
        }
    return test;
}

void TMidQtrConvention::Make40PercentDiagnostics(bool newValue) const
{
    // Without a diagnostics sink nothing is recorded.
    if (!Diagnostics)
        return;
    const TProgramSettings& ops = FCtx.CalcOps;
    const bool program = ops.ProgramDeterminesMidQtr;
    Diagnostics->Add(u"Mid-Quarter Convention: Application of mid-quarter convention to current year acquisitions is "
                     u"under %1 control. Override to allow users to control mid-quarter %2 checked."_s
                         .arg(program ? u"program"_s : u"user"_s, program ? u"is not"_s : u"is"_s));
    // The percentage line is written only when Do40PercentCalculation ran.
    if (program)
        Diagnostics->Add(u"%1% of assets (Last Quarter Assets [%2] / Total Assets [%3]) were acquired in the last "
                         u"quarter of the year. Mid-quarter convention %4."_s
                             .arg(FTest.PercentText(), QString::number(FTest.LastQuarterCost),
                                  QString::number(FTest.CurrentYearCost),
                                  newValue ? u"applies"_s : u"does not apply"_s));
    Diagnostics->Add(u"MACRS depreciation is calculated by %1. Override to force use of IRS tables %2 checked."_s.arg(
        ops.UseIRSTables ? u"reference to tables"_s : u"formula"_s, ops.UseIRSTables ? u"is"_s : u"is not"_s));
    Diagnostics->Add(u"Internal book straight line depreciation is calculated based on %1. Override to force "
                     u"differences to be recovered in last year %2 checked."_s
                         .arg(ops.StraightLineOption ? u"original cost and original life"_s
                                                     : u"remaining life and undepreciated balance"_s,
                              ops.StraightLineOption ? u"is"_s : u"is not"_s));
}

// Stores newValue in the options and in ceOver40PercentInLastQtr, posting a notice through
// OnNotice when one applies. Returns true only under ccpUserDeterminesMidQtr when the stored
// decision was mid-quarter; CalcTotals passes that result to RecalcMidQtr as the request to clear
// asset flags.
bool TMidQtrConvention::NotifyUserOfCalcChange(bool newValue, bool oldValue, TCalcsChangedPrompt userPrompt)
{
    // Init and if-changed prompts stop here when nothing changed, leaving the stored value
    // untouched.
    if ((userPrompt == ccpInit || userPrompt == ccpIfChanged) && newValue == oldValue)
        return false;
    bool result = false;
    QString notice;
    if (userPrompt == ccpUserDeterminesMidQtr) {
        result = oldValue;
        notice = oldValue
                     ? u"All current assets previously marked as mid-quarter convention have been changed to half-year "
                       u"convention.  You should override any assets which need to be calculated as mid-quarter by "
                       u"checking the mid-quarter box at the bottom of the maintenance screen."_s
                     : u"Half-year convention is now being used for MACRS calculations on current year acquisitions. "
                       u"Override to force mid-quarter by checking the mid-quarter box on the asset screen for each "
                       u"applicable asset."_s;
    } else if (userPrompt != ccpInit) {
        // Every prompt other than init announces the new decision; an init run stores a change
        // silently.
        notice = newValue ? u"More than 40% of current year acquisitions have been acquired in the fourth quarter.  "
                            u"MACRS depreciation on all current year acquisitions will now be calculated using "
                            u"mid-quarter convention."_s
                          : u"Less than 40% of current year acquisitions have been acquired in the fourth quarter.  "
                            u"MACRS depreciation on all current year acquisitions will now be calculated according to "
                            u"the half-year convention."_s;
    }
    if (!notice.isEmpty() && OnNotice)
        OnNotice(notice);
    // Stored even when no notice is shown, so RecalcMidQtr reads the new decision for every asset
    // that follows.
    FCtx.CalcOps.SetOver40PercentInLastQtr(newValue);
    // The element is what the options are read from again at the next set-up.
    FCtx.Dm.ceOver40PercentInLastQtr->SetBoolean(FCtx.CalcOps.Over40PercentInLastQtr());
    return result;
}

bool TMidQtrConvention::CalcMidQtrAt40Percent(TCalcsChangedPrompt userPrompt)
{
    const TProgramSettings& ops = FCtx.CalcOps;
    // A user-controlled run starts from false, any other from the stored decision; the program's
    // own test replaces either when it runs.
    bool newValue = userPrompt == ccpUserDeterminesMidQtr ? false : ops.Over40PercentInLastQtr();
    // Reset so Test() reports zeros when the program does not decide.
    FTest = {};
    if (ops.ProgramDeterminesMidQtr) {
        FTest = Do40PercentCalculation();
        newValue = FTest.Over40Percent();
    }
    Make40PercentDiagnostics(newValue);
    // Once the preparer has taken the convention over, the options no longer
    // answer what the program had decided; the flags it set must still be
    // cleared, so the decision is read as it was stored.
    const bool oldValue = userPrompt == ccpUserDeterminesMidQtr ? FCtx.Dm.ceOver40PercentInLastQtr->AsBoolean()
                                                                : ops.Over40PercentInLastQtr();
    return NotifyUserOfCalcChange(newValue, oldValue, userPrompt);
}

// ---------------------------------------------------------------- TclcZaz

TclcZaz::TclcZaz(TZazContext& ctx, Tdm4562& dm4562)
    : TclcSchedule(ctx.Dm.soAssetGroups), FCtx(ctx), FDm4562(dm4562)
{
}

void TclcZaz::InitializeTotals()
{
    // Blanked so the element stays empty when WriteTotals finds no asset with section 179 cost.
    FDm4562.ceBrdgSec179CostClc->SetText(QString());
    FTotalZone179.Clear();
    FfsSec199A.clear();
    FSec179Cost = 0;
    FAnySec179Cost = false;
    FSec199UBIA = 0;
    FAnySec199A = false;
    FRegMACRS = 0;
    FAMTMACRS = 0;
    FAnyMACRS = false;
    // Group Sec179 and zone columns are cleared only when this run rewrites them; CalcTotals then
    // fills only the cells some asset contributed to.
    if (CalcSections.Contains(clcCurrSec179)) {
        TCalcSchedule& groups = *FCtx.Dm.soAssetGroups;
        const QStringList columns = {u"Sec179"_s, u"GoZone"_s, u"EntZone"_s, u"NYLZone"_s, u"DAZone"_s};
        groups.ClearColumns(columns);
    }
    if (CalcSections.Contains(clcAll) || CalcSections.Contains(clcInterim)) {
        FDm4562.so4562ZoneProperty->Clear();
        // These are only ever added to by a run; each run starts them afresh.
        BlankOutElements({FDm4562.ceSec199UBIA, FDm4562.ceBrdgRegMACRS, FDm4562.ceBrdgAMTMACRS});
    }
    JDebug.Send(u"Init.  Dm4562.ceSec199UBIA"_s, FDm4562.ceSec199UBIA->Text());
}

void TclcZaz::AddSec199A(const TAsset& a)
{
    const QChar type = FCtx.Host.ClientType;
    if (type != u'F' && type != u'I' && type != u'P' && type != u'S')
        return;
    if (!a.IsSec199AUBIAAsset())
        return;
    const qint64 cost = a.bkCost[biReg].AsInt();
    AddTo(FSec199UBIA, FAnySec199A, cost);
    if (type != u'F' && type != u'I')
        return;
    static const char16_t letters[] = {0, u'C', u'E', u'F', 0, u'4'};
    const int activity = a.Form4562.Activity();
    // An activity outside 1 to 5, or one whose table entry is zero, gets no item, though its cost
    // is already in the total.
    if (activity < 1 || activity > 5 || !letters[activity])
        return;
    const QString key = QChar(letters[activity]) + a.Form4562.Index4562;
    // Linear search; a repeated key adds to the existing item's basis instead of creating a second
    // item.
    for (TSec199AItem& item : FfsSec199A)
        if (item.Key == key) {
            item.Basis += cost;
            return;
        }
    FfsSec199A.push_back({key, cost});
}

// Requires FCtx.Asset to be loaded. Settles the asset's mid-quarter flag, recomputes each kept
// book and writes back only the books whose results changed, then adds regular and AMT MACRS for
// the bridge totals.
void TclcZaz::RecalcMidQtr(bool clearMidQtr)
{
    if (!FCtx.Asset)
        throw Exception(u"No asset is loaded to compute"_s);
    TAsset& a = *FCtx.Asset;
    const int g = a.gi;
    const int n = a.ai;

    if (a.CurrAcq() == caCurrent) {
        bool flag = a.MidQtr;
        if (FCtx.CalcOps.ProgramDeterminesMidQtr) {
            a.BookIndex = biReg;
            const qint64 life = a.bkLife[biReg].AsInt();
            // Only MACRS-method assets whose regular life is not 27, 31 or 39 follow the program's
            // decision; the rest keep their own flag.
            if (IsMacrsLetter(a.bkMethod[biReg].AsChar()) && life != 27 && life != 31 && life != 39)
                flag = FCtx.CalcOps.Over40PercentInLastQtr();
        } else if (clearMidQtr && a.MidQtr) {
            flag = false;
        }
        // The MidQtr cell is written only when the flag changes, so unchanged assets leave the
        // schedule untouched.
        if (flag != a.MidQtr) {
            FCtx.Dm.soAssetGroups->GetEmbSch(g, 0)->GetSchItem(n, u"MidQtr")->SetText(YorN(flag));
            a.MidQtr = flag;
        }
    }

    // Interim runs skip the diagnostics period.
    const TAssetCalcPeriods periods = CalcSections.Contains(clcInterim)
                                          ? TAssetCalcPeriods{acCurrent, acNext}
                                          : TAssetCalcPeriods{acCurrent, acNext, acDiags};
    for (TBookIndex book : AllBooks) {
        if (!FCtx.CalcOps.BooksToKeep.Contains(book))
            continue;
        a.BookIndex = book;
        RecalcAssetZaz(FCtx, periods);
        // Each book's results go to their own row; comparing first keeps BooksWritten a count of
        // real changes.
        const int row = a.FindBookRow(g, n, book);
        if (!a.StoredResultsEqual(g, n, row)) {
            a.UpdateDepreciationSch(g, n, row);
            ++BooksWritten;
        }
    }

    // MACRS totals need the AMT book kept and MACRS methods on both books; only the regular add
    // sets FAnyMACRS, which suffices because both amounts are added together.
    if (FCtx.CalcOps.BooksToKeep.Contains(biAMT) && IsMacrsLetter(a.bkMethod[biReg].AsChar()) &&
        IsMacrsLetter(a.bkMethod[biAMT].AsChar())) {
        AddTo(FRegMACRS, FAnyMACRS, a.bkZaz[biReg][0].AsInt());
        FAMTMACRS += a.bkZaz[biAMT][0].AsInt();
    }
}

// Resets the totals, settles the mid-quarter decision on full runs before any asset is recomputed,
// then walks every group and asset summing section 179, zone and 199A figures and writing each
// group's cells before WriteTotals posts the bridge amounts.
void TclcZaz::CalcTotals()
{
    InitializeTotals();
    // Counts every record visited, including those that fail to load.
    TotalRecordCount = 0;
    BooksWritten = 0;
    FMidQtrTest = {};
    if (CalcSections.Contains(clcDiag) && Diagnostics)
        Diagnostics->ClearAssetDiags();
    if (CalcSections.Contains(clcAll))
        FCtx.CalcMessages.clear();

    // Stays false unless a full run's mid-quarter step asks RecalcMidQtr to clear flags.
    bool clearMidQtr = false;
    if (CalcSections.Contains(clcAll)) {
        if (Diagnostics)
            Diagnostics->LoadAndClear4562Diags(false);
        TMidQtrConvention midQtr(FCtx);
        midQtr.Diagnostics = Diagnostics;
        midQtr.OnNotice = OnNotice;
        clearMidQtr = midQtr.CalcMidQtrAt40Percent(UserPrompt);
        FMidQtrTest = midQtr.Test();
    }

    const bool books = CalcSections.Contains(clcAll) || CalcSections.Contains(clcInterim);
    const bool groupSec179 = CalcSections.Contains(clcCurrSec179);
    // The group Sec179 column follows the book shown on screen, while the zone columns and bridge
    // totals use the regular book.
    const TBookIndex screenBook = GetBookIndex(FCtx.Dm.ceScreenBook->Text());
    TCalcSchedule& groups = *FCtx.Dm.soAssetGroups;
    // Columns are looked up only when group cells will be written.
    const int cSec179 = groupSec179 ? groups.ColumnIndex(u"Sec179") : -1;
    std::array<int, 4> cZone{};
    if (groupSec179)
        for (size_t z = 0; z < cZone.size(); ++z)
            cZone[z] = groups.ColumnIndex(kZoneColumns[z]);

    TCurrentAsset asset(FCtx);
    TAsset& a = *asset;
    for (int i = 0; i < groups.RowCount(); ++i) {
        FGroupIndex = i;
        qint64 sec179 = 0;
        bool anySec179 = false;
        std::array<qint64, 4> zones{};
        std::array<bool, 4> anyZone{};
        for (int j = 0; j < AssetCount(FCtx, i); ++j) {
            FAssetIndex = j;
            ++TotalRecordCount;
            // One bad entry leaves its asset out, as stored; the rest of
            // the register is still computed.
            if (!a.TryLoadRecord(i, j)) {
                if (CalcSections.Contains(clcDiag) && Diagnostics)
                    Diagnostics->GenerateDiagnostics(i, j);
                continue;
            }
            a.SetSpecAllClc();
            a.SetStimulusClc();
            if (books) {
                RecalcMidQtr(clearMidQtr);
                AddSec199A(a);
            }
            // RecalcMidQtr leaves BookIndex on the last kept book, so the regular book is set
            // again before the section 179 checks.
            a.BookIndex = biReg;
            if (a.ApplicSec179Cost(InYearIndexYear)) {
                const qint64 cost = BusinessCost(a, a.Cost().AsInt());
                AddTo(FSec179Cost, FAnySec179Cost, cost);
                FTotalZone179.Update(a);
                // Each zone column gets the business cost of its zone's assets; e.g. two GoZone
                // assets of business cost 4000 and 6000 put 10000 in GoZone.
                const int z = ZoneIndex(a.Zone179);
                if (groupSec179 && z >= 0)
                    AddTo(zones[size_t(z)], anyZone[size_t(z)], cost);
            }
            // Only current-year acquisitions with a positive election on the screen book count
            // toward the group's Sec179 cell.
            if (groupSec179 && a.CurrAcq() == caCurrent && a.bkSec179[screenBook].AsInt() > 0)
                AddTo(sec179, anySec179, a.bkSec179[screenBook].AsInt());
            if (CalcSections.Contains(clcDiag) && Diagnostics)
                Diagnostics->GenerateDiagnostics(i, j);
        }
        // Cells nothing contributed to keep the blank InitializeTotals gave them.
        if (groupSec179) {
            TCalcRow& row = *groups.Row(i);
            if (anySec179)
                row.Cell(cSec179).SetText(QString::number(sec179));
            for (size_t z = 0; z < zones.size(); ++z)
                if (anyZone[z])
                    row.Cell(cZone[z]).SetText(QString::number(zones[z]));
        }
    }
    WriteTotals();
    if (CalcSections.Contains(clcDiag) && Diagnostics)
        Diagnostics->SortAssetDiags();
}

void TclcZaz::WriteTotals()
{
    Tdm4562& dm = FDm4562;
    const int year = FCtx.Host.TaxYear;
    if (FAnySec179Cost)
        dm.ceBrdgSec179CostClc->SetAmount(FSec179Cost - FTotalZone179.HalfCountedCost());
    // Both are blanked first and set only when zones add to them; e.g. zone extras of 120000 raise
    // the year's maximum by 120000.
    BlankOutElements({dm.ceBrdgMaxDollarLimit, dm.ceBrdgThreshholdCost});
    if (FTotalZone179.MaxExtraSec179Allowed() > 0)
        dm.ceBrdgMaxDollarLimit->SetAmount(GetSec179MaxValue(year) + FTotalZone179.MaxExtraSec179Allowed());
    if (FTotalZone179.MaxExtraThreshholdAllowed() > 0)
        dm.ceBrdgThreshholdCost->SetAmount(FTotalZone179.MaxExtraThreshholdAllowed() + Get4562Threshhold(year));
    if (FAnySec199A)
        dm.ceSec199UBIA->SetAmount(dm.ceSec199UBIA->AsAmount() + FSec199UBIA);
    if (FAnyMACRS) {
        dm.ceBrdgRegMACRS->SetAmount(dm.ceBrdgRegMACRS->AsAmount() + FRegMACRS);
        dm.ceBrdgAMTMACRS->SetAmount(dm.ceBrdgAMTMACRS->AsAmount() + FAMTMACRS);
    }
}

// ---------------------------------------------------------------- kept sums

QString TRowsStamp::DatesKey(const TZazContext& ctx)
{
    // Joins the tax year with the current year's start and stop, so a change to any of them breaks
    // a stamp.
    const TZazYearDates& year = ctx.ProgDates->CurrYear();
    return QString::number(ctx.Host.TaxYear) + u' ' + year.Start().As8Str() + u' ' + year.Stop().As8Str();
}

// A stamp holds only for the same table and skipped row, with no rows added or removed and no
// other row changed since it was taken, and with the same dates. Changes to the skipped row are
// ignored because callers add that row's figures separately each time.
bool TRowsStamp::Holds(const TCalcSchedule& table, int skipped, const TZazContext& ctx) const
{
    if (FTable != &table || FSkipped != skipped || table.RowsChanged() > FAt)
        return false;
    for (int r = 0; r < table.RowCount(); ++r)
        if (r != skipped && table.Row(r)->Changed() > FAt)
            return false;
    return DatesKey(ctx) == FDates;
}

void TRowsStamp::Take(const TCalcSchedule& table, int skipped, const TZazContext& ctx)
{
    FTable = &table;
    FSkipped = skipped;
    FAt = TCalcSchedule::ChangeClock();
    FDates = DatesKey(ctx);
}

// ---------------------------------------------------------------- the grid

qint64 TGridSec179::Limit(TBookIndex book) const
{
    // Counts the current grid's cost and the other groups' cost against the year's limit.
    return Sec179LimitOfYear(FCtx.Host.TaxYear, book, FCurrGridCost + FOtherGroupsCost, FTotalZone179);
}

// Rebuilds the used total and zone costs from the group rows, taking the current group's election
// from the live grid sum instead of its stored cell, and returns what remains for the current
// group: limit 1000000, other groups 300000 and current grid 50000 give 1000000 + 50000 - 350000 =
// 700000.
qint64 TGridSec179::GetAvailableToGroup(TBookIndex book)
{
    FTotUsed = 0;
    FTotalZone179.Clear();
    TCalcSchedule& groups = *FCtx.Dm.soAssetGroups;
    const int current = groups.Current();
    const int cSec179 = groups.ColumnIndex(u"Sec179");
    std::array<int, 4> cZone{};
    for (size_t z = 0; z < cZone.size(); ++z)
        cZone[z] = groups.ColumnIndex(kZoneColumns[z]);
    std::array<TZone179*, 4> zones = {&FTotalZone179.FGoZone, &FTotalZone179.FEnterprise, &FTotalZone179.FNYLZone,
                                      &FTotalZone179.FDisasterZone};
    for (int g = 0; g < groups.RowCount(); ++g) {
        const TCalcRow& row = *groups.Row(g);
        FTotUsed += g == current ? FCurrGridSec179 : AmountOf(row.Cell(cSec179).Text());
        for (size_t z = 0; z < zones.size(); ++z)
            zones[z]->FCost += AmountOf(row.Cell(cZone[z]).Text());
    }
    return Limit(book) + FCurrGridSec179 - FTotUsed;
}

// Same totals without adding back the current group's election: 650000 in the example above.
qint64 TGridSec179::GetTotalAvailable(TBookIndex book)
{
    GetAvailableToGroup(book);
    return Limit(book) - FTotUsed;
}

// A row whose asset type starts with an auto-limited letter is capped at its AutoMaxSec179 cell;
// any other type, or a blank one, takes the row's available amount.
qint64 TGridSec179::AvailableToAsset(int gridRow) const
{
    TCalcSchedule& grid = *FCtx.Dm.soAssetGrid;
    const qint64 available = grid.GetSchItem(gridRow, u"AvailableSec179")->AsAmount();
    const QString type = grid.GetSchItem(gridRow, u"AssetType")->Text().trimmed();
    if (!type.isEmpty() && IsAutoLimited(type[0]))
        return std::min(available, grid.GetSchItem(gridRow, u"AutoMaxSec179")->AsAmount());
    return available;
}

namespace {

// A grid recalculation writes into the grid, which may ask for another.
bool GridBusy = false;

// Sets the flag for one scope; the destructor clears it even when the recalculation throws.
class TGridBusy {
public:
    TGridBusy() { GridBusy = true; }
    ~TGridBusy() { GridBusy = false; }
};

}  // namespace

// Fails at construction when the data module has no asset grid, so later members can dereference
// it.
TclcZazGrid::TclcZazGrid(TZazContext& ctx) : TclcSchedule(ctx.Dm.soAssetGrid), FCtx(ctx), FGridSec179(ctx)
{
    if (!ctx.Dm.soAssetGrid)
        throw ECalcError(u"The depreciation data module has no asset grid"_s);
}

// Sums the business cost of applicable section 179 assets in every group but currentGroup into
// FOtherGroupsCost, reusing the last sum while FOtherGroups still holds for that group.
void TclcZazGrid::CostOfOtherGroups(int currentGroup)
{
    const TCalcSchedule& groups = *FCtx.Dm.soAssetGroups;
    if (FOtherGroups.Holds(groups, currentGroup, FCtx))
        return;
    FGridSec179.FOtherGroupsCost = 0;
    TCurrentAsset a(FCtx);
    a->BookIndex = biReg;
    for (int g = 0; g < GroupCount(FCtx); ++g) {
        if (g == currentGroup)
            continue;
        for (int n = 0; n < AssetCount(FCtx, g); ++n) {
            if (a->TryLoadRecord(g, n) && a->ApplicSec179Cost(InYearIndexYear))
                FGridSec179.FOtherGroupsCost += BusinessCost(*a, a->Cost().AsInt());
        }
    }
    // Reading the assets stamps nothing, so the stamp taken now holds until
    // one of them changes.
    FOtherGroups.Take(groups, currentGroup, FCtx);
}

void TclcZazGrid::CalcTotals()
{
    // A nested call made while the grid is being written returns at once.
    if (GridBusy)
        return;
    TGridBusy busy;
    FTotCost = 0;
    FTotZaz = 0;
    FGridSec179.FCurrGridSec179 = 0;
    FGridSec179.FCurrGridCost = 0;
    // The other groups' cost must be current before Limit uses it.
    CostOfOtherGroups(FCtx.Dm.soAssetGroups->Current());

    TCalcSchedule& grid = *FCtx.Dm.soAssetGrid;
    const TBookIndex screenBook = GetBookIndex(FCtx.Dm.ceScreenBook->Text());
    const int cAutoMax = grid.ColumnIndex(u"AutoMaxSec179");
    TCurrentAsset asset(FCtx);
    TAsset& a = *asset;
    a.BookIndex = screenBook;
    for (int i = 0; i < grid.RowCount(); ++i) {
        if (TJDebug::Enabled())
            JDebug.Send(u"============ "_s + QString::number(i) + u" =============="_s, QString());
        // Each grid row is loaded, recomputed for the current and next periods and written back.
        a.LoadGridRecord(i);
        a.SetSpecAllClc();
        a.SetStimulusClc();
        RecalcAssetZaz(FCtx, {acCurrent, acNext});
        if (a.CurrAcq() == caCurrent) {
            FGridSec179.FCurrGridSec179 += a.Sec179().AsInt();
            if (a.ApplicSec179Cost(InYearIndexYear))
                FGridSec179.FCurrGridCost += BusinessCost(a, a.Cost().AsInt());
            // Vehicles get their auto maximum shown; any other current acquisition has the cell
            // cleared.
            grid.Row(i)->Cell(cAutoMax).SetText(IsVehicle(a.AssetType.AsChar()) ? a.AutoMaxSec179().AsStr()
                                                                                 : QString());
        }
        // The cost total counts only assets whose disposal is caNext or caUndefined.
        if (a.CurrDisp() == caNext || a.CurrDisp() == caUndefined)
            FTotCost += a.Cost().AsInt();
        FTotZaz += a.ZazPlus30(a.YearIndex()) + a.ApplicSec179(InYearIndexYear);
        a.UpdateGridZaz(i);
    }

    // Runs after the loop because the group figure depends on the sums over all grid rows.
    const qint64 available = FGridSec179.GetAvailableToGroup(screenBook);
    const int cAvailable = grid.ColumnIndex(u"AvailableSec179");
    const int cSec179 = grid.ColumnIndex(u"Sec179");
    for (int i = 0; i < grid.RowCount(); ++i) {
        TCalcRow& row = *grid.Row(i);
        // Each row sees the group's remainder plus its own election: 700000 available, 50000
        // elected in the grid and 20000 on this row give 670000.
        row.Cell(cAvailable).SetText(
            QString::number(available + AmountOf(row.Cell(cSec179).Text()) - FGridSec179.FCurrGridSec179));
    }
}

// ---------------------------------------------------------------- the asset dialog

bool IsSec179RealProperty(const TAsset& a) { return a.AssetType.AsChar() == u'R'; }

TclcZazAsset::TclcZazAsset(TZazContext& ctx, TCalcSchedule* table) : TclcSchedule(table), FCtx(ctx) {}

// Totals, over every group except the current one, the applicable business cost and, for
// current-year acquisitions, each book's section 179, its real-property part and the zone costs.
void TclcZazAsset::CalcSec179OtherGroups()
{
    FOthSec179 = {};
    FOthRealPropSec179 = {};
    FOthZone.Clear();
    FOthSec179Cost = 0;
    const int current = FCtx.Dm.soAssetGroups->Current();
    TCurrentAsset a(FCtx);
    a->BookIndex = biReg;
    for (int g = 0; g < GroupCount(FCtx); ++g) {
        if (g == current)
            continue;
        for (int n = 0; n < AssetCount(FCtx, g); ++n) {
            if (a->TryLoadRecord(g, n) && a->ApplicSec179Cost(InYearIndexYear))
                FOthSec179Cost += BusinessCost(*a, a->Cost().AsInt());
            if (a->CurrAcq() != caCurrent)
                continue;
            for (TBookIndex book : AllBooks) {
                FOthSec179[book] += a->bkSec179[book].AsInt();
                if (IsSec179RealProperty(*a))
                    FOthRealPropSec179[book] += a->bkSec179[book].AsInt();
            }
            FOthZone.Update(*a);
        }
    }
}

// Requires FCtx.Asset; m and n locate the asset's book rows.
void TclcZazAsset::CalcRecord(int m, int n)
{
    if (!FCtx.Asset)
        throw Exception(u"No asset is loaded to compute"_s);
    TAsset& a = *FCtx.Asset;
    FAssetType = a.AssetType.AsChar();
    for (TBookIndex book : AllBooks) {
        if (!FCtx.CalcOps.BooksToKeep.Contains(book))
            continue;
        a.BookIndex = book;
        // The regular-book bonus is compared as text, so a change in it is written even when the
        // stored results match.
        const bool watchBonus = book == biReg && a.InStimulusPeriod();
        const QString bonusBefore = watchBonus ? a.BonusZaz.AsStr() : QString();
        RecalcAssetZaz(FCtx, {acCurrent, acNext});
        const int row = a.FindBookRow(m, n, book);
        const bool bonusChanged = watchBonus && a.BonusZaz.AsStr() != bonusBefore;
        if (bonusChanged || !a.StoredResultsEqual(m, n, row))
            a.UpdateDepreciationSch(m, n, row);
    }
    // Every book gets its auto maximum, kept or not, for GetSec179AvailableToAsset.
    for (TBookIndex book : AllBooks)
        FAutoMaxSec179[book] = BusinessCost(a, a.bkAutoMaxSec179[book].AsInt());
}

// For asset n of the current group, combines a cached sum of the group's other assets with the
// asset's own figures, then sets each book's available amount and the limitation naming what bound
// it.
void TclcZazAsset::CalcAvailableSec179(int n)
{
    TCalcSchedule& groups = *FCtx.Dm.soAssetGroups;
    const int current = groups.Current();
    TCalcSchedule& assets = *groups.GetEmbSch(current, 0);
    SetTable(&assets);
    TCurrentAsset a(FCtx);
    // The rest of the group is summed again only when its stamp, taken with n skipped, no longer
    // holds.
    if (!FRest.Stamp.Holds(assets, n, FCtx)) {
        FRest.Sec179 = {};
        FRest.RealPropSec179 = {};
        FRest.Zone.Clear();
        FRest.Sec179Cost = 0;
        for (int r = 0; r < AssetCount(FCtx, current); ++r) {
            a->BookIndex = biReg;
            if (r == n || !a->TryLoadRecord(current, r))
                continue;
            if (a->ApplicSec179Cost(InYearIndexYear)) {
                FRest.Zone.Update(*a);
                FRest.Sec179Cost += BusinessCost(*a, a->Cost().AsInt());
            }
            if (a->CurrAcq() != caCurrent)
                continue;
            const bool real = IsSec179RealProperty(*a);
            for (TBookIndex book : AllBooks) {
                FRest.Sec179[book] += a->bkSec179[book].AsInt();
                if (real)
                    FRest.RealPropSec179[book] += a->bkSec179[book].AsInt();
            }
        }
        FRest.Stamp.Take(assets, n, FCtx);
    }
    FCurrSec179 = FRest.Sec179;
    FCurrRealPropSec179 = FRest.RealPropSec179;
    FCurrZone = FRest.Zone;
    FCurrSec179Cost = FRest.Sec179Cost;
    TBookAmounts cost{};
    TBookAmounts sec179{};
    bool isReal = false;
    bool isHeavySUV = false;
    qint64 suvLimit = 0;

    a->BookIndex = biReg;
    // An index out of range or a record that fails to load leaves cost and election zero, so every
    // book gets 0 available with Cost as the limitation.
    if (n >= 0 && n < AssetCount(FCtx, current) && a->TryLoadRecord(current, n)) {
        if (a->ApplicSec179Cost(InYearIndexYear)) {
            FCurrZone.Update(*a);
            FCurrSec179Cost += BusinessCost(*a, a->Cost().AsInt());
        }
        isReal = IsSec179RealProperty(*a);
        for (TBookIndex book : AllBooks) {
            cost[book] = BusinessCost(*a, a->bkCost[book].AsInt());
            if (a->CurrAcq() != caCurrent)
                continue;
            sec179[book] = a->bkSec179[book].AsInt();
            FCurrSec179[book] += sec179[book];
            if (isReal)
                FCurrRealPropSec179[book] += sec179[book];
        }
        isHeavySUV = a->AssetType.AsChar() == u'S' && a->DateAcq.AsDate() >= d102304;
        suvLimit = a->SUVSec179Limit();
    }

    for (TBookIndex book : AllBooks) {
        // Over-elected elsewhere, the asset can take nothing; it is never told it has less.
        qint64& available = FSec179AvailableToAsset[book];
        // The asset's own election is added back because GetTotalAvailable already subtracts it:
        // cost 80000, 30000 left and 20000 elected give min(80000, 50000) = 50000, labelled
        // Available Section 179.
        available = std::max<qint64>(0, std::min(cost[book], GetTotalAvailable(book) + sec179[book]));
        FSec179RealAvailableToAsset[book] =
            isReal ? std::max<qint64>(0, std::min(cost[book], GetTotalRealPropAvailable(book) + sec179[book])) : 0;
        FLimitation[book] = available == cost[book] ? u"Cost"_s : u"Available Section 179"_s;
        // Applied after the limitation above, so a lower SUV limit replaces both the amount and
        // its label.
        if (isHeavySUV && suvLimit < available) {
            available = suvLimit;
            FLimitation[book] = u"Heavy SUV"_s;
        }
    }
    JDebug.Send(u"Setting FSec179AvailableToAsset["_s + BookName(biReg) + u']', FSec179AvailableToAsset[biReg]);
    JDebug.Send(u"ActualCost["_s + BookName(biReg) + u']', cost[biReg]);
    JDebug.Send(u"Sec179Available["_s + BookName(biReg) + u']', GetTotalAvailable(biReg));
    JDebug.Send(u"ActualSec179["_s + BookName(biReg) + u']', sec179[biReg]);
    JDebug.Send(u"Setting FSec179RealAvailableToAsset["_s + BookName(biReg) + u']', FSec179RealAvailableToAsset[biReg]);
    JDebug.Send(u"Sec179RealPropAvailable["_s + BookName(biReg) + u']', GetTotalRealPropAvailable(biReg));
    JDebug.Send(u"FLimitation["_s + BookName(biReg) + u']', FLimitation[biReg]);
}

qint64 TclcZazAsset::GetTotalUsed(TBookIndex book) const { return FCurrSec179[book] + FOthSec179[book]; }

// Joins the zone costs of other groups and the current group so the limit sees register-wide
// figures.
qint64 TclcZazAsset::GetTotalAvailable(TBookIndex book) const
{
    TTotalZone179 zones;
    zones.Add(FOthZone);
    zones.Add(FCurrZone);
    return Sec179LimitOfYear(FCtx.Host.TaxYear, book, FCurrSec179Cost + FOthSec179Cost, zones) - GetTotalUsed(book);
}

qint64 TclcZazAsset::GetTotalRealPropUsed(TBookIndex book) const
{
    return FCurrRealPropSec179[book] + FOthRealPropSec179[book];
}

qint64 TclcZazAsset::GetTotalRealPropAvailable(TBookIndex book) const
{
    // Outside those years qualified real property shares the general limit.
    if (!RealPropertyLimitApplies(FCtx.Host.TaxYear))
        return GetTotalAvailable(book);
    // RealPropertySec179Limit is taken whole, without zone extras or the cost threshold.
    return RealPropertySec179Limit - GetTotalRealPropUsed(book);
}

// Call after CalcRecord and CalcAvailableSec179, which set FAssetType, FAutoMaxSec179 and
// FSec179AvailableToAsset; an auto-limited type whose available amount reaches the auto maximum is
// cut to it and relabelled.
qint64 TclcZazAsset::GetSec179AvailableToAsset(TBookIndex book)
{
    qint64 available = FSec179AvailableToAsset[book];
    if (IsAutoLimited(FAssetType) && available >= FAutoMaxSec179[book]) {
        available = FAutoMaxSec179[book];
        FLimitation[book] = u"Maximum depreciation for Auto"_s;
    }
    return available;
}
