#include "modules/corp/efile/Xml1120SchLM.h"

#include "modules/corp/efile/Xml1120Form.h"
#include "modules/corp/efile/Xml1120SchKG.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/fedforms/efile/FedXml.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

using XLM_Element = TCalcElement* TDmCClc::*;

// One amount of a schedule: its name, its source, the control that shows
// it on the balance-sheet page, the line in the preparer's words, and the
// tag of the statement it rests on.
struct XLM_Line {
    const char16_t* Name;
    // A member pointer rather than a value, resolved against DmCClc each time a line is written or
    // checked, so the static tables always read the current return.
    XLM_Element Element;
    const char16_t* Control;
    const char16_t* Field;
    // Entries given only four values leave this null and are written with no statement reference.
    const char16_t* Ref = nullptr;
};

using D = TDmCClc;

// Entries run in the order GenXML writes them, and each line's beginning-of-year amount precedes
// its end-of-year one; moving an entry moves its element in the output.
const XLM_Line XLM_ScheduleL[] = {
    {u"CashBOYAmt", &D::cePg4CashB, u"SEdit2", u"Schedule L, line 1 (b)"},
    {u"CashEOYAmt", &D::cePg4CashD, u"SEdit1", u"Schedule L, line 1 (d)"},
    {u"TradeNotesAccountsRcvblBOYAmt", &D::cePg4AcctsRecA, u"SEdit6", u"Schedule L, line 2a (a)"},
    {u"TradeNotesAccountsRcvblEOYAmt", &D::cePg4AcctsRecC, u"SEdit5", u"Schedule L, line 2a (c)"},
    {u"BadDebtAllowanceBOYAmt", &D::cePg4BadDebtsA, u"SEdit4", u"Schedule L, line 2b (a)"},
    {u"NetTradeNotesAcctRcvblBOYAmt", &D::cePg4BadDebtsB, u"SEdit56", u"Schedule L, line 2b (b)"},
    {u"BadDebtAllowanceEOYAmt", &D::cePg4BadDebtsC, u"SEdit7", u"Schedule L, line 2b (c)"},
    {u"NetTradeNotesAcctRcvblEOYAmt", &D::cePg4BadDebtsD, u"SEdit55", u"Schedule L, line 2b (d)"},
    {u"InventoriesBOYAmt", &D::cePg4InventoriesB, u"SEdit3", u"Schedule L, line 3 (b)"},
    {u"InventoriesEOYAmt", &D::cePg4InventoriesD, u"SEdit59", u"Schedule L, line 3 (d)"},
    {u"USGovernmentObligationsBOYAmt", &D::cePg4USObligationsB, u"SEdit8", u"Schedule L, line 4 (b)"},
    {u"USGovernmentObligationsEOYAmt", &D::cePg4USObligationsD, u"SEdit60", u"Schedule L, line 4 (d)"},
    {u"TaxExemptSecuritiesBOYAmt", &D::cePg4ExemptSecuritiesB, u"SEdit9", u"Schedule L, line 5 (b)"},
    {u"TaxExemptSecuritiesEOYAmt", &D::cePg4ExemptSecuritiesD, u"SEdit61", u"Schedule L, line 5 (d)"},
    {u"OtherCurrentAssetsBOYAmt", &D::cePg4OtherCurrAssetsB, u"SEdit10", u"Schedule L, line 6 (b)",
     u"ItemizedOtherCurrentAssetsSch"},
    {u"OtherCurrentAssetsEOYAmt", &D::cePg4OtherCurrAssetsD, u"SEdit62", u"Schedule L, line 6 (d)",
     u"ItemizedOtherCurrentAssetsSch"},
    {u"LoansToShareholdersBOYAmt", &D::cePg4LoansB, u"SEdit11", u"Schedule L, line 7 (b)"},
    {u"LoansToShareholdersEOYAmt", &D::cePg4LoansD, u"SEdit63", u"Schedule L, line 7 (d)"},
    {u"MortgageRealEstateLoansBOYAmt", &D::cePg4MortgageLoansB, u"SEdit12", u"Schedule L, line 8 (b)"},
    {u"MortgageRealEstateLoansEOYAmt", &D::cePg4MortgageLoansD, u"SEdit64", u"Schedule L, line 8 (d)"},
    {u"OtherInvestmentsBOYAmt", &D::cePg4OtherInvestmentsB, u"SEdit13", u"Schedule L, line 9 (b)",
     u"ItemizedOtherInvestmentsSch"},
    {u"OtherInvestmentsEOYAmt", &D::cePg4OtherInvestmentsD, u"SEdit65", u"Schedule L, line 9 (d)",
     u"ItemizedOtherInvestmentsSch"},
    {u"BuildingOtherDeprecAstBOYAmt", &D::cePg4BuildingsA, u"SEdit31", u"Schedule L, line 10a (a)"},
    {u"BuildingOtherDeprecAstEOYAmt", &D::cePg4BuildingsC, u"SEdit46", u"Schedule L, line 10a (c)"},
    {u"AccumulatedDepreciationBOYAmt", &D::cePg4AccumZazA, u"SEdit32", u"Schedule L, line 10b (a)"},
    {u"NetDepreciableAssetsBOYAmt", &D::cePg4AccumZazB, u"SEdit16", u"Schedule L, line 10b (b)"},
    {u"AccumulatedDepreciationEOYAmt", &D::cePg4AccumZazC, u"SEdit47", u"Schedule L, line 10b (c)"},
    {u"NetDepreciableAssetsEOYAmt", &D::cePg4AccumZazD, u"SEdit68", u"Schedule L, line 10b (d)"},
    {u"DepletableAssetsBOYAmt", &D::cePg4DepletableA, u"SEdit33", u"Schedule L, line 11a (a)"},
    {u"DepletableAssetsEOYAmt", &D::cePg4DepletableC, u"SEdit49", u"Schedule L, line 11a (c)"},
    {u"AccumulatedDepletionBOYAmt", &D::cePg4AccumDepletionA, u"SEdit34", u"Schedule L, line 11b (a)"},
    {u"NetDepletableAssetsBOYAmt", &D::cePg4AccumDepletionB, u"SEdit18", u"Schedule L, line 11b (b)"},
    {u"AccumulatedDepletionEOYAmt", &D::cePg4AccumDepletionC, u"SEdit50", u"Schedule L, line 11b (c)"},
    {u"NetDepletableAssetsEOYAmt", &D::cePg4AccumDepletionD, u"SEdit70", u"Schedule L, line 11b (d)"},
    {u"LandBOYAmt", &D::cePg4LandB, u"SEdit14", u"Schedule L, line 12 (b)"},
    {u"LandEOYAmt", &D::cePg4LandD, u"SEdit66", u"Schedule L, line 12 (d)"},
    {u"IntangibleAssetsBOYAmt", &D::cePg4IntangAssetsA, u"SEdit35", u"Schedule L, line 13a (a)"},
    {u"IntangibleAssetsEOYAmt", &D::cePg4IntangAssetsC, u"SEdit52", u"Schedule L, line 13a (c)"},
    {u"AccumulatedAmortizationBOYAmt", &D::cePg4AccumAmortA, u"SEdit36", u"Schedule L, line 13b (a)"},
    {u"NetIntangibleAssetsBOYAmt", &D::cePg4AccumAmortB, u"SEdit21", u"Schedule L, line 13b (b)"},
    {u"AccumulatedAmortizationEOYAmt", &D::cePg4AccumAmortC, u"SEdit48", u"Schedule L, line 13b (c)"},
    {u"NetIntangibleAssetsEOYAmt", &D::cePg4AccumAmortD, u"SEdit72", u"Schedule L, line 13b (d)"},
    {u"OtherAssetsBOYAmt", &D::cePg4OtherAssetsB, u"SEdit22", u"Schedule L, line 14 (b)",
     u"ItemizedOtherAssetsSchedule"},
    {u"OtherAssetsEOYAmt", &D::cePg4OtherAssetsD, u"SEdit73", u"Schedule L, line 14 (d)",
     u"ItemizedOtherAssetsSchedule"},
    {u"TotalAssetsBOYAmt", &D::cePg4TotAssetsB, u"SEdit23", u"Schedule L, line 15 (b)"},
};

