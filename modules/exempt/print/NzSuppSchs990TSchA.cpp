/*
 * Prints the supplemental statements for one Schedule A activity of Form 990-T. PrintAllPages
 * checks the activity index and the data modules. It then builds a T990TSchASupp set headed by the
 * organization's name, EIN, business code and year end, and registers one printer per item before
 * PrintSch prints them. Each table printer gets a grid of that activity's table plus the activity
 * index as text, which TSchATable reads back into SchAIndex. TSchAComposite runs one nested table
 * per consolidated periodical, and a nested table's planning figures reach the composite through
 * Owner. The SchAStmt helpers read trimmed cells and amounts, sum columns, and reach the 990-T
 * data module through T(), which throws when it is absent.
 */
#include "modules/exempt/print/NzSuppSchs990TSchA.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/print/SchAStmtColumns.h"
#include "modules/exempt/print/SuppSch990TSchATables.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/ubit/Tclc990TExploit.h"
#include "modules/exempt/ubit/Tclc990TInvest.h"
#include "modules/exempt/ubit/Tclc990TNOL.h"
#include "modules/exempt/ubit/Tclc990TPships.h"
#include "modules/exempt/ubit/Tclc990TRents.h"

#include <array>

using namespace Qt::StringLiterals;
using namespace SchAStmt;

// ---------------------------------------------------------------- shared

namespace SchAStmt {

// Every table printer gets its data through here. Printing without the 990-T module stops with an
// exception rather than dereferencing a null pointer.
TDm990T& T()
{
    if (!Dm990T)
        throw Exception(u"The 990-T's Schedule A printed without its data module"_s);
    return *Dm990T;
}

// Blanks are trimmed, so a cell holding only spaces compares equal to an empty string. Percent,
// OfficerPercentText, Needed and Prints rely on this.
QString Cell(TCalcSchedule* table, int row, QStringView column)
{
    return table->GetSchItem(row, column)->Text().trimmed();
}

qint64 Amount(TCalcSchedule* table, int row, QStringView column) { return table->GetSchItem(row, column)->AsAmount(); }

// Adds the column over every row of the table, whether or not the printer's IsItem accepts it.
// Each cell goes to AddAmount along with its amount. A null table gives 0 because the loop
// condition tests it first.
qint64 Sum(TCalcSchedule* table, QStringView column)
{
    qint64 sum = 0;
    for (int row = 0; table && row < table->RowCount(); ++row) {
        const ICalcElement* cell = table->GetSchItem(row, column);
        AddAmount(sum, cell->AsAmount(), cell);
    }
    return sum;
}

// Row `activity` of so990TSchA holds that activity's own figures, such as BusCode, NOL,
// Compensation and the exploited-activity totals.
QString ActivityCell(int activity, QStringView column) { return Cell(T().so990TSchA, activity, column); }

qint64 ActivityAmount(int activity, QStringView column) { return Amount(T().so990TSchA, activity, column); }

// Adds a percent sign unless the value is blank; for example " 25 " becomes "25%" and "   "
// becomes "".
QString Percent(const QString& stored)
{
    const QString text = stored.trimmed();
    return text.isEmpty() ? text : text + u'%';
}

// QString::left returns the whole string for a negative count. The clamp makes a column with no
// room print nothing instead of the full text.
QString Fit(const QString& text, int room) { return text.left(qMax(0, room)); }

}  // namespace SchAStmt

// PrintAllPages hands each table a TClassObjParameters whose Text is QString::number of the
// activity, so toInt recovers the index. Any other parameter kind leaves SchAIndex as it was.
TSchATable::TSchATable(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    if (const auto* p = dynamic_cast<const TClassObjParameters*>(parameters))
        SchAIndex = p->Text.toInt();
}

// When this table runs inside a composite, its planned lines, header size and keep-together
// setting are copied to the owner before the schedule header prints, so the composite plans pages
// from the nested table's figures.
void TSchATable::Start(int plannedLines)
{
    PlannedLines = plannedLines;
    if (Owner) {
        Owner->PlannedLines = PlannedLines;
        Owner->HdrSize = HdrSize;
        Owner->KeepTogether = KeepTogether;
    }
    Set()->PrintScheduleHeader();
}

// Adds " (continued)" whenever the set reports itself as continued; otherwise the title is
// unchanged.
QString TSchATable::Titled(const TObjSuppSchs* set, const QString& title)
{
    return set->Continued() ? title + u" (continued)"_s : title;
}

// Calls print once per row that IsItem accepts, in row order. Before each record, it passes
// SkipALineBetweenRecords the row, the record's line count and the first printable row (not row
// 0), so skipped rows at the top do not count as records.
void TSchATable::EachRecord(int lines, const std::function<void(int)>& print)
{
    int first = -1;
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        if (!IsItem(row))
            continue;
        if (first < 0)
            first = row;
        Set()->SkipALineBetweenRecords(row, lines, first);
        print(row);
    }
}

