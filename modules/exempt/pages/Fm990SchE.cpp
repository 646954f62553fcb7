/*
 * Builds and runs the Schedule E page: eighteen Yes/No questions bound to Dm990SchE elements, and
 * five explanation rows, each with a detail button and a display-only indicator. Explanations() is
 * the shared table for those five rows, and one index means the same row in the layout, in Asked()
 * and in the tests. Recalculate enables rows 1 to 4 from the data module's answers. PageTurn
 * refreshes the year labels and marks an indicator as attached whenever a note exists under its
 * key. ExplanationClick opens the notes editor for one row and writes through DmFed->soNotes.
 */
#include "modules/exempt/pages/Fm990SchE.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/schedules/Dm990SchECalc.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the class name with a factory that builds the page on a given parent; as a namespace-scope
// constant, the pairing is made during static initialization.
const TVelmoClass RegisteredFm990SchE(u"TFm990SchE", [](QWidget* parent) -> QWidget* { return new TFm990SchE(parent); });

// Group under which ExplanationClick files each explanation note.
const QString kSchEGroup = u"SchE"_s;

// Line 7 names the revenue procedure that modified Rev. Proc. 75-50 from 2022 on.
QString Line7Ending(int returnYear)
{
    // Before 2022 only the short word ends the caption, so 2021 gives "nondiscrimination"; 2022
    // and every later year get the long wording.
    return returnYear < 2022 ? u"nondiscrimination"_s
                             : u"nondiscrimination (as modified by Rev. Proc 2019-22, 2019-22 IRB 1260)"_s;
}

// The explanations in the order of the table below: which answers enable each.
bool Asked(std::size_t index)
{
    const TDm990SchE& e = *Dm990SchE;
    switch (index) {
    case 1:
        return e.RecordsNotKept();
    case 2:
        return e.Discriminates();
    case 3:
        return e.GovernmentAid();
    case 4:
        return e.NotCompliant();
    default:
        return true;
    }
}

}  // namespace

const std::vector<TFm990SchE::TExplained>& TFm990SchE::Explanations()
{
    // A function-local static is built once on the first call and lives until the program ends, so
    // references into it can be kept by controls' callbacks.
    static const std::vector<TExplained> explained = {
        {u"SpeedButton3"_s, u"SEdit1"_s, u"Publicization of discrimination"_s, TDm990SchE::PubDiscrimKey},
        {u"SpeedButton1"_s, u"SEdit2"_s, u"Maintenance of required records"_s, TDm990SchE::MaintainRecsKey},
        {u"SpeedButton2"_s, u"SEdit3"_s, u"Organization's discrimination policies"_s, TDm990SchE::RacismKey},
        {u"SpeedButton4"_s, u"SEdit4"_s, u"Government financial aid / Revocation"_s, TDm990SchE::ReceivesAidKey},
        {u"SpeedButton5"_s, u"SEdit5"_s, u"Non-compliance regarding racial nondiscrimination"_s,
         TDm990SchE::RaceCompliantKey},
    };
    return explained;
}

