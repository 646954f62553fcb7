#include "host/app/print/RegSuppSch.h"

#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A report of one kind whose column headings head every page.
TEST(TRegSuppSch, PagesCarryTheHeadingTheKindsColumnHeadingsAndANumberedFooting)
{
    TestApplication();
    TmetafileSupp doc(-63.0, 138, 7);
    {
        TPrintCon con(doc);
        TRegSuppSch report(-1);
        report.Header.FirstLine = 2;
        report.Header.Lines = {u"Acme Rentals - Year Ended 12/31/2024"_s, u"Tax Depreciation Schedule"_s};
        report.Footer.LastDataLine = 20;
        TSuppSchedules& kind = report.AddSchedules(2);
        EXPECT_EQ(report.Header.SetOnFirstDataLine(kind.HeadingLines), 6);
        kind.ColumnHeader = [] {
            const int y = GetYPos();
            Print(1, y, u"Description"_s);
            Print(40, y + 1, u"Cost"_s);
            return y + 2;
        };
        kind.SetPrintSch([] {
            for (int i = 1; i <= 30; ++i)
                Print(1, -1, u"Asset "_s + QString::number(i));
        });
        report.InstallPageRoutines();
        kind.IncrementPageCountandorPrintFirstHeader();
        kind.PrintSch();
        report.EndReport();
    }
    doc.Finish();
    ASSERT_EQ(doc.GetCount(), 2);
    for (int p = 0; p < doc.GetCount(); ++p) {
        const QStringList lines = doc.PageLines(p);
        EXPECT_EQ(lines[1], u"Acme Rentals - Year Ended 12/31/2024"_s);
        EXPECT_EQ(lines[2], u"Tax Depreciation Schedule"_s);
        EXPECT_EQ(lines[3], u"Description"_s) << "page " << p + 1;
        EXPECT_EQ(lines[62].trimmed(), u"Page "_s + QString::number(p + 1)) << "the last page too";
        for (const TTextRecord& r : doc.PageText(p))
            if (r.Text.startsWith(u"Asset"_s)) {
                EXPECT_GE(r.Line, 6);
                EXPECT_LE(r.Line, 20);
            }
    }
    EXPECT_EQ(doc.PageLines(1)[5], u"Asset 16"_s);
}

TEST(TRegSuppSch, AKindWithoutAPrintRoutinePrintsNothing)
{
    TestApplication();
    TmetafileSupp doc(-63.0, 138, 7);
    {
        TPrintCon con(doc);
        TRegSuppSch report(-1);
        report.AddSchedules(4).PrintSch();
        EXPECT_THROW(report.Schedules(1), Exception);
    }
    doc.Finish();
    EXPECT_EQ(doc.GetCount(), 0);
}

}  // namespace
