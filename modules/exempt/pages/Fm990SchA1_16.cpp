#include "modules/exempt/pages/Fm990SchA1_16.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/SchAElements.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the class name with a factory that builds this page under the parent widget it is given.
const TVelmoClass RegisteredFm990SchA1_16(u"TFm990SchA1_16", [](QWidget* parent) -> QWidget* { return new TFm990SchA1_16(parent); });

// One reason of Part I: the form's line number, the object name of its check box, the code stored
// when it is checked, and its caption.
struct TReason {
    const char16_t* Line;
    const char16_t* Box;
    const char16_t* Code;
    const char16_t* Caption;
};

const TReason kReasons[] = {
    {u"1", u"QoCheckBox37", u"Church",
     u"A church, convention of churches, or association of churches.   Section 170(b)(1)(A)(i)."},
    {u"2", u"QoCheckBox1", u"School", u"A school.     Section 170(b)(1)(A)(ii)   (Attach Schedule E)"},
    {u"3", u"QoCheckBox2", u"Hospital",
     u"A hospital or cooperative hospital service organization.   Section 170(b)(1)(A)(iii)."},
    {u"4", u"QoCheckBox3", u"Research",
     u"A medical research association operated in conjunction with a hospital.   Section 170(b)(1)(A)(iii). "
     u"Enter the hospital's name, city, and state:"},
    {u"5", u"QoCheckBox4", u"College",
     u"An organization operated for the benefit of a college or university owned and operated by a governmental "
     u"unit.   Section 170(b)(1)(A)(iv).   (Complete the Support Schedule in Part II)"},
    {u"6", u"QoCheckBox5", u"Govt", u"A federal, state, or local government or governmental unit. Section 170(b)(1)(A)(v)."},
    {u"7", u"QoCheckBox6", u"Support",
     u"An organization that normally receives a substantial part of its support from a governmental unit or from "
     u"the general public.   Section 170(b)(1)(A)(vi).   (Complete the Support Schedule in Part II)"},
    {u"8", u"QoCheckBox7", u"Trust",
     u"A community trust.     Section 170(b)(1)(A)(vi).  (Complete the Support Schedule in Part II)"},
    {u"9", u"QoCheckBox11", u"AgResearch",
     u"An agricultural research organization described in section 170(b)(1)(A)(ix) operating in conjunction with a "
     u"land-grant college or university or a non-land-grant college of agriculture. Enter the college's name, "
     u"city, and state:"},
    {u"10", u"QoCheckBox8", u"Charity",
     u"An organization that normally receives: (1) more than 33-1/3% of its support from contributions, membership "
     u"fees, and gross receipts from activities related to its exempt functions, subject to certain exceptions; and "
     u"(2) no more than 33-1/3% of its support from gross investment income and unrelated business taxable income "
     u"(less section 511 tax) from businesses acquired by the organization after June 30, 1975.   Section 509(a)(2).   "
     u"(Complete the Support Schedule in Part III)"},
    {u"11", u"QoCheckBox9", u"Safety", u"An organization operated exclusively to test for public safety.   Section 509(a)(4)."},
    {u"12", u"QoCheckBox10", u"Disqual",
     u"An organization organized and operated exclusively for the benefit of, to perform the functions of, or to "
     u"carry out the purposes of one or more publicly supported organizations described in section 509(a)(1) or "
     u"section 509(a)(2).   Section 509(a)(3).   Check the box on lines 12a through 12d that describes the type of "
     u"supporting organization and complete lines 12e, 12f, and 12g."},
};

QString ReasonText(const char16_t* text) { return QString::fromUtf16(text); }

// The line number in a column of its own width, so the captions line up.
QString ReasonCaption(const char16_t* line, const char16_t* caption) { return u"%1 %2"_s.arg(ReasonText(line), -4).arg(ReasonText(caption)); }

}  // namespace

