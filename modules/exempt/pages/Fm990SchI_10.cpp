#include "modules/exempt/pages/Fm990SchI_10.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/GenInfoCommon.h"
#include "modules/exempt/pages/SchUpdater.h"
#include "modules/exempt/schedules/Dm990SchICalc.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const TVelmoClass RegisteredFm990SchI_10(u"TFm990SchI_10", [](QWidget* parent) -> QWidget* { return new TFm990SchI_10(parent); });

// Prefix of every grant column path; the updater binds these paths to the selected row.
const QString kSchIGrant = u"Dm990SchI.soSchIGrants."_s;
const QString kSchIGroup = u"SchI"_s;
// Used both as the name edit's length and to cut the name in SEdit1Exit.
constexpr int kGranteeNameLength = 35;

}  // namespace

TFm990SchI_10::TFm990SchI_10(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990SchI_10"_s);
    setWindowTitle(u"TFm990SchI_10"_s);
    HelpContext = 137;
    InsContext = 9038;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // Three boxes in one group write Government, Organization or Individual to SourceCbox; a click
    // runs SEdit1Exit so the list line follows the new recipient kind.
    const auto recipient = [this](const QString& name, const QString& value, const QString& caption) {
        return Check(name, kSchIGrant + u"SourceCbox"_s, caption).Checked(value).Group(u"SourceCbox"_s).Click([this](TQoCheckBox*) {
            SEdit1Exit();
        });
    };
    // Exit handler for every edit whose value appears in the list line: the name, the type of
    // grant and both amounts.
    const auto feedsLine = [this](TSEdit*) { SEdit1Exit(); };

    BuildPage(this, QuestionsAbove(Page(u"Schedule I (Form 990)"_s, {
        Section(u"Grants and Other Assistance to Organizations, Governments, and Individuals in the United States"_s, {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Row(u"If the organization meets the requirements but is not required to complete Schedule I, explain "
                u"why in Part IV"_s,
                {Edit(u"SEdit25"_s).Display().Chars(8).To(&SEdit25).Detail(u"sb1"_s).EnterDetail([this](TSEdit*) {
                    sb1Click();
                })}),
        }),
        Section(u"Part I  General Information on Grants and Assistance"_s, {
            Row(u"1  Does the organization maintain records to substantiate the amount of the grants or assistance, "
                u"the grantees' eligibility for the grants or assistance, and the selection criteria used to award "
                u"the grants or assistance?"_s,
                YesNo(u"QoCheckBox12"_s, u"QoCheckBox13"_s, u"Dm990SchI.ceSchIRecYN"_s)),
            Row(u"2  Describe in Part IV the organization's procedures for monitoring the use of grant funds in the "
                u"United States."_s,
                {Edit(u"SEdit8"_s).Display().Chars(8).To(&SEdit8).Detail(u"sb2"_s).EnterDetail([this](TSEdit*) {
                    sb2Click();
                })}),
        }),
        Section(u"Parts II and III  Grants and Other Assistance to Domestic Organizations, Domestic Governments, and "
                u"Domestic Individuals"_s, {
            Note(u"Information regarding Parts 2 and 3 can be entered below."_s),
            Note(u"Some input fields are disabled if they do not apply to certain grants."_s),
            Row({List(u"ls"_s, {42, 70}).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
            Row({Button(u"bbAdd"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddClick(); }),
                 Button(u"bbDelete"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteClick(); })}),
            Row(u"Recipient:"_s, {recipient(u"QoCheckBox2"_s, u"Government"_s, u"Governments in the U.S."_s).To(&QoCheckBox2),
                                  recipient(u"QoCheckBox3"_s, u"Organization"_s, u"Organizations in the U.S."_s).To(&QoCheckBox3),
                                  recipient(u"QoCheckBox4"_s, u"Individual"_s, u"Individuals in the U.S."_s).To(&QoCheckBox4)}),
            // The kind of name is seldom changed: Tab goes from the name to the address.
            Row(u"Name"_s,
                {Edit(u"SEdit1"_s, kSchIGrant + u"NameTypeGrant"_s).Length(kGranteeNameLength).To(&SEdit1).Exit(feedsLine),
                 Combo(u"cmBusName2"_s, kSchIGrant + u"BusOrIndiv"_s, {BUS_NAME(), PERSON_NAME()}).NoTab()}),
            Row(u"Address"_s, {Edit(u"SEdit2"_s, kSchIGrant + u"Address1"_s).Length(35)}),
            Row(u"City"_s, {Edit(u"SEdit4"_s, kSchIGrant + u"City"_s).Length(22)}),
            Row(u"State"_s, {StateCombo(u"cmState"_s, kSchIGrant + u"State"_s)}),
            Row(u"Zip Code"_s, {Edit(u"SEdit5"_s, kSchIGrant + u"Zip"_s).Mask(u"99999-9999"_s).Exit([](TSEdit* edit) {
                     GenInfo::CheckZip(edit);
                 })}),
            Row(u"EIN"_s, {Edit(u"SEdit6"_s, kSchIGrant + u"EINRcip"_s).Mask(u"99-9999999"_s).Exit([](TSEdit* edit) {
                     // A value that doesn't match the EIN mask ends the exit handler with Abort.
                     if (!MaskMatches(edit, u"EIN"_s))
                         Abort();
                 })}),
            Row(u"IRC section if applicable"_s,
                {Combo(u"QoComboBox1"_s, kSchIGrant + u"IRCcode"_s, GenInfo::ExemptStatusItems(true)).Mapped()}),
            Row(u"Type of grant or assistance"_s,
                {Edit(u"SEdit3"_s, kSchIGrant + u"NameTypeGrant"_s).Length(45).To(&SEdit3).Exit(feedsLine)}),
            Row(u"Number of recipients"_s, {Edit(u"SEdit7"_s, kSchIGrant + u"NumRecips"_s).Type(ftOrdinal).Length(9)}),
            Row(u"Amount of cash grant"_s, {Amount(u"SEdit15"_s, kSchIGrant + u"AmtCash"_s).Chars(12).Exit(feedsLine)}),
            Row(u"Amount of non-cash assistance"_s,
                {Amount(u"SEdit16"_s, kSchIGrant + u"AmtNonCash"_s).Chars(12).Exit(feedsLine)}),
            Row(u"Method of valuation (book, FMV, appraisal, other)"_s,
                {Edit(u"SEdit17"_s, kSchIGrant + u"MethValuate"_s).Length(15)}),
            Row(u"Description of non-cash assistance"_s,
                {Edit(u"SEdit18"_s, kSchIGrant + u"DescNonCash"_s).Length(70)}),
            Row(u"Purpose of grant or assistance"_s, {Edit(u"SEdit19"_s, kSchIGrant + u"PurpOfGrant"_s).Length(200)}),
        }),
    })));
    // Looked up after BuildPage because the button is made by the page definition.
    bbDelete = FindControl<QAbstractButton>(this, u"bbDelete"_s);
    // Every per-grant input, handed to the updater with each new section.
    FInputs = FindControls(this, {u"QoCheckBox2", u"QoCheckBox3", u"QoCheckBox4", u"SEdit1", u"cmBusName2", u"SEdit2",
                           u"SEdit4", u"cmState", u"SEdit5", u"SEdit6", u"QoComboBox1", u"SEdit7", u"SEdit15",
                           u"SEdit16", u"SEdit17", u"SEdit18", u"SEdit19"});
    // The three groups EnableLSedits switches: organization or government only, individual only,
    // and either.
    FOrgOnly = FindControls(this, {u"cmBusName2", u"SEdit1", u"SEdit2", u"SEdit4", u"cmState", u"SEdit5", u"SEdit6",
                            u"QoComboBox1", u"SEdit19"});
    FIndivOnly = FindControls(this, {u"SEdit3", u"SEdit7"});
    FEither = FindControls(this, {u"SEdit15", u"SEdit16", u"SEdit17", u"SEdit18"});
}