// While Run has a nested table current, page headers come from that table. Otherwise they come
// from the composite's own header.
int TSchAComposite::PrintHdr(TObjSuppSchs* sender)
{
    return FCurrent ? FCurrent->PrintHdr(sender) : TSchATable::PrintHdr(sender);
}

// A TSchATable gets this composite as its Owner, so its Start forwards its figures. For any other
// table, the header size, keep-together setting and a plan of its count plus two lines are copied
// here. The TDone guard clears FCurrent when Run leaves, even by an exception, so PrintHdr never
// reaches a table that has already gone out of scope.
void TSchAComposite::Run(TPrintGeneric& table)
{
    if (auto* own = dynamic_cast<TSchATable*>(&table))
        own->Owner = this;
    else {
        // A host table plans from the set's item: its own figures.
        HdrSize = table.HdrSize;
        KeepTogether = table.KeepTogether;
        PlannedLines = table.GetCount() + 2;
    }
    FCurrent = &table;
    struct TDone {
        TPrintGeneric*& Current;
        ~TDone() { Current = nullptr; }
    } done{FCurrent};
    table.PrintIt(Set());
}

// Lists, in order, the rows of the activity's debt-financed table that PrintableRec accepts. A
// missing table gives an empty list.
QList<int> DebtFinLetteredRows(int activity)
{
    TCalcSchedule* debt = T().Getso990TSchADebt(activity);
    QList<int> rows;
    for (int row = 0; debt && row < debt->RowCount(); ++row)
        if (TclcT3DebtFin::PrintableRec(activity, row))
            rows << row;
    return rows;
}

// The letter follows the row's place among printable rows, not its raw index. For example, if rows
// 0 and 2 print, row 2 gets NumToLetters(2). A row that does not print gets an empty string.
QString DebtFinLetter(int activity, int row)
{
    const qsizetype place = DebtFinLetteredRows(activity).indexOf(row);
    return place < 0 ? QString() : NumToLetters(int(place) + 1);
}

// Blank or dots-only input gives an empty string, and one trailing dot is dropped. For example,
// "50." gives "50%", "12.5" gives "12.5%" and "." gives "".
QString OfficerPercentText(const QString& stored)
{
    QString text = stored.trimmed();
    if (QString(text).remove(u'.').isEmpty())
        return {};
    if (text.endsWith(u'.'))
        text.chop(1);
    return text + u'%';
}

// ---------------------------------------------------------------- the list tables

namespace {

// Partnerships and S corporations: one line each, then the totals.
class TPrintK1List : public TSchATable {
public:
    // Amounts names the table columns and Headings the printed words, matched by index. Headings
    // start at 45 and step by 13, the same places as Columns' 45 and 58.
    struct TLayout {
        std::vector<const char16_t*> Amounts;
        std::vector<const char16_t*> Headings;
    };
    TPrintK1List(TObjSuppSchs* set, TClassParameters* parameters, TLayout layout)
        : TSchATable(set, parameters), FLayout(std::move(layout))
    {
        HdrSize = 3;
    }

    // Prints the title on the first line, then the EIN and amount headings on the next, and leaves
    // the cursor two lines below where it began.
    int PrintHdr(TObjSuppSchs* sender) override
    {
        TObjSuppSchs* set = SetOf(sender);
        const int y = GetYPos();
        PrintColHeader(1, y, Titled(set, set->ScheduleDescription()));
        Print(34, y + 1, u"EIN"_s);
        for (size_t i = 0; i < FLayout.Headings.size(); ++i)
            PrRJ(45 + 13 * int(i), y + 1, TableColumnWidth, QString::fromUtf16(FLayout.Headings[i]));
        SetYPos(y + 2);
        return y + 2;
    }

    // The plan is one line per printable row plus the rule and the totals. A name is cut one
    // character short of the EIN column (34 - 1 - 1 = 32) so a blank separates them. Totals come
    // from Sum over the whole column.
    void PrintIt(TObjSuppSchs*) override
    {
        Columns = {1, 34, 45, 58};
        Start(GetCount() + 2);
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            if (!IsItem(row))
                continue;
            Print(Col(0), -1, Fit(Cell(soTemp, row, u"Name"), Col(1) - Col(0) - 1));
            Print(Col(1), 0, Cell(soTemp, row, u"EIN"));
            for (size_t i = 0; i < FLayout.Amounts.size(); ++i)
                PrRJ(Col(2 + int(i)), 0, TableColumnWidth, fmt(Cell(soTemp, row, FLayout.Amounts[i])));
        }
        const int amounts = int(FLayout.Amounts.size());
        for (int i = 0; i < amounts; ++i)
            PrLine(Col(2 + i), 0, 0, TableColumnWidth);
        Print(35, -1, u"Totals:"_s);
        for (int i = 0; i < amounts; ++i) {
            PrRJ(Col(2 + i), 0, TableColumnWidth, fmt(Sum(soTemp, FLayout.Amounts[size_t(i)])));
            PrDblLine(Col(2 + i), 0, 0, TableColumnWidth);
        }
    }

private:
    TLayout FLayout;
};

