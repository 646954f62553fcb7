// Forms 1125-A and 1125-E on paper: the officers' pages and their slots,
// both maps onto the IRS's forms that serve 2024 returns, and Form 1125-A
// printed on its IRS page with each figure in its box.
#include "host/fedforms/print/F1125Print.h"

#include "host/app/print/OfficialPdf.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/print/OfficialForm.h"
#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Each test starts and ends with an empty officer schedule. TearDown also turns printing setup off
// and calls MoveToPrintList after whatever pages the test prepared.
class F1125EPrint : public ::testing::Test {
protected:
    void SetUp() override { Forms.so1125E->Clear(); }
    void TearDown() override
    {
        Forms.so1125E->Clear();
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    // Officers 1 to count, officer n paid n thousand dollars.
    void Officers(int count)
    {
        for (int n = 1; n <= count; ++n) {
            TCalcSchedule* table = Forms.so1125E;
            const int row = table->AddRow();
            table->GetSchItem(row, u"Name")->SetText(u"Officer %1"_s.arg(n));
            table->GetSchItem(row, u"SSN")->SetText(u"212-55-%1"_s.arg(1000 + n));
            table->GetSchItem(row, u"TimePct")->SetText(u"100"_s);
            table->GetSchItem(row, u"CommonPct")->SetText(QString::number(n));
            table->GetSchItem(row, u"Compensation")->SetText(QString::number(1000 * n));
        }
        Forms.Calc1125A();
    }
    std::vector<TQoformInfo*> Prepare()
    {
        // The link callback answers the fixture's Link for any page, which lets a test compare
        // OnGetLinkForm with &Link.
        return PreparedPages([this] { PrintPrepare1125E([this](TQoformInfo*) { return &Link; }); });
    }
    // A free-standing page info carrying only a description and PageParam, the two fields
    // Print1125EPrint reads from its sender.
    static std::unique_ptr<TQoformInfo> PageOf(int index)
    {
        auto page = std::make_unique<TQoformInfo>();
        page->Description = u"Form 1125-E"_s;
        page->PageParam = index;
        return page;
    }

    // Bed is declared before Forms, so it is constructed first, and Forms dereferences Dm1125A
    // only after it; reordering these members changes that.
    TFedFormsBed Bed;
    TDm1125A& Forms = *Dm1125A;
    TQoformInfo Link;
};

// The page count is the number of officers divided by 20 and rounded up, with at least one page:
// 20 gives 1, 21 gives 2, 41 gives 3.
TEST_F(F1125EPrint, APagePerTwentyOfficersAndABlankFormWhenNoneIsListed)
{
    const struct {
        int Officers;
        QStringList Pages;
    } cases[] = {
        {0, {u"Form 1125-E"_s}},
        {1, {u"Form 1125-E"_s}},
        {20, {u"Form 1125-E"_s}},
        {21, {u"Form 1125-E"_s, u"Form 1125-E (2)"_s}},
        {41, {u"Form 1125-E"_s, u"Form 1125-E (2)"_s, u"Form 1125-E (3)"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Officers);
        // SetUp runs once per test, so each case empties the schedule itself.
        Forms.so1125E->Clear();
        Officers(c.Officers);
        const std::vector<TQoformInfo*> pages = Prepare();
        QStringList descriptions;
        for (int i = 0; i < int(pages.size()); ++i) {
            descriptions << pages[size_t(i)]->Description;
            EXPECT_EQ(pages[size_t(i)]->PageParam, i);
            EXPECT_EQ(pages[size_t(i)]->GetFormClass(), u"TFmz1125E"_s);
            EXPECT_EQ(pages[size_t(i)]->OnGetLinkForm(pages[size_t(i)]), &Link);
        }
        EXPECT_EQ(descriptions, c.Pages);
        // The blank form prints with what an earlier page left emptied.
        PutSlot(TFmz1125E::Line2Slot, u"left over"_s);
        for (TQoformInfo* page : pages)
            EXPECT_NO_THROW(page->DoOnPrint());
        if (c.Officers == 0) {
            EXPECT_EQ(Bed.Slot(TFmz1125E::Line2Slot), QString());
        }
    }
}

TEST_F(F1125EPrint, EachPageListsItsOfficersAndTheFirstCarriesTheTotals)
{
    Officers(22);
    Forms.ce1125ELine3->SetText(u"3000"_s);
    Forms.Calc1125A();
    // 1 + 2 + ... + 22 thousand.
    ASSERT_EQ(Forms.ce1125ELine2->AsAmount(), 253000);

    // Page 0 takes officers 1 to 20 and the three totals.
    Print1125EPrint(PageOf(0).get());
    using C = TFmz1125E;
    const TFedSlotCase firstPage[] = {
        {C::RowSlot(0, C::csName), u"Officer 1"_s, "the first officer's name"},
        {C::RowSlot(0, C::csSSN), u"212-55-1001"_s, "the SSN"},
        {C::RowSlot(0, C::csTime), u"100"_s, "the share of time"},
        {C::RowSlot(0, C::csCommon), u"1"_s, "common stock"},
        {C::RowSlot(0, C::csPreferred), QString(), "no preferred stock: blank, not 0"},
        {C::RowSlot(0, C::csCompensation), u"1000"_s, "the compensation"},
        {C::RowSlot(19, C::csName), u"Officer 20"_s, "the page's last row"},
        {C::RowSlot(19, C::csCompensation), u"20000"_s, "its compensation"},
        {C::Line2Slot, u"253000"_s, "line 2: every officer's"},
        {C::Line3Slot, u"3000"_s, "line 3"},
        {C::Line4Slot, u"250000"_s, "line 4"},
    };
    ExpectFedSlots(firstPage);

    // Page 1 starts at officer 21: rows 0 and 1 hold officers 21 and 22, while row 2 onward and
    // the totals stay empty.
    Print1125EPrint(PageOf(1).get());
    const TFedSlotCase secondPage[] = {
        {C::RowSlot(0, C::csName), u"Officer 21"_s, "the list goes on"},
        {C::RowSlot(1, C::csCompensation), u"22000"_s, "the last officer"},
        {C::RowSlot(2, C::csName), QString(), "rows past the list stay empty"},
        {C::Line2Slot, QString(), "the totals are the first page's"},
        {C::Line4Slot, QString(), "line 4 too"},
    };
    ExpectFedSlots(secondPage);
}

TEST_F(F1125EPrint, APageWhoseOfficersAreGoneRaisesRatherThanPrintBlank)
{
    Officers(3);
    // -1 is refused as a negative index; page 1 starts at schedule row 20, past the three officers
    // listed.
    for (int index : {-1, 1}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(Print1125EPrint(PageOf(index).get()), Exception);
    }
}

// Registers the federal print pages so CreatePrintPage finds TFmz1125A and TFmz1125E by name;
// TearDown unregisters them and forgets the official pages looked up.
class F1125Official : public ::testing::Test {
protected:
    void SetUp() override { RegisterFedPrintPages(); }
    void TearDown() override
    {
        UnRegisterFedPrintPages();
        ForgetOfficialPages();
    }
    // Form 1125-A of the marina, printed on the IRS's page: its text, and
    // the page whose official fields locate each box.
    struct TPrinted {
        std::unique_ptr<TPrintPageForm> Page;
        TPdfText Text;
        QString Problem;  // "" when it printed
    };
    // Problem starts as "no page", so a class that cannot be created fails the caller's check on
    // Problem. The PDF is read before returning, because the temporary directory and its file are
    // removed when dir goes out of scope.
    static TPrinted PrintForm1125A()
    {
        SetFedNameOnReturn(u"Harbor Marine Supply Inc"_s, u"52-2345678"_s);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"f1125a.pdf"_s);
        TPrinted printed{CreatePrintPage(u"TFmz1125A"_s), {}, u"no page"_s};
        if (!printed.Page)
            return printed;
        // The null sender works here because Print1125APrint never reads it.
        Print1125APrint(nullptr);
        printed.Problem = PrintOnIRSForm(*printed.Page, pdf);
        if (printed.Problem.isEmpty())
            printed.Text = ReadPdfText(pdf);
        return printed;
    }
    TFedFormsBed Bed;
};

// Form 1125-A's November 2024 revision serves 2024 returns on; 1125-E's of
// October 2016 was current from 2020 to 2024 as well.
TEST_F(F1125Official, BothPagesAreOnTheFormsThatServe2024ReturnsEveryElementInAFieldOfItsOwn)
{
    const struct {
        const char16_t *PageClass, *Pdf;
        int Elements;
        int FirstYear;
    } cases[] = {{u"TFmz1125A", u"forms/irs/2025/f1125a.pdf", 25, 2024},
                 {u"TFmz1125E", u"forms/irs/2025/f1125e.pdf", 125, 2020}};
    // Each page class is checked against its form for 2024 returns, with the element count given
    // and the first year that form serves.
    for (const auto& c : cases)
        ExpectEachElementOnThe2024IRSForm(QString::fromUtf16(c.PageClass), QString::fromUtf16(c.Pdf), c.Elements, 0,
                                          c.FirstYear);
}

TEST_F(F1125Official, EachFigureIsInTheFieldOfItsLineRowAndColumn)
{
    using C = TFmz1125E;
    const struct {
        const char16_t* PageClass;
        QString Calc;
        const char16_t* Label;
    } cases[] = {
        {u"TFmz1125A", u"DmFed.ceNameOnReturn"_s, u"Name."},
        {u"TFmz1125A", u"DmFed.ceFEIN"_s, u"Employer Identification number."},
        {u"TFmz1125A", u"Dm1125A.ce1125AInvBegin"_s, u"1. Inventory at beginning of year."},
        {u"TFmz1125A", u"Dm1125A.ce1125ALine4"_s, u"4. Additional section 263A costs"},
        {u"TFmz1125A", u"Dm1125A.ce1125ALine5"_s, u"5. Other costs"},
        {u"TFmz1125A", u"Dm1125A.ce1125ALine6"_s, u"6. Total."},
        {u"TFmz1125A", u"Dm1125A.ce1125AInvEnd"_s, u"7. Inventory at end of year."},
        {u"TFmz1125A", u"Dm1125A.ce1125ACOGS"_s, u"8. Cost of goods sold."},
        {u"TFmz1125A", u"Dm1125A.ce1125AMethodCost"_s, u"9a. Check all methods used for valuing closing inventory. "
                                                       u"See instructions. (i). Cost."},
        {u"TFmz1125A", u"Dm1125A.ce1125AMethodLowerCost"_s, u"9a. (i i). Lower of cost or market."},
        {u"TFmz1125A", u"Dm1125A.ce1125AMethodOther"_s, u"9a. (i i i). Other."},
        {u"TFmz1125A", u"Dm1125A.ce1125AMethodOtherDesc"_s, u"(specify method used and attach explanation)"},
        {u"TFmz1125A", u"Dm1125A.ce1125AMethodNonIncidental"_s, u"(i v). Non-incidental materials"},
        {u"TFmz1125A", u"Dm1125A.ce1125AMethodAFS"_s, u"9a. (v). A F S method."},
        {u"TFmz1125A", u"Dm1125A.ce1125AMethodNonAFS"_s, u"9a. (v i). Non-A F S method."},
        {u"TFmz1125A", u"Dm1125A.ce1125ASubnormalGoods"_s, u"9b. Check if there was a writedown"},
        {u"TFmz1125A", u"Dm1125A.ce1125ALIFOAdopted"_s, u"9c. Check if the L I F O inventory method was adopted"},
        {u"TFmz1125A", TFmzPage::Slot(TFmz1125A::LIFOInventorySlot), u"9d(i). If the L I F O"},
        {u"TFmz1125A", TFmzPage::Slot(TFmz1125A::LIFOReserveSlot), u"9d(i i)."},
        {u"TFmz1125A", u"Dm1125A.ce1125ASec263ARules"_s, u"9e. If property is produced"},
        {u"TFmz1125A", u"Dm1125A.ce1125AInvChange"_s, u"9f. Was there any change"},
        {u"TFmz1125E", TFmzPage::Slot(C::RowSlot(0, C::csName)), u"Line 1. Entry 1. (a) Name of officer."},
        {u"TFmz1125E", TFmzPage::Slot(C::RowSlot(0, C::csCompensation)), u"Line 1. Entry 1. (f)"},
        {u"TFmz1125E", TFmzPage::Slot(C::RowSlot(1, C::csSSN)), u"Line 1. Entry 2. (b)."},
        {u"TFmz1125E", TFmzPage::Slot(C::RowSlot(9, C::csTime)), u"Line 1. Entry 10. (c)."},
        {u"TFmz1125E", TFmzPage::Slot(C::RowSlot(14, C::csPreferred)), u"Line 1. Entry 15. (e)."},
        {u"TFmz1125E", TFmzPage::Slot(C::RowSlot(19, C::csCommon)), u"Line 1. Entry 20. (d)."},
        {u"TFmz1125E", TFmzPage::Slot(C::Line2Slot), u"Line 2. Total compensation"},
        {u"TFmz1125E", TFmzPage::Slot(C::Line3Slot), u"Line 3. Compensation of officers claimed"},
        {u"TFmz1125E", TFmzPage::Slot(C::Line4Slot), u"Line 4. Subtract line 3"},
    };
    // Each case goes from a calc path to the page's element, then from the element's object name
    // to the official 2024 field, and checks that the field's label holds the given text; a failed
    // lookup stops the test.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Calc.toStdString());
        std::unique_ptr<TPrintPageForm> page = CreatePrintPage(QString::fromUtf16(c.PageClass));
        ASSERT_TRUE(page);
        const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(*page, u"2024"_s);
        ASSERT_TRUE(official);
        const TQoElement* element = ElementOfCalc(*page, c.Calc);
        ASSERT_TRUE(element);
        const TOfficialField* field = official->FieldOf(element->objectName());
        ASSERT_TRUE(field);
        EXPECT_TRUE(field->Label.contains(QString::fromUtf16(c.Label))) << field->Label.toStdString();
    }
}

