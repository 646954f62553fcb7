#include "modules/exempt/efile/Xml990Header.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsTypes.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/fedforms/efile/FedXml.h"
#include "host/fedforms/efile/FedXmlHeader.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/util/Exceptions.h"
#include "host/webservice/WsEFileInfo.h"
#include "host/webservice/WsMEFReturn.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/XmlElementReads.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

using XmlReads::TextOf;

using XmlReads::Blank;

// The signing officer's first and last names: those given for signing when
// both are, else the officer's; whether they are the officer's.
struct TSigningName {
    QString First, Last;
    bool Officer = false;
};

TSigningName SigningName(const QString& officerFirst, const QString& officerLast)
{
    TSigningName name{TextOf(DmFed->ceEFSignFirst), TextOf(DmFed->ceEFSignLast)};
    if (Blank(name.First) || Blank(name.Last))
        name = {officerFirst, officerLast, true};
    return name;
}

// The paid preparer is reported only for a return that names one: a return
// whose general information holds no preparer's number was prepared by the
// organization itself, and its printed page leaves the preparer's part blank
// too, whoever is signed in.
bool ReportsPaidPreparer(const TPrepAndERO* firm, const TDmNClc* n)
{
    return firm && !firm->NoPaidPreparer && (!n || n->NamesPaidPreparer());
}

}  // namespace

// ------------------------------------------------------------------ filer

TDmNClc* ReturnNClc(const TxmForm* section)
{
    if (auto* n = section ? dynamic_cast<TDmNClc*>(section->DataModule()) : nullptr)
        return n;
    return DmNClc;
}

T990Filer Read990Filer()
{
    T990Filer f;
    if (DmFed) {
        const TGenInfo& g = DmFed->GenInfo;
        f.Name = g.Name;
        f.Name2 = g.Name2;
        f.EIN = g.EIN;
        f.Address = g.Address;
        f.City = g.City;
        f.State = g.State;
        f.Zip = g.Zip;
        f.ForeignProvince = g.ForeignProvince;
        f.ForeignCountry = g.ForeignCountry;
        f.ForeignZip = g.ForeignZip;
        f.Begin = g.FYBegin;
        f.End = g.FYEnd;
    }
    // A part the federal forms were not handed yet (the return's dates reach
    // them with its recalculation) is the return's own: a header without the
    // filer or the period would only come back from the IRS.
    if (const TDmNClc* n = DmNClc) {
        if (Blank(f.Name) && Blank(f.EIN)) {
            f.Name = n->ceGenName->Text();
            f.Name2.clear();
            f.EIN = n->ceGenEIN->Text();
        }
        if (Blank(f.Address) && Blank(f.City) && Blank(f.State) && Blank(f.Zip)) {
            f.Address = n->ceGenAddr->Text();
            f.City = n->ceGenCity->Text();
            f.State = n->ceGenState->Text();
            f.Zip = n->ceGenZip->Text();
            f.ForeignProvince = n->ceGenForeignProvince->Text();
            f.ForeignCountry = n->ceGenForeignCountry->Text();
            f.ForeignZip = n->ceGenForeignZip->Text();
        }
        if (!f.Begin.isValid() && !f.End.isValid()) {
            f.Begin = n->ceFYBegin->AsDate();
            f.End = n->ceFYEnd->AsDate();
        }
    }
    return f;
}

// ----------------------------------------------------------------- header

QString Txml990Header::KeptIPAddress() { return KeptHeaderIPAddress(); }

void Txml990Header::SetKeptIPAddress(const QString& address) { SetKeptHeaderIPAddress(address); }

int Txml990Header::Year() const
{
    const TxmlReturn* r = GetxmlReturn();
    return r ? r->ReturnYear() : 0;
}

bool Txml990Header::HasSigningOfficer() const
{
    return ReturnID == u"990"_s || ReturnID == u"990EZ"_s || ReturnID == u"990T"_s;
}

bool Txml990Header::Has8453() const
{
    if (Is8868())
        return false;
    return HasPDFAttachment(ReturnID == u"990T"_s ? u"990T"_s : u"990"_s, u"8453 Signature Document"_s);
}

