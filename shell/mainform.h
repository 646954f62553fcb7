#pragma once
// The main window: the one window the shell owns. It holds the controls in
// which the host shows everything else (menu bar, tool bars, side panel, the
// page control of input pages, status panel, state selector), hands them and
// its callbacks to TaxApi when it is created, starts the host with the
// manager program when it is shown, and from then on answers the callbacks,
// the keyboard, the state selector, its timer and its own close.

#include "shell/SysMenu.h"

#include <QChar>

#include <functional>
#include <memory>

class QComboBox;
class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QScrollArea;
class QSplitter;
class QTimer;
class QToolBar;
class QToolButton;
class TClientZipFile;
class TFmSplash;
class TQoPageFormControl;
class TQoTabSheet;

// What the keyboard asks of a bound edit: the run-time library's bound edits
// answer (their Up/Down neighbours and their F11 detail action).
struct TBoundEditKeys {
    // The control above (up) or below the edit; none when it names none.
    std::function<QWidget*(QWidget* edit, bool up)> Neighbour;
    // Runs the edit's detail action (F11); false when it has none.
    std::function<bool(QWidget* edit)> EnterDetail;
};
extern TBoundEditKeys BoundEditKeys;

class TfmParven : public TFmSysMenu {
public:
    // edition: 'N' (Parven24) or 'Y' (ParvenBE24).
    explicit TfmParven(QChar edition, TFmSplash* splash = nullptr, QWidget* parent = nullptr);
    ~TfmParven() override;

    // ---- controls handed to the host
    QWidget* Shader1;        // header band
    QWidget* AdvDockPanel1;  // holds the menu bar
    QWidget* tbMenu;
    QMenuBar* xMainMenu1;
    QToolBar* pnOther;
    QToolBar* pnTools;
    QComboBox* cmStateCombo;
    QWidget* pnSide;
    QSplitter* Splitter1;
    TQoPageFormControl* pcInput;
    QWidget* pnStatus;
    QTimer* ToolbuttonTimer;
    // The program's own menus: Exit while no module's File menu is merged,
    // and About.
    QMenu* mnFile;
    QMenu* mnHelp;

    // ---- zoom memories, for the life of the process
    int ppZoom = 100;  // ordinary zoomable pages and every input page
    int pcZoom = 175;  // the depreciation module's own zoomable pages

    // ---- callbacks
    bool CanLeavePage(QObject* argument);
    void RefreshActivePage();
    void ChangeZoom(int direction);

    // ---- the keyboard (key preview of the whole window)
    // Answer whether the key is swallowed.
    bool FormKeyDown(QKeyEvent* event);
    bool FormKeyPress(QKeyEvent* event);
    // Moves the focus along the tab order to the next control the move may
    // land on; stops where it started when there is none.
    void MoveFocus(bool forward, bool enteredByEnter);

    // The program of the open client's return; raises Exception "Unknown
    // client type" for a client type without one.
    static int ClientProgram();

    void LayoutTools();
    void cmStateComboClick();
    void cmStateComboSelect();
    void ToolbuttonTimerTimer();
    void SneekButtonClick();
    void ShowAbout();
    // Gives the shown side panel the preparer's width, else the width of
    // its page names.
    void FitSidePanel();
    // The side list width the user chose (0: none yet).
    static int SideListWidth();

    QChar Edition() const { return FEdition; }
    // The memory the active page zooms by.
    int& ZoomMemory(TQoTabSheet* sheet);
    // Applies the sheet's memory to it and keeps what the panel made of it.
    void ZoomByMemory(TQoTabSheet* sheet);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void FormCreate(TFmSplash* splash);
    void FormShow();
    void FormClose(QCloseEvent* event);
    void SaveStateSetting();
    bool HandleKey(QKeyEvent* event);
    void PageVertically(bool down);
    void ScrollBoxBy(int dx, int dy);
    QScrollArea* ActiveScrollBox() const;
    QToolButton* SalesTaxTool() const;
    QToolButton* TangibleTool() const;
    void ShowError(const QString& message);
    void ArrangeShellMenus();
    void SaveSideListWidth();

    QChar FEdition;
    std::unique_ptr<TClientZipFile> FClZip;
    // The page zoom keys' handler before this window took them.
    std::function<void(QWidget*, int)> FOldZoomHandler;
    bool AlreadyClosing = false;
    bool FShown = false;
    // Closing because nobody signed in: nothing is stored.
    bool FClosingWithoutPreparer = false;
    bool FLayoutToolsPending = false;
    bool FArrangePending = false;
    // The preparer moved the splitter: the width is theirs to keep.
    bool FSideWidthChosen = false;
    QAction* FStateComboAction = nullptr;
};

extern TfmParven* fmParven;
