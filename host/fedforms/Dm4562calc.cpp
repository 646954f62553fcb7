#include "host/fedforms/Dm4562calc.h"

#include "host/fedforms/FedFormRecords.h"
#include "host/fedforms/LineMath.h"

#include "host/fedforms/ArchivedFile.h"
#include "host/fedforms/Dm4797.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

using namespace CalcDef;
using namespace Qt::StringLiterals;

Tdm4562* dm4562 = nullptr;

namespace {

std::vector<TCalcDef> Columns(std::initializer_list<QString> names)
{
    std::vector<TCalcDef> defs;
    for (const QString& name : names)
        defs.push_back(Col(name));
    return defs;
}

// One entry of an activity: one Form 4562.
std::vector<TCalcDef> EntryColumns()
{
    std::vector<TCalcDef> columns = Columns({
        // the preparer's answers, kept from run to run
        u"Description"_s, u"DescripOvr"_s, u"Sec168GroupAssets"_s, u"Sec168Property"_s, u"Sec263Costs"_s,
        u"BusUseProof"_s, u"WrittenBusUseProof"_s, u"ProhibitAllPers"_s, u"AllowCommuting"_s, u"AllIsPersUse"_s,
        u"MoreThan5Veh"_s, u"QualAutoDemoUse"_s, u"S179DeductionOvr"_s, u"DeMinimus"_s, u"Zaz4797IDs"_s,
        u"Print4562"_s,
        // Part I and II
        u"S179Deduction"_s, u"Sep11Unlisted"_s, u"Sep11Listed"_s,
        // Part III, section B
        u"GDS3YrBasis"_s, u"GDS3YrDeprec"_s, u"GDS3YrMethod"_s, u"GDS3YrConvention"_s, u"GDS3YrLife"_s,
        u"GDS5YrBasis"_s, u"GDS5YrDeprec"_s, u"GDS5YrMethod"_s, u"GDS5YrConvention"_s, u"GDS5YrLife"_s,
        u"GDS7YrBasis"_s, u"GDS7YrDeprec"_s, u"GDS7YrMethod"_s, u"GDS7YrConvention"_s, u"GDS7YrLife"_s,
        u"GDS10YrBasis"_s, u"GDS10YrDeprec"_s, u"GDS10YrMethod"_s, u"GDS10YrConvention"_s, u"GDS10YrLife"_s,
        u"GDS15YrBasis"_s, u"GDS15YrDeprec"_s, u"GDS15YrMethod"_s, u"GDS15YrConvention"_s, u"GDS15YrLife"_s,
        u"GDS20YrBasis"_s, u"GDS20YrDeprec"_s, u"GDS20YrMethod"_s, u"GDS20YrConvention"_s, u"GDS20YrLife"_s,
        u"GDS25YrBasis"_s, u"GDS25YrDeprec"_s, u"GDS25YrConvention"_s,
        u"GDSResDateAcq1"_s, u"GDSResBasis1"_s, u"GDSResDeprec1"_s,
        u"GDSResDateAcq2"_s, u"GDSResBasis2"_s, u"GDSResDeprec2"_s,
        u"GDSNonResDateAcq1"_s, u"GDSNonResBasis1"_s, u"GDSNonResDeprec1"_s,
        u"GDSNonResDateAcq2"_s, u"GDSNonResBasis2"_s, u"GDSNonResDeprec2"_s, u"GDSNonResLife"_s,
        // Part III, section C
        u"ADSClassBasis"_s, u"ADSClassDeprec"_s, u"ADSClassConvention"_s, u"ADSClassLife"_s,
        u"ADS12YrBasis"_s, u"ADS12YrDeprec"_s, u"ADS12YrConvention"_s,
        u"ADS30YrDateAcq"_s, u"ADS30YrBasis"_s, u"ADS30YrDeprec"_s,
        u"ADS40YrDateAcq"_s, u"ADS40YrBasis"_s, u"ADS40YrDeprec"_s,
        // Part II and VI
        u"PriorGDSandADS"_s, u"OtherDeprec"_s, u"PriorAmort"_s,
        // Part IV
        u"TotalZaz"_s,
        u"Sec199AUBIA"_s,
    });
    const std::vector<TCalcDef> listed = Columns({u"Description"_s, u"DateAcq"_s, u"Percent"_s, u"Cost"_s,
                                                  u"Basis"_s, u"Life"_s, u"Method"_s, u"Deprec"_s, u"VIN"_s,
                                                  u"Convention"_s, u"Sec179"_s});
    // The fifth list (listed property used more than 50 %) is the one the
    // bonus election looks for current acquisitions in; the sixth holds the elections.
    columns.push_back(Nested(QString::fromUtf16(Bridge4562::soSec179), nullptr,
                             Columns({u"Description"_s, u"Cost"_s, u"Sec179"_s})));
    columns.push_back(Nested(QString::fromUtf16(Bridge4562::soListed), nullptr, listed));
    columns.push_back(Nested(QString::fromUtf16(Bridge4562::soAutoUse), nullptr,
                             Columns({u"Description"_s, u"TotMiles"_s, u"BusMiles"_s, u"CommMiles"_s, u"VIN"_s,
                                      u"PersUse"_s, u"PrinUse"_s, u"OthVeh"_s})));
    columns.push_back(Nested(QString::fromUtf16(Bridge4562::soAmort), nullptr,
                             Columns({u"Description"_s, u"DateAcq"_s, u"Cost"_s, u"AmortCode"_s, u"Life"_s,
                                      u"Deprec"_s})));
    columns.push_back(Nested(QString::fromUtf16(Bridge4562::soListed179), nullptr, listed));
    columns.push_back(Nested(QString::fromUtf16(Bridge4562::soBonusElect), nullptr, Columns({u"Description"_s})));
    return columns;
}

qint64 ColumnSum(const TCalcSchedule& table, QStringView column)
{
    const int c = table.Def().IndexOf(column);
    if (c < 0)
        return 0;
    qint64 sum = 0;
    for (int r = 0; r < table.RowCount(); ++r)
        sum += AmountOf(table.Row(r)->Cell(c).Text());
    return sum;
}

TCalcSchedule* List(TCalcSchedule& bridge, int entry, QStringView name)
{
    const int c = bridge.Def().IndexOf(name);
    if (c < 0 || entry < 0 || entry >= bridge.RowCount())
        return nullptr;
    return bridge.Row(entry)->Nested(bridge.Def().NestedOrdinal(c));
}

// The depreciation lines of line 22 (14 to 17, 19, 20 and 25); line 21 is
// the listed property's own lists.
const QStringList& DepreciationLines()
{
    static const QStringList lines = {
        u"Sep11Unlisted"_s,    u"Sec168Property"_s,   u"OtherDeprec"_s,      u"PriorGDSandADS"_s,  // lines 14-17
        u"GDS3YrDeprec"_s,     u"GDS5YrDeprec"_s,     u"GDS7YrDeprec"_s,     u"GDS10YrDeprec"_s,
        u"GDS15YrDeprec"_s,    u"GDS20YrDeprec"_s,    u"GDS25YrDeprec"_s,    u"GDSResDeprec1"_s,
        u"GDSResDeprec2"_s,    u"GDSNonResDeprec1"_s, u"GDSNonResDeprec2"_s,                        // line 19
        u"ADSClassDeprec"_s,   u"ADS12YrDeprec"_s,    u"ADS30YrDeprec"_s,    u"ADS40YrDeprec"_s,    // line 20
        u"Sep11Listed"_s,                                                                            // line 25
    };
    return lines;
}


TFigure ListFigure(TCalcSchedule& bridge, int entry, QStringView list, QStringView column)
{
    TFigure figure;
    if (TCalcSchedule* table = List(bridge, entry, list)) {
        const int c = table->Def().IndexOf(column);
        if (c >= 0)
            for (int r = 0; r < table->RowCount(); ++r)
                figure.Add(&table->Row(r)->Cell(c));
    }
    return figure;
}

const QString BridgeWhat = u"the depreciation bridge"_s;

QString ArchiveOfBridge(const QString& file) { return file.chopped(file.isEmpty() ? 0 : 1) + u'Z'; }

}  // namespace

