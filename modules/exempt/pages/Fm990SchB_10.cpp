/*
 * Builds and runs the Schedule B contributors page, which binds the rule questions, two rule
 * amounts and the fields of one contributor row to the Dm990SchB elements and its donor schedule.
 * The constructor lays out the controls. PageTurn clears rule answers the exempt status does not
 * allow, fills the name kinds, reloads the list and selects a row. SetBoolValues turns the rule
 * answers into the BoolI, BoolII and BoolIII flags and the instruction labels, and EnableEdits
 * combines those flags with the selected row's values to decide which fields take entries.
 * Selecting, adding or deleting a contributor moves the schedule's current row between
 * ReleaseCalcLayer and SetupCalcLayer, so the bound controls follow the list, and SelectedRow
 * gives -1 whenever the list and the schedule do not agree.
 */
#include "modules/exempt/pages/Fm990SchB_10.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/EntryChecks.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/GenInfoCommon.h"
#include "modules/exempt/schedules/Dm990SchBCalc.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers a factory under the page's class name that builds this form with the given parent; the
// registration runs during static initialization.
const TVelmoClass RegisteredFm990SchB_10(u"TFm990SchB_10", [](QWidget* parent) -> QWidget* { return new TFm990SchB_10(parent); });

// Prefix of the rule elements; every rule control's element name is built from it.
const QString kRules = u"Dm990SchB."_s;
const QString kDonor = u"Dm990SchB.soSchBDonors."_s;
// The state value that marks a foreign address; Foreign and EnableEdits compare the state against
// it.
const QString kForeign = u"OC"_s;

// The contributor's edits that show nothing while no contributor is selected.
const char16_t* const kRowEdits[] = {u"SEdit26", u"SEdit28", u"SEdit1", u"SEdit7",  u"SEdit2",  u"SEdit23",
                                     u"SEdit4",  u"SEdit5",  u"SEdit6", u"SEdit10", u"SEdit14", u"SEdit18",
                                     u"SEdit19", u"SEdit20", u"SEdit3", u"SEdit22"};
// The controls of one contributor; none takes an entry while no contributor
// is selected, since an entry there would belong to no row of the list.
const char16_t* const kRowControls[] = {
    u"cmBusType", u"SEdit26", u"SEdit28", u"SEdit1",   u"cmState", u"SEdit7",  u"sbForeign", u"SEdit23",
    u"cmType",    u"SEdit2",  u"SEdit4",  u"SEdit5",   u"SEdit6",  u"SEdit10", u"SEdit14",   u"cmBusName",
    u"SEdit18",   u"SEdit19", u"SEdit20", u"cmState2", u"SEdit3",  u"SEdit22", u"sbForeign2", u"btDelete"};
// Enabled only when the row's kind of name is a business or person name.
const char16_t* const kNameAndAddress[] = {u"SEdit26", u"SEdit28", u"SEdit1", u"cmState", u"SEdit7"};
// Enabled only for a noncash contribution while Part II is required.
const char16_t* const kPartII[] = {u"SEdit2", u"SEdit4", u"SEdit5"};
// Enabled only when Part III applies to the row, including the transferee's state combo.
const char16_t* const kPartIII[] = {u"SEdit6",  u"SEdit10", u"SEdit14", u"cmBusName", u"SEdit18",
                                    u"SEdit19", u"SEdit20", u"cmState2", u"SEdit3",    u"SEdit22"};

// As long as the IRS takes a person's name: a shorter edit would show a
// contributor's longer business name cut short.
constexpr int kDonorNameLength = 35;

// True only when SchBKind maps the status to C7810; this gates special rules 2 and 3 and Part III.
bool SocialClubKind(const QString& status) { return SchBKind(status) == TSchBKind::C7810; }

// Gives an empty status when DmNClc is absent, so the status then counts as neither 501(c)(3) nor
// a social club kind.
QString ExemptStatus() { return DmNClc ? DmNClc->ExemptStatus() : QString(); }

