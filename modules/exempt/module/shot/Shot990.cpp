// The screenshot run of the exempt-organization module: the shell's main
// window signs the preparer in, opens the 990 client from the client list as
// the preparer would, walks the forms menu (the next-page key, then a line of
// the side list), saves from the merged File menu, and writes a picture of
// the window.
//
//   velmoshot --screenshot=OUT.png [--client=CLIENT_FILE] [--pages=FOLDER] [--print-pdf=FILE]
//
// With --pages the run also turns to every page of the side list, first of
// the 990 and then of the same client made a 990-EZ (not saved), and writes
// a picture of each whole page into the folder: "990-07-Stmt of Revenue.png".
// With --print-pdf it prints the return with "Print Return" of the File menu
// into that PDF file, as a preparer without a printer would.
//
// PARVEN_DATA_DIR names the data folder (the screenshot script hands it a
// scratch copy of the demo data) and PARVEN_PREPARER the preparer; the
// client defaults to the demo food bank of that folder.

#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/Return.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "shell/HostServices.h"
#include "shell/mainform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

void Say(const QString& text) { std::fprintf(stderr, "velmoshot: %s\n", qPrintable(text)); }

QAction* MergedItem(QMenuBar* menu, const QString& name)
{
    for (QAction* top : menu->actions())
        if (top->menu())
            for (QAction* item : top->menu()->actions())
                if (item->objectName() == name)
                    return item;
    return nullptr;
}

TfmSide* SideListOf(TfmParven& window)
{
    for (TPageForm* form : window.pnSide->findChildren<TPageForm*>(Qt::FindDirectChildrenOnly))
        if (auto* side = dynamic_cast<TfmSide*>(form))
            return side;
    return nullptr;
}

// Clicks each line of the side list and writes the whole page it shows (not
// only what the window's scroll area lets through).
bool PicturePages(TfmParven& window, const QString& folder, const QString& prefix)
{
    TfmSide* side = SideListOf(window);
    if (!side) {
        Say(u"the side list is not in the side panel"_s);
        return false;
    }
    QListWidget* list = side->List();
    bool written = true;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        list->setCurrentRow(row);
        Q_EMIT list->itemClicked(item);
        QCoreApplication::processEvents();
        TQoTabSheet* sheet = TaxApi->PageControl() ? TaxApi->PageControl()->GetActivePage() : nullptr;
        QWidget* page = sheet ? static_cast<QWidget*>(sheet->PageForm()) : nullptr;
        if (!page) {
            Say(u"no page shown for "_s + item->text());
            written = false;
            continue;
        }
        QString name = item->text();
        name.replace(u'/', u'-');
        const QString file = u"%1/%2-%3-%4.png"_s.arg(folder, prefix).arg(row + 1, 2, 10, QChar(u'0')).arg(name);
        if (!page->grab().save(file, "PNG")) {
            Say(u"the picture could not be written to "_s + file);
            written = false;
        }
    }
    Say(u"%1 pages of the %2 pictured"_s.arg(list->count()).arg(prefix));
    return written;
}

// The same client as a 990-EZ, for the pictures only: the change is never saved.
void MakeShortForm()
{
    DmNClc->ceFile990EZ->SetText(u"Y"_s);
    DmNClc->RecalcAll();
    TaxApi->GetPack(prExempt)->GetRet()->RedoFormsMenu();
    QCoreApplication::processEvents();
}

