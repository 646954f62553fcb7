#pragma once
// Form 1118, the corporation's foreign tax credit: its pages and the print
// preparation that adds them to a return's print list.

#include <QString>

// The pages of every 1118 after the pages listed so far, each printed with
// its 1118 made current (its category in the hint): "Form 1118 p1" (the
// category and Schedule A) and "Form 1118 Sch B" always; Schedules C, D, E
// (its two parts on two pages) and G where the 1118 holds something for
// them, every one of them when every form is printed (all). A table with more
// rows than a page holds goes on over further copies of its page. With no
// 1118, one blank set when every form is printed.
void PrintPrepare1118(bool all);

// The slots a page's print event fills, for the tests: the table cell of a
// row (0 for the first row of the copy; the rows of a page, then its
// totals) and column (counted across the page's tables).
int F1118TableSlot(const QString& pageClass, int row, int column);
