/*
 * Computes Form 1120-H, the association's return, from the corporation's Form 1120 figures held in
 * DmCClc. CalcHOA runs each form line through a calculated, an override and a final element, and
 * totals income and deductions. It then works out the 60 % and 90 % tests, the $100 specific
 * deduction, the tax at the section 528(b) rate, the payments, and the balance due or overpayment.
 * The other-income and other-deduction lines gather several Form 1120 figures through THoaParts,
 * which also feeds the lists offered to the preparer. CalculateAllSchedules lets a filled detail
 * grid overwrite those two lines' overrides, and Rollover carries the inputs into the next year.
 */
#include "modules/corp/core/Dm1120H.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace CalcDef;

// Set by the first instance constructed and cleared only by that instance's destructor, so a later
// instance never takes over the global.
TDm1120H* Dm1120H = nullptr;

// Pairs each element with its member's own name as text and with the member's address, so the name
// in the layout and the field cannot drift apart.
#define EL(name) El(QStringLiteral(#name), &name)

namespace {

// Section 528(b): 30 % of the association's taxable income, 32 % for a
// timeshare association; unchanged for every return year the program knows.
bool HoaHasRates(int year) { return year >= 2020 && year <= 2024; }

// Throws ECalcError outside 2020 to 2024 rather than guess a rate. Only CalcHOA calls it, and only
// for an association that passes both tests with positive taxable income.
double HoaTaxRate(int year, bool timeshare)
{
    if (!HoaHasRates(year))
        throw ECalcError(u"Form 1120-H: the program has no tax rate for the return year %1."_s.arg(year));
    return timeshare ? 0.32 : 0.30;
}

// Exempt function income and test expenditures are judged on the amounts,
// not on the rounded percentage text: 59.99996 % shows as 60.0000 but fails.
bool HoaAtLeast(qint64 part, qint64 whole, int percent)
{
    // A zero base passes nothing, so an empty form never passes either test.
    if (whole == 0)
        return false;
    // Multiplying both sides instead of dividing keeps the test exact, and 128 bits hold any
    // qint64 times 100 without overflow. For example, 1499999 of 2500000 is 59.99996 %: 149999900
    // against 150000000 fails, although the text reads 60.0000.
    const __int128 lhs = __int128(part) * 100;
    const __int128 rhs = __int128(whole) * percent;
    // A negative base turns the inequality around, as dividing both sides by it would.
    return whole > 0 ? lhs >= rhs : lhs <= rhs;
}

QString HoaPercentText(qint64 part, qint64 whole)
{
    // Callers check that the base is not zero first. Four decimals are kept, so 3 of 8 shows
    // 37.5000.
    return QString::number(double(part) / double(whole) * 100.0, 'f', 4);
}

// Restaurant meals were deductible in full in 2021 and 2022 only.
bool HoaMealsInFull(int year) { return year == 2021 || year == 2022; }

using THoaItems = std::vector<std::pair<QString, const ICalcElement*>>;

// What makes up one of the lines that gather several Form 1120 figures: a
// Form 1120 line with a list behind it, then the single figures. The line's
// amount and the list the preparer may start from it both come from here,
// so a list started from the return totals to the line.
struct THoaParts {
    const ICalcElement* Listed = nullptr;  // the Form 1120 line its list totals to
    TCalcSchedule* Rows = nullptr;          // that list
    QString ListedDescription;              // the line's own name, while its list has no rows
    // The single figures with their descriptions, in the order they list.
    THoaItems Items;

