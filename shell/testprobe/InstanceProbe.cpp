// shell_instance_probe QUITFILE
// Takes its executable's instance slot as the shell does and says so on
// standard output: "RUNNING <pid>" or "DEFERRED" (then it ends), and
// "ACTIVATED" each time a later start asks it to come to the front. A running
// probe ends normally, handing its place back, once QUITFILE exists.

#include "shell/CheckPrevious.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {
void Say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: shell_instance_probe QUITFILE\n", stderr);
        return 2;
    }
    const QString quitFile = QFile::decodeName(argv[1]);

    TInstanceSlot slot;
    if (slot.CheckPreviousInstance(1)) {
        Say("DEFERRED");
        return 0;
    }
    Say("RUNNING " + QByteArray::number(QCoreApplication::applicationPid()));
    slot.SetActivateHandler([] { Say("ACTIVATED"); });

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (QFile::exists(quitFile))
            QCoreApplication::quit();
    });
    poll.start(20);
    return app.exec();
}
