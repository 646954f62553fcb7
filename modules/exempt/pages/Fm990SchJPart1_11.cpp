#include "modules/exempt/pages/Fm990SchJPart1_11.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/schedules/Dm990SchJCalc.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// The page is registered under its class name with a factory that gives it its parent.
const TVelmoClass RegisteredFm990SchJPart1_11(u"TFm990SchJPart1_11",
                             [](QWidget* parent) -> QWidget* { return new TFm990SchJPart1_11(parent); });

// Prefixes an element name with the data module, so J("ceClubDues") gives "Dm990SchJ.ceClubDues"
// for the control to bind to.
QString J(const QString& name) { return u"Dm990SchJ."_s + name; }

bool SaysYes(const TCalcElement* answer) { return answer->AsBoolean(); }

}  // namespace

// Each entry holds the button, title, note key, control the editor opens under, and indicator
// edit. An empty indicator means no mark shows. sb5 and sb6 share ContingentRevenueKey, as sb7 and
// sb8 share ContingentEarningsKey, so each pair edits one note. The vector is a function-static
// built once, so references to its entries stay valid for the life of the program.
const std::vector<TFm990SchJPart1_11::TExplained>& TFm990SchJPart1_11::Explanations()
{
    static const std::vector<TExplained> explained = {
        {u"sb1"_s, u"Explain why Schedule J is not required"_s, TDm990SchJ::NotRequiredKey, u"SEdit25"_s,
         u"SEdit25"_s},
        {u"sb2"_s, u"Schedule J Part I Line 1a Relevant Information"_s, TDm990SchJ::OrgProvidedKey, u"SEdit8"_s,
         u"SEdit8"_s},
        {u"sb3"_s, u"Sch J Part I Line 1b - No Written Policy Followed"_s, TDm990SchJ::NoWrittenPolicyKey,
         u"QoCheckBox10"_s, QString()},
        {u"sb4"_s, u"Sch J Part I Lines 4a-c - Applicable Payment Amount Information"_s, TDm990SchJ::PaymentInfoKey,
         u"SEdit1"_s, u"SEdit1"_s},
        {u"sb5"_s, u"Sch J Part I Lines 5a/5b - Compensation Contingent on the Revenues"_s,
         TDm990SchJ::ContingentRevenueKey, u"QoCheckBox25"_s, QString()},
        {u"sb6"_s, u"Sch J Part I Lines 5a/5b - Compensation Contingent on the Revenues"_s,
         TDm990SchJ::ContingentRevenueKey, u"QoCheckBox27"_s, QString()},
        {u"sb7"_s, u"Sch J Part I Lines 6a/6b - Compensation Contingent on the Earnings"_s,
         TDm990SchJ::ContingentEarningsKey, u"QoCheckBox29"_s, QString()},
        {u"sb8"_s, u"Sch J Part I Lines 6a/6b - Compensation Contingent on the Earnings"_s,
         TDm990SchJ::ContingentEarningsKey, u"QoCheckBox31"_s, QString()},
        {u"sb9"_s, u"Sch J Part I Lines 7 - Non-Fixed payments not described in lines 5 & 6?"_s,
         TDm990SchJ::NonFixedKey, u"QoCheckBox33"_s, QString()},
        {u"sb10"_s, u"Sch J Part I Lines 8 - Initial Contract Exception"_s, TDm990SchJ::ContractKey,
         u"QoCheckBox35"_s, QString()},
    };
    return explained;
}

const std::vector<QString>& TFm990SchJPart1_11::Lines5To9()
{
    static const std::vector<QString> controls = {
        u"GenLabel34"_s, u"GenLabel40"_s, u"GenLabel35"_s, u"QoCheckBox25"_s, u"QoCheckBox26"_s, u"GenLabel37"_s,
        u"QoCheckBox27"_s, u"QoCheckBox28"_s, u"GenLabel38"_s, u"GenLabel42"_s, u"GenLabel48"_s, u"GenLabel43"_s,
        u"QoCheckBox29"_s, u"QoCheckBox30"_s, u"GenLabel45"_s, u"QoCheckBox31"_s, u"QoCheckBox32"_s,
        u"GenLabel46"_s, u"GenLabel50"_s, u"GenLabel56"_s, u"GenLabel57"_s, u"QoCheckBox33"_s, u"QoCheckBox34"_s,
        u"GenLabel51"_s, u"GenLabel53"_s, u"GenLabel54"_s, u"QoCheckBox35"_s, u"QoCheckBox36"_s, u"GenLabel58"_s,
        u"GenLabel59"_s, u"QoCheckBox37"_s, u"QoCheckBox38"_s,
    };
    return controls;
}

