// The corporation return's print list: which forms print and in which order,
// the forms every return can print, the year-gated forms, batch printing,
// print dates and the copies of the PDFs saved for the client.
#include "modules/corp/module/Ret1120c.h"

#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/ClientBill.h"
#include "host/app/print/ClientBillList_fixture.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm4684calc.h"
#include "host/fedforms/Dm4797.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/DemoDataClient_fixture.h"
#include "host/fedforms/pages/Fm3800LineDetail.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/print/TransRastin.h"
#include "host/app/DmCommon.h"
#include "host/app/print/TransLtr.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A demo corporation opened through the host, its print list built as the
// print commands build it.
class CorpPrintList : public ::testing::Test {
protected:
    // SetUp opens the demo client named by Client() and then swaps the host's print hook for one
    // that records each printed page's description in Printed. The old hook is kept so that
    // TearDown can put it back.
    void SetUp() override
    {
        // Client() is virtual, so the M3 fixture runs these same steps against its own demo
        // client.
        Demo = std::make_unique<TDemoDataClient>(Client(), prCorporation, u'C');
        // If the open fails, the demo's collected messages go into the failure text.
        ASSERT_TRUE(Demo->Open()) << Demo->TakeMessages().toStdString();
        FOldHost = TReturn::HostPrintForm;
        // The hook captures this, so it must not outlive the fixture. TearDown restores the saved
        // hook before the fixture goes.
        TReturn::HostPrintForm = [this](TQoformInfo* page) { Printed << page->Description; };
    }
    // Dm globals and the TfiList singleton live across tests. TearDown therefore restores the
    // print hook, resets the return year on the calc module when it exists, and clears the shared
    // list, so the next test starts from the demo client alone.
    void TearDown() override
    {
        TReturn::HostPrintForm = FOldHost;
        // DmCClc is checked because a test may end before the corporation module set it.
        if (DmCClc)
            DmCClc->SetReturnYear(0);
        // This is the same start-then-move pair the tests use to build a list by hand, here with
        // nothing added between the two calls.
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    virtual QString Client() const { return u"HARBORMA"_s; }

    // Ret() reaches the corporation package's return and casts it. It throws instead of returning
    // null, so a test that uses it fails with a message rather than dereferencing null.
    T1120CReturn& Ret()
    {
        auto* ret = dynamic_cast<T1120CReturn*>(Demo->Api().GetPack(prCorporation)->GetRet());
        if (!ret)
            throw Exception(u"Program 4 is not the corporation module"_s);
        return *ret;
    }
    // Forms() gives the return's form descriptors, the page infos (Input3800, Print7004,
    // PrintSchD) whose events the tests call or replace.
    TCDescriptors& Forms() { return *Ret().Forms(); }
    // Built() rebuilds the list on every call and then reads back the page descriptions. The year
    // test passes all=true so every form of the year is listed.
    QStringList Built(bool all = false)
    {
        Ret().UpdatePrintList(all);
        return Ret().GetPrintable();
    }
    // The print list of the return (full) or of the federal pages of Form
    // 1120 (reduced): its pages, and the non-blank lines of its statement
    // pages, trimmed.
    struct TBuiltStatements {
        // Every page description of the built list, in print order.
        QStringList Pages;
        // Lines read only from image pages whose description starts with the statements prefix
        // chosen below. Each line is trimmed and blank ones are dropped.
        QStringList Text;
    };
    // In the reduced set, only what PrintPrepareF1120FedForms adds between SetupPrinting and
    // MoveToPrintList ends up in the list. In the full set, UpdatePrintList builds the whole
    // return.
    TBuiltStatements BuiltStatements(bool reduced)
    {
        TfiList& list = TfiList::GetInstance();
        if (reduced) {
            list.SetupPrinting(false);
            Ret().PrintPrepareF1120FedForms();
            list.MoveToPrintList();
        } else {
            Ret().UpdatePrintList(false);
        }
        // The prefix is matched with startsWith. In the full set, pages such as "Federal Supp
        // Sch-Pg 1" or "1120H Supp Sch-Pg 1" therefore never count as statements.
        const QString statements = reduced ? u"Federal Supp Sch-Pg "_s : u"Supp Sch-Pg "_s;
        TBuiltStatements built;
        TPrintList& printed = list.PrintList();
        for (int i = 0; i < printed.GetPrintListCount(); ++i) {
            TQoformInfo* page = printed.GetfiPrintForm(i);
            built.Pages << page->Description;
            // Only image pages carry a document whose lines can be read. Other pages add just
            // their description.
            auto* image = dynamic_cast<TImageFormInfo*>(page);
            if (image && page->Description.startsWith(statements))
                for (const QString& line : image->Document()->PageLines(image->Page()))
                    if (!line.trimmed().isEmpty())
                        built.Text << line.trimmed();
        }
        return built;
    }
    // Copies() returns one count per print list index, so the result lines up with the order of
    // the descriptions.
    std::vector<int> Copies()
    {
        std::vector<int> copies;
        for (int i = 0; i < Ret().GetPrintListCount(); ++i)
            copies.push_back(Ret().GetPrintFormCopies(i));
        return copies;
    }

    std::unique_ptr<TDemoDataClient> Demo;
    // Filled by the hook set in SetUp. Tests that print more than once clear it before each print.
    QStringList Printed;

private:
    // The hook that was in place before SetUp. Only SetUp and TearDown touch it.
    std::function<void(TQoformInfo*)> FOldHost;
};

// Runs the same fixture against a second demo client, whose golden list has Schedule M-3 and
// Schedule B.
class CorpPrintListM3 : public CorpPrintList {
protected:
    QString Client() const override { return u"CONTINEN"_s; }
};

// The six pages every golden list starts with. The federal forms test drops the letter with
// mid(1).
const QStringList CorpPrint_Main{u"Transmittal Letter"_s, u"1120 - Page 1"_s, u"1120 - Page 2"_s, u"1120 - Page 3"_s, u"1120 - Page 4"_s,
                                 u"1120 - Page 5"_s};

}  // namespace

