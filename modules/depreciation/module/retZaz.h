#pragma once
// The depreciation return object. The host drives a client's depreciation
// through it, and the other returns reach it through the host (program 10)
// to refresh the client's depreciation and the federal Form 4562 bridge
// before they read the bridge: LoadAndRecalc("FedStart"). The client's data
// lives in the data module DmDClc, which the host builds on its loader
// thread, and the bridge in the federal Form 4562 module; the return object
// keeps none itself.
//
// A preparer works in the module between Start and Close: the summary page
// first, the module menu merged into the host's, the module's tool buttons
// and its side list. CanClose is where the client's changes are saved.
// Printing runs through the module's reports: the print list of the
// printing group the report page chose, previewed in the side list with a
// page chooser on the tool bar, and printed a page or the whole list at a
// time. The return object is the print layer's frame while a client is open.
//
// The library's entries (C linkage): PackageInitialize makes the return
// object (which starts the loader), GetReturn hands it out, PackageFinalize
// undoes it all. Each runs its work once however often it is called.

#include "host/app/Return.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include <QString>

#include <functional>
#include <memory>

class TDmDClc;
namespace Skarbo {
class TfmSide;
}
class TZazBridgeAccess;
class TZazContext;
class TclcZaz;
class Tdm4562;

class TZazReturn final : public TReturn, public IZazPrintFrame {
public:
    TZazReturn();
    ~TZazReturn() override;

    // ---- the host's operations
    // Opens the host's current client in the module, always on the
    // summary page.
    void Start() override;
    // Saves the client's changes (unless the preparer quit without saving
    // or the data file could not be read); false when the page shown
    // refuses to be left. Raises when every asset group vanished while the
    // client was open, saving nothing.
    bool CanClose() override;
    // Takes the module's forms, menu and tool buttons off the host.
    void Close() override;
    void SetActivePage(TQoformInfo* page) override;
    // In print preview the first print page, else the report page.
    void FirstPage() override;
    void LastPage() override {}
    void NextPage() override {}
    void PrevPage() override {}
    bool GetLoaded() override;
    void CleanUp(int dosOrZipFormat) override;
    void LoadDataFile() override;
    // Loads and recalculates the client's register and its Form 4562
    // figures. "FedStart" (the other returns' refresh) shows the progress
    // window, can be aborted, and saves the data file and the bridge; it
    // stops before anything when the bridge cannot be read or is closed
    // (status "C"). Any other identifier recalculates silently, saving nothing.
    void LoadAndRecalc(const QString& id) override;
    void SaveDataFile(int dosOrZipFormat) override;
    // Writes the bridge when it changed, with the register's Form 4797
    // items and sales as they now stand: the returns take them from there.
    void SaveBridge(bool rollingOver);

    // ---- pages, buttons and the menu
    // The back tool button: the previous page of the back stack.
    void OnBackClick();
    // Leaves print preview for the input pages.
    void GotoInputForms();
    // The tax form the report page chose to preview; none when none was.
    TQoformInfo* GetInitialTaxForm() const;
    void ShowToolBarButtons();
    void RemoveToolBarButtons();
    // Shows a host tool button with its hint and handler; what the handler
    // raises is shown to the preparer.
    void ShowTool(const QString& name, const QString& hint, bool enabled, std::function<void()> onClick);
    void CreateMenu();
    Skarbo::TfmSide* SideList() const;
    // Set by "Quit without Saving": the close drops the changes. Start clears it.
    bool Quitting = false;
    // The print-list index of the tax form the report page chose for
    // preview; negative for none.
    int PreviewFormIndex = -1;
    // The client's data file could not be read when the client was opened:
    // the module holds what was left, and saving it would replace the
    // client's data in the archive. Such a return is never saved.
    bool LoadFailed() const { return FLoadFailed; }

    // ---- parts of loading
    // Loads the bridge for the client (the shared part of Start and
    // LoadAndRecalc); false when the bridge could not be read, which the
    // preparer has been told. A client without a bridge has an empty one.
    bool LoadBridge();
    // The bridge for rollover and the date bump-up.
    void ReadDepreciationBridge();
    // Some Form 4562 activity of the client has a form in the bridge.
    bool HasActivitiesDefined();
    // The engine set up for the client: tangible-property locations, the
    // year table with its short-year information, the screen book.
    void InitClient();
    // InitClient, the client's print state (DPrint, whose company line heads
    // the caption and every report), the current group, the menu's "Go to"
    // items and activities, the caption.
    void InitializeClient();
    // The guard against saving a register that lost its groups when the
    // archive holds a backup of a large file: true when the preparer chose
    // not to save.
    bool CheckForNoAssets();
    // The client's permanent information to the federal forms.
    void HandClientToFederalForms();
    // The register's Form 4797 feed: the federal forms recompute what they hold.
    void CalculateAllSchedules();
    // Every asset and book of the register, and the totals Form 4562 needs.
    void RecalcAll();
    // The Form 4562 figures of every activity form from the register.
    void CalculateDepreciation4562s();

