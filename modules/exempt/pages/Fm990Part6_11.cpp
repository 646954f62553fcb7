#include "modules/exempt/pages/Fm990Part6_11.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/FmDgSelStates.h"
#include "modules/exempt/pages/NClcPages.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers a factory under the class name that creates this page with the given parent.
const TVelmoClass RegisteredFm990Part6_11(u"TFm990Part6_11", [](QWidget* parent) -> QWidget* { return new TFm990Part6_11(parent); });

// Group under which every explanation edited here is added to the notes schedule; the test's
// AddNote writes the same group, so notes stored under another value would not be found by key
// here.
const QString kPart6Group = u"Part 6"_s;

// Questions that carry an explanation, each with its button name, editor title, note key, the
// answer box to mark, and whether that box is the Yes answer. The entries for 8a, 8b and 10b mark
// their No box (QoCheckBox16, 18, 22); the rest mark Yes. sb12 and sb14 are absent because they
// belong to indicator edits.
const std::vector<TFm990Part6_11::TExplained>& ExplainedQuestions()
{
    // A function-local static is built once on first use, so the pointers ExplainedBy returns stay
    // valid for the click handlers that capture them for the page's lifetime.
    static const std::vector<TFm990Part6_11::TExplained> questions = {
        {u"sb1"_s, u"Officer has family/business relationship with other officer"_s, u"Officer Relationship"_s, u"QoCheckBox14"_s},
        {u"sb2"_s, u"Organization delegated customary officer management duties"_s, u"Delegate Mgt"_s, u"QoCheckBox1"_s},
        {u"sb3"_s, u"Org made significant changes to organizational docs"_s, u"Change Org Docs"_s, u"QoCheckBox3"_s},
        {u"sb4"_s, u"Org became aware of a material diversion of assets"_s, u"Material Diversion"_s, u"QoCheckBox5"_s},
        {u"sb5"_s, u"Organization has members or stockholders"_s, u"Members And SH"_s, u"QoCheckBox7"_s},
        {u"sb6"_s, u"Persons/Groups who can elect any members of governing body"_s, u"Elect Gov Body"_s, u"QoCheckBox9"_s},
        {u"sb7"_s, u"Governing body decisions are subject to approval by:"_s, u"Member Approval"_s, u"QoCheckBox11"_s},
        {u"sb8"_s, u"Incomplete gov body meetings/actions undertaken documentation"_s, u"Gov Body Docs"_s,
         u"QoCheckBox16"_s, false},
        {u"sb9"_s, u"Incomplete committee meetings/actions undertaken documentation"_s, u"Committee Docs"_s,
         u"QoCheckBox18"_s, false},
        {u"sb10"_s, u"Written policy governing activities of affiliates"_s, u"Affiliate Policy"_s, u"QoCheckBox22"_s, false},
        {u"sb11"_s, u"Names and address of officers not reachable at org's address"_s, u"Mailing Addresses"_s, u"QoCheckBox25"_s},
        {u"sb13"_s, u"Monitoring and enforcement of conflict of interest policy"_s, u"Conflict Policy"_s, u"QoCheckBox31"_s},
    };
    return questions;
}

// Linear search by button name; no entry has an empty Button, so a question built without a
// button, or with one not in the table, gets nullptr and only its two boxes.
const TFm990Part6_11::TExplained* ExplainedBy(const QString& button)
{
    for (const auto& question : ExplainedQuestions())
        if (question.Button == button)
            return &question;
    return nullptr;
}

}  // namespace

