#include "host/app/print/PrintJob.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintReturn_fixture.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PrintJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        RegisterFixturePages();
        Dm.ceOrgName->SetText(u"Acme Community Foundation"_s);
        Dm.ceEIN->SetText(u"12-3456789"_s);
        Dm.ceTotal->SetText(u"1234567"_s);
        Dm.ceAnswer->SetText(u"Y"_s);
        Dm.ceStatus->SetText(u"C"_s);
        Dm.FillExpenses(3);
    }
    void TearDown() override
    {
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
        UnRegisterFixturePages();
    }
    TPrintList& List() { return TfiList::GetInstance().PrintList(); }

    // The return's print list printed into a PDF by a job on a PDF writer.
    QString PrintToPdfWriter(const QString& name)
    {
        const QString file = Dir.filePath(name);
        QPdfWriter pdf(file);
        pdf.setResolution(300);
        TPrintJob job(pdf);
        List().PrintAll(true);
        return file;
    }
    QRectF Box(const QString& element)
    {
        TFmFixPage1 page;
        const TQoElement* e = page.Element(element);
        return QRectF(e->pLeft, e->pTop, e->pWidth, e->pHeight);
    }

    TDmCommon Common;
    TDmRetFixture Dm;
    TFixtureReturn Ret{Dm};
    QTemporaryDir Dir;
};

TEST_F(PrintJobTest, SlotsElementsYesNoPairsAndPredicateBoxesLandInTheirBoxes)
{
    Common.cePrint(1)->SetText(u"left from the page before"_s);
    Common.cePrint(7)->SetText(u"stale"_s);
    Ret.UpdatePrintList();
    const TPdfText pdf = ReadPdfText(PrintToPdfWriter(u"return.pdf"_s));
    ASSERT_GE(pdf.Pages, 1);

    struct TCase {
        const char16_t* Element;
        const char16_t* Expected;
    };
    const TCase cases[] = {
        {u"Pg1Name", u"Acme Community Foundation"},  // slot 1, filled by the page's print event
        {u"Pg1EIN", u"12-3456789"},
        {u"QoElement3", u"1,234,567"},                // an amount with separators
        {u"QoElement4", u"X"},                        // Yes of an answered Yes
        {u"QoElement5", u""},                         // its No
        {u"QoElement6", u""},                         // boxes chosen by predicate
        {u"QoElement7", u""},
        {u"QoElement8", u"X"},
        {u"QoElement9", u"Acme Community Foundation"},  // an element read directly
        {u"QoElement20", u"Expense 1"},
        {u"QoElement21", u"100"},
        {u"QoElement24", u"Expense 3"},
        {u"QoElement25", u"300"},
        {u"QoElement26", u""},                        // a list line with no row
    };
    for (const TCase& c : cases) {
        const QRectF box = Box(QString::fromUtf16(c.Element));
        EXPECT_EQ(WordsInBox(pdf.Words, 1, box), QString::fromUtf16(c.Expected))
            << QString::fromUtf16(c.Element).toStdString();
        EXPECT_TRUE(WordsWhollyInside(pdf.Words, 1, box)) << QString::fromUtf16(c.Element).toStdString();
    }
    EXPECT_FALSE(PageText(pdf.Words, 1).contains(u"stale"_s));
    EXPECT_EQ(Ret.PrintEvents, QStringList({u"FIX - Page 1"_s}));
}

