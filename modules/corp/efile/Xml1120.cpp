/*
 * Builds the IRS e-file XML return for a Form 1120 corporation. It picks the schema version from
 * the tax year and lists every form, schedule, statement and attachment the return may carry. It
 * also checks the general-information entries for errors and warnings, and fills in the
 * direct-debit payment record. T1120xmlReturn drives the work: GenReturn sets the schema version
 * before the base class writes, and GenFormList registers sections in a fixed order through
 * X1120_List, which records each tag in FListed. Many later sections are listed only when
 * IsAttached reports an earlier one. The module-wide superseded flag is kept equal to
 * FSupersededReturn.
 */
#include "modules/corp/efile/Xml1120.h"

#include "modules/corp/efile/Xml1120Form.h"
#include "modules/corp/efile/Xml1120Stmts.h"
#include "modules/corp/efile/Xml1120X.h"
#include "modules/corp/efile/Xml1120M3Stmts.h"
#include "modules/corp/efile/Xml1120SchB.h"
#include "modules/corp/efile/Xml1120SchM3.h"
#include "modules/corp/efile/Xml1120Header.h"
#include "modules/corp/efile/Xml1120SchO.h"
#include "modules/corp/efile/Xml1120SchPH.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/Dm8697.h"
#include "host/fedforms/Dm8866.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedXml.h"
#include "host/fedforms/efile/FedXmlCorpA.h"
#include "host/fedforms/efile/FedXmlCorpB.h"
#include "host/fedforms/efile/FedXmlCorpBStmts.h"
#include "host/fedforms/efile/Xml3468Supp.h"
#include "host/fedforms/efile/FedXmlLookBack.h"
#include "host/fedforms/efile/FedXmlElections.h"
#include "host/fedforms/efile/FedXmlForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/webservice/WsEFileInfo.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/efile/Cljumpto1120.h"
#include "modules/corp/efile/Xml1120SchKG.h"
#include "modules/corp/efile/Xml1120SchLM.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/Ret1120c.h"
#include "modules/corp/pages/CorpPageDefs.h"


#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {


// The IRS schema version of the Form 1120 by tax year. A later version of
// a year, or a new year, is one row.
struct X1120_SchemaYear {
    // Tax year, matched exactly by Form1120SchemaVersion; a year with no row makes that function
    // throw.
    int Year;
    // Version text for the year, handed to SetSchemaVersion in GenReturn before FullSchemaVersion
    // is read.
    const char16_t* Version;
};
// Searched front to back and the first match is returned, so a second row for the same year would
// never be reached.
const X1120_SchemaYear kX1120SchemaYears[] = {
    {2020, u"5.1"}, {2021, u"4.1"}, {2022, u"5.2"}, {2023, u"5.2"}, {2024, u"5.0"},
};

// A null element gives an empty string, so callers pass optional fields without checking them
// first.
QString X1120_Text(const TCalcElement* e) { return e ? e->Text() : QString(); }
// Text made only of whitespace counts as blank, e.g. "   " is blank while " A " is not.
bool X1120_Blank(const QString& s) { return s.trimmed().isEmpty(); }
// A null element reads as unchecked, so a missing checkbox never triggers the checks that depend
// on it.
bool X1120_On(const TCalcElement* e) { return e && e->AsBoolean(); }

// Null when no 1120 return is open; X1120_Page relies on this to yield no page instead of reading
// through a null.
TCDescriptors* X1120_Forms() { return AReturn1120 ? AReturn1120->Forms() : nullptr; }
// Takes a pointer to a page member so one helper can fetch any page, e.g.
// &TCDescriptors::InputGen. With no open return it yields null, and the error calls below receive
// that null page as it is.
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
    // The tag is appended on every call, so a form listed once per row appears once per row, and
    // FListed is an ordered record rather than a set.
    listed.append(tag);
    // Ownership of param moves into the section, so the caller's pointer is empty after this call.
    list.SetupSection<T>(tag, name, std::move(param));
}

// Form 8697's schedules of contracts, each once a contract goes on it.
template <TDm8697::TContractSchedule... Schedules>
void X1120_ListLongTermContracts(TxmForm& list, QStringList& listed)
{
    // A template lambda, so each schedule stays a compile-time constant usable as the
    // TxmLongTermContractsSchedule argument. The fold expression below calls it once per schedule,
    // in the order the schedules are given.
    const auto one = [&]<TDm8697::TContractSchedule Schedule>() {
        // A schedule with no contract rows is not listed at all, so it leaves no tag in FListed
        // either.
        if (Dm8697->ContractRows(Schedule).isEmpty())
            return;
        // The tag and name come from the schedule's number, so each schedule is listed under its
        // own tag.
        const TLongTermContractsDocument document = LongTermContractsDocument(int(Schedule));
        X1120_List<TxmLongTermContractsSchedule<int(Schedule)>>(list, listed, document.Tag, document.Name);
    };
    (one.template operator()<Schedules>(), ...);
}

}  // namespace

// Example: 2023 returns "5.2", and 2019 has no row, so it throws "No schemaversion for 2019".
QString Form1120SchemaVersion(int year)
{
    for (const X1120_SchemaYear& row : kX1120SchemaYears)
        if (row.Year == year)
            return QString::fromUtf16(row.Version);
    // Pads short years to four digits with zeros, e.g. 5 becomes "0005"; numbers longer than four
    // digits are not cut.
    throw Exception(u"No schemaversion for "_s + QString::number(year).rightJustified(4, u'0'));
}

// Builds a throwaway return on DmCClc only to learn which documents a full listing would send.
QSet<QString> Form1120DocumentsSent()
{
    // Listing the return sets the superseded flag of the return being
    // written: it is that return's, kept as it was.
    const bool superseded = Is1120SupersededReturn();
    // The guard restores the saved flag on every exit, including an exception thrown while the
    // return is listed.
    const auto keep = qScopeGuard([superseded] { Set1120SupersededReturn(superseded); });
    // Constructing the temporary return sets the module flag to false in its constructor, which is
    // why the value was saved above.
    return T1120xmlReturn(u"Return"_s, DmCClc).DocumentsSent();
}

// Every construction clears the module-wide superseded flag as well as the member, so creating a
// return object changes what Is1120SupersededReturn reports elsewhere.
T1120xmlReturn::T1120xmlReturn(const QString& xmlTag, TControlledDataModule* dataObject)
    : TxmlMEFReturn(xmlTag, dataObject)
{
    FSupersededReturn = false;
    Set1120SupersededReturn(false);
}

// Sets both copies together; changing only one would let the member and the module flag disagree.
void T1120xmlReturn::SetSupersededReturn(bool value)
{
    FSupersededReturn = value;
    Set1120SupersededReturn(value);
}

// Falls back to the global DmCClc when the data module is not a TDmCClc or is null. The result can
// still be null, so callers test it.
TDmCClc* T1120xmlReturn::Cclc() const
{
    if (auto* c = dynamic_cast<TDmCClc*>(DataModule()))
        return c;
    return DmCClc;
}

