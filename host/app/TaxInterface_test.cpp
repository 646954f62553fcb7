/*
 * Tests of the host API object that the runnable program builds: signing in a preparer, the data
 * and per-process temporary folders, opening and closing clients through their program's package,
 * turning pages with a back stack, and the host's tool buttons and merged menus. Each test builds
 * a fresh TAppTestBed, which owns one API object and records the messages and questions it raises.
 * TaxInterfaceClientTest signs in the password-less DEMO preparer under the manager and points the
 * module loader at the test modules. TaxInterfacePageTest registers three page classes that log
 * every page event to the shared Events list, so tests compare the exact order of events.
 */
#include "host/app/TaxInterface.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/BackStack.h"
#include "host/app/FirmInfo.h"
#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/PrmFile.h"
#include "host/app/Return.h"
#include "host/app/SideList.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/TestModules_fixture.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BuildPaths.h"
#include "host/runtime/util/QStringPrint_fixture.h"

using namespace Qt::StringLiterals;

namespace {

using TKind = TTaxInterface::TMessageKind;

// ------------------------------------------------------------------ sign-in

TEST(TaxInterfaceSignIn, WhoIsSignedInAndWhetherAnyoneWasAsked)
{
    // One sign-in case. asked is how many sign-in questions the bed should have counted, and an
    // empty signedIn means nobody was signed in and the shell is expected to close with no package
    // active.
    struct Case {
        const char* what;
        const char* environment;  // PARVEN_PREPARER; null: unset
        bool preparers;           // DEMO (no password) and SAFE (password)
        QString answer;           // what the sign-in question answers
        int asked;
        QString signedIn;
    } cases[] = {
        {"named preparer without password", "DEMO", true, u""_s, 0, u"DEMO"_s},
        {"named in another case", "demo", true, u""_s, 0, u"DEMO"_s},
        {"named preparer with a password", "SAFE", true, u""_s, 1, u""_s},
        {"unknown code", "NOBODY", true, u""_s, 1, u""_s},
        {"unknown code, then chosen", "NOBODY", true, u"SAFE"_s, 1, u"SAFE"_s},
        {"nobody named, cancelled", nullptr, true, u""_s, 1, u""_s},
        {"nobody named, chosen", nullptr, true, u"DEMO"_s, 1, u"DEMO"_s},
        {"no preparer at all", "DEMO", false, u""_s, 1, u""_s},
    };
    // Each case gets its own bed, so preparers and counted questions never carry over from one
    // case to the next.
    for (const Case& c : cases) {
        TAppTestBed bed;
        // With no preparers at all, even a code named in the environment has nobody to match, so
        // the question is still asked once.
        if (c.preparers) {
            bed.AddPreparer(u"DEMO"_s, u"Demo Preparer"_s);
            bed.AddPreparer(u"SAFE"_s, u"Safe Preparer"_s, u"pw"_s);
        }
        if (c.environment)
            qputenv("PARVEN_PREPARER", c.environment);
        // The bed's sign-in question returns this text; the cases treat an empty answer as the
        // question being cancelled.
        bed.AskAnswer = c.answer;
        TTaxInterface& api = bed.Api();
        // Initialize2 runs the sign-in. The cases show that a named preparer without a password is
        // taken without asking, while a password or an unknown code leads to the question.
        api.Initialize2(prManager);

        EXPECT_EQ(bed.Asked, c.asked) << c.what;
        EXPECT_EQ(api.CurrentPreparer(), c.signedIn) << c.what;
        // Nobody signed in: the only check is that no package is active, and the rest of the case
        // is skipped.
        if (c.signedIn.isEmpty()) {
            EXPECT_EQ(api.ActivePackage(), nullptr) << c.what << ": the shell closes";
            continue;
        }
        // A signed-in run has firm info whose code is the preparer's, shows the manager program on
        // its own page, and has made the main menu form.
        ASSERT_TRUE(api.FirmInfo()) << c.what;
        EXPECT_EQ(api.FirmInfo()->Code, c.signedIn) << c.what;
        ASSERT_TRUE(api.ActivePackage()) << c.what;
        EXPECT_EQ(api.GetActiveProgram(), prManager) << c.what;
        EXPECT_EQ(api.ActivePage(), api.ManagerPageInfo()) << c.what;
        EXPECT_TRUE(api.FormByClass(u"TfmMainMenu"_s)) << c.what;
    }
}

// The business edition passes prManagerBE, and the API then reports that program both as the one
// running and as its manager.
TEST(TaxInterfaceSignIn, BusinessEditionRunsItsOwnManager)
{
    TAppTestBed bed;
    bed.AddPreparer(u"DEMO"_s, u"Demo Preparer"_s);
    qputenv("PARVEN_PREPARER", "DEMO");
    bed.Api().Initialize2(prManagerBE);
    EXPECT_EQ(bed.Api().GetActiveProgram(), prManagerBE);
    EXPECT_EQ(bed.Api().ManagerProgram(), prManagerBE);
}

// ------------------------------------------------------------------ folders

TEST(TaxInterfaceFolders, FollowTheDataFolderAndTheTemporaryFolderGoesAtShutdown)
{
    TAppTestBed bed;
    TTaxInterface& api = bed.Api();
    // Every path is derived from the cleaned data folder; the client folder and both ini files sit
    // directly under it.
    EXPECT_EQ(api.DataFolder(), QDir::cleanPath(bed.Folder()));
    EXPECT_EQ(api.ClientFolder(), QDir::cleanPath(bed.Folder()) + u"/clients"_s);
    EXPECT_EQ(api.GetPreparerIniFile(), QDir::cleanPath(bed.Folder()) + u"/Preparer.ini"_s);
    EXPECT_EQ(api.ProductIniFile(), QDir::cleanPath(bed.Folder()) + u"/Parven24.ini"_s);
    // ArchiveOf appends the archive suffix to the client path, so "/x/ACME" becomes "/x/ACME24Z".
    EXPECT_EQ(api.ArchiveOf(u"/x/ACME"_s), u"/x/ACME24Z"_s);

    // The first call makes the folder; the second must return the same path, since the process
    // owns one temporary folder until Shutdown removes it.
    const QString temp = api.TempFolder();
    EXPECT_TRUE(QFileInfo(temp).isDir());
    EXPECT_EQ(api.TempFolder(), temp) << "one folder for the process";
    api.Shutdown();
    EXPECT_FALSE(QFileInfo::exists(temp));
}

// Another run of the program with its temporary folder (folder and lock file
// beside it, as TempFolder makes them), holding a file of a client's data.
// It ends at once leaving them behind, as a killed program does, or holds on
// until told to end.
class TOtherRun {
public:
    // Two pipes coordinate the runs: the child writes one byte on ready once its folder, lock file
    // and data file exist, and a running child blocks reading FRelease until End writes to it. If
    // either pipe fails, FPid stays -1 and End does nothing.
    TOtherRun(const QString& root, bool keepRunning) : FKeepRunning(keepRunning)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(FRelease) != 0)
            return;
        // Both processes continue from here; FPid is 0 only in the child, which never leaves its
        // block because it ends with _exit.
        FPid = ::fork();
        if (FPid == 0) {
            ::close(ready[0]);
            ::close(FRelease[1]);
            // The folder is named after the child's own pid, the same name Folder() rebuilds in
            // the parent from FPid.
            const QString folder = root + u'/' + QString::number(::getpid());
            QDir().mkpath(root);
            auto* lock = new QLockFile(folder + u".lck"_s);  // never released: the process just ends
            // tryLock(0) takes the lock without waiting; its lock file sits beside the folder,
            // matching what TempFolder makes.
            lock->tryLock(0);
            QDir().mkpath(folder);
            QFile data(folder + u"/ACME24N.Letter.rtf"_s);
            if (data.open(QIODevice::WriteOnly))
                data.write("{\\rtf1 Dear Acme}");
            data.close();
            // Written only after the files exist, so the parent's read returns once everything the
            // test checks is on disk.
            [[maybe_unused]] auto w = ::write(ready[1], "r", 1);
            char c;
            // A running child stays alive, holding its lock, until the parent writes to FRelease
            // or closes it; _exit then skips all destructors, leaving files and lock behind.
            if (keepRunning)
                [[maybe_unused]] auto r = ::read(FRelease[0], &c, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(FRelease[0]);
        // Blocks until the child signals ready; the parent closed its own write end first, so a
        // child that dies early gives end of file instead of a hang.
        char c;
        [[maybe_unused]] auto r = ::read(ready[0], &c, 1);
        ::close(ready[0]);
        // An ended run is reaped at once, so its folder and lock file are left by a process that
        // no longer exists.
        if (!keepRunning)
            End();
    }
    // End is idempotent, so a test may end a run itself and the destructor still does nothing
    // twice.
    ~TOtherRun() { End(); }
    // Copying would let two objects reap the same pid and close the same descriptor.
    TOtherRun(const TOtherRun&) = delete;
    TOtherRun& operator=(const TOtherRun&) = delete;

    // Rebuilt from the pid, the same way the child named its folder.
    QString Folder(const QString& root) const { return root + u'/' + QString::number(FPid); }
    void End()
    {
        // FPid <= 0 covers a failed pipe or fork, and FEnded prevents a second waitpid on a reaped
        // pid.
        if (FPid <= 0 || FEnded)
            return;
        // Only a running child reads FRelease, so only it needs the byte that unblocks it.
        if (FKeepRunning)
            [[maybe_unused]] auto w = ::write(FRelease[1], "q", 1);
        ::waitpid(FPid, nullptr, 0);
        ::close(FRelease[1]);
        FEnded = true;
    }

private:
    // -1 until fork succeeds in the parent; End checks it before waiting.
    pid_t FPid = -1;
    bool FKeepRunning;
    bool FEnded = false;
    // Both ends stay -1 when the pipe could not be made.
    int FRelease[2] = {-1, -1};
};

// A full disk is told as a full disk, not as every folder name being taken.
TEST(TaxInterfaceFolders, NoTemporaryFolderOnAFullDiskSaysTheDiskIsFull)
{
    TAppTestBed bed;
    const QString disk = bed.Folder() + u"/small disk"_s;
    ASSERT_TRUE(QDir().mkpath(disk));
    const QByteArray mountPoint = QFile::encodeName(disk);
    // Mounting a 64 KiB tmpfs needs root; without it the test is skipped, not failed.
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a small disk cannot be mounted here (needs root)";
    // MNT_DETACH unmounts lazily even if something still has files open on the small disk, and the
    // guard runs on every exit path, assertion failures included.
    const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });
    const QString data = disk + u"/data"_s;
    // The Temp root is made before the disk fills, so only the per-process folder inside it has to
    // be created on a full disk.
    ASSERT_TRUE(QDir().mkpath(data + u"/Temp"_s));
    {
        QFile filler(disk + u"/filler"_s);
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // Writes 4 KiB blocks until a write or flush falls short; only then is the disk full.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // Points the data folder at the small disk, so TempFolder creates its folder there.
    qputenv("PARVEN_DATA_DIR", QFile::encodeName(data));
    // TempFolder must throw; the message must report the full disk and must not read as if every
    // folder name were already in use.
    try {
        bed.Api().TempFolder();
        FAIL() << "a temporary folder was made on a full disk";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"is full"_s)) << e.what();
        EXPECT_FALSE(e.Message().contains(u"in use"_s)) << e.what();
    }
}

