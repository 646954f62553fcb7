/*
 * Tests of the asset and general diagnostics, run against the real data module of a 2024
 * calendar-year client. TDiagBed builds the engine context and a TAssetDiagnostics that writes to
 * the module's diagnostics table, then reads an asset's findings back as plain lines. Desk and
 * BookRow build the asset's cells and each book's cells from fully entered defaults, which a
 * case's changes replace or extend. Check gives every case a fresh bed, so no asset or finding
 * carries over from one case to the next. Each expected list is compared in full and in order, so
 * a missing, extra or reordered finding fails the case.
 */
#include "modules/depreciation/engine/clZazDiag.h"

#include "modules/depreciation/engine/DmDCalc_fixture.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clTang.h"

#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A 2024 calendar-year client on the real data module, with the engine's
// context over it and the asset findings going to its diagnostics table.
struct TDiagBed : TDClcTestBed {
    // The options go into the data module first, then the "Office" group is added, and only then
    // is the client initialized. The table test expects group index "0" and group name "Office" on
    // every row, which both come from this group.
    explicit TDiagBed(TCells options = {}) : TDClcTestBed(2024)
    {
        // Each option is an element and value pair, such as ceKeepAMT set to "Y" to keep the AMT
        // book.
        for (const auto& [element, value] : options)
            Set(element, value);
        // G keeps the index of the only group the bed creates, and every asset in these tests is
        // added to it.
        G = AddGroup({{u"Description"_s, u"Office"_s}});
        Ctx.InitializeClient();
    }
    // Findings of a stored asset, without the blank separator lines.
    QStringList Findings(int g, int a)
    {
        // GetCurrent writes each finding followed by an empty line. Three findings therefore come
        // back as six lines, which is what the table test checks.
        QStringList lines;
        Diag.GetCurrent(g, a, lines);
        // Dropping the empty separator lines lets the expected lists hold only the messages
        // themselves.
        lines.removeAll(QString());
        return lines;
    }
    // Reads one cell of a row in soAssetDiag by column name. A column the table does not have
    // would leave a null item to dereference.
    QString DiagCell(int row, QStringView column) { return Dm.soAssetDiag->GetSchItem(row, column)->Text(); }

    // Ctx is declared before Diag, and members are built in declaration order, so Diag always
    // receives an already constructed context.
    TZazContext Ctx{Dm.Host.Zaz, TZazDataLink(*Dm.CalcLayer)};
    // Diag's findings go to Dm.soAssetDiag, the same table DiagCell and the table test read from.
    TAssetDiagnostics Diag{Ctx, Dm.soAssetDiag};
    int G = 0;
};

// A desk bought this year, fully entered: nothing to report.
TCells Desk(TCells changes = {})
{
    // The defaults describe a personal-property desk acquired in the bed's own year, which must
    // produce no finding. The first regular-book case depends on that.
    TCells cells = {{u"Description"_s, u"Desk"_s}, {u"DateAcq"_s, u"03/15/24"_s}, {u"AssetType"_s, u"P"_s}};
    // A change whose name already exists replaces the default cell, and a new name is appended.
    // For example, {"DateAcq", ""} blanks the date, while {"Sold", "10/01/24"} adds a sale date.
    for (const auto& change : changes) {
        auto at = std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.first == change.first; });
        if (at != cells.end())
            at->second = change.second;
        else
            cells.push_back(change);
    }
    return cells;
}

// Every book starts with a cost of 10000, method M and a life of 7, and the changes are merged the
// same way Desk merges them.
TCells BookRow(const QString& letter, TCells changes = {})
{
    TCells cells = {{u"Book"_s, letter}, {u"Cost"_s, u"10000"_s}, {u"Method"_s, u"M"_s}, {u"Life"_s, u"7"_s}};
    for (const auto& change : changes) {
        auto at = std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.first == change.first; });
        if (at != cells.end())
            at->second = change.second;
        else
            cells.push_back(change);
    }
    return cells;
}

// One asset case: a trace name, the asset's cells, one cell list per book, and the findings
// expected in order.
struct TCase {
    const char* Name;
    TCells Asset;
    std::vector<TCells> Books;
    QStringList Expected;
};

// The options are applied to every case's bed. A case needs them when it looks at a book that is
// kept only through an option.
void Check(const TCase* begin, const TCase* end, TCells options = {})
{
    for (const TCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->Name);
        // A new bed per case keeps earlier assets and table rows out of the next case.
        TDiagBed bed(options);
        // AddAsset returns the asset's index within the group, which Findings then reads back.
        const int a = bed.AddAsset(bed.G, c->Asset, c->Books);
        EXPECT_EQ(bed.Findings(bed.G, a), c->Expected);
    }
}

// The method codes appear in messages inside double quotes, so the constants carry the quote
// characters too.
const QString kQ3 = u"\"3\""_s;
const QString kQ2 = u"\"2\""_s;