std::unique_ptr<TFormJumperBase> T1120xmlReturn::CreateFormJumper()
{
    // The jumper gets the same calc module and the open return, so error entries can take the
    // preparer to their input pages.
    return std::make_unique<Rastin::TFormJumper>(Cclc(), AReturn1120);
}

void T1120xmlReturn::GenReturn()
{
    // Must come before AddReturnAttributes, which reads FullSchemaVersion. An unsupported year
    // throws here, before any XML is written.
    SetSchemaVersion(Form1120SchemaVersion(ReturnYear()));
    AddReturnAttributes(FullSchemaVersion());
    // The base class writes the return only after the version and attributes are in place.
    TxmlMEFReturn::GenReturn();
}

void T1120xmlReturn::GenReturnHeader()
{
    // The header is written only when GenFormList attached the ReturnHeader section.
    if (IsAttachedTag(u"ReturnHeader"_s))
        TxmlMEFReturn::GenReturnHeader();
}

// Used as the description of the main-pages PDF attachment built at the end of GenFormList.
QString T1120xmlReturn::MainPagesDescription() { return u"Form 1120 pages 1 to 5"_s; }

QString T1120xmlReturn::GenFile(const QString& kind)
{
    // The base class writes the file first; the made attachments are reported to the e-file info
    // afterwards.
    const QString path = TxmlMEFReturn::GenFile(kind);
    if (IMEFEFileInfo* info = EFileInfo())
        info->SetMadeAttachments(FMainPagesPDF.isEmpty() ? QStringList() : QStringList{FMainPagesPDF});
    // Returns the base class's path unchanged.
    return path;
}

