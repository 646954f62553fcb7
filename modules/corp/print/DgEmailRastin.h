#pragma once
// The corporation's e-mail dialog: the returns of the open client (1120,
// 1120-H, 7004) saved as PDF through the module menu's print action 4 and
// handed to the host's send dialog. A return is never sent without the PDF
// the message announces, nor with an older copy of a PDF whose save failed.
#include "host/runtime/forms/Dialogs.h"

#include <QSet>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class TQoCheckBox;
class TSpeedButton;

class TFmDgEMailRastin final : public TQoDialog {
public:
    explicit TFmDgEMailRastin(QWidget* parent = nullptr);
    ~TFmDgEMailRastin() override;

    void QoDialogShow() override;

    // The view buttons of the saved PDFs and the boxes' hints from the
    // client's e-mail log.
    void EnableButtons();
    // The number of checked boxes.
    int GetNumReturns() const;
    // The path the PDF of a return ("1120", "1120-H", "7004") is saved under.
    static QString GetPDFFilename(const QString& name);

    // Saves the return of the menu tag (0 1120, 1 1120-H, 2 7004) as a PDF
    // through the menu's item and answers the path, "" when the preparer
    // cancelled; raises Exception when the save failed. By default the
    // menu's SetupAndPrint with print action 4; tests replace it.
    std::function<QString(QObject* item, int menuTag)> SaveAsPDF;

    void bbPrintClick();
    void bbToClientClick();
    void cb1120Click();
    void sb1120Click();
    void sb1120HClick();
    void sb7004Click();
    void bbCloseClick();
    void bbHelpClick();

    TQoCheckBox* cb1120 = nullptr;
    TQoCheckBox* cb1120H = nullptr;
    TQoCheckBox* cb7004 = nullptr;
    TSpeedButton* sb1120 = nullptr;
    TSpeedButton* sb1120H = nullptr;
    TSpeedButton* sb7004 = nullptr;
    TQoCheckBox* cbDelete = nullptr;
    QPushButton* bbPrint = nullptr;
    QPushButton* bbToClient = nullptr;
    QPushButton* bbClose = nullptr;
    QPushButton* bbHelp = nullptr;
    QLabel* lbNotEntered = nullptr;

private:
    struct TReturnBox;
    static const TReturnBox* Boxes();
    TQoCheckBox* Box(int index) const;
    TSpeedButton* ViewButton(int index) const;
    void ViewPDF(int index);
    // The menu's "Email to client" item the print set-up reads the return
    // from; the dialog's own stand-in when the menu has none.
    QObject* EMailItem();
    QObject* FItem = nullptr;
    // PDFs whose last save in this dialog failed: the file on disk, if any,
    // is an older copy and must not go to the client.
    QSet<QString> FFailed;
};

// Shows the dialog modally; answers its modal result.
int ShowEMailRastin(QWidget* owner);
