/*
 * Builds and runs the 990-T's general information page: exempt section, organization type, the
 * change and refund boxes, the affiliated group and who keeps the books. The constructor lays out
 * the whole page through BuildPage, binds each control to a 990-T element by path and keeps
 * pointers to the controls it changes later. PageTurn refreshes the year, the organization types,
 * the Form 3800 box and the amended and foreign displays. It also records how the organization is
 * taxed, so Recalculate can tell a change and then drop a hidden Schedule D page and redo the
 * forms menu. Amended-return explanations are kept in the federal notes table under one group.
 */
#include "modules/exempt/pages/Fm990TGen_20.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/GenInfoCommon.h"
#include "modules/exempt/pages/SchPageParts.h"
#include "modules/exempt/pages/T990Pages.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// This registers the page class by name, so a page can be created from the string alone.
const TVelmoClass RegisteredFm990TGen_20(u"TFm990TGen_20", [](QWidget* parent) -> QWidget* { return new TFm990TGen_20(parent); });

// The sections an organization filing Form 990-T may be exempt under, shown
// with what they cover and stored as the section.
QStringList ExemptSections()
{
    // The 501(a) entry comes first, then the filtered 990 statuses, then the sections outside 501.
    QStringList items = {u"501(a) - Exempt Employees' Trusts and Other Exempt Organizations\t501(a)"_s};
    for (const QString& item : GenInfo::ExemptStatusItems(false)) {
        // The second tab-separated field is the stored code. An item without one is skipped, as
        // are the listed codes.
        const QString code = item.section(u'\t', 1);
        // The 990's list also holds statuses that file no 990-T.
        if (code.isEmpty() || code == u"527" || code == u"4947(a)(1)" || code == u"501(c)(10)" ||
            code == u"501(c)(28)" || code == u"501(c)(29)")
            continue;
        items << item;
    }
    items << u"220(e) - Archer Medical Savings Accounts\t220(e)"_s << u"408(e) - Individual Retirement Arrangements\t408(e)"_s
          << u"408A - Roth IRAs\t408A"_s << u"529(a) - Qualified Tuition Programs\t529(a)"_s
          << u"529A - ABLE Accounts\t529A"_s << u"530(a) - Coverdell Education Savings Accounts\t530(a)"_s;
    return items;
}

}  // namespace

// This notes group name is shared by the explanation editor and by the count that sets the Amended
// box's bold.
const QString TFm990TGen_20::AmendedGroup = u"AmendedChg"_s;

