// The demo corporations printed as a preparer prints them: "Print Return" of
// the main window's File menu into a PDF, read back page by page.
#include "modules/corp/module/CorpPrintBed_fixture.h"

#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/MenuRastin.h"
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/module/Ret1120c.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm8824.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QDate>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

struct CorpPrintReturn_Case {
    const char16_t* Client;
    // A page the return files besides Form 1120's.
    const char16_t* Own;
    // What the print asks before it starts, "" nothing.
    const char16_t* Asks;
};

class CorpPrintReturn : public ::testing::TestWithParam<CorpPrintReturn_Case> {};

// An amount as the page may print it: with thousands separators or without.
bool CorpPrintReturn_Shows(const QString& text, qint64 amount)
{
    return text.contains(QLocale(QLocale::English).toString(amount)) || text.contains(QString::number(amount));
}

}  // namespace

TEST_P(CorpPrintReturn, EveryPageOfTheListIsInThePdfAndPage1NamesTheReturnsFigures)
{
    const CorpPrintReturn_Case& c = GetParam();
    TCorpPrintBed bed(QString::fromUtf16(c.Client));
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    bed.Demo.TakeMessages();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"return.pdf"_s);
    ASSERT_TRUE(bed.PrintReturnInto(pdf));
    const QString messages = bed.Demo.TakeMessages();
    const TCorpPrintedReturn printed(pdf, messages);

    // Printing on past the checks' questions.
    const QString asks = QString::fromUtf16(c.Asks);
    EXPECT_EQ(bed.Boxes.join(u'\n').contains(asks) && bed.Boxes.size() == (asks.isEmpty() ? 0 : 1), true)
        << bed.Boxes.join(u'\n').toStdString();
    // The demo corporations' returns print whole: every page of the list.
    EXPECT_TRUE(printed.Pages.contains(QString::fromUtf16(c.Own))) << printed.Pages.join(u", ").toStdString();
    EXPECT_TRUE(printed.LeftOut.isEmpty()) << printed.LeftOut.join(u", ").toStdString();
    EXPECT_FALSE(messages.contains(u"not printed"_s)) << messages.toStdString();

    const TDmCClc& corp = *DmCClc;
    const QString page1 = printed.Shown(u"1120 - Page 1"_s);
    const QString name = corp.cePg1Name->Text();
    EXPECT_TRUE(page1.contains(name.left(name.indexOf(u' ', 8)))) << name.toStdString() << "\n" << page1.toStdString();
    EXPECT_TRUE(page1.contains(corp.cePg1EIN->Text())) << page1.toStdString();
    EXPECT_TRUE(CorpPrintReturn_Shows(page1, corp.cePg1TotIncome->AsAmount()))
        << corp.cePg1TotIncome->Text().toStdString() << "\n" << page1.toStdString();
    EXPECT_TRUE(CorpPrintReturn_Shows(page1, corp.cePg1Tax->AsAmount()))
        << corp.cePg1Tax->Text().toStdString() << "\n" << page1.toStdString();
}

// Every page Print Preview lists, walked with the page keys, shows as it
// prints: the letter and the statements too.
TEST_P(CorpPrintReturn, PrintPreviewShowsEveryPageAsItPrints)
{
    TCorpPrintBed bed(QString::fromUtf16(GetParam().Client));
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    AReturn1120->DoPrintPreview();
    QCoreApplication::processEvents();
    TfmSide* side = AReturn1120->SideList();
    ASSERT_EQ(side->Mode(), TfmSide::rmPreview);
    ASSERT_GT(side->List()->count(), 1);
    EXPECT_EQ(bed.Demo.PreviewPagesNotAsPrinted(*side), QStringList());
}

INSTANTIATE_TEST_SUITE_P(DemoCorporations, CorpPrintReturn,
                         ::testing::Values(CorpPrintReturn_Case{u"HARBORMA", u"1120 - Page 6", u""},
                                           // The association files no Schedule M-1: nothing
                                           // of it is weighed before the print.
                                           CorpPrintReturn_Case{u"LAKESIDE", u"1120-H", u""},
                                           CorpPrintReturn_Case{u"CONTINEN", u"Sch M-3, Part I", u""}),
                         [](const ::testing::TestParamInfo<CorpPrintReturn_Case>& info) {
                             return QString::fromUtf16(info.param.Client).toStdString();
                         });

