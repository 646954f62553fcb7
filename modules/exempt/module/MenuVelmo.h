#pragma once
// The exempt-organization module menu: a page form that exists once for the
// life of the library and holds the menu bar (MainMenu1) whose menus the
// return object merges into the host's main menu while a client is open.
// Its commands act on the open return (AReturn).

#include "host/runtime/forms/PageForm.h"
#include "host/fedforms/efile/FedTransmit.h"
#include "host/runtime/util/Exceptions.h"

#include <QString>

#include <functional>

class IMEFEFileInfo;
class QAction;
class QMenu;
class QMenuBar;
class TFmPrDlg;
class TxmlReturn;
struct TPrintChoice;


class TFmMenuVelmo final : public TPageForm {
public:
    explicit TFmMenuVelmo(QWidget* parent = nullptr);
    ~TFmMenuVelmo() override;

    QMenuBar* MainMenu1;
    QMenu* mnFile;
    QAction* mnSave;
    QAction* mnPrintPreview;
    QAction* mnPrintReturn;
    QAction* mnPrintForms;
    QAction* PrintAnyForm1;
    QAction* mnViewAsPDF;
    // "EMail to client": its "Tag" property (0 990, 1 990EZ, 2 990T, 3 8868)
    // chooses the return a PDF is saved of (action 4).
    QAction* mnEMail = nullptr;
    QAction* mnQuitWithoutSaving;
    QAction* mnExit;
    QMenu* mnSetup;
    QAction* mnTransmittal;
    QAction* mnClientBill;
    QAction* mnEFileSetup;
    QAction* EFileTransmissionSettings1;
    QMenu* mnForms;
    QAction* mnNotes990;
    QAction* mnNotes990T;
    QMenu* mnTools;
    QAction* mnCalculator;
    // Its "Tag" property chooses the return checked: 84 the 990-T, else
    // the 990 or 990-EZ.
    QAction* mnDiagnostics;
    QMenu* mneFile;
    QAction* mnTransmitReturn;
    QAction* mn990TTransmitReturn;
    QAction* mn990NTransmitReturn;
    QAction* mn88681;
    QAction* mnAttachPDF;
    QAction* mnLaunchEI;
    QAction* mnWebService;
    // The host merges the menus' own items into its main menu: the item the
    // preparer sees is the item itself.
    QAction* GetMergedItem(QAction* item) const { return item; }

    // Set once the preparer confirmed "Quit Without Saving": the close that
    // follows saves nothing. Start clears it.
    bool QuitIt = false;
    // The copy count batch printing asks for; kept for the print set-up.
    int Copies = 0;
    void SetMenuFormCopies(int value) { Copies = value; }

    // Refreshes the items after the forms menu was rebuilt or the
    // transmission settings changed.
    void InitMenuItems();

    // ---- the commands
    void mnSaveClick();
    void mnPrintPreviewClick();
    void mnPrintReturnClick();
    void mnPrintFormsClick();
    void PrintAnyForm1Click();
    void mnViewAsPDFClick();
    void mnEMailClick();
    void mnQuitWithoutSavingClick();
    // Leaves the client (it is saved) for the client list.
    void mnExitClick();
    void mnTransmittalClick();
    void mnClientBillClick();
    // The host's calculator; a result pasted into an entry recalculates
    // the return.
    void mnCalculatorClick();
    void mnEFileSetupClick();
    // Without a sender it is the question a transmission asks before the
    // first transmission of a processing year: "do not transmit" raises
    // ETransmissionCanceled there.
    void EFileTransmissionSettings1Click(QObject* sender = nullptr);
    void mnNotes990Click();
    void mnNotes990TClick();
    // The e-file checks of the return, without writing it; the item (or
    // sender) tag 84 checks the 990-T.
    void mnDiagnosticsClick(QObject* sender = nullptr);
    // The transmit commands: each prepares the return, asks for the e-file
    // set-up, builds the XML and puts the submission in the outbox. Only a
    // package that reached the outbox is recorded in the return, which is
    // then saved.
    void mnTransmitReturnClick();
    void mn990TTransmitReturnClick();
    void mn990NTransmitReturnClick();
    void mn88681Click();
    void mnAttachPDFClick();
    void mnLaunchEIClick();
    // With a sender (the menu) the web-service season is read anew.
    void mnWebServiceClick(QObject* sender = nullptr);

