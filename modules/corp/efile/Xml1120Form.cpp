/*
 * Writes page 1 of Form 1120 into the e-file return and checks it against the forms it draws on.
 * Small helpers find a descriptor page, the return's year and an element's amount, treating a
 * missing return, page or element as null or zero. TIRS1120Main::Needed sets up the Schedule C, J,
 * K, L, M-1 and M-2 sections. AddOtherFormLevelAttributes gives the root one reference listing the
 * attached documents. GenXML writes the lines in the form's order, putting the reference to each
 * supporting document just ahead of the amount that rests on it, and CheckForErrors posts fatal
 * edits against the page 1 screen. A file-level flag set through Set1120SupersededReturn chooses
 * between the superseded and amended indicators.
 */
#include "modules/corp/efile/Xml1120Form.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm4684calc.h"
#include "host/fedforms/Dm4797.h"
#include "host/fedforms/DmSchD.h"
#include "host/runtime/calc/CalcElement.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/Xml1120SchCJ.h"
#include "modules/corp/efile/Xml1120SchKG.h"
#include "modules/corp/efile/Xml1120SchLM.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/Ret1120c.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Shared by Set1120SupersededReturn and Is1120SupersededReturn; it keeps its value until it is set
// again, so it carries over from one generated return to the next.
bool Xml1120FormSuperseded = false;

using Xml1120FormElement = TCalcElement* TDmCClc::*;

// A line's element name paired with a pointer to a TDmCClc member, so Xml1120FormAmounts can write
// a run of lines against whichever TDmCClc it is given.
struct Xml1120FormAmount {
    const char16_t* Name;
    Xml1120FormElement Element;
};

// Several document ids as one reference: the absent ones leave no blanks
// behind, and no ids at all leave no (invalid, empty) reference.
QString Xml1120FormJoinIds(const QStringList& ids)
{
    // Every entry is split on spaces with empties dropped, so {"A1 ", "", "B2 C3"} becomes "A1 B2
    // C3", and a list with no ids gives "".
    QStringList kept;
    for (const QString& id : ids)
        kept << id.split(u' ', Qt::SkipEmptyParts);
    return kept.join(u' ');
}

// A single string is still passed through the join, which collapses stray spaces; an empty or
// all-blank id adds no reference. GenXML calls this just before the amount the reference belongs
// to.
void Xml1120FormRef(TxmForm& w, const QString& ids)
{
    const QString joined = Xml1120FormJoinIds({ids});
    if (!joined.isEmpty())
        w.AddRefDocID(joined);
}

// Writes the lines in list order, reading each element through its member pointer on c.
void Xml1120FormAmounts(TxmForm& w, const TDmCClc& c, std::initializer_list<Xml1120FormAmount> amounts)
{
    for (const Xml1120FormAmount& a : amounts)
        w.AddIt(QString::fromUtf16(a.Name), c.*a.Element);
}

}  // namespace

// Null when there is no 1120 return or it has no form descriptors, so callers must allow a null
// page.
TQoformInfo* Xml1120Page(TQoformInfo* TCDescriptors::*page)
{
    return AReturn1120 && AReturn1120->Forms() ? AReturn1120->Forms()->*page : nullptr;
}

// Prefers the year of the return that owns the section, then the calc's year, then 0; a year of 0
// takes every branch meant for the earliest years.
int Xml1120Year(const TxmForm& section)
{
    const TxmlReturn* r = section.GetxmlReturn();
    return r ? r->ReturnYear() : (DmCClc ? DmCClc->ReturnYear() : 0);
}

// A null element reads as 0, so a missing line compares equal to a zero one in the edits.
qint64 Xml1120Amount(const TCalcElement* element) { return element ? element->AsAmount() : 0; }

// Points later errors at the page's screen ("<description> screen"), or at no screen when the page
// is missing.
TQoformInfo* Xml1120CheckedPage(TErrorEntry& errors, TQoformInfo* TCDescriptors::*page)
{
    TQoformInfo* info = Xml1120Page(page);
    errors.SetScreen(info ? info->Description + u" screen"_s : QString());
    return info;
}

void Set1120SupersededReturn(bool superseded) { Xml1120FormSuperseded = superseded; }
bool Is1120SupersededReturn() { return Xml1120FormSuperseded; }

