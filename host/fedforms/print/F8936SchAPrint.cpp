#include "host/fedforms/print/F8936SchAPrint.h"

#include "host/fedforms/print/CreditFormsPrint.h"

using namespace Qt::StringLiterals;

namespace {

const QString F8936SchA_Title = u"Clean Vehicle Credit Amount"_s;

TCreditPageDef F8936SchA_Page()
{
    return {u"8936 SchA"_s, 2023, u"Schedule A (Form 8936)"_s, F8936SchA_Title, u"Page 1"_s,
            {CreditNote(u"Complete a separate Schedule A for each clean vehicle placed in service during the tax "
                        u"year."_s),
             CreditPart(u"Part I"_s, u"Vehicle Details"_s),
             CreditNote(u"The year, make, and model of the vehicle, its vehicle identification number (VIN), and "
                        u"the date it was placed in service."_s),
             CreditPart(u"Part II"_s, u"Business/Investment Use Part of New Clean Vehicle Credit"_s),
             CreditAmount(QString(), u"Tentative credit"_s),
             CreditAmount(QString(), u"Business/investment use percentage"_s),
             CreditAmount(QString(), u"Business/investment use part of the credit (to Form 8936, Part II)"_s),
             CreditPart(u"Part V"_s, u"Qualified Commercial Clean Vehicle Credit"_s),
             CreditAmount(QString(), u"Qualified commercial clean vehicle credit (to Form 8936, Part V)"_s)}};
}

const TFedPrintClass F8936SchA_Class(u"TFmz8936SchA", [](QWidget* parent) -> QWidget* {
    return new TFmzCreditPage(parent, F8936SchA_Page());
});

}  // namespace

void PrintPrepare8936SchA(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (all && TFmzPage::ReturnYear() >= 2023)
        AddFormCopy(u"Form 8936 Sch A"_s, F8936SchA_Title, u"TFmz8936SchA"_s,
                    [](TQoformInfo*) { ClearFedPrintSlots(); }, std::move(linkForm));
}
