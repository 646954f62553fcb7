/*
 * Builds the Form 990-EZ general information page from a declarative page definition, in which
 * each control is bound to a DmNClc element by its path. It then keeps dependent controls enabled
 * or cleared as the answers change. Each turn to the page rewrites the two gross-receipts captions
 * with the multi-year threshold, records the test's answer as shown, and applies the enabling.
 * PageTurning lowers FShown, so only changes made while the page is up can clear the file-anyway
 * answers. The status and method combos clear their dependent edits only on a real pick.
 * sbEICClick runs the gross receipts dialog, and the refreshed test answer then flows through
 * SEdit16Change.
 */
#include "modules/exempt/pages/Fm990EZGen.h"

#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/FmdgGrossRec.h"

#include <QLabel>

#include <memory>

using namespace Qt::StringLiterals;
using namespace PageDef;

// The 36 handed to the base is the page's help context, which the test reads back as HelpContext.
Tfm990EZGen::Tfm990EZGen(QWidget* parent) : TGenInfoPage(parent, u"Tfm990EZGen"_s, 36)
{
    // Each bound control names its element as this prefix plus the element name, e.g.
    // "DmNClc.ceGenRecFile".
    const QString dm = u"DmNClc."_s;
    const auto widen = [](TQoComboBox* combo) { GenInfo::WidenDropDown(combo); };
    // Both boxes write the same element, ceGenRecFile. The To calls keep their pointers so
    // ApplyEnabling and SEdit16Change can reach them once the page is built.
    std::vector<TControlDef> fileAnyway = YesNo(u"QoCheckBox6"_s, u"QoCheckBox8"_s, dm + u"ceGenRecFile"_s);
    fileAnyway[0].To(&QoCheckBox6);
    fileAnyway[1].To(&QoCheckBox8);

    std::vector<TRowDef> heading = HeadingRows(u"QoCheckBox4"_s);
    heading.insert(heading.end(), {
            Row(u"F  Group exemption number:"_s,
                {Edit(u"SEdit4"_s, dm + u"ceGen4Gen"_s).Type(ftOrdinal).Length(4).To(&SEdit4)}),
            Row(u"G  Accounting method:"_s,
                {Combo(u"cmMethod"_s, dm + u"ceGenMeth"_s, {u"Cash\tC"_s, u"Accrual\tA"_s, u"Other\tO"_s})
                     .Mapped()
                     .To(&cmMethod)
                     .Change([this](TQoComboBox*) { cmMethodChange(); }),
                 Label(u"lbMethOther"_s, u"Specify if other:"_s),
                 Edit(u"SEdit20"_s, dm + u"ceGenMethOther"_s).Length(9).To(&SEdit20)}),
            Row(u"I  Website:"_s, {Edit(u"SEdit2"_s, dm + u"ceGenWebSite"_s).Length(32)}),
            Row(u"J  Tax-exempt status:"_s,
                {Combo(u"cmExempt"_s, dm + u"ceGenExemptStatus"_s, GenInfo::ExemptStatusItems(false))
                     .Mapped()
                     .Chars(58)
                     .To(&cmExempt)
                     .Change([this](TQoComboBox*) { cmExemptChange(); })
                     .DropDown(widen)}),
            Row(u"K  Form of organization:"_s,
                {Combo(u"cmType"_s, dm + u"ceGenOrgType"_s, GenInfo::OrgTypeItems()).To(&cmType).DropDown(widen),
                 Label(u"lbOther"_s, u"Other:"_s),
                 Edit(u"SEdit1"_s, dm + u"ceGenOrgTypeOtherType"_s).Length(10).To(&SEdit1)}),
        });

    // SEdit16 is read-only, so its answer comes only from the gross receipts dialog behind its
    // detail button sbEIC. The rows are named so PageTurn can find their captions and rewrite
    // them.
    TPageDef page = Page(u"Form 990-EZ - General Information"_s, {
        Section({}, std::move(heading)),
        Section(u"Filing requirement"_s, {
            Row(u"Are gross receipts normally more than $25,000?  (Gross receipts test):"_s,
                {Edit(u"SEdit16"_s, dm + u"ceGenRecTest"_s).Length(3).Read().To(&SEdit16).Detail(u"sbEIC"_s).EnterDetail(
                    [this](TSEdit*) { sbEICClick(); })})
                .Named(u"lbRecTest"_s),
            Row(u"Return not required if gross receipts normally less than $25,000.  File anyway?"_s, fileAnyway)
                .Named(u"lbFileAnyway"_s),
            Row({Check(u"QoCheckBox9"_s, dm + u"ceGenNoData"_s,
                       u"Check here If organization received a Form 990 package to file return with no data."_s)
                     .Checked(u"Y"_s)
                     .To(&QoCheckBox9)}),
        }),
    });
    for (TSectionDef& section : ClosingSections(u"PARVEN Note: This page pertains to Form 990-EZ. A Form 990-T or a "
                                                u"Form 990 return is chosen on the Demographics - Return type page."_s))
        page.Sections.push_back(std::move(section));
    // BuildPage creates the widgets and fills the To pointers. sbEIC and the two caption labels
    // were only given names, so they can be looked up only after the build.
    BuildPage(this, page);
    sbEIC = FindControl<TSpeedButton>(this, u"sbEIC"_s);
    lbRecTest = FindControl<QLabel>(this, u"lbRecTest"_s);
    lbFileAnyway = FindControl<QLabel>(this, u"lbFileAnyway"_s);
    // textChanged fires on programmatic text changes as well as typing, so a new answer written by
    // ForceUpdate also reaches SEdit16Change.
    QObject::connect(SEdit16, &QLineEdit::textChanged, this, [this] { SEdit16Change(); });
}

