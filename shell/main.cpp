// The program block of Parven24 and ParvenBE24: one instance per executable,
// the splash, the main window; then the host drives.

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "shell/CheckPrevious.h"
#include "shell/HostServices.h"
#include "shell/mainform.h"
#include "shell/splash.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <memory>

#include <time.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

#ifndef PARVEN_BUSINESS_EDITION
#define PARVEN_BUSINESS_EDITION 0
#endif

namespace {

// The one difference between the two executables.
constexpr QChar ShellEdition = PARVEN_BUSINESS_EDITION ? u'Y' : u'N';

// How long ago the kernel started this process, in milliseconds (the kernel
// keeps it in clock ticks, 10 ms apart); -1 when it cannot tell. It counts
// the loading of the libraries before main as well.
qint64 MillisecondsSinceProcessStart()
{
    QFile stat(u"/proc/self/stat"_s);
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name in parentheses may hold blanks; fields follow it.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // Field 22 of the line (start time) is the 20th after the name.
    constexpr int StartTimeField = 22 - 3;
    if (fields.size() <= StartTimeField)
        return -1;
    bool ok = false;
    const qint64 startTicks = fields[StartTimeField].toLongLong(&ok);
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    timespec now{};
    if (!ok || ticksPerSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    const qint64 nowMs = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    return nowMs - startTicks * 1000 / ticksPerSecond;
}

// --screenshot=FILE: once the host has put up its first page, the main
// window's picture goes to FILE and the program closes as usual.
class TScreenshot : public QObject {
public:
    TScreenshot(const QString& file, QObject* parent) : QObject(parent), FFile(file)
    {
        FPoll.setInterval(50);
        connect(&FPoll, &QTimer::timeout, this, &TScreenshot::Poll);
    }
    void Start()
    {
        FDeadline = QDeadlineTimer(30000);
        FPoll.start();
    }
    bool Taken() const { return FTaken; }
    int ExitCode() const { return FExitCode; }

private:
    void Poll()
    {
        if (!fmParven)
            return;
        const bool pageShown = fmParven->pcInput->GetActivePage() != nullptr;
        if (!pageShown && !FDeadline.hasExpired())
            return;
        FPoll.stop();
        // Let pending layouts and paints settle before the picture is taken.
        QCoreApplication::processEvents();
        const QPixmap picture = fmParven->grab();
        FTaken = picture.save(FFile, "PNG");
        if (!FTaken) {
            std::fprintf(stderr, "Parven24: the screenshot could not be written to %s\n", qPrintable(FFile));
            FExitCode = 1;
        } else if (!pageShown) {
            std::fprintf(stderr, "Parven24: no page was shown within 30 seconds; the screenshot shows the bare window\n");
            FExitCode = 2;
        }
        fmParven->close();
        if (fmParven && fmParven->isVisible()) {
            std::fprintf(stderr, "Parven24: the main window refused to close\n");
            QCoreApplication::exit(FExitCode ? FExitCode : 3);
        }
    }

    QString FFile;
    QTimer FPoll;
    QDeadlineTimer FDeadline;
    bool FTaken = false;
    int FExitCode = 0;
};

}  // namespace

int main(int argc, char* argv[])
{
    THostServices::KeepFilesPrivate();
    QApplication app(argc, argv);

    TInstanceSlot slot;
    try {
        if (slot.CheckPreviousInstance(1))
            return 0;
    } catch (const Exception& e) {
        QMessageBox::critical(nullptr, u"PARVEN"_s, e.Message());
        return 1;
    }

    QCommandLineParser parser;
    const QCommandLineOption screenshotOption(u"screenshot"_s, u"Save a picture of the main window and quit."_s,
        u"file"_s);
    parser.addOption(screenshotOption);
    // Options meant for the host or for Qt must not stop the program.
    parser.parse(app.arguments());

    QApplication::setApplicationDisplayName(u"PARVEN"_s);

    // Up while the host's services start; the host takes it down once the
    // client list is up.
    fmSplash = new TFmSplash;
    fmSplash->show();
    fmSplash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const THostServices host;

    int exitCode = 0;
    {
        fmParven = new TfmParven(ShellEdition, fmSplash);
        slot.SetActivateHandler([] { BringWindowToFront(fmParven); });

        TScreenshot* screenshot = nullptr;
        if (parser.isSet(screenshotOption))
            screenshot = new TScreenshot(parser.value(screenshotOption), &app);

        // Showing the window starts the host: the client list is up when
        // show returns (or the program is on its way out without a preparer).
        fmParven->show();
        const qint64 startUp = MillisecondsSinceProcessStart();
        LogValue(u"Start-up to main window with the client list (ms)"_s, startUp);
        if (qEnvironmentVariableIsSet("PARVEN_STARTUP_TIME"))
            std::fprintf(stderr, "Parven24: start-up to the main window with the client list: %lld ms\n",
                         static_cast<long long>(startUp));
        // The host takes the splash down once it is up; if it did not, the
        // main window is there now.
        if (fmSplash->isVisible())
            fmSplash->hide();

        if (screenshot)
            screenshot->Start();
        exitCode = app.exec();
        if (screenshot) {
            if (!screenshot->Taken() && screenshot->ExitCode() == 0) {
                std::fprintf(stderr, "Parven24: the main window closed before the screenshot was taken\n");
                exitCode = 1;
            } else if (exitCode == 0) {
                exitCode = screenshot->ExitCode();
            }
        }
        delete fmParven;
    }
    // The host may still hold the splash until it is shut down.
    delete fmSplash;
    fmSplash = nullptr;
    return exitCode;
}
