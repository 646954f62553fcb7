/*
 * Tests for the Form 990-EZ section, covering both its checks and its XML writing. SmallEZ fills a
 * demo return as a small 501(c)(4) that passes every check. Each check case then changes entries
 * before the recalculation, or figures after it. It builds the return's sections, runs only
 * TIRS990EZMain::CheckForErrors and compares the exact list of formatted error lines. The writing
 * tests build a fresh return from the same entries and look at the element names, order and text
 * of the generated IRS990EZ element. The last tests run the demo through the IRS schemas. A
 * TDm990SchB or TDm990SchL built on the stack becomes the schedule the return reads, so it must
 * outlive the return that uses it.
 */
#include "modules/exempt/efile/Xml990EZ.h"

#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlReturn.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/efile/Xml990Return.h"
#include "modules/exempt/efile/XmlSchO.h"
#include "modules/exempt/efile/XmlSchedules990.h"
#include "modules/exempt/schedules/Dm990SchBCalc.h"
#include "modules/exempt/schedules/Dm990SchLCalc.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The sections of a 990-EZ return that this writer meets, without the return
// header: the form, the schedules it asks about, Schedule O.
class TEZSections : public TxmlReturn {
public:
    using TxmlReturn::TxmlReturn;
    // Lists the sections a return built from these entries holds. Section, IsAttached and the
    // checks look only among these, so a schedule missing here can never be found by a test.
    void GenFormList() override
    {
        SetupSection<TIRS990EZMain>(u"IRS990EZ"_s);
        SetupSection<TIRS990ScheduleA>(u"IRS990ScheduleA"_s, u"IRS990ScheduleA"_s);
        SetupSection<TIRS990ScheduleB>(u"IRS990ScheduleB"_s, u"IRS990ScheduleB"_s);
        SetupSection<TIRS990ScheduleC>(u"IRS990ScheduleC"_s, u"IRS990ScheduleC"_s);
        SetupSection<TIRS990ScheduleE>(u"IRS990ScheduleE"_s, u"IRS990ScheduleE"_s);
        SetupSection<TIRS990ScheduleG>(u"IRS990ScheduleG"_s, u"IRS990ScheduleG"_s);
        SetupSection<TIRS990ScheduleL>(u"IRS990ScheduleL"_s, u"IRS990ScheduleL"_s);
        SetupSection<TIRS990ScheduleN>(u"IRS990ScheduleN"_s, u"IRS990ScheduleN"_s);
        SetupSection<TIRS990ScheduleO>(u"IRS990ScheduleO"_s, u"IRS990ScheduleO"_s);
    }
};

// Schedule B's questions decide whether the schedule is required, as in the
// program, the return's other schedules left out.
void AskScheduleB(TDmNClc& n)
{
    // Captures n by reference, so the TDmNClc must outlive the hook. Dm990SchB is read at each
    // call, not when the hook is set, so the schedule current at recalculation time is the one
    // asked.
    n.Neighbours.SchB.FileB = [&n] { return Dm990SchB->FileB(n.ExemptStatus()); };
}

// A small social welfare organization that may file the 990-EZ and whose
// entries pass every check of the form: the demo's people and contractor,
// its own figures.
void SmallEZ(TEfileReturn& f)
{
    // Works on the return's own calculator, so everything set here lands in the same TDmNClc that
    // the checks and the writer read later.
    TDmNClc& n = f.N;
    f.MakeEZ();
    const auto set = [](TCalcElement* element, const QString& text) { element->SetText(text); };
    set(n.ceGenExemptStatus, u"501(c)(4)"_s);
    set(n.ceGenMeth, u"C"_s);
    // Drops the Form 990 figures, so the 990-EZ lines below carry the return and the qualification
    // warning no longer uses the Form 990's figures.
    f.DropForm990Figures();
    n.soOthExp->Clear();
    n.soOthAss->Clear();
    n.soOthLiab->Clear();
    set(n.ccPg1TotContOvr, u"80000"_s);
    // No one contributor gave $5,000 or more and no special rule applies:
    // Schedule B is not required.
    if (Dm990SchB)
        for (TCalcElement* rule : {Dm990SchB->ceBrbGen, Dm990SchB->ceBrbSpec1, Dm990SchB->ceBrbSpec2,
                                   Dm990SchB->ceBrbSpec3})
            set(rule, u"N"_s);
    set(n.cePg1PrgSrvRevOvr, u"5000"_s);
    set(n.cePgZ1InvestIncOvr, u"300"_s);
    set(n.cePgZ1SalariesOvr, u"52000"_s);
    set(n.cePgZ1RentOvr, u"12000"_s);
    set(n.cePgZ1BegCashOvr, u"40000"_s);
    set(n.cePgZ1EndCashOvr, u"61300"_s);
    set(n.cePgZ1BegLiabOvr, u"2000"_s);
    // Paid off by the year's end: the end-of-year liabilities are those the
    // other-liabilities list holds, and it holds none.
    set(n.ce2IIIExemptPurpose, u"Neighborhood food pantry"_s);
    set(n.ce2IIIPurposeA1, u"Weekly pantry for 300 families"_s);
    set(n.ce2IIIExpensesA, u"60000"_s);
    // Answers No to each Part V question the checks require. Clearing any of them brings back its
    // "Missing" line, as the "Part V questions unanswered" case shows.
    for (TCalcElement* no : {n.ce5IRSActivity, n.ce5DocChanges, n.cePgZ2UBI1000, n.cePgZ3UBI1000NeedSchC,
                             n.ce5Liquidation, n.cePgZ2Loans, n.ce5ExcessBeneTrans, n.ce5prohibTransac,
                             n.cePgZ3ForBank, n.cePgZ3ForOffice, n.cersDonorAdvised, n.cersHospital, n.ceEZ3Tanning,
                             n.cersControlledEntity, n.cersControlledEntityPymt, n.cersCampaign})
        no->SetText(u"N"_s);
    set(n.ce5HasBooksTypeOfName, u"Person's Name:"_s);
    set(n.ce5HasBooksName, u"Dana Okafor"_s);
    set(n.ce5HasBooksPhone, u"(410)555-0142"_s);
    set(n.ce5HasBooksAt, u"1200 Harbor Road"_s);
    set(n.ce5HasBooksCity, u"Annapolis"_s);
    set(n.ce5HasBooksState, u"MD"_s);
    set(n.ce5HasBooksZip, u"21401"_s);
    // Gross receipts come to 80000 + 5000 + 300 = 85300. Net assets come to 40000 - 2000 = 38000
    // at the start and 61300 - 0 at the end. The writing tests expect these figures.
    f.Recalc();
}

// Looks a section up by its class among those the return built.
template <class T>
T* Section(TxmlReturn& r)
{
    // A null result throws, so a section missing from the list fails the test with a message
    // instead of a null dereference.
    T* section = r.FindClassInstance<T>();
    if (!section)
        throw Exception(u"the return lists no such section"_s);
    return section;
}

