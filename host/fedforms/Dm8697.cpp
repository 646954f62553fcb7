/*
 * Lays out the look-back form's records and tables, figures the filing year's recomputed income
 * and the prior years' figured columns, nets the interest, sorts contract rows onto schedules and
 * empties everything at rollover. Calc8697Part1 runs the chain. TLookBackLines::Calc fills the
 * recomputed income before the caller's tax callback runs. CalcLookBackYears then fills every
 * prior year row, and CalcLookBackInterest last puts the tables' net in place of an empty entry.
 * The static column lists restate the columns the constructor builds, so the two must change
 * together.
 */
#include "host/fedforms/Dm8697.h"

#include "host/fedforms/LineMath.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"

#include <QHash>

using namespace CalcDef;
using namespace Qt::StringLiterals;

// A constructor takes this only while it is null, and only the destructor of the instance it
// points at resets it, so a second live instance never takes it over.
TDm8697* Dm8697 = nullptr;

// The tax cell is emptied first, so a tax from an earlier pass never stays when the callback
// writes none. The recomputed income is set before the callback, so the return's tax routine sees
// it. Example: income 60000 and adjustment -70000 give -10000; with no adjustment the cell is
// emptied even though income is present.
void TLookBackLines::Calc(const TLookBackReturnValues& getReturnValues)
{
    RecomputedTax->SetText(QString());
    if (Adjustment->IsEmpty()) {
        Recomputed->SetText(QString());
    } else {
        TFigure income = TFigure::Of(Income);
        income.Add(Adjustment);
        SetFigure(Recomputed, income);
    }
    if (getReturnValues)
        getReturnValues();
    // This only carries the entry over; when the entry is empty, CalcLookBackInterest later writes
    // the tables' net over it.
    SetFigure(Interest, TFigure::Of(InterestEntered));
}

TDm8697::TDm8697() : TControlledDataModule(u"Dm8697"_s)
{
    // New entries take positions after these, never between them.
    CalcLayer->Build({
        Nul(u"Headers"_s,
            {Simple(u"FORM8697$"_s, u"io8697"_s, &io8697,
                    {El(u"ce8697InterestEntered"_s, &ce8697InterestEntered),
                     El(u"ce8697Adjustment"_s, &ce8697Adjustment),
                     El(u"ce8697FilingSeparately"_s, &ce8697FilingSeparately),
                     El(u"ce8697Deminimus"_s, &ce8697Deminimus), El(u"ce8697DeminimusDate"_s, &ce8697DeminimusDate),
                     El(u"ce8697SimplifiedElection"_s, &ce8697SimplifiedElection)}),
             Simple(u"FORM8697PASSTHRUOWNER$"_s, u"io8697PassThruOwner"_s, &io8697PassThruOwner, {}),
             // Files of earlier releases kept this record as read; what
             // they hold beyond these columns is written back as read.
             Table(u"FORM8697CONTRACTS$"_s, u"io8697Contracts"_s, &io8697Contracts, u"so8697Contracts"_s,
                   &so8697Contracts,
                   Cols({u"ContractNum", u"JobName", u"OtherInfo", u"EntityName", u"AMT"},
                        {Nested(u"Years"_s, nullptr,
                                Cols({u"Year", u"Reported", u"Allocable", u"OtherAdj", u"K1Adjustment",
                                      u"NetAdjustment"}))})),
             Simple(u"FORM8697PART1$"_s, u"io8697Part1"_s, &io8697Part1, {}),
             Simple(u"FORM8697PART2$"_s, u"io8697Part2"_s, &io8697Part2, {}),
             Table(u"FORM8697DEMINIMUSTRADES$"_s, u"io8697DeminimusTrades"_s, &io8697DeminimusTrades,
                   u"so8697DeminimusTrades"_s, &so8697DeminimusTrades,
                   Cols({u"Name", u"EIN", u"SSN", u"Business"})),
             Table(u"FORM8697YEARS$"_s, u"io8697Years"_s, &io8697Years, u"so8697Years"_s, &so8697Years,
                   Cols({u"Year", u"Income", u"Adjustment", u"Recomputed", u"Tax", u"TaxShown", u"Change",
                         u"InterestDue", u"InterestRefunded"})),
             Table(u"FORM8697SIMPLIFIED$"_s, u"io8697Simplified"_s, &io8697Simplified, u"so8697Simplified"_s,
                   &so8697Simplified,
                   Cols({u"Year", u"RegularAdj", u"RegularTax", u"AMTAdj", u"AMTTax", u"Adjustment", u"Ceiling",
                         u"Change", u"InterestDue", u"InterestRefunded"})),
             Table(u"FORM8697ALTMETHOD$"_s, u"io8697AltMethod"_s, &io8697AltMethod, u"so8697AltMethod"_s,
                   &so8697AltMethod, Cols({u"Explanation", u"Amount"})),
             Table(u"FORM8697PASSTHRUENTITIES$"_s, u"io8697PassThruEntities"_s, &io8697PassThruEntities,
                   u"so8697PassThruEntities"_s, &so8697PassThruEntities, Cols({u"Name", u"EIN"}))}),
        Nul(u"Loose_Elements"_s,
            {El(u"ce8697Income"_s, &ce8697Income), El(u"ce8697Recomputed"_s, &ce8697Recomputed),
             El(u"ce8697Tax"_s, &ce8697Tax), El(u"ce8697Interest"_s, &ce8697Interest),
             El(u"ce8697DueDate"_s, &ce8697DueDate)}),
    });
    // Lines copies element pointers, so it must follow Build, which sets them; its tax slot is
    // ce8697Tax.
    Lines = {ce8697Income, ce8697Adjustment, ce8697Recomputed, ce8697Tax, ce8697InterestEntered, ce8697Interest};
    if (!Dm8697)
        Dm8697 = this;
}