// The order of the calls here fixes the order of the sections. Many blocks test IsAttached on a
// section listed earlier, so moving a section after one of its dependents would leave that
// dependent unlisted.
void T1120xmlReturn::GenFormList()
{
    // Tells Schedule M-3 which input parts are in use before anything is listed, so its listing
    // sees the current state.
    if (DmSchM3) DmSchM3->SetUsingM3(TCDescriptors::InputM3Part1GetInUse(), TCDescriptors::InputM3Part2GetInUse());
    // Cleared on each run so that calling GenFormList again does not add a second copy of every
    // tag.
    FListed.clear();
    // May be null; every use below is guarded with c ? ... : nullptr or an empty value.
    const TDmCClc* c = Cclc();
    // Gates forms by year: 2023 adds the 1118 documents, 4626, 7205, 8990 and the new 3468 and
    // 3800 writers, while 2022 keeps the old 3468 and 3800.
    const int year = ReturnYear();
    // Lines marked WRITER PENDING hold the place of a section whose writer
    // the module does not have yet; the return goes without it until then.

    X1120_List<Txml1120Header>(*this, FListed, u"ReturnHeader"_s, u"ReturnHeader"_s,
                               std::make_unique<TxmlFreeMe1120Hdr>(X1120_Page(&TCDescriptors::InputGen), u"1120"_s,
                                                                   X1120_Text(c ? c->ceGenIRSDiscuss : nullptr)));

    // Schedules C, J, K, L, M-1 and M-2 go inside the Form 1120 document,
    // which lists them.
    X1120_List<TIRS1120Main>(*this, FListed, u"IRS1120"_s, QString());

    // Schedules B through PH and the 1120-X each take their tag as their name.
    X1120_List<TIRS1120SchB>(*this, FListed, u"IRS1120ScheduleB"_s, u"IRS1120ScheduleB"_s);

    X1120_List<TIRS1120SchD>(*this, FListed, u"IRS1120ScheduleD"_s, u"IRS1120ScheduleD"_s);

    X1120_List<TIRS1120SchG>(*this, FListed, u"IRS1120ScheduleG"_s, u"IRS1120ScheduleG"_s);

    X1120_List<TIRS1120SchM3>(*this, FListed, u"IRS1120ScheduleM3"_s, u"IRS1120ScheduleM3"_s);

    X1120_List<TIRS1120SchO>(*this, FListed, u"IRS1120ScheduleO"_s, u"IRS1120ScheduleO"_s);

    X1120_List<TIRS1120SchPH>(*this, FListed, u"IRS1120SchedulePH"_s, u"IRS1120SchedulePH"_s);

    X1120_List<TIRS1120X>(*this, FListed, u"IRS1120X"_s, u"IRS1120X"_s);

    // Both dates are invalid when there is no calc module; they bound the 970 and 3115 lists
    // below.
    const QDate yearBegin = c ? c->dtFYBegin : QDate(), yearEnd = c ? c->dtFYEnd : QDate();
    // Form 970 gets its entry list and the fiscal year bounds, or a null list when Form 3115's
    // module is absent.
    X1120_List<TIRS970>(*this, FListed, u"IRS970"_s, u"IRS970"_s,
                        std::make_unique<TxmlFedFormList>(Dm3115 ? Dm3115->so970List : nullptr, yearBegin, yearEnd));

    X1120_List<TIRS982>(*this, FListed, u"IRS982"_s, u"IRS982"_s);

    // std::max(1, ...) lists row "0" even with no 1118 rows. Three rows give the parameters "0",
    // "1" and "2".
    if (year > 2022)
        // One document per 1118; the first is listed also without one.
        for (int row = 0; row < std::max(1, Dm1118 ? Dm1118->so1118->RowCount() : 0); ++row)
            X1120_List<TIRS1118>(*this, FListed, u"IRS1118"_s, u"IRS1118"_s,
                                    std::make_unique<TxmlFreeMe>(QString::number(row)));

    // Schedule L counts the rows of its own table, so its count can differ from Schedule I's
    // count, which follows the 1118 rows.
    if (year > 2022) {
        // A Schedule I per 1118 like the form, listed as the 1118s are.
        for (int row = 0; row < std::max(1, Dm1118 ? Dm1118->so1118->RowCount() : 0); ++row)
            X1120_List<TIRS1118ScheduleI>(*this, FListed, u"IRS1118ScheduleI"_s, u"IRS1118ScheduleI"_s,
                                          std::make_unique<TxmlFreeMe>(QString::number(row)));
        // A Schedule L per category it is kept for, listed the same way.
        for (int row = 0; row < std::max(1, Dm1118 ? Dm1118->so1118SchL->RowCount() : 0); ++row)
            X1120_List<TIRS1118ScheduleL>(*this, FListed, u"IRS1118ScheduleL"_s, u"IRS1118ScheduleL"_s,
                                          std::make_unique<TxmlFreeMe>(QString::number(row)));
    }

    // Forms 1125-A and 1125-E are listed before the statements below that test whether 1125-A is
    // attached.
    X1120_List<TIRS1125A>(*this, FListed, u"IRS1125A"_s, u"IRS1125A"_s);
    X1120_List<TIRS1125E>(*this, FListed, u"IRS1125E"_s, u"IRS1125E"_s);

    X1120_List<TIRS2220>(*this, FListed, u"IRS2220"_s, u"IRS2220"_s);

    // Form 2439 gets the Schedule J input page.
    X1120_List<TIRS2439>(*this, FListed, u"IRS2439"_s, u"IRS2439"_s,
                         std::make_unique<TxmlFreeMe2439>(X1120_Page(&TCDescriptors::InputSchJ)));

    // Form 3115 gets its own list with the same fiscal year bounds as Form 970.
    X1120_List<TIRS3115>(*this, FListed, u"IRS3115"_s, u"IRS3115"_s,
                         std::make_unique<TxmlFedFormList>(Dm3115 ? Dm3115->so3115List : nullptr, yearBegin, yearEnd));

    // Through 2022 the older 3468 and 3800 writers are used; both years' writers share the IRS3468
    // and IRS3800 tags.
    if (year < 2023) {
        X1120_List<TIRS3468Old>(*this, FListed, u"IRS3468"_s, u"IRS3468"_s);
        X1120_List<TIRS3800Old>(*this, FListed, u"IRS3800"_s, u"IRS3800"_s, std::make_unique<TxmlFreeMe>(u"1120"_s));
    }

    // One 3468 per form counted by TIRS3468::Forms(). When that count is zero, no 3468 is listed
    // at all, unlike the loops that use std::max(1, ...).
    if (year >= 2023) {
        // One document per form of the federal list.
        for (int row = 0; row < TIRS3468::Forms(); ++row)
            X1120_List<TIRS3468>(*this, FListed, u"IRS3468"_s, u"IRS3468"_s,
                                 std::make_unique<TxmlFreeMe>(QString::number(row)));
        X1120_List<TIRS3800>(*this, FListed, u"IRS3800"_s, u"IRS3800"_s, std::make_unique<TxmlFreeMe>(u"1120"_s));
    }

    // Forms 4136 and 4255 are listed here; the 4255 recapture statement later depends on 4255
    // being attached.
    X1120_List<TIRS4136>(*this, FListed, u"IRS4136"_s, u"IRS4136"_s);
    X1120_List<TIRS4255>(*this, FListed, u"IRS4255"_s, u"IRS4255"_s);

    // Form 4562 is named "Return" and carries the calc module's two override fields, or nulls when
    // there is no calc module.
    X1120_List<TIRS4562>(*this, FListed, u"IRS4562"_s, u"Return"_s,
                         std::make_unique<T4562xmlFreeMe>(QString(), nullptr, c ? c->ceDEDZazOvr : nullptr,
                                                          c ? c->ceDEDAmortOvr : nullptr));

    // Form 4626 from 2023 on, and its Schedule A only from 2024.
    if (year > 2022)
        X1120_List<TIRS4626>(*this, FListed, u"IRS4626"_s, u"IRS4626"_s);
    if (year >= 2024)
        X1120_List<TIRS4626ScheduleA>(*this, FListed, u"IRS4626ScheduleA"_s, u"IRS4626ScheduleA"_s);

    // Form 4684 is named after its second part rather than after its tag.
    X1120_List<TIRS4684>(*this, FListed, u"IRS4684"_s, u"IRS4684Part2"_s);

    X1120_List<TIRS4797>(*this, FListed, u"IRS4797"_s, u"IRS4797"_s);

    X1120_List<TIRS5884>(*this, FListed, u"IRS5884"_s, u"IRS5884"_s);

    // One document per installment sale.
    for (int row = 0; row < std::max(1, Dm6252 ? Dm6252->so6252->RowCount() : 0); ++row)
        X1120_List<TIRS6252>(*this, FListed, u"IRS6252"_s, u"IRS6252"_s,
                             std::make_unique<TxmlFreeMe>(QString::number(row)));

    // Form 6765 is listed before the capital-expenses schedule that is listed only when 6765 is
    // attached.
    X1120_List<TIRS6765>(*this, FListed, u"IRS6765"_s, u"IRS6765"_s);

    // Page 1 line 20 refers to the deduction's form by the name "Return".
    if (year > 2022)
        X1120_List<TIRS7205>(*this, FListed, u"IRS7205"_s, u"Return"_s);

    // Form 8283 carries the return type; its supporting XML and notes are added later only if it
    // is attached.
    X1120_List<TIRS8283>(*this, FListed, u"IRS8283"_s, u"IRS8283"_s, std::make_unique<TxmlFreeMe>(u"1120"_s));

    X1120_List<TIRS8586>(*this, FListed, u"IRS8586"_s, u"IRS8586"_s);
    X1120_List<TIRS8609A>(*this, FListed, u"IRS8609A"_s, u"IRS8609A"_s);

    // Form 8697 must come before the elections and contract statements that test whether it is
    // attached.
    X1120_List<TIRS8697>(*this, FListed, u"IRS8697"_s, u"IRS8697"_s);

    // One document per like-kind exchange.
    for (int row = 0; row < std::max(1, Dm8824 ? Dm8824->so8824->RowCount() : 0); ++row)
        X1120_List<TIRS8824>(*this, FListed, u"IRS8824"_s, u"IRS8824"_s,
                             std::make_unique<TxmlFreeMe>(QString::number(row)));

    // Form 8827 is listed here, ahead of the minimum-tax-credit statement that follows it only
    // when it is attached.
    X1120_List<TIRS8826>(*this, FListed, u"IRS8826"_s, u"IRS8826"_s);
    X1120_List<TIRS8827>(*this, FListed, u"IRS8827"_s, u"IRS8827"_s);

    X1120_List<TIRS8844>(*this, FListed, u"IRS8844"_s, u"IRS8844"_s);
    X1120_List<TIRS8845>(*this, FListed, u"IRS8845"_s, u"IRS8845"_s);

    X1120_List<TIRS8846>(*this, FListed, u"IRS8846"_s, u"IRS8846"_s);
    X1120_List<TIRS8866>(*this, FListed, u"IRS8866"_s, u"IRS8866"_s);
    X1120_List<TIRS8881>(*this, FListed, u"IRS8881"_s, u"IRS8881"_s);
    X1120_List<TIRS8882>(*this, FListed, u"IRS8882"_s, u"IRS8882"_s);

    X1120_List<TIRS8916A>(*this, FListed, u"IRS8916A"_s, u"IRS8916A"_s);
    // Tested right after 8916-A is listed, so its differences schedule follows only when 8916-A
    // was kept.
    if (IsAttached<TIRS8916A>())
        X1120_List<TxmOtherItemsWithDifferencesSchedule>(*this, FListed, u"OtherItemsWithDifferencesSch"_s,
                                                         u"OtherItemsWithDifferencesSchedule"_s);

    // Vehicle schedules from 2023 are counted by TIRS8936SchA::Forms(), so a count of zero lists
    // none.
    X1120_List<TIRS8936>(*this, FListed, u"IRS8936"_s, u"IRS8936"_s);
    // One schedule per vehicle.
    if (year > 2022)
        for (int n = 0; n < TIRS8936SchA::Forms(); ++n)
            X1120_List<TIRS8936SchA>(*this, FListed, u"IRS8936ScheduleA"_s, u"IRS8936ScheduleA"_s,
                                     std::make_unique<TxmlFreeMe>(QString::number(n)));

    X1120_List<TIRS8941>(*this, FListed, u"IRS8941"_s, u"IRS8941"_s);

    X1120_List<TIRS8949>(*this, FListed, u"IRS8949"_s, u"IRS8949"_s);

    // Form 8990 from 2023 on.
    if (year > 2022)
        X1120_List<TIRS8990>(*this, FListed, u"IRS8990"_s, u"IRS8990"_s);

    X1120_List<TIRS8994>(*this, FListed, u"IRS8994"_s, u"IRS8994"_s);

    // Listed unconditionally; whether it is kept rests with its own section.
    X1120_List<TxmAdjustmentsToShareholdersEquitySchedule>(*this, FListed, u"AdjToShareholdersEquitySch"_s,
                                                            u"AdjustmentsToShareholdersEquitySchedule"_s);

    // Inventory statements go only with an attached Form 1125-A.
    if (IsAttached<TIRS1125A>())
        X1120_List<TChangeInInventoryStatement>(*this, FListed, u"ChangeInInventoryStatement"_s,
                                                u"ChangeInInventoryStatement"_s);

    X1120_List<TxmCharitableContributionStatement>(*this, FListed, u"CharitableContriStatement"_s,
                                                   u"CharitableContributionStatement"_s);

    // The de minimis election reads Form 8697's de minimis table.
    if (IsAttached<TIRS8697>())
        X1120_List<TDeMinimisExceptionElection>(
            *this, FListed, u"DeMinimisExceptionElection"_s, u"DeMinimisExceptionElection"_s,
            std::make_unique<TxmlTableRef>(Dm8697 ? Dm8697->so8697DeminimusTrades : nullptr));

    // This and the other M-3 statements depend on whether Schedule M-3 was kept when it was listed
    // above.
    if (IsAttached<TIRS1120SchM3>())
        X1120_List<TxmIntercompanyDividendAdjustmentsSchedule>(*this, FListed, u"IntercompanyDivAdjustmentsSch"_s,
                                                               u"IntercompanyDividendAdjustmentsSchedule"_s);

    if (IsAttached<TIRS1125A>())
        X1120_List<TItemizedAdditionalSection263ACostsSchedule>(*this, FListed, u"ItemizedAddnlSect263ACostsSch"_s,
                                                                u"ItemizedAdditionalSection263ACostsSchedule"_s);

    // All four book-reconciliation schedules are listed only when ScheduleM1Required holds.
    if (ScheduleM1Required()) {
        X1120_List<TxmItemizedDeductionsNotChargedAgainstBooksSchedule>(
            *this, FListed, u"ItemizedDedNotChargedBooksSch"_s, u"ItemizedDeductionsNotChargedAgainstBooksSchedule"_s);
        X1120_List<TxmItemizedExpensesRecordedOnBooksSchedule>(*this, FListed, u"ItemizedExpensesRecOnBooksSch"_s,
                                                               u"ItemizedExpensesRecordedOnBooksSchedule"_s);
        X1120_List<TxmItemizedIncomeNotRecordedOnBooksSchedule>(*this, FListed, u"ItemizedIncomeNotRecOnBooksSch"_s,
                                                                u"ItemizedIncomeNotRecordedOnBooksSchedule"_s);
        X1120_List<TxmItemizedIncomeRecordedOnBooksSchedule>(*this, FListed, u"ItemizedIncomeRecOnBooksSch"_s,
                                                             u"ItemizedIncomeRecordedOnBooksSchedule"_s);
    }

    // The itemized balance-sheet and income schedules from here on are always listed.
    X1120_List<TxmItemizedOtherAssetsSchedule>(*this, FListed, u"ItemizedOtherAssetsSchedule"_s,
                                               u"ItemizedOtherAssetsSchedule"_s);

    if (IsAttached<TIRS1125A>())
        X1120_List<TItemizedOtherCostsSchedule>(*this, FListed, u"ItemizedOtherCostsSchedule"_s,
                                                u"ItemizedOtherCostsSchedule"_s);

    X1120_List<TxmItemizedOtherCurrentAssetsSchedule>(*this, FListed, u"ItemizedOtherCurrentAssetsSch"_s,
                                                      u"ItemizedOtherCurrentAssetsSchedule"_s);
    X1120_List<TxmItemizedOtherCurrentLiabilitiesSchedule>(*this, FListed, u"ItemizedOthCurrLiabilitiesSch"_s,
                                                           u"ItemizedOtherCurrentLiabilitiesSchedule"_s);
    X1120_List<TxmItemizedOtherDecreasesSchedule>(*this, FListed, u"ItemizedOtherDecreasesSchedule"_s,
                                                  u"ItemizedOtherDecreasesSchedule"_s);
    X1120_List<TxmItemizedOtherDeductionSchedule>(*this, FListed, u"ItemizedOtherDeductionSchedule"_s,
                                                  u"ItemizedOtherDeductionsSchedule"_s);
    X1120_List<TxmItemizedOtherIncomeSchedule>(*this, FListed, u"ItemizedOtherIncomeSchedule"_s,
                                               u"ItemizedOtherIncomeSchedule"_s);
    X1120_List<TxmItemizedOtherIncreasesSchedule>(*this, FListed, u"ItemizedOtherIncreasesSchedule"_s,
                                                  u"ItemizedOtherIncreasesSchedule"_s);
    X1120_List<TxmItemizedOtherInvestmentsSch>(*this, FListed, u"ItemizedOtherInvestmentsSch"_s,
                                               u"ItemizedOtherInvestmentsSchedule"_s);
    X1120_List<TxmItemizedOtherLiabilitiesSchedule>(*this, FListed, u"ItemizedOtherLiabilitiesSch"_s,
                                                    u"ItemizedOtherLiabilitiesSchedule"_s);

    if (IsAttached<TIRS1120SchM3>())
        X1120_List<TxmOtherForeignDisregardedEntitiesStatement>(*this, FListed, u"OtherFrgnDisregardedEntStmt"_s,
                                                                u"OtherForeignDisregardedEntitiesStatement"_s);

    X1120_List<TxmOtherRefundableCreditsSchedule>(*this, FListed, u"OtherRefundableCreditsSchedule"_s,
                                                  u"OtherRefundableCreditsSchedule"_s);

    if (IsAttached<TIRS1120SchM3>())
        X1120_List<TxmOtherStatutoryAccountingAdjustmentstToReconcileSchedule>(
            *this, FListed, u"OtherStryAcctAdjReconcileSch"_s,
            u"OtherStatutoryAccountingAdjustmentstToReconcileSchedule"_s);

    // Both inventory method statements go only with Form 1125-A.
    if (IsAttached<TIRS1125A>()) {
        X1120_List<TOtherValuingClosingMethodStatement>(*this, FListed, u"OtherValuingClosingMethodStmt"_s,
                                                        u"OtherValuingClosingMethodStatement"_s);
        X1120_List<TRefiguredClosingInventoryStatement>(*this, FListed, u"RefiguredClosingInventoryStmt"_s,
                                                        u"RefiguredClosingInventoryStatement"_s);
    }

    if (IsAttached<TIRS1120SchM3>())
        X1120_List<TxmResearchAndDevelopmentCostSchedule>(*this, FListed, u"ResearchAndDevelopmentCostSch"_s,
                                                          u"ResearchAndDevelopmentCostSchedule"_s);

    // The retained-earnings schedule is listed unconditionally.
    X1120_List<TxmRetainedEarningsAppropriatedSchedule>(*this, FListed, u"RetainedEarningsApprSchedule"_s,
                                                        u"RetainedEarningsAppropriatedSchedule"_s);

    if (IsAttached<TIRS1120SchM3>())
        X1120_List<TxmSection118ExclusionSchedule>(*this, FListed, u"Section118ExclusionSchedule"_s,
                                                   u"Section118ExclusionSchedule"_s);

    if (IsAttached<TIRS8697>())
        X1120_List<TSimplifiedMarginalImpactMethodElection>(*this, FListed, u"SmplfdMarginalImpctMthdElect"_s,
                                                            u"SimplifiedMarginalImpactMethodElection"_s);

    // Like IRS1120, the payment section is listed with an empty name.
    X1120_List<TIRSPayment>(*this, FListed, u"IRSPayment"_s, QString());

    // The largest Schedule M-3 group; none of it is listed without an attached M-3.
    if (IsAttached<TIRS1120SchM3>()) {
        X1120_List<TAdditionalInfoForGrossForeignDistributionsSchedule>(
            *this, FListed, u"AddnlInfoGrossForeignDistriSch"_s,
            u"AdditionalInfoForGrossForeignDistributionsSchedule"_s);
        X1120_List<TAdditionalInfoForGrossForeignDividendsSchedule>(
            *this, FListed, u"AddnlInfoGrossForeignDivSch"_s, u"AdditionalInfoForGrossForeignDividendsSchedule"_s);
        X1120_List<TxmAdjustmentToEliminateTransactionBetweenEntitiesSchedule>(
            *this, FListed, u"AdjToEliminateTransBtwnEntSch"_s,
            u"AdjustmentToEliminateTransactionBetweenEntitiesSchedule"_s);
        X1120_List<TxmAdjustmentToReconcileIncomeSchedule>(*this, FListed, u"AdjustmentToReconcileIncomeSch"_s,
                                                           u"AdjustmentToReconcileIncomeSchedule"_s);
        X1120_List<TxmAdditionalInfoForEquityMethodOrMinorityInterestSchedule1120>(
            *this, FListed, u"EquityMethodOrMinorityIntSch"_s,
            u"AdditionalInfoForEquityMethodOrMinorityInterestSchedule"_s);
        X1120_List<TxmAdditionalInfoForIncomeInclusionsOrGrossUpSectionsSchedule1120>(
            *this, FListed, u"IncmInclusionsOrGrossUpSectSch"_s,
            u"AdditionalInfoForIncomeInclusionsOrGrossUpSectionsSchedule"_s);
        X1120_List<TxmNonincludibleForeignEntitySchedule>(*this, FListed, u"NonincludibleForeignEntitySch"_s,
                                                          u"NonincludibleForeignEntitySchedule"_s);
        X1120_List<TxmNonincludibleUSEntitySchedule>(*this, FListed, u"NonincludibleUSEntitySchedule"_s,
                                                     u"NonincludibleUSEntitySchedule"_s);
        X1120_List<TxmOtherExpenseDeductionItemsWithDifferencesSchedule>(
            *this, FListed, u"OthExpenseDedItemsWithDiffSch"_s, u"OtherExpenseDeductionItemsWithDifferencesSchedule"_s);
        X1120_List<TxmOtherIncludibleEntitiesSchedule>(*this, FListed, u"OtherIncludibleEntitiesSch"_s,
                                                       u"OtherIncludibleEntitiesSchedule"_s);
        X1120_List<TxmOtherIncomeLossItemsWithDifferencesSchedule>(
            *this, FListed, u"OthIncomeLossItemsWithDiffSch"_s, u"OtherIncomeLossItemsWithDifferencesSchedule"_s);
        X1120_List<TxmPartnershipInterestSchedule>(*this, FListed, u"PartnershipInterestSchedule"_s,
                                                   u"PartnershipInterestSchedule"_s);
        X1120_List<TxmPassThroughEntitiesSchedule>(*this, FListed, u"PassThroughEntitiesSchedule"_s,
                                                   u"PassThroughEntitiesSchedule"_s);
        X1120_List<TxmPrecedingPeriodRestatedIncomeStatement>(*this, FListed, u"PrecedingPrdRestatedIncomeStmt"_s,
                                                              u"PrecedingPeriodRestatedIncomeStatement"_s);
        X1120_List<TxmRestatedIncomeStatement>(*this, FListed, u"RestatedIncomeStatement"_s,
                                               u"RestatedIncomeStatement"_s);
        X1120_List<TxmSupplementalSupportingSchedule>(*this, FListed, u"SupplementalSupportingSchedule"_s,
                                                      u"SupplementalSupportingSchedule"_s);
        X1120_List<TxmUSDividendsNotEliminatedInTaxConsolidationSchedule>(
            *this, FListed, u"USDivNotElimnatedTaxCnsldtSch"_s,
            u"USDividendsNotEliminatedInTaxConsolidationSchedule"_s);
        X1120_List<TxmWorthlessStockLossesSchedule>(*this, FListed, u"WorthlessStockLossesSchedule"_s,
                                                    u"WorthlessStockLossesSchedule"_s);
    }

    // The Schedule PH statements are listed only with an attached Schedule PH.
    if (IsAttached<TIRS1120SchPH>()) {
        X1120_List<TxmDedAllocableToMineralOilGasRoyaltiesStmt>(*this, FListed, u"DedAllcblMnrlOilGasRyltsStmt"_s,
                                                                u"DedAllocableToMineralOilGasRoyaltiesStmt"_s);
        X1120_List<TxmDeductionsAllocableToRentStatement>(*this, FListed, u"DedAllocableToRentStatement"_s,
                                                          u"DeductionsAllocableToRentStatement"_s);
        X1120_List<TxmExcludedInterestIncomeSchedule>(*this, FListed, u"ExcludedInterestIncomeSchedule"_s,
                                                      u"ExcludedInterestIncomeSchedule"_s);
        X1120_List<TxmDivCarryoverFromPrecedingYrsStmt>(*this, FListed, u"DivCarryoverPrecedingYrsStmt"_s,
                                                        u"DivCarryoverFromPrecedingYrsStmt"_s);
        X1120_List<TxmFedForeignTxsNotDedFiguringTxblIncmStmt>(*this, FListed, u"FedFrgnTaxesNotDedTxblIncmStmt"_s,
                                                               u"FedForeignTxsNotDedFiguringTxblIncmStmt"_s);
        X1120_List<TxmIncomeTaxOnNetCapitalGainSch>(*this, FListed, u"IncomeTaxOnNetCapitalGainSch"_s,
                                                    u"IncomeTaxOnNetCapitalGainSch"_s);
        // This statement reads the excess-expenses table of the PH module, or a null table when
        // that module is absent.
        X1120_List<TxmRepairsInsAndOtherSect162ExpnssStmt>(
            *this, FListed, u"RprsInsAndOthSect162ExpnssStmt"_s, u"RepairsInsAndOtherSect162ExpnssStmt"_s,
            std::make_unique<TxmlTableRef>(Dm1120PH ? Dm1120PH->soPHExcessExp : nullptr));
    }

    // After the list.

    FListed.append(u"Gen1118SupportingXML(1120)"_s);
    // Not listed through X1120_List, so a marker is added to FListed by hand to keep the order
    // record complete. Unlike the 8283 and 970 helpers, it runs without an attachment test.
    Gen1118SupportingXML(this);

    FListed.append(u"Gen3115SupportingXML(1120)"_s);
    // Runs for every return, with a marker added to FListed just before it.
    Gen3115SupportingXML(this, u"1120"_s);

    // Either 3468 writer triggers it; FListed is passed so the helper can record its own entries.
    if (IsAttached<TIRS3468Old>() || IsAttached<TIRS3468>())
        Gen3468SupportingXML(*this, FListed);

    // The therapeutic-project recapture statement is listed only for 2022 and earlier with Form
    // 4255, and it takes the 4255 explanation text.
    if (year <= 2022 && IsAttached<TIRS4255>())
        X1120_List<TxmRecaptureQualifyingTherapeuticDiscoveryProjectCreditStmt>(
            *this, FListed, u"QlfyThrputicDiscvProjectCrStmt"_s,
            u"RecaptureQualifyingTherapeuticDiscoveryProjectCreditStmt"_s,
            std::make_unique<TxmlTextRef>(Dm4255 ? Dm4255->ce4255TherapeuticExpln : nullptr));

    // The explanation of dispositions goes only with an attached Form 6252.
    if (IsAttached<TIRS6252>())
        X1120_List<TxmExplanationOfDisposNotToAvoidTaxStatement>(
            *this, FListed, u"ExplnDisposNotToAvoidTaxStmt"_s, u"ExplanationOfDisposNotToAvoidTaxStatement"_s,
            std::make_unique<TxmlTextRef>(Dm6252 ? Dm6252->ce6252NotAvoidTaxExpln : nullptr));

    // The 6765 schedule reads the federal notes selected under "6765".
    if (IsAttached<TIRS6765>())
        X1120_List<TxmCapExpensesDedAmountsSchedule>(
            *this, FListed, u"CapExpensesDedAmountsSch"_s, u"CapExpensesDedAmountsSchedule"_s,
            std::make_unique<TxmGeneralDependencyParam>(DmFed ? DmFed->soNotes : nullptr, u"6765"_s, true));

    // The marker is appended only when the helper actually runs.
    if (IsAttached<TIRS8283>()) {
        FListed.append(u"Gen8283SupportingXML(1120)"_s);
        Gen8283SupportingXML(this, u"1120"_s);
    }

    if (IsAttached<TIRS8586>())
        X1120_List<TxmMultipleBuildingsProjectSchedule>(*this, FListed, u"MultipleBuildingProjectSch"_s,
                                                        u"MultipleBuildingProjectSchedule"_s);

    // A Form 8697 filed apart takes its statements with it.
    if (IsAttached<TIRS8697>() && Dm8697 && !Dm8697->FilingSeparately()) {
        // Only rows holding entries count, so a table of blank rows does not bring in the
        // statement.
        if (!TDm8697::RowsWithEntries(Dm8697->so8697AltMethod).isEmpty())
            X1120_List<TxmAltMethodInterestComputationStatement>(
                *this, FListed, u"AltMethodInterestCmptStmt"_s, u"AlternativeMethodOfInterestComputationStatement"_s);
        if (!TDm8697::RowsWithEntries(Dm8697->so8697PassThruEntities).isEmpty())
            X1120_List<TxmIdentificationOfPassThroughEntitiesStatement>(
                *this, FListed, u"IDOfPassThruEntitiesStmt"_s, u"IdentificationOfPassThroughEntitiesStatement"_s);
        // All six schedules are checked in this order, and each is listed only when it has
        // contract rows.
        X1120_ListLongTermContracts<TDm8697::TContractSchedule::Regular, TDm8697::TContractSchedule::RegularFromK1,
                                    TDm8697::TContractSchedule::Simplified,
                                    TDm8697::TContractSchedule::SimplifiedFromK1, TDm8697::TContractSchedule::AMT,
                                    TDm8697::TContractSchedule::AMTFromK1>(*this, FListed);
    }

    // The related-party exchange statement carries Form 8824's explanation text.
    if (IsAttached<TIRS8824>())
        X1120_List<TxmPrincipalPurposeOfRelatedPartyExchangeStatement>(
            *this, FListed, u"PrincipalPrpsRltdPartyExchStmt"_s,
            u"PrincipalPurposeOfRelatedPartyExchangeStatement"_s,
            std::make_unique<TxmlTextRef>(Dm8824 ? Dm8824->ce8824PrincipalPurposeExpln : nullptr));

    // The minimum-tax-credit statement reads the federal notes selected under "F8827Computation".
    if (IsAttached<TIRS8827>())
        X1120_List<TComputationOfMinimumTaxCreditStmt>(
            *this, FListed, u"ComputationOfMinTaxCrStmt"_s, u"ComputationOfMinimumTaxCreditStmt"_s,
            std::make_unique<TxmGeneralDependencyParam>(DmFed ? DmFed->soNotes : nullptr, u"F8827Computation"_s,
                                                        true));

    // The tipped-employee schedule carries the 8846 explanation text.
    if (IsAttached<TIRS8846>())
        X1120_List<TxmComputationForTippedHighWagesEmployeeSchedule>(
            *this, FListed, u"ComputationForTippedEmplSch"_s, u"ComputationForTippedHighWagesEmployeeSchedule"_s,
            std::make_unique<TxmlTextRef>(DmFed ? DmFed->ce8846ComputationExpln : nullptr));

    // Both 8866 statements share the same 8866 schedule table.
    if (Form8866StatementsNeeded()) {
        X1120_List<TxmAdjustmentToTaxableIncomeSchedule>(
            *this, FListed, u"AdjustmentToTaxableIncomeSch"_s, u"AdjustmentToTaxableIncomeSchedule"_s,
            std::make_unique<TxmlTableRef>(Dm8866->so8866Sch));
        X1120_List<TxmExplanationOfComputedInterestStatement>(
            *this, FListed, u"ExplanationOfComputedInterest"_s, u"ExplanationOfComputedInterestStatement"_s,
            std::make_unique<TxmlTableRef>(Dm8866->so8866Sch));
    }

    // The 970 supporting XML is added only with Form 970, with its marker recorded first.
    if (IsAttached<TIRS970>()) {
        FListed.append(u"Gen970SupportingXML(1120)"_s);
        Gen970SupportingXML(this, u"1120"_s);
    }

    // The 982 basis-reduction election is listed only with Form 982.
    if (IsAttached<TIRS982>())
        X1120_List<TElectionToReduceBasisOfDeprecPropUnderIRC1017Statement>(
            *this, FListed, u"RdcBssOfDeprecPropUndIRC1017"_s,
            u"ElectionToReduceBasisOfDeprecPropUnderIRC1017Statement"_s);

    // The helper records its own entries in FListed.
    if (IsAttached<TIRS8283>())
        Gen8283Notes(this, FListed);

    // Several sections share the GeneralDependencySmall tag and are told apart by their class and
    // parameter; FListed records the tag for each one.
    X1120_List<TDeMinimusNote>(*this, FListed, u"GeneralDependencySmall"_s, u"GeneralDependencySmall"_s,
                               std::make_unique<TxmlTableRef>(DmFed ? DmFed->soNotes : nullptr));
    // Common elections use the shared tag with an empty name.
    X1120_List<TxmCommonElections>(*this, FListed, u"GeneralDependencySmall"_s, QString());

    // Only the 2020 return lists the note selected under "F4136TaxHoliday".
    if (year == 2020)
        X1120_List<TxmGeneralDependencySmallNoteID>(
            *this, FListed, u"GeneralDependencySmall"_s, u"GeneralDependencySmall"_s,
            std::make_unique<TxmGeneralDependencyParam>(DmFed ? DmFed->soNotes : nullptr, u"F4136TaxHoliday"_s,
                                                        true));

    // The last dependency section reads the notes selected under "IRS Reg".
    X1120_List<TxmGeneralDependencySmall>(
        *this, FListed, u"GeneralDependencySmall"_s, u"GeneralDependencySmall"_s,
        std::make_unique<TxmGeneralDependencyParam>(DmFed ? DmFed->soNotes : nullptr, u"IRS Reg"_s, true));

    // Holds the main-pages PDF only when one exists, so an empty list is handed to the attachment
    // section otherwise.
    QList<TPDFAttachment> made;
    if (!FMainPagesPDF.isEmpty())
        made << TPDFAttachment{MainPagesDescription(), FMainPagesPDF};
    // The binary attachment section is listed last, after every form and statement.
    X1120_List<TxmBinaryAttachment>(*this, FListed, u"BinaryAttachment"_s, u"BinaryAttachment"_s,
                                    std::make_unique<TxmlFreeMeAttachment>(u"1120"_s, made));
    Q_UNUSED(c);
}

