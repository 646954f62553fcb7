/*
 * Test helpers for the Form 4562 statements. TaxAsset adds a tax-book-only asset through
 * ZazReportBed and then overrides that book's method and cells. TRegisterSuite keeps one screen
 * bed for a whole suite: Load builds it, and TearDownTestSuite frees the print state and then the
 * bed.
 */
#include "modules/depreciation/reports/ZazFormsBed_fixture.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/Zaz4562Data_fixture.h"
#include "modules/depreciation/engine/cl4562Zaz.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;

namespace ZazFormsBed {

int TaxAsset(TDmDClc& dm, int group, const QString& description, const QString& acquired, const QString& cost,
             const QString& method, const QString& life, TCells asset, TCells book)
{
    const int a = ZazReportBed::Asset(dm, group, description, acquired, cost, life, asset, u"F"_s);
    // The book is row 0 because the asset is created with book "F" only.
    TCalcSchedule& books = *dm.soAssetGroups->Row(group)->Nested(0)->Row(a)->Nested(0);
    // The method is written before the book cells, so a "Method" in book overrides it.
    ZazReportBed::Fill(books, 0, {{u"Method"_s, method}});
    ZazReportBed::Fill(books, 0, book);
    return a;
}

int AddEntry(TDmDClc& dm, int activity, const QString& name)
{
    return AddActivityEntry(dm, *dm.cs4562Zaz, activity, name);
}

TZazScreenBed* TRegisterSuite::Bed = nullptr;

void TRegisterSuite::Load(const std::function<void(TDmDClc&)>& fill) { Bed = new TZazScreenBed(fill); }

void TRegisterSuite::TearDownTestSuite()
{
    // Print state is freed before the bed that holds the register.
    FreeDPrint();
    delete Bed;
    Bed = nullptr;
}

}  // namespace ZazFormsBed
