#include "host/fedforms/DmSchM3.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <array>

using namespace CalcDef;
using namespace Qt::StringLiterals;

// The first TDmSchM3 constructed sets this pointer, and only that instance's destructor clears it.
TDmSchM3* DmSchM3 = nullptr;

namespace {

// The columns (a) to (d) of a Part II or III list, in form order.
const QStringView SchM3Columns[4] = {u"ColA", u"ColB", u"ColC", u"ColD"};

// The lines of the three parts of Form 8916-A, in form order, "Total" last.
std::vector<TCalcDef> SchM3Cols8916COG()
{
    // Each line is a column of its part. Calc8916A reads rows 0 to 2, writes row 3 as their sum
    // and fills Total with each row's sum across the lines, so Total must stay a column name here.
    return Cols({u"CostFlow", u"StockOption", u"EquityBased", u"Meals", u"Parachute", u"CompSec162", u"Pension",
                 u"Retirement", u"DefComp", u"Amortization", u"Depletion", u"Depreciation", u"CorpOwnLifeIns",
                 u"OtherSec263A", u"Shrinkage", u"ExcessReserve", u"LowerOfCost", u"OtherDiff", u"OtherNoDiff",
                 u"Total"});
}

std::vector<TCalcDef> SchM3Cols8916IntInc()
{
    return Cols({u"TaxExempt", u"Hybrid", u"SaleLease", u"IntercoOutside", u"IntercoInside", u"OtherInterest",
                 u"Total"});
}

std::vector<TCalcDef> SchM3Cols8916IntExp()
{
    return Cols({u"Hybrid", u"LeasePurchase", u"IntercoOutside", u"IntercoInside", u"OtherInterest", u"Total"});
}

// Next year's list: the columns named stay, the rows left with nothing go.
void SchM3KeepOnly(TCalcSchedule* table, const QStringList& keep)
{
    // A list that was not built leaves nothing to keep, so a null table is passed over.
    if (!table)
        return;
    table->KeepColumns(keep);
    // Packing comes after the columns are cut, so a row whose only entries were in dropped
    // columns, such as a gain/loss row holding just an Amount, is now empty and goes.
    table->Pack();
    table->MarkModified();
}

}  // namespace

// ---- TclcM3GainLoss

TclcM3GainLoss::TclcM3GainLoss(TCalcSchedule* table) : TclcSchedule(table) {}

void TclcM3GainLoss::CalcTotals()
{
    // Both sums restart at 0 on each call, so repeated calls never accumulate, and a missing table
    // leaves them at 0.
    FGain = FLoss = 0;
    if (!Table())
        return;
    const int column = Table()->ColumnIndex(u"Amount");
    for (int row = 0; row < RowCount(); ++row) {
        const ICalcElement& cell = Table()->Row(row)->Cell(column);
        const qint64 amount = cell.AsAmount();
        // A positive amount counts as gain, and anything else is added to the loss negated, so a 0
        // changes nothing. Rows of 500, -200 and 0 give gain 500, loss 200 and, through Net, 300.
        if (amount > 0)
            AddAmount(FGain, amount, &cell);
        else
            AddAmount(FLoss, -amount, &cell);
    }
}

QString TclcM3GainLoss::Gain() const { return NumberOrNull(FGain); }
QString TclcM3GainLoss::Loss() const { return NumberOrNull(FLoss); }
// Both sums lie between 0 and the amount limit, so their difference does too.
QString TclcM3GainLoss::Net() const { return NumberOrNull(FGain - FLoss); }

// Next year keeps who the entity is and what the item was; the Amount column goes.
void TclcM3GainLoss::Rollover() { SchM3KeepOnly(Table(), {u"Entity"_s, u"EIN"_s, u"Description"_s}); }

// ---- TclcM3IncAll

TclcM3IncAll::TclcM3IncAll(TCalcSchedule* table) : TclcSchedule(table) {}

