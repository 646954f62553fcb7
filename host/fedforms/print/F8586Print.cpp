#include "host/fedforms/print/F8586Print.h"

#include "host/fedforms/Dm8586.h"
#include "host/fedforms/print/CreditFormsPrint.h"
#include "host/runtime/calc/CalcElement.h"

using namespace Qt::StringLiterals;

namespace {

const QString F8586_Title = u"Low-Income Housing Credit"_s;
const QString F8609A_Title = u"Annual Statement for Low-Income Housing Credit"_s;

TCreditPageDef F8586_Page()
{
    return {u"8586"_s, 2017, u"Form 8586"_s, F8586_Title, u"Page 1"_s,
            {CreditNote(u"Attach Form 8609-A for each building for which the credit is claimed."_s),
             CreditAmount(QString(), u"Current year credit from attached Form(s) 8609-A"_s),
             CreditAmount(QString(), u"Low-income housing credit from partnerships, S corporations, estates, and "
                                     u"trusts"_s),
             CreditAmount(QString(), u"Low-income housing credit for the year (to Form 3800)"_s,
                          TFmzPage::Slot(s8586Credit))}};
}

TCreditPageDef F8609A_Page()
{
    return {u"8609A"_s, 2017, u"Form 8609-A"_s, F8609A_Title, u"Page 1"_s,
            {CreditPart(u"Part I"_s, u"Compliance Information"_s),
             CreditNote(u"The building identification number (BIN), the answers on the building's compliance for "
                        u"the year, and the Form 8609 the housing credit agency issued for it."_s),
             CreditPart(u"Part II"_s, u"Computation of Credit"_s),
             CreditAmount(QString(), u"Eligible basis of building"_s),
             CreditAmount(QString(), u"Low-income portion (smaller of unit fraction or floor space fraction)"_s),
             CreditAmount(QString(), u"Qualified basis of low-income building"_s),
             CreditAmount(QString(), u"Credit percentage"_s),
             CreditAmount(QString(), u"Credit for the building for the tax year"_s)}};
}

const TFedPrintClass F8586_Class(u"TFmz8586",
                                 [](QWidget* parent) -> QWidget* { return new TFmzCreditPage(parent, F8586_Page()); });
const TFedPrintClass F8609A_Class(u"TFmz8609A", [](QWidget* parent) -> QWidget* {
    return new TFmzCreditPage(parent, F8609A_Page());
});
const TFedPrintDescriptor F8586_Print8586(u"Print8586", [] { return u"TFmz8586"_s; }, &Print8586Print);

}  // namespace

void Print8586Print(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (Dm8586)
        PutEither(s8586Credit, Dm8586->ce8586Credit, Dm8586->ce8586CreditEntered);
}

void PrintPrepare8609A(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (all)
        AddFormCopy(u"Form 8609-A"_s, F8609A_Title, u"TFmz8609A"_s, [](TQoformInfo*) { ClearFedPrintSlots(); },
                    std::move(linkForm));
}