// Partnerships show gross income and deductions.
class TPrintPships final : public TPrintK1List {
public:
    TPrintPships(TObjSuppSchs* set, TClassParameters* parameters)
        : TPrintK1List(set, parameters, {{u"Gross", u"Deducs"}, {u"Gross", u"Deduct"}})
    {
    }
    bool IsItem(int row) override { return TclcT1Pships::PrintableRec(SchAIndex, row); }
};

// S corporations show a single income column.
class TPrintSCorps final : public TPrintK1List {
public:
    TPrintSCorps(TObjSuppSchs* set, TClassParameters* parameters)
        : TPrintK1List(set, parameters, {{u"GainLoss"}, {u"Income"}})
    {
    }
    bool IsItem(int row) override { return TclcT1SCorps::PrintableRec(SchAIndex, row); }
};

// The activity's own post-2017 losses: carried in, applied, carried on.
class TPrintSchANOL final : public TSchATable {
public:
    using TSchATable::TSchATable;

    // Prints only when the activity has a positive NOL, has no entry in NOLOvr, and the post-2017
    // amount used is not blank.
    bool Needed() override
    {
        if (ActivityAmount(SchAIndex, u"NOL") <= 0 || !ActivityCell(SchAIndex, u"NOLOvr").isEmpty())
            return false;
        Tclc990TNOL nol;
        return !nol.GetTotalSiloedUsed(SchAIndex).trimmed().isEmpty();
    }

    // Prints three fixed label lines, with each amount right-justified 50 columns from the set's
    // left column.
    void PrintIt(TObjSuppSchs*) override
    {
        Start(3);
        Tclc990TNOL nol;
        const int left = Set()->LeftColumn;
        const std::array<std::pair<QString, QString>, 3> lines = {{
            {u"Post-2017 NOL carried over from prior year"_s, nol.GetTotalSiloedLossCO(SchAIndex)},
            {u"Post-2017 NOLs applied"_s, nol.GetTotalSiloedUsed(SchAIndex)},
            {u"Post-2017 NOL remaining (c/o to next year)"_s, nol.GetTotalSiloedRemaining(SchAIndex)},
        }};
        for (const auto& [label, amount] : lines) {
            Print(left, -1, label);
            PrRJ(left + 50, 0, TableColumnWidth, fmt(amount));
        }
    }
};

// Each property takes two lines. The left side holds the address, then city, state and ZIP; the
// right side holds the rent lines and deductions.
class TPrintRents final : public TSchATable {
public:
    TPrintRents(TObjSuppSchs* set, TClassParameters* parameters) : TSchATable(set, parameters)
    {
        FormCount = 4;
        AmountWidth = 10;
    }
    bool IsItem(int row) override { return TclcT3Rents::PrintableRec(SchAIndex, row); }

    void PrintIt(TObjSuppSchs*) override
    {
        Columns = {1, 36, 48, 59, 70};
        // Three lines per property (its two lines plus the gap between records) and two lines for
        // the totals.
        Start(GetCount() * 3 + 2);
        const int w = AmountWidth;
        // A dual-use property's address starts with "* ", matching the "(* = Dual Use)" in this
        // item's title. The address is cut to 34 characters so it stops before the line labels.
        EachRecord(2, [&](int row) {
            const QString dual = soTemp->GetSchItem(row, u"DualUse")->AsBoolean() ? u"* "_s : QString();
            Print(Col(0), -1, Fit(dual + Cell(soTemp, row, u"Address"), Col(1) - 2));
            Print(Col(1), 0, u"2a. 10%-50%:"_s);
            PrRJ(Col(2), 0, w, fmt(Cell(soTemp, row, u"Rent1")));
            Print(Col(3), 0, u"2b. > 50%:"_s);
            PrRJ(Col(4), 0, w, fmt(Cell(soTemp, row, u"Rent2")));
            Print(Col(0), -1,
                  Fit(csz(Cell(soTemp, row, u"City"), Cell(soTemp, row, u"State"), Cell(soTemp, row, u"Zip")),
                      Col(1) - 2));
            Print(Col(1), 0, u"2c. Total:"_s);
            PrRJ(Col(2), 0, w, fmt(Cell(soTemp, row, u"RentTotal")));
            Print(Col(3), 0, u"4. Deducs:"_s);
            PrRJ(Col(4), 0, w, fmt(Cell(soTemp, row, u"Deducs")));
        });
        PrLine(Col(2), 0, 0, w);
        PrLine(Col(4), 0, 0, w);
        // The totals take two lines laid out like a record: 2a and 2b on the first, 2c and 4 on
        // the second.
        Print(28, -1, u"Totals:"_s);
        Print(Col(1), 0, u"2a."_s);
        PrRJ(Col(2), 0, w, fmt(Sum(soTemp, u"Rent1")));
        Print(Col(3), 0, u"2b."_s);
        PrRJ(Col(4), 0, w, fmt(Sum(soTemp, u"Rent2")));
        Print(Col(1), -1, u"2c."_s);
        PrRJ(Col(2), 0, w, fmt(Sum(soTemp, u"RentTotal")));
        Print(Col(3), 0, u"4."_s);
        PrRJ(Col(4), 0, w, fmt(Sum(soTemp, u"Deducs")));
        PrDblLine(Col(2), 0, 0, w);
        PrDblLine(Col(4), 0, 0, w);
    }
};

