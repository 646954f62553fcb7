#include "modules/exempt/ubit/Dm990TCalc.h"

#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;
using namespace CalcDef;

TDm990T* Dm990T = nullptr;

// The tree names each element after the member it binds, so the two cannot drift apart.
#define EL(name) El(QStringLiteral(#name), &name)

namespace {

TCalcDef NestedTable(const QString& name, std::initializer_list<QStringView> names, std::vector<TCalcDef> nested = {})
{
    return Nested(name, nullptr, Cols(names, std::move(nested)));
}

}  // namespace

TDm990T::TDm990T() : TControlledDataModule(u"Dm990T"_s)
{
    InitializeCalcComponent();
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
        Nul(u"ncPgT1Clc"_s, {
            EL(ceT1DeprecClc), EL(ceT1DeprecMan), EL(ceT1Deprec), EL(ceT1AmortClc), EL(ceT1AmortMan), EL(ceT1Amort),
            EL(ceT1AllUnrelated), EL(ceT2SubTot), EL(ceT2TotTax), EL(ceT2Payments)}),
    });
}

namespace {

// The first of the texts that is not empty; empty when all are.
QString FirstEntered(std::initializer_list<QString> texts)
{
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
    QString deprecClc, deprecMan, amortClc, amortMan;
    if (dm4562) {
        if (dm4562->so4562Summary->RowCount() > 0)
            dm4562->so4562Summary->Clear();
        // Both calculators afresh, and the summary grid from them.
        dm4562->CalculateSummary();
        deprecClc = AmountText(dm4562->csCalculatedAssets()->Depreciation());
        deprecMan = AmountText(dm4562->csManualAssets()->Depreciation());
        amortClc = AmountText(dm4562->csCalculatedAssets()->Amortization());
        amortMan = AmountText(dm4562->csManualAssets()->Amortization());
    }
    ceT1DeprecClc->SetText(deprecClc);
    ceT1DeprecMan->SetText(deprecMan);
    ceT1Deprec->SetText(FirstEntered({ceT1DeprecOvr->Text(), deprecMan, deprecClc}));
    ceT1AmortClc->SetText(amortClc);
    ceT1AmortMan->SetText(amortMan);
    ceT1Amort->SetText(FirstEntered({ceT1AmortOvr->Text(), amortMan, amortClc}));

    // The 990's own elements: this library does not link the return's core.
    ICalcElement* calculated = FindCalcPath(u"DmNClc.ccDeprClc");
    ICalcElement* manual = FindCalcPath(u"DmNClc.ceDeprMan");
    const ICalcElement* override_ = FindCalcPath(u"DmNClc.ceDeprOvr");
    if (calculated)
        calculated->SetText(AddEm({ceT1DeprecClc, ceT1AmortClc}));
    if (manual)
        manual->SetText(AddEm({ceT1DeprecMan, ceT1AmortMan}));
    const TCalcComponent* core = FindCalcLayer(u"DmNClc");
    auto* expenses = core ? dynamic_cast<TCalcSchedule*>(core->GetCalcObject(u"soFuncExp")) : nullptr;
    if (!expenses)
        return;
    const QString depreciation = FirstEntered({override_ ? override_->Text() : QString(),
                                               manual ? manual->Text() : QString(),
                                               calculated ? calculated->Text() : QString()});
    // A statement the preparer never started is not started for an empty figure.
    if (depreciation.isEmpty() && expenses->RowCount() == 0)
        return;
    expenses->EnsureRow(0);
    expenses->GetSchItem(0, u"Depreciation")->SetText(depreciation);
}

void TDm990T::Get8868ReturnValuesRec(int row)
{
    if (!Dm8868 || !Dm8868->so8868 || row < 0 || row >= Dm8868->so8868->RowCount())
        return;
    TCalcSchedule& rows = *Dm8868->so8868;
    const bool own = rows.GetSchItem(row, u"ID")->Text() == TDm8868::GetProgAndExtID(QStringLiteral("T"));
    rows.GetSchItem(row, u"TentTaxClc")->SetText(own ? ceT2TotTax->Text() : QString());
    rows.GetSchItem(row, u"PriorOverpayClc")->SetText(own ? ceT2PriorOverPayment->Text() : QString());
    rows.GetSchItem(row, u"EstTaxClc")->SetText(QString());
}
