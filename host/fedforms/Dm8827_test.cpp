#include "host/fedforms/Dm4626.h"
#include "host/fedforms/Dm8827.h"

#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// IRC 53: the minimum tax credit carries until it is used.
TEST(Fed8827, RolloverCarriesTheCreditLeft)
{
    struct TCase {
        const char16_t *Available, *Room, *Next;
    };
    const TCase cases[] = {
        {u"5000", u"1200", u"3800"},
        {u"5000", u"9000", u"0"},
        {u"5000", u"-300", u"5000"},  // no room this year: all of it carries
        {u"", u"9000", u""},
    };
    for (const TCase& c : cases) {
        TDm8827 form;
        form.ce8827Available->SetText(QString::fromUtf16(c.Available));
        form.Calc8827([&] { form.ce8827RegTax->SetText(QString::fromUtf16(c.Room)); });
        form.Rollover();
        EXPECT_EQ(form.ce8827Available->Text(), QString::fromUtf16(c.Next))
            << QString::fromUtf16(c.Available).toStdString() << "/" << QString::fromUtf16(c.Room).toStdString();
    }
}

TEST(Fed8827, RolloverRefusesWhatAFullerLayoutKeeps)
{
    TDm8827 form;
    form.ce8827Available->SetText(u"5000"_s);
    form.io8827->Extra()[u"7"_s] = u"2019"_s;
    EXPECT_THROW(form.Rollover(), Exception);
    EXPECT_EQ(form.ce8827Available->Text(), u"5000"_s) << "nothing changed by a refusal";
}

TEST(Fed4626, RolloverEmptiesTheYearsEntries)
{
    TDm4626 form;
    form.ce4626TentMinTax->SetText(u"250000"_s);
    // The plain Form 1118 lines an earlier build kept here were the year's too.
    form.io1118Old->Field(3)->SetText(u"9000"_s);
    form.Rollover();
    EXPECT_TRUE(form.ce4626TentMinTax->IsEmpty());
    EXPECT_TRUE(form.io1118Old->Field(3)->IsEmpty());

    form.ce4626TentMinTax->SetText(u"250000"_s);
    form.io4626->Extra()[u"12"_s] = u"150000"_s;  // a financial statement loss carryover of a fuller layout
    EXPECT_THROW(form.Rollover(), Exception);
    EXPECT_EQ(form.ce4626TentMinTax->Text(), u"250000"_s);
}
