#include "modules/corp/efile/Xml1120SchM3.h"

#include "modules/corp/efile/Xml1120Form.h"
#include "modules/corp/efile/Xml1120M3Stmts.h"

#include "host/app/DmCommon.h"
#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsTypes.h"
#include "host/fedforms/DmSchM3.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"

using namespace Qt::StringLiterals;

namespace {

// A column the form leaves shaded on the line.
constexpr int XM3_None = 0;
// A column read from the part's table rather than from a print slot.
constexpr int XM3_Table = -1;

// A figure of a line: the print event and the totals fill 0 where a line
// has nothing, and a 0 is no figure the preparer gave.
QString XM3_Figure(const QString& text) { return AmountOf(text) == 0 && IrsAmount(text) == u"0"_s ? QString() : text; }

// Returns "" when DmCommon is absent; otherwise a printed 0 is turned into "" by XM3_Figure, so an
// unused column writes nothing.
QString XM3_Slot(int slot) { return DmCommon ? XM3_Figure(DmCommon->cePrint(slot)->Text()) : QString(); }

QString XM3_Cell(TCalcSchedule* table, int row, QStringView column) { return Xml1120M3Cell(table, row, column); }

// A part is filed when one of its four column totals holds a figure; a
// net loss is as much a reconciliation as a net income.
bool XM3_AnyTotal(TCalcSchedule* table)
{
    // A part without a table is never filed.
    if (!table)
        return false;
    // Only rows 0 to 3 of the "Total" column are read; a single nonzero row, positive or negative,
    // files the part.
    for (int row = 0; row < 4; ++row)
        if (AmountOf(XM3_Cell(table, row, u"Total")) != 0)
            return true;
    return false;
}

// Fills the print slots with the part's figures. Without its page the
// slots would still hold whatever was printed last: the return must not go
// out with those.
void XM3_Print(TQoformInfo* TCDescriptors::*page)
{
    // Throws rather than return, so a missing page stops the whole schedule instead of sending
    // figures left in the slots by another page.
    TQoformInfo* print = Xml1120Page(page);
    if (!print || !DmCommon)
        throw Exception(u"Schedule M-3 cannot be written: the return's Schedule M-3 pages are not loaded"_s);
    TxmlBaseClass::PrintThisPage(print);
}

bool XM3_Answer(const TCalcElement* e, QStringView answer)
{
    // Trimmed and case-insensitive, so " n " matches "N"; a null element never matches, which
    // keeps the follow-up questions out.
    return e && e->Text().trimmed().compare(answer, Qt::CaseInsensitive) == 0;
}

}  // namespace

