#include "host/app/TaxInterface.h"

#include "host/app/BackStack.h"
#include "host/app/ClientFilesOfYear.h"
#include "host/app/FirmInfo.h"
#include "host/app/IniText.h"
#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/PrintedPageView.h"
#include "host/app/PrivateFiles.h"
#include "host/app/PrmFile.h"
#include "host/app/Return.h"
#include "host/app/SignIn.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/archive/SafeWrite.h"
#include "host/runtime/archive/ProcessLock.h"
#include "host/runtime/archive/WriteFailure.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/forms/PagesIn.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QCoreApplication>
#include <QLockFile>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

using namespace Qt::StringLiterals;

TTaxInterface* TaxApi = nullptr;

namespace {

// The room a client's save needs beside its archive: a new copy of it, and
// what a session's work may add.
constexpr qint64 RoomToSaveBesideTheArchive = 32 * 1024;

// A client whose close could not be saved for want of room is not opened
// at all: its save writes a new copy of the archive beside the old one, so
// that room is set aside once, here, and given back. Throws the refusal,
// naming the folder and its full disk; nothing is changed.
// The room probe of a client's archive: ".<archive name>.room-XXXXXX" beside it.
QString RoomProbePrefix(const QString& archive) { return u'.' + QFileInfo(archive).fileName() + u".room-"_s; }

void RefuseWithoutRoomToSave(const TClientZipFile& zip)
{
    const QString archive = zip.Filename();
    const QString folder = QFileInfo(archive).absolutePath();
    const qint64 needed = QFileInfo(archive).size() + RoomToSaveBesideTheArchive;
    QByteArray probe = QFile::encodeName(QDir(folder).filePath(RoomProbePrefix(archive) + u"XXXXXX"_s));
    const int fd = mkstemp(probe.data());
    int error = fd < 0 ? errno : posix_fallocate(fd, 0, needed);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.constData());
    }
    if (error == ENOSPC || error == EDQUOT)
        throw Exception(NothingChangedMessage(u"The client %1 cannot be opened"_s.arg(zip.ClientName()),
                                              u"the new copy of its archive"_s, archive, error));
}

// What a kill left beside a client that is being opened, cleared as the
// archive's own partial saves are: the room probes of its archive, which
// only a holder of the client makes (held now by this process), and the new
// files of its permanent file that no live program is writing.
void ClearWhatAKillLeft(const TClientZipFile& zip, const QString& clientFile)
{
    const QFileInfo archive(zip.Filename());
    for (const QFileInfo& probe :
         archive.absoluteDir().entryInfoList({RoomProbePrefix(archive.filePath()) + u"??????"_s}, QDir::Files | QDir::Hidden)) {
        if (QFile::remove(probe.absoluteFilePath()))
            LogData(u"Removed %1, left by a program that ended"_s.arg(QDir::toNativeSeparators(probe.absoluteFilePath())));
    }
    RemoveAbandonedNewFiles(clientFile + u".prm"_s);
}

const QString BackTool = u"BM_BACK"_s;

// A tool bar lays its widgets out once: a strip that was empty then, or that
// did not fit, stays hidden and cannot tell the bar it grew. A button shown
// has the bar measure its widgets again, whichever program opens first.
void RelayOutToolBar(QToolBar* bar)
{
    if (!bar)
        return;
    if (bar->layout())
        bar->layout()->invalidate();
    bar->updateGeometry();
}

// Shown in place of a page whose class no module has registered, so that a
// module runs while its pages are still being written.
class TMissingPage : public TPageForm {
public:
    TMissingPage(const QString& className, const QString& description)
    {
        setObjectName(u"MissingPage"_s);
        auto* layout = new QVBoxLayout(this);
        // The preparer knows the page by its description; the class name is
        // for the log.
        LogData(u"No page class %1 for %2"_s.arg(className.isEmpty() ? u"(none)"_s : className, description));
        auto* label = new QLabel(u"The page \"%1\" is not available in this version."_s.arg(
            description.isEmpty() ? u"without a name"_s : description));
        label->setObjectName(u"lbMissing"_s);
        label->setWordWrap(true);
        layout->addWidget(label);
        layout->addStretch();
    }
};

// Captions of the host's tool buttons; a name not listed shows as itself.
QString ToolCaption(const QString& name)
{
    static const std::map<QString, QString> captions = {
        {u"BM_BACK"_s, u"Back"_s},
        {u"BM_SAVE"_s, u"Save"_s},
        {u"BM_PRINT"_s, u"Print"_s},
        {u"BM_PFORMS"_s, u"Print Forms"_s},
        {u"BM_PFORM"_s, u"Print Page"_s},
        {u"BM_CALC"_s, u"Calculator"_s},
        {u"BM_LETTER"_s, u"Letters"_s},
        {u"BM_BILL"_s, u"Bill"_s},
        {u"BM_990T"_s, u"990/990-T"_s},
        {u"BM_ZOOMIN"_s, u"Zoom In"_s},
        {u"BM_ZOOMOUT"_s, u"Zoom Out"_s},
        {u"BM_MAINTENANCE"_s, u"Asset Maintenance"_s},
        {u"BM_ADD"_s, u"New Asset"_s},
        {u"BM_DELREC"_s, u"Delete Record"_s},
    };
    const auto it = captions.find(name);
    if (it != captions.end())
        return it->second;
    return name.startsWith(u"BM_"_s) ? name.mid(3) : name;
}

// A value the permanent file keeps beside the client's own record: the
// returns' due dates and statuses, under the return's identifier.
QString PrmValue(const QString& clientFile, const QString& key)
{
    if (clientFile.isEmpty())
        return {};
    QSettings ini(clientFile + u".prm"_s, PlainIniFormat());
    return ini.value(key).toString();
}

void SetPrmValue(const QString& clientFile, const QString& key, const QString& value)
{
    // A client without a permanent file (a copy being made elsewhere) keeps
    // nothing: a file of these values alone would pass for a client.
    if (clientFile.isEmpty() || !QFileInfo::exists(clientFile + u".prm"_s))
        return;
    TIniFile ini(clientFile + u".prm"_s, PrmFileWhat);
    ini.setValue(key, value);
    ini.Save();
}

QString StatusKey(int returnID) { return TReturnFacts::Key(u"Status"_s, returnID); }

// The page a program showed last for the client (class name, a line break,
// its page set-up string).
QString LastPageKey(int program) { return u"LastPage/%1"_s.arg(program); }

// The window that asks for a closed client's return status. It keeps the
// client file, not the client: the client is closed by the time the
// preparer answers.
class TStatusUpdateWindow final : public QWidget {
public:
    // `stored` runs once the answer is in the permanent file.
    TStatusUpdateWindow(const TStatusUpdate& update, QWidget* parent, std::function<void()> stored)
        : QWidget(parent, Qt::Tool), FUpdate(update), FStored(std::move(stored))
    {
        setObjectName(u"StatusUpdate"_s);
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(u"Return Status"_s);
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(u"The return of %1 changed. Its status:"_s.arg(update.ClientName));
        label->setWordWrap(true);
        layout->addWidget(label);
        FStatus = new QComboBox;
        FStatus->setObjectName(u"cbStatus"_s);
        FStatus->setEditable(true);
        FStatus->addItems({u"In Progress"_s, u"Waiting for Information"_s, u"Ready for Review"_s, u"Complete"_s,
                           u"Filed"_s});
        // The status kept is the list's entry when it is one: shown only as
        // text over the first entry, Enter would bring that entry back.
        const QString current = PrmValue(update.ClientFile, StatusKey(OwnID()));
        const int listed = current.isEmpty() ? 0 : FStatus->findText(current, Qt::MatchFixedString);
        FStatus->setCurrentIndex(listed);
        if (listed < 0)
            FStatus->setEditText(current);
        layout->addWidget(FStatus);
        auto* buttons = new QHBoxLayout;
        auto* ok = new QPushButton(u"OK"_s);
        ok->setObjectName(u"btnOK"_s);
        auto* cancel = new QPushButton(u"Cancel"_s);
        cancel->setObjectName(u"btnCancel"_s);
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        layout->addLayout(buttons);
        connect(ok, &QPushButton::clicked, this, [this] { Store(); });
        connect(cancel, &QPushButton::clicked, this, &QWidget::close);
        // The status line takes Enter itself and would keep it from the
        // window: Enter there answers with what it shows.
        connect(FStatus->lineEdit(), &QLineEdit::returnPressed, this, [this] { Store(); });
        ok->setDefault(true);
        // It holds the program until answered: left open, it would stand
        // over the next client opened and answer for that one.
        setWindowModality(Qt::ApplicationModal);
    }