// The 990-EZ's own checks, one line each: "page control: Error: text".
QStringList Checks(TxmlReturn& r)
{
    // The error list lives on the return and several tests call Checks twice on one return, so
    // stale lines from the first call must be dropped first.
    r.Errors().Clear();
    // Only the 990-EZ's own CheckForErrors runs; the schedules' checks add no lines here.
    Section<TIRS990EZMain>(r)->CheckForErrors();
    QStringList lines;
    for (const TErrorItem& item : r.Errors().Items())
        lines << (item.Page ? item.Page->objectName() : u"-"_s) + u' ' + item.Control + u": "_s + item.Text();
    return lines;
}

// One row of the check table.
struct TCheckCase {
    const char* Name;
    // Runs before the recalculation, so the calculated lines follow these entries.
    std::function<void(TEfileReturn&)> Entries;  // before the recalculation
    // Runs after the recalculation, so the values set here are not replaced.
    std::function<void(TDmNClc&)> Figures;       // after it: figures the pages would not give
    // Compared with EXPECT_EQ on the whole list, so both the number of lines and their order must
    // match.
    QStringList Expected;
};

// Each test gets a fresh return filled by SmallEZ. No Schedule B hook is set here, so Item H
// follows the return's own answer unless a test adds the hook.
class EZChecks : public ::testing::Test {
protected:
    void SetUp() override { SmallEZ(F); }
    TEfileReturn F;
};

// The baseline that every case in the table changes.
TEST_F(EZChecks, TheSmallReturnPassesEveryCheck)
{
    auto r = F.Make<TEZSections>();
    EXPECT_EQ(Checks(*r), QStringList());
    // Nothing in the small return asks for an explanation, so Schedule O is not attached.
    EXPECT_FALSE(r->IsAttached<TIRS990ScheduleO>());
}