TDm8697::~TDm8697()
{
    if (Dm8697 == this)
        Dm8697 = nullptr;
}

bool TDm8697::FilingSeparately() const { return ce8697FilingSeparately->AsBoolean(); }

bool TDm8697::DeminimusElected() const { return ce8697Deminimus->AsBoolean(); }

// Must match, name for name and in order, the Cols given to FORM8697YEARS$ in the constructor.
QStringList TDm8697::YearColumns()
{
    return {u"Year"_s, u"Income"_s, u"Adjustment"_s, u"Recomputed"_s, u"Tax"_s, u"TaxShown"_s, u"Change"_s,
            u"InterestDue"_s, u"InterestRefunded"_s};
}

QStringList TDm8697::SimplifiedColumns()
{
    return {u"Year"_s,       u"RegularAdj"_s, u"RegularTax"_s, u"AMTAdj"_s,      u"AMTTax"_s,
            u"Adjustment"_s, u"Ceiling"_s,    u"Change"_s,     u"InterestDue"_s, u"InterestRefunded"_s};
}

QStringList TDm8697::EnteredYearColumns()
{
    QStringList columns = YearColumns();
    columns.removeAll(u"Recomputed"_s);
    columns.removeAll(u"Change"_s);
    return columns;
}

QStringList TDm8697::ContractColumns()
{
    return {u"ContractNum"_s, u"JobName"_s, u"OtherInfo"_s, u"EntityName"_s, u"AMT"_s};
}

QStringList TDm8697::ContractYearColumns()
{
    return {u"Year"_s, u"Reported"_s, u"Allocable"_s, u"OtherAdj"_s, u"K1Adjustment"_s, u"NetAdjustment"_s};
}

// Rows out of range give null. Years is the only nested table in the contracts layout, hence
// embedded index 0.
TCalcSchedule* TDm8697::ContractYears(int row) const
{
    if (row < 0 || row >= so8697Contracts->RowCount())
        return nullptr;
    return so8697Contracts->GetEmbSch(row, 0);
}