// All rows are collected first and the page is built once. The members handed to To are the ones
// the other methods reach, so controls built without To are touched by no method of this page.
TFm990SchA1_16::TFm990SchA1_16(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990SchA1_16"_s);
    setWindowTitle(u"TFm990SchA1_16"_s);
    HelpContext = 73;
    InsContext = 9020;
    // Kept for PageCreate, which hands it to ShowMagGlass.
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    const QString reason = kSchADm + u"ceSchANonPriv"_s;
    const QString type = kSchADm + u"ceA1TypeSupportOrg"_s;
    const auto supportedOrgs = [this](TSEdit*) { SpeedButton1Click(); };

    std::vector<TRowDef> rows;
    rows.push_back(Row({Label(u"lbYear"_s).To(&lbYear)}));
    rows.push_back(Note(u"The organization is not a private foundation because it is: (For lines 1 through 12, check "
                        u"only one box.)"_s));
    for (const TReason& r : kReasons) {
        // The twelve boxes answer one question: checking one stores its code.
        TControlDef box = Check(ReasonText(r.Box), reason, ReasonCaption(r.Line, r.Caption))
                              .Checked(ReasonText(r.Code))
                              .Group(u"1"_s)
                              .NoClear();
        rows.push_back(Row({box}).Across());
        if (ReasonText(r.Code) == u"Research") {
            rows.push_back(Row(u"     Hospital's name:"_s,
                               {Edit(u"SEdit12"_s, kSchADm + u"ceA1HospitalName"_s).Length(30).To(&SEdit12)}));
            rows.push_back(Row(u"     City and state:"_s,
                               {Edit(u"SEdit1"_s, kSchADm + u"ceA1HospitalCity"_s).Length(23).To(&SEdit1),
                                StateCombo(u"QoStateComboBox1"_s, kSchADm + u"ceA1HospitalState"_s).To(&QoStateComboBox1)}));
        } else if (ReasonText(r.Code) == u"AgResearch") {
            // The college lines of reason 9 sit under its box but have no members, so ApplyReason
            // leaves them as built whatever reason is stored.
            rows.push_back(Row(u"     College's name:"_s,
                               {Edit(u"SEdit4"_s, kSchADm + u"ceA1CollegeName"_s).Length(30)}));
            rows.push_back(Row(u"     City and state:"_s,
                               {Edit(u"SEdit3"_s, kSchADm + u"ceA1CollegeCity"_s).Length(23),
                                StateCombo(u"QoStateComboBox2"_s, kSchADm + u"ceA1CollegeState"_s)}));
        }
    }
    // These boxes are grouped apart from the reasons, so a type can be checked while reason 12 is.
    // The shared element takes 1 for box a through 4 for box d.
    rows.push_back(Row(u"12a-d Type of supporting organization:"_s,
                       {Check(u"QoCheckBox12"_s, type, u"a Type I"_s).Checked(u"1"_s).Group(u"2"_s).To(&QoCheckBox12),
                        Check(u"QoCheckBox13"_s, type, u"b Type II"_s).Checked(u"2"_s).Group(u"2"_s).To(&QoCheckBox13),
                        Check(u"QoCheckBox14"_s, type, u"c Type III functionally integrated"_s)
                            .Checked(u"3"_s)
                            .Group(u"2"_s)
                            .To(&QoCheckBox14),
                        Check(u"QoCheckBox15"_s, type, u"d Type III non-functionally integrated"_s)
                            .Checked(u"4"_s)
                            .Group(u"2"_s)
                            .To(&QoCheckBox15)}));
    rows.push_back(Row({Check(u"QoCheckBox16"_s, kSchADm + u"ceA1WritIRSType"_s,
                              u"12e Check this box if the organization received a written determination from the IRS "
                              u"that it is a Type I, Type II, Type III functionally integrated, or Type III "
                              u"non-functionally integrated supporting organization."_s)
                            .To(&QoCheckBox16)})
                       .Across());
    // A display-only indicator; the button named in Detail is looked up into SpeedButton1 once the
    // page is built.
    rows.push_back(Row(u"12g Information about the supported organizations:"_s,
                       {Edit(u"SEdit83"_s).Display().Chars(7).To(&SEdit83).Detail(u"SpeedButton1"_s).EnterDetail(supportedOrgs)}));
    rows.push_back(Row(u"     Total amount of monetary support:"_s,
                       {Amount(u"SEdit18"_s, kSchADm + u"ceA1TotOrgsSup"_s).Chars(13).Display().To(&SEdit18)}));
    rows.push_back(Row(u"     Total amount of other support:"_s,
                       {Amount(u"SEdit2"_s, kSchADm + u"ceA1TotOrgsSupOth"_s).Chars(13).Display().To(&SEdit2)}));
    BuildPage(this, Page(u"Schedule A, Part I    Reason for Public Charity Status"_s,
                         {Section(QString(), std::move(rows))}));
    // Must follow BuildPage, which creates the button; before that SpeedButton1 is null, and
    // ApplyReason lists it.
    SpeedButton1 = FindControl<TSpeedButton>(this, u"SpeedButton1"_s);
}

