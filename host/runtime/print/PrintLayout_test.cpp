/*
 * Checks TPrintLayout by building a sample page through it and reading back both the page's
 * geometry and its printed PDF text. TFmLayoutSample places its rows in a fixed order, so the
 * tests find elements by the names the layout hands out in placement order. PrintLayoutTest fills
 * the fixture's sample values and prints each page into a temporary directory. The tests compare
 * element rectangles with word positions in the PDF, and they feed deliberately broken geometry to
 * CheckLayout.
 */
#include "host/runtime/print/PrintLayout.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintPages_fixture.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A page as a form page would lay itself out: a name row, a part, amounts
// in two columns, a question, boxes and a table.
class TFmLayoutSample final : public TPrintPageForm {
public:
    TFmLayoutSample()
    {
        SetScrollBack(u"990 p1"_s, u"2023"_s);
        SetHeader(u"Form 990"_s, u"Return of Organization Exempt From Income Tax"_s, u"Page 1"_s);
        TPrintLayout l(*this);
        l.NameAndEIN(u"DmPrintFix.ceName"_s, u"DmPrintFix.ceEIN"_s);
        l.Part(u"Part I"_s, u"Summary"_s);
        l.Columns({u"Prior Year"_s, u"Current Year"_s});
        l.Amounts(u"8"_s, u"Contributions and grants (Part VIII, line 1h)"_s,
                  {u"DmPrintFix.ceLoss"_s, u"DmPrintFix.ceAmount"_s});
        l.Amount(u"12"_s,
                 u"Total revenue: add lines 8 through 11 (must equal Part VIII, column (A), line 12), a caption long "
                 u"enough to wrap onto a second line of the row"_s,
                 u"DmPrintFix.ceAmount"_s);
        l.YesNo(u"3"_s, u"Did the organization engage in lobbying activities?"_s, u"DmPrintFix.ceAnswer"_s);
        l.Check(u"B"_s, u"Address change"_s, u"DmPrintFix.ceAnswer"_s, bpXFalse);
        l.Checks(u"I"_s, u"Tax-exempt status:"_s,
                 {{u"501(c)(3)"_s, u"DmPrintFix.ceStatus"_s}, {u"4947(a)(1)"_s, u"DmPrintFix.ceStatus"_s}});
        l.Table(u"1a"_s, u"Officers"_s,
                {{u"Name and title"_s, 220}, {u"Average hours\nper week"_s, 60, TPrintLayout::TColumn::ckNumber},
                 {u"Officer"_s, 40, TPrintLayout::TColumn::ckBox},
                 {u"Compensation"_s, 104, TPrintLayout::TColumn::ckAmount}});
        // The empty second path leaves the hours cell blank; the single path in the second list
        // puts a line under the first column.
        l.Row({u"DmPrintFix.soRows.Desc.#0"_s, QString(), u"DmPrintFix.ceAnswer"_s, u"DmPrintFix.ceAmount"_s},
              {u"DmPrintFix.ceName"_s});
    }
};

class PrintLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        // "Jane Smith" is among the words the first test expects on the printed page.
        Dm.FillSample(u"Y"_s, u"Jane Smith"_s);
    }

    // Every call writes to the same file in the temporary directory, so a second print in one test
    // overwrites the first PDF.
    TPdfText Print(TPrintPageForm& page)
    {
        const QString file = Dir.filePath(u"page.pdf"_s);
        PrintPageToPdf(page, file);
        return ReadPdfText(file);
    }

    TDmPrintFixture Dm;
    QTemporaryDir Dir;
};

TEST_F(PrintLayoutTest, AReaderFindsEachValueBesideItsLineAndCaption)
{
    TFmLayoutSample page;
    // The sample's own geometry must pass CheckLayout before its PDF is read.
    EXPECT_EQ(CheckLayout(page), QStringList());
    const TPdfText pdf = Print(page);
    const QString text = PageText(pdf.Words, 1);
    for (const QString& expected :
         {u"Form 990"_s, u"Return of Organization Exempt From Income Tax"_s, u"Page 1"_s, u"2023"_s,
          u"Part I Summary"_s, u"Prior Year"_s, u"Current Year"_s, u"Contributions and grants"_s,
          u"Acme Community Foundation"_s, u"12-3456789"_s, u"Jane Smith"_s, u"Average hours"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();

    // Line 8's two amounts stand on the caption's row, in their columns.
    const TQoElement* prior = page.Element(u"QoElement3"_s);
    const TQoElement* current = page.Element(u"QoElement4"_s);
    ASSERT_TRUE(prior && current);
    // Only words inside each element's rectangle are compared, so a value printed in the wrong
    // column fails here even though it appears on the page.
    EXPECT_EQ(WordsInBox(pdf.Words, 1, QRectF(prior->pLeft, prior->pTop, prior->pWidth, prior->pHeight)),
              u"-4,500"_s);
    EXPECT_EQ(WordsInBox(pdf.Words, 1, QRectF(current->pLeft, current->pTop, current->pWidth, current->pHeight)),
              u"1,234,567"_s);
    // Every word "Contributions" is tested and the last one decides; a centre within 6 pixels of
    // the current-year box's vertical centre counts as the same row.
    bool captionBeside = false;
    for (const TPdfWord& w : pdf.Words)
        if (w.Text == u"Contributions"_s)
            captionBeside = std::abs(w.Box.center().y() - (current->pTop + current->pHeight / 2.0)) < 6;
    EXPECT_TRUE(captionBeside);
}

TEST_F(PrintLayoutTest, AWrappedCaptionEndsBesideItsValueAndTheNextRowStartsBelowIt)
{
    TFmLayoutSample page;
    const TQoElement* total = page.Element(u"QoElement5"_s);
    ASSERT_TRUE(total);
    double lastCaptionBottom = 0;
    // Only the label holding the caption's wrapped second line is taken, so the bottom found is
    // that of the caption's last line.
    for (const TPrintLabel& label : page.Labels())
        if (label.Text.contains(u"second line"_s))
            lastCaptionBottom = label.Top + label.Height;
    EXPECT_GT(lastCaptionBottom, 0);
    // The wrapped caption's last line must end within 4 pixels of the amount box's bottom, so the
    // value stands beside the end of its caption.
    EXPECT_NEAR(lastCaptionBottom, total->pTop + total->pHeight, 4);
    const TQoElement* yes = page.Element(u"QoElement6"_s);
    ASSERT_TRUE(yes);
    EXPECT_GE(yes->pTop, total->pTop + total->pHeight - 2);
}

TEST_F(PrintLayoutTest, CheckLayoutNamesWhatAReaderCouldNotRead)
{
    TFmLayoutSample page;
    // Moving the current-year box 60 pixels left pushes it into the prior-year box, which
    // CheckLayout must name as an overlap.
    page.Element(u"QoElement4"_s)->pLeft -= 60;  // into the prior-year column
    // At 700,1050 with width 200 and the default height of 17, the element passes both the
    // 816-pixel right edge and the 1056-pixel bottom.
    page.AddElement(u"Stray"_s, u"DmPrintFix.ceName"_s, 700, 1050, 200);
    // Top 20 lies inside the header band, above TPrintLayout::BodyTop of 64.
    page.AddElement(u"UnderBand"_s, u"DmPrintFix.ceName"_s, 300, 20, 100);
    const QStringList problems = CheckLayout(page);
    const QString all = problems.join(u'\n');
    EXPECT_TRUE(all.contains(u"QoElement3 overlaps QoElement4"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"Stray lies off the page"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"UnderBand lies under the header band"_s)) << all.toStdString();
}

}  // namespace