// ---------------------------------------------------------------- golden lists

TEST_F(CorpPrintList, TheMarinaPrintsItsFormsInTheOrderOfTheReturn)
{
    const QStringList expected = CorpPrint_Main + QStringList{
        u"1120 - Page 6"_s, u"1120 - Sch G"_s, u"Form 1125-A"_s, u"Form 1125-E"_s, u"4562 Pg 1 - Form 1120"_s,
        u"4562 Pg 2 - Form 1120"_s, u"1120-W"_s, u"Supp Sch-Pg 1"_s, u"Supp Sch-Pg 2"_s};
    // The first build of the marina's return must match the golden list exactly, order included.
    EXPECT_EQ(Built(), expected);
    // Built anew each time: nothing of the last print stays.
    EXPECT_EQ(Built(), expected);
    // An empty message log means no form failed while the list was built.
    EXPECT_EQ(Demo->TakeMessages(), QString());
    // The federal forms' pages are headed with the corporation.
    const TDmCClc& c = *DmCClc;
    // Each federal form header field must equal the matching first-page field of the corporation.
    EXPECT_EQ(DmFed->ceNameOnReturn->Text(), c.cePg1Name->Text());
    EXPECT_EQ(DmFed->ceFEIN->Text(), c.cePg1EIN->Text());
    EXPECT_EQ(DmFed->GenInfo.State, c.ceGenState->Text());
    // The header is the name, three spaces and the EIN, in that order.
    EXPECT_EQ(c.ceHeader->Text(), c.cePg1Name->Text() + u"   "_s + c.cePg1EIN->Text());
}

// The library unloads after a print: what the print left with the host and
// the federal forms holds none of the library's code.
TEST(CorpPrintUnload, TheLibraryGoesAfterAPrintWithoutLeavingItsEventsBehind)
{
    // This test uses no fixture: it closes the client and unloads the package itself, and it never
    // swaps the print hook.
    TDemoDataClient demo(u"HARBORMA"_s, prCorporation, u'C');
    ASSERT_TRUE(demo.Open());
    auto* ret = dynamic_cast<T1120CReturn*>(demo.Api().GetPack(prCorporation)->GetRet());
    ASSERT_NE(ret, nullptr);
    ret->UpdatePrintList(true);
    ASSERT_TRUE(demo.Close());
    // After the unload, the shared print list is expected to be empty and Form 4562's link-form
    // event to be cleared.
    demo.Api().GetPack(prCorporation)->Unload();
    EXPECT_EQ(TfiList::GetInstance().PrintList().GetPrintListCount(), 0);
    // dm4562 and DmFed belong to the federal forms, so they are still there after the corporation
    // library has gone.
    ASSERT_NE(dm4562, nullptr);
    EXPECT_FALSE(dm4562->PrintSetup.OnGetLinkForm);
    // Replaced as the next return replaces it, as the program's end frees it.
    dm4562->PrintSetup = {};
    // The Form 3800 page's button no longer reaches into the library.
    ASSERT_NE(DmFed, nullptr);
    // A local page is put in place of the Form 3800 detail page. If opening the detail page still
    // reached into the library, this page would become the active one.
    TQoformInfo detail;
    // std::exchange installs &detail and hands the old pointer to the guard in one step. The guard
    // puts the old pointer back when the scope ends, including after a failed assertion.
    const QScopeGuard restore([kept = std::exchange(DmFed->FormInfos.Detail3800Line, &detail)] {
        DmFed->FormInfos.Detail3800Line = kept;
    });
    Open3800LineDetail();
    EXPECT_NE(demo.Api().ActivePage(), &detail);
}

TEST_F(CorpPrintListM3, TheManufacturerPrintsScheduleM3WithScheduleB)
{
    const QStringList expected = CorpPrint_Main + QStringList{
        u"1120 - Page 6"_s, u"Sch M-3, Part I"_s, u"Sch M-3, Part 2"_s, u"Sch M-3, Part 3"_s, u"1120 - Sch B"_s,
        u"Form 1125-A"_s, u"1120-W"_s, u"Supp Sch-Pg 1"_s};
    // For this client, the M-3 parts come before Schedule B, and Schedule G and Form 1125-E are
    // not in the list.
    EXPECT_EQ(Built(), expected);
}

