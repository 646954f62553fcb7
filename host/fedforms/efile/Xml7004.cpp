#include "host/fedforms/efile/Xml7004.h"

#include "host/app/Return.h"
#include "host/app/TaxInterface.h"
#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/FormJumper.h"
#include "host/app/efile/IrsTypes.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/FedPageLinks.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/fedforms/efile/FedTransmit.h"
#include "host/fedforms/efile/FedXml.h"
#include "host/fedforms/efile/FedXmlCorpB.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "host/webservice/WsEFileInfo.h"

using namespace Qt::StringLiterals;

namespace {

bool X7004_Blank(const QString& s) { return s.trimmed().isEmpty(); }

// The extension goes with the corporation's returns of the same year: its
// version follows theirs.
struct X7004_SchemaYear {
    int Year;
    const char16_t* Version;
};
const X7004_SchemaYear kX7004SchemaYears[] = {
    {2020, u"5.1"}, {2021, u"4.1"}, {2022, u"5.2"}, {2023, u"5.2"}, {2024, u"5.0"},
};

QString X7004_SchemaVersion(int year)
{
    for (const X7004_SchemaYear& row : kX7004SchemaYears)
        if (row.Year == year)
            return QString::fromUtf16(row.Version);
    throw Exception(u"No schemaversion for "_s + QString::number(year).rightJustified(4, u'0'));
}

// A figure of the form as the IRS takes it: a line the preparer left empty
// is a zero line of the form, which the IRS wants stated.
QString X7004_Line(const TCalcElement* e)
{
    const QString text = e ? e->Text().trimmed() : QString();
    return text.isEmpty() ? u"0"_s : text;
}

const TGenInfo* X7004_Filer() { return DmFed ? &DmFed->GenInfo : nullptr; }

const QString X7004_GroupTag = u"AffiliatedGroupSchedule"_s;

}  // namespace

QString Form7004ReturnCode(bool for1120H) { return for1120H ? u"17"_s : u"12"_s; }

// ------------------------------------------------------------------ header

void TIRS7004Header::AddOtherFormLevelAttributes()
{
    AddAttr(u"binaryAttachmentCnt"_s, u"0"_s);
}

void TIRS7004Header::GenXML()
{
    const TGenInfo* filer = X7004_Filer();
    if (!filer)
        throw Exception(u"The extension has no filer"_s);
    IMEFEFileInfo* info = nullptr;
    if (auto* mef = dynamic_cast<TxmlMEFReturn*>(GetxmlReturn()))
        info = mef->EFileInfo();
    QDate begin = filer->FYBegin, end = filer->FYEnd;
    if (info && info->TaxPeriodBegin().isValid())
        begin = info->TaxPeriodBegin();
    if (info && info->TaxPeriodEnd().isValid())
        end = info->TaxPeriodEnd();
    const int year = GetxmlReturn() ? GetxmlReturn()->ReturnYear() : end.year();

    AddElement(u"ReturnTs"_s, IrsTimestamp());
    AddDate(u"TaxPeriodBeginDt"_s, begin);
    AddDate(u"TaxPeriodEndDt"_s, end);
    AddIt(u"SoftwareId"_s, SoftwareId(u"7004"_s));
    StartElement(u"OriginatorGrp"_s);
    const QString efin = info ? info->EFIN() : HostEFIN();
    AddIt(u"EFIN"_s, IrsDigits(efin));
    AddIt(u"OriginatorTypeCd"_s, u"ERO"_s);
    EndElement(u"OriginatorGrp"_s);
    AddIt(u"ReturnTypeCd"_s, u"7004"_s);
    StartElement(u"Filer"_s);
    AddEIN(u"EIN"_s, filer->EIN);
    AddBusName(u"BusinessName"_s, filer->Name, filer->Name2);
    AddNmCtrlB(u"BusinessNameControlTxt"_s, filer->Name);
    AddAddressGrp(u"USAddress"_s, u"ForeignAddress"_s, filer->Address, filer->City, filer->State, filer->Zip,
                  filer->ForeignProvince, filer->ForeignCountry, filer->ForeignZip);
    EndElement(u"Filer"_s);
    AddIt(u"TaxYr"_s, QString::number(year));
}

// ------------------------------------------------------------------ IRS7004

void TIRS7004::GenXML()
{
    if (!Dm7004)
        throw Exception(u"Form 7004 is not loaded"_s);
    AddIt(u"ExtensionReturnCd"_s, Form7004ReturnCode(Dm7004->For1120H()));
    if (Dm7004->ConsolidatedParent()) {
        AddRefDocID(GetAllScheduleDocIDs(X7004_GroupTag));
        AddIt(u"OrgConsolidatedRetToBeFiledInd"_s, u"X"_s);
    }
    AddIt(u"TentativeTaxAmt"_s, X7004_Line(Dm7004->ce7004TentTax));
    AddIt(u"EstTaxPymtAndRfdblCreditAmt"_s, X7004_Line(Dm7004->ce7004Payments));
    AddIt(u"BalanceDueAmt"_s, X7004_Line(Dm7004->ce7004BalDue));
}

// ------------------------------------------------------------------ the group's members

bool TIRS7004AffiliatedGroup::Needed() { return Dm7004 && Dm7004->HasMembersStatement(); }

void TIRS7004AffiliatedGroup::GenXML()
{
    TCalcSchedule* members = Dm7004->so7004Members;
    for (int row : Dm7004->MemberRows()) {
        const auto cell = [members, row](const char16_t* column) {
            return members->GetSchItem(row, QString::fromUtf16(column))->Text().trimmed();
        };
        StartElement(u"AffiliatedScheduleGrp"_s);
        AddBusName(u"BusinessName"_s, cell(u"Name"));
        AddPostalAddress(*this, u"USAddress"_s, u"ForeignAddress"_s, Dm7004->MemberAddress(row));
        AddEIN(u"EIN"_s, cell(u"EIN"));
        EndElement(u"AffiliatedScheduleGrp"_s);
    }
}

