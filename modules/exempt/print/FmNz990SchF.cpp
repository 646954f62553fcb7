// The print pages of Schedule F: Part I (regions) with its continuation
// page, Part II (grants to organizations) and Part III (grants to
// individuals) with theirs, Part IV (foreign forms) and the statement page.
// The tables hold their rows in compact lines so that a page holds the rows
// its print event fills: a text the form breaks stands on its own lines
// above the row's figures.

#include "modules/exempt/print/FmNz990Pages.h"

#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/print/FmNzPageHelpers.h"
#include "modules/exempt/print/NPrintSchF.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using namespace SchFPrint;

namespace {

using TColumn = TPrintLayout::TColumn;

// Rows of a table in lines closer than the layout's own rows, under the
// table's column headings.
class TCompactTable {
public:
    // The line spacing of every line in an entry and the type size of its cells. Both values also
    // feed MaxLength in Place.
    static constexpr int LineHeight = 13;
    static constexpr int Point = 8;

    // Opens the table through the layout, then records each column's left edge. The first edge is
    // at CaptionLeft, and each later edge lies at the previous one plus that column's width plus
    // 4. Widths 120 and 62 give edges at CaptionLeft, CaptionLeft + 124 and CaptionLeft + 190.
    TCompactTable(TPrintLayout& l, const QString& line, const QString& caption, std::vector<TColumn> columns)
        : L(l), Columns(std::move(columns))
    {
        L.Table(line, caption, Columns);
        int left = TPrintLayout::CaptionLeft;
        for (const TColumn& column : Columns) {
            Lefts.push_back(left);
            left += column.Width + 4;
        }
    }

    // One entry: its lines from the top, each a path per column ("" leaves
    // the cell empty).
    void Entry(const std::vector<QStringList>& lines, int gap = 2)
    {
        // Lines start at the layout's current top and step down LineHeight each. Afterwards the
        // layout's top moves past them plus gap, so two lines with gap 2 advance it by 28.
        int top = L.Top();
        for (const QStringList& line : lines) {
            // Cells past the table's last column are dropped, and a line shorter than the column
            // list leaves the rest of the row empty. Empty paths place nothing.
            for (size_t i = 0; i < Columns.size() && i < size_t(line.size()); ++i)
                if (!line[int(i)].isEmpty())
                    Place(i, line[int(i)], top);
            top += LineHeight;
        }
        L.SetTop(top + gap);
    }

    // A row of totals: its caption over the first column, which it leaves
    // empty, and its figures in the others.
    void Totals(const QString& caption, const QStringList& calcs)
    {
        // The caption sits over column 0 at the row's top. The prepended empty path keeps that
        // column free, so calcs[0] lands in column 1. The gap of 4 leaves more room after a totals
        // row than the default 2.
        L.Label(caption, Lefts[0], L.Top(), Columns[0].Width, 9, true);
        QStringList line = calcs;
        line.prepend(QString());
        Entry({line}, 4);
    }

private:
    void Place(size_t column, const QString& calc, int top)
    {
        const TColumn& c = Columns[column];
        // Number and amount columns are right-justified and text columns left-justified. Only
        // amount columns are marked as currency.
        const bool figure = c.Kind != TColumn::ckText;
        TQoElement* element =
            L.Place(calc, Lefts[column], top, c.Width, figure ? taRightJustify : taLeftJustify, Point);
        element->pHeight = LineHeight;
        element->Currency = c.Kind == TColumn::ckAmount;
        // MaxLength scales with the width: width / (8 × 4/3 × 0.6), which is width / 6.4. A
        // 120-wide column thus allows 18 characters, and no column allows fewer than 1.
        element->MaxLength = std::max(1, int(c.Width / (Point * 4.0 / 3.0 * 0.6)));
    }