const std::vector<TXml1120M3Line>& Xml1120M3Part2Lines()
{
    // Built once on first call and returned by reference. XM3_None columns are never written. For
    // an XM3_Table column, GenPartII reads the row whose index is the column's index in the
    // CostOfGoods column, so column (a) comes from row 0 and column (d) from row 3.
    static const std::vector<TXml1120M3Line> lines = {
        {u"IncomeLossEquityMethodFrgnCorp", {1, 2, 3, XM3_None},
         u"AdditionalInfoForEquityMethodOrMinorityInterestSchedule"},
        {u"GrossFrgnDividendsNotPrevTaxed", {4, 5, 6, 7}, u"AdditionalInfoForGrossForeignDividendsSchedule"},
        {u"SubpartFQEFSimilarIncmInclsn", {XM3_None, 8, 9, 10},
         u"AdditionalInfoForIncomeInclusionsOrGrossUpSectionsSchedule"},
        {u"GrossUpForeignTaxesDeemedPd", {XM3_None, 115, 116, 117},
         u"AdditionalInfoForIncomeInclusionsOrGrossUpSectionsSchedule"},
        {u"GrossForeignDistriPrevTaxed", {11, 12, 13, XM3_None},
         u"AdditionalInfoForGrossForeignDistributionsSchedule"},
        {u"IncomeLossEquityMethodUSCorp", {14, 15, 16, XM3_None},
         u"AdditionalInfoForEquityMethodOrMinorityInterestSchedule"},
        {u"USDivNotEliminatedTaxConsol", {17, 18, 19, 20}, u"USDividendsNotEliminatedInTaxConsolidationSchedule"},
        {u"MinorityInterestIncludibleCorp", {118, 119, 120, XM3_None},
         u"AdditionalInfoForEquityMethodOrMinorityInterestSchedule"},
        {u"IncomeLossUSPartnerships", {21, 22, 23, 24}, u"PartnershipInterestSchedule"},
        {u"IncomeLossForeignPartnerships", {25, 26, 27, 28}, u"PartnershipInterestSchedule"},
        {u"IncomeLossPassThroughEntities", {29, 30, 31, 32}, u"PassThroughEntitiesSchedule"},
        {u"ItemsRelatedReportableTransGrp", {33, 34, 35, 36}, nullptr},
        {u"InterestIncomeForm8916AGrp", {37, 38, 39, 40}, u"IRS8916A"},
        {u"TotalAccrualCashAdjustmentGrp", {41, 42, 43, 44}, nullptr},
        {u"HedgingTransactions", {45, 46, 47, 48}, nullptr},
        {u"MarkToMarketIncomeLoss", {49, 50, 51, 52}, nullptr},
        {u"CostOfGoodsSoldGrp", {XM3_Table, 54, 55, XM3_Table}, u"IRS8916A"},
        // The print event fills the line's columns in slots 57 to 60 in
        // column order.
        {u"SalesVersusLease", {57, 58, 59, 60}, nullptr},
        {u"Section481aAdjustments", {XM3_None, 61, 62, 63}, nullptr},
        {u"UnearnedDeferredRevenueGrp", {64, 65, 66, 67}, nullptr},
        {u"IncomeRecognitionLTContracts", {68, 69, 70, 71}, nullptr},
        {u"OrigIssueDiscountOthImputedInt", {72, 73, 74, 75}, nullptr},
        {u"IncmStmtGainLossAstNotInvntry", {76, 77, 78, XM3_None}, nullptr},
        {u"GrossCapitalGainsFromSchD", {XM3_None, 79, 80, 81}, nullptr},
        {u"GrossCapitalLossesFromSchD", {XM3_None, 82, 83, 84}, nullptr},
        {u"GainLossReportedOnForm4797", {XM3_None, 85, 86, 87}, nullptr},
        {u"AbandonmentLosses", {XM3_None, 88, 89, 90}, nullptr},
        {u"WorthlessStockLosses", {XM3_None, 91, 92, 93}, u"WorthlessStockLossesSchedule"},
        {u"OthGainLossAssetsNotInventory", {XM3_None, 94, 95, 96}, nullptr},
        {u"CapLossLimitationAndCfwdUsed", {XM3_None, 121, 122, 123}, nullptr},
        {u"OthIncmLossItemsDifferences", {97, 98, 99, 100}, u"OtherIncomeLossItemsWithDifferencesSchedule"},
        {u"TotalIncomeLossItems", {101, 102, 103, 104}, nullptr},
        {u"TotalExpenseDeductionItems", {105, 106, 107, 108}, nullptr},
        {u"MixedGroupsAllOthers", {111, 112, 113, 114}, nullptr},
        {u"ReconciliationTotals", {111, 112, 113, 114}, nullptr},
    };
    return lines;
}

