#pragma once
// Form 6765, the credit for increasing research activities: page 1 the
// credit of section A or B, page 2 the current year credit (section C) and
// the payroll tax election (section D); and the statement of the capital
// expenses deduction amounts, the federal notes of group "6765".

class TCalcSchedule;
class TQoformInfo;

void Print6765Print(TQoformInfo* sender);

// The rows of the notes that belong to the statement (group "6765", a note
// that says something).
int Count6765CapExpNotes(TCalcSchedule* notes);
// After the form's pages: the statement, when a note of it is held.
// Answers its pages.
int PrintPrepare6765Statement();
