// The print choices and the print list they make: books, captions and
// hints of the schedule's pages, copies, and a PDF of a whole register.

#include "modules/depreciation/reports/clZazPrint.h"

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/depreciation/engine/DemoRegister_fixture.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/module/ZazPrintPrepare.h"
#include "modules/depreciation/module/retZaz.h"
#include "modules/depreciation/screens/UPrintZaz.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

TEST(DPrintChoice, BooksAndTheirNames)
{
    // BookIndexes follows the letters ("F" and "S" here, regular and state), while GetBookNames
    // reads digits. "03" names books 0 and 3, "5" names one book, and empty text gives empty text.
    // GetBookName reads a non-number such as "x" as book 0, so it answers "Tax".
    TestApplication();
    TDPrint print;
    print.SetupGroups(QStringList{u"Depreciation Schedule"_s}, {}, u"FS"_s);
    EXPECT_EQ(print.BookIndexes(), (TBookIndexSet{biReg, biState}));
    EXPECT_TRUE(print.slLimit().isEmpty());
    EXPECT_EQ(TDPrint::GetBookNames(u"03"_s), u"Tax, Internal"_s);
    EXPECT_EQ(TDPrint::GetBookNames(QString()), QString());
    EXPECT_EQ(TDPrint::GetBookNames(u"5"_s), u"Other"_s);
    EXPECT_EQ(TDPrint::GetBookName(u"x"_s), u"Tax"_s);
    EXPECT_EQ(TDPrint::GetBookName(biACE), u"ACE"_s);
    // Reset keeps the books picked but prints the regular book's letters.
    print.Reset();
    EXPECT_EQ(print.Books(), u"F"_s);
    EXPECT_EQ(print.BookIndexes(), (TBookIndexSet{biReg, biState}));
    // The groups list is left with nothing selected, which the list-box form of SetupGroups
    // accepts.
    QListWidget reports, groups;
    reports.setSelectionMode(QAbstractItemView::MultiSelection);
    reports.addItems({u"A"_s, u"B"_s, u"C"_s});
    // Row 2 is selected before row 0, yet slReports comes back as "A", "C": the list's order
    // counts, not the order of selection.
    reports.item(2)->setSelected(true);
    reports.item(0)->setSelected(true);
    print.SetupGroups(&reports, &groups, u"A"_s);
    EXPECT_EQ(print.slReports(), QStringList({u"A"_s, u"C"_s}));
}

TEST(DPrintChoice, PageHintsNameReportGroupBookAndPage)
{
    // A description is tab-separated and its book digits become names in the hint. The schedule's
    // entry keeps the group and writes "p. 1". The additions entry turns "01" into "Tax, AMT",
    // drops its "1" field and writes "p.2".
    EXPECT_EQ(GroupReportPageHint(u"Depreciation Schedule\tVehicles\t0\t1"_s), u"Depreciation Schedule~Vehicles~Tax~p. 1"_s);
    EXPECT_EQ(GroupReportPageHint(u"Current Additions\t1\t01\t2"_s), u"Current Additions~Tax, AMT~p.2"_s);
}

