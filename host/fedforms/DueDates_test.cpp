#include "host/fedforms/DueDates.h"

#include "host/runtime/util/DateFuncs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::string S(const QString& text) { return text.toStdString(); }

// ---------------------------------------------------------------- disaster relief

struct TPostponeCase {
    const char16_t* Due;
    const char16_t* State;
    const char16_t* Expected;
};

void PrintTo(const TPostponeCase& c, std::ostream* out)
{
    *out << S(QString::fromUtf16(c.Due)) << " in \"" << S(QString::fromUtf16(c.State)) << '"';
}

class DisasterPostponement : public testing::TestWithParam<TPostponeCase> {};

TEST_P(DisasterPostponement, MovesADueDateInsideAReliefOfTheState)
{
    const TPostponeCase& c = GetParam();
    EXPECT_EQ(S(PostponeForDisaster(QString::fromUtf16(c.Due), QString::fromUtf16(c.State))),
              S(QString::fromUtf16(c.Expected)));
}

INSTANTIATE_TEST_SUITE_P(
    Reliefs, DisasterPostponement,
    testing::Values(
        // Helene: a fiscal year ending June 30, 2024 in Florida.
        TPostponeCase{u"11/15/24", u"FL", u"05/01/25"}, TPostponeCase{u"11/15/2024", u"FL", u"05/01/2025"},
        TPostponeCase{u"11/15/24", u"fl", u"05/01/25"},
        // No state known: any relief.
        TPostponeCase{u"11/15/24", u"", u"05/01/25"},
        // Outside every relief of the state.
        TPostponeCase{u"11/15/24", u"NY", u"11/15/24"}, TPostponeCase{u"11/15/24", u"CA", u"11/15/24"},
        // Beryl reaches Texas, Helene does not.
        TPostponeCase{u"11/15/24", u"TX", u"02/03/25"},
        // Debby's postponed date falls inside Helene's relief and moves on with it.
        TPostponeCase{u"09/16/24", u"FL", u"05/01/25"},
        // The postponed date itself and the day before the relief begins stay.
        TPostponeCase{u"05/01/25", u"FL", u"05/01/25"}, TPostponeCase{u"09/22/24", u"NC", u"09/22/24"},
        TPostponeCase{u"09/25/24", u"NC", u"05/01/25"},
        // Ida, Ian and Fiona, Idalia, the Los Angeles fires.
        TPostponeCase{u"11/15/21", u"LA", u"01/03/22"}, TPostponeCase{u"11/15/21", u"PA", u"01/03/22"},
        TPostponeCase{u"11/15/21", u"FL", u"11/15/21"}, TPostponeCase{u"11/15/22", u"PR", u"02/15/23"},
        TPostponeCase{u"11/15/22", u"SC", u"02/15/23"}, TPostponeCase{u"11/15/23", u"GA", u"02/15/24"},
        TPostponeCase{u"05/15/25", u"CA", u"10/15/25"},
        // Not a date.
        TPostponeCase{u"", u"FL", u""}, TPostponeCase{u"11/31/24", u"FL", u"11/31/24"}));

TEST(DisasterPostponement, EveryReliefEndsAfterItBeginsAndNamesItsStates)
{
    for (const TDisasterRelief& relief : DisasterReliefs()) {
        EXPECT_LT(relief.Start, relief.PostponedTo) << relief.Name;
        EXPECT_FALSE(relief.States.isEmpty()) << relief.Name;
        for (const QString& state : relief.States)
            EXPECT_EQ(state.size(), 2) << relief.Name;
    }
}

struct TSeasonCase {
    const char16_t* State;
    int ReturnYear;
    bool Qualifies;
};

void PrintTo(const TSeasonCase& c, std::ostream* out)
{
    *out << '"' << S(QString::fromUtf16(c.State)) << "\" " << c.ReturnYear;
}

class FilingSeasonRelief : public testing::TestWithParam<TSeasonCase> {};

TEST_P(FilingSeasonRelief, IsAReliefOfTheStateInsideTheReturnsFilingSeason)
{
    const TSeasonCase& c = GetParam();
    EXPECT_EQ(DisasterReliefCoversFilingSeason(QString::fromUtf16(c.State), c.ReturnYear), c.Qualifies);
}

INSTANTIATE_TEST_SUITE_P(
    ByStateAndYear, FilingSeasonRelief,
    testing::Values(TSeasonCase{u"FL", 2023, true}, TSeasonCase{u"FL", 2024, true}, TSeasonCase{u"FL", 2019, false},
                    // Ida's relief ran into January 2022: the 2020 and 2021 returns.
                    TSeasonCase{u"NY", 2020, true}, TSeasonCase{u"NY", 2021, true}, TSeasonCase{u"NY", 2022, false},
                    // The fires of January 2025 reach the extended due date of a 2023 return.
                    TSeasonCase{u"CA", 2023, true}, TSeasonCase{u"CA", 2022, false},
                    TSeasonCase{u"TX", 2021, false}, TSeasonCase{u"", 2019, false}, TSeasonCase{u"", 2024, true},
                    TSeasonCase{u"FL", 0, false}));

// ---------------------------------------------------------------- the pandemic

TEST(CoronaVirusPostponement, MovesAprilFirstToJulyFourteenth2020ToJulyFifteenth)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"03/31/20", u"03/31/20"}, {u"04/01/20", u"07/15/20"},     {u"05/15/20", u"07/15/20"},
        {u"07/14/20", u"07/15/20"}, {u"07/15/20", u"07/15/20"},     {u"05/15/21", u"05/15/21"},
        {u"05/15/2020", u"07/15/2020"}, {u"not a date", u"not a date"},
    };
    for (const auto& [due, expected] : cases)
        EXPECT_EQ(S(PostponeForCoronaVirus(QString::fromUtf16(due))), S(QString::fromUtf16(expected)))
            << S(QString::fromUtf16(due));
}

// ---------------------------------------------------------------- April 15 on a Friday

TEST(BumpupFriday415, MovesAFridayAprilFifteenthBeforeTheObservedHolidayToMonday)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"04/15/22", u"04/18/22"},     {u"04/15/2011", u"04/18/2011"},
        {u"04/18/22", u"04/18/22"},     {u"04/15/24", u"04/15/24"},  // a Monday
        {u"05/15/22", u"05/15/22"},     {u"", u""},
    };
    for (const auto& [due, expected] : cases)
        EXPECT_EQ(S(BumpupFriday415Rule(QString::fromUtf16(due))), S(QString::fromUtf16(expected)))
            << S(QString::fromUtf16(due));
}

TEST(BumpupFriday415, AgreesWithTheBusinessDayRule)
{
    // The business-day rule already knows the District's holiday; applied
    // after it, the April 15 rule changes nothing.
    const QString businessDay = GoodBusinessDay(u"04/15/22"_s, 1);
    EXPECT_EQ(S(businessDay), "04/18/22");
    EXPECT_EQ(S(BumpupFriday415Rule(businessDay)), "04/18/22");
}

}  // namespace
