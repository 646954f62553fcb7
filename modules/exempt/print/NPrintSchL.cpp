#include "modules/exempt/print/NPrintSchL.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/print/SuppSchPages.h"
#include "modules/exempt/schedules/Dm990SchLCalc.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using PrintSlots::Put;

namespace SchLPrint {

namespace {

// Every helper of the form pages reads through here, so a missing data module raises an Exception
// instead of being dereferenced.
TDm990SchL& SchL()
{
    if (!Dm990SchL)
        throw Exception(u"Schedule L printed without its data module"_s);
    return *Dm990SchL;
}

// The tables of Parts I, II, III and IV, in that order.
TCalcSchedule* Bene() { return SchL().soSchLExcessBenTrans; }
TCalcSchedule* Loans() { return SchL().soSchLLoanToFrIntPrsn; }
TCalcSchedule* Grants() { return SchL().soSchLGrantAsstIntPrsn; }
TCalcSchedule* BusTrans() { return SchL().soSchLBusTransIntPrsn; }

QString Cell(TCalcSchedule* table, int row, QStringView column) { return SchL().Cell(table, row, column); }

// The lines a row's description takes in a column of `width` characters.
int DescriptionLines(TCalcSchedule* table, int row, int width)
{
    // The description's HTML becomes plain text with "\n" breaks and is broken at `width`; the
    // RowAttached checks compare this count with 1.
    return int(BreakupString(HTMLToAscii(TDm990SchL::Description(table, row), u"\n"_s), width).size());
}

// The description on the form: its text when it fits the one slot,
// "Attached" when it goes to the statement.
void PutDescription(TCalcSchedule* table, int row, int slot, int width)
{
    // The description is read as the explanation under DescriptionKey from the row's own notes;
    // PrintOnForm puts it in the one slot, or "Attached" when it needs more room.
    TCalcSchedule* notes = TDm990SchL::RowNotes(table, row);
    TProgramNote note(notes, -1);
    note.GetExplanation(TDm990SchL::DescriptionKey);
    note.PrintOnForm({PrintSlots::Slot(slot)}, width, u"Attached"_s);
}

}  // namespace

QString Shorten(const QString& text, int width)
{
    // A text longer than the column keeps width - 3 characters and gains "...": a 25-character
    // name at width 19 prints as its first 16 characters plus "...", 19 in all. A text of exactly
    // `width` characters is left whole.
    return text.length() > width ? text.left(width - 3) + u"..."_s : text;
}

// Name, description and corrected take three consecutive slots per row, and the relationship is
// numbered apart. Row 2 gives 7, 8, 9 and 159.
std::array<int, 4> PartIRowSlots(int r) { return {3 * r + 1, 3 * r + 2, 3 * r + 3, 157 + r}; }

std::array<int, 7> PartIIRowSlots(int r)
{
    // Rows 0 to 5 run from slot 19 in blocks of seven (row 5: 54 to 60); from row 6 the numbering
    // restarts at 110 (row 6: 110 to 116).
    const int base = r < 6 ? 7 * r + 19 : 7 * (r - 6) + 110;
    return {base, base + 1, base + 2, base + 3, base + 4, base + 5, base + 6};
}

std::array<int, 5> PartIIIRowSlots(int r)
{
    // Rows 0 to 5: row 0 gives 61, 62, 63, 183, 184. The first slot of row 1 is 64.
    if (r < 6)
        return {3 * r + 61, 3 * r + 62, 3 * r + 63, 2 * r + 183, 2 * r + 184};
    const int k = r - 6;
    // From row 6 a second numbering: row 6 gives 145, 146, 147, 195, 196.
    return {3 * k + 145, 3 * k + 146, 3 * k + 147, 2 * k + 195, 2 * k + 196};
}

std::array<int, 5> PartIVRowSlots(int r)
{
    // Rows 0 to 5 start at 79 (row 0: 79 to 83); from row 6 they start at slot 1 (row 6: 1 to 5).
    const int base = r < 6 ? 5 * r + 79 : 5 * (r - 6) + 1;
    return {base, base + 1, base + 2, base + 3, base + 4};
}

// The same widths PrintSchLPrint shortens with, so a row is attached exactly when its name lost
// characters or its description is not one line on the form.
bool BeneRowAttached(int row)
{
    // The form's description column holds one line; a longer description
    // says "Attached" there and must be on the statement.
    return Cell(Bene(), row, u"NameDisqualPerson").length() > BeneNameWidth
        || DescriptionLines(Bene(), row, BeneDescriptionWidth) > 1;
}

bool GrantRowAttached(int row)
{
    // Attached when any of the four texts Shorten cuts on the form is over its width; the grant
    // amount prints whole and is not checked.
    return Cell(Grants(), row, u"NameIntPerson").length() > GrantNameWidth
        || Cell(Grants(), row, u"RelatnIntPrsnOrg").length() > GrantRelationWidth
        || Cell(Grants(), row, u"Assistance").length() > GrantAssistanceWidth
        || Cell(Grants(), row, u"Purpose").length() > GrantPurposeWidth;
}

bool BusRowAttached(int row)
{
    // Part IV's name is not checked; only the relationship and the description decide.
    return Cell(BusTrans(), row, u"RelatnIntPrsnOrg").length() > BusRelationWidth
        || DescriptionLines(BusTrans(), row, BusDescriptionWidth) > 1;
}

void PrintSchLPrint(TQoformInfo*)
{
    // The page starts from empty slots, so only what this event puts prints.
    PrintSlots::Common().ClearPrintElements();
    TDm990SchL& l = SchL();

    const int bene = Bene()->RowCount();
    // Past the form's rows no row is placed; slot 1 is row 0's name slot, and the statement then
    // lists every row.
    if (bene > TDm990SchL::BeneTransOnForm) {
        Put(1, u"Schedule Attached"_s);
    } else {
        for (int r = 0; r < bene; ++r) {
            const auto s = PartIRowSlots(r);
            Put(s[0], Shorten(Cell(Bene(), r, u"NameDisqualPerson"), BeneNameWidth));
            PutDescription(Bene(), r, s[1], BeneDescriptionWidth);
            Put(s[2], Cell(Bene(), r, u"Corrected"));
            Put(s[3], Cell(Bene(), r, u"RelationshipToOrg"));
        }
    }

    const int loans = Loans()->RowCount();
    if (loans > TDm990SchL::LoansOnForm) {
        // 19 and 26 are the name slots of rows 0 and 1; 22 is row 0's balance slot, which gets the
        // total balance instead.
        Put(19, u"Schedule"_s);
        Put(26, u"Attached"_s);
        Put(22, l.ceLp2LoanToFrBal);
    } else {
        for (int r = 0; r < loans; ++r) {
            const auto s = PartIIRowSlots(r);
            Put(s[0], Shorten(Cell(Loans(), r, u"Name"), LoanNameWidth));
            int i = 1;
            // The columns in slot order s[1] to s[6]; i starts at 1 because s[0] holds the
            // shortened name.
            for (const char16_t* column : {u"LoanToFromOrg", u"OrigPrincipleAmt", u"BalanceDue", u"InDefault",
                                           u"ApprvBoardComm", u"WrittenAgreemant"})
                Put(s[size_t(i++)], Cell(Loans(), r, column));
        }
        // The form has no room for the loans' relationships and purposes.
        if (loans > 0) {
            // Put whenever the form shows any loan, the same condition under which
            // TPrintSchLLoansPurpose prints them.
            Put(109, u"Relationships and"_s);
            Put(203, u"Purposes attached"_s);
        }
    }

    // For the EZ form Part III is left blank and the page ends after Part II.
    if (TDm990SchL::IsEZ())
        return;
    const int grants = Grants()->RowCount();
    if (grants > TDm990SchL::GrantsOnForm) {
        // 61 and 64 are the name slots of rows 0 and 1; returning here leaves every grant row
        // blank.
        Put(61, u"Schedule"_s);
        Put(64, u"Attached"_s);
        return;
    }
    for (int r = 0; r < grants; ++r) {
        const auto s = PartIIIRowSlots(r);
        Put(s[0], Shorten(Cell(Grants(), r, u"NameIntPerson"), GrantNameWidth));
        Put(s[1], Shorten(Cell(Grants(), r, u"RelatnIntPrsnOrg"), GrantRelationWidth));
        Put(s[2], Cell(Grants(), r, u"Grant"));
        Put(s[3], Shorten(Cell(Grants(), r, u"Assistance"), GrantAssistanceWidth));
        Put(s[4], Shorten(Cell(Grants(), r, u"Purpose"), GrantPurposeWidth));
    }
}

// Part IV's page: cleared first, blank for the EZ form, "Schedule Attached" in row 0's name slot
// 79 when the rows exceed the form.
void PrintSchL2Print(TQoformInfo*)
{
    PrintSlots::Common().ClearPrintElements();
    if (TDm990SchL::IsEZ())
        return;
    const int rows = BusTrans()->RowCount();
    if (rows > TDm990SchL::BusTransOnForm) {
        Put(79, u"Schedule Attached"_s);
        return;
    }
    for (int r = 0; r < rows; ++r) {
        const auto s = PartIVRowSlots(r);
        // Name and relationship go to the form unshortened.
        Put(s[0], Cell(BusTrans(), r, u"NameIntPerson"));
        Put(s[1], Cell(BusTrans(), r, u"RelatnIntPrsnOrg"));
        Put(s[2], Cell(BusTrans(), r, u"AmtTransaction"));
        PutDescription(BusTrans(), r, s[3], BusDescriptionWidth);
        Put(s[4], Cell(BusTrans(), r, u"SharOrgRevenue"));
    }
}

}  // namespace SchLPrint

