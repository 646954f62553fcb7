// The printed return as a preparer makes it: the demo food bank opened from
// the client list of the real main window, "Print Return" from the merged
// File menu into a PDF file, and the PDF read back as a client would read it.
#include "modules/exempt/module/Demo990Client_fixture.h"

#include "host/app/DmCommon.h"
#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/Return.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/pages/Fm3115Lists.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/print/OfficialForm.h"
#include "host/runtime/print/PrintPage.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/print/PrintReturnBed_fixture.h"
#include "modules/exempt/schedules/Dm990SchFCalc.h"
#include "modules/exempt/schedules/DemoSchJ_fixture.h"
#include "modules/exempt/schedules/DemoSchL_fixture.h"
#include "modules/exempt/schedules/DemoSchM_fixture.h"
#include "modules/exempt/schedules/Dm990SchMCalc.h"
#include "modules/exempt/schedules/Dm990SchNCalc.h"
#include "shell/mainform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class PrintReturn990 : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Bed.Open()) << Demo.TakeMessages().toStdString(); }

    void PrintReturnInto(const QString& pdf) { ASSERT_TRUE(Bed.PrintReturnInto(pdf)) << "the print dialog was not shown"; }

    // The print list's pages as the PDF holds them: those the message named
    // as not printed left out.
    static QStringList PrintedPages(const QString& messages)
    {
        QStringList pages = TfiList::GetInstance().PrintList().Descriptions();
        if (!messages.isEmpty()) {
            const QString named = messages.section(u": "_s, -1);
            pages.removeIf([&named](const QString& page) {
                return named.split(u", "_s).contains(page) || named.split(u", "_s).contains(page + u'.');
            });
        }
        return pages;
    }

    // Each page of the list is printed and shows its text.
    static void ExpectPagesShow(const TPdfText& text, const QStringList& pages, const QString& messages,
                                std::initializer_list<std::pair<const char16_t*, const char16_t*>> shows)
    {
        for (const auto& [name, shown] : shows) {
            const QString page = QString::fromUtf16(name);
            EXPECT_FALSE(messages.contains(page)) << page.toStdString() << " is not printed";
            const int at = int(pages.indexOf(page)) + 1;
            ASSERT_GT(at, 0) << page.toStdString() << " is not in the print list: "
                             << pages.join(u", "_s).toStdString();
            EXPECT_TRUE(PageText(text.Words, at).contains(QString::fromUtf16(shown)))
                << page.toStdString() << ":\n" << PageText(text.Words, at).toStdString();
        }
    }

    TPrintReturnBed Bed;
    TDemo990Client& Demo = Bed.Demo;
    std::unique_ptr<TfmParven>& Window = Bed.Window;
    QTemporaryDir Dir;
};