TFm990Part6_11::TFm990Part6_11(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990Part6_11"_s);
    setWindowTitle(u"TFm990Part6_11"_s);
    HelpContext = 120;
    InsContext = 9014;

    // A Yes/No question; with a button, its explanation's editor and mark.
    const auto question = [this](const QString& caption, const QString& yes, const QString& no, const QString& element,
                                 const QString& button = {}) {
        // Both boxes of the pair are bound to the same element, named by prefixing the module's
        // calc prefix kNClcDm.
        std::vector<TControlDef> controls = YesNo(yes, no, kNClcDm + element);
        if (const TExplained* explained = ExplainedBy(button)) {
            // Either answer re-marks the question, since which box is checked decides whether the
            // mark box shows bold.
            for (TControlDef& box : controls)
                box.Click([this, explained](TQoCheckBox*) { MarkQuestion(*explained); });
            // The button is appended after the two boxes and opens the note editor for this
            // question's key.
            controls.push_back(Speed(button).Pressed([this, explained](QAbstractButton*) { EditQuestionNote(*explained); }));
        }
        return Row(caption, std::move(controls));
    };
    const auto line15 = [this](const QString& caption, const QString& yes, const QString& no, const QString& element) {
        std::vector<TControlDef> controls = YesNo(yes, no, kNClcDm + element);
        for (TControlDef& box : controls)
            box.Click([this](TQoCheckBox*) { QoCheckBox37Click(); });
        return Row(caption, std::move(controls));
    };
    const auto indicator = [this](const QString& name, TSEdit** member, const QString& button, const QString& title,
                                  const QString& key) {
        // Indicators are read-only, ten characters wide, and only show whether a note exists. The
        // member is captured by address and dereferenced at click time because To(member) fills it
        // during BuildPage, after this lambda has run.
        return Edit(name).Read().Chars(10).To(member).Detail(button).EnterDetail(
            [this, member, title, key](TSEdit*) { EditNote(title, key, *member); });
    };
    const auto website = [](const QString& name, const QString& element, const QString& caption) {
        // Disclosure boxes are single checks that store "Y" when checked.
        return Check(name, kNClcDm + element, caption).Checked(u"Y"_s);
    };

    // Builds every control from the page description; members set through To() (lbYear, cmSingle,
    // SEdit2, the indicator edits) are valid only after this call returns.
    BuildPage(this, QuestionsAbove(Page(u"990, Part VI"_s, {
        Section(u"Governance, Management, and Disclosure"_s, {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
        }),
        Section(u"Section A. Governing Body and Management"_s, {
            Row(u"1a Enter the number of voting members of the governing body at the end of the tax year"_s,
                {Edit(u"SEdit7"_s, kNClcDm + u"cegvVotingMembers"_s).Type(ftOrdinal).Length(3)}),
            Row(u"1b Enter the number of voting members included on line 1a, above, who are independent"_s,
                {Edit(u"SEdit1"_s, kNClcDm + u"cegvIndependentVoters"_s).Type(ftOrdinal).Length(3)}),
            question(u"2  Did any officer, director, trustee, or key employee have a family relationship or a business "
                     u"relationship with any other officer, director, trustee, or key employee?"_s,
                     u"QoCheckBox14"_s, u"QoCheckBox15"_s, u"cegvOfficerRelationship"_s, u"sb1"_s),
            question(u"3  Did the organization delegate control over management duties customarily performed by or under "
                     u"the direct supervision of officers, directors, trustees, or key employees to a management "
                     u"company or other person?"_s,
                     u"QoCheckBox1"_s, u"QoCheckBox2"_s, u"cegvOffRespOutsourced"_s, u"sb2"_s),
            question(u"4  Did the organization make any significant changes to its governing documents since the prior "
                     u"Form 990 was filed?"_s,
                     u"QoCheckBox3"_s, u"QoCheckBox4"_s, u"cegvOrgDocumentChanges"_s, u"sb3"_s),
            question(u"5  Did the organization become aware during the year of a significant diversion of the "
                     u"organization's assets?"_s,
                     u"QoCheckBox5"_s, u"QoCheckBox6"_s, u"cegvDiversionOfAssets"_s, u"sb4"_s),
            question(u"6  Did the organization have members or stockholders?"_s, u"QoCheckBox7"_s, u"QoCheckBox8"_s,
                     u"cegvMembersOrSH"_s, u"sb5"_s),
            question(u"7a Did the organization have members, stockholders, or other persons who had the power to elect or "
                     u"appoint one or more members of the governing body?"_s,
                     u"QoCheckBox9"_s, u"QoCheckBox10"_s, u"cegvMembersCanElect"_s, u"sb6"_s),
            question(u"7b Are any governance decisions of the organization reserved to (or subject to approval by) "
                     u"members, stockholders, or persons other than the governing body?"_s,
                     u"QoCheckBox11"_s, u"QoCheckBox12"_s, u"cegvDecisSubjToApprov"_s, u"sb7"_s),
            Note(u"8  Did the organization contemporaneously document the meetings held or written actions undertaken "
                 u"during the year by the following:"_s),
            question(u"8a The governing body?"_s, u"QoCheckBox13"_s, u"QoCheckBox16"_s, u"cegvRecordsOnGovBody"_s, u"sb8"_s),
            question(u"8b Each committee with authority to act on behalf of the governing body?"_s, u"QoCheckBox17"_s,
                     u"QoCheckBox18"_s, u"cegvRecordsOnCommittee"_s, u"sb9"_s),
            question(u"9  Is there any officer, director, trustee, or key employee listed in Part VII, Section A, who "
                     u"cannot be reached at the organization's mailing address?"_s,
                     u"QoCheckBox25"_s, u"QoCheckBox26"_s, u"cegvOfficerNotAtOffice"_s, u"sb11"_s),
        }),
        Section(u"Section B. Policies"_s, {
            question(u"10a Did the organization have local chapters, branches, or affiliates?"_s, u"QoCheckBox19"_s,
                     u"QoCheckBox20"_s, u"cegvHasAffil"_s),
            question(u"10b If \"Yes,\" did the organization have written policies and procedures governing the "
                     u"activities of such chapters, affiliates, and branches to ensure their operations are consistent "
                     u"with the organization's exempt purposes?"_s,
                     u"QoCheckBox21"_s, u"QoCheckBox22"_s, u"cegvHasAffilPolicy"_s, u"sb10"_s),
            question(u"11a Has the organization provided a complete copy of this Form 990 to all members of its "
                     u"governing body before filing the form?"_s,
                     u"QoCheckBox23"_s, u"QoCheckBox24"_s, u"cegv990Reviewed"_s),
            Row(u"11b Describe on Schedule O the process, if any, used by the organization to review this Form 990"_s,
                {indicator(u"SEdit6"_s, &SEdit6, u"sb12"_s,
                           u"Process used by the organization to review this 990 return"_s, u"Review Process"_s)}),
            question(u"12a Did the organization have a written conflict of interest policy? If \"No,\" go to line 13"_s,
                     u"QoCheckBox27"_s, u"QoCheckBox28"_s, u"ceplConflictOfInterest"_s),
            question(u"12b Were officers, directors, or trustees, and key employees required to disclose annually "
                     u"interests that could give rise to conflicts?"_s,
                     u"QoCheckBox29"_s, u"QoCheckBox30"_s, u"ceplAnnualEmpDisclosure"_s),
            question(u"12c Did the organization regularly and consistently monitor and enforce compliance with the "
                     u"policy? If \"Yes,\" describe on Schedule O how this was done"_s,
                     u"QoCheckBox31"_s, u"QoCheckBox32"_s, u"ceplMonitorCompliance"_s, u"sb13"_s),
            question(u"13 Did the organization have a written whistleblower policy?"_s, u"QoCheckBox33"_s,
                     u"QoCheckBox34"_s, u"ceplWhistleblower"_s),
            question(u"14 Did the organization have a written document retention and destruction policy?"_s,
                     u"QoCheckBox35"_s, u"QoCheckBox36"_s, u"ceplDocumentRetention"_s),
            Note(u"15 Did the process for determining compensation of the following persons include a review and "
                 u"approval by independent persons, comparability data, and contemporaneous substantiation of the "
                 u"deliberation and decision?"_s),
            line15(u"15a The organization's CEO, Executive Director, or top management official"_s, u"QoCheckBox37"_s,
                   u"QoCheckBox38"_s, u"ceplCEOsalaryReviewed"_s),
            line15(u"15b Other officers or key employees of the organization"_s, u"QoCheckBox39"_s, u"QoCheckBox40"_s,
                   u"ceplOffSalaryReviewed"_s),
            Row(u"     If \"Yes\" to line 15a or 15b, describe the process on Schedule O"_s,
                {indicator(u"SEdit8"_s, &SEdit8, u"sb14"_s, u"Compensation review process"_s, u"Compensation Review"_s)}),
            question(u"16a Did the organization invest in, contribute assets to, or participate in a joint venture or "
                     u"similar arrangement with a taxable entity during the year?"_s,
                     u"QoCheckBox41"_s, u"QoCheckBox42"_s, u"ceplJointVenture"_s),
            question(u"16b If \"Yes,\" did the organization follow a written policy or procedure requiring the "
                     u"organization to evaluate its participation in joint venture arrangements under applicable federal "
                     u"tax law, and take steps to safeguard the organization's exempt status with respect to such "
                     u"arrangements?"_s,
                     u"QoCheckBox43"_s, u"QoCheckBox44"_s, u"ceplJointVenturePolicy"_s),
        }),
        Section(u"Section C. Disclosure"_s, {
            Row(u"17 List the states with which a copy of this Form 990 is required to be filed"_s,
                {Check(u"QoCheckBox49"_s, kNClcDm + u"cedsHasMultipleStates"_s, u"single state:"_s)
                     .Checked(u"N"_s).Group(u"cedsHasMultipleStates"_s).NoClear()
                     .Click([this](TQoCheckBox*) { EnableMultipleStates(false); }),
                 StateCombo(u"cmSingle"_s, kNClcDm + u"cedsSingleState"_s).To(&cmSingle),
                 Check(u"QoCheckBox48"_s, kNClcDm + u"cedsHasMultipleStates"_s, u"or multiple states:"_s)
                     .Checked(u"Y"_s).Group(u"cedsHasMultipleStates"_s).NoClear()
                     .Click([this](TQoCheckBox*) { EnableMultipleStates(true); }),
                 // Room for every state: a list cut short would lose the states beyond it.
                 Edit(u"SEdit2"_s, kNClcDm + u"cedsMultipleStates"_s).Length(200).Chars(30).Upper().To(&SEdit2)
                     .Detail(u"SpeedButton11"_s).EnterDetail([this](TSEdit*) { SpeedButton11Click(); })}),
            Row(u"18 Section 6104 requires an organization to make its Forms 1023 (1024 or 1024-A, if applicable), "
                u"990, and 990-T (Section 501(c)(3)s only) available for public inspection. Indicate how you made "
                u"these available. Check all that apply."_s,
                {}),
            Row({website(u"QoCheckBox45"_s, u"cedsOwnWebsite"_s, u"own website"_s),
                 website(u"QoCheckBox46"_s, u"cedsOtherWebsite"_s, u"another's website"_s),
                 website(u"QoCheckBox47"_s, u"cedsOnRequest"_s, u"upon request"_s),
                 website(u"QoCheckBox50"_s, u"cedsOther"_s, u"Other (explain in Sch O)"_s)
                     .Click([this](TQoCheckBox*) { PageTurnSteps(); }),
                 indicator(u"SEdit10"_s, &SEdit10, u"SpeedButton2"_s,
                           u"How org makes Forms 1023/1024 Documentation public"_s, u"PublicDocsOth"_s)}),
            Row(u"19 Describe on Schedule O whether (and if so, how) the organization made its governing documents, "
                u"conflict of interest policy, and financial statements available to the public during the tax year."_s,
                {indicator(u"SEdit9"_s, &SEdit9, u"SpeedButton1"_s,
                           u"How org makes Documentation, Policies, and Statements public"_s, u"PublicDocs"_s)}),
            Note(u"20 State the name, address, and telephone number of the person who possesses the organization's "
                 u"books and records"_s),
            Row(u"     Type of name:"_s,
                {Combo(u"cmBusName"_s, kNClcDm + u"cedsBooksTypeOfName"_s, {BUS_NAME(), PERSON_NAME()})}),
            Row(u"     Name:"_s, {Edit(u"SEdit3"_s, kNClcDm + u"cedsBooksName"_s).Length(35)}),
            Row(u"     Address:"_s, {Edit(u"SEdit4"_s, kNClcDm + u"cedsBooksAddress"_s).Length(35)}),
            Row(u"     City, state, ZIP:"_s,
                {Edit(u"edCity"_s, kNClcDm + u"cedsBooksCity"_s).Length(22),
                 StateCombo(u"cmState"_s, kNClcDm + u"cedsBooksState"_s),
                 Edit(u"edZip"_s, kNClcDm + u"cedsBooksZip"_s).Mask(u"99999-9999"_s).Exit([](TSEdit* edit) {
                     // A ZIP rejected by GoodZip aborts the exit; the test shows the old stored
                     // ZIP kept, one message and focus left on the edit.
                     if (!GoodZip(edit))
                         Abort();
                 })}),
            Row(u"     Telephone:"_s,
                {Edit(u"SEdit5"_s, kNClcDm + u"cedsBooksPhone"_s).Mask(PhoneMask()).Exit([](TSEdit* edit) {
                     // A phone entry that does not fill its mask aborts the exit in the same way
                     // as the ZIP.
                     if (!MaskMatches(edit, u"phone #"_s))
                         Abort();
                 })}),
        }),
    })));
    SpeedButton11 = FindControl<QAbstractButton>(this, u"SpeedButton11"_s);
    sb14 = FindControl<QAbstractButton>(this, u"sb14"_s);
}

