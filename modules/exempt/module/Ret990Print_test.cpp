// Printing the exempt-organization return: what its print list holds besides
// the form pages, copies, print dates, batch printing, PDF copies and the
// module menu's print commands.
#include "modules/exempt/module/Ret990.h"

#include "host/app/DmCommon.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/ClientBill.h"
#include "host/app/print/ClientBillList_fixture.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/app/print/TransLtr.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/module/MenuVelmo.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/print/Trans990.h"
#include "modules/exempt/schedules/Dm990SchMCalc.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Every test opens the demo client and swaps the host's page printing for a recorder. TearDown
// restores the host's routine and empties the print list.
class Printing990 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Demo.Open());
        // The host's routine is kept so TearDown can put it back: the swapped routine captures
        // this fixture, which does not outlive the test.
        FOldHost = TReturn::HostPrintForm;
        // What reaches the host's printing, page by page, and which return
        // the module was making then.
        TReturn::HostPrintForm = [this](TQoformInfo* page) {
            // The failing page throws before it is recorded, so Printed never holds it; PDF
            // failure tests rely on that.
            if (FailOn == page->Description)
                throw Exception(u"The printer ran out of paper at \"%1\""_s.arg(page->Description));
            Printed << page->Description;
            // The return being made is noted with each page, so a test can see which return a menu
            // command printed as.
            WhichReturn << Ret().WhichReturn;
            // A sheet on the job, when there is one, so that a PDF has pages.
            if (DrawSheets && TPrintJob::Current()) {
                // One blank sheet per recorded page is drawn on the current job. This makes
                // PdfPageCount of the output match Printed's size.
                TBlankFormInfo sheet(nullptr, page->Description, u"2024"_s);
                sheet.Kind = pkForm;
                TPrintJob::Current()->PrintForm(&sheet);
            }
        };
    }
    void TearDown() override
    {
        TReturn::HostPrintForm = FOldHost;
        // Beginning a list and moving it with nothing added leaves the print list empty. The
        // test's own pages, freed with the fixture, must not stay listed.
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }

    T990Return& Ret() { return Demo.Return(); }

    // A page the test owns, as a print preparation makes them.
    TQoformInfo* Page(const QString& description)
    {
        // The fixture owns these pages through FPages. The print list only points at them, as it
        // does at the pages a preparation makes.
        auto page = std::make_unique<TQoformInfo>();
        page->Kind = pkForm;
        page->Description = description;
        FPages.push_back(std::move(page));
        return FPages.back().get();
    }
    // Makes these pages the print list, one copy each.
    void List(const std::vector<TQoformInfo*>& pages)
    {
        // The same order UpdatePrintList uses: begin the list, add the pages, then make them the
        // print list.
        TfiList& list = TfiList::GetInstance();
        list.SetupPrinting(false);
        for (TQoformInfo* page : pages)
            list.Add(page);
        list.MoveToPrintList();
    }
    // Copy counts by print-list index, in list order, so they can be compared against a whole
    // vector.
    std::vector<int> Copies()
    {
        std::vector<int> copies;
        for (int i = 0; i < Ret().GetPrintListCount(); ++i)
            copies.push_back(Ret().GetPrintFormCopies(i));
        return copies;
    }
    // The all-forms request is set only for this one build. What comes back are the descriptions
    // of the printable pages.
    QStringList Built(bool all = false)
    {
        TfiList::GetInstance().SetAllFormsRequested(all);
        Ret().UpdatePrintList();
        TfiList::GetInstance().SetAllFormsRequested(false);
        return Ret().GetPrintable();
    }
    // The extension row of the 990 family, filed.
    int File8868(const QString& prog = {})
    {
        // A row with an empty program is the 990's extension and "T" the 990-T's, the same ids
        // PrintForm looks up for "(990)" and "(990T)" pages. Returns the row so a test can read
        // its Printed item.
        TCalcSchedule* rows = Dm8868->so8868;
        const int row = rows->AddRow();
        rows->GetSchItem(row, u"ID")->SetText(TDm8868::GetProgAndExtID(prog));
        rows->GetSchItem(row, u"FileIt")->SetText(u"Y"_s);
        return row;
    }

    TDemo990Client Demo;
    QStringList Printed;
    QStringList WhichReturn;
    QString FailOn;
    // Paper prints are only recorded: the tests have no printer.
    bool DrawSheets = true;

private:
    std::function<void(TQoformInfo*)> FOldHost;
    std::vector<std::unique_ptr<TQoformInfo>> FPages;
};

// ---------------------------------------------------------------- the list

