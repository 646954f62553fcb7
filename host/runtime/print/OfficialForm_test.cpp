/*
 * Tests official-form printing against a fixture forms folder built in a temporary directory. They
 * cover reading a fields file into page pixels, checking a map and falling back to the substitute,
 * a year's map that points at another year's map, fitting text to a box, and drawing a page on an
 * image and on a PDF writer that notes underlays. The fixture fills sample data and saves the
 * print settings' ReturnYear, which several tests replace, and TearDown puts back both that and
 * the default folder. The map helpers clear the cache after every write.
 */
#include "host/runtime/print/OfficialForm.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintPage.h"
#include "host/runtime/print/PrintPages_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

class OfficialFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        ASSERT_TRUE(Dir.isValid());
        // Every lookup in these tests goes to the fixture folder, so the maps the helpers write
        // are the ones read.
        SetOfficialFormsFolder(MakeOfficialFixtureForms(Dir.filePath(u"forms"_s)));
        PagePtr = std::make_unique<TFmPrintFixturePage>();
        Page().setObjectName(u"TFmPrintFixturePage"_s);
        Dm.FillSample(u"Y"_s, u"Rental income"_s);
        // Tests assign ReturnYear, so the original function is kept here and restored in TearDown
        // for the tests that follow.
        Saved = PrintSettings().ReturnYear;
    }
    void TearDown() override
    {
        PrintSettings().ReturnYear = Saved;
        // An empty folder makes the forms folder the default beside the program again.
        SetOfficialFormsFolder(QString());
    }

    void WriteMap(const QString& text)
    {
        QFile map(Dir.filePath(u"forms/maps/2024/TFmPrintFixturePage.tsv"_s));
        ASSERT_TRUE(map.open(QIODevice::WriteOnly | QIODevice::Truncate));
        map.write(text.toUtf8());
        map.close();
        // FindOfficialPage reads a page class and year only once; without forgetting, the page
        // read from the previous map would still be returned.
        ForgetOfficialPages();
    }

    // The page's map of another return year.
    void WriteMapOf(const QString& year, const QString& text)
    {
        // mkpath makes the year's folder under maps when it is not there yet and does nothing when
        // it is.
        ASSERT_TRUE(QDir(Dir.filePath(u"forms/maps"_s)).mkpath(year));
        QFile map(Dir.filePath(u"forms/maps/"_s + year + u"/TFmPrintFixturePage.tsv"_s));
        ASSERT_TRUE(map.open(QIODevice::WriteOnly | QIODevice::Truncate));
        map.write(text.toUtf8());
        map.close();
        ForgetOfficialPages();
    }

    QTemporaryDir Dir;
    TDmPrintFixture Dm;
    std::unique_ptr<TFmPrintFixturePage> PagePtr;
    TFmPrintFixturePage& Page() { return *PagePtr; }
    std::function<QString()> Saved;
};

TEST_F(OfficialFormTest, FieldsAreReadInPagePixelsFromTheTopLeft)
{
    const std::vector<TOfficialField> fields = ReadOfficialFields(Dir.filePath(u"forms/fields/2025/f990sb.tsv"_s));
    // The fixture fields file lists 201 fields; the count shows that every line was read.
    ASSERT_EQ(fields.size(), 201u);
    struct Case {
        const char16_t* name;
        int page;
        bool box;
        QRectF pixels;
    };
    // [36, 678, 431.2, 692] in points: 4/3 of each, counted down from 792.
    for (const Case& c : {Case{u"topmostSubform[0].Page1[0].f1_1[0]", 1, false, QRectF(48, 133.3333, 526.9333, 18.6667)},
                          Case{u"topmostSubform[0].Page1[0].c1_1[0]", 1, true, QRectF(211.2, 218.6667, 10.6667, 10.6667)},
                          Case{u"topmostSubform[0].Page4[0].Item4[0].Relationship[0].f4_87[0]", 4, false,
                               QRectF(441.6, 992, 326.4, 16)}}) {
        const auto it = std::find_if(fields.begin(), fields.end(),
                                     [&](const TOfficialField& f) { return f.Name == QString::fromUtf16(c.name); });
        ASSERT_NE(it, fields.end()) << QString::fromUtf16(c.name).toStdString();
        EXPECT_EQ(it->Page, c.page);
        EXPECT_EQ(it->CheckBox, c.box);
        // The expected boxes are rounded thirds, so each edge is compared within 0.01 pixel.
        EXPECT_NEAR(it->Box.left(), c.pixels.left(), 0.01);
        EXPECT_NEAR(it->Box.top(), c.pixels.top(), 0.01);
        EXPECT_NEAR(it->Box.width(), c.pixels.width(), 0.01);
        EXPECT_NEAR(it->Box.height(), c.pixels.height(), 0.01);
    }
}

