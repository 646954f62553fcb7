#pragma once
// Form 8995, the qualified business income deduction by the simplified
// computation: one page, the lines the form combines filled by its print event.

#include "host/fedforms/LineMath.h"
#include "host/fedforms/print/FedPrintPage.h"

class TQoformInfo;

class TFmz8995 final : public TFmzPage {
public:
    explicit TFmz8995(QWidget* parent = nullptr);
};

// The slots of the page: the carryforwards as the form shows them (losses,
// below zero) and the lines it combines from the module's figures.
enum : int {
    s8995Line3 = 1,
    s8995Line4 = 2,
    s8995Line5 = 3,
    s8995Line7 = 4,
    s8995Line8 = 5,
    s8995Line9 = 6,
    s8995Line10 = 7,
    s8995Line13 = 8,
    s8995Line16 = 9,
    s8995Line17 = 10,
};

void Print8995Print(TQoformInfo* sender);

class TDm8995;

// The lines both forms of the deduction combine from the module's figures:
// each component is the income and its prior-year loss combined, not below
// zero, and a fifth of that.
struct T8995Figures {
    TFigure QBINet, QBIComponent;    // Form 8995 lines 4 and 5
    TFigure REITNet, REITComponent;  // lines 8 and 9
    TFigure BeforeLimit;             // line 10: the two components
    TFigure AboveCapGain;            // line 13: taxable income less the net capital gain, not below zero
};
T8995Figures Figures8995(const TDm8995& q);
// A loss the module keeps as a positive amount, as the loss it is.
QString Loss8995(const ICalcElement* positive);
