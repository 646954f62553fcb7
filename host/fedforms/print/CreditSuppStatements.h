#pragma once
// The statements the credit, installment sale and exchange forms ask to
// attach, printed among a return's statements: the explanations of Forms
// 6252, 8824 and 4255 as the preparer wrote them, and Form 4626's lines
// with its adjustments itemized.

#include "host/fedforms/print/FedSuppStatements.h"

class ICalcElement;

// ---- An explanation the form asks for: its title, then the text as
// written, broken into lines of the statement's width.

class TPrintFedExplanation : public TPrintFedFigures {
public:
    using TPrintFedFigures::TPrintFedFigures;
    // The preparer wrote the explanation.
    bool Needed() override;
    // The text's lines, indented under the title.
    static QStringList TextLines(const QString& text);

protected:
    std::vector<TFedFigureLine> FigureLines() const override;
    virtual const ICalcElement* Explanation() const = 0;
};

// Form 6252, line 29e.
class TPrint6252 : public TPrintFedExplanation {
public:
    using TPrintFedExplanation::TPrintFedExplanation;

protected:
    QString Title() const override;
    const ICalcElement* Explanation() const override;
};

// Form 8824, line 11c.
class TPrint8824 : public TPrintFedExplanation {
public:
    using TPrintFedExplanation::TPrintFedExplanation;

protected:
    QString Title() const override;
    const ICalcElement* Explanation() const override;
};

// Form 4255: the recapture of the qualifying therapeutic discovery project
// credit.
class TPrint4255 : public TPrintFedExplanation {
public:
    using TPrintFedExplanation::TPrintFedExplanation;

protected:
    QString Title() const override;
    const ICalcElement* Explanation() const override;
};

// ---- Form 4626: how the corporate alternative minimum tax is figured,
// Part II from the income before adjustments to the tax.

class TPrint4626 : public TPrintFedFigures {
public:
    using TPrintFedFigures::TPrintFedFigures;
    // The module holds a tentative minimum tax.
    bool Needed() override;

protected:
    QString Title() const override;
    std::vector<TFedFigureLine> FigureLines() const override;
};

// ---- Form 4136: each fuel listed under its line, with the type of use,
// rate, gallons, actual fuel cost, credit and credit reference number,
// then line 17.

class TPrint4136 : public TPrintFedFigures {
public:
    using TPrintFedFigures::TPrintFedFigures;
    // A fuel listed holds a credit.
    bool Needed() override;

protected:
    QString Title() const override;
    std::vector<TFedFigureLine> FigureLines() const override;
};

// ---- Form 3468: the statements of the rehabilitation credit and of the
// leased property, each under its name: the certified historic structures
// each under its NPS project number, the other buildings and the property
// each with what was entered of it, then the explanations as written.

class TPrint3468 : public TPrintFedFigures {
public:
    using TPrintFedFigures::TPrintFedFigures;
    // One of the statements holds an entry.
    bool Needed() override;

protected:
    QString Title() const override;
    std::vector<TFedFigureLine> FigureLines() const override;
};
