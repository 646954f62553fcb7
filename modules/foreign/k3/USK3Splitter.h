#pragma once
// Schedule K-3's section 909 splitter arrangements for the current partner
// or shareholder: the share of the potentially suspended taxes and of the
// potentially unsuspended taxes. A K-3 row shares several amounts of one
// arrangement, and each amount is an entry of its own ("Taxes", "Income",
// "Rel inc", "Rel tax"), so that each gets its calculated share, its
// override and its "O"; the detail shows the selected entry's amount.

#include "modules/foreign/k3/K3Common.h"

#include <QString>

class QLabel;
class TCalcSchedule;
class TRkTabbedListBox;
class TSEdit;

class TFmSK3Splitter final : public TFmK3Page {
public:
    explicit TFmSK3Splitter(QWidget* parent = nullptr);
    ~TFmSK3Splitter() override;

    void PageTurn(QObject* sender) override;

    void lsSusClick();
    void lsUnClick();

    QString GetListEntrySus(int row, const QString& amountName) const;
    QString GetListEntryUn(int row, const QString& amountName) const;
    void FillListBoxSus();
    void FillListBoxUn();
    void SelectListItemSus();
    void SelectListItemUn();
    void UpdateListItemSus();
    void UpdateListItemUn();
    void EnableEditsSus(bool selected);
    void EnableEditsUn(bool selected);
    // The K-3 row of an entry; a negative item: of the selected entry. -1 for none.
    int GetActiveRecSus(int item = -1) const;
    int GetActiveRecUn(int item = -1) const;
    // The amount the selected entry stands for, by its label; empty with none.
    QString GetActiveFieldSus() const;
    QString GetActiveFieldUn() const;

    // An entry's label and the amount it names, both ways; anything else
    // raises Exception.
    static QString AmountOfLabel(const QString& label);
    static QString LabelOfAmount(const QString& amountName);

    // The shareholder's tables; none when the shareholder has no row.
    TCalcSchedule *soSus = nullptr, *soUn = nullptr;
    TRkTabbedListBox *lsSus = nullptr, *lsUn = nullptr;

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    struct TSide;
    TSide Side(bool un) const;
    QString Entry(bool un, int row, const QString& amountName) const;
    void Fill(bool un);
    void SelectItem(bool un);
    void Click(bool un);
    void Enable(bool un, bool selected);
    void UpdateItem(bool un);

    QLabel *lbSHSus = nullptr, *lbSHUn = nullptr, *lbSHPctSus = nullptr, *lbSHPctUn = nullptr;
    QLabel *lbArrngSus = nullptr, *lbArrngUn = nullptr, *lbFrgnSus = nullptr, *lbFrgnUn = nullptr;
    QLabel *lbLineSus = nullptr, *lbLineUn = nullptr, *lbOriginYr = nullptr;
    TSEdit *edSusClc = nullptr, *edSusOvr = nullptr, *edUnClc = nullptr, *edUnOvr = nullptr;
};
