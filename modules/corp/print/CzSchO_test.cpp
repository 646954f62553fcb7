// Schedule O's printing: page 1's slots and boxes, and page 2 repeated for
// every ten members of the group with each page's own totals.
#include "modules/corp/print/CzSidePrint.h"

#include "host/app/DmCommon.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/print/PrintPage.h"
#include "modules/corp/core/Dm1120SchO.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class CzSchOPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Dm1120SchO, nullptr);
        O.soSchOother->Clear(true);
        O.soSchOIncome->Clear(true);
        for (TCalcElement* e : {O.ceSchOGroupType, O.ceSchOCalenderYear, O.ceSchOYearStart, O.ceSchOYearEnd,
                                O.ceSchOConsent, O.ceSchOAppPlan, O.ceSchOAppPlanEnd, O.ceSchOAppPlanEndReason,
                                O.ceSchOOneYearRemaining, O.ceSchOExtendSOL, O.ceSchOStatuteDate,
                                O.ceSchOAgreementDate, O.ceSchONewStatuteDate, O.ceSchOAppAdoptedDate,
                                O.ceSchOVoluntary, O.ceSchOShortTaxYr})
            e->SetText(QString());
        TfiList::GetInstance().SetupPrinting(false);
    }
    void TearDown() override
    {
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    QString Slot(int n) const { return DmCommon->cePrint(n)->Text(); }
    // The member rows of the other apportionments: name, EIN, year end and
    // the three amounts.
    void AddMembers(int count)
    {
        for (int n = 1; n <= count; ++n) {
            const int row = O.soSchOother->AddRow();
            const auto set = [&](const char16_t* column, const QString& text) {
                O.soSchOother->GetSchItem(row, column)->SetText(text);
            };
            set(u"Name", u"Member Corporation Number "_s + QString::number(n));
            set(u"EIN", u"12-00000"_s + u"%1"_s.arg(n, 2, 10, QChar(u'0')));
            set(u"YearEnd", u"24/12"_s);
            set(u"AccumEarn", QString::number(100 * n));
            set(u"Penalty", QString::number(n));
            set(u"Other", QString());
        }
    }

    // The income grid's members: each bracket and tax column a multiple of
    // the member's number, so a slot shows whose figure it holds.
    void AddIncomeMembers(int count)
    {
        const std::pair<const char16_t*, int> amounts[] = {
            {u"15", 1000}, {u"25", 2000}, {u"34", 3000}, {u"35", 4000}, {u"Total", 10000},
            {u"Tax15", 150}, {u"Tax25", 500}, {u"Tax34", 1020}, {u"Tax35", 1400}, {u"Tax5", 5}, {u"Tax3", 3},
            {u"TaxTotal", 3078}};
        for (int n = 1; n <= count; ++n) {
            const int row = O.soSchOIncome->AddRow();
            O.soSchOIncome->GetSchItem(row, u"Name")->SetText(u"Member Corporation Number "_s + QString::number(n));
            O.soSchOIncome->GetSchItem(row, u"EIN")->SetText(u"12-00000"_s + u"%1"_s.arg(n, 2, 10, QChar(u'0')));
            O.soSchOIncome->GetSchItem(row, u"YearEnd")->SetText(u"24/12"_s);
            for (const auto& [column, unit] : amounts)
                O.soSchOIncome->GetSchItem(row, column)->SetText(QString::number(unit * n));
        }
    }

    TCorpPageBed Bed;
    TDm1120SchO& O = *Dm1120SchO;
};