// Each case changes the small return and expects exactly these problems.
TEST(EZCheckTable, EachProblemNamesItsPageAndControl)
{
    // Turns a pointer to a TDmNClc member and a text into an Entries callable. The element and the
    // text are copied into the callable, so it stays usable after the table is built.
    const auto set = [](TCalcElement* TDmNClc::*element, const QString& text) {
        return [element, text](TEfileReturn& f) { (f.N.*element)->SetText(text); };
    };
    // Shared by the three gross-receipts cases that cross the $200,000 limit.
    const QString noEZ = u"InputZ1 SEdit34: Error: Cannot file Form 990-EZ when line 9 + 5b + 6c + 7b is greater than "
                         u"or equal to $200,000"_s;
    const std::vector<TCheckCase> cases = {
        // ---- general information
        {"no accounting method",
         [](TEfileReturn& f) { f.N.ceGenMeth->SetText({}); },
         {},
         {u"GenInfoZ cmMethod: Error: Method of accounting is missing or incomplete"_s}},
        {"an other method described", [](TEfileReturn& f) {
             // With an "other" method, a description is enough and no line is expected.
             f.N.ceGenMeth->SetText(u"O"_s);
             f.N.ceGenMethOther->SetText(u"Modified cash"_s);
         }, {}, {}},
        {"exempt status 501(c)(24)", set(&TDmNClc::ceGenExemptStatus, u"501(c)(24)"_s), {},
         {u"GenInfoZ cmExempt: Error: Invalid Exempt Status"_s}},
        {"group exemption number of five digits", set(&TDmNClc::ceGen4Gen, u"12345"_s), {},
         {u"GenInfoZ SEdit4: Error: The group exemption number must be 1 to 4 digits on the General screen"_s}},
        {"group exemption number with a letter", set(&TDmNClc::ceGen4Gen, u"12a"_s), {},
         {u"GenInfoZ SEdit4: Error: The group exemption number must be 1 to 4 digits on the General screen"_s}},
        {"group exemption number of three digits", set(&TDmNClc::ceGen4Gen, u"999"_s), {}, {}},
        // ---- schedules a 501(c)(3) needs (their modules are not in the program)
        {"501(c)(3) without Schedule A", set(&TDmNClc::ceGenExemptStatus, u"501(c)(3)"_s), {},
         {u"InputSchA1 : Error: Schedule A not found.  All 501(c)(3) organizations must fill out Schedule A"_s}},
        {"501(c)(3) campaigning", [](TEfileReturn& f) {
             f.N.ceGenExemptStatus->SetText(u"4947(a)(1)"_s);
             f.N.cersCampaign->SetText(u"Y"_s);
             f.N.cersLobby->SetText(u"Y"_s);
         }, {},
         {u"InputSchA1 : Error: Schedule A not found.  All 501(c)(3) organizations must fill out Schedule A"_s,
          u"InputZ3 QoCheckBox17: Error: Schedule C must be attached when Form 990-EZ, line 46 or 47 is checked "
          u"\"Yes\""_s}},
        {"501(c)(3) lobbying and running a school", [](TEfileReturn& f) {
             // Here the Schedule C line is named at InputZ4's box instead, and the school answer
             // adds the Schedule E line.
             f.N.ceGenExemptStatus->SetText(u"501(c)(3)"_s);
             f.N.cersLobby->SetText(u"Y"_s);
             f.N.cersSchool->SetText(u"Y"_s);
         }, {},
         {u"InputSchA1 : Error: Schedule A not found.  All 501(c)(3) organizations must fill out Schedule A"_s,
          u"InputZ4 QoCheckBox3: Error: Schedule C must be attached when Form 990-EZ, line 46 or 47 is checked "
          u"\"Yes\""_s,
          u"InputZ4 QoCheckBox5: Error: Schedule E must be attached when Form 990-EZ, line 48 is checked \"Yes\""_s}},
        // ---- Part I
        {"Schedule B required at $5,000 of contributions", [](TEfileReturn& f) {
             // The return's own answer, Schedule B not made.
             f.N.Neighbours.SchB.FileB = {};
             // The hook is emptied, so the return's own "Schedule B not required" answer decides;
             // at exactly $5,000 the missing schedule is an error.
             f.N.ceGenSchB->SetText(u"Y"_s);
             f.N.ccPg1TotContOvr->SetText(u"5000"_s);
         }, {},
         {u"InputZ1 SEdit9: Error: Schedule B must be attached when Form 990-EZ, line 1 is greater than or equal to "
          u"$5,000 and Item H is not checked"_s}},
        {"Schedule B's general rule unanswered at $80,000 of contributions", [](TEfileReturn&) {
             // The hook stays, the other rules remain answered No and only the general rule is
             // cleared. With $80,000 of contributions the unanswered rule is reported on Schedule
             // B's page.
             Dm990SchB->ceBrbGen->SetText({});
         }, {},
         {u"InputSchB rbGenY: Error: Schedule B's General Rule is not answered: with $5,000 or more of "
          u"contributions on Form 990-EZ, line 1, Item H says Schedule B is not required only on that answer"_s}},
        {"Schedule B not yet required at $4,999", [](TEfileReturn& f) {
             f.N.Neighbours.SchB.FileB = {};
             f.N.ceGenSchB->SetText(u"Y"_s);
             // $4,999 is one dollar under the $5,000 threshold, so the same entries pass.
             f.N.ccPg1TotContOvr->SetText(u"4999"_s);
         }, {}, {}},
        {"special events net not 6a + 6b - 6c", set(&TDmNClc::cePg1GrossSpec, u"9000"_s),
         [](TDmNClc& n) { n.cePg1NetFromSpec->SetText(u"8000"_s); },
         {u"InputZ1 SEdit27: Error: Form 990-EZ, line 6d must equal 6a + 6b - 6c"_s,
          u"InputZ1 SEdit34: Error: Form 990-EZ, line 9 must equal the sum of lines 1, 2, 3, 4, 5c, 6d, 7c, and 8 "
          u"(plus or minus 100)"_s}},
        {"gross receipts of 199,999", [](TEfileReturn& f) {
             // Program service and investment income are cleared, so gross receipts are the
             // contributions alone: 199,999 is under the limit and passes.
             f.N.ccPg1TotContOvr->SetText(u"199999"_s);
             f.N.cePg1PrgSrvRevOvr->SetText({});
             f.N.cePgZ1InvestIncOvr->SetText({});
         }, {}, {}},
        {"gross receipts of 200,000", [](TEfileReturn& f) {
             // 200,000 equals the limit and is refused, since the limit is "less than $200,000".
             f.N.ccPg1TotContOvr->SetText(u"200000"_s);
             f.N.cePg1PrgSrvRevOvr->SetText({});
             f.N.cePgZ1InvestIncOvr->SetText({});
         }, {}, {noEZ}},
        {"gross receipts of 200,000 with the costs of 6c", [](TEfileReturn& f) {
             f.N.ccPg1TotContOvr->SetText(u"190000"_s);
             f.N.cePg1PrgSrvRevOvr->SetText({});
             f.N.cePgZ1InvestIncOvr->SetText({});
             f.N.cePg1GrossSpec->SetText(u"10000"_s);
             f.N.cePg1ExpSpec->SetText(u"5000"_s);
         }, {}, {noEZ}},
        {"total revenue 100 off", {}, [](TDmNClc& n) { n.cePgZ1TotRev->SetText(u"85400"_s); }, {}},
        {"total revenue 101 off", {}, [](TDmNClc& n) { n.cePgZ1TotRev->SetText(u"85199"_s); },
         {u"InputZ1 SEdit34: Error: Form 990-EZ, line 9 must equal the sum of lines 1, 2, 3, 4, 5c, 6d, 7c, and 8 "
          u"(plus or minus 100)"_s}},
        // ---- Part II
        {"other assets below zero",
         [](TEfileReturn& f) {
             TEfileReturn::SetRow(f.N.soOthAss, 0, {{u"Description", u"Refund owed"_s}, {u"Amount", u"-500"_s}});
         },
         {},
         {u"InputZ2 SEdit12: Error: Other asset total (line 24, column b) must not be less than -0-"_s}},
        {"total assets blank", {}, [](TDmNClc& n) { n.cePgZ1BegAssets->SetText({}); },
         {u"InputZ2 SEdit11: Error: Total Assets (Line 25A and 25B) must not be blank on the Form 990-EZ, Part 2-4 "
          u"screen"_s}},
        {"final return with assets left", set(&TDmNClc::ceGenFinalRet, u"Y"_s), {},
         {u"InputZ2 SEdit12: Error: Total assets on line 25b must be -0- when filing a \"final\" return on the "
          u"Form 990-EZ, Part 2-4 screen"_s,
          u"InputZ3 QoCheckBox7: Error: Form 990-EZ, Part 5, line 36 must be checked when filing a \"final\" "
          u"return"_s}},
        {"final return wound up", [](TEfileReturn& f) {
             f.N.ceGenFinalRet->SetText(u"Y"_s);
             f.N.ce5Liquidation->SetText(u"Y"_s);
         }, [](TDmNClc& n) { n.cePgZ1EndAssets->SetText(u"0"_s); }, {}},
        {"end-of-year assets of 499,999", set(&TDmNClc::cePgZ1EndCashOvr, u"499999"_s), {}, {}},
        {"end-of-year assets of 500,000", set(&TDmNClc::cePgZ1EndCashOvr, u"500000"_s), {},
         {u"InputZ2 SEdit12: Error: Cannot file form 990-EZ when line 25b is greater than or equal to $500,000.  "
          u"Form 990 must be filed"_s}},
        {"both liabilities negative", [](TEfileReturn& f) {
             // Both columns are negative here, so the case expects the single liabilities line.
             f.N.cePgZ1BegLiabOvr->SetText(u"-10"_s);
             f.N.cePgZ1EndLiab->SetText(u"-10"_s);
         }, {},
         {u"InputZ2 SEdit14: Error: 990-EZ, Part 2, line 26a and/or 26b (total liabilities) must not be negative"_s}},
        {"net assets blank", {}, [](TDmNClc& n) { n.cePgZ1EndNet->SetText({}); },
         {u"InputZ2 SEdit14: Error: Net Assets (Line 27A and 27B) must not be blank on the Form 990-EZ, Part 2-4 "
          u"screen"_s}},
        // ---- Part III
        {"no exempt purpose and no program", [](TEfileReturn& f) {
             // With the purpose and the first program both empty, both the purpose and the
             // description lines are expected.
             f.N.ce2IIIExemptPurpose->SetText({});
             f.N.ce2IIIPurposeA1->SetText({});
         }, {},
         {u"InputZ2 SEdit91: Missing: Part 3 - Primary exempt service (Form 990-EZ, Part 2-4 screen)"_s,
          u"InputZ2 SEdit93: Missing: Part 3 - Description for Grants and Allocations (Form 990-EZ, Part 2-4 "
          u"screen)"_s}},
        {"the mission statement without its note", [](TEfileReturn& f) {
             // The mission statement is chosen but its note is removed. The other-program row is
             // present, so only the purpose line, worded for the mission statement, is expected.
             f.N.ceEZUseMissionStmt->SetText(u"Y"_s);
             f.RemoveNote(u"Purpose"_s);
             f.N.ce2IIIPurposeA1->SetText({});
             TEfileReturn::SetRow(f.N.soOthPrgSrv, 0, {{u"Desc", u"Summer meals"_s}, {u"Exp", u"900"_s}});
         }, {},
         {u"InputZ2 SEdit91: Missing: Part 3 - Primary exempt service (mission statement) (Form 990-EZ, Part 2-4 "
          u"screen)"_s}},
        // ---- Part IV
        {"no officers", [](TEfileReturn& f) { f.N.soEmpComp->Clear(); }, {},
         {u"InputZ2 bbAdd: Error: You must have at least one officer, director, trustee or key employee"_s}},
        {"third officer without hours",
         [](TEfileReturn& f) { f.N.soEmpComp->GetSchItem(2, u"AvgHrs")->SetText({}); }, {},
         {u"InputZ2 2,SEdit26: Error: Form 990-EZ, Part 4, Employee (Dana Okafor) must have entries for all of the "
          u"following fields: name, title, hours and compensation. If employee was not compensated, enter zero."_s}},
        // ---- Part V
        {"Part V questions unanswered", [](TEfileReturn& f) {
             for (TCalcElement* element : {f.N.ce5IRSActivity, f.N.ce5DocChanges, f.N.cePgZ3UBI1000NeedSchC,
                                           f.N.ce5Liquidation, f.N.cePgZ2Loans, f.N.ce5ExcessBeneTrans,
                                           f.N.cersDonorAdvised, f.N.cersHospital, f.N.ceEZ3Tanning,
                                           f.N.cersControlledEntity, f.N.cePgZ2UBI1000})
                 element->SetText({});
         }, {},
         {u"InputZ3 QoCheckBox3: Error: Form 990-EZ, Part 5, line 35a must be answered for all exempt entities "
          u"except for 527 organizations"_s,
          u"InputZ3 QoCheckBox14: Missing: Line 33, Activities not previously reported to the IRS"
          u" (Form 990-EZ, Part 5 screen)"_s,
          u"InputZ3 QoCheckBox1: Missing: Line 34, Changes to governing documents (Form 990-EZ, Part 5 screen)"_s,
          u"InputZ3 QoCheckBox33: Missing: Line 35c, Section 6033(e) notice, reporting and proxy tax"
          u" (Form 990-EZ, Part 5 screen)"_s,
          u"InputZ3 QoCheckBox7: Missing: Line 36, Liquidation, dissolution, termination or contraction"
          u" (Form 990-EZ, Part 5 screen)"_s,
          u"InputZ3 QoCheckBox9: Missing: Line 38a, Loans to or from officers, directors, trustees or key employees"
          u" (Form 990-EZ, Part 5 screen)"_s,
          u"InputZ3 QoCheckBox35: Missing: Line 40b, Excess benefit transactions (Form 990-EZ, Part 5 screen)"_s,
          u"InputZ3 QoCheckBox11: Missing: Line 44a, Donor advised funds (Form 990-EZ, Part 5 screen)"_s,
          u"InputZ3 QoCheckBox26: Missing: Line 44b, Hospital facilities (Form 990-EZ, Part 5 screen)"_s,
          u"InputZ3 QoCheckBox28: Missing: Line 44c, Indoor tanning services (Form 990-EZ, Part 5 screen)"_s,
          u"InputZ3 QoCheckBox83: Missing: Line 45, Controlled entity (Form 990-EZ, Part 5 screen)"_s}},
        {"a 527 need not answer line 35a", [](TEfileReturn& f) {
             f.N.ceGenExemptStatus->SetText(u"527"_s);
             f.N.cePgZ2UBI1000->SetText({});
         }, {}, {}},
        {"loans without the Schedule L balance", set(&TDmNClc::cePgZ2Loans, u"Y"_s), {},
         {u"InputZ3 SEdit5: Missing: Line 38b, Balance of the loans (Form 990-EZ, Part 5 screen)"_s}},
        {"a social club's fees", set(&TDmNClc::ceGenExemptStatus, u"501(c)(7)"_s), {},
         {u"InputZ3 SEdit8: Missing: Line 39a, Initiation fees and capital contributions"
          u" (Form 990-EZ, Part 5 screen)"_s,
          u"InputZ3 SEdit9: Missing: Line 39b, Gross receipts for public use of club facilities"
          u" (Form 990-EZ, Part 5 screen)"_s}},
        {"a trust's answer of another organization", set(&TDmNClc::ce5CharTrust, u"Y"_s), {},
         {u"InputZ3 QoCheckBox39: Error: Form 990-EZ, Part 5, line 43 cannot have a value unless the organization "
          u"is a 4947(a)(1) organization"_s,
          u"InputZ3 SEdit10: Missing: Line 43, tax-exempt interest (Form 990-EZ, Part 5 screen)"_s}},
        {"books kept abroad without a country", set(&TDmNClc::ce5HasBooksState, u"OC"_s), {},
         {u"InputZ3 SEdit19: Error: All information on \"Books are in care of\" must be entered on Form 990-EZ, "
          u"Part 5, line 42a"_s}},
        {"books kept abroad", [](TEfileReturn& f) {
             // The state "OC", which the case names treat as books kept abroad, needs a country in
             // place of the ZIP code.
             f.N.ce5HasBooksState->SetText(u"OC"_s);
             f.N.ce5HasBooksZip->SetText({});
             f.N.ce5HasBooksCountry->SetText(u"CA"_s);
         }, {}, {}},
        {"books kept at home without a ZIP code", set(&TDmNClc::ce5HasBooksZip, QString()), {},
         {u"InputZ3 SEdit19: Error: All information on \"Books are in care of\" must be entered on Form 990-EZ, "
          u"Part 5, line 42a"_s}},
        {"donor advised funds", set(&TDmNClc::cersDonorAdvised, u"Y"_s), {},
         {u"InputZ3 QoCheckBox11: Error: Form 990-EZ, Part 5, line 44a is checked \"Yes\", therefore you must file a "
          u"990 return (not a 990-EZ)"_s}},
        {"a hospital", set(&TDmNClc::cersHospital, u"Y"_s), {},
         {u"InputZ3 QoCheckBox26: Error: Form 990-EZ, Part 5, line 44b is checked \"Yes\", therefore you must file a "
          u"990 return (not a 990-EZ)"_s}},
        {"a hospital, line 44a unanswered", [](TEfileReturn& f) {
             f.N.cersHospital->SetText(u"Y"_s);
             f.N.cersDonorAdvised->SetText({});
         }, {}, {u"InputZ3 QoCheckBox11: Missing: Line 44a, Donor advised funds (Form 990-EZ, Part 5 screen)"_s}},
        {"payments from a controlled entity", set(&TDmNClc::cersControlledEntityPymt, u"Y"_s), {},
         {u"InputZ3 QoCheckBox32: Error: When Form 990-EZ, line 45b is checked \"Yes\", you must file a 990 return "
          u"(not a 990-EZ)"_s}},
        // ---- Part VI
        {"a highest-paid employee without an expense account", [](TEfileReturn& f) {
             // The expense-account column is missing from the row, so the row is incomplete.
             TEfileReturn::SetRow(f.N.soKeyEmpEZ, 0, {{u"Name", u"Lee Park"_s}, {u"Title", u"Manager"_s},
                                                      {u"Hours", u"40"_s}, {u"Comp", u"61000"_s}, {u"Bene", u"0"_s}});
         }, {},
         {u"InputZ4 0,soKeyEmpEZ,SEdit26: Error: On Form 990-EZ, Part 6, Highest Paid Employees, employee "
          u"information is incomplete for Lee Park. Name, Title, Compensation, Other comp, and Expense account are "
          u"all required"_s}},
        {"only the first five highest-paid employees", [](TEfileReturn& f) {
             // Five complete rows and a sixth holding only a name give no line, since only the
             // first five rows are checked.
             for (int row = 0; row < 5; ++row)
                 TEfileReturn::SetRow(f.N.soKeyEmpEZ, row,
                                      {{u"Name", u"Lee Park"_s}, {u"Title", u"Manager"_s}, {u"Hours", u"40"_s},
                                       {u"Comp", u"61000"_s}, {u"Bene", u"0"_s}, {u"ExpAcct", u"0"_s}});
             TEfileReturn::SetRow(f.N.soKeyEmpEZ, 5, {{u"Name", u"Sam Ortiz"_s}});
         }, {}, {}},
        {"a contractor without compensation", [](TEfileReturn& f) {
             // Missing compensation makes a contractor row an error.
             f.N.soContractor->GetSchItem(0, u"Comp")->SetText({});
         }, {},
         {u"InputZ4 0,soContractor,SEdit10: Error: On Form 990-EZ, Part 6, Highest Paid Contractors, contractor "
          u"information is incomplete for Harbor Refrigeration Services"_s}},
        {"a contractor without an address", [](TEfileReturn& f) {
             // A missing address is only a warning.
             f.N.soContractor->GetSchItem(0, u"Address")->SetText({});
         }, {},
         {u"InputZ4 0,soContractor,SEdit10: Warning: On Form 990-EZ, Part 6, Highest Paid Contractors, \"address\" "
          u"and/or \"Description of services\" is incomplete for Harbor Refrigeration Services"_s}},
        // ---- persons' names the IRS's PersonNameType cannot take
        {"books kept by a person named in Chinese characters", set(&TDmNClc::ce5HasBooksName, u"\u674e\u5c0f\u9f8d"_s),
         {},
         {u"InputZ3 SEdit19: Error: Form 990-EZ, Part 5, line 42a, Name of the person with the books: "
          u"\"\u674e\u5c0f\u9f8d\" cannot be e-filed as a person's name, the IRS cannot take \"\u674e\", \"\u5c0f\" or \"\u9f8d\". "
          u"The IRS takes a name of at most 35 characters: letters A-Z, digits, hyphens, apostrophes and single "
          u"blanks"_s}},
        {"books kept by a business of that name", [](TEfileReturn& f) {
             // The name is longer than 35 characters, but as a business name it is not held to the
             // person-name rule.
             f.N.ce5HasBooksTypeOfName->SetText(BUS_NAME());
             f.N.ce5HasBooksName->SetText(u"Harbor Bookkeeping and Payroll Services of Anne Arundel"_s);
         }, {}, {}},
        {"a highest-paid employee of 53 characters", [](TEfileReturn& f) {
             // Is refused for its length alone: 53 characters against the 35 the message states.
             TEfileReturn::SetRow(f.N.soKeyEmpEZ, 0,
                                  {{u"Name", u"Maximilian Alexander Bartholomew von Habsburg-Lothrin"_s},
                                   {u"Title", u"Manager"_s}, {u"Hours", u"40"_s}, {u"Comp", u"61000"_s},
                                   {u"Bene", u"0"_s}, {u"ExpAcct", u"0"_s}});
         }, {},
         {u"InputZ4 0,soKeyEmpEZ,SEdit26: Error: Form 990-EZ, Part 6, line 50, (a) Name of employee, row 1: "
          u"\"Maximilian Alexander Bartholomew von Habsburg-Lothrin\" cannot be e-filed as a person's name, it is "
          u"53 characters long. The IRS takes a name of at most 35 characters: letters A-Z, digits, hyphens, "
          u"apostrophes and single blanks"_s}},
        {"a person contractor named in part in Chinese characters", [](TEfileReturn& f) {
             // A single character the IRS cannot take is enough; the message quotes only that
             // character.
             f.N.soContractor->GetSchItem(0, u"TypeOfName")->SetText(PERSON_NAME());
             f.N.soContractor->GetSchItem(0, u"Name")->SetText(u"Wei \u674e"_s);
         }, {},
         {u"InputZ4 0,soContractor,SEdit10: Error: Form 990-EZ, Part 6, line 51, (a) Name of contractor, row 1: "
          u"\"Wei \u674e\" cannot be e-filed as a person's name, the IRS cannot take \"\u674e\". The IRS takes a "
          u"name of at most 35 characters: letters A-Z, digits, hyphens, apostrophes and single blanks"_s}},
        {"an officer named in Chinese characters", [](TEfileReturn& f) {
             // The message counts rows from 1 ("row 3") while the control keeps the zero-based
             // index ("2,SEdit26").
             f.N.soEmpComp->GetSchItem(2, u"TypeOfName")->SetText(PERSON_NAME());
             f.N.soEmpComp->GetSchItem(2, u"Name")->SetText(u"\u674e\u5c0f\u9f8d"_s);
         }, {},
         {u"InputZ2 2,SEdit26: Error: Form 990-EZ, Part 4, (a) Name, row 3: \"\u674e\u5c0f\u9f8d\" cannot be e-filed "
          u"as a person's name, the IRS cannot take \"\u674e\", \"\u5c0f\" or \"\u9f8d\". The IRS takes a name of at most 35 "
          u"characters: letters A-Z, digits, hyphens, apostrophes and single blanks"_s}},
        // ---- the Part V explanations Schedule O would ask for
        {"activities not reported, without their explanation", set(&TDmNClc::ce5IRSActivity, u"Y"_s), {},
         {u"InputZ3 SEdit1: Warning: Form 990-EZ, Line 33 has been answered yes but there is no explanation "
          u"attached"_s}},
    };
    // Each case starts from a new schedule and a new return, so no entry carries over from one
    // case to the next.
    for (const TCheckCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Schedule B's questions decide Item H, as in the program.
        TDm990SchB schB;
        // Building a TDm990SchB makes it the schedule Dm990SchB points to. It is declared before
        // f, so it is destroyed after the return whose hook reads it.
        ASSERT_EQ(Dm990SchB, &schB);
        TEfileReturn f;
        // The hook is set before SmallEZ, so SmallEZ's own recalculation already asks Schedule B.
        AskScheduleB(f.N);
        SmallEZ(f);
        if (c.Entries)
            c.Entries(f);
        // Recalculates after the case's entries and before its Figures, which would otherwise be
        // replaced.
        f.Recalc();
        if (c.Figures)
            c.Figures(f.N);
        auto r = f.Make<TEZSections>();
        EXPECT_EQ(Checks(*r), c.Expected);
    }
}

