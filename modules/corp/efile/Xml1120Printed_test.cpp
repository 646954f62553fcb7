// The demo corporations' 2024 returns printed and e-filed: every amount the
// print of Form 1120's pages 1 to 6 puts on a numbered line is in the e-file
// return under that line's element, with the same figure. The demos leave
// many lines empty, so the marina is printed once more with every line of
// the table holding a figure of its own: a line written under another
// line's element shows.

#include "modules/corp/efile/Xml1120Form_fixture.h"

#include "host/app/DmCommon.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/print/PrintPage.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/module/CDescriptors.h"

#include <QHash>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A printed line and the element the e-file return writes its figure under.
struct XPR_Line {
    // Compared as exact text with the class name that each print page's descriptor reports. A
    // misspelt page leaves every amount on that page without a row, so those amounts show up in
    // the unmapped list.
    const char16_t* Page;  // the print page's class
    // Matched exactly against either the "#N" that XPR_Slot gives for a print slot or the text
    // after the first dot of the element's calc name.
    const char16_t* Calc;  // what the page prints: "cePg1GrossSales", or "#1" for print slot 1
    // Used only to label a failure in the missing list, so two rows may share a line, as "C 16c"
    // and "L 2b" do.
    const char16_t* Line;  // the form's line
    // Looked up as the text before the first '=' of each leaf reported under ReturnData, so it
    // must match that key character for character. Statement totals such as
    // "ItemizedExpensesRecOnBooksSch/TotalAmt" therefore have no "IRS1120/" prefix.
    const char16_t* Path;  // under ReturnData
    // What the print takes the figure from, for the return that fills every
    // line: none, the printed element itself; "", left as it is.
    const char16_t* Source = nullptr;
};

// The print page classes of pages 1 to 6, in the order of the descriptors PrintPg1 to PrintPg6
// that the test walks.
constexpr const char16_t* P1 = u"TFmCz11201_18";
constexpr const char16_t* P2 = u"TFmCz11202_18";
constexpr const char16_t* P3 = u"TFmCz11203_24";
constexpr const char16_t* P4 = u"TFmCz11204_18";
constexpr const char16_t* P5 = u"TFmCz11205_23";
constexpr const char16_t* P6 = u"TFmCz11206";

