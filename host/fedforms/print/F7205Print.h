#pragma once
// Form 7205, the energy efficient commercial buildings deduction: its two
// pages (Parts I and II with line 3; Parts III and IV), the print
// preparation that adds them to a return's print list, and the statement
// of the buildings past the form's four rows.

#include "host/fedforms/print/FedPrintPage.h"
#include "host/fedforms/print/FedSuppStatements.h"

class TQoformInfo;

class TFmz7205 final : public TFmzPage {
public:
    explicit TFmz7205(QWidget* parent = nullptr);
};
class TFmz7205p2 final : public TFmzPage {
public:
    explicit TFmz7205p2(QWidget* parent = nullptr);
};

// "7205" and "7205 p2" after the pages listed so far, when the module holds
// the deduction or a building, or blank forms when every form prints (all).
void PrintPrepare7205(bool all = false);

// The pages read the module's boxes and deduction and its first four
// buildings, rows A to D, from the print slots.
void Print7205Print(TQoformInfo* sender);

// The buildings past the form's four, each under its letter with every
// column the list keeps of it.
class TPrint7205 : public TPrintFedFigures {
public:
    using TPrintFedFigures::TPrintFedFigures;
    // More buildings than the form has rows.
    bool Needed() override;

protected:
    QString Title() const override;
    std::vector<TFedFigureLine> FigureLines() const override;
};
