#include "host/fedforms/pages/Fm8916APage.h"

#include "host/fedforms/DmSchM3.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/forms/PageForm.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A figure typed on the page is a cell of the part's fixed rows; the page
// shows what the module figures from it, and is in use from the first entry.
TEST(Form8916APage, TypedColumnsMakeTheLinesAndTotalsShown)
{
    TDmSchM3 m3;
    QObject owner;
    auto* info = new TQoformInfo(&owner);
    ASSERT_TRUE(AttachFedFormPage(info, u"8916A"_s));
    EXPECT_EQ(info->GetFormClass(), u"TFmFed8916A"_s);
    EXPECT_FALSE(info->InUse());

    ResolveCalcPath(u"DmSchM3.so8916AIntExp.Hybrid.#0"_s)->SetText(u"900"_s);
    ResolveCalcPath(u"DmSchM3.so8916AIntExp.OtherInterest.#1"_s)->SetText(u"-150"_s);
    EXPECT_TRUE(info->InUse());
    EXPECT_EQ(m3.so8916ACOG->RowCount(), 0);
    m3.Calc8916A();
    EXPECT_EQ(ResolveCalcPath(u"DmSchM3.so8916AIntExp.Hybrid.#3"_s)->Text(), u"900"_s);
    EXPECT_EQ(ResolveCalcPath(u"DmSchM3.so8916AIntExp.Total.#3"_s)->Text(), u"750"_s);
    EXPECT_EQ(ResolveCalcPath(u"DmSchM3.so8916AIntExp.Total.#1"_s)->Text(), u"-150"_s);
}
