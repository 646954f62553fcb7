#pragma once
// The register as a whole: the run over every asset of every group that
// decides the mid-quarter convention, recomputes every kept book, writes the
// changed book rows back and totals what Form 4562 needs (the cost of
// Section 179 property with the zone property that raises the limits, the
// Section 199A basis, the current MACRS depreciation); the asset grid's
// totals with the Section 179 still available to each row; and the asset
// dialog's Section 179 availability per book and what limits it.
//
// Section 179 availability follows Form 4562 Part I: the year's dollar limit
// (raised by zone property in the regular book), reduced dollar for dollar
// by the cost of Section 179 property above the year's threshold, less what
// the client's assets already took.

#include "modules/depreciation/engine/clZazCalc.h"

#include "host/runtime/calc/Calculator.h"

#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <vector>

class TAsset;
class TCalcSchedule;
class TZazContext;
class Tdm4562;

// How the mid-quarter test reports a change of its result.
enum TCalcsChangedPrompt { ccpInit, ccpIfChanged, ccpProgramDeterminesMidQtr, ccpUserDeterminesMidQtr };

// The diagnostics a run over the register feeds, when the client keeps them:
// the general list (the 40 % test, the options in force, the Form 4562
// overrides) and the asset findings.
class IZazDiagnostics {
public:
    virtual ~IZazDiagnostics() = default;
    // true drops the general lines about Form 4562, false keeps only those.
    virtual void LoadAndClear4562Diags(bool remove4562) = 0;
    virtual void Add(const QString& message) = 0;
    virtual void Generate4562Diags() = 0;
    virtual void ClearAssetDiags() = 0;
    // Checks the stored asset just loaded into the context's current asset.
    virtual void GenerateDiagnostics(int gi, int ai) = 0;
    virtual void SortAssetDiags() = 0;
};

// An information box for the preparer; none shows nothing.
using TZazNotice = std::function<void(const QString&)>;

// ---------------------------------------------------------------- zones

class TZone179 {
public:
    qint64 FCost = 0;
    void Clear() { FCost = 0; }
    // Adds the current book's cost times the business percentage.
    void Update(const TAsset& asset);
};

// Section 179 property in the Gulf Opportunity Zone ("GO"), an enterprise
// zone ("Ent"), the New York Liberty Zone ("NYL") or a disaster area ("DA").
class TTotalZone179 {
public:
    TZone179 FGoZone;
    TZone179 FEnterprise;
    TZone179 FNYLZone;
    TZone179 FDisasterZone;

    // None for any other text.
    TZone179* GetZone(QStringView zoneID);
    void Clear();
    // The asset's zone takes its cost; nothing for an asset in no zone.
    void Update(const TAsset& asset);
    void Add(const TTotalZone179& other);
    // What the zones add to the dollar limit and to the threshold.
    qint64 MaxExtraSec179Allowed() const;
    qint64 MaxExtraThreshholdAllowed() const;
    // Enterprise and Liberty Zone property counts at half toward the threshold.
    qint64 HalfCountedCost() const { return (FEnterprise.FCost + FNYLZone.FCost) / 2; }
};

// The year's dollar limit of a book after the phase-out: the tax year's limit
// (and in the regular book the zones' additions to it and to the threshold),
// reduced by the cost of Section 179 property above the threshold.
qint64 Sec179LimitOfYear(int taxYear, TBookIndex book, qint64 costOfSec179Property, const TTotalZone179& zones);

// The separate limit on qualified real property, for tax years 2010 to 2015.
inline constexpr qint64 RealPropertySec179Limit = 250000;
bool RealPropertyLimitApplies(int taxYear);

// ---------------------------------------------------------------- mid-quarter

// Current-year acquisitions that count toward the 40 % test, and those of
// the last quarter of the year.
struct TMidQtrTest {
    qint64 CurrentYearCost = 0;
    qint64 LastQuarterCost = 0;
    // More than 40 % of the year's cost in its last quarter: exactly 40 % is not.
    bool Over40Percent() const { return CurrentYearCost > 0 && LastQuarterCost * 5 > CurrentYearCost * 2; }
    // "45.1234", or "0" when the year has no cost.
    QString PercentText() const;
};