void TclcM3IncAll::CalcTotals()
{
    // All four column totals restart at 0 on each call.
    for (qint64& total : FTotal)
        total = 0;
    if (!Table())
        return;
    for (int c = 0; c < 4; ++c) {
        // A layout without one of these columns, such as bcd without ColA or abc without ColD,
        // leaves that column's total at 0.
        const int column = Table()->Def().IndexOf(SchM3Columns[c]);
        if (column < 0)
            continue;
        for (int row = 0; row < RowCount(); ++row) {
            const ICalcElement& cell = Table()->Row(row)->Cell(column);
            AddAmount(FTotal[c], cell.AsAmount(), &cell);
        }
    }
}

QString TclcM3IncAll::Total(int column) const
{
    // Only 0 to 3 index FTotal; any other value is refused with ECalcError instead of being read
    // past the array.
    if (column < 0 || column > 3)
        throw ECalcError(u"A Schedule M-3 list has the columns (a) to (d), 0 to 3, not %1"_s.arg(column));
    return NumberOrNull(FTotal[column]);
}

bool TclcM3IncAll::InUse() const
{
    // A list is in use only when it has rows and some column total is non-zero, so a list whose
    // rows hold only 100 and -100 in column (a) counts as not in use.
    if (RowCount() == 0)
        return false;
    for (qint64 total : FTotal)
        if (total != 0)
            return true;
    return false;
}

bool TclcM3IncAll::HasValues(int row) const
{
    // A missing table or a row outside 0 to RowCount()-1 holds no values, so callers may pass any
    // index.
    if (!Table() || row < 0 || row >= RowCount())
        return false;
    // Only columns (a) to (d) are checked, by name, and any that this layout lacks are skipped;
    // text columns never count.
    for (QStringView name : SchM3Columns) {
        const int column = Table()->Def().IndexOf(name);
        if (column >= 0 && Table()->Row(row)->Cell(column).AsAmount() != 0)
            return true;
    }
    return false;
}

// The class of stock held describes the holding; the shares of profit and
// loss and the part of the class held are the year's end, entered anew.
void TclcM3IncAll::Rollover()
{
    SchM3KeepOnly(Table(), {u"Description"_s, u"EntityType"_s, u"EIN"_s, u"ClassOfStock"_s});
}

// ---- TDmSchM3

