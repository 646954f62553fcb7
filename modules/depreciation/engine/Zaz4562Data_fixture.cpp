#include "modules/depreciation/engine/Zaz4562Data_fixture.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcSchedule.h"

using namespace CalcDef;
using namespace Qt::StringLiterals;

namespace {

std::vector<TCalcDef> Elements(std::initializer_list<QString> names)
{
    std::vector<TCalcDef> defs;
    for (const QString& name : names)
        defs.push_back(El(name));
    return defs;
}

std::vector<TCalcDef> Columns(std::initializer_list<QString> names)
{
    std::vector<TCalcDef> defs;
    for (const QString& name : names)
        defs.push_back(Col(name));
    return defs;
}

void Fill(TCalcSchedule& table, int row, const TFieldValues& values)
{
    for (const auto& [column, value] : values)
        table.GetSchItem(row, column)->SetText(value);
}

TZazHost CalendarHost(int taxYear, QChar clientType)
{
    TZazHost host;
    host.FYEnd = QDate(taxYear, 12, 31);
    host.FYEmo = u"12"_s;
    host.ClientType = clientType;
    host.TaxYear = taxYear;
    host.ReturnYear = taxYear;
    host.ProcessingYear = taxYear + 1;
    return host;
}

}  // namespace

TDmZaz4562Fixture::TDmZaz4562Fixture() : TControlledDataModule(u"DmDClc"_s)
{
    std::vector<TCalcDef> books = Columns({u"Book"_s, u"Cost"_s, u"Method"_s, u"Life"_s, u"Prior"_s, u"Sec179"_s,
                                           u"ZazClc"_s, u"ZazOvr"_s, u"Zaz0"_s, u"Accum"_s, u"Salvage"_s,
                                           u"Interim"_s, u"Zaz1"_s, u"Zaz2"_s, u"Zaz3"_s, u"Zaz4"_s, u"Zaz5"_s,
                                           u"SpecAllowance"_s});
    std::vector<TCalcDef> assets = Columns(
        {u"AssetID"_s,     u"Description"_s,   u"DateAcq"_s,       u"AssetType"_s,  u"TangLine"_s,   u"TangLoc"_s,
         u"Sch4562"_s,     u"Index4562"_s,     u"Sold"_s,          u"MidQtr"_s,     u"AltRecov"_s,   u"ITC"_s,
         u"AmortCode"_s,   u"PercentBusClc"_s, u"PercentBusOvr"_s, u"PercentBus"_s, u"BusMiles"_s,   u"TotMiles"_s,
         u"CommMiles"_s,   u"VIN"_s,           u"PersUse"_s,       u"PrinUse"_s,    u"OtherVeh"_s,   u"SpecAllClc"_s,
         u"SpecAllOvr"_s,  u"StimulusClc"_s,   u"StimulusOvr"_s,   u"Zone179"_s,    u"BonusZaz"_s,   u"UsedProperty"_s,
         u"Temp"_s,        u"CRF4797"_s});
    assets.push_back(Nested(u"soAssetBooks"_s, nullptr, books));
    std::vector<TCalcDef> groups = Columns(
        {u"Description"_s,    u"DefaultAssetType"_s, u"DefaultTangLine"_s, u"DefaultTangLoc"_s,
         u"DefaultSch4562"_s, u"DefaultIndex4562"_s, u"DefaultMethod"_s,   u"DefaultLife"_s,
         u"DefaultMethodA"_s, u"DefaultLifeA"_s,     u"DefaultMethodC"_s,  u"DefaultLifeC"_s,
         u"DefaultMethodI"_s, u"DefaultLifeI"_s,     u"DefaultMethodS"_s,  u"DefaultLifeS"_s,
         u"DefaultMethodO"_s, u"DefaultLifeO"_s,     u"Sec179"_s,          u"GoZone"_s,
         u"EntZone"_s,        u"NYLZone"_s,          u"DAZone"_s});
    groups.push_back(Nested(u"soAssets"_s, nullptr, assets));
    std::vector<TCalcDef> grid = Columns(
        {u"AssetID"_s,      u"Description"_s,   u"DateAcq"_s,         u"Sold"_s,          u"Cost"_s,
         u"AssetType"_s,    u"Method"_s,        u"Life"_s,            u"AltRecov"_s,      u"Sec179"_s,
         u"Prior"_s,        u"SpecAllowance"_s, u"ZazClc"_s,          u"ZazOvr"_s,        u"Zaz0"_s,
         u"Salvage"_s,      u"Accum"_s,         u"Zaz1"_s,            u"Zaz2"_s,          u"Zaz3"_s,
         u"Zaz4"_s,         u"Zaz5"_s,          u"MidQtr"_s,          u"Sch4562"_s,       u"Index4562"_s,
         u"Index4562Name"_s, u"TangLoc"_s,      u"TangLocName"_s,     u"TangLine"_s,      u"ITC"_s,
         u"AmortCode"_s,    u"PercentBusClc"_s, u"PercentBusOvr"_s,   u"PercentBus"_s,    u"BusMiles"_s,
         u"TotMiles"_s,     u"CommMiles"_s,     u"VIN"_s,             u"PersUse"_s,       u"PrinUse"_s,
         u"OtherVeh"_s,     u"SpecAllClc"_s,    u"SpecAllOvr"_s,      u"StimulusClc"_s,   u"StimulusOvr"_s,
         u"UsedProperty"_s, u"RegMeth"_s,       u"RegLife"_s,         u"RegCost"_s,       u"AMTMeth"_s,
         u"AMTLife"_s,      u"Interim"_s,       u"AvailableSec179"_s, u"AutoMaxSec179"_s, u"recnum"_s,
         u"BonusZaz"_s,     u"Zone179"_s});

    static const char16_t* const support[16] = {
        u"so4562Cost", u"so45623Yr",  u"so45625Yr", u"so45627Yr",   u"so456210Yr",  u"so456215Yr",
        u"so456220Yr", u"so456225Yr", u"so4562Res", u"so4562Non",   u"so4562Class", u"so456212Yr",
        u"so456230Yr", u"so456240Yr", u"so4562Prior", u"so4562ACRS"};
    std::vector<TCalcDef> supportDefs;
    for (size_t s = 0; s < 16; ++s) {
        const QString name = QString::fromUtf16(support[s]);
        std::vector<TCalcDef> columns;
        if (s == spCost)
            columns = Columns({u"Sch4562"_s, u"Index4562"_s, u"SchNum"_s, u"Description"_s, u"DateAcq"_s,
                               u"PercentBus"_s, u"Cost"_s, u"CurrZaz"_s});
        else if (s == spPrior || s == spACRS)
            columns = Columns({u"Sch4562"_s, u"Index4562"_s, u"SchNum"_s, u"Description"_s, u"DateAcq"_s,
                               u"CurrZaz"_s});
        else
            columns = Columns({u"Sch4562"_s, u"Index4562"_s, u"SchNum"_s, u"Description"_s, u"DateAcq"_s,
                               u"Cost"_s, u"Method"_s, u"Life"_s, u"CurrZaz"_s, u"PercentBus"_s, u"MidQtr"_s});
        supportDefs.push_back(Table(s == sp3yr ? u"FORM4562SUPPORT$"_s : QString(), u"io"_s + name.mid(2), nullptr,
                                    name, &soSupport[s], columns));
    }

    CalcLayer->Build({
        File(u"dfZaz"_s, &dfZaz, {
            Simple(u"PROGRAMSETTINGS$"_s, u"ioSettings"_s, nullptr,
                   Elements({u"ceSLOption"_s, u"ceMidQtrOption"_s, u"ceUseTaxTables"_s, u"ceActReturn"_s,
                             u"ceActSchC"_s, u"ceActSchE"_s, u"ceActSchF"_s, u"ceAct2106"_s, u"ceScreenBook"_s,
                             u"ceScreenGroup"_s, u"ceSpecAllLives"_s, u"ceAct4835"_s, u"ceSpecAllPercent"_s,
                             u"ceStimulusLives"_s, u"ceActSchA"_s, u"ceWhichTang"_s, u"ceLastAssetID"_s,
                             u"ceFixSpecAll2023"_s})),
            Simple(u"BOOKSTOKEEP$"_s, u"ioBooksToKeep"_s, nullptr,
                   Elements({u"ceKeepAMT"_s, u"ceKeepACE"_s, u"ceKeepInt"_s, u"ceKeepState"_s, u"ceKeepOther"_s})),
            Simple(u"SHORTSCRN$"_s, u"ioShortYear"_s, nullptr,
                   Elements({u"ceFYBegin"_s, u"ceFYEnd"_s, u"ceCurrentShortYearBeginMo"_s,
                             u"ceNextYearsShortYearEndMo"_s, u"cePriorShortYearBegin"_s, u"cePriorShortYearEnd"_s})),
            Simple(u"SPECIALOPTIONS$"_s, u"ioSpecial"_s, nullptr, Elements({u"ceSpecMidQtrMonths"_s})),
            Table(u"ASSETS$"_s, u"ioAssetGroup"_s, nullptr, u"soAssetGroups"_s, &soAssetGroups, groups),
        }),
        Nul(u"ncSupport"_s, supportDefs),
        Nul(u"ncZazCalc"_s, {
            Table(QString(), u"ioZaz4562Alloc"_s, nullptr, u"soZaz4562Alloc"_s, &soZaz4562Alloc,
                  Columns({u"Schedule"_s, u"Description"_s, u"Elected"_s, u"Clc"_s, u"Ovr"_s, u"Alloc"_s,
                           u"SyncIndex"_s})),
            Table(QString(), u"ioAssetGrid"_s, nullptr, u"soAssetGrid"_s, &soAssetGrid, grid),
            Group(u"ioZazCalc"_s, nullptr, Elements({u"ceOver40PercentInLastQtr"_s})),
        }),
    });
    Set(u"ceStimulusLives", u"$"_s);
    Set(u"ceSpecAllPercent", u"50"_s);
}