TEST_F(CorpPrintList, EveryFormPrintsInTheOrderOfTheReturnByReturnYear)
{
    // The forms of both years, in order; each year's own marked.
    struct CorpPrint_Line {
        const char16_t* Page;
        // Worked example for 2023: a line prints if its Years is 0, 2023 or -2023. Lines marked
        // 2022 or 2024 are skipped. So 2023 lists "3468 p1" once, 2024 lists it once through its
        // 2024 entry, and 2022 lists "Form 3468 p1" instead.
        int Years;  // 0 both, 2022 up to 2022, 2023 from 2023, 2024 from 2024, -2023 2023 only
    };
    // Repeated rows such as the five "Form 1118 Sch H" entries mean that many pages of the same
    // name are expected, in that place.
    const CorpPrint_Line lines[] = {
        {u"1120 - Page 6", 0},     {u"Sch M-3, Part I", 0},   {u"Sch M-3, Part 2", 0},   {u"Sch M-3, Part 3", 0},
        {u"1120 - Sch B", 0},      {u"Sch O p1", 0},          {u"Blank Sch O, p2", 0},   {u"1120 - Sch D", 0},
        {u"1120 - Sch G", 0},      {u"F970 p1", 0},          {u"Form 982", 0},          {u"Form 1118 p1", 2023},
        {u"Form 1118 Sch B", 2023}, {u"Form 1118 Sch C", 2023}, {u"Form 1118 Sch D", 2023}, {u"Form 1118 Sch E p1", 2023},
        {u"Form 1118 Sch E p2", 2023}, {u"Form 1118 Sch G", 2023},
        {u"Form 1118 Sch H", 2023}, {u"Form 1118 Sch H", 2023}, {u"Form 1118 Sch H", 2023}, {u"Form 1118 Sch H", 2023},
        {u"Form 1118 Sch H", 2023}, {u"Form 1118 Sch I", 2023}, {u"Form 1118 Sch I", 2023},
        {u"Form 1118 Sch L", 2023}, {u"Form 1118 Sch L", 2023}, {u"Form 1118 Sch L", 2023},
        {u"Form 1118 Sch L", 2023},
        {u"Form 1125-A", 0},       {u"Form 1125-E", 0},       {u"Form 2220 p1", 0},
        {u"Form 2220 p2", 0},      {u"Form 2439", 0},         {u"F3115 p1", 0},         {u"Form 3468 p1", 2022},   {u"Form 3468 p2", 2022},   {u"Form 3468 p3", 2022},
        {u"3468 p1", -2023},       {u"3468 p1", 2024},        {u"3468 p2", 2024},        {u"3468 p3", 2024},
        {u"3468 p4", 2024},        {u"3468 p5", 2024},        {u"3468 p6", 2024},        {u"3468 p7", 2024},
        {u"3468 p8", 2024},        {u"3468 p9", 2024},        {u"3468 p10", 2024},       {u"3468 p11", 2024},
        {u"Form 3800 p1", 0},      {u"Form 3800 p2", 0},      {u"Form 3800 p3", 2023},
        {u"Form 3800 p4", 2023},   {u"Form 3800 p5", 2023},   {u"Form 3800 p6", 2023},
        {u"Form 3800 Part III", 2022},
        {u"Form 4136 p1", 0},      {u"Form 4136 p2", 0},      {u"Form 4136 p3", 0},      {u"Form 4136 p4", 0},
        {u"Form 4255", 0},         {u"4562 Pg 1 - Form 1120", 0}, {u"4562 Pg 2 - Form 1120", 0},
        {u"Form 4626 p1", 0},      {u"Form 4626 p2", 0},      {u"Form 4626 p3", 0},      {u"Form 4626 p4", 0},
        {u"Form 4626 p5", 0},      {u"Form 4626 p6", 0},      {u"Form 4626 p7", 0},
        {u"Form 4626 p8", 2024},   {u"Form 4626 Sch A", 2024},
        {u"Form 4684 Page 2", 0},  {u"Form 4684 Section C", 0},
        {u"Form 4797 p1", 0},      {u"Form 4797 p2", 0},      {u"Form 5884", 0},
        {u"Form 5884-A", 0},       {u"Form 6252", 0},         {u"Form 6765 p1", 0},      {u"Form 6765 p2", 0},
        {u"Form 7004", 0},         {u"7205", 2023},           {u"7205 p2", 2023},        {u"Form 8283", 0},
        {u"Form 8586", 0},
        {u"Form 8609-A", 0},       {u"Form 8697 p1", 0},      {u"Form 8697 p2", 0},      {u"Form 8824", 0},
        {u"Form 8824 p2", 0},
        {u"Form 8826", 0},         {u"Form 8827", 0},         {u"Form 8844", 0},         {u"Form 8845", 2022},
        {u"Form 8846", 0},         {u"Form 8866", 0},         {u"Form 8879-C", 0},       {u"Form 8881", 0},         {u"Form 8882", 0},
        {u"Form 8916-A p1", 0},    {u"Form 8916-A p2", 0},    {u"Form 8936 p1", 0},      {u"Form 8936 p2", 2022},
        {u"Form 8936 Sch A", 2023},
        {u"Form 8941", 0},         {u"Form 8990 p1", 2023},   {u"Form 8990 p2", 2023},   {u"Form 8994", 0},
        {u"1120-W", 0},            {u"Supp Sch-Pg 1", 0},     {u"Supp Sch-Pg 2", 0},     {u"1120-H", 0},            {u"1120H Supp Sch-Pg 1", 0},
        {u"Amended Letter", 0},    {u"1120X p1", 0},          {u"Blank 1120X pg 2", 0},
    };
    for (const int year : {2022, 2023, 2024}) {
        QStringList expected = CorpPrint_Main;
        for (const CorpPrint_Line& line : lines)
            if (line.Years == 0 || (line.Years == 2022 && year <= 2022) || (line.Years == 2023 && year >= 2023) ||
                (line.Years == 2024 && year >= 2024) || (line.Years == -2023 && year == 2023))
                expected << QString::fromUtf16(line.Page);
        // The calc module and the federal forms each keep their own return year, so both are set
        // before each build.
        DmCClc->SetReturnYear(year);
        // As a client of the year loads: the federal forms serve its year.
        DmFed->ReturnYear = year;
        // all=true asks for every form of the year, not only those with entries.
        EXPECT_EQ(Built(true), expected) << year;
    }
}

// ---------------------------------------------------------------- the rules of the list

