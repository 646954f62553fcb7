// The checks of the "IRS990" section: one routine per Form 990 input page,
// run before anything is written. Each problem names the page descriptor of
// the module and the control the preparer is taken to; missing entries are
// queued per page and filed under the page's screen name.
#include "modules/exempt/efile/Xml990.h"

#include "host/app/DmCommon.h"
#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990Common.h"
#include "modules/exempt/efile/XmlSchedules990.h"
#include "modules/exempt/efile/XmlStateList.h"
#include "modules/exempt/module/NDescriptors.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// One answer a page must have: the element, the control that takes it and
// the label of the missing entry.
struct TRequired {
    // A pointer to member rather than an element, so one table serves whichever TDmNClc the checks
    // were given; QueueMissing applies it to that instance.
    TCalcElement* TDmNClc::*Element;
    // The control the preparer is taken to for this answer. It is kept as a UTF-16 literal and
    // turned into a QString only when an entry is missing.
    const char16_t* Control;
    // The caption of the missing entry. The page's screen name is not part of it; that is set
    // through SetScreen before the page's list is filed.
    const char16_t* Label;
};

// Queues one missing entry for each listed answer that is empty, in list order. Nothing is filed
// here: the entries wait until the caller's AddMissing runs for the screen. An answer holding "N"
// or 0 is not empty, so a "No" counts as answered.
void QueueMissing(TErrorEntry* errors, TDmNClc& n, TQoformInfo* page, std::initializer_list<TRequired> required)
{
    // Each entry is tested on its own, so a page with three blank answers queues three entries,
    // not one.
    for (const TRequired& r : required)
        if ((n.*r.Element)->IsEmpty())
            errors->MissingCtrl(page, QString::fromUtf16(r.Control), QString::fromUtf16(r.Label));
}

// Stops at the first element that is true, so later elements are not read. An empty list returns
// false.
bool AnyTrue(TDmNClc& n, std::initializer_list<TCalcElement* TDmNClc::*> elements)
{
    // IsTrue decides what counts as "Yes". An empty answer is not true here, so a blank line never
    // triggers the schedule or follow-up it guards.
    for (TCalcElement* TDmNClc::*element : elements)
        if (IsTrue(n.*element))
            return true;
    return false;
}

// Sums and differences of amounts are taken wide: amounts near the limits
// of the 64-bit range must compare, not overflow.
using TWide = __int128;

// Widens one amount before any arithmetic. For example, two amounts of 6,000,000,000,000,000,000
// add to 12,000,000,000,000,000,000, which is past qint64's limit of about 9.22e18 but fits in 128
// bits, so the comparison still sees the true sum.
TWide Wide(const ICalcElement* element) { return Dollars(element); }

// Adds the listed amounts of the data module in 128 bits. An empty list gives 0. The totals
// compared against it are widened the same way, so neither side wraps.
TWide SumOf(TDmNClc& n, std::initializer_list<TCalcElement* TDmNClc::*> elements)
{
    TWide sum = 0;
    // Each addend is converted to the wide type before it is added, so the running sum never
    // passes through a 64-bit intermediate.
    for (TCalcElement* TDmNClc::*element : elements)
        sum += Dollars(n.*element);
    return sum;
}

// Totals are entered and rounded line by line, so a total may stray from
// the sum of its lines by up to 100 dollars.
bool OffByMoreThan100(TWide total, TWide sum) { return total - sum > 100 || sum - total > 100; }

// An amount as the pages show it, for a message that sets two figures side
// by side; a sum of huge amounts beyond 64 bits is shown at its limit.
QString ShownAmount(TWide amount)
{
    // The symmetric limit clamps both ends to plus or minus qint64 max. For example, a sum of
    // 12e18 is shown as 9,223,372,036,854,775,807, and a negative sum past that limit is shown as
    // its negative, so the cast below cannot wrap.
    const TWide limit = std::numeric_limits<qint64>::max();
    return ShownDollars(qint64(std::clamp(amount, -limit, limit)));
}

// The sum of Part IX column (A) lines, as the summary of page 1 reports them.
TWide FuncExpLines(TDmNClc& n, std::initializer_list<const char16_t*> fields)
{
    // Row 0 of the functional expense grid is column (A). Each named field of that row is read by
    // caption and added in 128 bits.
    TWide sum = 0;
    for (const char16_t* field : fields)
        sum += Dollars(Cell(n.soFuncExp, 0, QString::fromUtf16(field)));
    return sum;
}

// A slot the page's print preparation filled.
const ICalcElement* PrintSlot(int n) { return DmCommon->cePrint(n); }