TEST_F(PrintReturn990, PrintReturnIntoAPdfWritesEveryPageOfThePrintListReadably)
{
    const QString pdf = Dir.filePath(u"Food bank 990.pdf"_s);
    PrintReturnInto(pdf);
    // A page whose printed form this version lacks is named to the
    // preparer as left out, and nothing else goes wrong.
    const QString messages = Demo.TakeMessages();
    EXPECT_TRUE(messages.isEmpty() || messages.startsWith(u"These pages of the return are not printed"_s))
        << messages.toStdString();
    EXPECT_FALSE(messages.contains(u"990 - Page"_s)) << messages.toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_FALSE(QFileInfo::exists(pdf + u".part"_s));

    // Every page of the list is in the PDF, in the list's order, but those
    // the message named.
    const QStringList pages = PrintedPages(messages);
    const TPdfText text = ReadPdfText(pdf);
    EXPECT_EQ(text.Pages, pages.size()) << pages.join(u", "_s).toStdString();
    for (const QString& form : {u"990 - Page 1"_s, u"990 - Page 12"_s, u"Transmittal Letter"_s})
        EXPECT_TRUE(pages.contains(form)) << form.toStdString();

    // Form 990 page 1 as the client reads it: the organization and its total
    // revenue beside the line's caption.
    const int page1 = int(pages.indexOf(u"990 - Page 1"_s)) + 1;
    const QString first = PageText(text.Words, page1);
    const QString name = DmNClc->ceGenName->Text();
    const QString revenue = FormatAmount(DmNClc->ceSumTotRevenue->AsAmount());
    ASSERT_FALSE(name.isEmpty());
    ASSERT_NE(DmNClc->ceSumTotRevenue->AsAmount(), 0);
    EXPECT_TRUE(first.contains(name)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"Total revenue"_s)) << first.toStdString();
    EXPECT_TRUE(first.contains(revenue)) << revenue.toStdString() << "\n" << first.toStdString();

    // The letter opens the package and names the organization too.
    const int letter = int(pages.indexOf(u"Transmittal Letter"_s)) + 1;
    EXPECT_TRUE(PageText(text.Words, letter).contains(name));

    // The schedules the food bank files print with their figures: its public
    // support, its contributors, its property, its fundraising events, its
    // grants, its director's pay, its director's company, the food it is given.
    ExpectPagesShow(text, pages, messages,
                    {{u"Sch A p2", u"98.15"},
                     {u"Sch B - Contributors p.1", u"Harvest Regional Grocers, Inc."},
                     {u"Sch B - Non-cash p.1", u"725,000"},
                     {u"Sch D p2", u"539,550"},
                     {u"Sch G p2", u"58,000"},
                     {u"Sch I p1", u"Eastside Community Pantry"},
                     {u"Sch I p2", u"Emergency grocery"},
                     {u"Schedule J p2", u"Maria Alvarez"},
                     {u"Sch L p2", u"Chesapeake Cold Storage"},
                     {u"Sch M p1", u"Food inventory"}});
}

// The field's box on the IRS's Schedule B the program ships (page pixels).
QRectF SchBFieldBox(const QString& name)
{
    static const std::vector<TOfficialField> fields =
        ReadOfficialFields(OfficialFormsFolder() + u"/fields/2025/f990sb.tsv"_s);
    for (const TOfficialField& field : fields)
        if (field.Name == name)
            return field.Box;
    ADD_FAILURE() << "Schedule B has no field " << name.toStdString();
    return {};
}

TEST_F(PrintReturn990, PrintReturnPrintsScheduleBOnTheIrsFormOfTheYearWithTheContributorsInTheirBoxes)
{
    const QString pdf = Dir.filePath(u"Food bank 990.pdf"_s);
    PrintReturnInto(pdf);
    const QString messages = Demo.TakeMessages();
    const QStringList pages = PrintedPages(messages);
    const TPdfText text = ReadPdfText(pdf);
    ASSERT_EQ(text.Pages, pages.size());
    const auto pageOf = [&pages](const QString& description) { return int(pages.indexOf(description)) + 1; };
    for (const QString& page : {u"Sch B p1"_s, u"Sch B - Contributors p.1"_s, u"Sch B - Non-cash p.1"_s})
        ASSERT_GT(pageOf(page), 0) << page.toStdString() << " is not printed: " << pages.join(u", "_s).toStdString();

    // The IRS's own page, with its own words.
    const QString first = PageText(text.Words, pageOf(u"Sch B p1"_s));
    EXPECT_TRUE(first.contains(u"(Rev. December 2024)"_s)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"Attach to Form 990, 990-EZ, or 990-PF"_s)) << first.toStdString();
    EXPECT_EQ(WordsInBox(text.Words, pageOf(u"Sch B p1"_s), SchBFieldBox(u"topmostSubform[0].Page1[0].f1_1[0]"_s)),
              DmNClc->ceGenName->Text());

    // The contributors in the boxes of their rows: the grocer is the second.
    struct Case {
        const char16_t* page;
        const char16_t* field;
        const char16_t* shown;
    };
    const Case cases[] = {
        {u"Sch B - Contributors p.1", u"Table2[0].BodyRow2[0].f2_8[0]", u"2"},
        {u"Sch B - Contributors p.1", u"Table2[0].BodyRow2[0].Row2ColB[0].f2_9[0]", u"Harvest Regional Grocers, Inc."},
        {u"Sch B - Contributors p.1", u"Table2[0].BodyRow2[0].Row2ColB[0].f2_10[0]", u"2150 Distribution Way"},
        {u"Sch B - Contributors p.1", u"Table2[0].BodyRow2[0].f2_12[0]", u"725,000"},
        {u"Sch B - Contributors p.1", u"Table2[0].BodyRow2[0].Row2ColD[0].c2_2[2]", u"X"},  // noncash
        {u"Sch B - Contributors p.1", u"Table2[0].BodyRow2[0].Row2ColD[0].c2_2[0]", u""},
        {u"Sch B - Non-cash p.1", u"Table1[0].BodyRow1[0].f3_3[0]", u"2"},
        {u"Sch B - Non-cash p.1", u"Table1[0].BodyRow1[0].f3_9[0]", u"725,000"},
    };
    for (const Case& c : cases) {
        const QString page = QString::fromUtf16(c.page);
        const QString pageNumber = page.contains(u"Non-cash"_s) ? u"3"_s : u"2"_s;
        const QString field = u"topmostSubform[0].Page"_s + pageNumber + u"[0]."_s + QString::fromUtf16(c.field);
        QString shown = WordsInBox(text.Words, pageOf(page), SchBFieldBox(field));
        shown.remove(u'$');
        EXPECT_EQ(shown.trimmed(), QString::fromUtf16(c.shown)) << page.toStdString() << " " << field.toStdString();
    }
}

