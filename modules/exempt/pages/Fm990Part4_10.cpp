#include "modules/exempt/pages/Fm990Part4_10.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/PageCaptions.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Static registration that pairs the class name with a lambda building a new page under the given
// parent widget.
const TVelmoClass RegisteredFm990Part4_10(u"TFm990Part4_10", [](QWidget* parent) -> QWidget* { return new TFm990Part4_10(parent); });

// A schedule label placed in a question's row; the pair is turned into a hidden QLabel by the
// constructor.
struct TLabelDef {
    // Object name of the label, found again with FindControl after BuildPage; the first label's
    // Name of a line also keys its group in groupOf.
    const char16_t* Name;
    const char16_t* Caption;
};

// One question of the checklist. Labels stand beside it and show while its
// answer (or, for a label it Shares, another line's) is Yes; Also names a
// label of another line that its click re-evaluates.
struct TLine {
    // The line number as printed on the form; TNoteLine::Before is matched against it.
    const char16_t* Line;
    const char16_t* Caption;
    // Object name of the Yes box; this box is what a group reads as the line's answer.
    const char16_t* Yes;
    const char16_t* No;
    // Name of the calculation element both boxes are bound to, prefixed with "DmNClc." when the
    // boxes are built.
    const char16_t* Element;
    // The first entry's Name identifies the line's own label group; lines with an empty list get
    // no group.
    std::initializer_list<TLabelDef> Labels = {};
    // First label name of another line's group; this line's Yes box is added to that group's
    // answers, and a click re-evaluates it, as for 25b and 28b/28c.
    const char16_t* Shares = nullptr;
    const char16_t* Also = nullptr;
};

// A line of text between the questions, as on the form.
struct TNoteLine {
    // Compared with TLine::Line, so the note row is placed directly above that question.
    const char16_t* Before;  // the line it stands above
    const char16_t* Text;
};

// Notes are looked up per line while rows are built, so their order here has no effect; each one
// appears only before the line it names.
const TNoteLine kNotes[] = {
    {u"11a", u"11  If the organization's answer to any of the following questions is \"Yes,\" then complete "
             u"Schedule D, Parts VI, VII, VIII, IX, or X, as applicable."},
    {u"28a", u"28  Was the organization a party to a business transaction with one of the following parties "
             u"(see the Schedule L, Part IV, instructions for applicable filing thresholds, conditions, and exceptions):"},
};