TEST(TaxInterfaceFolders, TheTemporaryFolderIsThisProcesssOwnAndEndedRunsLeaveNoneBehind)
{
    TAppTestBed bed;
    // The temporary folders live under Temp in the data folder, one per process and each named by
    // pid.
    const QString root = QDir::cleanPath(bed.Folder()) + u"/Temp"_s;
    // The ended run left its folder and lock file behind with no live process; the running one
    // still holds its lock.
    const TOtherRun ended(root, false);
    TOtherRun running(root, true);
    const QString endedFolder = ended.Folder(root);
    const QString runningFolder = running.Folder(root);
    ASSERT_TRUE(QFileInfo::exists(endedFolder + u"/ACME24N.Letter.rtf"_s));
    ASSERT_TRUE(QFileInfo::exists(endedFolder + u".lck"_s));

    TTaxInterface& api = bed.Api();
    // The first call makes this process's folder and clears the leftovers of ended runs.
    const QString temp = api.TempFolder();
    EXPECT_EQ(temp, root + u'/' + QString::number(::getpid()));
    // Group and other permission bits; neither the process folder nor the Temp root may carry any
    // of them.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(temp).permissions() & others, QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(root).permissions() & others, QFileDevice::Permissions());
    // The folder must not be under the system temporary folder with the product's prefix.
    EXPECT_FALSE(temp.startsWith(QDir::cleanPath(QDir::tempPath()) + u"/Parven24-"_s));
    EXPECT_FALSE(QFileInfo::exists(endedFolder)) << "the folder of an ended run stayed";
    EXPECT_FALSE(QFileInfo::exists(endedFolder + u".lck"_s));
    // A live program's folder keeps its files, since its lock is still held.
    EXPECT_TRUE(QFileInfo::exists(runningFolder + u"/ACME24N.Letter.rtf"_s)) << "a running program lost its file";

    // The next start finds the other run ended.
    running.End();
    // Once the running process has ended and been reaped, its lock is stale and the clean-up takes
    // its folder, but this process's own folder stays.
    api.RemoveStaleTempFolders();
    EXPECT_FALSE(QFileInfo::exists(runningFolder));
    EXPECT_TRUE(QFileInfo(temp).isDir());
    api.Shutdown();
    EXPECT_FALSE(QFileInfo::exists(temp));
    // After Shutdown the Temp root is empty, hidden lock files included, so this process's lock
    // file goes with its folder.
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// A client's fiscal year ends in the month given to AddClient; month 12 ends on 2024-12-31, and
// months 1 to 11 end in 2025, with February on the 28th since 2025 is no leap year.
TEST(TaxInterfaceClient, FiscalYearEndOfTheTaxYearsReturn)
{
    TAppTestBed bed;
    struct Case {
        int month;
        QDate end;
    } cases[] = {
        {12, QDate(2024, 12, 31)},
        {6, QDate(2025, 6, 30)},
        {2, QDate(2025, 2, 28)},
        {1, QDate(2025, 1, 31)},
    };
    for (const Case& c : cases) {
        // Each month gets its own client, named for example FY6, and SetTempClFile makes it the
        // client GetFYEnd reads without opening it.
        const QString client = bed.AddClient(u"FY%1"_s.arg(c.month), u"Client"_s, u'E', c.month);
        bed.Api().SetTempClFile(client);
        EXPECT_EQ(bed.Api().GetFYEnd(), c.end) << c.month;
    }
}

// ------------------------------------------------------------ opening clients

class TaxInterfaceClientTest : public ::testing::Test {
protected:
    // The module folder is saved here and restored in TearDown, since the environment outlives
    // each test.
    void SetUp() override
    {
        FOldModules = qgetenv("PARVEN_MODULE_DIR");
        qputenv("PARVEN_MODULE_DIR", PARVEN_TEST_MODULE_DIR);
        Bed.AddPreparer(u"DEMO"_s, u"Demo Preparer"_s);
        // DEMO has no password, so signing in asks nothing and leaves the manager active before
        // the test starts.
        qputenv("PARVEN_PREPARER", "DEMO");
        Api().Initialize2(prManager);
        ASSERT_EQ(Api().CurrentPreparer(), u"DEMO"_s);
    }

    // The API goes first, while the module folder it loaded from is still set.
    void TearDown() override
    {
        Bed.DestroyApi();
        // qgetenv returns a null array for an unset variable, so a variable that was unset is
        // unset again rather than set to empty.
        if (FOldModules.isNull())
            qunsetenv("PARVEN_MODULE_DIR");
        else
            qputenv("PARVEN_MODULE_DIR", FOldModules);
    }

    TTaxInterface& Api() { return Bed.Api(); }

    // The corporation program runs the loader's test module.
    void UseTestModule(const QString& module = u"TestMod24"_s)
    {
        // Replaces the corporation package with one whose module is the named test module.
        Api().SetPackage({prCorporation, u"Corporation"_s, u'C', module, u"C"_s});
    }

    bool AnyClientOpen()
    {
        // GetPack can return null for a program with no package, so each one is checked before
        // asking whether a client is open.
        for (int program : {prCorporation, prSCorporation, prIndividual, prPartnership, prFiduciary, prExempt})
            if (TPackage* package = Api().GetPack(program); package && package->ClientOpen())
                return true;
        return false;
    }

    // Nothing half open: the manager shows, no client is held.
    void ExpectManagerWithNoClient(const char* what)
    {
        EXPECT_EQ(Api().GetActiveProgram(), prManager) << what;
        EXPECT_EQ(Api().ActivePage(), Api().ManagerPageInfo()) << what;
        EXPECT_FALSE(AnyClientOpen()) << what;
        EXPECT_TRUE(Api().GetClFile().isEmpty()) << what;
        // ClZip may be null when no archive was ever opened; a locked one would mean the client is
        // still checked out.
        EXPECT_FALSE(ClZip && ClZip->IsLocked()) << what;
        ASSERT_TRUE(Bed.PageControl()->GetActivePage()) << what;
        EXPECT_EQ(Bed.PageControl()->GetActivePage()->Descriptor(), Api().ManagerPageInfo()) << what;
    }

    TAppTestBed Bed;
    QByteArray FOldModules;
};

TEST_F(TaxInterfaceClientTest, ClientTypesWithoutAModuleOfferTheirDepreciation)
{
    // Declined: nothing is opened, nothing held, no error to dismiss.
    Bed.ConfirmAnswer = false;
    struct Case {
        QChar type;
        QString program;
    } cases[] = {
        {u'I', u"Individual"_s},
        {u'F', u"Fiduciary"_s},
    };
    for (const Case& c : cases) {
        // The clients are named TYPEI and TYPEF, and their names end in the type letter.
        const QString client = Bed.AddClient(u"TYPE"_s + c.type, u"Client "_s + c.type, c.type);
        // Both lists are cleared so each case's counts are its own.
        Bed.Messages.clear();
        Bed.Questions.clear();
        Api().OpenClient(client);
        EXPECT_TRUE(Bed.Messages.empty()) << QString(c.type).toStdString();
        ASSERT_EQ(Bed.Questions.size(), 1) << QString(c.type).toStdString();
        EXPECT_EQ(Bed.Questions[0], u"This package has no %1 program to prepare the return of Client %2.\n\nOpen the "
                                    u"client's depreciation instead?"_s.arg(c.program, QString(c.type)));
        ExpectManagerWithNoClient("no module");
        // No lock file beside the archive means the client was checked back in after the refusal.
        EXPECT_FALSE(QFileInfo::exists(Api().ArchiveOf(client) + u".lck"_s)) << "checked back in";
    }
}

TEST_F(TaxInterfaceClientTest, PermanentFilesThatCannotBeOpenedAreReported)
{
    // BROKEN has no ClientType, and ODDTYPE has a type letter the program does not know.
    Bed.AddFile(u"BROKEN.prm"_s, "[Client]\nName=Broken\n");
    Bed.AddFile(u"ODDTYPE.prm"_s, "[Client]\nName=Odd\nClientType=Q\n");
    const struct {
        QString file, says;
    } cases[] = {
        {Bed.ClientFolder() + u"/GONE"_s, u"missing"_s},
        {Bed.ClientFolder() + u"/BROKEN"_s, u"client type"_s},
        {Bed.ClientFolder() + u"/ODDTYPE"_s, u"Unknown client type"_s},
    };
    // Each bad file gives exactly one message containing the expected words, and leaves the
    // manager with no client.
    for (const auto& c : cases) {
        Bed.Messages.clear();
        Api().OpenClient(c.file);
        ASSERT_EQ(Bed.Messages.size(), 1u) << c.file.toStdString();
        EXPECT_TRUE(Bed.Messages[0].Text.contains(c.says)) << Bed.Messages[0].Text.toStdString();
        ExpectManagerWithNoClient("bad permanent file");
    }
}

// A kill while the client's permanent file was being written, or during
// the room check of an opening, leaves a hidden file beside the client. Its
// next opening clears them, as it clears the archive's partial saves; never
// another client's, nor one a live program is writing.
TEST_F(TaxInterfaceClientTest, WhatAKillLeftBesideTheClientIsClearedAtItsNextOpening)
{
    UseTestModule();
    const QString client = Bed.AddClient(u"HARBORMA"_s, u"Harbor Marine Supply Inc"_s, u'C', 9);
    // Leftovers of this client: a hidden ".new" copy of its permanent file and a hidden "room-"
    // file beside its archive.
    const QStringList left = {u".HARBORMA.prm.1x9kz2.new"_s, u".HARBORMA24Z.room-Ab12Cd"_s};
    // These must survive: another client's leftovers, a name that is not hidden, and a hidden file
    // of this client that is not a ".new" copy.
    const QStringList others = {u".OTHERCLI.prm.1x9kz2.new"_s, u".OTHERCLI24Z.room-Ab12Cd"_s,
                                u"HARBORMA.prm.1x9kz2.new"_s, u".HARBORMA.prm.notes"_s};
    for (const QString& name : left + others)
        Bed.AddFile(name, "[Client]\nName=Harbor Marine Supply Inc\n");
    // One a live program is writing now: it holds the file locked.
    const QString writing = Bed.AddFile(u".HARBORMA.prm.w0rk1n.new"_s, "[Client]\n");
    // O_CLOEXEC keeps the descriptor, and with it the lock, out of any process the program starts.
    const int writer = ::open(QFile::encodeName(writing).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    // Closing the descriptor releases the flock when the test ends, whatever its outcome.
    const auto release = qScopeGuard([writer] { ::close(writer); });
    // An exclusive, non-blocking flock stands for a live writer; the opening must see the lock and
    // keep the file.
    ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);

    Api().OpenClient(client);
    ASSERT_TRUE(Bed.Messages.empty()) << Bed.LastMessage().toStdString();
    ASSERT_TRUE(Api().GetPack(prCorporation)->ClientOpen());
    for (const QString& name : left)
        EXPECT_FALSE(QFileInfo::exists(Bed.ClientFolder() + u'/' + name)) << name.toStdString();
    for (const QString& name : others)
        EXPECT_TRUE(QFileInfo::exists(Bed.ClientFolder() + u'/' + name)) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(writing));
    // Closing checks the client back in so the fixture's teardown finds nothing held.
    ASSERT_TRUE(Api().CloseClient());
}

