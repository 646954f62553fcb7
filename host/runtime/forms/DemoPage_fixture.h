#pragma once
// A page over the calculation fixtures' 990 module that shows every kind of
// bound control as module pages use them: edits of each field type and mask,
// a Yes/No pair, check boxes with and without a checked value, a mapped combo
// box, a state combo box, an amount with its detail button, a list of a
// table's rows with the fields of the selected row below it, and a grid of
// the same table. tools/pagedemo shows it; the page tests drive it.

#include "host/runtime/calc/TestModules_fixture.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageForm.h"

class TFmDemoPage final : public TPageForm {
public:
    explicit TFmDemoPage(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // What the tests look at.
    int Recalculations = 0;
    QObject* LastSender = nullptr;
    int Details = 0;

    TSEdit* QoCorpName = nullptr;
    TSEdit* QoFEIN = nullptr;
    TSEdit* edZip = nullptr;
    TSEdit* QoShort = nullptr;
    TSEdit* SEdit4 = nullptr;
    TSEdit* SEdit11 = nullptr;
    QLabel* GenLabel13 = nullptr;
    TQoCheckBox* cbGroupY = nullptr;
    TQoCheckBox* cbGroupN = nullptr;
    TRkTabbedListBox* ls = nullptr;
    TQoGrid* Grid = nullptr;
    TQoLabel* lbSales = nullptr;
    TQoLabel* lbBasis = nullptr;
    TQoLabel* lbGainLoss = nullptr;

private:
    void cbGroupClick();
    void FillList();
    void lsClick();
    QString MakeListEntry(int row) const;
};

// The 990 module of the calculation fixtures with a demo organization and
// three sales of assets.
void FillDemoData(TDmFixtureNClc& dm);

// Registers TFmDemoPage by its name (any case finds it).
void RegisterDemoPage();
