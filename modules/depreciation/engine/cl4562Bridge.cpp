/*
 * Fills the Form 4562 bridge from the depreciation register, then completes its Section 179 and
 * bonus figures. CalculateDepreciation4562s drives the run. Building TZazBridgeCalculations clears
 * every bridge entry the client allows, except for the preparer's kept answers, along with its
 * nested lists and the support tables. Calculate then walks each asset of each group and posts its
 * regular-book figures to one activity entry's lines, lists and support rows, and the Form 4562
 * module totals the bridge and its Section 179 summary. Last come the Section 199A basis, each
 * entry's Section 179 deduction, TotalZaz and the bonus-election lists, and the data file is
 * marked modified.
 */
#include "modules/depreciation/engine/cl4562Bridge.h"

#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/ZazCutoffDates.h"
#include "modules/depreciation/engine/ZazTypeLetters.h"
#include "modules/depreciation/engine/cl4562Alloc.h"
#include "modules/depreciation/engine/cl4562Zaz.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clZazTotals.h"

#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Written on a date line when assets with different dates share it.
const QString kVars = u" VARS "_s;
// Written on a method or recovery-period line when assets differ there.
const QString kVar = u" VAR "_s;
// Written on a convention line when assets differ there.
const QString kVarsConvention = u"vars"_s;

// Blank or unparsable text, after trimming, gives 0; used for entry indexes, key suffixes and
// lives.
int NumberOr0(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The preparer's answers on a Form 4562; the run recomputes everything else.
const QStringList kKeptFields = {
    u"Description"_s,     u"DescripOvr"_s,      u"Sec168GroupAssets"_s, u"Sec168Property"_s, u"Sec263Costs"_s,
    u"BusUseProof"_s,     u"WrittenBusUseProof"_s, u"ProhibitAllPers"_s, u"AllowCommuting"_s, u"AllIsPersUse"_s,
    u"MoreThan5Veh"_s,    u"QualAutoDemoUse"_s, u"S179DeductionOvr"_s,  u"DeMinimus"_s,      u"Zaz4797IDs"_s};

TCalcSchedule* Nested(TCalcSchedule& bridge, int entry, QStringView list)
{
    // Finds the entry's nested list through the definition's nested ordinal for the list's column.
    return bridge.GetEmbSch(entry, bridge.Def().NestedOrdinal(bridge.ColumnIndex(list)));
}

// Every entry of every activity the client's return type allows, in order.
template <class F>
void ForEachEntry(const TBridgeAccess& access, F&& f)
{
    // Activities are walked in numeric order, from 0 up to BridgeActivityCount - 1. Each activity
    // the client allows must have a bridge, since the pointer is dereferenced unchecked.
    const T4562Activities client = access.GetClientActivities();
    for (int a = 0; a < BridgeActivityCount; ++a) {
        if (!client.Contains(a))
            continue;
        TCalcSchedule& bridge = *access.GetBridgeSch(a);
        for (int e = 0; e < bridge.RowCount(); ++e)
            f(a, bridge, e);
    }
}

}  // namespace

TZaz4562Tables::TZaz4562Tables(TCalcComponent& dmDClc)
{
    // Make4562Support indexes soSupport by TSupport4562, so these names must stay in that enum's
    // order.
    static const char16_t* const names[16] = {
        u"so4562Cost", u"so45623Yr",  u"so45625Yr",   u"so45627Yr",   u"so456210Yr",  u"so456215Yr",
        u"so456220Yr", u"so456225Yr", u"so4562Res",   u"so4562Non",   u"so4562Class", u"so456212Yr",
        u"so456230Yr", u"so456240Yr", u"so4562Prior", u"so4562ACRS"};
    auto table = [&](QStringView name) {
        auto* t = dynamic_cast<TCalcSchedule*>(dmDClc.GetCalcObject(name));
        // Each missing table, or a missing data file, stops construction with ECalcError naming
        // the module.
        if (!t)
            throw ECalcError(u"%1 has no table %2"_s.arg(dmDClc.Name(), name.toString()));
        return t;
    };
    for (size_t s = 0; s < soSupport.size(); ++s)
        soSupport[s] = table(QStringView(names[s]));
    soZaz4562Alloc = table(u"soZaz4562Alloc");
    dfZaz = dynamic_cast<TCalcFile*>(dmDClc.GetCalcObject(u"dfZaz"));
    if (!dfZaz)
        throw ECalcError(u"%1 has no data file dfZaz"_s.arg(dmDClc.Name()));
}

// ---------------------------------------------------------------- TZazBridgeCalculations

