// Form 4626's arithmetic, line by line as the form does it, its Part I
// test, its year-end and what the return file keeps of it.
#include "host/fedforms/Dm4626.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void Dm4626_SetCells(TCalcSchedule* table, int row, std::initializer_list<std::pair<const char16_t*, QString>> cells)
{
    table->EnsureRow(row);
    for (const auto& [column, text] : cells)
        table->GetSchItem(row, QStringView(column))->SetText(text);
}

// Reads a cell's text. A cell that holds nothing reads as an empty QString, which the tests
// compare with QString().
QString Dm4626_Cell(TCalcSchedule* table, int row, const char16_t* column)
{
    return table->GetSchItem(row, QStringView(column))->Text();
}

TEST(Dm4626, PartTwoFiguresTheTaxLineByLine)
{
    // One row per case. An empty QString means nothing typed for an input and an empty line for an
    // expectation. So the first case shows that with only a regular tax, no tax line is figured at
    // all, not even "0".
    const struct {
        const char* Case;
        QString L1a, L1c, L2a, P3L1, FSNOL, FTC, TentMinTaxTyped, RegTax, BEAT;
        QString L1f, L3, L4, L6, L7, L9, L12, Tax;
    } cases[] = {
        {"nothing entered: no tax", {}, {}, {}, {}, {}, {}, {}, u"210000"_s, {}, {}, {}, {}, {}, {}, {},
         u"210000"_s, {}},
        {"the tentative minimum tax typed alone, as earlier builds kept it", {}, {}, {}, {}, {}, {}, u"250000"_s,
         u"180000"_s, {}, {}, {}, {}, {}, {}, u"250000"_s, u"180000"_s, u"70000"_s},
        {"AFSI at 15 % over the regular tax and the base erosion tax", u"2200000"_s, u"-100000"_s, u"50000"_s,
         u"50000"_s, u"300000"_s, u"40000"_s, {}, u"200000"_s, u"10000"_s, u"2100000"_s, u"100000"_s, u"2200000"_s,
         u"1900000"_s, u"285000"_s, u"245000"_s, u"210000"_s, u"35000"_s},
        {"a loss carried over beyond the AFSI leaves no AFSI", u"500000"_s, {}, {}, {}, u"900000"_s, {}, {},
         u"100000"_s, {}, u"500000"_s, {}, u"500000"_s, u"0"_s, u"0"_s, u"0"_s, u"100000"_s, u"0"_s},
        {"the foreign tax credit beyond line 7 leaves no tentative minimum tax", u"1000000"_s, {}, {}, {}, {},
         u"200000"_s, {}, {}, {}, u"1000000"_s, {}, u"1000000"_s, u"1000000"_s, u"150000"_s, u"0"_s, {}, u"0"_s},
        {"a typed tentative minimum tax stands for the figure", u"2200000"_s, u"-100000"_s, {}, {}, {}, {},
         u"400000"_s, u"300000"_s, {}, u"2100000"_s, {}, u"2100000"_s, u"2100000"_s, u"315000"_s, u"400000"_s,
         u"300000"_s, u"100000"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // A fresh module per case, so no entry or figured line of an earlier case reaches the
        // next.
        TDm4626 f;
        f.ce4626L1a->SetText(c.L1a);
        f.ce4626L1c->SetText(c.L1c);
        f.ce4626L2a->SetText(c.L2a);
        f.ce4626P3L1->SetText(c.P3L1);
        f.ce4626L5->SetText(c.FSNOL);
        f.ce4626P4L1a->SetText(c.FTC);
        f.ce4626TentMinTax->SetText(c.TentMinTaxTyped);
        f.ce4626RegTax->SetText(c.RegTax);
        f.ce4626BEAT->SetText(c.BEAT);
        f.Calc4626();
        EXPECT_EQ(f.ce4626L1f->Text(), c.L1f);
        EXPECT_EQ(f.ce4626L3->Text(), c.L3);
        EXPECT_EQ(f.ce4626L4->Text(), c.L4);
        EXPECT_EQ(f.ce4626L6->Text(), c.L6);
        EXPECT_EQ(f.ce4626L7->Text(), c.L7);
        EXPECT_EQ(f.ce4626L8->Text(), c.FTC);
        EXPECT_EQ(f.ce4626L9->Text(), c.L9);
        EXPECT_EQ(f.ce4626L12->Text(), c.L12);
        EXPECT_EQ(f.ce4626Tax->Text(), c.Tax);
        EXPECT_EQ(f.ce4626TentMinTax->Text(), c.TentMinTaxTyped) << "what the preparer typed is never overwritten";
    }
}

TEST(Dm4626, PartThreeTaxesReachLineTwoG)
{
    TDm4626 f;
    f.ce4626P3L1->SetText(u"1000"_s);
    f.ce4626P3L2->SetText(u"2000"_s);
    f.ce4626P3L4->SetText(u"-500"_s);
    f.ce4626P3L6z->SetText(u"250"_s);
    f.Calc4626();
    EXPECT_EQ(f.ce4626P3L7->Text(), u"2750"_s);
    EXPECT_EQ(f.ce4626L2g->Text(), u"2750"_s);
    EXPECT_EQ(f.ce4626L3->Text(), u"2750"_s);
}

TEST(Dm4626, PartFourAllowsTheLesserOfTheCFCTaxesAndTheirLimitation)
{
    const struct {
        const char* Case;
        QString Taxes, AdjE, Pct, CarriedIn, Line3e;
        QString Total, ProRata, L3b, L3c, L3f, L3g, L6;
    } cases[] = {
        {"the limitation allows less than the taxes", u"80000"_s, u"5000"_s, u"50"_s, {}, u"200000"_s, u"85000"_s,
         u"42500"_s, {}, u"42500"_s, u"30000"_s, u"30000"_s, u"40000"_s},
        {"the taxes within the limitation, a carryover added", u"10000"_s, {}, u"100"_s, u"3000"_s, u"200000"_s,
         u"10000"_s, u"10000"_s, u"3000"_s, u"13000"_s, u"30000"_s, u"13000"_s, u"23000"_s},
        {"no pro-rata share typed: no share figured", u"10000"_s, {}, {}, {}, {}, u"10000"_s, {}, {}, {}, {}, {},
         u"10000"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TDm4626 f;
        f.ce4626P4L1a->SetText(u"10000"_s);
        Dm4626_SetCells(f.so4626CFC, 0, {{u"Name", u"Brixham Shipping Ltd"_s}, {u"Taxes", c.Taxes}, {u"AdjE", c.AdjE},
                                  {u"Pct", c.Pct}});
        if (!c.CarriedIn.isEmpty())
            Dm4626_SetCells(f.so4626Cyov, TDm4626::CyovLine1, {{u"Y2", c.CarriedIn}});
        f.ce4626P4L3e->SetText(c.Line3e);
        f.Calc4626();
        EXPECT_EQ(Dm4626_Cell(f.so4626CFC, 0, u"Total"), c.Total);
        EXPECT_EQ(Dm4626_Cell(f.so4626CFC, 0, u"ProRata"), c.ProRata);
        EXPECT_EQ(f.ce4626P4L3a->Text(), c.ProRata);
        EXPECT_EQ(f.ce4626P4L3b->Text(), c.L3b);
        EXPECT_EQ(f.ce4626P4L3c->Text(), c.L3c);
        EXPECT_EQ(f.ce4626P4L3f->Text(), c.L3f);
        EXPECT_EQ(f.ce4626P4L3g->Text(), c.L3g);
        EXPECT_EQ(f.ce4626P4L6->Text(), c.L6);
        EXPECT_EQ(f.ce4626L8->Text(), c.L6) << "Part II line 8 takes Section I line 6";
    }
}

TEST(Dm4626, TheCarryoverGoesToTheFollowingYearNotBelowZero)
{
    TDm4626 f;
    Dm4626_SetCells(f.so4626Cyov, TDm4626::CyovLine1, {{u"Y5", u"1000"_s}, {u"Y1", u"4000"_s}});
    // One adjustment row spans two years. Its Total, -1500 + 500 = -1000, is that row's own sum
    // across the years.
    Dm4626_SetCells(f.so4626CyovAdj, 0, {{u"Description", u"Currency"_s}, {u"Y5", u"-1500"_s}, {u"Y1", u"500"_s}});
    Dm4626_SetCells(f.so4626Cyov, TDm4626::CyovLine5, {{u"Y1", u"-1000"_s}});
    Dm4626_SetCells(f.so4626Cyov, TDm4626::CyovLine7, {{u"Cur", u"2500"_s}});
    f.Calc4626();
    EXPECT_EQ(Dm4626_Cell(f.so4626CyovAdj, 0, u"Total"), u"-1000"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Cyov, TDm4626::CyovLine3, u"Y5"), u"-1500"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Cyov, TDm4626::CyovLine4, u"Y5"), u"0"_s) << "if zero or less, enter -0-";
    EXPECT_EQ(Dm4626_Cell(f.so4626Cyov, TDm4626::CyovLine4, u"Y1"), u"4500"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Cyov, TDm4626::CyovLine4, u"Total"), u"4500"_s);
    EXPECT_EQ(f.ce4626P4L3b->Text(), u"4500"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Cyov, TDm4626::CyovLine8, u"Y1"), u"3500"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Cyov, TDm4626::CyovLine8, u"Cur"), u"2500"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Cyov, TDm4626::CyovLine8, u"Total"), u"6000"_s);

    // Next year the first preceding year is this year's current one.
    f.Rollover();
    EXPECT_EQ(Dm4626_Cell(f.so4626Cyov, TDm4626::CyovLine1, u"Y2"), u"3500"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Cyov, TDm4626::CyovLine1, u"Y1"), u"2500"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Cyov, TDm4626::CyovLine1, u"Y5"), QString());
    EXPECT_EQ(Dm4626_Cell(f.so4626Cyov, TDm4626::CyovLine7, u"Cur"), QString());
    EXPECT_EQ(f.so4626CyovAdj->RowCount(), 0);
}