    // Over the middle of the window it asks from, and holding the keys: the
    // Enter that answers it must not reach the client list behind it.
    void ShowOver(QWidget* parent)
    {
        adjustSize();
        if (parent) {
            const QRect area = parent->window()->frameGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
        show();
        raise();
        activateWindow();
        FStatus->setFocus();
        FStatus->lineEdit()->selectAll();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Store();
            return;
        case Qt::Key_Escape:
            close();
            return;
        default:
            QWidget::keyPressEvent(event);
        }
    }

private:
    int OwnID() const { return FUpdate.Program == prExempt ? fpd990 : FUpdate.Program; }

    void Store()
    {
        const QString status = FStatus->currentText().trimmed();
        try {
            SetPrmValue(FUpdate.ClientFile, StatusKey(OwnID()), status);
            for (const QString& id : FUpdate.OtherReturns.split(u'$', Qt::SkipEmptyParts))
                SetPrmValue(FUpdate.ClientFile, StatusKey(id.toInt()), status);
        } catch (const Exception& e) {
            ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
            return;
        }
        close();
        if (FStored)
            FStored();
    }

    TStatusUpdate FUpdate;
    std::function<void()> FStored;
    QComboBox* FStatus = nullptr;
};

// The client list, when the manager's page is made, reads the client folder
// again: a return's answer stored from elsewhere is listed at once.
void RefreshClientListOf(QWidget* managerPage)
{
    if (auto* page = dynamic_cast<TfmMainMenu*>(managerPage))
        page->RefreshList();
}

QString Describe(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const Exception*>(&e))
        return error->Message();
    return QString::fromLocal8Bit(e.what());
}

}  // namespace

void ShowHostMessage(TTaxInterface::TMessageKind kind, const QString& text)
{
    if (TaxApi && TaxApi->ShowMessage) {
        TaxApi->ShowMessage(kind, text);
        return;
    }
    ShowWarning(text);
}

// ------------------------------------------------------------------ life

TTaxInterface::TTaxInterface() : FBackStack(std::make_unique<TBackStack>())
{
    if (!TaxApi)
        TaxApi = this;

    FManagerInfo = std::make_unique<TQoformInfo>();
    FManagerInfo->setObjectName(u"ManagerClients"_s);
    FManagerInfo->Kind = pkInput;
    FManagerInfo->Description = u"Clients"_s;
    FManagerInfo->PageForm = TfmMainMenu::ClassName();
    RegisterClass(TfmMainMenu::ClassName(), [](QWidget* parent) { return new TfmMainMenu(parent); });

    FBackStack->SetShowPage([this](const TBackEntry& entry) { ShowBackEntry(entry); });
    // The year marks of page captions are the year of the return open here.
    SetReturnYearSource([this] { return FReturnYear.GetAsInt(); });

    // Through the host's one message box, so one test hook sees every message.
    ShowMessage = [](TMessageKind kind, const QString& text) {
        LogData(u"Message to the preparer: "_s + text);
        MessageDlg(text,
                   kind == TMessageKind::Error     ? TMsgDlgType::mtError
                   : kind == TMessageKind::Warning ? TMsgDlgType::mtWarning
                                                   : TMsgDlgType::mtInformation,
                   mbOK);
    };
    Confirm = [](const QString& text) { return ::Confirm(text); };
    AskPreparer = [this](const QString& iniFile) { return AskForPreparer(iniFile, DialogParent()); };
    ShowStatusUpdate = [this](const TStatusUpdate& update) {
        if (FStatusWindow)
            FStatusWindow->close();
        auto* window = new TStatusUpdateWindow(update, DialogParent(), [this] { RefreshClientListOf(HeldForm(FManagerInfo.get())); });
        FStatusWindow = window;
        window->ShowOver(DialogParent());
    };
}

TTaxInterface::~TTaxInterface()
{
    // Descriptors die with their modules; their watchers must not call into
    // a half-destroyed object.
    for (auto& [page, connection] : FWatched)
        QObject::disconnect(connection);
    FWatched.clear();
    FBackStack->SetShowPage(nullptr);
    FBackStack->Init(nullptr);
    if (TaxApi == this)
        SetReturnYearSource(nullptr);
    DetachSheet();
    for (auto& [page, held] : FForms)
        if (held.Form && !held.Form->parentWidget())
            delete held.Form.data();
    FForms.clear();
    FPackages.clear();
    for (auto& [name, button] : FTools)
        if (button && !button->parentWidget())
            delete button.data();
    if (FOwnArchive && ClZip == FOwnArchive.get())
        ClZip = nullptr;
    if (FStatusWindow && !FStatusWindow->parentWidget())
        delete FStatusWindow.data();
    if (TaxApi == this)
        TaxApi = nullptr;
}

void TTaxInterface::SetPageControl(TQoPageFormControl* control) { FPageControl = control; }

TQoPageFormControl* TTaxInterface::PageControl() const { return FPageControl; }

void TTaxInterface::SetBusinessEdition(QChar edition) { FEdition = edition.toUpper(); }

void TTaxInterface::SetMainControls(const TMainControls& controls)
{
    // The modules' side lists and menu forms live in the side panel but
    // belong to the modules, which free them when they unload: a main window
    // that goes first must not take them along.
    if (FControls.SidePanel && FControls.SidePanel != controls.SidePanel)
        for (auto* form : PagesIn(*FControls.SidePanel, Qt::FindDirectChildrenOnly)) {
            form->hide();
            form->setParent(nullptr);
        }
    FControls = controls;
    // Buttons asked for before the hand-over move into the tool bar now.
    if (QWidget* strip = ToolStrip())
        for (auto& [name, button] : FTools)
            if (button && !button->parentWidget()) {
                const bool visible = !button->isHidden();
                strip->layout()->addWidget(button);
                button->setVisible(visible);
            }
}

void TTaxInterface::Initialize2(int program)
{
    LogValue(u"In TTaxInterface.Initialize2"_s, program);
    FManagerProgram = program == prManagerBE ? prManagerBE : prManager;
    // The splash stays up while the host starts; it goes before anything
    // asks the preparer, and once the client list is up.
    const auto splashDown = qScopeGuard([this] {
        if (FControls.Splash)
            FControls.Splash->hide();
    });
    QDir().mkpath(ClientFolder());
    RemoveStaleTempFolders();

    const QString iniFile = GetPreparerIniFile();
    QString code = AutoSignIn(iniFile);
    if (code.isEmpty() && AskPreparer) {
        if (FControls.Splash)
            FControls.Splash->hide();
        code = AskPreparer(iniFile);
    }
    FPreparer.clear();
    if (code.trimmed().isEmpty()) {
        LogData(u"No preparer signed in"_s);
        return;
    }

    auto firm = std::make_unique<TFirmInfo>();
    try {
        firm->Load(iniFile, code);
    } catch (const Exception& e) {
        ShowMessage(TMessageKind::Error, e.Message());
        return;
    }
    FPreparer = firm->Code;
    FFirmInfo = std::move(firm);
    {
        QSettings ini(iniFile, PlainIniFormat());
        FSelectedState = ini.value(FPreparer + u"/StateSetting"_s).toString();
    }
    LogData(u"Preparer signed in: "_s + FPreparer);
    SetManagerActive();
}