// Kept out of the asset array so the end-of-year asset total can be written between the assets and
// the liabilities, right after the beginning-of-year total that ends the array.
const XLM_Line XLM_ScheduleLTotalAssets = {u"TotalAssetsEOYAmt", &D::cePg4TotAssetsD, u"SEdit74",
                                           u"Schedule L, line 15 (d)"};

const XLM_Line XLM_ScheduleLLiabilities[] = {
    {u"AccountsPayableBOYAmt", &D::cePg4AcctsPayableB, u"SEdit27", u"Schedule L, line 16 (b)"},
    {u"AccountsPayableEOYAmt", &D::cePg4AcctsPayableD, u"SEdit45", u"Schedule L, line 16 (d)"},
    {u"ShortTermPayableBOYAmt", &D::cePg4LessThan1YearB, u"SEdit15", u"Schedule L, line 17 (b)"},
    {u"ShortTermPayableEOYAmt", &D::cePg4LessThan1YearD, u"SEdit38", u"Schedule L, line 17 (d)"},
    {u"OtherCurrentLiabilitiesBOYAmt", &D::cePg4LiabilitiesB, u"SEdit17", u"Schedule L, line 18 (b)",
     u"ItemizedOthCurrLiabilitiesSch"},
    {u"OtherCurrentLiabilitiesEOYAmt", &D::cePg4LiabilitiesD, u"SEdit39", u"Schedule L, line 18 (d)",
     u"ItemizedOthCurrLiabilitiesSch"},
    {u"LoansFromShareholdersBOYAmt", &D::cePg4SHLoansB, u"SEdit19", u"Schedule L, line 19 (b)"},
    {u"LoansFromShareholdersEOYAmt", &D::cePg4SHLoansD, u"SEdit40", u"Schedule L, line 19 (d)"},
    {u"LongTermPayableBOYAmt", &D::cePg41orMoreYearsB, u"SEdit20", u"Schedule L, line 20 (b)"},
    {u"LongTermPayableEOYAmt", &D::cePg41orMoreYearsD, u"SEdit41", u"Schedule L, line 20 (d)"},
    {u"OtherLiabilitiesBOYAmt", &D::cePg4OtherLiabB, u"SEdit24", u"Schedule L, line 21 (b)",
     u"ItemizedOtherLiabilitiesSch"},
    {u"OtherLiabilitiesEOYAmt", &D::cePg4OtherLiabD, u"SEdit42", u"Schedule L, line 21 (d)",
     u"ItemizedOtherLiabilitiesSch"},
    {u"CapitalPreferredStockBOYAmt", &D::cePg4PrefStockA, u"SEdit25", u"Schedule L, line 22a (a)"},
    {u"CapitalPreferredStockEOYAmt", &D::cePg4PrefStockC, u"SEdit43", u"Schedule L, line 22a (c)"},
    {u"CapitalCommonStockBOYAmt", &D::cePg4ComStockA, u"SEdit58", u"Schedule L, line 22b (a)"},
    {u"CapitalStockBOYAmt", &D::cePg4ComStockB, u"SEdit69", u"Schedule L, line 22b (b)"},
    {u"CapitalCommonStockEOYAmt", &D::cePg4ComStockC, u"SEdit67", u"Schedule L, line 22b (c)"},
    {u"CapitalStockEOYAmt", &D::cePg4ComStockD, u"SEdit71", u"Schedule L, line 22b (d)"},
    {u"AdditionalPaidInCapitalBOYAmt", &D::cePg4MoreCapitalB, u"SEdit26", u"Schedule L, line 23 (b)"},
    {u"AdditionalPaidInCapitalEOYAmt", &D::cePg4MoreCapitalD, u"SEdit44", u"Schedule L, line 23 (d)"},
    {u"RetainedEarningsApprBOYAmt", &D::cePg4EarnAppropB, u"SEdit28", u"Schedule L, line 24 (b)",
     u"RetainedEarningsApprSchedule"},
    {u"RetainedEarningsApprEOYAmt", &D::cePg4EarnAppropD, u"SEdit51", u"Schedule L, line 24 (d)",
     u"RetainedEarningsApprSchedule"},
    {u"RetainedEarningsUnapprBOYAmt", &D::cePg4RetainedEarningsB, u"SEdit75", u"Schedule L, line 25 (b)"},
    {u"RetainedEarningsUnapprEOYAmt", &D::cePg4RetainedEarningsD, u"SEdit76", u"Schedule L, line 25 (d)"},
    {u"AdjustmentToShrEqtyBOYAmt", &D::cePg4SHEquityB, u"SEdit29", u"Schedule L, line 26 (b)",
     u"AdjToShareholdersEquitySch"},
    {u"AdjustmentToShrEqtyEOYAmt", &D::cePg4SHEquityD, u"SEdit53", u"Schedule L, line 26 (d)",
     u"AdjToShareholdersEquitySch"},
    {u"CostOfTreasuryStockBOYAmt", &D::cePg4TreasuryStockB, u"SEdit30", u"Schedule L, line 27 (b)"},
    {u"CostOfTreasuryStockEOYAmt", &D::cePg4TreasuryStockD, u"SEdit54", u"Schedule L, line 27 (d)"},
    {u"TotalLiabilitiesShrEqtyBOYAmt", &D::cePg4TotLiabB, u"SEdit37", u"Schedule L, line 28 (b)"},
    {u"TotalLiabilitiesShrEqtyEOYAmt", &D::cePg4TotLiabD, u"SEdit57", u"Schedule L, line 28 (d)"},
};