// A non-empty form list means the sections were already set up, so it returns at once rather than
// adding them twice; either way the form is needed.
bool TIRS1120Main::Needed()
{
    if (FormListCount() != 0)
        return true;
    SetupSection<TIRS1120SchC>(u"IRS1120ScheduleC"_s);
    SetupSection<TIRS1120SchJ>(u"IRS1120ScheduleJ"_s);
    SetupSection<TIRS1120SchK>(u"IRS1120ScheduleK"_s);
    SetupSection<TIRS1120SchL>(u"IRS1120ScheduleL"_s);
    SetupSection<TIRS1120SchM1>(u"IRS1120ScheduleM1"_s);
    SetupSection<TIRS1120SchM2>(u"IRS1120ScheduleM2"_s);
    return true;
}

void TIRS1120Main::AddOtherFormLevelAttributes()
{
    // The ids of every attached document the return lists, in one reference on the root; documents
    // that are absent leave nothing behind.
    Xml1120FormRef(*this, Xml1120FormJoinIds({
                        GetAllScheduleDocIDs(u"BinaryAttachment"_s),
                        GetScheduleDocID(u"IRS1120ScheduleB"_s),
                        GetScheduleDocID(u"IRS1125A"_s),
                        GetScheduleDocID(u"IRS1125E"_s),
                        GetAllScheduleDocIDs(u"IRS3115"_s),
                        GetScheduleDocID(u"IRS3468"_s),
                        GetScheduleDocID(u"IRS4255"_s),
                        GetAllScheduleDocIDs(u"IRS4562"_s),
                        GetScheduleDocID(u"IRS4797"_s),
                        GetScheduleDocID(u"IRS5884"_s),
                        GetScheduleDocID(u"IRS6765"_s),
                        GetScheduleDocID(u"IRS8586"_s),
                    }));
}

