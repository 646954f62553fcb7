/*
 * Builds the 990-T data module's calc tree and the calculators on its tables, and answers
 * questions about the organization and its Schedule A rows. The constructor builds the tree first,
 * which binds each element and table member by name. It then hands the tables to their calculators
 * and claims the global Dm990T when no other module holds it. Calc4562ForPage1990T pulls
 * depreciation and amortization from the Form 4562 module when present and sets page 1's figures
 * in override, manual, calculated order. It then pushes the combined figures into the 990 core's
 * elements and its functional expense statement. Schedule A's nested tables are reached by
 * position through NestedOf, so their getters depend on the order the tree lists them in.
 */
#include "modules/exempt/ubit/Dm990TCalc.h"

#include "modules/exempt/ubit/Tclc990TNOL.h"
#include "modules/exempt/ubit/Tclc990TSchA.h"

#include "host/fedforms/Dm4562calc.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;
using namespace CalcDef;

// Set by the first TDm990T made and cleared only by that one's destructor; a second module made
// while it lives leaves it alone.
TDm990T* Dm990T = nullptr;

// The tree names each element after the member it binds, so the two cannot drift apart.
#define EL(name) El(QStringLiteral(#name), &name)

namespace {

// A nested table declared by name and columns only, with no member to bind, so its instances are
// found at run time by position among a row's nested tables through NestedOf.
TCalcDef NestedTable(const QString& name, std::initializer_list<QStringView> names, std::vector<TCalcDef> nested = {})
{
    return Nested(name, nullptr, Cols(names, std::move(nested)));
}

}  // namespace

TDm990T::TDm990T() : TControlledDataModule(u"Dm990T"_s)
{
    // The tree must be built first: Build is handed the addresses of soTSpecificDed and the other
    // table members that the calculators below are constructed from.
    InitializeCalcComponent();
    csTSpecificDed = std::make_unique<TclcTSpecificDed>(soTSpecificDed);
    csTOthTax = std::make_unique<TclcSimple>(soTOthTax);
    csT2OthTaxes = std::make_unique<TclcSimple>(soT2OthTaxes);
    csTOthCreds = std::make_unique<TclcSimple>(soTOthCreds);
    cs990TSchA = std::make_unique<Tclc990TSchA>(so990TSchA);
    if (!Dm990T)
        Dm990T = this;
}

TDm990T::~TDm990T()
{
    if (Dm990T == this)
        Dm990T = nullptr;
}

