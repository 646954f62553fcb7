/*
 * Builds the descriptions of two entry pages, Form 4626 and its Schedule A, as plain data:
 * sections of lines, grids and buttons, each line bound by a "Dm4626." path to an element or table
 * cell of the form's data module. Helpers in the anonymous namespace make lines marked as typed,
 * figured or answered, and spread Part I's lines over three rows of the so4626Part1 table, one row
 * per preceding year. Where the 2023 and 2024 forms differ, two sections are built, one with
 * ToYear 2023 and one with FromYear 2024, and both go into the page so the return's year picks
 * which one shows. The Schedule A section's button opens the schedule's page by the id "4626SchA"
 * that Form4626ScheduleAPage gives it.
 */
#include "host/fedforms/pages/Fm4626Page.h"

#include "host/fedforms/Dm4626.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Every path on these pages starts with the module's name, so "ce4626L1a" becomes
// "Dm4626.ce4626L1a", the form of path FindCalcPath takes.
QString Fm4626_Path(const QString& element) { return u"Dm4626."_s + element; }

// A line the preparer types: its fourth value, the flag Fm4626_Cell fills from its entered
// argument, is true.
TFedLine Fm4626_Entry(const QString& line, const QString& caption, const QString& element)
{
    return {line, caption, Fm4626_Path(element), true};
}

// A line the form figures: entered is false, so the page shows it but does not take typing.
TFedLine Fm4626_Figure(const QString& line, const QString& caption, const QString& element)
{
    return {line, caption, Fm4626_Path(element), false};
}

// An answer to a question: entered like an entry, with a fifth value set true that the other
// helpers leave at its default.
TFedLine Fm4626_Answer(const QString& line, const QString& caption, const QString& element)
{
    return {line, caption, Fm4626_Path(element), true, true};
}

// A cell of a fixed row of a table ("Dm4626.so4626Part1.L1a.#0").
TFedLine Fm4626_Cell(const QString& line, const QString& caption, const QString& table, const QString& column, int row,
              bool entered)
{
    // Example: ("1a", caption, "so4626Part1", "L1a", 2, true) gives "Dm4626.so4626Part1.L1a.#2",
    // the third preceding year's cell. Table and column fill %1 and %2 in one call, and the row
    // fills %3 in the next.
    return {line, caption, u"Dm4626.%1.%2.#%3"_s.arg(table, column).arg(row), entered};
}

struct Fm4626_TByYearLine {
    QStringView Line;
    QStringView Caption;
    QStringView Column;
    bool Entered;
};

// Part I by preceding year: one row of the page per column of the form.
void Fm4626_AddPart1Lines(TFedSection& section, std::initializer_list<Fm4626_TByYearLine> lines)
{
    static const QString Years[3] = {u"(a) first preceding year"_s, u"(b) second preceding year"_s,
                                     u"(c) third preceding year"_s};
    // Lines go out grouped by form line, three at a time in year order: 1a (a), (b), (c), then 1b
    // (a), (b), (c), and so on.
    for (const Fm4626_TByYearLine& l : lines)
        for (int row = 0; row < 3; ++row) {
            TFedLine cell = Fm4626_Cell(l.Line.toString(), l.Caption.toString() + u", "_s + Years[row],
                                        u"so4626Part1"_s, l.Column.toString(), row, l.Entered);
            // Only the "Year ended" item, column YearEnd, holds dates; every other column holds
            // amounts.
            cell.IsDate = l.Column == u"YearEnd";
            section.Lines.push_back(std::move(cell));
        }
}

