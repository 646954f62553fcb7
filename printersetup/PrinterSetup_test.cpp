/*
 * Runs TFmPrinterSetup from start to an end state against small shell scripts named lpadmin and
 * lpstat in a temporary folder, then checks the final status and outcome labels and how often each
 * script was called. PrinterSetupStandIns builds the folder tree (bin, backend, state) and
 * settings that point the window at it. Each script appends a nanosecond timestamp and its
 * arguments to a .calls file in the state folder, so call counts and timing can be read back
 * afterwards. A parameterised table covers the end states, and separate tests cover the screen
 * before the run, the defaults, the exact lpadmin arguments, the pauses and time limits between
 * looks, and TSystemCommands' lookup and result reporting.
 */
#include "printersetup/PrinterSetup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Returns the running QApplication, or creates one on first use that is never deleted, so later
// tests reuse it.
QApplication* PrinterSetupTest_app()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return app;
    // QApplication keeps references to argc and argv for its whole life, so they must be statics
    // rather than locals that die on return.
    static int argc = 1;
    static char name[] = "printersetup-tests";
    static char* argv[] = {name, nullptr};
    // Only set when the environment names no platform, so a caller's choice wins; offscreen lets
    // the window be shown without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
}

// ASSERT_TRUE in a void helper returns from this helper only; the calling test carries on and
// fails later on the missing file.
void PrinterSetupTest_write(const QString& path, const QString& text, bool executable)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(text.toUtf8());
    file.close();
    // Passing false leaves the file without execute bits, which is how a command that exists but
    // cannot run is set up.
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

