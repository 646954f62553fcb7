/*
 * Looks up the Section 179 dollar limit and the threshold where it starts to shrink, both by tax
 * year, from a table that lists only the years in which either one changed. It then figures the
 * reduced limitation from them. TBridgeAccess holds the Form 4562 module by reference, plus a
 * current activity and a row number that start at actReturn and 0. SetCurrAct and SetCurrIndex4562
 * choose the entry that GetField and the list getters read. Both check that the row exists in that
 * activity's bridge table and raise ECalcError when it does not.
 */
#include "host/fedforms/Access4562.h"

#include "host/fedforms/Dm4562calc.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct TSec179Year {
    int Year;
    qint64 MaxValue;
    qint64 Threshhold;
};

// IRC 179(b)(1) and (2) as amended and adjusted for inflation, by the tax
// year the property is placed in service.
constexpr TSec179Year kSec179Years[] = {
    {1987, 10000, 200000},     {1993, 17500, 200000},     {1997, 18000, 200000},
    {1998, 18500, 200000},     {1999, 19000, 200000},     {2000, 20000, 200000},
    {2001, 24000, 200000},     {2003, 100000, 400000},    {2004, 102000, 410000},
    {2005, 105000, 420000},    {2006, 108000, 430000},    {2007, 125000, 500000},
    {2008, 250000, 800000},    {2010, 500000, 2000000},   {2016, 500000, 2010000},
    {2017, 510000, 2030000},   {2018, 1000000, 2500000},  {2019, 1020000, 2550000},
    {2020, 1040000, 2590000},  {2021, 1050000, 2620000},  {2022, 1080000, 2700000},
    {2023, 1160000, 2890000},  {2024, 1220000, 3050000},  {2025, 2500000, 4000000},
    {2026, 2560000, 4090000},
};

// Scans the whole table and keeps the last row whose year is not after taxYear, so the table must
// stay in ascending year order. For 2009 the scan stops on the 2008 row (250,000 and 800,000). For
// 1980 no row matches, so the starting pointer to the first row, 1987, is returned.
const TSec179Year& Sec179Year(int taxYear)
{
    const TSec179Year* found = &kSec179Years[0];
    for (const TSec179Year& y : kSec179Years)
        if (y.Year <= taxYear)
            found = &y;
    return *found;
}

}  // namespace

qint64 GetSec179MaxValue(int taxYear) { return Sec179Year(taxYear).MaxValue; }

qint64 Get4562Threshhold(int taxYear) { return Sec179Year(taxYear).Threshhold; }

// The limit drops dollar for dollar above the threshold and is floored at zero. For 2024 with a
// cost of 3,100,000, the reduction is 50,000 and the limitation is 1,220,000 - 50,000 = 1,170,000.
// A cost at or below the threshold gives a reduction of 0.
qint64 Sec179DollarLimitation(qint64 maxDollarLimit, qint64 costOfSec179Property, qint64 threshold)
{
    const qint64 reduction = std::max<qint64>(0, costOfSec179Property - threshold);
    return std::max<qint64>(0, maxDollarLimit - reduction);
}

TBridgeAccess::TBridgeAccess(Tdm4562& dm) : FDm(dm) {}

TBridgeAccess::~TBridgeAccess() = default;

T4562Activities TBridgeAccess::GetClientActivities() const { return FDm.ClientActivities(); }

TCalcSchedule* TBridgeAccess::GetBridgeSch(int activity) const
{
    // Turns away negative numbers and actNone (7) before they reach the bridge table array, so
    // callers get null instead of an index out of range.
    if (activity < 0 || activity >= BridgeActivityCount)
        return nullptr;
    return FDm.BridgeTables()[size_t(activity)];
}

QString TBridgeAccess::GetScheduleName(int activity) const { return FDm.ScheduleName(activity); }

void TBridgeAccess::SetCurrAct(int activity) { FCurrAct = activity; }

void TBridgeAccess::SetCurrIndex4562(int index) { FCurrIndex = index; }

ICalcElement* TBridgeAccess::GetField(QStringView name) const
{
    TCalcSchedule* bridge = GetBridgeSch(FCurrAct);
    // GetField and CurrentList make the same check, so a missing activity table and a row past the
    // end raise the same error.
    if (!bridge || FCurrIndex < 0 || FCurrIndex >= bridge->RowCount())
        throw ECalcError(u"Form 4562 activity %1 has no entry %2"_s.arg(FCurrAct).arg(FCurrIndex));
    return bridge->GetSchItem(FCurrIndex, name);
}

TCalcSchedule* TBridgeAccess::CurrentList(QStringView name) const
{
    TCalcSchedule* bridge = GetBridgeSch(FCurrAct);
    if (!bridge || FCurrIndex < 0 || FCurrIndex >= bridge->RowCount())
        throw ECalcError(u"Form 4562 activity %1 has no entry %2"_s.arg(FCurrAct).arg(FCurrIndex));
    // A list is found in two steps: its column name gives a column index, and the table definition
    // turns that index into the nested ordinal that GetEmbSch uses to find the list of the current
    // row.
    return bridge->GetEmbSch(FCurrIndex, bridge->Def().NestedOrdinal(bridge->ColumnIndex(name)));
}
