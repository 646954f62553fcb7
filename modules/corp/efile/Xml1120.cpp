#include "modules/corp/efile/Xml1120.h"

#include "modules/corp/efile/Xml1120Form.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedXml.h"
#include "host/fedforms/efile/FedXmlForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/Cljumpto1120.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/Ret1120c.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {


// The IRS schema version of the Form 1120 by tax year. A later version of
// a year, or a new year, is one row.
struct X1120_SchemaYear {
    int Year;
    const char16_t* Version;
};
const X1120_SchemaYear kX1120SchemaYears[] = {
    {2020, u"5.1"}, {2021, u"4.1"}, {2022, u"5.2"}, {2023, u"5.2"}, {2024, u"5.0"},
};

QString X1120_Text(const TCalcElement* e) { return e ? e->Text() : QString(); }
bool X1120_Blank(const QString& s) { return s.trimmed().isEmpty(); }
bool X1120_On(const TCalcElement* e) { return e && e->AsBoolean(); }

TCDescriptors* X1120_Forms() { return AReturn1120 ? AReturn1120->Forms() : nullptr; }
TQoformInfo* X1120_Page(TQoformInfo* TCDescriptors::*member)
{
    TCDescriptors* f = X1120_Forms();
    return f ? f->*member : nullptr;
}

// Each listed section is recorded, kept or not, so that the order can be
// seen whatever each section's Needed decides.
template <class T>
void X1120_List(TxmForm& list, QStringList& listed, const QString& tag, const QString& name,
                std::unique_ptr<TxmlFreeMe> param = {})
{
    listed.append(tag);
    list.SetupSection<T>(tag, name, std::move(param));
}

}  // namespace

QString Form1120SchemaVersion(int year)
{
    for (const X1120_SchemaYear& row : kX1120SchemaYears)
        if (row.Year == year)
            return QString::fromUtf16(row.Version);
    throw Exception(u"No schemaversion for "_s + QString::number(year).rightJustified(4, u'0'));
}

T1120xmlReturn::T1120xmlReturn(const QString& xmlTag, TControlledDataModule* dataObject)
    : TxmlMEFReturn(xmlTag, dataObject)
{
    FSupersededReturn = false;
    Set1120SupersededReturn(false);
}

void T1120xmlReturn::SetSupersededReturn(bool value)
{
    FSupersededReturn = value;
    Set1120SupersededReturn(value);
}

TDmCClc* T1120xmlReturn::Cclc() const
{
    if (auto* c = dynamic_cast<TDmCClc*>(DataModule()))
        return c;
    return DmCClc;
}

std::unique_ptr<TFormJumperBase> T1120xmlReturn::CreateFormJumper()
{
    return std::make_unique<Rastin::TFormJumper>(Cclc(), AReturn1120);
}

void T1120xmlReturn::GenReturn()
{
    SetSchemaVersion(Form1120SchemaVersion(ReturnYear()));
    AddReturnAttributes(FullSchemaVersion());
    TxmlMEFReturn::GenReturn();
}

void T1120xmlReturn::GenReturnHeader()
{
    if (IsAttachedTag(u"ReturnHeader"_s))
        TxmlMEFReturn::GenReturnHeader();
}