// Part I's line 2c or 11b of the 2023 form, and of the 2024 form, which
// takes each year's Schedule A total and makes zero or less -0-: a section
// each, shown on a return of its form's years.
std::pair<TFedSection, TFedSection> Fm4626_AggregateShareSections(QStringView line, QStringView caption2023,
                                                                  QStringView column2023)
{
    // Both sections share this title; the ToYear and FromYear set below decide which of the two a
    // return's year shows.
    const QString title = u"Part I  Adjustments, line "_s + line.toString();
    TFedSection of2023{title, {}};
    Fm4626_AddPart1Lines(of2023, {{line, caption2023, column2023, true}});
    of2023.ToYear = 2023;
    // The 2024 form's columns derive from the 2023 name: "L2c" gives "L2cAggr", typed, and
    // "L2cAggrTaken", figured. An entry in the 2023 column stays in its own cells and is not
    // carried over.
    const QString column = column2023.toString() + u"Aggr"_s;
    const QString taken = column + u"Taken"_s;
    const QString takenCaption = u"Line %1 as the form takes it (zero or less: -0-)"_s.arg(line);
    TFedSection of2024{title, {}};
    Fm4626_AddPart1Lines(of2024, {{line,
                                   u"Aggregate pro-rata share of adjusted net income from CFCs for which the "
                                   u"corporation is a U.S. shareholder (the year's Schedule A total)",
                                   column, true},
                                  {line, takenCaption, taken, false}});
    // With no ToYear the 2024 section also serves later years; the tests show it on a 2025 return.
    of2024.FromYear = 2024;
    return {of2023, of2024};
}

// A line the 2024 form numbers otherwise than the 2023 one, under a name
// of its own beside the 2023 form's.
TFedLine Fm4626_Of2024(TFedLine line)
{
    line.Name = TFmFedForm::ControlName(line) + u"Of2024"_s;
    return line;
}

}  // namespace

