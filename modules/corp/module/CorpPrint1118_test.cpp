// A demo corporation with a Form 1118 printed as a preparer prints it:
// "Print Return" into a PDF, read back: each schedule the 1118 holds
// something for prints on its page, a long Schedule A over two copies.
#include "modules/corp/module/CorpPrintBed_fixture.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CorpPrint1118, TheMarinasForm1118PrintsEachScheduleItHolds)
{
    TCorpPrintBed bed(u"HARBORMA"_s);
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    bed.Demo.TakeMessages();
    ASSERT_TRUE(Dm1118);
    TDm1118& f = *Dm1118;
    // A foreign corporation, four Schedule A rows (the form holds three to
    // a page), Schedule C on the corporation's row, a Schedule G reduction.
    const int corp = f.so1118Corp->AddRow();
    f.so1118Corp->GetSchItem(corp, u"ID")->SetText(u"1"_s);
    f.so1118Corp->GetSchItem(corp, u"Name")->SetText(u"Harbor Marine Ltd"_s);
    f.so1118Corp->GetSchItem(corp, u"RefIDNum")->SetText(u"HM-2024"_s);
    const int form = f.so1118->AddRow();
    f.so1118->GetSchItem(form, u"Category")->SetText(u"GEN"_s);
    f.so1118->GetSchItem(form, u"PaidOrAccrued")->SetText(u"Paid"_s);
    f.so1118->GetSchItem(form, u"SchGSec909"_s)->SetText(u"120"_s);
    TCalcSchedule* a = f.Getso1118SchAandSchB(form);
    for (const char16_t* dividends : {u"4100", u"4200", u"4300", u"4400"})
        a->GetSchItem(a->AddRow(), u"Dividends")->SetText(QString::fromUtf16(dividends));
    a->GetSchItem(0, u"CorpID")->SetText(u"1"_s);
    a->GetSchItem(0, u"SchCCYTaxes")->SetText(u"900"_s);
    a->GetSchItem(0, u"SchCFrgnInclusion")->SetText(u"10000"_s);
    a->GetSchItem(0, u"SchCInclusion")->SetText(u"5000"_s);
    f.CalculateAllSchedules();

    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"return.pdf"_s);
    ASSERT_TRUE(bed.PrintReturnInto(pdf));
    const QString messages = bed.Demo.TakeMessages();
    const TCorpPrintedReturn printed(pdf, messages);
    EXPECT_TRUE(printed.LeftOut.isEmpty()) << printed.LeftOut.join(u", ").toStdString();
    EXPECT_EQ(printed.Pages.count(u"Form 1118 p1"_s), 2) << printed.Pages.join(u", ").toStdString();
    for (const QString& page : {u"Form 1118 Sch B"_s, u"Form 1118 Sch C"_s, u"Form 1118 Sch G"_s})
        EXPECT_TRUE(printed.Pages.contains(page)) << page.toStdString();
    EXPECT_FALSE(printed.Pages.contains(u"Form 1118 Sch D"_s)) << "nothing on Schedule D";

    const QString page1 = printed.Shown(u"Form 1118 p1"_s);
    for (const QString& word : {u"Schedule A"_s, u"GEN"_s, u"HM-2024"_s, u"4,100"_s, u"4,300"_s})
        EXPECT_TRUE(page1.contains(word)) << word.toStdString() << "\n" << page1.toStdString();
    EXPECT_FALSE(page1.contains(u"4,400"_s)) << "the fourth row goes on the second copy";
    const QString schC = printed.Shown(u"Form 1118 Sch C"_s);
    for (const QString& word : {u"Harbor Marine Ltd"_s, u"0.5000"_s, u"450"_s})
        EXPECT_TRUE(schC.contains(word)) << word.toStdString() << "\n" << schC.toStdString();
    const QString schB = printed.Shown(u"Form 1118 Sch B"_s);
    EXPECT_TRUE(schB.contains(u"Part III"_s)) << schB.toStdString();
}
