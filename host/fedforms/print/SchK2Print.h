#pragma once
// Schedule K-2 of a partnership (Form 1065) or an S corporation (Form
// 1120-S): its pages as the form of the year reads them, filled from the K-2
// module, and the print preparation that adds them to a return's print list.

#include <QString>
#include <QStringList>

class ICalcElement;

// The K-2 pages after the pages listed so far, of the partnership's form or
// the S corporation's: every page when all, otherwise the first page and
// those with something to print. A table with more rows than its page holds
// goes on over further copies of the page. Nothing without the K-2 module.
void PrintPrepareK2(bool all, bool partnership);

// The pages both forms share lay their "sourced by" column out for the
// owners of the client being printed; PrintPrepareK2 sets it.
void SetK2PrintPartnership(bool partnership);

// The page classes, in the order of the form's pages.
QStringList K2PrintClasses(bool partnership);

// The taxes page's two boxes for foreign taxes paid or accrued: "P" marks
// the paid box, "A" the accrued box; anything else, neither.
bool K2TaxesPaidX(ICalcElement* value);
bool K2TaxesAccruedX(ICalcElement* value);
