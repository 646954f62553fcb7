#pragma once

#include "printersetup/SystemCommands.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

// The printer as the print service knows it. Queue names may not hold a
// blank, so the queue carries the printer's name as its description, which
// is what print dialogs show.
inline constexpr char16_t PARVEN_PDF_PRINTER_NAME[] = u"PARVEN PDF";
inline constexpr char16_t PARVEN_PDF_QUEUE[] = u"PARVEN_PDF";
// The print service's PDF back end and the driver its package ships.
inline constexpr char16_t PARVEN_PDF_BACKEND[] = u"cups-pdf";
inline constexpr char16_t PARVEN_PDF_MODEL[] = u"lsb/usr/cups-pdf/CUPS-PDF_opt.ppd";
inline constexpr char16_t PARVEN_PDF_BACKEND_PACKAGE[] = u"printer-driver-cups-pdf";
inline constexpr char16_t PARVEN_PDF_CLIENT_PACKAGE[] = u"cups-client";

// Where the setup looks and how long it waits. The defaults are the
// program's; tests hand in stand-in commands and short times. A time limit
// may be TSystemCommands::NoLimit: waits end only when the command does.
struct TPrinterSetupSettings {
    TSystemCommands Commands;
    static QStringList systemBackendDirs();
    QStringList BackendDirs = systemBackendDirs();
    int StartDelayMs = 1000;
    int BlinkMs = 650;
    int InstallTimeoutMs = 60000;
    int CheckTimeoutMs = 10000;
    // Between two looks for the printer: the service may list a new queue
    // a moment after the command that added it returned.
    int CheckPauseMs = 500;
    int Checks = 10;
    // All the looks together never take longer than this.
    int VerifyLimitMs = 30000;
};

// The setup's one window: checks that the print service's commands and its
// PDF back end are there, adds the printer's queue unless it already exists,
// and looks the printer up until it shows or the looks run out.
class TFmPrinterSetup : public QWidget {
    Q_OBJECT
public:
    explicit TFmPrinterSetup(TPrinterSetupSettings settings = {}, QWidget* parent = nullptr);

    // True once the run reached an end state (the Close button is enabled).
    bool finished() const;

    QLabel* lbInstalling = nullptr;
    QLabel* lbFilename = nullptr;
    QLabel* lbSuccess = nullptr;
    QPushButton* btClose = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    int FlashIndex = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void Timer1Timer();
    void Timer2Timer();

    bool printerListed(TCommandResult* check, int timeoutMs) const;
    bool pause(int ms);
    void endRun(const QString& status, const QString& outcome);
    QString commandFailure(const QString& name, const TCommandResult& result) const;

    TPrinterSetupSettings FSettings;
    QString FLpadmin;
    bool FPrepared = false;
    bool FClosing = false;
};
