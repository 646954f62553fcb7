/*
 * Builds two corporation input pages, the general information page and Form 1120 page 1, from
 * declarative Page, Section and Row descriptions, and registers their classes in the host's class
 * registry under string names. Each row binds a control to a field by a name string. Bare names go
 * through the corp helpers. Names such as "Dm8283.ce8283ContribCOAll" or "Dm2220.ceEstTaxPaid1"
 * reach into other data modules. Both pages answer Recalculate by running RecalcCorpReturn for the
 * whole return. The prior-year contribution row opens a grid dialog over the Form 8283 module's
 * carryover rows, and that dialog's recalc hook refreshes the 8283 schedules before the corporate
 * calculation.
 */
#include "modules/corp/pages/CPages.h"

#include "modules/corp/pages/CorpPageDefs.h"

#include "host/fedforms/Dm8283.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/corp/core/DmCCalc.h"

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// The contributions carried over from the five years before: the Form 8283
// module keeps them by year, and line 19 deducts them after the year's gifts.
void ShowCorpContribCarryovers(QWidget* page)
{
    // dynamic_cast yields null both when no module is registered under "Dm8283" and when that
    // module is not a TDm8283. In either case the detail button does nothing, with no message.
    auto* f8283 = dynamic_cast<TDm8283*>(FindDataModule(u"Dm8283"));
    if (!f8283)
        return;
    // The dialog lives on the stack for this call only, parented to the page's window. That window
    // is null when the detail callback received a null edit.
    TGridDialog dialog(page);
    dialog.SetCaption(u"Prior year contribution carryovers"_s);
    dialog.SetDialogClass(u"TFmDgContribCO"_s);
    // Ties the dialog to the same "edPYContrib" control the page 1 row creates. Renaming that
    // control in one place without the other breaks the link.
    dialog.SetEdit(FindControl<TSEdit>(page, u"edPYContrib"_s));
    dialog.SetDataModule(f8283);
    // The lambda captures the module pointer by value, so it must not outlive the module. It
    // recomputes the 8283 schedules first so the carryover totals are current before RecalcAll
    // reads them. DmCClc is checked on every call because the corporate calculation module may be
    // absent.
    dialog.SetRecalc([f8283](QObject* sender) {
        f8283->CalculateAllSchedules(sender);
        if (DmCClc)
            DmCClc->RecalcAll();
    });
    // soContribCO is the grid's row source; the rows edited in the dialog are that collection's
    // entries.
    dialog.ShowGridDialog(f8283->soContribCO);
}

// These namespace-scope constants exist only to run the registration calls while this file's
// statics are initialised; the returned values are never read.
const TRastinClass RegisteredGen = RegisterCorpClass<TFm1120Gen_13>(u"TFm1120Gen_13");
// The class names the descriptors give page 1 by year are one page here.
const TRastinClass RegisteredPg1_20 = RegisterCorpClass<TFm11201>(u"TFm11201_20");
// Several year-specific class names map to the same TFm11201 page. Supporting a new year's
// descriptor name means adding another registration line here, not a new class.
const TRastinClass RegisteredPg1_21 = RegisterCorpClass<TFm11201>(u"TFm11201_21");
const TRastinClass RegisteredPg1_23 = RegisterCorpClass<TFm11201>(u"TFm11201_23");

}  // namespace