void TDmZaz4562Fixture::Set(QStringView element, const QString& value) { CalcLayer->Element(element)->SetText(value); }

QString TDmZaz4562Fixture::Get(QStringView element) { return CalcLayer->Element(element)->Text(); }

int TDmZaz4562Fixture::AddGroup(const TFieldValues& columns)
{
    const int g = soAssetGroups->AddRow();
    Fill(*soAssetGroups, g, columns);
    return g;
}

int TDmZaz4562Fixture::AddAsset(int group, const TFieldValues& asset, const std::vector<TFieldValues>& books)
{
    TCalcSchedule& assets = *soAssetGroups->GetEmbSch(group, 0);
    const int a = assets.AddRow();
    Fill(assets, a, asset);
    TCalcSchedule& bookTable = *assets.GetEmbSch(a, 0);
    for (const TFieldValues& book : books)
        Fill(bookTable, bookTable.AddRow(), book);
    return a;
}

QString TDmZaz4562Fixture::BookValue(int group, int asset, QStringView book, QStringView column)
{
    TCalcSchedule& books = *soAssetGroups->GetEmbSch(group, 0)->GetEmbSch(asset, 0);
    for (int r = 0; r < books.RowCount(); ++r)
        if (books.GetSchItem(r, u"Book")->Text() == book)
            return books.GetSchItem(r, column)->Text();
    return {};
}

