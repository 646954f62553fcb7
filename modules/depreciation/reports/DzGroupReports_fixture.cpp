/*
 * Gives the six-asset suite a bed of the register, built before its first test and deleted after
 * its last, with the print state freed before the bed goes.
 */
#include "modules/depreciation/reports/DzGroupReports_fixture.h"

#include "modules/depreciation/reports/ZazReportBed_fixture.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

TZazScreenBed* TSixAssetsSuite::Bed = nullptr;

void TSixAssetsSuite::SetUpTestSuite() { Bed = new TZazScreenBed(ZazReportBed::SixAssets); }

void TSixAssetsSuite::TearDownTestSuite()
{
    FreeDPrint();
    delete Bed;
    Bed = nullptr;
}
