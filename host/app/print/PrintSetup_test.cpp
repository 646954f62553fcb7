/*
 * Tests of the print set-up, its PDF writer and its print dialog, run against a return whose data
 * module holds an organisation name, an EIN, a total and eight expenses. Each test drives
 * TPrintReturnSetup through its replaceable platform hooks: AskPrintChoice answers the test's
 * Choice and records the forms offered, MakePrinter sends every paper print into one PDF file
 * (Paper), and ShowPDF records the path instead of opening a viewer. Results are read back only
 * from the files written, the folder listings and the test bed's last message. TearDown resets the
 * shared TfiList instance, which outlives each test, before the pages registered in SetUp are
 * removed.
 */
#include "host/app/print/PrintSetup.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/Return.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintReturn_fixture.h"
#include "host/runtime/archive/DyingProcess_fixture.h"
#include "host/runtime/archive/FullDisk_fixture.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/forms/TestApplication_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSpinBox>
#include <QPrinter>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Answers an empty array when the file cannot be opened, so a missing file compares unequal to any
// earlier content instead of stopping the test.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PrintSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Bed.Api();
        RegisterFixturePages();
        Dm.ceOrgName->SetText(u"Acme Community Foundation"_s);
        Dm.ceEIN->SetText(u"12-3456789"_s);
        Dm.ceTotal->SetText(u"5000"_s);
        Dm.FillExpenses(8);  // the list goes to the statement
        Setup.SetReturn(&Ret);
        Setup.SetTitle(u"Federal 990 tax return"_s);
        // No progress window opens here; the cancel test installs its own window through the
        // global FmAbortDlg instead.
        Setup.ShowProgress = false;
        // The hook answers Choice as it stands when the action asks, so a test may change copies,
        // pages or Accepted after SetUp and before Run.
        Setup.AskPrintChoice = [this](const QString&, const QStringList& forms) {
            Offered = forms;
            return Choice;
        };
        // Paper prints land as a PDF in the bed's folder, so a test counts pages and reads their
        // text; a print that never reached the printer leaves no file.
        Setup.MakePrinter = [this](const TPrintChoice&) {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(Paper);
            return printer;
        };
        Setup.ShowPDF = [this](const QString& path) {
            Shown << path;
            return true;
        };
        // By default the dialog is answered OK; ACancelledPrintDialogPrintsNothing turns this off.
        Choice.Accepted = true;
    }
    void TearDown() override
    {
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
        UnRegisterFixturePages();
    }
    // Saves the return as a PDF into `folder` on a disk of its own with
    // `freeBytes` left after an earlier copy was put there: what the
    // preparer was told, a line break, and whether the earlier copy and the
    // folder stayed "unchanged".
    std::optional<QString> SaveAsPdfOnASmallDisk(const QString& folder, qint64 freeBytes)
    {
        // The earlier copy is a short byte string, not a real PDF; the bytes are compared, so any
        // change to them, a truncation included, counts as "changed".
        const QByteArray earlier = "%PDF-1.4 the earlier copy";
        QString path;
        // The callers take an empty answer as "no disk of its own could be mounted" and skip; the
        // first lambda prepares the disk, the second runs the save on it.
        return RunOnANearlyFullDisk(
            folder, freeBytes,
            [&] {
                auto target = std::make_unique<TSaveAsPDF>(folder, Dm.ceOrgName->Text());
                target->FormName = u"FD990"_s;
                target->Year = u"2024"_s;
                path = target->FileName();
                // Without a real earlier copy the "unchanged" verdict would prove nothing, so the
                // run stops here instead.
                QFile copy(path);
                if (!copy.open(QIODevice::WriteOnly) || copy.write(earlier) != earlier.size())
                    throw Exception(u"no earlier copy"_s);
                Setup.SetPDFTarget(std::move(target));
            },
            [&] {
                // The listing includes hidden files, so a ".part" or ".lck" left by a failed save
                // shows up as a changed folder.
                const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
                // "saved" stays only when SaveAsPDF raises nothing, so a save that wrongly
                // succeeds on a full disk shows in the first line of the answer.
                QString message = u"saved"_s;
                try {
                    Setup.SaveAsPDF();
                } catch (const Exception& e) {
                    message = e.Message();
                }
                QFile file(path);
                // Both the earlier copy's bytes and the folder listing must match for the folder
                // to count as unchanged.
                const bool unchanged = file.open(QIODevice::ReadOnly) && file.readAll() == earlier
                                       && QDir(folder).entryList(QDir::Files | QDir::Hidden) == before;
                return message + u'\n' + (unchanged ? u"unchanged"_s : u"changed"_s);
            });
    }
    // A target in the real PDF folder, named for the client "Acme Community Foundation" with form
    // FD990 and year 2024, the name several tests check.
    std::unique_ptr<TSaveAsPDF> Target()
    {
        auto target = std::make_unique<TSaveAsPDF>(GetPDFFolder(), Dm.ceOrgName->Text());
        target->FormName = u"FD990"_s;
        target->Year = u"2024"_s;
        return target;
    }
    // The text of each printed page.
    static QStringList Pages(const QString& file)
    {
        const TPdfText pdf = ReadPdfText(file);
        QStringList pages;
        // Page numbers start at 1, so pages[0] holds the text of the first printed page.
        for (int p = 1; p <= pdf.Pages; ++p)
            pages << PageText(pdf.Words, p);
        return pages;
    }
    // Adds a page that the return lists after its own; Extras owns it, so the pointer handed to
    // Ret.More stays valid for the whole test.
    TQoformInfo* Extra(const QString& description)
    {
        auto page = std::make_unique<TQoformInfo>();
        page->Kind = pkForm;
        page->Description = description;
        page->PageForm = u"TFmFixSupp"_s;
        Extras.push_back(std::move(page));
        // Appending is why PrintFormsPrintsOnlyThePagesChosen sees "FIX - Page 2" offered third.
        Ret.More.push_back(Extras.back().get());
        return Extras.back().get();
    }

    TAppTestBed Bed;
    TDmCommon Common;
    TDmRetFixture Dm;
    // Ret takes Dm, which is declared above it and so is constructed first.
    TFixtureReturn Ret{Dm};
    TPrintReturnSetup Setup;
    TPrintChoice Choice;
    QStringList Offered;
    QStringList Shown;
    // Bed is declared first, so it exists when this initializer calls Bed.Folder(); moving Paper
    // above Bed would call into an unconstructed bed.
    QString Paper = Bed.Folder() + u"/paper.pdf"_s;
    std::vector<std::unique_ptr<TQoformInfo>> Extras;
};

