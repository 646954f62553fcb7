#include "printersetup/PrinterSetup.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

QStringList TPrinterSetupSettings::systemBackendDirs()
{
    return {u"/usr/lib/cups/backend"_s, u"/usr/libexec/cups/backend"_s};
}

namespace {

QLabel* PrinterSetup_label(QWidget* parent, const QString& name, const QRect& place, int pixels)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    QFont font = label->font();
    font.setPixelSize(pixels);
    label->setFont(font);
    return label;
}

// A message longer than its fixed label is set smaller rather than cut: the
// package to install must be read whole.
void PrinterSetup_fit(QLabel* label, const QString& text)
{
    QFont font = label->font();
    font.setPixelSize(19);
    while (font.pixelSize() > 11 && QFontMetrics(font).horizontalAdvance(text) > label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    label->setText(text);
}

// The shorter of two waits, either of which may be without a limit.
qint64 PrinterSetup_shorter(qint64 a, qint64 b)
{
    if (a == TSystemCommands::NoLimit)
        return b;
    if (b == TSystemCommands::NoLimit)
        return a;
    return std::min(a, b);
}

QString PrinterSetup_printerName() { return QString::fromUtf16(PARVEN_PDF_PRINTER_NAME); }

} // namespace

TFmPrinterSetup::TFmPrinterSetup(TPrinterSetupSettings settings, QWidget* parent)
    : QWidget(parent), FSettings(std::move(settings))
{
    setWindowTitle(PrinterSetup_printerName() + u" Installer"_s);
    resize(406, 131);
    QFont base = font();
    base.setPixelSize(11);
    setFont(base);

    lbInstalling = PrinterSetup_label(this, u"lbInstalling"_s, {54, 14, 297, 23}, 19);
    lbInstalling->setText(u"Installing "_s + PrinterSetup_printerName());

    lbFilename = PrinterSetup_label(this, u"lbFilename"_s, {7, 41, 391, 23}, 19);
    lbFilename->setAlignment(Qt::AlignCenter);

    lbSuccess = PrinterSetup_label(this, u"lbSuccess"_s, {7, 64, 391, 23}, 19);
    lbSuccess->setAlignment(Qt::AlignCenter);
    QPalette red = lbSuccess->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lbSuccess->setPalette(red);
    lbSuccess->hide();

    btClose = new QPushButton(u"Close"_s, this);
    btClose->setObjectName(u"btClose"_s);
    btClose->setGeometry(157, 90, 92, 31);
    QFont buttonFont = btClose->font();
    buttonFont.setPixelSize(19);
    btClose->setFont(buttonFont);
    btClose->setEnabled(false);
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);

    Timer1 = new QTimer(this);
    Timer1->setInterval(FSettings.StartDelayMs);
    connect(Timer1, &QTimer::timeout, this, &TFmPrinterSetup::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(FSettings.BlinkMs);
    connect(Timer2, &QTimer::timeout, this, &TFmPrinterSetup::Timer2Timer);
}

bool TFmPrinterSetup::finished() const { return btClose->isEnabled(); }

void TFmPrinterSetup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The work runs once per start, however often the window is shown.
    if (!FPrepared) {
        FPrepared = true;
        FormShow();
    }
}

void TFmPrinterSetup::closeEvent(QCloseEvent* event)
{
    // Closing is allowed in every state; a run in progress stops at its
    // next step (a running command is killed when the program quits).
    FClosing = true;
    Timer1->stop();
    Timer2->stop();
    event->accept();
}

void TFmPrinterSetup::FormShow()
{
    FlashIndex = 0;
    const TSystemCommands& commands = FSettings.Commands;
    // Both commands come with the print service's client package.
    for (const QString& name : {u"lpadmin"_s, u"lpstat"_s}) {
        if (commands.find(name).isEmpty()) {
            endRun(u"FAILED: "_s + name + u" not found."_s,
                   u"Install the package "_s + QString::fromUtf16(PARVEN_PDF_CLIENT_PACKAGE));
            return;
        }
    }
    bool backend = false;
    for (const QString& dir : FSettings.BackendDirs) {
        const QFileInfo file(dir + u'/' + QString::fromUtf16(PARVEN_PDF_BACKEND));
        backend = backend || (file.isFile() && file.isExecutable());
    }
    if (!backend) {
        endRun(u"The PDF back end is not installed"_s,
               u"Install the package "_s + QString::fromUtf16(PARVEN_PDF_BACKEND_PACKAGE));
        return;
    }
    FLpadmin = commands.find(u"lpadmin"_s);
    lbFilename->setText(u"1 of 1: lpadmin"_s);
    // Hovering over the status line shows the folder in use.
    lbFilename->setToolTip(QFileInfo(FLpadmin).absolutePath() + u'/');
    Timer1->start();
}

