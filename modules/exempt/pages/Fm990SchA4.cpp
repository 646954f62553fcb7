#include "modules/exempt/pages/Fm990SchA4.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/PageCaptions.h"
#include "modules/exempt/pages/SchAElements.h"
#include "modules/exempt/pages/SchAPageParts.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the class name with a factory that creates this page under a given parent; the object is
// built during static initialization of this file.
const TVelmoClass RegisteredFm990SchA4(u"TFm990SchA4", [](QWidget* parent) -> QWidget* { return new TFm990SchA4(parent); });

const QString kA4Group = u"990A4"_s;

// How an answer's mark is read: from the note of its key, or from the
// answer itself (lines 7 and 8, whose detail is Schedule L).
enum class TMark { None, Yes, No, Attached, Element };

// One printed question. The constructor reads each row to lay out the page, the constructor's
// second loop reads it to fill FSections, and Marks reads it again to choose what to bold.
struct TQuestion {
    // Indexes kSectionTitles directly. Section - 1 indexes FSections, so Section A (0) is never
    // collected and stays enabled.
    int Section;  // 0 = A, 1 = B .. 4 = E
    const char16_t* Line;
    const char16_t* Name;  // the boxes are cb + Name + Y / N
    // Element name without its data-module prefix; kSchADm is prepended when the Yes/No boxes are
    // bound.
    const char16_t* Element;
    const char16_t* Caption;
    // Object name of the row's speed button. Null means the row gets no button, and its controls
    // in Sections B–E are only the two boxes.
    const char16_t* Button = nullptr;
    const char16_t* Key = nullptr;
    // Title shown on the note editor opened by the button.
    const char16_t* Title = nullptr;
    // Chooses how Marks decides the bold state: from the note under Key (Yes, No, Attached), from
    // the answer's element (Element), or not at all (None).
    TMark Mark = TMark::None;
    bool Hidden = false;  // a button the form never shows
};

