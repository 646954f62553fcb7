/*
 * Sets up the custom report tests: a register of six assets in every book, numbered in order with
 * one VIN, a report built from field keys into the shared report and query lists, and a run that
 * defines and prints it. TCustomRun's closure calls DefineReport and then the print routine for
 * the report's type, so each run prints a freshly defined list. The suite builds its bed once and
 * frees the print state and the bed when it ends.
 */
#include "modules/depreciation/reports/CustomReportBed_fixture.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/reports/DzCustReports.h"
#include "modules/depreciation/reports/DzCustomBooks.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace CustomReportBed {

void NumberedSixAssets(TDmDClc& dm)
{
    ZazReportBed::SixAssetsEveryBook(dm);
    // Numbering runs across the groups in group order, so six assets get 101 to 106, and id ends
    // one past the last number used.
    int id = 101;
    for (int g = 0; g < dm.soAssetGroups->RowCount(); ++g) {
        TCalcSchedule& assets = *dm.soAssetGroups->GetEmbSch(g, 0);
        for (int a = 0; a < assets.RowCount(); ++a)
            assets.GetSchItem(a, u"AssetID")->SetText(QString::number(id++));
    }
    // Numbers given: the load numbers the assets only when none was counted.
    dm.ceLastAssetID->SetText(QString::number(id - 1));
    // This needs the second group to hold at least one asset; its first row gets the VIN.
    dm.soAssetGroups->GetEmbSch(1, 0)->GetSchItem(0, u"VIN")->SetText(u"1FTFW1E50NFA00001"_s);
}

QString FieldLine(const QString& key)
{
    // Catalogue keys are checked first; only then are the fields offered for that book list
    // searched, and a key found in neither throws.
    if (const DzCustReports::TCatalogueField* field = DzCustReports::CatalogueField(key))
        return DzCustReports::DefaultFieldLine(*field);
    for (const DzCustReports::TCatalogueField& field : DzCustomBooks::OfferedBookFields(
             u"$Cost$Method$Life$Prior$Sec179$Zaz0$Accum$Zaz1$Zaz2$Zaz3$Zaz4$Zaz5$SpecAllowance$"_s))
        if (field.Key == key)
            return DzCustReports::DefaultFieldLine(field);
    throw Exception(u"No field "_s + key);
}

QStringList FieldLines(const QStringList& keys)
{
    QStringList lines;
    for (const QString& key : keys)
        lines << FieldLine(key);
    return lines;
}

void DefineReport(const QString& name, const QString& type, const QStringList& lines, const QStringList& conditions)
{
    // The lists are created only when either one is missing.
    if (!Reports || !Querys)
        CreateZazCustomLists();
    // Clearing first leaves the new report alone in the list, so index 0 is always that report.
    Reports->Clear();
    TZazCustomReport* report = Reports->Add(name);
    report->ReportType = type;
    report->slFields = lines;
    Reports->SetActiveIndex(0);
    Querys->Clear();
    // With no conditions the active query is none (-1), so a query left by an earlier test does
    // not filter this run.
    Querys->SetActiveIndex(-1);
    if (!conditions.isEmpty()) {
        Querys->Add(u"Query"_s)->slFields = conditions;
        Querys->SetActiveIndex(0);
    }
}

namespace {

void PrintByType(const QString& type)
{
    // Any type other than the three named, including an unknown one, prints the book comparison
    // summary.
    if (type == u"Schedule")
        PrintCustomAssetList();
    else if (type == u"Schedule Summary")
        PrintCustomGroupSummary();
    else if (type == u"Book Comparison")
        PrintCustomBookComparison();
    else
        PrintCustomBookComparisonSummary();
}

}  // namespace

TCustomRun::TCustomRun(const QString& type, const QStringList& lines, const QStringList& groups,
                       const QString& books, const QString& name, const QStringList& conditions)
    : TReportRun({name}, groups, books, [=] {
          // The lambda captures by value ([=]), so it keeps its own copies of the constructor's
          // arguments.
          DefineReport(name, type, lines, conditions);
          PrintByType(type);
      })
{
}

TZazScreenBed* TCustomReportSuite::Bed = nullptr;

void TCustomReportSuite::SetUpTestSuite() { Bed = new TZazScreenBed(NumberedSixAssets); }

void TCustomReportSuite::TearDownTestSuite()
{
    FreeDPrint();
    delete Bed;
    Bed = nullptr;
}

}  // namespace CustomReportBed
