#pragma once
// The depreciation module's view of the client's Form 4562 activities: which
// activities the client uses, which one is the default, how a schedule name
// maps to an activity, the texts of the schedule and entry choices, and the
// re-numbering of the entry indexes assets keep after the preparer added,
// removed or reordered entries.
//
// Assets and groups name their activity by schedule name ("Sch4562",
// "DefaultSch4562") and their entry by index ("Index4562",
// "DefaultIndex4562"); each bridge entry's "Print4562" holds the index the
// stored assets knew it by when the activities were last set up.

#include "modules/depreciation/engine/Zaz4562Link.h"

#include "host/fedforms/Access4562.h"

#include <QStringList>

class ICalcElement;
class TCalcComponent;
class TCalcSchedule;

// What a schedule or entry choice offers.
struct TZazComboItems {
    bool Enabled = false;
    QStringList Items;
};

class TZazBridgeAccess final : public TBridgeAccess, public IZaz4562Link {
public:
    // Over the Form 4562 module's bridges, for the depreciation data module
    // whose tree holds the activity flags and the asset register.
    TZazBridgeAccess(Tdm4562& dm, TCalcComponent& dmDClc);

    // Forgets the user activities and the default: a bridge was loaded.
    void Reset();

    // The activities the client uses: allowed by the return type and with
    // at least one entry. Found on first use after a Reset.
    T4562Activities GetUserActivities();
    void SetUserActivities();
    int GetDefaultActivity();
    // Activities 0 to 6 the return type allows whose data-module flag is set.
    int NumActivities() const;
    // Makes sure the client has an activity entry to report on and sets the
    // activity flags. True when the preparer should now set activities up.
    bool NoActivitiesDefined();

    // The activity of a schedule name; a name of an activity the client does
    // not use gives the default activity.
    int SchToAct(QStringView name);
    int GetActIndex(QStringView schName, QStringView indexName);
    QString GetIndex4562Name(QStringView schName, int index);
    // The schedule names of the activities in use; none, and disabled, when
    // the return is the only activity.
    TZazComboItems SetupComboBox();
    // Each entry of the schedule's activity as its name, a tab and its index.
    TZazComboItems SetupIndexComboBox(QStringView schName);
    // Points every group default and asset at its entry's new position.
    void Update4562Index();

    // ---- IZaz4562Link
    using TBridgeAccess::GetBridgeSch;
    TCalcSchedule* GetBridgeSch(int activity) override { return TBridgeAccess::GetBridgeSch(activity); }
    void SetNewActivityName(int activity) override;
    bool ReturnIsTheOnlyActivity() override;
    bool IsClientActivity(int activity) override { return GetClientActivities().Contains(activity); }
    bool IsUserActivity(int activity) override { return GetUserActivities().Contains(activity); }
    int SchsInActivity(int activity) override;

    TCalcComponent& DataLayer() const { return FLayer; }

private:
    bool Usable(int activity) const;
    bool EmptyBridge(int activity) const;
    int DefaultByClientType();
    void SetDefault(int activity);
    int Renumbered(int activity, int index) const;

    TCalcComponent& FLayer;
    std::array<ICalcElement*, BridgeActivityCount> FFlags{};
    TCalcSchedule* FGroups;
    int FDefaultActivity = actNone;
    T4562Activities FUserActivities;
};

// The Form 4562 figures the diagnostics compare the preparer's Part I entries
// with, as the Form 4562 module computes them.
class TZaz4562Figures final : public IZaz4562Figures {
public:
    explicit TZaz4562Figures(Tdm4562& dm) : FDm(dm) {}
    qint64 Sec179MaxValue(int taxYear) override;
    qint64 Sec179TotalCost() override;
    qint64 Threshold() override;
    QString Line6Figure() override;
    QString Line7Figure() override;
    qint64 Sec179BeforeIncomeLimit() override;

private:
    Tdm4562& FDm;
};