Tdm4562::Tdm4562() : TControlledDataModule(u"Dm4562"_s)
{
    const std::vector<TCalcDef> entry = EntryColumns();
    CalcLayer->Build({
        File(u"dfBridge"_s, &dfBridge, {
            Simple(u"BRIDGE4562$"_s, u"ioBridge4562"_s, &ioBridge4562,
                   {El(u"ceDefaultActivity"_s, &ceDefaultActivity), El(u"ceBrdgSec179CostClc"_s, &ceBrdgSec179CostClc),
                    El(u"ceBrdgSec179Cost"_s, &ceBrdgSec179Cost), El(u"ceBrdgMaxDollarLimit"_s, &ceBrdgMaxDollarLimit),
                    El(u"ceBrdgThreshholdCost"_s, &ceBrdgThreshholdCost), El(u"ceSec199UBIA"_s, &ceSec199UBIA),
                    El(u"ceBrdgRegMACRS"_s, &ceBrdgRegMACRS), El(u"ceBrdgAMTMACRS"_s, &ceBrdgAMTMACRS),
                    El(u"ceSpecAllRetro50"_s, &ceSpecAllRetro50), El(u"ceSec179RealProp"_s, &ceSec179RealProp),
                    El(u"ceSec179Leasehold"_s, &ceSec179Leasehold), El(u"ceSec179Restaurant"_s, &ceSec179Restaurant),
                    El(u"ceSec179Retail"_s, &ceSec179Retail), El(u"ceBridgeStatus"_s, &ceBridgeStatus)}),
            Simple(u"MANUAL179SUM$"_s, u"io4562Sec179"_s, &io4562Sec179,
                   {El(u"ceBrdgOvrMaxDollarLimit"_s, &ceBrdgOvrMaxDollarLimit),
                    El(u"ceBrdgOvrSec179Cost"_s, &ceBrdgOvrSec179Cost),
                    El(u"ceBrdgOvrThreshholdCost"_s, &ceBrdgOvrThreshholdCost),
                    El(u"ceBrdgOvrSec179"_s, &ceBrdgOvrSec179), El(u"ceBrdgOvrSec179Listed"_s, &ceBrdgOvrSec179Listed),
                    El(u"ceBrdgLastYearsDisallowed"_s, &ceBrdgLastYearsDisallowed),
                    El(u"ceBrdgIncomeLimitation"_s, &ceBrdgIncomeLimitation)}),
            Table(u"BRIDGE4562RET$"_s, u"io4562RetBridge"_s, &io4562RetBridge, u"so4562RetBridge"_s,
                  &so4562RetBridge, entry),
            Table(u"BRIDGE4562SCHC$"_s, u"io4562SchC"_s, &io4562SchC, u"so4562SchCBridge"_s, &so4562SchCBridge, entry),
            Table(u"BRIDGE4562SCHE$"_s, u"io4562SchE"_s, &io4562SchE, u"so4562SchEBridge"_s, &so4562SchEBridge, entry),
            Table(u"BRIDGE4562SCHF$"_s, u"io4562SchF"_s, &io4562SchF, u"so4562SchFBridge"_s, &so4562SchFBridge, entry),
            Table(u"BRIDGE45622106$"_s, u"io45622106"_s, &io45622106, u"so45622106Bridge"_s, &so45622106Bridge, entry),
            Table(u"BRIDGE45624835$"_s, u"io45624835"_s, &io45624835, u"so45624835Bridge"_s, &so45624835Bridge, entry),
            Table(u"BRIDGE4562SCHA$"_s, u"io4562SchABridge"_s, &io4562SchABridge, u"so4562SchABridge"_s,
                  &so4562SchABridge, entry),
            Table(u"BRIDGE4562ZONE$"_s, u"io4562ZoneProperty"_s, &io4562ZoneProperty, u"so4562ZoneProperty"_s,
                  &so4562ZoneProperty, Columns({u"Description"_s, u"Amount"_s})),
            // The register's Form 4797 items and sales, which the returns take.
            Remote(u"BRIDGE4797SCH$"_s, u"io4797RegisterSch"_s, nullptr, u"Dm4797"_s, u"io4797RegisterSch"_s),
            Remote(u"BRIDGE4797SALEIDS$"_s, u"io4797RegisterSales"_s, nullptr, u"Dm4797"_s,
                   u"io4797RegisterSales"_s),
        }),
        // The returns' files keep these through their remote records.
        Nul(u"ncManual4562"_s, {
            Table(u"MANUAL4562RETT$"_s, u"io4562Ret"_s, &io4562Ret, u"so4562RetManual"_s, &so4562RetManual, entry),
            Table(u"MANUAL4562SCHA$"_s, u"io4562SchA"_s, &io4562SchA, u"so4562SchAManual"_s, &so4562SchAManual,
                  entry),
        }),
        Nul(u"nc4562Computed"_s, {
            Table(QString(), u"io4562Summary"_s, nullptr, u"so4562Summary"_s, &so4562Summary,
                  Columns({u"Source"_s, u"Activity"_s, u"Schedule"_s, u"Description"_s, u"Deprec"_s, u"Amort"_s})),
            Table(QString(), u"io4562CalcAssets"_s, nullptr, u"so4562CalcAssets"_s, &so4562CalcAssets,
                  Columns({u"Activity"_s, u"Entry"_s, u"Description"_s, u"Deprec"_s, u"Amort"_s})),
            Table(QString(), u"io4562ManualAssets"_s, nullptr, u"so4562ManualAssets"_s, &so4562ManualAssets,
                  Columns({u"Activity"_s, u"Entry"_s, u"Description"_s, u"Deprec"_s, u"Amort"_s})),
        }),
    });
    FBridges = {so4562RetBridge,  so4562SchCBridge, so4562SchEBridge, so4562SchFBridge,
                so45622106Bridge, so45624835Bridge, so4562SchABridge};
    FCalculatedAssets = std::make_unique<Tclc4562Assets>(*this, FBridges, so4562CalcAssets, false);
    FManualAssets = std::make_unique<Tclc4562Assets>(*this, ManualTables(), so4562ManualAssets, true);
    if (!dm4562)
        dm4562 = this;
}