TFm990SchE::TFm990SchE(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990SchE"_s);
    setWindowTitle(u"TFm990SchE"_s);
    HelpContext = 131;
    InsContext = 9033;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // The element name gets the "Dm990SchE." prefix here, so callers pass only the element; YesNo
    // makes the pair of boxes, Yes first.
    const auto question = [](const QString& caption, const QString& yes, const QString& no, const QString& element) {
        return Row(caption, YesNo(yes, no, u"Dm990SchE."_s + element));
    };
    // Captures a reference to the static table entry, which stays valid for as long as the page
    // exists; the indicator's EnterDetail and the button both lead to ExplanationClick.
    const auto explanation = [this](const QString& caption, std::size_t index) {
        const TExplained& explained = Explanations()[index];
        return Row(caption, {Edit(explained.Indicator).Display().Chars(8).Detail(explained.Button).EnterDetail(
                                [this, &explained](TSEdit*) { ExplanationClick(explained); })});
    };

    // Rows follow the form's line order, and the tests expect Tab to visit each Yes/No pair in
    // exactly this order.
    BuildPage(this, QuestionsAbove(Page(u"Schedule E (Form 990 or 990-EZ)"_s, {
        Section(u"Schools"_s, {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
        }),
        Section(u"Part I"_s, {
            question(u"1  Does the organization have a racially nondiscriminatory policy toward students by statement in "
                     u"its charter, bylaws, other governing instrument, or in a resolution of its governing body?"_s,
                     u"QoCheckBox17"_s, u"QoCheckBox18"_s, u"ceENoDscrmPolcyYN"_s),
            question(u"2  Does the organization include a statement of its racially nondiscriminatory policy toward "
                     u"students in all its brochures, catalogues, and other written communications with the public "
                     u"dealing with student admissions, programs, and scholarships?"_s,
                     u"QoCheckBox1"_s, u"QoCheckBox2"_s, u"ceENoDscrmWritnYN"_s),
            question(u"3  Has the organization publicized its racially nondiscriminatory policy through newspaper or "
                     u"broadcast media during the period of solicitation for students, or during the registration "
                     u"period if it has no solicitation program, in a way that makes the policy known to all parts of "
                     u"the general community it serves?"_s,
                     u"QoCheckBox5"_s, u"QoCheckBox6"_s, u"ceENoDscrmMediaPubYN"_s),
            explanation(u"     If \"Yes,\" please describe. If \"No,\" please explain."_s, 0),
            Note(u"4  Does the organization maintain the following:"_s),
            question(u"4a Records indicating the racial composition of the student body, faculty, and administrative "
                     u"staff?"_s,
                     u"QoCheckBox3"_s, u"QoCheckBox4"_s, u"ceERecRaclDemogrYN"_s),
            question(u"4b Records documenting that scholarships and other financial assistance are awarded on a "
                     u"racially nondiscriminatory basis?"_s,
                     u"QoCheckBox7"_s, u"QoCheckBox8"_s, u"ceERecRaclFinAwrdYN"_s),
            question(u"4c Copies of all catalogues, brochures, announcements, and other written communications to the "
                     u"public dealing with student admissions, programs, and scholarships?"_s,
                     u"QoCheckBox9"_s, u"QoCheckBox10"_s, u"ceECpyWrittenPubsYN"_s),
            question(u"4d Copies of all material used by the organization or on its behalf to solicit contributions?"_s,
                     u"QoCheckBox11"_s, u"QoCheckBox12"_s, u"ceECpyMatrlSolcitYN"_s),
            explanation(u"     If you answered \"No\" to any of the above, please explain."_s, 1),
            Note(u"5  Does the organization discriminate by race in any way with respect to:"_s),
            question(u"5a Students' rights or privileges?"_s, u"QoCheckBox13"_s, u"QoCheckBox14"_s, u"ceEOrgDscrmStudYN"_s),
            question(u"5b Admissions policies?"_s, u"QoCheckBox15"_s, u"QoCheckBox16"_s, u"ceEOrgDscrmAdmissYN"_s),
            question(u"5c Employment of faculty or administrative staff?"_s, u"QoCheckBox19"_s, u"QoCheckBox20"_s,
                     u"ceEOrgDscrmEmployYN"_s),
            question(u"5d Scholarships or other financial assistance?"_s, u"QoCheckBox21"_s, u"QoCheckBox22"_s,
                     u"ceEOrgDscrmScholFinYN"_s),
            question(u"5e Educational policies?"_s, u"QoCheckBox23"_s, u"QoCheckBox24"_s, u"ceEOrgDscrmEdPolicyYN"_s),
            question(u"5f Use of facilities?"_s, u"QoCheckBox25"_s, u"QoCheckBox26"_s, u"ceEOrgDscrmUseFacilYN"_s),
            question(u"5g Athletic programs?"_s, u"QoCheckBox27"_s, u"QoCheckBox28"_s, u"ceEOrgDscrmAthltProgYN"_s),
            question(u"5h Other extracurricular activities?"_s, u"QoCheckBox29"_s, u"QoCheckBox30"_s,
                     u"ceEOrgDscrmOthrXcurYN"_s),
            explanation(u"     If you answered \"Yes\" to any of the above, please explain."_s, 2),
            question(u"6a Does the organization receive any financial aid or other assistance from any government "
                     u"agency?"_s,
                     u"QoCheckBox31"_s, u"QoCheckBox32"_s, u"ceEOrgRecvGovFinAidYN"_s),
            question(u"6b Has the organization's right to such aid ever been revoked or suspended?"_s, u"QoCheckBox33"_s,
                     u"QoCheckBox34"_s, u"ceEGovFinAidRevokSuspYN"_s),
            explanation(u"     If you answered \"Yes\" on either line 6a or line 6b, please explain."_s, 3),
            Note(u"7  Does the organization certify that it has complied with the applicable requirements of sections "
                 u"4.01 through 4.05 of Rev. Proc. 75-50, 1975-2 C.B. 587, covering racial"_s),
            [] {
                std::vector<TControlDef> controls{Label(u"GenLabel63"_s)};
                for (TControlDef& box : YesNo(u"QoCheckBox35"_s, u"QoCheckBox36"_s, u"Dm990SchE.ceEOrgCertComplyYN"_s))
                    controls.push_back(std::move(box));
                return Row(std::move(controls));
            }(),
            explanation(u"     If \"No,\" please explain."_s, 4),
        }),
    })));
    // Looked up only after BuildPage, because the label exists only once the page is built;
    // lbYear, by contrast, is filled in during the build through To(&lbYear).
    GenLabel63 = FindControl<QLabel>(this, u"GenLabel63"_s);
}

