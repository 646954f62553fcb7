/*
 * Tests the look-back module through its public members: the filing year's recomputed income, tax
 * and interest, the prior years' figured columns and their net interest, which part is in use,
 * rollover, the schedule each contract row goes on, and saving and reading the records through a
 * file. Two local data modules serve as the return's file. One reaches the forms' records by name
 * as remote headers; the other lays out the contracts record as plain fields, so a file written by
 * one can be read by the other. Small helpers create a row before writing its cells and read a
 * cell back.
 */
#include "host/fedforms/Dm8697.h"
#include "host/fedforms/Dm8866.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// One form serves every case, so each pass overwrites all three inputs and the tax. The callback
// records the recomputed income at the moment the return's tax routine would run.
TEST(FedLookBack, RecomputedIncomeTaxAndInterest)
{
    struct TCase {
        const char16_t *Income, *Adjustment, *Interest, *Recomputed, *InterestOut;
    };
    // An empty adjustment empties the recomputed income even with 60000 of income, while an empty
    // income adds nothing: 500 alone gives 500. The interest out follows the entry, since no
    // prior-year table holds a row here.
    const TCase cases[] = {
        {u"60000", u"10000", u"900", u"70000", u"900"},
        {u"60000", u"-70000", u"-40", u"-10000", u"-40"},  // a refund of interest
        {u"60000", u"", u"", u"", u""},
        {u"", u"500", u"", u"500", u""},
    };
    TDm8697 form;
    for (const TCase& c : cases) {
        form.ce8697Income->SetText(QString::fromUtf16(c.Income));
        form.ce8697Adjustment->SetText(QString::fromUtf16(c.Adjustment));
        form.ce8697InterestEntered->SetText(QString::fromUtf16(c.Interest));
        // Written before each pass, so the check below shows Calc clears the tax when the callback
        // sets none.
        form.ce8697Tax->SetText(u"stale"_s);
        QString seen;
        form.Calc8697Part1([&] { seen = form.ce8697Recomputed->Text(); });
        const std::string label = QString::fromUtf16(c.Adjustment).toStdString();
        EXPECT_EQ(seen, QString::fromUtf16(c.Recomputed)) << "the return sees the recomputed income, " << label;
        EXPECT_EQ(form.ce8697Tax->Text(), QString()) << "a tax of a pass before never stays, " << label;
        EXPECT_EQ(form.Form8697InterestDue(), QString::fromUtf16(c.InterestOut)) << label;
    }
}

// Lines 3 and 6 of each prior year figured from the lines entered, never
// from a line nobody gave; the interest the return takes is the entry,
// else the net of the years' lines 7 and 8.
TEST(FedLookBack, PriorYearsFigureTheirLinesAndTheNetInterest)
{
    // Every case starts from income 100000 and tax 25200 in row 0. An adjustment of 20000
    // recomputes 120000 and -5000 gives 95000. Tax shown of 21000 or 26000 gives a change of 4200
    // or -800. With nothing shown, the change is the whole 25200 and the recomputed income stays
    // empty.
    struct TCase {
        const char* Case;
        const char16_t *Entered, *Due, *Refunded, *Adjustment, *TaxShown;
        const char16_t *Recomputed, *Change, *Interest;
    };
    const TCase cases[] = {
        {"an increase", u"", u"800", u"", u"20000", u"21000", u"120000", u"4200", u"800"},
        {"a decrease refunded", u"", u"", u"90", u"-5000", u"26000", u"95000", u"-800", u"-90"},
        {"both, netted", u"", u"800", u"90", u"20000", u"21000", u"120000", u"4200", u"710"},
        {"the entry wins", u"650", u"800", u"90", u"20000", u"21000", u"120000", u"4200", u"650"},
        {"no interest in the years", u"", u"", u"", u"", u"", u"", u"25200", u""},
    };
    for (const TCase& c : cases) {
        // A fresh form for each case, so no row from an earlier case stays in the years table.
        TDm8697 form;
        form.ce8697InterestEntered->SetText(QString::fromUtf16(c.Entered));
        TCalcSchedule* years = form.so8697Years;
        years->EnsureRow(0);
        const auto set = [&](const char16_t* column, const char16_t* text) {
            years->GetSchItem(0, QStringView(column))->SetText(QString::fromUtf16(text));
        };
        set(u"Income", u"100000");
        set(u"Adjustment", c.Adjustment);
        set(u"Tax", u"25200");
        set(u"TaxShown", c.TaxShown);
        set(u"InterestDue", c.Due);
        set(u"InterestRefunded", c.Refunded);
        set(u"Recomputed", u"stale");
        // An empty callback: Lines.Calc tests it before calling.
        form.Calc8697Part1({});
        EXPECT_EQ(years->GetSchItem(0, u"Recomputed")->Text(), QString::fromUtf16(c.Recomputed)) << c.Case;
        EXPECT_EQ(years->GetSchItem(0, u"Change")->Text(), QString::fromUtf16(c.Change)) << c.Case;
        EXPECT_EQ(form.Form8697InterestDue(), QString::fromUtf16(c.Interest)) << c.Case;
        // The entry must survive; only ce8697Interest takes the figure.
        EXPECT_EQ(form.ce8697InterestEntered->Text(), QString::fromUtf16(c.Entered)) << c.Case << ": entry kept";
    }
}