TEST_F(OfficialFormTest, AMapThatDoesNotHoldIsNamedAndThePageStaysTheSubstitute)
{
    const QString good = OfficialFixtureMap();
    // The fixture map as shipped must hold with no problems, and only then does the page draw on
    // the form.
    EXPECT_TRUE(CheckOfficialMap(Page(), u"2024"_s).isEmpty()) << CheckOfficialMap(Page(), u"2024"_s).join(u"; "_s).toStdString();
    EXPECT_TRUE(FindOfficialPage(Page(), u"2024"_s));
    struct Case {
        const char* what;
        QString map;
        const char16_t* problem;
    };
    const QString p1 = u"topmostSubform[0].Page1[0]."_s;
    // Each case changes one line of the good map. Moving the DescRoom room's x1 from 400 to 150
    // makes it overlap a field of the form.
    const std::vector<Case> cases = {
        {"an element left out", QString(good).remove(u"QoElement8\tDescRoom\n"_s), u"QoElement8 (DmPrintFix.soRows.Desc.#0) is tied to no field"},
        {"two elements in one field", QString(good).replace(u"QoElement8\tDescRoom"_s, u"QoElement8\t"_s + p1 + u"f1_1[0]"_s),
         u"Pg1Name and QoElement8 are both tied to"},
        {"a field of another page", QString(good).replace(u"QoElement8\tDescRoom"_s, u"QoElement8\ttopmostSubform[0].Page2[0].f2_1[0]"_s),
         u"which page 1 of the form does not have"},
        {"an element the page lacks", good + u"QoElement99\t"_s + p1 + u"c1_1[5]\n"_s, u"which the page does not have"},
        {"a room over a field", QString(good).replace(u"400, 570, 576, 582"_s, u"150, 570, 576, 582"_s),
         u"the room DescRoom lies over the field"},
        {"a file that does not ship", QString(good).replace(u"2025/f990sb.pdf"_s, u"2025/f990sx.pdf"_s),
         u"the form 2025/f990sx.pdf does not ship"},
        {"no form line", QString(good).remove(u"form\t2025/f990sb.pdf\t1\n"_s), u"names no form page"},
    };
    for (const Case& c : cases) {
        // WriteMap overwrites the 2024 map and clears the cache, so each case is checked on its
        // own.
        WriteMap(c.map);
        const QStringList problems = CheckOfficialMap(Page(), u"2024"_s);
        EXPECT_TRUE(problems.join(u"; "_s).contains(QString::fromUtf16(c.problem)))
            << c.what << ": " << problems.join(u"; "_s).toStdString();
        // Never half on the form: the whole page prints as the substitute.
        EXPECT_FALSE(FindOfficialPage(Page(), u"2024"_s)) << c.what;
    }
    // The fixture has no 2023 map yet, so the check gives exactly "no map" and nothing else.
    EXPECT_EQ(CheckOfficialMap(Page(), u"2023"_s), QStringList{u"no map"_s});
    EXPECT_FALSE(FindOfficialPage(Page(), u"2023"_s));
}