// A rule's Yes and No boxes; each question is a radio group of its own.
std::vector<TControlDef> Rule(const QString& yes, const QString& no, const QString& element, const QString& group,
                              const std::function<void(TQoCheckBox*)>& click)
{
    // Both boxes write one element, "Y" from Yes and "N" from No, and the shared group makes them
    // exclusive; both call the same click handler.
    return {Check(yes, kRules + element, u"Yes"_s).Checked(u"Y"_s).Group(group).Click(click),
            Check(no, kRules + element, u"No"_s).Checked(u"N"_s).Group(group).Click(click)};
}

// A null combo counts as domestic.
bool Foreign(const TQoComboBox* state) { return state && state->Value() == kForeign; }

}  // namespace

TFm990SchB_10::TFm990SchB_10(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990SchB_10"_s);
    setWindowTitle(u"Schedule B - Schedule of Contributors"_s);
    HelpContext = 50;
    InsContext = 9027;
    // Kept for PageCreate, which hands it to ShowMagGlass.
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // Every rule box, not only the general rule's, reruns SetBoolValues and EnableEdits through
    // rbGenYClick.
    const auto ruleClick = [this](TQoCheckBox*) { rbGenYClick(); };
    const auto listExit = [this](TSEdit* e) { edUpdateListExit(e); };
    // Each rule gets its own group name, "1" to "4", so checking one question never unchecks
    // another.
    std::vector<TControlDef> general = Rule(u"rbGenY"_s, u"rbGenN"_s, u"ceBrbGen"_s, u"1"_s, ruleClick);
    // Only the general rule's boxes are marked NoClear; the special rules' boxes are built without
    // it.
    general[0].NoClear().To(&rbGenY);
    general[1].NoClear().To(&rbGenN);
    std::vector<TControlDef> special1 = Rule(u"rbSpec1Y"_s, u"rbSpec1N"_s, u"ceBrbSpec1"_s, u"2"_s, ruleClick);
    special1[0].To(&rbSpec1Y);
    special1[1].To(&rbSpec1N);
    std::vector<TControlDef> special2 = Rule(u"rbSpec2Y"_s, u"rbSpec2N"_s, u"ceBrbSpec2"_s, u"3"_s, ruleClick);
    special2[0].To(&rbSpec2Y);
    special2[1].To(&rbSpec2N);
    std::vector<TControlDef> special3 = Rule(u"rbSpec3Y"_s, u"rbSpec3N"_s, u"ceBrbSpec3"_s, u"4"_s, ruleClick);
    special3[0].To(&rbSpec3Y);
    special3[1].To(&rbSpec3N);

    // BuildPage creates every control from these definitions and stores them through the To
    // pointers. The name edit and the FMV edit refresh the list line on exit, so a changed name
    // shows at once. The FMV edit refreshes only after its NotNegative check.
    BuildPage(this, Page(u"Schedule B - Schedule of Contributors"_s, {
        Section(u"Organization type and filing rules"_s, {
            Row(u"Tax year:"_s, {Label(u"lbYear"_s).To(&lbYear)}),
            Row(u"General Rule - The organization received, during the year, contributions totaling $5,000 or more "
                u"(in money or property) from any one contributor"_s, general),
            Row(u"Special Rule - A section 501(c)(3) organization meeting the 33 1/3% support test that received "
                u"from any one contributor the greater of $5,000 or 2% of Form 990, line 1h, or 990-EZ, line 1"_s,
                special1),
            Row(u"Special Rule - A section 501(c)(7), (8), or (10) organization that received from any one "
                u"contributor total contributions of more than $1,000 exclusively for religious, charitable, "
                u"scientific, literary, or educational purposes, or for the prevention of cruelty to children or "
                u"animals"_s, special2),
            Row(u"Total of such contributions of $1,000 or less for the year (Part III)"_s,
                {Amount(u"SEdit30"_s, kRules + u"ceBrbSpec2Amt"_s).Chars(11)
                     .Exit(NotNegative(u"Total of such contributions of $1,000 or less"_s)).To(&SEdit30)}),
            Row(u"Special Rule - A section 501(c)(7), (8), or (10) organization that received contributions "
                u"exclusively for religious, charitable, etc., purposes, but no such contributions totaled more "
                u"than $1,000"_s, special3),
            Row(u"Total contributions received during the year for an exclusively religious, charitable, etc., "
                u"purpose"_s,
                {Amount(u"SEdit29"_s, kRules + u"ceBrbSpec3Amt"_s).Chars(11)
                     .Exit(NotNegative(u"Total contributions for an exclusively religious, charitable, etc., "
                                       u"purpose"_s)).To(&SEdit29)}),
            Row({Label(u"lbRequired"_s).To(&lbRequired)}).Across(),
            Row({Label(u"lbRequired2"_s).To(&lbRequired2)}).Across(),
        }),
        Section(u"Contributors"_s, {
            Row({List(u"ls"_s).Rows(8).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
            Row({Button(u"btAdd"_s, u"Add"_s).To(&btAdd).Pressed([this](QAbstractButton*) { btAddClick(); }),
                 Button(u"btDelete"_s, u"Delete"_s).To(&btDelete)
                     .Pressed([this](QAbstractButton*) { btDeleteClick(); })}),
        }),
        Section(u"Part I - Contributors"_s, {
            Row(u"(b) Kind of name:"_s, {Combo(u"cmBusType"_s, kDonor + u"TypeOfName"_s, {}).To(&cmBusType)}),
            Row(u"(b) Name:"_s, {Edit(u"SEdit26"_s, kDonor + u"Name"_s).Length(kDonorNameLength).Exit(listExit)}),
            Row(u"(b) Address:"_s, {Edit(u"SEdit28"_s, kDonor + u"Addr1"_s).Length(29)}),
            Row(u"(b) City:"_s, {Edit(u"SEdit1"_s, kDonor + u"City"_s).Length(22)}),
            Row(u"(b) State:"_s, {StateCombo(u"cmState"_s, kDonor + u"State"_s).To(&cmState)}),
            Row(u"(b) ZIP + 4:"_s, {Edit(u"SEdit7"_s, kDonor + u"Zip"_s).Mask(u"99999-9999"_s).Exit(GenInfo::CheckZip),
                                   Speed(u"sbForeign"_s, u"Foreign address"_s).To(&sbForeign)
                                       .Pressed([this](QAbstractButton*) { sbForeignClick(); })}),
            Row(u"(c) Total contributions"_s,
                {Amount(u"SEdit23"_s, kDonor + u"Cont"_s).Chars(11)
                     .Exit(NotNegative(u"(c) Total contributions"_s))}),
            Row(u"(d) Type of contribution"_s,
                {Combo(u"cmType"_s, kDonor + u"Type"_s, {u"Person"_s, u"Payroll"_s, u"NonCash"_s}).To(&cmType)}),
        }),
        Section(u"Part II - Noncash Property"_s, {
            Row(u"(b) Description of noncash property given"_s, {Edit(u"SEdit2"_s, kDonor + u"Desc1"_s).Length(164)}),
            Row(u"(c) FMV (or estimate)"_s,
                {Amount(u"SEdit4"_s, kDonor + u"FMV"_s).Chars(11)
                     .Exit(NotNegative(u"(c) FMV (or estimate)"_s, listExit))}),
            Row(u"(d) Date received"_s, {Date(u"SEdit5"_s, kDonor + u"Date"_s)
                                             .Exit([this](TSEdit* e) { SEdit5Exit(e); })}),
        }),
        Section(u"Part III - Exclusively religious, charitable, etc., contributions"_s, {
            Row(u"(b) Purpose of gift"_s, {Edit(u"SEdit6"_s, kDonor + u"Purpose1"_s).Length(100)}),
            Row(u"(c) Use of gift"_s, {Edit(u"SEdit10"_s, kDonor + u"Use1"_s).Length(100)}),
            Row(u"(d) Description of how gift is held"_s, {Edit(u"SEdit14"_s, kDonor + u"Held1"_s).Length(100)}),
            Row(u"(e) Transferee's kind of name:"_s,
                {Combo(u"cmBusName"_s, kDonor + u"TransfereeType"_s, {BUS_NAME(), PERSON_NAME()}).To(&cmBusName)}),
            Row(u"(e) Transferee's name:"_s, {Edit(u"SEdit18"_s, kDonor + u"Transferee1"_s).Length(70)}),
            Row(u"(e) Transferee's address:"_s, {Edit(u"SEdit19"_s, kDonor + u"TransfereeAddr"_s).Length(65)}),
            Row(u"(e) Transferee's city:"_s, {Edit(u"SEdit20"_s, kDonor + u"TransfereeCity"_s).Length(22)}),
            Row(u"(e) Transferee's state:"_s, {StateCombo(u"cmState2"_s, kDonor + u"TransfereeState"_s).To(&cmState2)}),
            Row(u"(e) Transferee's ZIP + 4:"_s,
                {Edit(u"SEdit3"_s, kDonor + u"TransfereeZip"_s).Mask(u"99999-9999"_s).Exit(GenInfo::CheckZip),
                 Speed(u"sbForeign2"_s, u"Foreign address"_s).To(&sbForeign2)
                     .Pressed([this](QAbstractButton*) { sbForeign2Click(); })}),
            Row(u"(e) Relationship of transferor to transferee"_s,
                {Edit(u"SEdit22"_s, kDonor + u"Relation1"_s).Length(120)}),
        }),
    }));
    SEdit30 = FindControl<TSEdit>(this, u"SEdit30"_s);
    SEdit29 = FindControl<TSEdit>(this, u"SEdit29"_s);
    // The instruction texts are long sentences, so they wrap instead of being cut off.
    lbRequired->setWordWrap(true);
    lbRequired2->setWordWrap(true);

    // A pick writes the row before the change handler runs; the close of the
    // list comes first, so the name kind is judged again once it is written.
    cmBusType->OnCloseUp = [this](TQoComboBox*) { cmBusTypeCloseUp(); };
    cmBusType->OnChange = [this](TQoComboBox*) { cmBusTypeCloseUp(); };
    // A pick, a change or a key press in the state combo re-decides whether the foreign address
    // button or the ZIP edit takes the entry.
    cmState->OnCloseUp = [this](TQoComboBox*) { cmStateCloseUp(); };
    cmState->OnChange = [this](TQoComboBox*) { cmStateCloseUp(); };
    cmState->OnKeyPress = [this](TQoComboBox*, QKeyEvent*) { cmStateCloseUp(); };
    // The transferee's state combo works the same way for its own button and ZIP edit.
    cmState2->OnCloseUp = [this](TQoComboBox*) { cmState2CloseUp(); };
    cmState2->OnChange = [this](TQoComboBox*) { cmState2CloseUp(); };
    cmState2->OnKeyPress = [this](TQoComboBox*, QKeyEvent*) { cmState2CloseUp(); };
}

void TFm990SchB_10::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

// Null when the Schedule B module is absent; SelectedRow and the handlers check for it before use.
TCalcSchedule* TFm990SchB_10::Donors() const { return Dm990SchB ? Dm990SchB->soSchBDonors : nullptr; }

// Finds a descendant widget by object name, giving null when none has that name.
QWidget* TFm990SchB_10::Named(QStringView name) const { return findChild<QWidget*>(name.toString()); }

int TFm990SchB_10::SelectedRow() const
{
    const TCalcSchedule* donors = Donors();
    const int row = ls->currentRow();
    // Gives -1 unless a schedule exists and the list row is inside both the schedule and the list.
    // For example, list row 3 with a three-row schedule gives -1.
    return donors && row >= 0 && row < donors->RowCount() && row < ls->count() ? row : -1;
}

QString TFm990SchB_10::RowText(int row, QStringView field) const
{
    // Callers pass SelectedRow, so a row of 0 or more implies the schedule exists; -1 yields an
    // empty string.
    return row >= 0 ? Donors()->GetSchItem(row, field)->Text() : QString();
}

void TFm990SchB_10::PageTurn(QObject*)
{
    // The year label stays as it was when no tax interface is present.
    if (TaxApi)
        lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    const QString status = ExemptStatus();
    const bool c3 = status == u"501(c)(3)";
    const bool socialClub = SocialClubKind(status);
    // An answer to a rule the organization is not under would put that rule
    // on the schedule; it goes with the status that allowed it.
    if (Dm990SchB && !c3)
        Dm990SchB->ceBrbSpec1->SetText(QString());
    if (Dm990SchB && !socialClub) {
        Dm990SchB->ceBrbSpec2->SetText(QString());
        Dm990SchB->ceBrbSpec3->SetText(QString());
    }
    // The first special rule takes answers only for a 501(c)(3) status, the other two only for a
    // social club kind.
    EnableControls({rbSpec1Y, rbSpec1N}, c3);
    EnableControls({rbSpec2Y, rbSpec2N, rbSpec3Y, rbSpec3N}, socialClub);

    QStringList kinds{BUS_NAME(), PERSON_NAME(), u"Nm & Addr N/A"_s, u"Pd. 527(j)(1)"_s};
    // The Anonymous kind is offered only to a 501(c)(3), a 527 status or a 4947 organization.
    if (c3 || status == u"527" || (DmNClc && DmNClc->Is4947()))
        kinds << u"Anonymous"_s;
    cmBusType->SetItems(kinds);

    // The flags are set before the selection because SelectListItem ends in lsClick, which enables
    // fields from them.
    FillListBox();
    SetBoolValues();
    SelectListItem();
    ForceUpdate();
    // Runs last, after ForceUpdate has shown the elements whose answers it reads.
    EnableRuleAmounts();
}

void TFm990SchB_10::Recalculate(QObject*)
{
    // The whole return is recalculated before the enablement is judged again from the new values.
    if (DmNClc)
        DmNClc->RecalcAll();
    // The amounts stay as typed under a rule answered No: they are read only
    // under a Yes, and come back with it.
    EnableRuleAmounts();
    EnableEdits();
}

void TFm990SchB_10::EnableRuleAmounts()
{
    // Each amount is enabled only while its rule holds Yes, and stays disabled when the module is
    // absent.
    EnableControl(SEdit30, Dm990SchB && Dm990SchB->ceBrbSpec2->AsBoolean());
    EnableControl(SEdit29, Dm990SchB && Dm990SchB->ceBrbSpec3->AsBoolean());
}

// Every rule click lands here: the flags change first and then the fields follow them.
void TFm990SchB_10::rbGenYClick()
{
    SetBoolValues();
    EnableEdits();
}

void TFm990SchB_10::SetBoolValues()
{
    // Takes a pointer to a rule member and gives false when the module is absent, so with no
    // module every test fails and all flags go off.
    const auto yes = [](TCalcElement* TDm990SchB::*rule) { return Dm990SchB && (Dm990SchB->*rule)->AsBoolean(); };
    // The form's thresholds: $5,000 under the general rule, the greater of
    // $5,000 or 2% of line 1h under the first special rule (a list made to
    // $1,000 would name contributors the IRS does not ask for).
    const QString partsIandII = u"List in Parts I and II contributors of $5,000 or more for the year."_s;
    const QString noPartIII = u"Part III is not applicable."_s;
    // The rules are tested in priority order, first special rule, then the second, then the
    // general rule. The third special rule never sets a flag here.
    if (yes(&TDm990SchB::ceBrbSpec1)) {
        lbRequired->setText(
            u"List in Parts I and II contributors of the greater of $5,000 or 2% of Form 990, line 1h, for the "
            u"year."_s);
        lbRequired2->setText(noPartIII);
        BoolI = BoolII = true;
        BoolIII = false;
    } else if (yes(&TDm990SchB::ceBrbSpec2)) {
        lbRequired->setText(rbGenY->isChecked() ? partsIandII : QString());
        lbRequired2->setText(u"List in Parts I, II and III contributors of amounts exclusively for religious, "
                             u"charitable, etc., purposes."_s);
        BoolI = BoolII = BoolIII = true;
    } else if (yes(&TDm990SchB::ceBrbGen)) {
        lbRequired->setText(partsIandII);
        lbRequired2->setText(noPartIII);
        BoolI = BoolII = true;
        BoolIII = false;
    } else {
        // With no rule answered Yes all flags are off, so Add and every row control are disabled.
        lbRequired->setText(QString());
        lbRequired2->setText(u"Schedule B is not required."_s);
        BoolI = BoolII = BoolIII = false;
    }
}

void TFm990SchB_10::EnableEdits()
{
    const int row = SelectedRow();
    EnableControl(btAdd, BoolI);
    // With no selected row every row edit is cleared and both state combos are emptied, so nothing
    // from an earlier row stays on view while the row controls are disabled.
    if (row < 0) {
        for (const char16_t* name : kRowEdits)
            if (auto* edit = findChild<TSEdit*>(QString::fromUtf16(name)))
                edit->clear();
        cmState->setCurrentIndex(-1);
        cmState2->setCurrentIndex(-1);
        for (const char16_t* name : kRowControls)
            EnableControl(Named(name), false);
        return;
    }
    for (QWidget* control : {static_cast<QWidget*>(cmBusType), Named(u"SEdit23"), static_cast<QWidget*>(cmType)})
        EnableControl(control, BoolI);
    const QString kind = RowText(row, u"TypeOfName");
    // Name and address are open only when the kind combo is enabled and the row's kind is a
    // business or person name; a row marked Anonymous keeps them closed.
    const bool named = cmBusType->isEnabled() && (kind == BUS_NAME() || kind == PERSON_NAME());
    for (const char16_t* name : kNameAndAddress)
        EnableControl(Named(name), named);
    // Must come after the name and address enabling, since ShowForeignCountry reads whether
    // cmState is enabled.
    ShowForeignCountry(RowText(row, u"State") == kForeign);
    EnableControl(btDelete, BoolI);

    // Part II opens only for a row whose type is NonCash while BoolII is on.
    const bool nonCash = BoolII && RowText(row, u"Type") == u"NonCash";
    for (const char16_t* name : kPartII)
        EnableControl(Named(name), nonCash);

    // Part III needs BoolIII, a social club kind and a contribution of at least 1000. For example,
    // 1000 opens it and 999.99 does not.
    const bool partIII = BoolIII && Donors()->GetSchItem(row, u"Cont")->AsAmount() >= 1000 &&
                         SocialClubKind(ExemptStatus());
    for (const char16_t* name : kPartIII)
        EnableControl(Named(name), partIII);
    ShowForeignCountry2(RowText(row, u"TransfereeState") == kForeign);
}

void TFm990SchB_10::ShowForeignCountry(bool foreign)
{
    // The foreign address button is shown and enabled only for a foreign state in an enabled
    // combo, and the ZIP edit only for a domestic one. A disabled state combo turns both off.
    ControlVisible(sbForeign, foreign && cmState->isEnabled());
    EnableControl(sbForeign, foreign && cmState->isEnabled());
    EnableControl(Named(u"SEdit7"), !foreign && cmState->isEnabled());
}

void TFm990SchB_10::ShowForeignCountry2(bool foreign)
{
    // Same rule for the transferee's combo, button and ZIP edit.
    ControlVisible(sbForeign2, foreign && cmState2->isEnabled());
    EnableControl(sbForeign2, foreign && cmState2->isEnabled());
    EnableControl(Named(u"SEdit3"), !foreign && cmState2->isEnabled());
}

// A contributor's list line is its name, so a new row shows an empty line until the name is typed.
QString TFm990SchB_10::GetListEntry(int row) const { return RowText(row, u"Name"); }

void TFm990SchB_10::FillListBox()
{
    QStringList lines;
    // One line per schedule row in row order, so a list index equals a schedule row; with no
    // schedule the list ends empty.
    for (int row = 0; Donors() && row < Donors()->RowCount(); ++row)
        lines << GetListEntry(row);
    ls->SetLines(lines);
}

void TFm990SchB_10::SelectListItem()
{
    TCalcSchedule* donors = Donors();
    // A valid current row in the schedule drives the list. Otherwise the current row is reset to 0
    // and the first line is selected only if a row exists.
    if (donors && donors->Current() >= 0 && donors->Current() < donors->RowCount()) {
        if (ls->currentRow() != donors->Current())
            ls->setCurrentRow(donors->Current());
    } else if (donors) {
        donors->SetCurrent(0);
        if (donors->RowCount() > 0)
            ls->setCurrentRow(0);
    }
    // Runs even when nothing is selected, so the fields are cleared and disabled.
    lsClick();
}

void TFm990SchB_10::UpdateListItem()
{
    // Rewrites only the selected line, and only when its text differs from the row's name.
    if (const int row = SelectedRow(); row >= 0 && ls->item(row)->text() != GetListEntry(row))
        ls->item(row)->setText(GetListEntry(row));
}

void TFm990SchB_10::lsClick()
{
    // Enablement is set before the early return so an empty selection still clears and disables
    // the row fields.
    EnableEdits();
    const int row = SelectedRow();
    if (row < 0)
        return;
    // The controls let go of the old row before the current row moves, then bind again so they
    // show the selected contributor.
    ReleaseCalcLayer();
    Donors()->SetCurrent(row);
    SetupCalcLayer();
}

void TFm990SchB_10::btAddClick()
{
    TCalcSchedule* donors = Donors();
    if (!donors)
        return;
    // The count before AddRow is the list index of the new row, which is appended last.
    const int n = donors->RowCount();
    // The name starts empty: what the preparer types first is the name.
    const int row = donors->AddRow();
    // The second kind in each list becomes the default, which is the person name for both combos;
    // value gives an empty string if a list is shorter.
    donors->GetSchItem(row, u"TypeOfName")->SetText(cmBusType->Items().value(1));
    donors->GetSchItem(row, u"Type")->SetText(u"Person"_s);
    donors->GetSchItem(row, u"TransfereeType")->SetText(cmBusName->Items().value(1));
    ls->addItem(GetListEntry(row));
    // Selecting the new line and calling lsClick makes it the current row and opens its fields
    // before the name edit takes focus.
    ls->setCurrentRow(n);
    lsClick();
    SetFocusControl(u"SEdit26"_s);
}

void TFm990SchB_10::btDeleteClick()
{
    const int row = SelectedRow();
    if (row < 0) {
        ShowInformation(u"No item selected"_s);
        return;
    }
    const QString name = GetListEntry(row);
    // Nothing is deleted unless the preparer confirms.
    if (!Confirm(u"Delete the contributor \"%1\" and all its entries?"_s.arg(name)))
        return;
    // The controls let go of the row before it goes.
    ReleaseCalcLayer();
    Donors()->DeleteRecord(row);
    delete ls->takeItem(row);
    // The same index stays selected, or the last line when the deleted row was last. For example,
    // deleting row 4 of 5 leaves 4 lines and selects row 3.
    if (ls->count() > 0)
        ls->setCurrentRow(std::min(row, ls->count() - 1));
    // The schedule's current row follows the new selection before the controls bind again.
    if (const int next = SelectedRow(); next >= 0)
        Donors()->SetCurrent(next);
    SetupCalcLayer();
    lsClick();
    // Totals drawn from the deleted row are recomputed.
    RaiseRecalculate(this);
}

void TFm990SchB_10::edUpdateListExit(TSEdit*) { UpdateListItem(); }

void TFm990SchB_10::cmBusTypeCloseUp() { EnableEdits(); }

void TFm990SchB_10::cmStateCloseUp() { ShowForeignCountry(Foreign(cmState)); }

void TFm990SchB_10::cmState2CloseUp() { ShowForeignCountry2(Foreign(cmState2)); }

void TFm990SchB_10::sbForeignClick()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    TCalcSchedule* donors = Donors();
    // The dialog edits the selected row's city, province, country and foreign postal code;
    // ForceUpdate then shows the new values.
    GetForeignAddress(donors->GetSchItem(row, u"City"), donors->GetSchItem(row, u"Province"),
                      donors->GetSchItem(row, u"Country"), donors->GetSchItem(row, u"ForZip"), this);
    ForceUpdate();
}

void TFm990SchB_10::sbForeign2Click()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    TCalcSchedule* donors = Donors();
    // Same dialog for the transferee's city, province, country and foreign postal code.
    GetForeignAddress(donors->GetSchItem(row, u"TransfereeCity"), donors->GetSchItem(row, u"TransfereeProvince"),
                      donors->GetSchItem(row, u"TransfereeCountry"), donors->GetSchItem(row, u"TransfereeForZip"),
                      this);
    ForceUpdate();
}

void TFm990SchB_10::SEdit5Exit(TSEdit* edit)
{
    // An invalid date keeps focus in the edit and throws EInvalidEntry, so the preparer cannot
    // leave the field with it.
    if (!edit->ValidDate()) {
        edit->ResumeFocus();
        throw EInvalidEntry(u"Invalid date - Try again"_s);
    }
}
