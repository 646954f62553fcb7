/*
 * Describes each federal form entry page as data and builds live pages from that data. A page is a
 * list of sections. Each section holds lines bound to calculation paths and grids over calculation
 * tables. MakePages and its helpers build the pages. FedFormPages builds the full list once,
 * adding the Form 3468 parts of each year and the pages of other modules, and FindFedFormPage
 * searches it by form key. TFmFedForm turns its page into widgets through FedSectionDef and
 * AddGridRows; on each page turn it binds nested grids to the current row of their outer grid and
 * shows or hides sections by the return's year and by whether their list has rows. The remaining
 * functions attach pages to form descriptors, report whether a page holds entries, and register
 * each page's class and alias.
 */
#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/fedforms/pages/FedCreditPages.h"
#include "host/fedforms/pages/FmCorpIncomePages.h"
#include "host/fedforms/pages/FedCreditDialogs.h"
#include "host/fedforms/pages/FmDgContribCO.h"
#include "host/fedforms/pages/FmDgUsrElec.h"
#include "host/fedforms/pages/Fm3115Lists.h"
#include "host/fedforms/pages/Fm3800LineDetail.h"
#include "host/fedforms/pages/Fm4562Page.h"
#include "host/fedforms/pages/Fm4626Page.h"
#include "host/fedforms/pages/Fm8916APage.h"
#include "host/fedforms/pages/FmDgSchM3.h"

#include "host/fedforms/Dm3468.h"
#include "host/fedforms/Dm4136.h"
#include "host/fedforms/Dm6252.h"
#include "host/fedforms/Dm8824.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageDef.h"

#include <QSet>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// An entered line: the fourth member is Entered, which FedSectionDef reads to allow typing and
// FedSectionHoldsEntries reads to decide which lines it looks at.
TFedLine In(const QString& line, const QString& caption, const QString& path) { return {line, caption, path, true}; }
// A figured line: Entered is false, so FedSectionDef shows its control as display only and
// FedSectionHoldsEntries skips it.
TFedLine Out(const QString& line, const QString& caption, const QString& path) { return {line, caption, path, false}; }
// A line of the form the return carries no figure to: its number and
// caption only, so that the page reads as the form does.
TFedLine Blank(const QString& line, const QString& caption) { return {line, caption, QString(), false}; }
// A text (a registration number, a rate) in place of an amount.
TFedLine TextIn(const QString& line, const QString& caption, const QString& path)
{
    // Built on In, so the text stays an entered line; IsText makes FedSectionDef give it an edit
    // box, 12 characters wide unless Length is set.
    TFedLine text = In(line, caption, path);
    text.IsText = true;
    return text;
}

// The claimant's IRS registration number: the IRS's type takes up to 20
// capitals and digits.
TFedLine RegistrationIn(const QString& line, const QString& caption, const QString& path)
{
    TFedLine number = TextIn(line, caption, path);
    // A nonzero Length sends FedSectionDef to Edit(...).Length(20) instead of the default
    // 12-character edit.
    number.Length = 20;
    return number;
}

// An entered line with the aggregate's fifth member also set to true; the Form 2220 no-penalty
// question is built this way.
TFedLine Ask(const QString& line, const QString& caption, const QString& path)
{
    return {line, caption, path, true, true};
}

TFedLine Explain(const QString& line, const QString& caption, const QString& path)
{
    // Explanation is tested in FedSectionDef before the date and text cases, so the line always
    // gets a 60-character edit, whatever else it carries.
    TFedLine explanation = In(line, caption, path);
    explanation.Explanation = true;
    return explanation;
}

// A Form 1116 is for one category, the letter of its box (a to g), and no
// two forms are for the same one.
QString Check1116Category(int row, const QString& column, const QString& entry)
{
    // A grid cell check: an empty result accepts the entry and any other text is the message
    // shown. Only the Category column is checked, a blank entry is accepted, and nothing is
    // checked while Dm1116 is null.
    if (column != u"Category"_s || entry.trimmed().isEmpty() || !Dm1116)
        return {};
    const QString letter = entry.trimmed();
    QStringList letters;
    // The letters are gathered in category order, so first() and last() give the range for the
    // message. The index of a letter here is also its index into Categories(), which is how the
    // second message names the category.
    for (int i = 0; i < TDm1116::Categories().size(); ++i)
        letters << TDm1116::CategoryLetter(i);
    if (!letters.contains(letter))
        return u"Category: enter the letter of the category's box, %1 to %2 (\"%3\" is none)"_s.arg(
            letters.first(), letters.last(), letter);
    TCalcSchedule* forms = Dm1116->so1116;
    // Every row except the one being edited is compared after trimming, so entering the row's own
    // letter again is accepted. Example: entering a letter on row index 1 that row index 0 already
    // holds gives "form 1 is already for category …" (other + 1).
    for (int other = 0; other < forms->RowCount(); ++other)
        if (other != row && forms->GetSchItem(other, u"Category")->Text().trimmed() == letter)
            return u"Category: form %1 is already for category %2 (%3); a category takes one Form 1116"_s.arg(
                QString::number(other + 1), letter, TDm1116::Categories()[letters.indexOf(letter)]);
    return {};
}

// The lines of a list whose rows are each a form, bound to the list's
// current row, each in the section of its part (parts count from 1).
void AddRowLines(std::vector<TFedSection>& parts, const QString& table, const std::vector<TListColumn>& columns)
{
    // Each column becomes a line whose path is the table, a dot and the column name, such as
    // "Dm8824.so8824.Desc". FedRowLinesTable and FedSectionHoldsEntries read a path with exactly
    // two dots as a cell of the list's current row. A figured column becomes a display-only line.
    for (const TListColumn& c : columns) {
        TFedLine line{c.Line, c.Caption, table + u'.' + c.Name, !c.Figured};
        line.YesNo = c.Kind == TListColumn::lcYesNo;
        line.Box = c.Kind == TListColumn::lcBox;
        line.IsDate = c.Kind == TListColumn::lcDate;
        // Percent and number columns are shown as text, so FedSectionDef gives them an edit box;
        // an amount column is none of these kinds and gets an Amount control.
        line.IsText = c.Kind == TListColumn::lcText || c.Kind == TListColumn::lcPercent ||
                      c.Kind == TListColumn::lcNumber;
        // A column's Part must lie from 1 to parts.size(): Part 1 goes to parts[0].
        parts[size_t(c.Part - 1)].Lines.push_back(std::move(line));
    }
}

// Form 8824: the exchanges, one form each, and the lines of Parts I to III
// of the exchange selected in the list.
std::vector<TFedSection> Form8824Sections()
{
    // The column names, captions and types run in parallel, five each. The check is called for
    // each edited cell in the same way as Check1116Category.
    TFedGrid exchanges{u"Dm8824.so8824"_s,
                       {u"Desc"_s, u"DescRcvd"_s, u"To4797ST"_s, u"Line22"_s, u"To4797LT"_s},
                       {u"1 Description of like-kind property given up"_s,
                        u"2 Description of like-kind property received"_s,
                        u"21 Ordinary income under recapture rules"_s, u"22 Gain (figured)"_s,
                        u"22 Gain as entered, in place of the figure"_s},
                       u"exchange"_s,
                       {ftGeneral, ftGeneral, ftReal, ftReal, ftReal},
                       &TDm8824::ExchangeEntryProblem};
    // Listing Line22 in Figured makes AddGridRows set that column read-only.
    exchanges.Figured = {u"Line22"_s};
    std::vector<TFedSection> sections = {
        {u"Like-kind exchanges (one Form 8824 each)"_s, {}, {std::move(exchanges)}},
        {u"Part I  Information on the Like-Kind Exchange (the exchange selected above)"_s, {}},
        {u"Part II  Related Party Exchange Information (the exchange selected above)"_s, {}},
        {u"Part III  Realized Gain or (Loss), Recognized Gain, and Basis of Like-Kind Property Received (the "
         u"exchange selected above)"_s,
         {}},
    };
    // The three Part sections are copied out so that AddRowLines can index them from 0 by Part -
    // 1. The list section stays at index 0.
    std::vector<TFedSection> parts(sections.begin() + 1, sections.end());
    AddRowLines(parts, u"Dm8824.so8824"_s, TDm8824::ExchangeColumns());
    // The IRS's lengths: a description 250 characters, the relationship 15.
    for (TFedSection& part : parts)
        for (TFedLine& line : part.Lines)
            if (line.IsText)
                line.Length = line.CalcPath.endsWith(u"Relationship"_s) ? 15
                              : line.CalcPath.contains(u"Desc"_s)        ? 250
                                                                         : 0;
    // The filled parts are moved back over positions 1 to 3; moving them leaves the copied
    // vector's sections in a moved-from state, and it is not used again.
    std::move(parts.begin(), parts.end(), sections.begin() + 1);
    // These lines have no line number, so LabelOf shows only their captions.
    sections.push_back({u"Gain of the year from like-kind exchanges"_s,
                        {Out(QString(), u"Section 1231 gain (loss) to Form 4797, line 5"_s, u"Dm8824.ce8824To4797LT"_s),
                         Out(QString(), u"Ordinary gain (loss) to Form 4797, line 16"_s, u"Dm8824.ce8824To4797ST"_s)}});
    sections.push_back({u"Statement"_s,
                        {Explain(u"11c"_s,
                                 u"You can establish to the satisfaction of the IRS that neither the exchange nor the "
                                 u"disposition had tax avoidance as one of its principal purposes (explanation)"_s,
                                 u"Dm8824.ce8824PrincipalPurposeExpln"_s)}});
    return sections;
}

