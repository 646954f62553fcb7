#include "modules/exempt/pages/Fm990SchN_10.h"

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
#include "modules/exempt/schedules/Dm990SchNCalc.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the class name with a factory that builds the page on the parent it is given.
const TVelmoClass RegisteredFm990SchN_10(u"TFm990SchN_10", [](QWidget* parent) -> QWidget* { return new TFm990SchN_10(parent); });

// kAsset prefixes fields of the current soSchN row and kAnswer prefixes the schedule's single
// answers; for example, kAsset joined to Description gives Dm990SchN.soSchN.Description.
const QString kAsset = u"Dm990SchN.soSchN."_s;
const QString kAnswer = u"Dm990SchN."_s;

}  // namespace

TFm990SchN_10::TFm990SchN_10(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990SchN_10"_s);
    setWindowTitle(u"TFm990SchN_10"_s);
    HelpContext = 135;
    InsContext = 9039;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // Both disposition boxes write the same Disposition field of the current row, each with its
    // own checked value, in one shared group. Every click recalculates so the questions follow the
    // new disposition.
    const auto disposition = [this](const QString& name, const QString& value, const QString& caption) {
        return Check(name, kAsset + u"Disposition"_s, caption).Checked(value).Group(u"Disposition"_s).Click(
            [this](TQoCheckBox*) { Recalculate(this); });
    };
    // Makes a yes box and a no box on one answer element and gives each a recalculation, because
    // the answers to 2a to 2d, 3 and 6b decide what else is enabled.
    const auto yesNo = [this](const QString& yes, const QString& no, const QString& element) {
        std::vector<TControlDef> boxes = YesNo(yes, no, kAnswer + element);
        for (TControlDef& box : boxes)
            box.Click([this](TQoCheckBox*) { Recalculate(this); });
        return boxes;
    };
    // Leaving the description or the recipient name rewrites the current list line, whose two
    // columns show exactly those fields.
    const auto listLine = [this](TSEdit*) { SEdit8Exit(); };

    BuildPage(this, QuestionsAbove(Page(u"Schedule N (Form 990 or 990-EZ)"_s, {
        Section(u"Liquidation, Termination, Dissolution, or Significant Disposition of Assets"_s, {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Note(u"Parven Note - The Schedule N dialogue is used to enter information  for Parts I and II."_s),
            Note(u"Some input fields are disabled if they do not apply."_s),
            Row({List(u"ls"_s, {70}).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
            Row({Button(u"bbAdd"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddClick(); }),
                 Button(u"bbDelete"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteClick(); })}),
        }),
        Section(u"Parts I and II  Assets Distributed or Transaction Expenses Paid"_s, {
            Row(u"Disposition"_s,
                {disposition(u"cbox1"_s, TDm990SchN::Total,
                             u"Total Disposition of Assets      Liquidation, Termination, Dissolution"_s).To(&cbox1),
                 disposition(u"cbox2"_s, TDm990SchN::Significant,
                             u"Significant Disposition of Assets > 25% Sale, Exchange, Disposition, or Other "
                             u"Transfer of the Organization\u2019s Assets"_s).To(&cbox2)}),
            Row(u"(a) Description of asset(s) distributed or transaction expenses paid"_s,
                {Edit(u"SEdit8"_s, kAsset + u"Description"_s).Length(40).To(&SEdit8).Exit(listLine)}),
            Row(u"(b) Date of distribution"_s,
                {Date(u"SEdit9"_s, kAsset + u"DateDist"_s).Exit([this](TSEdit* e) { SEdit9Exit(e); })}),
            Row(u"(c) Fair market value of asset(s) distributed or amount of transaction expenses"_s,
                // Whole dollars as large as an organization's assets run: no
                // character limit cuts a value of ten million or more.
                {Amount(u"SEdit10"_s, kAsset + u"FMVDist"_s).Chars(14)}),
            Row(u"(d) Method of valuation (book, FMV, appraisal, other)"_s,
                {Edit(u"SEdit17"_s, kAsset + u"MethValuate"_s).Length(30)}),
            // The kind of name is seldom changed: Tab goes from the name to the address.
            Row(u"(f) Name of recipient"_s,
                {Edit(u"SEdit1"_s, kAsset + u"Name"_s).Length(35).To(&SEdit1).Exit(listLine),
                 Combo(u"cmBusName2"_s, kAsset + u"BusOrIndiv"_s, {BUS_NAME(), PERSON_NAME()}).NoTab()}),
            Row(u"Address"_s, {Edit(u"SEdit2"_s, kAsset + u"Address1"_s).Length(35)}),
            Row(u"City"_s, {Edit(u"SEdit4"_s, kAsset + u"City"_s).Length(22)}),
            Row(u"State"_s, {StateCombo(u"cmState"_s, kAsset + u"State"_s)}),
            Row(u"Zip Code"_s, {Edit(u"SEdit5"_s, kAsset + u"Zip"_s).Mask(u"99999-9999"_s).Length(10).Exit(
                                   [](TSEdit* edit) { GenInfo::CheckZip(edit); })}),
            Row(u"(e) EIN of recipient"_s,
                {Edit(u"SEdit6"_s, kAsset + u"EIN"_s).Mask(u"99-9999999"_s).Length(10).Exit([](TSEdit* edit) {
                    // An EIN that does not fill its mask aborts leaving the edit.
                    if (!MaskMatches(edit, u"EIN"_s))
                        Abort();
                })}),
            Row(u"(g) IRC section (if tax-exempt)"_s,
                {Combo(u"QoComboBox1"_s, kAsset + u"IRCcode"_s, GenInfo::ExemptStatusItems(true)).Mapped()}),
            Row(u"(g) or type of entity"_s,
                {Combo(u"QoComboBox2"_s, kAsset + u"EntityType"_s,
                       {u"Association"_s, u"Corporation"_s, u"Estate"_s, u"Govt agency"_s, u"Govtal unit"_s,
                        u"Individual"_s, u"Partnership"_s, u"Trust"_s})}),
        }),
        Section(u"Line 2  Parts I and II"_s, {
            Note(u"2  Did or will a director, trustee, officer, key employee, or highest compensated employee of the "
                 u"organization:"_s,
                 u"lb2"_s),
            Row(u"a  Become a director or trustee of a successor or transferee organization?"_s,
                yesNo(u"cbox3"_s, u"cbox4"_s, u"ceDirector"_s))
                .Named(u"lb2a"_s),
            Row(u"b  Become an employee of, or independent contractor for, a successor or transferee organization?"_s,
                yesNo(u"cbox5"_s, u"cbox6"_s, u"ceEmployee"_s))
                .Named(u"lb2b"_s),
            Row(u"c  Become a direct or indirect owner of a successor or transferee organization?"_s,
                yesNo(u"cbox7"_s, u"cbox8"_s, u"ceOwnerSucc"_s))
                .Named(u"lb2c"_s),
            Row(u"d  Receive, or become entitled to, compensation or other similar payments as a"_s,
                yesNo(u"cbox9"_s, u"cbox10"_s, u"ceRecvComp"_s))
                .Named(u"lb2d"_s),
            Note(Line2dOnLiquidation, u"lb2d2"_s),
            Row(u"e  If the organization answered \"Yes\" to any of the questions above, provide the name of the "
                u"person involved and explain"_s,
                {Edit(u"SEdit18"_s).Display().Chars(8).To(&SEdit18).Detail(u"sb1"_s).EnterDetail([this](TSEdit*) {
                    sb1Click();
                })})
                .Named(u"lb2e"_s),
        }),
        Section(u"Lines 3 to 6  Part I"_s, {
            Row(u"3  Did the organization distribute its assets in accordance with its governing instrument(s)?"_s,
                yesNo(u"cbox11"_s, u"cbox12"_s, u"ceDistGovYN"_s))
                .Named(u"lb3"_s),
            Row(u"If \"No,\" describe"_s,
                {Edit(u"SEdit3"_s).Display().Chars(8).To(&SEdit3).Detail(u"sb2"_s).EnterDetail([this](TSEdit*) {
                    sb2Click();
                })})
                .Named(u"lb3e"_s),
            Row(u"4a  Is the organization required to notify the attorney general or other appropriate state "
                u"official of its intent to dissolve, liquidate, or terminate?"_s,
                yesNo(u"cbox13"_s, u"cbox14"_s, u"ceReqNotifyAGYN"_s))
                .Named(u"lb4a"_s),
            Row(u"b  If \"Yes,\" did the organization provide such notice?"_s,
                yesNo(u"cbox15"_s, u"cbox16"_s, u"ceAGNotifyYN"_s))
                .Named(u"lb4b"_s),
            Row(u"5  Did the organization discharge or defease all of its liabilities in accordance with state "
                u"laws?"_s,
                yesNo(u"cbox17"_s, u"cbox18"_s, u"cePaySTLawYN"_s))
                .Named(u"lb5"_s),
            Row(u"6a  Did the organization have any tax-exempt bonds outstanding during the year?"_s,
                yesNo(u"cbox19"_s, u"cbox20"_s, u"ceTaxExBondYN"_s))
                .Named(u"lb6a"_s),
            Row(u"b  Did the organization discharge or defease tax-exempt bond liabilities during the year in "
                u"accordance with the Internal Revenue Code and state laws?"_s,
                yesNo(u"cbox21"_s, u"cbox22"_s, u"ceDefeaseBondYN"_s))
                .Named(u"lb6b"_s),
            Row(u"c  Describe how the organization defeased or otherwise settled these liabilities, or if not, why"_s,
                {Edit(u"SEdit7"_s).Display().Chars(8).To(&SEdit7).Detail(u"sb3"_s).EnterDetail([this](TSEdit*) {
                    sb3Click();
                })})
                .Named(u"lb6c"_s),
        }),
    })));
    // These controls are looked up by name after the build because the enabling rules, the binder
    // and the explanation buttons work on them.
    bbDelete = FindControl<QAbstractButton>(this, u"bbDelete"_s);
    sb1 = FindControl<QAbstractButton>(this, u"sb1"_s);
    sb2 = FindControl<QAbstractButton>(this, u"sb2"_s);
    sb3 = FindControl<QAbstractButton>(this, u"sb3"_s);
    lb2d2 = FindControl<QLabel>(this, u"lb2d2"_s);
    cbox12 = FindControl<TQoCheckBox>(this, u"cbox12"_s);
    cbox21 = FindControl<TQoCheckBox>(this, u"cbox21"_s);
    for (const char16_t* name : {u"cbox3", u"cbox5", u"cbox7", u"cbox9"})
        FLine2Yes << FindControl<TQoCheckBox>(this, QString::fromUtf16(name));
    // FInputs holds the current asset's inputs, handed to the binder with the list section. FLine2
    // and FLines3To6 are the groups that Recalculate enables or disables together.
    FInputs = FindControls(this, {u"cbox1", u"cbox2", u"SEdit8", u"SEdit9", u"SEdit10", u"SEdit17", u"cmBusName2",
                                  u"SEdit1", u"SEdit2", u"SEdit4", u"cmState", u"SEdit5", u"SEdit6", u"QoComboBox1",
                                  u"QoComboBox2"});
    FLine2 = FindControls(this, {u"lb2", u"lb2a", u"lb2b", u"lb2c", u"lb2d", u"lb2d2", u"lb2e", u"cbox3", u"cbox4",
                                 u"cbox5", u"cbox6", u"cbox7", u"cbox8", u"cbox9", u"cbox10"});
    FLines3To6 = FindControls(this, {u"lb3", u"lb3e", u"lb4a", u"lb4b", u"lb5", u"lb6a", u"lb6b", u"lb6c", u"cbox11",
                                     u"cbox12", u"cbox13", u"cbox14", u"cbox15", u"cbox16", u"cbox17", u"cbox18",
                                     u"cbox19", u"cbox20", u"cbox21", u"cbox22", u"sb3", u"SEdit7"});
}

