// The print events of the Form 990 pages, the Part VII continuation pages
// and the signature block the signed pages of the family share.
//
// A print page reads numbered slots of the common data module for whatever
// is not a plain element of the return: values chosen by exempt status,
// closed-up address lines, table rows spread over the form's lines,
// differences and the Schedule O boxes. The slots are shared by every page of
// every module, so an event starts from empty slots and a page's values hold
// only until the next page is prepared.
#include "modules/exempt/core/DmNCalc.h"

#include "host/app/DmCommon.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/efile/Xml990Common.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/print/NSchOFrom.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/print/ProgramServiceText.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PrintSlots;

namespace {


// The cell of a table row, none when the row is not there: a line the
// return has no row for prints empty.
ICalcElement* CellOrNull(TCalcSchedule* table, int row, QStringView column)
{
    return row < table->RowCount() ? table->GetSchItem(row, column) : nullptr;
}

// The mission: the "Purpose" note of the federal forms' notes, laid into the
// slots; when it does not fit, Schedule O carries it.
void PrintMission(std::initializer_list<int> numbers, int width, const QString& overflow)
{
    QList<ICalcElement*> formSlots;
    for (int n : numbers)
        formSlots << Slot(n);
    TProgramNote(DmFed ? DmFed->soNotes : nullptr, u"Purpose"_s).PrintOnForm(formSlots, width, overflow);
}

}  // namespace

// ---------------------------------------------------------------- page 1

void TDmNClc::PrintAddressLines()
{
    const bool foreign = ceGenState->Text() == u"OC";
    const QString cityLine = foreign ? cpz(ceGenCity->Text(), ceGenForeignProvince->Text(), ceGenForeignZip->Text())
                                     : GetCityLine();
    int slot = 1;
    for (const QString& line : {ceGenName2->Text(), ceGenAddr->Text(), cityLine})
        if (!IsBlank(line))
            Put(slot++, line.trimmed());
    if (foreign)
        Put(16, u"Ctry: "_s + CountryCodeToName(ceGenForeignCountry->Text()));
}

void TDmNClc::PrintFYBeginYear()
{
    if (cePg1FYBegin->IsEmpty())
        return;
    if (const QDate begin = ceFYBegin->AsDate(); begin.isValid())
        Put(FYBeginYearSlot, QString::number(begin.year()));
}

void TDmNClc::PrintPage1Print(TQoformInfo*)
{
    Common().ClearPrintElements();
    PrintAddressLines();
    PrintFYBeginYear();
    // The number goes with the "501(c) ( )" box only; a 501(c)(3) has a box
    // of its own.
    const QString status = ExemptStatus();
    if (IsOther501c(status))
        Put(4, Sec501cNumber(status));
    Put(6, ceGenGroupRet);
    if (Slot(6)->AsBoolean())
        Put(8, ceGenAffilIncl);
    if (ceGenOfficerState->Text() != u"OC") {
        Put(7, csz(ceGenOfficerCity->Text(), ceGenOfficerState->Text(), ceGenOfficerZip->Text()));
    } else {
        Put(7, cpz(ceGenOfficerCity->Text(), ceGenOfficerProvince->Text(), ceGenOfficerForZip->Text()));
        Put(17, u"Ctry: "_s + CountryCodeToName(ceGenOfficerCountry->Text()));
    }
    Put(9, ceGenStateOrCountry->Text() == u"Country" ? ceGenDomicileCountry : ceGenDomicileState);
    Put(11, ceGrossReceiptsClc);
    PrintMission({12, 13, 14}, 64, u"See Attached"_s);
    FillInSignatureArea();
}

// ---------------------------------------------------------------- page 2: Part III

