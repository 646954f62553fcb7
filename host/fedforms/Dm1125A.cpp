#include "host/fedforms/Dm1125A.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/Calculator.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace CalcDef;
using namespace Qt::StringLiterals;

// Global module pointer, passed to FedRecords::Register and Unregister along with this module.
TDm1125A* Dm1125A = nullptr;

TDm1125A::TDm1125A() : TControlledDataModule(u"Dm1125A"_s)
{
    // New entries take positions after these, never between them.
    CalcLayer->Build({
        FedRecords::Headers(
            {FedRecords::Rec(u"FORM1125A$"_s, u"io1125A"_s, &io1125A,
                             {El(u"ce1125AInvBegin"_s, &ce1125AInvBegin), El(u"ce1125APurchases"_s, &ce1125APurchases),
                              El(u"ce1125ALabor"_s, &ce1125ALabor), El(u"ce1125ASec263A"_s, &ce1125ASec263A),
                              El(u"ce1125AOtherCosts"_s, &ce1125AOtherCosts), El(u"ce1125AInvEnd"_s, &ce1125AInvEnd),
                              El(u"ce1125AMethodCost"_s, &ce1125AMethodCost),
                              El(u"ce1125AMethodLowerCost"_s, &ce1125AMethodLowerCost),
                              El(u"ce1125AMethodOther"_s, &ce1125AMethodOther),
                              El(u"ce1125AMethodOtherDesc"_s, &ce1125AMethodOtherDesc),
                              El(u"ce1125AMethodOtherExpl"_s, &ce1125AMethodOtherExpl),
                              El(u"ce1125AMethodNonIncidental"_s, &ce1125AMethodNonIncidental),
                              El(u"ce1125AMethodAFS"_s, &ce1125AMethodAFS),
                              El(u"ce1125AMethodNonAFS"_s, &ce1125AMethodNonAFS),
                              El(u"ce1125ASubnormalGoods"_s, &ce1125ASubnormalGoods),
                              El(u"ce1125ALIFOAdopted"_s, &ce1125ALIFOAdopted),
                              El(u"ce1125ALIFOInventory"_s, &ce1125ALIFOInventory),
                              El(u"ce1125ALIFOInventoryPct"_s, &ce1125ALIFOInventoryPct),
                              El(u"ce1125ALIFOReserve"_s, &ce1125ALIFOReserve),
                              El(u"ce1125ALIFOReservePct"_s, &ce1125ALIFOReservePct),
                              El(u"ce1125ASec263ARules"_s, &ce1125ASec263ARules),
                              El(u"ce1125AInvChange"_s, &ce1125AInvChange),
                              El(u"ce1125AInvChangeExpl"_s, &ce1125AInvChangeExpl)}),
             Table(u"FORM1125ASEC263A$"_s, u"io1125ASec263a"_s, &io1125ASec263a, u"so1125ASec263a"_s,
                   &so1125ASec263a, {Col(u"Description"_s), Col(u"Amount"_s)}),
             Table(u"FORM1125AOTHCOSTS$"_s, u"io1125AOthCosts"_s, &io1125AOthCosts, u"so1125AOthCosts"_s,
                   &so1125AOthCosts, {Col(u"Description"_s), Col(u"Amount"_s)}),
             Table(u"OFFICERS$"_s, u"io1125E"_s, &io1125E, u"so1125E"_s, &so1125E,
                   {Col(u"Name"_s), Col(u"SSN"_s), Col(u"TimePct"_s), Col(u"CommonPct"_s), Col(u"PreferredPct"_s),
                    Col(u"Compensation"_s)}),
             FedRecords::Rec(u"FORM1125EMISC$"_s, u"io1125EMisc"_s, &io1125EMisc,
                             {El(u"ce1125ELine3"_s, &ce1125ELine3)})}),
        FedRecords::Loose({El(u"ce1125ALine4"_s, &ce1125ALine4), El(u"ce1125ALine5"_s, &ce1125ALine5),
                           El(u"ce1125ALine6"_s, &ce1125ALine6), El(u"ce1125ACOGS"_s, &ce1125ACOGS),
                           El(u"ce1125ETotalReceipts"_s, &ce1125ETotalReceipts),
                           El(u"ce1125ELine2"_s, &ce1125ELine2), El(u"ce1125ELine4"_s, &ce1125ELine4)}),
    });
    // These lists come after Build, which was handed the addresses of the so... sources they wrap.
    cs1125ASec263a = std::make_unique<TclcSimple>(so1125ASec263a);
    cs1125AOthCosts = std::make_unique<TclcSimple>(so1125AOthCosts);
    cs1125E = std::make_unique<TclcSimple>(so1125E, u"Compensation"_s);
    // Registration comes last, once every member above is set up.
    FedRecords::Register(Dm1125A, this);
}

TDm1125A::~TDm1125A() { FedRecords::Unregister(Dm1125A, this); }

namespace {

// An itemized line: the list's total once a row holds an amount, the line
// as entered otherwise (the entry itself is never touched).
void ItemizedLine(TclcSimple& list, const ICalcElement* entered, ICalcElement* line)
{
    // Totals are recalculated first so GetTotal reflects the current rows. For example, rows of
    // 100 and 50 give a line of 150, while with no amounts an entered 200 is copied.
    list.CalcTotals();
    const QString total = list.GetTotal();
    line->SetText(!total.isEmpty() ? total : TFigure::Of(entered).Text());
}

}  // namespace

