/*
 * Builds the Schedule O explanations for a Form 990 or 990-EZ return from the module's calculation
 * data. Create runs the base setup, then CollectNotes stores, as tab-separated entries of key,
 * description and reference, each table row whose answer calls for a note whose note exists; on
 * the short form SetGrantFlags also records which kinds of grant rows exist. Needed,
 * RespondsToPart, CheckForErrors and GenXML read those entries and flags, and GenXML writes each
 * text through WriteDetail, which splits it into parts of at most kExplanationLength. The text
 * builders share the members Expl and rec: each clears and refills Expl, so calling one discards
 * whatever Expl held.
 */
#include "modules/exempt/efile/XmlSchO.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsTypes.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990.h"
#include "modules/exempt/efile/Xml990Common.h"
#include "modules/exempt/efile/XmlElementReads.h"
#include "modules/exempt/efile/XmlModuleReads.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/print/NSuppPrinters.h"
#include "modules/exempt/print/ProgramServiceText.h"

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// One note a return may carry: Key is the name asked of HasNote, Condition tells from the answers
// whether the form's line calls for it, and Description and Reference are stored with the key,
// Reference becoming the line the detail is written under.
struct TNoteRow {
    const char16_t* Key;
    bool (*Condition)(const TDmNClc& n);
    const char16_t* Reference;
    const char16_t* Description;
};

using XmlReads::No;

// Rows read only when the return is filed as Form 990-EZ; ReasonNo990T tests no answer, so it is
// collected whenever its note exists.
const TNoteRow EZNotes[] = {
    {u"ActivityNotReported", [](const TDmNClc& n) { return IsTrue(n.ce5IRSActivity); }, u"Form 990-EZ, Line 33",
     u"Activities not previously reported to the IRS"},
    {u"Change Org Docs", [](const TDmNClc& n) { return IsTrue(n.ce5DocChanges); }, u"Form 990-EZ, Line 34",
     u"Changes to organizing or governing documents"},
    {u"ReasonNo990T", [](const TDmNClc&) { return true; }, u"Form 990-EZ, Line 35",
     u"Reason Form 990-T not filed"},
    {u"ReasonNo720", [](const TDmNClc& n) { return IsTrue(n.ceEZ3Tanning) && No(n.ceEZ3Form720); },
     u"Form 990-EZ, line 44d", u"Form 720 not filed with the IRS"},
};

