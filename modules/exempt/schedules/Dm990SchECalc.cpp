/*
 * Builds the Schedule E data module: one simple record, "SCHEDULEE$", of eighteen answer elements,
 * registered as a schedule module whose hook into the main module does nothing. The constructor
 * builds the calc layer and claims the global pointer if it is free, and the destructor releases
 * it. Questions pairs each form line with its element. The four predicates read those elements to
 * decide which explanations are asked for. InputSchEGetInUse reads only the main module.
 */
#include "modules/exempt/schedules/Dm990SchECalc.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/SchModules.h"

using namespace Qt::StringLiterals;
using namespace CalcDef;

TDm990SchE* Dm990SchE = nullptr;

// Passes the member's own name as a string together with its address, so each element is listed
// under the same name as the member it fills.
#define EL(name) El(QStringLiteral(#name), &name)

namespace {

bool No(const TCalcElement* answer) { return answer->Text() == u"N"; }

const TScheduleModuleRegistrar RegisteredDm990SchE(ScheduleModule(u"Dm990SchE"_s, Dm990SchE,
    // Nothing to plug in: the core computes nothing of Schedule E and its
    // answers roll over as they are.
    [](TDmNClc&) {}));

}  // namespace

TDm990SchE::TDm990SchE() : TControlledDataModule(u"Dm990SchE"_s)
{
    InitializeCalcComponent();
    // The first instance wins; a later one leaves the global pointing at the first.
    if (!Dm990SchE)
        Dm990SchE = this;
}

TDm990SchE::~TDm990SchE()
{
    // Clears the global only when this instance owns it, so destroying a second module leaves the
    // first one reachable.
    if (Dm990SchE == this)
        Dm990SchE = nullptr;
}

void TDm990SchE::InitializeCalcComponent()
{
    CalcLayer->Build({
        Nul(u"Loose_Headers"_s, {
            Simple(u"SCHEDULEE$"_s, u"ioSchE"_s, &ioSchE, {
                EL(ceENoDscrmPolcyYN), EL(ceENoDscrmWritnYN), EL(ceENoDscrmMediaPubYN), EL(ceERecRaclDemogrYN),
                EL(ceERecRaclFinAwrdYN), EL(ceECpyWrittenPubsYN), EL(ceECpyMatrlSolcitYN), EL(ceEOrgDscrmStudYN),
                EL(ceEOrgDscrmAdmissYN), EL(ceEOrgDscrmEmployYN), EL(ceEOrgDscrmScholFinYN),
                EL(ceEOrgDscrmEdPolicyYN), EL(ceEOrgDscrmUseFacilYN), EL(ceEOrgDscrmAthltProgYN),
                EL(ceEOrgDscrmOthrXcurYN), EL(ceEOrgRecvGovFinAidYN), EL(ceEGovFinAidRevokSuspYN),
                EL(ceEOrgCertComplyYN)}),
        }),
    });
}

std::vector<TDm990SchE::TQuestion> TDm990SchE::Questions() const
{
    return {{u"1"_s, ceENoDscrmPolcyYN},      {u"2"_s, ceENoDscrmWritnYN},       {u"3"_s, ceENoDscrmMediaPubYN},
            {u"4a"_s, ceERecRaclDemogrYN},    {u"4b"_s, ceERecRaclFinAwrdYN},    {u"4c"_s, ceECpyWrittenPubsYN},
            {u"4d"_s, ceECpyMatrlSolcitYN},   {u"5a"_s, ceEOrgDscrmStudYN},      {u"5b"_s, ceEOrgDscrmAdmissYN},
            {u"5c"_s, ceEOrgDscrmEmployYN},   {u"5d"_s, ceEOrgDscrmScholFinYN},  {u"5e"_s, ceEOrgDscrmEdPolicyYN},
            {u"5f"_s, ceEOrgDscrmUseFacilYN}, {u"5g"_s, ceEOrgDscrmAthltProgYN}, {u"5h"_s, ceEOrgDscrmOthrXcurYN},
            {u"6a"_s, ceEOrgRecvGovFinAidYN}, {u"6b"_s, ceEGovFinAidRevokSuspYN}, {u"7"_s, ceEOrgCertComplyYN}};
}

bool TDm990SchE::InputSchEGetInUse()
{
    // A missing main module yields false before any dereference; otherwise both the status
    // (section 501(c)(3) or 4947) and the school answer must hold, e.g. 501(c)(4) with a school is
    // out.
    return DmNClc && (DmNClc->IsC3() || DmNClc->Is4947()) && DmNClc->cersSchool->AsBoolean();
}

bool TDm990SchE::RecordsNotKept() const
{
    // Any single "N" among 4a to 4d is enough; blanks among them do not count.
    return No(ceERecRaclDemogrYN) || No(ceERecRaclFinAwrdYN) || No(ceECpyWrittenPubsYN) || No(ceECpyMatrlSolcitYN);
}

bool TDm990SchE::Discriminates() const
{
    // Returns at the first Yes among 5a to 5h, and false when all eight are blank or No.
    for (const TCalcElement* answer : {ceEOrgDscrmStudYN, ceEOrgDscrmAdmissYN, ceEOrgDscrmEmployYN,
                                       ceEOrgDscrmScholFinYN, ceEOrgDscrmEdPolicyYN, ceEOrgDscrmUseFacilYN,
                                       ceEOrgDscrmAthltProgYN, ceEOrgDscrmOthrXcurYN})
        if (answer->AsBoolean())
            return true;
    return false;
}

bool TDm990SchE::GovernmentAid() const
{
    return ceEOrgRecvGovFinAidYN->AsBoolean() || ceEGovFinAidRevokSuspYN->AsBoolean();
}

bool TDm990SchE::NotCompliant() const { return No(ceEOrgCertComplyYN); }
