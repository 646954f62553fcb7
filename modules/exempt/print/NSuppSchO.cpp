/*
 * Builds and prints the Schedule O statement pages of a Form 990 or 990-EZ return, and sets the
 * two global boxes that say which Parts of the form have a response there.
 * TSuppSchSchO::PrintAllPages fills a TSchOSupp list with one printer per statement kind, either
 * the 990-EZ kinds 0 to 16 or the Form 990 kinds 17 to 52, then the "IRS Reg" notes at kind 53. It
 * recomputes the boxes and then prints the list. SetSchOFrom and SetSchOFromEZ repeat the setup
 * conditions, adding NoteNeeded and row tests, so a checked box matches a statement that prints.
 * TSchOSupp swaps in the SchODescriptions heading of each kind that has one.
 */
#include "modules/exempt/print/NSuppSchO.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/print/NSchOFrom.h"
#include "modules/exempt/print/NSuppPrinters.h"
#include "modules/exempt/print/PrintAnswers.h"
#include "modules/exempt/print/PrintNotes.h"
#include "modules/exempt/print/ProgramServiceText.h"
#include "modules/exempt/print/SuppSchPages.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Kind 53 is the "IRS Reg" note group, set up after every form kind. The description table has
// HighestSchOKind + 1 slots, so index 53 is valid.
constexpr int HighestSchOKind = 53;
// Part III of Form 990 has room for program services 4a, 4b and 4c. Rows 0 to 2 map to kinds 21 to
// 23, and a fourth row checks the Part III box.
constexpr int PsaRowsOnForm = 3;

