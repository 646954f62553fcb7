#pragma once
// Schedule L of Form 1118, foreign tax redeterminations: its three pages
// and the print preparation that adds them to a return's print list.

// "Form 1118 Sch L" for every category whose Schedule L holds something, in
// the order of the 1118s (a Schedule L of a category with no 1118 after
// them): Part I's increases and Part II's decreases three records a page,
// Parts III and IV's changes by relation back year, each continued on
// further copies as far as the records go; a page only where its part
// holds something. The blank set when every form prints (all) and no
// Schedule L holds anything; with all, every page of each set.
void PrintPrepare1118SchL(bool all);