TEST_F(F1125Official, Form1125APrintsOnTheIRSPageWithEachFigureInItsBox)
{
    TDm1125A& f = *Dm1125A;
    f.so1125ASec263a->Clear();
    f.so1125AOthCosts->Clear();
    // Labor is left blank and must print nothing, not 0.
    for (auto [element, text] : {std::pair{f.ce1125AInvBegin, u"620000"_s}, std::pair{f.ce1125APurchases, u"2910000"_s},
                                 std::pair{f.ce1125ALabor, QString()}, std::pair{f.ce1125ASec263A, QString()},
                                 std::pair{f.ce1125AOtherCosts, u"45000"_s}, std::pair{f.ce1125AInvEnd, u"655000"_s}})
        element->SetText(text);
    f.Calc1125A();

    const TPrinted printed = PrintForm1125A();
    ASSERT_EQ(printed.Problem, QString());
    TPrintPageForm* page = printed.Page.get();
    const TPdfText& text = printed.Text;
    // The whole form must fit on one IRS page.
    ASSERT_EQ(text.Pages, 1);
    EXPECT_TRUE(PageText(text.Words, 1).contains(u"Cost of Goods Sold"_s));
    const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(*page, u"2024"_s);
    ASSERT_TRUE(official);
    const struct {
        const char16_t* Calc;
        QString Shown;
    } values[] = {
        {u"DmFed.ceNameOnReturn", u"Harbor Marine Supply Inc"_s},
        {u"DmFed.ceFEIN", u"52-2345678"_s},
        {u"Dm1125A.ce1125AInvBegin", u"620,000"_s},
        {u"Dm1125A.ce1125APurchases", u"2,910,000"_s},
        {u"Dm1125A.ce1125ALabor", QString()},
        {u"Dm1125A.ce1125ALine5", u"45,000"_s},
        {u"Dm1125A.ce1125ALine6", u"3,575,000"_s},
        {u"Dm1125A.ce1125AInvEnd", u"655,000"_s},
        {u"Dm1125A.ce1125ACOGS", u"2,920,000"_s},
    };
    // Each figure must equal the words read inside its field's box and also lie wholly inside it,
    // so a figure that spills over its box fails even when its text matches.
    for (const auto& v : values) {
        const QString calc = QString::fromUtf16(v.Calc);
        SCOPED_TRACE(calc.toStdString());
        const TQoElement* element = ElementOfCalc(*page, calc);
        ASSERT_TRUE(element);
        const TOfficialField* field = official->FieldOf(element->objectName());
        ASSERT_TRUE(field);
        EXPECT_EQ(WordsInBox(text.Words, 1, field->Box), v.Shown);
        EXPECT_TRUE(WordsWhollyInside(text.Words, 1, field->Box));
    }
}