TFm990SchN_10::~TFm990SchN_10() = default;

void TFm990SchN_10::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm990SchN_10::PageTurn(QObject* sender)
{
    lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    // Each indicator reads Attached when its key has a non-empty explanation in the notes table.
    TProgramNote notes(DmFed->soNotes, -1);
    UpdateAttached(!notes.GetExplanation(TDm990SchN::PersonRoleKey).isEmpty(), SEdit18);
    UpdateAttached(!notes.GetExplanation(TDm990SchN::NotDistributedKey).isEmpty(), SEdit3);
    UpdateAttached(!notes.GetExplanation(TDm990SchN::BondsKey).isEmpty(), SEdit7);
    // A new binder is made on every turn. Section A ties soSchN to the list, formats each line as
    // the description, a tab, and the name right-aligned to eight characters, and treats SEdit8
    // and SEdit1 as the edits shown on the line.
    FScheduleUpdater = std::make_unique<TScheduleUpdater>(this);
    FScheduleUpdater->AddSection(u"A"_s, Dm990SchN->soSchN, ls, u"%-s\t%8s"_s, {u"Description"_s, u"Name"_s},
                                 {SEdit8, SEdit1}, FInputs);
    FScheduleUpdater->InitializeScreen();
    TPageForm::PageTurn(sender);
}