TZazBridgeCalculations::TZazBridgeCalculations(TZazContext& ctx, TZazBridgeAccess& activities,
                                               const TZaz4562Tables& tables)
    : TBridgeAccess(activities.Dm4562()), FCtx(ctx), FActivities(activities), FTables(tables)
{
    // SaveEntZone appends to the zone list, so it is emptied first.
    Dm4562().so4562ZoneProperty->Clear();
    ForEachEntry(*this, [](int, TCalcSchedule& bridge, int e) {
        // Each entry loses everything but the answers in kKeptFields.
        bridge.ClearIndexedRecord(e, kKeptFields);
        // The lists are rebuilt by every run; kept, they would grow by a copy each time.
        for (int ordinal = 0; ordinal < bridge.GetEmbSchCount(); ++ordinal)
            bridge.GetEmbSch(e, ordinal)->Clear();
    });
    // The support tables are rebuilt by every run too.
    for (TCalcSchedule* support : FTables.soSupport)
        support->Clear();
}

TAsset& TZazBridgeCalculations::A() const
{
    // Throws when no asset is loaded instead of reporting against nothing.
    if (!FCtx.Asset)
        throw Exception(u"No asset is loaded to report"_s);
    return *FCtx.Asset;
}

void TZazBridgeCalculations::Add(QStringView field, qint64 amount)
{
    // Amounts accumulate over every asset reported on the same entry, which is why the constructor
    // clears the entries first.
    ICalcElement* e = GetField(field);
    e->SetAmount(e->AsAmount() + amount);
}

// The regular book's current-year depreciation.
qint64 TZazBridgeCalculations::Zaz0() const { return A().bkZaz[biReg][0].AsInt(); }

qint64 TZazBridgeCalculations::GetActualCost() const
{
    const TAsset& a = A();
    // Business basis: (regular cost - ITC) × business fraction, rounded, less Section 179 and the
    // special allowance. A cost of 10000 with no ITC, 0.8 business use, 2000 of Section 179 and no
    // allowance gives 8000 - 2000 = 6000.
    const long double business = static_cast<long double>(a.bkCost[biReg].AsInt() - a.ITC) * a.PercentBus.AsReal();
    return RoundIt(double(business)) - a.bkSec179[biReg].AsInt() - a.bkSpecAllowance[biReg].AsInt();
}

QString TZazBridgeCalculations::GetMonthAndYear() const
{
    const QString& date = A().DateAcq.AsStr();
    // The first and last two characters of the acquisition date: 03/01/22 gives 03/22.
    return date.left(2) + u'/' + date.right(2);
}

QString TZazBridgeCalculations::MethodText() const
{
    // Maps the regular book's method letter to the form's method text; any other letter gives
    // empty text.
    switch (A().bkMethod[biReg].AsChar().unicode()) {
    case u'2':
        return u"150DB"_s;
    case u'3':
        return u" S/L "_s;
    case u'M':
        return u"200DB"_s;
    default:
        return QString();
    }
}

QString TZazBridgeCalculations::GetRecoveryPeriod(QStringView lifeField)
{
    const TAsset& a = A();
    const QString& held = GetField(lifeField)->Text();
    const QString alt = a.AltRecov.AsStr();
    // With an alternative recovery period, the line takes it unless it already holds a different
    // period, in which case it shows " VAR ". Once " VAR ", it stays so.
    if (UseAltRecov)
        return !held.isEmpty() && held != alt ? kVar : alt;
    // Without one, a method other than M on an empty line uses the alternative period when there
    // is one; every other case gives the regular life.
    if (a.bkMethod[biReg].AsChar() != u'M' && held.isEmpty() && !alt.isEmpty())
        return alt;
    return a.bkLife[biReg].AsStr();
}

void TZazBridgeCalculations::UpdateFields(QStringView date, QStringView basis, QStringView deprec,
                                          QStringView method, QStringView convention, QStringView life)
{
    // An asset with no positive business basis touches none of the line's fields, its depreciation
    // included.
    if (GetActualCost() <= 0)
        return;
    const TAsset& a = A();
    // The first asset sets the date; any later asset with a different month makes it " VARS ".
    // That value then stays, since every real date differs from it.
    if (!date.isEmpty() && !a.DateAcq.Empty()) {
        ICalcElement* field = GetField(date);
        if (field->Text().isEmpty())
            field->SetText(GetMonthAndYear());
        else if (field->Text() != GetMonthAndYear())
            field->SetText(kVars);
    }
    Add(basis, GetActualCost());
    if (!life.isEmpty()) {
        // RecPeriod is kept for the class's support row, which Make4562Support writes after this.
        RecPeriod = GetRecoveryPeriod(life);
        GetField(life)->SetText(RecPeriod);
    }
    if (!convention.isEmpty()) {
        // Each asset gives MQ or HY; a line whose assets disagree shows "vars".
        HalfYearOrMidQtr = a.MidQtr ? u"MQ"_s : u"HY"_s;
        ICalcElement* field = GetField(convention);
        if (field->Text().isEmpty())
            field->SetText(HalfYearOrMidQtr);
        else if (field->Text() != HalfYearOrMidQtr)
            field->SetText(kVarsConvention);
    }
    if (!method.isEmpty()) {
        ICalcElement* field = GetField(method);
        // A method line once set to " VAR " keeps it; otherwise it follows the same
        // first-set-then-differ rule.
        if (field->Text() != kVar) {
            if (field->Text().isEmpty())
                field->SetText(MethodText());
            else if (field->Text() != MethodText())
                field->SetText(kVar);
        }
    }
    // The depreciation is added after the descriptive fields are settled.
    Add(deprec, Zaz0());
}