TEST_F(PrintReturn990, AReturnOfAYearWithoutAnIrsFormPrintsTheSubstitute)
{
    // The printing sees the return's year as 2023: no 2023 Schedule B ships.
    const std::function<QString()> saved = PrintSettings().ReturnYear;
    PrintSettings().ReturnYear = [] { return u"2023"_s; };
    const QString pdf = Dir.filePath(u"Food bank 2023.pdf"_s);
    PrintReturnInto(pdf);
    PrintSettings().ReturnYear = saved;
    const QStringList pages = PrintedPages(Demo.TakeMessages());
    const TPdfText text = ReadPdfText(pdf);
    const int first = int(pages.indexOf(u"Sch B p1"_s)) + 1;
    ASSERT_GT(first, 0);
    const QString words = PageText(text.Words, first);
    EXPECT_FALSE(words.contains(u"(Rev. December 2024)"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"Schedule B (Form 990)"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"2023"_s)) << words.toStdString();
    const int contributors = int(pages.indexOf(u"Sch B - Contributors p.1"_s)) + 1;
    EXPECT_TRUE(PageText(text.Words, contributors).contains(u"Harvest Regional Grocers, Inc."_s));
}

// Every page Print Preview lists, each line of the side list clicked, shows
// as it prints: the letters and statements too, of each demo organization.
TEST(PrintPreview990, EveryPageOfEachDemoOrganizationShowsAsItPrints)
{
    for (const QString& client : {u"DEMOFOUN"_s, u"BAYSIDEM"_s, u"MILLWORK"_s}) {
        SCOPED_TRACE(client.toStdString());
        TPrintReturnBed bed(client);
        ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
        bed.Demo.Return().DoPrintPreview();
        QCoreApplication::processEvents();
        TfmSide* side = bed.Demo.Return().SideList();
        ASSERT_EQ(side->Mode(), TfmSide::rmPreview);
        ASSERT_GT(side->List()->count(), 1);
        EXPECT_EQ(bed.Demo.PreviewPagesNotAsPrinted(*side), QStringList());
    }
}