QString TTaxInterface::AutoSignIn(const QString& iniFile) const
{
    const QString wanted = qEnvironmentVariable("PARVEN_PREPARER").trimmed();
    if (wanted.isEmpty())
        return {};
    for (const QString& code : TFirmInfo::Codes(iniFile)) {
        if (code.compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        TFirmInfo record;
        try {
            record.Load(iniFile, code);
        } catch (const Exception& e) {
            LogData(u"PARVEN_PREPARER: "_s + e.Message());
            return {};
        }
        if (record.HasPassword()) {
            LogData(u"PARVEN_PREPARER names a preparer with a password; asking"_s);
            return {};
        }
        return code;
    }
    LogData(u"PARVEN_PREPARER names no preparer of "_s + iniFile);
    return {};
}

void TTaxInterface::Shutdown()
{
    LogData(u"In TTaxInterface.Shutdown"_s);
    bool clientClosed = true;
    if (ClientPackage())
        clientClosed = CloseClient();
    try {
        TurnTo(nullptr, false);
    } catch (const std::exception& e) {
        LogData(u"Shutdown: the page refused to be left: "_s + Describe(e));
    }
    DropPageForms(true);
    FBackStack->Init(nullptr);
    for (auto& [program, package] : FPackages) {
        // A client that refused to close keeps its module: unloading it
        // would throw its entries away.
        if (!package->Loaded() || (!clientClosed && package->ClientOpen()))
            continue;
        try {
            package->Unload();
        } catch (const std::exception& e) {
            LogData(u"Shutdown: unloading %1 failed: %2"_s.arg(package->Name(), Describe(e)));
        }
    }
    FActivePackage = nullptr;
    FTempFolder.reset();
}

// --------------------------------------------------------------- folders

namespace {

// The data folder of a season's program when none is chosen: each season's
// program has its own, named by the program and its year.
QString ProgramDataFolder(TYear taxYear)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Parven"_s + taxYear.GetAs2str();
}

}  // namespace

QString TTaxInterface::DataFolder() const
{
    const QString folder = qEnvironmentVariable("PARVEN_DATA_DIR");
    if (!folder.isEmpty())
        return QDir::cleanPath(folder);
    return ProgramDataFolder(2024);
}

QString TTaxInterface::ClientFolder() const { return DataFolder() + u"/clients"_s; }

// The process's own folder under the program's data folder, not the system's
// temporary folder: what lands in it is the preparer's clients' data and is
// no one else's to read. Each folder has a lock file beside it (its name +
// ".lck") held for the process's life, which tells the folder of a live
// process from one a crash left behind.
class TTaxInterface::TPrivateFolder {
public:
    TPrivateFolder(QString path, std::unique_ptr<QLockFile> lock) : Path(std::move(path)), FLock(std::move(lock)) {}
    ~TPrivateFolder()
    {
        QDir(Path).removeRecursively();
        FLock->unlock();
    }
    TPrivateFolder(const TPrivateFolder&) = delete;
    TPrivateFolder& operator=(const TPrivateFolder&) = delete;

    const QString Path;

private:
    std::unique_ptr<QLockFile> FLock;
};

namespace {

constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString TempRoot(const QString& dataFolder) { return dataFolder + u"/Temp"_s; }

// The lock of a temporary folder, taken when no live process holds it.
// Answers nullptr when a live process holds it; when the lock file cannot
// be made at all (a full disk, a read-only folder), *why says what is wrong.
std::unique_ptr<QLockFile> TakeFolderLock(const QString& folder, QString* why = nullptr)
{
    bool unmakeable = false;
    int osError = 0;
    std::unique_ptr<QLockFile> lock = TakeProcessLock(folder, &unmakeable, &osError);
    if (!lock && unmakeable && why)
        *why = NothingChangedMessage({}, u"its lock file"_s, folder + u".lck"_s, osError);
    return lock;
}

}  // namespace

void TTaxInterface::RemoveStaleTempFolders() const
{
    const QDir root(TempRoot(DataFolder()));
    if (!root.exists())
        return;
    QSet<QString> folders;
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        folders.insert(name);
    for (const QString& name : root.entryList({u"*.lck"_s}, QDir::Files | QDir::Hidden))
        folders.insert(name.chopped(4));
    for (const QString& name : std::as_const(folders)) {
        const QString folder = root.filePath(name);
        if (FTempFolder && QFileInfo(folder) == QFileInfo(FTempFolder->Path))
            continue;
        const std::unique_ptr<QLockFile> lock = TakeFolderLock(folder);
        if (!lock)
            continue;
        if (!QFileInfo::exists(folder))
            continue;
        if (QDir(folder).removeRecursively())
            LogData(u"Removed the temporary folder %1 of a program that ended"_s.arg(QDir::toNativeSeparators(folder)));
        else
            LogData(u"The temporary folder %1 of a program that ended cannot be removed"_s.arg(
                QDir::toNativeSeparators(folder)));
    }
}

QString TTaxInterface::TempFolder() const
{
    if (FTempFolder)
        return FTempFolder->Path;
    const QString root = TempRoot(DataFolder());
    const auto refuse = [&](const QString& why) {
        return Exception(u"No temporary folder can be made in %1: %2"_s.arg(QDir::toNativeSeparators(root), why));
    };
    if (!QFileInfo(root).isDir()) {
        MakeDataFolderPrivate(DataFolder());
        if (!QDir().mkdir(root, kOwnerOnly) && !QFileInfo(root).isDir())
            throw refuse(WhyNothingCanBeMadeIn(root));
    }
    // A folder made before it was kept private is made so now.
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (QFileInfo(root).permissions() & others)
        QFile::setPermissions(root, kOwnerOnly);
    RemoveStaleTempFolders();

    // The process id names the folder; a second application object in the
    // same process takes the next free suffix.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString folder = root + u'/' + pid + (attempt == 1 ? QString() : u'-' + QString::number(attempt));
        QString why;
        std::unique_ptr<QLockFile> lock = TakeFolderLock(folder, &why);
        if (!why.isEmpty())
            throw refuse(why);
        if (!lock)
            continue;
        // The lock is free, so whatever lies there is a dead process's.
        if (QFileInfo::exists(folder))
            QDir(folder).removeRecursively();
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
            throw refuse(NothingChangedMessage({}, u"the folder"_s, folder, errno));
        FTempFolder = std::make_unique<TPrivateFolder>(folder, std::move(lock));
        return folder;
    }
    throw refuse(u"every folder name of this process is in use"_s);
}

QString TTaxInterface::UserFolder() const
{
    const QString folder =
        DataFolder() + u"/Users"_s + (FPreparer.isEmpty() ? QString() : u'/' + FPreparer);
    QDir().mkpath(folder);
    return folder;
}

QString TTaxInterface::GetPreparerIniFile() const { return DataFolder() + u"/Preparer.ini"_s; }

QString TTaxInterface::ProductIniFile() const { return DataFolder() + u"/Parven24.ini"_s; }

QString TTaxInterface::ArchiveOf(const QString& clientFile, TYear taxYear) const
{
    return clientFile + (taxYear.GetAsInt() ? taxYear : FTaxYear).GetAs2str() + u'Z';
}

// -------------------------------------------------------------- packages

TPackage* TTaxInterface::GetPack(int program)
{
    if (const auto it = FPackages.find(program); it != FPackages.end())
        return it->second.get();
    const TProgramInfo* info = FindProgram(program);
    if (!info)
        return nullptr;
    return FPackages.emplace(program, std::make_unique<TPackage>(*info)).first->second.get();
}

void TTaxInterface::SetPackage(const TProgramInfo& program)
{
    auto package = std::make_unique<TPackage>(program);
    auto& slot = FPackages[program.Number];
    if (slot.get() == FActivePackage)
        FActivePackage = package.get();
    slot = std::move(package);
}

TReturn* TTaxInterface::ReturnNamed(const QString& moduleName)
{
    for (auto& [program, package] : FPackages)
        if (package->Loaded() && !moduleName.isEmpty()
            && package->GetModuleName().compare(moduleName, Qt::CaseInsensitive) == 0)
            return package->GetRet();
    return nullptr;
}

void TTaxInterface::SetActivePackage(TPackage* package) { FActivePackage = package; }

int TTaxInterface::GetActiveProgram() const { return FActivePackage ? FActivePackage->Program() : 0; }

