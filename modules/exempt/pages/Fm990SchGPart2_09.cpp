/*
 * Shows Schedule G Part II, the fundraising events, as a list bound to soSchGEvents through a
 * TScheduleUpdater. The updater is rebuilt on each PageTurn and released in PageTurning. Each
 * event's edits are bound to columns of the current row. Leaving the name or any editable amount
 * recomputes the event totals and redraws its list line, which shows the name, gross income and
 * direct expenses. The column totals are display-only fields read from DmNClc.
 */
#include "modules/exempt/pages/Fm990SchGPart2_09.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/SchGPages.h"
#include "modules/exempt/pages/SchUpdater.h"
#include "modules/exempt/schedules/Dm990SchGCalc.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers a factory under the page's object name, which creates the page for a given parent.
const TVelmoClass RegisteredFm990SchGPart2_09(u"TFm990SchGPart2_09",
                            [](QWidget* parent) -> QWidget* { return new TFm990SchGPart2_09(parent); });

// Prefix binding the event controls to the current row of soSchGEvents, as in kEventRow +
// "Receipts".
const QString kEventRow = u"Dm990SchG.soSchGEvents."_s;

}  // namespace

TFm990SchGPart2_09::TFm990SchGPart2_09(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990SchGPart2_09"_s);
    setWindowTitle(u"TFm990SchGPart2_09"_s);
    HelpContext = 132;
    InsContext = 9032;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    const auto left = [this](TSEdit*) { SEdit26Exit(); };
    // Builds each editable amount on one pattern: bound to its event column, 9 characters long,
    // and sending its exit to SEdit26Exit like the event name.
    const auto amount = [&left](const QString& name, const QString& column) {
        return Amount(name, kEventRow + column).Length(9).Exit(left);
    };

    BuildPage(this, QuestionsAbove(Page(u"Schedule G (Form 990 or 990-EZ)"_s, {
        Section(u"Supplemental Information Regarding Fundraising or Gaming Activities"_s, {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Row(u"If the organization meets the requirements but is not required to complete Schedule G, explain "
                u"why in Part IV"_s,
                {Edit(u"SEdit25"_s).Display().Chars(8).To(&SEdit25).Detail(u"sb1"_s).EnterDetail([this](TSEdit*) {
                    sb1Click();
                })}),
        }),
        Section(u"Part II  Fundraising Events"_s, {
            Note(u"Complete if the organization reported more than $15,000 of fundraising event contributions and "
                 u"gross income on Form 990-EZ, lines 1 and 6b, or on Form 990, Part VIII, lines 1c and 8a. List "
                 u"events with gross receipts greater than $5,000."_s),
            Row({List(u"ls"_s, {42, 60}).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
            Row({Button(u"bbAdd"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddClick(); }),
                 Button(u"bbDelete"_s, u"Delete"_s).To(&bbDelete).Pressed([this](QAbstractButton*) {
                     bbDeleteClick();
                 })}),
            Row(u"Event type"_s, {Edit(u"SEdit26"_s, kEventRow + u"Name"_s).Length(25).To(&SEdit26).Exit(left)}),
            Row(u"1  Gross receipts"_s, {amount(u"SEdit1"_s, u"Receipts"_s)}),
            Row(u"2  Less: Contributions"_s, {amount(u"SEdit2"_s, u"Charitable"_s)}),
            Row(u"3  Gross income (line 1 minus line 2)"_s,
                {Amount(u"SEdit3"_s, kEventRow + u"Revenue"_s).Length(9).Display().To(&SEdit3)}),
            Row(u"4  Cash prizes"_s, {amount(u"SEdit4"_s, u"CashPrize"_s)}),
            Row(u"5  Noncash prizes"_s, {amount(u"SEdit5"_s, u"NoncashPrize"_s)}),
            Row(u"6  Rent/facility costs"_s, {amount(u"SEdit6"_s, u"FacilityCost"_s)}),
            Row(u"7  Food and beverages"_s, {amount(u"SEdit12"_s, u"Food"_s)}),
            Row(u"8  Entertainment"_s, {amount(u"SEdit13"_s, u"Entertainment"_s)}),
            Row(u"9  Other direct expenses"_s, {amount(u"SEdit7"_s, u"OtherExp"_s)}),
            Row(u"Direct expenses of the event (lines 4 through 9)"_s,
                {Amount(u"SEdit11"_s, kEventRow + u"TotalExp"_s).Length(9).Display().To(&SEdit11)}),
            Row(u"Gross income of all events (line 3, column (d))"_s,
                {Amount(u"SEdit9"_s, u"DmNClc.cePg1GrossSpec"_s).Display()}),
            Row(u"10  Direct expense summary (lines 4 through 9, column (d))"_s,
                {Amount(u"SEdit8"_s, u"DmNClc.ceGEVTotalExpense"_s).Display()}),
            Row(u"11  Net income summary (line 3 minus line 10, column (d))"_s,
                {Amount(u"SEdit10"_s, u"DmNClc.ceGEVNetIncome"_s).Display()}),
        }),
    })));
    // The event row's controls, given to the updater each turn, including the two display-only
    // totals.
    FInputs = FindControls(this, {u"SEdit26", u"SEdit1", u"SEdit2", u"SEdit3", u"SEdit4", u"SEdit5", u"SEdit6",
                                  u"SEdit12", u"SEdit13", u"SEdit7", u"SEdit11"});
}

// Defined here, where TScheduleUpdater is complete, because the header's unique_ptr holds a type
// it only declares.
TFm990SchGPart2_09::~TFm990SchGPart2_09() = default;

void TFm990SchGPart2_09::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm990SchGPart2_09::PageTurn(QObject* sender)
{
    lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    SchGPages::ShowAttached(TDm990SchG::NotRequiredKey, SEdit25);
    FScheduleUpdater = std::make_unique<TScheduleUpdater>(this);
    // The list line shows Name left-aligned, then Revenue and TotalExp right-aligned in 8, taken
    // from SEdit26, SEdit3 and SEdit11.
    FScheduleUpdater->AddSection(u"A"_s, Dm990SchG->soSchGEvents, ls, u"%-s\t%8s\t%8s"_s,
                                 {u"Name"_s, u"Revenue"_s, u"TotalExp"_s}, {SEdit26, SEdit3, SEdit11}, FInputs);
    FScheduleUpdater->InitializeScreen();
    TPageForm::PageTurn(sender);
}

void TFm990SchGPart2_09::PageTurning(QObject*, QObject*)
{
    // Released first, so handlers reaching the page after it is left return at their guards,
    // before everything is recalculated.
    FScheduleUpdater.reset();
    Dm990SchG->CalculateAllSchedules(*DmNClc, nullptr);
    DmNClc->RecalcAll();
}

void TFm990SchGPart2_09::Recalculate(QObject*)
{
    Dm990SchG->CalculateAllSchedules(*DmNClc, Dm990SchG->csSchGEvents);
    // Delete follows the number of list lines, so it is off when no event is listed.
    EnableControl(bbDelete, ls->count() > 0);
}

void TFm990SchGPart2_09::SetSection(const QString& key)
{
    if (FScheduleUpdater)
        FScheduleUpdater->SetSection(key);
}

void TFm990SchGPart2_09::bbAddClick()
{
    if (!FScheduleUpdater)
        return;
    SetSection(u"A"_s);
    FScheduleUpdater->AddItemToList();
    // Enabled as soon as the new line exists, without waiting for a recalculation.
    EnableControl(bbDelete, ls->count() > 0);
}

void TFm990SchGPart2_09::bbDeleteClick()
{
    if (!FScheduleUpdater)
        return;
    SetSection(u"A"_s);
    FScheduleUpdater->DeleteItemFromList();
}

void TFm990SchGPart2_09::lsClick()
{
    if (!FScheduleUpdater)
        return;
    SetSection(u"A"_s);
    // Loads the selected event's row into the edits.
    FScheduleUpdater->UpdateEdits();
}

void TFm990SchGPart2_09::SEdit26Exit()
{
    // With no updater, nothing is recomputed or redrawn.
    if (!FScheduleUpdater)
        return;
    // The row's revenue and expenses are current before the line shows them.
    Dm990SchG->csSchGEvents->CalcTotals();
    ForceUpdate();
    SetSection(u"A"_s);
    FScheduleUpdater->UpdateListItem();
}

void TFm990SchGPart2_09::sb1Click()
{
    SchGPages::EditNote(this, u"Explain why Schedule G is not required"_s, TDm990SchG::NotRequiredKey, SEdit25);
}
