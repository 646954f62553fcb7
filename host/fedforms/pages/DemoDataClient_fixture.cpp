#include "host/fedforms/pages/DemoDataClient_fixture.h"

#include "host/app/DmCommon.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/Return.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintJob.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/archive/FullDisk_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/print/PrintElements.h"
#include "host/runtime/print/PrintPage.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QHBoxLayout>

#include "BuildPaths.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

void CopyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        if (!QFile::copy(source, target))
            throw Exception(u"The demo file %1 could not be copied"_s.arg(source));
        QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

}  // namespace

TDemoDataClient::TDemoDataClient(QString client, int program, QChar dataLetter, TControls controls)
    : Client(std::move(client)), Program(program), DataLetter(dataLetter), FControls(controls)
{
    CopyFolder(QStringLiteral(PARVEN_SOURCE_DIR) + u"/demo/data"_s, Bed.Folder());
    if (!DmCommon)
        FCommon = std::make_unique<TDmCommon>();
    // The program makes the federal forms once, before any module loads,
    // and registers the host's own dialogs the pages open by name. Forms
    // made here hold this client's figures and go with it, so the next test
    // in the process starts without them.
    FMadeFederalForms = DmFed == nullptr;
    CreateFederalForms();
    RegisterGridDialogClasses();
    RegisterFedEFileDialogs();
    RegisterFedFormPages();
    RegisterFedPrintPages();
    // Printed pages head with the return's year, as the program's do.
    PrintSettings().ReturnYear = [] { return TaxApi ? TaxApi->GetReturnYear().GetAs4str() : QString(); };
    Bed.AskAnswer = u"DEMO"_s;
    HandOverControls();
}

TDemoDataClient::~TDemoDataClient()
{
    // The host goes before the window whose controls it holds.
    Bed.DestroyApi();
    FWindow.reset();
    UnRegisterGridDialogClasses();
    UnRegisterFedFormPages();
    UnRegisterFedPrintPages();
    PrintSettings().ReturnYear = nullptr;
    if (FMadeFederalForms)
        FreeFederalForms();
}

void TDemoDataClient::HandOverControls()
{
    TTaxInterface& api = Api();
    if (FControls == ShellControls)
        return;
    FWindow = std::make_unique<QMainWindow>();
    FMenu = new QMenuBar;
    FWindow->setMenuBar(FMenu);
    FOther = new QToolBar;
    FTools = new QToolBar;
    FWindow->addToolBar(FOther);
    FWindow->addToolBar(FTools);
    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    FSide = new QWidget;
    layout->addWidget(FSide);
    // The pages are shown inside the window, as the shell shows them, so a
    // shown window lets the focus move from control to control.
    layout->addWidget(Bed.PageControl(), 1);
    FWindow->setCentralWidget(central);
    TMainControls controls;
    controls.MainMenu = FMenu;
    controls.Other = FOther;
    controls.Tools = FTools;
    controls.SidePanel = FSide;
    controls.MainForm = FWindow.get();
    api.SetMainControls(controls);
    api.Initialize2(prManager);
    if (api.CurrentPreparer() != u"DEMO")
        throw Exception(u"The demo preparer did not sign in"_s);
}

QString TDemoDataClient::ClientFile() const { return Bed.ClientFolder() + u'/' + Client; }

