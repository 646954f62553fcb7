// Form 1120 page 1 of the demo marina in its three layouts, driven as a
// preparer drives it.
#include "modules/corp/pages/Fm11201.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm8283.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpLineDetails_fixture.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Fixture for the page 1 tests. It passes the InputPg1 and InputGen descriptors to the page bed
// and keeps Page and C for each test. Page must be fetched again after every turn, because InYear
// and Again may build a new page object.
class Form1120Page1 : public TCorpPageTest {
protected:
    Form1120Page1() : TCorpPageTest(&TCDescriptors::InputPg1, &TCDescriptors::InputGen) {}
    void SetUp() override
    {
        // Turn hands back the base page; the cast yields null if the class built for this year
        // does not derive from TFm11201, and the failed ASSERT then stops SetUp before any test
        // body runs.
        Page = dynamic_cast<TFm11201*>(Turn());
        ASSERT_NE(Page, nullptr) << "page 1 is the module's own";
        // C is the corporation calc module the tests read and set elements through; the test that
        // reopens the return reads DmCClc itself after the reopen.
        C = DmCClc;
    }
    // Turns to page 1 again, so that PageTurn runs once more over the current data, and picks up
    // the page that results.
    void Again()
    {
        Page = dynamic_cast<TFm11201*>(TurnAgain());
        ASSERT_NE(Page, nullptr);
    }
    // The page of another return year, turned to afresh; the year is put
    // back when the test ends.
    void InYear(int year)
    {
        // Only the first call records the year. After several InYear calls, TearDown therefore
        // restores the year the test began in, not one chosen on the way.
        if (!FYear)
            FYear = Bed.Demo.Api().GetReturnYear().GetAsInt();
        Bed.Demo.Api().SetReturnYear(year);
        // A page is made for the year of the client it is opened for.
        Bed.Demo.Api().ColdStoreForms();
        // With the forms stored, Turn builds a page of the layout class for the new year rather
        // than reusing the one already shown.
        Page = dynamic_cast<TFm11201*>(Turn());
        ASSERT_NE(Page, nullptr);
    }
    void TearDown() override
    {
        // A test that never changed the year leaves FYear at zero, and the return year is left
        // alone.
        if (FYear)
            Bed.Demo.Api().SetReturnYear(FYear);
    }

    // Collects the messages the page would show; Take hands them over and empties the list, so a
    // second Take after a good entry is expected to be empty.
    TMessageCatcher Caught;
    TFm11201* Page = nullptr;
    TDmCClc* C = nullptr;

private:
    int FYear = 0;
};

// Checks, year by year, the page's class, its year label and the controls each layout has or
// lacks, then the enabling and captions set at the page turn.
TEST_F(Form1120Page1, TheLayoutFollowsTheReturnYear)
{
    struct TCase {
        int Year;
        const char16_t* Class;
        std::vector<const char16_t*> Has;
        std::vector<const char16_t*> HasNot;
    };
    // 2021 and 2022 share TFm11201_21, and 2023 and 2024 share TFm11201_23. For example, 2022 must
    // have SEdit43 and SEdit60 but no ed8990, and 2023 reverses that.
    const TCase cases[] = {
        {2020, u"TFm11201_20", {u"SEdit20", u"SEdit1"}, {u"ed8990", u"SEdit43", u"SEdit60", u"cbHurricane", u"ed7205"}},
        {2021, u"TFm11201_21", {u"SEdit20", u"SEdit43", u"SEdit60", u"cbHurricane"}, {u"ed8990", u"ed7205", u"GenLabel30"}},
        {2022, u"TFm11201_21", {u"SEdit43", u"SEdit60"}, {u"ed8990"}},
        {2023, u"TFm11201_23", {u"ed8990", u"edOthFiler", u"ed7205", u"ed7205Ovr", u"cbHurricane"}, {u"SEdit43", u"SEdit60"}},
        {2024, u"TFm11201_23", {u"ed8990", u"sb8990", u"sb7205"}, {u"SEdit43", u"GenLabel31"}},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Year);
        // The page is rebuilt for each case, so every iteration inspects that year's layout and
        // not the one left by the case before.
        InYear(k.Year);
        EXPECT_EQ(Page->objectName(), QString::fromUtf16(k.Class));
        EXPECT_EQ(Page->lbYear->text(), QString::number(k.Year));
        for (const char16_t* name : k.Has)
            EXPECT_NE(FindControl<QWidget>(Page, QString::fromUtf16(name)), nullptr) << QString::fromUtf16(name).toStdString();
        for (const char16_t* name : k.HasNot)
            EXPECT_EQ(FindControl<QWidget>(Page, QString::fromUtf16(name)), nullptr) << QString::fromUtf16(name).toStdString();
        // Every line's edit keeps its name in each layout; the e-file checks jump to these.
        for (const char16_t* name : {u"SEdit10", u"SEdit11", u"SEdit57", u"SEdit32", u"SEdit36", u"SEdit44"})
            EXPECT_NE(FindControl<TSEdit>(Page, QString::fromUtf16(name)), nullptr) << QString::fromUtf16(name).toStdString();
    }
    // Enabling is right at the page turn: line 32's section 965 entry only
    // for 2020 and earlier, line 25 never in the 2021-2022 layout.
    InYear(2020);
    EXPECT_TRUE(Bed.Enabled(u"SEdit1"));
    EXPECT_EQ(Page->GenLabel31->text(), u"32  2018 net 965 tax liability paid (Schedule J, Part 2)"_s);
    for (int year : {2021, 2022}) {
        InYear(year);
        EXPECT_FALSE(Bed.Enabled(u"SEdit60")) << year;
        EXPECT_EQ(Page->GenLabel57->text(), u"25  Reserved"_s);
    }
    InYear(2024);
    // Only 2024 is checked here, while the message names 2023 as the first year of the result.
    EXPECT_TRUE(Page->SEdit1->IsResult()) << "line 25's total is a result from 2023";
    // Lines 31 and 33 name Schedule J's lines as the year's form does.
    for (const auto& [year, line31, line33] :
         {std::tuple{2023, u"31  Total tax (Schedule J, Part I)"_s,
                     u"33  Total payments, credits and section 965 net tax liability"_s},
          std::tuple{2024, u"31  Total tax (Schedule J, line 12)"_s,
                     u"33  Total payments and credits (Schedule J, line 23)"_s}}) {
        // Both labels are looked up by object name, so each layout of 2023 and later must keep the
        // names lbLine31 and lbLine33.
        InYear(year);
        EXPECT_EQ(Page->findChild<QLabel*>(u"lbLine31"_s)->text(), line31) << year;
        EXPECT_EQ(Page->findChild<QLabel*>(u"lbLine33"_s)->text(), line33) << year;
    }
}

