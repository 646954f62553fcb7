/*
 * Tests the Form 7205 module in three ways. The first runs Part II cases through Calc7205, one
 * building at a time, and checks the text of each calculated column. The second checks single
 * cells with BuildingEntryProblem. The third checks what Rollover leaves behind. The helpers fill
 * the buildings list from column-name maps, and every case replaces all rows, so one module serves
 * the whole table.
 */
#include "host/fedforms/Dm7205.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

using TBuilding = std::map<QString, QString>;

// Clears the list first, so each call leaves exactly the given buildings in order, row 0 first;
// columns a map does not name stay empty.
void F7205Test_Buildings(TDm7205& f, const std::vector<TBuilding>& buildings)
{
    f.so7205Buildings->Clear();
    for (const TBuilding& b : buildings) {
        const int row = f.so7205Buildings->AddRow();
        for (const auto& [column, text] : b)
            f.so7205Buildings->GetSchItem(row, column)->SetText(text);
    }
}

QString F7205Test_Cell(TDm7205& f, int row, const char16_t* column)
{
    return f.so7205Buildings->GetSchItem(row, QStringView(column))->Text();
}

}  // namespace

// Each building's Part II: the full potential while what is left of the
// maximum per square foot covers column 1(f), else what is left times the
// square footage; the lesser of that and the cost, for a designer no more
// than the owner allocated. Line 3 adds column 2(k).
TEST(Fed7205, EachBuildingsDeductionAndLine3)
{
    // The square footage is written with a thousands comma here and plainly elsewhere, yet both
    // give 2.68 × 10000 = 26800, so the comma must be read as a grouping separator.
    const TBuilding owned = {{u"PerSqFt"_s, u"2.68"_s}, {u"SqFt"_s, u"10,000"_s}, {u"Remaining"_s, u"5.36"_s},
                             {u"Cost"_s, u"30000"_s}};
    // The expected texts follow the columns in the order they are checked below; an empty text
    // means the calculation leaves that cell blank.
    const struct {
        const char* Name;
        TBuilding Building;
        bool Designer;
        const char16_t *Potential, *AtLeast, *Full, *Less, *Reduced, *Greater, *Lesser, *Deduction;
    } cases[] = {
        {"the full potential", owned, false, u"26800", u"Y", u"26800", u"", u"", u"26800", u"26800", u"26800"},
        {"held to the cost",
         {{u"PerSqFt"_s, u"2.68"_s}, {u"SqFt"_s, u"10000"_s}, {u"Remaining"_s, u"2.68"_s}, {u"Cost"_s, u"20000"_s}},
         false, u"26800", u"Y", u"26800", u"", u"", u"26800", u"20000", u"20000"},
        {"what is left of the maximum",
         {{u"PerSqFt"_s, u"2.68"_s}, {u"SqFt"_s, u"10000"_s}, {u"Remaining"_s, u"1.10"_s}, {u"Cost"_s, u"30000"_s}},
         false, u"26800", u"", u"", u"Y", u"11000", u"11000", u"11000", u"11000"},
        {"a designer's allocation", {{u"PerSqFt"_s, u"2.68"_s}, {u"SqFt"_s, u"10000"_s}, {u"Remaining"_s, u"5.36"_s},
                                      {u"Cost"_s, u"30000"_s}, {u"Allocated"_s, u"9000"_s}},
         true, u"26800", u"Y", u"26800", u"", u"", u"26800", u"26800", u"9000"},
        {"no maximum entered", {{u"PerSqFt"_s, u"2.68"_s}, {u"SqFt"_s, u"10000"_s}, {u"Cost"_s, u"30000"_s}}, false,
         u"26800", u"", u"", u"", u"", u"", u"0", u"0"},
    };
    // Traced: remaining 1.10 falls short of 2.68, so Less is checked and Reduced is 1.10 × 10000 =
    // 11000, under the 30000 cost. A designer's 26800 is held to the 9000 allocated. With no
    // maximum entered, Lesser and the deduction come out 0 though the potential stays 26800.
    TDm7205 f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        f.ce7205Designer->SetText(c.Designer ? u"Y"_s : QString());
        F7205Test_Buildings(f, {c.Building});
        f.Calc7205();
        EXPECT_EQ(F7205Test_Cell(f, 0, u"Potential"), QString::fromUtf16(c.Potential));
        EXPECT_EQ(F7205Test_Cell(f, 0, u"AtLeast"), QString::fromUtf16(c.AtLeast));
        EXPECT_EQ(F7205Test_Cell(f, 0, u"FullPotential"), QString::fromUtf16(c.Full));
        EXPECT_EQ(F7205Test_Cell(f, 0, u"Less"), QString::fromUtf16(c.Less));
        EXPECT_EQ(F7205Test_Cell(f, 0, u"Reduced"), QString::fromUtf16(c.Reduced));
        EXPECT_EQ(F7205Test_Cell(f, 0, u"Greater"), QString::fromUtf16(c.Greater));
        EXPECT_EQ(F7205Test_Cell(f, 0, u"Lesser"), QString::fromUtf16(c.Lesser));
        EXPECT_EQ(F7205Test_Cell(f, 0, u"Deduction"), QString::fromUtf16(c.Deduction));
        EXPECT_EQ(f.ce7205Deduction->Text(), QString::fromUtf16(c.Deduction));
    }

    // Two buildings add up; a deduction the preparer figured stands for them, kept as typed.
    F7205Test_Buildings(f, {owned, {{u"Street"_s, u"1 Dock Rd"_s}}, owned});
    f.ce7205Designer->SetText(QString());
    f.Calc7205();
    // Rows 0 and 2 give 26800 each; the middle row holds only a street and adds nothing, so 26800
    // + 26800 = 53600.
    EXPECT_EQ(f.ce7205Deduction->Text(), u"53600"_s);
    f.ce7205DeductionEntered->SetText(u"40000"_s);
    f.Calc7205();
    EXPECT_EQ(f.ce7205Deduction->Text(), u"40000"_s);
    EXPECT_EQ(f.ce7205DeductionEntered->Text(), u"40000"_s);
}