void TFm990SchE::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm990SchE::PageTurn(QObject* sender)
{
    lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    GenLabel63->setText(Line7Ending(TaxApi->GetReturnYear().GetAsInt()));
    TProgramNote notes(DmFed->soNotes, -1);
    // An indicator reads as attached whenever a non-empty note exists under its key, even while
    // its row is disabled.
    for (const TExplained& explained : Explanations())
        UpdateAttached(!notes.GetExplanation(explained.Key).isEmpty(), FindControl<TSEdit>(this, explained.Indicator));
    // Runs the base page turn last, after the labels and indicators are set.
    TPageForm::PageTurn(sender);
}

// Rows are enabled by a click's answer, so Recalculate reads the data module through Asked()
// instead of the check boxes' visible state.
void TFm990SchE::Recalculate(QObject*)
{
    // The answers decide, not the boxes: a click recalculates before its box
    // shows the new answer.
    const std::vector<TExplained>& explanations = Explanations();
    // Starts at 1, so the publicity row (index 0) is never disabled here; it stays open whatever
    // the answers are.
    for (std::size_t index = 1; index < explanations.size(); ++index)
        EnableControls({FindControl<QWidget>(this, explanations[index].Button),
                        FindControl<QWidget>(this, explanations[index].Indicator)},
                       Asked(index));
    // Recalculates the whole return after the rows' enabled state is updated.
    DmNClc->RecalcAll();
}

void TFm990SchE::ExplanationClick(const TExplained& explained)
{
    // The editor is titled with the row's Title, which the tests check, e.g. "Publicization of
    // discrimination".
    TExplanation editor(explained.Title, this);
    editor.SetNotesTable(DmFed->soNotes);
    // Adds the record under the SchE group and the row's Key with empty text; the tests show that
    // cancelling leaves no explanation stored under the key.
    editor.AddThisNoteRecord(kSchEGroup, explained.Key, QString());
    // The indicator is handed over so the editor can show the result there, e.g. "Attached" after
    // OK.
    editor.ShowOne(FindControl<TSEdit>(this, explained.Indicator));
}