TEST_F(CorpPrintList, Form4626PrintsPartOneAndItsListsOnlyWhenTheyHoldEntries)
{
    // Pages 8 and Schedule A of Form 4626 exist only from 2024, so the year is fixed first.
    DmCClc->SetReturnYear(2024);
    TDm4626& f = *Dm4626;
    // Keeps only the Form 4626 pages of a fresh build, in their order.
    const auto form4626 = [this] {
        QStringList pages;
        for (const QString& page : Built())
            if (page.startsWith(u"Form 4626"))
                pages << page;
        return pages;
    };
    EXPECT_EQ(form4626(), QStringList()) << "no entry: no form";
    // A tentative minimum tax alone brings in pages 1, 3, 4 and 6.
    f.ce4626TentMinTax->SetText(u"250000"_s);
    const QStringList always = {u"Form 4626 p1"_s, u"Form 4626 p3"_s, u"Form 4626 p4"_s, u"Form 4626 p6"_s};
    EXPECT_EQ(form4626(), always);

    // EnsureRow(0) makes row 0 exist before its cell is read.
    f.so4626Part1->EnsureRow(0);
    f.so4626Part1->GetSchItem(0, u"L1a")->SetText(u"1200000000"_s);
    for (int row = 0; row < 11; ++row)
        f.so4626CFC->GetSchItem(f.so4626CFC->AddRow(), u"Name")->SetText(u"CFC %1"_s.arg(row + 1));
    f.so4626Members->GetSchItem(f.so4626Members->AddRow(), u"Name")->SetText(u"Harbour Holdings Inc"_s);
    EXPECT_EQ(form4626(), (QStringList{u"Form 4626 p1"_s, u"Form 4626 p2"_s, u"Form 4626 p3"_s, u"Form 4626 p4"_s,
                                       u"Form 4626 p5"_s, u"Form 4626 p5 (2)"_s, u"Form 4626 p6"_s,
                                       u"Form 4626 p7"_s}));

    // An applicable corporation skips Part I: its second page goes, its entries stay.
    f.ce4626Applicable->SetText(u"Y"_s);
    EXPECT_FALSE(form4626().contains(u"Form 4626 p2"_s));
    EXPECT_EQ(f.so4626Part1->GetSchItem(0, u"L1a")->Text(), u"1200000000"_s);

    // Dm4626 is a global and is not reset when the next test opens its client, so the entries set
    // here are cleared.
    f.CalcLayer->ClearCalcElements();
}

// The client bill goes with the return when its box asks for it, made out
// to the corporation as the return names it.
// A preparer who dates letters finds each letter printed with the return
// dated the day it printed, the amended return's letter too.
TEST_F(CorpPrintList, EveryLetterTakesTheDayItPrintedWhenThePreparerDatesLetters)
{
    // The dated-letters setting is saved to the preparer's ini before UpdateLettersWithPrintDate
    // reads it.
    TTransLtrSettings dated;
    dated.DatedLetters = true;
    dated.Save(Demo->Api().GetPreparerIniFile(), Demo->Api().CurrentPreparer());
    DmCommon->cePrintDate->SetText(u"03/04/2025"_s);
    Ret().UpdateLettersWithPrintDate();
    // All three letters are created after the update. Each must come out stamped with the print
    // date set above.
    const std::pair<const char*, std::unique_ptr<TTransLtr>> letters[] = {
        {"transmittal", Rastin::TTransLtrRet::CreateMainLetter()},
        {"wild card", TTransLtr::CreateWildcardLetter()},
        {"amended", Rastin::TTransLtrRet::CreateAmendedLetter()},
    };
    // The name goes into the failure text to show which letter missed the date.
    for (const auto& [name, letter] : letters)
        EXPECT_EQ(letter->StampedDate(), RawDate(u"03/04/2025"_s)) << name;
    EXPECT_EQ(Demo->TakeMessages(), QString());
}

TEST_F(CorpPrintList, TheClientBillPrintsWithTheReturnOnlyWhenItsBoxIsSet)
{
    // The amounts are in cents: 240000 + 15000 = 255000, shown as $2,550.00 below.
    TFDmBill bill;
    bill.Lines = {{u"Preparation of Form 1120"_s, 240000}, {u"Form 7004"_s, 15000}};
    bill.Save();
    DmCClc->cePg1Name->SetText(u"Harbor Marina Holdings Inc"_s);
    // The helper from the client bill fixture is given the bill's box element and a way to rebuild
    // the list. The test then checks the text it returns.
    const QString text = ClientBillListedOnlyWhenAsked(*DmCClc->ceBill, [this] { return Built(); });
    EXPECT_TRUE(text.contains(u"Harbor Marina Holdings Inc"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"$2,550.00"_s)) << text.toStdString();
}

TEST_F(CorpPrintList, Page6IsLeftOutUnderTwoHundredFiftyThousandUnlessAskedFor)
{
    struct CorpPrint_Page6Case {
        const char16_t* SmallReturn;
        const char16_t* ForcePrint;
        bool Listed;
    };
    // A blank total-receipts flag lists page 6. "Y" alone drops it, and the force-print flag
    // brings it back with or without the small-return flag.
    const CorpPrint_Page6Case cases[] = {
        {u"", u"", true},
        {u"Y", u"", false},
        {u"Y", u"Y", true},
        {u"", u"Y", true},
    };
    for (const CorpPrint_Page6Case& c : cases) {
        // Both flags are set on every pass, so no case carries a value into the next one.
        DmCClc->cePg3TotRec->SetText(QString::fromUtf16(c.SmallReturn));
        DmCClc->ceM1ForcePrint->SetText(QString::fromUtf16(c.ForcePrint));
        EXPECT_EQ(Built().contains(u"1120 - Page 6"_s), c.Listed)
            << "small \"" << QString::fromUtf16(c.SmallReturn).toStdString() << "\" forced \""
            << QString::fromUtf16(c.ForcePrint).toStdString() << '"';
    }
}

