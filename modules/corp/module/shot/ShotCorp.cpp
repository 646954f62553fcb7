// The screenshot run of the corporation module: the shell's main window
// signs the preparer in, opens a corporation client from the client list as
// the preparer would, turns to every page of its side list and writes a
// picture of each whole page, then of the window. With --all-pages it
// turns instead to every input and detail page the module has, in use for
// the client or not, so that every page can be looked at.
//
//   rastinshot --screenshot=OUT.png [--client=CLIENT_FILE] [--pages=FOLDER] [--all-pages] [--print-pdf=FILE]
//              [--efile=FOLDER] [--changed-since-efile=FOLDER] [--line-details=FOLDER] [--tax-year=YEAR]
//              [--exchanges] [--dialogs=FOLDER] [--preview=FOLDER]
//
// With --dialogs it opens the Schedule B dialog of the M-3 page, the
// comparison's printing options and Schedule PH's Part VI from their pages'
// buttons and pictures each, and the guide its Help button opens.
// With --preview it starts "Print Preview" of the File menu and pictures
// every page its side list offers.
// With --efile it pictures the e-file road into that folder: the e-file
// menu opened, Diagnostics with its list of problems, and the e-file
// set-up dialog (each dialog closed without a change).
// With --changed-since-efile it records the return's e-file as prepared,
// changes an entry and saves, and pictures the warning and the client
// list that marks the return into that folder.
// With --line-details it opens the rows of page 1's line 1a over the page,
// types two rows and pictures the screen, then keeps them and pictures the
// page with the line shown as itemized.
// With --print-pdf it prints the return with "Print Return" of the File
// menu into that PDF file, as a preparer without a printer would.
// With --exchanges it enters two like-kind exchanges, Form 8846's
// computation for tipped employees and a Form 3800 line detail row before
// the rest, for the pictures and the print of those forms.
// With --tax-year it works as the program of that year (the client's
// archive of that year must be there).
//
// PARVEN_DATA_DIR names the data folder (the screenshot script hands it a
// scratch copy of the demo data) and PARVEN_PREPARER the preparer; the
// client defaults to the demo corporation of that folder.

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/Dm8824.h"
#include "host/fedforms/Dm3800.h"
#include "host/app/Help.h"
#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/Return.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintSetup.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm8824.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/LineDetails.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/forms/PagesIn.h"
#include "host/app/efile/DgEfileErrors.h"
#include "host/fedforms/efile/EFileSetupDlg.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/webservice/WsTransmissionHistory.h"
#include "shell/HostServices.h"
#include "shell/RegisterAsset_fixture.h"
#include "shell/mainform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTableWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QCommandLineParser>
#include <QDir>
#include <QListWidget>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void SayCorp(const QString& text) { std::fprintf(stderr, "rastinshot: %s\n", qPrintable(text)); }

TfmSide* CorpSideListOf(TfmParven& window)
{
    const auto sides = PagesIn<TfmSide>(*window.pnSide, Qt::FindDirectChildrenOnly);
    return sides.isEmpty() ? nullptr : sides.first();
}

bool OpenCorporation(const QString& clientFile)
{
    auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
    if (!clients) {
        SayCorp(u"the client list is not shown"_s);
        return false;
    }
    clients->SelectClient(clientFile);
    clients->OpenSelected();
    QCoreApplication::processEvents();
    TPackage* corporation = TaxApi->GetPack(prCorporation);
    if (!corporation || !corporation->ClientOpen()) {
        SayCorp(u"the client %1 did not open"_s.arg(clientFile));
        return false;
    }
    return true;
}

bool SaveCorpPicture(const QString& folder, const QString& prefix, int number, QString name)
{
    TQoTabSheet* sheet = TaxApi->PageControl() ? TaxApi->PageControl()->GetActivePage() : nullptr;
    QWidget* page = sheet ? static_cast<QWidget*>(sheet->PageForm()) : nullptr;
    if (!page) {
        SayCorp(u"no page shown for "_s + name);
        return false;
    }
    name.replace(u'/', u'-');
    const QString file = u"%1/%2-%3-%4.png"_s.arg(folder, prefix).arg(number, 2, 10, QChar(u'0')).arg(name);
    if (!page->grab().save(file, "PNG")) {
        SayCorp(u"the picture could not be written to "_s + file);
        return false;
    }
    return true;
}