// ---------------------------------------------------------------- statements

namespace {

using namespace SchLPrint;

constexpr int HighestSchLItem = 3;

class TSchLSupp final : public TObjSuppSchs {
public:
    TSchLSupp() : TObjSuppSchs(HighestSchLItem) {}
    // Page 2 of the form holds Part IV above the statement; the statement's
    // own pages print from the top.
    void SetTopLine(bool firstPage) override
    {
        SetContinuationLines(firstPage, TSuppSch990SchL::ContinuationTopLine, TSuppSch990SchL::PageLength);
    }
};

// Reads Dm990SchL without the check SchL() makes; the printers only run after PrintAllPages has
// found the module.
QString StmtCell(int row, QStringView column, TCalcSchedule* table) { return Dm990SchL->Cell(table, row, column); }

// A row's description in lines of the statement's width.
QStringList DescriptionLines(TCalcSchedule* table, int row, int width)
{
    return BreakupString(HTMLToAscii(TDm990SchL::Description(table, row), u"\n"_s), width);
}

// Base of the part printers: soTemp is the table passed in the parameters (null without
// parameters), FormCount the rows the form holds, HdrSize the header's size.
class TPrintSchLTable : public TPrintGeneric {
public:
    TPrintSchLTable(TObjSuppSchs* set, TClassParameters* parameters, int onForm, int hdrSize)
        : TPrintGeneric(set, parameters)
    {
        SetsoTemp(parameters ? parameters->Table : nullptr);
        FormCount = onForm;
        HdrSize = hdrSize;
    }

protected:
    QString C(int row, QStringView column) const { return StmtCell(row, column, soTemp); }
};

// Part I. With more rows than the form holds every row prints with all its
// columns; otherwise (JustPurposes) only the rows whose name or description
// the form cut, without the columns the form shows.
class TPrintSchLBeneTrans_12 final : public TPrintSchLTable {
public:
    TPrintSchLBeneTrans_12(TObjSuppSchs* set, TClassParameters* parameters)
        : TPrintSchLTable(set, parameters, TDm990SchL::BeneTransOnForm, 5)
    {
    }
    bool JustPurposes = false;