// Paper and the preview print on a QPrinter, the PDF copy on a QPdfWriter;
// all three go through one job and one drawing routine, so all three put
// the same words in the same places.
TEST_F(PrintJobTest, PaperPreviewAndPdfDrawTheSamePages)
{
    Dm.FillAssets(2);
    Dm.AddNote(u"Part 1"_s, u"Mission"_s, QString(), u"To feed the hungry."_s);
    Ret.UpdatePrintList();
    ASSERT_GE(List().GetPrintListCount(), 2);

    const QString pdfFile = PrintToPdfWriter(u"pdf.pdf"_s);

    const QString paperFile = Dir.filePath(u"paper.pdf"_s);
    {
        QPrinter paper(QPrinter::HighResolution);
        paper.setOutputFormat(QPrinter::PdfFormat);
        paper.setOutputFileName(paperFile);
        TPrintJob job(paper);
        List().SetAllPrintFormCopies(1);
        List().PrintAll(true);
    }

    const QString previewFile = Dir.filePath(u"preview.pdf"_s);
    {
        List().SetAllPrintFormCopies(1);
        QPrinter screen(QPrinter::HighResolution);
        auto preview = MakePreviewDialog(&screen, List());
        QPrinter captured(QPrinter::HighResolution);
        captured.setOutputFormat(QPrinter::PdfFormat);
        captured.setOutputFileName(previewFile);
        Q_EMIT preview->paintRequested(&captured);
        // The preview repaints as often as it likes: copies are not used up.
        EXPECT_TRUE(List().CopiesLeft());
    }

    const TPdfText pdf = ReadPdfText(pdfFile), paper = ReadPdfText(paperFile), preview = ReadPdfText(previewFile);
    ASSERT_EQ(pdf.Pages, List().GetPrintListCount());
    EXPECT_EQ(paper.Pages, pdf.Pages);
    EXPECT_EQ(preview.Pages, pdf.Pages);
    auto same = [](const TPdfText& a, const TPdfText& b) {
        if (a.Words.size() != b.Words.size()) {
            ADD_FAILURE() << a.Words.size() << " words against " << b.Words.size();
            return false;
        }
        for (size_t i = 0; i < a.Words.size(); ++i)
            if (a.Words[i].Text != b.Words[i].Text || a.Words[i].Page != b.Words[i].Page ||
                (a.Words[i].Box.center() - b.Words[i].Box.center()).manhattanLength() > 1.0) {
                ADD_FAILURE() << a.Words[i].Text.toStdString() << " at " << a.Words[i].Box.center().x() << ","
                              << a.Words[i].Box.center().y() << " against " << b.Words[i].Text.toStdString()
                              << " at " << b.Words[i].Box.center().x() << "," << b.Words[i].Box.center().y();
                return false;
            }
        return true;
    };
    EXPECT_TRUE(same(pdf, paper));
    EXPECT_TRUE(same(pdf, preview));
    EXPECT_TRUE(PageText(pdf.Words, 2).contains(u"To feed the hungry."_s));
}

TEST_F(PrintJobTest, EachPagesPrintEventFillsTheSlotsJustBeforeItPrints)
{
    TQoformInfo second;
    second.Kind = pkForm;
    second.Description = u"FIX - Page 1 (second org)"_s;
    second.PageForm = u"TFmFixPage1"_s;
    second.OnPrint = [this](TQoformInfo* sender) {
        Ret.PrintEvents << sender->Description;
        Common.ClearPrintElements();
        Common.cePrint(1)->SetText(u"Second Organization"_s);
    };
    Ret.More = {&second};
    Ret.UpdatePrintList();
    const TPdfText pdf = ReadPdfText(PrintToPdfWriter(u"two.pdf"_s));
    ASSERT_EQ(pdf.Pages, List().GetPrintListCount());
    EXPECT_EQ(WordsInBox(pdf.Words, 1, Box(u"Pg1Name"_s)), u"Acme Community Foundation"_s);
    EXPECT_EQ(WordsInBox(pdf.Words, pdf.Pages, Box(u"Pg1Name"_s)), u"Second Organization"_s);
    // The second page's event cleared what the first page's event wrote.
    EXPECT_EQ(WordsInBox(pdf.Words, pdf.Pages, Box(u"Pg1EIN"_s)), QString());
    EXPECT_EQ(Ret.PrintEvents, QStringList({u"FIX - Page 1"_s, u"FIX - Page 1 (second org)"_s}));
}