    QString Total() const
    {
        std::vector<const ICalcElement*> amounts{Listed};
        for (const auto& item : Items)
            amounts.push_back(item.second);
        return AddEm(amounts);
    }
    // The parts that hold an amount, as pairs of description and amount:
    // the list's rows (or the line itself while the list has none), then
    // the single figures.
    QStringList Pairs() const
    {
        QStringList list;
        // An amount whose text is empty is left out, while one that reads 0 is kept.
        const auto add = [&list](const QString& description, const ICalcElement* amount) {
            if (!amount->Text().isEmpty())
                list << description << amount->Text();
        };
        // Once the list has rows, they replace the line's own entry rather than add to it, since
        // the line totals to them.
        if (Rows->RowCount() > 0)
            for (int row = 0; row < Rows->RowCount(); ++row)
                add(Rows->GetSchItem(row, u"Description")->Text(), Rows->GetSchItem(row, u"Amount"));
        else
            add(ListedDescription, Listed);
        for (const auto& [description, amount] : Items)
            add(description, amount);
        return list;
    }
};

// The deduction items follow the meals rule of the return year. 2021 and 2022 list meals at 100 %
// and at 50 % separately; other years list one Meals entry from the 50 % element. Amortization
// always comes last.
THoaParts HoaOtherDeductionParts(const TDmCClc& c)
{
    THoaItems items{{u"Officer Compensation"_s, c.cePg1OfficerComp},
                    {u"Bad debts"_s, c.cePg1BadDebts},
                    {u"Charitable contributions"_s, c.cePg1Charitable},
                    {u"Advertising"_s, c.cePg1Advertising},
                    {u"Pension/profit sharing"_s, c.cePg1Pension},
                    {u"Employee benefit programs"_s, c.cePg1EmpBenefit},
                    {u"Domestic production activ"_s, c.cePg1DomProduc}};
    if (HoaMealsInFull(c.ReturnYear())) {
        items.emplace_back(u"Meals @100%"_s, c.cePg1Meals100);
        items.emplace_back(u"Meals @50%"_s, c.ceDEDMealsAt50);
    } else {
        items.emplace_back(u"Meals"_s, c.ceDEDMealsAt50);
    }
    items.emplace_back(u"Amortization"_s, c.ceDEDAmort);
    return {c.ceDEDOtherSch, c.soDEDOthDed, u"Other deductions"_s, std::move(items)};
}

THoaParts HoaOtherIncomeParts(const TDmCClc& c)
{
    // Other income is the Form 1120 other income line with its list, plus gross profit from sales.
    return {c.cePg1OtherIncome, c.soINCOthInc, u"Other income"_s, {{u"Gross profits from sales"_s, c.cePg1GrossProfit}}};
}

QString HoaItemsText(const THoaItems& items)
{
    // Unlike Pairs, this prints each item even when its amount is empty, as the description, a tab
    // and the amount, with items parted by a carriage return. The list behind the line is not
    // included.
    QStringList lines;
    for (const auto& [description, amount] : items)
        lines << description + u'\t' + amount->Text();
    return lines.join(u'\r');
}

}  // namespace

TDm1120H::TDm1120H() : TControlledDataModule(u"Dm1120H"_s)
{
    // Build runs first because it receives the addresses of soHOAOthInc and soHOAOthDed, and the
    // two calculators are made over those lists.
    InitializeCalcComponent();
    csHOAOthDed = new TclcSimple(soHOAOthDed);
    csHOAOthInc = new TclcSimple(soHOAOthInc);
    if (!Dm1120H)
        Dm1120H = this;
}

TDm1120H::~TDm1120H()
{
    // Only the registered instance clears the global, so destroying a second instance leaves the
    // first reachable.
    if (Dm1120H == this)
        Dm1120H = nullptr;
    delete csHOAOthDed;
    delete csHOAOthInc;
}