void TTaxInterface::SetActiveProgram(int program)
{
    if (program == prManager || program == prManagerBE) {
        SetManagerActive();
        return;
    }
    TPackage* package = GetPack(program);
    if (!package || package == FActivePackage)
        return;
    if (!package->ClientOpen()) {
        FActivePackage = package;
        return;
    }
    if (FActivePackage && FActivePackage->ClientOpen())
        UpdateLastProgramPage(FActivePackage->Program());
    try {
        QPointer<TQoformInfo> last = FLastPages[{GetClFile(), program}];
        FActivePackage = package;
        // The manager hid the panel; the program's side list comes back.
        if (QWidget* panel = FControls.SidePanel) {
            const auto forms = PagesIn(*panel, Qt::FindDirectChildrenOnly);
            if (FUseSidePanel || std::any_of(forms.begin(), forms.end(), [](TPageForm* f) { return !f->isHidden(); }))
                panel->show();
        }
        // A page the return no longer uses (its form given up in the other
        // program) gives way to the return's first page.
        if (last && last->InUse())
            TurnTo(last, false);
        else
            package->GetRet()->FirstPage();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        ShowMessage(TMessageKind::Error, Describe(e));
    }
}

void TTaxInterface::SetManagerActive()
{
    TPackage* manager = GetPack(FManagerProgram);
    if (FActivePackage && FActivePackage != manager && FActivePackage->ClientOpen())
        UpdateLastProgramPage(FActivePackage->Program());
    // Turning to the page refreshes it; a page shown already is not turned to.
    const bool shown = FActivePage == FManagerInfo.get() && HeldForm(FManagerInfo.get());
    try {
        TurnTo(FManagerInfo.get(), false);
    } catch (const EAbort&) {
        return;
    } catch (const std::exception& e) {
        ShowMessage(TMessageKind::Error, Describe(e));
        return;
    }
    FActivePackage = manager;
    if (FControls.SidePanel)
        FControls.SidePanel->hide();
    if (shown)
        RefreshClientListOf(HeldForm(FManagerInfo.get()));
}

void TTaxInterface::UpdateLastProgramPage(int program)
{
    if (!FActivePackage || FActivePackage->Program() != program || !FActivePage
        || FActivePage == FManagerInfo.get())
        return;
    const TClientProgram key{GetClFile(), program};
    FLastPages[key] = FActivePage;
    QString text = FActivePage->GetFormClass();
    const QString setup = FActivePage->GetPageSetupString();
    if (!setup.isEmpty())
        text += u'\r' + setup;
    // Beside the client, so that it outlives the session; a client that
    // cannot keep it still closes.
    try {
        SetPrmValue(GetClFile(), LastPageKey(program), text);
    } catch (const Exception& e) {
        LogData(e.Message());
    }
}

// ---------------------------------------------------------------- client

TPackage* TTaxInterface::ClientPackage() const
{
    if (FActivePackage && FActivePackage->ClientOpen())
        return FActivePackage;
    for (const auto& [program, package] : FPackages)
        if (package->ClientOpen())
            return package.get();
    return nullptr;
}

TClientZipFile* TTaxInterface::Archive()
{
    if (!ClZip) {
        FOwnArchive = std::make_unique<TClientZipFile>();
        ClZip = FOwnArchive.get();
    }
    return ClZip;
}

void TTaxInterface::OpenClient(const QString& clientFile, int program)
{
    LogData(u"In TTaxInterface.OpenClient "_s + clientFile);
    if (TPackage* open = ClientPackage()) {
        if (FPrmFile && FPrmFile->ClientFile == clientFile && (program == 0 || program == open->Program())) {
            SetActiveProgram(open->Program());
            return;
        }
        // One client at a time: the one open is saved and closed first.
        if (!CloseClient())
            return;
    }

    TPackage* package = nullptr;
    TReturn* ret = nullptr;
    try {
        auto prm = std::make_unique<TPrmFile>();
        prm->Load(clientFile);
        const bool ownProgram = !program;
        if (!program)
            program = ProgramOfClientType(prm->ClientType);
        if (!program)
            throw Exception(u"Unknown client type \"%1\" of the client %2."_s.arg(QString(prm->ClientType), prm->Name));
        package = GetPack(program);
        if (!package)
            throw Exception(u"The program of the client %1 is not known."_s.arg(prm->Name));
        // This package may keep a client's depreciation without preparing
        // the client's return: that is what there is to open.
        if (ownProgram && program != prDepreciation && !package->Installed()) {
            if (!Confirm(u"This package has no %1 program to prepare the return of %2.\n\nOpen the client's "
                         u"depreciation instead?"_s.arg(package->Name(), prm->Name)))
                return;
            program = prDepreciation;
            package = GetPack(program);
            if (!package)
                throw Exception(u"The depreciation program is not known."_s);
        }
        FPrmFile = std::move(prm);
        FDueDatesChanged = false;
        FStatusChanged = false;
        // The return checks the client out in Start; it must know which one.
        // The host takes it first all the same: a module that forgot to
        // would let two preparers overwrite each other's work.
        Archive()->SetFilename(ArchiveOf(clientFile));
        Archive()->Lock();
        ClearWhatAKillLeft(*Archive(), clientFile);
        RefuseWithoutRoomToSave(*Archive());
        ret = package->GetRet();
        SetReturnYear(FTaxYear.GetAsInt());
        FBackStack->Init(nullptr);
        SetActivePackage(package);
        package->SetClientOpen(true);
        // A page position (a row of a table) means something only to the
        // client it was taken from.
        ret->SetLastPageString(PrmValue(clientFile, LastPageKey(program)));
        // The modules are made once for the run: the client starts in all of
        // them with nothing of the one before.
        ret->GetLoaded();
        EmptyEveryDataModule();
        ret->Start();
        LogData(u"Client opened: "_s + clientFile);
    } catch (const EAbort&) {
        AbandonClient(package, ret);
    } catch (const std::exception& e) {
        const QString message = Describe(e);
        LogData(u"Client not opened: "_s + message);
        AbandonClient(package, ret);
        ShowMessage(TMessageKind::Error, message);
    }
}

void TTaxInterface::AbandonClient(TPackage* package, TReturn* ret)
{
    // A return that got as far as checking the client out may have merged
    // menus and shown buttons: its Close takes them down.
    if (ret && ClZip && ClZip->IsLocked()) {
        try {
            ret->Close();
        } catch (const std::exception& e) {
            LogData(u"Closing a return that did not start: "_s + Describe(e));
        }
    }
    try {
        if (ret)
            ret->CheckItIn();
    } catch (const std::exception& e) {
        LogData(u"Checking in a client that did not start: "_s + Describe(e));
    }
    if (ClZip)
        ClZip->Unlock();
    if (package)
        package->SetClientOpen(false);
    FPrmFile.reset();
    FBackStack->Init(nullptr);
    SetManagerActive();
    DropPageForms(false);
}

bool TTaxInterface::CloseClient(TClosing closing)
{
    TPackage* package = ClientPackage();
    if (!package)
        return true;
    LogData(u"In TTaxInterface.CloseClient"_s);
    TReturn* ret = nullptr;
    try {
        ret = package->GetRet();
        if (closing == TClosing::KeepWork)
            UpdateLastProgramPage(package->Program());
        if (!ret->CanClose())
            return false;
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        ShowMessage(TMessageKind::Error, Describe(e));
        return false;
    }
    if (closing == TClosing::QuitWork) {
        // A turn to another program wrote the page the work was on.
        const QString key = LastPageKey(package->Program());
        try {
            if (PrmValue(GetClFile(), key) != ret->LastPageString())
                SetPrmValue(GetClFile(), key, ret->LastPageString());
        } catch (const Exception& e) {
            LogData(e.Message());
        }
    }
    try {
        ret->Close();
    } catch (const std::exception& e) {
        // The data is saved by now; what Close failed to take down goes
        // with the page forms below.
        ShowMessage(TMessageKind::Error, Describe(e));
    }
    try {
        if (ClZip && ClZip->IsLocked())
            ret->CheckItIn();
    } catch (const std::exception& e) {
        LogData(u"Check-in failed: "_s + Describe(e));
    }
    if (ClZip)
        ClZip->Unlock();
    package->SetClientOpen(false);
    FPrmFile.reset();
    FBackStack->Init(nullptr);
    SetManagerActive();
    DropPageForms(false);
    return true;
}

