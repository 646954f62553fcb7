/*
 * Tests of the print grid and the current print context. Each test makes a TPrintCon over a
 * TmetafileSupp, which makes it Pr, then calls the free print routines. It checks where text
 * landed through the TTextRecord entries a page keeps, or through PageLines. Page-break tests rely
 * on the data lines and the header and footer routines, which run inside the print call that
 * crosses the last data line.
 */
#include "host/app/print/PrintCon.h"

#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PrintConTest : public ::testing::Test {
protected:
    void SetUp() override { TestApplication(); }
    // The default grid: 63 lines of 80 columns set at 12 points.
    TmetafileSupp Doc{-63.0, 80, 12};
};

// Answers the first record on the page whose text matches exactly, or nullptr; callers read it at
// once, before printing more.
const TTextRecord* Find(const TmetafileSupp& doc, int page, const QString& text)
{
    for (const TTextRecord& r : doc.PageText(page))
        if (r.Text == text)
            return &r;
    return nullptr;
}

TEST_F(PrintConTest, LineCodesAndJustificationPlaceTextOnTheGrid)
{
    struct TStep {
        // A captureless lambda, so it converts to a plain function pointer.
        void (*Do)();
        const char16_t* Text;
        int Line;
        int Column;
    };
    TPrintCon con(Doc);
    SetYPos(10);
    // Worked fields: PrRJ puts 5 characters in a width of 10 at 60+10-5 = 65. PrCJ puts 3 in 10 at
    // 10+(10-3)/2 = 13. PrRt ends 3 characters at 30, so they start at 28.
    const TStep steps[] = {
        {[] { Print(5, -1, u"next"_s); }, u"next", 11, 5},         // -1: the line below
        {[] { Print(20, 0, u"same"_s); }, u"same", 11, 20},        // 0: the current line
        {[] { Print(1, -2, u"skip"_s); }, u"skip", 13, 1},         // -2: a blank line between
        {[] { Print(3, 40, u"abs"_s); }, u"abs", 40, 3},           // above 0: that line
        {[] { PrRJ(60, 0, 10, u"1,234"_s); }, u"1,234", 40, 65},   // ends at column 69
        {[] { PrCJ(10, 0, 10, u"mid"_s); }, u"mid", 40, 13},
        {[] { PrRt(30, 0, u"end"_s); }, u"end", 40, 28},          // ends at column 30
    };
    // Steps run in order, since each relative line code builds on the line the step before left.
    for (const TStep& s : steps) {
        s.Do();
        const TTextRecord* r = Find(Doc, 0, QString::fromUtf16(s.Text));
        ASSERT_TRUE(r) << QString::fromUtf16(s.Text).toStdString();
        EXPECT_EQ(r->Line, s.Line) << QString::fromUtf16(s.Text).toStdString();
        EXPECT_EQ(r->Column, s.Column) << QString::fromUtf16(s.Text).toStdString();
    }
    EXPECT_EQ(GetYPos(), 40);
    const QStringList lines = Doc.PageLines(0);
    EXPECT_EQ(lines[10], u"    next           same"_s);
    const QString expected = QString(2, u' ') + u"abs"_s + QString(7, u' ') + u"mid"_s + QString(12, u' ') +
                             u"end"_s + QString(34, u' ') + u"1,234"_s;
    EXPECT_EQ(lines[39], expected);
}

TEST_F(PrintConTest, ARelativeLinePastTheLastDataLineBreaksThePage)
{
    TPrintCon con(Doc);
    int headers = 0, footers = 0;
    SetupSuppSch(7, 10, [&headers] {
        ++headers;
        Print(1, 2, u"Heading"_s);
        return -1;
    }, [&footers] {
        ++footers;
        Print(1, 11, u"Footer"_s);
    });
    for (int i = 1; i <= 6; ++i)
        Print(1, -1, u"Row "_s + QString::number(i));
    Doc.Finish();

    ASSERT_EQ(Doc.GetCount(), 2);
    EXPECT_EQ(headers, 2);
    EXPECT_EQ(footers, 1);  // the last page is ended by whoever printed it
    EXPECT_EQ(Find(Doc, 0, u"Row 1"_s)->Line, 7);
    EXPECT_EQ(Find(Doc, 0, u"Row 4"_s)->Line, 10);
    EXPECT_EQ(Find(Doc, 0, u"Footer"_s)->Line, 11);  // page routines may print below the data lines
    EXPECT_EQ(Find(Doc, 1, u"Row 5"_s)->Line, 7);
    EXPECT_EQ(Find(Doc, 1, u"Heading"_s)->Line, 2);
    EXPECT_EQ(con.PageNumber(), 2);
}

TEST_F(PrintConTest, AHeaderThatMovesTheDataLinesIsFollowed)
{
    TPrintCon con(Doc);
    SetupSuppSch(10, 12, [] {
        // Later pages start higher, as statements set them.
        if (TPrintCon::Current()->PageNumber() > 1)
            TPrintCon::Current()->FirstDataLine = 7;
        return -1;
    }, {});
    for (int i = 1; i <= 4; ++i)
        Print(1, -1, u"Row "_s + QString::number(i));
    EXPECT_EQ(Find(Doc, 0, u"Row 1"_s)->Line, 10);
    EXPECT_EQ(Find(Doc, 1, u"Row 4"_s)->Line, 7);
}

