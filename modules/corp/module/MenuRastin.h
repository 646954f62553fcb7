#pragma once
// The corporation module's menu: a form that exists once for the life of
// the library and holds the menu bar whose menus the return object merges
// into the host's main menu while a corporation is open. Its commands act on
// the open return; every print command goes through SetupAndPrint.

#include "host/runtime/forms/PageForm.h"

#include <QEvent>
#include <QString>

class IMEFEFileInfo;
class QAction;
class QMenu;
class QMenuBar;
class TQoformInfo;
class TxmlReturn;
struct TPrintChoice;

class TFmMenuRastin final : public TPageForm {
public:
    explicit TFmMenuRastin(QWidget* parent = nullptr);
    ~TFmMenuRastin() override;

    QMenuBar* MainMenu1;
    QMenu* FIle1;
    QAction* mnSave;
    QAction* PrintPreview1;
    QAction* mnPrintReturn;
    QAction* mnPrintForms;
    QAction* PrintAnyForm1;
    QAction* mnViewAsPDF;
    // "Email to client": its "Tag" property (0 1120, 1 1120-H, 2 7004)
    // chooses the return a PDF is saved of (action 4).
    QAction* mnEMail;
    QAction* mnQuitwithoutsaving;
    QAction* mnExit;
    QMenu* MnSetup;
    QAction* MnLetterDefaults;
    QAction* mnClientBill;
    QMenu* Forms1;
    QAction* mnElections;
    QAction* xmlNotes1;
    QMenu* MnTools;
    QAction* MnCalculator;
    QAction* mnefileSetup;
    QAction* EFileTransmissionSettings1;
    QAction* mnDiagnostics;
    QMenu* mnefile;
    QAction* mnTransmit;
    QAction* mnSuperseded;
    QAction* mnTransmit7004;
    QAction* mnAttachPDF;
    QAction* mnLaunchEI;
    QAction* mnWebService;

    // Posted to the host's main menu after every save: first parameter the
    // position of "Quit without saving" in its menu, second 0.
    static constexpr int SavedMessage = 1136;
    // The message a page posts to the menu form to run the diagnostics.
    static constexpr QEvent::Type DiagnosticsMessage = QEvent::Type(QEvent::User + 1134);

    // Set once the preparer confirmed "Quit without saving": the close that
    // follows saves nothing. Start clears it.
    bool QuitIt = false;
    // The copies SetFormInfoCopies gives a page.
    int FCopies = 0;
    // The page index PrintOnePage prints.
    int Tag = 0;

    // ---- the commands
    void mnSaveClick();
    // Tells the host's main menu the return was saved (SavedMessage).
    void postsaved();
    void PrintPreview1Click();
    void mnPrintReturnClick();
    void mnPrintFormsClick();
    void PrintAnyForm1Click();
    void mnViewAsPDFClick();
    void mnEMailClick();
    void mnQuitwithoutsavingClick();
    // Leaves the client (it is saved) for the client list.
    void mnExitClick();
    void MnLetterDefaultsClick();
    // The client's bill and whether it prints with the return.
    void mnClientBillClick();
    void mnElectionsClick();
    void xmlNotes1Click();
    void MnCalculatorClick();
    // Refreshes the items after the forms menu was rebuilt or the
    // transmission settings changed.
    void InitMenuItems();

    // ---- the e-file commands
    void mnefileSetupClick();
    // Without a sender it is the question a transmission asks before the
    // first transmission of a processing year: "do not transmit" ends the
    // transmission without a word (EAbort).
    void EFileTransmissionSettings1Click(QObject* sender = nullptr);
    // The transmit commands: each readies the return, asks for the e-file
    // set-up, builds the XML and puts the submission in the outbox; a
    // package that reached the outbox is recorded in the return, which is
    // then saved. Returns the IRS no longer takes are refused, and so is an
    // association's Form 1120-H (the 7004 extension is not).
    void mnTransmitClick();
    void mnSupersededClick();
    void Transmit70041Click();
    // The e-file checks of the return, listed with their jumps, without
    // writing it; an association's Form 1120-H is told it is not e-filed.
    void mnDiagnosticsClick();
    void mnAttachPDFClick();
    void mnLaunchEIClick();
    // With a sender (the menu) the web-service season is read anew.
    void mnWebServiceClick(QObject* sender = nullptr);

    // ---- the e-file steps
    // Recalculates the return and hands the federal forms the corporation's
    // name, EIN and address. Always true.
    bool ReadyToEFile();
    // The e-file set-up dialog for the form ("" from the set-up command:
    // the 1120) and kind ("1120" prints the authorization, "" for the
    // 7004 does not); true when the preparer confirmed it. `focus` names
    // the entry focused first.
    bool getEfileSetup(const QString& FormName, const QString& Kind, const QString& focus = {});
    // The return's problems entered in the set-up open it at their entry.
    void OpenSetupFromErrors(TxmlReturn& xml);
    // Checks, offers the payment, asks for the go-ahead, puts the PDF of
    // the main pages in the archive and writes the XML of the return; kind
    // "S" is a superseded return. False, with nothing written, when the
    // checks or the preparer stopped it.
    bool BuildReturn(IMEFEFileInfo* EFileInfo, const QString& Kind);
    // An association that files Form 1120-H files it on paper: told so,
    // true. False for every other return.
    bool Refuse1120H();
    // What the preparer is told of it.
    static QString Paper1120HText();
    // The PDF attachments of the form ("1120").
    void ShowEFileAttachments(const QString& FormName);

protected:
    bool event(QEvent* e) override;

public:

    // Runs a print action of the host's print set-up (0 return, 1 forms,
    // 2 any form, 3 view as PDF, 4 save as PDF of the return the sender's
    // "Tag" property names: 0 1120, 1 1120-H, 2 7004; 5 one page, 6 the
    // e-file authorization). Answers the saved PDF's path for action 4,
    // else "". A PDF that cannot be written is reported to the preparer
    // (the earlier copy stays) and answers "".
    QString SetupAndPrint(QObject* sender, int action);
    // Prints page `index` of the print list.
    void PrintOnePage(int index);
    // The e-file set-up's print of the authorization (Form 8879-C).
    void PrintEFileAuthorization(const QString& kind = QString());

    // ---- the print set-up's callbacks (the sender is the set-up)
    // The go-ahead: false when the preparer stopped an out-of-balance
    // return or one whose receipts answer on Schedule K is wrong (the IRS
    // centre is the set-up's to ask, once it knows the pages).
    bool OKtoPrint(QObject* Sender);
    // True means cancel printing.
    bool ShowOutOfBalanceMessage();
    // The state's IRS centre check before a transmittal letter prints;
    // Chosen holds the descriptions of the pages chosen (none: the set-up's
    // action decides). True means cancel printing.
    bool BadIRSCenter(QObject* Sender, const QStringList* Chosen);
    void SetReturnCopies(QObject* Sender, const TPrintChoice& Values);
    void PrintAllPages(QObject* Sender);
    // Whether the page printed alone carries the print date.
    bool ShowPageDate(QObject* Sender);
    void UpdateLettersAndPrintDate(QObject* Sender);
    // The page gets FCopies copies; answers true (the walk goes on).
    bool SetFormInfoCopies(int index);

private:
    int SenderTag(const QObject* sender, bool* valid = nullptr) const;
    void Transmit1120(bool superseded);
};

TFmMenuRastin* FmMenuRastin();
void SetFmMenuRastin(TFmMenuRastin* menu);