// Schedule D's sales of a part (Form 1120's or 1041's, by the module's
// prefix): line 1a (8a) as totals, the Form 8949 boxes' lines and their sum.
std::vector<TFedLine> SchDSalesLines(const QString& form, bool longTerm)
{
    // Example: form "1120" gives d = "DmSchD.ce1120D". Short-term lines then read
    // "DmSchD.ce1120D1aProceeds", "…1aCost" and "…1aGain", and the total reads
    // "DmSchD.ce1120DSTSales".
    const QString d = u"DmSchD.ce"_s + form + u'D';
    const QString a = longTerm ? u"8a"_s : u"1a"_s;
    const QString boxes = longTerm ? u"DEF"_s : u"ABC"_s;
    const QStringList lines = longTerm ? QStringList{u"8b"_s, u"9"_s, u"10"_s} : QStringList{u"1b"_s, u"2"_s, u"3"_s};
    const QString basis = u"Forms 1099-B with basis reported and no adjustments (no Form 8949): "_s;
    std::vector<TFedLine> out = {In(a, basis + u"(d) proceeds"_s, d + a + u"Proceeds"_s),
                                 In(a, basis + u"(e) cost or other basis"_s, d + a + u"Cost"_s),
                                 Out(a, u"(h) Gain or (loss)"_s, d + a + u"Gain"_s)};
    // Box and line are paired by position: A with 1b, B with 2, C with 3, or D with 8b, E with 9,
    // F with 10. Box paths such as "DmSchD.ceSchD8949BoxAGain" have no form prefix, so both
    // Schedules D show the same figures.
    for (int box = 0; box < 3; ++box)
        out.push_back(Out(lines[box], u"Form 8949 sales with box %1 checked, (h) gain or (loss)"_s.arg(boxes[box]),
                          u"DmSchD.ceSchD8949Box"_s + boxes[box] + u"Gain"_s));
    out.push_back(Out(longTerm ? u"8a-10"_s : u"1a-3"_s,
                      longTerm ? u"Long-term gain (loss) from sales and exchanges"_s
                               : u"Short-term gain (loss) from sales and exchanges"_s,
                      d + (longTerm ? u"LTSales"_s : u"STSales"_s)));
    return out;
}

// The Form 8949 sales list, under its boxes.
TFedSection Form8949Section()
{
    // Built by ListGrid, so the columns, captions, types and read-only columns all come from
    // TDm8949::SaleColumns. Both Schedule D pages include this section over the same table.
    return {u"Form 8949  Sales and Other Dispositions of Capital Assets (box A, B or C short-term, D, E or F "
            u"long-term)"_s,
            {},
            {ListGrid(u"Dm8949.so8949"_s, TDm8949::SaleColumns(), u"sale"_s, &TDm8949::SaleEntryProblem)}};
}

// The sales a file of an earlier version kept as one total a part.
TFedSection SchDSalesKept(const QString& form)
{
    const QString d = u"DmSchD.ce"_s + form + u'D';
    // The two total lines are entered lines under the same prefix as the part's own lines, such as
    // "DmSchD.ce1120DSTGain".
    TFedSection kept{u"Sales and exchanges entered as one total (list them on Form 8949 or as line 1a or 8a)"_s,
                     {In(u"1a-3"_s, u"Short-term gain (loss) entered as one total"_s, d + u"STGain"_s),
                      In(u"8a-10"_s, u"Long-term gain (loss) entered as one total"_s, d + u"LTGain"_s)}};
    // FedSectionOfTheYear never counts a KeptOnly section as of the year. ShowSectionsOfTheYear
    // therefore shows this section only while one of its totals holds an entry.
    kept.KeptOnly = true;
    return kept;
}