// Rows appear on the page in this order, and a line's position here is also its index in
// FQuestions, because every entry pushes exactly one question.
const TLine kLines[] = {
    {u"1", u"Is the organization described in section 501(c)(3) or 4947(a)(1) (other than a private foundation)? "
           u"If \"Yes,\" complete Schedule A",
     u"QoCheckBox14", u"QoCheckBox15", u"cersIsC3or4947", {{u"GenLabel4", u"Schedule A"}}},
    {u"2", u"Is the organization required to complete Schedule B, Schedule of Contributors?",
     u"QoCheckBox1", u"QoCheckBox2", u"cersSchBrequired", {{u"GenLabel11", u"Schedule B"}}},
    {u"3", u"Did the organization engage in direct or indirect political campaign activities on behalf of or in "
           u"opposition to candidates for public office? If \"Yes,\" complete Schedule C, Part I",
     u"QoCheckBox3", u"QoCheckBox4", u"cersCampaign", {{u"GenLabel8", u"Sch C, Part 1"}}},
    {u"4", u"Section 501(c)(3) organizations. Did the organization engage in lobbying activities, or have a "
           u"section 501(h) election in effect during the tax year? If \"Yes,\" complete Schedule C, Part II",
     u"QoCheckBox5", u"QoCheckBox6", u"cersLobby", {{u"GenLabel19", u"Sch C, Part 2"}}},
    {u"5", u"Is the organization a section 501(c)(4), 501(c)(5), or 501(c)(6) organization that receives membership "
           u"dues, assessments, or similar amounts as defined in Rev. Proc. 98-19? If \"Yes,\" complete Schedule C, "
           u"Part III",
     u"QoCheckBox7", u"QoCheckBox8", u"cersSec6033", {{u"GenLabel14", u"Sch C, Part 3"}}},
    {u"6", u"Did the organization maintain any donor advised funds or any similar funds or accounts for which donors "
           u"have the right to provide advice on the distribution or investment of amounts in such funds or accounts? "
           u"If \"Yes,\" complete Schedule D, Part I",
     u"QoCheckBox9", u"QoCheckBox10", u"cersDonorAdvised", {{u"GenLabel26", u"Sch D, Part 1"}}},
    {u"7", u"Did the organization receive or hold a conservation easement, including easements to preserve open "
           u"space, the environment, historic land areas, or historic structures? If \"Yes,\" complete Schedule D, "
           u"Part II",
     u"QoCheckBox11", u"QoCheckBox12", u"cersEasement", {{u"GenLabel31", u"Sch D, Part 2"}}},
    {u"8", u"Did the organization maintain collections of works of art, historical treasures, or other similar "
           u"assets? If \"Yes,\" complete Schedule D, Part III",
     u"QoCheckBox13", u"QoCheckBox16", u"cersArtCollection", {{u"GenLabel36", u"Sch D, Part 3"}}},
    {u"9", u"Did the organization report an amount in Part X, line 21, for escrow or custodial account liability, "
           u"serve as a custodian for amounts not listed in Part X; or provide credit counseling, debt management, "
           u"credit repair, or debt negotiation services? If \"Yes,\" complete Schedule D, Part IV",
     u"QoCheckBox17", u"QoCheckBox18", u"cersCreditRepair", {{u"GenLabel41", u"Sch D, Part 4"}}},
    {u"10", u"Did the organization, directly or through a related organization, hold assets in donor-restricted "
            u"endowments or in quasi endowments? If \"Yes,\" complete Schedule D, Part V",
     u"QoCheckBox19", u"QoCheckBox20", u"cersQuasiEndowments", {{u"GenLabel46", u"Sch D, Part 5"}}},
    {u"11a", u"Did the organization report an amount for land, buildings, and equipment in Part X, line 10? If "
             u"\"Yes,\" complete Schedule D, Part VI",
     u"QoCheckBox21", u"QoCheckBox22", u"cerscbLandBE", {{u"GenLabel182", u"Sch D, Part 6"}}},
    {u"11b", u"Did the organization report an amount for investments - other securities in Part X, line 12, that is "
             u"5% or more of its total assets reported in Part X, line 16? If \"Yes,\" complete Schedule D, Part VII",
     u"QoCheckBox93", u"QoCheckBox94", u"cerscbInvOthrSec", {{u"GenLabel216", u"Sch D, Part 7"}}},
    {u"11c", u"Did the organization report an amount for investments - program related in Part X, line 13, that is "
             u"5% or more of its total assets reported in Part X, line 16? If \"Yes,\" complete Schedule D, Part VIII",
     u"QoCheckBox95", u"QoCheckBox96", u"cerscbInvProgRel", {{u"GenLabel35", u"Sch D, Part 8"}}},
    {u"11d", u"Did the organization report an amount for other assets in Part X, line 15, that is 5% or more of its "
             u"total assets reported in Part X, line 16? If \"Yes,\" complete Schedule D, Part IX",
     u"QoCheckBox97", u"QoCheckBox98", u"cerscbOthrAsset", {{u"GenLabel51", u"Sch D, Part 9"}}},
    {u"11e", u"Did the organization report an amount for other liabilities in Part X, line 25? If \"Yes,\" complete "
             u"Schedule D, Part X",
     u"QoCheckBox99", u"QoCheckBox100", u"cerscbOthrLiab", {{u"GenLabel217", u"Sch D, Part 10"}}},
    {u"11f", u"Did the organization's separate or consolidated financial statements for the tax year include a "
             u"footnote that addresses the organization's liability for uncertain tax positions under FIN 48 "
             u"(ASC 740)? If \"Yes,\" complete Schedule D, Part X",
     u"QoCheckBox101", u"QoCheckBox102", u"cerscbFIN48", {{u"GenLabel218", u"Sch D, Part 10"}}},
    {u"12a", u"Did the organization obtain separate, independent audited financial statements for the tax year? If "
             u"\"Yes,\" complete Schedule D, Parts XI and XII",
     u"QoCheckBox23", u"QoCheckBox24", u"cersGAAP", {{u"GenLabel56", u"Schedule D"}, {u"GenLabel45", u"Part 11, 12, 13"}}},
    {u"12b", u"Was the organization included in consolidated, independent audited financial statements for the tax "
             u"year? If \"Yes,\" and if the organization answered \"No\" to line 12a, then completing Schedule D, "
             u"Parts XI and XII is optional",
     u"QoCheckBox90", u"QoCheckBox89", u"cersConsolFiler",
     {{u"GenLabel210", u"Schedule D"}, {u"GenLabel211", u"Part 11, 12, 13"}, {u"GenLabel215", u"is optional"}}},
    {u"13", u"Is the organization a school described in section 170(b)(1)(A)(ii)? If \"Yes,\" complete Schedule E",
     u"QoCheckBox25", u"QoCheckBox26", u"cersSchool", {{u"GenLabel61", u"Schedule E"}}},
    {u"14a", u"Did the organization maintain an office, employees, or agents outside of the United States?",
     u"QoCheckBox39", u"QoCheckBox40", u"cersForeignOffice"},
    {u"14b", u"Did the organization have aggregate revenues or expenses of more than $10,000 from grantmaking, "
             u"fundraising, business, investment, and program service activities outside the United States, or "
             u"aggregate foreign investments valued at $100,000 or more? If \"Yes,\" complete Schedule F, Parts I "
             u"and IV",
     u"QoCheckBox27", u"QoCheckBox28", u"cersForeignRevenue", {{u"GenLabel66", u"Sch F, Part 1"}}},
    {u"15", u"Did the organization report on Part IX, column (A), line 3, more than $5,000 of grants or other "
            u"assistance to or for any foreign organization? If \"Yes,\" complete Schedule F, Parts II and IV",
     u"QoCheckBox29", u"QoCheckBox30", u"cersForeignOrg", {{u"GenLabel71", u"Sch F, Part 2"}}},
    {u"16", u"Did the organization report on Part IX, column (A), line 3, more than $5,000 of aggregate grants or "
            u"other assistance to or for foreign individuals? If \"Yes,\" complete Schedule F, Parts III and IV",
     u"QoCheckBox31", u"QoCheckBox32", u"cersForeignInd", {{u"GenLabel76", u"Sch F, Part 3"}}},
    {u"17", u"Did the organization report a total of more than $15,000 of expenses for professional fundraising "
            u"services on Part IX, column (A), lines 6 and 11e? If \"Yes,\" complete Schedule G, Part I",
     u"QoCheckBox33", u"QoCheckBox34", u"cersFundraisingFE", {{u"GenLabel81", u"Sch G, Part 1"}}},
    {u"18", u"Did the organization report more than $15,000 total of fundraising event gross income and "
            u"contributions on Part VIII, lines 1c and 8a? If \"Yes,\" complete Schedule G, Part II",
     u"cbG2Y", u"cbG2N", u"cersFundraisingRV", {{u"GenLabel86", u"Sch G, Part 2"}}},
    {u"19", u"Did the organization report more than $15,000 of gross income from gaming activities on Part VIII, "
            u"line 9a? If \"Yes,\" complete Schedule G, Part III",
     u"QoCheckBox37", u"QoCheckBox38", u"cersGamingRV", {{u"GenLabel91", u"Sch G, Part 3"}}},
    {u"20a", u"Did the organization operate one or more hospital facilities? If \"Yes,\" complete Schedule H",
     u"QoCheckBox41", u"QoCheckBox42", u"cersHospital", {{u"GenLabel85", u"Schedule H"}}},
    {u"20b", u"If \"Yes\" to line 20a, did the organization attach a copy of its audited financial statements to "
             u"this return?",
     u"QoCheckBox105", u"QoCheckBox106", u"cersHospitalFinan"},
    {u"21", u"Did the organization report more than $5,000 of grants or other assistance to any domestic "
            u"organization or domestic government on Part IX, column (A), line 1? If \"Yes,\" complete Schedule I, "
            u"Parts I and II",
     u"QoCheckBox43", u"QoCheckBox44", u"cersGovtGrantsFE", {{u"GenLabel96", u"Sch I, Part 1, 2"}}},
    {u"22", u"Did the organization report more than $5,000 of grants or other assistance to or for domestic "
            u"individuals on Part IX, column (A), line 2? If \"Yes,\" complete Schedule I, Parts I and III",
     u"QoCheckBox45", u"QoCheckBox46", u"cersGrantsToIndFE", {{u"GenLabel101", u"Sch I, Part 1, 3"}}},
    {u"23", u"Did the organization answer \"Yes\" to Part VII, Section A, line 3, 4, or 5, about compensation of the "
            u"organization's current and former officers, directors, trustees, key employees, and highest "
            u"compensated employees? If \"Yes,\" complete Schedule J",
     u"QoCheckBox47", u"QoCheckBox48", u"cersEmpComp", {{u"GenLabel106", u"Schedule J"}}},
    {u"24a", u"Did the organization have a tax-exempt bond issue with an outstanding principal amount of more than "
             u"$100,000 as of the last day of the year, that was issued after December 31, 2002? If \"Yes,\" answer "
             u"lines 24b through 24d and complete Schedule K. If \"No,\" go to line 25a",
     u"QoCheckBox49", u"QoCheckBox50", u"cersExemptBonds", {{u"GenLabel111", u"Schedule K"}}},
    {u"24b", u"Did the organization invest any proceeds of tax-exempt bonds beyond a temporary period exception?",
     u"QoCheckBox53", u"QoCheckBox54", u"cersInvestBonds"},
    {u"24c", u"Did the organization maintain an escrow account other than a refunding escrow at any time during the "
             u"year to defease any tax-exempt bonds?",
     u"QoCheckBox55", u"QoCheckBox56", u"cersEscrow"},
    {u"24d", u"Did the organization act as an \"on behalf of\" issuer for bonds outstanding at any time during the "
             u"year?",
     u"QoCheckBox57", u"QoCheckBox58", u"cersOnBehalfOf"},
    {u"25a", u"Section 501(c)(3), 501(c)(4), and 501(c)(29) organizations. Did the organization engage in an excess "
             u"benefit transaction with a disqualified person during the year? If \"Yes,\" complete Schedule L, Part I",
     u"QoCheckBox51", u"QoCheckBox52", u"cersExcessBenefitCurrent", {{u"GenLabel105", u"Sch L, Part 1"}}},
    {u"25b", u"Is the organization aware that it engaged in an excess benefit transaction with a disqualified person "
             u"in a prior year, and that the transaction has not been reported on any of the organization's prior "
             u"Forms 990 or 990-EZ? If \"Yes,\" complete Schedule L, Part I",
     u"QoCheckBox61", u"QoCheckBox62", u"cersExcessBenefitPrior", {}, u"GenLabel105"},
    {u"26", u"Did the organization report any amount on Part X, line 5 or 22, for receivables from or payables to any "
            u"current or former officer, director, trustee, key employee, creator or founder, substantial "
            u"contributor, or 35% controlled entity or family member of any of these persons? If \"Yes,\" complete "
            u"Schedule L, Part II",
     u"QoCheckBox59", u"QoCheckBox60", u"cersLoanOutstanding", {{u"GenLabel125", u"Sch L, Part 2"}}},
    {u"27", u"Did the organization provide a grant or other assistance to any current or former officer, director, "
            u"trustee, key employee, creator or founder, substantial contributor or employee thereof, a grant "
            u"selection committee member, or to a 35% controlled entity (including an employee thereof) or family "
            u"member of any of these persons? If \"Yes,\" complete Schedule L, Part III",
     u"QoCheckBox63", u"QoCheckBox64", u"cersGrantToOfficer", {{u"GenLabel133", u"Sch L, Part 3"}}},
    {u"28a", u"A current or former officer, director, trustee, key employee, creator or founder, or substantial "
             u"contributor? If \"Yes,\" complete Schedule L, Part IV",
     u"QoCheckBox65", u"QoCheckBox66", u"cersBusRelationship", {{u"GenLabel138", u"Sch L, Part 4"}}},
    {u"28b", u"A family member of any individual described in line 28a? If \"Yes,\" complete Schedule L, Part IV",
     u"QoCheckBox71", u"QoCheckBox72", u"cersFamilyBus", {}, u"GenLabel138"},
    {u"28c", u"A 35% controlled entity of one or more individuals and/or organizations described in line 28a or 28b? "
             u"If \"Yes,\" complete Schedule L, Part IV",
     u"QoCheckBox69", u"QoCheckBox70", u"cersOnRelatedBoard", {}, u"GenLabel138"},
    {u"29", u"Did the organization receive more than $25,000 in non-cash contributions? If \"Yes,\" complete "
            u"Schedule M",
     u"QoCheckBox67", u"QoCheckBox68", u"cersNonCash", {{u"GenLabel143", u"Schedule M"}}},
    {u"30", u"Did the organization receive contributions of art, historical treasures, or other similar assets, or "
            u"qualified conservation contributions? If \"Yes,\" complete Schedule M",
     u"QoCheckBox73", u"QoCheckBox74", u"cersArtContributions", {{u"GenLabel159", u"Schedule M"}}},
    {u"31", u"Did the organization liquidate, terminate, or dissolve and cease operations? If \"Yes,\" complete "
            u"Schedule N, Part I",
     u"QoCheckBox75", u"QoCheckBox76", u"cersOrgTerminated", {{u"GenLabel163", u"Sch N, Part 1"}}},
    {u"32", u"Did the organization sell, exchange, dispose of, or transfer more than 25% of its net assets? If "
            u"\"Yes,\" complete Schedule N, Part II",
     u"QoCheckBox77", u"QoCheckBox78", u"cersSellOffAssets", {{u"GenLabel168", u"Sch N, Part 2"}}},
    {u"33", u"Did the organization own 100% of an entity disregarded as separate from the organization under "
            u"Regulations sections 301.7701-2 and 301.7701-3? If \"Yes,\" complete Schedule R, Part I",
     u"QoCheckBox79", u"QoCheckBox80", u"cersReg301", {{u"GenLabel173", u"Sch R, Part 1"}}},
    {u"34", u"Was the organization related to any tax-exempt or taxable entity? If \"Yes,\" complete Schedule R, "
            u"Part II, III, or IV, and Part V, line 1",
     u"QoCheckBox81", u"QoCheckBox82", u"cersRelatedToExemptEnt",
     {{u"GenLabel178", u"Schedule R, "}, {u"GenLabel162", u"Parts 2, 3, 4 &&"}, {u"GenLabel167", u"Part 5, line 1"}}},
    {u"35a", u"Did the organization have a controlled entity within the meaning of section 512(b)(13)?",
     u"QoCheckBox83", u"QoCheckBox84", u"cersControlledEntity", {{u"GenLabel183", u"Sch R, Prt 5, ln 2"}}},
    {u"35b", u"If \"Yes\" to line 35a, did the organization receive any payment from or engage in any transaction "
             u"with a controlled entity within the meaning of section 512(b)(13)? If \"Yes,\" complete Schedule R, "
             u"Part V, line 2",
     u"QoCheckBox103", u"QoCheckBox104", u"cersControlledEntityPymt", {{u"GenLabel222", u"Sch R, Prt 5, ln 2"}}},
    {u"36", u"Section 501(c)(3) organizations. Did the organization make any transfers to an exempt non-charitable "
            u"related organization? If \"Yes,\" complete Schedule R, Part V, line 2",
     u"QoCheckBox85", u"QoCheckBox86", u"cersExemptNonChar", {}, nullptr, u"GenLabel222"},
    {u"37", u"Did the organization conduct more than 5% of its activities through an entity that is not a related "
            u"organization and that is treated as a partnership for federal income tax purposes? If \"Yes,\" "
            u"complete Schedule R, Part VI",
     u"QoCheckBox87", u"QoCheckBox88", u"cersTaxedAsPship", {{u"GenLabel193", u"Sch R, Part 6"}}},
    {u"38", u"Did the organization complete Schedule O and provide explanations on Schedule O for Part VI, lines 11b "
            u"and 19? Note: All Form 990 filers are required to complete Schedule O.",
     u"QoCheckBox92", u"QoCheckBox91", u"cersSchOExplanations", {{u"GenLabel146", u"Schedule O"}}},
};

}  // namespace