void TDm1120H::InitializeCalcComponent()
{
    // The preparer's inputs sit in the three headers and two lists, and the calculated and final
    // amounts sit in ioHOAclc. Each list has a Description and an Amount column, which Pairs and
    // CalculateAllSchedules read.
    CalcLayer->Build({
        Nul(u"Loose_Headers"_s, {
            Simple(u"C1120H1SCRN$"_s, u"ioHOAPercent"_s, &ioHOAPercent, {
                EL(ceHOAPERAmended), EL(ceHOAPERExempt), EL(ceHOAPERGross), EL(ceHOAPEROpExp), EL(ceHOAPERTotExp),
                EL(ceHOAPERExemptInt), EL(ceHOAPERExemptPer), EL(ceHOAPEROpExpPer), EL(ceHOAPERtype)}),
            Simple(u"HOABODY$"_s, u"ioHOABody"_s, &ioHOABody, {
                EL(ceHOAINCdivOvr), EL(ceHOAINCintOvr), EL(ceHOAINCrentsOvr), EL(ceHOAINCroyOvr),
                EL(ceHOAINCSchDOvr), EL(ceHOAINC4797Ovr), EL(ceHOAINCothOvr), EL(ceHOADEDwagesOvr),
                EL(ceHOADEDmaintOvr), EL(ceHOADEDrentsOvr), EL(ceHOADEDtaxesOvr), EL(ceHOADEDintOvr),
                EL(ceHOADEDdepOvr), EL(ceHOADEDothOvr), EL(ceHOATAXCredOvr), EL(ceHOATAXoverpayOvr),
                EL(ceHOATAXestTaxOvr), EL(ceHOATAX7004Ovr), EL(ceHOATAXinvCredOvr), EL(ceHOATAXfuelCredOvr),
                EL(ceHOATAX3800PymtOvr)}),
            Simple(u"C1120HTOTSCRN$"_s, u"ioHOATot"_s, &ioHOATot, {
                EL(ceHOATOTincome), EL(ceHOATOTdeduc), EL(ceHOATOTbeforeSpec), EL(ceHOATOTtaxInc),
                EL(ceHOATOT30per), EL(ceHOATOTtax), EL(ceHOATOTpay), EL(ceHOATOTdue), EL(ceHOATOToverpay),
                EL(ceHOATOTcredited), EL(ceHOATOTrefund)}),
            Table(u"HOAOTHINC$"_s, u"ioHOAOthInc"_s, &ioHOAOthInc, u"soHOAOthInc"_s, &soHOAOthInc,
                  {Col(u"Description"_s), Col(u"Amount"_s)}),
            Table(u"HOAOTHDED$"_s, u"ioHOAOthDed"_s, &ioHOAOthDed, u"soHOAOthDed"_s, &soHOAOthDed,
                  {Col(u"Description"_s), Col(u"Amount"_s)}),
            Limbo(u"ioHOAclc"_s, &ioHOAclc, {
                EL(ceHOAPaymentsC),
                EL(ceHOAINCdivClc), EL(ceHOAINCdiv), EL(ceHOAINCintClc), EL(ceHOAINCint),
                EL(ceHOAINCrentsClc), EL(ceHOAINCrents), EL(ceHOAINCroyClc), EL(ceHOAINCroy),
                EL(ceHOAINCSchDclc), EL(ceHOAINCSchD), EL(ceHOAINC4797clc), EL(ceHOAINC4797),
                EL(ceHOAINCothClc), EL(ceHOAINCoth), EL(ceHOADEDwagesClc), EL(ceHOADEDwages),
                EL(ceHOADEDmaintClc), EL(ceHOADEDmaint), EL(ceHOADEDrentsClc), EL(ceHOADEDrents),
                EL(ceHOADEDtaxesClc), EL(ceHOADEDtaxes), EL(ceHOADEDintClc), EL(ceHOADEDint),
                EL(ceHOADEDdepClc), EL(ceHOADEDdep), EL(ceHOADEDothClc), EL(ceHOADEDoth),
                EL(ceHOATAXCredClc), EL(ceHOATAXCred), EL(ceHOATAXoverpayClc), EL(ceHOATAXoverpay),
                EL(ceHOATAXestTaxClc), EL(ceHOATAXestTax), EL(ceHOATAX7004clc), EL(ceHOATAX7004),
                EL(ceHOATAXinvCredClc), EL(ceHOATAXinvCred), EL(ceHOATAXfuelCredClc), EL(ceHOATAXfuelCred),
                EL(ceHOATAX3800PymtClc), EL(ceHOATAX3800Pymt)}),
        }),
    });
}