// Lines before a part's own: its sales, then the given lines.
std::vector<TFedLine> AfterSales(const QString& form, bool longTerm, std::vector<TFedLine> lines)
{
    // The sales lines come first, so each part lists 1a (8a), the box lines and their sum before
    // the part's numbered lines. The given lines are taken by value and moved in.
    std::vector<TFedLine> out = SchDSalesLines(form, longTerm);
    out.insert(out.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    return out;
}

// Each page lists its class name, form key, description, title and sections, and some pages add a
// further class name such as "TFm6252List". Form 3468's year parts are inserted later by
// FedFormPages.
std::vector<TFedFormPage> MakePages()
{
    return {
        {u"TFmFedSchD1120"_s, u"SchD1120"_s, u"Schedule D (Form 1120)"_s, u"Schedule D (Form 1120)"_s,
         {Form8949Section(),
          {u"Part I  Short-Term Capital Gains and Losses"_s,
           AfterSales(u"1120"_s, false,
           {Out(u"4"_s, u"Short-term gain from installment sales (Form 6252)"_s, u"DmSchD.ce1120D6252ST"_s),
            Blank(u"5"_s, u"Short-term gain (loss) from like-kind exchanges (Form 8824): through Form 4797"_s),
            In(u"6"_s, u"Unused capital loss carryover"_s, u"DmSchD.ce1120DSTCarryover"_s),
            In(QString(), u"Part of line 6 arising in the fifth year before"_s, u"DmSchD.ce1120DExpiringCarryover"_s),
            Out(u"7"_s, u"Net short-term capital gain (loss)"_s, u"DmSchD.ce1120DNetST"_s)})},
          {u"Part II  Long-Term Capital Gains and Losses"_s,
           AfterSales(u"1120"_s, true,
           {Out(u"11"_s, u"Gain from Form 4797"_s, u"DmSchD.ce1120D4797"_s),
            Out(u"12"_s, u"Long-term gain from installment sales (Form 6252)"_s, u"DmSchD.ce1120D6252LT"_s),
            Blank(u"13"_s, u"Long-term gain (loss) from like-kind exchanges (Form 8824): through Form 4797"_s),
            In(u"14"_s, u"Capital gain distributions"_s, u"DmSchD.ce1120DCapGainDist"_s),
            Out(u"15"_s, u"Net long-term capital gain (loss)"_s, u"DmSchD.ce1120DNetLT"_s)})},
          {u"Part III  Summary"_s,
           {Out(u"16"_s, u"Net short-term capital gain over net long-term capital loss"_s, u"DmSchD.ce1120DSTExcess"_s),
            Out(u"17"_s, u"Net capital gain"_s, u"DmSchD.ce1120DLTExcess"_s),
            Out(u"18"_s, u"Capital gain net income"_s, u"DmSchD.ce1120DNetCapGain"_s),
            In(QString(), u"Net capital loss carried back to the three years before"_s, u"DmSchD.ce1120DCarriedBack"_s),
            Out(QString(), u"Capital loss carryover to next year"_s, u"DmSchD.ce1120DNextCarryover"_s)}},
          SchDSalesKept(u"1120"_s)}},
        {u"TFmFedSchD1041"_s, u"SchD1041"_s, u"Schedule D (Form 1041)"_s, u"Schedule D (Form 1041)"_s,
         {Form8949Section(),
          {u"Part I  Short-Term Capital Gains and Losses"_s,
           AfterSales(u"1041"_s, false,
           {Out(u"4"_s, u"Short-term gain from installment sales (Form 6252)"_s, u"DmSchD.ce1041D6252ST"_s),
            In(u"5"_s, u"Short-term gain (loss) from Schedules K-1"_s, u"DmSchD.ce1041DSTK1"_s),
            In(u"6"_s, u"Short-term capital loss carryover"_s, u"DmSchD.ce1041DSTCarryover"_s),
            Out(u"7"_s, u"Net short-term capital gain (loss)"_s, u"DmSchD.ce1041DNetST"_s)})},
          {u"Part II  Long-Term Capital Gains and Losses"_s,
           AfterSales(u"1041"_s, true,
           {Out(u"11"_s, u"Gain from Form 4797, Part I"_s, u"DmSchD.ce1041D4797"_s),
            Out(u"11"_s, u"Long-term gain from installment sales (Form 6252)"_s, u"DmSchD.ce1041D6252LT"_s),
            In(u"12"_s, u"Long-term gain (loss) from Schedules K-1"_s, u"DmSchD.ce1041DLTK1"_s),
            In(u"13"_s, u"Capital gain distributions"_s, u"DmSchD.ce1041DCapGainDist"_s),
            In(u"15"_s, u"Long-term capital loss carryover"_s, u"DmSchD.ce1041DLTCarryover"_s),
            Out(u"16"_s, u"Net long-term capital gain (loss)"_s, u"DmSchD.ce1041DNetLT"_s)})},
          {u"Part III  Summary"_s,
           {In(u"18b"_s, u"Unrecaptured section 1250 gain"_s, u"DmSchD.ce1041DUnrecap1250"_s),
            In(u"18c"_s, u"28% rate gain"_s, u"DmSchD.ce1041D28Rate"_s),
            Out(u"19"_s, u"Net capital gain (loss)"_s, u"DmSchD.ce1041DNetGain"_s),
            Out(u"20"_s, u"Capital loss allowed this year"_s, u"DmSchD.ce1041DLossAllowed"_s)}},
          {u"Part V  Tax Computation Using Maximum Capital Gains Rates"_s,
           {Out(u"21"_s, u"Taxable income"_s, u"DmSchD.ce1041DTaxableIncome"_s),
            Out(u"23"_s, u"Qualified dividends"_s, u"DmSchD.ce1041DQualDiv"_s),
            Out(u"25"_s, u"Investment income elected (Form 4952, line 4g)"_s, u"DmSchD.ce1041DInvIntElected"_s),
            In(QString(), u"Tax from the Schedule D Tax Worksheet (with 28% rate or section 1250 gain)"_s,
               u"DmSchD.ce1041DTaxWSOvr"_s),
            Out(u"45"_s, u"Tax on all taxable income"_s, u"DmSchD.ce1041DTaxWS"_s)}},
          SchDSalesKept(u"1041"_s)}},
        {u"TFmFed4797"_s, u"4797"_s, u"Form 4797"_s, u"Form 4797 - Sales of Business Property"_s,
         {{u"Property sold"_s,
           {},
           {TFedGrid{u"Dm4797.so4797Sch"_s,
                     {u"Description"_s, u"DateAcq"_s, u"Sold"_s, u"SalesPrice"_s, u"SalesExpense"_s, u"Deprec"_s,
                      u"Cost"_s},
                     {u"(a) Description of property"_s, u"(b) Date acquired"_s, u"(c) Date sold"_s,
                      u"(d) Gross sales price"_s, u"Expense of sale"_s, u"(e) Depreciation allowed"_s,
                      u"(f) Cost or other basis"_s},
                     u"property"_s,
                     {ftGeneral, ftDate, ftDate, ftReal, ftReal, ftReal, ftReal},
                     {}, {}, {},
                     u"The property sold is entered in the depreciation program: its Form 4797 page moves the "
                     u"assets sold to this form and takes their sales prices."_s}}},
          {u"Part I  Property Held More Than 1 Year"_s,
           {Out(u"4"_s, u"Section 1231 gain from installment sales (Form 6252)"_s, u"Dm4797.ce47976252LT"_s),
            Out(u"5"_s, u"Section 1231 gain (loss) from like-kind exchanges (Form 8824)"_s, u"Dm4797.ce47978824LT"_s),
            Out(u"7"_s, u"Net section 1231 gain (loss)"_s, u"Dm4797.ce4797Sec1231Net"_s),
            In(u"8"_s, u"Nonrecaptured net section 1231 losses from prior years"_s, u"Dm4797.ce4797PriorLosses"_s),
            Out(u"9"_s, u"Net section 1231 gain after prior-year losses"_s, u"Dm4797.ce4797GainAfterLosses"_s)}},
          {u"Part II  Ordinary Gains and Losses"_s,
           {Out(u"15"_s, u"Ordinary gain from installment sales (Form 6252)"_s, u"Dm4797.ce47976252ST"_s),
            Out(u"16"_s, u"Ordinary gain (loss) from like-kind exchanges (Form 8824)"_s, u"Dm4797.ce47978824ST"_s),
            Out(u"17"_s, u"Ordinary gain (loss)"_s, u"Dm4797.ce4797OrdinaryGain"_s)}}}},
        {u"TFmFed6252"_s, u"6252"_s, u"Form 6252"_s, u"Form 6252 - Installment Sale Income"_s,
         {{u"Installment sales (one Form 6252 each)"_s,
           {},
           {{u"Dm6252.so6252"_s,
             TDm6252::SaleColumns(),
             {u"1 Description of property"_s, u"2a Date acquired"_s, u"2b Date sold"_s,
              u"3 Sold to a related party (Y/N)"_s,
              u"4 Total selling price determinable by the close of the year of sale (Y/N; 2024 on)"_s,
              u"25 Ordinary income under the recapture rules (Form 4797, line 15)"_s,
              u"26 Section 1231 gain to Form 4797, line 4"_s, u"26 Long-term capital gain to Schedule D"_s,
              u"26 Short-term capital gain to Schedule D"_s},
             u"sale"_s}}},
          {u"Gain of the year from installment sales"_s,
           {Out(QString(), u"Section 1231 gain to Form 4797, line 4"_s, u"Dm6252.ce6252To4797LT"_s),
            Out(QString(), u"Ordinary gain to Form 4797, line 15"_s, u"Dm6252.ce6252To4797ST"_s),
            Out(QString(), u"Long-term capital gain to Schedule D"_s, u"Dm6252.ce6252ToSchDLT"_s),
            Out(QString(), u"Short-term capital gain to Schedule D"_s, u"Dm6252.ce6252ToSchDST"_s)}},
          {u"Part III  Related Party Installment Sale Income"_s,
           {Explain(u"29e"_s,
                    u"It can be established to the satisfaction of the IRS that tax avoidance wasn't a principal "
                    u"purpose for either of the dispositions (explanation)"_s,
                    u"Dm6252.ce6252NotAvoidTaxExpln"_s)}}},
         u"TFm6252List"_s},
        {u"TFmFed8824"_s, u"8824"_s, u"Form 8824"_s, u"Form 8824 - Like-Kind Exchanges"_s, Form8824Sections(),
         u"TFm8824List"_s},
        {u"TFmFed4952"_s, u"4952"_s, u"Form 4952"_s, u"Form 4952 - Investment Interest Expense"_s,
         {{u"Part I  Total Investment Interest Expense"_s,
           {In(u"1"_s, u"Investment interest expense paid or accrued"_s, u"Dm4952.ce4952Line1"_s),
            In(u"2"_s, u"Disallowed investment interest expense from the prior year"_s, u"Dm4952.ce4952Line2"_s),
            Out(u"3"_s, u"Total investment interest expense"_s, u"Dm4952.ce4952Line3"_s)}},
          {u"Part II  Net Investment Income"_s,
           {In(u"4a"_s, u"Gross income from property held for investment"_s, u"Dm4952.ce4952Line4a"_s),
            In(u"4b"_s, u"Qualified dividends included on line 4a"_s, u"Dm4952.ce4952Line4b"_s),
            In(u"4d"_s, u"Net gain from the disposition of property held for investment"_s, u"Dm4952.ce4952Line4d"_s),
            In(QString(), u"Net capital gain from the disposition of property held for investment"_s,
               u"Dm4952.ce4952NetCapGain"_s),
            In(u"4g"_s, u"Qualified dividends and net capital gain elected"_s, u"Dm4952.ce4952Line4g"_s),
            In(u"5"_s, u"Investment expenses"_s, u"Dm4952.ce4952Line5"_s),
            Out(u"6"_s, u"Net investment income"_s, u"Dm4952.ce4952Line6"_s)}},
          {u"Part III  Investment Interest Expense Deduction"_s,
           {Out(u"7"_s, u"Disallowed investment interest expense carried forward"_s, u"Dm4952.ce4952Line7"_s),
            Out(u"8"_s, u"Investment interest expense deduction"_s, u"Dm4952.ce4952Line8"_s)}}},
         u"TFm4952"_s},
        {u"TFmFed8995"_s, u"8995"_s, u"Form 8995"_s, u"Form 8995 - Qualified Business Income Deduction"_s,
         {{QString(),
           {In(u"2"_s, u"Total qualified business income (loss)"_s, u"Dm8995.ce8995QBI"_s),
            In(u"3"_s, u"Qualified business net loss carryforward from the prior year"_s, u"Dm8995.ce8995QBILossCO"_s),
            In(u"6"_s, u"Qualified REIT dividends and PTP income (loss)"_s, u"Dm8995.ce8995REIT"_s),
            In(u"7"_s, u"Qualified REIT dividends and PTP loss carryforward from the prior year"_s,
               u"Dm8995.ce8995REITLossCO"_s),
            Out(u"11"_s, u"Taxable income before the qualified business income deduction"_s,
                u"Dm8995.ce8995TaxableIncome"_s),
            Out(u"12"_s, u"Net capital gain"_s, u"Dm8995.ce8995NetCapGain"_s),
            Out(u"14"_s, u"Income limitation"_s, u"Dm8995.ce8995IncomeLimit"_s),
            Out(u"15"_s, u"Qualified business income deduction"_s, u"Dm8995.ce8995Deduction"_s),
            Out(u"16"_s, u"Total qualified business (loss) carryforward"_s, u"Dm8995.ce8995QBILossNext"_s),
            Out(u"17"_s, u"Total qualified REIT dividends and PTP (loss) carryforward"_s,
                u"Dm8995.ce8995REITLossNext"_s)}}}},
        {u"TFmFed1116"_s, u"1116"_s, u"Form 1116"_s, u"Form 1116 - Foreign Tax Credit"_s,
         {{u"One Form 1116 for each category of income"_s,
           {Out(u"18"_s, u"Taxable income"_s, u"Dm1116.ce1116TaxableIncome"_s),
            Out(u"20"_s, u"Tax against which the credit is taken"_s, u"Dm1116.ce1116TotalTax"_s),
            Out(u"35"_s, u"Foreign tax credit of all the forms"_s, u"Dm1116.ce1116Credit"_s)},
           {[] {
               // The captions and types are five each, so EnteredColumns and FiguredColumns
               // together must name five columns in that order. Check1116Category stops two forms
               // from taking the same category.
               TFedGrid grid{u"Dm1116.so1116"_s,
                             TDm1116::EnteredColumns() + TDm1116::FiguredColumns(),
                             {u"Category (box a to g)"_s, u"14 Foreign taxes available for credit"_s,
                              u"15 Net foreign source taxable income"_s, u"21 Limitation"_s, u"24 Credit"_s},
                             u"form"_s,
                             {ftGeneral, ftReal, ftReal, ftReal, ftReal},
                             &Check1116Category};
               // The figured columns are read-only in the grid; only the entered ones take typing.
               grid.Figured = TDm1116::FiguredColumns();
               return grid;
           }()}}}},
        {u"TFmFed1041SchI"_s, u"1041SchI"_s, u"Schedule I (Form 1041)"_s,
         u"Schedule I (Form 1041) - Alternative Minimum Tax"_s,
         {{u"Figures of the return"_s,
           {Out(u"1"_s, u"Adjusted total income"_s, u"Dm1041SchI.ce1041SchIAdjTotalInc"_s),
            In(u"1"_s, u"Adjusted total income override"_s, u"Dm1041SchI.ce1041SchIAdjTotalIncOvr"_s),
            Out(u"2"_s, u"Taxes"_s, u"Dm1041SchI.ce1041SchITaxes"_s),
            Out(u"4"_s, u"Tax-exempt interest"_s, u"Dm1041SchI.ce1041SchIExemptInt"_s),
            Out(QString(), u"Regular tax"_s, u"Dm1041SchI.ce1041SchIRegTax"_s),
            Out(QString(), u"Foreign tax credit"_s, u"Dm1041SchI.ce1041SchIForTaxCred"_s)}},
          {u"Part III  Alternative Minimum Tax"_s,
           {In(u"52"_s, u"Tentative minimum tax"_s, u"Dm1041SchI.ce1041SchITentMinTax"_s),
            Out(u"53"_s, u"Regular tax less the foreign tax credit"_s, u"Dm1041SchI.ce1041SchIRegTaxLessFTC"_s),
            In(u"54"_s, u"Alternative minimum tax"_s, u"Dm1041SchI.ce1041SchIAMT"_s)}}}},
        {u"TFmFed3468"_s, u"3468"_s, u"Form 3468"_s, u"Form 3468 - Investment Credit"_s,
         {{u"Before 2023: one form"_s,
           {In(QString(), u"Investment credit"_s, u"Dm3468.ce3468CreditEntered"_s)},
           {},
           {},
           0,
           2022},
          {u"From 2023: one Form 3468 per facility or property"_s,
           {Out(QString(), u"Investment credit (to Form 3800)"_s, u"Dm3468.ce3468Credit"_s)},
           {[] {
               // This grid's section has FromYear 2023 and no ToYear, so it shows from 2023 on.
               // The single-form section before it has ToYear 2022 and covers the earlier years.
               TFedGrid grid{u"Dm3468.so3468"_s,
                             TDm3468::FormColumns() + QStringList{u"LinesCredit"_s},
                             {u"Description of property"_s, u"Total investment credit"_s,
                              u"Credit figured from the form's lines"_s},
                             u"form"_s,
                             {ftGeneral, ftReal, ftReal}};
               // Only LinesCredit is read-only; the description and the total credit stay open for
               // entry.
               grid.Figured = {u"LinesCredit"_s};
               return grid;
           }()},
           {},
           2023},
          {u"Certified Historic Structures"_s,
           {},
           {{u"Dm3468.so3468Buildings"_s,
             TDm3468::BuildingColumns(),
             {u"NPS project number"_s, u"NPS approval date"_s, u"Rehabilitation period begin date"_s,
              u"Rehabilitation period end date"_s, u"Adjusted basis of building"_s,
              u"Qualified rehabilitation expenditures incurred"_s, u"Prior year credit date"_s,
              u"Certified historic structure credit"_s},
             u"structure"_s}}},
          {u"Other Certified Historic Structures"_s,
           {},
           {{u"Dm3468.so3468Other"_s,
             TDm3468::OtherBuildingColumns(),
             {u"NPS project number"_s, u"NPS approval date"_s, u"Rehabilitation period begin date"_s,
              u"Rehabilitation period end date"_s, u"Adjusted basis of building"_s,
              u"Qualified rehabilitation expenditures incurred"_s, u"Prior year credit date"_s,
              u"Other certified historic structures credit"_s, u"Explanation"_s},
             u"structure"_s}}},
          {u"Pre 1936 Buildings"_s,
           {},
           {{u"Dm3468.so3468Pre1936"_s,
             TDm3468::Pre1936Columns(),
             {u"Rehabilitation period begin date"_s, u"Rehabilitation period end date"_s,
              u"Adjusted basis of building"_s, u"Qualified rehabilitation expenditures incurred"_s,
              u"Pre 1936 building credit"_s},
             u"building"_s}}},
          {u"Multiple Lessee Property"_s,
           {},
           {{u"Dm3468.so3468Lessee"_s,
             TDm3468::LesseeColumns(),
             {u"Name of lessor"_s, u"Address"_s, u"City"_s, u"State"_s, u"ZIP code"_s, u"Country"_s,
              u"Description of property"_s, u"Amount treated as acquired property"_s},
             u"property"_s}}},
          {u"Statements"_s,
           {Explain(QString(), u"Rehabilitation credit claimed in prior year explanation"_s,
                    u"Dm3468.ce3468PriorYearExpln"_s),
            Explain(QString(), u"Section 1.48-12(b)(2)(viii) adjusted basis of building statement"_s,
                    u"Dm3468.ce3468AdjBasisStmt"_s)}}}},
        {u"TFmFed6765"_s, u"6765"_s, u"Form 6765"_s, u"Form 6765 - Credit for Increasing Research Activities"_s,
         {{u"Section C  Current Year Credit"_s,
           {In(QString(), u"Credit figured in Section A or B"_s, u"Dm6765.ce6765CreditAB"_s),
            Out(QString(), u"Current year credit"_s, u"Dm6765.ce6765Credit"_s)}},
          {u"Section D  Qualified Small Business Payroll Tax Election"_s,
           {In(QString(), u"Payroll tax credit elected"_s, u"Dm6765.ce6765PayrollElect"_s),
            Out(QString(), u"Payroll tax credit"_s, u"Dm6765.ce6765PayrollCredit"_s)}}}},
        {u"TFmFed3800"_s, u"3800"_s, u"Form 3800"_s, u"Form 3800 - General Business Credit"_s,
         {{u"Credits"_s,
           {Out(QString(), u"Investment credit (Form 3468)"_s, u"Dm3800.ce3800InvestCredit"_s),
            In(QString(), u"Empowerment zone employment credit (Form 8844)"_s, u"Dm3800.ce8844CreditEntered"_s),
            In(QString(), u"Indian employment credit (Form 8845)"_s, u"Dm3800.ce8845CreditEntered"_s),
            In(QString(), u"Employee retention credit (Form 5884-A)"_s, u"Dm3800.ce5884ACreditEntered"_s),
            In(QString(), u"Small employer pension plan credits (Form 8881)"_s, u"Dm3800.ce8881CreditEntered"_s),
            In(QString(), u"Employer-provided childcare credit (Form 8882)"_s, u"Dm3800.ce8882CreditEntered"_s),
            Out(QString(), u"Credits of the return's own forms (Forms 5884, 8826, 8846, 8941)"_s,
                u"Dm3800.ce3800ReturnCredits"_s),
            Out(QString(), u"Credit for increasing research activities (Form 6765)"_s,
                u"Dm3800.ce3800ResearchCredit"_s),
            Out(QString(), u"Employer credit for paid family and medical leave (Form 8994)"_s,
                u"Dm3800.ce8994Credit"_s),
            Out(QString(), u"Clean vehicle credits (Form 8936)"_s, u"Dm3800.ce3800VehicleCredit"_s),
            In(QString(), u"Other current year general business credits"_s, u"Dm3800.ce3800OtherCredits"_s),
            Out(QString(), u"Form 3800 line detail"_s, u"Dm3800.ce3800LineDetail"_s),
            In(QString(), u"Credits carried forward from prior years"_s, u"Dm3800.ce3800Carryforward"_s),
            Out(QString(), u"Credits available"_s, u"Dm3800.ce3800Available"_s)},
           {},
           {{u"bb3800LineDetail"_s, u"Form 3800 Line Detail"_s, &Open3800LineDetail}}},
          {u"Limitation"_s,
           {Out(QString(), u"Regular tax"_s, u"Dm3800.ce3800RegTax"_s),
            Out(QString(), u"Alternative minimum tax"_s, u"Dm3800.ce3800AltMin"_s),
            Out(QString(), u"Credits taken before this one (Form 8834)"_s, u"Dm3800.ce3800NonBusCredits"_s),
            In(u"15"_s, u"Tentative minimum tax"_s, u"Dm3800.ce3800TentMinTax"_s),
            Out(u"17"_s, u"Limit on the credit"_s, u"Dm3800.ce3800Limit"_s),
            Out(QString(), u"General business credit allowed"_s, u"Dm3800.ce3800Allowed"_s)}},
          {u"Part III  Elective Payment"_s,
           {In(QString(), u"Elective payment election amount"_s, u"Dm3800.ce3800ElectivePayEntered"_s)}}}},
        {u"TFmFed8844"_s, u"8844"_s, u"Form 8844"_s, u"Form 8844 - Empowerment Zone Employment Credit"_s,
         {{QString(), {In(QString(), u"Empowerment zone employment credit"_s, u"Dm3800.ce8844CreditEntered"_s)}}},
         u"TFm8844"_s},
        {u"TFmFed8845"_s, u"8845"_s, u"Form 8845"_s, u"Form 8845 - Indian Employment Credit"_s,
         {{QString(), {In(QString(), u"Indian employment credit"_s, u"Dm3800.ce8845CreditEntered"_s)}}},
         u"TFm8845"_s},
        {u"TFmFed8801"_s, u"8801"_s, u"Form 8801"_s, u"Form 8801 - Credit for Prior-Year Minimum Tax"_s,
         {{u"Part I  Net Minimum Tax on Exclusion Items (last year's figures)"_s,
           {In(u"1"_s, u"Alternative minimum taxable income (see the form's instructions for trusts)"_s,
               u"Dm8801.ce8801Line1"_s),
            In(u"2"_s, u"Adjustments and preferences treated as exclusion items"_s, u"Dm8801.ce8801Line2"_s),
            In(u"3"_s, u"Minimum tax credit net operating loss deduction"_s, u"Dm8801.ce8801Line3"_s),
            In(u"12"_s, u"Minimum tax foreign tax credit on exclusion items"_s, u"Dm8801.ce8801Line12"_s),
            In(u"14"_s, u"Regular tax of last year's Schedule I (Form 1041)"_s, u"Dm8801.ce8801Line14"_s)}},
          {u"Part II  Minimum Tax Credit and Carryforward"_s,
           {In(u"16"_s, u"Last year's alternative minimum tax"_s, u"Dm8801.ce8801Line16"_s),
            In(u"19"_s, u"Last year's credit carryforward (last year's Form 8801, line 26)"_s,
               u"Dm8801.ce8801Available"_s),
            In(u"20"_s, u"Last year's unallowed qualified electric vehicle credit"_s, u"Dm8801.ce8801Line20"_s),
            Out(u"22"_s, u"Regular tax less credits"_s, u"Dm8801.ce8801RegTax"_s),
            Out(u"23"_s, u"Tentative minimum tax"_s, u"Dm8801.ce8801TentMinTax"_s),
            Out(u"25"_s, u"Minimum tax credit"_s, u"Dm8801.ce8801Credit"_s)}},
          {u"Part III  Tax Computation Using Maximum Capital Gains Rates (last year's figures)"_s,
           {In(u"27"_s, u"Amount from line 10 of this form, where Part I is not entered"_s,
               u"Dm8801.ce8801Line27"_s),
            In(u"28"_s, u"Qualified dividends and capital gain figure of last year's worksheet, refigured for the "
                        u"minimum tax"_s,
               u"Dm8801.ce8801Line28"_s),
            In(u"29"_s, u"Last year's unrecaptured section 1250 gain, refigured for the minimum tax"_s,
               u"Dm8801.ce8801Line29"_s),
            In(u"30"_s, u"Line 10 of last year's Schedule D Tax Worksheet, if one was completed"_s,
               u"Dm8801.ce8801SchDws10"_s),
            In(u"35"_s, u"Taxable income figure of last year's worksheet for line 35"_s, u"Dm8801.ce8801Line35"_s),
            In(u"42"_s, u"Taxable income figure of last year's worksheet for line 42"_s,
               u"Dm8801.ce8801Line42"_s)}}}},
        {u"TFmFed8827"_s, u"8827"_s, u"Form 8827"_s, u"Form 8827 - Credit for Prior Year Minimum Tax - Corporations"_s,
         {{QString(),
           {In(QString(), u"Minimum tax credit available"_s, u"Dm8827.ce8827Available"_s),
            Out(QString(), u"Regular tax liability less credits"_s, u"Dm8827.ce8827RegTax"_s),
            Out(QString(), u"Minimum tax credit"_s, u"Dm8827.ce8827Credit"_s)}}}},
        {u"TFmFed4255"_s, u"4255"_s, u"Form 4255"_s, u"Form 4255 - Recapture of Investment Credit"_s,
         {{QString(),
           {In(QString(), u"Recapture tax"_s, u"Dm4255.ce4255TaxEntered"_s),
            Explain(QString(), u"Recapture qualifying therapeutic discovery project credit statement"_s,
                    u"Dm4255.ce4255TherapeuticExpln"_s)}}}},
        {u"TFmFed8941"_s, u"8941"_s, u"Form 8941"_s,
         u"Form 8941 - Credit for Small Employer Health Insurance Premiums"_s,
         {{QString(), {In(QString(), u"Credit for small employer health insurance premiums"_s,
                          u"Dm8941.ce8941CreditEntered"_s)}}}},
        {u"TFmFed2220"_s, u"2220"_s, u"Form 2220"_s, u"Form 2220 - Underpayment of Estimated Tax"_s,
         {{u"Estimated tax paid"_s,
           {In(QString(), u"First installment"_s, u"Dm2220.ceEstTaxPaid1"_s),
            In(QString(), u"Second installment"_s, u"Dm2220.ceEstTaxPaid2"_s),
            In(QString(), u"Third installment"_s, u"Dm2220.ceEstTaxPaid3"_s),
            In(QString(), u"Fourth installment"_s, u"Dm2220.ceEstTaxPaid4"_s)}},
          {u"Penalty"_s,
           {Out(u"3"_s, u"Tax"_s, u"Dm2220.ce2220Line3"_s),
            In(u"4"_s, u"Tax shown on the prior year's return"_s, u"Dm2220.ce2220PriorYearTax"_s),
            Ask(QString(), u"No penalty is due (Form 2220 not filed)"_s, u"Dm2220.ce2220NoPenalty"_s),
            In(u"38"_s, u"Penalty figured on Form 2220"_s, u"Dm2220.ce2220PenaltyClc"_s),
            In(QString(), u"Penalty override"_s, u"Dm2220.ce2220PenaltyOvr"_s)}}}},
        {u"TFmFed2439"_s, u"2439"_s, u"Form 2439"_s, u"Form 2439 - Undistributed Long-Term Capital Gains"_s,
         {{QString(),
           {In(u"1a"_s, u"Total undistributed long-term capital gains"_s, u"Dm2439.ce2439Amount2"_s),
            In(u"2"_s, u"Tax paid by the RIC or REIT on the box 1a gains"_s, u"Dm2439.ce2439Amount1"_s)}}}},
        {u"TFmFed4136"_s, u"4136"_s, u"Form 4136"_s, u"Form 4136 - Credit for Federal Tax Paid on Fuels"_s,
         {{u"Part II  Credits"_s,
           {RegistrationIn(u"6"_s, u"Registration No. (undyed diesel fuel sold)"_s, u"Dm4136.ce4136RegNum6"_s),
            RegistrationIn(u"7"_s, u"Registration No. (undyed kerosene sold)"_s, u"Dm4136.ce4136RegNum7"_s),
            RegistrationIn(u"8"_s, u"Registration No. (kerosene for use in aviation sold)"_s, u"Dm4136.ce4136RegNum8"_s),
            RegistrationIn(u"10"_s, u"Registration No. (mixture credit)"_s, u"Dm4136.ce4136RegNum10"_s),
            TextIn(u"10d"_s, u"Sustainable aviation fuel mixture: (b) rate a gallon ($1.25 to $1.75)"_s,
               u"Dm4136.ce4136SafRate"_s),
            RegistrationIn(u"12"_s, u"Registration No. (alternative fuel credit)"_s, u"Dm4136.ce4136RegNum12"_s),
            RegistrationIn(u"13"_s, u"Registration No. (registered credit card issuers)"_s, u"Dm4136.ce4136RegNum13"_s),
            RegistrationIn(u"15"_s, u"Registration No. (diesel-water fuel emulsion blending)"_s, u"Dm4136.ce4136RegNum15"_s),
            In(u"17"_s, u"Credit for federal tax paid on fuels"_s,
               u"Dm4136.ce4136CreditEntered"_s),
            Out(u"17"_s, u"Total income tax credit claimed"_s, u"Dm4136.ce4136Credit"_s)},
           {{u"Dm4136.so4136Fuel"_s,
             TDm4136::FuelColumns(),
             {u"Line"_s, u"(a) Type of use"_s, u"(c) Qualified gallons"_s,
              u"(d) Actual fuel cost from your records"_s},
             u"fuel"_s}}}}},
    };
}

// The table a grid shows ("Dm4626.so4626CFC"); none for a path that names no table.
TCalcSchedule* TableOf(const QString& path)
{
    // Splits at the first dot: "Dm4626.so4626CFC" gives layer "Dm4626" and object "so4626CFC". A
    // path with no dot, or one that starts with a dot, gives null.
    const qsizetype dot = path.indexOf(u'.');
    TCalcComponent* layer = dot > 0 ? FindCalcLayer(QStringView(path).left(dot)) : nullptr;
    TCalcItem* item = layer ? layer->GetCalcObject(QStringView(path).mid(dot + 1)) : nullptr;
    // The kind test guards the downcast: any item that is not a schedule gives null.
    return item && item->Kind() == TCalcKind::Schedule ? static_cast<TCalcSchedule*>(item) : nullptr;
}

// Line number and caption as the form prints them.
QString LabelOf(const TFedLine& line)
{
    return line.Line.isEmpty() ? line.Caption : u"Line %1  %2"_s.arg(line.Line, line.Caption);
}

// From 2023 the lines of the form of the year of the facility selected in
// the list, a section per part, each line bound to the list's current row:
// the form of 2024 on, or the form of 2023 in a return of that year.
std::vector<TFedSection> Form3468Parts(int year)
{
    // The seven titles of the later form, in part order. A facility column's Part (1 to 7) picks
    // its title through AddRowLines. The 2023 form has three parts.
    static const char16_t* const titles2024[] = {
        u"Part I  Information on Qualified Property or Qualified Facility",
        u"Part II  Qualifying Advanced Coal Project Credit and Qualifying Gasification Project Credit",
        u"Part III  Qualifying Advanced Energy Project Credit Under Section 48C",
        u"Part IV  Advanced Manufacturing Investment Credit Under Section 48D",
        u"Part V  Clean Electricity Investment Credit Under Section 48E",
        u"Part VI  Energy Credit Under Section 48",
        u"Part VII  Rehabilitation Credit Under Section 47"};
    static const char16_t* const titles2023[] = {
        u"Part I  Information Regarding the Election To Treat the Lessee as the Purchaser of Investment Credit "
        u"Property",
        u"Part II  Qualifying Advanced Coal Project Credit, Qualifying Gasification Project Credit, Qualifying "
        u"Advanced Energy Project Credit, and Advanced Manufacturing Investment Credit",
        u"Part III  Rehabilitation Credit and Energy Credit"};
    std::vector<TFedSection> parts;
    // Each part gets the year as FromYear. The 2023 parts also get ToYear 2023, so they show only
    // in a 2023 return. The 2024 parts have no upper bound and show from 2024 on.
    const auto add = [&parts, year](const char16_t* title) {
        TFedSection part{QString::fromUtf16(title) + u" (the facility selected above)"_s, {}};
        part.FromYear = year;
        part.ToYear = year == 2023 ? 2023 : 0;
        parts.push_back(std::move(part));
    };
    if (year == 2023)
        std::for_each(std::begin(titles2023), std::end(titles2023), add);
    else
        std::for_each(std::begin(titles2024), std::end(titles2024), add);
    // Each facility column of that year is bound to "Dm3468.so3468.<column>", the current row of
    // the list.
    AddRowLines(parts, u"Dm3468.so3468"_s, TDm3468::FacilityColumns(year));
    // Line 13 takes the first lessor; a facility leased from more lessors
    // lists the further ones under it, from lessor 2 on.
    if (year != 2023) {
        // The seventh member, "Dm3468.so3468", makes this a nested grid. AddGridRows binds it to
        // no path, and ShowNestedTables gives it the table embedded in the outer list's current
        // row. The types are 11 general and 2 real, matching the 13 captions.
        TFedGrid lessors{u"Dm3468.so3468.Lessors"_s,
                         TDm3468::LessorColumns(),
                         {u"13a Name of further lessor"_s, u"13b US street"_s, u"13b City"_s, u"13b State"_s,
                          u"13b ZIP code"_s, u"13b Foreign street"_s, u"13b Foreign city"_s,
                          u"13b Province or state"_s, u"13b Country"_s, u"13b Postal code"_s,
                          u"13c Description of property"_s,
                          u"13d Amount treated as having acquired the property"_s, u"13e Inclusion amount"_s},
                         u"lessor"_s,
                         QList<TFieldType>(11, ftGeneral) + QList<TFieldType>{ftReal, ftReal},
                         {},
                         u"Dm3468.so3468"_s};
        parts[0].Grids.push_back(std::move(lessors));
    }
    return parts;
}

}  // namespace

