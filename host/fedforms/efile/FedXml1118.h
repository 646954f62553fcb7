#pragma once
// Form 1118's schedules that go inside the form's own document beside
// Schedule B (FedXmlForms.cpp): the category it is filed for, Schedule A's
// rows with their Schedule B Part I taxes, and Schedules C to H, all
// from the module's tables (FedXml1118.cpp). The element names are those
// the IRS's 2023-2025 display stylesheets of the form read; no schema of
// the form is in the IRS material.

#include <QString>
#include <QStringList>

class TCalcSchedule;
class TxmlBaseClass;

// The 1118's category (the row of Dm1118.so1118) under `tag`, and its
// sanctioned or treaty country when the category has one.
void Write1118Category(TxmlBaseClass& writer, int form, const QString& tag);

// The letter the form gives its row'th row that holds a figure (A, B, ...
// Z, AA, AB ...).
QString Form1118RowLetter(int row);

// The name the year's form gives the category: "SeparateCategoryCd" in
// 2023, "Sect951AOrPassiveCatIncomeCd" from 2024.
QString Form1118CategoryTag(int year);

// Who a schedule row is of: a corporation by its EIN, else its reference
// ID, and its country; a single line by its code. `codes` says which
// single lines the schedule takes (a code of another kind writes nothing).
enum class T1118Lines { SchA, SchI };
void Write1118RowIdentity(TxmlBaseClass& writer, TCalcSchedule* rows, int row, T1118Lines codes);

// Schedule A: a group per row that holds a figure, with the row's
// Schedule B Part I taxes, then the totals.
void Write1118ScheduleA(TxmlBaseClass& writer, int form);

// Schedules C, D, E and G of the 1118, each only around a figure, and with
// the first 1118 Schedule H's Parts II and III, which are filled in once
// for all categories. Part I is not written: the IRS's stylesheets read its
// gross receipts by groups that do not follow the form's lines (line 4's
// U.S. source receipts nowhere), so its layout could not be settled.
void Write1118SchedulesCToH(TxmlBaseClass& writer, int form);

// The single lines of the 1118's Schedule A that hold a figure but that the
// IRS's Schedule A has no code for ("B2G" ...), each once.
QStringList Form1118LinesWithoutAPlace(int form);