TEST_F(CorpPrintListM3, PartIAloneWhenScheduleM1ReportsTheReconciliation)
{
    DmCClc->ceM31UseSchM1->SetText(u"Y"_s);
    const QStringList built = Built();
    EXPECT_TRUE(built.contains(u"Sch M-3, Part I"_s));
    for (const QString& page : {u"Sch M-3, Part 2"_s, u"Sch M-3, Part 3"_s})
        EXPECT_FALSE(built.contains(page)) << page.toStdString();
    // Schedule B goes with Part I as the e-file sends it.
    EXPECT_TRUE(built.contains(u"1120 - Sch B"_s));
}

TEST_F(CorpPrintList, Form1120WPrintsFromFiveHundredDollarsOrWithAnOverride)
{
    TDmCClc& c = *DmCClc;
    // Every override is cleared first, so each case tests only the one override it sets.
    for (TCalcElement* entry : {c.ceWEstTaxCred, c.ceWRecapTax, c.ceWFuelTaxCred, c.ceWYrlyPayOvr, c.ceWOvr1,
                                c.ceWOvr2, c.ceWOvr3, c.ceWOvr4})
        entry->SetText(QString());
    struct CorpPrint_WCase {
        const char16_t* TaxableIncome;
        TCalcElement* Override;
        const char16_t* Tax;
        bool Listed;
    };
    // The taxable incomes are chosen so that the computed tax comes out at 499 and 500, one dollar
    // either side of the $500 line. At 499, only an override lists the form.
    const CorpPrint_WCase cases[] = {
        {u"2376", nullptr, u"499", false},
        {u"2380", nullptr, u"500", true},
        {u"2376", c.ceWYrlyPayOvr, u"499", true},
        {u"2376", c.ceWOvr3, u"499", true},
    };
    for (const CorpPrint_WCase& w : cases) {
        c.ceWTaxIncOvr->SetText(QString::fromUtf16(w.TaxableIncome));
        // The override is set to 40 and cleared again after the check, so the next case starts
        // without it.
        if (w.Override)
            w.Override->SetText(u"40"_s);
        const QStringList built = Built();
        EXPECT_EQ(c.ceWEstTaxClc->Text(), QString::fromUtf16(w.Tax));
        EXPECT_EQ(built.contains(u"1120-W"_s), w.Listed) << QString::fromUtf16(w.TaxableIncome).toStdString();
        // This clearing keeps the third case's yearly override out of the fourth case.
        if (w.Override)
            w.Override->SetText(QString());
    }
}

TEST_F(CorpPrintList, FormsAskedForOnTheirPagesJoinTheList)
{
    // Three entries made on their own pages. The expected list gains Form 7004, Form 8879-C, the
    // amended letter and 1120X page 1.
    DmCClc->ceXTotIncRep->SetText(u"6000000"_s);
    Dm7004->ce7004FileIt->SetText(u"Y"_s);
    DmFed->ceEFileIt->SetText(u"Y"_s);
    const QStringList expected = CorpPrint_Main + QStringList{
        u"1120 - Page 6"_s, u"1120 - Sch G"_s, u"Form 1125-A"_s, u"Form 1125-E"_s, u"4562 Pg 1 - Form 1120"_s,
        u"4562 Pg 2 - Form 1120"_s, u"Form 7004"_s, u"Form 8879-C"_s, u"1120-W"_s, u"Supp Sch-Pg 1"_s, u"Supp Sch-Pg 2"_s,
        u"Amended Letter"_s, u"1120X p1"_s};
    EXPECT_EQ(Built(), expected);
}

TEST_F(CorpPrintList, TheClientsFiledFormsAndACasualtyJoinTheListButNotTheEFileAttachment)
{
    // Two change-of-method rows give two F3115 pages. One election row gives F970.
    Dm3115->so3115List->AddRow();
    Dm3115->so3115List->AddRow();
    Dm3115->so970List->AddRow();
    // Two casualties, the first of two pages of properties, and no scheme.
    for (const char16_t* casualty : {u"Storm", u"Theft"}) {
        const int row = Dm4684->so4684->AddRow();
        Dm4684->so4684->GetSchItem(row, u"Casualty"_s)->SetText(QString::fromUtf16(casualty));
    }
    // Five properties on the first casualty and none on the second.
    for (int property = 0; property < 5; ++property)
        Dm4684->Properties(0)->GetSchItem(Dm4684->Properties(0)->AddRow(), u"Basis"_s)->SetText(u"5000"_s);
    // The three lists are globals, so the guard empties them however the test ends.
    const auto clear = qScopeGuard([] {
        Dm3115->so3115List->Clear();
        Dm3115->so970List->Clear();
        Dm4684->so4684->Clear();
    });
    const QStringList built = Built();
    // Gives a page's position in the built list, or -1 when it is absent.
    const auto at = [&built](const char16_t* page) { return built.indexOf(QString::fromUtf16(page)); };
    EXPECT_LT(at(u"1120 - Sch G"), at(u"F970 p1"));
    EXPECT_LT(at(u"F970 p1"), at(u"Form 1125-A"));
    EXPECT_LT(at(u"Form 1125-A"), at(u"F3115 p1"));
    // The second row's page follows the first directly, named with " (2)".
    EXPECT_EQ(at(u"F3115 p1 (2)"), at(u"F3115 p1") + 1);
    EXPECT_LT(at(u"F3115 p1 (2)"), at(u"4562 Pg 1 - Form 1120"));
    // A page for each four properties of each casualty; Section C only
    // with a scheme.
    EXPECT_LT(at(u"4562 Pg 1 - Form 1120"), at(u"Form 4684 Page 2"));
    // At four properties a page, the five properties of the first casualty take two pages and the
    // second casualty takes one. That makes three pages, and no "(4)".
    EXPECT_EQ(at(u"Form 4684 Page 2 (3)"), at(u"Form 4684 Page 2") + 2);
    EXPECT_FALSE(built.contains(u"Form 4684 Page 2 (4)"_s));
    EXPECT_FALSE(built.contains(u"Form 4684 Section C"_s));
    // The list's input page leads to the page of its current line.
    Dm3115->so3115List->SetCurrent(1);
    TQoformInfo* second = Forms().Input3115List->OnGetLinkForm(Forms().Input3115List);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Description, u"F3115 p1 (2)"_s);
    TQoformInfo* election = Forms().Input970List->OnGetLinkForm(Forms().Input970List);
    ASSERT_NE(election, nullptr);
    EXPECT_EQ(election->Description, u"F970 p1"_s);

    // The forms filed apart from the return stay out of its e-file attachment.
    Ret().GeneratingF1120PDF = true;
    const QStringList attachment = Built();
    Ret().GeneratingF1120PDF = false;
    for (const QString& page : {u"F970 p1"_s, u"F3115 p1"_s, u"F3115 p1 (2)"_s})
        EXPECT_FALSE(attachment.contains(page)) << page.toStdString();
    // A casualty is not filed apart from the return, so its page stays in the attachment.
    EXPECT_TRUE(attachment.contains(u"Form 4684 Page 2"_s));
}