TEST(TAssetDiagnostics, RegularBookFindings)
{
    // A few cases worth tracing. With no date and no type, only the two missing-entry messages
    // appear, even though life 40 is entered. "More depreciation than cost": prior 9000 plus
    // current 1001 gives 10001, which is above the cost of 10000. "Salvage counts against cost":
    // prior 9000 is above 10000 minus 1001, that is 8999. A business use of 50 is reported and
    // 50.5 is not, so the rule is "50 percent or less". An earlier year's asset with an allowance
    // of 10000 and no prior depreciation is not reported.
    const TCase cases[] = {
        {"fully entered", Desk(), {BookRow(u"F"_s)}, {}},
        {"no date and no type: nothing that depends on them",
         Desk({{u"DateAcq"_s, u""_s}, {u"AssetType"_s, u""_s}}), {BookRow(u"F"_s, {{u"Life"_s, u"40"_s}})},
         {u"Date Acquired not entered"_s, u"Asset Type not entered"_s}},
        {"real property with Section 179", Desk({{u"AssetType"_s, u"R"_s}}),
         {BookRow(u"F"_s, {{u"Method"_s, u"3"_s}, {u"Life"_s, u"39"_s}, {u"Sec179"_s, u"1000"_s}})},
         {u"Real property asset reflects a Section 179 deduction"_s}},
        {"real property not on method 3", Desk({{u"AssetType"_s, u"R"_s}}),
         {BookRow(u"F"_s, {{u"Life"_s, u"39"_s}})}, {u"Regular Method for Real property should be Method "_s + kQ3}},
        {"listed property used half for business",
         Desk({{u"AssetType"_s, u"A"_s}, {u"PercentBusOvr"_s, u"50"_s}}), {BookRow(u"F"_s, {{u"Life"_s, u"5"_s}})},
         {u"Regular Method for Listed property which has a business usage of less than or equal to 50% should be "
          u"depreciated using Method "_s + kQ3,
          u"Property with less than or equal to 50% business use should be depreciated under the appropriate "
          u"straight line method (3/O) in regular tax column"_s}},
        {"15-year property on 200%", Desk(), {BookRow(u"F"_s, {{u"Life"_s, u"15"_s}})},
         {u"If 15 or 20 year class life, regular tax method should be "_s + kQ2}},
        {"no method", Desk(), {BookRow(u"F"_s, {{u"Method"_s, u""_s}})},
         {u"Method not entered in regular tax column"_s}},
        {"not depreciated, as land is entered", Desk(), {BookRow(u"F"_s, {{u"Method"_s, u"N"_s}})}, {}},
        {"no cost", Desk(), {BookRow(u"F"_s, {{u"Cost"_s, u""_s}})}, {u"Cost not entered or zero cost in regular tax"_s}},
        {"no life", Desk(), {BookRow(u"F"_s, {{u"Life"_s, u""_s}})}, {u"Life not entered in regular tax"_s}},
        {"forced depreciation", Desk(), {BookRow(u"F"_s, {{u"ZazOvr"_s, u"500"_s}})},
         {u"Asset has forced entry in regular tax column"_s}},
        {"this year's asset with prior depreciation", Desk(), {BookRow(u"F"_s, {{u"Prior"_s, u"100"_s}})},
         {u"Current Acquisition cannot have prior depreciation in regular tax column"_s}},
        {"sold the year it was bought, with Section 179", Desk({{u"Sold"_s, u"10/01/24"_s}}),
         {BookRow(u"F"_s, {{u"Sec179"_s, u"1000"_s}})},
         {u"Section 179 should be empty in regular tax column. A disposal which was acquired in the current year does "
          u"not qualify as a Section 179 asset"_s}},
        {"an earlier year's asset without prior depreciation", Desk({{u"DateAcq"_s, u"03/15/20"_s}}),
         {BookRow(u"F"_s)}, {u"Prior year acquisition has no prior depreciation in regular tax book"_s}},
        {"an earlier year's asset with its special allowance", Desk({{u"DateAcq"_s, u"03/15/20"_s}}),
         {BookRow(u"F"_s, {{u"SpecAllowance"_s, u"10000"_s}})}, {}},
        {"an earlier year's asset sold before this year", Desk({{u"DateAcq"_s, u"03/15/20"_s}, {u"Sold"_s, u"06/30/23"_s}}),
         {BookRow(u"F"_s)}, {}},
        {"more depreciation than cost", Desk({{u"DateAcq"_s, u"03/15/20"_s}}),
         {BookRow(u"F"_s, {{u"Prior"_s, u"9000"_s}, {u"Zaz0"_s, u"1001"_s}})},
         {u"Asset's total accumulated depreciation is greater than its cost in regular tax column (Prior Deprec + Sec 179 "
          u"+ Current Deprec > Cost - Salvage Value)"_s}},
        {"salvage counts against cost", Desk({{u"DateAcq"_s, u"03/15/20"_s}}),
         {BookRow(u"F"_s, {{u"Method"_s, u"M"_s}, {u"Prior"_s, u"9000"_s}, {u"Salvage"_s, u"1001"_s}})},
         {u"Asset's total accumulated depreciation is greater than its cost in regular tax column (Prior Deprec + Sec 179 "
          u"+ Current Deprec > Cost - Salvage Value)"_s}},
        {"before 1981 on MACRS", Desk({{u"DateAcq"_s, u"06/01/79"_s}}), {BookRow(u"F"_s, {{u"Prior"_s, u"9000"_s}})},
         {u"Pre 1981 methods (DB5S) not used in regular tax column when acquisition date is before 1981"_s}},
        {"in the ACRS years on MACRS", Desk({{u"DateAcq"_s, u"06/01/84"_s}}), {BookRow(u"F"_s, {{u"Prior"_s, u"9000"_s}})},
         {u"ACRS method (AO) not used in regular tax column when acquisition date is within ACRS period"_s}},
        {"in the MACRS years on straight line", Desk(), {BookRow(u"F"_s, {{u"Method"_s, u"S"_s}})},
         {u"MACRS method (M23) not used in regular tax column when acquisition date is within MACRS period"_s}},
        {"amortization on 200%", Desk({{u"AssetType"_s, u"M"_s}}), {BookRow(u"F"_s, {{u"Life"_s, u"15"_s}})},
         {u"Method for Amortization in regular tax column is not straight line"_s,
          u"Amortization code section not entered"_s}},
        {"amortization with its code", Desk({{u"AssetType"_s, u"M"_s}, {u"AmortCode"_s, u"197"_s}}),
         {BookRow(u"F"_s, {{u"Method"_s, u"S"_s}, {u"Life"_s, u"15"_s}})}, {}},
        {"software on 200% over 5 years with Section 179", Desk({{u"AssetType"_s, u"C"_s}}),
         {BookRow(u"F"_s, {{u"Life"_s, u"5"_s}, {u"Sec179"_s, u"1000"_s}})},
         {u"Method for Amortization in regular tax column is not straight line"_s,
          u"Amortization should not claim Section 179"_s, u"Computer software should use straight line method"_s,
          u"Computer software should have a 3 year life"_s}},
        {"a truck over 7 years", Desk({{u"AssetType"_s, u"T"_s}}), {BookRow(u"F"_s)},
         {u"Auto's life is not 5 in regular tax column"_s}},
        {"a building of 1995 over 31.5 years", Desk({{u"AssetType"_s, u"R"_s}, {u"DateAcq"_s, u"06/01/95"_s}}),
         {BookRow(u"F"_s, {{u"Method"_s, u"3"_s}, {u"Life"_s, u"31"_s}, {u"Prior"_s, u"5000"_s}})},
         {u"Life should be 27 or 39 after 01/01/94 in regular tax column"_s}},
        {"a building of 1990 over 40 years", Desk({{u"AssetType"_s, u"R"_s}, {u"DateAcq"_s, u"06/01/90"_s}}),
         {BookRow(u"F"_s, {{u"Method"_s, u"3"_s}, {u"Life"_s, u"40"_s}, {u"Prior"_s, u"5000"_s}})},
         {u"Life should be 27, 31, or 39 between 01/01/87 and 12/31/93 in regular tax column"_s}},
        {"a building of 1982 over 18 years", Desk({{u"AssetType"_s, u"R"_s}, {u"DateAcq"_s, u"06/01/82"_s}}),
         {BookRow(u"F"_s, {{u"Method"_s, u"A"_s}, {u"Life"_s, u"18"_s}, {u"Prior"_s, u"10000"_s}})},
         {u"Real property acquired after 12/31/80 and before 03/16/84 should have a life of 15 in regular tax column"_s}},
        {"a building of 1985 over 18 years", Desk({{u"AssetType"_s, u"R"_s}, {u"DateAcq"_s, u"06/01/85"_s}}),
         {BookRow(u"F"_s, {{u"Method"_s, u"A"_s}, {u"Life"_s, u"18"_s}, {u"Prior"_s, u"10000"_s}})},
         {u"Real property acquired after 05/08/85 and before 01/01/87 should have a life of 19 in regular tax column"_s}},
        {"low-income housing over 19 years", Desk({{u"AssetType"_s, u"L"_s}, {u"DateAcq"_s, u"06/01/85"_s}}),
         {BookRow(u"F"_s, {{u"Method"_s, u"A"_s}, {u"Life"_s, u"19"_s}, {u"Prior"_s, u"10000"_s}})},
         {u"Low income housing should have life of 15 in regular tax column"_s}},
        {"half business use", Desk({{u"PercentBusOvr"_s, u"50"_s}}), {BookRow(u"F"_s)},
         {u"Property with less than or equal to 50% business use should be depreciated under the appropriate "
          u"straight line method (3/O) in regular tax column"_s}},
        {"just over half business use", Desk({{u"PercentBusOvr"_s, u"50.5"_s}}), {BookRow(u"F"_s)}, {}},
    };
    // No keep options are set, so only the regular book "F" of each case is checked.
    Check(std::begin(cases), std::end(cases));
}