// Print Preview opens on the print page of the input page the preparer is
// on, not on the return's first print page.
TEST_F(PrintReturn990, PrintPreviewOpensOnThePrintPageOfTheInputPage)
{
    TNDescriptors& forms = Demo.Forms();
    const struct {
        TQoformInfo* Input;
        TQoformInfo* Print;
    } cases[] = {
        {forms.InputPart3, forms.PrintPage2},
        {forms.InputPart4, forms.PrintPage3},
        {forms.InputPart7, forms.PrintPage7},
        {forms.InputPart1, forms.PrintPage1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Input->Description.toStdString());
        Demo.Return().SetActivePage(c.Input);
        QCoreApplication::processEvents();
        ASSERT_EQ(TaxApi->ActivePage(), c.Input);
        Demo.Return().DoPrintPreview();
        QCoreApplication::processEvents();
        ASSERT_EQ(Demo.Return().SideList()->Mode(), TfmSide::rmPreview);
        EXPECT_EQ(TaxApi->ActivePage(), c.Print) << TaxApi->ActivePage()->Description.toStdString();
        Demo.Return().DoUserInput();
        QCoreApplication::processEvents();
        EXPECT_EQ(TaxApi->ActivePage(), c.Input);
    }
}

TEST_F(PrintReturn990, PrintPreviewShowsEachPageAsThePrintDrawsIt)
{
    TNDescriptors& forms = Demo.Forms();
    // Whatever page was prepared last (another page printed, the e-file
    // reading a page), the page on screen is drawn as it prints.
    const struct {
        const char* Before;
        TQoformInfo* Shown;
        TQoformInfo* PreparedBefore;
    } cases[] = {
        {"page 1 turned to", forms.PrintPage1, nullptr},
        {"page 1 after page 7 was prepared", forms.PrintPage1, forms.PrintPage7},
        {"page 2 after page 1 was prepared", forms.PrintPage2, forms.PrintPage1},
    };
    Demo.Return().DoPrintPreview();
    QCoreApplication::processEvents();
    ASSERT_EQ(Demo.Return().SideList()->Mode(), TfmSide::rmPreview);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Before);
        Demo.Return().SetActivePage(c.Shown);
        QCoreApplication::processEvents();
        ASSERT_EQ(TaxApi->ActivePage(), c.Shown);
        TQoTabSheet* sheet = TaxApi->PageControl() ? TaxApi->PageControl()->GetActivePage() : nullptr;
        auto* screen = sheet ? dynamic_cast<TPrintPageForm*>(sheet->PageForm()) : nullptr;
        ASSERT_NE(screen, nullptr);
        if (c.PreparedBefore)
            c.PreparedBefore->DoOnPrint();
        screen->resize(PrintPageWidth, PrintPageHeight);
        QImage shown(PrintPageWidth, PrintPageHeight, QImage::Format_RGB32);
        screen->render(&shown);

        TPreparedPage printed(c.Shown);
        EXPECT_TRUE(shown == PrintedPageImage([&printed](QPainter& painter) { printed.Draw(painter); }))
            << "the preview differs from the printed page";
    }
    // Page 1 as printed shows the address, the gross receipts and the mission.
    forms.PrintPage1->DoOnPrint();
    EXPECT_EQ(DmCommon->cePrint(1)->Text(), DmNClc->ceGenAddr->Text());
    EXPECT_EQ(DmCommon->cePrint(11)->AsAmount(), DmNClc->ceGrossReceiptsClc->AsAmount());
    EXPECT_FALSE(DmCommon->cePrint(12)->Text().isEmpty());
}