    // When the base finds the statement needed, the whole list prints. Otherwise JustPurposes is
    // set and the part prints only if some row was cut on the form.
    bool Needed() override
    {
        if (TPrintGeneric::Needed())
            return true;
        JustPurposes = true;
        for (int row = 0; row < soTemp->RowCount(); ++row)
            if (BeneRowAttached(row))
                return true;
        return false;
    }

    int PrintHdr(TObjSuppSchs*) override
    {
        const int y = GetYPos();
        Print(1, y, u"Part I - Excess Benefit Transactions"_s);
        Print(1, y + 2, u"Disqualified Person/"_s);
        if (!JustPurposes)
            Print(36, y + 2, u"Relationship between disq."_s);
        PrintColHeader(1, y + 3, u"Description of Transaction"_s);
        if (!JustPurposes) {
            PrintColHeader(36, y + 3, u"person and organization   "_s);
            PrintColHeader(67, y + 3, u"Corrected?"_s);
        }
        SetYPos(y + 4);
        return y + 4;
    }

    void PrintIt(TObjSuppSchs* sender) override
    {
        Columns = {1, 36, 71, 4};
        // PlannedLines assumes three lines a row, less one: 4 rows plan 11 lines.
        PlannedLines = 3 * soTemp->RowCount() - 1;
        sender->PrintScheduleHeader();
        bool first = true;
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            if (JustPurposes && !BeneRowAttached(row))
                continue;
            // Beside a form that shows the row, only a description the form
            // could not hold; with the whole list here, every description.
            const bool describe = !JustPurposes || DescriptionLines(soTemp, row, BeneDescriptionWidth).size() > 1;
            const QStringList lines = describe ? DescriptionLines(soTemp, row, 65) : QStringList();
            // A record takes its name line plus its description lines. The third argument is the
            // index of the first printed row for that row and -1 after it, because with
            // JustPurposes the first printed row need not be row 0.
            sender->SkipALineBetweenRecords(row, int(lines.size()) + 1, first ? row : -1);
            first = false;
            Print(Col(0), -1, C(row, u"NameDisqualPerson"));
            if (!JustPurposes) {
                Print(Col(1), 0, C(row, u"RelationshipToOrg"));
                Print(Col(2), 0, C(row, u"Corrected"));
            }
            for (const QString& line : lines)
                Print(Col(3), -1, line);
        }
    }
};