// Returns whether the shared error list holds any errors so far, including those recorded before
// this call. Without a calc module no checks run.
bool T1120xmlReturn::ErrorInGenInfo()
{
    TErrorEntry& e = Errors();
    const TDmCClc* c = Cclc();
    if (!c)
        return e.HasErrors();
    const QString screen = u"General information screen"_s;
    // Everything found below is filed under this screen name.
    e.SetScreen(screen);
    // May be null when no return is open; it is passed to the error calls as it is.
    TQoformInfo* gen = X1120_Page(&TCDescriptors::InputGen);

    // The second name is examined only together with a present first name.
    const QString name = X1120_Text(c->cePg1Name), name2 = X1120_Text(c->cePg1Name2);
    if (X1120_Blank(name)) {
        e.MissingCtrl(gen, u"QoCorpName"_s, u"Company Name"_s);
    } else {
        e.CheckBusinessName(gen, u"QoCorpName"_s, u"QoSecondName"_s, u"Company Name"_s, name, name2);
    }
    const QString ein = X1120_Text(c->cePg1EIN);
    // Hyphens are removed only for the blank test, so "--" counts as missing, while AllNines and
    // CheckEIN see the text as entered.
    if (X1120_Blank(QString(ein).remove(u'-')))
        e.MissingCtrl(gen, u"QoFEIN"_s, u"Company EIN"_s);
    else if (TErrorEntry::AllNines(ein))
        e.AddFatal(gen, u"QoFEIN"_s, u"EIN of the filer cannot be all nines on the "_s);
    else
        e.CheckEIN(gen, u"QoFEIN"_s, u"Company EIN"_s, ein);
    const QString state = X1120_Text(c->ceGenState).trimmed();
    // The state "OC" marks a foreign address: the zip is not required, but a foreign country is,
    // and the zip checks below are skipped.
    const bool foreign = state == u"OC"_s;
    // Any one of the three blank gives a single missing-address entry, and then neither the zip
    // nor the country is examined.
    if (X1120_Blank(X1120_Text(c->cePg1Addr)) || X1120_Blank(X1120_Text(c->ceGenCity)) || X1120_Blank(state)) {
        e.MissingCtrl(gen, u"QoAddress"_s, u"Company Address"_s);
    } else if (!foreign) {
        if (X1120_Blank(X1120_Text(c->ceGenZip).remove(u'-')))
            e.MissingCtrl(gen, u"edZip"_s, u"Zipcode"_s);
    } else if (X1120_Blank(X1120_Text(c->ceGenForeignCountry))) {
        e.MissingCtrl(gen, u"cmState"_s, u"Company Address (foreign country)"_s);
    }
    // Reports the missing items gathered above under the screen name.
    e.AddMissing(screen);

    const QString zip = X1120_Text(c->ceGenZip);
    // For a domestic address, a zip that does not match the state is reported instead of the "ends
    // in 00" check, so one zip gets at most one of the two.
    if (!foreign) {
        if (!TErrorEntry::ZipMatchesState(zip, state))
            e.AddFatal(gen, u"edZip"_s, u"Company zip code does not map to the state indicated on the "_s);
        else if (TErrorEntry::ZipEndsIn00(zip))
            e.AddFatal(gen, u"edZip"_s, u"Company zip code can not end in 00"_s);
    }
    // Runs for foreign addresses too, since it depends only on the city and state.
    if (!TErrorEntry::ValidForArmedForces(X1120_Text(c->ceGenCity), state))
        e.AddFatal(gen, u"edCity"_s,
                   u"When the company state is AA, AE, or AP, the city must be APO or FPO and vice-versa"_s);
    // A checked consolidated return is always fatal.
    if (X1120_On(c->cePg1Consolidated))
        e.AddFatal(gen, u"QoCheckBox20"_s,
                   u"Cannot file return because Form 851 is required when \"Consolidated Return\" is checked on the "_s);
    // Compares the checkbox with whether Schedule PH was attached in GenFormList. A mismatch
    // either way is fatal: checked without PH, or PH attached while unchecked.
    if (X1120_On(c->cePg1HoldingCo) != IsAttachedTag(u"IRS1120SchedulePH"_s))
        e.AddFatal(X1120_Page(&TCDescriptors::Input1120ph), u"SEdit49"_s,
                   u"If Page 1, line A2 is checked on the "_s + screen +
                       u" then Schedule PH must be attached and vice-versa"_s);
    const QDate end = c->dtFYEnd;
    const QDate begin = c->dtFYBegin;
    // A tax year ending later than today cannot be sent; an invalid end date skips this check.
    if (end.isValid() && QDate::currentDate() < end)
        e.AddFatal(gen, u"Qo5253End"_s,
                   u"The fiscal year \"Tax Period Ending Date\" must be less than (today's transmission) "
                   "\"Received Date\"."_s);
    // The period counts its first and its last day: a calendar year is 365
    // days and no short period.
    const bool shortPeriod = X1120_On(c->cePg1FinalRet) || X1120_On(c->cePg1InitialRet) ||
                             (begin.isValid() && end.isValid() && begin.daysTo(end) + 1 < 365);
    // The short-period result lets ValidTaxPeriodEndDate judge the end date differently; a 181-day
    // period, for example, is short.
    if (!TErrorEntry::ValidTaxPeriodEndDate(shortPeriod, end))
        e.AddFatal(gen, u"Qo5253End"_s,
                   u"Tax period ending date must be the last day of the month (plus or minus 3/6 days) on the "_s);
    // No number means no paid preparer: nothing to warn about.
    const QString prep = X1120_Text(c->cePg1PrepSSN);
    // A paid preparer named without a number would go out as a return the
    // corporation prepared itself.
    if (X1120_Blank(prep) && (!X1120_Blank(X1120_Text(c->cePg1PrepName)) ||
                              !X1120_Blank(X1120_Text(c->cePg1FirmName)) || X1120_On(c->cePg1SelfEmployed)))
        e.AddWarning(gen, u"qoPreparerSSN"_s,
                     u"The paid preparer has no PTIN: the return goes out without its paid preparer. Drop in the "
                     "preparer's information on the General page"_s);
    // Only a number that is present is tested, so a blank number gives at most the warning above
    // and never this one.
    if (!X1120_Blank(prep) && !TErrorEntry::GoodPTIN(prep))
        e.AddWarning(gen, u"qoPreparerSSN"_s,
                     u"Paid tax preparer's should always use a PTIN when filing returns with the IRS. In future "
                     "years, tax returns may be rejected if an SSN is included in this field"_s);
    // Returns the overall error state, as ErrorInGenInfo does after its early exit.
    return e.HasErrors();
}