// Order within each section is the page order, because the constructor adds rows by scanning this
// array once per section. Names must be unique, since every later lookup is by object name built
// from Name or Button.
const TQuestion kQuestions[] = {
    {0, u"1", u"1", u"ceA4InGovDocs",
     u"Are all of the organization's supported organizations listed by name in the organization's governing "
     u"documents? If \"No,\" describe how the supported organizations are designated.",
     u"sb1", u"A4InGovDocs", u"All supp orgs not listed by name in governing docs", TMark::No},
    {0, u"2", u"2", u"ceA4NoStatus",
     u"Did the organization have any supported organization that does not have an IRS determination of status "
     u"under section 509(a)(1) or (2)? If \"Yes,\" explain how the organization determined that the supported "
     u"organization was described in section 509(a)(1) or (2).",
     u"sb2", u"A4NoStatus", u"Supp org status determined by org under 509(a)(1)/(2)", TMark::Yes},
    {0, u"3a", u"3a", u"ceA4SuppC4",
     u"Did the organization have a supported organization described in section 501(c)(4), (5), or (6)? If \"Yes,\" "
     u"answer lines 3b and 3c below."},
    {0, u"3b", u"3b", u"ceA4QualC4",
     u"Did the organization confirm that each supported organization qualified under section 501(c)(4), (5), or "
     u"(6) and satisfied the public support tests under section 509(a)(2)? If \"Yes,\" describe when and how.",
     u"sb3b", u"A4QualC4", u"How did org confirm qualifying supp org", TMark::Yes},
    {0, u"3c", u"3c", u"ceA4SuppExcl",
     u"Did the organization ensure that all support to such organizations was used exclusively for section "
     u"170(c)(2)(B) purposes? If \"Yes,\" explain what controls the organization used to ensure this.",
     u"sb3c", u"A4SuppExcl", u"Controls in place ensuring exclusive support purpose", TMark::Yes},
    {0, u"4a", u"4a", u"ceA4Foreign",
     u"Was any supported organization not organized in the United States (\"foreign supported organization\")? If "
     u"\"Yes,\" answer lines 4b and 4c below."},
    {0, u"4b", u"4b", u"ceA4Ultimate",
     u"Did the organization have ultimate control and discretion in deciding whether to make grants to the foreign "
     u"supported organization? If \"Yes,\" describe how the organization had such control and discretion.",
     u"sb4b", u"A4Ultimate", u"Controlled grants to foreign supp org", TMark::Yes},
    {0, u"4c", u"4c", u"ceA4FrgnNonC3",
     u"Did the organization support any foreign supported organization that does not have an IRS determination "
     u"under sections 501(c)(3) and 509(a)(1) or (2)? If \"Yes,\" explain what controls the organization used to "
     u"ensure that all support was used exclusively for section 170(c)(2)(B) purposes.",
     u"sb4c", u"A4FrgnNonC3", u"Controls ensuring foreign exclusive support purpose", TMark::Yes},
    {0, u"5a", u"5a", u"ceA4ChgInSupp",
     u"Did the organization add, substitute, or remove any supported organizations during the tax year? If "
     u"\"Yes,\" answer lines 5b and 5c below.",
     u"sb5a", nullptr, nullptr, TMark::None, true},
    {0, u"5b", u"5b", u"ceA4SubstiInDocs",
     u"Type I or Type II only. Was any added or substituted supported organization part of a class already "
     u"designated in the organization's organizing document?"},
    {0, u"5c", u"5c", u"ceA4Substitute",
     u"Substitutions only. Was the substitution the result of an event beyond the organization's control?"},
    {0, u"6", u"6", u"ceA4SupportForOth",
     u"Did the organization provide support (whether in the form of grants or the provision of services or "
     u"facilities) to anyone other than (i) its supported organizations, (ii) individuals that are part of the "
     u"charitable class benefited by one or more of its supported organizations, or (iii) other supporting "
     u"organizations that also support or benefit one or more of the filing organization's supported "
     u"organizations?",
     u"sb6", nullptr, nullptr, TMark::None, true},
    {0, u"7", u"7", u"ceA4GrantToContrib",
     u"Did the organization provide a grant, loan, compensation, or other similar payment to a substantial "
     u"contributor, a family member of a substantial contributor, or a 35% controlled entity with regard to a "
     u"substantial contributor? If \"Yes,\" complete Part I of Schedule L (Form 990).",
     u"sb7", nullptr, nullptr, TMark::Element},
    {0, u"8", u"8", u"ceA4LoanToDisqual",
     u"Did the organization make a loan to a disqualified person (as defined in section 4958) not described on "
     u"line 7? If \"Yes,\" complete Part I of Schedule L (Form 990).",
     u"sb8", nullptr, nullptr, TMark::Element},
    {0, u"9a", u"9a", u"ceA4CtrlByDisqual",
     u"Was the organization controlled directly or indirectly at any time during the tax year by one or more "
     u"disqualified persons, as defined in section 4946 (other than foundation managers and organizations "
     u"described in section 509(a)(1) or (2))? If \"Yes,\" provide detail.",
     u"sb9a", u"A4CtrlByDisqual", u"Controlled directly or indirectly by disqual person", TMark::Yes},
    {0, u"9b", u"9b", u"ceA4DisqualInSupp",
     u"Did one or more disqualified persons (as defined on line 9a) hold a controlling interest in any entity in "
     u"which the supporting organization had an interest? If \"Yes,\" provide detail.",
     u"sb9b", u"A4DisqualInSupp", u"Disqual person holds controlling interest...", TMark::Yes},
    {0, u"9c", u"9c", u"ceA4DisqualBenefits",
     u"Did a disqualified person (as defined on line 9a) have an ownership interest in, or derive any personal "
     u"benefit from, assets in which the supporting organization also had an interest? If \"Yes,\" provide "
     u"detail.",
     u"sb9c", u"A4DisqualBenefits", u"Disqual person owns/benefits from assets of supp org", TMark::Yes},
    {0, u"10a", u"10a", u"ceA4HoldingRule",
     u"Was the organization subject to the excess business holdings rules of section 4943 because of section "
     u"4943(f) (regarding certain Type II supporting organizations, and all Type III non-functionally integrated "
     u"supporting organizations)? If \"Yes,\" answer line 10b below.",
     u"sb10a", u"A4HoldingRule", u"Subject to excess business holding rule", TMark::Yes},
    {0, u"10b", u"10b", u"ceA4ExcessHolding",
     u"Did the organization have any excess business holdings in the tax year? (Use Schedule C, Form 4720, to "
     u"determine whether the organization had excess business holdings.)"},
    {0, u"11a", u"11a", u"ceA4ContribByPers",
     u"Has the organization accepted a gift or contribution from a person who controls, either alone or together "
     u"with persons described in (b) and (c) below, the governing body of a supported organization?"},
    {0, u"11b", u"11b", u"ceA4ContribByFam", u"A family member of a person described in (a) above?"},
    {0, u"11c", u"11c", u"ceA4ContribBy35",
     u"A 35% controlled entity of a person described in (a) or (b) above? If \"Yes\" to a, b, or c, provide "
     u"detail."},
    {1, u"1", u"B1", u"ceA4PowerToAppoint",
     u"Did the governing body, members of the governing body, officers acting in their official capacity, or "
     u"membership of one or more supported organizations have the power to regularly appoint or elect at least a "
     u"majority of the organization's officers, directors, or trustees at all times during the tax year? If "
     u"\"No,\" describe how the supported organization(s) effectively operated, supervised, or controlled the "
     u"organization's activities.",
     u"sbB1", u"A4PowerToAppoint", u"Supp org does not control orgs directors/trustees", TMark::No},
    {1, u"2", u"B2", u"ceA4OperateForBene",
     u"Did the organization operate for the benefit of any supported organization other than the supported "
     u"organization(s) that operated, supervised, or controlled the supporting organization? If \"Yes,\" explain "
     u"how providing such benefit carried out the purposes of the supported organization(s) that operated, "
     u"supervised, or controlled the supporting organization.",
     u"sbB2", u"A4OperateForBene", u"Org operated for benefit of supp org", TMark::Yes},
    {2, u"1", u"C1", u"ceA4DirectorsOnSupp",
     u"Were a majority of the organization's directors or trustees during the tax year also a majority of the "
     u"directors or trustees of each of the organization's supported organization(s)? If \"No,\" describe how "
     u"control or management of the supporting organization was vested in the same persons that controlled or "
     u"managed the supported organization(s).",
     u"sbC1", u"A4DirectorsOnSupp", u"Majority of orgs directors are also supp orgs directors", TMark::No},
    {3, u"1", u"D1", u"ceA4WrittenInfo",
     u"Did the organization provide to each of its supported organizations, by the last day of the fifth month "
     u"of the organization's tax year, (i) a written notice describing the type and amount of support provided "
     u"during the prior tax year, (ii) a copy of the Form 990 that was most recently filed as of the date of "
     u"notification, and (iii) copies of the organization's governing documents in effect on the date of "
     u"notification, to the extent not previously provided?"},
    {3, u"2", u"D2", u"ceA4OffOnSuppOrg",
     u"Were any of the organization's officers, directors, or trustees either (i) appointed or elected by the "
     u"supported organization(s) or (ii) serving on the governing body of a supported organization? If \"No,\" "
     u"explain how the organization maintained a close and continuous working relationship with the supported "
     u"organization(s).",
     u"sbD2", u"A4OffOnSuppOrg", u"How was a close and continuous relationship achieved?", TMark::No},
    {3, u"3", u"D3", u"ceA4VoiceInInvest",
     u"By reason of the relationship described on line 2, above, did the organization's supported organizations "
     u"have a significant voice in the organization's investment policies and in directing the use of the "
     u"organization's income or assets at all times during the tax year? If \"Yes,\" describe the role the "
     u"organization's supported organizations played in this regard.",
     u"sbD3", u"A4VoiceInInvest", u"Supp orgs voice in orgs investment policies", TMark::Yes},
    {4, u"2a", u"E2a", u"ceA4ExemptPurpose",
     u"Activities Test. Did substantially all of the organization's activities during the tax year directly "
     u"further the exempt purposes of the supported organization(s) to which the organization was responsive? "
     u"If \"Yes,\" then in Part VI identify those supported organizations and explain how these activities "
     u"directly furthered their exempt purposes, how the organization was responsive to those supported "
     u"organizations, and how the organization determined that these activities constituted substantially all of "
     u"its activities.",
     u"sbE2a", u"A4ExemptPurpose", u"Supp orgs activities supported orgs exempt purpose", TMark::Yes},
    {4, u"2b", u"E2b", u"ceA4RealSuppOrg",
     u"Did the activities described on line 2a, above, constitute activities that, but for the organization's "
     u"involvement, one or more of the organization's supported organization(s) would have been engaged in? If "
     u"\"Yes,\" explain the reasons for the organization's position that its supported organization(s) would "
     u"have engaged in these activities but for the organization's involvement.",
     u"sbE2b", u"A4RealSuppOrg", u"Supp orgs engagement re: orgs involvement", TMark::Yes},
    {4, u"3a", u"E3a", u"ceA4PowerToAppoint2",
     u"Parent of Supported Organizations. Did the organization have the power to regularly appoint or elect a "
     u"majority of the officers, directors, or trustees of each of the supported organizations? Provide details.",
     u"sbE3a", u"A4PowerToAppoint2", u"Org has power to appoint majority of officers", TMark::Attached},
    {4, u"3b", u"E3b", u"ceA4ExerciseDirection",
     u"Did the organization exercise a substantial degree of direction over the policies, programs, and "
     u"activities of each of its supported organizations? If \"Yes,\" describe the role played by the "
     u"organization in this regard.",
     u"sbE3b", u"A4ExerciseDirection", u"Org directs policies/activities of supp org", TMark::Yes},
};