// Part II with more loans than the form holds: every loan, two lines each.
class TPrintSchLLoans final : public TPrintSchLTable {
public:
    // The form's room comes from GetSchLLoansItemsOnForm, the same count PrintAllPages compares
    // with before choosing this printer.
    TPrintSchLLoans(TObjSuppSchs* set, TClassParameters* parameters)
        : TPrintSchLTable(set, parameters, TDm990SchL::GetSchLLoansItemsOnForm(), 4)
    {
    }

    int PrintHdr(TObjSuppSchs*) override
    {
        const int y = GetYPos();
        Print(1, y, u"Part II - Loans to/from Interested Persons"_s);
        Print(1, y + 2, u"Name/"_s);
        Print(26, y + 2, u"To/From"_s);
        const std::pair<int, const char16_t*> headings[] = {{1, u"Relationship"}, {26, u"Purpose"},
                                                            {34, u"Principal"},   {45, u"Balance"},
                                                            {54, u"In Dflt"},     {62, u"Approved"},
                                                            {71, u"Written"}};
        for (const auto& [column, text] : headings)
            PrintColHeader(column, y + 3, QString::fromUtf16(text));
        SetYPos(y + 4);
        return y + 4;
    }

    void PrintIt(TObjSuppSchs* sender) override
    {
        // Each loan takes two lines: name and the six form columns at these starts, then the
        // relationship under the name and the purpose under to/from.
        Columns = {1, 26, 34, 44, 54, 62, 71};
        PlannedLines = 3 * soTemp->RowCount() - 1;
        sender->PrintScheduleHeader();
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            sender->SkipALineBetweenRecords(row, 2, 0);
            Print(Col(0), -1, C(row, u"Name"));
            PrCJ(Col(1), 0, 7, C(row, u"LoanToFromOrg"));
            PrRJ(Col(2), 0, 9, fmt(C(row, u"OrigPrincipleAmt")));
            PrRJ(Col(3), 0, 8, fmt(C(row, u"BalanceDue")));
            PrCJ(Col(4), 0, 7, C(row, u"InDefault"));
            PrCJ(Col(5), 0, 8, C(row, u"ApprvBoardComm"));
            PrCJ(Col(6), 0, 7, C(row, u"WrittenAgreemant"));
            Print(Col(0), -1, C(row, u"RelationLoan"));
            Print(Col(1), 0, C(row, u"Purpose"));
        }
    }
};