void TDmNClc::PrintPage2Print(TQoformInfo*)
{
    Common().ClearPrintElements();
    PutFlag(57, SchOFrom.testFlag(opPart3));
    PrintMission({1, 2, 3, 4}, 64, u"See Attached"_s);

    // Only these organizations report amounts per program service; the
    // trust has no revenue column.
    const bool amounts = IsC3() || IsC4() || Is4947();
    const bool revenue = amounts && !Is4947();
    // 64-bit sums: the programs of a large organization pass what 32 bits hold.
    qint64 expenses = 0, grants = 0, revenues = 0;
    struct TGroup {
        int Expenses, Grants, Revenue, FirstLine;
    };
    constexpr TGroup groups[] = {{6, 7, 8, 9}, {22, 23, 24, 25}, {38, 39, 40, 41}};
    TCalcSchedule* programs = sopsaExemptPurpose;
    for (int row = 0; row < int(std::size(groups)) && row < programs->RowCount(); ++row) {
        const TGroup& g = groups[row];
        const auto write = [&](int slot, QStringView column, qint64& sum) {
            const ICalcElement* cell = programs->GetSchItem(row, column);
            Put(slot, cell);
            AddAmount(sum, cell->AsAmount(), cell);
        };
        if (amounts) {
            write(g.Expenses, u"Expense", expenses);
            write(g.Grants, u"Grants", grants);
            if (revenue)
                write(g.Revenue, u"Revenue", revenues);
        }
        // The service's name heads its lines; achievements past the room
        // left under it are marked, and Schedule O prints them all.
        int line = g.FirstLine;
        const QStringList name = ProgramServiceText::NameLines(programs, row);
        for (qsizetype i = 0; i < name.size() && i < ProgramServiceText::LinesOnForm - 1; ++i)
            Put(line++, name[i]);
        TCalcSchedule* lines = ProgramServiceText::Achievements(programs, row);
        if (lines->RowCount() > ProgramServiceText::AchievementRoom(programs, row)) {
            Put(line, u"Attached"_s);
        } else {
            for (int i = 0; i < lines->RowCount(); ++i)
                Put(line + i, lines->GetSchItem(i, u"Line"));
        }
    }
    if (amounts) {
        PutAmount(53, SumAmounts(cepsaExemptPurposeTotExp->AsAmount(), -expenses, cepsaExemptPurposeTotExp));
        PutAmount(54, SumAmounts(cepsaExemptPurposeTotGrt->AsAmount(), -grants, cepsaExemptPurposeTotGrt));
        PutAmount(55, SumAmounts(cepsaExemptPurposeTotRev->AsAmount(), -revenues, cepsaExemptPurposeTotRev));
        Put(56, cepsaExemptPurpose);
    }
}

// ---------------------------------------------------------------- pages 3 and 4: Part IV

void TDmNClc::PrintPage3Print(TQoformInfo*)
{
    Common().ClearPrintElements();
    if (cersIsC3or4947->AsBoolean())
        Put(1, cersLobby);
    const QString status = ExemptStatus();
    if (status != u"501(c)(4)" && status != u"501(c)(5)" && status != u"501(c)(6)")
        Put(2, u"N"_s);
    else
        Put(2, cersSec6033);
    if (cersHospital->AsBoolean())
        Put(8, cersHospitalFinan);
}

void TDmNClc::PrintPage4Print(TQoformInfo*)
{
    Common().ClearPrintElements();
    if (cersExemptBonds->AsBoolean()) {
        Put(3, cersInvestBonds);
        Put(4, cersEscrow);
        Put(5, cersOnBehalfOf);
    }
    const QString status = ExemptStatus();
    if (cersIsC3or4947->AsBoolean() || status == u"501(c)(4)" || status == u"501(c)(29)") {
        Put(6, cersExcessBenefitCurrent);
        Put(7, cersExcessBenefitPrior);
    }
    if (cersIsC3or4947->AsBoolean())
        Put(1, cersExemptNonChar);
    PutFlag(22, SchOFrom.testFlag(opPart5));
}

// ---------------------------------------------------------------- page 5: Part V