void Tfm990EZGen::PageTurn(QObject*)
{
    TurnHeading();
    // Only the multi-year limit reaches the captions; Commas adds the separators, so for example
    // 50000 shows as "$50,000".
    int oneYear = 0, multiYear = 0;
    TDmNClc::GetGRAvgThresholds(oneYear, multiYear);
    const QString threshold = GenInfo::Commas(multiYear);
    lbRecTest->setText(u"Are gross receipts normally more than $%1?  (Gross receipts test):"_s.arg(threshold));
    lbFileAnyway->setText(u"Return not required if gross receipts normally less than $%1.  File anyway?"_s.arg(threshold));
    // FRecTestShown is recorded before FShown is raised, so a textChanged arriving while the page
    // fills in cannot be taken as the preparer's change.
    FRecTestShown = DmNClc->ceGenRecTest->Text();
    ApplyEnabling();
    FShown = true;
    // No recalculation while the page is shown: the return is recalculated
    // when it is left.
}

// While the page is down, SEdit16Change only adjusts enabling; FRecTestShown is refreshed at the
// next turn.
void Tfm990EZGen::PageTurning(QObject*, QObject*) { FShown = false; }

void Tfm990EZGen::Recalculate(QObject* sender)
{
    TGenInfoPage::Recalculate(sender);
    // cmType has no change handler of its own, so the "Other" edit follows the organization type
    // here after the base recalculation.
    EnableControl(SEdit1, DmNClc->ceGenOrgType->Text() == u"Other");
}

// Enabling is derived from the stored elements alone. The file-anyway boxes open only for an exact
// "No", so an empty test answer leaves them disabled.
void Tfm990EZGen::ApplyEnabling()
{
    const TDmNClc& n = *DmNClc;
    EnableControl(SEdit20, n.ceGenMeth->Text() == u"O");
    EnableControl(SEdit4, !StatusIs527());
    EnableControl(SEdit1, n.ceGenOrgType->Text() == u"Other");
    EnableControls({QoCheckBox6, QoCheckBox8, QoCheckBox9}, n.ceGenRecTest->Text() == u"No");
}

// std::exchange returns the old FMethodShown and leaves it true. The first change therefore skips
// the clearing, and every later pick other than "O" empties SEdit20 and with it ceGenMethOther.
void Tfm990EZGen::cmMethodChange()
{
    // The change the list raises when it first shows the stored method is
    // no choice of the preparer's: it clears nothing.
    if (std::exchange(FMethodShown, true) && DmNClc->ceGenMeth->Text() != u"O")
        SEdit20->SetText(QString());
    EnableControl(SEdit20, DmNClc->ceGenMeth->Text() == u"O");
}

void Tfm990EZGen::cmExemptChange()
{
    // With no status picked the combo's change clears nothing, so a stored 527 return keeps its
    // group exemption number.
    if (!StatusPicked())
        return;
    // Clearing the edit writes through to ceGen4Gen, as the tests read it back empty.
    if (StatusIs527())
        SEdit4->SetText(QString());
    EnableControl(SEdit4, !StatusIs527());
}

// Example: the page opens with "No" and the dialog turns it to "Yes", so both file-anyway answers
// are cleared. Opened with "Yes" and still "Yes", the answers are kept but their boxes stay
// disabled.
void Tfm990EZGen::SEdit16Change()
{
    TDmNClc& n = *DmNClc;
    const QString answer = n.ceGenRecTest->Text();
    if (FShown && answer != FRecTestShown && answer == u"Yes") {
        // A return that must be filed has no choice to file anyway.
        n.ceGenRecFile->SetText(QString());
        n.ceGenNoData->SetText(QString());
        // The elements were set directly, so each box re-reads its element to drop its check.
        for (TQoCheckBox* box : {QoCheckBox6, QoCheckBox8, QoCheckBox9})
            box->UpdateFromElement();
    }
    // Tracking the latest shown answer lets a later change from "No" back to "Yes" clear again.
    if (FShown)
        FRecTestShown = answer;
    EnableControls({QoCheckBox6, QoCheckBox8, QoCheckBox9}, answer == u"No");
}

// ShowModal blocks until the dialog closes. ForceUpdate then writes the new answer into SEdit16,
// which runs SEdit16Change. In the test, OK with 90000 for each year gives "Yes" and empties the
// file-anyway answer, while Cancel leaves "No" and "Y".
void Tfm990EZGen::sbEICClick()
{
    SEdit16->setFocus(Qt::OtherFocusReason);
    // Freed however the dialog ends, an error in it too.
    const auto dialog = std::make_unique<TfmdgGrossRec>(window());
    dialog->ShowModal();
    // The dialog totalled the years into the test's answer: shown now, and
    // what depends on it follows.
    ForceUpdate();
}

// A static object that pairs the class name with a factory building the page under a given parent.
static const TVelmoClass Fm990EZGenClass(u"Tfm990EZGen", [](QWidget* parent) -> QWidget* {
    return new Tfm990EZGen(parent);
});
