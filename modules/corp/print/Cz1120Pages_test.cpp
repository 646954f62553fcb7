// Form 1120's pages 2 to 6 and Schedules B and G: each page made by its
// registered name, laid out readably, and the print events' slots.
#include "modules/corp/print/CzPages.h"

#include "host/app/DmCommon.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/print/OfficialForm.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString Cz1120PgTest_Slot(int n) { return u"DmCommon.cePrint"_s + QString::number(n); }

// The page as the host makes it: from its registered name.
std::unique_ptr<TPrintPageForm> Cz1120PgTest_Make(const QString& className)
{
    const TClassFactory factory = FindClass(className);
    if (!factory)
        return nullptr;
    auto* page = dynamic_cast<TPrintPageForm*>(factory(nullptr));
    if (page)
        page->setObjectName(className);
    return std::unique_ptr<TPrintPageForm>(page);
}

std::vector<const TQoElement*> Cz1120PgTest_ElementsOf(const TPrintPageForm& page, const QString& calc)
{
    std::vector<const TQoElement*> found;
    for (const TQoElement* element : page.Elements())
        if (element->CalcNm.compare(calc, Qt::CaseInsensitive) == 0)
            found.push_back(element);
    return found;
}

// ---------------------------------------------------------------- the pages

class Cz1120PagesLayout : public ::testing::Test {
protected:
    // The module loaded, its classes registered.
    TCorpPageBed Bed;
};

TEST_F(Cz1120PagesLayout, EachPageIsRegisteredAndReadsWhatItsFormAsks)
{
    struct Case {
        const char16_t *Class, *TaxForm, *TaxYear;
        int Values, Slots;
    };
    const Case cases[] = {
        {u"TFmCz11202_18", u"1120 pg2", u"2023", 42, 0},  {u"TFmCz11203_20", u"1120 pg3", u"2022", 36, 0},
        {u"TFmCz11203_23", u"1120 pg3", u"2023", 36, 0},  {u"TFmCz11203_24", u"1120 pg3", u"2024", 47, 0},
        {u"TFmCz11204_18", u"1120 pg4", u"2023", 26, 30},
        {u"TFmCz11205_19", u"1120 pg5", u"2022", 21, 16}, {u"TFmCz11205_23", u"1120 pg5", u"2023", 35, 20},
        {u"TFmCz11206", u"1120 pg6", u"2023", 77, 35},    {u"TFmCzSchB", u"1120 Sch B", u"2021", 24, 0},
        {u"TFmCzSchG", u"1120G pg1", u"2021", 2, 90},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.Class);
        SCOPED_TRACE(name.toStdString());
        const std::unique_ptr<TPrintPageForm> page = Cz1120PgTest_Make(name);
        ASSERT_TRUE(page) << "registered under its name";
        EXPECT_EQ(page->xScrollBack1.TaxForm, QString::fromUtf16(c.TaxForm));
        EXPECT_EQ(page->xScrollBack1.TaxYear, QString::fromUtf16(c.TaxYear));
        int slots = 0, values = 0;
        for (const TQoElement* element : page->Elements())
            ++(element->CalcNm.startsWith(u"DmCommon.cePrint"_s) ? slots : values);
        EXPECT_EQ(values, c.Values);
        EXPECT_EQ(slots, c.Slots);
        const QStringList layout = CheckLayout(*page) + CheckTextFits(*page);
        EXPECT_TRUE(layout.isEmpty()) << layout.join(u"\n"_s).toStdString();
        // The substitute as a 2023 return prints it, for the eye.
        const QString pictures = qEnvironmentVariable("CZ1120_PAGES_PNG");
        if (!pictures.isEmpty()) {
            QTemporaryDir dir;
            TPrintSettings saved = PrintSettings();
            PrintSettings().ReturnYear = [] { return u"2023"_s; };
            const QString pdf = PrintPageToPdf(*page, dir.filePath(name + u".pdf"_s));
            PrintSettings() = saved;
            QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"80"_s, u"-png"_s, pdf, pictures + u'/' + name});
        }
    }
}