// A non-blank entity name, after trimming, marks a K-1 row. Outside Part II the AMT mark is
// ignored, so a marked contract stays Regular. Under Part II, y, Y, x or X (toUpper folds the
// case) send the row to an AMT schedule, and anything else, N included, sends it to Simplified.
// Callers pass rows inside the table.
TDm8697::TContractSchedule TDm8697::ScheduleOf(int row) const
{
    const bool fromK1 = !so8697Contracts->GetSchItem(row, u"EntityName"_s)->Text().trimmed().isEmpty();
    if (!UsesSimplifiedMethod())
        return fromK1 ? TContractSchedule::RegularFromK1 : TContractSchedule::Regular;
    // The column is marked as a box is: "Y" or "X".
    const QString amt = so8697Contracts->GetSchItem(row, u"AMT"_s)->Text().trimmed().toUpper();
    if (amt == u"Y" || amt == u"X")
        return fromK1 ? TContractSchedule::AMTFromK1 : TContractSchedule::AMT;
    return fromK1 ? TContractSchedule::SimplifiedFromK1 : TContractSchedule::Simplified;
}

// Blank rows are skipped first, so they go on no schedule.
QList<int> TDm8697::ContractRows(TContractSchedule schedule) const
{
    QList<int> rows;
    for (int row : RowsWithEntries(so8697Contracts))
        if (ScheduleOf(row) == schedule)
            rows.append(row);
    return rows;
}

QString TDm8697::ScheduleCaption(TContractSchedule schedule)
{
    switch (schedule) {
    case TContractSchedule::Regular:
        return u"Adjustments to Long-Term Contracts Schedule"_s;
    case TContractSchedule::RegularFromK1:
        return u"Schedule of Adjustments to Long-Term Contracts from Schedules K-1"_s;
    case TContractSchedule::Simplified:
        return u"Adjustments to Long-Term Contracts Under Simplified Marginal Impact Method Schedule"_s;
    case TContractSchedule::SimplifiedFromK1:
        return u"Schedule of Adjustments to Long-Term Contracts Under Simplified Marginal Impact Method from "
               u"Schedules K-1"_s;
    case TContractSchedule::AMT:
        return u"Alternative Minimum Taxable Income Adjustments Under Simplified Marginal Impact Method Schedule"_s;
    case TContractSchedule::AMTFromK1:
        return u"Schedule of Alternative Minimum Taxable Income Adjustments Under Simplified Marginal Impact Method "
               u"from Schedules K-1"_s;
    }
    return {};
}

bool TDm8697::FromK1(TContractSchedule schedule)
{
    return schedule == TContractSchedule::RegularFromK1 || schedule == TContractSchedule::SimplifiedFromK1 ||
           schedule == TContractSchedule::AMTFromK1;
}

QString TDm8697::ContractYearCaption(const QString& column)
{
    static const QHash<QString, QString> captions = {
        {u"Year"_s, u"Year identifier"_s},
        {u"Reported"_s, u"Income previously reported based on estimated contract price and costs"_s},
        {u"Allocable"_s, u"Income allocable to each prior year based on actual contract price and costs"_s},
        {u"OtherAdj"_s, u"Other adjustments"_s},
        {u"K1Adjustment"_s, u"Adjustment from K-1"_s},
        {u"NetAdjustment"_s, u"Net adjustment to income from long-term contracts"_s},
        {u"ContractNum"_s, u"Contract number"_s},
        {u"JobName"_s, u"Job name"_s},
        {u"OtherInfo"_s, u"Other identifying information"_s},
        {u"EntityName"_s, u"Entity name"_s},
    };
    // An unknown name comes back as itself: AMT, absent from the map, returns AMT.
    return captions.value(column, column);
}

// Only Part I's own contracts carry other adjustments. The default covers the three K-1 schedules,
// which show the K-1 adjustment and the net.
QStringList TDm8697::ScheduleYearColumns(TContractSchedule schedule)
{
    switch (schedule) {
    case TContractSchedule::Regular:
        return {u"Year"_s, u"Reported"_s, u"Allocable"_s, u"OtherAdj"_s, u"NetAdjustment"_s};
    case TContractSchedule::Simplified:
    case TContractSchedule::AMT:
        return {u"Year"_s, u"Reported"_s, u"Allocable"_s, u"NetAdjustment"_s};
    default:
        return {u"Year"_s, u"K1Adjustment"_s, u"NetAdjustment"_s};
    }
}