QChar TTaxInterface::GetClType() const { return FPrmFile ? FPrmFile->ClientType : QChar(); }

QString TTaxInterface::GetClName() const { return FPrmFile ? FPrmFile->Name : QString(); }

QString TTaxInterface::GetClFile() const { return FPrmFile ? FPrmFile->ClientFile : QString(); }

QDate TTaxInterface::GetFYEnd() const
{
    if (!FPrmFile)
        return {};
    // A return of a tax year covers the fiscal year that begins in it: one
    // ending before December ends in the next calendar year.
    const int month = FPrmFile->FYEndMonth;
    const QDate first(FReturnYear.GetAsInt() + (month < 12 ? 1 : 0), month, 1);
    return first.addDays(first.daysInMonth() - 1);
}

void TTaxInterface::SetDueDates(int returnID, const QString& dueDate, const QString& extensionDate)
{
    const QString clientFile = GetClFile();
    const QString due = TReturnFacts::Key(u"DueDates"_s, returnID);
    const QString extension = TReturnFacts::Key(u"ExtensionDates"_s, returnID);
    if (PrmValue(clientFile, due) == dueDate && PrmValue(clientFile, extension) == extensionDate)
        return;
    SetPrmValue(clientFile, due, dueDate);
    SetPrmValue(clientFile, extension, extensionDate);
    FDueDatesChanged = true;
}

void TTaxInterface::SetProgramVersion(int program)
{
    if (FPrmFile)
        TDmPrm::SetVersion(*FPrmFile, program);
}

int TTaxInterface::OpenClientProgram() const
{
    const TPackage* open = ClientPackage();
    return open ? open->Program() : 0;
}

QString TTaxInterface::GetDueDate(int returnID) const
{
    return PrmValue(GetClFile(), TReturnFacts::Key(u"DueDates"_s, returnID));
}

QString TTaxInterface::GetExtensionDate(int returnID) const
{
    return PrmValue(GetClFile(), TReturnFacts::Key(u"ExtensionDates"_s, returnID));
}

QString TTaxInterface::GetReturnStatus(int returnID) const { return PrmValue(GetClFile(), StatusKey(returnID)); }

void TTaxInterface::SetReturnStatus(int returnID, const QString& status)
{
    if (GetReturnStatus(returnID) == status)
        return;
    SetPrmValue(GetClFile(), StatusKey(returnID), status);
    FStatusChanged = true;
}

void TTaxInterface::SetReturnForm(int returnID, const QString& form)
{
    const QString key = TReturnFacts::Key(u"Forms"_s, returnID);
    if (PrmValue(GetClFile(), key) != form)
        SetPrmValue(GetClFile(), key, form);
}

void TTaxInterface::SetEFileStatus(int returnID, const QString& status)
{
    const QString key = TReturnFacts::Key(u"EFile"_s, returnID);
    if (PrmValue(GetClFile(), key) != status)
        SetPrmValue(GetClFile(), key, status);
}

QStringList TTaxInterface::GetPrintDates(int returnID) const
{
    return PrmValue(GetClFile(), u"PrintDates/%1"_s.arg(returnID)).split(u',', Qt::SkipEmptyParts);
}

void TTaxInterface::AppendPrintDate(int returnID, const QDate& date)
{
    if (!date.isValid())
        return;
    QStringList dates = GetPrintDates(returnID);
    const QString day = date.toString(u"MM/dd/yyyy"_s);
    if (!dates.isEmpty() && dates.last() == day)
        return;
    dates << day;
    SetPrmValue(GetClFile(), u"PrintDates/%1"_s.arg(returnID), dates.join(u','));
}

QStringList TTaxInterface::GetRtfFilesToUnzip(int) const { return {}; }

TTaxInterface::TRtfFilesToZip TTaxInterface::GetRtfFilesToZip(int, const QStringList&) const { return {}; }

void TTaxInterface::SetTempClFile(const QString& clientFile)
{
    auto prm = std::make_unique<TPrmFile>();
    try {
        prm->Load(clientFile);
    } catch (const Exception&) {
        prm = std::make_unique<TPrmFile>();
        prm->ClientFile = clientFile;
    }
    FPrmFile = std::move(prm);
}

void TTaxInterface::MovePrmFileTo(const QString& folder)
{
    if (!FPrmFile)
        return;
    const QString clientFile = QDir(folder).filePath(QFileInfo(FPrmFile->ClientFile).fileName());
    if (QFileInfo::exists(clientFile + u".prm"_s))
        SetTempClFile(clientFile);
    else
        FPrmFile->ClientFile = clientFile;
}

// ----------------------------------------------------------------- pages

void TTaxInterface::SetActivePage(TQoformInfo* page) { TurnTo(page, true); }

void TTaxInterface::SetActivePageNoBack(TQoformInfo* page) { TurnTo(page, false); }

TPageForm* TTaxInterface::HeldForm(const TQoformInfo* page) const
{
    const auto it = FForms.find(page);
    return it == FForms.end() ? nullptr : it->second.Form.data();
}

namespace {

// The page shows the current row of its table; a row deleted since is not
// made again: the last one left stands in.
void SelectEntryRow(const TBackEntry* entry)
{
    if (!entry || !entry->Table || entry->Row < 0)
        return;
    entry->Table->SetCurrent(std::min(entry->Row, std::max(0, entry->Table->RowCount() - 1)));
}

}  // namespace

void TTaxInterface::TurnTo(TQoformInfo* page, bool remember)
{
    // The turn Back asked for; a page that jumps on while it is turned to
    // makes a turn of its own.
    const TBackEntry* entry = std::exchange(FBackEntry, nullptr);
    if (entry && entry->Page != page) {
        FBackEntry = entry;
        entry = nullptr;
    }
    if (entry)
        remember = false;
    TQoformInfo* left = FActivePage;
    if (page && page == left && HeldForm(page)) {
        TPageForm* form = HeldForm(page);
        ShowForm(page, form);
        if (entry && entry->Table) {
            // Back to another row of the page shown: its controls let go of
            // the row they show and take up the remembered one.
            form->MakeExit();
            form->ReleaseCalcLayer();
            SelectEntryRow(entry);
            form->SetupCalcLayer();
            form->RaiseRecalculate(form);
        }
        return;
    }
    if (!page && !left)
        return;

    if (TPageForm* leaving = left ? HeldForm(left) : nullptr) {
        // Any of these may refuse (raise); the page then stays.
        leaving->MakeExit();
        // Coming back (Back, the forms menu) the preparer finds the line
        // the page was left from.
        if (QWidget* focused = leaving->focusWidget(); focused && leaving->isAncestorOf(focused))
            leaving->SetCurrentControl(focused);
        leaving->PageTurning(leaving, nullptr);
        leaving->DoDeactivate();
        // A page put away writes nothing until it is turned to again.
        leaving->ReleaseCalcLayer();
    }
    // The module's own work on leaving a page (a recalculation the page's
    // entries call for) runs once the page has let go of its entries.
    if (left && left != page)
        left->DoExit();
    FActivePage = page;
    if (!page) {
        DetachSheet();
        if (remember && left != FManagerInfo.get())
            FBackStack->PushPage(left);
        UpdateBackTool();
        return;
    }

    TPageForm* form = nullptr;
    try {
        form = HeldForm(page);
        if (!form)
            form = MakeForm(page);
        ShowForm(page, form);
    } catch (...) {
        FActivePage = nullptr;
        DetachSheet();
        throw;
    }
    // The manager's list is no page of a return to go back to.
    if (remember && left && left != FManagerInfo.get())
        FBackStack->PushPage(left);
    UpdateBackTool();
    SelectEntryRow(entry);
    form->SetupCalcLayer();
    form->PageTurn(form);
    // A page may turn on to another while it is turned to (a jump): that
    // one is active now, not this.
    if (FActivePage != page)
        return;
    form->DoActivate();
    page->DoEnter();
    if (FActivePage != page)
        return;
    if (QWidget* control = form->CurrentControl(); control && control->isEnabled())
        control->setFocus();
}

