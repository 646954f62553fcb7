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
class TReportCol : public TBookColumn {
public:
    std::vector<qint64> FclValue;  // per asset group, in group order

    // The current asset's amount in the column's book.
    qint64 GetAssetValue() const;
    void UpdateValue(int i);
    void UpdateTotal();
    // The group's description in the description column, else its amount.
    QString GetValue(int i) const;
    TColAlignment GetAlignment() const;
    static QString LeftJustifiedFields() { return QStringLiteral("$Description$"); }

    void PrintValue(int y, int i) const { PrintAligned(y, GetAlignment(), GetValue(i)); }
    void PrintTotalDividedBy(int divisor) const;
};

class TReportSummaryCols : public TBookColumns<TReportCol> {
public:
    TReportCol& GetReportSummaryCols(int index) const;
    TReportCol& Cols(int index) const { return GetReportSummaryCols(index); }
    TReportCol& GetReportCol(const QString& fldname) const;
    using TBookColumns::GetReportCol;
    // Per chosen asset group the amounts of its assets; then the totals.
    void CalcTotals();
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
