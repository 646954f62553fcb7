// Form 1120, page 3, Schedule J: the taxes that make up a total in the inner
// column, the totals at the right. Before 2023 the controlled group's box
// and the section 965 lines; 2023 adds the base erosion tax and the
// corporate minimum tax to the income tax on lines 1 to 4; from 2024 the
// taxes of chapter 1 (lines 1a to 1z) make the total income tax of line 2,
// and the deferred taxes of lines 11b and 11c come off the total tax.
#include "modules/corp/print/CzPages.h"

#include "modules/corp/pages/CorpPageDefs.h"

using namespace Qt::StringLiterals;

namespace {
const TRastinClass RegisteredFmCz11203_23 = RegisterCorpClass<TFmCz11203_23>(u"TFmCz11203_23");
const TRastinClass RegisteredFmCz11203_24 = RegisterCorpClass<TFmCz11203_24>(u"TFmCz11203_24");
}  // namespace

void CzPage::ScheduleJ(TPrintPageForm& page, int formYear)
{
    const bool from2023 = formYear >= 2023;
    const bool from2024 = formYear >= 2024;
    page.SetScrollBack(u"1120 pg3"_s, from2023 ? QString::number(formYear) : u"2022"_s);
    page.SetHeader(u"Form 1120"_s, u"Schedule J  Tax Computation and Payment"_s, u"Page 3"_s);
    TPrintLayout l(page);
    l.Fields(QString(), {{QString(), Calc(u"ceHeader"), 60}});
    l.Columns(1, 126);
    const auto inner = [&l](const char16_t* line, const char16_t* caption, const QString& calc) {
        l.InnerAmounts(QString::fromUtf16(line), QString::fromUtf16(caption), {calc}, {}, 120);
    };
    const auto outer = [&l](const char16_t* line, const char16_t* caption, const QString& calc) {
        l.Amount(QString::fromUtf16(line), QString::fromUtf16(caption), calc);
    };

    l.Part(u"Part I"_s, u"Tax Computation"_s);
    if (from2024) {
        inner(u"1a", u"Income tax (see instructions)", Calc(u"cePg3JTax"));
        inner(u"b", u"Tax from Form 1120-L (see instructions)", Calc(u"ceSchJ1120LTax"));
        inner(u"c", u"Section 1291 tax from Form 8621", Calc(u"ceSchJSec1291Tax"));
        inner(u"d", u"Tax adjustment from Form 8978", Calc(u"ceSchJ8978Tax"));
        inner(u"e", u"Additional tax under section 197(f)", Calc(u"ceSchJSec197Tax"));
        inner(u"f", u"Base erosion minimum tax from Form 8991", Calc(u"ceSchJ8991Ovr"));
        inner(u"g", u"Amount from Form 4255, Part I, line 3, column (q)", Calc(u"ceSchJ4255Ch1Tax"));
        inner(u"z", u"Other chapter 1 tax", Calc(u"ceSchJOthCh1Tax"));
        outer(u"2", u"Total income tax. Add lines 1a through 1z", Calc(u"ceSchJIncomeTax"));
        // The minimum tax of Form 4626 is what line 4 adds in from 2023.
        outer(u"3", u"Corporate alternative minimum tax from Form 4626, Part II, line 13 (attach Form 4626)",
              Calc(u"ceSchJ4626Part2"));
        outer(u"4", u"Add lines 2 and 3", Calc(u"cePg3JSubtot"));
        inner(u"5a", u"Foreign tax credit (attach Form 1118)", Calc(u"ceSchJ1118"));
    } else if (from2023) {
        outer(u"1", u"Income tax. See instructions", Calc(u"cePg3JTax"));
        outer(u"2", u"Base erosion minimum tax amount (attach Form 8991)", Calc(u"ceSchJ8991Ovr"));
        outer(u"3", u"Corporate alternative minimum tax from Form 4626, Part II, line 13 (attach Form 4626)",
              Calc(u"ceSchJ4626Part2"));
        outer(u"4", u"Add lines 1, 2, and 3", Calc(u"cePg3JSubtot"));
        inner(u"5a", u"Foreign tax credit (attach Form 1118)", Calc(u"ceSchJ1118"));
    } else {
        l.Check(u"1"_s,
                u"Check if the corporation is a member of a controlled group (attach Schedule O (Form 1120))"_s,
                Calc(u"cePg3JCtrlGrp"));
        outer(u"2", u"Income tax. See instructions", Calc(u"cePg3JTax"));
        outer(u"3", u"Base erosion minimum tax amount (attach Form 8991)", Calc(u"cePg3JAltMin"));
        outer(u"4", u"Add lines 2 and 3", Calc(u"cePg3JSubtot"));
        inner(u"5a", u"Foreign tax credit (attach Form 1118)", Calc(u"cePg3JForTaxCred"));
    }
    inner(u"b", u"Credit from Form 8834 (see instructions)", Calc(u"cePg38834"));
    inner(u"c", u"General business credit (attach Form 3800)", Calc(u"cePg3JBusCred"));
    inner(u"d", u"Credit for prior year minimum tax (attach Form 8827)", Calc(u"cePg3JPriorMinTax"));
    inner(u"e", u"Bond credits from Form 8912", Calc(u"cePg3JZoneCred"));
    if (from2024)
        inner(u"f", u"Adjustment from Form 8978", Calc(u"ceSchJ8978Cred"));
    outer(u"6", from2024 ? u"Total credits. Add lines 5a through 5f" : u"Total credits. Add lines 5a through 5e",
          Calc(u"cePg3JTotCred"));
    outer(u"7", u"Subtract line 6 from line 4", Calc(u"cePg3JTaxAfterCred"));
    outer(u"8", u"Personal holding company tax (attach Schedule PH (Form 1120))", Calc(u"cePg3JPHTax"));
    inner(u"9a", from2024 ? u"Amount from Form 4255, Part I, line 3, column (r)" : u"Recapture of investment credit (Form 4255)",
          Calc(u"cePg3J4255"));
    inner(u"b", u"Recapture of low-income housing credit (attach Form 8611)", Calc(u"cePg3J8611"));
    inner(u"c", u"Interest due under the look-back method - completed long-term contracts (attach Form 8697)",
          Calc(u"ceSchJ8697"));
    inner(u"d", u"Interest due under the look-back method - income forecast method (attach Form 8866)",
          Calc(u"ceSchJ8866"));
    inner(u"e", u"Alternative tax on qualifying shipping activities (attach Form 8902)", Calc(u"cePg3J8902"));
    if (from2023) {
        inner(u"f", u"Interest/tax due under section 453A(c)", Calc(u"ceSchJSec453A"));
        inner(u"g", u"Interest/tax due under section 453(l)", Calc(u"ceSchJSec453"));
        inner(u"z", u"Other (see instructions - attach statement)", Calc(u"cePg3JOther"));
        outer(u"10", u"Total. Add lines 9a through 9z", Calc(u"cePg3JRecapTax"));
    } else {
        inner(u"f", u"Interest/tax due under section 453A(c) and section 453(l)", Calc(u"ceSchJSec453A"));
        inner(u"g", u"Other (see instructions - attach statement)", Calc(u"cePg3JOther"));
        outer(u"10", u"Total. Add lines 9a through 9g", Calc(u"cePg3JRecapTax"));
    }
    if (from2024) {
        inner(u"11a", u"Total tax before deferred taxes. Add lines 7, 8, and 10", Calc(u"ceSchJTaxBeforeDeferred"));
        inner(u"b", u"Deferred tax on the corporation's share of undistributed earnings of a qualified electing fund",
              Calc(u"ceSchJQEFDeferred"));
        inner(u"c", u"Deferred LIFO recapture tax (section 1363(d))", Calc(u"ceSchJLIFODeferred"));
        outer(u"12",
              u"Total tax. Subtract the sum of lines 11b and 11c from line 11a. Enter here and on page 1, line 31",
              Calc(u"cePg3JTotTax"));
    } else {
        outer(u"11", u"Total tax. Add lines 7, 8, and 10. Enter here and on page 1, line 31", Calc(u"cePg3JTotTax"));
        if (!from2023)
            outer(u"12", u"Total net section 965 tax liability paid", Calc(u"ceSchJ965BTaxLiabOvr"));
    }

    l.Part(u"Part II"_s, u"Payments and Refundable Credits"_s);
    outer(u"13", u"Preceding year's overpayment credited to the current year", Calc(u"cePg1PriorOverpayment"));
    outer(u"14", u"Current year's estimated tax payments", Calc(u"cePg1EstTax"));
    outer(u"15", u"Current year's refund applied for on Form 4466", Calc(u"cePg1PriorRefund"));
    // From 2024 the form no longer subtotals the payments.
    if (!from2024)
        outer(u"16", u"Combine lines 13, 14, and 15", Calc(u"cePg1PaymentsSubtot"));
    outer(u"17", u"Tax deposited with Form 7004", Calc(u"cePg17004Tax"));
    outer(u"18", u"Withholding (see instructions)", Calc(u"ceSchJWH"));
    outer(u"19", from2024 ? u"Total payments. Combine lines 13 through 18" : u"Total payments. Add lines 16, 17, and 18",
          Calc(u"ceSchJPayments"));
    inner(u"20a", u"Refundable credits from: Form 2439", Calc(u"cePg1UndisCGs"));
    inner(u"b", u"Form 4136", Calc(u"cePg1FuelCredit"));
    // Line 20c was the form's reserve before 2024.
    if (from2024)
        inner(u"c", u"Credit for tax withheld under chapter 3 or 4 from Form 1042-S, Form 8805, or Form 8288",
              Calc(u"ceSchJCh3Withheld"));
    inner(from2023 ? u"z" : u"d", u"Other (attach statement - see instructions)", Calc(u"ceSchJOthRefundable"));
    outer(u"21", from2023 ? u"Total credits. Add lines 20a through 20z" : u"Total credits. Add lines 20a through 20d",
          Calc(u"ceSchJRefundable"));
    if (from2023) {
        outer(u"22", u"Elective payment election amount from Form 3800", Calc(u"ceSchJ3800Pymt"));
        outer(u"23", u"Total payments and credits. Add lines 19, 21, and 22. Enter here and on page 1, line 33",
              Calc(u"cePg1Payments"));
    } else {
        outer(u"22", u"Total net section 965 tax liability paid", Calc(u"ceSchJ965BPaidOvr"));
        outer(u"23", u"Total payments, credits, and section 965 net tax liability. Add lines 19, 21, and 22. Enter "
                     u"here and on page 1, line 33",
              Calc(u"cePg1Payments"));
    }
    BoldValues(page);
}

TFmCz11203_23::TFmCz11203_23(QWidget* parent)
    : TPrintPageForm(parent)
{
    CzPage::ScheduleJ(*this, 2023);
}

TFmCz11203_24::TFmCz11203_24(QWidget* parent)
    : TPrintPageForm(parent)
{
    CzPage::ScheduleJ(*this, 2024);
}