// Each entry gives the control, the text typed into it, the element it must reach and the text
// that element must then hold, with the thousands separators dropped: "2,500,000" is stored as
// "2500000", while "24000" is stored unchanged.
TEST_F(Form1120Page1, EntriesLandInTheirElements)
{
    Bed.ExpectEntriesLand({
        {u"SEdit65", u"2,500,000", &TDmCClc::cePg1GrossSales, u"2500000"},
        {u"SEdit2", u"12,000", &TDmCClc::cePg1LessReturns, u"12000"},
        {u"SEdit7", u"1,500", &TDmCClc::cePg1INCInterest, u"1500"},
        {u"SEdit8", u"24000", &TDmCClc::cePg1GrossRents, u"24000"},
        {u"SEdit9", u"800", &TDmCClc::cePg1GrossRoy, u"800"},
        {u"SEdit14", u"310,000", &TDmCClc::cePg1SalariesGross, u"310000"},
        {u"SEdit15", u"9,000", &TDmCClc::cePg1Repairs, u"9000"},
        {u"SEdit16", u"700", &TDmCClc::cePg1BadDebts, u"700"},
        {u"SEdit18", u"36,000", &TDmCClc::cePg1Rents, u"36000"},
        {u"SEdit23", u"4,100", &TDmCClc::ceDEDF1120Tax, u"4100"},
        {u"edOthFiler", u"2,200", &TDmCClc::cePg1Interest, u"2200"},
        {u"SEdit39", u"1,000", &TDmCClc::cePg1CashContrib, u"1000"},
        {u"SEdit58", u"15,000", &TDmCClc::ceDEDZazOvr, u"15000"},
        {u"SEdit22", u"1,000", &TDmCClc::cePg1SchAZaz, u"1000"},
        {u"SEdit25", u"300", &TDmCClc::cePg1Depletion, u"300"},
        {u"SEdit26", u"6,400", &TDmCClc::cePg1Advertising, u"6400"},
        {u"SEdit27", u"8,000", &TDmCClc::cePg1Pension, u"8000"},
        {u"SEdit28", u"5,500", &TDmCClc::cePg1EmpBenefit, u"5500"},
        {u"SEdit50", u"2,000", &TDmCClc::ceDEDMeals, u"2000"},
        {u"SEdit53", u"1,200", &TDmCClc::ceDEDAmortOvr, u"1200"},
    });
    // None of the twenty entries may be refused.
    EXPECT_EQ(Caught.Take(), QStringList());
}

