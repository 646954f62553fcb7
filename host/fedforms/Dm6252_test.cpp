/*
 * Tests the installment-sale module through its sales table. Cases add sales as rows, run
 * CalculateAllSchedules and compare the four totals. Other tests check that one-form figures
 * become the first sale exactly once and that BumpDates moves a sale's dates a year.
 */
#include "host/fedforms/Dm6252.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using TCells = std::initializer_list<std::pair<const char16_t*, const char16_t*>>;

// Appends one row and types the named cells. Columns not named stay empty, and an empty list adds
// a row with no entry.
void AddSale(TDm6252& f, TCells cells)
{
    const int row = f.so6252->AddRow();
    for (const auto& [column, text] : cells)
        f.so6252->GetSchItem(row, QStringView(column))->SetText(QString::fromUtf16(text));
}

// Ordinary income to Form 4797 line 15, section 1231 gain to line 4, and
// Schedule D's long-term and short-term gains, as the totals show them.
std::string Totals(const TDm6252& f)
{
    // The totals are in IncomeColumns order, joined by '|', so an empty total shows as nothing
    // between bars: "|||0" is three empty totals and a Schedule D short-term total of 0.
    QStringList texts;
    for (const TCalcElement* e : {f.ce6252To4797ST, f.ce6252To4797LT, f.ce6252ToSchDLT, f.ce6252ToSchDST})
        texts << e->Text();
    return texts.join(u'|').toStdString();
}

}  // namespace

TEST(InstallmentSales, EachSaleAddsToWhereItsIncomeGoes)
{
    struct TCase {
        const char* Name;
        std::initializer_list<TCells> Sales;
        const char* Totals;
    };
    const TCase cases[] = {
        {"no sale: nothing reaches the lines, not even 0", {}, "|||"},
        {"a sale without figures", {{{u"Desc", u"Lot 4"}}}, "|||"},
        {"two sales and an empty row",
         {{{u"Desc", u"Warehouse"}, {u"To4797ST", u"1500"}, {u"To4797LT", u"4000"}},
          {},
          {{u"Desc", u"Dock crane"}, {u"To4797ST", u"500"}, {u"ToSchDLT", u"600"}, {u"ToSchDST", u"-300"}}},
         "2000|4000|600|-300"},
        {"figures that net to nothing", {{{u"ToSchDST", u"700"}}, {{u"ToSchDST", u"-700"}}}, "|||0"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh module per case, so rows of one case never reach the next.
        TDm6252 f;
        for (const TCells& sale : c.Sales)
            AddSale(f, sale);
        f.CalculateAllSchedules(nullptr);
        EXPECT_EQ(Totals(f), c.Totals);
    }
}

// A file of the one-form layout kept the year's gains in the form's record:
// read, they are the first sale, so that nothing is lost or counted twice.
TEST(InstallmentSales, TheOneFormOfAnOlderFileBecomesTheFirstSale)
{
    TDm6252 f;
    f.ce6252OneFormTo4797ST->SetText(u"1500"_s);
    f.ce6252OneFormToSchDLT->SetText(u"2500"_s);
    f.ce6252NotAvoidTaxExpln->SetText(u"Involuntary conversion"_s);
    f.CalculateAllSchedules(nullptr);
    ASSERT_EQ(f.so6252->RowCount(), 1);
    EXPECT_EQ(f.so6252->GetSchItem(0, u"To4797ST")->Text(), u"1500"_s);
    EXPECT_EQ(f.so6252->GetSchItem(0, u"ToSchDLT")->Text(), u"2500"_s);
    EXPECT_EQ(Totals(f), "1500||2500|");
    EXPECT_TRUE(f.ce6252OneFormTo4797ST->IsEmpty()) << "moved, not copied";
    EXPECT_EQ(f.ce6252NotAvoidTaxExpln->Text(), u"Involuntary conversion"_s);

    // The one-form fields are now empty and row 0 holds entries, so nothing moves again.
    f.CalculateAllSchedules(nullptr);
    EXPECT_EQ(f.so6252->RowCount(), 1) << "a second calculation adds no sale";
    EXPECT_EQ(Totals(f), "1500||2500|");
}

TEST(InstallmentSales, TheDatesOfEachSaleMoveOnAYear)
{
    TDm6252 f;
    AddSale(f, {{u"Desc", u"Warehouse"}, {u"DateAcq", u"03/01/2015"}, {u"Sold", u"06/30/2023"}});
    // Only the dates move, 2015 to 2016 and 2023 to 2024; the description is untouched.
    f.BumpDates();
    EXPECT_EQ(f.so6252->GetSchItem(0, u"DateAcq")->Text(), u"03/01/2016"_s);
    EXPECT_EQ(f.so6252->GetSchItem(0, u"Sold")->Text(), u"06/30/2024"_s);
    EXPECT_EQ(f.so6252->GetSchItem(0, u"Desc")->Text(), u"Warehouse"_s);
}