// The whole layout is built once in the constructor, and the object name matches the registered
// class name.
TFm1120Gen_13::TFm1120Gen_13(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm1120Gen_13"_s);
    // Sections appear in the order listed here. CorpText calls without a second argument use the
    // helper's default, while EIN, city and ZIP pass 12, 24 and 10.
    BuildPage(this, Page(u"Form 1120    General Information"_s, {
        Section(u"Corporation"_s, {
            Row(u"Name"_s, {CorpText(u"cePg1Name"_s)}),
            Row(u"Name (continued)"_s, {CorpText(u"cePg1Name2"_s)}),
            Row(u"B  Employer identification number"_s, {CorpText(u"cePg1EIN"_s, 12)}),
            Row(u"Number, street, and room or suite no."_s, {CorpText(u"cePg1Addr"_s)}),
            Row(u"City or town"_s, {CorpText(u"ceGenCity"_s, 24)}),
            Row(u"State"_s, {StateCombo(u"edceGenState"_s, CorpPath(u"ceGenState"_s))}),
            Row(u"ZIP code"_s, {CorpText(u"ceGenZip"_s, 10)}),
            Row(u"C  Date incorporated"_s, {Date(u"edcePg1Incorp"_s, CorpPath(u"cePg1Incorp"_s))}),
        }),
        Section(u"Tax year"_s, {
            Row(u"Tax year ending"_s, {Date(u"edceFYEnd"_s, CorpPath(u"ceFYEnd"_s))}),
            Row(u"Short year beginning"_s, {Date(u"edceShortYearBegin"_s, CorpPath(u"ceShortYearBegin"_s))}),
        }),
        Section(u"A  Check if"_s, {
            Row(u"1a  Consolidated return (attach Form 851)"_s, {Check(u"cbConsolidated"_s, CorpPath(u"cePg1Consolidated"_s), QString())}),
            Row(u"2  Personal holding company (attach Sch. PH)"_s, {Check(u"cbHoldingCo"_s, CorpPath(u"cePg1HoldingCo"_s), QString())}),
            Row(u"3  Personal service corporation"_s, {Check(u"cbPersServiceCorp"_s, CorpPath(u"cePg1PersServiceCorp"_s), QString())}),
            Row(u"Voluntary Schedule M-3 filer"_s, {Check(u"cbVoluntaryM3"_s, CorpPath(u"ceGenVoluntaryM3"_s), QString())}),
        }),
        Section(u"E  Check if"_s, {
            Row(u"(1)  Initial return"_s, {Check(u"cbInitialRet"_s, CorpPath(u"cePg1InitialRet"_s), QString())}),
            Row(u"(2)  Final return"_s, {Check(u"cbFinalRet"_s, CorpPath(u"cePg1FinalRet"_s), QString())}),
            Row(u"(3)  Name change"_s, {Check(u"cbNameChange"_s, CorpPath(u"cePg1NameChange"_s), QString())}),
            Row(u"(4)  Address change"_s, {Check(u"cbAddrChange"_s, CorpPath(u"cePg1AddrChange"_s), QString())}),
        }),
    }));
}

// The sender is ignored, so any change on this page triggers a full return recalculation rather
// than an update limited to the edited field.
void TFm1120Gen_13::Recalculate(QObject*) { RecalcCorpReturn(); }

