#include "modules/exempt/efile/Xml990EZ.h"

#include "host/app/DmCommon.h"
#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsTypes.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990Common.h"
#include "modules/exempt/efile/XmlModuleReads.h"
#include "modules/exempt/efile/XmlSchO.h"
#include "modules/exempt/efile/XmlSchedules990.h"
#include "modules/exempt/efile/XmlStateList.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/print/NSchOFrom.h"
#include "modules/exempt/schedules/Dm990SchBCalc.h"
#include "modules/exempt/schedules/Dm990SchLCalc.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// These screen names are passed to SetScreen and AddMissing, so the errors and missing entries of
// each check are grouped under the screen the preparer must open.
const QString kGeneralScreen = u"General screen"_s;
const QString kPart2Screen = u"Form 990-EZ, Part 2-4 screen"_s;
const QString kPart5Screen = u"Form 990-EZ, Part 5 screen"_s;

using XmlModule::Page;

// Takes a TNDescriptors member rather than a page, so callers name the print page in the same way
// they name input pages for Page.
void PrintPage(TQoformInfo* TNDescriptors::*page) { TxmlBaseClass::PrintThisPage(Page(page)); }

// What the Schedule L module keeps; empty while it is not loaded.
QString SchL(TCalcElement* TDm990SchL::*element)
{
    const TDm990SchL* l = DmSchL();
    return l ? (l->*element)->Text() : QString();
}

using XmlModule::Slot;

// The scan stops at the first row whose column parses to a nonzero amount; a negative amount
// counts. A null grid or a grid with no rows gives false.
bool AnyNonZero(TCalcSchedule* grid, const QString& column)
{
    for (int row = 0; grid && row < grid->RowCount(); ++row)
        if (Dollars(Cell(grid, row, column)) != 0)
            return true;
    return false;
}

// Leading and trailing blanks are cut, so a value of " 0 " compares equal to "0" in CheckPart2.
QString Trimmed(const ICalcElement* element) { return element ? element->Text().trimmed() : QString(); }

}  // namespace

// A TDmNClc bound to this writer comes first; otherwise the global DmNClc is used. With neither,
// the call throws, so no check or writer reads through a null module.
TDmNClc& TIRS990EZMain::N() const
{
    if (auto* module = dynamic_cast<TDmNClc*>(DataModule()))
        return *module;
    if (!DmNClc)
        throw Exception(u"The 990-EZ needs the exempt-organization data module"_s);
    return *DmNClc;
}

void TIRS990EZMain::Always(const QString& name, const QString& text)
{
    // The formatting follows the XML name: "CompensationAmt" goes through IrsAmount, while
    // "TitleTxt" or "AverageHoursPerWeekRt" goes through IrsText.
    AddElement(name, name.endsWith(u"Amt") ? IrsAmount(text) : IrsText(text));
}

