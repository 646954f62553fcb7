// The 990-T's capital gains and foreign tax credit forms printed as a
// preparer prints them: the demo museum (taxed as a corporation) and the
// demo trust with entries made through the forms' modules, "Print Return"
// into a PDF file, and the PDF read back: each form's pages print with its
// figures, and none of them is among the pages the return leaves out.
#include "modules/exempt/module/Demo990Client_fixture.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "modules/exempt/print/PrintReturnBed_fixture.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PrintReturnCapGains : public ::testing::Test {
protected:
    // The client opened, its entries made, the return printed: the pages of
    // the print list and their words.
    void PrintClient(const QString& client, const std::function<void()>& enter)
    {
        Bed = std::make_unique<TPrintReturnBed>(client);
        ASSERT_TRUE(Bed->Open()) << Bed->Demo.TakeMessages().toStdString();
        enter();
        Pdf = Dir.filePath(client + u".pdf"_s);
        ASSERT_TRUE(Bed->PrintReturnInto(Pdf));
        ASSERT_TRUE(QFileInfo::exists(Pdf)) << Bed->Demo.TakeMessages().toStdString();
        Messages = Bed->Demo.TakeMessages();
        // The pages this version has no printed form for are named, not printed.
        const QString notPrinted = u"not printed: this version has no printed form for them yet: "_s;
        const qsizetype at = Messages.indexOf(notPrinted);
        if (at >= 0) {
            QString named = Messages.mid(at + notPrinted.size()).section(u'\n', 0, 0);
            named.chop(1);
            LeftOut = named.split(u", "_s);
        }
        for (const QString& page : TfiList::GetInstance().PrintList().Descriptions())
            if (!LeftOut.contains(page))
                Pages << page;
        // The worksheets' divider sheet goes before the first of them, outside the list.
        for (qsizetype i = 0; i < Pages.size(); ++i)
            if (Pages[i].startsWith(u"990T ws p"_s) || Pages[i] == u"Sch D 1250 Gain ws"_s ||
                Pages[i] == u"Sch D, Tax ws"_s) {
                Pages.insert(i, u"WS Divider"_s);
                break;
            }
        Text = ReadPdfText(Pdf);
        ASSERT_EQ(Text.Pages, Pages.size()) << Messages.toStdString();
        // A look at the pages as a preparer sees them, where asked for.
        const QString pictures = qEnvironmentVariable("CAPGAINS_PRINT_PNG");
        if (!pictures.isEmpty())
            QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"70"_s, u"-png"_s, Pdf, pictures + u'/' + client});
    }
    QString Shown(const QString& page)
    {
        const int at = int(Pages.indexOf(page)) + 1;
        EXPECT_GT(at, 0) << page.toStdString() << " is not printed: " << Pages.join(u", "_s).toStdString();
        return at > 0 ? PageText(Text.Words, at) : QString();
    }
    void ExpectShows(const QString& page, const QStringList& words)
    {
        const QString text = Shown(page);
        for (const QString& word : words)
            EXPECT_TRUE(text.contains(word)) << page.toStdString() << ": " << word.toStdString() << "\n"
                                             << text.toStdString();
    }
    void ExpectNoneLeftOut(const QStringList& forms)
    {
        for (const QString& page : LeftOut)
            for (const QString& form : forms)
                EXPECT_FALSE(page.contains(form)) << LeftOut.join(u", "_s).toStdString();
    }

    std::unique_ptr<TPrintReturnBed> Bed;
    QTemporaryDir Dir;
    QString Pdf, Messages;
    // The pages printed, in order, and those the return names as not printed.
    QStringList Pages, LeftOut;
    TPdfText Text;
};

