#pragma once
// The host's program table: each program (return family or host program) has
// a number, a name, the one-letter suffix of its data file, the module
// library that implements it (none for programs this system does not ship)
// and the client types whose return it is.

#include <QChar>
#include <QString>

#include <vector>

enum TPrograms : int {
    prCorporation = 4,
    prSCorporation = 5,
    prIndividual = 7,
    prPartnership = 8,
    prFiduciary = 9,
    prDepreciation = 10,
    prExempt = 11,
    prManager = 12,
    prManagerBE = 14,
    prPassThrough = 15,
};

struct TProgramInfo {
    int Number = 0;
    QString Name;        // "Exempt Organization"
    QChar Letter;        // data file suffix: client file + yy + Letter
    QString ModuleName;  // library base name ("Velmo24"); empty: not shipped
    // The client types whose program it is ("C"; "PS": the partnership's and
    // the S corporation's Schedules K-2 and K-3 are one program); empty for none.
    QString ClientTypes;
};

const std::vector<TProgramInfo>& ProgramTable();
// Null when the number is not in the table.
const TProgramInfo* FindProgram(int number);
// The program of a client type: 'C' 4, 'I' 7, 'F' 9, 'E' 11, 'P' and 'S' 15
// (their Schedules K-2 and K-3; the 1065 and 1120-S returns are not
// prepared here); 0 for any other letter.
int ProgramOfClientType(QChar clientType);
// The client types whose program ships a module, in the table's order: the
// clients this program can open ("CEPS").
QString ShippedClientTypes();