TEST(Dm4626, PartOneIsNeededUntilTheCorporationIsFoundApplicable)
{
    TDm4626 f;
    EXPECT_FALSE(f.NeedsPart1()) << "nothing entered";
    f.so4626Part1->EnsureRow(2);
    Dm4626_SetCells(f.so4626Part1, 0, {{u"YearEnd", u"12/31/2022"_s}});
    EXPECT_FALSE(f.NeedsPart1()) << "rows the page made and a year's end alone";
    Dm4626_SetCells(f.so4626Part1, 1, {{u"L1a", u"5"_s}});
    EXPECT_TRUE(f.NeedsPart1());
    f.ce4626Applicable->SetText(u"Y"_s);
    EXPECT_FALSE(f.NeedsPart1()) << "already an applicable corporation: Part I is skipped, its entries kept";
    EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 1, u"L1a"), u"5"_s);
}

TEST(Dm4626, PartOneAveragesThePrecedingYears)
{
    const struct {
        const char* Case;
        QString A, B, C, Override;
        QString Line6, Line7, Line8;
    } cases[] = {
        {"three years over $1 billion", u"1200000000"_s, u"900000000"_s, u"1200000000"_s, {}, u"3300000000"_s,
         u"1100000000"_s, u"Y"_s},
        {"exactly $1 billion is not more", u"1000000000"_s, u"1000000000"_s, u"1000000000"_s, {}, u"3000000000"_s,
         u"1000000000"_s, u"N"_s},
        {"a corporation of two years averages two", u"1500000000"_s, u"700000000"_s, {}, {}, u"2200000000"_s,
         u"1100000000"_s, u"Y"_s},
        {"the preparer's average stands", u"1500000000"_s, u"700000000"_s, {}, u"733333333"_s, u"2200000000"_s,
         u"733333333"_s, u"N"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TDm4626 f;
        Dm4626_SetCells(f.so4626Part1, 0, {{u"L1a", c.A}});
        Dm4626_SetCells(f.so4626Part1, 1, {{u"L1a", c.B}});
        Dm4626_SetCells(f.so4626Part1, 2, {{u"L1a", c.C}});
        // Line 10b adds to the $100 million test only.
        Dm4626_SetCells(f.so4626Part1, 0, {{u"L2k", u"-100"_s}, {u"L10b", u"50"_s}, {u"L11a", u"-20"_s}});
        f.ce4626P1L7Ovr->SetText(c.Override);
        f.Calc4626();
        EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 0, u"L4"), u"-100"_s);
        EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 0, u"L13"), QString::number(c.A.toLongLong() - 100 + 50 - 20));
        const qint64 line6 = c.Line6.toLongLong() - 100;
        EXPECT_EQ(f.ce4626P1L6->Text(), QString::number(line6));
        if (c.Override.isEmpty())
            EXPECT_EQ(f.ce4626P1L7->Text(), QString::number(qint64(std::llround(double(line6) / (c.C.isEmpty() ? 2 : 3)))));
        else
            EXPECT_EQ(f.ce4626P1L7->Text(), c.Override);
        EXPECT_EQ(f.ce4626P1L8->Text(), c.Line8);
        EXPECT_EQ(f.ce4626P1L16->Text(), u"Y"_s);
    }
}

