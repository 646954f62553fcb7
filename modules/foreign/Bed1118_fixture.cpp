/*
 * Fills the 1118 data module the way its entry pages would: a corporation with a new ID, a Form
 * 1118 row per category of income, and Schedule A rows under a form, each form and Schedule A row
 * made current. The category helper also copies its values into the current-category elements. The
 * two page beds open the 1118 list or any page of the module.
 */
#include "modules/foreign/Bed1118_fixture.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/exempt/module/NDescriptors.h"

using namespace Qt::StringLiterals;

namespace Bed1118 {

QString AddCorporation(const QString& name, const QString& country)
{
    TCalcSchedule* corps = Dm1118->so1118Corp;
    // The new corporation's ID is returned as text so callers can pass it to AddSchARow as corpId.
    const QString id = QString::number(Dm1118->GetNewCorpID());
    const int row = corps->AddRow();
    corps->GetSchItem(row, u"ID")->SetText(id);
    corps->GetSchItem(row, u"Name")->SetText(name);
    if (!country.isEmpty()) {
        corps->GetSchItem(row, u"Country")->SetText(country);
        // The currency is looked up by the country's abbreviation; with no country, both cells
        // stay blank.
        corps->GetSchItem(row, u"Currency")->SetText(Dm1118->GetCurrency(country, u"Abbr"_s));
    }
    return id;
}

int Add1118(const QString& category, const QString& country, const QString& paidOrAccrued)
{
    TCalcSchedule* forms = Dm1118->so1118;
    const int row = forms->AddRow();
    forms->GetSchItem(row, u"Category")->SetText(category);
    forms->GetSchItem(row, u"CategoryCountry")->SetText(country);
    forms->GetSchItem(row, u"PaidOrAccrued")->SetText(paidOrAccrued);
    forms->SetCurrent(row);
    Dm1118->ce1118CurrCategory->SetText(category);
    // The country reaches the current-category element only for categories that NeedsCatCountry
    // accepts, matching the category dialog.
    Dm1118->ce1118CurrCountry->SetText(Dm1118->NeedsCatCountry(category) ? country : QString());
    Dm1118->ce1118CurrPaidOrAccrued->SetText(paidOrAccrued);
    return row;
}

int AddSchARow(int form, const QString& corpId, const QString& code)
{
    TCalcSchedule* rows = Dm1118->Getso1118SchAandSchB(form);
    const int row = rows->AddRow();
    // A single-line code and a corporation ID are exclusive: when a code is given, the row's
    // CorpID stays blank.
    rows->GetSchItem(row, u"CorpID")->SetText(code.isEmpty() ? corpId : QString());
    rows->GetSchItem(row, u"SingleLineCode")->SetText(code);
    rows->SetCurrent(row);
    return row;
}

}  // namespace Bed1118

T990T1118Bed::T990T1118Bed() : TPageBed(u"BAYSIDEM"_s) {}

TPageForm* T990T1118Bed::TurnToList() { return Turn(Forms().Input1118List); }

TPageForm* T990T1118Bed::TurnTo(TQoformInfo* TDm1118::*page) { return Turn(Dm1118->*page); }

TPageForm* TCorp1118Bed::TurnToList() { return Turn(Forms().Input1118List); }

TPageForm* TCorp1118Bed::TurnTo(TQoformInfo* TDm1118::*page) { return Turn(Dm1118->*page); }
