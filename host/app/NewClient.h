#pragma once
// A new client: the manager's dialog, the checks of what the preparer
// entered, the client file name made from the client's name, and the
// permanent file written for it. The same dialog and checks change a
// client's name, address, number and year end afterwards.

#include <QDialog>
#include <QString>

#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class TPrmFile;

// The longest name the returns take: the input pages and most printed
// forms hold 36 characters of it.
constexpr int ClientNameLength = 36;

struct TNewClientEntry {
    QString Name;
    QChar ClientType = u'E';
    QString EIN;  // an SSN for an individual
    int FYEndMonth = 12;
    QString Address;
    QString City;
    QString State;
    QString Zip;
    // Where the returns are e-mailed, and how letters address the client.
    QString EMail;
    QString Addressee;
    QString SalutationName;
};

// What is wrong with an entry: the message for the preparer and the name of
// the field (as the dialog names its control); no message when it is good.
// The identifying number, state, ZIP code and e-mail address may be left
// empty. An individual's number is a social security number (123-45-6789 or
// nine digits), every other client's an EIN (12-3456789 or nine digits). An
// e-mail address given must be one a mail server takes.
struct TEntryProblem {
    QString Message;
    QString Field;
};
TEntryProblem CheckNewClient(const TNewClientEntry& entry);

// What the preparer is asked before a checked entry is kept, each with the
// field to go back to when the answer is No: another client of the folder
// with the same type and number, a ZIP code that is not the state's.
// ownClientFile is the client being changed, "" for a new one.
std::vector<TEntryProblem> NewClientQuestions(const QString& folder, const TNewClientEntry& entry,
    const QString& ownClientFile = {});

// A base name free in the folder, made of the name's first 8 letters and
// digits ("Riverside Community Food Bank" -> "RIVERSID"), with a number at
// its end when that is taken ("RIVERSI1").
QString NewClientBaseName(const QString& folder, const QString& name);

// Writes the permanent file of a checked entry under a new base name of the
// folder and answers the client file (folder and base name). Raises
// EInvalidEntry for an entry CheckNewClient refuses, Exception when the file
// cannot be written.
QString CreateClient(const QString& folder, const TNewClientEntry& entry);

// Changes the name, address, number, year end, e-mail address, addressee and
// salutation in a client's permanent file; its type and everything else in
// it (the e-mail log among them) stay. Raises EInvalidEntry for an
// entry CheckNewClient refuses (judged with the client's own type), and
// EMissingFile, EBadDataFile or Exception as TPrmFile's Load and Save do.
void UpdateClient(const QString& clientFile, const TNewClientEntry& entry);

// A yes/no question through the application object (or a message box when
// there is none).
bool AskYesNo(const QString& question);

class TfmNewClient : public QDialog {
public:
    // A new client of the folder.
    explicit TfmNewClient(const QString& folder, QWidget* parent = nullptr);
    // The client of this permanent file, to change; its type is shown, not
    // offered.
    explicit TfmNewClient(const TPrmFile& client, QWidget* parent = nullptr);

    TNewClientEntry Entry() const;
    void SetEntry(const TNewClientEntry& entry);
    // Refuses a bad entry with a message (the field gets the focus), asks
    // what NewClientQuestions asks (No goes back to the field); otherwise
    // creates or changes the client and accepts the dialog.
    bool TryAccept();
    // The client file made or changed, "" until then.
    QString CreatedClientFile() const { return FCreated; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // note: a line under the client type; none when empty.
    void Build(const QString& types, const QString& note = {});
    void FocusField(const QString& name);

    QString FFolder;
    QString FEditing;  // the client file changed; "" for a new client
    QString FCreated;
    QLineEdit* edName;
    QComboBox* cmClientType;
    QLineEdit* edEIN;
    QComboBox* cmFYEnd;
    QLineEdit* edAddress;
    QLineEdit* edCity;
    QLineEdit* edState;
    QLineEdit* edZip;
    QLineEdit* edEMail;
    QLineEdit* edAddressee;
    QLineEdit* edSalutation;
    QPushButton* btOK = nullptr;
};
