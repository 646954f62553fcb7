/*
 * Runs Form 990-T Schedule A as a list of trade-or-business activities, one row each in Dm990T's
 * so990TSchA, with one page of lines that show the selected row. Selecting a row lets go of the
 * calculation layer, makes that row the schedule's current one and sets the layer up again, so
 * every control bound through ActivityPath reads and writes that activity. A panel above the lines
 * can total one field (Schedule D gain or Form 4797 gain) across all activities and set it against
 * the form's own total. Detail buttons jump to the parts page, open per-activity grids, the
 * activity's Form 4562, the NOL dialog or its notes editor. PageTurn refreshes soThis, re-applies
 * the sheet, refills the list and reselects a row, in that order, before the base turn.
 */
#include "modules/exempt/pages/Fm990TSchA.h"

#include "modules/exempt/pages/FmDg990TNOL.h"
#include "modules/exempt/pages/FmDg990TSchA.h"
#include "modules/exempt/pages/PageJump.h"
#include "modules/exempt/pages/Sch990TParts.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Access4562.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/ubit/Tclc990TSchA.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;
using Sch990TParts::ActivityPath;

namespace {

// Pairs the name "TFm990TSchA" with a factory that builds this page under the given parent widget.
const TVelmoClass RegisteredFm990TSchA(u"TFm990TSchA", [](QWidget* parent) -> QWidget* { return new TFm990TSchA(parent); });

// Both the notes editor and the attachment mark use this group, so the mark counts only the notes
// the editor writes.
const QString kNotesGroup = u"990T Sch A"_s;
// AllocatedField and cmFedFormCloseUp compare the combo's current text against these two strings.
// The combo's first, empty item therefore means that no form is allocated.
const QString kSchD = u"Schedule D"_s;
const QString kF4797 = u"Form 4797"_s;

// The activity's lines below the Part 1 heading: none takes an entry while
// no activity is selected, since it would belong to no activity.
const char16_t* const kActivityControls[] = {
    u"SEdit1", u"SEdit2", u"SEdit3", u"SEdit4", u"sbPrgSrvRev", u"SEdit5", u"SEdit59", u"edSchD2", u"SEdit60",
    u"sbSchDAll", u"sbSchD2", u"ed47972", u"SEdit61", u"sb4797All", u"sb47972", u"SEdit8", u"SEdit62", u"SEdit9",
    u"sbPships", u"SEdit64", u"sbSCorps", u"SEdit63", u"SEdit10", u"SEdit11", u"SEdit12", u"sbPart4", u"SEdit13",
    u"SEdit14", u"SEdit15", u"sbPart5", u"SEdit16", u"SEdit17", u"SEdit18", u"sbPart6", u"SEdit19", u"SEdit20",
    u"SEdit21", u"sbPart7", u"SEdit22", u"SEdit23", u"SEdit24", u"sbPart8In1", u"SEdit25", u"SEdit26", u"SEdit27",
    u"sbPart9In1", u"SEdit28", u"SEdit29", u"sbOthInc", u"SEdit30", u"SEdit31", u"SEdit32", u"SEdit33",
    u"sbPart10", u"SEdit34", u"SEdit35", u"SEdit36", u"SEdit37", u"sbInterest", u"SEdit38", u"edZazBrdgD",
    u"edZazManualD", u"sbZazManualD", u"edZazOvrD", u"SEdit39", u"SEdit43", u"SEdit44", u"SEdit45", u"SEdit46",
    u"SEdit47", u"SEdit48", u"sbPart8In2", u"SEdit49", u"sbPart9In2", u"SEdit68", u"sbOthDed", u"edAmortBrdgA",
    u"edAmortManualA", u"sbAmortManualA", u"edAmortOvrA", u"SEdit50", u"SEdit51", u"SEdit54", u"SEdit6",
    u"SEdit7", u"edNOL", u"sbNOL", u"SEdit55"};

// In binds an amount edit to the field of the current activity row. Out binds the same way but
// only displays the value, because the calculation computes it.
TControlDef In(const QString& name, const QString& field) { return Amount(name, ActivityPath(field)); }
TControlDef Out(const QString& name, const QString& field) { return Amount(name, ActivityPath(field)).Display(); }

}  // namespace

