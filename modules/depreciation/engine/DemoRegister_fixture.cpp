/*
 * Fills a depreciation calc module with a demonstration register for a corporation, then computes
 * prior depreciation for it. FillCorporationRegister sets the module's options and adds six asset
 * groups, each with default settings. Under each group it adds assets that get one row per book,
 * "F" and "A". Most assets are drawn from lists of kinds by a fixed pseudo-random sequence, so the
 * register is the same on every run. Two assets then get earlier acquisition dates and sale dates,
 * and the last asset ID is recorded. FillPriorDepreciation must run after that: it walks every
 * group, asset and book and writes the recomputed prior depreciation of prior-year assets into
 * each book row.
 */
#include "modules/depreciation/engine/DemoRegister_fixture.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clZazCalc.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using TCells = std::vector<std::pair<QString, QString>>;

// A kind of asset and its cost range; both bounds are inclusive, since Spread draws MinCost plus
// Next(MaxCost - MinCost + 1).
struct TKind {
    const char16_t* Name;
    int MinCost;
    int MaxCost;
};

// A fixed sequence standing in for chance, so the register is the same every time.
class TSequence {
public:
    // Linear congruential step, wrapping modulo 2^32 as unsigned arithmetic does; the bits from 16
    // up are reduced modulo bound, so the result lies in 0 to bound - 1 and bound must be
    // positive.
    int Next(int bound)
    {
        FState = FState * 1103515245u + 12345u;
        return int((FState >> 16) % unsigned(bound));
    }

private:
    // Fixed seed: every run draws the same numbers in the same order.
    unsigned FState = 20240101u;
};

// Adds rows to the module's group schedule. Asset always goes into the group made by the last
// Group call, so Group must come first; FCount numbers assets from 1 across all groups and becomes
// their AssetID.
class TRegister {
public:
    TRegister(TDmDClc& dm, int taxYear) : FDm(dm), FYear(taxYear) {}

    int Group(const TCells& cells)
    {
        FGroup = FDm.soAssetGroups->AddRow();
        Fill(*FDm.soAssetGroups, FGroup, cells);
        return FGroup;
    }

    // An asset of the current group kept in the regular and AMT books; the
    // AMT book takes 150 % where the regular book takes 200 %.
    void Asset(const QString& description, const QString& dateAcq, QChar type, qint64 cost, QChar method, int life,
               const TCells& more = {}, qint64 sec179 = 0)
    {
        // The group's embedded schedule 0 holds its assets, and each asset's embedded schedule 0
        // holds its books.
        TCalcSchedule& assets = *FDm.soAssetGroups->GetEmbSch(FGroup, 0);
        const int a = assets.AddRow();
        ++FCount;
        Fill(assets, a,
             {{u"AssetID"_s, QString::number(FCount)}, {u"Description"_s, description}, {u"DateAcq"_s, dateAcq},
              {u"AssetType"_s, QString(type)}, {u"Sch4562"_s, u"Page 1"_s}, {u"Index4562"_s, u"0"_s}});
        Fill(assets, a, more);
        TCalcSchedule& books = *assets.GetEmbSch(a, 0);
        // Method 'M' is written as '2' in the AMT book; every other method is the same in both
        // books.
        const QChar amtMethod = method == u'M' ? QChar(u'2') : method;
        for (const auto& [letter, m] : {std::pair{u"F"_s, method}, std::pair{u"A"_s, amtMethod}}) {
            const int b = books.AddRow();
            Fill(books, b,
                 {{u"Book"_s, letter}, {u"Cost"_s, QString::number(cost)}, {u"Method"_s, QString(m)},
                  {u"Life"_s, m == u'N' ? QString() : QString::number(life)}});
            // Section 179 goes into both book rows, not only the regular one.
            if (sec179 > 0)
                books.GetSchItem(b, u"Sec179"_s)->SetText(QString::number(sec179));
        }
    }

