#pragma once
// Schedule K-2's categories used: the categories of income the client
// reports, each with its sanctioned or treaty country where the category
// takes one. Every amount of the other K-2 pages is tied to one of them.

#include "modules/foreign/k2/K2Common.h"

class TCalcSchedule;
class TRkTabbedListBox;

class TFmK2Categories final : public TFmK2Page {
public:
    explicit TFmK2Categories(QWidget* parent = nullptr);
    ~TFmK2Categories() override;

    void PageTurn(QObject* sender) override;

    void bbNewClick();
    void bbEditClick();
    void bbDeleteClick();
    void FillListBox();
    QString GetListEntry(int row) const;
    void SelectListItem();

    TRkTabbedListBox* ls = nullptr;

private:
    // The dialog's choice into the row; whether the preparer chose OK.
    bool EditRow(int recIndex, int row);
};
