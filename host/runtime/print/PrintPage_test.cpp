/*
 * Prints the fixture page and checks the drawing routine against the result. Each value must sit
 * inside its own element's box, and right-aligned amounts must end flush with the box's right
 * edge. The band's year must follow YearsAhead, and an unbound path must stop the drawing with a
 * named error before any pixel changes. The print handler must run for every element. A last test
 * checks that CreatePrintPage makes only registered classes that are print pages.
 */
#include "host/runtime/print/PrintPage.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

class PrintPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        Dm.FillSample(u"N"_s, u"Rental income"_s);
    }

    QString WritePdf(TPrintPageForm& page)
    {
        const QString file = Dir.filePath(u"page.pdf"_s);
        PrintPageToPdf(page, file);
        return file;
    }

    TDmPrintFixture Dm;
    QTemporaryDir Dir;
};

TEST_F(PrintPageTest, EveryValueLandsInItsBoxInThePdf)
{
    TFmPrintFixturePage page;
    const TPdfText pdf = ReadPdfText(WritePdf(page));
    ASSERT_EQ(pdf.Pages, 1);

    struct TBox {
        const char* Element;
        QString Expected;
    };
    // An empty expectation means the box must print nothing, as for the Yes box of an answered No.
    const TBox boxes[] = {
        {"Pg1Name", u"Acme Community Foundation"_s},
        {"Pg1EIN", u"12-3456789"_s},
        {"QoElement1", u"1,234,567"_s},
        {"QoElement2", u"-4,500"_s},
        {"QoElement3", QString()},  // Yes box of an answered No
        {"QoElement4", u"X"_s},     // No box
        {"QoElement5", QString()},
        {"QoElement6", u"X"_s},     // the status box whose predicate holds
        {"QoElement7", QString()},
        {"QoElement8", u"Rental income"_s},
    };
    for (const TBox& b : boxes) {
        const TQoElement* e = page.Element(QString::fromLatin1(b.Element));
        ASSERT_TRUE(e) << b.Element;
        const QRectF box(e->pLeft, e->pTop, e->pWidth, e->pHeight);
        EXPECT_EQ(WordsInBox(pdf.Words, 1, box), b.Expected) << b.Element;
        // Elements are drawn without clipping, so a value can match by text yet run outside its
        // box; this check catches that.
        EXPECT_TRUE(WordsWhollyInside(pdf.Words, 1, box)) << b.Element << " spills out of its box";
    }
    // The frame names the form in place of its image.
    EXPECT_TRUE(PageText(pdf.Words, 1).contains(u"990 p1"_s));
    // The frame's caption is printed only on a page without a header band, so finding the form and
    // year shows it was drawn.
    EXPECT_TRUE(PageText(pdf.Words, 1).contains(u"2023"_s));
}

// A form of the year after the return's (next year's estimates) heads its
// band with that year; every other page with the return's.
TEST_F(PrintPageTest, TheBandNamesTheYearOfItsForm)
{
    // ReturnYear is a shared setting; the test saves it and puts it back so later tests see the
    // earlier callback.
    const auto keep = PrintSettings().ReturnYear;
    PrintSettings().ReturnYear = [] { return u"2024"_s; };
    // With return year 2024, one year ahead must print 2025 and not 2024, and none ahead must
    // print 2024 and not 2025; the scroll-back's 2022 is never used because ReturnYear answers.
    for (const auto& [ahead, year, other] : {std::tuple{1, u"2025"_s, u"2024"_s}, std::tuple{0, u"2024"_s, u"2025"_s}}) {
        TPrintPageForm page;
        page.SetScrollBack(u"1120-W"_s, u"2022"_s);
        page.SetHeader(u"Form 1120-W"_s, u"Estimated Tax for Corporations"_s, u"Worksheet"_s);
        page.xScrollBack1.YearsAhead = ahead;
        const QString text = PageText(ReadPdfText(WritePdf(page)).Words, 1);
        EXPECT_TRUE(text.contains(year)) << text.toStdString();
        EXPECT_FALSE(text.contains(other)) << text.toStdString();
    }
    PrintSettings().ReturnYear = keep;
}