TEST_F(PrintReturn990, AReturnWithScheduleFPrintsEachPartWithItsContinuationPages)
{
    // Activities abroad: 18 regions (one past the first page), a grant to a
    // foreign charity and a Part IV answer.
    ASSERT_NE(Dm990SchF, nullptr);
    DmNClc->cersForeignRevenue->SetText(u"Y"_s);
    DmNClc->cersForeignOrg->SetText(u"Y"_s);
    TCalcSchedule* regions = Dm990SchF->soSchFp1Activity;
    for (int i = 0; i < 18; ++i) {
        regions->EnsureRow(i);
        regions->GetSchItem(i, u"Region")->SetText(i == 17 ? u"Oceania"_s : u"Region %1"_s.arg(i + 1));
        regions->GetSchItem(i, u"NumOffice")->SetText(u"1"_s);
        regions->GetSchItem(i, u"RegnExpend")->SetText(i == 17 ? u"75000"_s : u"200000000"_s);
    }
    TCalcSchedule* grants = Dm990SchF->soSchFp2Grants;
    grants->EnsureRow(0);
    grants->GetSchItem(0, u"SourceCbox")->SetText(u"TaxExempt"_s);
    grants->GetSchItem(0, u"Region")->SetText(u"East Africa"_s);
    grants->GetSchItem(0, u"PurpOrType")->SetText(u"Clean water"_s);
    grants->GetSchItem(0, u"CashGrant")->SetText(u"45000"_s);
    Dm990SchF->ceOrgOpBoycotYN->SetText(u"N"_s);
    // As the Schedule F pages leave it.
    DmNClc->CalculateAllSchedules(nullptr);

    const QString pdf = Dir.filePath(u"Food bank 990 with Schedule F.pdf"_s);
    PrintReturnInto(pdf);
    const QString messages = Demo.TakeMessages();
    EXPECT_FALSE(messages.contains(u"Sch F"_s)) << messages.toStdString();
    const QStringList pages = TfiList::GetInstance().PrintList().Descriptions();
    const qsizetype first = pages.indexOf(u"Sch F part 1"_s);
    ASSERT_GE(first, 0) << pages.join(u", "_s).toStdString();
    EXPECT_EQ(pages.mid(first, 3), (QStringList{u"Sch F part 1"_s, u"Sch F part 1 p2"_s, u"Sch F part 2"_s}));
    EXPECT_TRUE(pages.contains(u"Sch F part 4"_s));
    EXPECT_FALSE(pages.contains(u"Sch F part 3"_s)) << "no grant to individuals";

    const TPdfText text = ReadPdfText(pdf);
    const auto shown = [&](const QString& page) { return PageText(text.Words, int(pages.indexOf(page)) + 1); };
    // Part I: 17 regions, their subtotal past the 32-bit range and the total with page 2's.
    const QString part1 = shown(u"Sch F part 1"_s);
    EXPECT_TRUE(part1.contains(u"Region 17"_s)) << part1.toStdString();
    EXPECT_FALSE(part1.contains(u"Oceania"_s));
    EXPECT_TRUE(part1.contains(FormatAmount(3400000000LL))) << part1.toStdString();
    EXPECT_TRUE(part1.contains(FormatAmount(3400075000LL))) << part1.toStdString();
    EXPECT_TRUE(shown(u"Sch F part 1 p2"_s).contains(u"Oceania"_s));
    EXPECT_TRUE(shown(u"Sch F part 2"_s).contains(u"East Africa"_s));
}

TEST_F(PrintReturn990, AReturnWithScheduleMPrintsItsPageAndPartII)
{
    // The food bank's donated food, with a line 33 explanation for Part II.
    FillDemoSchM();
    TCalcSchedule* notes = DmFed->soNotes;
    const int row = notes->AddRow();
    notes->GetSchItem(row, u"FormID")->SetText(TDm990SchM::ZeroAmountKey);
    notes->GetSchItem(row, u"Explanation")->SetText(u"Volunteer hours are not reported as contributions."_s);
    const QString pdf = Dir.filePath(u"Food bank with Schedule M.pdf"_s);
    PrintReturnInto(pdf);
    const QString messages = Demo.TakeMessages();
    const QStringList pages = PrintedPages(messages);
    const TPdfText text = ReadPdfText(pdf);
    const struct {
        const char16_t* Page;
        QStringList Shows;
    } schedule[] = {
        {u"Sch M p1", {u"Food inventory"_s, u"1,250,000"_s, u"286"_s, u"Fair market value"_s}},
        {u"Sch M - Supp 1", {u"Ln 33"_s, u"Volunteer hours are not reported"_s}},
    };
    for (const auto& s : schedule) {
        const QString page = QString::fromUtf16(s.Page);
        EXPECT_FALSE(messages.contains(page)) << page.toStdString() << " is not printed";
        const int at = int(pages.indexOf(page)) + 1;
        ASSERT_GT(at, 0) << page.toStdString() << " is not in " << pages.join(u", "_s).toStdString();
        const QString shown = PageText(text.Words, at);
        for (const QString& figure : s.Shows)
            EXPECT_TRUE(shown.contains(figure)) << page.toStdString() << " lacks " << figure.toStdString() << ":\n"
                                                << shown.toStdString();
    }
    // Part II follows page 1 at the schedule's place in the return.
    EXPECT_EQ(pages.indexOf(u"Sch M - Supp 1"_s), pages.indexOf(u"Sch M p1"_s) + 1);
}