// Each rented property's itemized deductions under its address.
class TPrintRentsSimpleChild final : public TPrintSimpleChild {
public:
    using TPrintSimpleChild::TPrintSimpleChild;
    // Heads each property's deductions with its address, adding ", " and the city only when a city
    // is present. For example, "12 Main St" with "Springfield" gives "12 Main St, Springfield".
    QString GetScheduleDescription(int row) override
    {
        const QString city = Cell(soTemp, row, u"City");
        return Cell(soTemp, row, u"Address") + (city.isEmpty() ? QString() : u", "_s + city);
    }
};

class TPrintInvInc final : public TSchATable {
public:
    TPrintInvInc(TObjSuppSchs* set, TClassParameters* parameters) : TSchATable(set, parameters)
    {
        FormCount = 4;
        HdrSize = 5;
        AmountWidth = 8;
    }
    bool IsItem(int row) override { return TclcT4Invest::PrintableRec(SchAIndex, row); }

    int PrintHdr(TObjSuppSchs* sender) override
    {
        TObjSuppSchs* set = SetOf(sender);
        const int y = GetYPos();
        Print(1, y, Titled(set, u"Part 7 - Investment Income of a Sec 501(c)(7),(9) or (17) org"_s));
        PrintColumnHeader(33, y + 1, AmountWidth, {u"Directly"_s, u"connected"_s, u"deductions"_s});
        PrintColumnHeader(55, y + 2, AmountWidth, {u"line 3"_s, u"+ line 4"_s});
        PrintColHeader(7, y + 3, u"Description"_s);
        // "deductions" reaches left past its column: the heading over the
        // income keeps a blank between them.
        PrintColumnHeader(24, y + 3, 6, {u"Income"_s});
        PrintColumnHeader(44, y + 3, AmountWidth, {u"Set-asides"_s});
        SetYPos(y + 4);
        return y + 4;
    }

    // Only income and total deductions are totaled. Deductions and set-asides print per row
    // without a sum.
    void PrintIt(TObjSuppSchs*) override
    {
        Columns = {7, 24, 33, 44, 55};
        const int w = AmountWidth;
        Start(GetCount() + 2);
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            if (!IsItem(row))
                continue;
            Print(Col(0), -1, Fit(Cell(soTemp, row, u"Description"), Col(1) - Col(0) - 1));
            PrRJ(Col(1), 0, w, fmt(Cell(soTemp, row, u"Income")));
            PrRJ(Col(2), 0, w, fmt(Cell(soTemp, row, u"Deducs")));
            PrRJ(Col(3), 0, w, fmt(Cell(soTemp, row, u"SetAsides")));
            PrRJ(Col(4), 0, w, fmt(Cell(soTemp, row, u"TotalDeducs")));
        }
        PrLine(Col(1), 0, 0, w);
        PrLine(Col(4), 0, 0, w);
        Print(14, -1, u"Totals:"_s);
        PrRJ(Col(1), 0, w, fmt(Sum(soTemp, u"Income")));
        PrRJ(Col(4), 0, w, fmt(Sum(soTemp, u"TotalDeducs")));
        PrDblLine(Col(1), 0, 0, w);
        PrDblLine(Col(4), 0, 0, w);
    }
};

// The description wraps at 20 characters, which fits the space between column 1 and the first
// amount at 22.
class TPrintExploited final : public TSchATable {
public:
    TPrintExploited(TObjSuppSchs* set, TClassParameters* parameters) : TSchATable(set, parameters)
    {
        FormCount = 1;
        HdrSize = 5;
        AmountWidth = 8;
    }
    bool IsItem(int row) override { return TclcT4Exploited::PrintableRec(SchAIndex, row); }

