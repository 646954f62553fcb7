#pragma once
// Schedule K-2 Part I: the loans from the entity to its owners, the
// borrower's name picked from the owners or typed.

#include "modules/foreign/k2/DgK2LoansFromSH.h"

class TFmDgK2LoansToSH final : public TFmDgK2Loans {
public:
    explicit TFmDgK2LoansToSH(QWidget* parent = nullptr);
    static QString ClassName() { return QStringLiteral("TFmDgK2LoansToSH"); }
};
