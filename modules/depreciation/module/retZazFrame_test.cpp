// A preparer's session in the depreciation module: the client opened in
// program 10, worked in, and closed with or without saving.
#include "modules/depreciation/module/MenuZaz.h"
#include "modules/depreciation/module/ZazClient_fixture.h"
#include "modules/depreciation/module/retZaz.h"

#include "host/app/BackStack.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/archive/FullDisk_fixture.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/clZazTotals.h"
#include "modules/depreciation/module/SkarboSidebar.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/reports/DzCustReports.h"
#include "modules/depreciation/reports/DzCustomBooks.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/print/PrintPages_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTemporaryDir>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Builds the register each test opens. It makes two asset groups, the second with an ampersand in
// its name, and gives each one asset: a desk acquired 03/15/24 with a single book row of cost 1000
// and life 7. SetUp hands it to StoreRegister before any client is opened.
void TwoGroups(TDmDClc& d)
{
    for (const QString& name : {u"Furniture"_s, u"R&D Equipment"_s}) {
        const int g = d.soAssetGroups->AddRow();
        d.soAssetGroups->GetSchItem(g, u"Description")->SetText(name);
        // The group row's first embedded schedule holds its assets, and the asset row's first
        // embedded schedule holds its books, as the rows filled below show.
        TCalcSchedule& assets = *d.soAssetGroups->GetEmbSch(g, 0);
        const int a = assets.AddRow();
        assets.GetSchItem(a, u"Description")->SetText(u"Desk"_s);
        assets.GetSchItem(a, u"DateAcq")->SetText(u"03/15/24"_s);
        assets.GetSchItem(a, u"AssetType")->SetText(u"P"_s);
        TCalcSchedule& books = *assets.GetEmbSch(a, 0);
        const int b = books.AddRow();
        books.GetSchItem(b, u"Book")->SetText(u"F"_s);
        books.GetSchItem(b, u"Cost")->SetText(u"1000"_s);
        books.GetSchItem(b, u"Method")->SetText(u"M"_s);
        books.GetSchItem(b, u"Life")->SetText(u"7"_s);
    }
}

// A dialog a test registers in place of another helper's: it records what
// it was handed and answers as told.
class TProbeDialog : public TQoDialog {
public:
    // The fields are static because the class registry makes the dialog through a factory, and a
    // test never holds the instance. Shown counts the exec calls since a test last reset it.
    static inline int Shown = 0;
    // SetUp does not reset this flag. It keeps its last value when the dialog is handed no
    // TZazDialogParam.
    static inline bool CancelEnabled = true;
    // Every exec returns this result, so a probed dialog answers without showing a window.
    static inline int Answer = mrCancel;
    // Runs inside exec, standing in for what a preparer would edit while the dialog is open.
    static inline std::function<void()> Act;
    // Never shows anything. It records the call and the cancel flag, runs Act, then returns
    // Answer.
    int exec() override
    {
        ++Shown;
        if (auto* p = dynamic_cast<TZazDialogParam*>(Parameter()))
            CancelEnabled = p->CancelEnabled;
        if (Act)
            Act();
        return Answer;
    }
};

// Mixes in the client bed, which supplies Bed, ClientFile, the archive helpers and StoreRegister.
// Every test starts with the two-group register stored and ends with the client closed and every
// probed dialog class put back.
class ZazSession : public ::testing::Test, public TZazClientBed {
protected:
    void SetUp() override
    {
        StoreRegister(TwoGroups);
        TProbeDialog::Shown = 0;
        TProbeDialog::Answer = mrCancel;
        TProbeDialog::Act = nullptr;
        // Each message the module shows goes into Asked in order and is answered with Reply. A
        // test sets Reply to mrYes where a question must be confirmed.
        FOldHandler = SetMessageHandler([this](const TMessageRequest& r) {
            Asked << r.Text;
            return Reply;
        });
        // A real modal dialog a start opens (the activity set-up over a
        // client without activities) is closed as cancelled, never waited on.
        FOldHook = TQoDialog::SetExecHook([](TQoDialog*) {});
        // The module registers its own dialogs as it loads; the probes come after.
        Bed.Api().GetPack(prDepreciation)->GetRet();
        // The activity set-up dialog is probed in every test, so the deferred request that a start
        // makes never reaches the real dialog.
        Probe(u"TFmDg4562Setup"_s);
    }
    void TearDown() override
    {
        // Closed while the probes stand: a start's pending request for the
        // activity set-up must not reach the real dialog.
        Bed.Api().CloseClient();
        // Anything the close queued runs here, while the exec hook still swallows real dialogs and
        // the probes are still registered.
        QCoreApplication::processEvents();
        TQoDialog::SetExecHook(FOldHook);
        SetMessageHandler(FOldHandler);
        // Registrations are restored from what Probe recorded. A class that had no factory before
        // its probe is unregistered rather than left as the probe.
        for (const auto& [name, factory] : Probed)
            if (factory)
                RegisterClass(name, factory);
            else
                UnRegisterClass(name);
    }
    // The dialog of that name is the probe until the test ends.
    void Probe(const QString& className)
    {
        // FindClass gives the factory the probe replaces, or an empty one when the class was not
        // registered; TearDown puts it back.
        Probed.emplace_back(className, FindClass(className));
        RegisterClass(className, [](QWidget* parent) { return new TProbeDialog; });
    }
    // Opens the client directly in the depreciation program. When the open failed, Messages()
    // shows what the host said about it.
    TZazReturn& Open()
    {
        Bed.Api().OpenClient(ClientFile, prDepreciation);
        auto* ret = dynamic_cast<TZazReturn*>(Bed.Api().GetPack(prDepreciation)->GetRet());
        EXPECT_NE(ret, nullptr) << Messages().toStdString();
        return *ret;
    }
    // The texts of every message shown since SetUp, in order.
    QStringList Asked;
    std::vector<std::pair<QString, TClassFactory>> Probed;
    // mrOk unless a test needs another answer to a question.
    int Reply = mrOk;

private:
    TMessageHandler FOldHandler;
    TQoDialog::TExecHook FOldHook;
};