const std::vector<TXml1120M3Line>& Xml1120M3Part3Lines()
{
    // Column (a) of line n is slot n, (b) 40 + n, (c) 80 + n, (d) 120 + n,
    // in the print event's numbering (the FDIC premiums' line in 39, the
    // two lines after it in 37 and 38, line 29 reserved).
    static const std::vector<TXml1120M3Line> lines = {
        {u"USCurrentIncomeTaxExpense", {1, 41, 81, XM3_None}, nullptr},
        {u"USDeferredIncomeTaxExpense", {2, 42, 82, XM3_None}, nullptr},
        {u"StateLocalCurrIncomeTaxExpense", {3, 43, 83, 123}, nullptr},
        {u"StateLocalDefrdIncmTaxExpense", {4, 44, 84, XM3_None}, nullptr},
        {u"ForeignCurrentIncomeTaxExpense", {5, 45, 85, 125}, nullptr},
        {u"ForeignDeferredIncmTaxExpense", {6, 46, 86, XM3_None}, nullptr},
        {u"ForeignWithholdingTaxes", {7, 47, 87, 127}, nullptr},
        {u"InterestExpenseForm8916AGrp", {8, 48, 88, 128}, u"IRS8916A"},
        {u"StockOptionExpense", {9, 49, 89, 129}, nullptr},
        {u"OtherEquityBasedCompensation", {10, 50, 90, 130}, nullptr},
        {u"MealsAndEntertainmentGrp", {11, 51, 91, 131}, nullptr},
        {u"FinesAndPenalties", {12, 52, 92, 132}, nullptr},
        {u"JudgmentsDamagesAwardsSmlrCost", {13, 53, 93, 133}, nullptr},
        {u"ParachutePayments", {14, 54, 94, 134}, nullptr},
        {u"CompWithSect162mLimitation", {15, 55, 95, 135}, nullptr},
        {u"PensionAndProfitSharing", {16, 56, 96, 136}, nullptr},
        {u"OtherPostRetirementBenefits", {17, 57, 97, 137}, nullptr},
        {u"DeferredCompensation", {18, 58, 98, 138}, nullptr},
        {u"CharitbleContriCashTngblProp", {19, 59, 99, 139}, nullptr},
        {u"CharitableContriIntangibleProp", {20, 60, 100, 140}, nullptr},
        {u"CharitableContriLimitationCfwd", {XM3_None, 61, 101, 141}, nullptr},
        {u"DomesticProductionActyDedGrp", {XM3_None, 62, 102, 142}, nullptr},
        {u"CYAcquisReorgInvstBankingFees", {23, 63, 103, 143}, nullptr},
        {u"CYAcquisReorgLegalAcctFees", {24, 64, 104, 144}, nullptr},
        {u"CYAcquisReorgOtherCosts", {25, 65, 105, 145}, nullptr},
        {u"AmortizationImpairmentGoodwill", {26, 66, 106, 146}, nullptr},
        {u"AmortzAcquisReorgStartupCosts", {27, 67, 107, 147}, nullptr},
        {u"OtherAmortzImpairmentWriteOffs", {28, 68, 108, 148}, nullptr},
        {u"DepletionGrp", {30, 70, 110, 150}, nullptr},
        {u"DepreciationGrp", {31, 71, 111, 151}, nullptr},
        {u"BadDebtExpnsAgencyBalWrttnOff", {32, 72, 112, 152}, nullptr},
        {u"CorpOwnedLifeInsurancePremiums", {33, 73, 113, 153}, nullptr},
        {u"PurchaseVersusLease", {34, 74, 114, 154}, nullptr},
        {u"ResearchAndDevelopmentCosts", {35, 75, 115, 155}, nullptr},
        {u"Section118Exclusion", {36, 76, 116, 156}, u"Section118ExclusionSchedule"},
        {u"Sect162rFDICPremPdLgFinclInstn", {39, 79, 119, 159}, nullptr},
        {u"OtherExpnsDedItemsDifferences", {37, 77, 117, 157}, u"OtherExpenseDeductionItemsWithDifferencesSchedule"},
        {u"TotalExpenseDeductionItems", {38, 78, 118, 158}, nullptr},
    };
    return lines;
}

// Depends on Part I's in-use flag alone; whether Parts II and III follow is decided in GenXML.
bool TIRS1120SchM3::Needed() { return TCDescriptors::InputM3Part1GetInUse(); }