// Rows read for the full Form 990. RespondsToPart finds a row's part by the "Part N," text in its
// Reference, so a new row needs a reference in that shape to count for its part. Rows whose
// Condition returns true unconditionally are taken whenever their note exists.
const TNoteRow Form990Notes[] = {
    {u"ActivityNotReported", [](const TDmNClc& n) { return IsTrue(n.cepsaNewProgramServices); },
     u"Form 990, Part 3, Line 2", u"Significant new program services not previously reported"},
    {u"psaChanges", [](const TDmNClc& n) { return IsTrue(n.cepsaSignificantChanges); }, u"Form 990, Part 3, Line 3",
     u"Significant changes in program services"},
    {u"ReasonNo990T", [](const TDmNClc& n) { return IsTrue(n.ceifUnrelatedBusIncome) && No(n.ceifFiled990ThisYear); },
     u"Form 990, Part 5, Line 3b", u"Reason Form 990-T not filed"},
    {u"No720Filed", [](const TDmNClc& n) { return IsTrue(n.ce990IndoorTan) && No(n.ce990IndoorTan720); },
     u"Form 990, Part 5, Line 14b", u"Reason Form 720 was not filed"},
    {u"Officer Relationship", [](const TDmNClc& n) { return IsTrue(n.cegvOfficerRelationship); }, u"Part 6, Line 2",
     u"Officer has family/business relationship with other officer"},
    {u"Delegate Mgt", [](const TDmNClc& n) { return IsTrue(n.cegvOffRespOutsourced); }, u"Part 6, Line 3",
     u"Organization delegated customary officer management duties"},
    {u"Change Org Docs", [](const TDmNClc& n) { return IsTrue(n.cegvOrgDocumentChanges); }, u"Part 6, Line 4",
     u"Org made significant changes to organizational docs"},
    {u"Material Diversion", [](const TDmNClc& n) { return IsTrue(n.cegvDiversionOfAssets); }, u"Part 6, Line 5",
     u"Org became aware of a material diversion of assets"},
    {u"Members And SH", [](const TDmNClc& n) { return IsTrue(n.cegvMembersOrSH); }, u"Part 6, Line 6",
     u"Organization has members or stockholders"},
    {u"Elect Gov Body", [](const TDmNClc& n) { return IsTrue(n.cegvMembersCanElect); }, u"Part 6, Line 7a",
     u"Persons/Groups who can elect any members of governing body"},
    {u"Member Approval", [](const TDmNClc& n) { return IsTrue(n.cegvDecisSubjToApprov); }, u"Part 6, Line 7b",
     u"Governing body decisions are subject to approval by:"},
    {u"Gov Body Docs", [](const TDmNClc& n) { return No(n.cegvRecordsOnGovBody); }, u"Part 6, Line 8a",
     u"Incomplete gov body meetings/actions undertaken documentation"},
    {u"Committee Docs", [](const TDmNClc& n) { return No(n.cegvRecordsOnCommittee); }, u"Part 6, Line 8b",
     u"Incomplete committee meetings/actions undertaken documentation"},
    {u"Mailing Addresses", [](const TDmNClc& n) { return IsTrue(n.cegvOfficerNotAtOffice); }, u"Part 6, Line 9",
     u"Names and address of officers not reachable at org's address"},
    {u"Affiliate Policy", [](const TDmNClc& n) { return IsTrue(n.cegvHasAffil) && No(n.cegvHasAffilPolicy); },
     u"Part 6, Line 10b", u"Written policy governing activities of affiliates"},
    {u"Review Process", [](const TDmNClc&) { return true; }, u"Part 6, Line 11b",
     u"Process used by the organization to review this 990 return"},
    {u"Conflict Policy",
     [](const TDmNClc& n) { return IsTrue(n.ceplConflictOfInterest) && IsTrue(n.ceplMonitorCompliance); },
     u"Part 6, Line 12c", u"Monitoring and enforcement of conflict of interest policy"},
    {u"Compensation Review",
     [](const TDmNClc& n) { return IsTrue(n.ceplCEOsalaryReviewed) || IsTrue(n.ceplOffSalaryReviewed); },
     u"Part 6, Line 15", u"Compensation review process"},
    {u"PublicDocsOth", [](const TDmNClc& n) { return IsTrue(n.cedsOther); }, u"Part 6, Line 18", u"Other"},
    {u"PublicDocs", [](const TDmNClc&) { return true; }, u"Part 6, Line 19",
     u"How org makes Documentation, Policies, and Statements public"},
    {u"ReconcilChanges", [](const TDmNClc&) { return true; }, u"Part 11, Line 5",
     u"Reconciliation changes in net assets or fund balances"},
    {u"AcctMethChange", [](const TDmNClc&) { return true; }, u"Part 12, Line 1",
     u"Accounting method change or \"other\" accounting method"},
    {u"OversightProcess", [](const TDmNClc&) { return true; }, u"Part 12, Line 2",
     u"Explain changes to oversight or selection process during year"},
    {u"AuditProcess", [](const TDmNClc& n) { return IsTrue(n.cefsAuditRequired) && No(n.cefsUnderwentAudit); },
     u"Part 12, Line 3b", u"Org did not undergo required audit or audits"},
};

// The shared calculation data; CollectNotes, CheckEZExplanations and the grant and program-service
// builders return early when it is null.
const TDmNClc* Dm() { return DmNClc; }

using XmlModule::Page;

// Takes one tab-separated field of a collected entry: 0 is the key, 1 the description, 2 the
// reference; for "A\tB\tC", index 2 gives "C".
QString Field(const QString& entry, int index) { return entry.section(u'\t', index, index); }

bool Marked(TCalcSchedule* grid, int row, const QString& column) { return IsTrue(Cell(grid, row, column)); }

// The description as the list shows it: a blank one stands for "Misc".
QString DescriptionOrMisc(const QString& description)
{
    return description.trimmed().isEmpty() ? u"Misc"_s : description;
}