TEST_F(PrintSetupTest, SaveAsPDFWritesTheReturnOnceUnderTheClientsNameAndAnswersThePath)
{
    Setup.SetAction(paSaveAsPDF);
    Setup.SetPDFTarget(Target());
    int copySetterCalls = 0;
    Setup.OnSetPDFCopies = [&copySetterCalls](TPrintReturnSetup* setup) {
        ++copySetterCalls;
        TfiList::GetInstance().PrintList().SetAllPrintFormCopies(3);  // a PDF holds each page once
    };
    // The callback sets three copies of every page, yet the PDF must hold two pages, so Save As
    // PDF prints each page once whatever the counts say.
    const QString path = Setup.Run();
    EXPECT_EQ(path, QDir(GetPDFFolder()).filePath(u"Acme Community Foundation FD990 2024.pdf"_s));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + u".part"_s));
    EXPECT_EQ(copySetterCalls, 1);
    const QStringList pages = Pages(path);
    // The form with "See Statement" on it and the statement that carries the eight expenses.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(u"See Statement"_s));
    EXPECT_TRUE(pages[1].contains(u"Expense 8"_s));
}

TEST_F(PrintSetupTest, AFailedSaveKeepsTheEarlierCopyWhole)
{
    Setup.SetPDFTarget(Target());
    const QString path = Setup.SaveAsPDF();
    QFile good(path);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray before = good.readAll();
    good.close();

    // The second save meets a page whose print event throws part way through the PDF; the first
    // copy's bytes must survive and no ".part" may stay.
    TQoformInfo* broken = Extra(u"Sch Z p1"_s);
    broken->OnPrint = [](TQoformInfo*) { throw Exception(u"The page cannot be filled"_s); };
    Setup.SetPDFTarget(Target());
    EXPECT_THROW(Setup.SaveAsPDF(), Exception);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    EXPECT_EQ(good.readAll(), before);
    EXPECT_FALSE(QFile::exists(path + u".part"_s));
}