TFm990TSchA::TFm990TSchA(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990TSchA"_s);
    setWindowTitle(u"TFm990TSchA"_s);
    HelpContext = 0;
    InsContext = 0;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // Makes an EnterDetail handler that opens a section of the support page. own and target are
    // captured by value, so the handler stays valid after the constructor returns.
    const auto section = [this](const QString& own, const QString& target) {
        return [this, own, target](TSEdit*) { OpenSection(own, target); };
    };
    const auto pressSection = [this](const QString& own, const QString& target) {
        return [this, own, target](QAbstractButton*) { OpenSection(own, target); };
    };
    const auto schD = [this](TSEdit* e) { sbSchDClick(e); };
    const auto f4797 = [this](TSEdit* e) { sb4797Click(e); };
    const auto listExit = [this](TSEdit*) { edUpdateExit(); };

    // Controls given To(&member) fill the page's pointers, and rows given Named(...) get the label
    // names that ShowSheet and EnableEdits look up later with Named().
    BuildPage(this, Page(u"Form 990-T Schedule A - Unrelated Trade or Business"_s, {
        Section(u"Trades or businesses"_s, {
            Row(u"Tax year:"_s, {Label(u"lbYear"_s).To(&lbYear)}),
            Row({List(u"ls"_s, {15, 78}).Rows(6).To(&ls)
                     .Select([this](TRkTabbedListBox*) { lsClick(); })
                     .DblClick([this](TRkTabbedListBox*) { lsDblClick(); })}).Across(),
            Row({Speed(u"sbAdd"_s, u"Add"_s).WithHint(u"New Schedule A (Trade or business)"_s)
                     .Pressed([this](QAbstractButton*) { sbAddClick(); }),
                 Speed(u"sbDelete"_s, u"Delete"_s).WithHint(u"Delete selected \"Trade or Business\" (Schedule A)"_s)
                     .Pressed([this](QAbstractButton*) { sbDeleteClick(); })}),
            Row(u"Notes for selected activity:"_s,
                {Edit(u"SEdit41"_s).Read().Chars(10).To(&SEdit41).Detail(u"SpeedButton1"_s)
                     .EnterDetail([this](TSEdit*) { SpeedButton1Click(); })}),
            Row(u"Allocate the totals of:"_s,
                {Combo(u"cmFedForm"_s, QString(), {QString(), kSchD, kF4797}).To(&cmFedForm)}),
            Row(u"Allocated to the activities:"_s,
                {Amount(u"edTotal"_s).Display().To(&edTotal), Label(u"lbAllocated"_s, u"(to be allocated)"_s)}),
            Row(u"Total from form(s):"_s, {Amount(u"edFromForm"_s).Display().To(&edFromForm)}).Named(u"lbFromForm"_s),
            Row(u"Needed to balance:"_s, {Amount(u"edBalance"_s).Display().To(&edBalance)}).Named(u"lbBalance"_s),
        }),
        Section(u"Totals from form(s)"_s, {
            Row(u"1.4a  Capital gain net income (Schedule D)"_s,
                {Amount(u"edSchD"_s, u"Dm990T.ceT1CapGain"_s).Display().Detail(u"sbSchD"_s).EnterDetail(schD)})
                .Named(u"lbSchD"_s),
            Row(u"Qual dividends:"_s,
                {Amount(u"SEdit40"_s, u"Dm990T.ceTQualDiv"_s)
                     .WithHint(u"Qualifiying dividends included in Form 990T, Part 1"_s).EnterDetail(schD)})
                .Named(u"lbQualDiv"_s),
            Row(u"1.4b  Gain or loss from Form 4797"_s,
                {Amount(u"ed4797"_s, u"Dm990T.ceT14797"_s).Display().Detail(u"sb4797"_s).EnterDetail(f4797)})
                .Named(u"lb4797"_s),
            Row({Speed(u"sbNext"_s, u"Next form"_s).Pressed([this](QAbstractButton*) { sbNextClick(); })}),
        }),
        Section(u"Part 1 - Unrelated Trade or Business Income"_s, {
            Row(u"1a  Gross receipts or sales"_s, {In(u"SEdit1"_s, u"Receipts"_s)}),
            Row(u"1b  Less returns and allowances"_s, {In(u"SEdit2"_s, u"Returns"_s), Out(u"SEdit3"_s, u"NetInc"_s)}),
            Row(u"2  Cost of sales (Part 3)"_s,
                {Out(u"SEdit4"_s, u"COGInc"_s).Detail(u"sbPrgSrvRev"_s).EnterDetail(section(u"SEdit4"_s, u"SEdit36"_s))}),
            Row(u"3  Gross profit"_s, {Out(u"SEdit5"_s, u"ProfitInc"_s), Out(u"SEdit59"_s, u"ProfitNet"_s)}),
            Row(u"4a  Capital gain net income (Schedule D)"_s,
                {In(u"edSchD2"_s, u"CGInc"_s).To(&edSchD2).Exit(listExit).Detail(u"sbSchD2"_s).EnterDetail(schD),
                 Speed(u"sbSchDAll"_s, u"all"_s).Pressed([this](QAbstractButton*) { sbSchDAllClick(); }),
                 Out(u"SEdit60"_s, u"CGNet"_s)}),
            Row(u"4b  Gain or loss from Form 4797"_s,
                {In(u"ed47972"_s, u"F4797Inc"_s).To(&ed47972).Exit(listExit).Detail(u"sb47972"_s).EnterDetail(f4797),
                 Speed(u"sb4797All"_s, u"all"_s).Pressed([this](QAbstractButton*) { sb4797AllClick(); }),
                 Out(u"SEdit61"_s, u"F4797Net"_s)}),
            Row(u"4c  Capital loss deduction for trusts"_s,
                {In(u"SEdit8"_s, u"CLTrustInc"_s), Out(u"SEdit62"_s, u"CLTrustNet"_s)}),
            Row(u"5  Income or loss from: Partnerships"_s,
                {Out(u"SEdit9"_s, u"PShipInc"_s).Detail(u"sbPships"_s).EnterDetail([this](TSEdit*) {
                    // An empty line ID makes OpenGrid take the activity's partnerships table. The
                    // final true makes it recalculate after the grid closes.
                    OpenGrid(u"Income / Loss from Partnerships"_s, u"TFmDgSchAPships"_s, u"SEdit9"_s, QString(), true);
                })}),
            Row(u"5  Income or loss from: S Corporations"_s,
                {Out(u"SEdit64"_s, u"SCorpInc"_s).Detail(u"sbSCorps"_s).EnterDetail([this](TSEdit*) {
                    // The "SCorps" line ID selects the S corporation table. This grid is the only
                    // one opened without a recalculation afterwards.
                    OpenGrid(u"Income or Loss from S Corporations"_s, u"TFmDgSchASCorps_20"_s, u"SEdit64"_s,
                             u"SCorps"_s, false);
                }),
                 Out(u"SEdit63"_s, u"K1Net"_s)}),
            Row(u"6  Rent Income (Part 4)"_s,
                {In(u"SEdit10"_s, u"RentalInc"_s), Out(u"SEdit11"_s, u"RentalExp"_s),
                 Out(u"SEdit12"_s, u"RentalNet"_s).Detail(u"sbPart4"_s).EnterDetail(section(u"SEdit12"_s, u"bbAddRents"_s))})
                .Named(u"lbLine6"_s),
            Row(u"7  Unrelated debt-financed income (Part 5)"_s,
                {Out(u"SEdit13"_s, u"DebtInc"_s), Out(u"SEdit14"_s, u"DebtExp"_s),
                 Out(u"SEdit15"_s, u"DebtNet"_s).Detail(u"sbPart5"_s).EnterDetail(section(u"SEdit15"_s, u"bbAddDebt"_s))}),
            Row(u"8  Interest, annuities, royalties and rents from controlled organizations (Part 6)"_s,
                {Out(u"SEdit16"_s, u"CtrlOrgInc"_s), Out(u"SEdit17"_s, u"CtrlOrgExp"_s),
                 Out(u"SEdit18"_s, u"CtrlOrgNet"_s).Detail(u"sbPart6"_s)
                     .EnterDetail(section(u"SEdit18"_s, u"bbAddCtrlOrg"_s))}),
            Row(u"9  Investment income of a section 501(c)(7), (9) or (17) organization (Part 7)"_s,
                {Out(u"SEdit19"_s, u"InvestInc"_s), Out(u"SEdit20"_s, u"InvestExp"_s),
                 Out(u"SEdit21"_s, u"InvestNet"_s).Detail(u"sbPart7"_s)
                     .EnterDetail(section(u"SEdit21"_s, u"bbAddInvInc"_s))}),
            Row(u"10  Exploited exempt activity income (Part 8)"_s,
                {Out(u"SEdit22"_s, u"ExemptActInc"_s), Out(u"SEdit23"_s, u"ExemptActExp"_s),
                 Out(u"SEdit24"_s, u"ExemptActNet"_s).Detail(u"sbPart8In1"_s)
                     .EnterDetail(section(u"SEdit24"_s, u"bbAddExploit"_s))}),
            Row(u"11  Advertising income (Part 9)"_s,
                {Out(u"SEdit25"_s, u"AdverInc"_s), Out(u"SEdit26"_s, u"AdverExp"_s),
                 Out(u"SEdit27"_s, u"AdverNet"_s).Detail(u"sbPart9In1"_s)
                     .EnterDetail(section(u"SEdit27"_s, u"bbAddAdver"_s))}),
            Row(u"12  Other income (Attach schedule)"_s,
                {Out(u"SEdit28"_s, u"OtherIncInc"_s).Detail(u"sbOthInc"_s).EnterDetail([this](TSEdit*) {
                    // Any other line ID goes to the activity's simple table under that ID, created
                    // when missing because of the true passed there.
                    OpenGrid(u"Other Income"_s, u"TFmDgSimple"_s, u"SEdit28"_s, u"OthInc"_s, true);
                }),
                 Out(u"SEdit29"_s, u"OtherIncNet"_s)}),
            Row(u"13  Total Income"_s,
                {Out(u"SEdit30"_s, u"TotalInc"_s), Out(u"SEdit31"_s, u"TotalExp"_s), Out(u"SEdit32"_s, u"TotalNet"_s)}),
        }).Named(u"lbPart1"_s),
        Section(u"Part 2 - Deductions Not Taken Elsewhere"_s, {
            Row(u"1  Compensation of officers directors and trustees (Part 10)"_s,
                {Out(u"SEdit33"_s, u"Compensation"_s).Detail(u"sbPart10"_s)
                     .EnterDetail(section(u"SEdit33"_s, u"bbAddOfficer"_s))}),
            Row(u"2  Salaries and wages"_s, {In(u"SEdit34"_s, u"Salaries"_s)}),
            Row(u"3  Repairs and maintenance"_s, {In(u"SEdit35"_s, u"Repairs"_s)}),
            Row(u"4  Bad debts"_s, {In(u"SEdit36"_s, u"BadDebts"_s)}),
            Row(u"5  Interest (attach schedule)"_s,
                {Out(u"SEdit37"_s, u"Interest"_s).Detail(u"sbInterest"_s).EnterDetail([this](TSEdit*) {
                    OpenGrid(u"Interest"_s, u"TFmDgSimple"_s, u"SEdit37"_s, u"Interest"_s, true);
                })}),
            Row(u"6  Taxes and licenses"_s, {In(u"SEdit38"_s, u"Taxes"_s)}),
            Row(u"7  Depreciation: from the depreciation bridge"_s, {Out(u"edZazBrdgD"_s, u"ZazClc"_s)}),
            Row(u"7  Depreciation: Form 4562 entered"_s,
                {Out(u"edZazManualD"_s, u"ZazManual"_s).Detail(u"sbZazManualD"_s)
                     .EnterDetail([this](TSEdit*) { Open4562(u"edZazManualD"_s); })}),
            Row(u"7  Depreciation: Override:"_s, {In(u"edZazOvrD"_s, u"ZazOvr"_s), Out(u"SEdit39"_s, u"Zaz"_s)}),
            Row(u"8  Less depreciation claimed in Part 3 and elsewhere on return"_s,
                {In(u"SEdit43"_s, u"OtherDeprec"_s), Out(u"SEdit44"_s, u"Deprec"_s)}),
            Row(u"9  Depletion"_s, {In(u"SEdit45"_s, u"Depletion"_s)}),
            Row(u"10  Contributions to deferred compensation plans"_s, {In(u"SEdit46"_s, u"DeferredComp"_s)}),
            Row(u"11  Employee benefit programs"_s, {In(u"SEdit47"_s, u"EmpBene"_s)}),
            Row(u"12  Excess exempt expenses (Part 8)"_s,
                {Out(u"SEdit48"_s, u"ExcessExempt"_s).Detail(u"sbPart8In2"_s)
                     .EnterDetail(section(u"SEdit48"_s, u"bbAddExploit"_s))}),
            Row(u"13  Excess readership costs (Part 9)"_s,
                {Out(u"SEdit49"_s, u"ExcessReadership"_s).Detail(u"sbPart9In2"_s)
                     .EnterDetail(section(u"SEdit49"_s, u"bbAddAdver"_s))}),
            Row(u"14  Other deductions (attach schedule)"_s,
                {Out(u"SEdit68"_s, u"OtherDeducSch"_s).Detail(u"sbOthDed"_s).EnterDetail([this](TSEdit*) {
                    OpenGrid(u"Other Deductions"_s, u"TFmDg990TSchAOthDeducs"_s, u"SEdit68"_s, u"OthDeducs"_s, true);
                })}),
            Row(u"14  Amortization: from the depreciation bridge"_s, {Out(u"edAmortBrdgA"_s, u"AmortClc"_s)}),
            Row(u"14  Amortization: Form 4562 entered"_s,
                {Out(u"edAmortManualA"_s, u"AmortManual"_s).Detail(u"sbAmortManualA"_s)
                     .EnterDetail([this](TSEdit*) { Open4562(u"edAmortManualA"_s); })}),
            Row(u"14  Amortization: Override:"_s, {In(u"edAmortOvrA"_s, u"AmortOvr"_s), Out(u"SEdit50"_s, u"OtherDeduc"_s)}),
            Row(u"15  Total deductions"_s, {Out(u"SEdit51"_s, u"TotalDeduc"_s)}),
            Row(u"16  Unrelated business taxable income before NOL deduction"_s, {Out(u"SEdit54"_s, u"BeforeNOL"_s)}),
            Row(u"17  Deduction for NOL: Calculated:"_s, {Out(u"SEdit6"_s, u"NOLClc"_s)}),
            Row(u"17  Deduction for NOL: Override:"_s,
                {In(u"SEdit7"_s, u"NOLOvr"_s),
                 Out(u"edNOL"_s, u"NOL"_s).Detail(u"sbNOL"_s).EnterDetail([this](TSEdit*) { sbNOLClick(); })}),
            Row(u"18  Unrelated business taxable income.  Subtract line 17 from line 16"_s,
                {Out(u"SEdit55"_s, u"UBTI"_s)}),
        }),
    }));
    // soThis stays null when there is no Dm990T. SelectedRow, FillListBox and the other methods
    // check for that before they touch rows.
    soThis = Dm990T ? Dm990T->so990TSchA : nullptr;
    ls->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The choice is the page's own, kept in no element: a pick by mouse or keys.
    connect(cmFedForm, &QComboBox::activated, this, [this](int) { cmFedFormCloseUp(); });
}

