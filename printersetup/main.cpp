/*
 * Shows the installer window with its default settings and runs the event loop. With --screenshot,
 * a timer checks every 200 ms whether the window has finished; once it has, or after 120000 ms of
 * checking, it saves a PNG of the window to the given file and quits.
 */
#include "printersetup/PrinterSetup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

// --screenshot=FILE: once the run has reached its end, the window is saved
// to FILE and the program quits (scripts/screenshot-printersetup.sh).
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption screenshotOption(u"screenshot"_s, u"Save a picture of the window at the end and quit."_s,
                                              u"file"_s);
    parser.addOption(screenshotOption);
    parser.process(app);

    TFmPrinterSetup form;
    form.show();
    if (parser.isSet(screenshotOption)) {
        const QString file = parser.value(screenshotOption);
        auto* poll = new QTimer(&form);
        // waited lives in main and is captured by reference; it stays valid because app.exec()
        // runs inside main.
        int waited = 0;
        QObject::connect(poll, &QTimer::timeout, &form, [&form, poll, file, &waited] {
            waited += 200;
            if (!form.finished() && waited < 120000)
                return;
            poll->stop();
            // A failed save is reported on standard error, but the program still quits.
            if (!form.grab().save(file, "PNG"))
                std::fprintf(stderr, "printersetup: the screenshot could not be written to %s\n", qPrintable(file));
            QApplication::quit();
        });
        poll->start(200);
    }
    return app.exec();
}
