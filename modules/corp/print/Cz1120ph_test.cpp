// Schedule PH page 2's slots: the five largest shareholders, and the rental
// properties while the page holds them.
#include "host/app/DmCommon.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Cz1120phPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Dm1120PH, nullptr);
        P.soPHSH->Clear(true);
        P.soPHExcessExp->Clear(true);
    }
    QString Slot(int n) const { return DmCommon->cePrint(n)->Text(); }
    void Shareholder(int n, const char16_t* state = u"NY")
    {
        const int row = P.soPHSH->AddRow();
        const auto set = [&](const char16_t* column, const QString& text) {
            P.soPHSH->GetSchItem(row, column)->SetText(text);
        };
        set(u"Name", u"Holder "_s + QString::number(n));
        set(u"Address", QString::number(n) + u" Main St"_s);
        set(u"City", u"Albany"_s);
        set(u"State", QString::fromUtf16(state));
        set(u"Zip", u"12207"_s);
        set(u"Province", u"Ontario"_s);
        set(u"Country", u"CA"_s);
        set(u"ForZip", u"K1A 0B1"_s);
        set(u"Preferred", QString::number(10 + n));
        set(u"Common", QString::number(20 + n));
    }
    void Properties(int count)
    {
        for (int k = 0; k < count; ++k) {
            const int row = P.soPHExcessExp->AddRow();
            const char16_t* columns[] = {u"Description", u"DateAcq", u"Cost", u"Depreciation",
                                         u"Repairs",     u"TotExp",  u"Rent", u"Excess"};
            for (int n = 0; n < 8; ++n)
                P.soPHExcessExp->GetSchItem(row, columns[n])->SetText(u"p%1c%2"_s.arg(k).arg(n));
        }
    }

    TCorpPageBed Bed;
    TDm1120PH& P = *Dm1120PH;
};

TEST_F(Cz1120phPrint, FiveShareholdersPrintTheSixthIsLeftOff)
{
    for (int n = 1; n <= 6; ++n)
        Shareholder(n, n == 2 ? u"OC" : u"NY");
    P.Print1120ph2Print(nullptr);
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Slot(4 * r + 1), u"Holder "_s + QString::number(r + 1));
        EXPECT_EQ(Slot(4 * r + 2), QString::number(r + 1) + u" Main St"_s);
        EXPECT_EQ(Slot(4 * r + 3), QString::number(11 + r));
        EXPECT_EQ(Slot(4 * r + 4), QString::number(21 + r));
        // A shareholder abroad keeps the country of the address.
        EXPECT_EQ(Slot(69 + r), r == 1 ? cpcz(u"Albany"_s, u"Ontario"_s, u"CA"_s, u"K1A 0B1"_s)
                                       : csz(u"Albany"_s, u"NY"_s, u"12207"_s));
    }
    EXPECT_EQ(Slot(74), QString());
}

TEST_F(Cz1120phPrint, SixPropertiesPrintASeventhSendsThemToTheStatement)
{
    Properties(6);
    DmCommon->cePrint(21)->SetText(u"left by another page"_s);
    P.Print1120ph2Print(nullptr);
    for (int k = 0; k < 6; ++k)
        for (int n = 0; n < 8; ++n)
            EXPECT_EQ(Slot(21 + 8 * k + n), u"p%1c%2"_s.arg(k).arg(n));

    Properties(1);
    P.Print1120ph2Print(nullptr);
    EXPECT_EQ(Slot(21), u"Sch attached"_s);
    for (int slot = 22; slot <= 68; ++slot)
        EXPECT_EQ(Slot(slot), QString()) << "slot " << slot;
}

TEST_F(Cz1120phPrint, ThePagesPrintEventsAndClass)
{
    Properties(1);
    Bed.Forms().Print1120ph2->DoOnPrint();
    EXPECT_EQ(Slot(21), u"p0c0"_s);
    EXPECT_EQ(Bed.Forms().Print1120ph1->GetFormClass(), u"TFmCz1120ph1_15"_s);
}

}  // namespace
