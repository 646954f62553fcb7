#pragma once
// The corporation's e-mail dialog: the returns of the open client (1120,
// 1120-H, 7004) saved as PDF through the module menu's print action 4 and
// handed to the host's send dialog.
#include "host/app/email/DgEMailReturns.h"

class TFmDgEMailRastin final : public TFmDgEMailReturns {
public:
    explicit TFmDgEMailRastin(QWidget* parent = nullptr);
    ~TFmDgEMailRastin() override;

    // Checks the 1120; offers the 1120-H when its page prints and the 7004
    // when the extension is filed.
    void QoDialogShow() override;

    // The path the PDF of a return ("1120", "1120-H", "7004") is saved under.
    static QString GetPDFFilename(const QString& name);

    void cb1120Click() { EnableButtons(); }
    void sb1120Click() { ViewPDF(0); }
    void sb1120HClick() { ViewPDF(1); }
    void sb7004Click() { ViewPDF(2); }

    TQoCheckBox* cb1120 = nullptr;
    TQoCheckBox* cb1120H = nullptr;
    TQoCheckBox* cb7004 = nullptr;
    TSpeedButton* sb1120 = nullptr;
    TSpeedButton* sb1120H = nullptr;
    TSpeedButton* sb7004 = nullptr;

protected:
    QString ReturnYear() const override;
    QString ReturnName() const override;
    // The menu's "Email to client" item; the dialog's own stand-in when the
    // menu has none, so the print still reads which return to save.
    QObject* SaveItem() override;
    QString SigningOfficerAddress() const override;

private:
    QObject* FItem = nullptr;
};

// Shows the dialog modally; answers its modal result.
int ShowEMailRastin(QWidget* owner);