void TFm990SchN_10::PageTurning(QObject*, QObject*)
{
    // The binder is dropped first, so every list handler returns at once after leaving. Then all
    // schedules are calculated and the whole return recalculated, so the page's entries reach
    // their totals.
    FScheduleUpdater.reset();
    DmNClc->CalculateAllSchedules(nullptr);
    DmNClc->RecalcAll();
}

bool TFm990SchN_10::Answered(const TQoCheckBox* box) const
{
    // Read from the element, not the box: a click raises the recalculation
    // before the box shows its new state, and with no asset the disposition
    // boxes show nothing at all.
    if (!box || !box->Calc())
        return false;
    if ((box == cbox1 || box == cbox2) && Dm990SchN->soSchN->RowCount() == 0)
        return false;
    // SameAnswer compares the element's text with the box's own checked value.
    return TQoCheckBox::SameAnswer(box->Calc()->Text(), box->CheckedValue);
}

void TFm990SchN_10::Recalculate(QObject*)
{
    const bool total = Answered(cbox1);
    const bool significant = Answered(cbox2);
    bool line2Yes = false;
    for (const TQoCheckBox* yes : FLine2Yes)
        line2Yes = line2Yes || Answered(yes);
    // Delete is enabled only while the list has at least one line.
    EnableControl(bbDelete, ls->count() > 0);
    for (QWidget* control : FLine2)
        EnableControl(control, total || significant);
    for (QWidget* control : FLines3To6)
        EnableControl(control, total);
    EnableControl(sb1, (total || significant) && line2Yes);
    EnableControl(SEdit18, (total || significant) && line2Yes);
    EnableControl(sb2, total && Answered(cbox12));
    EnableControl(SEdit3, total && Answered(cbox12));
    // Line 2d asks about the current asset's own kind of disposition.
    lb2d2->setText(significant ? Line2dOnDisposition : Line2dOnLiquidation);
}

