#pragma once
// What a module's "Save as PDF and email to client" dialog has in common: a
// box per return the client may get (the return, its other forms, its
// extension) with a button that opens its saved PDF, each checked return
// saved as a PDF through the module menu's save-as-PDF print, and the PDFs
// handed with the message's wording to the host's send dialog. The module's
// dialog names the returns, says which it offers and prepares the return
// before each save.
//
// A return never goes to the client without the PDF the message announces:
// a checked return whose PDF is missing stops the message, and so does one
// whose last save in the dialog failed, since the file left under its name
// is an older copy.

#include "host/runtime/forms/Dialogs.h"

#include <QSet>
#include <QString>

#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class TQoCheckBox;
class TSpeedButton;

class TFmDgEMailReturns : public TQoDialog {
public:
    struct TReturnBox {
        QString Name;     // "990EZ", "1120-H": the PDF's form after "FD", and the message's word for it
        QString LogID;    // the e-mail log's identifier: "FD990"
        QString Caption;  // "990-EZ Return"
        QString Control;  // the end of its controls' names: "990EZ" for "cb990EZ" and "sb990EZ"
        bool Extension;   // an extension, not a return
    };

    ~TFmDgEMailReturns() override;

    // The view buttons of the saved PDFs and the boxes' hints from the
    // client's e-mail log.
    void EnableButtons();
    // The number of checked boxes.
    int GetNumReturns() const;
    // "<client> FD<name> <year>.pdf" in the PDF folder.
    static QString PDFFileName(const QString& client, const QString& name, const QString& year);

    // Saves the return of the box (its index is the menu's tag) as a PDF
    // through the menu's item and answers the path, "" when the preparer
    // cancelled; raises Exception when the save failed. The module's dialog
    // sets it to its menu's print; tests replace it.
    std::function<QString(QObject* item, int menuTag)> SaveAsPDF;

    void bbPrintClick();
    void bbToClientClick();
    void bbCloseClick();
    void bbHelpClick();

    TQoCheckBox* cbDelete = nullptr;
    QPushButton* bbPrint = nullptr;
    QPushButton* bbToClient = nullptr;
    QPushButton* bbClose = nullptr;
    QPushButton* bbHelp = nullptr;
    QLabel* lbNotEntered = nullptr;

protected:
    TFmDgEMailReturns(QWidget* parent, std::vector<TReturnBox> boxes);

    TQoCheckBox* Box(int index) const { return FChecks[size_t(index)]; }
    TSpeedButton* ViewButton(int index) const { return FViews[size_t(index)]; }
    int BoxCount() const { return int(FBoxes.size()); }
    void ViewPDF(int index);
    // The delete-after-mailing default and whether the client's address is
    // one: the first thing the dialog shows.
    void ShowClientSettings();

    // The return year, four digits.
    virtual QString ReturnYear() const = 0;
    // The name on the return: the PDFs are named by it, and the message
    // greets it when the client record has no name.
    virtual QString ReturnName() const = 0;
    // The menu item the menu's print reads the return from ("Tag"); none.
    virtual QObject* SaveItem() = 0;
    // Makes the return of the box what prints, before its save.
    virtual void BeforeSave(int) {}
    // The e-mail address of the officer who signs the return (the first
    // box's); none.
    virtual QString SigningOfficerAddress() const { return {}; }

private:
    QString PDFFile(int index) const;
    std::vector<TReturnBox> FBoxes;
    std::vector<TQoCheckBox*> FChecks;
    std::vector<TSpeedButton*> FViews;
    // PDFs whose last save in this dialog failed.
    QSet<QString> FFailed;
};
