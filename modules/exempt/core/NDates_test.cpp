/*
 * Google Test cases for the exempt-status predicates, due months, due dates, disaster relief and
 * the tax-year dates. Each test makes its own TDmNClc, plus a TDm990T where the 990-T's answers
 * matter, and the free functions find them as DmNClc and by calc path; a test that makes none
 * checks what happens without them. TRecordedNeighbours fills the federal callbacks so that each
 * call is logged in Calls, and the due-date callbacks tag their result. That lets a test check
 * both the order of calls and the value passed along. Parameterised suites define PrintTo so a
 * failing case prints its inputs.
 */
#include "modules/exempt/core/NDates.h"

#include "host/app/DmCommon.h"
#include "host/app/TaxInterface.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/ExemptNeighbours_fixture.h"
#include "modules/exempt/core/QuotedText_fixture.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------- exempt status

struct TStatusCase {
    const char16_t* Status;
    // Expected results of the four predicates, in the same order the table below lists them.
    bool IsC3, IsC4, Is4947, c3;
};

// Google Test calls this overload to name a failing case by its status.
void PrintTo(const TStatusCase& c, std::ostream* out) { *out << U(c.Status); }

class ExemptStatus : public testing::TestWithParam<TStatusCase> {};

TEST_P(ExemptStatus, DecidesTheOrganizationsKind)
{
    const TStatusCase& c = GetParam();
    // A fresh module for each case, so no status carries over between cases.
    TDmNClc n;
    n.ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
    EXPECT_EQ(n.ExemptStatus(), QString::fromUtf16(c.Status));
    EXPECT_EQ(n.IsC3(), c.IsC3);
    EXPECT_EQ(n.IsC4(), c.IsC4);
    EXPECT_EQ(n.Is4947(), c.Is4947);
    EXPECT_EQ(n.c3(), c.c3);
}

// Columns are the status text, then IsC3, IsC4, Is4947 and c3. Of the five IsC3 statuses, only
// 501(c)(3) is also c3.
INSTANTIATE_TEST_SUITE_P(Statuses, ExemptStatus,
                         testing::Values(TStatusCase{u"501(c)(3)", true, false, false, true},
                                         // treated as 501(c)(3) for Schedule A, but no expense split
                                         TStatusCase{u"501(e)", true, false, false, false},
                                         TStatusCase{u"501(f)", true, false, false, false},
                                         TStatusCase{u"501(k)", true, false, false, false},
                                         TStatusCase{u"501(n)", true, false, false, false},
                                         TStatusCase{u"501(c)(4)", false, true, false, true},
                                         TStatusCase{u"4947(a)(1)", false, false, true, true},
                                         TStatusCase{u"501(c)(5)", false, false, false, false},
                                         TStatusCase{u"527", false, false, false, false},
                                         // exact texts only
                                         TStatusCase{u"501(c)(3) ", false, false, false, false},
                                         TStatusCase{u"501(C)(3)", false, false, false, false},
                                         TStatusCase{u"", false, false, false, false}));

TEST(ExemptStatus, Doing990IsEveryReturnTypeButThe990T)
{
    TDmNClc n;
    // "990t" counts as a 990 because Doing990 compares against the exact text "990T". Empty also
    // counts as a 990.
    for (const auto& [type, doing990] : {std::pair{u"990", true}, std::pair{u"", true}, std::pair{u"990T", false},
                                         std::pair{u"990t", true}}) {
        n.ceGenReturnType->SetText(QString::fromUtf16(type));
        EXPECT_EQ(n.Doing990(), doing990) << QString::fromUtf16(type).toStdString();
    }
}

// ---------------------------------------------------------------- due months

struct TDueMonthsCase {
    // ReturnType goes to the return, FormType to the call, and TType and ExemptSection to the
    // 990-T module.
    const char16_t* ReturnType;
    const char16_t* FormType;
    const char16_t* TType;
    const char16_t* ExemptSection;
    int Months;
};

void PrintTo(const TDueMonthsCase& c, std::ostream* out)
{
    *out << "return " << U(c.ReturnType) << ", form " << U(c.FormType) << ", " << U(c.TType) << ", "
         << U(c.ExemptSection);
}

class DueMonths : public testing::TestWithParam<TDueMonthsCase> {};