void TIRS1120Main::GenXML()
{
    const TDmCClc& c = *DmCClc;
    const int year = Xml1120Year(*this);
    // The page may be null when the return has no descriptors.
    PrintThisPage(Xml1120Page(&TCDescriptors::PrintPg1));

    CheckYes(u"ConsolidatedReturnInd"_s, c.cePg1Consolidated);
    CheckYes(u"LifeNonlifeConsolidatedRetInd"_s, c.ceGenLifeConsol);
    Xml1120FormRef(*this, GetScheduleDocID(u"IRS1120SchedulePH"_s));
    CheckYes(u"PersonalHoldingCompanyInd"_s, c.cePg1HoldingCo);
    CheckYes(u"PersonalServiceCorporationInd"_s, c.cePg1PersServiceCorp);
    // Schedule M-3 is referenced and flagged only while its input is in use.
    if (TCDescriptors::InputM3Part1GetInUse()) {
        Xml1120FormRef(*this, GetScheduleDocID(u"IRS1120ScheduleM3"_s));
        CheckYes(u"ScheduleM3AttachedInd"_s, true);
    }
    AddDate(u"IncorporationDt"_s, c.cePg1Incorp);
    AddIt(u"TotalAssetsAmt"_s, c.cePg1TotAssets);
    CheckYes(u"InitialReturnInd"_s, c.cePg1InitialRet);
    CheckYes(u"FinalReturnInd"_s, c.cePg1FinalRet);
    CheckYes(u"NameChangeInd"_s, c.cePg1NameChange);
    CheckYes(u"AddressChangeInd"_s, c.cePg1AddrChange);
    // A superseded return writes its own indicator and never AmendedReturnInd, even when the
    // 1120-X input is in use.
    if (Is1120SupersededReturn())
        CheckYes(u"SupersededReturnInd"_s, true);
    else
        CheckYes(u"AmendedReturnInd"_s, TCDescriptors::Input1120XGetInUse());

    Xml1120FormAmounts(*this, c,
                 {{u"GrossReceiptsOrSalesAmt", &TDmCClc::cePg1GrossSales},
                  {u"ReturnsAndAllowancesAmt", &TDmCClc::cePg1LessReturns},
                  {u"NetGrossReceiptsOrSalesAmt", &TDmCClc::cePg1ReceiptsMinusReturns}});
    Xml1120FormRef(*this, GetScheduleDocID(u"IRS1125A"_s));
    AddIt(u"CostOfGoodsSoldAmt"_s, c.cePg1CostOfGoods);
    Xml1120FormAmounts(*this, c,
                 {{u"GrossProfitAmt", &TDmCClc::cePg1GrossProfit},
                  {u"TotDividendsInclusionsRcvdAmt", &TDmCClc::cePg1Dividends},
                  {u"TaxableInterestAmt", &TDmCClc::cePg1INCInterest},
                  {u"GrossRentsAmt", &TDmCClc::cePg1GrossRents},
                  {u"GrossRoyaltiesAmt", &TDmCClc::cePg1GrossRoy}});
    Xml1120FormRef(*this, GetScheduleDocID(u"IRS1120ScheduleD"_s));
    AddIt(u"CapitalGainNetIncomeAmt"_s, c.cePg1CGNetInc);
    // A casualty gain Form 4684 carries to Form 4797 makes line 9 rest on
    // both forms.
    if (Dm4684 && Xml1120Amount(Dm4684->ce4684To4797Gain) > 0) {
        // If Form 4684 Part II has no id, the join leaves just Form 4797's.
        Xml1120FormRef(*this, Xml1120FormJoinIds({GetScheduleDocID(u"IRS4797"_s),
                                                  GetScheduleDocIDNamed(u"IRS4684"_s, u"IRS4684Part2"_s)}));
        AddAttr(u"form4684Cd"_s, u"FORM 4684"_s);
    } else {
        Xml1120FormRef(*this, GetScheduleDocID(u"IRS4797"_s));
    }
    AddIt(u"TotalOrdinaryGainLossAmt"_s, c.cePg1NetGain4797II);
    Xml1120FormRef(*this, GetScheduleDocID(u"ItemizedOtherIncomeSchedule"_s));
    AddIt(u"OtherIncomeAmt"_s, c.cePg1OtherIncome);
    AddIt(u"TotalIncomeAmt"_s, c.cePg1TotIncome);
    Xml1120FormRef(*this, GetScheduleDocID(u"IRS1125E"_s));
    AddIt(u"OfficersCompensationAmt"_s, c.cePg1OfficerComp);
    Xml1120FormAmounts(*this, c,
                 {{u"SalariesAndWagesAmt", &TDmCClc::cePg1Salaries},
                  {u"RepairsAndMaintenanceAmt", &TDmCClc::cePg1Repairs},
                  {u"BadDebtExpenseAmt", &TDmCClc::cePg1BadDebts},
                  {u"TotalRentOrLeaseExpenseAmt", &TDmCClc::cePg1Rents},
                  {u"TaxesAndLicensesAmt", &TDmCClc::cePg1Licenses}});
    // From 2023 line 18 is the interest after the section 163(j) limit.
    AddIt(u"InterestDeductionAmt"_s, year >= 2023 ? c.cePg1InterestExp : c.cePg1Interest);
    // All the Form 8283 documents plus the contributions statement, joined; either may be absent.
    Xml1120FormRef(*this, Xml1120FormJoinIds({GetAllScheduleDocIDs(u"IRS8283"_s),
                                  GetScheduleDocID(u"CharitableContriStatement"_s)}));
    AddIt(u"CharitableContributionsTotAmt"_s, c.cePg1Charitable);
    // Only the 4562 document named "Return" is referenced here.
    Xml1120FormRef(*this, GetScheduleDocIDNamed(u"IRS4562"_s, u"Return"_s));
    // Line 20 is the depreciation not claimed on Form 1125-A.
    AddIt(u"DepreciationAmt"_s, c.cePg1Depreciation);
    Xml1120FormAmounts(*this, c,
                 {{u"DepletionAmt", &TDmCClc::cePg1Depletion},
                  {u"AdvertisingAmt", &TDmCClc::cePg1Advertising},
                  {u"PensionProfitSharingPlansAmt", &TDmCClc::cePg1Pension},
                  {u"EmployeeBenefitProgramAmt", &TDmCClc::cePg1EmpBenefit}});
    if (year > 2022) {
        Xml1120FormRef(*this, GetScheduleDocIDNamed(u"IRS7205"_s, u"Return"_s));
        AddIt(u"EnergyEffcntCmrclBldgDedAmt"_s, c.cePg17205);
    }
    Xml1120FormRef(*this, GetScheduleDocID(u"ItemizedOtherDeductionSchedule"_s));
    AddIt(u"OtherDeductionsAmt"_s, c.cePg1OtherDed);
    Xml1120FormAmounts(*this, c,
                 {{u"TotalDeductionAmt", &TDmCClc::cePg1TotDed},
                  {u"TaxableIncomeBfrNOLSpclDedAmt", &TDmCClc::cePg1BeforeNetOpLoss},
                  {u"NetOperatingLossDeductionAmt", &TDmCClc::cePg1NetOpLoss},
                  {u"TotalSpecialDeductionsAmt", &TDmCClc::cePg1SpecialDed},
                  {u"TotalNOLSpecialDeductionAmt", &TDmCClc::cePg1TotSpecialDed},
                  {u"TaxableIncomeAmt", &TDmCClc::cePg1TaxableIncome},
                  {u"TotalTaxAmt", &TDmCClc::cePg1Tax}});
    // The section 965 amount goes out only for years up to 2020, taken from the Schedule J
    // override.
    if (year <= 2020)
        AddIt(u"NetSection965TaxLiabPaidAmt"_s, c.ceSchJ965BTaxLiabOvr);
    AddIt(u"TotalPaymentsAndCreditsAmt"_s, c.cePg1Payments);
    // Form 2220 is referenced and flagged only when the penalty is positive; a zero or negative
    // penalty leaves both off.
    if (Xml1120Amount(c.cePg1Penalty) > 0) {
        Xml1120FormRef(*this, GetScheduleDocID(u"IRS2220"_s));
        CheckYes(u"Form2220AttachedInd"_s, true);
    }
    AddIt(u"EsPenaltyAmt"_s, c.cePg1Penalty);
    // The tax due wins: a return never says both that it owes and that it
    // overpaid.
    if (Xml1120Amount(c.cePg1TaxDue) > 0) {
        AddIt(u"BalanceDueAmt"_s, c.cePg1TaxDue);
    } else if (Xml1120Amount(c.cePg1Overpayment) > 0) {
        // The overpayment, the part credited to estimated tax and the refund are grouped; when
        // neither the tax due nor the overpayment is positive, neither a balance due nor this
        // group is written.
        StartElement(u"OverpaymentSection"_s);
        AddIt(u"OverpaymentAmt"_s, c.cePg1Overpayment);
        AddIt(u"AppliedToEsTaxAmt"_s, c.cePg1Credited);
        AddIt(u"RefundAmt"_s, c.cePg1Refund);
        EndElement(u"OverpaymentSection"_s);
    }
}