// The heading of each kind; the 990-EZ kinds (0 to 16) and the Form 990
// kinds (17 to 52) never print together. Kinds without one keep the
// framework's heading or print their own.
const std::array<QString, HighestSchOKind + 1>& SchODescriptions()
{
    // The immediately invoked lambda fills the table once, on the first call. Slots it never
    // assigns (0, 10, 11, 12, 21 to 23, 44 and 53) stay empty QStrings, which
    // SetupScheduleDescription reads as "no fixed heading".
    static const std::array<QString, HighestSchOKind + 1> texts = [] {
        std::array<QString, HighestSchOKind + 1> d;
        // Kinds 2, 3 and 4 (grants paid, not paid and non-cash) share one line-10 heading.
        const QString grants = u"Part 1, Line 10 - Expenses - Grants and similar amounts paid"_s;
        d[1] = u"Part 1, Line 8 - Other Revenue"_s;
        d[2] = grants;
        d[3] = grants;
        d[4] = grants;
        d[5] = u"Part 1, Line 16 - Other Expenses"_s;
        d[6] = u"Part 1, Line 20 - Other changes in net assets or fund balances"_s;
        d[7] = u"Part 2, Line 24 - Other Assets"_s;
        d[8] = u"Part 2, Line 26 - Other Liabilities"_s;
        d[9] = u"Part 3 - Organization's primary exempt purpose"_s;
        d[13] = u"Part 5, Line 33 - Activities not previously reported to the IRS"_s;
        d[14] = u"Part 5, Line 34 - Changes to organizing or governing documents"_s;
        d[15] = u"Part 5, Line 35b - Reason Form 990-T not filed"_s;
        d[16] = u"Part 5, Line 44d - Indoor Tanning Form 720 or explanation if not filed w/IRS"_s;
        d[17] = u"Line H(b) - Affiliates included in this return"_s;
        d[18] = u"Part 1, Line 1 and Part III line 1 - Organization's Mission"_s;
        d[19] = u"Part 3, Line 2 - Significant new program services not previously reported"_s;
        d[20] = u"Part 3, Line 3 - Significant changes in program services"_s;
        d[24] = u"Part 3, Line 4 - Exempt purpose achievements for:"_s;
        d[25] = u"Part 5, Line 3b - Reason Form 990-T not filed"_s;
        d[26] = u"Part 5, Line 14b - Indoor Tanning Form 720 or explanation if not filed w/IRS"_s;
        d[27] = u"Part 6, Line 2 - Officer has family/business relationship with other officer"_s;
        d[28] = u"Part 6, Line 3 - Organization delegated customary officer management duties"_s;
        d[29] = u"Part 6, Line 4 - Organization made significant changes to organizational docs"_s;
        d[30] = u"Part 6, Line 5 - Organization became aware of a material diversion of assets"_s;
        d[31] = u"Part 6, Line 6 - Organization has members or stockholders"_s;
        d[32] = u"Part 6, Line 7a - Persons/Groups who can elect any members of governing body"_s;
        d[33] = u"Part 6, Line 7b - Governing body decisions are subject to approval by:"_s;
        d[34] = u"Part 6, Line 8a - Incomplete governing body meetings/actions undertaken docs"_s;
        d[35] = u"Part 6, Line 8b - Incomplete committee meetings/actions undertaken docs"_s;
        d[36] = u"Part 6, Line 9 - Names & address of officers not reachable at org's address"_s;
        d[37] = u"Part 6, Line 10b - Written policy governing activities of affiliates"_s;
        d[38] = u"Part 6, Line 11b - Process used by the organization to review this 990 return"_s;
        d[39] = u"Part 6, Line 12c - Monitoring and enforcement of conflict of interest policy"_s;
        d[40] = u"Part 6, Line 15a/15b - Compensation review process"_s;
        d[41] = u"Part 6, Section C Disclosure, Line 18 - How Org. makes Form 1023/1024 public"_s;
        d[42] = u"Part 6, Line 19 - How Org. makes Documentation, Policies & Statements public"_s;
        d[43] = u"Part 6, Line 20 - Info. about person who possesses orgs books & records:"_s;
        d[45] = u"Part 9, Line 11g - Other Fees"_s;
        d[46] = u"Part 9, Line 24 - Other Expenses"_s;
        d[47] = u"Part 10, Line 15 - Other Assets"_s;
        d[48] = u"Part 10, Line 25 - Other Liabilities"_s;
        d[49] = u"Part 11, Line 9 - Reconciliation changes in net assets or fund balances"_s;
        d[50] = u"Part 12, Line 1 - Accounting method change or \"other\" accounting method"_s;
        d[51] = u"Part 12, Line 2 - Explain changes to oversight/selection process during year"_s;
        d[52] = u"Part 12, Line 3b - Org did not undergo required audit or audits"_s;
        return d;
    }();
    return texts;
}

// The statement list of Schedule O, sized for kinds 0 to HighestSchOKind. It replaces the
// framework heading with the fixed one of the kind and sets the top line of each page.
class TSchOSupp final : public TObjSuppSchs {
public:
    TSchOSupp() : TObjSuppSchs(HighestSchOKind) {}

    void SetupScheduleDescription() override
    {
        // The base heading is set first, so a kind with an empty table entry keeps it. The bounds
        // test guards the array index before the entry is read.
        TObjSuppSchs::SetupScheduleDescription();
        const int kind = CurrentItem();
        if (kind >= 0 && kind <= HighestSchOKind && !SchODescriptions()[size_t(kind)].isEmpty())
            SetScheduleDescription(SchODescriptions()[size_t(kind)]);
    }

    // The first page's form header is deeper than a continuation page's.
    void SetTopLine(bool firstPage) override { SetContinuationLines(firstPage, TSuppSchSchO::ContinuationTopLine); }
};

using PrintNotes::Notes;

// Whether the program note of the key goes to Schedule O: it holds text and,
// with room on the form, does not fit there. The same test the note printer
// makes, so the form's boxes and the statement agree.
bool NoteNeeded(const QString& key, int lines = -1, int width = -1)
{
    // Blank text never needs a note. When lines is -1 the fit test is skipped, so any non-blank
    // text goes to Schedule O; the "Review Process" note is one example. For example,
    // NoteNeeded("Purpose", 4, 64) is true only when the mission does not fit in four lines of 64.
    const QString text = NoteText(Notes(), key);
    if (IsBlank(text))
        return false;
    // width is passed as both widths of NoteFitsOnForm.
    return lines < 0 || !NoteFitsOnForm(text, lines, width, width);
}