// A file that cannot be opened, such as a .calls file of a script never run, reads as an empty
// list, meaning zero calls.
QStringList PrinterSetupTest_lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // SkipEmptyParts keeps the trailing newline from counting as an extra call.
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Shows the window and lets it run until it reaches an end state. A run
// that never ends is stopped by the test runner's own limit, and the test's
// name is the last line it printed.
void PrinterSetupTest_drive(TFmPrinterSetup& form)
{
    // Polls finished() between event batches of at most 20 ms each, so timers and the commands'
    // own event loops get to run.
    form.show();
    while (!form.finished())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A folder of stand-ins for the print service's commands, each a small
// shell script that logs its calls in the state folder beside it. "@STATE@"
// in a script's body stands for that folder.
class PrinterSetupStandIns {
public:
    // FRoot is a fresh QTemporaryDir per object and is removed with it, so no test sees another's
    // scripts, queues or call logs.
    PrinterSetupStandIns()
    {
        QDir(FRoot.path()).mkpath(u"bin"_s);
        QDir(FRoot.path()).mkpath(u"backend"_s);
        QDir(FRoot.path()).mkpath(u"state"_s);
    }
    QString bin() const { return FRoot.filePath(u"bin"_s); }
    QString state() const { return FRoot.filePath(u"state"_s); }

    void command(const QString& name, const QString& body, bool executable = true)
    {
        // The log line is written before the body runs, so a call that later fails, crashes or
        // hangs is still counted; %s%N gives seconds followed by nanoseconds, used as one
        // nanosecond number.
        QString script = u"#!/bin/sh\necho \"$(date +%s%N) $*\" >> '@STATE@/"_s + name + u".calls'\n"_s + body + u'\n';
        // Replaced after joining, so both the log path and the body point at this object's state
        // folder, e.g. '/tmp/abc/state/lpadmin.calls'.
        script.replace(u"@STATE@"_s, state());
        PrinterSetupTest_write(bin() + u'/' + name, script, executable);
    }
    // An empty executable named cups-pdf in the backend folder; the NoBackend case shows the run
    // stops early when it is absent.
    void backend() { PrinterSetupTest_write(FRoot.filePath(u"backend/cups-pdf"_s), u"#!/bin/sh\n"_s, true); }
    // Written as plain text; PrinterSetupTest_listQueues prints it as lpstat's answer.
    void queues(const QString& text) { PrinterSetupTest_write(state() + u"/queues"_s, text, false); }
    QStringList calls(const QString& name) const { return PrinterSetupTest_lines(state() + u'/' + name + u".calls"_s); }

    // Points Commands only at the bin folder and shortens the start and blink delays so a whole
    // run takes well under a second.
    TPrinterSetupSettings settings() const
    {
        TPrinterSetupSettings settings;
        settings.Commands = TSystemCommands({bin()});
        settings.BackendDirs = {FRoot.filePath(u"backend"_s)};
        settings.StartDelayMs = 10;
        settings.BlinkMs = 20;
        // A stand-in answers when it answers: how fast the machine is never
        // decides a test. Tests of the limits set their own.
        settings.InstallTimeoutMs = TSystemCommands::NoLimit;
        settings.CheckTimeoutMs = TSystemCommands::NoLimit;
        // Ten looks 30 ms apart after the install; tests that count or time the looks override
        // these.
        settings.CheckPauseMs = 30;
        settings.Checks = 10;
        settings.VerifyLimitMs = TSystemCommands::NoLimit;
        return settings;
    }

private:
    QTemporaryDir FRoot;
};

// Exits 0 even when the queues file is missing, so "no queues yet" is an empty but successful
// listing.
const QString PrinterSetupTest_listQueues = u"cat '@STATE@/queues' 2>/dev/null; exit 0"_s;
// Appends the printer's queue name, so any listing after this call finds it.
const QString PrinterSetupTest_addQueue = u"echo PARVEN_PDF >> '@STATE@/queues'"_s;

// One row of the end-state table: which scripts exist, what they do, and the labels and call
// counts expected at the end.
struct PrinterSetupCase {
    const char* name;
    std::optional<QString> lpadmin;   // none: the command is absent
    QString lpstat;
    QString queuesBefore;
    bool backend;
    QString status;                   // lbFilename at the end
    QString outcome;                  // lbSuccess at the end
    int lpadminCalls;
    int lpstatCalls;                  // -1: not counted
    // Only InstallerHangs sets a limit (1000 ms), which the expected "no answer in 1 s" message
    // reflects.
    int installLimitMs = TSystemCommands::NoLimit;
};

// Makes gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const PrinterSetupCase& c, std::ostream* os) { *os << c.name; }

class PrinterSetupEndStates : public ::testing::TestWithParam<PrinterSetupCase> {};

// Builds the scripts the case asks for, runs the window to its end and checks both labels, that
// they show, that both timers are stopped, that each text fits its label and how often each script
// ran.
TEST_P(PrinterSetupEndStates, EndsWithItsMessages)
{
    PrinterSetupTest_app();
    const PrinterSetupCase& c = GetParam();
    PrinterSetupStandIns standIns;
    if (c.lpadmin)
        standIns.command(u"lpadmin"_s, *c.lpadmin);
    standIns.command(u"lpstat"_s, c.lpstat);
    if (c.backend)
        standIns.backend();
    // An empty queuesBefore leaves the queues file absent, so the first listing prints nothing.
    if (!c.queuesBefore.isEmpty())
        standIns.queues(c.queuesBefore);

    TPrinterSetupSettings settings = standIns.settings();
    // Overrides the NoLimit set by settings() with the case's own install limit.
    settings.InstallTimeoutMs = c.installLimitMs;
    TFmPrinterSetup form(settings);
    PrinterSetupTest_drive(form);
    EXPECT_EQ(form.lbFilename->text(), c.status);
    EXPECT_EQ(form.lbSuccess->text(), c.outcome);
    EXPECT_TRUE(form.lbSuccess->isVisible());
    EXPECT_TRUE(form.lbInstalling->isVisible());
    // Both timers must be stopped at the end, so nothing keeps blinking or starts another step.
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_FALSE(form.Timer2->isActive());
    // Each final text must fit within its label's width in the label's own font, so no message is
    // clipped.
    for (const QLabel* label : {form.lbFilename, form.lbSuccess})
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
    EXPECT_EQ(standIns.calls(u"lpadmin"_s).size(), c.lpadminCalls);
    // A count of -1 skips the lpstat check.
    if (c.lpstatCalls >= 0) {
        EXPECT_EQ(standIns.calls(u"lpstat"_s).size(), c.lpstatCalls);
    }
}

// The lpstat counts follow the flow: one look before installing, then up to ten after it.
// AddsTheQueue finds the printer on the first look after (1+1=2); NeverListed and
// SimilarNameIsNotThePrinter use all ten (1+10=11). In ListedOnTheThirdLook each call logs itself
// first, so wc counts 4 lines on the fourth call, which is the third look after installing. A
// refused, silent, crashed or hung install stops after the first look, and NoBackend and
// NoAdminCommand stop before either script runs.
INSTANTIATE_TEST_SUITE_P(PrinterSetup, PrinterSetupEndStates, ::testing::Values(
    PrinterSetupCase{"AddsTheQueue", PrinterSetupTest_addQueue, PrinterSetupTest_listQueues, {}, true,
                     u"Installation complete"_s, u"Printer has been installed"_s, 1, 2},
    // Queue names ignore case in the print service.
    PrinterSetupCase{"AlreadyThereLeftAlone", PrinterSetupTest_addQueue, PrinterSetupTest_listQueues,
                     u"Office_Laser\nparven_pdf\n"_s, true,
                     u"Installation complete"_s, u"Printer was already installed"_s, 0, 1},
    // A name that only begins like the printer's is another printer.
    PrinterSetupCase{"SimilarNameIsNotThePrinter", u"exit 0"_s, PrinterSetupTest_listQueues,
                     u"PARVEN_PDF_OLD\nX PARVEN_PDF\n"_s, true,
                     u"The print service does not list the printer"_s, u"Error: PARVEN PDF not found"_s, 1, 11},
    // The installer's exit code is read: a refusal is no success.
    PrinterSetupCase{"InstallerRefused", u"echo 'lpadmin: Forbidden' >&2; exit 1"_s, PrinterSetupTest_listQueues,
                     {}, true, u"lpadmin: Forbidden"_s, u"lpadmin installation FAILED: exit code 1"_s, 1, 1},
    PrinterSetupCase{"InstallerFailsSilently", u"exit 3"_s, PrinterSetupTest_listQueues, {}, true,
                     u"1 of 1: lpadmin"_s, u"lpadmin installation FAILED: exit code 3"_s, 1, 1},
    PrinterSetupCase{"InstallerCrashes", u"kill -SEGV $$"_s, PrinterSetupTest_listQueues, {}, true,
                     u"1 of 1: lpadmin"_s, u"lpadmin installation FAILED: it crashed"_s, 1, 1},
    PrinterSetupCase{"InstallerHangs", u"exec sleep 30"_s, PrinterSetupTest_listQueues, {}, true,
                     u"1 of 1: lpadmin"_s, u"lpadmin installation FAILED: no answer in 1 s"_s, 1, 1, 1000},
    // The installer says it worked but the printer never shows: ten looks.
    PrinterSetupCase{"NeverListed", u"exit 0"_s, PrinterSetupTest_listQueues, {}, true,
                     u"The print service does not list the printer"_s, u"Error: PARVEN PDF not found"_s, 1, 11},
    PrinterSetupCase{"ListedOnTheThirdLook", u"exit 0"_s,
                     u"[ $(wc -l < '@STATE@/lpstat.calls') -ge 4 ] && echo PARVEN_PDF; exit 0"_s, {}, true,
                     u"Installation complete"_s, u"Printer has been installed"_s, 1, 4},
    PrinterSetupCase{"ServiceComplains", u"exit 0"_s, u"echo 'lpstat: Scheduler is not running.' >&2; exit 0"_s,
                     {}, true, u"lpstat: Scheduler is not running."_s, u"Error: PARVEN PDF not found"_s, 1, 11},
    PrinterSetupCase{"NoBackend", PrinterSetupTest_addQueue, PrinterSetupTest_listQueues, {}, false,
                     u"The PDF back end is not installed"_s, u"Install the package printer-driver-cups-pdf"_s, 0, 0},
    PrinterSetupCase{"NoAdminCommand", std::nullopt, PrinterSetupTest_listQueues, {}, true,
                     u"FAILED: lpadmin not found."_s, u"Install the package cups-client"_s, 0, 0}),
    [](const ::testing::TestParamInfo<PrinterSetupCase>& info) { return std::string(info.param.name); });

// A 60000 ms start delay holds the run back so the window can be inspected in its first state.
TEST(PrinterSetup, StatusLineNamesTheStepAndItsFolderBeforeTheRun)
{
    PrinterSetupTest_app();
    PrinterSetupStandIns standIns;
    standIns.command(u"lpadmin"_s, PrinterSetupTest_addQueue);
    standIns.command(u"lpstat"_s, PrinterSetupTest_listQueues);
    standIns.backend();
    TPrinterSetupSettings settings = standIns.settings();
    settings.StartDelayMs = 60000;
    TFmPrinterSetup form(settings);
    form.show();
    EXPECT_EQ(form.windowTitle(), u"PARVEN PDF Installer"_s);
    EXPECT_EQ(form.lbInstalling->text(), u"Installing PARVEN PDF"_s);
    EXPECT_EQ(form.lbFilename->text(), u"1 of 1: lpadmin"_s);
    // The tooltip is the folder lpadmin was found in, with a trailing slash.
    EXPECT_EQ(form.lbFilename->toolTip(), standIns.bin() + u'/');
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_EQ(form.Timer1->interval(), 60000);
    EXPECT_FALSE(form.lbSuccess->isVisible());
    EXPECT_FALSE(form.finished());
    // Closing before the run starts runs nothing.
    form.close();
    // Lets the close take effect before the timer and the call log are checked.
    QApplication::processEvents();
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_TRUE(standIns.calls(u"lpadmin"_s).isEmpty());
}

TEST(PrinterSetup, DefaultTimesAreThoseOfTheWindow)
{
    // Needs no application object: only the plain settings values are read.
    const TPrinterSetupSettings settings;
    EXPECT_EQ(settings.StartDelayMs, 1000);
    EXPECT_EQ(settings.BlinkMs, 650);
    EXPECT_EQ(settings.Checks, 10);
    EXPECT_EQ(settings.Commands.dirs(), TSystemCommands::systemDirs());
}

// The log line begins with the timestamp, so only the end of the arguments is compared.
TEST(PrinterSetup, AddsTheQueueUnderItsNameWithTheBackendAndDriver)
{
    PrinterSetupTest_app();
    PrinterSetupStandIns standIns;
    standIns.command(u"lpadmin"_s, PrinterSetupTest_addQueue);
    standIns.command(u"lpstat"_s, PrinterSetupTest_listQueues);
    standIns.backend();
    TFmPrinterSetup form(standIns.settings());
    PrinterSetupTest_drive(form);
    const QStringList calls = standIns.calls(u"lpadmin"_s);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].endsWith(
        u" -p PARVEN_PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -D PARVEN PDF"_s))
        << calls[0].toStdString();
    EXPECT_EQ(standIns.calls(u"lpstat"_s).size(), 2);
}