// Skips this section, matches other sections on either Name or XmlTag, and joins every document ID
// of every match with single spaces. When nothing matches the result is empty, and callers then
// add no reference.
QString TIRS1120SchM3::StatementIds(const QString& name) const
{
    QStringList ids;
    ForEachSection([&](TxmForm* section) {
        if (section == this || (section->Name() != name && section->XmlTag() != name))
            return;
        for (int i = 0; i < section->DocumentCount(); ++i)
            ids << section->DocumentID(i);
    });
    return ids.join(u' ');
}

void TIRS1120SchM3::Add4(const QString& group, const QString (&values)[4], const bool (&present)[4],
                         const QString& statement)
{
    // Only columns that are present and hold non-blank text count, so a line with only shaded or
    // empty columns writes neither a group nor a reference.
    bool any = false;
    for (int c = 0; c < 4; ++c)
        any = any || (present[c] && !values[c].trimmed().isEmpty());
    if (!any)
        return;
    // The tags depend on FPart, so each part must set FPart before its first Add4. tags[c] is
    // column c's element name.
    const QStringList& tags = FPart == 3 ? TDmSchM3::Part3Tags() : TDmSchM3::Part2Tags();
    // As in Part I, the reference is added just before the element it belongs to is started.
    if (!statement.isEmpty())
        if (const QString ids = StatementIds(statement); !ids.isEmpty())
            AddRefDocID(ids);
    StartElement(group);
    for (int c = 0; c < 4; ++c)
        if (present[c])
            AddIt(tags[c], values[c]);
    EndElement(group);
}

void TIRS1120SchM3::GenXML()
{
    GenPartI();
    if (DmSchM3 && DmSchM3->UsingM3Part2()) {
        GenPartII(u"IncomeLossItems"_s);
        GenPartIII(u"ExpenseDeductionItems"_s);
    }
}