TEST(Dm4626, PartOneOfTwentyTwentyFourTakesLines2cAnd11bNotBelowZero)
{
    const struct {
        const char* Case;
        QString L2c, L11b;
        QString Taken2c, Taken11b, L4, L12;
    } cases[] = {
        {"neither entered: the totals as before", {}, {}, {}, {}, u"-100"_s, u"-20"_s},
        {"a share of income joins lines 4 and 12", u"3000"_s, u"2000"_s, u"3000"_s, u"2000"_s, u"2900"_s,
         u"1980"_s},
        {"a share of loss is -0- on the form; the entry stands", u"-3000"_s, u"-2000"_s, u"0"_s, u"0"_s, u"-100"_s,
         u"-20"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TDm4626 f;
        Dm4626_SetCells(f.so4626Part1, 0,
                        {{u"L1a", u"1000"_s}, {u"L2k", u"-100"_s}, {u"L11a", u"-20"_s}, {u"L2cAggr", c.L2c},
                         {u"L11bAggr", c.L11b}});
        f.Calc4626();
        EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 0, u"L2cAggr"), c.L2c);
        EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 0, u"L11bAggr"), c.L11b);
        // With neither line entered, the taken columns stay empty rather than showing "0".
        EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 0, u"L2cAggrTaken"), c.Taken2c);
        EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 0, u"L11bAggrTaken"), c.Taken11b);
        EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 0, u"L4"), c.L4);
        EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 0, u"L12"), c.L12);
    }
    // A return of a year takes its own form's lines 2c and 11b into the
    // totals; the other form's stay as entered, outside them.
    const struct {
        int Year;
        QString L4, L12;
    } years[] = {{2023, u"40"_s, u"50"_s}, {2024, u"300"_s, u"700"_s}, {2025, u"300"_s, u"700"_s}};
    for (const auto& y : years) {
        SCOPED_TRACE(y.Year);
        // ReturnYear of the TDmFed made in the loop is the only thing that differs between the
        // passes, and the totals follow it.
        TDmFed fed;
        fed.ReturnYear = y.Year;
        TDm4626 f;
        Dm4626_SetCells(f.so4626Part1, 0,
                        {{u"L2c", u"40"_s}, {u"L11b", u"50"_s}, {u"L2cAggr", u"300"_s}, {u"L11bAggr", u"700"_s}});
        f.Calc4626();
        EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 0, u"L4"), y.L4);
        EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 0, u"L12"), y.L12);
        EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 0, u"L2c"), u"40"_s);
    }
    // Entered alone, the lines ask for Part I as any other entry does; next
    // year they move a column on with the rest of their year.
    TDm4626 f;
    Dm4626_SetCells(f.so4626Part1, 0, {{u"L2cAggr", u"500"_s}, {u"L11bAggr", u"-7"_s}});
    EXPECT_TRUE(f.NeedsPart1());
    f.Rollover();
    EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 0, u"L2cAggr"), QString());
    EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 1, u"L2cAggr"), u"500"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 1, u"L11bAggr"), u"-7"_s);
    // Row 1's taken 2c is 500 right after Rollover, with no Calc4626 call in between.
    EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 1, u"L2cAggrTaken"), u"500"_s);
}