// The food bank's 990 with "File 990-EZ" ticked and nothing yet on the
// 990-EZ's revenue lines: its Form 990 figures are far past the limits. Once
// the 990-EZ's own revenue is entered, its lines decide.
TEST(EZQualification, TheFormsFiguresWarnUntilThe990EZsRevenueIsEntered)
{
    // No SmallEZ here: the return keeps the demo's Form 990 figures and its 990-EZ revenue lines
    // are empty.
    TEfileReturn f;
    f.MakeEZ();
    auto r = f.Make<TEZSections>();
    const QString warning =
        u"DemoType QoCheckBox1: Warning: The Form 990 entries give gross receipts of 2,878,300 and total assets at "
        u"the end of the year of 1,684,950: Form 990-EZ may be filed only when gross receipts are less than "
        u"$200,000 and total assets less than $500,000"_s;
    // On failure, prints every line so the actual wording can be compared.
    EXPECT_TRUE(Checks(*r).contains(warning)) << Checks(*r).join(u'\n').toStdString();

    // One 990-EZ revenue entry is enough to end the warning, since the 990-EZ's own lines then
    // decide the qualification.
    f.N.cePg1PrgSrvRevOvr->SetText(u"5000"_s);
    f.Recalc();
    EXPECT_FALSE(Checks(*r).contains(warning));
}

