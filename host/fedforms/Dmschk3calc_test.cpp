/*
 * Tests the K-3 module, which gives each shareholder a share of every K-2 row, figured from that
 * shareholder's percentage. The fixture links a fresh K-2 module to a fresh K-3 module and adds
 * two shareholders at 25 and 75 percent. A test adds K-2 rows, runs the K-3 calculation, and then
 * reads one shareholder's inner table. It reaches that table by finding the shareholder's row in
 * an outer section table and passing that row to a member-pointer accessor. Where K-2 derives
 * figures of its own (assets, oil and gas), the K-2 calculation runs before the K-3 one. Separate
 * tests cover the pure helpers for rounding shares and choosing list selections.
 */
#include "host/fedforms/Dmschk3calc.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using TK3Entries = std::vector<std::pair<const char16_t*, QString>>;

// Writes each column/value pair of the list into one row, in list order, so a later pair for the
// same column wins.
void K3T_Set(TCalcSchedule* table, int row, const TK3Entries& entries)
{
    for (const auto& [column, value] : entries)
        table->GetSchItem(row, QStringView(column))->SetText(value);
}

// Reads a cell as text; the row and column are expected to exist.
QString K3T_Cell(TCalcSchedule* table, int row, QStringView column)
{
    return table->GetSchItem(row, column)->Text();
}

// A K-2 row with the next ID of its table's counter; its row.
int K3T_AddK2(TDmSchK2& k2, TCalcSchedule* table, TCalcElement* counter, const TK3Entries& entries)
{
    // The ID is written before the caller's entries, so an entries list that names ID would
    // replace the counter's value.
    const int row = table->AddRow();
    K3T_Set(table, row, {{u"ID", k2.NextID(counter)}});
    K3T_Set(table, row, entries);
    return row;
}

// The K-2 module the shares come from and the K-3 module, with two partners
// of 25 % and 75 %.
class K3Module : public ::testing::Test {
protected:
    // Runs for every TEST_F, so each test starts with empty modules and these two shareholders at
    // rows 0 and 1.
    K3Module()
    {
        // The K-3 module takes its shares from this K-2 object, so later rows added to k2 feed
        // k3's calculation.
        k3.SetK2(&k2);
        // AddShareholder returns the new row; the ID is read back from that row's SHID cell
        // because the module hands it out.
        ann = k3.soK3Shareholders->GetSchItem(k3.AddShareholder(u"Ann Lee"_s, u"123-45-6789"_s, u"25"_s), u"SHID")
                  ->Text();
        lee = k3.soK3Shareholders
                  ->GetSchItem(k3.AddShareholder(u"Lee Holdings LLC"_s, u"12-3456789"_s, u"75"_s), u"SHID")
                  ->Text();
    }
    // The shareholder's inner table of a section.
    TCalcSchedule* Inner(TCalcSchedule* outer, const QString& shID,
                         TCalcSchedule* (TDmSchK3::*accessor)(int) = &TDmSchK3::GetsoSHIncome)
    {
        // FindSHID turns the ID into the outer table's row, and the accessor maps that row to the
        // shareholder's inner table. A missing ID yields -1, which the accessors answer with an
        // empty table.
        return (k3.*accessor)(k3.FindSHID(outer, shID));
    }
    TCalcSchedule* Income(const QString& shID) { return Inner(k3.soK3Income, shID); }

    // k2 is declared before k3, so it is built first and destroyed last, outliving the pointer
    // that SetK2 gives k3.
    TDmSchK2 k2;
    TDmSchK3 k3;
    QString ann, lee;
};

}  // namespace

// ------------------------------------------------------------------ shareholders

TEST_F(K3Module, ShareholdersGetIDsOfTheirOwnAndTheInterfaceReadsThem)
{
    // IDs start at 1 and count up in order of adding.
    EXPECT_EQ(ann, u"1"_s);
    EXPECT_EQ(lee, u"2"_s);
    // Deleting by ID frees row 0, so the next shareholder lands in row 1 while its ID continues
    // from the counter.
    k3.DeleteShareholder(ann);
    const int row = k3.AddShareholder(u"Cy Park"_s, u"987-65-4321"_s, u"10"_s);
    EXPECT_EQ(K3T_Cell(k3.soK3Shareholders, row, u"SHID"), u"3"_s) << "an ID is never handed out twice";

    // The interface reads whichever shareholder SetSHID names; Count and the index-based lookups
    // walk the rows in order. After the delete, index 1 is the added shareholder.
    TSHIntf& sh = *k3.SHIntf;
    sh.SetSHID(lee);
    EXPECT_EQ(sh.GetSHName(), u"Lee Holdings LLC"_s);
    EXPECT_EQ(sh.GetSHNumber(), u"12-3456789"_s);
    EXPECT_EQ(sh.GetdeSHPct()->Text(), u"75"_s);
    EXPECT_EQ(sh.Count(), 2);
    EXPECT_EQ(sh.NameOf(1), u"Cy Park"_s);
    EXPECT_EQ(sh.NumberOf(1), u"987-65-4321"_s);

    // Deleted by the ID its own row shows, as a list's delete does: the
    // row goes first, and the ID must still name it for the other tables.
    k3.CalculateAllSchedules(nullptr);
    // Always deleting by row 0's own ID empties the table one shareholder at a time, after a
    // calculation has given each shareholder inner rows.
    while (k3.soK3Shareholders->RowCount() > 0)
        k3.DeleteShareholder(k3.soK3Shareholders->GetSchItem(0, u"SHID")->Text());
    // The income section's outer rows, one per shareholder, go with the shareholder rows.
    EXPECT_EQ(k3.soK3Income->RowCount(), 0) << "each partner's rows went with the partner";
}