namespace {

// A line's date: the first one it gets, " VARS " once another one comes.
void SetLineDate(ICalcElement* field, const QString& monthAndYear)
{
    if (field->Text().isEmpty())
        field->SetText(monthAndYear);
    else if (field->Text() != monthAndYear && field->Text() != kVars)
        field->SetText(kVars);
}

}  // namespace

void TZazBridgeCalculations::UpdateResidentialRentals()
{
    // Residential rental is always 27-year and mid-month.
    RecPeriod = u"27"_s;
    HalfYearOrMidQtr = u"MM"_s;
    const QString monthAndYear = GetMonthAndYear();
    ICalcElement* date1 = GetField(u"GDSResDateAcq1");
    // The first line's date is set by the first asset. Every later asset with that month joins the
    // first line; any other month goes to the second, whose date turns " VARS " on a third month.
    if (date1->Text().isEmpty())
        date1->SetText(monthAndYear);
    if (date1->Text() == monthAndYear) {
        Add(u"GDSResBasis1", GetActualCost());
        Add(u"GDSResDeprec1", Zaz0());
        return;
    }
    SetLineDate(GetField(u"GDSResDateAcq2"), monthAndYear);
    Add(u"GDSResBasis2", GetActualCost());
    Add(u"GDSResDeprec2", Zaz0());
}

void TZazBridgeCalculations::UpdateNonResidentialRentals()
{
    HalfYearOrMidQtr = u"MM"_s;
    const QString monthAndYear = GetMonthAndYear();
    // Only a life of 39 goes to the first line. Each other life (31) goes to the second, whose
    // life field follows the date rule, so differing lives show " VARS ".
    if (A().bkLife[biReg].AsInt() == 39) {
        RecPeriod = u"39"_s;
        SetLineDate(GetField(u"GDSNonResDateAcq1"), monthAndYear);
        Add(u"GDSNonResBasis1", GetActualCost());
        Add(u"GDSNonResDeprec1", Zaz0());
        return;
    }
    RecPeriod = u"31"_s;
    SetLineDate(GetField(u"GDSNonResDateAcq2"), monthAndYear);
    Add(u"GDSNonResBasis2", GetActualCost());
    Add(u"GDSNonResDeprec2", Zaz0());
    SetLineDate(GetField(u"GDSNonResLife"), A().bkLife[biReg].AsStr());
}

void TZazBridgeCalculations::CalculatePartII()
{
    TAsset& a = A();
    // The special allowance is added before the class is chosen, so even an asset whose life fits
    // no case contributes it.
    Add(u"Sep11Unlisted", a.bkSpecAllowance[biReg].AsInt());
    // An alternative recovery period above zero moves the asset from the GDS lines to the ADS
    // lines.
    UseAltRecov = a.AltRecov.AsInt() > 0;
    // What the support row shows even when the asset adds nothing to a line
    // (its whole cost taken by the special allowance).
    RecPeriod = UseAltRecov ? a.AltRecov.AsStr() : a.bkLife[biReg].AsStr();
    HalfYearOrMidQtr = a.MidQtr ? u"MQ"_s : u"HY"_s;

    TSupport4562 support;
    if (!UseAltRecov) {
        const qint64 life = a.bkLife[biReg].AsInt();
        switch (life) {
        case 3:
        case 5:
        case 7:
        case 10:
        case 15:
        case 20: {
            // Field names are built from the life: 7 gives GDS7YrBasis, GDS7YrDeprec, GDS7YrMethod
            // and so on.
            const QString cls = u"GDS"_s + QString::number(life) + u"Yr"_s;
            UpdateFields(QStringView(), cls + u"Basis"_s, cls + u"Deprec"_s, cls + u"Method"_s,
                         cls + u"Convention"_s, cls + u"Life"_s);
            support = life == 3 ? sp3yr : life == 5 ? sp5yr : life == 7 ? sp7yr : life == 10 ? sp10yr
                                  : life == 15 ? sp15yr : sp20yr;
            break;
        }
        case 25:
            // The 25-year line has no date, method or life field.
            UpdateFields(QStringView(), u"GDS25YrBasis", u"GDS25YrDeprec", QStringView(), u"GDS25YrConvention",
                         QStringView());
            support = sp25yr;
            break;
        case 27:
            UpdateResidentialRentals();
            support = spRes;
            break;
        case 31:
        case 39:
            UpdateNonResidentialRentals();
            support = spNon;
            break;
        // A GDS life outside these cases adds only the allowance above and makes no support row,
        // not even the cost row.
        default:
            return;
        }
    } else {
        // ADS 12, 30 and 40 have lines of their own; only 30 and 40 carry a date. Every other
        // period goes to the class-life line with its life field.
        switch (a.AltRecov.AsInt()) {
        case 12:
            UpdateFields(QStringView(), u"ADS12YrBasis", u"ADS12YrDeprec", QStringView(), u"ADS12YrConvention",
                         QStringView());
            support = sp12yr;
            break;
        case 30:
            UpdateFields(u"ADS30YrDateAcq", u"ADS30YrBasis", u"ADS30YrDeprec", QStringView(), QStringView(),
                         QStringView());
            support = sp30Yr;
            break;
        case 40:
            UpdateFields(u"ADS40YrDateAcq", u"ADS40YrBasis", u"ADS40YrDeprec", QStringView(), QStringView(),
                         QStringView());
            support = sp40yr;
            break;
        default:
            UpdateFields(QStringView(), u"ADSClassBasis", u"ADSClassDeprec", QStringView(), u"ADSClassConvention",
                         u"ADSClassLife");
            support = spClass;
            break;
        }
    }
    // A cost row for any asset whose type is not R and whose business use is over half, then the
    // row of the asset's class.
    if (a.AssetType.AsChar() != u'R' && a.PercentBus.AsReal() > 0.5L)
        Make4562Support(spCost);
    Make4562Support(support);
}