TEST_F(PrintConTest, NewPageOnAnEmptyPageMakesNoBlankSheet)
{
    TPrintCon con(Doc);
    // Calls on a page where nothing has printed add no page, so four calls leave two pages.
    PrntNewPage();
    PrntNewPage();
    Print(1, -1, u"first"_s);
    PrntNewPage();
    PrntNewPage();
    Doc.Finish();
    EXPECT_EQ(Doc.GetCount(), 2);
}

TEST_F(PrintConTest, ColumnHeadingsStackAndReturnTheLineAfterThem)
{
    TPrintCon con(Doc);
    EXPECT_EQ(PrintColumnHeader(40, 5, 11, {u"Program"_s, u"services"_s}), 7);
    EXPECT_EQ(GetYPos(), 6);
    EXPECT_EQ(Find(Doc, 0, u"Program"_s)->Column, 44);        // right-justified in 40..50
    EXPECT_EQ(Find(Doc, 0, u"   services"_s)->Column, 40);    // the last fills the field
    PrintColHeader(1, 8, u"Region     "_s);
    EXPECT_EQ(Find(Doc, 0, u"Region     "_s)->Line, 8);
}

TEST_F(PrintConTest, FontsAreSavedAndRestoredInOrder)
{
    TPrintCon con(Doc);
    // SaveFontInfo pushes a copy onto SavedFonts; each RestoreFontInfo takes the most recent one
    // back.
    SetFontInfo(u"Courier New"_s, 10, fsBold);
    SaveFontInfo();
    SetFontInfo(QString(), 7, fsNone);
    RestoreFontInfo();
    EXPECT_EQ(con.Font.Size, 10);
    EXPECT_EQ(con.Font.Styles, int(fsBold));
    RestoreFontInfo();  // nothing saved: nothing changes
    EXPECT_EQ(con.Font.Size, 10);
}

TEST_F(PrintConTest, AmountsPrintWithSeparatorsAndASign)
{
    EXPECT_EQ(fmt(qint64(1234567)), u"1,234,567"_s);
    EXPECT_EQ(fmt(qint64(-1000)), u"-1,000"_s);
    EXPECT_EQ(fmt(u""_s), QString());
    EXPECT_EQ(fmt(u"250"_s), u"250"_s);
}

// No context exists here, so Pr is null and every routine raises Exception.
TEST(PrintCon, RoutinesOutsideAPrintAreRefused)
{
    EXPECT_EQ(TPrintCon::Current(), nullptr);
    EXPECT_THROW(Print(1, -1, u"x"_s), Exception);
    EXPECT_THROW(GetYPos(), Exception);
}

TEST(PrintCon, ContextsNestAndRestore)
{
    TestApplication();
    // Inner's destructor hands Pr back to outer.
    TmetafileSupp outerDoc, innerDoc;
    TPrintCon outer(outerDoc);
    {
        TPrintCon inner(innerDoc);
        EXPECT_EQ(TPrintCon::Current(), &inner);
        EXPECT_EQ(Pr, &inner) << "Pr is the context the routines print on";
    }
    EXPECT_EQ(TPrintCon::Current(), &outer);
    EXPECT_EQ(Pr, &outer);
}

TEST(PrintCon, ReportGridHas138ColumnsOn63Lines)
{
    TestApplication();
    TmetafileSupp report(-63.0, 138, 7);
    TPrintCon con(report);
    EXPECT_EQ(GetLineWidthChars(), 138);
    Print(138, 63, u"X"_s);
    // The last column and line still fall inside the letter page.
    EXPECT_LT(report.X(139), 816.0);
    EXPECT_LE(report.Top(63) + report.LineHeight(), 1056.0);
}

}  // namespace

TEST(PrintCon, PageImagesBindTheRoutinesToTheReportDocumentUntilUndone)
{
    TestApplication();
    mfDoc = nullptr;
    // Binding page images with mfDoc null raises before any context is made.
    EXPECT_THROW(InitPrintVariablesAndProcedures(1), Exception);
    TmetafileSupp doc(-63.0, 138, 7);
    mfDoc = &doc;
    InitPrintVariablesAndProcedures(1);
    PrRJ(131, 5, 8, u"390000"_s);
    ASSERT_EQ(TPrintCon::Current()->Document().Columns(), 138);
    DonePrintVariablesAndProcedures();
    mfDoc = nullptr;
    EXPECT_EQ(TPrintCon::Current(), nullptr);
    EXPECT_THROW(Print(1, 1, u"x"_s), Exception);
    doc.Finish();
    // Any target other than 0 or 1 raises, whatever mfDoc is.
    EXPECT_THROW(InitPrintVariablesAndProcedures(2), Exception);
    ASSERT_GE(doc.GetCount(), 1);
    EXPECT_EQ(doc.PageLines(0).at(4).mid(130), u"  390000"_s);
}