TEST_F(PrintPageTest, RightAlignedAmountsEndAtTheRightEdgeOfTheirBox)
{
    TFmPrintFixturePage page;
    const TPdfText pdf = ReadPdfText(WritePdf(page));
    const TQoElement* e = page.Element(u"QoElement1"_s);
    const QRectF box(e->pLeft, e->pTop, e->pWidth, e->pHeight);
    bool found = false;
    for (const TPdfWord& w : pdf.Words)
        if (w.Text == u"1,234,567"_s) {
            found = true;
            // A right-justified amount must end within 3 pixels of its box's right edge.
            EXPECT_NEAR(w.Box.right(), box.right(), 3.0);
        }
    EXPECT_TRUE(found);
}

TEST_F(PrintPageTest, APathThatNamesNothingStopsThePageBeforeAnythingIsDrawn)
{
    TFmPrintFixturePage page;
    page.setObjectName(u"TFmPrintFixturePage"_s);
    // Only the second amount is rebound, so the error must name that element, its bad path and the
    // page's object name.
    page.Element(u"QoElement2"_s)->CalcNm = u"DmPrintFix.ceNoSuchThing"_s;

    // The image starts white; matching it against a fresh white image afterwards shows the error
    // came before anything was drawn.
    QImage image(PrintPageWidth, PrintPageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    try {
        DrawPrintPage(painter, page);
        FAIL() << "an unbound element printed as blank";
    } catch (const ECalcError& e) {
        EXPECT_TRUE(e.Message().contains(u"QoElement2"_s));
        EXPECT_TRUE(e.Message().contains(u"DmPrintFix.ceNoSuchThing"_s));
        EXPECT_TRUE(e.Message().contains(u"TFmPrintFixturePage"_s));
    }
    painter.end();
    QImage white(image.size(), image.format());
    white.fill(Qt::white);
    EXPECT_EQ(image, white);
}

TEST_F(PrintPageTest, EachElementAsksForBoldAfreshBeforeItPrints)
{
    TFmPrintFixturePage page;
    int asked = 0;
    for (TQoElement* e : page.Elements()) {
        // PrintBold starts true on every element, so a drawing that kept the old value would leave
        // it set.
        e->PrintBold = true;  // left over from an earlier printing
        e->OnPrint = [&asked](TQoElement*) { ++asked; };
    }
    QImage image(PrintPageWidth, PrintPageHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawPrintPage(painter, page);
    // The handler runs exactly once per element in a single drawing.
    EXPECT_EQ(asked, page.Elements().size());
    for (const TQoElement* e : page.Elements())
        EXPECT_FALSE(e->PrintBold) << e->objectName().toStdString();
}

TEST(CreatePrintPage, OnlyARegisteredPrintPageIsMade)
{
    TestApplication();
    RegisterClass(u"TFmPrintFixturePage"_s, [](QWidget* parent) -> QWidget* {
        auto* page = new TFmPrintFixturePage;
        page->setParent(parent);
        return page;
    });
    RegisterClass(u"TFmPlainPage"_s, [](QWidget* parent) -> QWidget* { return new TPageForm(parent); });

    // A lower-case lookup still finds the class registered in mixed case.
    auto page = CreatePrintPage(u"tfmprintfixturepage"_s);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->objectName(), u"tfmprintfixturepage"_s);
    // A registered class that is not a print page yields nothing, and so does an unknown name.
    EXPECT_FALSE(CreatePrintPage(u"TFmPlainPage"_s));
    EXPECT_FALSE(CreatePrintPage(u"TFmNowhere"_s));

    // Both registrations are removed so the registry is left as other tests expect it.
    UnRegisterClass(u"TFmPrintFixturePage"_s);
    UnRegisterClass(u"TFmPlainPage"_s);
}

}  // namespace
