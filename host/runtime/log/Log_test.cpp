/*
 * Tests the trace log and the debug channel against a temporary log file. Each test points
 * SetLogFile at a fresh folder, writes through LogData, LogValue or JDebug, then reads the file
 * back with the time stamps stripped. The fixture restores the debug switch and the default path
 * afterwards, since both are process-wide. The defaults that are fixed at process start are
 * checked by running this program again in forked children.
 */
#include "host/runtime/log/Log.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

// Readable failure messages.

namespace {

// An absent or unreadable file gives no lines. The empty piece after the final newline is dropped,
// so a file of two lines yields two entries.
QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// What follows the time stamp.
QString Text(const QString& line)
{
    // Matches the sink's yyyy-MM-dd hh:mm:ss.zzz stamp and the space after it. A line without a
    // stamp is kept with a marker, so the comparison fails visibly instead of passing silently.
    static const QRegularExpression stamp(u"^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} "_s);
    const QRegularExpressionMatch match = stamp.match(line);
    return match.hasMatch() ? line.mid(match.capturedLength()) : u"<no time stamp> "_s + line;
}

QStringList Texts(const QString& path)
{
    QStringList texts;
    for (const QString& line : ReadLines(path))
        texts.append(Text(line));
    return texts;
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // The subfolder does not exist yet, so the first write must create it.
        FLog = FDir.filePath(u"logs/Parven24.log"_s);
        SetLogFile(FLog);
        // The debug switch is global. It is saved here and put back in TearDown so that one test's
        // SetEnabled does not carry over into the next.
        FDebugWasOn = TJDebug::Enabled();
    }
    void TearDown() override
    {
        TJDebug::SetEnabled(FDebugWasOn);
        // An empty path returns the sink to its default file.
        SetLogFile(QString());
    }

    QTemporaryDir FDir;
    QString FLog;
    bool FDebugWasOn = false;
};

TEST_F(LogTest, TraceLinesAreTimeStampedAndAppendedInAFolderMadeForThem)
{
    EXPECT_EQ(LogFile(), FLog);
    // The folder appears only when the first line is written, because the sink opens the file
    // lazily in Append.
    EXPECT_FALSE(QFileInfo::exists(FDir.filePath(u"logs"_s)));
    LogData(u"In T990Return.DoLoading"_s);
    LogData(u"Ünïcode and, commas"_s);
    EXPECT_EQ(Texts(FLog), (QStringList{u"In T990Return.DoLoading"_s, u"Ünïcode and, commas"_s}));

    // A later session appends to what is there.
    SetLogFile(FLog);
    // SetLogFile closes the file, and the next line reopens it in append mode, so the two earlier
    // lines remain: 2 + 1 = 3.
    LogData(u"third"_s);
    EXPECT_EQ(Texts(FLog).size(), 3);
}