TDmSchM3::TDmSchM3() : TControlledDataModule(u"DmSchM3"_s)
{
    // The 1120 data file links to these records by their names and stores
    // them under these tags; a column once written keeps its place.
    const auto gainLoss = [] { return Cols({u"Entity", u"EIN", u"Description", u"Amount"}); };
    // Each lambda returns a new column list per call, so every Table gets its own definition.
    const auto simple = [] { return Cols({u"Description", u"Amount"}); };
    // The abc layout has only columns (a) to (c), so TclcM3IncAll's column (d) total stays 0 for
    // the equity-method lists.
    const auto abc = [] { return Cols({u"Description", u"EntityType", u"EIN", u"ColA", u"ColB", u"ColC"}); };
    // The dividend payers' lists with the class of stock held and the part
    // of the class, the pass-through entities' with the shares of profit and
    // loss at the year's end.
    const auto stock = [] {
        return Cols({u"Description", u"EIN", u"ColA", u"ColB", u"ColC", u"ColD", u"ClassOfStock",
                     u"PercentageOfClass"});
    };
    const auto shares = [] {
        return Cols({u"Description", u"EIN", u"ColA", u"ColB", u"ColC", u"ColD", u"ProfitPer", u"LossPer"});
    };
    // bcd has no ColA, so column (a) totals 0 for the worthless-stock list.
    const auto bcd = [] { return Cols({u"Description", u"EIN", u"ColB", u"ColC", u"ColD"}); };
    // The items layout carries no EIN; these lists identify a row by its description alone.
    const auto items = [] { return Cols({u"Description", u"ColA", u"ColB", u"ColC", u"ColD"}); };
    // Build must run before the calculators below are made. It fills the io, so and ce pointers
    // passed by address, and each calculator takes its table pointer at construction, so one built
    // before this call would hold a null table.
    CalcLayer->Build({
        Nul(u"Headers"_s,
            {
                Table(u"M31FOREIGN$"_s, u"ioM31Foreign"_s, &ioM31Foreign, u"soM31Foreign"_s, &soM31Foreign,
                      gainLoss()),
                Table(u"M31US$"_s, u"ioM31US"_s, &ioM31US, u"soM31US"_s, &soM31US, gainLoss()),
                Table(u"FOREIGNDISREGARDED$"_s, u"ioM31ForeignDisregarded"_s, &ioM31ForeignDisregarded,
                      u"soM31ForeignDisregarded"_s, &soM31ForeignDisregarded, gainLoss()),
                Table(u"M31DISREGARDED$"_s, u"ioM31Disregarded"_s, &ioM31Disregarded, u"soM31Disregarded"_s,
                      &soM31Disregarded, gainLoss()),
                Table(u"M31STATEMENTADJ$"_s, u"ioM31StatementAdj"_s, &ioM31StatementAdj, u"soM31StatementAdj"_s,
                      &soM31StatementAdj, simple()),
                Table(u"M31ELIMINATION$"_s, u"ioM31EliminationAdj"_s, &ioM31EliminationAdj,
                      u"soM31EliminationAdj"_s, &soM31EliminationAdj, simple()),
                Simple(u"M3ASSETSANDLIAB$"_s, u"ioM3AssetsAndLiab"_s, &ioM3AssetsAndLiab,
                       {El(u"ceM3IncStmtAssets"_s, &ceM3IncStmtAssets), El(u"ceM3IncStmtLiab"_s, &ceM3IncStmtLiab),
                        El(u"ceM3NonincForEntAssets"_s, &ceM3NonincForEntAssets),
                        El(u"ceM3NonincForEntLiab"_s, &ceM3NonincForEntLiab),
                        El(u"ceM3NonincUSentAssets"_s, &ceM3NonincUSentAssets),
                        El(u"ceM3NonincUSentLiab"_s, &ceM3NonincUSentLiab),
                        El(u"ceM3IncOtherEntAssets"_s, &ceM3IncOtherEntAssets),
                        El(u"ceM3IncOtherEntLiab"_s, &ceM3IncOtherEntLiab)}),
                Table(u"M32EQMETHFORCORPS$"_s, u"ioM32ForEqMeth"_s, &ioM32ForEqMeth, u"soM32ForEqMeth"_s,
                      &soM32ForEqMeth, abc()),
                Table(u"M32GROSSFORDIV$"_s, u"ioM32GrossForDiv"_s, &ioM32GrossForDiv, u"soM32GrossForDiv"_s,
                      &soM32GrossForDiv, stock()),
                Table(u"M32EQMETHUSCORPS$"_s, u"ioM32USEqMeth"_s, &ioM32USEqMeth, u"soM32USEqMeth"_s,
                      &soM32USEqMeth, abc()),
                Table(u"M3DIV10PER$"_s, u"ioM32Div10per"_s, &ioM32Div10per, u"soM32Div10per"_s, &soM32Div10per,
                      stock()),
                Table(u"M3USPSHIPS$"_s, u"ioM32USpships"_s, &ioM32USpships, u"soM32USpships"_s, &soM32USpships,
                      shares()),
                Table(u"M3FOREIGNPSHIPS$"_s, u"ioM32ForPships"_s, &ioM32ForPships, u"soM32ForPships"_s,
                      &soM32ForPships, shares()),
                Table(u"M3OTHERPASSTHRU$"_s, u"ioM32OtherPassThru"_s, &ioM32OtherPassThru,
                      u"soM32OtherPassThru"_s, &soM32OtherPassThru, shares()),
                Table(u"M3WORTHLESS$"_s, u"ioM32Worthless"_s, &ioM32Worthless, u"soM32Worthless"_s,
                      &soM32Worthless, bcd()),
                Table(u"M3OTHERDIFF$"_s, u"ioM32OtherDiff"_s, &ioM32OtherDiff, u"soM32OtherDiff"_s,
                      &soM32OtherDiff, items()),
                Table(u"IOM33RNDCOST$"_s, u"ioM33RandD"_s, &ioM33RandD, u"soM33RandD"_s, &soM33RandD, items()),
                Table(u"IOM33SECT118EXCL$"_s, u"ioM33Sec118"_s, &ioM33Sec118, u"soM33Sec118"_s, &soM33Sec118,
                      items()),
                Table(u"M33OTHER$"_s, u"ioM33OtherDiff"_s, &ioM33OtherDiff, u"soM33OtherDiff"_s,
                      &soM33OtherDiff, items()),
                Table(u"FORM8916ACOG$"_s, u"io8916ACOG"_s, &io8916ACOG, u"so8916ACOG"_s, &so8916ACOG,
                      SchM3Cols8916COG()),
                Table(u"FORM8916AINTINC$"_s, u"io8916AIntInc"_s, &io8916AIntInc, u"so8916AIntInc"_s,
                      &so8916AIntInc, SchM3Cols8916IntInc()),
                Table(u"FORM8916AINTEXP$"_s, u"io8916AIntExp"_s, &io8916AIntExp, u"so8916AIntExp"_s,
                      &so8916AIntExp, SchM3Cols8916IntExp()),
                Table(u"FORM8916ACOGOTHERDIFF$"_s, u"io8916AOtherDiff"_s, &io8916AOtherDiff,
                      u"so8916AOtherDiff"_s, &so8916AOtherDiff, items()),
            }),
        Nul(u"Loose_Elements"_s,
            {El(u"ceM31ForeignGain"_s, &ceM31ForeignGain), El(u"ceM31ForeignLoss"_s, &ceM31ForeignLoss),
             El(u"ceM31USGain"_s, &ceM31USGain), El(u"ceM31USLoss"_s, &ceM31USLoss),
             El(u"ceM31ForeignDisregarded"_s, &ceM31ForeignDisregarded),
             El(u"ceM31Disregarded"_s, &ceM31Disregarded), El(u"ceM31EliminationAdj"_s, &ceM31EliminationAdj),
             El(u"ceM31StatementAdj"_s, &ceM31StatementAdj), El(u"ceM31OtherAdjSch"_s, &ceM31OtherAdjSch),
             El(u"ce8916AOtherDiffA"_s, &ce8916AOtherDiffA), El(u"ce8916AOtherDiffB"_s, &ce8916AOtherDiffB),
             El(u"ce8916AOtherDiffC"_s, &ce8916AOtherDiffC)}),
    });

    // One calculator per list. The three Form 8916-A parts get none, because Calc8916A sums them
    // itself, and M3AssetsAndLiab is a simple record.
    csM31Foreign = new TclcM3GainLoss(soM31Foreign);
    csM31US = new TclcM3GainLoss(soM31US);
    csM31ForeignDisregarded = new TclcM3GainLoss(soM31ForeignDisregarded);
    csM31Disregarded = new TclcM3GainLoss(soM31Disregarded);
    // The two adjustment lists hold only Description and Amount, so a plain total is enough.
    csM31StatementAdj = new TclcSimple(soM31StatementAdj);
    csM31EliminationAdj = new TclcSimple(soM31EliminationAdj);
    csM32ForEqMeth = new TclcM3IncAll(soM32ForEqMeth);
    csM32GrossForDiv = new TclcM3IncAll(soM32GrossForDiv);
    csM32USEqMeth = new TclcM3IncAll(soM32USEqMeth);
    csM32Div10per = new TclcM3IncAll(soM32Div10per);
    csM32USpships = new TclcM3IncAll(soM32USpships);
    csM32ForPships = new TclcM3IncAll(soM32ForPships);
    csM32OtherPassThru = new TclcM3IncAll(soM32OtherPassThru);
    csM32Worthless = new TclcM3IncAll(soM32Worthless);
    csM32OtherDiff = new TclcM3IncAll(soM32OtherDiff);
    csM33RandD = new TclcM3IncAll(soM33RandD);
    csM33Sec118 = new TclcM3IncAll(soM33Sec118);
    csM33OtherDiff = new TclcM3IncAll(soM33OtherDiff);
    cs8916AOtherDiff = new TclcM3IncAll(so8916AOtherDiff);
    // A second module leaves the global pointer on the first one.
    if (!DmSchM3)
        DmSchM3 = this;
}

