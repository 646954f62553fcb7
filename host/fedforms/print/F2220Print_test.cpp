// Form 2220 on paper: what its print event puts on the lines the form
// derives, the penalty the return carries, and the pages as a reader sees them.
#include "host/fedforms/print/F2220Print.h"

#include "host/fedforms/Dm2220.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/PageForm.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Bed is declared first, so it is constructed before the references below dereference Dm2220 and
// DmFed.
struct Form2220Print_Modules {
    TFedFormsBed Bed;
    TDm2220& F2220 = *Dm2220;
    TDmFed& Fed = *DmFed;

    Form2220Print_Modules()
    {
        // Blanks these elements and recalculates, so each test starts from the derived figures of
        // empty input.
        TFedFormsBed::Empty({F2220.ce2220NoPenalty, F2220.ce2220PenaltyClc, F2220.ce2220PenaltyOvr,
                             F2220.ce2220PriorYearTax, F2220.ceEstTaxPaid1, F2220.ceEstTaxPaid2, F2220.ceEstTaxPaid3,
                             F2220.ceEstTaxPaid4, F2220.ce2220Tax, F2220.ce2220PHTax, F2220.ce2220FuelCredit});
        F2220.Calc2220();
    }
    // The return's tax and the preparer's entries, then the module's own figure.
    void Enter(const QString& tax, const QString& phTax, const QString& fuel, const QString& prior)
    {
        F2220.ce2220Tax->SetText(tax);
        F2220.ce2220PHTax->SetText(phTax);
        F2220.ce2220FuelCredit->SetText(fuel);
        F2220.ce2220PriorYearTax->SetText(prior);
        F2220.Calc2220();
    }
    QString Slot(int n) const { return Bed.Slot(n); }
    // Writes a slot directly so a test can plant a stale value for the event to clear.
    void SetSlot(int n, const QString& text) { PutSlot(n, text); }
};

