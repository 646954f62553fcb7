/*
 * Tests Form 8936's data module by filling the vehicle list, running the calculation and comparing
 * text. Some cases call Calc8936 directly; others run Form 3800's calculation, which must reach
 * the form. Each case compares the vehicles' figured cells, the form's lines and Form 3800's
 * vehicle credit with expected text, where an empty string means the line stays empty. Two more
 * tests check the messages that refuse a vehicle's entry and the list that Rollover leaves.
 */
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm8936.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

using TVehicle = std::map<QString, QString>;

// Clears the list first, because one module is reused across cases and each case must start with
// exactly its own vehicles. Rows are numbered in the vector's order, and each map entry sets one
// cell by its column name.
void F8936Test_Vehicles(TDm8936& f, const std::vector<TVehicle>& vehicles)
{
    f.so8936Veh->Clear();
    for (const TVehicle& v : vehicles) {
        const int row = f.so8936Veh->AddRow();
        for (const auto& [column, text] : v)
            f.so8936Veh->GetSchItem(row, column)->SetText(text);
    }
}

// Reads a cell as the schedule holds it after the calculation; a line that was not figured reads
// as an empty string.
QString F8936Test_Cell(TDm8936& f, int row, const char16_t* column)
{
    return f.so8936Veh->GetSchItem(row, QStringView(column))->Text();
}

}  // namespace

// Each vehicle's Schedule A: Part II's business/investment use part of the
// tentative credit, Part V's credit as the basis, the section 179 deduction,
// the incremental cost and the maximum leave it; the form's lines 6 and 19
// gather them, with the credits from partnerships and S corporations.
TEST(Fed8936, ScheduleAFiguresEachVehicleAndTheFormGathersThem)
{
    const struct {
        const char* Name;
        TVehicle Vehicle;
        const char16_t *Line11, *Line21, *Line22, *Line24, *Line26;
    } cases[] = {
        {"business use part", {{u"Tentative"_s, u"7500"_s}, {u"BusinessPct"_s, u"60"_s}}, u"4500", u"", u"", u"", u""},
        {"a percentage with its sign", {{u"Tentative"_s, u"7500"_s}, {u"BusinessPct"_s, u"62.5%"_s}}, u"4688", u"",
         u"", u"", u""},
        {"not acquired for use", {{u"NotForResale"_s, u"N"_s}, {u"Tentative"_s, u"7500"_s}, {u"BusinessPct"_s, u"100"_s}},
         u"", u"", u"", u"", u""},
        {"used abroad", {{u"OutsideUS"_s, u"Y"_s}, {u"Tentative"_s, u"7500"_s}, {u"BusinessPct"_s, u"100"_s}}, u"", u"",
         u"", u"", u""},
        {"electric only: 30% of the basis, held to the incremental cost",
         {{u"GasOrDiesel"_s, u"N"_s}, {u"Basis"_s, u"60000"_s}, {u"Sec179"_s, u"10000"_s}, {u"Incremental"_s, u"12000"_s},
          {u"MaxCredit"_s, u"40000"_s}},
         u"", u"50000", u"15000", u"12000", u"12000"},
        {"also gas powered: 15%, held to the maximum",
         {{u"GasOrDiesel"_s, u"Y"_s}, {u"Basis"_s, u"80000"_s}, {u"Incremental"_s, u"30000"_s}, {u"MaxCredit"_s, u"7500"_s}},
         u"", u"80000", u"12000", u"12000", u"7500"},
        {"not depreciable property", {{u"Depreciable"_s, u"N"_s}, {u"Basis"_s, u"60000"_s}, {u"MaxCredit"_s, u"7500"_s}},
         u"", u"", u"", u"", u""},
    };
    // One module serves every case; the helper's Clear keeps a case from seeing the rows of the
    // one before.
    TDm8936 f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        F8936Test_Vehicles(f, {c.Vehicle});
        f.Calc8936(2024);
        EXPECT_EQ(F8936Test_Cell(f, 0, u"BusinessCredit"), QString::fromUtf16(c.Line11));
        EXPECT_EQ(F8936Test_Cell(f, 0, u"NetBasis"), QString::fromUtf16(c.Line21));
        EXPECT_EQ(F8936Test_Cell(f, 0, u"BasisPart"), QString::fromUtf16(c.Line22));
        EXPECT_EQ(F8936Test_Cell(f, 0, u"TentCmrcl"), QString::fromUtf16(c.Line24));
        EXPECT_EQ(F8936Test_Cell(f, 0, u"CmrclCredit"), QString::fromUtf16(c.Line26));
        EXPECT_EQ(f.ce8936Line6->Text(), QString::fromUtf16(c.Line11));
        EXPECT_EQ(f.ce8936Line19->Text(), QString::fromUtf16(c.Line26));
    }
}

