#pragma once
// A copy of the demo data folder (demo/data: the preparers' settings and the
// demo clients' archives) behind a host whose main controls are real
// widgets, with the demo preparer signed in and the federal forms made: what
// a module meets when a preparer opens one of the demo clients. The modules
// are loaded by the host from the build's lib folder, as the program loads
// them.

#include "host/app/AppTestBed_fixture.h"

#include <QByteArray>
#include <QStringList>
#include <QString>

#include <memory>
#include <optional>

class QAction;
class QMainWindow;
class QMenuBar;
class QToolBar;
class QWidget;
class TDmCommon;

class TfmSide;

class TDemoDataClient {
public:
    // Main controls of the fixture's own, or none: the test brings the
    // shell's main window, which hands over its own and signs in.
    enum TControls { OwnControls, ShellControls };
    TDemoDataClient(QString client, int program, QChar dataLetter, TControls controls = OwnControls);
    virtual ~TDemoDataClient();
    TDemoDataClient(const TDemoDataClient&) = delete;
    TDemoDataClient& operator=(const TDemoDataClient&) = delete;

    TAppTestBed Bed;
    TTaxInterface& Api() { return Bed.Api(); }

    // The demo client, its program and its data file's letter: its client
    // file, archive and data file.
    QString Client;
    int Program;
    QChar DataLetter;
    QString ClientFile() const;
    QString ArchivePath() const { return ClientFile() + QStringLiteral("24Z"); }
    QString DataFile() const { return ClientFile() + QStringLiteral("24") + DataLetter; }
    QByteArray ArchiveBytes() const;
    // The data file as the archive holds it.
    QByteArray StoredDataFile() const;
    // Puts these bytes in the archive in place of the data file.
    void ReplaceStoredDataFile(const QByteArray& bytes);

    // Opens the demo client through the host; false when it did not open.
    bool Open();
    bool Close();
    // Opens and closes the client with its folder, the program's data
    // folder and so its working folder on a disk that has `freeBytes` left,
    // in a child process. Answers what went wrong, "" when nothing did: the
    // client must be refused at the opening with the full disk of its folder
    // as the only reason and its archive as it was, or open and close
    // without a word (as it must with `mustOpen`). Nothing where no disk of
    // its own can be mounted here.
    std::optional<QString> OpeningOnANearlyFullDiskFault(qint64 freeBytes, bool mustOpen);
    // The host of a new session: the module is loaded anew on the next open.
    // The host keeps the page last used beside the client; unless kept, it
    // is forgotten, so the client opens where a first visit would.
    enum TLastPage { ForgetLastPage, KeepLastPage };
    void Restart(TLastPage lastPage = ForgetLastPage);
    // One session that opens, saves and closes the client: the demo archive
    // holds the entries only, and the first recalculation stores the
    // figures derived from them, so afterwards the archive holds the return
    // as this program saves it. A new session follows.
    void FirstSession();

    QMainWindow* Window() const { return FWindow.get(); }
    QMenuBar* MainMenu() const { return FMenu; }
    QToolBar* Other() const { return FOther; }
    QWidget* SidePanel() const { return FSide; }

    // The messages of the host since the last call, joined by new lines.
    QString TakeMessages();

    // Print Preview walked as the preparer walks it, a click on each line of
    // the side list from the first to the last: each page shown that is not
    // the page as it prints, by its place in the list, description and why.
    QStringList PreviewPagesNotAsPrinted(TfmSide& side);

private:
    void HandOverControls();

    TControls FControls;
    bool FMadeFederalForms = false;
    std::unique_ptr<TDmCommon> FCommon;
    std::unique_ptr<QMainWindow> FWindow;
    QMenuBar* FMenu = nullptr;
    QToolBar* FOther = nullptr;
    QToolBar* FTools = nullptr;
    QWidget* FSide = nullptr;
};

// An item of a menu bar's menus by object name (a module's items merged into
// the main window's menu bar are found there); none when there is none.
QAction* MergedItem(QMenuBar* menu, const QString& name);
