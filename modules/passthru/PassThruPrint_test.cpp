// A pass-through client's return printed as a preparer prints it: the demo
// partnership and S corporation opened from the client list, an amount
// entered on their Schedule K-2, "Print Return" answered with a PDF file,
// and the PDF's text read back: each prints its own form's K-2 pages with
// the entity's name and the amount.
#include "host/fedforms/pages/DemoDataClient_fixture.h"
#include "shell/ClientList_fixture.h"

#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/Return.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/passthru/RetPassThru.h"
#include "shell/mainform.h"

#include <QAction>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class PassThruPrint : public ::testing::Test {
protected:
    PassThruPrint()
    {
        // As the program sets it up: a page of the print list prints on the
        // current print job.
        TReturn::HostPrintForm = [](TQoformInfo* page) { PrintForm(page); };
    }
    ~PassThruPrint() override { TReturn::HostPrintForm = nullptr; }

    // The demo client opened from the client list of the real main window,
    // an amount entered on its Schedule K-2, its return printed into a PDF:
    // the PDF's text as pdftotext reads it.
    QString PrintedText(const QString& client, const std::function<void()>& more = {})
    {
        TDemoDataClient demo(client, prPassThrough, u'K', TDemoDataClient::ShellControls);
        demo.FirstSession();
        std::unique_ptr<TfmParven> window = ShownMainWindow();
        const auto close = qScopeGuard([] {
            if (TaxApi)
                TaxApi->CloseClient();
        });
        if (!OpenFromClientList(demo.ClientFile(), prPassThrough)) {
            ADD_FAILURE() << "not opened: " << demo.TakeMessages().toStdString();
            return {};
        }
        EnterIncome(u"6"_s, u"FR"_s, u"PAS"_s, u"7654321"_s);
        if (more)
            more();
        QAction* print = MergedItem(window->xMainMenu1, u"mnPrintReturn"_s);
        if (!print) {
            ADD_FAILURE() << "no Print Return in the menu";
            return {};
        }
        const QString pdf = Dir.filePath(client + u".pdf"_s);
        EXPECT_TRUE(TFmPrDlg::PrintIntoPdf([print] { print->trigger(); }, pdf));
        EXPECT_TRUE(QFileInfo::exists(pdf)) << demo.TakeMessages().toStdString();
        Pages = TfiList::GetInstance().PrintList().Descriptions();
        // A look at the pages as a preparer sees them, where asked for.
        const QString pictures = qEnvironmentVariable("K2_PRINT_PNG");
        if (!pictures.isEmpty())
            QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"70"_s, u"-png"_s, pdf, pictures + u'/' + client});
        QProcess text;
        text.start(u"pdftotext"_s, {pdf, u"-"_s});
        text.waitForFinished(60000);
        return QString::fromUtf8(text.readAllStandardOutput());
    }
    static void EnterIncome(const QString& line, const QString& country, const QString& category,
                            const QString& amount)
    {
        ASSERT_TRUE(DmSchK2);
        TCalcSchedule* t = DmSchK2->soK2Income;
        const int row = t->AddRow();
        t->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(DmSchK2->ceK2IncomeID));
        t->GetSchItem(row, u"Form")->SetText(u"User"_s);
        t->GetSchItem(row, u"LineID")->SetText(TTransferToK2::GetLineID(line));
        t->GetSchItem(row, u"CodeCountryOrNA")->SetText(country);
        t->GetSchItem(row, u"Category")->SetText(category);
        t->GetSchItem(row, u"Ovr")->SetText(amount);
    }
    QTemporaryDir Dir;
    QStringList Pages;
};

// The K-2/K-3 window's File menu leads back to the client list, as the
// other programs' Exit does: the client closed, the program still up.
TEST(PassThruMenu, FileExitGoesBackToTheClientList)
{
    TDemoDataClient demo(u"CEDARRID"_s, prPassThrough, u'K', TDemoDataClient::ShellControls);
    demo.FirstSession();
    std::unique_ptr<TfmParven> window = ShownMainWindow();
    ASSERT_TRUE(OpenFromClientList(demo.ClientFile(), prPassThrough)) << demo.TakeMessages().toStdString();
    QAction* exit = MergedItem(window->xMainMenu1, u"mnExit"_s);
    ASSERT_NE(exit, nullptr) << "no way back in the File menu";
    exit->trigger();
    EXPECT_FALSE(TaxApi->GetPack(prPassThrough)->ClientOpen());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(MergedItem(window->xMainMenu1, u"mnPrintReturn"_s), nullptr) << "the client's menu withdrawn";
}

TEST_F(PassThruPrint, EachDemoClientPrintsTheKTwoOfItsOwnForm)
{
    const struct {
        QString Client, Name, Form, Other, FirstPage;
        const char* What;
    } cases[] = {
        {u"CEDARRID"_s, u"Cedar Ridge Partners LP"_s, u"Schedule K-2 (Form 1065)"_s, u"Form 1120-S"_s,
         u"Sch K-2 (1065) p1"_s, "the partnership"},
        {u"GRANITEP"_s, u"Granite Peak Holdings Inc"_s, u"Schedule K-2 (Form 1120-S)"_s, u"Form 1065"_s,
         u"Sch K-2 (1120-S) p1"_s, "the S corporation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const QString text = PrintedText(c.Client);
        for (const QString& word : {c.Form, c.Name, u"7,654,321"_s, u"Interest income"_s})
            EXPECT_TRUE(text.contains(word)) << word.toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(c.Other)) << "the other form's pages";
        EXPECT_EQ(Pages.value(0), c.FirstPage) << Pages.join(u", "_s).toStdString();
    }
}

// The demo partnership's two partners each get a K-3 of their own share,
// printed after the K-2 in the same PDF.
TEST_F(PassThruPrint, TheDemoPartnershipsPartnersEachPrintTheirOwnKThree)
{
    const QString text = PrintedText(u"CEDARRID"_s, [] {
        DmSchK3->AddShareholder(u"Juniper Capital LLC"_s, u"12-3456789"_s, u"25"_s);
        DmSchK3->AddShareholder(u"Willow Family Trust"_s, u"98-7654321"_s, u"75"_s);
    });
    // 7,654,321 at 25 % is 1,913,580.25 and at 75 % 5,740,740.75: whole
    // dollars, halves away from zero.
    for (const QString& word : {u"Schedule K-2 (Form 1065)"_s, u"Schedule K-3 (Form 1065)"_s, u"Juniper Capital LLC"_s,
                                u"Willow Family Trust"_s, u"1,913,580"_s, u"5,740,741"_s, u"7,654,321"_s})
        EXPECT_TRUE(text.contains(word)) << word.toStdString();
    EXPECT_TRUE(Pages.contains(u"Sch K-3 p1 (Juniper Capital LLC)"_s)) << Pages.join(u", "_s).toStdString();
    EXPECT_TRUE(Pages.contains(u"Sch K-3 p1 (Willow Family Trust)"_s));
    EXPECT_LT(Pages.indexOf(u"Sch K-2 (1065) p1"_s), Pages.indexOf(u"Sch K-3 p1 (Juniper Capital LLC)"_s));
}

}  // namespace
