// Schedule K-3's high-taxed income page for the current partner: each K-2
// item listed with the kinds of passive income that reach the partner and
// an "O" while any of its shares is overridden, the eleven shares bound to
// the partner's rows, and a partner without rows offered nothing to type.

#include "modules/foreign/k3/USK3HighTax.h"

#include "modules/foreign/common/BedK2_fixture.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class K3HighTaxPage : public ::testing::Test {
protected:
    K3HighTaxPage() { BedK2::ClearRows(Items()); }
    static TCalcSchedule* Items() { return DmSchK2->soK2HighTax; }
    static int AddItem(const QString& description, BedK2::TCells amounts)
    {
        const int row =
            BedK2::AddRow(Items(), DmSchK2->ceK2HighTaxID, {{u"Form", u"User"_s}, {u"Description", description}});
        for (const auto& [name, amount] : amounts)
            Items()->GetSchItem(row, name)->SetText(amount);
        return row;
    }
    // The current partner's share row of an item's amount.
    static QString Share(int item, const QString& amount, const char16_t* column)
    {
        TCalcSchedule* shares = TFmSK3HighTax::ShareholderTable();
        const int row = DmSchK3->FindHighTaxLineID(shares, Items()->GetSchItem(item, u"ID")->Text(), amount);
        return row < 0 ? u"<none>"_s : shares->GetSchItem(row, column)->Text();
    }
    TPageForm* Turn() { return Bed.TurnFrom(DmSchK3->InputK3Loans, DmSchK3->InputK3HighTax); }
    TRkTabbedListBox* List() const { return Bed.Control<TRkTabbedListBox>(u"ls"); }
    QString Field(int entry, int column) const { return List()->GetField(entry, column); }

    TK2Bed Bed;
};

}  // namespace

// The types column names each group with a positive amount to the partner,
// in the groups' order; an override of zero takes a group out.
TEST_F(K3HighTaxPage, TheTypesNameTheGroupsWithAPositiveShare)
{
    const struct {
        const char* Name;
        std::initializer_list<std::pair<const char16_t*, QString>> Amounts;
        const char16_t* Override;  // amount overridden with "0"
        QString Types;
    } cases[] = {
        {"nothing", {}, nullptr, QString()},
        {"zeros", {{u"WHHighIncome", u"0"_s}, {u"OtherTax", u"0"_s}}, nullptr, QString()},
        {"low tax only", {{u"WHLowTax", u"400"_s}}, nullptr, u"WH @15%-"_s},
        {"first and last", {{u"WHHighIncome", u"1000"_s}, {u"OtherTax", u"80"_s}}, nullptr, u"WH @15%+, Non-w/h"_s},
        {"no-tax expense", {{u"WHNoneExp", u"300"_s}}, nullptr, u"No tax"_s},
        {"overridden to zero", {{u"WHHighIncome", u"1000"_s}, {u"OtherTax", u"80"_s}}, u"OtherTax", u"WH @15%+"_s},
    };
    int row = 0;
    for (const auto& c : cases)
        AddItem(QString::fromLatin1(c.Name), c.Amounts);
    BedK2::AddTwoPartners();
    for (const auto& c : cases) {
        if (c.Override) {
            TCalcSchedule* shares = TFmSK3HighTax::ShareholderTable();
            const int share = DmSchK3->FindHighTaxLineID(shares, Items()->GetSchItem(row, u"ID")->Text(),
                                                         QString::fromUtf16(c.Override));
            ASSERT_GE(share, 0);
            shares->GetSchItem(share, u"Ovr")->SetText(u"0"_s);
        }
        ++row;
    }
    ASSERT_NE(Turn(), nullptr);
    ASSERT_EQ(List()->count(), int(std::size(cases)));
    row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Field(row, 0), QString::fromLatin1(c.Name));
        EXPECT_EQ(Field(row, 1), c.Override ? u"O"_s : QString());
        EXPECT_EQ(Field(row, 2), c.Types);
        EXPECT_EQ(Field(row, 3), Items()->GetSchItem(row, u"ID")->Text());
        ++row;
    }
}