// Part II on the form: the relationships and purposes it has no room for.
class TPrintSchLLoansPurpose final : public TPrintSchLTable {
public:
    // The printer for when every loan fits the form: one line of name and relationship a loan,
    // with the purpose below when there is one.
    TPrintSchLLoansPurpose(TObjSuppSchs* set, TClassParameters* parameters)
        : TPrintSchLTable(set, parameters, TDm990SchL::LoansOnForm, 4)
    {
    }
    // Every loan the form shows: the form says these are attached.
    bool Needed() override { return soTemp && soTemp->RowCount() > 0; }

    int PrintHdr(TObjSuppSchs*) override
    {
        const int y = GetYPos();
        Print(1, y, u"Part II - Loans to/from Interested Persons"_s);
        PrintColHeader(1, y + 2, u"Name / Purpose         "_s);
        PrintColHeader(26, y + 2, u"Relationship           "_s);
        SetYPos(y + 3);
        return y + 3;
    }

    void PrintIt(TObjSuppSchs* sender) override
    {
        Columns = {1, 26};
        // One line a loan, less one; a purpose line is added per record at the skip below.
        PlannedLines = soTemp->RowCount() - 1;
        sender->PrintScheduleHeader();
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            const QString purpose = C(row, u"Purpose");
            // A loan without a purpose takes one line, with one two; the purpose prints at column
            // 8, indented under the name.
            sender->SkipALineBetweenRecords(row, purpose.isEmpty() ? 1 : 2, 0);
            Print(Col(0), -1, C(row, u"Name"));
            Print(Col(1), 0, C(row, u"RelationLoan"));
            if (!purpose.isEmpty())
                Print(8, -1, purpose);
        }
    }
};

// Part III: every grant when the form says "Schedule Attached", or (the
// extended columns) every grant with the texts the form shortened.
class TPrintSchLGrants : public TPrintSchLTable {
public:
    // Two lines a grant: name, relationship and amount, then assistance under the name and purpose
    // under the relationship. Title gives the heading, which the extended printer changes.
    TPrintSchLGrants(TObjSuppSchs* set, TClassParameters* parameters)
        : TPrintSchLTable(set, parameters, TDm990SchL::GrantsOnForm, 4)
    {
    }

    int PrintHdr(TObjSuppSchs*) override
    {
        const int y = GetYPos();
        Print(1, y, Title());
        Print(1, y + 1, u"Name/"_s);
        Print(30, y + 1, u"Relationship/"_s);
        PrintColumnHeader(58, y + 1, 12, {u"Amount of"_s, u"grant"_s});
        PrintColHeader(1, y + 2, u"Type of Assistance"_s);
        PrintColHeader(30, y + 2, u"Purpose of Assistance"_s);
        SetYPos(y + 3);
        return y + 3;
    }

    void PrintIt(TObjSuppSchs* sender) override
    {
        Columns = {1, 30, 58};
        PlannedLines = 3 * soTemp->RowCount() - 1;
        sender->PrintScheduleHeader();
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            sender->SkipALineBetweenRecords(row, 2, 0);
            Print(Col(0), -1, C(row, u"NameIntPerson"));
            Print(Col(1), 0, C(row, u"RelatnIntPrsnOrg"));
            PrRJ(Col(2), 0, 12, fmt(C(row, u"Grant")));
            Print(Col(0), -1, C(row, u"Assistance"));
            Print(Col(1), 0, C(row, u"Purpose"));
        }
    }

protected:
    virtual QString Title() const { return u"Part III - Grants/assistance benefiting interested persons"_s; }
};

class TPrintSchLGrantsExtended final : public TPrintSchLGrants {
public:
    using TPrintSchLGrants::TPrintSchLGrants;
    // Does not ask the base: PrintAllPages picks this printer only when every grant fits the form,
    // so it prints just when some grant's text was shortened there.
    bool Needed() override
    {
        for (int row = 0; row < soTemp->RowCount(); ++row)
            if (GrantRowAttached(row))
                return true;
        return false;
    }

protected:
    QString Title() const override
    {
        return u"Part III - Grants/assistance benefiting interested persons (extended columns)"_s;
    }
};