TEST_F(CzSchOPrint, Page1SlotsFollowTheAnswers)
{
    struct Case {
        const char16_t *What, *Calendar, *Plan, *Consent, *OneYear, *Extend;
        std::vector<std::pair<int, const char16_t*>> Slots;  // every slot filled, and its text
    };
    const Case cases[] = {
        {u"nothing answered", u"", u"", u"", u"", u"", {}},
        {u"member part of the year", u"N", u"", u"", u"", u"",
         {{1, u"03/01"}, {2, u"24"}, {3, u"12/31"}, {4, u"24"}}},
        {u"member all year", u"Y", u"", u"", u"", u"", {}},
        {u"plan in effect", u"Y", u"Exists", u"", u"", u"", {{5, u"12/31"}, {6, u"19"}}},
        {u"adopt", u"Y", u"", u"Adopt", u"", u"", {{9, u"06/30"}, {10, u"25"}}},
        {u"amend", u"Y", u"", u"Amend", u"", u"", {{7, u"06/30"}, {8, u"25"}}},
        {u"terminate", u"Y", u"", u"Terminate", u"", u"", {}},
        {u"terminate and adopt anew", u"Y", u"", u"Redo", u"", u"",
         {{11, u"06/30"}, {12, u"25"}, {13, u"merger"}}},
        {u"statute expires", u"Y", u"", u"", u"Y", u"N", {{17, u"N"}, {18, u"04/15"}, {19, u"27"}}},
        {u"statute extended", u"Y", u"", u"", u"Y", u"Y",
         {{17, u"Y"}, {20, u"02/01"}, {21, u"25"}, {22, u"04/15"}, {23, u"28"}}},
        {u"no year remaining", u"Y", u"", u"", u"N", u"Y", {}},
    };
    O.ceSchOYearStart->SetText(u"03/01/24"_s);
    O.ceSchOYearEnd->SetText(u"12/31/2024"_s);
    O.ceSchOAppAdoptedDate->SetText(u"12/31/19"_s);
    O.ceSchOAppPlanEnd->SetText(u"06/30/25"_s);
    O.ceSchOAppPlanEndReason->SetText(u"merger"_s);
    O.ceSchOStatuteDate->SetText(u"04/15/27"_s);
    O.ceSchOAgreementDate->SetText(u"02/01/25"_s);
    O.ceSchONewStatuteDate->SetText(u"04/15/28"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.What).toStdString());
        O.ceSchOCalenderYear->SetText(QString::fromUtf16(c.Calendar));
        O.ceSchOAppPlan->SetText(QString::fromUtf16(c.Plan));
        O.ceSchOConsent->SetText(QString::fromUtf16(c.Consent));
        O.ceSchOOneYearRemaining->SetText(QString::fromUtf16(c.OneYear));
        O.ceSchOExtendSOL->SetText(QString::fromUtf16(c.Extend));
        DmCommon->cePrint(14)->SetText(u"left by another page"_s);
        O.PrintSchOPrint(nullptr);
        for (int n = 1; n <= 30; ++n) {
            QString expected;
            for (const auto& [slot, text] : c.Slots)
                if (slot == n)
                    expected = QString::fromUtf16(text);
            EXPECT_EQ(Slot(n), expected) << "slot " << n;
        }
    }
}

TEST_F(CzSchOPrint, EachBoxMarksItsOwnAnswer)
{
    const std::unique_ptr<TPrintPageForm> page = CreatePrintPage(u"TFmCzSchO_18"_s);
    ASSERT_TRUE(page);
    // The X each box of a shared answer prints for a value.
    const auto marked = [&page](TCalcElement* value, const char16_t* name) {
        QStringList boxes;
        const QString calc = u"Dm1120SchO."_s + QString::fromUtf16(name);
        int n = 0;
        for (TQoElement* e : page->Elements())
            if (e->CalcNm.compare(calc, Qt::CaseInsensitive) == 0) {
                ++n;
                if (e->PrintText(value) == u"X"_s)
                    boxes << QString::number(n);
            }
        return boxes.join(u',');
    };
    struct Case {
        const char16_t *What, *Group, *Consent, *Voluntary, *Plan;
        const char16_t *GroupBoxes, *ConsentBoxes, *VoluntaryBoxes, *PlanBoxes;
    };
    const Case cases[] = {
        {u"parent, adopt: no voluntary box", u"Parent", u"Adopt", u"V", u"None", u"1", u"1", u"", u"1"},
        {u"brother-sister, amend", u"Brother", u"Amend", u"I", u"Exists", u"2", u"2", u"", u"2"},
        {u"combined, terminate elected", u"Combined", u"Terminate", u"V", u"", u"3", u"3", u"1", u""},
        {u"life, redo required", u"Life", u"Redo", u"I", u"", u"4", u"4", u"2", u""},
        {u"nothing answered", u"", u"", u"V", u"", u"", u"", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.What).toStdString());
        O.ceSchOGroupType->SetText(QString::fromUtf16(c.Group));
        O.ceSchOConsent->SetText(QString::fromUtf16(c.Consent));
        O.ceSchOVoluntary->SetText(QString::fromUtf16(c.Voluntary));
        O.ceSchOAppPlan->SetText(QString::fromUtf16(c.Plan));
        EXPECT_EQ(marked(O.ceSchOGroupType, u"ceSchOGroupType"), QString::fromUtf16(c.GroupBoxes));
        EXPECT_EQ(marked(O.ceSchOConsent, u"ceSchOConsent"), QString::fromUtf16(c.ConsentBoxes));
        EXPECT_EQ(marked(O.ceSchOVoluntary, u"ceSchOVoluntary"), QString::fromUtf16(c.VoluntaryBoxes));
        EXPECT_EQ(marked(O.ceSchOAppPlan, u"ceSchOAppPlan"), QString::fromUtf16(c.PlanBoxes));
    }
}