TEST_F(PrintReturn990, AReturnWithScheduleJPrintsItsPartsWithTheDirectorsFigures)
{
    FillDemoSchJ();
    const QString pdf = Dir.filePath(u"Food bank with Schedule J.pdf"_s);
    PrintReturnInto(pdf);
    const QString messages = Demo.TakeMessages();
    EXPECT_FALSE(messages.contains(u"Schedule J"_s)) << messages.toStdString();
    const QStringList pages = PrintedPages(messages);
    const TPdfText text = ReadPdfText(pdf);
    const struct {
        const char16_t* Page;
        const char16_t* Shows;
    } parts[] = {
        {u"Schedule J p1", u"Compensation committee"},
        {u"Schedule J p2", u"Maria Alvarez"},
        {u"Schedule J p2", u"145,700"},  // her base: 152,500 less the bonus and other compensation
        {u"Schedule J p2", u"166,700"},  // column (E)
    };
    for (const auto& part : parts) {
        const QString page = QString::fromUtf16(part.Page);
        const int at = int(pages.indexOf(page)) + 1;
        ASSERT_GT(at, 0) << page.toStdString() << " is not in the print list: " << pages.join(u", "_s).toStdString();
        EXPECT_TRUE(PageText(text.Words, at).contains(QString::fromUtf16(part.Shows)))
            << page.toStdString() << ":\n" << PageText(text.Words, at).toStdString();
    }
}

// The food bank's Schedule L (a director's company rents it cold storage):
// its page 2 prints with the transaction and, below it, the statement of
// the description the form has no room for; page 1, with nothing in Parts
// I to III, stays out.
TEST_F(PrintReturn990, AReturnWithScheduleLPrintsItsPages)
{
    FillDemoSchL();
    DmNClc->CalculateAllSchedules(nullptr);
    DmNClc->RecalcAll();
    const QString pdf = Dir.filePath(u"Food bank 990 with Schedule L.pdf"_s);
    PrintReturnInto(pdf);
    const QString messages = Demo.TakeMessages();
    EXPECT_FALSE(messages.contains(u"Sch L"_s)) << messages.toStdString();
    const QStringList pages = TfiList::GetInstance().PrintList().Descriptions();
    EXPECT_FALSE(pages.contains(u"Sch L"_s));
    EXPECT_FALSE(pages.contains(u"Sch L2"_s)) << "page 2 prints once";
    ASSERT_TRUE(pages.contains(u"Sch L p2"_s)) << pages.join(u", "_s).toStdString();
    const TPdfText text = ReadPdfText(pdf);
    QString page;
    for (int at = 1; at <= text.Pages && page.isEmpty(); ++at)
        if (PageText(text.Words, at).contains(u"Schedule L (Form 990)"_s))
            page = PageText(text.Words, at);
    for (const QString& shown : {u"Chesapeake Cold Storage, Inc."_s, u"36,000"_s, u"Business Transactions"_s,
                                 u"refrigerated warehouse space"_s})
        EXPECT_TRUE(page.contains(shown)) << shown.toStdString() << ":\n" << page.toStdString();
}

