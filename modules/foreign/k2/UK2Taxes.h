#pragma once
// Schedule K-2's foreign taxes: the translation of taxes paid in foreign
// currency (Part I line 4) and Part III's direct foreign taxes (line 1), the
// reductions of taxes (line 2, each reduction line with the tax type chosen
// for it in the tax-types dialog) and the foreign tax redeterminations
// (line 3). Four lists, each over its own table of the K-2 module, with the
// selected row's fields under each.

#include "modules/foreign/k2/K2Common.h"

#include <QList>
#include <QString>

class QAbstractButton;
class QLabel;
class TCalcSchedule;
class TQoCheckBox;
class TQoComboBox;
class TRkTabbedListBox;
class TSEdit;

class TFmK2Taxes final : public TFmK2Page {
public:
    explicit TFmK2Taxes(QWidget* parent = nullptr);
    ~TFmK2Taxes() override;

    void PageTurn(QObject* sender) override;

    void bbAddPart1Click();
    void bbAddTaxesClick();
    void bbAddReducClick();
    void bbAddRedeterClick();
    void bbDeletePart1Click();
    void bbDeleteTaxesClick();
    void bbDeleteReducClick();
    void bbDeleteRedeterClick();
    void bbTaxTypesClick();
    void lsPart1Click();
    void lsTaxesClick();
    void lsReducClick();
    void lsRedeterClick();
    void cmLineCloseUp();
    void edPaidDatesExit(TSEdit* edit);

    QString GetListEntryPart1(int row) const;
    QString GetListEntryTaxes(int row) const;
    QString GetListEntryReduc(int row) const;
    QString GetListEntryRedeter(int row) const;
    void FillListBoxPart1();
    void FillListBoxTaxes();
    void FillListBoxReduc();
    void FillListBoxRedeter();
    void SelectListItemPart1();
    void SelectListItemTaxes();
    void SelectListItemReduc();
    void SelectListItemRedeter();
    void UpdateListItemPart1();
    void UpdateListItemTaxes();
    void UpdateListItemReduc();
    void UpdateListItemRedeter();
    void EnableEditsPart1(bool selected);
    void EnableEditsTaxes(bool selected);
    void EnableEditsReduc(bool selected);
    void EnableEditsRedeter(bool selected);

    // Paid or refunded dates typed separated by commas: an empty text, or
    // every piece a m/d/y date. The first piece that is not tells why in an
    // information box.
    static bool AllDatesValid(const QString& text);
    // The used categories without their countries, each once, in first-seen order.
    static QStringList CategoryList();

    TCalcSchedule *soPart1 = nullptr, *soTaxes = nullptr, *soReduc = nullptr, *soRedeter = nullptr;
    TRkTabbedListBox *lsPart1 = nullptr, *lsTaxes = nullptr, *lsReduc = nullptr, *lsRedeter = nullptr;

protected:
    void AfterRecalculate(QObject* sender) override;

private:
    // A new row of the table with its ID from counter and Form "User", made current.
    int AddRow(TCalcSchedule* table, TCalcElement* counter);
    // After the question was answered OK: the row gone, the list filled and selected again.
    void DeleteRow(TCalcSchedule* table, int row);
    // The row of the selected entry; -1 with none.
    int SelectedPart1() const;
    int SelectedTaxes() const;
    int SelectedReduc() const;
    int SelectedRedeter() const;
    QString Cell(TCalcSchedule* table, int row, const char16_t* column) const;

    QList<QWidget*> FPart1Detail;
    QList<QWidget*> FTaxesDetail, FReducDetail, FRedeterDetail;
    QLabel *lbCountry = nullptr, *lbTaxTypeTaxes = nullptr, *lbTaxTypeReduc = nullptr, *lbTaxTypeRedeter = nullptr,
           *lbCountryRight = nullptr, *lbReason = nullptr;
    QAbstractButton *bbDeletePart1 = nullptr, *bbDeleteTaxes = nullptr, *bbDeleteReduc = nullptr,
                    *bbDeleteRedeter = nullptr;
    TQoComboBox *cmCurrency = nullptr, *cmTaxTypeTaxes = nullptr, *cmCategoryTaxes = nullptr, *cmLine = nullptr,
                *cmCategoryReduc = nullptr, *cmTaxType = nullptr, *cmCategoryRedeter = nullptr;
    TSEdit *SEdit3 = nullptr, *SEdit5 = nullptr, *SEdit10 = nullptr, *edReason = nullptr;
};
