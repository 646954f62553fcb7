// The four pages of Schedule A (Form 990-T), one set per unrelated trade
// or business: every value is a print slot the page's print event fills
// from the activity's row (NPrint990T).
#include "modules/exempt/print/FmNz990T.h"

#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/print/FmNzPageHelpers.h"
#include "modules/exempt/print/NPrint990T.h"

using namespace Qt::StringLiterals;
using namespace SchA990TPrint;

namespace {

using FmNzPage::S;
using TColumn = TPrintLayout::TColumn;
// Shorthand for a table column of kind ckAmount, which the Part IV, V, VI, VII and IX tables below
// use for every money column.
TColumn AmountColumn(const QString& heading, int width) { return {heading, width, TColumn::ckAmount}; }

// One class serves all four Schedule A pages. The page number and a function that adds that page's
// rows are passed in, and the whole layout is built in the constructor, so the page is complete
// once it is created.
class TFmNz990TSchAPage final : public TFmNz990TPage {
public:
    // The page number feeds both the form name and the caption. For example, page 3 gives the form
    // name "990T SchA p3" and the caption "Page 3". The tax year is fixed at "2023" for every
    // page.
    TFmNz990TSchAPage(QWidget* parent, int page, void (*rows)(TPrintLayout&))
        : TFmNz990TPage(parent, u"990T SchA p"_s + QString::number(page), u"2023"_s,
                        u"Schedule A (Form 990-T)"_s, u"Unrelated Business Taxable Income From an Unrelated Trade or "
                                                      u"Business"_s,
                        u"Page "_s + QString::number(page))
    {
        TPrintLayout l(*this);
        // Only the name and EIN use N(...). Everything under them is a print slot read through
        // S(...).
        l.NameAndEIN(N(u"ceGenName"_s), N(u"ceGenEIN"_s), 36);
        // Runs after the name and EIN line, so every page's rows sit below that line.
        rows(l);
        // Called after rows(l), so every element the rows added is already on the page when it
        // runs.
        BoldAll();
    }

