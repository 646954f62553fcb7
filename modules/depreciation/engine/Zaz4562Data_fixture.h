#pragma once
// A client for the register's totals and the Form 4562 figures: the
// depreciation data module's records as the engine reads them, with the
// tables the Form 4562 figures fill (the support tables, the Section 179
// allocation), paired with the federal Form 4562 module, an engine context
// and the activities over its bridge.

#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/cl4562Zaz.h"

#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/DataModule.h"

#include <array>
#include <utility>
#include <vector>

using TFieldValues = std::vector<std::pair<QString, QString>>;

class TDmZaz4562Fixture final : public TControlledDataModule {
public:
    TDmZaz4562Fixture();

    TCalcFile* dfZaz = nullptr;
    TCalcSchedule* soAssetGroups = nullptr;
    TCalcSchedule* soAssetGrid = nullptr;
    TCalcSchedule* soZaz4562Alloc = nullptr;
    std::array<TCalcSchedule*, 16> soSupport{};

    void Set(QStringView element, const QString& value);
    QString Get(QStringView element);
    int AddGroup(const TFieldValues& columns = {});
    // An asset of the group with its book rows; answers its index.
    int AddAsset(int group, const TFieldValues& asset, const std::vector<TFieldValues>& books);
    QString BookValue(int group, int asset, QStringView book, QStringView column);
    QString AssetValue(int group, int asset, QStringView column);
    QString GroupValue(int group, QStringView column);
};

class TZaz4562TestBed {
public:
    // A calendar-year client of the tax year and type.
    explicit TZaz4562TestBed(int taxYear = 2024, QChar clientType = u'C');

    Tdm4562 Fed;
    TDmZaz4562Fixture Dm;
    TZazContext Ctx;
    TZazBridgeAccess Activities;

    // Sets up the client's years and options from the host and the elements.
    void Init();
    // A named entry of an activity, with the activity's flag on; answers its index.
    int AddEntry(int activity, const QString& name);
    // A regular-book row of method, life and cost, with further columns.
    static TFieldValues RegBook(const QString& method, const QString& life, qint64 cost, const TFieldValues& more = {});
    // A field of a bridge entry, and one of its lists.
    ICalcElement* Entry(int activity, int entry, QStringView field);
    TCalcSchedule& List(int activity, int entry, QStringView list);
    TCalcSchedule& Support(TSupport4562 support) { return *Dm.soSupport[size_t(support)]; }
};
