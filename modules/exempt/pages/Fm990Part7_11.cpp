/*
 * Builds the Form 990 Part VII page. Section A lists compensated officers and employees and
 * Section B lists independent contractors, each as a list of schedule rows edited through the
 * fields beneath it. The binding between lists and fields is a TScheduleUpdater created anew on
 * every PageTurn with one section per list, set up by SetupSecA and SetupSecB. It is freed in
 * PageTurning before the schedules and the return are recalculated. Every list action goes through
 * OnSection, which selects the section first and does nothing once the updater is gone.
 * Recalculate refreshes both schedules and the highest-paid count shown beside the position boxes.
 */
#include "modules/exempt/pages/Fm990Part7_11.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/NClcPages.h"
#include "modules/exempt/pages/SchUpdater.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers a factory under the class name that creates this page with the given parent.
const TVelmoClass RegisteredFm990Part7_11(u"TFm990Part7_11", [](QWidget* parent) -> QWidget* { return new TFm990Part7_11(parent); });

}  // namespace

TFm990Part7_11::TFm990Part7_11(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990Part7_11"_s);
    setWindowTitle(u"TFm990Part7_11"_s);
    HelpContext = 106;
    InsContext = 9015;

    const auto position = [](const QString& name, const QString& field, const QString& caption) {
        // Position boxes are bound to fields of the compensation schedule's rows, not to single
        // return elements.
        return Check(name, kNClcEmpComp + field, caption);
    };
    // Leaving a section's name or compensation field refreshes that row's line in its list.
    const auto exitA = [this](TSEdit*) { OnSection(u"A"_s, [](TScheduleUpdater& binder) { binder.UpdateListItem(); }); };
    const auto exitB = [this](TSEdit*) { OnSection(u"B"_s, [](TScheduleUpdater& binder) { binder.UpdateListItem(); }); };
    const QStringList nameKinds{BUS_NAME(), PERSON_NAME()};

    // Builds every control; lbYear, ls, lsContractor and GenLabel15 are set through To() here.
    // Section A's name edit passes its caption, the type-of-name text read when the exit runs, and
    // exitA to PaidNameAtMost.
    BuildPage(this, QuestionsAbove(Page(u"990, Part VII"_s, {
        Section(u"Compensation of Officers, Directors, Trustees, Key Employees, Highest Compensated Employees, and "
                u"Independent Contractors"_s, {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Row({Check(u"cbZero"_s, kNClcDm + u"ceecZeroCompensation"_s,
                       u"Check this box if neither the organization nor any related organization compensated any "
                       u"current officer, director, or trustee."_s)}),
        }),
        Section(u"Section A. Officers, Directors, Trustees, Key Employees, and Highest Compensated Employees"_s, {
            Row({List(u"ls"_s, {60}).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) {
                // Selecting a list line loads that row into the section's fields.
                OnSection(u"A"_s, [](TScheduleUpdater& binder) { binder.UpdateEdits(); });
            })}).Across(),
            Row({Button(u"bbAdd"_s, u"Add"_s).Pressed([this](QAbstractButton*) { AddPerson(u"A"_s); }),
                 Button(u"bbDelete"_s, u"Delete"_s).Pressed([this](QAbstractButton*) {
                     // Deletion goes through the updater, so the list and its schedule are handled
                     // together.
                     OnSection(u"A"_s, [](TScheduleUpdater& binder) { binder.DeleteItemFromList(); });
                 })}),
            Row(u"(A) Name:"_s,
                {Edit(u"SEdit6"_s, kNClcEmpComp + u"Name"_s)
                     .Chars(30)
                     .Exit(PaidNameAtMost(
                         u"(A) Name"_s,
                         [this] { return FindControl<TQoComboBox>(this, u"cmBusName"_s)->currentText(); }, exitA))}),
            Row(u"     Type of name:"_s, {Combo(u"cmBusName"_s, kNClcEmpComp + u"TypeOfName"_s, nameKinds)}),
            Row(u"     Title:"_s, {Edit(u"SEdit8"_s, kNClcEmpComp + u"Title"_s).Length(30)}),
            // Hours are often fractions ("37.5"); the edit leaves room for them
            // so that a stored figure is never shown cut short.
            Row(u"(B) Average hours per week:"_s,
                {Edit(u"SEdit1"_s, kNClcEmpComp + u"AvgHrs"_s).Type(ftReal).Length(5),
                 Label(u"lbRelOrgHrs"_s, u"Related organizations:"_s),
                 Edit(u"SEdit19"_s, kNClcEmpComp + u"RelOrgHrs"_s).Type(ftReal).Length(5)}),
            Row(u"(C) Position (check all that apply):"_s,
                {position(u"cb1"_s, u"Director"_s, u"Individual, Trustee, or Director"_s),
                 position(u"cb2"_s, u"InstTrustee"_s, u"Institutional Trustee"_s), position(u"cb3"_s, u"Officer"_s, u"Officer"_s)}),
            Row({position(u"cb4"_s, u"KeyEmp"_s, u"Key employee"_s),
                 position(u"cb5"_s, u"BigBucks"_s, u"Highest compensated employee ( > 100K)"_s),
                 Label(u"GenLabel15"_s, u"1 / 5"_s).To(&GenLabel15),
                 position(u"cb6"_s, u"Former"_s, u"Former director, trustee, key emp, etc."_s)}),
            Row(u"(D) Reportable compensation from the organization (W-2/1099-MISC/1099-NEC)"_s,
                {Amount(u"SEdit9"_s, kNClcEmpComp + u"Comp"_s).Exit(exitA)}),
            Row(u"     Portion for program services:"_s, {Amount(u"SEdit4"_s, kNClcEmpComp + u"PrgSrvComp"_s)}),
            Row(u"     Portion for fundraising:"_s, {Amount(u"SEdit17"_s, kNClcEmpComp + u"FundRsComp"_s)}),
            // What the other portions leave of the compensation.
            Row(u"     Portion for management and general:"_s,
                {Amount(u"SEdit18"_s, kNClcEmpComp + u"MgtComp"_s).Display()}),
            Row(u"(E) Reportable compensation from related organizations (W-2/1099-MISC/1099-NEC)"_s,
                {Amount(u"SEdit2"_s, kNClcEmpComp + u"RelatedComp"_s)}),
            Row(u"(F) Estimated amount of other compensation from the organization and related organizations"_s,
                {Amount(u"SEdit3"_s, kNClcEmpComp + u"OtherComp"_s)}),
            Row(u"2  Total number of individuals (including but not limited to those listed above) who received more "
                u"than $100,000 of reportable compensation from the organization"_s,
                {Edit(u"SEdit5"_s, kNClcDm + u"ceecOver100Gclc"_s).Type(ftOrdinal).Chars(6).Display(),
                 Label(u"lbOver100GOth"_s, u"Other:"_s),
                 Edit(u"SEdit7"_s, kNClcDm + u"ceecOver100GOth"_s).Type(ftOrdinal).Chars(6)}),
            Row(u"3  Did the organization list any former officer, director, trustee, key employee, or highest "
                u"compensated employee on line 1a? If \"Yes,\" complete Schedule J for such individual"_s,
                YesNo(u"QoCheckBox14"_s, u"QoCheckBox15"_s, kNClcDm + u"ceecFormerOfficersListed"_s)),
            Row(u"4  For any individual listed on line 1a, is the sum of reportable compensation and other "
                u"compensation from the organization and related organizations greater than $150,000? If \"Yes,\" "
                u"complete Schedule J for such individual"_s,
                YesNo(u"QoCheckBox1"_s, u"QoCheckBox2"_s, kNClcDm + u"ceecGT150G"_s)),
            [&] {
                auto controls = YesNo(u"QoCheckBox3"_s, u"QoCheckBox4"_s, kNClcDm + u"ceecPaidBothWays"_s);
                controls.push_back(Speed(u"sbFA"_s, u"Complete Sch J for each person"_s).Pressed([this](QAbstractButton*) {
                    sbFAClick();
                }));
                return Row(u"5  Did any person listed on line 1a receive or accrue compensation from any unrelated "
                           u"organization or individual for services rendered to the organization? If \"Yes,\" "
                           u"complete Schedule J for such person"_s,
                           std::move(controls));
            }(),
        }),
        Section(u"Section B. Independent Contractors"_s, {
            Row({List(u"lsContractor"_s, {60}).Rows(4).To(&lsContractor).Select([this](TRkTabbedListBox*) {
                OnSection(u"B"_s, [](TScheduleUpdater& binder) { binder.UpdateEdits(); });
            })}).Across(),
            Row({Button(u"Button1"_s, u"Add"_s).Pressed([this](QAbstractButton*) { AddPerson(u"B"_s); }),
                 Button(u"Button2"_s, u"Delete"_s).Pressed([this](QAbstractButton*) {
                     OnSection(u"B"_s, [](TScheduleUpdater& binder) { binder.DeleteItemFromList(); });
                 })}),
            Row(u"(A) Name:"_s, {Edit(u"SEdit10"_s, kNClcContractor + u"Name"_s).Length(30).Exit(exitB)}),
            Row(u"     Type of name:"_s, {Combo(u"cmBusName2"_s, kNClcContractor + u"TypeOfName"_s, nameKinds)}),
            Row(u"     Address:"_s, {Edit(u"SEdit11"_s, kNClcContractor + u"Address"_s).Length(35)}),
            Row(u"     City, state, ZIP:"_s,
                {Edit(u"SEdit12"_s, kNClcContractor + u"City"_s).Length(22),
                 StateCombo(u"cmState"_s, kNClcContractor + u"State"_s),
                 Edit(u"edZip"_s, kNClcContractor + u"Zip"_s).Mask(u"99999"_s).Exit([](TSEdit* edit) {
                     // The contractor ZIP has a five-digit mask and the same GoodZip check; a
                     // failure aborts the exit.
                     if (!GoodZip(edit))
                         Abort();
                 })}),
            Row(u"(B) Description of services:"_s, {Edit(u"SEdit13"_s, kNClcContractor + u"Services"_s).Length(33)}),
            Row(u"(C) Compensation:"_s, {Amount(u"SEdit14"_s, kNClcContractor + u"Comp"_s).Exit(exitB)}),
            Row(u"2  Total number of independent contractors (including but not limited to those listed above) who "
                u"received more than $100,000 of compensation from the organization"_s,
                {Edit(u"SEdit15"_s, kNClcDm + u"ceccOver100Gclc"_s).Type(ftOrdinal).Chars(6).Display(),
                 Label(u"lbOver100GOthB"_s, u"Other:"_s),
                 Edit(u"SEdit16"_s, kNClcDm + u"ceccOver100GOth"_s).Type(ftOrdinal).Chars(6)}),
        }),
    })));
    // SEdit19 is among the row's inputs: hours typed with no person listed
    // would have no row to go to.
    FInputsA = FindControls(this, {u"SEdit6", u"cmBusName", u"SEdit8", u"SEdit1", u"SEdit19", u"cb1", u"cb2", u"cb3", u"cb4",
                            u"cb5", u"cb6", u"SEdit9", u"SEdit4", u"SEdit17", u"SEdit18", u"SEdit2", u"SEdit3"});
    // Fields tied to the contractor list, handed to section B in SetupSecB.
    FInputsB = FindControls(this, {u"SEdit10", u"cmBusName2", u"SEdit11", u"SEdit12", u"cmState", u"edZip", u"SEdit13",
                            u"SEdit14"});
    // The three functional portions of pay, which EnableSecA holds back.
    FPortions = FindControls(this, {u"SEdit4", u"SEdit17", u"SEdit18"});
}

