#include "shell/CheckPrevious.h"

#include "host/runtime/forms/TestApplication_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

#include "BuildPaths.h"
#include "host/runtime/util/QStringPrint_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// A copy of the probe program in a folder of its own: its slot is that path.
class TProbeCopy {
public:
    TProbeCopy(const QTemporaryDir& root, const QString& folder)
    {
        QDir(root.path()).mkpath(folder);
        FPath = QDir(root.path()).filePath(folder + u"/Parven24"_s);
        QFile::remove(FPath);
        if (!QFile::copy(QStringLiteral(PARVEN_INSTANCE_PROBE), FPath))
            ADD_FAILURE() << "cannot copy the probe to " << qPrintable(FPath);
        QFile::setPermissions(FPath, QFile::permissions(FPath) | QFile::ExeOwner);
        FQuitFile = FPath + u".quit"_s;
    }
    const QString& Path() const { return FPath; }
    const QString& QuitFile() const { return FQuitFile; }
    QString Slot() const { return InstanceSlotNameFor(FPath); }

private:
    QString FPath;
    QString FQuitFile;
};

// One start of a probe copy and what it says.
class TProbeRun {
public:
    explicit TProbeRun(const TProbeCopy& copy) : FCopy(copy)
    {
        QFile::remove(copy.QuitFile());
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start(copy.Path(), {copy.QuitFile()});
        if (!FProcess.waitForStarted(5000))
            ADD_FAILURE() << "probe did not start: " << qPrintable(FProcess.errorString());
    }
    ~TProbeRun()
    {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(5000);
        }
    }

    // The next line the probe says, "" when it ended without one. No time
    // limit: a probe started on a loaded machine is slow, not wrong, and one
    // that hangs is ended by the test's runner.
    QString NextLine()
    {
        while (!FProcess.canReadLine() && FProcess.waitForReadyRead(-1)) {
        }
        if (!FProcess.canReadLine())
            return {};
        return QString::fromUtf8(FProcess.readLine()).trimmed();
    }
    // Ends a running probe normally, the way the program ends.
    bool Quit()
    {
        QFile quit(FCopy.QuitFile());
        quit.open(QIODevice::WriteOnly);
        quit.close();
        const bool ended = FProcess.waitForFinished(10000);
        QFile::remove(FCopy.QuitFile());
        return ended && FProcess.exitStatus() == QProcess::NormalExit && FProcess.exitCode() == 0;
    }
    bool WaitForEnd() { return FProcess.waitForFinished(10000) && FProcess.exitCode() == 0; }
    // Ends it as a crash would: no clean-up of any kind.
    void Crash()
    {
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }

private:
    const TProbeCopy& FCopy;
    QProcess FProcess;
};

// The slot's count once no probe of that path runs: gone counts as 0.
int CountWhenIdle(const TProbeCopy& copy)
{
    const std::optional<TInstanceSlotContent> content = TInstanceSlot::ReadSlot(copy.Slot());
    return content ? content->Count : 0;
}

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        ASSERT_TRUE(FRoot.isValid());
    }
    QTemporaryDir FRoot;
};

TEST_F(SingleInstance, SecondStartOfTheSameFileEndsAndBringsTheFirstForward)
{
    TProbeCopy copy(FRoot, u"install"_s);
    TProbeRun first(copy);
    ASSERT_TRUE(first.NextLine().startsWith(u"RUNNING"_s));

    TProbeRun second(copy);
    EXPECT_EQ(second.NextLine(), u"DEFERRED"_s);
    EXPECT_TRUE(second.WaitForEnd());
    EXPECT_EQ(first.NextLine(), u"ACTIVATED"_s);

    // The start that deferred took nothing, so it gave nothing back.
    const std::optional<TInstanceSlotContent> content = TInstanceSlot::ReadSlot(copy.Slot());
    ASSERT_TRUE(content);
    EXPECT_EQ(content->Count, 1);

    ASSERT_TRUE(first.Quit());
    EXPECT_EQ(CountWhenIdle(copy), 0);

    // After the first one ended a new start runs normally.
    TProbeRun third(copy);
    EXPECT_TRUE(third.NextLine().startsWith(u"RUNNING"_s));
    EXPECT_TRUE(third.Quit());
    EXPECT_EQ(CountWhenIdle(copy), 0);
}

TEST_F(SingleInstance, CopiesInTwoFoldersBothRun)
{
    TProbeCopy office(FRoot, u"office"_s);
    TProbeCopy home(FRoot, u"home"_s);
    TProbeRun a(office);
    TProbeRun b(home);
    EXPECT_TRUE(a.NextLine().startsWith(u"RUNNING"_s));
    EXPECT_TRUE(b.NextLine().startsWith(u"RUNNING"_s));
    EXPECT_TRUE(a.Quit());
    EXPECT_TRUE(b.Quit());
    EXPECT_EQ(CountWhenIdle(office), 0);
    EXPECT_EQ(CountWhenIdle(home), 0);
}

TEST_F(SingleInstance, CrashedInstanceDoesNotLockTheNextOut)
{
    TProbeCopy copy(FRoot, u"install"_s);
    {
        TProbeRun crashing(copy);
        ASSERT_TRUE(crashing.NextLine().startsWith(u"RUNNING"_s));
        crashing.Crash();
    }
    TProbeRun next(copy);
    EXPECT_TRUE(next.NextLine().startsWith(u"RUNNING"_s));
    // And the one that took the slot over is the one a later start defers to.
    TProbeRun later(copy);
    EXPECT_EQ(later.NextLine(), u"DEFERRED"_s);
    EXPECT_EQ(next.NextLine(), u"ACTIVATED"_s);
    EXPECT_TRUE(next.Quit());
    EXPECT_EQ(CountWhenIdle(copy), 0);
}

TEST_F(SingleInstance, ProcessAliveOnlyWhileItRunsThisProgram)
{
    const QString self = QCoreApplication::applicationFilePath();
    const qint64 pid = QCoreApplication::applicationPid();
    EXPECT_TRUE(InstanceProcessAlive(pid, self));
    // A process id handed on to another program is not our instance.
    EXPECT_FALSE(InstanceProcessAlive(pid, self + u".other"_s));
    EXPECT_FALSE(InstanceProcessAlive(0, self));

    const QString sleep = QFileInfo(QStandardPaths::findExecutable(u"sleep"_s)).canonicalFilePath();
    ASSERT_FALSE(sleep.isEmpty());
    QProcess other;
    other.start(sleep, {u"30"_s});
    ASSERT_TRUE(other.waitForStarted(5000));
    const qint64 otherPid = other.processId();
    EXPECT_TRUE(InstanceProcessAlive(otherPid, sleep));
    other.kill();
    ASSERT_TRUE(other.waitForFinished(5000));
    EXPECT_FALSE(InstanceProcessAlive(otherPid, sleep));
}

TEST(BringWindowToFront, RestoresAMinimizedWindow)
{
    TestApplication();
    QWidget window;
    window.resize(300, 200);
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    BringWindowToFront(&window);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
    BringWindowToFront(nullptr);  // no window yet: nothing happens
}

}  // namespace