// The summary page comes first. The activity set-up is asked for only after events run, and
// without a cancel button, when the bridge holds no activity; a bridge with one activity form asks
// nothing.
TEST_F(ZazSession, StartShowsTheSummaryAndAsksForActivitiesOnlyWhenThereAreNone)
{
    TZazReturn& ret = Open();
    EXPECT_EQ(Bed.Api().GetActiveProgram(), prDepreciation);
    EXPECT_EQ(Bed.Api().ActivePage(), ZazPages().InputSummary) << Messages().toStdString();
    EXPECT_FALSE(ret.Quitting);
    // The set-up request is pending, not immediate, so the count is read only after the event loop
    // has run once.
    QCoreApplication::processEvents();
    EXPECT_EQ(TProbeDialog::Shown, 1) << "no activity set-up over the summary page";
    EXPECT_FALSE(TProbeDialog::CancelEnabled) << "the first set-up must not be cancelled";
    ASSERT_TRUE(Bed.Api().CloseClient());

    // With an activity in the bridge nothing is asked.
    TProbeDialog::Shown = 0;
    // Writes a bridge for the client with a single activity row, at the path the module reads, so
    // the second open finds an activity defined.
    dm4562->ClearBridge();
    dm4562->SetClient(u'E', 2024, 2024);
    dm4562->so4562RetBridge->GetSchItem(dm4562->so4562RetBridge->AddRow(), u"Description")->SetText(u"Page 1"_s);
    dm4562->SetBridgeFile(BridgeFile());
    dm4562->dfBridge->MarkModified();
    dm4562->SaveBridge(false);
    Open();
    QCoreApplication::processEvents();
    EXPECT_EQ(TProbeDialog::Shown, 0);
}

// The client bed's question is answered yes. The client opens in prDepreciation on its summary
// page, and the question named the depreciation module.
TEST_F(ZazSession, AClientWithoutItsReturnProgramHereOpensInItsDepreciation)
{
    // The individual's own program is not in this package: Open offers the
    // client's depreciation, and yes opens it there.
    const QString smith = Bed.AddClient(u"SMITHJOH"_s, u"John Q. Smith"_s, u'I');
    Bed.ConfirmAnswer = true;
    Bed.Api().OpenClient(smith);
    ASSERT_FALSE(Bed.Questions.isEmpty());
    EXPECT_TRUE(Bed.Questions.back().contains(u"depreciation"_s)) << Bed.Questions.back().toStdString();
    EXPECT_EQ(Bed.Api().GetClFile(), smith) << Messages().toStdString();
    EXPECT_EQ(Bed.Api().GetActiveProgram(), prDepreciation);
    EXPECT_EQ(Bed.Api().ActivePage(), ZazPages().InputSummary);
}

