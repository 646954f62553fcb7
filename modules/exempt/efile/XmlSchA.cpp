#include "modules/exempt/efile/XmlSchA.h"

#include "host/app/DmCommon.h"
#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990Common.h"
#include "modules/exempt/efile/XmlElementReads.h"
#include "modules/exempt/efile/XmlModuleReads.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// Dereferences DmSchA() with no check, so every caller relies on the schedule existing; Needed is
// the only method here that tests it first.
TDm990SchA& SchA() { return *DmSchA(); }

using XmlModule::Page;

// The page the checks that follow name, filed under its own screen rather
// than under whichever screen the checks before them were on.
TQoformInfo* OnPage(TErrorEntry& errors, TQoformInfo* TNDescriptors::*descriptor)
{
    // Null when the module has no descriptors, and the screen is then set to an empty string
    // rather than left at the previous page's name.
    TQoformInfo* page = Page(descriptor);
    errors.SetScreen(page ? page->Description + u" screen"_s : QString());
    return page;
}

// The print slot as the last print event left it.
const TCalcElement* SlotElement(int n) { return DmCommon ? DmCommon->cePrint(n) : nullptr; }
// A missing slot, or no DmCommon at all, reads as false, so ExactlyOne and the CheckYes calls
// treat it as unchecked.
bool Flag(int n) { return SlotElement(n) && SlotElement(n)->AsBoolean(); }
QString SlotText(int n) { return SlotElement(n) ? SlotElement(n)->Text() : QString(); }
// A missing slot counts as empty, so a check that needs an answer still fires when DmCommon is
// absent.
bool SlotEmpty(int n) { return !SlotElement(n) || SlotElement(n)->IsEmpty(); }

using XmlReads::No;

// Within d dollars of the sum, both ends included.
bool Within(qint64 total, qint64 sum, qint64 d) { return sum - d <= total && total <= sum + d; }

// Each element is dereferenced, so every entry must be non-null. For example, amounts 10, 20, 0, 5
// and 15 give 50, which Within then compares with the total line.
qint64 Sum(std::initializer_list<const ICalcElement*> elements)
{
    qint64 sum = 0;
    for (const ICalcElement* element : elements)
        sum += element->AsAmount();
    return sum;
}

// Counts the set flags among the listed slots. Two set flags, such as slots 1 and 4, give 2 and
// fail the test, and none set gives 0 and fails it too.
bool ExactlyOne(std::initializer_list<int> slots)
{
    return std::count_if(slots.begin(), slots.end(), [](int n) { return Flag(n); }) == 1;
}

// The supporting organization's type: the first character of line 12's
// answer, a blank when there is none.
QChar SupportType()
{
    // Only the first character is used, so an answer of "3" and an answer of "3x" both read as
    // '3'. The blank returned for an empty answer matches none of the '1' to '4' branches
    // elsewhere.
    const QString type = SchA().ceA1TypeSupportOrg->Text();
    return type.isEmpty() ? QChar(u' ') : type.at(0);
}

// Null when there are no federal forms; AddNote tests for this before using the schedule.
TCalcSchedule* Notes() { return DmFed ? DmFed->soNotes : nullptr; }

}  // namespace

// ------------------------------------------------------------------ rows

bool TIRS990ScheduleA::ValidSupportingOrg(int row)
{
    // A row counts only when the EIN left by RawEIN is not empty and all five named columns have
    // values. Both the writer and the checks use this same test, so the rows written and the rows
    // counted always agree.
    TCalcSchedule* grid = SchA().soSchASupOrgDlg;
    return !RawEIN(Cell(grid, row, u"EIN"_s)).isEmpty() &&
           AllHaveValues(grid, row,
                         {u"NameSupportedOrg"_s, u"TypeOrganization"_s, u"OrgListedInGovDocYN"_s,
                          u"AmountOfSupport"_s, u"OthSupport"_s});
}

// Counts the rows that pass ValidSupportingOrg. Rows that fail are skipped, not counted, so a grid
// of three rows with one incomplete gives 2.
int TIRS990ScheduleA::TotalSupportedOrgsReported()
{
    int count = 0;
    for (int row = 0; row < SchA().soSchASupOrgDlg->RowCount(); ++row)
        if (ValidSupportingOrg(row))
            ++count;
    return count;
}

// Only a strictly positive amount on one of the four lines calls for Section E. Zero or negative
// amounts on all four leave it out of both the writer and the checks.
bool TIRS990ScheduleA::NeedsPart5SectionE()
{
    const TDm990SchA& a = SchA();
    for (const ICalcElement* amount : {a.ceA5Distrib, a.ceA5AnnualDistrib, a.ceA5Underdist, a.ceA5ExcessDistCO})
        if (amount->AsAmount() > 0)
            return true;
    return false;
}

// False when there is no DmNClc, so Contributions and the checks' message wording then follow the
// Form 990 branch.
bool TIRS990ScheduleA::IsEZ() { return DmNClc && IsTrue(DmNClc->ceFile990EZ); }

// Returns 0 without DmNClc, which turns off the contribution checks in CheckPart2 and CheckPart3.
// Otherwise it reads the 990-EZ total or the Form 990 total, depending on IsEZ.
qint64 TIRS990ScheduleA::Contributions()
{
    if (!DmNClc)
        return 0;
    return IsEZ() ? DmNClc->ccPg1TotCont->AsAmount() : DmNClc->cecntTotal->AsAmount();
}

// ------------------------------------------------------------------ slots

bool TIRS990ScheduleA::Needed() { return DmSchA() && DmSchA()->IsSchAInUse(); }

void TIRS990ScheduleA::GenXML()
{
    const TDm990SchA& a = SchA();
    PrintThisPage(Page(&TNDescriptors::PrintSchA1));
    CheckYes(u"ChurchInd"_s, Flag(1));
    CheckYes(u"SchoolInd"_s, Flag(2));
    CheckYes(u"HospitalInd"_s, Flag(3));
    CheckYes(u"MedicalResearchOrganizationInd"_s, Flag(4));
    // The hospital name and address group is written only when slot 4 is set, and it reads the
    // schedule's own hospital elements, not slots.
    if (Flag(4)) {
        StartElement(u"HospitalNameAndAddressGrp"_s);
        AddBusName(u"SupportedOrganizationName"_s, a.ceA1HospitalName);
        AddIt(u"CityNm"_s, a.ceA1HospitalCity);
        AddIt(u"StateAbbreviationCd"_s, a.ceA1HospitalState);
        EndElement(u"HospitalNameAndAddressGrp"_s);
    }
    CheckYes(u"CollegeOrganizationInd"_s, Flag(5));
    CheckYes(u"GovernmentalUnitInd"_s, Flag(6));
    CheckYes(u"PublicOrganization170Ind"_s, Flag(7));
    CheckYes(u"CommunityTrustInd"_s, Flag(8));
    // Slot 59 is written between slots 8 and 9, so the element order here follows the call order,
    // not the slot number.
    CheckYes(u"AgriculturalResearchOrgInd"_s, Flag(59));
    if (Flag(59)) {
        StartElement(u"AgriculturalNameAndAddressGrp"_s);
        AddBusName(u"CollegeUniversityName"_s, a.ceA1CollegeName);
        AddIt(u"CityNm"_s, a.ceA1CollegeCity);
        AddIt(u"StateAbbreviationCd"_s, a.ceA1CollegeState);
        EndElement(u"AgriculturalNameAndAddressGrp"_s);
    }
    CheckYes(u"PubliclySupportedOrg509a2Ind"_s, Flag(9));
    CheckYes(u"TestPublicSafetyInd"_s, Flag(10));
    CheckYes(u"SupportingOrganization509a3Ind"_s, Flag(11));
    // The type indicators, the count and the supported-organization list are written only when
    // slot 11 is set. When it is clear, none of them are written.
    if (Flag(11)) {
        CheckYes(u"SupportingOrgType1Ind"_s, Flag(13));
        CheckYes(u"SupportingOrgType2Ind"_s, Flag(14));
        CheckYes(u"SupportingOrgType3FuncIntInd"_s, Flag(15));
        CheckYes(u"SupportingOrgType3NonFuncInd"_s, Flag(16));
        CheckYes(u"IRSWrittenDeterminationInd"_s, Flag(18));
        // This count uses the same row test as GenSupportedOrg, so it always equals the number of
        // groups written just after it.
        AddIt(u"SupportedOrganizationsCnt"_s, QString::number(TotalSupportedOrgsReported()));
        GenSupportedOrg(u"SupportedOrgInformationGrp"_s);
    }
    // Each later part is written only when its input page is in use, and in Part IV to V order. A
    // part whose page is unused writes no elements at all.
    if (a.InputSchA2GetInUse())
        GenPart2();
    if (a.InputSchA3GetInUse())
        GenPart3();
    if (a.InputSchA4GetInUse())
        GenPart4();
    if (a.InputSchA5GetInUse())
        GenPart5();
    // Written whenever the note text exists, whichever part is in use. CheckPart2 warns when the
    // ten-percent test is answered but this text is empty.
    AddIt(u"FactsAndCircumstancesTestTxt"_s, TProgramNote::GetXmlText(Notes(), u"SchAFactsAndCircum"_s));
    GenNotes();
}