TFm990Part4_10::TFm990Part4_10(QWidget* parent) : TPageForm(parent)
{
    // HelpContext and InsContext are plain values set on the base page; they are not read anywhere
    // in this file.
    setObjectName(u"TFm990Part4_10"_s);
    setWindowTitle(u"TFm990Part4_10"_s);
    HelpContext = 127;
    // Created with the page as parent and handed to ShowMagGlass in PageCreate.
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
    InsContext = 9012;

    // Label groups first: a question may show a label that stands beside
    // another line, so every group must exist before the clicks are wired.
    QHash<QString, int> groupOf;
    // Lines without labels (14a, 20b, 24b-24d, and those that only share or refer to another
    // group) create no group.
    for (const TLine& line : kLines) {
        if (line.Labels.size() == 0)
            continue;
        groupOf.insert(CaptionText(line.Labels.begin()->Name), int(FLabels.size()));
        FLabels.emplace_back();
    }

    std::vector<TRowDef> rows;
    // First row: the year label, bound to lbYear so PageTurn can write the return year into it.
    rows.push_back(Row({Label(u"lbYear"_s).To(&lbYear)}));
    for (const TLine& line : kLines) {
        // Both notes are checked against every line; only an exact id match adds a note row, so a
        // Before that names no line adds nothing.
        for (const TNoteLine& note : kNotes)
            if (CaptionText(note.Before) == CaptionText(line.Line))
                rows.push_back(Note(CaptionText(note.Text)));

        // The question's group list is built in order: own group, then shared group, then the Also
        // group. For 25b it is just {group of 25a}; for 36 it is {group of 35b}.
        TQuestion question;
        if (line.Labels.size() > 0)
            question.Labels.push_back(groupOf.value(CaptionText(line.Labels.begin()->Name)));
        if (line.Shares)
            question.Labels.push_back(groupOf.value(CaptionText(line.Shares)));
        if (line.Also)
            question.Labels.push_back(groupOf.value(CaptionText(line.Also)));
        question.EnablesHospitalFinancials = CaptionText(line.Element) == u"cersHospital"_s;
        // A question with nothing to re-evaluate gets no click handler. PageTurn relies on this,
        // because it skips boxes whose OnClick is empty.
        const bool clicks = !question.Labels.empty() || question.EnablesHospitalFinancials;
        const int index = int(FQuestions.size());
        FQuestions.push_back(std::move(question));

        // Both boxes of a question are bound to the same element, so either one reflects the same
        // stored answer.
        std::vector<TControlDef> controls = YesNo(CaptionText(line.Yes), CaptionText(line.No),
                                                  u"DmNClc."_s + CaptionText(line.Element));
        if (clicks)
            for (TControlDef& box : controls)
                box.Click([this, index](TQoCheckBox*) { QuestionClick(index); });
        // Line 18 is answered by the calculation from Part VIII (event
        // contributions and gross income over $15,000): a click would be
        // overwritten at the next recalculation, so the boxes only show it.
        if (CaptionText(line.Element) == u"cersFundraisingRV"_s)
            for (TControlDef& box : controls)
                box.Display();
        // Labels start hidden; only QuestionClick makes them visible.
        for (const TLabelDef& label : line.Labels)
            controls.push_back(Label(CaptionText(label.Name), CaptionText(label.Caption)).Hidden());
        // The question across the page, its answer and schedule under it:
        // a question of the form is too long to share a line with them.
        rows.push_back(Row(LineCaption(line.Line, line.Caption), std::move(controls)).Across());
    }
    // The widgets exist only after this call, so every FindControl below has to come after it.
    BuildPage(this, Page(u"990, Part IV    Checklist of Required Schedules"_s, {Section(QString(), std::move(rows))}));

    // Each group's labels, and the answers that show them: read through the
    // question's Yes box, bound to the answer's element.
    for (const TLine& line : kLines) {
        // The Yes box is looked up for every line, but only lines that own or share a group use
        // it.
        TQoCheckBox* answer = FindControl<TQoCheckBox>(this, CaptionText(line.Yes));
        if (line.Labels.size() > 0) {
            // Group lookup by first label name matches the index handed out in the first pass, so
            // labels and answers land in the group that the questions already refer to.
            TScheduleLabel& group = FLabels[size_t(groupOf.value(CaptionText(line.Labels.begin()->Name)))];
            for (const TLabelDef& label : line.Labels)
                group.Labels.push_back(FindControl<QLabel>(this, CaptionText(label.Name)));
            // A group's first answer is its own line; sharing lines add theirs afterwards. Group
            // 28a, for example, ends with the Yes boxes of 28a, 28b and 28c.
            group.Answers.push_back(answer);
        }
        if (line.Shares)
            FLabels[size_t(groupOf.value(CaptionText(line.Shares)))].Answers.push_back(answer);
    }
    QoCheckBox105 = FindControl<TQoCheckBox>(this, u"QoCheckBox105"_s);
    QoCheckBox106 = FindControl<TQoCheckBox>(this, u"QoCheckBox106"_s);
}