// The PDF file of a print whose write number FailAt fails as on a full disk
// (0: none fails); Writes counts them.
class TFullDiskFile : public QFile {
public:
    // Writes is held by reference so the count outlives the file, which the target owns and
    // destroys.
    TFullDiskFile(const QString& path, int failAt, int& writes) : QFile(path), FFailAt(failAt), FWrites(writes) {}

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        // Writes are numbered from 1, so FailAt 0 never matches and the file then writes
        // everything.
        if (++FWrites == FFailAt) {
            setErrorString(u"No space left on device"_s);
            return -1;
        }
        return QFile::writeData(data, size);
    }

private:
    int FFailAt;
    int& FWrites;
};

// Whatever write of the PDF fails, and when the bytes fail only as the file
// is closed, the earlier copy stays as it was, nothing is left beside it,
// and the preparer is told which PDF and why.
TEST_F(PrintSetupTest, APdfThatFailsAtAnyWriteKeepsTheEarlierCopyAndSaysWhy)
{
    int writes = 0;
    auto counted = Target();
    // A first, whole save with no failure counts every write a PDF takes, which gives total.
    counted->MakeFile = [&writes](const QString& path) { return std::make_unique<TFullDiskFile>(path, 0, writes); };
    Setup.SetPDFTarget(std::move(counted));
    const QString path = Setup.SaveAsPDF();
    const QByteArray before = ReadAll(path);
    ASSERT_TRUE(before.startsWith("%PDF-"));
    // After masking off the user bits only owner read and write may remain: the finished PDF
    // grants group and others nothing.
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // More than one write is needed, or the loop below would try a single failure point only.
    ASSERT_GT(writes, 1);
    const int total = writes;

    const QDir folder = QFileInfo(path).absoluteDir();
    const QStringList listing = folder.entryList(QDir::Files | QDir::Hidden);
    std::vector<std::pair<QString, std::function<std::unique_ptr<QFileDevice>(const QString&)>>> failures;
    for (int n = 1; n <= total; ++n)
        failures.emplace_back(u"write %1 of %2"_s.arg(n).arg(total), [n, &writes](const QString& path) {
            // The count restarts for each new file, so n names that file's own write number.
            writes = 0;
            return std::make_unique<TFullDiskFile>(path, n, writes);
        });
    // A real device that refuses bytes, whether they go at once or at the close.
    failures.emplace_back(u"a disk that is full"_s, [](const QString&) { return std::make_unique<QFile>(u"/dev/full"_s); });
    for (const auto& [when, makeFile] : failures) {
        SCOPED_TRACE(when.toStdString());
        auto target = Target();
        target->MakeFile = makeFile;
        Setup.SetPDFTarget(std::move(target));
        try {
            Setup.SaveAsPDF();
            // Reaching this line means SaveAsPDF answered as if the PDF had been written.
            ADD_FAILURE() << "a PDF that was not written whole was kept";
        } catch (const Exception& e) {
            // The message names the final PDF in native separators, not its ".part".
            EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(path))) << qPrintable(e.Message());
            EXPECT_TRUE(e.Message().contains(u"not saved"_s)) << qPrintable(e.Message());
            EXPECT_TRUE(e.Message().contains(u"earlier copy was kept"_s)) << qPrintable(e.Message());
        }
        EXPECT_EQ(ReadAll(path), before);
        // An unchanged listing shows that no ".part" or lock file was left after the failure.
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), listing);
    }
}

