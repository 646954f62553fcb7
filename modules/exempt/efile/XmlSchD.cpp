/*
 * Writes Form 990's Schedule D into the e-file XML and checks its inputs. Needed reads the Part IV
 * answers in DmNClc to decide whether the schedule is filed. CheckForErrors records missing or
 * inconsistent entries in the error object. GenXML writes each answered part in schema order from
 * Dm990SchD, then any attached notes. Both modules are reached by name rather than passed in, so
 * they must be set up and recalculated before these calls. Invest, GenInvest and Add990Note each
 * write one repeatable group for GenXML.
 */
#include "modules/exempt/efile/XmlSchD.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/fedforms/efile/FedXml.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990Common.h"
#include "modules/exempt/efile/XmlElementReads.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/schedules/Dm990SchDCalc.h"

using namespace Qt::StringLiterals;

namespace {


}  // namespace

bool TIRS990ScheduleD::Needed()
{
    const TDmNClc* n = DmNClc;
    // With either module missing, or the return marked as a 990-EZ, the schedule is never needed,
    // whatever Part IV says. The test confirms that the EZ flag wins over a Yes answer.
    if (!n || !Dm990SchD || n->ceFile990EZ->AsBoolean())
        return false;
    // The thirteen Part IV answers are tried in turn and the first Yes ends the search. The last
    // two, cersGAAP and cersConsolFiler, are the answers that switch on the reconciliation in
    // CheckForErrors and GenXML.
    for (const ICalcElement* answer :
         {n->cersDonorAdvised, n->cersEasement, n->cersArtCollection, n->cersCreditRepair, n->cersQuasiEndowments,
          n->cerscbLandBE, n->cerscbInvOthrSec, n->cerscbInvProgRel, n->cerscbOthrAsset, n->cerscbOthrLiab,
          n->cerscbFIN48, n->cersGAAP, n->cersConsolFiler})
        if (IsTrue(answer))
            return true;
    return false;
}

bool TIRS990ScheduleD::CheckForErrors()
{
    // Each check runs whatever the others found, so one call can record several problems in the
    // same error object.
    TErrorEntry& errors = *GetErrorObj();
    const TDm990SchD& d = *Dm990SchD;
    if (IsTrue(DmNClc->cersQuasiEndowments) && IsTrue(d.ceD5EndowmntRelatedYN) && d.ceD5ListSchdRYN->IsEmpty()) {
        errors.MissingCtrl(NForms ? NForms->InputSchD3 : nullptr, u"QoCheckBox16"_s, u"Part V, line 3b"_s);
        errors.AddMissing(u"Sch D - Part 3-5 screen"_s);
    }
    // The missing description is fatal only when the collection is reported and its Other use is
    // ticked. Of the test's four combinations, only Y, Y with an empty description gives the
    // SEdit48 error.
    if (IsTrue(DmNClc->cersArtCollection) && IsTrue(d.ceD3SignificantUseOther) && d.ceD3SigUseOtherDesc->IsEmpty())
        errors.AddFatal(NForms ? NForms->InputSchD3 : nullptr, u"SEdit48"_s,
                        u"When specifying \"Other\" on Schedule D, Part 3, line 3, you must describe the \"other\" "
                        u"method"_s);
    // The reconciliations end on the return's own totals; the preparer is
    // taken to the audited statements' figure each starts from.
    const TDmNClc& n = *DmNClc;
    // The same two answers decide in GenXML whether Parts 11 and 12 are written, so the check runs
    // exactly when those lines go out.
    if (IsTrue(n.cersGAAP) || IsTrue(n.cersConsolFiler)) {
        // Each tie pairs the reconciliation's last line with the page-1 total it must equal, plus
        // the control to focus and the message text.
        const struct {
            const ICalcElement* Reconciled;
            const ICalcElement* Return;
            const char16_t* Control;
            const char16_t* Text;
        } ties[] = {
            {d.ceD12RecnRevAudtDiff2, n.ceSumTotRevenue, u"SEdit11",
             u"Schedule D, Part 11, line 5, Total revenue must equal Form 990, Part 1, line 12, Total revenue"},
            {d.ceD13RecnExpAudtDiff2, n.ceSumTotExp, u"SEdit22",
             u"Schedule D, Part 12, line 5, Total expenses must equal Form 990, Part 1, line 18, Total expenses"},
        };
        // The screen is set once before the loop, so both ties are reported against the Part 11-13
        // screen.
        errors.SetScreen(u"Sch D - Part 11-13 screen"_s);
        // Amounts are compared in whole dollars, and the message appends both figures, reconciled
        // first. With the audited revenue raised by 1,000 in the test, it ends "(2,850,650 and
        // 2,849,650)".
        for (const auto& tie : ties)
            if (Dollars(tie.Reconciled) != Dollars(tie.Return))
                errors.AddFatal(NForms ? NForms->InputSchD11 : nullptr, QString::fromUtf16(tie.Control),
                                QString::fromUtf16(tie.Text) + u" ("_s + ShownDollars(Dollars(tie.Reconciled)) +
                                    u" and "_s + ShownDollars(Dollars(tie.Return)) + u")"_s);
    }
    return errors.HasErrors();
}

