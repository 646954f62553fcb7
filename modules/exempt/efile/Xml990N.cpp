#include "modules/exempt/efile/Xml990N.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990Common.h"
#include "modules/exempt/efile/Xml990Header.h"
#include "modules/exempt/efile/XmlElementReads.h"
#include "modules/exempt/module/NDescriptors.h"

using namespace Qt::StringLiterals;

namespace {

using XmlReads::TextOf;

}  // namespace

bool TIRS990NMain::CheckForErrors()
{
    TErrorEntry* errors = GetErrorObj();
    const TDmNClc* n = ReturnNClc(this);
    if (!n || !n->ce990NQualifies->AsBoolean())
        errors->AddFatal(u"You must check the box that indicates your gross receipts are less than or equal to "
                         "$50,000"_s);
    if (!n)
        return errors->HasErrors();
    // The gross receipts of the years the preparer listed decide whether they
    // are normally $50,000 or less (the first year's up to $75,000).
    if (n->ceGenRecTest->Text() == u"Yes") {
        int oneYear = 0;
        int normally = 0;
        TDmNClc::GetGRAvgThresholds(oneYear, normally);
        errors->SetScreen(u"General Info - 990-EZ screen"_s);
        errors->AddWarning(NForms ? NForms->GenInfoZ : nullptr, u"SEdit16"_s,
                           u"The gross receipts of the years entered average "_s +
                               ShownDollars(Dollars(n->ceGenGrossRecAvg)) +
                               u": a 990-N may be filed only when gross receipts are normally $"_s +
                               ShownDollars(normally) + u" or less"_s);
    }
    return errors->HasErrors();
}

void TIRS990NMain::GenXML()
{
    const TDmNClc* n = ReturnNClc(this);
    if (!n)
        return;
    CheckYes(u"FinalReturnInd"_s, n->ceGenFinalRet->AsBoolean());
    CheckYes(u"GrossReceiptsLimitInd"_s, n->ce990NQualifies->AsBoolean());
    AddBusName(u"DoingBusinessAsName"_s, n->ceGenName2);
    AddIt(u"WebsiteAddressTxt"_s, n->ceGenWebSite);
    if (DmFed)
        AddPerson(u"PersonNm"_s, (TextOf(DmFed->ceEFOfficerFirst).trimmed() + u' ' +
                                  TextOf(DmFed->ceEFOfficerLast).trimmed()).trimmed());
    AddAddressGrp(u"USAddress"_s, u"ForeignAddress"_s, n->ceGenAddr->Text(), n->ceGenCity->Text(),
                  n->ceGenState->Text(), n->ceGenZip->Text(), n->ceGenForeignProvince->Text(),
                  n->ceGenForeignCountry->Text(), n->ceGenForeignZip->Text());
}