TEST_F(Printing990, TheExtensionAndTheAuthorizationFollowTheReturnsPages)
{
    File8868();
    DmFed->ceEFileIt->SetText(u"Y"_s);
    // Clearing the 990-N answer makes UpdatePrintList take Update990List rather than adding the
    // 990-N page alone.
    DmNClc->ce990NQualifies->SetText(QString());
    const QStringList list = Built();
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(list.first(), u"Transmittal Letter"_s);
    const qsizetype schO = list.indexOf(u"Sch O - Page 1"_s);
    const qsizetype extension = list.indexOf(u"Form 8868 (990)"_s);
    const qsizetype authorization = list.indexOf(u"Form 8879-TE (990)"_s);
    ASSERT_GE(schO, 0);
    // UpdatePrintList adds the return's pages (ending with Schedule O), then PrintPrepare8868,
    // then the authorizations. That gives Sch O < 8868 < 8879.
    EXPECT_GT(extension, schO) << list.join(u", ").toStdString();
    EXPECT_GT(authorization, extension) << list.join(u", ").toStdString();
    EXPECT_GE(list.indexOf(u"Form 8879-TE (8868 for 990)"_s), 0);

    // The e-file set-up printing one authorization: that one alone.
    Ret().SetSpecificPageID(u"990EZ"_s);
    // The page id is cleared at the end of the test even if a later step throws, so the return is
    // not left printing one authorization.
    const auto forget = qScopeGuard([this] { Ret().SetSpecificPageID(QString()); });
    const QStringList one = Built();
    EXPECT_TRUE(one.contains(u"Form 8879-TE (990EZ)"_s));
    EXPECT_FALSE(one.contains(u"Form 8879-TE (990)"_s));
    EXPECT_FALSE(one.contains(u"Form 8879-TE (8868 for 990)"_s));

    // A page a preparation cannot make stops the list with its reason, and
    // what was prepared before is still the print list.
    Ret().SetSpecificPageID(u"8868X"_s);
    // The unknown id throws out of UpdatePrintList. Its scope guard still moves the pages prepared
    // so far, the extension among them, into the print list.
    try {
        Built();
        ADD_FAILURE() << "an unknown authorization was printed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"unknown SpecificPageID (8868X)"_s);
    }
    EXPECT_TRUE(Ret().GetPrintable().contains(u"Form 8868 (990)"_s));
}

// The client bill goes with the return when its box asks for it, made out
// to the organization as the return names it.
TEST_F(Printing990, TheClientBillPrintsWithTheReturnOnlyWhenItsBoxIsSet)
{
    TFDmBill bill;
    // The two lines total 150000 + 25000 = 175000, which the bill is expected to show as
    // $1,750.00.
    bill.Lines = {{u"Preparation of Form 990"_s, 150000}, {u"Schedule A"_s, 25000}};
    bill.Save();
    DmNClc->ceGenName->SetText(u"Demo Foundation for the Arts"_s);
    // The helper gets Built so that it can rebuild the print list with the bill's box set and
    // cleared.
    const QString text = ClientBillListedOnlyWhenAsked(*DmNClc->ceBill, [this] { return Built(); });
    EXPECT_TRUE(text.contains(u"Demo Foundation for the Arts"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"$1,750.00"_s)) << text.toStdString();
}

TEST_F(Printing990, ScheduleMsPartIIPrintsOnlyWithTheSchedule)
{
    // An explanation of line 33 kept from a year the schedule was filed.
    TCalcSchedule* notes = DmFed->soNotes;
    const int row = notes->AddRow();
    // The explanation keyed to Schedule M is what would make Schedule M's statements list.
    // Update990List prepares them only inside its Schedule M branch, so with the schedule unused
    // they must be absent.
    notes->GetSchItem(row, u"FormID")->SetText(TDm990SchM::ZeroAmountKey);
    notes->GetSchItem(row, u"Explanation")->SetText(u"Volunteer hours are not reported."_s);
    DmNClc->cersNonCash->SetText(u"N"_s);
    DmNClc->cersArtContributions->SetText(u"N"_s);
    QStringList list = Built();
    EXPECT_FALSE(list.contains(u"Sch M p1"_s)) << list.join(u", ").toStdString();
    EXPECT_FALSE(list.contains(u"Sch M - Supp 1"_s)) << list.join(u", ").toStdString();

    // A non-cash contribution puts the schedule in use; its page 1 and then its supplemental page
    // follow directly.
    DmNClc->cersNonCash->SetText(u"Y"_s);
    list = Built();
    const qsizetype page1 = list.indexOf(u"Sch M p1"_s);
    ASSERT_GE(page1, 0) << list.join(u", ").toStdString();
    EXPECT_EQ(list.indexOf(u"Sch M - Supp 1"_s), page1 + 1) << list.join(u", ").toStdString();
}

