#include "modules/corp/efile/Xml1120Header.h"

#include "host/app/FirmInfo.h"
#include "host/app/TaxInterface.h"
#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsTypes.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/fedforms/efile/FedXml.h"
#include "host/fedforms/efile/FedXmlHeader.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString X1120H_Text(const ICalcElement* e) { return e ? e->Text() : QString(); }
bool X1120H_Blank(const QString& text) { return text.trimmed().isEmpty(); }

THeaderFiler X1120H_Filer()
{
    THeaderFiler f;
    if (const TDmCClc* c = DmCClc) {
        f.Name = X1120H_Text(c->cePg1Name);
        f.Name2 = X1120H_Text(c->cePg1Name2);
        f.EIN = X1120H_Text(c->cePg1EIN);
        f.Address = X1120H_Text(c->cePg1Addr);
        f.City = X1120H_Text(c->ceGenCity);
        f.State = X1120H_Text(c->ceGenState);
        f.Zip = X1120H_Text(c->ceGenZip);
        f.ForeignProvince = X1120H_Text(c->ceGenForeignProvince);
        f.ForeignCountry = X1120H_Text(c->ceGenForeignCountry);
        f.ForeignZip = X1120H_Text(c->ceGenForeignZip);
        f.Begin = c->dtFYBegin;
        f.End = c->dtFYEnd;
    }
    return f;
}

// An SSN in place of a PTIN: nine digits and no "P". The IRS still takes
// one (the general information warns of it).
bool X1120H_IsSSN(const QString& number)
{
    return !number.contains(u'P', Qt::CaseInsensitive) && IrsDigits(number).size() == 9;
}

// The paid preparer the return names: the preparer record of page 1's
// number (the one its paid-preparer block is filled from), under the
// number the return gives. None for a return without a number (prepared by
// the corporation itself) or a record that prints no paid preparer.
struct X1120H_Preparer {
    std::unique_ptr<TFirmInfo> LookedUp;
    TFirmInfo Record;
    QString FirmName;
    bool Paid = false;
};

std::unique_ptr<X1120H_Preparer> X1120H_PaidPreparer()
{
    auto p = std::make_unique<X1120H_Preparer>();
    const QString number = DmCClc ? X1120H_Text(DmCClc->cePg1PrepSSN).trimmed() : QString();
    if (number.isEmpty() || !TaxApi)
        return p;
    const TFirmInfo* record = TaxApi->PreparerOfPTIN(number, p->LookedUp);
    if (!record || !record->PrintPreparer)
        return p;
    p->Record = *record;
    if (X1120H_IsSSN(number)) {
        p->Record.SSN = number;
        p->Record.PTIN.clear();
    } else {
        p->Record.PTIN = number;
    }
    p->FirmName = record->UseAltFirmName && !X1120H_Blank(record->AltFirmName) ? record->AltFirmName
                                                                                : record->FirmName;
    p->Paid = true;
    return p;
}

// The e-mail the preparer is reached at: the firm's sender address, when
// the preparer is the one transmitting.
QString X1120H_PreparerEMail(const TFirmInfo& preparer)
{
    const TPrepAndERO* firm = CurrentPrepAndERO();
    return firm && !X1120H_Blank(preparer.PTIN) && firm->PTIN.trimmed() == preparer.PTIN.trimmed() ? firm->EMail
                                                                                                   : QString();
}

}  // namespace

int Txml1120Header::Year() const
{
    const TxmlReturn* r = GetxmlReturn();
    return r ? r->ReturnYear() : (DmCClc ? DmCClc->ReturnYear() : 0);
}

bool Txml1120Header::Has8453() const { return HasPDFAttachment(ReturnID, u"8453 Signature Document"_s); }

void Txml1120Header::AddOtherFormLevelAttributes()
{
    // The documents the return data holds, the PDFs the program made for
    // the return among them; a header written alone counts the list's.
    const TxmlReturn* r = GetxmlReturn();
    const auto* pdfs = r ? r->FindClassInstance<TxmBinaryAttachment>() : nullptr;
    AddAttr(u"binaryAttachmentCnt"_s,
            QString::number(pdfs ? pdfs->DocumentCount() : BinaryAttachmentCount(ReturnID)));
}

void Txml1120Header::GenXML()
{
    const THeaderFiler filer = X1120H_Filer();
    const std::unique_ptr<X1120H_Preparer> preparer = X1120H_PaidPreparer();
    const bool signed8453 = Has8453();
    const int year = Year();

    AddElement(u"ReturnTs"_s, IrsTimestamp());
    AddDate(u"TaxPeriodEndDt"_s, filer.End);
    if (preparer->Paid)
        WritePreparerFirmGrp(*this, preparer->FirmName, preparer->Record);
    AddIt(u"SoftwareId"_s, SoftwareId(ReturnID));
    YesOrNo(u"MultSoftwarePackagesUsedInd"_s, false);
    WriteOriginatorGrp(*this, u"ERO"_s, !signed8453);
    WriteSignatureOption(*this, signed8453);
    AddIt(u"ReturnTypeCd"_s, ReturnID);
    AddDate(u"TaxPeriodBeginDt"_s, filer.Begin);
    WriteHeaderFiler(*this, filer, nullptr);
    WriteBusinessOfficerGrp(*this, true, preparer->Paid ? &IRSDiscuss : nullptr);
    if (preparer->Paid)
        WritePreparerPersonGrp(*this, preparer->Record, X1120H_PreparerEMail(preparer->Record),
                               HeaderPreparationDate(year));
    if (year > 2021)
        WriteFilingSecurity(*this);
    AddIt(u"TaxYr"_s, QString::number(year));
}

bool Txml1120Header::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    const QString setup = u"Setup menu | efile dialog"_s;
    const std::unique_ptr<X1120H_Preparer> preparer = X1120H_PaidPreparer();
    errors.SetScreen(setup);
    SetKeptHeaderIPAddress({});
    if (!errors.Diagnostics()) {
        FetchHeaderIPAddress(errors);
        CheckHeaderOfficer(errors);
        const TPrepAndERO* firm = CurrentPrepAndERO();
        CheckHeaderEFIN(errors, FirmEFIN(), FirmPIN());
        if (!firm && !preparer->Paid)
            errors.AddFatal(u"Preparer information is not assigned"_s);
        errors.AddMissing(setup);
        if (preparer->Paid)
            CheckPaidPreparer(errors, preparer->Record, preparer->FirmName, IRSDiscuss, DemoType, true);
    }
    CheckHeaderOfficerNameAndTitle(errors, setup);
    // The filer's name and EIN the header writes are the general
    // information's, checked there once (T1120xmlReturn::ErrorInGenInfo).
    return errors.HasErrors();
}