QByteArray TDemoDataClient::ArchiveBytes() const
{
    QFile file(ArchivePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray TDemoDataClient::StoredDataFile() const
{
    TClientZipFile zip(ArchivePath());
    return zip.ReadEntry(QFileInfo(DataFile()).fileName());
}

void TDemoDataClient::ReplaceStoredDataFile(const QByteArray& bytes)
{
    QTemporaryDir scratch;
    const QString loose = scratch.filePath(QFileInfo(DataFile()).fileName());
    QFile file(loose);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw Exception(u"The scratch data file could not be written"_s);
    file.close();
    TClientZipFile zip(ArchivePath());
    zip.AddFileToProcess(loose);
    zip.Zip();
}

bool TDemoDataClient::Open()
{
    Api().OpenClient(ClientFile());
    const TPackage* pack = Api().GetPack(Program);
    return pack && pack->ClientOpen();
}

bool TDemoDataClient::Close() { return Api().CloseClient(); }

std::optional<QString> TDemoDataClient::OpeningOnANearlyFullDiskFault(qint64 freeBytes, bool mustOpen)
{
    // The client folder is the disk; the data folder, and so the working
    // folder, is on it too.
    const QString clients = QFileInfo(ClientFile()).absolutePath();
    const QString kept = Bed.Folder() + u"/clients as they were"_s;
    QDir().mkpath(kept);
    for (const QString& name : QDir(clients).entryList(QDir::Files))
        QFile::copy(clients + u'/' + name, kept + u'/' + name);
    const QString data = clients + u"/data"_s;
    const QByteArray before = ArchiveBytes();
    // The modules' data is loaded by a thread, which the child would not have.
    for (const int program : {Program, int(prDepreciation)})
        if (TPackage* pack = Api().GetPack(program))
            pack->GetRet()->GetLoaded();
    const std::optional<QString> answer = RunOnANearlyFullDisk(
        clients, freeBytes,
        [&] {
            for (const QString& name : QDir(kept).entryList(QDir::Files))
                QFile::copy(kept + u'/' + name, clients + u'/' + name);
            QDir().mkpath(data + u"/Temp"_s);
        },
        [&] {
            qputenv("PARVEN_DATA_DIR", QFile::encodeName(data));
            QString outcome = Open() ? u"opened, "_s + (Close() ? u"closed\n"_s : u"not closed\n"_s) : u"not opened\n"_s;
            return outcome
                   + (ArchiveBytes() == before ? u"archive unchanged\n"_s : u"archive changed\n"_s) + TakeMessages();
        });
    if (!answer)
        return std::nullopt;
    const QString outcome = answer->section(u'\n', 0, 1);
    const QString messages = answer->section(u'\n', 2);
    const bool opened = outcome.startsWith(u"opened"_s);
    const bool fine = opened || mustOpen
                          ? outcome.startsWith(u"opened, closed\n"_s) && messages.isEmpty()
                          : outcome == u"not opened\narchive unchanged"_s
                                && messages.contains(u"the disk of its folder %1 is full"_s.arg(QDir::toNativeSeparators(clients)))
                                && !messages.contains(u'\n') && !messages.contains(u"Load and Recalculate"_s);
    return fine ? QString() : *answer;
}

void TDemoDataClient::Restart(TLastPage lastPage)
{
    Bed.DestroyApi();
    FWindow.reset();
    if (lastPage == ForgetLastPage) {
        QSettings prm(ClientFile() + u".prm"_s, QSettings::IniFormat);
        prm.remove(u"LastPage"_s);
        prm.sync();
    }
    HandOverControls();
}

void TDemoDataClient::FirstSession()
{
    if (!Open())
        throw Exception(u"The demo client did not open: "_s + TakeMessages());
    // A return closed as opened is not saved: the session saves it as the
    // preparer's Save after an entry would.
    static const struct {
        int Program;
        const char16_t* Module;
        const char16_t* File;
    } returnFiles[] = {{prExempt, u"DmNClc", u"df990"}, {prCorporation, u"DmCClc", u"dfC1120"}};
    for (const auto& kind : returnFiles)
        if (kind.Program == Program)
            if (TControlledDataModule* module = FindDataModule(QStringView(kind.Module)))
                if (TCalcItem* file = module->CalcLayer->GetCalcObject(QStringView(kind.File));
                    file && file->Kind() == TCalcKind::File) {
                    static_cast<TCalcFile*>(file)->ForgetAsOpened();
                    static_cast<TCalcFile*>(file)->MarkModified();
                }
    if (!Close())
        throw Exception(u"The demo client did not close: "_s + TakeMessages());
    Restart();
}

QString TDemoDataClient::TakeMessages()
{
    QStringList texts;
    for (const TAppTestBed::TMessage& message : Bed.Messages)
        texts << message.Text;
    Bed.Messages.clear();
    return texts.join(u'\n');
}

QAction* MergedItem(QMenuBar* menu, const QString& name)
{
    for (QAction* top : menu->actions())
        if (top->menu())
            for (QAction* item : top->menu()->actions())
                if (item->objectName() == name)
                    return item;
    return nullptr;
}

QStringList TDemoDataClient::PreviewPagesNotAsPrinted(TfmSide& side)
{
    QStringList wrong;
    QListWidget* lines = side.List();
    const int count = lines->count();
    for (int i = 0; i < count; ++i) {
        lines->setCurrentRow(i);
        Q_EMIT lines->itemClicked(lines->item(i));
        QCoreApplication::processEvents();
        TQoformInfo* shown = Api().ActivePage();
        TQoTabSheet* sheet = Api().PageControl() ? Api().PageControl()->GetActivePage() : nullptr;
        TPageForm* screen = sheet ? sheet->PageForm() : nullptr;
        const QString where = u"%1 \"%2\": "_s.arg(i + 1).arg(shown ? shown->Description : QString());
        if (!shown || !screen) {
            wrong << where + u"nothing shown"_s;
            continue;
        }
        if (side.SelectedIndex() != i)
            wrong << where + u"the side list is on line %1"_s.arg(side.SelectedIndex() + 1);
        // A page this build cannot print is left out of the print too.
        if (!PrintFormBuilt(shown))
            continue;
        if (screen->objectName() == u"MissingPage"_s) {
            wrong << where + u"shown as not available"_s;
            continue;
        }
        screen->resize(PrintPageWidth, PrintPageHeight);
        QImage onScreen(PrintPageWidth, PrintPageHeight, QImage::Format_RGB32);
        screen->render(&onScreen);
        TPreparedPage printed(shown);
        if (onScreen != PrintedPageImage([&printed](QPainter& painter) { printed.Draw(painter); }))
            wrong << where + u"the screen (%1) differs from the printed page"_s.arg(shown->GetFormClass());
    }
    return wrong;
}