void TZazBridgeCalculations::Make4562Support(TSupport4562 support)
{
    const TAsset& a = A();
    // The support table is chosen by the support kind's position in soSupport.
    TCalcSchedule& table = *FTables.soSupport[size_t(support)];
    const int r = table.AddRow();
    auto set = [&](QStringView column, const QString& value) { table.GetSchItem(r, column)->SetText(value); };
    set(u"Sch4562", a.Form4562.Sch4562());
    set(u"Index4562", a.Form4562.Index4562);
    set(u"SchNum", SchIndex);
    set(u"Description", a.Description);
    set(u"DateAcq", a.DateAcq.AsStr());
    // A cost row shows the regular cost with Section 179 as CurrZaz. Prior and ACRS rows show only
    // the year's depreciation. Class rows show the business basis, method, recovery period and
    // convention last set for this asset.
    switch (support) {
    case spCost:
        set(u"PercentBus", a.PercentBus.AsStr());
        set(u"Cost", a.bkCost[biReg].AsStr());
        set(u"CurrZaz", a.bkSec179[biReg].AsStr());
        break;
    case spPrior:
    case spACRS:
        set(u"CurrZaz", QString::number(Zaz0()));
        break;
    default:
        set(u"PercentBus", a.PercentBus.AsStr());
        set(u"Cost", QString::number(GetActualCost()));
        set(u"Method", QString(a.bkMethod[biReg].AsChar()));
        set(u"Life", RecPeriod);
        set(u"MidQtr", HalfYearOrMidQtr);
        set(u"CurrZaz", QString::number(Zaz0()));
        break;
    }
}

void TZazBridgeCalculations::SaveSec179()
{
    const TAsset& a = A();
    // Every Section 179 asset adds its own row; the list is not merged by description.
    TCalcSchedule& list = *GetsoSec179();
    const int r = list.AddRow();
    list.GetSchItem(r, u"Description")->SetText(a.Description);
    list.GetSchItem(r, u"Cost")->SetText(a.bkCost[biReg].AsStr());
    list.GetSchItem(r, u"Sec179")->SetText(a.bkSec179[biReg].AsStr());
}

void TZazBridgeCalculations::SaveListed(int g, int n)
{
    TAsset& a = A();
    const bool current = a.CurrAcq() == caCurrent;
    const bool over50 = a.PercentBus.AsReal() > 0.5L;
    if (current) {
        const TZazDay acq = a.DateAcq.AsDate();
        // The listed special allowance counts for a current asset with bonus depreciation, or for
        // one acquired within the d091101 to d123104 window.
        if (a.HasBonusZaz() || (acq >= d091101 && acq <= d123104))
            Add(u"Sep11Listed", a.bkSpecAllowance[biReg].AsInt());
    }
    // Business use over half goes to the listed Section 179 list; any other use goes to the plain
    // listed list.
    TCalcSchedule& list = over50 ? *GetsoListed179() : *GetsoListed();
    const int r = list.AddRow();
    auto set = [&](QStringView column, const QString& value) { list.GetSchItem(r, column)->SetText(value); };
    set(u"Description", a.Description);
    set(u"DateAcq", a.DateAcq.AsStr());
    set(u"Percent", a.PercentBus.AsStr());
    set(u"Cost", a.bkCost[biReg].AsStr());
    set(u"Basis", QString::number(GetActualCost()));
    const QChar type = a.AssetType.AsChar();
    // An asset with no type gets only its description, date, percentage, cost and basis.
    if (!a.AssetType.Empty()) {
        set(u"Life", a.bkLife[biReg].AsStr());
        set(u"Method", QString(a.bkMethod[biReg].AsChar()));
        set(u"Deprec", QString::number(Zaz0()));
        if (IsVehicle(type))
            set(u"VIN", FCtx.Dm.soAssetGroups->GetEmbSch(g, 0)->GetSchItem(n, u"VIN")->Text());
        if (a.MidQtr)
            set(u"Convention", u"Y"_s);
        // The Section 179 column is written only for use over half.
        if (over50)
            set(u"Sec179", QString::number(a.ApplicSec179(InYearIndexYear)));
    }
    if (current && over50)
        Make4562Support(spCost);
}