// Every input and detail page of the module whose class this build has,
// in the module's order; a page the build lacks is named, not pictured.
bool PictureAllCorpPages(const QString& folder)
{
    TPackage* corporation = TaxApi->GetPack(prCorporation);
    TReturn* ret = corporation ? corporation->GetRet() : nullptr;
    if (!ret)
        return false;
    bool written = true;
    int number = 0;
    for (TQoformInfo* descriptor : ret->PageDescriptors()) {
        if (descriptor->Kind == pkForm)
            continue;
        ++number;
        const QString pageClass = descriptor->GetFormClass();
        if (pageClass.isEmpty() || !FindClass(pageClass)) {
            SayCorp(u"no page in this build for %1 (%2)"_s.arg(descriptor->Description, pageClass));
            continue;
        }
        TaxApi->SetActivePage(descriptor);
        QCoreApplication::processEvents();
        const QString name = descriptor->Description + (descriptor->InUse() ? QString() : u" (not in use)"_s);
        written = SaveCorpPicture(folder, u"1120-all"_s, number, name) && written;
    }
    return written;
}

bool PictureCorpPages(TfmParven& window, const QString& folder, const QString& prefix = u"1120"_s)
{
    TfmSide* side = CorpSideListOf(window);
    if (!side) {
        SayCorp(u"the side list is not in the side panel"_s);
        return false;
    }
    QListWidget* list = side->List();
    bool written = true;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        list->setCurrentRow(row);
        Q_EMIT list->itemClicked(item);
        QCoreApplication::processEvents();
        written = SaveCorpPicture(folder, prefix, row + 1, item->text()) && written;
    }
    return written;
}

// An item of the main menu's menus, the module's merged items among them.
QAction* CorpMergedItem(QMenuBar* menu, const QString& name)
{
    for (QAction* top : menu->actions())
        if (top->menu())
            for (QAction* item : top->menu()->actions())
                if (item->objectName() == name)
                    return item;
    return nullptr;
}

// "Print Return" of the merged File menu into a PDF file: the print dialog
// answered with the PDF file and its name. A check before printing (an
// out-of-balance return, a state outside the fifty) is said and answered
// as a preparer going on with the print does.
bool PrintCorpReturnToPdf(TfmParven& window, const QString& pdf)
{
    QAction* print = CorpMergedItem(window.xMainMenu1, u"mnPrintReturn"_s);
    if (!print) {
        SayCorp(u"the module's Print Return is not merged"_s);
        return false;
    }
    const TMessageHandler oldMessages = SetMessageHandler([](const TMessageRequest& request) {
        SayCorp(u"answered OK: "_s + request.Text.simplified());
        return request.Buttons & mbOK ? int(mrOk) : int(mrNo);
    });
    QFile::remove(pdf);
    const bool answered = TFmPrDlg::PrintIntoPdf([print] { print->trigger(); }, pdf);
    SetMessageHandler(oldMessages);
    if (!answered || !QFileInfo::exists(pdf)) {
        SayCorp(u"the return was not printed to "_s + pdf);
        return false;
    }
    SayCorp(u"printed to "_s + pdf);
    return true;
}

