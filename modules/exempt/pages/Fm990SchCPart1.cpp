#include "modules/exempt/pages/Fm990SchCPart1.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/SchCPages.h"
#include "modules/exempt/schedules/Dm990SchCCalc.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the page's class name with a factory that builds the page on the parent it is given.
const TVelmoClass Registeredfm990SchCPart1(u"Tfm990SchCPart1", [](QWidget* parent) -> QWidget* { return new Tfm990SchCPart1(parent); });

}  // namespace

Tfm990SchCPart1::Tfm990SchCPart1(QWidget* parent) : TPageForm(parent)
{
    // Opened here, not for the whole file: the folder's files are compiled
    // together, and other schedules' page helpers bear the same names.
    using namespace SchCPages;
    setObjectName(u"Tfm990SchCPart1"_s);
    setWindowTitle(u"Tfm990SchCPart1"_s);
    HelpContext = 129;
    InsContext = 9026;
    // Made before the page is built and kept for PageCreate, which hands it to ShowMagGlass.
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    BuildPage(this, Page(u"Schedule C, Part I    Political Campaign Activities"_s, {
        Section(u"Part I-A  Complete if the organization is exempt under section 501(c) or is a section 527 "
                u"organization."_s, {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Line(u"1  Provide a description of the organization's direct and indirect political campaign activities "
                 u"in Part IV"_s,
                 {Explanation(u"SEdit9"_s, u"SpeedButton1"_s, &SEdit9, [this] { SpeedButton1Click(); })}),
            Line(u"2  Political campaign activity expenditures"_s, {Money(u"SEdit1"_s, u"ceC1aPoliticalExp"_s)}),
            Line(u"3  Volunteer hours for political campaign activities"_s,
                 {Count(u"SEdit2"_s, u"ceC1aVolunteerHrs"_s)}),
        }),
        Section(u"Part I-B  Complete if the organization is exempt under section 501(c)(3)."_s, {
            Line(u"1  Enter the amount of any excise tax incurred by the organization under section 4955"_s,
                 {Money(u"SEdit3"_s, u"ceC1bAmtExciseTaxOrg"_s)}),
            Line(u"2  Enter the amount of any excise tax incurred by organization managers under section 4955"_s,
                 {Money(u"SEdit4"_s, u"ceC1bAmtExciseTaxOrgMgr"_s)}),
            Ask(u"3  If the organization incurred a section 4955 tax, did it file Form 4720 for this year?"_s,
                u"QoCheckBox17"_s, u"QoCheckBox18"_s, u"ceC1bFile4720ThisYrYN"_s),
            Ask(u"4a Was a correction made?"_s, u"QoCheckBox1"_s, u"QoCheckBox2"_s, u"ceC1bCorrectionMadeYN"_s,
                [this] { RaiseRecalculate(this); }),
            Line(u"  b If \"Yes,\" describe in Part IV"_s,
                 {Explanation(u"SEdit10"_s, u"SpeedButton3"_s, &SEdit10, [this] { SpeedButton3Click(); })}),
        }),
        Section(u"Part I-C  Complete if the organization is exempt under section 501(c), except section "
                u"501(c)(3)."_s, {
            Line(u"1  Enter the amount directly expended by the filing organization for section 527 exempt "
                 u"function activities"_s,
                 {Money(u"SEdit5"_s, u"ceC1cAmtDirctlyExpended"_s)}),
            Line(u"2  Enter the amount of the filing organization's funds contributed to other organizations for "
                 u"section 527 exempt function activities"_s,
                 {Money(u"SEdit6"_s, u"ceC1cAmtOrgInternalFunds"_s)}),
            Line(u"3  Total exempt function expenditures. Add lines 1 and 2"_s,
                 {Money(u"SEdit7"_s, u"ceC1cAmtOrgFundsTot"_s).Display()}),
            Ask(u"4  Did the filing organization file Form 1120-POL for this year?"_s, u"QoCheckBox3"_s,
                u"QoCheckBox4"_s, u"ceC1cFile1120PolThisYrYN"_s),
            Line(u"5  Enter the names, addresses and employer identification number (EIN) of all section 527 "
                 u"political organizations to which the filing organization made payments"_s,
                 {Edit(u"SEdit8"_s, kDm + u"ceC1cDetail527Orgs"_s)
                      .Read()
                      .Chars(10)
                      .To(&SEdit8)
                      .Detail(u"SpeedButton2"_s)
                      .EnterDetail([this](TSEdit*) { SpeedButton2Click(); })}),
        }),
    }));
}

void Tfm990SchCPart1::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void Tfm990SchCPart1::PageTurn(QObject* sender)
{
    // The year comes from the return, not from the clock, so a prior-year return shows its own
    // year.
    lbYear->setText(QString::number(SchCPages::ReturnYear()));
    // Each description edit is told whether its Part IV note exists, so a note saved in an earlier
    // session shows at every turn.
    UpdateAttached(SchCHasNote(SchCNotes::CampaignActivities), SEdit9);
    UpdateAttached(SchCHasNote(SchCNotes::CorrectionsMade), SEdit10);
    // The base turn runs last, after the year label and note marks are set.
    TPageForm::PageTurn(sender);
}

void Tfm990SchCPart1::Recalculate(QObject*)
{
    // With no Schedule C data this is false, so the description and its button stay closed.
    const bool corrected = Dm990SchC && Dm990SchC->ceC1bCorrectionMadeYN->AsBoolean();
    // SpeedButton3 has no member pointer, so it is found by its object name.
    EnableControls({findChild<QWidget*>(u"SpeedButton3"_s), SEdit10}, corrected);
    // Every recalculation of this page recalculates the whole return, because the page's amounts
    // feed other forms.
    if (DmNClc)
        DmNClc->RecalcAll();
}

void Tfm990SchCPart1::SpeedButton1Click()
{
    // The title, the page key and the note id pick the note; SEdit9 receives the result.
    SchCPages::EditNote(this, u"Org's direct and indirect campaign activities"_s, u"SchCPart1"_s,
                        SchCNotes::CampaignActivities, SEdit9);
}

void Tfm990SchCPart1::SpeedButton3Click()
{
    SchCPages::EditNote(this, u"Describe corrections made"_s, u"SchCPart1"_s, SchCNotes::CorrectionsMade, SEdit10);
}

void Tfm990SchCPart1::SpeedButton2Click()
{
    // With no Schedule C data there is nothing to edit, so no dialog opens and no recalculation
    // runs.
    if (!Dm990SchC)
        return;
    TGridDialog dialog(this);
    dialog.SetCaption(u"Information about Section 527 supported organizations"_s);
    // The dialog is created by this class name; the tests check that it is the dialog shown.
    dialog.SetDialogClass(u"TFmDgSchC527PolOrgPaymt"_s);
    dialog.SetEdit(SEdit8);
    dialog.ShowGridDialog(Dm990SchC->soSchC527PolOrgPaymt);
    // Raised after the dialog closes, whether it ended with OK or Cancel.
    RaiseRecalculate(this);
}