Tdm4562::~Tdm4562()
{
    if (dm4562 == this)
        dm4562 = nullptr;
}

std::array<TCalcSchedule*, BridgeActivityCount> Tdm4562::ManualTables() const
{
    return {so4562RetManual, nullptr, nullptr, nullptr, nullptr, nullptr, so4562SchAManual};
}

TCalcSchedule* Tdm4562::SetupInput4562(int activity, int index, const QString& description)
{
    if (activity < 0 || activity >= BridgeActivityCount || index < 0)
        return nullptr;
    TCalcSchedule* forms = ManualTables()[size_t(activity)];
    if (!forms)
        return nullptr;
    FInputActivity = activity;
    if (index >= forms->RowCount()) {
        forms->EnsureRow(index);
        forms->MarkModified();
    }
    forms->SetCurrent(index);
    ICalcElement* name = forms->GetSchItem(index, u"Description");
    if (!description.isEmpty() && name->IsEmpty()) {
        name->SetText(description);
        forms->MarkModified();
    }
    return forms;
}

TCalcSchedule* Tdm4562::FormList(TCalcSchedule& forms, int entry, QStringView name) { return List(forms, entry, name); }

QString Tdm4562::ManualFormFigure(int activity, int entry, QStringView column) const
{
    const TCalcSchedule& rows = *FManualAssets->Table();
    const int c = rows.Def().IndexOf(column);
    if (c < 0)
        return {};
    for (int r = 0; r < rows.RowCount(); ++r)
        if (rows.Row(r)->Cell(0).AsAmount() == activity && rows.Row(r)->Cell(1).AsAmount() == entry)
            return rows.Row(r)->Cell(c).Text();
    return {};
}