TEST_F(ZazSession, ClosingSavesOnlyChangesOfARegisterThatWasRead)
{
    // One close per case. Saved is whether the archive's data entry differs after the close.
    struct TCase {
        const char* Name;
        bool Damaged;  // the data file in the archive cannot be read
        bool Change;
        bool Quit;     // "Quit without Saving"
        bool Saved;
    };
    // Only the "changed" case writes. The quit case drops its change because Reply answers the
    // quit confirmation yes, and the failed load keeps its change unsaved because LoadFailed
    // holds.
    const TCase cases[] = {
        {"unchanged", false, false, false, false},
        {"changed", false, true, false, true},
        {"quit without saving", false, true, true, false},
        {"failed load", true, true, false, false},
    };
    // The register as the module left it at its last close: computed and saved.
    Open();
    ASSERT_TRUE(Bed.Api().CloseClient());
    const QByteArray computed = ArchiveBytes();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        {
            QFile archive(Archive());
            ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
            archive.write(computed);
        }
        // A file of junk under the data entry's name is zipped into the archive, so the open reads
        // an unreadable data file and sets LoadFailed.
        if (c.Damaged) {
            QTemporaryDir staging;
            QFile file(staging.filePath(DataEntry()));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a depreciation file");
            file.close();
            TClientZipFile zip(Archive());
            zip.AddFileToProcess(file.fileName());
            zip.Zip();
        }
        // The data entry as it stood before this case's open; compared again after the close.
        const QByteArray before = Entry(DataEntry());
        TZazReturn& ret = Open();
        EXPECT_EQ(ret.LoadFailed(), c.Damaged) << Messages().toStdString();
        // Any edit to a bound item marks the register changed. The screen book is simply the item
        // used here.
        if (c.Change)
            DmDClc->ceScreenBook->SetText(u"A"_s);
        if (c.Quit) {
            Reply = mrYes;
            // The menu command asks its question through the message handler, which answers mrYes
            // from Reply.
            FmMenuZaz()->mnQuitWithoutSavingClick();
        } else {
            ASSERT_TRUE(Bed.Api().CloseClient());
        }
        EXPECT_FALSE(Bed.Api().GetPack(prDepreciation)->ClientOpen());
        EXPECT_EQ(Entry(DataEntry()) != before, c.Saved);
        // The loose data file is named from the client file, the two-digit year 24 and the program
        // letter D, as DataFileName builds it. It must not remain after any kind of close.
        EXPECT_FALSE(QFileInfo::exists(ClientFile + u"24D"_s)) << "the loose data file stayed";
        // Cleared per case, so that the next case's failure shows only its own messages.
        Bed.Messages.clear();
    }
}

// A data folder on a full disk, where the client's working folder cannot be
// made: the client is not opened at all (a register left unread would only
// be refused at the save, for a reason the preparer never saw), the
// preparer is told the disk is full and which file, and the archive stays
// as it was.
TEST_F(ZazSession, AClientWhoseWorkingFolderAFullDiskKeepsOutIsNotOpened)
{
    const QString data = Bed.Folder() + u"/data on a small disk"_s;
    const QByteArray before = ArchiveBytes();
    // The module's data is loaded by a thread, which the child would not have.
    Bed.Api().GetPack(prDepreciation)->GetRet()->GetLoaded();
    // The first callback prepares the working folder on the small disk. The second runs against
    // that disk and returns its outcome as the first line, followed by the host's messages. No
    // answer means no disk could be mounted.
    const std::optional<QString> answer = RunOnAFullDisk(
        data, [&] { QDir().mkpath(data + u"/Temp"_s); },
        [&] {
            // Points the host's data folder, and so the client's working folder, at the small
            // disk.
            qputenv("PARVEN_DATA_DIR", QFile::encodeName(data));
            Bed.Api().OpenClient(ClientFile, prDepreciation);
            QString outcome = u"not opened"_s;
            // An open that succeeds anyway is followed by an edit and a save, so the outcome
            // records what the save said instead of merely "opened".
            if (Bed.Api().GetPack(prDepreciation)->ClientOpen()) {
                outcome = u"opened; the save "_s;
                DmDClc->ceScreenBook->SetText(u"A"_s);
                try {
                    FmMenuZaz()->mnSaveClick();
                    outcome += u"worked"_s;
                } catch (const std::exception& e) {
                    outcome += u"said: "_s + QString::fromUtf8(e.what());
                }
            }
            return outcome + u'\n' + Messages();
        });
    if (!answer)
        GTEST_SKIP() << "no disk of its own can be mounted here";
    // The first line is the outcome; everything after it is the messages.
    const QString outcome = answer->section(u'\n', 0, 0);
    const QString messages = answer->section(u'\n', 1);
    // The message must name the full folder, its lock file and that nothing was changed, and the
    // archive bytes must be as before.
    EXPECT_EQ(outcome, u"not opened"_s) << qPrintable(messages);
    EXPECT_TRUE(messages.contains(u"the disk of its folder %1 is full"_s.arg(QDir::toNativeSeparators(data + u"/Temp"_s))))
        << qPrintable(messages);
    EXPECT_TRUE(messages.contains(u"its lock file %1/"_s.arg(QDir::toNativeSeparators(data + u"/Temp"_s))))
        << qPrintable(messages);
    EXPECT_TRUE(messages.contains(u"Nothing was changed"_s)) << qPrintable(messages);
    EXPECT_EQ(ArchiveBytes(), before);
}