// The return's data file keeping the block, as the returns declare it.
class TDm4626FileBed final : public TControlledDataModule {
public:
    // Builds a file named df4626 holding one remote block tied to the hb4626 block of the module
    // named "Dm4626". Saving and loading it therefore reach the TDm4626 the test makes, though
    // this class holds none of that module's fields.
    TDm4626FileBed() : TControlledDataModule(u"Dm4626FileBed"_s)
    {
        using namespace CalcDef;
        CalcLayer->Build({File(u"df4626"_s, &df, {RemoteBlock(u"hb4626"_s, &hb, u"Dm4626"_s, u"hb4626"_s)})});
    }
    // Set by Build. SaveFile, LoadFile and SetEncryptionType are called on it.
    TCalcFile* df = nullptr;
    TRemoteHeaderBlock* hb = nullptr;
};

// Sets an entry in each block and table the page keeps, negatives among them. It then figures
// once, saves, clears, loads and checks that each entry came back.
TEST(Dm4626, WhatThePageTakesIsKeptWithTheClient)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"CLIENT24C"_s);
    TDm4626 f;
    TDm4626FileBed file;
    f.ce4626TentMinTax->SetText(u"250000"_s);
    f.ce4626CtrlGroup->SetText(u"Y"_s);
    f.ce4626L1a->SetText(u"2200000"_s);
    f.ce4626L2z->SetText(u"-7"_s);
    f.ce4626P3L6z->SetText(u"11"_s);
    f.ce4626P4L3e->SetText(u"200000"_s);
    f.ce4626CFCAdjDesc[2]->SetText(u"Currency"_s);
    Dm4626_SetCells(f.so4626Part1, 2, {{u"YearEnd", u"12/31/2020"_s}, {u"L11b", u"33"_s}});
    Dm4626_SetCells(f.so4626Part1, 1, {{u"L2cAggr", u"-34"_s}, {u"L11bAggr", u"35"_s}});
    Dm4626_SetCells(f.so4626CFC, 0, {{u"Name", u"Brixham Shipping Ltd"_s}, {u"Taxes", u"80000"_s}, {u"Pct", u"50"_s}});
    Dm4626_SetCells(f.so4626Members, 0, {{u"Name", u"Harbour Holdings Inc"_s}, {u"Group59k1D", u"Y"_s}, {u"Income", u"-9"_s}});
    Dm4626_SetCells(f.so4626Cyov, TDm4626::CyovLine7, {{u"Cur", u"12"_s}});
    Dm4626_SetCells(f.so4626FTCAdj, 0, {{u"Description", u"Withholding"_s}, {u"Amount", u"13"_s}});
    f.ce4626P6L2->SetText(u"-15"_s);
    f.ce4626P4L3bOther->SetText(u"16"_s);
    Dm4626_SetCells(f.so4626SchA, 0, {{u"Name", u"Nordsee Handel GmbH"_s}, {u"Country", u"GM"_s}, {u"ProRata", u"17"_s}});
    f.Calc4626();

    // The file is saved with one SetEncryptionType setting and loaded with the other, and every
    // entry is still expected back.
    file.df->SetEncryptionType(2024, true);
    file.CalcLayer->SaveFile(file.df, path);
    // ClearCalcElements empties f, and the row count check confirms it, so every value checked
    // below can only have come from the file.
    f.CalcLayer->ClearCalcElements();
    ASSERT_EQ(f.so4626CFC->RowCount(), 0);
    file.df->SetEncryptionType(2024, false);
    file.CalcLayer->LoadFile(file.df, path);

    EXPECT_EQ(f.ce4626TentMinTax->Text(), u"250000"_s);
    EXPECT_EQ(f.ce4626CtrlGroup->Text(), u"Y"_s);
    EXPECT_EQ(f.ce4626L1a->Text(), u"2200000"_s);
    EXPECT_EQ(f.ce4626L2z->Text(), u"-7"_s);
    EXPECT_EQ(f.ce4626P3L6z->Text(), u"11"_s);
    EXPECT_EQ(f.ce4626P4L3e->Text(), u"200000"_s);
    EXPECT_EQ(f.ce4626CFCAdjDesc[2]->Text(), u"Currency"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 2, u"YearEnd"), u"12/31/2020"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 2, u"L11b"), u"33"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 1, u"L2cAggr"), u"-34"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 1, u"L11bAggr"), u"35"_s);
    ASSERT_EQ(f.so4626CFC->RowCount(), 1);
    EXPECT_EQ(Dm4626_Cell(f.so4626CFC, 0, u"Name"), u"Brixham Shipping Ltd"_s);
    ASSERT_EQ(f.so4626Members->RowCount(), 1);
    EXPECT_EQ(Dm4626_Cell(f.so4626Members, 0, u"Group59k1D"), u"Y"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Members, 0, u"Income"), u"-9"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Cyov, TDm4626::CyovLine7, u"Cur"), u"12"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626FTCAdj, 0, u"Amount"), u"13"_s);
    EXPECT_EQ(f.ce4626P6L2->Text(), u"-15"_s);
    EXPECT_EQ(f.ce4626P4L3bOther->Text(), u"16"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626SchA, 0, u"Country"), u"GM"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626SchA, 0, u"ProRata"), u"17"_s);
    // Only entries were checked so far. Calc4626 after loading figures the CFC share again from
    // them: 80000 at 50 percent is 40000.
    f.Calc4626();
    EXPECT_EQ(Dm4626_Cell(f.so4626CFC, 0, u"ProRata"), u"40000"_s);
}