void TDm990T::InitializeCalcComponent()
{
    // Each entry binds its elements to the members of the same name through EL. Within Schedule
    // A's list, the order of the nested tables is the index the Getso990TSchA getters pass to
    // NestedOf, soSimples 0 through soNotes 11. The same holds inside soRents, soDebt, soInvInc,
    // soDeduc and soAdver, so inserting or moving one nested table shifts every getter after it.
    CalcLayer->Build({
        Simple(u"GenInfoT"_s, u"ioGenT"_s, &ioGenT, {
            EL(ceGenTAddrChg), EL(ceGenTNameChg), EL(ceGenTExmptSec), EL(ceGenTBV), EL(ceGenTCode), EL(ceGenTGroupNo),
            EL(ceGenTType), EL(ceGenTActivity), EL(ceGenTAffil), EL(ceGenTParent), EL(ceGenTaxedAs),
            EL(ceGenTBooksICO), EL(ceGenTBooksTel), EL(ceGenTNumUnrelated), EL(ceSchALastID), EL(ceGenTAmended),
            EL(ceGenTc3Consol), EL(ceGenTOtherType), EL(ceGenTRefundForm), EL(ceGenTParentEIN),
            EL(ceGenTBooksTypeOfName), EL(ceGenTBooksAddress), EL(ceGenTBooksCity), EL(ceGenTBooksState),
            EL(ceGenTBooksZip), EL(ceGenTBooksProvince), EL(ceGenTBooksCountry), EL(ceGenTBooksForZip),
            EL(ceGenTProxyTaxOnly), EL(ceGenTOthTaxOnly)}),
        Simple(u"PgT1$"_s, u"ioPgT1"_s, &ioPgT1, {
            Reusable(7), EL(ceT1ContribOvr), EL(ceT1DeprecOvr), Reusable(4), EL(ceT1NOLOvr), EL(ceTSpecDedSmall),
            EL(ceT1AmortOvr), Reusable(4), EL(ceTSec199AOvr), EL(ceTInclDeferred), EL(ceTDeferredTax),
            EL(ceTAcctMethChg), EL(ceTAcctMethDesc), EL(ceTQualDiv), EL(cePrintCharContrib), EL(cePrxDues),
            EL(cePrxLobby), EL(cePrxNondeduc)}),
        Simple(u"PgT2$"_s, u"ioPgT2"_s, &ioPgT2, {
            Reusable(11), EL(ceT2AltMin), EL(ceT2ForTaxCred), EL(ceT2OthCred), EL(ceT2NonCompFacil),
            EL(ceT2965TaxLiab), EL(ceT2PriorMinTaxOvr), EL(ceT2PriorOverPayment), EL(ceT2ForeignWH),
            EL(ceT2BackupWH), EL(ceT2Credited), EL(ceT2ForAcct), EL(ceT2ForCountry), EL(ceT2ForTrust), EL(ceT2Exempt),
            EL(ceT24255), EL(ceT28611), EL(ceT28697), EL(ceT28866), EL(ceT2OtherCred), Reusable(), EL(ceT2ProxyTax),
            Reusable(), EL(ceT22439), EL(ceT24136Ovr), Reusable(), EL(ceT2SmallEmpHIovr)}),
        Table(u"TOTHTAX$"_s, u"ioTOthTax"_s, &ioTOthTax, u"soTOthTax"_s, &soTOthTax, Cols({u"Description", u"Amount"})),
        Table(u"T2OthTax$"_s, u"ioT2OthTaxes"_s, &ioT2OthTaxes, u"soT2OthTaxes"_s, &soT2OthTaxes,
              Cols({u"Description", u"Amount"})),
        Table(u"FORM990TOTHCREDS$"_s, u"ioTOthCreds"_s, &ioTOthCreds, u"soTOthCreds"_s, &soTOthCreds,
              Cols({u"Description", u"Amount"})),
        Table(u"FORM990TSPECIFICDED$"_s, u"ioTSpecificDed"_s, &ioTSpecificDed, u"soTSpecificDed"_s, &soTSpecificDed,
              Cols({u"Name", u"GrossUBI", u"Deduc"})),
        Table(u"FORM990TSCHA$"_s, u"io990TSchA"_s, &io990TSchA, u"so990TSchA"_s, &so990TSchA,
              Cols({u"ID", u"BusCode", u"TradeDesc", u"Receipts", u"Returns", u"NetInc", u"COGInc", u"ProfitInc",
                    u"ProfitNet", u"CGInc", u"CGNet", u"F4797Inc", u"F4797Net", u"CLTrustInc", u"CLTrustNet",
                    u"SCorpInc", u"PShipInc", u"K1Inc", u"K1Net", u"RentalInc", u"RentalExp", u"RentalNet",
                    u"DebtInc", u"DebtExp", u"DebtNet", u"CtrlOrgInc", u"CtrlOrgExp", u"CtrlOrgNet", u"InvestInc",
                    u"InvestExp", u"InvestNet", u"ExemptActInc", u"ExemptActExp", u"ExemptActNet", u"AdverInc",
                    u"AdverExp", u"AdverNet", u"OtherIncInc", u"OtherIncNet", u"TotalInc", u"TotalExp", u"TotalNet",
                    u"Compensation", u"Salaries", u"Repairs", u"BadDebts", u"Interest", u"Taxes", u"FedDeprec",
                    u"ZazClc", u"ZazManual", u"ZazOvr", u"Zaz", u"OtherDeprec", u"Deprec", u"Depletion",
                    u"DeferredComp", u"EmpBene", u"ExcessExempt", u"ExcessReadership", u"OtherDeducSch",
                    u"FedAmort", u"AmortClc", u"AmortManual", u"AmortOvr", u"Amort", u"OtherDeduc", u"TotalDeduc",
                    u"BeforeNOL", u"NOLClc", u"NOLOvr", u"NOL", u"UBTI", u"COGInvVal", u"COGOthMeth", u"COGBegInv",
                    u"COGPurchases", u"COGLabor", u"COGSec263A", u"COGOthCosts", u"COGTotal", u"COGEndInv",
                    u"COGSold", u"COGSec263ARules", u"DebtDivDeduc"},
                   {
                       // One row per simple line, found by its line ID.
                       NestedTable(u"soSimples"_s, {u"ID"},
                                   {NestedTable(u"soSimple"_s, {u"Description", u"Amount"})}),
                       NestedTable(u"soRents"_s,
                                   {u"DualUse", u"Address", u"City", u"State", u"Zip", u"Rent1", u"Rent2",
                                    u"RentTotal", u"Deducs"},
                                   {NestedTable(u"soOthDed"_s, {u"Description", u"Amount"})}),
                       NestedTable(u"soDebt"_s,
                                   {u"DualUse", u"Description", u"Address", u"City", u"State", u"Zip", u"Gross",
                                    u"SLZaz", u"OthDedBusPct", u"OthDedClc", u"OthDed", u"TotalDed", u"AcqDebt",
                                    u"AvgBasis", u"Percent", u"Income", u"Deducs"},
                                   {NestedTable(u"soSLZaz"_s,
                                                {u"Description", u"YearAcq", u"Cost", u"Life", u"Remaining",
                                                 u"AnnualZaz", u"Zaz", u"BasisF", u"OthAdj", u"BasisL", u"AvgBasis",
                                                 u"Percent", u"AdjBasis", u"DateAcq"}),
                                    NestedTable(u"soOthDed"_s, {u"Description", u"Amount"}),
                                    NestedTable(u"soAcqDebt"_s,
                                                {u"NumMo", u"Mo1", u"Mo2", u"Mo3", u"Mo4", u"Mo5", u"Mo6", u"Mo7",
                                                 u"Mo8", u"Mo9", u"Mo10", u"Mo11", u"Mo12", u"Avg", u"BusPct",
                                                 u"Total"}),
                                    NestedTable(u"soAvgBasis"_s,
                                                {u"CostF", u"CostL", u"DeprF", u"DeprL", u"OtherF", u"OtherL",
                                                 u"AdjBasisF", u"AdjBasisL", u"AvgBasis", u"BusPct"})}),
                       NestedTable(u"soCtrlOrg"_s,
                                   {u"Name", u"EIN", u"ExIncome", u"ExInGross", u"ExPayments", u"ExDeducs",
                                    u"NonTaxable", u"NonIncome", u"NonPayments", u"NonInGross", u"NonDeducs",
                                    u"Income", u"Deducs"}),
                       // Deductions: "Description" and "Amount" up to return year 2020, the
                       // itemized columns with their expense detail from 2021.
                       NestedTable(u"soInvInc"_s,
                                   {u"Description", u"Income", u"Deducs", u"SetAsideChar", u"SetAsideCharCost",
                                    u"SetAsideBene", u"SetAsideBeneCost", u"SetAsides", u"TotalDeducs"},
                                   {NestedTable(u"soDeduc"_s,
                                                {u"Description", u"Amount", u"Line", u"Desc", u"ExpTotal",
                                                 u"Percent", u"Deduc"},
                                                {NestedTable(u"soExp"_s, {u"Description", u"Amount"})}),
                                    NestedTable(u"soSetAsides"_s, {u"Description", u"Type", u"Amount"})}),
                       NestedTable(u"soExploit"_s,
                                   {u"Description", u"Income", u"Deducs", u"Net", u"Gross", u"Expense", u"Excess"}),
                       NestedTable(u"soAdver"_s,
                                   {u"Name", u"Consol", u"Gross", u"Costs", u"GainLoss", u"RshipCosts",
                                    u"Circulation", u"LessCirc", u"Excess"},
                                   {NestedTable(u"soConsol"_s,
                                                {u"Name", u"Gross", u"Costs", u"RshipCosts", u"Circulation"})}),
                       NestedTable(u"soOfficer"_s, {u"TypeOfName", u"Name", u"Title", u"Percent", u"Compensation"}),
                       NestedTable(u"soPships"_s, {u"Name", u"EIN", u"Gross", u"Deducs"}),
                       NestedTable(u"soSCorps"_s, {u"Name", u"EIN", u"GainLoss", u"CGCL"}),
                       NestedTable(u"soNOL"_s, {u"Year", u"LossCO", u"Used", u"Remaining"}),
                       NestedTable(u"soNotes"_s,
                                   {u"Group", u"FormID", u"RegRef", u"LineRef", u"Description", u"Explanation"}),
                   })),
        Table(u"FORM990TNOL$"_s, u"io990TNOL"_s, &io990TNOL, u"so990TNOL"_s, &so990TNOL,
              Cols({u"Year", u"LossCO", u"CORemaining", u"Used", u"BusActUsed", u"Remaining"},
                   {NestedTable(u"soBusAct"_s, {u"BusAct", u"Amount"})})),
        Simple(u"F990TNOLMISC$"_s, u"io990TNOLMisc"_s, &io990TNOLMisc,
               {EL(ceNOLOtherMod), EL(ceNOLCarryBack), EL(ceNOLAllToSchA), EL(ceNOLPrintSch)}),
        Simple(u"FORM990W$"_s, u"io990W"_s, &io990W, {
            EL(ceWTaxableInc), EL(ceWAltMin), EL(ceWEstTaxCred), EL(ceWOthTaxes), EL(ceWFuelCredit), EL(ceWPriorTax),
            EL(ceWInstAOvr), EL(ceWInstBOvr), EL(ceWInstCOvr), EL(ceWInstDOvr)}),
        Nul(u"ioPgT1Clc"_s, {
            EL(ceT14797), EL(ceT1CapGain), EL(ceT1BeforeSpec), EL(ceT1UBTI), EL(ceT1DeprecClc), EL(ceT1DeprecMan),
            EL(ceT1Deprec), EL(ceT1AmortClc), EL(ceT1AmortMan), EL(ceT1Amort), EL(ceT1AllUnrelated),
            EL(ceTTotalDeduc), EL(ceTOtherTaxes), EL(ce990TSchALastPage), EL(ceT1NOLClc), EL(ceT1NOL),
            EL(ceTSec199AClc), EL(ceTSec199A), EL(ceT1Contrib), EL(ceT1From8283), EL(ceT1ContribExcess),
            EL(cePrxSubtract1), EL(cePrxSubtract2), EL(cePrxSmaller1), EL(cePrxRate), EL(cePrxTax),
            EL(cePrxTaxClc), EL(ce990TAltMinClc), EL(ce990TAltMin), EL(ceTSpecDedBig), EL(ceT1SpecDed)}),
        Nul(u"ioPgT2Clc"_s, {
            EL(ceT2BeforeNOL), EL(ceT2CorpTax), EL(ceT2TrustTax), EL(ceT2SubTot), EL(ceT2BusCred), EL(ceT2TotCred),
            EL(ceT2TaxAfterCred), EL(ceT2TotOthTaxes), EL(ceT2TotTax), EL(ceT2EstTax), EL(ceT28868Tax),
            EL(ceT2OtherCredTot), EL(ceT2Payments), EL(ceT2Penalty), EL(ceT2TaxDue), EL(ceT2OverPayment),
            EL(ceT2Refund), EL(ceT2SmallEmpHIclc), EL(ceT2SmallEmpHI), EL(ceT2PriorMinTax), EL(ceT2From8801),
            EL(ceT2From8827), EL(ceT24136Clc), EL(ceT24136), EL(ce990TFrgnTaxCred), EL(ce990TFrom1116),
            EL(ceT2OthTaxes), EL(ceT23800Payment), EL(ceT2CreditedApplied)}),
        Nul(u"io990TNOLClc"_s, {
            EL(ceNOLTI), EL(ceNOLTILimit), EL(ceNOLCarryOver), EL(ceNOLTotCarryover), EL(ceNOLTotUsed),
            EL(ceNOLTotRemaining)}),
        Nul(u"io990Wclc"_s, {
            EL(ceWTax), EL(ceWTotalTax), EL(ceWBalance), EL(ceWTaxOutstanding), EL(ceWEstTaxClc), EL(ceWEstTax),
            EL(ceWDueDateA), EL(ceWDueDateB), EL(ceWDueDateC), EL(ceWDueDateD), EL(ceWInstAClc), EL(ceWInstBClc),
            EL(ceWInstCClc), EL(ceWInstDClc), EL(ceWInstA), EL(ceWInstB), EL(ceWInstC), EL(ceWInstD),
            EL(ceWOverpayA), EL(ceWOverpayB), EL(ceWOverpayC), EL(ceWOverpayD), EL(ceWAmountDueA),
            EL(ceWAmountDueB), EL(ceWAmountDueC), EL(ceWAmountDueD)}),
    });
}