const XLM_Line XLM_ScheduleM1[] = {
    {u"NetIncomeLossPerBooksAmt", &D::cePg4BookIncome, u"SEdit77", u"Schedule M-1, line 1"},
    {u"FederalIncomeTaxPerBooksAmt", &D::cePg4M1FedIncTax, u"SEdit94", u"Schedule M-1, line 2"},
    {u"ExcessCapLossesOverCapGainsAmt", &D::cePg4M1ExcessCL, u"SEdit88", u"Schedule M-1, line 3"},
    {u"TotalTaxableIncmNotRecOnBksAmt", &D::cePg4KIncome, u"SEdit79", u"Schedule M-1, line 4",
     u"ItemizedIncomeNotRecOnBooksSch"},
    {u"DepreciationExpensesAmt", &D::cePg4M1BookZaz, u"SEdit80", u"Schedule M-1, line 5a"},
    {u"CharitableContriExpnssAmt", &D::cePg4M1Contributions, u"SEdit95", u"Schedule M-1, line 5b"},
    {u"TravelEntertainmentAmt", &D::cePg4Entertainment, u"SEdit81", u"Schedule M-1, line 5c"},
    {u"TotalExpensesNotDeductedAmt", &D::cePg4M1Expenses, u"SEdit98", u"Schedule M-1, line 5",
     u"ItemizedExpensesRecOnBooksSch"},
    {u"IncomeExpensesSubtotalAmt", &D::cePg4IncomePlusExpenses, u"SEdit89", u"Schedule M-1, line 6"},
    {u"TaxExemptInterestAmt", &D::cePg4ExemptInterest, u"SEdit83", u"Schedule M-1, line 7, tax-exempt interest"},
    {u"TotIncmRecordedNotIncludedAmt", &D::cePg4M1Income, u"SEdit90", u"Schedule M-1, line 7",
     u"ItemizedIncomeRecOnBooksSch"},
    {u"DepreciationDeductionAmt", &D::cePg4M1Depreciation, u"SEdit86", u"Schedule M-1, line 8a"},
    {u"CharitableContributionsDedAmt", &D::cePg4M1MoreContributions, u"SEdit99", u"Schedule M-1, line 8b"},
    {u"TotalDeductionsNotChargedAmt", &D::cePg4M1Deductions, u"SEdit92", u"Schedule M-1, line 8",
     u"ItemizedDedNotChargedBooksSch"},
    {u"IncomeDeductionsSubtotalAmt", &D::cePg4IncludeZazAndExempt, u"SEdit93", u"Schedule M-1, line 9"},
    {u"IncomeAmt", &D::cePg4M1Total, u"SEdit102", u"Schedule M-1, line 10"},
};