TEST(TAssetDiagnostics, FindingsOfTheOtherBooks)
{
    // Keeps all five other books, so AMT, ACE, internal, state and other are all checked alongside
    // the regular book.
    const TCells keepAll = {{u"ceKeepAMT"_s, u"Y"_s}, {u"ceKeepACE"_s, u"Y"_s}, {u"ceKeepInt"_s, u"Y"_s},
                            {u"ceKeepState"_s, u"Y"_s}, {u"ceKeepOther"_s, u"Y"_s}};
    // The books are in the order F, A, C, B, S, O, with regular, AMT and ACE changes taken as
    // arguments. ACE defaults to method 2 when no changes are given, and the internal book "B" is
    // on method 3.
    auto books = [](TCells amt, TCells ace = {}, TCells reg = {}) {
        return std::vector<TCells>{BookRow(u"F"_s, reg), BookRow(u"A"_s, amt),
                                   BookRow(u"C"_s, ace.empty() ? TCells{{u"Method"_s, u"2"_s}} : ace),
                                   BookRow(u"B"_s, {{u"Method"_s, u"3"_s}}), BookRow(u"S"_s), BookRow(u"O"_s)};
    };
    // AMT on method 2 is what a 2024 asset with regular method M needs, so it produces no AMT
    // finding.
    const TCells amt2 = {{u"Method"_s, u"2"_s}};
    // With books({}), AMT stays on M. That draws the method-2 message and also the ACE message,
    // because ACE's default method 2 then differs from AMT. The case "the other books name
    // themselves" shows the book names used in messages: "internal books", "state" and "other". In
    // the last case, the allowance of 10000 keeps the regular, AMT, ACE and internal books quiet,
    // while the state and other books are still reported.
    const TCase cases[] = {
        {"every book entered as it should be", Desk(), books(amt2), {}},
        {"AMT on 200% after 1998", Desk(), books({}),
         {u"For 3, 5, 7 and 10 property acquired after 1998, if regular tax method is \"M\" then AMT Method should be "
          u"Method "_s + kQ2,
          u"ACE method should be same as AMT method for assets acquired after 12/31/93"_s}},
        {"AMT on 200% for 15-year property", Desk(),
         books({{u"Life"_s, u"15"_s}}, {{u"Method"_s, u"M"_s}, {u"Life"_s, u"15"_s}}, {{u"Life"_s, u"15"_s}}),
         {u"If 15 or 20 year class life, regular tax method should be "_s + kQ2,
          u"For MACRS property acquired after 1998, if regular tax method is \"M\" then AMT Method should be Method "_s +
              kQ2}},
        {"AMT differs from a regular 150%", Desk(), books({{u"Method"_s, u"3"_s}}, {{u"Method"_s, u"3"_s}},
                                                           {{u"Method"_s, u"2"_s}}),
         {u"AMT method should be same as regular tax method for assets acquired after 12/31/98"_s}},
        {"AMT cost differs", Desk(), books({{u"Method"_s, u"2"_s}, {u"Cost"_s, u"9000"_s}}),
         {u"AMT cost differs from regular cost"_s}},
        {"AMT life differs", Desk(), books({{u"Method"_s, u"2"_s}, {u"Life"_s, u"5"_s}}, {{u"Method"_s, u"2"_s}, {u"Life"_s, u"5"_s}}),
         {u"AMT Life should be same as regular tax life for assets acquired after 12/31/98"_s}},
        {"AMT of an asset of 1997 on straight line",
         Desk({{u"DateAcq"_s, u"03/15/97"_s}}),
         std::vector<TCells>{BookRow(u"F"_s, {{u"Prior"_s, u"9000"_s}}),
                             BookRow(u"A"_s, {{u"Method"_s, u"3"_s}, {u"Prior"_s, u"9000"_s}}),
                             BookRow(u"C"_s, {{u"Method"_s, u"3"_s}, {u"Prior"_s, u"9000"_s}}),
                             BookRow(u"B"_s, {{u"Method"_s, u"3"_s}, {u"Prior"_s, u"9000"_s}}),
                             BookRow(u"S"_s, {{u"Prior"_s, u"9000"_s}}), BookRow(u"O"_s, {{u"Prior"_s, u"9000"_s}})},
         {u"AMT Method for personal property acquired before 1999 should be Method "_s + kQ2}},
        {"ACE life differs from AMT", Desk(), books(amt2, {{u"Method"_s, u"2"_s}, {u"Life"_s, u"10"_s}}),
         {u"ACE Life should be same as AMT life for assets acquired after 12/31/93"_s}},
        {"the other books name themselves", Desk(),
         std::vector<TCells>{BookRow(u"F"_s), BookRow(u"A"_s, {{u"Method"_s, u"2"_s}}),
                             BookRow(u"C"_s, {{u"Method"_s, u"2"_s}}), BookRow(u"B"_s, {{u"Cost"_s, u""_s}}),
                             BookRow(u"S"_s, {{u"Life"_s, u""_s}}), BookRow(u"O"_s, {{u"ZazOvr"_s, u"1"_s}})},
         {u"Cost not entered or zero cost in internal books"_s, u"Life not entered in state"_s,
          u"Asset has forced entry in other column"_s}},
        {"state and other books need no prior depreciation when the allowance was taken",
         Desk({{u"DateAcq"_s, u"03/15/20"_s}}),
         std::vector<TCells>{BookRow(u"F"_s, {{u"SpecAllowance"_s, u"10000"_s}}),
                             BookRow(u"A"_s, {{u"Method"_s, u"2"_s}, {u"SpecAllowance"_s, u"10000"_s}}),
                             BookRow(u"C"_s, {{u"Method"_s, u"2"_s}, {u"SpecAllowance"_s, u"10000"_s}}),
                             BookRow(u"B"_s, {{u"SpecAllowance"_s, u"10000"_s}}),
                             BookRow(u"S"_s, {{u"SpecAllowance"_s, u"10000"_s}}),
                             BookRow(u"O"_s, {{u"SpecAllowance"_s, u"10000"_s}})},
         {u"Prior year acquisition has no prior depreciation in state book"_s,
          u"Prior year acquisition has no prior depreciation in other book"_s}},
    };
    Check(std::begin(cases), std::end(cases), keepAll);
}