TEST(Form2220Print, TheEventPutsTheLinesTheFormDerivesFromTheModulesFigures)
{
    Form2220Print_Modules m;
    const struct {
        const char* Case;
        QString Tax, PHTax, Fuel, Prior;
        QString Line2d, Line5, Installment;
    } cases[] = {
        {"nothing given: every derived line blank", {}, {}, {}, {}, {}, {}, {}},
        {"last year's tax is smaller", u"10000"_s, {}, {}, u"8000"_s, {}, u"8000"_s, u"2000"_s},
        {"this year's tax is smaller", u"6000"_s, {}, {}, u"8000"_s, {}, u"6000"_s, u"1500"_s},
        {"no tax last year: line 4 is skipped", u"10000"_s, u"1000"_s, u"200"_s, u"0"_s, u"1200"_s, u"8800"_s,
         u"2200"_s},
        {"line 4 not entered", u"10000"_s, {}, u"300"_s, {}, u"300"_s, u"9700"_s, u"2425"_s},
        {"a quarter's cents round to the dollar, halves up", u"1002"_s, {}, {}, {}, {}, u"1002"_s, u"251"_s},
        {"a quarter's cents below a half go", u"1001"_s, {}, {}, {}, {}, u"1001"_s, u"250"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        m.Enter(c.Tax, c.PHTax, c.Fuel, c.Prior);
        // The stale value must vanish; in the nothing-given case, slot 5 is expected blank.
        m.SetSlot(s2220Line5, u"left over"_s);
        Print2220Print(nullptr);
        EXPECT_EQ(m.Slot(s2220Line2d), c.Line2d);
        EXPECT_EQ(m.Slot(s2220Line5), c.Line5);
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(m.Slot(s2220Line10 + column), c.Installment) << "column " << column;
    }
}

TEST(Form2220Print, LineThirtyEightIsThePenaltyTheReturnCarries)
{
    Form2220Print_Modules m;
    // Tax is entered so the module has figures; only the three penalty elements vary per case.
    m.Enter(u"10000"_s, {}, {}, {});
    const struct {
        QString NoPenalty, Figured, Override;
        QString Line38;
        bool Prints;
    } cases[] = {
        {{}, {}, {}, {}, false},
        {{}, u"120"_s, {}, u"120"_s, true},
        {{}, u"120"_s, u"75"_s, u"75"_s, true},
        {{}, {}, u"75"_s, u"75"_s, true},
        // The preparer's zero stands: no penalty, no form.
        {{}, u"120"_s, u"0"_s, u"0"_s, false},
        {u"Y"_s, u"120"_s, {}, {}, false},
    };
    for (const auto& c : cases) {
        // Labels each case by its three inputs joined with slashes.
        SCOPED_TRACE((c.NoPenalty + u'/' + c.Figured + u'/' + c.Override).toStdString());
        m.F2220.ce2220NoPenalty->SetText(c.NoPenalty);
        m.F2220.ce2220PenaltyClc->SetText(c.Figured);
        m.F2220.ce2220PenaltyOvr->SetText(c.Override);
        Print2220Print(nullptr);
        EXPECT_EQ(m.Slot(s2220Line38), c.Line38);
        EXPECT_EQ(m.F2220.Should2220Print(), c.Prints);
    }
}

TEST(Form2220Print, BothDescriptorsReachTheirPagesAndTheEvent)
{
    Form2220Print_Modules m;
    m.Enter(u"10000"_s, {}, {}, u"8000"_s);
    QObject owner;
    for (const auto& [name, className] : {std::pair{u"Print22201"_s, u"TFmz22201"_s},
                                          std::pair{u"Print22202"_s, u"TFmz22202"_s}}) {
        auto* info = new TQoformInfo(&owner);
        info->setObjectName(name);
        info->Kind = pkForm;
        AttachFedPrintPages({info});
        EXPECT_EQ(info->GetFormClass(), className);
        // Clearing before DoOnPrint means 8000 can only come from the event reached through that
        // page's descriptor.
        ClearFedPrintSlots();
        info->DoOnPrint();
        EXPECT_EQ(m.Slot(s2220Line5), u"8000"_s) << name.toStdString();
    }
}

TEST(Form2220Print, ThePagesReadAsTheFormWithTheFiguresOnTheirLines)
{
    Form2220Print_Modules m;
    // A return year of 2024 drives the "2023" caption on page 1 and the period dates on page 2.
    m.Fed.ReturnYear = 2024;
    m.Enter(u"12345"_s, u"1000"_s, {}, u"9000"_s);
    m.F2220.ceEstTaxPaid1->SetText(u"1500"_s);
    m.F2220.ceEstTaxPaid3->SetText(u"2250"_s);
    m.F2220.ce2220PenaltyClc->SetText(u"1234"_s);
    SetFedNameOnReturn(u"Bayside Maritime Museum"_s, u"12-3456789"_s);
    Print2220Print(nullptr);

    TFedPageProbe p1(u"TFmz22201"_s);
    ASSERT_TRUE(p1.Page);
    // An empty Problems list is expected before anything is printed.
    EXPECT_EQ(p1.Problems(), QStringList());
    p1.Print();
    const QString page1 = p1.Text();
    for (const QString& s : {u"Form 2220"_s, u"Underpayment of Estimated Tax by Corporations"_s,
                             u"Bayside Maritime Museum"_s, u"Part I Required Annual Payment"_s,
                             u"Part II Reasons for Filing"_s, u"Part III Figuring the Underpayment"_s,
                             u"corporation's 2023 income tax return"_s})
        EXPECT_TRUE(page1.contains(s)) << s.toStdString() << ":\n" << page1.toStdString();
    const struct {
        QString Calc, Printed;
    } values[] = {
        {u"Dm2220.ce2220Tax"_s, u"12,345"_s},
        {u"Dm2220.ce2220PHTax"_s, u"1,000"_s},
        {TFmzPage::Slot(s2220Line2d), u"1,000"_s},
        {u"Dm2220.ce2220Line3"_s, u"11,345"_s},
        {u"Dm2220.ce2220PriorYearTax"_s, u"9,000"_s},
        {TFmzPage::Slot(s2220Line5), u"9,000"_s},
        {TFmzPage::Slot(s2220Line10 + 3), u"2,250"_s},
        {u"Dm2220.ceEstTaxPaid1"_s, u"1,500"_s},
        {u"Dm2220.ceEstTaxPaid2"_s, QString()},
        {u"Dm2220.ceEstTaxPaid3"_s, u"2,250"_s},
    };
    for (const auto& v : values)
        EXPECT_EQ(p1.ValueOf(v.Calc), v.Printed) << v.Calc.toStdString();

    TFedPageProbe p2(u"TFmz22202"_s);
    ASSERT_TRUE(p2.Page);
    EXPECT_EQ(p2.Problems(), QStringList());
    p2.Print();
    EXPECT_EQ(p2.ValueOf(TFmzPage::Slot(s2220Line38)), u"1,234"_s);
    const QString page2 = p2.Text();
    for (const QString& s : {u"Part IV Figuring the Penalty"_s, u"after 4/15/2024 and before 7/1/2024"_s,
                             u"after 12/31/2025 and before 3/16/2026"_s})
        EXPECT_TRUE(page2.contains(s)) << s.toStdString() << ":\n" << page2.toStdString();
}

}  // namespace
