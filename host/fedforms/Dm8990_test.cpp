#include "host/fedforms/Dm8990.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Dm8990, GrossReceiptsThresholdOfEachYear)
{
    const std::pair<int, std::optional<qint64>> years[] = {
        {2018, std::nullopt}, {2019, 26'000'000}, {2021, 26'000'000}, {2022, 27'000'000},
        {2023, 29'000'000},   {2024, 30'000'000}, {2025, std::nullopt},
    };
    for (const auto& [year, threshold] : years)
        EXPECT_EQ(TDm8990::GrossReceiptsThreshold(year), threshold) << year;
}

TEST(Dm8990, TheLimitOnAdjustedTaxableIncome)
{
    struct TCase {
        const char* Name;
        const char16_t *Interest, *CarriedIn, *FloorPlan, *InterestIncome, *Adjust, *TaxableIncome;
        const char16_t *ATI, *Allowed, *CarryForward;
    } cases[] = {
        {"no interest, no figures", u"", u"", u"", u"", u"", u"500000", u"", u"", u""},
        {"within the limit", u"100000", u"", u"", u"", u"", u"500000", u"600000", u"100000", u"0"},
        {"limited, carried interest in", u"200000", u"50000", u"", u"", u"", u"300000", u"500000", u"150000", u"100000"},
        // Interest income leaves the ATI but raises the limit by as much.
        {"interest income", u"200000", u"", u"", u"40000", u"", u"300000", u"460000", u"178000", u"22000"},
        {"floor plan interest is always allowed", u"200000", u"", u"30000", u"", u"", u"300000", u"500000", u"180000", u"50000"},
        {"adjusted taxable income never below zero", u"50000", u"", u"", u"", u"-900000", u"100000", u"0", u"0", u"50000"},
    };
    for (const TCase& c : cases) {
        TDm8990 f;
        f.ce8990BusIntExp->SetText(QString::fromUtf16(c.Interest));
        f.ce8990PYDisallowed->SetText(QString::fromUtf16(c.CarriedIn));
        f.ce8990FloorPlan->SetText(QString::fromUtf16(c.FloorPlan));
        f.ce8990BusIntInc->SetText(QString::fromUtf16(c.InterestIncome));
        f.ce8990ATIAdjust->SetText(QString::fromUtf16(c.Adjust));
        f.ce8990GrossReceipts->SetText(u"50000000"_s);
        f.Calc8990ATI(2023, [&] {
            f.ce8990TaxableIncome->SetText(QString::fromUtf16(c.TaxableIncome));
            f.ce8990IntDeducted->SetText(QString::fromUtf16(c.Interest));
        });
        EXPECT_EQ(f.ce8990ATI->Text(), QString::fromUtf16(c.ATI)) << c.Name;
        EXPECT_EQ(f.ce8990Allowed->Text(), QString::fromUtf16(c.Allowed)) << c.Name;
        EXPECT_EQ(f.ce8990CarryForward->Text(), QString::fromUtf16(c.CarryForward)) << c.Name;
    }
}

TEST(Dm8990, AYearWithoutFiguresIsRefusedNamingIt)
{
    TDm8990 f;
    f.ce8990BusIntExp->SetText(u"1000"_s);
    try {
        f.Calc8990BusIntExp(2025);
        FAIL() << "2025 has no threshold here";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"2025"_s)) << e.Message().toStdString();
    }
    // 2020's limit was 50 % unless elected out: not guessed.
    f.ce8990GrossReceipts->SetText(u"90000000"_s);
    EXPECT_THROW(f.Calc8990ATI(2020, {}), Exception);
    // A taxpayer exempt by its receipts needs no limit of the year.
    f.ce8990GrossReceipts->SetText(u"1000000"_s);
    f.Calc8990ATI(2020, {});
    EXPECT_EQ(f.ce8990Allowed->Text(), u"1000"_s);
    f.ce8990TaxShelter->SetText(u"Y"_s);
    EXPECT_THROW(f.Calc8990ATI(2020, {}), Exception) << "a tax shelter is never exempt";
}

TEST(Dm8990, DisallowedInterestIsNextYearsCarryforward)
{
    TDm8990 f;
    f.ce8990BusIntExp->SetText(u"200000"_s);
    f.ce8990PYDisallowed->SetText(u"10000"_s);
    f.ce8990GrossReceipts->SetText(u"50000000"_s);
    f.Calc8990ATI(2024, [&] {
        f.ce8990TaxableIncome->SetText(u"100000"_s);
        f.ce8990IntDeducted->SetText(u"210000"_s);
    });
    ASSERT_EQ(f.ce8990CarryForward->Text(), u"117000"_s);
    f.Rollover();
    EXPECT_EQ(f.ce8990PYDisallowed->Text(), u"117000"_s);
    EXPECT_TRUE(f.ce8990BusIntExp->IsEmpty());
    EXPECT_TRUE(f.ce8990GrossReceipts->IsEmpty());
}