// The 40 % test and what its result changes.
class TMidQtrConvention {
public:
    explicit TMidQtrConvention(TZazContext& ctx) : FCtx(ctx) {}
    IZazDiagnostics* Diagnostics = nullptr;
    TZazNotice OnNotice;

    // Runs the test (when the program decides the convention), reports it
    // and stores the new result. Answers whether every current asset's
    // mid-quarter flag must now be cleared.
    bool CalcMidQtrAt40Percent(TCalcsChangedPrompt userPrompt);
    // The first day of the last quarter of the current year.
    TZazDay LastQuarterStart() const;
    TMidQtrTest Do40PercentCalculation();
    void Make40PercentDiagnostics(bool newValue) const;
    bool NotifyUserOfCalcChange(bool newValue, bool oldValue, TCalcsChangedPrompt userPrompt);
    const TMidQtrTest& Test() const { return FTest; }

private:
    TZazContext& FCtx;
    TMidQtrTest FTest;
};

// ---------------------------------------------------------------- the register

// Section 199A basis of one Form 4562 activity entry: the activity's letter
// ("C", "E", "F", "4") followed by the entry's index, and the basis.
struct TSec199AItem {
    QString Key;
    qint64 Basis = 0;
};

class TclcZaz final : public TclcSchedule {
public:
    // The calculator of the asset groups.
    TclcZaz(TZazContext& ctx, Tdm4562& dm4562);

    TCalcsChangedPrompt UserPrompt = ccpInit;
    TCalcSections CalcSections{clcAll, clcCurrSec179};
    IZazDiagnostics* Diagnostics = nullptr;
    TZazNotice OnNotice;

    void InitializeTotals();
    void CalcTotals() override;
    // For the context's current asset, loaded from the register: decides its
    // mid-quarter flag, recomputes every kept book and writes back the book
    // rows that changed; adds its current MACRS depreciation to the run's
    // totals, which CalcTotals writes into Form 4562.
    void RecalcMidQtr(bool clearMidQtr);
    void Rollover() override {}

    const TTotalZone179& TotalZone179() const { return FTotalZone179; }
    const std::vector<TSec199AItem>& fsSec199A() const { return FfsSec199A; }
    // Of the last run.
    int TotalRecordCount = 0;
    int BooksWritten = 0;
    const TMidQtrTest& MidQtrTest() const { return FMidQtrTest; }

private:
    void AddSec199A(const TAsset& asset);
    void WriteTotals();

    TZazContext& FCtx;
    Tdm4562& FDm4562;
    int FGroupIndex = -1;
    int FAssetIndex = -1;
    TTotalZone179 FTotalZone179;
    std::vector<TSec199AItem> FfsSec199A;
    TMidQtrTest FMidQtrTest;
    qint64 FSec179Cost = 0;
    bool FAnySec179Cost = false;
    qint64 FSec199UBIA = 0;
    bool FAnySec199A = false;
    qint64 FRegMACRS = 0;
    qint64 FAMTMACRS = 0;
    bool FAnyMACRS = false;
};

// ---------------------------------------------------------------- kept sums

// When sums kept over the rows of a table, all but one, still hold: no row
// was added, removed or moved and none of the rows counted changed since,
// for the same year's dates. Asked on every entry, so it reads no values.
class TRowsStamp {
public:
    bool Holds(const TCalcSchedule& table, int skipped, const TZazContext& ctx) const;
    void Take(const TCalcSchedule& table, int skipped, const TZazContext& ctx);
    void Drop() { FTable = nullptr; }

private:
    static QString DatesKey(const TZazContext& ctx);
    const TCalcSchedule* FTable = nullptr;
    int FSkipped = -1;
    quint64 FAt = 0;
    QString FDates;
};

// ---------------------------------------------------------------- the grid

class TGridSec179 {
public:
    explicit TGridSec179(TZazContext& ctx) : FCtx(ctx) {}

    // Section 179 of the grid's assets acquired in the current year, and
    // their Section 179 property cost.
    qint64 FCurrGridSec179 = 0;
    qint64 FCurrGridCost = 0;
    // The Section 179 property cost of the other groups.
    qint64 FOtherGroupsCost = 0;