TEST_F(K3Module, AnUnknownShareholderHasNoNameAndItsPercentageIsNoOnesElement)
{
    TSHIntf& sh = *k3.SHIntf;
    // Both an ID that was never handed out and an empty ID are checked.
    for (const QString& id : {u"99"_s, QString()}) {
        sh.SetSHID(id);
        EXPECT_TRUE(sh.GetSHName().isEmpty());
        ICalcElement* pct = sh.GetdeSHPct();
        ASSERT_NE(pct, nullptr);
        EXPECT_TRUE(pct->Text().isEmpty());
        // The element returned for an unknown ID takes the write but does not keep it, and neither
        // real shareholder's percentage changes.
        pct->SetText(u"50"_s);
        EXPECT_TRUE(sh.GetdeSHPct()->Text().isEmpty()) << "what was written there is not kept";
    }
    // The real shareholders' rows still hold their own percentages after the writes.
    EXPECT_EQ(K3T_Cell(k3.soK3Shareholders, 0, u"Pct"), u"25"_s);
    EXPECT_EQ(K3T_Cell(k3.soK3Shareholders, 1, u"Pct"), u"75"_s);
}

// ------------------------------------------------------------------ missing rows

// Every accessor answers a shareholder without a row (FindSHID's -1, or a row
// past the end) with an empty table of the section's columns: the lists show
// nothing, and what a page writes there reaches no shareholder's rows.
TEST_F(K3Module, AShareholderWithoutARowGetsEmptyTablesThatKeepNothing)
{
    // One K-2 income row, so every shareholder's income table has a real row to compare against
    // the empty ones.
    K3T_AddK2(k2, k2.soK2Income, k2.ceK2IncomeID, {{u"Ovr", u"1000"_s}});
    k3.CalculateAllSchedules();
    // Each case pairs a section accessor with its outer table and a column that the section's
    // inner table defines.
    const struct {
        TCalcSchedule* (TDmSchK3::*Accessor)(int);
        TCalcSchedule* Outer;
        const char16_t* Column;
    } cases[] = {
        {&TDmSchK3::GetsoSHAssets, k3.soK3Assets, u"Clc"},
        {&TDmSchK3::GetsoSHDeducs, k3.soK3Deducs, u"Ovr"},
        {&TDmSchK3::GetsoSHDeducsOther, k3.soK3DeducsOther, u"Ovr"},
        {&TDmSchK3::GetsoSHDeducsRandE, k3.soK3DeducsRandE, u"Ovr"},
        {&TDmSchK3::GetsoSHGasNOil, k3.soK3GasNOil, u"SchICOFromLYOvr"},
        {&TDmSchK3::GetsoSHHighTax, k3.soK3HighTax, u"LineID"},
        {&TDmSchK3::GetsoSHIncome, k3.soK3Income, u"Ovr"},
        {&TDmSchK3::GetsoSHIncomeOther, k3.soK3IncomeOther, u"Ovr"},
        {&TDmSchK3::GetsoSHOtherIntlNotes, k3.soK3OtherIntlNotes, u"Amount2"},
        {&TDmSchK3::GetsoSHOtherIntlOvr, k3.soK3OtherIntlOvr, u"FormID"},
        {&TDmSchK3::GetsoSHPersProp, k3.soK3PersProp, u"GainOvr"},
        {&TDmSchK3::GetsoSHRandERcpts, k3.soK3RandERcpts, u"Ovr"},
        {&TDmSchK3::GetsoSHRedeter, k3.soK3Redeter, u"SHSrcOvr"},
        {&TDmSchK3::GetsoSHReduc, k3.soK3Reduc, u"USSrcOvr"},
        {&TDmSchK3::GetsoSHSICTotals, k3.soK3SICTotals, u"Ovr"},
        {&TDmSchK3::GetsoSHSplitSus, k3.soK3SplitSus, u"IncomeOvr"},
        {&TDmSchK3::GetsoSHSplitUn, k3.soK3SplitUn, u"RelatedTaxOvr"},
        {&TDmSchK3::GetsoSHTaxTrans, k3.soK3TaxTrans, u"DollarsOvr"},
        {&TDmSchK3::GetsoSHTaxes, k3.soK3Taxes, u"FrgnSrcOvr"},
    };
    // For every section: an unknown ID finds no row, and both -1 and one past the last row yield
    // an empty table that drops what is written to it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Outer->Name().toStdString());
        ASSERT_EQ(k3.FindSHID(c.Outer, u"99"_s), -1);
        ASSERT_GE(c.Outer->RowCount(), 2) << "each shareholder has a row";
        // -1 is what FindSHID returns for a missing ID; RowCount() is the first row past the end.
        for (int row : {-1, c.Outer->RowCount()}) {
            // Each call is made again after the write, so the test shows that a fresh call also
            // returns an empty table.
            TCalcSchedule* empty = (k3.*c.Accessor)(row);
            ASSERT_NE(empty, nullptr);
            EXPECT_EQ(empty->RowCount(), 0);
            EXPECT_GE(empty->Def().IndexOf(c.Column), 0) << "the section's columns";
            // 777 is a marker value, written into the section's column so the loop below can look
            // for it in real shareholders' rows.
            K3T_Set(empty, empty->AddRow(), {{c.Column, u"777"_s}});
            EXPECT_EQ((k3.*c.Accessor)(row)->RowCount(), 0) << "what was written is not kept";
        }
        // The real shareholders' inner tables must not be the table given for -1, and none of
        // their rows may carry the marker.
        for (int row = 0; row < c.Outer->RowCount(); ++row) {
            TCalcSchedule* inner = (k3.*c.Accessor)(row);
            EXPECT_NE(inner, (k3.*c.Accessor)(-1));
            for (int r = 0; r < inner->RowCount(); ++r)
                EXPECT_NE(K3T_Cell(inner, r, c.Column), u"777"_s);
        }
    }
    // Below the oil and gas rows too.
    EXPECT_EQ(k3.GetsoSHGasNOilPart1(nullptr, 0)->RowCount(), 0);
    // The oil and gas sub-levels give an empty table for a null parent, for the empty table of a
    // missing row, and for a negative row. The one for line IDs still has the LineID column.
    EXPECT_EQ(k3.GetsoSHGasNOilLines(k3.GetsoSHGasNOil(-1), 3)->RowCount(), 0);
    EXPECT_GE(k3.GetsoSHGasNOilLines(nullptr, -1)->Def().IndexOf(u"LineID"), 0);
    // The shareholder's real income row is present, and its override was not reached by any of the
    // writes above.
    EXPECT_EQ(Income(ann)->RowCount(), 1);
    EXPECT_TRUE(K3T_Cell(Income(ann), 0, u"Ovr").isEmpty());
}

