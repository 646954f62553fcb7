#pragma once
// A new client: the manager's dialog, the checks of what the preparer
// entered, the client file name made from the client's name, and the
// permanent file written for it.

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;

struct TNewClientEntry {
    QString Name;
    QChar ClientType = u'E';
    QString EIN;  // an SSN for an individual
    int FYEndMonth = 12;
    QString Address;
    QString City;
    QString State;
    QString Zip;
};

// What is wrong with an entry: the message for the preparer and the name of
// the field (as the dialog names its control); no message when it is good.
// The identifying number, state and ZIP code may be left empty.
struct TEntryProblem {
    QString Message;
    QString Field;
};
TEntryProblem CheckNewClient(const TNewClientEntry& entry);

// A base name free in the folder, made of the name's first 8 letters and
// digits ("Riverside Community Food Bank" -> "RIVERSID"), with a number at
// its end when that is taken ("RIVERSI1").
QString NewClientBaseName(const QString& folder, const QString& name);

// Writes the permanent file of a checked entry under a new base name of the
// folder and answers the client file (folder and base name). Raises
// EInvalidEntry for an entry CheckNewClient refuses, Exception when the file
// cannot be written.
QString CreateClient(const QString& folder, const TNewClientEntry& entry);

class TfmNewClient : public QDialog {
public:
    explicit TfmNewClient(const QString& folder, QWidget* parent = nullptr);

    TNewClientEntry Entry() const;
    void SetEntry(const TNewClientEntry& entry);
    // Refuses a bad entry with a message (the field gets the focus);
    // otherwise creates the client and accepts the dialog.
    bool TryAccept();
    // The client file made, "" until then.
    QString CreatedClientFile() const { return FCreated; }

private:
    QString FFolder;
    QString FCreated;
    QLineEdit* edName;
    QComboBox* cmClientType;
    QLineEdit* edEIN;
    QComboBox* cmFYEnd;
    QLineEdit* edAddress;
    QLineEdit* edCity;
    QLineEdit* edState;
    QLineEdit* edZip;
};