TEST_F(TaxInterfaceClientTest, ClientOfTheTestModuleOpensAndClosesBackToTheManager)
{
    UseTestModule();
    // Fiscal month 9 gives a year end of 2025-09-30 for the 2024 return.
    const QString client = Bed.AddClient(u"HARBORMA"_s, u"Harbor Marine Supply Inc"_s, u'C', 9);
    Api().OpenClient(client);
    ASSERT_TRUE(Bed.Messages.empty()) << Bed.LastMessage().toStdString();

    TPackage* package = Api().GetPack(prCorporation);
    EXPECT_EQ(Api().ActivePackage(), package);
    EXPECT_TRUE(package->ClientOpen());
    EXPECT_TRUE(package->Loaded());
    EXPECT_EQ(Api().GetClFile(), client);
    EXPECT_EQ(Api().GetClName(), u"Harbor Marine Supply Inc"_s);
    EXPECT_EQ(Api().GetClType(), u'C');
    EXPECT_EQ(Api().GetReturnYear().GetAsInt(), 2024);
    EXPECT_EQ(Api().GetFYEnd(), QDate(2025, 9, 30));
    ASSERT_TRUE(ClZip);
    // The archive is the client path plus "24Z", and it stays locked while the client is open.
    EXPECT_EQ(ClZip->Filename(), client + u"24Z"_s);
    EXPECT_TRUE(ClZip->IsLocked()) << "the client is checked out";

    // The module's own page class, registered when it loaded.
    TReturn* ret = package->GetRet();
    ASSERT_FALSE(ret->PageDescriptors().empty());
    TQoformInfo* page = ret->PageDescriptors().front();
    ret->SetActivePage(page);
    EXPECT_EQ(Api().ActivePage(), page);
    // FormByClass finds the module's form whatever the case of the class name; its object name is
    // the class name without the leading T.
    ASSERT_TRUE(Api().FormByClass(u"tfmtestmodpage"_s));
    EXPECT_EQ(Api().FormByClass(u"TFmTestModPage"_s)->objectName(), u"FmTestModPage"_s);

    EXPECT_TRUE(Api().CloseClient());
    ExpectManagerWithNoClient("closed");
    // Closing the client removes the forms of its pages, so the class lookup finds nothing.
    EXPECT_FALSE(Api().FormByClass(u"TFmTestModPage"_s)) << "the client's pages go with it";
    EXPECT_FALSE(QFileInfo::exists(client + u"24Z.lck"_s));
    // With no client open there is nothing to refuse, so CloseClient returns true.
    EXPECT_TRUE(Api().CloseClient()) << "nothing open: nothing refuses";
}