// The schedule object is fetched again on each create and turn, so the page follows the data
// module that is current at that moment.
void TFm990TSchA::PageCreate()
{
    soThis = Dm990T ? Dm990T->so990TSchA : nullptr;
    ShowMagGlass(this, SpeedButtonHelper1);
}

// Returns null when no child has that object name. EnableControl and ControlVisible receive that
// null as it is.
QWidget* TFm990TSchA::Named(const QString& name) const { return findChild<QWidget*>(name); }

// A row counts only while it is inside both the schedule and the list. For example, if the list
// still shows 3 lines after the schedule has dropped to 2 rows, row 2 gives -1, meaning no
// selection.
int TFm990TSchA::SelectedRow() const
{
    const int row = ls->currentRow();
    return soThis && row >= 0 && row < soThis->RowCount() && row < ls->count() ? row : -1;
}

// Names the per-activity field that the allocation panel and the list's amount column use. It is
// empty while no form is picked.
QString TFm990TSchA::AllocatedField() const
{
    const QString form = cmFedForm->currentText();
    if (form == kSchD)
        return u"CGInc"_s;
    if (form == kF4797)
        return u"F4797Inc"_s;
    return {};
}

// The order matters: the list is rebuilt before a row is selected, and lsClick, reached through
// SelectListItem, binds the controls to that row before the base turn runs.
void TFm990TSchA::PageTurn(QObject* sender)
{
    soThis = Dm990T ? Dm990T->so990TSchA : nullptr;
    // Without a tax interface the year label keeps its previous text.
    if (TaxApi)
        lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    ShowSheet(FSheet);
    FillListBox();
    SelectListItem();
    TPageForm::PageTurn(sender);
}