// Five titles indexed by TQuestion::Section, matching the constructor's loop over sections 0 to 4.
const char16_t* const kSectionTitles[] = {
    u"Section A. All Supporting Organizations",
    u"Section B. Type I Supporting Organizations",
    u"Section C. Type II Supporting Organizations",
    u"Section D. All Type III Supporting Organizations",
    u"Section E. Type III Functionally-Integrated Supporting Organizations",
};

// Whether a section applies to the supporting-organization type of Part I
// line 12: B to Type I, C to Type II, D to both Type III, E to Type III
// functionally integrated.
bool SectionApplies(int section, const QString& type)
{
    // The type is compared as text. For example, "3" opens D and E, "4" opens D only, and "1"
    // opens B only. Any other value, including an empty one, closes every section B to E. Section
    // 0 falls to the default, although ApplyType only asks about 1 to 4.
    switch (section) {
    case 1: return type == u"1";
    case 2: return type == u"2";
    case 3: return type == u"3" || type == u"4";
    case 4: return type == u"3";
    default: return true;
    }
}

}  // namespace

// Builds the whole page in one BuildPage call from a list of section definitions. Widgets exist
// only after that call, so every FindControl lookup comes after it.
TFm990SchA4::TFm990SchA4(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990SchA4"_s);
    setWindowTitle(u"TFm990SchA4"_s);
    HelpContext = 57;
    InsContext = 9023;
    // Passed to ShowMagGlass when the page is created.
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // The first section is untitled and holds only the year label. Sections A to E follow in
    // order.
    std::vector<TSectionDef> sections;
    // To(&lbYear) lets PageTurn write the return year into this label.
    sections.push_back(Section(QString(), {Row({Label(u"lbYear"_s).To(&lbYear)})}));
    for (int section = 0; section < 5; ++section) {
        std::vector<TRowDef> rows;
        if (section == 4) {
            const QString test = kSchADm + u"ceA4IntegTest"_s;
            rows.push_back(Note(u"1    Check the box next to the method that the organization used to satisfy the "
                                u"Integral Part Test during the year (see instructions)."_s));
            rows.push_back(Row({Check(u"cbE1a"_s, test, u"a The organization satisfied the Activities Test. "
                                                        u"Complete line 2 below."_s)
                                    .Checked(u"A"_s)
                                    .Group(u"29"_s)}).Across());
            rows.push_back(Row({Check(u"cbE1b"_s, test, u"b The organization is the parent of each of its supported "
                                                        u"organizations. Complete line 3 below."_s)
                                    .Checked(u"B"_s)
                                    .Group(u"29"_s)}).Across());
            rows.push_back(Row({Check(u"cbE1c"_s, test, u"c The organization supported a governmental entity. "
                                                        u"Describe in Part VI how you supported a government "
                                                        u"entity (see instructions)."_s)
                                    .Checked(u"C"_s)
                                    .Group(u"29"_s)}).Across());
        }
        // Each pass scans the full table and keeps only this section's rows, so a row with a
        // Section outside 0–4 is never shown.
        for (const TQuestion& q : kQuestions) {
            if (q.Section != section)
                continue;
            const QString name = CaptionText(q.Name);
            // For example, Name "B1" gives boxes cbB1Y and cbB1N. PageTurn's caption rewrite, the
            // constructor's FSections lookups and Marks all rebuild the same names, so the naming
            // rule must stay identical in all three places.
            std::vector<TControlDef> controls =
                YesNo(u"cb"_s + name + u"Y"_s, u"cb"_s + name + u"N"_s, kSchADm + CaptionText(q.Element));
            // Only line E3a is Attached. Its read-only indicator has the fixed name edE3a, which
            // the under-choice below, the FSections list and Marks also use.
            if (q.Mark == TMark::Attached)
                controls.push_back(Edit(u"edE3a"_s).Read().Chars(8));
            if (q.Button) {
                TControlDef button = Speed(CaptionText(q.Button));
                if (q.Hidden)
                    button.Hidden();
                if (q.Mark == TMark::Element) {
                    button.Pressed([this](QAbstractButton*) { sb7Click(); });
                } else if (q.Key) {
                    const QString key = CaptionText(q.Key);
                    const QString title = CaptionText(q.Title);
                    // The editor opens under the answer the explanation belongs to.
                    const QString under = q.Mark == TMark::No        ? u"cb"_s + name + u"N"_s
                                          : q.Mark == TMark::Attached ? u"edE3a"_s
                                                                      : u"cb"_s + name + u"Y"_s;
                    // key, title and under are captured by value because the lambda runs long
                    // after this loop's locals are gone. The control under which the editor opens
                    // is looked up only at click time.
                    button.Pressed([this, key, title, under](QAbstractButton*) {
                        SchAPageParts::EditNote(this, title, kA4Group, key, FindControl<QWidget>(this, under));
                        // After the note is edited, a recalculation is raised so that the bold
                        // marks can follow the note's new state.
                        RaiseRecalculate(this);
                    });
                }
                controls.push_back(std::move(button));
            }
            // Across lays the caption and controls on one line.
            TRowDef row = Row(LineCaption(q.Line, q.Caption), std::move(controls)).Across();
            // Naming the 11a row lets PageTurn find it as GenLabel96 and replace its caption by
            // year.
            if (CaptionText(q.Line) == u"11a"_s)
                row.Named(u"GenLabel96"_s);
            rows.push_back(std::move(row));
            if (CaptionText(q.Line) == u"11c"_s) {
                rows.push_back(Row(u"     Provide detail:"_s,
                                   {Edit(u"ed11"_s).Read().Chars(8),
                                    Speed(u"sb11"_s).Pressed([this](QAbstractButton*) {
                                        SchAPageParts::EditNote(this,
                                                                u"Gifts and contributions from interested persons"_s,
                                                                kA4Group, u"A4Contrib"_s,
                                                                FindControl<QWidget>(this, u"ed11"_s));
                                        RaiseRecalculate(this);
                                    })}));
            }
        }
        // Sections are named lbSection0 to lbSection4. ApplyType enables titles 1 to 4 by these
        // names.
        sections.push_back(Section(CaptionText(kSectionTitles[section]), std::move(rows)).Named(u"lbSection%1"_s.arg(section)));
    }
    BuildPage(this, Page(u"Schedule A, Part IV    Supporting Organizations"_s, std::move(sections)));
    // Found by the name given to the 11a row. PageTurn dereferences it without a check, so that
    // row name must stay.
    GenLabel96 = FindControl<QLabel>(this, u"GenLabel96"_s);

    // What each section's type decides: its title, its boxes, buttons and indicators.
    for (const TQuestion& q : kQuestions) {
        // Section A's controls are never collected, so ApplyType never disables them.
        if (q.Section == 0)
            continue;
        // Section B (1) goes to FSections[0], and so on up to E (4) in FSections[3].
        auto& controls = FSections[q.Section - 1];
        const QString name = CaptionText(q.Name);
        controls.push_back(FindControl<QWidget>(this, u"cb"_s + name + u"Y"_s));
        controls.push_back(FindControl<QWidget>(this, u"cb"_s + name + u"N"_s));
        if (q.Button)
            controls.push_back(FindControl<QWidget>(this, CaptionText(q.Button)));
    }
    for (const char16_t* box : {u"cbE1a", u"cbE1b", u"cbE1c", u"edE3a"})
        FSections[3].push_back(FindControl<QWidget>(this, CaptionText(box)));
    // A mark reads the boxes, which show a click's answer only after the
    // recalculation it raised: the click marks again once they do.
    for (TQoCheckBox* box : findChildren<TQoCheckBox*>())
        box->OnClick = [this](TQoCheckBox*) { Marks(); };
}