// A null table yields an empty list, because the null check sits in the loop condition.
QList<int> TDm8697::RowsWithEntries(TCalcSchedule* table)
{
    QList<int> rows;
    for (int row = 0; table && row < table->RowCount(); ++row)
        if (!table->EmptyRecord(row))
            rows.append(row);
    return rows;
}

// With no row holding an entry, the untouched figure gives empty text. Due of 800 and 410 in two
// rows totals 1210.
QString TDm8697::Total(TCalcSchedule* table, const QString& column)
{
    TFigure total;
    for (int row : RowsWithEntries(table))
        total.Add(table->GetSchItem(row, column));
    return total.Text();
}

QString TDm8697::TotalInterestDue() const { return Total(so8697Years, u"InterestDue"_s); }

QString TDm8697::TotalInterestRefunded() const { return Total(so8697Years, u"InterestRefunded"_s); }

bool TDm8697::UsesSimplifiedMethod() const
{
    return !RowsWithEntries(so8697Simplified).isEmpty() && ce8697Adjustment->IsEmpty() &&
           RowsWithEntries(so8697Years).isEmpty();
}

// Every row is visited, blank ones too, so stale figured cells are overwritten. Recomputed needs
// an adjustment: 100000 plus 20000 gives 120000, and without one it is empty whatever the income.
// Change needs tax or tax shown: 25200 less 21000 gives 4200, and with tax shown blank it is the
// whole 25200.
void CalcLookBackYears(TCalcSchedule* years)
{
    for (int row = 0; years && row < years->RowCount(); ++row) {
        const auto cell = [&](const QString& column) { return years->GetSchItem(row, column); };
        TFigure recomputed;
        if (!cell(u"Adjustment"_s)->Text().trimmed().isEmpty()) {
            recomputed.Add(cell(u"Income"_s));
            recomputed.Add(cell(u"Adjustment"_s));
        }
        SetFigure(cell(u"Recomputed"_s), recomputed);
        TFigure change;
        if (!cell(u"Tax"_s)->Text().trimmed().isEmpty() || !cell(u"TaxShown"_s)->Text().trimmed().isEmpty()) {
            change.Add(cell(u"Tax"_s));
            change.Subtract(cell(u"TaxShown"_s));
        }
        SetFigure(cell(u"Change"_s), change);
    }
}

// An entered interest is left as Lines.Calc copied it. Otherwise interest due less interest
// refunded is summed over the non-empty rows of every table passed: 800 and 90 give 710, and a
// refund of 90 alone gives -90.
void CalcLookBackInterest(TCalcElement* interest, const TCalcElement* entered,
                          std::initializer_list<TCalcSchedule*> parts)
{
    if (!entered->IsEmpty())
        return;
    TFigure net;
    for (TCalcSchedule* part : parts)
        for (int row : TDm8697::RowsWithEntries(part)) {
            net.Add(part->GetSchItem(row, u"InterestDue"_s));
            net.Subtract(part->GetSchItem(row, u"InterestRefunded"_s));
        }
    SetFigure(interest, net);
}

// CalcLookBackInterest must come after Lines.Calc, which copies the entry, empty or not, into
// ce8697Interest and would otherwise wipe the net. Both parts feed the net, whichever one
// UsesSimplifiedMethod reports.
void TDm8697::Calc8697Part1(const TLookBackReturnValues& getReturnValues)
{
    Lines.Calc(getReturnValues);
    CalcLookBackYears(so8697Years);
    CalcLookBackInterest(ce8697Interest, ce8697InterestEntered, {so8697Years, so8697Simplified});
}

QString TDm8697::Form8697InterestDue() const { return ce8697Interest->Text(); }

// Emptying io8697Contracts also drops its extra members, as the rollover test checks.
// so8697Contracts is not in the table list, yet that test expects it to end with no rows.
void TDm8697::Rollover()
{
    for (TCalcHeader* record : std::initializer_list<TCalcHeader*>{io8697, io8697PassThruOwner, io8697Contracts,
                                                                    io8697Part1, io8697Part2})
        EmptyRecord(record);
    for (TCalcSchedule* table :
         {so8697DeminimusTrades, so8697Years, so8697Simplified, so8697AltMethod, so8697PassThruEntities})
        FedRecords::EmptyTable(table);
}
