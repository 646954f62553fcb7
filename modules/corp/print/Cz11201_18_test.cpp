// Form 1120's page 1: its layout and map onto the IRS's 2024 form, the print
// event's slots, and the demo corporation's page printed on the IRS's page.
#include "modules/corp/print/CzPages.h"

#include "host/app/DmCommon.h"
#include "host/app/FirmInfo.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/OfficialForm.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/runtime/util/StrFuncs.h"
#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/FederalForms.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Builds a print slot's calc name as the page's layout spells it, e.g. 8 gives
// "DmCommon.cePrint8".
QString Cz1Test_Slot(int n) { return u"DmCommon.cePrint"_s + QString::number(n); }

// The page as the host makes it: named by its class, which names its map.
std::unique_ptr<TFmCz11201_18> Cz1Test_Page()
{
    auto page = std::make_unique<TFmCz11201_18>();
    page->setObjectName(u"TFmCz11201_18"_s);
    return page;
}

// Finds the nth match, counting from zero, ignoring case. nth counts down only on matches, so nth
// 1 skips the first match, as for the Yes and No boxes that share slot 14. Returns null when there
// are fewer matches.
const TQoElement* Cz1Test_ElementOf(const TPrintPageForm& page, const QString& calc, int nth = 0)
{
    for (const TQoElement* element : page.Elements())
        if (element->CalcNm.compare(calc, Qt::CaseInsensitive) == 0 && nth-- == 0)
            return element;
    return nullptr;
}

class Cz11201OfficialMap : public ::testing::Test {
protected:
    void SetUp() override { TestApplication(); }
    void TearDown() override { ForgetOfficialPages(); }
};

TEST_F(Cz11201OfficialMap, EveryElementIsInAFieldOrRoomOfItsOwnOnThe2024Form)
{
    const std::unique_ptr<TFmCz11201_18> page = Cz1Test_Page();
    // Counts every element the constructor makes, the paid-preparer block's included. Adding or
    // removing a field changes this, and the 2024 map must then cover the new element.
    EXPECT_EQ(page->Elements().size(), 75);
    // gtest streams the message only on failure, so CheckLayout runs a second time only to print
    // its problems.
    EXPECT_TRUE(CheckLayout(*page).isEmpty()) << CheckLayout(*page).join(u"\n"_s).toStdString();
    // CheckOfficialMap returns one line per problem with the 2024 map; an empty list passes.
    const QStringList problems = CheckOfficialMap(*page, u"2024"_s);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u"\n"_s).toStdString();
    const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(*page, u"2024"_s);
    ASSERT_TRUE(official);
    // endsWith keeps the check independent of where the forms directory sits.
    EXPECT_TRUE(official->PdfFile.endsWith(u"forms/irs/2024/f1120.pdf"_s)) << official->PdfFile.toStdString();
    // The form's page 1 is index 0, so PdfPage counts from zero.
    EXPECT_EQ(official->PdfPage, 0);
    // No 2023 form ships: that year's return prints the substitute.
    EXPECT_FALSE(FindOfficialPage(*page, u"2023"_s));
}

