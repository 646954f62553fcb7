// The demo 990-T clients opened through the module as a preparer opens them.
#include "modules/exempt/module/Ret990.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Demo990T, TheMuseumAndTheTrustOpenAsFormsOf990T)
{
    const struct {
        const char16_t* Client;
        const char16_t* Name;
        const char16_t* Type;
        int Activities;
    } cases[] = {
        {u"BAYSIDEM", u"Bayside Maritime Museum", u"501(c) corporation", 2},
        {u"MILLWORK", u"Millworkers' Benefit Trust", u"501(c) trust", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Client).toStdString());
        TDemo990Client demo;
        demo.Client = QString::fromUtf16(c.Client);
        ASSERT_TRUE(demo.Open());
        EXPECT_EQ(DmNClc->ceGenReturnType->Text(), u"990T"_s);
        EXPECT_EQ(DmNClc->ceGenName->Text(), QString::fromUtf16(c.Name));
        ASSERT_NE(Dm990T, nullptr);
        EXPECT_EQ(Dm990T->ceGenTType->Text(), QString::fromUtf16(c.Type));
        EXPECT_EQ(Dm990T->so990TSchA->RowCount(), c.Activities);
        EXPECT_TRUE(demo.Close());
    }
}
