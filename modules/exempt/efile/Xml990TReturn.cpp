#include "modules/exempt/efile/Xml990T.h"

#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedXml.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990Header.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

using namespace Qt::StringLiterals;

namespace {

// Each listed section is recorded, kept or not, so that the order can be
// seen whatever each section's Needed decides.
template <class T>
void List(TxmForm& list, QStringList& listed, const QString& tag, const QString& name,
          std::unique_ptr<TxmlFreeMe> param = {})
{
    listed.append(tag);
    list.SetupSection<T>(tag, name, std::move(param));
}

std::unique_ptr<TxmlFreeMe> SchAGrid()
{
    return std::make_unique<TxmlTableRef>(Dm990T ? Dm990T->so990TSchA : nullptr);
}

// The activities' statements, in the order the form list gives them.
template <class T>
void ListStatement(TxmForm& list, QStringList& listed, const QString& tag, const QString& name)
{
    List<T>(list, listed, tag, name, SchAGrid());
}

}  // namespace

void T990TxmlReturn::GenerateErrorsAndWarnings()
{
    // Unlike the 990 no Schedule O is asked for.
    T990BaseReturn::GenerateErrorsAndWarnings();
}

void T990TxmlReturn::GenFormList()
{
    FListed.clear();
    const TDmNClc* n = Nclc();
    const int year = ReturnYear();
    List<Txml990Header>(*this, FListed, u"ReturnHeader"_s, u"ReturnHeader"_s,
                        std::make_unique<TxmlFreeMe1120Hdr>(NForms ? NForms->DemoType : nullptr, u"990T"_s,
                                                            n ? n->ceGenIRSDiscuss->Text() : QString()));
    List<TIRS990TMain>(*this, FListed, u"IRS990T"_s, QString());
    List<TIRS990TSchA>(*this, FListed, u"IRS990TScheduleA"_s, u"IRS990TScheduleA"_s, SchAGrid());
    List<TIRS970>(*this, FListed, u"IRS970"_s, u"IRS970"_s,
                  std::make_unique<TxmlTableRef>(Dm3115 ? Dm3115->so970List : nullptr));
    // The federal forms a 990-T may carry beyond Forms 970 and 3115 have no
    // e-file section in the federal forms library yet; they join the list
    // at their place once they do.
    List<TIRS3115>(*this, FListed, u"IRS3115"_s, u"IRS3115"_s,
                   std::make_unique<TxmlTableRef>(Dm3115 ? Dm3115->so3115List : nullptr));
    if (IsAttached<TIRS970>()) {
        FListed.append(u"Gen970SupportingXML(990T)"_s);
        Gen970SupportingXML(this, u"990T"_s);
    }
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
    if (IsAttached<TIRS990TSchA>()) {
        auto& l = *this;
        auto& s = FListed;
        ListStatement<TxmAdditionalSection263ACostSchedule>(l, s, u"AdditionalSection263ACostSch"_s,
                                                            u"AdditionalSection263ACostSchedule"_s);
        ListStatement<TxmAdjustedBasisAllocableDebtFinancedPropertySchedule>(
            l, s, u"AdjBssAllcblDebtFincdPropSch"_s, u"AdjustedBasisAllocableDebtFinancedPropertySchedule"_s);
        ListStatement<TxmAdvertisingIncomeConsolidatedSchedule>(l, s, u"AdvertisingIncomeCnsldtSch"_s,
                                                                u"AdvertisingIncomeConsolidatedSchedule"_s);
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
    List<TIRSPayment>(*this, FListed, u"IRSPayment"_s, u"IRSPayment"_s);
    List<TxmGeneralDependencySmall>(
        *this, FListed, u"GeneralDependencySmall"_s, u"GeneralDependencySmall"_s,
        std::make_unique<TxmGeneralDependencyParam>(DmFed ? DmFed->soNotes : nullptr, u"IRS 990T"_s, true));
    List<TxmBinaryAttachment>(*this, FListed, u"BinaryAttachment"_s, u"BinaryAttachment"_s,
                              std::make_unique<TxmlFreeMeAttachment>(u"990T"_s));
}
