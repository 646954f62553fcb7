// Page 5 of Form 990 in its two layouts: up to 2020, and from 2021 with
// line 17 (the section 4951 question of black lung benefit trusts).
#include "modules/exempt/print/FmNz990Pages.h"

#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

namespace {

// Both page 5 layouts register in this file, each under its own class name with a factory that
// builds it on the given parent.
const TVelmoClass RegisteredFmNz9905_18(u"TFmNz9905_18", [](QWidget* parent) -> QWidget* { return new TFmNz9905_18(parent); });
// The newer layout registers the same way; only the constructor its factory calls differs.
const TVelmoClass RegisteredFmNz9905_21(u"TFmNz9905_21", [](QWidget* parent) -> QWidget* { return new TFmNz9905_21(parent); });

using TQ = TFmNz990Page::TQuestion;

// Part V, lines 2 to 16. A follow-up question is the print event's slot: it
// prints only where the question it follows applies.
const std::initializer_list<TQ> Part5OnPage5 = {
    {u"2a", u"Number of employees reported on Form W-3, Transmittal of Wage and Tax Statements, for the calendar "
            u"year ending with or within the year of this return",
     u"ceifW2Emp", 0, TQ::qNumber},
    {u"b", u"If at least one is reported on line 2a, did the organization file all required federal employment tax "
           u"returns?",
     nullptr, 1},
    {u"3a", u"Did the organization have unrelated business gross income of $1,000 or more during the year?",
     u"ceifUnrelatedBusIncome"},
    {u"b", u"If \"Yes\", has it filed a Form 990-T for this year? If \"No\" to line 3b, explain on Schedule O",
     nullptr, 2},
    {u"4a", u"At any time during the calendar year, did the organization have an interest in, or a signature or "
            u"other authority over, a financial account in a foreign country?",
     u"ceifForeignAuthority"},
    {u"b", u"If \"Yes\", enter the name of the foreign country", nullptr, 3, TQ::qText, 30},
    {u"5a", u"Was the organization a party to a prohibited tax shelter transaction at any time during the tax year?",
     u"ceifProhibTaxShelter"},
    {u"b", u"Did any taxable party notify the organization that it was or is a party to a prohibited tax shelter "
           u"transaction?",
     u"ceifProhibOrgNotified"},
    {u"c", u"If \"Yes\" to line 5a or 5b, did the organization file Form 8886-T?", nullptr, 4},
    {u"6a", u"Gross receipts normally over $100,000, and solicited contributions that were not tax deductible as "
            u"charitable contributions?",
     u"ceifNonDeducContrib"},
    {u"b", u"If \"Yes\", did every solicitation include an express statement that such contributions or gifts were "
           u"not tax deductible?",
     nullptr, 5},
    {u"7a", u"Did the organization receive a payment in excess of $75 made partly as a contribution and partly for "
            u"goods and services provided to the payor?",
     u"ceifGoodsAndServices"},
    {u"b", u"If \"Yes\", did the organization notify the donor of the value of the goods or services provided?",
     nullptr, 6},
    {u"c", u"Did the organization sell, exchange, or otherwise dispose of tangible personal property for which it "
           u"was required to file Form 8282?",
     u"ceifForm8282"},
    {u"d", u"If \"Yes\", indicate the number of Forms 8282 filed during the year", nullptr, 7, TQ::qNumber},
    {u"e", u"Did the organization receive any funds, directly or indirectly, to pay premiums on a personal benefit "
           u"contract?",
     u"ceifReceiveFundsPBF"},
    {u"f", u"Did the organization, during the year, pay premiums, directly or indirectly, on a personal benefit "
           u"contract?",
     u"ceifPayForPBF"},
    {u"g", u"If the organization received a contribution of qualified intellectual property, did it file Form 8899 "
           u"as required?",
     u"ceifForm8899"},
    {u"h", u"If the organization received a contribution of cars, boats, airplanes, or other vehicles, did it file "
           u"a Form 1098-C?",
     u"ceifForm1098C"},
    {u"8", u"Sponsoring organizations maintaining donor advised funds: did a donor advised fund have excess business "
           u"holdings at any time during the year?",
     nullptr, 8},
    {u"9a", u"Sponsoring organizations: did the organization make any taxable distributions under section 4966?",
     nullptr, 9},
    {u"b", u"Did the sponsoring organization make a distribution to a donor, donor advisor, or related person?",
     nullptr, 10},
    {u"10a", u"Section 501(c)(7) organizations: initiation fees and capital contributions included on Part VIII, "
             u"line 12",
     nullptr, 11, TQ::qAmount},
    {u"b", u"Gross receipts, included on Part VIII, line 12, for public use of club facilities", nullptr, 12,
     TQ::qAmount},
    {u"11a", u"Section 501(c)(12) organizations: gross income from members or shareholders", nullptr, 13,
     TQ::qAmount},
    {u"b", u"Gross income from other sources (do not net amounts due or paid to other sources against amounts due "
           u"or received from them)",
     nullptr, 14, TQ::qAmount},
    {u"12a", u"Section 4947(a)(1) non-exempt charitable trusts: is the organization filing Form 990 in lieu of "
             u"Form 1041?",
     nullptr, 15},
    {u"b", u"If \"Yes\", enter the amount of tax-exempt interest received or accrued during the year", nullptr, 16,
     TQ::qAmount},
    {u"13a", u"Section 501(c)(29) qualified nonprofit health insurance issuers: is the organization licensed to "
             u"issue qualified health plans in more than one state?",
     nullptr, 17},
    {u"b", u"Enter the amount of reserves the organization is required to maintain by the states in which it is "
           u"licensed to issue qualified health plans",
     nullptr, 18, TQ::qAmount},
    {u"c", u"Enter the amount of reserves on hand", nullptr, 19, TQ::qAmount},
    {u"14a", u"Did the organization receive any payments for indoor tanning services during the tax year?", nullptr,
     20},
    {u"b", u"If \"Yes\", has it filed a Form 720 to report these payments? If \"No\", explain on Schedule O",
     nullptr, 21},
    {u"15", u"Is the organization subject to the section 4960 tax on payment(s) of more than $1,000,000 in "
            u"remuneration or excess parachute payment(s) during the year?",
     u"ce9904960Tax"},
    {u"16", u"Is the organization an educational institution subject to the section 4968 excise tax on net "
            u"investment income?",
     u"ce9904968Excise"},
};

const std::initializer_list<TQ> Line17 = {
    {u"17", u"Section 501(c)(21) organizations: did the trust, any disqualified or other person engage in any "
            u"activities that would result in the imposition of an excise tax under section 4951, 4952 or 4953?",
     nullptr, 22},
};

}  // namespace

TFmNz9905_18::TFmNz9905_18(QWidget* parent)
    : TFmNz990Page(parent, u"990 p5"_s, u"2020"_s, u"Form 990"_s, u"Page 5"_s)
{
    // One local layout holds the page, and the calls below fill it in order.
    TPrintLayout l(*this);
    NameAndEIN(l);
    // The part title is marked "(continued)" because Part V begins on page 4.
    l.Part(u"Part V"_s, u"Statements Regarding Other IRS Filings and Tax Compliance (continued)"_s);
    // The column setting goes in before the questions, as it does for Part V on page 4.
    l.Columns(1);
    Questions(l, Part5OnPage5);
    BoldAll();
}

// Same steps as the layout up to 2020, but with the year string "2023" and one more table at the
// end.
TFmNz9905_21::TFmNz9905_21(QWidget* parent)
    : TFmNz990Page(parent, u"990 p5"_s, u"2023"_s, u"Form 990"_s, u"Page 5"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part V"_s, u"Statements Regarding Other IRS Filings and Tax Compliance (continued)"_s);
    l.Columns(1);
    Questions(l, Part5OnPage5);
    Questions(l, Line17);
    BoldAll();
}
