#include "modules/corp/core/DemoCorp_fixture.h"

#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/Dm2220.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/DmCCalc.h"

using namespace Qt::StringLiterals;

namespace {

void DemoRow(TCalcSchedule* table, std::initializer_list<std::pair<const char16_t*, QString>> cells)
{
    const int row = table->AddRow();
    for (const auto& [column, text] : cells)
        table->GetSchItem(row, QStringView(column))->SetText(text);
}

// Computes the return as it stands, as the program does after each entry.
void DemoSettle(TDmCClc& c)
{
    c.CalculateAllSchedules(nullptr);
    c.RecalcAll();
}

void DemoIdentity(TDmCClc& c, const QString& name, const QString& ein, const QString& address,
                  const QString& city, const QString& zip, const QString& incorporated)
{
    c.cePg1Name->SetText(name);
    c.cePg1EIN->SetText(ein);
    c.cePg1Addr->SetText(address);
    c.ceGenCity->SetText(city);
    c.ceGenState->SetText(u"MD"_s);
    c.ceGenZip->SetText(zip);
    c.cePg1Incorp->SetText(incorporated);
    c.ceFYEnd->SetText(u"12/31/24"_s);
    c.ceFirstTime->SetText(u"N"_s);
    c.cePg3AcctMethod->SetText(u"A"_s);  // accrual: it keeps an inventory
    // The question the IRS asks of every return from 2022 on: answered, as a
    // preparer must before the return can be e-filed.
    c.ceKDigitalAsset->SetText(u"N"_s);
}

// Schedule K's questions as a domestic corporation with no group, no
// foreign owner and no unusual transaction answers them: each answered, as
// the return must be before it is e-filed. The marina and the manufacturer
// then answer "yes" where their own figures say so.
void DemoScheduleKAnswers(TDmCClc& c)
{
    for (TCalcElement* no :
         {c.cePg3AffGrp, c.cePg3KCorpOwnsMe, c.cePg3KIndOwnsMe, c.cePg3KiOwnCorp, c.cePg3KiOwnPship,
          c.cePg3PayExcess, c.cePg3KForAt25, c.cePg3SchUTP, c.ceSchKSignifOwnerChg, c.ceSchKTrashedAssets,
          c.ceSchKSec351, c.ceSchK1042, c.ceKCoopBasis, c.ceKUnallowed267A, c.ceKNeeds8991, c.ceKSec163jElection,
          c.ceKNeeds8990, c.ceK8996, c.ceKForeignCorp, c.cePg3JCtrlGrp, c.ceKPYSec59k1, c.ceK7208Repurch,
          c.ceK7208FrgnRule, c.ceK7208Surrogate, c.ceKConsolBigMoney})
        no->SetText(u"N"_s);
    // It pays rent and professional fees: Forms 1099 are due, and filed.
    c.ceSchK1099Req->SetText(u"Y"_s);
    c.ceSchK1099Filed->SetText(u"Y"_s);
    // Never an applicable corporation, its statement income far under the
    // minimum tax's threshold: the safe harbor holds.
    c.ceK4626SafeHarbor->SetText(u"Y"_s);
}

// The books agree with the return: Schedule M-1 takes the income per books
// back to line 28, Schedule M-2 carries it into retained earnings, and the
// year-end cash is what the balance sheet then needs to balance.
void DemoBooksAgree(TDmCClc& c)
{
    DemoSettle(c);
    c.cePg4BookIncome->SetText(QString());
    DemoSettle(c);
    const qint64 toReturn = c.cePg4M1Total->AsAmount();
    c.cePg4BookIncome->SetAmount(c.cePg1BeforeNetOpLoss->AsAmount() - toReturn);
    DemoSettle(c);
    c.cePg4RetainedEarningsD->SetText(c.cePg4M2Total->Text());
    const qint64 claims = c.cePg4AcctsPayableD->AsAmount() + c.cePg41orMoreYearsD->AsAmount()
        + c.cePg4ComStockC->AsAmount() + c.cePg4RetainedEarningsD->AsAmount();
    const qint64 otherAssets = c.cePg4AcctsRecC->AsAmount() + c.cePg4InventoriesD->AsAmount()
        + c.cePg4BuildingsC->AsAmount() - c.cePg4AccumZazC->AsAmount() + c.cePg4LandD->AsAmount();
    c.cePg4CashD->SetAmount(claims - otherAssets);
    DemoSettle(c);
}

}  // namespace