void TDmNClc::PrintPage5Print(TQoformInfo*)
{
    Common().ClearPrintElements();
    // A follow-up answer prints only under the question it follows.
    if (ceifW2Emp->AsAmount() > 0)
        Put(1, ceifFiledEmploymentReturns);
    if (ceifUnrelatedBusIncome->AsBoolean())
        Put(2, ceifFiled990ThisYear);
    if (ceifForeignAuthority->AsBoolean())
        Put(3, ceifForeignCountry);
    if (ceifProhibTaxShelter->AsBoolean() || ceifProhibOrgNotified->AsBoolean())
        Put(4, ceif8886T);
    if (ceifNonDeducContrib->AsBoolean())
        Put(5, ceifStateNonDeduc);
    if (ceifGoodsAndServices->AsBoolean())
        Put(6, ceifDonorNotified);
    if (ceifForm8282->AsBoolean())
        Put(7, ceifNumOf8282s);

    const QString status = ExemptStatus();
    if (status == u"501(c)(3)") {
        Put(8, ceifExcessBusHoldings);
        Put(9, ceifAnyTaxableDist);
        Put(10, ceifDistToDonor);
    }
    if (status == u"501(c)(7)") {
        Put(11, ceifInitiationFees);
        Put(12, ceifGrossReceipts);
    }
    if (status == u"501(c)(12)") {
        Put(13, ceifGrossIncomeSH);
        Put(14, ceifGrossIncomeOther);
    }
    if (status == u"4947(a)(1)") {
        Put(15, ceif990InLieuOf1041);
        if (ceif990InLieuOf1041->AsBoolean())
            Put(16, ceifExemptInterest);
    }
    if (status == u"501(c)(29)") {
        Put(17, ce990LicSts);
        Put(18, ce990LicStsRsrvAmt);
        Put(19, ce990LicStsRsrvOnHand);
    }
    Put(20, ce990IndoorTan);
    Put(21, ce990IndoorTan720);
    if (ReturnYear() > 2020 && status == u"501(c)(21)")
        Put(22, ce990Sec4951);
}

// ---------------------------------------------------------------- page 6: Part VI

void TDmNClc::PrintPage6Print(TQoformInfo*)
{
    Common().ClearPrintElements();
    PutFlag(7, SchOFrom.testFlag(opPart6));
    if (cegvHasAffil->AsBoolean())
        Put(1, cegvHasAffilPolicy);
    if (ceplConflictOfInterest->AsBoolean()) {
        Put(2, ceplAnnualEmpDisclosure);
        Put(3, ceplMonitorCompliance);
    }
    if (ceplJointVenture->AsBoolean())
        Put(4, ceplJointVenturePolicy);

    // A ZIP or telephone typed as its mask alone is no entry.
    QString mask = cedsBooksZip->Text() + cedsBooksPhone->Text();
    mask.remove(u'(');
    mask.remove(u')');
    mask.remove(u'-');
    if (!IsBlank(cedsBooksName->Text() + cedsBooksAddress->Text() + cedsBooksCity->Text() + mask))
        Put(5, u"See schedule"_s);
    if (!cedsHasMultipleStates->IsEmpty())
        Put(6, cedsHasMultipleStates->AsBoolean() ? cedsMultipleStates : cedsSingleState);

    // The page binds the Part VI Schedule O box itself: an answer that
    // Schedule O must explain ticks it (as the recalculation does).
    ce990part6SchOcb->SetBoolean(Part6ExplainedOnSchO());
}

// ---------------------------------------------------------------- pages 7, 8 and the continuation pages: Part VII

void TDmNClc::PrintEmpComp(int StartNum, int recsOnPage, int Last)
{
    const int count = soEmpComp->RowCount();
    if (Last == -1)
        Last = std::min(count - 1, StartNum + recsOnPage - 1);
    Last = std::min(Last, count - 1);
    static const QStringView columns[] = {u"Name",   u"Title",  u"AvgHrs",   u"Director",    u"InstTrustee",
                                          u"Officer", u"KeyEmp", u"BigBucks", u"Former",      u"Comp",
                                          u"RelatedComp", u"OtherComp"};
    for (int person = std::max(StartNum, 0); person <= Last; ++person) {
        const int line = person - StartNum;
        const int base = 12 * line;
        for (int c = 0; c < int(std::size(columns)); ++c)
            Put(base + 1 + c, soEmpComp->GetSchItem(person, columns[c]));
        Put(241 + line, soEmpComp->GetSchItem(person, u"RelOrgHrs"));
    }
}