TEST_P(DueMonths, FollowTheFormAndThe990TOrganization)
{
    const TDueMonthsCase& c = GetParam();
    TDmNClc n;
    // Making a TDm990T gives the "Dm990T..." calc paths something to find.
    TDm990T t;
    n.ceGenReturnType->SetText(QString::fromUtf16(c.ReturnType));
    t.ceGenTType->SetText(QString::fromUtf16(c.TType));
    t.ceGenTExmptSec->SetText(QString::fromUtf16(c.ExemptSection));
    EXPECT_EQ(GetDueMonthsAfterFYEnd(QString::fromUtf16(c.FormType)), c.Months);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DueMonths,
    testing::Values(
        // the 990 family: the fifth month, whatever the 990-T says
        TDueMonthsCase{u"990", u"", u"401(a) trust", u"408(e)", 5}, TDueMonthsCase{u"", u"", u"", u"", 5},
        // asked for the 990-T on a 990 return, or a 990-T return asked without a form type
        TDueMonthsCase{u"990", u"T", u"401(a) trust", u"501(a)", 4},
        TDueMonthsCase{u"990T", u"", u"401(a) trust", u"501(a)", 4},
        TDueMonthsCase{u"990", u"990T", u"401(a) trust", u"", 4},
        // employees' trusts and individual accounts: the fourth month
        TDueMonthsCase{u"990", u"T", u"Other trust", u"408(e)", 4},
        TDueMonthsCase{u"990", u"T", u"Other trust", u"220(e)", 4},
        TDueMonthsCase{u"990", u"T", u"Other trust", u"408A", 4},
        TDueMonthsCase{u"990", u"T", u"Other trust", u"530(a)", 4},
        TDueMonthsCase{u"990", u"T", u"Other trust", u"529(a)", 5},
        TDueMonthsCase{u"990", u"T", u"Other trust", u"408a", 5},
        TDueMonthsCase{u"990T", u"T", u"501(c) corporation", u"501(a)", 5},
        TDueMonthsCase{u"990T", u"T", u"501(c) trust", u"501(c)(3)", 5}));

TEST(DueMonths, Without990TModuleA990TIsDueInTheFifthMonth)
{
    // No TDm990T exists, so Text990T returns empty and a 990-T return still gets 5.
    TDmNClc n;
    n.ceGenReturnType->SetText(u"990T"_s);
    EXPECT_EQ(GetDueMonthsAfterFYEnd(u"T"_s), 5);
}

// ---------------------------------------------------------------- due dates

struct TDueDateCase {
    QDate FYEnd;
    int ExtraMonths;
    const char16_t* FormType;
    const char16_t* TType;
    const char16_t* Due;
};

void PrintTo(const TDueDateCase& c, std::ostream* out)
{
    *out << c.FYEnd.toString(Qt::ISODate).toStdString() << " +" << c.ExtraMonths << " form " << U(c.FormType) << " "
         << U(c.TType);
}

class DueDate : public testing::TestWithParam<TDueDateCase> {};

TEST_P(DueDate, IsTheFifteenthMovedToABusinessDay)
{
    const TDueDateCase& c = GetParam();
    TDmNClc n;
    TDm990T t;
    // Return type 990, so only the case's form type can bring in the 990-T rule.
    n.ceGenReturnType->SetText(u"990"_s);
    t.ceGenTType->SetText(QString::fromUtf16(c.TType));
    EXPECT_EQ(GetDueDate(c.FYEnd, c.ExtraMonths, QString::fromUtf16(c.FormType)), QString::fromUtf16(c.Due));
}

INSTANTIATE_TEST_SUITE_P(
    YearEnds, DueDate,
    testing::Values(
        TDueDateCase{QDate(2023, 12, 31), 0, u"", u"", u"05/15/24"},
        TDueDateCase{QDate(2024, 6, 30), 0, u"", u"", u"11/15/24"},
        // extended six months, into the next year
        TDueDateCase{QDate(2024, 6, 30), 6, u"", u"", u"05/15/25"},
        TDueDateCase{QDate(2023, 12, 31), 6, u"", u"", u"11/15/24"},
        TDueDateCase{QDate(2024, 11, 30), 6, u"", u"", u"10/15/25"},
        // a Saturday and a Sunday
        TDueDateCase{QDate(2026, 12, 31), 0, u"", u"", u"05/17/27"},
        TDueDateCase{QDate(2024, 7, 31), 0, u"", u"", u"12/16/24"},
        // Martin Luther King Jr. Day
        TDueDateCase{QDate(2023, 8, 31), 0, u"", u"", u"01/16/24"},
        // the 990-T of an employees' trust: the fourth month
        TDueDateCase{QDate(2023, 12, 31), 0, u"T", u"401(a) trust", u"04/15/24"},
        TDueDateCase{QDate(2024, 6, 30), 6, u"990T", u"401(a) trust", u"04/15/25"},
        // 04/15/23 a Saturday, Emancipation Day observed on Monday the 17th
        TDueDateCase{QDate(2022, 12, 31), 0, u"990T", u"401(a) trust", u"04/18/23"},
        TDueDateCase{QDate(2023, 12, 31), 0, u"T", u"501(c) corporation", u"05/15/24"}));

