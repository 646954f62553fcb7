#pragma once
// The e-mail settings: the firm's mail server, how the connection is
// protected, the account, the sender and the "Delete PDF(s) after emailing"
// default. OK keeps them in the settings file; a server entered without
// what sending needs is refused with the field named. Clearing the server's
// name leaves no server set up (the preparer's own mail program is used).

#include "host/runtime/forms/Dialogs.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
struct TEMailSettings;

class TFmDgEMailSettings : public TQoDialog {
public:
    explicit TFmDgEMailSettings(const QString& iniFile, QWidget* parent = nullptr);

    void QoDialogCloseQuery(bool& canClose) override;

    // What the dialog holds now.
    TEMailSettings Entered() const;

    QLineEdit* edHost = nullptr;
    QSpinBox* sePort = nullptr;
    QComboBox* cmSecurity = nullptr;
    QLineEdit* edUser = nullptr;
    QLineEdit* edPassword = nullptr;
    QLineEdit* edFromAddress = nullptr;
    QLineEdit* edFromName = nullptr;
    QCheckBox* cbDelete = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;

private:
    void SecurityChange();
    QString FIniFile;
    int FSecurity = 0;
};