void FillHarborMarine(TDmCClc& c)
{
    DemoIdentity(c, u"Harbor Marine Supply Inc"_s, u"52-2345678"_s, u"45 Dock Street"_s, u"Annapolis"_s,
                 u"21403"_s, u"04/12/01"_s);
    c.cePg3BusCode->SetText(u"423990"_s);
    c.cePg3BusActivity->SetText(u"Wholesale"_s);
    c.cePg3Product->SetText(u"Marine hardware"_s);
    // Schedule K line 13: receipts and assets well over $250,000.
    c.cePg3TotRec->SetText(u"N"_s);

    // Income
    c.cePg1GrossSales->SetText(u"6450000"_s);
    c.cePg1LessReturns->SetText(u"35000"_s);
    c.cePg1INCInterest->SetText(u"6400"_s);
    DemoRow(c.soINCOthInc, {{u"Description", u"Scrap metal sales"_s}, {u"Amount", u"3250"_s}});
    // Dividends: a less-than-20 %-owned and a 20 %-owned domestic corporation.
    c.cePg2CDom70Div->SetText(u"18000"_s);
    c.cePg2CDom80Div->SetText(u"12000"_s);

    // Deductions
    c.cePg1SalariesGross->SetText(u"612000"_s);
    c.cePg1Repairs->SetText(u"28500"_s);
    c.cePg1BadDebts->SetText(u"7200"_s);
    c.cePg1Rents->SetText(u"96000"_s);
    c.ceDEDF1120Tax->SetText(u"71400"_s);
    c.cePg1Interest->SetText(u"22800"_s);
    c.cePg1Advertising->SetText(u"41000"_s);
    c.cePg1Pension->SetText(u"36000"_s);
    c.cePg1EmpBenefit->SetText(u"58000"_s);
    c.ceDEDMeals->SetText(u"9600"_s);
    DemoRow(c.soDEDOthDed, {{u"Description", u"Insurance"_s}, {u"Amount", u"33000"_s}});
    DemoRow(c.soDEDOthDed, {{u"Description", u"Utilities"_s}, {u"Amount", u"27500"_s}});
    DemoRow(c.soDEDOthDed, {{u"Description", u"Office expense"_s}, {u"Amount", u"14200"_s}});
    DemoRow(c.soDEDOthDed, {{u"Description", u"Legal and professional fees"_s}, {u"Amount", u"18500"_s}});
    c.cePg1CashContrib->SetText(u"135000"_s);
    if (Dm1125A) {
        // Form 1125-A: the marine hardware bought and sold.
        Dm1125A->ce1125AInvBegin->SetText(u"620000"_s);
        Dm1125A->ce1125APurchases->SetText(u"2910000"_s);
        Dm1125A->ce1125AOtherCosts->SetText(u"45000"_s);
        Dm1125A->ce1125AInvEnd->SetText(u"655000"_s);
        // Form 1125-E: the two officers.
        DemoRow(Dm1125A->so1125E, {{u"Name", u"Margaret Halloran"_s}, {u"SSN", u"212-55-4821"_s},
                                   {u"TimePct", u"100"_s}, {u"CommonPct", u"60"_s}, {u"Compensation", u"185000"_s}});
        DemoRow(Dm1125A->so1125E, {{u"Name", u"Daniel Okafor"_s}, {u"SSN", u"219-44-7310"_s},
                                   {u"TimePct", u"100"_s}, {u"CommonPct", u"15"_s}, {u"Compensation", u"140000"_s}});
    }

    // What is left of a loss of 2019 (240,000, of which 150,000 was used
    // in 2020 to 2023).
    DemoRow(c.soNOL, {{u"Year", u"2019"_s}, {u"LossCO", u"90000"_s}});

    // Payments
    c.cePg1PriorOverpayment->SetText(u"12000"_s);
    if (Dm2220)
        for (TCalcElement* paid : {Dm2220->ceEstTaxPaid1, Dm2220->ceEstTaxPaid2, Dm2220->ceEstTaxPaid3,
                                   Dm2220->ceEstTaxPaid4})
            paid->SetText(u"40000"_s);

    // Schedule K
    DemoScheduleKAnswers(c);
    c.cePg3KIndOwnsMe->SetText(u"Y"_s);
    DemoRow(c.soIndOwnsMe, {{u"Name", u"Margaret Halloran"_s}, {u"EIN", u"212-55-4821"_s},
                            {u"Country", u"US"_s}, {u"Percent", u"60"_s}});
    // The 20 %-owned corporation whose dividends page 2 takes.
    c.cePg3KiOwnCorp->SetText(u"Y"_s);
    DemoRow(c.soiOwnCorp, {{u"Name", u"Chesapeake Rigging Co"_s}, {u"EIN", u"52-3344556"_s},
                           {u"Country", u"US"_s}, {u"Percent", u"20"_s}});
    // The loss of 2019 the NOL worksheet carries into the year.
    c.cePg3KNOLCarryover->SetText(u"90000"_s);
    c.cePg3CashDist->SetText(u"40000"_s);

    // Schedule L: beginning and end of the year
    c.cePg4CashB->SetText(u"184000"_s);
    c.cePg4AcctsRecA->SetText(u"412000"_s);
    c.cePg4AcctsRecC->SetText(u"438000"_s);
    c.cePg4InventoriesB->SetText(u"620000"_s);
    c.cePg4InventoriesD->SetText(u"655000"_s);
    c.cePg4BuildingsA->SetText(u"1450000"_s);
    c.cePg4BuildingsC->SetText(u"1510000"_s);
    c.cePg4AccumZazA->SetText(u"610000"_s);
    c.cePg4AccumZazC->SetText(u"690000"_s);
    c.cePg4LandB->SetText(u"180000"_s);
    c.cePg4LandD->SetText(u"180000"_s);
    c.cePg4AcctsPayableB->SetText(u"298000"_s);
    c.cePg4AcctsPayableD->SetText(u"276500"_s);
    c.cePg41orMoreYearsB->SetText(u"420000"_s);
    c.cePg41orMoreYearsD->SetText(u"380000"_s);
    c.cePg4ComStockA->SetText(u"100000"_s);
    c.cePg4ComStockC->SetText(u"100000"_s);
    c.cePg4RetainedEarningsB->SetText(u"1418000"_s);
    c.cePg4M2Cash->SetText(u"40000"_s);
    DemoBooksAgree(c);
}