namespace {

// The first of the texts that is not empty; empty when all are.
QString FirstEntered(std::initializer_list<QString> texts)
{
    // Order is precedence: with an override of 5000 and a manual 3100, the answer is 5000; the
    // text "0" is not empty, so an entered 0 still wins.
    for (const QString& text : texts)
        if (!text.isEmpty())
            return text;
    return {};
}

// A figure of a calculator as an amount: a text that is no number reads 0;
// no figure stays empty.
QString AmountText(const QString& figure)
{
    return figure.trimmed().isEmpty() ? QString() : QString::number(AmountOf(figure));
}

}  // namespace

void TDm990T::Calc4562ForPage1990T()
{
    // All four stay empty without the Form 4562 module, so page 1 then shows only what the
    // preparer overrode.
    QString deprecClc, deprecMan, amortClc, amortMan;
    if (dm4562) {
        // A summary left from an earlier calculation is cleared before CalculateSummary runs
        // again.
        if (dm4562->so4562Summary->RowCount() > 0)
            dm4562->so4562Summary->Clear();
        // Both calculators afresh, and the summary grid from them.
        dm4562->CalculateSummary();
        // Each figure goes through AmountText, so a blank result leaves the element empty rather
        // than 0.
        deprecClc = AmountText(dm4562->csCalculatedAssets()->Depreciation());
        deprecMan = AmountText(dm4562->csManualAssets()->Depreciation());
        amortClc = AmountText(dm4562->csCalculatedAssets()->Amortization());
        amortMan = AmountText(dm4562->csManualAssets()->Amortization());
    }
    ceT1DeprecClc->SetText(deprecClc);
    ceT1DeprecMan->SetText(deprecMan);
    // Override beats manual beats calculated: with the override and manual empty and calculated
    // 3100, the result is 3100. Amortization follows the same order two lines down.
    ceT1Deprec->SetText(FirstEntered({ceT1DeprecOvr->Text(), deprecMan, deprecClc}));
    ceT1AmortClc->SetText(amortClc);
    ceT1AmortMan->SetText(amortMan);
    ceT1Amort->SetText(FirstEntered({ceT1AmortOvr->Text(), amortMan, amortClc}));

    // The 990's own elements: this library does not link the return's core.
    ICalcElement* calculated = FindCalcPath(u"DmNClc.ccDeprClc");
    ICalcElement* manual = FindCalcPath(u"DmNClc.ceDeprMan");
    const ICalcElement* override_ = FindCalcPath(u"DmNClc.ceDeprOvr");
    // The 990 core's calculated and manual figures each get the 990-T's depreciation and
    // amortization together, combined by AddEm; a path that is not there is skipped.
    if (calculated)
        calculated->SetText(AddEm({ceT1DeprecClc, ceT1AmortClc}));
    if (manual)
        manual->SetText(AddEm({ceT1DeprecMan, ceT1AmortMan}));
    // The core's functional expense statement is looked up through its layer. When the layer or
    // the table is absent the remaining steps are skipped, though the core elements above are
    // already set.
    const TCalcComponent* core = FindCalcLayer(u"DmNClc");
    auto* expenses = core ? dynamic_cast<TCalcSchedule*>(core->GetCalcObject(u"soFuncExp")) : nullptr;
    if (!expenses)
        return;
    // The same precedence as page 1, but over the core's own elements, so an override entered on
    // the 990 beats both 990-T figures.
    const QString depreciation = FirstEntered({override_ ? override_->Text() : QString(),
                                               manual ? manual->Text() : QString(),
                                               calculated ? calculated->Text() : QString()});
    // A statement the preparer never started is not started for an empty figure.
    if (depreciation.isEmpty() && expenses->RowCount() == 0)
        return;
    // Only the first row's Depreciation cell is written; EnsureRow makes that row when the
    // statement has none.
    expenses->EnsureRow(0);
    expenses->GetSchItem(0, u"Depreciation")->SetText(depreciation);
}