    // Formats mm/dd/yy from the tax year minus yearsBack, zero-padded; with tax year 2024,
    // Date(12, 6, 15) gives "06/15/12".
    QString Date(int yearsBack, int month, int day) const
    {
        return u"%1/%2/%3"_s.arg(month, 2, 10, QChar(u'0'))
            .arg(day, 2, 10, QChar(u'0'))
            .arg((FYear - yearsBack) % 100, 2, 10, QChar(u'0'));
    }

    int Count() const { return FCount; }

private:
    // Writes each column's value into the row in list order, so Asset's second Fill can overwrite
    // any column of the first.
    static void Fill(TCalcSchedule& table, int row, const TCells& cells)
    {
        for (const auto& [column, value] : cells)
            table.GetSchItem(row, column)->SetText(value);
    }

    TDmDClc& FDm;
    int FYear;
    int FGroup = -1;
    int FCount = 0;
};

// A group's default cells; the AMT defaults mirror the regular ones, with method 'M' turned into
// '2' and the same life.
TCells Defaults(const QString& name, QChar type, QChar method, int life)
{
    return {{u"Description"_s, name},
            {u"DefaultAssetType"_s, QString(type)},
            {u"DefaultMethod"_s, QString(method)},
            {u"DefaultLife"_s, QString::number(life)},
            {u"DefaultMethodA"_s, method == u'M' ? u"2"_s : QString(method)},
            {u"DefaultLifeA"_s, QString::number(life)},
            {u"DefaultSch4562"_s, u"Page 1"_s},
            {u"DefaultIndex4562"_s, u"0"_s}};
}

// Assets of a kind spread over the years before the tax year and this one.
void Spread(TRegister& reg, TSequence& seq, const std::vector<TKind>& kinds, int count, QChar type, QChar method,
            int life, int oldest)
{
    // One counter per kind numbers the descriptions "#1", "#2" and so on; the index is taken
    // modulo 16, so kinds lists longer than 16 would share counters.
    std::array<int, 16> numbers{};
    for (int i = 0; i < count; ++i) {
        // Draw order is kind, years back (0 to oldest), cost, month and day; changing it shifts
        // every later asset, including the rows the sale dates are written to.
        const size_t k = size_t(seq.Next(int(kinds.size())));
        const TKind& kind = kinds[k];
        const int yearsBack = seq.Next(oldest + 1);
        const qint64 cost = kind.MinCost + seq.Next(kind.MaxCost - kind.MinCost + 1);
        const QString description = QString::fromUtf16(kind.Name) + u" #"_s + QString::number(++numbers[k % 16]);
        // Cost is rounded down to a multiple of ten, e.g. 18437 becomes 18430; days stop at 28 so
        // every month's date is valid.
        reg.Asset(description, reg.Date(yearsBack, 1 + seq.Next(12), 1 + seq.Next(28)), type, cost / 10 * 10,
                  method, life);
    }
}

}  // namespace