// Builds a grid whose names, captions, types and read-only columns all come from one list of
// columns, so they stay in the same order.
TFedGrid ListGrid(const QString& tablePath, const std::vector<TListColumn>& columns, const QString& rowName,
                  std::function<QString(int row, const QString& column, const QString& entry)> check)
{
    // The captions and types start empty and are filled in the loop, column by column, so they
    // line up with the names from ListColumnNames.
    TFedGrid grid{tablePath, FedRecords::ListColumnNames(columns), {}, rowName, {}, std::move(check)};
    for (const TListColumn& c : columns) {
        grid.Captions << c.Line + u' ' + c.Caption;
        // Dates get date format, amounts get real format, and every other kind (text, percent,
        // yes/no) gets general format.
        grid.Types << (c.Kind == TListColumn::lcDate     ? ftDate
                       : c.Kind == TListColumn::lcAmount ? ftReal
                                                         : ftGeneral);
        if (c.Figured)
            grid.Figured << c.Name;
    }
    return grid;
}

const std::vector<TFedFormPage>& FedFormPages()
{
    // A function-local static, built once on first call. The references handed out by
    // FindFedFormPage and captured by the registered factories therefore stay valid for the rest
    // of the program.
    static const std::vector<TFedFormPage> pages = [] {
        std::vector<TFedFormPage> all = MakePages();
        for (TFedFormPage& page : all)
            if (page.Form == u"3468"_s) {
                // The 2024 parts come first, then the 2023 parts. Both are inserted at index 2,
                // after the "Before 2023" and "From 2023" sections and before the
                // historic-structure lists. The Form 3468 page must have at least two sections.
                std::vector<TFedSection> parts = Form3468Parts(2024);
                const std::vector<TFedSection> parts2023 = Form3468Parts(2023);
                parts.insert(parts.end(), parts2023.begin(), parts2023.end());
                page.Sections.insert(page.Sections.begin() + 2, parts.begin(), parts.end());
            }
        // Pages of other modules go after this file's own pages. FindFedFormPage returns the first
        // match, so on a repeated form key the earlier page wins.
        for (TFedFormPage& page : CorpIncomeFormPages())
            all.push_back(std::move(page));
        for (TFedFormPage& page : CorpCreditFormPages())
            all.push_back(std::move(page));
        for (TFedFormPage& page : SchM3FedFormPages())
            all.push_back(std::move(page));
        all.push_back(Form4626Page());
        all.push_back(Form4626ScheduleAPage());
        all.push_back(Form3800LineDetailPage());
        return all;
    }();
    return pages;
}