void TDmNClc::PrintPage7Print(TQoformInfo*)
{
    Common().ClearPrintElements();
    PutFlag(193, SchOFrom.testFlag(opPart7));
    PrintEmpComp(0, 14, -1);
}

void TDmNClc::PrintPage8Print(TQoformInfo*)
{
    Common().ClearPrintElements();
    PrintEmpComp(14, 11, -1);

    // Line 1b: the persons on the form; line 1c: those on continuation sheets.
    qint64 comp = 0, related = 0, other = 0;
    const int onForm = std::min(soEmpComp->RowCount(), 25);
    for (int person = 0; person < onForm; ++person) {
        for (auto [column, sum] : {std::pair{u"Comp", &comp}, std::pair{u"RelatedComp", &related},
                                   std::pair{u"OtherComp", &other}}) {
            const ICalcElement* cell = soEmpComp->GetSchItem(person, column);
            AddAmount(*sum, cell->AsAmount(), cell);
        }
    }
    PutAmount(145, comp);
    PutAmount(146, related);
    PutAmount(147, other);
    PutAmount(148, SumAmounts(ceecTotComp->AsAmount(), -comp, ceecTotComp));
    PutAmount(149, SumAmounts(ceecTotRelatedComp->AsAmount(), -related, ceecTotRelatedComp));
    PutAmount(150, SumAmounts(ceecTotOtherComp->AsAmount(), -other, ceecTotOtherComp));
    PutAmount(205, SumAmounts(ceecOver100Gclc->AsAmount(), ceecOver100GOth->AsAmount(), ceecOver100GOth));
    PutAmount(206, SumAmounts(ceccOver100Gclc->AsAmount(), ceccOver100GOth->AsAmount(), ceccOver100GOth));
    PrintContractor();
}

void TDmNClc::PrintContractor()
{
    // The form has five lines; Schedule O lists them all.
    const int rows = std::min(soContractor->RowCount(), 5);
    for (int row = 0; row < rows; ++row) {
        Put(207 + 3 * row, soContractor->GetSchItem(row, u"Name"));
        Put(208 + 3 * row, soContractor->GetSchItem(row, u"Services"));
        Put(209 + 3 * row, soContractor->GetSchItem(row, u"Comp"));
    }
    if (soContractor->RowCount() > 0) {
        Put(222, u"Complete info"_s);
        Put(223, u"is attached"_s);
    }
}

void TDmNClc::PrintSchJ2Print(TQoformInfo* Sender)
{
    Common().ClearPrintElements();
    PrintEmpComp(Sender ? Sender->PageParam : 25, 20, -1);
}

void TDmNClc::PrintPrepareEmpComp()
{
    TfiList& list = TfiList::GetInstance();
    const int count = soEmpComp->RowCount();
    int page = 1;
    for (int start = 25; start < count; start += 20, ++page) {
        auto* info = new TQoformInfo(NForms);
        info->Kind = pkForm;
        info->Description = u"Sch J-2 p"_s + QString::number(page);
        info->PageForm = u"TFmNz990J2_12"_s;
        info->PageParam = start;
        // The list may keep the page after the return is gone: ask for the
        // data module and the descriptors when the page is printed.
        info->OnPrint = [](TQoformInfo* sender) {
            if (DmNClc)
                DmNClc->PrintSchJ2Print(sender);
        };
        info->OnGetLinkForm = [](TQoformInfo*) -> TQoformInfo* {
            TQoformInfo* page7 = NForms ? NForms->PrintPage7 : nullptr;
            return page7 && page7->OnGetLinkForm ? page7->OnGetLinkForm(page7) : nullptr;
        };
        list.AddTemp(info);
    }
    list.AddTempToList();
}

// ---------------------------------------------------------------- page 9: Part VIII

