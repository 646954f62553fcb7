#pragma once
// The corporation module's menu: a form that exists once for the life of
// the library and holds the menu bar whose menus the return object merges
// into the host's main menu while a corporation is open. Its commands act on
// the open return; every print command goes through SetupAndPrint.

#include "host/runtime/forms/PageForm.h"

#include <QString>

class QAction;
class QListWidget;
class QMenu;
class QMenuBar;
class TQoformInfo;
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
    QMenu* Forms1;
    QAction* mnElections;
    QAction* xmlNotes1;
    QMenu* MnTools;
    QAction* MnCalculator;

    // Set once the preparer confirmed "Quit without saving": the close that
    // follows saves nothing. Start clears it.
    bool QuitIt = false;
    // The copies SetFormInfoCopies gives a page.
    int FCopies = 0;
    // The page index PrintOnePage prints.
    int Tag = 0;

    // ---- the commands
    void mnSaveClick();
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
    void mnElectionsClick();
    void xmlNotes1Click();
    void MnCalculatorClick();
    // Refreshes the items after the forms menu was rebuilt.
    void InitMenuItems();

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
    // return or one whose receipts answer on Schedule K is wrong.
    bool OKtoPrint(QObject* Sender);
    // True means cancel printing.
    bool ShowOutOfBalanceMessage();
    // The state's IRS centre check before a transmittal letter prints; the
    // list holds the pages chosen (none: the set-up's action decides). True
    // means cancel printing.
    bool BadIRSCenter(QObject* Sender, const QListWidget* ListBox);
    void SetReturnCopies(QObject* Sender, const TPrintChoice& Values);
    void PrintAllPages(QObject* Sender);
    // Whether the page printed alone carries the print date.
    bool ShowPageDate(QObject* Sender);
    void UpdateLettersAndPrintDate(QObject* Sender);
    // The page gets FCopies copies; answers true (the walk goes on).
    bool SetFormInfoCopies(int index);

private:
    int SenderTag(const QObject* sender, bool* valid = nullptr) const;
};

TFmMenuRastin* FmMenuRastin();
void SetFmMenuRastin(TFmMenuRastin* menu);