using PrintNotes::Note;

// Schedule D lists federal income taxes among the other liabilities; blank
// while the Schedule D module holds none.
QString FedIncomeTax()
{
    // A failed path lookup gives an empty QString. Callers test that with isEmpty() to decide the
    // Part X box and EZ Part II.
    const ICalcElement* tax = FindCalcPath(u"Dm990SchD.ceD10OthrLiabFedTax");
    return tax ? tax->Text().trimmed() : QString();
}

// This extra line goes on the other-liabilities statement of both forms. Its amount may be empty.
QString FedIncomeTaxLine() { return u"Federal Income Taxes"_s + u'\t' + FedIncomeTax(); }

// A statement's extra lines, "label<tab>amount" each.
QString ExtraLines(const std::vector<TDmNClc::TLinePart>& parts)
{
    // Each part becomes "caption<tab>amount", and the parts are joined with '\r', the separator
    // also used before FedIncomeTaxLine. An empty vector gives an empty string.
    QStringList lines;
    for (const TDmNClc::TLinePart& part : parts)
        lines << part.Caption + u'\t' + part.Amount;
    return lines.join(u'\r');
}

// A row holding only a description does not count. So an other-asset row with no amount leaves
// Part X unchecked, even though its list still prints it.
bool AnyAmount(TCalcSchedule* table)
{
    for (int row = 0; row < table->RowCount(); ++row)
        if (!table->GetSchItem(row, u"Amount")->IsEmpty())
            return true;
    return false;
}

using PrintAnswers::Yes;
using PrintAnswers::No;

// The achievement lines of program service 4a, 4b or 4c; none when the
// service is not there.
TCalcSchedule* PsaLines(const TDmNClc& n, int row)
{
    // Row 0, 1 or 2 is service 4a, 4b or 4c. A null result means the service is absent, and both
    // callers test for it before use.
    return ProgramServiceText::Achievements(n.sopsaExemptPurpose, row);
}

// The lines the form leaves for a service's achievements under its name.
int PsaLinesOnForm(const TDmNClc& n, int row) { return ProgramServiceText::AchievementRoom(n.sopsaExemptPurpose, row); }

// Overflow needs two things: more achievement lines than the room under the service, and at least
// one line holding text. Blank rows past the room stay on the form. With a name the room is eleven
// lines, so twelve filled lines overflow.
bool PsaLinesOverflow(const TDmNClc& n, int row)
{
    TCalcSchedule* lines = PsaLines(n, row);
    if (!lines || lines->RowCount() <= PsaLinesOnForm(n, row))
        return false;
    for (int line = 0; line < lines->RowCount(); ++line)
        if (!lines->GetSchItem(line, u"Line")->IsEmpty())
            return true;
    return false;
}

QString PsaOverflowTitle(int row)
{
    return u"Part 3, Line 4"_s + QChar(u'a' + row) + u" - Exempt purpose achievements"_s;
}

// True when any asset-sales row passes IsSecurityItem. The EZ tests show a publicly traded
// security alone does not count, while one not publicly traded does.
bool SecuritiesListed(const TDmNClc& n)
{
    for (int row = 0; row < n.soAssetSales->RowCount(); ++row)
        if (IsSecurityItem(n.soAssetSales, row))
            return true;
    return false;
}

// Renders a flag set for the debug trace as "[a, b]", in the order of names. Flags missing from
// names are left out, and an empty set gives "[]".
template <class TSet, class TFlag>
QString SetText(TSet set, std::initializer_list<std::pair<TFlag, const char16_t*>> names)
{
    QStringList in;
    for (const auto& [flag, name] : names)
        if (set.testFlag(flag))
            in << QString::fromUtf16(name);
    return u'[' + in.join(u", "_s) + u']';
}

