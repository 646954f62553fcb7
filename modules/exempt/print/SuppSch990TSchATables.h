#pragma once
// What the tables of a 990-T Schedule A activity's statements share: the
// activity's cells, the base that knows its activity, and the base of a
// table that prints other tables in turn (the worksheets of each property,
// the members of each consolidated periodical) under their own headings.

#include "host/app/print/SuppSch.h"

#include <QString>

#include <functional>

class TCalcSchedule;
class TDm990T;

namespace SchAStmt {

TDm990T& T();
QString Cell(TCalcSchedule* table, int row, QStringView column);
qint64 Amount(TCalcSchedule* table, int row, QStringView column);
// The column's sum over every row of the table.
qint64 Sum(TCalcSchedule* table, QStringView column);
QString ActivityCell(int activity, QStringView column);
qint64 ActivityAmount(int activity, QStringView column);
// A stored percentage with its sign ("" stays "").
QString Percent(const QString& stored);
// A text cut to the room before the next column.
QString Fit(const QString& text, int room);

// Registers the column-block statements and the worksheets of the activity
// (items DebtFin, DebtFinWorksheets, CtrlOrgs, InvIncWorksheets, Adver).
void SetupBlockAndDetailItems(TObjSuppSchs& set, int activity);

}  // namespace SchAStmt

// A table of one activity: the activity's row is the text of its
// TClassObjParameters (or given when a composite makes it).
class TSchATable : public TPrintGeneric {
public:
    TSchATable(TObjSuppSchs* set, TClassParameters* parameters);
    int SchAIndex = -1;
    // The composite this table prints inside, which the set knows as the
    // item being printed: it takes over the table's planning figures.
    TPrintGeneric* Owner = nullptr;

protected:
    // Announces the planned lines and prints the set's schedule header.
    void Start(int plannedLines);
    TObjSuppSchs* SetOf(TObjSuppSchs* sender) const { return sender ? sender : Set(); }
    // A table's own title, marked on the pages it runs on to.
    static QString Titled(const TObjSuppSchs* set, const QString& title);
    // Prints each item row as a record of so many lines, a blank line
    // between records, a record that would not fit starting a new page.
    void EachRecord(int lines, const std::function<void(int)>& print);
};

class TSchAComposite : public TSchATable {
public:
    using TSchATable::TSchATable;
    // A page break inside a sub-table repeats the sub-table's headings.
    int PrintHdr(TObjSuppSchs* sender) override;

protected:
    void Run(TPrintGeneric& table);
    TPrintGeneric* FCurrent = nullptr;
};