// The register opened on a disk with a few KiB left, first with its
// working folder there, then with the client's folder too: refused saying
// the disk is full, naming its folder, with the archive as it was and
// nothing else said; with room, opened and closed without a word.
TEST_F(ZazSession, AnOpeningANearlyFullDiskCannotWriteSaysTheDiskIsFullAndNothingElse)
{
    const QString clients = QFileInfo(ClientFile).absolutePath();
    // A copy of the clients folder. When the small disk is the clients folder itself, each round
    // refills it from here.
    const QString kept = Bed.Folder() + u"/clients as they were"_s;
    ASSERT_TRUE(QDir().mkpath(kept));
    for (const QString& name : QDir(clients).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(clients + u'/' + name, kept + u'/' + name));
    const QByteArray before = ArchiveBytes();
    Bed.Api().GetPack(prDepreciation)->GetRet()->GetLoaded();
    const struct {
        const char* Where;
        QString Disk, Data;
    } layouts[] = {
        {"the working folder", Bed.Folder() + u"/data on a small disk"_s, Bed.Folder() + u"/data on a small disk"_s},
        {"the clients and the working folder", clients, clients + u"/data"_s},
    };
    for (const auto& layout : layouts) {
        const QString temp = QDir::toNativeSeparators(layout.Data + u"/Temp"_s);
        // 256 KiB is room enough: an open refused at that size fails the test, while smaller sizes
        // may go either way.
        for (const int freeKiB : {4, 8, 16, 32, 256}) {
            SCOPED_TRACE(testing::Message() << layout.Where << " at " << freeKiB << " KiB free");
            const std::optional<QString> answer = RunOnANearlyFullDisk(
                layout.Disk, freeKiB * 1024,
                [&] {
                    // Only in the second layout does the mounted disk replace the clients folder,
                    // so the client files are copied onto it first.
                    if (layout.Disk == clients)
                        for (const QString& name : QDir(kept).entryList(QDir::Files))
                            QFile::copy(kept + u'/' + name, clients + u'/' + name);
                    QDir().mkpath(layout.Data + u"/Temp"_s);
                },
                [&] {
                    qputenv("PARVEN_DATA_DIR", QFile::encodeName(layout.Data));
                    Bed.Api().OpenClient(ClientFile, prDepreciation);
                    const bool opened = Bed.Api().GetPack(prDepreciation)->ClientOpen();
                    QString outcome = opened ? u"opened"_s : u"not opened"_s;
                    if (opened)
                        outcome += Bed.Api().CloseClient() ? u", closed"_s : u", not closed"_s;
                    // The first line says whether the client opened and closed, the second whether
                    // the archive changed, and the messages follow.
                    return outcome
                           + (ArchiveBytes() == before ? u"\narchive unchanged\n"_s : u"\narchive changed\n"_s)
                           + Messages();
                });
            if (!answer)
                GTEST_SKIP() << "no disk of its own can be mounted here";
            const QString outcome = answer->section(u'\n', 0, 1);
            const QString messages = answer->section(u'\n', 2);
            // An open with room must close as well, with no message at all.
            if (outcome.startsWith(u"opened"_s)) {
                EXPECT_TRUE(outcome.startsWith(u"opened, closed"_s)) << qPrintable(messages);
                EXPECT_EQ(messages, QString());
                continue;
            }
            EXPECT_LT(freeKiB, 256) << qPrintable(messages);
            // A refusal leaves the archive untouched and says only that the disk is full, on a
            // single line with no newline in it.
            EXPECT_EQ(outcome, u"not opened\narchive unchanged"_s) << qPrintable(messages);
            EXPECT_TRUE(messages.contains(u"is full"_s)) << qPrintable(messages);
            EXPECT_EQ(messages.count(u'\n'), 0) << qPrintable(messages);
        }
    }
}

// The register's archive as a circle of symbolic links would read as no
// register at all: the client is refused at the opening, naming it.
TEST_F(ZazSession, AnArchiveThatIsACircleOfLinksIsNotOpened)
{
    ASSERT_TRUE(QFile::remove(Archive()));
    // The two links point at each other, so the archive path never resolves to a file.
    ASSERT_TRUE(QFile::link(Archive() + u"-loop"_s, Archive()));
    ASSERT_TRUE(QFile::link(Archive(), Archive() + u"-loop"_s));
    Bed.Api().OpenClient(ClientFile, prDepreciation);
    EXPECT_FALSE(Bed.Api().GetPack(prDepreciation)->ClientOpen());
    EXPECT_TRUE(Messages().contains(u"its archive %1 is a symbolic link that leads round in a circle"_s.arg(
        QDir::toNativeSeparators(Archive()))))
        << qPrintable(Messages());
    // No lock file is left beside the archive by a refused open.
    EXPECT_FALSE(QFileInfo::exists(Archive() + u".lck"_s));
}

TEST_F(ZazSession, AssetGroupsVanishingWhileOpenStopTheClose)
{
    TZazReturn& ret = Open();
    // The page left takes the groups with it.
    ZazPages().InputSummary->OnExit = [](TQoformInfo*) { DmDClc->soAssetGroups->Clear(); };
    // The guard removes the handler even when the test fails, so later tests leave the summary
    // page normally.
    const auto restore = qScopeGuard([] { ZazPages().InputSummary->OnExit = nullptr; });
    DmDClc->ceScreenBook->SetText(u"A"_s);
    const QByteArray before = Entry(DataEntry());
    try {
        ret.CanClose();
        FAIL() << "closed without a word";
    } catch (const Exception& e) {
        // CanClose must raise this message rather than return. The data entry is compared
        // afterwards to show that nothing was written.
        EXPECT_EQ(e.Message(), u"1. Something bad happened here - Call PARVEN"_s);
    }
    EXPECT_EQ(Entry(DataEntry()), before);
}