void TFmPrinterSetup::Timer1Timer()
{
    Timer1->stop();
    Timer2->start();

    // A printer that is already there is left as it is: the setup changes
    // nothing and needs no rights then.
    if (printerListed(nullptr, FSettings.CheckTimeoutMs)) {
        endRun(u"Installation complete"_s, u"Printer was already installed"_s);
        return;
    }
    if (FClosing)
        return;

    const TCommandResult added = FSettings.Commands.run(
        u"lpadmin"_s,
        {u"-p"_s, QString::fromUtf16(PARVEN_PDF_QUEUE), u"-E"_s,
         u"-v"_s, QString::fromUtf16(PARVEN_PDF_BACKEND) + u":/"_s,
         u"-m"_s, QString::fromUtf16(PARVEN_PDF_MODEL),
         u"-D"_s, PrinterSetup_printerName()},
        FSettings.InstallTimeoutMs);
    if (FClosing || added.outcome == TCommandResult::Cancelled)
        return;
    if (!added.succeeded()) {
        // The command's own complaint ("Forbidden", no scheduler) says more
        // than the step it failed in.
        const QString complaint = added.firstErrorLine();
        endRun(complaint.isEmpty() ? lbFilename->text() : complaint, commandFailure(u"lpadmin"_s, added));
        return;
    }

    Timer2->stop();
    lbInstalling->show();
    lbFilename->setText(u"Verifying printer installation"_s);
    lbFilename->setToolTip({});

    QElapsedTimer spent;
    spent.start();
    const auto left = [&]() -> qint64 {
        if (FSettings.VerifyLimitMs == TSystemCommands::NoLimit)
            return TSystemCommands::NoLimit;
        return std::max<qint64>(0, FSettings.VerifyLimitMs - spent.elapsed());
    };
    TCommandResult check;
    for (int round = 1; round <= FSettings.Checks; ++round) {
        if (left() == 0)
            break;
        if (printerListed(&check, int(PrinterSetup_shorter(FSettings.CheckTimeoutMs, left())))) {
            endRun(u"Installation complete"_s, u"Printer has been installed"_s);
            return;
        }
        if (FClosing)
            return;
        if (round < FSettings.Checks && !pause(int(PrinterSetup_shorter(FSettings.CheckPauseMs, left()))))
            return;
    }
    const QString complaint = check.firstErrorLine();
    endRun(complaint.isEmpty() ? u"The print service does not list the printer"_s : complaint,
           u"Error: "_s + PrinterSetup_printerName() + u" not found"_s);
}

void TFmPrinterSetup::Timer2Timer()
{
    ++FlashIndex;
    lbInstalling->setVisible(FlashIndex % 4 != 0);
}

bool TFmPrinterSetup::printerListed(TCommandResult* check, int timeoutMs) const
{
    // "lpstat -e" names every destination, one a line. Its exit code is no
    // help: it ends with 0 and lists nothing when the service is not running.
    const TCommandResult listed = FSettings.Commands.run(u"lpstat"_s, {u"-e"_s}, timeoutMs);
    if (check)
        *check = listed;
    if (listed.outcome != TCommandResult::Exited)
        return false;
    const QString queue = QString::fromUtf16(PARVEN_PDF_QUEUE);
    for (const QString& line : listed.Output.split(u'\n')) {
        if (line.trimmed().compare(queue, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TFmPrinterSetup::pause(int ms)
{
    if (ms > 0) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return !FClosing;
}

void TFmPrinterSetup::endRun(const QString& status, const QString& outcome)
{
    Timer1->stop();
    Timer2->stop();
    PrinterSetup_fit(lbFilename, status);
    PrinterSetup_fit(lbSuccess, outcome);
    // A long message is cut by the label; the whole of it shows on hover.
    lbSuccess->setToolTip(outcome);
    lbInstalling->show();
    lbSuccess->show();
    btClose->setEnabled(true);
}

QString TFmPrinterSetup::commandFailure(const QString& name, const TCommandResult& result) const
{
    const QString failed = name + u" installation FAILED"_s;
    switch (result.outcome) {
    case TCommandResult::NotFound:
    case TCommandResult::NotStarted:
    case TCommandResult::Cancelled:
        return failed;
    case TCommandResult::TimedOut:
        return failed + u": no answer in %1 s"_s.arg((FSettings.InstallTimeoutMs + 999) / 1000);
    case TCommandResult::Crashed:
        return failed + u": it crashed"_s;
    case TCommandResult::Exited:
        break;
    }
    return failed + u": exit code %1"_s.arg(result.ExitCode);
}