// ------------------------------------------------------------------ writing

void TIRS990ScheduleA::Answer(const QString& name, const QString& text)
{
    // A blank answer writes no element, so an unanswered question is left out of the XML rather
    // than written as "No".
    if (!IsBlank(text))
        YesOrNo(name, text);
}

// Dereferences the element, so it must not be null; the text then goes through the blank test
// above.
void TIRS990ScheduleA::Answer(const QString& name, const ICalcElement* element) { Answer(name, element->Text()); }

void TIRS990ScheduleA::AddCappedRatio(const QString& name, const ICalcElement* percentage, bool emptyIsZero)
{
    const double value = percentage->AsNumber();
    // A zero value is written as "0.00000" when emptyIsZero is set or the element holds an entry.
    // With emptyIsZero false and an empty element, it falls through to AddRatio instead.
    if (value == 0 && (emptyIsZero || !percentage->IsEmpty()))
        AddElement(name, u"0.00000"_s);
    else if (value > 100)
        AddElement(name, u"1.00000"_s);
    else
        AddRatio(name, percentage, 5, true, true);
}

void TIRS990ScheduleA::GenSupportByYear(const QString& name, const TFiveYears& values, bool always)
{
    // Any non-zero amount in any of the six entries, the total included, makes the row count as
    // having data.
    const bool any = std::any_of(values.begin(), values.end(),
                                 [](const ICalcElement* value) { return value->AsAmount() != 0; });
    // A row of all zeros is left out unless always is set. For example, the Part II tax revenue
    // row with all six amounts at 0 writes nothing.
    if (!any && !always)
        return;
    StartElement(name);
    // When a row has data, all six columns are written, zeros included, each under its own year
    // column name.
    if (any) {
        static const char16_t* const columns[] = {u"CurrentTaxYearMinus4YearsAmt", u"CurrentTaxYearMinus3YearsAmt",
                                                  u"CurrentTaxYearMinus2YearsAmt", u"CurrentTaxYearMinus1YearAmt",
                                                  u"CurrentTaxYearAmt", u"TotalAmt"};
        // The columns array and values are matched by index: entry 0 is the oldest year and entry
        // 5 is the total. Every caller passes six elements in that order.
        for (size_t i = 0; i < values.size(); ++i)
            AddIt(QString::fromUtf16(columns[i]), values[i]);
    } else {
        // An all-zero row that must appear still gets a TotalAmt, with the sixth element passed
        // through OrZero, so a blank total becomes 0.
        AddIt(u"TotalAmt"_s, OrZero(values[5]));
    }
    EndElement(name);
}

void TIRS990ScheduleA::GenSupportedOrg(const QString& name)
{
    const TDm990SchA& a = SchA();
    TCalcSchedule* grid = a.soSchASupOrgDlg;
    int written = 0;
    for (int row = 0; row < grid->RowCount(); ++row) {
        // Incomplete rows are skipped here. CheckPart1 warns about each of them and raises a fatal
        // error when none are left.
        if (!ValidSupportingOrg(row))
            continue;
        StartElement(name);
        AddBusName(u"SupportedOrganizationName"_s, Cell(grid, row, u"NameSupportedOrg"_s));
        AddEIN(u"EIN"_s, Cell(grid, row, u"EIN"_s));
        AddIt(u"OrganizationTypeCd"_s, Cell(grid, row, u"TypeOrganization"_s));
        Answer(u"GoverningDocumentListedInd"_s, Cell(grid, row, u"OrgListedInGovDocYN"_s));
        AddIt(u"SupportAmt"_s, OrZero(Cell(grid, row, u"AmountOfSupport"_s)));
        AddIt(u"OtherSupportAmt"_s, OrZero(Cell(grid, row, u"OthSupport"_s)));
        EndElement(name);
        ++written;
    }
    // With no complete row, the count and sum elements are not written either, so the totals never
    // appear without a list.
    if (written == 0)
        return;
    // The sums are the whole list's, incomplete rows included, as the form's
    // totals line shows them.
    AddIt(u"SupportedOrganizationsTotalCnt"_s, QString::number(TotalSupportedOrgsReported()));
    AddIt(u"SupportSumAmt"_s, OrZero(a.ceA1TotOrgsSup));
    AddIt(u"OtherSupportSumAmt"_s, OrZero(a.ceA1TotOrgsSupOth));
}

void TIRS990ScheduleA::GenPart2()
{
    const TDm990SchA& a = SchA();
    // The gifts row is always written, at least as a TotalAmt; each of the other Part II rows
    // appears only when it has a non-zero amount.
    GenSupportByYear(u"GiftsGrantsContriRcvd170Grp"_s,
                     {a.ceA2PubSupGiftGrantPrior4, a.ceA2PubSupGiftGrantPrior3, a.ceA2PubSupGiftGrantPrior2,
                      a.ceA2PubSupGiftGrantPrior1, a.ceA2PubSupGiftGrantCurYr, a.ceA2PubSupGiftGrantTot},
                     true);
    GenSupportByYear(u"TaxRevLeviedOrgnztnlBnft170Grp"_s,
                     {a.ceA2PubSupTaxRevPrior4, a.ceA2PubSupTaxRevPrior3, a.ceA2PubSupTaxRevPrior2,
                      a.ceA2PubSupTaxRevPrior1, a.ceA2PubSupTaxRevCurYr, a.ceA2PubSupTaxRevTot},
                     false);
    GenSupportByYear(u"GovtFurnSrvcFcltsVl170Grp"_s,
                     {a.ceA2PubSupValSVCPrior4, a.ceA2PubSupValSVCPrior3, a.ceA2PubSupValSVCPrior2,
                      a.ceA2PubSupValSVCPrior1, a.ceA2PubSupValSVCCurYr, a.ceA2PubSupValSVCTot},
                     false);
    GenSupportByYear(u"TotalCalendarYear170Grp"_s,
                     {a.ceA2PubSupTotPrYr4, a.ceA2PubSupTotPrYr3, a.ceA2PubSupTotPrYr2, a.ceA2PubSupTotPrYr1,
                      a.ceA2PubSupTotCurYr, a.ceA2PubSupTot},
                     false);
    // These single amounts are written as the elements hold them, not through OrZero as the Part
    // III totals are.
    AddIt(u"SubstantialContributorsTotAmt"_s, a.ceA2ExceedsPers2Pct);
    AddIt(u"PublicSupportTotal170Amt"_s, a.ceA2PubSupTotL2);
    GenSupportByYear(u"GrossInvestmentIncome170Grp"_s,
                     {a.ceA2TotSupGrosIncPrior4, a.ceA2TotSupGrosIncPrior3, a.ceA2TotSupGrosIncPrior2,
                      a.ceA2TotSupGrosIncPrior1, a.ceA2TotSupGrosIncCurYr, a.ceA2TotSupGrosInc},
                     false);
    GenSupportByYear(u"UnrelatedBusinessNetIncm170Grp"_s,
                     {a.ceA2TotSupNetIncPrior4, a.ceA2TotSupNetIncPrior3, a.ceA2TotSupNetIncPrior2,
                      a.ceA2TotSupNetIncPrior1, a.ceA2TotSupNetIncCurYr, a.ceA2TotSupNetInc},
                     false);
    GenSupportByYear(u"OtherIncome170Grp"_s,
                     {a.ceA2TotSupOthrIncPrior4, a.ceA2TotSupOthrIncPrior3, a.ceA2TotSupOthrIncPrior2,
                      a.ceA2TotSupOthrIncPrior1, a.ceA2TotSupOthrIncCurYr, a.ceA2TotSupOthrInc},
                     false);
    AddIt(u"TotalSupportAmt"_s, a.ceA2TotSupAll);
    AddIt(u"GrossReceiptsRltdActivitiesAmt"_s, a.ceA2GrossRcptFrRelAct);
    CheckYes(u"First5Years170Ind"_s, a.ceA2FirstFiveTest);
    // An empty current-year percentage is written as 0.00000 here, because emptyIsZero is true.
    AddCappedRatio(u"PublicSupportCY170Pct"_s, a.ceA2PublicSupCurYr, true);
    // The prior-year percentage goes straight to AddRatio, with no zero or 100-percent handling.
    AddRatio(u"PublicSupportPY170Pct"_s, a.ceA2PublicSupPriorYr, 5, true, true);
    CheckYes(u"ThirtyThrPctSuprtTestsCY170Ind"_s, a.ceA23rdTestStopCurYr);
    CheckYes(u"ThirtyThrPctSuprtTestsPY170Ind"_s, a.ceA23rdTestStopPriorYr);
    CheckYes(u"TenPctFactsCrcmstncsTestCYInd"_s, a.ceA2TenPctTestStopCurYr);
    CheckYes(u"TenPctFactsCrcmstncsTestPYInd"_s, a.ceA2TenPctTestStopPriorYr);
    CheckYes(u"PrivateFoundation170Ind"_s, a.ceA2PrivFoundation);
}

