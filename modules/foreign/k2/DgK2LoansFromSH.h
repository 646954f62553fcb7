#pragma once
// Schedule K-2 Part I: the loans between the entity and its owners, one
// grid each way. TFmDgK2Loans is the one design of both, the lender's and
// the borrower's role exchanged: the owner's name picked from the owners
// (which fills the TIN and whether the owner is a business or a person), a
// TIN that must be an EIN for a business and an SSN for a person, a date
// that must be a date, and the totals of the amounts and the interest.
// TFmDgK2LoansFromSH holds the loans from the owners to the entity; the
// owner's name must be one of the list.
//
// The grids are opened by class name from outside the library, over their
// table of the K-2 module.

#include "host/runtime/forms/GridDialog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class QLabel;
class TclcK2Loans;

class TFmDgK2Loans : public TFmGridDlg {
public:
    ~TFmDgK2Loans() override;

    void FormCreate() override;
    void FormShow() override;
    void GridSelectCell(int col, int row, bool& canSelect) override;
    void ChangeStatusBar(int col) override;
    void RecalcGrid() override;

    // The owners' names for the name column's list, one per line; fsSH
    // keeps each owner's name and number.
    QString GetSHNames();
    // A name picked from the list (its position) for the row: the owner's
    // TIN into the row, the type of name from it.
    void cmGridCloseUp(int row, int item);

    std::unique_ptr<TclcK2Loans> clc;
    QStringList fsSH;  // "name" + tab + "number", one per owner
    QLabel* lbTotExp = nullptr;

    // "EIN" for "12-3456789", "SSN" for "123-45-6789", else empty.
    static QString IsEINorSSN(const QString& tin);

protected:
    // nameField "Lender" or "Borrower"; pickOnly: the name must be one of the list.
    TFmDgK2Loans(QWidget* parent, const QString& className, const QString& nameField, const QStringList& captions,
                 const QStringList& status, bool pickOnly);

private:
    QStringList FStatus;
    bool FPickOnly;
};

class TFmDgK2LoansFromSH final : public TFmDgK2Loans {
public:
    explicit TFmDgK2LoansFromSH(QWidget* parent = nullptr);
    static QString ClassName() { return QStringLiteral("TFmDgK2LoansFromSH"); }
};