TEST_F(TaxInterfaceClientTest, ManagerAndBackToTheClientsProgramAndPage)
{
    UseTestModule();
    const QString client = Bed.AddClient(u"HARBORMA"_s, u"Harbor Marine Supply Inc"_s, u'C');
    Api().OpenClient(client);
    TQoformInfo* page = Api().GetPack(prCorporation)->GetRet()->PageDescriptors().front();
    Api().SetActivePage(page);

    Api().SetManagerActive();
    EXPECT_EQ(Api().GetActiveProgram(), prManager);
    EXPECT_EQ(Api().ActivePage(), Api().ManagerPageInfo());
    // Showing the manager leaves the client open and its package loaded.
    EXPECT_TRUE(Api().GetPack(prCorporation)->ClientOpen()) << "the manager does not close the client";

    Api().SetActiveProgram(prCorporation);
    EXPECT_EQ(Api().GetActiveProgram(), prCorporation);
    // Switching back restores the page the return had shown, both in the API and on the page
    // control.
    EXPECT_EQ(Api().ActivePage(), page);
    EXPECT_EQ(Bed.PageControl()->GetActivePage()->Descriptor(), page);
    // Program switches push nothing, so Back cannot lead from one program into another.
    EXPECT_EQ(Api().BackStack()->Count(), 0) << "switching programs is no page turn to go back to";
}

TEST_F(TaxInterfaceClientTest, NextAndPreviousWalkTheInputListOfAReturnThatLeavesItToTheHost)
{
    UseTestModule();
    Api().OpenClient(Bed.AddClient(u"HARBORMA"_s, u"Harbor Marine Supply Inc"_s, u'C'));
    TReturn* ret = Api().GetPack(prCorporation)->GetRet();
    // Adds a page with a class that is never registered; the return owns it, so it goes when the
    // module unloads.
    const auto add = [ret](int order) {
        auto* page = new TQoformInfo(ret);  // goes with the module
        page->Order = order;
        page->PageForm = u"TFmNotWritten"_s;
        ret->AddPageDescriptor(page);
        return page;
    };
    // The third page is added before the second, so the order the walk expects comes from Order,
    // not from the order of adding.
    TQoformInfo* third = add(2);
    TQoformInfo* second = add(1);
    ret->SetupInputForms();
    TQoformInfo* first = ret->InputForms().front();

    // With only the manager page shown there is no input page to step from, so PrevPage changes
    // nothing.
    Api().PrevPage();
    EXPECT_EQ(Api().ActivePage(), Api().ManagerPageInfo()) << "no page of the return shown: nothing to walk from";
    Api().SetActivePage(first);
    Api().NextPage();
    EXPECT_EQ(Api().ActivePage(), second);
    Api().NextPage();
    EXPECT_EQ(Api().ActivePage(), third);
    // NextPage on the last input page stays there, and three PrevPage calls from the third stop at
    // the first.
    Api().NextPage();
    EXPECT_EQ(Api().ActivePage(), third);
    Api().PrevPage();
    Api().PrevPage();
    Api().PrevPage();
    EXPECT_EQ(Api().ActivePage(), first);
    EXPECT_TRUE(Bed.Messages.empty());
}

TEST_F(TaxInterfaceClientTest, PrintPreviewAndUserInputReachTheActiveReturn)
{
    UseTestModule();
    // With no client open there is no return to pass the command to, so UserInput returns false.
    EXPECT_FALSE(Api().UserInput()) << "no client open";
    Api().OpenClient(Bed.AddClient(u"HARBORMA"_s, u"Harbor Marine Supply Inc"_s, u'C'));
    TReturn* ret = Api().GetPack(prCorporation)->GetRet();
    EXPECT_TRUE(Api().PrintPreview());
    // The test module records which view it was asked for in its "view" property.
    EXPECT_EQ(ret->property("view").toString(), u"preview"_s);
    EXPECT_TRUE(Api().UserInput());
    EXPECT_EQ(ret->property("view").toString(), u"input"_s);

    // Cleared so the next check shows whether UserInput reached the return at all.
    ret->setProperty("view", QString());
    Api().SetManagerActive();
    EXPECT_FALSE(Api().UserInput()) << "the client list is showing: the return is not the active one";
    EXPECT_EQ(ret->property("view").toString(), QString());
    EXPECT_TRUE(Bed.Messages.empty());
}

// The side list's Input tab is the host's input command: the open return
// goes back to its input pages its own way; the side list of a return that
// is not the active one switches by itself.
TEST_F(TaxInterfaceClientTest, TheSideListsInputTabIsTheActiveReturnsUserInput)
{
    UseTestModule();
    Api().OpenClient(Bed.AddClient(u"HARBORMA"_s, u"Harbor Marine Supply Inc"_s, u'C'));
    TReturn* ret = Api().GetPack(prCorporation)->GetRet();
    EXPECT_EQ(Api().ActiveReturn(), ret);
    // The side list is built over the return; its sbAvailable button is the Input tab.
    TfmSide side(ret);
    auto* input = side.findChild<QToolButton*>(u"sbAvailable"_s);
    ASSERT_NE(input, nullptr);
    input->click();
    EXPECT_EQ(ret->property("view").toString(), u"input"_s);

    ret->setProperty("view", QString());
    Api().SetManagerActive();
    EXPECT_EQ(Api().ActiveReturn(), nullptr) << "the client list is showing";
    // With the manager showing, the return is not active and its view is left alone, but the side
    // list still switches itself to input mode.
    input->click();
    EXPECT_EQ(ret->property("view").toString(), QString());
    EXPECT_EQ(side.Mode(), TfmSide::rmInput);
}

TEST_F(TaxInterfaceClientTest, OpeningAnotherClientClosesTheFirst)
{
    UseTestModule();
    const QString first = Bed.AddClient(u"FIRST"_s, u"First Corp"_s, u'C');
    const QString second = Bed.AddClient(u"SECOND"_s, u"Second Corp"_s, u'C');
    Api().OpenClient(first);
    Api().OpenClient(second);
    EXPECT_TRUE(Bed.Messages.empty()) << Bed.LastMessage().toStdString();
    EXPECT_EQ(Api().GetClFile(), second);
    // The first client's lock file is gone because opening the second checked the first back in.
    EXPECT_FALSE(QFileInfo::exists(first + u"24Z.lck"_s)) << "the first client is checked in";
    EXPECT_TRUE(QFileInfo::exists(second + u"24Z.lck"_s));
}

TEST_F(TaxInterfaceClientTest, ClientHeldByAnotherProcessIsRefusedNamingTheHolder)
{
    UseTestModule();
    const QString client = Bed.AddClient(u"HARBORMA"_s, u"Harbor Marine Supply Inc"_s, u'C');
    // The holder keeps the archive checked out from another process, whose pid the refusal must
    // name.
    TClientHolder holder(client + u"24Z"_s);
    ASSERT_TRUE(holder.Holding());

    Api().OpenClient(client);
    ASSERT_EQ(Bed.Messages.size(), 1u);
    EXPECT_EQ(Bed.Messages[0].Kind, TKind::Error);
    EXPECT_TRUE(Bed.Messages[0].Text.contains(u"process %1"_s.arg(holder.Pid()))) << Bed.LastMessage().toStdString();
    ExpectManagerWithNoClient("held elsewhere");

    // Once the holder lets go, the same opening succeeds with no message.
    holder.Release();
    Bed.Messages.clear();
    Api().OpenClient(client);
    EXPECT_TRUE(Bed.Messages.empty()) << Bed.LastMessage().toStdString();
    EXPECT_EQ(Api().GetClFile(), client);
}