void TIRS990ScheduleD::Add990Note(const QString& key, const QString& reference)
{
    // Notes are optional; with no note under the key nothing is written, so callers can ask for
    // every note a part may carry.
    if (!HasNote(key))
        return;
    StartElement(u"SupplementalInformationDetail"_s);
    AddIt(u"FormAndLineReferenceDesc"_s, reference);
    // The note goes out as plain text under the form-and-line reference the caller passes.
    AddIt(u"ExplanationTxt"_s, NotePlainText(key));
    EndElement(u"SupplementalInformationDetail"_s);
}

void TIRS990ScheduleD::Invest(const QString& group, const QString& description, const QString& method,
                              const QString& bookValue)
{
    // An entry with neither a book value nor a method is skipped, and a description alone is never
    // enough. A method alone still writes a group, as the test's derivatives line with only M
    // shows.
    if (bookValue.trimmed().isEmpty() && method.trimmed().isEmpty())
        return;
    StartElement(group);
    AddIt(u"Desc"_s, description.trimmed());
    AddIt(u"BookValueAmt"_s, bookValue.trimmed());
    // The method is trimmed and upper-cased, so m and M match. M becomes F and C stays C; any
    // other code, such as the test's X, gives an empty value, and the test then finds no
    // MethodValuationCd in that group.
    const QString code = method.trimmed().toUpper();
    AddIt(u"MethodValuationCd"_s, code == u"M" ? u"F"_s : code == u"C" ? u"C"_s : QString());
    EndElement(group);
}

void TIRS990ScheduleD::GenInvest(const QString& group, TCalcSchedule* grid)
{
    // Each grid row becomes its own group under the same name, read by the columns Description,
    // Method and BookValue; a grid with no rows writes nothing.
    for (int row = 0; row < grid->RowCount(); ++row)
        Invest(group, grid->GetSchItem(row, u"Description")->Text(), grid->GetSchItem(row, u"Method")->Text(),
               grid->GetSchItem(row, u"BookValue")->Text());
}

