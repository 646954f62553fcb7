#pragma once
// The federal forms' own statements that a return's statement set prints
// among its statements: the Schedule M-3 detail lists behind its Part I and
// Part II lines and Form 8916-A's other items, the itemized costs of Form
// 1125-A and the foreign tax credit of Form 1118. Each printer works in the
// set's text grid (host/app/print/SuppSch.h): the set gives the caption
// where it has one, the printer its column headings, rows and totals.
//
// Names and EINs print as entered: an M-3 list is read by who the amounts
// came from as much as by the amounts.

#include "host/app/print/SuppPrinters.h"

#include <QString>
#include <QStringList>

#include <vector>

class TCalcSchedule;
class TclcM3GainLoss;
class TclcM3IncAll;

// A cell by column name; "" for a row or a column the table does not have,
// so a list of another year's layout never stops a statement.
QString FedSuppCell(TCalcSchedule* table, int row, QStringView column);

// ---- Schedule M-3 Part I: entities and adjustments with one signed amount

class TM3GainLossParameters : public TClassParameters {
public:
    // incomeAndLoss: the line asks for the income and the loss apart (Part
    // I lines 5 and 6, the loss as a positive amount), not for the net.
    explicit TM3GainLossParameters(TclcM3GainLoss* calculator, bool incomeAndLoss = false);
    TclcM3GainLoss* cs;
    bool IncomeAndLoss;
};

class TPrintM3GainLoss : public TPrintGeneric {
public:
    TPrintM3GainLoss(TObjSuppSchs* set, TClassParameters* parameters);
    // A row with an amount, a loss or a zero as much as an income.
    bool IsItem(int row) override;
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;

private:
    QStringList NameLines(int row) const;
    QStringList DescriptionLines(int row) const;
    TclcM3GainLoss* FCalc = nullptr;
    bool FIncomeAndLoss = false;
};

// ---- Schedule M-3 Parts II and III, Form 8916-A: the columns (a) to (d)

class TM3IncAllParameters : public TClassParameters {
public:
    explicit TM3IncAllParameters(TclcM3IncAll* calculator);
    TclcM3IncAll* cs;
};

// Items with the columns of the form the list holds ("ColA" to "ColD"),
// under headings of income and loss, or of expense and deduction.
class TPrintM3IncAll : public TPrintGeneric {
public:
    TPrintM3IncAll(TObjSuppSchs* set, TClassParameters* parameters);
    // A row with a figure in one of the columns the list holds.
    bool IsItem(int row) override;
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
    // Column (a) to (d) of the form, 0 to 3: whether the list holds it.
    bool HoldsColumn(int column) const;
    // Headings of expense and deduction (a cost list) in place of income and loss.
    bool Expense = false;

protected:
    // The line under a row's description naming who the amounts are of;
    // empty when nothing of it was entered.
    virtual QString IdentityLine(int row) const;
    TclcM3IncAll* FCalc = nullptr;
};

// Part II lines 1, 5, 6 and 8: each corporation with its EIN and entity type.
class TPrintM3IncABC : public TPrintM3IncAll {
public:
    using TPrintM3IncAll::TPrintM3IncAll;

protected:
    QString IdentityLine(int row) const override;
};

// Part II line 2: each corporation paying the dividends with its EIN.
class TPrintM3IncStock : public TPrintM3IncAll {
public:
    using TPrintM3IncAll::TPrintM3IncAll;

protected:
    QString IdentityLine(int row) const override;
};

// ---- Form 1125-A: the section 263A costs and the other costs itemized,
// and the explanations of line 9 (another method of valuing closing
// inventory, a change in determining it)

class TPrint1125A : public TPrintSimple {
public:
    TPrint1125A(TObjSuppSchs* set, TClassParameters* parameters);
    int PrintHdr(TObjSuppSchs* sender) override;
    int GetCount() override;
    bool Needed() override;
    void PrintIt(TObjSuppSchs* sender) override;
};

// ---- Statements of single figures: a title, then a label and a figure a line

struct TFedFigureLine {
    QString Label;
    QString Figure;       // empty: the label alone (a heading, or a figure the module holds none of)
    bool Amount = true;   // an amount (in the amount column, with thousands separators), else a text there
};

class TPrintFedFigures : public TPrintSimple {
public:
    TPrintFedFigures(TObjSuppSchs* set, TClassParameters* parameters);
    int PrintHdr(TObjSuppSchs* sender) override;
    int GetCount() override;
    void PrintIt(TObjSuppSchs* sender) override;

protected:
    virtual QString Title() const = 0;
    virtual std::vector<TFedFigureLine> FigureLines() const = 0;
};

// ---- Form 1118: how the credit is limited

class TPrint1118 : public TPrintFedFigures {
public:
    using TPrintFedFigures::TPrintFedFigures;
    // Foreign income or foreign taxes are entered.
    bool Needed() override;
    // Each line of the computation: "label\tamount" (the amount empty while
    // the module holds none).
    static QStringList Lines();

protected:
    QString Title() const override;
    std::vector<TFedFigureLine> FigureLines() const override;
};

// ---- Form 2220: the penalty as the return carries it, and a late return's
// penalties of IRC 6651 with the dates and months they are figured on

class TPrint2220PenCalc : public TPrintFedFigures {
public:
    using TPrintFedFigures::TPrintFedFigures;
    // The return carries a Form 2220 penalty, or a late filing date is entered.
    bool Needed() override;

protected:
    QString Title() const override;
    std::vector<TFedFigureLine> FigureLines() const override;
};
