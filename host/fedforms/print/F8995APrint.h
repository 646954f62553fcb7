#pragma once
// Form 8995-A, the qualified business income deduction of a return whose
// taxable income is above the threshold where the simplified computation
// (Form 8995) stops: its two pages and its Schedules A (specified service
// trades or businesses), C (loss netting and carryforward) and D (patrons
// of cooperatives), readable pages in the order of the form.
//
// The federal 8995 module keeps the totals of the trades and businesses,
// not each one: Part II prints the total in one column, and the lines the
// module has no figure for (W-2 wages, the basis of qualified property, the
// patron reduction) stay empty for the preparer.

#include <QtGlobal>

#include "host/fedforms/FedLinkAnswers.h"

#include <functional>

class TQoformInfo;

// "8995-A p1", "8995-A p2" after the pages listed so far, when the module
// uses Form 8995-A or every form prints; "8995-A Sch A" only when every
// form prints (the module knows no specified service business). linkForm,
// when given, answers the page a printed page leads back to.
void PrintPrepare8995A(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});
// "8995-A Sch D" when every form prints: the module knows no cooperative.
void PrintPrepare8995ASchD(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});

// Schedule C goes with the form when a qualified business loss is netted
// or carried: the year's loss or last year's carryforward.
bool Print8995ASchCGetInUse();

void Print8995A1Print(TQoformInfo* sender);
void Print8995A2Print(TQoformInfo* sender);
void Print8995ASchCPrint(TQoformInfo* sender);

// The print slots the pages read.
enum : int {
    s8995APart2Line2 = 1,  // the year's qualified business income, netted with last year's loss
    s8995APart2Line3,
    s8995APart2Line15,
    s8995APart2Line16,
    s8995ALine20,  // Part III, filled only within the phase-in range
    s8995ALine21,
    s8995ALine22,
    s8995ALine23,
    s8995ALine24,
    s8995ALine27,
    s8995ALine29,
    s8995ALine30,
    s8995ALine31,
    s8995ALine32,
    s8995ALine35,
    s8995ALine40,
    s8995ASchCIncome,     // line 1 (b): the year's qualified business income or (loss)
    s8995ASchCReduction,  // line 1 (c): last year's loss netted against it
    s8995ASchCAdjusted,   // line 1 (d)
    s8995ASchCCarryIn,    // last year's loss, as a loss
    s8995ASchCCarryOut,   // the loss carried to next year, as a loss
};