TEST(DueDate, WithoutAYearEndThereIsNone)
{
    TDmNClc n;
    // An invalid year end returns empty before the form type or extension is looked at.
    EXPECT_EQ(GetDueDate(QDate(), 0, QString()), QString());
    EXPECT_EQ(GetDueDate(QDate(), 6, u"T"_s), QString());
}

TEST(DueDate, WithoutTheDataModuleIsThe990Family)
{
    // No TDmNClc is alive here, so due months fall back to 5, no postponement callback runs and
    // relief is false.
    ASSERT_EQ(DmNClc, nullptr);
    EXPECT_EQ(GetDueDate(QDate(2023, 12, 31), 0, QString()), u"05/15/24"_s);
    EXPECT_EQ(GetDueMonthsAfterFYEnd(QString()), 5);
    EXPECT_FALSE(QualifiesForFEMAFilingRelief());
}

TEST(DueDate, PostponementsSeeTheBusinessDayAndTheHurricaneAnswerInOrder)
{
    TDmNClc n;
    TRecordedNeighbours fed(n.Neighbours);
    for (const auto& [answer, flag] : {std::pair{u"Y", u"Y"}, std::pair{u"", u"N"}}) {
        // Calls is cleared so each pass checks only its own log.
        fed.Calls.clear();
        n.ceUseHurricaneDueDate->SetText(QString::fromUtf16(answer));
        // The business-day rule moves 05/15/27 to 05/17/27 before either postponement sees it, and
        // "+H" then "+C" show their order. An empty answer reaches the hurricane callback as
        // false, logged as "N".
        EXPECT_EQ(GetDueDate(QDate(2026, 12, 31), 0, QString()), u"05/17/27+H+C"_s);
        EXPECT_EQ(fed.Calls,
                  QStringList({u"Fed.Hurricane(05/17/27,%1)"_s.arg(QString::fromUtf16(flag)),
                               u"Fed.Corona(05/17/27+H)"_s}));
    }
}

// ---------------------------------------------------------------- disaster relief

TEST(FEMAFilingRelief, Florida2021QualifiesWithoutAskingTheFederalForms)
{
    TDmNClc n;
    TRecordedNeighbours fed(n.Neighbours);
    n.SetReturnYear(2021);
    n.ceGenState->SetText(u"FL"_s);
    EXPECT_TRUE(QualifiesForFEMAFilingRelief());
    // Because of the short-circuit, the federal callback is never asked.
    EXPECT_TRUE(fed.Calls.isEmpty());

    // Another year, another state and lower-case "fl" all fall through to the federal callback,
    // which here answers false.
    for (const auto& [year, state] : {std::pair{2022, u"FL"}, std::pair{2021, u"GA"}, std::pair{2021, u"fl"}}) {
        fed.Calls.clear();
        n.SetReturnYear(year);
        n.ceGenState->SetText(QString::fromUtf16(state));
        EXPECT_FALSE(QualifiesForFEMAFilingRelief());
        EXPECT_EQ(fed.Calls, QStringList{u"Fed.FEMA"_s});
    }

    // A federal callback that returns true qualifies the return even though the state text is
    // still "fl".
    n.Neighbours.Fed.QualifiesForFEMAFilingRelief = [] { return true; };
    EXPECT_TRUE(QualifiesForFEMAFilingRelief());
}