// Part II is the part in use while it alone holds a year; its interest
// joins Part I's in the net the return takes.
TEST(FedLookBack, ThePartInUseAndTheNetOfBothParts)
{
    // Part I's filing-year adjustment of 9000 turns Part II off yet leaves its 410 in the net. A
    // year in each part nets 800 plus 410 less 100 to 1110.
    const struct {
        const char* Case;
        const char16_t *Adjustment, *PartIDue, *PartIIDue, *PartIIRefunded;
        bool Simplified;
        const char16_t* Interest;
    } cases[] = {
        {"nothing", u"", u"", u"", u"", false, u""},
        {"Part II alone", u"", u"", u"410", u"", true, u"410"},
        {"Part II refunds", u"", u"", u"", u"75", true, u"-75"},
        {"Part I's filing year too", u"9000", u"", u"410", u"", false, u"410"},
        {"a year in each part", u"", u"800", u"410", u"100", false, u"1110"},
    };
    for (const auto& c : cases) {
        TDm8697 form;
        form.ce8697Adjustment->SetText(QString::fromUtf16(c.Adjustment));
        if (*c.PartIDue) {
            form.so8697Years->EnsureRow(0);
            form.so8697Years->GetSchItem(0, u"InterestDue")->SetText(QString::fromUtf16(c.PartIDue));
        }
        if (*c.PartIIDue || *c.PartIIRefunded) {
            form.so8697Simplified->EnsureRow(0);
            form.so8697Simplified->GetSchItem(0, u"InterestDue")->SetText(QString::fromUtf16(c.PartIIDue));
            form.so8697Simplified->GetSchItem(0, u"InterestRefunded")->SetText(QString::fromUtf16(c.PartIIRefunded));
        }
        form.Calc8697Part1({});
        EXPECT_EQ(form.UsesSimplifiedMethod(), c.Simplified) << c.Case;
        EXPECT_EQ(form.Form8697InterestDue(), QString::fromUtf16(c.Interest)) << c.Case;
    }
}

