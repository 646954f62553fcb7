// Schedule A (Form 990-T) on paper: up to four pages per unrelated trade or
// business, made at print time for the activities that need them, each
// filled from its activity's row and nested tables. A list part with more
// printable rows than the page holds says so on the page, and the rows go
// to the activity's statements.
#include "modules/exempt/print/NPrint990T.h"

#include "host/app/print/PrintList.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/NzSuppSchs990TSchA.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/ubit/Tclc990TExploit.h"
#include "modules/exempt/ubit/Tclc990TInvest.h"
#include "modules/exempt/ubit/Tclc990TRents.h"

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using PrintSlots::Put;
using PrintSlots::PutFlag;

namespace SchA990TPrint {

namespace {

// Every page routine and content test reaches the 990-T data module through here, so a page
// printed without that module throws instead of dereferencing a null pointer.
TDm990T& T()
{
    if (!Dm990T)
        throw Exception(u"Schedule A (Form 990-T) printed without the 990-T data module"_s);
    return *Dm990T;
}

// A null table, or a row and column that give no element, reads as empty text. The two-argument
// overload below reads the activity table so990TSchA itself.
QString Cell(TCalcSchedule* table, int row, QStringView column)
{
    const ICalcElement* cell = table ? table->GetSchItem(row, column) : nullptr;
    return cell ? cell->Text() : QString();
}
QString Cell(int row, QStringView column) { return Cell(T().so990TSchA, row, column); }
// A missing table or cell counts as 0, so a dependent column stays blank rather than failing.
qint64 Amount(TCalcSchedule* table, int row, QStringView column)
{
    const ICalcElement* cell = table ? table->GetSchItem(row, column) : nullptr;
    return cell ? cell->AsAmount() : 0;
}

// True at the first column with any text. An empty column list gives false.
bool AnyFilled(int row, std::initializer_list<const char16_t*> columns)
{
    for (const char16_t* column : columns)
        if (!Cell(row, QStringView(column)).isEmpty())
            return true;
    return false;
}

// A null nested table counts the same as one with no rows.
bool HasRows(TCalcSchedule* table) { return table && table->RowCount() > 0; }

// The columns of a row into consecutive slots from `first`.
void PutCells(TCalcSchedule* table, int row, int first, std::initializer_list<const char16_t*> columns)
{
    // The slot advances for every column, even an empty one, so each column keeps its fixed offset
    // from `first`.
    for (const char16_t* column : columns)
        Put(first++, Cell(table, row, QStringView(column)));
}
// The activity's own columns.
void PutColumns(int row, int first, std::initializer_list<const char16_t*> columns)
{
    PutCells(T().so990TSchA, row, first, columns);
}

// The street, then ", ", then city, state and zip formatted by csz.
QString AddressLine(TCalcSchedule* table, int row)
{
    return Cell(table, row, u"Address") + u", "_s
        + csz(Cell(table, row, u"City"), Cell(table, row, u"State"), Cell(table, row, u"Zip"));
}

// The calculator's printable rows of an activity's table, as many as the
// page holds, each with its place on the page.
template <typename Calculator>
void OnPage(int activity, TCalcSchedule* table, const std::function<void(int row, int place)>& put)
{
    // `place` counts only rows the calculator calls printable, and the loop stops once RowsOnPage
    // (4) places are filled. With row 1 unprintable out of six rows, rows 0, 2, 3 and 4 take
    // places 0 to 3 and row 5 is never reached.
    int place = 0;
    for (int r = 0; table && r < table->RowCount() && place < RowsOnPage; ++r)
        if (Calculator::PrintableRec(activity, r))
            put(r, place++);
}

// A null sender prints activity 0.
int Activity(const TQoformInfo* sender) { return sender ? sender->PrintIndex : 0; }

// Every slot is cleared before a page fills, so no value from the previous page carries over.
void Clear() { PrintSlots::Common().ClearPrintElements(); }

// The form's "Sequence: n of m" counts the Schedules A the return carries,
// one per activity, not the pages they print on: the second activity's
// Schedule A is 2 of 2 whatever pages the first one took.
QString SequenceOf(int row) { return QString::number(row + 1); }
// The count is the number of activity rows in the Schedule A table.
QString SequenceCount() { return QString::number(T().so990TSchA->RowCount()); }

// Slots 1 and 2 of pages 2 to 4.
void PageHeading(const TQoformInfo* sender)
{
    // The heading repeats the activity's code and its sequence on each later page.
    const int row = Activity(sender);
    Put(1, u"Business Activity Code: "_s + Cell(row, u"BusCode"));
    Put(2, u"Sequence: "_s + SequenceOf(row) + u" of "_s + SequenceCount());
}

}  // namespace

// ---------------------------------------------------------------- content tests

bool Has990TSchAPart3(int row)
{
    // Only entered cost-of-goods inputs are tested. A computed total such as COGTotal or COGSold
    // alone does not make Part III print.
    return AnyFilled(row, {u"COGInc", u"COGInvVal", u"COGBegInv", u"COGPurchases", u"COGLabor", u"COGSec263A",
                           u"COGOthCosts", u"COGEndInv"});
}
// Part IV has no activity-level inputs of its own to test, only its rental rows.
bool Has990TSchAPart4(int row) { return HasRows(T().Getso990TSchARents(row)); }
bool Has990TSchAPart5(int row)
{
    return AnyFilled(row, {u"DebtInc", u"DebtExp"}) || HasRows(T().Getso990TSchADebt(row));
}
bool Has990TSchAPart6(int row)
{
    return AnyFilled(row, {u"CtrlOrgInc", u"CtrlOrgExp"}) || HasRows(T().Getso990TSchACtrlOrg(row));
}
bool Has990TSchAPart7(int row)
{
    return AnyFilled(row, {u"InvestInc", u"InvestExp"}) || HasRows(T().Getso990TSchAInvInc(row));
}
bool Has990TSchAPart8(int row)
{
    return AnyFilled(row, {u"ExemptActInc", u"ExemptActExp", u"ExcessExempt"})
        || HasRows(T().Getso990TSchAExploit(row));
}
bool Has990TSchAPart9(int row)
{
    return AnyFilled(row, {u"AdverInc", u"AdverExp", u"ExcessReadership"}) || HasRows(T().Getso990TSchAAdver(row));
}
bool Has990TSchAPart10(int row) { return AnyFilled(row, {u"Compensation"}) || HasRows(T().Getso990TSchAOfficer(row)); }
// Page 2 carries Parts III to V, page 3 Parts VI to VIII and page 4 Parts IX and X. These tests
// decide which pages PrintPrepare990TSchA makes.
bool Has990TSchAp2(int row) { return Has990TSchAPart3(row) || Has990TSchAPart4(row) || Has990TSchAPart5(row); }
bool Has990TSchAp3(int row) { return Has990TSchAPart6(row) || Has990TSchAPart7(row) || Has990TSchAPart8(row); }
bool Has990TSchAp4(int row) { return Has990TSchAPart9(row) || Has990TSchAPart10(row); }

// An activity with neither description nor code gets an empty name in the page descriptions.
QString ActivityName(int row)
{
    const QString description = Cell(row, u"TradeDesc");
    return description.isEmpty() ? Cell(row, u"BusCode") : description;
}

// ---------------------------------------------------------------- print events

void Print990TSchA1Print(TQoformInfo* sender)
{
    // Slot 1 takes the business code and slot 2 the first piece of the description. Any further
    // pieces are joined with spaces into slot 34.
    Clear();
    const int row = Activity(sender);
    Put(1, Cell(row, u"BusCode"));
    const QStringList description =
        BustupNote(Cell(row, u"TradeDesc"), T990Print::TradeDescriptionChars, T990Print::TradeDescriptionChars);
    if (!description.isEmpty())
        Put(2, description.front());
    if (description.size() > 1)
        Put(34, description.mid(1).join(u' '));
    // Page 1 prints the sequence as two separate numbers rather than the heading text of the later
    // pages.
    Put(38, SequenceOf(row));
    Put(39, SequenceCount());
    // These 31 income columns fill slots 3 to 33, ending just below slot 34, which holds the
    // description's continuation.
    PutColumns(row, 3,
               {u"Receipts",    u"Returns",     u"NetInc",       u"COGInc",       u"ProfitInc",    u"CGInc",
                u"F4797Inc",    u"CLTrustInc",  u"K1Inc",        u"RentalInc",    u"RentalExp",    u"RentalNet",
                u"DebtInc",     u"DebtExp",     u"DebtNet",      u"CtrlOrgInc",   u"CtrlOrgExp",   u"CtrlOrgNet",
                u"InvestInc",   u"InvestExp",   u"InvestNet",    u"ExemptActInc", u"ExemptActExp", u"ExemptActNet",
                u"AdverInc",    u"AdverExp",    u"AdverNet",     u"OtherIncInc",  u"TotalInc",     u"TotalExp",
                u"TotalNet"});
    // The 19 deduction columns fill slots 40 to 58.
    PutColumns(row, Page1FirstDeduction,
               {u"Compensation", u"Salaries", u"Repairs", u"BadDebts", u"Interest", u"Taxes", u"Zaz",
                u"OtherDeprec", u"Deprec", u"Depletion", u"DeferredComp", u"EmpBene", u"ExcessExempt",
                u"ExcessReadership", u"OtherDeduc", u"TotalDeduc", u"BeforeNOL", u"NOL", u"UBTI"});
}

void Print990TSchA2Print(TQoformInfo* sender)
{
    Clear();
    const int row = Activity(sender);
    PageHeading(sender);
    // The ten cost-of-goods columns fill slots 3 to 12.
    PutColumns(row, 3,
               {u"COGInvVal", u"COGBegInv", u"COGPurchases", u"COGLabor", u"COGSec263A", u"COGOthCosts",
                u"COGTotal", u"COGEndInv", u"COGSold", u"COGSec263ARules"});

    TCalcSchedule* rents = T().Getso990TSchARents(row);
    // Four or fewer printable rents print here; five or more put "Schedule attached" in slot 21
    // instead. Each row takes slots from 20 + 10k: dual use, address, then four amounts. The
    // fourth row (k = 3) uses slots 50 to 55.
    if (TclcT3Rents::PrintableRecs(row) < 5) {
        OnPage<TclcT3Rents>(row, rents, [rents](int r, int k) {
            const int s = RentFirstSlot(k);
            Put(s, Cell(rents, r, u"DualUse"));
            Put(s + 1, AddressLine(rents, r));
            PutCells(rents, r, s + 2, {u"Rent1", u"Rent2", u"RentTotal", u"Deducs"});
        });
    } else {
        Put(21, u"Schedule attached"_s);
    }
    // The rental totals print whether or not the rows fit on the page.
    PutColumns(row, 56, {u"RentalInc", u"RentalExp"});

    TCalcSchedule* debt = T().Getso990TSchADebt(row);
    // Each debt-financed row takes slots from 60 + 20k: dual use, address, six amounts, the
    // percentage at s + 8, then income and deductions. The fourth row ends at slot 130, just
    // before the totals at 131 to 133.
    if (TclcT3DebtFin::PrintableRecs(row) < 5) {
        OnPage<TclcT3DebtFin>(row, debt, [debt](int r, int k) {
            const int s = DebtFirstSlot(k);
            Put(s, Cell(debt, r, u"DualUse"));
            Put(s + 1, AddressLine(debt, r));
            PutCells(debt, r, s + 2, {u"Gross", u"SLZaz", u"OthDed", u"TotalDed", u"AcqDebt", u"AvgBasis"});
            // A percentage of no basis is no figure.
            if (Amount(debt, r, u"AvgBasis") > 0)
                Put(s + 8, Cell(debt, r, u"Percent"));
            PutCells(debt, r, s + 9, {u"Income", u"Deducs"});
        });
    } else {
        // The overflow text goes in slot 61, the first row's address slot.
        Put(61, u"Schedule attached"_s);
    }
    PutColumns(row, 131, {u"DebtInc", u"DebtExp", u"DebtDivDeduc"});
}

void Print990TSchA3Print(TQoformInfo* sender)
{
    Clear();
    const int row = Activity(sender);
    PageHeading(sender);

    TCalcSchedule* orgs = T().Getso990TSchACtrlOrg(row);
    if (TclcT3ContOrg::PrintableRecs(row) < 5) {
        // Each controlled organization fills 11 consecutive slots from 10 + 20k, so the fourth
        // runs from 70 to 80.
        OnPage<TclcT3ContOrg>(row, orgs, [orgs](int r, int k) {
            PutCells(orgs, r, CtrlOrgFirstSlot(k),
                     {u"Name", u"EIN", u"ExIncome", u"ExPayments", u"ExInGross", u"ExDeducs", u"NonTaxable",
                      u"NonIncome", u"NonPayments", u"NonInGross", u"NonDeducs"});
        });
    } else {
        // On overflow, the words are split between slots 10 and 30, the name slots of the first
        // two rows.
        Put(10, u"Schedule"_s);
        Put(30, u"Attached"_s);
    }
    // The part's totals print in slots 3 and 4 whether the rows fit or not.
    PutColumns(row, 3, {u"CtrlOrgInc", u"CtrlOrgExp"});

    TCalcSchedule* invest = T().Getso990TSchAInvInc(row);
    if (TclcT4Invest::PrintableRecs(row) < 5) {
        OnPage<TclcT4Invest>(row, invest, [invest](int r, int k) {
            // Each investment row fills five slots from 100 + 10k, so the fourth takes slots 130
            // to 134.
            PutCells(invest, r, InvestFirstSlot(k), {u"Description", u"Income", u"Deducs", u"SetAsides", u"TotalDeducs"});
        });
    } else {
        Put(100, u"Schedule"_s);
        Put(110, u"Attached"_s);
    }
    PutColumns(row, 5, {u"InvestInc", u"InvestExp"});

    TCalcSchedule* exploited = T().Getso990TSchAExploit(row);
    // The page holds a single exploited-activity row. Two or more printable rows print only
    // "Schedule Attached"; none prints nothing.
    const int printable = TclcT4Exploited::PrintableRecs(row);
    if (printable > 1) {
        Put(140, u"Schedule Attached"_s);
    } else if (printable == 1) {
        for (int r = 0; exploited && r < exploited->RowCount(); ++r) {
            if (!TclcT4Exploited::PrintableRec(row, r))
                continue;
            PutCells(exploited, r, 140, {u"Description", u"Income", u"Deducs", u"Net"});
            // This reads back the Net amount just put in slot 143. Gross, expense and excess print
            // only when that net is positive.
            if (PrintSlots::Slot(143)->AsAmount() > 0)
                PutCells(exploited, r, 144, {u"Gross", u"Expense", u"Excess"});
            break;
        }
    }
}

void Print990TSchA4Print(TQoformInfo* sender)
{
    Clear();
    const int row = Activity(sender);
    PageHeading(sender);

    TCalcSchedule* adver = T().Getso990TSchAAdver(row);
    if (TclcT4Adver::PrintableRecs(row) < 5) {
        OnPage<TclcT4Adver>(row, adver, [adver](int r, int k) {
            // Each periodical takes slots from 10 + 10k. The fourth ends at slot 48, just before
            // the totals at 49 to 51.
            const int s = AdverFirstSlot(k);
            // The box is checked only when the Consol cell's text is exactly "Consol".
            PutFlag(s, Cell(adver, r, u"Consol") == u"Consol"_s);
            PutCells(adver, r, s + 1, {u"Name", u"Gross", u"Costs", u"GainLoss"});
            // A periodical at a loss has no readership costs to weigh.
            if (Amount(adver, r, u"GainLoss") > 0)
                PutCells(adver, r, s + 5, {u"RshipCosts", u"Circulation", u"LessCirc", u"Excess"});
        });
    } else {
        Put(21, u"Schedule attached"_s);
    }
    PutColumns(row, 49, {u"AdverInc", u"AdverExp", u"ExcessReadership"});

    TCalcSchedule* officers = T().Getso990TSchAOfficer(row);
    // Officers are counted by table rows, with no printable test. Four or fewer print at 60 + 4k,
    // the fourth in slots 72 to 75; five or more put the overflow text in slot 60.
    const int count = officers ? officers->RowCount() : 0;
    if (count < 5) {
        for (int r = 0; r < count && r < RowsOnPage; ++r)
            PutCells(officers, r, OfficerFirstSlot(r), {u"Name", u"Title", u"Percent", u"Compensation"});
    } else {
        Put(60, u"Schedule attached"_s);
    }
    PutColumns(row, 76, {u"Compensation"});
}

// ---------------------------------------------------------------- the pages of the print list

void PrintPrepare990TSchA(TNDescriptors& forms, TfiList& list)
{
    // Without the data module no pages, blanks or temporary pages are added to the list.
    if (!Dm990T)
        return;
    TDm990T& t = *Dm990T;
    using TPrint = void (*)(TQoformInfo*);
    // Indexed by page number minus one, matching the `pages` and `made` arrays.
    static const TPrint prints[] = {Print990TSchA1Print, Print990TSchA2Print, Print990TSchA3Print,
                                    Print990TSchA4Print};
    // Records which page numbers any activity produced, so that printing every form adds blanks
    // only for the rest.
    bool made[4] = {false, false, false, false};
    int sequence = 0;
    TQoformInfo* input = forms.InputTSchA;
    for (int row = 0; row < t.so990TSchA->RowCount(); ++row) {
        // Page 1 is made for every activity; pages 2 to 4 are made only when their parts have
        // content.
        const bool pages[4] = {true, Has990TSchAp2(row), Has990TSchAp3(row), Has990TSchAp4(row)};
        const QString name = ActivityName(row);
        for (int p = 0; p < 4; ++p) {
            if (!pages[p])
                continue;
            // The descriptor is owned here until `release` hands it to the list's temporary pages.
            auto info = std::make_unique<TQoformInfo>();
            info->Description = u"990T Sch A p"_s + QString::number(p + 1) + u" ("_s + name + u")"_s;
            info->Hint = u"Form 990T Schedule A ("_s + name + u")"_s;
            info->Kind = pkForm;
            info->PageForm = u"TFmNz990TSchA"_s + QString::number(p + 1);
            info->PrintIndex = row;
            // The activity is also the page's row, as the return's indexed
            // page lookup finds an activity's first page by it.
            info->PageParam = row;
            // `sequence` runs across all activities. An activity making pages 1 and 2, then one
            // making pages 1 and 4, gives tags 1 to 4.
            info->Tag = ++sequence;
            info->OnPrint = prints[p];
            // Every page links back to the same Schedule A input form, captured when the pages are
            // prepared.
            info->OnGetLinkForm = [input](TQoformInfo*) { return input; };
            made[p] = true;
            list.AddTemp(info.release());
        }
        // The activity's statements follow its own pages.
        PrintPrepare990TSchAStatements(row);
    }
    // The last tag, which is the number of Schedule A pages made, is stored for the return.
    t.ce990TSchALastPage->SetText(QString::number(sequence));

    if (list.PrintAllForms()) {
        // Page 1 is made for every activity, so once any activity exists only pages 2 to 4 can be
        // missing. With no activity at all, blanks of all four pages are added.
        if (sequence > 0) {
            for (int p = 1; p < 4; ++p)
                if (!made[p]) {
                    const QString n = QString::number(p + 1);
                    list.AddBlankPages(nullptr, {u"990T SchA p"_s + n}, {u"Blank 990T SchA p"_s + n});
                }
        } else {
            list.AddBlankPages(nullptr, {u"990T SchA p1"_s, u"990T SchA p2"_s, u"990T SchA p3"_s, u"990T SchA p4"_s},
                               {u"Blank 990T SchA p1"_s, u"Blank 990T SchA p2"_s, u"Blank 990T SchA p3"_s,
                                u"Blank 990T SchA p4"_s});
        }
    }
    // The pages are committed to the print list only after every activity and blank has been
    // added.
    list.AddTempToList();
}

}  // namespace SchA990TPrint

namespace {

// Registers the preparation under "990T Sch A". The callback ignores its bool argument and always
// returns false.
const TSchedulePagesRegistrar Registered990TSchA({
    u"990T Sch A"_s,
    {},
    [](TNDescriptors& f, TfiList& list, bool) {
        SchA990TPrint::PrintPrepare990TSchA(f, list);
        return false;
    },
});

}  // namespace
