#pragma once
// The federal Form 4562 data module, as far as the depreciation module and
// the returns that store its records need it: the bridge (one table per
// activity, one row per Form 4562 of that activity, with the figures of
// Parts I to VI and the lists behind them), the Section 179 entries of Part I
// and the return's Section 179 figures, and the Part I computation (lines 1
// to 13) by the published Form 4562 rules.
//
// The depreciation module writes the bridge; the returns keep its records in
// their own files under their tags ("MANUAL179SUM$", "MANUAL4562RETT$",
// "MANUAL4562SCHA$") as records of this module.

#include "host/fedforms/Access4562.h"

#include "host/runtime/calc/DataModule.h"

#include <array>

// Part I of Form 4562, computed from the bridge and the preparer's entries.
struct T4562Sec179Summary {
    qint64 DollarLimit = 0;      // line 1
    qint64 Sec179Cost = 0;       // line 2
    qint64 Threshhold = 0;       // line 3
    qint64 LimitReduction = 0;   // line 4
    qint64 DollarLimitTot = 0;   // line 5
    qint64 UnlistedSec179 = 0;   // line 6
    qint64 ListedSec179 = 0;     // line 7
    qint64 ElectedCost = 0;      // line 8
    qint64 TentDeduc = 0;        // line 9
    qint64 PriorDisallowed = 0;  // line 10
    qint64 IncomeLimit = 0;      // line 11
    qint64 Sec179Deduc = 0;      // line 12
    qint64 NextDisallowed = 0;   // line 13

    void CalculateBridge(const Tdm4562& dm);
};

class Tdm4562 final : public TControlledDataModule {
public:
    Tdm4562();
    ~Tdm4562() override;

    // The client the bridge is for, as the host hands it to the federal forms.
    void SetClient(QChar clientType, int taxYear, int returnYear);
    QChar ClientType() const { return FClientType; }
    int TaxYear() const { return FTaxYear; }
    int ReturnYear() const { return FReturnYear; }

    // The activities the client's return type allows.
    T4562Activities ClientActivities() const;
    // The return itself is the client's only possible activity.
    bool actReturnIsTheOnlyOne() const;
    QString ScheduleName(int activity) const;
    // The bridge table of activity 0 to 6, in activity order.
    const std::array<TCalcSchedule*, BridgeActivityCount>& BridgeTables() const { return FBridges; }

    // Section 179 elected in one entry: its Section 179 property, and its
    // listed property.
    static qint64 EntrySec179Total(TCalcSchedule& bridge, int entry);
    static qint64 EntryListedSec179Total(TCalcSchedule& bridge, int entry);
    // The same over every entry of every client activity.
    qint64 GetUnlistedSec179() const;
    qint64 GetListedSec179() const;

    // The bridge's own totals: each entry's total depreciation of lines 14
    // to 17 and 19 to 21 ("TotalZaz"); the depreciation module adds its
    // Section 179 deduction afterwards.
    void CalculateBridgeTotals();
    // Part I from the bridge and the entries.
    void CalculateSec179Summary() { Sec179Summary.CalculateBridge(*this); }
    T4562Sec179Summary Sec179Summary;

    // ---- the tree
    TCalcFile* dfBridge = nullptr;

    // "BRIDGE4562$": the return's figures the depreciation module writes.
    TSimpleHeader* ioBridge4562 = nullptr;
    TCalcElement* ceDefaultActivity = nullptr;      // the default activity's number
    TCalcElement* ceBrdgSec179CostClc = nullptr;    // line 2 as the assets give it
    TCalcElement* ceBrdgSec179Cost = nullptr;       // line 2: the override, else the calculated cost
    TCalcElement* ceBrdgMaxDollarLimit = nullptr;   // line 1 raised by zone property; empty otherwise
    TCalcElement* ceBrdgThreshholdCost = nullptr;   // line 3 raised by zone property; empty otherwise
    TCalcElement* ceSec199UBIA = nullptr;           // Section 199A basis of the return's assets
    TCalcElement* ceBrdgRegMACRS = nullptr;         // current MACRS depreciation, regular book
    TCalcElement* ceBrdgAMTMACRS = nullptr;         // the same in the AMT book
    TCalcElement* ceSpecAllRetro50 = nullptr;       // 50 % instead of 100 % after 09/27/17
    TCalcElement* ceSec179RealProp = nullptr;       // election for qualified real property
    TCalcElement* ceSec179Leasehold = nullptr;
    TCalcElement* ceSec179Restaurant = nullptr;
    TCalcElement* ceSec179Retail = nullptr;

    // "MANUAL179SUM$": the preparer's entries of Part I.
    TSimpleHeader* io4562Sec179 = nullptr;
    TCalcElement* ceBrdgOvrMaxDollarLimit = nullptr;    // line 1
    TCalcElement* ceBrdgOvrSec179Cost = nullptr;        // line 2
    TCalcElement* ceBrdgOvrThreshholdCost = nullptr;    // line 3
    TCalcElement* ceBrdgOvrSec179 = nullptr;            // line 6
    TCalcElement* ceBrdgOvrSec179Listed = nullptr;      // line 7
    TCalcElement* ceBrdgLastYearsDisallowed = nullptr;  // line 10
    TCalcElement* ceBrdgIncomeLimitation = nullptr;     // line 11; blank is no limit

    // The activity bridges ("MANUAL4562RETT$" the return's, "MANUAL4562SCHA$" Schedule A's).
    TEmbeddedSchHeader* io4562Ret = nullptr;
    TEmbeddedSchHeader* io4562SchC = nullptr;
    TEmbeddedSchHeader* io4562SchE = nullptr;
    TEmbeddedSchHeader* io4562SchF = nullptr;
    TEmbeddedSchHeader* io45622106 = nullptr;
    TEmbeddedSchHeader* io45624835 = nullptr;
    TEmbeddedSchHeader* io4562SchA = nullptr;
    TCalcSchedule* so4562RetBridge = nullptr;
    TCalcSchedule* so4562SchCBridge = nullptr;
    TCalcSchedule* so4562SchEBridge = nullptr;
    TCalcSchedule* so4562SchFBridge = nullptr;
    TCalcSchedule* so45622106Bridge = nullptr;
    TCalcSchedule* so45624835Bridge = nullptr;
    TCalcSchedule* so4562SchABridge = nullptr;

    // Property in the zones that raise the Section 179 limits, listed for the return.
    TEmbeddedSchHeader* io4562ZoneProperty = nullptr;
    TCalcSchedule* so4562ZoneProperty = nullptr;

private:
    std::array<TCalcSchedule*, BridgeActivityCount> FBridges{};
    QChar FClientType = u'C';
    int FTaxYear = 2024;
    int FReturnYear = 2024;
};

// The federal Form 4562 module; none until it is created.
extern Tdm4562* dm4562;
