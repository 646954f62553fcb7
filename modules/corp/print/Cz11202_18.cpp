// Form 1120, page 2: Schedule C, each line's dividends and its special
// deduction side by side as the form sets them.
#include "modules/corp/print/CzPages.h"

#include "modules/corp/pages/CorpPageDefs.h"

using namespace Qt::StringLiterals;

namespace {
const TRastinClass RegisteredFmCz11202_18 = RegisterCorpClass<TFmCz11202_18>(u"TFmCz11202_18");
}  // namespace

TFmCz11202_18::TFmCz11202_18(QWidget* parent)
    : TPrintPageForm(parent)
{
    SetScrollBack(u"1120 pg2"_s, u"2023"_s);
    SetHeader(u"Form 1120"_s, u"Schedule C  Dividends, Inclusions, and Special Deductions"_s, u"Page 2"_s);
    TPrintLayout l(*this);
    using CzPage::Calc;
    l.Fields(QString(), {{QString(), Calc(u"ceHeader"), 60}});
    l.Columns({u"(a) Dividends and\ninclusions"_s, u"(c) Special deductions\n(a) \u00d7 (b)"_s}, 126);
    // A line without a deduction of its own leaves column (c) blank; one
    // without dividends, column (a).
    const auto line = [&l](const char16_t* number, const char16_t* caption, const char16_t* dividends,
                           const char16_t* deduction) {
        l.Amounts(QString::fromUtf16(number), QString::fromUtf16(caption),
                  {dividends ? Calc(dividends) : QString(), deduction ? Calc(deduction) : QString()});
    };
    line(u"1", u"Dividends from less-than-20%-owned domestic corporations (other than debt-financed stock)",
         u"cePg2CDom70Div", u"cePg2CDom70Ded");
    line(u"2", u"Dividends from 20%-or-more-owned domestic corporations (other than debt-financed stock)",
         u"cePg2CDom80Div", u"cePg2CDom80Ded");
    line(u"3", u"Dividends on certain debt-financed stock of domestic and foreign corporations",
         u"cePg2CDebtFinanceDiv", u"cePg2CDebtFinanceDed");
    line(u"4", u"Dividends on certain preferred stock of less-than-20%-owned public utilities",
         u"cePg2CPreferredDiv", u"cePg2CPreferredDed");
    line(u"5", u"Dividends on certain preferred stock of 20%-or-more-owned public utilities", u"cePg2CPrefMoreDiv",
         u"cePg2CPrefMoreDed");
    line(u"6", u"Dividends from less-than-20%-owned foreign corporations and certain FSCs", u"cePg2CFor70Div",
         u"cePg2CFor70Ded");
    line(u"7", u"Dividends from 20%-or-more-owned foreign corporations and certain FSCs", u"cePg2CFor80Div",
         u"cePg2CFor80Ded");
    line(u"8", u"Dividends from wholly owned foreign subsidiaries", u"cePg2CForSubsidDiv", u"cePg2CForSubsidDed");
    line(u"9", u"Subtotal. Add lines 1 through 8. See instructions for limitations", u"cePg2CDivSubtot",
         u"cePg2CDedSubtot");
    line(u"10",
         u"Dividends from domestic corporations received by a small business investment company operating under "
         u"the Small Business Investment Act of 1958",
         u"cePg2C1958Div", u"cePg2C1958Ded");
    line(u"11", u"Dividends from affiliated group members", u"cePg2CAffGrpDiv", u"cePg2CAffGrpDed");
    line(u"12", u"Dividends from certain FSCs", u"cePg2CFSCDiv", u"cePg2CFSCDed");
    line(u"13",
         u"Foreign-source portion of dividends received from a specified 10%-owned foreign corporation "
         u"(excluding hybrid dividends) (see instructions)",
         u"cePg2CFrgn10perDiv", u"cePg2CFrgn10perDed");
    line(u"14", u"Dividends from foreign corporations not included on line 3, 6, 7, 8, 11, 12, or 13 (including "
                u"any hybrid dividends)",
         u"cePg2COthForDiv", nullptr);
    // Once the section 965(a) inclusion; only an older return fills it.
    line(u"15", u"Reserved for future use (section 965(a) inclusion)", u"cePg2CSec965aDiv", u"cePg2CSec965aDed");
    line(u"16a",
         u"Subpart F inclusions derived from the sale by a controlled foreign corporation (CFC) of the stock of a "
         u"lower-tier foreign corporation treated as a dividend (attach Form(s) 5471)",
         u"cePg2CSubpartFDiv", u"cePg2CSubpartFDed");
    line(u"b", u"Subpart F inclusions derived from hybrid dividends of tiered corporations (attach Form(s) 5471)",
         u"cePg2CSubpartFHybrid", nullptr);
    line(u"c", u"Other inclusions from CFCs under subpart F not included on line 16a, 16b, or 17 (attach Form(s) "
               u"5471)",
         u"cePg2CSubpartFOther", nullptr);
    line(u"17", u"Global Intangible Low-Taxed Income (GILTI) (attach Form(s) 5471 and Form 8992)", u"cePg2CGILTI",
         nullptr);
    line(u"18", u"Gross-up for foreign taxes deemed paid", u"cePg2CForGrossUp", nullptr);
    line(u"19", u"IC-DISC and former DISC dividends not included on line 1, 2, or 3", u"cePg2CDISC", nullptr);
    line(u"20", u"Other dividends", u"cePg2COthDiv", nullptr);
    line(u"21", u"Deduction for dividends paid on certain preferred stock of public utilities", nullptr,
         u"cePg2CUtilitiesDed");
    line(u"22", u"Section 250 deduction (attach Form 8993)", nullptr, u"cePg2CSec250");
    line(u"23",
         u"Total dividends and inclusions. Add column (a), lines 9 through 20. Enter here and on page 1, line 4",
         u"cePg2CTotDiv", nullptr);
    line(u"24", u"Total special deductions. Add column (c), lines 9 through 22. Enter here and on page 1, line 29b",
         nullptr, u"cePg2CDedTot");
    CzPage::BoldValues(*this);
}