TEST_F(Cz11201OfficialMap, EachValueIsInTheFieldOfItsLine)
{
    // The IRS's label of each field opens with, or holds, its line.
    struct Case {
        const char16_t *Calc, *Label;
        int Nth;
    };
    // A Calc that starts with a digit names a print slot and is expanded below. Nth picks among
    // elements sharing one calc name, as for the two boxes on slot 14.
    const Case cases[] = {
        {u"dmCClc.cePg1FYBegin", u"tax year beginning. Month and day.", 0},
        {u"dmCClc.cePg1FYEndYr", u", 20. 2-digit year.", 0},
        {u"dmCClc.cePg1Name", u"TYPE OR PRINT. Name.", 0},
        {u"dmCClc.cePg1EIN", u"B. Employer identification number.", 0},
        {u"8", u"Number, street", 0},
        {u"9", u"City or town", 0},
        {u"dmCClc.cePg1Incorp", u"C. Date incorporated.", 0},
        {u"15", u"D. Total assets", 0},
        {u"dmCClc.ceGenLifeConsol", u"1b. Life/nonlife", 0},
        {u"16", u"4. Schedule M-3 attached.", 0},
        {u"dmCClc.cePg1AddrChange", u"(4). Address change.", 0},
        {u"dmCClc.cePg1GrossSales", u"1a. Gross receipts", 0},
        {u"dmCClc.cePg1LessReturns", u"1b. Returns and allowances.", 0},
        {u"dmCClc.cePg1TotIncome", u"11. Total income.", 0},
        {u"13", u"18. Interest", 0},
        {u"17", u"25. Energy efficient", 0},
        {u"dmCClc.cePg1TotDed", u"27. Total deductions.", 0},
        {u"dmCClc.cePg1NetOpLoss", u"29a. Net operating loss", 0},
        {u"dmCClc.cePg1SpecialDed", u"29b. Special deductions", 0},
        {u"dmCClc.cePg1TaxableIncome", u"30. Taxable income.", 0},
        {u"dmCClc.cePg1Tax", u"31. Total tax", 0},
        {u"dmCClc.cePg1Payments", u"33. Total payments", 0},
        {u"11", u"Check if Form 2220 is attached.", 0},
        {u"dmCClc.cePg1Penalty", u"34. Amount.", 0},
        {u"dmCClc.cePg1Credited", u"Credited to 2025 estimated tax.", 0},
        {u"dmCClc.cePg1Refund", u"37. Refunded.", 0},
        {u"14", u"discuss this return with the preparer shown below? See instructions. Yes.", 0},
        {u"14", u"No.", 1},
        {u"110", u"Print/Type preparer's name.", 0},
        {u"2", u"Check if self-employed.", 0},
        {u"3", u"P T I N.", 0},
        {u"5", u"Firm’s name.", 0},
        {u"6", u"Firm’s address.", 0},
        {u"4", u"Firm's E I N.", 0},
        {u"dmCClc.cePg1PrepPhone", u"Phone no.", 0},
        {u"DmFed.ceEFOfficerTitle", u"Sign Here. Title.", 0},
    };
    const std::unique_ptr<TFmCz11201_18> page = Cz1Test_Page();
    const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(*page, u"2024"_s);
    ASSERT_TRUE(official);
    for (const Case& c : cases) {
        QString calc = QString::fromUtf16(c.Calc);
        // E.g. "110" becomes "DmCommon.cePrint110", one of the paid-preparer block's slots.
        if (calc.front().isDigit())
            calc = Cz1Test_Slot(calc.toInt());
        SCOPED_TRACE(calc.toStdString());
        const TQoElement* element = Cz1Test_ElementOf(*page, calc, c.Nth);
        ASSERT_TRUE(element);
        const TOfficialField* field = official->FieldOf(element->objectName());
        ASSERT_TRUE(field);
        EXPECT_TRUE(field->Label.contains(QString::fromUtf16(c.Label))) << field->Label.toStdString();
        // An element whose BoolPrint is not bpNone is a box, so its field must be a check box, and
        // a text or amount element must not land on one.
        EXPECT_EQ(field->CheckBox, element->BoolPrint != bpNone);
    }
}

// ---------------------------------------------------------------- the print event

class Cz11201PrintEvent : public ::testing::Test {
protected:
    // Members initialise in declaration order, so Bed is built before C and Common dereference the
    // global module pointers.
    TCorpPageBed Bed;
    TDmCClc& C = *DmCClc;
    TDmCommon& Common = *DmCommon;
    // Reads a slot as the last LoadFormPage1 left it.
    QString SlotText(int n) const { return Common.cePrint(n)->Text(); }
};