// A corporation has no AMT adjustment for property placed in service after
// 09/27/2017: its AMT and ACE books follow the regular one and no method or
// life is asked of them. An individual's are, and so are a corporation's
// for older property.
TEST(TAssetDiagnostics, AmtMethodAndLifeAreAskedOnlyWhereTheAdjustmentApplies)
{
    // Only the AMT and ACE books are kept, since only they are asked for a method and a life here.
    const TCells keepAmt = {{u"ceKeepAMT"_s, u"Y"_s}, {u"ceKeepACE"_s, u"Y"_s}};
    // A blank method and life in a book draw the "not entered" messages, but only where that
    // book's method and life are asked for.
    const TCells blank = {{u"Method"_s, u""_s}, {u"Life"_s, u""_s}};
    // These four messages appear when both AMT and ACE are asked. Otherwise the expected list is
    // empty.
    const QStringList asked = {u"Method not entered in AMT column"_s, u"Life not entered in AMT"_s,
                               u"Method not entered in ACE column"_s, u"Life not entered in ACE"_s};
    // In these cases, a corporation placed in service on 09/28/17 or later, and an exempt
    // organization, expect nothing. An individual, and a corporation placed on 09/27/17, expect
    // all four messages.
    const struct {
        const char* Name;
        QChar ClientType;
        const char16_t* Placed;
        QStringList Expected;
    } cases[] = {
        {"a corporation's desk of 2024", u'C', u"03/15/24", {}},
        {"a corporation's desk placed 09/28/2017", u'C', u"09/28/17", {}},
        {"an exempt organization's desk of 2024", u'E', u"03/15/24", {}},
        {"an individual's desk of 2024", u'I', u"03/15/24", asked},
        {"a corporation's desk placed 09/27/2017", u'C', u"09/27/17", asked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TDiagBed bed(keepAmt);
        // The client type is set on the context's host after the bed is built but before the asset
        // is added and checked.
        bed.Ctx.Host.ClientType = c.ClientType;
        const QString placed = QString::fromUtf16(c.Placed);
        // Only the 2024 date ends in "24". Any other year gets prior depreciation of 4000 in every
        // book, so that the "no prior depreciation" finding stays out of the expected lists.
        const bool thisYear = placed.endsWith(u"24");
        const TCells prior = thisYear ? TCells{} : TCells{{u"Prior"_s, u"4000"_s}};
        TCells amt = blank;
        // The AMT and ACE books get the blank method and life, plus the same prior depreciation as
        // the regular book.
        amt.insert(amt.end(), prior.begin(), prior.end());
        // ACE uses the same cells as AMT, so ACE never differs from AMT here and only the blank
        // entries can be reported.
        const int a = bed.AddAsset(bed.G, Desk({{u"DateAcq"_s, placed}}),
                                   {BookRow(u"F"_s, prior), BookRow(u"A"_s, amt), BookRow(u"C"_s, amt)});
        EXPECT_EQ(bed.Findings(bed.G, a), c.Expected);
    }
}

TEST(TAssetDiagnostics, RealPropertyLivesOfAMTAndACEFollowTheYearPlacedInService)
{
    // Regular, AMT and ACE books of a building on straight line; a building
    // of an earlier year carries its prior depreciation.
    auto building = [](const char16_t* reg, const char16_t* amt, const char16_t* ace, bool earlier) {
        // Each book is on method 3 with the given life, written as text, such as "27" for 27.5
        // years.
        auto row = [&](const QString& book, const char16_t* life) {
            TCells changes = {{u"Method"_s, u"3"_s}, {u"Life"_s, QString::fromUtf16(life)}};
            // An earlier year's building needs prior depreciation so that only the life findings
            // remain.
            if (earlier)
                changes.push_back({u"Prior"_s, u"5000"_s});
            return BookRow(book, changes);
        };
        return std::vector<TCells>{row(u"F"_s, reg), row(u"A"_s, amt), row(u"C"_s, ace)};
    };
    // Real property, type R, acquired on the given date.
    const auto real = [](const char16_t* date) {
        return Desk({{u"AssetType"_s, u"R"_s}, {u"DateAcq"_s, QString::fromUtf16(date)}});
    };
    const QString amtSameAsRegular = u"AMT Life should be same as regular tax life for assets acquired after 12/31/98"_s;
    const QString aceSameAsAmt = u"ACE Life should be same as AMT life for assets acquired after 12/31/93"_s;
    // Traces: a 1998 building with AMT and ACE at 40 draws nothing, while AMT at 39 draws "Life
    // for AMT should be 40" and, since ACE's 40 then differs from AMT's 39, the ACE message as
    // well. For 1992, a regular life of 31 draws nothing. An ACE life of 31 draws only "Life for
    // ACE should be 40", with no same-as-AMT message because 1992 is before 1994.
    const TCase cases[] = {
        {"nonresidential of this year over 39 years in every book", real(u"03/15/24"), building(u"39", u"39", u"39", false),
         {}},
        {"residential rental of this year over 27.5 years in every book", real(u"03/15/24"),
         building(u"27", u"27", u"27", false), {}},
        {"nonresidential of this year over 40 years for AMT", real(u"03/15/24"), building(u"39", u"40", u"40", false),
         {amtSameAsRegular}},
        {"nonresidential of this year over 40 years for ACE", real(u"03/15/24"), building(u"39", u"39", u"40", false),
         {aceSameAsAmt}},
        {"residential rental of 1999 over 40 years for AMT", real(u"01/15/99"), building(u"27", u"40", u"40", true),
         {amtSameAsRegular}},
        {"a building of 1998 over 40 years for AMT and ACE", real(u"12/15/98"), building(u"39", u"40", u"40", true), {}},
        {"a building of 1998 over 39 years for AMT", real(u"12/15/98"), building(u"39", u"39", u"40", true),
         {u"Life for AMT should be 40"_s, aceSameAsAmt}},
        {"a building of 1992 over 31.5 years for ACE", real(u"06/01/92"), building(u"31", u"40", u"31", true),
         {u"Life for ACE should be 40"_s}},
    };
    // Only AMT and ACE are kept, so every building case checks exactly three books.
    Check(std::begin(cases), std::end(cases), {{u"ceKeepAMT"_s, u"Y"_s}, {u"ceKeepACE"_s, u"Y"_s}});
}

TEST(TAssetDiagnostics, LandIsNotHeldToTheRulesOfDepreciation)
{
    // Land as it is entered: not depreciated for regular tax, an earlier
    // year's, with the other books as a preparer may leave them.
    auto land = [](TCells changes = {}) {
        // The land's changes are appended after its own date, and Desk applies them in order. For
        // example, land({{"DateAcq", ""}}) first sets 07/01/15 and then blanks it.
        TCells cells = {{u"Description"_s, u"Land at 12 Dock Rd"_s}, {u"DateAcq"_s, u"07/01/15"_s}};
        for (const auto& change : changes)
            cells.push_back(change);
        return Desk(cells);
    };
    auto books = [](TCells reg = {}) {
        // Regular land is on method N with no life. A change such as {"Cost", ""} is appended, and
        // BookRow's merge lets it replace the 95000.
        TCells regular = {{u"Cost"_s, u"95000"_s}, {u"Method"_s, u"N"_s}, {u"Life"_s, u""_s}};
        for (const auto& change : reg)
            regular.push_back(change);
        return std::vector<TCells>{BookRow(u"F"_s, regular),
                                   BookRow(u"A"_s, {{u"Cost"_s, u"95000"_s}, {u"Method"_s, u"3"_s}, {u"Life"_s, u"40"_s}}),
                                   BookRow(u"S"_s, {{u"Cost"_s, u"95000"_s}, {u"Method"_s, u""_s}, {u"Life"_s, u""_s}})};
    };
    // An earlier year's land with no prior depreciation is not reported, and neither is a state
    // book with a blank method and life. A missing regular cost draws its own message plus the AMT
    // and state cost messages, because both books keep 95000. The last case expects the state
    // message exactly as written, with two spaces before the quoted name.
    const TCase cases[] = {
        {"personal property type", land(), books(), {}},
        {"real property type", land({{u"AssetType"_s, u"R"_s}}), books(), {}},
        {"no date", land({{u"DateAcq"_s, u""_s}}), books(), {u"Date Acquired not entered"_s}},
        {"no type", land({{u"AssetType"_s, u""_s}}), books(), {u"Asset Type not entered"_s}},
        {"no cost", land(), books({{u"Cost"_s, u""_s}}),
         {u"Cost not entered or zero cost in regular tax"_s, u"AMT cost differs from regular cost"_s,
          u"State cost differs from regular cost"_s}},
        {"forced depreciation", land(), books({{u"ZazOvr"_s, u"500"_s}}),
         {u"Asset has forced entry in regular tax column"_s}},
        {"a building whose state book is not depreciated", Desk({{u"AssetType"_s, u"R"_s}}),
         std::vector<TCells>{BookRow(u"F"_s, {{u"Method"_s, u"3"_s}, {u"Life"_s, u"39"_s}}),
                             BookRow(u"A"_s, {{u"Method"_s, u"3"_s}, {u"Life"_s, u"39"_s}}),
                             BookRow(u"S"_s, {{u"Method"_s, u"N"_s}, {u"Life"_s, u"39"_s}})},
         {u"Method for state column is  \"No Depreciation\""_s}},
    };
    Check(std::begin(cases), std::end(cases), {{u"ceKeepAMT"_s, u"Y"_s}, {u"ceKeepState"_s, u"Y"_s}});
}

// AMT on M against regular 2 is reported, and the reverse is not. AMT on D against regular S is
// reported. S against M draws only the date message.
TEST(TAssetDiagnostics, ABookMayNotBeFasterThanTheOneItFollows)
{
    // Without a date the method rules of the years cannot apply, so only the
    // comparison of the books speaks.
    const TCase cases[] = {
        {"AMT 200% against regular 150%", Desk({{u"DateAcq"_s, u""_s}}),
         {BookRow(u"F"_s, {{u"Method"_s, u"2"_s}}), BookRow(u"A"_s, {{u"Method"_s, u"M"_s}})},
         {u"Date Acquired not entered"_s, u"AMT method should be less than or equal to regular tax method"_s}},
        {"AMT 150% against regular 200%", Desk({{u"DateAcq"_s, u""_s}}),
         {BookRow(u"F"_s, {{u"Method"_s, u"M"_s}}), BookRow(u"A"_s, {{u"Method"_s, u"2"_s}})},
         {u"Date Acquired not entered"_s}},
        {"AMT declining balance against regular straight line", Desk({{u"DateAcq"_s, u""_s}}),
         {BookRow(u"F"_s, {{u"Method"_s, u"S"_s}}), BookRow(u"A"_s, {{u"Method"_s, u"D"_s}})},
         {u"Date Acquired not entered"_s, u"AMT method should be less than or equal to regular tax method"_s}},
        {"different families are not compared", Desk({{u"DateAcq"_s, u""_s}}),
         {BookRow(u"F"_s, {{u"Method"_s, u"S"_s}}), BookRow(u"A"_s, {{u"Method"_s, u"M"_s}})},
         {u"Date Acquired not entered"_s}},
    };
    // Only the AMT book is kept, so the regular book is the only one AMT is compared with.
    Check(std::begin(cases), std::end(cases), {{u"ceKeepAMT"_s, u"Y"_s}});
}

TEST(TAssetDiagnostics, BusinessActivities)
{
    // ReturnOnly and ClientActivities set up the fake's answers. Each entry in Forms adds one form
    // for that activity, so {1, 1} gives activity 1 two forms. Sch, Index and Type are the asset's
    // own entries.
    struct TActivityCase {
        const char* Name;
        bool ReturnOnly;
        std::set<int> ClientActivities;
        std::vector<int> Forms;  // activities that have a form
        const char16_t* Sch;
        const char16_t* Index;
        const char16_t* Type;
        QStringList Expected;
    };
    // With two forms for activity 1, index "1" draws nothing and index "2" is reported as deleted.
    // An index that is not a number draws nothing. A truck on Form 2106 is reported, while
    // equipment there is not.
    const TActivityCase cases[] = {
        {"the return's only activity", true, {0}, {0}, u"Sch F", u"4", u"P", {}},
        {"an activity the return type does not allow", false, {1, 2}, {1, 2}, u"Sch F", u"0", u"P",
         {u"Asset has invalid business activity entered"_s}},
        {"an activity without forms", false, {1, 2}, {1}, u"Sch E", u"0", u"P",
         {u"Business activity for asset no longer in use"_s}},
        {"a form that was deleted", false, {1, 2}, {1, 1}, u"Sch C", u"2", u"P",
         {u"Business activity for asset has been deleted"_s}},
        {"the last form", false, {1, 2}, {1, 1}, u"Sch C", u"1", u"P", {}},
        {"an index that is no number", false, {1, 2}, {1}, u"Sch C", u"x", u"P", {}},
        {"the return's own entry", false, {0, 1}, {0, 1}, u"", u"3", u"P", {}},
        {"a truck on Form 2106", false, {1, 4}, {1, 4}, u"2106", u"0", u"T",
         {u"Auto Depreciation not included on 4562.  Auto information should be entered directly on 2106"_s}},
        {"equipment on Form 2106", false, {1, 4}, {1, 4}, u"2106", u"0", u"P", {}},
    };
    for (const TActivityCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TDiagBed bed;
        // The fake stands in for the federal figures and activities, and each case fills it
        // afresh.
        TDm4562Fake federal;
        federal.ReturnOnly = c.ReturnOnly;
        federal.ClientActivities = c.ClientActivities;
        for (int activity : c.Forms)
            federal.AddForm(activity, u"Form"_s);
        // Without this, the diagnostics treat the return as the only activity, so none of the
        // activity messages could appear.
        bed.Diag.Activities = &federal;
        // A life of 5 keeps the truck case from also drawing "Auto's life is not 5", which a life
        // of 7 does in the regular-book test.
        const TCells books = BookRow(u"F"_s, {{u"Life"_s, u"5"_s}});
        const int a = bed.AddAsset(bed.G,
                                   Desk({{u"Sch4562"_s, QString::fromUtf16(c.Sch)},
                                         {u"Index4562"_s, QString::fromUtf16(c.Index)},
                                         {u"AssetType"_s, QString::fromUtf16(c.Type)}}),
                                   {books});
        EXPECT_EQ(bed.Findings(bed.G, a), c.Expected);
    }
}

TEST(TAssetDiagnostics, TangibleLocation)
{
    // The fake host offers only the FL program. Its locations come from Files, its data file
    // counts as archived, and it returns an empty state setting.
    struct THost final : ITangHost {
        std::vector<TTangHostLocation> Files;
        bool HasProgram(int program) override { return program == TangProgramFL; }
        std::vector<TTangHostLocation> Locations(int) override { return Files; }
        bool ClientDataFileInArchive(int) override { return true; }
        QString StateSetting() override { return {}; }
        bool KeepWhichTang() override { return false; }
    };
    struct TLocCase {
        int Locations;
        const char16_t* TangLoc;
        bool Invalid;
    };
    // With two locations, "FL1" and "2" pass, while "3", an empty entry and the name "Main" are
    // reported. With one location, neither an empty entry nor "9" is reported.
    const TLocCase cases[] = {{2, u"FL1", false}, {2, u"2", false}, {2, u"3", true}, {2, u"", true},
                              {2, u"Main", true}, {1, u"", false},  {1, u"9", false}};
    for (const TLocCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.TangLoc).toStdString() + " of " + std::to_string(c.Locations));
        TDiagBed bed;
        THost host;
        // Locations are numbered from 1 as text, and the first one is named "Main".
        for (int i = 1; i <= c.Locations; ++i)
            host.Files.push_back({i == 1 ? u"Main"_s : u"Annex"_s, QString::number(i)});
        TTangProgram tang(host);
        // The tangible program reads its locations according to the data module's ceWhichTang
        // before the checks use them.
        tang.ReadTangibleLocations(bed.Dm.ceWhichTang);
        // The location list belongs to tang, which lives until the end of this iteration and so
        // outlasts the check made through Findings.
        bed.Diag.Locations = &tang.Loc();
        const int a = bed.AddAsset(bed.G, Desk({{u"TangLoc"_s, QString::fromUtf16(c.TangLoc)}}), {BookRow(u"F"_s)});
        EXPECT_EQ(bed.Findings(bed.G, a),
                  c.Invalid ? QStringList{u"Tangible location number is invalid"_s} : QStringList{});
        // A location the checks cannot read is reported, never cleared.
        EXPECT_EQ(bed.AssetCell(bed.G, a, u"TangLoc"), QString::fromUtf16(c.TangLoc));
    }
}