// A PDF folder on a full disk, where not even the lock of the file being
// written can be made: the preparer is told the disk is full, which PDF,
// and that nothing was changed, never that another program is writing it;
// the earlier copy and the folder stay as they were.
TEST_F(PrintSetupTest, APdfOnAFullDiskSaysTheDiskIsFullAndKeepsTheEarlierCopy)
{
    const QString folder = Bed.Folder() + u"/small disk"_s;
    // Zero free bytes: not even the lock of the ".part" fits on the disk.
    const std::optional<QString> answer = SaveAsPdfOnASmallDisk(folder, 0);
    if (!answer)
        GTEST_SKIP() << "no disk of its own can be mounted here";
    // The answer is the preparer's message, a line break, then the verdict on the earlier copy.
    const QStringList lines = answer->split(u'\n');
    ASSERT_EQ(lines.size(), 2) << qPrintable(*answer);
    const QString& message = lines[0];
    const QString pdf = QDir::toNativeSeparators(folder + u"/Acme Community Foundation FD990 2024.pdf"_s);
    EXPECT_TRUE(message.startsWith(u"The PDF %1 was not saved: "_s.arg(pdf))) << qPrintable(message);
    EXPECT_TRUE(message.contains(u"the disk of its folder %1 is full"_s.arg(QDir::toNativeSeparators(folder))))
        << qPrintable(message);
    EXPECT_TRUE(message.contains(u"Nothing was changed"_s)) << qPrintable(message);
    EXPECT_FALSE(message.contains(u"another program"_s)) << qPrintable(message);
    EXPECT_EQ(lines[1], u"unchanged"_s);
}

// With a few KiB left, the PDF starts and then runs out of room: the
// preparer reads that the disk is full, never that a write went only part
// way, and the earlier copy stays with nothing left beside it.
TEST_F(PrintSetupTest, APdfOnANearlyFullDiskSaysTheDiskIsFullAndKeepsTheEarlierCopy)
{
    const QString folder = Bed.Folder() + u"/small disk"_s;
    // GTEST_SKIP returns from the whole test at the first size whose disk cannot be mounted.
    for (const int freeKiB : {4, 8, 16}) {
        SCOPED_TRACE(freeKiB);
        const std::optional<QString> answer = SaveAsPdfOnASmallDisk(folder, freeKiB * 1024);
        if (!answer)
            GTEST_SKIP() << "no disk of its own can be mounted here";
        const QString pdf = QDir::toNativeSeparators(folder + u"/Acme Community Foundation FD990 2024.pdf"_s);
        // Exact equality, so any extra wording, such as a write that went only part way, fails the
        // test.
        EXPECT_EQ(*answer, u"The PDF %1 was not saved: the disk of its folder %2 is full. The earlier copy was "
                           u"kept.\nunchanged"_s.arg(pdf, QDir::toNativeSeparators(folder)));
    }
}

// A print killed while it wrote leaves its ".part" and the lock beside it;
// the next PDF written there removes them, but not what a live print writes.
TEST_F(PrintSetupTest, APartOfAKilledPrintGoesWithTheNextPdf)
{
    const QString killed = QDir(GetPDFFolder()).filePath(u"Killed.pdf.part"_s);
    // The child starts a PDF and dies before Discard or a destructor runs, leaving both the
    // ".part" and its lock.
    ASSERT_TRUE(RunInAProcessThatDies([] {
        TSaveAsPDF dying(GetPDFFolder(), u"Killed"_s);
        dying.InitializeSaveAsPDF();
        DieNow();
    }));
    ASSERT_TRUE(QFile::exists(killed));
    ASSERT_TRUE(QFile::exists(killed + u".lck"_s));

    // Starting another client's PDF in the same folder removes the killed print's files, whose
    // lock no live process holds.
    TSaveAsPDF live(GetPDFFolder(), u"Live"_s);
    live.InitializeSaveAsPDF();
    const QString writing = live.FileName() + u".part"_s;
    EXPECT_FALSE(QFile::exists(killed));
    EXPECT_FALSE(QFile::exists(killed + u".lck"_s));

    // This save cleans the folder again, yet the live print's ".part" must stay because its lock
    // is held.
    Setup.SetPDFTarget(Target());
    EXPECT_TRUE(QFile::exists(Setup.SaveAsPDF()));
    EXPECT_TRUE(QFile::exists(writing)) << "a print still running lost its file";
    // The same PDF cannot be written twice at once.
    TSaveAsPDF again(GetPDFFolder(), u"Live"_s);
    EXPECT_THROW(again.InitializeSaveAsPDF(), Exception);
    // Discard removes both the ".part" and its lock.
    live.Discard();
    EXPECT_FALSE(QFile::exists(writing));
    EXPECT_FALSE(QFile::exists(writing + u".lck"_s));
}

