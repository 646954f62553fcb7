#pragma once
// The "4797 Mgt" page: the client's sold assets on their way to Form 4797.
// The first tab sets up sales of several assets for one price (name, date
// sold, price and expenses, allocated over the members); the second moves
// assets into a sale, or as single assets straight onto Form 4797, and back.
// An asset and its Form 4797 item are tied by a link number: the asset's
// "CRF4797" and the item's "CRFAsset" hold the same whole number.

#include "host/runtime/forms/PageForm.h"

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class TQoCheckBox;
class TQoComboBox;
class TRkTabbedListBox;
class TSEdit;

class TFm4797Mgt final : public TPageForm {
public:
    explicit TFm4797Mgt(QWidget* parent = nullptr);

    // ---- events
    void PageFormActivate();
    void pcChange();
    void lsSaleIDsClick();
    void bbNewSaleClick();
    void bbDeleteClick();
    void SEdit1Exit(TSEdit* edit);
    void seDateSoldExit(TSEdit* edit);
    void bbSalesAllocClick();
    void bbViewAllClick();
    void cmSaleIDClick();
    void cbSoldClick();
    void cbAllClick();
    void BtLeftToRightClick();
    void BtRightToLeftClick();
    void bbSaleIDClick();
    void bb4797Click();
    void bbCloseClick();
    void bbHelpClick();

    // ---- operations
    void EnableSaleIDEdits();
    void Enablets4797Mgt();
    void FillAssetList();
    void FillListOfSaleIDs();
    void FillSaleIDCombo();
    void FillSaleIDList();
    // The sale's line of the sales list.
    QString MakeSaleIDsEntry(int row) const;
    void AddSaleIDItems();
    void RemoveSaleItemsFrom4797(int row);
    void ShowSalesAllocations(const QString& saleId, int row);
    void Show4797Screen(const QString& saleId);
    // The recapture dialog's recalculation after each change.
    void CleanUpAndRecalc(QObject* sender);

    void DoActivate() override;
    void Recalculate(QObject* sender) override;

    // The sale chosen on the transfer tab; empty for "Single Assets".
    QString ChosenSaleID() const;
    // A line of the asset or member list: the asset's group and row.
    static int GroupOf(const TRkTabbedListBox* list, int line);
    static int AssetOf(const TRkTabbedListBox* list, int line);

    // ---- page fields
    qint64 FLastCRF = 0;
    qint64 FLastSaleIDID = 0;
    bool UpdateSalesList = false;
    QString TempSaleIDID;

    // ---- components
    QLabel* lbYear;
    QTabWidget* pc;
    QWidget* tsSaleIDs;
    QWidget* ts4797Mgt;
    QPushButton* bbClose;
    QPushButton* bbHelp;
    // the first tab
    QLabel* lbSaleIDsHead;
    TRkTabbedListBox* lsSaleIDs;
    QPushButton* bbNewSale;
    QPushButton* bbDelete;
    QGroupBox* gbSaleID;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    TSEdit* SEdit1;
    TSEdit* seDateSold;
    TSEdit* SEdit7;
    TSEdit* SEdit2;
    TSEdit* SEdit3;
    QPushButton* bbSalesAlloc;
    QPushButton* bbViewAll;
    // the second tab
    TQoComboBox* cmSaleID;
    QLabel* lbAssets;
    QLabel* lbAssetsHead;
    TRkTabbedListBox* lsAssets;
    QPushButton* BtLeftToRight;
    QPushButton* BtRightToLeft;
    QLabel* lbSaleID;
    TRkTabbedListBox* lsSaleID;
    TQoCheckBox* cbAll;
    TQoCheckBox* cbSold;
    QPushButton* bbSaleID;
    QPushButton* bb4797;

private:
    void Guarded(const std::function<void()>& command);
    void SelectSale(int line);
    // What the date-sold edit showed before the entry being checked.
    QString FDateSoldBefore;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