void TFm990SchN_10::SetSection(const QString& key)
{
    if (FScheduleUpdater)
        FScheduleUpdater->SetSection(key);
}

void TFm990SchN_10::bbAddClick()
{
    if (!FScheduleUpdater)
        return;
    // Section A is chosen before each binder call, since the binder acts on its current section.
    SetSection(u"A"_s);
    FScheduleUpdater->AddBlankItemToList();
    TCalcSchedule* assets = Dm990SchN->soSchN;
    // The new blank row is taken to be the last one. It gets the business-name kind and a
    // Description placeholder, and the list line is then rewritten to show them.
    const int row = assets->RowCount() - 1;
    assets->GetSchItem(row, u"BusOrIndiv")->SetText(BUS_NAME());
    assets->GetSchItem(row, u"Description")->SetText(u"Description"_s);
    ForceUpdate();
    FScheduleUpdater->UpdateListItem();
    // Recalculating enables Delete now that the list has a line.
    Recalculate(this);
}

void TFm990SchN_10::bbDeleteClick()
{
    if (!FScheduleUpdater)
        return;
    SetSection(u"A"_s);
    // An asset goes with all it holds: one click alone never takes it.
    const int line = ls->currentRow();
    // Confirmation is asked only when the list has a selected current line. The trimmed
    // description names the asset, so "  Land " asks Delete the asset "Land"?, while an empty one
    // gets the general question. Declining returns before the binder deletes anything.
    if (line >= 0 && ls->currentItem() && ls->currentItem()->isSelected()) {
        const QString description = Dm990SchN->Cell(line, u"Description").trimmed();
        if (!Confirm(description.isEmpty() ? u"Delete this asset?"_s
                                           : u"Delete the asset \"%1\"?"_s.arg(description)))
            return;
    }
    FScheduleUpdater->DeleteItemFromList();
}