void T1120xmlReturn::GenFormList()
{
    FListed.clear();
    const TDmCClc* c = Cclc();
    const int year = ReturnYear();
    // Lines marked WRITER PENDING hold the place of a section whose writer
    // the module does not have yet; the return goes without it until then.

    // WRITER PENDING: 1 "ReturnHeader" Txml1120Header.

    // Schedules C and J go inside the Form 1120 document, which lists them.
    X1120_List<TIRS1120Main>(*this, FListed, u"IRS1120"_s, QString());

    // WRITER PENDING: 3 "IRS1120ScheduleB" TIRS1120SchB.

    X1120_List<TIRS1120SchD>(*this, FListed, u"IRS1120ScheduleD"_s, u"IRS1120ScheduleD"_s);

    // WRITER PENDING: 5 "IRS1120ScheduleG" TIRS1120SchG.

    // WRITER PENDING: 6 "IRS1120ScheduleM3" TIRS1120SchM3.

    // WRITER PENDING: 7 "IRS1120ScheduleO" TIRS1120SchO.

    // WRITER PENDING: 8 "IRS1120SchedulePH" TIRS1120SchPH.

    // WRITER PENDING: 9 "IRS1120X" TIRS1120X.

    X1120_List<TIRS970>(*this, FListed, u"IRS970"_s, u"IRS970"_s,
                        std::make_unique<TxmlTableRef>(Dm3115 ? Dm3115->so970List : nullptr));

    // WRITER PENDING: 11 "IRS982".

    if (year > 2022)
        X1120_List<TIRS1118>(*this, FListed, u"IRS1118"_s, u"IRS1118"_s);

    // WRITER PENDING: 12 "IRS1118ScheduleI", "IRS1118ScheduleL" (year after 2022).

    // WRITER PENDING: 13 "IRS1125A", "IRS1125E".

    X1120_List<TIRS2220>(*this, FListed, u"IRS2220"_s, u"IRS2220"_s);

    // WRITER PENDING: 14 "IRS2439".

    X1120_List<TIRS3115>(*this, FListed, u"IRS3115"_s, u"IRS3115"_s,
                         std::make_unique<TxmlTableRef>(Dm3115 ? Dm3115->so3115List : nullptr));

    // WRITER PENDING: 16 "IRS3468", "IRS3800" before 2023 (TIRS3468Old, TIRS3800Old).

    if (year >= 2023) {
        X1120_List<TIRS3468>(*this, FListed, u"IRS3468"_s, u"IRS3468"_s);
        X1120_List<TIRS3800>(*this, FListed, u"IRS3800"_s, u"IRS3800"_s, std::make_unique<TxmlFreeMe>(u"1120"_s));
    }

    X1120_List<TIRS4136>(*this, FListed, u"IRS4136"_s, u"IRS4136"_s);
    X1120_List<TIRS4255>(*this, FListed, u"IRS4255"_s, u"IRS4255"_s);

    X1120_List<TIRS4562>(*this, FListed, u"IRS4562"_s, u"Return"_s,
                         std::make_unique<T4562xmlFreeMe>(QString(), nullptr));

    if (year > 2022)
        X1120_List<TIRS4626>(*this, FListed, u"IRS4626"_s, u"IRS4626"_s);

    // WRITER PENDING: 20 "IRS4684".

    X1120_List<TIRS4797>(*this, FListed, u"IRS4797"_s, u"IRS4797"_s);

    // WRITER PENDING: 21 "IRS5884".

    // WRITER PENDING: 22 "IRS6252".

    X1120_List<TIRS6765>(*this, FListed, u"IRS6765"_s, u"IRS6765"_s);

    // WRITER PENDING: 24 "IRS7205" (year after 2022).

    X1120_List<TIRS8283>(*this, FListed, u"IRS8283"_s, u"IRS8283"_s, std::make_unique<TxmlFreeMe>(u"1120"_s));

    // WRITER PENDING: 26 "IRS8586", "IRS8609A".

    // WRITER PENDING: 27 "IRS8697".

    // WRITER PENDING: 28 "IRS8824".

    // WRITER PENDING: 29 "IRS8826", "IRS8827".

    X1120_List<TIRS8844>(*this, FListed, u"IRS8844"_s, u"IRS8844"_s);
    X1120_List<TIRS8845>(*this, FListed, u"IRS8845"_s, u"IRS8845"_s);

    // WRITER PENDING: 29 "IRS8846", "IRS8866", "IRS8881", "IRS8882".

    // WRITER PENDING: 29 "IRS8916A"; 30 "OtherItemsWithDifferencesSch".

    // WRITER PENDING: 31 "IRS8936"; 32 "IRS8936ScheduleA" (year after 2022).

    X1120_List<TIRS8941>(*this, FListed, u"IRS8941"_s, u"IRS8941"_s);

    // WRITER PENDING: 33 "IRS8949".

    // WRITER PENDING: 34 "IRS8990" (year after 2022).

    // WRITER PENDING: 35 "IRS8994".

    // WRITER PENDING: 36 "AdjToShareholdersEquitySch".

    // WRITER PENDING: 37 "ChangeInInventoryStatement".

    // WRITER PENDING: 38 "CharitableContriStatement".

    // WRITER PENDING: 39 "DeMinimisExceptionElection".

    // WRITER PENDING: 40 "IntercompanyDivAdjustmentsSch".

    // WRITER PENDING: 41 "ItemizedAddnlSect263ACostsSch".

    // WRITER PENDING: 42 the four Schedule M-1 statements.

    // WRITER PENDING: 43 "ItemizedOtherAssetsSchedule".

    // WRITER PENDING: 44 "ItemizedOtherCostsSchedule".

    // WRITER PENDING: 45 the eight other-line statements.

    // WRITER PENDING: 46 "OtherFrgnDisregardedEntStmt".

    // WRITER PENDING: 47 "OtherRefundableCreditsSchedule".

    // WRITER PENDING: 48 "OtherStryAcctAdjReconcileSch".

    // WRITER PENDING: 49 "OtherValuingClosingMethodStmt", "RefiguredClosingInventoryStmt".

    // WRITER PENDING: 50 "ResearchAndDevelopmentCostSch".

    // WRITER PENDING: 51 "RetainedEarningsApprSchedule".

    // WRITER PENDING: 52 "Section118ExclusionSchedule".

    // WRITER PENDING: 53 "SmplfdMarginalImpctMthdElect".

    X1120_List<TIRSPayment>(*this, FListed, u"IRSPayment"_s, QString());

    // WRITER PENDING: 55 the eighteen Schedule M-3 statements.

    // WRITER PENDING: 56 the seven Schedule PH statements.

    // After the list.

    // WRITER PENDING: 1 Gen1118SupportingXML.

    FListed.append(u"Gen3115SupportingXML(1120)"_s);
    Gen3115SupportingXML(this, u"1120"_s);

    // WRITER PENDING: 2 Txml3468Supp, Txml4136Supp.

    // WRITER PENDING: 3 "QlfyThrputicDiscvProjectCrStmt" (2022 or earlier).

    // WRITER PENDING: 4 "ExplnDisposNotToAvoidTaxStmt".

    // WRITER PENDING: 5 "CapExpensesDedAmountsSch".

    // WRITER PENDING: 6 Txml8283Supp.

    // WRITER PENDING: 7 "MultipleBuildingsProjectSch".

    // WRITER PENDING: 8 Txml8697Supp.

    // WRITER PENDING: 9 "PrincipalPrpsRltdPartyExchStmt".

    // WRITER PENDING: 10 "ComputationOfMinTaxCrStmt".

    // WRITER PENDING: 11 "ComputationForTippedEmplSch".

    // WRITER PENDING: 12 "AdjustmentToTaxableIncomeSch", "ExplanationOfComputedInterest".

    if (IsAttached<TIRS970>()) {
        FListed.append(u"Gen970SupportingXML(1120)"_s);
        Gen970SupportingXML(this, u"1120"_s);
    }

    // WRITER PENDING: 14 "RdcBssOfDeprecPropUndIRC1017".

    // WRITER PENDING: 15 the two Form 8283 "GeneralDependencySmall" lists.

    // WRITER PENDING: 16 TDeMinimusNote, TxmCommonElections.

    // WRITER PENDING: 17 "F4136TaxHoliday" note (2020 only).

    X1120_List<TxmGeneralDependencySmall>(
        *this, FListed, u"GeneralDependencySmall"_s, u"GeneralDependencySmall"_s,
        std::make_unique<TxmGeneralDependencyParam>(DmFed ? DmFed->soNotes : nullptr, u"IRS Reg"_s, true));

    X1120_List<TxmBinaryAttachment>(*this, FListed, u"BinaryAttachment"_s, u"BinaryAttachment"_s,
                                    std::make_unique<TxmlFreeMeAttachment>(u"1120"_s));
    Q_UNUSED(c);
}