    // Held by reference, so a table must not outlive the layout it was made from. It moves that
    // layout's top as entries are added.
    TPrintLayout& L;
    std::vector<TColumn> Columns;
    std::vector<int> Lefts;
};

// A print slot the print event fills; an element of the schedule's module.
using FmNzPage::S;
// Qualifies an element name with the Schedule F data module, whereas S names a print slot.
QString F(const QString& element) { return u"Dm990SchF."_s + element; }

// Part I: the region's first line above the row when it breaks.
TCompactTable RegionsTable(TPrintLayout& l, const QString& line, const QString& caption)
{
    return TCompactTable(
        l, line, caption,
        {{u"(a) Region"_s, 120},
         {u"(b) Number of offices in the region"_s, 62, TColumn::ckNumber},
         {u"(c) Number of employees, agents, and independent contractors in the region"_s, 86,
          TColumn::ckNumber},
         {u"(d) Activities conducted in the region (by type)"_s, 128},
         {u"(e) If a program service, the specific type of service(s) in the region"_s, 128},
         {u"(f) Total expenditures for and investments in the region"_s, 110, TColumn::ckAmount}});
}

void RegionRow(TCompactTable& t, const TPartIRow& s)
{
    // Two lines per region. Slot s[0] stands alone in column (a), then s[1] to s[6] fill all six
    // columns on the second line, under it.
    t.Entry({{S(s[0])}, {S(s[1]), S(s[2]), S(s[3]), S(s[4]), S(s[5]), S(s[6])}});
}

// Part II: the manner of disbursement's first line above the row when
// it breaks; on continuation pages the grant's number first.
TCompactTable OrgsTable(TPrintLayout& l, bool numbered)
{
    std::vector<TColumn> columns{{u"(c) Region"_s, 92},
                                 {u"(d) Purpose of grant"_s, 92},
                                 {u"(e) Amount of cash grant"_s, 80, TColumn::ckAmount},
                                 {u"(f) Manner of cash disbursement"_s, 80},
                                 {u"(g) Amount of non-cash assistance"_s, 80, TColumn::ckAmount},
                                 {u"(h) Description of non-cash assistance"_s, 122},
                                 {u"(i) Method of valuation (book, FMV, appraisal, other)"_s, 122}};
    // The continuation pages insert a 28-wide number column at the front. No other column shrinks,
    // so each row grows by 32 (the width plus the 4-unit gap).
    if (numbered)
        columns.insert(columns.begin(), TColumn{u"Line"_s, 28, TColumn::ckNumber});
    return TCompactTable(l, u"1"_s, u"Grants and other assistance to organizations or entities outside the "
                                    u"United States"_s,
                         columns);
}

void OrgRow(TCompactTable& t, const TPartIIRow& s, bool numbered)
{
    // The upper line holds only s[4], the manner of disbursement's first line, under column (f).
    // The lower line carries s[1] to s[3] and s[5] to s[8]. Numbered rows put s[0] in the number
    // column of the lower line and shift the upper line right by one empty cell.
    QStringList upper{QString(), QString(), QString(), S(s[4])};
    QStringList row{S(s[1]), S(s[2]), S(s[3]), S(s[5]), S(s[6]), S(s[7]), S(s[8])};
    if (numbered) {
        upper.prepend(QString());
        row.prepend(S(s[0]));
    }
    t.Entry({upper, row});
}

// Part III: the type of assistance on three lines, the manner of
// disbursement on the last two, the rest on the last.
TCompactTable IndividualsTable(TPrintLayout& l, bool numbered)
{
    std::vector<TColumn> columns{{u"(a) Type of grant or assistance"_s, 102},
                                 {u"(b) Region"_s, 88},
                                 {u"(c) Number of recipients"_s, 54, TColumn::ckNumber},
                                 {u"(d) Amount of cash grant"_s, 74, TColumn::ckAmount},
                                 {u"(e) Manner of cash disbursement"_s, 76},
                                 {u"(f) Amount of non-cash assistance"_s, 74, TColumn::ckAmount},
                                 {u"(g) Description of non-cash assistance"_s, 118},
                                 {u"(h) Method of valuation (book, FMV, appraisal, other)"_s, 118}};
    if (numbered) {
        columns.insert(columns.begin(), TColumn{u"Line"_s, 26, TColumn::ckNumber});
        // The inserted 26-wide column plus its 4-unit gap takes 30. Narrowing the type column by 6
        // and the last two columns by 12 each gives those 30 back, so the numbered table is
        // exactly as wide as the plain one.
        columns[1].Width -= 6;
        columns[7].Width -= 12;
        columns[8].Width -= 12;
    }
    return TCompactTable(l, QString(), QString(), columns);
}

void IndividualRow(TCompactTable& t, const TPartIIIRow& s, bool numbered)
{
    // The first line holds s[1]. The second holds s[2] under the type and s[8], the manner's first
    // line, under column (e). The last line holds s[3] to s[6] and s[9] to s[12]. Numbered rows
    // shift the first two lines by an empty cell and put s[0] at the front of the last line.
    QStringList first{S(s[1])};
    QStringList second{S(s[2]), QString(), QString(), QString(), S(s[8])};
    QStringList last{S(s[3]), S(s[4]), S(s[5]), S(s[6]), S(s[9]), S(s[10]), S(s[11]),
                     S(s[12])};
    if (numbered) {
        first.prepend(QString());
        second.prepend(QString());
        last.prepend(S(s[0]));
    }
    t.Entry({first, second, last});
}

void SchFPage1(TPrintLayout& l)
{
    l.Part(u"Part I"_s, u"General Information on Activities Outside the United States"_s);
    l.Columns(1, 60);
    l.YesNo(u"1"_s,
            u"For grantmakers. Does the organization maintain records to substantiate the amount of its grants "
            u"and other assistance, the grantees' eligibility for the grants or assistance, and the selection "
            u"criteria used to award the grants or assistance?"_s,
            F(u"ceSchFRecYN"_s));
    l.Lines(u"2"_s,
            u"For grantmakers. Describe in Part V the organization's procedures for monitoring the use of its "
            u"grants and other assistance outside the United States."_s,
            {});
    TCompactTable t = RegionsTable(l, u"3"_s, u"Activities per region"_s);
    // Page 1 takes RegionsPage1 regions from PartIRowSlots, with false selecting the page 1 slot
    // numbering.
    for (int k = 0; k < RegionsPage1; ++k)
        RegionRow(t, PartIRowSlots(k, false));
    t.Totals(u"3a Sub-total"_s, {S(Page1Totals), S(Page1Totals + 1), QString(), QString(),
                                 S(Page1Totals + 2)});
    t.Totals(u"3b Continuation pages"_s, {S(Page1ContinuedTotals), S(Page1ContinuedTotals + 1), QString(),
                                          QString(), S(Page1ContinuedTotals + 2)});
    t.Totals(u"3c Totals"_s, {F(u"ceTotOffice"_s), F(u"ceTotEmploy"_s), QString(), QString(),
                              F(u"ceTotExpend"_s)});
}

void SchFPage2(TPrintLayout& l)
{
    l.Part(u"Part II"_s, u"Grants and Other Assistance to Organizations or Entities Outside the United States"_s);
    TCompactTable t = OrgsTable(l, false);
    for (int k = 0; k < OrgRowsPage2; ++k)
        OrgRow(t, PartIIRowSlots(k, false), false);
    l.Skip();
    l.Columns(1, 60);
    l.Number(u"2"_s,
             u"Enter total number of recipient organizations listed above that are recognized as charities by "
             u"the foreign country, recognized as tax-exempt by the IRS, or for which the grantee or counsel "
             u"has provided a section 501(c)(3) equivalency letter"_s,
             F(u"ceTotTaxExempt"_s));
    l.Number(u"3"_s, u"Enter total number of other organizations or entities"_s, F(u"ceTotOrganization"_s));
}

void SchFPage3(TPrintLayout& l)
{
    l.Part(u"Part III"_s, u"Grants and Other Assistance to Individuals Outside the United States"_s);
    TCompactTable t = IndividualsTable(l, false);
    for (int k = 0; k < IndivRowsPage3; ++k)
        IndividualRow(t, PartIIIRowSlots(k, false), false);
}

void SchFPage4(TPrintLayout& l)
{
    l.Part(u"Part IV"_s, u"Foreign Forms"_s);
    l.Columns(1, 60);
    const std::pair<const char16_t*, const char16_t*> questions[] = {
        {u"ceOrgXferPropYN",
         u"Was the organization a U.S. transferor of property to a foreign corporation during the tax year? If "
         u"\"Yes,\" the organization may be required to file Form 926, Return by a U.S. Transferor of Property "
         u"to a Foreign Corporation"},
        {u"ceOrg4nTrustYN",
         u"Did the organization have an interest in a foreign trust during the tax year? If \"Yes,\" the "
         u"organization may be required to separately file Form 3520, Annual Return To Report Transactions "
         u"With Foreign Trusts and Receipt of Certain Foreign Gifts, and/or Form 3520-A, Annual Information "
         u"Return of Foreign Trust With a U.S. Owner"},
        {u"ceOrgOwn4nCorpYN",
         u"Did the organization have an ownership interest in a foreign corporation during the tax year? If "
         u"\"Yes,\" the organization may be required to file Form 5471, Information Return of U.S. Persons "
         u"With Respect to Certain Foreign Corporations"},
        {u"ceOrgPassiv4nYN",
         u"Was the organization a direct or indirect shareholder of a passive foreign investment company or a "
         u"qualified electing fund during the tax year? If \"Yes,\" the organization may be required to file "
         u"Form 8621, Information Return by a Shareholder of a Passive Foreign Investment Company or Qualified "
         u"Electing Fund"},
        {u"ceOrgOwn4nPshipYN",
         u"Did the organization have an ownership interest in a foreign partnership during the tax year? If "
         u"\"Yes,\" the organization may be required to file Form 8865, Return of U.S. Persons With Respect to "
         u"Certain Foreign Partnerships"},
        {u"ceOrgOpBoycotYN",
         u"Did the organization have any operations in or related to any boycotting countries during the tax "
         u"year? If \"Yes,\" the organization may be required to separately file Form 5713, International "
         u"Boycott Report"},
    };
    // Numbers the six questions 1 to 6 in array order, so reordering the array renumbers the
    // lines.
    int line = 1;
    for (const auto& [element, question] : questions)
        l.YesNo(QString::number(line++), QString::fromUtf16(question), F(QString::fromUtf16(element)));
}

// The statement's pages: Part V, supplemental information.
void SchFPage5(TPrintLayout&) {}

void SchFPage6(TPrintLayout& l)
{
    // Continuation pages pass true to the row-slot functions and add one row of page totals from
    // ContinuationTotals. The table itself has no number or caption.
    TCompactTable t = RegionsTable(l, QString(), QString());
    for (int k = 0; k < RegionsContinued; ++k)
        RegionRow(t, PartIRowSlots(k, true));
    t.Totals(u"Page totals"_s, {S(ContinuationTotals), S(ContinuationTotals + 1), QString(), QString(),
                                S(ContinuationTotals + 2)});
}

void SchFPage7(TPrintLayout& l)
{
    TCompactTable t = OrgsTable(l, true);
    // Each continued grant carries its line number from s[0] in the inserted first column.
    for (int k = 0; k < OrgRowsContinued; ++k)
        OrgRow(t, PartIIRowSlots(k, true), true);
}

void SchFPage8(TPrintLayout& l)
{
    TCompactTable t = IndividualsTable(l, true);
    for (int k = 0; k < IndivRowsContinued; ++k)
        IndividualRow(t, PartIIIRowSlots(k, true), true);
}

// A page of the schedule: the header band, the organization's name and EIN,
// and the page's own rows.
class TFmNz990SchFPage final : public TFmNz990Page {
public:
    // The rows function runs after the header and the name and EIN, so its lines follow them on
    // the page.
    TFmNz990SchFPage(QWidget* parent, const QString& taxForm, const QString& pageCaption,
                     void (*rows)(TPrintLayout&))
        : TFmNz990Page(parent, taxForm, u"2023"_s, u"Schedule F (Form 990)"_s, pageCaption)
    {
        SetHeader(u"Schedule F (Form 990)"_s, u"Statement of Activities Outside the United States"_s, pageCaption);
        TPrintLayout l(*this);
        NameAndEIN(l);
        rows(l);
    }
};

// The factory of a page of the schedule.
std::function<QWidget*(QWidget*)> SchFPageFactory(const QString& taxForm, const QString& pageCaption,
                                              void (*rows)(TPrintLayout&))
{
    // Captures the form, caption and function pointer by value, so each call of the factory builds
    // a new page from them.
    return [=](QWidget* parent) -> QWidget* { return new TFmNz990SchFPage(parent, taxForm, pageCaption, rows); };
}

// Eight pages register from one array. Page 5's rows function places nothing, so that page prints
// only the header band and the name and EIN.
const TVelmoClass RegisteredFmNz990SchF[] = {
    {u"TFmNz990SchF1", SchFPageFactory(u"990 - Sch F p1"_s, u"Page 1"_s, SchFPage1)},
    {u"TFmNz990SchF2", SchFPageFactory(u"990 - Sch F p2"_s, u"Page 2"_s, SchFPage2)},
    {u"TFmNz990SchF3", SchFPageFactory(u"990 - Sch F p3"_s, u"Page 3"_s, SchFPage3)},
    {u"TFmNz990SchF4", SchFPageFactory(u"990 - Sch F p4"_s, u"Page 4"_s, SchFPage4)},
    {u"TFmNz990SchF5", SchFPageFactory(u"990 - Sch F p5"_s, u"Part V Supplemental Information"_s, SchFPage5)},
    {u"TFmNz990SchF6", SchFPageFactory(u"990 - Sch F p6"_s, u"Part I (continued)"_s, SchFPage6)},
    {u"TFmNz990SchF7", SchFPageFactory(u"990 - Sch F p7"_s, u"Part II (continued)"_s, SchFPage7)},
    {u"TFmNz990SchF8", SchFPageFactory(u"990 - Sch F p8"_s, u"Part III (continued)"_s, SchFPage8)},
};

}  // namespace