// The client's changes of method and LIFO elections are filed on paper only:
// a page for each line of their lists, after the return's own pages and
// before the extension, whichever return of the family is printed.
TEST_F(Printing990, EachFormOfTheClients3115And970ListsPrintsWithTheReturn)
{
    ASSERT_NE(Dm3115, nullptr);
    // Both extensions are filed so that a "Form 8868" page exists whichever return type is built
    // below.
    File8868();
    File8868(u"T"_s);
    const QStringList before = Built();
    for (const QString& page : {u"F970 p1"_s, u"F3115 p1"_s})
        EXPECT_FALSE(before.contains(page)) << "no form of the list: " << before.join(u", ").toStdString();
    // Before any row is added, neither list's input page is in use, so nothing of them prints.
    EXPECT_FALSE(Demo.Forms().Input3115List->InUse());
    EXPECT_FALSE(Demo.Forms().Input970List->InUse());

    const auto add = [](TCalcSchedule* list, const QString& column, const QString& text) {
        list->GetSchItem(list->AddRow(), column)->SetText(text);
    };
    add(Dm3115->so3115List, u"DCN"_s, u"7"_s);
    add(Dm3115->so970List, u"FirstYear"_s, u"2023"_s);
    // Two 970 rows give two 970 pages, the second named with "(2)"; the one 3115 row gives one
    // page.
    add(Dm3115->so970List, u"FirstYear"_s, u"2024"_s);
    EXPECT_TRUE(Demo.Forms().Input3115List->InUse());
    EXPECT_TRUE(Demo.Forms().Input970List->InUse());

    struct TCase {
        const char16_t *ReturnType, *LastOfReturn;
    };
    // For each return type, the case names the last page of the return's own pages. The two spaces
    // in "990-T  Page 2" are part of that page's description.
    for (const TCase& c : {TCase{u"990", u"Sch O - Page 1"}, TCase{u"990T", u"990-T  Page 2"}}) {
        DmNClc->ceGenReturnType->SetText(QString::fromUtf16(c.ReturnType));
        const QStringList list = Built();
        SCOPED_TRACE(list.join(u", ").toStdString());
        const qsizetype first970 = list.indexOf(u"F970 p1"_s);
        ASSERT_GE(first970, 0) << "Form 970 is not printed";
        EXPECT_GT(first970, list.indexOf(QString::fromUtf16(c.LastOfReturn)));
        // PrintPrepare970 runs before PrintPrepare3115s, and both run before PrintPrepare8868. The
        // order is therefore both 970 pages, the 3115, then the extension.
        EXPECT_EQ(list.mid(first970, 3), (QStringList{u"F970 p1"_s, u"F970 p1 (2)"_s, u"F3115 p1"_s}));
        const auto extension = std::find_if(list.begin(), list.end(),
                                            [](const QString& page) { return page.startsWith(u"Form 8868"); });
        ASSERT_NE(extension, list.end());
        // The first extension page must come at first970 + 3, right after the three list pages
        // with nothing between.
        EXPECT_EQ(extension - list.begin(), first970 + 3);
    }
}

TEST_F(Printing990, TheWorksheetsOfA990TPrintLastAndOnlyFor990Ts)
{
    // UpdateWorksheetList returns at once for a 990, so even with every form requested a trust's
    // worksheets are absent.
    Dm990T->ceGenTaxedAs->SetText(u"Trust"_s);
    EXPECT_FALSE(Built(true).contains(u"Sch D, Tax ws"_s)) << "a 990 has no worksheets";
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    const QStringList list = Built(true);
    ASSERT_GE(list.size(), 2);
    // For a 990-T trust with every form requested, the tax worksheet and then the 1250 worksheet
    // are the list's last two pages.
    EXPECT_EQ(list.mid(list.size() - 2), (QStringList{u"Sch D, Tax ws"_s, u"Sch D 1250 Gain ws"_s}));
}

// ---------------------------------------------------------------- copies