// A linear search with no case sensitivity: "schd1120" finds the page whose form is "SchD1120".
// Returns null when no page matches.
const TFedFormPage* FindFedFormPage(const QString& form)
{
    for (const TFedFormPage& page : FedFormPages())
        if (page.Form.compare(form, Qt::CaseInsensitive) == 0)
            return &page;
    return nullptr;
}

// The object name drops the class name's first character: "TFmFedSchD1120" becomes
// "FmFedSchD1120".
TFmFedForm::TFmFedForm(const TFedFormPage& page, QWidget* parent) : TPageForm(parent), FPage(page)
{
    setObjectName(page.ClassName.mid(1));
}

QString TFmFedForm::ControlName(const TFedLine& line)
{
    // An explicit Name always wins. Otherwise the name is "ed" followed by the path's last
    // segment: "DmSchD.ce1120DNetST" gives "edce1120DNetST", and the row-bound
    // "Dm8824.so8824.Desc" gives "edDesc".
    if (!line.Name.isEmpty())
        return line.Name;
    // A cell of a table's fixed row ("DmSchM3.so8916ACOG.Total.#3") is named
    // by its table, column and row: a page may show one column of two tables.
    if (line.CalcPath.contains(u".#"))
        return u"ed"_s + line.CalcPath.section(u'.', 1).remove(u'.').remove(u'#');
    // Example for the fixed-row case above: "DmSchM3.so8916ACOG.Total.#3" keeps
    // "so8916ACOG.Total.#3" and loses its dots and '#', giving "edso8916ACOGTotal3".
    return u"ed"_s + line.CalcPath.section(u'.', -1);
}