TEST(TAssetDiagnostics, FindingsGoToTheTableWithTheirAsset)
{
    TDiagBed bed({{u"ceKeepAMT"_s, u"Y"_s}});
    // The first asset has no findings and is never passed to GenerateDiagnostics, so every table
    // row belongs to the second asset.
    bed.AddAsset(bed.G, Desk(), {BookRow(u"F"_s), BookRow(u"A"_s, {{u"Method"_s, u"2"_s}})});
    // Expected findings: the Section 179 of 5 on real property in the regular book, the AMT cost
    // of 9000 against 10000, and the AMT life of 40 against 39.
    const int a = bed.AddAsset(bed.G, Desk({{u"Description"_s, u"Real estate"_s}, {u"AssetType"_s, u"R"_s}}),
                               {BookRow(u"F"_s, {{u"Method"_s, u"3"_s}, {u"Life"_s, u"39"_s}, {u"Sec179"_s, u"5"_s}}),
                                BookRow(u"A"_s, {{u"Method"_s, u"3"_s}, {u"Life"_s, u"40"_s}, {u"Cost"_s, u"9000"_s}})});
    TCurrentAsset asset(bed.Ctx);
    asset->LoadRecord(bed.G, a);
    // The loaded asset is switched to the state book so the next check can show that
    // GenerateDiagnostics restores whichever book was current.
    asset->BookIndex = biState;
    bed.Diag.GenerateDiagnostics(bed.G, a);
    EXPECT_EQ(asset->BookIndex, biState);
    ASSERT_EQ(bed.Diag.Count(), 3);
    struct TRow {
        const char16_t* Book;
        const char16_t* Method;
        const char16_t* Life;
        const char16_t* Diagnostic;
    };
    // Book "0" is regular and "1" is AMT. Each row carries the method and life of the book where
    // the finding was made, while the asset columns repeat on every row.
    const TRow rows[] = {{u"0", u"3", u"39", u"Real property asset reflects a Section 179 deduction"},
                         {u"1", u"3", u"40", u"AMT cost differs from regular cost"},
                         {u"1", u"3", u"40", u"AMT Life should be same as regular tax life for assets acquired after 12/31/98"}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(bed.DiagCell(r, u"GroupIndex"), u"0"_s);
        EXPECT_EQ(bed.DiagCell(r, u"GroupName"), u"Office"_s);
        EXPECT_EQ(bed.DiagCell(r, u"Description"), u"Real estate"_s);
        EXPECT_EQ(bed.DiagCell(r, u"DateAcq"), u"03/15/24"_s);
        EXPECT_EQ(bed.DiagCell(r, u"AssetType"), u"R"_s);
        EXPECT_EQ(bed.DiagCell(r, u"Book"), QString::fromUtf16(rows[r].Book));
        EXPECT_EQ(bed.DiagCell(r, u"Method"), QString::fromUtf16(rows[r].Method));
        EXPECT_EQ(bed.DiagCell(r, u"Life"), QString::fromUtf16(rows[r].Life));
        EXPECT_EQ(bed.DiagCell(r, u"Diagnostic"), QString::fromUtf16(rows[r].Diagnostic));
    }

    // The asset dialog's own look leaves the table as it was.
    QStringList lines;
    // The three findings come back as six lines, a message and then its empty line each, and the
    // table still holds its three rows.
    bed.Diag.GetCurrent(bed.G, a, lines);
    EXPECT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(bed.Diag.Count(), 3);
    // The first asset has no findings, so the lines from the previous call must be cleared, not
    // kept.
    bed.Diag.GetCurrent(bed.G, 0, lines);
    EXPECT_TRUE(lines.isEmpty());
    // Clear empties the table, and Count reports its rows while the table is attached.
    bed.Diag.Clear();
    EXPECT_EQ(bed.Diag.Count(), 0);
}