void TDm1120H::CalcHOA()
{
    // Without the corporation calculator nothing is computed, and every amount keeps its last
    // value.
    if (!DmCClc)
        return;
    const TDmCClc& c = *DmCClc;
    const int year = c.ReturnYear();

    // ---- each line: what Form 1120 gives, or the preparer's figure
    struct TLine {
        // One form line: the amount drawn from Form 1120 goes into Calculated, and Final takes
        // clcOvr of Calculated and Override.
        TCalcElement* Calculated;
        TCalcElement* Override;
        TCalcElement* Final;
        QString From;
    };
    // Without Form 3800 both read empty, so no investment credit comes off the credits and no
    // elective payment is added.
    const QString investCredit = Dm3800 ? Dm3800->ce3800InvestCredit->Text() : QString();
    const QString electivePay = Dm3800 ? Dm3800->ce3800ElectivePay->Text() : QString();
    // The credits line is Schedule J's 1118 figure plus other credits, less the investment credit
    // and floored at 0, so 300 + 200 - 600 gives 0.
    const TLine lines[] = {
        {ceHOAINCdivClc, ceHOAINCdivOvr, ceHOAINCdiv, c.cePg1Dividends->Text()},
        {ceHOAINCintClc, ceHOAINCintOvr, ceHOAINCint, c.cePg1INCInterest->Text()},
        {ceHOAINCrentsClc, ceHOAINCrentsOvr, ceHOAINCrents, c.cePg1GrossRents->Text()},
        {ceHOAINCroyClc, ceHOAINCroyOvr, ceHOAINCroy, c.cePg1GrossRoy->Text()},
        {ceHOAINCSchDclc, ceHOAINCSchDOvr, ceHOAINCSchD, c.cePg1CGNetInc->Text()},
        {ceHOAINC4797clc, ceHOAINC4797Ovr, ceHOAINC4797, c.cePg1NetGain4797II->Text()},
        {ceHOAINCothClc, ceHOAINCothOvr, ceHOAINCoth, HoaOtherIncomeParts(c).Total()},
        {ceHOADEDwagesClc, ceHOADEDwagesOvr, ceHOADEDwages, c.cePg1Salaries->Text()},
        {ceHOADEDmaintClc, ceHOADEDmaintOvr, ceHOADEDmaint, c.cePg1Repairs->Text()},
        {ceHOADEDrentsClc, ceHOADEDrentsOvr, ceHOADEDrents, c.cePg1Rents->Text()},
        {ceHOADEDtaxesClc, ceHOADEDtaxesOvr, ceHOADEDtaxes, c.cePg1Licenses->Text()},
        {ceHOADEDintClc, ceHOADEDintOvr, ceHOADEDint, c.cePg1Interest->Text()},
        {ceHOADEDdepClc, ceHOADEDdepOvr, ceHOADEDdep, c.cePg14562Zaz->Text()},
        {ceHOADEDothClc, ceHOADEDothOvr, ceHOADEDoth, HoaOtherDeductionParts(c).Total()},
        {ceHOATAXCredClc, ceHOATAXCredOvr, ceHOATAXCred,
         Subtract(AddEm({c.ceSchJ1118, c.cePg3JOthCred}), investCredit, 0)},
        {ceHOATAXoverpayClc, ceHOATAXoverpayOvr, ceHOATAXoverpay, c.cePg1PriorOverpayment->Text()},
        {ceHOATAXestTaxClc, ceHOATAXestTaxOvr, ceHOATAXestTax, c.cePg1EstTax->Text()},
        {ceHOATAX7004clc, ceHOATAX7004Ovr, ceHOATAX7004, c.cePg17004Tax->Text()},
        {ceHOATAXinvCredClc, ceHOATAXinvCredOvr, ceHOATAXinvCred, c.cePg1UndisCGs->Text()},
        {ceHOATAXfuelCredClc, ceHOATAXfuelCredOvr, ceHOATAXfuelCred, c.cePg1FuelCredit->Text()},
        {ceHOATAX3800PymtClc, ceHOATAX3800PymtOvr, ceHOATAX3800Pymt, electivePay},
    };
    // Calculated is set before Final on each line because Final is read from it; the totals below
    // read only the Final elements.
    for (const TLine& line : lines) {
        line.Calculated->SetText(line.From);
        line.Final->SetText(clcOvr(line.Calculated, line.Override));
    }

    ceHOATOTincome->SetText(
        AddEm({ceHOAINCdiv, ceHOAINCint, ceHOAINCrents, ceHOAINCroy, ceHOAINCSchD, ceHOAINC4797, ceHOAINCoth}));
    ceHOATOTdeduc->SetText(AddEm(
        {ceHOADEDwages, ceHOADEDmaint, ceHOADEDrents, ceHOADEDtaxes, ceHOADEDint, ceHOADEDdep, ceHOADEDoth}));

    // ---- the 60 % and 90 % tests
    ceHOAPERExemptPer->SetText(QString());
    ceHOAPEROpExpPer->SetText(QString());
    // The gross receipts of the 60 % test add exempt function income to total income: 600 exempt
    // with 400 other income gives 1000 and 60.0000.
    ceHOAPERGross->SetText(AddEm({ceHOATOTincome, ceHOAPERExempt}));
    if (ceHOAPERGross->AsAmount() != 0)
        ceHOAPERExemptPer->SetText(HoaPercentText(ceHOAPERExempt->AsAmount(), ceHOAPERGross->AsAmount()));
    if (ceHOAPEROpExp->AsAmount() != 0 && ceHOAPERTotExp->AsAmount() != 0)
        ceHOAPEROpExpPer->SetText(HoaPercentText(ceHOAPEROpExp->AsAmount(), ceHOAPERTotExp->AsAmount()));

    // ---- payments; the elective payment of Form 3800 counts from 2023
    if (year < 2023) {
        ceHOAPaymentsC->SetText(AddEm({ceHOATAXoverpay, ceHOATAXestTax}));
        ceHOATOTpay->SetText(AddEm({ceHOAPaymentsC, ceHOATAX7004, ceHOATAXinvCred, ceHOATAXfuelCred}));
    } else {
        ceHOAPaymentsC->SetText(QString());
        ceHOATOTpay->SetText(AddEm({ceHOATAXoverpay, ceHOATAXestTax, ceHOATAX7004, ceHOATAXinvCred,
                                    ceHOATAXfuelCred, ceHOATAX3800Pymt}));
    }

    // ---- tax: taxable income after the $100 specific deduction
    ceHOATOTbeforeSpec->SetText(Subtract(ceHOATOTincome, ceHOATOTdeduc));
    ceHOATOTtaxInc->SetText(Subtract(ceHOATOTbeforeSpec->Text(), u"100"_s, 0));
    // The figures run for every corporation; only an association that files
    // the form is refused a year the program has no rate for.
    if (ceHOATOTtaxInc->AsAmount() > 0 && !HoaHasRates(year) && !Input1120HGetInUse())
        ceHOATOT30per->SetText(QString());
    else if (ceHOATOTtaxInc->AsAmount() > 0)
        ceHOATOT30per->SetText(Multiply(ceHOATOTtaxInc, HoaTaxRate(year, ceHOAPERtype->Text() == u"3"_s)));
    else
        ceHOATOT30per->SetText(ceHOATOTtaxInc->Text());
    // Credits reduce the tax to nothing, never below: a credit beyond the tax
    // is no payment.
    ceHOATOTtax->SetText(Subtract(ceHOATOT30per, ceHOATAXCred, 0));

    // ---- balance due or overpayment
    const qint64 difference = ceHOATOTtax->AsAmount() - ceHOATOTpay->AsAmount();
    if (difference < 0) {
        ceHOATOTdue->SetText(QString());
        ceHOATOToverpay->SetAmount(-difference);
        // No more can be credited to next year than was overpaid.
        if (ceHOATOTcredited->AsAmount() > -difference)
            ceHOATOTcredited->SetAmount(-difference);
        ceHOATOTrefund->SetText(Subtract(ceHOATOToverpay, ceHOATOTcredited));
    } else {
        ceHOATOTdue->SetAmount(difference);
        ceHOATOToverpay->SetText(QString());
        ceHOATOTcredited->SetText(QString());
        ceHOATOTrefund->SetText(QString());
    }
}

