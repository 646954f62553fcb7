#pragma once
// Form 6252, installment sale income: the print preparation that adds its
// page to a return's print list.

#include <functional>

class TQoformInfo;

// "Form 6252" after the pages listed so far, when the form holds an entry
// or every form is printed; linkForm answers the entry page a jump from the
// printed page goes to (none: the entry page the return handed the federal
// forms).
void PrintPrepare6252(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});