// A sample for the pictures of Form 8824's list, Form 8846's statement and
// Form 3800's line detail: two like-kind exchanges, the credit for tips
// with its computation and a line detail row, then the return recalculated.
void EnterCorpExchanges()
{
    const auto rows = [](TCalcSchedule* table,
                         std::initializer_list<std::initializer_list<std::pair<const char16_t*, const char16_t*>>> all) {
        table->Clear();
        for (const auto& cells : all) {
            const int row = table->AddRow();
            for (const auto& [column, text] : cells)
                table->GetSchItem(row, QStringView(column))->SetText(QString::fromUtf16(text));
        }
        table->SetCurrent(0);
    };
    rows(Dm8824->so8824,
         {{{u"Desc", u"Warehouse, 12 Dock St"}, {u"DescRcvd", u"Office building, 40 Main St"},
           {u"DateAcq", u"03/01/2012"}, {u"DateGiven", u"05/02/2024"}, {u"DateIdent", u"05/20/2024"},
           {u"DateRcvd", u"08/15/2024"}, {u"Related", u"N"}, {u"OtherFMV", u"10000"},
           {u"OtherGivenDesc", u"Forklift"}, {u"OtherBasis", u"4000"}, {u"Cash", u"20000"},
           {u"LikeKindFMV", u"500000"}, {u"Basis", u"300000"}, {u"To4797ST", u"5000"},
           {u"Basis1250", u"300000"}},
          {{u"Desc", u"Lot 7, Harbor Rd"}, {u"DescRcvd", u"Lot 9, Harbor Rd"}, {u"Related", u"Y"},
           {u"RelName", u"Pier Holdings LLC"}, {u"Relationship", u"Subsidiary"}, {u"RelTIN", u"98-7654321"},
           {u"RelStreet", u"40 Main St"}, {u"RelCity", u"Portland"}, {u"RelState", u"ME"}, {u"RelZip", u"04101"},
           {u"RelSold", u"N"}, {u"YouSold", u"N"}, {u"To4797LT", u"1200"}}});
    DmFed->ce8846CreditEntered->SetText(u"3060"_s);
    DmFed->ce8846ComputationExpln->SetText(u"Tips above the social security wage base of two servers left out"_s);
    rows(Dm3800->so3800Lines,
         {{{u"Line", u"1zz"}, {u"RegNum", u"ABC123"}, {u"EIN", u"12-3456789"}, {u"Credit", u"700"}}});
    if (TPackage* corporation = TaxApi->GetPack(prCorporation); corporation && corporation->GetRet())
        corporation->GetRet()->Recalculate();
}

// Pictures a window once it is laid out and painted.
bool PictureCorpWindow(QWidget* window, const QString& file)
{
    window->show();
    window->raise();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    if (!window->grab().save(file, "PNG")) {
        SayCorp(u"the picture could not be written to "_s + file);
        return false;
    }
    SayCorp(u"pictured %1 (%2 x %3)"_s.arg(QFileInfo(file).fileName()).arg(window->width()).arg(window->height()));
    return true;
}

// The dialogs that open from a page's button, each pictured as the preparer
// sees it over the page, then the guide its Help button opens; the dialog
// is cancelled. The pages are turned to whether the return uses them or not.
bool PictureCorpDialogs(const QString& folder)
{
    QDir().mkpath(folder);
    TPackage* corporation = TaxApi->GetPack(prCorporation);
    TReturn* ret = corporation ? corporation->GetRet() : nullptr;
    if (!ret)
        return false;
    struct TDialogOf {
        const char16_t* Page;    // the page's class
        const char16_t* Button;  // the button that opens the dialog
        const char16_t* Help;    // the dialog's Help button
        const char16_t* Name;
    };
    const TDialogOf dialogs[] = {
        {u"TFm1120M3p1_08", u"bbSchB", u"bbHelp", u"1-schedule-b"},
        {u"TfmCompare", u"sbExmpInt", u"BitBtn6", u"2-comparison-options"},
        {u"TFm1120ph_15", u"SpeedButton5", u"HelpButton", u"3-ph-part-vi"},
    };
    bool ok = true;
    for (const TDialogOf& d : dialogs) {
        const QString name = QString::fromUtf16(d.Name);
        TQoformInfo* page = nullptr;
        for (TQoformInfo* descriptor : ret->PageDescriptors())
            if (descriptor->Kind != pkForm && descriptor->GetFormClass() == QString::fromUtf16(d.Page))
                page = descriptor;
        TaxApi->SetActivePage(page);
        QCoreApplication::processEvents();
        auto* button = page && page->GetPageForm()
                           ? page->GetPageForm()->findChild<QAbstractButton*>(QString::fromUtf16(d.Button))
                           : nullptr;
        if (!button) {
            SayCorp(u"no button to open the dialog %1"_s.arg(name));
            ok = false;
            continue;
        }
        bool pictured = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            watch.stop();
            pictured = PictureCorpWindow(dialog, u"%1/%2.png"_s.arg(folder, name));
            if (auto* help = dialog->findChild<QAbstractButton*>(QString::fromUtf16(d.Help))) {
                help->click();
                QCoreApplication::processEvents();
                if (HelpWindow())
                    pictured = PictureCorpWindow(HelpWindow(), u"%1/%2-help.png"_s.arg(folder, name)) && pictured;
                delete HelpWindow();
            } else {
                SayCorp(u"the dialog %1 has no Help button"_s.arg(name));
                pictured = false;
            }
            if (auto* cancel = dynamic_cast<QDialog*>(dialog))
                cancel->reject();
        });
        watch.start(40);
        button->click();
        watch.stop();
        ok = pictured && ok;
    }
    return ok;
}