// The whole return is recalculated first, so the allocation totals and the selected list line use
// fresh figures.
void TFm990TSchA::Recalculate(QObject*)
{
    if (DmNClc)
        DmNClc->RecalcAll();
    RecalcList();
    UpdateListItem();
}

// Adjusts the lines that depend on how the organization is taxed and on whether it is a (c)(7)
// organization. The capital loss line for trusts is enabled only when Dm990T reports that the
// organization is taxed as a trust.
void TFm990TSchA::EnableByKind()
{
    const bool trust = Dm990T && Dm990T->TaxedAsATrust();
    EnableControls({Named(u"SEdit8"_s), Named(u"SEdit62"_s)}, trust);
    const bool c7 = Dm990T && Dm990T->c7();
    ControlVisible(Named(u"sbPart4"_s), !c7);
    ControlVisible(Named(u"sbPart7"_s), c7);
    if (auto* line6 = findChild<QLabel*>(u"lbLine6"_s))
        line6->setText(c7 ? u"6  Gross rents"_s : u"6  Rent Income (Part 4)"_s);
    EnableControls({Named(u"SEdit19"_s), Named(u"SEdit20"_s), Named(u"SEdit21"_s)}, c7);
    // A social club's rents are entered on the line itself; every other
    // organization's come from Part 4, where a figure typed here would be
    // overwritten by the next recalculation.
    if (auto* rents = findChild<TSEdit*>(u"SEdit10"_s)) {
        rents->SetResult(!c7);
    }
}