// Part IV: every transaction with all columns when the form says "Schedule
// Attached"; otherwise (JustTransac) the rows whose relationship or
// description the form could not hold.
class TPrintSchLBusTrans_10 final : public TPrintSchLTable {
public:
    TPrintSchLBusTrans_10(TObjSuppSchs* set, TClassParameters* parameters)
        : TPrintSchLTable(set, parameters, TDm990SchL::BusTransOnForm, 5)
    {
        // Width of the right-justified amount column.
        AmountWidth = 11;
    }
    bool JustTransac = false;

    // Same choice as Part I: the whole list when the base finds it needed, else only the rows
    // BusRowAttached marks.
    bool Needed() override
    {
        if (TPrintGeneric::Needed())
            return true;
        JustTransac = true;
        for (int row = 0; row < soTemp->RowCount(); ++row)
            if (BusRowAttached(row))
                return true;
        return false;
    }

    int PrintHdr(TObjSuppSchs*) override
    {
        const int y = GetYPos();
        Print(1, y, u"Part IV - Business transactions benefiting interested persons"_s);
        Print(1, y + 2, u"Name/Relationship"_s);
        if (!JustTransac) {
            PrintColumnHeader(33, y + 1, 11, {u"Amount of"_s, u"transaction"_s});
            PrintColumnHeader(48, y + 1, 11, {u"Sharing"_s, u"of revenue"_s});
        }
        PrintColHeader(1, y + 3, u"   Description of transaction "_s);
        SetYPos(y + 4);
        return y + 4;
    }

    void PrintIt(TObjSuppSchs* sender) override
    {
        Columns = {1, 33, 48, 4};
        // The rows are gathered first so the plan can be sized and rows.front() names the first
        // printed row; with no rows the loops below do nothing.
        std::vector<int> rows;
        for (int row = 0; row < soTemp->RowCount(); ++row)
            if (!JustTransac || BusRowAttached(row))
                rows.push_back(row);
        if (JustTransac) {
            PlannedLines = 0;
            for (int row : rows)
                PlannedLines += std::max<int>(int(DescriptionLines(soTemp, row, 65).size()), 1) + 3;
            if (PlannedLines > 0)
                --PlannedLines;
        } else {
            // In the full list each row plans four lines, less one.
            PlannedLines = 4 * int(rows.size()) - 1;
        }
        sender->PrintScheduleHeader();
        for (int row : rows) {
            const QStringList lines = DescriptionLines(soTemp, row, 65);
            sender->SkipALineBetweenRecords(row, int(lines.size()) + 1, rows.front());
            Print(Col(0), -1, C(row, u"NameIntPerson"));
            if (!JustTransac) {
                PrRJ(Col(1), 0, AmountWidth, fmt(C(row, u"AmtTransaction")));
                PrCJ(Col(2), 0, 11, C(row, u"SharOrgRevenue"));
            }
            Print(Col(0), -1, C(row, u"RelatnIntPrsnOrg"));
            // An empty description still takes one blank line, as the plan's minimum of one line
            // counts.
            if (lines.isEmpty())
                Print(Col(3), -1, QString());
            for (const QString& line : lines)
                Print(Col(3), -1, line);
        }
    }
};

}  // namespace

TSuppSch990SchL::TSuppSch990SchL(TClassParameters* parameters) : TPrintSuppBase(parameters) {}