TEST(PrinterSetup, LooksForThePrinterWithAPauseBetween)
{
    PrinterSetupTest_app();
    PrinterSetupStandIns standIns;
    standIns.command(u"lpadmin"_s, u"exit 0"_s);
    standIns.command(u"lpstat"_s, PrinterSetupTest_listQueues);
    standIns.backend();
    TPrinterSetupSettings settings = standIns.settings();
    // With 100 ms pauses the gaps between looks are long enough to measure.
    settings.CheckPauseMs = 100;
    TFmPrinterSetup form(settings);
    PrinterSetupTest_drive(form);
    const QStringList calls = standIns.calls(u"lpstat"_s);
    // 11 = the look before installing + the 10 checks.
    ASSERT_EQ(calls.size(), 11);
    // The first call is the look before installing; the ten after it wait
    // for one another.
    for (int i = 2; i < calls.size(); ++i) {
        // The first field of a log line is the nanosecond timestamp; 90,000,000 ns is 90 ms, a 10
        // ms margin under the 100 ms pause. The loop starts at i = 2, so the gap between the look
        // before installing and the first look after it is not checked.
        const qint64 gapNs = calls[i].section(u' ', 0, 0).toLongLong() - calls[i - 1].section(u' ', 0, 0).toLongLong();
        EXPECT_GE(gapNs, 90'000'000) << "between looks " << i - 1 << " and " << i;
    }
}