TEST_F(ZazSession, PagesTheBackButtonAndFirstPage)
{
    TZazReturn& ret = Open();
    TBackStack& back = *Bed.Api().BackStack();
    const int pushed = back.Count();
    // Setting the page already shown pushes nothing, so the back button stays disabled.
    ret.SetActivePage(ZazPages().InputSummary);
    EXPECT_EQ(back.Count(), pushed) << "the page shown was pushed again";
    EXPECT_FALSE(Bed.Api().GetTool(u"BM_BACK"_s)->isEnabled());
    // Input mode: the first page is the report page.
    ret.FirstPage();
    EXPECT_EQ(Bed.Api().ActivePage(), ZazPages().InputReports);
    EXPECT_TRUE(Bed.Api().GetTool(u"BM_BACK"_s)->isEnabled());
    ret.OnBackClick();
    EXPECT_EQ(Bed.Api().ActivePage(), ZazPages().InputSummary);
}

// The asset commands on the toolbar read as the commands they are, not as
// the buttons' internal names.
TEST_F(ZazSession, TheAssetButtonsOfTheToolbarNameTheirCommands)
{
    Open();
    ASSERT_NE(FmMenuZaz(), nullptr);
    FmMenuZaz()->ShowAssetButtonsOnToolbar(true);
    // Each pair is a tool button name and the caption and tooltip it must show.
    const std::pair<const char16_t*, const char16_t*> buttons[] = {
        {u"BM_MAINTENANCE", u"Asset Maintenance"}, {u"BM_ADD", u"New Asset"}, {u"BM_DELREC", u"Delete Record"}};
    for (const auto& [name, caption] : buttons) {
        QToolButton* button = Bed.Api().GetTool(QString::fromUtf16(name));
        EXPECT_EQ(button->text(), QString::fromUtf16(caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf16(caption));
    }
    // Hidden again so that later tests start without the asset buttons on the tool bar.
    FmMenuZaz()->ShowAssetButtonsOnToolbar(false);
}

TEST_F(ZazSession, TheMenuGoesToAGroupWithAnAmpersandAndACancelledNewGroupLeavesNoTrace)
{
    Probe(u"TFmDgGroup"_s);
    Open();
    TFmMenuZaz& menu = *FmMenuZaz();
    // One "Go to" item for each of the two groups.
    ASSERT_EQ(menu.mnGotoGroup->actions().size(), 2);
    // The second group's caption as the menu holds it, ampersand included. The click must still
    // find row 1.
    const QString caption = menu.mnGotoGroup->actions()[1]->text();
    menu.mnGotoGroupClick(caption);
    EXPECT_EQ(DmDClc->soAssetGroups->Current(), 1);

    DmDClc->soAssetGroups->SetCurrent(0);
    TProbeDialog::Shown = 0;
    TProbeDialog::Answer = mrCancel;
    // Stands in for a preparer typing a name into the new row 2 before cancelling. After the
    // cancel, no new row, no move of the current group and no new menu item remain.
    TProbeDialog::Act = [] { DmDClc->soAssetGroups->GetSchItem(2, u"Description")->SetText(u"Tools"_s); };
    menu.mnNewAssetGroupClick();
    EXPECT_EQ(TProbeDialog::Shown, 1);
    ASSERT_EQ(DmDClc->soAssetGroups->RowCount(), 2);
    EXPECT_EQ(DmDClc->soAssetGroups->Current(), 0);
    EXPECT_EQ(menu.mnGotoGroup->actions().size(), 2);
}

TEST_F(ZazSession, SetupOptionsRecalculateOnlyWhenAFingerprintChanged)
{
    Probe(u"TFmDgDOptions"_s);
    Open();
    TFmMenuZaz& menu = *FmMenuZaz();
    // ccpInit is used as a marker. It survives only when the options dialog brings about no
    // recalculation.
    DmDClc->csZaz->UserPrompt = ccpInit;
    menu.mnSetupOptionsClick(1);
    EXPECT_EQ(DmDClc->csZaz->UserPrompt, ccpInit) << "recalculated without a change";
    // Turning on the AMT book changes what the options cover, so the second click recalculates and
    // moves the marker.
    TProbeDialog::Act = [] { DmDClc->ceKeepAMT->SetText(u"Y"_s); };
    menu.mnSetupOptionsClick(1);
    EXPECT_NE(DmDClc->csZaz->UserPrompt, ccpInit) << "a new book was not computed";
}

TEST_F(ZazSession, ADialogThisVersionLacksIsReportedPlainly)
{
    Open();
    // With the dialog class gone, the menu command must say in one message that the command is
    // unavailable, rather than raise.
    UnRegisterClass(u"TFmDgMoveAsset"_s);
    FmMenuZaz()->mnMoveAssetClick();
    ASSERT_FALSE(Asked.isEmpty());
    EXPECT_EQ(Asked.back(), u"\"Move Assets to different group\" is not available in this version."_s);
}

// The client opened in a main window with the host's two tool bars, where
// the preview puts its page chooser.
class ZazPrinting : public ZazSession {
protected:
    // The main window and its two tool bars are set before the session's set-up, so the return is
    // made with these controls already in place.
    void SetUp() override
    {
        TMainControls controls;
        controls.MainForm = &Window;
        controls.Tools = Window.addToolBar(u"Tools"_s);
        controls.Other = Window.addToolBar(u"Other"_s);
        Bed.Api().SetMainControls(controls);
        // The program's print of a page on the print job running.
        FOldHost = TReturn::HostPrintForm;
        // The host's print of a page goes to PrintForm here, so printing runs on the tests' print
        // job.
        TReturn::HostPrintForm = [](TQoformInfo* page) { PrintForm(page); };
        ZazSession::SetUp();
    }
    void TearDown() override
    {
        // The session closes the client before the host print hook and the main controls are
        // reset.
        ZazSession::TearDown();
        TReturn::HostPrintForm = FOldHost;
        Bed.Api().SetMainControls({});
    }
    // The page chooser of the preview; none when it is not there.
    QComboBox* Chooser()
    {
        // The preview's page chooser is the first combo box on the Tools bar.
        const auto combos = Bed.Api().MainControls().Tools->findChildren<QComboBox*>();
        return combos.isEmpty() ? nullptr : combos.front();
    }
    static Skarbo::TfmSide& Side(TZazReturn& ret) { return *ret.SideList(); }
    // The depreciation schedule of both groups on the regular book,
    // previewed from the report page.
    void PreviewSchedule(TZazReturn& ret)
    {
        ret.SetActivePage(ZazPages().InputReports);
        DPrint->SetPrintingGroup(pgGroup);
        DPrint->SetupGroups(QStringList{TDPrint::DepreciationScheduleName()},
                            QStringList{u"Furniture"_s, u"R&D Equipment"_s}, u"F"_s);
        ret.DoPrintPreview();
    }
    QMainWindow Window;

private:
    std::function<void(TQoformInfo*)> FOldHost;
};

TEST_F(ZazPrinting, AStartedClientHasItsPrintStateAndCustomListsUntilItCloses)
{
    Open();
    // After open, the print state exists and supplies the window title: "Depreciation - " followed
    // by its company line.
    ASSERT_NE(DPrint, nullptr);
    EXPECT_EQ(DPrint->CompanyInfo(), u"Riverside Community Food Bank - Year Ended 12/31/24"_s);
    EXPECT_EQ(Window.windowTitle(), u"Depreciation - "_s + DPrint->CompanyInfo());
    EXPECT_NE(ZazPrintFrame(), nullptr);
    // The preparer's custom reports and queries, kept in the preparer's own folder.
    ASSERT_NE(Reports, nullptr);
    ASSERT_NE(Querys, nullptr);
    EXPECT_EQ(Reports->FileName(), GetUserPath() + u"DReports.txt"_s);
    EXPECT_EQ(Querys->FileName(), GetUserPath() + u"DQuerys.txt"_s);
    ASSERT_TRUE(Bed.Api().CloseClient());
    // Closing clears the print state, both custom lists and the print frame.
    EXPECT_EQ(DPrint, nullptr);
    EXPECT_EQ(Reports, nullptr);
    EXPECT_EQ(Querys, nullptr);
    EXPECT_EQ(ZazPrintFrame(), nullptr) << "printing still reaches a closed client's side list";
}

// While a custom report prints, the progress window names its report,
// group and book as it does a group report's, by the report's type: a
// schedule by its group and book, a book comparison by its books.
TEST_F(ZazPrinting, TheProgressWindowNamesACustomReportsPageByItsType)
{
    TZazReturn& ret = Open();
    // The catalogue field for a key, as its default field line.
    const auto field = [](const QString& key) {
        return DzCustReports::DefaultFieldLine(*DzCustReports::CatalogueField(key));
    };
    Reports->Clear();
    TZazCustomReport* costs = Reports->Add(u"Costs"_s);
    costs->ReportType = u"Schedule"_s;
    costs->slFields = {field(u"Description"_s), field(u"Cost"_s)};
    TZazCustomReport* books = Reports->Add(u"Books"_s);
    books->ReportType = u"Book Comparison"_s;
    books->slFields = {field(u"Description"_s)};
    // From the cost fields offered for books, only the one keyed CostReg is added to the
    // comparison.
    for (const DzCustReports::TCatalogueField& cost : DzCustomBooks::OfferedBookFields(u"$Cost$"_s))
        if (cost.Key == u"CostReg"_s)
            books->slFields << DzCustReports::DefaultFieldLine(cost);
    DPrint->SetPrintingGroup(pgCustom);
    DPrint->SetupGroups(QStringList{u"Costs"_s, u"Books"_s}, QStringList{u"Furniture"_s}, u"F"_s);
    ret.UpdatePrintList();
    // At least one page from each custom report.
    ASSERT_GE(ret.GetPrintListCount(), 2);

    // A local progress window replaces the global one for the test, and the guard puts the global
    // one back.
    TFmAbortDlg progress;
    TFmAbortDlg* const before = FmAbortDlg;
    FmAbortDlg = &progress;
    const auto restore = qScopeGuard([before] { FmAbortDlg = before; });
    // Printing itself is dropped: only the progress window's labels are read.
    TReturn::HostPrintForm = [](TQoformInfo*) {};
    QStringList shown;
    for (int i = 0; i < ret.GetPrintListCount(); ++i) {
        ret.PrintForm(ret.GetfiPrintForm(i), true);
        QStringList lines;
        for (const QLabel* label : progress.findChildren<QLabel*>())
            lines << label->text();
        shown << lines.join(u" | "_s);
    }
    // A schedule shows its group; a book comparison shows an empty group line. Both show the Tax
    // book.
    EXPECT_EQ(shown, QStringList({u"Costs | Furniture | Tax"_s, u"Books |  | Tax"_s}));
}

TEST_F(ZazPrinting, AnEmptyPrintListIsNotPreviewed)
{
    TZazReturn& ret = Open();
    TQoformInfo* shown = Bed.Api().ActivePage();
    DPrint->SetPrintingGroup(pgGroup);
    // No reports and no groups, so the print list is empty.
    DPrint->SetupGroups(QStringList{}, QStringList{}, u"F"_s);
    ret.DoPrintPreview();
    ASSERT_FALSE(Asked.isEmpty());
    EXPECT_EQ(Asked.back(), u"No pages in print preview."_s);
    // The refused preview leaves the side list in input mode, the page shown as it was, and no
    // chooser on the tool bar.
    EXPECT_EQ(Side(ret).Mode(), Skarbo::TfmSide::rmInput);
    EXPECT_FALSE(Bed.Api().BackStack()->Previewing());
    EXPECT_EQ(Bed.Api().ActivePage(), shown);
    EXPECT_EQ(Chooser(), nullptr);
    EXPECT_TRUE(FmMenuZaz()->mnRecalcAll->isEnabled()) << "the dialogs stay open to the preparer";
}

TEST_F(ZazPrinting, TheSchedulePreviewListsItsPagesAndTheChooserFollowsTheList)
{
    TZazReturn& ret = Open();
    PreviewSchedule(ret);
    Skarbo::TfmSide& side = Side(ret);
    ASSERT_EQ(side.Mode(), Skarbo::TfmSide::rmPreview) << Asked.join(u'\n').toStdString();
    EXPECT_TRUE(Bed.Api().BackStack()->Previewing());
    EXPECT_TRUE(Bed.Api().UseSidePanel());
    // mnRecalcAll is disabled while the preview is shown.
    EXPECT_FALSE(FmMenuZaz()->mnRecalcAll->isEnabled()) << "a dialog opened over the preview";

    const QStringList lines = side.List()->Lines();
    // One page for each of the two groups.
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    // The line's fields are tab-separated, and its last field is the page's hint.
    EXPECT_EQ(lines[0], u"Depreciation Schedule\tFurniture\t0\t1\tDepreciation Schedule~Furniture~Tax~p. 1"_s);
    // The list reads a group's ampersand as a menu's; the hint keeps it.
    EXPECT_EQ(lines[1], u"Depreciation Schedule\tRD Equipment\t0\t1\tDepreciation Schedule~R&D Equipment~Tax~p. 1"_s);
    // The preview opens on the page that the report page links to, here the first.
    EXPECT_EQ(Bed.Api().ActivePage(), ret.PrintPageByIndex(0)) << "the report page's link names the first page";
    EXPECT_EQ(side.SelectedIndex(), 0);

    QComboBox* chooser = Chooser();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->count(), 2);
    EXPECT_EQ(chooser->itemText(1), u"Depreciation Schedule~R&D Equipment~Tax~p. 1"_s);
    EXPECT_EQ(chooser->currentIndex(), 0);

    // A click in the list, and the back button, move the chooser along.
    side.List()->setCurrentRow(1);
    side.lbFormsClick();
    EXPECT_EQ(Bed.Api().ActivePage(), ret.PrintPageByIndex(1));
    EXPECT_EQ(chooser->currentIndex(), 1);
    ret.OnBackClick();
    EXPECT_EQ(Bed.Api().ActivePage(), ret.PrintPageByIndex(0));
    EXPECT_EQ(side.SelectedIndex(), 0);
    EXPECT_EQ(chooser->currentIndex(), 0);
    // The chooser moves the list.
    chooser->setCurrentIndex(1);
    // The chooser's change is passed on by hand, as the tool bar's handler would pass it.
    ret.PrintPreviewComboBoxClick(chooser);
    EXPECT_EQ(side.SelectedIndex(), 1);
    EXPECT_EQ(Bed.Api().ActivePage(), ret.PrintPageByIndex(1));

    ASSERT_TRUE(Bed.Api().CloseClient());
    // The close removes the chooser from the tool bar.
    EXPECT_EQ(Chooser(), nullptr) << "the chooser outlived the client";
}