void FillLakesideHOA(TDmCClc& c)
{
    DemoIdentity(c, u"Lakeside Commons Homeowners Association"_s, u"52-3456789"_s, u"12 Commons Way"_s,
                 u"Columbia"_s, u"21044"_s, u"06/01/98"_s);
    c.cePg3BusCode->SetText(u"813990"_s);
    c.cePg3BusActivity->SetText(u"Homeowners association"_s);
    c.cePg3Product->SetText(u"Common area upkeep"_s);
    // Schedule K line 13: receipts and assets under $250,000.
    c.cePg3TotRec->SetText(u"Y"_s);
    // Its only taxable income: the reserve fund's interest. The members'
    // dues are exempt function income, kept off page 1.
    c.cePg1INCInterest->SetText(u"2300"_s);
    if (Dm1120H) {
        // Dues of 184,000 of gross income of 186,300; of expenditures of
        // 180,000, 176,000 acquire, build, manage and keep up its property.
        Dm1120H->ceHOAPERExempt->SetText(u"184000"_s);
        Dm1120H->ceHOAPERGross->SetText(u"186300"_s);
        Dm1120H->ceHOAPEROpExp->SetText(u"176000"_s);
        Dm1120H->ceHOAPERTotExp->SetText(u"180000"_s);
        Dm1120H->ceHOAPERtype->SetText(u"1"_s);
    }
    DemoSettle(c);
}