// Each year's page 3 numbers Schedule J's lines as that year's form does:
// the 2023 return does not print the lines of the 2024 form.
TEST_F(Cz1120PagesLayout, ScheduleJPrintsTheLinesOfItsYearsForm)
{
    const struct {
        const char16_t* Class;
        QStringList Present, Absent;
    } cases[] = {
        {u"TFmCz11203_23",
         {u"Income tax. See instructions"_s, u"Base erosion minimum tax amount (attach Form 8991)"_s,
          u"Add lines 1, 2, and 3"_s, u"Total credits. Add lines 5a through 5e"_s,
          u"Recapture of investment credit (Form 4255)"_s,
          u"Total tax. Add lines 7, 8, and 10. Enter here and on page 1, line 31"_s,
          u"Combine lines 13, 14, and 15"_s, u"Total payments. Add lines 16, 17, and 18"_s},
         {u"Total income tax. Add lines 1a through 1z"_s, u"Add lines 2 and 3"_s,
          u"Total tax before deferred taxes. Add lines 7, 8, and 10"_s,
          u"Total payments. Combine lines 13 through 18"_s, u"Tax from Form 1120-L"_s, u"Other chapter 1 tax"_s,
          u"Adjustment from Form 8978"_s, u"Deferred LIFO recapture tax"_s, u"Credit for tax withheld under chapter 3"_s}},
        {u"TFmCz11203_24",
         {u"Total income tax. Add lines 1a through 1z"_s, u"Add lines 2 and 3"_s,
          u"Amount from Form 4255, Part I, line 3, column (r)"_s,
          u"Total tax before deferred taxes. Add lines 7, 8, and 10"_s,
          u"Total payments. Combine lines 13 through 18"_s, u"Tax from Form 1120-L (see instructions)"_s,
          u"Section 1291 tax from Form 8621"_s, u"Tax adjustment from Form 8978"_s,
          u"Additional tax under section 197(f)"_s, u"Amount from Form 4255, Part I, line 3, column (q)"_s,
          u"Other chapter 1 tax"_s, u"Adjustment from Form 8978"_s,
          u"Deferred tax on the corporation's share of undistributed earnings of a qualified electing fund"_s,
          u"Deferred LIFO recapture tax (section 1363(d))"_s,
          u"Credit for tax withheld under chapter 3 or 4 from Form 1042-S, Form 8805, or Form 8288"_s},
         {u"Add lines 1, 2, and 3"_s, u"Combine lines 13, 14, and 15"_s,
          u"Total tax. Add lines 7, 8, and 10. Enter here and on page 1, line 31"_s}},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.Class);
        SCOPED_TRACE(name.toStdString());
        const std::unique_ptr<TPrintPageForm> page = Cz1120PgTest_Make(name);
        ASSERT_TRUE(page);
        // A caption too long for its row goes on in the next label.
        QString text;
        for (const TPrintLabel& label : page->Labels())
            text += label.Text + u' ';
        text = text.simplified();
        for (const QString& line : c.Present)
            EXPECT_TRUE(text.contains(line)) << line.toStdString();
        for (const QString& line : c.Absent)
            EXPECT_FALSE(text.contains(line)) << line.toStdString();
    }
}

TEST_F(Cz1120PagesLayout, ScheduleKsAccountingMethodMarksOnlyItsOwnBox)
{
    const std::unique_ptr<TPrintPageForm> page = Cz1120PgTest_Make(u"TFmCz11204_18"_s);
    ASSERT_TRUE(page);
    const TQoElement* cash = page->Element(u"Pg3Cash"_s);
    const TQoElement* accrual = page->Element(u"Pg3Accrual"_s);
    const TQoElement* other = page->Element(u"Pg3OtherSchK"_s);
    ASSERT_TRUE(cash && accrual && other);
    TCalcElement method(u"cePg3AcctMethod"_s);
    const struct {
        const char16_t *Method, *Marked;
    } cases[] = {{u"C", u"C"}, {u"A", u"A"}, {u"O", u"O"}, {u"", u""}, {u"X", u""}, {u"a", u""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Method).toStdString());
        method.SetText(QString::fromUtf16(c.Method));
        const QString marked = QString::fromUtf16(c.Marked);
        EXPECT_EQ(cash->PrintText(&method), marked == u"C"_s ? u"X"_s : QString());
        EXPECT_EQ(accrual->PrintText(&method), marked == u"A"_s ? u"X"_s : QString());
        EXPECT_EQ(other->PrintText(&method), marked == u"O"_s ? u"X"_s : QString());
    }
}