// An element printed more than once on a page takes its rows in the order
// the page prints it. The balance due and the overpayment exclude each
// other: the return that fills every line overpays.
const XPR_Line XPR_Lines[] = {
    // Page 1
    {P1, u"#15", u"D", u"IRS1120/TotalAssetsAmt", u"cePg1TotAssets"},
    {P1, u"cePg1GrossSales", u"1a", u"IRS1120/GrossReceiptsOrSalesAmt", nullptr},
    {P1, u"cePg1LessReturns", u"1b", u"IRS1120/ReturnsAndAllowancesAmt", nullptr},
    {P1, u"cePg1ReceiptsMinusReturns", u"1c", u"IRS1120/NetGrossReceiptsOrSalesAmt", nullptr},
    {P1, u"cePg1CostOfGoods", u"2", u"IRS1120/CostOfGoodsSoldAmt", nullptr},
    {P1, u"cePg1GrossProfit", u"3", u"IRS1120/GrossProfitAmt", nullptr},
    {P1, u"cePg1Dividends", u"4", u"IRS1120/TotDividendsInclusionsRcvdAmt", nullptr},
    {P1, u"cePg1INCInterest", u"5", u"IRS1120/TaxableInterestAmt", nullptr},
    {P1, u"cePg1GrossRents", u"6", u"IRS1120/GrossRentsAmt", nullptr},
    {P1, u"cePg1GrossRoy", u"7", u"IRS1120/GrossRoyaltiesAmt", nullptr},
    {P1, u"cePg1CGNetInc", u"8", u"IRS1120/CapitalGainNetIncomeAmt", nullptr},
    {P1, u"cePg1NetGain4797II", u"9", u"IRS1120/TotalOrdinaryGainLossAmt", nullptr},
    {P1, u"cePg1OtherIncome", u"10", u"IRS1120/OtherIncomeAmt", nullptr},
    {P1, u"cePg1TotIncome", u"11", u"IRS1120/TotalIncomeAmt", nullptr},
    {P1, u"cePg1OfficerComp", u"12", u"IRS1120/OfficersCompensationAmt", nullptr},
    {P1, u"cePg1Salaries", u"13", u"IRS1120/SalariesAndWagesAmt", nullptr},
    {P1, u"cePg1Repairs", u"14", u"IRS1120/RepairsAndMaintenanceAmt", nullptr},
    {P1, u"cePg1BadDebts", u"15", u"IRS1120/BadDebtExpenseAmt", nullptr},
    {P1, u"cePg1Rents", u"16", u"IRS1120/TotalRentOrLeaseExpenseAmt", nullptr},
    {P1, u"cePg1Licenses", u"17", u"IRS1120/TaxesAndLicensesAmt", nullptr},
    {P1, u"#13", u"18", u"IRS1120/InterestDeductionAmt", u"cePg1InterestExp"},
    {P1, u"cePg1Charitable", u"19", u"IRS1120/CharitableContributionsTotAmt", nullptr},
    {P1, u"cePg1Depreciation", u"20", u"IRS1120/DepreciationAmt", nullptr},
    {P1, u"cePg1Depletion", u"21", u"IRS1120/DepletionAmt", nullptr},
    {P1, u"cePg1Advertising", u"22", u"IRS1120/AdvertisingAmt", nullptr},
    {P1, u"cePg1Pension", u"23", u"IRS1120/PensionProfitSharingPlansAmt", nullptr},
    {P1, u"cePg1EmpBenefit", u"24", u"IRS1120/EmployeeBenefitProgramAmt", nullptr},
    {P1, u"#17", u"25", u"IRS1120/EnergyEffcntCmrclBldgDedAmt", u"cePg17205"},
    {P1, u"cePg1OtherDed", u"26", u"IRS1120/OtherDeductionsAmt", nullptr},
    {P1, u"cePg1TotDed", u"27", u"IRS1120/TotalDeductionAmt", nullptr},
    {P1, u"cePg1BeforeNetOpLoss", u"28", u"IRS1120/TaxableIncomeBfrNOLSpclDedAmt", nullptr},
    {P1, u"cePg1NetOpLoss", u"29a", u"IRS1120/NetOperatingLossDeductionAmt", nullptr},
    {P1, u"cePg1SpecialDed", u"29b", u"IRS1120/TotalSpecialDeductionsAmt", nullptr},
    {P1, u"cePg1TotSpecialDed", u"29c", u"IRS1120/TotalNOLSpecialDeductionAmt", nullptr},
    {P1, u"cePg1TaxableIncome", u"30", u"IRS1120/TaxableIncomeAmt", nullptr},
    {P1, u"cePg1Tax", u"31", u"IRS1120/TotalTaxAmt", nullptr},
    {P1, u"cePg1Payments", u"33", u"IRS1120/TotalPaymentsAndCreditsAmt", nullptr},
    {P1, u"cePg1Penalty", u"34", u"IRS1120/EsPenaltyAmt", nullptr},
    {P1, u"cePg1TaxDue", u"35", u"IRS1120/BalanceDueAmt", u""},
    {P1, u"cePg1Overpayment", u"36", u"IRS1120/OverpaymentSection/OverpaymentAmt", nullptr},
    {P1, u"cePg1Credited", u"37", u"IRS1120/OverpaymentSection/AppliedToEsTaxAmt", nullptr},
    {P1, u"cePg1Refund", u"37", u"IRS1120/OverpaymentSection/RefundAmt", nullptr},
    // Schedule C
    {P2, u"cePg2CDom70Div", u"C 1a", u"IRS1120/IRS1120ScheduleC/DomCorpBelow20OwnDivRcvdAmt"},
    {P2, u"cePg2CDom70Ded", u"C 1c", u"IRS1120/IRS1120ScheduleC/DomCorpBelow20OwnDeductionAmt"},
    {P2, u"cePg2CDom80Div", u"C 2a", u"IRS1120/IRS1120ScheduleC/DomCorp20OrMoreOwnDivRcvdAmt"},
    {P2, u"cePg2CDom80Ded", u"C 2c", u"IRS1120/IRS1120ScheduleC/DomCorp20OrMoreOwnDeductionAmt"},
    {P2, u"cePg2CDebtFinanceDiv", u"C 3a", u"IRS1120/IRS1120ScheduleC/DebtFincdStockCorpDivRcvdAmt"},
    {P2, u"cePg2CDebtFinanceDed", u"C 3c", u"IRS1120/IRS1120ScheduleC/DebtFincdStockCorpDeductionAmt"},
    {P2, u"cePg2CPreferredDiv", u"C 4a", u"IRS1120/IRS1120ScheduleC/PubUtilityBelow20DivRcvdAmt"},
    {P2, u"cePg2CPreferredDed", u"C 4c", u"IRS1120/IRS1120ScheduleC/PubUtilityBelow20DedAmt"},
    {P2, u"cePg2CPrefMoreDiv", u"C 5a", u"IRS1120/IRS1120ScheduleC/PubUtility20OrMoreDivRcvdAmt"},
    {P2, u"cePg2CPrefMoreDed", u"C 5c", u"IRS1120/IRS1120ScheduleC/PubUtility20OrMoreDedAmt"},
    {P2, u"cePg2CFor70Div", u"C 6a", u"IRS1120/IRS1120ScheduleC/FrgnCorpBelow20OwnDivRcvdAmt"},
    {P2, u"cePg2CFor70Ded", u"C 6c", u"IRS1120/IRS1120ScheduleC/FrgnCorpBelow20OwnDeductionAmt"},
    {P2, u"cePg2CFor80Div", u"C 7a", u"IRS1120/IRS1120ScheduleC/FrgnCorp20OrMoreOwnDivRcvdAmt"},
    {P2, u"cePg2CFor80Ded", u"C 7c", u"IRS1120/IRS1120ScheduleC/FrgnCorp20OrMoreOwnDedAmt"},
    {P2, u"cePg2CForSubsidDiv", u"C 8a", u"IRS1120/IRS1120ScheduleC/WhollyOwnFrgnSbsdryDivRcvdAmt"},
    {P2, u"cePg2CForSubsidDed", u"C 8c", u"IRS1120/IRS1120ScheduleC/WhollyOwnFrgnSbsdryDedAmt"},
    {P2, u"cePg2CDivSubtot", u"C 9a", u"IRS1120/IRS1120ScheduleC/DivRcvdLimitationAmt"},
    {P2, u"cePg2CDedSubtot", u"C 9c", u"IRS1120/IRS1120ScheduleC/DivRcvdDedLimitationAmt"},
    {P2, u"cePg2C1958Div", u"C 10a", u"IRS1120/IRS1120ScheduleC/DomSmallBusInvstCoDivRcvdAmt"},
    {P2, u"cePg2C1958Ded", u"C 10c", u"IRS1120/IRS1120ScheduleC/DomSmallBusInvstCoDedAmt"},
    {P2, u"cePg2CAffGrpDiv", u"C 11a", u"IRS1120/IRS1120ScheduleC/CertainAffltCompanyDivRcvdAmt"},
    {P2, u"cePg2CAffGrpDed", u"C 11c", u"IRS1120/IRS1120ScheduleC/CertainAffltCompanyDedAmt"},
    {P2, u"cePg2CFSCDiv", u"C 12a", u"IRS1120/IRS1120ScheduleC/CertainFSCDivRcvdAmt"},
    {P2, u"cePg2CFSCDed", u"C 12c", u"IRS1120/IRS1120ScheduleC/CertainFSCDedAmt"},
    {P2, u"cePg2CFrgn10perDiv", u"C 13a", u"IRS1120/IRS1120ScheduleC/FrgnSrceDiv10PctOwnDivRcvdAmt"},
    {P2, u"cePg2CFrgn10perDed", u"C 13c", u"IRS1120/IRS1120ScheduleC/FrgnSrceDiv10PctOwnDedAmt"},
    {P2, u"cePg2COthForDiv", u"C 14a", u"IRS1120/IRS1120ScheduleC/OtherDivForeignCorpTotRcvdAmt"},
    {P2, u"cePg2CSubpartFDiv", u"C 16a", u"IRS1120/IRS1120ScheduleC/SubpartFLowTierCFCRcvdAmt"},
    {P2, u"cePg2CSubpartFDed", u"C 16c", u"IRS1120/IRS1120ScheduleC/SubpartFLowTierCFCDedAmt"},
    {P2, u"cePg2CSubpartFHybrid", u"C 16b", u"IRS1120/IRS1120ScheduleC/SubpartFHybridDivRcvdAmt"},
    {P2, u"cePg2CSubpartFOther", u"C 16c", u"IRS1120/IRS1120ScheduleC/OtherSubpartFNotIncludedAmt"},
    {P2, u"cePg2CGILTI", u"C 17a", u"IRS1120/IRS1120ScheduleC/GILTIReceivedAmt"},
    {P2, u"cePg2CForGrossUp", u"C 18a", u"IRS1120/IRS1120ScheduleC/ForeignDivGrossUpTotRcvdAmt"},
    {P2, u"cePg2CDISC", u"C 19a", u"IRS1120/IRS1120ScheduleC/ICDISCFormerDISCDivRcvdAmt"},
    {P2, u"cePg2COthDiv", u"C 20a", u"IRS1120/IRS1120ScheduleC/OtherDividendsTotRcvdAmt"},
    {P2, u"cePg2CUtilitiesDed", u"C 21c", u"IRS1120/IRS1120ScheduleC/PubUtilityPrefStockDivDedAmt"},
    {P2, u"cePg2CSec250", u"C 22c", u"IRS1120/IRS1120ScheduleC/Section250DeductionAmt"},
    {P2, u"cePg2CTotDiv", u"C 23a", u"IRS1120/IRS1120ScheduleC/TotDividendsInclusionsRcvdAmt"},
    {P2, u"cePg2CDedTot", u"C 24c", u"IRS1120/IRS1120ScheduleC/TotalSpecialDeductionsAmt"},
    // Schedule J
    {P3, u"cePg3JTax", u"J 1a", u"IRS1120/IRS1120ScheduleJ/IncomeTaxAmt"},
    {P3, u"ceSchJ1120LTax", u"J 1b", u"IRS1120/IRS1120ScheduleJ/Form1120LTaxAmt"},
    {P3, u"ceSchJSec1291Tax", u"J 1c", u"IRS1120/IRS1120ScheduleJ/Section1291Amt"},
    {P3, u"ceSchJ8978Tax", u"J 1d", u"IRS1120/IRS1120ScheduleJ/Form8978Amt"},
    {P3, u"ceSchJSec197Tax", u"J 1e", u"IRS1120/IRS1120ScheduleJ/Section197Amt"},
    {P3, u"ceSchJ8991Ovr", u"J 1f", u"IRS1120/IRS1120ScheduleJ/BaseErosionMinimumTaxAmt"},
    {P3, u"ceSchJ4255Ch1Tax", u"J 1g", u"IRS1120/IRS1120ScheduleJ/TotalChapter1TaxAmt"},
    {P3, u"ceSchJOthCh1Tax", u"J 1z", u"IRS1120/IRS1120ScheduleJ/OtherChapter1TaxAmt"},
    {P3, u"ceSchJIncomeTax", u"J 2", u"IRS1120/IRS1120ScheduleJ/TotalIncomeTaxAmt"},
    {P3, u"ceSchJ4626Part2", u"J 3", u"IRS1120/IRS1120ScheduleJ/CorpAlternativeMinimumTaxAmt"},
    {P3, u"cePg3JSubtot", u"J 4", u"IRS1120/IRS1120ScheduleJ/IncmTxBaseErosionTxCAMTSumAmt"},
    {P3, u"ceSchJ1118", u"J 5a", u"IRS1120/IRS1120ScheduleJ/ForeignTaxCreditAmt"},
    {P3, u"cePg38834", u"J 5b", u"IRS1120/IRS1120ScheduleJ/QlfyElecMotorVehCrAmt"},
    {P3, u"cePg3JBusCred", u"J 5c", u"IRS1120/IRS1120ScheduleJ/CYGenBusinessCreditAllowedAmt"},
    {P3, u"cePg3JPriorMinTax", u"J 5d", u"IRS1120/IRS1120ScheduleJ/CurrentYearMinimumTaxCreditAmt"},
    {P3, u"cePg3JZoneCred", u"J 5e", u"IRS1120/IRS1120ScheduleJ/CurrentYearAllowableCreditAmt"},
    {P3, u"ceSchJ8978Cred", u"J 5f", u"IRS1120/IRS1120ScheduleJ/Form8978AdjustmentCrAmt"},
    {P3, u"cePg3JTotCred", u"J 6", u"IRS1120/IRS1120ScheduleJ/TotalCreditAmt"},
    {P3, u"cePg3JTaxAfterCred", u"J 7", u"IRS1120/IRS1120ScheduleJ/TaxLessCreditsAmt"},
    {P3, u"cePg3JPHTax", u"J 8", u"IRS1120/IRS1120ScheduleJ/PersonalHoldingCompanyTaxAmt"},
    {P3, u"cePg3J4255", u"J 9a", u"IRS1120/IRS1120ScheduleJ/TotalNonChapter1TaxAmt"},
    {P3, u"cePg3J8611", u"J 9b", u"IRS1120/IRS1120ScheduleJ/RecaptureTaxAmt"},
    {P3, u"ceSchJ8697", u"J 9c", u"IRS1120/IRS1120ScheduleJ/IntDueUndLkbckMthdLTCntrctAmt"},
    {P3, u"ceSchJ8866", u"J 9d", u"IRS1120/IRS1120ScheduleJ/IntDueUndLkbckMthdIncmFrcstAmt"},
    {P3, u"cePg3J8902", u"J 9e", u"IRS1120/IRS1120ScheduleJ/AlternativeTaxQlfyShipActyAmt"},
    {P3, u"ceSchJSec453A", u"J 9f", u"IRS1120/IRS1120ScheduleJ/InterestTaxDueSection453AcAmt"},
    {P3, u"ceSchJSec453", u"J 9g", u"IRS1120/IRS1120ScheduleJ/InterestTaxDueSection453IAmt"},
    {P3, u"cePg3JOther", u"J 9z", u"IRS1120/IRS1120ScheduleJ/OtherTaxesAmt"},
    {P3, u"cePg3JRecapTax", u"J 10", u"IRS1120/IRS1120ScheduleJ/TotalOtherTaxesAndInterestAmt"},
    {P3, u"ceSchJTaxBeforeDeferred", u"J 11a", u"IRS1120/IRS1120ScheduleJ/TotTaxBeforeDefrdTaxesAmt"},
    {P3, u"ceSchJQEFDeferred", u"J 11b", u"IRS1120/IRS1120ScheduleJ/DefrdTaxCorpUndistrEarnQEFAmt"},
    {P3, u"ceSchJLIFODeferred", u"J 11c", u"IRS1120/IRS1120ScheduleJ/DefrdLIFORcptrTaxAmt"},
    {P3, u"cePg3JTotTax", u"J 12", u"IRS1120/IRS1120ScheduleJ/TotalTaxAmt"},
    {P3, u"cePg1PriorOverpayment", u"J 13", u"IRS1120/IRS1120ScheduleJ/PriorYearOverpaymentCreditAmt"},
    {P3, u"cePg1EstTax", u"J 14", u"IRS1120/IRS1120ScheduleJ/EstimatedTaxPaymentsAmt"},
    {P3, u"cePg1PriorRefund", u"J 15", u"IRS1120/IRS1120ScheduleJ/OverpaymentOfEstimatedTaxAmt"},
    {P3, u"cePg17004Tax", u"J 17", u"IRS1120/IRS1120ScheduleJ/TaxPaidForm7004Amt"},
    {P3, u"ceSchJWH", u"J 18", u"IRS1120/IRS1120ScheduleJ/FederalIncomeTaxWithheldAmt"},
    {P3, u"ceSchJPayments", u"J 19", u"IRS1120/IRS1120ScheduleJ/TotalPaymentsAmt"},
    {P3, u"cePg1UndisCGs", u"J 20a", u"IRS1120/IRS1120ScheduleJ/TotalUndistributedLTCapGainAmt"},
    {P3, u"cePg1FuelCredit", u"J 20b", u"IRS1120/IRS1120ScheduleJ/TotalFuelTaxCreditAmt"},
    {P3, u"ceSchJCh3Withheld", u"J 20c", u"IRS1120/IRS1120ScheduleJ/TaxWithheldChapter3Or4CrAmt"},
    {P3, u"ceSchJOthRefundable", u"J 20z", u"IRS1120/IRS1120ScheduleJ/OtherRefundableCreditsAmt"},
    {P3, u"ceSchJRefundable", u"J 21", u"IRS1120/IRS1120ScheduleJ/TotalRefundableCreditsAmt"},
    {P3, u"ceSchJ3800Pymt", u"J 22", u"IRS1120/IRS1120ScheduleJ/ElectivePaymentAmt"},
    {P3, u"cePg1Payments", u"J 23", u"IRS1120/IRS1120ScheduleJ/TotalPaymentsAndCreditsAmt"},
    // Schedule K
    {P4, u"cePg3KExempt", u"K 9", u"IRS1120/IRS1120ScheduleK/TaxExemptInterestAmt"},
    {P4, u"cePg3KNOLCarryover", u"K 12", u"IRS1120/IRS1120ScheduleK/NOLCarryoverFromPriorYearAmt"},
    {P5, u"#58", u"K 21", u"IRS1120/IRS1120ScheduleK/NondedIntRoyaltyUndSect267AAmt", u"ceKUnallowed267AAmt"},
    {P5, u"#63", u"K 25", u"IRS1120/IRS1120ScheduleK/QlfyOpportunityFundPenaltyAmt", u"ceK8996Amt"},
    // Schedule L
    {P6, u"cePg4CashB", u"L 1", u"IRS1120/IRS1120ScheduleL/CashBOYAmt"},
    {P6, u"cePg4CashD", u"L 1", u"IRS1120/IRS1120ScheduleL/CashEOYAmt"},
    {P6, u"cePg4AcctsRecA", u"L 2a", u"IRS1120/IRS1120ScheduleL/TradeNotesAccountsRcvblBOYAmt"},
    {P6, u"cePg4AcctsRecC", u"L 2a", u"IRS1120/IRS1120ScheduleL/TradeNotesAccountsRcvblEOYAmt"},
    {P6, u"cePg4BadDebtsA", u"L 2b", u"IRS1120/IRS1120ScheduleL/BadDebtAllowanceBOYAmt"},
    {P6, u"cePg4BadDebtsB", u"L 2b", u"IRS1120/IRS1120ScheduleL/NetTradeNotesAcctRcvblBOYAmt"},
    {P6, u"cePg4BadDebtsC", u"L 2b", u"IRS1120/IRS1120ScheduleL/BadDebtAllowanceEOYAmt"},
    {P6, u"cePg4BadDebtsD", u"L 2b", u"IRS1120/IRS1120ScheduleL/NetTradeNotesAcctRcvblEOYAmt"},
    {P6, u"cePg4InventoriesB", u"L 3", u"IRS1120/IRS1120ScheduleL/InventoriesBOYAmt"},
    {P6, u"cePg4InventoriesD", u"L 3", u"IRS1120/IRS1120ScheduleL/InventoriesEOYAmt"},
    {P6, u"cePg4USObligationsB", u"L 4", u"IRS1120/IRS1120ScheduleL/USGovernmentObligationsBOYAmt"},
    {P6, u"cePg4USObligationsD", u"L 4", u"IRS1120/IRS1120ScheduleL/USGovernmentObligationsEOYAmt"},
    {P6, u"cePg4ExemptSecuritiesB", u"L 5", u"IRS1120/IRS1120ScheduleL/TaxExemptSecuritiesBOYAmt"},
    {P6, u"cePg4ExemptSecuritiesD", u"L 5", u"IRS1120/IRS1120ScheduleL/TaxExemptSecuritiesEOYAmt"},
    {P6, u"cePg4OtherCurrAssetsB", u"L 6", u"IRS1120/IRS1120ScheduleL/OtherCurrentAssetsBOYAmt"},
    {P6, u"cePg4OtherCurrAssetsD", u"L 6", u"IRS1120/IRS1120ScheduleL/OtherCurrentAssetsEOYAmt"},
    {P6, u"cePg4LoansB", u"L 7", u"IRS1120/IRS1120ScheduleL/LoansToShareholdersBOYAmt"},
    {P6, u"cePg4LoansD", u"L 7", u"IRS1120/IRS1120ScheduleL/LoansToShareholdersEOYAmt"},
    {P6, u"cePg4MortgageLoansB", u"L 8", u"IRS1120/IRS1120ScheduleL/MortgageRealEstateLoansBOYAmt"},
    {P6, u"cePg4MortgageLoansD", u"L 8", u"IRS1120/IRS1120ScheduleL/MortgageRealEstateLoansEOYAmt"},
    {P6, u"cePg4OtherInvestmentsB", u"L 9", u"IRS1120/IRS1120ScheduleL/OtherInvestmentsBOYAmt"},
    {P6, u"cePg4OtherInvestmentsD", u"L 9", u"IRS1120/IRS1120ScheduleL/OtherInvestmentsEOYAmt"},
    {P6, u"cePg4BuildingsA", u"L 10a", u"IRS1120/IRS1120ScheduleL/BuildingOtherDeprecAstBOYAmt"},
    {P6, u"cePg4BuildingsC", u"L 10a", u"IRS1120/IRS1120ScheduleL/BuildingOtherDeprecAstEOYAmt"},
    {P6, u"cePg4AccumZazA", u"L 10b", u"IRS1120/IRS1120ScheduleL/AccumulatedDepreciationBOYAmt"},
    {P6, u"cePg4AccumZazB", u"L 10b", u"IRS1120/IRS1120ScheduleL/NetDepreciableAssetsBOYAmt"},
    {P6, u"cePg4AccumZazC", u"L 10b", u"IRS1120/IRS1120ScheduleL/AccumulatedDepreciationEOYAmt"},
    {P6, u"cePg4AccumZazD", u"L 10b", u"IRS1120/IRS1120ScheduleL/NetDepreciableAssetsEOYAmt"},
    {P6, u"cePg4DepletableA", u"L 11a", u"IRS1120/IRS1120ScheduleL/DepletableAssetsBOYAmt"},
    {P6, u"cePg4DepletableC", u"L 11a", u"IRS1120/IRS1120ScheduleL/DepletableAssetsEOYAmt"},
    {P6, u"cePg4AccumDepletionA", u"L 11b", u"IRS1120/IRS1120ScheduleL/AccumulatedDepletionBOYAmt"},
    {P6, u"cePg4AccumDepletionB", u"L 11b", u"IRS1120/IRS1120ScheduleL/NetDepletableAssetsBOYAmt"},
    {P6, u"cePg4AccumDepletionC", u"L 11b", u"IRS1120/IRS1120ScheduleL/AccumulatedDepletionEOYAmt"},
    {P6, u"cePg4AccumDepletionD", u"L 11b", u"IRS1120/IRS1120ScheduleL/NetDepletableAssetsEOYAmt"},
    {P6, u"cePg4LandB", u"L 12", u"IRS1120/IRS1120ScheduleL/LandBOYAmt"},
    {P6, u"cePg4LandD", u"L 12", u"IRS1120/IRS1120ScheduleL/LandEOYAmt"},
    {P6, u"cePg4IntangAssetsA", u"L 13a", u"IRS1120/IRS1120ScheduleL/IntangibleAssetsBOYAmt"},
    {P6, u"cePg4IntangAssetsC", u"L 13a", u"IRS1120/IRS1120ScheduleL/IntangibleAssetsEOYAmt"},
    {P6, u"cePg4AccumAmortA", u"L 13b", u"IRS1120/IRS1120ScheduleL/AccumulatedAmortizationBOYAmt"},
    {P6, u"cePg4AccumAmortB", u"L 13b", u"IRS1120/IRS1120ScheduleL/NetIntangibleAssetsBOYAmt"},
    {P6, u"cePg4AccumAmortC", u"L 13b", u"IRS1120/IRS1120ScheduleL/AccumulatedAmortizationEOYAmt"},
    {P6, u"cePg4AccumAmortD", u"L 13b", u"IRS1120/IRS1120ScheduleL/NetIntangibleAssetsEOYAmt"},
    {P6, u"cePg4OtherAssetsB", u"L 14", u"IRS1120/IRS1120ScheduleL/OtherAssetsBOYAmt"},
    {P6, u"cePg4OtherAssetsD", u"L 14", u"IRS1120/IRS1120ScheduleL/OtherAssetsEOYAmt"},
    {P6, u"cePg4TotAssetsB", u"L 15", u"IRS1120/IRS1120ScheduleL/TotalAssetsBOYAmt"},
    {P6, u"cePg4TotAssetsD", u"L 15", u"IRS1120/IRS1120ScheduleL/TotalAssetsEOYAmt"},
    {P6, u"cePg4AcctsPayableB", u"L 16", u"IRS1120/IRS1120ScheduleL/AccountsPayableBOYAmt"},
    {P6, u"cePg4AcctsPayableD", u"L 16", u"IRS1120/IRS1120ScheduleL/AccountsPayableEOYAmt"},
    {P6, u"cePg4LessThan1YearB", u"L 17", u"IRS1120/IRS1120ScheduleL/ShortTermPayableBOYAmt"},
    {P6, u"cePg4LessThan1YearD", u"L 17", u"IRS1120/IRS1120ScheduleL/ShortTermPayableEOYAmt"},
    {P6, u"cePg4LiabilitiesB", u"L 18", u"IRS1120/IRS1120ScheduleL/OtherCurrentLiabilitiesBOYAmt"},
    {P6, u"cePg4LiabilitiesD", u"L 18", u"IRS1120/IRS1120ScheduleL/OtherCurrentLiabilitiesEOYAmt"},
    {P6, u"cePg4SHLoansB", u"L 19", u"IRS1120/IRS1120ScheduleL/LoansFromShareholdersBOYAmt"},
    {P6, u"cePg4SHLoansD", u"L 19", u"IRS1120/IRS1120ScheduleL/LoansFromShareholdersEOYAmt"},
    {P6, u"cePg41orMoreYearsB", u"L 20", u"IRS1120/IRS1120ScheduleL/LongTermPayableBOYAmt"},
    {P6, u"cePg41orMoreYearsD", u"L 20", u"IRS1120/IRS1120ScheduleL/LongTermPayableEOYAmt"},
    {P6, u"cePg4OtherLiabB", u"L 21", u"IRS1120/IRS1120ScheduleL/OtherLiabilitiesBOYAmt"},
    {P6, u"cePg4OtherLiabD", u"L 21", u"IRS1120/IRS1120ScheduleL/OtherLiabilitiesEOYAmt"},
    {P6, u"cePg4PrefStockA", u"L 22a", u"IRS1120/IRS1120ScheduleL/CapitalPreferredStockBOYAmt"},
    {P6, u"cePg4PrefStockC", u"L 22a", u"IRS1120/IRS1120ScheduleL/CapitalPreferredStockEOYAmt"},
    {P6, u"cePg4ComStockA", u"L 22b", u"IRS1120/IRS1120ScheduleL/CapitalCommonStockBOYAmt"},
    {P6, u"cePg4ComStockB", u"L 22b", u"IRS1120/IRS1120ScheduleL/CapitalStockBOYAmt"},
    {P6, u"cePg4ComStockC", u"L 22b", u"IRS1120/IRS1120ScheduleL/CapitalCommonStockEOYAmt"},
    {P6, u"cePg4ComStockD", u"L 22b", u"IRS1120/IRS1120ScheduleL/CapitalStockEOYAmt"},
    {P6, u"cePg4MoreCapitalB", u"L 23", u"IRS1120/IRS1120ScheduleL/AdditionalPaidInCapitalBOYAmt"},
    {P6, u"cePg4MoreCapitalD", u"L 23", u"IRS1120/IRS1120ScheduleL/AdditionalPaidInCapitalEOYAmt"},
    {P6, u"cePg4EarnAppropB", u"L 24", u"IRS1120/IRS1120ScheduleL/RetainedEarningsApprBOYAmt"},
    {P6, u"cePg4EarnAppropD", u"L 24", u"IRS1120/IRS1120ScheduleL/RetainedEarningsApprEOYAmt"},
    {P6, u"cePg4RetainedEarningsB", u"L 25", u"IRS1120/IRS1120ScheduleL/RetainedEarningsUnapprBOYAmt"},
    {P6, u"cePg4RetainedEarningsD", u"L 25", u"IRS1120/IRS1120ScheduleL/RetainedEarningsUnapprEOYAmt"},
    {P6, u"cePg4SHEquityB", u"L 26", u"IRS1120/IRS1120ScheduleL/AdjustmentToShrEqtyBOYAmt"},
    {P6, u"cePg4SHEquityD", u"L 26", u"IRS1120/IRS1120ScheduleL/AdjustmentToShrEqtyEOYAmt"},
    {P6, u"cePg4TreasuryStockB", u"L 27", u"IRS1120/IRS1120ScheduleL/CostOfTreasuryStockBOYAmt"},
    {P6, u"cePg4TreasuryStockD", u"L 27", u"IRS1120/IRS1120ScheduleL/CostOfTreasuryStockEOYAmt"},
    {P6, u"cePg4TotLiabB", u"L 28", u"IRS1120/IRS1120ScheduleL/TotalLiabilitiesShrEqtyBOYAmt"},
    {P6, u"cePg4TotLiabD", u"L 28", u"IRS1120/IRS1120ScheduleL/TotalLiabilitiesShrEqtyEOYAmt"},
    // Schedule M-1; the itemized amounts are their statements' totals, which
    // only rows of the statements make
    {P6, u"#1", u"M-1 1", u"IRS1120/IRS1120ScheduleM1/NetIncomeLossPerBooksAmt", u"cePg4BookIncome"},
    {P6, u"#2", u"M-1 2", u"IRS1120/IRS1120ScheduleM1/FederalIncomeTaxPerBooksAmt", u"cePg4M1FedIncTax"},
    {P6, u"#3", u"M-1 3", u"IRS1120/IRS1120ScheduleM1/ExcessCapLossesOverCapGainsAmt", u"cePg4M1ExcessCL"},
    {P6, u"#4", u"M-1 4", u"IRS1120/IRS1120ScheduleM1/TotalTaxableIncmNotRecOnBksAmt", u"cePg4KIncome"},
    {P6, u"#5", u"M-1 5a", u"IRS1120/IRS1120ScheduleM1/DepreciationExpensesAmt", u"cePg4M1BookZaz"},
    {P6, u"#6", u"M-1 5b", u"IRS1120/IRS1120ScheduleM1/CharitableContriExpnssAmt", u"cePg4M1Contributions"},
    {P6, u"#7", u"M-1 5c", u"IRS1120/IRS1120ScheduleM1/TravelEntertainmentAmt", u"cePg4Entertainment"},
    {P6, u"#10", u"M-1 5", u"IRS1120/IRS1120ScheduleM1/TotalExpensesNotDeductedAmt", u"cePg4M1Expenses"},
    {P6, u"#11", u"M-1 6", u"IRS1120/IRS1120ScheduleM1/IncomeExpensesSubtotalAmt", u"cePg4IncomePlusExpenses"},
    {P6, u"#12", u"M-1 7", u"IRS1120/IRS1120ScheduleM1/TaxExemptInterestAmt", u"cePg4ExemptInterest"},
    {P6, u"#15", u"M-1 7", u"IRS1120/IRS1120ScheduleM1/TotIncmRecordedNotIncludedAmt", u"cePg4M1Income"},
    {P6, u"#16", u"M-1 8a", u"IRS1120/IRS1120ScheduleM1/DepreciationDeductionAmt", u"cePg4M1Depreciation"},
    {P6, u"#17", u"M-1 8b", u"IRS1120/IRS1120ScheduleM1/CharitableContributionsDedAmt", u"cePg4M1MoreContributions"},
    {P6, u"#20", u"M-1 8", u"IRS1120/IRS1120ScheduleM1/TotalDeductionsNotChargedAmt", u"cePg4M1Deductions"},
    {P6, u"#21", u"M-1 9", u"IRS1120/IRS1120ScheduleM1/IncomeDeductionsSubtotalAmt", u"cePg4IncludeZazAndExempt"},
    {P6, u"#22", u"M-1 10", u"IRS1120/IRS1120ScheduleM1/IncomeAmt", u"cePg4M1Total"},
    {P6, u"#9", u"M-1 5", u"ItemizedExpensesRecOnBooksSch/TotalAmt", u""},
    {P6, u"#14", u"M-1 7", u"ItemizedIncomeRecOnBooksSch/TotalAmt", u""},
    {P6, u"#19", u"M-1 8", u"ItemizedDedNotChargedBooksSch/TotalAmt", u""},
    // Schedule M-2
    {P6, u"#23", u"M-2 1", u"IRS1120/IRS1120ScheduleM2/BeginningYearBalanceAmt", u"cePg4M2BalAtFYBegin"},
    {P6, u"#24", u"M-2 2", u"IRS1120/IRS1120ScheduleM2/NetIncomeLossPerBooksAmt", u"cePg4M2NetBooks"},
    {P6, u"#25", u"M-2 3", u"IRS1120/IRS1120ScheduleM2/TotalOtherIncreasesAmt", u"cePg4M2OthInc"},
    {P6, u"#26", u"M-2 4", u"IRS1120/IRS1120ScheduleM2/BalanceIncomeOtherIncreasesAmt", u"cePg4M2TotInc"},
    {P6, u"#27", u"M-2 5a", u"IRS1120/IRS1120ScheduleM2/CashDistributionAmt", u"cePg4M2Cash"},
    {P6, u"#28", u"M-2 5b", u"IRS1120/IRS1120ScheduleM2/StockDistributionAmt", u"cePg4M2Stock"},
    {P6, u"#29", u"M-2 5c", u"IRS1120/IRS1120ScheduleM2/PropertyDistributionAmt", u"cePg4M2Property"},
    {P6, u"#30", u"M-2 6", u"IRS1120/IRS1120ScheduleM2/TotalOtherDecreasesAmt", u"cePg4M2Decreases"},
    {P6, u"#31", u"M-2 7", u"IRS1120/IRS1120ScheduleM2/DistributionsOtherDecreasesAmt", u"cePg4M2TotExp"},
    {P6, u"#32", u"M-2 8", u"IRS1120/IRS1120ScheduleM2/EndYearBalanceAmt", u"cePg4M2Total"},
};

