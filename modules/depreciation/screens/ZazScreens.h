#pragma once
// What the depreciation module's screens, its menu and its return object
// know of each other. Pages are made by the host from their descriptors and
// dialogs by class name, so no screen includes another: the menu reaches the
// shown summary and grid pages through the interfaces below, the pages reach
// the menu through IZazMenu, and a dialog gets what it needs in a
// TZazDialogParam and answers through it.

#include <QEvent>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;
class TQoformInfo;

// The window messages the module's forms post to each other, as Qt events:
// the module's start asks the summary page for the initial Form 4562 set-up,
// and the grid page asks itself to put the cursor on a diagnostic once its
// activation is over.
inline constexpr QEvent::Type QO_SETUPINITIALACTIVITIES = QEvent::Type(QEvent::User + 1128);
inline constexpr QEvent::Type QO_PLACEDIAGNOSTICCURSOR = QEvent::Type(QEvent::User + 1129);

// ---------------------------------------------------------------- pages

// The page descriptors of the depreciation data module, made once for the
// life of the library (the host's page list holds them by address).
struct TZazPageDescriptors {
    TQoformInfo* InputSummary = nullptr;       // "TFmZazSummary"
    TQoformInfo* InputGrid = nullptr;          // "TFmZazGrid"
    TQoformInfo* InputReportDesign = nullptr;  // "TFmReportDesign"
    TQoformInfo* InputReports = nullptr;       // "TFmPrintZaz", "Print Reports"
    TQoformInfo* InputQueryDesign = nullptr;   // "TFmQueryDesign"
    TQoformInfo* InputForm4797 = nullptr;      // "TFm4797Mgt", "4797 Mgt"
    TQoformInfo* DummyPage1 = nullptr;         // "TFmDummyD": nothing opens it
    TQoformInfo* Print4562Sum = nullptr;       // "Form 4562 - Section 179 Summary"
    TQoformInfo* Print47971 = nullptr;         // "Form 4797 - Pg 1"
};
TZazPageDescriptors& ZazPages();
void FreeZazPages();

// The summary page while the host holds it.
class IZazSummaryPage {
public:
    virtual ~IZazSummaryPage() = default;
    virtual void UpdateBooks() = 0;
    virtual void UpdateGroups() = 0;
    // The group buttons and pop-up items follow whether a group exists.
    virtual void EnableGroupButtons(bool enabled) = 0;
};

// The asset grid page while the host holds it.
class IZazGridPage {
public:
    virtual ~IZazGridPage() = default;
    // Fills the grid from the current group; with PositionCursor the cursor
    // goes back to the row of the cursor target.
    virtual void UpdateGridGroup(bool PositionCursor) = 0;
    // Writes the grid back into the current group.
    virtual void UpdateAssetGroup() = 0;
    virtual void UpdateBooks() = 0;
    virtual void UpdateGroups() = 0;
    virtual void ChangePage() = 0;
    virtual void SyncGridFields() = 0;
    // The row the cursor returns to at the next fill: the current row's
    // description and acquisition date.
    virtual void RememberCurrentRow() = 0;
    // The page's activation again (the grid is refilled).
    virtual void Reactivate() = 0;
    // The grid's tab control has tabs; its change handler.
    virtual int TabCount() const = 0;
    virtual void TabChanged() = 0;
    virtual void mnNewRecordClick() = 0;
    virtual void mnRecordViewClick() = 0;
    virtual void sbDeleteClick() = 0;
};

// The descriptor's page form as that page, none while the host holds none
// or it is another page.
IZazSummaryPage* ZazSummaryPage();
IZazGridPage* ZazGridPage();
// The host's active page is the descriptor's.
bool ZazPageActive(const TQoformInfo* descriptor);

// ---------------------------------------------------------------- the menu

// The module menu's commands the pages and dialogs call.
class IZazMenu {
public:
    virtual ~IZazMenu() = default;
    virtual void ShowAssetButtonsOnToolbar(bool Value) = 0;
    virtual void EnableGroupMaintenance() = 0;
    virtual void CloseForms(bool CloseDiagnostics) = 0;
    virtual void mnSummaryClick() = 0;
    virtual void mnNewAssetGroupClick() = 0;
    virtual void mnGroupMaintenanceClick() = 0;
    virtual void mnMoveAssetClick() = 0;
    virtual void mnViewFieldsClick() = 0;
    // Returns to the previous page (the back tool button's action).
    virtual void OnBackClick() = 0;
    virtual bool BackEnabled() const = 0;
};
// The menu form once the return object made it; none before (a page shown
// by a test alone then does without it).
IZazMenu* ZazMenu();
void SetZazMenu(IZazMenu* menu);

// ---------------------------------------------------------------- dialogs