const QStringList& TDm1125A::OfficerColumns()
{
    static const QStringList columns{u"Name"_s,      u"SSN"_s,          u"TimePct"_s,
                                     u"CommonPct"_s, u"PreferredPct"_s, u"Compensation"_s};
    return columns;
}

const QStringList& TDm1125A::OfficerCaptions()
{
    static const QStringList captions{u"(a) Name of officer"_s,
                                      u"(b) Social security number"_s,
                                      u"(c) Percent of time devoted to business"_s,
                                      u"(d) Percent of common stock owned"_s,
                                      u"(e) Percent of preferred stock owned"_s,
                                      u"(f) Amount of compensation"_s};
    return captions;
}

QString TDm1125A::OfficerEntryProblem(int row, const QString& column, const QString& entry)
{
    const QString text = entry.trimmed();
    // A column not in OfficerColumns gives -1 here and is not checked. A blank entry is not
    // checked either.
    const qsizetype index = OfficerColumns().indexOf(column);
    if (text.isEmpty() || index < 0)
        return {};
    // The row is zero-based, so row 0 reads "officer 1". The caption is picked by the same index
    // because both lists share one order.
    const QString field = u"Form 1125-E, officer %1, %2"_s.arg(row + 1).arg(OfficerCaptions().at(index));
    const auto refused = [&](const QString& why) { return u"%1: \"%2\" %3"_s.arg(field, text, why); };
    if (column == u"SSN") {
        // Written with or without its dashes; nothing else may stand in it.
        QString digits = text;
        // Only dashes are dropped, so "123-45-6789" becomes nine digits and passes. Spaces or an
        // eight-digit entry are refused.
        digits.remove(u'-');
        const bool allDigits = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c.isDigit(); });
        if (!allDigits || digits.size() != 9)
            return refused(u"is not a social security number; enter its 9 digits"_s);
        return {};
    }
    // This covers TimePct, CommonPct and PreferredPct. Both 0 and 100 pass, while "100.5", "-1" or
    // "50%" are refused.
    if (column.endsWith(u"Pct")) {
        bool number = false;
        const double percent = text.toDouble(&number);
        if (!number || percent < 0 || percent > 100)
            return refused(u"is not a percentage; enter a number from 0 to 100"_s);
        return {};
    }
    // Zero passes. Name, and any column not caught above, falls through with no problem.
    if (column == u"Compensation") {
        bool number = false;
        const double amount = text.toDouble(&number);
        if (!number || amount < 0)
            return refused(u"is not an amount of compensation; enter a figure that is not negative"_s);
    }
    return {};
}

void TDm1125A::Calc1125A()
{
    ItemizedLine(*cs1125ASec263a, ce1125ASec263A, ce1125ALine4);
    ItemizedLine(*cs1125AOthCosts, ce1125AOtherCosts, ce1125ALine5);
    const TFigure line6 = TFigure::Sum({ce1125AInvBegin, ce1125APurchases, ce1125ALabor, ce1125ALine4, ce1125ALine5});
    SetFigure(ce1125ALine6, line6);
    TFigure line8 = line6;
    line8.Subtract(ce1125AInvEnd);
    SetFigure(ce1125ACOGS, line8);

    cs1125E->CalcTotals();
    ce1125ELine2->SetText(cs1125E->GetTotal());
    TFigure line4 = TFigure::Of(ce1125ELine2);
    line4.Subtract(ce1125ELine3);
    SetFigure(ce1125ELine4, line4);
}

void TDm1125A::CalculateAllSchedules(QObject* sender)
{
    // Each list recalculates only if the sender calls for it, and always before Calc1125A reads
    // its total.
    cs1125ASec263a->RecalcIfNeeded(sender);
    cs1125AOthCosts->RecalcIfNeeded(sender);
    cs1125E->RecalcIfNeeded(sender);
    Calc1125A();
}

void TDm1125A::Rollover()
{
    FedRecords::RefuseKeptAsRead(*this, {io1125A, io1125EMisc}, u"Form 1125-A"_s, u"inventory"_s);
    // The ending inventory is read now, because EmptyRecord below wipes it.
    const QString ending = ce1125AInvEnd->Text();
    std::vector<std::pair<TCalcElement*, QString>> kept;
    // Only non-empty answers are saved, so blank ones stay blank after the record is emptied.
    for (TCalcElement* answer : {ce1125AMethodCost, ce1125AMethodLowerCost, ce1125AMethodOther, ce1125AMethodOtherDesc,
                                 ce1125AMethodOtherExpl, ce1125AMethodNonIncidental, ce1125AMethodAFS,
                                 ce1125AMethodNonAFS, ce1125ASec263ARules})
        if (!answer->Text().isEmpty())
            kept.emplace_back(answer, answer->Text());
    // This year's ending inventory becomes next year's beginning inventory; an ending of 300 opens
    // at 300.
    if (!ending.isEmpty())
        kept.emplace_back(ce1125AInvBegin, ending);
    FedRecords::EmptyRecord(io1125A);
    for (const auto& [element, text] : kept)
        element->SetText(text);
    // The record is flagged only when something was written back into it.
    if (!kept.empty())
        io1125A->MarkModified();
    FedRecords::EmptyRecord(io1125ASec263a);
    FedRecords::EmptyRecord(io1125AOthCosts);
    FedRecords::EmptyRecord(io1125EMisc);
    // Officers carry forward with their name, SSN and percentages. Only Compensation is cleared,
    // and only if there are rows.
    if (so1125E->RowCount() > 0) {
        so1125E->ClearColumns({u"Compensation"_s});
        io1125E->MarkModified();
    }
    // Recomputing keeps the derived lines in step with the emptied and carried data.
    Calc1125A();
}