TEST_F(EZChecks, TheLoanBalanceComesFromScheduleL)
{
    // A TDm990SchL built here is what the loan check reads, and it must outlive r.
    TDm990SchL schL;
    F.N.cePgZ2Loans->SetText(u"Y"_s);
    // A balance of 0 counts as missing.
    schL.ceLp2LoanToFrBal->SetText(u"0"_s);
    auto r = F.Make<TEZSections>();
    EXPECT_EQ(Checks(*r), QStringList{u"InputZ3 SEdit5: Missing: Line 38b, Balance of the loans"
    u" (Form 990-EZ, Part 5 screen)"_s});
    // No recalculation and no new return follow, yet the result changes, so the check reads
    // Schedule L's balance at the time it runs.
    schL.ceLp2LoanToFrBal->SetText(u"12000"_s);
    EXPECT_EQ(Checks(*r), QStringList());
}

TEST(EZGroupExemptionNumber, IsFourDigitsNeverCut)
{
    // Each row gives what is entered, what is written and whether the checks accept it.
    struct {
        const char16_t* Entered;
        const char16_t* Written;
        bool Valid;
    } cases[] = {
        {u"999", u"0999", true}, {u"7", u"0007", true}, {u" 1234 ", u"1234", true},
        {u"12345", u"12345", false}, {u"12a", u"12a", false}, {u"", u"", false},
    };
    // Examples: "999" is padded to "0999" and " 1234 " is trimmed to "1234". "12345" and "12a"
    // come back unchanged but invalid, and an empty entry stays empty and invalid.
    for (const auto& c : cases) {
        const QString entered = QString::fromUtf16(c.Entered);
        SCOPED_TRACE(entered.toStdString());
        EXPECT_EQ(TIRS990EZMain::GroupExemptionNumber(entered), QString::fromUtf16(c.Written));
        EXPECT_EQ(TIRS990EZMain::ValidGroupExemptionNumber(entered), c.Valid);
    }
}

