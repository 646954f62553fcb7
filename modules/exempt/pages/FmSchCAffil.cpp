/*
 * Shows the affiliated group members of Schedule C Part II-A from Dm990SchC->soSchCAffil, with the
 * selected member's fields bound to kAffilRow plus a field name. PageTurn creates a
 * TScheduleUpdater and PageTurning destroys it, so the list and the fields are kept in step only
 * during a visit. SetupSecA configures the updater's section "A". Add, Delete, list clicks and the
 * name's exit each run one updater step through OnSectionA, which does nothing once the updater is
 * gone. Exits from the entered figures raise a recalculation, which runs CalcSchCpart2. The state
 * "OC" means foreign: it shows the foreign-address button and closes the ZIP edit.
 */
#include "modules/exempt/pages/FmSchCAffil.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/GenInfoCommon.h"
#include "modules/exempt/pages/SchCPages.h"
#include "modules/exempt/pages/SchUpdater.h"
#include "modules/exempt/schedules/Dm990SchCCalc.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers the page under "TFmSchCAffil" with a factory that creates it under the given parent.
const TVelmoClass RegisteredFmSchCAffil(u"TFmSchCAffil", [](QWidget* parent) -> QWidget* { return new TFmSchCAffil(parent); });

const QString kAffilRow = u"Dm990SchC.soSchCAffil."_s;
const QString kAffilSectionA = u"A"_s;

// Makes an amount bound to a member field; computed figures become display-only, so only
// grassroots, direct and other exempt expenditures take entries.
TControlDef AffilFigure(const QString& name, const QString& field, bool computed)
{
    TControlDef control = Amount(name, kAffilRow + field);
    if (computed)
        control.Display();
    return control;
}

// A member's inputs in the order the binder enables and clears them.
const QStringList InputsA = {u"edName"_s, u"edEIN"_s,   u"edAddr"_s,  u"edCity"_s,  u"cmState"_s, u"sbForeign"_s,
                             u"edZip"_s,  u"cbSec501"_s, u"SEdit6"_s,  u"SEdit8"_s,  u"SEdit9"_s,  u"SEdit10"_s,
                             u"SEdit11"_s, u"SEdit12"_s, u"SEdit13"_s, u"SEdit15"_s, u"SEdit14"_s, u"SEdit7"_s};

}  // namespace

TFmSchCAffil::TFmSchCAffil(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFmSchCAffil"_s);
    setWindowTitle(u"Schedule C - Affiliated group"_s);
    InsContext = 0;
    // Exits from the three entered figures raise a recalculation, so that the computed lines below
    // follow each entry.
    const auto entered = [this](TSEdit*) { RaiseRecalculate(this); };

    BuildPage(this, Page(u"Schedule C, Part II-A    Affiliated Group Members"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Row({List(u"ls"_s, {60}).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
            Row({Button(u"bbAdd"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddClick(); }),
                 Button(u"bbDelete"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteClick(); })}),
        }),
        Section(u"Affiliate"_s, {
            Row(u"Affiliate"_s,
                {Edit(u"edName"_s, kAffilRow + u"Name"_s).Length(35).Exit([this](TSEdit*) { edNameExit(); })}),
            Row(u"EIN:"_s, {Edit(u"edEIN"_s, kAffilRow + u"FEIN"_s).Mask(u"99-9999999"_s).Exit([](TSEdit* e) {
                // The preparer is told the EIN is not complete; the row keeps the one it had.
                if (!MaskMatches(e, u"EIN"_s))
                    throw EAbort();
            })}),
            Row(u"Address"_s, {Edit(u"edAddr"_s, kAffilRow + u"Address"_s).Length(35)}),
            Row(u"City"_s, {Edit(u"edCity"_s, kAffilRow + u"City"_s).Length(27)}),
            Row(u"State"_s, {StateCombo(u"cmState"_s, kAffilRow + u"State"_s).To(&cmState).Change([this](TQoComboBox*) {
                                 // A change of state updates the button and the ZIP edit at once,
                                 // without waiting for the updater.
                                 ShowForeignCountry(Foreign());
                             }),
                             Speed(u"sbForeign"_s, u"Foreign address"_s).Hidden().To(&sbForeign).Pressed(
                                 [this](QAbstractButton*) { GenInfo::Guarded(this, [this] { sbForeignClick(); }); })}),
            Row(u"Zip"_s, {Edit(u"edZip"_s, kAffilRow + u"Zip"_s).Mask(u"99999-9999"_s).To(&edZip).Exit([](TSEdit* e) {
                // A ZIP that GoodZip refuses aborts the exit, so focus stays in the edit.
                if (!GoodZip(e))
                    throw EAbort();
            })}),
            Row({Check(u"cbSec501"_s, kAffilRow + u"Sec501h"_s, u"Affiliate is making the section 501(h) election"_s)}),
            Row(u"1a Total grassroots lobbying expenditures"_s, {AffilFigure(u"SEdit6"_s, u"GrassRoots"_s, false).Exit(entered)}),
            Row(u" b Total direct lobbying expenditures"_s, {AffilFigure(u"SEdit8"_s, u"Direct"_s, false).Exit(entered)}),
            Row(u" c Total lobbying expenditures"_s, {AffilFigure(u"SEdit9"_s, u"TotalLobby"_s, true)}),
            // The affiliate's own: its Part IX is not the filing organization's.
            Row(u" d Other exempt purpose expenditures"_s, {AffilFigure(u"SEdit10"_s, u"Other"_s, false).Exit(entered)}),
            Row(u" e Total exempt purpose expenditures"_s, {AffilFigure(u"SEdit11"_s, u"PurposeExp"_s, true)}),
            Row(u" f Non-exempt expenditures"_s, {AffilFigure(u"SEdit12"_s, u"NonExAll"_s, true)}),
            Row(u" g Grassroots non-exempt (25%)"_s, {AffilFigure(u"SEdit13"_s, u"NonExGrass"_s, true)}),
            Row(u" h Excess/taxable grassroots expenditures"_s, {AffilFigure(u"SEdit15"_s, u"ExcessGrass"_s, true)}),
            Row(u" i Excess other taxable expenditures"_s, {AffilFigure(u"SEdit14"_s, u"ExcessOther"_s, true)}),
            Row(u"Total excess lobbying expenditures"_s, {AffilFigure(u"SEdit7"_s, u"Excess"_s, true)}),
        }),
    }));
}