TEST_F(PrintSetupTest, NothingToPrintMakesNoPdfAndSaysSo)
{
    Setup.SetPDFTarget(Target());
    // With every count at zero nothing is printed, no file is made and the preparer reads why.
    Setup.OnSetPDFCopies = [](TPrintReturnSetup*) { TfiList::GetInstance().PrintList().SetAllPrintFormCopies(0); };
    EXPECT_EQ(Setup.SaveAsPDF(), QString());
    EXPECT_FALSE(QFile::exists(Target()->FileName()));
    EXPECT_EQ(Bed.LastMessage(), u"There is nothing to print."_s);
}

TEST_F(PrintSetupTest, PaperCopiesPrintTheWholeReturnThatManyTimesInOrder)
{
    // A third page with two copies gives six pages, checked one pass at a time: each copy holds
    // the whole return in order.
    Extra(u"FIX - Page 2"_s);
    Choice.Copies = 2;
    int after = 0;
    Setup.OnAfterPrint = [&after](QObject*) { ++after; };
    Setup.SetAction(paPrintReturn);
    Setup.Run();
    // The list is rebuilt once for the print, not once per copy.
    EXPECT_EQ(Ret.Rebuilt, 1);
    EXPECT_EQ(after, 1);
    const QStringList pages = Pages(Paper);
    ASSERT_EQ(pages.size(), 6);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(pages[3 * pass].contains(u"See Statement"_s)) << pass;
        EXPECT_TRUE(pages[3 * pass + 1].contains(u"Expense 1"_s)) << pass;
        EXPECT_TRUE(pages[3 * pass + 2].contains(u"FIX Supp"_s)) << pass;
    }
    // Each copy ran the page's print event again.
    EXPECT_EQ(Ret.PrintEvents.size(), 2);
    // The print date in the common module becomes today's date as DateIntoMDY writes it.
    EXPECT_EQ(Common.cePrintDate->Text(), DateIntoMDY(QDate::currentDate(), true));
}

TEST_F(PrintSetupTest, AReturnOutOfBalanceThePreparerStoppedPrintsNothing)
{
    Setup.OnOKtoPrint = [](QObject*) { return false; };
    for (int action : {paPrintReturn, paPrintForms, paViewPDF, paSaveAsPDF}) {
        Setup.SetAction(action);
        // A target is set for every action, so Save As PDF is stopped by the check and not by a
        // missing target.
        Setup.SetPDFTarget(Target());
        EXPECT_EQ(Setup.Run(), QString());
    }
    // The check runs before the return rebuilds its list.
    EXPECT_EQ(Ret.Rebuilt, 0);
    EXPECT_FALSE(QFile::exists(Paper));
    EXPECT_TRUE(Shown.isEmpty());
}

TEST_F(PrintSetupTest, ACancelledPrintDialogPrintsNothing)
{
    Choice.Accepted = false;
    Setup.SetAction(paPrintReturn);
    Setup.Run();
    EXPECT_FALSE(QFile::exists(Paper));
    EXPECT_TRUE(Ret.PrintEvents.isEmpty());
}