// A page's path through an outer table reaches the current shareholder's
// rows; with a shareholder that has none it reaches no one's.
TEST_F(K3Module, TheCurrentShareholdersRowIsCurrentInEveryOuterTable)
{
    // Rows are added to K-2's other-income table, so the outer other-income table gets a row per
    // shareholder with one inner row.
    K3T_AddK2(k2, k2.soK2IncomeOther, k2.ceK2IncomeOtherID, {{u"Ovr", u"400"_s}});
    k3.CalculateAllSchedules();
    // Setting the current shareholder moves the current row of each outer table listed below to
    // that shareholder's row.
    k3.SetCurrentSHID(lee);
    EXPECT_EQ(k3.GetCurrentSHID(), lee);
    EXPECT_EQ(k3.SHIntf->GetSHName(), u"Lee Holdings LLC"_s);
    for (TCalcSchedule* outer : {k3.soK3IncomeOther, k3.soK3Taxes, k3.soK3Assets, k3.soK3Attached})
        EXPECT_EQ(K3T_Cell(outer, outer->Current(), u"SHID"), lee) << outer->Name().toStdString();

    // An override edit bound by path writes into the current shareholder's row.
    ICalcElement* bound = k3.CalcLayer->Element(u"soK3IncomeOther.soOther.Ovr");
    // The element is bound by the path outer table, inner table, column, so the write goes to the
    // current shareholder's first inner row.
    bound->SetText(u"55"_s);
    EXPECT_EQ(K3T_Cell(Inner(k3.soK3IncomeOther, lee, &TDmSchK3::GetsoSHIncomeOther), 0, u"Ovr"), u"55"_s);

    // With an unknown ID no outer row is current, so the next write by path must not land in any
    // shareholder's rows.
    k3.SetCurrentSHID(u"99"_s);
    EXPECT_EQ(k3.soK3IncomeOther->CurrentRow(), nullptr);
    bound->SetText(u"66"_s);
    // After the recalculation there is still no current row, and the outer table again holds
    // exactly one row per shareholder.
    k3.CalculateAllSchedules();
    EXPECT_EQ(k3.soK3IncomeOther->CurrentRow(), nullptr) << "a recalculation keeps it so";
    EXPECT_EQ(k3.soK3IncomeOther->RowCount(), 2) << "the row the path made names no one and goes";
    for (const QString& id : {ann, lee}) {
        TCalcSchedule* rows = Inner(k3.soK3IncomeOther, id, &TDmSchK3::GetsoSHIncomeOther);
        ASSERT_EQ(rows->RowCount(), 1);
        EXPECT_NE(K3T_Cell(rows, 0, u"Ovr"), u"66"_s);
    }
}

// ------------------------------------------------------------------ shares

TEST(DmSchK3Share, WholeDollarsHalvesAwayFromZero)
{
    // Share keeps whole dollars and rounds halves away from zero. For example, 1002 at 25 % is
    // 250.5, giving 251, and -1002 gives -251. 1001 at 25 % is 250.25, giving 250, and 150 at 7 %
    // is 10.5, giving 11.
    const struct {
        QString Amount, Pct, Share;
    } cases[] = {
        {u"1000"_s, u"25"_s, u"250"_s},      {u"1001"_s, u"25"_s, u"250"_s},       {u"1002"_s, u"25"_s, u"251"_s},
        {u"-1002"_s, u"25"_s, u"-251"_s},    {u"1003"_s, u"25"_s, u"251"_s},       {u"1000"_s, u"33.3333"_s, u"333"_s},
        {u"150"_s, u"7"_s, u"11"_s},         {u"1000"_s, u"100"_s, u"1000"_s},     {u"1000"_s, u"0"_s, u"0"_s},
        {u"1000"_s, u"25%"_s, u"250"_s},     {u""_s, u"25"_s, u""_s},             {u"1000"_s, u""_s, u""_s},
        {u"1000"_s, u"abc"_s, u""_s},        {u"1000"_s, u"100.01"_s, u""_s},     {u"1000"_s, u"-5"_s, u""_s},
    };
    // A trailing % sign is accepted. An empty amount or percentage gives an empty share, and so
    // does a percentage that is not a number, above 100 or negative.
    for (const auto& c : cases)
        EXPECT_EQ(TDmSchK3::Share(c.Amount, c.Pct), c.Share)
            << c.Amount.toStdString() << " at " << c.Pct.toStdString() << " %";
}

