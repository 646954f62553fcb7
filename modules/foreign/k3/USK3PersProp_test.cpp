// Schedule K-3's gain on personal property sales for the current partner:
// each K-2 sale as its gain, US tax and foreign tax entries with the
// partner's share, the detail texts of the entry selected, an override
// marking its own entry only, and a partner without rows offered nothing.

#include "modules/foreign/k3/USK3PersProp.h"

#include "modules/foreign/common/BedK2_fixture.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test starts with no K-2 personal property sales, so the counts it checks come only from the
// sales it adds; the constructor clears the rows left by earlier tests.
class K3PersPropPage : public ::testing::Test {
protected:
    K3PersPropPage() { BedK2::ClearRows(Sales()); }
    static TCalcSchedule* Sales() { return DmSchK2->soK2PersProp; }
    // Every sale gets the same K-2 amounts, so one table of expected shares fits each sale. At the
    // partner's 25 %, the gain 8000 gives 2000, the US tax 400 gives 100, and the foreign tax 1202
    // gives 300.5, which is listed as 301. Only the description, country and capital gain type
    // differ from sale to sale.
    static void AddSale(const QString& description, const QString& country, const QString& type)
    {
        BedK2::AddRow(Sales(), DmSchK2->ceK2PersPropID,
                      {{u"Description", description},
                       {u"Country", country},
                       {u"CGType", type},
                       {u"Gains", u"8000"_s},
                       {u"TaxPaidUS", u"400"_s},
                       {u"TaxPaidFrgn", u"1202"_s},
                       {u"TaxPaidFrgnCurr", u"EUR"_s}});
    }
    // Turns from the loans page to this page; a failed turn gives null, which the tests assert
    // against before they touch any control.
    TPageForm* Turn() { return Bed.TurnFrom(DmSchK3->InputK3Loans, DmSchK3->InputK3PersProp); }
    TRkTabbedListBox* List() const { return Bed.Control<TRkTabbedListBox>(u"ls"); }
    QString Field(int entry, int column) const { return List()->GetField(entry, column); }
    QString Label(const char16_t* name) const { return Bed.Control<QLabel>(name)->text(); }
    // Null when the page turned to is not this page's class.
    auto* Page() const { return dynamic_cast<TFmSK3PersProp*>(Bed.Page()); }

    TK2Bed Bed;
};

}  // namespace

// Three entries per sale; each shows its own K-2 amount and the partner's
// 25 % share, and the entry selected gives its detail texts.
TEST_F(K3PersPropPage, EachSaleIsListedAsItsThreeAmountsWithTheirDetail)
{
    AddSale(u"Press line sold"_s, u"GM"_s, u"ST"_s);
    AddSale(u"Patent"_s, u"CA"_s, u"LT"_s);
    // An empty capital gain type is expected to read "Not a capital gain" in the detail.
    AddSale(u"Inventory"_s, u"MX"_s, QString());
    BedK2::AddTwoPartners();
    ASSERT_NE(Turn(), nullptr);
    // Three sales times three amounts gives nine entries.
    ASSERT_EQ(List()->count(), 9);
    EXPECT_EQ(F1118::SelectedRow(List()), 0);
    EXPECT_EQ(Label(u"lbSHPct"), u"@25%"_s);
    const struct {
        const char16_t* Label;
        QString K2, Share, AmountType, Currency;
    } amounts[] = {
        {u"Gain", u"8000"_s, u"2000"_s, u"Gains"_s, QString()},
        {u"Tax US", u"400"_s, u"100"_s, u"Tax paid in US dollars"_s, QString()},
        {u"Tax Frgn", u"1202"_s, u"301"_s, u"Tax paid in foreign currency"_s,
         u"EUR ("_s + Dm1118->GetCurrencyName(u"EUR"_s) + u")"_s},
    };
    const struct {
        QString Description, Country, CapGain;
    } sales[] = {{u"Press line sold"_s, u"Germany"_s, u"ST capital gain"_s},
                 {u"Patent"_s, u"Canada"_s, u"LT capital gain"_s},
                 {u"Inventory"_s, u"Mexico"_s, u"Not a capital gain"_s}};
    // Stops the foreign currency check from passing against a bare "EUR ()" when the currency has
    // no name.
    ASSERT_FALSE(Dm1118->GetCurrencyName(u"EUR"_s).isEmpty());
    for (int sale = 0; sale < 3; ++sale)
        for (int a = 0; a < 3; ++a) {
            // Entries run sale by sale, with three amounts each; for example, sale 2's foreign tax
            // is entry 2 * 3 + 2 = 8.
            const int entry = sale * 3 + a;
            SCOPED_TRACE(entry);
            EXPECT_EQ(Field(entry, 0), sales[sale].Description);
            EXPECT_EQ(Field(entry, 1), sales[sale].Country);
            EXPECT_EQ(Field(entry, 2), QString::fromUtf16(amounts[a].Label));
            EXPECT_EQ(Field(entry, 3), F1118::rjn(amounts[a].K2));
            // Column 4 holds the override mark, which stays empty until an override is typed.
            EXPECT_EQ(Field(entry, 4), QString());
            EXPECT_EQ(Field(entry, 5), F1118::rjn(amounts[a].Share));
            // Column 6 carries the entry's K-3 row, here the index of the sale.
            EXPECT_EQ(Field(entry, 6), QString::number(sale));
            Bed.Select(u"ls", entry);
            EXPECT_EQ(Label(u"lbPropDesc"), sales[sale].Description);
            EXPECT_EQ(Label(u"lbCapGain"), sales[sale].CapGain);
            EXPECT_EQ(Label(u"lbAmountType"), amounts[a].AmountType);
            EXPECT_EQ(Label(u"lbFrgnCurr"), amounts[a].Currency);
            EXPECT_EQ(Bed.Edit(u"edClc")->text(), AmountDisplay(amounts[a].Share));
            EXPECT_TRUE(Bed.Enabled(u"edOvr"));
        }
}