TEST(TAssetDiagnostics, AGridRowIsCheckedInTheScreenBookOnly)
{
    // The screen book is AMT, so the grid row's own cost, method and life are AMT values, and the
    // Reg columns hold the regular ones.
    TDiagBed bed({{u"ceKeepAMT"_s, u"Y"_s}, {u"ceScreenBook"_s, u"A"_s}});
    TCalcSchedule& grid = *bed.Dm.soAssetGrid;
    const int row = grid.AddRow();
    // Regular M with life 15 would draw the "15 or 20 year" finding if the regular book were
    // checked. Only AMT findings are expected: cost 9000 against 10000, M instead of 2, and life 7
    // against 15.
    const TCells cells = {{u"Description"_s, u"Desk"_s}, {u"DateAcq"_s, u"03/15/24"_s}, {u"AssetType"_s, u"P"_s},
                          {u"Cost"_s, u"9000"_s},        {u"Method"_s, u"M"_s},        {u"Life"_s, u"7"_s},
                          {u"RegMeth"_s, u"M"_s},        {u"RegLife"_s, u"15"_s},      {u"RegCost"_s, u"10000"_s}};
    for (const auto& [column, value] : cells)
        grid.GetSchItem(row, column)->SetText(value);
    QStringList lines;
    bed.Diag.GetCurrent(row, lines);
    lines.removeAll(QString());
    EXPECT_EQ(lines, QStringList({u"AMT cost differs from regular cost"_s,
                                  u"For MACRS property acquired after 1998, if regular tax method is \"M\" then AMT "
                                  u"Method should be Method "_s + kQ2,
                                  u"AMT Life should be same as regular tax life for assets acquired after 12/31/98"_s}));
    // GetCurrent with a grid row writes only to the list, so the table stays empty.
    EXPECT_EQ(bed.Diag.Count(), 0);
}