void TIRS990ScheduleA::GenPart3()
{
    const TDm990SchA& a = SchA();
    // In Part III both the first and the last rows, gifts and total support, are always written;
    // the rows between appear only with a non-zero amount.
    GenSupportByYear(u"GiftsGrantsContrisRcvd509Grp"_s,
                     {a.ceA3GiftGrantRcvdPrYr4, a.ceA3GiftGrantRcvdPrYr3, a.ceA3GiftGrantRcvdPrYr2,
                      a.ceA3GiftGrantRcvdPrYr1, a.ceA3GiftGrantRcvdCurYr, a.ceA3GiftGrantRcvdTot},
                     true);
    GenSupportByYear(u"GrossReceiptsAdmissionsGrp"_s,
                     {a.ceA3GrosRcptRelTxExmpPrYr4, a.ceA3GrosRcptRelTxExmpPrYr3, a.ceA3GrosRcptRelTxExmpPrYr2,
                      a.ceA3GrosRcptRelTxExmpPrYr1, a.ceA3GrosRcptRelTxExmpCurYr, a.ceA3GrosRcptRelTxExmpTot},
                     false);
    GenSupportByYear(u"GrossReceiptsNonUnrltBusGrp"_s,
                     {a.ceA3GrosRcptActPrYr4, a.ceA3GrosRcptActPrYr3, a.ceA3GrosRcptActPrYr2,
                      a.ceA3GrosRcptActPrYr1, a.ceA3GrosRcptActCurYr, a.ceA3GrosRcptActTot},
                     false);
    GenSupportByYear(u"TaxRevLeviedOrgnztnlBnft509Grp"_s,
                     {a.ceA3TxRevLvyPrYr4, a.ceA3TxRevLvyPrYr3, a.ceA3TxRevLvyPrYr2, a.ceA3TxRevLvyPrYr1,
                      a.ceA3TxRevLvyCurYr, a.ceA3TxRevLvyTot},
                     false);
    GenSupportByYear(u"GovtFurnSrvcFcltsVl509Grp"_s,
                     {a.ceA3ValSvcNoChPrYr4, a.ceA3ValSvcNoChPrYr3, a.ceA3ValSvcNoChPrYr2, a.ceA3ValSvcNoChPrYr1,
                      a.ceA3ValSvcNoChCurYr, a.ceA3ValSvcNoChTot},
                     false);
    GenSupportByYear(u"Total509Grp"_s,
                     {a.ceAA3PubSupTotPrYr4, a.ceAA3PubSupTotPrYr3, a.ceAA3PubSupTotPrYr2, a.ceAA3PubSupTotPrYr1,
                      a.ceAA3PubSupTotCurYr, a.ceAA3PubSupTot},
                     false);
    GenSupportByYear(u"AmountsRcvdDsqlfyPersonGrp"_s,
                     {a.ceA3AmtFrDisqualPersPrYr4, a.ceA3AmtFrDisqualPersPrYr3, a.ceA3AmtFrDisqualPersPrYr2,
                      a.ceA3AmtFrDisqualPersPrYr1, a.ceA3AmtFrDisqualPersCurYr, a.ceA3AmtFrDisqualPersTot},
                     false);
    GenSupportByYear(u"SubstantialContributorsAmtGrp"_s,
                     {a.ceA3AmtsInclExceedPrYr4, a.ceA3AmtsInclExceedPrYr3, a.ceA3AmtsInclExceedPrYr2,
                      a.ceA3AmtsInclExceedPrYr1, a.ceA3AmtsInclExceedCurYr, a.ceA3AmtsInclExceedTot},
                     false);
    GenSupportByYear(u"SubstAndDsqlfyPrsnsTotGrp"_s,
                     {a.ceA3AmtDisqExcsTotPrYr4, a.ceA3AmtDisqExcsTotPrYr3, a.ceA3AmtDisqExcsTotPrYr2,
                      a.ceA3AmtDisqExcsTotPrYr1, a.ceA3AmtDisqExcsTotCurYr, a.ceA3AmtDisqExcsTot},
                     false);
    AddIt(u"PublicSupportTotal509Amt"_s, OrZero(a.ceA3PublicSupTotal));
    GenSupportByYear(u"GrossInvestmentIncome509Grp"_s,
                     {a.ceA3TSGrosIncomePrYr4, a.ceA3TSGrosIncomePrYr3, a.ceA3TSGrosIncomePrYr2,
                      a.ceA3TSGrosIncomePrYr1, a.ceA3TSGrosIncomeCurYr, a.ceA3TSGrosIncomeTot},
                     false);
    GenSupportByYear(u"Post1975UBTIGrp"_s,
                     {a.ceA3TSUnrelBusTxIncPrYr4, a.ceA3TSUnrelBusTxIncPrYr3, a.ceA3TSUnrelBusTxIncPrYr2,
                      a.ceA3TSUnrelBusTxIncPrYr1, a.ceA3TSUnrelBusTxIncCurYr, a.ceA3TSUnrelBusTxIncTot},
                     false);
    GenSupportByYear(u"InvestmentIncomeAndUBTIGrp"_s,
                     {a.ceA3TSGrIncUnrlBTxTotPr4, a.ceA3TSGrIncUnrlBTxTotPr3, a.ceA3TSGrIncUnrlBTxTotPr2,
                      a.ceA3TSGrIncUnrlBTxTotPr1, a.ceA3TSGrIncUnrlBTxTotCur, a.ceA3TSGrIncUnrlBTxTot},
                     false);
    GenSupportByYear(u"NetIncomeFromOtherUBIGrp"_s,
                     {a.ceA3TSNetIncFrBusPrYr4, a.ceA3TSNetIncFrBusPrYr3, a.ceA3TSNetIncFrBusPrYr2,
                      a.ceA3TSNetIncFrBusPrYr1, a.ceA3TSNetIncFrBusCurYr, a.ceA3ceA3TSNetIncFrBusTot},
                     false);
    GenSupportByYear(u"OtherIncome509Grp"_s,
                     {a.ceA3TSOtherIncPrYr4, a.ceA3TSOtherIncPrYr3, a.ceA3TSOtherIncPrYr2, a.ceA3TSOtherIncPrYr1,
                      a.ceA3TSOtherIncCurYr, a.ceA3ceA3TSOtherIncTot},
                     false);
    GenSupportByYear(u"TotalSupportCalendarYearGrp"_s,
                     {a.ceA3TotalSupPrYr4, a.ceA3TotalSupPrYr3, a.ceA3TotalSupPrYr2, a.ceA3TotalSupPrYr1,
                      a.ceA3TotalSupCurYr, a.ceA3TotalSupTot},
                     true);
    CheckYes(u"First5Years509Ind"_s, a.ceA3First5StopTest);
    // Unlike Part II, emptyIsZero is false here, so an empty current-year public support
    // percentage goes to AddRatio rather than being forced to zero.
    AddCappedRatio(u"PublicSupportCY509Pct"_s, a.ceA3PubSupPctCurYr, false);
    AddRatio(u"PublicSupportPY509Pct"_s, a.ceA3PubSupPctPrYr, 5, true, true);
    // The investment income percentage, like Part II's, writes an empty entry as 0.00000.
    AddCappedRatio(u"InvestmentIncomeCYPct"_s, a.ceA3PubSupInvPctCurYr, true);
    AddRatio(u"InvestmentIncomePYPct"_s, a.ceA3PubSupInvPctPrYr, 5, true, true);
    CheckYes(u"ThirtyThrPctSuprtTestsCY509Ind"_s, a.ceA3Stop33TestCurYr);
    CheckYes(u"ThirtyThrPctSuprtTestsPY509Ind"_s, a.ceA3Stop33TestPrYr);
    CheckYes(u"PrivateFoundation509Ind"_s, a.ceA3PrivFoundation);
}