    // What the group's assets may take together in the book.
    qint64 GetAvailableToGroup(TBookIndex book);
    // What is left in the book once every group's Section 179 is counted.
    qint64 GetTotalAvailable(TBookIndex book);
    qint64 TotalUsed() const { return FTotUsed; }
    // The row's "AvailableSec179", not more than its automobile limit.
    qint64 AvailableToAsset(int gridRow) const;
    const TTotalZone179& TotalZone179() const { return FTotalZone179; }

private:
    qint64 Limit(TBookIndex book) const;
    TZazContext& FCtx;
    qint64 FTotUsed = 0;
    TTotalZone179 FTotalZone179;
};

class TclcZazGrid final : public TclcSchedule {
public:
    // The calculator of the asset grid: the shown group in the shown book.
    explicit TclcZazGrid(TZazContext& ctx);

    void CalcTotals() override;
    qint64 TotZaz() const { return FTotZaz; }
    qint64 TotCost() const { return FTotCost; }
    TGridSec179& Sec179() { return FGridSec179; }

private:
    // Kept while the group on screen and the other groups stay as they are.
    void CostOfOtherGroups(int currentGroup);
    TRowsStamp FOtherGroups;
    TZazContext& FCtx;
    qint64 FTotZaz = 0;
    qint64 FTotCost = 0;
    TGridSec179 FGridSec179;
};

// ---------------------------------------------------------------- the asset dialog

// Whether a Section 179 deduction the asset takes is one on qualified real
// property: it counts against that property's own limit in the years there
// is one, and the return elects to treat the property as Section 179
// property.
bool IsSec179RealProperty(const TAsset& a);

class TclcZazAsset final : public TclcSchedule {
public:
    explicit TclcZazAsset(TZazContext& ctx, TCalcSchedule* table = nullptr);

    // Once when the dialog opens: what the other groups took.
    void CalcSec179OtherGroups();
    // The context's current asset, asset n of group m: every kept book
    // recomputed and written back where it changed.
    using TclcSchedule::CalcRecord;
    void CalcRecord(int m, int n);
    // Asset n of the current group: what it may take per book.
    void CalcAvailableSec179(int n);
    void CalcTotals() override {}

    qint64 GetTotalUsed(TBookIndex book) const;
    qint64 GetTotalAvailable(TBookIndex book) const;
    qint64 GetTotalRealPropUsed(TBookIndex book) const;
    qint64 GetTotalRealPropAvailable(TBookIndex book) const;
    // Not more than the automobile limit for automobiles, trucks and vans.
    qint64 GetSec179AvailableToAsset(TBookIndex book);
    qint64 GetSec179RealAvailableToAsset(TBookIndex book) const { return FSec179RealAvailableToAsset[book]; }
    const QString& GetSec179Limitation(TBookIndex book) const { return FLimitation[book]; }

private:
    using TBookAmounts = std::array<qint64, BookCount>;
    TZazContext& FCtx;
    TBookAmounts FCurrSec179{};
    TBookAmounts FOthSec179{};
    TBookAmounts FCurrRealPropSec179{};
    TBookAmounts FOthRealPropSec179{};
    TBookAmounts FSec179AvailableToAsset{};
    TBookAmounts FSec179RealAvailableToAsset{};
    TBookAmounts FAutoMaxSec179{};
    // The regular book's Section 179 property cost, for the phase-out.
    qint64 FCurrSec179Cost = 0;
    qint64 FOthSec179Cost = 0;
    TTotalZone179 FOthZone;
    TTotalZone179 FCurrZone;
    std::array<QString, BookCount> FLimitation;
    QChar FAssetType = u' ';
    // The current group's figures but for the asset on screen, kept while
    // the rest of the group stays as it is: an entry reads only its asset.
    struct TGroupRest {
        TBookAmounts Sec179{};
        TBookAmounts RealPropSec179{};
        qint64 Sec179Cost = 0;
        TTotalZone179 Zone;
        TRowsStamp Stamp;
    };
    TGroupRest FRest;
};