TEST_F(ZazPrinting, TheReportPageLinksToTheChosenTaxFormOrToTheFirstPage)
{
    TZazReturn& ret = Open();
    PreviewSchedule(ret);
    ASSERT_EQ(ret.GetPrintListCount(), 2);
    struct TCase {
        const char* Name;
        TPrintingGroup Group;
        int Chosen;  // PreviewFormIndex
        int Linked;  // -1: none
    };
    // With report groups chosen, the link is always the first page whatever index was chosen. With
    // tax forms chosen, the link is the chosen page, or none for -1.
    const TCase cases[] = {
        {"reports", pgGroup, 1, 0},
        {"the tax form chosen", pgTaxForms, 1, 1},
        {"no tax form chosen", pgTaxForms, -1, -1},
    };
    TQoformInfo* reports = ZazPages().InputReports;
    ASSERT_TRUE(reports->OnGetLinkForm);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        DPrint->SetPrintingGroup(c.Group);
        ret.PreviewFormIndex = c.Chosen;
        EXPECT_EQ(reports->OnGetLinkForm(reports), c.Linked < 0 ? nullptr : ret.PrintPageByIndex(c.Linked));
    }
}

TEST_F(ZazPrinting, LeavingThePreviewTakesTheChooserAway)
{
    TZazReturn& ret = Open();
    PreviewSchedule(ret);
    ASSERT_NE(Chooser(), nullptr);
    // The print command, given during the preview, returns to the input pages: input mode, no
    // chooser, dialogs re-enabled, no side panel.
    FmMenuZaz()->mnPrintClick();
    EXPECT_EQ(Side(ret).Mode(), Skarbo::TfmSide::rmInput);
    EXPECT_EQ(Chooser(), nullptr);
    EXPECT_TRUE(FmMenuZaz()->mnRecalcAll->isEnabled());
    EXPECT_FALSE(Bed.Api().UseSidePanel());
}

