// The dollar limits on the yearly depreciation of passenger automobiles,
// trucks and vans and electric vehicles, by the year the vehicle was placed
// in service, and the first-year limit that includes the special allowance.

#include "modules/depreciation/engine/clAutoLimits.h"

#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clMACRS.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"

using namespace Qt::StringLiterals;

namespace {

// Passenger automobiles placed in service 2008 onward (year 1 without the
// special allowance; the allowance adds 8,000 to year 1).
struct TPassengerRow {
    int Year;
    TAutoRow Row;
};
// PassengerAutoLimits searches these rows in order, so a year listed twice only ever yields its
// first row.
constexpr TPassengerRow kPassenger[] = {
    {2008, {2960, 4800, 2850, 1775}},   {2009, {2960, 4800, 2850, 1775}},   {2010, {3060, 4900, 2950, 1775}},
    {2011, {3060, 4900, 2950, 1775}},   {2012, {3160, 5100, 3050, 1875}},   {2013, {3160, 5100, 3050, 1875}},
    {2014, {3160, 5100, 3050, 1875}},   {2015, {3160, 5100, 3050, 1875}},   {2016, {3160, 5100, 3050, 1875}},
    {2017, {3160, 5100, 3050, 1875}},   {2018, {10000, 16000, 9600, 5760}}, {2019, {10100, 16100, 9700, 5760}},
    {2020, {10100, 16100, 9700, 5760}}, {2021, {10200, 16400, 9800, 5860}}, {2022, {11200, 18000, 10800, 6460}},
    {2023, {12200, 19500, 11700, 6960}}, {2024, {12400, 19800, 11900, 7160}}, {2025, {12200, 19600, 11800, 7060}},
};
constexpr int kFirstPassengerYear = 2008;
// GetAutoTableArray uses this year's row as the fallback for any year it cannot find, so the value
// must stay a year that kPassenger holds.
constexpr int kLastPassengerYear = 2025;

// Passenger automobiles before 2008.
constexpr TAutoRow r1988 = {2560, 4100, 2450, 1475};
constexpr TAutoRow r1989 = {2660, 4200, 2550, 1475};
constexpr TAutoRow r1991 = {2660, 4300, 2550, 1575};
constexpr TAutoRow r1992 = {2760, 4400, 2650, 1575};
constexpr TAutoRow r1993 = {2860, 4600, 2750, 1675};
constexpr TAutoRow r1994 = {2960, 4700, 2850, 1675};  // also 2005
constexpr TAutoRow r1995 = {3060, 4900, 2950, 1775};  // also 1996 and 2000-2003 without the allowance
constexpr TAutoRow r1997 = {3160, 5000, 3050, 1775};
constexpr TAutoRow r1998 = {3160, 5000, 2950, 1775};
constexpr TAutoRow r1999 = {3060, 5000, 2950, 1775};
// Year 1 already includes the allowance, e.g. 7,660 = 3,060 + 4,600; this row is chosen whenever
// the 30 percent rate applies.
constexpr TAutoRow rSpecAll30 = {7660, 4900, 2950, 1775};
// These are the same later years as r1995, with the larger year-1 figure 10,710 = 3,060 + 7,650;
// it is used before 2004 when the 30 percent rate does not apply.
constexpr TAutoRow rSpecAllBefore2004 = {10710, 4900, 2950, 1775};
constexpr TAutoRow r2004 = {2960, 4800, 2850, 1675};
constexpr TAutoRow r2004SpecAll = {10610, 4800, 2850, 1675};
constexpr TAutoRow r2006 = {2960, 4800, 2850, 1775};
constexpr TAutoRow r2007 = {3060, 4900, 2850, 1775};

// Electric vehicles (to 2006).
constexpr TAutoRow eBefore1998 = {9480, 15100, 9050, 5425};
constexpr TAutoRow e1998 = {9380, 15000, 8950, 5425};
constexpr TAutoRow e1999 = {9280, 14900, 8950, 5325};
constexpr TAutoRow e2000 = {9280, 14800, 8850, 5325};
constexpr TAutoRow e2001SpecAll = {23080, 14800, 8850, 5325};
constexpr TAutoRow e2002 = {9180, 14700, 8750, 5325};
constexpr TAutoRow e2002SpecAll = {22980, 14700, 8750, 5325};
constexpr TAutoRow e2003 = {9080, 14600, 8750, 5225};
constexpr TAutoRow e2003SpecAllEarly = {22880, 14600, 8750, 5225};
constexpr TAutoRow e2003SpecAllLate = {32030, 14600, 8750, 5225};
constexpr TAutoRow e2004 = {8880, 14300, 8550, 5125};
constexpr TAutoRow e2004SpecAll = {31830, 14300, 8550, 5125};
constexpr TAutoRow e2005 = {8880, 14200, 8450, 5125};
constexpr TAutoRow e2006 = {8980, 14400, 8650, 5225};

// Trucks and vans placed in service 2003 through 2017.
constexpr TAutoRow tSpecAll30 = {7960, 5400, 3250, 1975};
constexpr TAutoRow tSpecAllBefore2004 = {11010, 5400, 3250, 1975};
constexpr TAutoRow tBefore2004 = {3360, 5400, 3250, 1975};
constexpr TAutoRow t2004 = {3260, 5300, 3150, 1875};
constexpr TAutoRow t2004SpecAll = {10910, 5300, 3150, 1875};
constexpr TAutoRow t2005 = {3260, 5200, 3150, 1875};  // also 2006 and 2018 onward
constexpr TAutoRow t2007 = {3260, 5200, 3050, 1875};
// For each year from 2008 to 2017, Stimulus differs from Plain only by 8,000 added to year 1;
// GetTruckAndVanAutoZaz picks one of the two by UseStimulusTables.
struct TTruckRow {
    int Year;
    TAutoRow Plain;
    TAutoRow Stimulus;
};
constexpr TTruckRow kTruck[] = {
    {2008, {3160, 5100, 3050, 1875}, {11160, 5100, 3050, 1875}},
    {2009, {3060, 4900, 2950, 1775}, {11060, 4900, 2950, 1775}},
    {2010, {3160, 5100, 3050, 1875}, {11160, 5100, 3050, 1875}},
    {2011, {3260, 5200, 3150, 1875}, {11260, 5200, 3150, 1875}},
    {2012, {3360, 5300, 3150, 1875}, {11360, 5300, 3150, 1875}},
    {2013, {3360, 5400, 3250, 1975}, {11360, 5400, 3250, 1975}},
    {2014, {3460, 5500, 3350, 1975}, {11460, 5500, 3350, 1975}},
    {2015, {3460, 5600, 3350, 1975}, {11460, 5600, 3350, 1975}},
    {2016, {3560, 5600, 3350, 1975}, {11560, 5600, 3350, 1975}},
    {2017, {3560, 5700, 3450, 2075}, {11560, 5700, 3450, 2075}},
};

}  // namespace