// A revision that serves several return years keeps its ties once: another
// year's map says only which year's map it is.
TEST_F(OfficialFormTest, AYearsMapMayBeTheSameAsAnotherYears)
{
    // The line starting with # must be skipped by the reader, since the check below expects no
    // problems.
    WriteMapOf(u"2023"_s, u"# The 2024 revision served 2023.\nsame\t2024\n"_s);
    EXPECT_TRUE(CheckOfficialMap(Page(), u"2023"_s).isEmpty()) << CheckOfficialMap(Page(), u"2023"_s).join(u"; "_s).toStdString();
    const std::shared_ptr<const TOfficialPage> same = FindOfficialPage(Page(), u"2023"_s);
    const std::shared_ptr<const TOfficialPage> own = FindOfficialPage(Page(), u"2024"_s);
    ASSERT_TRUE(same);
    ASSERT_TRUE(own);
    EXPECT_EQ(same->PdfFile, own->PdfFile);
    EXPECT_EQ(same->Ties.keys().size(), own->Ties.keys().size());
    // Both years resolve QoElement8 through the same 2024 ties, so the boxes are equal.
    EXPECT_EQ(same->FieldOf(u"QoElement8"_s)->Box, own->FieldOf(u"QoElement8"_s)->Box);

    const struct {
        const char* What;
        const char16_t* Map2023;
        const char16_t* Map2022;
        const char16_t* Problem;
    } cases[] = {
        {"a year without a map", u"same\t2019\n", nullptr, u"cannot be read"},
        {"a map that names another in its turn", u"same\t2022\n", u"same\t2024\n",
         u"TFmPrintFixturePage.tsv of 2022 names another year's map in its turn"},
        {"ties beside the line", u"same\t2024\nQoElement8\tDescRoom\n", nullptr,
         u"is to be the map's only line, with a year"},
        {"no year", u"same\n", nullptr, u"is to be the map's only line, with a year"},
    };
    for (const auto& c : cases) {
        // A 2022 map is written only for the chain case, where 2023 names 2022 and 2022 names
        // 2024. Only one step of "same" is followed, so the chain fails.
        if (c.Map2022)
            WriteMapOf(u"2022"_s, QString::fromUtf16(c.Map2022));
        WriteMapOf(u"2023"_s, QString::fromUtf16(c.Map2023));
        const QStringList problems = CheckOfficialMap(Page(), u"2023"_s);
        EXPECT_TRUE(problems.join(u"; "_s).contains(QString::fromUtf16(c.Problem)))
            << c.What << ": " << problems.join(u"; "_s).toStdString();
        EXPECT_FALSE(FindOfficialPage(Page(), u"2023"_s)) << c.What;
    }
}

TEST_F(OfficialFormTest, TextIsFittedToItsBoxSmallerDownToAFloorThenCut)
{
    const QStringList faces = {u"Liberation Mono"_s, u"DejaVu Sans Mono"_s};
    // The 300-pixel box takes the text at full size, the 38.4-pixel box needs a smaller size, and
    // the 20-pixel box is too narrow even at the floor.
    const QRectF wide(0, 0, 300, 16), narrow(0, 0, 38.4, 16), tiny(0, 0, 20, 16);
    const TOfficialFit roomy = FitOfficialText(u"Rental income"_s, wide, 16, faces);
    EXPECT_EQ(roomy.Text, u"Rental income"_s);
    EXPECT_EQ(roomy.PixelSize, 12);  // no more than most of the box's height
    const TOfficialFit smaller = FitOfficialText(u"-4,500"_s, narrow, 16, faces);
    EXPECT_EQ(smaller.Text, u"-4,500"_s);
    EXPECT_LT(smaller.PixelSize, 12);
    EXPECT_GE(smaller.PixelSize, 8);
    // At the 8-pixel floor the text still does not fit 20 pixels, so it is cut to a prefix of
    // fewer than 10 characters.
    const TOfficialFit cut = FitOfficialText(u"Rental income from the hall"_s, tiny, 16, faces);
    EXPECT_EQ(cut.PixelSize, 8);
    EXPECT_TRUE(u"Rental income from the hall"_s.startsWith(cut.Text));
    EXPECT_LT(cut.Text.size(), 10);
}

TEST_F(OfficialFormTest, OnAPictureTheIrsPageIsUnderTheValuesAndTheSubstituteBandIsNot)
{
    PrintSettings().ReturnYear = [] { return u"2024"_s; };
    Page().SetHeader(u"Form Fixture"_s, u"A page of the tests"_s, u"Page 1"_s);
    // The page is drawn on an image the size of a print page, so that it can be compared pixel by
    // pixel with the rendered IRS page.
    QImage image(PrintPageWidth, PrintPageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        SetupPageWindow(painter, QRectF(image.rect()));
        DrawPrintPage(painter, Page());
    }
    const QImage rendered = OfficialPageImage(Dir.filePath(u"forms/2025/f990sb.pdf"_s), 0, image.size());
    ASSERT_FALSE(rendered.isNull());
    // The rendered IRS page is drawn onto white so that both images are compared as opaque RGB32.
    QImage form(image.size(), QImage::Format_RGB32);
    form.fill(Qt::white);
    QPainter(&form).drawImage(0, 0, rendered);
    // The form's own title block, where no value goes, is the IRS page's.
    const QRect title(60, 60, 300, 60);
    // ink counts dark pixels (gray below 128) in the drawn page, and differing counts pixels whose
    // gray differs from the form's by more than 60. At least 200 ink pixels show that the form was
    // drawn, and fewer than 40 differing pixels show that nothing covers its title.
    int differing = 0, ink = 0;
    for (int y = title.top(); y < title.bottom(); ++y)
        for (int x = title.left(); x < title.right(); ++x) {
            const int formGray = qGray(form.pixel(x, y));
            const int drawn = qGray(image.pixel(x, y));
            ink += drawn < 128 ? 1 : 0;
            differing += qAbs(drawn - formGray) > 60 ? 1 : 0;
        }
    EXPECT_GT(ink, 200) << "the IRS page is not drawn";
    EXPECT_LT(differing, 40) << "something else is drawn over the form's title";

    // The same page for a year without a map is the substitute, band and all.
    PrintSettings().ReturnYear = [] { return u"2023"_s; };
    QImage substitute(PrintPageWidth, PrintPageHeight, QImage::Format_RGB32);
    substitute.fill(Qt::white);
    {
        QPainter painter(&substitute);
        SetupPageWindow(painter, QRectF(substitute.rect()));
        DrawPrintPage(painter, Page());
    }
    // With no 2023 map, the page is drawn as the substitute and cannot match the drawing made on
    // the form.
    EXPECT_NE(substitute, image);
}