QString TDmZaz4562Fixture::AssetValue(int group, int asset, QStringView column)
{
    return soAssetGroups->GetEmbSch(group, 0)->GetSchItem(asset, column)->Text();
}

QString TDmZaz4562Fixture::GroupValue(int group, QStringView column)
{
    return soAssetGroups->GetSchItem(group, column)->Text();
}

TZaz4562TestBed::TZaz4562TestBed(int taxYear, QChar clientType)
    : Ctx(CalendarHost(taxYear, clientType), TZazDataLink(*Dm.CalcLayer)), Activities(Fed, *Dm.CalcLayer)
{
    Fed.SetClient(clientType, taxYear, taxYear);
    Ctx.Dm.ceSpecAllRetro50 = Fed.ceSpecAllRetro50;
}

void TZaz4562TestBed::Init() { Ctx.InitializeClient(); }

int TZaz4562TestBed::AddEntry(int activity, const QString& name)
{
    static const char16_t* const flags[BridgeActivityCount] = {u"ceActReturn", u"ceActSchC", u"ceActSchE",
                                                                u"ceActSchF",   u"ceAct2106", u"ceAct4835",
                                                                u"ceActSchA"};
    TCalcSchedule& bridge = *Activities.GetBridgeSch(activity);
    const int e = bridge.AddRow();
    bridge.GetSchItem(e, u"Description")->SetText(name);
    Dm.Set(QStringView(flags[activity]), u"Y"_s);
    Activities.Reset();
    return e;
}

TFieldValues TZaz4562TestBed::RegBook(const QString& method, const QString& life, qint64 cost,
                                      const TFieldValues& more)
{
    TFieldValues book = {{u"Book"_s, u"F"_s}, {u"Method"_s, method}, {u"Life"_s, life},
                         {u"Cost"_s, QString::number(cost)}};
    book.insert(book.end(), more.begin(), more.end());
    return book;
}

ICalcElement* TZaz4562TestBed::Entry(int activity, int entry, QStringView field)
{
    return Activities.GetBridgeSch(activity)->GetSchItem(entry, field);
}

TCalcSchedule& TZaz4562TestBed::List(int activity, int entry, QStringView list)
{
    TCalcSchedule& bridge = *Activities.GetBridgeSch(activity);
    return *bridge.GetEmbSch(entry, bridge.Def().NestedOrdinal(bridge.ColumnIndex(list)));
}