TEST_F(LogTest, ValuesAreWrittenAsNameEqualsValue)
{
    // Each case pairs a write with the text it must leave. The qsizetype and unsigned cases go
    // through the integral template. Doubles take the shortest spelling that reads back the same
    // value, so 0.1 stays 0.1 and 100.0 becomes 100.
    const QList<std::pair<std::function<void()>, QString>> cases = {
        {[] { LogValue(u"Name"_s, u"ACME Foundation"_s); }, u"Name = ACME Foundation"_s},
        {[] { LogValue(u"Empty"_s, QString()); }, u"Empty = "_s},
        {[] { LogValue(u"Big"_s, qint64(9'000'000'000)); }, u"Big = 9000000000"_s},
        {[] { LogValue(u"Line"_s, -42); }, u"Line = -42"_s},
        {[] { LogValue(u"Rows"_s, QStringList{u"a"_s, u"b"_s}.size()); }, u"Rows = 2"_s},
        {[] { LogValue(u"Unsigned"_s, 7u); }, u"Unsigned = 7"_s},
        {[] { LogValue(u"Amount"_s, 1234.56); }, u"Amount = 1234.56"_s},
        {[] { LogValue(u"Tenth"_s, 0.1); }, u"Tenth = 0.1"_s},
        {[] { LogValue(u"Whole"_s, 100.0); }, u"Whole = 100"_s},
        {[] { LogValue(u"Tiny"_s, 1e-20); }, u"Tiny = 1e-20"_s},
        {[] { LogValue(u"Done"_s, true); }, u"Done = true"_s},
        {[] { LogValue(u"Filed"_s, false); }, u"Filed = false"_s},
    };
    QStringList expected;
    for (const auto& [write, text] : cases) {
        write();
        expected.append(text);
    }
    EXPECT_EQ(Texts(FLog), expected);
}

TEST_F(LogTest, DebugValuesAreWrittenOnlyWhenEnabled)
{
    const auto sendAll = [] {
        JDebug.Send(u"Text"_s, u"value"_s);
        JDebug.Send(u"Big"_s, qint64(-9'000'000'000));
        JDebug.Send(u"Small"_s, 5);
        JDebug.Send(u"Size"_s, QStringList{u"a"_s}.size());
        JDebug.Send(u"Amount"_s, 2.5);
        JDebug.Send(u"Flag"_s, true);
    };
    // With the channel off, the Sends write nothing, so the marker is the file's only line.
    TJDebug::SetEnabled(false);
    EXPECT_FALSE(TJDebug::Enabled());
    sendAll();
    LogData(u"marker"_s);
    EXPECT_EQ(Texts(FLog), QStringList{u"marker"_s});

    // Debug lines carry the "debug: " prefix and follow the marker in send order.
    TJDebug::SetEnabled(true);
    EXPECT_TRUE(TJDebug::Enabled());
    sendAll();
    EXPECT_EQ(Texts(FLog), (QStringList{u"marker"_s, u"debug: Text = value"_s, u"debug: Big = -9000000000"_s,
                                        u"debug: Small = 5"_s, u"debug: Size = 1"_s, u"debug: Amount = 2.5"_s,
                                        u"debug: Flag = true"_s}));
}

TEST_F(LogTest, LogThatCannotBeWrittenIsSkipped)
{
    // A plain file stands where the log's folder would have to be, so mkpath and the open both
    // fail.
    QFile blocker(FDir.filePath(u"blocker"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The log's folder would have to be where a file is.
    SetLogFile(FDir.filePath(u"blocker/Parven24.log"_s));
    // Each failed attempt returns quietly. After the first failure the sink waits five seconds
    // before trying to open again, so the later lines do not try at all.
    for (int i = 0; i < 3; ++i) {
        LogData(u"lost"_s);
        LogValue(u"lost"_s, i);
    }
    // Nothing was written into the blocking file itself.
    EXPECT_EQ(QFileInfo(blocker).size(), 0);

    // A usable log is taken up again at once.
    SetLogFile(FLog);
    // SetLogFile clears the retry wait, so this line is written without waiting out the five
    // seconds.
    LogData(u"kept"_s);
    EXPECT_EQ(Texts(FLog), QStringList{u"kept"_s});
}

TEST_F(LogTest, LargeLogIsRolledToOneOlderGeneration)
{
    // The loop appends 64 KiB chunks and stops as soon as the file reaches LogFileRollSize. The
    // roll happens only when the next line is appended, so no older generation exists yet.
    const QString chunk(64 * 1024, u'x');
    const auto fill = [&] {
        while (QFileInfo(FLog).size() < LogFileRollSize)
            LogData(chunk);
    };
    fill();
    EXPECT_FALSE(QFileInfo::exists(FLog + u".1"_s));
    // This line finds the file at or past the limit. The file is moved to .1 and this line starts
    // a fresh one.
    LogData(u"first after the roll"_s);
    EXPECT_GE(QFileInfo(FLog + u".1"_s).size(), LogFileRollSize);
    EXPECT_EQ(Texts(FLog), QStringList{u"first after the roll"_s});

    fill();
    // The second roll removes the old .1 before renaming, so .1 now begins with the line written
    // after the first roll and the folder holds just two files.
    LogData(u"second roll"_s);
    EXPECT_EQ(Texts(FLog), QStringList{u"second roll"_s});
    EXPECT_EQ(Texts(FLog + u".1"_s).first(), u"first after the roll"_s);
    EXPECT_EQ(QDir(QFileInfo(FLog).absolutePath()).entryList(QDir::Files).size(), 2);
}

TEST_F(LogTest, LinesFromManyThreadsStayWholeAcrossARoll)
{
    constexpr int threads = 8;
    constexpr int linesEach = 300;
    // Enough to roll the log once while the threads write.
    const QString padding(2 * 1024, u'x');
    // The threads write 8 x 300 x 2048 = 4,915,200 characters. That is above the roll size of
    // 4,194,304, but even with stamps it stays below twice that size. So exactly one roll happens,
    // and the older generation plus the current file hold every line.
    ASSERT_GT(qint64(threads) * linesEach * padding.size(), LogFileRollSize);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([t, &padding] {
            for (int i = 0; i < linesEach; ++i)
                LogData(u"thread %1 line %2 "_s.arg(t).arg(i) + padding);
        });
    for (std::thread& worker : workers)
        worker.join();

    // The older generation comes first, so the joined list is in writing order.
    const QStringList texts = Texts(FLog + u".1"_s) + Texts(FLog);
    ASSERT_EQ(texts.size(), threads * linesEach);
    // One digit is enough for the thread number with fewer than ten threads. A line cut or mixed
    // with another thread's line fails either the match or the padding length.
    static const QRegularExpression whole(u"^thread (\\d) line (\\d+) (x+)$"_s);
    std::vector<int> next(threads, 0);
    for (const QString& text : texts) {
        const QRegularExpressionMatch match = whole.match(text);
        ASSERT_TRUE(match.hasMatch()) << text.left(80).toStdString();
        EXPECT_EQ(match.capturedLength(3), padding.size());
        // Each thread's lines keep their order.
        const int t = match.captured(1).toInt();
        // Lines from different threads may interleave, but each thread's own counter must rise by
        // one from line to line.
        EXPECT_EQ(match.captured(2).toInt(), next[t]++);
    }
}

#ifdef Q_OS_LINUX
// Where the log goes by default and whether PARVEN_DEBUG turns debugging on
// are settled when the process starts, so each case runs this test program
// again with its own environment and only the probe below.
TEST(LogChild, DISABLED_WritesProbeLines)
{
    // Runs only in a child started with --gtest_also_run_disabled_tests. It writes one trace line
    // and one debug value, and the debug value appears only if PARVEN_DEBUG turned debugging on.
    LogData(u"probe trace"_s);
    JDebug.Send(u"probe"_s, 42);
}

TEST(LogDefaults, LocationAndDebugSwitchComeFromTheEnvironment)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct TCase {
        const char* what;
        QList<std::pair<const char*, QString>> environment; // an empty value unsets
        QString expectedLog;
        bool debug;
    };
    const QList<TCase> cases = {
        {"data folder given",
         {{"PARVEN_DATA_DIR", dir.filePath(u"data"_s)}, {"PARVEN_DEBUG", QString()}},
         dir.filePath(u"data/Parven24.log"_s),
         false},
        {"data folder not yet there, debugging on",
         {{"PARVEN_DATA_DIR", dir.filePath(u"new/data"_s)}, {"PARVEN_DEBUG", u"1"_s}},
         dir.filePath(u"new/data/Parven24.log"_s),
         true},
        {"the user's data folder",
         {{"PARVEN_DATA_DIR", QString()}, {"XDG_DATA_HOME", dir.filePath(u"home"_s)}, {"PARVEN_DEBUG", u"0"_s}},
         dir.filePath(u"home/Parven24/Parven24.log"_s),
         false},
    };
    // The running program's own path, so that each child runs the same binary.
    const QByteArray self = QFile::encodeName(QFileInfo(u"/proc/self/exe"_s).canonicalFilePath());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The child changes its environment only after the fork, leaving the parent's untouched.
        // QT_LOGGING_RULES is unset so it cannot override PARVEN_DEBUG, and XDG_DATA_HOME steers
        // Qt's generic data location on Linux.
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (const auto& [name, value] : c.environment) {
                if (value.isEmpty())
                    ::unsetenv(name);
                else
                    ::setenv(name, QFile::encodeName(value).constData(), 1);
            }
            ::unsetenv("QT_LOGGING_RULES");
            // Silences the child's test output. Exit codes 4 and 5 mark a failed redirect or a
            // failed exec, and the parent's status check catches both.
            if (FILE* quiet = std::freopen("/dev/null", "w", stdout); !quiet)
                ::_exit(4);
            ::execl(self.constData(), self.constData(), "--gtest_also_run_disabled_tests",
                    "--gtest_filter=LogChild.DISABLED_WritesProbeLines", static_cast<char*>(nullptr));
            ::_exit(5);
        }
        ASSERT_GT(pid, 0);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A nonzero exit also covers the probe test failing inside the child.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        QStringList expected{u"probe trace"_s};
        if (c.debug)
            expected.append(u"debug: probe = 42"_s);
        // The log is read from where the child's environment placed it, which checks both the
        // default location and the debug switch.
        EXPECT_EQ(Texts(c.expectedLog), expected);
    }
}
#endif

} // namespace
