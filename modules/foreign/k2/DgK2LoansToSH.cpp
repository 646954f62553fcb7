/*
 * Registers the borrowers' loan grid under its class name, so a grid dialog opened with that name
 * builds it. It sets up the shared loans grid with the borrower as the name column, plus its
 * column titles and status-line texts.
 */
#include "modules/foreign/k2/DgK2LoansToSH.h"

#include "modules/foreign/common/Ovaris.h"

using namespace Qt::StringLiterals;

namespace {

const TOvarisClass RegisteredFmDgK2LoansToSH(u"TFmDgK2LoansToSH", [](QWidget* parent) -> QWidget* {
    return new TFmDgK2LoansToSH(parent);
});

}  // namespace

TFmDgK2LoansToSH::TFmDgK2LoansToSH(QWidget* parent)
    : TFmDgK2Loans(parent, ClassName(), u"Borrower"_s,
                   {u"Borrower"_s, u"Type of name"_s, u"Borrower's TIN"_s, u"Date of loan"_s, u"Amount"_s,
                    u"Interest expense"_s},
                   {u"Borrower"_s, u"Type of name: (B)usiness or (P)erson"_s, u"Borrower's SSN or EIN"_s,
                    u"Date of loan"_s, u"Amount of loan"_s, u"Interest expense for the year"_s},
                   false)
{
}
