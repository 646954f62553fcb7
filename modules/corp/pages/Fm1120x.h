#pragma once
// Form 1120-X, the amended return: the name and address used on the
// original return and where it was filed, Part I with the amounts as
// originally reported (a), the net change (b) and the correct amounts (c),
// and the Part II explanations of the changes.

#include "host/runtime/forms/PageForm.h"

#include <vector>

class QAbstractButton;
class QLabel;
class TCalcElement;
class TQoCheckBox;
class TQoComboBox;
class TSEdit;
class TSpeedButtonHelper;

class TFm1120x final : public TPageForm {
public:
    explicit TFm1120x(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;
    void DoDeactivate() override;

    // The old name and address are entered only for an address change.
    void cbAddrChangeClick();
    // Column (a), and column (c), from the return as it stands now.
    void bbOriginalClick();
    void bbReportClick();
    void bbPartIIClick();

private:
    // Puts the return's figures into a column (its elements in line order,
    // 1 to 5g, then 6 and 8) after the preparer agreed to replace what the
    // column holds.
    void FillColumn(const std::vector<TCalcElement*>& column, const QString& question);
    void CleanUpNo();
    // An empty IRS centre of an amended return begun takes the centre of
    // the corporation's state and size.
    void ProposeIRSCentre();
    void ShowForeignCountry(bool foreign);
    // Says when line 3, column (c), is not the return's taxable income.
    void ShowTaxableIncomeCheck();
    void StateChanged();
    // Focuses the line's edit (where Back returns) and turns to the form.
    void GoToForm(TSEdit* edit, TQoformInfo* form);

    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    QLabel* lbYear = nullptr;
    QLabel* lbTaxIncCheck = nullptr;
    QLabel* GroupBox1 = nullptr;
    TQoCheckBox* cbAddrChange = nullptr;
    TSEdit *QoCorpName = nullptr, *SEdit1 = nullptr, *SEdit2 = nullptr, *edZip = nullptr;
    TQoComboBox* cmState = nullptr;
    QAbstractButton* sbForeign = nullptr;
};