// The food bank changes its method for the groceries it sells and elects
// LIFO for them: both forms print with the return, each with its lines, and
// neither is named as left out.
TEST_F(PrintReturn990, AReturnWithTheClientsForms3115And970PrintsThemWithTheirLines)
{
    ASSERT_NE(Dm3115, nullptr);
    TCalcSchedule* changes = Dm3115->so3115List;
    const int change = changes->AddRow();
    const std::pair<const char16_t*, const char16_t*> changeLines[] = {
        {u"DCN", u"122"},
        {u"YearOfChange", u"2024"},
        {u"Sec481Adj", u"18500"},
        {u"DateFiled", u"03/14/2025"},
        {u"Description", u"From the cash method to an accrual method for the sales of the grocery outlet"}};
    for (const auto& [column, text] : changeLines)
        changes->GetSchItem(change, QStringView(column))->SetText(QString::fromUtf16(text));
    TCalcSchedule* elections = Dm3115->so970List;
    const int election = elections->AddRow();
    elections->GetSchItem(election, u"FirstYear")->SetText(u"2024"_s);
    elections->GetSchItem(election, u"Description")->SetText(u"Dollar-value LIFO, one natural pool"_s);
    elections->GetSchItem(election, u"Goods")->SetText(u"Canned and dry groceries held for sale"_s);

    const QString pdf = Dir.filePath(u"Food bank 990 with Forms 3115 and 970.pdf"_s);
    PrintReturnInto(pdf);
    const QString messages = Demo.TakeMessages();
    for (const QString& page : {u"F3115"_s, u"F970"_s})
        EXPECT_FALSE(messages.contains(page)) << messages.toStdString();
    const TPrintedReturn printed(pdf, messages);
    const struct {
        QString Page;
        QStringList Shows;
    } forms[] = {
        {u"F970 p1"_s,
         {u"Application To Use LIFO Inventory Method"_s, DmNClc->ceGenName->Text(), u"2024"_s,
          u"Dollar-value LIFO, one natural pool"_s, u"Canned and dry groceries held for sale"_s}},
        {u"F3115 p1"_s,
         {u"Application for Change in Accounting Method"_s, DmNClc->ceGenName->Text(), u"122"_s, u"18,500"_s,
          u"03/14/2025"_s, u"grocery outlet"_s}},
    };
    for (const auto& form : forms) {
        const QString shown = printed.Shown(form.Page);
        for (const QString& text : form.Shows)
            EXPECT_TRUE(shown.contains(text)) << form.Page.toStdString() << " lacks " << text.toStdString() << ":\n"
                                              << shown.toStdString();
    }
    const qsizetype election970 = printed.Pages.indexOf(u"F970 p1"_s);
    EXPECT_GT(election970, printed.Pages.indexOf(u"990 - Page 12"_s)) << "after the return's own pages";
    EXPECT_EQ(printed.Pages.indexOf(u"F3115 p1"_s), election970 + 1);
    const QString pictures = qEnvironmentVariable("F3115_PNG");
    if (!pictures.isEmpty())
        QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"80"_s, u"-png"_s, u"-f"_s, QString::number(election970 + 1),
                                          u"-l"_s, QString::number(election970 + 2), pdf, pictures + u"/f3115-970"_s});
}

TEST_F(PrintReturn990, APrintIntoAFileThatCannotBeWrittenSaysWhyAndLeavesNothing)
{
    const QString blocked = Dir.filePath(u"blocked"_s);
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));  // a file where the folder should be
    file.close();
    PrintReturnInto(blocked + u"/return.pdf"_s);
    const QString messages = Demo.TakeMessages();
    EXPECT_TRUE(messages.contains(u"return.pdf"_s) || messages.contains(u"blocked"_s)) << messages.toStdString();
    EXPECT_FALSE(QFileInfo::exists(blocked + u"/return.pdf"_s));
}