// The Schedule M-3 requirements are checked before the base class's checks, and the Form 3800 and
// Section 179 checks after them.
void T1120xmlReturn::GenerateErrorsAndWarnings()
{
    TErrorEntry& e = Errors();
    const TDmCClc* c = Cclc();
    TQoformInfo* m3 = X1120_Page(&TCDescriptors::InputM3Part1);
    // Presence is judged by whether Schedule M-3 has a document ID.
    const bool hasM3 = !GetScheduleDocID(u"IRS1120ScheduleM3"_s).isEmpty();
    // Null fields skip the check; the assets must exceed TDmSchM3::M3FilingThreshhold and no M-3
    // may be present.
    if (c && c->cePg1TotAssets && c->cePg1TotAssets->AsAmount() > TDmSchM3::M3FilingThreshhold && !hasM3)
        e.AddFatal(m3, u"QoCheckBox1"_s, u"If total assets is greater than $10,000,000 then Schedule M-3 must be attached"_s);
    // Schedule M-3 Part 1 in use without the schedule is fatal.
    if (TCDescriptors::InputM3Part1GetInUse() && !hasM3)
        e.AddFatal(m3, u"bbSchB"_s, u"If Page 1, line A4 is checked then Schedule M-3 must be attached"_s);
    // The base class adds its own checks to the same error list.
    TxmlMEFReturn::GenerateErrorsAndWarnings();
    // Passes whether Form 3800 is attached; a false result gives a warning only, never a fatal
    // error.
    if (Dm3800 && !Dm3800->CreditsGenerate3800(IsAttachedTag(u"IRS3800"_s)))
        e.AddWarning(u"You have filled out forms that transfer to Form 3800 but Form 3800 is not being generated.  Is "
                     "this correct?"_s);
    // A line detail row whose line is not one of Part III counts nowhere:
    // the preparer is sent to it.
    if (Dm3800)
        for (const QString& problem : Dm3800->LineDetailProblems())
            e.AddWarning(X1120_Page(&TCDescriptors::Detail3800Line), u"grso3800Lines"_s, problem);
    // Line 11 is the return's Form 4562 page's (the register's Form 4562
    // dialog keeps the same entry).
    if (c)
        AddSec179BeyondIncomeWarning(e, CorpDetailPage(u"TFmFed4562"_s, u"Form 4562"_s),
                                     c->cePg1BeforeNetOpLoss->AsAmount());
}

