/*
 * Drives Form 4952's calculation through a table of cases on one module. Each case types eight
 * entries into the entry elements and runs Calc4952. It then compares the eight calculated lines
 * and checks that every entry still reads as typed. A failure names the case and the element.
 */
#include "host/fedforms/Dm4952calc.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

TEST(Dm4952, ComputesTheFormsLinesFromTheEntries)
{
    // Entries: lines 1, 2, 4a, 4b, 4d, the net capital gain, 4g, 5.
    // Results: lines 3, 4c, 4e, 4f, 4h, 6, 7, 8.
    struct TCase {
        const char* Name;
        std::array<const char16_t*, 8> In;
        std::array<const char16_t*, 8> Out;
    };
    const TCase cases[] = {
        {"nothing entered",
         {u"", u"", u"", u"", u"", u"", u"", u""},
         {u"", u"", u"", u"", u"", u"", u"", u""}},
        {"every line",
         {u"5000", u"1000", u"4000", u"1000", u"2000", u"1500", u"500", u"400"},
         {u"6000", u"3000", u"1500", u"500", u"4000", u"3600", u"2400", u"3600"}},
        {"income above the interest: all of it deducted",
         {u"1000", u"", u"5000", u"", u"", u"", u"", u""},
         {u"1000", u"5000", u"", u"", u"5000", u"5000", u"0", u"1000"}},
        {"interest without investment income: all of it carried",
         {u"800", u"", u"", u"", u"", u"", u"", u""},
         {u"800", u"", u"", u"", u"", u"", u"800", u"0"}},
        {"dividends above the income and expenses above it: no net income",
         {u"1000", u"", u"2000", u"2500", u"", u"", u"", u"300"},
         {u"1000", u"0", u"", u"", u"0", u"0", u"1000", u"0"}},
        {"a gain smaller than the net capital gain",
         {u"", u"", u"", u"", u"3000", u"5000", u"", u""},
         {u"", u"", u"3000", u"0", u"0", u"0", u"0", u"0"}},
        {"a capital loss entered as the net capital gain",
         {u"", u"", u"", u"", u"3000", u"-200", u"", u""},
         {u"", u"", u"0", u"3000", u"3000", u"3000", u"0", u"0"}},
        {"a net loss on dispositions",
         {u"", u"", u"", u"", u"-700", u"", u"", u""},
         {u"", u"", u"0", u"0", u"0", u"0", u"0", u"0"}},
    };
    TDm4952 dm;
    // Constructing the module sets the global Dm4952 to it.
    ASSERT_EQ(Dm4952, &dm);
    const std::array<TCalcElement*, 8> in = {dm.ce4952Line1,  dm.ce4952Line2,      dm.ce4952Line4a, dm.ce4952Line4b,
                                             dm.ce4952Line4d, dm.ce4952NetCapGain, dm.ce4952Line4g, dm.ce4952Line5};
    const std::array<TCalcElement*, 8> out = {dm.ce4952Line3,  dm.ce4952Line4c, dm.ce4952Line4e, dm.ce4952Line4f,
                                              dm.ce4952Line4h, dm.ce4952Line6,  dm.ce4952Line7,  dm.ce4952Line8};
    for (const TCase& c : cases) {
        // Every entry is rewritten in each case, the empty ones included, so nothing carries over
        // from the case before on the one shared module.
        for (size_t i = 0; i < in.size(); ++i)
            in[i]->SetText(QString::fromUtf16(c.In[i]));
        dm.Calc4952();
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_EQ(out[i]->Text(), QString::fromUtf16(c.Out[i])) << c.Name << ": " << out[i]->Name().toStdString();
        for (size_t i = 0; i < in.size(); ++i)
            EXPECT_EQ(in[i]->Text(), QString::fromUtf16(c.In[i])) << c.Name << ": " << in[i]->Name().toStdString();
    }
}

}  // namespace