// Defaulted here, where SchUpdater.h is included, so the updater the page owns is destroyed with
// its full type known.
TFm990Part7_11::~TFm990Part7_11() = default;

template <class Step>
void TFm990Part7_11::OnSection(const QString& id, Step step)
{
    // Exits and clicks can come after the page was left and the binder freed.
    if (!FScheduleUpdater)
        return;
    // The section is chosen first because the step acts on the updater's active section.
    FScheduleUpdater->SetSection(id);
    step(*FScheduleUpdater);
}

void TFm990Part7_11::SetupSecA(TScheduleListInput* section)
{
    // Section A is bound to the compensation schedule. Name and Comp, typed into SEdit6 and
    // SEdit9, are the fields that change the list line, matching the edits that call exitA.
    section->so = DmNClc->soEmpComp;
    section->ls = ls;
    section->SetListFormat(kCompensationListFormat);
    section->SetEditsThatUpdateList({u"Name"_s, u"Comp"_s}, {FindControl<TSEdit>(this, u"SEdit6"_s),
                                                             FindControl<TSEdit>(this, u"SEdit9"_s)});
    section->SetEditsAssociatedWithList(FInputsA);
    // Every enable decision for section A's fields passes through EnableSecA.
    section->OnEnable = [this](QWidget* control, bool enabled) { return EnableSecA(control, enabled); };
    section->SetDeleteButton(FindControl<QWidget>(this, u"bbDelete"_s));
}

