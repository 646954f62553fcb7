#pragma once
// The host's application object (one instance, TaxApi). The shell hands it the
// main window's controls and callbacks and starts it with the manager program;
// from then on it drives: it signs a preparer in, lists the clients, opens a
// client in its program's module, shows pages, and shuts down.

#include "host/app/Programs.h"
#include "host/app/Year.h"

#include <QDate>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

class QComboBox;
class QMainWindow;
class QMenuBar;
class QSplitter;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;
class TBackStack;
class TFirmInfo;
class TPackage;
class TPageForm;
class TPrmFile;
class TQoPageFormControl;
class TQoformInfo;
class TReturn;

// The main window's controls the host works in.
struct TMainControls {
    QMenuBar* MainMenu = nullptr;       // xMainMenu1: module menus merge into it
    QToolBar* Tools = nullptr;          // pnTools: state selector and state tool buttons
    QTimer* ToolButtonTimer = nullptr;  // resets tool buttons' hover state
    QToolBar* Other = nullptr;          // pnOther: the host's general tool buttons
    QWidget* MenuBar = nullptr;         // tbMenu
    QWidget* Header = nullptr;          // Shader1
    QWidget* SidePanel = nullptr;       // pnSide: the open module's side list
    QSplitter* Splitter = nullptr;
    QComboBox* StateCombo = nullptr;    // cmStateCombo
    QWidget* StatusPanel = nullptr;     // pnStatus
    QWidget* Splash = nullptr;          // taken down by the host once it is up
    QMainWindow* MainForm = nullptr;
};

// The main window's answers to the host.
struct TShellCallbacks {
    // Runs the active page's leave checks; true when it may be left.
    std::function<bool(QObject* argument)> CanLeavePage;
    std::function<void()> RefreshActivePage;
    // > 0 zooms in, otherwise out.
    std::function<void(int direction)> ChangeZoom;
    std::function<void(QObject*)> NoOpCallback1;
    std::function<void(QObject*, QObject*)> NoOpCallback2;
};

class TTaxInterface : public QObject {
public:
    TTaxInterface();
    ~TTaxInterface() override;

    // ---- the shell's hand-over
    void SetBusinessEdition(QChar edition);  // 'N' or 'Y'
    QChar BusinessEdition() const { return FEdition; }
    bool IsBusinessEdition() const { return FEdition == u'Y'; }
    void SetPageControl(TQoPageFormControl* control) { FPageControl = control; }
    TQoPageFormControl* PageControl() const { return FPageControl; }
    void SetMainControls(const TMainControls& controls);
    const TMainControls& MainControls() const { return FControls; }
    void SetCallbacks(const TShellCallbacks& callbacks) { FCallbacks = callbacks; }
    const TShellCallbacks& Callbacks() const { return FCallbacks; }
    // Cleared by the shell at the end of its hand-over.
    bool HandOverPending = true;
    // The host's reference that lets leaving the depreciation module return
    // to the client's own program.
    QObject* ReturnToClientProgram = nullptr;
    // Pages shown inside scroll boxes.
    bool ScrollBoxMode = false;

    // ---- starting and stopping
    // Starts the host with a manager program (12, or 14 in the business
    // edition): signs a preparer in and shows the client list. With no
    // preparer signed in the shell closes.
    void Initialize2(int program);
    void Shutdown();

    // ---- the preparer
    const QString& CurrentPreparer() const { return FPreparer; }
    void SetCurrentPreparer(const QString& code) { FPreparer = code; }
    // The preparers' settings file (INI, a section per preparer code).
    QString GetPreparerIniFile() const;
    TFirmInfo* FirmInfo() const { return FFirmInfo.get(); }

    // ---- folders: PARVEN_DATA_DIR or the user's data location
    QString DataFolder() const;
    QString ClientFolder() const;  // DataFolder()/clients
    QString TempFolder() const;    // a folder of this process, removed at shutdown
    QString UserFolder() const;    // the preparer's own files (reports, queries)
    // The product's settings file (INI).
    QString ProductIniFile() const;