// ---------------------------------------------------------------- writing

class EZWriting : public EZChecks {
protected:
    // Builds a new return on each call, so the XML reflects every entry made before it. It does
    // not recalculate; tests that change calculated lines call Recalc first.
    QByteArray Xml()
    {
        auto r = F.Make<TEZSections>();
        return r->GenXmlBytes();
    }
};

TEST_F(EZWriting, TheHeadingInSchemaOrder)
{
    // Checks that "999" is padded to "0999", that the empty website is written as "N/A" and that
    // 501(c)(4) becomes the attribute "4".
    F.N.ceGen4Gen->SetText(u"999"_s);
    F.N.ceGenWebSite->SetText({});
    F.N.ceGenAddrChg->SetText(u"Y"_s);
    const QByteArray xml = Xml();
    const QStringList names = ChildNames(xml, u"IRS990EZ"_s);
    // Only the first seven children are compared, which fixes the heading's schema order.
    const QStringList heading = names.mid(0, 7);
    EXPECT_EQ(heading, (QStringList{u"AddressChangeInd"_s, u"GroupExemptionNum"_s, u"MethodOfAccountingCashInd"_s,
                                    u"ScheduleBNotRequiredInd"_s, u"WebsiteAddressTxt"_s, u"Organization501cInd"_s,
                                    u"TypeOfOrganizationCorpInd"_s}));
    EXPECT_EQ(FirstText(xml, u"GroupExemptionNum"_s), u"0999"_s);
    EXPECT_EQ(FirstText(xml, u"WebsiteAddressTxt"_s), u"N/A"_s);
    EXPECT_TRUE(xml.contains(R"(<Organization501cInd organization501cTypeTxt="4">X</Organization501cInd>)"));
    // 80000 + 5000 + 300, the same gross receipts the checks use.
    EXPECT_EQ(FirstText(xml, u"GrossReceiptsAmt"_s), u"85300"_s);
}

TEST_F(EZWriting, AnOtherMethodAndAnOtherTypeOfOrganization)
{
    // With the "other" method, the description is written in place of the cash indicator.
    F.N.ceGenMeth->SetText(u"O"_s);
    F.N.ceGenMethOther->SetText(u"Modified cash"_s);
    F.N.ceGenOrgType->SetText(u"Other"_s);
    F.N.ceGenOrgTypeOtherType->SetText(u"Cooperative"_s);
    const QByteArray xml = Xml();
    EXPECT_EQ(FirstText(xml, u"MethodOfAccountingOtherDesc"_s), u"Modified cash"_s);
    EXPECT_FALSE(xml.contains("MethodOfAccountingCashInd"));
    EXPECT_EQ(FirstText(xml, u"TypeOfOrganizationOtherInd"_s), u"X"_s);
    EXPECT_EQ(FirstText(xml, u"TypeOfOrganizationOtherDesc"_s), u"Cooperative"_s);
}

TEST_F(EZWriting, AnUnknownStatusStopsTheWriting)
{
    // A status the writer cannot map stops the whole writing with an Exception rather than leaving
    // out the element.
    F.N.ceGenExemptStatus->SetText(u"501(d)"_s);
    auto r = F.Make<TEZSections>();
    try {
        r->GenXmlBytes();
        // Reached only if GenXmlBytes returned normally.
        FAIL() << "written";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Type of organization has not been entered"_s);
    }
}

