#include "modules/corp/pages/Fm1120M3.h"

#include "host/fedforms/DmSchM3.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/corp/core/CM3.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageDefs.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Short aliases of the TM3Cell kinds, so that each entry of the two line tables fits the four
// kinds of its columns on one line.
constexpr TM3Cell M3No = TM3Cell::None, M3In = TM3Cell::Entry, M3Out = TM3Cell::Shown, M3List = TM3Cell::Detail,
                  M3To8916A = TM3Cell::To8916A, M3ToPart3 = TM3Cell::ToPart3;

}  // namespace

// Cells made by Fm1120M3ColumnCell carry this property, so Fm1120M3LineUpColumns finds them.
static constexpr char kFm1120M3ColumnCell[] = "m3ColumnCell";

// Returns a label definition with no name, whose Assign hook runs on the made widget and tags it.
// That tag is the only thing Fm1120M3LineUpColumns looks for, so a cell made any other way keeps
// its natural width and breaks the column alignment.
TControlDef Fm1120M3ColumnCell(const QString& caption)
{
    // An empty caption gives a blank placeholder, used where the form has no entry in a column so
    // the later columns stay in place.
    TControlDef def = Label(QString(), caption);
    def.Assign = [](QWidget* made) { made->setProperty(kFm1120M3ColumnCell, true); };
    return def;
}

// Must run after the page's widgets exist: it finds the tagged labels among the page's children,
// and any tagged label added later is left unsized.
void Fm1120M3LineUpColumns(QWidget* page)
{
    // A throwaway edit set up like an amount edit (same font, integer type, kCorpAmountChars
    // wide). Its size hint gives the exact width an amount edit takes on this page.
    TSEdit probe;
    probe.setFont(page->font());
    probe.SetFieldType(ftInteger);
    probe.SetDisplayWidth(kCorpAmountChars);
    const int width = probe.sizeHint().width();
    // Every tagged label gets that width, wraps its text and sits at the bottom centre. A long
    // heading such as "(a) Income (Loss) per Income Statement" then breaks into several lines
    // directly above its column instead of widening it.
    for (QLabel* cell : page->findChildren<QLabel*>())
        if (cell->property(kFm1120M3ColumnCell).toBool()) {
            cell->setFixedWidth(width);
            cell->setWordWrap(true);
            cell->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        }
}