// The tool bar prints as the menu does; a print page's preview adds the
// buttons that print and zoom it, and leaving it takes them away.
TEST(CorpPrintTools, TheToolBarPrintsAndAPreviewPrintsItsPage)
{
    TCorpPrintBed bed;
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    TTaxInterface& api = *TaxApi;
    for (const QString& name : {u"BM_SAVE"_s, u"BM_PRINT"_s, u"BM_PFORMS"_s, u"BM_LETTER"_s, u"BM_CALC"_s})
        EXPECT_FALSE(api.GetTool(name)->isHidden()) << name.toStdString();
    const auto previewTools = [&api] {
        int shown = 0;
        for (const QString& name : {u"BM_PFORM"_s, u"BM_ZOOMIN"_s, u"BM_ZOOMOUT"_s})
            shown += api.GetTool(name)->isHidden() ? 0 : 1;
        return shown;
    };
    EXPECT_EQ(previewTools(), 0);
    T1120CReturn& ret = *AReturn1120;
    ret.SetActivePage(ret.Forms()->PrintPg1);
    EXPECT_EQ(previewTools(), 3);
    ret.SetActivePage(ret.Forms()->InputPg2);
    EXPECT_EQ(previewTools(), 0);
}

// One page printed alone from the side list: page 1 records the day it was
// printed with the client, a page that carries no date does not.
TEST(CorpPrintOnePage, PageOneAloneRecordsItsPrintDateAndPageTwoDoesNot)
{
    TCorpPrintBed bed;
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    T1120CReturn& ret = *AReturn1120;
    ret.UpdatePrintList(false);
    const int page1 = int(ret.GetPrintable().indexOf(u"1120 - Page 1"_s));
    const int page4562 = int(ret.GetPrintable().indexOf(u"4562 Pg 1 - Form 1120"_s));
    ASSERT_GE(page1, 0);
    ASSERT_GE(page4562, 0);
    const QString today = QDate::currentDate().toString(u"MM/dd/yyyy"_s);
    QTemporaryDir folder;
    ASSERT_TRUE(bed.PrintInto([page4562] { FmMenuRastin()->PrintOnePage(page4562); }, folder.filePath(u"a.pdf"_s)));
    EXPECT_FALSE(bed.Demo.Api().GetPrintDates(fpd1120).contains(today));
    EXPECT_EQ(ReadPdfText(folder.filePath(u"a.pdf"_s)).Pages, 1);

    ASSERT_TRUE(bed.PrintInto([page1] { FmMenuRastin()->PrintOnePage(page1); }, folder.filePath(u"b.pdf"_s)));
    EXPECT_TRUE(bed.Demo.Api().GetPrintDates(fpd1120).contains(today));
    const TPdfText printed = ReadPdfText(folder.filePath(u"b.pdf"_s));
    EXPECT_EQ(printed.Pages, 1);
    EXPECT_TRUE(PageText(printed.Words, 1).contains(DmCClc->cePg1EIN->Text()));
}

// The PDF of the main pages that goes with the e-file return is put into
// the client's archive.
TEST(CorpEFileAttachment, PagesOneToFiveGoIntoTheArchive)
{
    TCorpPrintBed bed;
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    T1120CReturn& ret = *AReturn1120;
    const QString pdf = ret.GenerateXMLAttachmentforMainPages();
    EXPECT_FALSE(ret.GeneratingF1120PDF);
    ASSERT_FALSE(pdf.isEmpty()) << bed.Demo.TakeMessages().toStdString();
    EXPECT_EQ(QFileInfo(pdf).fileName(), u"1120.pdf"_s);
    ASSERT_NE(ClZip, nullptr);
    EXPECT_TRUE(ClZip->EntryNames().contains(u"1120.pdf"_s)) << ClZip->EntryNames().join(u", ").toStdString();
    // Pages 1 to 5 only: those this version prints, no 4562 or 1120-W.
    const TPdfText text = ReadPdfText(pdf);
    EXPECT_GE(text.Pages, 1);
    EXPECT_LE(text.Pages, 5);
    EXPECT_FALSE(text.Words.empty());
    EXPECT_TRUE(PageText(text.Words, 1).contains(DmCClc->cePg1EIN->Text()));
    for (int page = 1; page <= text.Pages; ++page)
        EXPECT_FALSE(PageText(text.Words, page).contains(u"Election To Expense"_s)) << page;
}

