/*
 * Prints Schedule F: the official pages for Part I (activities by region), Part II (grants to
 * organizations) and Part III (grants to individuals), their continuation pages, and a statement.
 * Each page event clears the shared print slots and maps rows to slots through PartIRowSlots,
 * PartIIRowSlots or PartIIIRowSlots. A continuation page starts at the row its PageParam names. A
 * row whose texts are longer than their room prints See / Attached on the form, and
 * TSuppSch990SchF prints notes and tables of such rows. All of it reads the global Dm990SchF.
 */
#include "modules/exempt/print/NPrintSchF.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/ContinuationPages.h"
#include "modules/exempt/print/PrintNotes.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/print/SuppSchPages.h"
#include "modules/exempt/schedules/Dm990SchFCalc.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using PrintSlots::Put;
using PrintSlots::PutAmount;

namespace SchFPrint {

namespace {

// Every page event reaches the module through this, so printing with no module throws rather than
// dereferencing a null pointer.
TDm990SchF& SchF()
{
    if (!Dm990SchF)
        throw Exception(u"Schedule F printed without its data module"_s);
    return *Dm990SchF;
}

QString Activity(int row, QStringView column) { return SchF().Activity(row, column); }
QString Grant(int row, QStringView column) { return SchF().Grant(row, column); }

void Clear() { PrintSlots::Common().ClearPrintElements(); }

// Slot 0 stands for no slot. The official Part II and III pages have no number slot, so their
// number is not put.
void PutIf(int slot, const QString& text)
{
    if (slot > 0)
        Put(slot, text);
}

// A text on the form's two lines: the first line in the upper slot only
// when it breaks, the only or second line in the lower; lines past the
// second are dropped.
void PutTwoLines(const QString& text, int width, int upper, int lower)
{
    const QStringList lines = BreakupString(text, width);
    if (lines.size() == 1) {
        Put(lower, lines[0]);
    } else if (lines.size() >= 2) {
        Put(upper, lines[0]);
        Put(lower, lines[1]);
    }
}

// The totals of a run of regions in the three slots from the first, when
// the run holds a region.
void PutTotals(const TDm990SchF::TRegionTotals& totals, int firstSlot)
{
    if (!totals.Any)
        return;
    PutAmount(firstSlot, totals.Offices);
    PutAmount(firstSlot + 1, totals.Employees);
    PutAmount(firstSlot + 2, totals.Spent);
}

// Gives the 1-based place of row in rows: for rows {2, 5, 9}, row 9 gives 3. A row not in the list
// gives the list size plus one.
int OrdinalOf(const std::vector<int>& rows, int row)
{
    return int(std::find(rows.begin(), rows.end(), row) - rows.begin()) + 1;
}

}  // namespace

// Each place takes six slots from 6k + 1, plus the upper region line at 111 + k, or 151 + k on a
// continuation page. Place 2 on page 1 gives {113, 13, 14, 15, 16, 17, 18}. The order is the
// region's upper and lower line, offices, employees, activity type, service description and
// expenditure.
TPartIRow PartIRowSlots(int k, bool continuation)
{
    const int b = 6 * k;
    return {(continuation ? 151 : 111) + k, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6};
}

// Each place takes seven slots from 7k + 1, plus two outside that run. The number is at 120 + k on
// continuation pages only; it is 0, meaning no slot, on page 2. The manner's second line is at 137
// + k. Place 1 on page 2 gives {0, 8, 9, 10, 11, 138, 12, 13, 14}: number, region, purpose, cash,
// manner lines one and two, non-cash, description, valuation.
TPartIIRow PartIIRowSlots(int k, bool continuation)
{
    const int b = 7 * k;
    return {continuation ? 120 + k : 0, b + 1, b + 2, b + 3, b + 4, 137 + k, b + 5, b + 6, b + 7};
}

// Each place takes twelve consecutive slots, 12k + 1 to 12k + 12, and its number goes at 219 + k
// on continuation pages only. Place 1 fills slots 13 to 24 and numbers itself at 220.
TPartIIIRow PartIIIRowSlots(int k, bool continuation)
{
    TPartIIIRow slots;
    slots[0] = continuation ? 219 + k : 0;
    for (int i = 1; i <= 12; ++i)
        slots[size_t(i)] = 12 * k + i;
    return slots;
}

bool PartIRowAttached(int row)
{
    return Activity(row, u"ActivType").length() > ActivityTypeWidth
        || Activity(row, u"PrgSvcDesc").length() > ServiceWidth;
}

// The description and the valuation method have room for more than the
// region and, for organizations, the purpose.
static bool GrantTextsAttached(int row, bool withPurpose)
{
    // For Part III, PurpOrType is not checked here; AssignPartIIIRow prints it over up to three
    // lines.
    return Grant(row, u"Region").length() > RegionPurposeWidth
        || (withPurpose && Grant(row, u"PurpOrType").length() > RegionPurposeWidth)
        || Grant(row, u"DescNonCash").length() > DescriptionWidth
        || Grant(row, u"MethValuate").length() > DescriptionWidth;
}

bool PartIIRowAttached(int row) { return GrantTextsAttached(row, true); }
bool PartIIIRowAttached(int row) { return GrantTextsAttached(row, false); }

// The region always prints, on two lines. Offices, employees and expenditure always print. The
// type and service description become See / Attached when the row is attached.
void AssignPartIRow(int row, const TPartIRow& s)
{
    PutTwoLines(Activity(row, u"Region"), RegionLineWidth, s[0], s[1]);
    Put(s[2], Activity(row, u"NumOffice"));
    Put(s[3], Activity(row, u"NumEmploy"));
    if (PartIRowAttached(row)) {
        Put(s[4], See);
        Put(s[5], Attached);
    } else {
        Put(s[4], Activity(row, u"ActivType"));
        Put(s[5], Activity(row, u"PrgSvcDesc"));
    }
    Put(s[6], Activity(row, u"RegnExpend"));
}

void AssignPartIIRow(int row, const TPartIIRow& s, int number)
{
    // A number is only put where the slot map gives one, which is on continuation pages.
    PutIf(s[0], QString::number(number));
    Put(s[3], Grant(row, u"CashGrant"));
    Put(s[6], Grant(row, u"NonCashGrant"));
    // The whole row goes to the statement; only the amounts stay.
    if (PartIIRowAttached(row)) {
        Put(s[1], See);
        Put(s[2], Attached);
        return;
    }
    Put(s[1], Grant(row, u"Region"));
    Put(s[2], Grant(row, u"PurpOrType"));
    PutTwoLines(Grant(row, u"ManCashDisp"), MannerLineWidth, s[4], s[5]);
    Put(s[7], Grant(row, u"DescNonCash"));
    Put(s[8], Grant(row, u"MethValuate"));
}

void AssignPartIIIRow(int row, const TPartIIIRow& s, int number)
{
    PutIf(s[0], QString::number(number));
    // The type of assistance stands on the lowest of its three lines.
    const QStringList type = BreakupString(Grant(row, u"PurpOrType"), TypeLineWidth);
    // The n lines go to s[4 - n] up to s[3], so the last one ends on s[3]. Two lines fill s[2] and
    // s[3], and one line fills s[3] alone. Lines past the third are dropped.
    const qsizetype n = std::min<qsizetype>(type.size(), 3);
    for (qsizetype i = 0; i < n; ++i)
        Put(s[size_t(4 - n + i)], type[i]);
    // An attached row blanks its region and prints See / Attached for description and valuation;
    // its type, counts, manner and amounts still print.
    const bool attached = PartIIIRowAttached(row);
    Put(s[4], attached ? QString() : Grant(row, u"Region"));
    Put(s[5], Grant(row, u"NumRecips"));
    Put(s[6], Grant(row, u"CashGrant"));
    PutTwoLines(Grant(row, u"ManCashDisp"), MannerLineWidth, s[8], s[9]);
    Put(s[10], Grant(row, u"NonCashGrant"));
    Put(s[11], attached ? See : Grant(row, u"DescNonCash"));
    Put(s[12], attached ? Attached : Grant(row, u"MethValuate"));
}

// Page 1 holds the first RegionsPage1 rows. Its totals slots show, separately, the totals of those
// rows and of the rows beyond them on continuation pages.
void PrintSchF1Print(TQoformInfo*)
{
    Clear();
    const int count = SchF().soSchFp1Activity->RowCount();
    for (int row = 0; row < count && row < RegionsPage1; ++row)
        AssignPartIRow(row, PartIRowSlots(row, false));
    PutTotals(SchF().RegionTotals(0, RegionsPage1), Page1Totals);
    PutTotals(SchF().RegionTotals(RegionsPage1, count), Page1ContinuedTotals);
}

// Only organization rows print here, numbered 1, 2, ... in the order OrgRows() gives, up to
// OrgRowsPage2 of them.
void PrintSchF2Print(TQoformInfo*)
{
    Clear();
    const std::vector<int> rows = SchF().OrgRows();
    for (int k = 0; k < int(rows.size()) && k < OrgRowsPage2; ++k)
        AssignPartIIRow(rows[size_t(k)], PartIIRowSlots(k, false), k + 1);
}

// Works like Part II, for individual rows, up to IndivRowsPage3 of them.
void PrintSchF3Print(TQoformInfo*)
{
    Clear();
    const std::vector<int> rows = SchF().IndivRows();
    for (int k = 0; k < int(rows.size()) && k < IndivRowsPage3; ++k)
        AssignPartIIIRow(rows[size_t(k)], PartIIIRowSlots(k, false), k + 1);
}

// PageParam is the index of the page's first activity row, and without a sender the page starts at
// row 0. Each continuation page prints the totals of its own row range in ContinuationTotals.
void PrintSchF1contPrint(TQoformInfo* sender)
{
    Clear();
    const int first = sender ? sender->PageParam : 0;
    const int count = SchF().soSchFp1Activity->RowCount();
    for (int k = 0; k < RegionsContinued && first + k < count; ++k)
        AssignPartIRow(first + k, PartIRowSlots(k, true));
    PutTotals(SchF().RegionTotals(first, first + RegionsContinued), ContinuationTotals);
}

// The page's rows come from RowsFrom at its PageParam. Each row is numbered by its place among all
// organization rows, so the numbering continues from the official page.
void PrintSchF2contPrint(TQoformInfo* sender)
{
    Clear();
    const std::vector<int> all = SchF().OrgRows();
    const std::vector<int> rows = RowsFrom(all, sender ? sender->PageParam : 0);
    for (int k = 0; k < int(rows.size()) && k < OrgRowsContinued; ++k)
        AssignPartIIRow(rows[size_t(k)], PartIIRowSlots(k, true), OrdinalOf(all, rows[size_t(k)]));
}

// Works like the Part II continuation, for individual rows.
void PrintSchF3contPrint(TQoformInfo* sender)
{
    Clear();
    const std::vector<int> all = SchF().IndivRows();
    const std::vector<int> rows = RowsFrom(all, sender ? sender->PageParam : 0);
    for (int k = 0; k < int(rows.size()) && k < IndivRowsContinued; ++k)
        AssignPartIIIRow(rows[size_t(k)], PartIIIRowSlots(k, true), OrdinalOf(all, rows[size_t(k)]));
}

// Every activity row belongs to Part I, so the row list is 0 to count - 1. PrepareContinuation
// gets the rows, the official page's capacity, a continuation page's capacity, the caption, the
// page class, the print event and the official page's descriptor.
void PrintPrepareSchF1cont(TNDescriptors& forms, TfiList& list)
{
    if (!Dm990SchF)
        return;
    std::vector<int> rows(size_t(SchF().soSchFp1Activity->RowCount()));
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = int(i);
    PrepareContinuation({rows, RegionsPage1, RegionsContinued, u"Sch F part 1 p"_s, u"TFmNz990SchF6"_s,
                         PrintSchF1contPrint, forms.PrintSchF1},
                        list);
}

// Parts II and III pass their own row lists, so only organization rows or only individual rows are
// spread over their continuation pages.
void PrintPrepareSchF2cont(TNDescriptors& forms, TfiList& list)
{
    if (!Dm990SchF)
        return;
    PrepareContinuation({SchF().OrgRows(), OrgRowsPage2, OrgRowsContinued, u"Sch F part 2 p"_s, u"TFmNz990SchF7"_s,
                         PrintSchF2contPrint, forms.PrintSchF2},
                        list);
}

void PrintPrepareSchF3cont(TNDescriptors& forms, TfiList& list)
{
    if (!Dm990SchF)
        return;
    PrepareContinuation({SchF().IndivRows(), IndivRowsPage3, IndivRowsContinued, u"Sch F part 3 p"_s,
                         u"TFmNz990SchF8"_s, PrintSchF3contPrint, forms.PrintSchF3},
                        list);
}

}  // namespace SchFPrint

