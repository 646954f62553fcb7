#pragma once
// Form 1118's entry page: the boycott reduction and the credit by category
// over all 1118s, the list of the return's 1118s (one per category of
// income, and country where the category needs one), and the totals of the
// selected 1118: its Schedule A, Schedule B Part II (with the few lines
// entered here) and Schedule I Parts II and III. Selecting a 1118 makes it
// the one every schedule page works on.

#include "modules/foreign/common/U1118Frame.h"

#include <QList>

class QAbstractButton;
class QLabel;
class TCalcSchedule;
class TRkTabbedListBox;
class TSEdit;

class TFm1118List final : public TFm1118Page {
public:
    explicit TFm1118List(QWidget* parent = nullptr);
    ~TFm1118List() override;

    void PageCreate() override;
    void PageTurn(QObject* sender) override;

    void lsClick();
    // The hint of the entry under the pointer.
    void lsHintAt(int entry);
    void EnableFields();
    void bbNewClick();
    void bbEditClick();
    void bbDeleteClick();
    void bbSchLClick();
    void bbSchAClick();
    void bbCorpsClick();
    void sbCOComputationClick();

    TRkTabbedListBox* ls = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list again from so1118, its current row selected.
    void FillAndSelect();
    // The chosen category, country and basis into the row of so1118.
    void WriteCategory(int row);

    TCalcSchedule* soThis = nullptr;
    QLabel *lbHeaderB = nullptr, *lbHeaderI = nullptr, *lbSchBPart2 = nullptr;
    QAbstractButton* bbSchA = nullptr;
    TSEdit *edTotalIncomeLoss = nullptr, *edSchGTotal = nullptr, *edSchBPart1PorA = nullptr,
           *edSchBPart1Deemed = nullptr, *edSchHPart2Sec245A = nullptr, *edSchIOilAndGasInc = nullptr,
           *edSchITaxFromPart1 = nullptr, *edSchIFrgnTaxCO = nullptr;
};