int TDm990T::ReturnYear() const
{
    // The host's tax interface decides first, then a nonzero FReturnYear, then the federal
    // module's year, and 0 when none of them is there.
    if (TaxApi)
        return TaxApi->GetReturnYear().GetAsInt();
    if (FReturnYear)
        return FReturnYear;
    return DmFed ? DmFed->ReturnYear : 0;
}

// ---- the organization's kind

bool TDm990T::c7() const
{
    // True only for 501(c)(7), (c)(9) and (c)(17), compared as exact text, so a section spelled
    // any other way reads false.
    const QString section = ceGenTExmptSec->Text();
    return section == u"501(c)(7)" || section == u"501(c)(9)" || section == u"501(c)(17)";
}

// Like the other kind tests, these compare the entered text exactly with the strings
// GetAllOrgTypes offers.
bool TDm990T::OrgedAsACorp() const { return ceGenTType->Text() == u"501(c) corporation"; }
bool TDm990T::OrgedAsReinsurance() const { return ceGenTType->Text() == u"Applicable Reinsurance Entity"; }

bool TDm990T::OrgedAsATrust() const
{
    const QString type = ceGenTType->Text();
    // All three trust types count here; "State college/university" and the 6417 entity count as
    // neither corporation nor trust in these tests.
    return type == u"501(c) trust" || type == u"401(a) trust" || type == u"Other trust";
}

