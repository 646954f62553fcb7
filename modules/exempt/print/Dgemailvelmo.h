#pragma once
// "Save as PDF and email to client": saves the client's 990, 990-EZ, 990-T
// and 8868 as PDF files through the module menu's print action 4 and hands
// them to the host's e-mail dialog. To find out which returns the client can
// file, it switches the return type and recalculates; the menu command puts
// the return type back when the dialog closes (ShowEMailVelmo).

#include "host/app/email/DgEMailReturns.h"

class TFmDgEMailVelmo final : public TFmDgEMailReturns {
public:
    explicit TFmDgEMailVelmo(QWidget* parent = nullptr);
    ~TFmDgEMailVelmo() override;

    void QoDialogShow() override;

    // Which returns the client can file now: the 990 and the 990-EZ by the
    // 990-EZ test and the 5 % rule, the 990-T when it holds anything, the
    // 8868 when an extension is filed. Leaves the return type "990T".
    void EnableCheckBoxes();
    // The path the PDF of a return ("990", "990EZ", "990T", "8868") is
    // saved under.
    static QString GetPDFFilename(const QString& formCode);
    // The 990 and 990-EZ boxes from the 990-EZ's total revenue, the 990-EZ
    // test and the 990's total revenue: both when the two revenues lie
    // within 5 % of the 990-EZ's.
    static void Choose990Or990EZ(qint64 ezRevenue, bool qualifiesForEZ, qint64 revenue990, bool& enable990,
                                 bool& enable990EZ);

    void cb990Click() { EnableButtons(); }
    void sb990Click() { ViewPDF(0); }
    void sb990EZClick() { ViewPDF(1); }
    void sb990TClick() { ViewPDF(2); }
    void sb8868Click() { ViewPDF(3); }

    TQoCheckBox* cb990 = nullptr;
    TQoCheckBox* cb990EZ = nullptr;
    TQoCheckBox* cb990T = nullptr;
    TQoCheckBox* cb8868 = nullptr;
    TSpeedButton* sb990 = nullptr;
    TSpeedButton* sb990EZ = nullptr;
    TSpeedButton* sb990T = nullptr;
    TSpeedButton* sb8868 = nullptr;

protected:
    QString ReturnYear() const override;
    QString ReturnName() const override;
    QObject* SaveItem() override;
    // Each return prints with its own figures: the type is set and the
    // return computed as that return before it is saved.
    void BeforeSave(int index) override;
    QString SigningOfficerAddress() const override;
};

// The menu's "EMail to client" command shows the dialog through this, with
// the menu form as owner, and answers its modal result.
int ShowEMailVelmo(QWidget* owner);