TEST_F(CorpPrintList, AFormThatCannotBePreparedIsNamedOnceAndTheRestIsListed)
{
    TQoformInfo* credit = Forms().Input3800;
    // The page's in-use event is kept so it can be restored right after the build, before any
    // assertion can end the test.
    const auto kept = credit->OnGetInUse;
    credit->OnGetInUse = [](TQoformInfo*) -> bool { throw Exception(u"the credit's table is damaged"_s); };
    const QStringList built = Built();
    credit->OnGetInUse = kept;
    // The forms before and after it are listed as ever.
    for (const QString& page : {u"1120 - Page 1"_s, u"Form 1125-A"_s, u"1120-W"_s})
        EXPECT_TRUE(built.contains(page)) << page.toStdString();
    const QString messages = Demo->TakeMessages();
    // The failing form is named exactly once, and the pages on either side of it are still listed.
    EXPECT_EQ(messages.count(u"Form 3800"_s), 1) << messages.toStdString();
    EXPECT_TRUE(messages.contains(u"left out of the printed return"_s)) << messages.toStdString();
}

// ---------------------------------------------------------------- printing

TEST_F(CorpPrintList, BatchPrintsTheReturnOrOnlyTheExtension)
{
    // The batch offers two entries, the return and the extension, indexed from "0".
    Ret().UpdateBatchList();
    ASSERT_EQ(Ret().BatchList.size(), 2);
    EXPECT_TRUE(Ret().BatchList[0].endsWith(u" - Return"_s));
    EXPECT_TRUE(Ret().BatchList[1].endsWith(u" - Extension"_s));

    Dm7004->ce7004FileIt->SetText(u"Y"_s);
    const QStringList whole = Built();
    // Entry "0" prints the whole built list through the hook, in its order.
    Ret().BatchPrintForm(u"0"_s);
    EXPECT_EQ(Printed, whole);

    Printed.clear();
    // The list is rebuilt before each batch print so that Printed only compares against a fresh
    // list.
    Built();
    Ret().BatchPrintForm(u"1"_s);
    EXPECT_EQ(Printed, QStringList{u"Form 7004"_s});

    // An extension not asked for on its page prints when the batch asks.
    Dm7004->ce7004FileIt->SetText(QString());
    Dm7004->ce7004Printed->SetText(QString());
    Printed.clear();
    Built();
    Ret().BatchPrintForm(u"1"_s);
    EXPECT_EQ(Printed, QStringList{u"Form 7004"_s});

    Printed.clear();
    Built();
    // Index "2" is past the two entries and prints nothing. A non-number throws.
    Ret().BatchPrintForm(u"2"_s);
    EXPECT_EQ(Printed, QStringList());
    EXPECT_THROW(Ret().BatchPrintForm(u"Return"_s), Exception);
}

