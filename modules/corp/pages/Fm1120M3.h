#pragma once
// Schedule M-3 (Form 1120), the net income reconciliation of corporations
// with total assets of $10 million or more: Part I (the financial
// information and the net income per income statement), Part II (income
// items) and Part III (expense and deduction items), and the modal dialog of
// the Schedule B questions for M-3 filers.
//
// Parts II and III are stored transposed: four rows, one per column of the
// form ((a) per income statement, (b) temporary difference, (c) permanent
// difference, (d) per tax return), and a field per line of the form. The
// pages bind each edit to its row and field when they are turned to, after
// the rows are made.

#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageForm.h"

#include <span>
#include <vector>

class QLabel;
class TCalcSchedule;
class TDmCClc;
class TclcSchedule;
class TQoCheckBox;
class TSEdit;
class TSpeedButtonHelper;

// What a cell of a Part II or III line is on the page.
enum class TM3Cell : unsigned char {
    None,     // the form has no entry there
    Entry,    // typed
    Shown,    // worked out by the return
    Detail,   // the total of a list, opened from the cell or the line's button
    To8916A,  // from Form 8916-A, where the cell leads
    ToPart3,  // from Part III, where the cell leads
};

// A line of Part II or III: its field of the schedule (none: a heading),
// caption, the edits of columns (a) to (d) and what each is, and for a line
// with a list, its button, the list dialog's caption and class and the list's
// calculator.
struct TM3Line {
    const char16_t* Field;
    const char16_t* Caption;
    const char16_t* Edits[4];
    TM3Cell Cells[4];
    const char16_t* Button = nullptr;
    const char16_t* DialogCaption = nullptr;
    const char16_t* DialogClass = nullptr;
    TclcSchedule* (*Calculator)() = nullptr;
};

// What Parts II and III share: the lines as data, bound at every page turn.
class TFm1120M3Columns : public TPageForm {
public:
    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // Makes the four rows and binds every edit of the lines to its cell.
    void Setup();
    // The line's list in its dialog, reflected into the edit given, else into
    // the line's first edit.
    void OpenLineDetail(const TM3Line& line, TSEdit* edit);
    // Form 8916-A, the focus on the line's (a) edit unless it came from one
    // of the line's own edits; Back returns here.
    void JumpTo8916A(const TM3Line& line, QObject* sender);

    std::span<const TM3Line> Lines() const { return FLines; }
    // The schedule the page shows (soM3Part2 or soM3Part3).
    TCalcSchedule* Table() const;

    QLabel* lbYear = nullptr;

protected:
    TFm1120M3Columns(QWidget* parent, const QString& name, const QString& title, TCalcSchedule* TDmCClc::*table,
                     const QString& tableName, std::span<const TM3Line> lines, std::vector<TRowDef> below);
    // Part II's line 27 leads to Part III.
    virtual void GoToPart3() {}

private:
    TCalcSchedule* TDmCClc::*FTable;
    QString FTableName;
    std::span<const TM3Line> FLines;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};

// Part II: income (loss) items.
class TFm1120M3p2_10 final : public TFm1120M3Columns {
public:
    explicit TFm1120M3p2_10(QWidget* parent = nullptr);
    static const TM3Line Part2Lines[];
    static const int Part2LineCount;

protected:
    void GoToPart3() override;
};

// Part III: expense/deduction items.
class TFm1120M3p3_18 final : public TFm1120M3Columns {
public:
    explicit TFm1120M3p3_18(QWidget* parent = nullptr);
    static const TM3Line Part3Lines[];
    static const int Part3LineCount;
};

// Part I: the financial information, the net income (loss) of the income
// statement and its adjustments, the total assets and liabilities.
class TFm1120M3p1_08 final : public TPageForm {
public:
    explicit TFm1120M3p1_08(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // Lines 1b to 11 by the answers of lines 1a to 1c and 3a.
    void cb1aYClick();
    // The specified standard of line 4b while "Other" is chosen.
    void cbAcctMethClick();
    // The note under line 11 names what line 11 must equal; the election to
    // report on Schedule M-1 is open while the return qualifies for it.
    void SetMustMatchLine();
    // The restatement explanations of lines 2b and 2c.
    void GoToSchAClick();
    void SpeedButton1Click();
    void bbSchBClick();
    // Line 2a's dates: an entry that is no date is refused.
    void SEdit1Exit(TSEdit* edit);

    // Whether Parts II and III belonged to the return when last seen: the
    // forms menu is rebuilt only when that answer changes.
    bool M3Part2 = false;

    QLabel* lbYear = nullptr;
    QLabel* lbQualifies = nullptr;
    QLabel* GenLabel80 = nullptr;

private:
    // A line's list in its dialog, reflected into the edit given.
    void OpenList(const QString& caption, const QString& dialogClass, TclcSchedule* calculator, TSEdit* edit);
    // An explanation of the federal notes, its marker edit updated.
    void Explain(const QString& caption, const QString& key, const QString& marker);
    void ShowExplanationMarkers();
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};

// An empty cell of an amount column, or a column's heading: as wide as an
// amount edit once Fm1120M3LineUpColumns has run over the page, so that the
// columns line up.
TControlDef Fm1120M3ColumnCell(const QString& caption);
void Fm1120M3LineUpColumns(QWidget* page);

// Parts II and III belong to the return: Schedule M-3 is filed and the
// return does not report Schedule M-1 in their place.
bool Fm1120M3Part2InUse();

// The Schedule B questions for Schedule M-3 filers, each a Yes/No pair; the
// Part I page makes it, shows it and frees it.
class TFmdg1120SchB final : public TQoDialog {
public:
    explicit TFmdg1120SchB(QWidget* parent = nullptr);
    void QoDialogShow() override;
};