void TFm990Part7_11::SetupSecB(TScheduleListInput* section)
{
    // Section B is bound to the contractor schedule, with SEdit10 and SEdit14 driving the list
    // line. There is no enable hook, so its fields follow the list alone.
    section->so = DmNClc->soContractor;
    section->ls = lsContractor;
    section->SetListFormat(kCompensationListFormat);
    section->SetEditsThatUpdateList({u"Name"_s, u"Comp"_s}, {FindControl<TSEdit>(this, u"SEdit10"_s),
                                                             FindControl<TSEdit>(this, u"SEdit14"_s)});
    section->SetEditsAssociatedWithList(FInputsB);
    section->SetDeleteButton(FindControl<QWidget>(this, u"Button2"_s));
}

bool TFm990Part7_11::EnableSecA(QWidget* control, bool enabled) const
{
    // Only organizations that split expenses by function allocate pay.
    if (FPortions.contains(control))
        return enabled && DmNClc->c3();
    return enabled;
}

void TFm990Part7_11::PageTurn(QObject* sender)
{
    lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    // A new updater replaces any earlier one on each turn, so the sections are added afresh and
    // InitializeScreen fills lists and fields before the base page turn.
    FScheduleUpdater = std::make_unique<TScheduleUpdater>(this);
    FScheduleUpdater->AddListSection(u"A"_s, [this](TScheduleListInput* section) { SetupSecA(section); });
    FScheduleUpdater->AddListSection(u"B"_s, [this](TScheduleListInput* section) { SetupSecB(section); });
    FScheduleUpdater->InitializeScreen();
    TPageForm::PageTurn(sender);
}

