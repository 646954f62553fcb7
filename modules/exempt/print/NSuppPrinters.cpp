/*
 * Lays out the Schedule O statements that carry Form 990 and 990-EZ detail the form itself has no
 * room for. Each printer derives from TPrintGeneric and reads its rows from soTemp, the schedule
 * it was built on. Answers and totals outside that schedule come from the data module through N().
 * Every PrintIt keeps one order: set Columns, plan PlannedLines, call PrintScheduleHeader, print
 * the rows, then clear Columns so Col() means this layout only while this printer prints. Cell
 * text is trimmed on reading, and row amounts are summed through Add so an overflowing sum names
 * its cell.
 */
#include "modules/exempt/print/NSuppPrinters.h"

#include "host/app/print/PrintCon.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"

using namespace Qt::StringLiterals;

// True while a Form 990 prints; the securities, program-service and key-employee titles then name
// the 990's page and line, and otherwise the 990-EZ's.
bool bForm990 = true;

namespace {

// Every printer reaches the return's data through here, so a Schedule O printed with no data
// module loaded stops with an exception.
TDmNClc& N()
{
    if (!DmNClc)
        throw Exception(u"Schedule O printed without the 990 data module"_s);
    return *DmNClc;
}

ICalcElement* CellOf(TCalcSchedule* table, int row, QStringView column) { return table->GetSchItem(row, column); }

// Trimmed, so blank cells compare equal to an empty string and surrounding spaces never reach the
// page or a comparison such as the asset type.
QString At(TCalcSchedule* table, int row, QStringView column) { return CellOf(table, row, column)->Text().trimmed(); }

bool YesAt(TCalcSchedule* table, int row, QStringView column) { return CellOf(table, row, column)->AsBoolean(); }

// An answered No; an unanswered question is no No.
bool IsNo(const ICalcElement* element) { return element->Text().trimmed() == u"N"_s; }

// Adds a cell's amount into a statement's sum; a sum past the amount range
// names the cell rather than printing a wrapped figure.
void Add(qint64& sum, TCalcSchedule* table, int row, QStringView column)
{
    const ICalcElement* cell = CellOf(table, row, column);
    AddAmount(sum, cell->AsAmount(), cell);
}

// A printer's own title in the headings' type, marked as continued when the
// framework repeats it on a new page. Answers the line after it.
int PrintTitle(TObjSuppSchs* set, int line, const QString& text)
{
    QString title = text;
    if (set->Continued())
        title += u" (continued)"_s;
    // Bold is added to the current font and the font is restored afterwards, so the headings and
    // rows that follow print in the type in force before the title.
    SaveFontInfo();
    const TPrintCon::TFontInfo font = TPrintCon::Current()->Font;
    SetFontInfo(font.Name, font.Size, font.Styles | fsBold);
    Print(set->LeftColumn, line, title);
    RestoreFontInfo();
    return line + 1;
}

// Ends a printer's own headings: the current line is the line after them.
int EndHeadings(int next)
{
    // PrintHdr draws its headings at explicit lines, so the position is set past them here, and
    // the same line is handed back as PrintHdr's result.
    SetYPos(next);
    return next;
}

// A text over as many lines as it needs in the room before the columns to
// its right; the current line is its last, where amounts belong.
QStringList WrappedToRoom(const QString& text, int room)
{
    // A room of zero or less still wraps at one character, and an empty text still yields one
    // empty line, so callers can print amounts after it and take front() of the list.
    QStringList lines = BreakupString(text, qMax(1, room));
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

int PrintWrapped(int column, int room, const QString& text)
{
    const QStringList lines = WrappedToRoom(text, room);
    for (const QString& line : lines)
        Print(column, -1, line);
    return int(lines.size());
}

int LastDataLine() { return TPrintCon::Current()->LastLine(); }

// The rows of an expense grid from `first` on.
std::vector<TListedExpense> ExpenseRows(TCalcSchedule* grid, int first)
{
    // A null grid yields no rows. Each row keeps its index so its amounts can be read from the
    // cells again when printed.
    std::vector<TListedExpense> rows;
    for (int row = first; grid && row < grid->RowCount(); ++row)
        rows.push_back({row, At(grid, row, u"Desc"), At(grid, row, u"PrgSrv"), At(grid, row, u"Mgt"),
                        At(grid, row, u"FundRaise"), At(grid, row, u"Total")});
    return rows;
}

}  // namespace

// Lists the rows past those with form lines only when their Total column sums to more than a tenth
// of the functional-expense total, rounded by RoundIt. With a total of 50,000 the threshold is
// 5,000: rows summing to 6,000 are listed, rows summing to exactly 5,000 give an empty list. For
// soOthFees every row counts, from its first.
std::vector<TListedExpense> Form990ScheduleOExpenses(TCalcSchedule* grid)
{
    TDmNClc& n = N();
    // The first four other expenses have lines of their own on the form.
    const int first = grid == n.soOthFees ? 0 : 4;
    qint64 sum = 0;
    for (int row = first; grid && row < grid->RowCount(); ++row)
        Add(sum, grid, row, u"Total");
    TCalcSchedule* funcExp = n.soFuncExp;
    // With no functional-expense rows the total is 0, so any positive sum is listed.
    const qint64 total = funcExp->RowCount() > 0 ? funcExp->GetSchItem(0, u"Total")->AsAmount() : 0;
    // The e-file asks this of every return: the rows are only read out when
    // the form sends them to Schedule O.
    if (!grid || grid->RowCount() <= first || sum <= RoundIt(double(total) / 10.0))
        return {};
    return ExpenseRows(grid, first);
}

bool BooksManEntered()
{
    TDmNClc& n = N();
    // Zip and phone count only with something besides parentheses, hyphens and spaces, so
    // punctuation alone such as "( ) -" is no entry.
    auto typed = [](const ICalcElement* element) {
        QString text = element->Text();
        text.remove(u'(').remove(u')').remove(u'-');
        return !text.trimmed().isEmpty();
    };
    // Any one of these fields is enough; the state field is not checked here.
    return !n.cedsBooksName->IsEmpty() || !n.cedsBooksAddress->IsEmpty() || !n.cedsBooksCity->IsEmpty() ||
           typed(n.cedsBooksZip) || typed(n.cedsBooksPhone);
}

bool IsSecurityItem(TCalcSchedule* assetSales, int row)
{
    // Asset types compare upper-cased, so "o" and "s" count too. Other-type sales are listed one
    // by one, and securities only when not publicly traded; the publicly traded ones go into the
    // single summed line TPrintSecurities prints first.
    const QString type = At(assetSales, row, u"AssetType").toUpper();
    return type == u"O"_s || (type == u"S"_s && !YesAt(assetSales, row, u"PubTrade"));
}

// ---------------------------------------------------------------- securities

TPrintSecurities::TPrintSecurities(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    HdrSize = 4;
    AmountWidth = 8;
}

bool TPrintSecurities::IsItem(int row) { return IsSecurityItem(soTemp, row); }

int TPrintSecurities::PrintHdr(TObjSuppSchs* sender)
{
    // With no sender the title comes from the printer's own set. The two-line headings start at y
    // + 1 so their second line shares y + 2 with the one-line headings; rows begin at y + 3.
    TObjSuppSchs* set = sender ? sender : Set();
    const int y = GetYPos();
    PrintTitle(set,
               y,
               (bForm990 ? u"Page 1 - Line 8"_s : u"Part 1 - Line 5"_s) +
                   u", Sales of Securities and Non-inventory Items"_s);
    PrintColumnHeader(Col(1), y + 1, 8, {u"Sales"_s, u"Price"_s});
    PrintColumnHeader(Col(3), y + 1, 9, {u"Expenses/"_s, u"Imprvmnts"_s});
    PrintColHeader(Col(0), y + 2, u"Description           "_s);
    PrintColumnHeader(Col(2), y + 2, 8, {u"Cost"_s});
    PrintColumnHeader(Col(4), y + 2, 8, {u"Deprec"_s});
    return EndHeadings(y + 3);
}

void TPrintSecurities::PrintIt(TObjSuppSchs* sender)
{
    // Description at 1, price at 44, cost at 53, expenses at 62, depreciation at 72, then the
    // detail labels at 4 and their values at 19.
    Columns = {1, 44, 53, 62, 72, 4, 19};
    AmountWidth = 8;
    bool anyPublic = false;
    qint64 price = 0, cost = 0, exp = 0, depr = 0;
    // First pass: only type-S rows marked publicly traded, summed per column for the combined
    // line.
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        if (At(soTemp, row, u"AssetType").toUpper() != u"S"_s || !YesAt(soTemp, row, u"PubTrade"))
            continue;
        anyPublic = true;
        Add(price, soTemp, row, u"Price");
        Add(cost, soTemp, row, u"Cost");
        Add(exp, soTemp, row, u"Exp");
        Add(depr, soTemp, row, u"Depr");
    }
    PlannedLines = GetCount() + 2 + (anyPublic ? 1 : 0);
    Set()->PrintScheduleHeader();