QString Text(TSchOFromPageSet set)
{
    return SetText<TSchOFromPageSet, TSchOFromPage>(set, {{opPart3, u"opPart3"},
                                                          {opPart5, u"opPart5"},
                                                          {opPart6, u"opPart6"},
                                                          {opPart7, u"opPart7"},
                                                          {opPart10, u"opPart10"},
                                                          {opPart11, u"opPart11"},
                                                          {opPart12, u"opPart12"}});
}

QString Text(TSchOEZPageSet set)
{
    return SetText<TSchOEZPageSet, TSchOEZPage>(set, {{opEZ1, u"opEZ1"},
                                                      {opEZ2, u"opEZ2"},
                                                      {opEZ3, u"opEZ3"},
                                                      {opEZ4, u"opEZ4"},
                                                      {opEZ5, u"opEZ5"},
                                                      {opEZ6, u"opEZ6"}});
}

// The box functions can run without a TSuppSchSchO, so they reach the global module here. They
// throw the same message as PrintAllPages when it is absent.
TDmNClc& Dm()
{
    if (!DmNClc)
        throw Exception(u"Schedule O printed without the 990 data module"_s);
    return *DmNClc;
}

// Registers the 990-EZ kinds 0 to 16. Kinds 12, 13, 14 and 16 depend on answers, kind 9 takes one
// of two printers, and kind 11 is not set up.
void SetupEZ(TSchOSupp& set, TDmNClc& n)
{
    set.SetupPrinting<TPrintSecurities>(0, new TClassParameters(n.soAssetSales));
    // Lines 8, 24 and 26 take in Form 990 lines beside their own lists.
    set.SetupPrinting<TPrintSimpleExtra>(1,
                                         new TSimpleExtraParameters(n.csEZOthRevenue, ExtraLines(n.OtherRevenueFrom990())));
    set.SetupPrinting<TGrantsPaid>(2, new TClassParameters(n.soGrantAlloc));
    set.SetupPrinting<TGrantsNotPaid>(3, new TClassParameters(n.soGrantAlloc));
    set.SetupPrinting<TGrantsNonCash>(4, new TClassParameters(n.soGrantAlloc));
    set.SetupPrinting<TOthExp>(5, new TClassParameters(n.soOthExp));
    set.SetupPrinting<TPrintSimple>(6, new TSimpleParameters(n.csOthChanges));
    set.SetupPrinting<TPrintSimpleExtra>(7, new TSimpleExtraParameters(n.csOthAss, ExtraLines(n.OtherAssetsFrom990())));
    // The liabilities statement gets the Form 990 lines first, then '\r', then the Federal Income
    // Taxes line.
    set.SetupPrinting<TPrintSimpleExtra>(
        8, new TSimpleExtraParameters(n.csOthLiab, ExtraLines(n.LiabilitiesFrom990()) + u'\r' + FedIncomeTaxLine(),
                                      0, 1));
    // This mirrors the purpose test of SetSchOFromEZ. With the mission statement, the "Purpose"
    // note prints past one line of 30. Otherwise TPrintExemptPurpose prints the Part III purpose.
    if (Yes(n.ceEZUseMissionStmt))
        set.SetupPrinting<TPrintNote>(9, new TPrintNoteParameters(Notes(), u"Purpose"_s, 1, 30));
    else
        set.SetupPrinting<TPrintExemptPurpose>(9);
    set.SetupPrinting<TServAccom>(10, new TClassParameters(n.soOthPrgSrv));
    // Key employees print only when the form's rows cannot hold them all. The EZ tests show twelve
    // persons fit and thirteen do not.
    if (n.GetKeyEmpItemsOnForm() < n.soEmpComp->RowCount())
        set.SetupPrinting<TPrintKeyEmp>(12, new TClassParameters(n.soEmpComp));
    if (Yes(n.ce5IRSActivity))
        set.SetupPrinting<TPrintNote>(13, Note(u"ActivityNotReported"_s));
    if (Yes(n.ce5DocChanges))
        set.SetupPrinting<TPrintNote>(14, Note(u"Change Org Docs"_s));
    // Kind 15 is set up with no condition. The tests show it prints nothing when the note is
    // absent or blank.
    set.SetupPrinting<TPrintNote>(15, Note(u"ReasonNo990T"_s));
    if (Yes(n.ceEZ3Tanning))
        set.SetupPrinting<TPrintNote>(16, Note(u"ReasonNo720"_s));
}