// The e-file road of the module's menus: the e-file menu, Diagnostics with
// its list, the e-file set-up. Every dialog is closed as it is.
bool PictureCorpEFile(TfmParven& window, const QString& folder)
{
    QDir().mkpath(folder);
    bool ok = true;
    QMenu* efile = nullptr;
    for (QAction* top : window.xMainMenu1->actions())
        if (top->menu() && top->menu()->objectName() == u"mnefile")
            efile = top->menu();
    if (!efile) {
        SayCorp(u"the module's e-file menu is not merged"_s);
        return false;
    }
    Q_EMIT efile->aboutToShow();
    efile->popup(window.mapToGlobal(QPoint(300, 24)));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    ok = PictureCorpWindow(efile, folder + u"/1-efile-menu.png"_s) && ok;
    efile->hide();

    QStringList taken;
    const TQoDialog::TExecHook old = TQoDialog::SetExecHook([&](TQoDialog* dialog) {
        QString name;
        if (dynamic_cast<TFmDgEFileSetup*>(dialog))
            name = u"3-efile-setup"_s;
        else
            SayCorp(u"not expected, closed: "_s + dialog->windowTitle());
        if (!name.isEmpty() && PictureCorpWindow(dialog, folder + u'/' + name + u".png"_s))
            taken << name;
    });
    const TMessageHandler oldMessages = SetMessageHandler([](const TMessageRequest& request) {
        SayCorp(u"answered: "_s + request.Text.simplified());
        return request.Buttons & mbOK ? int(mrOk) : int(mrNo);
    });
    // The problem list is a modal window of its own: it is looked for while
    // it is up. The demo corporation has no problem, so its EIN is taken
    // away for the picture and given back.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* list = dynamic_cast<TFmDgEfileErrors*>(QApplication::activeModalWidget());
        if (!list || !list->isVisible())
            return;
        watch.stop();
        if (PictureCorpWindow(list, folder + u"/2-diagnostics.png"_s))
            taken << u"2-diagnostics"_s;
        list->reject();
    });
    watch.start(40);
    ICalcElement* ein = FindCalcPath(u"DmCClc.cePg1EIN");
    const QString keptEIN = ein ? ein->Text() : QString();
    if (ein)
        ein->SetText(QString());
    if (QAction* action = CorpMergedItem(window.xMainMenu1, u"mnDiagnostics"_s))
        action->trigger();
    watch.stop();
    if (ein)
        ein->SetText(keptEIN);
    if (QAction* action = CorpMergedItem(window.xMainMenu1, u"mnefileSetup"_s))
        action->trigger();
    QCoreApplication::processEvents();
    SetMessageHandler(oldMessages);
    TQoDialog::SetExecHook(old);
    for (const QString& name : {u"2-diagnostics"_s, u"3-efile-setup"_s})
        if (!taken.contains(name)) {
            SayCorp(u"not pictured: "_s + name);
            ok = false;
        }
    return ok;
}