TEST_F(K3Module, EachPartnerGetsItsShareOfEveryK2LineRow)
{
    // The second income row has an empty amount, so both partners' shares of it stay empty, not 0.
    K3T_AddK2(k2, k2.soK2Income, k2.ceK2IncomeID, {{u"Ovr", u"1002"_s}});
    K3T_AddK2(k2, k2.soK2Income, k2.ceK2IncomeID, {{u"Ovr", u""_s}});
    K3T_AddK2(k2, k2.soK2Deduc, k2.ceK2DeducID, {{u"Ovr", u"-400"_s}});
    K3T_AddK2(k2, k2.soK2RandESH, k2.ceK2RandESHID, {{u"Amount", u"80"_s}});
    k3.CalculateAllSchedules();

    // The income shares are 1002 × 25 % = 250.5, giving 251, and 1002 × 75 % = 751.5, giving 752.
    // The deduction -400 splits into -100 and -300, and the R&E amount 80 into 20 and 60.
    const struct {
        TCalcSchedule* Outer;
        TCalcSchedule* (TDmSchK3::*Accessor)(int);
        int Row;
        QString Ann, Lee;
    } cases[] = {
        {k3.soK3Income, &TDmSchK3::GetsoSHIncome, 0, u"251"_s, u"752"_s},  // 250.5 and 751.5
        {k3.soK3Income, &TDmSchK3::GetsoSHIncome, 1, u""_s, u""_s},
        {k3.soK3Deducs, &TDmSchK3::GetsoSHDeducs, 0, u"-100"_s, u"-300"_s},
        {k3.soK3DeducsRandE, &TDmSchK3::GetsoSHDeducsRandE, 0, u"20"_s, u"60"_s},
    };
    // With no override, Clc and Amount hold the same share, and both partners' rows at the same
    // index name the same K-2 row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Outer->Name().toStdString() + " row " + std::to_string(c.Row));
        TCalcSchedule* annRows = Inner(c.Outer, ann, c.Accessor);
        TCalcSchedule* leeRows = Inner(c.Outer, lee, c.Accessor);
        ASSERT_GT(annRows->RowCount(), c.Row);
        EXPECT_EQ(K3T_Cell(annRows, c.Row, u"Clc"), c.Ann);
        EXPECT_EQ(K3T_Cell(annRows, c.Row, u"Amount"), c.Ann);
        EXPECT_EQ(K3T_Cell(leeRows, c.Row, u"Clc"), c.Lee);
        EXPECT_EQ(K3T_Cell(annRows, c.Row, u"K2ID"), K3T_Cell(leeRows, c.Row, u"K2ID"));
    }
    // K3T_AddK2 gave the K-2 rows IDs 1 and 2 in order, and each K-3 row carries the ID of its K-2
    // row.
    EXPECT_EQ(K3T_Cell(Income(ann), 1, u"K2ID"), u"2"_s) << "the row shares the K-2 row of its ID";

    // Calculation finds a K-3 row by its K-2 ID before adding one, so recalculating does not
    // duplicate rows.
    const int before = Income(ann)->RowCount();
    k3.CalculateAllSchedules();
    EXPECT_EQ(Income(ann)->RowCount(), before) << "a second calculation adds no row";
}

// An override is the preparer's: written, it goes to the partner and the row
// is marked; a recalculation keeps it and still updates the share; emptied,
// the share goes to the partner again.
TEST_F(K3Module, AnOverrideIsWrittenKeptThroughRecalculationAndMarked)
{
    // Each step sets both the K-2 amount and the first partner's override, then recalculates. Clc
    // always follows the K-2 amount at 25 %, so 2000 gives 500.
    const int k2Row = K3T_AddK2(k2, k2.soK2Income, k2.ceK2IncomeID, {{u"Ovr", u"1000"_s}});
    k3.CalculateAllSchedules();
    TCalcSchedule* rows = Income(ann);

    // An override of "0" still counts as an override and is marked "O". Only an empty override
    // lets Amount take the share again.
    const struct {
        QString K2Amount, Override, Clc, Amount, Mark;
    } steps[] = {
        {u"1000"_s, u""_s, u"250"_s, u"250"_s, u""_s},
        {u"1000"_s, u"300"_s, u"250"_s, u"300"_s, u"O"_s},
        {u"2000"_s, u"300"_s, u"500"_s, u"300"_s, u"O"_s},
        {u"2000"_s, u"0"_s, u"500"_s, u"0"_s, u"O"_s},
        {u"2000"_s, u""_s, u"500"_s, u"500"_s, u""_s},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE("override '" + s.Override.toStdString() + "' on " + s.K2Amount.toStdString());
        K3T_Set(k2.soK2Income, k2Row, {{u"Ovr", s.K2Amount}});
        // The override is written straight into the inner row's Ovr cell, the cell that an edit on
        // a page writes.
        K3T_Set(rows, 0, {{u"Ovr", s.Override}});
        k3.CalculateAllSchedules();
        EXPECT_EQ(K3T_Cell(rows, 0, u"Ovr"), s.Override);
        EXPECT_EQ(K3T_Cell(rows, 0, u"Clc"), s.Clc);
        EXPECT_EQ(K3T_Cell(rows, 0, u"Amount"), s.Amount);
        EXPECT_EQ(TDmSchK3::OverrideMark(rows, 0), s.Mark);
        EXPECT_TRUE(K3T_Cell(Income(lee), 0, u"Ovr").isEmpty()) << "the other partner's row is untouched";
    }
}

