/*
 * Builds and drives a corporation return's general-information page, whose controls are bound by
 * name to elements of DmCClc, so typing writes straight into the return. The identity boxes start
 * locked to the client setup. Override() decides whether SetPrmFileReadOnly unlocks them, and
 * ShowEINState then re-derives the applied-for box, so these two run in that order on each page
 * turn and each override click. Tags 1 to 5 group the identity controls for CopyClientSetup, which
 * copies one group or all of them from the client setup file. Recalculate compares the Schedule
 * M-3 pages' in-use answers with those kept in M3Part1 and M3Part2 to decide when the forms menu
 * must be rebuilt.
 */
#include "modules/corp/pages/Fm1120Gen_13.h"

#include "host/app/ClientSetupPage.h"
#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageDefs.h"

#include <QMainWindow>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// What the identifying number holds while the corporation waits for its EIN.
const QString Gen13AppliedFor = u"Appld For"_s;

// Shared exit check of the date boxes. A text that is no valid date puts the focus back in the box
// and throws, so the entry is refused and the element keeps its old value.
void Gen13DateExit(TSEdit* edit)
{
    if (!edit->ValidDate()) {
        edit->ResumeFocus();
        throw EInvalidEntry(u"Invalid date - Try again"_s);
    }
}

// Takes a pointer to a page member of TCDescriptors, so one helper serves both M-3 parts. With no
// open return, or a return with no forms list, it answers false instead of dereferencing.
bool Gen13M3InUse(TQoformInfo* TCDescriptors::*page)
{
    return AReturn1120 && AReturn1120->Forms() && (AReturn1120->Forms()->*page)->InUse();
}

// Registers the page class under its own name with the corp module when the unit is initialized;
// the constant exists only so that the call runs.
const TRastinClass RegisteredFm1120Gen_13 = RegisterCorpClass<TFm1120Gen_13>(u"TFm1120Gen_13");

}  // namespace

