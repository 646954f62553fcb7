/*
 * Builds the exempt module's e-file returns: a factory picks the return class by form kind, and
 * the 990-T return fills in its warnings and its ordered list of documents. GenFormList clears
 * FListed and then calls List<T> once per candidate document, in a fixed order. Each call passes
 * the document's tag, its name and, where needed, a parameter object naming the row, table or text
 * the document draws from. Which documents are tried depends on the return year and on whether
 * Dm990T is taxed as a trust or a corporation. Statements tested with IsAttached come after the
 * forms they test, so those forms have already had their turn.
 */
#include "modules/exempt/efile/Xml990T.h"

#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm4255.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm6252.h"
#include "host/fedforms/Dm8824.h"
#include "host/fedforms/FedLinkAnswers.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedXml.h"
#include "host/fedforms/efile/FedXmlCorpA.h"
#include "host/fedforms/efile/FedXmlCorpB.h"
#include "host/fedforms/efile/FedXmlCorpBStmts.h"
#include "host/fedforms/efile/FedXmlForms.h"
#include "host/fedforms/efile/Xml3468Supp.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990Header.h"
#include "modules/exempt/efile/XmlSectionList.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using XmlSectionList::List;

// Gives a table reference to the 990-T Schedule A grid, or a reference to no table when Dm990T is
// absent. Each call builds a new object because the unique_ptr handed to List is moved into that
// call.
std::unique_ptr<TxmlFreeMe> SchAGrid()
{
    return std::make_unique<TxmlTableRef>(Dm990T ? Dm990T->so990TSchA : nullptr);
}

// The activities' statements, in the order the form list gives them.
template <class T>
void ListStatement(TxmForm& list, QStringList& listed, const QString& tag, const QString& name)
{
    // Every statement gets its own Schedule A grid reference, so each can walk the activities
    // itself.
    List<T>(list, listed, tag, name, SchAGrid());
}

}  // namespace

// Compares the kind exactly and case-sensitively; any kind not matched falls through to the 990
// return. For example, "990T" yields T990TxmlReturn, while "990t" or "990PF" yields T990xmlReturn.
// All five return classes share the name "Return" and DmNClc.
std::unique_ptr<TxmlMEFReturn> ExemptEFileReturn(const QString& kind)
{
    if (kind == u"990EZ")
        return std::make_unique<T990EZxmlReturn>(u"Return"_s, DmNClc);
    if (kind == u"990N")
        return std::make_unique<T990NxmlReturn>(u"Return"_s, DmNClc);
    if (kind == u"990T")
        return std::make_unique<T990TxmlReturn>(u"Return"_s, DmNClc);
    if (kind == u"8868")
        return std::make_unique<T8868xmlReturn>(u"Return"_s, DmNClc);
    return std::make_unique<T990xmlReturn>(u"Return"_s, DmNClc);
}

// Builds a full return object only to ask which documents it sends; the object is destroyed at the
// end of the statement.
QSet<QString> ExemptDocumentsSent(const QString& kind) { return ExemptEFileReturn(kind)->DocumentsSent(); }

void T990TxmlReturn::GenerateErrorsAndWarnings()
{
    // Unlike the 990 no Schedule O is asked for.
    T990BaseReturn::GenerateErrorsAndWarnings();
    // The Section 179 check is measured against the amount in ceT1AllUnrelated and runs only when
    // Dm990T exists. Without NForms, the warning still goes out but points at no input form.
    if (Dm990T)
        AddSec179BeyondIncomeWarning(Errors(), NForms ? NForms->Input4562 : nullptr,
                                     Dm990T->ceT1AllUnrelated->AsAmount());
    // A Form 3800 line detail row that counts nowhere (no line of Part III,
    // or one the year's form reserves): the preparer is sent to it.
    if (Dm3800)
        for (const QString& problem : Dm3800->LineDetailProblems())
            Errors().AddWarning(NForms ? NForms->Detail3800Line : nullptr, u"grso3800Lines"_s, problem);
}