namespace Rastin {

// The payment record for an 1120; its amount follows the balance-due element, which may be null.
TBankInfo::TBankInfo(const QString& kind, ICalcElement* balanceDue)
    : TBankInformation(kind, u"1120"_s, balanceDue)
{
    // The balance due is read once; a null element gives an empty amount.
    const QString due = balanceDue ? balanceDue->Text() : QString();
    // The debit date is cleared; the payment date is set through SetRequestedPaymentDate below.
    if (DebitDate())
        DebitDate()->SetText(QString());
    // The amount is the balance due only when direct debit is checked; otherwise it is cleared.
    if (DebitAmount())
        DebitAmount()->SetText(DirectDebit() && DirectDebit()->AsBoolean() ? due : QString());
    // The IRS withdraws at most $999,999.99 with a corporation's return.
    SetLargestPayment(99999999);
    SetCode(u"N"_s);
    SetCanSettleOnSameDay(true);
    // The module's recalculation keeps the 2220 due date as the return's
    // due date on a business day. An extension gives time to file, not to
    // pay: with Form 7004 filed the tax is still due on the unextended date,
    // and a withdrawal asked for later would run up interest and penalties.
    if (Dm2220 && Dm2220->ce2220DueDate)
        SetRequestedPaymentDate(Dm2220->ce2220DueDate->AsDate());
    // With Form 7004 filed, the unextended due date replaces the 2220 date whenever that date is
    // valid.
    if (Dm7004 && Dm7004->Filed()) {
        const TDmCClc* c = DmCClc;
        // Prefers the ceFYEnd element and falls back to dtFYEnd when that element is missing or
        // gives an invalid date.
        QDate fyEnd = c && c->ceFYEnd ? c->ceFYEnd->AsDate() : QDate();
        if (!fyEnd.isValid() && c)
            fyEnd = c->dtFYEnd;
        // The date comes from GetDueDate with 0 as its second argument and is converted by
        // mdyToDateTime.
        const QDate unextended = mdyToDateTime(TDmCClc::GetDueDate(fyEnd, 0));
        // The extension flags are set even when the unextended date is invalid, in which case the
        // 2220 date stays the requested date.
        SetExtensionFiled(true);
        SetUnextendedDueDate(unextended);
        if (unextended.isValid())
            SetRequestedPaymentDate(unextended);
    }
    // The form name is set last, after the date and amount fields.
    SetFormName(u"Form 1120"_s);
}

}  // namespace Rastin