void TDmNClc::PrintPage9Print(TQoformInfo*)
{
    Common().ClearPrintElements();
    static const QStringView columns[] = {u"Description", u"BusCode", u"Total", u"Rl", u"Un", u"Ex"};
    const auto rows = [](TCalcSchedule* table, int first, int lines) {
        for (int row = 0; row < lines && row < table->RowCount(); ++row)
            for (int c = 0; c < 6; ++c)
                Put(first + 6 * row + c, table->GetSchItem(row, columns[c]));
    };
    rows(soPrgSrvRev, 1, 5);
    rows(soMiscRev, 31, 3);
}

// ---------------------------------------------------------------- page 10: Part IX

namespace {

// The slots of a functional-expense line for columns (A) to (D); 0 where
// the form has no box.
struct TExpenseLineSlots {
    const char16_t* Field;
    int Slots[4];
};

constexpr TExpenseLineSlots ExpenseLines[] = {
    {u"GrantsInUS", {1, 2, 0, 0}},         {u"GrantsToInd", {3, 4, 0, 0}},
    {u"GrantsForeign", {5, 6, 0, 0}},      {u"Benefits", {7, 8, 0, 0}},
    {u"OfficerComp", {11, 12, 13, 14}},    {u"DisqualComp", {15, 16, 17, 18}},
    {u"OtherSalaries", {19, 20, 21, 22}},  {u"PensionContrib", {23, 24, 25, 26}},
    {u"OtherBenefits", {27, 28, 29, 30}},  {u"PayrollTax", {31, 32, 33, 34}},
    {u"FeesForServices", {35, 36, 37, 38}}, {u"Mgt", {39, 40, 41, 42}},
    {u"Legal", {43, 44, 45, 46}},          {u"Accounting", {47, 48, 49, 50}},
    {u"Lobbying", {51, 52, 53, 54}},       {u"Fundraising", {55, 0, 0, 56}},
    {u"InvMgt", {57, 58, 59, 60}},         {u"OtherFees", {61, 62, 63, 64}},
    {u"Advertising", {65, 66, 67, 68}},    {u"OfficeExpense", {69, 70, 71, 72}},
    {u"InformationTech", {73, 74, 75, 76}}, {u"Royalties", {77, 78, 79, 80}},
    {u"Occupancy", {81, 82, 83, 84}},      {u"Travel", {85, 86, 87, 88}},
    {u"FedEmpTravel", {93, 94, 95, 96}},   {u"Conferences", {97, 98, 99, 100}},
    {u"Interest", {101, 102, 103, 104}},   {u"AffiliatePayments", {105, 106, 107, 108}},
    {u"Depreciation", {109, 110, 111, 112}}, {u"Insurance", {113, 114, 115, 116}},
    {u"Total", {146, 147, 148, 149}},
};

}  // namespace

void TDmNClc::PrintPage10Print(TQoformInfo*)
{
    Common().ClearPrintElements();
    // Only these organizations split their expenses into the four columns.
    const int columns = c3() ? 4 : 1;
    const auto line = [&](const TExpenseLineSlots& l) {
        for (int col = 0; col < columns; ++col)
            if (l.Slots[col] > 0)
                if (const ICalcElement* cell = CellOrNull(soFuncExp, col, l.Field))
                    Put(l.Slots[col], cell);
    };
    for (const TExpenseLineSlots& l : ExpenseLines)
        line(l);
    if (ReturnYear() <= 2022 || ceFuncExpEducCampaign->AsBoolean())
        line({u"JointCosts", {151, 152, 153, 154}});

    // Lines 24a-24d; line 24e is the rest of the other expenses.
    static const QStringView amountColumns[] = {u"Total", u"PrgSrv", u"Mgt", u"FundRaise"};
    qint64 sums[4] = {};
    for (int row = 0; row < 4 && row < soOthExp->RowCount(); ++row) {
        const int base = 117 + 5 * row;
        Put(base, soOthExp->GetSchItem(row, u"Desc"));
        for (int col = 0; col < columns; ++col) {
            const ICalcElement* cell = soOthExp->GetSchItem(row, amountColumns[col]);
            Put(base + 1 + col, cell);
            AddAmount(sums[col], cell->AsAmount(), cell);
        }
    }
    for (int col = 0; col < columns; ++col) {
        const ICalcElement* other = CellOrNull(soFuncExp, col, u"Other");
        PutAmount(138 + col, SumAmounts(other ? other->AsAmount() : 0, -sums[col], other));
    }
    Put(150, ceFuncExpSOP982);
    // All other expenses above a tenth of the total need Schedule O.
    PutFlag(155, Slot(138)->AsAmount() > RoundIt(double(Slot(146)->AsAmount()) * 0.1));
}