void TZazBridgeCalculations::SaveAutoUse(int g, int n)
{
    TCalcSchedule& assets = *FCtx.Dm.soAssetGroups->GetEmbSch(g, 0);
    // Reads the asset's stored cells in its group, not the loaded record.
    auto stored = [&](QStringView column) -> const QString& { return assets.GetSchItem(n, column)->Text(); };
    auto first = [](const QString& text) { return text.left(1); };
    TCalcSchedule& list = *GetsoAutoUse();
    const int r = list.AddRow();
    auto set = [&](QStringView column, const QString& value) { list.GetSchItem(r, column)->SetText(value); };
    set(u"Description", stored(u"Description"));
    const QString override = stored(u"PercentBusOvr").trimmed();
    // A business-use override shows as a percentage in the total-miles column, and the mileage
    // columns stay empty: 80 becomes "80%".
    if (!override.isEmpty()) {
        set(u"TotMiles", override + u'%');
    } else {
        set(u"TotMiles", stored(u"TotMiles"));
        set(u"BusMiles", stored(u"BusMiles"));
        set(u"CommMiles", stored(u"CommMiles"));
    }
    set(u"VIN", stored(u"VIN"));
    set(u"PersUse", first(stored(u"PersUse")));
    set(u"PrinUse", first(stored(u"PrinUse")));
    set(u"OthVeh", first(stored(u"OtherVeh")));
}

void TZazBridgeCalculations::SaveAmortization()
{
    const TAsset& a = A();
    TCalcSchedule& list = *GetsoAmort();
    const int r = list.AddRow();
    auto set = [&](QStringView column, const QString& value) { list.GetSchItem(r, column)->SetText(value); };
    set(u"Description", a.Description);
    set(u"DateAcq", a.DateAcq.AsStr());
    set(u"Cost", QString::number(a.bkCost[biReg].AsInt() - a.bkSpecAllowance[biReg].AsInt()));
    set(u"AmortCode", a.AmortCode);
    set(u"Life", a.bkLife[biReg].AsStr());
    set(u"Deprec", QString::number(Zaz0()));
    // A cost row only for a current asset used over half for business, with a 3-year life and
    // Section 179 taken.
    if (a.CurrAcq() == caCurrent && a.PercentBus.AsReal() > 0.5L && a.bkLife[biReg].AsInt() == 3 &&
        a.bkSec179[biReg].AsInt() > 0)
        Make4562Support(spCost);
}

void TZazBridgeCalculations::SaveEntZone()
{
    const TAsset& a = A();
    TCalcSchedule& zones = *Dm4562().so4562ZoneProperty;
    const int r = zones.AddRow();
    // The zone follows the description in parentheses: "Press" in zone Ent becomes "Press(Ent
    // Zone)".
    zones.GetSchItem(r, u"Description")->SetText(a.Description + u'(' + a.Zone179 + u" Zone)"_s);
    zones.GetSchItem(r, u"Amount")->SetText(a.bkCost[biReg].AsStr());
}