TEST_F(EZWriting, PartsTwoAndThree)
{
    // The leading and trailing blanks of the pieces are dropped and the pieces are joined: "
    // Weekly pantry " and " for 300 families" give "Weekly pantry for 300 families".
    F.N.ce2IIIPurposeA1->SetText(u"  Weekly pantry "_s);
    F.N.ce2IIIPurposeA3->SetText(u" for 300 families"_s);
    F.N.ce2IIIForGrantsA->SetText(u"Y"_s);
    F.N.ce2IIIPurposeC2->SetText(u"Holiday boxes"_s);
    // The other-program row is written after the lettered programs, with its grants before its
    // expenses.
    TEfileReturn::SetRow(F.N.soOthPrgSrv, 0, {{u"Desc", u"Summer meals"_s}, {u"Exp", u"900"_s}, {u"Grants", u"50"_s}});
    TEfileReturn::SetRow(F.N.soOthPrgSrv, 1, {{u"Exp", u"75"_s}});
    const QByteArray xml = Xml();
    // Total assets equal cash because other assets are empty. Net assets are 40000 - 2000 = 38000
    // and 61300 - 0 = 61300.
    EXPECT_TRUE(xml.contains(
        "<CashSavingsAndInvestmentsGrp><BOYAmt>40000</BOYAmt><EOYAmt>61300</EOYAmt></CashSavingsAndInvestmentsGrp>"
        "<Form990TotalAssetsGrp><BOYAmt>40000</BOYAmt><EOYAmt>61300</EOYAmt></Form990TotalAssetsGrp>"
        "<SumOfTotalLiabilitiesGrp><BOYAmt>2000</BOYAmt><EOYAmt>0</EOYAmt></SumOfTotalLiabilitiesGrp>"
        "<NetAssetsOrFundBalancesGrp><BOYAmt>38000</BOYAmt><EOYAmt>61300</EOYAmt></NetAssetsOrFundBalancesGrp>"));
    EXPECT_TRUE(xml.contains(
        "<PrimaryExemptPurposeTxt>Neighborhood food pantry</PrimaryExemptPurposeTxt>"
        "<ProgramSrvcAccomplishmentGrp><DescriptionProgramSrvcAccomTxt>Weekly pantry for 300 families"
        "</DescriptionProgramSrvcAccomTxt><ForeignGrantsInd>X</ForeignGrantsInd><ProgramServiceExpensesAmt>60000"
        "</ProgramServiceExpensesAmt></ProgramSrvcAccomplishmentGrp>"
        "<ProgramSrvcAccomplishmentGrp><DescriptionProgramSrvcAccomTxt>Holiday boxes</DescriptionProgramSrvcAccomTxt>"
        "</ProgramSrvcAccomplishmentGrp>"
        "<ProgramSrvcAccomplishmentGrp><DescriptionProgramSrvcAccomTxt>Summer meals</DescriptionProgramSrvcAccomTxt>"
        "<GrantsAndAllocationsAmt>50</GrantsAndAllocationsAmt><ProgramServiceExpensesAmt>900"
        "</ProgramServiceExpensesAmt></ProgramSrvcAccomplishmentGrp>"))
        << xml.constData();
}

TEST_F(EZWriting, NetAssetsAreWrittenEvenWhenEmpty)
{
    // Recalculates first, so the emptied net assets are not filled again by the calculation.
    F.Recalc();
    F.N.cePgZ1BegNet->SetText({});
    F.N.cePgZ1EndNet->SetText({});
    // Is written as 0s because the group goes through Always.
    EXPECT_TRUE(Xml().contains("<NetAssetsOrFundBalancesGrp><BOYAmt>0</BOYAmt><EOYAmt>0</EOYAmt>"));
}

TEST_F(EZWriting, PartFiveForeignCountriesAsCodes)
{
    F.N.cePgZ3ForBank->SetText(u"Y"_s);
    // A country name and a lower-case code both end as upper-case two-letter codes.
    F.N.cePgZ3ForBankCountry->SetText(u"Canada"_s);
    F.N.cePgZ3ForOffice->SetText(u"Y"_s);
    F.N.cePgZ3ForOffCountry->SetText(u"mx"_s);
    const QByteArray xml = Xml();
    EXPECT_EQ(FirstText(xml, u"ForeignFinancialAccountCntryCd"_s), u"CA"_s);
    EXPECT_EQ(FirstText(xml, u"ForeignOfficeCountryCd"_s), u"MX"_s);
}

TEST_F(EZWriting, PartFiveByStatus)
{
    // A TDm990SchL built here is the one the loan and tax amounts are read from.
    TDm990SchL schL;
    schL.ceLp2LoanToFrBal->SetText(u"12000"_s);
    schL.ceLp1AmtTxImposed->SetText(u"300"_s);
    struct {
        const char16_t* Status;
        bool Loans;
        QStringList Present, Absent;
    } cases[] = {
        {u"501(c)(3)", true,
         {u"LoansToFromOfficersAmt"_s, u"TaxImposedUnderIRC4911Amt"_s, u"EngagedInExcessBenefitTransInd"_s,
          u"TaxImposedOnOrganizationMgrAmt"_s, u"TaxReimbursedByOrganizationAmt"_s, u"FiledScheduleAInd"_s},
         {u"InitiationFeesAndCapContriAmt"_s, u"NECTFilingForm990Ind"_s}},
        {u"501(c)(7)", false, {u"InitiationFeesAndCapContriAmt"_s},
         {u"LoansToFromOfficersAmt"_s, u"TaxImposedUnderIRC4911Amt"_s, u"EngagedInExcessBenefitTransInd"_s,
          u"TaxImposedOnOrganizationMgrAmt"_s, u"FiledScheduleAInd"_s}},
        {u"501(c)(29)", false, {u"TaxImposedOnOrganizationMgrAmt"_s},
         {u"EngagedInExcessBenefitTransInd"_s, u"TaxImposedUnderIRC4911Amt"_s}},
        {u"4947(a)(1)", false, {u"NECTFilingForm990Ind"_s, u"FiledScheduleAInd"_s},
         {u"TaxImposedOnOrganizationMgrAmt"_s, u"EngagedInExcessBenefitTransInd"_s}},
    };
    // The same F is reused across cases, with a recalculation after each status change.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Status).toStdString());
        F.N.ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
        F.N.cePgZ2Loans->SetText(c.Loans ? u"Y"_s : u"N"_s);
        F.N.ce5InitFees->SetText(u"1500"_s);
        F.N.ce5CharTrust->SetText(u"Y"_s);
        F.N.ce5TaxExemptInt->SetText(u"220"_s);
        F.Recalc();
        const QStringList names = ChildNames(Xml(), u"IRS990EZ"_s);
        for (const QString& name : c.Present)
            EXPECT_TRUE(names.contains(name)) << name.toStdString();
        for (const QString& name : c.Absent)
            EXPECT_FALSE(names.contains(name)) << name.toStdString();
    }
    // The 501(c)(3) case again, to check values rather than presence.
    F.N.ceGenExemptStatus->SetText(u"501(c)(3)"_s);
    F.N.cePgZ2Loans->SetText(u"Y"_s);
    F.Recalc();
    const QByteArray xml = Xml();
    // The balance comes from Schedule L. The unset 4911 tax and the unset reimbursement are
    // written as 0, and the manager tax of 300 also comes from Schedule L.
    EXPECT_EQ(FirstText(xml, u"LoansToFromOfficersAmt"_s), u"12000"_s);
    EXPECT_EQ(FirstText(xml, u"TaxImposedUnderIRC4911Amt"_s), u"0"_s);
    EXPECT_EQ(FirstText(xml, u"TaxImposedOnOrganizationMgrAmt"_s), u"300"_s);
    EXPECT_EQ(FirstText(xml, u"TaxReimbursedByOrganizationAmt"_s), u"0"_s);
}

