#pragma once
// Schedule K-3's foreign taxes for the current partner or shareholder: the
// share of the foreign tax translation (Part 1, line 4: tax in foreign
// currency and in dollars) and of Part 3 section 3's direct taxes,
// reductions of taxes and redeterminations, each of those by the source of
// the income the taxes are assigned to. Four lists, each over the
// shareholder's own table, with the selected row's calculated share and
// override under each. A chooser over each Part 3 list picks the source its
// amounts show; the detail always shows all three sources.

#include "modules/foreign/k3/K3Common.h"

#include <QList>
#include <QString>

class QLabel;
class TCalcSchedule;
class TQoCheckBox;
class TQoComboBox;
class TRkTabbedListBox;
class TSEdit;

class TFmSK3Taxes final : public TFmK3Page {
public:
    explicit TFmSK3Taxes(QWidget* parent = nullptr);
    ~TFmSK3Taxes() override;

    void PageTurn(QObject* sender) override;

    void lsPart1Click();
    void lsTaxClick();
    void lsReducClick();
    void lsRedeterClick();
    void cmSrcTaxCloseUp();
    void cmSrcReducCloseUp();
    void cmSrcRedeterCloseUp();

    QString GetListEntryPart1(int row) const;
    QString GetListEntryTax(int row) const;
    QString GetListEntryReduc(int row) const;
    QString GetListEntryRedeter(int row) const;
    void FillListBoxPart1();
    void FillListBoxTax();
    void FillListBoxReduc();
    void FillListBoxRedeter();
    void SelectListItemPart1();
    void SelectListItemTax();
    void SelectListItemReduc();
    void SelectListItemRedeter();
    void UpdateListItemPart1();
    void UpdateListItemTax();
    void UpdateListItemReduc();
    void UpdateListItemRedeter();
    void EnableEditsPart1(bool selected);
    void EnableEditsTax(bool selected);
    void EnableEditsReduc(bool selected);
    void EnableEditsRedeter(bool selected);
    // The K-3 row of a list's selected entry, -1 with none.
    int GetActiveRecPart1() const;
    int GetActiveRecTax() const;
    int GetActiveRecReduc() const;
    int GetActiveRecRedeter() const;
    // The K-2 row a K-3 row shares, -1 when it is gone.
    int GetK2Part1Info(int row) const;
    int GetK2TaxInfo(int row) const;
    int GetK2ReducInfo(int row) const;
    int GetK2RedeterInfo(int row) const;

    // The amount a chooser makes a Part 3 list show: "USSrc", "FrgnSrc" or "SHSrc".
    static QString ChosenSource(const TQoComboBox* chooser);

    // The shareholder's tables; none when the shareholder has no row.
    TCalcSchedule *soPart1 = nullptr, *soTax = nullptr, *soReduc = nullptr, *soRedeter = nullptr;
    TRkTabbedListBox *lsPart1 = nullptr, *lsTax = nullptr, *lsReduc = nullptr, *lsRedeter = nullptr;
    TQoComboBox *cmSrcTax = nullptr, *cmSrcReduc = nullptr, *cmSrcRedeter = nullptr;

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    // The choosers get their items once; the preparer's choice stays.
    static void PrepareChooser(TQoComboBox* chooser);
    // A section with nothing selected keeps its edits let go, whatever set
    // the calc layer up since.
    void KeepUnselectedUnbound();

    QList<QWidget*> FPart1Detail, FTaxDetail, FReducDetail, FRedeterDetail;
    QLabel *lbSHPart1 = nullptr, *lbSHTax = nullptr, *lbSHReduc = nullptr, *lbSHRedeter = nullptr;
    QLabel *lbSHPctPart1 = nullptr, *lbSHPctTax = nullptr, *lbSHPctReduc = nullptr, *lbSHPctRedeter = nullptr;
    QLabel *lbLineNum = nullptr, *lbCategoryPart1 = nullptr, *lbTaxDesc = nullptr, *lbCountry = nullptr,
           *lbCurrency = nullptr;
    QLabel *lbTaxTypeTax = nullptr, *lbTaxTypeReduc = nullptr, *lbLineDesc = nullptr, *lbReasonCaption = nullptr,
           *lbReason = nullptr, *lbCountryRedeter = nullptr, *lbDates = nullptr, *lbTaxTypeRedeter = nullptr;
    TSEdit* edExch = nullptr;
    TQoCheckBox* cbContested = nullptr;
};