void Txml990Header::AddOtherFormLevelAttributes()
{
    if (Is990N())
        return;
    const QString prog = Is8868() ? u"8868"_s : ReturnID == u"990T"_s ? u"990T"_s : u"990"_s;
    AddAttr(u"binaryAttachmentCnt"_s, QString::number(BinaryAttachmentCount(prog)));
}

QString Txml990Header::PreparationDate() const { return HeaderPreparationDate(Year()); }

void Txml990Header::GenXML()
{
    const T990Filer filer = Read990Filer();
    const TPrepAndERO* firm = CurrentPrepAndERO();
    const TDmNClc* n = ReturnNClc(this);
    const bool has8453 = Has8453();
    const int year = Year();

    AddElement(u"ReturnTs"_s, IrsTimestamp());
    if (Is8868From2023()) {
        AddIt(u"TaxYr"_s, QString::number(year));
        // The extension's period is the one its e-file information was made
        // for; without one, the return's own.
        QDate begin = filer.Begin, end = filer.End;
        if (auto* mef = dynamic_cast<TxmlMEFReturn*>(GetxmlReturn()))
            if (IMEFEFileInfo* info = mef->EFileInfo()) {
                if (info->TaxPeriodBegin().isValid())
                    begin = info->TaxPeriodBegin();
                if (info->TaxPeriodEnd().isValid())
                    end = info->TaxPeriodEnd();
            }
        AddDate(u"TaxPeriodBeginDt"_s, begin);
        AddDate(u"TaxPeriodEndDt"_s, end);
    } else {
        AddDate(u"TaxPeriodEndDt"_s, filer.End);
    }

    // The preparer's firm only when its address is complete: the group
    // requires name and address.
    if (!Is8868() && !Is990N() && firm)
        WritePreparerFirmGrp(*this, firm->FirmName, *firm);

    AddIt(u"SoftwareId"_s, SoftwareId(ReturnID == u"990T"_s ? u"990T"_s : u"990"_s));
    if (!Is8868())
        YesOrNo(u"MultSoftwarePackagesUsedInd"_s, false);

    WriteOriginatorGrp(*this, Is990N() ? u"OnlineFiler"_s : u"ERO"_s, !Is990N() && !has8453);
    if (!Is990N())
        WriteSignatureOption(*this, has8453);
    AddIt(u"ReturnTypeCd"_s, ReturnID);
    if (!Is8868From2023())
        AddDate(u"TaxPeriodBeginDt"_s, filer.Begin);

    WriteHeaderFiler(*this, filer, !Is8868() && n ? n->ceGenPhone : nullptr);

    const QString officerFirst = DmFed ? TextOf(DmFed->ceEFOfficerFirst) : QString();
    const QString officerLast = DmFed ? TextOf(DmFed->ceEFOfficerLast) : QString();
    if (!Is990N())
        WriteBusinessOfficerGrp(*this, !Is8868(), !Is8868() && n && n->NamesPaidPreparer() ? &IRSDiscuss : nullptr);

    if (HasSigningOfficer() && DmFed) {
        const TSigningName signing = SigningName(officerFirst, officerLast);
        if (!Blank(signing.First) || !Blank(signing.Last)) {
            StartElement(u"SigningOfficerGrp"_s);
            StartElement(u"PersonFullName"_s);
            AddPerson(u"PersonFirstNm"_s, signing.First.trimmed());
            AddPerson(u"PersonLastNm"_s, signing.Last.trimmed());
            EndElement(u"PersonFullName"_s);
            AddIt(u"SSN"_s, DmFed->ceEFSignSSN);
            EndElement(u"SigningOfficerGrp"_s);
        }
    }

    if (!Is8868() && !Is990N() && year > 2021 && DmFed)
        YesOrNo(u"IRSResponsiblePrtyInfoCurrInd"_s, DmFed->ceEFIRSRespParty);

    if (!Is8868() && ReportsPaidPreparer(firm, n) && !Blank(firm->PTIN))
        WritePreparerPersonGrp(*this, *firm, firm->EMail, PreparationDate());

    if (!Is8868() && year > 2021)
        WriteFilingSecurity(*this);

    if (!Is8868From2023())
        AddIt(u"TaxYr"_s, QString::number(year));
}