const XLM_Line XLM_ScheduleM2[] = {
    {u"BeginningYearBalanceAmt", &D::cePg4M2BalAtFYBegin, u"SEdit91", u"Schedule M-2, line 1"},
    {u"NetIncomeLossPerBooksAmt", &D::cePg4M2NetBooks, u"SEdit117", u"Schedule M-2, line 2"},
    {u"TotalOtherIncreasesAmt", &D::cePg4M2OthInc, u"SEdit118", u"Schedule M-2, line 3",
     u"ItemizedOtherIncreasesSchedule"},
    {u"BalanceIncomeOtherIncreasesAmt", &D::cePg4M2TotInc, u"SEdit113", u"Schedule M-2, line 4"},
    {u"CashDistributionAmt", &D::cePg4M2Cash, u"SEdit114", u"Schedule M-2, line 5a"},
    {u"StockDistributionAmt", &D::cePg4M2Stock, u"SEdit104", u"Schedule M-2, line 5b"},
    {u"PropertyDistributionAmt", &D::cePg4M2Property, u"SEdit105", u"Schedule M-2, line 5c"},
    {u"TotalOtherDecreasesAmt", &D::cePg4M2Decreases, u"SEdit106", u"Schedule M-2, line 6",
     u"ItemizedOtherDecreasesSchedule"},
    {u"DistributionsOtherDecreasesAmt", &D::cePg4M2TotExp, u"SEdit116", u"Schedule M-2, line 7"},
    {u"EndYearBalanceAmt", &D::cePg4M2Total, u"SEdit126", u"Schedule M-2, line 8"},
};