// How the organization is taxed is read from its own element, apart from the organized-as type
// above.
bool TDm990T::TaxedAsACorp() const { return ceGenTaxedAs->Text() == u"Corp"; }
bool TDm990T::TaxedAsATrust() const { return ceGenTaxedAs->Text() == u"Trust"; }
// Any text at all in the refund form element counts as a claim.
bool TDm990T::ClaimARefund() const { return !ceGenTRefundForm->Text().isEmpty(); }

QString TDm990T::GetAllOrgTypes(int returnYear)
{
    // The list grows with the year: 2021 and earlier offer four types, except 2020, which offers
    // five with the reinsurance entity. 2022 offers five with the state college, and 2023 on
    // offers six.
    QStringList types{u"501(c) corporation"_s, u"501(c) trust"_s, u"401(a) trust"_s};
    if (returnYear == 2020)
        types << u"Applicable Reinsurance Entity"_s;
    types << u"Other trust"_s;
    if (returnYear > 2021)
        types << u"State college/university"_s;
    if (returnYear > 2022)
        types << u"6417(d)(1)(A) Applicable entity"_s;
    // Joined with carriage returns, one type per line.
    return types.join(QChar(13));
}

QString TDm990T::GetAllOrgTypes() const { return GetAllOrgTypes(ReturnYear()); }