// Once the printer is added, every look hangs and would list it only after
// half a minute: a look that is not cut at its limit finds the printer.
TEST(PrinterSetup, LooksStopAtTheirTimeLimit)
{
    PrinterSetupTest_app();
    // The first case limits each look to 500 ms over 2 looks; the second allows each look any time
    // but all ten together 1000 ms.
    const struct {
        const char* limit;
        int checks;
        int checkLimitMs;
        int verifyLimitMs;
    } cases[] = {
        {"each look", 2, 500, TSystemCommands::NoLimit},
        {"all looks together", 10, TSystemCommands::NoLimit, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        PrinterSetupStandIns standIns;
        standIns.command(u"lpadmin"_s, u"exit 0"_s);
        // The look before installing returns at once; once lpadmin.calls exists every look sleeps
        // 30 s before listing the printer.
        standIns.command(u"lpstat"_s, u"[ -e '@STATE@/lpadmin.calls' ] && { sleep 30; echo PARVEN_PDF; }; exit 0"_s);
        standIns.backend();
        TPrinterSetupSettings settings = standIns.settings();
        settings.Checks = c.checks;
        settings.CheckTimeoutMs = c.checkLimitMs;
        settings.VerifyLimitMs = c.verifyLimitMs;
        TFmPrinterSetup form(settings);
        PrinterSetupTest_drive(form);
        EXPECT_EQ(form.lbFilename->text().toStdString(), "The print service does not list the printer");
        EXPECT_EQ(form.lbSuccess->text().toStdString(), "Error: PARVEN PDF not found");
        EXPECT_EQ(standIns.calls(u"lpadmin"_s).size(), 1);
        // A limit on all looks together can end the run before every look is made, so the count is
        // an upper bound.
        EXPECT_LE(standIns.calls(u"lpstat"_s).size(), 1 + c.checks);
    }
}

TEST(PrinterSetup, AnAdminCommandThatCannotRunIsMissing)
{
    PrinterSetupTest_app();
    PrinterSetupStandIns standIns;
    // Written without execute bits; find accepts only executable files, so the command counts as
    // absent.
    standIns.command(u"lpadmin"_s, PrinterSetupTest_addQueue, false);
    standIns.command(u"lpstat"_s, PrinterSetupTest_listQueues);
    standIns.backend();
    TFmPrinterSetup form(standIns.settings());
    PrinterSetupTest_drive(form);
    EXPECT_EQ(form.lbFilename->text(), u"FAILED: lpadmin not found."_s);
    EXPECT_EQ(form.lbSuccess->text(), u"Install the package cups-client"_s);
}

// A file bearing a command's name in the program's own folder, the current
// folder or PATH is never what runs.
TEST(SystemCommands, RunsOnlyFromTheGivenFolders)
{
    PrinterSetupTest_app();
    QTemporaryDir here;
    const QString name = u"printersetup-probe-command"_s;
    const QString marker = here.filePath(u"ran"_s);
    const QString script = u"#!/bin/sh\ntouch '"_s + marker + u"'\n"_s;
    PrinterSetupTest_write(here.filePath(name), script, true);
    const QString besideProgram = QCoreApplication::applicationDirPath() + u'/' + name;
    PrinterSetupTest_write(besideProgram, script, true);

    const QString oldDir = QDir::currentPath();
    const QByteArray oldPath = qgetenv("PATH");
    QDir::setCurrent(here.path());
    // PATH now starts with the temporary folder and the program's folder, ahead of its old value.
    qputenv("PATH", (here.path() + u':' + QCoreApplication::applicationDirPath() + u':').toLocal8Bit() + oldPath);

    const TSystemCommands system;
    const TSystemCommands relative({u"."_s, u"bin"_s});
    const TCommandResult bySystem = system.run(name, {}, TSystemCommands::NoLimit);
    const TCommandResult byRelative = relative.run(name, {}, TSystemCommands::NoLimit);
    const QString viaDots = system.find(u"../"_s + QFileInfo(here.path()).fileName() + u'/' + name);
    const QString viaPath = system.find(here.filePath(name));

    // The current folder, PATH and the file beside the program are restored before the checks so
    // later tests start from the old state.
    QDir::setCurrent(oldDir);
    qputenv("PATH", oldPath);
    QFile::remove(besideProgram);

    EXPECT_EQ(bySystem.outcome, TCommandResult::NotFound);
    EXPECT_EQ(byRelative.outcome, TCommandResult::NotFound);
    EXPECT_TRUE(viaDots.isEmpty());
    EXPECT_TRUE(viaPath.isEmpty());
    EXPECT_FALSE(QFile::exists(marker));
    // Every default folder must be absolute, since find skips relative ones.
    for (const QString& dir : TSystemCommands::systemDirs())
        EXPECT_TRUE(QDir::isAbsolutePath(dir)) << dir.toStdString();
}

// "a b" reaches the script as one argument, so $1 prints "out a b" with no shell splitting it.
TEST(SystemCommands, ReportsExitCodeAndBothOutputs)
{
    PrinterSetupTest_app();
    QTemporaryDir dir;
    PrinterSetupTest_write(dir.filePath(u"tool"_s),
                           u"#!/bin/sh\necho \"out $1\"\necho 'first complaint' >&2\necho more >&2\nexit 7\n"_s, true);
    const TCommandResult result = TSystemCommands({dir.path()}).run(u"tool"_s, {u"a b"_s}, TSystemCommands::NoLimit);
    EXPECT_EQ(result.outcome, TCommandResult::Exited);
    EXPECT_EQ(result.ExitCode, 7);
    EXPECT_FALSE(result.succeeded());
    EXPECT_EQ(result.Output, u"out a b\n"_s);
    EXPECT_EQ(result.firstErrorLine(), u"first complaint"_s);
    EXPECT_EQ(result.Program, dir.filePath(u"tool"_s));
}

} // namespace