TEST(TAssetDiagnostics, SortByGroupDescriptionAndBook)
{
    TDiagBed bed;
    TCalcSchedule& table = *bed.Dm.soAssetDiag;
    struct TRow {
        const char16_t* Group;
        const char16_t* Description;
        const char16_t* Book;
        const char16_t* Diagnostic;
    };
    // Groups are numbers stored as text. Descriptions differ in case, and group 2 has three desk
    // rows across books 0 and 1.
    const TRow rows[] = {{u"10", u"Desk", u"0", u"a"},  {u"2", u"desk", u"1", u"b"}, {u"2", u"Chair", u"0", u"c"},
                         {u"2", u"DESK", u"0", u"d"},   {u"2", u"desk", u"0", u"e"}, {u"1", u"Zebra", u"5", u"f"}};
    for (const TRow& r : rows) {
        const int i = table.AddRow();
        table.GetSchItem(i, u"GroupIndex")->SetText(QString::fromUtf16(r.Group));
        table.GetSchItem(i, u"Description")->SetText(QString::fromUtf16(r.Description));
        table.GetSchItem(i, u"Book")->SetText(QString::fromUtf16(r.Book));
        table.GetSchItem(i, u"Diagnostic")->SetText(QString::fromUtf16(r.Diagnostic));
    }
    // Sort, traced: group 1's "f" comes first. In group 2, "Chair" ("c") comes next, then the desk
    // rows of book 0, then book 1's "b". Group 10's "a" is last, so groups are ordered as numbers,
    // not as text.
    bed.Diag.Sort();
    QString order;
    for (int i = 0; i < table.RowCount(); ++i)
        order += table.GetSchItem(i, u"Diagnostic")->Text();
    // Group 2 before group 10; keys that differ only in case end reversed.
    EXPECT_EQ(order, u"fcedba"_s);
    // Index 3 holds "d", the "DESK" row, which comes after "e" although it was added before it.
    EXPECT_EQ(table.GetSchItem(3, u"Description")->Text(), u"DESK"_s);
}