int TDm990T::GetNext990SchAID()
{
    // Reads the last ID handed out and stores the next one. With ceSchALastID at 2 the call
    // answers 3 and the element then holds 3, so IDs keep rising even after rows are deleted.
    const int next = int(AmountOf(ceSchALastID->Text())) + 1;
    ceSchALastID->SetText(QString::number(next));
    return next;
}

// ---- nested tables of a Schedule A row

namespace {

TCalcSchedule* NestedOf(TCalcSchedule* table, int row, int index)
{
    // Null for a missing table, a row outside 0 to RowCount()-1 or an index past the row's nested
    // tables, so a getter on a row not yet added answers null.
    if (!table || row < 0 || row >= table->RowCount() || index >= table->GetEmbSchCount())
        return nullptr;
    return table->GetEmbSch(row, index);
}

}  // namespace

// The indexes here must follow the order of Schedule A's nested tables in InitializeCalcComponent.
TCalcSchedule* TDm990T::Getso990TSchASimples(int row) const { return NestedOf(so990TSchA, row, 0); }
TCalcSchedule* TDm990T::Getso990TSchARents(int row) const { return NestedOf(so990TSchA, row, 1); }
TCalcSchedule* TDm990T::Getso990TSchARentsOther(int row, int rentsRow) const
{
    return NestedOf(Getso990TSchARents(row), rentsRow, 0);
}
TCalcSchedule* TDm990T::Getso990TSchADebt(int row) const { return NestedOf(so990TSchA, row, 2); }
TCalcSchedule* TDm990T::Getso990TSchADebtSLZaz(int row, int debtRow) const
{
    return NestedOf(Getso990TSchADebt(row), debtRow, 0);
}
TCalcSchedule* TDm990T::Getso990TSchADebtDeducs(int row, int debtRow) const
{
    return NestedOf(Getso990TSchADebt(row), debtRow, 1);
}
TCalcSchedule* TDm990T::Getso990TSchADebtAcqDebt(int row, int debtRow) const
{
    return NestedOf(Getso990TSchADebt(row), debtRow, 2);
}
TCalcSchedule* TDm990T::Getso990TSchADebtAvgBasis(int row, int debtRow) const
{
    return NestedOf(Getso990TSchADebt(row), debtRow, 3);
}
TCalcSchedule* TDm990T::Getso990TSchACtrlOrg(int row) const { return NestedOf(so990TSchA, row, 3); }
TCalcSchedule* TDm990T::Getso990TSchAInvInc(int row) const { return NestedOf(so990TSchA, row, 4); }
TCalcSchedule* TDm990T::Getso990TSchAInvIncDeducs(int row, int investRow) const
{
    return NestedOf(Getso990TSchAInvInc(row), investRow, 0);
}
TCalcSchedule* TDm990T::Getso990TSchAInvIncDeducsExpSch(int row, int investRow, int deducRow) const
{
    return NestedOf(Getso990TSchAInvIncDeducs(row, investRow), deducRow, 0);
}
TCalcSchedule* TDm990T::Getso990TSchAInvIncSetAsides(int row, int investRow) const
{
    return NestedOf(Getso990TSchAInvInc(row), investRow, 1);
}
TCalcSchedule* TDm990T::Getso990TSchAExploit(int row) const { return NestedOf(so990TSchA, row, 5); }
TCalcSchedule* TDm990T::Getso990TSchAAdver(int row) const { return NestedOf(so990TSchA, row, 6); }
TCalcSchedule* TDm990T::Getso990TSchAAdverConsol(int row, int periodicalRow) const
{
    return NestedOf(Getso990TSchAAdver(row), periodicalRow, 0);
}
TCalcSchedule* TDm990T::Getso990TSchAOfficer(int row) const { return NestedOf(so990TSchA, row, 7); }
TCalcSchedule* TDm990T::Getso990TSchAPships(int row) const { return NestedOf(so990TSchA, row, 8); }
TCalcSchedule* TDm990T::Getso990TSchASCorps(int row) const { return NestedOf(so990TSchA, row, 9); }
TCalcSchedule* TDm990T::Getso990TSchANOL(int row) const { return NestedOf(so990TSchA, row, 10); }
TCalcSchedule* TDm990T::Getso990TSchANotes(int row) const { return NestedOf(so990TSchA, row, 11); }