// Both modules roll over. The contracts record gets extra members, and the first contract gets a
// nested year row, so the test shows these go too.
TEST(FedLookBack, RolloverEmptiesEveryRecordWithItsTables)
{
    TDm8697 f8697;
    TDm8866 f8866;
    f8697.ce8697InterestEntered->SetText(u"900"_s);
    // OtherMembers holds what the record carries beyond its columns; rollover must leave it empty.
    f8697.io8697Contracts->OtherMembers()[u"Contracts"_s] = QJsonObject{{u"Rows"_s, 2}};
    f8866.ce8866Adjustment->SetText(u"10"_s);
    f8697.ce8697Deminimus->SetText(u"Y"_s);
    f8697.so8697DeminimusTrades->EnsureRow(0);
    f8866.so8866Sch->EnsureRow(0);
    for (TCalcSchedule* table : {f8697.so8697Years, f8697.so8697Simplified, f8697.so8697AltMethod,
                                 f8697.so8697PassThruEntities, f8697.so8697Contracts})
        table->EnsureRow(0);
    f8697.ContractYears(0)->EnsureRow(0);
    f8697.Rollover();
    f8866.Rollover();
    EXPECT_TRUE(f8697.ce8697InterestEntered->IsEmpty());
    EXPECT_TRUE(f8697.io8697Contracts->OtherMembers().isEmpty());
    EXPECT_TRUE(f8866.ce8866Adjustment->IsEmpty());
    EXPECT_TRUE(f8697.ce8697Deminimus->IsEmpty());
    EXPECT_EQ(f8697.so8697DeminimusTrades->RowCount(), 0);
    EXPECT_EQ(f8866.so8866Sch->RowCount(), 0);
    for (TCalcSchedule* table : {f8697.so8697Years, f8697.so8697Simplified, f8697.so8697AltMethod,
                                 f8697.so8697PassThruEntities, f8697.so8697Contracts})
        EXPECT_EQ(table->RowCount(), 0);
}

namespace {

// The return's file, holding the look-back records where the 1120 keeps them.
class TLookBackFileBed final : public TControlledDataModule {
public:
    // Each Remote names the form module and the record inside it, so saving this file writes those
    // modules' records and loading refills them. Each test builds the form modules before this
    // bed.
    TLookBackFileBed() : TControlledDataModule(u"LookBackFileBed"_s)
    {
        using namespace CalcDef;
        CalcLayer->Build({File(
            u"dfLookBack"_s, &df,
            {Remote(u"FORM8697$"_s, u"io8697"_s, &r[0], u"Dm8697"_s, u"io8697"_s),
             Remote(u"FORM8697DEMINIMUSTRADES$"_s, u"io8697DeminimusTrades"_s, &r[1], u"Dm8697"_s,
                    u"io8697DeminimusTrades"_s),
             Remote(u"FORM8866$"_s, u"io8866"_s, &r[2], u"Dm8866"_s, u"io8866"_s),
             Remote(u"FORM8866SCH$"_s, u"io8866Sch"_s, &r[3], u"Dm8866"_s, u"io8866Sch"_s),
             Remote(u"FORM8697YEARS$"_s, u"io8697Years"_s, &r[4], u"Dm8697"_s, u"io8697Years"_s),
             Remote(u"FORM8697ALTMETHOD$"_s, u"io8697AltMethod"_s, &r[5], u"Dm8697"_s, u"io8697AltMethod"_s),
             Remote(u"FORM8697PASSTHRUENTITIES$"_s, u"io8697PassThruEntities"_s, &r[6], u"Dm8697"_s,
                    u"io8697PassThruEntities"_s),
             Remote(u"FORM8697SIMPLIFIED$"_s, u"io8697Simplified"_s, &r[7], u"Dm8697"_s, u"io8697Simplified"_s),
             Remote(u"FORM8697CONTRACTS$"_s, u"io8697Contracts"_s, &r[8], u"Dm8697"_s, u"io8697Contracts"_s)})});
    }
    TCalcFile* df = nullptr;
    // One slot per Remote built above, nine in all.
    TRemoteHeader* r[9] = {};
};

// A file of an earlier release, whose contracts record held fields.
class TLookBackOldFileBed final : public TControlledDataModule {
public:
    // Shares the module name and file name with TLookBackFileBed but lays out FORM8697CONTRACTS$
    // as a record of two plain fields, so a file one bed writes the other can read.
    TLookBackOldFileBed() : TControlledDataModule(u"LookBackFileBed"_s)
    {
        using namespace CalcDef;
        CalcLayer->Build({File(u"dfLookBack"_s, &df,
                               {Simple(u"FORM8697CONTRACTS$"_s, u"ioOldContracts"_s, &record,
                                       {El(u"ceOldFirst"_s, &first), El(u"ceOldSecond"_s, &second)})})});
    }
    TCalcFile* df = nullptr;
    TSimpleHeader* record = nullptr;
    TCalcElement* first = nullptr;
    TCalcElement* second = nullptr;
};

// EnsureRow comes before writing, so a row past the end is created. Writing row 1 first leaves row
// 0 blank, which later checks rely on.
void LookBack_SetCells(TCalcSchedule* table, int row, std::initializer_list<std::pair<const char16_t*, QString>> cells)
{
    table->EnsureRow(row);
    for (const auto& [column, text] : cells)
        table->GetSchItem(row, QStringView(column))->SetText(text);
}

// Reads without creating, so the row must already exist.
QString LookBack_Cell(TCalcSchedule* table, int row, const char16_t* column)
{
    return table->GetSchItem(row, QStringView(column))->Text();
}

}  // namespace