// A page naming a class that is not registered, or naming none at all (a
// federal form whose pages are not built), does not stop the others.
TEST_F(PrintJobTest, APageWhosePrintFormIsNotBuiltIsLeftOutAndNamedOnce)
{
    for (const char16_t* pageForm : {u"TFmNzNoSuchPage", u""}) {
        TQoformInfo missing;
        missing.Kind = pkForm;
        missing.Description = u"Sch Z p1"_s;
        missing.PageForm = QString::fromUtf16(pageForm);
        int filled = 0;
        missing.OnPrint = [&filled](TQoformInfo*) { ++filled; };
        QPdfWriter pdf(Dir.filePath(u"missing.pdf"_s));
        TPrintJob job(pdf);
        job.PrintForm(&missing);
        job.PrintForm(&missing);
        EXPECT_EQ(job.PagesPrinted(), 0);
        EXPECT_EQ(filled, 0) << "no slot is filled for a page that is not drawn";
        EXPECT_EQ(job.NotPrinted(), QStringList{u"Sch Z p1"_s});
    }
}

TEST_F(PrintJobTest, ABlankFormPrintsItsFrameAndNothingElse)
{
    TBlankFormInfo blank(nullptr, u"4562 Pg1"_s, u"2024"_s);
    blank.Description = u"Blank 4562 pg 1"_s;
    const QString file = Dir.filePath(u"blank.pdf"_s);
    {
        QPdfWriter pdf(file);
        TPrintJob job(pdf);
        job.PrintForm(&blank);
    }
    const TPdfText text = ReadPdfText(file);
    ASSERT_EQ(text.Pages, 1);
    EXPECT_EQ(PageText(text.Words, 1), u"Form 4562 Pg1 (2024)"_s);
}

// A statement's page is drawn on a plain sheet or over the page of a form
// whose class it names (the statement's first page under the form's
// heading). Turned to on screen, as the print preview does, it shows the
// statement as it prints, not the form's page alone.
TEST_F(PrintJobTest, AStatementPageShowsOnScreenAsItPrints)
{
    Dm.FillAssets(2);  // a statement page follows page 1
    for (const char16_t* pageForm : {u"TFmFixSupp", u""}) {
        SCOPED_TRACE(QString::fromUtf16(pageForm).toStdString());
        Ret.UpdatePrintList();
        ASSERT_EQ(List().GetPrintListCount(), 2);
        TQoformInfo* statement = List().GetfiPrintForm(1);
        ASSERT_TRUE(dynamic_cast<TImageFormInfo*>(statement));
        statement->PageForm = QString::fromUtf16(pageForm);
        TPreparedPage printed(statement);
        const QImage printedImage = PrintedPageImage([&printed](QPainter& painter) { printed.Draw(painter); });

        TAppTestBed bed;
        bed.Api().SetActivePage(statement);
        TQoTabSheet* sheet = bed.PageControl()->GetActivePage();
        ASSERT_TRUE(sheet && sheet->PageForm());
        TPageForm& screen = *sheet->PageForm();
        // At the size it prints, whatever room the page control gives it.
        screen.setFixedSize(PrintPageWidth, PrintPageHeight);
        QImage shown(PrintPageWidth, PrintPageHeight, QImage::Format_RGB32);
        screen.render(&shown);
        EXPECT_TRUE(shown == printedImage) << "the screen differs from the printed page";
    }
}

TEST_F(PrintJobTest, AnAbortStopsBeforeTheNextPage)
{
    Dm.FillAssets(2);  // a statement page follows page 1
    Ret.UpdatePrintList();
    ASSERT_EQ(List().GetPrintListCount(), 2);
    QPdfWriter pdf(Dir.filePath(u"abort.pdf"_s));
    TPrintJob job(pdf);
    int asked = 0;
    job.AbortTest = [&asked] { return ++asked > 1; };
    EXPECT_THROW(List().PrintAll(true), EAbort);
    EXPECT_EQ(job.PagesPrinted(), 1);
}

TEST(PrintForm, NeedsAJob)
{
    TQoformInfo page;
    EXPECT_EQ(TPrintJob::Current(), nullptr);
    EXPECT_THROW(PrintForm(&page), Exception);
}

}  // namespace