    // Publicly traded securities are reported together, the others one by one.
    if (anyPublic) {
        Print(Col(0), -1, u"Publicly traded securities"_s);
        PrRJ(Col(1), 0, 8, fmt(price));
        PrRJ(Col(2), 0, 8, fmt(cost));
        // Expenses and depreciation print only when positive, leaving their columns blank at zero,
        // while price and cost always print.
        if (exp > 0)
            PrRJ(Col(3), 0, 9, fmt(exp));
        if (depr > 0)
            PrRJ(Col(4), 0, 8, fmt(depr));
    }
    // Room before the price column: 44 - 1 - 1 = 42 characters.
    const int room = Col(1) - Col(0) - 1;
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        if (!IsItem(row))
            continue;
        const QStringList desc = WrappedToRoom(At(soTemp, row, u"Desc"), room);
        // A sale and its four detail lines stay on one page.
        if (GetYPos() + int(desc.size()) + 4 > LastDataLine())
            SetYPos(LastDataLine());
        for (const QString& line : desc)
            Print(Col(0), -1, line);
        PrRJ(Col(1), 0, 8, fmt(At(soTemp, row, u"Price")));
        PrRJ(Col(2), 0, 8, fmt(At(soTemp, row, u"Cost")));
        PrRJ(Col(3), 0, 9, fmt(At(soTemp, row, u"Exp")));
        PrRJ(Col(4), 0, 8, fmt(At(soTemp, row, u"Depr")));
        const std::pair<QString, const char16_t*> details[] = {{u"Date Acquired:"_s, u"DateAcq"},
                                                               {u"How Acquired:"_s, u"HowAcq"},
                                                               {u"Date Sold:"_s, u"DateSold"},
                                                               {u"Sold to:"_s, u"SoldTo"}};
        // Each detail takes a line of its own, with its value on the same line.
        for (const auto& [label, column] : details) {
            Print(Col(5), -1, label);
            Print(Col(6), 0, At(soTemp, row, column));
        }
    }
    Columns.clear();
}