// Shows the magnifying-glass helper created in the constructor.
void TFm990SchA4::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm990SchA4::PageTurn(QObject* sender)
{
    const int year = TaxApi ? TaxApi->GetReturnYear().GetAsInt() : 0;
    if (TaxApi)
        lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    // The form asked line 11a more briefly before 2022.
    const QString ending = year < 2022 ? u"persons described in (b) and (c) below?"_s
                                       : u"persons described in (b) and (c) below, the governing body of a supported "
                                         u"org?"_s;
    // The 11a caption is rebuilt on every turn, so a change of return year shows up the next time
    // the page is opened.
    GenLabel96->setText(LineCaption(u"11a", u"Has the organization accepted a gift or contribution from a person who "
                                        u"controls, either alone or together with ") +
                        ending);
    ApplyType();
    TPageForm::PageTurn(sender);
}

// Runs for sections 1 to 4 only. Each section's collected controls and its title are enabled or
// disabled together.
void TFm990SchA4::ApplyType()
{
    const QString type = Dm990SchA->ceA1TypeSupportOrg->Text();
    for (int section = 1; section <= 4; ++section) {
        const bool applies = SectionApplies(section, type);
        for (QWidget* control : FSections[section - 1])
            EnableControl(control, applies);
        // The title lookup is checked for null, but the collected controls in FSections are passed
        // on as they were found.
        if (auto* title = FindControl<QLabel>(this, u"lbSection%1"_s.arg(section)))
            EnableControl(title, applies);
    }
}