TFm1120Gen_13::TFm1120Gen_13(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm1120Gen_13"_s);
    setWindowTitle(u"TFm1120Gen_13"_s);
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
    SpeedButtonHelper1->setObjectName(u"SpeedButtonHelper1"_s);
    // Bound controls name their element as this prefix plus the element's name, e.g.
    // "DmCClc.cePg1Name".
    const QString dm = u"DmCClc."_s;
    const auto check = [dm](const QString& name, const QString& element, const QString& caption) {
        return Check(name, dm + element, caption);
    };
    // Refreshes the foreign-address button and the ZIP box on a state change; the constructor's
    // end hooks the same handler to the combo's close-up and key press.
    const auto stateChanged = [this](TQoComboBox*) { ShowForeignCountry(); };

    // Tags group the identity boxes for the copy keys: 1 is the name, 2 the second name, 3 the
    // address, 4 the city, state and ZIP together, and 5 the FEIN. cbEIN has no element of its
    // own; its state is read back from the FEIN text.
    BuildPage(this, Page(u"Form 1120 - General Information"_s, {
        Section({}, {
            Row(u"Year Ended"_s, {Label(u"lbYear"_s).To(&lbYear)}),
        }),
        Section(u"Corporation"_s, {
            Row(u"Corporation Name:"_s, {Edit(u"QoCorpName"_s, dm + u"cePg1Name"_s).Length(36).WithTag(1).To(&QoCorpName)}),
            Row(u"Second Name:"_s, {Edit(u"QoSecondName"_s, dm + u"cePg1Name2"_s).Length(36).WithTag(2).To(&QoSecondName)}),
            Row(u"Address:"_s, {Edit(u"QoAddress"_s, dm + u"cePg1Addr"_s).Length(36).WithTag(3).To(&QoAddress)}),
            Row(u"City, State, ZIP:"_s,
                {Edit(u"edCity"_s, dm + u"ceGenCity"_s).Length(27).WithTag(4).To(&edCity),
                 StateCombo(u"cmState"_s, dm + u"ceGenState"_s).WithTag(4).To(&cmState).Change(stateChanged),
                 Edit(u"edZip"_s, dm + u"ceGenZip"_s).Mask(u"99999-9999"_s).WithTag(4).To(&edZip).Exit(ClientSetup::CheckZip),
                 Speed(u"sbForeign"_s, u"Foreign address"_s).Hidden().To(&sbForeign).Pressed([this](QAbstractButton*) {
                     ClientSetup::Guarded(this, [this] { sbForeignClick(); });
                 })}),
            Row(u"FEIN:"_s,
                {Edit(u"QoFEIN"_s, dm + u"cePg1EIN"_s).Mask(u"99-9999999"_s).WithTag(5).To(&QoFEIN).Exit([](TSEdit* e) {
                     // An FEIN that does not fit the EIN mask aborts the exit, so it is not taken.
                     if (!MaskMatches(e, u"EIN"_s))
                         Abort();
                 }),
                 Check(u"cbEIN"_s, {}, u"Applied for"_s).WithHint(u"Applied for"_s).To(&cbEIN).Click([this](TQoCheckBox*) {
                     ClientSetup::Guarded(this, [this] { cbEINClick(); });
                 })}),
            Row({Check(u"cmPrmFileOvr"_s, dm + u"cePrmFileOvr"_s, u"Check here to override client setup data"_s)
                     .To(&cmPrmFileOvr)
                     .Click([this](TQoCheckBox*) { cmPrmFileOvrClick(); })}),
        }),
        Section(u"Check if"_s, {
            Row({check(u"QoCheckBox20"_s, u"cePg1Consolidated"_s, u"Consolidated Return"_s),
                 check(u"QoCheckBox6"_s, u"ceGenLifeConsol"_s, u"Life/Nonlife Consolidated Return"_s)}),
            Row({check(u"QoCheckBox1"_s, u"cePg1HoldingCo"_s, u"Personal Holding Company"_s)
                     .To(&QoCheckBox1)
                     .Click([](TQoCheckBox*) {
                         // The Schedule PH pages come and go with the box.
                         if (AReturn1120)
                             AReturn1120->RedoFormsMenuWhenPagesChange();
                     }),
                 check(u"QoCheckBox2"_s, u"cePg1PersServiceCorp"_s, u"Personal Service Corp"_s)}),
            Row({check(u"QoCheckBox3"_s, u"cePg1InitialRet"_s, u"Initial Return"_s),
                 check(u"QoCheckBox4"_s, u"cePg1FinalRet"_s, u"Final Return"_s)}),
            Row({check(u"QoCheckBox7"_s, u"cePg1NameChange"_s, u"Name Change"_s),
                 check(u"QoCheckBox5"_s, u"cePg1AddrChange"_s, u"Change of Address"_s)}),
            Row({check(u"cbM3"_s, u"ceGenVoluntaryM3"_s, u"Voluntarily file Schedule M-3"_s)}),
        }),
        Section(u"Dates"_s, {
            // An incorporation long ago is as often typed with its century.
            Row(u"Date Incorporated:"_s, {Date(u"QoINC"_s, dm + u"cePg1Incorp"_s)
                                              .Mask(u"99/99/9999"_s)
                                              .To(&QoINC)
                                              .Exit(Gen13DateExit)}),
            Row(u"If short year, year begins:"_s,
                {Date(u"QoShort"_s, dm + u"ceShortYearBegin"_s).To(&QoShort).Exit(ClientSetup::CheckShortYearBegin)}),
            Row(u"If 52-53 week year, year begins:"_s,
                {Date(u"Qo5253Begin"_s, dm + u"ce5253weekBegin"_s).To(&Qo5253Begin).Exit([this](TSEdit* e) {
                    Qo5253BeginExit(e);
                })}),
            Row(u"Ends:"_s,
                {Date(u"Qo5253End"_s, dm + u"ce5253weekEnd"_s).To(&Qo5253End).Exit(Gen13DateExit),
                 Speed(u"ArrowButton1"_s, u"\u25B2"_s)
                     .WithHint(u"Ends 53 weeks after the year begins"_s)
                     .To(&ArrowButton1)
                     .Pressed([this](QAbstractButton*) { ArrowButton1Click(0); }),
                 Speed(u"ArrowButton1Down"_s, u"\u25BC"_s)
                     .WithHint(u"Ends 52 weeks after the year begins"_s)
                     .To(&ArrowButton1Down)
                     .Pressed([this](QAbstractButton*) { ArrowButton1Click(1); })}),
        }),
        Section(u"Preparer"_s, {
            Row(u"Preparer's PTIN:"_s,
                {Edit(u"qoPreparerSSN"_s, dm + u"cePg1PrepSSN"_s).Length(9).Upper().Display().To(&qoPreparerSSN),
                 Label(u"lbPrepName"_s, ClientSetup::PreparerName({})).To(&lbPrepName),
                 Button(u"bbPrep"_s, u"Drop in my preparer information"_s).To(&bbPrep).Pressed([this](QAbstractButton*) {
                     ClientSetup::Guarded(this, [this] { bbPrepClick(); });
                 })}),
            Row(u"May the IRS discuss this return with the return preparer?"_s,
                {Combo(u"cbIRSDiscuss"_s, dm + u"ceGenIRSDiscuss"_s, {u"Yes\tY"_s, u"No\tN"_s, u"Blank\t"_s})
                     .Mapped()
                     .To(&cbIRSDiscuss)}),
        }),
        Section(u"E-file"_s, {
            Row(u"Prior year Income:"_s,
                {Amount(u"edPYIncome"_s, u"DmCClc.ceGenPYIncome"_s)
                     .Length(9)
                     .Chars(kCorpAmountChars)
                     .WithHint(u"Zero will be reported if this field is left empty"_s)
                     .To(&edPYIncome),
                 Label(u"lbPYRequired"_s, u"(Required for efiling)"_s)}),
        }),
    }));

    // The copy keys call back with the tag group of the control that has focus, or with all set.
    // Each edit is watched under its own tag, and the state combo under 4, so it copies together
    // with the city and ZIP.
    auto* keys = new ClientSetup::TCopyKeys(this, [this](int group, bool all) { CopyClientSetup(group, all); });
    for (TSEdit* edit : {QoCorpName, QoSecondName, QoAddress, edCity, edZip, QoFEIN})
        keys->Watch(edit, edit->Tag);
    keys->Watch(cmState, 4);
    // The client record has no second name: the box never comes under the
    // lock, or a corporation's second name could not be typed at all.
    QoSecondName->SetHint(ClientSetup::EditHint());
    // The button then follows the state as soon as it is picked or typed, not only after the entry
    // is committed.
    cmState->OnCloseUp = stateChanged;
    cmState->OnKeyPress = [this](TQoComboBox*, QKeyEvent*) { ShowForeignCountry(); };
}

