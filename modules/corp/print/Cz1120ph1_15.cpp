// Schedule PH (Form 1120), page 1: the undistributed personal holding
// company income, the personal holding company income and the tax. Every
// line is a value of the return: the page reads no print slot.
#include "host/runtime/print/PrintLayout.h"
#include "modules/corp/pages/CorpPageDefs.h"
#include "modules/corp/print/CzSidePrint.h"

using namespace Qt::StringLiterals;

class TFmCz1120ph1_15 final : public TPrintPageForm {
public:
    explicit TFmCz1120ph1_15(QWidget* parent = nullptr);
};

namespace {

const TRastinClass RegisteredFmCz1120ph1_15 = RegisterCorpClass<TFmCz1120ph1_15>(u"TFmCz1120ph1_15");

QString CzPh1_P(const char16_t* name) { return CzSide_M(u"Dm1120PH", name); }

}  // namespace

TFmCz1120ph1_15::TFmCz1120ph1_15(QWidget* parent) : TPrintPageForm(parent)
{
    SetScrollBack(u"1120-PH pg1"_s, u"2021"_s);
    SetHeader(u"Schedule PH (Form 1120)"_s, u"U.S. Personal Holding Company (PHC) Tax"_s, u"Page 1"_s);
    TPrintLayout l(*this);
    CzSide_NameAndEIN(l);
    l.Columns(1, 126);
    const auto amount = [&l](const char16_t* line, const char16_t* caption, const QString& calc) {
        l.Amount(QString::fromUtf16(line), QString::fromUtf16(caption), calc);
    };
    const auto inner = [&l](const char16_t* line, const char16_t* caption, const QString& calc) {
        l.InnerAmounts(QString::fromUtf16(line), QString::fromUtf16(caption), {calc}, {}, 120);
    };

    l.Part(u"Part I"_s, u"Undistributed Personal Holding Company Income"_s);
    amount(u"1", u"Taxable income before net operating loss deduction and special deductions (Form 1120, line 28)",
           CzSide_C(u"cePg1BeforeNetOpLoss"));
    amount(u"2", u"Contributions deducted in figuring line 1 (Form 1120, line 19)", CzSide_C(u"cePg1Charitable"));
    amount(u"3", u"Excess expenses and depreciation under section 545(b)(6) (from Part V)", CzPh1_P(u"cePHExcessExp"));
    amount(u"4", u"Total. Add lines 1 through 3", CzPh1_P(u"cePHTotalInc"));
    amount(u"5", u"Federal and foreign income, war profits, and excess profits taxes not deducted in figuring line 1",
           CzPh1_P(u"cePHWarProfits"));
    amount(u"6", u"Contributions deductible under section 545(b)(2)", CzPh1_P(u"cePHContrib"));
    amount(u"7", u"Net operating loss for the preceding tax year deductible under section 545(b)(4)",
           CzPh1_P(u"cePHNOL"));
    inner(u"8a", u"Net capital gain from Schedule D (Form 1120)", CzSide_M(u"DmSchD", u"ce1120DLTExcess"));
    inner(u"b", u"Income tax on this net capital gain", CzPh1_P(u"cePHSchDTax"));
    amount(u"c", u"Subtract line 8b from line 8a", CzPh1_P(u"cePHCGLessTax"));
    amount(u"9", u"Deduction for dividends paid (other than dividends paid after the end of the tax year) (from "
                 u"Part VI)",
           CzPh1_P(u"cePHwsDeducForDiv"));
    amount(u"10", u"Total. Add lines 5 through 7, 8c, and 9", CzPh1_P(u"cePHTotalDeduc"));
    amount(u"11", u"Subtract line 10 from line 4", CzPh1_P(u"cePHNetIncome"));
    amount(u"12", u"Dividends paid after the end of the tax year (not more than the limit)",
           CzPh1_P(u"cePHEndOfYearDivAllowed"));
    amount(u"13", u"Undistributed personal holding company income. Subtract line 12 from line 11",
           CzPh1_P(u"cePHUndisPHCInc"));

    l.Part(u"Part II"_s, u"Personal Holding Company Income"_s);
    // A line less what is excluded: the parts inside, the balance outside.
    const auto less = [&l](const char16_t* line, const char16_t* caption, const char16_t* gross,
                           const char16_t* excluded, const char16_t* net) {
        l.InnerAmounts(QString::fromUtf16(line), QString::fromUtf16(caption), {CzPh1_P(gross)}, {}, 120);
        l.InnerAmounts(u"b"_s, u"Less amounts excluded or adjustments"_s, {CzPh1_P(excluded)}, {}, 120);
        l.Amount(u"c"_s, u"Subtract line b from line a"_s, CzPh1_P(net));
    };
    less(u"14a", u"Dividends", u"cePHDividendsGross", u"cePHDividendsExcl", u"cePHDividends");
    less(u"15a", u"Interest", u"cePHInterest", u"cePHLessExcluded", u"cePHIntLessExcl");
    amount(u"16", u"Royalties (other than mineral, oil, gas, or copyright royalties)", CzPh1_P(u"cePHRoyalties"));
    amount(u"17", u"Annuities", CzPh1_P(u"cePHAnnuities"));
    less(u"18a", u"Rents", u"cePHRents", u"cePHRentsAdj", u"cePHRentsLessAdj");
    less(u"19a", u"Mineral, oil, and gas royalties", u"cePHOil", u"cePHOilAdj", u"cePHOilLessAdj");
    amount(u"20", u"Copyright royalties", CzPh1_P(u"cePHCopyright"));
    amount(u"21", u"Produced film rents", CzPh1_P(u"cePHFilm"));
    amount(u"22", u"Compensation received for the use of corporate property by a 25%-or-more shareholder",
           CzPh1_P(u"cePHCompensation"));
    amount(u"23", u"Amounts received under personal service contracts and from their sale",
           CzPh1_P(u"cePHContracts"));
    amount(u"24", u"Amounts includible in income from estates and trusts", CzPh1_P(u"cePHEstates"));
    amount(u"25", u"Total. Add lines 14c through 24", CzPh1_P(u"cePHCIncome"));

    l.Part(u"Part III"_s, u"Tax Computation"_s);
    amount(u"26", u"Personal holding company tax (line 13 at the personal holding company tax rate)",
           CzPh1_P(u"cePHCTax"));
    CzSide_BoldAllButSignature(*this);
}
