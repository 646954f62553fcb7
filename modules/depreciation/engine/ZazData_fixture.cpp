#include "modules/depreciation/engine/ZazData_fixture.h"

#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clZazCalc.h"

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

void Fill(TCalcSchedule& table, int row, const TColumnValues& values)
{
    for (const auto& [column, value] : values)
        table.GetSchItem(row, column)->SetText(value);
}

}  // namespace

TDmZazFixture::TDmZazFixture() : TControlledDataModule(u"DmDClc"_s)
{
    std::vector<TCalcDef> books = Columns({u"Book"_s, u"Cost"_s, u"Method"_s, u"Life"_s, u"Prior"_s, u"Sec179"_s,
                                           u"ZazClc"_s, u"ZazOvr"_s, u"Zaz0"_s, u"Accum"_s, u"Salvage"_s,
                                           u"Interim"_s, u"Zaz1"_s, u"Zaz2"_s, u"Zaz3"_s, u"Zaz4"_s, u"Zaz5"_s,
                                           u"SpecAllowance"_s});
    std::vector<TCalcDef> assets = Columns(
        {u"AssetID"_s,       u"Description"_s, u"DateAcq"_s,   u"AssetType"_s,  u"TangLine"_s,    u"TangLoc"_s,
         u"Sch4562"_s,       u"Index4562"_s,   u"Sold"_s,      u"MidQtr"_s,     u"AltRecov"_s,    u"ITC"_s,
         u"AmortCode"_s,     u"PercentBusClc"_s, u"PercentBusOvr"_s, u"PercentBus"_s, u"BusMiles"_s, u"TotMiles"_s,
         u"CommMiles"_s,     u"VIN"_s,         u"PersUse"_s,   u"PrinUse"_s,    u"OtherVeh"_s,    u"SpecAllClc"_s,
         u"SpecAllOvr"_s,    u"StimulusClc"_s, u"StimulusOvr"_s, u"Zone179"_s,  u"BonusZaz"_s,    u"UsedProperty"_s,
         u"Temp"_s,          u"CRF4797"_s});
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
        {u"AssetID"_s,     u"Description"_s,  u"DateAcq"_s,       u"Sold"_s,         u"Cost"_s,
         u"AssetType"_s,   u"Method"_s,       u"Life"_s,          u"AltRecov"_s,     u"Sec179"_s,
         u"Prior"_s,       u"SpecAllowance"_s, u"ZazClc"_s,       u"ZazOvr"_s,       u"Zaz0"_s,
         u"Salvage"_s,     u"Accum"_s,        u"Zaz1"_s,          u"Zaz2"_s,         u"Zaz3"_s,
         u"Zaz4"_s,        u"Zaz5"_s,         u"MidQtr"_s,        u"Sch4562"_s,      u"Index4562"_s,
         u"Index4562Name"_s, u"TangLoc"_s,    u"TangLocName"_s,   u"TangLine"_s,     u"ITC"_s,
         u"AmortCode"_s,   u"PercentBusClc"_s, u"PercentBusOvr"_s, u"PercentBus"_s,  u"BusMiles"_s,
         u"TotMiles"_s,    u"CommMiles"_s,    u"VIN"_s,           u"PersUse"_s,      u"PrinUse"_s,
         u"OtherVeh"_s,    u"SpecAllClc"_s,   u"SpecAllOvr"_s,    u"StimulusClc"_s,  u"StimulusOvr"_s,
         u"UsedProperty"_s, u"RegMeth"_s,     u"RegLife"_s,       u"RegCost"_s,      u"AMTMeth"_s,
         u"AMTLife"_s,     u"Interim"_s,      u"AvailableSec179"_s, u"AutoMaxSec179"_s, u"recnum"_s,
         u"BonusZaz"_s,    u"Zone179"_s});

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
            Simple(u"PICKBOOKS$"_s, u"ioPrintSettings"_s, nullptr,
                   Elements({u"cePrintReg"_s, u"cePrintAMT"_s, u"cePrintACE"_s, u"cePrintInt"_s,
                             u"cePrintState"_s, u"cePrintOther"_s, u"ceSavePaper"_s, u"ceTopLine"_s})),
            Simple(u"SHORTSCRN$"_s, u"ioShortYear"_s, nullptr,
                   Elements({u"ceFYBegin"_s, u"ceFYEnd"_s, u"ceCurrentShortYearBeginMo"_s,
                             u"ceNextYearsShortYearEndMo"_s, u"cePriorShortYearBegin"_s, u"cePriorShortYearEnd"_s})),
            Simple(u"SPECIALOPTIONS$"_s, u"ioSpecial"_s, nullptr, Elements({u"ceSpecMidQtrMonths"_s})),
            Table(u"ASSETS$"_s, u"ioAssetGroup"_s, nullptr, u"soAssetGroups"_s, &soAssetGroups, groups),
        }),
        Nul(u"ncZazCalc"_s, {
            Group(u"ioZazCalc"_s, nullptr, Elements({u"ceOver40PercentInLastQtr"_s})),
            Table(QString(), u"ioAssetGrid"_s, nullptr, u"soAssetGrid"_s, &soAssetGrid, grid),
        }),
    });
    Set(u"ceStimulusLives", u"$"_s);
    Set(u"ceSpecAllPercent", u"50"_s);
}