TEST_F(Printing990, PrintAllPrintsEachPageWithACopyLeftOnceAndUsesItUp)
{
    // Each case sets copies per page, runs PrintAll once, and checks what printed and what copies
    // remain.
    struct TCase {
        std::vector<int> Before;
        QStringList Printed;
        std::vector<int> After;
    };
    // In the first case, One has 2 copies and prints once, leaving 1. Two has 0 and is skipped.
    // Three prints once, going 1 to 0.
    const TCase cases[] = {
        {{2, 0, 1}, {u"One"_s, u"Three"_s}, {1, 0, 0}},
        {{1, 1, 1}, {u"One"_s, u"Two"_s, u"Three"_s}, {0, 0, 0}},
        {{0, 0, 0}, {}, {0, 0, 0}},
    };
    for (const TCase& c : cases) {
        List({Page(u"One"_s), Page(u"Two"_s), Page(u"Three"_s)});
        for (int i = 0; i < 3; ++i)
            Ret().SetPrintFormCopies(i, c.Before[size_t(i)]);
        Printed.clear();
        Ret().PrintAll(false);
        EXPECT_EQ(Printed, c.Printed);
        EXPECT_EQ(Copies(), c.After);
    }
    // PrintAll's scope guard clears the before-page routine once the run ends.
    EXPECT_FALSE(Ret().OnBeforePrintPage) << "the divider routine outlived the run";
}

TEST_F(Printing990, APageSentToThePrinterAloneUsesUpOneOfItsCopies)
{
    TQoformInfo* first = Page(u"One"_s);
    TQoformInfo* second = Page(u"Two"_s);
    List({first, second, Page(u"Three"_s)});
    Ret().SetPrintFormCopies(0, 1);
    Ret().SetPrintFormCopies(1, 0);
    for (int i = 0; i < 2; ++i) {
        // The first call prints One and uses its only copy; the loop's second round finds it at
        // zero and prints nothing.
        Ret().PrintOutPageToPrinter(first);
        // Two starts at zero copies, so neither call prints it.
        Ret().PrintOutPageToPrinter(second);
    }
    EXPECT_EQ(Printed, QStringList{u"One"_s}) << "a page without a copy left went out";
    // Three was never sent and keeps the one copy List gave it.
    EXPECT_EQ(Copies(), (std::vector<int>{0, 0, 1}));
}

TEST_F(Printing990, TwoWorksheetsInOneRunGetOneDividerAndEachCopyItsOwn)
{
    List({Page(u"990-T  Page 1"_s), Page(u"Sch D, Tax ws"_s), Page(u"990T ws p1"_s), Page(u"Sch D 1250 Gain ws"_s)});
    // Each page gets two copies, so two PrintAll runs each print one copy of every page.
    Ret().SetCopies(2);
    Ret().PrintAll(true);
    // The divider goes out once, before the first worksheet of the run, and is not a page of the
    // print list.
    EXPECT_EQ(Printed, (QStringList{u"990-T  Page 1"_s, u"WS Divider"_s, u"Sch D, Tax ws"_s, u"990T ws p1"_s,
                                    u"Sch D 1250 Gain ws"_s}));
    Printed.clear();
    // PrintAll resets the divider flag at its start, so the second run prints its own divider.
    Ret().PrintAll(false);
    EXPECT_EQ(Printed.count(u"WS Divider"_s), 1) << "the second copy has its divider too";

    // Worksheet copies apart from the return's.
    Ret().SetCopies(1);
    // The three pages IsWorksheet matches (the "990T ws p" prefix and the two Schedule D worksheet
    // names) go to zero; the 990-T page keeps one copy.
    Ret().SetWorksheetCopies(0);
    EXPECT_EQ(Copies(), (std::vector<int>{1, 0, 0, 0}));
    Printed.clear();
    Ret().PrintAll(true);
    EXPECT_EQ(Printed, QStringList{u"990-T  Page 1"_s}) << "no divider without a worksheet";
}

TEST_F(Printing990, ABatchPrintsTheReturnWithoutTheBillOrTheExtensionAlone)
{
    // The batch entries are in a fixed order; BatchPrintForm takes the entry's index as text.
    Ret().UpdateBatchList();
    EXPECT_EQ(Ret().BatchList,
              (QStringList{u"990T - Return"_s, u"990T - Extension"_s, u"990 - Return"_s, u"990 - Extension"_s}));
    struct TCase {
        QString Entry;
        QStringList Printed;
    };
    const QStringList all{u"Transmittal Letter"_s, u"990 - Page 1"_s, u"Form 8868 (990)"_s, u"8868 Supp Schs p1"_s};
    const QStringList extension{u"Form 8868 (990)"_s, u"8868 Supp Schs p1"_s};
    // Entries 0 and 2 print everything but the client bill, whose copy is set to zero. Entries 1
    // and 3 print only the pages Is8868Page matches. "4" is a number with no case, and "x" is not
    // a number, so neither prints anything.
    const TCase cases[] = {
        {u"0"_s, all}, {u"2"_s, all}, {u"1"_s, extension}, {u"3"_s, extension}, {u"4"_s, {}}, {u"x"_s, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Entry.toStdString());
        List({Page(u"Transmittal Letter"_s), Page(u"990 - Page 1"_s), Page(u"Form 8868 (990)"_s),
              Page(u"8868 Supp Schs p1"_s), Page(u"Client Bill"_s)});
        // Menu copies are zeroed before each entry, so the check after it sees only what that
        // entry set; only the extension entries set one copy.
        FmMenu()->SetMenuFormCopies(0);
        Printed.clear();
        Ret().BatchPrintForm(c.Entry);
        EXPECT_EQ(Printed, c.Printed);
        EXPECT_EQ(FmMenu()->Copies, c.Printed == extension ? 1 : 0);
    }
}

