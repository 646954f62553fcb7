/*
 * Builds the Schedule D page for the two reconciliations, revenue in Part XI and expenses in Part
 * XII, plus Part XIII. One row builder makes both parts from a TReconciliation that holds a part's
 * captions, its thirteen edits and elements in line order, and the keys of its two Other notes.
 * The constructor gives TSchDPage four notes, one for each Other line, and their keys are the ones
 * the builder's indicators show. Typed amounts sit in the left column and results in the right,
 * lined up once the page is built. The return's own total is read from the calculation module and
 * followed by the amount needed to balance.
 */
#include "modules/exempt/pages/Fm990SchDPart11_13.h"

#include "host/runtime/forms/PageDef.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/Fm990Part8_19.h"

#include <QLabel>

#include <array>
#include <functional>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const TVelmoClass RegisteredFm990SchDPart11_13(u"TFm990SchDPart11_13",
                             [](QWidget* parent) -> QWidget* { return new TFm990SchDPart11_13(parent); });

// The return's own total is read from the calculation module by prefixing DmNClc. to the element
// and is display-only. For revenue, index 11 gives SEdit38 bound to DmNClc.ceSumTotRevenue.
TControlDef Core(const QString& name, const QString& element)
{
    return SchPageParts::Money(name, u"DmNClc."_s + element).Display();
}

// Parts XI and XII run line for line alike: the audited total, what it has
// that the return lacks (2a to 2e), the difference, what the return has
// that it lacks (4a to 4c), the return's total and what still needs
// explaining. Edits and elements are listed in the lines' order.
struct TReconciliation {
    QString Line1;
    QString Line2;
    std::array<QString, 3> Lines2aTo2c;
    QString Line4;
    QString Line5;
    QString MustEqual;
    QString CoreTotal;  // the caption of the 990's own total
    QStringList Edits;  // 1, 2a-2d, 2e, 3, 4a, 4b, 4c, 5, the 990's total, balance
    // Paired with Edits by index; both need thirteen entries.
    QStringList Elements;
    QString OtherKey2d, OtherKey4b;
};

// Returns sixteen rows. Indices 0 to 4, 7 and 8 are typed entries; 5, 6, 9, 10 and 12 are results;
// 11 is the return's own total. The indicator is passed in because it belongs to the page.
std::vector<TRowDef> Reconciliation(const TReconciliation& r,
                                    const std::function<TControlDef(const QString&)>& indicator)
{
    using StatementColumns::Gap;
    // Entry makes a typed amount and result a computed one; both read Edits and Elements at the
    // same index.
    const auto entry = [&r](int i) { return SchDPages::Money(r.Edits[i], r.Elements[i]); };
    const auto result = [&r](int i) { return SchDPages::Result(r.Edits[i], r.Elements[i]); };
    return {
        Row(r.Line1, {Gap(), entry(0)}),
        Note(r.Line2),
        Row(r.Lines2aTo2c[0], {entry(1)}),
        Row(r.Lines2aTo2c[1], {entry(2)}),
        Row(r.Lines2aTo2c[2], {entry(3)}),
        Row(u" d Other (Describe in Part XIII)"_s, {entry(4), Gap(), indicator(r.OtherKey2d)}),
        Row(u" e Add lines 2a through 2d"_s, {Gap(), result(5)}),
        Row(u"3  Subtract line 2e from line 1"_s, {Gap(), result(6)}),
        Note(r.Line4),
        Row(u" a Investment expenses not on Form 990, Part VIII, line 7b"_s, {entry(7)}),
        Row(u" b Other (Describe in Part XIII)"_s, {entry(8), Gap(), indicator(r.OtherKey4b)}),
        Row(u" c Add lines 4a and 4b"_s, {Gap(), result(9)}),
        Row(r.Line5, {Gap(), result(10)}),
        Note(r.MustEqual),
        Row(r.CoreTotal, {Gap(), Core(r.Edits[11], r.Elements[11])}),
        Row(u"   Needed to Balance:"_s, {Gap(), result(12)}),
    };
}

}  // namespace