// Raises royalties by 10000 and follows the change through taxable income, the tax and the balance
// due. owed is the tax due less the overpayment, so a refund shows as a negative amount owed.
TEST_F(Form1120Page1, AnIncomeEntryFollowsToTheTaxableIncomeTheTaxAndTheBalanceDue)
{
    const auto owed = [this] { return C->cePg1TaxDue->AsAmount() - C->cePg1Overpayment->AsAmount(); };
    const qint64 taxable = Bed.ShownAmount(u"SEdit34");
    const qint64 tax = Bed.ShownAmount(u"SEdit35");
    const qint64 penalty = C->cePg1Penalty->AsAmount();
    const qint64 balance = owed();
    const qint64 royalties = C->cePg1GrossRoy->AsAmount();
    // Adding 10000 to the current royalties makes the entry grow by exactly 10000, whatever amount
    // the demo starts with.
    Bed.Type(u"SEdit9", QString::number(royalties + 10000));
    const qint64 taxableAfter = Bed.ShownAmount(u"SEdit34");
    EXPECT_GT(taxableAfter, taxable);
    EXPECT_LE(taxableAfter - taxable, 10000) << "the contributions' limit may take a part";
    // Integer division drops the cents. A rise of 10000 expects a tax 2100 higher, and a rise of
    // 9999 expects 2099.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit35") - tax, (taxableAfter - taxable) * 21 / 100) << "the flat 21 % rate";
    // The balance moves by the change in tax plus any change in the penalty, which may depend on
    // the new tax.
    EXPECT_EQ(owed() - balance, Bed.ShownAmount(u"SEdit35") - tax + C->cePg1Penalty->AsAmount() - penalty);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit45") - Bed.ShownAmount(u"SEdit46"), owed()) << "lines 35 and 36 show it";
}

// For each open amount, "12x4" must leave the element's text unchanged and raise exactly one
// message naming the line's caption. "1,234" must then store "1234" with no message.
TEST_F(Form1120Page1, AnAmountThatIsNoNumberIsRefusedNamingTheLineAndTheOldValueStays)
{
    struct TCase {
        const char16_t* Edit;
        const char16_t* Line;
    };
    const TCase cases[] = {
        {u"SEdit65", u"Gross receipts or sales"},
        {u"SEdit31", u"Override"},
        {u"SEdit59", u"Other"},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(QString::fromUtf16(k.Edit).toStdString());
        TSEdit* edit = Bed.Edit(k.Edit);
        ASSERT_TRUE(edit->isEnabled());
        // Calc gives the element the edit is bound to; the cast lets the test read the stored text
        // directly instead of the edit's display.
        auto* element = dynamic_cast<TCalcElement*>(edit->Calc());
        ASSERT_NE(element, nullptr);
        const QString before = element->Text();
        Bed.Type(edit, u"12x4"_s);
        EXPECT_EQ(element->Text(), before);
        const QStringList messages = Caught.Take();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QString::fromUtf16(k.Line))) << messages[0].toStdString();
        // Put right, the entry goes in and the focus moves on.
        Bed.Type(edit, u"1,234"_s);
        EXPECT_EQ(element->Text(), u"1234"_s);
        EXPECT_TRUE(Caught.Take().isEmpty());
    }
}

// A deduction below zero and an amount longer than an amount holds are
// refused naming the line; the figure before stays.
TEST_F(Form1120Page1, ABadAmountIsRefusedNamingTheLineAndTheOldValueStays)
{
    // A null Line marks a typed text that must be accepted.
    struct TCase {
        const char16_t *Edit, *Typed, *Line;  // no line: the amount is taken
    };
    // A minus sign and parentheses on rents are both refused, as are a thirteen-digit amount and
    // "9,999,999,999,999" on the 10% cash line. Twelve digits and a zero are taken.
    const TCase cases[] = {
        {u"SEdit18", u"-500", u"16  Rents"},
        {u"SEdit18", u"(500)", u"16  Rents"},
        {u"SEdit65", u"1234567890123", u"Gross receipts or sales"},
        {u"SEdit39", u"9,999,999,999,999", u"Cash at the 10% limit"},
        {u"SEdit65", u"999,999,999,999", nullptr},
        {u"SEdit18", u"0", nullptr},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(QString::fromUtf16(k.Typed).toStdString());
        TSEdit* edit = Bed.Edit(k.Edit);
        auto* element = dynamic_cast<TCalcElement*>(edit->Calc());
        ASSERT_NE(element, nullptr);
        // Every case starts from a stored 1234, so a refused entry must still read "1234"
        // afterwards.
        Bed.Type(edit, u"1,234"_s);
        ASSERT_TRUE(Caught.Take().isEmpty());
        Bed.Type(edit, QString::fromUtf16(k.Typed));
        const QString kept = element->Text();
        const QStringList messages = Caught.Take();
        // The entry is put back before any check, so even a case stopped by a failed ASSERT leaves
        // the element at 1234.
        Bed.Type(edit, u"1,234"_s);
        if (!k.Line) {
            // An accepted amount is stored without its separators, for example "999,999,999,999"
            // as "999999999999".
            EXPECT_EQ(kept, QString::fromUtf16(k.Typed).remove(u','));
            EXPECT_TRUE(messages.isEmpty());
            continue;
        }
        EXPECT_EQ(kept, u"1234"_s);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QString::fromUtf16(k.Line))) << messages[0].toStdString();
    }
}

