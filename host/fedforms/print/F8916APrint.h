#pragma once
// Form 8916-A, the supplemental attachment to Schedule M-3 (cost of goods
// sold on page 1, interest income and expense on page 2), and Form 982,
// the reduction of tax attributes for discharged debt.

#include "host/fedforms/print/FedPrintPage.h"

class TQoformInfo;

class TFmz8916A1 final : public TFmzPage {
public:
    explicit TFmz8916A1(QWidget* parent = nullptr);
    // Part I's lines, each with the columns (a) to (d).
    static constexpr int Lines = 20;
};

class TFmz8916A2 final : public TFmzPage {
public:
    explicit TFmz8916A2(QWidget* parent = nullptr);
    static constexpr int IncomeLines = 7;   // Part II
    static constexpr int ExpenseLines = 6;  // Part III
    // Part III's first slot: Part II's lines come first.
    static constexpr int ExpenseFirstSlot = 4 * IncomeLines + 1;
};

// Slot of a line (0 = the part's first) and column (0 to 3) of a part whose
// slots begin at first.
constexpr int F8916ASlot(int first, int line, int column) { return first + 4 * line + column; }

QString Print8916A1GetClassName();
QString Print8916A2GetClassName();
// Page 2 is in use once the module holds interest income or expense.
bool Print8916A2GetInUse();
// Fill each page's lines from the module's parts.
void Print8916A1Print(TQoformInfo* sender);
void Print8916A2Print(TQoformInfo* sender);

// Form 982: the module keeps its record as read, with none of its figures
// by line, so the page prints the form's lines without figures. The print
// event only empties the slots.
class TFmz982 final : public TFmzPage {
public:
    explicit TFmz982(QWidget* parent = nullptr);
};
void Print982Print(TQoformInfo* sender);