TCalcSchedule* TDm990T::Getso990TSchASimple(int row, const QString& lineID, bool create)
{
    TCalcSchedule* lines = Getso990TSchASimples(row);
    if (!lines)
        return nullptr;
    // Lines are found by linear search on ID; the first row with a matching ID wins, and its
    // nested soSimple table is the one answered.
    for (int i = 0; i < lines->RowCount(); ++i)
        if (lines->GetSchItem(i, u"ID")->Text() == lineID)
            return lines->GetEmbSch(i, 0);
    // Without create, an absent line answers null. With it, a row is appended and given the ID,
    // and its new nested table is answered, so a later call with the same ID finds this row.
    if (!create)
        return nullptr;
    const int added = lines->AddRow();
    lines->GetSchItem(added, u"ID")->SetText(lineID);
    return lines->GetEmbSch(added, 0);
}

// ---- the specific deduction of a religious association's local units

void TclcTSpecificDed::CalcTotals()
{
    // The total is rebuilt from scratch on each call, so after it runs FTotal matches the rows'
    // current Deduc cells.
    FTotal = 0;
    for (int row = 0; row < RowCount(); ++row) {
        // Each row's deduction is its gross unrelated income held between 0 and 1,000, written
        // back into Deduc: 2,500 gives 1,000, 600 gives 600 and a loss of -300 gives 0.
        const qint64 deduction = std::clamp<qint64>(AmountOf(Table()->GetSchItem(row, u"GrossUBI")->Text()), 0, 1000);
        Table()->GetSchItem(row, u"Deduc")->SetText(QString::number(deduction));
        FTotal += deduction;
    }
}

QString TclcTSpecificDed::GetTotal() const { return PositiveOrNull(FTotal); }

QString NumToLetters(int n)
{
    // Zero and negative numbers give an empty text.
    if (n < 1)
        return {};
    // One letter repeated (n-1)/26+1 times, the letter being (n-1)%26 places after A: 1 gives A,
    // 26 gives Z, 27 gives AA, 30 gives DD and 53 gives AAA.
    return QString((n - 1) / 26 + 1, QChar(u'A' + (n - 1) % 26));
}