// The country of a Part V line 4b answer: a code or a name the host lists.
bool KnownCountry(const QString& text)
{
    // Surrounding spaces are dropped before either test, so " CA " is judged as "CA". Text that is
    // only spaces counts as no country.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // A code the host already accepts settles the answer without scanning the list.
    if (GoodCountryCode(t))
        return true;
    // Otherwise the text is matched, ignoring case, against the first tab-separated field of each
    // listed entry. Only a whole-field match counts, not a prefix.
    for (const QString& entry : CountryCodes())
        if (entry.section(u'\t', 0, 0).trimmed().compare(t, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The group exemption number is written as four digits: a longer number
// would lose digits, anything but digits is no number.
bool GoodGroupExemptionNumber(const QString& text)
{
    // For example, "0928" and "12" pass, while "12345" fails on length and an empty or space-only
    // entry fails at once.
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 4)
        return false;
    // Only the ASCII digits 0 to 9 pass. A dash, letter or inner space makes the number unusable.
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

const QStringList& PositionColumns()
{
    // The six position boxes of a Part VII row, in the order the page shows them. The static list
    // is built once and shared by the row checks and the blank-field search.
    static const QStringList columns{u"Director"_s, u"InstTrustee"_s, u"Officer"_s,
                                     u"KeyEmp"_s,   u"BigBucks"_s,    u"Former"_s};
    return columns;
}

const QStringList& FuncExpLineColumns()
{
    static const QStringList columns{
        u"GrantsInUS"_s,    u"GrantsToInd"_s,     u"GrantsForeign"_s,  u"Benefits"_s,       u"OfficerComp"_s,
        u"DisqualComp"_s,   u"OtherSalaries"_s,   u"PensionContrib"_s, u"OtherBenefits"_s,  u"PayrollTax"_s,
        u"Mgt"_s,           u"Legal"_s,           u"Accounting"_s,     u"Lobbying"_s,       u"Fundraising"_s,
        u"InvMgt"_s,        u"OtherFees"_s,       u"Advertising"_s,    u"OfficeExpense"_s,  u"InformationTech"_s,
        u"Royalties"_s,     u"Occupancy"_s,       u"Travel"_s,         u"FedEmpTravel"_s,   u"Conferences"_s,
        u"Interest"_s,      u"AffiliatePayments"_s, u"Depreciation"_s, u"Insurance"_s,      u"Other"_s};
    return columns;
}

// The control and caption of the first field of a Part VII row that is
// left blank, in the order of the page; a row that names no position goes
// to its first position box.
std::pair<QString, QString> FirstBlankEmpCompField(TCalcSchedule* grid, int row)
{
    // The fields a row must have, in page order. The first blank one decides the control and
    // caption returned. The position boxes have no entry of their own; they are tested just before
    // the amounts.
    static const struct {
        const char16_t* Column;
        const char16_t* Control;
        const char16_t* Caption;
    } fields[] = {{u"Name", u"SEdit6", u"(A) Name"},
                  {u"Title", u"SEdit8", u"(A) Title"},
                  {u"AvgHrs", u"SEdit1", u"(B) Average hours per week"},
                  {u"Comp", u"SEdit9", u"(D) Reportable compensation from the organization"},
                  {u"RelatedComp", u"SEdit2", u"(E) Reportable compensation from related organizations"},
                  {u"OtherComp", u"SEdit3", u"(F) Estimated amount of other compensation"}};
    for (const auto& field : fields) {
        // The string_view compares the text, not the pointer. So the position test runs exactly
        // once, when the walk reaches the first amount column.
        if (field.Column == std::u16string_view(u"Comp")) {
            // The position boxes stand between the hours and the amounts.
            bool positioned = false;
            // Once one box is found ticked, the short-circuit skips IsTrue for the remaining
            // boxes.
            for (const QString& column : PositionColumns())
                positioned = positioned || IsTrue(Cell(grid, row, column));
            // An unpositioned row is reported as lacking its position even if an amount is also
            // blank. For example, a row with name, title and hours but no box and no amounts
            // returns the cb1 box, not the compensation field.
            if (!positioned)
                return {u"cb1"_s, u"(C) Position"_s};
        }
        // For example, a row with name and title but blank hours returns SEdit1 with "(B) Average
        // hours per week", and the position and amount fields are never looked at.
        if (IsBlank(Cell(grid, row, QString::fromUtf16(field.Column))))
            return {QString::fromUtf16(field.Control), QString::fromUtf16(field.Caption)};
    }
    // Reached only when every field is filled and a position is ticked, a row this lookup is not
    // called for. The name field then serves as a neutral target.
    return {u"SEdit6"_s, u"(A) Name"_s};
}

TDmNClc& Data(const TxmForm& section)
{
    // The section's own data module is preferred when it is the exempt-organization return's.
    if (auto* n = dynamic_cast<TDmNClc*>(section.DataModule()))
        return *n;
    // Otherwise the shared module pointer is used, if one is set.
    if (DmNClc)
        return *DmNClc;
    // With neither available, no check can run, so the caller gets an exception rather than a null
    // reference.
    throw Exception(u"The Form 990 checks need the exempt-organization return's data"_s);
}

}  // namespace

// ------------------------------------------------------------ Part VII rows

bool TIRS990Main::EmpCompRowComplete(TCalcSchedule* grid, int row)
{
    // A null grid or a row outside 0 to RowCount-1 is reported as incomplete rather than read. A
    // negative row from FirstNamedEmpCompRow is therefore harmless.
    if (!grid || row < 0 || row >= grid->RowCount())
        return false;
    // All six text and amount columns must be non-blank. A single blank one ends the test before
    // the position boxes are read.
    for (const QString& column :
         {u"Name"_s, u"Title"_s, u"AvgHrs"_s, u"Comp"_s, u"RelatedComp"_s, u"OtherComp"_s})
        if (IsBlank(Cell(grid, row, column)))
            return false;
    // An unticked box stores "N": only a ticked one names a position.
    for (const QString& column : PositionColumns())
        if (IsTrue(Cell(grid, row, column)))
            return true;
    // Every field was filled but no box is ticked, so the row is not complete.
    return false;
}

int TIRS990Main::FirstNamedEmpCompRow(TCalcSchedule* grid)
{
    if (!grid)
        return -1;
    // Rows are scanned from the top, so the lowest-numbered row with both name and title wins. A
    // row with only a name is passed over.
    for (int row = 0; row < grid->RowCount(); ++row)
        if (!IsBlank(Cell(grid, row, u"Name"_s)) && !IsBlank(Cell(grid, row, u"Title"_s)))
            return row;
    return -1;
}

int TIRS990Main::FirstCompleteEmpCompRow(TCalcSchedule* grid)
{
    if (!grid)
        return -1;
    for (int row = 0; row < grid->RowCount(); ++row)
        if (EmpCompRowComplete(grid, row))
            return row;
    return -1;
}

// ------------------------------------------------------------ the checks

bool TIRS990Main::CheckForErrors()
{
    // Each routine below reads pages through NForms, and the print slots through DmCommon.
    // Checking both once here keeps every routine from dereferencing a null.
    if (!NForms || !DmCommon)
        throw Exception(u"The Form 990 checks need the module's pages and the print slots"_s);
    // Each routine sets its own screen before it reports anything. The order therefore only
    // decides the order in which the problems are listed.
    CheckGeneral();
    CheckPage1();
    CheckPart3();
    CheckPart4();
    CheckPart5();
    CheckPart6();
    CheckPart7();
    CheckPart8();
    CheckPart9();
    CheckPart10();
    CheckPart11();
    CheckPart12();
    CheckAgreement();
    // The result covers every check run above, including the missing entries filed through
    // AddMissing. It is true when at least one problem was recorded.
    return GetErrorObj()->HasErrors();
}

void TIRS990Main::CheckGeneral()
{
    // All routines resolve the data module the same way, so each can also be run on its own.
    TDmNClc& n = Data(*this);
    TErrorEntry* errors = GetErrorObj();
    errors->SetScreen(u"General screen"_s);
    TQoformInfo* page = NForms->GenInfo;

    // The page-1 preparation decides the gross receipts and the group
    // answers as the printed return shows them.
    PrintThisPage(NForms->PrintPage1);
    // These slots are read only after the page-1 preparation above has filled them. Read before
    // it, they would hold whatever an earlier preparation left.
    const ICalcElement* grossReceipts = PrintSlot(11);
    const ICalcElement* groupReturn = PrintSlot(6);
    const QString affiliates = PrintSlot(8)->Text();

    // The gross receipts problem points at the revenue page (InputPart8), not the general page,
    // because the control that feeds the figure is there.
    if (grossReceipts->IsEmpty())
        errors->AddFatal(NForms->InputPart8, u"SEdit69"_s, u"Page 1, Item G, Gross Receipts must not be blank"_s);
    // A blank answer is reported, and the "Yes" branch below still runs on whatever AsBoolean
    // makes of the empty slot.
    if (groupReturn->IsEmpty())
        errors->AddFatal(page, u"cbGroupY"_s, u"You must specify if this is a group return on the "_s);
    // The group exemption number, the affiliate answer and the attachments are only asked when the
    // return is a group return.
    if (groupReturn->AsBoolean()) {
        // The number is tested for form only once it is present, so a blank number gets one
        // message, not two.
        if (n.ceGen4Gen->IsEmpty())
            errors->AddFatal(page, u"SEdit4"_s,
                             u"When this return is a group return, you must specify the group exemption number on the "_s);
        else if (!GoodGroupExemptionNumber(n.ceGen4Gen->Text()))
            errors->AddFatal(page, u"SEdit4"_s, u"The group exemption number must be 1 to 4 digits on the "_s);
        // The affiliate answer is compared as text. "Y" and "N" each require their own
        // attachments, blank is reported, and any other text passes without a check.
        if (affiliates == u"Y") {
            if (!HasPDFAttachment(u"990"_s, u"Subordinates Included"_s))
                errors->AddFatal(page, u"SEdit7"_s,
                                 u"A pdf attachment with a description of \"Subordinates Included\" must be included "
                                 u"when the group return for affiliates is for all the affiliates in the group"_s);
        } else if (affiliates == u"N") {
            // A partial group return needs both the affiliate listing section and a PDF with the
            // matching description. Each one missing is reported on its own.
            if (!GetxmlReturn()->IsAttached<TxmAffiliateListing990>())
                errors->AddFatal(page, u"SEdit7"_s,
                                 u"A list of affiliates must be attached when a group return is not for the entire "
                                 u"group"_s);
            if (!HasPDFAttachment(u"990"_s, u"Subordinates Not Included"_s))
                errors->AddFatal(page, u"SEdit7"_s,
                                 u"A pdf attachment with a description of \"Subordinates Not Included\" must be "
                                 u"included when the group return is for affiliates, but not for the entire group"_s);
        } else if (IsBlank(affiliates)) {
            errors->AddFatal(page, u"cbAffilY"_s,
                             u"Item H(b), All affiliates included in return, must be answered when Item H(a), Group "
                             u"Return, is marked \"Yes\" on the "_s);
        }
    }
    // The status text is tested as n.ExemptStatus() returns it. The same text decides the
    // status-dependent checks of the later routines.
    if (!ValidExemptStatus(n.ExemptStatus()))
        errors->AddFatal(page, u"cmExempt"_s, u"Invalid Exempt Status"_s);
    // The principal officer's name goes through the shared person-name check, with its own caption
    // for the message.
    errors->CheckPersonName(page, u"QoCorpName"_s, u"General Information, Item F, Name of principal officer"_s,
                            n.ceGenOfficer->Text());
}

void TIRS990Main::CheckPage1()
{
    TDmNClc& n = Data(*this);
    TErrorEntry* errors = GetErrorObj();
    const QString screen = u"990 - Page 1 screen"_s;
    errors->SetScreen(screen);
    TQoformInfo* page = NForms->InputPart1;

    if (!HasNote(u"Purpose"_s))
        errors->AddFatal(page, u"SEdit1"_s, u"Must have an explanation on Part 1, line 1"_s);
    // The summary lines of page 1. Blank ones are queued here, and CheckAgreement later compares
    // the filled ones with the parts they summarize. The voting member and employee counts appear
    // again on their own pages with those pages' controls.
    QueueMissing(errors, n, page,
                 {{&TDmNClc::cegvVotingMembers, u"SEdit2", u"line 3, Voting members of the governing body"},
                  {&TDmNClc::cegvIndependentVoters, u"SEdit3", u"line 4, Independent voting members"},
                  {&TDmNClc::ceifW2Emp, u"SEdit4", u"line 5, Individuals employed in the calendar year"},
                  {&TDmNClc::cervTotalUn, u"SEdit6", u"line 7a, Unrelated business revenue"},
                  {&TDmNClc::cecntTotal, u"SEdit8", u"line 8, Contributions and grants, current year"},
                  {&TDmNClc::cepsrTotal, u"SEdit10", u"line 9, Program service revenue, current year"},
                  {&TDmNClc::ceSumInvInc, u"SEdit12", u"line 10, Investment income, current year"},
                  {&TDmNClc::ceSumOthRevenue, u"SEdit14", u"line 11, Other revenue, current year"},
                  {&TDmNClc::ceSumTotRevenue, u"SEdit16", u"line 12, Total revenue, current year"},
                  {&TDmNClc::ceSumGrants, u"SEdit18", u"line 13, Grants and similar amounts paid, current year"},
                  {&TDmNClc::ceSumMemBenefits, u"SEdit20", u"line 14, Benefits paid to or for members, current year"},
                  {&TDmNClc::ceSumSalaries, u"SEdit22",
                   u"line 15, Salaries, other compensation, employee benefits, current year"},
                  {&TDmNClc::ceSumPF, u"SEdit24", u"line 16a, Professional fundraising fees, current year"},
                  {&TDmNClc::ceSumC3FRExpense, u"SEdit26", u"line 16b, Total fundraising expenses"},
                  {&TDmNClc::ceSumOthExp, u"SEdit27", u"line 17, Other expenses, current year"},
                  {&TDmNClc::ceSumTotExp, u"SEdit29", u"line 18, Total expenses, current year"},
                  {&TDmNClc::ceSumRevLessExp, u"SEdit31", u"line 19, Revenue less expenses, current year"},
                  {&TDmNClc::cc3IVTotAssetsB, u"SEdit33", u"line 20, Total assets, end of year"},
                  {&TDmNClc::cc3IVTotLiabB, u"SEdit35", u"line 21, Total liabilities, end of year"},
                  {&TDmNClc::cc3IVNetAssetsB, u"SEdit37", u"line 22, Net assets or fund balances, end of year"}});
    // Files every entry queued since SetScreen under the page-1 screen. Without this call, the
    // queued entries above would not be reported under this screen.
    errors->AddMissing(screen);
}

void TIRS990Main::CheckPart3()
{
    TDmNClc& n = Data(*this);
    TErrorEntry* errors = GetErrorObj();
    errors->SetScreen(u"Prg Srv Accom screen"_s);
    TQoformInfo* page = NForms->InputPart3;
    const QString message = u"Form 990, Part 3, line 4, Exempt purpose achievement schedule is required on the "_s;

    // Each row of the program grid holds an embedded schedule. Only the first program's embedded
    // schedule is tested.
    TCalcSchedule* programs = n.sopsaExemptPurpose;
    // With no program at all, the preparer is taken to the add button. With a program whose
    // embedded schedule is empty, "0,SEdit4" addresses the control inside row 0.
    if (programs->RowCount() == 0)
        errors->AddFatal(page, u"bbAdd"_s, message);
    else if (programs->GetEmbSch(0, 0)->RowCount() == 0)
        errors->AddFatal(page, u"0,SEdit4"_s, message);
}

void TIRS990Main::CheckPart4()
{
    TDmNClc& n = Data(*this);
    TErrorEntry* errors = GetErrorObj();
    const QString screen = u"Req Schedules screen"_s;
    errors->SetScreen(screen);
    TQoformInfo* page = NForms->InputPart4;
    const TxmlReturn* ret = GetxmlReturn();
    const QString status = n.ExemptStatus();

    QueueMissing(errors, n, page,
                 {{&TDmNClc::cersIsC3or4947, u"QoCheckBox14", u"line 1, Described in section 501(c)(3) or 4947(a)(1)"},
                  {&TDmNClc::cersSchBrequired, u"QoCheckBox1", u"line 2, Schedule B required"},
                  {&TDmNClc::cersCampaign, u"QoCheckBox3", u"line 3, Political campaign activities"},
                  {&TDmNClc::cersDonorAdvised, u"QoCheckBox9", u"line 6, Donor advised funds"},
                  {&TDmNClc::cersEasement, u"QoCheckBox11", u"line 7, Conservation easements"},
                  {&TDmNClc::cersArtCollection, u"QoCheckBox13", u"line 8, Collections of art or historical treasures"},
                  {&TDmNClc::cersCreditRepair, u"QoCheckBox17",
                   u"line 9, Escrow or custodial accounts, credit counseling"},
                  {&TDmNClc::cersQuasiEndowments, u"QoCheckBox19", u"line 10, Donor-restricted or quasi endowments"},
                  {&TDmNClc::cerscbLandBE, u"QoCheckBox21", u"line 11a, Land, buildings and equipment"},
                  {&TDmNClc::cerscbInvOthrSec, u"QoCheckBox93", u"line 11b, Investments - other securities"},
                  {&TDmNClc::cerscbInvProgRel, u"QoCheckBox95", u"line 11c, Investments - program related"},
                  {&TDmNClc::cerscbOthrAsset, u"QoCheckBox97", u"line 11d, Other assets"},
                  {&TDmNClc::cerscbOthrLiab, u"QoCheckBox99", u"line 11e, Other liabilities"},
                  {&TDmNClc::cerscbFIN48, u"QoCheckBox101", u"line 11f, Uncertain tax positions footnote"},
                  {&TDmNClc::cersGAAP, u"QoCheckBox23", u"line 12a, Separate independent audited financial statements"},
                  {&TDmNClc::cersConsolFiler, u"QoCheckBox90",
                   u"line 12b, Consolidated independent audited financial statements"},
                  {&TDmNClc::cersSchool, u"QoCheckBox25", u"line 13, School"},
                  {&TDmNClc::cersForeignOffice, u"QoCheckBox39",
                   u"line 14a, Office, employees or agents outside the United States"},
                  {&TDmNClc::cersForeignRevenue, u"QoCheckBox27", u"line 14b, Foreign activities of more than $10,000"},
                  {&TDmNClc::cersForeignOrg, u"QoCheckBox29", u"line 15, Grants to foreign organizations"},
                  {&TDmNClc::cersForeignInd, u"QoCheckBox31", u"line 16, Grants to foreign individuals"},
                  {&TDmNClc::cersFundraisingFE, u"QoCheckBox33", u"line 17, Professional fundraising services"},
                  {&TDmNClc::cersFundraisingRV, u"cbG2Y", u"line 18, Fundraising events"},
                  {&TDmNClc::cersGamingRV, u"QoCheckBox37", u"line 19, Gaming"},
                  {&TDmNClc::cersHospital, u"QoCheckBox41", u"line 20, Hospital facilities"},
                  {&TDmNClc::cersGovtGrantsFE, u"QoCheckBox43",
                   u"line 21, Grants to domestic organizations and governments"},
                  {&TDmNClc::cersGrantsToIndFE, u"QoCheckBox45", u"line 22, Grants to domestic individuals"},
                  {&TDmNClc::cersEmpComp, u"QoCheckBox47",
                   u"line 23, Compensation of former and highest compensated persons"},
                  {&TDmNClc::cersExemptBonds, u"QoCheckBox49", u"line 24a, Tax-exempt bond issue"},
                  {&TDmNClc::cersLoanOutstanding, u"QoCheckBox59", u"line 26, Loans to or from interested persons"},
                  {&TDmNClc::cersGrantToOfficer, u"QoCheckBox63", u"line 27, Grants to interested persons"},
                  {&TDmNClc::cersBusRelationship, u"QoCheckBox65", u"line 28a, Business transaction with an insider"},
                  {&TDmNClc::cersFamilyBus, u"QoCheckBox71",
                   u"line 28b, Business transaction with an insider's family member"},
                  {&TDmNClc::cersOnRelatedBoard, u"QoCheckBox69",
                   u"line 28c, Business transaction with an insider's controlled entity"},
                  {&TDmNClc::cersNonCash, u"QoCheckBox67", u"line 29, Non-cash contributions over $25,000"},
                  {&TDmNClc::cersArtContributions, u"QoCheckBox73",
                   u"line 30, Art, historical treasures or conservation contributions"},
                  {&TDmNClc::cersOrgTerminated, u"QoCheckBox75", u"line 31, Liquidated, terminated or dissolved"},
                  {&TDmNClc::cersSellOffAssets, u"QoCheckBox77", u"line 32, Disposed of more than 25% of net assets"},
                  {&TDmNClc::cersReg301, u"QoCheckBox79", u"line 33, Disregarded entity"},
                  {&TDmNClc::cersRelatedToExemptEnt, u"QoCheckBox81",
                   u"line 34, Related to a tax-exempt or taxable entity"},
                  {&TDmNClc::cersControlledEntity, u"QoCheckBox83", u"line 35a, Controlled entity"},
                  {&TDmNClc::cersTaxedAsPship, u"QoCheckBox87",
                   u"line 37, Activities through an unrelated partnership"}});
    // The lines a "Yes" above them asks: the writer leaves an unanswered one
    // out, so the return would otherwise go without it.
    if (IsTrue(n.cersExemptBonds))
        QueueMissing(errors, n, page,
                     {{&TDmNClc::cersInvestBonds, u"QoCheckBox53",
                       u"line 24b, Bond proceeds invested beyond a temporary period"},
                      {&TDmNClc::cersEscrow, u"QoCheckBox55",
                       u"line 24c, Escrow account other than a refunding escrow"},
                      {&TDmNClc::cersOnBehalfOf, u"QoCheckBox57", u"line 24d, On behalf of issuer for bonds"}});
    if (IsTrue(n.cersControlledEntity))
        QueueMissing(errors, n, page,
                     {{&TDmNClc::cersControlledEntityPymt, u"QoCheckBox103",
                       u"line 35b, Payments from a controlled entity"}});
    if (IsTrue(n.cersIsC3or4947))
        QueueMissing(errors, n, page,
                     {{&TDmNClc::cersExemptNonChar, u"QoCheckBox85",
                       u"line 36, Transfers to an exempt non-charitable related organization"}});

    // Every Part IV problem is fatal and filed on the same page. The lambda only converts the
    // control literal.
    const auto fatal = [&](const char16_t* control, const QString& message) {
        errors->AddFatal(page, QString::fromUtf16(control), message);
    };
    const bool c4to6 = status == u"501(c)(4)" || status == u"501(c)(5)" || status == u"501(c)(6)";

    if (!ret->IsAttached<TIRS990ScheduleA>() &&
        (IsTrue(n.cersIsC3or4947) || status == u"501(c)(3)" || status == u"4947(a)(1)"))
        fatal(u"QoCheckBox14", u"Schedule A must be attached when Form 990, Part 4, line 1 is checked \"Yes\" or you "
                               u"are a 501(c)(3) or a 4947(a)(1) organization"_s);
    if (IsTrue(n.cersSchBrequired) && !ret->IsAttached<TIRS990ScheduleB>())
        fatal(u"QoCheckBox1", u"Schedule B must be attached when Form 990, Part 4, line 2 is checked \"Yes\""_s);
    if (IsTrue(n.cersIsC3or4947) && n.cersLobby->IsEmpty())
        fatal(u"QoCheckBox5", u"501(c)(3) and 4947(a)(1) organizations must answer Form 990, Part 4, line 4"_s);
    if ((IsTrue(n.cersCampaign) || IsTrue(n.cersLobby)) && !ret->IsAttached<TIRS990ScheduleC>())
        fatal(u"QoCheckBox3",
              u"Schedule C must be attached when Form 990, Part 4, line 3 or 4 is checked \"Yes\""_s);
    if (c4to6) {
        if (IsTrue(n.cersSec6033) && !ret->IsAttached<TIRS990ScheduleC>())
            fatal(u"QoCheckBox7", u"Schedule C must be attached when Form 990, Part 4, line 5 is checked \"Yes\""_s);
        if (n.cersSec6033->IsEmpty())
            fatal(u"QoCheckBox7",
                  u"501(c)(4), 501(c)(5), and 501(c)(6) organizations must answer Form 990, Part 4, line 5"_s);
    }
    // The schedule is tested first, so when Schedule D is attached the thirteen answers are never
    // read.
    if (!ret->IsAttached<TIRS990ScheduleD>() &&
        AnyTrue(n, {&TDmNClc::cersDonorAdvised, &TDmNClc::cersEasement, &TDmNClc::cersArtCollection,
                    &TDmNClc::cersCreditRepair, &TDmNClc::cersQuasiEndowments, &TDmNClc::cerscbLandBE,
                    &TDmNClc::cerscbInvOthrSec, &TDmNClc::cerscbInvProgRel, &TDmNClc::cerscbOthrAsset,
                    &TDmNClc::cerscbOthrLiab, &TDmNClc::cerscbFIN48, &TDmNClc::cersGAAP,
                    &TDmNClc::cersConsolFiler}))
        fatal(u"QoCheckBox9", u"Schedule D must be attached when any of the following lines is checked \"Yes\", "
                              u"Form 990, Part 4, lines 6 thru 12"_s);
    if (IsTrue(n.cersSchool) && !ret->IsAttached<TIRS990ScheduleE>())
        fatal(u"QoCheckBox25", u"Schedule E must be attached when Form 990, Part 4, line 13 is checked \"Yes\""_s);
    if (AnyTrue(n, {&TDmNClc::cersForeignRevenue, &TDmNClc::cersForeignOrg, &TDmNClc::cersForeignInd}) &&
        !ret->IsAttached<TIRS990ScheduleF>())
        fatal(u"QoCheckBox27",
              u"Schedule F must be attached when Form 990, Part 4, line 14b, 15 or 16 is checked \"Yes\""_s);
    if (!ret->IsAttached<TIRS990ScheduleG>() &&
        AnyTrue(n, {&TDmNClc::cersFundraisingFE, &TDmNClc::cersFundraisingRV, &TDmNClc::cersGamingRV}))
        fatal(u"QoCheckBox33", u"Schedule G must be attached when any of the following lines is checked \"Yes\", "
                               u"Form 990, Part 4, lines 17 thru 19"_s);
    if (IsTrue(n.cersHospital)) {
        fatal(u"QoCheckBox41", u"Cannot efile this return when Form 990, Part 4, line 20 is checked \"Yes\" because "
                               u"Schedule H is not supported"_s);
        if (n.cersHospitalFinan->IsEmpty())
            fatal(u"QoCheckBox105",
                  u"Form 990, Part 4, line 20b must have a value when Part 4, line 20a is checked \"Yes\""_s);
    }
    if (!ret->IsAttached<TIRS990ScheduleI>() && AnyTrue(n, {&TDmNClc::cersGovtGrantsFE, &TDmNClc::cersGrantsToIndFE}))
        fatal(u"QoCheckBox43", u"Schedule I must be attached when any of the following lines is checked \"Yes\", "
                               u"Form 990, Part 4, lines 21 and 22"_s);
    if (IsTrue(n.cersEmpComp) && !ret->IsAttached<TIRS990ScheduleJ>())
        fatal(u"QoCheckBox47", u"Schedule J must be attached when Form 990, Part 4, line 23 is checked \"Yes\""_s);
    if (IsTrue(n.cersExemptBonds))
        fatal(u"QoCheckBox49", u"Cannot efile this return when Form 990, Part 4, line 24a is checked \"Yes\" because "
                               u"Schedule K is not supported"_s);
    if ((status == u"501(c)(3)" || status == u"501(c)(4)" || status == u"4947(a)(1)") &&
        (n.cersExcessBenefitCurrent->IsEmpty() || n.cersExcessBenefitPrior->IsEmpty()))
        fatal(n.cersExcessBenefitCurrent->IsEmpty() ? u"QoCheckBox51" : u"QoCheckBox61",
              u"501(c)(3), 501(c)(4) and 4947(a)(1) organizations must answer Form 990, Part 4, line 25a and 25b, "
              u"Excess benefit transactions"_s);
    if (!ret->IsAttached<TIRS990ScheduleL>() &&
        AnyTrue(n, {&TDmNClc::cersExcessBenefitCurrent, &TDmNClc::cersExcessBenefitPrior,
                    &TDmNClc::cersLoanOutstanding, &TDmNClc::cersGrantToOfficer, &TDmNClc::cersBusRelationship,
                    &TDmNClc::cersFamilyBus, &TDmNClc::cersOnRelatedBoard}))
        fatal(u"QoCheckBox51", u"Schedule L must be attached when any line in Form 990, Part 4, lines 25a thru 28c "
                               u"is checked \"Yes\""_s);
    // Schedule M is looked up by its document ID, and an empty ID counts as not attached.
    if (AnyTrue(n, {&TDmNClc::cersNonCash, &TDmNClc::cersArtContributions}) &&
        ret->GetScheduleDocID(u"IRS990ScheduleM"_s).isEmpty())
        fatal(u"QoCheckBox67",
              u"When Form 990, Part 4, line 29 or 30 is checked \"Yes\", Schedule M must be attached"_s);
    if (!ret->IsAttached<TIRS990ScheduleN>() &&
        AnyTrue(n, {&TDmNClc::cersOrgTerminated, &TDmNClc::cersSellOffAssets}))
        fatal(u"QoCheckBox75", u"Schedule N must be present in the return when Form 990, Part 4, line 31 or 32 is "
                               u"checked \"Yes\""_s);
    if (AnyTrue(n, {&TDmNClc::cersReg301, &TDmNClc::cersRelatedToExemptEnt, &TDmNClc::cersExemptNonChar,
                    &TDmNClc::cersTaxedAsPship}) ||
        (IsTrue(n.cersControlledEntity) && IsTrue(n.cersControlledEntityPymt)))
        fatal(u"QoCheckBox79", u"Cannot efile this return when Form 990, Part 4, line 33, 34, 35a & 35b, 36 or 37 is "
                               u"checked \"Yes\" because Schedule R is not supported"_s);
    // The missing Part IV answers, including the conditional follow-ups, are filed together under
    // the Part IV screen after the fatal problems above.
    errors->AddMissing(screen);
}

void TIRS990Main::CheckPart5()
{
    TDmNClc& n = Data(*this);
    TErrorEntry* errors = GetErrorObj();
    const QString screen = u"IRS & Tax Compliance screen"_s;
    errors->SetScreen(screen);
    TQoformInfo* page = NForms->InputPart5;

    // The answers every filer gives on Part V. The "if Yes" lines follow below, each gated by the
    // answer it depends on.
    QueueMissing(errors, n, page,
                 {{&TDmNClc::ceif1096Emp, u"SEdit7", u"line 1a, Forms 1096, number of Forms 1099"},
                  {&TDmNClc::ceifW2GEmp, u"SEdit1", u"line 1b, Forms W-2G"},
                  {&TDmNClc::ceifW2Emp, u"SEdit2", u"line 2a, Employees on Forms W-3"},
                  {&TDmNClc::ceifUnrelatedBusIncome, u"QoCheckBox3",
                   u"line 3a, Unrelated business gross income of $1,000 or more"},
                  {&TDmNClc::ceifForeignAuthority, u"QoCheckBox7", u"line 4a, Foreign financial account"},
                  {&TDmNClc::ceifProhibTaxShelter, u"QoCheckBox9",
                   u"line 5a, Party to a prohibited tax shelter transaction"},
                  {&TDmNClc::ceifProhibOrgNotified, u"QoCheckBox11",
                   u"line 5b, Notified of a prohibited tax shelter transaction"},
                  {&TDmNClc::ceifNonDeducContrib, u"QoCheckBox17", u"line 6a, Contributions not tax deductible"},
                  {&TDmNClc::ce990IndoorTan, u"QoCheckBox45", u"line 14a, Indoor tanning services"}});
    // The "if Yes" lines, asked once their gate is answered "Yes".
    if (Dollars(n.ceifW2Emp) != 0)
        QueueMissing(errors, n, page,
                     {{&TDmNClc::ceifFiledEmploymentReturns, u"QoCheckBox1",
                       u"line 2b, Employment tax returns filed"}});
    if (IsTrue(n.ceifUnrelatedBusIncome))
        QueueMissing(errors, n, page, {{&TDmNClc::ceifFiled990ThisYear, u"QoCheckBox5", u"line 3b, Form 990-T filed"}});
    if (IsTrue(n.ceifProhibTaxShelter) || IsTrue(n.ceifProhibOrgNotified))
        QueueMissing(errors, n, page, {{&TDmNClc::ceif8886T, u"QoCheckBox13", u"line 5c, Form 8886-T filed"}});
    if (IsTrue(n.ceifNonDeducContrib))
        QueueMissing(errors, n, page,
                     {{&TDmNClc::ceifStateNonDeduc, u"QoCheckBox19",
                       u"line 6b, Donors told contributions were not deductible"}});
    if (IsTrue(n.ceifGoodsAndServices))
        QueueMissing(errors, n, page,
                     {{&TDmNClc::ceifDonorNotified, u"QoCheckBox23",
                       u"line 7b, Donors notified of goods and services provided"}});
    // Lines 8 and 9 ask the sponsoring organizations of donor advised funds.
    if (n.ExemptStatus() == u"501(c)(3)" && IsTrue(n.cersDonorAdvised))
        QueueMissing(errors, n, page,
                     {{&TDmNClc::ceifExcessBusHoldings, u"QoCheckBox35", u"line 8, Excess business holdings"},
                      {&TDmNClc::ceifAnyTaxableDist, u"QoCheckBox37", u"line 9a, Taxable distributions"},
                      {&TDmNClc::ceifDistToDonor, u"QoCheckBox39",
                       u"line 9b, Distributions to a donor or donor advisor"}});
    if (n.ExemptStatus() == u"4947(a)(1)")
        QueueMissing(errors, n, page,
                     {{&TDmNClc::ceif990InLieuOf1041, u"QoCheckBox41", u"line 12a, Form 990 in lieu of Form 1041"}});
    if (n.ExemptStatus() == u"501(c)(21)" && GetxmlReturn()->ReturnYear() > 2020)
        QueueMissing(errors, n, page, {{&TDmNClc::ce990Sec4951, u"cb17Y", u"line 17, Section 4951 taxes"}});
    // The IRS takes the country of the account as a country code; text the
    // host cannot turn into one would be rejected.
    if (IsTrue(n.ceifForeignAuthority) && !KnownCountry(n.ceifForeignCountry->Text()))
        errors->AddFatal(page, u"QoStateComboBox1"_s, u"Form 990, Part 5, line 4b must name a country on the "_s);
    if (n.ExemptStatus() == u"501(c)(29)" && n.ce990LicSts->IsEmpty())
        errors->AddFatal(page, u"QoCheckBox43"_s, u"501(c)(29) organizations must answer Form 990, Part 5, line 13"_s);
    if (IsTrue(n.ce990IndoorTan) && n.ce990IndoorTan720->IsEmpty())
        errors->AddFatal(page, u"QoCheckBox47"_s,
                         u"There must be a value on Form 990, Part 5, line 14b when line 14a is checked \"Yes\""_s);
    // The Part V missing entries are filed after the fatal ones, all under the Part V screen.
    errors->AddMissing(screen);
}

void TIRS990Main::CheckPart6()
{
    TDmNClc& n = Data(*this);
    TErrorEntry* errors = GetErrorObj();
    const QString screen = u"Govrnce, Mgt, Disclosure screen"_s;
    errors->SetScreen(screen);
    TQoformInfo* page = NForms->InputPart6;

    QueueMissing(errors, n, page,
                 {{&TDmNClc::cegvVotingMembers, u"SEdit7", u"line 1a, Voting members of the governing body"},
                  {&TDmNClc::cegvIndependentVoters, u"SEdit1", u"line 1b, Independent voting members"},
                  {&TDmNClc::cegvOfficerRelationship, u"QoCheckBox14",
                   u"line 2, Family or business relationship among officers"},
                  {&TDmNClc::cegvOffRespOutsourced, u"QoCheckBox1", u"line 3, Management duties delegated"},
                  {&TDmNClc::cegvOrgDocumentChanges, u"QoCheckBox3", u"line 4, Changes to governing documents"},
                  {&TDmNClc::cegvDiversionOfAssets, u"QoCheckBox5", u"line 5, Significant diversion of assets"},
                  {&TDmNClc::cegvMembersOrSH, u"QoCheckBox7", u"line 6, Members or stockholders"},
                  {&TDmNClc::cegvMembersCanElect, u"QoCheckBox9", u"line 7a, Members who may elect the governing body"},
                  {&TDmNClc::cegvDecisSubjToApprov, u"QoCheckBox11",
                   u"line 7b, Decisions subject to approval by members"},
                  {&TDmNClc::cegvRecordsOnGovBody, u"QoCheckBox13",
                   u"line 8a, Meetings of the governing body documented"},
                  {&TDmNClc::cegvOfficerNotAtOffice, u"QoCheckBox25",
                   u"line 9, Officer who cannot be reached at the address"},
                  {&TDmNClc::cegvHasAffil, u"QoCheckBox19", u"line 10a, Local chapters, branches or affiliates"},
                  {&TDmNClc::cegv990Reviewed, u"QoCheckBox23", u"line 11a, Form 990 given to the governing body"},
                  {&TDmNClc::ceplConflictOfInterest, u"QoCheckBox27", u"line 12a, Written conflict of interest policy"},
                  {&TDmNClc::ceplWhistleblower, u"QoCheckBox33", u"line 13, Written whistleblower policy"},
                  {&TDmNClc::ceplDocumentRetention, u"QoCheckBox35", u"line 14, Written document retention policy"},
                  {&TDmNClc::ceplJointVenture, u"QoCheckBox41", u"line 16a, Joint venture"}});
    if (IsTrue(n.cegvHasAffil))
        QueueMissing(errors, n, page,
                     {{&TDmNClc::cegvHasAffilPolicy, u"QoCheckBox21", u"line 10b, Policies governing the affiliates"}});
    if (IsTrue(n.ceplConflictOfInterest))
        QueueMissing(errors, n, page,
                     {{&TDmNClc::ceplAnnualEmpDisclosure, u"QoCheckBox29", u"line 12b, Annual disclosure of conflicts"},
                      {&TDmNClc::ceplMonitorCompliance, u"QoCheckBox31", u"line 12c, Policy monitored and enforced"}});
    if (IsTrue(n.ceplJointVenture))
        QueueMissing(errors, n, page,
                     {{&TDmNClc::ceplJointVenturePolicy, u"QoCheckBox43", u"line 16b, Joint venture policy"}});
    errors->AddMissing(screen);

    if (!AllHaveValues({n.cedsBooksName, n.cedsBooksPhone, n.cedsBooksAddress, n.cedsBooksCity, n.cedsBooksState,
                        n.cedsBooksZip}))
        errors->AddFatal(page, u"SEdit3"_s, u"All information must be entered on "_s + screen + u", line 20"_s);
    // Parentheses and dashes are stripped, and the remaining text must be exactly 10 characters.
    // For example, "(212)555-0100" becomes "2125550100" and passes. A blank phone also fails here,
    // on top of the message above.
    QString phone = n.cedsBooksPhone->Text();
    phone.remove(u'(').remove(u')').remove(u'-');
    if (phone.size() != 10)
        errors->AddFatal(page, u"SEdit5"_s, u"10 digit phone number required on "_s + screen + u", line 20"_s);
    // Only a person's name goes through the person-name check. A name marked as a business name is
    // left as entered.
    if (n.cedsBooksTypeOfName->Text() != BUS_NAME())
        errors->CheckPersonName(page, u"SEdit3"_s, u"Form 990, Part 6, line 20, Name of the person with the books"_s,
                                n.cedsBooksName->Text());
}

void TIRS990Main::CheckPart7()
{
    TDmNClc& n = Data(*this);
    TErrorEntry* errors = GetErrorObj();
    const QString screen = u"Compensation screen"_s;
    errors->SetScreen(screen);
    TQoformInfo* page = NForms->InputPart7;
    TCalcSchedule* persons = n.soEmpComp;
    // The zero-compensation answer picks which rule applies to the Part VII rows below: a named
    // row alone, or a complete row.
    const bool zeroCompensation = IsTrue(n.ceecZeroCompensation);

    // These three branches are exclusive. An empty grid gets only the add-button message, even for
    // a zero-compensation return.
    if (persons->RowCount() == 0)
        errors->AddFatal(page, u"bbAdd"_s, u"Form 990, Part 7, Key employee schedule must have at least 1 entry"_s);
    else if (zeroCompensation && FirstNamedEmpCompRow(persons) < 0)
        errors->AddFatal(page, u"0,"_s + (IsBlank(Cell(persons, 0, u"Name"_s)) ? u"SEdit6"_s : u"SEdit8"_s),
                         u"Form 990, Part 7, Key Employee schedule must contain at least one entry with the name and "
                         u"title even when no individual was compensated"_s);
    else if (GetxmlReturn()->ReturnYear() >= 2021 && !zeroCompensation && FirstCompleteEmpCompRow(persons) < 0) {
        // The preparer is taken to the first entry the first listed person
        // lacks, and told whose and which it is.
        const int row = std::max(FirstNamedEmpCompRow(persons), 0);
        // For example, if row 2 is the first named row and lacks only its hours, the control
        // becomes "2,SEdit1" and the caption "(B) Average hours per week".
        const auto [control, caption] = FirstBlankEmpCompField(persons, row);
        // When the first named row still has a blank name, that is, no row is named and row 0 is
        // used, the message falls back to "the first entry".
        const QString name = Cell(persons, row, u"Name"_s).trimmed();
        // The row number prefixes the control, so the jump lands on the field in that row rather
        // than in row 0.
        errors->AddFatal(page, QString::number(row) + u',' + control,
                         u"Form 990, Part 7, Key Employee schedule must contain at least one entry with all fields "
                         u"answered: "_s +
                             (name.isEmpty() ? u"the first entry"_s : name) + u" has no "_s + caption);
    }

    QueueMissing(errors, n, page,
                 {{&TDmNClc::ceecFormerOfficersListed, u"QoCheckBox14",
                   u"line 3, Former officers, key employees or highest compensated employees listed"},
                  {&TDmNClc::ceecGT150G, u"QoCheckBox1", u"line 4, Compensation of more than $150,000"},
                  {&TDmNClc::ceecPaidBothWays, u"QoCheckBox3", u"line 5, Compensation from unrelated organizations"}});
    errors->AddMissing(screen);

    // Only rows whose name type is not a business name are checked as person names. Each problem
    // names the row's name control.
    CheckPersonNameRows(*errors, page, persons, u"Name"_s, u"SEdit6"_s, u"Form 990, Part 7, Section A, (A) Name"_s,
                        -1, [persons](int row) { return Cell(persons, row, u"TypeOfName"_s) != BUS_NAME(); });
    // The contractors' rows name their grid: the jump then opens that list.
    TCalcSchedule* contractors = n.soContractor;
    // The contractor rows go to their own grid's SEdit10, so the grid name prefixes the control in
    // place of a row number.
    CheckPersonNameRows(*errors, page, contractors, u"Name"_s, contractors->Name() + u",SEdit10"_s,
                        u"Form 990, Part 7, Section B, (A) Name"_s, -1, [contractors](int row) {
                            const QString type = Cell(contractors, row, u"TypeOfName"_s);
                            // Contractor rows typed as a business name, or with type "B", are both
                            // skipped.
                            return type != BUS_NAME() && type != u"B";
                        });
}

void TIRS990Main::CheckPart8()
{
    TDmNClc& n = Data(*this);
    TErrorEntry* errors = GetErrorObj();
    const QString screen = u"Stmt of revenue screen"_s;
    errors->SetScreen(screen);
    TQoformInfo* page = NForms->InputPart8;

    if (!n.cervRents->IsEmpty() && Wide(n.cervRents) != Wide(n.cervRentsR) + Wide(n.cervRentsP))
        errors->AddFatal(page, u"SEdit25"_s,
                         u"Form 990, Part 8, line 6d, column A must equal line 6c(i) plus line 6c(ii)"_s);
    // The fundraising net must match gross minus expense exactly. For example, a gross of 5,000
    // and expenses of 1,500 require 3,500.
    if (!n.cervFundRaising->IsEmpty() &&
        Wide(n.cervFundRaising) != Wide(n.cervFundRaisingGross) - Wide(n.cervFundRaisingExpense))
        errors->AddFatal(page, u"SEdit57"_s, u"Form 990, Part 8, line 8c, column A must equal line 8a minus line 8b"_s);
    if (!n.cervGaming->IsEmpty() &&
        Wide(n.cervGaming) != Wide(n.cervGamingGross) - Wide(n.cervGamingExpense))
        errors->AddFatal(page, u"SEdit63"_s, u"Form 990, Part 8, line 9c, column A must equal line 9a minus line 9b"_s);
    const TWide lines =
        SumOf(n, {&TDmNClc::cecntTotal, &TDmNClc::cepsrTotal, &TDmNClc::cervInvInc, &TDmNClc::cervExemptBonds,
                  &TDmNClc::cervRoyalties, &TDmNClc::cervRents, &TDmNClc::cervAssetGain, &TDmNClc::cervFundRaising,
                  &TDmNClc::cervGaming, &TDmNClc::cervInven, &TDmNClc::cemrTotal});
    if (OffByMoreThan100(Dollars(n.cervTotal), lines))
        errors->AddFatal(page, u"SEdit80"_s,
                         u"Form 990, Part 8, line 12, column A must equal the sum of lines 1h, 2g, 3, 4, 5, 6d, 7d, "
                         u"8c, 9c, 10c and 11e (plus or minus 100)"_s);
    // A blank total is queued here after the sum test, so it is also filed with this screen's
    // missing entries.
    QueueMissing(errors, n, page, {{&TDmNClc::cervTotal, u"SEdit80", u"line 12, column A, Total revenue"}});
    errors->AddMissing(screen);
}

void TIRS990Main::CheckPart9()
{
    TDmNClc& n = Data(*this);
    TErrorEntry* errors = GetErrorObj();
    const QString screen = u"Functional expenses screen"_s;
    errors->SetScreen(screen);
    TQoformInfo* page = NForms->InputPart9;

    // Line 25 as the page-10 preparation prints it: column A and, for the
    // organizations that split their expenses, columns B to D.
    PrintThisPage(NForms->PrintPage10);
    const ICalcElement* totalA = PrintSlot(146);
    // A blank column A total is queued and filed at once, before the fatal tests, under the Part
    // IX screen.
    if (totalA->IsEmpty())
        errors->MissingCtrl(page, u"SEdit114"_s, u"line 25, column A, Total functional expenses"_s);
    errors->AddMissing(screen);

    // A column without entries totals 0 in the e-file; only expenses that
    // were never split among the columns leave the total unaccounted for.
    const QString status = n.ExemptStatus();
    // For these statuses, a nonzero column A with all three of the other columns blank is fatal.
    // If any one of columns B to D is filled, the test passes, and the per-column sums are
    // compared in CheckAgreement instead.
    if ((status == u"501(c)(3)" || status == u"501(c)(4)" || status == u"4947(a)(1)") && Dollars(totalA) != 0 &&
        PrintSlot(147)->IsEmpty() && PrintSlot(148)->IsEmpty() && PrintSlot(149)->IsEmpty())
        errors->AddFatal(page, u"SEdit114"_s,
                         u"When Form 990, Part 9, line 25, column A, Total functional expenses, has a value, column "
                         u"B, C, and D must also have a value for 501(c)(3), 501(c)(4) and 4947(a)(1) "
                         u"organizations"_s);

    TCalcSchedule* expenses = n.soFuncExp;
    TWide lines = 0;
    for (const QString& column : FuncExpLineColumns())
        lines += Dollars(Cell(expenses, 0, column));
    // The same 100-dollar tolerance as the revenue total. For example, lines summing to 50,000
    // accept a total from 49,900 to 50,100.
    if (OffByMoreThan100(Dollars(Cell(expenses, 0, u"Total"_s)), lines))
        errors->AddFatal(page, u"SEdit114"_s,
                         u"Form 990, Part 9, line 25, column A, Total functional expenses, must equal the sum of "
                         u"lines 1 thru 24 (plus or minus 100)"_s);
}

void TIRS990Main::CheckPart10()
{
    TDmNClc& n = Data(*this);
    TErrorEntry* errors = GetErrorObj();
    const QString screen = u"Balance sheets screen"_s;
    errors->SetScreen(screen);
    TQoformInfo* page = NForms->InputBalSheet;

    // The end-of-year total is compared as trimmed text with "0". A blank total is not "0", so a
    // final return with no total entered is also reported.
    if (IsTrue(n.ceGenFinalRet) && n.cc3IVTotAssetsB->Text().trimmed() != u"0")
        errors->AddFatal(page, u"SEdit40"_s,
                         u"Total assets at the end of the year (Part 10, line 16, column B) must be zero when filing "
                         u"a \"final return\""_s);
    QueueMissing(errors, n, page,
                 {{&TDmNClc::cc3IVTotAssetsA, u"SEdit39", u"line 16, Total assets, beginning of year"},
                  {&TDmNClc::cc3IVTotAssetsB, u"SEdit40", u"line 16, Total assets, end of year"}});
    const TWide assets =
        SumOf(n, {&TDmNClc::ce3IVCashB, &TDmNClc::ce3IVSavingsB, &TDmNClc::cc3IVNetPlARB, &TDmNClc::cc3IVNetARB,
                  &TDmNClc::cc3IVOfficersARB, &TDmNClc::cebsDisqualB, &TDmNClc::cc3IVNetNotesARB,
                  &TDmNClc::ce3IVInvenB, &TDmNClc::ce3IVPrepaidB, &TDmNClc::cc3IVNetFAB, &TDmNClc::cc3IVSecuritiesB,
                  &TDmNClc::cc3IVSecuritiesOthB, &TDmNClc::cebsProgRelB, &TDmNClc::cebsIntangB,
                  &TDmNClc::cc3IVOtherAssetsB});
    if (OffByMoreThan100(Dollars(n.cc3IVTotAssetsB), assets))
        errors->AddFatal(page, u"SEdit40"_s,
                         u"Form 990, Part 10, line 16 column B, Total assets, must equal the sum of lines 1 thru 15 "
                         u"(plus or minus 100)"_s);
    QueueMissing(errors, n, page,
                 {{&TDmNClc::cc3IVTotLiabA, u"SEdit55", u"line 26, Total liabilities, beginning of year"},
                  {&TDmNClc::cc3IVTotLiabB, u"SEdit56", u"line 26, Total liabilities, end of year"},
                  {&TDmNClc::cc3IVNetAssetsA, u"SEdit69",
                   u"line 33, Total net assets or fund balances, beginning of year"},
                  {&TDmNClc::cc3IVNetAssetsB, u"SEdit70", u"line 33, Total net assets or fund balances, end of year"}});
    // Column A is tested first, so when both columns are off the control points at the
    // beginning-of-year net assets. For example, assets of 500 less liabilities of 200 require net
    // assets of 300 exactly.
    const bool beginningOff = Wide(n.cc3IVNetAssetsA) != Wide(n.cc3IVTotAssetsA) - Wide(n.cc3IVTotLiabA);
    // Unlike the totals, net assets get no tolerance. A difference of 1 in either column is fatal.
    if (beginningOff || Wide(n.cc3IVNetAssetsB) != Wide(n.cc3IVTotAssetsB) - Wide(n.cc3IVTotLiabB))
        errors->AddFatal(page, beginningOff ? u"SEdit69"_s : u"SEdit70"_s,
                         u"Form 990, Part 10, line 33 must equal line 16 minus line 26 (both columns)"_s);
    QueueMissing(errors, n, page,
                 {{&TDmNClc::cc3IVTotLiabFundA, u"SEdit71",
                   u"line 34, Total liabilities and net assets, beginning of year"},
                  {&TDmNClc::cc3IVTotLiabFundB, u"SEdit72",
                   u"line 34, Total liabilities and net assets, end of year"}});
    errors->AddMissing(screen);
}

void TIRS990Main::CheckPart11()
{
    TDmNClc& n = Data(*this);
    TErrorEntry* errors = GetErrorObj();
    const QString screen = u"Reconcil net assets screen"_s;
    errors->SetScreen(screen);
    QueueMissing(errors, n, NForms->InputPart11,
                 {{&TDmNClc::ceNARevLessExpense, u"SEdit2", u"line 3, Revenue less expenses"}});
    errors->AddMissing(screen);
}

void TIRS990Main::CheckPart12()
{
    TDmNClc& n = Data(*this);
    TErrorEntry* errors = GetErrorObj();
    const QString screen = u"Finan Stmts & Reporting screen"_s;
    errors->SetScreen(screen);
    TQoformInfo* page = NForms->InputPart12;

    // The two method messages are exclusive. "Other" needs its description only once a method is
    // chosen, and "O" is the code for it.
    if (n.ceGenMeth->IsEmpty())
        errors->AddFatal(page, u"cmMethod"_s, u"You must specify an accounting method on "_s + screen + u", line 1"_s);
    else if (n.ceGenMeth->Text() == u"O" && n.ceGenMethOther->IsEmpty())
        errors->AddFatal(page, u"SEdit20"_s,
                         u"You must identify the \"Other\" method on "_s + screen + u", line 1"_s);
    QueueMissing(errors, n, page,
                 {{&TDmNClc::cefsReviewedByAccountant, u"QoCheckBox23",
                   u"line 2a, Compiled or reviewed by an independent accountant"},
                  {&TDmNClc::cefsAuditedByAccountant, u"QoCheckBox1",
                   u"line 2b, Audited by an independent accountant"}});
    if (IsTrue(n.cefsReviewedByAccountant) || IsTrue(n.cefsAuditedByAccountant))
        QueueMissing(errors, n, page,
                     {{&TDmNClc::cefsCommitteeOverseesAudit, u"QoCheckBox3",
                       u"line 2c, Committee that oversees the audit"}});
    if (IsTrue(n.cefsAuditRequired))
        QueueMissing(errors, n, page,
                     {{&TDmNClc::cefsUnderwentAudit, u"QoCheckBox7", u"line 3b, Single Audit undergone"}});
    errors->AddMissing(screen);
}

void TIRS990Main::CheckAgreement()
{
    TDmNClc& n = Data(*this);
    TErrorEntry* errors = GetErrorObj();
    // The checks here span several pages, so each group sets its own screen before it reports. Its
    // problems are then filed with the page they point at.
    const QString status = n.ExemptStatus();
    // The organizations whose Part IX splits every expense over columns (B)
    // to (D); for the others the columns are optional.
    const bool splitsExpenses = status == u"501(c)(3)" || status == u"501(c)(4)" || status == u"4947(a)(1)";
    // Adds both figures to a message in the form " (a and b)", each clamped for display by
    // ShownAmount.
    const auto figures = [](TWide a, TWide b) {
        return u" ("_s + ShownAmount(a) + u" and "_s + ShownAmount(b) + u")"_s;
    };

    // ---- page 1 against the statements it summarizes
    errors->SetScreen(u"990 - Page 1 screen"_s);
    TQoformInfo* page1 = NForms->InputPart1;
    const TWide revenue = Wide(n.cervTotal);
    const TWide expenses = Dollars(Cell(n.soFuncExp, 0, u"Total"_s));
    struct TSummaryLine {
        const char16_t* Control;
        const char16_t* Line;
        const ICalcElement* Summary;
        const char16_t* Source;
        TWide Statement;
    };
    const TSummaryLine summary[] = {
        {u"SEdit16", u"line 12, Total revenue", n.ceSumTotRevenue, u"Part 8, column A, line 12", revenue},
        {u"SEdit18", u"line 13, Grants and similar amounts paid", n.ceSumGrants,
         u"Part 9, lines 1 thru 3, column A", FuncExpLines(n, {u"GrantsInUS", u"GrantsToInd", u"GrantsForeign"})},
        {u"SEdit20", u"line 14, Benefits paid to or for members", n.ceSumMemBenefits,
         u"Part 9, line 4, column A", FuncExpLines(n, {u"Benefits"})},
        {u"SEdit22", u"line 15, Salaries, other compensation, employee benefits", n.ceSumSalaries,
         u"Part 9, lines 5 thru 10, column A",
         FuncExpLines(n, {u"OfficerComp", u"DisqualComp", u"OtherSalaries", u"PensionContrib", u"OtherBenefits",
                          u"PayrollTax"})},
        {u"SEdit24", u"line 16a, Professional fundraising fees", n.ceSumPF, u"Part 9, line 11e, column A",
         FuncExpLines(n, {u"Fundraising"})},
        {u"SEdit29", u"line 18, Total expenses", n.ceSumTotExp, u"Part 9, line 25, column A", expenses},
        {u"SEdit31", u"line 19, Revenue less expenses", n.ceSumRevLessExp, u"line 12 minus line 18",
         Wide(n.ceSumTotRevenue) - Wide(n.ceSumTotExp)},
    };
    // A blank line is a missing entry of its own.
    for (const TSummaryLine& line : summary)
        if (!line.Summary->IsEmpty() && Wide(line.Summary) != line.Statement)
            errors->AddFatal(page1, QString::fromUtf16(line.Control),
                             u"Form 990, Part 1, "_s + QString::fromUtf16(line.Line) + u" must equal "_s +
                                 QString::fromUtf16(line.Source) + figures(Wide(line.Summary), line.Statement));
    // Line 16b is the fundraising column for the organizations that split
    // their expenses; the others enter it.
    if (splitsExpenses && !n.ceSumC3FRExpense->IsEmpty() &&
        Wide(n.ceSumC3FRExpense) != Dollars(Cell(n.soFuncExp, 3, u"Total"_s)))
        errors->AddFatal(page1, u"SEdit26"_s,
                         u"Form 990, Part 1, line 16b, Total fundraising expenses must equal Part 9, line 25, "
                         u"column D"_s +
                             figures(Wide(n.ceSumC3FRExpense), Dollars(Cell(n.soFuncExp, 3, u"Total"_s))));

    // ---- Part III's program services against Part IX's program column
    const TWide programColumn = Dollars(Cell(n.soFuncExp, 1, u"Total"_s));
    // The program-service test is skipped when no program is listed.
    const bool programsListed = n.sopsaExemptPurpose->RowCount() > 0;
    // Filers that do not split their expenses are held to column B only once they have filled it
    // in. Filers that split them are always held to it.
    if (programsListed && (splitsExpenses || !IsBlank(Cell(n.soFuncExp, 1, u"Total"_s))) &&
        Wide(n.cepsaExemptPurpose) != programColumn) {
        errors->SetScreen(u"Prg Srv Accom screen"_s);
        errors->AddFatal(NForms->InputPart3, u"0,SEdit1"_s,
                         u"Form 990, Part 3, line 4e, Total program service expenses must equal Part 9, line 25, "
                         u"column B, Program service expenses"_s +
                             figures(Wide(n.cepsaExemptPurpose), programColumn));
    }

    // ---- Part IX's total column against its three columns
    if (splitsExpenses && expenses != 0) {
        // Rows 1 to 3 are columns B to D, and their totals must add to column A exactly. The test
        // runs only for the three statuses above, and only when column A is nonzero.
        const TWide columns = Dollars(Cell(n.soFuncExp, 1, u"Total"_s)) +
                              Dollars(Cell(n.soFuncExp, 2, u"Total"_s)) + Dollars(Cell(n.soFuncExp, 3, u"Total"_s));
        // No tolerance here. For example, column A of 100,000 with columns totalling 99,999 is
        // fatal.
        if (expenses != columns) {
            errors->SetScreen(u"Functional expenses screen"_s);
            errors->AddFatal(NForms->InputPart9, u"SEdit114"_s,
                             u"Form 990, Part 9, line 25, column A, Total functional expenses must equal the sum "
                             u"of columns B, C and D"_s +
                                 figures(expenses, columns));
        }
    }

    // ---- Part XI: the year's change in net assets ends where Part X does
    if (!n.ceNATotal->IsEmpty() || !n.cc3IVNetAssetsB->IsEmpty()) {
        // The test runs when either side is entered, so a blank line on one side is treated as
        // whatever Wide makes of it against the other.
        const TWide reconciled = Wide(n.ceNATotal);
        const TWide balanceSheet = Wide(n.cc3IVNetAssetsB);
        // The message adds the amount still needed. For example, a Part XI total of 9,500 against
        // a Part X total of 10,000 reads "500 to reconcile".
        if (reconciled != balanceSheet) {
            errors->SetScreen(u"Reconcil net assets screen"_s);
            errors->AddFatal(NForms->InputPart11, u"SEdit9"_s,
                             u"Form 990, Part 11, line 10, Net assets or fund balances at end of year must equal "
                             u"Part 10, line 33, column B, Total net assets or fund balances"_s +
                                 figures(reconciled, balanceSheet) + u": "_s +
                                 ShownAmount(balanceSheet - reconciled) + u" to reconcile"_s);
        }
    }

    // ---- Part XII's audit against Part IV's questions about it
    errors->SetScreen(u"Finan Stmts & Reporting screen"_s);
    if (IsTrue(n.cersGAAP) && n.cefsAuditedByAccountant->Text() == u"N")
        errors->AddWarning(NForms->InputPart12, u"QoCheckBox1"_s,
                           u"Form 990, Part 12, line 2b, Audited by an independent accountant, is answered \"No\" "
                           u"while Part 4, line 12a, Separate independent audited financial statements, is "
                           u"answered \"Yes\""_s);
}