void TIRS1120SchM3::GenPartI()
{
    const TDmCClc& c = *DmCClc;
    AddBusName(u"BusinessName"_s, c.cePg1Name);
    Xml1120FilerEIN(*this, c.cePg1EIN);

    CheckYes(u"NonConsolidatedReturnInd"_s, c.ceM31NonConsol);
    CheckYes(u"ConsolidatedReturnInd"_s, c.ceM31Consol);
    CheckYes(u"Mixed1120LPCGroupInd"_s, c.ceM31MixedGroup);
    CheckYes(u"DormantSubsidiariesSchAttInd"_s, c.ceM31Dormant);

    // Each income statement question is asked only when the one before it
    // was answered No.
    YesOrNo(u"CorporationFiledSECForm10KInd"_s, c.ceM31FileSEC10K);
    // Each later question is asked only on an explicit "N" to the one before it; a Yes or a blank
    // answer ends the chain.
    if (XM3_Answer(c.ceM31FileSEC10K, u"N")) {
        YesOrNo(u"CorpPrepCertAuditedIncmStmtInd"_s, c.ceM31AuditedIncome);
        if (XM3_Answer(c.ceM31AuditedIncome, u"N"))
            YesOrNo(u"CorporationPreparedIncmStmtInd"_s, c.ceM31IncomeStatement);
    }
    // Both dates are written whatever the answers above.
    AddDate(u"IncomeStatementBeginningDt"_s, c.ceM31IncomeStartDate);
    AddDate(u"IncomeStatementEndingDt"_s, c.ceM31IncomeEndDate);

    // Adds a reference only on a Yes answer and only when statement documents exist. It is called
    // before YesOrNo so that the reference precedes the indicator.
    const auto refIfYes = [this](const TCalcElement* answer, const QString& statement) {
        if (answer && answer->AsBoolean())
            if (const QString ids = StatementIds(statement); !ids.isEmpty())
                AddRefDocID(ids);
    };
    refIfYes(c.ceM31IncomeRestated, u"RestatedIncomeStatement"_s);
    YesOrNo(u"CorporationIncmStmtRestatedInd"_s, c.ceM31IncomeRestated);
    refIfYes(c.ceM31PriorRestated, u"PrecedingPeriodRestatedIncomeStatement"_s);
    YesOrNo(u"CorpIncmStmtRestated5PrecInd"_s, c.ceM31PriorRestated);

    YesOrNo(u"CorporationVtngComStkPubTrdInd"_s, c.ceM31PubliclyTraded);
    // The symbol and the CUSIP are written only for publicly traded stock, both in upper case.
    if (c.ceM31PubliclyTraded && c.ceM31PubliclyTraded->AsBoolean()) {
        AddIt(u"StockSymbolCd"_s, IrsText(c.ceM31StockSymbol->Text()).toUpper());
        AddIt(u"CUSIPNum"_s, c.ceM31Cusip->Text().trimmed().toUpper());
    }
    AddIt(u"WorldwideCnsldtNetIncmLossAmt"_s, c.ceM31StatementIncome);

    const QString standard = c.ceM31StmtIncAcctMeth ? c.ceM31StmtIncAcctMeth->Text().trimmed() : QString();
    // Exact, case-sensitive matches: any other text writes no method indicator.
    if (standard == u"GAAP"_s)
        CheckYes(u"GAAPInd"_s, true);
    else if (standard == u"IFRS"_s)
        CheckYes(u"IFRSInd"_s, true);
    else if (standard == u"Statutory"_s)
        CheckYes(u"StatutoryInd"_s, true);
    else if (standard == u"Tax-basis"_s)
        CheckYes(u"TaxBasisInd"_s, true);
    else if (standard == u"Other"_s) {
        // Cut to 20 characters and then trimmed, so spaces left at the cut are dropped. An empty
        // description sets no attribute, but OtherInd is still written.
        const QString other = IrsText(c.ceM31StmtIncAcctMethOther->Text()).left(20).trimmed();
        if (!other.isEmpty())
            AddAttr(u"methodOfAccountingOtherDesc"_s, other);
        CheckYes(u"OtherInd"_s, true);
    }

    const auto amount = [this](const QString& name, const TCalcElement* value, const QString& statement) {
        if (!statement.isEmpty())
            if (const QString ids = StatementIds(statement); !ids.isEmpty())
                AddRefDocID(ids);
        AddIt(name, value);
    };
    const TDmSchM3* m3 = DmSchM3;
    // The member pointer is read only when DmSchM3 exists; otherwise the amount is given a null
    // element.
    const auto fed = [m3](TCalcElement* TDmSchM3::*member) { return m3 ? m3->*member : nullptr; };
    amount(u"NetIncmNonincludibleFrgnEntAmt"_s, fed(&TDmSchM3::ceM31ForeignGain),
           u"NonincludibleForeignEntitySchedule"_s);
    amount(u"NetLossNonincludibleFrgnEntAmt"_s, fed(&TDmSchM3::ceM31ForeignLoss),
           u"NonincludibleForeignEntitySchedule"_s);
    amount(u"NetIncomeNonincludibleUSEntAmt"_s, fed(&TDmSchM3::ceM31USGain), u"NonincludibleUSEntitySchedule"_s);
    amount(u"NetLossNonincludibleUSEntAmt"_s, fed(&TDmSchM3::ceM31USLoss), u"NonincludibleUSEntitySchedule"_s);
    amount(u"NetIncmOthIncludibleFrgnEntAmt"_s, fed(&TDmSchM3::ceM31ForeignDisregarded),
           u"OtherForeignDisregardedEntitiesStatement"_s);
    amount(u"NetIncomeOthIncludibleUSEntAmt"_s, fed(&TDmSchM3::ceM31Disregarded),
           u"OtherIncludibleEntitiesSchedule"_s);
    // These two amounts, and net income below, come from DmCClc rather than DmSchM3.
    amount(u"NetLossOtherIncludibleCorpAmt"_s, c.ceM31CorpTotal, u"OtherIncludibleEntitiesSchedule"_s);
    amount(u"AdjustmentToEliminateTransAmt"_s, fed(&TDmSchM3::ceM31EliminationAdj),
           u"AdjustmentToEliminateTransactionBetweenEntitiesSchedule"_s);
    amount(u"AdjRecnclIncmStmtYrToTYAmt"_s, fed(&TDmSchM3::ceM31StatementAdj),
           u"AdjustmentToReconcileIncomeSchedule"_s);
    amount(u"IntercompanyDivAdjToRecnclAmt"_s, c.ceM31DivAdj, u"IntercompanyDividendAdjustmentsSchedule"_s);
    amount(u"OtherStatutoryAcctToRecnclAmt"_s, c.ceM31AcctAdj,
           u"OtherStatutoryAccountingAdjustmentstToReconcileSchedule"_s);
    amount(u"OtherAdjustmentsToReconcileAmt"_s, fed(&TDmSchM3::ceM31OtherAdjSch),
           u"SupplementalSupportingSchedule"_s);
    amount(u"NetIncomeLossPerIncomeStmtAmt"_s, c.ceM31NetIncome, QString());

    const std::pair<const char16_t*, TCalcElement* TDmSchM3::*> line12[] = {
        {u"EntIncldWorldwideCnsldtAstAmt", &TDmSchM3::ceM3IncStmtAssets},
        {u"EntIncldWorldwideCnsldtLiabAmt", &TDmSchM3::ceM3IncStmtLiab},
        {u"EntRmvdNonincludibleFrgnAstAmt", &TDmSchM3::ceM3NonincForEntAssets},
        {u"EntRmvdNonincludblFrgnLiabAmt", &TDmSchM3::ceM3NonincForEntLiab},
        {u"EntRmvdNonincludibleUSAstAmt", &TDmSchM3::ceM3NonincUSentAssets},
        {u"EntRmvdNonincludibleUSLiabAmt", &TDmSchM3::ceM3NonincUSentLiab},
        {u"EntIncldOtherIncludibleAstAmt", &TDmSchM3::ceM3IncOtherEntAssets},
        {u"EntIncldOtherIncludibleLiabAmt", &TDmSchM3::ceM3IncOtherEntLiab},
    };
    for (const auto& [name, member] : line12)
        AddIt(QString::fromUtf16(name), fed(member));
}