TEST_F(PrintSetupTest, PrintFormsPrintsOnlyThePagesChosen)
{
    Extra(u"FIX - Page 2"_s);
    // Pages holds print-list indexes: 2 is the third form offered, "FIX - Page 2".
    Choice.Pages = {2};
    Setup.SetAction(paPrintForms);
    Setup.Run();
    EXPECT_EQ(Offered, QStringList({u"FIX - Page 1"_s, u"Fix Supp p1"_s, u"FIX - Page 2"_s}));
    EXPECT_FALSE(Ret.SawAllForms);
    EXPECT_EQ(Pages(Paper).size(), 1);
    // The page whose print event the return records was not among those chosen.
    EXPECT_TRUE(Ret.PrintEvents.isEmpty());

    // The same Choice is reused; SawAllForms tells that this list was built with every form.
    Setup.SetAction(paPrintAnyForm);
    Setup.Run();
    EXPECT_TRUE(Ret.SawAllForms);  // every form, blank ones included
}

TEST_F(PrintSetupTest, LettersAndTheBillAreNotPartOfTheReturn)
{
    for (const QString& d : {u"Transmittal Letter"_s, u"Client Bill"_s, u"Wild card letter"_s})
        Extra(d);
    // The list is built directly, without an action, so SetNonReturnCopiesToZero works on the
    // shared print list alone.
    Ret.UpdatePrintList();
    Setup.SetNonReturnCopiesToZero();
    TPrintList& list = TfiList::GetInstance().PrintList();
    EXPECT_EQ(list.Copies(list.IndexOf(u"FIX - Page 1"_s)), 1);
    for (const QString& d : {u"Transmittal Letter"_s, u"Client Bill"_s, u"Wild card letter"_s})
        EXPECT_EQ(list.Copies(list.IndexOf(d)), 0) << d.toStdString();
}

TEST_F(PrintSetupTest, TheEFileAuthorizationIsFoundByItsFormAndIdentifier)
{
    // Two pages begin with the same form name; only one of them prints.
    Extra(u"Form 8879-TE (990T)"_s);
    Extra(u"Form 8879-TE (990)"_s);
    Setup.SetAction(paPrintEFileAuthorization);
    Setup.SetSpecificPage(u"990"_s, u"Form 8879-TE"_s);
    Setup.Run();
    const QStringList pages = Pages(Paper);
    ASSERT_EQ(pages.size(), 1);

    Setup.SetSpecificPage(u"990"_s, u"Form 8879-EO"_s);
    // The old paper file is removed first, so its absence proves this run printed nothing.
    QFile::remove(Paper);
    Setup.Run();
    EXPECT_FALSE(QFile::exists(Paper));
    EXPECT_EQ(Bed.LastMessage(), u"There is no Form 8879-EO to print."_s);
}

TEST_F(PrintSetupTest, TheReturnMakesTheAuthorizationAskedForWhileItRebuildsItsList)
{
    // The return names the authorization it is asked for while it builds
    // its list, and only then.
    class TAuthorizingReturn final : public TReturn {
    public:
        explicit TAuthorizingReturn(TFixtureReturn& inner) : FInner(inner) {}
        void UpdatePrintList() override
        {
            Seen << SpecificPageID();
            FInner.UpdatePrintList();
            if (SpecificPageID() == u"8868T")
                throw Exception(u"unknown SpecificPageID (8868T)"_s);
        }
        QStringList Seen;

    private:
        TFixtureReturn& FInner;
    };
    TAuthorizingReturn ret(Ret);
    Setup.SetReturn(&ret);
    Extra(u"Form 8879-TE (990EZ)"_s);
    Setup.SetAction(paPrintEFileAuthorization);
    Setup.SetSpecificPage(u"990EZ"_s, u"Form 8879-TE"_s);
    Setup.Run();
    EXPECT_EQ(Pages(Paper).size(), 1);
    EXPECT_EQ(ret.Seen, QStringList{u"990EZ"_s});
    // The identifier is cleared once the print is done.
    EXPECT_EQ(ret.SpecificPageID(), QString());

    Setup.SetSpecificPage(u"8868T"_s, u"Form 8879-TE"_s);
    EXPECT_THROW(Setup.Run(), Exception);
    // It is cleared even when the rebuild throws.
    EXPECT_EQ(ret.SpecificPageID(), QString()) << "kept after the failure";
    Setup.SetAction(paPrintReturn);
    Setup.Run();
    // The third rebuild, for Print Return, saw no identifier.
    EXPECT_EQ(ret.Seen, (QStringList{u"990EZ"_s, u"8868T"_s, QString()}));
}