// ---------------------------------------------------------------- statements

namespace {

using namespace SchFPrint;

// The statement has items 0 to 7, one per description below.
constexpr int HighestSchFItem = 7;

class TSchFSupp final : public TObjSuppSchs {
public:
    TSchFSupp() : TObjSuppSchs(HighestSchFItem) {}

    void SetupScheduleDescription() override
    {
        // Indexed by the item number that PrintAllPages gives each piece.
        static const char16_t* const descriptions[HighestSchFItem + 1] = {
            u"Schedule F is not required",
            u"Schedule F, Part 1, Line 2 - Monitoring foreign use of grant funds",
            u"Sch F, PI, Line 3f - Acct meth & amounts of invstmnts vs expenditures per region",
            u"Schedule F, Part I - General Information on Activities Outside the United States",
            u"Schedule F, Part II - Accounting method",
            u"Schedule F, Part II - Grants & Other Assistance to Orgs/Entities Outside the U.S.",
            u"Schedule F, Part III - Accounting method and estimated number of recipients",
            u"Schedule F, Part III - Grants & Other Assistance to Individuals Outside the U.S.",
        };
        // An item outside 0 to 7 leaves the description as it was.
        if (CurrentItem() >= 0 && CurrentItem() <= HighestSchFItem)
            SetScheduleDescription(QString::fromUtf16(descriptions[CurrentItem()]));
    }