TEST_F(TaxInterfaceClientTest, ModuleThatFailsToLoadLeavesTheClientCheckedIn)
{
    // TestModBare24 cannot be loaded as a module, so the opening fails after the client was
    // checked out.
    UseTestModule(u"TestModBare24"_s);
    const QString client = Bed.AddClient(u"HARBORMA"_s, u"Harbor Marine Supply Inc"_s, u'C');
    Api().OpenClient(client);
    ASSERT_EQ(Bed.Messages.size(), 1u);
    EXPECT_TRUE(Bed.Messages[0].Text.contains(u"cannot be loaded"_s)) << Bed.LastMessage().toStdString();
    ExpectManagerWithNoClient("not a module");
    // A fresh archive object locking without throwing shows that the failed opening released its
    // check-out.
    TClientZipFile other(client + u"24Z"_s);
    EXPECT_NO_THROW(other.Lock()) << "another manager can take the client";
}

TEST_F(TaxInterfaceClientTest, ShutdownClosesTheClientAndUnloadsItsModule)
{
    UseTestModule();
    const QString client = Bed.AddClient(u"HARBORMA"_s, u"Harbor Marine Supply Inc"_s, u'C');
    Api().OpenClient(client);
    TPackage* package = Api().GetPack(prCorporation);
    ASSERT_TRUE(package->Loaded());
    // Shutdown closes the client, unloads its module and removes the archive's lock file.
    Api().Shutdown();
    EXPECT_FALSE(package->Loaded());
    EXPECT_FALSE(package->ClientOpen());
    EXPECT_FALSE(QFileInfo::exists(client + u"24Z.lck"_s));
}

// ------------------------------------------------------------------- pages

std::vector<std::string> Events;
std::set<std::string> Refusing;  // pages whose exit checks refuse
std::map<std::string, TQoformInfo*> JumpOnTurn;  // pages that turn on to another

// Logs each page hook as "<name>.<hook>" into Events. PageTurn checks that the sender is the page
// itself and may turn on to another page from inside the turn, and MakeExit refuses with
// EInvalidEntry while the page's name is in Refusing.
class TRecordingPage : public TPageForm {
public:
    explicit TRecordingPage(std::string name) : FName(std::move(name)) {}
    ~TRecordingPage() override { Events.push_back(FName + ".destroyed"); }
    void PageCreate() override { Events.push_back(FName + ".PageCreate"); }
    void PageTurn(QObject* sender) override
    {
        Events.push_back(FName + ".PageTurn");
        EXPECT_EQ(sender, this);
        // Turning from inside PageTurn is how a page jumps on before it is ever activated.
        if (const auto jump = JumpOnTurn.find(FName); jump != JumpOnTurn.end())
            TaxApi->SetActivePage(jump->second);
    }
    void PageTurning(QObject*, QObject*) override { Events.push_back(FName + ".PageTurning"); }
    void DoActivate() override { Events.push_back(FName + ".DoActivate"); }
    void DoDeactivate() override { Events.push_back(FName + ".DoDeactivate"); }
    void PageDestroy() override { Events.push_back(FName + ".PageDestroy"); }
    void MakeExit() override
    {
        Events.push_back(FName + ".MakeExit");
        // Throwing from MakeExit is the refusal; the turn that asked is expected to stop with
        // nothing else changed.
        if (Refusing.count(FName))
            throw EInvalidEntry(u"Enter a valid date."_s);
    }

private:
    std::string FName;
};

class TaxInterfacePageTest : public ::testing::Test {
protected:
    // Events and both maps are globals shared with every TRecordingPage, so each test starts with
    // all three cleared.
    void SetUp() override
    {
        Events.clear();
        Refusing.clear();
        JumpOnTurn.clear();
        for (const char* name : {"A", "B", "C"}) {
            // Each factory captures the letter, so class TFmRecB makes a page that logs as "B".
            RegisterClass(u"TFmRec"_s + QLatin1String(name),
                          [name](QWidget*) -> QWidget* { return new TRecordingPage(name); });
            auto* page = new TQoformInfo;
            page->PageForm = u"TFmRec"_s + QLatin1String(name);
            page->Description = u"Page "_s + QLatin1String(name);
            // The fixture owns the descriptors; resetting one stands for its module unloading.
            Pages.emplace_back(page);
        }
        // Makes the API before the test so its creation is not part of the first logged turn.
        Api();
    }

    void TearDown() override
    {
        // The API, and the forms it holds, go before their classes are unregistered.
        Bed.DestroyApi();
        for (const char* name : {"A", "B", "C"})
            UnRegisterClass(u"TFmRec"_s + QLatin1String(name));
    }

    TTaxInterface& Api() { return Bed.Api(); }
    TQoformInfo* A() { return Pages[0].get(); }
    TQoformInfo* B() { return Pages[1].get(); }
    TQoformInfo* C() { return Pages[2].get(); }

    // Returns the events so far and empties the list, so each check sees only the events of the
    // last step.
    std::vector<std::string> TakeEvents() { return std::exchange(Events, {}); }

    TAppTestBed Bed;
    std::vector<std::unique_ptr<TQoformInfo>> Pages;
};

using TEvents = std::vector<std::string>;

TEST_F(TaxInterfacePageTest, TurningRaisesThePageEventsInOrderAndBackReturns)
{
    Api().SetActivePage(A());
    // A first turn has no page to leave, so there is no exit event and nothing is pushed.
    EXPECT_EQ(TakeEvents(), (TEvents{"A.PageCreate", "A.PageTurn", "A.DoActivate"}));
    EXPECT_EQ(Api().BackStack()->Count(), 0) << "no page was left";

    Api().SetActivePage(B());
    // Leaving A exits, warns and deactivates it, and only then is B made, turned to and activated.
    EXPECT_EQ(TakeEvents(), (TEvents{"A.MakeExit", "A.PageTurning", "A.DoDeactivate", "B.PageCreate", "B.PageTurn",
                                     "B.DoActivate"}));
    EXPECT_EQ(Api().ActivePage(), B());
    EXPECT_EQ(Api().BackStack()->Count(), 1);
    // The page control holds one sheet, the page shown; A's form is kept elsewhere to be shown
    // again.
    ASSERT_EQ(Bed.PageControl()->PageCount(), 1) << "one sheet: the page shown";
    EXPECT_EQ(Bed.PageControl()->GetActivePage()->Descriptor(), B());

    QToolButton* back = Api().GetTool(u"BM_BACK"_s);
    EXPECT_TRUE(back->isEnabled());
    back->click();
    // A already exists, so going back turns to it without another PageCreate.
    EXPECT_EQ(TakeEvents(), (TEvents{"B.MakeExit", "B.PageTurning", "B.DoDeactivate", "A.PageTurn", "A.DoActivate"}))
        << "the page made once is shown again";
    EXPECT_EQ(Api().ActivePage(), A());
    EXPECT_EQ(Bed.PageControl()->GetActivePage()->Descriptor(), A());
    EXPECT_EQ(Api().BackStack()->Count(), 0) << "going back pushes nothing: no ping-pong";
    EXPECT_FALSE(back->isEnabled());
    // With an empty stack, Back is disabled and a click changes nothing.
    back->click();
    EXPECT_EQ(Api().ActivePage(), A());
}

TEST_F(TaxInterfacePageTest, BackWalksThePagesInReverse)
{
    Api().SetActivePage(A());
    Api().SetActivePage(B());
    Api().SetActivePage(C());
    Api().SetActivePage(C());  // the page shown: no turn, no push
    // Two entries: A and B; turning to C again pushed nothing.
    EXPECT_EQ(Api().BackStack()->Count(), 2);
    Api().GoBack();
    EXPECT_EQ(Api().ActivePage(), B());
    Api().GoBack();
    EXPECT_EQ(Api().ActivePage(), A());
}