// Page 1 pairs editable CorpEntry rows with CorpShown rows for the numbered lines. Indented rows
// without a line number sit just above the numbered line their labels relate to.
TFm11201::TFm11201(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm11201"_s);
    // The carryover row is read-only and can only be changed through its detail button. That
    // button passes the edit's top-level window to ShowCorpContribCarryovers, or null when the
    // edit is null. The estimated tax installments bind to Dm2220 fields through CorpModuleEntry,
    // so they are stored in that module rather than in the corp fields.
    BuildPage(this, Page(u"Form 1120    U.S. Corporation Income Tax Return - Page 1"_s, {
        Section(u"Income"_s, {
            Row(u"1a  Gross receipts or sales"_s, {CorpEntry(u"cePg1GrossSales"_s)}),
            Row(u"1b  Returns and allowances"_s, {CorpEntry(u"cePg1LessReturns"_s)}),
            Row(u"1c  Balance. Subtract line 1b from line 1a"_s, {CorpShown(u"cePg1ReceiptsMinusReturns"_s)}),
            Row(u"2  Cost of goods sold (attach Form 1125-A)"_s, {CorpShown(u"cePg1CostOfGoods"_s)}),
            Row(u"3  Gross profit. Subtract line 2 from line 1c"_s, {CorpShown(u"cePg1GrossProfit"_s)}),
            Row(u"4  Dividends and inclusions (Schedule C, line 23)"_s, {CorpShown(u"cePg1Dividends"_s)}),
            Row(u"5  Interest"_s, {CorpEntry(u"cePg1INCInterest"_s)}),
            Row(u"6  Gross rents"_s, {CorpEntry(u"cePg1GrossRents"_s)}),
            Row(u"7  Gross royalties"_s, {CorpEntry(u"cePg1GrossRoy"_s)}),
            Row(u"8  Capital gain net income (attach Schedule D (Form 1120))"_s, {CorpShown(u"cePg1CGNetInc"_s)}),
            Row(u"9  Net gain or (loss) from Form 4797, Part II, line 17"_s, {CorpShown(u"cePg1NetGain4797II"_s)}),
            Row(u"10  Other income (attach statement)"_s, {CorpShown(u"cePg1OtherIncome"_s)}),
            Row(u"11  Total income. Add lines 3 through 10"_s, {CorpShown(u"cePg1TotIncome"_s)}),
        }),
        Section(u"Deductions"_s, {
            Row(u"12  Compensation of officers (Form 1125-E)"_s, {CorpShown(u"cePg1OfficerComp"_s)}),
            Row(u"13  Salaries and wages (less employment credits)"_s, {CorpEntry(u"cePg1SalariesGross"_s)}),
            Row(u"14  Repairs and maintenance"_s, {CorpEntry(u"cePg1Repairs"_s)}),
            Row(u"15  Bad debts"_s, {CorpEntry(u"cePg1BadDebts"_s)}),
            Row(u"16  Rents"_s, {CorpEntry(u"cePg1Rents"_s)}),
            Row(u"17  Taxes and licenses"_s, {CorpEntry(u"ceDEDF1120Tax"_s)}),
            Row(u"18  Interest"_s, {CorpEntry(u"cePg1Interest"_s)}),
            Row(u"      Cash contributions of the year"_s, {CorpEntry(u"cePg1CashContrib"_s)}),
            Row(u"      Contributions carried over from prior years"_s,
                {Amount(u"edPYContrib"_s, u"Dm8283.ce8283ContribCOAll"_s)
                     .Chars(kCorpAmountChars)
                     .Read()
                     .Detail(u"sbPYContrib"_s)
                     .EnterDetail([](TSEdit* edit) { ShowCorpContribCarryovers(edit ? edit->window() : nullptr); })}),
            Row(u"19  Charitable contributions"_s, {CorpShown(u"cePg1Charitable"_s)}),
            Row(u"20  Depreciation from Form 4562 not claimed on Form 1125-A"_s, {CorpShown(u"cePg1Depreciation"_s)}),
            Row(u"      Depreciation override"_s, {CorpEntry(u"ceDEDZazOvr"_s)}),
            Row(u"21  Depletion"_s, {CorpEntry(u"cePg1Depletion"_s)}),
            Row(u"22  Advertising"_s, {CorpEntry(u"cePg1Advertising"_s)}),
            Row(u"23  Pension, profit-sharing, etc., plans"_s, {CorpEntry(u"cePg1Pension"_s)}),
            Row(u"24  Employee benefit programs"_s, {CorpEntry(u"cePg1EmpBenefit"_s)}),
            Row(u"      Meals (50% deductible)"_s, {CorpEntry(u"ceDEDMeals"_s)}),
            Row(u"      Other deductions (statement)"_s, {CorpShown(u"ceDEDOtherSch"_s)}),
            Row(u"26  Other deductions"_s, {CorpShown(u"cePg1OtherDed"_s)}),
            Row(u"27  Total deductions. Add lines 12 through 26"_s, {CorpShown(u"cePg1TotDed"_s)}),
            Row(u"28  Taxable income before net operating loss deduction and special deductions"_s,
                {CorpShown(u"cePg1BeforeNetOpLoss"_s)}),
            Row(u"29a  Net operating loss deduction"_s, {CorpShown(u"cePg1NetOpLoss"_s)}),
            Row(u"29b  Special deductions (Schedule C, line 24)"_s, {CorpShown(u"cePg1SpecialDed"_s)}),
            Row(u"29c  Add lines 29a and 29b"_s, {CorpShown(u"cePg1TotSpecialDed"_s)}),
        }),
        Section(u"Tax, Refundable Credits, and Payments"_s, {
            Row(u"30  Taxable income. Subtract line 29c from line 28"_s, {CorpShown(u"cePg1TaxableIncome"_s)}),
            Row(u"31  Total tax (Schedule J, Part I, line 11)"_s, {CorpShown(u"cePg1Tax"_s)}),
            Row(u"      Prior year overpayment credited"_s, {CorpEntry(u"cePg1PriorOverpayment"_s)}),
            Row(u"      Estimated tax paid: 1st installment"_s, {CorpModuleEntry(u"Dm2220.ceEstTaxPaid1"_s)}),
            Row(u"      2nd installment"_s, {CorpModuleEntry(u"Dm2220.ceEstTaxPaid2"_s)}),
            Row(u"      3rd installment"_s, {CorpModuleEntry(u"Dm2220.ceEstTaxPaid3"_s)}),
            Row(u"      4th installment"_s, {CorpModuleEntry(u"Dm2220.ceEstTaxPaid4"_s)}),
            Row(u"      Current year estimated tax payments"_s, {CorpShown(u"cePg1EstTax"_s)}),
            Row(u"      Tax deposited with Form 7004"_s, {CorpShown(u"cePg17004Tax"_s)}),
            Row(u"33  Total payments and credits (Schedule J, Part III, line 23)"_s, {CorpShown(u"cePg1Payments"_s)}),
            Row(u"34  Estimated tax penalty"_s, {CorpShown(u"cePg1Penalty"_s)}),
            Row(u"35  Amount owed"_s, {CorpShown(u"cePg1TaxDue"_s)}),
            Row(u"36  Overpayment"_s, {CorpShown(u"cePg1Overpayment"_s)}),
            Row(u"37  Credited to next year's estimated tax"_s, {CorpEntry(u"cePg1Credited"_s)}),
            Row(u"      Refunded"_s, {CorpShown(u"cePg1Refund"_s)}),
        }),
    }));
}

// As on the general page, the sender is ignored and the entire corporate return is recalculated.
void TFm11201::Recalculate(QObject*) { RecalcCorpReturn(); }