// Line 19 offers the 25 % and 100 % cash limits only for the years that
// had them; an amount typed there in another year is kept, shown as what
// the calculation takes it for.
TEST_F(Form1120Page1, Line19OffersTheCashLimitsOfTheReturnYear)
{
    struct TCase {
        int Year;
        const char16_t* Cash25;  // kept from before; empty: none
        bool Shows25, Shows100;
        const char16_t *Caption25, *Caption10;
    };
    // In 2021 both limits show with indented captions. In 2022 and 2024 with nothing kept, both
    // are hidden and the 10% label carries the line's caption. In 2024 with 700 kept, the 25% edit
    // shows, its caption says it is taken at 10%, and the 100% edit stays hidden.
    const TCase cases[] = {
        {2021, u"", true, true, u"      Cash at the 25% limit", u"      Cash at the 10% limit"},
        {2022, u"", false, false, nullptr, u"19  Charitable contributions     Cash at the 10% limit"},
        {2024, u"", false, false, nullptr, u"19  Charitable contributions     Cash at the 10% limit"},
        {2024, u"700",
         true, false,
         u"19  Charitable contributions     Cash at the 25% limit (2020 and 2021 only: taken at the 10% limit)",
         u"      Cash at the 10% limit"},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Year);
        // Set before the turn so that PageTurn sees the kept amount; the 100% amount is emptied in
        // every case, so only the 25% amount decides the layout.
        C->cePg1CashContrib25Per->SetText(QString::fromUtf16(k.Cash25));
        C->cePg1CashContrib100Per->SetText(QString());
        InYear(k.Year);
        EXPECT_EQ(Bed.Shown(u"SEdit41"), k.Shows25);
        EXPECT_EQ(Bed.Shown(u"SEdit42"), k.Shows100);
        if (k.Caption25)
            EXPECT_EQ(Bed.Control<QLabel>(u"lbCash25")->text(), QString::fromUtf16(k.Caption25));
        EXPECT_EQ(Bed.Control<QLabel>(u"lbCash10")->text(), QString::fromUtf16(k.Caption10));
        // Hiding a limit must not clear its amount, so the 700 of the last case is still there
        // after the turn.
        EXPECT_EQ(C->cePg1CashContrib25Per->Text(), QString::fromUtf16(k.Cash25)) << "never erased";
    }
    // The last case left 700 in the element; it is emptied before the test ends.
    C->cePg1CashContrib25Per->SetText(QString());
}

// Each listed edit shows a figure the return computes and must be marked a result, so it cannot be
// typed into.
TEST_F(Form1120Page1, FiguresTheReturnWorksOutAreShownNeverTyped)
{
    for (const char16_t* name : {u"SEdit6", u"SEdit3", u"SEdit4", u"SEdit5", u"SEdit10", u"SEdit11", u"SEdit12",
                                 u"SEdit13", u"SEdit17", u"SEdit19", u"SEdit37", u"SEdit21", u"SEdit40", u"SEdit38",
                                 u"SEdit24", u"SEdit29", u"SEdit52", u"SEdit54", u"SEdit30", u"SEdit49", u"SEdit48",
                                 u"SEdit32", u"SEdit33", u"SEdit34", u"SEdit35", u"SEdit36", u"SEdit44", u"SEdit45",
                                 u"SEdit46", u"SEdit47"})
        EXPECT_TRUE(Bed.Edit(name)->IsResult()) << QString::fromUtf16(name).toStdString();
    // Amounts read right-aligned.
    EXPECT_TRUE(Bed.Edit(u"SEdit65")->alignment() & Qt::AlignRight);
}

// A large estimated payment on Form 2220 gives the return an overpayment; Again is needed so that
// PageTurn opens QoCredited for it.
TEST_F(Form1120Page1, TheCreditedAmountIsOpenOnlyWithAnOverpayment)
{
    ASSERT_NE(Dm2220, nullptr);
    Dm2220->ceEstTaxPaid1->SetText(u"9000000"_s);
    Again();
    ASSERT_FALSE(C->cePg1Overpayment->Text().isEmpty());
    EXPECT_TRUE(Bed.Enabled(u"QoCredited"));
    // The typed 1,000 goes to the override and the credited amount. The refund is the overpayment
    // less 1000: an overpayment of 50000 leaves 49000.
    Bed.Type(u"QoCredited", u"1,000"_s);
    EXPECT_EQ(C->cePg1CreditedOvr->Text(), u"1000"_s);
    EXPECT_EQ(C->cePg1Credited->Text(), u"1000"_s);
    EXPECT_EQ(Bed.ShownAmount(u"edCreditedUsed"), 1000);
    EXPECT_EQ(C->cePg1Refund->AsAmount(), C->cePg1Overpayment->AsAmount() - 1000);
    Dm2220->ceEstTaxPaid1->SetText(QString());
    Again();
    // After the payment is removed, the demo may still overpay from other payments, so the check
    // only requires the enabling to follow whether an overpayment is present.
    EXPECT_EQ(Bed.Enabled(u"QoCredited"), !C->cePg1Overpayment->Text().isEmpty());
}