// ---------------------------------------------------------------- grants

TGrantsPaid::TGrantsPaid(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    AmountWidth = 12;
}

// A grant counts as paid when its PaidByExt box is checked; unpaid ones are only summed here and
// TGrantsNotPaid lists them.
bool TGrantsPaid::IsItem(int row) { return YesAt(soTemp, row, u"PaidByExt"); }

void TGrantsPaid::PrintIt(TObjSuppSchs* sender)
{
    Columns = {2, 38, 51};
    AmountWidth = 12;
    bool unpaid = false;
    // Stops at the first unpaid grant; only whether one exists matters, for the extra planned
    // lines and the second set of totals.
    for (int row = 0; row < soTemp->RowCount() && !unpaid; ++row)
        unpaid = !IsItem(row);
    PlannedLines = GetCount() + 2 + (unpaid ? 2 : 0);
    Set()->PrintScheduleHeader();

    // Each grant's amount right-justifies in one of these two columns, chosen by its NonCash box.
    const int cash = Col(1), nonCash = Col(2);
    qint64 paidCash = 0, paidNonCash = 0, unpaidCash = 0, unpaidNonCash = 0;
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        const bool isNonCash = YesAt(soTemp, row, u"NonCash");
        if (!IsItem(row)) {
            Add(isNonCash ? unpaidNonCash : unpaidCash, soTemp, row, u"Amount");
            continue;
        }
        // The name wraps in 38 - 2 - 1 = 35 characters before the cash column, and the amount
        // prints on its last line.
        PrintWrapped(Col(0), cash - Col(0) - 1, At(soTemp, row, u"Name"));
        PrRJ(isNonCash ? nonCash : cash, 0, AmountWidth, fmt(At(soTemp, row, u"Amount")));
        Add(isNonCash ? paidNonCash : paidCash, soTemp, row, u"Amount");
    }
    PrLine(cash, 0, 0, AmountWidth);
    PrLine(nonCash, 0, 0, AmountWidth);
    // Each label ends three columns before the cash column: the 20-character label starts 23
    // before, the 24-character one 27 before, "Totals:" 10 before.
    if (unpaid)
        Print(cash - 23, -1, u"Paid by filing date:"_s);
    else
        Print(cash - 10, -1, u"Totals:"_s);
    PrRJ(cash, 0, AmountWidth, fmt(paidCash));
    PrRJ(nonCash, 0, AmountWidth, fmt(paidNonCash));
    if (unpaid) {
        Print(cash - 27, -1, u"Not paid by filing date:"_s);
        PrRJ(cash, 0, AmountWidth, fmt(unpaidCash));
        PrRJ(nonCash, 0, AmountWidth, fmt(unpaidNonCash));
        PrLine(cash, 0, 0, AmountWidth);
        PrLine(nonCash, 0, 0, AmountWidth);
        // The grand totals come from the grant allocation calculation, recomputed first, and not
        // from adding the paid and unpaid sums printed above.
        TclcGrantAlloc* grants = N().csGrantAlloc;
        grants->CalcTotals();
        Print(cash - 10, -1, u"Totals:"_s);
        PrRJ(cash, 0, AmountWidth, fmt(AmountOf(grants->GetTotalCash())));
        PrRJ(nonCash, 0, AmountWidth, fmt(AmountOf(grants->GetTotalNonCash())));
    }
    PrDblLine(cash, 0, 0, AmountWidth);
    PrDblLine(nonCash, 0, 0, AmountWidth);
    Columns.clear();
}