// Page 1 with the rows of line 1a open over it in the real window.
bool PictureCorpLineDetails(const QString& folder)
{
    QDir().mkpath(folder);
    TPackage* corporation = TaxApi->GetPack(prCorporation);
    TReturn* ret = corporation ? corporation->GetRet() : nullptr;
    TQoformInfo* page1 = nullptr;
    if (ret)
        for (TQoformInfo* descriptor : ret->PageDescriptors())
            if (descriptor->Kind != pkForm && descriptor->Description == u"1120 - Page 1")
                page1 = descriptor;
    if (!page1) {
        SayCorp(u"no page 1 descriptor"_s);
        return false;
    }
    TaxApi->SetActivePage(page1);
    QCoreApplication::processEvents();
    TQoTabSheet* sheet = TaxApi->PageControl() ? TaxApi->PageControl()->GetActivePage() : nullptr;
    QWidget* page = sheet ? static_cast<QWidget*>(sheet->PageForm()) : nullptr;
    auto* line = page ? page->findChild<TSEdit*>(u"SEdit65"_s) : nullptr;
    if (!line) {
        SayCorp(u"page 1 has no line 1a"_s);
        return false;
    }
    bool pictured = false;
    const TQoDialog::TExecHook old = TQoDialog::SetExecHook([&](TQoDialog* dialog) {
        auto* details = dynamic_cast<TFmDgLineDetails*>(dialog);
        if (!details) {
            SayCorp(u"not expected, closed: "_s + dialog->windowTitle());
            return;
        }
        for (const auto& [description, amount] : {std::pair{u"Marine hardware sales"_s, u"812,450"_s},
                                                   std::pair{u"Boat storage and slip rentals"_s, u"96,300"_s}}) {
            details->sbInsert->click();
            const int row = details->Grid->rowCount() - 1;
            details->Grid->item(row, 0)->setText(description);
            details->Grid->item(row, 1)->setText(amount);
        }
        details->Grid->setCurrentCell(0, 0);
        // Below line 1a, which shows the total once OK is chosen.
        details->move(line->mapToGlobal(QPoint(-line->x() / 2, line->height() * 4)));
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        QScreen* screen = QGuiApplication::primaryScreen();
        pictured = screen && screen->grabWindow(0).save(folder + u"/page1-line-details.png"_s, "PNG") &&
                   PictureCorpWindow(details, folder + u"/line-details-dialog.png"_s);
        details->sbOkay->click();
    });
    line->EnterDetail();
    TQoDialog::SetExecHook(old);
    QCoreApplication::processEvents();
    return pictured && page->grab().save(folder + u"/page1-itemized.png"_s, "PNG");
}

// The return's e-file recorded as prepared now, as a transmission records
// it (no package is made).
void RecordCorpEFilePrepared(const QString& submissionId)
{
    TTransmissionRecord record;
    record.SubmissionId = submissionId;
    record.ReturnType = u"1120"_s;
    record.Time = QDateTime::currentDateTime();
    record.Package = record.SubmissionId + u".zip"_s;
    WriteTransmission({}, record);
}

// Triggers the menu item and pictures the warning it gives, in the host's
// own message box as the preparer sees it; false when none was given.
bool PictureCorpWarningOf(QAction* item, const QString& file)
{
    const auto unattended = std::exchange(TaxApi->ShowMessage, [](TTaxInterface::TMessageKind, const QString& text) {
        MessageDlg(text, TMsgDlgType::mtWarning, mbOK);
    });
    bool warned = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        watch.stop();
        warned = PictureCorpWindow(box, file);
        box->close();
    });
    watch.start(40);
    item->trigger();
    watch.stop();
    TaxApi->ShowMessage = unattended;
    return warned;
}

// A return changed after its e-file was prepared: the submission recorded
// in the return as a transmission records it (no package is made), the
// return saved, an entry changed and saved again. Pictures the warning the
// save gives, as the preparer's message box shows it, then the client list
// with the return marked.
bool PictureCorpChangedSinceEFile(TfmParven& window, const QString& folder)
{
    QDir().mkpath(folder);
    QAction* save = CorpMergedItem(window.xMainMenu1, u"mnSave"_s);
    ICalcElement* address = FindCalcPath(u"DmCClc.cePg1Addr");
    if (!save || !address) {
        SayCorp(u"no Save item or no address line"_s);
        return false;
    }
    RecordCorpEFilePrepared(u"12345620243650000001"_s);
    save->trigger();
    address->SetText(address->Text() + u" Suite 2"_s);

    const bool warned = PictureCorpWarningOf(save, folder + u"/1-changed-warning.png"_s);
    if (!warned)
        SayCorp(u"not pictured: the warning"_s);

    TaxApi->CloseClient();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return PictureCorpWindow(&window, folder + u"/2-client-list.png"_s) && warned;
}