// Fills every entered element and table of both forms, saves through the file bed, clears the
// modules and loads again. It then checks that each value came back from the file.
TEST(FedLookBack, ElectionsFilingApartAndTheListsAreKeptWithTheClient)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"CLIENT24C"_s);
    TDm8697 f8697;
    TDm8866 f8866;
    TLookBackFileBed file;
    f8697.ce8697InterestEntered->SetText(u"900"_s);
    f8697.ce8697FilingSeparately->SetText(u"N"_s);
    f8697.ce8697Deminimus->SetText(u"Y"_s);
    f8697.ce8697DeminimusDate->SetText(u"01/01/2024"_s);
    f8697.ce8697SimplifiedElection->SetText(u"The taxpayer elects the simplified marginal impact method"_s);
    // Only row 1 is written, so row 0 stays blank. After loading, the table still has two rows,
    // with the blank one kept in place.
    LookBack_SetCells(f8697.so8697DeminimusTrades, 1,
                      {{u"Name", u"Harbour Builders Inc"_s}, {u"EIN", u"123456789"_s}, {u"Business", u"Bridge works"_s}});
    f8866.ce8866FilingSeparately->SetText(u"Y"_s);
    f8866.ce8866Explanation->SetText(u"Interest at the overpayment rate"_s);
    LookBack_SetCells(f8866.so8866Sch, 0,
                      {{u"Year", u"2021"_s}, {u"Property", u"Film library"_s}, {u"Deducted", u"5000"_s},
                       {u"Allowable", u"4200"_s}});
    LookBack_SetCells(f8697.so8697Years, 0,
                      {{u"Year", u"12/2021"_s}, {u"TaxShown", u"21000"_s}, {u"InterestRefunded", u"90"_s}});
    LookBack_SetCells(f8697.so8697Simplified, 0, {{u"Year", u"12/2020"_s}, {u"Ceiling", u"5000"_s}});
    LookBack_SetCells(f8697.so8697AltMethod, 0, {{u"Explanation", u"Daily compounding"_s}, {u"Amount", u"640"_s}});
    LookBack_SetCells(f8697.so8697PassThruEntities, 0, {{u"Name", u"Bayside Contractors LP"_s}, {u"EIN", u"987654321"_s}});
    // Contract rows are written out of order, and each contract's own Years table gets a row.
    // Contract 0's nested row 1 is filled, giving it two rows.
    LookBack_SetCells(f8697.so8697Contracts, 1, {{u"EntityName", u"Bayside Contractors LP"_s}, {u"AMT", u"Y"_s}});
    LookBack_SetCells(f8697.so8697Contracts, 0, {{u"ContractNum", u"C-114"_s}, {u"JobName", u"Bridge deck"_s}});
    LookBack_SetCells(f8697.ContractYears(0), 1, {{u"Year", u"2022"_s}, {u"NetAdjustment", u"-2000"_s}});
    LookBack_SetCells(f8697.ContractYears(1), 0, {{u"Year", u"2020"_s}, {u"K1Adjustment", u"-900"_s}});

    // Saved with the second argument true and read with it false; the values still come back.
    file.df->SetEncryptionType(2024, true);
    file.CalcLayer->SaveFile(file.df, path);
    // Clearing the modules first means the values checked below can only come from the file; the
    // assertion that follows confirms the clear.
    f8697.CalcLayer->ClearCalcElements();
    f8866.CalcLayer->ClearCalcElements();
    ASSERT_EQ(f8697.so8697DeminimusTrades->RowCount(), 0);
    file.df->SetEncryptionType(2024, false);
    file.CalcLayer->LoadFile(file.df, path);

    EXPECT_EQ(f8697.ce8697InterestEntered->Text(), u"900"_s);
    EXPECT_FALSE(f8697.FilingSeparately());
    EXPECT_TRUE(f8697.DeminimusElected());
    EXPECT_EQ(f8697.ce8697DeminimusDate->Text(), u"01/01/2024"_s);
    EXPECT_EQ(f8697.ce8697SimplifiedElection->Text(), u"The taxpayer elects the simplified marginal impact method"_s);
    ASSERT_EQ(f8697.so8697DeminimusTrades->RowCount(), 2);
    EXPECT_EQ(LookBack_Cell(f8697.so8697DeminimusTrades, 1, u"Name"), u"Harbour Builders Inc"_s);
    EXPECT_EQ(LookBack_Cell(f8697.so8697DeminimusTrades, 1, u"EIN"), u"123456789"_s);
    EXPECT_EQ(LookBack_Cell(f8697.so8697DeminimusTrades, 1, u"Business"), u"Bridge works"_s);
    EXPECT_TRUE(f8866.FilingSeparately());
    EXPECT_EQ(f8866.ce8866Explanation->Text(), u"Interest at the overpayment rate"_s);
    ASSERT_EQ(f8866.so8866Sch->RowCount(), 1);
    EXPECT_EQ(LookBack_Cell(f8866.so8866Sch, 0, u"Property"), u"Film library"_s);
    EXPECT_EQ(LookBack_Cell(f8866.so8866Sch, 0, u"Allowable"), u"4200"_s);
    ASSERT_EQ(f8697.so8697Years->RowCount(), 1);
    EXPECT_EQ(LookBack_Cell(f8697.so8697Years, 0, u"Year"), u"12/2021"_s);
    EXPECT_EQ(LookBack_Cell(f8697.so8697Years, 0, u"TaxShown"), u"21000"_s);
    EXPECT_EQ(LookBack_Cell(f8697.so8697Years, 0, u"InterestRefunded"), u"90"_s);
    ASSERT_EQ(f8697.so8697Simplified->RowCount(), 1);
    EXPECT_EQ(LookBack_Cell(f8697.so8697Simplified, 0, u"Ceiling"), u"5000"_s);
    ASSERT_EQ(f8697.so8697AltMethod->RowCount(), 1);
    EXPECT_EQ(LookBack_Cell(f8697.so8697AltMethod, 0, u"Amount"), u"640"_s);
    ASSERT_EQ(f8697.so8697PassThruEntities->RowCount(), 1);
    EXPECT_EQ(LookBack_Cell(f8697.so8697PassThruEntities, 0, u"Name"), u"Bayside Contractors LP"_s);
    ASSERT_EQ(f8697.so8697Contracts->RowCount(), 2);
    EXPECT_EQ(LookBack_Cell(f8697.so8697Contracts, 0, u"ContractNum"), u"C-114"_s);
    EXPECT_EQ(LookBack_Cell(f8697.so8697Contracts, 0, u"JobName"), u"Bridge deck"_s);
    EXPECT_EQ(LookBack_Cell(f8697.so8697Contracts, 1, u"EntityName"), u"Bayside Contractors LP"_s);
    EXPECT_EQ(LookBack_Cell(f8697.so8697Contracts, 1, u"AMT"), u"Y"_s);
    ASSERT_EQ(f8697.ContractYears(0)->RowCount(), 2);
    EXPECT_EQ(LookBack_Cell(f8697.ContractYears(0), 1, u"Year"), u"2022"_s);
    EXPECT_EQ(LookBack_Cell(f8697.ContractYears(0), 1, u"NetAdjustment"), u"-2000"_s);
    ASSERT_EQ(f8697.ContractYears(1)->RowCount(), 1);
    EXPECT_EQ(LookBack_Cell(f8697.ContractYears(1), 0, u"K1Adjustment"), u"-900"_s);
}