TFm990Part4_10::~TFm990Part4_10() = default;

void TFm990Part4_10::PageCreate()
{
    ShowMagGlass(this, SpeedButtonHelper1);
    // The in-use operations have to be listed before UpdateSidebarItems runs, since it sizes the
    // snapshot from that list; an empty list would leave nothing to compare.
    CreateSidebarItems();
    UpdateSidebarItems();
}

void TFm990Part4_10::PageTurn(QObject* sender)
{
    // The year is refreshed on every turn, not just once at build time.
    lbYear->setText(QString::number(DmNClc->ReturnYear()));
    // Every question's labels and enabling start from its stored answer;
    // the two boxes of a question share one handler, run once.
    QSet<QString> seen;
    // Grouping by lower-cased calc name works because both boxes of a question share one
    // "DmNClc.<element>" binding; the first box found runs the handler and the second is skipped.
    for (TQoCheckBox* box : findChildren<TQoCheckBox*>()) {
        // Boxes with no handler belong to questions that have no labels and no hospital link, so
        // there is nothing to refresh for them.
        if (!box->OnClick || seen.contains(box->GetCalcNm().toLower()))
            continue;
        seen.insert(box->GetCalcNm().toLower());
        box->OnClick(box);
    }
    // The snapshot is retaken here, so changes in another page show up as a baseline rather than
    // as a change at the next Recalculate.
    UpdateSidebarItems();
    TPageForm::PageTurn(sender);
}

