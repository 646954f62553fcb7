#pragma once
// The client's asset register turned into the figures of Form 4562 for every
// activity entry: written into the federal Form 4562 bridge, from which the
// federal pages print and which is saved with the client, and into the
// depreciation module's support tables that list the assets behind each
// line. Every asset is reported in the regular book, as the register's last
// recalculation left it.

#include "modules/depreciation/engine/clZaz.h"

#include "host/fedforms/Access4562.h"

#include <QString>
#include <QStringView>

#include <array>

class IZazDiagnostics;
class TAsset;
class TCalcComponent;
class TCalcFile;
class TCalcSchedule;
class TZazBridgeAccess;
class TZazContext;
class TclcZaz;

// The depreciation data module's tables the figures fill, found by name.
struct TZaz4562Tables {
    explicit TZaz4562Tables(TCalcComponent& dmDClc);
    // In TSupport4562 order.
    std::array<TCalcSchedule*, 16> soSupport{};
    TCalcSchedule* soZaz4562Alloc = nullptr;
    TCalcFile* dfZaz = nullptr;
};

// The whole run: the bridge filled from every asset, Part I, the Section
// 199A basis per entry, the Section 179 deduction split among the entries,
// the entries' totals and the elections out of the special allowance.
void CalculateDepreciation4562s(TZazContext& ctx, TZazBridgeAccess& activities, const TclcZaz& bookTotals,
                                IZazDiagnostics* diagnostics = nullptr);

class TZazBridgeCalculations final : public TBridgeAccess {
public:
    // Clears the figures of every entry of the client's activities (the
    // preparer's answers stay), the zone property and the support tables.
    TZazBridgeCalculations(TZazContext& ctx, TZazBridgeAccess& activities, const TZaz4562Tables& tables);

    IZazDiagnostics* Diagnostics = nullptr;

    // Fills the bridge from every asset.
    void Calculate();

    // What one asset contributes; the context's current asset is the asset.
    qint64 GetActualCost() const;
    QString GetMonthAndYear() const;
    QString GetRecoveryPeriod(QStringView lifeField);
    // Fields in the order date, basis, depreciation, method, convention,
    // life; an empty name is a field the line does not have.
    void UpdateFields(QStringView date, QStringView basis, QStringView deprec, QStringView method,
                      QStringView convention, QStringView life);
    void UpdateResidentialRentals();
    void UpdateNonResidentialRentals();
    void CalculatePartII();
    void SaveSec179();
    void SaveListed(int g, int n);
    void SaveAutoUse(int g, int n);
    void SaveAmortization();
    void SaveEntZone();
    void Make4562Support(TSupport4562 support);

    // The Section 179 deduction of the return split among the entries.
    int GetSection179ActivityCount();
    void ClearSec179Deduction();
    bool UseUserAllocations();
    void CalculateIndividualSec179Deduction();
    void RecalcTotalZaz();
    void CalcStimulusSch();

    bool UseAltRecov = false;
    QString RecPeriod;
    QString HalfYearOrMidQtr;
    QString SchIndex;

private:
    TAsset& A() const;
    void Add(QStringView field, qint64 amount);
    void SetDeduction(int activity, int entry, const QString& amount);
    QString MethodText() const;
    qint64 Zaz0() const;

    TZazContext& FCtx;
    TZazBridgeAccess& FActivities;
    const TZaz4562Tables& FTables;
    int FLastSec179Act = -1;
    int FLastSec179Index = -1;
};