// The extension of a group's common parent goes with the statement of the
// members it covers, in the return and when the batch prints the extension.
TEST_F(CorpPrintList, TheExtensionOfAGroupPrintsItsMembersStatement)
{
    // Dm7004 is global, so the parent flag and member rows are cleared however the test ends.
    const auto clear = qScopeGuard([] {
        Dm7004->ce7004ConsolParent->SetText(QString());
        Dm7004->so7004Members->Clear();
    });
    Dm7004->ce7004FileIt->SetText(u"Y"_s);
    // The common-parent flag together with a member row brings in the members' statement page.
    Dm7004->ce7004ConsolParent->SetText(u"Y"_s);
    const int row = Dm7004->so7004Members->AddRow();
    Dm7004->so7004Members->GetSchItem(row, u"Name"_s)->SetText(u"Harbor Fuel Dock LLC"_s);
    Dm7004->so7004Members->GetSchItem(row, u"EIN"_s)->SetText(u"52-1234567"_s);
    const QStringList built = Built();
    EXPECT_TRUE(built.contains(u"Form 7004"_s));
    EXPECT_TRUE(built.contains(u"7004 supp p1"_s)) << built.join(u", "_s).toStdString();

    Printed.clear();
    Built();
    Ret().BatchPrintForm(u"1"_s);
    EXPECT_EQ(Printed, (QStringList{u"Form 7004"_s, u"7004 supp p1"_s}));

    // An extension not asked for on its page prints with its statement
    // when the batch asks for it.
    Dm7004->ce7004FileIt->SetText(QString());
    Dm7004->ce7004Printed->SetText(QString());
    Printed.clear();
    Built();
    Ret().BatchPrintForm(u"1"_s);
    EXPECT_EQ(Printed, (QStringList{u"Form 7004"_s, u"7004 supp p1"_s}));

    // A page another module freed after the list was made is passed over
    // and the extension still goes with its statement.
    TfiList& list = TfiList::GetInstance();
    auto freed = std::make_unique<TQoformInfo>();
    freed->Description = u"Schedule G"_s;
    list.SetupPrinting(false);
    list.Add(freed.get());
    list.Add(Forms().Print7004);
    list.MoveToPrintList();
    freed.reset();
    Printed.clear();
    Ret().BatchPrintForm(u"1"_s);
    EXPECT_EQ(Printed, (QStringList{u"Form 7004"_s, u"7004 supp p1"_s}));

    // Without line 3 the members are kept and not printed.
    Dm7004->ce7004ConsolParent->SetText(QString());
    EXPECT_FALSE(Built().contains(u"7004 supp p1"_s));
}

TEST_F(CorpPrintList, TheFirstCopyOfTheExtensionKeepsItsFiguresFromThenOn)
{
    Dm7004->ce7004FileIt->SetText(u"Y"_s);
    Dm7004->ce7004Printed->SetText(QString());
    Built();
    // Two copies are asked for. Each PrintAll call prints the list once, so page 1 is printed
    // twice in total.
    Ret().SetCopies(2);
    // false marks a copy that is not the first, which must not mark the extension as printed.
    Ret().PrintAll(false);
    EXPECT_FALSE(Dm7004->Printed()) << "a copy that is not the first records nothing";
    Ret().PrintAll(true);
    EXPECT_TRUE(Dm7004->Printed());
    // After printing, every page's copy count reads 0.
    EXPECT_EQ(Copies(), std::vector<int>(Ret().GetPrintListCount(), 0));
    EXPECT_EQ(Printed.count(u"1120 - Page 1"_s), 2);
}

TEST_F(CorpPrintList, ThePdfOfEachReturnHoldsOnlyItsOwnPages)
{
    // Six hand-made form pages in a fixed order. The expected copy vectors below follow that order
    // index for index.
    std::vector<std::unique_ptr<TQoformInfo>> pages;
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    for (const QString& description : {u"1120 - Page 1"_s, u"1120-H"_s, u"Form 7004"_s, u"7004 supp"_s,
                                       u"Transmittal Letter"_s, u"Supp Sch-Pg 1"_s}) {
        auto page = std::make_unique<TQoformInfo>();
        page->Kind = pkForm;
        page->Description = description;
        list.Add(page.get());
        pages.push_back(std::move(page));
    }
    list.MoveToPrintList();
    // Set points at the return's setter for one PDF, called with a null set-up.
    struct CorpPrint_PdfCase {
        const char* Return;
        void (T1120CReturn::*Set)(TPrintReturnSetup*);
        std::vector<int> Copies;
    };
    // For the 1120, page 1, the letter and the statement page get one copy each. The 1120-H gets
    // only its own page, and the 7004 gets its form and its statement.
    const CorpPrint_PdfCase cases[] = {
        // Without the set-up the letter is the return's like any page.
        {"1120", &T1120CReturn::Set1120PDFReturnCopies, {1, 0, 0, 0, 1, 1}},
        {"1120-H", &T1120CReturn::Set1120HPDFReturnCopies, {0, 1, 0, 0, 0, 0}},
        {"7004", &T1120CReturn::Set7004PDFReturnCopies, {0, 0, 1, 1, 0, 0}},
    };
    for (const CorpPrint_PdfCase& c : cases) {
        // Three copies are set before every case, so each setter starts from the same counts and
        // replaces them with 1 or 0.
        Ret().SetCopies(3);
        (Ret().*c.Set)(nullptr);
        EXPECT_EQ(Copies(), c.Copies) << c.Return;
    }
}

// The rows past Form 4562's room print once, among the 1120's statements:
// in the full set after the return's forms, and in the reduced set that goes
// with the federal pages of Form 1120.
TEST_F(CorpPrintList, Form4562RowsPastItsRoomPrintOnceAmongTheStatementsOfBothSets)
{
    // The same checks run on the full set and then on the reduced set of the federal pages.
    for (const bool reduced : {false, true}) {
        const auto [pages, text] = BuiltStatements(reduced);
        EXPECT_TRUE(pages.filter(u"4562 Supp Schs"_s).isEmpty()) << reduced << ": " << pages.join(u", "_s).toStdString();
        EXPECT_TRUE(pages.contains(u"4562 Pg 1 - Form 1120"_s)) << reduced;
        const qsizetype form = text.indexOf(u"Form 4562 - Form 1120"_s);
        // The heading must be found and must not be the first statement line.
        ASSERT_GT(form, 0) << reduced << "\n" << text.join(u"\n"_s).toStdString();
        EXPECT_EQ(text[form + 1], u"Line 26 - Property used more than 50% in a qualified business use (continued)"_s);
        // The vehicles continuation starts right under the last repeat of the Form 4562 heading.
        EXPECT_EQ(text.indexOf(u"Lines 30 to 36 - Information on use of vehicles (continued)"_s),
                  text.lastIndexOf(u"Form 4562 - Form 1120"_s) + 1);
        // The first and the last row past line 26's three, each once.
        for (const QString& row : {u"Heavy SUV, yard  06/03/24"_s, u"Cargo van #6     07/11/20"_s})
            EXPECT_EQ(text.filter(row).size(), 1) << reduced << ": " << row.toStdString();
    }
}

