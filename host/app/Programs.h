#pragma once
// The host's program table: each program (return family or host program) has
// a number, a name, the one-letter suffix of its data file, the module
// library that implements it (none for programs this system does not ship)
// and the client type whose return it is.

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
};

struct TProgramInfo {
    int Number = 0;
    QString Name;        // "Exempt Organization"
    QChar Letter;        // data file suffix: client file + yy + Letter
    QString ModuleName;  // library base name ("Velmo24"); empty: not shipped
    QChar ClientType;    // the client type whose return it is; null for none
};

const std::vector<TProgramInfo>& ProgramTable();
// Null when the number is not in the table.
const TProgramInfo* FindProgram(int number);
// The program of a client type's return: 'C' 4, 'S' 5, 'I' 7, 'P' 8, 'F' 9,
// 'E' 11; 0 for any other letter.
int ProgramOfClientType(QChar clientType);
// The client types whose program ships a module, in the table's order: the
// clients this program can open ("CE").
QString ShippedClientTypes();