void TDm1120H::CalculateAllSchedules(QObject* Sender)
{
    // A detail grid stands for the line once it has rows; without rows the
    // override the preparer typed stays.
    if (soHOAOthInc->RowCount() > 0 && csHOAOthInc->RecalcIfNeeded(Sender))
        ceHOAINCothOvr->SetText(csHOAOthInc->GetTotal());
    if (soHOAOthDed->RowCount() > 0 && csHOAOthDed->RecalcIfNeeded(Sender))
        ceHOADEDothOvr->SetText(csHOAOthDed->GetTotal());
}

void TDm1120H::Rollover()
{
    // The association type is passed to Rollover with its header, while the other two headers pass
    // none. The lists keep their descriptions while their amounts are cleared.
    ioHOAPercent->Rollover({ceHOAPERtype});
    ioHOABody->Rollover({});
    ioHOATot->Rollover({});
    soHOAOthInc->ClearColumns({u"Amount"_s});
    soHOAOthDed->ClearColumns({u"Amount"_s});
}

bool TDm1120H::Input1120HGetInUse() const
{
    // Both tests must pass for the form to be in use: exempt function income at least 60 % of
    // gross, and operating expenses at least 90 % of the total. HoaAtLeast judges them on the
    // amounts, not on the percentage text.
    return HoaAtLeast(ceHOAPERExempt->AsAmount(), ceHOAPERGross->AsAmount(), 60) &&
           HoaAtLeast(ceHOAPEROpExp->AsAmount(), ceHOAPERTotExp->AsAmount(), 90);
}

QString TDm1120H::Input1120HGetClassName() const
{
    // Without the corporation calculator the year counts as 0, and the older form class is chosen.
    const int year = DmCClc ? DmCClc->ReturnYear() : 0;
    return year >= 2023 ? u"TFm1120H_23"_s : u"TFm1120H"_s;
}

void TDm1120H::GetHOAOthInc(QStringList& Items) const
{
    // Appends to whatever Items already holds; nothing is added without DmCClc.
    if (DmCClc)
        Items << HoaOtherIncomeParts(*DmCClc).Pairs();
}

void TDm1120H::GetHOAOthDed(QStringList& Items) const
{
    if (DmCClc)
        Items << HoaOtherDeductionParts(*DmCClc).Pairs();
}

QString TDm1120H::GetHOAOthInc() const
{
    // The text form lists only the single figures, and is empty without DmCClc.
    return DmCClc ? HoaItemsText(HoaOtherIncomeParts(*DmCClc).Items) : QString();
}

QString TDm1120H::GetHOAOthDed() const
{
    return DmCClc ? HoaItemsText(HoaOtherDeductionParts(*DmCClc).Items) : QString();
}
