// Form 1120-H's print event and statements: the slots its page reads, a
// preparer's block left by another page never printing on it, the year's
// layout, and the other income and deductions in their statements.
#include "modules/corp/print/CzSidePrint.h"

#include "host/app/DmCommon.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/print/PrintPage.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class Cz1120HPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Dm1120H, nullptr);
        Year = Bed.Demo.Api().GetReturnYear().GetAsInt();
    }
    void TearDown() override { Bed.Demo.Api().SetReturnYear(Year); }
    QString Slot(int n) const { return Common.cePrint(n)->Text(); }

    TCorpPageBed Bed{u"LAKESIDE"_s};
    TDmCClc& C = *DmCClc;
    TDm1120H& H = *Dm1120H;
    TDmCommon& Common = *DmCommon;
    int Year = 0;
};

TEST_F(Cz1120HPrint, TheSlotsThePageReads)
{
    struct Case {
        const char16_t *What, *Preparer, *FYEndYr, *Tax7004;
        std::vector<std::pair<int, QString>> Slots;  // the slots checked
    };
    const QString city = [this] {
        TCzSidePrint::Print1120HPrint(nullptr);
        return Slot(15);
    }();
    ASSERT_TRUE(city.contains(u"Columbia"_s)) << city.toStdString();
    const Case cases[] = {
        {u"calendar year, no deposit", u"Y", u"", u"",
         {{15, city}, {8, u""_s}, {13, u""_s}, {5, u"Chesapeake Tax Associates"_s}, {9, u"(410)555-0100"_s},
          {110, u"Demo Preparer"_s}}},
        {u"fiscal year, deposit", u"Y", u"25", u"1500", {{8, u"25"_s}, {13, u"1500"_s}}},
        {u"a deposit of nothing", u"Y", u"", u"0", {{13, u""_s}}},
        // Another page left its address and preparer in the slots: a firm
        // that prints no preparer prints none of them on the 1120-H.
        {u"no paid preparer", u"N", u"", u"",
         {{5, u""_s}, {6, u""_s}, {7, u""_s}, {9, u""_s}, {2, u""_s}, {3, u""_s}, {4, u""_s}, {109, u""_s},
          {110, u""_s}, {111, u""_s}, {15, city}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.What).toStdString());
        Common.cePrintPreparer->SetText(QString::fromUtf16(c.Preparer));
        C.cePg1FYEndYr->SetText(QString::fromUtf16(c.FYEndYr));
        H.ceHOATAX7004Ovr->SetText(QString::fromUtf16(c.Tax7004));
        H.CalcHOA();
        for (int slot : {2, 3, 4, 5, 6, 7, 9, 109, 110, 111})
            Common.cePrint(slot)->SetText(u"left by another page"_s);
        TCzSidePrint::Print1120HPrint(nullptr);
        for (const auto& [slot, text] : c.Slots)
            EXPECT_EQ(Slot(slot), text) << "slot " << slot;
    }
    C.ceGenIRSDiscuss->SetText(u"N"_s);
    TCzSidePrint::Print1120HPrint(nullptr);
    EXPECT_EQ(Slot(14), u"N"_s) << "an answered No prints its box";
}

TEST_F(Cz1120HPrint, BeforeAndFrom2023)
{
    H.ceHOATAX3800PymtOvr->SetText(u"700"_s);
    H.ceHOATAXestTaxOvr->SetText(u"300"_s);
    H.ceHOAPERtype->SetText(u"2"_s);
    struct Case {
        int Year;
        const char16_t* Class;
        bool Subtotal, Elective;
    };
    for (const Case& c : {Case{2022, u"TFmCz1120H_03", true, false}, Case{2023, u"TFmCz1120H_23", false, true}}) {
        SCOPED_TRACE(c.Year);
        Bed.Demo.Api().SetReturnYear(c.Year);
        H.CalcHOA();
        const QString pageClass = Bed.Forms().Print1120H->GetFormClass();
        EXPECT_EQ(pageClass, QString::fromUtf16(c.Class));
        const std::unique_ptr<TPrintPageForm> page = CreatePrintPage(pageClass);
        ASSERT_TRUE(page);
        const auto has = [&page](const QString& name) {
            for (const TQoElement* e : page->Elements())
                if (e->CalcNm.compare(u"Dm1120H."_s + name, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        };
        EXPECT_EQ(has(u"ceHOAPaymentsC"_s), c.Subtotal);
        // The elective payment counts in the total only from 2023, and
        // where it counts it prints, so that the payments add up.
        EXPECT_EQ(has(u"ceHOATAX3800Pymt"_s), c.Elective);
        EXPECT_EQ(H.ceHOATOTpay->AsAmount() - H.ceHOATAXestTax->AsAmount() > 0, c.Elective);
        // Type "2" marks the second box only.
        QStringList marks;
        for (TQoElement* e : page->Elements())
            if (e->CalcNm.compare(u"Dm1120H.ceHOAPerType"_s, Qt::CaseInsensitive) == 0)
                marks << e->PrintText(H.ceHOAPERtype);
        EXPECT_EQ(marks, (QStringList{QString(), u"X"_s, QString()}));
    }
}

// The statements as the print list makes them: the lines of their pages.
QStringList Cz1120HTest_Statements()
{
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    const int pages = PrintPrepareSupp1120H();
    list.MoveToPrintList();
    QStringList lines;
    for (int i = 0; i < list.PrintList().GetPrintListCount(); ++i) {
        auto* info = dynamic_cast<TImageFormInfo*>(list.PrintList().GetfiPrintForm(i));
        if (!info)
            continue;
        lines << u"["_s + info->Description + u"]"_s;
        lines += info->Document()->PageLines(info->Page());
    }
    EXPECT_EQ(list.PrintList().GetPrintListCount(), pages);
    list.SetupPrinting(false);
    list.MoveToPrintList();
    return lines;
}

TEST_F(Cz1120HPrint, TheStatementsListTheAssociationsItemsOrTheReturnsOwn)
{
    // No list of its own: the Form 1120 items the line was taken from.
    C.cePg1GrossProfit->SetText(u"4200"_s);
    C.cePg1BadDebts->SetText(u"350"_s);
    H.soHOAOthInc->Clear(true);
    H.soHOAOthDed->Clear(true);
    QString text = Cz1120HTest_Statements().join(u'\n');
    EXPECT_TRUE(text.contains(u"[1120H Supp Sch-Pg 1]"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Form 1120H - For Year Ended"_s));
    EXPECT_TRUE(text.contains(u"Page 1, Line 7 - Other Income"_s));
    EXPECT_TRUE(text.contains(u"Gross profits from sales"_s));
    EXPECT_TRUE(text.contains(u"4,200"_s) || text.contains(u"4200"_s));
    EXPECT_TRUE(text.contains(u"Page 1, Line 15 - Other Deductions"_s));
    EXPECT_TRUE(text.contains(u"Bad debts"_s));

    // The association's own list.
    const int row = H.soHOAOthInc->AddRow();
    H.soHOAOthInc->GetSchItem(row, u"Description")->SetText(u"Laundry machines"_s);
    H.soHOAOthInc->GetSchItem(row, u"Amount")->SetText(u"810"_s);
    text = Cz1120HTest_Statements().join(u'\n');
    EXPECT_TRUE(text.contains(u"Laundry machines"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Gross profits from sales"_s));
    EXPECT_TRUE(text.contains(u"Bad debts"_s)) << "the deductions still come from Form 1120";
}

}  // namespace