TEST_F(TaxInterfacePageTest, PageThatRefusesToBeLeftStays)
{
    Api().SetActivePage(A());
    Api().SetActivePage(B());
    TakeEvents();
    Refusing.insert("B");

    // The refusal propagates out of SetActivePage; only MakeExit ran, so B stays shown and the
    // stack is unchanged.
    EXPECT_THROW(Api().SetActivePage(C()), EInvalidEntry);
    EXPECT_EQ(TakeEvents(), TEvents{"B.MakeExit"});
    EXPECT_EQ(Api().ActivePage(), B());
    EXPECT_EQ(Api().BackStack()->Count(), 1);

    Api().GoBack();
    // GoBack catches the refusal and reports its text as a message.
    EXPECT_EQ(Bed.LastMessage(), u"Enter a valid date."_s) << "the back button reports, never raises";
    EXPECT_EQ(Api().ActivePage(), B());
    // The entry stays on the stack so a later Back can still use it.
    EXPECT_EQ(Api().BackStack()->Count(), 1) << "Back stays possible once the entry is put right";

    Refusing.clear();
    Api().GoBack();
    EXPECT_EQ(Api().ActivePage(), A());
}

TEST_F(TaxInterfacePageTest, PageThatJumpsWhenTurnedToIsNotActivated)
{
    // A turns on to B while it is being turned to.
    JumpOnTurn["A"] = B();
    Api().SetActivePage(A());
    // A is made and turned to, then left for B before it was ever activated.
    EXPECT_EQ(TakeEvents(), (TEvents{"A.PageCreate", "A.PageTurn", "A.MakeExit", "A.PageTurning", "A.DoDeactivate",
                                     "B.PageCreate", "B.PageTurn", "B.DoActivate"}));
    EXPECT_EQ(Api().ActivePage(), B());
    EXPECT_EQ(Bed.PageControl()->GetActivePage()->Descriptor(), B());
}

TEST_F(TaxInterfacePageTest, LeavingThePageShowsNone)
{
    Api().SetActivePage(A());
    TakeEvents();
    Api().SetActivePage(nullptr);
    // Leaving for no page runs A's exit events, and the page control then has no sheet.
    EXPECT_EQ(TakeEvents(), (TEvents{"A.MakeExit", "A.PageTurning", "A.DoDeactivate"}));
    EXPECT_EQ(Api().ActivePage(), nullptr);
    EXPECT_EQ(Bed.PageControl()->PageCount(), 0);
    // The form is only put away, so a later turn can show it without making it again.
    EXPECT_TRUE(Api().FormByClass(u"TFmRecA"_s)) << "kept to be shown again";
}

TEST_F(TaxInterfacePageTest, UnregisteredClassShowsAPageNamedAsThePreparerKnowsIt)
{
    // No factory is registered for this class, so the host shows a placeholder page.
    TQoformInfo missing;
    missing.PageForm = u"TFmNotYetWritten"_s;
    missing.Description = u"Schedule Z"_s;
    Api().SetActivePage(&missing);
    TPageForm* form = Api().FormByClass(u"tfmnotyetwritten"_s);
    ASSERT_TRUE(form);
    auto* label = form->findChild<QLabel*>();
    ASSERT_TRUE(label);
    // The placeholder's label uses the descriptor's Description, not its class name.
    EXPECT_EQ(label->text(), u"The page \"Schedule Z\" is not available in this version."_s)
        << "the class name is the program's, not the preparer's";
    Api().SetActivePage(nullptr);
}

TEST_F(TaxInterfacePageTest, ClassChosenByTheDescriptorsEvent)
{
    // The event overrides PageForm, so the descriptor of A makes and shows a C page.
    A()->OnGetClassName = [](TQoformInfo*) { return u"TFmRecC"_s; };
    Api().SetActivePage(A());
    EXPECT_EQ(TakeEvents(), (TEvents{"C.PageCreate", "C.PageTurn", "C.DoActivate"}));
    EXPECT_TRUE(Api().FormByClass(u"TFmRecC"_s));
    EXPECT_FALSE(Api().FormByClass(u"TFmRecA"_s));
}

TEST_F(TaxInterfacePageTest, DescriptorThatGoesAwayIsForgotten)
{
    Api().SetActivePage(A());
    Api().SetActivePage(B());
    TakeEvents();
    // Destroying the descriptor drops its entry from the back stack and destroys its form, calling
    // PageDestroy before the destructor.
    Pages[0].reset();  // its module unloaded
    EXPECT_EQ(Api().BackStack()->Count(), 0);
    EXPECT_FALSE(Api().FormByClass(u"TFmRecA"_s));
    EXPECT_EQ(TakeEvents(), (TEvents{"A.PageDestroy", "A.destroyed"}));
    // Destroying the descriptor of the page shown leaves no page active and no sheet.
    Pages[1].reset();
    EXPECT_EQ(Api().ActivePage(), nullptr);
    EXPECT_EQ(Bed.PageControl()->PageCount(), 0);
}

// ---------------------------------------------------------- tools and menus

TEST(TaxInterfaceTools, ButtonsByNameInTheHostsToolBar)
{
    TAppTestBed bed;
    QMainWindow window;
    auto* other = window.addToolBar(u"Other Stuff"_s);
    TMainControls controls;
    controls.Other = other;
    controls.MainForm = &window;
    TTaxInterface& api = bed.Api();
    // Asked for before the main controls exist, the button is still made and later moved into the
    // tool bar.
    QToolButton* early = api.GetTool(u"BM_CALC"_s);  // before the hand-over
    api.SetMainControls(controls);

    QToolButton* save = api.GetTool(u"BM_SAVE"_s);
    // Buttons are found by name whatever its case.
    EXPECT_EQ(api.GetTool(u"bm_save"_s), save);
    EXPECT_EQ(save->objectName(), u"BM_SAVE"_s);
    EXPECT_TRUE(other->isAncestorOf(save));
    EXPECT_TRUE(other->isAncestorOf(early)) << "moved into the tool bar at the hand-over";
    // Each button starts hidden; showing it is up to a module.
    EXPECT_TRUE(save->isHidden()) << "a module shows what it uses";

    int clicks = 0;
    QObject::connect(save, &QToolButton::clicked, [&clicks] { ++clicks; });
    save->setToolTip(u"Save"_s);
    window.show();
    save->show();
    EXPECT_TRUE(save->isVisible()) << "a button on a tool bar shows and hides as a module says";
    save->click();
    EXPECT_EQ(clicks, 1);

    // RemoveTool hides the button and disconnects the module's handler but keeps the button, so
    // the next GetTool returns the same one.
    api.RemoveTool(u"BM_SAVE"_s);
    EXPECT_TRUE(save->isHidden());
    save->click();
    EXPECT_EQ(clicks, 1) << "the module's handler is dropped";
    EXPECT_EQ(api.GetTool(u"BM_SAVE"_s), save) << "the same button comes back";
    // The bed has no button for the exempt program.
    EXPECT_EQ(api.GetToolByProgramID(prExempt), nullptr);
}

// A main window that goes first hands back the modules' pages it holds in
// its side panel; the panel's own widgets stay with it.
TEST(TaxInterfaceTools, AWindowGoingFirstKeepsItsOwnWidgetsAndLetsTheModulesPagesGo)
{
    TAppTestBed bed;
    TTaxInterface& api = bed.Api();
    QWidget panel;
    auto* caption = new QLabel(u"Forms"_s, &panel);
    // The page is owned by the unique_ptr but parented to the panel, as a module's page is while
    // shown.
    auto page = std::make_unique<TPageForm>(&panel);
    TMainControls controls;
    controls.SidePanel = &panel;
    api.SetMainControls(controls);
    // Handing over empty controls makes the host give back the page: it is unparented and hidden,
    // so only the unique_ptr deletes it.
    api.SetMainControls({});
    EXPECT_EQ(page->parentWidget(), nullptr);
    EXPECT_TRUE(page->isHidden());
    EXPECT_EQ(caption->parentWidget(), &panel);
    // Deletes the label only if it lost its parent, so a failing expectation does not leak it.
    if (!caption->parentWidget())
        delete caption;
}

TEST(TaxInterfaceTools, BackKeepsTheHostsHandlerAfterRemoval)
{
    TAppTestBed bed;
    TTaxInterface& api = bed.Api();
    // Both classes are unregistered, so placeholder pages are shown; the back stack still records
    // the turn.
    TQoformInfo a, b;
    a.PageForm = u"TFmUnknownA"_s;
    b.PageForm = u"TFmUnknownB"_s;
    api.SetActivePage(&a);
    api.SetActivePage(&b);
    QToolButton* back = api.GetTool(u"BM_BACK"_s);
    // Removing the button drops module handlers only; the host's Back handler stays connected.
    api.RemoveTool(u"BM_BACK"_s);
    back->click();
    EXPECT_EQ(api.ActivePage(), &a);
    // Leaves the page before the local descriptors go out of scope.
    api.SetActivePage(nullptr);
}