void TZazBridgeCalculations::Calculate()
{
    const T4562Activities user = FActivities.GetUserActivities();
    TCurrentAsset asset(FCtx);
    TAsset& a = *asset;
    // Only the regular book is reported on Form 4562.
    a.BookIndex = biReg;
    TCalcSchedule& groups = *FCtx.Dm.soAssetGroups;
    for (int g = 0; g < groups.RowCount(); ++g) {
        SchIndex = QString::number(g);
        TCalcSchedule& assets = *groups.GetEmbSch(g, 0);
        for (int n = 0; n < assets.RowCount(); ++n) {
            // An asset whose entries cannot be read is left out, as in the run.
            if (!a.TryLoadRecord(g, n))
                continue;
            // Scratch values are reset for each asset, so nothing carries over from the previous
            // one.
            UseAltRecov = false;
            RecPeriod.clear();
            HalfYearOrMidQtr.clear();
            const QChar type = a.AssetType.AsChar();
            // Next year's acquisitions are skipped. So is any asset without a positive cost,
            // unless its type is A, E or T.
            if (a.CurrAcq() == caNext)
                continue;
            if (a.bkCost[biReg].AsInt() <= 0 && type != u'A' && type != u'E' && type != u'T')
                continue;

            // An activity in use keeps the asset's entry, and an index out of range falls back to
            // 0. An activity not in use is replaced by the default activity, entry 0.
            int activity = a.Form4562.Activity();
            int entry = 0;
            if (user.Contains(activity)) {
                entry = NumberOr0(a.Form4562.Index4562);
                if (entry < 0 || entry >= GetBridgeSch(activity)->RowCount())
                    entry = 0;
            } else {
                activity = FActivities.GetDefaultActivity();
            }
            const TCalcSchedule* bridge = GetBridgeSch(activity);
            // An asset with no entry to land on stops the run with EInvalidEntry.
            if (!bridge || bridge->RowCount() == 0)
                throw EInvalidEntry(u"No Form 4562 activity is set up to report the asset \"%1\" on; set up the "
                                    u"client's activities first"_s.arg(a.Description));
            // Set before any field or list is written; the lookups below take no entry of their
            // own.
            SetCurrAct(activity);
            SetCurrIndex4562(entry);

            const QString& zone = a.Zone179;
            // An Ent, NYL, GO or DA zone adds a zone row only when the asset has an applicable
            // Section 179 cost.
            if ((zone == u"Ent" || zone == u"NYL" || zone == u"GO" || zone == u"DA") &&
                a.ApplicSec179Cost(InYearIndexYear))
                SaveEntZone();

            const bool over50 = a.PercentBus.AsReal() > 0.5L;
            // Vehicles never reach a Part II line. Outside Form 2106 they are listed and their use
            // recorded; on 2106 only a current vehicle used over half gets a cost row.
            if (IsVehicle(type)) {
                if (activity != act2106) {
                    SaveListed(g, n);
                    SaveAutoUse(g, n);
                } else if (a.CurrAcq() == caCurrent && over50) {
                    Make4562Support(spCost);
                }
                continue;
            }
            // Type O is listed property only.
            if (type == u'O') {
                SaveListed(g, n);
                continue;
            }
            // Section 179 taken on a type other than M is saved. When it leaves no business basis,
            // only the cost row and the allowance are reported, and no Part II line.
            if (type != u'M' && a.ApplicSec179(InYearIndexYear) > 0) {
                SaveSec179();
                if (GetActualCost() < 1) {
                    if (type != u'R' && over50)
                        Make4562Support(spCost);
                    if (a.bkSpecAllowance[biReg].AsInt() >= 1)
                        Add(u"Sep11Unlisted", a.bkSpecAllowance[biReg].AsInt());
                    continue;
                }
            }
            const QChar method = a.bkMethod[biReg].AsChar();
            // MACRS: a current asset goes to Part II, and one acquired earlier to the prior-years
            // line with a prior support row.
            if (IsMacrsLetter(method)) {
                if (a.CurrAcq() == caCurrent) {
                    CalculatePartII();
                } else if (a.CurrAcq() == caPrior) {
                    Add(u"PriorGDSandADS", Zaz0());
                    Make4562Support(spPrior);
                }
            } else if (type == u'M') {
                if (a.CurrAcq() == caCurrent)
                    SaveAmortization();
                else if (a.CurrAcq() == caPrior)
                    Add(u"PriorAmort", Zaz0());
            } else {
                // Every other method goes to other depreciation with an ACRS support row, plus the
                // allowance for a current type C, S/L, 3-year asset meeting the date or
                // used-property test.
                Add(u"OtherDeprec", Zaz0());
                Make4562Support(spACRS);
                const qint64 allowance = a.bkSpecAllowance[biReg].AsInt();
                if (a.CurrAcq() == caCurrent && type == u'C' && method == u'S' && a.bkLife[biReg].AsInt() == 3 &&
                    allowance > 0 && (a.IsAfterStimBonus50PerEndDate() || !a.UsedProperty))
                    Add(u"Sep11Unlisted", allowance);
            }
        }
    }
}

// ---------------------------------------------------------------- Section 179 split

int TZazBridgeCalculations::GetSection179ActivityCount()
{
    int count = 0;
    FLastSec179Act = -1;
    FLastSec179Index = -1;
    // Counts the entries electing any Section 179, listed or not, and remembers the last one in
    // walk order.
    ForEachEntry(*this, [&](int a, TCalcSchedule& bridge, int e) {
        if (Tdm4562::EntrySec179Total(bridge, e) + Tdm4562::EntryListedSec179Total(bridge, e) > 0) {
            ++count;
            FLastSec179Act = a;
            FLastSec179Index = e;
        }
    });
    return count;
}

void TZazBridgeCalculations::SetDeduction(int activity, int entry, const QString& amount)
{
    TCalcSchedule* bridge = GetBridgeSch(activity);
    if (bridge && entry >= 0 && entry < bridge->RowCount())
        bridge->GetSchItem(entry, u"S179Deduction")->SetText(amount);
}

void TZazBridgeCalculations::ClearSec179Deduction()
{
    // The whole deduction goes to the entry remembered, and every other entry gets "0". With no
    // electing entry, the remembered pair is -1 and every entry gets "0".
    const QString deduction = QString::number(Dm4562().Sec179Summary.Sec179Deduc);
    ForEachEntry(*this, [&](int a, TCalcSchedule& bridge, int e) {
        const bool remembered = a == FLastSec179Act && e == FLastSec179Index;
        bridge.GetSchItem(e, u"S179Deduction")->SetText(remembered ? deduction : u"0"_s);
    });
}