bool T1120xmlReturn::ErrorInGenInfo()
{
    TErrorEntry& e = Errors();
    const TDmCClc* c = Cclc();
    if (!c)
        return e.HasErrors();
    const QString screen = u"General information screen"_s;
    e.SetScreen(screen);
    TQoformInfo* gen = X1120_Page(&TCDescriptors::InputGen);

    if (X1120_Blank(X1120_Text(c->cePg1Name)))
        e.MissingCtrl(gen, u"QoCorpName"_s, u"Company Name"_s);
    const QString ein = X1120_Text(c->cePg1EIN);
    if (X1120_Blank(QString(ein).remove(u'-')))
        e.MissingCtrl(gen, u"QoFEIN"_s, u"Company EIN"_s);
    else if (TErrorEntry::AllNines(ein))
        e.AddFatal(gen, u"QoFEIN"_s, u"EIN of the filer cannot be all nines on the "_s);
    const QString state = X1120_Text(c->ceGenState).trimmed();
    const bool foreign = state == u"OC"_s;
    if (X1120_Blank(X1120_Text(c->cePg1Addr)) || X1120_Blank(X1120_Text(c->ceGenCity)) || X1120_Blank(state)) {
        e.MissingCtrl(gen, u"QoAddress"_s, u"Company Address"_s);
    } else if (!foreign) {
        if (X1120_Blank(X1120_Text(c->ceGenZip).remove(u'-')))
            e.MissingCtrl(gen, u"edZip"_s, u"Zipcode"_s);
    } else if (X1120_Blank(X1120_Text(c->ceGenForeignCountry))) {
        e.MissingCtrl(gen, u"cmState"_s, u"Company Address (foreign country)"_s);
    }
    e.AddMissing(screen);

    const QString zip = X1120_Text(c->ceGenZip);
    if (!foreign) {
        if (!TErrorEntry::ZipMatchesState(zip, state))
            e.AddFatal(gen, u"edZip"_s, u"Company zip code does not map to the state indicated on the "_s);
        else if (TErrorEntry::ZipEndsIn00(zip))
            e.AddFatal(gen, u"edZip"_s, u"Company zip code can not end in 00"_s);
    }
    if (!TErrorEntry::ValidForArmedForces(X1120_Text(c->ceGenCity), state))
        e.AddFatal(gen, u"edCity"_s,
                   u"When the company state is AA, AE, or AP, the city must be APO or FPO and vice-versa"_s);
    if (X1120_On(c->cePg1Consolidated))
        e.AddFatal(gen, u"QoCheckBox20"_s,
                   u"Cannot file return because Form 851 is required when \"Consolidated Return\" is checked on the "_s);
    if (X1120_On(c->cePg1HoldingCo) != IsAttachedTag(u"IRS1120SchedulePH"_s))
        e.AddFatal(X1120_Page(&TCDescriptors::Input1120ph), u"SEdit49"_s,
                   u"If Page 1, line A2 is checked on the "_s + screen +
                       u" then Schedule PH must be attached and vice-versa"_s);
    const QDate end = c->dtFYEnd;
    const QDate begin = c->dtFYBegin;
    if (end.isValid() && QDate::currentDate() < end)
        e.AddFatal(gen, u"Qo5253End"_s,
                   u"The fiscal year \"Tax Period Ending Date\" must be less than (today's transmission) "
                   "\"Received Date\"."_s);
    // The period counts its first and its last day: a calendar year is 365
    // days and no short period.
    const bool shortPeriod = X1120_On(c->cePg1FinalRet) || X1120_On(c->cePg1InitialRet) ||
                             (begin.isValid() && end.isValid() && begin.daysTo(end) + 1 < 365);
    if (!TErrorEntry::ValidTaxPeriodEndDate(shortPeriod, end))
        e.AddFatal(gen, u"Qo5253End"_s,
                   u"Tax period ending date must be the last day of the month (plus or minus 3/6 days) on the "_s);
    // No number means no paid preparer: nothing to warn about.
    const QString prep = X1120_Text(c->cePg1PrepSSN);
    if (!X1120_Blank(prep) && !TErrorEntry::GoodPTIN(prep))
        e.AddWarning(gen, u"qoPreparerSSN"_s,
                     u"Paid tax preparer's should always use a PTIN when filing returns with the IRS. In future "
                     "years, tax returns may be rejected if an SSN is included in this field"_s);
    return e.HasErrors();
}