    // ---- years
    TYear GetTaxYear() const { return FTaxYear; }
    TYear GetReturnYear() const { return FReturnYear; }
    TYear GetProcessingYear() const { return FProcessingYear; }
    void SetReturnYear(int year) { FReturnYear = year; }

    // ---- programs and packages
    TPackage* GetPack(int program);  // null for a number outside the table
    // The return object of a loaded module by its module name, else null.
    TReturn* ReturnNamed(const QString& moduleName);
    TPackage* ActivePackage() const { return FActivePackage; }
    void SetActivePackage(TPackage* package);
    int GetActiveProgram() const;
    void SetActiveProgram(int program);
    void SetManagerActive();
    void UpdateLastProgramPage(int program);
    bool IsSalesTaxPackage(int program) const { return false; }
    bool IsTangiblePackage(int program) const { return false; }
    int GetNumberOfStatePrograms() const { return 0; }

    // ---- the client
    // Opens a client (its permanent file) in the program of its client type:
    // loads the module, checks the client out and starts its return. A
    // program without a module, or a client checked out elsewhere, is refused
    // with a message; nothing stays half open.
    void OpenClient(const QString& clientFile);
    // Leaves the open client's return (it saves and checks the client in);
    // false when the return refuses to close.
    bool CloseClient();
    QChar GetClType() const;
    QString GetClName() const;
    QString GetClFile() const;  // folder and base name of the client
    QDate GetFYEnd() const;
    void SetTempClFile(const QString& clientFile);
    TPrmFile* PrmFile() const { return FPrmFile.get(); }
    void SetOrganizersActive(bool active) { FOrganizersActive = active; }
    bool OrganizersActive() const { return FOrganizersActive; }

    // ---- pages
    void SetActivePage(TQoformInfo* page);
    TQoformInfo* ActivePage() const { return FActivePage; }
    // The shown page form of a class, none when it is not shown.
    TPageForm* FormByClass(const QString& className) const;
    // Runs the active page's exit checks.
    void MakeExit();
    void PrevPage();
    void NextPage();
    TBackStack* BackStack() const { return FBackStack.get(); }
    void SetUseSidePanel(bool use);

    // ---- tool buttons by name ("BM_BACK", "BM_SAVE", "BM_PRINT", "BM_CALC" ...)
    QToolButton* GetTool(const QString& name);
    QToolButton* GetToolByProgramID(int program);
    void RemoveTool(const QString& name);

    // ---- menus: a module's menu bar merges into the main menu
    void Merge(QMenuBar* moduleMenu);
    void UnMerge(QMenuBar* moduleMenu);

    // ---- the state selector
    QString GetSelectedState() const { return FSelectedState; }
    void SetSelectedStateFullName(const QString& name);
    void UpdateStateToolButtons() {}
    void SlotChange() {}

    // ---- messages to the preparer (information, warning, error)
    enum class TMessageKind { Information, Warning, Error };
    // Shown in a message box; tests replace it to see what was said.
    std::function<void(TMessageKind, const QString&)> ShowMessage;
    // A yes/no question; tests replace it.
    std::function<bool(const QString&)> Confirm;

private:
    QChar FEdition = u'N';
    QPointer<TQoPageFormControl> FPageControl;
    TMainControls FControls;
    TShellCallbacks FCallbacks;
    QString FPreparer;
    std::unique_ptr<TFirmInfo> FFirmInfo;
    std::unique_ptr<TPrmFile> FPrmFile;
    std::unique_ptr<TBackStack> FBackStack;
    TYear FTaxYear{2024};
    TYear FReturnYear{2024};
    TYear FProcessingYear{2025};
    std::map<int, std::unique_ptr<TPackage>> FPackages;
    TPackage* FActivePackage = nullptr;
    TQoformInfo* FActivePage = nullptr;
    QString FSelectedState;
    bool FOrganizersActive = false;
    mutable QString FTempFolder;
    std::map<QString, QToolButton*> FTools;
};

extern TTaxInterface* TaxApi;