// Only refreshes the marks. No computation is run here, unlike Part V's Recalculate.
void TFm990SchA4::Recalculate(QObject*) { Marks(); }

// Sets bold on each answer from its note or element. It runs both from Recalculate and from every
// checkbox click.
void TFm990SchA4::Marks()
{
    const TDm990SchA& a = *Dm990SchA;
    for (const TQuestion& q : kQuestions) {
        const QString name = CaptionText(q.Name);
        // Looked up for every row, including rows that have no button.
        auto* button = FindControl<QAbstractButton>(this, CaptionText(q.Button));
        switch (q.Mark) {
        case TMark::Yes:
            // Yes-marked rows bold the Yes box and the button while a note exists under the row's
            // key.
            CheckTextBold(SchAPageParts::HasNote(CaptionText(q.Key)),
                          FindControl<TQoCheckBox>(this, u"cb"_s + name + u"Y"_s), button);
            break;
        case TMark::No:
            // No-marked rows bold the No box instead, matching the answer whose explanation the
            // form asks for.
            CheckTextBoldNo(SchAPageParts::HasNote(CaptionText(q.Key)),
                            FindControl<TQoCheckBox>(this, u"cb"_s + name + u"N"_s), button);
            break;
        case TMark::Element: {
            const ICalcElement* answer = name == u"7" ? a.ceA4GrantToContrib : a.ceA4LoanToDisqual;
            CheckTextBold(answer->AsBoolean(), FindControl<TQoCheckBox>(this, u"cb"_s + name + u"Y"_s), button);
            break;
        }
        case TMark::Attached:
            // E3a bolds neither box; only the edE3a indicator follows its note.
            UpdateAttached(SchAPageParts::HasNote(CaptionText(q.Key)), FindControl<TSEdit>(this, u"edE3a"_s));
            break;
        case TMark::None:
            break;
        }
        if (name == u"11c")
            UpdateAttached(SchAPageParts::HasNote(u"A4Contrib"_s), FindControl<TSEdit>(this, u"ed11"_s));
    }
}

// Does nothing unless both the return and its form set exist.
void TFm990SchA4::sb7Click()
{
    if (AReturn && AReturn->Forms())
        AReturn->SetActivePage(AReturn->Forms()->InputSchL);
}