TEST_F(Cz1120PagesLayout, AYesNoQuestionPrintsExactlyOneAnswer)
{
    const std::unique_ptr<TPrintPageForm> page = Cz1120PgTest_Make(u"TFmCz11205_23"_s);
    ASSERT_TRUE(page);
    TCalcElement value(u"v"_s);
    for (const QString& calc : {u"dmCClc.ceKDigitalAsset"_s, Cz1120PgTest_Slot(59), Cz1120PgTest_Slot(67)}) {
        SCOPED_TRACE(calc.toStdString());
        const std::vector<const TQoElement*> pair = Cz1120PgTest_ElementsOf(*page, calc);
        ASSERT_EQ(pair.size(), 2u);
        for (const char16_t* answer : {u"Y", u"N", u""}) {
            value.SetText(QString::fromUtf16(answer));
            const QString printed = pair[0]->PrintText(&value) + u'|' + pair[1]->PrintText(&value);
            EXPECT_EQ(printed, answer == std::u16string_view(u"Y")   ? u"X|"_s
                               : answer == std::u16string_view(u"N") ? u"|X"_s
                                                                      : u"|"_s);
        }
    }
}

// ---------------------------------------------------------------- the IRS's pages

class Cz1120PagesOfficialMap : public ::testing::Test {
protected:
    TCorpPageBed Bed;
    void TearDown() override { ForgetOfficialPages(); }
};

TEST_F(Cz1120PagesOfficialMap, EachPageOfThe2024FormTakesEveryElement)
{
    const std::pair<const char16_t*, int> pages[] = {{u"TFmCz11202_18", 1},
                                                     {u"TFmCz11203_24", 2},
                                                     {u"TFmCz11204_18", 3},
                                                     {u"TFmCz11205_23", 4},
                                                     {u"TFmCz11206", 5}};
    for (const auto& [name, pdfPage] : pages) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        const std::unique_ptr<TPrintPageForm> page = Cz1120PgTest_Make(QString::fromUtf16(name));
        ASSERT_TRUE(page);
        const QStringList problems = CheckOfficialMap(*page, u"2024"_s);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u"\n"_s).toStdString();
        const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(*page, u"2024"_s);
        ASSERT_TRUE(official);
        EXPECT_TRUE(official->PdfFile.endsWith(u"forms/irs/2024/f1120.pdf"_s));
        EXPECT_EQ(official->PdfPage, pdfPage);
        // No 2023 form ships: that year's return prints the substitute.
        EXPECT_FALSE(FindOfficialPage(*page, u"2023"_s));
    }
    // The layouts of earlier years and the schedules the program ships no
    // form of print as the substitute.
    for (const char16_t* name : {u"TFmCz11203_20", u"TFmCz11203_23", u"TFmCz11205_19", u"TFmCzSchB", u"TFmCzSchG"}) {
        const std::unique_ptr<TPrintPageForm> page = Cz1120PgTest_Make(QString::fromUtf16(name));
        ASSERT_TRUE(page);
        EXPECT_FALSE(FindOfficialPage(*page, u"2024"_s)) << QString::fromUtf16(name).toStdString();
    }
}