TEST_F(PrintReturn990, AReturnWithScheduleNPrintsItsPagesContinuationAndStatement)
{
    // The food bank sold off more than a quarter of its assets: twelve
    // assets of Part I (one more than page 1 holds) and one of Part II.
    ASSERT_NE(Dm990SchN, nullptr);
    DmNClc->cersOrgTerminated->SetText(u"Y"_s);
    TCalcSchedule* assets = Dm990SchN->soSchN;
    for (int i = 0; i < 13; ++i) {
        assets->EnsureRow(i);
        const auto set = [assets, i](QStringView column, const QString& text) {
            assets->GetSchItem(i, column)->SetText(text);
        };
        set(u"Disposition", i < 12 ? TDm990SchN::Total : TDm990SchN::Significant);
        set(u"Description", i < 12 ? u"Freezer unit "_s + QString::number(i + 1) : u"Delivery vans"_s);
        set(u"FMVDist", u"2500000"_s);
        set(u"Name", i == 12 ? u"Delaware Valley Community Transport"_s : u"Harbor Housing Trust"_s);
    }
    const QString pdf = Dir.filePath(u"Food bank with Schedule N.pdf"_s);
    PrintReturnInto(pdf);
    const QString messages = Demo.TakeMessages();
    const QStringList pages = PrintedPages(messages);
    const TPdfText text = ReadPdfText(pdf);
    EXPECT_EQ(text.Pages, pages.size());
    ExpectPagesShow(text, pages, messages,
                    {{u"Sch N1", u"Freezer unit 11"},
                     {u"Sch N1", u"2,500,000"},
                     {u"Sch N2", u"Delivery vans"},
                     {u"Sch N3 p1", u"Delaware Valley Community Transport"},
                     {u"Sch N4 p1", u"Freezer unit 12"}});
    EXPECT_FALSE(PageText(text.Words, int(pages.indexOf(u"Sch N1"_s)) + 1).contains(u"Freezer unit 12"_s));
}

}  // namespace

// Print Preview from a page of a list (the client's Forms 3115 and 970, a
// form a row) opens the copy of the row the preparer is on, and from the
// 8868's page the extension of the return the client files; back to the
// input pages, the page it came from.
TEST_F(PrintReturn990, PrintPreviewFromAListsPageOpensTheCopyOfItsRow)
{
    for (TCalcSchedule* list : {Dm3115->so3115List, Dm3115->so970List})
        for (int i = 0; i < 2; ++i) {
            const int row = list->AddRow();
            list->GetSchItem(row, u"Description")->SetText(u"Form of row "_s + QString::number(row + 1));
        }
    TCalcSchedule& extensions = *Dm8868->so8868;
    extensions.Clear();
    for (const QString& program : {u"T"_s, QString()}) {
        const int row = extensions.AddRow();
        extensions.GetSchItem(row, u"ID")->SetText(TDm8868::GetProgAndExtID(program));
        extensions.GetSchItem(row, u"FileIt")->SetText(u"Y"_s);
    }
    TNDescriptors& forms = Demo.Forms();
    QAction* preview = MergedItem(Bed.Window->xMainMenu1, u"mnPrintPreview"_s);
    ASSERT_NE(preview, nullptr);
    struct TCase {
        TQoformInfo* Input;
        int Row;  // the row chosen on the list's page, -1 none
        QString Shown;
    };
    const TCase cases[] = {
        {forms.Input3115List, 1, u"F3115 p1 (2)"_s},
        {forms.Input3115List, 0, u"F3115 p1"_s},
        {forms.Input970List, 1, u"F970 p1 (2)"_s},
        {forms.Input8868, -1, u"Form 8868 (990)"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Shown.toStdString());
        Demo.Return().SetActivePage(c.Input);
        QCoreApplication::processEvents();
        ASSERT_EQ(TaxApi->ActivePage(), c.Input);
        if (c.Row >= 0) {
            auto* page = dynamic_cast<TFmFedFormList*>(c.Input->GetPageForm());
            ASSERT_NE(page, nullptr);
            page->Grid()->setCurrentCell(c.Row, 0);
            QCoreApplication::processEvents();
        }
        preview->trigger();
        QCoreApplication::processEvents();
        TfmSide* side = Demo.Return().SideList();
        ASSERT_EQ(side->Mode(), TfmSide::rmPreview);
        EXPECT_EQ(TaxApi->ActivePage()->Description, c.Shown);
        ASSERT_GE(side->SelectedIndex(), 0);
        EXPECT_EQ(side->List()->item(side->SelectedIndex())->text(), c.Shown) << "the side list is on the page shown";
        // Back to the input pages with the side list's button.
        auto* input = side->findChild<QToolButton*>(u"sbAvailable"_s);
        ASSERT_NE(input, nullptr);
        input->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(side->Mode(), TfmSide::rmInput);
        EXPECT_EQ(TaxApi->ActivePage(), c.Input);
    }
}
