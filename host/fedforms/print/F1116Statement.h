#pragma once
// Form 1116's statement among a trust's statements: how each form's credit
// is limited, from the figures the module holds (the foreign taxes
// available and the foreign income of each category, the taxable income
// and the tax handed over by the return), and the credit of all the forms.

#include "host/fedforms/print/FedSuppStatements.h"

class TPrint1116 : public TPrintFedFigures {
public:
    using TPrintFedFigures::TPrintFedFigures;
    // A form of the list holds an entry.
    bool Needed() override;

protected:
    QString Title() const override;
    std::vector<TFedFigureLine> FigureLines() const override;
};