TEST_F(OfficialFormTest, OnAPdfWriterThatKeepsUnderlaysTheIrsPageIsNotedForItsSheet)
{
    PrintSettings().ReturnYear = [] { return u"2024"_s; };
    const QString file = Dir.filePath(u"values.pdf"_s);
    QPdfWriter writer(file);
    // A Letter page with zero margins makes the writer's page the whole sheet, matching the form's
    // page.
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    TPdfUnderlays& underlays = TPdfUnderlays::Attach(writer);
    // A second Attach returns the same record rather than making a new one.
    EXPECT_EQ(&underlays, &TPdfUnderlays::Attach(writer));
    {
        QPainter painter(&writer);
        // The 2023 sheet has no map and draws as the substitute, so it notes nothing. The 2024
        // sheet follows newPage, and NextSheet before each drawing makes the sheets 0 and 1. That
        // is why exactly one underlay is expected, on sheet 1.
        for (const char16_t* year : {u"2023", u"2024"}) {
            // year[3] is the last digit, so only the 2024 pass begins a new page.
            if (year[3] == u'4')
                writer.newPage();
            underlays.NextSheet();
            PrintSettings().ReturnYear = [year] { return QString::fromUtf16(year); };
            SetupPageWindow(painter, QRectF(0, 0, writer.width(), writer.height()));
            DrawPrintPage(painter, Page());
        }
    }
    ASSERT_EQ(underlays.Underlays().size(), 1u);
    EXPECT_EQ(underlays.Underlays()[0].Sheet, 1);
    EXPECT_EQ(underlays.Underlays()[0].PdfPage, 0);
    EXPECT_TRUE(underlays.Underlays()[0].PdfFile.endsWith(u"2025/f990sb.pdf"_s));

    // The values are in their fields' boxes; the IRS page is not there yet.
    const TPdfText text = ReadPdfText(file);
    // Page numbers given to ReadPdfText's results count from 1, so page 2 here is sheet 1.
    ASSERT_EQ(text.Pages, 2);
    const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(Page(), u"2024"_s);
    ASSERT_TRUE(official);
    EXPECT_EQ(WordsInBox(text.Words, 2, official->FieldOf(u"Pg1Name"_s)->Box), u"Acme Community Foundation"_s);
    EXPECT_EQ(WordsInBox(text.Words, 2, official->FieldOf(u"QoElement1"_s)->Box), u"1,234,567"_s);
    EXPECT_EQ(WordsInBox(text.Words, 2, official->FieldOf(u"QoElement8"_s)->Box), u"Rental income"_s);
    // Checkbox elements print "X" when their answer holds and nothing otherwise: Yes is checked,
    // No is left empty, and status B is checked.
    EXPECT_EQ(WordsInBox(text.Words, 2, official->FieldOf(u"QoElement3"_s)->Box), u"X"_s);   // Yes
    EXPECT_EQ(WordsInBox(text.Words, 2, official->FieldOf(u"QoElement4"_s)->Box), QString());  // No
    EXPECT_EQ(WordsInBox(text.Words, 2, official->FieldOf(u"QoElement6"_s)->Box), u"X"_s);   // status B
    // The second sheet holds only the values for now, so no substitute text such as "Schedule" may
    // appear on it.
    EXPECT_FALSE(PageText(text.Words, 2).contains(u"Schedule"_s));
}

}  // namespace