void TSuppSch990SchL::PrintAllPages()
{
    if (!Dm990SchL)
        return;
    const TDm990SchL& l = *Dm990SchL;
    TSchLSupp set;
    const TSuppSchPages pages(set, FirstPageTopLine, PageLength);
    // Wraps a table in the parameters whose Table the part printers' base reads into soTemp.
    const auto table = [](TCalcSchedule* t) { return new TClassParameters(t); };
    if (TDm990SchL::HasSchLExcessBene())
        set.SetupPrinting<TPrintSchLBeneTrans_12>(0, table(l.soSchLExcessBenTrans));
    if (TDm990SchL::HasSchLLoans()) {
        const int loans = l.soSchLLoanToFrIntPrsn->RowCount();
        // More loans than the form holds print in full; with fewer the relationships and purposes
        // print; with no loans Part II has no item.
        if (loans > TDm990SchL::GetSchLLoansItemsOnForm())
            set.SetupPrinting<TPrintSchLLoans>(1, table(l.soSchLLoanToFrIntPrsn));
        else if (loans > 0)
            set.SetupPrinting<TPrintSchLLoansPurpose>(1, table(l.soSchLLoanToFrIntPrsn));
    }
    if (TDm990SchL::HasSchLGrants()) {
        // Past the form's room every grant prints; otherwise the extended printer, which prints
        // only rows the form shortened.
        if (l.soSchLGrantAsstIntPrsn->RowCount() > TDm990SchL::GrantsOnForm)
            set.SetupPrinting<TPrintSchLGrants>(2, table(l.soSchLGrantAsstIntPrsn));
        else
            set.SetupPrinting<TPrintSchLGrantsExtended>(2, table(l.soSchLGrantAsstIntPrsn));
    }
    if (TDm990SchL::HasSchLBusTrans())
        set.SetupPrinting<TPrintSchLBusTrans_10>(3, table(l.soSchLBusTransIntPrsn));
    set.PrintSch();
}

void TSuppSch990SchL::SetFormInfo(TQoformInfo* info)
{
    info->Kind = pkForm;
    TQoformInfo* page2 = NForms ? NForms->PrintSchL2 : nullptr;
    // Statement pages 0 and 1 are page 2 of the form, with Part IV's print event and page 2's form
    // name (a fixed name without NForms). Later pages are "Sch L - Supp n" on the continuation
    // form, e.g. index 3 gives "Sch L - Supp 3".
    if (info->PrintIndex <= 1) {
        info->Description = u"Sch L p2"_s;
        info->PageForm = page2 ? page2->PageForm : u"TFmNz990SchL2_10"_s;
        info->OnPrint = SchLPrint::PrintSchL2Print;
    } else {
        info->Description = u"Sch L - Supp "_s + QString::number(info->PrintIndex);
        info->PageForm = u"TFmNz990SchL3"_s;
    }
    // Every statement page links like page 2 when that descriptor exists.
    if (page2)
        info->OnGetLinkForm = page2->OnGetLinkForm;
}

// ---------------------------------------------------------------- the return's descriptors and print list

namespace {

// Takes a member pointer to one of the four tables; false when no data module is loaded.
bool SchLHasRows(TCalcSchedule* TDm990SchL::*table) { return Dm990SchL && (Dm990SchL->*table)->RowCount() > 0; }

const TSchedulePagesRegistrar RegisteredSchL({
    u"L"_s,
    [](TNDescriptors& f) {
        // Hooks the input's in-use test and the two pages' print events.
        f.InputSchL->OnGetInUse = [](TQoformInfo*) { return TDm990SchL::InputSchLGetInUse(); };
        f.PrintSchL->OnPrint = SchLPrint::PrintSchLPrint;
        f.PrintSchL2->OnPrint = SchLPrint::PrintSchL2Print;
    },
    // Page 1 when Parts I to III hold a row; page 2 with Part IV, unless the
    // statement printed it as its first page.
    [](TNDescriptors& f, TfiList& list, bool all) {
        // Unless every page is wanted, nothing is listed while Schedule L is not in use.
        if (!all && !TDm990SchL::InputSchLGetInUse())
            return false;
        if (all || SchLHasRows(&TDm990SchL::soSchLExcessBenTrans) || SchLHasRows(&TDm990SchL::soSchLLoanToFrIntPrsn)
            || SchLHasRows(&TDm990SchL::soSchLGrantAsstIntPrsn))
            list.Add(f.PrintSchL);
        // The statement's first page is page 2, so page 2 is listed by itself only when no
        // statement prints and Part IV has a row outside the EZ form.
        const bool statement = TPrintSuppBase::PrintPrepare<TSuppSch990SchL>() > 0;
        if (!statement && (all || (SchLHasRows(&TDm990SchL::soSchLBusTransIntPrsn) && !TDm990SchL::IsEZ())))
            list.Add(f.PrintSchL2);
        // Tells the caller whether the statement prints.
        return statement;
    },
});

}  // namespace
