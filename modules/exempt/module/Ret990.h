#pragma once
// The exempt-organization return object. The host drives a 990 client only
// through it: starting the client, loading, recalculating and saving its data
// file, the input pages and their navigation, the print list, leaving and
// closing. The client's data lives in the main data module DmNClc, which the
// return object has the host build on its loader thread, and in the 990-T
// module Dm990T; the return object keeps none itself.
//
// The library's entries (C linkage): PackageInitialize makes the 990-T data
// module, the return object and registers the module's classes with the host;
// GetReturn hands out the return object; PackageFinalize undoes it all. Each
// runs its work once however often it is called.

#include "host/app/Return.h"

#include <QSet>
#include <QString>

#include <functional>
#include <vector>

class QWidget;
class TFmMenuVelmo;
class TNDescriptors;
class TPrintReturnSetup;
class TfmSide;
class TControlledDataModule;

class T990Return final : public TReturn {
public:
    T990Return();
    ~T990Return() override;

    // ---- the host's operations
    void SetupInputForms() override;
    void SetActivePage(TQoformInfo* page) override;
    void Start() override;
    void Close() override;
    bool CanClose() override;
    void CleanUp(int dosOrZipFormat) override;
    bool GetLoaded() override;
    void LoadDataFile() override;
    void LoadAndRecalc(const QString& id) override;
    // Carries the client into next year's folder (Ret990Roll.cpp).
    void Rollover(const QString& first, const QString& folder, const QString& third) override;
    void SaveDataFile(int dosOrZipFormat) override;
    void UpdatePrintList() override;
    void FirstPage() override;
    void LastPage() override;
    void NextPage() override;
    void PrevPage() override;
    void RedoFormsMenu() override;
    void Recalculate() override;
    bool HasPrintPreview() const override { return true; }
    void DoPrintPreview() override;
    std::vector<TQoformInfo*> PreviewPages() override { return PrintListPages(); }
    // Back on the input pages, as the side list's own Input tab goes.
    void DoUserInput() override;

    // ---- input pages and navigation
    // The input list of the current client: its pages by return kind, year
    // and what is in use, in the order the preparer walks them.
    std::vector<TQoformInfo*> GetInputScreens() const;
    // Reopens the page last used, named by the host's page set-up text (its
    // first line is the page's class); false when no input or detail page
    // of that class exists.
    bool SetLastProgramPage(const QString& text);
    // The 990/990-T button: down makes the return a 990-T.
    void Toggle990TClick(bool down);
    void ShowToolBarButtons();
    void RemoveToolBarButtons();
    // Prints the print page selected in the side list.
    void PrintOneForm();

    // ---- parts of Start and loading
    void CreateMenu();
    void ReadDepreciationBridge();
    void SetPermanentFileInfo();
    void SetFirmInformation();
    void SetPreparerAndFirmElements(QObject* sender);

    // ---- the constructor's callbacks
    // After every save: the 990's and the 990-T's due and extended due
    // dates go into the client's permanent file.
    void SetReturnDueDates(QObject* sender);
    // The date bump-up: the return of this year with its dates one year on,
    // saved under folder.
    void BumpUpDates(const QString& folder);
    // The host leaves the federal forms' shared module alone.
    bool SkipDataMoudle(const TControlledDataModule* module) const;
    // Loads and recalculates the data file without a page; the file's time
    // stamp, -1 when there was none.
    qint64 RollLoadDataFile();

