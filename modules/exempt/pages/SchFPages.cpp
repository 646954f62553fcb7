/*
 * Provides the base for Schedule F list pages. Heading gives the year label, the "not required"
 * explanation indicator and a button for the Part IV dialog. ListRows gives a six-row tabbed list
 * with Add and Delete buttons. StartList creates a TScheduleUpdater that ties the list and its
 * edits to one schedule section under the page's key. PageTurning discards it, and until the next
 * StartList the list handlers do nothing. ShowIndicators writes the return year and marks each
 * note's indicator as attached when the note has text.
 */
#include "modules/exempt/pages/SchFPages.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/pages/FmDg990SchFPart4.h"
#include "modules/exempt/pages/SchUpdater.h"
#include "modules/exempt/schedules/Dm990SchFCalc.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

TFm990SchFPage::TFm990SchFPage(QWidget* parent, const QString& className, const QString& listKey)
    : TPageForm(parent), FKey(listKey)
{
    setObjectName(className);
    setWindowTitle(className);
    HelpContext = 147;
    InsContext = 9034;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
}

TFm990SchFPage::~TFm990SchFPage() = default;

TSectionDef TFm990SchFPage::Heading()
{
    return Section(u"Statement of Activities Outside the United States"_s, {
        Row({Label(u"lbYear"_s).To(&lbYear)}),
        Row(u"If the organization meets the requirements but is not required to complete Schedule F, explain why "
            u"in Part V"_s,
            {Indicator(u"SEdit25"_s, u"sb1"_s, &SEdit25, [this] { sb1Click(); })}),
        Row({Button(u"bbSchFPart4"_s, u"Part IV Foreign Forms Additional Questions"_s)
                 .Pressed([this](QAbstractButton*) { bbSchFPart4Click(); })}),
    });
}

// The list spans the page and shows six rows. Selecting a row, Add and Delete each go through the
// handlers that need a live updater.
std::vector<TRowDef> TFm990SchFPage::ListRows(const QList<int>& tabStops)
{
    return {
        Row({List(u"ls"_s, tabStops).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
        Row({Button(u"bbAdd"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddClick(); }),
             Button(u"bbDelete"_s, u"Delete"_s).To(&bbDelete).Pressed([this](QAbstractButton*) {
                 bbDeleteClick();
             })}),
    };
}

TControlDef TFm990SchFPage::Indicator(const QString& name, const QString& button, TSEdit** member,
                                      std::function<void()> open)
{
    // The indicator only displays the note's state; its detail key and button both run the open
    // callback.
    return Edit(name).Display().Chars(8).To(member).Detail(button).EnterDetail([open](TSEdit*) { open(); });
}

void TFm990SchFPage::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm990SchFPage::ShowIndicators(std::initializer_list<std::pair<const QString*, TSEdit*>> notes)
{
    // Reads every note from the federal notes table; an indicator is marked attached only when its
    // explanation text is not empty.
    lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    TProgramNote reader(DmFed->soNotes, -1);
    for (const auto& [key, indicator] : notes)
        UpdateAttached(!reader.GetExplanation(*key).isEmpty(), indicator);
}

void TFm990SchFPage::StartList(TCalcSchedule* grid, const QString& format, const QStringList& fields,
                               const QList<TSEdit*>& edits, const QList<QWidget*>& inputs)
{
    // Replaces any earlier updater, so a page that calls StartList again starts a fresh single
    // section keyed by FKey; InitializeScreen fills the list from the schedule.
    FScheduleUpdater = std::make_unique<TScheduleUpdater>(this);
    FScheduleUpdater->AddSection(FKey, grid, ls, format, fields, edits, inputs);
    FScheduleUpdater->InitializeScreen();
}

// Dropping the updater on leaving makes later list events no-ops until the next StartList.
void TFm990SchFPage::PageTurning(QObject*, QObject*) { FScheduleUpdater.reset(); }

void TFm990SchFPage::SetSection(const QString& key)
{
    if (FScheduleUpdater)
        FScheduleUpdater->SetSection(key);
}

void TFm990SchFPage::bbAddClick()
{
    if (!FScheduleUpdater)
        return;
    // Selects the page's section before each operation, so the updater acts on this page's
    // schedule. Add and Delete then recalculate because they change the row count.
    SetSection(FKey);
    FScheduleUpdater->AddBlankItemToList();
    Recalculate(this);
}

void TFm990SchFPage::bbDeleteClick()
{
    if (!FScheduleUpdater)
        return;
    SetSection(FKey);
    FScheduleUpdater->DeleteItemFromList();
    Recalculate(this);
}

void TFm990SchFPage::lsClick()
{
    if (!FScheduleUpdater)
        return;
    SetSection(FKey);
    // The edits are refilled from the selected row before RowShown runs.
    FScheduleUpdater->UpdateEdits();
    RowShown();
}

void TFm990SchFPage::ListFieldExit()
{
    if (!FScheduleUpdater)
        return;
    SetSection(FKey);
    // Only copies the edited values into the list item; unlike Add and Delete it does not
    // recalculate.
    FScheduleUpdater->UpdateListItem();
}

void TFm990SchFPage::sb1Click()
{
    EditNote(u"Explain why Schedule F is not required"_s, TDm990SchF::NotRequiredKey, SEdit25);
}

// Creates a note record for the Schedule F notes group and key if needed, then shows the editor
// under the indicator, which it updates.
void TFm990SchFPage::EditNote(const QString& title, const QString& key, TSEdit* indicator)
{
    TExplanation editor(title, this);
    editor.SetNotesTable(DmFed->soNotes);
    editor.AddThisNoteRecord(TDm990SchF::NotesGroup, key, QString());
    editor.ShowOne(indicator);
}

void TFm990SchFPage::bbSchFPart4Click()
{
    // The Part IV questions run in their own modal dialog, owned by this page for its duration.
    TFmdg990SchFpart4 dialog(this);
    dialog.ShowModal();
}