// A file whose contracts record an earlier release kept as fields is read
// and written back without losing them.
TEST(FedLookBack, AnEarlierFilesContractsRecordIsWrittenBackAsRead)
{
    // The old bed writes the two fields, the current bed reads the file and saves it again, and
    // the old bed reads the result; the fields must come back unchanged. Each block's objects are
    // destroyed before the next block builds its own.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"CLIENT24C"_s);
    {
        TLookBackOldFileBed old;
        old.first->SetText(u"C-114"_s);
        old.second->SetText(u"Bridge deck"_s);
        old.df->SetEncryptionType(2024, false);
        old.CalcLayer->SaveFile(old.df, path);
    }
    {
        // The form module is built before the bed whose remote headers name it.
        TDm8697 f8697;
        TLookBackFileBed file;
        file.df->SetEncryptionType(2024, false);
        file.CalcLayer->LoadFile(file.df, path);
        file.CalcLayer->SaveFile(file.df, path);
    }
    TLookBackOldFileBed old;
    old.df->SetEncryptionType(2024, false);
    old.CalcLayer->LoadFile(old.df, path);
    EXPECT_EQ(old.first->Text(), u"C-114"_s);
    EXPECT_EQ(old.second->Text(), u"Bridge deck"_s);
}

// Each contract goes on the schedule of the part in use, of the taxpayer's
// contracts or of an entity's Schedule K-1; under Part II the mark of
// alternative minimum taxable income sends it to that schedule.
TEST(FedLookBack, EachContractGoesOnTheScheduleOfItsPartAndSource)
{
    using TSchedule = TDm8697::TContractSchedule;
    const struct {
        const char* Case;
        bool PartII;
        const char16_t* Entity;
        const char16_t* AMT;
        TSchedule Schedule;
    } cases[] = {
        {"Part I, a contract", false, u"", u"", TSchedule::Regular},
        {"Part I, an entity's", false, u"Bayside Contractors LP", u"", TSchedule::RegularFromK1},
        {"Part I, marked AMT", false, u"", u"Y", TSchedule::Regular},
        {"Part II, a contract", true, u"", u"", TSchedule::Simplified},
        {"Part II, an entity's", true, u"Bayside Contractors LP", u"N", TSchedule::SimplifiedFromK1},
        {"Part II, AMT", true, u"", u"X", TSchedule::AMT},
        {"Part II, an entity's AMT", true, u"Bayside Contractors LP", u"Y", TSchedule::AMTFromK1},
    };
    for (const auto& c : cases) {
        TDm8697 form;
        if (c.PartII)
            LookBack_SetCells(form.so8697Simplified, 0, {{u"InterestDue", u"300"_s}});
        // The contract sits at row 1 over a blank row 0, so ContractRows must list {1} for the
        // expected schedule and nothing for the other five.
        LookBack_SetCells(form.so8697Contracts, 1,
                          {{u"EntityName", QString::fromUtf16(c.Entity)}, {u"AMT", QString::fromUtf16(c.AMT)}});
        LookBack_SetCells(form.ContractYears(1), 0, {{u"NetAdjustment", u"100"_s}});
        EXPECT_EQ(form.ScheduleOf(1), c.Schedule) << c.Case;
        for (TSchedule other : {TSchedule::Regular, TSchedule::RegularFromK1, TSchedule::Simplified,
                                TSchedule::SimplifiedFromK1, TSchedule::AMT, TSchedule::AMTFromK1})
            // The empty row before it goes on none.
            EXPECT_EQ(form.ContractRows(other), other == c.Schedule ? QList<int>{1} : QList<int>{}) << c.Case;
    }
}
