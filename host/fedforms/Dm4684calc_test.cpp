#include "host/fedforms/Dm4684calc.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

TEST(Dm4684, ComputesTheGainOrLossOfTheProperty)
{
    // Entries: lines 20, 21, 23, 24 and the total destruction mark.
    // Results: lines 22, 25, 26, 27, the total gain and line 28.
    struct TCase {
        const char* Name;
        std::array<const char16_t*, 5> In;
        std::array<const char16_t*, 6> Out;
    };
    const TCase cases[] = {
        {"nothing entered", {u"", u"", u"", u"", u""}, {u"", u"", u"", u"", u"", u""}},
        {"the decline in value is the smaller",
         {u"10000", u"2000", u"9000", u"3000", u""},
         {u"", u"6000", u"6000", u"4000", u"", u"4000"}},
        {"the basis is the smaller",
         {u"5000", u"1000", u"9000", u"1000", u""},
         {u"", u"8000", u"5000", u"4000", u"", u"4000"}},
        {"totally destroyed: the basis, whatever the values",
         {u"5000", u"1000", u"9000", u"8000", u"Y"},
         {u"", u"1000", u"5000", u"4000", u"", u"4000"}},
        {"destruction answered No",
         {u"5000", u"1000", u"9000", u"8000", u"N"},
         {u"", u"1000", u"1000", u"0", u"", u"0"}},
        {"reimbursed above the basis: a gain and no loss",
         {u"3000", u"4500", u"6000", u"0", u""},
         {u"1500", u"6000", u"3000", u"0", u"1500", u"0"}},
        {"reimbursed exactly the basis",
         {u"3000", u"3000", u"", u"", u"Y"},
         {u"", u"", u"3000", u"0", u"", u"0"}},
    };
    TDm4684 dm;
    ASSERT_EQ(Dm4684, &dm);
    const std::array<TCalcElement*, 5> in = {dm.ce4684Line20, dm.ce4684Line21, dm.ce4684Line23, dm.ce4684Line24,
                                             dm.ce4684Destroyed};
    const std::array<TCalcElement*, 6> out = {dm.ce4684Line22, dm.ce4684Line25,  dm.ce4684Line26,
                                              dm.ce4684Line27, dm.ce4684TotGain, dm.ce4684Line28};
    for (const TCase& c : cases) {
        for (size_t i = 0; i < in.size(); ++i)
            in[i]->SetText(QString::fromUtf16(c.In[i]));
        dm.Calc4684();
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_EQ(out[i]->Text(), QString::fromUtf16(c.Out[i])) << c.Name << ": " << out[i]->Name().toStdString();
        for (size_t i = 0; i < in.size(); ++i)
            EXPECT_EQ(in[i]->Text(), QString::fromUtf16(c.In[i])) << c.Name << ": " << in[i]->Name().toStdString();
    }
}

}  // namespace