// Writes one amount, preceded by a reference to its supporting statement when the line names one.
void XLM_Write(TxmForm& w, const XLM_Line& line)
{
    // When the statement's ID lookup comes back empty, the amount is still written but carries no
    // reference.
    if (line.Ref)
        if (const QString id = w.GetScheduleDocID(QString::fromUtf16(line.Ref)); !id.isEmpty())
            w.AddRefDocID(id);
    // Dereferences the member pointer to get the calc element itself and hands it to AddIt, not
    // its text.
    w.AddIt(QString::fromUtf16(line.Name), DmCClc->*line.Element);
}

// The array size is deduced, so only real arrays bind here. That is why CheckForErrors wraps the
// single total line in a one-element array.
template <size_t N>
void XLM_WriteAll(TxmForm& w, const XLM_Line (&lines)[N])
{
    // Writes in table order, which sets the order of elements in the XML.
    for (const XLM_Line& line : lines)
        XLM_Write(w, line);
}

// The amounts a schedule writes, as the IRS's amount type can take them.
template <size_t N>
void XLM_CheckAll(TErrorEntry& errors, TQoformInfo* page, const XLM_Line (&lines)[N])
{
    // The control and field label travel with the text, so an amount the check rejects is reported
    // against its own control on the balance-sheet page.
    for (const XLM_Line& line : lines)
        errors.CheckAmount(page, QString::fromUtf16(line.Control), QString::fromUtf16(line.Field),
                           (DmCClc->*line.Element)->Text());
}

// Every control these schedules name lives on the balance-sheet input page, so each check reports
// against that page.
TQoformInfo* XLM_Page() { return Xml1120Page(&TCDescriptors::InputBalSheet); }

bool XLM_LineThirteenYes() { return DmCClc->cePg3TotRec->AsBoolean(); }

}  // namespace

bool ScheduleM1Required()
{
    if (!DmCClc || XLM_LineThirteenYes())
        return false;
    return !TCDescriptors::InputM3Part1GetInUse() || DmCClc->ReportM3onM1();
}

// ---------------------------------------------------------------- Schedule L

bool TIRS1120SchL::Needed()
{
    if (XLM_LineThirteenYes())
        return false;
    const TDmCClc& c = *DmCClc;
    // Needed as soon as any of the four totals is above zero. For example, assets 0 at the
    // beginning and 500 at year end are enough; totals that are all zero or negative are not.
    for (const TCalcElement* e : {c.cePg4TotLiabB, c.cePg4TotLiabD, c.cePg4TotAssetsB, c.cePg4TotAssetsD})
        if (Xml1120Amount(e) > 0)
            return true;
    return false;
}

void TIRS1120SchL::GenXML()
{
    // A year-end total of zero is written like any amount entered: the IRS
    // sees the zero the preparer gave.
    XLM_WriteAll(*this, XLM_ScheduleL);
    // Written here so it falls between the assets and the liabilities.
    XLM_Write(*this, XLM_ScheduleLTotalAssets);
    XLM_WriteAll(*this, XLM_ScheduleLLiabilities);
}