TFm990SchJPart1_11::TFm990SchJPart1_11(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990SchJPart1_11"_s);
    setWindowTitle(u"TFm990SchJPart1_11"_s);
    HelpContext = 138;
    InsContext = 9039;
    // PageCreate passes this helper on later, so it is created before the page is built.
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // Finds the button's entry and wires its press to ExplanationClick; a button missing from the
    // table gets no handler. The lambda holds the entry by reference, which works because the
    // table is static.
    const auto explain = [this](const QString& button) {
        for (const TExplained& explained : Explanations())
            if (explained.Button == button)
                return Speed(button, u"Explain"_s).Pressed([this, &explained](QAbstractButton*) {
                    ExplanationClick(explained);
                });
        return Speed(button, u"Explain"_s);
    };
    // An eight-character display edit whose detail opens the same explanation as its button,
    // looked up by button name each time; SEdit25 with sb1 opens the "not required" note.
    const auto indicator = [this](const QString& edit, const QString& button) {
        return Edit(edit).Display().Chars(8).Detail(button).EnterDetail([this, button](TSEdit*) {
            for (const TExplained& explained : Explanations())
                if (explained.Button == button)
                    ExplanationClick(explained);
        });
    };
    // Binds the box to the element with the given value as its checked value, for example
    // QoCheckBox1 with ceClassTrav and "FirstClass".
    const auto box = [](const QString& name, const QString& element, const QString& value, const QString& caption) {
        return Check(name, J(element), caption).Checked(value);
    };
    // A Yes/No line with the explanation its Yes (or No) asks for beside it.
    const auto yesNo = [&](const QString& caption, const QString& yes, const QString& no, const QString& element,
                           const QString& button = {}, const QString& labelName = {}) {
        // The explain button comes after the Yes and No boxes, so it sits at the end of the row.
        std::vector<TControlDef> controls = YesNo(yes, no, J(element));
        if (!button.isEmpty())
            controls.push_back(explain(button));
        TRowDef row = Row(caption, std::move(controls));
        if (!labelName.isEmpty())
            row.Named(labelName);
        return row;
    };

    // The year label is kept through To(&lbYear) so PageTurn can set its text.
    BuildPage(this, QuestionsAbove(Page(u"Schedule J (Form 990)"_s, {
        Section(u"Compensation Information"_s, {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Row(u"If the organization is not required to complete Schedule J, explain why in Part III"_s,
                {indicator(u"SEdit25"_s, u"sb1"_s)}),
        }),
        Section(u"Part I  Questions Regarding Compensation"_s, {
            Note(u"1a Check the appropriate box(es) if the organization provided any of the following to or for a "
                 u"person listed on Form 990, Part VII, Section A, line 1a."_s),
            Row({box(u"QoCheckBox1"_s, u"ceClassTrav"_s, u"FirstClass"_s, u"First-class or charter travel"_s),
                 box(u"QoCheckBox2"_s, u"ceHousAllow"_s, u"HousingAllow"_s,
                     u"Housing allowance or residence for personal use"_s)}),
            Row({box(u"QoCheckBox3"_s, u"ceTravCompans"_s, u"Companions"_s, u"Travel for companions"_s),
                 box(u"QoCheckBox4"_s, u"cePymt4Res"_s, u"BusResidence"_s,
                     u"Payments for business use of personal residence"_s)}),
            Row({box(u"QoCheckBox5"_s, u"ceGrossUpPymt"_s, u"GrossUpPymt"_s,
                     u"Tax indemnification and gross-up payments"_s),
                 box(u"QoCheckBox6"_s, u"ceClubDues"_s, u"HealthClubFees"_s,
                     u"Health or social club dues or initiation fees"_s)}),
            Row({box(u"QoCheckBox7"_s, u"ceDiscretAcct"_s, u"Discretionary"_s, u"Discretionary spending account"_s),
                 box(u"QoCheckBox8"_s, u"cePersSrvc"_s, u"PersonalServices"_s,
                     u"Personal services (such as maid, chauffeur, chef)"_s)}),
            Row(u"   Complete Part III to provide any relevant information regarding these items."_s,
                {indicator(u"SEdit8"_s, u"sb2"_s)}),
            yesNo(u"1b If any of the boxes on line 1a are checked, did the organization follow a written policy "
                  u"regarding payment or reimbursement or provision of all of the expenses described above? If "
                  u"\"No,\" complete Part III to explain"_s,
                  u"QoCheckBox9"_s, u"QoCheckBox10"_s, u"ceWritPolicyYN"_s, u"sb3"_s),
            yesNo(u"2  Did the organization require substantiation prior to reimbursing or allowing expenses incurred "
                  u"by all directors, trustees, and officers, including the CEO/Executive Director, regarding the "
                  u"items checked on line 1a?"_s,
                  u"QoCheckBox11"_s, u"QoCheckBox12"_s, u"ceSubstantReqYN"_s),
            Note(u"3  Indicate which, if any, of the following the organization used to establish the compensation "
                 u"of the organization's CEO/Executive Director. Check all that apply."_s),
            Row({box(u"QoCheckBox13"_s, u"ceCompComm"_s, u"CompCom"_s, u"Compensation committee"_s),
                 box(u"QoCheckBox14"_s, u"ceEmpContract"_s, u"WritContract"_s, u"Written employment contract"_s)}),
            Row({box(u"QoCheckBox15"_s, u"ceIndConsult"_s, u"IndComp"_s, u"Independent compensation consultant"_s),
                 box(u"QoCheckBox16"_s, u"ceCompSurvey"_s, u"CompSurv"_s, u"Compensation survey or study"_s)}),
            Row({box(u"QoCheckBox17"_s, u"ceOthOrg990"_s, u"OthOrgs"_s, u"Form 990 of other organizations"_s),
                 box(u"QoCheckBox18"_s, u"ceBoardApprov"_s, u"Approval"_s,
                     u"Approval by the board or compensation committee"_s)}),
            Note(u"4  During the year, did any person listed on Form 990, Part VII, Section A, line 1a, with respect "
                 u"to the filing organization or a related organization:"_s),
            yesNo(u"4a Receive a severance payment or change-of-control payment?"_s, u"QoCheckBox19"_s,
                  u"QoCheckBox20"_s, u"ceSevPaymtYN"_s),
            yesNo(u"4b Participate in or receive payment from a supplemental nonqualified retirement plan?"_s,
                  u"QoCheckBox21"_s, u"QoCheckBox22"_s, u"ceSuppNonQualYN"_s),
            yesNo(u"4c Participate in or receive payment from an equity-based compensation arrangement?"_s,
                  u"QoCheckBox23"_s, u"QoCheckBox24"_s, u"ceEquityCompYN"_s),
            Row(u"   If \"Yes\" to any of lines 4a-c, list the persons and provide the applicable amounts for each "
                u"item in Part III."_s,
                {indicator(u"SEdit1"_s, u"sb4"_s)}),
            Note(u"Only section 501(c)(3), 501(c)(4), and 501(c)(29) organizations must complete lines 5-9."_s),
            Note(u"5  For persons listed on Form 990, Part VII, Section A, line 1a, did the organization pay or "
                 u"accrue any"_s, u"GenLabel34"_s),
            Note(u"   compensation contingent on the revenues of:"_s, u"GenLabel40"_s),
            yesNo(u"5a The organization?"_s, u"QoCheckBox25"_s, u"QoCheckBox26"_s, u"ceCompFilOrgYN"_s, u"sb5"_s,
                  u"GenLabel35"_s),
            yesNo(u"5b Any related organization?"_s, u"QoCheckBox27"_s, u"QoCheckBox28"_s, u"ceCompRelOrgYN"_s,
                  u"sb6"_s, u"GenLabel37"_s),
            Note(u"   If \"Yes\" on line 5a or 5b, describe in Part III."_s, u"GenLabel38"_s),
            Note(u"6  For persons listed on Form 990, Part VII, Section A, line 1a, did the organization pay or "
                 u"accrue any"_s, u"GenLabel42"_s),
            Note(u"   compensation contingent on the net earnings of:"_s, u"GenLabel48"_s),
            yesNo(u"6a The organization?"_s, u"QoCheckBox29"_s, u"QoCheckBox30"_s, u"ceCompNetFilOrgYN"_s, u"sb7"_s,
                  u"GenLabel43"_s),
            yesNo(u"6b Any related organization?"_s, u"QoCheckBox31"_s, u"QoCheckBox32"_s, u"ceCompNetRelOrgYN"_s,
                  u"sb8"_s, u"GenLabel45"_s),
            Note(u"   If \"Yes\" on line 6a or 6b, describe in Part III."_s, u"GenLabel46"_s),
            Note(u"7  For persons listed on Form 990, Part VII, Section A, line 1a, did the organization provide any "
                 u"nonfixed"_s, u"GenLabel50"_s),
            Note(u"   payments not described on lines 5 and 6?"_s, u"GenLabel56"_s),
            yesNo(u"   If \"Yes,\" describe in Part III."_s, u"QoCheckBox33"_s, u"QoCheckBox34"_s,
                  u"ceAnyNonFixPymtYN"_s, u"sb9"_s, u"GenLabel57"_s),
            Note(u"8  Were any amounts reported on Form 990, Part VII, paid or accrued pursuant to a contract that "
                 u"was subject"_s, u"GenLabel51"_s),
            Note(u"   to the initial contract exception described in Regulations section 53.4958-4(a)(3)?"_s,
                 u"GenLabel53"_s),
            yesNo(u"   If \"Yes,\" describe in Part III."_s, u"QoCheckBox35"_s, u"QoCheckBox36"_s,
                  u"ceInitContExcepYN"_s, u"sb10"_s, u"GenLabel54"_s),
            Note(u"9  If \"Yes\" on line 8, did the organization also follow the rebuttable presumption procedure"_s,
                 u"GenLabel58"_s),
            yesNo(u"   described in Regulations section 53.4958-6(c)?"_s, u"QoCheckBox37"_s, u"QoCheckBox38"_s,
                  u"ceRebuttProcYN"_s, {}, u"GenLabel59"_s),
        }),
    })));
}