void TIRS990ScheduleA::GenPart4()
{
    const TDm990SchA& a = SchA();
    // Slots 1 to 5 below are read from the PrintSchA4 page. They must follow this print, because
    // the second page below reuses the same slot numbers for other answers.
    PrintThisPage(Page(&TNDescriptors::PrintSchA4));
    StartElement(u"Form990SchASupportingOrgGrp"_s);
    Answer(u"ListedByNameGoverningDocInd"_s, a.ceA4InGovDocs);
    Answer(u"SuprtOrgNoIRSDeterminationInd"_s, a.ceA4NoStatus);
    Answer(u"SupportedOrgSectionC456Ind"_s, a.ceA4SuppC4);
    // The questions read from slots, not schedule elements, still go through Answer, so a blank
    // slot writes nothing.
    Answer(u"SupportedOrgQualifiedInd"_s, SlotText(1));
    Answer(u"SuprtExclusivelySec170c2BInd"_s, SlotText(2));
    Answer(u"SupportedOrgNotOrganizedUSInd"_s, a.ceA4Foreign);
    Answer(u"ControlDecidingGrntFrgnOrgInd"_s, SlotText(3));
    Answer(u"SupportForeignOrgNoDetermInd"_s, SlotText(4));
    Answer(u"OrganizationChangeSuprtOrgInd"_s, a.ceA4ChgInSupp);
    Answer(u"SupportedOrgClassDesignatedInd"_s, a.ceA4SubstiInDocs);
    Answer(u"SubstitutionBeyondOrgCntlInd"_s, a.ceA4Substitute);
    Answer(u"SupportNonSupportedOrgInd"_s, a.ceA4SupportForOth);
    Answer(u"PaymentSubstantialContribtrInd"_s, a.ceA4GrantToContrib);
    Answer(u"LoanDisqualifiedPersonInd"_s, a.ceA4LoanToDisqual);
    Answer(u"ControlledDisqualifiedPrsnInd"_s, a.ceA4CtrlByDisqual);
    Answer(u"DisqualifiedPrsnControllIntInd"_s, a.ceA4DisqualInSupp);
    Answer(u"DisqualifiedPrsnOwnrIntInd"_s, a.ceA4DisqualBenefits);
    Answer(u"ExcessBusinessHoldingsRulesInd"_s, a.ceA4HoldingRule);
    Answer(u"ExcessBusinessHoldingsInd"_s, SlotText(5));
    Answer(u"ContributionControllerInd"_s, a.ceA4ContribByPers);
    Answer(u"ContributionFamilyInd"_s, a.ceA4ContribByFam);
    Answer(u"Contribution35ControlledInd"_s, a.ceA4ContribBy35);
    EndElement(u"Form990SchASupportingOrgGrp"_s);

    // From here the slot numbers refer to the PrintSchA5 page's preparation. For example, slot 4
    // now holds a Section D answer, not the Part IV line that slot 4 held above.
    PrintThisPage(Page(&TNDescriptors::PrintSchA5));
    const QChar type = SupportType();
    // Shared by types '3' and '4', so both write the same three answers from slots 4, 5 and 6 of
    // the second page.
    const auto type3Group = [this] {
        StartElement(u"Form990SchAType3SprtOrgAllGrp"_s);
        Answer(u"TimelyProvidedDocumentsInd"_s, SlotText(4));
        Answer(u"OfficersCloseRelationshipInd"_s, SlotText(5));
        Answer(u"SupportedOrgVoiceInvestmentInd"_s, SlotText(6));
        EndElement(u"Form990SchAType3SprtOrgAllGrp"_s);
    };
    // The branch follows SupportType. A blank or unexpected type writes nothing from this page,
    // and CheckForErrors reports that case as fatal.
    if (type == u'1') {
        StartElement(u"Form990SchAType1SuprtOrgGrp"_s);
        Answer(u"PowerAppointMajorityDirTrstInd"_s, SlotText(1));
        Answer(u"OperateBenefitNonSuprtOrgInd"_s, SlotText(2));
        EndElement(u"Form990SchAType1SuprtOrgGrp"_s);
    } else if (type == u'2') {
        // Type '2' writes its single answer directly, with no enclosing group element.
        Answer(u"MajorityDirTrstSupportedOrgInd"_s, SlotText(3));
    } else if (type == u'3') {
        type3Group();
        StartElement(u"Form990SchAType3FuncIntGrp"_s);
        // Slot 7 holds one letter, and exactly one of these three indicators can match it. An
        // empty slot 7, or any other letter, leaves all three unmatched.
        CheckYes(u"ActivitiesTestInd"_s, SlotText(7) == u"A");
        CheckYes(u"ParentSupportedOrgInd"_s, SlotText(7) == u"B");
        CheckYes(u"GovernmentalEntityInd"_s, SlotText(7) == u"C");
        Answer(u"ActivitiesFurtherExemptPrpsInd"_s, SlotText(8));
        Answer(u"ActivitiesEngagedOrgInvlmntInd"_s, SlotText(9));
        Answer(u"AppointElectMajorityOfficerInd"_s, SlotText(10));
        Answer(u"ExerciseDirectionPoliciesInd"_s, SlotText(11));
        EndElement(u"Form990SchAType3FuncIntGrp"_s);
    } else if (type == u'4') {
        type3Group();
    }
}

