#include "modules/exempt/print/FmNz990Pages.h"

#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

namespace {

// Registers the page under its class name, with a factory that constructs it on the given parent
// widget.
const TVelmoClass RegisteredFmNz9903_18(u"TFmNz9903_18", [](QWidget* parent) -> QWidget* { return new TFmNz9903_18(parent); });

// Part IV, lines 1 to 21: the schedules the return needs.
const std::initializer_list<TFmNz990Page::TQuestion> Part4OnPage3 = {
    {u"1", u"Is the organization described in section 501(c)(3) or 4947(a)(1) (other than a private foundation)? "
           u"If \"Yes\", complete Schedule A",
     u"cersIsC3or4947"},
    {u"2", u"Is the organization required to complete Schedule B, Schedule of Contributors?", u"cersSchBrequired"},
    {u"3", u"Did the organization engage in direct or indirect political campaign activities on behalf of or in "
           u"opposition to candidates for public office? Schedule C, Part I",
     u"cersCampaign"},
    {u"4", u"Section 501(c)(3) organizations: lobbying activities, or a section 501(h) election in effect during the "
           u"tax year? Schedule C, Part II",
     nullptr, 1},
    {u"5", u"A section 501(c)(4), (5) or (6) organization receiving membership dues, assessments or similar "
           u"amounts (Rev. Proc. 98-19)? Schedule C, Part III",
     nullptr, 2},
    {u"6", u"Did the organization maintain any donor advised funds or similar funds or accounts? Schedule D, Part I",
     u"cersDonorAdvised"},
    {u"7", u"Did the organization receive or hold a conservation easement? Schedule D, Part II", u"cersEasement"},
    {u"8", u"Did the organization maintain collections of works of art, historical treasures, or other similar "
           u"assets? Schedule D, Part III",
     u"cersArtCollection"},
    {u"9", u"Escrow or custodial account liability (Part X, line 21), custodian of amounts not in Part X, or credit "
           u"counseling, debt management, credit repair, or debt negotiation services? Schedule D, Part IV",
     u"cersCreditRepair"},
    {u"10", u"Did the organization, directly or through a related organization, hold assets in donor-restricted "
            u"endowments or in quasi endowments? Schedule D, Part V",
     u"cersQuasiEndowments"},
    {u"11a", u"Did the organization report an amount for land, buildings, and equipment in Part X, line 10? "
             u"Schedule D, Part VI",
     u"cerscbLandBE"},
    {u"b", u"Investments-other securities in Part X, line 12, of 5% or more of total assets (Part X, line 16)? "
           u"Schedule D, Part VII",
     u"cerscbInvOthrSec"},
    {u"c", u"Investments-program related in Part X, line 13, of 5% or more of total assets (Part X, line 16)? "
           u"Schedule D, Part VIII",
     u"cerscbInvProgRel"},
    {u"d", u"Other assets in Part X, line 15, of 5% or more of total assets (Part X, line 16)? Schedule D, Part IX",
     u"cerscbOthrAsset"},
    {u"e", u"Did the organization report an amount for other liabilities in Part X, line 25? Schedule D, Part X",
     u"cerscbOthrLiab"},
    {u"f", u"Did the financial statements include a footnote on the liability for uncertain tax positions under "
           u"FIN 48 (ASC 740)? Schedule D, Part X",
     u"cerscbFIN48"},
    {u"12a", u"Did the organization obtain separate, independent audited financial statements for the tax year? "
             u"Schedule D, Parts XI and XII",
     u"cersGAAP"},
    {u"b", u"Was the organization included in consolidated, independent audited financial statements for the tax "
           u"year?",
     u"cersConsolFiler"},
    {u"13", u"Is the organization a school described in section 170(b)(1)(A)(ii)? Schedule E", u"cersSchool"},
    {u"14a", u"Did the organization maintain an office, employees, or agents outside of the United States?",
     u"cersForeignOffice"},
    {u"b", u"Revenues or expenses of more than $10,000 from activities outside the United States, or foreign "
           u"investments of $100,000 or more? Schedule F, Parts I and IV",
     u"cersForeignRevenue"},
    {u"15", u"More than $5,000 of grants or other assistance to or for any foreign organization (Part IX, col. (A), "
            u"line 3)? Schedule F, Parts II and IV",
     u"cersForeignOrg"},
    {u"16", u"More than $5,000 of aggregate grants or other assistance to or for foreign individuals (Part IX, col. "
            u"(A), line 3)? Schedule F, Parts III and IV",
     u"cersForeignInd"},
    {u"17", u"More than $15,000 of expenses for professional fundraising services (Part IX, col. (A), lines 6 and "
            u"11e)? Schedule G, Part I",
     u"cersFundraisingFE"},
    {u"18", u"More than $15,000 total of fundraising event gross income and contributions (Part VIII, lines 1c and "
            u"8a)? Schedule G, Part II",
     u"cersFundraisingRV"},
    {u"19", u"More than $15,000 of gross income from gaming activities (Part VIII, line 9a)? Schedule G, Part III",
     u"cersGamingRV"},
    {u"20a", u"Did the organization operate one or more hospital facilities? Schedule H", u"cersHospital"},
    {u"b", u"If \"Yes\" to line 20a, did the organization attach a copy of its audited financial statements to this "
           u"return?",
     nullptr, 8},
    {u"21", u"More than $5,000 of grants or other assistance to any domestic organization or domestic government "
            u"(Part IX, col. (A), line 1)? Schedule I, Parts I and II",
     u"cersGovtGrantsFE"},
};

}  // namespace

// The base receives the short page name, a year string, the form title and the page title; the two
// page 5 classes differ only in this year string and in one extra table.
TFmNz9903_18::TFmNz9903_18(QWidget* parent)
    : TFmNz990Page(parent, u"990 p3"_s, u"2023"_s, u"Form 990"_s, u"Page 3"_s)
{
    // The layout is local to the constructor, and each call below adds to it in turn, so this
    // sequence is the top-to-bottom order of the page.
    TPrintLayout l(*this);
    // The name and EIN header comes first, as on every page in this document.
    NameAndEIN(l);
    l.Part(u"Part IV"_s, u"Checklist of Required Schedules"_s);
    Questions(l, Part4OnPage3);
    // BoldAll runs after every element has been added, so all of the page's content exists when it
    // is applied.
    BoldAll();
}