namespace {

// A list under a section's lines, with its add and delete buttons.
QString GridName(const QString& tablePath) { return u"gr"_s + tablePath.section(u'.', -1); }

// Adds a grid's rows to a section: the grid itself, and then either a note (for a grid filled
// elsewhere) or add and delete buttons. changed is called after each add or delete.
void AddGridRows(QWidget* form, std::vector<TRowDef>& rows, const TFedGrid& grid, std::function<void()> changed)
{
    // The name is "gr" plus the last segment of the path: "Dm3468.so3468.Lessors" gives
    // "grLessors". ShowNestedTables, DoDeactivate and PageCreate find grids by this name.
    const QString name = GridName(grid.TablePath);
    // A nested table is handed to its grid (ShowNestedTables), never bound by path.
    const QString bound = grid.Outer.isEmpty() ? grid.TablePath : QString();
    TControlDef list = PageDef::Grid(name, bound, grid.Columns, grid.Captions).Rows(5);
    // A grid with a MadeIn note is filled elsewhere, so every column is read-only; otherwise only
    // the Figured columns are.
    const QStringList figured = grid.MadeIn.isEmpty() ? grid.Figured : grid.Columns;
    // The setup runs when the widget is made, after this call has returned, so it captures its own
    // copies of the types, check, columns and read-only list.
    list.Assign = [types = grid.Types, check = grid.Check, columns = grid.Columns,
                   figured](QWidget* made) {
        auto* g = qobject_cast<TQoGrid*>(made);
        if (!g)
            return;
        // Column i takes types[i]. Any columns past the end of types keep the grid's default
        // format.
        for (int column = 0; column < types.size(); ++column)
            g->SetColumnFormat(column, types.at(column));
        for (const QString& column : figured)
            if (const qsizetype at = columns.indexOf(column); at >= 0)
                g->SetColumnReadOnly(int(at), true);
        g->OnCheckCell = check;
        g->TabPassesReadOnly = true;
        // The form's column captions are long; a page is not wide enough for them on one line.
        g->FitHeadings(22);
    };
    rows.push_back(Row({list}).Across());
    // A grid filled elsewhere gets its note and no add or delete buttons, so the rows cannot be
    // changed from this page.
    if (!grid.MadeIn.isEmpty()) {
        rows.push_back(Note(grid.MadeIn, u"lb"_s + name.mid(2)));
        return;
    }
    // The grid is looked up by name when a button is pressed, because the widget does not exist
    // yet while the definitions are being built.
    const auto gridOf = [form, name] { return form->findChild<TQoGrid*>(name); };
    rows.push_back(Row({Button(u"bbAdd"_s + name.mid(2), u"Add %1"_s.arg(grid.RowName))
                            .Pressed([gridOf, changed](QAbstractButton*) {
                                TQoGrid* g = gridOf();
                                TCalcSchedule* table = g ? g->Schedule() : nullptr;
                                if (!table)
                                    return;
                                // The grid's MakeExit is called before its table changes, as
                                // ShowNestedTables and DoDeactivate also do before rebinding a
                                // grid.
                                g->MakeExit();
                                // The new row becomes the current cell at column 0, and the grid
                                // takes focus so the next keys go into it.
                                const int row = table->AddRow();
                                g->Refresh();
                                g->setCurrentCell(row, 0);
                                g->setFocus(Qt::OtherFocusReason);
                                // The lines of the row now have a row to go to.
                                changed();
                            }),
                        Button(u"bbDelete"_s + name.mid(2), u"Delete %1"_s.arg(grid.RowName))
                            .Pressed([gridOf, changed, what = grid.RowName](QAbstractButton*) {
                                TQoGrid* g = gridOf();
                                TCalcSchedule* table = g ? g->Schedule() : nullptr;
                                // Without a grid the row is -1. The guard also rejects a current
                                // row that lies past the table's end.
                                const int row = g ? g->currentRow() : -1;
                                if (!table || row < 0 || row >= table->RowCount())
                                    return;
                                // The message counts rows from 1: deleting the third sale asks
                                // "Delete sale 3?". Answering no leaves the table unchanged.
                                if (!Confirm(u"Delete %1 %2?"_s.arg(what).arg(row + 1)))
                                    return;
                                table->DeleteRecord(row);
                                g->Refresh();
                                // The current row stays where it was, or moves to the new last
                                // row. Example: with 3 rows, deleting index 2 leaves min(2, 1) =
                                // 1. An emptied table gets no current cell.
                                if (table->RowCount() > 0)
                                    g->setCurrentCell(std::min(row, table->RowCount() - 1), 0);
                                // The row's nested table went with it.
                                changed();
                            })}));
}

}  // namespace

