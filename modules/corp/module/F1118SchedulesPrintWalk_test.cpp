// A demo corporation with a Form 1118 printed as a preparer prints it:
// Schedules H, I and L come out of "Print Return" with the figures the
// 1118 holds.
#include "modules/corp/module/CorpPrintBed_fixture.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(F1118SchedulesPrintWalk, TheCorporationsReturnPrintsSchedulesHIAndLOfItsForm1118)
{
    TCorpPrintBed bed;
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    bed.Demo.TakeMessages();
    TDm1118& f = *Dm1118;
    const int form = f.so1118->AddRow();
    f.so1118->GetSchItem(form, u"Category")->SetText(u"GEN"_s);
    // Schedule H Part II: the interest of the general category on tax book value.
    f.ce1118SchHPart2Method->SetText(u"Tax"_s);
    f.clcSchHPart2->CreateAllRecords();
    f.so1118SchHPart2->GetSchItem(f.clcSchHPart2->FindID(u"Other-GEN"_s), u"InterestNonFi")->SetText(u"48213"_s);
    // Schedule I: one single-line row.
    TCalcSchedule* schI = f.GetsoSchI(form);
    const int oil = schI->AddRow();
    schI->GetSchItem(oil, u"SingleLineCode")->SetText(u"HTKO"_s);
    schI->GetSchItem(oil, u"ExtractionInc")->SetText(u"73519"_s);
    // Schedule L: an increase of the category.
    const int schL = f.so1118SchL->AddRow();
    f.so1118SchL->GetSchItem(schL, u"Category")->SetText(u"GEN"_s);
    TCalcSchedule* increases = f.Getso1118SchLIncrease(schL);
    const int increase = increases->AddRow();
    increases->GetSchItem(increase, u"BackYear")->SetText(u"2021"_s);
    increases->GetSchItem(increase, u"ReturnAmt")->SetText(u"61927"_s);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"return.pdf"_s);
    ASSERT_TRUE(bed.PrintReturnInto(pdf));
    const QString messages = bed.Demo.TakeMessages();
    const TCorpPrintedReturn printed(pdf, messages);
    EXPECT_TRUE(printed.LeftOut.isEmpty()) << printed.LeftOut.join(u", ").toStdString();
    for (const auto& [page, figure] : {std::pair{u"Form 1118 Sch H"_s, u"48,213"_s},
                                       std::pair{u"Form 1118 Sch I"_s, u"73,519"_s},
                                       std::pair{u"Form 1118 Sch L"_s, u"61,927"_s}}) {
        SCOPED_TRACE(page.toStdString());
        ASSERT_TRUE(printed.Pages.contains(page)) << printed.Pages.join(u", ").toStdString();
        EXPECT_TRUE(printed.Shown(page).contains(figure)) << printed.Shown(page).toStdString();
    }
    // Only the parts that hold something: Part II of Schedule H alone.
    EXPECT_EQ(printed.Pages.count(u"Form 1118 Sch H"_s), 1);
}