    int PrintHdr(TObjSuppSchs* sender) override
    {
        TObjSuppSchs* set = SetOf(sender);
        const int y = GetYPos();
        Print(1, y, Titled(set, u"Part 8 - Exploited exempt activity income, other than advertising"_s));
        PrintColumnHeader(22, y + 1, 8, {u"Gross"_s, u"unrelated"_s, u"income"_s});
        PrintColumnHeader(32, y + 1, 8, {u"Directly"_s, u"connected"_s, u"expenses"_s});
        PrintColumnHeader(50, y + 1, 8, {u"Gross"_s, u"related"_s, u"income"_s});
        PrintColumnHeader(69, y + 1, 8, {u"Excess"_s, u"exempt"_s, u"expenses"_s});
        PrintColumnHeader(41, y + 2, 8, {u"Income"_s, u"/Loss"_s});
        PrintColumnHeader(59, y + 2, 9, {u"Expenses"_s, u"re: col 5"_s});
        PrintColHeader(1, y + 3, u"Exploited activity"_s);
        SetYPos(y + 4);
        return y + 4;
    }

    void PrintIt(TObjSuppSchs*) override
    {
        Columns = {1, 22, 32, 41, 50, 59, 69};
        // The plan counts each printable row's wrapped description lines, plus two for the rule
        // and the totals.
        int planned = 2;
        for (int row = 0; row < soTemp->RowCount(); ++row)
            if (IsItem(row))
                planned += int(Lines(row).size());
        Start(planned);
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            if (!IsItem(row))
                continue;
            const QStringList lines = Lines(row);
            // An activity's description stays with its amounts on one page.
            Set()->SkipALineBetweenRecords(row, int(lines.size()), row);
            for (const QString& line : lines)
                Print(Col(0), -1, line);
            PrRJ(Col(1), 0, 8, fmt(Cell(soTemp, row, u"Income")));
            PrRJ(Col(2), 0, 8, fmt(Cell(soTemp, row, u"Deducs")));
            PrRJ(Col(3), 0, 8, fmt(Cell(soTemp, row, u"Net")));
            // Related income, its expenses and the excess print only for an activity with positive
            // net income.
            if (Amount(soTemp, row, u"Net") > 0) {
                PrRJ(Col(4), 0, 8, fmt(Cell(soTemp, row, u"Gross")));
                PrRJ(Col(5), 0, 9, fmt(Cell(soTemp, row, u"Expense")));
                PrRJ(Col(6), 0, 8, fmt(Cell(soTemp, row, u"Excess")));
            }
        }
        for (int c : {1, 2, 6})
            PrLine(Col(c), 0, 0, 8);
        Print(12, -1, u"Totals:"_s);
        // These totals come from the activity's summary row, not from summing the rows printed
        // above.
        PrRJ(Col(1), 0, 8, fmt(ActivityCell(SchAIndex, u"ExemptActInc")));
        PrRJ(Col(2), 0, 8, fmt(ActivityCell(SchAIndex, u"ExemptActExp")));
        PrRJ(Col(6), 0, 8, fmt(ActivityCell(SchAIndex, u"ExcessExempt")));
        for (int c : {1, 2, 6})
            PrDblLine(Col(c), 0, 0, 8);
    }

private:
    // An empty description still yields one line, so the row's amounts have a line to print on.
    // The amounts land on the last description line.
    QStringList Lines(int row)
    {
        QStringList lines = BreakupString(Cell(soTemp, row, u"Description"), 20);
        if (lines.isEmpty())
            lines << QString();
        return lines;
    }
};

// The members of one consolidated periodical, with their totals.
class TPrintAdverConsol final : public TSchATable {
public:
    // A member prints when its gross income or its costs are positive.
    TPrintAdverConsol(TObjSuppSchs* set, TClassParameters* parameters) : TSchATable(set, parameters)
    {
        HdrSize = 4;
    }
    bool IsItem(int row) override { return Amount(soTemp, row, u"Gross") > 0 || Amount(soTemp, row, u"Costs") > 0; }

    int PrintHdr(TObjSuppSchs* sender) override
    {
        TObjSuppSchs* set = SetOf(sender);
        const int y = GetYPos();
        Print(set->LeftColumn, y, Titled(set, u"Part 9 - Advertising income reported on a consolidated basis"_s));
        const int a = ColumnA();
        PrintColumnHeader(a, y + 1, TableColumnWidth, {u"Advertising"_s, u"Income"_s});
        PrintColumnHeader(a + 13, y + 1, TableColumnWidth, {u"Advertising"_s, u"Costs"_s});
        // From 2021 on, the readership-cost and circulation-income columns are added.
        if (Recent()) {
            PrintColumnHeader(a + 26, y + 1, TableColumnWidth, {u"Readership"_s, u"Costs"_s});
            PrintColumnHeader(a + 39, y + 1, TableColumnWidth, {u"Circulation"_s, u"Income"_s});
        }
        PrintColHeader(1, y + 2, u"Periodical"_s);
        SetYPos(y + 3);
        return y + 3;
    }

