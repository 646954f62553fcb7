#pragma once
// Form 1118, the corporation's foreign tax credit: the print preparation
// that adds its Schedule B page to a return's print list.

// "Form 1118 Sch B" after the pages listed so far, when the form holds an
// entry or every form is printed.
void PrintPrepare1118(bool all);