    void SetTopLine(bool firstPage) override
    {
        SetContinuationLines(firstPage, TSuppSch990SchF::TopLine, TSuppSch990SchF::PageLength);
    }
};

// A table of the rows whose texts went to the statement: its title (marked
// continued on a later page) and column headings, then per row its lines.
class TPrintSchFTable : public TPrintGeneric {
public:
    using TPrintGeneric::TPrintGeneric;

    // The table prints only when at least one row of its grid qualifies through IsItem.
    bool Needed() override
    {
        for (int row = 0; row < soTemp->RowCount(); ++row)
            if (IsItem(row))
                return true;
        return false;
    }

    // The title is marked continued when the sender reports a continued statement. The headings
    // are printed from two lines below the title, and the line after them is both stored and
    // returned.
    int PrintHdr(TObjSuppSchs* sender) override
    {
        int y = GetYPos();
        PrintColHeader(1, y, Title() + (sender && sender->Continued() ? u" (continued)"_s : QString()));
        y = Headings(y);
        SetYPos(y);
        return y;
    }

    // Collects the qualifying rows once, then sets the columns and the planned line count before
    // the header prints.
    void PrintIt(TObjSuppSchs* sender) override
    {
        std::vector<int> rows;
        for (int row = 0; row < soTemp->RowCount(); ++row)
            if (IsItem(row))
                rows.push_back(row);
        if (rows.empty())
            return;
        Columns = ColumnPositions();
        // Each record takes RecordLines() plus one blank line between records, but none after the
        // last. Three Part II records of 7 lines plan 8 × 3 − 1 = 23 lines.
        PlannedLines = (RecordLines() + 1) * int(rows.size()) - 1;
        sender->PrintScheduleHeader();
        for (int row : rows) {
            sender->SkipALineBetweenRecords(row, RecordLines(), rows.front());
            PrintRecord(row);
        }
    }

protected:
    virtual QString Title() const = 0;
    // Prints the column headings under the title (on line y); answers the
    // first line after them.
    virtual int Headings(int y) = 0;
    virtual std::vector<int> ColumnPositions() const = 0;
    virtual int RecordLines() const = 0;
    virtual void PrintRecord(int row) = 0;
    // Reads grant rows for Parts II and III; Part I's record reads its activity grid directly.
    static QString Cell(int row, QStringView column) { return Dm990SchF->Grant(row, column); }
};

class TPrintSchF5part1 final : public TPrintSchFTable {
public:
    TPrintSchF5part1(TObjSuppSchs* set, TClassParameters* parameters) : TPrintSchFTable(set, parameters)
    {
        // Part I's headings end one line later than the grant tables' (y + 4 against y + 3), and
        // its HdrSize is one more.
        HdrSize = 5;
    }
    // Lists exactly the rows that PartIRowAttached sends to the statement.
    bool IsItem(int row) override { return PartIRowAttached(row); }

protected:
    QString Title() const override
    {
        return u"Schedule F Part I - General Information on Activities Outside the United States"_s;
    }
    int Headings(int y) override
    {
        PrintColumnHeader(41, y + 2, 36, {u"Activities conducted in region /    "_s,
                                          u"Describe specific type of service(s)"_s});
        PrintColHeader(1, y + 3, u"Region                             "_s);
        return y + 4;
    }
    std::vector<int> ColumnPositions() const override { return {1, 41}; }
    int RecordLines() const override { return 2; }
    // Prints the region in column 1 and the type and service description in column 41, over the
    // record's two lines.
    void PrintRecord(int row) override
    {
        Print(1, -1, Dm990SchF->Activity(row, u"Region"));
        Print(41, 0, Dm990SchF->Activity(row, u"ActivType"));
        Print(41, -1, Dm990SchF->Activity(row, u"PrgSvcDesc"));
    }
};

// The grants of Part II or Part III: item number, then a labelled line per
// field of the row.
class TPrintSchFGrants : public TPrintSchFTable {
public:
    TPrintSchFGrants(TObjSuppSchs* set, TClassParameters* parameters) : TPrintSchFTable(set, parameters)
    {
        HdrSize = 4;
    }

protected:
    struct TLine {
        const char16_t* Label;
        const char16_t* Column;
    };
    virtual std::vector<TLine> Lines() const = 0;
    virtual std::vector<int> PartRows() const = 0;