bool Txml990Header::CheckForErrors()
{
    TErrorEntry* errors = GetErrorObj();
    const QString screen = u"Setup menu | efile dialog"_s;
    errors->SetScreen(screen);

    SetKeptHeaderIPAddress({});
    if (!errors->Diagnostics()) {
        FetchHeaderIPAddress(*errors);
        if (HasSigningOfficer() && DmFed &&
            Blank(TextOf(DmFed->ceEFSignFirst)) != Blank(TextOf(DmFed->ceEFSignLast)))
            errors->AddFatal(u"Signing officer name is incomplete on the "_s);
        CheckHeaderOfficer(*errors);
        if (Read990Filer().EINAppliedFor())
            errors->AddFatal(DemoType, u"QoFEIN"_s, u"Can not Efile with Applied For EIN"_s);
        errors->AddMissing(screen);
        ErrorInPreparer();
    }
    CheckOfficerNames(screen);
    // The organization's name as the header writes it: a name the IRS cannot
    // take stops the e-file, one it takes changed is shown as it goes out.
    const T990Filer filer = Read990Filer();
    errors->SetScreen(u"General information screen"_s);
    errors->CheckBusinessName(DemoType, u"QoCorpName"_s, u"Name of organization"_s, filer.Name, filer.Name2);
    return errors->HasErrors();
}

// The officer's names as the header writes them: the whole name (the 990-N
// writes the same), and the signing officer's first and last names, each in
// its own IRS type.
void Txml990Header::CheckOfficerNames(const QString& screen)
{
    if (!DmFed)
        return;
    TErrorEntry* errors = GetErrorObj();
    CheckHeaderOfficerNameAndTitle(*errors, screen);
    if (!HasSigningOfficer())
        return;
    const TSigningName signing = SigningName(TextOf(DmFed->ceEFOfficerFirst), TextOf(DmFed->ceEFOfficerLast));
    const QString who = screen + (signing.Officer ? u", Officer "_s : u", Signing officer "_s);
    const QString edit = signing.Officer ? u"edOfficer"_s : u"edSign"_s;
    errors->CheckPersonNameInDialog(GetEfileSetupDlgClassName(), edit + u"First"_s, who + u"first name"_s,
                                    signing.First, TPersonNameType::FirstOrLast);
    errors->CheckPersonNameInDialog(GetEfileSetupDlgClassName(), edit + u"Last"_s, who + u"last name"_s,
                                    signing.Last, TPersonNameType::FirstOrLast);
}

void Txml990Header::CheckEFIN(const QString& efin, const QString& pin)
{
    CheckHeaderEFIN(*GetErrorObj(), efin, pin);
}

bool Txml990Header::ErrorInPreparer()
{
    TErrorEntry* errors = GetErrorObj();
    if (Is8868()) {
        const QString screen = u"efile menu | efile form 8868 dialog"_s;
        errors->SetScreen(screen);
        CheckEFIN(FirmsOwnEFIN(), FirmsOwnPIN());
        errors->AddMissing(screen);
        return errors->HasErrors();
    }
    const TPrepAndERO* firm = CurrentPrepAndERO();
    if (!firm) {
        errors->AddFatal(u"Preparer information is not assigned"_s);
        return errors->HasErrors();
    }
    const QString screen = u"Setup menu | efile dialog"_s;
    errors->SetScreen(screen);
    CheckEFIN(firm->EFIN, firm->PIN);
    if (!ReportsPaidPreparer(firm, ReturnNClc(this))) {
        // The signed-in preparer is paid but this return names no preparer:
        // it goes as self-prepared, which the preparer must know.
        if (!firm->NoPaidPreparer)
            errors->AddWarning(DemoType, u"qoPreparerSSN"_s,
                               u"The return names no paid preparer's PTIN (General Information, Preparer): "
                               "the paid preparer is left out of the return as for a self-prepared return"_s);
        errors->AddMissing(screen);
        return errors->HasErrors();
    }
    CheckPaidPreparer(*errors, *firm, firm->FirmName, IRSDiscuss, DemoType);
    errors->AddMissing(screen);
    return errors->HasErrors();
}