void TDmZazFixture::Set(QStringView element, const QString& value) { CalcLayer->Element(element)->SetText(value); }

QString TDmZazFixture::Get(QStringView element) { return CalcLayer->Element(element)->Text(); }

int TDmZazFixture::AddGroup(const TColumnValues& columns)
{
    const int g = soAssetGroups->AddRow();
    Fill(*soAssetGroups, g, columns);
    return g;
}

int TDmZazFixture::AddAsset(int group, const TColumnValues& asset, const std::vector<TColumnValues>& books)
{
    TCalcSchedule& assets = *soAssetGroups->GetEmbSch(group, 0);
    const int a = assets.AddRow();
    Fill(assets, a, asset);
    TCalcSchedule& bookTable = *assets.GetEmbSch(a, 0);
    for (const TColumnValues& book : books)
        Fill(bookTable, bookTable.AddRow(), book);
    return a;
}

QString TDmZazFixture::BookValue(int group, int asset, QStringView book, QStringView column)
{
    TCalcSchedule& books = *soAssetGroups->GetEmbSch(group, 0)->GetEmbSch(asset, 0);
    for (int r = 0; r < books.RowCount(); ++r)
        if (books.GetSchItem(r, u"Book")->Text() == book)
            return books.GetSchItem(r, column)->Text();
    return {};
}

QString TDmZazFixture::AssetValue(int group, int asset, QStringView column)
{
    return soAssetGroups->GetEmbSch(group, 0)->GetSchItem(asset, column)->Text();
}

TZazHost TZazTestBed::CalendarHost(int taxYear)
{
    TZazHost host;
    host.FYEnd = QDate(taxYear, 12, 31);
    host.FYEmo = u"12"_s;
    host.TaxYear = taxYear;
    host.ReturnYear = taxYear;
    host.ProcessingYear = taxYear + 1;
    return host;
}

TZazTestBed::TZazTestBed(int taxYear) : TZazTestBed(CalendarHost(taxYear)) {}

TZazTestBed::TZazTestBed(const TZazHost& host) : Ctx(host, TZazDataLink(*Dm.CalcLayer)) {}

void TZazTestBed::SetCalendarYear(int taxYear)
{
    Ctx.Host = CalendarHost(taxYear);
    Init();
}

std::vector<TZazYear> FollowAsset(TZazTestBed& bed, int g, int a, TBookIndex book, int fromYear, int toYear)
{
    std::vector<TZazYear> years;
    for (int year = fromYear; year <= toYear; ++year) {
        bed.SetCalendarYear(year);
        TCurrentAsset asset(bed.Ctx);
        asset->LoadRecord(g, a);
        asset->SetSpecAllClc();
        asset->SetStimulusClc();
        asset->BookIndex = book;
        RecalcAssetZaz(bed.Ctx, {acPrior});
        RecalcAssetZaz(bed.Ctx, {acCurrent, acNext});
        TCalcSchedule& books = *bed.Dm.soAssetGroups->GetEmbSch(g, 0)->GetEmbSch(a, 0);
        asset->UpdateDepreciationSch(g, a, FindBook(books, book));
        years.push_back({year, asset->Prior().AsInt(), asset->GetZaz(0).AsInt(), asset->SpecAllowance().AsInt(),
                         asset->Accum().AsInt()});
    }
    return years;
}