    int Headings(int y) override
    {
        PrintColHeader(1, y + 2, u"Item"_s);
        PrintColHeader(6, y + 2, u"Description                   "_s);
        PrintColHeader(37, y + 2, u"Value                              "_s);
        return y + 3;
    }
    std::vector<int> ColumnPositions() const override { return {1, 6, 37}; }
    int RecordLines() const override { return int(Lines().size()); }
    void PrintRecord(int row) override
    {
        // The row's number among its part's rows, as its form line shows it.
        const std::vector<int> rows = PartRows();
        const int number = int(std::find(rows.begin(), rows.end(), row) - rows.begin()) + 1;
        // The item number goes only on the record's first line, beside its first label.
        bool first = true;
        for (const TLine& line : Lines()) {
            Print(6, -1, QString::fromUtf16(line.Label));
            if (first)
                Print(1, 0, QString::number(number));
            Print(37, 0, Cell(row, line.Column));
            first = false;
        }
    }
};

class TPrintSchF5part2 final : public TPrintSchFGrants {
public:
    using TPrintSchFGrants::TPrintSchFGrants;
    // Takes only organization rows whose texts went to the statement.
    bool IsItem(int row) override { return Dm990SchF->IsOrgRow(row) && SchFPrint::PartIIRowAttached(row); }

protected:
    QString Title() const override
    {
        return u"Schedule F Part II - Grants & Other Assistance to Orgs/Entities Outside US"_s;
    }
    std::vector<int> PartRows() const override { return Dm990SchF->OrgRows(); }
    // Seven lines, so RecordLines() is 7 here and 8 for Part III.
    std::vector<TLine> Lines() const override
    {
        return {{u"Region........................", u"Region"},
                {u"Purpose of grant..............", u"PurpOrType"},
                {u"Amount of cash grant..........", u"CashGrant"},
                {u"Manner of cash disbursement...", u"ManCashDisp"},
                {u"Amount of non-cash assistance.", u"NonCashGrant"},
                {u"Desc. of non-cash assistance..", u"DescNonCash"},
                {u"Method of valuation...........", u"MethValuate"}};
    }
};

class TPrintSchF5part3 final : public TPrintSchFGrants {
public:
    using TPrintSchFGrants::TPrintSchFGrants;
    // Takes only individual rows whose texts went to the statement.
    bool IsItem(int row) override { return Dm990SchF->IsIndivRow(row) && SchFPrint::PartIIIRowAttached(row); }

protected:
    QString Title() const override
    {
        return u"Schedule F Part III - Grants & Other Assistance to Individuals Outside US"_s;
    }
    std::vector<int> PartRows() const override { return Dm990SchF->IndivRows(); }
    std::vector<TLine> Lines() const override
    {
        return {{u"Type of grant or assistance...", u"PurpOrType"},
                {u"Region........................", u"Region"},
                {u"Number of recipients..........", u"NumRecips"},
                {u"Amount of cash grant..........", u"CashGrant"},
                {u"Manner of cash disbursement...", u"ManCashDisp"},
                {u"Amount of non-cash assistance.", u"NonCashGrant"},
                {u"Desc. of non-cash assistance..", u"DescNonCash"},
                {u"Method of valuation...........", u"MethValuate"}};
    }
};

using PrintNotes::Notes;

}  // namespace

