// Schedule K-3's shareholder loans page: only the current partner's loans
// of the K-2 loan grids, listed once however often the page is turned to,
// with their totals.

#include "modules/foreign/k3/USK3Loans.h"

#include "modules/foreign/common/BedK2_fixture.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Adds one K-2 loan row with its shareholder ID, date, amount and interest.
void LoansTest_Add(TCalcSchedule* table, const QString& shID, const QString& date, const QString& amount,
                   const QString& interest)
{
    const int row = table->AddRow();
    table->GetSchItem(row, u"SHID")->SetText(shID);
    table->GetSchItem(row, u"Date")->SetText(date);
    table->GetSchItem(row, u"Amount")->SetText(amount);
    table->GetSchItem(row, u"IntExpense")->SetText(interest);
}

}  // namespace

TEST(K3LoansPage, ListsTheCurrentPartnersLoansOnceWithTheirTotals)
{
    // Both loan grids are emptied first, so only the rows added here are counted.
    TK2Bed bed;
    for (TCalcSchedule* table : {DmSchK2->soK2LoansToSH, DmSchK2->soK2LoansFromSH})
        while (table->RowCount() > 0)
            table->DeleteRecord(0);
    const QStringList partners = BedK2::AddTwoPartners();
    LoansTest_Add(DmSchK2->soK2LoansToSH, partners[0], u"02/01/24"_s, u"1250000"_s, u"61000"_s);
    LoansTest_Add(DmSchK2->soK2LoansToSH, partners[1], u"03/01/24"_s, u"999"_s, u"9"_s);
    LoansTest_Add(DmSchK2->soK2LoansToSH, partners[0], u"07/15/24"_s, u"40000"_s, u"1500"_s);
    LoansTest_Add(DmSchK2->soK2LoansFromSH, partners[1], u"05/05/24"_s, u"250000"_s, u"15000"_s);

    // Each turn goes from the high-tax page to the loans page and gives that page, or null.
    const auto turn = [&] { return bed.TurnFrom(DmSchK3->InputK3HighTax, DmSchK3->InputK3Loans); };
    const auto list = [&](const char16_t* name) { return bed.Control<TRkTabbedListBox>(name)->Lines(); };
    // Partner 0 has two loans to it: 1,250,000 + 40,000 = 1,290,000 borrowed, and 61,000 + 1,500 =
    // 62,500 interest. The last case, -1, sets shareholder "999", who has no loans.
    const struct {
        int Partner;
        QStringList ToSH, FromSH;
        qint64 Borrowed, IntToSH, Loaned, IntFromSH;
    } cases[] = {
        {0,
         {u"02/01/24\t"_s + F1118::rjn(u"1250000"_s) + u"\t"_s + F1118::rjn(u"61000"_s),
          u"07/15/24\t"_s + F1118::rjn(u"40000"_s) + u"\t"_s + F1118::rjn(u"1500"_s)},
         {}, 1290000, 62500, 0, 0},
        {1,
         {u"03/01/24\t"_s + F1118::rjn(u"999"_s) + u"\t"_s + F1118::rjn(u"9"_s)},
         {u"05/05/24\t"_s + F1118::rjn(u"250000"_s) + u"\t"_s + F1118::rjn(u"15000"_s)}, 999, 9, 250000, 15000},
        {-1, {}, {}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Partner);
        DmSchK3->SetCurrentSHID(c.Partner < 0 ? u"999"_s : partners[c.Partner]);
        // The page is turned to twice for each case, so a second fill that appended instead of
        // replacing would double the lists and totals.
        for (int time = 0; time < 2; ++time) {
            ASSERT_NE(turn(), nullptr);
            EXPECT_EQ(list(u"lsToSH"), c.ToSH);
            EXPECT_EQ(list(u"lsFromSH"), c.FromSH);
            EXPECT_EQ(bed.ShownAmount(u"edBorrowed"), c.Borrowed);
            EXPECT_EQ(bed.ShownAmount(u"edIntExpToSH"), c.IntToSH);
            EXPECT_EQ(bed.ShownAmount(u"edLoaned"), c.Loaned);
            EXPECT_EQ(bed.ShownAmount(u"edIntExpFromSH"), c.IntFromSH);
            EXPECT_EQ(bed.Edit(u"edLoaned")->text().isEmpty(), false) << "a zero total reads 0";
        }
    }
    // After the last case the borrowed total reads "0". Going back to partner 0 shows the sum with
    // commas.
    EXPECT_EQ(bed.Edit(u"edBorrowed")->text(), u"0"_s);
    DmSchK3->SetCurrentSHID(partners[0]);
    ASSERT_NE(turn(), nullptr);
    EXPECT_EQ(bed.Edit(u"edBorrowed")->text(), u"1,290,000"_s);
    EXPECT_EQ(bed.Control<QLabel>(u"lbSHSus")->text(), u"Alder Holdings LLC"_s);
}