// ------------------------------------------------------------ the general list

TEST(TGeneralDiagnostics, Form4562LinesKeptOrDropped)
{
    TDiagBed bed;
    TGeneralDiagnostics gen(bed.Ctx);
    // Each Add appends the message and then an empty line.
    gen.Add(u"Mid-Quarter Convention: ..."_s);
    gen.Add(u"Form 4562 - Line 1. ..."_s);
    gen.Add(u"MACRS depreciation ..."_s);
    gen.Add(u"Form 4562 - Line 6. ..."_s);
    // Four messages with their separators make eight lines.
    ASSERT_EQ(gen.Count(), 8);
    // The copy lets both modes run on the same eight lines.
    TGeneralDiagnostics keep = gen;
    // Keeping only the Form 4562 lines also drops every empty line.
    keep.LoadAndClear4562Diags(false);
    EXPECT_EQ(keep.slDiags(), QStringList({u"Form 4562 - Line 1. ..."_s, u"Form 4562 - Line 6. ..."_s}));
    // Dropping the Form 4562 lines leaves the empty lines that followed them. The result is six
    // lines, with two empty lines after each remaining message.
    gen.LoadAndClear4562Diags(true);
    EXPECT_EQ(gen.slDiags(), QStringList({u"Mid-Quarter Convention: ..."_s, QString(), QString(),
                                          u"MACRS depreciation ..."_s, QString(), QString()}));
}

TEST(TGeneralDiagnostics, OverridesOnForm4562)
{
    struct TCase {
        const char* Name;
        const char16_t* Element;
        const char16_t* Value;
        QChar ClientType;
        QStringList Expected;
    };
    const TCase cases[] = {
        {"nothing overridden", u"ceBrdgOvrSec179", u"", u'C', {}},
        {"line 1 as the year's limit", u"ceBrdgOvrMaxDollarLimit", u" 1220000 ", u'C', {}},
        {"line 1", u"ceBrdgOvrMaxDollarLimit", u"500000", u'C',
         {u"Form 4562 - Line 1. Maximum dollar limitation $1220000 is overridden by $500000"_s}},
        {"line 2 as calculated", u"ceBrdgOvrSec179Cost", u"48200", u'C', {}},
        {"line 2", u"ceBrdgOvrSec179Cost", u"50000", u'C',
         {u"Form 4562 - Line 2. Total cost of Sec 179 property $48200 is overridden by $50000"_s}},
        {"line 3", u"ceBrdgOvrThreshholdCost", u"2000000", u'C',
         {u"Form 4562 - Line 3. Threshhold cost of property before limitation of $3050000 is overridden by $2000000"_s}},
        {"line 6", u"ceBrdgOvrSec179", u"2000", u'C',
         {u"Form 4562 - Line 6. Sec 179 property (Elected Cost) 2500 is overridden by $2000"_s}},
        {"line 7", u"ceBrdgOvrSec179Listed", u"0", u'C',
         {u"Form 4562 - Line 7. Sec 179 listed property (Elected Cost) 1000 is overridden by $0"_s}},
        {"line 11 below the deduction", u"ceBrdgIncomeLimitation", u"1500", u'C',
         {u"Form 4562 - Line 11. Sec 179 deduction is limited by 1500 taxable income for the current year"_s}},
        {"line 11 above the deduction", u"ceBrdgIncomeLimitation", u"5000", u'C', {}},
        {"various lives of an individual", u"ceBrdgOvrSec179", u"", u'I',
         {u"Form 4562 - Various ADS/GDS lives cannot be e-filed"_s,
          u"Form 4562 - Various ADS/GDS lives cannot be e-filed"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TDiagBed bed;
        // The client type decides whether the various-lives messages can appear at all.
        bed.Ctx.Host.ClientType = c.ClientType;
        TDm4562Fake federal;
        // The fake's figures are what each override and the income limitation are compared
        // against.
        federal.TotalCost = 48200;
        federal.Line6 = u"2500"_s;
        federal.Line7 = u"1000"_s;
        federal.BeforeIncomeLimit = 3500;
        // Consulting and Rentals carry VAR lives, while Retail's only life is 7.
        federal.AddForm(1, u"Consulting"_s, {{u"GDS5YrLife"_s, u"VAR"_s}});
        federal.AddForm(1, u"Retail"_s, {{u"GDS7YrLife"_s, u"7"_s}});
        federal.AddForm(2, u"Rentals"_s, {{u"GDSNonResLife"_s, u"VAR"_s}, {u"ADSClassLife"_s, u"VAR"_s}});
        federal.ClientActivities = {1, 2, 3};
        // The override is written straight into the Form 4562 element the case names. An empty
        // value leaves the element unset.
        FindCalcPath(u"Dm4562."_s + QString::fromUtf16(c.Element))->SetText(QString::fromUtf16(c.Value));

        TZazDiagnostics diags(bed.Ctx, bed.Dm.soAssetDiag);
        diags.AssetDiag.Activities = &federal;
        // Activities alone are not enough: without Figures, Generate4562Diags adds nothing.
        diags.Generate4562Diags();
        EXPECT_TRUE(diags.GenDiag.slDiags().isEmpty());
        diags.Figures = &federal;
        // With Figures set, the same call now reports the overrides and the various lives.
        diags.Generate4562Diags();
        QStringList lines = diags.GenDiag.slDiags();
        // The expected lists leave out the empty line that follows each message.
        lines.removeAll(QString());
        EXPECT_EQ(lines, c.Expected);
    }
}

}  // namespace