// Registers the Form 990 kinds 17 to 52. SetSchOFrom repeats most of these conditions with a
// NoteNeeded or row test, so a change here needs the matching change there.
void Setup990(TSchOSupp& set, TDmNClc& n)
{
    set.SetupPrinting<TPrintAffiliates>(17, new TClassParameters(n.soAffiliates));
    // Page 1 holds three lines of the mission, Part III four: a mission that
    // page 1 marks "See Attached" is carried here, whatever Part III holds.
    set.SetupPrinting<TPrintNote>(18, new TPrintNoteParameters(Notes(), u"Purpose"_s, 3, 64));
    if (Yes(n.cepsaNewProgramServices))
        set.SetupPrinting<TPrintNote>(19, Note(u"ActivityNotReported"_s));
    if (Yes(n.cepsaSignificantChanges))
        set.SetupPrinting<TPrintNote>(20, Note(u"psaChanges"_s));
    for (int row = 0; row < PsaRowsOnForm; ++row) {
        TCalcSchedule* lines = PsaLines(n, row);
        if (lines && lines->RowCount() > PsaLinesOnForm(n, row))
            set.SetupPrinting<TPrintK1Note>(21 + row,
                                            new TPrintK1NoteParameters(lines, u"ExPurpose"_s + QString::number(row + 1),
                                                                       PsaLinesOnForm(n, row), PsaOverflowTitle(row)));
    }
    set.SetupPrinting<TPrintpsaExemptPurpose>(24, new TClassParameters(n.sopsaExemptPurpose));
    if (Yes(n.ceifUnrelatedBusIncome) && No(n.ceifFiled990ThisYear))
        set.SetupPrinting<TPrintNote>(25, Note(u"ReasonNo990T"_s));
    if (Yes(n.ce990IndoorTan) && No(n.ce990IndoorTan720))
        set.SetupPrinting<TPrintNote>(26, Note(u"No720Filed"_s));

    // The array order sets the kinds. kind advances for every entry, answered or not, so the
    // entries are kinds 27 to 33 in turn. Reordering the entries would put notes under the wrong
    // headings.
    const std::pair<const ICalcElement*, const char16_t*> governance[] = {
        {n.cegvOfficerRelationship, u"Officer Relationship"}, {n.cegvOffRespOutsourced, u"Delegate Mgt"},
        {n.cegvOrgDocumentChanges, u"Change Org Docs"},       {n.cegvDiversionOfAssets, u"Material Diversion"},
        {n.cegvMembersOrSH, u"Members And SH"},               {n.cegvMembersCanElect, u"Elect Gov Body"},
        {n.cegvDecisSubjToApprov, u"Member Approval"}};
    int kind = 27;
    for (const auto& [flag, key] : governance) {
        if (Yes(flag))
            set.SetupPrinting<TPrintNote>(kind, Note(QString::fromUtf16(key)));
        ++kind;
    }
    // Kinds 34 and 35 explain records that were not kept, so these tests use No rather than Yes.
    if (No(n.cegvRecordsOnGovBody))
        set.SetupPrinting<TPrintNote>(34, Note(u"Gov Body Docs"_s));
    if (No(n.cegvRecordsOnCommittee))
        set.SetupPrinting<TPrintNote>(35, Note(u"Committee Docs"_s));
    if (Yes(n.cegvOfficerNotAtOffice))
        set.SetupPrinting<TPrintNote>(36, Note(u"Mailing Addresses"_s));
    if (Yes(n.cegvHasAffil) && No(n.cegvHasAffilPolicy))
        set.SetupPrinting<TPrintNote>(37, Note(u"Affiliate Policy"_s));
    set.SetupPrinting<TPrintNote>(38, Note(u"Review Process"_s));
    if (Yes(n.ceplConflictOfInterest) && Yes(n.ceplMonitorCompliance))
        set.SetupPrinting<TPrintNote>(39, Note(u"Conflict Policy"_s));
    if (Yes(n.ceplCEOsalaryReviewed) || Yes(n.ceplOffSalaryReviewed))
        set.SetupPrinting<TPrintNote>(40, Note(u"Compensation Review"_s));
    if (Yes(n.cedsOther))
        set.SetupPrinting<TPrintNote>(41, Note(u"PublicDocsOth"_s));
    set.SetupPrinting<TPrintNote>(42, Note(u"PublicDocs"_s));
    // Kinds 42, 43 and 44 are set up without a condition.
    set.SetupPrinting<TPrintBooksMan>(43);
    set.SetupPrinting<TPrintContractor>(44, new TClassParameters(n.soContractor));
    set.SetupPrinting<TOthExp>(45, new TClassParameters(n.soOthFees));
    set.SetupPrinting<TOthExp>(46, new TClassParameters(n.soOthExp));
    set.SetupPrinting<TPrintSimple>(47, new TSimpleParameters(n.csOthAss));
    set.SetupPrinting<TPrintSimpleExtra>(48, new TSimpleExtraParameters(n.csOthLiab, FedIncomeTaxLine(), 9, 1));
    set.SetupPrinting<TPrintNote>(49, Note(u"ReconcilChanges"_s));
    set.SetupPrinting<TPrintNote>(50, Note(u"AcctMethChange"_s));
    if (Yes(n.cefsReviewedByAccountant) || Yes(n.cefsAuditedByAccountant))
        set.SetupPrinting<TPrintNote>(51, Note(u"OversightProcess"_s));
    // !Yes counts any answer other than Yes, including none, as not having undergone the audit.
    if (Yes(n.cefsAuditRequired) && !Yes(n.cefsUnderwentAudit))
        set.SetupPrinting<TPrintNote>(52, Note(u"AuditProcess"_s));
}

}  // namespace