TFedFormPage Form4626Page()
{
    // The questions section has no title, and its third answer has an empty line number.
    TFedSection questions{QString(),
                          {Fm4626_Answer(u"A"_s, u"Member of a controlled group treated as a single employer (sections "
                                          u"59(k)(1)(D) and 52)"_s,
                                  u"ce4626CtrlGroup"_s),
                           Fm4626_Answer(u"B"_s, u"Member of a foreign-parented multinational group (section 59(k)(2)(B))"_s,
                                  u"ce4626FPMG"_s),
                           Fm4626_Answer(QString(), u"Already determined an applicable corporation in the current or a prior "
                                             u"year (Part I is skipped)"_s,
                                  u"ce4626Applicable"_s)}};

    TFedSection part1{u"Part I  Applicable Corporation Determination"_s, {}};
    Fm4626_AddPart1Lines(part1, {{u"", u"Year ended", u"YearEnd", true},
                          {u"1a", u"Consolidated net income or loss per the AFS of the corporation", u"L1a", true},
                          {u"1b", u"AFS net income or loss of other includible entities", u"L1b", true},
                          {u"1c", u"AFS net income or loss of excludible entities", u"L1c", true},
                          {u"1d", u"Adjustment for certain consolidating entries", u"L1d", true},
                          {u"1f", u"AFS net income or loss of all entities in the test group", u"L1f", false},
                          {u"2a", u"Financial statements covering different tax years", u"L2a", true},
                          {u"2b", u"Corporations not included on the consolidated return", u"L2b", true}});

    const auto [part1Line2c, part1Line2cOf2024] =
        Fm4626_AggregateShareSections(u"2c", u"Pro-rata share of income from controlled foreign corporations", u"L2c");
    TFedSection part1Lines2dTo11a{u"Part I  Lines 2d to 11a"_s, {}};
    Fm4626_AddPart1Lines(part1Lines2dTo11a, {{u"2d", u"Amounts not effectively connected to a U.S. trade or business", u"L2d", true},
                          {u"2e", u"Certain taxes", u"L2e", true},
                          {u"2f", u"Patronage dividends and per-unit retain allocations", u"L2f", true},
                          {u"2g", u"Alaska native corporations", u"L2g", true},
                          {u"2h", u"Certain credits", u"L2h", true},
                          {u"2i", u"Mortgage servicing income", u"L2i", true},
                          {u"2j", u"Tax-exempt entities", u"L2j", true},
                          {u"2k", u"Depreciation", u"L2k", true},
                          {u"2l", u"Qualified wireless spectrum", u"L2l", true},
                          {u"2m", u"Covered transactions", u"L2m", true},
                          {u"2n", u"Adjustments related to bankruptcy and insolvency", u"L2n", true},
                          {u"2o", u"Certain insurance company adjustments", u"L2o", true},
                          {u"2z", u"Other adjustments", u"L2z", true},
                          {u"4", u"Total adjustments", u"L4", false},
                          {u"5", u"AFSI", u"L5", false}});
    part1Lines2dTo11a.Lines.push_back(
        Fm4626_Figure(u"6"_s, u"AFSI of the three preceding tax years"_s, u"ce4626P1L6"_s));
    part1Lines2dTo11a.Lines.push_back(Fm4626_Figure(u"7"_s, u"3-year average annual AFSI"_s, u"ce4626P1L7"_s));
    part1Lines2dTo11a.Lines.push_back(
        Fm4626_Entry(u"7"_s, u"3-year average annual AFSI as figured by the preparer"_s, u"ce4626P1L7Ovr"_s));
    Fm4626_AddPart1Lines(part1Lines2dTo11a,
                         {{u"10b", u"Aggregation differences", u"L10b", true},
                          {u"10c", u"Total AFSI for the $100 million test before adjustments", u"L10c", false},
                          {u"11a", u"Income not effectively connected to a U.S. trade or business", u"L11a", true}});

    const auto [part1Line11b, part1Line11bOf2024] = Fm4626_AggregateShareSections(
        u"11b", u"Pro-rata share of CFC net income described in section 56A(c)(3)", u"L11b");

    TFedSection part1Lines12To16{u"Part I  Lines 12 to 15"_s, {}};
    Fm4626_AddPart1Lines(part1Lines12To16, {{u"12", u"Total adjustments", u"L12", false},
                                            {u"13", u"Total AFSI for the $100 million test", u"L13", false}});
    part1Lines12To16.Lines.push_back(Fm4626_Figure(u"14"_s, u"AFSI of the three preceding tax years for the $100 million test"_s,
                                 u"ce4626P1L14"_s));
    part1Lines12To16.Lines.push_back(
        Fm4626_Figure(u"15"_s, u"3-year average annual AFSI for the $100 million test"_s, u"ce4626P1L15"_s));
    part1Lines12To16.Lines.push_back(Fm4626_Entry(u"15"_s, u"3-year average annual AFSI for the $100 million test as figured by the "
                                         u"preparer"_s,
                                u"ce4626P1L15Ovr"_s));

    TFedSection part2{u"Part II  Corporate Alternative Minimum Tax"_s,
                      {Fm4626_Entry(u"1a"_s, u"Consolidated net income or loss per the AFS of the corporation"_s, u"ce4626L1a"_s),
                       Fm4626_Entry(u"1b"_s, u"AFS net income or loss of other includible entities"_s, u"ce4626L1b"_s),
                       Fm4626_Entry(u"1c"_s, u"AFS net income or loss of excludible entities"_s, u"ce4626L1c"_s),
                       Fm4626_Entry(u"1d"_s, u"Adjustment for certain consolidating entries"_s, u"ce4626L1d"_s),
                       Fm4626_Figure(u"1f"_s, u"AFS net income or loss before adjustments"_s, u"ce4626L1f"_s),
                       Fm4626_Entry(u"2a"_s, u"Financial statements covering different tax years"_s, u"ce4626L2a"_s),
                       Fm4626_Entry(u"2c"_s, u"Corporations not included on the consolidated return"_s, u"ce4626L2c"_s),
                       Fm4626_Entry(u"2d"_s, u"Distributive share of adjusted financial statement income of partnerships"_s,
                             u"ce4626L2d"_s),
                       Fm4626_Entry(u"2e"_s, u"Pro-rata share of net income from controlled foreign corporations"_s,
                             u"ce4626L2e"_s),
                       Fm4626_Figure(u"2e"_s, u"Line 2e as the form takes it (2024 on: Part VI, Section II, line 3 "
                                             u"unless typed above)"_s,
                              u"ce4626L2eTaken"_s),
                       Fm4626_Entry(u"2f"_s, u"Amounts not effectively connected to a U.S. trade or business"_s, u"ce4626L2f"_s),
                       Fm4626_Figure(u"2g"_s, u"Certain taxes (Part III, line 7)"_s, u"ce4626L2g"_s),
                       Fm4626_Entry(u"2h"_s, u"Patronage dividends and per-unit retain allocations"_s, u"ce4626L2h"_s),
                       Fm4626_Entry(u"2i"_s, u"Alaska native corporations"_s, u"ce4626L2i"_s),
                       Fm4626_Entry(u"2j"_s, u"Certain credits"_s, u"ce4626L2j"_s),
                       Fm4626_Entry(u"2k"_s, u"Mortgage servicing income"_s, u"ce4626L2k"_s),
                       Fm4626_Entry(u"2l"_s, u"Covered benefit plans described in section 56A(c)(11)(B)"_s, u"ce4626L2l"_s),
                       Fm4626_Entry(u"2m"_s, u"Tax-exempt entities"_s, u"ce4626L2m"_s),
                       Fm4626_Entry(u"2n"_s, u"Depreciation"_s, u"ce4626L2n"_s),
                       Fm4626_Entry(u"2o"_s, u"Qualified wireless spectrum"_s, u"ce4626L2o"_s),
                       Fm4626_Entry(u"2p"_s, u"Covered transactions"_s, u"ce4626L2p"_s),
                       Fm4626_Entry(u"2q"_s, u"Adjustments related to bankruptcy and insolvency"_s, u"ce4626L2q"_s),
                       Fm4626_Entry(u"2r"_s, u"Certain insurance company adjustments"_s, u"ce4626L2r"_s),
                       Fm4626_Entry(u"2z"_s, u"Other adjustments"_s, u"ce4626L2z"_s),
                       Fm4626_Figure(u"3"_s, u"Total adjustments"_s, u"ce4626L3"_s),
                       Fm4626_Figure(u"4"_s, u"AFSI before financial statement net operating loss carryover"_s, u"ce4626L4"_s),
                       Fm4626_Entry(u"5"_s, u"Financial statement net operating loss (FSNOL)"_s, u"ce4626L5"_s),
                       Fm4626_Figure(u"6"_s, u"AFSI"_s, u"ce4626L6"_s),
                       Fm4626_Figure(u"7"_s, u"Line 6 times 15%"_s, u"ce4626L7"_s),
                       Fm4626_Figure(u"8"_s, u"CAMT foreign tax credit (Part IV, Section I, line 6)"_s, u"ce4626L8"_s),
                       Fm4626_Figure(u"9"_s, u"Tentative minimum tax"_s, u"ce4626L9"_s),
                       Fm4626_Entry(u"9"_s, u"Tentative minimum tax as figured by the preparer"_s, u"ce4626TentMinTax"_s),
                       Fm4626_Figure(u"10"_s, u"Regular tax liability"_s, u"ce4626RegTax"_s),
                       Fm4626_Figure(u"11"_s, u"Base erosion minimum tax"_s, u"ce4626BEAT"_s),
                       Fm4626_Figure(u"12"_s, u"Lines 10 and 11"_s, u"ce4626L12"_s),
                       Fm4626_Figure(u"13"_s, u"Corporate alternative minimum tax"_s, u"ce4626Tax"_s)}};

    TFedSection part3{u"Part III  Adjustment for Certain Taxes Under Section 56A(c)(5)"_s,
                      {Fm4626_Entry(u"1"_s, u"Current income tax provision - Foreign"_s, u"ce4626P3L1"_s),
                       Fm4626_Entry(u"2"_s, u"Current income tax provision - Federal"_s, u"ce4626P3L2"_s),
                       Fm4626_Entry(u"3"_s, u"Deferred income tax provision - Foreign"_s, u"ce4626P3L3"_s),
                       Fm4626_Entry(u"4"_s, u"Deferred income tax provision - Federal"_s, u"ce4626P3L4"_s),
                       Fm4626_Entry(u"5"_s, u"Income taxes included in equity method investment income"_s, u"ce4626P3L5"_s),
                       Fm4626_Entry(u"6z"_s, u"Income taxes in other places"_s, u"ce4626P3L6z"_s),
                       Fm4626_Figure(u"7"_s, u"Total"_s, u"ce4626P3L7"_s)}};

    TFedSection section1{u"Part IV  Section I - AMT Foreign Tax Credit"_s,
                         {Fm4626_Entry(u"1a"_s, u"Total foreign taxes paid or accrued (Form 1118, Schedule B, Part I, column "
                                         u"2(j))"_s,
                                u"ce4626P4L1a"_s)},
                         {{Fm4626_Path(u"so4626FTCAdj"_s),
                           {u"Description"_s, u"Amount"_s},
                           {u"Adjustment (lines 1b to 1g)"_s, u"Amount"_s},
                           u"adjustment"_s}}};
    // Lines 2 and 3a carry the same numbers on both forms; the 2024 form
    // put line 3b "Other" before the carryover and renumbered the rest.
    TFedSection section1Line2{u"Part IV  Section I - lines 2 and 3a"_s,
                              {Fm4626_Figure(u"2"_s, u"Total domestic corporation AMT foreign income taxes"_s,
                                             u"ce4626P4L2"_s),
                               Fm4626_Figure(u"3a"_s, u"Pro-rata share of CFC AMT foreign income taxes (Section II)"_s,
                                             u"ce4626P4L3a"_s)}};
    TFedSection section1Line3{
        u"Part IV  Section I - lines 3b to 6"_s,
        {Fm4626_Figure(u"3b"_s, u"Carryover of excess foreign taxes (Section III, line 4)"_s, u"ce4626P4L3b"_s),
         Fm4626_Figure(u"3c"_s, u"Total CFC AMT foreign income taxes"_s, u"ce4626P4L3c"_s),
         Fm4626_Entry(u"3e"_s, u"Pro-rata share of CFC net income described in section 56A(c)(3)"_s,
                      u"ce4626P4L3e"_s),
         Fm4626_Figure(u"3f"_s, u"CFC AMT foreign tax credit limitation"_s, u"ce4626P4L3f"_s),
         Fm4626_Figure(u"3g"_s, u"Allowable CFC AMT foreign income taxes"_s, u"ce4626P4L3g"_s),
         Fm4626_Figure(u"6"_s, u"Total AMT foreign income taxes"_s, u"ce4626P4L6"_s)}};
    // Shown only up to 2023, so on a later return only section1Line3Of2024 lists these elements.
    section1Line3.ToYear = 2023;

    TFedSection section2{u"Part IV  Section II - Allowable CFC AMT Foreign Income Taxes"_s, {}};
    // Columns and captions are built in step: each caption sits at the same index as its column.
    QStringList cfcColumns = {u"Name"_s, u"EIN"_s, u"Income"_s, u"Taxes"_s};
    QStringList cfcCaptions = {u"(a) Name of CFC"_s, u"(b) EIN or reference ID"_s, u"(c) CFC income"_s,
                               u"(d) Foreign taxes allowed"_s};
    // Seven adjustment columns, letters e through k. Example: k = 2 gives 'g', heading element
    // ce4626CFCAdjDescG, column CFCAdjColumns()[2] and caption "(g) Adjustment".
    for (int k = 0; k < 7; ++k) {
        const QChar letter(char16_t(u'e' + k));
        // Each adjustment column's heading is a typed line of its own; toUpper gives the element
        // suffixes E to K.
        TFedLine heading = Fm4626_Entry(QString(), u"Heading of adjustment column (%1)"_s.arg(letter),
                                 u"ce4626CFCAdjDesc"_s + letter.toUpper());
        // The heading holds text, not an amount.
        heading.IsText = true;
        section2.Lines.push_back(heading);
        // Indexed by k, so CFCAdjColumns must give at least seven names.
        cfcColumns << TDm4626::CFCAdjColumns()[k];
        cfcCaptions << u"(%1) Adjustment"_s.arg(letter);
    }
    // Pct comes last, making twelve columns: four fixed ones, seven adjustments and the share.
    cfcColumns << u"Pct"_s;
    cfcCaptions << u"(m) Pro-rata share %"_s;
    section2.Grids.push_back({Fm4626_Path(u"so4626CFC"_s), cfcColumns, cfcCaptions, u"CFC"_s});

    TFedSection section3{u"Part IV  Section III - AMT Foreign Tax Credit Carryover for CFCs"_s, {}};
    // Indexed 0 to 5 below, so CarryoverYearColumns must give at least six names; index 0 is the
    // 5th preceding year and index 5 the current one, as yearNames reads.
    const QStringList years = TDm4626::CarryoverYearColumns();
    const QString yearNames[6] = {u"(i) 5th preceding"_s, u"(ii) 4th preceding"_s, u"(iii) 3rd preceding"_s,
                                  u"(iv) 2nd preceding"_s, u"(v) 1st preceding"_s, u"(vi) current"_s};
    // Pushes one cell of so4626Cyov's row `row` for each listed column index, with the year's name
    // appended to the caption. It captures section3 by reference, so lines go in call order.
    const auto byYear = [&](const QString& line, const QString& caption, int row, std::initializer_list<int> columns,
                            bool entered) {
        for (int column : columns)
            section3.Lines.push_back(Fm4626_Cell(line, caption + u", "_s + yearNames[column], u"so4626Cyov"_s,
                                          years[column], row, entered));
    };
    byYear(u"1"_s, u"Foreign tax carryover from the prior tax year"_s, TDm4626::CyovLine1, {0, 1, 2, 3, 4}, true);
    section3.Lines.push_back(Fm4626_Cell(u"4"_s, u"Adjusted foreign tax carryover from prior tax year, total"_s,
                                  u"so4626Cyov"_s, u"Total"_s, TDm4626::CyovLine4, false));
    byYear(u"5"_s, u"Foreign tax carryover used in current tax year"_s, TDm4626::CyovLine5, {0, 1, 2, 3, 4}, true);
    // Only index 0, the 5th preceding year, is listed for expiry.
    byYear(u"6"_s, u"Foreign tax carryover expired and unused in current tax year"_s, TDm4626::CyovLine6, {0}, true);
    // Only the current year, index 5: one cell, path "Dm4626.so4626Cyov.<years[5]>.#<CyovLine7>",
    // caption ending ", (vi) current".
    byYear(u"7"_s, u"Foreign tax carryover generated in current tax year"_s, TDm4626::CyovLine7, {5}, true);
    byYear(u"8"_s, u"Foreign tax carryover to the following tax year"_s, TDm4626::CyovLine8, {0, 1, 2, 3, 4, 5}, false);
    // The adjustment grid has columns for the five prior years, Y5 to Y1, with no current year;
    // captions (i) to (v) line up with them.
    section3.Grids.push_back({Fm4626_Path(u"so4626CyovAdj"_s),
                              {u"Description"_s, u"Y5"_s, u"Y4"_s, u"Y3"_s, u"Y2"_s, u"Y1"_s},
                              {u"Adjustment to line 1 (lines 2a to 2g)"_s, u"(i)"_s, u"(ii)"_s, u"(iii)"_s, u"(iv)"_s,
                               u"(v)"_s},
                              u"adjustment"_s});

    // Line 3f takes Part VI line 3 unless the preparer typed it.
    TFedSection section1Line3Of2024{
        u"Part IV  Section I - lines 3b to 6"_s,
        {Fm4626_Entry(u"3b"_s, u"Other allowable CFC CAMT foreign income taxes"_s, u"ce4626P4L3bOther"_s),
         Fm4626_Of2024(Fm4626_Figure(u"3c"_s, u"Carryover of excess foreign taxes (Section III, line 4)"_s,
                                     u"ce4626P4L3b"_s)),
         Fm4626_Of2024(Fm4626_Figure(u"3d"_s, u"Total CFC CAMT foreign income taxes"_s, u"ce4626P4L3c"_s)),
         Fm4626_Of2024(Fm4626_Entry(u"3f"_s, u"Aggregate pro-rata share of adjusted net income from CFCs as figured "
                                             u"by the preparer"_s,
                                    u"ce4626P4L3e"_s)),
         Fm4626_Figure(u"3f"_s, u"Aggregate pro-rata share of adjusted net income from CFCs (Part VI, Section II, "
                                u"line 3)"_s,
                       u"ce4626P4ProRataTaken"_s),
         Fm4626_Of2024(Fm4626_Figure(u"3g"_s, u"CFC CAMT FTC limitation"_s, u"ce4626P4L3f"_s)),
         Fm4626_Of2024(Fm4626_Figure(u"3h"_s, u"Allowable CFC CAMT foreign income taxes"_s, u"ce4626P4L3g"_s)),
         Fm4626_Of2024(Fm4626_Figure(u"6"_s, u"Total CAMT foreign income taxes"_s, u"ce4626P4L6"_s))}};
    // Shown from 2024 on, the counterpart of section1Line3's ToYear 2023.
    section1Line3Of2024.FromYear = 2024;

    TFedSection part5{u"Part V  Members of a Controlled Group and FPMG Members"_s, {}};
    // Part V is only a grid: six columns, each caption at its column's index.
    part5.Grids.push_back({Fm4626_Path(u"so4626Members"_s),
                           {u"Name"_s, u"EIN"_s, u"Group59k1D"_s, u"Group59k2B"_s, u"ReturnEIN"_s, u"Income"_s},
                           {u"(a) Name of member"_s, u"(b) EIN"_s, u"(c) 59(k)(1)(D) group"_s, u"(d) 59(k)(2)(B) group"_s,
                            u"(e) EIN/FTIN of the U.S. return"_s, u"(f) Financial statement income/(loss)"_s},
                           u"member"_s});

    TFedSection part6{u"Part VI  Aggregate Pro-Rata Share of Adjusted Net Income or Loss of CFCs Described in "
                      u"Section 56A(c)(3)"_s,
                      {Fm4626_Figure(u"1"_s, u"Aggregate pro-rata share of CFCs' adjusted net income or (loss) "
                                            u"(Schedule A total)"_s,
                                     u"ce4626P6L1"_s),
                       Fm4626_Entry(u"1"_s, u"Aggregate pro-rata share as figured by the preparer"_s,
                                    u"ce4626P6L1Ovr"_s),
                       Fm4626_Entry(u"2"_s, u"Available section 56A(c)(3)(B) negative adjustment from preceding year"_s,
                                    u"ce4626P6L2"_s),
                       Fm4626_Figure(u"3"_s, u"Aggregate pro-rata share taking the negative adjustment into account "
                                            u"(to Part II, line 2e, and Part IV, Section I, line 3f)"_s,
                                     u"ce4626P6L3"_s),
                       Fm4626_Figure(u"4"_s, u"Section 56A(c)(3)(B) negative adjustment to carry over to succeeding "
                                            u"year"_s,
                                     u"ce4626P6L4"_s)}};
    // From 2024 on only; the tests show it hidden on a 2023 return.
    part6.FromYear = 2024;

    // Schedule A is a form of its own from 2024: its page, reached from here.
    TFedSection scheduleA{u"Schedule A (Form 4626)"_s,
                          {Fm4626_Figure(u"31"_s, u"Total pro-rata share of adjusted net income or (loss) of the CFCs"_s,
                                         u"ce4626SchATotProRata"_s)},
                          {},
                          {{u"bb4626SchA"_s, u"Schedule A (Form 4626)"_s, [] { OpenFedDetailPage(u"4626SchA"_s); }}}};
    scheduleA.FromYear = 2024;

    // The first name is the class the attached form info reports and the last the one FindClass
    // makes the page by, as the tests use them. The sections list in display order.
    return {u"TFmFed4626"_s,
            u"4626"_s,
            u"Form 4626"_s,
            u"Form 4626 - Alternative Minimum Tax - Corporations"_s,
            {questions, part1, part1Line2c, part1Line2cOf2024, part1Lines2dTo11a, part1Line11b, part1Line11bOf2024,
             part1Lines12To16, part2, part3, section1, section1Line2, section1Line3, section1Line3Of2024, section2,
             section3, part5, part6, scheduleA},
            u"TFm4626"_s};
}