// The items of the rows whose amount is entered and not zero, joined by
// "; ".
QString ItemList(TCalcSchedule* grid, const QString& amountColumn,
                 const std::function<QString(int row)>& item)
{
    QString list;
    // A null grid gives no rows; amounts are tested through Dollars, so "0" is skipped just like a
    // blank cell.
    for (int row = 0; grid && row < grid->RowCount(); ++row) {
        const QString amount = Cell(grid, row, amountColumn);
        if (IsBlank(amount) || Dollars(amount) == 0)
            continue;
        list += u"; "_s + item(row);
    }
    // Each item was prefixed with "; ", so dropping two characters removes the separator before
    // the first item; an empty list stays empty.
    return list.mid(2);
}

// The Form 990 lines a short-form line takes in, as its list's rows read.
QString PartsText(const std::vector<TDmNClc::TLinePart>& parts, const QString& amountLabel)
{
    // Each part reads "Description: caption, " then the label and amount; GenXML passes an empty
    // label for expenses, so a part there reads like "Description: Rent, 1200".
    QStringList items;
    for (const TDmNClc::TLinePart& part : parts)
        items << u"Description: "_s + part.Caption + u", "_s + amountLabel + part.Amount;
    return items.join(u"; "_s);
}

QString Joined(const QString& first, const QString& second)
{
    // When either side is empty the plain concatenation is the other side alone, so no stray "; "
    // appears; "A" and "B" give "A; B".
    return first.isEmpty() || second.isEmpty() ? first + second : first + u"; "_s + second;
}

bool AnyAbove(TCalcSchedule* grid, const QString& column, bool aboveZeroOnly)
{
    for (int row = 0; grid && row < grid->RowCount(); ++row) {
        const QString amount = Cell(grid, row, column);
        // With aboveZeroOnly only positive amounts count; otherwise any entered, nonzero amount
        // counts, so -50 counts in the second mode but not the first.
        if (aboveZeroOnly ? Dollars(amount) > 0 : !IsBlank(amount) && Dollars(amount) != 0)
            return true;
    }
    return false;
}

}  // namespace

// ------------------------------------------------------------------ slots

void TIRS990ScheduleO::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    // The notes and grant flags are gathered after the base Create, and Needed, CheckForErrors and
    // GenXML rely on what these calls leave.
    TxmFormDocID::Create(xmlTag, std::move(dataObject));
    CollectNotes();
    // Grant flags are set only on the short form; on the full form GenXML returns before reading
    // them and Needed does not look at them.
    if (IsEZ())
        SetGrantFlags();
}

// A null data object counts as the full form here.
bool TIRS990ScheduleO::IsEZ() const { return Dm() && IsTrue(Dm()->ceFile990EZ); }

void TIRS990ScheduleO::CollectNotes()
{
    // Cleared first so a repeated call does not add entries twice.
    fsNoteIDs.clear();
    if (!Dm())
        return;
    // A generic lambda, so the same loop serves both tables despite their different lengths.
    const auto collect = [this](const auto& rows) {
        for (const TNoteRow& row : rows) {
            const QString key = QString::fromUtf16(row.Key);
            // The answer must call for the note and the note must exist; the entry reads key, tab,
            // description, tab, reference.
            if (row.Condition(*Dm()) && HasNote(key))
                fsNoteIDs << key + u'\t' + QString::fromUtf16(row.Description) + u'\t' +
                                 QString::fromUtf16(row.Reference);
        }
    };
    // Only one table is read: the short-form rows or the full-form rows, never both.
    if (IsEZ())
        collect(EZNotes);
    else
        collect(Form990Notes);
}

void TIRS990ScheduleO::SetGrantFlags()
{
    // Each row raises exactly one of HasGrantsPaid and HasGrantsNotPaid by its PaidByExt mark,
    // whatever its amount; nothing here sets a flag back to false.
    TCalcSchedule* grants = Dm()->soGrantAlloc;
    for (int row = 0; row < grants->RowCount(); ++row) {
        if (Marked(grants, row, u"PaidByExt"_s))
            HasGrantsPaid = true;
        else
            HasGrantsNotPaid = true;
        if (Marked(grants, row, u"NonCash"_s))
            HasNonCashGrants = true;
    }
}

// Matches on the collected key only, without asking HasNote again as RespondsToPart and GenXML do.
bool TIRS990ScheduleO::HasNoteID(const QString& key) const
{
    for (const QString& entry : fsNoteIDs)
        if (Field(entry, 0) == key)
            return true;
    return false;
}

