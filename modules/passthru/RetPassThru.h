#pragma once
// The return object of a pass-through client (a partnership, client type
// "P", or an S corporation, "S"). This program prepares no 1065 or 1120-S
// return: it keeps the entity's Schedules K-2 and K-3 in its own data file
// (client file + two-digit tax year + "K") in the client's archive, opens on
// a general-information page and lists in its side list the K-2 and K-3 pages
// that the federal forms library registers as detail pages of "DmSchK2" and
// "DmSchK3". It saves, closes, reopens and rolls over like the other
// programs.
//
// The library's entries (C linkage): PackageInitialize registers the page
// classes, starts the foreign-reporting library and makes the return object;
// GetReturn hands it out; PackageFinalize undoes it all.

#include "host/app/Return.h"

#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;
class TfmSide;

class TPassThruReturn final : public TReturn {
public:
    TPassThruReturn();
    ~TPassThruReturn() override;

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
    void Rollover(const QString& inputPath, const QString& outputPath, const QString& entityName) override;
    void SaveDataFile(int dosOrZipFormat) override;
    void FirstPage() override;
    void LastPage() override;
    void NextPage() override;
    void PrevPage() override;
    void RedoFormsMenu() override;
    void Recalculate() override;
    // The print list: the K-2 pages of the client's form (Form 1065 for a
    // partnership, Form 1120-S for an S corporation).
    void UpdatePrintList() override;

    // The first page: the entity as its client record names it.
    TQoformInfo* InputGen = nullptr;
    // The K-2 and K-3 pages of the federal forms library taken in for the
    // open client, in their order.
    const std::vector<TQoformInfo*>& ScheduleK2K3Pages() const { return FRemotePages; }
    TfmSide* SideList() const;

    // The data file could not be read when the client was opened: it is
    // never saved, so the archive keeps the file as it was.
    bool LoadFailed() const { return FLoadFailed; }

    // "Print Return": the print dialog over the print list, to paper or
    // into a PDF file.
    void PrintReturn();
    // The program's menu, merged into the main window's while a client is
    // open; none before the first client.
    QMenuBar* Menu() const { return FMenu; }

    // Client file + two-digit tax year + the program's letter.
    static QString DataFileName();
    // "1065 K-2/K-3" for a partnership, "1120-S K-2/K-3" for an S
    // corporation: what the client list shows as the client's form.
    static QString FormOfClientType(QChar clientType);

private:
    void LoadAndRecalculate();
    // The entity's name, EIN, type and year end from the client record;
    // handed to the federal forms, whose pages print them.
    void SetPermanentFileInfo();
    void HandEntityToFederalForms();
    void SetReturnForm(QObject* sender);
    void TakeInRemotePages();
    void ShowToolBarButtons();
    void RemoveToolBarButtons();
    void SetCaption();
    void MergeMenu();
    void UnMergeMenu();

    std::vector<TQoformInfo*> FRemotePages;
    QPointer<QMenuBar> FMenu;
    bool FLoadFailed = false;
    bool FStatusTickled = false;
};

extern TPassThruReturn* AReturnPassThru;

// Page classes of the module, registered with the host by name when the
// library loads and withdrawn when it unloads.
struct TTovinClass {
    TTovinClass(const char16_t* name, std::function<QWidget*(QWidget*)> factory);
};
QStringList TovinClassNames();