// Shows and enables the page's parts from the number of activity rows and from whether one is
// selected. With one row only the total shows; from two rows the form total and the balance also
// show.
void TFm990TSchA::EnableEdits()
{
    const int rows = soThis ? soThis->RowCount() : 0;
    const int row = SelectedRow();
    EnableControl(Named(u"sbDelete"_s), row >= 0);
    ControlVisible(edTotal, rows >= 1);
    for (const QString& name : {u"lbAllocated"_s, u"lbFromForm"_s, u"edFromForm"_s, u"lbBalance"_s, u"edBalance"_s})
        ControlVisible(Named(name), rows >= 2);
    EnableControls({static_cast<QWidget*>(SEdit41), Named(u"SpeedButton1"_s)}, row >= 0);
    for (const char16_t* name : kActivityControls)
        EnableControl(Named(QString::fromUtf16(name)), row >= 0);
    // With no selection every activity control is disabled. The notes text is cleared so it cannot
    // show a note of an activity that is no longer selected.
    if (row < 0) {
        SEdit41->clear();
        return;
    }
    UpdateAttached(NoteGroupCount(Dm990T->Getso990TSchANotes(row), kNotesGroup) > 0, SEdit41);
    // With one activity the whole form amount belongs to it.
    edSchD2->SetResult(rows == 1);
    ed47972->SetResult(rows == 1);
    ControlVisible(Named(u"sbSchDAll"_s), rows >= 2);
    ControlVisible(Named(u"sb4797All"_s), rows >= 2);
    EnableByKind();
}