TDmSchM3::~TDmSchM3()
{
    // Deletes each of the 19 calculators the constructor created.
    for (TclcSchedule* calculator : std::initializer_list<TclcSchedule*>{
             csM31Foreign, csM31US, csM31ForeignDisregarded, csM31Disregarded, csM31StatementAdj,
             csM31EliminationAdj, csM32ForEqMeth, csM32GrossForDiv, csM32USEqMeth, csM32Div10per, csM32USpships,
             csM32ForPships, csM32OtherPassThru, csM32Worthless, csM32OtherDiff, csM33RandD, csM33Sec118,
             csM33OtherDiff, cs8916AOtherDiff})
        delete calculator;
    if (DmSchM3 == this)
        DmSchM3 = nullptr;
}

bool TDmSchM3::SenderConcerns(const TclcSchedule* calculator, const QObject* sender)
{
    // A sender that is not a schedule calculator, null included, concerns every list, so a general
    // recalculation refreshes all of Part I. A calculator as sender refreshes only its own lines.
    return !dynamic_cast<const TclcSchedule*>(sender) || sender == calculator;
}

void TDmSchM3::CalculatePart1(QObject* Sender)
{
    // The foreign and US lists report gain and loss on separate lines.
    const auto gainLoss = [Sender](TclcM3GainLoss* calculator, TCalcElement* gain, TCalcElement* loss) {
        if (!SenderConcerns(calculator, Sender))
            return;
        calculator->CalcTotals();
        gain->SetText(calculator->Gain());
        loss->SetText(calculator->Loss());
    };
    // The disregarded-entity lists give one net line.
    const auto net = [Sender](TclcM3GainLoss* calculator, TCalcElement* line) {
        if (!SenderConcerns(calculator, Sender))
            return;
        calculator->CalcTotals();
        line->SetText(calculator->Net());
    };
    // The statement and elimination adjustments give one summed line.
    const auto total = [Sender](TclcSimple* calculator, TCalcElement* line) {
        if (!SenderConcerns(calculator, Sender))
            return;
        calculator->CalcTotals();
        line->SetText(NumberOrNull(calculator->Total()));
    };
    // Each call totals its list again before writing, so the lines follow the current rows.
    gainLoss(csM31Foreign, ceM31ForeignGain, ceM31ForeignLoss);
    gainLoss(csM31US, ceM31USGain, ceM31USLoss);
    net(csM31ForeignDisregarded, ceM31ForeignDisregarded);
    net(csM31Disregarded, ceM31Disregarded);
    total(csM31EliminationAdj, ceM31EliminationAdj);
    total(csM31StatementAdj, ceM31StatementAdj);
}