TSuppSch990SchF::TSuppSch990SchF(TClassParameters* parameters) : TPrintSuppBase(parameters) {}

// Notes for items 0, 1, 2, 4 and 6 are always set up. The tables at 3, 5 and 7 are set up only
// when their input page is in use. Parts II and III share the grants grid and both depend on
// InputSchF2GetInUse; each keeps its own rows through IsItem.
void TSuppSch990SchF::PrintAllPages()
{
    if (!Dm990SchF)
        return;
    TSchFSupp set;
    const TSuppSchPages pages(set, TopLine, PageLength);
    const auto note = [&set](int index, const QString& key) {
        set.SetupPrinting<TPrintNote>(index, new TPrintNoteParameters(Notes(), key));
    };
    note(0, TDm990SchF::NotRequiredKey);
    note(1, TDm990SchF::ProceduresKey);
    note(2, TDm990SchF::PartIAcctMethKey);
    if (TDm990SchF::InputSchF1GetInUse())
        set.SetupPrinting<TPrintSchF5part1>(3, new TClassParameters(Dm990SchF->soSchFp1Activity));
    note(4, TDm990SchF::PartIIAcctMethKey);
    if (TDm990SchF::InputSchF2GetInUse())
        set.SetupPrinting<TPrintSchF5part2>(5, new TClassParameters(Dm990SchF->soSchFp2Grants));
    note(6, TDm990SchF::PartIIIAcctMethKey);
    if (TDm990SchF::InputSchF2GetInUse())
        set.SetupPrinting<TPrintSchF5part3>(7, new TClassParameters(Dm990SchF->soSchFp2Grants));
    set.PrintSch();
}