// Rollover moves Part I's rows 0 and 1 to rows 1 and 2 and empties row 0, so the oldest year's 100
// drops out. The corporation and member tables keep names but lose amounts, the applicable answer
// stays and Part II's entries are emptied.
TEST(Dm4626, NextYearTheLaterPrecedingYearsMoveOnAndTheListsKeepTheirNames)
{
    TDm4626 f;
    Dm4626_SetCells(f.so4626Part1, 0, {{u"YearEnd", u"12/31/2023"_s}, {u"L1a", u"300"_s}});
    Dm4626_SetCells(f.so4626Part1, 1, {{u"YearEnd", u"12/31/2022"_s}, {u"L1a", u"200"_s}});
    Dm4626_SetCells(f.so4626Part1, 2, {{u"YearEnd", u"12/31/2021"_s}, {u"L1a", u"100"_s}});
    Dm4626_SetCells(f.so4626CFC, 0, {{u"Name", u"Brixham Shipping Ltd"_s}, {u"EIN", u"REF-1"_s}, {u"Taxes", u"80000"_s}});
    Dm4626_SetCells(f.so4626Members, 0, {{u"Name", u"Harbour Holdings Inc"_s}, {u"Income", u"-9"_s}});
    f.ce4626Applicable->SetText(u"Y"_s);
    f.ce4626L1a->SetText(u"500"_s);
    f.Rollover();
    EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 0, u"YearEnd"), QString());
    EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 0, u"L1a"), QString());
    EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 1, u"YearEnd"), u"12/31/2023"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 1, u"L1a"), u"300"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Part1, 2, u"L1a"), u"200"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626CFC, 0, u"Name"), u"Brixham Shipping Ltd"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626CFC, 0, u"Taxes"), QString());
    EXPECT_EQ(Dm4626_Cell(f.so4626Members, 0, u"Name"), u"Harbour Holdings Inc"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626Members, 0, u"Income"), QString());
    EXPECT_EQ(f.ce4626Applicable->Text(), u"Y"_s) << "an applicable corporation stays one";
    EXPECT_EQ(f.ce4626L1a->Text(), QString());
}