TFm990SchI_10::~TFm990SchI_10() = default;

void TFm990SchI_10::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm990SchI_10::PageTurn(QObject* sender)
{
    lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    // Row -1 of the notes table; a non-empty explanation under a key shows the matching indicator
    // as attached.
    TProgramNote notes(DmFed->soNotes, -1);
    UpdateAttached(!notes.GetExplanation(TDm990SchI::NotRequiredKey).isEmpty(), SEdit25);
    UpdateAttached(!notes.GetExplanation(TDm990SchI::ProceduresKey).isEmpty(), SEdit8);
    // A new updater is made on every turn and dropped when the page is left, so it is bound to the
    // current table and list.
    FScheduleUpdater = std::make_unique<TScheduleUpdater>(this);
    // The list line shows the name left-aligned, then the two amounts 8 wide. The three columns
    // and the three edits pair up in order.
    FScheduleUpdater->AddSection(u"A"_s, Dm990SchI->soSchIGrants, ls, u"%-s\t%8s\t%8s"_s,
                                 {u"NameTypeGrant"_s, u"AmtCash"_s, u"AmtNonCash"_s},
                                 {SEdit1, FindControl<TSEdit>(this, u"SEdit15"_s),
                                  FindControl<TSEdit>(this, u"SEdit16"_s)},
                                 FInputs);
    FScheduleUpdater->InitializeScreen();
    TPageForm::PageTurn(sender);
}

void TFm990SchI_10::PageTurning(QObject*, QObject*)
{
    // Dropped before the recalculation, so no list handler acts on the table while the page is not
    // shown.
    FScheduleUpdater.reset();
    DmNClc->CalculateAllSchedules(nullptr);
    DmNClc->RecalcAll();
}