bool TIRS990EZMain::ValidGroupExemptionNumber(const QString& entered)
{
    // After trimming, only 1 to 4 ASCII digits pass: "123" and " 0042 " pass; "", "12345" and
    // "12a" fail.
    const QString number = entered.trimmed();
    if (number.isEmpty() || number.size() > 4)
        return false;
    return std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString TIRS990EZMain::GroupExemptionNumber(const QString& entered)
{
    const QString number = entered.trimmed();
    // A valid number is padded on the left to four digits ("12" becomes "0012"). Any other text,
    // empty included, is returned trimmed but otherwise unchanged.
    return ValidGroupExemptionNumber(number) ? number.rightJustified(4, u'0') : number;
}

// ------------------------------------------------------------------ slots

void TIRS990EZMain::AddOtherFormLevelAttributes()
{
    // The Schedule O document ID is referenced at form level whether or not any line of this form
    // points to Schedule O.
    AddRefDocID(GetScheduleDocID(u"IRS990ScheduleO"_s));
    const QString approved = N().ceGenAcctPeriodApprvd->Text();
    // Both accounting-period attributes are written only when the approval text is not blank; the
    // change code is fixed text.
    if (!IsBlank(approved)) {
        AddAttr(u"accountingPeriodChangeCd"_s, u"CHANGE OF ACCOUNTING PERIOD"_s);
        AddAttr(u"accountingPeriodChangeApprvCd"_s, approved);
    }
}

bool TIRS990EZMain::CheckForErrors()
{
    // The order matters for screens: CheckPart1 and CheckPart4 set no screen of their own, so
    // their entries fall under the screen set last by an earlier check.
    CheckGeneral();
    CheckQualification();
    CheckRequiredSchedules();
    CheckPart1();
    CheckPart2();
    CheckPart3();
    CheckPart4();
    CheckPart5();
    CheckPart6();
    // Schedule O warns when a Part V answer lacks its explanation; without
    // any other explanation Schedule O is not in the return, and its checks
    // would not run just when the explanation is missing.
    if (!IsAttached<TIRS990ScheduleO>())
        TIRS990ScheduleO::CheckEZExplanations(*GetErrorObj());
    // This reflects every entry made by the checks above, including those from Schedule O's own
    // check.
    return GetErrorObj()->HasErrors();
}

void TIRS990EZMain::GenXML()
{
    // Each PrintPage mark is placed before the parts whose data that page holds: Z1 covers the
    // heading and Part I, Z2 covers Parts II to IV, Z3 covers Part V and Z4 covers Part VI.
    PrintPage(&TNDescriptors::PrintZ1);
    // GenHeading throws when the exempt status is none of the known kinds, so nothing after it is
    // written for such a return.
    GenHeading();
    GenPart1();
    PrintPage(&TNDescriptors::PrintZ2);
    GenPart2();
    GenPart3();
    GenPart4();
    PrintPage(&TNDescriptors::PrintZ3);
    GenPart5();
    PrintPage(&TNDescriptors::PrintZ4);
    GenPart6();
}

// ----------------------------------------------------------------- checks

void TIRS990EZMain::CheckGeneral()
{
    TDmNClc& n = N();
    TErrorEntry& e = *GetErrorObj();
    e.SetScreen(kGeneralScreen);
    TQoformInfo* page = Page(&TNDescriptors::GenInfoZ);
    const QString method = n.ceGenMeth->Text();
    // A method of "C" or "A" is complete as it is. Any other value, including an empty one, needs
    // the other-method description, or the check raises a fatal.
    if (method != u"C" && method != u"A" && n.ceGenMethOther->IsEmpty())
        e.AddFatal(page, u"cmMethod"_s, u"Method of accounting is missing or incomplete"_s);
    if (!ValidExemptStatus(n.ceGenExemptStatus->Text()))
        e.AddFatal(page, u"cmExempt"_s, u"Invalid Exempt Status"_s);
    // The IRS takes exactly four digits: a longer number cannot be cut to fit.
    if (!n.ceGen4Gen->IsEmpty() && !ValidGroupExemptionNumber(n.ceGen4Gen->Text()))
        e.AddFatal(page, u"SEdit4"_s, u"The group exemption number must be 1 to 4 digits on the "_s);
}

void TIRS990EZMain::CheckQualification()
{
    TDmNClc& n = N();
    // Once the preparer gives the 990-EZ's own revenue its lines decide
    // (Parts I and II); before, the return's year is what the Form 990's
    // entries give. The sales of assets and the events come from what both
    // forms share.
    for (const ICalcElement* line : {n.ccPg1TotContOvr, n.cePg1PrgSrvRevOvr, n.cePg1MemberDues,
                                     n.cePgZ1InvestIncOvr, n.cePg1OtherRevOvr})
        if (Dollars(line) != 0)
            return;
    // Get990EZThreshholds fills both limits through its reference parameters; the zeros here are
    // only starting values.
    int receiptsLimit = 0;
    int assetsLimit = 0;
    TDmNClc::Get990EZThreshholds(receiptsLimit, assetsLimit);
    const qint64 receipts = Dollars(n.ceGrossReceiptsClc);
    const qint64 assets = Dollars(n.cc3IVTotAssetsB);
    // Both figures must be strictly below their limits. A receipts figure equal to its limit
    // already draws the warning, which is a warning and not a fatal.
    if (receipts < receiptsLimit && assets < assetsLimit)
        return;
    TErrorEntry& e = *GetErrorObj();
    e.SetScreen(u"Demographics - Return type screen"_s);
    // ShownDollars adds thousands commas, so 250000 reads "250,000" in the message.
    e.AddWarning(Page(&TNDescriptors::DemoType), u"QoCheckBox1"_s,
                 u"The Form 990 entries give gross receipts of "_s + ShownDollars(receipts) +
                     u" and total assets at the end of the year of "_s + ShownDollars(assets) +
                     u": Form 990-EZ may be filed only when gross receipts are less than $"_s +
                     ShownDollars(receiptsLimit) + u" and total assets less than $"_s + ShownDollars(assetsLimit));
}

void TIRS990EZMain::CheckRequiredSchedules()
{
    TDmNClc& n = N();
    TErrorEntry& e = *GetErrorObj();
    const QString status = n.ExemptStatus();
    // Only 501(c)(3) and 4947(a)(1) organizations get the Schedule A, C and E checks below; every
    // other status returns at once.
    if (status != u"501(c)(3)" && status != u"4947(a)(1)")
        return;
    if (!IsAttached<TIRS990ScheduleA>())
        e.AddFatal(Page(&TNDescriptors::InputSchA1), QString(),
                   u"Schedule A not found.  All 501(c)(3) organizations must fill out Schedule A"_s);
    if ((IsTrue(n.cersCampaign) || IsTrue(n.cersLobby)) && !IsAttached<TIRS990ScheduleC>()) {
        const QString message = u"Schedule C must be attached when Form 990-EZ, line 46 or 47 is checked \"Yes\""_s;
        if (IsTrue(n.cersCampaign))
            e.AddFatal(Page(&TNDescriptors::InputZ3), u"QoCheckBox17"_s, message);
        else
            e.AddFatal(Page(&TNDescriptors::InputZ4), u"QoCheckBox3"_s, message);
    }
    if (IsTrue(n.cersSchool) && !IsAttached<TIRS990ScheduleE>())
        e.AddFatal(Page(&TNDescriptors::InputZ4), u"QoCheckBox5"_s,
                   u"Schedule E must be attached when Form 990-EZ, line 48 is checked \"Yes\""_s);
}

void TIRS990EZMain::CheckPart1()
{
    TDmNClc& n = N();
    TErrorEntry& e = *GetErrorObj();
    TQoformInfo* page = Page(&TNDescriptors::InputZ1);
    if (SchBGeneralRuleUnanswered(n))
        e.AddFatal(Page(&TNDescriptors::InputSchB), u"rbGenY"_s,
                   u"Schedule B's General Rule is not answered: with $5,000 or more of contributions on Form "
                   u"990-EZ, line 1, Item H says Schedule B is not required only on that answer"_s);
    if (IsTrue(n.ceGenSchB) && Dollars(n.ccPg1TotCont) >= 5000 && !IsAttached<TIRS990ScheduleB>())
        e.AddFatal(page, u"SEdit9"_s,
                   u"Schedule B must be attached when Form 990-EZ, line 1 is greater than or equal to $5,000 and "
                   u"Item H is not checked"_s);
    if (Dollars(n.cePg1NetFromSpec) !=
        Dollars(n.ceGEVTotalGaming) + Dollars(n.cePg1GrossSpec) - Dollars(n.cePg1ExpSpec))
        e.AddFatal(page, u"SEdit27"_s, u"Form 990-EZ, line 6d must equal 6a + 6b - 6c"_s);
    const qint64 totalRevenue = Dollars(n.cePgZ1TotRev);
    // For example, 150,000 + 30,000 + 15,000 + 5,000 = 200,000 is refused. This fatal and the
    // total check below share the control SEdit34.
    if (totalRevenue + Dollars(n.cePgZ1CostOther) + Dollars(n.cePg1ExpSpec) + Dollars(n.cePg1GrossCGS) >= 200000)
        e.AddFatal(page, u"SEdit34"_s,
                   u"Cannot file Form 990-EZ when line 9 + 5b + 6c + 7b is greater than or equal to $200,000"_s);
    qint64 lines = 0;
    for (const ICalcElement* line : {n.ccPg1TotCont, n.cePg1PrgSrvRev, n.cePg1MemberDues, n.cePgZ1InvestInc,
                                     n.ccPg1NetFromSales, n.cePg1NetFromSpec, n.ccPg1NetFromInven, n.cePg1OtherRev})
        lines += Dollars(line);
    if (std::llabs(totalRevenue - lines) > 100)
        e.AddFatal(page, u"SEdit34"_s,
                   u"Form 990-EZ, line 9 must equal the sum of lines 1, 2, 3, 4, 5c, 6d, 7c, and 8 (plus or minus "
                   u"100)"_s);
}

void TIRS990EZMain::CheckPart2()
{
    TDmNClc& n = N();
    TErrorEntry& e = *GetErrorObj();
    e.SetScreen(kPart2Screen);
    TQoformInfo* page = Page(&TNDescriptors::InputZ2);
    // Several fatals in this part share SEdit12 or SEdit14, so the jump lands on the same control
    // for different messages.
    if (Dollars(n.cePgZ1EndOther) < 0)
        e.AddFatal(page, u"SEdit12"_s, u"Other asset total (line 24, column b) must not be less than -0-"_s);
    if (n.cePgZ1BegAssets->IsEmpty() || n.cePgZ1EndAssets->IsEmpty())
        e.AddFatal(page, u"SEdit11"_s, u"Total Assets (Line 25A and 25B) must not be blank on the "_s);
    // On a final return, only text that trims to exactly "0" passes. An empty field or "0.00" is
    // also reported.
    if (IsTrue(n.ceGenFinalRet) && Trimmed(n.cePgZ1EndAssets) != u"0")
        e.AddFatal(page, u"SEdit12"_s,
                   u"Total assets on line 25b must be -0- when filing a \"final\" return on the "_s);
    // Exactly $500,000 is already refused.
    if (Dollars(n.cePgZ1EndAssets) >= 500000)
        e.AddFatal(page, u"SEdit12"_s,
                   u"Cannot file form 990-EZ when line 25b is greater than or equal to $500,000.  Form 990 must be "
                   u"filed"_s);
    if (Dollars(n.cePgZ1BegLiab) < 0 || Dollars(n.cePgZ1EndLiab) < 0)
        e.AddFatal(page, u"SEdit14"_s,
                   u"990-EZ, Part 2, line 26a and/or 26b (total liabilities) must not be negative"_s);
    // A blank field is reported, while an entered zero passes.
    if (n.cePgZ1BegNet->IsEmpty() || n.cePgZ1EndNet->IsEmpty())
        e.AddFatal(page, u"SEdit14"_s, u"Net Assets (Line 27A and 27B) must not be blank on the "_s);
}

void TIRS990EZMain::CheckPart3()
{
    TDmNClc& n = N();
    TErrorEntry& e = *GetErrorObj();
    e.SetScreen(kPart2Screen);
    TQoformInfo* page = Page(&TNDescriptors::InputZ2);
    // The mission-statement box decides which entry must hold the purpose: the Purpose note when
    // it is checked, the exempt-purpose field when it is not. GenPart3 writes from the same
    // source.
    if (!IsTrue(n.ceEZUseMissionStmt)) {
        if (n.ce2IIIExemptPurpose->IsEmpty())
            e.MissingCtrl(page, u"SEdit91"_s, u"Part 3 - Primary exempt service"_s);
    } else if (!HasNote(u"Purpose"_s)) {
        e.MissingCtrl(page, u"SEdit91"_s, u"Part 3 - Primary exempt service (mission statement)"_s);
    }
    // Any of the nine fixed description lines counts. Failing that, the loop stops at the first
    // grid row whose Desc is not blank.
    bool described = HasValues({n.ce2IIIPurposeA1, n.ce2IIIPurposeA2, n.ce2IIIPurposeA3, n.ce2IIIPurposeB1,
                                n.ce2IIIPurposeB2, n.ce2IIIPurposeB3, n.ce2IIIPurposeC1, n.ce2IIIPurposeC2,
                                n.ce2IIIPurposeC3});
    for (int row = 0; !described && row < n.soOthPrgSrv->RowCount(); ++row)
        described = !IsBlank(Cell(n.soOthPrgSrv, row, u"Desc"_s));
    if (!described)
        e.MissingCtrl(page, u"SEdit93"_s, u"Part 3 - Description for Grants and Allocations"_s);
    e.AddMissing(kPart2Screen);
}

void TIRS990EZMain::CheckPart4()
{
    TDmNClc& n = N();
    TErrorEntry& e = *GetErrorObj();
    TQoformInfo* page = Page(&TNDescriptors::InputZ2);
    TCalcSchedule* grid = n.soEmpComp;
    // An empty grid yields a single fatal on the add button and skips the row checks.
    if (grid->RowCount() == 0) {
        e.AddFatal(page, u"bbAdd"_s, u"You must have at least one officer, director, trustee or key employee"_s);
        return;
    }
    // Each incomplete row gets its own fatal with a row-prefixed jump. An entered zero counts as
    // an entry, which is what the message asks for.
    for (int row = 0; row < grid->RowCount(); ++row)
        if (!AllHaveValues(grid, row, {u"Name"_s, u"Title"_s, u"AvgHrs"_s, u"Comp"_s}))
            e.AddFatal(page, QString::number(row) + u",SEdit26"_s,
                       u"Form 990-EZ, Part 4, Employee ("_s + Cell(grid, row, u"Name"_s) +
                           u") must have entries for all of the following fields: name, title, hours and "
                           u"compensation. If employee was not compensated, enter zero."_s);
    // Only rows whose TypeOfName equals PERSON_NAME() are checked as person names; business names
    // are left out.
    CheckPersonNameRows(e, page, grid, u"Name"_s, u"SEdit26"_s, u"Form 990-EZ, Part 4, (a) Name"_s, -1,
                        [grid](int row) { return Cell(grid, row, u"TypeOfName"_s) == PERSON_NAME(); });
}

void TIRS990EZMain::CheckPart5()
{
    TDmNClc& n = N();
    TErrorEntry& e = *GetErrorObj();
    e.SetScreen(kPart5Screen);
    TQoformInfo* page = Page(&TNDescriptors::InputZ3);
    const QString status = n.ExemptStatus();
    // Only an empty answer is reported, so "N" counts as answered; the yes/no meaning is never
    // examined here.
    const auto missing = [&](const ICalcElement* element, const QString& control, const QString& label) {
        if (element->IsEmpty())
            e.MissingCtrl(page, control, label);
    };

    missing(n.ce5IRSActivity, u"QoCheckBox14"_s, u"Line 33, Activities not previously reported to the IRS"_s);
    missing(n.ce5DocChanges, u"QoCheckBox1"_s, u"Line 34, Changes to governing documents"_s);
    missing(n.cePgZ3UBI1000NeedSchC, u"QoCheckBox33"_s, u"Line 35c, Section 6033(e) notice, reporting and proxy tax"_s);
    if (IsTrue(n.cePgZ2UBI1000))
        missing(n.cePgZ2UBI1000Yes, u"QoCheckBox5"_s, u"Line 35b, Form 990-T filed"_s);
    missing(n.ce5Liquidation, u"QoCheckBox7"_s, u"Line 36, Liquidation, dissolution, termination or contraction"_s);
    missing(n.cePgZ2Loans, u"QoCheckBox9"_s,
            u"Line 38a, Loans to or from officers, directors, trustees or key employees"_s);
    if (IsTrue(n.cePgZ2Loans) && Dollars(SchL(&TDm990SchL::ceLp2LoanToFrBal)) <= 0)
        e.MissingCtrl(page, u"SEdit5"_s, u"Line 38b, Balance of the loans"_s);
    if (status == u"501(c)(7)") {
        missing(n.ce5InitFees, u"SEdit8"_s, u"Line 39a, Initiation fees and capital contributions"_s);
        missing(n.ce5GrossPubUse, u"SEdit9"_s, u"Line 39b, Gross receipts for public use of club facilities"_s);
    }
    if (status == u"501(c)(3)" || status == u"501(c)(4)")
        missing(n.ce5ExcessBeneTrans, u"QoCheckBox35"_s, u"Line 40b, Excess benefit transactions"_s);
    if (IsTrue(n.ce5CharTrust))
        missing(n.ce5TaxExemptInt, u"SEdit10"_s, u"Line 43, tax-exempt interest"_s);
    missing(n.cersDonorAdvised, u"QoCheckBox11"_s, u"Line 44a, Donor advised funds"_s);
    missing(n.cersHospital, u"QoCheckBox26"_s, u"Line 44b, Hospital facilities"_s);
    missing(n.ceEZ3Tanning, u"QoCheckBox28"_s, u"Line 44c, Indoor tanning services"_s);
    missing(n.cersControlledEntity, u"QoCheckBox83"_s, u"Line 45, Controlled entity"_s);

    if (status != u"527" && n.cePgZ2UBI1000->IsEmpty())
        e.AddFatal(page, u"QoCheckBox3"_s,
                   u"Form 990-EZ, Part 5, line 35a must be answered for all exempt entities except for 527 "
                   u"organizations"_s);
    // The answer is compared as text: only the exact value "Y" satisfies the final-return rule.
    if (IsTrue(n.ceGenFinalRet) && n.ce5Liquidation->Text() != u"Y")
        e.AddFatal(page, u"QoCheckBox7"_s,
                   u"Form 990-EZ, Part 5, line 36 must be checked when filing a \"final\" return"_s);
    // A state entry of "OC" selects the foreign book-keeper address, which needs a country instead
    // of a state and zip.
    const bool foreign = n.ce5HasBooksState->Text() == u"OC";
    const bool books =
        foreign ? AllHaveValues({n.ce5HasBooksName, n.ce5HasBooksPhone, n.ce5HasBooksAt, n.ce5HasBooksCity,
                                 n.ce5HasBooksCountry})
                : AllHaveValues({n.ce5HasBooksName, n.ce5HasBooksPhone, n.ce5HasBooksAt, n.ce5HasBooksCity,
                                 n.ce5HasBooksState, n.ce5HasBooksZip});
    if (!books)
        e.AddFatal(page, u"SEdit19"_s,
                   u"All information on \"Books are in care of\" must be entered on Form 990-EZ, Part 5, line 42a"_s);
    // Any type other than BUS_NAME(), an empty one included, is checked as a person's name. This
    // matches GenPart5, which writes a person name in that case.
    if (n.ce5HasBooksTypeOfName->Text() != BUS_NAME())
        e.CheckPersonName(page, u"SEdit19"_s, u"Form 990-EZ, Part 5, line 42a, Name of the person with the books"_s,
                          n.ce5HasBooksName->Text());
    if (status != u"4947(a)(1)" && !n.ce5CharTrust->IsEmpty())
        e.AddFatal(page, u"QoCheckBox39"_s,
                   u"Form 990-EZ, Part 5, line 43 cannot have a value unless the organization is a 4947(a)(1) "
                   u"organization"_s);
    if (IsTrue(n.cersDonorAdvised))
        e.AddFatal(page, u"QoCheckBox11"_s,
                   u"Form 990-EZ, Part 5, line 44a is checked \"Yes\", therefore you must file a 990 return (not a "
                   u"990-EZ)"_s);
    // The hospital fatal applies only when 44a was answered and is not "Yes". A "Yes" on 44a
    // already gets its own fatal above, and a blank 44a is listed as missing.
    if (!n.cersDonorAdvised->IsEmpty() && !IsTrue(n.cersDonorAdvised) && IsTrue(n.cersHospital))
        e.AddFatal(page, u"QoCheckBox26"_s,
                   u"Form 990-EZ, Part 5, line 44b is checked \"Yes\", therefore you must file a 990 return (not a "
                   u"990-EZ)"_s);
    if (IsTrue(n.cersControlledEntityPymt))
        e.AddFatal(page, u"QoCheckBox32"_s,
                   u"When Form 990-EZ, line 45b is checked \"Yes\", you must file a 990 return (not a 990-EZ)"_s);
    e.AddMissing(kPart5Screen);
}

void TIRS990EZMain::CheckPart6()
{
    TDmNClc& n = N();
    TErrorEntry& e = *GetErrorObj();
    TQoformInfo* page = Page(&TNDescriptors::InputZ4);
    // The jump names the grid, so that the page opens on the row of the
    // right list.
    const auto control = [](TCalcSchedule* grid, int row, const QString& piece) {
        return QString::number(row) + u',' + grid->Name() + piece;
    };

    TCalcSchedule* employees = n.soKeyEmpEZ;
    // Only the first five rows are checked, which are the five rows GenPart6 writes.
    for (int row = 0; row < std::min(employees->RowCount(), 5); ++row)
        if (!AllHaveValues(employees, row,
                           {u"Name"_s, u"Title"_s, u"Hours"_s, u"Comp"_s, u"Bene"_s, u"ExpAcct"_s}))
            e.AddFatal(page, control(employees, row, u",SEdit26"_s),
                       u"On Form 990-EZ, Part 6, Highest Paid Employees, employee information is incomplete for "_s +
                           Cell(employees, row, u"Name"_s) +
                           u". Name, Title, Compensation, Other comp, and Expense account are all required"_s);

    TCalcSchedule* contractors = n.soContractor;
    for (int row = 0; row < std::min(contractors->RowCount(), 5); ++row) {
        const QString name = Cell(contractors, row, u"Name"_s);
        // Missing name or compensation is a fatal. Once both are present, a missing address or
        // service description is only a warning.
        if (!AllHaveValues(contractors, row, {u"Name"_s, u"Comp"_s}))
            e.AddFatal(page, control(contractors, row, u",SEdit10"_s),
                       u"On Form 990-EZ, Part 6, Highest Paid Contractors, contractor information is incomplete "
                       u"for "_s + name);
        else if (!AllHaveValues(contractors, row,
                                {u"Address"_s, u"City"_s, u"State"_s, u"Zip"_s, u"Services"_s}))
            e.AddWarning(page, control(contractors, row, u",SEdit10"_s),
                         u"On Form 990-EZ, Part 6, Highest Paid Contractors, \"address\" and/or \"Description of "
                         u"services\" is incomplete for "_s + name);
    }

    // The employee rows are checked without an isPerson filter, because GenPart6 writes every
    // employee with AddPerson. CheckPersonNameRows adds the row prefix, so the jump has the same
    // form as the one built by control.
    CheckPersonNameRows(e, page, employees, u"Name"_s, employees->Name() + u",SEdit26"_s,
                        u"Form 990-EZ, Part 6, line 50, (a) Name of employee"_s, 5);
    CheckPersonNameRows(e, page, contractors, u"Name"_s, contractors->Name() + u",SEdit10"_s,
                        u"Form 990-EZ, Part 6, line 51, (a) Name of contractor"_s, 5, [contractors](int row) {
                            return Cell(contractors, row, u"TypeOfName"_s) == PERSON_NAME();
                        });
}

// ---------------------------------------------------------------- writing

void TIRS990EZMain::GenHeading()
{
    TDmNClc& n = N();
    CheckYes(u"AddressChangeInd"_s, n.ceGenAddrChg);
    CheckYes(u"NameChangeInd"_s, n.ceGenNameChg);
    CheckYes(u"InitialReturnInd"_s, n.ceGenInitRet);
    CheckYes(u"FinalReturnInd"_s, n.ceGenFinalRet);
    CheckYes(u"AmendedReturnInd"_s, n.ceGenAmendRet);
    CheckYes(u"ApplicationPendingInd"_s, n.ceGenAppPend);
    // A valid number goes out padded to four digits, and an empty field stays empty.
    AddIt(u"GroupExemptionNum"_s, GroupExemptionNumber(n.ceGen4Gen->Text()));

    // Any method other than "C" or "A", an empty one included, writes the other-method
    // description; CheckGeneral has already required that description.
    const QString method = n.ceGenMeth->Text();
    if (method == u"C")
        CheckYes(u"MethodOfAccountingCashInd"_s, true);
    else if (method == u"A")
        CheckYes(u"MethodOfAccountingAccrualInd"_s, true);
    else
        AddIt(u"MethodOfAccountingOtherDesc"_s, n.ceGenMethOther);
    // Item H says what the preparer answered, never what nobody was asked.
    CheckYes(u"ScheduleBNotRequiredInd"_s, SchBNotRequiredChecked(n));
    // An empty website is written as the fixed text "N/A" and not left out.
    if (n.ceGenWebSite->IsEmpty())
        AddElement(u"WebsiteAddressTxt"_s, u"N/A"_s);
    else
        AddIt(u"WebsiteAddressTxt"_s, n.ceGenWebSite);

    const QString status = n.ExemptStatus();
    // 501(c)(3) is tested before IsOther501c. Any other 501(c) kind writes only its number as an
    // attribute, for example "7" from "501(c)(7)".
    if (status == u"501(c)(3)") {
        AddRefDocID(GetScheduleDocID(u"IRS990ScheduleA"_s));
        CheckYes(u"Organization501c3Ind"_s, true);
    } else if (IsOther501c(status)) {
        AddAttr(u"organization501cTypeTxt"_s, Sec501cNumber(status));
        CheckYes(u"Organization501cInd"_s, true);
    } else if (status == u"4947(a)(1)") {
        AddRefDocID(GetScheduleDocID(u"IRS990ScheduleA"_s));
        CheckYes(u"Organization4947a1NotPFInd"_s, true);
    } else if (status == u"527") {
        CheckYes(u"Organization527Ind"_s, true);
    } else {
        // A status outside these four stops the whole generation; CheckGeneral's ValidExemptStatus
        // reports such statuses before writing.
        throw Exception(u"Type of organization has not been entered"_s);
    }

    const QString type = n.ceGenOrgType->Text();
    // Each type indicator receives its own comparison, so at most one of corporation, trust or
    // association is marked. "Other" also writes its description.
    CheckYes(u"TypeOfOrganizationCorpInd"_s, type == u"Corporation");
    CheckYes(u"TypeOfOrganizationTrustInd"_s, type == u"Trust");
    CheckYes(u"TypeOfOrganizationAssocInd"_s, type == u"Association");
    if (type == u"Other") {
        CheckYes(u"TypeOfOrganizationOtherInd"_s, true);
        AddIt(u"TypeOfOrganizationOtherDesc"_s, n.ceGenOrgTypeOtherType);
    }
    // Gross receipts are taken from cePgZ1TotLines, not from ceGrossReceiptsClc, which
    // CheckQualification compares with the limits.
    AddIt(u"GrossReceiptsAmt"_s, n.cePgZ1TotLines);
}

void TIRS990EZMain::GenPart1()
{
    TDmNClc& n = N();
    CheckYes(u"InfoInScheduleOPartIInd"_s, AnyNonZero(n.soOthExp, u"Total"_s) ||
                                               AnyNonZero(n.soOthAss, u"Amount"_s) ||
                                               AnyNonZero(n.soOthLiab, u"Amount"_s));
    AddIt(u"ContributionsGiftsGrantsEtcAmt"_s, n.ccPg1TotCont);
    AddIt(u"ProgramServiceRevenueAmt"_s, n.cePg1PrgSrvRev);
    AddIt(u"MembershipDuesAmt"_s, n.cePg1MemberDues);
    AddIt(u"InvestmentIncomeAmt"_s, n.cePgZ1InvestInc);
    AddIt(u"SaleOfAssetsGrossAmt"_s, n.cePgZ1GrossOther);
    AddIt(u"CostOrOtherBasisExpenseSaleAmt"_s, n.cePgZ1CostOther);
    AddIt(u"GainOrLossFromSaleOfAssetsAmt"_s, n.ccPg1NetFromSales);
    // The Schedule G document ID is looked up once and referenced both before the gaming amount
    // and before the fundraising amounts.
    const QString scheduleG = GetScheduleDocID(u"IRS990ScheduleG"_s);
    AddRefDocID(scheduleG);
    AddIt(u"GamingGrossIncomeAmt"_s, n.ceGEVTotalGaming);
    AddAttr(u"fndrsngEventContriPrevRptAmt"_s, n.cePg1GrossSpecCont->Text());
    AddRefDocID(scheduleG);
    AddIt(u"FundraisingGrossIncomeAmt"_s, n.cePg1GrossSpec);
    AddIt(u"SpecialEventsDirectExpensesAmt"_s, n.cePg1ExpSpec);
    AddIt(u"SpecialEventsNetIncomeLossAmt"_s, n.cePg1NetFromSpec);
    AddIt(u"GrossSalesOfInventoryAmt"_s, n.cePg1GrossInven);
    AddIt(u"CostOfGoodsSoldAmt"_s, n.cePg1GrossCGS);
    AddIt(u"GrossProfitLossSlsOfInvntryAmt"_s, n.ccPg1NetFromInven);
    AddIt(u"OtherRevenueTotalAmt"_s, n.cePg1OtherRev);
    AddIt(u"TotalRevenueAmt"_s, n.cePgZ1TotRev);
    AddIt(u"GrantsAndSimilarAmountsPaidAmt"_s, n.ce2IIGrantsA);
    AddIt(u"BenefitsPaidToOrForMembersAmt"_s, n.ce2IIMemberBeneA);
    AddIt(u"SalariesOtherCompEmplBnftAmt"_s, n.cePgZ1Salaries);
    AddIt(u"FeesAndOtherPymtToIndCntrctAmt"_s, n.cePgZ1ProfFees);
    AddIt(u"OccupancyRentUtltsAndMaintAmt"_s, n.cePgZ1Rent);
    AddIt(u"PrintingPublicationsPostageAmt"_s, n.cePgZ1Print);
    AddIt(u"OtherExpensesTotalAmt"_s, n.cePgZ1OtherExp);
    AddIt(u"TotalExpensesAmt"_s, n.cePgZ1TotExp);
    AddIt(u"ExcessOrDeficitForYearAmt"_s, n.ccPg1ExcessDeficit);
    AddIt(u"NetAssetsOrFundBalancesBOYAmt"_s, n.ccPg1NetBeg);
    AddIt(u"OtherChangesInNetAssetsAmt"_s, n.ccPg1Changes);
    AddIt(u"NetAssetsOrFundBalancesEOYAmt"_s, n.ccPg1NetEnd);
}

void TIRS990EZMain::GenPart2()
{
    TDmNClc& n = N();
    CheckYes(u"InfoInScheduleOPartIIInd"_s, SchOFromEZ.testFlag(opEZ2));
    // The net-assets group is always written, even when both of its amounts are blank. The other
    // groups are skipped unless HasValues accepts their beginning and end pair.
    const auto group = [this](const QString& name, const ICalcElement* begin, const ICalcElement* end,
                              bool always) {
        if (!always && !HasValues({begin, end}))
            return;
        StartElement(name);
        AddIt(u"BOYAmt"_s, OrZero(begin));
        AddIt(u"EOYAmt"_s, OrZero(end));
        EndElement(name);
    };
    group(u"CashSavingsAndInvestmentsGrp"_s, n.cePgZ1BegCash, n.cePgZ1EndCash, false);
    group(u"LandAndBuildingsGrp"_s, n.cePgZ1BegLand, n.cePgZ1EndLand, false);
    group(u"OtherAssetsTotalDetail"_s, n.cePgZ1BegOther, n.cePgZ1EndOther, false);
    group(u"Form990TotalAssetsGrp"_s, n.cePgZ1BegAssets, n.cePgZ1EndAssets, false);
    group(u"SumOfTotalLiabilitiesGrp"_s, n.cePgZ1BegLiab, n.cePgZ1EndLiab, false);
    group(u"NetAssetsOrFundBalancesGrp"_s, n.cePgZ1BegNet, n.cePgZ1EndNet, true);
}

void TIRS990EZMain::GenPart3()
{
    TDmNClc& n = N();
    CheckYes(u"InfoInScheduleOPartIIIInd"_s, SchOFromEZ.testFlag(opEZ3));
    // The source follows the same box that CheckPart3 tested: the Purpose note as e-file text, or
    // the exempt-purpose field.
    AddIt(u"PrimaryExemptPurposeTxt"_s,
          IsTrue(n.ceEZUseMissionStmt) ? NoteXmlText(u"Purpose"_s) : n.ce2IIIExemptPurpose->Text());

    struct TProgram {
        const ICalcElement *Line1, *Line2, *Line3, *Grants, *Foreign, *Expenses;
    };
    const TProgram programs[] = {
        {n.ce2IIIPurposeA1, n.ce2IIIPurposeA2, n.ce2IIIPurposeA3, n.ce2IIIGrantsA, n.ce2IIIForGrantsA,
         n.ce2IIIExpensesA},
        {n.ce2IIIPurposeB1, n.ce2IIIPurposeB2, n.ce2IIIPurposeB3, n.ce2IIIGrantsB, n.ce2IIIForGrantsB,
         n.ce2IIIExpensesB},
        {n.ce2IIIPurposeC1, n.ce2IIIPurposeC2, n.ce2IIIPurposeC3, n.ce2IIIGrantsC, n.ce2IIIForGrantsC,
         n.ce2IIIExpensesC},
    };
    const QString group = u"ProgramSrvcAccomplishmentGrp"_s;
    for (const TProgram& program : programs) {
        // Each line is trimmed and the three are joined with single spaces, so lines "A", "" and
        // "C" give "A  C". A program with all three lines blank is skipped, even if it has
        // amounts.
        const QString description =
            (Trimmed(program.Line1) + u' ' + Trimmed(program.Line2) + u' ' + Trimmed(program.Line3)).trimmed();
        if (description.isEmpty())
            continue;
        StartElement(group);
        AddIt(u"DescriptionProgramSrvcAccomTxt"_s, description);
        AddIt(u"GrantsAndAllocationsAmt"_s, program.Grants);
        CheckYes(u"ForeignGrantsInd"_s, program.Foreign);
        AddIt(u"ProgramServiceExpensesAmt"_s, program.Expenses);
        EndElement(group);
    }
    TCalcSchedule* others = n.soOthPrgSrv;
    // Grid programs with a blank Desc are skipped; grid rows write no foreign-grants indicator.
    for (int row = 0; row < others->RowCount(); ++row) {
        const QString description = Cell(others, row, u"Desc"_s);
        if (IsBlank(description))
            continue;
        StartElement(group);
        AddIt(u"DescriptionProgramSrvcAccomTxt"_s, description);
        AddIt(u"GrantsAndAllocationsAmt"_s, Cell(others, row, u"Grants"_s));
        AddIt(u"ProgramServiceExpensesAmt"_s, Cell(others, row, u"Exp"_s));
        EndElement(group);
    }
    AddIt(u"TotalProgramServiceExpensesAmt"_s, n.cc2IIITotExp);
}

void TIRS990EZMain::GenPart4()
{
    TCalcSchedule* grid = N().soEmpComp;
    const QString group = u"OfficerDirectorTrusteeEmplGrp"_s;
    // Every row is written, with no five-row limit, and each row's TypeOfName chooses between a
    // person name and a business name.
    for (int row = 0; row < grid->RowCount(); ++row) {
        StartElement(group);
        const QString name = Cell(grid, row, u"Name"_s);
        if (Cell(grid, row, u"TypeOfName"_s) == PERSON_NAME())
            AddPerson(u"PersonNm"_s, name);
        else
            AddBusName(u"BusinessName"_s, name);
        // Title, hours and compensation go through Always, while benefits and the expense account
        // go through AddIt.
        Always(u"TitleTxt"_s, Cell(grid, row, u"Title"_s));
        Always(u"AverageHrsPerWkDevotedToPosRt"_s, OrZero(Cell(grid, row, u"AvgHrs"_s)).trimmed());
        Always(u"CompensationAmt"_s, OrZero(Cell(grid, row, u"Comp"_s)));
        AddIt(u"EmployeeBenefitProgramAmt"_s, Cell(grid, row, u"EZBenefits"_s));
        AddIt(u"ExpenseAccountOtherAllwncAmt"_s, Cell(grid, row, u"OtherComp"_s));
        EndElement(group);
    }
}

void TIRS990EZMain::GenPart5()
{
    TDmNClc& n = N();
    const QString status = n.ExemptStatus();
    // The Part V indicator follows whether Schedule O is attached at all, not which of its lines
    // are filled.
    CheckYes(u"InfoInScheduleOPartVInd"_s, IsAttached<TIRS990ScheduleO>());
    YesOrNo(u"ActivitiesNotPreviouslyRptInd"_s, n.ce5IRSActivity);
    YesOrNo(u"ChgMadeToOrgnzngDocNotRptInd"_s, n.ce5DocChanges);
    YesOrNo(u"OrganizationHadUBIInd"_s, n.cePgZ2UBI1000);
    // Line 35b asks only after a "Yes" on line 35a.
    if (IsTrue(n.cePgZ2UBI1000))
        YesOrNo(u"OrganizationFiled990TInd"_s, n.cePgZ2UBI1000Yes);
    AddRefDocID(GetScheduleDocID(u"IRS990ScheduleC"_s));
    YesOrNo(u"SubjectToProxyTaxInd"_s, n.cePgZ3UBI1000NeedSchC);
    AddRefDocID(GetScheduleDocID(u"IRS990ScheduleN"_s));
    YesOrNo(u"OrganizationDissolvedEtcInd"_s, n.ce5Liquidation);
    AddIt(u"DirectIndirectPltclExpendAmt"_s, n.ce5PoliticalExp);
    YesOrNo(u"Form1120PolFiledInd"_s, n.ce5File1120POL);
    YesOrNo(u"MadeLoansToFromOfficersInd"_s, n.cePgZ2Loans);
    const QString scheduleL = GetScheduleDocID(u"IRS990ScheduleL"_s);
    if (IsTrue(n.cePgZ2Loans)) {
        AddRefDocID(scheduleL);
        AddIt(u"LoansToFromOfficersAmt"_s, SchL(&TDm990SchL::ceLp2LoanToFrBal));
    }
    if (status == u"501(c)(7)") {
        AddIt(u"InitiationFeesAndCapContriAmt"_s, n.ce5InitFees);
        AddIt(u"GrossReceiptsForPublicUseAmt"_s, n.ce5GrossPubUse);
    }
    if (status == u"501(c)(3)") {
        // The page-3 preparation has put the three taxes in its slots.
        AddIt(u"TaxImposedUnderIRC4911Amt"_s, OrZero(Slot(19)));
        AddIt(u"TaxImposedUnderIRC4912Amt"_s, OrZero(Slot(20)));
        AddIt(u"TaxImposedUnderIRC4955Amt"_s, OrZero(Slot(21)));
    }
    // Schedule L is referenced here too, for the excess-benefit answer of 501(c)(3) and 501(c)(4)
    // organizations.
    if (status == u"501(c)(3)" || status == u"501(c)(4)") {
        AddRefDocID(scheduleL);
        YesOrNo(u"EngagedInExcessBenefitTransInd"_s, n.ce5ExcessBeneTrans);
    }
    // The manager-tax amounts also cover 501(c)(29) organizations, which the excess-benefit
    // question does not include.
    if (status == u"501(c)(3)" || status == u"501(c)(4)" || status == u"501(c)(29)") {
        AddIt(u"TaxImposedOnOrganizationMgrAmt"_s, OrZero(SchL(&TDm990SchL::ceLp1AmtTxImposed)));
        AddIt(u"TaxReimbursedByOrganizationAmt"_s, OrZero(SchL(&TDm990SchL::ceLp1AmtTxReimbrs)));
    }
    YesOrNo(u"ProhibitedTaxShelterTransInd"_s, n.ce5prohibTransac);
    QStringList states;
    // Each entry that MakeStateList puts into the list is written as a separate repeated element.
    MakeStateList(states, n.ce5States->Text());
    for (const QString& state : std::as_const(states))
        AddIt(u"StatesWhereCopyOfReturnIsFldCd"_s, state);

    const QString books = u"BooksInCareOfDetail"_s;
    StartElement(books);
    // The book-keeper name is written as a business name only for BUS_NAME(), which matches the
    // person-name rule in CheckPart5.
    if (n.ce5HasBooksTypeOfName->Text() == BUS_NAME())
        AddBusName(u"BusinessName"_s, n.ce5HasBooksName);
    else
        AddPerson(u"PersonNm"_s, n.ce5HasBooksName);
    // Both the US and the foreign address parts are passed, and AddAddressGrp receives the names
    // of both groups.
    AddAddressGrp(u"USAddress"_s, u"ForeignAddress"_s, n.ce5HasBooksAt->Text(), n.ce5HasBooksCity->Text(),
                  n.ce5HasBooksState->Text(), n.ce5HasBooksZip->Text(), n.ce5HasBooksProvince->Text(),
                  n.ce5HasBooksCountry->Text(), n.ce5HasBooksForZip->Text());
    AddPhone(u"PhoneNum"_s, n.ce5HasBooksPhone);
    EndElement(books);

    // The pages keep country codes; a return of older data may hold a
    // country's name, which the IRS takes only as its code.
    YesOrNo(u"ForeignFinancialAccountInd"_s, n.cePgZ3ForBank);
    AddIt(u"ForeignFinancialAccountCntryCd"_s, IrsCountry(n.cePgZ3ForBankCountry->Text()));
    YesOrNo(u"ForeignOfficeInd"_s, n.cePgZ3ForOffice);
    AddIt(u"ForeignOfficeCountryCd"_s, IrsCountry(n.cePgZ3ForOffCountry->Text()));
    if (status == u"4947(a)(1)") {
        AddAttr(u"interestAmt"_s, n.ce5TaxExemptInt->Text());
        CheckYes(u"NECTFilingForm990Ind"_s, n.ce5CharTrust);
    }
    YesOrNo(u"DonorAdvisedFndsInd"_s, n.cersDonorAdvised);
    YesOrNo(u"OperateHospitalInd"_s, n.cersHospital);
    YesOrNo(u"TanningServicesProvidedInd"_s, n.ceEZ3Tanning);
    // The Form 720 answer is written only after a "Yes" on indoor tanning.
    if (IsTrue(n.ceEZ3Tanning))
        YesOrNo(u"Form720FiledInd"_s, n.ceEZ3Form720);
}

void TIRS990EZMain::GenPart6()
{
    TDmNClc& n = N();
    YesOrNo(u"RelatedOrganizationCtrlEntInd"_s, n.cersControlledEntity);
    YesOrNo(u"TransactionWithControlEntInd"_s, n.cersControlledEntityPymt);
    const QString scheduleC = GetScheduleDocID(u"IRS990ScheduleC"_s);
    AddRefDocID(scheduleC);
    YesOrNo(u"PoliticalCampaignActyInd"_s, n.cersCampaign);
    // Lobbying, school and transfer answers are written only when cersIsC3or4947 is true.
    if (IsTrue(n.cersIsC3or4947)) {
        AddRefDocID(scheduleC);
        YesOrNo(u"LobbyingActivitiesInd"_s, n.cersLobby);
        AddRefDocID(GetScheduleDocID(u"IRS990ScheduleE"_s));
        YesOrNo(u"SchoolOperatingInd"_s, n.cersSchool);
        YesOrNo(u"TrnsfrExmptNonChrtblRltdOrgInd"_s, n.ceezTransToNonchar);
        if (IsTrue(n.ceezTransToNonchar))
            YesOrNo(u"RelatedOrgSect527OrgInd"_s, n.ceezNonchar527);
    }

    TCalcSchedule* employees = n.soKeyEmpEZ;
    // With no employee rows, the fixed text "NONE" is written instead of the groups and the count.
    if (employees->RowCount() > 0) {
        const QString group = u"CompensationHighestPaidEmplGrp"_s;
        for (int row = 0; row < std::min(employees->RowCount(), 5); ++row) {
            StartElement(group);
            AddPerson(u"PersonNm"_s, Cell(employees, row, u"Name"_s));
            Always(u"TitleTxt"_s, Cell(employees, row, u"Title"_s));
            Always(u"AverageHoursPerWeekRt"_s, OrZero(Cell(employees, row, u"Hours"_s)).trimmed());
            Always(u"CompensationAmt"_s, Cell(employees, row, u"Comp"_s));
            AddIt(u"EmployeeBenefitsAmt"_s, Cell(employees, row, u"Bene"_s));
            // When ceKEoption1 is true, the expense account amount is left out of every employee
            // group.
            if (!IsTrue(n.ceKEoption1))
                AddIt(u"ExpenseAccountAmt"_s, Cell(employees, row, u"ExpAcct"_s));
            EndElement(group);
        }
        AddIt(u"OtherEmployeePaidOver100kCnt"_s, n.ceecOver100GOth);
    } else {
        AddElement(u"PartVIOfCompOfHghstPdEmplTxt"_s, u"NONE"_s);
    }

    TCalcSchedule* contractors = n.soContractor;
    // Contractors follow the employee pattern: at most five groups, then the count, or "NONE" when
    // the grid is empty.
    if (contractors->RowCount() > 0) {
        const QString group = u"CompensationOfHghstPdCntrctGrp"_s;
        for (int row = 0; row < std::min(contractors->RowCount(), 5); ++row) {
            StartElement(group);
            const QString name = Cell(contractors, row, u"Name"_s);
            if (Cell(contractors, row, u"TypeOfName"_s) == PERSON_NAME())
                AddPerson(u"PersonNm"_s, name);
            else
                AddBusName(u"BusinessName"_s, name);
            // Every contractor is written with a US address; the grid has no foreign address
            // columns.
            AddAddress(u"USAddress"_s, Cell(contractors, row, u"Address"_s), Cell(contractors, row, u"City"_s),
                       Cell(contractors, row, u"State"_s), Cell(contractors, row, u"Zip"_s));
            Always(u"ServiceTypeTxt"_s, Cell(contractors, row, u"Services"_s));
            Always(u"CompensationAmt"_s, Cell(contractors, row, u"Comp"_s));
            EndElement(group);
        }
        AddIt(u"CntrctRcvdGreaterThan100KCnt"_s, n.ceccOver100GOth);
    } else {
        AddElement(u"PartVIHghstPdCntrctProfSrvcTxt"_s, u"NONE"_s);
    }

    const QString status = n.ExemptStatus();
    // The Schedule A indicator is written only for the two statuses that CheckRequiredSchedules
    // holds to Schedule A.
    if (status == u"501(c)(3)" || status == u"4947(a)(1)")
        YesOrNo(u"FiledScheduleAInd"_s, IsSchAInUse());
}