TEST_F(Cz11201PrintEvent, TheAddressMovesUpWithoutASecondName)
{
    struct Case {
        const char16_t *What, *Name2, *State;
        const char16_t *Slot8, *Slot9, *Slot12;
    };
    // The city line: "Tacoma, WA 98402" at home, the foreign form abroad.
    const Case cases[] = {
        {u"no second name", u"", u"WA", u"100 Dock St", u"city", u""},
        {u"blank second name", u"   ", u"WA", u"100 Dock St", u"city", u""},
        {u"second name", u"DBA Harbor Moorings", u"WA", u"DBA Harbor Moorings", u"100 Dock St", u"city"},
        {u"second name, foreign address", u"DBA Harbor Moorings", u"OC", u"DBA Harbor Moorings", u"100 Dock St",
         u"city"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.What).toStdString());
        C.cePg1Name2->SetText(QString::fromUtf16(c.Name2));
        C.cePg1Addr->SetText(u"100 Dock St"_s);
        C.ceGenCity->SetText(u"Tacoma"_s);
        C.ceGenState->SetText(QString::fromUtf16(c.State));
        C.ceGenZip->SetText(u"98402"_s);
        C.ceGenForeignProvince->SetText(u"BC"_s);
        C.ceGenForeignCountry->SetText(u"CA"_s);
        C.ceGenForeignZip->SetText(u"V6B 1A1"_s);
        // cpcz forms the foreign line from the province, country and foreign postal code; csz
        // forms the domestic "Tacoma, WA 98402".
        const QString city = c.State == std::u16string_view(u"OC")
                                 ? cpcz(u"Tacoma"_s, u"BC"_s, u"CA"_s, u"V6B 1A1"_s)
                                 : csz(u"Tacoma"_s, u"WA"_s, u"98402"_s);
        // Ensures the expected line holds the city, so an empty formatter result cannot make the
        // slot checks agree with empty slots.
        ASSERT_TRUE(city.contains(u"Tacoma"_s));
        const auto expected = [&city](const char16_t* text) {
            return text == std::u16string_view(u"city") ? city : QString::fromUtf16(text);
        };
        // Slot 12 is seeded so that the cases without a second name prove LoadFormPage1 empties it
        // rather than leaving it alone.
        Common.cePrint(12)->SetText(u"left over"_s);
        TCzPrint::LoadFormPage1(nullptr);
        EXPECT_EQ(SlotText(8), expected(c.Slot8));
        EXPECT_EQ(SlotText(9), expected(c.Slot9));
        EXPECT_EQ(SlotText(12), expected(c.Slot12));
        // GetCityLine must give the same city line LoadFormPage1 printed.
        EXPECT_EQ(TCzPrint::GetCityLine(), city);
    }
}

TEST_F(Cz11201PrintEvent, TheBoxesAndAmountsThePageReadsFromSlots)
{
    C.cePg1TotAssets->SetText(QString());
    C.cePg1Penalty->SetText(u"125"_s);
    C.ceGenIRSDiscuss->SetText(u"N"_s);
    C.cePg1Interest->SetText(u"900"_s);
    C.cePg1InterestExp->SetText(u"700"_s);
    C.cePg17205->SetText(u"3000"_s);
    TCzPrint::LoadFormPage1(nullptr);
    // An empty total assets prints as 0 in slot 15.
    EXPECT_EQ(SlotText(15), u"0"_s) << "total assets print 0, never blank";
    EXPECT_TRUE(Common.cePrint(11)->AsBoolean()) << "a penalty attaches Form 2220";
    EXPECT_EQ(SlotText(14), u"N"_s) << "an answered No stays No";
    // The interest slot switches by year. This guard keeps slot 13 at the limited expense of 700
    // rather than the whole 900.
    ASSERT_GE(C.ReturnYear(), 2023);
    EXPECT_EQ(SlotText(13), u"700"_s) << "from 2023 the interest after the limitation";
    EXPECT_EQ(SlotText(17), u"3000"_s);
    // Slot 16 ticks the Schedule M-3 box exactly when the return must file it or files it
    // voluntarily.
    EXPECT_EQ(Common.cePrint(16)->AsBoolean(), C.MustFileM3() || C.VoluntaryM3Filer());

    // The second pass clears the penalty, so slot 11 must turn false again: LoadFormPage1 resets
    // what an earlier run set.
    C.cePg1TotAssets->SetText(u"2500000"_s);
    C.cePg1Penalty->SetText(QString());
    TCzPrint::LoadFormPage1(nullptr);
    EXPECT_EQ(SlotText(15), u"2500000"_s);
    EXPECT_FALSE(Common.cePrint(11)->AsBoolean());
}

