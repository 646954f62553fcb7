/*
 * Loads one asset and its books from the nested register schedules (groups, then assets, then
 * books) or from the flat asset grid into TAsset, turning each text cell into a checked value, and
 * writes the computed results back to the same cells. Column positions are looked up once into a
 * TLayout, which is rebuilt when the schedule's column definition changes. Entry errors are raised
 * as EInvalidEntry and rewrapped with the asset and field they came from. The rest answers
 * eligibility questions from the asset's date, type, methods and business use: section 179, the
 * special and stimulus allowances, bonus rates, qualified property and SUV limits.
 */
#include "modules/depreciation/engine/clAsset.h"

#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/ZazCutoffDates.h"
#include "modules/depreciation/engine/ZazTypeLetters.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Columns an asset is read from, in the register's asset rows and in the grid.
namespace ac {
// The enum order must match Names position by position; Count sizes both the names and the
// layout's index arrays.
enum : int {
    AssetID, Description, AmortCode, BonusZaz, Zone179, DateAcq, Sold, AssetType, MidQtr, AltRecov, ITC, Sch4562,
    Index4562, BusMiles, TotMiles, CommMiles, PercentBusOvr, SpecAllClc, StimulusClc, StimulusOvr, UsedProperty,
    TangLoc, TangLine, Count
};
const std::array<QString, Count> Names = {
    u"AssetID"_s,     u"Description"_s, u"AmortCode"_s,   u"BonusZaz"_s,     u"Zone179"_s,       u"DateAcq"_s,
    u"Sold"_s,        u"AssetType"_s,   u"MidQtr"_s,      u"AltRecov"_s,     u"ITC"_s,           u"Sch4562"_s,
    u"Index4562"_s,   u"BusMiles"_s,    u"TotMiles"_s,    u"CommMiles"_s,    u"PercentBusOvr"_s, u"SpecAllClc"_s,
    u"StimulusClc"_s, u"StimulusOvr"_s, u"UsedProperty"_s, u"TangLoc"_s,     u"TangLine"_s};
}  // namespace ac

// Columns of a book, in the register's book rows and in the grid.
namespace bc {
// Zaz0 to Zaz5 must stay consecutive, since loops address them as Zaz0 + y.
enum : int {
    Book, Cost, Method, Life, Prior, Sec179, ZazClc, ZazOvr, Accum, Salvage, Interim, SpecAllowance, Zaz0, Zaz1, Zaz2,
    Zaz3, Zaz4, Zaz5, Count
};
const std::array<QString, Count> Names = {
    u"Book"_s,    u"Cost"_s,   u"Method"_s,  u"Life"_s,          u"Prior"_s, u"Sec179"_s,
    u"ZazClc"_s,  u"ZazOvr"_s, u"Accum"_s,   u"Salvage"_s,       u"Interim"_s, u"SpecAllowance"_s,
    u"Zaz0"_s,    u"Zaz1"_s,   u"Zaz2"_s,    u"Zaz3"_s,          u"Zaz4"_s,  u"Zaz5"_s};
}  // namespace bc

// Grid columns of the regular and AMT books beside the screen book.
namespace xc {
enum : int { RegMeth, RegLife, RegCost, AMTMeth, AMTLife, Count };
const std::array<QString, Count> Names = {u"RegMeth"_s, u"RegLife"_s, u"RegCost"_s, u"AMTMeth"_s, u"AMTLife"_s};
}  // namespace xc

// A missing column aborts the load with ECalcError, so a layout is never built with part of its
// columns.
int Need(const TColumnList& def, const QString& name, const QString& table)
{
    const int index = def.IndexOf(name);
    if (index < 0)
        throw ECalcError(u"The table %1 has no column %2"_s.arg(table, name));
    return index;
}

const TColumnList& NestedDef(const TColumnList& def, const QString& name, const QString& table)
{
    const int index = Need(def, name, table);
    // The column must be a schedule column that nests a table; any other column kind is refused.
    auto* nested = dynamic_cast<const TSchedColumn*>(def.Columns()[size_t(index)]);
    if (!nested)
        throw ECalcError(u"The column %1 of %2 holds no table"_s.arg(name, table));
    return nested->NestedDef();
}

// Trailing zeros are dropped only after a decimal point: "12.50" gives "12.5" and "100.00" gives
// "100", while "100" is left as it is.
QString TrimZeros(QString text)
{
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

}  // namespace

// ---------------------------------------------------------------- values

long double BusinessUseOf(const QString& text)
{
    // A trailing percent sign is allowed, so "75%" and " 75 " both give 0.75.
    QString t = text.trimmed();
    if (t.endsWith(u'%'))
        t.chop(1);
    bool ok = false;
    const double value = t.trimmed().toDouble(&ok);
    // Non-numbers, infinities, NaN and values outside 0 to kMaxPercentBus are refused.
    if (!ok || !std::isfinite(value) || value < 0 || value > kMaxPercentBus)
        throw EInvalidEntry(
            u"Business use must be a percentage from 0 to %1: \"%2\""_s.arg(kMaxPercentBus).arg(text));
    return static_cast<long double>(value) / 100;
}

// Blank text counts as 0. Integer text is taken directly; otherwise a value parsed as a double
// must have no fraction and a magnitude below 9e15, so "1e3" gives 1000 and "12.5" is refused.
qint64 WholeNumberOf(const QString& text, const QString& what)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 whole = t.toLongLong(&ok);
    if (ok)
        return whole;
    const double value = t.toDouble(&ok);
    if (ok && std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9e15)
        return qint64(value);
    throw EInvalidEntry(u"%1 must be a whole number: \"%2\""_s.arg(what, text));
}

const QString& TIntValue::AsStr() const
{
    // The text is built only when asked for after the value changed, and it is then cached until
    // the next change.
    if (FStale) {
        FsValue = QString::number(FValue);
        FStale = false;
    }
    return FsValue;
}

void TIntValue::SetAsStr(const QString& text) { Store(text, AmountOf(text)); }