// Registered by class name; shown with ShowZazDialog. Each dialog reads the
// fields its caller sets and writes back the ones it answers.
class TZazDialogParam : public QObject {
public:
    // TFmDgAsset: the asset's row, negative for a new asset; answers the row
    // the dialog ended on and whether it made a new asset it still holds.
    int recnum = -1;
    bool IsNew = false;
    // TFmDgGroup: a new group's row was appended and made current.
    bool NewGroup = false;
    // TFmDgDOptions: the tab to show first, by the menu item's tag.
    int Tab = 1;
    // TFmDg4562Setup: Cancel may be chosen.
    bool CancelEnabled = true;
};

// Creates the dialog class registered under the name, hands it the
// parameters, shows it modally and frees it; answers its modal result. The
// caller keeps the parameters and reads what the dialog answered.
int ShowZazDialog(const QString& className, TZazDialogParam& param, QWidget* owner = nullptr);

// ---------------------------------------------------------------- classes

// Page and dialog classes of the module, registered with the host when the
// library starts and withdrawn when it ends. A unit declares its class with
// a static TSkarboClass:
//   static const TSkarboClass reg(u"TFmDgGroup", [](QWidget* p) { return new TFmDgGroup(p); });
struct TSkarboClass {
    TSkarboClass(const char16_t* name, std::function<QWidget*(QWidget*)> factory);
};
void RegisterSkarboClasses();
void UnRegisterSkarboClasses();

// ---------------------------------------------------------------- diagnostics

// The asset-grid row the grid page puts its cursor on once it is active
// after the diagnostics dialog's jump (the asset's index plus one, for the
// grid's heading row); -1 when no jump is pending. The grid page sets it
// back to -1 when it has placed the cursor. The dialog says while it is open.
int& ZazDiagnosticsRow();
bool ZazDiagnosticsOpen();
void SetZazDiagnosticsOpen(bool open);

// A dialog's push button: named, and not the default Enter takes, so that
// Enter moves on from field to field.
class QPushButton;
QPushButton* ZazDialogButton(QWidget* owner, const QString& name, const QString& caption);

// ---------------------------------------------------------------- the grid's field list

// The columns the asset grid shows when the preparer chose none.
inline constexpr char16_t ZazDefaultGridList[] = u"~Desc~DateAcq~Cost~Type~Method~Life~Sec179~Prior~Clc~Ovr~";
// Whether a grid field list names the token, as "~Token~" or "~Token$width";
// width receives the text after "$" up to the next "~", empty without one.
bool ZazGridListEntry(const QString& list, const QString& token, QString* width = nullptr);
// The preparer's grid field lists, section "Depreciation" of the settings
// file ("ActiveGrid", "InactiveGrid"): empty when missing; writing an empty
// list deletes the key.
QString ZazReadGridList(const QString& key);
void ZazWriteGridList(const QString& key, const QString& list);


// ---------------------------------------------------------------- printing

// What the return object's printing needs of the module's frame: the side
// list's preview of the print list, the menu's one-page print and dialogs,
// and the tool bar the preview's page chooser sits on. The frame registers
// itself once its menu and side list exist (SetZazPrintFrame) and withdraws
// at close (SetZazPrintFrame(nullptr)); without one, preview falls back to
// the host's print preview window.
class IZazPrintFrame {
public:
    virtual ~IZazPrintFrame() = default;
    // Switches the side list to the print list (rmPreview); answers whether
    // preview mode is on (false when the print list is empty, after the
    // side list said so).
    virtual bool ShowPrintPreview() = 0;
    // The side list's selected line in preview, -1 when none.
    virtual int PreviewIndex() const = 0;
    // Selects the line and runs the list's click handler (shows the page).
    virtual void SelectPreviewIndex(int index) = 0;
    // The menu's print of the side list's selected page ("BM_PFORM").
    virtual void PrintOnePage() = 0;
    virtual void EnableDialogs(bool enabled) = 0;
    // The tool bar (pnTools) and its one-page print button, none while
    // they do not exist.
    virtual QWidget* ToolPanel() = 0;
    virtual QWidget* PrintFormButton() = 0;
};
IZazPrintFrame* ZazPrintFrame();
void SetZazPrintFrame(IZazPrintFrame* frame);

// ---------------------------------------------------------------- the methods' pop-up

// The method boxes' pop-up menu ("&M - 200% MACRS" .. "&N - No Depreciation"):
// opened over a method box, it focuses the box, and the method chosen goes
// into it as if typed.
class QMenu;
class QAction;
class QPoint;
class TQoComboBox;
void AddZazMethodPopup(TQoComboBox* box);
// Tests choose from the pop-up in place of the preparer; answers the chooser
// replaced. An empty chooser brings the menu back.
using TZazMenuChooser = std::function<QAction*(QMenu& menu, const QPoint& at)>;
TZazMenuChooser SetZazMenuChooser(TZazMenuChooser chooser);