// The steps of the run; false (with why) as soon as one fails.
bool Walk(TfmParven& window, const QString& clientFile)
{
    if (TaxApi->CurrentPreparer().isEmpty()) {
        Say(u"no preparer signed in (PARVEN_PREPARER)"_s);
        return false;
    }
    auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
    if (!clients) {
        Say(u"the client list is not shown"_s);
        return false;
    }
    clients->SelectClient(clientFile);
    clients->OpenSelected();
    QCoreApplication::processEvents();
    TPackage* exempt = TaxApi->GetPack(prExempt);
    if (!exempt || !exempt->ClientOpen()) {
        Say(u"the client %1 did not open"_s.arg(clientFile));
        return false;
    }
    Say(u"opened on %1"_s.arg(TaxApi->ActivePage() ? TaxApi->ActivePage()->Description : u"no page"_s));

    TaxApi->NextPage();
    TaxApi->NextPage();
    Say(u"next page, next page: %1"_s.arg(TaxApi->ActivePage()->Description));

    TfmSide* side = SideListOf(window);
    if (!side) {
        Say(u"the side list is not in the side panel"_s);
        return false;
    }
    QListWidget* list = side->List();
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == u"Balance Sheets") {
            list->setCurrentRow(row);
            Q_EMIT list->itemClicked(list->item(row));
        }
    Say(u"forms menu, Balance Sheets: %1"_s.arg(TaxApi->ActivePage()->Description));

    QAction* save = MergedItem(window.xMainMenu1, u"mnSave"_s);
    if (!save) {
        Say(u"the module's File menu is not merged"_s);
        return false;
    }
    save->trigger();
    const bool saved = DmNClc && !DmNClc->df990->Modified();
    Say(saved ? u"saved"_s : u"not saved"_s);
    return saved;
}

// "Print Return" of the merged File menu into a PDF file: the print dialog
// answered with the PDF file and its name.
bool PrintReturnToPdf(TfmParven& window, const QString& pdf)
{
    QAction* print = MergedItem(window.xMainMenu1, u"mnPrintReturn"_s);
    if (!print) {
        Say(u"the module's Print Return is not merged"_s);
        return false;
    }
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TFmPrDlg*>(QApplication::activeModalWidget());
        auto* printer = dialog ? dialog->findChild<QComboBox*>(u"cmPrinter"_s) : nullptr;
        auto* file = dialog ? dialog->findChild<QLineEdit*>(u"edPdfFile"_s) : nullptr;
        if (!printer || !file)
            return;
        printer->setCurrentIndex(printer->findText(TFmPrDlg::PdfFileChoice()));
        file->setText(pdf);
        answered = true;
        dialog->accept();
    });
    QFile::remove(pdf);
    print->trigger();
    QCoreApplication::processEvents();
    if (!answered || !QFileInfo::exists(pdf)) {
        Say(u"the return was not printed to "_s + pdf);
        return false;
    }
    Say(u"printed to "_s + pdf);
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption screenshotOption(u"screenshot"_s, u"Where the picture goes."_s, u"file"_s);
    const QCommandLineOption clientOption(u"client"_s, u"The client file to open."_s, u"file"_s);
    const QCommandLineOption pagesOption(u"pages"_s, u"Where the pictures of the pages go."_s, u"folder"_s);
    parser.addOption(screenshotOption);
    parser.addOption(clientOption);
    parser.addOption(pagesOption);
    const QCommandLineOption pdfOption(u"print-pdf"_s, u"Prints the return into this PDF file."_s, u"file"_s);
    parser.addOption(pdfOption);
    parser.process(app);
    QApplication::setApplicationDisplayName(u"PARVEN"_s);

    const THostServices host;
    TTaxInterface* api = &host.Api();
    host.Unattended(Say);

    const QString clientFile =
        parser.isSet(clientOption) ? parser.value(clientOption) : api->ClientFolder() + u"/DEMOFOUN"_s;
    int exitCode = 0;
    {
        TfmParven window(u'N');
        window.resize(1180, 760);
        window.show();
        QCoreApplication::processEvents();
        if (!Walk(window, clientFile))
            exitCode = 1;
        QCoreApplication::processEvents();
        if (parser.isSet(screenshotOption)) {
            const QString file = parser.value(screenshotOption);
            if (!window.grab().save(file, "PNG")) {
                Say(u"the picture could not be written to "_s + file);
                exitCode = 1;
            }
        }
        if (exitCode == 0 && parser.isSet(pdfOption) && !PrintReturnToPdf(window, parser.value(pdfOption)))
            exitCode = 1;
        if (exitCode == 0 && parser.isSet(pagesOption)) {
            const QString folder = parser.value(pagesOption);
            QDir().mkpath(folder);
            if (!PicturePages(window, folder, u"990"_s))
                exitCode = 1;
            MakeShortForm();
            if (!PicturePages(window, folder, u"990EZ"_s))
                exitCode = 1;
        }
        TaxApi->CloseClient();
        TaxApi->Shutdown();
    }
    return exitCode;
}