// Turns a print slot's calc name into its table key: "DmCommon.cePrint13" gives "#13". Any other
// name gives an empty string, and the caller then falls back to the text after the first dot.
QString XPR_Slot(const QString& calc)
{
    // The prefix is matched without regard to case, so "dmcommon.ceprint13" also gives "#13". The
    // key keeps whatever follows the prefix, digits or not.
    static const QString prefix = u"DmCommon.cePrint"_s;
    return calc.startsWith(prefix, Qt::CaseInsensitive) ? u'#' + calc.mid(prefix.size()) : QString();
}

// Every line of the table a figure of its own, as the print reads it.
void XPR_FillEveryLine(TDmCClc& c)
{
    // Counts every row of the table, skipped or not, so each row's figure depends only on its
    // position. Row 1 (source cePg1TotAssets) gets 101000, and row 2 (cePg1GrossSales) gets
    // 102000. Each figure is distinct, so a figure written under another line's element cannot
    // pass.
    int n = 0;
    for (const XPR_Line& line : XPR_Lines) {
        ++n;
        const QString source = line.Source ? QString::fromUtf16(line.Source) : QString::fromUtf16(line.Calc);
        if (source.isEmpty() || source.startsWith(u'#'))
            continue;
        // The table names elements without the calc object's prefix, so "dmCClc." is added to form
        // the path. A failed ASSERT returns only from this helper: filling stops there, but the
        // calling test carries on.
        ICalcElement* element = FindCalcPath(u"dmCClc."_s + source);
        ASSERT_TRUE(element) << source.toStdString();
        // Written as text, as a preparer's entry would be. The test does not call RecalcAll after
        // this loop.
        element->SetText(QString::number(100000 + 1000 * n));
    }
    // The questions whose amounts the print shows only when answered yes.
    c.ceKUnallowed267A->SetText(u"Y"_s);
    c.ceK8996->SetText(u"Y"_s);
    c.cePg1TaxDue->SetText(QString());
}