void TFm990Part6_11::PageTurn(QObject* sender)
{
    // Derived state is refreshed before the base page turn runs.
    PageTurnSteps();
    TPageForm::PageTurn(sender);
}

// Also runs when the "Other" disclosure box is clicked, which recomputes every mark and indicator,
// not only that one.
void TFm990Part6_11::PageTurnSteps()
{
    lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    const auto box = [this](const char16_t* name) { return FindControl<TQoCheckBox>(this, QString::fromUtf16(name)); };
    InitCbSbPair({box(u"QoCheckBox14"), box(u"QoCheckBox1"), box(u"QoCheckBox3"), box(u"QoCheckBox5"),
                  box(u"QoCheckBox7"), box(u"QoCheckBox9"), box(u"QoCheckBox11"), box(u"QoCheckBox16"),
                  box(u"QoCheckBox18"), box(u"QoCheckBox25"), box(u"QoCheckBox22"), box(u"QoCheckBox31"),
                  box(u"QoCheckBox37")});
    // Each indicator shows as attached only while its note's explanation is non-empty; the keys
    // match the ones the indicator lambdas pass to EditNote.
    TProgramNote notes(DmFed->soNotes, -1);
    UpdateAttached(!notes.GetExplanation(u"Review Process"_s).isEmpty(), SEdit6);
    UpdateAttached(!notes.GetExplanation(u"Compensation Review"_s).isEmpty(), SEdit8);
    UpdateAttached(!notes.GetExplanation(u"PublicDocsOth"_s).isEmpty(), SEdit10);
    UpdateAttached(!notes.GetExplanation(u"PublicDocs"_s).isEmpty(), SEdit9);
    ICalcElement* multiple = DmNClc->cedsHasMultipleStates;
    if (multiple->IsEmpty())
        multiple->SetText(u"N"_s);
    EnableMultipleStates(multiple->AsBoolean());
    // Pushes the stored values, including that default, back into the controls.
    ForceUpdate();
}