bool TIRS990ScheduleO::RespondsToPart(int part) const
{
    if (IsEZ())
        return false;
    // Parts 3 and 9 can also be answered by texts that are not notes: the other program services
    // and the other expenses or fees lists.
    if ((part == 3 && !OtherProgramServicesText().isEmpty()) || (part == 9 && (!Form990OtherExpensesText(Dm() ? Dm()->soOthExp : nullptr).isEmpty() ||
                        !Form990OtherExpensesText(Dm() ? Dm()->soOthFees : nullptr).isEmpty())))
        return true;
    const QString named = u"Part "_s + QString::number(part) + u',';
    for (const QString& entry : fsNoteIDs)
        if (Field(entry, 2).contains(named) && HasNote(Field(entry, 0)))
            return true;
    return false;
}

bool TIRS990ScheduleO::Needed()
{
    if (!IsEZ())
        return true;
    // IsEZ returned true, so the data is not null here. GrantsSummaryText and GrantsNotPaidText
    // below rebuild Expl and rec as a side effect of this test.
    const TDmNClc& n = *Dm();
    // A grants row of no amount is written nowhere: alone it would leave an
    // empty Schedule O, which the IRS schema refuses.
    return !fsNoteIDs.isEmpty() || (HasGrantsPaid && !GrantsSummaryText().isEmpty()) ||
           (HasGrantsNotPaid && !GrantsNotPaidText().isEmpty()) || HasNonCashGrants ||
           AnyAbove(n.soOthExp, u"Total"_s, true) || AnyAbove(n.soOthAss, u"Amount"_s, false) ||
           AnyAbove(n.soOthLiab, u"Amount"_s, false) || AnyAbove(n.soEZOthRevenue, u"Amount"_s, false) ||
           !n.OtherRevenueFrom990().empty() || !n.OtherExpensesFrom990().empty() ||
           !n.OtherAssetsFrom990().empty() || !n.LiabilitiesFrom990().empty();
}

bool TIRS990ScheduleO::CheckForErrors()
{
    // Returns whether the shared errors object holds errors once these checks are added to it.
    TErrorEntry& errors = *GetErrorObj();
    if (IsEZ()) {
        CheckEZExplanations(errors);
    } else {
        errors.SetScreen(u"Govrnce, Mgt, Disclosure screen"_s);
        TQoformInfo* page = Page(&TNDescriptors::InputPart6);
        // Both rows have conditions that always hold, so an absent entry means the note itself was
        // missing when the notes were collected.
        if (!HasNoteID(u"Review Process"_s))
            errors.AddFatal(page, u"SEdit6"_s, u"Line 11b must have an explanation on the "_s);
        if (!HasNoteID(u"PublicDocs"_s))
            errors.AddFatal(page, u"SEdit9"_s, u"Line 19 must have an explanation on the "_s);
    }
    return errors.HasErrors();
}

void TIRS990ScheduleO::CheckEZExplanations(TErrorEntry& errors)
{
    const TDmNClc* n = Dm();
    if (!n)
        return;
    // Only two short-form notes are checked, each with the same test as its row in the note table;
    // a missing note gives a warning, not a fatal error.
    TQoformInfo* page = Page(&TNDescriptors::InputZ3);
    // The entry is collected exactly when the answer asks for it and the
    // note holds text.
    if (IsTrue(n->ce5IRSActivity) && !HasNote(u"ActivityNotReported"_s))
        errors.AddWarning(page, u"SEdit1"_s,
                          u"Form 990-EZ, Line 33 has been answered yes but there is no explanation attached"_s);
    if (IsTrue(n->ceEZ3Tanning) && No(n->ceEZ3Form720) && !HasNote(u"ReasonNo720"_s))
        errors.AddWarning(page, u"SEdit3"_s,
                          u"Form 990-EZ, Line 44c has been answered \"Yes\", but there is no explanation attached "
                          u"when line 44d (filed Form 720) is answered \"No\""_s);
}