TEST(FEMAFilingRelief, ReadsTheReturnYearOfTheApplicationObject)
{
    TDmNClc n;
    n.SetReturnYear(2022);
    n.ceGenState->SetText(u"FL"_s);
    // With a TTaxInterface alive, ReturnYear reads its 2021 rather than the module's 2022, so the
    // Florida 2021 rule applies.
    TTaxInterface api;
    api.SetReturnYear(2021);
    EXPECT_EQ(n.ReturnYear(), 2021);
    EXPECT_TRUE(QualifiesForFEMAFilingRelief());
}

// ---------------------------------------------------------------- the tax year

struct TDatesCase {
    // Texts as entered: the year end, the short-year date, and the expected begin.
    const char16_t* FYEnd;
    const char16_t* Short;
    const char16_t* FYBegin;
    // the page-1 header: begins, ends, year; all blank for a calendar year
    const char16_t* HeaderBegin;
    const char16_t* HeaderEnd;
    const char16_t* HeaderYear;
};

void PrintTo(const TDatesCase& c, std::ostream* out) { *out << "ends " << U(c.FYEnd) << ", short " << U(c.Short); }

class CalcDates : public testing::TestWithParam<TDatesCase> {};

TEST_P(CalcDates, BeginTheYearAndFillThePageHeader)
{
    const TDatesCase& c = GetParam();
    TDmNClc n;
    n.ceFYEnd->SetText(QString::fromUtf16(c.FYEnd));
    n.ceGenShort->SetText(QString::fromUtf16(c.Short));
    // left by an earlier year of another kind
    for (TCalcElement* header : {n.cePg1FYBegin, n.cePg1FyEndMo, n.cePg1FYEndYr})
        header->SetText(u"old"_s);

    n.CalcDates();
    EXPECT_EQ(n.ceFYBegin->Text(), QString::fromUtf16(c.FYBegin));
    // CalcDates must overwrite or blank each header field, so "old" never survives.
    EXPECT_EQ(n.cePg1FYBegin->Text(), QString::fromUtf16(c.HeaderBegin));
    EXPECT_EQ(n.cePg1FyEndMo->Text(), QString::fromUtf16(c.HeaderEnd));
    EXPECT_EQ(n.cePg1FYEndYr->Text(), QString::fromUtf16(c.HeaderYear));
}

INSTANTIATE_TEST_SUITE_P(
    Years, CalcDates,
    testing::Values(TDatesCase{u"12/31/24", u"", u"01/01/24", u"", u"", u""},
                    TDatesCase{u"06/30/24", u"", u"07/01/23", u"07/01", u"06/30", u"24"},
                    // a year ending in February never starts on 29 February
                    TDatesCase{u"02/28/25", u"", u"03/01/24", u"03/01", u"02/28", u"25"},
                    TDatesCase{u"02/28/23", u"", u"03/01/22", u"03/01", u"02/28", u"23"},
                    TDatesCase{u"02/29/24", u"", u"03/01/23", u"03/01", u"02/29", u"24"},
                    // a short calendar year fills the header too
                    TDatesCase{u"12/31/24", u"04/15/2024", u"04/15/2024", u"04/15", u"12/31", u"24"},
                    TDatesCase{u"06/30/24", u"11/01/2023", u"11/01/2023", u"11/01", u"06/30", u"24"},
                    // an empty or unreadable short year is no short year
                    TDatesCase{u"12/31/24", u"  /  /    ", u"01/01/24", u"", u"", u""},
                    TDatesCase{u"12/31/24", u"13/45/2024", u"01/01/24", u"", u"", u""},
                    // no year end yet
                    TDatesCase{u"", u"", u"", u"", u"", u""}));

TEST(CalcDates, HandsTheYearToTheFederalFormsAndTheCommonModule)
{
    // Constructing a TDmCommon gives CalcDates a DmCommon to write the short year into.
    TDmCommon common;
    TDmNClc n;
    TRecordedNeighbours fed(n.Neighbours);
    n.ceFYEnd->SetText(u"06/30/24"_s);
    n.ceGenShort->SetText(u"11/01/2023"_s);
    n.CalcDates();
    // The federal forms receive the short year's begin, not one derived from the year end.
    EXPECT_EQ(fed.Calls, QStringList{u"Fed.SetFYDates(2023-11-01-2024-06-30)"_s});
    EXPECT_EQ(common.ceShortYear->Text(), u"11/01/2023"_s);

    // Clearing the short year must also clear the common module's copy.
    n.ceGenShort->SetText(QString());
    n.CalcDates();
    EXPECT_EQ(common.ceShortYear->Text(), QString());
}

}  // namespace
