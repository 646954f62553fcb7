#include "modules/exempt/pages/Fm990SchGPart1_10.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/GenInfoCommon.h"
#include "modules/exempt/pages/SchGElements.h"
#include "modules/exempt/pages/SchGPages.h"
#include "modules/exempt/pages/SchUpdater.h"
#include "modules/exempt/schedules/Dm990SchGCalc.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers a factory under the page's object name, which creates the page for a given parent.
const TVelmoClass RegisteredFm990SchGPart1_10(u"TFm990SchGPart1_10",
                            [](QWidget* parent) -> QWidget* { return new TFm990SchGPart1_10(parent); });

// Prefix binding the fundraiser controls to the current row of soSchGActivities, as in
// kActivityRow + "GrossRcpt".
const QString kActivityRow = u"Dm990SchG.soSchGActivities."_s;
constexpr int kMaxFundraisers = 10;

}  // namespace

TFm990SchGPart1_10::TFm990SchGPart1_10(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990SchGPart1_10"_s);
    setWindowTitle(u"TFm990SchGPart1_10"_s);
    HelpContext = 132;
    InsContext = 9032;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // A checked method is stored "Y", as the print page and the e-file
    // section read it.
    const auto method = [](const QString& name, const QString& element, const QString& caption) {
        return Check(name, kSchGDm + element, caption).Checked(u"Y"_s);
    };
    // The name and both amount edits share one exit handler, which receives the edit it left so it
    // can tell the amounts apart.
    const auto amountLeft = [this](TSEdit* edit) { SEdit1Exit(edit); };

    BuildPage(this, QuestionsAbove(Page(u"Schedule G (Form 990 or 990-EZ)"_s, {
        Section(u"Supplemental Information Regarding Fundraising or Gaming Activities"_s, {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Row(u"If the organization meets the requirements but is not required to complete Part I, explain why "
                u"in Part IV"_s,
                {Edit(u"SEdit25"_s).Display().Chars(8).To(&SEdit25).Detail(u"sb1"_s).EnterDetail([this](TSEdit*) {
                    sb1Click();
                })}),
        }),
        Section(u"Part I  Fundraising Activities"_s, {
            Note(u"1  Indicate whether the organization raised funds through any of the following activities. "
                 u"Check all that apply."_s),
            Row({method(u"QoCheckBox49"_s, u"ceGActMailSol"_s, u"a  Mail solicitations"_s),
                 method(u"QoCheckBox1"_s, u"ceGActEMailSol"_s, u"b  Internet and email solicitations"_s)}),
            Row({method(u"QoCheckBox2"_s, u"ceGActPhoneSol"_s, u"c  Phone solicitations"_s),
                 method(u"QoCheckBox3"_s, u"ceGActInPersSol"_s, u"d  In-person solicitations"_s)}),
            Row({method(u"QoCheckBox4"_s, u"ceGActNonGovGrant"_s, u"e  Solicitation of non-government grants"_s),
                 method(u"QoCheckBox5"_s, u"ceGActGovGrant"_s, u"f  Solicitation of government grants"_s)}),
            Row({method(u"QoCheckBox6"_s, u"ceGActSpeEvent"_s, u"g  Special fundraising events"_s)}),
            Row(u"2a  Did the organization have a written or oral agreement with any individual (including "
                u"officers, directors, trustees, or key employees listed in Form 990, Part VII) or entity in "
                u"connection with professional fundraising services?"_s,
                YesNo(u"QoCheckBox8"_s, u"QoCheckBox9"_s, kSchGDm + u"ceGActAgreemnt"_s)),
            Note(u"b  If \"Yes,\" list the 10 highest paid individuals or entities (fundraisers) pursuant to "
                 u"agreements under which the fundraiser is to be compensated at least $5,000 by the "
                 u"organization."_s),
            Row(u"Fundraisers entered (max 10 )"_s, {Edit(u"SEdit7"_s, u"DmNClc.ceTotTop10Count"_s).Display().Chars(2)}),
            Row({List(u"ls"_s, {42, 60}).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
            Row({Button(u"bbAdd"_s, u"Add"_s).To(&bbAdd).Pressed([this](QAbstractButton*) { bbAddClick(); }),
                 Button(u"bbDelete"_s, u"Delete"_s).To(&bbDelete).Pressed([this](QAbstractButton*) {
                     bbDeleteClick();
                 })}),
            // The kind of name is seldom changed: Tab goes from the name to the address.
            Row(u"(i) Name of individual or entity (fundraiser)"_s,
                {Edit(u"SEdit1"_s, kActivityRow + u"Name"_s).Length(35).To(&SEdit1).Exit(amountLeft),
                 Combo(u"cmBusName2"_s, kActivityRow + u"IndivOrEntity"_s, {BUS_NAME(), PERSON_NAME()}).NoTab()}),
            Row(u"Address"_s, {Edit(u"SEdit2"_s, kActivityRow + u"Address1"_s).Length(35)}),
            Row(u"City"_s, {Edit(u"SEdit4"_s, kActivityRow + u"City"_s).Length(27)}),
            Row(u"State"_s, {StateCombo(u"cmState"_s, kActivityRow + u"State"_s)}),
            Row(u"Zip Code"_s,
                {Edit(u"SEdit5"_s, kActivityRow + u"Zip"_s).Mask(u"99999-9999"_s).Length(10).Exit([](TSEdit* edit) {
                     // The zip is checked when the field is left, after the 99999-9999 mask has
                     // limited what could be typed.
                     GenInfo::CheckZip(edit);
                 })}),
            Row(u"(ii) Activity"_s, {Edit(u"SEdit6"_s, kActivityRow + u"Activity"_s).Length(30)}),
            Row(u"(iii) Did fundraiser have custody or control of contributions?"_s,
                YesNo(u"QoCheckBox7"_s, u"QoCheckBox10"_s, kActivityRow + u"CtrlFunds"_s)),
            Row(u"(iv) Gross receipts from activity"_s,
                {Amount(u"SEdit11"_s, kActivityRow + u"GrossRcpt"_s).Length(9).To(&SEdit11).Exit(amountLeft)}),
            Row(u"(v) Amount paid to (or retained by) fundraiser listed in col. (i)"_s,
                {Amount(u"SEdit12"_s, kActivityRow + u"AmtToCntr"_s).Length(9).To(&SEdit12).Exit(amountLeft)}),
            Row(u"(vi) Amount paid to (or retained by) organization"_s,
                {Amount(u"SEdit13"_s, kActivityRow + u"NetToOrg"_s).Length(9).Display()}),
            Row(u"Total"_s, {Amount(u"SEdit9"_s, u"DmNClc.ceTotGrossRcpt"_s).Display(),
                             Amount(u"SEdit8"_s, u"DmNClc.ceTotAmtToCntr"_s).Display(),
                             Amount(u"SEdit10"_s, u"DmNClc.ceTotNetToOrg"_s).Display()}),
            Row(u"3  List all states in which the organization is registered or licensed to solicit contributions "
                u"or has been notified it is exempt from registration or licensing."_s,
                {Check(u"QoCheckBox11"_s, kSchGDm + u"ceGActAllStates"_s, u"Check for all States"_s).Checked(u"Y"_s).Click(
                    [this](TQoCheckBox*) { Recalculate(this); })}),
            Row(u"States"_s, {Edit(u"SEdit14"_s).Read().Chars(40).Length(66).To(&SEdit14).Detail(u"sb2"_s).EnterDetail(
                                  [this](TSEdit*) { sb2Click(); })}),
        }),
    })));
    // The fundraiser row's controls, given to the updater each turn. The display-only net SEdit13
    // is included.
    FInputs = FindControls(this, {u"SEdit1", u"cmBusName2", u"SEdit2", u"SEdit4", u"cmState", u"SEdit5", u"SEdit6",
                                  u"QoCheckBox7", u"SEdit11", u"SEdit12", u"SEdit13"});
}

// Defined here, where TScheduleUpdater is a complete type, because the header only declares it and
// the unique_ptr must destroy it.
TFm990SchGPart1_10::~TFm990SchGPart1_10() = default;

void TFm990SchGPart1_10::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm990SchGPart1_10::PageTurn(QObject* sender)
{
    lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    SchGPages::ShowAttached(TDm990SchG::Part1NotRequiredKey, SEdit25);
    // A fresh updater on each turn, with the single section "A". The list line is Name
    // left-aligned, then gross receipts and the amount to the fundraiser right-aligned in 8, taken
    // from SEdit1, SEdit11 and SEdit12.
    FScheduleUpdater = std::make_unique<TScheduleUpdater>(this);
    FScheduleUpdater->AddSection(u"A"_s, Dm990SchG->soSchGActivities, ls, u"%-s\t%8s\t%8s"_s,
                                 {u"Name"_s, u"GrossRcpt"_s, u"AmtToCntr"_s}, {SEdit1, SEdit11, SEdit12}, FInputs);
    FScheduleUpdater->InitializeScreen();
    TPageForm::PageTurn(sender);
}

void TFm990SchGPart1_10::PageTurning(QObject*, QObject*)
{
    // Released before the recalculation, so list handlers that arrive after leaving the page
    // return at their guards.
    FScheduleUpdater.reset();
    // Every Schedule G schedule is recalculated with no single schedule named, then the whole
    // return.
    Dm990SchG->CalculateAllSchedules(*DmNClc, nullptr);
    DmNClc->RecalcAll();
}

void TFm990SchGPart1_10::Recalculate(QObject*)
{
    TDm990SchG& g = *Dm990SchG;
    g.CalculateAllSchedules(*DmNClc, g.csSchGActivities);
    // Fundraisers are listed once line 2a is answered Yes, ten at most.
    const qint64 count = DmNClc->ceTotTop10Count->AsAmount();
    const bool agreement = g.ceGActAgreemnt->AsBoolean();
    // For example, with 2a answered Yes and ten fundraisers, Add is off and Delete on. With 2a not
    // Yes, both are off whatever rows exist.
    EnableControl(bbAdd, agreement && count < kMaxFundraisers);
    EnableControl(bbDelete, agreement && count > 0);
    const bool allStates = g.ceGActAllStates->AsBoolean();
    // Checking "all states" disables the edit and its detail button. The edit is refilled from
    // ceGActLicStates only while it stays enabled.
    EnableControl(SEdit14, !allStates);
    EnableControl(FindControl<QWidget>(this, u"sb2"_s), !allStates);
    if (!allStates)
        SEdit14->setText(g.ceGActLicStates->Text());
}

void TFm990SchGPart1_10::SetSection(const QString& key)
{
    if (FScheduleUpdater)
        FScheduleUpdater->SetSection(key);
}

void TFm990SchGPart1_10::bbAddClick()
{
    if (!FScheduleUpdater)
        return;
    SetSection(u"A"_s);
    FScheduleUpdater->AddItemToList();
    TCalcSchedule* fundraisers = Dm990SchG->soSchGActivities;
    // The new row is the last one, at RowCount() - 1. Its name kind starts as a business name, and
    // Recalculate then refreshes the count and the buttons.
    fundraisers->GetSchItem(fundraisers->RowCount() - 1, u"IndivOrEntity")->SetText(BUS_NAME());
    ForceUpdate();
    Recalculate(this);
}

void TFm990SchGPart1_10::bbDeleteClick()
{
    if (!FScheduleUpdater)
        return;
    SetSection(u"A"_s);
    FScheduleUpdater->DeleteItemFromList();
    // Recalculating after the delete lowers the count, which can enable Add again or disable
    // Delete.
    Recalculate(this);
}

void TFm990SchGPart1_10::lsClick()
{
    if (!FScheduleUpdater)
        return;
    SetSection(u"A"_s);
    // Loads the selected fundraiser's row into the edits.
    FScheduleUpdater->UpdateEdits();
}

void TFm990SchGPart1_10::SEdit1Exit(TSEdit* edit)
{
    if (edit == SEdit11 || edit == SEdit12) {
        // Both amounts' entry texts are stored, not just the one left, so the activity totals and
        // the net to the organization are computed from the current entries.
        for (TSEdit* amount : {SEdit11, SEdit12})
            if (ICalcElement* element = amount->Calc())
                element->SetText(amount->EntryText());
        Dm990SchG->csSchGActivities->CalcTotals();
        ForceUpdate();
    }
    if (FScheduleUpdater) {
        SetSection(u"A"_s);
        // For any of the three edits, the list line is rebuilt from the row once the values are
        // stored.
        FScheduleUpdater->UpdateListItem();
    }
}

void TFm990SchGPart1_10::sb1Click()
{
    SchGPages::EditNote(this, u"Explain why Schedule G Part I is not required"_s, TDm990SchG::Part1NotRequiredKey,
                        SEdit25);
}

void TFm990SchGPart1_10::sb2Click()
{
    // Entering the detail from the edit still calls this, so the picker is not opened while "all
    // states" disables the edit.
    if (!SEdit14->isEnabled())
        return;
    SchGPages::PickStates(this, Dm990SchG->ceGActLicStates);
    // Recalculating copies the picked states from ceGActLicStates back into SEdit14.
    Recalculate(this);
}
