#pragma once
// Signing a preparer in: the dialog that picks a preparer of the settings
// file (with the password when the record has one), and the dialog that
// creates the first preparer of a settings file that has none.

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;

// The sign-in question as the application object asks it: the first
// preparer's dialog when the file has none (its code once made), else the
// sign-in dialog; "" when the preparer cancels.
QString AskForPreparer(const QString& iniFile, QWidget* parent);

class TfmSignIn : public QDialog {
public:
    explicit TfmSignIn(const QString& iniFile, QWidget* parent = nullptr);

    // The chosen preparer's code.
    QString Code() const;
    void SelectCode(const QString& code);
    void SetPassword(const QString& password);
    bool PasswordShown() const;
    // Checks the choice and the password; tells the preparer what is wrong
    // and answers false, or accepts the dialog.
    bool TryAccept();

private:
    void ChoiceChanged();

    QString FIniFile;
    QComboBox* cmPreparer;
    QLabel* lbPassword;
    QLineEdit* edPassword;
};

class TfmNewPreparer : public QDialog {
public:
    explicit TfmNewPreparer(const QString& iniFile, QWidget* parent = nullptr);

    QString Code() const;
    void SetEntry(const QString& code, const QString& name);
    // Refuses a bad code or no name with a message; otherwise writes the
    // preparer's section and accepts the dialog.
    bool TryAccept();

private:
    QString FIniFile;
    QLineEdit* edCode;
    QLineEdit* edName;
};
