// Form 1120, page 6: the balance sheet per books (Schedule L) in the form's
// four columns, and the reconciliations of Schedules M-1 and M-2, whose lines
// the print event fills.
#include "modules/corp/print/CzPages.h"

#include "modules/corp/pages/CorpPageDefs.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const TRastinClass RegisteredFmCz11206 = RegisterCorpClass<TFmCz11206>(u"TFmCz11206");
}  // namespace

TFmCz11206::TFmCz11206(QWidget* parent)
    : TPrintPageForm(parent)
{
    SetScrollBack(u"1120 pg6"_s, u"2023"_s);
    SetHeader(u"Form 1120"_s, u"Schedule L  Balance Sheets per Books"_s, u"Page 6"_s);
    TPrintLayout l(*this);
    using CzPage::Calc;
    using CzPage::Slot;
    // The heading line and the "Assets" caption share the rows of the
    // column headings, leaving the page room for both reconciliations.
    const int top = l.Top();
    l.Place(Calc(u"ceHeader"), TPrintLayout::Left, top, 330, taLeftJustify, 10)->MaxLength = 60;
    // A line's columns by the element names' endings: (a) and (c) the gross
    // figures, (b) and (d) the net, beginning and end of the year.
    l.Columns({u"Beginning of tax year\n(a)"_s, u"\n(b)"_s, u"End of tax year\n(c)"_s, u"\n(d)"_s}, 100);
    l.Label(u"Assets"_s, TPrintLayout::CaptionLeft, l.Top() - 15, 200, 11, true);
    const auto line = [&l](const char16_t* number, const char16_t* caption, const char16_t* name,
                           const char16_t* columns) {
        QStringList calcs;
        for (const char16_t letter : {u'A', u'B', u'C', u'D'}) {
            const bool printed = std::u16string_view(columns).find(letter) != std::u16string_view::npos;
            calcs << (printed ? Calc(name) + QChar(letter) : QString());
        }
        l.Amounts(QString::fromUtf16(number), QString::fromUtf16(caption), calcs);
    };
    line(u"1", u"Cash", u"cePg4Cash", u"BD");
    line(u"2a", u"Trade notes and accounts receivable", u"cePg4AcctsRec", u"AC");
    line(u"b", u"Less allowance for bad debts", u"cePg4BadDebts", u"ABCD");
    line(u"3", u"Inventories", u"cePg4Inventories", u"BD");
    line(u"4", u"U.S. government obligations", u"cePg4USObligations", u"BD");
    line(u"5", u"Tax-exempt securities (see instructions)", u"cePg4ExemptSecurities", u"BD");
    line(u"6", u"Other current assets (attach statement)", u"cePg4OtherCurrAssets", u"BD");
    line(u"7", u"Loans to shareholders", u"cePg4Loans", u"BD");
    line(u"8", u"Mortgage and real estate loans", u"cePg4MortgageLoans", u"BD");
    line(u"9", u"Other investments (attach statement)", u"cePg4OtherInvestments", u"BD");
    line(u"10a", u"Buildings and other depreciable assets", u"cePg4Buildings", u"AC");
    line(u"b", u"Less accumulated depreciation", u"cePg4AccumZaz", u"ABCD");
    line(u"11a", u"Depletable assets", u"cePg4Depletable", u"AC");
    line(u"b", u"Less accumulated depletion", u"cePg4AccumDepletion", u"ABCD");
    line(u"12", u"Land (net of any amortization)", u"cePg4Land", u"BD");
    line(u"13a", u"Intangible assets (amortizable only)", u"cePg4IntangAssets", u"AC");
    line(u"b", u"Less accumulated amortization", u"cePg4AccumAmort", u"ABCD");
    line(u"14", u"Other assets (attach statement)", u"cePg4OtherAssets", u"BD");
    line(u"15", u"Total assets", u"cePg4TotAssets", u"BD");
    l.Note(u"Liabilities and Shareholders' Equity"_s, 11);
    line(u"16", u"Accounts payable", u"cePg4AcctsPayable", u"BD");
    line(u"17", u"Mortgages, notes, bonds payable in less than 1 year", u"cePg4LessThan1Year", u"BD");
    line(u"18", u"Other current liabilities (attach statement)", u"cePg4Liabilities", u"BD");
    line(u"19", u"Loans from shareholders", u"cePg4SHLoans", u"BD");
    line(u"20", u"Mortgages, notes, bonds payable in 1 year or more", u"cePg41orMoreYears", u"BD");
    line(u"21", u"Other liabilities (attach statement)", u"cePg4OtherLiab", u"BD");
    line(u"22", u"Capital stock: a  Preferred stock", u"cePg4PrefStock", u"AC");
    line(u"", u"b  Common stock", u"cePg4ComStock", u"ABCD");
    line(u"23", u"Additional paid-in capital", u"cePg4MoreCapital", u"BD");
    line(u"24", u"Retained earnings - Appropriated (attach statement)", u"cePg4EarnApprop", u"BD");
    line(u"25", u"Retained earnings - Unappropriated", u"cePg4RetainedEarnings", u"BD");
    line(u"26", u"Adjustments to shareholders' equity (attach statement)", u"cePg4SHEquity", u"BD");
    line(u"27", u"Less cost of treasury stock", u"cePg4TreasuryStock", u"BD");
    line(u"28", u"Total liabilities and shareholders' equity", u"cePg4TotLiab", u"BD");

    // Schedules M-1 and M-2 in two halves as the form sets them; an
    // itemised detail stands on a statement, and its line's note says so.
    struct TCz6Line {
        const char16_t *Number, *Caption;
        int Note, Inner, Outer;  // slots, 0 for none
    };
    constexpr int halfWidth = (TPrintLayout::Right - TPrintLayout::Left - 8) / 2;
    constexpr int outerWidth = 92, innerWidth = 84, noteWidth = 84;
    const auto half = [&l](int left, int top, std::initializer_list<TCz6Line> lines) {
        const int right = left + halfWidth;
        for (const TCz6Line& line : lines) {
            int captionRight = right - outerWidth - 6;
            if (line.Inner)
                captionRight -= innerWidth + 4;
            if (line.Note)
                captionRight -= noteWidth + 4;
            const QStringList caption =
                TPrintLayout::WrapCaption(QString::fromUtf16(line.Caption), captionRight - (left + 30));
            const int height = std::max(TPrintLayout::RowHeight, int(caption.size()) * 13 + 4);
            l.Label(QString::fromUtf16(line.Number), left, top + 2, 24, 11, true, taRightJustify);
            for (int i = 0; i < caption.size(); ++i)
                l.Label(caption[i], left + 30, top + 2 + 13 * i, captionRight - left - 30);
            const int row = top + height - TPrintLayout::RowHeight;
            if (line.Note)
                l.Place(Slot(line.Note), captionRight + 4, row, noteWidth, taLeftJustify, 10)->MaxLength = 12;
            const auto amount = [&l, row](int slot, int at, int width) {
                TQoElement* element = l.Place(Slot(slot), at, row, width, taRightJustify, 10);
                element->Currency = true;
                element->MaxLength = 12;
            };
            if (line.Inner)
                amount(line.Inner, right - outerWidth - 4 - innerWidth, innerWidth);
            if (line.Outer)
                amount(line.Outer, right - outerWidth, outerWidth);
            top += height;
        }
        return top;
    };
    const int right = TPrintLayout::Left + halfWidth + 8;
    l.Part(u"Schedule M-1"_s, u"Reconciliation of Income (Loss) per Books With Income per Return"_s);
    int bottom = half(TPrintLayout::Left, l.Top(),
                      {{u"1", u"Net income (loss) per books", 0, 0, 1},
                       {u"2", u"Federal income tax per books", 0, 0, 2},
                       {u"3", u"Excess of capital losses over capital gains", 0, 0, 3},
                       {u"4", u"Income subject to tax not recorded on books (itemize):", 33, 0, 4},
                       {u"5", u"Expenses recorded on books this year not deducted on this return (itemize):", 0, 0, 0},
                       {u"a", u"Depreciation $", 0, 5, 0},
                       {u"b", u"Charitable contributions $", 0, 6, 0},
                       {u"c", u"Travel and entertainment $", 0, 7, 0},
                       {u"", u"Other:", 8, 9, 10},
                       {u"6", u"Add lines 1 through 5", 0, 0, 11}});
    bottom = std::max(bottom, half(right, l.Top(),
                                   {{u"7", u"Income recorded on books this year not included on this return "
                                           u"(itemize):", 0, 0, 0},
                                    {u"", u"Tax-exempt interest $", 0, 12, 0},
                                    {u"", u"Other:", 13, 14, 15},
                                    {u"8", u"Deductions on this return not charged against book income this year "
                                           u"(itemize):", 0, 0, 0},
                                    {u"a", u"Depreciation $", 0, 16, 0},
                                    {u"b", u"Charitable contributions $", 0, 17, 0},
                                    {u"", u"Other:", 18, 19, 20},
                                    {u"9", u"Add lines 7 and 8", 0, 0, 21},
                                    {u"10", u"Income (page 1, line 28) - line 6 less line 9", 0, 0, 22}}));
    l.SetTop(bottom);
    l.Part(u"Schedule M-2"_s, u"Analysis of Unappropriated Retained Earnings per Books (Schedule L, Line 25)"_s);
    bottom = half(TPrintLayout::Left, l.Top(),
                  {{u"1", u"Balance at beginning of year", 0, 0, 23},
                   {u"2", u"Net income (loss) per books", 0, 0, 24},
                   {u"3", u"Other increases (itemize):", 34, 0, 25},
                   {u"4", u"Add lines 1, 2, and 3", 0, 0, 26}});
    bottom = std::max(bottom, half(right, l.Top(),
                                   {{u"5", u"Distributions: a Cash", 0, 0, 27},
                                    {u"", u"b Stock", 0, 0, 28},
                                    {u"", u"c Property", 0, 0, 29},
                                    {u"6", u"Other decreases (itemize):", 35, 0, 30},
                                    {u"7", u"Add lines 5 and 6", 0, 0, 31},
                                    {u"8", u"Balance at end of year (line 4 less line 7)", 0, 0, 32}}));
    l.SetTop(bottom);
    CzPage::BoldValues(*this);
}
