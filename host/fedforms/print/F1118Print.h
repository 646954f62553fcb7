#pragma once
// Form 1118, the corporation's foreign tax credit: the print preparation
// that adds its Schedule B page to a return's print list.

// "Form 1118 Sch B" after the pages listed so far: one per 1118 (its
// category in the hint), printed with that 1118 made current; one blank
// page when there is none and every form is printed.
void PrintPrepare1118(bool all);