void TDmSchM3::CreateScheduleRecords(std::initializer_list<TCalcSchedule*> schedules)
{
    // Calc8916A reads and writes rows 0 to 3, so a list with fewer than four rows gets
    // EnsureRow(3); a null list is passed over.
    for (TCalcSchedule* schedule : schedules)
        if (schedule && schedule->RowCount() < 4)
            schedule->EnsureRow(3);
}

bool TDmSchM3::Has8916A() const
{
    // Any row in any of the four lists counts, even an empty one.
    return so8916ACOG->RowCount() > 0 || so8916AIntInc->RowCount() > 0 || so8916AIntExp->RowCount() > 0 ||
           so8916AOtherDiff->RowCount() > 0;
}

bool TDmSchM3::Form8916AHoldsAFigure() const
{
    // An element holds a figure only when it is present and non-zero, so blank and 0 look alike
    // here.
    const auto holds = [](const ICalcElement* cell) { return cell && cell->AsAmount() != 0; };
    // The Total column is skipped because Calc8916A fills it. The OtherDiff cells of rows 0 to 2
    // are read through Figure8916A from the loose elements.
    for (TCalcSchedule* part : {so8916ACOG, so8916AIntInc, so8916AIntExp}) {
        const int total = part->ColumnIndex(u"Total");
        for (int row = 0; row < part->RowCount(); ++row)
            for (int c = 0; c < part->Def().Count(); ++c)
                if (c != total && holds(Figure8916A(part, row, c)))
                    return true;
    }
    // The other-differences statement counts when any of its rows has a non-zero amount in columns
    // (a) to (d).
    for (int row = 0; row < so8916AOtherDiff->RowCount(); ++row)
        if (cs8916AOtherDiff->HasValues(row))
            return true;
    return false;
}

