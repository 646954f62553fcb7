#pragma once
// A Schedule K-2 page of fixed lines by sourcing and category (the FDII
// apportionment factors, the other tax information): each amount is the
// "Amount" of the row the module's grid calculator keeps for its line and
// category, the line's total is the row of its total, and the "Other"
// column shows what the other-category dialog holds for the line.
//
// The module makes the rows (twice makes nothing): the page only binds its
// edits to them, so turning to the page never adds or changes an amount.

#include "modules/foreign/k2/K2Common.h"
#include "host/runtime/forms/PageDef.h"

#include <QString>
#include <QStringList>

#include <vector>

class QLabel;
class TCalcSchedule;
class TclcK2Grid;
class TSEdit;

// A line of the grid: its number, the form's caption, the prefix of its
// edits and its magnifier, its identifier of the calculator.
struct TK2GridLine {
    QString Number;
    QString Caption;
    QString Prefix;
    QString LineID;
};

// An entry column: the suffix of its edits, the category its rows carry,
// its head, and whether it stands under "Foreign Source". The line's total
// before them and the "Other" total after them are every grid's.
struct TK2GridColumn {
    QString Suffix;
    QString Category;
    QString Head;
    bool Foreign = false;
};

class TFmK2GridPage : public TFmK2Page {
public:
    void PageTurn(QObject* sender) override;

    // The module's rows made, every edit bound to its row, the "Other"
    // totals shown.
    void Setup();
    void UpdateOtherCats();
    // The other-category dialog over one line; afterwards the page is
    // recalculated and the line's "Other" total shown again.
    void ShowOtherCat(const QString& line);

    // The edit of a line (its prefix) and column (its suffix); none when the
    // page has no such edit.
    TSEdit* Cell(const QString& prefix, const QString& suffix) const;

    // The table the page shows.
    TCalcSchedule* soThis = nullptr;

protected:
    // thisID: the other-category dialog's name of the lines ("FDII", "OthTax").
    TFmK2GridPage(QWidget* parent, const QString& className, const QString& thisID, TCalcSchedule* table);

    virtual TclcK2Grid* Calculator() const = 0;
    virtual void CreateAllRecs() = 0;
    // The page's lines with edits, in page order (the calculator's order).
    virtual const std::vector<TK2GridLine>& Lines() const = 0;
    virtual const std::vector<TK2GridColumn>& Columns() const = 0;

    // The sourcing columns, then one under "Foreign Source" a category.
    static std::vector<TK2GridColumn> ColumnsWith(const QStringList& foreign);
    // The page: its year and title, the Part's heading, then the section
    // with the rows before the grid, the grid and the rows after it.
    void BuildGridPage(const QString& section, std::vector<TRowDef> before, std::vector<TRowDef> after);

    void AfterRecalculate(QObject* sender) override;

private:
    // The rows of the column heads and of the lines.
    std::vector<TRowDef> GridRows();
    // After BuildPage: the heads as wide as their columns, and each entry
    // named by its line and column, as a refused entry's message names it.
    void FinishGrid();

    QString FThisID;
};