void TIRS990ScheduleO::GenXML()
{
    // std::as_const keeps the range loop from detaching the implicitly shared list.
    for (const QString& entry : std::as_const(fsNoteIDs)) {
        const QString key = Field(entry, 0);
        // HasNote is asked again before writing, so an entry collected earlier is skipped if its
        // note is gone.
        if (!HasNote(key))
            continue;
        // Each text goes through Expl because WriteDetail reads the member, not an argument.
        Expl = NotePlainText(key);
        WriteDetail(Field(entry, 2));
    }
    // Empty texts are passed on unchecked: ExplanationParts returns no parts for them, so no
    // detail is written.
    if (!IsEZ()) {
        Expl = OtherProgramServicesText();
        WriteDetail(OtherProgramServicesReference);
        // Fees are written before other expenses; both come from the same builder over different
        // grids.
        Expl = Form990OtherExpensesText(Dm()->soOthFees);
        WriteDetail(Form990OtherFeesReference);
        Expl = Form990OtherExpensesText(Dm()->soOthExp);
        WriteDetail(Form990OtherExpensesReference);
        return;
    }

    const TDmNClc& n = *Dm();
    // Each line's Form 990 parts, then the short form's own list.
    Expl = Joined(PartsText(n.OtherRevenueFrom990(), u"Amount: "_s), OtherAmountsText(n.soEZOthRevenue));
    WriteDetail(u"Part 1, line 8 - Other Revenue"_s);
    // Each grant detail depends on the flag SetGrantFlags raised; the builder clears and refills
    // Expl itself, so the assignment keeps what it returned.
    if (HasGrantsPaid) {
        Expl = GrantsSummaryText();
        WriteDetail(u"Form 990-EZ, Line 10 - Summary of cash and noncash grants and allocations"_s);
    }
    if (HasGrantsNotPaid) {
        Expl = GrantsNotPaidText();
        WriteDetail(u"Form 990-EZ, Line 10 - Cash and noncash grants not paid by return due date"_s);
    }
    if (HasNonCashGrants) {
        Expl = NonCashDetailText();
        WriteDetail(u"Form 990-EZ, Line 10 - Noncash grant and allocation detail"_s);
    }
    // Expenses pass an empty amount label, and their own list is read by its Total column rather
    // than by Amount.
    Expl = Joined(PartsText(n.OtherExpensesFrom990(), QString()), OtherExpensesText(n.soOthExp));
    WriteDetail(u"Part 1, line 16 - Other Expenses"_s);
    Expl = Joined(PartsText(n.OtherAssetsFrom990(), u"Amount: "_s), OtherAmountsText(n.soOthAss));
    WriteDetail(u"Part 2, line 24 - Other Assets"_s);
    Expl = Joined(PartsText(n.LiabilitiesFrom990(), u"Amount: "_s), OtherAmountsText(n.soOthLiab));
    WriteDetail(u"Part 2, line 26 - Other Liabilities"_s);
}

// --------------------------------------------------------------- details

void TIRS990ScheduleO::WriteDetail(const QString& reference)
{
    // The writer makes every text the IRS text type: the line breaks become
    // single blanks there. A text past the type's length continues in
    // further details of the same line.
    for (const QString& part : ExplanationParts(IrsText(Expl)))
        AddExplanation(reference, part);
}

QStringList TIRS990ScheduleO::ExplanationParts(const QString& text)
{
    QStringList parts;
    // Blanks at both ends are dropped first, so an all-blank text yields no parts at all.
    QStringView rest = QStringView(text).trimmed();
    while (rest.size() > kExplanationLength) {
        // Broken at the last blank that leaves a part within the length; a
        // word longer than the whole length is cut.
        qsizetype cut = rest.left(kExplanationLength + 1).lastIndexOf(u' ');
        if (cut <= 0)
            cut = kExplanationLength;
        parts << rest.left(cut).trimmed().toString();
        // Trimming the rest drops the blank the break was made at, so the next part does not start
        // with it.
        rest = rest.mid(cut).trimmed();
    }
    if (!rest.isEmpty())
        parts << rest.toString();
    return parts;
}

void TIRS990ScheduleO::AddPair(const QString& label, const QString& value)
{
    // Pairs of one row are separated by "; "; rec must be cleared before the first pair of each
    // row, or the pairs join the previous row.
    if (!rec.isEmpty())
        rec += u"; "_s;
    rec += label + u": "_s + value;
}

void TIRS990ScheduleO::EndLine(bool last)
{
    // A row with no pairs adds neither text nor a break, which is how an all-zero totals line
    // vanishes in GrantsSummaryText.
    if (rec.isEmpty())
        return;
    Expl += rec;
    // Every row but the one marked last ends with kLineBreak.
    if (!last)
        Expl += kLineBreak;
}