// ---------------------------------------------------------------- TSuppSchSchO

TSuppSchSchO::TSuppSchSchO(TClassParameters* parameters) : TPrintSuppBase(parameters), FDm(DmNClc) {}

// Checks the module captured at construction, then builds the list, sets bForm990 and the boxes,
// and prints. A 990-EZ runs SetSchOFromEZ and then SetSchOFrom, so both sets are rewritten. A Form
// 990 leaves SchOFromEZ as it was.
void TSuppSchSchO::PrintAllPages()
{
    if (!FDm)
        throw Exception(u"Schedule O printed without the 990 data module"_s);
    TDmNClc& n = *FDm;
    TSchOSupp set;
    const TSuppSchPages pages(set, FirstPageTopLine, BottomLine);

    const bool ez = n.ceFile990EZ->AsBoolean();
    bForm990 = !ez;
    if (ez) {
        SetupEZ(set, n);
        SetSchOFromEZ();
    } else {
        Setup990(set, n);
    }
    // Both forms end with the "IRS Reg" note group at kind 53.
    set.SetupPrinting<TPrintNoteGroup>(HighestSchOKind, new TPrintNoteParameters(Notes(), u"IRS Reg"_s));
    SetSchOFrom();
    set.PrintSch();
}

// PrintIndex 1 or less uses the first-page form TFmNz990SchO1, and every later page uses
// TFmNz990SchO2.
void TSuppSchSchO::SetFormInfo(TQoformInfo* info)
{
    info->Kind = pkForm;
    info->Description = u"Sch O - Page "_s + QString::number(info->PrintIndex);
    info->PageForm = info->PrintIndex <= 1 ? u"TFmNz990SchO1"_s : u"TFmNz990SchO2"_s;
}