// Part VI, as the 2024 form lays it out: Schedule A's pro-rata shares make
// line 1 unless the preparer figured it, the negative adjustment of earlier
// years is set off against it, and line 3 reaches Part II line 2e and the
// CFC foreign tax credit limitation unless those were typed.
TEST(Dm4626, PartSixTakesScheduleAAndFeedsPartTwoAndTheLimitation)
{
    const struct {
        const char* Case;
        QString ProRata1, ProRata2, L1Typed, L2, L2eTyped, L3eTyped;
        QString L1, L3, L4, L2e, Limitation;
    } cases[] = {
        {"nothing in Part VI: the form as before", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
        {"the corporations' shares make line 1", u"300000"_s, u"-100000"_s, {}, {}, {}, {}, u"200000"_s,
         u"200000"_s, u"0"_s, u"200000"_s, u"30000"_s},
        {"last year's negative adjustment is set off", u"300000"_s, {}, {}, u"-120000"_s, {}, {}, u"300000"_s,
         u"180000"_s, u"0"_s, u"180000"_s, u"27000"_s},
        {"a loss left over goes to line 4, line 3 is zero", u"50000"_s, u"-90000"_s, {}, u"-10000"_s, {}, {},
         u"-40000"_s, u"0"_s, u"-50000"_s, u"0"_s, u"0"_s},
        {"line 1 as the preparer figured it stands", u"300000"_s, {}, u"250000"_s, {}, {}, {}, u"250000"_s,
         u"250000"_s, u"0"_s, u"250000"_s, u"37500"_s},
        {"typed lines 2e and 3e stand for Part VI line 3", u"300000"_s, {}, {}, {}, u"10"_s, u"1000"_s,
         u"300000"_s, u"300000"_s, u"0"_s, u"10"_s, u"150"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TDm4626 f;
        // Schedule A rows are added only when the case has a share. The first case therefore has
        // an empty schedule, and every Part VI line stays empty.
        if (!c.ProRata1.isEmpty())
            Dm4626_SetCells(f.so4626SchA, 0, {{u"Name", u"Brixham Shipping Ltd"_s}, {u"ProRata", c.ProRata1}});
        if (!c.ProRata2.isEmpty())
            Dm4626_SetCells(f.so4626SchA, 1, {{u"Name", u"Nordsee Handel GmbH"_s}, {u"ProRata", c.ProRata2}});
        f.ce4626P6L1Ovr->SetText(c.L1Typed);
        f.ce4626P6L2->SetText(c.L2);
        f.ce4626L2e->SetText(c.L2eTyped);
        f.ce4626P4L3e->SetText(c.L3eTyped);
        f.ce4626L1a->SetText(u"1000000"_s);
        f.Calc4626();
        EXPECT_EQ(f.ce4626P6L1->Text(), c.L1);
        EXPECT_EQ(f.ce4626P6L3->Text(), c.L3);
        EXPECT_EQ(f.ce4626P6L4->Text(), c.L4);
        EXPECT_EQ(f.ce4626L2eTaken->Text(), c.L2e);
        EXPECT_EQ(f.ce4626P4L3f->Text(), c.Limitation);
        EXPECT_EQ(f.ce4626L2e->Text(), c.L2eTyped) << "an entry is never overwritten";
        // Part II's total of adjustments takes line 2e as the form does.
        EXPECT_EQ(f.ce4626L3->Text(), c.L2e == u"0"_s ? u"0"_s : c.L2e);
    }
}

// Schedule A combines each corporation's net income with its adjustments,
// and totals its columns; the 2024 line 3b "Other" joins the CFC taxes.
TEST(Dm4626, ScheduleAFiguresEachCorporationAndTheTotals)
{
    // Each row's AdjNet is NetIncome plus Adjustments: 500000 - 20000 = 480000, and -70000 with no
    // adjustments stays -70000. The column totals sum the rows: 430000, -20000, 410000 and 240000.
    TDm4626 f;
    Dm4626_SetCells(f.so4626SchA, 0,
                    {{u"Name", u"Brixham Shipping Ltd"_s}, {u"NetIncome", u"500000"_s}, {u"Adjustments", u"-20000"_s},
                     {u"ProRata", u"240000"_s}});
    Dm4626_SetCells(f.so4626SchA, 1, {{u"Name", u"Nordsee Handel GmbH"_s}, {u"NetIncome", u"-70000"_s}});
    // A row holding only an empty Country has no entry. It gets no AdjNet, and SchARows leaves it
    // out, giving {0, 1}.
    Dm4626_SetCells(f.so4626SchA, 2, {{u"Country", QString()}});
    f.ce4626P4L3bOther->SetText(u"5000"_s);
    Dm4626_SetCells(f.so4626CFC, 0, {{u"Taxes", u"10000"_s}, {u"Pct", u"100"_s}});
    f.Calc4626();
    EXPECT_EQ(Dm4626_Cell(f.so4626SchA, 0, u"AdjNet"), u"480000"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626SchA, 1, u"AdjNet"), u"-70000"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626SchA, 2, u"AdjNet"), QString());
    EXPECT_EQ(f.ce4626SchATotNet->Text(), u"430000"_s);
    EXPECT_EQ(f.ce4626SchATotAdj->Text(), u"-20000"_s);
    EXPECT_EQ(f.ce4626SchATotAdjNet->Text(), u"410000"_s);
    EXPECT_EQ(f.ce4626SchATotProRata->Text(), u"240000"_s);
    EXPECT_EQ(f.SchARows(), (QList<int>{0, 1}));
    EXPECT_EQ(f.ce4626P4L3c->Text(), u"15000"_s);
}

