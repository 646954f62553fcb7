#pragma once
// The state one depreciation calculation runs in: the host's facts about the
// client, the data module's elements and tables it reads and writes, the year
// table (ProgDates), the calculation options (CalcOps) and the asset being
// computed (Asset). Everything that needs any of them is handed the context.

#include "modules/depreciation/engine/clZaz.h"

#include <QString>

#include <memory>
#include <vector>

class ICalcElement;
class TAsset;
class TCalcComponent;
class TCalcSchedule;

// The elements and tables of the depreciation data module ("DmDClc") that the
// engine uses, found by their names once. A name the layer lacks raises
// ECalcError naming it; the asset grid is optional (only the screens have it).
class TZazDataLink {
public:
    explicit TZazDataLink(TCalcComponent& layer);

    // "SHORTSCRN$"
    ICalcElement* ceFYBegin;
    ICalcElement* ceFYEnd;
    ICalcElement* ceCurrentShortYearBeginMo;
    ICalcElement* ceNextYearsShortYearEndMo;
    ICalcElement* cePriorShortYearBegin;
    ICalcElement* cePriorShortYearEnd;
    // "BOOKSTOKEEP$"
    ICalcElement* ceKeepAMT;
    ICalcElement* ceKeepACE;
    ICalcElement* ceKeepInt;
    ICalcElement* ceKeepState;
    ICalcElement* ceKeepOther;
    // "PROGRAMSETTINGS$"
    ICalcElement* ceSLOption;
    ICalcElement* ceMidQtrOption;
    ICalcElement* ceUseTaxTables;
    ICalcElement* ceScreenBook;
    ICalcElement* ceSpecAllLives;
    ICalcElement* ceSpecAllPercent;
    ICalcElement* ceStimulusLives;
    ICalcElement* ceFixSpecAll2023;
    // "SPECIALOPTIONS$"
    ICalcElement* ceSpecMidQtrMonths;
    // computed, not stored
    ICalcElement* ceOver40PercentInLastQtr;
    // "ASSETS$": groups, each with its assets, each with its book rows
    TCalcSchedule* soAssetGroups;
    TCalcSchedule* soAssetGrid;

    // The federal Form 4562 module's election to take 50 percent instead of
    // 100 percent after 09/27/17 ("Dm4562.ceSpecAllRetro50"); none until the
    // federal forms are linked, which reads as not elected.
    const ICalcElement* ceSpecAllRetro50 = nullptr;
    // The election of 40 percent instead of 100 percent for property acquired
    // after 01/19/25 ("PROGRAMSETTINGS$").
    ICalcElement* ceSpecAllElect40;
};

// A problem found while computing, for the diagnostics to show. Computing
// never stops for one; the figure it concerns is computed as the message says.
struct TZazCalcMessage {
    int gi = -1;
    int ai = -1;
    TBookIndex Book = biReg;
    QString AssetID;
    QString Description;
    QString Message;
    // An entry the engine could not read: the asset was left out of the run.
    bool Refused = false;
};

class TZazContext {
public:
    TZazContext(const TZazHost& host, TZazDataLink dm);
    ~TZazContext();
    TZazContext(const TZazContext&) = delete;
    TZazContext& operator=(const TZazContext&) = delete;

    TZazHost Host;
    TZazDataLink Dm;
    std::unique_ptr<TProgramDates> ProgDates;
    TProgramSettings CalcOps;
    // The asset being computed: set by whoever loads assets, for as long as it does.
    TAsset* Asset = nullptr;
    // Problems found while computing; whoever starts a run over the register clears them.
    std::vector<TZazCalcMessage> CalcMessages;

    // A client is initialised: the year table anew from the host and the
    // short-year entries, and the options read again.
    void InitializeClient();

    // Notes a message about the current asset in its current book, once.
    void AddCalcMessage(const QString& message);
    // Notes that an entry of asset ai of group gi was refused, naming the group.
    void AddRefusedEntry(int gi, int ai, const QString& message);
    // Forgets what was noted of asset ai of group gi.
    void ForgetCalcMessages(int gi, int ai);
    bool Refused(int gi, int ai) const;
};

// Section 179 may be claimed: not for a fiduciary ("F") whose year begins
// after 10/31/2011.
bool AllowSec179(const TZazContext& ctx);
bool AllowSec179(const TZazContext& ctx, TZazDay date);
// The current year begins in 2008 through 2024.
bool BonusDepreciationYear(const TZazContext& ctx);

// Makes a new asset the context's current asset for the life of the scope,
// and puts back whatever was current before.
class TCurrentAsset {
public:
    explicit TCurrentAsset(TZazContext& ctx);
    ~TCurrentAsset();
    TCurrentAsset(const TCurrentAsset&) = delete;
    TCurrentAsset& operator=(const TCurrentAsset&) = delete;
    TAsset* operator->() const { return FAsset.get(); }
    TAsset& operator*() const { return *FAsset; }

private:
    TZazContext& FCtx;
    TAsset* FPrevious;
    std::unique_ptr<TAsset> FAsset;
};