TEST_F(PrintReturnCapGains, TheMuseumPrintsItsScheduleDAndTheCorporationsForms)
{
    PrintClient(u"BAYSIDEM"_s, [] {
        ASSERT_EQ(Dm990T->ceGenTaxedAs->Text(), u"Corp"_s);
        DmSchD->ce1120DSTGain->SetText(u"-1500"_s);
        DmSchD->ce1120DLTGain->SetText(u"24000"_s);
        DmSchD->ce1120DCapGainDist->SetText(u"800"_s);
        ASSERT_TRUE(Dm1118);
        // A general category 1118: 3,000 of the 12,000 taxable income is
        // foreign, 700 of taxes withheld on it.
        TCalcSchedule* forms = Dm1118->so1118;
        const int form = forms->AddRow();
        forms->GetSchItem(form, u"Category")->SetText(u"GEN"_s);
        forms->GetSchItem(form, u"IncomeFromReturn")->SetText(u"12000"_s);
        TCalcSchedule* schA = Dm1118->Getso1118SchAandSchB(form);
        schA->GetSchItem(schA->AddRow(), u"Dividends")->SetText(u"3000"_s);
        TCalcSchedule* grid = Dm1118->GetsoSchBCurrConv(form, 0);
        const int tax = grid->AddRow();
        grid->GetSchItem(tax, u"FormAndLine")->SetText(u"2a"_s);
        grid->GetSchItem(tax, u"FrgnCurrAmt")->SetText(u"700"_s);
        grid->GetSchItem(tax, u"ConversionRate")->SetText(u"1"_s);
        Dm1118->CalculateAllSchedules();
        const int sale = Dm6252->so6252->AddRow();
        Dm6252->so6252->GetSchItem(sale, u"ToSchDLT")->SetText(u"2500"_s);
        Dm6252->so6252->GetSchItem(sale, u"To4797ST")->SetText(u"1500"_s);
        Dm8824->so8824->EnsureRow(0);
        Dm8824->so8824->GetSchItem(0, u"To4797LT")->SetText(u"3000"_s);
        Dm8824->so8824->GetSchItem(0, u"To4797ST")->SetText(u"1200"_s);
    });
    // Line 11 is the exchange's gain through Form 4797, line 12 the
    // installment sale's long-term gain; line 15 adds the gains held long;
    // line 17 nets the short-term loss.
    ExpectShows(u"1120 Sch D"_s, {u"Schedule D (Form 1120)"_s, u"Bayside Maritime Museum"_s, u"-1,500"_s,
                                  u"24,000"_s, u"line 7 or 9 3,000"_s, u"Form 6252 2,500"_s, u"30,300"_s,
                                  u"28,800"_s});
    ExpectShows(u"Form 1118 Sch B"_s, {u"Form 1118"_s, u"Separate Foreign Tax Credit"_s, u"12,000"_s, u"0.2500"_s});
    ExpectShows(u"Form 1118 p1"_s, {u"Schedule A"_s, u"GEN"_s, u"3,000"_s});
    EXPECT_FALSE(Pages.contains(u"Form 1118 Sch C"_s)) << "a schedule with nothing in it stays out";
    // Line 24 is the ordinary income with what goes on to Schedule D.
    ExpectShows(u"Form 6252"_s, {u"Installment Sale Income"_s, u"1,500"_s, u"2,500"_s, u"4,000"_s});
    // Part III of the exchange, on the form's second page.
    ExpectShows(u"Form 8824 p2"_s, {u"Like-Kind Exchanges"_s, u"1,200"_s, u"3,000"_s, u"4,200"_s});
    EXPECT_LT(Pages.indexOf(u"1120 Sch D"_s), Pages.indexOf(u"Form 1118 Sch B"_s));
    EXPECT_FALSE(Pages.contains(u"1041 Sch D p1"_s));
    EXPECT_FALSE(Pages.contains(u"Form 1116 p1"_s));
    EXPECT_FALSE(Pages.contains(u"Sch D, Tax ws"_s)) << "the trust's worksheets are not the corporation's";
    ExpectNoneLeftOut({u"Sch D"_s, u"1118"_s, u"6252"_s, u"8824"_s});
}