// Next year's Part VI line 2 is this year's line 4; Schedule A keeps its
// corporations, not their figures.
TEST(Dm4626, NextYearTheNegativeAdjustmentLeftOverIsAvailable)
{
    TDm4626 f;
    Dm4626_SetCells(f.so4626SchA, 0,
                    {{u"Name", u"Brixham Shipping Ltd"_s}, {u"EIN", u"98-7654321"_s}, {u"Country", u"UK"_s},
                     {u"NetIncome", u"-80000"_s}, {u"ProRata", u"-80000"_s}});
    f.ce4626P6L2->SetText(u"-5000"_s);
    f.ce4626P4L3bOther->SetText(u"7"_s);
    f.Rollover();
    EXPECT_EQ(f.ce4626P6L2->Text(), u"-85000"_s);
    EXPECT_EQ(f.ce4626P4L3bOther->Text(), QString());
    EXPECT_EQ(Dm4626_Cell(f.so4626SchA, 0, u"Name"), u"Brixham Shipping Ltd"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626SchA, 0, u"Country"), u"UK"_s);
    EXPECT_EQ(Dm4626_Cell(f.so4626SchA, 0, u"ProRata"), QString());
    EXPECT_EQ(Dm4626_Cell(f.so4626SchA, 0, u"NetIncome"), QString());
    // Income that used the adjustment up leaves none to carry.
    f.ce4626P6L2->SetText(u"-5000"_s);
    Dm4626_SetCells(f.so4626SchA, 0, {{u"ProRata", u"9000"_s}});
    f.Rollover();
    EXPECT_EQ(f.ce4626P6L2->Text(), QString());
}

}  // namespace