// ------------------------------------------------------------------ the return

T7004xmlReturn::T7004xmlReturn(const QString& xmlTag, TControlledDataModule* dataObject, bool supplement)
    : TxmlMEFReturn(xmlTag, dataObject), FSupplement(supplement)
{
}

void T7004xmlReturn::GenReturn()
{
    // Whether a payment goes along is settled only after the checks and
    // the payment dialog: the list is made anew right before writing.
    RegenList();
    SetSchemaVersion(X7004_SchemaVersion(ReturnYear()));
    AddReturnAttributes(FullSchemaVersion());
    TxmlMEFReturn::GenReturn();
}

void T7004xmlReturn::GenFormList()
{
    FListed.clear();
    const auto list = [this](auto* section, const QString& tag) {
        Q_UNUSED(section);
        FListed.append(tag);
    };
    list(SetupSection<TIRS7004Header>(u"ReturnHeader"_s), u"ReturnHeader"_s);
    list(SetupSection<TIRS7004>(u"IRS7004"_s, u"IRS7004"_s), u"IRS7004"_s);
    if (SetupSection<TIRS7004AffiliatedGroup>(X7004_GroupTag, X7004_GroupTag))
        FListed.append(X7004_GroupTag);
    list(SetupSection<TIRSPayment>(u"IRSPayment"_s, u"IRSPayment"_s), u"IRSPayment"_s);
}

bool T7004xmlReturn::ErrorInGenInfo()
{
    TErrorEntry& e = Errors();
    const TGenInfo* filer = X7004_Filer();
    const QString screen = u"General information screen"_s;
    e.SetScreen(screen);
    if (!filer || X7004_Blank(filer->Name))
        e.AppendMissing(u"Company Name"_s);
    else
        e.CheckBusinessName(dynamic_cast<TQoformInfo*>(FedPageLink(u"GenInfo"_s)), u"QoCorpName"_s,
                            u"QoSecondName"_s, u"Company Name"_s, filer->Name, filer->Name2);
    if (!filer || X7004_Blank(QString(filer->EIN).remove(u'-')))
        e.AppendMissing(u"Company EIN"_s);
    const bool foreign = filer && !X7004_Blank(filer->ForeignCountry);
    if (!filer || X7004_Blank(filer->Address) || X7004_Blank(filer->City) ||
        (!foreign && (X7004_Blank(filer->State) || X7004_Blank(QString(filer->Zip).remove(u'-')))))
        e.AppendMissing(u"Company Address"_s);
    e.AddMissing(screen);
    if (filer && TErrorEntry::AllNines(filer->EIN))
        e.AddFatal(u"EIN of the filer cannot be all nines on the "_s);
    if (filer && !foreign && !X7004_Blank(filer->Zip) && !TErrorEntry::ZipMatchesState(filer->Zip, filer->State))
        e.AddFatal(u"Company zip code does not map to the state indicated on the "_s);

    e.SetScreen(u"Form 7004 screen"_s);
    if (!Dm7004 || !Dm7004->Filed())
        e.AddFatal(u"Form 7004 is not marked to be filed on the "_s);
    // An extension that says it covers the group's members must not go
    // without them, nor with a member the IRS cannot tell.
    if (FSupplement && Dm7004 && !Dm7004->Supplement())
        e.AddFatal(u"The affiliated group's members are to go with Form 7004 but line 3 is not checked on the "_s);
    if (Dm7004)
        for (const QString& problem : Dm7004->MemberProblems())
            e.AddFatal(u"Line 3, "_s + problem + u" on the "_s);

    e.SetScreen(u"Efile Setup dialog"_s);
    const IMEFEFileInfo* info = EFileInfo();
    if (info && X7004_Blank(info->EFIN()))
        e.AppendMissing(u"EFIN"_s);
    e.AddMissing(u"Efile Setup dialog"_s);
    return e.HasErrors();
}

// ------------------------------------------------------------------ payment

T7004BankInfo::T7004BankInfo(ICalcElement* balanceDue) : TBankInformation(u"Extension"_s, u"7004"_s, balanceDue)
{
    if (DebitDate())
        DebitDate()->SetText(QString());
    if (DebitAmount())
        DebitAmount()->SetText(DirectDebit() && DirectDebit()->AsBoolean() && balanceDue ? balanceDue->Text()
                                                                                        : QString());
    SetCode(u"N"_s);
    SetCanSettleOnSameDay(true);
    // The extension gives time to file, not to pay: the tax is due on the
    // return's own due date.
    if (Dm2220 && Dm2220->ce2220DueDate)
        SetRequestedPaymentDate(Dm2220->ce2220DueDate->AsDate());
    SetFormName(u"Form 7004"_s);
    SetDocumentWord(u"extension"_s);
}

// ------------------------------------------------------------------ build

std::unique_ptr<TxmlMEFReturn> TDm7004::ExtensionReturn(bool supplement)
{
    return std::make_unique<T7004xmlReturn>(u"Return"_s, DmReturn ? DmReturn : this, supplement);
}

bool TDm7004::BuildExtension(IMEFEFileInfo* info, bool supplement)
{
    T7004BankInfo payment(ce7004BalDue);
    const std::unique_ptr<TxmlMEFReturn> xml = ExtensionReturn(supplement);
    xml->SetEFileInfo(info);
    return BuildEFileXml(*xml, info, [&payment] { return payment.ShowPaymentIfAmountDue() != 2; });
}