void T1120xmlReturn::GenerateErrorsAndWarnings()
{
    TErrorEntry& e = Errors();
    const TDmCClc* c = Cclc();
    TQoformInfo* m3 = X1120_Page(&TCDescriptors::InputM3Part1);
    const bool hasM3 = !GetScheduleDocID(u"IRS1120ScheduleM3"_s).isEmpty();
    if (c && c->cePg1TotAssets && c->cePg1TotAssets->AsAmount() > TDmSchM3::M3FilingThreshhold && !hasM3)
        e.AddFatal(m3, u"QoCheckBox1"_s, u"If total assets is greater than $10,000,000 then Schedule M-3 must be attached"_s);
    if (TCDescriptors::InputM3Part1GetInUse() && !hasM3)
        e.AddFatal(m3, u"bbSchB"_s, u"If Page 1, line A4 is checked then Schedule M-3 must be attached"_s);
    TxmlMEFReturn::GenerateErrorsAndWarnings();
}

namespace Rastin {

TBankInfo::TBankInfo(const QString& kind, ICalcElement* balanceDue)
    : TBankInformation(kind, u"1120"_s, balanceDue)
{
    const QString due = balanceDue ? balanceDue->Text() : QString();
    qDebug().noquote() << "ceDue.AsStr" << due;
    if (DebitDate())
        DebitDate()->SetText(QString());
    if (DebitAmount())
        DebitAmount()->SetText(DirectDebit() && DirectDebit()->AsBoolean() ? due : QString());
    SetCode(u"N"_s);
    SetCanSettleOnSameDay(true);
    // The module's recalculation keeps the 2220 due date as the return's
    // due date on a business day. An extension gives time to file, not to
    // pay: with Form 7004 filed the tax is still due on the unextended date,
    // and a withdrawal asked for later would run up interest and penalties.
    if (Dm2220 && Dm2220->ce2220DueDate)
        SetRequestedPaymentDate(Dm2220->ce2220DueDate->AsDate());
    if (Dm7004 && Dm7004->Filed()) {
        const TDmCClc* c = DmCClc;
        QDate fyEnd = c && c->ceFYEnd ? c->ceFYEnd->AsDate() : QDate();
        if (!fyEnd.isValid() && c)
            fyEnd = c->dtFYEnd;
        if (const QDate unextended = mdyToDateTime(TDmCClc::GetDueDate(fyEnd, 0)); unextended.isValid())
            SetRequestedPaymentDate(unextended);
    }
    SetFormName(u"Form 1120"_s);
}

}  // namespace Rastin