TEST_F(PrintSetupTest, OnePagePrintsTheCopiesAskedForAndAsksAboutItsDate)
{
    // The list is built first so that index 0 names a page before the action runs.
    Ret.UpdatePrintList();
    Choice.Copies = 3;
    QString asked;
    // Answering false means the page does not record its print date, which SetPrintDate then
    // reports.
    Setup.OnShowPageDate = [&asked, this](QObject*) {
        asked = Setup.ActivePage()->Description;
        return false;
    };
    Setup.SetPageIndex(0);
    Setup.SetAction(paPrintPage);
    Setup.Run();
    EXPECT_EQ(asked, u"FIX - Page 1"_s);
    EXPECT_FALSE(Setup.SetPrintDate());
    EXPECT_EQ(Pages(Paper).size(), 3);

    // Index 7 lies past the end of the list.
    Setup.SetPageIndex(7);
    Setup.Run();
    EXPECT_EQ(Bed.LastMessage(), u"There is no such page to print."_s);
}

TEST_F(PrintSetupTest, APrintEverythingRoutineThatCountsNoCopyDoesNotPrintForever)
{
    int passes = 0;
    // The routine prints nothing and leaves every count as it was; a single call shows the passes
    // stopped anyway.
    Setup.OnPrintAllPages = [&passes](QObject*) { ++passes; };
    Setup.SetAction(paPrintReturn);
    Setup.Run();
    EXPECT_EQ(passes, 1);
}

TEST_F(PrintSetupTest, ViewAsPDFShowsTheReturnItPrinted)
{
    Setup.SetAction(paViewPDF);
    Setup.Run();
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_EQ(Shown.front(), Setup.LastPDF());
    EXPECT_TRUE(QFile::exists(Shown.front()));
    EXPECT_EQ(Pages(Shown.front()).size(), 2);
}

TEST_F(PrintSetupTest, CancelInTheModulesOwnProgressWindowStopsThePdfAndKeepsNoPart)
{
    Setup.SetAction(paSaveAsPDF);
    Setup.SetPDFTarget(Target());
    TFmAbortDlg progress;
    // An already aborted window installed as the global one stands for a module's own progress
    // window whose cancel was pressed.
    progress.Abort();
    FmAbortDlg = &progress;
    // The guard clears the global after the test, so later tests see no progress window.
    const auto reset = qScopeGuard([] { FmAbortDlg = nullptr; });
    EXPECT_EQ(Setup.Run(), QString());
    const QString path = QDir(GetPDFFolder()).filePath(u"Acme Community Foundation FD990 2024.pdf"_s);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + u".part"_s));
}

TEST(PDFWriterWorks, WritesAPDFAndLeavesNothingBehind)
{
    TAppTestBed bed;
    bed.Api();
    // A non-empty start value shows that success empties the reason.
    QString reason = u"not asked"_s;
    EXPECT_TRUE(PDFWriterWorks(&reason));
    EXPECT_EQ(reason, QString());
    EXPECT_FALSE(QFile::exists(QDir(TaxApi->TempFolder()).filePath(u"PDFWriterTest.pdf"_s)));
}

TEST(ShowPDFFile, AMissingFileIsNotShown)
{
    EXPECT_FALSE(ShowPDFFile(u"/nonexistent/return.pdf"_s));
}

TEST(TSaveAsPDF, TheFileNameIsSafeOnEverySystem)
{
    // The slash, colon, quotes and star become underscores, while spaces and the dot stay.
    TSaveAsPDF pdf(u"/tmp/pdf"_s, u"Smith/Jones: \"A*B\" Co."_s);
    pdf.FormName = u"FD990EZ"_s;
    pdf.Year = u"2024"_s;
    EXPECT_EQ(pdf.FileName(), u"/tmp/pdf/Smith_Jones_ _A_B_ Co. FD990EZ 2024.pdf"_s);
}

