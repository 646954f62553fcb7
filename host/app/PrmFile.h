#pragma once
// A client's permanent file: who the client is, kept beside the client's
// archives as "<client file>.prm" (INI). The manager creates it; the returns
// read it. The client's own record is the section "Client"; the e-mail log
// (TDmPrm) and the returns' dates and statuses have sections of their own.
// Keys this build does not know are kept when it is saved again.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// How messages name the permanent file.
inline const QString PrmFileWhat = QStringLiteral("The client's permanent file");

class TPrmFile {
public:
    // The client file: folder and base name ("/data/clients/ACMEFOUN").
    QString ClientFile;
    QString Name;
    QString Name2;
    QString Address;
    QString City;
    QString State;
    QString Zip;
    QString SSNorFEIN;
    QString Phone;
    // Where the returns are e-mailed, and how letters address the client
    // ("Ms. Jane Doe", "Jane").
    QString EMail;
    QString Addressee;
    QString SalutationName;
    QChar ClientType;    // 'E', 'C', 'S', 'I', 'P', 'F'
    int FYEndMonth = 12;

    QString GetSSNorFEIN() const { return SSNorFEIN; }
    QString GetPhone() const { return Phone; }
    int GetFYEmo() const { return FYEndMonth; }
    QString GetTpFullName() const;
    QString Path() const { return ClientFile + QStringLiteral(".prm"); }

    // Raises EMissingFile when there is none, EBadDataFile when it is not one.
    void Load(const QString& clientFile);
    // Written atomically.
    void Save() const;
    // The client files of every permanent file in a folder, sorted.
    static QStringList ClientFiles(const QString& folder);

    // The client types a permanent file may hold, and their names
    // ("Exempt Organization" ...); "" for any other letter.
    static QString ClientTypes() { return QStringLiteral("ECSIPF"); }
    static QString ClientTypeName(QChar clientType);
};

// What one return of the client keeps in the permanent file while it is
// open, under its return identifier, so that the client list shows it
// without opening the return: the form it is ("990-EZ"), its due date and
// extended due date ("05/15/25" as the return writes them), the status the
// preparer gave it and its e-file status ("Prepared 12/01/2025"). Empty
// where the return kept none.
struct TReturnFacts {
    QString Form;
    QString DueDate;
    QString ExtendedTo;
    QString Status;
    QString EFile;

    // The key of one fact of a return ("DueDates/1"): the groups are
    // "Forms", "DueDates", "ExtensionDates", "Status" and "EFile".
    static QString Key(const QString& group, int returnID);
    // Of a client file ("/data/clients/ACMEFOUN"); a client without a
    // permanent file has none.
    static TReturnFacts Read(const QString& clientFile, int returnID);
};

// A return e-mailed to the client: one row of the client's e-mail log.
struct TEMailLogRow {
    QString EMail;         // the address it went to
    QString Year;          // the return year, four digits
    QString LogID;         // which return ("FD990", "FD990T", "FD8868")
    QString FileName;      // the file sent
    QString Subject;
    QString DateTimeSent;  // "mm/dd/yyyy h:mm AM"

    // The value of a column ("EMail", "Year", "LogID", "FileName",
    // "Subject", "DateTimeSent"); "" for any other name.
    QString Value(const QString& column) const;
    // The time now as DateTimeSent shows it.
    static QString Now();
};

// The client's e-mail log, as a table of rows.
struct TEMailLog {
    QList<TEMailLogRow> Rows;
    int RowCount() const { return int(Rows.size()); }
    // A row's column; "" for a row that is not there.
    QString Value(int row, const QString& column) const;
};

// The client's permanent information beyond the client record: the e-mail
// log, kept in the permanent file (section "EMailLog"). A row is added only
// once the mail server accepted the message, so the log never claims a
// return reached a client that did not.
class TDmPrm {
public:
    static TEMailLog GetsoEMail(const TPrmFile& client);
    // The latest row of the address (letter case aside), the return year
    // and the log identifier; negative when there is none.
    static int FindEMailReturnRec(const TPrmFile& client, const QString& address, const QString& year,
                                  const QString& logID);
    // Adds the rows in one write. Raises EMissingFile when the client has
    // no permanent file (a file of the log alone would pass for a client),
    // Exception naming the file when it cannot be written; the log then
    // stays as it was.
    static void AddEMailRecs(const TPrmFile& client, const QList<TEMailLogRow>& rows);

    // The version of this program (ProgramVersion) that last saved the
    // client's return of a program, kept in the permanent file (section
    // "Versions", by program number); a client without a permanent file
    // keeps none (a file of it alone would pass for a client). "" when none
    // is kept.
    static void SetVersion(const TPrmFile& client, int program);
    static QString GetVersion(const TPrmFile& client, int program);
};

// The version of this program, as Help > Version names it ("24.1.0").
QString ProgramVersion();