TGrantsNotPaid::TGrantsNotPaid(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    AmountWidth = 12;
}

bool TGrantsNotPaid::IsItem(int row) { return !YesAt(soTemp, row, u"PaidByExt"); }

void TGrantsNotPaid::PrintIt(TObjSuppSchs* sender)
{
    Columns = {1, 20, 56, 64};
    AmountWidth = 12;
    // Five lines per grant, name with amount, two address lines, class and relationship, plus one
    // more line each.
    PlannedLines = GetCount() * 6;
    Set()->PrintScheduleHeader();
    // Unlisted rows are skipped, so the first listed row need not be row 0; it is passed to
    // SkipALineBetweenRecords with each record's five lines.
    int first = -1;
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        if (!IsItem(row))
            continue;
        if (first < 0)
            first = row;
        Set()->SkipALineBetweenRecords(row, 5, first);
        // Labels right-justify in 18 characters so their ends line up before the values at 20.
        PrRJ(Col(0), -1, 18, u"Donee's Name:"_s);
        Print(Col(1), 0, At(soTemp, row, u"Name"));
        Print(Col(2), 0, u"Amount:"_s);
        PrRJ(Col(3), 0, AmountWidth, fmt(At(soTemp, row, u"Amount")));
        PrRJ(Col(0), -1, 18, u"Address:"_s);
        Print(Col(1), 0, At(soTemp, row, u"Addr1"));
        Print(Col(1), -1, At(soTemp, row, u"Addr2"));
        PrRJ(Col(0), -1, 18, u"Class of Activity:"_s);
        Print(Col(1), 0, At(soTemp, row, u"Class"));
        PrRJ(Col(0), -1, 18, u"Relationship:"_s);
        Print(Col(1), 0, At(soTemp, row, u"Relation"));
    }
    Columns.clear();
}

TGrantsNonCash::TGrantsNonCash(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    AmountWidth = 12;
}

bool TGrantsNonCash::IsItem(int row) { return YesAt(soTemp, row, u"NonCash"); }

void TGrantsNonCash::PrintIt(TObjSuppSchs* sender)
{
    Columns = {1, 20, 35, 51, 56, 70};
    AmountWidth = 12;
    // Four lines per gift and a separating line between gifts, none after the last: three gifts
    // plan 3 * 5 - 1 = 14 lines.
    PlannedLines = GetCount() * 5 - 1;
    Set()->PrintScheduleHeader();
    int first = -1;
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        if (!IsItem(row))
            continue;
        if (first < 0)
            first = row;
        Set()->SkipALineBetweenRecords(row, 4, first);
        PrRJ(Col(0), -1, 18, u"Donee's Name:"_s);
        Print(Col(1), 0, At(soTemp, row, u"Name"));
        PrRJ(Col(0), -1, 18, u"Prop Description:"_s);
        Print(Col(1), 0, At(soTemp, row, u"NCDesc"));
        Print(Col(4), 0, u"Date of Gift:"_s);
        Print(Col(5), 0, At(soTemp, row, u"NCDate"));
        PrRJ(Col(0), -1, 18, u"Book Value:"_s);
        PrRJ(Col(1), 0, AmountWidth, fmt(At(soTemp, row, u"NCBook")));
        Print(Col(2), 0, u"How Determined:"_s);
        Print(Col(3), 0, At(soTemp, row, u"NCBookHow"));
        PrRJ(Col(0), -1, 18, u"Fair Market Value:"_s);
        PrRJ(Col(1), 0, AmountWidth, fmt(At(soTemp, row, u"NCFMV")));
        Print(Col(2), 0, u"How Determined:"_s);
        Print(Col(3), 0, At(soTemp, row, u"NCFMVHow"));
    }
    Columns.clear();
}

// ---------------------------------------------------------------- other expenses and fees

TOthExp::TOthExp(TObjSuppSchs* set, TClassParameters* parameters)
    : TPrintGeneric(set, parameters), FEZ(N().ceFile990EZ->AsBoolean())
{
    HdrSize = 4;
    AmountWidth = 11;
    // On a 990-EZ the other-expenses schedule also keeps the caption and amount parts from
    // OtherExpensesFrom990; PrintIt prints them ahead of the rows and adds them into the total.
    if (FEZ && soTemp == N().soOthExp)
        for (const TDmNClc::TLinePart& part : N().OtherExpensesFrom990())
            FParts.emplace_back(part.Caption, part.Amount);
}

