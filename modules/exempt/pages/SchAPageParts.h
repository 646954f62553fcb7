#pragma once
// What the Schedule A pages share: the five-year columns (a) to (f) of the
// support schedules with their year headings, the prior-year percentage
// entries, the other-income grids, and the year columns of Part V's
// carryover dialogs, which find each year's row by its year.

#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/exempt/pages/SchPageParts.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QLabel;
class TCalcSchedule;
class TclcSchedule;
class TPageForm;
class TSEdit;
class TSpeedButtonHelper;

namespace SchAPageParts {

// The characters of an amount column, the statement pages' width.
constexpr int kAmountChars = 13;

// An amount of a year column bound to a Schedule A element ("Dm990SchA." +
// element); a result is read-only and out of the tab order.
TControlDef YearAmount(const QString& name, const QString& element, bool result = false);

// A line in the columns (a) to (f): six edits and six elements (an empty
// name leaves the column empty); only (f), the total, is a result unless
// allResults.
std::vector<TControlDef> FiveYears(const QStringList& edits, const QStringList& elements, bool allResults = false);
// The same for a line whose elements are a stem with the suffixes of (a) to
// (e), and the total (f) named on its own.
std::vector<TControlDef> FiveYears(const QStringList& edits, const QString& stem, const QStringList& suffixes,
                                   const QString& total, bool allResults = false);
// A line with an amount in (f) only.
std::vector<TControlDef> TotalOnly(TControlDef total);

// The headings of the five year columns and the total, named as the labels
// whose year marks the page turn replaces ("RYr4" .. "$$$$").
TRowDef YearHeadings(const QStringList& labelNames);
// Puts the return year's years into those labels and the other captions
// named (their marks as the page was made).
void ShowYears(QWidget* page, const QStringList& labelNames);

// A prior-year percentage leaving its edit: empty, or a number from 0 to 100.
// A text that is no number is refused with a message naming the line, one
// over 100 with "Percentage cannot be over 100"; the element keeps what it
// held and the focus stays.
void CheckPercentage(TSEdit* edit, const QString& field);

// The other-income detail of a support schedule in the host's description
// and amount grid; the page recalculates afterwards.
void OtherIncome(TPageForm* page, TSEdit* indicator, TclcSchedule* calculator);

// Opens the explanation editor of a Schedule A note under a control.
void EditNote(QWidget* page, const QString& title, const QString& group, const QString& key, QWidget* under);
// Whether the note exists (has text).
using SchPageParts::HasNote;

// The frame of the two support-schedule pages: the year of the return, the
// years of the columns and captions at every turn and activation, and the
// return recalculated after every entry.
class TSupportPage : public TPageForm {
public:
    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void DoActivate() override;
    void Recalculate(QObject* sender) override;

    QLabel* lbYear = nullptr;

protected:
    // yearLabels: the labels whose year marks are filled.
    TSupportPage(QWidget* parent, QStringList yearLabels);
    // After the page is built: the amount columns lined up, and the
    // "Schedule" button (SpeedButton2) made the detail of the other-income edit.
    void FinishColumns(TSEdit* otherIncome);

private:
    QStringList FYearLabels;
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};

// One column of five year edits of a carryover dialog over a year table
// ("Description" the year, "Amount"), newest year first.
class TYearColumn {
public:
    TYearColumn(TCalcSchedule* table, std::array<TSEdit*, 5> edits, std::array<QLabel*, 5> labels);

    // Binds the edit of each year from newest down to oldest to the
    // "Amount" of the row whose "Description" is that year, wherever the
    // row stands; a year without a row gets one, remembered as made here.
    // The other edits stay disabled. Label i reads labelPrefix + its year
    // + ":". A window that ends before 2018 keeps the old fixed slots
    // (2017 down to 2013) and fails with "bad year" for any other year.
    // A column that only shows (create false) makes no rows: a year without
    // one shows empty.
    void Bind(int newest, int oldest, const QString& labelPrefix = {}, bool create = true);
    // Takes out the rows Bind made that still hold no amount, and every row
    // when no row holds an amount: showing the years adds nothing to the
    // return.
    void DropEmptyRows();

private:
    TCalcSchedule* FTable;
    std::array<TSEdit*, 5> FEdits;
    std::array<QLabel*, 5> FLabels;
    QStringList FMade;  // the years whose rows Bind made
};

}  // namespace SchAPageParts