// A return of a year before the November 2024 revision prints the form it
// had: line 9 without the small business methods and the LIFO reserve.
TEST_F(F1125Official, TheSubstituteOfAnEarlierYearAsksLine9AsItsFormDid)
{
    ASSERT_NE(DmFed, nullptr);
    // ReturnYear is saved and put back because TFmz1125A's constructor reads it, and later tests
    // build pages under the kept year.
    const int kept = DmFed->ReturnYear;
    for (const int year : {2023, 2024}) {
        SCOPED_TRACE(year);
        DmFed->ReturnYear = year;
        std::unique_ptr<TPrintPageForm> page = CreatePrintPage(u"TFmz1125A"_s);
        ASSERT_TRUE(page);
        // The three small-business boxes, 9a(iv) to (vi), appear only from 2024 on.
        for (const char16_t* calc : {u"Dm1125A.ce1125AMethodNonIncidental", u"Dm1125A.ce1125AMethodAFS",
                                     u"Dm1125A.ce1125AMethodNonAFS"})
            EXPECT_EQ(ElementOfCalc(*page, QString::fromUtf16(calc)) != nullptr, year >= 2024)
                << QString::fromUtf16(calc).toStdString();
        EXPECT_EQ(ElementOfCalc(*page, TFmzPage::Slot(TFmz1125A::LIFOReserveSlot)) != nullptr, year >= 2024);
        EXPECT_NE(ElementOfCalc(*page, u"Dm1125A.ce1125AInvChange"_s), nullptr);
        // Either layout must pass the layout and text-fit checks with no messages.
        EXPECT_EQ(CheckLayout(*page), QStringList());
        EXPECT_EQ(CheckTextFits(*page), QStringList());
    }
    DmFed->ReturnYear = kept;
}