std::vector<TListedExpense> TOthExp::Listed() const
{
    // A 990-EZ lists every row; a 990 lists only what passes Form990ScheduleOExpenses'
    // tenth-of-total test.
    return FEZ ? ExpenseRows(soTemp, 0) : Form990ScheduleOExpenses(soTemp);
}

bool TOthExp::Needed()
{
    // On a 990-EZ the captioned parts alone make the statement needed; on a 990 a null schedule or
    // an empty list means no statement.
    if (FEZ)
        return !FParts.empty() || TPrintGeneric::Needed();
    return soTemp && !Listed().empty();
}

int TOthExp::PrintHdr(TObjSuppSchs* sender)
{
    TObjSuppSchs* set = sender ? sender : Set();
    const int y = GetYPos();
    PrintTitle(set, y, set->ScheduleDescription());
    // A 990-EZ prints only the Description and Total headings, matching the single amount column
    // PrintIt uses.
    if (!FEZ) {
        PrintColumnHeader(Col(1), y + 1, 11, {u"Program"_s, u"services"_s});
        PrintColumnHeader(Col(2), y + 1, 11, {u"Management"_s, u"& general"_s});
    }
    PrintColHeader(Col(0), y + 2, u"Description"_s);
    if (!FEZ)
        PrintColumnHeader(Col(3), y + 2, 11, {u"Fundraising"_s});
    PrintColumnHeader(Col(4), y + 2, 11, {u"Total"_s});
    return EndHeadings(y + 3);
}

void TOthExp::PrintIt(TObjSuppSchs* sender)
{
    AmountWidth = 11;
    Columns = {1, 28, 40, 52, 64};
    const std::vector<TListedExpense> rows = Listed();
    PlannedLines = int(rows.size() + FParts.size()) + 2;
    Set()->PrintScheduleHeader();
    // Column index and cell column per amount; the 990-EZ keeps only the total at Col(4).
    const std::vector<std::pair<int, const char16_t*>> amounts =
        FEZ ? std::vector<std::pair<int, const char16_t*>>{{4, u"Total"}}
            : std::vector<std::pair<int, const char16_t*>>{{1, u"PrgSrv"}, {2, u"Mgt"}, {3, u"FundRaise"}, {4, u"Total"}};
    std::vector<qint64> sums(amounts.size(), 0);
    // Room before the first amount column: 28 - 1 - 1 = 26 characters on a 990, and 64 - 1 - 1 =
    // 62 on a 990-EZ, whose only amount column is the total.
    const int room = Col(amounts.front().first) - Col(0) - 1;
    // The 990-EZ prints the total column alone.
    for (const auto& [caption, amount] : FParts) {
        PrintWrapped(Col(0), room, caption);
        PrRJ(Col(amounts.back().first), 0, AmountWidth, fmt(amount));
        // Parts fill only the total column, their amounts converted with AmountOf into the total's
        // sum.
        sums.back() += AmountOf(amount);
    }
    for (const TListedExpense& listed : rows) {
        const int row = listed.Row;
        PrintWrapped(Col(0), room, listed.Desc);
        for (size_t i = 0; i < amounts.size(); ++i) {
            PrRJ(Col(amounts[i].first), 0, AmountWidth, fmt(At(soTemp, row, amounts[i].second)));
            // Each row's amounts are re-read by its saved row index, and each sum follows the same
            // column it prints in.
            Add(sums[i], soTemp, row, amounts[i].second);
        }
    }
    for (const auto& amount : amounts)
        PrLine(Col(amount.first), 0, 0, AmountWidth);
    // The label ends before the first amount column: program services on a 990, the total on a
    // 990-EZ.
    Print(Col(amounts.front().first) - 10, -1, u"Totals:"_s);
    for (size_t i = 0; i < amounts.size(); ++i)
        PrRJ(Col(amounts[i].first), 0, AmountWidth, fmt(sums[i]));
    for (const auto& amount : amounts)
        PrDblLine(Col(amount.first), 0, 0, AmountWidth);
    Columns.clear();
}

// ---------------------------------------------------------------- primary exempt purpose

TPrintExemptPurpose::TPrintExemptPurpose(TObjSuppSchs* set, TClassParameters* parameters)
    : TPrintGeneric(set, parameters)
{
}

bool TPrintExemptPurpose::Needed()
{
    // The 990-EZ has one line of 30 characters for it.
    return BustupNote(N().ce2IIIExemptPurpose->Text(), 30, 30).size() > 1;
}