void TFm1120Gen_13::PageCreate()
{
    ShowMagGlass(this, SpeedButtonHelper1);
    // The page opens with the focus on the corporation name.
    SetCurrentControl(QoCorpName);
}

void TFm1120Gen_13::PageTurn(QObject*)
{
    // The year label prefers the federal fiscal year end, shown as MM/dd/yyyy. It falls back to
    // the corp element's text when there is no federal data or that date is invalid.
    const QDate yearEnd = DmFed ? DmFed->GenInfo.FYEnd : QDate();
    lbYear->setText(yearEnd.isValid() ? yearEnd.toString(u"MM/dd/yyyy"_s) : DmCClc->ceFYEnd->Text());
    // Baseline for Recalculate, which rebuilds the forms menu only when one of these answers
    // changes.
    M3Part1 = Gen13M3InUse(&TCDescriptors::InputM3Part1);
    M3Part2 = Gen13M3InUse(&TCDescriptors::InputM3Part2);
    // Override() is passed as the editable flag, so a checked override unlocks the boxes.
    // SetPrmFileReadOnly leaves cbEIN unchecked and disabled, so ShowEINState must run after it to
    // read the applied-for answer back.
    SetPrmFileReadOnly(Override());
    // Only a paid preparer is asked the IRS-discuss question; otherwise the combo is disabled.
    EnableControl(cbIRSDiscuss, ClientSetup::PaidPreparer());
    ShowEINState();
    ShowPreparer();
    // No recalculation while the page is shown: the return is recalculated
    // when it is left.
}