    // The rows of each page, under the name and EIN.
    static void Page1(TPrintLayout& l);
    // Page1 to Page4 are handed to SchA990TPageFactory as plain function pointers, so they stay
    // static and take only the layout.
    static void Page2(TPrintLayout& l);
    static void Page3(TPrintLayout& l);
    static void Page4(TPrintLayout& l);

private:
    // Pages 2 to 4 start with this heading. Page 1 has lines A and B instead.
    static void Heading(TPrintLayout& l);
};

void TFmNz990TSchAPage::Page1(TPrintLayout& l)
{
    // The slot numbers do not follow field order. The activity code is slot 1, while "Sequence"
    // and "of" are slots 38 and 39.
    l.Fields(u"A"_s, {Value(u"Unrelated business activity code"_s, S(1), 6),
                      Value(u"Sequence:"_s, S(38), 3), Value(u"of"_s, S(39), 3)});
    // Line B's description takes two lines, slots 2 and 34, each limited to
    // T990Print::TradeDescriptionChars characters.
    l.Lines(u"B"_s, u"Describe the unrelated trade or business here:"_s, {S(2), S(34)},
            T990Print::TradeDescriptionChars);
    l.Part(u"Part I"_s, u"Unrelated Trade or Business Income"_s);
    l.Columns({u"(A) Income"_s, u"(B) Expenses"_s, u"(C) Net"_s}, 100);
    // Turns the char16_t line label into a QString so that each call below can pass a bare u""
    // literal. The slot list is taken by value.
    const auto amounts = [&l](const char16_t* line, const QString& caption, QStringList slots) {
        l.Amounts(QString::fromUtf16(line), caption, slots);
    };
    amounts(u"1a", u"Gross receipts or sales"_s, {S(3)});
    amounts(u"b", u"Less returns and allowances"_s, {S(4)});
    amounts(u"c", u"Balance"_s, {S(5)});
    amounts(u"2", u"Cost of goods sold (Part III, line 8)"_s, {S(6)});
    amounts(u"3", u"Gross profit. Subtract line 2 from line 1c"_s, {S(7)});
    amounts(u"4a", u"Capital gain net income (attach Schedule D (Form 1041 or Form 1120))"_s, {S(8)});
    amounts(u"b", u"Net gain (loss) (Form 4797) (attach Form 4797)"_s, {S(9)});
    amounts(u"c", u"Capital loss deduction for trusts"_s, {S(10)});
    amounts(u"5", u"Income (loss) from a partnership or an S corporation (attach statement)"_s, {S(11)});
    amounts(u"6", u"Rent income (Part IV)"_s, {S(12), S(13), S(14)});
    amounts(u"7", u"Unrelated debt-financed income (Part V)"_s, {S(15), S(16), S(17)});
    amounts(u"8", u"Interest, annuities, royalties, and rents from controlled organizations (Part VI)"_s,
            {S(18), S(19), S(20)});
    amounts(u"9", u"Investment income of section 501(c)(7), (9), or (17) organizations (Part VII)"_s,
            {S(21), S(22), S(23)});
    amounts(u"10", u"Exploited exempt activity income (Part VIII)"_s, {S(24), S(25), S(26)});
    amounts(u"11", u"Advertising income (Part IX)"_s, {S(27), S(28), S(29)});
    amounts(u"12", u"Other income (see instructions; attach statement)"_s, {S(30)});
    amounts(u"13", u"Total. Combine lines 3 through 12"_s, {S(31), S(32), S(33)});

    l.Part(u"Part II"_s, u"Deductions Not Taken Elsewhere"_s);
    l.Columns(1);
    const char16_t* const deductions[][2] = {
        {u"1", u"Compensation of officers, directors, and trustees (Part X)"},
        {u"2", u"Salaries and wages"},
        {u"3", u"Repairs and maintenance"},
        {u"4", u"Bad debts"},
        {u"5", u"Interest (attach statement)"},
        {u"6", u"Taxes and licenses"},
        {u"7", u"Depreciation (attach Form 4562)"},
        {u"8", u"Less depreciation claimed in Part III and elsewhere on return"},
        {u"", u"Depreciation allowed. Subtract line 8 from line 7"},
        {u"9", u"Depletion"},
        {u"10", u"Contributions to deferred compensation plans"},
        {u"11", u"Employee benefit programs"},
        {u"12", u"Excess exempt expenses (Part VIII)"},
        {u"13", u"Excess readership costs (Part IX)"},
        {u"14", u"Other deductions (attach statement)"},
        {u"15", u"Total deductions. Add lines 1 through 14"},
        {u"16", u"Unrelated business income before net operating loss deduction. Subtract line 15 from Part I, "
                u"line 13, column (C)"},
        {u"17", u"Deduction for net operating loss arising in tax years beginning on or after January 1, 2018"},
        {u"18", u"Unrelated business taxable income. Subtract line 17 from line 16"},
    };
    // The slot starts at Page1FirstDeduction and goes up by one per row. The 19 rows therefore use
    // Page1FirstDeduction to Page1FirstDeduction + 18. Adding or removing a row shifts the slot of
    // every later row.
    int slot = Page1FirstDeduction;
    for (const auto& [line, caption] : deductions)
        l.Amount(QString::fromUtf16(line), QString::fromUtf16(caption), S(slot++));
}

void TFmNz990TSchAPage::Heading(TPrintLayout& l)
{
    // Two unlabelled fields in slots 1 and 2, 36 and 24 wide. Slot numbers count from 1 on each
    // page, so pages 2 to 4 reuse these numbers for their own values.
    l.Fields(QString(), {Value(QString(), S(1), 36), Value(QString(), S(2), 24)});
}

void TFmNz990TSchAPage::Page2(TPrintLayout& l)
{
    Heading(l);
    l.Part(u"Part III"_s, u"Cost of Goods Sold"_s);
    l.Text(QString(), u"Method of inventory valuation"_s, S(3), 30);
    l.Columns(1);
    l.Amount(u"1"_s, u"Inventory at beginning of year"_s, S(4));
    l.Amount(u"2"_s, u"Purchases"_s, S(5));
    l.Amount(u"3"_s, u"Cost of labor"_s, S(6));
    l.Amount(u"4"_s, u"Additional section 263A costs (attach statement)"_s, S(7));
    l.Amount(u"5"_s, u"Other costs (attach statement)"_s, S(8));
    l.Amount(u"6"_s, u"Total. Add lines 1 through 5"_s, S(9));
    l.Amount(u"7"_s, u"Inventory at end of year"_s, S(10));
    l.Amount(u"8"_s, u"Cost of goods sold. Subtract line 7 from line 6"_s, S(11));
    l.YesNo(u"9"_s, u"Do the rules of section 263A (with respect to property produced or acquired for resale) "
                    u"apply to the organization?"_s,
            S(12));

    l.Part(u"Part IV"_s, u"Rent Income (From Real Property and Personal Property Leased With Real Property)"_s);
    // Six columns, the first a "Dual use" check box. Each rent row below fills one slot per
    // column.
    l.Table(QString(), QString(),
            {{u"Dual use"_s, 40, TColumn::ckBox}, {u"1 Description and location of property"_s, 220},
             AmountColumn(u"2(a) Rent from personal property (10%-50%)"_s, 110),
             AmountColumn(u"2(b) Rent from real and personal property"_s, 110), AmountColumn(u"3 Total rents"_s, 110),
             AmountColumn(u"4 Deductions directly connected"_s, 110)});
    // Rows run from 0 to RowsOnPage - 1. Row k takes six consecutive slots starting at
    // RentFirstSlot(k).
    for (int k = 0; k < RowsOnPage; ++k) {
        const int s = RentFirstSlot(k);
        l.Row({S(s), S(s + 1), S(s + 2), S(s + 3), S(s + 4), S(s + 5)});
    }
    l.Columns({u"Total income"_s, u"Total deductions"_s}, 110);
    // The totals use the fixed slots 56 and 57 rather than a slot derived from the row functions.
    l.Amounts(u"5"_s, u"Totals (enter on Part I, line 6, columns (A) and (B))"_s, {S(56), S(57)});

    l.Part(u"Part V"_s, u"Unrelated Debt-Financed Income"_s);
    // Most amount column headings hold two captions split by a newline. The first names the line
    // in an entry's first row, and the second names the line in its second row.
    l.Table(QString(), QString(),
            {{u"Dual use"_s, 40, TColumn::ckBox}, {u"1 Description of debt-financed property"_s, 180},
             AmountColumn(u"2 Gross income\n5 Avg. acquisition debt"_s, 96),
             AmountColumn(u"3(a) Straight line depreciation\n6 Avg. adjusted basis"_s, 96),
             AmountColumn(u"3(b) Other deductions\n7 Debt basis %"_s, 96),
             AmountColumn(u"3(c) Total deductions\n8 Gross income reportable"_s, 96),
             AmountColumn(u"\n9 Allocable deductions"_s, 96)});
    for (int k = 0; k < RowsOnPage; ++k) {
        const int s = DebtFirstSlot(k);
        l.Row({S(s), S(s + 1), S(s + 2), S(s + 3), S(s + 4), S(s + 5)},
              {QString(), QString(), S(s + 6), S(s + 7), S(s + 8), S(s + 9), S(s + 10)});
    }
    l.Columns(3, 100);
    l.Amounts(u"10"_s, u"Totals: income, allocable deductions, dividends-received deductions"_s,
              {S(131), S(132), S(133)});
}

void TFmNz990TSchAPage::Page3(TPrintLayout& l)
{
    Heading(l);
    l.Part(u"Part VI"_s, u"Interest, Annuities, Royalties, and Rents From Controlled Organizations"_s);
    l.Table(QString(), QString(),
            {{u"1 Name of controlled organization\n2 EIN"_s, 190},
             AmountColumn(u"Exempt: 3 Net unrelated income (loss)\nNonexempt: 8 Net unrelated income (loss)"_s, 130),
             AmountColumn(u"4 Total of specified payments made\n9 Total of specified payments made"_s, 130),
             AmountColumn(u"5 Part included in gross income\n10 Part included in gross income"_s, 130),
             AmountColumn(u"6 Deductions directly connected\n11 Deductions directly connected"_s, 130)});
    for (int k = 0; k < RowsOnPage; ++k) {
        const int s = CtrlOrgFirstSlot(k);
        l.Row({S(s), S(s + 2), S(s + 3), S(s + 4), S(s + 5)}, {S(s + 1), S(s + 7), S(s + 8), S(s + 9), S(s + 10)});
        l.Fields(QString(), {Money(u"7 Taxable income of nonexempt controlled organization"_s, S(s + 6), 12)});
    }
    l.Columns({u"Total income"_s, u"Total deductions"_s}, 110);
    // The Part VI totals sit in slots 3 and 4, and Part VII's in 5 and 6. These low numbers are
    // this page's own and do not clash with Page 2's slots of the same number.
    l.Amounts(u"12"_s, u"Totals (enter on Part I, line 8, columns (A) and (B))"_s, {S(3), S(4)});

    l.Part(u"Part VII"_s, u"Investment Income of a Section 501(c)(7), (9), or (17) Organization"_s);
    l.Table(QString(), QString(),
            {{u"1 Description of income"_s, 250}, AmountColumn(u"2 Amount of income"_s, 110),
             AmountColumn(u"3 Deductions directly connected"_s, 110), AmountColumn(u"4 Set-asides"_s, 110),
             AmountColumn(u"5 Total deductions and set-asides"_s, 120)});
    for (int k = 0; k < RowsOnPage; ++k) {
        // Each investment row takes five consecutive slots starting at InvestFirstSlot(k), one per
        // column.
        const int s = InvestFirstSlot(k);
        l.Row({S(s), S(s + 1), S(s + 2), S(s + 3), S(s + 4)});
    }
    l.Columns({u"Total income"_s, u"Total deductions"_s}, 110);
    l.Amounts(u"6"_s, u"Totals (enter on Part I, line 9, columns (A) and (B))"_s, {S(5), S(6)});

    l.Part(u"Part VIII"_s, u"Exploited Exempt Activity Income, Other Than Advertising Income"_s);
    // Part VIII is not a table. Its seven values use the fixed slots 140 to 146.
    l.Text(u"1"_s, u"Description of exploited activity"_s, S(140), 40);
    l.Columns(1);
    l.Amount(u"2"_s, u"Gross unrelated business income from trade or business"_s, S(141));
    l.Amount(u"3"_s, u"Expenses directly connected with production of unrelated business income"_s, S(142));
    l.Amount(u"4"_s, u"Net income (loss) from unrelated trade or business. Subtract line 3 from line 2"_s, S(143));
    l.Amount(u"5"_s, u"Gross income from activity that is not unrelated business income"_s, S(144));
    l.Amount(u"6"_s, u"Expenses attributable to income entered on line 5"_s, S(145));
    l.Amount(u"7"_s, u"Excess exempt expenses. Subtract line 5 from line 6"_s, S(146));
}

void TFmNz990TSchAPage::Page4(TPrintLayout& l)
{
    Heading(l);
    l.Part(u"Part IX"_s, u"Advertising Income"_s);
    // Six columns, the first a "Consol." check box. As in Part V, each heading names the line for
    // an entry's first and second rows.
    l.Table(QString(), QString(),
            {{u"Consol."_s, 44, TColumn::ckBox}, {u"1 Name of periodical"_s, 170},
             AmountColumn(u"2 Gross advertising income\n5 Circulation income"_s, 120),
             AmountColumn(u"3 Direct advertising costs\n6 Readership costs"_s, 120),
             AmountColumn(u"4 Advertising gain (loss)\nReadership costs less circulation"_s, 120),
             AmountColumn(u"\n7 Excess readership costs"_s, 120)});
    for (int k = 0; k < RowsOnPage; ++k) {
        const int s = AdverFirstSlot(k);
        // Each periodical takes nine slots. The first row uses s to s + 4, and the second row
        // leaves the first two columns blank and uses s + 5 to s + 8.
        l.Row({S(s), S(s + 1), S(s + 2), S(s + 3), S(s + 4)}, {QString(), QString(), S(s + 6), S(s + 5), S(s + 7), S(s + 8)});
    }
    l.Columns(3, 100);
    l.Amounts(u"8"_s, u"Totals: gross income, direct costs, excess readership costs"_s, {S(49), S(50), S(51)});

    l.Part(u"Part X"_s, u"Compensation of Officers, Directors, and Trustees"_s);
    // Four columns: the name and title as text, the percent of time as a number, and the
    // compensation as an amount.
    l.Table(QString(), QString(),
            {{u"1 Name"_s, 250}, {u"2 Title"_s, 200}, {u"3 Percent of time devoted to business"_s, 100,
                                                       TColumn::ckNumber},
             AmountColumn(u"4 Compensation attributable to unrelated business"_s, 150)});
    for (int k = 0; k < RowsOnPage; ++k) {
        // Each officer row takes four consecutive slots starting at OfficerFirstSlot(k).
        const int s = OfficerFirstSlot(k);
        l.Row({S(s), S(s + 1), S(s + 2), S(s + 3)});
    }
    l.Columns(1);
    // The Part X total is the fixed slot 76.
    l.Amount(u"5"_s, u"Total. Enter here and on Part II, line 1"_s, S(76));
}

std::function<QWidget*(QWidget*)> SchA990TPageFactory(int page, void (*rows)(TPrintLayout&))
{
    // Captures the page number and row function by value, so the factory can outlive this call.
    // Each call creates a new page under the given parent.
    return [=](QWidget* parent) -> QWidget* { return new TFmNz990TSchAPage(parent, page, rows); };
}

// Maps each page's registered class name to a factory for the one shared page class, built with
// that page's number and rows.
const TVelmoClass RegisteredFmNz990TSchA[] = {
    {u"TFmNz990TSchA1", SchA990TPageFactory(1, TFmNz990TSchAPage::Page1)},
    {u"TFmNz990TSchA2", SchA990TPageFactory(2, TFmNz990TSchAPage::Page2)},
    {u"TFmNz990TSchA3", SchA990TPageFactory(3, TFmNz990TSchAPage::Page3)},
    {u"TFmNz990TSchA4", SchA990TPageFactory(4, TFmNz990TSchAPage::Page4)},
};

}  // namespace