void TPrintExemptPurpose::PrintIt(TObjSuppSchs* sender)
{
    Columns = {1};
    // The whole text prints at 80 characters a line, including the part that fits on the form's
    // line.
    const QStringList lines = BreakupString(N().ce2IIIExemptPurpose->Text(), 80);
    PlannedLines = int(lines.size());
    Set()->PrintScheduleHeader();
    for (const QString& line : lines)
        Print(Col(0), -1, line);
    Columns.clear();
}

// ---------------------------------------------------------------- other program services

TServAccom::TServAccom(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    HdrSize = 4;
    AmountWidth = 11;
}

int TServAccom::PrintHdr(TObjSuppSchs* sender)
{
    TObjSuppSchs* set = sender ? sender : Set();
    const int y = GetYPos();
    PrintTitle(set,
               y,
               (bForm990 ? u"Page 3, Part 3 - Line e"_s : u"Page 2, Part 3 - Line 31"_s) +
                   u", Other Program Services"_s);
    // The grants and expense headings print only for c3, matching the two amount columns PrintIt
    // adds.
    if (N().c3()) {
        PrintColumnHeader(Col(1), y + 1, 11, {u"Grants &"_s, u"Allocations"_s});
        PrintColumnHeader(Col(2), y + 1, 11, {u"Prg Service"_s, u"Expenses"_s});
    }
    PrintColHeader(Col(0), y + 2, u"Description"_s);
    return EndHeadings(y + 3);
}

void TServAccom::PrintIt(TObjSuppSchs* sender)
{
    AmountWidth = 11;
    Columns = {1, 56, 68};
    // Only the organizations that split their expenses report a program's
    // grants and expenses; the others list the programs alone.
    const bool c3 = N().c3();
    PlannedLines = GetCount() + (c3 ? 2 : 0);
    Set()->PrintScheduleHeader();
    // With amounts, the description gets 56 - 1 - 1 = 54 characters before the grants column;
    // without them it runs the line's full width from column 1.
    const int room = c3 ? Col(1) - Col(0) - 1 : GetLineWidthChars() - Col(0) + 1;
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        PrintWrapped(Col(0), room, At(soTemp, row, u"Desc"));
        if (c3) {
            PrRJ(Col(1), 0, AmountWidth, fmt(At(soTemp, row, u"Grants")));
            PrRJ(Col(2), 0, AmountWidth, fmt(At(soTemp, row, u"Exp")));
        }
    }
    if (c3) {
        // The totals of the rows just printed, not of the last recalculation.
        TclcOthPrgSrv* totals = N().csOthPrgSrv;
        totals->CalcTotals();
        PrLine(Col(1), 0, 0, AmountWidth);
        PrLine(Col(2), 0, 0, AmountWidth);
        Print(Col(1) - 10, -1, u"Totals:"_s);
        PrRJ(Col(1), 0, AmountWidth, fmt(totals->FTotGrants));
        PrRJ(Col(2), 0, AmountWidth, fmt(totals->FTotExpenses));
        PrDblLine(Col(1), 0, 0, AmountWidth);
        PrDblLine(Col(2), 0, 0, AmountWidth);
    }
    Columns.clear();
}

// ---------------------------------------------------------------- key employees

TPrintKeyEmp::TPrintKeyEmp(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    HdrSize = 4;
    AmountWidth = 8;
    // A list longer than the form's room prints no person on the form: it
    // says "Schedule Attached" instead. So the statement starts with the
    // first person, not with the first one past the room.
    FormCount = N().GetKeyEmpItemsOnForm();
    FirstRow = 0;
}

int TPrintKeyEmp::PrintHdr(TObjSuppSchs* sender)
{
    TObjSuppSchs* set = sender ? sender : Set();
    const int y = GetYPos();
    PrintTitle(set,
               y,
               (bForm990 ? u"Page 4, Part 5"_s : u"Page 2, Part 4"_s) +
                   u" - Other Officers, Directors, Trustees, & Key employees"_s);
    PrintColumnHeader(Col(1), y + 1, 14, {u"   Average  "_s, u"hours per week"_s});
    PrintColumnHeader(Col(3), y + 1, 14, {u"emp bene plans"_s, u"/deferred comp"_s});
    PrintColumnHeader(Col(4), y + 1, 8, {u"Other"_s, u"Comp"_s});
    PrintColHeader(Col(0), y + 2, u"Name & Title"_s);
    // Wider than its amounts: set from the column's start, clear of the hours.
    PrintColHeader(Col(2), y + 2, u"Compensation"_s);
    return EndHeadings(y + 3);
}