TPageForm* TTaxInterface::MakeForm(TQoformInfo* page)
{
    const QString className = page->GetFormClass();
    TPageForm* form = nullptr;
    // A page the print drew (a statement, a letter, a report page) is shown
    // by the print's own drawing: a statement page drawn over a form's page
    // names that page's class, which alone would show the form without the
    // statement.
    if (TPageForm* view = MakePrintedPageView(page)) {
        form = view;
    } else if (const TClassFactory factory = FindClass(className)) {
        QWidget* widget = factory(nullptr);
        form = dynamic_cast<TPageForm*>(widget);
        if (!form) {
            delete widget;
            throw Exception(u"The class %1 of the page %2 is not a page."_s.arg(className, page->Description));
        }
    } else {
        LogData(u"Page class not registered: "_s + className);
        form = new TMissingPage(className, page->Description);
    }
    form->SetDescriptor(page);
    FForms[page] = {form, className};
    Watch(page);
    form->PageCreate();
    return form;
}

void TTaxInterface::ShowForm(TQoformInfo* page, TPageForm* form)
{
    if (!FPageControl)
        return;
    if (FSheet && FSheet->PageForm() == form) {
        FPageControl->SetActivePage(FSheet);
        return;
    }
    DetachSheet();
    FSheet = FPageControl->AddPage(page, form, page->Kind == pkForm);
    FPageControl->SetActivePage(FSheet);
    form->show();
}

void TTaxInterface::DetachSheet()
{
    if (!FSheet)
        return;
    // The page form outlives its sheet: it is shown again without being
    // made anew.
    if (TPageForm* form = FSheet->PageForm()) {
        form->hide();
        form->setParent(nullptr);
    }
    if (FPageControl)
        FPageControl->RemovePage(FSheet);
    else
        delete FSheet.data();
    FSheet = nullptr;
}

void TTaxInterface::Watch(TQoformInfo* page)
{
    if (page == FManagerInfo.get() || FWatched.count(page))
        return;
    FWatched[page] = QObject::connect(page, &QObject::destroyed, this, [this, page] { ForgetPage(page); });
}

void TTaxInterface::ForgetPage(const TQoformInfo* page)
{
    FWatched.erase(page);
    FBackStack->Remove(page);
    if (FActivePage == page)
        FActivePage = nullptr;
    const auto it = FForms.find(page);
    if (it == FForms.end())
        return;
    if (FSheet && FSheet->PageForm() == it->second.Form)
        DetachSheet();
    if (TPageForm* form = it->second.Form) {
        form->SetDescriptor(nullptr);
        form->PageDestroy();
        delete form;
    }
    FForms.erase(it);
}

void TTaxInterface::DropPageForms(bool manager)
{
    for (auto it = FForms.begin(); it != FForms.end();) {
        if (!manager && it->first == FManagerInfo.get()) {
            ++it;
            continue;
        }
        TPageForm* form = it->second.Form;
        if (form && FSheet && FSheet->PageForm() == form)
            DetachSheet();
        if (FActivePage == it->first)
            FActivePage = nullptr;
        if (form) {
            form->PageDestroy();
            delete form;
        }
        it = FForms.erase(it);
    }
}

TPageForm* TTaxInterface::FormByClass(const QString& className) const
{
    for (const auto& [page, held] : FForms)
        if (held.Form && held.ClassName.compare(className, Qt::CaseInsensitive) == 0)
            return held.Form;
    return nullptr;
}

void TTaxInterface::MakeExit()
{
    if (TPageForm* form = FActivePage ? HeldForm(FActivePage) : nullptr)
        form->MakeExit();
}

void TTaxInterface::PrevPage() { StepPage(-1); }

void TTaxInterface::NextPage() { StepPage(1); }

void TTaxInterface::StepPage(int step)
{
    TPackage* package = ClientPackage();
    if (!package || package != FActivePackage)
        return;
    try {
        TReturn* ret = package->GetRet();
        TQoformInfo* before = FActivePage;
        if (step < 0)
            ret->PrevPage();
        else
            ret->NextPage();
        if (FActivePage != before)
            return;
        // The return leaves navigation to the host: its input list order.
        const int index = ret->InputFormIndexOf(before);
        const int target = index + step;
        if (index >= 0 && target >= 0 && target < int(ret->InputForms().size()))
            ret->SetActivePage(ret->InputForms()[size_t(target)]);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        ShowMessage(TMessageKind::Error, Describe(e));
    }
}

bool TTaxInterface::PrintPreview() { return SwitchReturnView(&TReturn::DoPrintPreview); }

bool TTaxInterface::UserInput() { return SwitchReturnView(&TReturn::DoUserInput); }

TReturn* TTaxInterface::ActiveReturn() const
{
    TPackage* package = ClientPackage();
    if (!package || package != FActivePackage || !package->Loaded())
        return nullptr;
    return package->GetRet();
}

bool TTaxInterface::SwitchReturnView(void (TReturn::*view)())
{
    TReturn* ret = ActiveReturn();
    if (!ret || !ret->HasPrintPreview())
        return false;
    try {
        (ret->*view)();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        ShowMessage(TMessageKind::Error, Describe(e));
    }
    return true;
}

void TTaxInterface::ShowBackEntry(const TBackEntry& entry)
{
    // Through the open return, as any other turn of its pages: what it
    // shows beside a page (its tool buttons, the side list's tab) follows
    // the page it goes back to. The turn it asks for takes the entry's row
    // and pushes nothing.
    FBackEntry = &entry;
    const auto done = qScopeGuard([this] { FBackEntry = nullptr; });
    TPackage* package = ClientPackage();
    if (package && package == FActivePackage && package->Loaded())
        package->GetRet()->SetActivePage(entry.Page);
    // A return ignores the page it shows: the row is still to be made current.
    if (FBackEntry)
        TurnTo(entry.Page, false);
    if (FActivePage != entry.Page || entry.Control.isEmpty())
        return;
    if (TPageForm* form = HeldForm(entry.Page))
        form->SetFocusControl(entry.Control);
}

void TTaxInterface::GoBack()
{
    try {
        FBackStack->Pop();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        ShowMessage(TMessageKind::Error, Describe(e));
    }
    UpdateBackTool();
}

void TTaxInterface::UpdateBackTool()
{
    if (const auto it = FTools.find(BackTool); it != FTools.end() && it->second)
        it->second->setEnabled(FBackStack->Count() > 0);
}

void TTaxInterface::SetUseSidePanel(bool use)
{
    FUseSidePanel = use;
    if (use && FControls.SidePanel)
        FControls.SidePanel->show();
}

// ----------------------------------------------------------------- tools

QWidget* TTaxInterface::ToolStrip()
{
    if (!FToolStrip && FControls.Other) {
        // Buttons in a strip of their own: a widget placed straight on a tool
        // bar ignores show() and hide(), and modules show and hide buttons.
        auto* strip = new QWidget;
        strip->setObjectName(u"HostTools"_s);
        auto* layout = new QHBoxLayout(strip);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        FControls.Other->addWidget(strip);
        FToolStrip = strip;
    }
    return FToolStrip;
}

QToolButton* TTaxInterface::GetTool(const QString& name)
{
    const QString key = name.trimmed().toUpper();
    if (const auto it = FTools.find(key); it != FTools.end() && it->second)
        return it->second;
    QWidget* strip = ToolStrip();
    auto* button = new QToolButton(strip);
    button->setObjectName(key);
    button->setText(ToolCaption(key));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (key == BackTool) {
        button->setIcon(button->style()->standardIcon(QStyle::SP_ArrowBack));
        QObject::connect(button, &QToolButton::clicked, this, [this] { GoBack(); });
        button->setEnabled(FBackStack->Count() > 0);
    }
    if (strip)
        strip->layout()->addWidget(button);
    button->hide();
    FTools[key] = button;
    return button;
}

QToolButton* TTaxInterface::GetToolByProgramID(int) { return nullptr; }

void TTaxInterface::ShowBackTool()
{
    // The back button keeps the host's own handler (the back stack's pop).
    QToolButton* back = GetTool(u"BM_BACK"_s);
    back->setToolTip(u"Go Back to Previous Page"_s);
    back->setEnabled(BackStack()->Count() > 0);
    back->show();
    RelayOutToolBar(FControls.Other);
}