// Form 4797's page 1 holds four sales of line 2 and four of line 10: the
// rest print once, among the statements of the full set that goes with the
// page, and neither on a statement of their own nor in the reduced set of
// the federal pages, which carry no Form 4797.
TEST_F(CorpPrintList, Form4797SalesPastPageOnePrintOnceAmongTheFullSetsStatements)
{
    // Form 4797 is reached through the federal forms' global, so the test stops if it is not
    // loaded.
    ASSERT_TRUE(Dm4797);
    TCalcSchedule* items = Dm4797->so4797Sch;
    const auto cleared = qScopeGuard([items] { items->Clear(); });
    // Adds one sale sold 06/01/24 for 12500 at a cost of 10000. The acquired date decides which
    // line the sale falls on.
    const auto sale = [items](const QString& description, const QString& acquired) {
        const int row = items->AddRow();
        const std::pair<const char16_t*, QString> cells[] = {
            {u"Description", description}, {u"DateAcq", acquired}, {u"Sold", u"06/01/24"_s},
            {u"SalesPrice", u"12500"_s},   {u"Cost", u"10000"_s}};
        for (const auto& [column, text] : cells)
            items->GetSchItem(row, QStringView(column))->SetText(text);
    };
    for (int k = 1; k <= 6; ++k)
        sale(u"Dock lot %1"_s.arg(k), u"01/01/15"_s);
    for (int k = 1; k <= 5; ++k)
        sale(u"Rental skiff %1"_s.arg(k), u"01/01/24"_s);
    for (const bool reduced : {false, true}) {
        const auto [pages, text] = BuiltStatements(reduced);
        EXPECT_TRUE(pages.filter(u"4797 Supp Schs"_s).isEmpty()) << reduced << ": " << pages.join(u", "_s).toStdString();
        // Form 4797 page 1 belongs only to the full set.
        EXPECT_EQ(pages.contains(u"Form 4797 p1"_s), !reduced) << pages.join(u", "_s).toStdString();
        if (reduced) {
            // The reduced set has no Form 4797, so none of its sales appear among its statements.
            EXPECT_TRUE(text.filter(u"Dock lot"_s).isEmpty()) << text.join(u"\n"_s).toStdString();
            continue;
        }
        const QString joined = text.join(u"\n"_s);
        const qsizetype line2 = text.indexOf(u"Line 2 - Sales of property held more than 1 year (continued)"_s);
        const qsizetype line10 = text.indexOf(u"Line 10 - Ordinary gains and losses (continued)"_s);
        ASSERT_GT(line2, 0) << joined.toStdString();
        ASSERT_GT(line10, line2) << joined.toStdString();
        EXPECT_EQ(text[line2 - 1], u"Form 4797 - Sales of Business Property"_s);
        // Sales 5 and 6 of line 2 and sale 5 of line 10, each once under its
        // line; the four on page 1 not again.
        const struct {
            QString Sale;
            int Count;
        } rows[] = {{u"Dock lot 4 "_s, 0}, {u"Dock lot 5 "_s, 1}, {u"Dock lot 6 "_s, 1},
                    {u"Rental skiff 4 "_s, 0}, {u"Rental skiff 5 "_s, 1}};
        for (const auto& row : rows)
            EXPECT_EQ(text.filter(row.Sale).size(), row.Count) << row.Sale.toStdString() << "\n" << joined.toStdString();
        EXPECT_GT(text.indexOf(text.filter(u"Rental skiff 5 "_s).value(0)), line10);
        EXPECT_LT(text.indexOf(text.filter(u"Dock lot 6 "_s).value(0)), line10);
        // The sale price is printed with a thousands separator.
        EXPECT_TRUE(text.filter(u"Dock lot 5 "_s).value(0).contains(u"12,500"_s)) << joined.toStdString();
    }
}

TEST_F(CorpPrintList, FederalFormsPrintedWithTheMainPagesNameThem)
{
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    // The names come back joined by "$", with a "$" at each end.
    const QString names = Ret().PrintPrepareF1120FedForms();
    list.MoveToPrintList();
    EXPECT_EQ(names, u"$1120 - Page 1$1120 - Page 2$1120 - Page 3$1120 - Page 4$1120 - Page 5$"_s);
    // The first six built pages are the main pages without the letter, followed by page 6.
    EXPECT_EQ(Ret().GetPrintable().mid(0, 6), CorpPrint_Main.mid(1) + QStringList{u"1120 - Page 6"_s});

    Dm7004->ce7004FileIt->SetText(u"Y"_s);
    list.SetupPrinting(false);
    // With the extension filed, its name ends the returned string and its page joins the list.
    EXPECT_TRUE(Ret().PrintPrepareF1120FedForms().endsWith(u"$Form 7004$"_s));
    list.MoveToPrintList();
    EXPECT_TRUE(Ret().GetPrintable().contains(u"Form 7004"_s));
}

TEST_F(CorpPrintList, ScheduleDPrintsOnTheFederalLibrarysPageWithItsEvent)
{
    TQoformInfo* schD = Forms().PrintSchD;
    // Schedule D uses the federal library's form class, and its page is filled by its print event.
    EXPECT_EQ(schD->GetFormClass(), u"TFmz1120D"_s);
    EXPECT_TRUE(schD->OnPrint) << "the page is filled when it prints";
}