TEST(TaxInterfaceMenus, ModuleMenusMergeAfterTheHostsAndComeOutAgain)
{
    TAppTestBed bed;
    QMenuBar mainMenu;
    mainMenu.addMenu(u"&File"_s);
    TMainControls controls;
    controls.MainMenu = &mainMenu;
    TTaxInterface& api = bed.Api();
    api.SetMainControls(controls);

    QMenuBar moduleMenu;
    moduleMenu.addMenu(u"&Return"_s);
    moduleMenu.addMenu(u"&Print"_s);
    // Reads the captions of the main menu bar in order.
    const auto captions = [&mainMenu] {
        QStringList texts;
        for (const QAction* action : mainMenu.actions())
            texts << action->text();
        return texts;
    };

    api.Merge(&moduleMenu);
    EXPECT_EQ(captions(), (QStringList{u"&File"_s, u"&Return"_s, u"&Print"_s}));
    // Merging the same menu again adds nothing.
    api.Merge(&moduleMenu);
    EXPECT_EQ(captions().size(), 3) << "merged once";
    api.UnMerge(&moduleMenu);
    EXPECT_EQ(captions(), QStringList{u"&File"_s});
    // Unmerging a menu that is not merged leaves the bar as it is.
    api.UnMerge(&moduleMenu);
    EXPECT_EQ(captions(), QStringList{u"&File"_s});
    // Unmerging takes the items out of the main bar but leaves them in the module's own bar.
    EXPECT_EQ(moduleMenu.actions().size(), 2) << "the module keeps its menu";
}

TEST(TaxInterfaceMenus, AMergedItemsShortCutWorksInTheMainWindowWhileMerged)
{
    TAppTestBed bed;
    QMainWindow window;
    auto* mainMenu = new QMenuBar;
    window.setMenuBar(mainMenu);
    TMainControls controls;
    controls.MainMenu = mainMenu;
    controls.MainForm = &window;
    TTaxInterface& api = bed.Api();
    api.SetMainControls(controls);

    QMenuBar moduleMenu;
    QMenu* tools = moduleMenu.addMenu(u"&Tools"_s);
    QAction* calculator = tools->addAction(u"&Calculator"_s);
    calculator->setShortcut(QKeySequence(Qt::Key_F2));
    QAction* plain = tools->addAction(u"Diagnostics"_s);

    // Merging adds actions that have a shortcut to the main window, so the key works there while
    // merged.
    api.Merge(&moduleMenu);
    EXPECT_TRUE(window.actions().contains(calculator));
    EXPECT_FALSE(window.actions().contains(plain)) << "only items with a short cut";
    api.UnMerge(&moduleMenu);
    EXPECT_FALSE(window.actions().contains(calculator)) << "the key is the module's only while it is merged";
}

// A page whose edit shows what it is bound to when the page is turned to.
class TBoundPage : public TPageForm {
public:
    // The edit is bound by name to DmNClc.ceGenName; Calc() is non-null only while the page's
    // layer is set up.
    TBoundPage()
    {
        Name = new TSEdit(this);
        Name->setObjectName(u"QoCorpName"_s);
        Name->SetCalcNm(u"DmNClc.ceGenName"_s);
    }
    void PageTurn(QObject* sender) override
    {
        // Records what the edit showed when PageTurn ran, or "(unbound)" if it had no layer yet.
        ShownAtTurn << (Name->Calc() ? Name->text() : u"(unbound)"_s);
        TPageForm::PageTurn(sender);
    }
    TSEdit* Name;
    QStringList ShownAtTurn;
};

TEST_F(TaxInterfacePageTest, PageIsBoundWhileShownAndReleasedWhenLeft)
{
    // The fixture provides the DmNClc calc whose ceGenName the edit binds to.
    TDmFixtureNClc dm;
    dm.ceGenName->SetText(u"Harbor Community Foundation"_s);
    TBoundPage* bound = nullptr;
    // The factory keeps the page it makes so the test can look at its edit.
    RegisterClass(u"TFmBound"_s, [&bound](QWidget*) -> QWidget* { return bound = new TBoundPage; });
    TQoformInfo page;
    page.PageForm = u"TFmBound"_s;

    Api().SetActivePage(&page);
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->ShownAtTurn, QStringList{u"Harbor Community Foundation"_s}) << "bound before PageTurn";

    Api().SetActivePage(A());
    // Leaving the page releases its layer, so a later change to the calc is not written into the
    // edit.
    EXPECT_EQ(bound->Name->Calc(), nullptr) << "a page put away writes nothing";
    dm.ceGenName->SetText(u"Harbor Trust"_s);

    // Turning back binds again before PageTurn, so the edit shows the new value.
    Api().SetActivePage(&page);
    EXPECT_EQ(bound->ShownAtTurn, (QStringList{u"Harbor Community Foundation"_s, u"Harbor Trust"_s}))
        << "bound again, showing today's value";

    // A refused exit keeps the page, and its layer, as they were.
    bound->Name->setFocus();
    // The edit's exit check refuses, so the turn throws and the layer is left bound.
    bound->Name->OnExit = [](TSEdit*) { throw EInvalidEntry(u"Invalid date - Try again"_s); };
    EXPECT_THROW(Api().SetActivePage(A()), EInvalidEntry);
    EXPECT_NE(bound->Name->Calc(), nullptr);
    // Cleared so the final turn to no page is not refused again.
    bound->Name->OnExit = nullptr;
    Api().SetActivePage(nullptr);
    UnRegisterClass(u"TFmBound"_s);
}

// A detail page over the current row of the affiliates table.
class TAffilPage : public TPageForm {
public:
    // Both edits bind to columns of the current row of soSchCAffil.
    TAffilPage()
    {
        Name = new TSEdit(this);
        Name->setObjectName(u"edName"_s);
        Name->SetCalcNm(u"Dm990SchC.soSchCAffil.Name"_s);
        Fein = new TSEdit(this);
        Fein->setObjectName(u"edFEIN"_s);
        Fein->SetCalcNm(u"Dm990SchC.soSchCAffil.FEIN"_s);
    }
    TSEdit* Name;
    TSEdit* Fein;
};

