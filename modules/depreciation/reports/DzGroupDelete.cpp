/*
 * Disposals through the additions' report design: the columns show the sale date, cost and
 * accumulated depreciation, an asset qualifies by its sale date, and PrintGroupDeletions prints
 * the report when print choices exist.
 */
#include "modules/depreciation/reports/DzGroupDelete.h"

#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "host/runtime/util/Exceptions.h"

using namespace Qt::StringLiterals;

TGroupDelReportCols::TGroupDelReportCols(int rpNum)
{
    LayOut(rpNum, u"DateSold"_s, {}, u"Date"_s, {{u"Cost", u"Cost", true, 8, 2}, {u"Accum", u"Deprec", true, 8, 3}});
}

bool TGroupDelReportCols::AssetQualifies() const
{
    // Only the sale date decides; an asset sold 07/01/24 is listed for the 2024 year but not for
    // the June 2024 interim period.
    return ZazReportData::InCurrentPeriod(ZazReportData::CurrentAsset().DateSold.AsDate());
}

TGroupDel::TGroupDel() : TGroupAddDel(u"Current Deletions"_s, u"Deletions"_s) {}

std::unique_ptr<DzGroupAdd::TReportCols> TGroupDel::CreateColumns(int rpNum) const
{
    return std::make_unique<TGroupDelReportCols>(rpNum);
}

void PrintGroupDeletions()
{
    if (!DPrint)
        throw Exception(u"The deletions report has no print choices to print"_s);
    TGroupDel report;
    report.PrintReport();
}