void FillContinentalM3(TDmCClc& c)
{
    DemoIdentity(c, u"Continental Fastener Holdings Inc"_s, u"52-4567890"_s, u"900 Industrial Parkway"_s,
                 u"Baltimore"_s, u"21224"_s, u"09/15/87"_s);
    c.cePg3BusCode->SetText(u"332722"_s);
    c.cePg3BusActivity->SetText(u"Manufacturing"_s);
    c.cePg3Product->SetText(u"Bolts, nuts and screws"_s);
    c.cePg3TotRec->SetText(u"N"_s);
    // Its receipts passed $30 million only this year, so Form 8990 is not
    // yet due (line 24); Schedule UTP is not required (line 14).
    DemoScheduleKAnswers(c);
    c.cePg1GrossSales->SetText(u"38400000"_s);
    c.cePg1LessReturns->SetText(u"210000"_s);
    c.cePg1INCInterest->SetText(u"84000"_s);
    c.cePg1SalariesGross->SetText(u"6200000"_s);
    c.cePg1Repairs->SetText(u"310000"_s);
    c.cePg1Rents->SetText(u"540000"_s);
    c.ceDEDF1120Tax->SetText(u"690000"_s);
    c.cePg1Interest->SetText(u"420000"_s);
    c.cePg1Advertising->SetText(u"185000"_s);
    c.cePg1Pension->SetText(u"410000"_s);
    c.cePg1EmpBenefit->SetText(u"780000"_s);
    if (Dm2220)
        for (TCalcElement* paid : {Dm2220->ceEstTaxPaid1, Dm2220->ceEstTaxPaid2, Dm2220->ceEstTaxPaid3,
                                   Dm2220->ceEstTaxPaid4})
            paid->SetText(u"260000"_s);
    if (Dm1125A) {
        Dm1125A->ce1125AInvBegin->SetText(u"3900000"_s);
        Dm1125A->ce1125APurchases->SetText(u"19800000"_s);
        Dm1125A->ce1125ALabor->SetText(u"4100000"_s);
        Dm1125A->ce1125AInvEnd->SetText(u"4100000"_s);
    }

    // Assets over $10 million at the end of the year: Schedule M-3 in place of M-1.
    c.cePg4CashB->SetText(u"2100000"_s);
    c.cePg4AcctsRecA->SetText(u"4300000"_s);
    c.cePg4AcctsRecC->SetText(u"4650000"_s);
    c.cePg4InventoriesB->SetText(u"3900000"_s);
    c.cePg4InventoriesD->SetText(u"4100000"_s);
    c.cePg4BuildingsA->SetText(u"9800000"_s);
    c.cePg4BuildingsC->SetText(u"10400000"_s);
    c.cePg4AccumZazA->SetText(u"6100000"_s);
    c.cePg4AccumZazC->SetText(u"6700000"_s);
    c.cePg4LandB->SetText(u"650000"_s);
    c.cePg4LandD->SetText(u"650000"_s);
    c.cePg4AcctsPayableB->SetText(u"2650000"_s);
    c.cePg4AcctsPayableD->SetText(u"2810000"_s);
    c.cePg41orMoreYearsB->SetText(u"4800000"_s);
    c.cePg41orMoreYearsD->SetText(u"4400000"_s);
    c.cePg4ComStockA->SetText(u"1000000"_s);
    c.cePg4ComStockC->SetText(u"1000000"_s);
    // Beginning assets of 14,650,000 less liabilities and stock.
    c.cePg4RetainedEarningsB->SetText(u"6200000"_s);
    c.ceM31FileSEC10K->SetText(u"N"_s);
    c.ceM31AuditedIncome->SetText(u"Y"_s);
    c.ceM31IncomeStartDate->SetText(u"01/01/24"_s);
    c.ceM31IncomeEndDate->SetText(u"12/31/24"_s);
    c.ceM31IncomeRestated->SetText(u"N"_s);
    c.ceM31PriorRestated->SetText(u"N"_s);
    c.ceM31PubliclyTraded->SetText(u"N"_s);
    c.ceM31IncomeStatement->SetText(u"Y"_s);

    // Its books and return differ only by the federal income tax: the
    // income statement's net income is the return's line 28 less the tax,
    // Part III takes the tax expense out as a permanent difference and
    // Part II line 28 holds the rest, which the books and the return share.
    DemoSettle(c);
    const QString line28 = c.cePg1BeforeNetOpLoss->Text();
    const qint64 tax = c.cePg1Tax->AsAmount();
    c.ceM31StatementIncome->SetAmount(c.cePg1BeforeNetOpLoss->AsAmount() - tax);
    c.soM3Part2->EnsureRow(3);
    c.soM3Part3->EnsureRow(3);
    c.soM3Part2->GetSchItem(0, u"OtherNoDiff")->SetText(line28);
    c.soM3Part2->GetSchItem(3, u"OtherNoDiff")->SetText(line28);
    c.soM3Part3->GetSchItem(0, u"CurrUS")->SetAmount(tax);
    c.soM3Part3->GetSchItem(2, u"CurrUS")->SetAmount(-tax);
    c.cePg4BookIncome->SetText(c.ceM31StatementIncome->Text());
    DemoSettle(c);
    c.cePg4RetainedEarningsD->SetText(c.cePg4M2Total->Text());
    const qint64 claims = c.cePg4AcctsPayableD->AsAmount() + c.cePg41orMoreYearsD->AsAmount()
        + c.cePg4ComStockC->AsAmount() + c.cePg4RetainedEarningsD->AsAmount();
    const qint64 otherAssets = c.cePg4AcctsRecC->AsAmount() + c.cePg4InventoriesD->AsAmount()
        + c.cePg4BuildingsC->AsAmount() - c.cePg4AccumZazC->AsAmount() + c.cePg4LandD->AsAmount();
    c.cePg4CashD->SetAmount(claims - otherAssets);
    DemoSettle(c);
}
