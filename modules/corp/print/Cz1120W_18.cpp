// Form 1120-W, laid out line by line as the worksheet reads.
#include "modules/corp/print/Cz1120W.h"

#include "host/runtime/print/PrintLayout.h"
#include "modules/corp/pages/CorpPageDefs.h"
#include "modules/corp/print/CzSidePrint.h"

using namespace Qt::StringLiterals;

namespace {

const TRastinClass RegisteredFmCz1120W_18 = RegisterCorpClass<TFmCz1120W_18>(u"TFmCz1120W_18");

}  // namespace

TFmCz1120WPage::TFmCz1120WPage(QWidget* parent, bool from2022) : TPrintPageForm(parent)
{
    SetScrollBack(u"1120-W"_s, from2022 ? u"2022"_s : u"2021"_s);
    SetHeader(u"Form 1120-W"_s, u"Estimated Tax for Corporations"_s, u"Worksheet"_s);
    // The worksheet estimates the year after the return's, and is that
    // year's form.
    xScrollBack1.YearsAhead = 1;
    TPrintLayout l(*this);

    // The period estimated: the year after the return's.
    if (from2022)
        l.Fields(QString(), {CzSide_Value(u"For calendar year"_s, CzSide_S(5), 4),
                             CzSide_Value(u", or tax year beginning"_s, CzSide_S(6), 8),
                             CzSide_Value(u", and ending"_s, CzSide_S(7), 5), CzSide_Value(u", 20"_s, CzSide_S(8), 2)});
    else
        l.Fields(QString(), {CzSide_Value(u"For calendar year, or tax year beginning"_s, CzSide_C(u"cePg1FYBegin"), 5),
                             CzSide_Value(u", and ending"_s, CzSide_C(u"cePg1FYEndMo"), 5),
                             CzSide_Value(u", 20"_s, CzSide_S(6), 2)});
    CzSide_NameAndEIN(l);

    l.Columns(1, 126);
    const auto amount = [&l](const char16_t* line, const char16_t* caption, const char16_t* name) {
        l.Amount(QString::fromUtf16(line), QString::fromUtf16(caption), CzSide_C(name));
    };
    amount(u"1", u"Taxable income expected for the tax year", u"ceWTaxInc");
    amount(u"2", u"Tax on the amount on line 1", u"ceWTaxClc");
    amount(u"3", u"Estimated tax credits", u"ceWEstTaxCred");
    amount(u"4", u"Subtract line 3 from line 2", u"ceWTaxMinusCred");
    amount(u"5", u"Other taxes", u"ceWRecapTax");
    amount(u"6", u"Total tax. Add lines 4 and 5", u"ceWTaxLessFuel");
    amount(u"7", u"Credit for federal tax paid on fuels", u"ceWFuelTaxCred");
    amount(u"8",
           u"Subtract line 7 from line 6. If the result is less than $500, the corporation is not required to make "
           u"estimated tax payments",
           u"ceWEstTaxClc");
    amount(u"9", u"Tax shown on the return for the year before the year estimated", u"ceWPriorYrTax");
    amount(u"10", u"Required annual payment. Enter the smaller of line 8 or line 9", u"ceWYrlyPay");

    l.Columns({u"(a)"_s, u"(b)"_s, u"(c)"_s, u"(d)"_s}, 126);
    l.Amounts(u"11"_s, u"Installment due dates"_s,
              {CzSide_C(u"ceWDueDatea"), CzSide_C(u"ceWDueDateb"), CzSide_C(u"ceWDueDatec"),
               CzSide_C(u"ceWDueDated")});
    // With overrides, the instalments as the worksheet figured them, and
    // beside the required instalments the label that says they are the
    // preparer's own.
    l.Amounts(QString(), u"Installments as figured"_s, {CzSide_S(1), CzSide_S(2), CzSide_S(3), CzSide_S(4)});
    const int top = l.Top();
    l.Amounts(u"12"_s, u"Required installments"_s,
              {CzSide_C(u"ceWInsta"), CzSide_C(u"ceWInstb"), CzSide_C(u"ceWInstc"), CzSide_C(u"ceWInstd")});
    l.Place(CzSide_S(TCzSidePrint::W_OverrideSlot), TPrintLayout::CaptionLeft + 130, top, 76, taLeftJustify, 10)->MaxLength = 8;
    CzSide_BoldAllButSignature(*this);
}
