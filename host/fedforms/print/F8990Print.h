#pragma once
// Form 8990, the limitation on business interest expense under section
// 163(j): Part I on page 1 from the module's figures, page 2's pass-through
// parts with their captions, and the partners' and shareholders'
// schedules, which a corporation's return has none of.

#include "host/fedforms/print/FedPrintPage.h"

class TQoformInfo;

class TFmz89901 final : public TFmzPage {
public:
    explicit TFmz89901(QWidget* parent = nullptr);
};

class TFmz89902 final : public TFmzPage {
public:
    explicit TFmz89902(QWidget* parent = nullptr);
};

// The lines of page 1 the form derives from the module's figures.
enum : int {
    s8990Line15 = 1,  // other additions: the module's adjustment when it adds
    s8990Line16 = 2,  // total additions: lines 8, 9 and 15
    s8990Line18 = 3,  // business interest income, a reduction (negative)
    s8990Line20 = 4,  // other reductions: the module's adjustment when it reduces
    s8990Line21 = 5,  // total reductions: lines 18 and 20
    s8990Line25 = 6,  // line 23 plus line 24 (the return has no pass-through income)
};

// The print event of both pages: page 1's derived lines once the module
// holds the interest and its limit; an exempt taxpayer deducts it all, with
// no adjusted taxable income to figure.
void Print8990AllPrint(TQoformInfo* sender);

// Schedules A and B list a partnership's partners and an S corporation's
// shareholders; the return's module keeps neither, so nothing is added.
// Kept so that the print list calls the preparation the form has.
void PrintPrepare8990SchASchB(bool all);