void TFm990Part6_11::EnableMultipleStates(bool multiple)
{
    EnableControl(cmSingle, !multiple);
    EnableControls({SEdit2, SpeedButton11}, multiple);
}

void TFm990Part6_11::QoCheckBox37Click()
{
    EnableControls({sb14, SEdit8},
                   DmNClc->ceplCEOsalaryReviewed->AsBoolean() || DmNClc->ceplOffSalaryReviewed->AsBoolean());
}

void TFm990Part6_11::MarkQuestion(const TExplained& question)
{
    // Box and button are found by the names in the table on each call, then the notes schedule is
    // asked whether the key has an explanation.
    auto* box = FindControl<TQoCheckBox>(this, question.MarkBox);
    auto* button = FindControl<QAbstractButton>(this, question.Button);
    const bool has = TProgramNote::HasExplanation(DmFed->soNotes, question.Key);
    // In the test, 12c's Yes box is bold only while Yes is checked and a note exists, and 8a's No
    // box is bold only while No is checked.
    if (question.MarkYes)
        CheckTextBold(has, box, button);
    else
        CheckTextBoldNo(has, box, button);
}

void TFm990Part6_11::EditQuestionNote(const TExplained& question)
{
    // The editor opens under the mark box; re-marking right after makes added or cleared text show
    // at once.
    EditNote(question.Title, question.Key, FindControl<QWidget>(this, question.MarkBox));
    MarkQuestion(question);
}

void TFm990Part6_11::EditNote(const QString& title, const QString& key, QWidget* under)
{
    // The editor lives on the stack for this one modal edit; AddThisNoteRecord gives it the Part 6
    // group and the key, so the note is found again by that key.
    TExplanation editor(title, this);
    editor.SetNotesTable(DmFed->soNotes);
    editor.AddThisNoteRecord(kPart6Group, key, QString());
    editor.ShowOne(under);
}

void TFm990Part6_11::SpeedButton11Click()
{
    // Freed after it closed, even when showing it failed.
    const auto dialog = std::make_unique<TFmDgSelStates>(this);
    // The selector is seeded with the stored list. On OK its abbreviations go through SEdit2,
    // which stores them; in the test "TX, ca, NY" comes back as "CA,NY,TX". Cancel leaves the
    // element unchanged.
    dialog->StateAbbrs = DmNClc->cedsMultipleStates->Text();
    if (dialog->ShowModal() == mrOk)
        SEdit2->SetText(dialog->StateAbbrs);
}
