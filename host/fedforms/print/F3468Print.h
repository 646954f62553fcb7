#pragma once
// Form 3468, the investment credit: before return year 2023 pages 1 to 3,
// from 2023 one copy per form of the module's list (a form per facility or
// property), added by PrintPrepare3468: by the lines of the year's form (in
// 2023 for a facility that holds any), else the one page of its credit.

#include <QString>

#include <functional>

class TQoformInfo;

// The pages before 2023 with something to print: page 1 carries the
// credit; pages 2 and 3 hold lines the module does not keep.
bool Has3468Page1();
bool Has3468Page2();
bool Has3468Page3();

void Print3468Print(TQoformInfo* sender);

// From 2023: a copy ("3468 p1", then "3468 p1 (2)" ...) per form of the
// list, when the module holds the credit or every form prints; linkForm
// answers the copies' link (none: the entry page the return handed the
// federal forms).
void PrintPrepare3468(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});
