/*
 * Test scaffolding that fills and reads the depreciation data module's register by element and
 * column name, and runs the engine over it year by year. Groups hold their assets in embedded
 * schedule 0 of each group row, and assets hold their book rows in embedded schedule 0 of each
 * asset row. TZazTestBed builds its context from Dm's calc layer, so Dm must be constructed first,
 * as its declaration order ensures. FollowAsset re-creates the client for every year and records
 * what the engine produced.
 */
#include "modules/depreciation/engine/ZazData_fixture.h"

#include "modules/depreciation/engine/RegisterRows_fixture.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clZazCalc.h"

#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;

TDmZazFixture::TDmZazFixture()
{
    ceStimulusLives->SetText(u"$"_s);
    ceSpecAllPercent->SetText(u"50"_s);
}

void TDmZazFixture::Set(QStringView element, const QString& value) { CalcLayer->Element(element)->SetText(value); }

QString TDmZazFixture::Get(QStringView element) { return CalcLayer->Element(element)->Text(); }

int TDmZazFixture::AddGroup(const TColumnValues& columns)
{
    const int g = soAssetGroups->AddRow();
    FillScheduleRow(*soAssetGroups, g, columns);
    return g;
}

// Book rows are added in the order given, each filled from its own column list.
int TDmZazFixture::AddAsset(int group, const TColumnValues& asset, const std::vector<TColumnValues>& books)
{
    TCalcSchedule& assets = *soAssetGroups->GetEmbSch(group, 0);
    const int a = assets.AddRow();
    FillScheduleRow(assets, a, asset);
    TCalcSchedule& bookTable = *assets.GetEmbSch(a, 0);
    for (const TColumnValues& book : books)
        FillScheduleRow(bookTable, bookTable.AddRow(), book);
    return a;
}

QString TDmZazFixture::BookValue(int group, int asset, QStringView book, QStringView column)
{
    TCalcSchedule& books = *soAssetGroups->GetEmbSch(group, 0)->GetEmbSch(asset, 0);
    // Matches the Book text exactly, without trimming, and answers the first matching row.
    for (int r = 0; r < books.RowCount(); ++r)
        if (books.GetSchItem(r, u"Book")->Text() == book)
            return books.GetSchItem(r, column)->Text();
    return {};
}

QString TDmZazFixture::AssetValue(int group, int asset, QStringView column)
{
    return soAssetGroups->GetEmbSch(group, 0)->GetSchItem(asset, column)->Text();
}

QString TDmZazFixture::GroupValue(int group, QStringView column)
{
    return soAssetGroups->GetSchItem(group, column)->Text();
}

TZazHost TZazTestBed::CalendarHost(int taxYear, QChar clientType)
{
    TZazHost host;
    // A calendar year ending 12/31 of the tax year; the processing year is the year after.
    host.FYEnd = QDate(taxYear, 12, 31);
    host.FYEmo = u"12"_s;
    host.ClientType = clientType;
    host.TaxYear = taxYear;
    host.ReturnYear = taxYear;
    host.ProcessingYear = taxYear + 1;
    return host;
}

TZazTestBed::TZazTestBed(int taxYear) : TZazTestBed(CalendarHost(taxYear)) {}

// Ctx is declared after Dm, so Dm's calc layer already exists when the data link looks up its
// names.
TZazTestBed::TZazTestBed(const TZazHost& host) : Ctx(host, TZazDataLink(*Dm.CalcLayer)) {}

void TZazTestBed::SetCalendarYear(int taxYear)
{
    // The whole host is replaced, so the client type goes back to the default 'C'.
    Ctx.Host = CalendarHost(taxYear);
    Init();
}

std::vector<TZazYear> FollowAsset(TZazTestBed& bed, int g, int a, TBookIndex book, int fromYear, int toYear)
{
    std::vector<TZazYear> years;
    // Each year gets a fresh current asset loaded from the register, so it sees what the previous
    // year wrote back.
    for (int year = fromYear; year <= toYear; ++year) {
        bed.SetCalendarYear(year);
        TCurrentAsset asset(bed.Ctx);
        asset->LoadRecord(g, a);
        asset->SetSpecAllClc();
        asset->SetStimulusClc();
        asset->BookIndex = book;
        // The prior years are computed in a call of their own, before the current and next years.
        RecalcAssetZaz(bed.Ctx, {acPrior});
        RecalcAssetZaz(bed.Ctx, {acCurrent, acNext});
        TCalcSchedule& books = *bed.Dm.soAssetGroups->GetEmbSch(g, 0)->GetEmbSch(a, 0);
        // The book row is written back before the year is recorded, which is what carries the
        // figures into the next year's load.
        asset->UpdateDepreciationSch(g, a, FindBook(books, book));
        years.push_back({year, asset->Prior().AsInt(), asset->GetZaz(0).AsInt(), asset->SpecAllowance().AsInt(),
                         asset->Accum().AsInt()});
    }
    return years;
}