void TFm990SchA1_16::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

// The year label, the in-use record and the enabled lines are all set before the base class
// handles the turn. Without TaxApi the label keeps its built text.
void TFm990SchA1_16::PageTurn(QObject* sender)
{
    if (TaxApi)
        lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    SetSidebarFormStatus();
    // The lines of the reason stored apply from the moment the page shows.
    ApplyReason();
    UpdateAttached(Dm990SchA->soSchASupOrgDlg, SEdit83);
    TPageForm::PageTurn(sender);
}

void TFm990SchA1_16::ApplyReason()
{
    const QString reason = Dm990SchA->ceSchANonPriv->Text();
    EnableControls({SEdit12, SEdit1, QoStateComboBox1}, reason == u"Research");
    // Disabled lines keep what was entered: a reason checked by mistake and
    // changed back loses nothing.
    EnableControls({QoCheckBox12, QoCheckBox13, QoCheckBox14, QoCheckBox15, QoCheckBox16, SEdit83, SEdit2, SEdit18,
                    SpeedButton1},
                   reason == u"Disqual");
}

// ApplyReason runs first so the page follows a reason just checked. The whole return is
// recalculated before the in-use answers are read, so the answers compared are the recalculated
// ones.
void TFm990SchA1_16::Recalculate(QObject*)
{
    ApplyReason();
    DmNClc->RecalcAll();
    const std::array<bool, 4> now = InUseNow();
    // The answers are compared page by page with the record. If, say, Part II goes out of use
    // while the others stay, the menu is rebuilt and the record updated; if nothing changed,
    // nothing more happens.
    if (now != std::array<bool, 4>{NeedsA2, NeedsA3, NeedsA4, NeedsA5}) {
        if (AReturn)
            AReturn->RedoFormsMenu();
        SetSidebarFormStatus();
    }
}

// The order is Part II, III, IV, V, matching NeedsA2 to NeedsA5 wherever they are set or compared.
std::array<bool, 4> TFm990SchA1_16::InUseNow() const
{
    const TDm990SchA& a = *Dm990SchA;
    return {a.InputSchA2GetInUse(), a.InputSchA3GetInUse(), a.InputSchA4GetInUse(), a.InputSchA5GetInUse()};
}

void TFm990SchA1_16::SetSidebarFormStatus()
{
    const std::array<bool, 4> now = InUseNow();
    NeedsA2 = now[0];
    NeedsA3 = now[1];
    NeedsA4 = now[2];
    NeedsA5 = now[3];
}

// The dialog lives in its own block, so it is destroyed before the indicator is refreshed and the
// recalculation is raised.
void TFm990SchA1_16::SpeedButton1Click()
{
    {
        TGridDialog dialog(this);
        dialog.SetCaption(u"Information about the supported organizations"_s);
        dialog.SetDialogClass(u"TFmDgSchASupOrg"_s);
        dialog.SetEdit(SEdit83);
        dialog.SetDataModule(Dm990SchA);
        // Recalculation inside the grid runs the schedule's own calculation and is skipped when no
        // Schedule A data module exists.
        dialog.SetRecalc([](QObject* sender) {
            if (Dm990SchA)
                Dm990SchA->CalculateAllSchedules(sender);
        });
        dialog.ShowGridDialog(Dm990SchA->csSchASupOrgDlg);
    }
    UpdateAttached(Dm990SchA->soSchASupOrgDlg, SEdit83);
    RaiseRecalculate(this);
}
