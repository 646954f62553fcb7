/*
 * Builds the demographics page declaratively, binding each control to a DmNClc element by its
 * calculation path, and keeps the page in step with the return. PageTurn reads the return afresh:
 * the year, the client-setup lock taken from the override answer, the 990-EZ box and its threshold
 * labels (shown only for a Form 990), the IRS-discuss list and the preparer's name. It also
 * records whether the return is a 990-EZ, so DoDeactivate can tell whether that answer changed
 * while the page was open. The lock, the state code and the foreign-address controls move together
 * through SetPrmFileReadOnly and StateChanged, and the copy keys fill client-setup groups numbered
 * by each control's tag.
 */
#include "modules/exempt/pages/Fm990Dem_13.h"

#include "host/app/ClientSetupPage.h"
#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/GenInfoCommon.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>


using namespace Qt::StringLiterals;
using namespace PageDef;


TFm990Dem_13::TFm990Dem_13(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990Dem_13"_s);
    setWindowTitle(u"TFm990Dem_13"_s);
    HelpContext = 74;
    InsContext = 1010;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
    SpeedButtonHelper1->setObjectName(u"SpeedButtonHelper1"_s);
    // Prefix that turns an element name into the calculation path each control is bound to.
    const QString dm = u"DmNClc."_s;
    // The two boxes of the return type: one answer, never none.
    const auto returnType = [this, dm](const QString& name, const QString& value, const QString& caption) {
        return Check(name, dm + u"ceGenReturnType"_s, caption)
            .Checked(value)
            .Group(u"ReturnType"_s)
            .NoClear()
            .Click([this](TQoCheckBox* box) { cb990Click(box); });
    };

    // WithTag numbers the client-setup groups used by the copy keys and CopyClientSetup: name 1,
    // second name 2, street 3, city with state and ZIP 4, EIN 5, telephone 6.
    BuildPage(this, Page(u"Form 990/990T - Demographics - Type of Return"_s, {
        Section({}, {
            Row(u"Year"_s, {Label(u"lbYear"_s).To(&lbYear)}),
            Row(u"C  Name of organization:"_s, {Edit(u"QoCorpName"_s, dm + u"ceGenName"_s).Length(36).WithTag(1).To(&QoCorpName)}),
            Row(u"Doing business as:"_s, {Edit(u"SEdit2"_s, dm + u"ceGenName2"_s).Length(36).WithTag(2).To(&SEdit2)}),
            Row(u"Number and street:"_s, {Edit(u"QoAddress"_s, dm + u"ceGenAddr"_s).Length(36).WithTag(3).To(&QoAddress)}),
            Row(u"City, state, ZIP code:"_s,
                {Edit(u"edCity"_s, dm + u"ceGenCity"_s).Length(27).WithTag(4).To(&edCity),
                 StateCombo(u"cmState"_s, dm + u"ceGenState"_s).WithTag(4).To(&cmState).Change([this](TQoComboBox*) {
                     StateChanged();
                 }),
                 Edit(u"edZip"_s, dm + u"ceGenZip"_s).Mask(u"99999-9999"_s).WithTag(4).To(&edZip).Exit(GenInfo::CheckZip),
                 Speed(u"sbForeign"_s, u"Foreign address"_s).Hidden().To(&sbForeign).Pressed([this](QAbstractButton*) {
                     GenInfo::Guarded(this, [this] { sbForeignClick(); });
                 })}),
            Row(u"D  Employer identification number:"_s,
                {Edit(u"QoFEIN"_s, dm + u"ceGenEIN"_s).Mask(u"99-9999999"_s).WithTag(5).To(&QoFEIN).Exit([](TSEdit* e) {
                     // A mismatch aborts the exit; the tests show the element keeps its old value,
                     // the focus stays and one message is raised.
                     if (!MaskMatches(e, u"EIN"_s))
                         Abort();
                 })}),
            Row(u"E  Telephone number:"_s,
                {Edit(u"SEdit1"_s, dm + u"ceGenPhone"_s).Mask(PhoneMask()).WithTag(6).To(&SEdit1).Exit([](TSEdit* e) {
                     if (!MaskMatches(e, u"phone #"_s))
                         Abort();
                 })}),
            Row({Check(u"cmPrmFileOvr"_s, dm + u"cePrmFileOvr"_s, u"Check here to override client setup data"_s)
                     .To(&cmPrmFileOvr)
                     .Click([this](TQoCheckBox*) { cmPrmFileOvrClick(); })}),
        }),
        Section(u"Type of Return"_s, {
            Row({returnType(u"cb990"_s, u"990"_s, u"990 - Return of Organization Exempt from Income Tax"_s).To(&cb990)}),
            Row({returnType(u"cb990T"_s, u"990T"_s, u"990T - Exempt Organization Business Income Tax Return"_s)
                     .To(&cb990T)}),
            Row({Check(u"QoCheckBox1"_s, dm + u"ceFile990EZ"_s,
                       u"Check here if entity qualifies for the short form (Form 990-EZ)"_s)
                     .To(&QoCheckBox1)
                     .Click([this](TQoCheckBox*) { QoCheckBox1Click(); })}),
            Row({Label(u"GenLabel7"_s).To(&GenLabel7)}),
            Row({Label(u"GenLabel8"_s).To(&GenLabel8)}),
        }),
        Section(u"Preparer"_s, {
            Row(u"May the IRS discuss this return with the return preparer?"_s,
                {Combo(u"cbIRSDiscuss"_s, dm + u"ceGenIRSDiscuss"_s, {u"Yes\tY"_s, u"No\tN"_s, u"Blank\t"_s})
                     .Mapped()
                     .To(&cbIRSDiscuss)}),
            Row(u"Preparer's PTIN:"_s,
                {Edit(u"qoPreparerSSN"_s, dm + u"ceGenPrepSSN"_s).Length(9).Upper().Display().To(&qoPreparerSSN),
                 Label(u"lbPrepName"_s, ClientSetup::PreparerName({})).To(&lbPrepName),
                 Button(u"bbPrep"_s, u"Drop in my preparer information"_s).To(&bbPrep).Pressed([this](QAbstractButton*) {
                     GenInfo::Guarded(this, [this] { bbPrepClick(); });
                 })}),
        }),
        Section(u"Short Year"_s, {
            Row(u"If this return is for a short year, the short year begins:"_s,
                {Date(u"QoShort"_s, dm + u"ceGenShort"_s).To(&QoShort).Exit([this](TSEdit* e) { QoShortExit(e); })}),
        }),
        Section({}, {
            Row({Label(u"lb990N"_s, u"Filing 990-N"_s).Hidden().To(&lb990N)}),
            Note(u"PARVEN Note: The type of return decides which screens and forms are shown. The data entered "
                 u"for every type of return stays stored, so switching the type back loses nothing."_s),
        }),
    }));

    // Every watched edit is registered under its own tag, so a copy key pressed in it copies that
    // edit's group, or all groups when the key asks for all.
    auto* keys = new ClientSetup::TCopyKeys(this, [this](int group, bool all) { CopyClientSetup(group, all); });
    for (TSEdit* edit : {QoCorpName, SEdit2, QoAddress, edCity, edZip, QoFEIN, SEdit1})
        keys->Watch(edit, edit->Tag);
    // The state list joins group 4, so a copy from it fills city, state and ZIP together.
    keys->Watch(cmState, 4);
    // The second name line and the telephone never come under the lock.
    for (TSEdit* edit : {SEdit2, SEdit1})
        edit->SetHint(ClientSetup::EditHint());
    // Picking a state from the open list or by a key also re-runs StateChanged, so the
    // foreign-address controls follow at once.
    cmState->OnCloseUp = [this](TQoComboBox*) { StateChanged(); };
    cmState->OnKeyPress = [this](TQoComboBox*, QKeyEvent*) { StateChanged(); };
}