void TIRS990ScheduleA::GenPart5()
{
    const TDm990SchA& a = SchA();
    CheckYes(u"TrustIntegralPartTestInd"_s, a.ceA51970Qualifier);
    // When the integral-part test indicator is set, only that indicator is written and Sections A
    // to E are skipped. GenNotes and CheckForErrors skip Part V on the same condition.
    if (a.ceA51970Qualifier->AsBoolean())
        return;
    PrintThisPage(Page(&TNDescriptors::PrintSchA6));

    // Each entry pairs a group name with its prior-year slot, and the current-year slot is the
    // next number. For example, {..., 7} reads slots 7 and 8.
    struct TLine {
        const char16_t* Group;
        int PriorSlot;  // the current year's is the next
    };
    // A blank prior-year slot is written as 0 through OrZero. The current-year slot is written as
    // the slot text, with no OrZero.
    const auto lines = [this](std::initializer_list<TLine> rows) {
        for (const TLine& line : rows) {
            const QString name = QString::fromUtf16(line.Group);
            StartElement(name);
            AddIt(u"PriorYearAmt"_s, OrZero(SlotText(line.PriorSlot)));
            AddIt(u"CurrentYearAmt"_s, SlotText(line.PriorSlot + 1));
            EndElement(name);
        }
    };

    StartElement(u"AdjustedNetIncomeGrp"_s);
    // These rows use the odd slots from 1 to 15, so Section A as a whole reads slots 1 to 16.
    lines({{u"NetSTCapitalGainAdjNetIncmGrp", 1},
               {u"RecoveriesPYDistributionsGrp", 3},
               {u"OtherGrossIncomeGrp", 5},
               {u"AdjustedGrossIncomeGrp", 7},
               {u"DepreciationDepletionGrp", 9},
               {u"ProductionIncomeGrp", 11},
               {u"OtherExpensesGrp", 13},
               {u"TotalAdjustedNetIncomeGrp", 15}});
    EndElement(u"AdjustedNetIncomeGrp"_s);

    StartElement(u"MinimumAssetAmountGrp"_s);
    lines({{u"AverageMonthlyFMVOfSecGrp", 17},
               {u"AverageMonthlyCashBalancesGrp", 19},
               {u"FMVOtherNonExemptUseAssetGrp", 21},
               {u"TotalFMVOfNonExemptUseAssetGrp", 23}});
    AddIt(u"DiscountClaimedAmt"_s, OrZero(a.ceA5Discount));
    lines({{u"AcquisitionIndebtednessGrp", 25},
               {u"AdjustedFMVLessIndebtednessGrp", 27},
               {u"CashDeemedCharitableGrp", 29},
               {u"NetVlNonExemptUseAssetsGrp", 31},
               {u"PctOfNetVlNonExemptUseAstGrp", 33},
               {u"RecoveriesPYDistriMinAssetGrp", 35},
               {u"TotalMinimumAssetGrp", 37}});
    EndElement(u"MinimumAssetAmountGrp"_s);

    StartElement(u"DistributableAmountGrp"_s);
    // Section C reads slots 39 to 44 one per line, each blank written as 0, and then the slot 45
    // flag.
    AddIt(u"CYAdjNetIncomeDistributableAmt"_s, OrZero(SlotText(39)));
    AddIt(u"CYPct85AdjustedNetIncomeAmt"_s, OrZero(SlotText(40)));
    AddIt(u"CYTotalMinAstDistributableAmt"_s, OrZero(SlotText(41)));
    AddIt(u"CYGreaterAdjustedMinimumAmt"_s, OrZero(SlotText(42)));
    AddIt(u"CYIncomeTaxImposedPYAmt"_s, OrZero(SlotText(43)));
    AddIt(u"CYDistributableAsAdjustedAmt"_s, OrZero(SlotText(44)));
    CheckYes(u"FirstYearType3NonFuncInd"_s, Flag(45));
    EndElement(u"DistributableAmountGrp"_s);

    // The same seven Section D elements are listed again in ErrorInPart5, which decides between a
    // warning and a fatal from them.
    const std::initializer_list<const ICalcElement*> sectionD = {
        a.ceA5PaidToSuppOrg, a.ceA5PaidForSuppOrg, a.ceA5AdminExp,    a.ceA5PaidExemptUse,
        a.ceA5SetAside,      a.ceA5OthDistrib,     a.ceA5AttentiveOrg};
    // The group is written when the distributable amount is positive or any Section D line has a
    // value, so a zero distributable amount with entered distributions still writes it.
    if (a.ceA5Distrib->AsAmount() > 0 || HasValues(sectionD)) {
        StartElement(u"DistributionsGrp"_s);
        AddIt(u"CYPaidAccomplishExemptPrpsAmt"_s, OrZero(a.ceA5PaidToSuppOrg));
        AddIt(u"CYPdInExcessIncomeActivityAmt"_s, OrZero(a.ceA5PaidForSuppOrg));
        AddIt(u"CYAdministrativeExpensePaidAmt"_s, OrZero(a.ceA5AdminExp));
        AddIt(u"ExemptUseAssetsAcquisPaidAmt"_s, OrZero(a.ceA5PaidExemptUse));
        AddIt(u"QualifiedSetAsideAmt"_s, OrZero(a.ceA5SetAside));
        AddIt(u"CYOtherDistributionsAmt"_s, OrZero(a.ceA5OthDistrib));
        AddIt(u"CYTotalAnnualDistributionsAmt"_s, OrZero(a.ceA5AnnualDistrib));
        AddIt(u"CYDistriAttentiveSuprtOrgAmt"_s, OrZero(a.ceA5AttentiveOrg));
        AddIt(u"CYDistributableAsAdjustedAmt"_s, OrZero(a.ceA5Distrib));
        // The element text is converted by NumberOf and written with exactly three decimals. For
        // example, a value of 1.5 is written as "1.500".
        AddElement(u"CYDistributionYrRt"_s, QString::number(NumberOf(a.ceA5Divide2->Text()), 'f', 3));
        EndElement(u"DistributionsGrp"_s);
    }

    // Section E appears only under the same test that ErrorInPart5 uses for its Section E warning.
    if (!NeedsPart5SectionE())
        return;
    // With no return object the year is 0, and every carryover lookup below is then made for a
    // non-positive year.
    const int year = GetxmlReturn() ? GetxmlReturn()->ReturnYear() : 0;
    // LookupYear fills amount from the grid row for the given year, and OrZero turns an empty
    // result into 0.
    const auto carried = [&a](const TCalcSchedule* grid, int ofYear) {
        QString amount;
        a.LookupYear(grid, ofYear, amount);
        return OrZero(amount);
    };
    StartElement(u"DistributionAllocationsGrp"_s);
    AddIt(u"CYDistributableAsAdjustedAmt"_s, OrZero(a.ceA5Distrib));
    AddIt(u"UnderdistributionsAmt"_s, OrZero(a.ceA5Underdist));
    // For return year Y, Yr5 reads year Y-5 down to Yr1, which reads Y-1. The next-year columns
    // below read Y-4 for year 5, down to Y itself for year 1.
    for (int back = 5; back >= 1; --back)
        AddIt(u"ExcessDistributionCyovYr%1Amt"_s.arg(back), carried(a.soSchAExcessCO, year - back));
    AddIt(u"TotalExcessDistributionCyovAmt"_s, OrZero(a.ceA5ExcessDistCO));
    AddIt(u"CyovAppliedUnderdistriPYAmt"_s, OrZero(a.ceA5AppliedToPYCO));
    AddIt(u"CyovAppliedUnderdistrCPYAmt"_s, OrZero(a.ceA5AppliedToCYCO));
    AddIt(u"CarryoverPYNotAppliedAmt"_s, OrZero(a.ceA5AncientExcess));
    AddIt(u"ExcessDistributionCyovAmt"_s, OrZero(a.ceA5RemainderCO));
    AddIt(u"CYTotalAnnualDistributionsAmt"_s, OrZero(a.ceA5AnnualDistrib));
    AddIt(u"CYDistribAppUnderdistriPYAmt"_s, OrZero(a.ceA5AppliedToPY));
    AddIt(u"CYDistriAppDistributableAmt"_s, a.ceA5AppliedToCY);
    AddIt(u"ExcessDistributionAmt"_s, OrZero(a.ceA5Remainder));
    AddIt(u"RemainingUnderdistriPYAmt"_s, OrZero(a.ceA5Subtract2));
    AddIt(u"RemainingUnderdistriCYAmt"_s, OrZero(a.ceA5Subtract3));
    AddIt(u"ExcessDistriCyovToNextYrAmt"_s, OrZero(a.ceA5Add1));
    // Next year's columns: the excess of year 5 is the one four years back.
    for (int from = 5; from >= 1; --from)
        AddIt(u"ExcessFromYear%1Amt"_s.arg(from), carried(a.soSchAExcessCONY, year - from + 1));
    EndElement(u"DistributionAllocationsGrp"_s);
}

void TIRS990ScheduleA::AddNote(const QString& reference, const QString& key)
{
    // A note is added only when the notes schedule exists and holds an explanation for the key, so
    // a missing explanation adds nothing and is never an error here.
    TCalcSchedule* notes = Notes();
    if (!notes || !TProgramNote::HasExplanation(notes, key))
        return;
    // HTML in the note is turned into plain text with a space as the separator, and every note is
    // filed under the same Part VI group.
    AddExplanation(reference, TProgramNote(notes, key).HTMLToAscii(u" "_s), u"Form990ScheduleAPartVIGrp"_s);
}