void TFm990SchJPart1_11::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

// Enabling comes before the indicators are marked, and the base class runs last. Entries without
// an indicator are skipped, so only SEdit25, SEdit8 and SEdit1 are marked.
void TFm990SchJPart1_11::PageTurn(QObject* sender)
{
    lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    Recalculate(this);
    TProgramNote notes(DmFed->soNotes, -1);
    for (const TExplained& explained : Explanations())
        if (!explained.Indicator.isEmpty())
            UpdateAttached(!notes.GetExplanation(explained.Key).isEmpty(),
                           FindControl<TSEdit>(this, explained.Indicator));
    TPageForm::PageTurn(sender);
}

void TFm990SchJPart1_11::Recalculate(QObject*)
{
    // The answers decide, not the boxes: a click recalculates before its box
    // shows the new answer.
    const TDm990SchJ& j = *Dm990SchJ;
    // Each name is looked up on this page at every recalculation.
    const auto enable = [this](std::initializer_list<const char16_t*> names, bool on) {
        for (const char16_t* name : names)
            EnableControl(FindControl<QWidget>(this, QString::fromUtf16(name)), on);
    };
    enable({u"sb2", u"SEdit8"}, j.AnyLine1aMarked());
    enable({u"sb3"}, j.ceWritPolicyYN->Text() == u"N");
    enable({u"sb4", u"SEdit1"}, SaysYes(j.ceSevPaymtYN) || SaysYes(j.ceSuppNonQualYN) || SaysYes(j.ceEquityCompYN));
    const QString status = DmNClc ? DmNClc->ExemptStatus() : QString();
    const bool type = status == u"501(c)(3)" || status == u"501(c)(4)";
    for (const QString& name : Lines5To9())
        EnableControl(FindControl<QWidget>(this, name), type);
    // A Yes on 5a or 5b enables both buttons, since both open the same note. A 501(c)(4) with only
    // 5b Yes gets sb5 and sb6.
    enable({u"sb5", u"sb6"}, type && (SaysYes(j.ceCompFilOrgYN) || SaysYes(j.ceCompRelOrgYN)));
    enable({u"sb7", u"sb8"}, type && (SaysYes(j.ceCompNetFilOrgYN) || SaysYes(j.ceCompNetRelOrgYN)));
    enable({u"sb9"}, type && SaysYes(j.ceAnyNonFixPymtYN));
    enable({u"sb10"}, type && SaysYes(j.ceInitContExcepYN));
}

// The editor is given the notes table and one record for the schedule's group and the entry's key,
// then opens under the entry's control.
void TFm990SchJPart1_11::ExplanationClick(const TExplained& explained)
{
    TExplanation editor(explained.Title, this);
    editor.SetNotesTable(DmFed->soNotes);
    editor.AddThisNoteRecord(TDm990SchJ::NotesGroup, explained.Key, QString());
    editor.ShowOne(FindControl<QWidget>(this, explained.Under));
    // After the editor returns, the indicator is marked from the note as it now stands, so a
    // cancelled edit that leaves no note clears the mark.
    if (!explained.Indicator.isEmpty()) {
        TProgramNote notes(DmFed->soNotes, -1);
        UpdateAttached(!notes.GetExplanation(explained.Key).isEmpty(), FindControl<TSEdit>(this, explained.Indicator));
    }
}
