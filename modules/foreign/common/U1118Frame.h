#pragma once
// What every Form 1118 page and dialog shares. A page shows the return year
// and the 1118 being worked on in its header, lists one table of the Form
// 1118 module with the selected row's fields below the list, enables those
// fields only while a row is selected, recalculates the module and then the
// active return, jumps to the other schedules with Back to the line left,
// and keeps explanations in the 1118's notes.
//
// Clearing what a disabled field shows never writes to its element: with
// nothing selected the fields may still be bound to a row the list does not
// show, and that row keeps what the preparer entered.

#include "host/runtime/forms/PageForm.h"

#include <QList>
#include <QString>

#include <functional>

class QLabel;
class TCalcSchedule;
class TRkTabbedListBox;
class TSEdit;
class TSpeedButtonHelper;

namespace F1118 {

// An amount's text with its thousands separators, right-justified in width
// characters (an empty amount gives blanks), as the lists show amounts.
QString rjn(const QString& amount, int width = 12);
QString rjn(qint64 amount, int width = 12);

// The row of so1118 being worked on, -1 when there is none.
int Current1118();

// A corporation's list and label texts. id: its "ID" as the schedules keep
// it in "CorpID". A code row or a missing corporation gives empty texts.
QString CorpName(const QString& id);
QString CorpCountry(const QString& id);
// "QBU Branch: " + branch name, or "QBU: " + QBU name, or the name (the
// first that is set), then " in " + the country's name when it has one.
QString CorpIdentification(int corpRow);
// A schedule row (Schedules A, I ...): its code, or its corporation's name
// in double quotes followed by " in " and the country's name.
QString RowDescription(TCalcSchedule* rows, int row);
// A 1118 of so1118 for the delete questions: the long category name in
// double quotes, then " associated with " and the country's name in double
// quotes when the category needs a country and one is set.
QString Form1118Description(int row);

// Messages: an information box with OK; a warning with OK and Cancel that
// answers whether the preparer chose OK.
void Inform(const QString& text);
bool AskDelete(const QString& text);

// The exit checks of date, EIN and tax-year-end edits: a failed check
// raises a silent abort, which keeps the focus in the edit.
void CheckDate(TSEdit* edit);
void CheckEIN(TSEdit* edit);
void CheckTaxYearEnd(TSEdit* edit);

// The Form 1118 module's CalculateAllSchedules, then the active return's
// Recalculate, so that the return's figures are current.
void RecalculateReturn();

// The foreign corporations dialog, shown modally.
void ShowForeignCorporations(QWidget* parent);

// What the pick dialog gave for a new schedule row: a single-line code, or
// a corporation (its row of so1118Corp).
struct TPicked {
    QString Code;
    int CorpRow = -1;
};
// The pick dialog over the foreign corporations, with the single-line codes
// unless corporationsOnly; whether the preparer picked a code or one of the
// corporations (OK with nothing picked, or Cancel, is no pick).
bool PickCorporation(QWidget* parent, bool corporationsOnly, TPicked& picked);
// A new row of a Schedule A or I table for what was picked: its code, or
// its corporation's ID; made current. Answers the row.
int AddPickedRow(TCalcSchedule* rows, const TPicked& picked);

// ---- lists over a table
// Clears the list and adds entry(row) for each row of the table.
void FillList(TRkTabbedListBox* list, TCalcSchedule* table, const std::function<QString(int row)>& entry);
// The table's current row selected when it is one of its rows, else row 0
// made current and selected when there are rows; then the list's click
// handler runs.
void SelectRow(TRkTabbedListBox* list, TCalcSchedule* table);
// The selected line, -1 when none is selected.
int SelectedRow(const TRkTabbedListBox* list);
// Rewrites one line of the list, its selection kept.
void SetEntry(TRkTabbedListBox* list, int row, const QString& entry);
// Field index (from 0) of a line, trimmed.
QString EntryField(const TRkTabbedListBox* list, int row, int field);

// ---- enabling
enum TControlKinds { ckEdits = 1, ckChecks = 2, ckCombos = 4, ckSpeeds = 8, ckButtons = 16, ckLists = 32 };
// The controls of those kinds that follow from (exclusive) up to to
// (exclusive; none: to the end) in the form's reading order.
QList<QWidget*> ControlsBetween(const QWidget* form, const QWidget* from, const QWidget* to, int kinds);
// Enables the controls; disabling also empties what the edits among them
// show, never their elements: a disabled edit is let go of its element
// (so no refresh shows it again and nothing is written through it) and
// bound again when it is enabled.
void EnableDetail(const QList<QWidget*>& controls, bool enabled);
// Empties what an edit shows, leaving its element as it is.
void ClearShown(TSEdit* edit);

}  // namespace F1118

// The page frame.
class TFm1118Page : public TPageForm {
public:
    TFm1118Page(QWidget* parent, const QString& className, int helpContext);
    ~TFm1118Page() override;

    void PageCreate() override;
    // The frame's recalculation (the module, then the active return), then
    // AfterRecalculate, where a page refreshes the entries its list shows.
    void Recalculate(QObject* sender) override;

    // EnableDetail calls it for each edit of the page it has just bound or
    // let go of, so that the page can show what goes with the edit's value.
    virtual void DetailShown(TSEdit* edit) {}

protected:
    virtual void AfterRecalculate(QObject* sender) {}

    // After BuildPage: the year label "lbYear" and the header "lbHeader"
    // (a page without a header has none).
    void FindFrameLabels();
    // The year label and the "Foreign Tax Credit (...)" header with its hint.
    void ShowYearAndHeader();
    // Another label of the page that shows the 1118 being worked on.
    static void ShowHeader(QLabel* label);

    // With a line selected: the calc layer let go, the line's row made
    // current in the table, bind(row) (run-time bindings), the layer set up
    // again; always ends with enable(selected).
    void ListClick(TRkTabbedListBox* list, TCalcSchedule* table, const std::function<void(int row)>& bind,
                   const std::function<void(bool selected)>& enable);
    // The same for the row a list's selection stands for (-1: none).
    void RowClick(int row, TCalcSchedule* table, const std::function<void(int row)>& bind,
                  const std::function<void(bool selected)>& enable);

    // A jump button: focus to the line's control (none: nothing focused),
    // the page's Back entry pushed (unless pushBack is false), then the
    // target page of the Form 1118 module turned to.
    void Jump(QWidget* focus, TQoformInfo* target, bool pushBack = true);

    // An explanation on a notes table (the 1118's, a row's), anchored to an
    // edit that shows it is attached; none: shown on its own.
    void Explain(const QString& title, const QString& group, const QString& key, TCalcSchedule* notes,
                 TSEdit* anchor = nullptr);
    static bool HasExplanation(TCalcSchedule* notes, const QString& key);

    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    QLabel* lbYear = nullptr;
    QLabel* lbHeader = nullptr;
};