TEST_F(Form1120Page1, ContributionsReadLimitedOrNotAllowedBesideTheTotal)
{
    // Far more than the 10 % limit: the deduction is limited.
    Bed.Type(u"SEdit39", u"5,000,000"_s);
    ASSERT_GT(C->cePg1Charitable->AsAmount(), 0);
    EXPECT_EQ(Page->lbAllowed->text(), u"limited"_s);
    EXPECT_TRUE(Bed.Shown(u"lbNot"));
    // No income: nothing is allowed.
    Bed.Type(u"SEdit14", u"900,000,000"_s);
    // Salaries of 900,000,000 leave no income for the 10% limit, so the deduction is 0 and the
    // label reads "not allowed".
    EXPECT_EQ(C->cePg1Charitable->AsAmount(), 0);
    EXPECT_EQ(Page->lbAllowed->text(), u"not allowed"_s);
    // None given: neither label shows.
    Bed.Type(u"SEdit14", QString());
    Bed.Type(u"SEdit39", QString());
    Bed.Type(u"SEdit41", QString());
    Bed.Type(u"SEdit42", QString());
    // The demo may hold non-cash or Form 8283 amounts that these edits do not clear; the hidden
    // labels are checked only when every source adds to 0, and a missing Dm8283 counts as 0.
    const qint64 given = C->cePg1NoncashSmall->AsAmount() + C->cePg18283->AsAmount() + C->cePg1CashContrib->AsAmount() +
                         (Dm8283 ? Dm8283->ce8283ContribCOAll->AsAmount() : 0);
    if (given == 0) {
        EXPECT_EQ(Page->lbAllowed->text(), QString());
        EXPECT_FALSE(Bed.Shown(u"lbNot"));
        EXPECT_FALSE(Bed.Shown(u"lbAllowed"));
    }
    EXPECT_EQ(Page->GenLabel26->text(), u"      Non-cash contributions of $500 or less"_s);
    EXPECT_EQ(Page->GenLabel25->text(), u"      OR your non-cash contributions of more than $500"_s);
}

TEST_F(Form1120Page1, OtherTaxesListOwnsTheAmountOnceItHasRows)
{
    TMessageRecorder messages;
    int shown = 0;
    QString row;
    // Runs whenever a dialog opens. A non-empty row adds one "Franchise tax" row with that amount.
    // An empty row deletes every row, queuing a yes for each deletion's question, and then the
    // dialog is accepted with OK.
    TDialogDriver driver([&](TQoDialog* dialog) {
        ++shown;
        auto* grid = dynamic_cast<TFmGridDlg*>(dialog);
        ASSERT_NE(grid, nullptr);
        if (!row.isEmpty()) {
            grid->sbInsert->click();
            grid->Grid->item(grid->Grid->rowCount() - 1, 0)->setText(u"Franchise tax"_s);
            grid->Grid->item(grid->Grid->rowCount() - 1, 1)->setText(row);
        } else {
            while (grid->Grid->rowCount() > 0) {
                messages.Answers.push_back(mrYes);
                grid->Grid->setCurrentCell(0, 0);
                grid->sbDelete->click();
            }
        }
        grid->sbOkay->click();
    });
    // The list starts empty, and Again makes the page reflect that before anything is typed.
    C->soDEDOthTax->Clear();
    Again();
    // An amount typed over the list is an override: the list is refused.
    Bed.Type(u"SEdit59", u"300"_s);
    EXPECT_EQ(C->ceDEDOtherTax->Text(), u"300"_s);
    Bed.Detail(u"SEdit59");
    EXPECT_EQ(shown, 0);
    // With the override present the dialog never opens; the only outcome is this message.
    EXPECT_EQ(messages.Texts(), QStringList{u"You must Clear the override before you enter items on the optional schedule"_s});

    Bed.Type(u"SEdit59", QString());
    row = u"400"_s;
    // With the override cleared the dialog opens once, and its single row of 400 becomes the
    // amount. The edit then becomes a result and stays one across a later page turn.
    Bed.Detail(u"SEdit59");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(C->soDEDOthTax->RowCount(), 1);
    EXPECT_EQ(C->ceDEDOtherTax->AsAmount(), 400);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit59"), 400);
    EXPECT_TRUE(Page->SEdit59->IsResult()) << "the list's total is no entry";
    Again();
    EXPECT_TRUE(Page->SEdit59->IsResult()) << "from the page turn on";

    // The last row cleared clears the amount and opens the entry again.
    row.clear();
    // row is now empty, so the driver deletes the one row. This clears ceDEDOtherTax and makes
    // SEdit59 typeable again.
    Bed.Detail(u"SEdit59");
    EXPECT_EQ(C->soDEDOthTax->RowCount(), 0);
    EXPECT_EQ(C->ceDEDOtherTax->Text(), QString());
    EXPECT_FALSE(Page->SEdit59->IsResult());
}