void Tdm4562::SetClient(QChar clientType, int taxYear, int returnYear)
{
    FClientType = clientType.toUpper();
    FTaxYear = taxYear;
    FReturnYear = returnYear;
}

T4562Activities Tdm4562::ClientActivities() const
{
    switch (FClientType.unicode()) {
    case u'I':
        return {actSchC, actSchE, actSchF, act2106, act4835};
    case u'F':
        return {actSchC, actSchE, actSchF};
    case u'P':
        return {actReturn, actSchE, actSchF};
    case u'S':
        return {actReturn, actSchE};
    case u'E':
        // Before 2020 the 990-T carried one Form 4562; from 2020 each
        // unrelated trade or business has its Schedule A.
        return {actReturn, actSchA};
    default:
        return {actReturn};
    }
}

bool Tdm4562::actReturnIsTheOnlyOne() const { return ClientActivities() == T4562Activities{actReturn}; }

QString Tdm4562::ScheduleName(int activity) const
{
    switch (activity) {
    case actReturn:
        switch (FClientType.unicode()) {
        case u'S':
            return u"1120S"_s;
        case u'P':
            return u"1065"_s;
        case u'F':
            return u"1041"_s;
        case u'I':
            return u"1040"_s;
        case u'E':
            return u"990T"_s;
        default:
            return u"1120"_s;
        }
    case actSchC:
        return u"Sch C"_s;
    case actSchE:
        return FClientType == u'P' || FClientType == u'S' ? u"8825"_s : u"Sch E"_s;
    case actSchF:
        return u"Sch F"_s;
    case act2106:
        return u"2106"_s;
    case act4835:
        return u"4835"_s;
    case actSchA:
        return u"Sch A"_s;
    default:
        return QString();
    }
}

qint64 Tdm4562::EntrySec179Total(TCalcSchedule& bridge, int entry)
{
    const TCalcSchedule* list = List(bridge, entry, Bridge4562::soSec179);
    return list ? ColumnSum(*list, u"Sec179") : 0;
}

qint64 Tdm4562::EntryListedSec179Total(TCalcSchedule& bridge, int entry)
{
    // Only listed property used more than 50 % may take Section 179; the
    // other list is counted too so an entry typed there is not lost.
    qint64 sum = 0;
    for (QStringView name : {QStringView(Bridge4562::soListed179), QStringView(Bridge4562::soListed)})
        if (const TCalcSchedule* list = List(bridge, entry, name))
            sum += ColumnSum(*list, u"Sec179");
    return sum;
}

qint64 Tdm4562::GetUnlistedSec179() const
{
    const T4562Activities activities = ClientActivities();
    qint64 sum = 0;
    for (int a = 0; a < BridgeActivityCount; ++a)
        if (activities.Contains(a))
            for (int e = 0; e < FBridges[size_t(a)]->RowCount(); ++e)
                sum += EntrySec179Total(*FBridges[size_t(a)], e);
    return sum;
}

qint64 Tdm4562::GetListedSec179() const
{
    const T4562Activities activities = ClientActivities();
    qint64 sum = 0;
    for (int a = 0; a < BridgeActivityCount; ++a)
        if (activities.Contains(a))
            for (int e = 0; e < FBridges[size_t(a)]->RowCount(); ++e)
                sum += EntryListedSec179Total(*FBridges[size_t(a)], e);
    return sum;
}

void Tdm4562::CalculateBridgeTotals()
{
    const QStringList& lines = DepreciationLines();
    // Line 12 is part of line 22 where the return deducts Section 179 itself;
    // a partnership, S corporation or estate passes it through instead. Each
    // form's share is its "S179Deduction" (empty until the depreciation
    // module splits line 12), so totals made again later give the same figure.
    const bool withSec179 = FClientType == u'C' || FClientType == u'E' || FClientType == u'I';
    const T4562Activities activities = ClientActivities();
    for (int a = 0; a < BridgeActivityCount; ++a) {
        if (!activities.Contains(a))
            continue;
        TCalcSchedule& bridge = *FBridges[size_t(a)];
        for (int e = 0; e < bridge.RowCount(); ++e) {
            qint64 total = 0;
            for (const QString& line : lines)
                total += bridge.GetSchItem(e, line)->AsAmount();
            // Line 21: the listed property's depreciation, both lists.
            for (QStringView name : {QStringView(Bridge4562::soListed179), QStringView(Bridge4562::soListed)})
                if (const TCalcSchedule* list = List(bridge, e, name))
                    total += ColumnSum(*list, u"Deprec");
            if (withSec179)
                total += bridge.GetSchItem(e, u"S179Deduction")->AsAmount();
            bridge.GetSchItem(e, u"TotalZaz")->SetAmount(total);
        }
    }
}

