#include "modules/exempt/print/FmNz990Pages.h"

#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

namespace {

// Registers the page under its class name, with a factory that builds it on the given parent.
const TVelmoClass RegisteredFmNz9906_11(u"TFmNz9906_11", [](QWidget* parent) -> QWidget* { return new TFmNz9906_11(parent); });

using TQ = TFmNz990Page::TQuestion;

const std::initializer_list<TQ> SectionA = {
    {u"1a", u"Enter the number of voting members of the governing body at the end of the tax year",
     u"cegvVotingMembers", 0, TQ::qNumber},
    {u"b", u"Enter the number of voting members included on line 1a who are independent", u"cegvIndependentVoters", 0,
     TQ::qNumber},
    {u"2", u"Did any officer, director, trustee, or key employee have a family relationship or a business "
           u"relationship with any other officer, director, trustee, or key employee?",
     u"cegvOfficerRelationship"},
    {u"3", u"Did the organization delegate control over management duties customarily performed by officers, "
           u"directors, trustees, or key employees to a management company or other person?",
     u"cegvOffRespOutsourced"},
    {u"4", u"Did the organization make any significant changes to its governing documents since the prior Form 990 "
           u"was filed?",
     u"cegvOrgDocumentChanges"},
    {u"5", u"Did the organization become aware during the year of a significant diversion of the organization's "
           u"assets?",
     u"cegvDiversionOfAssets"},
    {u"6", u"Did the organization have members or stockholders?", u"cegvMembersOrSH"},
    {u"7a", u"Did the organization have members, stockholders, or other persons who had the power to elect or "
            u"appoint one or more members of the governing body?",
     u"cegvMembersCanElect"},
    {u"b", u"Are any governance decisions of the organization reserved to (or subject to approval by) members, "
           u"stockholders, or persons other than the governing body?",
     u"cegvDecisSubjToApprov"},
    {u"8", u"Did the organization contemporaneously document the meetings held or written actions undertaken during "
           u"the year by the following:",
     nullptr, 0, TQ::qCaption},
    {u"a", u"The governing body?", u"cegvRecordsOnGovBody"},
    {u"b", u"Each committee with authority to act on behalf of the governing body?", u"cegvRecordsOnCommittee"},
    {u"9", u"Is there any officer, director, trustee, or key employee listed in Part VII, Section A, who cannot be "
           u"reached at the organization's mailing address?",
     u"cegvOfficerNotAtOffice"},
};

const std::initializer_list<TQ> SectionB = {
    {u"10a", u"Did the organization have local chapters, branches, or affiliates?", u"cegvHasAffil"},
    {u"b", u"If \"Yes\", did it have written policies and procedures governing the activities of such chapters, "
           u"affiliates, and branches to ensure their operations are consistent with its exempt purposes?",
     nullptr, 1},
    {u"11a", u"Has the organization provided a complete copy of this Form 990 to all members of its governing body "
             u"before filing the form?",
     u"cegv990Reviewed"},
    {u"b", u"Describe on Schedule O the process, if any, used by the organization to review this Form 990.", nullptr,
     0, TQ::qCaption},
    {u"12a", u"Did the organization have a written conflict of interest policy?", u"ceplConflictOfInterest"},
    {u"b", u"Were officers, directors, or trustees, and key employees required to disclose annually interests that "
           u"could give rise to conflicts?",
     nullptr, 2},
    {u"c", u"Did the organization regularly and consistently monitor and enforce compliance with the policy?",
     nullptr, 3},
    {u"13", u"Did the organization have a written whistleblower policy?", u"ceplWhistleblower"},
    {u"14", u"Did the organization have a written document retention and destruction policy?",
     u"ceplDocumentRetention"},
    {u"15", u"Did the process for determining compensation include a review and approval by independent persons, "
            u"comparability data, and contemporaneous substantiation of the deliberation and decision for:",
     nullptr, 0, TQ::qCaption},
    {u"a", u"The organization's CEO, Executive Director, or top management official", u"ceplCEOsalaryReviewed"},
    {u"b", u"Other officers or key employees of the organization", u"ceplOffSalaryReviewed"},
    {u"16a", u"Did the organization invest in, contribute assets to, or participate in a joint venture or similar "
             u"arrangement with a taxable entity during the year?",
     u"ceplJointVenture"},
    {u"b", u"If \"Yes\", did it follow a written policy or procedure requiring it to evaluate its participation in "
           u"joint venture arrangements and to safeguard its exempt status with respect to them?",
     nullptr, 4},
};

}  // namespace

// The base gets the short name "990 p6" and the year string "2023".
TFmNz9906_11::TFmNz9906_11(QWidget* parent)
    : TFmNz990Page(parent, u"990 p6"_s, u"2023"_s, u"Form 990"_s, u"Page 6"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Part(u"Part VI"_s, u"Governance, Management, and Disclosure"_s);
    // The check box reads slot 7, the highest slot number on this page.
    l.Check(QString(), u"Check if Schedule O contains a response or note to any line in this Part VI"_s, Slot(7));
    // Unlike pages 4 and 5, this page passes a second argument, 60, to Columns.
    l.Columns(1, 60);
    // The same Skip(3) comes before each of the three section notes.
    l.Skip(3);
    l.Note(u"Section A. Governing Body and Management"_s);
    Questions(l, SectionA);
    l.Skip(3);
    l.Note(u"Section B. Policies (not required by the Internal Revenue Code)"_s);
    Questions(l, SectionB);
    l.Skip(3);
    l.Note(u"Section C. Disclosure"_s);
    l.Text(u"17"_s, u"List the states with which a copy of this Form 990 is required to be filed"_s, Slot(6), 40);
    l.Checks(u"18"_s, u"Forms 1023 (1024-A), 990, 990-T made available for public inspection:"_s,
             {{u"Own website"_s, N(u"cedsOwnWebsite"_s)},
              {u"Another's website"_s, N(u"cedsOtherWebsite"_s)},
              {u"Upon request"_s, N(u"cedsOnRequest"_s)},
              {u"Other (explain on Schedule O)"_s, N(u"cedsOther"_s)}});
    l.Lines(u"19"_s,
            u"Describe on Schedule O whether (and if so, how) the organization made its governing documents, conflict "
            u"of interest policy, and financial statements available to the public during the tax year."_s,
            {});
    l.Text(u"20"_s, u"Name, address, and telephone number of the person who possesses the books and records"_s,
           Slot(5), 30);
    // Bolding comes last, after all three sections have been added.
    BoldAll();
}
