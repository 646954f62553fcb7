// The maps of the Schedule B print pages onto the IRS's Schedule B (Form 990)
// rev. December 2024, which serves 2024 returns: every element of each page
// has a box of its own on the form.
#include "host/runtime/print/OfficialForm.h"
#include "host/runtime/print/PrintPage.h"
#include "modules/exempt/print/PrintFill_fixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class OfficialSchBMaps : public TDemoPagesTest {};

TEST_F(OfficialSchBMaps, EveryElementOfEachPageIsInAFieldOfItsOwnOnThe2024Form)
{
    struct Case {
        const char16_t* PageClass;
        int Elements;
    };
    for (const Case& c : {Case{u"TFmNz990SchB1", 11}, Case{u"TFmNz990SchB2", 58}, Case{u"TFmNz990SchB3", 52},
                          Case{u"TFmNz990SchB4_14", 89}}) {
        const QString pageClass = QString::fromUtf16(c.PageClass);
        std::unique_ptr<TPrintPageForm> page = CreatePrintPage(pageClass);
        ASSERT_TRUE(page) << pageClass.toStdString();
        EXPECT_EQ(page->Elements().size(), c.Elements) << pageClass.toStdString();
        const QStringList problems = CheckOfficialMap(*page, u"2024"_s);
        EXPECT_TRUE(problems.isEmpty()) << pageClass.toStdString() << ": " << problems.join(u"\n"_s).toStdString();
        const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(*page, u"2024"_s);
        ASSERT_TRUE(official) << pageClass.toStdString();
        EXPECT_TRUE(official->PdfFile.endsWith(u"forms/irs/2025/f990sb.pdf"_s)) << official->PdfFile.toStdString();
        // No form of 2023 ships: that year's return prints the substitute.
        EXPECT_FALSE(FindOfficialPage(*page, u"2023"_s)) << pageClass.toStdString();
    }
}

}  // namespace
