#pragma once
// The look-back interest on paper: Form 8697 (completed long-term
// contracts), Parts I and II, and Form 8866 (property depreciated under the
// income forecast method), with the interest computation that goes with
// each. The modules keep one look-back computation each (TLookBackLines):
// the taxable income as reported, the preparer's net change of it, the
// recomputed income, the tax on it and the interest. The lines the form
// figures from the years redetermined (the tax shown on each year's return
// and the increase of it) are not kept and print blank.

#include "host/fedforms/print/FedPrintPage.h"
#include "host/fedforms/print/FedSuppStatements.h"

#include <functional>

class TQoformInfo;
struct TLookBackLines;

// Part I's lines as the form lays them out (Form 8697 page 1, Form 8866's
// page), with the interest lines filled from the print slots below.
class TFmzLookBackPage : public TFmzPage {
public:
    // The interest lines the form derives from the interest due (refunds
    // negative): due on an increase, refunded on a decrease, the net of them.
    enum : int {
        sInterestDue = 1,       // line 7: interest due on an increase of tax
        sInterestRefunded = 2,  // line 8: interest to be refunded on a decrease
        sNetRefunded = 3,       // line 9: net interest to be refunded
        sNetOwed = 4,           // line 10: net interest owed
    };

protected:
    // module: the calc prefix of the module's elements ("Dm8697.ce8697").
    TFmzLookBackPage(QWidget* parent, const QString& taxForm, int layoutYear, const QString& formName,
                     const QString& title, const QString& pageCaption, const QString& module,
                     const QString& line2Caption);
};

class TFmz86971 final : public TFmzLookBackPage {
public:
    explicit TFmz86971(QWidget* parent = nullptr);
};

// Part II, the simplified marginal impact method: the first three prior
// years in columns (a) to (c) (every year prints in the interest
// computation), the interest totals and the net in column (d).
class TFmz86972 final : public TFmzPage {
public:
    enum : int {
        sYearColumns = 3,
        sTotalDue = 50,       // line 8 (d)
        sTotalRefunded = 51,  // line 9 (d)
        sNetRefunded = 52,    // line 10 (d)
        sNetOwed = 53,        // line 11 (d)
    };
    // Line 0 is the year ended, lines 1 to 9 the form's.
    static int YearSlot(int line, int column) { return 10 + line * sYearColumns + column; }
    explicit TFmz86972(QWidget* parent = nullptr);
};

class TFmz8866 final : public TFmzLookBackPage {
public:
    explicit TFmz8866(QWidget* parent = nullptr);
};

// Fills the interest lines from a computation: an interest due goes to
// lines 7 and 10, a refund (negative) as a positive amount to lines 8 and 9;
// no interest leaves them blank. Totals of prior years' lines 7 and 8, when
// there are any, print on those lines in place of the interest's sign.
void PrintLookBackInterest(const TLookBackLines& lines, const QString& totalDue = {},
                           const QString& totalRefunded = {});
void Print8697Part1Print(TQoformInfo* sender);
void Print8866Print(TQoformInfo* sender);

// Whether a module holds a look-back entry (the net change or the interest).
bool LookBackHoldsEntry(const TLookBackLines& lines);
// Form 8697 holds one: the filing year's or a prior year's of Part I.
bool Form8697HoldsEntry();

// The prior years redetermined of Parts I and II, each under its year
// ended with the lines it holds (none without the module or a year).
std::vector<TFedFigureLine> Form8697PriorYearLines();

// "Form 8697 p1" once the module holds an entry, or when every form prints
// (all); none otherwise. linkForm answers the page the copy leads back to.
void PrintPrepare8697Part1(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});
// "Form 8697 p2" once Part II holds a year, or blank when every form prints.
void Print8697Part2Print(TQoformInfo* sender);
void PrintPrepare8697Part2(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});
// "Form 8866" as Form 8697's page 1.
void PrintPrepare8866(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});

// The interest computation statements ("Form 8697 Interest p1", "Form 8866
// Interest p1"): the computation's figures line by line, once the module
// holds an entry; Form 8697's then its prior years and its contracts.
// Answer the pages added (0: none).
int PrintPrepare8697InterestCalc(std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});
int PrintPrepare8866InterestCalc(std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});

// The statements of a form filed apart, printed with that form ("Form 8697
// Statements p1", "Form 8866 Statements p1"): what the return's statements
// would carry, once the form is filed apart and holds an entry. Answer the
// pages added (0: none).
int PrintPrepare8697FiledApart(std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});
int PrintPrepare8866FiledApart(std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});

// The contracts whose look-back adjusts the prior years' income, under the
// title of the schedule each goes on: the contract's identification or the
// entity's name, then each year with the amounts entered.
std::vector<TFedFigureLine> Form8697ContractLines();
// Form 8697's statement lines beyond the computation: the prior years, the
// contracts, the alternative method of interest computation and the
// pass-through entities.
std::vector<TFedFigureLine> Form8697StatementLines();
// Form 8866's property list, each property under its year.
std::vector<TFedFigureLine> Form8866StatementLines();

// The look-back computation line by line: label and figure (a figure empty
// while the module holds none). interestTo: the date the interest runs to.
std::vector<TFedFigureLine> LookBackFigureLines(const TLookBackLines& lines, const QString& interestTo);

// ---- In a return's statement set: the look-back computation of a form
// that goes with the return, once the module holds an entry.

class TPrintLookBack : public TPrintFedFigures {
public:
    using TPrintFedFigures::TPrintFedFigures;
    bool Needed() override;

protected:
    QString Title() const override;
    std::vector<TFedFigureLine> FigureLines() const override;
    // The module's computation (none without the module), its form ("Form
    // 8697") and the date its interest runs to.
    virtual const TLookBackLines* Lines() const = 0;
    virtual QString Form() const = 0;
    virtual QString InterestTo() const { return {}; }
};

class TPrint8697 : public TPrintLookBack {
public:
    using TPrintLookBack::TPrintLookBack;
    bool Needed() override;

protected:
    std::vector<TFedFigureLine> FigureLines() const override;
    const TLookBackLines* Lines() const override;
    QString Form() const override { return QStringLiteral("Form 8697"); }
    QString InterestTo() const override;
};

class TPrint8866 : public TPrintLookBack {
public:
    using TPrintLookBack::TPrintLookBack;

protected:
    std::vector<TFedFigureLine> FigureLines() const override;
    const TLookBackLines* Lines() const override;
    QString Form() const override { return QStringLiteral("Form 8866"); }
};

// The de minimis exception election: each trade or business of the
// module's table with who carries it on and the identifying number. The
// set's caption names the election and its date.
class TPrint8697Deminimus : public TPrintFedFigures {
public:
    using TPrintFedFigures::TPrintFedFigures;
    bool Needed() override;
    // The set's caption, in place of a title of the printer's own.
    int PrintHdr(TObjSuppSchs* sender) override { return TPrintGeneric::PrintHdr(sender); }

protected:
    QString Title() const override { return {}; }
    std::vector<TFedFigureLine> FigureLines() const override;
};