TEST(TFmPrDlg, WithoutItsFormListTheDialogChoosesNoPagesOnlyCopies)
{
    TestApplication();
    TFmPrDlg dialog(u"Depreciation Reports"_s, {u"Form 4562"_s, u"Form 4797"_s});
    // The children are found by their object names, lsForms and edCopies.
    auto* forms = dialog.findChild<QListWidget*>(u"lsForms"_s);
    ASSERT_NE(forms, nullptr);
    forms->item(1)->setSelected(true);
    dialog.findChild<QSpinBox*>(u"edCopies"_s)->setValue(3);
    EXPECT_EQ(dialog.Choice().Pages, QList<int>{1});
    // Hiding the form list drops the selection from the choice but keeps the copies.
    dialog.AdjustPrntDlgFormat(false);
    const TPrintChoice choice = dialog.Choice();
    EXPECT_EQ(choice.Pages, QList<int>()) << "the caller chose what prints";
    EXPECT_EQ(choice.Copies, 3);
}

TEST(TFmPrDlg, CopyLinesAskTheirKindsApartAndALineNotAskedPrintsNothing)
{
    TestApplication();
    TFmPrDlg dialog(u"Federal 990-T tax return"_s, {});
    // The lowercase "y" is read as asked; the Bill line marked "N" stays disabled, so its count is
    // 0 although 4 is set.
    dialog.SetCustomCopies(u"Return Copies\tReturnCopies\tY\rBill Copies\tBillCopies\tN\r"
                           u"Worksheet Copies\tWorksheetCopies\ty"_s);
    EXPECT_TRUE(dialog.findChild<QSpinBox*>(u"edCopies"_s)->isHidden()) << "one count would say nothing the lines do not";
    ASSERT_TRUE(dialog.CopyLine(u"ReturnCopies"_s) && dialog.CopyLine(u"BillCopies"_s));
    EXPECT_EQ(dialog.CopyLine(u"TransCopies"_s), nullptr);
    EXPECT_FALSE(dialog.CopyLine(u"BillCopies"_s)->isEnabled());
    dialog.CopyLine(u"ReturnCopies"_s)->setValue(2);
    dialog.CopyLine(u"WorksheetCopies"_s)->setValue(0);
    dialog.CopyLine(u"BillCopies"_s)->setValue(4);
    const TPrintChoice choice = dialog.Choice();
    EXPECT_EQ(choice.KindCopies, (QHash<QString, int>{{u"ReturnCopies"_s, 2}, {u"BillCopies"_s, 0},
                                                      {u"WorksheetCopies"_s, 0}}));
    EXPECT_EQ(choice.CopiesOf(u"TransCopies"_s), choice.Copies) << "a kind not asked takes the dialog's count";

    // Lines given anew replace the old ones; a line the dialog cannot read is refused by name.
    dialog.SetCustomCopies(u"Return Copies\tReturnCopies\tY"_s);
    EXPECT_EQ(dialog.CopyLine(u"BillCopies"_s), nullptr);
    // The first line has only two fields; the second names an identifier that is not in CopyID.
    for (const QString& bad : {u"Return Copies\tReturnCopies"_s, u"Letters\tLetterCopies\tY"_s}) {
        try {
            dialog.SetCustomCopies(bad);
            ADD_FAILURE() << bad.toStdString();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(bad)) << e.Message().toStdString();
        }
        EXPECT_NE(dialog.CopyLine(u"ReturnCopies"_s), nullptr) << "a refused set leaves the lines as they were";
    }
}

TEST(GetUserPath, ThePreparersOwnFolderWithItsSeparator)
{
    TAppTestBed bed;
    bed.Api();
    const QString path = GetUserPath();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.endsWith(u'/')) << path.toStdString();
    EXPECT_EQ(path, TaxApi->UserFolder() + u'/');
    EXPECT_TRUE(QFileInfo(path).isDir());
}

}  // namespace