void TFm1120Gen_13::Recalculate(QObject* sender)
{
    // The dates of the year move the due date and the tax of a short year.
    if (sender == QoShort || sender == Qo5253Begin)
        RecalcCorpReturn();
    // Leaving the name retitles the main window at once, without waiting for the page to be left.
    if (sender == QoCorpName)
        QoCorpNameExit();
    // Both answers are recomputed after each entry and compared with the last ones. A change such
    // as false/false to true/false updates the stored pair and rebuilds the forms menu; no change
    // leaves the menu alone.
    const bool part1 = Gen13M3InUse(&TCDescriptors::InputM3Part1);
    const bool part2 = Gen13M3InUse(&TCDescriptors::InputM3Part2);
    if (part1 != M3Part1 || part2 != M3Part2) {
        M3Part1 = part1;
        M3Part2 = part2;
        if (AReturn1120)
            AReturn1120->RedoFormsMenuWhenPagesChange();
    }
}

void TFm1120Gen_13::QoCorpNameExit()
{
    // With no tax interface there is no main window to retitle.
    QMainWindow* window = TaxApi ? TaxApi->MainControls().MainForm : nullptr;
    const QString caption = u"PARVEN 1120 - "_s + DmCClc->cePg1Name->Text();
    // The caption is written only when it differs, so leaving the name box unchanged does nothing.
    if (window && window->windowTitle() != caption)
        window->setWindowTitle(caption);
}

void TFm1120Gen_13::DoDeactivate() { RecalcCorpReturn(); }

// The override element holds Y or N, and AsBoolean reads Y as checked.
bool TFm1120Gen_13::Override() const { return DmCClc->cePrmFileOvr->AsBoolean(); }

// A true flag unlocks the six boxes. The second name is not in the list, so it stays editable
// either way. cbEIN is cleared and disabled here; ShowEINState restores it.
void TFm1120Gen_13::SetPrmFileReadOnly(bool editable)
{
    ClientSetup::SetLocked({QoCorpName, QoAddress, edCity, cmState, edZip, QoFEIN}, editable);
    ShowForeignCountry();
    cbEIN->setChecked(false);
    EnableControl(cbEIN, false);
}

void TFm1120Gen_13::ShowEINState()
{
    // While the client setup is in force, the applied-for box cannot be used, and the FEIN keeps
    // the lock SetPrmFileReadOnly gave it.
    if (!Override()) {
        EnableControl(cbEIN, false);
        return;
    }
    // The box is checked exactly when the FEIN element holds the applied-for text, so the answer
    // survives a page turn without an element of its own.
    cbEIN->setChecked(DmCClc->cePg1EIN->Text() == Gen13AppliedFor);
    EnableControl(cbEIN, true);
    // While the number is applied for, the FEIN box is disabled, so the placeholder cannot be
    // typed over.
    EnableControl(QoFEIN, !cbEIN->isChecked());
}

void TFm1120Gen_13::ShowForeignCountry()
{
    // OC stands for an address out of the country. The helper shows the foreign-address button
    // only for OC with the override on, and enables the ZIP only for a domestic state with the
    // override on.
    ClientSetup::ShowForeignCountry(sbForeign, edZip, DmCClc->ceGenState->Text() == u"OC", Override());
}

void TFm1120Gen_13::cmPrmFileOvrClick()
{
    // The click has already stored the new box value. Unchecking copies the client setup back into
    // the return at once, and ForceUpdate shows it on screen before the boxes lock again.
    if (!Override()) {
        DmCClc->AssignPermanentInformation();
        ForceUpdate();
    }
    SetPrmFileReadOnly(Override());
    ShowEINState();
}

