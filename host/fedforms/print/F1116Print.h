#pragma once
// Forms 1116 and 1118, the foreign tax credit of a trust and of a
// corporation: the print preparations that add their pages to a return's
// print list.

#include <QString>

class ICalcElement;
class TQoformInfo;

// Form 1116's two pages ("Form 1116 p1", "Form 1116 p2") after the pages
// listed so far, when the form holds an entry or every form is printed.
void PrintPrepare1116(bool all);

// The foreign income's share of the taxable income as the forms ask for
// it, a decimal to four places ("1" when the foreign income is the larger);
// empty while either is missing or the taxable income is not above zero.
QString ForeignIncomeShare(const ICalcElement* foreignIncome, const ICalcElement* taxableIncome);