TFm990TGen_20::TFm990TGen_20(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990TGen_20"_s);
    setWindowTitle(u"TFm990TGen_20"_s);
    HelpContext = 75;
    InsContext = 9047;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
    const auto widen = [](TQoComboBox* combo) { GenInfo::WidenDropDown(combo); };
    // The amended lambda is also attached to cb8941 and cbBackupWH, so ticking either re-evaluates
    // the Amended box and its button.
    const auto amended = [this](TQoCheckBox*) { cbAmendedClick(); };
    const auto refundBox = [&](const QString& name, const QString& caption, const QString& value) {
        // The refund boxes share one element and the RefundForm group. Each stores its own value,
        // for example "3800" from cb3800.
        return Check(name, T990Path(u"ceGenTRefundForm"_s), caption).Checked(value).Group(u"RefundForm"_s);
    };
    std::vector<TControlDef> affiliated = YesNo(u"cbYes"_s, u"cbNo"_s, T990Path(u"ceGenTAffil"_s));

    BuildPage(this, Page(u"Form 990T    General Information"_s, {
        Section(QString(), {
            Note(u"PARVEN Note:  The following information pertains to Form 990T.  To enter information for Form 990 "
                 u"(if required), go to the Demographics/Return Type screen and check \"990\" as the return type."_s),
            Row(u"Year Ended"_s, {Label(u"lbYear"_s).To(&lbYear)}),
        }),
        Section(u"Organization"_s, {
            Row(u"Exempt under section"_s, {Combo(u"cmExempt"_s, T990Path(u"ceGenTExmptSec"_s), ExemptSections())
                                               .Mapped()
                                               .Chars(58)
                                               .DropDown(widen)}),
            Row(u"Organization type"_s,
                {Combo(u"cmOrgType"_s, T990Path(u"ceGenTType"_s), {}).Chars(30).To(&cmOrgType).DropDown(widen)}),
            Row(u"Other type of trust"_s,
                {Combo(u"cmOthTrust"_s, T990Path(u"ceGenTOtherType"_s),
                       {u"CRT"_s, u"IRA"_s, u"SEP"_s, u"SIMPLE"_s, u"ROTH IRA"_s, u"COVERDELL IRA"_s,
                        u"ARCHER MSA"_s, u"Type in your own"_s})
                     .Chars(20)}),
            Row({Check(u"cbAddrChg"_s, T990Path(u"ceGenTAddrChg"_s), u"Address Change"_s),
                 Check(u"cbNmChg"_s, T990Path(u"ceGenTNameChg"_s), u"Name Change"_s),
                 Check(u"cbAmended"_s, T990Path(u"ceGenTAmended"_s), u"Amended Return"_s).To(&cbAmended).Click(amended),
                 Speed(u"sbAmended"_s).To(&sbAmended).Pressed([this](QAbstractButton*) {
                     // The handler runs through GenInfo::Guarded, passing the page.
                     GenInfo::Guarded(this, [this] { sbAmendedClick(); });
                 })}),
            Row({Check(u"cbConsol"_s, T990Path(u"ceGenTc3Consol"_s),
                       u"Check here if 501(c)(3) is filing a consolidated return with a 501(c)(2) title holding corp"_s)}),
            Row(u"Check here if only filing to claim a"_s,
                {refundBox(u"cb2439"_s, u"Form 2439 refund"_s, u"2439"_s),
                 refundBox(u"cb3800"_s, u"Form 3800 elective payment"_s, u"3800"_s).To(&cb3800),
                 refundBox(u"cb8941"_s, u"Form 8941 credit"_s, u"8941"_s).Click(amended),
                 refundBox(u"cbBackupWH"_s, u"Backup w/h"_s, u"BackupWH"_s).Click(amended)}),
            Row(u"Book value of assets at end of year:"_s, {Amount(u"SEdit14"_s, T990Path(u"ceGenTBV"_s)).Chars(15)}),
            Row(u"Group exemption number:"_s, {Edit(u"SEdit1"_s, T990Path(u"ceGenTGroupNo"_s)).Length(4)}),
        }),
        Section(u"Affiliated group"_s, {
            Row(u" Was corp a subsidiary in an affiliated group or a parent-sub controlled group?"_s, affiliated),
            Row(u"If \"Yes\", enter the EIN of the parent corporation:"_s,
                {Edit(u"SEdit3"_s, T990Path(u"ceGenTParentEIN"_s)).Mask(u"99-9999999"_s).Exit([](TSEdit* edit) {
                    // When the EIN mask does not match, Abort cuts the exit handling short.
                    if (!MaskMatches(edit, u"EIN"_s))
                        Abort();
                })}),
            Row(u"and the parent corporations name:"_s, {Edit(u"SEdit2"_s, T990Path(u"ceGenTParent"_s)).Length(35)}),
        }),
        Section(u"Books are in care of"_s, {
            Row({Combo(u"cmBusName"_s, T990Path(u"ceGenTBooksTypeOfName"_s),
                       {u"Business Name:"_s, u"Person's Name:"_s}),
                 Edit(u"SEdit4"_s, T990Path(u"ceGenTBooksICO"_s)).Length(35), Label(QString(), u"Phone"_s),
                 Edit(u"SEdit5"_s, T990Path(u"ceGenTBooksTel"_s)).Mask(PhoneMask())}),
            Row(u"Address:"_s, {Edit(u"QoAddress"_s, T990Path(u"ceGenTBooksAddress"_s)).Length(36)}),
            Row(u"City, State, ZIP:"_s,
                {Edit(u"edCity"_s, T990Path(u"ceGenTBooksCity"_s)).Length(27),
                 StateCombo(u"cmState"_s, T990Path(u"ceGenTBooksState"_s)).To(&cmState).Change([this](TQoComboBox*) {
                     StateChanged();
                 }),
                 Edit(u"edZip"_s, T990Path(u"ceGenTBooksZip"_s)).Mask(u"99999-9999"_s).To(&edZip).Exit(GenInfo::CheckZip),
                 Speed(u"sbForeign"_s, u"Foreign address"_s).Hidden().To(&sbForeign).Pressed([this](QAbstractButton*) {
                     GenInfo::Guarded(this, [this] { sbForeignClick(); });
                 })}),
        }),
    }));
    // The state combo re-checks for a foreign address on close-up and on each key press as well as
    // on change, so the Foreign button follows the box at once.
    cmState->OnCloseUp = [this](TQoComboBox*) { StateChanged(); };
    cmState->OnKeyPress = [this](TQoComboBox*, QKeyEvent*) { StateChanged(); };
}

