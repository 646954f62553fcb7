// Schedule PH (Form 1120), page 2: the five largest shareholders, the
// rental properties whose expenses exceed their rent, and the deduction
// for dividends paid. The tables read the slots Dm1120PH fills.
#include "host/runtime/print/PrintLayout.h"
#include "modules/corp/pages/CorpPageDefs.h"
#include "modules/corp/print/CzSidePrint.h"

using namespace Qt::StringLiterals;

class TFmCz1120ph2_00 final : public TPrintPageForm {
public:
    explicit TFmCz1120ph2_00(QWidget* parent = nullptr);
};

namespace {

const TRastinClass RegisteredFmCz1120ph2_00 = RegisterCorpClass<TFmCz1120ph2_00>(u"TFmCz1120ph2_00");

QString CzPh2_P(const char16_t* name) { return CzSide_M(u"Dm1120PH", name); }

using CzPh2_TColumn = TPrintLayout::TColumn;

}  // namespace

TFmCz1120ph2_00::TFmCz1120ph2_00(QWidget* parent) : TPrintPageForm(parent)
{
    SetScrollBack(u"1120-PH pg2"_s, u"2021"_s);
    SetHeader(u"Schedule PH (Form 1120)"_s, u"U.S. Personal Holding Company (PHC) Tax"_s, u"Page 2"_s);
    TPrintLayout l(*this);
    CzSide_NameAndEIN(l);

    l.Part(u"Part IV"_s, u"Information Regarding Stock Ownership"_s);
    l.Note(u"Five individuals who owned directly or indirectly the largest percentage in value of the "
           u"corporation's outstanding stock during the last half of the tax year (section 542(a)(2))."_s);
    l.Table(QString(), QString(),
            {{u"(a) Name"_s, 210},
             {u"(b) Address"_s, 250},
             {u"(c) Highest percentage owned\nPreferred"_s, 110, CzPh2_TColumn::ckNumber},
             {u"\nCommon"_s, 110, CzPh2_TColumn::ckNumber}});
    // The street under the name's row; the city line beside the name.
    for (int r = 0; r < 5; ++r) {
        l.Row({CzSide_S(4 * r + 1), CzSide_S(4 * r + 2), CzSide_S(4 * r + 3), CzSide_S(4 * r + 4)},
              {QString(), CzSide_S(69 + r)});
        l.Skip(4);
    }
    l.Row({QString(), QString(), CzPh2_P(u"cePHPreferredTot"), CzPh2_P(u"cePHCommonTot")});
    l.Label(u"Totals"_s, TPrintLayout::CaptionLeft + 380, l.Top() - TPrintLayout::RowHeight + 2, 80, 11, true);

    l.Part(u"Part V"_s, u"Excess Expenses and Depreciation Under Section 545(b)(6)"_s);
    l.Table(QString(), QString(),
            {{u"(a) Description of property"_s, 118},
             {u"(b) Date acquired"_s, 64},
             {u"(c) Cost or other basis"_s, 80, CzPh2_TColumn::ckAmount},
             {u"(d) Depreciation deduction"_s, 80, CzPh2_TColumn::ckAmount},
             {u"(e) Repairs, insurance, other expenses"_s, 80, CzPh2_TColumn::ckAmount},
             {u"(f) Total. Add (d) and (e)"_s, 80, CzPh2_TColumn::ckAmount},
             {u"(g) Income from rent or other compensation"_s, 80, CzPh2_TColumn::ckAmount},
             {u"(h) Excess. Subtract (g) from (f)"_s, 80, CzPh2_TColumn::ckAmount}});
    for (int k = 0; k < 6; ++k) {
        QStringList row;
        for (int n = 0; n < 8; ++n)
            row << CzSide_S(8 * k + 21 + n);
        l.Row(row);
    }
    l.Row({QString(), QString(), QString(), QString(), QString(), QString(), QString(), CzPh2_P(u"cePHExcessExp")});
    l.Label(u"Total excess expenses and depreciation (enter on line 3)"_s, TPrintLayout::CaptionLeft,
            l.Top() - TPrintLayout::RowHeight + 2, 400, 11, true);

    l.Part(u"Part VI"_s, u"Deduction for Dividends Paid (section 561)"_s);
    l.Columns(1, 126);
    const auto amount = [&l](const char16_t* line, const char16_t* caption, const char16_t* name) {
        l.Amount(QString::fromUtf16(line), QString::fromUtf16(caption), CzPh2_P(name));
    };
    amount(u"1", u"Taxable dividends paid (do not include dividends considered as paid in the preceding tax year)",
           u"cePHwsDivPaid");
    amount(u"2", u"Consent dividends (attach Forms 972 and 973)", u"cePHwsConsentDiv");
    amount(u"3", u"Taxable distributions", u"cePHwsTaxableDist");
    amount(u"4", u"Dividend carryover from first and second preceding tax years", u"cePHwsDivCO");
    amount(u"5", u"Deduction for dividends paid. Add lines 1 through 4 (enter on line 9)", u"cePHwsDeducForDiv");
    CzSide_BoldAllButSignature(*this);
}