    void PrintIt(TObjSuppSchs*) override
    {
        const int a = ColumnA();
        Columns = {1, a, a + 13, a + 26, a + 39};
        const int amounts = Recent() ? 4 : 2;
        // The plan is one line per member plus one for the totals line.
        Start(GetCount() + 1);
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            if (!IsItem(row))
                continue;
            const QString name = Cell(soTemp, row, u"Name");
            Print(Col(0), -1, Recent() ? name.left(27) : Fit(name, a - 2));
            PrRJ(Col(1), 0, TableColumnWidth, fmt(Cell(soTemp, row, u"Gross")));
            PrRJ(Col(2), 0, TableColumnWidth, fmt(Cell(soTemp, row, u"Costs")));
            // Readership costs and circulation income print only when advertising income exceeds
            // advertising costs.
            if (Recent() && Amount(soTemp, row, u"Gross") > Amount(soTemp, row, u"Costs")) {
                PrRJ(Col(3), 0, TableColumnWidth, fmt(Cell(soTemp, row, u"RshipCosts")));
                PrRJ(Col(4), 0, TableColumnWidth, fmt(Cell(soTemp, row, u"Circulation")));
            }
        }
        const std::array<const char16_t*, 4> totals = {u"Gross", u"Costs", u"RshipCosts", u"Circulation"};
        for (int i = 1; i <= amounts; ++i)
            PrLine(Col(i), 0, 0, TableColumnWidth);
        // The totals go one line below the rules and carry no label.
        SetYPos(GetYPos() + 1);
        for (int i = 1; i <= amounts; ++i) {
            PrRJ(Col(i), 0, TableColumnWidth, fmt(Sum(soTemp, totals[size_t(i - 1)])));
            PrDblLine(Col(i), 0, 0, TableColumnWidth);
        }
    }

private:
    // The return year decides the layout. From 2021, the first amount moves from 36 to 29 to make
    // room for four columns, and names are cut to 27 characters.
    bool Recent() const { return T().ReturnYear() >= 2021; }
    int ColumnA() const { return Recent() ? 29 : 36; }
};

// Every consolidated periodical with figures prints its members' table.
class TPrintAdverConsolSchs final : public TSchAComposite {
public:
    // The item's grid is the activity's advertising table. Each of its rows is a periodical, and
    // soParent keeps that table.
    TPrintAdverConsolSchs(TObjSuppSchs* set, TClassParameters* parameters) : TSchAComposite(set, parameters)
    {
        soParent = soTemp;
        HdrSize = 4;
    }

    // The item is needed when at least one periodical would print its members' table.
    bool Needed() override
    {
        for (int row = 0; soParent && row < soParent->RowCount(); ++row)
            if (Prints(row))
                return true;
        return false;
    }

    // For each qualifying periodical, a members table is built on the stack over that row's
    // consolidated table and passed to Run. Run clears FCurrent before the table goes out of
    // scope.
    void PrintIt(TObjSuppSchs*) override
    {
        for (int row = 0; row < soParent->RowCount(); ++row) {
            if (!Prints(row))
                continue;
            TClassParameters members(T().Getso990TSchAAdverConsol(SchAIndex, row));
            TPrintAdverConsol table(Set(), &members);
            table.SchAIndex = SchAIndex;
            Run(table);
        }
    }

private:
    // A periodical qualifies when its Consol cell reads "Consol", its gross income or costs are
    // nonzero, and a trial table over its members finds at least one printable row.
    bool Prints(int row)
    {
        if (Cell(soParent, row, u"Consol") != u"Consol"_s)
            return false;
        if (Amount(soParent, row, u"Gross") == 0 && Amount(soParent, row, u"Costs") == 0)
            return false;
        TClassParameters members(T().Getso990TSchAAdverConsol(SchAIndex, row));
        TPrintAdverConsol table(Set(), &members);
        return table.GetCount() > 0;
    }
    TCalcSchedule* soParent = nullptr;
};

// Unlike the other tables, every officer row prints, because PrintIt applies no IsItem filter.
class TPrintOfficer final : public TSchATable {
public:
    TPrintOfficer(TObjSuppSchs* set, TClassParameters* parameters) : TSchATable(set, parameters)
    {
        FormCount = 4;
        AmountWidth = 8;
        HdrSize = 4;
    }

    int PrintHdr(TObjSuppSchs* sender) override
    {
        TObjSuppSchs* set = SetOf(sender);
        const int y = GetYPos();
        Print(set->LeftColumn, y, Titled(set, u"Part 10 - Compensation of Officers, Directors, & Trustees"_s));
        PrintColumnHeader(50, y + 1, 8, {u"% time"_s, u"devoted"_s});
        PrintColumnHeader(59, y + 1, 20, {u"Compensation attr to"_s, u"unrelated business"_s});
        PrintColHeader(1, y + 2, u"Description"_s);
        PrintColHeader(29, y + 2, u"Title"_s.leftJustified(20));
        SetYPos(y + 3);
        return y + 3;
    }