// Item H ("Schedule B not required") is ticked on the preparer's answer, or
// where the contributions cannot reach $5,000 from anyone, never on a
// question nobody answered.
TEST_F(EZWriting, ItemHIsTickedOnlyOnAnAnswer)
{
    // Building a TDm990SchB makes it Dm990SchB, and the hook then reads it.
    TDm990SchB schB;
    ASSERT_EQ(Dm990SchB, &schB);
    AskScheduleB(F.N);
    const struct {
        const char* Name;
        const char16_t* General;
        const char16_t* Contributions;
        bool Ticked;
    } cases[] = {
        {"answered No", u"N", u"80000", true},
        {"answered Yes", u"Y", u"80000", false},
        {"not answered", u"", u"80000", false},
        {"not answered, under $5,000", u"", u"4000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case sets the general rule and the contributions, then recalculates before writing.
        // With contributions under $5,000, Item H is ticked even though no rule was answered.
        Dm990SchB->ceBrbGen->SetText(QString::fromUtf16(c.General));
        F.N.ccPg1TotContOvr->SetText(QString::fromUtf16(c.Contributions));
        F.Recalc();
        EXPECT_EQ(ChildNames(Xml(), u"IRS990EZ"_s).contains(u"ScheduleBNotRequiredInd"_s), c.Ticked);
    }
}

TEST_F(EZWriting, TheTrustsInterestRidesOnItsBox)
{
    F.N.ceGenExemptStatus->SetText(u"4947(a)(1)"_s);
    F.N.ce5CharTrust->SetText(u"Y"_s);
    // The thousands separator is dropped, so "1,220" is written as the attribute value 1220.
    F.N.ce5TaxExemptInt->SetText(u"1,220"_s);
    F.Recalc();
    EXPECT_TRUE(Xml().contains(R"(<NECTFilingForm990Ind interestAmt="1220">X</NECTFilingForm990Ind>)"));
}

TEST_F(EZWriting, PartSixNoneAndTheFirstFive)
{
    // With no contractors and no highest-paid employees, both Part VI texts are written as "NONE".
    F.N.soContractor->Clear();
    QByteArray xml = Xml();
    EXPECT_EQ(FirstText(xml, u"PartVIOfCompOfHghstPdEmplTxt"_s), u"NONE"_s);
    EXPECT_EQ(FirstText(xml, u"PartVIHghstPdCntrctProfSrvcTxt"_s), u"NONE"_s);

    // Six complete rows are entered but only five groups are written, and the "NONE" text is then
    // left out.
    for (int row = 0; row < 6; ++row)
        TEfileReturn::SetRow(F.N.soKeyEmpEZ, row,
                             {{u"Name", u"Lee Park"_s}, {u"Title", u"Manager"_s}, {u"Hours", u"40"_s},
                              {u"Comp", u"61000"_s}, {u"Bene", u"100"_s}, {u"ExpAcct", u"25"_s}});
    F.N.ceecOver100GOth->SetText(u"2"_s);
    F.N.ceKEoption1->SetText(u"Y"_s);
    xml = Xml();
    const QStringList names = ChildNames(xml, u"IRS990EZ"_s);
    EXPECT_EQ(names.count(u"CompensationHighestPaidEmplGrp"_s), 5);
    EXPECT_FALSE(names.contains(u"PartVIOfCompOfHghstPdEmplTxt"_s));
    EXPECT_EQ(FirstText(xml, u"OtherEmployeePaidOver100kCnt"_s), u"2"_s);
    // Lists the exact child elements of a highest-paid group, in order.
    EXPECT_EQ(ChildNames(xml, u"CompensationHighestPaidEmplGrp"_s),
              (QStringList{u"PersonNm"_s, u"TitleTxt"_s, u"AverageHoursPerWeekRt"_s, u"CompensationAmt"_s,
                           u"EmployeeBenefitsAmt"_s}));
}

TEST_F(EZWriting, TheSmallReturnFitsTheIrsSchema)
{
    // A two-digit group number, an empty website, a foreign account and one highest-paid employee,
    // all checked against the IRS990EZ schema and the XPath checks.
    F.N.ceGen4Gen->SetText(u"12"_s);
    F.N.ceGenWebSite->SetText({});
    F.N.cePgZ3ForBank->SetText(u"Y"_s);
    F.N.cePgZ3ForBankCountry->SetText(u"Canada"_s);
    TEfileReturn::SetRow(F.N.soKeyEmpEZ, 0, {{u"Name", u"Lee Park"_s}, {u"Title", u"Manager"_s}, {u"Hours", u"40"_s},
                                             {u"Comp", u"61000"_s}, {u"Bene", u"100"_s}, {u"ExpAcct", u"25"_s}});
    const QByteArray xml = Xml();
    EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990EZ"_s, u"TEGE/TEGE990EZ/IRS990EZ/IRS990EZ.xsd"_s), QStringList());
    EXPECT_EQ(XPathProblems(xml, u"IRS990EZ"_s), QStringList());
}

// ---------------------------------------------------------------- the demo

// The demo organization's 990-EZ pages as its preparer fills them from the
// figures and answers of its Form 990 (MakeEZ leaves the pages only the
// 990-EZ has empty).
void DemoEZPages(TEfileReturn& f)
{
    // Fills the 990-EZ pages from the Form 990, calculates the schedules, then recalculates, in
    // that order, so that the schedules' results reach the 990-EZ lines.
    f.FillEZPages();
    f.N.CalculateAllSchedules(nullptr);
    f.Recalc();
}

// Each year against its own schemas: 2020 and 2021 their own 990-EZ, 2022
// to 2024 the 2022v5.0 package.
TEST(EZReturn, TheDemoAsA990EZValidates)
{
    // Runs each year from a new return built for that year.
    for (int year : {2020, 2021, 2022, 2023, 2024}) {
        SCOPED_TRACE(year);
        TEfileReturn f(year);
        DemoEZPages(f);
        auto r = f.Make<T990EZxmlReturn>();
        ASSERT_TRUE(r->IsAttached<TIRS990EZMain>()) << "the 990-EZ return lists no IRS990EZ";
        ASSERT_TRUE(r->IsAttached<TIRS990ScheduleO>());
        const QByteArray xml = r->GenXmlBytes();
        // Schema checks run only from 2022, and the names check only from 2023.
        if (year >= 2022) {
            EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990EZ"_s, u"TEGE/TEGE990EZ/IRS990EZ/IRS990EZ.xsd"_s),
                      QStringList());
            EXPECT_EQ(SectionSchemaErrors(xml, u"IRS990ScheduleO"_s), QStringList());
        }
        if (year >= 2023) {
            EXPECT_EQ(NamesTheIrsDoesNotRead(xml, u"IRS990EZ"_s, year), QStringList());
        }
        const TIrsCheck check = ValidateReturn(xml);
        // GTEST_SKIP returns from the whole test, so when the validator is unavailable the later
        // years are not run either.
        if (!check.Unavailable.isEmpty())
            GTEST_SKIP() << check.Unavailable.toStdString();
        EXPECT_EQ(check.Errors, QStringList());
        EXPECT_EQ(XPathProblems(xml, u"IRS990EZ"_s), QStringList());
        EXPECT_EQ(XPathProblems(xml, u"IRS990ScheduleO"_s), QStringList());
    }
}

}  // namespace