void TFm990Part4_10::Recalculate(QObject*)
{
    // Every calculation is rerun before the in-use flags are compared, so the comparison sees
    // answers that were just recomputed.
    DmNClc->RecalcAll();
    // Only a flip in some schedule's in-use flag triggers the menu rebuild. Recalculations that
    // change nothing in use leave the menu alone.
    if (SidebarItemsChanged()) {
        if (AReturn)
            AReturn->RedoFormsMenu();
        // Taking a new snapshot makes the same change count only once: the next recalculation
        // compares against the state after the rebuild.
        UpdateSidebarItems();
    }
}

void TFm990Part4_10::PageDestroy()
{
    // Once both lists are empty, SidebarItemsChanged loops zero times and reports no change until
    // PageCreate fills them again.
    FSidebarItems.clear();
    FSidebarInUse.clear();
}

void TFm990Part4_10::QuestionClick(int question)
{
    // The index comes from the click lambda and equals the line's position in kLines.
    const TQuestion& q = FQuestions[size_t(question)];
    for (const int index : q.Labels) {
        const TScheduleLabel& group = FLabels[size_t(index)];
        // Any Yes among the group's answers is enough. For example, if 28a is No and 28b is Yes,
        // group 28a still shows "Sch L, Part 4"; a box without a calculation element counts as No.
        bool yes = false;
        for (const TQoCheckBox* answer : group.Answers)
            yes = yes || (answer->Calc() && answer->Calc()->AsBoolean());
        // Every label of the group gets the same visibility, so multi-label groups such as 12b's
        // three labels show or hide together.
        for (QLabel* label : group.Labels)
            ControlVisible(label, yes);
    }
    if (q.EnablesHospitalFinancials)
        EnableControls({QoCheckBox105, QoCheckBox106}, DmNClc->cersHospital->AsBoolean());
}