void T4562Sec179Summary::CalculateBridge(const Tdm4562& dm)
{
    auto entered = [](const ICalcElement* e) { return !e->IsEmpty(); };
    const int year = dm.TaxYear();

    if (entered(dm.ceBrdgOvrMaxDollarLimit))
        DollarLimit = dm.ceBrdgOvrMaxDollarLimit->AsAmount();
    else if (dm.ceBrdgMaxDollarLimit->AsAmount() != 0)
        DollarLimit = dm.ceBrdgMaxDollarLimit->AsAmount();
    else
        DollarLimit = GetSec179MaxValue(year);

    Sec179Cost = entered(dm.ceBrdgOvrSec179Cost) ? dm.ceBrdgOvrSec179Cost->AsAmount()
                                                  : dm.ceBrdgSec179CostClc->AsAmount();

    if (entered(dm.ceBrdgOvrThreshholdCost))
        Threshhold = dm.ceBrdgOvrThreshholdCost->AsAmount();
    else if (dm.ceBrdgThreshholdCost->AsAmount() != 0)
        Threshhold = dm.ceBrdgThreshholdCost->AsAmount();
    else
        Threshhold = Get4562Threshhold(year);

    LimitReduction = std::max<qint64>(0, Sec179Cost - Threshhold);
    DollarLimitTot = std::max<qint64>(0, DollarLimit - LimitReduction);

    UnlistedSec179 = entered(dm.ceBrdgOvrSec179) ? dm.ceBrdgOvrSec179->AsAmount() : dm.GetUnlistedSec179();
    ListedSec179 = entered(dm.ceBrdgOvrSec179Listed) ? dm.ceBrdgOvrSec179Listed->AsAmount() : dm.GetListedSec179();
    ElectedCost = UnlistedSec179 + ListedSec179;
    TentDeduc = std::min(DollarLimitTot, ElectedCost);
    PriorDisallowed = std::max<qint64>(0, dm.ceBrdgLastYearsDisallowed->AsAmount());

    // The business income limit: the smaller of the income (not below 0)
    // and line 5; left blank, there is no limit beyond line 5.
    IncomeLimit = entered(dm.ceBrdgIncomeLimitation)
                      ? std::min(std::max<qint64>(0, dm.ceBrdgIncomeLimitation->AsAmount()), DollarLimitTot)
                      : DollarLimitTot;
    Sec179Deduc = std::min(TentDeduc + PriorDisallowed, IncomeLimit);
    NextDisallowed = TentDeduc + PriorDisallowed - Sec179Deduc;
}

// ---------------------------------------------------------------- the forms as they print

bool Tdm4562::UsesManualForms(int activity) const
{
    const TCalcSchedule& rows = *FManualAssets->Table();
    const int deprec = rows.Def().IndexOf(u"Deprec");
    const int amort = rows.Def().IndexOf(u"Amort");
    for (int r = 0; r < rows.RowCount(); ++r) {
        const TCalcRow& row = *rows.Row(r);
        if (row.Cell(0).Text().isEmpty() || row.Cell(0).AsAmount() != activity)
            continue;
        for (const int c : {deprec, amort}) {
            const QString text = c >= 0 ? row.Cell(c).Text().trimmed() : QString();
            if (!text.isEmpty() && AmountOf(text) != 0)
                return true;
        }
    }
    return false;
}

TCalcSchedule* Tdm4562::FormsOf(int activity) const
{
    if (activity < 0 || activity >= BridgeActivityCount)
        return nullptr;
    return UsesManualForms(activity) ? ManualTables()[size_t(activity)] : FBridges[size_t(activity)];
}

QString Tdm4562::FormFigure(int activity, int entry, QStringView column) const
{
    const TCalcSchedule& rows = *(UsesManualForms(activity) ? FManualAssets : FCalculatedAssets)->Table();
    const int c = rows.Def().IndexOf(column);
    if (c < 0)
        return {};
    for (int r = 0; r < rows.RowCount(); ++r)
        if (!rows.Row(r)->Cell(0).Text().isEmpty() && rows.Row(r)->Cell(0).AsAmount() == activity &&
            rows.Row(r)->Cell(1).AsAmount() == entry)
            return rows.Row(r)->Cell(c).Text();
    return {};
}

bool Tdm4562::HasPartI() const
{
    const T4562Sec179Summary& s = Sec179Summary;
    return s.Sec179Cost != 0 || s.ElectedCost != 0 || s.PriorDisallowed != 0 || s.Sec179Deduc != 0;
}

bool TWhich4562::Overridden(TCalcSchedule* rows, int row, const QString& deprecOvr, const QString& amortOvr)
{
    if (!rows || row < 0 || row >= rows->RowCount())
        return false;
    for (const QString& column : {deprecOvr, amortOvr})
        if (!column.isEmpty() && rows->Def().IndexOf(column) >= 0 &&
            !rows->GetSchItem(row, column)->Text().trimmed().isEmpty())
            return true;
    return false;
}

