#include "modules/exempt/print/FmNz990Pages.h"

#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

namespace {

const TVelmoClass RegisteredFmNz9909_08(u"TFmNz9909_08", [](QWidget* parent) -> QWidget* { return new TFmNz9909_08(parent); });

// Four amount columns as the form's (A) to (D); the table rows of lines 2
// and 11 put their description and business code left of them.
constexpr int Page9AmountWidth = 90;
constexpr int Page9DescriptionWidth = 272;
constexpr int CodeWidth = 80;

}  // namespace

TFmNz9909_08::TFmNz9909_08(QWidget* parent)
    : TFmNz990Page(parent, u"990 p9"_s, u"2023"_s, u"Form 990"_s, u"Page 9"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part VIII"_s, u"Statement of Revenue"_s);
    l.Check(QString(), u"Check if Schedule O contains a response or note to any line in this Part VIII"_s, Slot(49));
    l.Columns({u"(A) Total revenue"_s, u"(B) Related or exempt function revenue"_s,
               u"(C) Unrelated business revenue"_s, u"(D) Revenue excluded from tax under sections 512-514"_s},
              Page9AmountWidth);
    // The suffixes follow column order: for "cervRoyalties" the paths are cervRoyalties,
    // cervRoyaltiesRl, cervRoyaltiesUn and cervRoyaltiesEx, under (A) total, (B) related, (C)
    // unrelated and (D) excluded.
    const auto four = [](const QString& element) {
        return QStringList{N(element), N(element + u"Rl"_s), N(element + u"Un"_s), N(element + u"Ex"_s)};
    };
    const auto inner = [&l](const QString& line, const QString& caption, const QStringList& elements) {
        QStringList paths;
        for (const QString& element : elements)
            paths << N(element);
        l.InnerAmounts(line, caption, paths, {}, 80);
    };
    // A row of a table of lines: its letter, then the cells under the columns.
    const auto row = [&l](const QString& line, const QString& caption, const QStringList& cells) {
        // Both labels take l.Top() before l.Row moves the layout down, so they share the row's
        // line.
        l.Label(line, TPrintLayout::Left, l.Top() + 2, TPrintLayout::LineNumberRight - TPrintLayout::Left, 11, true,
                taRightJustify);
        // Rows a to e of the tables pass no caption, because their description is the first cell,
        // read from a slot. Only the "All other" rows print a fixed caption here.
        if (!caption.isEmpty())
            l.Label(caption, TPrintLayout::CaptionLeft, l.Top() + 2, Page9DescriptionWidth, 11);
        l.Row(cells);
    };
    using TColumn = TPrintLayout::TColumn;
    // The amount columns carry no heading of their own; the (A) to (D) headings stand above them
    // from l.Columns.
    const TColumn amount{QString(), Page9AmountWidth, TColumn::ckAmount};
    const std::vector<TColumn> table{{u"Description"_s, Page9DescriptionWidth},
                                     {u"Business code"_s, CodeWidth, TColumn::ckNumber},
                                     amount, amount, amount, amount};

    l.Note(u"Contributions, Gifts, Grants, and Other Similar Amounts"_s);
    inner(u"1a"_s, u"Federated campaigns"_s, {u"ceCntFedCampaign"_s});
    inner(u"b"_s, u"Membership dues"_s, {u"cecntMemDues"_s});
    inner(u"c"_s, u"Fundraising events"_s, {u"cecntFundraising"_s});
    inner(u"d"_s, u"Related organizations"_s, {u"cecntRelatedOrg"_s});
    inner(u"e"_s, u"Government grants (contributions)"_s, {u"cecntGovGrants"_s});
    inner(u"f"_s, u"All other contributions, gifts, grants, etc."_s, {u"cecntOther"_s});
    inner(u"g"_s, u"Noncash contributions included in lines 1a-1f"_s, {u"cecntNoncash"_s});
    l.Amounts(u"h"_s, u"Total. Add lines 1a-1f"_s, {N(u"cecntTotal"_s)});

    l.Table(u"2"_s, u"Program Service Revenue"_s, table);
    const char16_t* letters[] = {u"a", u"b", u"c", u"d", u"e"};
    for (int r = 0; r < 5; ++r) {
        // Row r reads six slots from 1 + 6r: description, business code and four amounts. Row a
        // reads 1 to 6, and row e (r = 4) reads 25 to 30.
        const int b = 1 + 6 * r;
        row(QString::fromUtf16(letters[r]), QString(),
            {Slot(b), Slot(b + 1), Slot(b + 2), Slot(b + 3), Slot(b + 4), Slot(b + 5)});
    }
    // Row f leaves the description cell empty because its caption already labels it. Its code and
    // amounts come from the data module.
    row(u"f"_s, u"All other program service revenue"_s,
        QStringList{QString(), N(u"cepsrOtherBusCode"_s)} + four(u"cepsrOther"_s));
    l.Amounts(u"g"_s, u"Total. Add lines 2a-2f"_s, {N(u"cepsrTotal"_s)});

    l.Amounts(u"3"_s, u"Investment income (dividends, interest, and similar amounts)"_s, four(u"cervInvInc"_s));
    l.Amounts(u"4"_s, u"Income from investment of tax-exempt bond proceeds"_s, four(u"cervExemptBonds"_s));
    l.Amounts(u"5"_s, u"Royalties"_s, four(u"cervRoyalties"_s));
    l.InnerHeadings({u"(i) Real"_s, u"(ii) Personal"_s}, 80);
    inner(u"6a"_s, u"Gross rents"_s, {u"cervGrossRentsR"_s, u"cervGrossRentsP"_s});
    inner(u"b"_s, u"Less: rental expenses"_s, {u"cervRentExpenseR"_s, u"cervRentExpenseP"_s});
    inner(u"c"_s, u"Rental income or (loss)"_s, {u"cervRentsR"_s, u"cervRentsP"_s});
    l.Amounts(u"d"_s, u"Net rental income or (loss)"_s, four(u"cervRents"_s));
    l.InnerHeadings({u"(i) Securities"_s, u"(ii) Other"_s}, 80);
    inner(u"7a"_s, u"Gross sales of assets other than inventory"_s,
          {u"cervAssetSalesS"_s, u"cervAssetSalesO"_s});
    inner(u"b"_s, u"Less: basis and sales expenses"_s, {u"cervAssetCostS"_s, u"cervAssetCostO"_s});
    inner(u"c"_s, u"Gain or (loss)"_s, {u"cervAssetGainS"_s, u"cervAssetGainO"_s});
    l.Amounts(u"d"_s, u"Net gain or (loss)"_s, four(u"cervAssetGain"_s));
    inner(u"8a"_s, u"Gross income from fundraising events"_s, {u"cervFundRaisingGross"_s});
    l.Fields(QString(), {Money(u"(not including $"_s, N(u"cecntFundraising"_s), 11),
                         Caption(u"of contributions reported on line 1c; see Part IV, line 18)"_s)});
    inner(u"b"_s, u"Less: direct expenses"_s, {u"cervFundRaisingExpense"_s});
    l.Amounts(u"c"_s, u"Net income or (loss) from fundraising events"_s,
              {N(u"cervFundRaising"_s), QString(), N(u"cervFundRaisingUn"_s), N(u"cervFundRaisingEx"_s)});
    inner(u"9a"_s, u"Gross income from gaming activities"_s, {u"cervGamingGross"_s});
    inner(u"b"_s, u"Less: direct expenses"_s, {u"cervGamingExpense"_s});
    l.Amounts(u"c"_s, u"Net income or (loss) from gaming activities"_s, four(u"cervGaming"_s));
    inner(u"10a"_s, u"Gross sales of inventory, less returns"_s, {u"cervInvenGross"_s});
    inner(u"b"_s, u"Less: cost of goods sold"_s, {u"cervInvenExpense"_s});
    l.Amounts(u"c"_s, u"Net income or (loss) from sales of inventory"_s, four(u"cervInven"_s));

    l.Table(u"11"_s, u"Miscellaneous Revenue"_s, table);
    for (int r = 0; r < 3; ++r) {
        const int b = 31 + 6 * r;
        row(QString::fromUtf16(letters[r]), QString(),
            {Slot(b), Slot(b + 1), Slot(b + 2), Slot(b + 3), Slot(b + 4), Slot(b + 5)});
    }
    row(u"d"_s, u"All other revenue"_s, QStringList{QString(), N(u"cemrOtherBusCode"_s)} + four(u"cemrOther"_s));
    l.Amounts(u"e"_s, u"Total. Add lines 11a-11d"_s, {N(u"cemrTotal"_s)});
    l.Amounts(u"12"_s, u"Total revenue"_s, four(u"cervTotal"_s));
    BoldAll();
}