// Sums the chosen field over every activity and shows the form total minus that sum as the
// balance. For example, a Schedule D gain of 10,000 with activities at 6,000 and 3,000 gives a
// total of 9,000 and a balance of 1,000.
void TFm990TSchA::RecalcList()
{
    const QString field = AllocatedField();
    QString fromForm;
    if (Dm990T && field == u"CGInc")
        fromForm = Dm990T->ceT1CapGain->Text();
    else if (Dm990T && field == u"F4797Inc")
        fromForm = Dm990T->ceT14797->Text();
    edFromForm->setText(AmountDisplay(fromForm));
    // With no form picked, or no schedule, the total and the balance are emptied rather than shown
    // as zero. The form total is still shown when a form is picked.
    if (field.isEmpty() || !soThis) {
        edTotal->clear();
        edBalance->clear();
        return;
    }
    qint64 total = 0;
    for (int row = 0; row < soThis->RowCount(); ++row)
        total += AmountOf(soThis->GetSchItem(row, field)->Text());
    edTotal->setText(AmountDisplay(QString::number(total)));
    edBalance->setText(AmountDisplay(QString::number(AmountOf(fromForm) - total)));
}

// Builds the four tab-separated fields of a list line: business code, trade description, the
// allocated amount (blank while no form is picked) and the ID. Index 1 is the description that
// sbDeleteClick reads back.
QString TFm990TSchA::GetListEntry(int row) const
{
    if (!soThis || row < 0 || row >= soThis->RowCount())
        return {};
    const QString field = AllocatedField();
    const QString amount = field.isEmpty() ? QString() : soThis->GetSchItem(row, field)->Text();
    return soThis->GetSchItem(row, u"BusCode")->Text() + u'\t' + soThis->GetSchItem(row, u"TradeDesc")->Text() +
           u'\t' + Sch990TParts::ListAmount(amount, 10) + u'\t' + soThis->GetSchItem(row, u"ID")->Text();
}

void TFm990TSchA::FillListBox()
{
    QStringList lines;
    for (int row = 0; soThis && row < soThis->RowCount(); ++row)
        lines << GetListEntry(row);
    ls->SetLines(lines);
}