void TFm990SchI_10::Recalculate(QObject*)
{
    // An entry on a grant can move the return's figures and print list at
    // once, not only when the page is left.
    DmNClc->RecalcAll();
    EnableLSedits();
    // Delete is enabled only while the list has a line.
    EnableControl(bbDelete, ls->count() > 0);
}

void TFm990SchI_10::SetSection(const QString& key)
{
    // A no-op while no updater exists.
    if (FScheduleUpdater)
        FScheduleUpdater->SetSection(key);
}

void TFm990SchI_10::bbAddClick()
{
    if (!FScheduleUpdater)
        return;
    SetSection(u"A"_s);
    FScheduleUpdater->AddBlankItemToList();
    TCalcSchedule* grants = Dm990SchI->soSchIGrants;
    // The blank item is appended, so the new grant is the last row.
    const int row = grants->RowCount() - 1;
    // The name starts empty: what the preparer types first is the name.
    grants->GetSchItem(row, u"BusOrIndiv")->SetText(BUS_NAME());
    // ForceUpdate shows the new row's values, and Recalculate sets the enabled edits and the
    // Delete button for it.
    ForceUpdate();
    Recalculate(this);
}

void TFm990SchI_10::bbDeleteClick()
{
    if (!FScheduleUpdater)
        return;
    SetSection(u"A"_s);
    // A grant goes with all it holds: one click alone never takes it.
    const int line = ls->currentRow();
    if (line >= 0 && ls->currentItem() && ls->currentItem()->isSelected()) {
        const QString name = Dm990SchI->Cell(line, u"NameTypeGrant").trimmed();
        if (!Confirm(name.isEmpty() ? u"Delete this grant?"_s : u"Delete the grant \"%1\"?"_s.arg(name)))
            return;
    }
    FScheduleUpdater->DeleteItemFromList();
}

void TFm990SchI_10::lsClick()
{
    // Loads the selected grant into the edits, then enables the groups its recipient kind allows.
    if (!FScheduleUpdater)
        return;
    SetSection(u"A"_s);
    FScheduleUpdater->UpdateEdits();
    EnableLSedits();
}

bool TFm990SchI_10::Answered(const TQoCheckBox* box) const
{
    // Read from the row, not the box: a click raises the recalculation
    // before the box shows its new state, and with no grant the boxes show
    // nothing at all.
    const TCalcSchedule* grants = Dm990SchI->soSchIGrants;
    // With no grant, or a box not bound to an element, the answer counts as not given.
    if (grants->RowCount() == 0 || !box->Calc())
        return false;
    return TQoCheckBox::SameAnswer(box->Calc()->Text(), box->CheckedValue);
}

void TFm990SchI_10::SEdit1Exit()
{
    // Organizations and governments take the text of SEdit1, cut to 35 characters, so a
    // 40-character name keeps its first 35. Individuals take SEdit3. With no recipient chosen
    // nothing is written.
    if (Answered(QoCheckBox2) || Answered(QoCheckBox3)) {
        if (ICalcElement* name = SEdit1->Calc())
            name->SetText(strLeft(SEdit1->text(), kGranteeNameLength));
    } else if (Answered(QoCheckBox4)) {
        if (ICalcElement* type = SEdit3->Calc())
            type->SetText(SEdit3->text());
    }
    // Both edits show the one field: the line is built from the name edit.
    SEdit1->UpdateFromElement();
    SEdit3->UpdateFromElement();
    // The list line is rebuilt only while an updater exists.
    if (FScheduleUpdater) {
        SetSection(u"A"_s);
        FScheduleUpdater->UpdateListItem();
    }
}

void TFm990SchI_10::EnableLSedits()
{
    // With no grant or no recipient chosen, all three groups are disabled.
    const bool orgOrGov = Answered(QoCheckBox2) || Answered(QoCheckBox3);
    const bool individual = Answered(QoCheckBox4);
    for (QWidget* control : FOrgOnly)
        EnableControl(control, orgOrGov);
    for (QWidget* control : FIndivOnly)
        EnableControl(control, individual);
    for (QWidget* control : FEither)
        EnableControl(control, orgOrGov || individual);
}

void TFm990SchI_10::sb1Click()
{
    EditNote(u"Explain why Schedule I is not required"_s, TDm990SchI::NotRequiredKey, SEdit25);
}

void TFm990SchI_10::sb2Click()
{
    EditNote(u"Describe grant monitoring procedures and any other additional information."_s,
             TDm990SchI::ProceduresKey, SEdit8);
}

// Opens the note editor on the federal notes table for the SchI group and key, which is where
// PageTurn looks to set the indicator.
void TFm990SchI_10::EditNote(const QString& title, const QString& key, TSEdit* indicator)
{
    TExplanation editor(title, this);
    editor.SetNotesTable(DmFed->soNotes);
    editor.AddThisNoteRecord(kSchIGroup, key, QString());
    editor.ShowOne(indicator);
}