ICalcElement* TDmSchM3::Figure8916A(TCalcSchedule* part, int row, int line) const
{
    // Rows 0 to 2 of Part I's OtherDiff line are the loose elements that Calc8916A fills, either
    // typed or taken from the statement. Row 3 and every other cell are the part's own.
    if (part == so8916ACOG && row < 3 && line == so8916ACOG->ColumnIndex(u"OtherDiff"))
        return std::array{ce8916AOtherDiffA, ce8916AOtherDiffB, ce8916AOtherDiffC}[size_t(row)];
    return part->GetSchItem(row, line);
}

ICalcElement* TDmSchM3::Figure8916A(TCalcSchedule* part, int row, QStringView line) const
{
    // Finds the line by its column name, then applies the same OtherDiff redirection.
    return Figure8916A(part, row, part->ColumnIndex(line));
}

void TDmSchM3::Calc8916A()
{
    // Part I line 6: a column the preparer typed stands, even at 0; one left
    // empty takes the statement's total.
    cs8916AOtherDiff->CalcTotals();
    if (cs8916AOtherDiff->InUse())
        CreateScheduleRecords({so8916ACOG});
    const int otherDiff = so8916ACOG->ColumnIndex(u"OtherDiff");
    TCalcElement* const taken[3] = {ce8916AOtherDiffA, ce8916AOtherDiffB, ce8916AOtherDiffC};
    for (int row = 0; row < 3; ++row) {
        const ICalcElement* typed = row < so8916ACOG->RowCount() ? so8916ACOG->GetSchItem(row, otherDiff) : nullptr;
        // Row r takes the statement's column r when nothing is typed. With row 1 blank and the
        // statement's column (b) totalling 1500, ce8916AOtherDiffB becomes 1500, while a typed 0
        // stays 0.
        taken[row]->SetText(typed && !typed->Text().trimmed().isEmpty() ? typed->Text()
                                                                         : cs8916AOtherDiff->Total(row));
    }

    for (TCalcSchedule* part : {so8916ACOG, so8916AIntInc, so8916AIntExp}) {
        // A part with no rows stays empty; only a part in use gets its four rows and its totals.
        if (part->RowCount() == 0)
            continue;
        CreateScheduleRecords({part});
        const int totalColumn = part->ColumnIndex(u"Total");
        // One running sum per row, 0 to 3, across every line column.
        qint64 totals[4] = {0, 0, 0, 0};
        for (int c = 0; c < part->Def().Count(); ++c) {
            if (c == totalColumn)
                continue;
            if (part == so8916ACOG && part->Def().Columns()[size_t(c)]->Name() == u"OtherNoDiff") {
                // Items with no differences: the return deducts what the books show.
                part->GetSchItem(3, c)->SetText(part->GetSchItem(0, c)->Text());
            } else {
                // Row 3 is the sum of rows 0 to 2, which on Part I's OtherDiff line are the loose
                // elements. Rows of 100, 20 and -5 give 115.
                part->GetSchItem(3, c)->SetText(AddEm(
                    {Figure8916A(part, 0, c), Figure8916A(part, 1, c), Figure8916A(part, 2, c)}));
            }
            // This runs after row 3 is written, so the row-3 sum includes the column just figured.
            for (int row = 0; row < 4; ++row) {
                const ICalcElement* cell = Figure8916A(part, row, c);
                AddAmount(totals[row], cell->AsAmount(), cell);
            }
        }
        // Each row's Total is the sum across its line columns; line figures of 115 and 40 in row 3
        // give 155.
        for (int row = 0; row < 4; ++row)
            part->GetSchItem(row, totalColumn)->SetText(NumberOrNull(totals[row]));
    }
}

