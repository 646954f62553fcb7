#pragma once
// Schedule F of Form 990, Parts II and III: one list of grants kept through
// the list binder; a grant's kind (a recognized charity, another
// organization, individuals) decides its part and which of its controls
// apply. Controls that do not apply are disabled but keep what they hold.

#include "modules/exempt/pages/SchFPages.h"

class TQoCheckBox;

class TFm990SchFPart2_10 final : public TFm990SchFPage {
public:
    explicit TFm990SchFPart2_10(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // The row's controls by its kind: none but the kind boxes without one,
    // the number of recipients for individuals only.
    void EnableLSedits();
    void sbAcctMeth2Click();
    void sbAcctMeth3Click();

protected:
    void RowShown() override { EnableLSedits(); }

private:
    // Whether the current grant is of this box's kind.
    bool Answered(const TQoCheckBox* box) const;

    TSEdit *SEdit9 = nullptr, *SEdit10 = nullptr, *SEdit12 = nullptr, *edAcctMeth2 = nullptr, *edAcctMeth3 = nullptr;
    TQoCheckBox *QoCheckBox5 = nullptr, *QoCheckBox6 = nullptr, *QoCheckBox7 = nullptr;
    QList<QWidget*> FInputs, FAnyKind, FIndividualOnly;
};