void TFm990Dem_13::PageCreate()
{
    ShowMagGlass(this, SpeedButtonHelper1);
    // The page opens with the focus on the organization's name.
    SetCurrentControl(QoCorpName);
}

void TFm990Dem_13::PageTurn(QObject* sender)
{
    const TDmNClc& n = *DmNClc;
    lbYear->setText(GenInfo::ReturnYear4());
    // Snapshot compared by DoDeactivate; it must be taken here, before the preparer can change the
    // type or the 990-EZ box.
    Old990EZ = ReturnIs990EZ();
    // Applies the lock from the stored answer at every turn, not only after a click on the
    // override box.
    SetPrmFileReadOnly(n.cePrmFileOvr->AsBoolean());
    // The IRS-discuss question is open only when ClientSetup reports a paid preparer.
    EnableControl(cbIRSDiscuss, ClientSetup::PaidPreparer());
    ControlsVisible({QoCheckBox1, GenLabel7, GenLabel8}, n.ceGenReturnType->Text() == u"990");
    int receipts = 0, assets = 0;
    // Fills both limits by reference; Commas makes them readable, for example 200000 is shown as
    // 200,000.
    TDmNClc::Get990EZThreshholds(receipts, assets);
    GenLabel7->setText(u"(Gross receipts must be less than $%1 and total assets at"_s.arg(GenInfo::Commas(receipts)));
    GenLabel8->setText(u"end of year must be less than $%1.)"_s.arg(GenInfo::Commas(assets)));
    ShowPreparer();
    // The base page turn runs after the controls are set up.
    TPageForm::PageTurn(sender);
}