// Turns one section into rows. For each line the first matching case wins: no path gives a label
// row; then a yes/no pair; a check box; a list of choices; an explanation edit; and finally a
// date, text or amount control. The grids come next, then the buttons.
TSectionDef FedSectionDef(QWidget* form, const TFedSection& section, std::function<void()> changed)
{
    std::vector<TRowDef> rows;
    for (const TFedLine& line : section.Lines) {
        if (line.CalcPath.isEmpty()) {
            // A Blank line has no path, so it shows only its number and caption, with no control.
            rows.push_back(Row(LabelOf(line), {}));
            continue;
        }
        const QString name = TFmFedForm::ControlName(line);
        if (line.YesNo) {
            // The pair is named after the control name: a line named "edX" gets "edXY" and "edXN",
            // both bound to the same path.
            rows.push_back(Row(LabelOf(line), YesNo(name + u"Y"_s, name + u"N"_s, line.CalcPath)));
            continue;
        }
        if (line.Box) {
            rows.push_back(Row(LabelOf(line), {Check(name, line.CalcPath, QString())}));
            continue;
        }
        // The boxes under the line's caption, a row each as the form lists
        // them, each box where the page's other boxes stand.
        if (!line.Choices.empty()) {
            rows.push_back(Row(LabelOf(line), {}));
            for (const auto& [value, caption] : line.Choices)
                rows.push_back(Row(value + u"  "_s + caption,
                                   {Check(name + value, line.CalcPath, QString()).Checked(value).Group(line.CalcPath)}));
            continue;
        }
        if (line.Explanation) {
            rows.push_back(Row(LabelOf(line), {Edit(name, line.CalcPath).Chars(60)}));
            continue;
        }
        // Order of cases: a date, then text with a Length (for example a 20-character registration
        // number or a 250-character Form 8824 description), then text without one (12 characters
        // wide), then an amount.
        TControlDef amount = line.IsDate   ? Date(name, line.CalcPath)
                             : line.IsText && line.Length > 0 ? Edit(name, line.CalcPath).Length(line.Length)
                             : line.IsText                    ? Edit(name, line.CalcPath).Chars(12)
                                           : Amount(name, line.CalcPath);
        // A figure the form calculates is shown, never typed over.
        if (!line.Entered)
            amount.Display();
        rows.push_back(Row(LabelOf(line), {amount}));
    }
    for (const TFedGrid& grid : section.Grids)
        AddGridRows(form, rows, grid, changed ? changed : [] {});
    for (const TFedButton& button : section.Buttons)
        rows.push_back(Row({Button(button.Name, button.Caption).Pressed([open = button.Pressed](QAbstractButton*) {
            if (open)
                open();
        })}));
    return Section(section.Title, std::move(rows));
}

namespace {

// The recalculation of a descriptor's page, held as the descriptor's child.
class TFedEntryRecalculation final : public QObject {
public:
    // Created as a child of the descriptor, so Qt deletes it with the descriptor. It is found
    // later by its type among the descriptor's direct children.
    TFedEntryRecalculation(QObject* owner, std::function<void()> recalculate)
        : QObject(owner), Recalculate(std::move(recalculate))
    {
    }
    std::function<void()> Recalculate;
};

}  // namespace

void SetFedFormEntryRecalculation(TQoformInfo* descriptor, std::function<void()> recalculate)
{
    if (!descriptor)
        return;
    // Any earlier recalculation is deleted first, so a descriptor holds at most one; deleting null
    // does nothing. An empty function only removes the old one.
    delete descriptor->findChild<TFedEntryRecalculation*>(QString(), Qt::FindDirectChildrenOnly);
    if (recalculate)
        new TFedEntryRecalculation(descriptor, std::move(recalculate));
}

void TFmFedForm::Recalculate(QObject* sender)
{
    // The turn to the page is recalculated by the return already.
    if (sender == this || !Descriptor())
        return;
    // Runs the recalculation attached by SetFedFormEntryRecalculation; a descriptor without one
    // does nothing.
    if (auto* own = Descriptor()->findChild<TFedEntryRecalculation*>(QString(), Qt::FindDirectChildrenOnly))
        own->Recalculate();
}

// Section n is named "lbSection0", "lbSection1" and so on, by its index in FPage.Sections.
// ShowSectionsOfTheYear uses the same index to show or hide it.
QString TFmFedForm::SectionName(int n) { return u"lbSection%1"_s.arg(n); }

void TFmFedForm::PageCreate()
{
    // Each section's name comes from the number of sections built so far, so the name matches the
    // section's index in FPage.Sections.
    std::vector<TSectionDef> sections;
    for (const TFedSection& section : FPage.Sections)
        sections.push_back(FedSectionDef(this, section,
                                         [this] {
                                             // After a row is added or deleted, nested grids are
                                             // rebound first. Section visibility is then decided
                                             // again, because a list that goes from 0 rows to 1
                                             // reveals the lines of its row.
                                             ShowNestedTables();
                                             ShowSectionsOfTheYear();
                                             // A row added or deleted changes the
                                             // totals as an entry does.
                                             Binding().Recalculate(nullptr);
                                         })
                               .Named(SectionName(int(sections.size()))));
    BuildPage(this, Page(FPage.Title, std::move(sections)));
    // Once the widgets exist, each nested grid's outer grid gets OnSelect, so moving to another
    // outer row rebinds the inner grid. The assignment replaces any earlier OnSelect handler.
    for (const TFedSection& section : FPage.Sections)
        for (const TFedGrid& grid : section.Grids)
            if (TQoGrid* outer = grid.Outer.isEmpty() ? nullptr : findChild<TQoGrid*>(GridName(grid.Outer)))
                outer->OnSelect = [this](TQoGrid*) { ShowNestedTables(); };
}

// Nested tables are rebound and sections shown or hidden before the base page turn runs.
void TFmFedForm::PageTurn(QObject* sender)
{
    ShowNestedTables();
    ShowSectionsOfTheYear();
    TPageForm::PageTurn(sender);
}

namespace {

// The list whose current row all lines of a section are cells of
// ("Dm3468.so3468.Credit"); none for a section of other lines.
const TCalcSchedule* FedRowLinesTable(const TFedSection& section)
{
    // An empty section has no table. Every line must have exactly two dots, no '#', and the same
    // first two segments. Example: "Dm3468.so3468.Credit" gives "Dm3468.so3468". A blank line (0
    // dots) or a line such as "Dm3468.ce3468Credit" gives null.
    if (section.Lines.empty())
        return nullptr;
    const QString table = section.Lines.front().CalcPath.section(u'.', 0, 1);
    for (const TFedLine& line : section.Lines)
        if (line.CalcPath.count(u'.') != 2 || line.CalcPath.contains(u'#') ||
            line.CalcPath.section(u'.', 0, 1) != table)
            return nullptr;
    return TableOf(table);
}

}  // namespace

namespace {

// Decides whether a section belongs to the year, with 0 meaning no bound at either end.
bool FedSectionOfTheYear(const TFedSection& section, int year)
{
    // A kept-only section never belongs to any year; only its entries can make it show.
    if (section.KeptOnly)
        return false;
    // Example: FromYear 0 and ToYear 2022 belongs to 2022 but not 2023; the 2023 Form 3468 parts
    // belong only to 2023. A year of 0 or less, as when DmFed is null, admits every section that
    // is not KeptOnly.
    return year <= 0 ||
           ((!section.FromYear || year >= section.FromYear) && (!section.ToYear || year <= section.ToYear));
}

// What a section of other years holds that no section of the year shows:
// an entry the year's form numbers otherwise is shown there, not twice.
TFedSection FedSectionBeyondTheYear(const TFedSection& section, const std::vector<TFedSection>& sections, int year)
{
    // Gathers the path of every line and table shown in the year's sections.
    QSet<QString> shown;
    for (const TFedSection& other : sections) {
        if (!FedSectionOfTheYear(other, year))
            continue;
        for (const TFedLine& line : other.Lines)
            shown.insert(line.CalcPath);
        for (const TFedGrid& grid : other.Grids)
            shown.insert(grid.TablePath);
    }
    // Keeps the title and only those lines and grids that no section of the year shows. Example:
    // in a 2024 return, a 2023 part's column that a 2024 part also shows is dropped, while an
    // entry in a column only 2023 has keeps the 2023 part.
    TFedSection beyond{section.Title, {}};
    for (const TFedLine& line : section.Lines)
        if (!shown.contains(line.CalcPath))
            beyond.Lines.push_back(line);
    for (const TFedGrid& grid : section.Grids)
        if (!shown.contains(grid.TablePath))
            beyond.Grids.push_back(grid);
    return beyond;
}

}  // namespace