TEST_F(Printing990, PDFCopiesHoldTheReturnOrTheExtension)
{
    const auto make = [this] {
        List({Page(u"Transmittal Letter"_s), Page(u"990 - Page 1"_s), Page(u"Form 8868 (990)"_s),
              Page(u"8868 Supp Schs p1"_s), Page(u"Wild card letter"_s), Page(u"Client Bill"_s),
              Page(u"Form 8879-TE (8868 for 990)"_s)});
        Ret().SetCopies(3);
    };
    TPrintReturnSetup setup;
    make();
    // Every page gets one copy. The setup then zeroes the letters and the bill, and the loop
    // zeroes the extension pages. The 8868 authorization is not an extension page by Is8868Page
    // and keeps its copy.
    Ret().Set990and990TPDFReturnCopies(&setup);
    EXPECT_EQ(Copies(), (std::vector<int>{0, 1, 0, 0, 0, 0, 1}));
    make();
    // Every page goes to zero first, then only the two extension pages get one copy. The setup is
    // not used.
    Ret().Set8868PDFReturnCopies(&setup);
    EXPECT_EQ(Copies(), (std::vector<int>{0, 0, 1, 1, 0, 0, 0}));
}

// ---------------------------------------------------------------- print dates

TEST_F(Printing990, TheFirstPageOfAReturnPrintedWithADateRecordsThePrint)
{
    const TNDescriptors& f = Demo.Forms();
    const QString today = QDate::currentDate().toString(u"MM/dd/yyyy"_s);
    // Page 2 is not a page that records a date, and page 1 without the date flag is not the copy
    // that counts.
    Ret().PrintForm(f.PrintPage2, true);
    Ret().PrintForm(f.PrintPage1, false);
    EXPECT_TRUE(Demo.Api().GetPrintDates(fpd990).isEmpty()) << "not the first page, or not the copy that counts";
    // The 990-EZ's first page records the 990's print date just as the 990's page 1 does.
    Ret().PrintForm(f.PrintZ1, true);
    EXPECT_EQ(Demo.Api().GetPrintDates(fpd990), QStringList{today});
    EXPECT_TRUE(Demo.Api().GetPrintDates(fpd990T).isEmpty());
    Ret().PrintForm(f.PrintT1, true);
    EXPECT_EQ(Demo.Api().GetPrintDates(fpd990T), QStringList{today});
    // Recording a date is extra to printing: TReturn::PrintForm sends all four pages.
    EXPECT_EQ(Printed.size(), 4) << "every page printed";
}

TEST_F(Printing990, An8868PrintedWithADateMarksItsRowPrintedOnce)
{
    const int row = File8868();
    const int other = File8868(u"T"_s);
    ICalcElement* printed = Dm8868->so8868->GetSchItem(row, u"Printed");
    TQoformInfo* page = Page(u"Form 8868 (990)"_s);

    // Without the date flag, PrintForm returns before looking at the extension rows.
    Ret().PrintForm(page, false);
    EXPECT_FALSE(printed->AsBoolean()) << "not the copy that counts";
    Ret().PrintForm(page, true);
    EXPECT_TRUE(printed->AsBoolean());
    EXPECT_FALSE(Dm8868->so8868->GetSchItem(other, u"Printed")->AsBoolean()) << "the 990-T's extension";

    // The return is marked unchanged before the second print. Because the row already reads
    // printed, PrintForm does not set it again.
    DmNClc->df990->SetModified(false);
    Ret().PrintForm(page, true);
    EXPECT_TRUE(printed->AsBoolean());
    EXPECT_FALSE(DmNClc->df990->Modified()) << "printing it again changed the return";

    // The 990-T's extension, printed while the return is a 990.
    Ret().PrintForm(Page(u"Form 8868 (990T)"_s), true);
    EXPECT_TRUE(Dm8868->so8868->GetSchItem(other, u"Printed")->AsBoolean());
}