void TTaxInterface::ShowTool(const QString& name, const QString& hint, bool enabled, std::function<void()> onClick)
{
    QToolButton* button = GetTool(name);
    QObject::disconnect(button, &QToolButton::clicked, nullptr, nullptr);
    if (onClick)
        QObject::connect(button, &QToolButton::clicked, button, [onClick = std::move(onClick)] {
            try {
                onClick();
            } catch (const EAbort&) {
            } catch (const Exception& e) {
                ShowHostMessage(TMessageKind::Error, e.Message());
            }
        });
    button->setToolTip(hint);
    button->setEnabled(enabled);
    button->show();
    RelayOutToolBar(FControls.Other);
}

void TTaxInterface::RemoveTool(const QString& name)
{
    const QString key = name.trimmed().toUpper();
    const auto it = FTools.find(key);
    if (it == FTools.end() || !it->second)
        return;
    QToolButton* button = it->second;
    button->hide();
    QObject::disconnect(button, &QToolButton::clicked, nullptr, nullptr);
    QObject::disconnect(button, &QToolButton::toggled, nullptr, nullptr);
    button->setChecked(false);
    button->setCheckable(false);
    button->setToolTip({});
    if (key == BackTool)
        QObject::connect(button, &QToolButton::clicked, this, [this] { GoBack(); });
}

// ----------------------------------------------------------------- menus

void TTaxInterface::Merge(QMenuBar* moduleMenu)
{
    if (!moduleMenu || !FControls.MainMenu)
        return;
    UnMerge(moduleMenu);
    // Forget menu bars that went with their modules; another may be made at
    // the same address.
    std::erase_if(FMerged, [](const auto& entry) { return !entry.second.Menu; });
    TMergedMenu& merged = FMerged[moduleMenu];
    merged.Menu = moduleMenu;
    for (QAction* action : moduleMenu->actions()) {
        FControls.MainMenu->addAction(action);
        merged.Actions.emplace_back(action);
    }
    // The items' short cuts work in the main window while merged: their
    // menus belong to the module's hidden bar, whose window never has the focus.
    if (FControls.MainForm)
        for (QAction* top : moduleMenu->actions())
            if (QMenu* menu = top->menu())
                for (QAction* item : menu->actions())
                    if (!item->shortcut().isEmpty()) {
                        FControls.MainForm->addAction(item);
                        merged.ShortCuts.emplace_back(item);
                    }
}

void TTaxInterface::UnMerge(QMenuBar* moduleMenu)
{
    const auto it = FMerged.find(moduleMenu);
    if (it == FMerged.end())
        return;
    if (FControls.MainMenu && it->second.Menu)
        for (const QPointer<QAction>& action : it->second.Actions)
            if (action)
                FControls.MainMenu->removeAction(action);
    if (FControls.MainForm)
        for (const QPointer<QAction>& action : it->second.ShortCuts)
            if (action)
                FControls.MainForm->removeAction(action);
    FMerged.erase(it);
}

// ----------------------------------------------------------------- state

void TTaxInterface::SetSelectedStateFullName(const QString& name) { FSelectedState = name; }

QWidget* TTaxInterface::DialogParent() const
{
    if (FControls.MainForm)
        return FControls.MainForm;
    return FPageControl ? FPageControl->window() : nullptr;
}

// ================================================================
// Year-end rollover of clients into next year's folder.

#include "host/runtime/archive/RolloverStaging.h"