void TIRS1120SchM3::GenPartII(const QString& group)
{
    // FPart is set before the print, and the print comes before the totals check, so a missing
    // page throws even for a part that would be skipped.
    FPart = 2;
    XM3_Print(&TCDescriptors::PrintM3Part2);
    TCalcSchedule* table = DmCClc->soM3Part2;
    if (!XM3_AnyTotal(table))
        return;
    StartElement(group);
    for (const TXml1120M3Line& line : Xml1120M3Part2Lines()) {
        const QString name = QString::fromUtf16(line.Group);
        // OtherItemsNoDifferences goes just ahead of MixedGroupsAllOthers, and only when slot 109
        // or 110 holds a figure. It has column (a) and the column (d) tag only.
        if (name == u"MixedGroupsAllOthers"_s && (!XM3_Slot(109).isEmpty() || !XM3_Slot(110).isEmpty())) {
            StartElement(u"OtherItemsNoDifferences"_s);
            AddIt(u"IncomePerIncomeStatementAmt"_s, XM3_Slot(109));
            AddIt(TDmSchM3::Part2Tags()[3], XM3_Slot(110));
            EndElement(u"OtherItemsNoDifferences"_s);
        }
        QString values[4];
        bool present[4];
        for (int c = 0; c < 4; ++c) {
            // A shaded column is not present; a present column reads either the table or its slot.
            present[c] = line.Slot[c] != XM3_None;
            if (line.Slot[c] == XM3_Table)
                values[c] = XM3_Figure(XM3_Cell(table, c, u"CostOfGoods"));
            else if (present[c])
                values[c] = XM3_Slot(line.Slot[c]);
        }
        Add4(name, values, present, line.Statement ? QString::fromUtf16(line.Statement) : QString());
    }
    EndElement(group);
}