void TFmFedForm::ShowSectionsOfTheYear()
{
    // Without DmFed the year is 0, which shows every section that is not KeptOnly.
    const int year = DmFed ? DmFed->ReturnYear : 0;
    for (int n = 0; n < int(FPage.Sections.size()); ++n) {
        const TFedSection& section = FPage.Sections[size_t(n)];
        // The lines of a list's row show only while it has one: an entry
        // without a row would go nowhere.
        const TCalcSchedule* rows = FedRowLinesTable(section);
        // A section with no year bounds that is not bound to a row and not KeptOnly is left as
        // built; this function never hides it.
        if (!section.FromYear && !section.ToYear && !rows && !section.KeptOnly)
            continue;
        const bool ofTheYear = FedSectionOfTheYear(section, year);
        // A row-bound section stays hidden while its list is empty, even in its own year.
        const bool withRow = !rows || rows->RowCount() > 0;
        // A section shows when its row is present and either it belongs to the year or it holds an
        // entry that no section of the year shows.
        ShowSection(this, SectionName(n),
                    withRow && (ofTheYear ||
                                FedSectionHoldsEntries(FedSectionBeyondTheYear(section, FPage.Sections, year))));
    }
}

// Each nested grid is made to exit and then unbound, with a null schedule and its own columns and
// captions, before the base deactivation.
void TFmFedForm::DoDeactivate()
{
    // A hidden page holds no nested table: the client may change meanwhile.
    for (const TFedSection& section : FPage.Sections)
        for (const TFedGrid& grid : section.Grids)
            if (auto* inner = grid.Outer.isEmpty() ? nullptr : findChild<TQoGrid*>(GridName(grid.TablePath))) {
                inner->MakeExit();
                inner->SetSchedule(nullptr, grid.Columns, grid.Captions);
            }
    TPageForm::DoDeactivate();
}

// Binds each nested grid to the table embedded in its outer grid's current row.
void TFmFedForm::ShowNestedTables()
{
    for (const TFedSection& section : FPage.Sections)
        for (const TFedGrid& grid : section.Grids) {
            // Only grids with an outer grid are nested; top-level grids are bound by path when the
            // page is built.
            if (grid.Outer.isEmpty())
                continue;
            auto* inner = findChild<TQoGrid*>(GridName(grid.TablePath));
            auto* outer = findChild<TQoGrid*>(GridName(grid.Outer));
            if (!inner || !outer)
                continue;
            inner->MakeExit();
            TCalcSchedule* table = outer->Schedule();
            // With no outer table the row is -1. The inner grid then gets null, as it does for a
            // row out of range or an outer table with no embedded tables.
            const int row = table ? outer->currentRow() : -1;
            // GetEmbSch(row, 0) takes the current row's first embedded table. The row test comes
            // first and stops at -1, so table is only read when it is not null.
            TCalcSchedule* nested = row >= 0 && row < table->RowCount() && table->GetEmbSchCount() > 0
                                        ? table->GetEmbSch(row, 0)
                                        : nullptr;
            inner->SetSchedule(nested, grid.Columns, grid.Captions);
        }
}

// Example: form "4797" gives a descriptor named "Input4797", of kind pkInput, with the page's
// description and title and its class name as PageForm. An unknown form gives null. The descriptor
// is a child of owner.
TQoformInfo* MakeFedFormDescriptor(const QString& form, QObject* owner)
{
    const TFedFormPage* page = FindFedFormPage(form);
    if (!page)
        return nullptr;
    auto* info = new TQoformInfo(owner);
    info->setObjectName(u"Input"_s + page->Form);
    info->Kind = pkInput;
    info->Description = page->Description;
    info->Hint = page->Title;
    info->PageForm = page->ClassName;
    return info;
}

// Returns true as soon as one section holds an entry. An unknown form gives false.
bool FedFormPageHoldsEntries(const QString& form)
{
    const TFedFormPage* page = FindFedFormPage(form);
    if (!page)
        return false;
    for (const TFedSection& section : page->Sections)
        if (FedSectionHoldsEntries(section))
            return true;
    return false;
}

bool FedSectionHoldsEntries(const TFedSection& section)
{
    // A line bound to a list's current row ("Dm3468.so3468.Column") holds an
    // entry when a row of the list holds one in its column: the list is
    // looked up once for its lines, not each line's element at every
    // recalculation, and an empty list answers at once.
    QString tablePath;
    TCalcSchedule* table = nullptr;
    for (const TFedLine& line : section.Lines) {
        if (!line.Entered || line.CalcPath.isEmpty())
            continue;
        const qsizetype last = line.CalcPath.lastIndexOf(u'.');
        // The first and last dot differ only when the path has at least two dots, the form of a
        // cell of a list's current row.
        if (line.CalcPath.indexOf(u'.') != last) {
            if (QStringView(line.CalcPath).left(last) != tablePath) {
                tablePath = line.CalcPath.left(last);
                table = TableOf(tablePath);
            }
            // When the table is found, the line holds an entry if any row's cell in its column is
            // not empty. An empty list, or a column missing from the table's definition, counts as
            // no entry, and the lookup by path is skipped.
            if (table) {
                if (const int column = table->Def().IndexOf(QStringView(line.CalcPath).mid(last + 1)); column >= 0)
                    for (int row = 0; row < table->RowCount(); ++row)
                        if (const ICalcElement* cell = table->GetSchItem(row, column); cell && !cell->IsEmpty())
                            return true;
                continue;
            }
        }
        // Lines of one dot, and row-bound lines whose table was not found, are looked up by their
        // full path.
        if (const ICalcElement* element = FindCalcPath(line.CalcPath); element && !element->IsEmpty())
            return true;
    }
    // A grid counts as an entry as soon as its table has a row, whatever its cells hold.
    for (const TFedGrid& grid : section.Grids)
        if (const TCalcSchedule* table = TableOf(grid.TablePath); table && table->RowCount() > 0)
            return true;
    return false;
}

// Returns false, changing nothing, for a null descriptor or an unknown form. Otherwise the
// descriptor is pointed at the page's class and its in-use test and recalculation are set.
bool AttachFedFormPage(TQoformInfo* info, const QString& form, std::function<void()> recalculate)
{
    const TFedFormPage* page = FindFedFormPage(form);
    if (!info || !page)
        return false;
    // A return that names the page by the form's other class name keeps it.
    if (page->Alias.isEmpty() || info->PageForm.compare(page->Alias, Qt::CaseInsensitive) != 0)
        info->PageForm = page->ClassName;
    // The test captures the form key and looks the page up again on each call, so it reflects the
    // entries at that moment.
    info->OnGetInUse = [key = page->Form](TQoformInfo*) { return FedFormPageHoldsEntries(key); };
    SetFedFormEntryRecalculation(info, std::move(recalculate));
    return true;
}

namespace {

// Holds the function that turns to a detail page. It is empty until SetFedDetailPageTurner sets
// it, and while empty OpenFedDetailPage does nothing.
std::function<void(const QString&)>& FedDetailPageTurner()
{
    static std::function<void(const QString&)> turn;
    return turn;
}

}  // namespace

void SetFedDetailPageTurner(std::function<void(const QString& form)> turn) { FedDetailPageTurner() = std::move(turn); }

void OpenFedDetailPage(const QString& form)
{
    if (FedDetailPageTurner())
        FedDetailPageTurner()(form);
}

// Registers the dialogs and the pages of other modules, then each page's class, and its further
// class name when it has one, with the same factory.
void RegisterFedFormPages()
{
    RegisterContribCODialog();
    RegisterUsrElecDialog();
    RegisterFedCreditDialogs();
    Register4562Page();
    Register3115Lists();
    RegisterSchM3Dialogs();
    for (const TFedFormPage& page : FedFormPages()) {
        // The factory captures a reference into the static page list built by FedFormPages, which
        // stays valid for the rest of the program.
        const TClassFactory make = [&page](QWidget* parent) -> QWidget* { return new TFmFedForm(page, parent); };
        RegisterClass(page.ClassName, make);
        if (!page.Alias.isEmpty())
            RegisterClass(page.Alias, make);
    }
}

// Unregisters the same dialogs and class names that RegisterFedFormPages registered.
void UnRegisterFedFormPages()
{
    UnRegisterContribCODialog();
    UnRegisterUsrElecDialog();
    UnRegisterFedCreditDialogs();
    UnRegister4562Page();
    UnRegister3115Lists();
    UnRegisterSchM3Dialogs();
    for (const TFedFormPage& page : FedFormPages()) {
        UnRegisterClass(page.ClassName);
        if (!page.Alias.isEmpty())
            UnRegisterClass(page.Alias);
    }
}