namespace {

// A figure of the return shown below the lines, under its column.
TControlDef M3ShownBelow(const char16_t* name, const char16_t* element)
{
    // A display-only amount bound to a calc element of the corporate return, as wide as the line
    // edits so it sits under the column it belongs to.
    return Amount(QString::fromUtf16(name), CorpPath(QString::fromUtf16(element))).Display().Chars(kCorpAmountChars);
}

// Reads one list member from the federal Schedule M-3 data module. When DmSchM3 does not exist it
// gives null, which OpenLineDetail treats as "no list" and then does nothing.
TclcSchedule* M3FedList(TclcM3IncAll* TDmSchM3::*list) { return DmSchM3 ? DmSchM3->*list : nullptr; }

// The same for lists that live on the corporate data module DmCClc. It is templated because those
// members are of different list classes.
template <class T>
TclcSchedule* M3CorpList(T* TDmCClc::*list)
{
    // Null when DmCClc does not exist, with the same effect in OpenLineDetail as above.
    return DmCClc ? DmCClc->*list : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ Parts II and III

TFm1120M3Columns::TFm1120M3Columns(QWidget* parent, const QString& name, const QString& title,
                                   TCalcSchedule* TDmCClc::*table, const QString& tableName,
                                   std::span<const TM3Line> lines, std::vector<TRowDef> below)
    : TPageForm(parent), FTable(table), FTableName(tableName), FLines(lines)
{
    // The object name and window title are both the class name passed in, which is also the name
    // the page class is registered under at the end.
    setObjectName(name);
    setWindowTitle(name);
    // Owned by the page through its parent; PageCreate hands it to ShowMagGlass.
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // The first row holds the four column headings, made as column cells so they get the amount
    // edits' width.
    std::vector<TRowDef> rows;
    // Row order on the page is table order, after this heading row.
    rows.push_back(Row({Fm1120M3ColumnCell(u"(a) Income (Loss) per Income Statement"_s),
                        Fm1120M3ColumnCell(u"(b) Temporary Difference"_s), Fm1120M3ColumnCell(u"(c) Permanent Difference"_s),
                        Fm1120M3ColumnCell(u"(d) Income (Loss) per Tax Return"_s)}));
    // Each entry is captured by reference in the callbacks below. The reference points into the
    // static Part2Lines or Part3Lines array the span covers, not into a copy.
    for (const TM3Line& line : FLines) {
        const QString caption = QString::fromUtf16(line.Caption);
        if (!line.Field) {
            rows.push_back(Note(caption));
            continue;
        }
        std::vector<TControlDef> cells;
        // One cell per form column (a) to (d), in that order.
        for (int column = 0; column < 4; ++column) {
            const TM3Cell kind = line.Cells[column];
            if (kind == M3No) {
                cells.push_back(Fm1120M3ColumnCell(QString()));
                continue;
            }
            // The edit is named from the table. Setup later finds it again by that same name, so
            // names must be unique within a page.
            TControlDef cell = Amount(QString::fromUtf16(line.Edits[column])).Chars(kCorpAmountChars);
            // Only Entry cells can be typed in; Shown, Detail and both jump kinds are display-only
            // and get their values from the return or a list.
            if (kind != M3In)
                cell.Display();
            // Entering the detail of a display cell does what its kind says: it opens the list
            // with this edit reflecting the total, jumps to Form 8916-A with the edit as sender,
            // or goes to Part III.
            if (kind == M3List)
                cell.EnterDetail([this, &line](TSEdit* edit) { OpenLineDetail(line, edit); });
            else if (kind == M3To8916A)
                cell.EnterDetail([this, &line](TSEdit* edit) { JumpTo8916A(line, edit); });
            else if (kind == M3ToPart3)
                cell.EnterDetail([this](TSEdit*) { GoToPart3(); });
            cells.push_back(std::move(cell));
        }
        // The button is added after the four cells, in the same row.
        if (line.Button) {
            // Whether a line has a list is decided by its dialog class, not by its cell kinds.
            const bool list = line.DialogClass != nullptr;
            cells.push_back(Speed(QString::fromUtf16(line.Button)).Pressed([this, &line, list](QAbstractButton* b) {
                if (list)
                    OpenLineDetail(line, nullptr);
                else if (line.Cells[0] == M3ToPart3)
                    GoToPart3();
                else
                    JumpTo8916A(line, b);
            }));
        }
        // The row's caption is the line's text, followed by its cells.
        rows.push_back(Row(caption, std::move(cells)));
    }
    // Rows the subclass passes in, such as Part II's reconciliation figures, go after every line.
    for (TRowDef& row : below)
        rows.push_back(std::move(row));

    // The year label sits in its own section above the lines and is stored in lbYear, which
    // PageTurn fills.
    BuildPage(this, Page(title, {Section(QString(), {Row({Label(u"lbYear"_s).To(&lbYear)})}),
                                 Section(QString(), std::move(rows))}));
    // Runs last, once BuildPage has made every tagged label.
    Fm1120M3LineUpColumns(this);
}

// Applies the stored member pointer (soM3Part2 or soM3Part3) to the current DmCClc; null while
// there is no data module.
TCalcSchedule* TFm1120M3Columns::Table() const { return DmCClc ? DmCClc->*FTable : nullptr; }

void TFm1120M3Columns::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

// Runs on every turn, so the edits are rebound to the rows of whatever DmCClc is current at that
// time.
void TFm1120M3Columns::PageTurn(QObject* sender)
{
    // Without DmCClc, the year label keeps its last text.
    if (DmCClc)
        lbYear->setText(u"Tax year ending "_s + DmCClc->dtFYEnd.toString(u"MM/dd/yyyy"_s));
    // Binding happens before the base class's page turn, so that runs with the edits already
    // pointing at this turn's rows.
    Setup();
    TPageForm::PageTurn(sender);
}

// Makes the four rows of the page's schedule and gives each edit its cell. With no table it
// returns and leaves the edits as they were.
void TFm1120M3Columns::Setup()
{
    TCalcSchedule* table = Table();
    if (!table)
        return;
    // The rows are made before any edit is bound to them. Per the header, Parts II and III are
    // stored as four rows, one per column.
    TDmSchM3::CreateScheduleRecords({table});
    for (const TM3Line& line : FLines) {
        if (!line.Field)
            continue;
        // The column index doubles as the row number. A None column is skipped because its edit
        // name in the table is null.
        for (int row = 0; row < 4; ++row)
            if (line.Cells[row] != M3No)
                FindControl<TSEdit>(this, QString::fromUtf16(line.Edits[row]))
                    ->SetCalcNm(u"DmCClc.%1.%2.#%3"_s.arg(FTableName, QString::fromUtf16(line.Field)).arg(row));
    }
}

// Every recalculation from these pages recomputes the whole corporate return, whatever the sender.
void TFm1120M3Columns::Recalculate(QObject*) { RecalcCorpReturn(); }

// Opens the line's list for a Detail cell or a list button. The line's Calculator is called each
// time, so it reflects the data modules that exist now.
void TFm1120M3Columns::OpenLineDetail(const TM3Line& line, TSEdit* edit)
{
    TclcSchedule* calculator = line.Calculator ? line.Calculator() : nullptr;
    // There is nothing to show without a list or without DmCClc, so nothing happens and no
    // recalculation is raised.
    if (!calculator || !DmCClc)
        return;
    if (!edit)
        edit = FindControl<TSEdit>(this, QString::fromUtf16(line.Edits[line.Cells[0] == M3No ? 1 : 0]));
    TGridDialog dialog(this);
    dialog.SetCaption(QString::fromUtf16(line.DialogCaption));
    dialog.SetDialogClass(QString::fromUtf16(line.DialogClass));
    dialog.SetEdit(edit);
    dialog.SetDataModule(DmCClc);
    // Changes made in the dialog recalculate all of DmCClc's schedules.
    dialog.SetRecalc([](QObject* sender) { DmCClc->CalculateAllSchedules(sender); });
    dialog.ShowGridDialog(calculator);
    // Once the dialog call returns, the page raises a recalculation so that the cells bound to the
    // list's totals update.
    RaiseRecalculate(this);
}

// Goes to the Form 8916-A detail page, first choosing which edit keeps the focus for the return
// via Back.
void TFm1120M3Columns::JumpTo8916A(const TM3Line& line, QObject* sender)
{
    bool own = false;
    // Only columns (a) to (c) are checked; on the lines that lead to Form 8916-A, (d) is a Shown
    // total.
    for (int column = 0; column < 3; ++column)
        own = own || (sender && sender->objectName() == QString::fromUtf16(line.Edits[column]));
    // When a button or anything else called, the focus goes to the line's (a) edit. When one of
    // the line's own edits called, it keeps the focus.
    if (!own)
        SetFocusControl(QString::fromUtf16(line.Edits[0]));
    // The focus is set even when the page change cannot happen because there is no return or no
    // forms list.
    if (AReturn1120 && AReturn1120->Forms())
        AReturn1120->SetActivePage(AReturn1120->Forms()->Detail8916A);
}

// ------------------------------------------------------------------ Part II

const TM3Line TFm1120M3p2_10::Part2Lines[] = {
    {u"ForeignEquityMethod", u"1  Income (loss) from equity method foreign corporations",
     {u"SEdit11", u"SEdit5", u"SEdit6", nullptr}, {M3List, M3List, M3List, M3No},
     u"SpeedButton8", u"Income/Loss from equity method foreign corporations", u"TFmDgM3IncABC",
     [] { return M3FedList(&TDmSchM3::csM32ForEqMeth); }},
    {u"GrossForeignDiv", u"2  Gross foreign dividends not previously taxed",
     {u"SEdit1", u"SEdit2", u"SEdit3", u"SEdit4"}, {M3List, M3List, M3List, M3Out},
     u"SpeedButton3", u"Gross foreign dividends not previously taxed", u"TFmDgM3IncStock",
     [] { return M3FedList(&TDmSchM3::csM32GrossForDiv); }},
    {u"QEF", u"3  Subpart F, QEF, and similar income inclusions",
     {nullptr, u"SEdit9", u"SEdit10", u"SEdit12"}, {M3No, M3List, M3List, M3List},
     u"SpeedButton12", u"Subpart F, QEF and similar income inclusions", u"TFmDgBigBalSheetBCD",
     [] { return M3CorpList(&TDmCClc::csM32QEF); }},
    {u"Sec78GrossUp", u"4  Gross-up for foreign taxes deemed paid (section 78)",
     {nullptr, u"SEdit14", u"SEdit15", u"SEdit16"}, {M3No, M3List, M3List, M3List},
     u"SpeedButton13", u"Section 78 gross-up", u"TFmDgBigBalSheetBCD",
     [] { return M3CorpList(&TDmCClc::csM32Sec78); }},
    {u"GrossForeignDist", u"5  Gross foreign distributions previously taxed",
     {u"SEdit17", u"SEdit18", u"SEdit19", nullptr}, {M3List, M3List, M3List, M3No},
     u"SpeedButton9", u"Gross foreign distributions previously taxed", u"TFmDgM3IncABC",
     [] { return M3CorpList(&TDmCClc::csM32GrossForDistrib); }},
    {u"USEquityMethod", u"6  Income (loss) from equity method U.S. corporations",
     {u"SEdit21", u"SEdit22", u"SEdit23", nullptr}, {M3List, M3List, M3List, M3No},
     u"SpeedButton10", u"Income/Loss from equity method US corporations", u"TFmDgM3IncABC",
     [] { return M3FedList(&TDmSchM3::csM32USEqMeth); }},
    {nullptr, u"7  U.S. dividends not eliminated in tax consolidation", {}, {}},
    {u"USDividends", u"      Other:", {u"SEdit25", u"SEdit26", u"SEdit27", u"SEdit28"}, {M3In, M3In, M3In, M3Out}},
    {u"USDividendsVoteStock", u"      greater than 10% voting stock:",
     {u"SEdit123", u"SEdit124", u"SEdit134", u"SEdit135"}, {M3List, M3Out, M3Out, M3Out},
     u"SpeedButton7", u"Dividends received on class voting stock where corp owns at least 10%", u"TFmDgM3IncStock",
     [] { return M3FedList(&TDmSchM3::csM32Div10per); }},
    {u"MinorityInterest", u"8  Minority interest for includible corporations",
     {u"SEdit29", u"SEdit30", u"SEdit31", nullptr}, {M3List, M3List, M3List, M3No},
     u"SpeedButton11", u"Minority interest for includible corporations", u"TFmDgM3IncABC",
     [] { return M3CorpList(&TDmCClc::csM32MinorityInterest); }},
    {u"USpshipIncome", u"9  Income (loss) from U.S. partnerships",
     {u"SEdit33", u"SEdit34", u"SEdit35", u"SEdit36"}, {M3List, M3Out, M3Out, M3Out},
     u"sbUSpships", u"Income/Loss from U.S. partnerships", u"TFmDgM3IncPer",
     [] { return M3FedList(&TDmSchM3::csM32USpships); }},
    {u"ForeignPshipIncome", u"10  Income (loss) from foreign partnerships",
     {u"SEdit37", u"SEdit38", u"SEdit39", u"SEdit40"}, {M3List, M3Out, M3Out, M3Out},
     u"SpeedButton1", u"Income/Loss from foreign partnerships", u"TFmDgM3IncPer",
     [] { return M3FedList(&TDmSchM3::csM32ForPships); }},
    {u"PassThruIncome", u"11  Income (loss) from other pass-through entities",
     {u"SEdit41", u"SEdit42", u"SEdit43", u"SEdit44"}, {M3List, M3Out, M3Out, M3Out},
     u"SpeedButton2", u"Income/Loss from other pass-through entities", u"TFmDgM3IncPer",
     [] { return M3FedList(&TDmSchM3::csM32OtherPassThru); }},
    {u"ReportableTrans", u"12  Items relating to reportable transactions",
     {u"SEdit7", u"SEdit8", u"SEdit13", u"SEdit24"}, {M3In, M3In, M3In, M3Out}},
    {u"InterestInc", u"13  Interest income (Form 8916-A)",
     {u"SEdit32", u"SEdit45", u"SEdit46", u"SEdit47"}, {M3To8916A, M3To8916A, M3To8916A, M3Out},
     u"SpeedButton15"},
    {u"AccrualToCash", u"14  Total accrual to cash adjustment",
     {u"SEdit48", u"SEdit49", u"SEdit50", u"SEdit51"}, {M3In, M3In, M3In, M3Out}},
    {u"Hedging", u"15  Hedging transactions", {u"SEdit52", u"SEdit53", u"SEdit54", u"SEdit55"},
     {M3In, M3In, M3In, M3Out}},
    {u"MarkToMarket", u"16  Mark-to-market income (loss)", {u"SEdit56", u"SEdit57", u"SEdit58", u"SEdit59"},
     {M3In, M3In, M3In, M3Out}},
    {u"CostOfGoods", u"17  Cost of goods sold (Form 8916-A)", {u"SEdit60", u"SEdit61", u"SEdit62", u"SEdit63"},
     {M3To8916A, M3To8916A, M3To8916A, M3Out}, u"SpeedButton14"},
    {u"SaleVsLease", u"18  Sale versus lease (for sellers and/or lessors)",
     {u"SEdit64", u"SEdit65", u"SEdit66", u"SEdit67"}, {M3In, M3In, M3In, M3Out}},
    {u"Sec481", u"19  Section 481(a) adjustments", {nullptr, u"SEdit69", u"SEdit70", u"SEdit71"},
     {M3No, M3In, M3In, M3In}},
    {u"DeferredRevenue", u"20  Unearned/deferred revenue", {u"SEdit72", u"SEdit73", u"SEdit74", u"SEdit75"},
     {M3In, M3In, M3In, M3Out}},
    {u"LongTermContracts", u"21  Income recognition from long-term contracts",
     {u"SEdit68", u"SEdit76", u"SEdit77", u"SEdit78"}, {M3In, M3In, M3In, M3Out}},
    {u"OrigIssueDiscount", u"22  Original issue discount and other imputed interest",
     {u"SEdit79", u"SEdit80", u"SEdit81", u"SEdit82"}, {M3In, M3In, M3In, M3Out}},
    {u"IncomeOnSale",
     u"23a  Income statement gain/loss on sale, exchange, abandonment, worthlessness, or other disposition of "
     u"assets other than inventory and pass-through entities",
     {u"SEdit83", u"SEdit84", u"SEdit85", nullptr}, {M3In, M3In, M3In, M3No}},
    {u"GrossCapGain", u"23b  Gross capital gains from Schedule D, excluding amounts from pass-through entities",
     {nullptr, u"SEdit88", u"SEdit89", u"SEdit90"}, {M3No, M3In, M3In, M3In}},
    {u"GrossCapLoss",
     u"23c  Gross capital losses from Schedule D, excluding amounts from pass-through entities, abandonment "
     u"losses, and worthless stock losses",
     {nullptr, u"SEdit92", u"SEdit93", u"SEdit94"}, {M3No, M3In, M3In, M3In}},
    {u"NetFrom4797",
     u"23d  Net gain/loss reported on Form 4797, line 17, excluding amounts from pass-through entities, "
     u"abandonment losses, and worthless stock losses",
     {nullptr, u"SEdit96", u"SEdit97", u"SEdit98"}, {M3No, M3In, M3In, M3In}},
    {u"Abandonment", u"23e  Abandonment losses", {nullptr, u"SEdit100", u"SEdit101", u"SEdit102"},
     {M3No, M3In, M3In, M3In}},
    {u"WorthlessStock", u"23f  Worthless stock losses (attach statement)",
     {nullptr, u"SEdit104", u"SEdit105", u"SEdit106"}, {M3No, M3List, M3Out, M3Out},
     u"SpeedButton4", u"Worthless stock losses", u"TFmDgM3IncBCD",
     [] { return M3FedList(&TDmSchM3::csM32Worthless); }},
    {u"OtherDisp", u"23g  Other gain/loss on disposition of assets other than inventory",
     {nullptr, u"SEdit108", u"SEdit109", u"SEdit110"}, {M3No, M3In, M3In, M3In}},
    {u"DisallowedCL", u"24  Capital loss limitation: disallowed capital loss in excess of capital gains",
     {nullptr, u"SEdit112", u"SEdit113", u"SEdit114"}, {M3No, M3In, M3In, M3In}},
    {u"CapLossCF", u"      Utilization of capital loss carryforward",
     {nullptr, u"SEdit116", u"SEdit117", u"SEdit118"}, {M3No, M3In, M3In, M3In}},
    {u"OtherDiff", u"25  Other income (loss) items with differences (attach statement)",
     {u"SEdit119", u"SEdit120", u"SEdit121", u"SEdit122"}, {M3List, M3Out, M3Out, M3Out},
     u"SpeedButton5", u"Other income/loss items with differences", u"TFmDgM3IncAll",
     [] { return M3FedList(&TDmSchM3::csM32OtherDiff); }},
    {u"Subtotal", u"26  Total income (loss) items. Combine lines 1 through 25",
     {u"SEdit86", u"SEdit87", u"SEdit91", u"SEdit95"}, {M3Out, M3Out, M3Out, M3Out}},
    {u"FromPart3", u"27  Total expense/deduction items (from Part III, line 39)",
     {u"SEdit99", u"SEdit103", u"SEdit107", u"SEdit111"}, {M3ToPart3, M3Out, M3Out, M3Out}, u"SpeedButton6"},
    {u"OtherNoDiff", u"28  Other items with no differences", {u"SEdit115", nullptr, nullptr, u"SEdit125"},
     {M3In, M3No, M3No, M3Out}},
    {u"Total", u"30  Reconciliation totals", {u"SEdit126", u"SEdit127", u"SEdit128", u"SEdit129"},
     {M3Out, M3Out, M3Out, M3Out}},
};
// Counted from the array itself, so it follows any line added to or removed from the table.
const int TFm1120M3p2_10::Part2LineCount = int(std::size(TFm1120M3p2_10::Part2Lines));

TFm1120M3p2_10::TFm1120M3p2_10(QWidget* parent)
    : TFm1120M3Columns(parent, u"TFm1120M3p2_10"_s,
                       u"Schedule M-3 (Form 1120), Part II - Reconciliation of Net Income (Loss) per Income "
                       u"Statement of Includible Corporations With Taxable Income per Return"_s,
                       &TDmCClc::soM3Part2, u"soM3Part2"_s, {Part2Lines, std::size(Part2Lines)},
                       {Row(u"Part I, line 11:"_s, {M3ShownBelow(u"SEdit130", u"ceM31NetIncome")}),
                        Row(u"Form 1120, page 1, line 28:"_s, {M3ShownBelow(u"SEdit131", u"cePg1BeforeNetOpLoss")}),
                        Row(u"Needed to balance:"_s, {M3ShownBelow(u"SEdit132", u"ceM32ToBalanceA"),
                                                      Fm1120M3ColumnCell(QString()), Fm1120M3ColumnCell(QString()),
                                                      M3ShownBelow(u"SEdit133", u"ceM32ToBalanceD")})})
{
}

void TFm1120M3p2_10::GoToPart3()
{
    if (AReturn1120 && AReturn1120->Forms())
        AReturn1120->SetActivePage(AReturn1120->Forms()->InputM3Part3);
}

// ------------------------------------------------------------------ Part III

namespace {

// Lines 9 to 20, 23 to 28 and 30 to 34: typed in (a) to (c), (d) their sum.
TM3Line M3Part3Typed(const char16_t* field, const char16_t* caption, const char16_t* a, const char16_t* b,
                     const char16_t* c, const char16_t* d)
{
    // The most common Part III line shape: no button or list, and (d) shown as worked out by the
    // return.
    return {field, caption, {a, b, c, d}, {M3In, M3In, M3In, M3Out}};
}

}  // namespace

const TM3Line TFm1120M3p3_18::Part3Lines[] = {
    {u"CurrUS", u"1  U.S. current income tax expense", {u"SEdit11", u"SEdit5", u"SEdit6", nullptr},
     {M3In, M3In, M3In, M3No}},
    {u"DefUS", u"2  U.S. deferred income tax expense", {u"SEdit1", u"SEdit2", u"SEdit3", nullptr},
     {M3In, M3In, M3In, M3No}},
    M3Part3Typed(u"CurrState", u"3  State and local current income tax expense", u"SEdit4", u"SEdit9", u"SEdit10",
                 u"SEdit12"),
    {u"DefState", u"4  State and local deferred income tax expense", {u"SEdit17", u"SEdit18", u"SEdit19", nullptr},
     {M3In, M3In, M3In, M3No}},
    M3Part3Typed(u"CurrForeign", u"5  Foreign current income tax expense (other than foreign withholding taxes)",
                 u"SEdit20", u"SEdit21", u"SEdit22", u"SEdit23"),
    {u"DefForeign", u"6  Foreign deferred income tax expense", {u"SEdit25", u"SEdit26", u"SEdit27", nullptr},
     {M3In, M3In, M3In, M3No}},
    M3Part3Typed(u"ForeignWH", u"7  Foreign withholding taxes", u"SEdit28", u"SEdit29", u"SEdit30", u"SEdit31"),
    {u"InterestExp", u"8  Interest expense (Form 8916-A)", {u"SEdit14", u"SEdit15", u"SEdit16", u"SEdit123"},
     {M3To8916A, M3To8916A, M3To8916A, M3Out}, u"SpeedButton2"},
    M3Part3Typed(u"StockOption", u"9  Stock option expense", u"SEdit33", u"SEdit34", u"SEdit35", u"SEdit36"),
    M3Part3Typed(u"EquityBased", u"10  Other equity-based compensation", u"SEdit37", u"SEdit38", u"SEdit39",
                 u"SEdit40"),
    M3Part3Typed(u"Meals", u"11  Meals and entertainment", u"SEdit41", u"SEdit42", u"SEdit43", u"SEdit44"),
    M3Part3Typed(u"Fines", u"12  Fines and penalties", u"SEdit7", u"SEdit8", u"SEdit13", u"SEdit24"),
    M3Part3Typed(u"Judgements", u"13  Judgments, damages, awards, and similar costs", u"SEdit32", u"SEdit45",
                 u"SEdit46", u"SEdit47"),
    M3Part3Typed(u"Parachute", u"14  Parachute payments", u"SEdit48", u"SEdit49", u"SEdit50", u"SEdit51"),
    M3Part3Typed(u"CompSec162", u"15  Compensation with section 162(m) limitation", u"SEdit52", u"SEdit53",
                 u"SEdit54", u"SEdit55"),
    M3Part3Typed(u"Pension", u"16  Pension and profit-sharing", u"SEdit56", u"SEdit57", u"SEdit58", u"SEdit59"),
    M3Part3Typed(u"Retirement", u"17  Other post-retirement benefits", u"SEdit60", u"SEdit61", u"SEdit62",
                 u"SEdit63"),
    M3Part3Typed(u"DefComp", u"18  Deferred compensation", u"SEdit64", u"SEdit65", u"SEdit66", u"SEdit67"),
    M3Part3Typed(u"CashContrib", u"19  Charitable contribution of cash and tangible property", u"SEdit69",
                 u"SEdit70", u"SEdit71", u"SEdit72"),
    M3Part3Typed(u"IntangContrib", u"20  Charitable contribution of intangible property", u"SEdit73", u"SEdit74",
                 u"SEdit75", u"SEdit68"),
    {u"CharLimit", u"21  Charitable contribution limitation/carryforward",
     {nullptr, u"SEdit76", u"SEdit77", u"SEdit78"}, {M3No, M3In, M3In, M3In}},
    {u"DomProd", u"22  Domestic production activities deduction", {nullptr, u"SEdit79", u"SEdit80", u"SEdit81"},
     {M3No, M3In, M3In, M3In}},
    M3Part3Typed(u"BankingFees", u"23  Current year acquisition or reorganization investment banking fees",
                 u"SEdit82", u"SEdit83", u"SEdit84", u"SEdit85"),
    M3Part3Typed(u"LegalFees", u"24  Current year acquisition or reorganization legal and accounting fees",
                 u"SEdit86", u"SEdit87", u"SEdit88", u"SEdit89"),
    M3Part3Typed(u"OtherCosts", u"25  Current year acquisition/reorganization other costs", u"SEdit90",
                 u"SEdit91", u"SEdit92", u"SEdit93"),
    M3Part3Typed(u"Goodwill", u"26  Amortization/impairment of goodwill", u"SEdit94", u"SEdit95", u"SEdit96",
                 u"SEdit97"),
    M3Part3Typed(u"StartupCosts", u"27  Amortization of acquisition, reorganization, and start-up costs",
                 u"SEdit98", u"SEdit99", u"SEdit100", u"SEdit101"),
    M3Part3Typed(u"WriteOffs", u"28  Other amortization or impairment write-offs", u"SEdit102", u"SEdit103",
                 u"SEdit104", u"SEdit105"),
    {nullptr, u"29  Reserved", {}, {}},
    M3Part3Typed(u"Depletion", u"30  Depletion", u"SEdit110", u"SEdit111", u"SEdit112", u"SEdit113"),
    M3Part3Typed(u"Depreciation", u"31  Depreciation", u"SEdit114", u"SEdit115", u"SEdit116", u"SEdit117"),
    M3Part3Typed(u"BadDebts", u"32  Bad debt expense", u"SEdit118", u"SEdit119", u"SEdit120", u"SEdit121"),
    M3Part3Typed(u"CorpOwnLifeIns", u"33  Corporate owned life insurance premiums", u"SEdit122", u"SEdit124",
                 u"SEdit125", u"SEdit126"),
    M3Part3Typed(u"PurchaseVsLease", u"34  Purchase versus lease (for purchasers and/or lessees)", u"SEdit127",
                 u"SEdit128", u"SEdit129", u"SEdit130"),
    {u"RandD", u"35  Research and development costs", {u"SEdit142", u"SEdit141", u"SEdit140", u"SEdit139"},
     {M3List, M3Out, M3Out, M3Out}, u"SpeedButton3", u"Research and Development Cost Shedule", u"TFmDgM3ExpAll",
     [] { return M3FedList(&TDmSchM3::csM33RandD); }},
    {u"Sec118", u"36  Section 118 exclusion (attach statement)", {u"SEdit146", u"SEdit145", u"SEdit144", u"SEdit143"},
     {M3List, M3Out, M3Out, M3Out}, u"SpeedButton4", u"Section 118 Exclusion Shedule)", u"TFmDgM3ExpAll",
     [] { return M3FedList(&TDmSchM3::csM33Sec118); }},
    M3Part3Typed(u"FDICPrem", u"37  Section 162(r) - FDIC premiums paid by certain large financial institutions",
                 u"SEdit107", u"SEdit108", u"SEdit109", u"SEdit106"),
    {u"OtherDiff", u"38  Other expense/deduction items with differences (attach statement)",
     {u"SEdit131", u"SEdit132", u"SEdit133", u"SEdit134"}, {M3List, M3Out, M3Out, M3Out}, u"SpeedButton1",
     u"Other expense/deduction items with differences", u"TFmDgM3ExpAll",
     [] { return M3FedList(&TDmSchM3::csM33OtherDiff); }},
    {u"Total", u"39  Total expense/deduction items. Combine lines 1 through 38",
     {u"SEdit135", u"SEdit136", u"SEdit137", u"SEdit138"}, {M3Out, M3Out, M3Out, M3Out}},
};
// Counted from the array, like Part2LineCount.
const int TFm1120M3p3_18::Part3LineCount = int(std::size(TFm1120M3p3_18::Part3Lines));

// Part III binds to soM3Part3, has no rows below its lines, and keeps the base GoToPart3, which
// does nothing because no Part III line leads to Part III.
TFm1120M3p3_18::TFm1120M3p3_18(QWidget* parent)
    : TFm1120M3Columns(parent, u"TFm1120M3p3_18"_s,
                       u"Schedule M-3 (Form 1120), Part III - Reconciliation of Net Income (Loss) per Income "
                       u"Statement of Includible Corporations With Taxable Income per Return - Expense/Deduction "
                       u"Items"_s,
                       &TDmCClc::soM3Part3, u"soM3Part3"_s, {Part3Lines, std::size(Part3Lines)}, {})
{
}

namespace {

// Each page class is registered under the same name its constructor gives as the object name.
const TRastinClass RegisteredFm1120M3p2_10 = RegisterCorpClass<TFm1120M3p2_10>(u"TFm1120M3p2_10");
const TRastinClass RegisteredFm1120M3p3_18 = RegisterCorpClass<TFm1120M3p3_18>(u"TFm1120M3p3_18");

}  // namespace