// The corporation's register changed after its return was saved and its
// e-file prepared: the submission recorded, the return closed; the register
// opened from the client list and an asset of 700,000 expensed under
// Section 179 added to it; the return opened again (page 1 pictured with
// the register's new figures) and closed by File > Exit. Pictures the
// warning and the status question of the close, then the client list.
bool PictureCorpRegisterChanged(TfmParven& window, const QString& folder)
{
    QDir().mkpath(folder);
    auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
    TPackage* corporation = TaxApi->GetPack(prCorporation);
    if (!clients || !corporation) {
        SayCorp(u"no client list"_s);
        return false;
    }
    const QString clientFile = TaxApi->GetClFile();
    RecordCorpEFilePrepared(u"12345620250620000001"_s);
    const auto tax = [] {
        const ICalcElement* income = FindCalcPath(u"DmCClc.cePg1TaxableIncome");
        const ICalcElement* total = FindCalcPath(u"DmCClc.cePg1Tax");
        return u"taxable income %1, tax %2"_s.arg(income ? income->Text() : QString(), total ? total->Text() : QString());
    };
    SayCorp(u"e-file prepared with "_s + tax());
    TaxApi->CloseClient();
    QCoreApplication::processEvents();
    bool ok = PictureCorpWindow(&window, folder + u"/1-client-list-prepared.png"_s);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"StatusUpdate" && widget->isVisible())
            widget->close();

    clients->SelectClient(clientFile);
    clients->OpenSelectedDepreciation();
    QCoreApplication::processEvents();
    if (!TaxApi->GetPack(prDepreciation)->ClientOpen() || !AddSection179AssetToOpenRegister()) {
        SayCorp(u"the register did not open with a group of personal property"_s);
        return false;
    }
    ok = PictureCorpWindow(&window, folder + u"/2-register.png"_s) && ok;
    TaxApi->CloseClient();
    QCoreApplication::processEvents();

    if (!OpenCorporation(clientFile))
        return false;
    SayCorp(u"opened after the register changed: "_s + tax());
    for (TQoformInfo* descriptor : corporation->GetRet()->PageDescriptors())
        if (descriptor->Kind != pkForm && descriptor->Description == u"1120 - Page 1")
            TaxApi->SetActivePage(descriptor);
    ok = PictureCorpWindow(&window, folder + u"/3-page1-opened.png"_s) && ok;

    QAction* exit = CorpMergedItem(window.xMainMenu1, u"mnExit"_s);
    const bool warned = exit && PictureCorpWarningOf(exit, folder + u"/4-changed-warning.png"_s);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    bool asked = false;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"StatusUpdate" && widget->isVisible()) {
            asked = true;
            QScreen* screen = QGuiApplication::primaryScreen();
            ok = screen && screen->grabWindow(0).save(folder + u"/5-status-asked.png"_s, "PNG") && ok;
            widget->close();
        }
    if (!warned || !asked)
        SayCorp(u"not pictured: the warning or the status question"_s);
    QCoreApplication::processEvents();
    ok = PictureCorpWindow(&window, folder + u"/6-client-list.png"_s) && ok;
    if (!OpenCorporation(clientFile))
        return false;
    SayCorp(u"opened again from the archive: "_s + tax());
    return ok && warned && asked && exit;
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
    const QCommandLineOption allPagesOption(u"all-pages"_s, u"Pictures every input page, in use or not."_s);
    parser.addOption(pagesOption);
    parser.addOption(allPagesOption);
    const QCommandLineOption pdfOption(u"print-pdf"_s, u"Prints the return into this PDF file."_s, u"file"_s);
    parser.addOption(pdfOption);
    const QCommandLineOption efileOption(u"efile"_s, u"Where the pictures of the e-file windows go."_s, u"folder"_s);
    parser.addOption(efileOption);
    const QCommandLineOption changedOption(u"changed-since-efile"_s,
                                           u"Where the pictures of a return changed since its e-file go."_s, u"folder"_s);
    parser.addOption(changedOption);
    const QCommandLineOption registerOption(
        u"register-changed"_s, u"Where the pictures of a return whose register changed since its e-file go."_s,
        u"folder"_s);
    parser.addOption(registerOption);
    const QCommandLineOption lineDetailsOption(u"line-details"_s, u"Where the pictures of page 1's line details go."_s,
                                               u"folder"_s);
    parser.addOption(lineDetailsOption);
    const QCommandLineOption exchangesOption(
        u"exchanges"_s, u"Enters two like-kind exchanges, Form 8846's computation and a Form 3800 line detail row."_s);
    parser.addOption(exchangesOption);
    const QCommandLineOption yearOption(u"tax-year"_s, u"Works as the program of this tax year."_s, u"year"_s);
    parser.addOption(yearOption);
    const QCommandLineOption previewOption(u"preview"_s, u"Where the pictures of the print preview go."_s,
                                           u"folder"_s);
    parser.addOption(previewOption);
    const QCommandLineOption dialogsOption(u"dialogs"_s, u"Where the pictures of the dialogs with Help go."_s,
                                           u"folder"_s);
    parser.addOption(dialogsOption);
    parser.process(app);
    QApplication::setApplicationDisplayName(u"PARVEN"_s);

    const THostServices host;
    host.Unattended(SayCorp);
    if (parser.isSet(yearOption)) {
        const int year = parser.value(yearOption).toInt();
        host.Api().SetTaxYear(year);
        host.Api().SetReturnYear(year);
        host.Api().SetProcessingYear(year + 1);
    }
    const QString clientFile =
        parser.isSet(clientOption) ? parser.value(clientOption) : host.Api().ClientFolder() + u"/HARBORMA"_s;
    int exitCode = 0;
    {
        TfmParven window(u'N');
        window.resize(1180, 760);
        window.show();
        QCoreApplication::processEvents();
        if (TaxApi->CurrentPreparer().isEmpty()) {
            SayCorp(u"no preparer signed in (PARVEN_PREPARER)"_s);
            exitCode = 1;
        } else if (!OpenCorporation(clientFile)) {
            exitCode = 1;
        }
        if (exitCode == 0 && parser.isSet(exchangesOption))
            EnterCorpExchanges();
        if (exitCode == 0 && parser.isSet(pdfOption) && !PrintCorpReturnToPdf(window, parser.value(pdfOption)))
            exitCode = 1;
        if (exitCode == 0 && parser.isSet(pagesOption)) {
            QDir().mkpath(parser.value(pagesOption));
            const bool pictured = parser.isSet(allPagesOption) ? PictureAllCorpPages(parser.value(pagesOption))
                                                               : PictureCorpPages(window, parser.value(pagesOption));
            if (!pictured)
                exitCode = 1;
        }
        if (exitCode == 0 && parser.isSet(efileOption) && !PictureCorpEFile(window, parser.value(efileOption)))
            exitCode = 1;
        if (exitCode == 0 && parser.isSet(dialogsOption) && !PictureCorpDialogs(parser.value(dialogsOption)))
            exitCode = 1;
        if (exitCode == 0 && parser.isSet(previewOption)) {
            QDir().mkpath(parser.value(previewOption));
            QAction* preview = CorpMergedItem(window.xMainMenu1, u"PrintPreview1"_s);
            if (preview)
                preview->trigger();
            QCoreApplication::processEvents();
            if (!preview)
                SayCorp(u"the File menu has no Print Preview"_s);
            if (!preview || !PictureCorpPages(window, parser.value(previewOption), u"preview"_s))
                exitCode = 1;
        }
        if (exitCode == 0 && parser.isSet(lineDetailsOption) && !PictureCorpLineDetails(parser.value(lineDetailsOption)))
            exitCode = 1;
        if (exitCode == 0 && parser.isSet(changedOption)
            && !PictureCorpChangedSinceEFile(window, parser.value(changedOption)))
            exitCode = 1;
        if (exitCode == 0 && parser.isSet(registerOption)
            && !PictureCorpRegisterChanged(window, parser.value(registerOption)))
            exitCode = 1;
        QCoreApplication::processEvents();
        if (parser.isSet(screenshotOption) && !window.grab().save(parser.value(screenshotOption), "PNG")) {
            SayCorp(u"the picture could not be written"_s);
            exitCode = 1;
        }
        if (TaxApi->GetPack(prCorporation) && TaxApi->GetPack(prCorporation)->ClientOpen())
            TaxApi->CloseClient();
    }
    return exitCode;
}