// Row 2 is named building 3, because rows count from zero and buildings from one. Accepted
// entries, such as a percentage with its sign or a lower-case y, return an empty string.
TEST(Fed7205, ABuildingsEntriesAreCheckedNamingItsColumn)
{
    const struct {
        const char16_t *Column, *Entry;
        QString Problem;
    } cases[] = {
        {u"PerSqFt", u"2.68", QString()},
        {u"PerSqFt", u"-1", u"Form 7205, building 3, column 1(f): \"-1\" is not an amount; enter a figure that is "
                            u"not negative"_s},
        {u"Savings", u"35%", QString()},
        {u"Savings", u"135", u"Form 7205, building 3, column 1(c): \"135\" is not a percentage; enter a number from 0 "
                             u"to 100"_s},
        {u"Increased", u"y", QString()},
        {u"Increased", u"X", u"Form 7205, building 3, column 1(d): \"X\" is no check mark; enter Y to check the box, "
                             u"or leave it empty"_s},
        {u"Street", u"1 Dock Rd", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDm7205::BuildingEntryProblem(2, QString::fromUtf16(c.Column), QString::fromUtf16(c.Entry)), c.Problem)
            << QString::fromUtf16(c.Column).toStdString();
}

TEST(Fed7205, RolloverStartsTheYearWithoutBuildings)
{
    TDm7205 f;
    F7205Test_Buildings(f, {{{u"Street"_s, u"1 Dock Rd"_s}, {u"Cost"_s, u"1000"_s}}});
    f.ce7205Owner->SetText(u"Y"_s);
    f.Calc7205();
    // Rollover must empty the list and clear the owner box and the calculated deduction, even
    // after Calc7205 has filled that deduction.
    f.Rollover();
    EXPECT_EQ(f.so7205Buildings->RowCount(), 0);
    EXPECT_EQ(f.ce7205Owner->Text(), QString());
    EXPECT_EQ(f.ce7205Deduction->Text(), QString());
}