TEST_F(K3Module, RowsOfSeveralAmountsShareEachAmount)
{
    // Several amounts on one row each get their own share: 100 at 25 % is 25, and 202 is 50.5,
    // giving 51. An empty amount gives an empty share.
    K3T_AddK2(k2, k2.soK2Taxes, k2.ceK2TaxesID, {{u"USSrc", u"100"_s}, {u"FrgnSrc", u"202"_s}, {u"SHSrc", u""_s}});
    K3T_AddK2(k2, k2.soK2TaxTrans, k2.ceK2TaxTransID, {{u"TaxFrgnCurr", u"4000"_s}, {u"TaxDollars", u"44"_s}});
    K3T_AddK2(k2, k2.soK2PersProp, k2.ceK2PersPropID, {{u"Gains", u"800"_s}, {u"TaxPaidFrgn", u"12"_s}});
    K3T_AddK2(k2, k2.soK2SplitUn, k2.ceK2SplitUnID, {{u"RelatedTax", u"16"_s}});
    k3.CalculateAllSchedules();

    TCalcSchedule* taxes = Inner(k3.soK3Taxes, ann, &TDmSchK3::GetsoSHTaxes);
    ASSERT_EQ(taxes->RowCount(), 1);
    // Overriding only the foreign-source amount: its Clc stays 51 while its result column takes
    // 60.
    K3T_Set(taxes, 0, {{u"FrgnSrcOvr", u"60"_s}});
    k3.CalculateAllSchedules();
    // Clc is the share of each column, and Result is what goes to the partner. The other tables
    // give 4000 → 1000, 44 → 11, 800 → 200, 12 → 3 and 16 → 4.
    const struct {
        TCalcSchedule* Table;
        const char16_t *Clc, *Result;
        QString Share, ToSH;
    } cases[] = {
        {taxes, u"USSrcClc", u"USSrc", u"25"_s, u"25"_s},
        {taxes, u"FrgnSrcClc", u"FrgnSrc", u"51"_s, u"60"_s},
        {taxes, u"SHSrcClc", u"SHSrc", u""_s, u""_s},
        {Inner(k3.soK3TaxTrans, ann, &TDmSchK3::GetsoSHTaxTrans), u"FrgnClc", u"Frgn", u"1000"_s, u"1000"_s},
        {Inner(k3.soK3TaxTrans, ann, &TDmSchK3::GetsoSHTaxTrans), u"DollarsClc", u"Dollars", u"11"_s, u"11"_s},
        {Inner(k3.soK3PersProp, ann, &TDmSchK3::GetsoSHPersProp), u"GainClc", u"Gain", u"200"_s, u"200"_s},
        {Inner(k3.soK3PersProp, ann, &TDmSchK3::GetsoSHPersProp), u"TaxPaidFrgnClc", u"TaxPaidFrgn", u"3"_s,
         u"3"_s},
        {Inner(k3.soK3SplitUn, ann, &TDmSchK3::GetsoSHSplitUn), u"RelatedTaxClc", u"RelatedTax", u"4"_s, u"4"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Clc).toStdString());
        ASSERT_EQ(c.Table->RowCount(), 1);
        EXPECT_EQ(K3T_Cell(c.Table, 0, c.Clc), c.Share);
        EXPECT_EQ(K3T_Cell(c.Table, 0, c.Result), c.ToSH);
    }
    // A tax row shows "O" when any of its amounts is overridden.
    EXPECT_EQ(TDmSchK3::OverrideMark(taxes, 0, {u"USSrc"_s, u"FrgnSrc"_s, u"SHSrc"_s}), u"O"_s);
    // Only USSrc is checked here, and it has no override, so the mark is empty even though FrgnSrc
    // on the same row is overridden.
    EXPECT_EQ(TDmSchK3::OverrideMark(taxes, 0, {u"USSrc"_s}), u""_s);
}

TEST_F(K3Module, HighTaxedIncomeHasARowPerItemAndAmount)
{
    // One high-tax K-2 item expands into a fixed set of 11 rows per partner, each row keyed by the
    // item's K-2 ID and an amount's name.
    K3T_AddK2(k2, k2.soK2HighTax, k2.ceK2HighTaxID, {{u"Description", u"QBU"_s}, {u"WHLowTax", u"40"_s}});
    k3.CalculateAllSchedules();
    TCalcSchedule* rows = Inner(k3.soK3HighTax, lee, &TDmSchK3::GetsoSHHighTax);
    EXPECT_EQ(rows->RowCount(), 11);
    // The second partner's share of 40 at 75 % is 30.
    const int row = k3.FindHighTaxLineID(rows, u"1"_s, u"WHLowTax"_s);
    ASSERT_GE(row, 0);
    EXPECT_EQ(K3T_Cell(rows, row, u"Clc"), u"30"_s);
    // The lookup needs both keys to match: a K-2 ID with no item, or a name that is not one of the
    // amounts, returns -1.
    EXPECT_EQ(k3.FindHighTaxLineID(rows, u"2"_s, u"WHLowTax"_s), -1);
    EXPECT_EQ(k3.FindHighTaxLineID(rows, u"1"_s, u"Nothing"_s), -1);
}

TEST_F(K3Module, AK2RowRemovedTakesItsSharesWithIt)
{
    // The K-2 rows get IDs 1 and 2. The override goes on the first partner's second row, the row
    // for ID 2.
    K3T_AddK2(k2, k2.soK2Income, k2.ceK2IncomeID, {{u"Ovr", u"100"_s}});
    K3T_AddK2(k2, k2.soK2Income, k2.ceK2IncomeID, {{u"Ovr", u"200"_s}});
    k3.CalculateAllSchedules();
    K3T_Set(Income(ann), 1, {{u"Ovr", u"9"_s}});
    // Removing K-2 row 0 (ID 1) removes its K-3 row at the next calculation. The row for ID 2
    // moves up to index 0 with its override still set.
    k2.soK2Income->DeleteRecord(0);
    k3.CalculateAllSchedules();
    ASSERT_EQ(Income(ann)->RowCount(), 1);
    EXPECT_EQ(K3T_Cell(Income(ann), 0, u"K2ID"), u"2"_s);
    EXPECT_EQ(K3T_Cell(Income(ann), 0, u"Ovr"), u"9"_s) << "the remaining row keeps its override";
}