bool TWhich4562::Overridden(const ICalcElement* deprecOvr, const ICalcElement* amortOvr)
{
    for (const ICalcElement* element : {deprecOvr, amortOvr})
        if (element && !element->Text().trimmed().isEmpty())
            return true;
    return false;
}

void TWhich4562::No4562s(int activity, TCalcSchedule* rows, const QString& deprecOvr, const QString& amortOvr)
{
    if (!dm4562 || !rows)
        return;
    for (int r = 0; r < rows->RowCount(); ++r)
        if (Overridden(rows, r, deprecOvr, amortOvr))
            dm4562->PrintSetup.NoForms.emplace_back(activity, r);
}

void TWhich4562::No4562s(int activity, const ICalcElement* deprecOvr, const ICalcElement* amortOvr)
{
    if (dm4562 && Overridden(deprecOvr, amortOvr))
        dm4562->PrintSetup.NoForms.emplace_back(activity, -1);
}

// ---------------------------------------------------------------- the form's codes

QString Form4562Convention(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    for (const char16_t* code : {u"HY", u"MQ", u"MM", u"S/L"})
        if (t == QStringView(code))
            return t;
    return {};
}

QString Form4562Method(const QString& text)
{
    QString t = text.trimmed().toUpper();
    t.remove(u' ');
    t.remove(u'%');
    if (t == u"200DB" || t == u"M")
        return u"200 DB"_s;
    if (t == u"150DB" || t == u"2")
        return u"150 DB"_s;
    if (t == u"DB" || t == u"D" || t == u"5" || t == u"B" || t == u"125DB")
        return u"DB"_s;
    if (t == u"S/L" || t == u"SL" || t == u"3" || t == u"S" || t == u"O")
        return u"S/L"_s;
    if (t == u"VAR" || t == u"VARS" || t == u"VARIOUS")
        return u"Various"_s;
    return {};
}

QString Form4562ListedConvention(const QString& convention, const QString& method)
{
    if (const QString code = Form4562Convention(convention); !code.isEmpty())
        return code;
    const QString c = convention.trimmed().toUpper();
    if (c == u"Y")
        return u"MQ"_s;
    if (c == u"PRE")
        return c;
    const QString m = method.trimmed().toUpper();
    return c.isEmpty() && (m == u"M" || m == u"2" || m == u"3") ? u"HY"_s : QString();
}

// ---------------------------------------------------------------- Part I

QString Tdm4562::Sec179BeyondIncomeWarning(qint64 incomeAfterSec179)
{
    if (!ceBrdgIncomeLimitation || !ceBrdgIncomeLimitation->Text().trimmed().isEmpty())
        return {};
    CalculateSec179Summary();
    const qint64 deduction = Sec179Summary.Sec179Deduc;
    const qint64 income = std::max<qint64>(0, incomeAfterSec179 + deduction);
    if (deduction <= income)
        return {};
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    return u"Form 4562, line 11 (business income limitation) is blank, so the Section 179 deduction of $%1 on "
           "line 12 is more than the $%2 of taxable income figured before it: IRC 179(b)(3) allows no more than "
           "that income. Enter the business income limitation on line 11; the rest carries over on line 13."_s
        .arg(us.toString(deduction), us.toString(income));
}

// ---------------------------------------------------------------- all forms

void Tdm4562::CalculateAll4562s()
{
    CalculateBridgeTotals();
    CalculateSec179Summary();
    CalculateSummary();
}

void Tdm4562::CalculateSummary()
{
    so4562Summary->Clear();
    FCalculatedAssets->CalcTotals();
    FManualAssets->CalcTotals();
    for (const Tclc4562Assets* calc : {FCalculatedAssets.get(), FManualAssets.get()}) {
        const TCalcSchedule& forms = *calc->Table();
        for (int r = 0; r < forms.RowCount(); ++r) {
            const int row = so4562Summary->AddRow();
            const int activity = int(forms.Row(r)->Cell(0).AsAmount());
            so4562Summary->GetSchItem(row, u"Source")->SetText(calc->Manual() ? u"Manual"_s : u"Calc"_s);
            so4562Summary->GetSchItem(row, u"Activity")->SetText(QString::number(activity));
            so4562Summary->GetSchItem(row, u"Schedule")->SetText(ScheduleName(activity));
            for (const char16_t* column : {u"Description", u"Deprec", u"Amort"})
                so4562Summary->GetSchItem(row, QStringView(column))
                    ->SetText(forms.Row(r)->Cell(forms.Def().IndexOf(QStringView(column))).Text());
        }
    }
}

// ---------------------------------------------------------------- the calculators

Tclc4562Assets::Tclc4562Assets(const Tdm4562& dm, std::array<TCalcSchedule*, 7> forms, TCalcSchedule* table,
                               bool manual)
    : TclcSchedule(table), FDm(dm), FForms(forms), FManual(manual)
{
}

