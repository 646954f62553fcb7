#pragma once
// The fill of the all-writers test: every element and table column of the
// open client's data modules given a value, and what no column's value
// says (a choice of a list, a record of a kind of its own) set as a
// preparer leaves it, by area, each in a file of its own.

#include <QSet>
#include <QString>

class TCalcItem;
class TCalcSchedule;

namespace allwriters {

// One way of filling every value: the text of a value of no telling name,
// and whether addresses are abroad.
struct TFill {
    const char16_t* Name;
    QString Plain;
    bool Foreign = false;
};

// The fills the runs take, one after another, for each year.
extern const TFill kFills[4];

// The fill's place in kFills: the targeted fills change their choices with
// it and the year, so that every choice is made in some run.
int FillWay(const TFill& fill);

// A plausible value for an element or column of that name.
QString ValueFor(const QString& name, const TFill& fill, int year);

// The names of the data modules' elements and columns the fill met: a
// literal of a writer's file that is one of them names what it reads.
QSet<QString>& ModuleNames();
void KeepModuleName(const QString& name);

void FillTable(TCalcSchedule* table, const TFill& fill, int year);

// A cell of a row the table has; a row it lacks is left alone.
void SetCell(TCalcSchedule* table, int row, QStringView column, const QString& value);

// A note as the note editor adds it: its group and key, what it says of
// itself (its part or title), its explanation, and where it has them the
// line it explains with the amounts before and after.
struct TNote {
    QString Group, Key, Description, Explanation, Line, Before, After;
};
void AddNote(TCalcSchedule* notes, const TNote& note);
void FillItem(TCalcItem* item, const TFill& fill, int year);

// Every element and table column of every data module open, then the
// areas' own fills below.
void FillEverything(const TFill& fill, int year);

// The federal forms' records and choices (Form 8949's sales, the
// depreciation module's forms, Form 8995-A, Form 1118).
void FillForms(const TFill& fill, int year);
// The corporation's choices and records.
void FillCorp(const TFill& fill, int year);
// The 990's, the 990-EZ's and their schedules'.
void FillExempt(const TFill& fill, int year);
// The 990-T's.
void Fill990T(const TFill& fill, int year);

}  // namespace allwriters