void TIRS990ScheduleD::GenXML()
{
    const TDmNClc& n = *DmNClc;
    const TDm990SchD& d = *Dm990SchD;
    // group writes its wrapper only when at least one element has a value. It then passes every
    // pair, empty ones included, to AddIt in the order given, which fixes the children's order
    // inside the group.
    const auto group = [this](const QString& name, std::initializer_list<std::pair<const char16_t*, const ICalcElement*>> elements) {
        bool any = false;
        for (const auto& element : elements)
            any = any || !element.second->IsEmpty();
        if (!any)
            return;
        StartElement(name);
        for (const auto& [tag, element] : elements)
            AddIt(QString::fromUtf16(tag), element);
        EndElement(name);
    };

    // Each part is written only when its Part IV answer is Yes. The blocks follow the schedule's
    // order, which the schema test checks, so moving one would break validation.
    if (IsTrue(n.cersDonorAdvised)) {
        AddIt(u"DonorAdvisedFundsHeldCnt"_s, d.ceD1TotNumDonorFnd);
        AddIt(u"FundsAndOtherAccountsHeldCnt"_s, d.ceD1TotNumOthrFnd);
        AddIt(u"DonorAdvisedFundsContriAmt"_s, d.ceD1AgContrDonorFnd);
        AddIt(u"FundsAndOtherAccountsContriAmt"_s, d.ceD1AgContrOthrFnd);
        AddIt(u"DonorAdvisedFundsGrantsAmt"_s, d.ceD1AgGrantDonorFnd);
        AddIt(u"FundsAndOtherAccountsGrantsAmt"_s, d.ceD1AgGrantOthrFnd);
        AddIt(u"DonorAdvisedFundsVlEOYAmt"_s, d.ceD1AgValDonorFnd);
        AddIt(u"FundsAndOtherAccountsVlEOYAmt"_s, d.ceD1AgValOthrFnd);
        YesOrNo(u"DisclosedOrgLegCtrlInd"_s, d.ceD1InformDonorAssetYN);
        YesOrNo(u"DisclosedForCharitablePrpsInd"_s, d.ceD1InformGranteeYN);
    }
    if (IsTrue(n.cersEasement)) {
        CheckYes(u"PreservationPublicUseInd"_s, d.ceD2PurpPresrvLand);
        CheckYes(u"ProtectionNaturalHabitatInd"_s, d.ceD2PurpProtectNatHab);
        CheckYes(u"PreservationOpenSpaceInd"_s, d.ceD2PurpProtectOpenSpc);
        CheckYes(u"HistoricLandAreaInd"_s, d.ceD2PurpPresrvHistLand);
        CheckYes(u"HistoricStructureInd"_s, d.ceD2PurpPresrvHistStruct);
        AddIt(u"TotalEasementsCnt"_s, d.ceD2TotConsrvtnEasmnt);
        AddIt(u"TotalAcreageCnt"_s, d.ceD2TotAcreEasmnt);
        AddIt(u"HistoricStructureEasementsCnt"_s, d.ceD2NumCertHistoric);
        AddIt(u"HistoricStrctrEasementsAftrCnt"_s, d.ceD2NumEasmntAquird);
        AddIt(u"ModifiedEasementsCnt"_s, d.ceD2NumEasmntMod);
        AddIt(u"StatesEasementsHeldCnt"_s, d.ceD2NumStOrgEasement);
        YesOrNo(u"WrittenPolicyMonitoringInd"_s, d.ceD2WritPolicyMonitorYN);
        AddIt(u"StaffHoursSpentEnforcementCnt"_s, d.ceD2StaffHrsMonitoring);
        AddIt(u"ExpensesIncurredEnforcementAmt"_s, d.ceD2AmtExpMonitorEsmt);
        YesOrNo(u"Section170hRqrStsfdInd"_s, d.ceD2EasementSatsfyReqsYN);
    }
    if (IsTrue(n.cersArtCollection)) {
        group(u"ArtPublicExhibitionAmountsGrp"_s,
              {{u"RevenuesIncludedAmt", d.ceD3SFAS116ReportRevIncl}, {u"AssetsIncludedAmt", d.ceD3SFAS116RepportAssetIncl}});
        group(u"HeldWorksArtGrp"_s,
              {{u"RevenuesIncludedAmt", d.ceD3SFAS116RevIncluded}, {u"AssetsIncludedAmt", d.ceD3SFAS116AssetIncluded}});
        CheckYes(u"CollectionUsedPubExhibitionInd"_s, d.ceD3SignifUsePublicExhib);
        CheckYes(u"CollUsedScholarlyRsrchInd"_s, d.ceD3SignifUseScholResearch);
        CheckYes(u"CollectionUsedPreservationInd"_s, d.ceD3SignifUsePresFutureGen);
        CheckYes(u"CollUsedLoanOrExchProgInd"_s, d.ceD3SignifUseLoanExchProg);
        // The Other use is a group of its own: the tick is written as a fixed true, with the
        // description beside it that CheckForErrors requires.
        if (IsTrue(d.ceD3SignificantUseOther)) {
            StartElement(u"CollectionUsedOtherPurposesGrp"_s);
            CheckYes(u"CollectionUsedOtherPurposesInd"_s, true);
            AddIt(u"OtherPurposesDesc"_s, d.ceD3SigUseOtherDesc);
            EndElement(u"CollectionUsedOtherPurposesGrp"_s);
        }
        YesOrNo(u"SolicitedAssetsSaleInd"_s, d.ceD3DonateYN);
    }
    if (IsTrue(n.cersCreditRepair)) {
        YesOrNo(u"AgentTrusteeEtcInd"_s, d.ceD4IntermediaryYN);
        AddIt(u"BeginningBalanceAmt"_s, d.ceD4BeginAssetBal);
        AddIt(u"AdditionsDuringYearAmt"_s, d.ceD4AddAssetYr);
        AddIt(u"DistributionsDuringYearAmt"_s, d.ceD4DestribAssetYr);
        AddIt(u"EndingBalanceAmt"_s, d.ceD4EndAssetBal);
        YesOrNo(u"InclEscrowCustodialAcctLiabInd"_s, d.ceD4IncludAmtYN);
        if (IsTrue(d.ceD4IncludAmtYN))
            CheckYes(u"ExplanationProvidedInd"_s, HasNote(u"SchDEscrow"_s));
    }
    if (IsTrue(n.cersQuasiEndowments)) {
        // years names five groups, current year first. Endowment is indexed into it by position,
        // so it must hold no more than five years; a year whose amounts are all empty writes no
        // group.
        const char16_t* years[] = {u"CYEndwmtFundGrp", u"CYMinus1YrEndwmtFundGrp", u"CYMinus2YrEndwmtFundGrp",
                                   u"CYMinus3YrEndwmtFundGrp", u"CYMinus4YrEndwmtFundGrp"};
        for (size_t year = 0; year < d.Endowment.size(); ++year) {
            const auto& c = d.Endowment[year];
            group(QString::fromUtf16(years[year]),
                  {{u"BeginningYearBalanceAmt", c.Beg}, {u"ContributionsAmt", c.Contr},
                   {u"InvestmentEarningsOrLossesAmt", c.Invest}, {u"GrantsOrScholarshipsAmt", c.Grant},
                   {u"OtherExpendituresAmt", c.Other}, {u"AdministrativeExpensesAmt", c.Admin},
                   {u"EndYearBalanceAmt", c.EndOfYear}});
        }
        // The three percentages are written as ratios with five decimals, so the test's 60 comes
        // out as 0.60000.
        AddRatio(u"BoardDesignatedBalanceEOYPct"_s, d.ceD5EstHeldQuassiEndow, 5, true, true);
        AddRatio(u"PrmnntEndowmentBalanceEOYPct"_s, d.ceD5EstHeldPermantEndow, 5, true, true);
        AddRatio(u"TermEndowmentBalanceEOYPct"_s, d.ceD5EstHeldTermEndow, 5, true, true);
        YesOrNo(u"EndowmentsHeldUnrelatedOrgInd"_s, d.ceD5EndowmntUnrelatedYN);
        YesOrNo(u"EndowmentsHeldRelatedOrgInd"_s, d.ceD5EndowmntRelatedYN);
        // Line 3b asks only after a "Yes" on line 3a(ii).
        if (IsTrue(d.ceD5EndowmntRelatedYN))
            YesOrNo(u"RelatedOrgListSchRInd"_s, d.ceD5ListSchdRYN);
    }
    if (IsTrue(n.cerscbLandBE)) {
        group(u"LandGrp"_s, {{u"InvestmentCostOrOtherBasisAmt", d.ceD6LandCostInv},
                             {u"OtherCostOrOtherBasisAmt", d.ceD6LandCostOthr},
                             {u"BookValueAmt", d.ceD6LandBookVal}});
        // fixed reuses group for the asset classes that add a depreciation column to the land
        // group's three amounts.
        const auto fixed = [&group](const QString& name, const ICalcElement* inv, const ICalcElement* other,
                                    const ICalcElement* depr, const ICalcElement* book) {
            group(name, {{u"InvestmentCostOrOtherBasisAmt", inv}, {u"OtherCostOrOtherBasisAmt", other},
                         {u"DepreciationAmt", depr}, {u"BookValueAmt", book}});
        };
        fixed(u"BuildingsGrp"_s, d.ceD6BldsCostInv, d.ceD6LBldsCostOthr, d.ceD6LBldsDesc, d.ceD6LBldsBookVal);
        fixed(u"LeaseholdImprovementsGrp"_s, d.ceD6LeasImpCostInv, d.ceD6LeasImpCostOthr, d.ceD6LeasImpDesc,
              d.ceD6LeasImpBookVal);
        fixed(u"EquipmentGrp"_s, d.ceD6EquipCostInv, d.ceD6EquipCostOthr, d.ceD6EquipDesc, d.ceD6EquipBookval);
        fixed(u"OtherLandBuildingsGrp"_s, d.ceD6OtherCostInv, d.ceD6OtherCostOthr, d.ceD6OtherDepr,
              d.ceD6OtherBookval);
        AddIt(u"TotalBookValueLandBuildingsAmt"_s, d.ceD6BookvalTot);
    }
    if (IsTrue(n.cerscbInvOthrSec)) {
        // The two single lines carry no description, so their groups hold at most a book value and
        // a method code.
        Invest(u"FinancialDerivativesGrp"_s, QString(), d.ceD7FinDerivMthdVal->Text(), d.ceD7FinDerivBookVal->Text());
        Invest(u"CloselyHeldEquityInterestsGrp"_s, QString(), d.ceD7HldEqtyIntMthdVal->Text(),
               d.ceD7HldEqtyIntBookVal->Text());
        GenInvest(u"OtherSecuritiesGrp"_s, d.soSchDInvestment);
        AddIt(u"TotalBookValueSecuritiesAmt"_s, d.ceD7BookValTot);
    }
    if (IsTrue(n.cerscbInvProgRel)) {
        GenInvest(u"InvstProgramRelatedOrgGrp"_s, d.soSchDInvProgRel);
        AddIt(u"TotalBookValueProgramRltdAmt"_s, d.ceD8InvstProgRelTot);
    }
    if (IsTrue(n.cerscbOthrAsset)) {
        // The lists of other assets and, below, other liabilities come from DmNClc, not from the
        // Schedule D module.
        WriteSimpleSch(this, u"OtherAssetsOrgGrp"_s, u"Desc"_s, u"BookValueAmt"_s, n.soOthAss);
        AddIt(u"TotalBookValueOtherAssetsAmt"_s, d.ceD9OthrAsstDtl);
    }
    // Part 10 is written for either the other-liabilities answer or the FIN 48 answer.
    if (IsTrue(n.cerscbOthrLiab) || IsTrue(n.cerscbFIN48)) {
        AddIt(u"FederalIncomeTaxLiabilityAmt"_s, d.ceD10OthrLiabFedTax);
        WriteSimpleSch(this, u"OtherLiabilitiesOrgGrp"_s, u"Desc"_s, u"Amt"_s, n.soOthLiab);
        AddIt(u"TotalLiabilityAmt"_s, d.ceD10OthrLiabAmt);
        // Only the box is written here. The SchDOthLiabInfo note is never passed to Add990Note, so
        // its text stays out of the XML, as the test checks.
        CheckYes(u"FootnoteTextInd"_s, HasNote(u"SchDOthLiabInfo"_s));
    }
    // reconciled is kept because it decides both the Part 11 and 12 lines here and their notes
    // further down.
    const bool reconciled = IsTrue(n.cersGAAP) || IsTrue(n.cersConsolFiler);
    if (reconciled) {
        // The twenty-two lines go out in this order, revenue then expenses. The last line of each
        // half is what CheckForErrors compares with the page-1 totals.
        const std::pair<const char16_t*, const ICalcElement*> lines[] = {
            {u"TotalRevEtcAuditedFinclStmtAmt", d.ceD12TotRevGain},
            {u"NetUnrealizedGainsInvstAmt", d.ceD12UnrealizedGains},
            {u"DonatedServicesAndUseFcltsAmt", d.ceD12DonatdSvc},
            {u"RecoveriesPriorYearGrantsAmt", d.ceD12RecovPrGrant},
            {u"OtherRevenueAmt", d.ceD12Other},
            {u"RevenueNotReportedAmt", d.ceD12RecnRevAudtSum1},
            {u"RevenueSubtotalAmt", d.ceD12RecnRevAudtDiff1},
            {u"InvestmentExpensesNotIncldAmt", d.ceD12InvestExpense},
            {u"OtherRevenuesNotIncludedAmt", d.ceD12Other2},
            {u"RevenueNotReportedFinclStmtAmt", d.ceD12RecnRevAudtSum2},
            {u"TotalRevenuePerForm990Amt", d.ceD12RecnRevAudtDiff2},
            {u"TotExpnsEtcAuditedFinclStmtAmt", d.ceD13TotExpensLoss},
            {u"DonatedServicesUseFcltsAmt", d.ceD13DoantedSvcFac},
            {u"PriorYearAdjustmentsAmt", d.ceD13PriorYrAdj},
            {u"LossesReportedAmt", d.ceD13LossRetd},
            {u"OtherExpensesIncludedAmt", d.ceD13Other},
            {u"ExpensesNotReportedAmt", d.ceD13RecnExpAudtSum1},
            {u"ExpensesSubtotalAmt", d.ceD13RecnExpAudtDiff1},
            {u"InvestmentExpensesNotIncld2Amt", d.ceD13InvestExpense},
            {u"OtherExpensesNotIncludedAmt", d.ceD13Other2},
            {u"ExpensesNotRptFinclStmtAmt", d.ceD13RecnExpAudtSum2},
            {u"TotalExpensesPerForm990Amt", d.ceD13RecnExpAudtDiff2},
        };
        for (const auto& [tag, element] : lines)
            AddIt(QString::fromUtf16(tag), element);
    }

    // The notes follow all the parts, in part order, each only when its part was written. escrow
    // guards both Part 4 notes, so their Yes answers count only when Part 4 itself is reported.
    const bool escrow = IsTrue(n.cersCreditRepair);
    if (IsTrue(n.cersEasement))
        Add990Note(u"SchDConservation"_s, u"Schedule D, Part 2, Line 9"_s);
    if (IsTrue(n.cersArtCollection)) {
        Add990Note(u"SchDFootnoteReArt"_s, u"Schedule D, Part 3, Line 1a"_s);
        Add990Note(u"SchDCollections"_s, u"Schedule D, Part 3, Line 4"_s);
    }
    if (escrow && IsTrue(d.ceD4IntermediaryYN))
        Add990Note(u"SchDTrustee"_s, u"Schedule D, Part 4, Line 1b"_s);
    if (escrow && IsTrue(d.ceD4IncludAmtYN))
        Add990Note(u"SchDEscrow"_s, u"Schedule D, Part 4, Line 2b"_s);
    if (IsTrue(n.cersQuasiEndowments))
        Add990Note(u"SchDEndowment"_s, u"Schedule D, Part 5, Line 4"_s);
    if (reconciled) {
        Add990Note(u"SchDNotOnRevenue"_s, u"Schedule D, Part 11, Line 2d"_s);
        Add990Note(u"SchDNotOnFinan"_s, u"Schedule D, Part 11, Line 4b"_s);
        Add990Note(u"SchDNotOnFuncExp"_s, u"Schedule D, Part 12, Line 2d"_s);
        Add990Note(u"SchDNotOnFinan2"_s, u"Schedule D, Part 12, Line 4b"_s);
    }
    // The Part 13 note is tried unconditionally, so a SchDAdditionalInfo note is written even when
    // no part is; in the test it is the first supplemental detail in the output.
    Add990Note(u"SchDAdditionalInfo"_s, u"Schedule D, Part 13"_s);
}
