// The demo corporations printed as a preparer prints them: "Print Return" of
// the main window's File menu into a PDF, read back page by page.
#include "modules/corp/module/CorpPrintBed_fixture.h"

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/corp/core/DmCCalc.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct CorpPrintReturn_Case {
    const char16_t* Client;
    // A page the return files besides Form 1120's.
    const char16_t* Own;
    // What the print asks before it starts, "" nothing.
    const char16_t* Asks;
};

class CorpPrintReturn : public ::testing::TestWithParam<CorpPrintReturn_Case> {};

// An amount as the page may print it: with thousands separators or without.
bool CorpPrintReturn_Shows(const QString& text, qint64 amount)
{
    return text.contains(QLocale(QLocale::English).toString(amount)) || text.contains(QString::number(amount));
}

}  // namespace

TEST_P(CorpPrintReturn, EveryPageOfTheListIsInThePdfAndPage1NamesTheReturnsFigures)
{
    const CorpPrintReturn_Case& c = GetParam();
    TCorpPrintBed bed(QString::fromUtf16(c.Client));
    ASSERT_TRUE(bed.Open()) << bed.Demo.TakeMessages().toStdString();
    bed.Demo.TakeMessages();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"return.pdf"_s);
    ASSERT_TRUE(bed.PrintReturnInto(pdf));
    const QString messages = bed.Demo.TakeMessages();
    const TCorpPrintedReturn printed(pdf, messages);

    // Printing on past the checks' questions.
    const QString asks = QString::fromUtf16(c.Asks);
    EXPECT_EQ(bed.Boxes.join(u'\n').contains(asks) && bed.Boxes.size() == (asks.isEmpty() ? 0 : 1), true)
        << bed.Boxes.join(u'\n').toStdString();
    // Pages other parts of the program do not print yet are named, not lost.
    EXPECT_TRUE(printed.Pages.contains(QString::fromUtf16(c.Own)) || printed.LeftOut.contains(QString::fromUtf16(c.Own)))
        << printed.Pages.join(u", ").toStdString();
    // A page this version cannot print is named once, and the rest prints.
    for (const QString& page : printed.LeftOut)
        EXPECT_EQ(messages.count(page), 1) << page.toStdString();
    EXPECT_LE(messages.count(u"not printed"_s), 1) << messages.toStdString();

    const TDmCClc& corp = *DmCClc;
    const QString page1 = printed.Shown(u"1120 - Page 1"_s);
    const QString name = corp.cePg1Name->Text();
    EXPECT_TRUE(page1.contains(name.left(name.indexOf(u' ', 8)))) << name.toStdString() << "\n" << page1.toStdString();
    EXPECT_TRUE(page1.contains(corp.cePg1EIN->Text())) << page1.toStdString();
    EXPECT_TRUE(CorpPrintReturn_Shows(page1, corp.cePg1TotIncome->AsAmount()))
        << corp.cePg1TotIncome->Text().toStdString() << "\n" << page1.toStdString();
    EXPECT_TRUE(CorpPrintReturn_Shows(page1, corp.cePg1Tax->AsAmount()))
        << corp.cePg1Tax->Text().toStdString() << "\n" << page1.toStdString();
}

INSTANTIATE_TEST_SUITE_P(DemoCorporations, CorpPrintReturn,
                         ::testing::Values(CorpPrintReturn_Case{u"HARBORMA", u"1120 - Page 6", u""},
                                           // The association files no Schedule M-1, yet its
                                           // figures are compared.
                                           CorpPrintReturn_Case{u"LAKESIDE", u"1120-H",
                                                                u"- Sch M1 Total versus Taxable Income before "
                                                                u"NOL - (1817 dollars)"},
                                           CorpPrintReturn_Case{u"CONTINEN", u"Sch M-3, Part I", u""}),
                         [](const ::testing::TestParamInfo<CorpPrintReturn_Case>& info) {
                             return QString::fromUtf16(info.param.Client).toStdString();
                         });
