#pragma once
// Schedule K-2 of a partnership return, Part III Section 5, other tax
// information: the section 743(b) positive and negative income adjustments
// by sourcing and category, and the property details of the basis
// adjustments behind them, kept as notes of the return with their amounts.

#include "modules/foreign/k2/K2GridPage.h"

class TFmNoteGroupEditor;
class TSEdit;

class TFm1065K2OthTax final : public TFmK2GridPage {
public:
    explicit TFm1065K2OthTax(QWidget* parent = nullptr);
    ~TFm1065K2OthTax() override;

    void PageTurn(QObject* sender) override;

    // The basis adjustments' property details and amounts.
    void BitBtn1Click();
    void sbPosOthClick();
    void sbNegOthClick();

    // The total of the basis adjustments shown again.
    void ShowNoteTotal();
    // The notes editor's layout callback: a property's basis adjustment
    // stands on the line of the description's caption.
    static void AdjustSec734bNoteControls(TFmNoteGroupEditor* notes);

    TSEdit* edNoteTot = nullptr;

protected:
    TclcK2Grid* Calculator() const override;
    void CreateAllRecs() override;
    const std::vector<TK2GridLine>& Lines() const override;
    const std::vector<TK2GridColumn>& Columns() const override;
};
