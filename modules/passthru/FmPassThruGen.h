#pragma once
// The first page of a pass-through client: the entity as its client record
// names it (name, EIN, client type, year end) and the tax year, shown and
// not entered here: they change in the client list's Edit. Below them, the
// Schedule K-2 Part I lines whose detail is a grid of their own (the sales
// of personal property and the loans between the entity and its owners):
// the 1065 or 1120-S return that would open those grids is not prepared
// here, so this page does; and the Part I attachments and questions no
// schedule of the program can answer, checked by the preparer.

#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageForm.h"

class QPushButton;

class TFmPassThruGen final : public TPageForm {
public:
    explicit TFmPassThruGen(QWidget* parent = nullptr);

    void PageTurn(QObject* sender) override;
    // The grid of a Part I line over its table of the K-2 module.
    void ShowK2Grid(const QString& dialogClass, const QString& caption);
    // The partners or shareholders whose Schedule K-3 is prepared.
    void ShowShareholders();
    // The other international items of the K-3 shown, for its partner.
    void ShowInternational();

    TSEdit* edName = nullptr;
    TSEdit* edEIN = nullptr;
    TSEdit* edTaxYear = nullptr;
    TSEdit* edFYEnd = nullptr;
    TQoLabel* lbClientType = nullptr;
    TQoLabel* lbNotPrepared = nullptr;
    QPushButton* bbPersProp = nullptr;
    QPushButton* bbLoansFromSH = nullptr;
    QPushButton* bbLoansToSH = nullptr;
    QPushButton* bbK3Shareholders = nullptr;
    TQoComboBox* cbK3Current = nullptr;
    QPushButton* bbK3International = nullptr;

    // The Part I attachments only the preparer knows of.
    TQoCheckBox* cbSec267A = nullptr;
    TQoCheckBox* cbForm8858 = nullptr;
    TQoCheckBox* cbForm5471 = nullptr;
    TQoCheckBox* cbOtherForms = nullptr;
    TQoCheckBox* cbOtherInternational = nullptr;

private:
    void FillShareholders();
    void CurrentShareholderChosen();
};