void TIRS990ScheduleA::GenNotes()
{
    const TDm990SchA& a = SchA();
    // The notes follow the Part IV answers. Lines answered "N" or true add a note only when that
    // question's explanation exists.
    if (a.InputSchA4GetInUse()) {
        const QString sectionA = u"Part 4, Section A - "_s;
        // No compares the text with "N" exactly, so a blank answer never adds the note; only an
        // explicit "N" does.
        if (No(a.ceA4InGovDocs))
            AddNote(sectionA + u"Line 1"_s, u"A4InGovDocs"_s);
        if (IsTrue(a.ceA4NoStatus))
            AddNote(sectionA + u"Line 2"_s, u"A4NoStatus"_s);
        if (IsTrue(a.ceA4SuppC4)) {
            if (IsTrue(a.ceA4QualC4))
                AddNote(sectionA + u"Line 3b"_s, u"A4QualC4"_s);
            if (IsTrue(a.ceA4SuppExcl))
                AddNote(sectionA + u"Line 3c"_s, u"A4SuppExcl"_s);
        }
        if (IsTrue(a.ceA4Foreign)) {
            if (IsTrue(a.ceA4Ultimate))
                AddNote(sectionA + u"Line 4b"_s, u"A4Ultimate"_s);
            if (IsTrue(a.ceA4FrgnNonC3))
                AddNote(sectionA + u"Line 4c"_s, u"A4FrgnNonC3"_s);
        }
        if (IsTrue(a.ceA4CtrlByDisqual))
            AddNote(sectionA + u"Line 9a"_s, u"A4CtrlByDisqual"_s);
        if (IsTrue(a.ceA4DisqualInSupp))
            AddNote(sectionA + u"Line 9b"_s, u"A4DisqualInSupp"_s);
        if (IsTrue(a.ceA4DisqualBenefits))
            AddNote(sectionA + u"Line 9c"_s, u"A4DisqualBenefits"_s);
        if (IsTrue(a.ceA4HoldingRule))
            AddNote(sectionA + u"Line 10a"_s, u"A4HoldingRule"_s);
        if (IsTrue(a.ceA4ContribByPers) || IsTrue(a.ceA4ContribByFam) || IsTrue(a.ceA4ContribBy35))
            AddNote(sectionA + u"Line 11"_s, u"A4Contrib"_s);

        const QChar type = SupportType();
        if (type == u'1') {
            if (No(a.ceA4PowerToAppoint))
                AddNote(u"Part 4, Section B - Line 1"_s, u"A4PowerToAppoint"_s);
            if (IsTrue(a.ceA4OperateForBene))
                AddNote(u"Part 4, Section B - Line 2"_s, u"A4OperateForBene"_s);
        } else if (type == u'2') {
            if (No(a.ceA4DirectorsOnSupp))
                AddNote(u"Part 4, Section C - Line 1"_s, u"A4DirectorsOnSupp"_s);
        } else if (type == u'3' || type == u'4') {
            if (No(a.ceA4OffOnSuppOrg))
                AddNote(u"Part 4, Section D - Line 2"_s, u"A4OffOnSuppOrg"_s);
            if (IsTrue(a.ceA4VoiceInInvest))
                AddNote(u"Part 4, Section D - Line 3"_s, u"A4VoiceInInvest"_s);
        }
        // Section E notes are for type '3' only.
        if (type == u'3') {
            if (IsTrue(a.ceA4ExemptPurpose))
                AddNote(u"Part 4, Section E - Line 2a"_s, u"A4ExemptPurpose"_s);
            if (IsTrue(a.ceA4RealSuppOrg))
                AddNote(u"Part 4, Section E - Line 2b"_s, u"A4RealSuppOrg"_s);
            // This note has no condition of its own; it depends only on its explanation existing.
            AddNote(u"Part 4, Section E - Line 3a"_s, u"A4PowerToAppoint2"_s);
            if (IsTrue(a.ceA4ExerciseDirection))
                AddNote(u"Part 4, Section E - Line 3b"_s, u"A4ExerciseDirection"_s);
        }
    }
    // Part V notes follow the same gate as GenPart5's sections: the page is in use and the
    // integral-part test is not set.
    if (a.InputSchA5GetInUse() && !a.ceA51970Qualifier->AsBoolean()) {
        if (a.ceA5Discount->AsAmount() != 0)
            AddNote(u"Part 5, Section B - Line 1e"_s, u"A5Blockage"_s);
        if (a.ceA5Underdist->AsAmount() != 0)
            AddNote(u"Part 5, Section E - Line 2"_s, u"A5ReasonableCause"_s);
    }
}

// ------------------------------------------------------------------ checks

bool TIRS990ScheduleA::CheckForErrors()
{
    // Every check below adds to this one error object, and each part's OnPage call changes the
    // screen its entries are filed under.
    TErrorEntry& errors = *GetErrorObj();
    const TDm990SchA& a = SchA();
    CheckPart1(errors);
    if (a.InputSchA2GetInUse())
        CheckPart2(errors);
    if (a.InputSchA3GetInUse())
        CheckPart3(errors);
    // The Part IV type checks and the Part V checks run only when the status text is exactly
    // "Disqual".
    if (a.ceSchANonPriv->Text() == u"Disqual") {
        const QChar type = SupportType();
        if (QStringView(u"1234").contains(type))
            ErrorInPart4(errors);
        else
            errors.AddFatal(OnPage(errors, &TNDescriptors::InputSchA1), u"QoCheckBox10"_s,
                            u"When Schedule A, Part 1, line 12 is checked, line 12a, 12b, 12c, or 12d must also be "
                            u"checked"_s);
        // Type '4' needs the Part V page in use; the check runs whether or not the type passed
        // above.
        if (type == u'4' && !a.InputSchA5GetInUse())
            errors.AddFatal(OnPage(errors, &TNDescriptors::InputSchA1), u"QoCheckBox15"_s,
                            u"When Schedule A, Part 1, line 12d is checked, Schedule A, Part 5 must be in the return"_s);
        if (a.InputSchA5GetInUse() && !a.ceA51970Qualifier->AsBoolean())
            ErrorInPart5(errors);
    }
    // The result reflects every entry added by all the parts above, not only the last part
    // checked.
    return errors.HasErrors();
}

void TIRS990ScheduleA::CheckPart1(TErrorEntry& errors)
{
    const TDm990SchA& a = SchA();
    TQoformInfo* page = OnPage(errors, &TNDescriptors::InputSchA1);
    PrintThisPage(Page(&TNDescriptors::PrintSchA1));
    if (!ExactlyOne({1, 2, 3, 4, 5, 6, 7, 8, 59, 9, 10, 11}))
        errors.AddFatal(page, QString(),
                        u"You must identify the type of organization on Schedule A, Part 1, line 1 thru 12"_s);
    // Only the hospital city and state are required for "Research"; the hospital name is not
    // checked here.
    if (a.ceSchANonPriv->Text() == u"Research" && !AllHaveValues({a.ceA1HospitalCity, a.ceA1HospitalState}))
        errors.AddFatal(page, u"QoCheckBox3"_s,
                        u"When Schedule A, Part 1, Line 4 is checked, there must be a city and state associated with "
                        u"the hospital"_s);
    // The remaining checks concern the supporting organization and apply only when slot 11 is set.
    if (!Flag(11))
        return;
    if (!ExactlyOne({13, 14, 15, 16}))
        errors.AddWarning(page, u"QoCheckBox12"_s,
                          u"\"Type of supporting organization\" on Schedule A, Part 1, line 12 has not been "
                          u"identified"_s);
    TCalcSchedule* grid = a.soSchASupOrgDlg;
    // Each incomplete row gets its own warning, with the row number prefixed to the control name,
    // so the screen can point at that row.
    for (int row = 0; row < grid->RowCount(); ++row)
        if (!ValidSupportingOrg(row))
            errors.AddWarning(page, QString::number(row) + u",SEdit83"_s,
                              u"Supporting Organization information on Schedule A, Part 1, line 12g, for "_s +
                                  Cell(grid, row, u"NameSupportedOrg"_s) +
                                  u" must include \"Name\", \"EIN\", \"Org Type\", \"Listed in gov docs\", "
                                  u"\"Monetary support\", and \"Other Support\" in order to be reported"_s);
    // Fatal only when no row passes the test. Incomplete rows alone give the per-row warnings
    // above, plus this error when none is complete.
    if (TotalSupportedOrgsReported() == 0)
        errors.AddFatal(page, u"SEdit83"_s,
                        u"When Schedule A, Part 1, line 12e is checked, there must be at least one complete entry in "
                        u"the list of supported organizations (line 12g).  Incomplete entries will not be "
                        u"reported."_s);
    if (SlotEmpty(19))
        errors.AddFatal(page, u"SEdit83"_s,
                        u"When Schedule A, Part 1, line 12 is checked, line 12f, # of supported organizations, must "
                        u"have a value."_s);
}

