// A corporation's 990-T with a Form 1118: its print list takes Schedules H,
// I and L after Schedule B, and each of their pages prints on a print job.
#include "modules/exempt/module/Demo990Client_fixture.h"

#include "host/app/DmCommon.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(F1118Schedules990TPrint, TheCorporations990TPrintsSchedulesHIAndLOfItsForm1118)
{
    TDemo990Client demo;
    ASSERT_TRUE(demo.Open()) << demo.TakeMessages().toStdString();
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    Dm990T->ceGenTType->SetText(u"501(c) corporation"_s);
    Dm990T->ceGenTaxedAs->SetText(u"Corp"_s);
    demo.Api().SetReturnYear(2024);

    TDm1118& f = *Dm1118;
    const int form = f.so1118->AddRow();
    f.so1118->GetSchItem(form, u"Category")->SetText(u"PAS"_s);
    f.ce1118SchHPart2Method->SetText(u"Alt"_s);
    TCalcSchedule* schI = f.GetsoSchI(form);
    const int oil = schI->AddRow();
    schI->GetSchItem(oil, u"SingleLineCode")->SetText(u"HTKO"_s);
    schI->GetSchItem(oil, u"ExtractionInc")->SetText(u"73519"_s);
    const int schL = f.so1118SchL->AddRow();
    f.so1118SchL->GetSchItem(schL, u"Category")->SetText(u"PAS"_s);
    f.so1118SchL->GetSchItem(schL, u"Sec19055e")->SetText(u"Y"_s);

    demo.Return().UpdatePrintList();
    TPrintList& list = TfiList::GetInstance().PrintList();
    QStringList pages = list.Descriptions();
    pages.removeIf([](const QString& page) { return !page.startsWith(u"Form 1118"_s); });
    // Page 1 and Schedule B of every 1118, Schedule H's Part II for its
    // method, Schedule I's pair, Schedule L's first page for the election.
    EXPECT_EQ(pages, QStringList({u"Form 1118 p1"_s, u"Form 1118 Sch B"_s, u"Form 1118 Sch H"_s, u"Form 1118 Sch I"_s,
                                  u"Form 1118 Sch I"_s, u"Form 1118 Sch L"_s}));

    QTemporaryDir folder;
    QPdfWriter pdf(folder.filePath(u"1118.pdf"_s));
    TPrintJob job(pdf);
    int printed = 0;
    for (int i = 0; i < list.GetPrintListCount(); ++i) {
        TQoformInfo* page = list.GetfiPrintForm(i);
        if (!page->Description.startsWith(u"Form 1118 Sch"_s) || page->Description == u"Form 1118 Sch B"_s)
            continue;
        SCOPED_TRACE(page->GetFormClass().toStdString());
        EXPECT_NO_THROW(job.PrintForm(page));
        ++printed;
        if (page->GetFormClass() == u"TFmz1118SchI1"_s)
            EXPECT_EQ(DmCommon->cePrint(11)->Text(), u"73519"_s) << "row 1's extraction income";
        if (page->GetFormClass() == u"TFmz1118SchL1"_s)
            EXPECT_EQ(DmCommon->cePrint(4)->Text(), u"Y"_s) << "the election";
    }
    job.End();
    EXPECT_EQ(printed, 4);
    EXPECT_EQ(job.PagesPrinted(), printed);
    EXPECT_EQ(job.NotPrinted(), QStringList());
    TfiList::GetInstance().SetupPrinting(false);
    TfiList::GetInstance().MoveToPrintList();
}
