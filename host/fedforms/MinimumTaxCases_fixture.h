#pragma once
// The corporate minimum tax is what the tentative minimum tax exceeds the
// regular tax by, the regular tax taken less the foreign tax credit: a
// credit the corporation has lowers the regular tax and raises the minimum
// tax. The cases both returns (1120 and 990-T) are held to: a tax of 21,000
// on 100,000 of taxable income, a tentative minimum tax of 25,000, and
// foreign taxes of one general category on Form 1118.

struct TMinimumTaxCase {
    const char16_t *Taxes, *RegularTax, *MinimumTax, *Credit, *AfterCredit;
};

inline constexpr TMinimumTaxCase kMinimumTaxAfterForeignCredit[] = {
    {u"", u"21000", u"4000", u"0", u"25000"},
    {u"5000", u"16000", u"9000", u"5000", u"25000"},
    // Against the regular tax alone the limitation is 21,000 x 40 % =
    // 8,400; with the minimum tax added it is 33,400 x 40 % = 13,360.
    {u"20000", u"12600", u"12400", u"13360", u"20040"},
};