void TSuppSch990SchF::SetFormInfo(TQoformInfo* info)
{
    info->Kind = pkForm;
    // Statement pages are captioned by PrintIndex, such as "Sch F - Supp 2".
    info->Description = u"Sch F - Supp "_s + QString::number(info->PrintIndex);
    info->PageForm = u"TFmNz990SchF5"_s;
    // The statement shares Part I's link form when the descriptors and that page exist.
    if (NForms && NForms->PrintSchF1)
        info->OnGetLinkForm = NForms->PrintSchF1->OnGetLinkForm;
}

// ---------------------------------------------------------------- the return's descriptors and print list

namespace {

// Schedule F prints when either input page is in use.
bool SchFInUse() { return TDm990SchF::InputSchF1GetInUse() || TDm990SchF::InputSchF2GetInUse(); }

const TSchedulePagesRegistrar RegisteredSchFEvents({
    u"F"_s,
    [](TNDescriptors& f) {
        f.InputSchF1->OnGetInUse = [](TQoformInfo*) { return TDm990SchF::InputSchF1GetInUse(); };
        f.InputSchF2->OnGetInUse = [](TQoformInfo*) { return TDm990SchF::InputSchF2GetInUse(); };
        // These print pages count as in use only while the module is loaded.
        f.PrintSchF1->OnGetInUse = [](TQoformInfo*) { return Dm990SchF && Dm990SchF->PrintSchF1GetInUse(); };
        f.PrintSchF2->OnGetInUse = [](TQoformInfo*) { return Dm990SchF && TDm990SchF::PrintSchF2GetInUse(); };
        f.PrintSchF3->OnGetInUse = [](TQoformInfo*) { return Dm990SchF && Dm990SchF->PrintSchF3GetInUse(); };
        f.PrintSchF4->OnGetInUse = [](TQoformInfo*) { return Dm990SchF && Dm990SchF->PrintSchF4GetInUse(); };
        f.PrintSchF1->OnPrint = SchFPrint::PrintSchF1Print;
        f.PrintSchF2->OnPrint = SchFPrint::PrintSchF2Print;
        f.PrintSchF3->OnPrint = SchFPrint::PrintSchF3Print;
        TQoformInfo* partII = f.PrintSchF2;
        TQoformInfo* partIII = f.PrintSchF3;
        // The grants input links to Part II when there is no module or the module says so, and to
        // Part III otherwise.
        f.InputSchF2->OnGetLinkForm = [partII, partIII](TQoformInfo*) {
            return !Dm990SchF || Dm990SchF->GrantsLinkToPartII() ? partII : partIII;
        };
    },
    // The statements follow Part IV's page.
    [](TNDescriptors&, TfiList&, bool) {
        // Statements are prepared only while the schedule is in use; the step answers true when at
        // least one page was added.
        return SchFInUse() && TPrintSuppBase::PrintPrepare<TSuppSch990SchF>() > 0;
    },
});

// Each part's continuation pages follow its official page.
TSchedulePages Continuation(const QString& place, void (*prepare)(TNDescriptors&, TfiList&))
{
    return {place, {}, [prepare](TNDescriptors& f, TfiList& list, bool) {
                prepare(f, list);
                return false;
            }};
}

// Each part's continuation is registered under its own place name.
const TSchedulePagesRegistrar RegisteredPart1(Continuation(u"F part 1"_s, SchFPrint::PrintPrepareSchF1cont));
const TSchedulePagesRegistrar RegisteredPart2(Continuation(u"F part 2"_s, SchFPrint::PrintPrepareSchF2cont));
const TSchedulePagesRegistrar RegisteredPart3(Continuation(u"F part 3"_s, SchFPrint::PrintPrepareSchF3cont));

}  // namespace