// Defined here rather than in the header because the header only forward-declares
// TScheduleUpdater, and destroying the unique_ptr needs the complete type.
TFmSchCAffil::~TFmSchCAffil() = default;

// Records the key and makes it the updater's active section. Returning false tells OnSectionA to
// skip its step.
bool TFmSchCAffil::SetSection(const QString& key)
{
    // Clicks and exits can come after the page was left and the binder freed.
    if (!FScheduleUpdater)
        return false;
    FSection = key;
    FScheduleUpdater->SetSection(key);
    return true;
}

// Configures section "A" of the updater. Its table is null without Dm990SchC, and its list is ls
// with one plain-string column. The name edit rewrites the list line, and the InputsA controls,
// looked up in that order, open and close with the selection. Enabling passes through EnableSecA,
// and Delete is the section's delete button.
void TFmSchCAffil::SetupSecA(TScheduleListInput* section)
{
    section->so = Dm990SchC ? Dm990SchC->soSchCAffil : nullptr;
    section->ls = ls;
    section->SetListFormat(u"%-s"_s);
    section->SetEditsThatUpdateList({u"Name"_s}, {FindControl<TSEdit>(this, u"edName"_s)});
    QList<QWidget*> inputs;
    for (const QString& name : InputsA)
        inputs << FindControl<QWidget>(this, name);
    section->SetEditsAssociatedWithList(inputs);
    section->OnEnable = [this](QWidget* sender, bool enabled) { return EnableSecA(sender, enabled); };
    section->SetDeleteButton(FindControl<QWidget>(this, u"bbDelete"_s));
}

// Passes the updater's choice through unchanged when disabling, or for any control other than the
// foreign button and the ZIP. When enabling those two, it reapplies ShowForeignCountry and then
// opens the ZIP only for a domestic state. For example, a member in "OC" keeps the ZIP closed and
// shows the button, while one in "MD" opens the ZIP and hides the button. The button always gets
// true, but it stays hidden for a domestic member.
bool TFmSchCAffil::EnableSecA(QWidget* sender, bool enabled)
{
    if (!enabled || (sender != sbForeign && sender != edZip))
        return enabled;
    const bool foreign = Foreign();
    ShowForeignCountry(foreign);
    return sender == edZip ? !foreign : true;
}

// Returns false until the state combo exists.
bool TFmSchCAffil::Foreign() const { return cmState && cmState->Value() == u"OC"; }

void TFmSchCAffil::ShowForeignCountry(bool foreign)
{
    ControlVisible(sbForeign, foreign);
    EnableControl(edZip, !foreign);
}

// Each visit replaces any earlier updater with a new one. The section and InitializeScreen run
// only when the Schedule C module exists, and the base's page turn runs last.
void TFmSchCAffil::PageTurn(QObject* sender)
{
    lbYear->setText(QString::number(SchCPages::ReturnYear()));
    FScheduleUpdater = std::make_unique<TScheduleUpdater>(this);
    if (Dm990SchC) {
        FScheduleUpdater->AddListSection(kAffilSectionA, [this](TScheduleListInput* section) { SetupSecA(section); });
        // A jump to an affiliate made its row current: the list selects it.
        FScheduleUpdater->InitializeScreen();
    }
    TPageForm::PageTurn(sender);
}

// Dropping the updater makes SetSection return false, so late clicks and exits do nothing.
void TFmSchCAffil::PageTurning(QObject*, QObject*) { FScheduleUpdater.reset(); }

void TFmSchCAffil::Recalculate(QObject*)
{
    if (Dm990SchC)
        Dm990SchC->CalcSchCpart2();
}

// Calls the given updater member function, but only after section "A" is active.
void TFmSchCAffil::OnSectionA(void (TScheduleUpdater::*step)())
{
    if (SetSection(kAffilSectionA))
        (FScheduleUpdater.get()->*step)();
}

void TFmSchCAffil::bbAddClick() { OnSectionA(&TScheduleUpdater::AddItemToList); }

void TFmSchCAffil::bbDeleteClick() { OnSectionA(&TScheduleUpdater::DeleteItemFromList); }

void TFmSchCAffil::lsClick() { OnSectionA(&TScheduleUpdater::UpdateEdits); }

void TFmSchCAffil::edNameExit() { OnSectionA(&TScheduleUpdater::UpdateListItem); }

// Needs the table, the updater, a selected list line and a current row within the table. It passes
// that row's City, Province, Country and ForZip items to the foreign-address dialog.
void TFmSchCAffil::sbForeignClick()
{
    TCalcSchedule* table = Dm990SchC ? Dm990SchC->soSchCAffil : nullptr;
    if (!table || !FScheduleUpdater || ls->currentRow() < 0)
        return;
    const int row = table->Current();
    if (row < 0 || row >= table->RowCount())
        return;
    GetForeignAddress(table->GetSchItem(row, u"City"_s), table->GetSchItem(row, u"Province"_s),
                      table->GetSchItem(row, u"Country"_s), table->GetSchItem(row, u"ForZip"_s), this);
    // The city may have changed in the dialog.
    ForceUpdate();
}
