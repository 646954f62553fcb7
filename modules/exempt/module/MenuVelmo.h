#pragma once
// The exempt-organization module menu: a page form that exists once for the
// life of the library and holds the menu bar (MainMenu1) whose menus the
// return object merges into the host's main menu while a client is open.
// Its commands act on the open return (AReturn).

#include "host/runtime/forms/PageForm.h"

#include <QString>

class QAction;
class QMenu;
class QMenuBar;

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
    QMenu* mnTools;
    QAction* mnCalculator;

    // Set once the preparer confirmed "Quit Without Saving": the close that
    // follows saves nothing. Start clears it.
    bool QuitIt = false;
    // The copy count batch printing asks for; kept for the print set-up.
    int Copies = 0;
    void SetMenuFormCopies(int value) { Copies = value; }

    // Refreshes the items after the forms menu was rebuilt.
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
    // "990", "990-EZ" or "990-T": the return the commands act on.
    static QString ShortName();

    int Tag = 0;

private:
    // The "Tag" of a menu item, or of this form.
    int SenderTag(const QObject* sender, bool* valid = nullptr) const;
    // Runs a command, reporting what it raises to the preparer.
    void Guarded(void (TFmMenuVelmo::*command)());
};

// The module's menu form: created by the return object's CreateMenu, once.
TFmMenuVelmo* FmMenu();
void SetFmMenu(TFmMenuVelmo* menu);