TEST_F(Cz1120PagesOfficialMap, EachValueIsInTheFieldOfItsLine)
{
    // The IRS's label of each field holds its line, column or question.
    struct Case {
        const char16_t *Class, *Calc;
        int Nth;
        const char16_t* Label;
    };
    const Case cases[] = {
        {u"TFmCz11202_18", u"dmCClc.cePg2CDom70Div", 0, u"Row: 1. Dividends from less-than-20%"},
        {u"TFmCz11202_18", u"dmCClc.cePg2CDom70Ded", 0, u"Column: (c)"},
        {u"TFmCz11202_18", u"dmCClc.cePg2CAffGrpDiv", 0, u"Row: 11. Dividends from affiliated group"},
        {u"TFmCz11202_18", u"dmCClc.cePg2CFSCDed", 0, u"Row: 12. Dividends from certain F S Cs. Column: (c)"},
        {u"TFmCz11202_18", u"dmCClc.cePg2CUtilitiesDed", 0, u"Row: 21."},
        {u"TFmCz11202_18", u"dmCClc.cePg2CTotDiv", 0, u"Row: 23. Total dividends"},
        {u"TFmCz11202_18", u"dmCClc.cePg2CDedTot", 0, u"Row: 24. Total special deductions"},
        {u"TFmCz11203_24", u"dmCClc.cePg3JTax", 0, u"1a. Inc"},
        {u"TFmCz11203_24", u"dmCClc.ceSchJ1120LTax", 0, u"1b. Tax from Form 1120-L"},
        {u"TFmCz11203_24", u"dmCClc.ceSchJSec1291Tax", 0, u"1c. Section 1291 tax"},
        {u"TFmCz11203_24", u"dmCClc.ceSchJ8978Tax", 0, u"1d. Tax adjustment from Form 8978"},
        {u"TFmCz11203_24", u"dmCClc.ceSchJSec197Tax", 0, u"1e. Additional tax under section 197(f)"},
        {u"TFmCz11203_24", u"dmCClc.ceSchJ8991Ovr", 0, u"1f. Base erosion"},
        {u"TFmCz11203_24", u"dmCClc.ceSchJ4255Ch1Tax", 0, u"1g. Amount from Form 4255"},
        {u"TFmCz11203_24", u"dmCClc.ceSchJOthCh1Tax", 0, u"1z. Other chapter 1 tax"},
        {u"TFmCz11203_24", u"dmCClc.ceSchJIncomeTax", 0, u"2. Total income tax."},
        {u"TFmCz11203_24", u"dmCClc.ceSchJ8978Cred", 0, u"5f. Adjustment from Form 8978"},
        {u"TFmCz11203_24", u"dmCClc.cePg3JTotCred", 0, u"6. Total credits."},
        {u"TFmCz11203_24", u"dmCClc.ceSchJTaxBeforeDeferred", 0, u"11a. Total tax before deferred taxes."},
        {u"TFmCz11203_24", u"dmCClc.ceSchJQEFDeferred", 0, u"11b. Deferred tax"},
        {u"TFmCz11203_24", u"dmCClc.ceSchJLIFODeferred", 0, u"11c. Deferred L I F O"},
        {u"TFmCz11203_24", u"dmCClc.ceSchJCh3Withheld", 0, u"20c. Credit for tax withheld under chapter 3 or 4"},
        {u"TFmCz11203_24", u"dmCClc.ceSchJOthRefundable", 0, u"20z. Other"},
        {u"TFmCz11203_24", u"dmCClc.ceSchJ4626Part2", 0, u"3. Corporate alternative minimum tax"},
        {u"TFmCz11203_24", u"dmCClc.cePg3JZoneCred", 0, u"5e. Bond credits"},
        {u"TFmCz11203_24", u"dmCClc.cePg3JTotTax", 0, u"12. Total tax."},
        {u"TFmCz11203_24", u"dmCClc.cePg1PriorRefund", 0, u"15."},
        {u"TFmCz11203_24", u"dmCClc.ceSchJ3800Pymt", 0, u"22. Elective payment"},
        {u"TFmCz11203_24", u"dmCClc.cePg1Payments", 0, u"23. Total payments and credits."},
        {u"TFmCz11204_18", u"dmCClc.cePg3AcctMethod", 1, u"1b. Accrual."},
        {u"TFmCz11204_18", u"60", 0, u"1c. Other (specify)."},
        {u"TFmCz11204_18", u"dmCClc.cePg3BusCode", 0, u"Business activity code no."},
        {u"TFmCz11204_18", u"62", 0, u"name and E I N of the parent corporation. Line 1"},
        {u"TFmCz11204_18", u"dmCClc.cePg3KIndOwnsMe", 1, u"4b. No."},
        {u"TFmCz11204_18", u"1", 0, u"Row: 1. Column: (i) Name of Corporation."},
        {u"TFmCz11204_18", u"12", 0, u"Row: 3. Column: (i v) Percentage Owned in Voting Stock."},
        {u"TFmCz11204_18", u"25", 0, u"Row: 1. Column: (i) Name of Entity."},
        {u"TFmCz11204_18", u"36", 0, u"Row: 3. Column: (i v) Maximum Percentage"},
        {u"TFmCz11204_18", u"50", 0, u"(b) Owner’s country."},
        {u"TFmCz11204_18", u"dmCClc.cePg3KNOLCarryover", 0, u"12. Enter the available N O L carryover"},
        {u"TFmCz11205_23", u"dmCClc.cePg3TotRec", 0, u"13. Are the"},
        {u"TFmCz11205_23", u"52", 0, u"13. If “Yes,”"},
        {u"TFmCz11205_23", u"54", 1, u"15b. No."},
        {u"TFmCz11205_23", u"59", 0, u"19. During this corporation's tax year"},
        {u"TFmCz11205_23", u"58", 0, u"21. If “Yes,” enter the total amount of the disallowed deductions."},
        {u"TFmCz11205_23", u"65", 0, u"26. By Value."},
        {u"TFmCz11205_23", u"67", 1, u"29c."},
        {u"TFmCz11205_23", u"dmCClc.ceKConsolBigMoney", 0, u"31. Is this a consolidated return"},
        {u"TFmCz11206", u"dmCClc.cePg4CashB", 0, u"Row: 1"},
        {u"TFmCz11206", u"dmCClc.cePg4BadDebtsA", 0, u"Row: 2b. Less allowance for bad debts. Column: Open parenthe"},
        {u"TFmCz11206", u"dmCClc.cePg4AccumZazD", 0, u"Row: 10b. Less accumulated depreciation. Column: End of tax"},
        {u"TFmCz11206", u"dmCClc.cePg4ComStockC", 0, u"Row: 22. Capital stock: b. Common stock. Column: End of tax year. (c)"},
        {u"TFmCz11206", u"dmCClc.cePg4SHEquityD", 0, u"Row: 26. Adjustments to shareholders' equity"},
        {u"TFmCz11206", u"dmCClc.cePg4TotLiabD", 0, u"Row: 28. Total liabilities and shareholders' equity. Column: End of tax year. (d)"},
        {u"TFmCz11206", u"1", 0, u"Schedule M-1."},
        {u"TFmCz11206", u"33", 0, u"4. Income subject to tax not recorded on books"},
        {u"TFmCz11206", u"7", 0, u"5c. Travel and entertainment."},
        {u"TFmCz11206", u"22", 0, u"10. Income (page 1, line 28)"},
        {u"TFmCz11206", u"23", 0, u"Schedule M-2."},
        {u"TFmCz11206", u"35", 0, u"6. Other decreases"},
        {u"TFmCz11206", u"32", 0, u"8. Balance at end of year"},
    };
    for (const Case& c : cases) {
        QString calc = QString::fromUtf16(c.Calc);
        if (calc.front().isDigit())
            calc = Cz1120PgTest_Slot(calc.toInt());
        SCOPED_TRACE((QString::fromUtf16(c.Class) + u' ' + calc).toStdString());
        const std::unique_ptr<TPrintPageForm> page = Cz1120PgTest_Make(QString::fromUtf16(c.Class));
        ASSERT_TRUE(page);
        const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(*page, u"2024"_s);
        ASSERT_TRUE(official);
        const std::vector<const TQoElement*> elements = Cz1120PgTest_ElementsOf(*page, calc);
        ASSERT_GT(int(elements.size()), c.Nth);
        const TOfficialField* field = official->FieldOf(elements[size_t(c.Nth)]->objectName());
        ASSERT_TRUE(field);
        EXPECT_TRUE(field->Label.contains(QString::fromUtf16(c.Label))) << field->Label.toStdString();
        EXPECT_EQ(field->CheckBox, elements[size_t(c.Nth)]->BoolPrint != bpNone);
    }
}