// The item's K-2 amounts, the partner's 25 % shares and the overrides sit
// in the edits of their own amounts; an override shows "O" until the last
// one of the item is emptied.
TEST_F(K3HighTaxPage, AnOverrideMarksTheItemUntilItsLastOverrideIsEmptied)
{
    AddItem(u"Regs secs 1.904-4(c)(3)"_s, {});
    AddItem(u"Lisbon branch"_s, {{u"WHHighIncome", u"11000"_s}, {u"OtherTax", u"2750"_s}});
    const QStringList partners = BedK2::AddTwoPartners();
    Items()->SetCurrent(1);
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(F1118::SelectedRow(List()), 1) << "the K-2 table's current item is selected";
    EXPECT_EQ(Bed.Control<QLabel>(u"lbSH")->text(), u"Alder Holdings LLC"_s);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbSHPct")->text(), u"@25%"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit1"), 11000) << "income from K-2";
    EXPECT_EQ(Bed.ShownAmount(u"SEdit23"), 2750) << "income calculated";
    EXPECT_EQ(Bed.ShownAmount(u"SEdit7"), 2750) << "other tax from K-2";
    EXPECT_EQ(Bed.ShownAmount(u"SEdit33"), 688) << "other tax calculated, halves away from zero";

    Bed.Type(u"SEdit22", u"3000"_s);
    EXPECT_EQ(Share(1, u"WHHighIncome"_s, u"Ovr"), u"3000"_s);
    EXPECT_EQ(Share(1, u"WHHighIncome"_s, u"Amount"), u"3000"_s);
    EXPECT_EQ(Share(1, u"WHHighIncome"_s, u"Clc"), u"2750"_s) << "the share is kept beside the override";
    EXPECT_EQ(Field(1, 1), u"O"_s);
    EXPECT_EQ(Field(0, 1), QString()) << "the other item is not marked";

    Bed.Type(u"SEdit8", u"0"_s);
    EXPECT_EQ(Field(1, 2), u"WH @15%+"_s) << "other tax overridden to nothing";
    Bed.Type(u"SEdit22", QString());
    EXPECT_EQ(Share(1, u"WHHighIncome"_s, u"Amount"), u"2750"_s) << "the share is back";
    EXPECT_EQ(Field(1, 1), u"O"_s) << "other tax is still overridden";
    Bed.Type(u"SEdit8", QString());
    EXPECT_EQ(Field(1, 1), QString());
    EXPECT_EQ(Field(1, 2), u"WH @15%+, Non-w/h"_s);

    // The other partner's shares are theirs alone.
    DmSchK3->SetCurrentSHID(partners[1]);
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit23"), 8250);
    EXPECT_TRUE(Bed.Edit(u"SEdit22")->text().isEmpty());
}

// With no item selected every edit of the page is disabled and empty; a
// partner the K-3 module has no rows for gets an empty list and edits bound
// to nothing, so nothing typed can go anywhere.
TEST_F(K3HighTaxPage, WithoutAnItemOrAPartnersRowsNothingCanBeTyped)
{
    const auto everyEdit = [&](auto&& check) {
        for (TSEdit* edit : Bed.Page()->findChildren<TSEdit*>())
            check(edit);
    };
    BedK2::AddTwoPartners();
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(List()->count(), 0);
    everyEdit([](TSEdit* edit) {
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    });

    AddItem(u"Lisbon branch"_s, {{u"WHHighIncome", u"11000"_s}});
    DmSchK3->CalculateAllSchedules(nullptr);
    const int rowsBefore = DmSchK3->soK3HighTax->RowCount();
    DmSchK3->SetCurrentSHID(u"999"_s);
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(List()->count(), 0) << "no shares to list";
    EXPECT_TRUE(Bed.Control<QLabel>(u"lbSH")->text().isEmpty());
    everyEdit([](TSEdit* edit) {
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
        EXPECT_EQ(edit->Calc(), nullptr) << edit->objectName().toStdString();
    });
    EXPECT_EQ(DmSchK3->soK3HighTax->RowCount(), rowsBefore) << "no row for no one";
}
