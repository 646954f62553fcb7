// The chosen custom reports as they reach the print list: one entry per
// page, in the order of the report list, captioned by report, group and
// book, and none for a report the query leaves without assets.

#include "modules/depreciation/reports/CustomReportBed_fixture.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/app/print/PrintList.h"
#include "host/runtime/forms/PageForm.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CustomReportBed;

namespace {

class CustomPrintList : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Bed = new TZazScreenBed(NumberedSixAssets); }
    static void TearDownTestSuite()
    {
        FreeZazCustomLists();
        FreeDPrint();
        delete Bed;
        Bed = nullptr;
    }
    void SetUp() override
    {
        if (!Reports)
            CreateZazCustomLists();
        if (!DPrint)
            CreateDPrint();
        Reports->Clear();
        Querys->Clear();
        Querys->SetActiveIndex(-1);
        TZazCustomReport* costs = Reports->Add(u"Costs"_s);
        costs->ReportType = u"Schedule"_s;
        costs->slFields = FieldLines({u"Description"_s, u"Cost"_s});
        Reports->Add(u"Not chosen"_s)->ReportType = u"Schedule"_s;
        Reports->GetReport(1)->slFields = FieldLines({u"Description"_s});
        TZazCustomReport* books = Reports->Add(u"Books"_s);
        books->ReportType = u"Book Comparison"_s;
        books->slFields = FieldLines({u"Description"_s, u"CostReg"_s, u"CostAMT"_s});
    }

    // The hints of the print list's pages after the chosen reports were prepared.
    QStringList Prepared(const QStringList& chosen, const QStringList& groups, const QString& books)
    {
        DPrint->SetupGroups(chosen, groups, books);
        TfiList& list = TfiList::GetInstance();
        list.SetupPrinting(false);
        Reports->PrintPrepareCustomReports();
        list.MoveToPrintList();
        QStringList hints;
        for (int i = 0; i < list.PrintList().GetPrintListCount(); ++i)
            hints << list.PrintList().GetfiPrintForm(i)->Hint;
        return hints;
    }

    static TZazScreenBed* Bed;
};
TZazScreenBed* CustomPrintList::Bed = nullptr;

TEST_F(CustomPrintList, EachPageOfTheChosenReportsIsAnEntryCaptionedByReportGroupAndBook)
{
    // Chosen in another order than the list's: they print in the list's.
    const QStringList hints = Prepared({u"Books"_s, u"Costs"_s}, {u"Vehicles"_s, u"Office Equipment"_s}, u"FA"_s);
    EXPECT_EQ(hints, QStringList({u"Costs~Office Equipment~Tax~p. 1"_s, u"Costs~Office Equipment~AMT~p. 1"_s,
                                  u"Costs~Vehicles~Tax~p. 1"_s, u"Costs~Vehicles~AMT~p. 1"_s,
                                  u"Books~Tax, AMT~p.1"_s}));
}

TEST_F(CustomPrintList, AQueryNoAssetPassesLeavesTheReportWithoutEntries)
{
    Querys->Add(u"Bought in 2030"_s)->slFields << u"Date Acquired\tDateAcq\t>=\t01/01/30\t"_s;
    Querys->SetActiveIndex(0);
    EXPECT_EQ(Prepared({u"Costs"_s}, {u"Vehicles"_s, u"Office Equipment"_s}, u"FA"_s), QStringList());
    // The same report with a query the pickup passes prints the vehicles only.
    Querys->GetQuery(0)->slFields[0] = u"Cost\tCost\t>=\t30000\t"_s;
    EXPECT_EQ(Prepared({u"Costs"_s}, {u"Vehicles"_s, u"Office Equipment"_s}, u"F"_s),
              QStringList{u"Costs~Vehicles~Tax~p. 1"_s});
}

}  // namespace