void TIRS990ScheduleA::CheckPart2(TErrorEntry& errors)
{
    const TDm990SchA& a = SchA();
    TQoformInfo* page = OnPage(errors, &TNDescriptors::InputSchA2);
    // The year only picks the message wording for 990-EZ filers; the condition itself does not
    // depend on it.
    const int year = GetxmlReturn() ? GetxmlReturn()->ReturnYear() : 0;
    if (Contributions() > 0 && a.ceA2PubSupGiftGrantCurYr->AsAmount() == 0) {
        QString message;
        if (!IsEZ())
            message = u"Schedule A, Part 2, line 1 cannot be blank when Form 990, Part 8, line 1h, column A is "
                      u"non-zero, and Schedule A, Part 1, lines 5, 7, 8 or 9 is checked"_s;
        else if (year < 2021)
            message = u"Schedule A, Part 2, line 1 cannot be blank when Form 990-EZ, Part 1, line 1 is non-zero, "
                      u"and Schedule A, Part 1, lines 5, 7, 8 or 9 is checked"_s;
        else
            message = u"Schedule A, Part 2, line 1 cannot be blank when Form 990-EZ, Part 1, line 1 is non-zero, "
                      u"and Schedule A, Part 1, lines 5, 7, or 8 is checked"_s;
        errors.AddFatal(page, u"SEdit4"_s, message);
    }
    if (!Within(a.ceA2PubSupGiftGrantTot->AsAmount(),
                Sum({a.ceA2PubSupGiftGrantPrior4, a.ceA2PubSupGiftGrantPrior3, a.ceA2PubSupGiftGrantPrior2,
                     a.ceA2PubSupGiftGrantPrior1, a.ceA2PubSupGiftGrantCurYr}),
                1))
        errors.AddFatal(page, u"SEdit4"_s,
                        u"Schedule A, Part 2, line 1, Total, must equal the sum of all years on line 1 (plus or "
                        u"minus $1)"_s);
    if (a.ceA2PubSupTotL2->AsAmount() == 0)
        errors.AddFatal(page, u"SEdit25"_s,
                        u"Schedule A, Part 2, line 6, total, must have a value when Schedule A, Part 1, line 5, 7, "
                        u"or 8 is checked"_s);
    if (!Within(a.ceA2PubSupTotL2->AsAmount(),
                Sum({a.ceA2PubSupGiftGrantTot, a.ceA2PubSupTaxRevTot, a.ceA2PubSupValSVCTot}) -
                    a.ceA2ExceedsPers2Pct->AsAmount(),
                100))
        errors.AddFatal(page, u"SEdit25"_s,
                        u"Schedule A, Part 2, line 6, total, must equal the sum of the \"total amounts\" on line 1, "
                        u"2, && 3 less the \"total amount\" on line 5f (plus or minus 100)"_s);
    if (!Within(a.ceA2TotSupAll->AsAmount(),
                Sum({a.ceA2PubSupTot, a.ceA2TotSupGrosInc, a.ceA2TotSupNetInc, a.ceA2TotSupOthrInc}), 100))
        errors.AddFatal(page, u"SEdit52"_s,
                        u"Schedule A, Part 2, line 11, total, must equal the sum of lines 4, 8, 9, && 10 (plus or "
                        u"minus 100)"_s);
    // The current-year percentage may be empty only when the first-five-years box is checked.
    if (!a.ceA2FirstFiveTest->AsBoolean() && a.ceA2PublicSupCurYr->IsEmpty())
        errors.AddFatal(page, u"SEdit54"_s,
                        u"Schedule A, Part 2, line 14 must have a value when Schedule A, Part 1, line 5, 7, or 8 is "
                        u"checked and Schedule A, Part 2, line 13 is not checked"_s);
    // Only a warning: a ten-percent test answer in either year with no facts-and-circumstances
    // text.
    if ((IsTrue(a.ceA2TenPctTestStopCurYr) || IsTrue(a.ceA2TenPctTestStopPriorYr)) &&
        TProgramNote::GetXmlText(Notes(), u"SchAFactsAndCircum"_s).isEmpty())
        errors.AddWarning(page, u"SEdit55"_s,
                          u"Facts and Circumstances has not been answered on Schedule A, Part 2, line 17"_s);
}

void TIRS990ScheduleA::CheckPart3(TErrorEntry& errors)
{
    const TDm990SchA& a = SchA();
    TQoformInfo* page = OnPage(errors, &TNDescriptors::InputSchA3);
    const int year = GetxmlReturn() ? GetxmlReturn()->ReturnYear() : 0;
    // The status must be exactly "Charity"; it gates the contribution check and every check after
    // the early return below.
    const bool charity = a.ceSchANonPriv->Text() == u"Charity";
    if (!Within(a.ceA3GiftGrantRcvdTot->AsAmount(),
                Sum({a.ceA3GiftGrantRcvdPrYr4, a.ceA3GiftGrantRcvdPrYr3, a.ceA3GiftGrantRcvdPrYr2,
                     a.ceA3GiftGrantRcvdPrYr1, a.ceA3GiftGrantRcvdCurYr}),
                1))
        errors.AddFatal(page, u"SEdit4"_s,
                        u"Schedule A, Part 3, line 1, total, must equal the sum of all years on line 1 (plus or "
                        u"minus $1)"_s);
    // Part III asks for this year's gifts whenever the return reports any,
    // a negative figure included.
    if (Contributions() != 0 && charity && a.ceA3GiftGrantRcvdCurYr->AsAmount() == 0)
        errors.AddFatal(page, u"SEdit4"_s,
                        u"When "_s +
                            (IsEZ() ? u"Form 990-EZ, Part 1, Line 1"_s : u"Form 990, Part 8, Line 1h, col(a)"_s) +
                            (year < 2021 ? u" has a value and Schedule A, Part 1, line 11"_s
                                         : u" has a value and Schedule A, Part 1, line 10"_s) +
                            u" is checked, then Schedule A, Part 3, line 1, col(e) (current year)"_s +
                            u" must have a value"_s);
    if (a.ceA3PublicSupTotal->IsEmpty())
        errors.AddFatal(page, u"SEdit47"_s,
                        u"Schedule A, Part 3, line 8, total, must have a value when Schedule A, Part 1, line 10 is "
                        u"checked"_s);
    if (!Within(a.ceA3PublicSupTotal->AsAmount(),
                Sum({a.ceA3GiftGrantRcvdTot, a.ceA3GrosRcptRelTxExmpTot, a.ceA3GrosRcptActTot, a.ceA3TxRevLvyTot,
                     a.ceA3ValSvcNoChTot}) -
                    a.ceA3AmtFrDisqualPersTot->AsAmount() - a.ceA3AmtsInclExceedTot->AsAmount(),
                100))
        errors.AddFatal(page, u"SEdit47"_s,
                        u"Schedule A, Part 3, line 8, total must equal the sum of lines 1, 2, 3, 4 && 5 less line 7c "
                        u"(plus or minus 100)"_s);
    if (!charity)
        return;
    // The totals list uses the element names exactly as the schedule declares them.
    if (!Within(a.ceA3TotalSupTot->AsAmount(),
                Sum({a.ceAA3PubSupTot, a.ceA3TSGrosIncomeTot, a.ceA3TSUnrelBusTxIncTot, a.ceA3ceA3TSNetIncFrBusTot,
                     a.ceA3ceA3TSOtherIncTot}),
                100))
        errors.AddFatal(page, u"SEdit90"_s,
                        u"Schedule A, Part 3, line 13, total, must equal the sum of lines 9, 10c, 11 && 12 (plus or "
                        u"minus 100)"_s);
    if (!a.ceA3First5StopTest->AsBoolean() && (a.ceA3PubSupPctCurYr->IsEmpty() || a.ceA3PubSupInvPctCurYr->IsEmpty()))
        errors.AddFatal(page, u"SEdit94"_s,
                        u"Schedule A, Part 3, line 15 and 17 must have values when Schedule A, Part 1, line 10 is "
                        u"checked and Schedule A, Part 3, line 14 is not checked"_s);
}