void TPrintKeyEmp::PrintIt(TObjSuppSchs* sender)
{
    AmountWidth = 8;
    Columns = {1, 30, 45, 58, 73};
    // Two lines per person, name with amounts then title, and a separating line between people:
    // four people plan 4 * 3 - 1 = 11 lines.
    PlannedLines = GetCount() * 3 - 1;
    Set()->PrintScheduleHeader();
    for (int row = FirstRow; row < soTemp->RowCount(); ++row) {
        Set()->SkipALineBetweenRecords(row, 2, FirstRow);
        Print(Col(0), -1, At(soTemp, row, u"Name"));
        // Hours center in 14 characters under their two-line heading; compensation and benefits
        // right-justify in 11, other compensation in AmountWidth's 8.
        PrCJ(Col(1), 0, 14, At(soTemp, row, u"AvgHrs"));
        PrRJ(Col(2), 0, 11, fmt(At(soTemp, row, u"Comp")));
        PrRJ(Col(3), 0, 11, fmt(At(soTemp, row, u"EZBenefits")));
        PrRJ(Col(4), 0, AmountWidth, fmt(At(soTemp, row, u"OtherComp")));
        Print(Col(0), -1, At(soTemp, row, u"Title"));
    }
    Columns.clear();
}

// ---------------------------------------------------------------- affiliates

TPrintAffiliates::TPrintAffiliates(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters) {}

// An affiliate is listed only with an EIN left after RawEIN, so rows without one print nothing.
bool TPrintAffiliates::IsItem(int row) { return !RawEIN(At(soTemp, row, u"FEIN")).isEmpty(); }

bool TPrintAffiliates::Needed()
{
    // Only a group return that leaves some affiliates out lists those it includes.
    const TDmNClc& n = N();
    // IsNo needs an explicit N, so an unanswered included-affiliates question prints no list.
    return n.ceGenGroupRet->AsBoolean() && IsNo(n.ceGenAffilIncl) && TPrintGeneric::Needed();
}

void TPrintAffiliates::PrintIt(TObjSuppSchs* sender)
{
    // Names start at the set's left column, EINs at 45.
    Columns = {Set()->LeftColumn, 45};
    PlannedLines = GetCount();
    Set()->PrintScheduleHeader();
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        if (!IsItem(row))
            continue;
        Print(Col(0), -1, At(soTemp, row, u"Name"));
        Print(Col(1), 0, At(soTemp, row, u"FEIN"));
    }
    Columns.clear();
}

// ---------------------------------------------------------------- program-service accomplishments

TPrintpsaExemptPurpose::TPrintpsaExemptPurpose(TObjSuppSchs* set, TClassParameters* parameters)
    : TPrintGeneric(set, parameters)
{
    HdrSize = 4;
    // The first three accomplishments are lines 4a to 4c of the form.
    FormCount = 3;
    FirstRow = 3;
}

void TPrintpsaExemptPurpose::PrintIt(TObjSuppSchs* sender)
{
    Columns = {1, 21, 52};
    const TDmNClc& n = N();
    // Expense and grant figures print for C3, C4 and 4947 organizations; revenue for C3 and C4
    // only.
    const bool figures = n.IsC3() || n.IsC4() || n.Is4947();
    const bool revenue = figures && !n.Is4947();
    const int descRoom = GetLineWidthChars() - Col(1) + 1;

    struct TRecord {
        int Row;
        QStringList Description;
        TCalcSchedule* Lines;
    };
    std::vector<TRecord> records;
    PlannedLines = 0;
    // Records are wrapped before the header so PlannedLines can count description lines, the
    // figures line, one per embedded line and a separator. Two records with two description lines,
    // figures and one embedded line plan 2 * 5 - 1 = 9 lines.
    for (int row = FirstRow; row < soTemp->RowCount(); ++row) {
        // The "Description: " label is wrapped with the text, so the label takes part of the first
        // line.
        TRecord r{row, WrappedToRoom(u"Description: "_s + At(soTemp, row, u"Description"), descRoom),
                  soTemp->GetEmbSch(row, 0)};
        PlannedLines += int(r.Description.size()) + (figures ? 1 : 0) + r.Lines->RowCount() + 1;
        records.push_back(std::move(r));
    }
    // Drops the separator after the last record; with no records the plan stays 0 rather than -1.
    PlannedLines = qMax(0, PlannedLines - 1);
    Set()->PrintScheduleHeader();
    for (const TRecord& r : records) {
        const int lines = int(r.Description.size()) + (figures ? 1 : 0) + r.Lines->RowCount();
        // The record's height is passed without its separator.
        Set()->SkipALineBetweenRecords(r.Row, lines, FirstRow);
        Print(Col(0), -1, u"Code: "_s + At(soTemp, r.Row, u"Code"));
        // The description's first line shares the Code line.
        Print(Col(1), 0, r.Description.front());
        for (qsizetype i = 1; i < r.Description.size(); ++i)
            Print(Col(1), -1, r.Description[i]);
        if (figures) {
            Print(Col(0), -1, u"Expenses: "_s + fmt(At(soTemp, r.Row, u"Expense")));
            Print(Col(1), 0, u"including grants of: "_s + fmt(At(soTemp, r.Row, u"Grants")));
            if (revenue)
                Print(Col(2), 0, u"Revenue: "_s + fmt(At(soTemp, r.Row, u"Revenue")));
        }
        for (int line = 0; line < r.Lines->RowCount(); ++line)
            Print(Col(0), -1, At(r.Lines, line, u"Line"));
    }
    Columns.clear();
}