void TFm1120Gen_13::cbEINClick()
{
    // Checking replaces the FEIN with the applied-for text. Unchecking restores the client setup's
    // number, or empties the FEIN when there is no client setup file.
    if (cbEIN->isChecked()) {
        DmCClc->cePg1EIN->SetText(Gen13AppliedFor);
    } else {
        const TPrmFile* prm = TaxApi ? TaxApi->PrmFile() : nullptr;
        DmCClc->cePg1EIN->SetText(prm ? prm->GetSSNorFEIN() : QString());
    }
    EnableControl(QoFEIN, !cbEIN->isChecked());
    ForceUpdate();
}

void TFm1120Gen_13::CopyClientSetup(int group, bool all)
{
    // With no client setup file, nothing is copied.
    const TPrmFile* prm = TaxApi ? TaxApi->PrmFile() : nullptr;
    if (!prm)
        return;
    TDmCClc& c = *DmCClc;
    // Group numbers match the control tags, and all copies every group. The override is not
    // consulted, so the keys copy into locked boxes too.
    if (all || group == 1)
        c.cePg1Name->SetText(prm->Name);
    if (all || group == 2)
        c.cePg1Name2->SetText(prm->Name2);
    if (all || group == 3)
        c.cePg1Addr->SetText(prm->Address);
    // City, state and ZIP form one group, so Ctrl-P in any of them copies all three.
    if (all || group == 4) {
        c.ceGenCity->SetText(prm->City);
        c.ceGenState->SetText(prm->State);
        c.ceGenZip->SetText(prm->Zip);
    }
    if (all || group == 5)
        c.cePg1EIN->SetText(prm->GetSSNorFEIN());
    ForceUpdate();
    // The copied state may have become OC or stopped being OC, so the foreign-address button is
    // refreshed.
    ShowForeignCountry();
}

void TFm1120Gen_13::Qo5253BeginExit(TSEdit* edit)
{
    // An invalid beginning throws here, and nothing below runs.
    Gen13DateExit(edit);
    const QDate begin = edit->GetAsDate();
    // An end already there is kept, and with no valid beginning there is nothing to count from.
    if (Qo5253End->GetAsDate().isValid() || !begin.isValid())
        return;
    // The end defaults to 364 days on, with a two-digit year. For example, 01/03/24 gives
    // 01/01/25, because 2024 is a leap year.
    Qo5253End->SetText(begin.addDays(364).toString(u"MM/dd/yy"_s));
}

void TFm1120Gen_13::ArrowButton1Click(int direction)
{
    // The beginning is read only when its element has text; an empty beginning leaves the end
    // untouched.
    const QDate begin = DmCClc->ce5253weekBegin->Text().isEmpty() ? QDate() : Qo5253Begin->GetAsDate();
    if (!begin.isValid())
        return;
    // 371 days is 53 weeks and 364 days is 52 weeks; any direction other than 0 counts 52. From
    // 01/05/24, the up arrow gives 01/10/25 and the down arrow gives 01/03/25.
    Qo5253End->SetText(begin.addDays(direction == 0 ? 371 : 364).toString(u"MM/dd/yy"_s));
}

// The label names the preparer whose PTIN is stored; an empty PTIN shows the self-prepared text.
void TFm1120Gen_13::ShowPreparer() { lbPrepName->setText(ClientSetup::PreparerName(DmCClc->cePg1PrepSSN->Text())); }

void TFm1120Gen_13::bbPrepClick()
{
    // Drops in the signed-in preparer's PTIN. It then refreshes the name label and lets the return
    // fill its preparer and firm elements before the screen is updated.
    DmCClc->cePg1PrepSSN->SetText(ClientSetup::SignedInPTIN());
    ShowPreparer();
    if (AReturn1120)
        AReturn1120->SetPreparerAndFirmElements(nullptr);
    ForceUpdate();
}

void TFm1120Gen_13::sbForeignClick()
{
    TDmCClc& c = *DmCClc;
    // The foreign-address dialog writes the city, province, country and foreign ZIP elements
    // directly; ForceUpdate then shows them.
    GetForeignAddress(c.ceGenCity, c.ceGenForeignProvince, c.ceGenForeignCountry, c.ceGenForeignZip, this);
    ForceUpdate();
}
