/*
 * Builds the Schedule J Part II page: a list of the persons in DmNClc->soEmpComp and, for the
 * chosen person, an organization column and a related-organizations column of amounts. The amounts
 * are bound to that person's embedded Schedule J record. PageTurn creates a TScheduleUpdater that
 * ties the list, the name edit and FInputs to soEmpComp, recalculates, then selects. lsClick gives
 * the selected person a record on first selection and refreshes the edits. PageTurning deletes
 * records with no figures, drops the updater and runs a full recalculation, so the updater lives
 * only between a page turn and the next PageTurning.
 */
#include "modules/exempt/pages/Fm990SchJPart2_10.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/Cl990.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/NClcPages.h"
#include "modules/exempt/pages/SchUpdater.h"
#include "modules/exempt/schedules/Dm990SchJCalc.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers the page's class name with a factory, so the page can be created by name.
const TVelmoClass RegisteredFm990SchJPart2_10(u"TFm990SchJPart2_10",
                             [](QWidget* parent) -> QWidget* { return new TFm990SchJPart2_10(parent); });

// Path of the Schedule J record embedded under the current soEmpComp row; field names are appended
// to it, e.g. "OtherOrg" gives "DmNClc.soEmpComp.soSchJ.OtherOrg".
const QString kRecord = u"DmNClc.soEmpComp.soSchJ."_s;

// A typed amount, always bound inside the embedded record and limited to 9 characters.
TControlDef Entered(const QString& name, const QString& field) { return Amount(name, kRecord + field).Length(9); }
// Takes a full path rather than a field name, so it can show Part VII figures (kNClcEmpComp) as
// well as the record's derived ones; always display-only.
TControlDef SchJShown(const QString& name, const QString& path) { return Amount(name, path).Length(9).Display(); }

}  // namespace