// One demo return to check. Name labels the test and its printout, Client names the demo that the
// bed opens, and EveryLine adds XPR_FillEveryLine before the return is written.
struct XPR_Case {
    const char* Name;
    const char16_t* Client;
    bool EveryLine;
};
// Lets gtest print a failing case by its name instead of the struct's raw bytes.
void PrintTo(const XPR_Case& c, std::ostream* out) { *out << c.Name; }

}  // namespace

// Has no state of its own; each run takes its client and mode from GetParam().
class Xml1120Printed : public ::testing::TestWithParam<XPR_Case> {};

// For each of the six print pages, every nonzero currency element must map to a table row. That
// row's figure must also appear among the leaves written under the row's path.
TEST_P(Xml1120Printed, EveryAmountOnTheMainPagesIsInTheXmlUnderItsLine)
{
    const XPR_Case& k = GetParam();
    // The bed for the client's demo. The demo's own return year is read next so it can be put back
    // at the end.
    Xml1120FormBed bed(QString::fromUtf16(k.Client));
    TTaxInterface& api = bed.Bed.Demo.Api();
    const int demoYear = api.GetReturnYear().GetAsInt();
    // The year is set and everything recalculated before any filling, so the demo figures are
    // those of 2024. The filled figures, set afterwards, are not recomputed by the test.
    api.SetReturnYear(2024);
    DmCClc->RecalcAll();
    if (k.EveryLine)
        XPR_FillEveryLine(*DmCClc);
    T1120xmlReturn r(u"Return"_s, DmCClc);
    r.SetReturnYear(2024);
    // Maps each element path to all the values written under it, because an element can appear
    // more than once. "IRS1120/TotalIncomeAmt=250000" files "250000" under
    // "IRS1120/TotalIncomeAmt". section(u'=', 1) keeps everything after the first '=', so a value
    // holding '=' stays whole.
    QHash<QString, QStringList> leaves;
    for (const QString& leaf : Xml1120FormBed::LeavesOf(r.GenXmlBytes(), u"ReturnData"_s))
        leaves[leaf.section(u'=', 0, 0)] << leaf.section(u'=', 1);

    // The descriptors whose PrintPg1 to PrintPg6 entries give each page's class name and print
    // step.
    TCDescriptors& forms = bed.Bed.Forms();
    QStringList missing, unmapped;
    int compared = 0;
    for (TQoformInfo* info : {forms.PrintPg1, forms.PrintPg2, forms.PrintPg3, forms.PrintPg4, forms.PrintPg5,
                              forms.PrintPg6}) {
        // The class registry turns the name into a factory. The page is built with a null owner
        // and owned by unique_ptr for this pass of the loop. An unregistered class, or one that is
        // not a TPrintPageForm, fails the test.
        const QString className = info->GetFormClass();
        const TClassFactory factory = FindClass(className);
        const std::unique_ptr<TPrintPageForm> page(factory ? dynamic_cast<TPrintPageForm*>(factory(nullptr)) : nullptr);
        ASSERT_TRUE(page) << className.toStdString();
        // The descriptor's print step runs before the page's elements are read.
        info->DoOnPrint();
        // Counts per key how many times this page has printed it, and starts afresh for each page.
        QHash<QString, int> seen;
        for (const TQoElement* element : page->Elements()) {
            // Only currency elements are looked up. Text and check boxes are ignored, and so is an
            // amount that prints as zero, so an empty line needs no table row.
            const ICalcElement* value = element->Currency ? FindCalcPath(element->CalcNm) : nullptr;
            if (!value || value->AsAmount() == 0)
                continue;
            QString calc = XPR_Slot(element->CalcNm);
            // A non-slot name such as "dmCClc.cePg1GrossSales" becomes "cePg1GrossSales", which is
            // everything after the first dot.
            if (calc.isEmpty())
                calc = element->CalcNm.section(u'.', 1);
            // 0 the first time this page prints the key, 1 the second time, and so on.
            const int nth = seen[calc]++;
            const XPR_Line* line = nullptr;
            // n counts only the rows whose page and key both match, because n++ is reached only
            // when both comparisons hold. The nth such row is then the one that n++ == nth picks,
            // and no other row can be picked.
            int n = 0;
            for (const XPR_Line& row : XPR_Lines)
                if (className == QStringView(row.Page) && calc == QStringView(row.Calc) && n++ == nth)
                    line = &row;
            // Compared as text with the leaf values, so the XML must write the amount as
            // QString::number writes it.
            const QString figure = QString::number(value->AsAmount());
            // A nonzero printed amount with no row for this page and key, at this count of
            // repeats.
            if (!line) {
                unmapped << className + u' ' + calc + u" = "_s + figure;
                continue;
            }
            // Counts only the amounts that found a row, whether or not the XML holds them.
            ++compared;
            const QString path = QString::fromUtf16(line->Path);
            // A figure written under a different element is missing from this path's list. With
            // every line filled, each figure is unique, so the swap shows even when two lines
            // share an amount in a demo.
            if (!leaves.value(path).contains(figure))
                missing << className + u" line "_s + QString::fromUtf16(line->Line) + u' ' + calc + u" = "_s +
                               figure + u": "_s + path + u" holds "_s + leaves.value(path).join(u", "_s);
        }
    }
    // Comparing the joined lists with "" makes gtest print every unmapped amount and every missing
    // figure on failure, not just a count.
    EXPECT_EQ(unmapped.join(u'\n').toStdString(), "");
    EXPECT_EQ(missing.join(u'\n').toStdString(), "");
    // Guards against a run that prints nothing or matches no rows, which would leave both lists
    // empty and pass.
    EXPECT_GT(compared, 20);
    // Puts back the demo's year and recalculates, so the demo is left as it was found when this
    // run reaches its end.
    api.SetReturnYear(demoYear);
    DmCClc->RecalcAll();
}

// The generator names each case by Name, so names must stay unique and hold only letters, digits
// and underscores. The marina runs twice: once as the demo stands and once with every line filled.
INSTANTIATE_TEST_SUITE_P(DemoCorporations, Xml1120Printed,
                         ::testing::Values(XPR_Case{"HARBORMA", u"HARBORMA", false},
                                           XPR_Case{"CONTINEN", u"CONTINEN", false},
                                           XPR_Case{"HARBORMA_EveryLine", u"HARBORMA", true}),
                         [](const ::testing::TestParamInfo<XPR_Case>& info) { return std::string(info.param.Name); });
