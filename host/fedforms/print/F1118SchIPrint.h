#pragma once
// Schedule I of Form 1118, the reduction of oil and gas extraction taxes:
// its two pages and the print preparation that adds them to a return's
// print list.

// "Form 1118 Sch I" for every 1118 whose Schedule I holds something (its
// category in the hint), printed with that 1118 made current: Part I's
// rows a page at a time (further rows on further copies, the totals on the
// last), then Parts II and III. The blank pair when every form prints
// (all) and there is no such 1118.
void PrintPrepare1118SchI(bool all);
