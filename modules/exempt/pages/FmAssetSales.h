#pragma once
// The sales of assets other than inventory, a detail page of Forms 990 and
// 990-EZ: a list of the sales, one line per row of the table, with the
// fields of the selected sale below it and the totals of the list.
//
// TDetailListPage is the frame of the detail pages that keep their list
// themselves (sales of assets, grants): the list holds one line per row in
// row order and the selected line's row is the table's current row, which
// the page's controls show.

#include "host/runtime/forms/PageForm.h"

class QLabel;
class TCalcSchedule;
class TQoCheckBox;
class TRkTabbedListBox;
class TSEdit;
class TSpeedButtonHelper;

class TDetailListPage : public TPageForm {
public:
    void PageCreate() override;
    void PageTurning(QObject* sender, QObject* argument) override;

    // The preparer moved to a line: its row becomes current, the fields follow.
    void lsClick();
    // A new row at the end of the list, selected, its first field focused.
    void AddClick();
    // The selected row goes; the line at its place, else the last, is selected.
    void DeleteClick();

    TRkTabbedListBox* ls = nullptr;
    QLabel* lbYear = nullptr;

protected:
    explicit TDetailListPage(QWidget* parent = nullptr);
    virtual TCalcSchedule* Table() const = 0;
    virtual QString MakeListEntry(int row) const = 0;
    // Enables the fields; selected: a row is selected.
    virtual void EnableEdits(bool selected) = 0;
    // The field that takes the focus in a new row.
    virtual QString FirstField() const = 0;
    // The fields that alone do not keep a row when the page is left.
    virtual QStringList PackFields() const = 0;

    // Whether a row is selected, and which.
    int SelectedRow() const;
    // The list again from the table, the row given (else the first) selected.
    void FillList(int select);
    // The selected line rewritten from its row; the whole list when rows
    // came or went outside the list (an entry into an empty list makes its row).
    void RewriteList();
    // "Invalid date - Try again" for a date edit left with no date.
    static void CheckDate(TSEdit* edit);
    // An amount as the totals show it.
    static QString Figure(qint64 amount);
    // The row's Yes/No or code field reads value.
    bool RowIs(int row, const QString& field, const QString& value) const;

    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};

class TfmAssetSales final : public TDetailListPage {
public:
    explicit TfmAssetSales(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // The dates: a date acquired later than the date sold is told, and kept.
    void SEdit3Exit(TSEdit* edit);
    void SEdit4Exit(TSEdit* edit);

    QLabel* lbTitle1 = nullptr;
    QLabel* lbTitle2 = nullptr;
    QLabel* lbSales = nullptr;
    QLabel* lbBasis = nullptr;
    QLabel* lbGainLoss = nullptr;

protected:
    TCalcSchedule* Table() const override;
    QString MakeListEntry(int row) const override;
    void EnableEdits(bool selected) override;
    QString FirstField() const override;
    QStringList PackFields() const override;

private:
    void EnablePubTradedSecurities(bool selected);
    void EnableCodes(bool selected);
    void CheckDateOrder(TSEdit* edit);
};