TEST_F(Cz11201PrintEvent, ThePaidPreparersBlock)
{
    struct Case {
        const char16_t *What, *PrintPreparer, *Signature, *SignDate, *PrepName, *FirmEIN, *PrepSSN;
        const char16_t *Slot109, *Slot110, *Slot111, *Slot4, *Slot3, *Slot5, *Slot1;
    };
    // Mere dashes for the firm EIN and PTIN print as nothing. Slot 111 holds the name only when
    // the signature is on, and slot 1 holds the date only when signing dates it. The long name
    // splits across slots 109 and 110. With no paid preparer, every preparer slot is empty, yet
    // the date still prints.
    const Case cases[] = {
        {u"short name", u"Y", u"N", u"N", u"Ann Lee", u"12-3456789", u"P01234567", u"", u"Ann Lee", u"",
         u"12-3456789", u"P01234567", u"Lee & Co", u""},
        {u"name signed, dated", u"Y", u"Y", u"Y", u"Ann Lee", u"--", u"-", u"", u"Ann Lee", u"Ann Lee", u"", u"",
         u"Lee & Co", u"date"},
        {u"long name", u"Y", u"N", u"N", u"Bartholomew Alexander Worthington", u"", u"", u"Bartholomew",
         u"Alexander Worthington", u"", u"", u"", u"Lee & Co", u""},
        {u"no paid preparer", u"N", u"Y", u"Y", u"Ann Lee", u"12-3456789", u"P01234567", u"", u"", u"", u"", u"",
         u"", u"date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.What).toStdString());
        Common.cePrintPreparer->SetText(QString::fromUtf16(c.PrintPreparer));
        Common.cePrintPrepSignature->SetText(QString::fromUtf16(c.Signature));
        Common.cePrintSignDate->SetText(QString::fromUtf16(c.SignDate));
        Common.cePrintDate->SetText(u"03/14/2025"_s);
        C.cePg1PrepName->SetText(QString::fromUtf16(c.PrepName));
        C.cePg1FirmEIN->SetText(QString::fromUtf16(c.FirmEIN));
        C.cePg1PrepSSN->SetText(QString::fromUtf16(c.PrepSSN));
        C.cePg1FirmName->SetText(u"Lee & Co"_s);
        TCzPrint::LoadFormPage1(nullptr);
                // The break point belongs to the splitter. The check therefore joins 109 and 110
                // and compares without spaces, so "Bartholomew" plus "Alexander Worthington"
                // matches whichever space falls at the break.
                if (c.Slot109 != std::u16string_view(u"")) {
            // The note splitter decides the break; the name is all there.
            EXPECT_FALSE(SlotText(109).isEmpty());
            QString whole = SlotText(109) + SlotText(110), name = QString::fromUtf16(c.PrepName);
            EXPECT_EQ(whole.remove(u' '), name.remove(u' '));
        } else {
            EXPECT_EQ(SlotText(109), QString());
            EXPECT_EQ(SlotText(110), QString::fromUtf16(c.Slot110));
        }
        EXPECT_EQ(SlotText(111), QString::fromUtf16(c.Slot111));
        EXPECT_EQ(SlotText(4), QString::fromUtf16(c.Slot4));
        EXPECT_EQ(SlotText(3), QString::fromUtf16(c.Slot3));
        EXPECT_EQ(SlotText(5), QString::fromUtf16(c.Slot5));
        EXPECT_EQ(SlotText(1), c.Slot1 == std::u16string_view(u"date") ? u"03/14/2025"_s : QString());
    }
}

// The signed-in preparer's record steers the printed block: the date beside
// the signature, the name as the signature, and the signature's family.
TEST_F(Cz11201PrintEvent, TheSignatureBlockFollowsThePreparersRecord)
{
    // The preparer's record is copied, and the guard writes it back, so these cases' settings do
    // not carry into later tests.
    TFirmInfo* firm = TaxApi ? TaxApi->FirmInfo() : nullptr;
    ASSERT_TRUE(firm);
    const TFirmInfo before = *firm;
    const auto restore = qScopeGuard([&] { *firm = before; });
    QString chosen;
    // Takes the last installed, non-private family other than the default; the test needs at least
    // one.
    for (const QString& family : QFontDatabase::families())
        if (family != TFirmInfo::DefaultSignatureFamily() && !QFontDatabase::isPrivateFamily(family))
            chosen = family;
    ASSERT_FALSE(chosen.isEmpty());
    struct Case {
        const char* What;
        bool PrintDate, NameAsSignature;
        QString SigFont, Family;
    };
    // The third case shows an unknown family falls back to the default. The fourth shows that a
    // name without its foundry suffix, in other case, still finds the installed family.
    const Case cases[] = {
        {"date off, name as signature, a family chosen", false, true, chosen, chosen},
        {"date on, signed by hand, the default family", true, false, QString(), TFirmInfo::DefaultSignatureFamily()},
        {"a family this computer lacks", true, true, u"No Such Family Here"_s, TFirmInfo::DefaultSignatureFamily()},
        // Families several foundries make are listed as "Z003 [URW]".
        {"named without its foundry, in capitals", false, true, chosen.section(u" ["_s, 0, 0).toUpper(), chosen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        firm->PrintPreparer = true;
        firm->PrintDate = c.PrintDate;
        firm->PrintNameAsSignature = c.NameAsSignature;
        firm->SigFont = c.SigFont;
        // What a return does as it opens with the signed-in preparer.
        Common.InitializeReturnDates();
        ASSERT_FALSE(Common.cePrintDate->Text().isEmpty());
        C.cePg1PrepName->SetText(u"Ann Lee"_s);
        TCzPrint::LoadFormPage1(nullptr);
        // The page is built inside the loop, after the record changes, because its constructor
        // sets the signature's font through PageFormCreate.
        const std::unique_ptr<TFmCz11201_18> page = Cz1Test_Page();
        const TQoElement* date = page->Element(u"Pg1ReturnDate"_s);
        const TQoElement* signature = page->Element(u"elPrepSig"_s);
        ASSERT_TRUE(date && signature);
        EXPECT_EQ(date->PrintText(Common.cePrint(1)), c.PrintDate ? Common.cePrintDate->Text() : QString());
        EXPECT_EQ(signature->PrintText(Common.cePrint(111)), c.NameAsSignature ? u"Ann Lee"_s : QString());
        // Families are compared without any " [foundry]" suffix, so "Z003 [URW]" and "Z003" match.
        EXPECT_EQ(signature->FontName.section(u" ["_s, 0, 0), c.Family.section(u" ["_s, 0, 0));
    }
}

TEST_F(Cz11201PrintEvent, AFortyCharacterNamePrintsItsFirst36)
{
    const std::unique_ptr<TFmCz11201_18> page = Cz1Test_Page();
    // 39 characters plus 'X' make 40, four past the 36 the name box holds.
    const QString name = u"Harbor Marina Boat Storage and Services"_s + u'X';
    ASSERT_EQ(name.size(), 40);
    C.cePg1Name->SetText(name);
    const TQoElement* element = Cz1Test_ElementOf(*page, u"dmCClc.cePg1Name"_s);
    ASSERT_TRUE(element);
    // The element clips to the width it was laid out with, so the printed text is the first 36
    // characters.
    EXPECT_EQ(element->PrintText(C.cePg1Name), name.left(36));
    // The second name line takes the same width.
    C.cePg1Name2->SetText(name);
    TCzPrint::LoadFormPage1(nullptr);
    // With a second name, slot 8 holds that name and the street moves down. Its element shares the
    // name's 36-character width.
    EXPECT_EQ(Cz1Test_ElementOf(*page, Cz1Test_Slot(8))->PrintText(Common.cePrint(8)), name.left(36));
}

TEST_F(Cz11201PrintEvent, CostOfGoodsPrintsAsTheFigureLine3Subtracts)
{
    ASSERT_TRUE(Dm1125A);
    // Form 1125-A's cost: a closing inventory above the goods available
    // makes it negative, and it then adds to the gross profit.
    struct Case {
        const char16_t *InvEnd, *Line2, *Line3;
    };
    // Goods available are 620,000 + 2,910,000 + 45,000 = 3,575,000. Less 655,000, the cost is
    // 2,920,000 and profit 4,500,000 − 2,920,000 = 1,580,000. Less 3,700,000, the cost is −125,000
    // and profit 4,500,000 + 125,000 = 4,625,000.
    const Case cases[] = {{u"655000", u"2,920,000", u"1,580,000"}, {u"3700000", u"-125,000", u"4,625,000"}};
    const std::unique_ptr<TFmCz11201_18> page = Cz1Test_Page();
    const TQoElement* line2 = Cz1Test_ElementOf(*page, u"dmCClc.cePg1CostOfGoods"_s);
    const TQoElement* line3 = Cz1Test_ElementOf(*page, u"dmCClc.cePg1GrossProfit"_s);
    ASSERT_TRUE(line2 && line3);
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.InvEnd).toStdString());
        Dm1125A->ce1125AInvBegin->SetText(u"620000"_s);
        Dm1125A->ce1125APurchases->SetText(u"2910000"_s);
        Dm1125A->ce1125AOtherCosts->SetText(u"45000"_s);
        Dm1125A->ce1125AInvEnd->SetText(QString::fromUtf16(c.InvEnd));
        C.cePg1GrossSales->SetText(u"4500000"_s);
        C.cePg1LessReturns->SetText(QString());
        C.RecalcAll();
        // Amounts print with thousands separators and a leading minus when negative.
        EXPECT_EQ(line2->PrintText(C.cePg1CostOfGoods), QString::fromUtf16(c.Line2));
        EXPECT_EQ(line3->PrintText(C.cePg1GrossProfit), QString::fromUtf16(c.Line3));
    }
}