void TFm990SchN_10::lsClick()
{
    if (!FScheduleUpdater)
        return;
    SetSection(u"A"_s);
    // The edits load the chosen row, then Recalculate enables the questions that fit that row's
    // disposition.
    FScheduleUpdater->UpdateEdits();
    Recalculate(this);
}

void TFm990SchN_10::SEdit8Exit()
{
    if (!FScheduleUpdater)
        return;
    SetSection(u"A"_s);
    FScheduleUpdater->UpdateListItem();
}

void TFm990SchN_10::SEdit9Exit(TSEdit* edit)
{
    // Focus is resumed before the throw, so the preparer stays in the date edit while the
    // exception aborts the exit.
    if (!edit->ValidDate()) {
        edit->ResumeFocus();
        throw EInvalidEntry(u"Invalid date - Try again"_s);
    }
}

void TFm990SchN_10::sb1Click()
{
    EditNote(u"Provide the name of the person involved and their role in asset disposition."_s,
             TDm990SchN::PersonRoleKey, SEdit18);
}

void TFm990SchN_10::sb2Click()
{
    EditNote(u"Describe how the organization did not distribute its assets in accordance with its governing "
             u"instrument(s)"_s,
             TDm990SchN::NotDistributedKey, SEdit3);
}

void TFm990SchN_10::sb3Click()
{
    // cbox21 is 6b's Yes box. After Yes the title asks how the bonds were settled; after No or no
    // answer it asks why they were not.
    EditNote(Answered(cbox21) ? u"Describe how the organization defeased or otherwise settled these liabilities."_s
                              : u"Describe how the organization did not defease or otherwise settle these "
                                u"liabilities."_s,
             TDm990SchN::BondsKey, SEdit7);
}

void TFm990SchN_10::EditNote(const QString& title, const QString& key, TSEdit* indicator)
{
    // The explanation editor works on the federal notes table. It registers the key under the
    // schedule's note group, then shows that one note with the page's indicator edit passed along.
    TExplanation editor(title, this);
    editor.SetNotesTable(DmFed->soNotes);
    editor.AddThisNoteRecord(TDm990SchN::NoteGroup, key, QString());
    editor.ShowOne(indicator);
}