// A current row outside the schedule is reset to 0, and to an empty selection when there are no
// rows. lsClick runs in every case, so EnableEdits also runs when the list is empty.
void TFm990TSchA::SelectListItem()
{
    if (soThis && soThis->Current() >= 0 && soThis->Current() < soThis->RowCount()) {
        if (ls->currentRow() != soThis->Current())
            ls->setCurrentRow(soThis->Current());
    } else if (soThis) {
        soThis->SetCurrent(0);
        if (soThis->RowCount() > 0)
            ls->setCurrentRow(0);
    }
    lsClick();
}

// Rewrites the selected line only when its text has changed, so an unchanged line is left alone.
void TFm990TSchA::UpdateListItem()
{
    if (const int row = SelectedRow(); row >= 0 && ls->item(row)->text() != GetListEntry(row))
        ls->item(row)->setText(GetListEntry(row));
}

// The layer must be released before SetCurrent and set up after it. If it were not, the bound
// controls would keep writing into the previously selected row.
void TFm990TSchA::lsClick()
{
    const int row = SelectedRow();
    if (row >= 0) {
        ReleaseCalcLayer();
        soThis->SetCurrent(row);
        SetupCalcLayer();
    }
    EnableEdits();
}

// Opens the activity dialog on the selected row and refreshes that row's line only when the dialog
// returns OK.
void TFm990TSchA::lsDblClick()
{
    const int row = SelectedRow();
    // Nothing to rename: the preparer asks for an activity.
    if (row < 0) {
        sbAddClick();
        return;
    }
    TFmDg990TSchA dialog(this);
    dialog.SchAIndex = row;
    if (dialog.ShowModal() != mrOk)
        return;
    ls->item(row)->setText(GetListEntry(row));
    SelectListItem();
}

// Nothing is added unless the dialog returns OK and the schedule actually gained a row. The new
// line is built from the schedule's current row.
void TFm990TSchA::sbAddClick()
{
    if (!soThis)
        return;
    const int before = soThis->RowCount();
    TFmDg990TSchA dialog(this);
    dialog.SchAIndex = -1;
    if (dialog.ShowModal() != mrOk || soThis->RowCount() <= before)
        return;
    ls->addItem(GetListEntry(soThis->Current()));
    SelectListItem();
    RaiseRecalculate(this);
}

// Asks for confirmation with the trade description taken from the list line. QChar(13) puts the
// question on its own line.
void TFm990TSchA::sbDeleteClick()
{
    const int row = SelectedRow();
    if (row < 0) {
        ShowInformation(u"No item selected"_s);
        return;
    }
    const QString text = u"Delete the selected Schedule A ("_s + ls->GetField(row, 1) + u")"_s + QChar(13) +
                         u"Are you sure?"_s;
    if (MessageDlg(text, TMsgDlgType::mtWarning, mbOK | mbCancel) != mrOk)
        return;
    // The controls let go of the row before it goes.
    ReleaseCalcLayer();
    // Deletes the activity's row. The PageTurn that follows rebuilds the list and picks a valid
    // row again.
    Dm990T->cs990TSchA->DeleteAllSchARecs(row);
    SetupCalcLayer();
    PageTurn(this);
}

// Picking a form shows its totals sheet and refills the list so the amount column shows that
// form's field. An empty pick leaves the sheet as it was.
void TFm990TSchA::cmFedFormCloseUp()
{
    const QString form = cmFedForm->currentText();
    if (form == kSchD)
        ShowSheet(0);
    else if (form == kF4797)
        ShowSheet(1);
    FillListBox();
    SelectListItem();
    RaiseRecalculate(cmFedForm);
}

void TFm990TSchA::edUpdateExit() { UpdateListItem(); }

// Sheet 0 shows the Schedule D total and qualified dividends, and sheet 1 shows the Form 4797
// total. The sheet is kept in FSheet so PageTurn can re-apply it.
void TFm990TSchA::ShowSheet(int sheet)
{
    FSheet = sheet;
    for (const QString& name : {u"lbSchD"_s, u"edSchD"_s, u"sbSchD"_s, u"lbQualDiv"_s, u"SEdit40"_s})
        ControlVisible(Named(name), sheet == 0);
    for (const QString& name : {u"lb4797"_s, u"ed4797"_s, u"sb4797"_s})
        ControlVisible(Named(name), sheet == 1);
}

void TFm990TSchA::sbNextClick() { ShowSheet(FSheet == 0 ? 1 : 0); }