int FillCorporationRegister(TDmDClc& dm, int taxYear)
{
    // Module options are set by calc element name before any asset is added.
    for (const auto& [element, value] :
         {std::pair{u"ceActReturn"_s, u"Y"_s}, std::pair{u"ceKeepAMT"_s, u"Y"_s}, std::pair{u"ceUseTaxTables"_s, u"Y"_s},
          std::pair{u"ceScreenBook"_s, u"F"_s}, std::pair{u"ceScreenGroup"_s, u"0"_s},
          std::pair{u"ceSpecAllPercent"_s, u"50"_s}, std::pair{u"ceStimulusLives"_s, u"$"_s},
          std::pair{u"cePrintReg"_s, u"Y"_s}, std::pair{u"cePrintAMT"_s, u"Y"_s}})
        dm.CalcLayer->Element(element)->SetText(value);

    // One sequence serves every Spread call, so each group's draws depend on those of the groups
    // before it.
    TRegister reg(dm, taxYear);
    TSequence seq;

    // Groups are added in order: buildings 0, machinery 1, computers 2, furniture 3, leasehold
    // improvements 4, vehicles 5; the sale dates below rely on these indices.
    reg.Group(Defaults(u"Buildings and Land"_s, u'R', u'3', 39));
    reg.Asset(u"Warehouse at 45 Dock Street"_s, reg.Date(12, 6, 15), u'R', 1250000, u'3', 39);
    reg.Asset(u"Showroom addition"_s, reg.Date(5, 3, 1), u'R', 420000, u'3', 39);
    reg.Asset(u"Roof replacement"_s, reg.Date(0, 10, 1), u'R', 185000, u'3', 39);
    reg.Asset(u"Parking lot paving"_s, reg.Date(7, 8, 1), u'P', 96000, u'2', 15);
    reg.Asset(u"Dock pilings and bulkhead"_s, reg.Date(3, 5, 20), u'P', 138000, u'2', 15);
    reg.Asset(u"Land at 45 Dock Street"_s, reg.Date(12, 6, 15), u'P', 310000, u'N', 0);

    reg.Group(Defaults(u"Machinery and Equipment"_s, u'P', u'M', 7));
    Spread(reg, seq,
           {{u"Forklift", 18000, 42000}, {u"Boat lift", 24000, 85000}, {u"Engine hoist", 2500, 9000},
            {u"Pallet racking", 3000, 16000}, {u"Welding station", 4000, 14000}, {u"Air compressor", 2000, 8500},
            {u"Pressure washer", 1500, 6000}, {u"Outboard test tank", 6000, 22000},
            {u"Shrink-wrap machine", 3500, 12000}, {u"Boat trailer", 5000, 19000}},
           170, u'P', u'M', 7, 9);
    // The one machinery asset with section 179: 150,000 of its 265,000 cost.
    reg.Asset(u"Travel lift, 35 ton"_s, reg.Date(0, 4, 12), u'P', 265000, u'M', 7, {}, 150000);

    reg.Group(Defaults(u"Computers and Software"_s, u'P', u'M', 5));
    Spread(reg, seq,
           {{u"Laptop", 900, 2400}, {u"Desktop workstation", 800, 2000}, {u"Point-of-sale terminal", 1200, 3500},
            {u"Network switch", 600, 4000}, {u"Server", 5000, 14000}, {u"Label printer", 400, 1500}},
           48, u'P', u'M', 5, 5);
    // Software is type 'C', method 'S', with amortization code 167 added through the extra cells.
    reg.Asset(u"Inventory software license"_s, reg.Date(1, 2, 1), u'C', 36000, u'S', 3, {{u"AmortCode"_s, u"167"_s}});
    reg.Asset(u"Accounting software"_s, reg.Date(0, 1, 15), u'C', 8400, u'S', 3, {{u"AmortCode"_s, u"167"_s}});

    reg.Group(Defaults(u"Furniture and Fixtures"_s, u'P', u'M', 7));
    Spread(reg, seq,
           {{u"Showroom display", 1500, 9000}, {u"Office desk set", 900, 3500}, {u"Conference table", 1200, 4000},
            {u"Filing cabinets", 300, 1200}, {u"Parts shelving", 800, 5000}},
           40, u'P', u'M', 7, 8);

    reg.Group(Defaults(u"Leasehold Improvements"_s, u'P', u'3', 15));
    Spread(reg, seq,
           {{u"Interior improvements, showroom", 12000, 60000}, {u"Lighting retrofit", 4000, 18000},
            {u"Service bay partition", 6000, 25000}},
           8, u'P', u'3', 15, 6);

    reg.Group(Defaults(u"Vehicles"_s, u'T', u'M', 5));
    // Mileage and use answers for one vehicle: 15,725 business miles of 18,500 total.
    const TCells car = {{u"TotMiles"_s, u"18500"_s}, {u"BusMiles"_s, u"15725"_s}, {u"CommMiles"_s, u"1200"_s},
                        {u"PersUse"_s, u"Y"_s}, {u"PrinUse"_s, u"N"_s}, {u"OtherVeh"_s, u"Y"_s}};
    reg.Asset(u"Sales manager's sedan"_s, reg.Date(1, 3, 8), u'A', 41800, u'M', 5, car);
    reg.Asset(u"President's car"_s, reg.Date(0, 2, 20), u'A', 58600, u'M', 5,
              {{u"TotMiles"_s, u"21000"_s}, {u"BusMiles"_s, u"19950"_s}, {u"CommMiles"_s, u"0"_s},
               {u"PersUse"_s, u"Y"_s}, {u"PrinUse"_s, u"Y"_s}, {u"OtherVeh"_s, u"N"_s}});
    reg.Asset(u"Parts delivery car"_s, reg.Date(3, 9, 1), u'N', 24500, u'M', 5, {{u"PercentBusOvr"_s, u"100"_s}});
    reg.Asset(u"Heavy SUV, yard"_s, reg.Date(0, 6, 3), u'S', 72500, u'M', 5, {{u"PercentBusOvr"_s, u"100"_s}},
              30500);
    Spread(reg, seq, {{u"Service truck", 38000, 62000}, {u"Cargo van", 31000, 45000}}, 14, u'T', u'M', 5, 6);

    // Sold during the year: a forklift and a van traded up.
    TCalcSchedule& machinery = *dm.soAssetGroups->GetEmbSch(1, 0);
    // Row 2 of the machinery group, the third spread asset, is moved to an acquisition six years
    // back and sold in September of the tax year.
    machinery.GetSchItem(2, u"DateAcq"_s)->SetText(reg.Date(6, 4, 2));
    machinery.GetSchItem(2, u"Sold"_s)->SetText(reg.Date(0, 9, 30));
    TCalcSchedule& vehicles = *dm.soAssetGroups->GetEmbSch(5, 0);
    // The last vehicle row is the last of the 14 spread trucks and vans; it gets an acquisition
    // four years back and a sale in May.
    const int van = vehicles.RowCount() - 1;
    vehicles.GetSchItem(van, u"DateAcq"_s)->SetText(reg.Date(4, 7, 11));
    vehicles.GetSchItem(van, u"Sold"_s)->SetText(reg.Date(0, 5, 15));

    // The last asset ID equals the count: 6 building-group assets, 171 machinery, 50 computers, 40
    // furniture, 8 leasehold and 18 vehicles make 293.
    dm.ceLastAssetID->SetText(QString::number(reg.Count()));
    return reg.Count();
}