void TFm990Dem_13::DoActivate() { ControlVisible(lb990N, DmNClc->ce990NQualifies->AsBoolean()); }

void TFm990Dem_13::DoDeactivate()
{
    // A changed 990-EZ answer changes which tables feed the return, so every schedule is
    // recalculated before the return itself; otherwise only the return is.
    if (ReturnIs990EZ() != Old990EZ)
        DmNClc->CalculateAllSchedules(nullptr);
    DmNClc->RecalcAll();
}

bool TFm990Dem_13::ReturnIs990EZ() const
{
    // A checked 990-EZ box counts only for a Form 990; a 990T return with the box still checked is
    // not a 990-EZ.
    return DmNClc->ceGenReturnType->Text() == u"990" && DmNClc->ceFile990EZ->AsBoolean();
}

void TFm990Dem_13::SetPrmFileReadOnly(bool editable)
{
    ClientSetup::SetLocked({QoCorpName, QoAddress, edCity, cmState, edZip, QoFEIN}, editable);
    // The foreign-address button and ZIP depend on the lock as well as the state, so they are
    // refreshed whenever the lock changes.
    StateChanged();
}

void TFm990Dem_13::ShowForeignCountry(bool foreign)
{
    // The override answer is passed along; the tests show the button only for an editable foreign
    // address and the ZIP enabled only for an editable domestic one.
    GenInfo::ShowForeignCountry(sbForeign, edZip, foreign, DmNClc->cePrmFileOvr->AsBoolean());
}

// The state code OC is what marks an address as foreign.
void TFm990Dem_13::StateChanged() { ShowForeignCountry(DmNClc->ceGenState->Text() == u"OC"); }

void TFm990Dem_13::sbForeignClick()
{
    TDmNClc& n = *DmNClc;
    GetForeignAddress(n.ceGenCity, n.ceGenForeignProvince, n.ceGenForeignCountry, n.ceGenForeignZip, this);
    // The dialog may change the city and the foreign elements, so the page is redrawn from the
    // data.
    ForceUpdate();
}