// An override goes into its own amount of the row: only that entry shows
// "O" and the override under "To SH"; emptied, the share is back.
TEST_F(K3PersPropPage, AnOverrideMarksItsOwnEntryOnly)
{
    AddSale(u"Press line sold"_s, u"GM"_s, u"ST"_s);
    BedK2::AddTwoPartners();
    ASSERT_NE(Turn(), nullptr);
    // Entry 1 is the first sale's US tax.
    Bed.Select(u"ls", 1);
    Bed.Type(u"edOvr", u"150"_s);
    TCalcSchedule* shares = Page()->soThis;
    ASSERT_NE(shares, nullptr);
    // The override is stored under the amount's own Ovr field and then becomes that amount's value
    // for the partner.
    EXPECT_EQ(shares->GetSchItem(0, u"TaxPaidUSOvr")->Text(), u"150"_s);
    EXPECT_EQ(shares->GetSchItem(0, u"TaxPaidUS")->Text(), u"150"_s);
    EXPECT_EQ(Field(1, 4), u"O"_s);
    EXPECT_EQ(Field(1, 5), F1118::rjn(u"150"_s));
    EXPECT_EQ(Field(0, 4), QString()) << "the gain of the same row is not overridden";
    EXPECT_EQ(Field(2, 4), QString());
    EXPECT_EQ(F1118::SelectedRow(List()), 1);

    // Coming back selects the row's first entry; the override stays.
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(F1118::SelectedRow(List()), 0);
    EXPECT_EQ(Field(1, 4), u"O"_s);
    Bed.Select(u"ls", 1);
    Bed.Type(u"edOvr", QString());
    EXPECT_EQ(Field(1, 4), QString());
    // With the override emptied, 400 at 25 % gives the share of 100 again.
    EXPECT_EQ(Field(1, 5), F1118::rjn(u"100"_s));
    EXPECT_TRUE(shares->GetSchItem(0, u"TaxPaidUSOvr")->Text().isEmpty());
}

// A shareholder with no rows gets no table, so the edits are disabled and unbound and the detail
// labels keep their placeholder texts.
TEST_F(K3PersPropPage, APartnerWithoutRowsIsOfferedNothing)
{
    AddSale(u"Press line sold"_s, u"GM"_s, u"ST"_s);
    BedK2::AddTwoPartners();
    // An ID that none of the K-3 rows carry.
    DmSchK3->SetCurrentSHID(u"999"_s);
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(List()->count(), 0);
    EXPECT_EQ(Page()->soThis, nullptr);
    for (const char16_t* name : {u"edClc", u"edOvr"}) {
        EXPECT_FALSE(Bed.Enabled(name));
        EXPECT_EQ(Bed.Edit(name)->Calc(), nullptr);
    }
    EXPECT_EQ(Label(u"lbPropDesc"), u"Property description"_s);
    EXPECT_EQ(Label(u"lbAmountType"), u"Amount type"_s);
}

// Covers only the static name mapping, so no page or fixture is needed.
TEST(K3PersPropNames, LabelsAndAmountNamesGoBothWaysAndNothingElse)
{
    const std::pair<QString, QString> pairs[] = {
        {u"Gain"_s, u"Gain"_s}, {u"Tax US"_s, u"TaxPaidUS"_s}, {u"Tax Frgn"_s, u"TaxPaidFrgn"_s}};
    for (const auto& [label, name] : pairs) {
        EXPECT_EQ(TFmSK3PersProp::K3FldFor(label), name);
        EXPECT_EQ(TFmSK3PersProp::FldIDFor(name), label);
    }
    // Gives the message of a raised Exception, or an empty string when nothing is raised, so a
    // missing throw fails the comparison.
    const auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const Exception& error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    };
    // A K-2 column name is not a label, so it raises.
    EXPECT_EQ(message([] { TFmSK3PersProp::K3FldFor(u"Gains"_s); }), u"Bad field name in fldIDToK3Fld"_s);
    EXPECT_EQ(message([] { TFmSK3PersProp::FldIDFor(u"Tax US"_s); }), u"Bad field name in GetFldID"_s);
}