TEST_F(Printing990, TheLettersTakeTheDayTheyPrintOnlyWhenThePreparerDatesLetters)
{
    // Letters undated: UpdateLettersWithPrintDate returns before stamping either letter.
    TTransLtrSettings undated;
    undated.DatedLetters = false;
    undated.Save(Demo.Api().GetPreparerIniFile(), Demo.Api().CurrentPreparer());
    DmCommon->cePrintDate->SetText(u"03/04/2025"_s);
    Ret().UpdateLettersWithPrintDate();
    EXPECT_EQ(TTransLtrRet::CreateMainLetter()->StampedDate(), QString());

    TTransLtrSettings dated;
    // Default settings are saved in their place; the letter then takes the print date entered in
    // the common module.
    dated.Save(Demo.Api().GetPreparerIniFile(), Demo.Api().CurrentPreparer());
    Ret().UpdateLettersWithPrintDate();
    EXPECT_EQ(TTransLtrRet::CreateMainLetter()->StampedDate(), RawDate(u"03/04/2025"_s));
    EXPECT_EQ(Demo.TakeMessages(), QString());
}

// ---------------------------------------------------------------- the menu's print commands

QAction* EMailItem(int tag)
{
    // SetupAndPrint reads the action's Tag property to decide which return to print. Setting it on
    // the e-mail item lets each case pick one.
    FmMenu()->mnEMail->setProperty("Tag", tag);
    return FmMenu()->mnEMail;
}

TEST_F(Printing990, SavingAPDFNamesItByTheReturnTheMenuItemIsTaggedWith)
{
    File8868();
    struct TCase {
        int Tag;
        QString Which;
        QString FormName;
        bool Extension;
    };
    // Each tag names the return the module prints as, the form name that goes in the file name,
    // and whether only the extension's pages print.
    const TCase cases[] = {
        {0, u"990"_s, u"FD990"_s, false},
        {1, u"990EZ"_s, u"FD990"_s, false},  // the return as it is: the dialog makes it a 990-EZ first
        {2, u"990T"_s, u"FD990"_s, false},
        {3, u"8868"_s, u"FD8868"_s, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tag);
        Printed.clear();
        WhichReturn.clear();
        const QString path = FmMenu()->SetupAndPrint(EMailItem(c.Tag), paSaveAsPDF);
        // The file is named from the organization's name, the form name and the year.
        EXPECT_EQ(QFileInfo(path).fileName(),
                  DmNClc->ceGenName->Text() + u' ' + c.FormName + u" 2024.pdf"_s);
        EXPECT_TRUE(QFileInfo(path).size() > 0);
        ASSERT_FALSE(Printed.isEmpty());
        EXPECT_EQ(WhichReturn.first(), c.Which);
        // The return being printed is cleared once the print ends.
        EXPECT_EQ(Ret().WhichReturn, QString()) << "kept after the print";
        const bool extensionOnly = std::all_of(Printed.begin(), Printed.end(), [](const QString& page) {
            return page.startsWith(u"Form 8868"_s) || page.startsWith(u"8868 Supp Schs"_s);
        });
        EXPECT_EQ(extensionOnly, c.Extension) << Printed.join(u", ").toStdString();
        EXPECT_FALSE(Printed.contains(u"Transmittal Letter"_s));
    }
    EXPECT_EQ(Demo.TakeMessages(), QString());

    // Any other tag is refused before anything prints.
    for (const QVariant& tag : {QVariant(4), QVariant(-1), QVariant(u"990"_s)}) {
        Ret().WhichReturn = u"stale"_s;
        FmMenu()->mnEMail->setProperty("Tag", tag);
        Printed.clear();
        try {
            FmMenu()->SetupAndPrint(FmMenu()->mnEMail, paSaveAsPDF);
            ADD_FAILURE() << "tag " << tag.toString().toStdString() << " was printed";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Bad menu tag in SetupAndPrint"_s);
        }
        EXPECT_TRUE(Printed.isEmpty());
        EXPECT_EQ(Ret().WhichReturn, QString());
    }
}

TEST_F(Printing990, APDFThatFailsLeavesTheEarlierCopyAndSaysWhy)
{
    // A good PDF is written first, so the failing run can be checked against it.
    const QString path = FmMenu()->SetupAndPrint(EMailItem(0), paSaveAsPDF);
    ASSERT_FALSE(path.isEmpty());
    QFile good(path);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray before = good.readAll();
    good.close();

    FailOn = u"990 - Page 3"_s;
    // A page that throws makes the save give back no path and pass the exception's message on. The
    // earlier file is left byte for byte as it was, and no ".part" file remains.
    EXPECT_EQ(FmMenu()->SetupAndPrint(EMailItem(0), paSaveAsPDF), QString());
    EXPECT_EQ(Demo.TakeMessages(), u"The printer ran out of paper at \"990 - Page 3\""_s);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    EXPECT_EQ(good.readAll(), before);
    EXPECT_FALSE(QFile::exists(path + u".part"_s));
    EXPECT_EQ(Ret().WhichReturn, QString()) << "kept after the failure";
}