// Runs the page 1 edits and returns whatever the shared error object reports afterwards.
bool TIRS1120Main::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    const TDmCClc& c = *DmCClc;
    const int year = Xml1120Year(*this);
    TQoformInfo* pg1 = Xml1120CheckedPage(errors, &TCDescriptors::InputPg1);
    // Every edit raised through this lambda is tied to the page 1 input screen, which may be null.
    const auto fatal = [&](const char16_t* control, const QString& text) {
        errors.AddFatal(pg1, QString::fromUtf16(control), text);
    };

    // Only when Schedule L is attached; this edit is posted against the balance sheet page rather
    // than page 1.
    if (IsAttachedTag(u"IRS1120ScheduleL"_s) && Xml1120Amount(c.cePg1TotAssets) != Xml1120Amount(c.cePg4TotAssetsD))
        errors.AddFatal(Xml1120Page(&TCDescriptors::InputBalSheet), u"SEdit74"_s,
                        u"Page 1, line D must equal to Schedule L, line 15d"_s);

    // The attachment edit and the matching edit are separate and can both fire under SEdit10.
    const qint64 capGain = Xml1120Amount(c.cePg1CGNetInc);
    if (capGain != 0 && !IsAttachedTag(u"IRS1120ScheduleD"_s))
        fatal(u"SEdit10", u"If Page 1, line 8 is not zero then Schedule D must be attached"_s);
    // Schedule D's line is named 18 before 2021 and 18h from 2021.
    if (DmSchD && capGain != Xml1120Amount(DmSchD->ce1120DNetCapGain))
        fatal(u"SEdit10", year < 2021 ? u"Page 1, line 8 must equal to Schedule D, line 18"_s
                                      : u"Page 1, line 8 must equal to Schedule D, line 18h"_s);

    const qint64 ordinary = Xml1120Amount(c.cePg1NetGain4797II);
    if (ordinary != 0 && !IsAttachedTag(u"IRS4797"_s))
        fatal(u"SEdit11", u"If Page 1, line 9 has a non-zero value then Form 4797 must be attached"_s);
    // Compared only when the Form 4797 data exists; a missing Form 4797 alone raises only the
    // attachment edit above.
    if (Dm4797 && ordinary != Xml1120Amount(Dm4797->ce4797OrdinaryGain))
        fatal(u"SEdit11", u"Page 1, line 9 must equal Form 4797, line 17"_s);

    // An override of the depreciation or amortization means the figure on
    // line 20 is not the one the register's Form 4562 carries, and that form
    // is left out of the return: the preparer is told why it is missing.
    const bool typedOver = Xml1120Amount(c.ceDEDZazOvr) != 0 || Xml1120Amount(c.ceDEDAmortOvr) != 0;
    if (Xml1120Amount(c.cePg1Depreciation) != 0 &&
        (typedOver || (GetScheduleDocIDNamed(u"IRS4562"_s, u"Return"_s).isEmpty() &&
                       GetScheduleDocIDNamed(u"IRS4562"_s, u"Summary"_s).isEmpty())))
        fatal(u"SEdit24", typedOver ? u"If Page 1, line 20 is non-zero then Form 4562 must be attached: the "
                                      u"depreciation register's Form 4562 goes with the return only while its "
                                      u"depreciation and amortization are not typed over"_s
                                    : u"If Page 1, line 20 is non-zero then Form 4562 must be attached"_s);

    if (Xml1120Amount(c.cePg1SpecialDed) != 0 && Xml1120Amount(c.cePg1SpecialDed) != Xml1120Amount(c.cePg2CDedTot))
        fatal(u"SEdit32", u"Page 1, line 29b must equal Schedule C, line 24"_s);
    if (Xml1120Amount(c.cePg1Tax) != Xml1120Amount(c.cePg3JTotTax))
        fatal(u"SEdit35", u"Page 1, line 31 must equal to Schedule J, line 11"_s);

    const qint64 penalty = Xml1120Amount(c.cePg1Penalty);
    if (penalty != 0) {
        // Once Form 2220 is attached, its override is the figure to match when filled in,
        // otherwise its calculated penalty.
        if (!IsAttachedTag(u"IRS2220"_s))
            fatal(u"SEdit44", u"If Page 1, line 34 is non-zero then Form 2220 must be attached"_s);
        else if (Dm2220 && penalty != Xml1120Amount(Dm2220->ce2220PenaltyOvr->IsEmpty() ? Dm2220->ce2220PenaltyClc
                                                                                   : Dm2220->ce2220PenaltyOvr))
            fatal(u"SEdit44", u"Page 1, line 34 must equal Form 2220, line 38 when Form 2220 is attached"_s);
    }

    // For example, tax 10000, no 965 amount, penalty 200: owed is 10200; payments of 8000 require
    // a tax due of 2200, payments of 12000 an overpayment of 1800, and payments equal to 10200
    // trigger neither edit.
    const qint64 owed = Xml1120Amount(c.cePg1Tax) + Xml1120Amount(c.ceSchJ965BTaxLiabOvr) + penalty;
    const qint64 payments = Xml1120Amount(c.cePg1Payments);
    if (payments < owed && Xml1120Amount(c.cePg1TaxDue) != owed - payments)
        fatal(u"SEdit45", u"Page 1, Line 35, \"Amount owed\" is not equal to Line 31 + Line 34 - Line 33"_s);
    if (owed < payments && Xml1120Amount(c.cePg1Overpayment) != payments - owed)
        fatal(u"SEdit46", u"Page 1, Line 36, Overpayment is not equal to Line 33 - Line 31 - Line 34"_s);
    return errors.HasErrors();
}