void TIRS990ScheduleA::ErrorInPart4(TErrorEntry& errors)
{
    const TDm990SchA& a = SchA();
    // Part IV checks need the Part IV page in use; without it, no Part IV entry is added, even for
    // a valid type.
    if (!a.InputSchA4GetInUse())
        return;
    TQoformInfo* page = OnPage(errors, &TNDescriptors::InputSchA4);
    const QChar t = SupportType();
    // Types '1' and '2' alone must answer the follow-up lines of 4 and 5. Types '3' and '4' are
    // excused from them.
    const bool type1or2 = t == u'1' || t == u'2';
    // Adds a fatal on this part's page under the given control only when its condition holds, so
    // every line below reads as a condition followed by its message.
    const auto fatal = [&](bool when, const char16_t* control, const QString& message) {
        if (when)
            errors.AddFatal(page, QString::fromUtf16(control), message);
    };

    // Slots 1 to 6 in Section A are read from the PrintSchA4 page and must follow this print.
    PrintThisPage(Page(&TNDescriptors::PrintSchA4));
    fatal(a.ceA4InGovDocs->IsEmpty(), u"cb1Y", u"Schedule A, Part 4, Line 1 must be answered"_s);
    fatal(a.ceA4NoStatus->IsEmpty(), u"cb2Y", u"Schedule A, Part 4, Line 2 must be answered"_s);
    fatal(a.ceA4SuppC4->IsEmpty(), u"cb3aY", u"Schedule A, Part 4, Line 3a must be answered"_s);
    fatal(IsTrue(a.ceA4SuppC4) && (SlotEmpty(1) || SlotEmpty(2)), u"cb3bY",
          u"When Schedule A, Part 4, line 3a is checked \"Yes\", line 3b and line 3c must also be answered"_s);
    fatal(a.ceA4Foreign->IsEmpty(), u"cb4aY", u"Schedule A, Part 4, Section A, Line 4a must be answered"_s);
    fatal(type1or2 && IsTrue(a.ceA4Foreign) && (SlotEmpty(3) || SlotEmpty(4)), u"cb4bY",
          u"When Schedule A, Part 4, Section A, line 4a is checked \"Yes\", all type 1 and type 2 organizations "
          u"must answer line 4b and line 4c as well"_s);
    fatal(a.ceA4ChgInSupp->IsEmpty(), u"cb5aY", u"Schedule A, Part 4, Section A, Line 5a must be answered"_s);
    fatal(IsTrue(a.ceA4ChgInSupp) && type1or2 && SlotEmpty(6), u"cb5bY",
          u"When Schedule A, Part 4, Section A, line 5a is checked \"Yes\", all type 1 and type 2 organizations "
          u"must answer line 5b as well"_s);
    fatal(a.ceA4SupportForOth->IsEmpty(), u"cb6Y", u"Schedule A, Part 4, Section A, Line 6 must be answered"_s);
    fatal(a.ceA4GrantToContrib->IsEmpty(), u"cb7Y", u"Schedule A, Part 4, Section A, Line 7 must be answered"_s);
    fatal(a.ceA4LoanToDisqual->IsEmpty(), u"cb8Y", u"Schedule A, Part 4, Section A, Line 8 must be answered"_s);
    fatal(!AllHaveValues({a.ceA4CtrlByDisqual, a.ceA4DisqualInSupp, a.ceA4DisqualBenefits}), u"cb9aY",
          u"Schedule A, Part 4, Section A, Line 9a, 9b and 9c must all be answered"_s);
    fatal(a.ceA4HoldingRule->IsEmpty(), u"cb10aY", u"Schedule A, Part 4, Section A, Line 10a must be answered"_s);
    fatal(IsTrue(a.ceA4HoldingRule) && SlotEmpty(5), u"cb10aY",
          u"When Schedule A, Part 4, Section A, line 10a is checked \"Yes\", line 10b must also be answered"_s);
    fatal(!AllHaveValues({a.ceA4ContribByPers, a.ceA4ContribByFam, a.ceA4ContribBy35}), u"cb11aY",
          u"Schedule A, Part 4, Section A, Line 11a, 11b and 11c must all be answered"_s);

    // From here, slot numbers refer to the PrintSchA5 page, the same reuse as in GenPart4. For
    // example, slot 3 is now the Section C answer.
    PrintThisPage(Page(&TNDescriptors::PrintSchA5));
    fatal(t == u'1' && (SlotEmpty(1) || SlotEmpty(2)), u"cbB1Y",
          u"All questions must be answered in Schedule A, Part 4, Section B when Schedule A, Part 1, line 12a is "
          u"checked"_s);
    fatal(t == u'2' && SlotEmpty(3), u"cbC1Y",
          u"Schedule A, Part 4, Section C must be answered when Schedule A, Part 1, line 12b is checked"_s);
    // Types '3' and '4' both need all three Section D slots, matching the shared group GenPart4
    // writes.
    fatal((t == u'3' || t == u'4') && (SlotEmpty(4) || SlotEmpty(5) || SlotEmpty(6)), u"cbD1Y",
          u"All questions must be answered in Schedule A, Part 4, Section D when Schedule A, Part 1, line 12c is "
          u"checked"_s);
    // Section E follow-ups depend on the letter in slot 7: "A" needs slots 8 and 9, and "B" needs
    // slots 10 and 11. "C", or any other letter, needs none.
    fatal(t == u'3' && SlotText(7) == u"A" && (SlotEmpty(8) || SlotEmpty(9)), u"cbE2aY",
          u"When Schedule A, Part 4, Section E, Line 1a is checked, line 2a and 2b must be answered"_s);
    fatal(t == u'3' && SlotText(7) == u"B" && (SlotEmpty(10) || SlotEmpty(11)), u"cbE3aY",
          u"When Schedule A, Part 4, Section E, Line 1b is checked, line 3a and 3b must be answered"_s);
}

void TIRS990ScheduleA::ErrorInPart5(TErrorEntry& errors)
{
    const TDm990SchA& a = SchA();
    TQoformInfo* page = OnPage(errors, &TNDescriptors::InputSchA5);
    // True only when none of the listed slots is empty; the empty-slot test treats a missing slot
    // as empty.
    const auto filled = [](std::initializer_list<int> slots) {
        return std::none_of(slots.begin(), slots.end(), SlotEmpty);
    };

    PrintThisPage(Page(&TNDescriptors::PrintSchA6));
    // The prior-year slots only get a warning, because GenPart5 writes them through OrZero as 0.
    if (!filled({1, 3, 5, 9, 11, 13}))
        errors.AddWarning(page, u"SEdit1"_s,
                          u"All prior year values without entries on Schedule A, Part 5, Section A will be reported "
                          u"as zeros"_s);
    if (!filled({17, 19, 21, 25, 29}) || a.ceA5Discount->IsEmpty())
        errors.AddWarning(page, u"SEdit19"_s,
                          u"Line 1e and all prior year values without entries on Schedule A, Part 5, Section B will "
                          u"be reported as zeros"_s);
    // Full 64-bit amounts: a line 2 beyond the range of an int must still
    // compare equal to itself.
    const qint64 greater = std::max(AmountOf(SlotText(40)), AmountOf(SlotText(41)));
    if (AmountOf(SlotText(42)) != greater)
        errors.AddFatal(page, u"SEdit63"_s,
                        u"Schedule A, Part 5, Section C, Line 4 must be equal to the greater of line 2 or line 3"_s);
    if (SlotEmpty(43))
        errors.AddWarning(page, u"SEdit63"_s, u"Schedule A, Part 5, Section C, Line 5 will be reported as a zero"_s);

    const std::initializer_list<const ICalcElement*> sectionD = {
        a.ceA5PaidToSuppOrg, a.ceA5PaidForSuppOrg, a.ceA5AdminExp,    a.ceA5PaidExemptUse,
        a.ceA5SetAside,      a.ceA5OthDistrib,     a.ceA5AttentiveOrg};
    // Some but not all Section D values is a warning, since the blanks are written as zeros. None
    // at all with a positive distributable amount is fatal, and it is reported with the message
    // alone, not a page or control.
    if (HasValues(sectionD) && !AllHaveValues(sectionD))
        errors.AddWarning(page, u"SEdit1"_s,
                          u"All values without entries on Schedule A, Part 5, Section D will be reported as zeros"_s);
    else if (!HasValues(sectionD) && a.ceA5Distrib->AsAmount() > 0)
        errors.AddFatal(u"Schedule A, Part 5, Section D must be filled out when there is a distributable amount on "
                        u"Part 5, Section C"_s);
    // Uses the same test as GenPart5 for whether Section E is written, so this warning only
    // appears when the section will be in the XML.
    if (NeedsPart5SectionE() &&
        !AllHaveValues({a.ceA5Underdist, a.ceA5ExcessDistCO, a.ceA5AppliedToPYCO, a.ceA5AppliedToCYCO,
                        a.ceA5AppliedToPY, a.ceA5AppliedToCY, a.ceA5Remainder, a.ceA5Subtract2, a.ceA5Subtract3,
                        a.ceA5Add1}))
        errors.AddWarning(page, u"SEdit1"_s,
                          u"All values without entries on Schedule A, Part 5, Section E will be reported as zeros"_s);
}
