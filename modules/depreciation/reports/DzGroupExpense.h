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

#include <array>
#include <memory>
#include <vector>

namespace DzGroupExpense {

// A column of amounts per asset group, in one book.
class TReportCol {
public:
    std::vector<qint64> FclValue;  // per asset group, in group order
    qint64 Total = 0;
    QString fieldName;
    std::array<QString, 2> TitleLine;
    int Left = 0;
    int Width = 0;
    bool ShowTotal = false;
    TBookIndex BookIndexCol = biReg;

    // The current asset's amount in the column's book.
    qint64 GetAssetValue() const;
    void UpdateValue(int i);
    void UpdateTotal();
    // The group's description in the description column, else its amount.
    QString GetValue(int i) const;
    TColAlignment GetAlignment() const;
    static QString LeftJustifiedFields() { return QStringLiteral("$Description$"); }

    void PrintValue(int y, int i) const;
    void PrintTotal() const;
    void PrintTotalDividedBy(int divisor) const;
    void PrintSingleUnderline() const;
    void PrintDoubleUnderline() const;
};

class TReportSummaryCols {
public:
    virtual ~TReportSummaryCols() = default;
    int GetCount() const { return int(FCols.size()); }
    int Count() const { return GetCount(); }
    TReportCol& GetReportSummaryCols(int index) const;
    TReportCol& Cols(int index) const { return GetReportSummaryCols(index); }
    TReportCol& GetReportCol(const QString& fldname) const;
    // The column of the key in the book; none when there is none.
    TReportCol* GetReportCol(const QString& fldname, TBookIndex bi) const;
    bool HasColumn(const QString& fldname) const;
    // Per chosen asset group the amounts of its assets; then the totals.
    void CalcTotals();

protected:
    TReportCol& AddColumn(const QString& key, const QString& heading1, const QString& heading2, bool showTotal,
                          int gap, int width, TBookIndex book = biReg);
    int Position = 1;

private:
    std::vector<std::unique_ptr<TReportCol>> FCols;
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
