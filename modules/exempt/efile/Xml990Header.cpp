#include "modules/exempt/efile/Xml990Header.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsTypes.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/fedforms/efile/FedXml.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/util/Exceptions.h"
#include "host/webservice/WsEFileInfo.h"
#include "host/webservice/WsMEFReturn.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/XmlElementReads.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

// Shared by every header made between the checks and the writing.
QString KeptIP;

using XmlReads::TextOf;

using XmlReads::Blank;

bool HasDigit(const QString& text)
{
    for (const QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

using XmlReads::PinIsNumberNotZero;

QString JoinName(const QString& first, const QString& last)
{
    return (first.trimmed() + u' ' + last.trimmed()).trimmed();
}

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

// Printable ASCII only: the title type allows nothing else.
QString PrintableTitle(const QString& title)
{
    QString out;
    for (const QChar c : title)
        if (c >= u' ' && c <= u'~')
            out.append(c);
    return out;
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

bool T990Filer::EINAppliedFor() const { return EIN.trimmed().compare(u"Appld For"_s, Qt::CaseInsensitive) == 0; }

bool T990Filer::Foreign() const { return State.trimmed().compare(u"OC"_s, Qt::CaseInsensitive) == 0; }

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

QString FirmEFIN()
{
    if (const TPrepAndERO* firm = CurrentPrepAndERO())
        return firm->EFIN;
    return HostEFIN();
}

QString FirmPIN()
{
    if (const TPrepAndERO* firm = CurrentPrepAndERO())
        return firm->PIN;
    return HostPIN();
}

// ----------------------------------------------------------------- header

QString Txml990Header::KeptIPAddress() { return KeptIP; }

void Txml990Header::SetKeptIPAddress(const QString& address) { KeptIP = address; }

void Txml990Header::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    auto* params = dynamic_cast<TxmlFreeMe1120Hdr*>(dataObject.get());
    if (!params)
        throw Exception(u"990/8868 Header needs a dataobject to initialize"_s);
    DemoType = params->DemoType;
    ReturnID = params->ReturnID;
    IRSDiscuss = params->IRSDiscuss;
    TxmForm::Create(xmlTag, std::move(dataObject));
}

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

QString Txml990Header::PreparationDate() const
{
    const QString entered = DmFed ? TextOf(DmFed->ceEFPrepDate) : QString();
    if (!Blank(entered))
        return entered;
    const QDate today = QDate::currentDate();
    const int year = Year();
    if (year > 0 && today < QDate(year, 1, 10))
        return u"01/10/"_s + QString::number(year);
    return today.toString(u"MM/dd/yyyy"_s);
}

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
    if (!Is8868() && !Is990N() && firm && !Blank(firm->FirmName) && !Blank(firm->Address) &&
        !Blank(firm->City) && !Blank(firm->State) && HasDigit(firm->Zip)) {
        StartElement(u"PreparerFirmGrp"_s);
        AddEIN(u"PreparerFirmEIN"_s, firm->EIN);
        AddBusName(u"PreparerFirmName"_s, firm->FirmName);
        AddAddress(u"PreparerUSAddress"_s, firm->Address, firm->City, firm->State, firm->Zip);
        EndElement(u"PreparerFirmGrp"_s);
    }

    AddIt(u"SoftwareId"_s, SoftwareId(ReturnID == u"990T"_s ? u"990T"_s : u"990"_s));
    if (!Is8868())
        YesOrNo(u"MultSoftwarePackagesUsedInd"_s, false);

    StartElement(u"OriginatorGrp"_s);
    AddIt(u"EFIN"_s, IrsDigits(FirmEFIN()));
    AddIt(u"OriginatorTypeCd"_s, Is990N() ? u"OnlineFiler"_s : u"ERO"_s);
    if (!Is990N() && !has8453) {
        StartElement(u"PractitionerPINGrp"_s);
        AddIt(u"EFIN"_s, IrsDigits(FirmEFIN()));
        AddIt(u"PIN"_s, IrsDigits(FirmPIN()));
        EndElement(u"PractitionerPINGrp"_s);
    }
    EndElement(u"OriginatorGrp"_s);

    if (!Is990N()) {
        AddIt(u"PINEnteredByCd"_s, has8453 ? u"Taxpayer"_s : u"ERO"_s);
        AddIt(u"SignatureOptionCd"_s, has8453 ? u"Binary Attachment 8453 Signature Document"_s : u"PIN Number"_s);
    }
    AddIt(u"ReturnTypeCd"_s, ReturnID);
    if (!Is8868From2023())
        AddDate(u"TaxPeriodBeginDt"_s, filer.Begin);

    StartElement(u"Filer"_s);
    AddEIN(u"EIN"_s, filer.EIN);
    AddBusName(u"BusinessName"_s, filer.Name, filer.Name2);
    AddNmCtrlB(u"BusinessNameControlTxt"_s, filer.Name);
    if (!Is8868() && n)
        AddPhone(u"PhoneNum"_s, n->ceGenPhone);
    AddAddressGrp(u"USAddress"_s, u"ForeignAddress"_s, filer.Address, filer.City, filer.State, filer.Zip,
                  filer.ForeignProvince, filer.ForeignCountry, filer.ForeignZip);
    EndElement(u"Filer"_s);

    const QString officerFirst = DmFed ? TextOf(DmFed->ceEFOfficerFirst) : QString();
    const QString officerLast = DmFed ? TextOf(DmFed->ceEFOfficerLast) : QString();
    if (!Is990N() && DmFed) {
        StartElement(u"BusinessOfficerGrp"_s);
        AddPerson(u"PersonNm"_s, JoinName(officerFirst, officerLast));
        AddIt(u"PersonTitleTxt"_s, IrsPersonTitle(PrintableTitle(TextOf(DmFed->ceEFOfficerTitle))));
        if (!Is8868()) {
            AddPhone(u"PhoneNum"_s, DmFed->ceEFOfficerPhone);
            AddIt(u"EmailAddressTxt"_s, DmFed->ceEFOfficerEMail);
        }
        if (DmFed->ceEFSignatureDate && Blank(DmFed->ceEFSignatureDate->Text()))
            DmFed->ceEFSignatureDate->SetText(QDate::currentDate().toString(u"MM/dd/yy"_s));
        AddDate(u"SignatureDt"_s, DmFed->ceEFSignatureDate);
        AddIt(u"TaxpayerPIN"_s, IrsDigits(TextOf(DmFed->ceEFOfficerPIN)));
        if (!Is8868() && n && n->NamesPaidPreparer())
            YesOrNo(u"DiscussWithPaidPreparerInd"_s, IRSDiscuss);
        EndElement(u"BusinessOfficerGrp"_s);
    }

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

    if (!Is8868() && ReportsPaidPreparer(firm, n) && !Blank(firm->PTIN)) {
        StartElement(u"PreparerPersonGrp"_s);
        AddPerson(u"PreparerPersonNm"_s, firm->PreparerName);
        AddIt(u"PTIN"_s, firm->PTIN.trimmed());
        AddPhone(u"PhoneNum"_s, firm->Phone);
        AddIt(u"EmailAddressTxt"_s, firm->EMail);
        AddDate(u"PreparationDt"_s, PreparationDate());
        CheckYes(u"SelfEmployedInd"_s, firm->SelfEmployed);
        EndElement(u"PreparerPersonGrp"_s);
    }

    if (!Is8868() && year > 2021 && !KeptIP.trimmed().isEmpty()) {
        const QString ip = KeptIP.trimmed();
        StartElement(u"FilingSecurityInformation"_s);
        StartElement(u"IPAddress"_s);
        AddIt(ip.contains(u':') ? u"IPv6AddressTxt"_s : u"IPv4AddressTxt"_s, ip);
        EndElement(u"IPAddress"_s);
        EndElement(u"FilingSecurityInformation"_s);
    }

    if (!Is8868From2023())
        AddIt(u"TaxYr"_s, QString::number(year));
}

bool Txml990Header::CheckForErrors()
{
    TErrorEntry* errors = GetErrorObj();
    const QString screen = u"Setup menu | efile dialog"_s;
    errors->SetScreen(screen);

    KeptIP.clear();
    if (!errors->Diagnostics()) {
        try {
            KeptIP = GetExternalIPAddress();
        } catch (const Exception&) {
            errors->AddFatal(
                u"An internet connection is required to write required IRS security information (sender's "
                "external IP Address). The address service is set in \"Setup | EFile Transmission Settings\""_s);
        }

        const QString first = DmFed ? TextOf(DmFed->ceEFOfficerFirst) : QString();
        const QString last = DmFed ? TextOf(DmFed->ceEFOfficerLast) : QString();
        if (Blank(first) || Blank(last))
            errors->AppendMissing(u"Officer Name"_s);
        if (HasSigningOfficer() && DmFed &&
            Blank(TextOf(DmFed->ceEFSignFirst)) != Blank(TextOf(DmFed->ceEFSignLast)))
            errors->AddFatal(u"Signing officer name is incomplete on the "_s);
        if (!DmFed || TextOf(DmFed->ceEFOfficerTitle).isEmpty())
            errors->AppendMissing(u"Officer Title"_s);
        if (!PinIsNumberNotZero(DmFed ? TextOf(DmFed->ceEFOfficerPIN) : QString()))
            errors->AddFatal(u"Officer PIN must be entered and must not be 0 on the "_s);
        if (Read990Filer().EINAppliedFor())
            errors->AddFatal(DemoType, u"QoFEIN"_s, u"Can not Efile with Applied For EIN"_s);
        errors->AddMissing(screen);
        ErrorInPreparer();
    }
    CheckOfficerNames(screen);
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
    const QString first = TextOf(DmFed->ceEFOfficerFirst), last = TextOf(DmFed->ceEFOfficerLast);
    errors->CheckPersonName(nullptr, {}, screen + u", Officer name"_s, JoinName(first, last));
    if (!HasSigningOfficer())
        return;
    const TSigningName signing = SigningName(first, last);
    const QString who = screen + (signing.Officer ? u", Officer "_s : u", Signing officer "_s);
    errors->CheckPersonName(nullptr, {}, who + u"first name"_s, signing.First, TPersonNameType::FirstOrLast);
    errors->CheckPersonName(nullptr, {}, who + u"last name"_s, signing.Last, TPersonNameType::FirstOrLast);
}

void Txml990Header::CheckEFIN(const QString& efin, const QString& pin)
{
    TErrorEntry* errors = GetErrorObj();
    const QString trimmed = efin.trimmed();
    if (trimmed.isEmpty())
        errors->AppendMissing(u"Preparer EFIN"_s);
    else if (trimmed.size() == 6)
        errors->CheckInternetAppEFIN(trimmed);
    else
        errors->AddFatal(u"EFIN should be 6 digits on the "_s);
    if (pin.isEmpty())
        errors->AppendMissing(u"5 digit ERO PIN"_s);
}

bool Txml990Header::ErrorInPreparer()
{
    TErrorEntry* errors = GetErrorObj();
    if (Is8868()) {
        const QString screen = u"efile menu | efile form 8868 dialog"_s;
        errors->SetScreen(screen);
        CheckEFIN(HostEFIN(), HostPIN());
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
    if (TErrorEntry::AllZerosOrNines(firm->EIN))
        errors->AddFatal(u"EIN of the preparer's firm cannot be all zeros or nines on the "_s);
    if (IRSDiscuss == u"Y"_s && !HasDigit(firm->Phone))
        errors->AddFatal(DemoType, u"cbIRSDiscuss"_s,
                         u"If you authorize a third party to discuss this return with the IRS (Gen Info scrn) then "
                         "you must include the preparer's phone number on the "_s);

    const bool firmAll = !Blank(firm->FirmName) && !Blank(firm->Address) && !Blank(firm->City) &&
                         !Blank(firm->State) && HasDigit(firm->Zip);
    QString ptinMarks = firm->PTIN;
    ptinMarks.remove(u'-').remove(u'P').remove(u'S');
    if (!ptinMarks.trimmed().isEmpty()) {
        if (!TErrorEntry::GoodPTIN(firm->PTIN.trimmed()))
            errors->AddFatal(u"PTIN ("_s + firm->PTIN + u") of preparer is invalid"_s);
        const bool firmAny = !Blank(firm->FirmName) || !Blank(firm->Address) || !Blank(firm->City) ||
                             !Blank(firm->State) || HasDigit(firm->Zip);
        if (firmAny && !firmAll)
            errors->AddFatal(u"To report preparer's firm correctly, the firm name,  address, city, state and zip "
                             "must be complete"_s);
    } else {
        if (!HasDigit(firm->EIN) && firm->SelfEmployed)
            errors->AddFatal(DemoType, u"cbIRSDiscuss"_s,
                             u"Preparer's PTIN or Preparer Firm's EIN must have a value when \"Self Employed\" is "
                             "checked"_s);
        if (!firmAll)
            errors->AddFatal(u"When using a paid preparer and preparer's SSN/PTIN is blank, all of the following "
                             "information must be entered on the firm information screen in the program manager: "
                             "Firm's name, address, city, state and zip."_s);
    }
    if (!Blank(firm->PTIN))
        errors->CheckPersonName(nullptr, {}, u"Firm information screen in the program manager, Preparer's name"_s,
                                firm->PreparerName);
    errors->AddMissing(screen);
    return errors->HasErrors();
}