TEST_F(CzSchOPrint, Page2RepeatsForEveryTenMembersWithItsOwnTotals)
{
    AddMembers(23);
    TfiList& list = TfiList::GetInstance();
    TCzSidePrint::PrintPrepareSchOOther();
    list.MoveToPrintList();
    TPrintList& pages = list.PrintList();
    ASSERT_EQ(pages.Descriptions(), (QStringList{u"Sch O, p2-1"_s, u"Sch O, p2-2"_s, u"Sch O, p2-3"_s}));
    for (int k = 0; k < 3; ++k) {
        TQoformInfo* info = pages.GetfiPrintForm(k);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->PageParam, 10 * k);
        EXPECT_EQ(info->GetFormClass(), u"TFmCzSchOp2_18"_s);
        ASSERT_TRUE(info->OnGetLinkForm);
        EXPECT_EQ(info->OnGetLinkForm(info), Bed.Forms().InputSchO);
    }

    // The third page: members 21 to 23 in the first three rows, nothing
    // after them, and the totals of those three only.
    DmCommon->cePrint(41)->SetText(u"left by another page"_s);
    pages.GetfiPrintForm(2)->DoOnPrint();
    for (int r = 0; r < 3; ++r) {
        const int member = 21 + r;
        SCOPED_TRACE(member);
        const QString name = Slot(10 * r + 1) + u' ' + Slot(10 * r + 2) + u' ' + Slot(10 * r + 3);
        EXPECT_EQ(name.simplified(), u"Member Corporation Number "_s + QString::number(member));
        EXPECT_LE(Slot(10 * r + 1).size(), 15);
        EXPECT_EQ(Slot(10 * r + 4), u"12-00000"_s + QString::number(member));
        EXPECT_EQ(Slot(10 * r + 5), u"24/12"_s);
        EXPECT_EQ(Slot(10 * r + 6), QString::number(100 * member));
        EXPECT_EQ(Slot(10 * r + 7), QString::number(member));
    }
    for (int slot = 31; slot <= 98; ++slot)
        EXPECT_EQ(Slot(slot), QString()) << "slot " << slot;
    EXPECT_EQ(Slot(104), QString::number(100 * (21 + 22 + 23)));
    EXPECT_EQ(Slot(107), QString::number(21 + 22 + 23));
    EXPECT_EQ(Slot(108), QString()) << "a total of nothing prints nothing";

    // The first page: ten members, their own totals.
    pages.GetfiPrintForm(0)->DoOnPrint();
    EXPECT_EQ(Slot(94), u"12-0000010"_s);
    EXPECT_EQ(Slot(104), QString::number(100 * 55));
}

