#pragma once
// "Save as PDF and email to client": saves the client's 990, 990-EZ, 990-T
// and 8868 as PDF files through the module menu's print action 4 and hands
// them to the host's e-mail dialog. To find out which returns the client can
// file, it switches the return type and recalculates; the menu command puts
// the return type back when the dialog closes (ShowEMailVelmo).

#include "host/runtime/forms/Dialogs.h"

#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class TQoCheckBox;
class TSpeedButton;

class TFmDgEMailVelmo final : public TQoDialog {
public:
    explicit TFmDgEMailVelmo(QWidget* parent = nullptr);
    ~TFmDgEMailVelmo() override;

    void QoDialogShow() override;

    // Which returns the client can file now: the 990 and the 990-EZ by the
    // 990-EZ test and the 5 % rule, the 990-T when it holds anything, the
    // 8868 when an extension is filed. Leaves the return type "990T".
    void EnableCheckBoxes();
    // The view buttons of the saved PDFs and the boxes' hints from the
    // client's e-mail log.
    void EnableButtons();
    // The number of checked boxes.
    int GetNumReturns() const;
    // The path the PDF of a return ("990", "990EZ", "990T", "8868") is
    // saved under.
    static QString GetPDFFilename(const QString& formCode);
    // The 990 and 990-EZ boxes from the 990-EZ's total revenue, the 990-EZ
    // test and the 990's total revenue: both when the two revenues lie
    // within 5 % of the 990-EZ's.
    static void Choose990Or990EZ(qint64 ezRevenue, bool qualifiesForEZ, qint64 revenue990, bool& enable990,
                                 bool& enable990EZ);

    // Saves the return prepared for the menu tag (0 990, 1 990-EZ, 2 990-T,
    // 3 8868) as a PDF through the menu's "EMail to client" item and answers
    // the path, "" when the save was cancelled. By default the menu's
    // SetupAndPrint with print action 4; tests replace it.
    std::function<QString(QObject* item, int menuTag)> SaveAsPDF;

    void bbPrintClick();
    void bbToClientClick();
    void cb990Click();
    void sb990Click();
    void sb990EZClick();
    void sb990TClick();
    void sb8868Click();
    void bbCloseClick();
    void bbHelpClick();

    TQoCheckBox* cb990 = nullptr;
    TQoCheckBox* cb990EZ = nullptr;
    TQoCheckBox* cb990T = nullptr;
    TQoCheckBox* cb8868 = nullptr;
    TSpeedButton* sb990 = nullptr;
    TSpeedButton* sb990EZ = nullptr;
    TSpeedButton* sb990T = nullptr;
    TSpeedButton* sb8868 = nullptr;
    TQoCheckBox* cbDelete = nullptr;
    QPushButton* bbPrint = nullptr;
    QPushButton* bbToClient = nullptr;
    QPushButton* bbClose = nullptr;
    QPushButton* bbHelp = nullptr;
    QLabel* lbNotEntered = nullptr;

private:
    struct TReturnBox;
    const TReturnBox* Boxes() const;
    TQoCheckBox* Box(int index) const;
    TSpeedButton* ViewButton(int index) const;
    void ViewPDF(int index);
};

// The menu's "EMail to client" command shows the dialog through this, with
// the menu form as owner, and answers its modal result.
int ShowEMailVelmo(QWidget* owner);