TEST_F(K3Module, CreateK3RecordFindsTheRowOfAK2IDOrAddsIt)
{
    k3.CalculateAllSchedules();
    TCalcSchedule* rows = Income(ann);
    // A new K-2 ID adds a row and returns its index. The known ID "7" with leading whitespace
    // still finds row 0.
    EXPECT_EQ(k3.CreateK3Record(rows, u"7"_s), 0);
    EXPECT_EQ(k3.CreateK3Record(rows, u"8"_s), 1);
    // An empty ID or a null table returns -1 and adds nothing, so only the two rows for "7" and
    // "8" exist.
    EXPECT_EQ(k3.CreateK3Record(rows, u" 7"_s), 0);
    EXPECT_EQ(k3.CreateK3Record(rows, u""_s), -1);
    EXPECT_EQ(k3.CreateK3Record(nullptr, u"7"_s), -1);
    EXPECT_EQ(rows->RowCount(), 2);
}

// ------------------------------------------------------------------ list selection

TEST(DmSchK3Select, RuleAFollowsTheCurrentRowOrFallsToTheFirstEntry)
{
    using S = TDmSchK3::TSelection;
    // A selection pairs the index of an entry in the list with the row it selects. In the first
    // case, entries {0, 2, 2, 3} with current row 2 give entry 1, the first entry naming row 2.
    const struct {
        std::vector<int> Entries;
        int Current, RowCount;
        S Expected;
    } cases[] = {
        {{0, 2, 2, 3}, 2, 4, {1, 2}},  // the first entry naming the row
        {{0, 2, 3}, 1, 4, {0, 0}},     // filtered out: the first entry's row
        {{2, 3}, 5, 4, {0, 2}},        // past the end
        {{}, 1, 4, {-1, 1}},           // an empty list selects nothing
        {{}, 0, 0, {-1, 0}},
    };
    // When the current row is not listed, or is past the end, the first entry and its row are
    // chosen. An empty list gives entry -1 and keeps the current row.
    for (const auto& c : cases)
        EXPECT_EQ(TDmSchK3::SelectRuleA(c.Entries, c.Current, c.RowCount), c.Expected)
            << "current " << c.Current << " of " << c.RowCount;
}

