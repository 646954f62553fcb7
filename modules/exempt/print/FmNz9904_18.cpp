#include "modules/exempt/print/FmNz990Pages.h"

#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

namespace {

// Registers the page under its class name, with a factory that builds it on the given parent.
const TVelmoClass RegisteredFmNz9904_18(u"TFmNz9904_18", [](QWidget* parent) -> QWidget* { return new TFmNz9904_18(parent); });

using TQ = TFmNz990Page::TQuestion;

// Part IV, lines 22 to 38.
const std::initializer_list<TQ> Part4OnPage4 = {
    {u"22", u"More than $5,000 of grants or other assistance to or for domestic individuals (Part IX, col. (A), "
            u"line 2)? Schedule I, Parts I and III",
     u"cersGrantsToIndFE"},
    {u"23", u"Did the organization answer \"Yes\" to Part VII, Section A, line 3, 4, or 5 about compensation of "
            u"its officers, directors, trustees, key employees? Schedule J",
     u"cersEmpComp"},
    {u"24a", u"Tax-exempt bond issue with more than $100,000 outstanding principal, issued after December 31, 2002? "
             u"Schedule K",
     u"cersExemptBonds"},
    {u"b", u"Did the organization invest any proceeds of tax-exempt bonds beyond a temporary period exception?",
     nullptr, 3},
    {u"c", u"Did the organization maintain an escrow account other than a refunding escrow at any time during the "
           u"year to defease any tax-exempt bonds?",
     nullptr, 4},
    {u"d", u"Did the organization act as an \"on behalf of\" issuer for bonds outstanding at any time during the "
           u"year?",
     nullptr, 5},
    {u"25a", u"Section 501(c)(3), 501(c)(4), and 501(c)(29) organizations: an excess benefit transaction with a "
             u"disqualified person during the year? Schedule L, Part I",
     nullptr, 6},
    {u"b", u"An excess benefit transaction with a disqualified person in a prior year, not reported on any prior "
           u"Form 990 or 990-EZ? Schedule L, Part I",
     nullptr, 7},
    {u"26", u"Receivables from or payables to current or former officers, directors, trustees, key employees, "
            u"founders, substantial contributors or their family or 35% controlled entities (Part X, line 5 or 22)? "
            u"Schedule L, Part II",
     u"cersLoanOutstanding"},
    {u"27", u"A grant or other assistance to an officer, director, trustee, key employee, founder, substantial "
            u"contributor or employee thereof, grant selection committee member, or their family or 35% controlled "
            u"entity? Schedule L, Part III",
     u"cersGrantToOfficer"},
    {u"28", u"Was the organization a party to a business transaction with one of the following parties? "
            u"(Schedule L, Part IV)",
     nullptr, 0, TQ::qCaption},
    {u"a", u"A current or former officer, director, trustee, key employee, creator or founder, or substantial "
           u"contributor?",
     u"cersBusRelationship"},
    {u"b", u"A family member of any individual described in line 28a?", u"cersFamilyBus"},
    {u"c", u"A 35% controlled entity of one or more individuals and/or organizations described in line 28a or 28b?",
     u"cersOnRelatedBoard"},
    {u"29", u"Did the organization receive more than $25,000 in non-cash contributions? Schedule M", u"cersNonCash"},
    {u"30", u"Did the organization receive contributions of art, historical treasures, or other similar assets, or "
            u"qualified conservation contributions? Schedule M",
     u"cersArtContributions"},
    {u"31", u"Did the organization liquidate, terminate, or dissolve and cease operations? Schedule N, Part I",
     u"cersOrgTerminated"},
    {u"32", u"Did the organization sell, exchange, dispose of, or transfer more than 25% of its net assets? "
            u"Schedule N, Part II",
     u"cersSellOffAssets"},
    {u"33", u"Did the organization own 100% of an entity disregarded as separate from the organization under "
            u"Regulations sections 301.7701-2 and 301.7701-3? Schedule R, Part I",
     u"cersReg301"},
    {u"34", u"Was the organization related to any tax-exempt or taxable entity? Schedule R, Part II, III, or IV, "
            u"and Part V, line 1",
     u"cersRelatedToExemptEnt"},
    {u"35a", u"Did the organization have a controlled entity within the meaning of section 512(b)(13)?",
     u"cersControlledEntity"},
    {u"b", u"If \"Yes\" to line 35a, did it receive any payment from or engage in any transaction with a controlled "
           u"entity within the meaning of section 512(b)(13)? Schedule R, Part V, line 2",
     u"cersControlledEntityPymt"},
    {u"36", u"Section 501(c)(3) organizations: did the organization make any transfers to an exempt non-charitable "
            u"related organization? Schedule R, Part V, line 2",
     nullptr, 1},
    {u"37", u"Did the organization conduct more than 5% of its activities through an entity that is not a related "
            u"organization and that is treated as a partnership for federal income tax purposes? Schedule R, Part VI",
     u"cersTaxedAsPship"},
    {u"38", u"Did the organization complete Schedule O and provide explanations on Schedule O for Part VI, lines 11b "
            u"and 19? (Every Form 990 filer completes Schedule O.)",
     u"cersSchOExplanations"},
};

// Part V, line 1.
const std::initializer_list<TQ> Part5OnPage4 = {
    {u"1a", u"Enter the number reported in box 3 of Form 1096. Enter -0- if not applicable", u"ceif1096Emp", 0,
     TQ::qNumber},
    {u"b", u"Enter the number of Forms W-2G included on line 1a. Enter -0- if not applicable", u"ceifW2GEmp", 0,
     TQ::qNumber},
    {u"c", u"Did the organization comply with backup withholding rules for reportable payments to vendors and "
           u"reportable gaming (gambling) winnings to prize winners?",
     u"ceifBackupWH"},
};

}  // namespace

// The base gets the short name "990 p4" and the year string "2023", the same year string that
// pages 2, 3 and 6 pass.
TFmNz9904_18::TFmNz9904_18(QWidget* parent)
    : TFmNz990Page(parent, u"990 p4"_s, u"2023"_s, u"Form 990"_s, u"Page 4"_s)
{
    // The single local layout receives every element of the page in the order of the calls below.
    TPrintLayout l(*this);
    NameAndEIN(l);
    // The part title is repeated with "(continued)" because Part IV starts on page 3 and ends
    // here.
    l.Part(u"Part IV"_s, u"Checklist of Required Schedules (continued)"_s);
    Questions(l, Part4OnPage4);
    l.Part(u"Part V"_s, u"Statements Regarding Other IRS Filings and Tax Compliance"_s);
    // The Part V check box reads slot 22.
    l.Check(QString(), u"Check if Schedule O contains a response or note to any line in this Part V"_s, Slot(22));
    // Columns(1) is called only here, between the Part IV and Part V questions, so only the Part V
    // lines below come after it.
    l.Columns(1);
    Questions(l, Part5OnPage4);
    // Bolding comes last, after both tables and the Part V heading have been added.
    BoldAll();
}