namespace {

bool SameFolder(const QString& a, const QString& b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

// What a folder holds of a client already: its permanent file, archives
// and data files of any year.
QStringList ClientFilesIn(const QString& folder, const QString& baseName)
{
    const QString clientFile = QDir(folder).filePath(baseName);
    QStringList files = ClientDataFiles(clientFile);
    if (QFileInfo::exists(clientFile + u".prm"_s))
        files << clientFile + u".prm"_s;
    return files;
}

// The client's own files of the year (its form lists, bill and letters)
// that the programs' runs did not write into the copy go into it as they
// are: the copy is the client, not its returns alone.
void CopyClientFilesOfYear(const QString& clientFile, const QString& copyFile, const TYear& year)
{
    const QString yy = year.GetAs2str();
    TClientZipFile source(clientFile + yy + u'Z');
    TClientZipFile copy(copyFile + yy + u'Z');
    const QStringList held = source.EntryNames();
    const QStringList written = copy.EntryNames();
    copy.ClearFilesToProcess();
    bool any = false;
    for (const QString& entry : ClientFilesOfYear(clientFile + yy)) {
        if (!held.contains(entry, Qt::CaseInsensitive) || written.contains(entry, Qt::CaseInsensitive))
            continue;
        int stamp = -1;
        const QByteArray bytes = source.ReadEntry(entry, &stamp);
        copy.AddEntryToProcess(entry, bytes, stamp);
        any = true;
    }
    if (any)
        copy.Zip();
}

// The client's archive of the year holds a depreciation data file or bridge.
bool HoldsDepreciation(const QString& archive, const TYear& year, const TPackage& depreciation)
{
    TClientZipFile zip(archive);
    const QString yy = year.GetAs2str();
    return zip.ClientFileInZip(yy + depreciation.Letter()) || zip.ClientFileInZip(yy + u'B');
}

}  // namespace

QString TTaxInterface::DefaultRolloverFolder() const
{
    // A data folder chosen for this program (PARVEN_DATA_DIR) is this
    // program's alone: next year's keeps its own.
    return ProgramDataFolder(FTaxYear.GetAsInt() + 1) + u"/clients"_s;
}

TNextYearsProgram::TNextYearsProgram(TTaxInterface& host)
    : FHost(host), FTaxYear(host.GetTaxYear()), FReturnYear(host.GetReturnYear()),
      FProcessingYear(host.GetProcessingYear())
{
    FHost.SetTaxYear(FTaxYear.GetAsInt() + 1);
    FHost.SetReturnYear(FReturnYear.GetAsInt() + 1);
    FHost.SetProcessingYear(FProcessingYear.GetAsInt() + 1);
}

TNextYearsProgram::~TNextYearsProgram()
{
    FHost.SetTaxYear(FTaxYear.GetAsInt());
    FHost.SetReturnYear(FReturnYear.GetAsInt());
    FHost.SetProcessingYear(FProcessingYear.GetAsInt());
}

std::vector<TTaxInterface::TRolloverResult> TTaxInterface::RollOverClients(const QStringList& clientFiles,
                                                                             const QString& folder)
{
    return CarryClients(clientFiles, folder, TCarry::Rollover);
}

TTaxInterface::TRolloverResult TTaxInterface::RollOverClient(const QString& clientFile, const QString& folder)
{
    return CarryClient(clientFile, folder, TCarry::Rollover);
}

QString TTaxInterface::RolloverReport(const std::vector<TRolloverResult>& results)
{
    return CarryReport(results, TCarry::Rollover);
}

std::vector<TTaxInterface::TRolloverResult> TTaxInterface::BumpUpClients(const QStringList& clientFiles,
                                                                           const QString& folder)
{
    return CarryClients(clientFiles, folder, TCarry::DateBumpUp);
}

TTaxInterface::TRolloverResult TTaxInterface::BumpUpClient(const QString& clientFile, const QString& folder)
{
    return CarryClient(clientFile, folder, TCarry::DateBumpUp);
}

QString TTaxInterface::BumpUpReport(const std::vector<TRolloverResult>& results)
{
    return CarryReport(results, TCarry::DateBumpUp);
}

std::vector<TTaxInterface::TRolloverResult> TTaxInterface::CarryClients(const QStringList& clientFiles,
                                                                          const QString& folder, TCarry carry)
{
    std::vector<TRolloverResult> results;
    // The open client's latest entries are what is carried.
    if (ClientPackage() && !CloseClient()) {
        for (const QString& clientFile : clientFiles)
            results.push_back({clientFile, QFileInfo(clientFile).fileName(), TRolloverResult::Failed,
                               u"the client open in the program could not be closed"_s});
        return results;
    }
    for (const QString& clientFile : clientFiles)
        results.push_back(CarryClient(clientFile, folder, carry));
    // Other clients' runs into the folder that a killed program left.
    TRolloverStaging::SettleAbandoned(folder);
    return results;
}

TTaxInterface::TRolloverResult TTaxInterface::CarryClient(const QString& clientFile, const QString& folder,
                                                          TCarry carry)
{
    const bool bumpUp = carry == TCarry::DateBumpUp;
    const QString what = bumpUp ? u"Date bump-up"_s : u"Rollover"_s;
    TRolloverResult result;
    result.ClientFile = clientFile;
    const QString baseName = QFileInfo(clientFile).fileName();
    result.Name = baseName;
    LogData(what + u" of "_s + clientFile + u" into "_s + folder);
    try {
        TPrmFile prm;
        prm.Load(clientFile);
        result.Name = prm.Name;
        if (folder.trimmed().isEmpty())
            throw Exception(bumpUp ? u"no folder for the copies was chosen"_s
                                   : u"no folder for next year's clients was chosen"_s);
        // A copy of this year's archive there would be the client's own.
        if (SameFolder(folder, QFileInfo(clientFile).absolutePath()))
            throw Exception(u"%1 is this year's client folder"_s.arg(QDir::toNativeSeparators(folder)));
        if (!QDir().mkpath(folder))
            throw Exception(u"the folder %1 cannot be created"_s.arg(QDir::toNativeSeparators(folder)));
        // Written beside the folder's clients first and moved in once whole:
        // a client that fails leaves nothing behind. A run for the client
        // that a killed program left between its moves is finished.
        TRolloverStaging staging(folder, baseName);
        if (staging.FinishedEarlier()) {
            result.Outcome = TRolloverResult::Rolled;
            result.Reason = bumpUp ? u"finished the date bump-up that an earlier run, stopped midway, had begun"_s
                                   : u"finished the rollover that an earlier run, stopped midway, had begun"_s;
            LogData(what + u" of "_s + clientFile + u": "_s + CarryReport({result}, carry));
            return result;
        }
        // Work on the client may have begun there: it is never written over.
        if (!ClientFilesIn(folder, baseName).isEmpty())
            throw Exception(u"%1 holds this client already"_s.arg(QDir::toNativeSeparators(folder)));
        const int program = ProgramOfClientType(prm.ClientType);
        TPackage* package = program ? GetPack(program) : nullptr;
        if (!package)
            throw Exception(u"its client type \"%1\" has no program"_s.arg(QString(prm.ClientType)));
        // The client's depreciation goes with it: the depreciation program
        // carries the register and the bridge it keeps in the client's archive.
        TPackage* depreciation = program != prDepreciation ? GetPack(prDepreciation) : nullptr;
        const bool hasDepreciation = depreciation && HoldsDepreciation(ArchiveOf(clientFile), FTaxYear, *depreciation);
        // A client whose own program is not installed has the depreciation
        // program alone to carry it.
        const bool depreciationAlone = hasDepreciation && !package->Installed() && depreciation->Installed();

        // No one may change this year's return while it is read.
        TClientZipFile* zip = Archive();
        zip->SetFilename(ArchiveOf(clientFile));
        zip->Lock();
        std::unique_ptr<TPrmFile> previous = std::move(FPrmFile);
        const int returnYear = FReturnYear.GetAsInt();
        const auto restore = qScopeGuard([this, zip, &previous, returnYear] {
            zip->Unlock();
            zip->SetFilename(QString());
            FPrmFile = std::move(previous);
            FReturnYear = returnYear;
        });

        TPrmFile next = prm;
        next.ClientFile = QDir(staging.Path()).filePath(baseName);
        next.Save();

        // Each program's run starts on this year's client and leaves the
        // host on the folder's.
        const auto carryWith = [&](TPackage& pack) {
            FPrmFile = std::make_unique<TPrmFile>(prm);
            zip->SetFilename(ArchiveOf(clientFile));
            zip->Lock();
            SetReturnYear(FTaxYear.GetAsInt());
            TReturn* ret = pack.GetRet();
            ret->GetLoaded();
            // Nothing of the client before reaches the one carried; a client
            // open meanwhile keeps what is being worked on.
            if (!ClientPackage())
                EmptyEveryDataModule();
            if (!bumpUp) {
                ret->Rollover(QFileInfo(clientFile).absolutePath(), staging.Path(), prm.Name);
                return;
            }
            if (!ret->OnBumpUpDates)
                throw Exception(u"the %1 program cannot advance its dates"_s.arg(pack.Name()));
            ret->OnBumpUpDates(staging.Path());
        };
        // The copy a bump-up makes is of this year; a rollover's is next year's.
        const QString carried = ArchiveOf(next.ClientFile, TYear(FTaxYear.GetAsInt() + (bumpUp ? 0 : 1)));
        if (!depreciationAlone) {
            carryWith(*package);
            if (!bumpUp && !QFileInfo::exists(carried)) {
                // A return that carries nothing forward without a word is the
                // organization's last.
                result.Outcome = TRolloverResult::SkippedFinal;
                return result;
            }
        }
        if (hasDepreciation && depreciation->Installed()) {
            carryWith(*depreciation);
            result.Reason = depreciationAlone
                                ? u"its depreciation alone: the %1 program is not installed"_s.arg(package->Name())
                                : u"with its depreciation"_s;
        } else if (hasDepreciation) {
            result.Reason = bumpUp ? u"its depreciation's dates were not advanced: the depreciation program is not installed"_s
                                   : u"its depreciation was not rolled over: the depreciation program is not installed"_s;
        }
        // The bump-up of a return stops when this year's has no data file.
        if (bumpUp && !QFileInfo::exists(carried))
            throw Exception(u"it has no return of %1 whose dates could be advanced"_s.arg(FTaxYear.GetAsInt()));
        if (bumpUp)
            CopyClientFilesOfYear(clientFile, next.ClientFile, FTaxYear);
        staging.MoveIn();
        result.Outcome = TRolloverResult::Rolled;
    } catch (const std::exception& e) {
        result.Outcome = TRolloverResult::Failed;
        result.Reason = Describe(e);
    }
    LogData(what + u" of "_s + clientFile + u": "_s + CarryReport({result}, carry));
    return result;
}

QString TTaxInterface::CarryReport(const std::vector<TRolloverResult>& results, TCarry carry)
{
    const bool bumpUp = carry == TCarry::DateBumpUp;
    QStringList lines;
    for (const TRolloverResult& result : results) {
        QString line = u"%1 (%2): "_s.arg(result.Name, QFileInfo(result.ClientFile).fileName());
        switch (result.Outcome) {
        case TRolloverResult::Rolled:
            line += bumpUp ? u"dates advanced"_s : u"rolled over"_s;
            if (!result.Reason.isEmpty())
                line += u"; "_s + result.Reason;
            break;
        case TRolloverResult::SkippedFinal:
            line += u"skipped: final return"_s;
            break;
        case TRolloverResult::Failed:
            line += (bumpUp ? u"dates not advanced: "_s : u"not rolled over: "_s) + result.Reason;
            break;
        }
        lines << line;
    }
    return lines.join(u'\n');
}

int TTaxInterface::ExtractClientLetters(int program) const
{
    TClientZipFile* zip = ClZip;
    if (!zip)
        return 0;
    zip->ClearFilesToProcess();
    for (const QString& letter : GetRtfFilesToUnzip(program))
        zip->GetMatchingFiles(letter, QString());
    int written = 0;
    if (!zip->GetFilesToProcess().isEmpty()) {
        zip->SetPath(TempFolder());
        written = zip->ExtractFilesInZip();
    }
    zip->ClearFilesToProcess();
    return written;
}


const TFirmInfo* TTaxInterface::PreparerOfPTIN(const QString& ptin, std::unique_ptr<TFirmInfo>& lookedUp) const
{
    const TFirmInfo* preparer = FirmInfo();
    if (!ptin.isEmpty() && (!preparer || ptin != preparer->PTIN)) {
        lookedUp = TFirmInfo::LookupPTIN(GetPreparerIniFile(), ptin);
        if (lookedUp)
            preparer = lookedUp.get();
    }
    return preparer;
}