    // ---- the print list and printing (Ret990Print.cpp)
    void Update990List();
    // `sent`: the documents the return's e-file sends, by tag; their forms
    // print whether or not their pages hold an entry.
    void Update990TList(const QSet<QString>& sent);
    void UpdateWorksheetList();
    // "990T - Return", "990T - Extension", "990 - Return", "990 - Extension".
    void UpdateBatchList() override;
    // Prints the return ("0", "2": all but the bill) or its extension ("1",
    // "3": the Form 8868 pages) of the list built, once; other entries print
    // nothing.
    void BatchPrintForm(const QString& entry) override;
    // With SetPrintDate the client's permanent information records that the
    // 990 or 990-T was printed (at its first page) and an 8868 page marks
    // its extension row printed.
    void PrintForm(TQoformInfo* page, bool SetPrintDate) override;
    // Prints, in list order, every page with a copy left, once, and uses one
    // copy of it up; the worksheets get their divider once.
    void PrintAll(bool FirstCopy);
    // Prints the page once when it has a copy left, and uses that copy up.
    void PrintOutPageToPrinter(TQoformInfo* Sender);
    // Every page of the print list gets value copies.
    void SetCopies(int value);
    // A PDF of the return: one copy of each page but the letters, the bill
    // and the Form 8868 pages. Of the extension: the Form 8868 pages only.
    void Set990and990TPDFReturnCopies(TPrintReturnSetup* setup);
    void Set8868PDFReturnCopies(TPrintReturnSetup* setup);
    // The 990-T worksheets and the two Schedule D worksheets.
    static bool IsWorksheet(const TQoformInfo* page);
    // The Form 8868 and its supplemental pages.
    static bool Is8868Page(const TQoformInfo* page);
    // Before page: the divider sheet ahead of the first worksheet of a run.
    void PrintwsDivider(TQoformInfo* Sender);
    void SetWorksheetCopies(int value);
    // The letters take the day they print when the preparer dates letters.
    void UpdateLettersWithPrintDate();

    // The kind of return a PDF is being made of ("8868" for the extension);
    // empty otherwise.
    QString WhichReturn;
    // Whether the return changed since it was loaded, as the last close found.
    bool StatusTickled() const { return FStatusTickled; }
    // Whether the client's data file could not be read when the client was
    // opened. Such a return is never saved: saving would put whatever is
    // left over the data the archive still holds.
    bool LoadFailed() const { return FLoadFailed; }

    TNDescriptors* Forms() const { return FForms; }
    TfmSide* SideList() const;

    // The data file: client file + two-digit tax year + the program letter.
    static QString DataFileName();
    // Client file + two-digit tax year: what the client's other files of
    // the year are named after.
    static QString DataFileBase();

private:
    void DoLoading();
    // The guarded load and recalculation of Start.
    void LoadAndRecalculate();
    QString ArchiveName() const;
    void ShowTool(const QString& name, const QString& hint, std::function<void()> onClick);
    void UpdatePrintPageButtons();
    // The print buttons follow the print commands of the menu.
    void UpdatePrintButtons();
    void SetCaption();
    // The federal Form 4797 and every Form 4562, before the return's figures.
    void CalculateDepreciation();
    // The extension row of the batch's program exists and is filed.
    void MarkExtensionFiled();
    // The status window's further returns: the 990-T when it reports figures.
    QString OtherReturnsOnClose() const;
    void BumpDataModuleDates();
    // The data files saved at the close: the return (its 990-T with it)
    // and the client's Forms 3115.
    std::vector<TCalcFile*> FilesSaved() const;

    // The worksheet divider went out in this print run.
    bool FDividerPrinted = false;
    TNDescriptors* FForms = nullptr;
    bool FStatusTickled = false;
    bool FLoadFailed = false;
    bool FStarting = false;
    bool FButtonsShown = false;
};

// The module's return object while the library is loaded. Kept inside the
// library: the depreciation module's library has a global of the same name,
// and a program that loads both must not have one write the other's.
extern Q_DECL_HIDDEN T990Return* AReturn;

extern "C" {
// The library's entries, as the host resolves them.
Q_DECL_EXPORT void PackageInitialize();
Q_DECL_EXPORT TReturn* GetReturn();
Q_DECL_EXPORT void PackageFinalize();
}

// Page classes of the module, registered with the host when the library
// starts and withdrawn when it ends. A page unit declares its class with a
// static TVelmoClass.
struct TVelmoClass {
    TVelmoClass(const char16_t* name, std::function<QWidget*(QWidget*)> factory);
};