TFm990SchJPart2_10::TFm990SchJPart2_10(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990SchJPart2_10"_s);
    setWindowTitle(u"TFm990SchJPart2_10"_s);
    HelpContext = 138;
    InsContext = 9039;
    // Created here so that PageCreate can hand it to ShowMagGlass.
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // Each amount row puts the organization's column before the related organizations', matching
    // the lbOrg and lbRel headings.
    const auto line = [](const QString& caption, TControlDef organization, TControlDef related) {
        return Row(caption, {std::move(organization), std::move(related)});
    };

    BuildPage(this, Page(u"Schedule J (Form 990)"_s, {
        Section(u"Compensation Information"_s, {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
        }),
        Section(u"Part II  Officers, Directors, Trustees, Key Employees, and Highest Compensated Employees"_s, {
            Note(u"The persons are those of Form 990, Part VII, Section A; add or change them on that page."_s),
            Row({List(u"ls"_s).Rows(8).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
            Row(u"Kind of name"_s, {Edit(u"SEdit1"_s, kNClcEmpComp + u"TypeOfName"_s).Length(15).Display()}),
            Row(u"(A) Name"_s, {Edit(u"SEdit2"_s, kNClcEmpComp + u"Name"_s).Length(30).Display()}),
            Row(u"    Title"_s, {Edit(u"SEdit3"_s, kNClcEmpComp + u"Title"_s).Length(30).Display()}),
            Row({Label(u"lbOrg"_s, u"(i) From the organization"_s),
                 Label(u"lbRel"_s, u"(ii) From related organizations"_s)}),
            line(u"(B)(i) Base compensation (Form 990 amount less bonus and other)"_s,
                 SchJShown(u"SEdit4"_s, kRecord + u"BaseOrg"_s), SchJShown(u"SEdit12"_s, kRecord + u"BaseRel"_s)),
            line(u"(B)(ii) Bonus and incentive compensation"_s, Entered(u"SEdit5"_s, u"BonusOrg"_s),
                 Entered(u"SEdit13"_s, u"BonusRel"_s)),
            line(u"(B)(iii) Other reportable compensation"_s, Entered(u"SEdit6"_s, u"OtherOrg"_s),
                 Entered(u"SEdit14"_s, u"OtherRel"_s)),
            line(u"Total of column (B)"_s, SchJShown(u"SEdit17"_s, kRecord + u"W2TotalOrg"_s),
                 SchJShown(u"SEdit18"_s, kRecord + u"W2TotalRel"_s)),
            line(u"Form 990, Part VII, line 1a, columns (D) and (E)"_s,
                 SchJShown(u"SEdit7"_s, kNClcEmpComp + u"Comp"_s),
                 SchJShown(u"SEdit15"_s, kNClcEmpComp + u"RelatedComp"_s)),
            line(u"(C) Retirement and other deferred compensation"_s, Entered(u"SEdit8"_s, u"DeferCompOrg"_s),
                 Entered(u"SEdit16"_s, u"DeferCompRel"_s)),
            line(u"(D) Nontaxable benefits"_s, Entered(u"SEdit9"_s, u"NonTaxBeneOrg"_s),
                 Entered(u"SEdit19"_s, u"NonTaxBeneRel"_s)),
            line(u"(E) Total of columns (B)(i)-(D)"_s, SchJShown(u"SEdit10"_s, kRecord + u"TotColsOrg"_s),
                 SchJShown(u"SEdit21"_s, kRecord + u"TotColsRel"_s)),
            line(u"(F) Compensation in column (B) reported as deferred on prior Form 990"_s,
                 Entered(u"SEdit11"_s, u"PrevOrg"_s), Entered(u"SEdit22"_s, u"PrevRel"_s)),
        }),
    }));
    // The organization's column first, then the related organizations'.
    FInputs = FindControls(this, {u"SEdit1", u"SEdit2", u"SEdit3", u"SEdit5", u"SEdit6", u"SEdit8", u"SEdit9",
                                  u"SEdit11", u"SEdit13", u"SEdit14", u"SEdit16", u"SEdit19", u"SEdit22"});
}

// Defined here rather than in the header because the unique_ptr member needs TScheduleUpdater to
// be a complete type where it is destroyed.
TFm990SchJPart2_10::~TFm990SchJPart2_10() = default;

void TFm990SchJPart2_10::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm990SchJPart2_10::PageTurn(QObject* sender)
{
    lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    // A new updater on every visit replaces any left over, binding the controls afresh.
    FScheduleUpdater = std::make_unique<TScheduleUpdater>(this);
    // Section "A" shows each person by the Name column, treats SEdit2 as the line's name edit, and
    // edits the controls in FInputs.
    FScheduleUpdater->AddSection(u"A"_s, DmNClc->soEmpComp, ls, u"%-s"_s, {u"Name"_s},
                                 {FindControl<TSEdit>(this, u"SEdit2"_s)}, FInputs);
    FScheduleUpdater->InitializeScreen();
    // Brings base compensation and the totals up to date before the base class fills the controls.
    Recalculate(this);
    TPageForm::PageTurn(sender);
    // Only with at least one person; this gives the current person a record to edit at once.
    if (DmNClc->soEmpComp->RowCount() > 0)
        lsClick();
}

void TFm990SchJPart2_10::PageTurning(QObject*, QObject*)
{
    // Only persons with figures keep a Schedule J record.
    TCalcSchedule* persons = DmNClc->soEmpComp;
    // Persons that were never selected have no record, hence the RowCount check before
    // EmptyRecord.
    for (int row = persons->RowCount() - 1; row >= 0; --row) {
        // EmptyRecord is given the derived columns, so a record holding only calculated base and
        // totals still counts as empty and is deleted.
        TCalcSchedule* record = persons->GetEmbSch(row, 0);
        if (record->RowCount() > 0 && record->EmptyRecord(0, TDm990SchJ::DerivedColumns()))
            record->DeleteRecord(0);
    }
    // Dropped before the recalculation; SetSection and lsClick do nothing until the next PageTurn
    // creates a new one.
    FScheduleUpdater.reset();
    DmNClc->CalculateAllSchedules(nullptr);
    DmNClc->RecalcAll();
}

// Recalculates only the compensation schedule. Base is the Part VII amount less bonus and other:
// 160000 with 2500 other gives 157500 less the bonus.
void TFm990SchJPart2_10::Recalculate(QObject*) { DmNClc->CalculateAllSchedules(DmNClc->csEmpComp); }

void TFm990SchJPart2_10::SetSection(const QString& key)
{
    // The updater exists only between PageTurn and PageTurning.
    if (FScheduleUpdater)
        FScheduleUpdater->SetSection(key);
}

void TFm990SchJPart2_10::lsClick()
{
    if (!FScheduleUpdater)
        return;
    const int line = ls->currentRow();
    TCalcSchedule* persons = DmNClc->soEmpComp;
    // Guards against no current row (-1) and against a list longer than the schedule.
    if (line >= 0 && line < persons->RowCount()) {
        TCalcSchedule* record = persons->GetEmbSch(line, 0);
        if (record->RowCount() == 0) {
            // The first selection creates the record; later selections reuse it.
            record->AddRow();
            // The new record shows its base and totals at once.
            Recalculate(this);
        }
    }
    // Selected even when no person is current, so the edits still refresh.
    SetSection(u"A"_s);
    FScheduleUpdater->UpdateEdits();
}