void TFm990TGen_20::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm990TGen_20::PageTurn(QObject* sender)
{
    lbYear->setText(GenInfo::ReturnYear4());
    // The taxation is recorded at each turn, and Recalculate compares against it. Without Dm990T
    // it is empty.
    OldTaxedAs = Dm990T ? Dm990T->ceGenTaxedAs->Text() : QString();
    if (Dm990T) {
        // The organization types arrive as one string separated by carriage returns, and empty
        // pieces are dropped.
        cmOrgType->SetItems(Dm990T->GetAllOrgTypes().split(u'\r', Qt::SkipEmptyParts));
        // New items: the box shows the stored type again.
        cmOrgType->UpdateFromElement();
    }
    // The Form 3800 elective payment box is shown only for return years after 2022.
    ControlVisible(cb3800, SchPageParts::ReturnYear() > 2022);
    cbAmendedClick();
    // A stored books state of "OC" shows the foreign-address control.
    ShowForeignCountry(Dm990T && Dm990T->ceGenTBooksState->Text() == u"OC");
    TPageForm::PageTurn(sender);
}

void TFm990TGen_20::Recalculate(QObject*)
{
    if (DmNClc)
        DmNClc->RecalcAll();
    if (!Dm990T)
        return;
    Dm990T->UpdateSchDHelpContext();
    const QString taxedAs = Dm990T->ceGenTaxedAs->Text();
    // If the taxation is unchanged, the Schedule D page and the forms menu stay as they are.
    if (taxedAs == OldTaxedAs)
        return;
    // The Schedule D page of the other taxation is another page: the one
    // held now is built anew at the next visit.
    if (AReturn && AReturn->Forms())
        if (TQoformInfo* schD = AReturn->Forms()->InputSchD)
            if (TPageForm* held = schD->GetPageForm(); held && held != this && !held->isVisible())
                held->deleteLater();
    OldTaxedAs = taxedAs;
    if (AReturn)
        AReturn->RedoFormsMenu();
}

void TFm990TGen_20::DoDeactivate()
{
    if (DmNClc)
        DmNClc->RecalcAll();
}

void TFm990TGen_20::cbAmendedClick()
{
    // The box and its button are made bold when the amended group holds at least one note.
    const bool explained = DmFed && NoteGroupCount(DmFed->soNotes, AmendedGroup) > 0;
    CheckTextBold(explained, cbAmended, sbAmended);
}

void TFm990TGen_20::sbAmendedClick()
{
    if (!DmFed)
        return;
    TExplanation editor(u"Amended Return Explanation(s)"_s, this);
    editor.SetNotesTable(DmFed->soNotes);
    // Each change is printed and e-filed with its part, line and the two
    // amounts: the description holds the part.
    editor.SetDescriptionCaption(u"Part number:"_s);
    editor.AddField(u"LineRef"_s, 25, u"Line number:"_s);
    editor.AddField(u"Amount1"_s, 9, u"Old Value:"_s, true);
    editor.AddField(u"Amount2"_s, 9, u"New Value:"_s, true);
    editor.AddAllGroupRecords(AmendedGroup);
    editor.ShowGroup(AmendedGroup);
    // The bold state is re-evaluated after the editor closes, since notes may have been added or
    // removed.
    cbAmendedClick();
}

void TFm990TGen_20::sbForeignClick()
{
    if (!Dm990T)
        return;
    TDm990T& t = *Dm990T;
    // ForceUpdate follows, so the page shows the elements the foreign-address dialog changed.
    GetForeignAddress(t.ceGenTBooksCity, t.ceGenTBooksProvince, t.ceGenTBooksCountry, t.ceGenTBooksForZip, this);
    ForceUpdate();
}

// The address counts as foreign when either the shown text or the stored value is "OC".
void TFm990TGen_20::StateChanged() { ShowForeignCountry(cmState->currentText() == u"OC" || cmState->Value() == u"OC"); }

void TFm990TGen_20::ShowForeignCountry(bool foreign) { GenInfo::ShowForeignCountry(sbForeign, edZip, foreign); }