// Each test records the description of every page handed to HostPrintForm and still passes the
// page to a print job when one is running. TearDown puts the previous handler back, frees DPrint
// and empties the shared print list, so no test sees another's state.
class PrintList : public ::testing::Test {
protected:
    void SetUp() override
    {
        FOldHost = TReturn::HostPrintForm;
        TReturn::HostPrintForm = [this](TQoformInfo* page) {
            Printed << page->Description;
            if (TPrintJob::Current())
                TPrintJob::Current()->PrintForm(page);
        };
    }
    void TearDown() override
    {
        TReturn::HostPrintForm = FOldHost;
        FreeDPrint();
        // This is the same SetupPrinting/MoveToPrintList pair ListPages uses, with no page added
        // in between.
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    // The return's print list made of pages of these descriptions.
    static std::vector<std::unique_ptr<TQoformInfo>> ListPages(TZazReturn& ret, const QStringList& descriptions)
    {
        // The list keeps raw pointers into these pages. The caller holds the returned vector and
        // must empty the list before the vector goes.
        std::vector<std::unique_ptr<TQoformInfo>> pages;
        ret.fiList().SetupPrinting(false);
        for (const QString& description : descriptions) {
            pages.push_back(std::make_unique<TQoformInfo>());
            pages.back()->Description = description;
            ret.fiList().Add(pages.back().get());
        }
        ret.fiList().MoveToPrintList();
        return pages;
    }
    QStringList Printed;
    std::function<void(TQoformInfo*)> FOldHost;
};

TEST_F(PrintList, TheScheduleMakesOneCaptionedPagePerPrintedPage)
{
    TZazScreenBed bed;
    CreateDPrint();
    DPrint->SetPrintingGroup(pgGroup);
    // The report is named in lower case and is still prepared. Two asset groups give two entries,
    // and each description carries report, group, book digit and page.
    DPrint->SetupGroups(QStringList{u"depreciation schedule"_s},
                        QStringList{u"Furniture and Equipment"_s, u"Vehicles"_s}, u"F"_s);
    TZazReturn& ret = bed.Return();
    ret.UpdatePrintList();
    ASSERT_EQ(ret.GetPrintListCount(), 2);
    EXPECT_EQ(ret.GetfiPrintForm(0)->Description, u"Depreciation Schedule\tFurniture and Equipment\t0\t1"_s);
    EXPECT_EQ(ret.GetfiPrintForm(0)->Hint, u"Depreciation Schedule~Furniture and Equipment~Tax~p. 1"_s);
    EXPECT_EQ(ret.GetfiPrintForm(1)->Hint, u"Depreciation Schedule~Vehicles~Tax~p. 1"_s);

    // Copies 2, 0 and 1 print pages one and three, each once a pass.
    const auto pages = ListPages(ret, {u"First"_s, u"Second"_s, u"Third"_s});
    // PrintAll(true) skips a page with no copies and takes one copy off each page it prints. So 2
    // becomes 1, 1 becomes 0, and 0 stays 0. SetCopies(3) then gives every page three, the skipped
    // one too.
    ret.SetPrintFormCopies(0, 2);
    ret.SetPrintFormCopies(1, 0);
    ret.SetPrintFormCopies(2, 1);
    // This handler only records, so no page reaches a print job.
    TReturn::HostPrintForm = [this](TQoformInfo* page) { Printed << page->Description; };
    ret.PrintAll(true);
    EXPECT_EQ(Printed, QStringList({u"First"_s, u"Third"_s}));
    EXPECT_EQ(ret.GetPrintFormCopies(0), 1);
    EXPECT_EQ(ret.GetPrintFormCopies(1), 0);
    EXPECT_EQ(ret.GetPrintFormCopies(2), 0);
    ret.SetCopies(3);
    EXPECT_EQ(ret.GetPrintFormCopies(1), 3);
    // The list is emptied here while `pages` still lives, so it never holds a freed page.
    ret.fiList().SetupPrinting(false);
    ret.fiList().MoveToPrintList();
}

// A page on letterhead asks for a sheet before it prints, once a copy; the
// other pages print without a word.
TEST_F(PrintList, APageOnLetterheadAsksForASheetBeforeItPrints)
{
    TZazScreenBed bed;
    TZazReturn& ret = bed.Return();
    const auto pages = ListPages(ret, {u"Schedule"_s, u"Cover letter"_s, u"Summary"_s});
    pages[1]->Letterhead = true;
    const auto& told = bed.Bed.Messages;
    // Only messages shown from here on are counted, not those the bed showed while it was made.
    const size_t before = told.size();
    // Each page as it prints, with the number of messages shown before it.
    TReturn::HostPrintForm = [this, &told, before](TQoformInfo* page) {
        // Each page records how many messages had been shown when it printed. The cover letter and
        // the summary see the one letterhead prompt, and the schedule sees none.
        Printed << page->Description + u" after "_s + QString::number(told.size() - before);
    };
    ret.SetCopies(1);
    ret.PrintAll(true);
    EXPECT_EQ(Printed, QStringList({u"Schedule after 0"_s, u"Cover letter after 1"_s, u"Summary after 1"_s}));
    ASSERT_EQ(told.size(), before + 1);
    EXPECT_EQ(told.back().Kind, TTaxInterface::TMessageKind::Information);
    EXPECT_EQ(told.back().Text, u"Insert Sheet of Letterhead\rthen click OK."_s);
    ret.fiList().SetupPrinting(false);
    ret.fiList().MoveToPrintList();
}

QString PdfText(const QString& path)
{
    // The external pdftotext tool writes the text of the PDF, laid out, to standard output.
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    // After 30 seconds without finishing, the text is empty and the content checks fail instead of
    // waiting on.
    if (!pdftotext.waitForFinished(30000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST_F(PrintList, TheReportPageSavesTheCorporationsScheduleAsAReadablePdf)
{
    TZazScreenBed bed([](TDmDClc& dm) { FillCorporationRegister(dm); });
    TFmPrintZaz page;
    page.PageFormActivate();
    ASSERT_GT(page.lsGroup->count(), 0);
    page.lsGroup->item(0)->setSelected(true);
    const QString group = page.lsGroup->item(0)->text();
    page.cbBooks[biReg]->setChecked(true);
    // The hook turns the progress display off for this print. The guard below clears it again even
    // when an assertion ends the test early.
    TFmPrintZaz::OnSetupPrint = [](TPrintReturnSetup& setup) { setup.ShowProgress = false; };
    const auto reset = qScopeGuard([] { TFmPrintZaz::OnSetupPrint = nullptr; });
    TMessageRecorder told;
    const QString path = page.bbPDFClick();
    // An empty path means no file was made. The bed's messages and those recorded are printed to
    // show why.
    ASSERT_FALSE(path.isEmpty()) << bed.Messages().toStdString() << told.Texts().join(u'\n').toStdString();
    const auto remove = qScopeGuard([path] { QFile::remove(path); });
    // Named by what it holds, as the e-mail names it.
    EXPECT_TRUE(path.endsWith(u"Depreciation Standard Reports 2024.pdf"_s)) << path.toStdString();
    // The preparer is told where the file went: a viewer may show it nameless, or not open at all.
    EXPECT_EQ(told.Texts(), QStringList{u"The reports were saved as "_s + QDir::toNativeSeparators(path)});
    const QString text = PdfText(path);
    EXPECT_TRUE(text.contains(group)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Tax Depreciation Schedule"_s));
    EXPECT_TRUE(text.contains(u"Totals"_s));
    EXPECT_TRUE(text.contains(u"Ending balance (12/31/24)"_s));
}

TEST_F(PrintList, AChoiceWithoutGroupOrBookIsRefusedAndNamesWhatIsMissing)
{
    TZazScreenBed bed;
    QStringList shown;
    // Every message is recorded and answered with OK, so the page goes on without a dialog.
    const TMessageHandler previous = SetMessageHandler([&shown](const TMessageRequest& m) {
        shown << m.Text;
        return int(mrOk);
    });
    const auto restore = qScopeGuard([previous] { SetMessageHandler(previous); });
    TFmPrintZaz page;
    page.PageFormActivate();
    // With nothing selected the page refuses and names both lists and the books. After a group is
    // chosen and every book unchecked, it names only the books.
    EXPECT_EQ(page.bbPDFClick(), QString());
    page.lsGroup->item(0)->setSelected(true);
    for (QCheckBox* box : page.cbBooks)
        box->setChecked(false);
    EXPECT_EQ(page.bbPDFClick(), QString());
    EXPECT_EQ(shown, QStringList({u"You must make a selection from each list and check at least one book in order to print"_s,
                                  u"You must check at least one book in order to print"_s}));
}

}  // namespace
