#include "host/app/Programs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Programs, ClientTypeLeadsToItsProgram)
{
    struct TCase {
        char16_t Type;
        int Program;
    };
    const TCase cases[] = {
        {u'C', prCorporation}, {u'S', prPassThrough}, {u'I', prIndividual}, {u'P', prPassThrough},
        {u'p', prPassThrough}, {u'F', prFiduciary},   {u'E', prExempt},     {u'e', prExempt},
        {u'N', 0},  // 'N' is a file letter
        {u'K', 0},  // and so is 'K'
        {u'D', 0},             {u'X', 0},              {u'\0', 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ProgramOfClientType(QChar(c.Type)), c.Program) << char(c.Type);
}

// The exempt-organization program files its data under 'N' but serves
// clients of type 'E': the two letters must not be confused.
TEST(Programs, FileLetterIsNotClientType)
{
    const TProgramInfo* exempt = FindProgram(prExempt);
    ASSERT_NE(exempt, nullptr);
    EXPECT_EQ(exempt->Letter, u'N');
    EXPECT_EQ(exempt->ClientTypes, u"E"_s);
    const TProgramInfo* passThrough = FindProgram(prPassThrough);
    ASSERT_NE(passThrough, nullptr);
    EXPECT_EQ(passThrough->Letter, u'K');
    EXPECT_EQ(passThrough->ModuleName, u"Tovin24"_s);
    EXPECT_EQ(FindProgram(13), nullptr);
    EXPECT_EQ(FindProgram(0), nullptr);
}

// New clients are offered only in the types whose program is shipped: a
// client of any other type could be made but never opened.
TEST(Programs, ShippedClientTypesAreThoseWithAModule)
{
    EXPECT_EQ(ShippedClientTypes(), u"CEPS"_s);
}

}  // namespace