// Linear search; returns nullopt for any year outside 2008-2025, and callers then use the older
// constants or the fallback row.
std::optional<TAutoRow> PassengerAutoLimits(int year)
{
    for (const TPassengerRow& r : kPassenger)
        if (r.Year == year)
            return r.Row;
    return std::nullopt;
}

int LastPassengerAutoLimitYear() { return kLastPassengerYear; }

// ---------------------------------------------------------------- TMACRSobj

int TMACRSobj::GetAutoYear() const
{
    // The limits follow the year placed in service, but never a year later than the one being
    // processed: a car of 2025 projected with processing year 2024 takes the 2024 row.
    return std::min(YearOf(Asset.DateAcq.AsDate()), Ctx.Host.ProcessingYear);
}

// Every vehicle kind ends here. The method picks the limit for the year of service from a
// four-entry row and scales it by the business percentage. In the first year it also takes Section
// 179 and the special allowance out of that limit.
long double TMACRSobj::AutoCalc(const TAutoRow& row, bool deduct, long double percentage, int yearOfService)
{
    const int n = std::max(1, yearOfService);
    // Year 1 reads index 0, years 2 and 3 read 1 and 2, and year 4 onward reads index 3; a count
    // of 0 or less is treated as year 1.
    const qint64 limit = row[size_t(std::min(3, n - 1))];
    // Only the first processed year writes AutoMaxSec179, which the input checker uses as the cap
    // on Section 179 plus forced depreciation, e.g. 20,400 for a 2024 car with the allowance.
    if (Asset.YearIndex() == 0)
        Asset.AutoMaxSec179().SetAsInt(limit);
    // Example: 60 percent business use of the 2024 limits gives 7,440, 11,880 and 7,140.
    long double result = RoundEven(percentage * limit);
    // The first-year limit covers Section 179, the allowance and depreciation together, and the
    // remainder is floored at 0: a 2021 car with 12,000 of Section 179 against 10,200 depreciates
    // 0.
    if (deduct && n == 1)
        result = std::max(0.0L, result - Asset.Sec179().AsInt() - Asset.SpecAllowance().AsInt());
    return result;
}