// The order of the calls below sets the order of the documents in the return. Statements must stay
// after the forms that their IsAttached tests ask about.
void T990TxmlReturn::GenFormList()
{
    // Clearing first means a repeated call rebuilds the list instead of appending a second copy.
    FListed.clear();
    const TDmNClc* n = Nclc();
    // The year is read once and gates forms at 2021, 2023 and 2024.
    const int year = ReturnYear();
    // The header carries the demo type form, the kind "990T" and the text of the IRS discussion
    // answer. That text is empty when no Nclc is available.
    List<Txml990Header>(*this, FListed, u"ReturnHeader"_s, u"ReturnHeader"_s,
                        std::make_unique<TxmlFreeMe1120Hdr>(NForms ? NForms->DemoType : nullptr, u"990T"_s,
                                                            n ? n->ceGenIRSDiscuss->Text() : QString()));
    // The main form is the only one here listed with an empty name.
    List<TIRS990TMain>(*this, FListed, u"IRS990T"_s, QString());
    List<TIRS990TSchA>(*this, FListed, u"IRS990TScheduleA"_s, u"IRS990TScheduleA"_s, SchAGrid());
    // The filer's Begin and End dates bound the entries that the 970 list (below) and the 3115
    // list (further on) take.
    const T990Filer filer = Read990Filer();
    List<TIRS970>(*this, FListed, u"IRS970"_s, u"IRS970"_s,
                  std::make_unique<TxmlFedFormList>(Dm3115 ? Dm3115->so970List : nullptr, filer.Begin, filer.End));
    // The federal forms, by taxation and year.
    const bool trust = Dm990T && Dm990T->TaxedAsATrust();
    // Both flags are false when Dm990T is absent, and then no trust-only or corporation-only form
    // is tried.
    const bool corp = Dm990T && Dm990T->TaxedAsACorp();
    if (trust) {
        List<TIRS1041SchD>(*this, FListed, u"IRS1041ScheduleD"_s, u"IRS1041ScheduleD"_s);
        List<TIRS1041SchI>(*this, FListed, u"IRS1041ScheduleI"_s, u"IRS1041ScheduleI"_s);
        // One document per form of the list; the first is listed also without one.
        if (year >= 2021) {
            // FormRows supplies the row values, not their positions. For example, rows {2, 5} give
            // documents "2" and "5", and an empty list gives a single document "0".
            const QList<int> forms = Dm1116 ? Dm1116->FormRows() : QList<int>();
            for (const int row : forms.isEmpty() ? QList<int>{0} : forms)
                List<TIRS1116>(*this, FListed, u"IRS1116"_s, u"IRS1116"_s,
                               std::make_unique<TxmlFreeMe>(QString::number(row)));
        }
    }
    if (corp) {
        if (year >= 2023) {
            // One document per 1118, and its Schedule I; the first is listed
            // also without one. A Schedule L per category it is kept for.
            const int forms = std::max(1, Dm1118 ? Dm1118->so1118->RowCount() : 0);
            for (int row = 0; row < forms; ++row)
                List<TIRS1118>(*this, FListed, u"IRS1118"_s, u"IRS1118"_s,
                                  std::make_unique<TxmlFreeMe>(QString::number(row)));
            for (int row = 0; row < forms; ++row)
                List<TIRS1118ScheduleI>(*this, FListed, u"IRS1118ScheduleI"_s, u"IRS1118ScheduleI"_s,
                                        std::make_unique<TxmlFreeMe>(QString::number(row)));
            // The Schedule L count comes from its own table, not from the 1118 count, and it is
            // re-read on every pass of the loop.
            for (int row = 0; row < std::max(1, Dm1118 ? Dm1118->so1118SchL->RowCount() : 0); ++row)
                List<TIRS1118ScheduleL>(*this, FListed, u"IRS1118ScheduleL"_s, u"IRS1118ScheduleL"_s,
                                        std::make_unique<TxmlFreeMe>(QString::number(row)));
        }
        List<TIRS1120SchD>(*this, FListed, u"IRS1120ScheduleD"_s, u"IRS1120ScheduleD"_s);
    }
    List<TIRS2220>(*this, FListed, u"IRS2220"_s, u"IRS2220"_s);
    // The credit for the tax the company paid is taken on the 990-T's page 1.
    List<TIRS2439>(*this, FListed, u"IRS2439"_s, u"IRS2439"_s,
                   std::make_unique<TxmlFreeMe2439>(NForms ? NForms->InputT1 : nullptr));
    List<TIRS3115>(*this, FListed, u"IRS3115"_s, u"IRS3115"_s,
                   std::make_unique<TxmlFedFormList>(Dm3115 ? Dm3115->so3115List : nullptr, filer.Begin, filer.End));
    // Forms 3468 and 3800 as the year's forms have them: before 2023 the
    // return's one Form 3468 and the Form 3800 of those years' lines.
    if (year < 2023) {
        List<TIRS3468Old>(*this, FListed, u"IRS3468"_s, u"IRS3468"_s);
        // Before 2023, the Form 3800 gets the "990T" parameter, just as the newer form does.
        List<TIRS3800Old>(*this, FListed, u"IRS3800"_s, u"IRS3800"_s, std::make_unique<TxmlFreeMe>(u"990T"_s));
    } else {
        // One document per form of the federal list.
        for (int row = 0; row < TIRS3468::Forms(); ++row)
            List<TIRS3468>(*this, FListed, u"IRS3468"_s, u"IRS3468"_s,
                           std::make_unique<TxmlFreeMe>(QString::number(row)));
        // From 2023, TIRS3468::Forms() sets how many 3468 documents there are; row numbers start
        // at "0".
        List<TIRS3800>(*this, FListed, u"IRS3800"_s, u"IRS3800"_s, std::make_unique<TxmlFreeMe>(u"990T"_s));
    }
    List<TIRS4136>(*this, FListed, u"IRS4136"_s, u"IRS4136"_s);
    List<TIRS4255>(*this, FListed, u"IRS4255"_s, u"IRS4255"_s);
    // The return's own Forms 4562, then one per Schedule A activity; the
    // activity's depreciation check finds its form by the activity's row.
    const QString summary = NForms && NForms->Print4562Sum ? NForms->Print4562Sum->Description : QString();
    // The return-level 4562 gets no grid and the name "Return". The next call uses the name "SchA"
    // and the Schedule A grid, so the two lists stay apart.
    List<TIRS4562>(*this, FListed, u"IRS4562"_s, u"Return"_s, std::make_unique<T4562xmlFreeMe>(summary, nullptr));
    List<TIRS4562>(*this, FListed, u"IRS4562"_s, u"SchA"_s,
                   std::make_unique<T4562xmlFreeMe>(summary, Dm990T ? Dm990T->so990TSchA : nullptr));
    // Form 4626 is tried from 2023; its Schedule A joins from 2024.
    if (year >= 2023)
        List<TIRS4626>(*this, FListed, u"IRS4626"_s, u"IRS4626"_s);
    if (year >= 2024)
        List<TIRS4626ScheduleA>(*this, FListed, u"IRS4626ScheduleA"_s, u"IRS4626ScheduleA"_s);
    List<TIRS4797>(*this, FListed, u"IRS4797"_s, u"IRS4797"_s);
    // The investment interest deduction is a trust's, on its Schedule D.
    if (trust)
        List<TIRS4952>(*this, FListed, u"IRS4952"_s, u"IRS4952"_s);
    List<TIRS5884>(*this, FListed, u"IRS5884"_s, u"IRS5884"_s);
    // One document per installment sale.
    for (int row = 0; row < std::max(1, Dm6252 ? Dm6252->so6252->RowCount() : 0); ++row)
        List<TIRS6252>(*this, FListed, u"IRS6252"_s, u"IRS6252"_s, std::make_unique<TxmlFreeMe>(QString::number(row)));
    List<TIRS6765>(*this, FListed, u"IRS6765"_s, u"IRS6765"_s);
    List<TIRS8283>(*this, FListed, u"IRS8283"_s, u"IRS8283"_s);
    if (trust)
        List<TIRS8801>(*this, FListed, u"IRS8801"_s, u"IRS8801"_s);
    // One document per like-kind exchange, as the 1120 writes them.
    for (int row = 0; row < std::max(1, Dm8824 ? Dm8824->so8824->RowCount() : 0); ++row)
        List<TIRS8824>(*this, FListed, u"IRS8824"_s, u"IRS8824"_s, std::make_unique<TxmlFreeMe>(QString::number(row)));
    // The credit forms that follow take no parameter and are tried for every filer.
    List<TIRS8844>(*this, FListed, u"IRS8844"_s, u"IRS8844"_s);
    List<TIRS8845>(*this, FListed, u"IRS8845"_s, u"IRS8845"_s);
    List<TIRS8936>(*this, FListed, u"IRS8936"_s, u"IRS8936"_s);
    // One schedule per vehicle.
    if (year >= 2023)
        for (int n = 0; n < TIRS8936SchA::Forms(); ++n)
            List<TIRS8936SchA>(*this, FListed, u"IRS8936ScheduleA"_s, u"IRS8936ScheduleA"_s,
                               std::make_unique<TxmlFreeMe>(QString::number(n)));
    // The 990-T's filer is a tax-exempt employer: its credit is Form 8941's last line.
    List<TIRS8941>(*this, FListed, u"IRS8941"_s, u"IRS8941"_s, std::make_unique<TxmlFreeMe>(u"TaxExempt"_s));
    List<TIRS8949>(*this, FListed, u"IRS8949"_s, u"IRS8949"_s);
    List<TIRS8994>(*this, FListed, u"IRS8994"_s, u"IRS8994"_s);
    // The trust's deduction is on one of its two forms: Form 8995-A above the
    // year's threshold (its Schedules A and D are the forms of trades the
    // module does not keep: a specified service and a cooperative's patron),
    // the simplified Form 8995 below it.
    if (trust && !Using8995A())
        List<TIRS8995>(*this, FListed, u"IRS8995"_s, u"IRS8995"_s);
    // The two tests mirror each other, so a trust gets the 8995A pair in place of the 8995
    // whenever Using8995A holds.
    if (trust && Using8995A()) {
        List<TIRS8995A>(*this, FListed, u"IRS8995A"_s, u"IRS8995A"_s);
        List<TIRS8995AScheduleC>(*this, FListed, u"IRS8995AScheduleC"_s, u"IRS8995AScheduleC"_s);
    }
    if (corp) {
        // Supporting generators do not go through List, so a marker name is appended to FListed to
        // record that they ran.
        FListed.append(u"Gen1118SupportingXML(990T)"_s);
        Gen1118SupportingXML(this);
    }
    // The 970 supporting data is generated only when the Form 970 was actually attached above.
    if (IsAttached<TIRS970>()) {
        FListed.append(u"Gen970SupportingXML(990T)"_s);
        Gen970SupportingXML(this, u"990T"_s);
    }
    // A change of method's description goes with its form, as on the 990.
    if (IsAttached<TIRS3115>()) {
        FListed.append(u"Gen3115SupportingXML(990T)"_s);
        Gen3115SupportingXML(this, u"990T"_s);
    }
    // Amended return changes are drawn from the federal notes table; with no DmFed, the reference
    // points at no table.
    List<TAmendedReturnChanges2>(*this, FListed, u"AmendedReturnChanges2"_s, u"AmendedReturnChanges2"_s,
                                 std::make_unique<TxmlTableRef>(DmFed ? DmFed->soNotes : nullptr));
    List<TxmLocalUnitSpecificDeductionSchedule>(*this, FListed, u"LocalUnitSpecificDeductionSch"_s,
                                                u"LocalUnitSpecificDeductionSchedule"_s);
    List<TxmOtherCreditPaymentSchedule>(*this, FListed, u"OtherCreditPaymentSchedule"_s,
                                        u"OtherCreditPaymentSchedule"_s);
    List<TxmOtherTaxAmountSchedule>(*this, FListed, u"OtherTaxAmountSchedule"_s, u"OtherTaxAmountSchedule"_s);
    List<TxmOtherTaxSchedule>(*this, FListed, u"OtherTaxSchedule"_s, u"OtherTaxSchedule"_s);
    List<TxmPost2017NOLSchedule>(*this, FListed, u"Post2017NOLSchedule"_s, u"Post2017NOLSchedule"_s);
    List<TxmPre2018NOLSchedule>(*this, FListed, u"Pre2018NOLSchedule"_s, u"Pre2018NOLSchedule"_s);
    List<TxmProxyTaxSchedule>(*this, FListed, u"ProxyTaxSchedule"_s, u"ProxyTaxSchedule"_s);
    // The Schedule A statements are tried only when Schedule A itself was attached. l and s are
    // short aliases that keep the many calls readable.
    if (IsAttached<TIRS990TSchA>()) {
        auto& l = *this;
        auto& s = FListed;
        ListStatement<TxmAdditionalSection263ACostSchedule>(l, s, u"AdditionalSection263ACostSch"_s,
                                                            u"AdditionalSection263ACostSchedule"_s);
        ListStatement<TxmAdjustedBasisAllocableDebtFinancedPropertySchedule>(
            l, s, u"AdjBssAllcblDebtFincdPropSch"_s, u"AdjustedBasisAllocableDebtFinancedPropertySchedule"_s);
        ListStatement<TxmAdvertisingIncomeConsolidatedSchedule>(l, s, u"AdvertisingIncomeCnsldtSch"_s,
                                                                u"AdvertisingIncomeConsolidatedSchedule"_s);
        // The advertising income excess schedule exists only from 2021.
        if (year >= 2021)
            ListStatement<TxmAdvertisingIncomeExcessSchedule>(l, s, u"AdvertisingIncomeExcessSch"_s,
                                                              u"AdvertisingIncomeExcessSchedule"_s);
        ListStatement<TxmAverageAcquisitionDebtFinancedPropertySchedule>(
            l, s, u"AvgAcquisDebtFincdPropSch"_s, u"AverageAcquisitionDebtFinancedPropertySchedule"_s);
        ListStatement<TxmCostGoodSoldOtherCostSchedule>(l, s, u"CostGoodSoldOtherCostSchedule"_s,
                                                        u"CostGoodSoldOtherCostSchedule"_s);
        ListStatement<TxmDebtFinancedExpenseSchedule>(l, s, u"DebtFinancedExpenseSchedule"_s,
                                                      u"DebtFinancedExpenseSchedule"_s);
        ListStatement<TxmDeductionsConnectedRentalIncomeSchedule>(l, s, u"DeductionsConnectedRntlIncmSch"_s,
                                                                  u"DeductionsConnectedRentalIncomeSchedule"_s);
        ListStatement<TxmExploitedActivityNotUnrelatedBusinessIncomeSchedule>(
            l, s, u"ExploitedActivityNotUBISch"_s, u"ExploitedActivityNotUnrelatedBusinessIncomeSchedule"_s);
        ListStatement<TxmExploitedActivityUnrelatedBusinessIncomeSchedule>(
            l, s, u"ExploitedActivityUBISch"_s, u"ExploitedActivityUnrelatedBusinessIncomeSchedule"_s);
        ListStatement<TxmExpenseConnectedInvestmentIncome501c7917Schedule>(
            l, s, u"ExpnsCnnctInvstIncm501c7917Sch"_s, u"ExpenseConnectedInvestmentIncome501c7917Schedule"_s);
        ListStatement<TxmIncomeLossPartnershipSCorporationSchedule>(l, s, u"IncomeLossPartnershipSCorpSch"_s,
                                                                    u"IncomeLossPartnershipSCorporationSchedule"_s);
        ListStatement<TxmInterestSchedule>(l, s, u"InterestSchedule"_s, u"InterestSchedule"_s);
        ListStatement<TxmOpeningInventoryAdjustmentStatement>(l, s, u"OpeningInventoryAdjustmentStmt"_s,
                                                              u"OpeningInventoryAdjustmentStatement"_s);
        ListStatement<TxmOtherDeductionSchedule>(l, s, u"OtherDeductionSchedule"_s, u"OtherDeductionSchedule"_s);
        ListStatement<TxmOtherIncomeSchedule3>(l, s, u"OtherIncomeSchedule3"_s, u"OtherIncomeSchedule3"_s);
        ListStatement<TxmSetAsideSchedule>(l, s, u"SetAsideSchedule"_s, u"SetAsideSchedule"_s);
        ListStatement<TxmStraightlineDepreciationSchedule>(l, s, u"StraightlineDepreciationSch"_s,
                                                           u"StraightlineDepreciationSchedule"_s);
    }
    // A trust's Schedule D line 18c: the unrealized appreciation of the
    // collectibles, as the preparer explained it.
    if (trust && IsAttached<TIRS1041SchD>())
        List<TxmUnrealizedAppreciationOfCollectiblesStatement>(*this, FListed, u"UnrlzdApprcnCollectiblesStmt"_s,
                                                               u"UnrealizedAppreciationOfCollectiblesStatement"_s);
    // TIRS3468Old is a TIRS3468: either year's form takes its statements.
    if (IsAttached<TIRS3468>())
        Gen3468SupportingXML(*this, FListed);
    // The therapeutic discovery recapture statement is tied to the pre-2023 years and needs an
    // attached Form 4255. Its text comes from the 4255 explanation cell.
    if (year < 2023 && IsAttached<TIRS4255>())
        List<TxmRecaptureQualifyingTherapeuticDiscoveryProjectCreditStmt>(
            *this, FListed, u"QlfyThrputicDiscvProjectCrStmt"_s,
            u"RecaptureQualifyingTherapeuticDiscoveryProjectCreditStmt"_s,
            std::make_unique<TxmlTextRef>(Dm4255 ? Dm4255->ce4255TherapeuticExpln : nullptr));
    // The installment sale explanation is written once for the return, however many 6252 rows were
    // listed.
    if (IsAttached<TIRS6252>())
        List<TxmExplanationOfDisposNotToAvoidTaxStatement>(
            *this, FListed, u"ExplnDisposNotToAvoidTaxStmt"_s, u"ExplanationOfDisposNotToAvoidTaxStatement"_s,
            std::make_unique<TxmlTextRef>(Dm6252 ? Dm6252->ce6252NotAvoidTaxExpln : nullptr));
    // The notes table filtered by the key "6765" feeds this schedule, so only notes keyed to that
    // form appear in it.
    if (IsAttached<TIRS6765>())
        List<TxmCapExpensesDedAmountsSchedule>(
            *this, FListed, u"CapExpensesDedAmountsSch"_s, u"CapExpensesDedAmountsSchedule"_s,
            std::make_unique<TxmGeneralDependencyParam>(DmFed ? DmFed->soNotes : nullptr, u"6765"_s, true));
    // The 8283 supporting data gets a marker name in FListed, like the 970 and 3115 data.
    if (IsAttached<TIRS8283>()) {
        FListed.append(u"Gen8283SupportingXML(990T)"_s);
        Gen8283SupportingXML(this, u"990T"_s);
    }
    // The related-party exchange statement is written once, using the 8824 principal purpose
    // explanation.
    if (IsAttached<TIRS8824>())
        List<TxmPrincipalPurposeOfRelatedPartyExchangeStatement>(
            *this, FListed, u"PrincipalPrpsRltdPartyExchStmt"_s, u"PrincipalPurposeOfRelatedPartyExchangeStatement"_s,
            std::make_unique<TxmlTextRef>(Dm8824 ? Dm8824->ce8824PrincipalPurposeExpln : nullptr));
    // The payment record sits between the 8283 supporting data and the 8283 notes.
    List<TIRSPayment>(*this, FListed, u"IRSPayment"_s, u"IRSPayment"_s);
    // The 8283 notes are added to FListed separately from the supporting data generated above.
    if (IsAttached<TIRS8283>())
        Gen8283Notes(this, FListed);
    // Unlike the 6765 schedule, this general dependency takes notes keyed "IRS 990T", the
    // return-level notes.
    List<TxmGeneralDependencySmall>(
        *this, FListed, u"GeneralDependencySmall"_s, u"GeneralDependencySmall"_s,
        std::make_unique<TxmGeneralDependencyParam>(DmFed ? DmFed->soNotes : nullptr, u"IRS 990T"_s, true));
    // Binary attachments for the "990T" return are listed last.
    List<TxmBinaryAttachment>(*this, FListed, u"BinaryAttachment"_s, u"BinaryAttachment"_s,
                              std::make_unique<TxmlFreeMeAttachment>(u"990T"_s));
}
