// The food bank's Schedule A as the return prints it: the demo client opened
// through the host, its Schedule A filled, the return's print list made and
// its Schedule A pages printed into a PDF as a print job prints them.
#include "modules/exempt/module/Demo990Client_fixture.h"

#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/schedules/DemoSchA_fixture.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PrintSchA, TheFoodBanksScheduleAPrintsItsSupportTestAndItsOtherIncome)
{
    TDemo990Client demo;
    ASSERT_TRUE(demo.Open()) << demo.TakeMessages().toStdString();
    ASSERT_TRUE(DmNClc && Dm990SchA);
    FillDemoSchA();
    DmNClc->CalculateAllSchedules(nullptr);
    demo.Return().UpdatePrintList();

    TPrintList& list = TfiList::GetInstance().PrintList();
    std::vector<TQoformInfo*> pages;
    QStringList names;
    for (int i = 0; i < list.GetPrintListCount(); ++i) {
        TQoformInfo* page = list.GetfiPrintForm(i);
        if (page->Description.startsWith(u"Sch A"_s)) {
            pages.push_back(page);
            names << page->Description;
        }
    }
    // A publicly supported charity of line 7: Part I, Part II, and the
    // statement of its other income.
    ASSERT_EQ(names, (QStringList{u"Sch A p1"_s, u"Sch A p2"_s, u"Sch A - Supp 1"_s}));

    QTemporaryDir dir;
    const QString file = dir.filePath(u"SchA.pdf"_s);
    {
        QPdfWriter writer(file);
        TPrintJob job(writer);
        for (TQoformInfo* page : pages)
            job.PrintForm(page);
        job.End();
        EXPECT_TRUE(job.NotPrinted().isEmpty()) << job.NotPrinted().join(u", "_s).toStdString();
    }
    const TPdfText text = ReadPdfText(file);
    ASSERT_EQ(text.Pages, 3);

    const QString part1 = PageText(text.Words, 1);
    EXPECT_TRUE(part1.contains(DmNClc->ceGenName->Text())) << part1.toStdString();
    EXPECT_TRUE(part1.contains(u"Reason for Public Charity Status"_s));

    // Part II: the five years of gifts, the public support after the large
    // donors' excess, total support and the percentage of line 14.
    const QString part2 = PageText(text.Words, 2);
    for (const QString& figure : {FormatAmount(DemoSchA::GiftsCurYr), u"12,787,800"_s, u"12,590,924"_s,
                                  u"12,828,080"_s, FormatAmount(DemoSchA::ExcessContributions), u"98.15"_s,
                                  u"98.04"_s})
        EXPECT_TRUE(part2.contains(figure)) << figure.toStdString() << "\n" << part2.toStdString();

    const QString statement = PageText(text.Words, 3);
    for (const QString& figure : {u"Part 2, line 10 - Other Income"_s, u"Cardboard and pallet recycling"_s,
                                  FormatAmount(DemoSchA::OtherIncomeCurYr)})
        EXPECT_TRUE(statement.contains(figure)) << figure.toStdString() << "\n" << statement.toStdString();
    demo.Close();
}

}  // namespace