bool TZazBridgeCalculations::UseUserAllocations()
{
    const qint64 deduction = Dm4562().Sec179Summary.Sec179Deduc;
    // User allocation is used only when the deduction is positive but below the total elected;
    // 20000 against 40000 elected qualifies.
    return deduction > 0 && deduction < Dm4562().GetUnlistedSec179() + Dm4562().GetListedSec179();
}

namespace {

// The allocation table is a working table: empty again whatever happens.
class TAllocTableEmptier {
public:
    explicit TAllocTableEmptier(TCalcSchedule& table) : FTable(table) {}
    ~TAllocTableEmptier() { FTable.Clear(); }

private:
    TCalcSchedule& FTable;
};

}  // namespace

void TZazBridgeCalculations::CalculateIndividualSec179Deduction()
{
    const T4562Sec179Summary& summary = Dm4562().Sec179Summary;
    if (UseUserAllocations()) {
        // Empties the table when this block ends, after the allocations have been copied into the
        // bridge.
        TAllocTableEmptier emptier(*FTables.soZaz4562Alloc);
        TclcZaz4562Alloc alloc(FActivities);
        alloc.SetTable(FTables.soZaz4562Alloc);
        alloc.CreateEntrys();
        alloc.Limitation = summary.Sec179Deduc;
        alloc.CalcTotals();
        for (int r = 0; r < alloc.RowCount(); ++r) {
            int activity = 0;
            int entry = 0;
            alloc.GetActivityAndIndex(r, activity, entry);
            // The allocated text, overrides included, is copied onto each row's bridge entry.
            SetDeduction(activity, entry, FTables.soZaz4562Alloc->GetSchItem(r, u"Alloc")->Text());
        }
        // The message depends on whether overrides allocated less or more than the calculated
        // limit.
        if (Diagnostics && alloc.TotalCalculated() != alloc.TotalAllocated())
            Diagnostics->Add(alloc.TotalAllocated() < alloc.TotalCalculated()
                                 ? u"Sec 179 amount allocated is less than amount calculated due to overrides"_s
                                 : u"Sec 179 amount allocated is greater than amount allowed due to overrides"_s);
        return;
    }
    qint64 total = 0;
    ForEachEntry(*this, [&](int, TCalcSchedule& bridge, int e) {
        const qint64 elected = Tdm4562::EntrySec179Total(bridge, e) + Tdm4562::EntryListedSec179Total(bridge, e);
        // Each entry's cap is the least of the income limit, the dollar limit, and its election
        // capped at the dollar limit plus the prior disallowance.
        const qint64 d = std::min({summary.IncomeLimit, summary.DollarLimitTot,
                                   std::min(summary.DollarLimitTot, elected) + summary.PriorDisallowed});
        // A running total caps the writes at the deduction: with a deduction of 5000 and caps of
        // 3000 and 4000, the entries get 3000 and then 2000.
        const qint64 written = total + d > summary.Sec179Deduc ? summary.Sec179Deduc - total : d;
        bridge.GetSchItem(e, u"S179Deduction")->SetAmount(written);
        total += written;
    });
}

void TZazBridgeCalculations::RecalcTotalZaz()
{
    ForEachEntry(*this, [](int, TCalcSchedule& bridge, int e) {
        ICalcElement* total = bridge.GetSchItem(e, u"TotalZaz");
        // Adds the deduction on every call, so the run calls it once, after the split.
        total->SetAmount(total->AsAmount() + bridge.GetSchItem(e, u"S179Deduction")->AsAmount());
    });
}

