#include "modules/foreign/common/Bed1118_fixture.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/exempt/module/NDescriptors.h"

#include <initializer_list>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace Bed1118 {

QString AddCorporation(const QString& name, const QString& country)
{
    TCalcSchedule* corps = Dm1118->so1118Corp;
    const QString id = QString::number(Dm1118->GetNewCorpID());
    const int row = corps->AddRow();
    corps->GetSchItem(row, u"ID")->SetText(id);
    corps->GetSchItem(row, u"Name")->SetText(name);
    if (!country.isEmpty()) {
        corps->GetSchItem(row, u"Country")->SetText(country);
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
    Dm1118->ce1118CurrCountry->SetText(Dm1118->NeedsCatCountry(category) ? country : QString());
    Dm1118->ce1118CurrPaidOrAccrued->SetText(paidOrAccrued);
    return row;
}

int AddSchARow(int form, const QString& corpId, const QString& code)
{
    TCalcSchedule* rows = Dm1118->Getso1118SchAandSchB(form);
    const int row = rows->AddRow();
    rows->GetSchItem(row, u"CorpID")->SetText(code.isEmpty() ? corpId : QString());
    rows->GetSchItem(row, u"SingleLineCode")->SetText(code);
    rows->SetCurrent(row);
    return row;
}

namespace {

void Bed1118_Set(TCalcSchedule* table, int row, std::initializer_list<std::pair<const char16_t*, const char16_t*>> cells)
{
    for (const auto& [column, text] : cells)
        table->GetSchItem(row, column)->SetText(QString::fromUtf16(text));
}

}  // namespace

int FillDemo1118()
{
    const QString nordlys = AddCorporation(u"Nordlys Trading AS"_s, u"NO"_s);
    const QString maple = AddCorporation(u"Maple Leaf Services Ltd"_s, u"CA"_s);
    Dm1118->so1118Corp->GetSchItem(Dm1118->GetCorpIndex(nordlys), u"EIN")->SetText(u"98-7654321"_s);
    Dm1118->so1118Corp->GetSchItem(Dm1118->GetCorpIndex(maple), u"RefIDNum")->SetText(u"MLS-0042"_s);
    const int form = Add1118(u"GEN"_s);
    TCalcSchedule* forms = Dm1118->so1118;
    Bed1118_Set(forms, form, {{u"IncomeFromReturn", u"2400000"}, {u"SchGSec901e", u"1500"}});
    TCalcSchedule* rows = Dm1118->Getso1118SchAandSchB(form);
    const int sub = AddSchARow(form, nordlys);
    Bed1118_Set(rows, sub, {{u"Dividends", u"150000"}, {u"Interest", u"42000"}, {u"Rents", u"18000"},
                            {u"Depreciation", u"6000"}, {u"TaxPaidDate", u"06/30/24"}});
    // Lines 2a and 2d of Schedule B, Part 1, as the grid's drop-down names them.
    const QStringList lines = Dm1118->GetAllSchBFormsAndLines();
    TCalcSchedule* conversion = Dm1118->GetsoSchBCurrConv(form, sub);
    for (const auto& [description, line, amount] : {std::tuple{u"Withholding on dividends"_s, lines.value(0), u"395000"_s},
                                                    std::tuple{u"Withholding on interest"_s, lines.value(3), u"68000"_s}}) {
        const int r = conversion->AddRow();
        conversion->GetSchItem(r, u"Description")->SetText(description);
        conversion->GetSchItem(r, u"FormAndLine")->SetText(line);
        conversion->GetSchItem(r, u"FrgnCurrAmt")->SetText(amount);
        Bed1118_Set(conversion, r, {{u"ConversionRate", u"10.7565"}, {u"ShortExpl", u"Yearly average rate"}});
    }
    const int branch = AddSchARow(form, maple);
    Bed1118_Set(rows, branch, {{u"Performance", u"64000"}, {u"PerformanceExp", u"21000"}});
    AddSchARow(form, QString(), u"HTKO"_s);
    rows->SetCurrent(sub);

    TCalcSchedule* productLines = Dm1118->so1118SchHPart1;
    const int line = productLines->AddRow();
    Bed1118_Set(productLines, line, {{u"SIC", u"504"}, {u"ProductLine", u"Marine supplies"}, {u"ExclApporLetter", u"b"}});
    Dm1118->ce1118SchHCategory->SetText(u"GEN"_s);

    TCalcSchedule* schI = Dm1118->GetsoSchI(form);
    const int oil = schI->AddRow();
    Bed1118_Set(schI, oil, {{u"CorpID", u"1"}, {u"ExtractionInc", u"30000"}, {u"PaidOrAccrued", u"9500"}});

    TCalcSchedule* schL = Dm1118->so1118SchL;
    const int redetermined = schL->AddRow();
    Bed1118_Set(schL, redetermined, {{u"Category", u"GEN"}});
    TCalcSchedule* increases = Dm1118->Getso1118SchLIncrease(redetermined);
    const int raised = increases->AddRow();
    Bed1118_Set(increases, raised,
                {{u"CorpID", u"1"}, {u"BackYear", u"12/31/22"}, {u"Country", u"NO"}, {u"AddlTaxLocal", u"21000"},
                 {u"LocalConvRate", u"10.1245"}, {u"ReturnAmt", u"36000"}});
    Bed1118_Set(increases, raised, {{u"OwnerName", u"Nordlys Trading AS"}});
    TCalcSchedule* contested = Dm1118->Getso1118SchLContested(redetermined);
    Bed1118_Set(contested, contested->AddRow(),
                {{u"BackYear", u"12/31/23"}, {u"CorpID", u"1"}, {u"RefID", u"NO-CT-2023-1"}, {u"Country", u"NO"},
                 {u"Claimed", u"4500"}, {u"Ongoing", u"Y"}});
    Dm1118->CalculateAllSchedules(nullptr);
    return form;
}

}  // namespace Bed1118

T990T1118Bed::T990T1118Bed() : TPageBed(u"BAYSIDEM"_s) {}

TPageForm* T990T1118Bed::TurnToList() { return Turn(Forms().Input1118List); }

TPageForm* T990T1118Bed::TurnTo(TQoformInfo* TDm1118::*page) { return Turn(Dm1118->*page); }

TPageForm* TCorp1118Bed::TurnToList() { return Turn(Forms().Input1118List); }

TPageForm* TCorp1118Bed::TurnTo(TQoformInfo* TDm1118::*page) { return Turn(Dm1118->*page); }
