#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcItem.h"

#include <gtest/gtest.h>

namespace {

struct TElements {
    TCalcElement A{QStringLiteral("a")}, B{QStringLiteral("b")}, C{QStringLiteral("c")};
    TElements(const char* a, const char* b, const char* c = "")
    {
        A.SetText(QString::fromUtf8(a));
        B.SetText(QString::fromUtf8(b));
        C.SetText(QString::fromUtf8(c));
    }
};

TEST(CalcHelpers, AddEmIsEmptyOnlyWhenNothingContributes)
{
    struct {
        const char *A, *B, *C, *Sum;
    } cases[] = {
        {"", "", "", ""},
        {" ", "", "", ""},
        {"0", "", "", "0"},
        {"5", "-7", "", "-2"},
        {"1,000", "2000", "3000", "6000"},
        {"3000000000", "3000000000", "", "6000000000"},  // no 32-bit wrap
    };
    for (const auto& c : cases) {
        TElements e(c.A, c.B, c.C);
        EXPECT_EQ(AddEm({&e.A, &e.B, &e.C}), QString::fromUtf8(c.Sum)) << c.A << " " << c.B << " " << c.C;
    }
}

TEST(CalcHelpers, SubtractKeepsOrStopsAtZero)
{
    struct {
        const char *A, *B;
        int Mode;
        const char* Result;
    } cases[] = {
        {"", "", -1, ""},      {"", "", 0, ""},       {"100", "30", -1, "70"}, {"30", "100", -1, "-70"},
        {"30", "100", 0, "0"}, {"", "100", -1, "-100"}, {"100", "", 0, "100"}, {"30", "100", 1, "-70"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Subtract(QString::fromUtf8(c.A), QString::fromUtf8(c.B), c.Mode), QString::fromUtf8(c.Result))
            << c.A << " - " << c.B << " mode " << c.Mode;
        TElements e(c.A, c.B);
        EXPECT_EQ(Subtract(&e.A, &e.B, c.Mode), QString::fromUtf8(c.Result));
    }
}

TEST(CalcHelpers, RoundItTakesHalvesAwayFromZero)
{
    struct {
        double Value;
        qint64 Rounded;
    } cases[] = {
        {0.0, 0},      {0.49, 0},         {0.5, 1},          {-0.5, -1},           {2.5, 3},
        {-2.5, -3},    {1.4999, 1},       {0.35 * 10, 4},    {1234.5, 1235},       {-1234.49, -1234},
        {0.15 * 10, 2}, {2592.45, 2592}, {9.0e15 + 0.0, 9000000000000000LL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundIt(c.Value), c.Rounded) << c.Value;
}

TEST(CalcHelpers, MultiplyRoundsToWholeDollars)
{
    EXPECT_EQ(Multiply(QStringLiteral("12345"), 0.21), QStringLiteral("2592"));
    EXPECT_EQ(Multiply(QStringLiteral("7"), 0.5), QStringLiteral("4"));
    EXPECT_EQ(Multiply(QStringLiteral("-7"), 0.5), QStringLiteral("-4"));
    EXPECT_EQ(Multiply(QString(), 0.5), QString());
}

TEST(CalcHelpers, OverrideWinsWhenNotEmpty)
{
    struct {
        const char *Calc, *Ovr, *Result;
    } cases[] = {{"100", "", "100"}, {"100", "0", "0"}, {"100", "250", "250"}, {"", "", ""}, {"100", "  ", "100"}};
    for (const auto& c : cases) {
        TElements e(c.Calc, c.Ovr);
        EXPECT_EQ(clcOvr(&e.A, &e.B), QString::fromUtf8(c.Result)) << c.Calc << " / " << c.Ovr;
        EXPECT_EQ(clcOvrS(QString::fromUtf8(c.Calc), QString::fromUtf8(c.Ovr)), QString::fromUtf8(c.Result));
    }
}

TEST(CalcHelpers, NullConventions)
{
    EXPECT_EQ(NumberOrNull(0), QString());
    EXPECT_EQ(NumberOrNull(-5), QStringLiteral("-5"));
    EXPECT_EQ(PositiveOrNull(-5), QString());
    EXPECT_EQ(PositiveOrNull(0), QString());
    EXPECT_EQ(PositiveOrNull(5000000000LL), QStringLiteral("5000000000"));
    EXPECT_EQ(min(-3, 2), -3);
    EXPECT_EQ(max(5000000000LL, 2), 5000000000LL);
}

TEST(CalcHelpers, BlankOutAndRawDate)
{
    TElements e("1", "04/15/24", "x");
    EXPECT_EQ(RawDate(&e.B), QStringLiteral("04/15/24"));
    EXPECT_EQ(RawDate(&e.C), QString());
    BlankOutElements({&e.A, &e.B});
    EXPECT_TRUE(IsEmpty(&e.A));
    EXPECT_TRUE(IsEmpty(&e.B));
    EXPECT_FALSE(IsEmpty(&e.C));
}

}  // namespace