// ---------------------------------------------------------------- pages 11 and 12: Parts X to XII

void TDmNClc::PrintPage11Print(TQoformInfo*)
{
    Common().ClearPrintElements();
    PrintBalanceSheet();
}

void TDmNClc::PrintBalanceSheet()
{
    PutFlag(1, SchOFrom.testFlag(opPart10));
    if (ce3IVSFAS117->AsBoolean()) {
        Put(3, cebsNetwoDonorA);
        Put(4, cebsNetwoDonorB);
        Put(5, cebsNetwDonorA);
        Put(6, cebsNetwDonorB);
    } else {
        Put(9, ce3IVStockA);
        Put(10, ce3IVStockB);
        Put(11, ce3IVPaidInSurplusA);
        Put(12, ce3IVPaidInSurplusB);
        Put(13, ce3IVRetainedEarningsA);
        Put(14, ce3IVRetainedEarningsB);
    }
}

void TDmNClc::PrintPage12Print(TQoformInfo*)
{
    Common().ClearPrintElements();
    PrintFinancialStatements();
}

void TDmNClc::PrintFinancialStatements()
{
    PutFlag(1, SchOFrom.testFlag(opPart11));
    PutFlag(2, SchOFrom.testFlag(opPart12));
    if (ceGenMeth->Text() == u"O")
        Put(15, ceGenMethOther);
    Put(20, cefsReviewedByAccountant);
    Put(21, cefsAuditedByAccountant);
    const bool reviewed = cefsReviewedByAccountant->AsBoolean();
    const bool audited = cefsAuditedByAccountant->AsBoolean();
    if (reviewed || audited) {
        Put(16, cefsCommitteeOverseesAudit);
        if (reviewed)
            Put(18, cefsIssuedBasis);
        if (audited)
            Put(19, cefsIssuedBasis2);
    }
    if (cefsAuditRequired->AsBoolean())
        Put(17, cefsUnderwentAudit);
}

// ---------------------------------------------------------------- the signature block

void TDmNClc::FillInSignatureArea()
{
    TDmCommon& common = Common();
    const QString officer = ceGenSigningOfficer->Text();
    const QString title = ceGenSigningOfficerTitle->Text();
    if (!IsBlank(officer + title))
        Put(161, officer + u" ("_s + title + u')');
    // A self-prepared return leaves the paid preparer's part blank, as the
    // e-file leaves out the preparer: the signed-in preparer did not prepare it.
    if (!common.cePrintPreparer->AsBoolean() || !NamesPaidPreparer())
        return;
    if (common.cePrintSignDate->AsBoolean())
        Put(153, common.cePrintDate);

    Put(154, common.ceFirmName->Text());
    Put(155, common.ceFirmAddr->Text());
    Put(156, common.ceFirmCity->Text());
    Put(157, ceGenSelfEmployed);
    Put(158, ceGenPrepSSN->Text().trimmed());
    const QString ein = common.ceFirmEIN->Text();
    if (!IsBlank(QString(ein).remove(u'-')))
        Put(159, ein);
    if (!common.ceFirmPhone->IsEmpty())
        Put(160, common.ceFirmPhone);
    Put(162, ceGenIRSDiscuss);

    common.PutPreparerName(common.cePrepName->Text(), 163, 164, 165);
}