    void PrintIt(TObjSuppSchs*) override
    {
        // The title is cut to 20 characters. The percent goes through OfficerPercentText, and the
        // total comes from the activity's summary row rather than a sum of rows.
        Columns = {1, 29, 50, 66};
        Start(GetCount() + 2);
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            Print(Col(0), -1, Fit(Cell(soTemp, row, u"Name"), Col(1) - Col(0) - 1));
            Print(Col(1), 0, Fit(Cell(soTemp, row, u"Title"), 20));
            PrRJ(Col(2), 0, 8, OfficerPercentText(Cell(soTemp, row, u"Percent")));
            PrRJ(Col(3), 0, TableColumnWidth, fmt(Cell(soTemp, row, u"Compensation")));
        }
        PrLine(Col(3), 0, 0, TableColumnWidth);
        Print(56, -1, u"Total:"_s);
        PrRJ(Col(3), 0, TableColumnWidth, fmt(ActivityCell(SchAIndex, u"Compensation")));
        PrDblLine(Col(3), 0, 0, TableColumnWidth);
    }
};

class TPrintSchANoteGroup final : public TPrintNoteGroup {
public:
    using TPrintNoteGroup::TPrintNoteGroup;
    // Field names match case-insensitively. LineRef is labeled "Part number: " and RegRef "Line
    // number: ", and any other field gets no label.
    QString FieldLabel(const QString& field) override
    {
        if (field.compare(u"LineRef"_s, Qt::CaseInsensitive) == 0)
            return u"Part number: "_s;
        if (field.compare(u"RegRef"_s, Qt::CaseInsensitive) == 0)
            return u"Line number: "_s;
        return {};
    }
};

// Titles by item; an empty one keeps what the host gives (the table prints
// its own heading).
struct TTitle {
    const char16_t* Main;
    const char16_t* Second;
};
// Indexed by item number, from 0 to HighestItem. A non-empty Second becomes the statement's second
// title line.
const std::array<TTitle, TSuppSch990TSchA::HighestItem + 1> Titles = {{
    {u"Part 1, Line 5 - Income from Partnerships", u""},
    {u"Part 1, Line 5 - Income from S-Corporations", u""},
    {u"Part 1, Line 12 - Other Income", u""},
    {u"Part 2, Line 5 - Other Interest", u""},
    {u"", u""},
    {u"Part 2, Line 14 - Other Deductions", u""},
    {u"Part 2 - Post-2017 NOL Calculation", u""},
    {u"Part 3: Cost of Goods Sold", u"line 1 - Opening inventory differs from prior year's closing inventory"},
    {u"Part 3: Cost of Goods Sold", u"line 4 - Additional section 263A costs"},
    {u"Part 3: Cost of Goods Sold", u"line 5 - Other costs"},
    {u"Part 4 - Rent Income (* = Dual Use)", u""},
    {u"Part 4 - Rent Income", u"Part 4, line 4 - Itemized deductions"},
    {u"Part 5 - Unrelated Debt-Financed Income (* = Dual Use)", u""},
    {u"", u""},
    {u"Part 6 - Interest, Annuities, Royalties, and Rents from Controlled Orgs", u""},
    {u"", u""},
    {u"", u""},
    {u"", u""},
    {u"Part 9 - Advertising Income (* = consolidated basis reporting)", u""},
    {u"", u""},
    {u"", u""},
    {u"", u""},
}};

class T990TSchASupp final : public TObjSuppSchs {
public:
    // LeftColumn 1 is where the tables that use set->LeftColumn print their titles and labels.
    T990TSchASupp() : TObjSuppSchs(TSuppSch990TSchA::HighestItem) { LeftColumn = 1; }

    // The base description is set first, so an item with an empty Main, or an item outside the
    // table, keeps it.
    void SetupScheduleDescription() override
    {
        TObjSuppSchs::SetupScheduleDescription();
        const int item = CurrentItem();
        if (item < 0 || item > TSuppSch990TSchA::HighestItem)
            return;
        const TTitle& title = Titles[size_t(item)];
        // Testing the first character skips empty titles.
        if (*title.Main)
            SetScheduleDescription(QString::fromUtf16(title.Main));
        if (*title.Second)
            SecondTitleLine = QString::fromUtf16(title.Second);
    }
};

// Uses the federal fiscal year end, falling back to the 990 module's when the first is missing or
// invalid. When neither date is valid, the heading ends with an empty year.
QString YearEnded()
{
    QDate end = DmFed ? DmFed->GenInfo.FYEnd : QDate();
    if (!end.isValid() && DmNClc)
        end = DmNClc->ceFYEnd->AsDate();
    return end.isValid() ? DateIntoMDY(end, true) : QString();
}

}  // namespace

// ---------------------------------------------------------------- the statement