QString TIRS990ScheduleO::GrantsSummaryText()
{
    // Also uses rec for each line; returns the rebuilt Expl, losing any text it held before.
    Expl.clear();
    if (!Dm())
        return Expl;
    TCalcSchedule* grants = Dm()->soGrantAlloc;
    // Whole dollars in 64 bits: a few large grants must not wrap the totals.
    qint64 paidCash = 0, paidNonCash = 0, unpaidCash = 0, unpaidNonCash = 0;
    for (int row = 0; row < grants->RowCount(); ++row) {
        const QString amountText = Cell(grants, row, u"Amount"_s);
        const qint64 amount = Dollars(amountText);
        // Rows of zero amount appear neither as lines nor in any total.
        if (amount == 0)
            continue;
        const bool nonCash = Marked(grants, row, u"NonCash"_s);
        // Only grants paid by the due date get a line of their own here; unpaid ones are listed by
        // GrantsNotPaidText and enter this text only through the totals.
        if (Marked(grants, row, u"PaidByExt"_s)) {
            rec.clear();
            AddPair(u"Donee's name"_s, Cell(grants, row, u"Name"_s));
            AddPair(nonCash ? u"Paid by due date (nonCash)"_s : u"Paid by due date (Cash)"_s, amountText);
            EndLine(false);
            (nonCash ? paidNonCash : paidCash) += amount;
        } else {
            (nonCash ? unpaidNonCash : unpaidCash) += amount;
        }
    }
    // A total of zero adds no pair, and a line whose totals are all zero is then dropped by
    // EndLine.
    const auto total = [this](const QString& label, qint64 sum) {
        if (sum != 0)
            AddPair(label, QString::number(sum));
    };
    // With any unpaid grant three total lines follow: paid, not paid, overall. For 500 paid in
    // cash and 200 unpaid noncash they read "Total paid by due date (cash): 500", "Total not paid
    // by due date (noncash): 200" and "Total cash: 500; Total noncash: 200".
    if (unpaidCash != 0 || unpaidNonCash != 0) {
        rec.clear();
        total(u"Total paid by due date (cash)"_s, paidCash);
        total(u"Total paid by due date (noncash)"_s, paidNonCash);
        EndLine(false);
        rec.clear();
        total(u"Total not paid by due date (cash)"_s, unpaidCash);
        total(u"Total not paid by due date (noncash)"_s, unpaidNonCash);
        EndLine(false);
        rec.clear();
        total(u"Total cash"_s, paidCash + unpaidCash);
        total(u"Total noncash"_s, paidNonCash + unpaidNonCash);
        EndLine(true);
    } else {
        // With every grant paid, one line suffices, since the overall totals equal the paid ones.
        rec.clear();
        total(u"Total cash"_s, paidCash);
        total(u"Total noncash"_s, paidNonCash);
        EndLine(true);
    }
    return Expl;
}

QString TIRS990ScheduleO::GrantsNotPaidText()
{
    Expl.clear();
    if (!Dm())
        return Expl;
    TCalcSchedule* grants = Dm()->soGrantAlloc;
    for (int row = 0; row < grants->RowCount(); ++row) {
        const QString amount = Cell(grants, row, u"Amount"_s);
        // Takes the rows GrantsSummaryText leaves out of its own lines: nonzero amounts not paid
        // by the due date.
        if (Dollars(amount) == 0 || Marked(grants, row, u"PaidByExt"_s))
            continue;
        rec.clear();
        AddPair(u"Donee's name"_s, Cell(grants, row, u"Name"_s));
        AddPair(Marked(grants, row, u"NonCash"_s) ? u"Not paid by due date (nonCash)"_s
                                                  : u"Not paid by due date (Cash)"_s,
                amount);
        // Every pair is added even for a blank cell, so each row shows all six labels.
        AddPair(u"Donee Address"_s, Cell(grants, row, u"Addr1"_s));
        AddPair(u"Donee Address (cont)"_s, Cell(grants, row, u"Addr2"_s));
        AddPair(u"Class of Activity"_s, Cell(grants, row, u"Class"_s));
        AddPair(u"Relationship"_s, Cell(grants, row, u"Relation"_s));
        EndLine(false);
    }
    // Each row ended with EndLine(false); chop(1) removes the last character of the built text and
    // leaves an empty text empty.
    Expl.chop(1);
    return Expl;
}