void TIRS1120SchM3::GenPartIII(const QString& group)
{
    // Part III tags are picked through FPart before any line is added.
    FPart = 3;
    XM3_Print(&TCDescriptors::PrintM3Part3);
    if (!XM3_AnyTotal(DmCClc->soM3Part3))
        return;
    StartElement(group);
    for (const TXml1120M3Line& line : Xml1120M3Part3Lines()) {
        QString values[4];
        bool present[4];
        for (int c = 0; c < 4; ++c) {
            present[c] = line.Slot[c] != XM3_None;
            if (present[c])
                values[c] = XM3_Slot(line.Slot[c]);
        }
        Add4(QString::fromUtf16(line.Group), values, present,
             line.Statement ? QString::fromUtf16(line.Statement) : QString());
    }
    EndElement(group);
}

bool TIRS1120SchM3::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    const TDmCClc& c = *DmCClc;
    TQoformInfo* part1 = Xml1120CheckedPage(errors, &TCDescriptors::InputM3Part1);
    // Fatal only when the stock is marked publicly traded and the CUSIP is nine zeros after
    // trimming.
    if (c.ceM31PubliclyTraded->AsBoolean() && c.ceM31Cusip->Text().trimmed() == u"000000000"_s)
        errors.AddFatal(part1, u"SEdit4"_s, u"Cusip on M-3 must not be all zeros"_s);

    const qint64 netIncome = Xml1120Amount(c.ceM31NetIncome);
    if (DmSchM3 && DmSchM3->UsingM3Part2()) {
        if (AmountOf(XM3_Cell(c.soM3Part2, 0, u"Total")) != netIncome)
            errors.AddFatal(part1, u"SEdit16"_s,
                            u"Schedule M-3, Part 1, Line 11 must be equal to Schedule M-3, Part 2, line 30"_s);
        if (!IsAttachedTag(u"IRS8916A"_s)) {
            TQoformInfo* page = nullptr;
            QString control;
            // Stops at the first row holding either amount, with interest checked before cost of
            // goods within a row. Part III is scanned only when Part II gave nothing. For example,
            // 500 of cost of goods in row 2 and nothing else yields one error at sedit60 on the
            // Part II page.
            for (int row = 0; control.isEmpty() && c.soM3Part2 && row < c.soM3Part2->RowCount(); ++row) {
                if (AmountOf(XM3_Cell(c.soM3Part2, row, u"InterestInc")) != 0) {
                    page = Xml1120Page(&TCDescriptors::InputM3Part2);
                    control = u"sedit32"_s;
                } else if (AmountOf(XM3_Cell(c.soM3Part2, row, u"CostOfGoods")) != 0) {
                    page = Xml1120Page(&TCDescriptors::InputM3Part2);
                    control = u"sedit60"_s;
                }
            }
            for (int row = 0; control.isEmpty() && c.soM3Part3 && row < c.soM3Part3->RowCount(); ++row)
                if (AmountOf(XM3_Cell(c.soM3Part3, row, u"InterestExp")) != 0) {
                    page = Xml1120Page(&TCDescriptors::InputM3Part3);
                    control = u"sedit14"_s;
                }
            if (!control.isEmpty())
                errors.AddFatal(page, control,
                                u"Form 8916A must be attached when there is an amount on Schedule M-3, Part 2, "
                                "lines 13 or 17, or on Schedule M-3, Part 3, line 8"_s);
        }
    } else if (netIncome != Xml1120Amount(c.cePg4BookIncome)) {
        errors.AddFatal(part1, u"SEdit16"_s,
                        u"Schedule M-3, Part 1, Line 11 must be equal to Schedule M-1, line 1 when filer elects "
                        "not to file Schedule M-3, Part 2 and Part 3"_s);
    }
    // Reports true when any check above added an error.
    return errors.HasErrors();
}