    // The data file: client file + two-digit tax year + the program letter.
    static QString DataFileName();
    // The loose bridge file: client file + two-digit tax year + "B".
    static QString BridgeFileName();

    // The engine over the current data module and Form 4562 module; made
    // when first needed and again when either changed.
    TZazContext& Context();
    TZazBridgeAccess& BridgeAccess();
    TclcZaz& BookTotals();

private:
    void DoLoading();
    // The guarded load and recalculation of Start and LoadAndRecalc; false
    // when it stopped before recalculating (FedStart only).
    bool LoadAndCompute(bool fedStart);
    void UpdatePrintPageButtons();
    void SetCaption();
    void RestoreCaption();
    bool FLoadFailed = false;
    bool FBridgeFailed = false;
    bool FButtonsShown = false;
    bool FCaptionSet = false;
    QString FOldDisplayName;
    QString FOldTitle;
    void MakeEngine();
    // The host's facts about the client, into the data module and the engine.
    void SetHostFacts();

    // ==== printing (retZazPrint.cpp) ====
public:
    // Rebuilds the print list for the printing group the preparer chose;
    // bAll is not used (the base list never holds every form).
    void UpdatePrintList() override;
    void UpdatePrintList(bool bAll);
    // Prints one page on the current print job; FirstCopy is not used.
    void PrintForm(TQoformInfo* fi, bool FirstCopy) override;
    // Prints every page of the print list with a copy left, once, using up one copy.
    void PrintAll(bool FirstCopy);
    void SetCopies(int val);
    void BatchPrintForm(const QString& name) override;
    bool HasPrintPreview() const override { return true; }
    void DoPrintPreview() override;
    // The preview's page chooser on the frame's tool bar.
    void ShowPrintSelectionCombo(bool Show);
    void PrintPreviewComboBoxClick(QObject* Sender);
    void SetPrintPreviewComboText(int index);
    // The one-page print button: the side list's selected page.
    void PrintOneForm(QObject* Sender);

    // ---- the print layer's frame: the side list, the menu and the tool bar
    bool ShowPrintPreview() override;
    int PreviewIndex() const override;
    void SelectPreviewIndex(int index) override;
    void PrintOnePage() override;
    void EnableDialogs(bool enabled) override;
    QWidget* ToolPanel() override;
    QWidget* PrintFormButton() override;

    // ================================================================
    // Year-end rollover and date bump-up (retZazRoll.cpp)
public:
    // Carries the host's current client into the next year's folder
    // OutputPath: the closing year recomputed, each kept book's depreciation
    // moved into its prior depreciation, the assets disposed of in the year
    // dropped, and the next year's data file (with the old file's date) and
    // bridge written there, with the list of disposed assets a tangible
    // property return must report. The host's client file is left on the
    // next year's client. InputPath and EntityName are the host's.
    void Rollover(const QString& InputPath, const QString& OutputPath, const QString& EntityName) override;
    // The date bump-up callback: a copy of the client's depreciation in the
    // folder Path, its acquisition and sale dates moved on one year.
    void BumpUpZazDates(const QString& Path);

private:
    // The closing year as it stands: the bridge and the register read,
    // every book recalculated and the Form 4562 figures computed. Answers
    // the data file's date, -1 for a client without one.
    int LoadForYearEnd();
    // Hands the host the date bump-up callback while the object is made.
    bool HandBumpUpToHost();
    bool FBumpUpHanded = HandBumpUpToHost();
};

// The module's return object while the library is loaded. Kept inside the
// library: the 990 module's library has a global of the same name, and a
// program that loads both must not have one write the other's.
extern Q_DECL_HIDDEN TZazReturn* AReturn;

extern "C" {
// The library's entries, as the host resolves them.
Q_DECL_EXPORT void PackageInitialize();
Q_DECL_EXPORT TReturn* GetReturn();
Q_DECL_EXPORT void PackageFinalize();
}
