/*
 * Tests of the 990-T data module: the record positions and nested-table order the 990 data file
 * reads by, the page-1 depreciation taken from the federal Form 4562 module into the 990's
 * functional expenses, the organization types per return year, activity numbers and simple lines,
 * the specific deduction, and the letter labels. Each test builds its own modules; constructing a
 * TDm990T makes it the global Dm990T, so the computation under test reaches the module of that
 * test.
 */
#include "modules/exempt/ubit/Dm990TCalc.h"

#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/Cl990.h"
#include "modules/exempt/core/DmNCalc.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// The nested table at index of a table's first row; the row is made when the table is empty, since
// the accessors under test make no rows.
TCalcSchedule* Nested(TCalcSchedule* table, int index)
{
    table->EnsureRow(0);
    return table->GetEmbSch(0, index);
}

// A nested table is identified by the name of its definition's default column, which is what the
// layout checks compare.
QString NestedName(const TCalcSchedule* table) { return table->DefColumn()->Name(); }

}  // namespace

// The 990 data file reads the 990-T's records by position and column: a
// position that moved or a nested table out of its place would read an
// older return into the wrong figures.
TEST(Dm990T, RecordsKeepTheirLayout)
{
    TDm990T t;
    EXPECT_EQ(Dm990T, &t);

    // The count of stored positions of each record; a changed count moves every position after it
    // in the data file.
    const std::map<QString, int> sizes = {{u"GenInfoT"_s, 30}, {u"PgT1$"_s, 30}, {u"PgT2$"_s, 37},
                                          {u"F990TNOLMISC$"_s, 4}, {u"FORM990W$"_s, 10}};
    for (TSimpleHeader* header : {t.ioGenT, t.ioPgT1, t.ioPgT2, t.io990TNOLMisc, t.io990W})
        EXPECT_EQ(header->MaxP1(), sizes.at(header->Tag())) << header->Tag().toStdString();

    // Each record's last position equals its size above (GenInfoT 30, PgT1$ 30, PgT2$ 37,
    // F990TNOLMISC$ 4, FORM990W$ 10), so positions are 1-based and the last element closes its
    // record.
    const std::pair<TCalcElement*, int> positions[] = {
        {t.ceGenTType, 7},      {t.ceGenTaxedAs, 11},       {t.ceGenTOthTaxOnly, 30}, {t.ceT1ContribOvr, 8},
        {t.ceT1NOLOvr, 14},     {t.ceTSec199AOvr, 21},      {t.cePrxNondeduc, 30},    {t.ceT2AltMin, 12},
        {t.ceT2OtherCred, 30},  {t.ceT2ProxyTax, 32},       {t.ceT22439, 34},         {t.ceT2SmallEmpHIovr, 37},
        {t.ceNOLPrintSch, 4},   {t.ceWInstDOvr, 10},
    };
    for (const auto& [element, position] : positions)
        EXPECT_EQ(static_cast<TSimpleHeader*>(element->Header())->Field(position), element)
            << element->Name().toStdString();

    // The nested tables of a Schedule A row in ordinal order; index i of GetEmbSch must name
    // activityTables[i].
    const QStringList activityTables = {u"soSimples"_s, u"soRents"_s,   u"soDebt"_s,    u"soCtrlOrg"_s,
                                        u"soInvInc"_s,  u"soExploit"_s, u"soAdver"_s,   u"soOfficer"_s,
                                        u"soPships"_s,  u"soSCorps"_s,  u"soNOL"_s,     u"soNotes"_s};
    ASSERT_EQ(t.so990TSchA->GetEmbSchCount(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(NestedName(Nested(t.so990TSchA, i)), activityTables[i]);

    // Index 2 is soDebt and index 4 is soInvInc; their own nested tables, the deductions' expense
    // table and index 6's (soAdver) consolidation table are checked one level further down.
    TCalcSchedule* debt = Nested(t.so990TSchA, 2);
    const QStringList debtTables = {u"soSLZaz"_s, u"soOthDed"_s, u"soAcqDebt"_s, u"soAvgBasis"_s};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(NestedName(Nested(debt, i)), debtTables[i]);
    TCalcSchedule* investment = Nested(t.so990TSchA, 4);
    EXPECT_EQ(NestedName(Nested(investment, 0)), u"soDeduc"_s);
    EXPECT_EQ(NestedName(Nested(investment, 1)), u"soSetAsides"_s);
    EXPECT_EQ(NestedName(Nested(Nested(investment, 0), 0)), u"soExp"_s);
    EXPECT_EQ(NestedName(Nested(Nested(t.so990TSchA, 6), 0)), u"soConsol"_s);
    EXPECT_EQ(NestedName(Nested(t.so990TNOL, 0)), u"soBusAct"_s);
}

// ---------------------------------------------------------------- page 1's depreciation

namespace {

// A 990 client with the federal Form 4562 module: the bridge the register fed
// and the forms the preparer filled in, and the 990's own data module.
struct TDepreciationBed {
    Tdm4562 Fed;
    TDm990T Ubit;
    TDmNClc N;

    TDepreciationBed() { Fed.SetClient(u'E', 2024, 2024); }

    // A form of the return with figures in its columns.
    static int AddForm(TCalcSchedule& forms, const std::vector<std::pair<QString, QString>>& cells,
                       const QString& amortization = {})
    {
        // Each form is a new row described as "990-T"; the amortization, when given, goes into one
        // row of that form's nested soAmort table, found through the column's nested ordinal.
        const int e = forms.AddRow();
        forms.GetSchItem(e, u"Description")->SetText(u"990-T"_s);
        for (const auto& [column, value] : cells)
            forms.GetSchItem(e, column)->SetText(value);
        if (!amortization.isEmpty()) {
            TCalcSchedule& amort = *forms.GetEmbSch(e, forms.Def().NestedOrdinal(forms.ColumnIndex(u"soAmort")));
            amort.GetSchItem(amort.AddRow(), u"Deprec")->SetText(amortization);
        }
        return e;
    }
    // Row 0 of the functional expenses after ClientInit; its Depreciation cell is the figure the
    // computation writes there.
    QString FuncExpDepreciation() { return N.soFuncExp->GetSchItem(0, u"Depreciation")->Text(); }
};

}  // namespace

TEST(Calc4562ForPage1990T, TheOverrideElseTheManualElseTheCalculatedFigure)
{
    struct TCase {
        const char* Name;
        bool Calculated;        // the register's form: 5,000 depreciation, 300 amortization
        bool Manual;            // the preparer's form: 1,200 + 800 Section 179, 100 amortization
        bool EmptyManualForm;   // a form the preparer added and left blank
        const char16_t* T1DeprecOvr;
        const char16_t* T1AmortOvr;
        const char16_t* DeprOvr;
        // expected
        const char16_t* T1Deprec;
        const char16_t* T1Amort;
        const char16_t* DeprClc;
        const char16_t* DeprMan;
        const char16_t* FuncExp;
    };
    // Worked figures: calculated 5,000 + 300 amortization = 5300; manual 1,200 + 800 = 2000 plus
    // 100 amortization = 2100. An override of "0" still wins over 100, so an entered zero is not
    // read as empty.
    const TCase cases[] = {
        {"all empty", false, false, false, u"", u"", u"", u"", u"", u"", u"", u""},
        {"calculated only", true, false, false, u"", u"", u"", u"5000", u"300", u"5300", u"", u"5300"},
        {"a blank manual form hides nothing", true, false, true, u"", u"", u"", u"5000", u"300", u"5300", u"",
         u"5300"},
        {"manual before calculated", true, true, false, u"", u"", u"", u"2000", u"100", u"5300", u"2100", u"2100"},
        {"manual only", false, true, false, u"", u"", u"", u"2000", u"100", u"", u"2100", u"2100"},
        {"overrides win", true, true, false, u"6000", u"0", u"7777", u"6000", u"0", u"5300", u"2100", u"7777"},
        {"an override of nothing", false, false, false, u"", u"", u"64300", u"", u"", u"", u"", u"64300"},
    };
    for (const TCase& c : cases) {
        // A fresh bed per case, so no form or override of an earlier case carries over.
        TDepreciationBed bed;
        if (c.Calculated)
            bed.AddForm(*bed.Fed.so4562RetBridge, {{u"TotalZaz"_s, u"5000"_s}}, u"300"_s);
        if (c.Manual)
            bed.AddForm(*bed.Fed.so4562RetManual, {{u"GDS5YrDeprec"_s, u"1200"_s}, {u"S179Deduction"_s, u"800"_s}},
                        u"100"_s);
        if (c.EmptyManualForm)
            bed.AddForm(*bed.Fed.so4562RetManual, {});
        bed.Ubit.ceT1DeprecOvr->SetText(QString::fromUtf16(c.T1DeprecOvr));
        bed.Ubit.ceT1AmortOvr->SetText(QString::fromUtf16(c.T1AmortOvr));
        bed.N.ceDeprOvr->SetText(QString::fromUtf16(c.DeprOvr));
        bed.N.csFuncExp->ClientInit(false);
        // "stale" proves the computation rewrites the cell even when it ends empty, as in the
        // all-empty case.
        bed.N.soFuncExp->GetSchItem(0, u"Depreciation")->SetText(u"stale"_s);

        bed.Ubit.Calc4562ForPage1990T();

        EXPECT_EQ(bed.Ubit.ceT1Deprec->Text(), QString::fromUtf16(c.T1Deprec)) << c.Name;
        EXPECT_EQ(bed.Ubit.ceT1Amort->Text(), QString::fromUtf16(c.T1Amort)) << c.Name;
        EXPECT_EQ(bed.N.ccDeprClc->Text(), QString::fromUtf16(c.DeprClc)) << c.Name;
        EXPECT_EQ(bed.N.ceDeprMan->Text(), QString::fromUtf16(c.DeprMan)) << c.Name;
        EXPECT_EQ(bed.FuncExpDepreciation(), QString::fromUtf16(c.FuncExp)) << c.Name;
        // The preparer's entries are only read.
        EXPECT_EQ(bed.Ubit.ceT1DeprecOvr->Text(), QString::fromUtf16(c.T1DeprecOvr)) << c.Name;
        EXPECT_EQ(bed.Ubit.ceT1AmortOvr->Text(), QString::fromUtf16(c.T1AmortOvr)) << c.Name;
        EXPECT_EQ(bed.N.ceDeprOvr->Text(), QString::fromUtf16(c.DeprOvr)) << c.Name;
    }
}

TEST(Calc4562ForPage1990T, ThePartsOfEachFigure)
{
    // Expected: calculated depreciation 5000 + 700 = 5700, leaving out Schedule C's 999999;
    // calculated amortization 300 + 40 prior = 340; the 990's calculated figure 5700 + 340 = 6040.
    TDepreciationBed bed;
    // Schedule A's forms count with the return's; Schedule C is no exempt
    // organization's and is left out.
    bed.AddForm(*bed.Fed.so4562RetBridge, {{u"TotalZaz"_s, u"5000"_s}, {u"PriorAmort"_s, u"40"_s}}, u"300"_s);
    bed.AddForm(*bed.Fed.so4562SchABridge, {{u"TotalZaz"_s, u"700"_s}});
    bed.AddForm(*bed.Fed.so4562SchCBridge, {{u"TotalZaz"_s, u"999999"_s}});
    // The preparer's own Section 179 deduction wins over the one computed
    // for the form; listed property counts in both lists.
    const int m = bed.AddForm(*bed.Fed.so4562SchAManual, {{u"OtherDeprec"_s, u"10"_s}, {u"S179Deduction"_s, u"800"_s},
                                                          {u"S179DeductionOvr"_s, u"500"_s}});
    TCalcSchedule& manual = *bed.Fed.so4562SchAManual;
    for (QStringView list : {u"soListed179", u"soListed"}) {
        TCalcSchedule& listed = *manual.GetEmbSch(m, manual.Def().NestedOrdinal(manual.ColumnIndex(list)));
        listed.GetSchItem(listed.AddRow(), u"Deprec")->SetText(u"1000"_s);
    }
    // A text that is no number counts as nothing, not as a stop.
    bed.AddForm(*bed.Fed.so4562RetManual, {{u"OtherDeprec"_s, u"n/a"_s}});

    bed.Ubit.Calc4562ForPage1990T();
    EXPECT_EQ(bed.Ubit.ceT1DeprecClc->Text(), u"5700"_s);
    EXPECT_EQ(bed.Ubit.ceT1AmortClc->Text(), u"340"_s);
    EXPECT_EQ(bed.Ubit.ceT1DeprecMan->Text(), u"2510"_s);
    EXPECT_EQ(bed.Ubit.ceT1AmortMan->Text(), u""_s);
    EXPECT_EQ(bed.N.ccDeprClc->Text(), u"6040"_s);
    EXPECT_EQ(bed.N.ceDeprMan->Text(), u"2510"_s);
    // The summary grid lists every form of the client's activities once.
    EXPECT_EQ(bed.Fed.so4562Summary->RowCount(), 4);
    bed.Ubit.Calc4562ForPage1990T();
    EXPECT_EQ(bed.Fed.so4562Summary->RowCount(), 4) << "a second run added the forms again";
}

// The computed figures are not stored: the data file's positions stay.
TEST(Calc4562ForPage1990T, ItsElementsAreNotStored)
{
    TDm990T t;
    // A computed element's header is not a stored record's simple header, so the cast yields null
    // and the record sizes checked below keep their counts.
    for (TCalcElement* e : {t.ceT1DeprecClc, t.ceT1DeprecMan, t.ceT1Deprec, t.ceT1AmortClc, t.ceT1AmortMan,
                            t.ceT1Amort, t.ceT1AllUnrelated, t.ceT2SubTot, t.ceT2TotTax, t.ceT2Payments})
        EXPECT_EQ(dynamic_cast<TSimpleHeader*>(e->Header()), nullptr) << e->Name().toStdString();
    EXPECT_EQ(t.ioPgT1->MaxP1(), 30);
    EXPECT_EQ(t.ioPgT2->MaxP1(), 37);
}

// The pages offer exactly the organization types of the return's year, and
// every taxed-as test reads these texts as written.
TEST(Dm990T, OrganizationTypesFollowTheReturnYear)
{
    // The lists differ by year: 2020 alone offers the reinsurance entity, 2022 adds the state
    // college, 2023 adds the 6417 entity; the texts are joined by carriage returns.
    const struct {
        int Year;
        QStringList Types;
    } cases[] = {
        {2020, {u"501(c) corporation"_s, u"501(c) trust"_s, u"401(a) trust"_s, u"Applicable Reinsurance Entity"_s,
                u"Other trust"_s}},
        {2021, {u"501(c) corporation"_s, u"501(c) trust"_s, u"401(a) trust"_s, u"Other trust"_s}},
        {2022, {u"501(c) corporation"_s, u"501(c) trust"_s, u"401(a) trust"_s, u"Other trust"_s,
                u"State college/university"_s}},
        {2023, {u"501(c) corporation"_s, u"501(c) trust"_s, u"401(a) trust"_s, u"Other trust"_s,
                u"State college/university"_s, u"6417(d)(1)(A) Applicable entity"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDm990T::GetAllOrgTypes(c.Year), c.Types.join(QChar(13))) << c.Year;

    TDm990T t;
    const struct {
        const char16_t* Type;
        bool Corp, Trust;
    } kinds[] = {{u"501(c) corporation", true, false},
                 {u"Other trust", false, true},
                 {u"Other Trust", false, false},
                 {u"State college/university", false, false}};
    for (const auto& k : kinds) {
        t.ceGenTType->SetText(QString::fromUtf16(k.Type));
        EXPECT_EQ(t.OrgedAsACorp(), k.Corp) << QString::fromUtf16(k.Type).toStdString();
        EXPECT_EQ(t.OrgedAsATrust(), k.Trust) << QString::fromUtf16(k.Type).toStdString();
    }
}

TEST(Dm990T, ActivityNumbersAndSimpleLines)
{
    TDm990T t;
    // Numbering starts at 1 from an empty last ID, and each call stores the number it hands out,
    // so ceSchALastID holds 2 after two calls.
    EXPECT_EQ(t.GetNext990SchAID(), 1);
    EXPECT_EQ(t.GetNext990SchAID(), 2);
    EXPECT_EQ(t.ceSchALastID->Text(), u"2"_s);

    // The accessors make no Schedule A row, so row 0 is made first; row 5 below does not exist and
    // yields null.
    t.so990TSchA->EnsureRow(0);
    EXPECT_EQ(t.Getso990TSchASimple(0, u"OthInc"_s, false), nullptr);
    EXPECT_EQ(t.Getso990TSchASimples(0)->RowCount(), 0) << "asking without create adds no line";
    TCalcSchedule* first = t.Getso990TSchASimple(0, u"OthInc"_s, true);
    ASSERT_NE(first, nullptr);
    TCalcSchedule* lines = t.Getso990TSchASimples(0);
    // A second line with the same ID, added by hand, must not replace the first one in the lookup.
    lines->GetSchItem(lines->AddRow(), u"ID")->SetText(u"OthInc"_s);
    EXPECT_EQ(t.Getso990TSchASimple(0, u"OthInc"_s, true), first) << "the first line with the ID answers";
    EXPECT_EQ(lines->RowCount(), 2);
    EXPECT_EQ(t.Getso990TSchARents(5), nullptr) << "no row is made for an accessor";
}

TEST(Dm990T, SpecificDeductionIsEachUnitsIncomeUpTo1000)
{
    TDm990T t;
    // On an empty table the total is an empty text, not "0".
    t.csTSpecificDed->CalcTotals();
    EXPECT_EQ(t.csTSpecificDed->GetTotal(), QString());
    // Each unit's deduction is its gross income capped at 1,000 and floored at 0: 2500 gives 1000,
    // -300 gives 0, 400 gives 400, for a total of 1400.
    const char16_t* gross[] = {u"2500", u"-300", u"400"};
    for (const char16_t* g : gross)
        t.soTSpecificDed->GetSchItem(t.soTSpecificDed->AddRow(), u"GrossUBI")->SetText(QString::fromUtf16(g));
    t.csTSpecificDed->CalcTotals();
    EXPECT_EQ(t.soTSpecificDed->GetSchItem(0, u"Deduc")->Text(), u"1000"_s);
    EXPECT_EQ(t.soTSpecificDed->GetSchItem(1, u"Deduc")->Text(), u"0"_s);
    EXPECT_EQ(t.csTSpecificDed->GetTotal(), u"1400"_s);
}

TEST(Dm990T, NumToLettersRepeatsTheLetterPastZ)
{
    // The cases match one letter, (n - 1) mod 26 from A, written (n - 1) / 26 + 1 times: 28 gives
    // B twice, so BB; 53 gives A three times. A position of 0 has no label.
    const std::pair<int, const char16_t*> cases[] = {{1, u"A"}, {26, u"Z"}, {27, u"AA"}, {28, u"BB"},
                                                     {52, u"ZZ"}, {53, u"AAA"}, {0, u""}};
    for (const auto& [n, letters] : cases)
        EXPECT_EQ(NumToLetters(n), QString::fromUtf16(letters)) << n;
}