bool TMACRSobj::GetAutoTableArray(qint64& bonus, TAutoRow& row)
{
    // Set before the early return, so the caller sees the bonus even when no row is produced.
    bonus = UseStimulusTables() ? 8000 : 0;
    const int year = GetAutoYear();
    // Returns false without touching row; callers handle earlier years with the constants of this
    // file.
    if (year < kFirstPassengerYear)
        return false;
    std::optional<TAutoRow> found = PassengerAutoLimits(year);
    if (!found) {
        // A year the program has no limits for is capped at the latest limits
        // it has, and says so, rather than left without a limit.
        found = PassengerAutoLimits(kLastPassengerYear);
        Ctx.AddCalcMessage(u"The passenger automobile limits for vehicles placed in service in %1 are not in this "
                           u"program; the %2 limits were used."_s.arg(year)
                               .arg(kLastPassengerYear));
    }
    row = *found;
    // Only year 1 grows, e.g. 12,400 + 8,000 = 20,400 for 2024 with the stimulus tables.
    row[0] += bonus;
    return true;
}

long double TMACRSobj::GetAutoZaz(TZazDay prevYearEnd, long double percentage, TZazDay prevShortYearEnd)
{
    // n is the year of service that AutoCalc turns into a row index.
    const int n = CountYears(Ctx, Asset.YearIndex(), prevYearEnd, Asset.DateAcq.AsDate(), prevShortYearEnd);
    const int y = GetAutoYear();
    if (y >= 2008) {
        qint64 bonus = 0;
        TAutoRow row{};
        // The result is not checked, because for 2008 onward the lookup always fills row.
        GetAutoTableArray(bonus, row);
        return AutoCalc(row, true, percentage, n);
    }
    // 2005 reuses r1994, while 2006 and 2007 have their own rows.
    if (y >= 2005)
        return AutoCalc(y == 2005 ? r1994 : y == 2006 ? r2006 : r2007, true, percentage, n);
    // From here the year is 2004 or earlier; the 30 percent row takes precedence over the split at
    // 2004, and year 1 of each of these rows already holds the allowance.
    if (UseSpecAllTables()) {
        const TAutoRow& row = CalcAt30Percent(Ctx) ? rSpecAll30 : y < 2004 ? rSpecAllBefore2004 : r2004SpecAll;
        return AutoCalc(row, true, percentage, n);
    }
    if (y <= 1988)
        return RoundEven(percentage * r1988[size_t(std::min(3, std::max(1, n) - 1))]);
    if (y <= 1999) {
        const TAutoRow* row = nullptr;
        switch (y) {
        case 1989:
        case 1990: row = &r1989; break;
        case 1991: row = &r1991; break;
        case 1992: row = &r1992; break;
        case 1993: row = &r1993; break;
        case 1994: row = &r1994; break;
        case 1995:
        case 1996: row = &r1995; break;
        case 1997: row = &r1997; break;
        case 1998: row = &r1998; break;
        // Only 1999 reaches the default, since 1989-1998 are all listed.
        default: row = &r1999; break;
        }
        // Section 179 and the allowance come out of the first-year limit only from 1992 on: a 1990
        // car with 1,000 of Section 179 still takes 2,660.
        return AutoCalc(*row, y >= 1992, percentage, n);
    }
    // Years 2000-2003 reuse r1995 and 2004 takes r2004.
    return AutoCalc(y <= 2003 ? r1995 : r2004, true, percentage, n);
}

long double TMACRSobj::GetElecAutoZaz(TZazDay prevYearEnd, long double percentage, TZazDay prevShortYearEnd)
{
    const int n = CountYears(Ctx, Asset.YearIndex(), prevYearEnd, Asset.DateAcq.AsDate(), prevShortYearEnd);
    const int y = GetAutoYear();
    const bool specAll = UseSpecAllTables();
    const TAutoRow* row = &eBefore1998;
    // Years before 1998 keep eBefore1998, and 2006 and every later year take e2006. For 2003 with
    // the allowance, a vehicle acquired before 05/06/2003 takes the early row and later ones the
    // late row. Without the allowance, 2001 shares the 2000 row.
    if (y >= 2006)
        row = &e2006;
    else if (y == 2005)
        row = &e2005;
    else if (y == 2004)
        row = specAll ? &e2004SpecAll : &e2004;
    else if (y == 2003)
        row = !specAll ? &e2003 : Asset.DateAcq.AsDate() < ZazDay(2003, 5, 6) ? &e2003SpecAllEarly : &e2003SpecAllLate;
    else if (y == 2002)
        row = specAll ? &e2002SpecAll : &e2002;
    else if (y == 2001)
        row = specAll ? &e2001SpecAll : &e2000;
    else if (y == 2000)
        row = &e2000;
    else if (y == 1999)
        row = &e1999;
    else if (y == 1998)
        row = &e1998;
    return AutoCalc(*row, true, percentage, n);
}