// Each list is opened twice. The first time a row with 2500 is added and the dialog is cancelled;
// the second time an empty row is added and OK is pressed. Neither may change the row count or the
// amount shown.
TEST_F(Form1120Page1, ListsCancelledLeaveEverythingAsItWasAndKeepNoEmptyRow)
{
    struct TCase {
        const char16_t* Edit;
        const char* Dialog;
        // A pointer to member selects which of DmCClc's schedules the case checks.
        TCalcSchedule* TDmCClc::*Table;
    };
    const TCase cases[] = {
        {u"SEdit29", "FmDgSimple", &TDmCClc::soDEDOthDed},
        {u"SEdit12", "FmDgINCOthInc", &TDmCClc::soINCOthInc},
        {u"SEdit37", "FmDgNoncashContrib", &TDmCClc::soNoncashContrib},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Dialog);
        TCalcSchedule* table = C->*k.Table;
        const int rows = table->RowCount();
        const qint64 shownBefore = Bed.ShownAmount(k.Edit);
        QString opened;
        for (bool ok : {false, true}) {
            TDialogDriver driver([&](TQoDialog* dialog) {
                opened = dialog->objectName();
                auto* grid = dynamic_cast<TFmGridDlg*>(dialog);
                ASSERT_NE(grid, nullptr);
                grid->sbInsert->click();
                if (!ok) {
                    // The amount column is found by its field name, because the dialogs differ in
                    // their columns; indexOf's size type is narrowed to int for item().
                    const int amount = int(grid->Fields().indexOf(u"Amount"_s));
                    grid->Grid->item(grid->Grid->rowCount() - 1, amount)->setText(u"2500"_s);
                }
                (ok ? grid->sbOkay : grid->sbCancel)->click();
            });
            Bed.Detail(k.Edit);
            // A new driver is made on each pass, so Shown counts only that pass's dialogs.
            EXPECT_EQ(driver.Shown, 1);
            EXPECT_EQ(opened, QString::fromLatin1(k.Dialog));
            EXPECT_EQ(table->RowCount(), rows) << (ok ? "an empty row is not kept" : "cancelled");
            EXPECT_EQ(Bed.ShownAmount(k.Edit), shownBefore);
        }
    }
}

// A detail request on each listed result line must open the page it reads, such as SEdit44 opening
// the 2220 page. Going back must land on page 1 with the focus on the same edit.
TEST_F(Form1120Page1, JumpsLandOnTheLinesPageAndBackReturnsToTheLine)
{
    struct TCase {
        const char16_t* Edit;
        TQoformInfo* TCDescriptors::*Page;
    };
    const TCase cases[] = {
        {u"SEdit3", &TCDescriptors::Input1125A}, {u"SEdit10", &TCDescriptors::InputSchD},
        {u"SEdit11", &TCDescriptors::Input4797}, {u"SEdit17", &TCDescriptors::Input1125E},
        {u"SEdit44", &TCDescriptors::Input2220},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(QString::fromUtf16(k.Edit).toStdString());
        Again();
        // Forms() gives the descriptor set, and the pointer to member picks the target page's
        // descriptor.
        TQoformInfo* target = Bed.Forms().*k.Page;
        // The jump can only land if the target's form class is registered, so this is asserted
        // first.
        ASSERT_NE(FindClass(target->GetFormClass()), nullptr) << "the page the line reads is there";
        Bed.Detail(k.Edit);
        EXPECT_EQ(Bed.Demo.Api().ActivePage(), target);
        Bed.GoBack();
        EXPECT_EQ(Bed.Demo.Api().ActivePage(), Bed.Forms().InputPg1);
        QWidget* focused = Bed.Page()->focusWidget();
        EXPECT_EQ(focused ? focused->objectName() : QString(), QString::fromUtf16(k.Edit));
    }
    EXPECT_EQ(Caught.Take(), QStringList());
}

TEST_F(Form1120Page1, DepreciationAndAmortizationOpenTheForm4562PageNamedPage1)
{
    // Both edits must open a page of class TFmFed4562 and return focus to themselves on the way
    // back.
    for (const char16_t* edit : {u"SEdit57", u"SEdit55"}) {
        SCOPED_TRACE(QString::fromUtf16(edit).toStdString());
        Again();
        Bed.Detail(edit);
        TQoformInfo* active = Bed.Demo.Api().ActivePage();
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(active->GetFormClass(), u"TFmFed4562"_s);
        Bed.GoBack();
        EXPECT_EQ(Bed.Demo.Api().ActivePage(), Bed.Forms().InputPg1);
        QWidget* focused = Bed.Page()->focusWidget();
        EXPECT_EQ(focused ? focused->objectName() : QString(), QString::fromUtf16(edit));
    }
}

