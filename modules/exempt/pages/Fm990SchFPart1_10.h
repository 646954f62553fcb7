#pragma once
// Schedule F of Form 990, Part I: the records question, the monitoring and
// accounting-method explanations, and the regions of activity kept through
// the list binder with their totals. The Part IV questions open in a dialog.

#include "modules/exempt/pages/SchFPages.h"

class TFm990SchFPart1_10 final : public TFm990SchFPage {
public:
    explicit TFm990SchFPart1_10(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;
    // Leaving the page recalculates every schedule and the return.
    void PageTurning(QObject* sender, QObject* argument) override;
    void Recalculate(QObject* sender) override;

    void sb2Click();
    void sbFClick();

private:
    TSEdit *SEdit1 = nullptr, *SEdit6 = nullptr, *SEdit8 = nullptr, *SEdit11 = nullptr;
    QList<QWidget*> FInputs;
};