// ---------------------------------------------------------------- books and records

TPrintBooksMan::TPrintBooksMan(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    HdrSize = 2;
}

bool TPrintBooksMan::Needed() { return BooksManEntered(); }

int TPrintBooksMan::PrintHdr(TObjSuppSchs* sender)
{
    TObjSuppSchs* set = sender ? sender : Set();
    // Only the title prints; the position moves to the line after it.
    return EndHeadings(PrintTitle(set,
                                  GetYPos(),
                                  u"Part 6, Section C, Line 20"_s + u" - Person in charge of books and records"_s));
}

void TPrintBooksMan::PrintIt(TObjSuppSchs* sender)
{
    Columns = {1, 41};
    PlannedLines = 2;
    Set()->PrintScheduleHeader();
    const TDmNClc& n = N();
    // Name beside street address, then phone beside city, state and zip, formatted by PhoneDisplay
    // and csz.
    Print(Col(0), -1, n.cedsBooksName->Text().trimmed());
    Print(Col(1), 0, n.cedsBooksAddress->Text().trimmed());
    Print(Col(0), -1, PhoneDisplay(n.cedsBooksPhone->Text()));
    Print(Col(1), 0, csz(n.cedsBooksCity->Text(), n.cedsBooksState->Text(), n.cedsBooksZip->Text()));
    Columns.clear();
}

// ---------------------------------------------------------------- contractors

TPrintContractor::TPrintContractor(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    HdrSize = 3;
    FirstRow = 0;
}

int TPrintContractor::PrintHdr(TObjSuppSchs* sender)
{
    TObjSuppSchs* set = sender ? sender : Set();
    const int y = GetYPos();
    // The form named follows the data module's 990-EZ answer, not bForm990.
    PrintTitle(set,
               y,
               (N().ceFile990EZ->AsBoolean() ? u"Part 6, line 51"_s : u"Part 7, Section B"_s) +
                   u" - Independent Contractors"_s);
    PrintColHeader(Col(0), y + 1, u"Name & Address"_s);
    PrintColHeader(Col(1), y + 1, u"Compensation / Description of Services"_s);
    return EndHeadings(y + 2);
}

void TPrintContractor::PrintIt(TObjSuppSchs* sender)
{
    Columns = {1, 41};
    // Services get the width from column 41 to the line's end.
    const int room = GetLineWidthChars() - Col(1) + 1;
    // The services take the lines beside the address and the city line, and
    // more when the text is longer.
    auto linesOf = [&](int row) {
        // At least three lines for name, address and city; services begin on the second line, so
        // five services lines make six, and two keep three with the second beside the city.
        return qMax(3, 1 + int(BreakupString(At(soTemp, row, u"Services"), room).size()));
    };
    PlannedLines = 0;
    // Each record's lines and a separator, less the separator after the last; zero rows plan 0.
    for (int row = FirstRow; row < soTemp->RowCount(); ++row)
        PlannedLines += linesOf(row) + 1;
    PlannedLines = qMax(0, PlannedLines - 1);
    Set()->PrintScheduleHeader();
    for (int row = FirstRow; row < soTemp->RowCount(); ++row) {
        Set()->SkipALineBetweenRecords(row, linesOf(row), FirstRow);
        const QStringList left = {At(soTemp, row, u"Name"), At(soTemp, row, u"Address"),
                                  csz(At(soTemp, row, u"City"), At(soTemp, row, u"State"), At(soTemp, row, u"Zip"))};
        const QStringList services = BreakupString(At(soTemp, row, u"Services"), room);
        const int lines = linesOf(row);
        for (int i = 0; i < lines; ++i) {
            // Past the three name lines the left column prints empty so each services line still
            // gets its own row.
            Print(Col(0), -1, i < left.size() ? left[i] : QString());
            // The first line holds the compensation; services[i - 1] fills each line after it.
            if (i == 0)
                PrRJ(Col(1), 0, AmountWidth, fmt(At(soTemp, row, u"Comp")));
            else if (i - 1 < services.size())
                Print(Col(1), 0, services[i - 1]);
        }
    }
    Columns.clear();
}