// ---------------------------------------------------------------- printed

TEST_F(Cz11201PrintEvent, TheDemoCorporationsPage1PrintsOnThe2024FormWithEachValueInItsBox)
{
    QTemporaryDir dir;
    TPrintSettings saved = PrintSettings();
    // Fixing the year at 2024 makes the page print over the 2024 IRS form; the settings are put
    // back below.
    PrintSettings().ReturnYear = [] { return u"2024"_s; };
    const std::unique_ptr<TFmCz11201_18> page = Cz1Test_Page();
    TCzPrint::LoadFormPage1(nullptr);
    const QString pdf = dir.filePath(u"HARBORMA.pdf"_s);
    // PrintOnIRSForm returns an empty string on success and its error otherwise.
    ASSERT_EQ(PrintOnIRSForm(*page, pdf), QString()) << "the page draws on the IRS's form";
    const QString pictures = qEnvironmentVariable("CZ1120_OFFICIAL_PNG");
    // Only when CZ1120_OFFICIAL_PNG names a directory does the test render pictures at 80 dpi of
    // the IRS page and of the 2023 substitute. Otherwise it checks only text.
    if (!pictures.isEmpty()) {
        QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"80"_s, u"-png"_s, pdf, pictures + u"/f1120p1"_s});
        // The same page of a 2023 return, for which no IRS form ships.
        PrintSettings().ReturnYear = [] { return u"2023"_s; };
        const QString substitute = PrintPageToPdf(*page, dir.filePath(u"substitute.pdf"_s));
        QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"80"_s, u"-png"_s, substitute, pictures + u"/substitute"_s});
    }
    PrintSettings() = saved;

    const TPdfText text = ReadPdfText(pdf);
    ASSERT_EQ(text.Pages, 1);
    const QString words = PageText(text.Words, 1);
    // The IRS's own words in the output show the values were drawn over the official form.
    for (const char16_t* irs : {u"Form 1120", u"U.S. Corporation Income Tax Return"})
        EXPECT_TRUE(words.contains(QString::fromUtf16(irs))) << words.toStdString();

    const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(*page, u"2024"_s);
    ASSERT_TRUE(official);
    ASSERT_FALSE(C.cePg1Name->IsEmpty());
    ASSERT_GT(C.cePg1TotIncome->AsAmount(), 0) << "the marina's total income";
    // Each field's expected words: the name clipped to 36 characters with its whitespace
    // collapsed, amounts formatted, and an empty box when there is no tax.
    const struct {
        const char16_t* Calc;
        QString Shown;
    } values[] = {
        {u"dmCClc.cePg1Name", C.cePg1Name->Text().left(36).simplified()},
        {u"dmCClc.cePg1EIN", C.cePg1EIN->Text()},
        {u"dmCClc.cePg1TotIncome", FormatAmount(C.cePg1TotIncome->AsAmount())},
        {u"dmCClc.cePg1Tax", C.cePg1Tax->IsEmpty() ? QString() : FormatAmount(C.cePg1Tax->AsAmount())},
    };
    for (const auto& v : values) {
        const QString calc = QString::fromUtf16(v.Calc);
        SCOPED_TRACE(calc.toStdString());
        const TOfficialField* field = official->FieldOf(Cz1Test_ElementOf(*page, calc)->objectName());
        ASSERT_TRUE(field);
        // WordsInBox gathers the PDF's words inside the field's box; WordsWhollyInside checks none
        // crosses its edges.
        EXPECT_EQ(WordsInBox(text.Words, 1, field->Box), v.Shown);
        EXPECT_TRUE(WordsWhollyInside(text.Words, 1, field->Box));
    }
}

