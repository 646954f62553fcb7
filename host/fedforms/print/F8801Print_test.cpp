// Form 8801 whole: Part I from last year's figures at last year's exemption,
// phase-out and rates of an estate or trust, Part II's credit and its
// carryforward, and pages 1 and 2 that print them.
#include "host/fedforms/print/F8801Print.h"

#include "host/fedforms/Dm8801.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcElement.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>

using namespace Qt::StringLiterals;

namespace {

class F8801Print : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override
    {
        Clear();
        DmFed->ReturnYear = KeptYear;
    }
    static void Clear()
    {
        TDm8801& f = *Dm8801;
        for (ICalcElement* e : {f.ce8801Line1, f.ce8801Line2, f.ce8801Line3, f.ce8801Line12, f.ce8801Line14,
                                f.ce8801Line16, f.ce8801Available, f.ce8801Line20, f.ce8801RegTax,
                                f.ce8801TentMinTax})
            e->SetText(QString());
        for (const int line : {27, 28, 29, 30, 35, 42})
            Entry8801Part3(f, line)->SetText(QString());
    }
    TFedFormsBed Bed;
    const int KeptYear = DmFed->ReturnYear;
};

TEST_F(F8801Print, PartsIAndIIFigureTheCreditFromLastYearsFigures)
{
    TDm8801& f = *Dm8801;
    const struct {
        const char* What;
        int Year;
        std::map<ICalcElement*, const char16_t*> Entries;
        std::map<int, qint64> Lines;  // every line of 1 to 26 not named is blank
        const char16_t* Credit;
    } cases[] = {
        {"nothing entered", 2022, {}, {}, u""},
        {"a credit kept before Part I was: last year's carryforward alone",
         2024,
         {{f.ce8801Available, u"7000"}, {f.ce8801RegTax, u"9000"}, {f.ce8801TentMinTax, u"4000"}},
         {{18, 0}, {19, 7000}, {21, 7000}, {22, 9000}, {23, 4000}, {24, 5000}, {25, 5000}, {26, 2000}},
         u"5000"},
        {"exclusion items above the phase-out, 2021's amounts; the credit fits the room",
         2022,
         {{f.ce8801Line1, u"150000"}, {f.ce8801Line2, u"20000"}, {f.ce8801Line14, u"5000"},
          {f.ce8801Line16, u"30000"}, {f.ce8801Available, u"12000"}, {f.ce8801RegTax, u"9000"},
          {f.ce8801TentMinTax, u"4000"}},
         {{1, 150000}, {2, 20000}, {4, 170000}, {5, 25700}, {6, 85650}, {7, 84350}, {8, 21088}, {9, 4612},
          {10, 165388}, {11, 43001}, {13, 43001}, {14, 5000}, {15, 38001}, {16, 30000}, {17, 38001},
          {18, -8001}, {19, 12000}, {21, 3999}, {22, 9000}, {23, 4000}, {24, 5000}, {25, 3999}, {26, 0}},
         u"3999"},
        {"the deduction of line 3 takes line 4 to zero: no minimum tax on exclusion items",
         2024,
         {{f.ce8801Line1, u"20000"}, {f.ce8801Line3, u"25000"}, {f.ce8801Line16, u"2000"}},
         {{1, 20000}, {3, 25000}, {4, 0}, {15, 0}, {16, 2000}, {17, 0}, {18, 2000}, {21, 2000}, {22, 0},
          {23, 0}, {24, 0}, {25, 0}, {26, 2000}},
         u"0"},
        {"Part III taxes line 10 at the gain rates, whatever line 27 held",
         2024,
         {{f.ce8801Line1, u"88400"}, {f.ce8801Line14, u"1000"}, {f.ce8801Line16, u"20000"},
          {Entry8801Part3(f, 27), u"1"}, {Entry8801Part3(f, 28), u"40000"}, {Entry8801Part3(f, 29), u"5000"},
          {Entry8801Part3(f, 30), u"42000"}, {Entry8801Part3(f, 35), u"20000"},
          {Entry8801Part3(f, 42), u"20000"}, {f.ce8801RegTax, u"50000"}},
         {{1, 88400}, {4, 88400}, {5, 28400}, {6, 94600}, {7, 0}, {8, 0}, {9, 28400}, {10, 60000},
          {11, 13180}, {13, 13180}, {14, 1000}, {15, 12180}, {16, 20000}, {17, 12180}, {18, 7820},
          {21, 7820}, {22, 50000}, {23, 0}, {24, 50000}, {25, 7820}, {26, 0}},
         u"7820"},
        {"last year's minimum tax all on exclusion items: line 21 stops the form",
         2023,
         {{f.ce8801Line1, u"200000"}, {f.ce8801Line16, u"1000"}, {f.ce8801RegTax, u"9000"}},
         {{1, 200000}, {4, 200000}, {5, 26500}, {6, 88300}, {7, 111700}, {8, 27925}, {9, 0}, {10, 200000},
          {11, 52000}, {13, 52000}, {15, 52000}, {16, 1000}, {17, 52000}, {18, -51000}, {21, -51000}},
         u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Clear();
        for (const auto& [element, text] : c.Entries)
            element->SetText(QString::fromUtf16(text));
        const T8801Form form = Figure8801(f, c.Year);
        for (int line = 1; line <= 26; ++line) {
            const auto expected = c.Lines.find(line);
            EXPECT_EQ(form.Line(line), expected == c.Lines.end() ? std::nullopt : std::optional(expected->second))
                << "line " << line;
        }
        f.Calc8801(c.Year);
        EXPECT_EQ(f.ce8801Credit->Text(), QString::fromUtf16(c.Credit));
    }
}

TEST_F(F8801Print, PagesOneAndTwoPrintTheLinesWithLastYearsAmounts)
{
    DmFed->ReturnYear = 2022;
    TDm8801& f = *Dm8801;
    f.ce8801Line1->SetText(u"150000"_s);
    f.ce8801Line2->SetText(u"20000"_s);
    f.ce8801Line14->SetText(u"5000"_s);
    f.ce8801Line16->SetText(u"30000"_s);
    f.ce8801Available->SetText(u"12000"_s);
    f.ce8801RegTax->SetText(u"9000"_s);
    f.ce8801TentMinTax->SetText(u"4000"_s);
    const struct {
        const char* PageClass;
        void (*Print)(TQoformInfo*);
        std::vector<std::pair<int, QString>> Lines;  // line, as printed
        std::vector<QString> Captions;
    } pages[] = {
        {"TFmz88011", &Print88011Print,
         {{1, u"150,000"_s}, {5, u"25,700"_s}, {10, u"165,388"_s}, {11, u"43,001"_s}, {15, u"38,001"_s}},
         {u"Part I"_s, u"Estates and trusts, enter $25,700"_s, u"$85,650"_s, u"$199,900"_s,
          u"2021 Form 1041, Schedule I, line 55"_s}},
        {"TFmz88012", &Print88012Print,
         {{16, u"30,000"_s}, {18, u"-8,001"_s}, {21, u"3,999"_s}, {25, u"3,999"_s}, {26, u"0"_s}},
         {u"Part II"_s, u"Carryforward to 2023"_s, u"2021 credit carryforward"_s,
          u"2022 Form 1041, Schedule I, line 54"_s}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.PageClass);
        std::vector<std::pair<QString, QString>> shown;
        for (const auto& [line, text] : p.Lines)
            shown.emplace_back(TFmzPage::Slot(line), text);
        ExpectPagePrints(QString::fromLatin1(p.PageClass), p.Print, shown);
        TFedPageProbe probe(QString::fromLatin1(p.PageClass));
        ASSERT_TRUE(probe.Page);
        EXPECT_TRUE(probe.Problems().isEmpty()) << probe.Problems().join(u"\n"_s).toStdString();
        probe.Print();
        for (const QString& caption : p.Captions)
            EXPECT_TRUE(probe.Text().contains(caption)) << caption.toStdString() << ":\n"
                                                        << probe.Text().toStdString();
    }
    // Schedule I was renumbered for 2023: a 2025 return's line 14 reads its line 53.
    DmFed->ReturnYear = 2025;
    TFedPageProbe later(u"TFmz88011"_s);
    later.Print();
    EXPECT_TRUE(later.Text().contains(u"2024 Form 1041, Schedule I, line 53"_s)) << later.Text().toStdString();
}

// Schedule I's print and Form 8801's citations of it name the same lines
// for the same figures, by the year of the schedule: the tentative minimum
// tax (8801 line 23, this year's) and the regular tax (line 14, last
// year's) of the 2022 schedule and of the renumbered one of 2023 on.
TEST_F(F8801Print, ScheduleIAndForm8801NumberPartIIIAlike)
{
    const struct {
        int Year;
        const char16_t* Tentative;
        const char16_t* Regular;
        const char16_t* Alternative;
    } cases[] = {{2022, u"54", u"55", u"56"}, {2024, u"52", u"53", u"54"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        DmFed->ReturnYear = c.Year;
        TFedPageProbe schI(u"TFmz1041SchI2"_s);
        ASSERT_TRUE(schI.Page);
        schI.Print();
        const QString text = schI.Text();
        for (const auto& [line, caption] : {std::pair{c.Tentative, u"Tentative minimum tax"},
                                            std::pair{c.Regular, u"Enter the tax from Form 1041, Schedule G"},
                                            std::pair{c.Alternative, u"Alternative minimum tax"}}) {
            const qsizetype at = text.indexOf(QString::fromUtf16(caption));
            ASSERT_GE(at, 0) << text.toStdString();
            EXPECT_EQ(text.mid(0, at).trimmed().split(QRegularExpression(u"\\s+"_s)).last(), QString::fromUtf16(line))
                << text.toStdString();
        }
        EXPECT_TRUE(text.contains(u"Subtract line %1 from line %2"_s.arg(QString::fromUtf16(c.Regular),
                                                                        QString::fromUtf16(c.Tentative))))
            << text.toStdString();
        TFedPageProbe form8801(u"TFmz88012"_s);
        form8801.Print();
        EXPECT_TRUE(form8801.Text().contains(
            u"%1 Form 1041, Schedule I, line %2"_s.arg(c.Year).arg(QString::fromUtf16(c.Tentative))))
            << form8801.Text().toStdString();
    }
}

}  // namespace