// Reports errors against the balance-sheet page and returns whether the error object holds any.
bool TIRS1120SchL::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    Xml1120CheckedPage(errors, &TCDescriptors::InputBalSheet);
    if (DmCClc->cePg4TotAssetsD->IsEmpty())
        errors.AddFatal(XLM_Page(), u"SEdit74"_s,
                        u"Schedule L, line 15d must have a value when Schedule K, line 13 is not checked Yes"_s);
    XLM_CheckAll(errors, XLM_Page(), XLM_ScheduleL);
    // Wraps the lone total so the array template can check it like the others.
    const XLM_Line totals[] = {XLM_ScheduleLTotalAssets};
    XLM_CheckAll(errors, XLM_Page(), totals);
    XLM_CheckAll(errors, XLM_Page(), XLM_ScheduleLLiabilities);
    return errors.HasErrors();
}

// -------------------------------------------------------------- Schedule M-1

bool TIRS1120SchM1::Needed() { return ScheduleM1Required(); }

void TIRS1120SchM1::GenXML() { XLM_WriteAll(*this, XLM_ScheduleM1); }

bool TIRS1120SchM1::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    Xml1120CheckedPage(errors, &TCDescriptors::InputBalSheet);
    if (GetScheduleDocID(u"IRS1120ScheduleM3"_s).isEmpty() && Xml1120Amount(DmCClc->cePg4M1Total) == 0)
        errors.AddFatal(XLM_Page(), u"SEdit102"_s,
                        u"Schedule M-1, line 10 must have a value when Schedule K, line 13 is not checked Yes and "
                        "Schedule M-3 is not attached"_s);
    // Line 10 is the income of page 1 line 28 reconciled from the books:
    // any difference is an entry missing or wrong.
    if (GetScheduleDocID(u"IRS1120ScheduleM3"_s).isEmpty() && Xml1120Amount(DmCClc->cePg4M1Total) != 0) {
        const qint64 difference = Xml1120Amount(DmCClc->cePg4M1Total) - Xml1120Amount(DmCClc->cePg1BeforeNetOpLoss);
        if (difference != 0)
            errors.AddWarning(XLM_Page(), u"SEdit102"_s,
                              u"Schedule M-1 is out of balance: line 10 differs from Form 1120, page 1, line 28 by "
                              u"%1"_s.arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(difference)));
    }
    // The amount check runs on every M-1 line even when a fatal error was already added.
    XLM_CheckAll(errors, XLM_Page(), XLM_ScheduleM1);
    return errors.HasErrors();
}

// -------------------------------------------------------------- Schedule M-2

bool TIRS1120SchM2::Needed() { return !XLM_LineThirteenYes(); }

// All ten lines are always written. The optional statement references depend only on whether those
// statements were generated.
void TIRS1120SchM2::GenXML() { XLM_WriteAll(*this, XLM_ScheduleM2); }

bool TIRS1120SchM2::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    Xml1120CheckedPage(errors, &TCDescriptors::InputBalSheet);
    if (Xml1120Amount(DmCClc->cePg4M2Total) == 0)
        errors.AddFatal(XLM_Page(), u"SEdit126"_s,
                        u"Schedule M-2, line 8 must have a value when Schedule K, line 13 is not checked Yes"_s);
    XLM_CheckAll(errors, XLM_Page(), XLM_ScheduleM2);
    return errors.HasErrors();
}

// ------------------------------------------- adjustments to shareholders' equity

bool TxmAdjustmentsToShareholdersEquitySchedule::Needed()
{
    // Sets up the section only on the first call with an empty list, so repeated calls don't add
    // it twice. It is needed only if setup left a form in the list.
    if (FormListCount() == 0)
        SetupSection<TxmAdjToShareholdersEquity>(u"AdjToShareholdersEquity"_s);
    return FormListCount() != 0;
}

bool TxmAdjustmentsToShareholdersEquitySchedule::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    Xml1120CheckListAmounts(errors, XLM_Page(), u"SEdit29"_s, u"Schedule L, line 26, adjustments"_s,
                            DmCClc->soLLIABEqAdj, {u"YrBegin"_s, u"YrEnd"_s});
    return errors.HasErrors();
}

bool TxmAdjToShareholdersEquity::Needed()
{
    // Passes a reference to the equity adjustment table. TxmBalanceSheet::Create picks it up to
    // know which rows to write.
    if (FormListCount() == 0)
        SetupSection<TxmBalanceSheet>(u"AdjToEquityLineItem"_s, QString(),
                                      std::make_unique<TxmlTableRef>(DmCClc->soLLIABEqAdj));
    return FormListCount() != 0;
}