void FillPriorDepreciation(TZazContext& ctx, TDmDClc& dm)
{
    TCalcSchedule& groups = *dm.soAssetGroups;
    for (int g = 0; g < groups.RowCount(); ++g) {
        TCalcSchedule& assets = *groups.GetEmbSch(g, 0);
        for (int a = 0; a < assets.RowCount(); ++a) {
            // Each asset is loaded into a fresh TCurrentAsset; assets whose CurrAcq is not caPrior
            // are skipped and keep their Prior cells.
            TCurrentAsset asset(ctx);
            asset->LoadRecord(g, a);
            if (asset->CurrAcq() != caPrior)
                continue;
            TCalcSchedule& books = *assets.GetEmbSch(a, 0);
            for (int b = 0; b < books.RowCount(); ++b) {
                // The book index is set from the row's Book letter before the calculations, so the
                // setters and the recalculation that follow apply to this book, whose Prior cell
                // then takes the result.
                asset->BookIndex = GetBookIndex(books.GetSchItem(b, u"Book"_s)->Text());
                asset->SetSpecAllClc();
                asset->SetStimulusClc();
                RecalcAssetZaz(ctx, {acPrior});
                books.GetSchItem(b, u"Prior"_s)->SetText(asset->Prior().AsStr());
            }
        }
    }
}