    // ---- the e-file steps
    // Recalculates the return and hands the federal forms what they print
    // and write of the organization. Always true.
    bool ReadyToEFile();
    // The e-file set-up dialog for the form ("" the return type) and kind
    // ("990", "990EZ", "990N", "990T", "8868" + the 8868 program); true when
    // the preparer confirmed it. `focus` names the entry focused first.
    bool getEfileSetup(const QString& form, const QString& kind, const QString& focus = {});
    // The return's problems entered in the set-up open it, for that kind,
    // at their entry.
    void OpenSetupFromErrors(TxmlReturn& xml, const QString& kind);
    // Checks, asks for the go-ahead and writes the XML of the return of
    // that kind ("990", "990EZ", "990N"); false, with nothing written, when
    // the checks or the preparer stopped it.
    bool BuildReturn(IMEFEFileInfo* info, const QString& kind);
    // The same for the Form 8868 of the current program; raises "Extension
    // record for 8868 not found" when the program has no extension row.
    bool BuildExtension(IMEFEFileInfo* info);
    // The PDF attachments of "990" or "990T".
    void ShowEFileAttachments(const QString& form);
    // The diagnostics asked for by a page (the tag to check with).
    void ShowDiags(int lParam);

    // Runs a print action of the host's print set-up (0 return, 1 forms,
    // 2 any form, 3 view as PDF, 4 save as PDF: the return by the sender's
    // "Tag" property, 5 one page: the page index is the sender's tag, 6 the
    // e-file authorization of PageID). Answers the saved PDF's path for
    // action 4, else "". A PDF that cannot be written is reported to the
    // preparer (the earlier copy stays) and answers "".
    QString SetupAndPrint(QObject* sender, int action, const QString& PageID = QString());
    // Prints page `index` of the print list.
    void PrintOnePage(int index);
    // The e-file set-up's print of the authorization ("990", "990EZ",
    // "990T", "8868", "8868T").
    void PrintEFileAuthorization(const QString& PageID);

    // ---- the print set-up's callbacks (the sender is the set-up)
    // The go-ahead: false when the preparer stopped an out-of-balance return.
    bool OKtoPrint(QObject* Sender);
    // One pass of the print: every page with a copy left; the first pass
    // is the one that records the print date.
    void PrintAllPages(QObject* Sender);
    void UpdateLettersAndPrintDate(QObject* Sender);
    // Whether the page printed alone carries the signature date (990 page
    // 1, 990-EZ page 4, 990-T page 2).
    bool ShowPageDate(QObject* Sender);
    // The preparer's go-ahead when a 990 or 990-EZ does not balance: true
    // when they chose to cancel.
    bool ShowOutOfBalanceMessage();
    // The 990-T's Print Return asks the copies of each kind apart: the copy
    // lines of the print dialog (a kind the return does not print now is
    // shown but not asked), with the profile map that keeps each count.
    QString PrintReturnCustomSetup(QObject* Sender, TFmPrDlg* dialog);
    // The counts of those lines become the copies of the print list's pages;
    // answers the dialog's own count.
    int SetReturnCopies(QObject* Sender, const TPrintChoice& choice);
    // "990", "990-EZ" or "990-T": the return the commands act on.
    static QString ShortName();

    int Tag = 0;

private:
    // What sets the transmit commands apart.
    struct TTransmission {
        int Code = 0;            // the e-file information's return type code
        QString Form, Kind;      // what the e-file set-up is asked with
        QString BuildKind;       // BuildReturn's kind; "8868" builds the extension
        bool YearTest = true;    // refuses returns the IRS no longer takes
        bool Record = true;      // records the transmission and saves
        QString RecordKind;      // what WriteTransmission is told
        QString Attachments;     // the program whose PDFs go along, "" none
        std::function<bool()> Before;  // asked before the transmission starts
        std::function<void()> AfterTransmit;  // run before the transmission is recorded
    };
    void Transmit(const TTransmission& t);
    // The "Tag" of a menu item, or of this form.
    int SenderTag(const QObject* sender, bool* valid = nullptr) const;
    // Runs a command, reporting what it raises to the preparer.
    void Guarded(const std::function<void()>& command);
    void ShowNotes(const QString& caption, const QString& group);
};

// The module's menu form: created by the return object's CreateMenu, once.
TFmMenuVelmo* FmMenu();
void SetFmMenu(TFmMenuVelmo* menu);