// Compares without building a string: the digits are written from the end of a 24-character
// buffer, enough for 19 digits and a sign. The magnitude is taken as unsigned so that the most
// negative qint64 also negates correctly; for example -305 gives "-305".
bool TIntValue::TextEquals(QStringView text) const
{
    if (!FStale)
        return text == FsValue;
    char16_t buffer[24];
    int n = 0;
    quint64 magnitude = FValue < 0 ? quint64(0) - quint64(FValue) : quint64(FValue);
    do {
        buffer[23 - n++] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (FValue < 0)
        buffer[23 - n++] = u'-';
    return text == QStringView(buffer + 24 - n, n);
}

void TZazLife::SetAsStr(const QString& text)
{
    Store(text, WholeNumberOf(text, u"A life must be a whole number of years (27 for 27.5, 31 for 31.5); it"_s));
}

void TAcquisitionPeriod::Update(TZazDay day, const TAsset& asset)
{
    const TProgramDates& pd = *asset.Ctx.ProgDates;
    // No date is undefined whatever the table reaches back to.
    if (!day || pd.YearStart(TProgramDates::FirstIndex).AsDate() >= day)
        FCurrAcq = caUndefined;
    else if (day > pd.YearEnd(asset.YearIndex()).AsDate())
        FCurrAcq = caNext;
    else if (day < pd.YearStart(asset.YearIndex()).AsDate())
        FCurrAcq = caPrior;
    else
        FCurrAcq = caCurrent;
}

void TZazDate::SetAsStr(const QString& text)
{
    // Empty date text clears the date and reclassifies it rather than raising an error.
    if (IsEmptyDateText(text)) {
        Clear();
        return;
    }
    bool ok = false;
    // A two-digit year is read against the program's reference year; the stored text and day
    // change only after a successful parse.
    const TZazDay day = DayOfText(text, FOwner.Ctx.ProgDates->ReferenceYear(), &ok);
    if (!ok)
        throw EInvalidEntry(u"Not a date (mm/dd/yy): \"%1\""_s.arg(text));
    FDate = text;
    FAsDate = day;
    UpdatePeriod();
}

void TZazDate::UpdatePeriod() { FPeriod.Update(FAsDate, FOwner); }

void TZazDate::Clear()
{
    FDate.clear();
    FAsDate = 0;
    UpdatePeriod();
}

// Each schedule name maps to a code; "Sch E" and "8825" share 2, and any other name gives 0.
int SchToAct(QStringView name)
{
    if (name == u"Sch C")
        return 1;
    if (name == u"Sch E" || name == u"8825")
        return 2;
    if (name == u"Sch F")
        return 3;
    if (name == u"2106")
        return 4;
    if (name == u"4835")
        return 5;
    if (name == u"Sch A")
        return 6;
    return 0;
}

// Stored as a fraction: 0.755 shows as "75.5" and 1 shows as "100".
QString TPercentBusiness::AsStr() const { return TrimZeros(QString::number(double(FPercent * 100), 'f', 2)); }

QString TPercentBusiness::AsSinglePercent() const
{
    // Always keeps one decimal place, so 1 gives "100.0" and 0.755 gives "75.5".
    QString text = TrimZeros(QString::number(double(FPercent * 100), 'f', 1));
    if (!text.contains(u'.'))
        text += u".0"_s;
    return text;
}

void TPercentBus::SetOvr(const QString& text)
{
    // The text is checked before it is stored, so a refused override leaves the old one in place;
    // blank text removes the override.
    if (!text.trimmed().isEmpty())
        BusinessUseOf(text);  // refuse before anything changes
    FOvr = text;
    Update();
}

void TPercentBus::Update()
{
    // An override wins; a vehicle takes the percentage computed from its miles; anything else is
    // 100 percent.
    if (!FOvr.trimmed().isEmpty())
        SetAsReal(BusinessUseOf(FOvr));
    else if (IsVehicle(FOwner.AssetType.AsChar()))
        SetAsReal(FOwner.Auto.PercentBusClc().AsReal());
    else
        SetAsReal(1);
}

void TAuto::SetBusMiles(qint64 miles)
{
    FBusMiles = miles;
    Recompute();
}

void TAuto::SetTotMiles(qint64 miles)
{
    FTotMiles = miles;
    Recompute();
}

void TAuto::Recompute()
{
    // Zero or negative total miles give 100 percent; otherwise the ratio is capped at 1, so 12,000
    // business miles out of 15,000 give 0.8.
    if (FTotMiles <= 0)
        FPercentBusClc.SetAsReal(1);
    else
        FPercentBusClc.SetAsReal(std::min<long double>(1, static_cast<long double>(FBusMiles) / FTotMiles));
    // The asset's business use follows at once, unless an override is set.
    FOwner.PercentBus.Update();
}

// ---------------------------------------------------------------- date types and defaults

bool AmtFollowsRegularBook(TBookIndex book, const TDateTypes& types, QChar clientType)
{
    // Only the AMT and ACE books follow the regular book, and only for property with NoCorpAMT and
    // a client type other than I.
    return (book == biAMT || book == biACE) && types.Contains(NoCorpAMT) && clientType != u'I';
}

TDateTypes GetDateTypes(QStringView dateAcq, int referenceYear)
{
    TDateTypes types;
    if (IsEmptyDateText(dateAcq))
        return types;
    // A date that does not parse gives the empty set, like an empty date.
    const TZazDay d = DayOfText(dateAcq, referenceYear);
    if (!d)
        return types;
    // The flags build on each other: each later one is added only when the one it checks is
    // already set, so for example SEP11 and STIM2008 need AMTsameAsReg.
    if (d >= ZazDay(1987, 1, 1))
        types.Include(MACRS);
    if (d >= ZazDay(1981, 1, 1) && d <= ZazDay(1986, 12, 31))
        types.Include(ACRS);
    if (d <= ZazDay(1980, 12, 31))
        types.Include(Pre81);
    if (types.Contains(MACRS) && d >= ZazDay(1994, 1, 1))
        types.Include(ACEsameAsAMT);
    if (types.Contains(ACEsameAsAMT) && d >= ZazDay(1994, 1, 1))
        types.Include(NewMidMonth);
    if (types.Contains(NewMidMonth) && d >= ZazDay(1999, 1, 1))
        types.Include(AMTsameAsReg);
    // The window of the September 11 allowance includes its last day.
    if (types.Contains(AMTsameAsReg) && d >= d091101 && d <= d123104)
        types.Include(SEP11);
    if (types.Contains(AMTsameAsReg) && d >= d010108 && d <= kStimulusPeriodEnd)
        types.Include(STIM2008);
    if (types.Contains(AMTsameAsReg) && d > d092717) {
        types.Include(NoCorpAMT);
        JDebug.Send(u"NoCorpAMT in DateTypes"_s, QString());
    }
    if (d >= ZazDay(2018, 1, 1))
        types.Include(ResRental30);
    // ACRS property falls into exactly one of ACRS15, ACRS18 or ACRS19, chosen by the date
    // acquired.
    if (types.Contains(ACRS)) {
        if (d <= ZazDay(1984, 3, 15))
            types.Include(ACRS15);
        else if (d >= ZazDay(1985, 5, 9))
            types.Include(ACRS19);
        else
            types.Include(ACRS18);
    }
    return types;
}

QString GetDefaultField(TBookIndex book, const QString& field)
{
    // The suffix is picked by book index: none for the regular book, so ("Method", biAMT) gives
    // "DefaultMethodA" and the regular book gives "DefaultMethod".
    static const std::array<QString, BookCount> suffix = {QString(), u"A"_s, u"C"_s, u"I"_s, u"S"_s, u"O"_s};
    return u"Default"_s + field + suffix[size_t(book)];
}

namespace {

// The first book row of a letter, appended when the asset has none.
int BookRow(TCalcSchedule& books, TBookIndex book)
{
    // Only the first row with the book's letter is used, the same rule LoadRecord applies.
    const int column = books.ColumnIndex(u"Book");
    for (int r = 0; r < books.RowCount(); ++r)
        if (books.Row(r)->Cell(column).Text() == Book[size_t(book)])
            return r;
    const int r = books.AddRow();
    books.Row(r)->Cell(column).SetText(Book[size_t(book)]);
    return r;
}

}  // namespace

bool MethodTakesNoLife(const QString& method) { return method == u"N"_s; }

TBookEntry DefaultBookEntry(TBookIndex book, const QString& assetType, const QString& regMethod,
                            const QString& regLife)
{
    const QString& m = regMethod;
    const QString& l = regLife;
    // The regular book never gets derived defaults, and neither does a blank life unless the
    // method is N.
    if (book == biReg || (l.isEmpty() && !MethodTakesNoLife(m)))
        return {};
    // Lives are matched against a space-padded list, so a life of "3" does not match "31".
    const bool residentialLife = u" 27 31 39 "_s.contains(u' ' + l + u' ');
    const bool acrsLife = u" 15 18 19 "_s.contains(u' ' + l + u' ');
    // AMT, ACE, internal, state, other.
    std::array<QString, 5> methods;
    std::array<QString, 5> lives;
    // Each branch fills the five books after the regular one. With a regular method A and life 19,
    // for example, AMT and ACE get O over 19, internal and other get S over 40, and state keeps A
    // over 19.
    if ((m == u"2" || m == u"3") && residentialLife) {
        methods = {u"3"_s, u"3"_s, u"S"_s, m, u"S"_s};
        lives = {u"40"_s, u"40"_s, u"40"_s, l, u"40"_s};
    } else if (m == u"A" && acrsLife) {
        methods = {u"O"_s, u"O"_s, u"S"_s, u"A"_s, u"S"_s};
        lives = {l, l, u"40"_s, l, u"40"_s};
    } else if (assetType.left(1) == u"R" && m == u"O") {
        methods = {u"S"_s, u"S"_s, u"S"_s, u"S"_s, u"S"_s};
        lives = {l, l, l, l, l};
    } else if (m == u"2" || m == u"3" || m == u"A" || m == u"O") {
        methods = {m, m, u"S"_s, m, u"S"_s};
        lives = {l, l, l, l, l};
    } else if (m == u"5" || m == u"B" || m == u"D" || m == u"N" || m == u"S") {
        methods = {m, m, m, m, m};
        lives = {l, l, l, l, l};
    } else if (m == u"M") {
        methods = {u"2"_s, u"2"_s, u"S"_s, u"M"_s, u"S"_s};
        lives = {l, l, l, l, l};
    } else {
        return {};
    }
    // The arrays start at the book after biReg, so book index 1 reads slot 0.
    const size_t i = size_t(book) - 1;
    return {methods[i], lives[i]};
}

void SetAssetDefaults(TZazContext& ctx, int assetRow)
{
    // Defaults come from the group's current row and are written into the given asset row and its
    // book rows.
    TCalcSchedule& groups = *ctx.Dm.soAssetGroups;
    const int g = groups.Current();
    auto group = [&](const QString& column) { return groups.GetSchItem(g, column)->Text(); };
    TCalcSchedule& assets = *groups.GetEmbSch(g, 0);
    assets.GetSchItem(assetRow, u"AssetType")->SetText(group(u"DefaultAssetType"_s));
    TCalcSchedule& books = *assets.GetEmbSch(assetRow, 0);
    // Only the regular book and the books the calculation keeps get rows; a missing book row is
    // appended.
    for (TBookIndex book : AllBooks) {
        if (book != biReg && !ctx.CalcOps.BooksToKeep.Contains(book))
            continue;
        const int r = BookRow(books, book);
        books.GetSchItem(r, u"Method")->SetText(group(GetDefaultField(book, u"Method"_s)));
        books.GetSchItem(r, u"Life")->SetText(group(GetDefaultField(book, u"Life"_s)));
    }
    assets.GetSchItem(assetRow, u"Sch4562")->SetText(group(u"DefaultSch4562"_s));
    assets.GetSchItem(assetRow, u"Index4562")->SetText(group(u"DefaultIndex4562"_s));
    assets.GetSchItem(assetRow, u"TangLoc")->SetText(group(u"DefaultTangLoc"_s));
    assets.GetSchItem(assetRow, u"TangLine")->SetText(group(u"DefaultTangLine"_s));
}

void SetAssetDefaultsGrid(TZazContext& ctx, int gridRow)
{
    TCalcSchedule& groups = *ctx.Dm.soAssetGroups;
    if (!ctx.Dm.soAssetGrid)
        throw ECalcError(u"The depreciation data module has no asset grid"_s);
    TCalcSchedule& grid = *ctx.Dm.soAssetGrid;
    const int g = groups.Current();
    auto group = [&](const QString& column) { return groups.GetSchItem(g, column)->Text(); };
    auto set = [&](QStringView column, const QString& value) { grid.GetSchItem(gridRow, column)->SetText(value); };
    // Only the first letter of the screen book is compared, so the main Method and Life columns
    // take the defaults of whichever book the screen shows.
    const QString screen = ctx.Dm.ceScreenBook->Text().trimmed().left(1);

    set(u"AssetType", group(u"DefaultAssetType"_s));
    set(u"RegMeth", group(u"DefaultMethod"_s));
    set(u"RegLife", group(u"DefaultLife"_s));
    if (screen == u"F") {
        set(u"Method", group(u"DefaultMethod"_s));
        set(u"Life", group(u"DefaultLife"_s));
    }
    // The AMT columns are filled only when the AMT book is kept, whatever book is on screen.
    if (ctx.CalcOps.BooksToKeep.Contains(biAMT)) {
        set(u"AMTMeth", group(u"DefaultMethodA"_s));
        set(u"AMTLife", group(u"DefaultLifeA"_s));
    }
    for (TBookIndex book : {biAMT, biACE, biInt, biState, biOther})
        if (screen == Book[size_t(book)]) {
            set(u"Method", group(GetDefaultField(book, u"Method"_s)));
            set(u"Life", group(GetDefaultField(book, u"Life"_s)));
        }
    set(u"Sch4562", group(u"DefaultSch4562"_s));
    set(u"Index4562", group(u"DefaultIndex4562"_s));
    set(u"TangLoc", group(u"DefaultTangLoc"_s));
    set(u"TangLine", group(u"DefaultTangLine"_s));
}

// ---------------------------------------------------------------- TAsset

struct TAsset::TLayout {
    // This pointer is compared against the live definition by address, so a replaced column list
    // triggers a rebuild.
    const TColumnList* Def = nullptr;  // the table the layout was read from
    int AssetsOrdinal = 0;
    int BooksOrdinal = 0;
    // A holds asset columns, B book columns and X the grid's extra regular and AMT columns; X
    // stays zero in a register layout.
    std::array<int, ac::Count> A{};
    std::array<int, bc::Count> B{};
    std::array<int, xc::Count> X{};
};

TAsset::TAsset(TZazContext& ctx) : Ctx(ctx)
{
    // Every date classification needs the program dates, so an asset cannot be made without them.
    if (!ctx.ProgDates)
        throw Exception(u"The client's tax years are not set up"_s);
    // Clearing runs the period update, so both dates start out undefined.
    DateAcq.Clear();
    DateSold.Clear();
}

const TAsset::TLayout& TAsset::Layout()
{
    const TColumnList& groups = Ctx.Dm.soAssetGroups->Def();
    // A cached layout is reused only while the groups definition is the same object.
    if (FLayout && FLayout->Def == &groups)
        return *FLayout;
    auto layout = std::make_shared<TLayout>();
    layout->Def = &groups;
    const QString groupTable = u"soAssetGroups"_s;
    // The nested ordinals found here are the ones LoadRecord and the writers use to reach the
    // asset and book schedules.
    layout->AssetsOrdinal = groups.NestedOrdinal(Need(groups, u"soAssets"_s, groupTable));
    const TColumnList& assets = NestedDef(groups, u"soAssets"_s, groupTable);
    layout->BooksOrdinal = assets.NestedOrdinal(Need(assets, u"soAssetBooks"_s, u"soAssets"_s));
    const TColumnList& books = NestedDef(assets, u"soAssetBooks"_s, u"soAssets"_s);
    for (int c = 0; c < ac::Count; ++c)
        layout->A[size_t(c)] = Need(assets, ac::Names[size_t(c)], u"soAssets"_s);
    for (int c = 0; c < bc::Count; ++c)
        layout->B[size_t(c)] = Need(books, bc::Names[size_t(c)], u"soAssetBooks"_s);
    FLayout = layout;
    return *FLayout;
}

const TAsset::TLayout& TAsset::GridLayout()
{
    if (!Ctx.Dm.soAssetGrid)
        throw ECalcError(u"The depreciation data module has no asset grid"_s);
    const TColumnList& grid = Ctx.Dm.soAssetGrid->Def();
    if (FGridLayout && FGridLayout->Def == &grid)
        return *FGridLayout;
    auto layout = std::make_shared<TLayout>();
    layout->Def = &grid;
    for (int c = 0; c < ac::Count; ++c)
        layout->A[size_t(c)] = Need(grid, ac::Names[size_t(c)], u"soAssetGrid"_s);
    // The grid has no Book column, so its slot is -1 and the loop starts after it; this relies on
    // Book being the first book column.
    layout->B[bc::Book] = -1;
    for (int c = 1; c < bc::Count; ++c)
        layout->B[size_t(c)] = Need(grid, bc::Names[size_t(c)], u"soAssetGrid"_s);
    for (int c = 0; c < xc::Count; ++c)
        layout->X[size_t(c)] = Need(grid, xc::Names[size_t(c)], u"soAssetGrid"_s);
    FGridLayout = layout;
    return *FGridLayout;
}

QString TAsset::Where() const
{
    // Gives text such as "Asset 12 (Truck)", or "An asset" when there is no ID, for the start of
    // error messages.
    QString who = AssetID.trimmed().isEmpty() ? u"An asset"_s : u"Asset "_s + AssetID.trimmed();
    if (!Description.trimmed().isEmpty())
        who += u" ("_s + Description.trimmed() + u')';
    return who;
}

void TAsset::SetYearIndex(int index)
{
    // Dates are reclassified only when the year actually changes, since classification depends on
    // the year index.
    if (index == FYearIndex)
        return;
    FYearIndex = index;
    DateAcq.UpdatePeriod();
    DateSold.UpdatePeriod();
}

void TAsset::ClearBook(TBookIndex book)
{
    const size_t b = size_t(book);
    bkMethod[b].SetValue(QString());
    bkLife[b].Clear();
    for (TBookValues* values : {&bkCost, &bkSec179, &bkPrior, &bkSalvage, &bkZazClc, &bkZazOvr, &bkAccum,
                                &bkInterim, &bkSpecAllowance, &bkAutoMaxSec179})
        (*values)[b].Clear();
    for (TIntValue& zaz : bkZaz[b])
        zaz.Clear();
}

void TAsset::ReadAssetColumns(const TCalcRow& row, const TLayout& l)
{
    // Description and ID are read first so that Where can name the asset if a later field is
    // refused.
    auto text = [&](int c) -> const QString& { return row.Cell(l.A[size_t(c)]).Text(); };
    // The identity comes first so a refused entry can name its asset.
    Description = text(ac::Description);
    AssetID = text(ac::AssetID);
    // The field being read, so a refused entry names it.
    const char16_t* field = u"";
    // read records the caption before running the setter, so the catch below can name the field
    // that failed.
    auto read = [&](const char16_t* caption, auto&& set) {
        field = caption;
        set();
    };
    try {
        AmortCode = text(ac::AmortCode);
        read(u"Bonus", [&] { BonusZaz.SetAsStr(text(ac::BonusZaz)); });
        Zone179 = text(ac::Zone179);
        read(u"Date acquired", [&] { DateAcq.SetAsStr(text(ac::DateAcq)); });
        read(u"Date sold", [&] { DateSold.SetAsStr(text(ac::Sold)); });
        read(u"Type", [&] { AssetType.SetValue(text(ac::AssetType).trimmed()); });
        MidQtr = BooleanOf(text(ac::MidQtr));
        read(u"Alternate recovery period", [&] { AltRecov.SetAsStr(text(ac::AltRecov)); });
        read(u"ITC", [&] { ITC = WholeNumberOf(text(ac::ITC), u"The investment tax credit"_s); });
        read(u"Form 4562 schedule", [&] { Form4562.SetSch4562(text(ac::Sch4562)); });
        Form4562.Index4562 = text(ac::Index4562);
        // The total miles are set after the business miles, so the recompute that SetTotMiles runs
        // sees both values.
        read(u"Miles", [&] {
            Auto.StoreBusMiles(AmountOf(text(ac::BusMiles)));
            Auto.SetTotMiles(AmountOf(text(ac::TotMiles)));
            Auto.CommMiles = AmountOf(text(ac::CommMiles));
        });
        // Business use is read after the type and the miles, because Update reads both.
        read(u"Business use", [&] { PercentBus.SetOvr(text(ac::PercentBusOvr)); });
        SpecAllClc = BooleanOf(text(ac::SpecAllClc));
        StimulusClc = BooleanOf(text(ac::StimulusClc));
        StimulusOvr = text(ac::StimulusOvr);
        UsedProperty = BooleanOf(text(ac::UsedProperty));
    } catch (const EInvalidEntry& e) {
        throw EInvalidEntry(Where() + u", "_s + QString::fromUtf16(field) + u": "_s + e.Message());
    }
}

// Only refused entries are caught and reported to the context; any other exception still
// propagates.
bool TAsset::TryLoadRecord(int g, int a)
{
    try {
        LoadRecord(g, a);
        return true;
    } catch (const EInvalidEntry& e) {
        Ctx.AddRefusedEntry(g, a, e.Message());
        return false;
    }
}

void TAsset::LoadRecord(int g, int a)
{
    const TLayout& l = Layout();
    TCalcSchedule& assets = *Ctx.Dm.soAssetGroups->GetEmbSch(g, l.AssetsOrdinal);
    TCalcSchedule& books = *assets.GetEmbSch(a, l.BooksOrdinal);
    gi = g;
    ai = a;
    // Nothing of the asset loaded before may stay in a book this one lacks.
    for (TBookIndex b : AllBooks)
        ClearBook(b);
    ReadAssetColumns(*assets.Row(a), l);

    std::array<bool, BookCount> present{};
    for (int r = 0; r < books.RowCount(); ++r) {
        const TCalcRow& row = *books.Row(r);
        auto text = [&](int c) -> const QString& { return row.Cell(l.B[size_t(c)]).Text(); };
        const TBookIndex book = GetBookIndex(text(bc::Book));
        const size_t b = size_t(book);
        // A repeated book letter is skipped, so only the first row of each book is read.
        if (present[b])
            continue;  // the first row of a book is the one results go back to
        present[b] = true;
        // field follows each step, so an error names the column it came from, such as "book A,
        // Cost".
        const char16_t* field = u"Method";
        try {
            bkMethod[b].SetValue(text(bc::Method).trimmed());
            field = u"Life";
            bkLife[b].SetAsStr(text(bc::Life));
            const std::pair<const char16_t*, TIntValue*> values[] = {
                {u"Cost", &bkCost[b]},          {u"Section 179", &bkSec179[b]},
                {u"Prior", &bkPrior[b]},        {u"Salvage", &bkSalvage[b]},
                {u"Depreciation", &bkZazClc[b]}, {u"Override", &bkZazOvr[b]},
                {u"Accumulated", &bkAccum[b]},  {u"Interim", &bkInterim[b]},
                {u"Special allowance", &bkSpecAllowance[b]},
            };
            const int columns[] = {bc::Cost,   bc::Sec179, bc::Prior,   bc::Salvage,      bc::ZazClc,
                                   bc::ZazOvr, bc::Accum,  bc::Interim, bc::SpecAllowance};
            for (size_t k = 0; k < std::size(values); ++k) {
                field = values[k].first;
                values[k].second->SetAsStr(text(columns[k]));
            }
            field = u"Depreciation";
            for (int y = 0; y < 6; ++y)
                bkZaz[b][size_t(y)].SetAsStr(text(bc::Zaz0 + y));
        } catch (const EInvalidEntry& e) {
            throw EInvalidEntry(Where() + u", book "_s + Book[b] + u", "_s + QString::fromUtf16(field) + u": "_s +
                                e.Message());
        }
    }

    const TCalcSchedule& groups = *Ctx.Dm.soAssetGroups;
    for (TBookIndex book : AllBooks) {
        const size_t b = size_t(book);
        // A kept book with no row gets one appended to the register, filled from the group's
        // defaults, so loading can change the stored data.
        if (present[b] || !Ctx.CalcOps.BooksToKeep.Contains(book))
            continue;
        const int r = books.AddRow();
        TCalcRow& row = *books.Row(r);
        auto defaultOf = [&](const QString& field) {
            // A default column the group lacks counts as blank.
            const int c = groups.Def().IndexOf(GetDefaultField(book, field));
            return c < 0 ? QString() : groups.Row(g)->Cell(c).Text();
        };
        row.Cell(l.B[bc::Book]).SetText(Book[b]);
        const QString method = defaultOf(u"Method"_s);
        const QString life = defaultOf(u"Life"_s);
        row.Cell(l.B[bc::Method]).SetText(method);
        row.Cell(l.B[bc::Life]).SetText(life);
        bkMethod[b].SetValue(method.trimmed());
        try {
            bkLife[b].SetAsStr(life);
        } catch (const EInvalidEntry& e) {
            throw EInvalidEntry(u"The group's default for book "_s + Book[b] + u": "_s + e.Message());
        }
        // Cost is always copied from the regular book, while section 179 is copied only when both
        // books have a method in "23AMO".
        static const QString carried = u"23AMO"_s;
        bkCost[b].SetAsStr(bkCost[biReg].AsStr());
        if (carried.contains(bkMethod[b].AsChar()) && carried.contains(bkMethod[biReg].AsChar()) &&
            !bkMethod[b].Empty() && !bkMethod[biReg].Empty())
            bkSec179[b].SetAsStr(bkSec179[biReg].AsStr());
        row.Cell(l.B[bc::Cost]).SetText(bkCost[b].AsStr());
        row.Cell(l.B[bc::Sec179]).SetText(bkSec179[b].AsStr());
    }
}

void TAsset::LoadGridRecord(int gridRow)
{
    const TLayout& l = GridLayout();
    TCalcSchedule& grid = *Ctx.Dm.soAssetGrid;
    grid.GetSchItem(gridRow, 0);  // refuses a row that does not exist
    const TCalcRow& row = *grid.Row(gridRow);
    ReadAssetColumns(row, l);
    auto text = [&](int c) -> const QString& { return row.Cell(c).Text(); };
    const TBookIndex screen = GetBookIndex(Ctx.Dm.ceScreenBook->Text());
    try {
        // When the screen shows the regular book its values come from the main columns, so the
        // RegMeth, RegLife and RegCost columns are read only for another screen book; AMTMeth and
        // AMTLife are handled the same way.
        if (screen != biReg) {
            bkMethod[biReg].SetValue(text(l.X[xc::RegMeth]).trimmed());
            bkLife[biReg].SetAsStr(text(l.X[xc::RegLife]));
            bkCost[biReg].SetAsStr(text(l.X[xc::RegCost]));
        }
        if (screen != biAMT) {
            bkMethod[biAMT].SetValue(text(l.X[xc::AMTMeth]).trimmed());
            bkLife[biAMT].SetAsStr(text(l.X[xc::AMTLife]));
        }
        // The life of the book on screen is read inside the try, so a bad life is rewrapped with
        // the asset's name.
        bkLife[BookIndex].SetAsStr(text(l.B[bc::Life]));
    } catch (const EInvalidEntry& e) {
        throw EInvalidEntry(Where() + u": "_s + e.Message());
    }
    const size_t b = size_t(BookIndex);
    bkMethod[b].SetValue(text(l.B[bc::Method]).trimmed());
    bkCost[b].SetAsStr(text(l.B[bc::Cost]));
    bkSec179[b].SetAsStr(text(l.B[bc::Sec179]));
    bkPrior[b].SetAsStr(text(l.B[bc::Prior]));
    bkSalvage[b].SetAsStr(text(l.B[bc::Salvage]));
    bkZazClc[b].SetAsStr(text(l.B[bc::ZazClc]));
    bkZazOvr[b].SetAsStr(text(l.B[bc::ZazOvr]));
    bkAccum[b].SetAsStr(text(l.B[bc::Accum]));
    bkInterim[b].SetAsStr(text(l.B[bc::Interim]));
    bkSpecAllowance[b].SetAsStr(text(l.B[bc::SpecAllowance]));
    // The grid has no column for this value, so it is cleared rather than left over from the last
    // record.
    bkAutoMaxSec179[b].Clear();
}

int TAsset::UpdateDepreciationSch(int g, int a, int bookRow)
{
    const TLayout& l = Layout();
    TCalcSchedule& assets = *Ctx.Dm.soAssetGroups->GetEmbSch(g, l.AssetsOrdinal);
    TCalcSchedule& books = *assets.GetEmbSch(a, l.BooksOrdinal);
    // A negative row appends a new row labelled with the current book; the returned index lets the
    // caller write to that row again.
    if (bookRow < 0) {
        bookRow = books.AddRow();
        books.Row(bookRow)->Cell(l.B[bc::Book]).SetText(Book[size_t(BookIndex)]);
    }
    // Looking up a cell checks that the row exists before Row is dereferenced.
    books.GetSchItem(bookRow, 0);  // refuses a row that does not exist
    TCalcRow& row = *books.Row(bookRow);
    auto put = [&](int c, const TIntValue& v) { row.Cell(l.B[size_t(c)]).SetText(v.AsStr()); };
    put(bc::ZazClc, ZazClc());
    put(bc::Interim, Interim());
    put(bc::Accum, Accum());
    for (int y = 0; y < 6; ++y)
        put(bc::Zaz0 + y, GetZaz(y));
    put(bc::SpecAllowance, SpecAllowance());
    // Besides the book row, the asset row gets the special-allowance flag and the bonus, which are
    // per asset and not per book.
    TCalcRow& assetRow = *assets.Row(a);
    assetRow.Cell(l.A[ac::SpecAllClc]).SetText(YorN(SpecAllClc));
    assetRow.Cell(l.A[ac::BonusZaz]).SetText(BonusZaz.AsStr());
    return bookRow;
}

// Returns the first row with the book's letter, matching LoadRecord's rule, or -1 when there is
// none.
int TAsset::FindBookRow(int g, int a, TBookIndex book)
{
    const TLayout& l = Layout();
    const TCalcSchedule& books = *Ctx.Dm.soAssetGroups->GetEmbSch(g, l.AssetsOrdinal)->GetEmbSch(a, l.BooksOrdinal);
    const int column = l.B[bc::Book];
    for (int r = 0; r < books.RowCount(); ++r)
        if (books.Row(r)->Cell(column).Text() == Book[size_t(book)])
            return r;
    return -1;
}

// Checks the same cells UpdateDepreciationSch writes and returns true only when writing would
// change none of them; a missing row counts as different.
bool TAsset::StoredResultsEqual(int g, int a, int bookRow)
{
    if (bookRow < 0)
        return false;
    const TLayout& l = Layout();
    TCalcSchedule& assets = *Ctx.Dm.soAssetGroups->GetEmbSch(g, l.AssetsOrdinal);
    const TCalcSchedule& books = *assets.GetEmbSch(a, l.BooksOrdinal);
    if (bookRow >= books.RowCount())
        return false;
    const TCalcRow& assetRow = *assets.Row(a);
    // The asset-row cells are checked first, before the six yearly book cells.
    if (!BonusZaz.TextEquals(assetRow.Cell(l.A[ac::BonusZaz]).Text()) ||
        assetRow.Cell(l.A[ac::SpecAllClc]).Text() != YorN(SpecAllClc))
        return false;
    const TCalcRow& row = *books.Row(bookRow);
    auto same = [&](int c, const TIntValue& v) { return v.TextEquals(row.Cell(l.B[size_t(c)]).Text()); };
    for (int y = 0; y < 6; ++y)
        if (!same(bc::Zaz0 + y, GetZaz(y)))
            return false;
    return same(bc::ZazClc, ZazClc()) && same(bc::Interim, Interim()) && same(bc::SpecAllowance, SpecAllowance()) &&
           same(bc::Accum, Accum());
}

// Writes the same book results as UpdateDepreciationSch, but to the grid row; the grid's bonus
// cell is not written.
void TAsset::UpdateGridZaz(int gridRow)
{
    const TLayout& l = GridLayout();
    TCalcSchedule& grid = *Ctx.Dm.soAssetGrid;
    grid.GetSchItem(gridRow, 0);
    TCalcRow& row = *grid.Row(gridRow);
    auto put = [&](int c, const TIntValue& v) { row.Cell(l.B[size_t(c)]).SetText(v.AsStr()); };
    put(bc::ZazClc, ZazClc());
    put(bc::Interim, Interim());
    put(bc::Accum, Accum());
    for (int y = 0; y < 6; ++y)
        put(bc::Zaz0 + y, GetZaz(y));
    put(bc::SpecAllowance, SpecAllowance());
    row.Cell(l.A[ac::SpecAllClc]).SetText(YorN(SpecAllClc));
}

bool TAsset::ApplicSec179Cost(TSec179Year window) const
{
    const QChar type = AssetType.AsChar();
    if (type == u'M')
        return false;
    const TZazDay acq = DateAcq.AsDate();
    const TProgramDates& pd = *Ctx.ProgDates;
    // Without a date acquired nothing qualifies.
    if (!acq)
        return false;
    // InYearIndexYear needs acquisition within the current year; any other window accepts anything
    // acquired by the end of the current year.
    if (window == InYearIndexYear) {
        if (acq < pd.YearStart(FYearIndex).AsDate() || acq > pd.YearEnd(FYearIndex).AsDate())
            return false;
    } else if (acq > pd.YearEnd(FYearIndex).AsDate()) {
        return false;
    }
    // Business use must be over 50 percent; exactly 0.5 is refused.
    if (PercentBus.AsReal() <= 0.5L)
        return false;
    const QChar method = Method().AsChar();
    // Type C needs method S; other types need a non-empty method from "M23AO".
    if (type == u'C' ? method != u'S' : !u"M23AO"_s.contains(method) || Method().Empty())
        return false;
    // These types qualify unless the regular life is 27, 31 or 39; types R, L and C need a
    // positive cost and a positive section 179 amount.
    if (u"POANTES"_s.contains(type)) {
        const qint64 regLife = bkLife[biReg].AsInt();
        return regLife != 27 && regLife != 31 && regLife != 39;
    }
    if (type == u'R' || type == u'L' || type == u'C')
        return Cost().AsInt() > 0 && Sec179().AsInt() > 0;
    return false;
}

qint64 TAsset::ApplicSec179(TSec179Year window) const
{
    return ApplicSec179Cost(window) ? Sec179().AsInt() : 0;
}

// ---------------------------------------------------------------- special allowance and bonus periods

bool TAsset::BeforeSpecAllPeriod() const { return DateAcq.AsDate() < d091101; }
// All three bounds are inclusive: d091101 and d123104 both fall inside the window.
bool TAsset::InSpecAllPeriod() const { return DateAcq.AsDate() >= d091101 && DateAcq.AsDate() <= d123104; }
bool TAsset::AfterSpecAllPeriod() const { return DateAcq.AsDate() > d123104; }
bool TAsset::InStimulusPeriod() const
{
    return DateAcq.AsDate() >= d010108 && DateAcq.AsDate() <= kStimulusPeriodEnd;
}
bool TAsset::PriorToStimulusEnd() const { return DateAcq.AsDate() <= kStimulusPeriodEnd; }
bool TAsset::AfterStimulusPeriod() const { return DateAcq.AsDate() > kStimulusPeriodEnd; }
bool TAsset::InBonusAllPeriod() const { return DateAcq.AsDate() >= d090910 && DateAcq.AsDate() <= d123111; }
bool TAsset::IsAfterStimBonus50PerEndDate() const { return DateAcq.AsDate() > d092717; }
bool TAsset::IsAfterStimBonus100PerEndDate() const { return DateAcq.AsDate() > d123122; }
bool TAsset::IsAfterStimBonus80PerEndDate() const { return DateAcq.AsDate() > d123123; }

// True from the day after d092717 through d123122 inclusive.
bool TAsset::IsRetroactive100PercentBonusPeriod() const
{
    return IsAfterStimBonus50PerEndDate() && !IsAfterStimBonus100PerEndDate();
}

// True from the day after d123122 through d123123 inclusive.
bool TAsset::Is80PercentBonusPeriod() const
{
    return IsAfterStimBonus100PerEndDate() && !IsAfterStimBonus80PerEndDate();
}

bool TAsset::InGOZonePeriodOnly() const { return DateAcq.AsDate() > d123124 && DateAcq.AsDate() <= d123111; }

// A bonus counts only for acquisitions after d123104.
bool TAsset::HasBonusZaz() const { return DateAcq.AsDate() > d123104 && !BonusZaz.Empty(); }

bool TAsset::IsSep11Asset() const
{
    // Used property never qualifies here, and business use must be over 50 percent.
    if (!InSpecAllPeriod() || PercentBus.AsReal() <= 0.5L || UsedProperty)
        return false;
    const QChar type = AssetType.AsChar();
    const QChar regMethod = bkMethod[biReg].AsChar();
    // Type C always qualifies; type M needs straight line over a 3-year regular life; other types
    // need a MACRS method letter in the regular book.
    if (type == u'C')
        return true;
    if (type == u'M')
        return regMethod == u'S' && bkLife[biReg].AsInt() == 3;
    return IsMacrsLetter(regMethod);
}

bool TAsset::IsStimulusAsset() const
{
    if (!InStimulusPeriod() || PercentBus.AsReal() <= 0.5L)
        return false;
    const QChar regMethod = bkMethod[biReg].AsChar();
    // Type C needs a regular method S whose life text reads exactly 3.
    if (AssetType.AsChar() == u'C')
        return regMethod == u'S' && bkLife[biReg].AsStr().trimmed() == u"3";
    return IsMacrsLetter(regMethod);
}

namespace {

bool ElectedOut(const QString& lives, qint64 life)
{
    // The elected lives are stored as $-delimited tokens, so life 7 is out when the text holds
    // "$7$", and kEveryClass elects out of every life.
    return lives == kEveryClass || lives.contains(u'$' + QString::number(life) + u'$');
}

}  // namespace

void TAsset::SetSpecAllClc()
{
    SpecAllClc = IsSep11Asset() && AssetType.AsChar() != u'M';
    if (!SpecAllClc)
        return;
    // Prior-year acquisitions keep the eligibility alone. Current and next-year ones also need a
    // regular life of 20 or less that is not elected out. An undefined date never qualifies.
    switch (CurrAcq()) {
    case caPrior:
        break;
    case caCurrent:
    case caNext:
        SpecAllClc = bkLife[biReg].AsInt() <= 20 && !ElectedOut(Ctx.Dm.ceSpecAllLives->Text(), bkLife[biReg].AsInt());
        break;
    case caUndefined:
        SpecAllClc = false;
        break;
    }
}

void TAsset::SetStimulusClc()
{
    StimulusClc = IsStimulusAsset() && AssetType.AsChar() != u'M';
    if (!StimulusClc)
        return;
    switch (CurrAcq()) {
    case caPrior:
        break;
    case caCurrent:
    case caNext:
        // Same rule as SetSpecAllClc, but using the stimulus election list.
        StimulusClc =
            bkLife[biReg].AsInt() <= 20 && !ElectedOut(Ctx.Dm.ceStimulusLives->Text(), bkLife[biReg].AsInt());
        // Used property qualifies only when acquired after 09/27/17.
        if (UsedProperty && DateAcq.AsDate() <= d092717)
            StimulusClc = false;
        break;
    case caUndefined:
        StimulusClc = false;
        break;
    }
}

bool TAsset::SpecAll() const
{
    if (!IsSep11Asset())
        return false;
    // For years before the current one eligibility is enough; from the current year on, the
    // computed flag decides.
    return FYearIndex < 0 || SpecAllClc;
}

bool TAsset::GetSpecAllBook(TBookIndex book) const
{
    // Only a book with a MACRS method letter gets the allowance; after d123104 it depends on a
    // bonus being entered, not on the Sep 11 rules.
    if (!IsMacrsLetter(bkMethod[size_t(book)].AsChar()))
        return false;
    if (DateAcq.AsDate() > d123104)
        return FYearIndex < 0 || !BonusZaz.Empty();
    return SpecAll();
}

bool TAsset::SpecAllRetro50() const { return Ctx.Dm.ceSpecAllRetro50 && Ctx.Dm.ceSpecAllRetro50->AsBoolean(); }

bool SpecAllElect40Year(const TZazContext& ctx)
{
    if (!ctx.ProgDates)
        return false;
    const TProgramDates& pd = *ctx.ProgDates;
    // True when the current year (index 0) contains the day after d011925: the year ends after
    // d011925 and starts no later than the next day.
    return pd.YearEnd(0).AsDate() > d011925 && pd.YearStart(0).AsDate() <= d011925 + 1;
}

bool TAsset::SpecAllElect40() const
{
    return Ctx.Dm.ceSpecAllElect40 && Ctx.Dm.ceSpecAllElect40->AsBoolean() && SpecAllElect40Year(Ctx);
}

int TAsset::StimulusBonusRate() const
{
    if (!IsStimulusAsset())
        return 0;
    // Any non-empty override decides the rate alone: NYL gives 30, GO and Bio give 50, and any
    // other code gives 0.
    if (!StimulusOvr.isEmpty()) {
        if (StimulusOvr == u"NYL")
            return 30;
        if (StimulusOvr == u"GO" || StimulusOvr == u"Bio")
            return 50;
        return 0;
    }
    if (!StimulusClc)
        return 0;
    // The checks run in order, so an acquisition inside the bonus period gets 100 before the later
    // rules are tried; otherwise the default is 50.
    if (InBonusAllPeriod())
        return 100;
    if (IsAfterStimBonus50PerEndDate())
        return BonusRateAfter092717();
    return 50;
}

int TAsset::BonusRateAfter092717() const
{
    const TZazDay acq = DateAcq.AsDate();
    if (acq > d123124) {
        // 2025: the phase-down's 40 % until 01/19/25, 100 % after it unless
        // the preparer elects 40 % for the first year ending after that day;
        // 100 % for good after it. The asset's one date stands for its
        // acquisition: property acquired before 01/20/25 but placed in
        // service later (20 % in 2026) cannot be told apart here.
        if (acq <= d011925)
            return 40;
        return SpecAllElect40() ? 40 : 100;
    }
    // The retroactive 50 percent election is checked before the 100 and 80 percent periods, so it
    // overrides both; anything after those periods gets 60.
    if (SpecAllRetro50())
        return 50;
    if (IsRetroactive100PercentBonusPeriod())
        return 100;
    if (Is80PercentBonusPeriod())
        return 80;
    return 60;
}

qint64 TAsset::ZazPlus30(int year)
{
    const TProgramDates& pd = *Ctx.ProgDates;
    const TZazDay acq = DateAcq.AsDate();
    // The special allowance is added only in the year the asset was acquired.
    const qint64 allowance =
        acq >= pd.YearStart(year).AsDate() && acq <= pd.YearEnd(year).AsDate() ? SpecAllowance().AsInt() : 0;
    if (year > 0)
        return allowance + GetZaz(year).AsInt();
    // In year 0 an entered override replaces the computed amount.
    return allowance + (ZazOvr().Empty() ? GetZaz(0).AsInt() : ZazOvr().AsInt());
}

bool TAsset::IsSec199AUBIAAsset() const
{
    const QChar type = AssetType.AsChar();
    if (Ctx.Host.ReturnYear > 2019 && (type == u'C' || type == u'M'))
        return false;
    if (type == u'R' && bkMethod[biReg].AsChar() == u'N')
        return false;
    const TZazDay acq = DateAcq.AsDate();
    if (!acq)
        return false;
    // Measured against the last day of the year before the tax year.
    const TZazDay yearEnd = ZazDay(Ctx.Host.TaxYear - 1, 12, 31);
    const qint64 life = bkLife[biReg].AsInt();
    TZazDay recoveryEnd = AddYears(acq, int(life));
    // Life 27 is entered for 27.5 years, so 182 days are added, plus one more when the end lands
    // on or after February 28 in a year divisible by four.
    if (life == 27) {
        recoveryEnd += 182;
        const int y = YearOf(recoveryEnd);
        if (y % 4 == 0 && recoveryEnd >= ZazDay(y, 2, 28))
            recoveryEnd += 1;
    }
    // The asset qualifies only while its first 10 years or its recovery period last past that day,
    // and only if it was acquired by then.
    if (!(AddYears(acq, 10) > yearEnd || recoveryEnd > yearEnd))
        return false;
    if (acq > yearEnd)
        return false;
    const TZazDay sold = DateSold.AsDate();
    if (!sold)
        return true;
    if (sold <= yearEnd)
        return false;
    // An asset sold after that day qualifies only if it was held at least 120 days.
    return sold - acq >= 120;
}

qint64 TAsset::SUVSec179Limit() const
{
    const TZazDay acq = DateAcq.AsDate();
    // The limit goes by year acquired, newest first; anything acquired before the earliest listed
    // year gets 25,000.
    if (acq >= ZazDay(2026, 1, 1))
        return 32000;
    if (acq >= ZazDay(2025, 1, 1))
        return 31300;
    if (acq >= ZazDay(2024, 1, 1))
        return 30500;
    if (acq >= ZazDay(2023, 1, 1))
        return 28900;
    if (acq >= ZazDay(2022, 1, 1))
        return 27000;
    if (acq >= ZazDay(2021, 1, 1))
        return 26200;
    if (acq >= ZazDay(2020, 1, 1))
        return 25900;
    if (acq >= ZazDay(2019, 1, 1))
        return 25500;
    return 25000;
}
