/*
 * Runs the setup window against a private CUPS scheduler started for each test in a temporary
 * folder and reached through CUPS_SERVER, which points at its socket. SetUp skips the test when
 * any needed program or file is absent, makes a QApplication if none exists, writes the
 * scheduler's two configuration files, starts cupsd and polls until it reports running. TearDown
 * stops the scheduler and puts CUPS_SERVER back as it was. Each test drives a form to its end
 * state, then reads its labels and asks the scheduler itself what it holds.
 */
#include "printersetup/PrinterSetup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <pwd.h>
#include <grp.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// What the test needs of the machine: the print service's scheduler, its
// client commands, and the PDF back end with its driver (Debian: the
// packages cups-daemon, cups-client and printer-driver-cups-pdf).
const QStringList PrinterService_needs{
    u"/usr/sbin/cupsd"_s, u"/usr/sbin/lpadmin"_s, u"/usr/bin/lpstat"_s,
    u"/usr/lib/cups/backend/cups-pdf"_s, u"/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"_s};

bool PrinterService_write(const QString& path, const QString& text)
{
    // WriteOnly with Truncate replaces a file of the same name whole, so no earlier text is left
    // after the new one.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toUtf8());
    return true;
}

// A scheduler of its own for the test: its own folders and a local socket
// only, so the machine's print service and its printers are never touched.
// The client commands reach it through CUPS_SERVER.
class PrinterService : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString& need : PrinterService_needs) {
            if (!QFileInfo::exists(need))
                GTEST_SKIP() << "the print service is not on this machine: " << need.toStdString() << " is missing";
        }
        // Widgets need a QApplication; one is made on the first SetUp and left alive for the later
        // tests. Its argc and argv are static because QApplication keeps referring to them for its
        // whole life.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
            static int argc = 1;
            static char name[] = "printersetup-tests";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
        ASSERT_TRUE(FRoot.isValid());
        // The scheduler's helpers run as another user and read its folders.
        QFile::setPermissions(FRoot.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                 | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        const QString root = FRoot.path();
        // These folders are the ones the configuration text below names under the root.
        for (const char* dir : {"cache", "spool", "state", "log", "ppd", "run"})
            QDir(root).mkpath(QString::fromLatin1(dir));
        FSocket = root + u"/run/cups.sock"_s;

        QString files = u"ServerRoot %1\nCacheDir %1/cache\nStateDir %1/state\nRequestRoot %1/spool\n"
                        "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                        "Printcap /dev/null\n"_s.arg(root);
        if (geteuid() != 0) {
            // Not root: the scheduler cannot change user and runs as us.
            const passwd* user = getpwuid(geteuid());
            const group* grp = getgrgid(getegid());
            if (user && grp)
                files += u"User %1\nGroup %2\n"_s.arg(QString::fromLocal8Bit(user->pw_name), QString::fromLocal8Bit(grp->gr_name));
        }
        // The scheduler listens on the socket only and every location is open with no
        // authentication, so lpadmin run as the test's user needs no rights to add a queue.
        const QString conf = u"Listen %1\nLogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"_s.arg(FSocket);
        ASSERT_TRUE(PrinterService_write(root + u"/cups-files.conf"_s, files));
        ASSERT_TRUE(PrinterService_write(root + u"/cupsd.conf"_s, conf));

        // The old value and whether it was set are kept apart, so TearDown can restore a variable
        // that was set but empty as well as unset one that was never there.
        FOldServer = qgetenv("CUPS_SERVER");
        FHadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
        qputenv("CUPS_SERVER", FSocket.toLocal8Bit());

        FScheduler.setProgram(u"/usr/sbin/cupsd"_s);
        // -f keeps cupsd in the foreground, so QProcess owns it and can stop it; -c and -s point
        // it at the two files just written.
        FScheduler.setArguments({u"-f"_s, u"-c"_s, root + u"/cupsd.conf"_s, u"-s"_s, root + u"/cups-files.conf"_s});
        FScheduler.setProcessChannelMode(QProcess::MergedChannels);
        FScheduler.start();
        ASSERT_TRUE(FScheduler.waitForStarted(5000));
        QElapsedTimer spent;
        spent.start();
        // Polls for up to 15 s, about every 100 ms plus the time lpstat takes. It stops early if
        // cupsd has exited, and the merged output then explains why in the failure.
        while (spent.elapsed() < 15000) {
            QProcess state;
            state.start(u"/usr/bin/lpstat"_s, {u"-r"_s});
            state.waitForFinished(5000);
            if (QString::fromLocal8Bit(state.readAllStandardOutput()).contains(u"scheduler is running"_s))
                return;
            if (FScheduler.state() == QProcess::NotRunning)
                break;
            QThread_sleep();
        }
        FAIL() << "the scheduler did not come up: " << FScheduler.readAll().toStdString();
    }

    void TearDown() override
    {
        // A polite stop is tried first; kill follows only if cupsd is still running after 10 s.
        if (FScheduler.state() != QProcess::NotRunning) {
            FScheduler.terminate();
            if (!FScheduler.waitForFinished(10000)) {
                FScheduler.kill();
                FScheduler.waitForFinished(5000);
            }
        }
        if (FHadServer)
            qputenv("CUPS_SERVER", FOldServer);
        else
            qunsetenv("CUPS_SERVER");
    }

    static void QThread_sleep() { usleep(100 * 1000); }

    // Showing the form starts its run through showEvent, and the run then moves on the form's
    // timers, so events are pumped here. Gives up after 60 s and answers whether the form reached
    // an end state.
    static bool drive(TFmPrinterSetup& form)
    {
        form.show();
        QElapsedTimer spent;
        spent.start();
        while (!form.finished() && spent.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return form.finished();
    }

    static QString lpstat(const QStringList& args)
    {
        QProcess process;
        process.start(u"/usr/bin/lpstat"_s, args);
        process.waitForFinished(10000);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    QTemporaryDir FRoot;
    QString FSocket;
    QProcess FScheduler;
    QByteArray FOldServer;
    bool FHadServer = false;
};

TEST_F(PrinterService, AddsThePrinterThenFindsItThere)
{
    TPrinterSetupSettings settings;
    // Cuts the 1000 ms start delay; the other limits stay at their defaults, so verifying may take
    // up to 10 looks.
    settings.StartDelayMs = 10;
    {
        TFmPrinterSetup form(settings);
        ASSERT_TRUE(drive(form));
        EXPECT_EQ(form.lbFilename->text(), u"Installation complete"_s);
        EXPECT_EQ(form.lbSuccess->text(), u"Printer has been installed"_s);
    }
    // Asks the scheduler directly, so the check does not rest on what the form reported.
    const QString queue = lpstat({u"-l"_s, u"-p"_s, u"PARVEN_PDF"_s});
    EXPECT_TRUE(queue.contains(u"Description: PARVEN PDF"_s)) << queue.toStdString();
    EXPECT_TRUE(queue.contains(u"enabled"_s)) << queue.toStdString();
    EXPECT_TRUE(lpstat({u"-v"_s, u"PARVEN_PDF"_s}).contains(u"cups-pdf:/"_s));

    // A second run on the same scheduler finds the queue at its first look and adds nothing.
    TFmPrinterSetup again(settings);
    ASSERT_TRUE(drive(again));
    EXPECT_EQ(again.lbFilename->text(), u"Installation complete"_s);
    EXPECT_EQ(again.lbSuccess->text(), u"Printer was already installed"_s);
}

TEST_F(PrinterService, ASchedulerThatIsGoneIsNoSuccess)
{
    // CUPS_SERVER still names the dead socket, so lpstat lists nothing and lpadmin cannot reach a
    // scheduler. It exits with code 1, and the status line shows its first error line, which
    // starts with its own name.
    FScheduler.terminate();
    ASSERT_TRUE(FScheduler.waitForFinished(10000));
    TPrinterSetupSettings settings;
    settings.StartDelayMs = 10;
    settings.CheckPauseMs = 10;
    TFmPrinterSetup form(settings);
    ASSERT_TRUE(drive(form));
    EXPECT_EQ(form.lbSuccess->text(), u"lpadmin installation FAILED: exit code 1"_s);
    EXPECT_TRUE(form.lbFilename->text().startsWith(u"lpadmin: "_s)) << form.lbFilename->text().toStdString();
}

} // namespace