// The demo corporation's pages printed on the IRS's 2024 pages: each value
// read back from the PDF inside its field's box.
TEST_F(Cz1120PagesOfficialMap, TheDemoCorporationsPagesPrintEachValueInItsBox)
{
    TDmCClc& c = *DmCClc;
    ASSERT_GT(c.cePg4TotAssetsD->AsAmount(), 0) << "the demo's balance sheet";
    ASSERT_FALSE(c.cePg3BusActivity->IsEmpty());
    c.cePg3KiOwnCorp->SetBoolean(true);
    c.soiOwnCorp->Clear();
    const int row = c.soiOwnCorp->AddRow();
    c.soiOwnCorp->GetSchItem(row, u"Name"_s)->SetText(u"Harbor Fuel Dock Inc"_s);
    c.soiOwnCorp->GetSchItem(row, u"EIN"_s)->SetText(u"91-2345678"_s);
    c.soiOwnCorp->GetSchItem(row, u"Percent"_s)->SetText(u"60.00"_s);
    c.ceHeader->SetText(c.cePg1Name->Text() + u"   "_s + c.cePg1EIN->Text());
    c.cePg3TotRec->SetBoolean(true);
    c.cePg3CashDist->SetText(u"40000"_s);
    c.cePg3PropDist->SetText(u"2500"_s);
    c.ceSchJ1120LTax->SetText(u"1234"_s);
    c.ceSchJLIFODeferred->SetText(u"910"_s);
    c.ceSchJCh3Withheld->SetText(u"5678"_s);

    QTemporaryDir dir;
    TPrintSettings saved = PrintSettings();
    PrintSettings().ReturnYear = [] { return u"2024"_s; };
    const struct {
        const char16_t* Class;
        void (*Event)(TQoformInfo*);
        std::vector<std::pair<QString, QString>> Shown;  // calc, text read back
    } pages[] = {
        {u"TFmCz11203_24", &TCzPrint::PrintPg3Print,
         {{u"dmCClc.cePg3JTax"_s, FormatAmount(c.cePg3JTax->AsAmount())},
          {u"dmCClc.ceSchJIncomeTax"_s, FormatAmount(c.ceSchJIncomeTax->AsAmount())},
          {u"dmCClc.ceSchJ1120LTax"_s, u"1,234"_s},
          {u"dmCClc.ceSchJLIFODeferred"_s, u"910"_s},
          {u"dmCClc.ceSchJCh3Withheld"_s, u"5,678"_s},
          {u"dmCClc.ceHeader"_s, c.ceHeader->Text().simplified()}}},
        {u"TFmCz11204_18", &TCzPrint::PrintPg4Print,
         {{u"dmCClc.cePg3BusActivity"_s, c.cePg3BusActivity->Text()},
          {Cz1120PgTest_Slot(1), u"Harbor Fuel Dock Inc"_s},
          {Cz1120PgTest_Slot(4), u"60.00"_s}}},
        {u"TFmCz11205_23", &TCzPrint::PrintPg5Print,
         {{Cz1120PgTest_Slot(52), u"40,000"_s}, {Cz1120PgTest_Slot(53), u"Cash & Property:2500"_s}}},
        {u"TFmCz11202_18", [](TQoformInfo*) { DmCommon->ClearPrintElements(); },
         {{u"dmCClc.cePg2CTotDiv"_s, FormatAmount(c.cePg2CTotDiv->AsAmount())}}},
        {u"TFmCz11206", &TCzPrint::PrintPg6Print,
         {{u"dmCClc.cePg4TotAssetsD"_s, FormatAmount(c.cePg4TotAssetsD->AsAmount())},
          {u"dmCClc.cePg4CashB"_s, FormatAmount(c.cePg4CashB->AsAmount())},
          {Cz1120PgTest_Slot(32), FormatAmount(c.cePg4M2Total->AsAmount())}}},
    };
    const QString pictures = qEnvironmentVariable("CZ1120_OFFICIAL_PNG");
    for (const auto& p : pages) {
        const QString name = QString::fromUtf16(p.Class);
        SCOPED_TRACE(name.toStdString());
        p.Event(nullptr);
        const std::unique_ptr<TPrintPageForm> page = Cz1120PgTest_Make(name);
        const QString pdf = dir.filePath(name + u".pdf"_s);
        ASSERT_EQ(PrintOnIRSForm(*page, pdf), QString()) << "the page draws on the IRS's form";
        if (!pictures.isEmpty())
            QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"80"_s, u"-png"_s, pdf, pictures + u'/' + name});
        const TPdfText text = ReadPdfText(pdf);
        ASSERT_EQ(text.Pages, 1);
        const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(*page, u"2024"_s);
        ASSERT_TRUE(official);
        for (const auto& [calc, shown] : p.Shown) {
            SCOPED_TRACE(calc.toStdString());
            ASSERT_FALSE(shown.isEmpty());
            const std::vector<const TQoElement*> elements = Cz1120PgTest_ElementsOf(*page, calc);
            ASSERT_FALSE(elements.empty()) << "the page prints it";
            const TOfficialField* field = official->FieldOf(elements.front()->objectName());
            ASSERT_TRUE(field);
            EXPECT_EQ(WordsInBox(text.Words, 1, field->Box), shown);
            EXPECT_TRUE(WordsWhollyInside(text.Words, 1, field->Box));
        }
    }
    PrintSettings() = saved;
}

}  // namespace
