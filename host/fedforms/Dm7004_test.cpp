#include "host/fedforms/Dm7004.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Fed7004, BalanceDueAndTaxDeposited)
{
    struct TCase {
        const char16_t *Filed, *Tax, *Payments, *Balance, *Deposited;
    };
    // Each case lists filed, tax and payments, then the expected balance and deposit. An entered
    // tax of 0 alone still figures a balance of 0, while two empty entries leave it empty.
    const TCase cases[] = {
        {u"Y", u"21000", u"5600", u"15400", u"15400"},
        {u"Y", u"1000", u"5600", u"0", u"0"},  // overpaid: nothing is due with it
        {u"Y", u"", u"", u"", u""},
        {u"Y", u"0", u"", u"0", u"0"},
        {u"", u"21000", u"5600", u"15400", u""},  // not filed: nothing deposited
    };
    // One form serves all cases; each case sets all three entries, so nothing carries over.
    TDm7004 form;
    for (const TCase& c : cases) {
        form.ce7004FileIt->SetText(QString::fromUtf16(c.Filed));
        form.ce7004TentTax->SetText(QString::fromUtf16(c.Tax));
        form.ce7004Payments->SetText(QString::fromUtf16(c.Payments));
        form.Calc7004();
        const std::string label = QString::fromUtf16(c.Tax).toStdString() + "/" +
                                  QString::fromUtf16(c.Payments).toStdString();
        EXPECT_EQ(form.ce7004BalDue->Text(), QString::fromUtf16(c.Balance)) << label;
        EXPECT_EQ(form.TaxDeposited(), QString::fromUtf16(c.Deposited)) << label;
    }
}

TEST(Fed7004, RolloverKeepsOnlyWhatIsNotTheYears)
{
    TDm7004 form;
    form.ce7004FileIt->SetText(u"Y"_s);
    form.ce7004UseHOA->SetText(u"Y"_s);
    form.ce7004TentTax->SetText(u"100"_s);
    form.ce7004ExtDueDate->SetText(u"10/15/25"_s);
    form.ce7004BalDue->SetText(u"100"_s);
    form.ce7004Printed->SetText(u"Y"_s);
    // A mark on the members' header shows that Rollover leaves the table's header alone.
    form.io7004Subsid->Extra()[u"Members"_s] = u"kept"_s;
    form.Rollover();
    EXPECT_TRUE(form.ce7004FileIt->IsEmpty());
    EXPECT_TRUE(form.ce7004TentTax->IsEmpty());
    EXPECT_TRUE(form.ce7004ExtDueDate->IsEmpty());
    EXPECT_TRUE(form.ce7004BalDue->IsEmpty());
    EXPECT_FALSE(form.Printed());
    EXPECT_TRUE(form.For1120H());
    EXPECT_EQ(form.io7004Subsid->Extra().value(u"Members"_s).toString(), u"kept"_s);
}

// Line 3's statement names each member by name, address and EIN: what
// keeps it from going out so is told member by member.
TEST(Fed7004, TheMembersLine3CoversAreCheckedMemberByMember)
{
    struct TCase {
        const char* What;
        const char16_t* Line3;
        std::vector<QStringList> Members;  // Name, EIN, Address, City, State, Zip, Country
        QStringList Problems;
    };
    // A complete member: the EIN with its dash, a domestic address and no country.
    const QStringList full = {u"Acme Sub Inc"_s, u"12-3456789"_s, u"1 Main St"_s, u"Dover"_s, u"DE"_s, u"19901"_s, {}};
    const TCase cases[] = {
        {"line 3 not checked: members kept, nothing asked", u"", {{u"Half entered"_s}}, {}},
        {"line 3 checked, complete member", u"Y", {full}, {}},
        {"line 3 checked, nobody listed", u"Y", {}, {u"Line 3 is checked but no member of the group is listed"_s}},
        {"an empty row is no member", u"Y", {full, {}}, {}},
        {"no name, short EIN",
         u"Y",
         {{QString(), u"12-345"_s, u"1 Main St"_s, u"Dover"_s, u"DE"_s, u"19901"_s, {}}},
         {u"Member 1: the name is missing"_s, u"Member 1: the EIN must have nine digits"_s}},
        {"no EIN, no ZIP code",
         u"Y",
         {full, {u"Beta LLC"_s, {}, u"2 Elm St"_s, u"Dover"_s, u"DE"_s, {}, {}}},
         {u"Member 2: the EIN is missing"_s, u"Member 2: the address is incomplete"_s}},
        {"a member abroad needs no state",
         u"Y",
         {{u"Gamma Ltd"_s, u"98-7654321"_s, u"3 King St"_s, u"Toronto"_s, {}, {}, u"CA"_s}},
         {}},
    };
    for (const TCase& c : cases) {
        // A fresh form per case, so the members of one case are not checked in the next.
        TDm7004 form;
        form.ce7004ConsolParent->SetText(QString::fromUtf16(c.Line3));
        for (const QStringList& member : c.Members) {
            const int row = form.so7004Members->AddRow();
            // Cells go into MemberColumns in order. A shorter list leaves the later columns empty,
            // and an empty list leaves a row without entries, which MemberRows skips.
            for (qsizetype i = 0; i < member.size(); ++i)
                form.so7004Members->GetSchItem(row, TDm7004::MemberColumns()[i])->SetText(member[i]);
        }
        EXPECT_EQ(form.MemberProblems(), c.Problems) << c.What;
        EXPECT_EQ(form.Supplement(), !QString::fromUtf16(c.Line3).isEmpty()) << c.What;
    }
}

TEST(Fed7004, RolloverKeepsTheGroupAndItsMembers)
{
    TDm7004 form;
    form.ce7004ConsolParent->SetText(u"Y"_s);
    const int row = form.so7004Members->AddRow();
    form.so7004Members->GetSchItem(row, u"Name"_s)->SetText(u"Acme Sub Inc"_s);
    form.Rollover();
    EXPECT_TRUE(form.ConsolidatedParent());
    EXPECT_EQ(form.MemberRows(), QList<int>{0});
}