TEST_F(PrintReturnCapGains, TheTrustPrintsItsScheduleDItsWorksheetsScheduleIAndForm1116)
{
    PrintClient(u"MILLWORK"_s, [] {
        ASSERT_EQ(Dm990T->ceGenTaxedAs->Text(), u"Trust"_s);
        DmSchD->ce1041DSTGain->SetText(u"-2000"_s);
        DmSchD->ce1041DLTGain->SetText(u"12000"_s);
        DmSchD->ce1041DUnrecap1250->SetText(u"3000"_s);
        DmSchD->ce1041DTaxWSOvr->SetText(u"1450"_s);
        Dm1041SchI->ce1041SchITentMinTax->SetText(u"2600"_s);
        Dm1116->ce1116TaxesAvail->SetText(u"400"_s);
        Dm1116->ce1116ForeignIncome->SetText(u"5000"_s);
    });
    ExpectShows(u"1041 Sch D p1"_s, {u"Schedule D (Form 1041)"_s, u"-2,000"_s, u"12,000"_s});
    ExpectShows(u"1041 Sch D p2"_s, {u"Unrecaptured section 1250 gain"_s, u"3,000"_s, u"10,000"_s});
    // Numbered as the schedule of 2023 on numbers it.
    ExpectShows(u"1041 Sch I p2"_s, {u"52 Tentative minimum tax 2,600"_s});
    ExpectShows(u"1041 Sch I p3"_s, {u"Part V"_s});
    ExpectShows(u"Form 1116 p2"_s, {u"Form 1116"_s, u"400"_s, u"5,000"_s});
    ExpectShows(u"Form 1116 p1"_s, {u"Part I"_s, u"Part II"_s});
    ExpectShows(u"WS Divider"_s, {u"WORKSHEETS"_s, u"Millworkers' Benefit Trust"_s});
    ExpectShows(u"Sch D, Tax ws"_s, {u"Schedule D Tax Worksheet"_s, u"1,450"_s});
    ExpectShows(u"Sch D 1250 Gain ws"_s, {u"Unrecaptured Section 1250 Gain Worksheet"_s, u"3,000"_s});
    EXPECT_FALSE(Pages.contains(u"1120 Sch D"_s));
    EXPECT_FALSE(Pages.contains(u"Form 1118 Sch B"_s));
    ExpectNoneLeftOut({u"Sch D"_s, u"Sch I"_s, u"1116"_s, u"WS Divider"_s});
}

// A trust's gain that comes only from an installment sale, nothing entered
// on its Schedule D page: line 11 carries it, and the schedule prints with
// the forms the e-file sends it with. (CAPGAINS_PRINT_PNG names a folder
// for pictures of the pages.)
TEST_F(PrintReturnCapGains, TheTrustsScheduleDOfAnInstallmentSaleAlonePrintsWithItsForms)
{
    PrintClient(u"MILLWORK"_s, [] {
        const int sale = Dm6252->so6252->AddRow();
        Dm6252->so6252->GetSchItem(sale, u"Desc")->SetText(u"Parking lot"_s);
        Dm6252->so6252->GetSchItem(sale, u"ToSchDLT")->SetText(u"2500"_s);
        Dm8824->so8824->EnsureRow(0);
        Dm8824->so8824->GetSchItem(0, u"To4797ST")->SetText(u"1200"_s);
    });
    ExpectShows(u"1041 Sch D p1"_s, {u"Schedule D (Form 1041)"_s, u"2,500"_s});
    ExpectShows(u"Form 6252"_s, {u"Installment Sale Income"_s, u"2,500"_s});
    ExpectShows(u"Form 4797 p1"_s, {u"1,200"_s});
    ExpectShows(u"Form 8824 p2"_s, {u"Like-Kind Exchanges"_s, u"1,200"_s});
    ExpectNoneLeftOut({u"Sch D"_s, u"4797"_s, u"6252"_s, u"8824"_s});
}

}  // namespace
