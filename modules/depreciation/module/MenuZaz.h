#pragma once
// The depreciation module menu: a page form that is never shown and holds the
// menu bar (MainMenu1) the return object merges into the host's main menu
// while a client is open. Its commands are also the module's tool buttons'.
// Dialogs and pages of the module are reached by class name; one this build
// does not have is reported to the preparer as not available.

#include "host/runtime/forms/PageForm.h"
#include "modules/depreciation/engine/clZazTotals.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

class TFmMenuZaz final : public TPageForm, public IZazMenu {
public:
    explicit TFmMenuZaz(QWidget* parent = nullptr);
    ~TFmMenuZaz() override;

    QMenuBar* MainMenu1;
    QMenu* mnFile;
    QAction* mnSave;
    QAction* mnPrint;
    QAction* mnQuitWithoutSaving;
    QAction* mnExit;
    QMenu* mnSetup;
    QAction* mnZazBooks;
    QAction* mnCalcOptions;
    QAction* mnSpecialAllowance;
    QAction* mnShortYearInfo;
    QAction* mnTangTransfer;
    QAction* mnActivitySetup;
    QMenu* mnCustomReports;
    QAction* DesignReports1;
    QAction* CustomQueries1;
    QAction* mnViewFields;
    QMenu* mnGroup;
    QAction* mnNewAssetGroup;
    QAction* mnGroupMaintenance;
    QAction* mnSummary;
    QMenu* mnGotoGroup;
    QMenu* mnAsset;
    QAction* mnNewAsset;
    QAction* AssetMaintenance1;
    QAction* mnDeleteRecord;
    QAction* mnMoveAsset;
    QMenu* mnDepreciationBook;
    QActionGroup* BookItems;
    QMenu* mnForms;
    QAction* mn4562;
    QAction* mnForm4797;
    QMenu* mnTools;
    QAction* mnCalculator;
    QAction* mnRecalcAll;
    QAction* mnViewDiagnostics;
    QAction* Import1;

    // The host merges the menus' own items: the item the preparer sees is
    // the item itself.
    QAction* GetMergedItem(QAction* item) const { return item; }

    // ---- what the return object and the pages call
    void ShowAssetButtonsOnToolbar(bool Value) override;
    void EnableGroupMaintenance() override;
    void CloseForms(bool CloseDiagnostics) override;
    void OnBackClick() override;
    bool BackEnabled() const override;
    // Print preview disables the commands that open dialogs.
    void EnableDialogs(bool Value);
    // Prints the print-list page at index (none for -1) on the printer the
    // host's print dialog chooses, as many copies as it says; the client is
    // saved first, as the Save command saves it.
    void PrintOnePage(int index);
    void InitMenuItems();
    // A "Go to" item for asset group index.
    void AddGroupMenuItem(int index);
    // The "Go to" items of every group, in group order.
    void RebuildGroupMenuItems();
    // When the grid page is shown: its current row is remembered and the
    // grid refilled from its group.
    void UpdateGridFromSchedule();
    // The diagnostics dialog while it is open.
    QWidget* DiagnosticsDialog() const { return FDiagnostics; }

    // ---- the commands
    void mnSaveClick();
    void mnPrintClick();
    void mnQuitWithoutSavingClick();
    // Leaves the register, saved, for the client list.
    void mnExitClick();
    // tag: the options dialog's tab (1 books, 2 calculation, 3 bonus, 4
    // short years, 6 tangible transfer).
    void mnSetupOptionsClick(int tag);
    void mnViewFieldsClick() override;
    void mnActivitySetupClick();
    void DesignCustomReport1Click();
    void mnDesignCustomPrintingQueryClick();
    void mnNewAssetGroupClick() override;
    void mnGroupMaintenanceClick() override;
    void mnSummaryClick() override;
    // The group whose description, without "&", is the caption's.
    void mnGotoGroupClick(const QString& caption);
    void mnNewAssetClick();
    void mnAssetMaintenanceClick();
    void mnDeleteRecordClick();
    void mnMoveAssetClick() override;
    // fromMenu: the "Form 4562" item itself, which recalculates first and
    // checks the Section 179 limit after.
    void mn4562Click(bool fromMenu);
    void mnForm4797Click();
    void mnCalculatorClick();
    void mnRecalcAllClick();
    void mnViewDiagnosticsClick();
    void Import1Click();

    // Recalculates every asset and book with the prompt, then the Form 4562 figures.
    static void RecalcEverything(TCalcsChangedPrompt prompt);

private:
    // Shows a dialog of the module by class name; false (the preparer told)
    // when this build has no such dialog.
    bool ShowDialog(const QString& className, const QString& caption, TZazDialogParam& param, int* result = nullptr);
    // Shows a page of the module; one this build cannot make is reported.
    void ShowPage(TQoformInfo* page, const QString& caption);
    void LeavePreview();
    void RefreshShownPage();
    void Guarded(const std::function<void()>& command);
    void SetFolderMenu(QMenu* menu, const QString& name, int group, int helpContext);

    QPointer<QWidget> FDiagnostics;
};

// The module's menu form: created by the return object's CreateMenu, once;
// none before. Named apart from the 990 module's menu, which a program loads beside it.
TFmMenuZaz* FmMenuZaz();
void SetFmMenuZaz(TFmMenuZaz* menu);

// The message for a command whose dialog or page this build does not have.
void ShowNotAvailable(const QString& what);