// SEdit40 must open a grid over Form 8283's carryover schedule with its caption. Cancelling is
// enough, since only the opening is checked.
TEST_F(Form1120Page1, ThePriorYearCarryoversStayReachableFromLine19)
{
    ASSERT_NE(Dm8283, nullptr);
    QString caption;
    TDialogDriver driver([&](TQoDialog* dialog) {
        caption = dialog->windowTitle();
        auto* grid = dynamic_cast<TFmGridDlg*>(dialog);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->Table(), Dm8283->soContribCO);
        grid->sbCancel->click();
    });
    Bed.Detail(u"SEdit40");
    EXPECT_EQ(driver.Shown, 1);
    EXPECT_EQ(caption, u"Prior year contribution carryovers"_s);
}

}  // namespace

namespace {

TEST_F(Form1120Page1, ImportWithoutTheTaxProgramLeavesLine17AsItWas)
{
    // The tax program is not installed beside the corporation module here:
    // the import finds no return and changes nothing.
    ASSERT_EQ(Bed.Demo.Api().GetPack(6), nullptr);
    const QString before = C->ceDEDF1120Tax->Text();
    Bed.Click<QAbstractButton>(u"SpeedButton2");
    EXPECT_EQ(C->ceDEDF1120Tax->Text(), before);
    EXPECT_EQ(Caught.Take(), QStringList());
}

}  // namespace