// ---------------------------------------------------------------- the Schedule O boxes

void SetSchOFrom()
{
    // Builds the set one Part at a time and traces it after each of the seven steps. A final
    // unnumbered trace repeats the stored result.
    const TDmNClc& n = Dm();
    TSchOFromPageSet parts;
    auto trace = [&parts](int step) {
        JDebug.Send(QString::number(step) + u". SetSchOFrom - SchOFrom"_s, Text(parts));
    };

    // The mission test uses Part III's room, four lines of 64, while kind 18 prints past page 1's
    // three lines. So a four-line mission prints without checking this box. A fourth program
    // service also checks it.
    if (NoteNeeded(u"Purpose"_s, 4, 64) || (Yes(n.cepsaNewProgramServices) && NoteNeeded(u"ActivityNotReported"_s)) ||
        (Yes(n.cepsaSignificantChanges) && NoteNeeded(u"psaChanges"_s)) || PsaLinesOverflow(n, 0) ||
        PsaLinesOverflow(n, 1) || PsaLinesOverflow(n, 2) || n.sopsaExemptPurpose->RowCount() > PsaRowsOnForm)
        parts |= opPart3;
    trace(1);

    // This mirrors kinds 25 and 26, adding the test that the note has text.
    if ((Yes(n.ceifUnrelatedBusIncome) && No(n.ceifFiled990ThisYear) && NoteNeeded(u"ReasonNo990T"_s)) ||
        (Yes(n.ce990IndoorTan) && No(n.ce990IndoorTan720) && NoteNeeded(u"No720Filed"_s)))
        parts |= opPart5;
    trace(2);

    // A lambda lets the first flagged note found return early. The entries match kinds 27 to 33,
    // plus "Mailing Addresses" of kind 36.
    const auto part6 = [&n] {
        const std::pair<const ICalcElement*, const char16_t*> flagged[] = {
            {n.cegvOfficerRelationship, u"Officer Relationship"}, {n.cegvOffRespOutsourced, u"Delegate Mgt"},
            {n.cegvOrgDocumentChanges, u"Change Org Docs"},       {n.cegvDiversionOfAssets, u"Material Diversion"},
            {n.cegvMembersOrSH, u"Members And SH"},               {n.cegvMembersCanElect, u"Elect Gov Body"},
            {n.cegvDecisSubjToApprov, u"Member Approval"},        {n.cegvOfficerNotAtOffice, u"Mailing Addresses"}};
        for (const auto& [flag, key] : flagged)
            if (Yes(flag) && NoteNeeded(QString::fromUtf16(key)))
                return true;
        // BooksManEntered covers kind 43. The tests show a books phone holding only its input mask
        // is not counted as entered.
        return (No(n.cegvRecordsOnGovBody) && NoteNeeded(u"Gov Body Docs"_s)) ||
               (No(n.cegvRecordsOnCommittee) && NoteNeeded(u"Committee Docs"_s)) ||
               (Yes(n.cegvHasAffil) && No(n.cegvHasAffilPolicy) && NoteNeeded(u"Affiliate Policy"_s)) ||
               NoteNeeded(u"Review Process"_s) || BooksManEntered() ||
               (Yes(n.ceplConflictOfInterest) && Yes(n.ceplMonitorCompliance) && NoteNeeded(u"Conflict Policy"_s)) ||
               ((Yes(n.ceplCEOsalaryReviewed) || Yes(n.ceplOffSalaryReviewed)) &&
                NoteNeeded(u"Compensation Review"_s)) ||
               (Yes(n.cedsOther) && NoteNeeded(u"PublicDocsOth"_s)) || NoteNeeded(u"PublicDocs"_s);
    };
    if (part6())
        parts |= opPart6;
    trace(3);

    // Any contractor row checks Part VII, even one holding only a name.
    if (n.soContractor->RowCount() > 0)
        parts |= opPart7;
    trace(4);

    // Part X is checked only by amounts: other assets, other liabilities or the Schedule D federal
    // tax.
    if (AnyAmount(n.soOthAss) || !FedIncomeTax().isEmpty() || AnyAmount(n.soOthLiab))
        parts |= opPart10;
    trace(5);

    if (NoteNeeded(u"ReconcilChanges"_s))
        parts |= opPart11;
    trace(6);

    if (NoteNeeded(u"AcctMethChange"_s) ||
        ((Yes(n.cefsReviewedByAccountant) || Yes(n.cefsAuditedByAccountant)) && NoteNeeded(u"OversightProcess"_s)) ||
        (Yes(n.cefsAuditRequired) && !Yes(n.cefsUnderwentAudit) && NoteNeeded(u"AuditProcess"_s)))
        parts |= opPart12;
    trace(7);

    // The set is assigned whole at the end, so flags from an earlier return are replaced, not
    // merged.
    SchOFrom = parts;
    JDebug.Send(u"SetSchOFrom - SchOFrom"_s, Text(parts));
}