// The e-file set-up prints the authorization alone, whether or not the
// return is marked for e-file.
TEST(CorpPrintAuthorization, FormEightyEightSeventyNineCPrintsAlone)
{
    TCorpPrintBed bed;
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    bed.Demo.TakeMessages();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"8879.pdf"_s);
    ASSERT_TRUE(bed.PrintInto([] { FmMenuRastin()->PrintEFileAuthorization(); }, pdf));
    const QString messages = bed.Demo.TakeMessages();
    EXPECT_FALSE(messages.contains(u"not printed"_s)) << messages.toStdString();
    const TPdfText text = ReadPdfText(pdf);
    ASSERT_EQ(text.Pages, 1) << messages.toStdString();
    const QString page = PageText(text.Words, 1);
    EXPECT_TRUE(page.contains(u"8879"_s)) << page.toStdString();
    EXPECT_TRUE(page.contains(DmCClc->cePg1EIN->Text())) << page.toStdString();
}

// A corporation whose capital gain comes only through Form 4797, from two
// like-kind exchanges, with a pass-through entity's credit on Form 3800's
// line detail: page 1 line 8 takes Schedule D's 16,200 and the e-file sends
// Schedule D and Form 3800, so the paper return carries them too, with
// every other form the e-file sends. (PARVEN_KEEP_PRINT names a file to
// keep the PDF in.)
TEST(CorpPrintWhole, EveryFormTheEFileSendsIsOnPaper)
{
    TCorpPrintBed bed;
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    bed.Demo.TakeMessages();
    TCalcSchedule* exchanges = Dm8824->so8824;
    for (const auto& [given, received, gain] : {std::tuple{u"Warehouse", u"Office building", u"9000"},
                                                std::tuple{u"Dock crane", u"Travel lift", u"7200"}}) {
        const int row = exchanges->AddRow();
        exchanges->GetSchItem(row, u"Desc")->SetText(QString::fromUtf16(given));
        exchanges->GetSchItem(row, u"DescRcvd")->SetText(QString::fromUtf16(received));
        exchanges->GetSchItem(row, u"To4797LT")->SetText(QString::fromUtf16(gain));
    }
    TCalcSchedule* detail = Dm3800->so3800Lines;
    const int row = detail->AddRow();
    detail->GetSchItem(row, u"Line")->SetText(u"1e"_s);
    detail->GetSchItem(row, u"EIN")->SetText(u"12-3456789"_s);
    detail->GetSchItem(row, u"Credit")->SetText(u"2400"_s);
    AReturn1120->UpdatePrintList(false);
    ASSERT_EQ(DmCClc->cePg1CGNetInc->AsAmount(), 16200) << "page 1 line 8 from Schedule D";
    const QSet<QString> sent = Form1120DocumentsSent();
    ASSERT_TRUE(sent.contains(u"IRS1120ScheduleD"_s));
    ASSERT_TRUE(sent.contains(u"IRS3800"_s));

    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"return.pdf"_s);
    ASSERT_TRUE(bed.PrintReturnInto(pdf));
    const TCorpPrintedReturn printed(pdf, bed.Demo.TakeMessages());
    if (const QString keep = qEnvironmentVariable("PARVEN_KEEP_PRINT"); !keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(pdf, keep);
    }
    EXPECT_TRUE(printed.LeftOut.isEmpty()) << printed.LeftOut.join(u", ").toStdString();
    const struct {
        const char16_t* Tag;
        const char16_t* Page;
    } forms[] = {{u"IRS1120ScheduleD", u"1120 - Sch D"}, {u"IRS3800", u"Form 3800 p1"},
                 {u"IRS4797", u"Form 4797 p1"}, {u"IRS8824", u"Form 8824"}};
    for (const auto& form : forms) {
        EXPECT_TRUE(sent.contains(QString::fromUtf16(form.Tag))) << QString::fromUtf16(form.Tag).toStdString();
        EXPECT_TRUE(printed.Pages.contains(QString::fromUtf16(form.Page)))
            << QString::fromUtf16(form.Page).toStdString() << " not in: " << printed.Pages.join(u", ").toStdString();
    }
    const QString schD = printed.Shown(u"1120 - Sch D"_s);
    EXPECT_TRUE(CorpPrintReturn_Shows(schD, 16200)) << schD.toStdString();
}