void TFm990Dem_13::cb990Click(TQoCheckBox* sender)
{
    // The toolbar's 990/990-T button is the return's switch: pressing it
    // rebuilds the forms for the other return. A click that leaves the
    // type as it was leaves the forms alone.
    const bool down = sender == cb990T;
    QToolButton* tool = TaxApi ? TaxApi->GetTool(u"BM_990T"_s) : nullptr;
    // With no interface or no such tool nothing is switched; the tool is only pressed when its
    // state differs, so clicking the type already chosen rebuilds nothing.
    if (tool && tool->isChecked() != down) {
        tool->setChecked(down);
        // Emitting clicked runs the tool's own handlers, which rebuild the forms, as a press by
        // the user would.
        Q_EMIT tool->clicked(down);
    }
    ControlsVisible({QoCheckBox1, GenLabel7, GenLabel8}, DmNClc->ceGenReturnType->Text() == u"990");
}

void TFm990Dem_13::QoCheckBox1Click()
{
    // The 990-EZ answer changes which forms the return uses, so the forms menu is rebuilt when a
    // return is present.
    if (AReturn)
        AReturn->RedoFormsMenu();
}

void TFm990Dem_13::cmPrmFileOvrClick()
{
    TDmNClc& n = *DmNClc;
    // Unchecking the override reloads the client setup's data and shows it; checking it keeps
    // whatever the return holds. Either way the lock is reapplied.
    if (!n.cePrmFileOvr->AsBoolean()) {
        n.AssignPermanentInformation();
        ForceUpdate();
    }
    SetPrmFileReadOnly(n.cePrmFileOvr->AsBoolean());
}

bool TFm990Dem_13::PrmFileKeyDown(int tag, QKeyEvent* event)
{
    // Any other key is left for normal handling by returning false.
    if (!ClientSetup::IsCopyKey(event))
        return false;
    CopyClientSetup(tag, event->key() == Qt::Key_A);
    return true;
}

void TFm990Dem_13::CopyClientSetup(int tag, bool all)
{
    // Without an interface or a client-setup record nothing is copied.
    const TPrmFile* prm = TaxApi ? TaxApi->PrmFile() : nullptr;
    if (!prm)
        return;
    TDmNClc& n = *DmNClc;
    // Each group is copied when all are asked for or when the tag names it; for example tag 4
    // copies city, state and ZIP together.
    if (all || tag == 1)
        n.ceGenName->SetText(prm->Name);
    if (all || tag == 2)
        n.ceGenName2->SetText(prm->Name2);
    if (all || tag == 3)
        n.ceGenAddr->SetText(prm->Address);
    if (all || tag == 4) {
        n.ceGenCity->SetText(prm->City);
        n.ceGenState->SetText(prm->State);
        n.ceGenZip->SetText(prm->Zip);
    }
    if (all || tag == 5)
        n.ceGenEIN->SetText(prm->GetSSNorFEIN());
    if (all || tag == 6)
        n.ceGenPhone->SetText(prm->GetPhone());
    ForceUpdate();
    // A copied state may be OC, so the foreign-address controls are refreshed after the page shows
    // the new values.
    StateChanged();
}

// The name shown is the one ClientSetup gives for the stored PTIN; the tests show an empty PTIN
// reads as self-prepared.
void TFm990Dem_13::ShowPreparer() { lbPrepName->setText(ClientSetup::PreparerName(DmNClc->ceGenPrepSSN->Text())); }

void TFm990Dem_13::bbPrepClick()
{
    DmNClc->ceGenPrepSSN->SetText(ClientSetup::SignedInPTIN());
    ShowPreparer();
    // The return, when there is one, is then asked to set its preparer and firm elements.
    if (AReturn)
        AReturn->SetPreparerAndFirmElements(nullptr);
    ForceUpdate();
}

void TFm990Dem_13::QoShortExit(TSEdit* edit) { ClientSetup::CheckShortYearBegin(edit); }

// Registers the page under its class name, so the host can create it by that name with a parent
// widget.
static const TVelmoClass Fm990Dem13Class(u"TFm990Dem_13", [](QWidget* parent) -> QWidget* {
    return new TFm990Dem_13(parent);
});