long double TMACRSobj::GetTruckAndVanAutoZaz(TZazDay prevYearEnd, long double percentage, TZazDay prevShortYearEnd)
{
    const int n = CountYears(Ctx, Asset.YearIndex(), prevYearEnd, Asset.DateAcq.AsDate(), prevShortYearEnd);
    const int y = GetAutoYear();
    // The table years 2008-2017 are matched first; after 2007, the years 2005, 2006 and 2018
    // onward all fall through to t2005.
    for (const TTruckRow& r : kTruck)
        if (r.Year == y)
            return AutoCalc(UseStimulusTables() ? r.Stimulus : r.Plain, true, percentage, n);
    if (y == 2007)
        return AutoCalc(t2007, true, percentage, n);
    if (y >= 2005)
        return AutoCalc(t2005, true, percentage, n);
    // Only 2004 and earlier reach this point, choosing as GetAutoZaz does between the 30 percent
    // row and the split at 2004.
    if (UseSpecAllTables()) {
        const TAutoRow& row = CalcAt30Percent(Ctx) ? tSpecAll30 : y < 2004 ? tSpecAllBefore2004 : t2004SpecAll;
        return AutoCalc(row, true, percentage, n);
    }
    return AutoCalc(y < 2004 ? tBefore2004 : t2004, true, percentage, n);
}

// Returns the most special allowance the vehicle can take, chosen by asset type, acquisition date
// and the year from GetAutoYear.
qint64 TMACRSobj::GetAutoMaxSpecAllowance()
{
    const int y = GetAutoYear();
    const QChar type = Asset.AssetType.AsChar();
    const TZazDay acq = Asset.DateAcq.AsDate();
    const bool at30 = CalcAt30Percent(Ctx);
    // Passenger treatment covers every A, trucks placed in service by 2002 or acquired from 2020
    // on, and electric vehicles acquired from 2007 on.
    const bool passenger = type == u'A' || (type == u'T' && (y <= 2002 || acq >= ZazDay(2020, 1, 1))) ||
                           (type == u'E' && acq >= ZazDay(2007, 1, 1));
    if (passenger) {
        if (y >= 2022) {
            // A 2022 vehicle takes a flat 8,000 unless ceFixSpecAll2023 reads Y, in which case it
            // takes the table's year-1 limit as later years do.
            if (y == 2022 && Ctx.Dm.ceFixSpecAll2023->Text().trimmed() != u"Y")
                return 8000;
            qint64 bonus = 0;
            TAutoRow row{};
            // The cap is the full year-1 limit with any bonus, e.g. 20,400 for 2024 with the
            // stimulus tables and 12,400 without; this lookup can also add the missing-year
            // message.
            GetAutoTableArray(bonus, row);
            return row[0];
        }
        switch (y) {
        case 2004: return at30 ? 7660 : 10610;
        case 2005: return 2960;
        case 2008:
        case 2009: return 10960;
        case 2010:
        case 2011: return 11060;
        case 2012:
        case 2013:
        case 2014: return 11160;
        case 2017:
        case 2018:
        case 2019:
        case 2021: return 8000;
        case 2020: return 18100;
        // Years not listed above, including 2006, 2007, 2015 and 2016, take this default.
        default: return at30 ? 7660 : 10710;
        }
    }
    // Whether the current book qualifies decides the electric and truck caps below; the passenger
    // path above never reads it.
    const bool qualifies = Asset.GetSpecAllBook(Asset.BookIndex);
    if (type == u'E') {
        switch (y) {
        // A 2001 electric vehicle that does not qualify gets 9,080 only if acquired on or after
        // 09/11/2001, and 0 otherwise.
        case 2001: return qualifies ? 23080 : acq >= ZazDay(2001, 9, 11) ? 9080 : 0;
        case 2002: return qualifies ? 22980 : 9180;
        case 2003: return !qualifies ? 9080 : at30 ? 22880 : 32030;
        case 2004: return qualifies ? 31830 : 8880;
        case 2005: return 8880;
        default: return 0;
        }
    }
    // Trucks and vans: years not listed take the qualifying or the plain default.
    switch (y) {
    case 2004: return qualifies ? (at30 ? 7960 : 10910) : 3260;
    case 2005: return 3260;
    case 2008:
    case 2010: return 11160;
    case 2009: return 11060;
    case 2011: return 11260;
    case 2012:
    case 2013: return 11360;
    case 2014: return 11460;
    case 2017:
    case 2018:
    case 2019: return 8000;
    default: return qualifies ? (at30 ? 7960 : 11010) : 3360;
    }
}