// The signature block and the preparer's: the officer's title in its box,
// the firm's city on the firm's address line, nothing of them in the footer.
TEST_F(Cz11201PrintEvent, TheOfficersTitleAndTheFirmsCityPrintInTheirBlocks)
{
    TPrintSettings saved = PrintSettings();
    PrintSettings().ReturnYear = [] { return u"2024"_s; };
    // The guard restores the print settings even when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([&saved] { PrintSettings() = saved; });
    ASSERT_NE(DmFed, nullptr);
    DmFed->ceEFOfficerTitle->SetText(u"President"_s);
    Common.cePrintPreparer->SetText(u"Y"_s);
    C.cePg1FirmAddr->SetText(u"200 Pier Ave"_s);
    C.cePg1FirmCity->SetText(u"Tacoma, WA 98402"_s);
    const std::unique_ptr<TFmCz11201_18> page = Cz1Test_Page();
    const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(*page, u"2024"_s);
    ASSERT_TRUE(official);

    const struct {
        const char16_t* What;
        const char16_t *Street, *City, *Line;
    } cases[] = {
        {u"street and city", u"200 Pier Ave", u"Tacoma, WA 98402", u"200 Pier Ave, Tacoma, WA 98402"},
        {u"no street", u"", u"Tacoma, WA 98402", u"Tacoma, WA 98402"},
        {u"no city", u"200 Pier Ave", u"", u"200 Pier Ave"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.What).toStdString());
        C.cePg1FirmAddr->SetText(QString::fromUtf16(c.Street));
        C.cePg1FirmCity->SetText(QString::fromUtf16(c.City));
        TCzPrint::LoadFormPage1(nullptr);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"page1.pdf"_s);
        ASSERT_EQ(PrintOnIRSForm(*page, pdf), QString());
        const TPdfText text = ReadPdfText(pdf);
        const auto boxOf = [&](const QString& calc) {
            const TQoElement* element = Cz1Test_ElementOf(*page, calc);
            const TOfficialField* field = element ? official->FieldOf(element->objectName()) : nullptr;
            return field ? field->Box : QRectF();
        };
        const QRectF title = boxOf(u"DmFed.ceEFOfficerTitle"_s), address = boxOf(Cz1Test_Slot(6));
        ASSERT_FALSE(title.isEmpty()) << "the title has its box";
        ASSERT_FALSE(address.isEmpty());
        EXPECT_EQ(WordsInBox(text.Words, 1, title), u"President"_s);
        EXPECT_EQ(WordsInBox(text.Words, 1, address), QString::fromUtf16(c.Line));
        EXPECT_TRUE(WordsWhollyInside(text.Words, 1, address));
        // Below the firm's address is the form's footer: none of the firm's there.
        const QRectF footer(0, address.bottom() + 1, 816, 1056 - address.bottom() - 1);
        EXPECT_FALSE(WordsInBox(text.Words, 1, footer).contains(u"Tacoma"_s)) << WordsInBox(text.Words, 1, footer).toStdString();
    }
}

}  // namespace