void TFm990Part7_11::PageTurning(QObject*, QObject*)
{
    // Freeing the updater first makes any late exit or click a no-op in OnSection; then every
    // schedule and the whole return are recalculated with this page's edits.
    FScheduleUpdater.reset();
    DmNClc->CalculateAllSchedules(nullptr);
    DmNClc->RecalcAll();
}

void TFm990Part7_11::Recalculate(QObject*)
{
    DmNClc->CalculateAllSchedules(DmNClc->csEmpComp);
    DmNClc->CalculateAllSchedules(DmNClc->csContractor);
    // Shows the count from the compensation schedule followed by " / 5"; three counted gives "3 /
    // 5".
    GenLabel15->setText(DmNClc->csEmpComp->GetNumOfHighestPaid() + u" / 5"_s);
}

void TFm990Part7_11::AddPerson(const QString& id)
{
    // Shared by both Add buttons: the new row becomes current and gets the person name kind by
    // default, and ForceUpdate shows that in the combo.
    OnSection(id, [this](TScheduleUpdater& binder) {
        binder.AddItemToList();
        TCalcSchedule* table = binder.ActiveSection()->so;
        table->GetSchItem(table->Current(), u"TypeOfName")->SetText(PERSON_NAME());
        ForceUpdate();
    });
}

void TFm990Part7_11::sbFAClick()
{
    if (QWidget* answer = FindControl<QWidget>(this, u"QoCheckBox3"_s))
        answer->setFocus(Qt::OtherFocusReason);
    AReturn->SetActivePage(AReturn->Forms()->InputSchJ1);
    QApplication::processEvents();
}
