#pragma once
// The expense and projection report: one row per chosen asset group with,
// for every chosen book, the current year's depreciation expense (the
// adjustment in the AMT and ACE books) and the projected expense of the next
// year; then the totals and, under each projected regular depreciation, the
// monthly and quarterly amounts a client books. With more than four books
// the next-year columns go to a second part.

#include "modules/depreciation/engine/clZaz.h"
#include "modules/depreciation/reports/DzGroupAdd.h"

#include <QString>

#include <memory>
#include <vector>

namespace DzGroupExpense {

// A column of amounts per asset group, in one book.
class TReportCol : public TGroupAmountCol {
public:
    // The current asset's amount in the column's book.
    qint64 GetAssetValue() const override;
    void PrintTotalDividedBy(int divisor) const;
};

class TReportSummaryCols : public TBookColumns<TReportCol> {
public:
    TReportSummaryCols();
    TReportCol& GetReportSummaryCols(int index) const { return Cols(index); }
    TReportCol& GetReportCol(const QString& fldname) const { return Col(fldname); }
    using TBookColumns::GetReportCol;
    // Per chosen asset group the amounts of its assets; then the totals.
    void CalcTotals() { SumChosenGroups(*this); }
};

// Part 0: the current year of every chosen book and, with at most four
// books, the next year; part 1: the next year.
class TGroupReportSummaryCols : public TReportSummaryCols {
public:
    explicit TGroupReportSummaryCols(int rpNum);

private:
    void AddBookColumns(bool next);
};

}  // namespace DzGroupExpense

enum TGroupExpSupp { gsGroupExp1, gsGroupExp2 };

class TGroupExp : public TGroupPartsSch {
public:
    TGroupExp();
};

void PrintGroupExpenses();