TEST_F(ZazPrinting, ThePrintButtonPrintsTheSelectedPageAloneAfterSaving)
{
    struct TCase {
        const char* Name;
        bool Accept;  // the print dialog
    };
    // Each case opens its own client and closes it at the end, so the second case starts with a
    // fresh preview.
    for (const TCase c : {TCase{"printed", true}, TCase{"cancelled", false}}) {
        SCOPED_TRACE(c.Name);
        TZazReturn& ret = Open();
        PreviewSchedule(ret);
        Skarbo::TfmSide& side = Side(ret);
        ASSERT_EQ(side.Mode(), Skarbo::TfmSide::rmPreview);
        side.List()->setCurrentRow(1);
        // Selects the second page, the R&D Equipment schedule.
        side.lbFormsClick();
        // An unsaved change, so the data entry shows whether the print saved first.
        DmDClc->ceScreenBook->SetText(u"A"_s);
        const QByteArray before = Entry(DataEntry());
        const QString pdf = Bed.Folder() + u"/page.pdf"_s;
        QFile::remove(pdf);
        // The host's print dialog: into a PDF file, or cancelled.
        QTimer::singleShot(0, [pdf, accept = c.Accept] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (!accept) {
                dialog->reject();
                return;
            }
            dialog->findChild<QComboBox*>(u"cmPrinter"_s)->setCurrentText(TFmPrDlg::PdfFileChoice());
            dialog->findChild<QLineEdit*>(u"edPdfFile"_s)->setText(pdf);
            dialog->accept();
        });
        QToolButton* button = Bed.Api().GetTool(u"BM_PFORM"_s);
        ASSERT_TRUE(button->isVisibleTo(&Window)) << "no one-page print on a print page";
        button->click();
        EXPECT_EQ(QFileInfo::exists(pdf), c.Accept) << Messages().toStdString();
        // The register is saved only when the print goes ahead; a cancelled dialog writes nothing.
        EXPECT_EQ(Entry(DataEntry()) != before, c.Accept) << "saved as the Save command saves";
        if (c.Accept) {
            const TPdfText text = ReadPdfText(pdf);
            // One page, the selected group's page, proves that only that page was printed.
            EXPECT_EQ(text.Pages, 1);
            EXPECT_TRUE(PageText(text.Words, 1).contains(u"R&D Equipment"_s)) << PageText(text.Words, 1).toStdString();
            // The page's one copy was used up by the print.
            EXPECT_EQ(ret.GetPrintFormCopies(1), 0) << "the copy printed was not used up";
        }
        ASSERT_TRUE(Bed.Api().CloseClient());
        // Cleared so the second case's messages start empty.
        Asked.clear();
    }
}

}  // namespace