TEST(DmSchK3Select, RuleBSelectsTheCurrentRowsEntryOrRowZero)
{
    using S = TDmSchK3::TSelection;
    // Rule B selects the current row if it lies in 0 to RowCount - 1. Otherwise it selects row 0,
    // and for an empty table entry -1 with row 0.
    const struct {
        int Current, RowCount;
        S Expected;
    } cases[] = {
        {2, 3, {2, 2}},
        {3, 3, {0, 0}},
        {-1, 3, {0, 0}},
        {0, 0, {-1, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDmSchK3::SelectRuleB(c.Current, c.RowCount), c.Expected)
            << "current " << c.Current << " of " << c.RowCount;
}

// ------------------------------------------------------------------ assets

// The assets of lines 6a and the line totals are the partner's own figures,
// so an override on a line carries into them; the other categories add up.
TEST_F(K3Module, AssetOtherCategoriesAndLine6aAreThePartnersOwnFigures)
{
    // K-2 creates its fixed asset rows first; setAsset updates such a row when FindRecord finds
    // the line and category, and adds a row only when it does not.
    k2.CreateAllAssetRecs();
    // Returns the K-2 row's ID, which the K-3 asset rows are keyed by.
    const auto setAsset = [&](const QString& lineID, const QString& category, const QString& amount) {
        int row = k2.clcAssets->FindRecord(lineID, category);
        if (row < 0) {
            row = K3T_AddK2(k2, k2.soK2Assets, k2.ceK2AssetsID, {{u"LineID", lineID}, {u"Category", category}});
        }
        K3T_Set(k2.soK2Assets, row, {{u"Amount", amount}});
        return K3T_Cell(k2.soK2Assets, row, u"ID");
    };
    // FB average value 1000 gives a share of 250. The other categories, 400 + 200 = 600, give 150.
    // The 10e FB figure 100 gives 25.
    const QString avgFB = setAsset(u"AvgValue"_s, u"FB"_s, u"1000"_s);
    setAsset(u"AvgValue"_s, u"951A"_s, u"400"_s);
    setAsset(u"AvgValue"_s, u"RBT GEN"_s, u"200"_s);
    setAsset(u"Assets10e"_s, u"FB"_s, u"100"_s);
    k2.CalculateAllSchedules();
    k3.CalculateAllSchedules();

    // FindAssetID looks up the row in the first partner's asset table that carries this K-2 asset
    // ID. An unknown shareholder or asset ID returns -1.
    const int row = k3.FindAssetID(ann, avgFB);
    ASSERT_GE(row, 0);
    EXPECT_EQ(k3.FindAssetID(u"99"_s, avgFB), -1);
    EXPECT_EQ(k3.FindAssetID(ann, u"9999"_s), -1);
    TCalcSchedule* rows = Inner(k3.soK3Assets, ann, &TDmSchK3::GetsoSHAssets);
    EXPECT_EQ(K3T_Cell(rows, row, u"Clc"), u"250"_s);

    const struct {
        QString Override;
        QString AvgFB, AvgOther, Line6aFB, AvgTotal;
    } steps[] = {
        {u""_s, u"250"_s, u"150"_s, u"225"_s, u"400"_s},
        {u"300"_s, u"300"_s, u"150"_s, u"275"_s, u"450"_s},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE("override '" + s.Override.toStdString() + "'");
        K3T_Set(rows, row, {{u"Ovr", s.Override}});
        k3.CalculateAllSchedules();
        // The helper is built after each recalculation, for one shareholder, and reads that
        // shareholder's asset figures.
        TK3AssetOthCatHelper helper(ann, &k3);
        EXPECT_EQ(helper.GetdeTotal(u"AvgValue"_s, u"FB"_s)->Text(), s.AvgFB);
        EXPECT_EQ(helper.GetdeTotal(u"AvgValue"_s, OTHER_CAT)->Text(), s.AvgOther);
        EXPECT_EQ(helper.GetdeTotal6a(u"FB"_s)->Text(), s.Line6aFB);
        // The total row is found through the K-2 total line's ID, then read from the partner's
        // asset table.
        const int total = k3.FindAssetID(ann, K3T_Cell(k2.soK2Assets, k2.clcAssets->FindRecord(u"AvgValueCatTot"_s, {}), u"ID"));
        ASSERT_GE(total, 0);
        EXPECT_EQ(K3T_Cell(rows, total, u"Amount"), s.AvgTotal);
    }
    // A helper for an unknown shareholder gives an empty total, not 0.
    TK3AssetOthCatHelper nobody(u"99"_s, &k3);
    EXPECT_TRUE(nobody.GetdeTotal(u"AvgValue"_s, OTHER_CAT)->Text().isEmpty());
}

// ------------------------------------------------------------------ oil and gas

TEST_F(K3Module, OilAndGasLinesAreSharedByCorporationAndAddUpForThePartner)
{
    // A recapture of 80 at 25 % gives the partner 20.
    K3T_AddK2(k2, k2.soK2GasNOil, k2.ceK2GasNOilID, {{u"Category", u"GEN"_s}, {u"SchISec907RecapOvr", u"80"_s}});
    // A corporation under the first oil and gas row; its Part 1 lines are addressed by the oil and
    // gas row and the corporation's row.
    const int corp = k2.AddGasNOilCorporation(0, u"NO"_s);
    TCalcSchedule* k2Lines = k2.GetsoK2SchIPart1Lines(0, corp);
    // Extraction income 1000 and allocable deductions 200 give the partner 250 and 50, so taxable
    // is 250 - 50 = 200.
    K3T_Set(k2Lines, k2.FindK2SchIPart1Line(0, corp, u"ExtractionInc"_s), {{u"Ovr", u"1000"_s}});
    K3T_Set(k2Lines, k2.FindK2SchIPart1Line(0, corp, u"AllocableDeduc"_s), {{u"Ovr", u"200"_s}});
    k2.CalculateAllSchedules();
    k3.CalculateAllSchedules();

    TCalcSchedule* gas = Inner(k3.soK3GasNOil, ann, &TDmSchK3::GetsoSHGasNOil);
    ASSERT_EQ(gas->RowCount(), 1);
    EXPECT_EQ(K3T_Cell(gas, 0, u"SchISec907RecapClc"), u"20"_s);
    TCalcSchedule* corps = k3.GetsoSHGasNOilPart1(gas, 0);
    ASSERT_EQ(corps->RowCount(), 1);
    EXPECT_EQ(K3T_Cell(corps, 0, u"Part1ID"), K3T_Cell(k2.GetsoK2SchIPart1(0), corp, u"Part1ID"));
    TCalcSchedule* lines = k3.GetsoSHGasNOilLines(corps, 0);
    // The partner's line table has as many rows as K-2 defines line IDs, whether or not K-2 gave a
    // line an amount.
    EXPECT_EQ(lines->RowCount(), int(TDmSchK2::GasNOilLineIDs().size()));
    const int extraction = k3.FindGasNOilLineID(lines, u"ExtractionInc"_s);
    ASSERT_GE(extraction, 0);
    EXPECT_EQ(K3T_Cell(lines, extraction, u"Clc"), u"250"_s);
    EXPECT_EQ(K3T_Cell(corps, 0, u"Taxable"), u"200"_s);

    // Overriding extraction income with 400 makes taxable 400 - 50 = 350, and the Part 1 total
    // follows it.
    K3T_Set(lines, extraction, {{u"Ovr", u"400"_s}});
    k3.CalculateAllSchedules();
    EXPECT_EQ(K3T_Cell(corps, 0, u"Income"), u"400"_s) << "the override carries into the total";
    EXPECT_EQ(K3T_Cell(corps, 0, u"Taxable"), u"350"_s);
    EXPECT_EQ(K3T_Cell(gas, 0, u"SchIPart1Total"), u"350"_s);
    // Part 2 is the Part 1 total less the partner's recapture: 350 - 20 = 330.
    EXPECT_EQ(K3T_Cell(gas, 0, u"SchIPart2"), u"330"_s) << "less the partner's recapture";
    K3T_Set(gas, 0, {{u"SchISec907RecapOvr", u"50"_s}});
    k3.CalculateAllSchedules();
    // With the recapture overridden to 50, Part 2 is 350 - 50 = 300.
    EXPECT_EQ(K3T_Cell(gas, 0, u"SchIPart2"), u"300"_s) << "an overridden recapture";
    EXPECT_EQ(k3.FindGasNOilLineID(lines, u"Nothing"_s), -1);
}

// ------------------------------------------------------------------ next year and the file

TEST_F(K3Module, NextYearKeepsThePartnersAndTheirRowsNotTheFigures)
{
    // One income row with an override, plus a notes row added by hand, give figures for Rollover
    // to clear.
    K3T_AddK2(k2, k2.soK2Income, k2.ceK2IncomeID, {{u"Ovr", u"1000"_s}});
    k3.CalculateAllSchedules();
    K3T_Set(Income(ann), 0, {{u"Ovr", u"300"_s}});
    k3.CalculateAllSchedules();
    TCalcSchedule* notes = Inner(k3.soK3OtherIntlNotes, ann, &TDmSchK3::GetsoSHOtherIntlNotes);
    K3T_Set(notes, notes->AddRow(), {{u"Group", u"K3OtherInternational"_s}, {u"Amount2", u"5"_s}});

    // Rollover keeps each shareholder row with its ID, name, number and percentage. It also keeps
    // each inner row's K-2 ID, empties the shares and overrides, and drops the notes rows.
    k3.Rollover();
    ASSERT_EQ(k3.soK3Shareholders->RowCount(), 2);
    for (const auto& [column, value] : TK3Entries{{u"SHID", ann}, {u"Name", u"Ann Lee"_s},
                                                   {u"IDNumber", u"123-45-6789"_s}, {u"Pct", u"25"_s}})
        EXPECT_EQ(K3T_Cell(k3.soK3Shareholders, 0, column), value);
    ASSERT_EQ(Income(ann)->RowCount(), 1);
    EXPECT_EQ(K3T_Cell(Income(ann), 0, u"K2ID"), u"1"_s);
    for (const char16_t* column : {u"Clc", u"Ovr", u"Amount"})
        EXPECT_TRUE(K3T_Cell(Income(ann), 0, column).isEmpty()) << QString::fromUtf16(column).toStdString();
    EXPECT_EQ(notes->RowCount(), 0);
    // The ID counter is not reset: the shareholder added after the rollover goes in row 2 and gets
    // ID 3.
    EXPECT_EQ(k3.AddShareholder(u"Cy Park"_s, {}, u"5"_s), 2);
    EXPECT_EQ(K3T_Cell(k3.soK3Shareholders, 2, u"SHID"), u"3"_s) << "the counter goes on";
}

namespace {

// A pass-through client's data file keeping the block, as the program of
// those clients declares it.
class TDmK3FileBed final : public TControlledDataModule {
public:
    // A data module holding only a data file, with one remote block that points at the DmSchK3
    // module's header block.
    TDmK3FileBed() : TControlledDataModule(u"DmK3FileBed"_s)
    {
        using namespace CalcDef;
        // Build receives the addresses of both members below, which stay null until it runs.
        CalcLayer->Build({File(u"dfK3"_s, &dfK3, {RemoteBlock(u"hbSchK3"_s, &hbSchK3, u"DmSchK3"_s, u"hbSchK3"_s)})});
    }
    TCalcFile* dfK3 = nullptr;
    TRemoteHeaderBlock* hbSchK3 = nullptr;
};

}  // namespace

TEST_F(K3Module, TheBlockRoundTripsThroughAPassThroughClientsDataFile)
{
    // The temporary directory removes the saved file when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"K3CLIENT24"_s);
    TDmK3FileBed file;
    K3T_AddK2(k2, k2.soK2Income, k2.ceK2IncomeID, {{u"Ovr", u"1000"_s}});
    K3T_AddK2(k2, k2.soK2GasNOil, k2.ceK2GasNOilID, {{u"Category", u"GEN"_s}});
    k2.AddGasNOilCorporation(0, u"NO"_s);
    k3.CalculateAllSchedules();
    // Overrides are set at three levels: the second partner's income row, the first oil and gas
    // line under its first corporation, and a choice on the attachments row.
    K3T_Set(Income(lee), 0, {{u"Ovr", u"700"_s}});
    TCalcSchedule* gasLines = k3.GetsoSHGasNOilLines(k3.GetsoSHGasNOilPart1(Inner(k3.soK3GasNOil, lee, &TDmSchK3::GetsoSHGasNOil), 0), 0);
    K3T_Set(gasLines, 0, {{u"Ovr", u"12"_s}});
    K3T_Set(k3.soK3Attached, k3.FindSHID(k3.soK3Attached, lee), {{u"UseOtherIntlK2orK3", u"K3"_s}});

    // The save and the load set different flags on the file; each value checked below must come
    // back through the file.
    file.dfK3->SetEncryptionType(2024, true);
    file.CalcLayer->SaveFile(file.dfK3, path);
    // Clearing the K-3 elements empties the shareholder table, so any row found after loading came
    // from the file.
    k3.CalcLayer->ClearCalcElements();
    EXPECT_EQ(k3.soK3Shareholders->RowCount(), 0);
    file.dfK3->SetEncryptionType(2024, false);
    // Loading goes through the bed's file, which reaches the K-3 module's block by its module and
    // block names.
    file.CalcLayer->LoadFile(file.dfK3, path);

    ASSERT_EQ(k3.soK3Shareholders->RowCount(), 2);
    EXPECT_EQ(K3T_Cell(k3.soK3Shareholders, 1, u"Pct"), u"75"_s);
    EXPECT_EQ(K3T_Cell(Income(lee), 0, u"Ovr"), u"700"_s);
    EXPECT_EQ(K3T_Cell(Income(lee), 0, u"K2ID"), u"1"_s);
    gasLines = k3.GetsoSHGasNOilLines(k3.GetsoSHGasNOilPart1(Inner(k3.soK3GasNOil, lee, &TDmSchK3::GetsoSHGasNOil), 0), 0);
    ASSERT_GT(gasLines->RowCount(), 0);
    EXPECT_EQ(K3T_Cell(gasLines, 0, u"Ovr"), u"12"_s);
    EXPECT_EQ(K3T_Cell(k3.soK3Attached, k3.FindSHID(k3.soK3Attached, lee), u"UseOtherIntlK2orK3"), u"K3"_s);
    // The next shareholder again gets ID 3, so the ID counter was saved and loaded along with the
    // records.
    EXPECT_EQ(k3.AddShareholder(u"Cy Park"_s, {}, u"5"_s), 2);
    EXPECT_EQ(K3T_Cell(k3.soK3Shareholders, 2, u"SHID"), u"3"_s) << "the counter is kept with the records";
}
