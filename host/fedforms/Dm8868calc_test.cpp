#include "host/fedforms/Dm8868calc.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The 8868 module with the shared module whose dates it drops in.
struct T8868Bed {
    TDmFed Fed;
    TDm8868 Dm;
    Tclc8868& Calc = *Dm.cs8868;

    int Row(const QString& id, const QString& fileIt)
    {
        const int row = Dm.so8868->AddRow();
        Dm.so8868->GetSchItem(row, u"ID")->SetText(id);
        Dm.so8868->GetSchItem(row, u"FileIt")->SetText(fileIt);
        return row;
    }
    QString FYBegin(int row) { return Dm.so8868->GetSchItem(row, u"FYBegin")->Text(); }
};

TEST(Tclc8868, FindsARowByItsIdentifierAndTellsWhetherItIsFiled)
{
    T8868Bed bed;
    bed.Row(u"990"_s, u"Y"_s);
    bed.Row(u"990T"_s, u"N"_s);
    bed.Row(u"1"_s, QString());
    const std::tuple<const char16_t*, int, bool> cases[] = {
        {u"990", 0, true}, {u"990T", 1, false}, {u"1", 2, false}, {u"T1", -1, false}, {u"", -1, false},
        {u"990t", -1, false},
    };
    for (const auto& [id, row, filed] : cases) {
        EXPECT_EQ(bed.Calc.FindProgAndExtPage(QString::fromUtf16(id)), row) << QString::fromUtf16(id).toStdString();
        EXPECT_EQ(bed.Calc.FileIt(QString::fromUtf16(id)), filed) << QString::fromUtf16(id).toStdString();
    }
}

TEST(Tclc8868, TheIdentifierOfAProgramFollowsTheReturnYear)
{
    T8868Bed bed;
    const std::tuple<int, const char16_t*, const char16_t*> cases[] = {
        {2022, u"1", u"T1"}, {2023, u"990", u"990T"}, {2024, u"990", u"990T"}, {0, u"990", u"990T"},
    };
    for (const auto& [year, for990, for990T] : cases) {
        bed.Fed.ReturnYear = year;
        EXPECT_EQ(TDm8868::GetProgAndExtID(QString()), QString::fromUtf16(for990)) << year;
        EXPECT_EQ(TDm8868::GetProgAndExtID(u"T"_s), QString::fromUtf16(for990T)) << year;
    }
}

TEST(Tclc8868, TheProgramIsTheCurrentReturnsType)
{
    T8868Bed bed;
    EXPECT_EQ(bed.Calc.GetProg(), QString());
    TDmNClc n;
    DmReturn = &n;
    for (const auto& [type, prog] : {std::pair{u"990T", u"T"}, std::pair{u"990", u""}, std::pair{u"", u""}}) {
        n.ceGenReturnType->SetText(QString::fromUtf16(type));
        EXPECT_EQ(bed.Calc.GetProg(), QString::fromUtf16(prog)) << QString::fromUtf16(type).toStdString();
    }
    DmReturn = nullptr;
}

TEST(Tclc8868, DropsTheBeginningOfAFiscalOrShortYearIntoAnEmptyRow)
{
    struct TCase {
        QDate Begin, End;
        const char16_t* AfterFYBegin;      // DropInFYBegin on an empty row
        const char16_t* AfterLessThan12;   // DropInLessThan12mo on an empty row
    };
    const TCase cases[] = {
        {QDate(2024, 1, 1), QDate(2024, 12, 31), u"", u""},                  // calendar year
        {QDate(2023, 7, 1), QDate(2024, 6, 30), u"07/01/23", u""},           // fiscal year
        {QDate(2024, 3, 1), QDate(2025, 2, 28), u"03/01/24", u""},           // fiscal, ending in February
        {QDate(2024, 7, 1), QDate(2024, 12, 31), u"07/01/24", u"07/01/24"},  // short year
        {QDate(), QDate(), u"", u""},                                        // no dates handed over
    };
    for (const TCase& c : cases) {
        T8868Bed bed;
        bed.Fed.GenInfo.SetFYDates(c.Begin, c.End);
        const int byId = bed.Row(u"990T"_s, u"Y"_s);
        const int byRow = bed.Row(u"990"_s, u"Y"_s);
        bed.Calc.DropInFYBegin(u"990T"_s);
        bed.Calc.DropInLessThan12mo(byRow);
        EXPECT_EQ(bed.FYBegin(byId), QString::fromUtf16(c.AfterFYBegin)) << c.Begin.toString().toStdString();
        EXPECT_EQ(bed.FYBegin(byRow), QString::fromUtf16(c.AfterLessThan12)) << c.Begin.toString().toStdString();
    }
}

TEST(Tclc8868, ADateThePreparerTypedStaysAndMissingRowsAreLeftAlone)
{
    T8868Bed bed;
    bed.Fed.GenInfo.SetFYDates(QDate(2024, 7, 1), QDate(2024, 12, 31));
    const int row = bed.Row(u"990T"_s, u"Y"_s);
    bed.Dm.so8868->GetSchItem(row, u"FYBegin")->SetText(u"07/02/24"_s);
    bed.Calc.DropInFYBegin(u"990T"_s);
    bed.Calc.DropInLessThan12mo(row);
    EXPECT_EQ(bed.FYBegin(row), u"07/02/24"_s);

    bed.Calc.DropInFYBegin(u"990"_s);
    bed.Calc.DropInLessThan12mo(-1);
    bed.Calc.DropInLessThan12mo(1);
    EXPECT_EQ(bed.Dm.so8868->RowCount(), 1);
}

TEST(Tclc8868, AsksTheReturnForEveryRowsFigures)
{
    T8868Bed bed;
    bed.Calc.CalculateAllSchedules(nullptr);  // no routine handed over: nothing to ask
    bed.Row(u"990"_s, u"Y"_s);
    bed.Row(u"990T"_s, u"N"_s);
    std::vector<int> asked;
    bed.Calc.OnGetReturnValues = [&](int row) { asked.push_back(row); };
    bed.Calc.CalculateAllSchedules(nullptr);
    EXPECT_EQ(asked, (std::vector<int>{0, 1}));
}

}  // namespace