// Line 9 on the IRS's page: each box checked as answered, the method
// used in its field, line 9d's amount or percentage in its box, and the
// Yes or No of 9e and 9f in the box of the answer.
TEST_F(F1125Official, Form1125ALine9PrintsEachAnswerInItsBox)
{
    TDm1125A& f = *Dm1125A;
    const std::pair<TCalcElement*, QString> answers[] = {
        {f.ce1125AMethodCost, u"Y"_s},           {f.ce1125AMethodOther, u"Y"_s},
        {f.ce1125AMethodOtherDesc, u"Retail"_s}, {f.ce1125AMethodNonAFS, u"Y"_s},
        {f.ce1125ALIFOAdopted, u"Y"_s},          {f.ce1125ALIFOInventoryPct, u"62.5"_s},
        {f.ce1125ALIFOReserve, u"30000"_s},      {f.ce1125ASec263ARules, u"N"_s},
        {f.ce1125AInvChange, u"Y"_s},
    };
    for (const auto& [element, text] : answers)
        element->SetText(text);
    const TPrinted printed = PrintForm1125A();
    for (const auto& [element, text] : answers)
        element->SetText(QString());
    ASSERT_EQ(printed.Problem, QString());
    TPrintPageForm* page = printed.Page.get();
    const TPdfText& text = printed.Text;
    const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(*page, u"2024"_s);
    ASSERT_TRUE(official);
    // By the field's label: a Yes/No question's two boxes share their element's path.
    const auto shown = [&](const QString& label) {
        for (const QString& name : {u"QoElement11"_s, u"QoElement12"_s, u"QoElement13"_s, u"QoElement14"_s,
                                    u"QoElement15"_s, u"QoElement16"_s, u"QoElement17"_s, u"QoElement18"_s,
                                    u"QoElement19"_s, u"QoElement20"_s, u"QoElement21"_s, u"QoElement22"_s,
                                    u"QoElement23"_s, u"QoElement24"_s, u"QoElement25"_s})
            if (const TOfficialField* field = official->FieldOf(name); field && field->Label.startsWith(label))
                return WordsInBox(text.Words, 1, field->Box);
        return u"no field "_s + label;
    };
    // 9e's answer N marks its No box and leaves the first 9e box empty, while 9f's Y marks its
    // first box. Through F1125_LIFOFigure, 62.5 prints as 62.5% and 30000 as 30,000.
    const std::pair<QString, QString> boxes[] = {
        {u"9a. Check all methods"_s, u"X"_s},
        {u"9a. (i i). Lower"_s, QString()},
        {u"9a. (i i i). Other."_s, u"X"_s},
        {u"9a. (i i i). Other (specify"_s, u"Retail"_s},
        {u"9a. For certain small business"_s, QString()},
        {u"9a. (v). A F S"_s, QString()},
        {u"9a. (v i). Non-A F S"_s, u"X"_s},
        {u"9b."_s, QString()},
        {u"9c."_s, u"X"_s},
        {u"9d(i)."_s, u"62.5%"_s},
        {u"9d(i i)."_s, u"30,000"_s},
        {u"9e. If property"_s, QString()},
        {u"9e. No."_s, u"X"_s},
        {u"9f. Was there"_s, u"X"_s},
        {u"9f. No."_s, QString()},
    };
    for (const auto& [label, value] : boxes)
        EXPECT_EQ(shown(label), value) << label.toStdString();
}

}  // namespace