void TDmSchM3::Rollover()
{
    // Every list except the two adjustment lists rolls over through its own calculator.
    for (TclcSchedule* list : std::initializer_list<TclcSchedule*>{
             csM31Foreign, csM31US, csM31ForeignDisregarded, csM31Disregarded, csM32ForEqMeth, csM32GrossForDiv,
             csM32USEqMeth, csM32Div10per, csM32USpships, csM32ForPships, csM32OtherPassThru, csM32Worthless,
             csM32OtherDiff, csM33RandD, csM33Sec118, csM33OtherDiff, cs8916AOtherDiff})
        list->Rollover();
    // The adjustment lists keep only their descriptions.
    SchM3KeepOnly(soM31StatementAdj, {u"Description"_s});
    SchM3KeepOnly(soM31EliminationAdj, {u"Description"_s});
    for (TCalcSchedule* part : {so8916ACOG, so8916AIntInc, so8916AIntExp}) {
        // Form 8916-A starts next year with no rows. Rows are deleted from the end, so each index
        // still to be deleted stays valid.
        while (part->RowCount() > 0)
            part->DeleteRecord(part->RowCount() - 1);
        part->MarkModified();
    }
    ioM3AssetsAndLiab->Rollover(QStringList());
    // The lines figured from the lists, together with ceM31OtherAdjSch, are emptied for next year.
    for (TCalcElement* line : {ceM31ForeignGain, ceM31ForeignLoss, ceM31USGain, ceM31USLoss, ceM31ForeignDisregarded,
                               ceM31Disregarded, ceM31EliminationAdj, ceM31StatementAdj, ceM31OtherAdjSch,
                               ce8916AOtherDiffA, ce8916AOtherDiffB, ce8916AOtherDiffC})
        line->SetText(QString());
}

void TDmSchM3::SetUsingM3(bool part1, bool part2)
{
    FUsingM3Part1 = part1;
    // Parts II and III rest on Part I.
    FUsingM3Part2 = part1 && part2;
}

const QStringList& TDmSchM3::Part2Tags()
{
    // Built once on the first call and returned by reference, so callers may keep the list.
    static const QStringList tags = {u"IncomeLossPerIncomeStmtAmt"_s, u"TemporaryDifferenceAmt"_s,
                                     u"PermanentDifferenceAmt"_s, u"IncomeLossPerTaxReturnAmt"_s};
    return tags;
}

const char16_t* TDmSchM3::PercentageCaption(QStringView column)
{
    // Only the three percentage columns have captions; any other column gives null, which callers
    // must check. The captions are string literals, so the pointers never dangle.
    static const std::pair<const char16_t*, const char16_t*> captions[] = {
        {u"ProfitPer", u"Profit %"}, {u"LossPer", u"Loss %"}, {u"PercentageOfClass", u"% of class"}};
    for (const auto& [name, caption] : captions)
        if (column == QStringView(name))
            return caption;
    return nullptr;
}

const QStringList& TDmSchM3::Part3Tags()
{
    // Part III shares the temporary and permanent difference tags with Part II; only the first and
    // last tags differ.
    static const QStringList tags = {u"ExpensePerIncomeStmtAmt"_s, u"TemporaryDifferenceAmt"_s,
                                     u"PermanentDifferenceAmt"_s, u"DeductionPerTaxReturnAmt"_s};
    return tags;
}