void Tclc4562Assets::CalcTotals()
{
    FDeprec = FAmort = 0;
    FAnyDeprec = FAnyAmort = false;
    TCalcSchedule& out = *Table();
    out.Clear();
    const T4562Activities activities = FDm.ClientActivities();
    for (int a = 0; a < BridgeActivityCount; ++a) {
        TCalcSchedule* forms = FForms[size_t(a)];
        if (!forms || !activities.Contains(a))
            continue;
        for (int e = 0; e < forms->RowCount(); ++e) {
            TFigure deprec;
            if (FManual) {
                // The preparer's form: line 22 is its lines, its listed
                // property and the Section 179 deduction it was given.
                for (const QString& line : DepreciationLines())
                    deprec.Add(forms->GetSchItem(e, line));
                deprec.Add(ListFigure(*forms, e, Bridge4562::soListed179, u"Deprec"));
                deprec.Add(ListFigure(*forms, e, Bridge4562::soListed, u"Deprec"));
                const ICalcElement* override179 = forms->GetSchItem(e, u"S179DeductionOvr");
                deprec.Add(!override179->IsEmpty() ? override179 : forms->GetSchItem(e, u"S179Deduction"));
            } else {
                deprec.Add(forms->GetSchItem(e, u"TotalZaz"));
            }
            // Part VI: this year's amortization and that of earlier years.
            TFigure amort = ListFigure(*forms, e, Bridge4562::soAmort, u"Deprec");
            amort.Add(forms->GetSchItem(e, u"PriorAmort"));

            const int row = out.AddRow();
            out.GetSchItem(row, u"Activity")->SetText(QString::number(a));
            out.GetSchItem(row, u"Entry")->SetText(QString::number(e));
            out.GetSchItem(row, u"Description")->SetText(forms->GetSchItem(e, u"Description")->Text());
            out.GetSchItem(row, u"Deprec")->SetText(deprec.Text());
            out.GetSchItem(row, u"Amort")->SetText(amort.Text());
            FDeprec += deprec.Amount;
            FAmort += amort.Amount;
            FAnyDeprec = FAnyDeprec || deprec.Any;
            FAnyAmort = FAnyAmort || amort.Any;
        }
    }
}

// ---------------------------------------------------------------- rollover

namespace {

// The columns of a preparer's form that are answers rather than the year's
// figures: the vehicle questions of Part V and what the form is called.
const QStringList& KeptFormColumns()
{
    static const QStringList kept = {u"Description"_s,      u"DescripOvr"_s,     u"BusUseProof"_s,
                                     u"WrittenBusUseProof"_s, u"ProhibitAllPers"_s, u"AllowCommuting"_s,
                                     u"AllIsPersUse"_s,     u"MoreThan5Veh"_s,   u"QualAutoDemoUse"_s,
                                     u"Print4562"_s};
    return kept;
}

void KeepOnly(TCalcSchedule* list, const QStringList& columns)
{
    if (list)
        list->KeepColumns(columns);
}


// The dates of a placed-in-service column hold month and year; BumpDate
// leaves any text that is not a date as it is.
const QStringList& FormDateColumns()
{
    static const QStringList dates = {u"GDSResDateAcq1"_s,    u"GDSResDateAcq2"_s, u"GDSNonResDateAcq1"_s,
                                      u"GDSNonResDateAcq2"_s, u"ADS30YrDateAcq"_s, u"ADS40YrDateAcq"_s};
    return dates;
}

}  // namespace

void Tdm4562::Rollover()
{
    CalculateSec179Summary();
    const qint64 disallowed = Sec179Summary.NextDisallowed;
    io4562Sec179->Rollover(QStringList());
    if (disallowed > 0)
        ceBrdgLastYearsDisallowed->SetAmount(disallowed);

    for (TCalcSchedule* forms : {so4562RetManual, so4562SchAManual}) {
        for (int e = 0; e < forms->RowCount(); ++e) {
            forms->ClearIndexedRecord(e, KeptFormColumns(), false);
            if (!forms->Row(e)->Extra().isEmpty()) {
                forms->Row(e)->Extra() = QJsonObject();
                forms->MarkModified();
            }
            // Section 179 is elected, and the special allowance declined, for
            // the year's property only.
            FedRecords::EmptyTable(List(*forms, e, Bridge4562::soSec179));
            FedRecords::EmptyTable(List(*forms, e, Bridge4562::soBonusElect));
            // Listed property is reported every year it is used; the year's
            // use and depreciation are that year's.
            for (QStringView list : {QStringView(Bridge4562::soListed), QStringView(Bridge4562::soListed179)})
                KeepOnly(List(*forms, e, list), {u"Description"_s, u"DateAcq"_s, u"Cost"_s, u"Basis"_s, u"Life"_s,
                                                 u"Method"_s, u"VIN"_s, u"Convention"_s});
            KeepOnly(List(*forms, e, Bridge4562::soAutoUse),
                     {u"Description"_s, u"VIN"_s, u"PersUse"_s, u"PrinUse"_s, u"OthVeh"_s});
            // Amortization runs on over its period; the year's amount goes.
            KeepOnly(List(*forms, e, Bridge4562::soAmort),
                     {u"Description"_s, u"DateAcq"_s, u"Cost"_s, u"AmortCode"_s, u"Life"_s});
        }
    }
}