TEST_F(TaxInterfacePageTest, PagesReachTheShownPageFormThroughTheReturnAndBackReturnsToTheirRow)
{
    TDmFixtureSchC dm;
    TCalcSchedule* table = dm.soSchCAffil;
    // Four rows, numbered 0 to 3.
    for (const char16_t* name : {u"Harbor Holdings", u"Bayside Trust", u"Marina Fund", u"Pier Foundation"})
        table->GetSchItem(table->AddRow(), u"Name")->SetText(QString::fromUtf16(name));
    RegisterClass(u"TFmAffil"_s, [](QWidget*) -> QWidget* { return new TAffilPage; });
    TQoformInfo affil;
    affil.PageForm = u"TFmAffil"_s;
    // The back entry records the descriptor, the table's current row, the table and the control to
    // focus.
    affil.OnGetBackButtonEntry = [table](TQoformInfo* sender) {
        return std::make_shared<TBackEntry>(sender, table->Current(), table, u"edFEIN"_s);
    };
    // A TReturn built by the test, through which a page reaches the page shown.
    TReturn ret;
    // The page control is shown so focus can land on a control.
    Bed.PageControl()->show();

    // What a page does to land on a control of another page.
    EXPECT_EQ(ret.GetActivePage(), nullptr);
    EXPECT_EQ(affil.GetPageForm(), nullptr) << "not made yet";
    // Row 2 is current, so the name edit shows the third name.
    table->SetCurrent(2);
    ret.SetActivePage(&affil);
    ASSERT_EQ(ret.GetActivePage(), &affil);
    auto* page = dynamic_cast<TAffilPage*>(ret.GetActivePage()->GetPageForm());
    ASSERT_TRUE(page);
    EXPECT_EQ(page, Bed.PageControl()->GetActivePage()->PageForm()) << "the form shown";
    // The control name is matched whatever its case.
    EXPECT_TRUE(page->SetFocusControl(u"edfein"_s));
    EXPECT_EQ(page->focusWidget(), page->Fein);
    EXPECT_EQ(page->Name->text(), u"Marina Fund"_s);

    // A jump from the affiliate: its entry first, then the turn, whose own
    // push of the page must not forget the row.
    Api().BackStack()->PushPage(Api().ActivePage()->GetBackButtonEntry());
    Api().SetActivePage(A());
    EXPECT_EQ(Api().BackStack()->Count(), 1);
    table->SetCurrent(0);  // the other page walks the table
    // Back restores row 2 and focus on edFEIN, although the other page moved the table to row 0.
    Api().GoBack();
    EXPECT_EQ(Api().ActivePage(), &affil);
    EXPECT_EQ(table->Current(), 2);
    EXPECT_EQ(page->Name->text(), u"Marina Fund"_s) << "bound to the remembered row";
    EXPECT_EQ(page->focusWidget(), page->Fein);

    // Back to the page shown, at another row: it lets go and binds again.
    Api().BackStack()->PushPage(std::make_shared<TBackEntry>(&affil, 1, table, u"edName"_s));
    table->SetCurrent(3);
    // Releasing and binding again at row 3 makes the edit show the fourth name.
    page->ReleaseCalcLayer();
    page->SetupCalcLayer();
    EXPECT_EQ(page->Name->text(), u"Pier Foundation"_s);
    // Back to the page already shown still lets its layer go and binds it again at the entry's
    // row.
    Api().GoBack();
    EXPECT_EQ(table->Current(), 1);
    EXPECT_EQ(page->Name->text(), u"Bayside Trust"_s);
    EXPECT_EQ(page->focusWidget(), page->Name);

    // A row deleted since is not made again.
    Api().BackStack()->PushPage(std::make_shared<TBackEntry>(&affil, 3, table));
    Api().SetActivePage(B());
    table->DeleteRecord(3);
    table->DeleteRecord(2);
    // With rows 2 and 3 deleted only rows 0 and 1 remain; Back lands on row 1 and adds no row.
    Api().GoBack();
    EXPECT_EQ(table->RowCount(), 2) << "navigation never adds rows";
    EXPECT_EQ(table->Current(), 1);
    EXPECT_EQ(page->Name->text(), u"Bayside Trust"_s);

    // Put away with the client's pages, the form is no longer the page's.
    Api().ColdStoreForms();
    EXPECT_EQ(affil.GetPageForm(), nullptr);
    EXPECT_EQ(ret.GetActivePage(), nullptr);
    UnRegisterClass(u"TFmAffil"_s);
}

}  // namespace

namespace {

TEST_F(TaxInterfacePageTest, DescriptorsHearWhenTheirPageIsEnteredAndLeft)
{
    for (TQoformInfo* page : {A(), B(), C()}) {
        // The last letter of the class, e.g. "A" for TFmRecA.
        const std::string name = page->PageForm.right(1).toStdString();
        page->OnEnter = [name](TQoformInfo*) { Events.push_back(name + ".Enter"); };
        page->OnExit = [name](TQoformInfo*) { Events.push_back(name + ".Exit"); };
    }
    Api().SetActivePage(A());
    EXPECT_EQ(TakeEvents(), (TEvents{"A.PageCreate", "A.PageTurn", "A.DoActivate", "A.Enter"}));

    // Left once it let go of its entries, before the next page is made.
    Api().SetActivePage(B());
    // A's Exit follows its deactivation and comes before B is made.
    EXPECT_EQ(TakeEvents(), (TEvents{"A.MakeExit", "A.PageTurning", "A.DoDeactivate", "A.Exit", "B.PageCreate",
                                     "B.PageTurn", "B.DoActivate", "B.Enter"}));

    // The page shown already is neither left nor entered.
    Api().SetActivePage(B());
    EXPECT_EQ(TakeEvents(), TEvents{});

    // Back turns the page like any other turn.
    Api().GoBack();
    EXPECT_EQ(TakeEvents(), (TEvents{"B.MakeExit", "B.PageTurning", "B.DoDeactivate", "B.Exit", "A.PageTurn",
                                     "A.DoActivate", "A.Enter"}));

    // A page that refuses to be left is not left.
    Refusing.insert("A");
    EXPECT_THROW(Api().SetActivePage(C()), EInvalidEntry);
    EXPECT_EQ(TakeEvents(), TEvents{"A.MakeExit"});
    Refusing.clear();

    // A page that jumps on while it is turned to is never entered.
    JumpOnTurn["B"] = C();
    Api().SetActivePage(B());
    // B is turned to without being made again, and jumps to C before activation, so it logs Exit
    // but never Enter.
    EXPECT_EQ(TakeEvents(), (TEvents{"A.MakeExit", "A.PageTurning", "A.DoDeactivate", "A.Exit", "B.PageTurn",
                                     "B.MakeExit", "B.PageTurning", "B.DoDeactivate", "B.Exit", "C.PageCreate",
                                     "C.PageTurn", "C.DoActivate", "C.Enter"}));

    // Leaving for none leaves.
    Api().SetActivePage(nullptr);
    // Leaving for no page still calls the descriptor's Exit.
    EXPECT_EQ(TakeEvents(), (TEvents{"C.MakeExit", "C.PageTurning", "C.DoDeactivate", "C.Exit"}));
}

TEST_F(TaxInterfaceClientTest, ThePageLastUsedIsKeptForEachClient)
{
    UseTestModule();
    const QString first = Bed.AddClient(u"HARBORMA"_s, u"Harbor Marine Supply Inc"_s, u'C');
    const QString second = Bed.AddClient(u"BAYSIDEC"_s, u"Bayside Chandlery Inc"_s, u'C');
    Api().OpenClient(first);
    TReturn* ret = Api().GetPack(prCorporation)->GetRet();
    TQoformInfo* page = ret->PageDescriptors().front();
    // The position a page keeps is a row of this client's tables.
    page->OnGetPageSetupString = [](TQoformInfo*) { return u"5"_s; };
    Api().SetActivePage(page);
    ASSERT_TRUE(Api().CloseClient());

    Api().OpenClient(second);
    ASSERT_TRUE(Api().GetPack(prCorporation)->ClientOpen());
    // The second client starts with an empty last-page string, not the first client's.
    EXPECT_EQ(ret->LastPageString(), QString()) << "another client's page position was handed on";
    ASSERT_TRUE(Api().CloseClient());

    Api().OpenClient(first);
    // The kept string is the page's form class, a carriage return, then the page's own setup
    // string.
    EXPECT_EQ(ret->LastPageString(), page->GetFormClass() + u"\r5"_s);
    // Cleared so the handler does not stay on a descriptor the next test may reuse.
    page->OnGetPageSetupString = nullptr;
}

TEST_F(TaxInterfaceClientTest, DueDatesAndStatusesOfTheOpenClientAreKeptInItsPermanentFile)
{
    const QString client = Bed.AddClient(u"HARBORMA"_s, u"Harbor Marine Supply Inc"_s, u'E');
    // Makes the client current without opening it; due dates and statuses are then read and
    // written for it.
    Api().SetTempClFile(client);
    EXPECT_FALSE(Api().ClientDueDatesChanged());
    // An empty extension date is kept as no extension.
    Api().SetDueDates(fpd990, u"05/15/25"_s, u""_s);
    EXPECT_TRUE(Api().ClientDueDatesChanged());
    Api().SetDueDates(fpd990T, u"05/15/25"_s, u"11/17/25"_s);
    Api().SetReturnStatus(fpd990, u"Complete"_s);
    EXPECT_TRUE(Api().ClientStatusChanged());

    // What another session reads.
    Api().SetTempClFile(client);
    EXPECT_EQ(Api().GetDueDate(fpd990), u"05/15/25"_s);
    EXPECT_EQ(Api().GetExtensionDate(fpd990), QString());
    EXPECT_EQ(Api().GetExtensionDate(fpd990T), u"11/17/25"_s);
    EXPECT_EQ(Api().GetReturnStatus(fpd990), u"Complete"_s);
    // The client's own record is untouched.
    TPrmFile prm;
    // Loading the permanent file directly shows its name and type were not changed by the writes.
    prm.Load(client);
    EXPECT_EQ(prm.Name, u"Harbor Marine Supply Inc"_s);
    EXPECT_EQ(prm.ClientType, u'E');
}

}  // namespace