void SetSchOFromEZ()
{
    const TDmNClc& n = Dm();
    TSchOEZPageSet parts;

    // Any grant row feeds kinds 2 to 4, which all print from soGrantAlloc.
    auto grants = [&n] { return n.soGrantAlloc->RowCount() > 0; };
    auto anyRows = [](TCalcSchedule* table) { return table->RowCount() > 0; };
    if (SecuritiesListed(n) || AnyAmount(n.soEZOthRevenue) || !n.OtherRevenueFrom990().empty() || grants() ||
        anyRows(n.soOthExp) || !n.OtherExpensesFrom990().empty() || AnyAmount(n.soOthChanges))
        parts |= opEZ1;

    if (AnyAmount(n.soOthAss) || !FedIncomeTax().isEmpty() || AnyAmount(n.soOthLiab) ||
        !n.OtherAssetsFrom990().empty() || !n.LiabilitiesFrom990().empty())
        parts |= opEZ2;

    // This follows kind 9's two branches: the mission note past one line of 30, or the Part III
    // purpose wrapping at 30 into more than one line. For example, 30 characters stay on the form
    // and 31 go to Schedule O.
    const bool purpose = Yes(n.ceEZUseMissionStmt) ? NoteNeeded(u"Purpose"_s, 1, 30)
                                                   : BustupNote(n.ce2IIIExemptPurpose->Text(), 30, 30).size() > 1;
    if (purpose || anyRows(n.soOthPrgSrv))
        parts |= opEZ3;

    // This is the same test that sets up kind 12 in SetupEZ.
    if (n.GetKeyEmpItemsOnForm() < n.soEmpComp->RowCount())
        parts |= opEZ4;

    // Part V answers on Schedule O what its statements hold: the activities
    // not reported, the changes to the governing documents, the reason no
    // 990-T was filed and the indoor-tanning explanation, each only when it
    // prints.
    if ((Yes(n.ce5IRSActivity) && NoteNeeded(u"ActivityNotReported"_s)) ||
        (Yes(n.ce5DocChanges) && NoteNeeded(u"Change Org Docs"_s)) || NoteNeeded(u"ReasonNo990T"_s) ||
        (Yes(n.ceEZ3Tanning) && NoteNeeded(u"ReasonNo720"_s)))
        parts |= opEZ5;

    // No statement of the 990-EZ answers Part VI: its five highest-paid
    // contractors fit on the form. opEZ6 stays out so the box never promises
    // a response Schedule O does not hold.

    SchOFromEZ = parts;
    JDebug.Send(u"SetSchOFromEZ - SchOFromEZ"_s, Text(parts));
}