void Tdm4562::RolloverBridge()
{
    CalculateSec179Summary();
    const qint64 disallowed = Sec179Summary.NextDisallowed;
    ioBridge4562->Rollover({ceDefaultActivity, ceSpecAllRetro50, ceSec179RealProp, ceSec179Leasehold,
                            ceSec179Restaurant, ceSec179Retail});
    io4562Sec179->Rollover(QStringList());
    if (disallowed > 0)
        ceBrdgLastYearsDisallowed->SetAmount(disallowed);

    // Emptied tables do not count as changes by themselves.
    bool emptied = false;
    const auto empty = [&emptied](TCalcSchedule* table) {
        if (table && table->RowCount()) {
            table->Clear(true);
            emptied = true;
        }
    };
    for (TCalcSchedule* forms : FBridges) {
        for (int e = 0; e < forms->RowCount(); ++e) {
            forms->ClearIndexedRecord(e, KeptFormColumns(), false);
            if (!forms->Row(e)->Extra().isEmpty()) {
                forms->Row(e)->Extra() = QJsonObject();
                emptied = true;
            }
            for (int n = 0; n < forms->Row(e)->NestedCount(); ++n)
                empty(forms->Row(e)->Nested(n));
        }
    }
    empty(so4562ZoneProperty);
    if (emptied)
        dfBridge->MarkModified();
    ClearComputedTables();
    Sec179Summary = T4562Sec179Summary();
}

void TWhich4562::BumpManualDates()
{
    if (!dm4562)
        return;
    for (TCalcSchedule* forms : {dm4562->so4562RetManual, dm4562->so4562SchAManual}) {
        forms->BumpDates(FormDateColumns());
        for (int e = 0; e < forms->RowCount(); ++e)
            for (QStringView name : {QStringView(Bridge4562::soListed), QStringView(Bridge4562::soListed179),
                                     QStringView(Bridge4562::soAmort)})
                if (TCalcSchedule* list = List(*forms, e, name))
                    list->BumpDates({u"DateAcq"_s});
    }
}

// ---------------------------------------------------------------- the bridge file

void Tdm4562::SetBridgeFile(const QString& file) { FBridgeFile = file; }

QString Tdm4562::BridgeStatus() const { return ceBridgeStatus->Text().trimmed(); }

void Tdm4562::ClearComputedTables()
{
    so4562Summary->Clear();
    so4562CalcAssets->Clear();
    so4562ManualAssets->Clear();
}

void Tdm4562::ClearBridge()
{
    dfBridge->Clear();
    dfBridge->SetModified(false);
    ClearComputedTables();
    Sec179Summary = T4562Sec179Summary();
}

void Tdm4562::LoadBridge()
{
    // Whatever follows, the previous client's bridge is gone.
    ClearBridge();
    if (FBridgeFile.isEmpty())
        throw EMissingFile(u"No depreciation bridge file is named."_s);
    const QString archive = ArchiveOfBridge(FBridgeFile);
    try {
        if (!ArchivedFile::Load(*CalcLayer, *dfBridge, FBridgeFile, archive, FTaxYear, BridgeWhat))
            throw EMissingFile(u"The depreciation bridge %1 is not in the client's archive %2."_s.arg(
                QFileInfo(FBridgeFile).fileName(), QDir::toNativeSeparators(archive)));
    } catch (...) {
        ClearBridge();
        throw;
    }
}

void Tdm4562::SaveBridge(bool rollingOver)
{
    if (FBridgeFile.isEmpty())
        throw Exception(u"No depreciation bridge file is named."_s);
    if (rollingOver && !ceBridgeStatus->IsEmpty()) {
        ceBridgeStatus->SetText(QString());
        dfBridge->MarkModified();
    }
    if (!dfBridge->Modified())
        return;
    ArchivedFile::Store(*CalcLayer, *dfBridge, FBridgeFile, ArchiveOfBridge(FBridgeFile), FTaxYear, BridgeWhat);
}

void ReadClientBridge(QChar clientType, int returnYear, const QString& dataFileBase)
{
    // The return's own forms: without this they would count as another client's.
    if (dm4562 && TaxApi)
        dm4562->SetClient(clientType, TaxApi->GetTaxYear().GetAsInt(), returnYear);
    if (!ClZip || !dm4562 || !TaxApi)
        return;
    ClZip->SetFilename(dataFileBase + u'Z');
    TPackage* depreciation = TaxApi->GetPack(prDepreciation);
    dm4562->SetBridgeFile(dataFileBase + u'B');
    // Without the depreciation program there is no bridge to read. A rollover
    // or a batch run may come before any client loaded the program: it is
    // loaded here, or the return would be figured without its depreciation.
    const bool hasBridge = ClZip->ClientFileInZip(dataFileBase.right(2) + u'B');
    const bool present = hasBridge && depreciation && depreciation->Installed() && depreciation->GetRet();
    if (!present) {
        dm4562->ClearBridge();
        return;
    }
    try {
        dm4562->LoadBridge();
        dm4562->ClearComputedTables();
    } catch (const Exception& e) {
        dm4562->ClearBridge();
        ShowHostMessage(TTaxInterface::TMessageKind::Warning,
                        QStringLiteral("The depreciation of this client could not be read, so the return shows none "
                                       "from the depreciation program: %1")
                            .arg(e.Message()));
    }
}


void TakeRegister4797Sales()
{
    if (dm4562 && Dm4797 && dm4562->dfBridge->Loaded())
        Dm4797->TakeRegisterSales();
}