// Schedule A's page: one section with the corporations' grid, then a section of totals.
TFedFormPage Form4626ScheduleAPage()
{
    TFedSection corporations{u"Pro-Rata Share of Adjusted Net Income or Loss of CFCs Described in Section 56A(c)(3)"_s,
                             {}};
    // Eight captions, two of them "(b)" for the EIN and the reference ID as separate columns; they
    // must line up one to one with SchAColumns, as the eight Types below must.
    TFedGrid grid{Fm4626_Path(u"so4626SchA"_s),
                  TDm4626::SchAColumns(),
                  {u"(a) Name of controlled foreign corporation (CFC)"_s, u"(b) EIN of the CFC"_s,
                   u"(b) Reference ID number of the CFC (without an EIN)"_s,
                   u"(c) Country of incorporation (country code)"_s,
                   u"(d) CFC current year net income or (loss)"_s, u"(e) Section 56A(c)(3) adjustments"_s,
                   u"(f) Combine column (d) and column (e)"_s,
                   u"(i) Pro-rata share of adjusted net income or (loss) of the CFC, described in section "
                   u"56A(c)(3)"_s},
                  u"CFC"_s};
    // One type per column: text for name, EIN, reference ID and country, real amounts for columns
    // (d) to (i).
    grid.Types = {ftGeneral, ftGeneral, ftGeneral, ftGeneral, ftReal, ftReal, ftReal, ftReal};
    grid.Figured = {u"AdjNet"_s};
    // Takes the row, the column name and the entry, and returns a message to show or an empty
    // QString to accept; the row is not used.
    grid.Check = [](int, const QString& column, const QString& entry) {
        // Only Country is checked, and a blank entry passes. The trimmed entry must be exactly two
        // ASCII letters in either case: " us " passes, "USA" and "U1" fail.
        if (column == u"Country" && !entry.trimmed().isEmpty() &&
            !QRegularExpression(u"^[A-Za-z]{2}$"_s).match(entry.trimmed()).hasMatch())
            return u"Schedule A, column (c): enter the two-letter country code"_s;
        return QString();
    };
    // The grid is moved only once its types, figured column and check are set.
    corporations.Grids.push_back(std::move(grid));
    TFedSection total{u"Line 31  Total"_s,
                      {Fm4626_Figure(u"31"_s, u"Column (d), total"_s, u"ce4626SchATotNet"_s),
                       Fm4626_Figure(u"31"_s, u"Column (e), total"_s, u"ce4626SchATotAdj"_s),
                       Fm4626_Figure(u"31"_s, u"Column (f), total"_s, u"ce4626SchATotAdjNet"_s),
                       Fm4626_Figure(u"31"_s, u"Column (i), total"_s, u"ce4626SchATotProRata"_s)}};
    // The tests make this page by its first name, TFmFed4626SchA; the id "4626SchA" is what the
    // 4626 page's button opens.
    return {u"TFmFed4626SchA"_s,
            u"4626SchA"_s,
            u"Schedule A (Form 4626)"_s,
            u"Schedule A (Form 4626) - Pro-Rata Share of Adjusted Net Income or Loss of CFCs"_s,
            {corporations, total}};
}
