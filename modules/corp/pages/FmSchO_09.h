#pragma once
// Schedule O (Form 1120): the consent plan and apportionment schedule of a
// member of a controlled group, and its apportionment dialogs: the other
// apportionments the page opens, the taxable income by bracket and, from
// it, the income tax by bracket with the additional 5 % and 3 % taxes.

#include "modules/corp/pages/FmDgSideGrid.h"

#include "host/runtime/forms/PageForm.h"

class QLabel;
class QPushButton;
class TQoCheckBox;
class TSEdit;

class TFmSchO_09 final : public TPageForm {
public:
    explicit TFmSchO_09(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // Each answer enables what it asks for next.
    void QoCheckBox5Click();
    void QoCheckBox10Click();
    void QoCheckBox20Click();
    void QoDateExit(TSEdit* edit);
    // The other apportionments, this corporation's row first.
    void bbOtherClick();

    QLabel* lbYear = nullptr;

private:
    void ApplyRules();
};

// The 5 % tax on the group's taxable income above $100,000 is at most
// $11,750; the 3 % tax above $15,000,000 at most $100,000.
qint64 SchOMaximum5(qint64 groupTotal);
qint64 SchOMaximum3(qint64 groupTotal);

class TFmDgSchOother_18 final : public TFmDgSideGrid {
public:
    explicit TFmDgSchOother_18(QWidget* parent = nullptr);
    QLabel *lbPenalty = nullptr, *lbOther = nullptr;

protected:
    void ShowTotals() override;
};

class TFmDgSchOIncome final : public TFmDgSideGrid {
public:
    explicit TFmDgSchOIncome(QWidget* parent = nullptr);
    ~TFmDgSchOIncome() override;

    void GridSelectCell(int col, int row, bool& canSelect) override;
    void FormShow() override;
    void SyncRowAndPanel(int row) override;
    void sbInsertClick() override;
    void sbDeleteClick() override;
    bool Modified() const override;
    // On OK, what exceeds a bracket or a maximum is told first; the
    // preparer may put it right or close anyway.
    void QoDialogCloseQuery(bool& canClose) override;
    // The income tax by bracket, with the additional taxes.
    void BitBtn3Click();

    QLabel *lbTot15 = nullptr, *lbTot25 = nullptr, *lbTot34 = nullptr, *lbTot35 = nullptr, *lbTotTax15 = nullptr,
           *lbTotTax25 = nullptr, *lbTotTax34 = nullptr, *lbTotTax35 = nullptr, *lbTotTax5 = nullptr,
           *lbTotTax3 = nullptr, *lbTotalTax = nullptr;
    TSEdit *edTax15 = nullptr, *edTax25 = nullptr, *edTax34 = nullptr, *edTax35 = nullptr, *edTax5 = nullptr,
           *edTax3 = nullptr, *edTotTax = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QLabel *GenLabel4 = nullptr, *GenLabel5 = nullptr, *Label3 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
           *Label2 = nullptr;
    bool TaxGridModified = false;

protected:
    void ShowTotals() override;
    // An EIN begun is whole.
    void CheckRow(int row) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Raises EInvalidEntry for an EIN or year end that cannot stand; caps
    // the bracket amounts.
    void CheckCellLeft(int row, int column);
};

class TFmDgSchOTax final : public TFmDgSideGrid {
public:
    explicit TFmDgSchOTax(QWidget* parent = nullptr);

    void FormShow() override;
    void ChangeStatusBar(int col) override;
    // Rows come only from the taxable-income dialog.
    void sbInsertClick() override {}
    void sbDeleteClick() override {}

    QLabel *lb15 = nullptr, *lb25 = nullptr, *lb34 = nullptr, *lb35 = nullptr, *lb5 = nullptr, *lb3 = nullptr,
           *Label3 = nullptr, *Label7 = nullptr, *Label8 = nullptr;

protected:
    void ShowTotals() override;
};