QString TIRS990ScheduleO::NonCashDetailText()
{
    Expl.clear();
    if (!Dm())
        return Expl;
    TCalcSchedule* grants = Dm()->soGrantAlloc;
    for (int row = 0; row < grants->RowCount(); ++row) {
        // Unlike the other grant texts, rows are chosen by the NonCash mark alone, whatever their
        // amount or paid state.
        if (!Marked(grants, row, u"NonCash"_s))
            continue;
        rec.clear();
        AddPair(u"Donee's name"_s, Cell(grants, row, u"Name"_s));
        AddPair(u"Prop Description"_s, Cell(grants, row, u"NCDesc"_s));
        AddPair(u"Date of gift"_s, Cell(grants, row, u"NCDate"_s));
        AddPair(u"Book Value"_s, Cell(grants, row, u"NCBook"_s));
        AddPair(u"How Book Value Determined"_s, Cell(grants, row, u"NCBookHow"_s));
        AddPair(u"Fair Market Value"_s, Cell(grants, row, u"NCFMV"_s));
        AddPair(u"How FMV Determined"_s, Cell(grants, row, u"NCFMVHow"_s));
        EndLine(false);
    }
    Expl.chop(1);
    return Expl;
}

QString TIRS990ScheduleO::OtherExpensesText(TCalcSchedule* grid)
{
    // Rows count by their Total column; a row "Rent" with 1200 reads "Description: Rent, 1200",
    // and a blank description reads "Misc".
    return ItemList(grid, u"Total"_s, [grid](int row) {
        return u"Description: "_s + DescriptionOrMisc(Cell(grid, row, u"Desc"_s)) + u", "_s +
               Cell(grid, row, u"Total"_s);
    });
}

QString TIRS990ScheduleO::OtherProgramServicesText()
{
    const TDmNClc* n = Dm();
    // Returns empty text with no data or when HoldsOtherProgramServices is true for the data, so
    // neither RespondsToPart nor GenXML uses this text then.
    if (!n || TIRS990Main::HoldsOtherProgramServices(*n))
        return {};
    TCalcSchedule* programs = n->sopsaExemptPurpose;
    QStringList items;
    // The first three services are lines 4a to 4c of the form.
    for (int row = 3; programs && row < programs->RowCount(); ++row) {
        const QString code = Cell(programs, row, u"Code"_s).trimmed();
        const QString text = ProgramServiceText::Text(programs, row);
        // A row with neither code nor text is skipped; a row with just one of them is listed with
        // the other empty.
        if (code.isEmpty() && text.isEmpty())
            continue;
        items << u"Code: "_s + code + u", Description: "_s + text;
    }
    return items.join(u"; "_s);
}

QString TIRS990ScheduleO::Form990OtherExpensesText(TCalcSchedule* grid)
{
    // A null grid gives empty text, which RespondsToPart treats as no answer and GenXML writes as
    // nothing.
    if (!grid)
        return {};
    QStringList items;
    for (const TListedExpense& row : Form990ScheduleOExpenses(grid)) {
        QString item = u"Description: "_s + DescriptionOrMisc(row.Desc);
        // Columns with empty text are left out; a row with a blank description and 100 in program
        // services and total reads "Description: Misc, Program services: 100, Total: 100".
        const std::pair<const char16_t*, const QString*> amounts[] = {{u"Program services", &row.Program},
                                                                      {u"Management and general", &row.Management},
                                                                      {u"Fundraising", &row.Fundraising},
                                                                      {u"Total", &row.Total}};
        for (const auto& [label, amount] : amounts)
            if (!amount->isEmpty())
                item += u", "_s + QString::fromUtf16(label) + u": "_s + *amount;
        items << item;
    }
    return items.join(u"; "_s);
}

QString TIRS990ScheduleO::OtherAmountsText(TCalcSchedule* grid)
{
    // Rows count by their Amount column; a blank or zero amount is skipped, so an entered
    // description alone writes nothing.
    return ItemList(grid, u"Amount"_s, [grid](int row) {
        return u"Description: "_s + DescriptionOrMisc(Cell(grid, row, u"Description"_s)) + u", Amount: "_s +
               Cell(grid, row, u"Amount"_s);
    });
}