TSuppSch990TSchA::TSuppSch990TSchA(TClassParameters* parameters) : TPrintSuppBase(parameters)
{
    // Only a TSuppSchFreeMe carries the activity. With other parameters, FActivity keeps its
    // initial value, and PrintAllPages rejects it if it is out of range.
    if (const auto* p = dynamic_cast<const TSuppSchFreeMe*>(parameters))
        FActivity = p->Index;
}

void TSuppSch990TSchA::PrintAllPages()
{
    TDm990T& t = T();
    const int i = FActivity;
    // The message counts activities from 1, so index 0 is reported as activity 1.
    if (i < 0 || i >= t.so990TSchA->RowCount())
        throw Exception(u"Schedule A statements asked for activity %1, which the 990-T does not have"_s.arg(i + 1));
    if (!DmNClc)
        throw Exception(u"The 990-T's Schedule A printed without the 990 data module"_s);

    T990TSchASupp set;
    set.HeadingLines = {DmNClc->ceGenName->Text().trimmed(), DmNClc->ceGenEIN->Text().trimmed(),
                        u"Form 990-T, Schedule A (Business code "_s + ActivityCell(i, u"BusCode") + u")"_s +
                            u" - for year ended "_s + YearEnded()};
    const QString index = QString::number(i);
    // Each table's parameters carry the activity index as text, which the TSchATable constructor
    // turns back into SchAIndex.
    const auto grid = [&](TCalcSchedule* table) { return new TClassObjParameters(table, index); };
    set.SetupPrinting<TPrintPships>(Pships, grid(t.Getso990TSchAPships(i)));
    set.SetupPrinting<TPrintSCorps>(SCorps, grid(t.Getso990TSchASCorps(i)));
    const std::array<std::pair<int, const char16_t*>, 5> simpleLines = {{{OtherIncome, u"OthInc"},
                                                                         {OtherInterest, u"Interest"},
                                                                         {OtherDeductions, u"OthDeducs"},
                                                                         {Section263A, u"COG263a"},
                                                                         {OtherCosts, u"COGCosts"}}};
    // A simple line is registered only when Getso990TSchASimple returns a table for that line.
    for (const auto& [item, line] : simpleLines)
        if (TCalcSchedule* lines = t.Getso990TSchASimple(i, QString::fromUtf16(line), false))
            set.SetupPrinting<TPrintSimple2>(item, new TClassParameters(lines));
    set.SetupPrinting<TPrintSchANOL>(PostNOL, grid(t.Getso990TSchANOL(i)));
    set.SetupPrinting<TPrintNote>(OpeningInventory,
                                  new TPrintNoteParameters(t.Getso990TSchANotes(i), u"COGOpeningInven"_s, -1));
    set.SetupPrinting<TPrintRents>(Rents, grid(t.Getso990TSchARents(i)));
    set.SetupPrinting<TPrintRentsSimpleChild>(RentDeductions, new TClassParameters(t.Getso990TSchARents(i)));
    SetupBlockAndDetailItems(set, i);
    set.SetupPrinting<TPrintInvInc>(InvInc, grid(t.Getso990TSchAInvInc(i)));
    set.SetupPrinting<TPrintExploited>(Exploited, grid(t.Getso990TSchAExploit(i)));
    set.SetupPrinting<TPrintAdverConsolSchs>(AdverConsol, grid(t.Getso990TSchAAdver(i)));
    set.SetupPrinting<TPrintOfficer>(Officers, grid(t.Getso990TSchAOfficer(i)));
    set.SetupPrinting<TPrintSchANoteGroup>(Notes,
                                           new TPrintNoteParameters(t.Getso990TSchANotes(i), u"990T Sch A"_s, -1));
    // Prints once every item has been registered; items with nothing to print are left out.
    set.PrintSch();
}

// For example, PrintIndex 2 and business code 123456 give "990T Sch A supp p2 (123456)". The code
// is left blank when the module is missing or the activity index is out of range.
void TSuppSch990TSchA::SetFormInfo(TQoformInfo* info)
{
    info->Kind = pkForm;
    info->Tag = FActivity;
    const QString code = Dm990T && FActivity >= 0 && FActivity < Dm990T->so990TSchA->RowCount()
                             ? ActivityCell(FActivity, u"BusCode")
                             : QString();
    info->Description = u"990T Sch A supp p"_s + QString::number(info->PrintIndex) + u" ("_s + code + u")"_s;
    // The activity's entries are on the Schedule A input page.
    info->OnGetLinkForm = [](TQoformInfo*) { return NForms ? NForms->InputTSchA : nullptr; };
}

// The activity travels in the TSuppSchFreeMe's Index, which the TSuppSch990TSchA constructor reads
// into FActivity.
int PrintPrepare990TSchAStatements(int activity)
{
    return TPrintSuppBase::PrintPrepare<TSuppSch990TSchA>(new TSuppSchFreeMe(activity, true));
}