TEST_F(Printing990, APagePrintedAloneRecordsItsDateOnlyWhenItCarriesTheDate)
{
    File8868();
    Built();
    const QStringList list = Ret().GetPrintable();
    const auto printAlone = [this](int index) {
        // The print dialog: one copy on the default printer.
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        Printed.clear();
        FmMenu()->PrintOnePage(index);
    };
    // The extension printed alone does not mark its row printed and records no 990 date.
    printAlone(int(list.indexOf(u"Form 8868 (990)"_s)));
    EXPECT_EQ(Printed, QStringList{u"Form 8868 (990)"_s});
    const int row = Dm8868->cs8868->FindProgAndExtPage(TDm8868::GetProgAndExtID(QString()));
    EXPECT_FALSE(Dm8868->so8868->GetSchItem(row, u"Printed")->AsBoolean()) << "the extension shows no print date";
    EXPECT_TRUE(Demo.Api().GetPrintDates(fpd990).isEmpty());

    // The return's first page printed alone records one 990 print date.
    printAlone(int(list.indexOf(u"990 - Page 1"_s)));
    EXPECT_EQ(Printed, QStringList{u"990 - Page 1"_s});
    EXPECT_EQ(Demo.Api().GetPrintDates(fpd990).size(), 1) << "the signature page carries the date";
    EXPECT_EQ(Demo.TakeMessages(), QString());
}

TEST_F(Printing990, EMailingGivesBackTheReturnTypeWhateverTheDialogDid)
{
    DmNClc->ceGenReturnType->SetText(u"990"_s);
    DmNClc->ceFile990EZ->SetText(QString());
    QString emailing;
    bool raise = false;
    // The dialog callback changes the return type and the 990-EZ answer, then either rejects or
    // throws. Each check after the trigger shows both are given back either way.
    TDialogDriver driver([&](TQoDialog* dialog) {
        // While the dialog is up, the e-mailing flag must read "Y"; afterwards it must be empty
        // again.
        emailing = DmNClc->ceEmailingReturns->Text();
        DmNClc->ceGenReturnType->SetText(u"990T"_s);
        DmNClc->ceFile990EZ->SetText(u"Y"_s);
        if (raise)
            throw Exception(u"The e-mail could not be sent"_s);
        dialog->reject();
    });
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing);
        raise = failing;
        FmMenu()->mnEMail->trigger();
        EXPECT_EQ(emailing, u"Y"_s);
        EXPECT_EQ(DmNClc->ceGenReturnType->Text(), u"990"_s);
        EXPECT_EQ(DmNClc->ceFile990EZ->Text(), QString());
        EXPECT_TRUE(DmNClc->ceEmailingReturns->IsEmpty());
        EXPECT_EQ(Demo.TakeMessages(), failing ? u"The e-mail could not be sent"_s : QString());
    }
    // The dialog came up for both passes, the throwing one included.
    EXPECT_EQ(driver.Shown, 2);
    EXPECT_TRUE(FmMenu()->mnEMail->isVisible());
    EXPECT_TRUE(PDFWriterWorks());
}

// ---------------------------------------------------------------- the 990-T's copies per kind

// The trust's 990-T, whose loss worksheets print with the return.
class Printing990T : public Printing990 {
protected:
    void SetUp() override
    {
        // The client is chosen before the base SetUp opens the demo, so the demo opens this
        // client.
        Demo.Client = u"MILLWORK"_s;
        Printing990::SetUp();
    }
};