// The "all" button brings the form total into view and moves focus to it.
void TFm990TSchA::sbSchDAllClick()
{
    ShowSheet(0);
    SetFocusControl(u"edSchD"_s);
}

void TFm990TSchA::sb4797AllClick()
{
    ShowSheet(1);
    SetFocusControl(u"ed4797"_s);
}

void TFm990TSchA::sbSchDClick(QObject* sender)
{
    QWidget* own = sender == edSchD2 ? static_cast<QWidget*>(edSchD2) : Named(u"edSchD"_s);
    JumpToPage(NForms ? NForms->InputSchD : nullptr, {}, own);
}

void TFm990TSchA::sb4797Click(QObject* sender)
{
    QWidget* own = sender == ed47972 ? static_cast<QWidget*>(ed47972) : Named(u"ed4797"_s);
    JumpToPage(NForms ? NForms->Input4797 : nullptr, {}, own);
}

// Return years before 2022 use the older NOL dialog. Later years use the _22 dialog, and both work
// on the current activity.
void TFm990TSchA::sbNOLClick()
{
    // The pooled years and the activity's own years, by the form of the year.
    if (Sch990TParts::CurrentActivity() < 0)
        return;
    if (Dm990T->ReturnYear() < 2022) {
        TFmDg990TNOL dialog(this);
        dialog.SchAIndex = Sch990TParts::CurrentActivity();
        dialog.ShowModal();
    } else {
        TFmDg990TNOL_22 dialog(this);
        dialog.SchAIndex = Sch990TParts::CurrentActivity();
        dialog.ShowModal();
    }
    RaiseRecalculate(this);
}

// Opens the selected activity's notes in its own table, titled with the business code. After the
// editor closes, the notes mark is set from how many notes the group now holds.
void TFm990TSchA::SpeedButton1Click()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    TCalcSchedule* notes = Dm990T->Getso990TSchANotes(row);
    if (!notes)
        return;
    TExplanation editor(kNotesGroup + u" notes ("_s + soThis->GetSchItem(row, u"BusCode")->Text() + u")"_s, this);
    editor.SetNotesTable(notes);
    // The return cannot be e-filed with a note that says neither where it
    // belongs: the editor takes both.
    editor.AddField(u"LineRef"_s, 25, u"Part number:"_s);
    editor.AddField(u"RegRef"_s, 25, u"Line number:"_s);
    editor.AddAllGroupRecords(kNotesGroup);
    editor.ShowGroup(kNotesGroup);
    UpdateAttached(NoteGroupCount(notes, kNotesGroup) > 0, SEdit41);
}

// Does nothing without a current activity. Otherwise it jumps to the named control on the support
// page.
void TFm990TSchA::OpenSection(const QString& ownEdit, const QString& target)
{
    if (Sch990TParts::CurrentActivity() < 0)
        return;
    JumpToPage(Sch990TParts::DetailSchASupportPage(), target, Named(ownEdit));
}

// Picks the activity's table from the line ID: partnerships for an empty ID, S corporations for
// "SCorps", and the simple table for any other ID.
void TFm990TSchA::OpenGrid(const QString& caption, const QString& dialogClass, const QString& edit,
                           const QString& lineID, bool recalculate)
{
    const int row = Sch990TParts::CurrentActivity();
    if (row < 0)
        return;
    TCalcSchedule* table = nullptr;
    if (lineID.isEmpty())
        table = Dm990T->Getso990TSchAPships(row);
    else if (lineID == u"SCorps")
        table = Dm990T->Getso990TSchASCorps(row);
    else
        table = Dm990T->Getso990TSchASimple(row, lineID, true);
    Sch990TParts::OpenGrid(this, caption, dialogClass, findChild<TSEdit*>(edit), table);
    if (recalculate)
        RaiseRecalculate(this);
}

// The 4562 input is prepared only when that page exists in the return. The jump is made in any
// case.
void TFm990TSchA::Open4562(const QString& ownEdit)
{
    const int row = Sch990TParts::CurrentActivity();
    if (row < 0)
        return;
    // The activity's own Form 4562 is the one of the same row among Schedule
    // A's forms; a new one takes the activity's name.
    if (dm4562 && FindReturnPage(u"Input4562"_s))
        dm4562->SetupInput4562(actSchA, row, Dm990T->so990TSchA->GetSchItem(row, u"TradeDesc")->Text().trimmed());
    JumpToPageNamed(u"Input4562"_s, {}, Named(ownEdit));
}