void TFm990Part4_10::CreateSidebarItems()
{
    using N = TNDescriptors;
    // Eighteen schedule in-use queries. Their positions pair with FSidebarInUse, so the order
    // matters only for that pairing.
    FSidebarItems = {&N::InputSchBGetInUse,  &N::InputSchC1GetInUse, &N::InputSchC2GetInUse, &N::InputSchC3GetInUse,
                     &N::InputSchD1GetInUse, &N::InputSchD3GetInUse, &N::InputSchD6GetInUse, &N::InputSchD11GetInUse,
                     &N::InputSchEGetInUse,  &N::InputSchF1GetInUse, &N::InputSchF2GetInUse, &N::InputSchG1GetInUse,
                     &N::InputSchG3GetInUse, &N::InputSchIGetInUse,  &N::InputSchJ2GetInUse, &N::InputSchLGetInUse,
                     &N::InputSchMGetInUse,  &N::InputSchNGetInUse};
}

void TFm990Part4_10::UpdateSidebarItems()
{
    // Every flag is reset to false and the list is resized to match FSidebarItems first, so the
    // snapshot stays the same size even when there is no return or forms object.
    FSidebarInUse.assign(FSidebarItems.size(), false);
    const TNDescriptors* forms = AReturn ? AReturn->Forms() : nullptr;
    if (!forms)
        return;
    for (size_t i = 0; i < FSidebarItems.size(); ++i)
        FSidebarInUse[i] = (forms->*FSidebarItems[i])();
}

bool TFm990Part4_10::SidebarItemsChanged() const
{
    // Without a return or forms object, nothing is reported as changed, so Recalculate does not
    // touch the menu.
    const TNDescriptors* forms = AReturn ? AReturn->Forms() : nullptr;
    if (!forms)
        return false;
    // Indexes into FSidebarInUse as well, which relies on UpdateSidebarItems having sized it to
    // FSidebarItems after CreateSidebarItems ran.
    for (size_t i = 0; i < FSidebarItems.size(); ++i)
        if ((forms->*FSidebarItems[i])() != FSidebarInUse[i])
            return true;
    return false;
}