void TZazBridgeCalculations::CalcStimulusSch()
{
    const TProgramDates& pd = *FCtx.ProgDates;
    const TZazDay yearStart = pd.YearStart(0).AsDate();
    const TZazDay yearEnd = pd.YearEnd(0).AsDate();
    const bool bonusYear = BonusDepreciationYear(FCtx);
    const QString lives = FCtx.Dm.ceStimulusLives->Text();
    ForEachEntry(*this, [&](int, TCalcSchedule& bridge, int e) {
        TCalcSchedule& elections = *Nested(bridge, e, Bridge4562::soBonusElect);
        // The election list is rebuilt by every run and left empty outside a bonus year.
        elections.Clear();
        if (!bonusYear)
            return;
        auto amount = [&](QStringView column) { return bridge.GetSchItem(e, column)->AsAmount(); };
        // An entry qualifies with a Section 179 deduction or override, with bonus depreciation
        // left after removing the allowance, Section 168, other and prior depreciation, or with a
        // current listed Section 179 asset.
        const bool noSec179 = amount(u"S179Deduction") + amount(u"S179DeductionOvr") <= 0;
        const bool noBonusDepreciation = amount(u"TotalZaz") - amount(u"Sep11Unlisted") - amount(u"Sec168Property") -
                                             amount(u"OtherDeprec") - amount(u"PriorGDSandADS") <=
                                         0;
        bool currentListed = false;
        const TCalcSchedule& listed = *Nested(bridge, e, Bridge4562::soListed179);
        for (int r = 0; r < listed.RowCount() && !currentListed; ++r) {
            const TCalcRow& row = *listed.Row(r);
            bool ok = false;
            // Current listed means: the date parses, falls between d010108 and kStimulusPeriodEnd
            // and inside the program year, and the life is at most 20. A blank life reads as 0 and
            // so qualifies.
            const TZazDay acq = DayOfText(row.Cell(listed.ColumnIndex(u"DateAcq")).Text(), FCtx.Host.TaxYear, &ok);
            currentListed = ok && acq >= d010108 && acq <= kStimulusPeriodEnd && acq >= yearStart && acq <= yearEnd &&
                            NumberOr0(row.Cell(listed.ColumnIndex(u"Life")).Text()) <= 20;
        }
        if (noSec179 && noBonusDepreciation && !currentListed)
            return;
        auto add = [&](const QString& description) {
            elections.GetSchItem(elections.AddRow(), u"Description")->SetText(description);
        };
        // The exact every-class text gives one line; otherwise each life whose "$n$" appears gets
        // its own, so "$5$7$" gives 5-year and 7-year lines.
        if (lives == u"$3$5$7$10$15$20$")
            add(u"All class lives"_s);
        else
            for (int life : {3, 5, 7, 10, 15, 20})
                if (lives.contains(u'$' + QString::number(life) + u'$'))
                    add(QString::number(life) + u"-year property"_s);
    });
}

// ---------------------------------------------------------------- the run

void CalculateDepreciation4562s(TZazContext& ctx, TZazBridgeAccess& activities, const TclcZaz& bookTotals,
                                IZazDiagnostics* diagnostics)
{
    // Constructing the calculations clears the bridge, so Calculate and the module's totals must
    // follow it in this order.
    const TZaz4562Tables tables(activities.DataLayer());
    TZazBridgeCalculations calc(ctx, activities, tables);
    calc.Diagnostics = diagnostics;
    calc.Calculate();

    Tdm4562& dm = activities.Dm4562();
    // The Section 179 cost is set before the bridge totals and the Section 179 summary, which the
    // split below reads.
    dm.ceBrdgSec179Cost->SetText(clcOvr(dm.ceBrdgSec179CostClc, dm.ceBrdgOvrSec179Cost));
    dm.CalculateBridgeTotals();
    dm.CalculateSec179Summary();

    const QChar clientType = ctx.Host.ClientType;
    if ((clientType == u'F' || clientType == u'I') && !bookTotals.fsSec199A().empty()) {
        for (int a : {actSchC, actSchE, actSchF, act4835}) {
            TCalcSchedule& bridge = *calc.GetBridgeSch(a);
            for (int e = 0; e < bridge.RowCount(); ++e)
                bridge.GetSchItem(e, u"Sec199AUBIA")->SetText(u"0"_s);
        }
        int activity = actSchC;
        for (const TSec199AItem& item : bookTotals.fsSec199A()) {
            // A key's first character picks the activity. An unknown character keeps the activity
            // of the item before, starting from Schedule C.
            switch (item.Key.isEmpty() ? u' ' : item.Key[0].unicode()) {
            case u'C':
                activity = actSchC;
                break;
            case u'E':
                activity = actSchE;
                break;
            case u'F':
                activity = actSchF;
                break;
            case u'4':
                activity = act4835;
                break;
            case u'A':
                activity = actSchA;
                break;
            default:
                break;
            }
            TCalcSchedule& bridge = *calc.GetBridgeSch(activity);
            // The rest of the key is the entry: "C3" gives entry 3, and "C" gives 0. An
            // out-of-range entry is skipped.
            const int entry = NumberOr0(item.Key.mid(1));
            // "C" and "C0" are the same entry: both count.
            if (entry >= 0 && entry < bridge.RowCount()) {
                ICalcElement* basis = bridge.GetSchItem(entry, u"Sec199AUBIA");
                basis->SetAmount(basis->AsAmount() + item.Basis);
            }
        }
    }

    // The diagnostics are loaded before the split, which can add an allocation message, and are
    // generated after the bonus lists.
    if (diagnostics)
        diagnostics->LoadAndClear4562Diags(true);
    // Fewer than two electing entries need no split; the summary's deduction goes to the one
    // remembered, if any.
    if (calc.GetSection179ActivityCount() < 2)
        calc.ClearSec179Deduction();
    else
        calc.CalculateIndividualSec179Deduction();
    // TotalZaz takes the Section 179 deduction only for client types C, E and I.
    if (clientType == u'C' || clientType == u'E' || clientType == u'I')
        calc.RecalcTotalZaz();
    calc.CalcStimulusSch();
    if (diagnostics)
        diagnostics->Generate4562Diags();
    // The data file is marked modified once all of the bridge's figures have been written.
    tables.dfZaz->MarkModified();
}
