#include "modules/corp/efile/Xml1120SchB.h"

#include "modules/corp/efile/Xml1120M3Stmts.h"

#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"

using namespace Qt::StringLiterals;

bool TIRS1120SchB::Needed() { return TCDescriptors::InputM3Part1GetInUse(); }

void TIRS1120SchB::GenXML()
{
    const TDmCClc& c = *DmCClc;
    AddBusName(u"FilerBusinessName"_s, c.cePg1Name);
    Xml1120FilerEIN(*this, c.cePg1EIN);
    const std::pair<const char16_t*, TCalcElement* TDmCClc::*> answers[] = {
        {u"AllocationReflectCorpPrtshpInd", &TDmCClc::ceM3DisproRatio},
        {u"CorpSellIntIntngblAstToPrsnInd", &TDmCClc::ceM3SellSec267},
        {u"CorpAcqIntrestIntngblAssetInd", &TDmCClc::ceM3AcquireSec267},
        {u"CorpEnterCostSharingAgrmtInd", &TDmCClc::ceM3Form5471a},
        {u"CorpPartcpCostSharingAgrmtInd", &TDmCClc::ceM3Form5471b},
        {u"ChangeInAccountingPrincipleInd", &TDmCClc::ceM3AcctPrincipleChg},
        {u"ChangeInMethodOfAccountingInd", &TDmCClc::ceM3AcctMethodChg},
        {u"VoluntaryEmplBenefAssocTrInd", &TDmCClc::ceM3VEBA},
        {u"CorpUseVariedAllocnMthdCostInd", &TDmCClc::ceM3AllocationMethod},
        {u"TreatIndrCostAsMxdSrvcCostInd", &TDmCClc::ceM3MixedService},
        {u"CorpSectTakeContriNonShrInd", &TDmCClc::ceM3Sec118},
    };
    for (const auto& [name, member] : answers)
        YesOrNo(QString::fromUtf16(name), c.*member);
}
