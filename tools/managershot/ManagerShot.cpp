// The screenshot run of the client manager: the main window on the signed-in
// preparer's client list, and the New Client dialog filled in as a preparer
// fills it, and the preparer's signature settings, each saved as a picture.
//
//   managershot --screenshot=LIST.png [--new-client=DIALOG.png] [--signature=DIALOG.png]
//
// PARVEN_DATA_DIR names the data folder (the screenshot script hands it a
// scratch copy of the demo data) and PARVEN_PREPARER the preparer;
// PARVEN_SHOT_NEW_CLIENT stands for --new-client and PARVEN_SHOT_SIGNATURE
// for --signature (the screenshot runner hands a program its settings, not
// its options).

#include "host/app/FirmInfo.h"
#include "host/app/ManagerPage.h"
#include "host/app/NewClient.h"
#include "host/app/PrepSignature.h"
#include "host/app/TaxInterface.h"
#include "shell/HostServices.h"
#include "shell/mainform.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QPixmap>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void Say(const QString& text) { std::fprintf(stderr, "managershot: %s\n", qPrintable(text)); }

bool Save(QWidget& widget, const QString& file)
{
    QCoreApplication::processEvents();
    if (widget.grab().save(file, "PNG"))
        return true;
    Say(u"the picture could not be written to "_s + file);
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption listOption(u"screenshot"_s, u"Where the client list's picture goes."_s, u"file"_s);
    const QCommandLineOption newClientOption(u"new-client"_s, u"Where New Client's picture goes."_s, u"file"_s);
    parser.addOption(listOption);
    parser.addOption(newClientOption);
    const QCommandLineOption signatureOption(u"signature"_s, u"Where the signature settings' picture goes."_s,
                                             u"file"_s);
    parser.addOption(signatureOption);
    parser.process(app);
    QApplication::setApplicationDisplayName(u"PARVEN"_s);

    const THostServices host;
    host.Unattended(Say);

    int exitCode = 0;
    {
        TfmParven window(u'N');
        window.resize(1180, 760);
        window.show();
        QCoreApplication::processEvents();
        auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
        if (TaxApi->CurrentPreparer().isEmpty() || !clients || clients->ClientCount() == 0) {
            Say(u"no client list of a signed-in preparer (PARVEN_DATA_DIR, PARVEN_PREPARER)"_s);
            exitCode = 1;
        } else {
            Say(u"%1 clients listed"_s.arg(clients->ClientCount()));
        }
        if (exitCode == 0 && parser.isSet(listOption) && !Save(window, parser.value(listOption)))
            exitCode = 1;

        const QString newClientFile = parser.isSet(newClientOption)
            ? parser.value(newClientOption)
            : qEnvironmentVariable("PARVEN_SHOT_NEW_CLIENT");
        if (exitCode == 0 && !newClientFile.isEmpty()) {
            TfmNewClient dialog(TaxApi->ClientFolder(), &window);
            dialog.SetEntry({u"Bayside Youth Soccer League"_s, u'E', u"36-7654321"_s, 6, u"400 Shore Drive"_s,
                u"Annapolis"_s, u"MD"_s, u"21401"_s});
            dialog.show();
            if (!Save(dialog, newClientFile))
                exitCode = 1;
            dialog.reject();
        }

        const QString signatureFile = parser.isSet(signatureOption) ? parser.value(signatureOption)
                                                                    : qEnvironmentVariable("PARVEN_SHOT_SIGNATURE");
        if (exitCode == 0 && !signatureFile.isEmpty() && TaxApi->FirmInfo()) {
            TfmPrepSignature dialog(TaxApi->GetPreparerIniFile(), *TaxApi->FirmInfo(), &window);
            // The name printed as the signature, in the default family.
            dialog.NameAsSignatureBox()->setChecked(true);
            dialog.show();
            if (!Save(dialog, signatureFile))
                exitCode = 1;
            dialog.reject();
        }
        TaxApi->Shutdown();
    }
    return exitCode;
}