// Lines 6 to 8 and 19 to 21 and the credit Form 3800 takes: the schedules'
// totals, or the line as the preparer figured it, never overwritten; a
// return before 2023 has no Schedule A and no commercial credit.
TEST(Fed8936, TheFormsLinesTakeTheSchedulesOrTheEntryAndReachForm3800)
{
    const std::vector<TVehicle> fleet = {
        {{u"Tentative"_s, u"7500"_s}, {u"BusinessPct"_s, u"100"_s}},
        {{u"Make"_s, u"Van maker"_s}},  // a vehicle with no credit figured yet
        {{u"Tentative"_s, u"3750"_s}, {u"BusinessPct"_s, u"80"_s}, {u"Basis"_s, u"50000"_s}, {u"GasOrDiesel"_s, u"N"_s},
         {u"Incremental"_s, u"20000"_s}, {u"MaxCredit"_s, u"7500"_s}},
    };
    const struct {
        int Year;
        const char16_t *Line6Entered, *PassThrough, *Line19Entered, *CmrclPassThrough;
        const char16_t *Line6, *Line8, *Line19, *Line21, *Credit;
    } cases[] = {
        {2024, u"", u"", u"", u"", u"10500", u"10500", u"7500", u"7500", u"18000"},
        {2024, u"", u"250", u"", u"1000", u"10500", u"10750", u"7500", u"8500", u"19250"},
        {2023, u"9000", u"", u"", u"", u"9000", u"9000", u"7500", u"7500", u"16500"},
        {2025, u"", u"", u"5000", u"", u"10500", u"10500", u"5000", u"5000", u"15500"},
        {2022, u"6000", u"500", u"40000", u"", u"6000", u"6500", u"", u"", u"6500"},
        {2022, u"", u"", u"", u"", u"", u"", u"", u"", u""},
    };
    // The assertion stops the test if the global Dm8936 names another instance, because the
    // expectations read this f's lines after Form 3800's calculation.
    TDm8936 f;
    TDm3800 gbc;
    TDmFed fed;
    ASSERT_EQ(Dm8936, &f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        F8936Test_Vehicles(f, fleet);
        // The year is set on the federal module, since Calc3800 is given no year.
        fed.ReturnYear = c.Year;
        f.ce8936BusinessCredit->SetText(QString::fromUtf16(c.Line6Entered));
        f.ce8936BusinessPassThrough->SetText(QString::fromUtf16(c.PassThrough));
        f.ce8936CommercialCredit->SetText(QString::fromUtf16(c.Line19Entered));
        f.ce8936CommercialPassThrough->SetText(QString::fromUtf16(c.CmrclPassThrough));
        gbc.Calc3800([&] { gbc.ce3800RegTax->SetText(u"900000"_s); });
        EXPECT_EQ(f.ce8936Line6->Text(), QString::fromUtf16(c.Line6));
        EXPECT_EQ(f.ce8936Line8->Text(), QString::fromUtf16(c.Line8));
        EXPECT_EQ(f.ce8936Line19->Text(), QString::fromUtf16(c.Line19));
        EXPECT_EQ(f.ce8936Line21->Text(), QString::fromUtf16(c.Line21));
        EXPECT_EQ(gbc.ce3800VehicleCredit->Text(), QString::fromUtf16(c.Credit));
        EXPECT_EQ(f.ce8936BusinessCredit->Text(), QString::fromUtf16(c.Line6Entered)) << "the entry is kept";
        EXPECT_EQ(f.ce8936CommercialCredit->Text(), QString::fromUtf16(c.Line19Entered)) << "the entry is kept";
    }
    // Row 1 holds only a make, yet it counts as a vehicle: any entry in a row gives it a Schedule
    // A.
    EXPECT_EQ(f.VehicleRows(), (QList<int>{0, 1, 2}));
}

// Row 1 appears as "vehicle 2" in the messages. A lowercase y, a percentage with its sign, an
// amount with a comma and an empty entry are all accepted.
TEST(Fed8936, AVehiclesEntriesAreCheckedNamingItsLine)
{
    const struct {
        const char16_t *Column, *Entry;
        QString Problem;
    } cases[] = {
        {u"OutsideUS", u"y", QString()},
        {u"OutsideUS", u"maybe",
         u"Schedule A (Form 8936), vehicle 2, line 4: \"maybe\" is no answer; enter Y for Yes or N for No"_s},
        {u"BusinessPct", u"75%", QString()},
        {u"BusinessPct", u"120",
         u"Schedule A (Form 8936), vehicle 2, line 10: \"120\" is not a percentage; enter a number from 0 to 100"_s},
        {u"Basis", u"55,000", QString()},
        {u"Basis", u"a lot",
         u"Schedule A (Form 8936), vehicle 2, line 19: \"a lot\" is not an amount; enter a figure that is not "
         u"negative"_s},
        {u"Make", u"Any make", QString()},
        {u"Tentative", u"", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDm8936::VehicleEntryProblem(1, QString::fromUtf16(c.Column), QString::fromUtf16(c.Entry)), c.Problem)
            << QString::fromUtf16(c.Column).toStdString();
}

// Rollover removes the vehicles and empties the entered pass-through credit as well.
TEST(Fed8936, RolloverStartsTheYearWithoutVehicles)
{
    TDm8936 f;
    F8936Test_Vehicles(f, {{{u"VIN"_s, u"1FT123"_s}}});
    f.ce8936BusinessPassThrough->SetText(u"300"_s);
    f.Rollover();
    EXPECT_EQ(f.so8936Veh->RowCount(), 0);
    EXPECT_EQ(f.ce8936BusinessPassThrough->Text(), QString());
}