// Only the corporation's name and EIN are written here; the line items come from the
// TxmBalanceSheet section set up in Needed.
void TxmAdjToShareholdersEquity::GenXML()
{
    const TDmCClc& c = *DmCClc;
    AddBusName(u"CorporationName"_s, c.cePg1Name, c.cePg1Name2);
    AddEIN(u"CorporationEIN"_s, c.cePg1EIN);
}

void TxmBalanceSheet::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    // Keeps the table pointer only when the data object is a table reference; any other object
    // leaves FTable as it was. The pointer is read before ownership moves to the base class.
    if (const auto* ref = dynamic_cast<const TxmlTableRef*>(dataObject.get()))
        FTable = ref->Table;
    TxmSchedule::Create(xmlTag, std::move(dataObject));
}

// With no table, the section has no items.
int TxmBalanceSheet::GetItemCount() { return FTable ? FTable->RowCount() : 0; }

bool TxmBalanceSheet::NeedItem(int index)
{
    // A row counts if either year column has non-blank text. A row with only a description, or
    // amounts of whitespace, is not written.
    return !Xml1120Cell(FTable, index, u"YrBegin"_s).trimmed().isEmpty() ||
           !Xml1120Cell(FTable, index, u"YrEnd"_s).trimmed().isEmpty();
}

void TxmBalanceSheet::GenXMLItem(int index)
{
    // All three values are copied as the cell's text, so the amounts go out as entered in the
    // table.
    AddIt(u"Desc"_s, Xml1120Cell(FTable, index, u"Description"_s));
    AddIt(u"BeginningAmt"_s, Xml1120Cell(FTable, index, u"YrBegin"_s));
    AddIt(u"EndingAmt"_s, Xml1120Cell(FTable, index, u"YrEnd"_s));
}

// ------------------------------------------------ Schedule M-1 statements

bool TxmItemizedM1Schedule::Needed() { return ScheduleM1Required() && HasSimpleData(DmCClc->*FLine.Table); }

// Writes one group per row with its description and amount, then the statement total from the
// element the subclass chose.
void TxmItemizedM1Schedule::GenXML()
{
    WriteSimpleSch(this, QString::fromUtf16(FLine.Group), u"Desc"_s, u"Amt"_s, DmCClc->*FLine.Table);
    AddIt(u"TotalAmt"_s, DmCClc->*FLine.Total);
}

bool TxmItemizedM1Schedule::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    // Only the Amount column is checked, and errors point at the control the subclass gave.
    Xml1120CheckListAmounts(errors, XLM_Page(), QString::fromUtf16(FLine.Control), QString::fromUtf16(FLine.Field),
                            DmCClc->*FLine.Table, {u"Amount"_s});
    return errors.HasErrors();
}

TxmItemizedDeductionsNotChargedAgainstBooksSchedule::TxmItemizedDeductionsNotChargedAgainstBooksSchedule()
    : TxmItemizedM1Schedule({&D::soM1Deduct, &D::cePg4M1OtherDed, u"ItemizedDedNotChargedBooksGrp", u"SEdit84",
                             u"Schedule M-1, line 8, other deductions"})
{
}

TxmItemizedExpensesRecordedOnBooksSchedule::TxmItemizedExpensesRecordedOnBooksSchedule()
    : TxmItemizedM1Schedule({&D::soM1BookExp, &D::cePg4M1OtherExpenses, u"ItemizedExpensesRecOnBooksGrp",
                             u"SEdit78", u"Schedule M-1, line 5, other expenses"})
{
}

TxmItemizedIncomeNotRecordedOnBooksSchedule::TxmItemizedIncomeNotRecordedOnBooksSchedule()
    : TxmItemizedM1Schedule({&D::soM1IncSub, &D::cePg4KIncome, u"ItemizedIncomeNotRecOnBooksGrp", u"SEdit79",
                             u"Schedule M-1, line 4, income not recorded on books"})
{
}

TxmItemizedIncomeRecordedOnBooksSchedule::TxmItemizedIncomeRecordedOnBooksSchedule()
    : TxmItemizedM1Schedule({&D::soM1BookInc, &D::cePg4M1OtherIncome, u"ItemizedIncomeRecOnBooksGrp", u"SEdit82",
                             u"Schedule M-1, line 7, other income"})
{
}