// Print Return as the preparer answers the print dialog: the counts of the
// copy lines named (object name "ed" + copy identifier) into a PDF file.
// Answers the counts the dialog offered before they were changed; "none"
// when no dialog came up.
QHash<QString, int> PrintReturnWithCopies(const QHash<QString, int>& counts, const QString& pdf)
{
    QHash<QString, int> offered;
    // The timer fires inside SetupAndPrint's modal loop. A copy line that is disabled is recorded
    // as -1, so the result tells lines shown from lines asked.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TFmPrDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (const QString& id : TFmPrDlg::CopyID())
            if (QSpinBox* line = dialog->CopyLine(id))
                offered.insert(id, line->isEnabled() ? line->value() : -1);
        // Only the lines named in counts are changed; any other line keeps the count it offered.
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (QSpinBox* line = dialog->CopyLine(it.key()))
                line->setValue(it.value());
        auto* printer = dialog->findChild<QComboBox*>(u"cmPrinter"_s);
        // The PDF choice and the path are set before accepting, so the print goes to the file
        // named.
        printer->setCurrentIndex(printer->findText(TFmPrDlg::PdfFileChoice()));
        dialog->findChild<QLineEdit*>(u"edPdfFile"_s)->setText(pdf);
        dialog->accept();
    });
    FmMenu()->SetupAndPrint(FmMenu()->mnPrintReturn, paPrintReturn);
    return offered;
}

int PdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // "/Type /Page" not followed by "s" counts each page object and skips the page tree's "/Pages"
    // node. Reading as Latin-1 keeps every byte of the file as one character.
    static const QRegularExpression page(u"/Type\\s*/Page(?!s)"_s);
    return int(QString::fromLatin1(file.readAll()).count(page));
}

TEST_F(Printing990T, PrintReturnPrintsTheCopiesOfEachKindThePreparerAskedFor)
{
    // The loss schedule answer set to print is what puts the "990T ws p" worksheets on the list.
    Dm990T->ceNOLPrintSch->SetText(u"Y"_s);
    const QStringList list = Built();
    const auto isWorksheet = [](const QString& page) { return page.startsWith(u"990T ws p"_s); };
    ASSERT_TRUE(std::any_of(list.begin(), list.end(), isWorksheet)) << list.join(u", ").toStdString();
    ASSERT_TRUE(list.contains(u"Transmittal Letter"_s));
    ASSERT_TRUE(list.contains(u"990-T  Page 1"_s)) << list.join(u", ").toStdString();

    struct TCase {
        int Trans, Return, Worksheet;
    };
    const TCase cases[] = {{1, 2, 0}, {0, 1, 2}, {2, 0, 1}};
    const QString pdf = QDir(Demo.Api().TempFolder()).filePath(u"990T copies.pdf"_s);
    // Before the first print the dialog offers one copy of each kind; afterwards it offers the
    // counts of the previous case.
    TCase before{1, 1, 1};  // what the dialog offers the first time
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Trans << ' ' << c.Return << ' ' << c.Worksheet);
        Printed.clear();
        const QHash<QString, int> offered = PrintReturnWithCopies(
            {{u"TransCopies"_s, c.Trans}, {u"ReturnCopies"_s, c.Return}, {u"WorksheetCopies"_s, c.Worksheet}}, pdf);
        // The counts of the last print are offered again; a bill nobody
        // asked for and a letter the return has not are shown, not asked.
        EXPECT_EQ(offered, (QHash<QString, int>{{u"TransCopies"_s, before.Trans},
                                               {u"ReturnCopies"_s, before.Return},
                                               {u"BillCopies"_s, -1},
                                               {u"WorksheetCopies"_s, before.Worksheet},
                                               {u"WildcardCopies"_s, -1}}));
        before = c;
        for (const QString& page : list) {
            // The transmittal letter prints c.Trans times, each worksheet c.Worksheet times, and
            // every other listed page c.Return times. In the first case that is 1, 0 and 2.
            const int expected = page == u"Transmittal Letter"_s ? c.Trans
                                 : isWorksheet(page)            ? c.Worksheet
                                                                : c.Return;
            EXPECT_EQ(Printed.count(page), expected) << page.toStdString();
        }
        // Each pass that prints worksheets opens them with the divider.
        EXPECT_EQ(Printed.count(u"WS Divider"_s), c.Worksheet) << Printed.join(u", ").toStdString();
        // The divider is drawn as a sheet too, so the PDF's page count equals everything recorded.
        EXPECT_EQ(PdfPageCount(pdf), Printed.size()) << "every page printed is a page of the PDF";
    }
    EXPECT_EQ(Demo.TakeMessages(), QString());
}

TEST_F(Printing990, The990sPrintReturnAsksOneCountForTheWholeReturn)
{
    const QString pdf = QDir(Demo.Api().TempFolder()).filePath(u"990 copies.pdf"_s);
    // With no copy lines the offered counts stay empty, and the whole return prints once.
    EXPECT_TRUE(PrintReturnWithCopies({}, pdf).isEmpty()) << "the 990 has no copy lines";
    EXPECT_EQ(Printed.count(u"990 - Page 1"_s), 1);
    EXPECT_GT(PdfPageCount(pdf), 0);
}

}  // namespace