TFm990SchDPart11_13::TFm990SchDPart11_13(QWidget* parent)
    : TSchDPage(parent, u"TFm990SchDPart11_13"_s, 143, 9029,
                {{u"SpeedButton3"_s, u"SEdit34"_s, u"Other on Financial stmt/not on Revenue"_s, u"SchDNotOnRevenue"_s},
                 {u"SpeedButton4"_s, u"SEdit35"_s, u"Other on Revenue/not on Financial stmt"_s, u"SchDNotOnFinan"_s},
                 {u"SpeedButton5"_s, u"SEdit36"_s, u"Other on Financial/not on Func exp"_s, u"SchDNotOnFuncExp"_s},
                 {u"SpeedButton6"_s, u"SEdit37"_s, u"Other on Func exp/not on Financial"_s, u"SchDNotOnFinan2"_s}})
{
    // Indicator is a page member, so it is wrapped here for the free builder function.
    const auto indicator = [this](const QString& key) { return Indicator(key); };
    const TReconciliation revenue{
        u"1  Revenue, gains, and other support per audited statements"_s,
        u"2  Amounts included on line 1 but not on Form 990, Part VIII, line 12:"_s,
        {u" a Net unrealized gains (losses) on investments"_s, u" b Donated services and use of facilities"_s,
         u" c Recoveries of prior year grants"_s},
        u"4  Amounts included on Form 990, Part VIII, line 12, but not on line 1:"_s,
        u"5  Total revenue. Add lines 3 and 4c"_s,
        u"   (This must equal Form 990, Part I, line 12.)"_s,
        u"   Form 990, Part 1, Line 12:"_s,
        {u"SEdit11"_s, u"SEdit12"_s, u"SEdit13"_s, u"SEdit14"_s, u"SEdit15"_s, u"SEdit16"_s, u"SEdit17"_s,
         u"SEdit18"_s, u"SEdit19"_s, u"SEdit20"_s, u"SEdit21"_s, u"SEdit38"_s, u"SEdit39"_s},
        {u"ceD12TotRevGain"_s, u"ceD12UnrealizedGains"_s, u"ceD12DonatdSvc"_s, u"ceD12RecovPrGrant"_s,
         u"ceD12Other"_s, u"ceD12RecnRevAudtSum1"_s, u"ceD12RecnRevAudtDiff1"_s, u"ceD12InvestExpense"_s,
         u"ceD12Other2"_s, u"ceD12RecnRevAudtSum2"_s, u"ceD12RecnRevAudtDiff2"_s, u"ceSumTotRevenue"_s,
         u"ceD12BalanceAmt"_s},
        u"SchDNotOnRevenue"_s, u"SchDNotOnFinan"_s};
    // The same thirteen-line layout as revenue, with expense captions and elements, and SEdit40
    // bound to ceSumTotExp as the return's total.
    const TReconciliation expenses{
        u"1  Total expenses and losses per audited statements"_s,
        u"2  Amounts included on line 1 but not on Form 990, Part IX, line 25:"_s,
        {u" a Donated services and use of facilities"_s, u" b Prior year adjustments"_s,
         u" c Losses reported on Form 990, Part IX, line 25"_s},
        u"4  Amounts included on Form 990, Part IX, line 25, but not on line 1:"_s,
        u"5  Total expenses. Add lines 3 and 4c"_s,
        u"   (This must equal Form 990, Part I, line 18.)"_s,
        u"   Form 990, Part 1, Line 18:"_s,
        {u"SEdit22"_s, u"SEdit23"_s, u"SEdit24"_s, u"SEdit25"_s, u"SEdit26"_s, u"SEdit27"_s, u"SEdit28"_s,
         u"SEdit29"_s, u"SEdit30"_s, u"SEdit31"_s, u"SEdit32"_s, u"SEdit40"_s, u"SEdit41"_s},
        {u"ceD13TotExpensLoss"_s, u"ceD13DoantedSvcFac"_s, u"ceD13PriorYrAdj"_s, u"ceD13LossRetd"_s,
         u"ceD13Other"_s, u"ceD13RecnExpAudtSum1"_s, u"ceD13RecnExpAudtDiff1"_s, u"ceD13InvestExpense"_s,
         u"ceD13Other2"_s, u"ceD13RecnExpAudtSum2"_s, u"ceD13RecnExpAudtDiff2"_s, u"ceSumTotExp"_s,
         u"ceD13BalanceAmt"_s},
        u"SchDNotOnFuncExp"_s, u"SchDNotOnFinan2"_s};
    BuildPage(this, Page(u"Schedule D (Form 990)    Supplemental Financial Statements"_s, {
        Section(u"Part XI  Reconciliation of Revenue per Audited Financial Statements With Revenue per Return"_s,
                [&] {
                    // Only Part XI starts with the year row; Part XII takes the builder's rows as
                    // they are.
                    std::vector<TRowDef> rows{YearRow()};
                    for (TRowDef& row : Reconciliation(revenue, indicator))
                        rows.push_back(std::move(row));
                    return rows;
                }()),
        Section(u"Part XII  Reconciliation of Expenses per Audited Financial Statements With Expenses per Return"_s,
                Reconciliation(expenses, indicator)),
        Section(u"Part XIII  Supplemental Information"_s, {Supplemental()}),
    }));
    // Aligns the two columns of both reconciliations after the build has made their cells.
    StatementColumns::LineUp(this);
}

void TFm990SchDPart11_13::Recalculate(QObject*)
{
    // Skipped when no calculation module exists; otherwise the whole return is recalculated, which
    // also refreshes the balance amounts.
    if (DmNClc)
        DmNClc->RecalcAll();
}