namespace {

// Each line the preparer may itemize opens its rows from its detail key; the
// rows' total becomes the line, which then shows as itemized.
TEST_F(Form1120Page1, AnItemizedLineIsTheTotalOfItsRows)
{
    // Each case gives the return year, the edit, the key its rows are stored under, the element
    // the rows' total reaches, and whether the dialog is opened by double click.
    struct TCase {
        int Year;
        const char16_t* Edit;
        const char16_t* Key;
        TCalcElement* TDmCClc::*Line;
        bool DoubleClick;
    };
    // The same element can have a different edit per layout: cePg1Interest is itemized from
    // edOthFiler in 2023 and from SEdit20 in 2021, both under key "C1,18".
    const TCase cases[] = {
        {2023, u"SEdit65", u"C1,1a", &TDmCClc::cePg1GrossSales, false},
        {2023, u"SEdit14", u"C1,13", &TDmCClc::cePg1SalariesGross, true},
        {2023, u"SEdit58", u"C1,20,A", &TDmCClc::ceDEDZazOvr, false},
        {2023, u"edOthFiler", u"C1,18", &TDmCClc::cePg1Interest, true},
        {2023, u"ed7205Ovr", u"C1,25", &TDmCClc::cePg17205Ovr, false},
        {2023, u"SEdit31", u"C1,29a", &TDmCClc::ceTAXNOLOvr, false},
        {2021, u"SEdit20", u"C1,18", &TDmCClc::cePg1Interest, false},
        {2020, u"SEdit53", u"C1,26,A", &TDmCClc::ceDEDAmortOvr, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        InYear(c.Year);
        // The line-detail schedule is emptied for each case, so only this case's rows are counted
        // and shown.
        C->soLineDetails->Clear();
        // Two rows, 1,200 and 34, are entered; the call is expected to return 1.
        EXPECT_EQ(ItemizeLine(Bed.Edit(c.Edit), {{u"First part"_s, u"1,200"_s}, {u"Second part"_s, u"34"_s}}, true,
                              c.DoubleClick),
                  1);
        // The rows add up to 1200 + 34 = 1234, which becomes the element's text.
        EXPECT_EQ((C->*c.Line)->Text(), u"1234"_s);
        // CorpDetailRows lists a key's rows as description|amount joined by " / ", with the
        // separators dropped from the amounts.
        EXPECT_EQ(CorpDetailRows(QString::fromUtf16(c.Key)), "First part|1200 / Second part|34");
        EXPECT_EQ(Bed.ShownAmount(c.Edit), 1234);
        TSEdit* edit = Bed.Edit(c.Edit);
        EXPECT_TRUE(edit->font().bold()) << "the line shows it is itemized";
        EXPECT_TRUE(edit->IsResult()) << "the rows' total is no entry";
    }
}

// The bold mark and the result state are set at each page turn from the rows stored for a line,
// not only when rows are entered through the page.
TEST_F(Form1120Page1, TheMarksFollowTheRowsAtEachActivation)
{
    InYear(2023);
    C->soLineDetails->Clear();
    C->cePg1GrossRents->SetText(u"9000"_s);
    Again();
    EXPECT_FALSE(Bed.Edit(u"SEdit8")->font().bold());
    EXPECT_FALSE(Bed.Edit(u"SEdit8")->IsResult());
    // Rows come from elsewhere (a file, the rollover): the page marks the line when shown.
    const int row = C->soLineDetails->AddRow();
    C->soLineDetails->GetSchItem(row, u"Line")->SetText(u"C1,6"_s);
    // A row's amounts live in the schedule embedded in that row, and this one amount of 9000 is
    // added there.
    TCalcSchedule* rows = C->soLineDetails->GetEmbSch(row, 0);
    rows->GetSchItem(rows->AddRow(), u"Amount")->SetText(u"9000"_s);
    Again();
    EXPECT_TRUE(Bed.Edit(u"SEdit8")->font().bold());
    EXPECT_TRUE(Bed.Edit(u"SEdit8")->IsResult());
    EXPECT_FALSE(Bed.Edit(u"SEdit9")->font().bold()) << "only the line with rows";
    C->soLineDetails->Clear();
    Again();
    EXPECT_FALSE(Bed.Edit(u"SEdit8")->font().bold());
    EXPECT_FALSE(Bed.Edit(u"SEdit8")->IsResult()) << "the line takes an entry again";
    // Removing the rows leaves the element's own 9000 as it was.
    EXPECT_EQ(C->cePg1GrossRents->Text(), u"9000"_s);
}

TEST_F(Form1120Page1, OpeningAndCancellingAddsNoRowAndKeepsTheEntry)
{
    InYear(2023);
    C->soLineDetails->Clear();
    Bed.Type(u"SEdit26", u"4,400"_s);
    // Opening the list for SEdit26 twice, once with a "Radio" row passed with false and once with
    // no rows passed with true, must leave no stored row, keep the typed 4400 and keep the edit
    // open.
    EXPECT_EQ(ItemizeLine(Bed.Edit(u"SEdit26"), {{u"Radio"_s, u"100"_s}}, false), 1);
    EXPECT_EQ(ItemizeLine(Bed.Edit(u"SEdit26"), {}, true), 1);
    EXPECT_EQ(C->soLineDetails->RowCount(), 0);
    EXPECT_EQ(C->cePg1Advertising->Text(), u"4400"_s);
    EXPECT_FALSE(Bed.Edit(u"SEdit26")->IsResult());
}

// Line 33 sums the prior year's overpayment with the other payments; its
// detail request itemizes the overpayment, and both show it.
TEST_F(Form1120Page1, TheTotalPaymentsOpenThePriorOverpaymentsRows)
{
    InYear(2023);
    C->soLineDetails->Clear();
    C->cePg1PriorOverpayment->SetText(QString());
    Again();
    const qint64 before = C->cePg1Payments->AsAmount();
    EXPECT_EQ(ItemizeLine(Bed.Edit(u"SEdit36"), {{u"2022 overpayment"_s, u"700"_s}}, true, true), 1);
    EXPECT_EQ(C->cePg1PriorOverpayment->AsAmount(), 700);
    // The total payments rise by exactly the 700 itemized, so the total is computed from its parts
    // rather than set to the rows' sum.
    EXPECT_EQ(C->cePg1Payments->AsAmount(), before + 700) << "the total is worked out again, not overwritten";
    EXPECT_EQ(CorpDetailRows(u"C1,32a"_s), "2022 overpayment|700");
    // Layout 23: the total interest opens the other filers' rows.
    EXPECT_EQ(ItemizeLine(Bed.Edit(u"SEdit20"), {{u"Bank loan"_s, u"300"_s}}), 1);
    EXPECT_EQ(C->cePg1Interest->AsAmount(), 300);
    EXPECT_TRUE(Bed.Edit(u"edOthFiler")->font().bold()) << "the line the rows make is marked";
}

TEST_F(Form1120Page1, ItemizedRowsAreSavedAndCarriedIntoTheNextYear)
{
    // Shows that itemized rows survive a save and reopen and that the rollover keeps their
    // descriptions but not their amounts.
    InYear(2023);
    C->soLineDetails->Clear();
    EXPECT_EQ(ItemizeLine(Bed.Edit(u"SEdit15"), {{u"Roof repair"_s, u"2,500"_s}, {u"Boat lift"_s, u"800"_s}}), 1);
    Bed.SaveAndReopen();
    ASSERT_NE(DmCClc, nullptr);
    // 2500 + 800 = 3300 reaches the repairs element, and both rows keep their print setting "Y||".
    EXPECT_EQ(CorpDetailRows(u"C1,14"_s), "Roof repair|2500 / Boat lift|800");
    EXPECT_EQ(CorpDetailPrint(u"C1,14"_s), "Y||");
    EXPECT_EQ(DmCClc->cePg1Repairs->AsAmount(), 3300);
    // The reopen gives a new module and page, so Page is turned to again before its marks are
    // read.
    Page = dynamic_cast<TFm11201*>(Turn());
    ASSERT_NE(Page, nullptr);
    EXPECT_TRUE(Bed.Edit(u"SEdit15")->font().bold()) << "reopened, the line shows it is itemized";

    // The next year keeps the rows' descriptions and how they print; the
    // amounts are that year's to enter.
    DmCClc->Rollover();
    // After the rollover each description stays with an empty amount, and the print setting is
    // unchanged.
    EXPECT_EQ(CorpDetailRows(u"C1,14"_s), "Roof repair| / Boat lift|");
    EXPECT_EQ(CorpDetailPrint(u"C1,14"_s), "Y||");
}

}  // namespace