// The income grid's two pages print the ten members of their descriptor's
// block, each in its own ten slots, and the totals of those members only.
TEST_F(CzSchOPrint, IncomeGridPagesShowTheirOwnTenMembersAndTotals)
{
    struct Case {
        const char* Name;
        // A plain function, not a pointer to the member: g++ 12's
        // sanitizer reports a call through one as a misaligned access.
        void (*Print)(TDm1120SchO&, TQoformInfo*);
        const char16_t* SecondLine;  // the name's lines are "Member", this, and the rest
        const char16_t* ThirdLine;   // before the member's number
        std::vector<std::pair<int, int>> Columns;  // slot within the row, figure per member number
        std::vector<std::pair<int, int>> Totals;   // slot, figure per member number
    };
    const Case cases[] = {
        {"brackets", [](TDm1120SchO& o, TQoformInfo* page) { o.PrintSchOp2Print(page); }, u"Corporation Number", u"",
         {{6, 1000}, {7, 2000}, {8, 3000}, {9, 4000}, {10, 10000}},
         {{106, 1000}, {107, 2000}, {108, 3000}, {109, 4000}, {110, 10000}}},
        {"taxes", [](TDm1120SchO& o, TQoformInfo* page) { o.PrintSchOp3Print(page); }, u"Corporation", u"Number ",
         {{4, 150}, {5, 500}, {6, 1020}, {7, 1400}, {8, 5}, {9, 3}, {10, 3078}},
         {{104, 150}, {105, 500}, {106, 1020}, {107, 1400}, {108, 5}, {109, 3}, {110, 3078}}},
    };
    AddIncomeMembers(23);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The third page: members 21 to 23 in the first three rows, nothing
        // after them, and the totals of those three only.
        TQoformInfo third(nullptr);
        third.PageParam = 20;
        DmCommon->cePrint(41)->SetText(u"left by another page"_s);
        c.Print(O, &third);
        for (int r = 0; r < 3; ++r) {
            const int member = 21 + r;
            SCOPED_TRACE(member);
            const int s = 10 * r;
            EXPECT_EQ(Slot(s + 1), u"Member"_s);
            EXPECT_EQ(Slot(s + 2), QString::fromUtf16(c.SecondLine));
            EXPECT_EQ(Slot(s + 3), QString::fromUtf16(c.ThirdLine) + QString::number(member));
            for (const auto& [slot, unit] : c.Columns)
                EXPECT_EQ(Slot(s + slot), QString::number(unit * member)) << "slot " << s + slot;
        }
        if (c.Columns.front().first == 6) {
            EXPECT_EQ(Slot(4), u"12-0000021"_s);
            EXPECT_EQ(Slot(5), u"24/12"_s);
        }
        for (int slot = 31; slot <= 100; ++slot)
            EXPECT_EQ(Slot(slot), QString()) << "slot " << slot;
        for (const auto& [slot, unit] : c.Totals)
            EXPECT_EQ(Slot(slot), QString::number(unit * (21 + 22 + 23))) << "total slot " << slot;

        // The first page: ten members, their own totals.
        TQoformInfo first(nullptr);
        c.Print(O, &first);
        EXPECT_EQ(Slot(91).left(6), u"Member"_s);
        for (const auto& [slot, unit] : c.Totals)
            EXPECT_EQ(Slot(slot), QString::number(unit * 55)) << "total slot " << slot;
    }

    // A page of members with nothing entered prints no totals.
    O.soSchOIncome->Clear(true);
    O.soSchOIncome->GetSchItem(O.soSchOIncome->AddRow(), u"Name")->SetText(u"Bay Freight"_s);
    TQoformInfo only(nullptr);
    O.PrintSchOp3Print(&only);
    EXPECT_EQ(Slot(1), u"Bay Freight"_s);
    for (int slot = 104; slot <= 110; ++slot)
        EXPECT_EQ(Slot(slot), QString()) << "slot " << slot;
}

TEST_F(CzSchOPrint, NoMembersPrintNoPage2ButABlankOneWhenEveryFormPrints)
{
    TfiList& list = TfiList::GetInstance();
    TCzSidePrint::PrintPrepareSchOOther();
    list.MoveToPrintList();
    EXPECT_EQ(list.PrintList().GetPrintListCount(), 0);

    list.SetupPrinting(true);
    TCzSidePrint::PrintPrepareSchOOther();
    list.MoveToPrintList();
    EXPECT_EQ(list.PrintList().Descriptions(), QStringList{u"Blank Sch O, p2"_s});

    AddMembers(10);
    list.SetupPrinting(true);
    TCzSidePrint::PrintPrepareSchOOther();
    list.MoveToPrintList();
    EXPECT_EQ(list.PrintList().Descriptions(), QStringList{u"Sch O, p2-1"_s}) << "ten members fill one page";
}

}  // namespace
