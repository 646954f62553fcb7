#pragma once
// Calculators bound to one table: a line calculator reads a row
// (LoadRecord binds its element fields to that row's cells), derives the row's
// calculated fields (CalcRecord) and adds the row into its totals (CalcTotals).
// Calculators are QObjects so that a grid, a page or another calculator can be
// the sender of a recalculation and RecalcIfNeeded can tell them apart.

#include "host/runtime/calc/CalcSchedule.h"

#include <QObject>

class TclcSchedule : public QObject {
public:
    explicit TclcSchedule(TCalcSchedule* table = nullptr);
    ~TclcSchedule() override;

    TCalcSchedule* Table() const { return FTable; }
    void SetTable(TCalcSchedule* table) { FTable = table; }
    int RowCount() const { return FTable ? FTable->RowCount() : 0; }
    // The row LoadRecord last bound.
    int Record() const { return FRecord; }

    // Binds the element fields to the row and derives its calculated fields.
    virtual void LoadRecord(int row);
    virtual void CalcRecord() {}
    // Zeroes the totals and adds every row (LoadRecord, then AddRecordToTotals).
    virtual void CalcTotals();
    // Prepares the table for the next year; the base keeps everything.
    virtual void Rollover() {}

    // Recalculates when the sender concerns this calculator: no sender, this
    // calculator, another calculator over the same table, or a sender that is
    // not a calculator at all (a page or a control may touch any table).
    // Answers whether it recalculated.
    bool RecalcIfNeeded(QObject* sender);
    bool Concerns(const QObject* sender) const;

protected:
    virtual void ZeroTotals() {}
    virtual void AddRecordToTotals() {}
    // The cell of a column in the row last loaded.
    ICalcElement* Field(QStringView column) const;
    ICalcElement* Field(int column) const;

private:
    TCalcSchedule* FTable;
    int FRecord = -1;
};

// The one-total calculator of a list of descriptions and amounts.
class TclcSimple : public TclcSchedule {
public:
    explicit TclcSimple(TCalcSchedule* table = nullptr, QString amountColumn = QStringLiteral("Amount"));

    void CalcTotals() override;
    // The total as text: empty when no row holds an amount, else the sum ("0" included).
    QString GetTotal() const;
    qint64 Total() const { return FTotal; }

private:
    QString FAmountColumn;
    qint64 FTotal = 0;
    bool FAny = false;
};

// The calculator of a balance-sheet list: a description, the amount at the
// beginning of the year ("YrBegin", column 0 of its totals) and at its end
// ("YrEnd", column 1).
class TclcBalSheet : public TclcSchedule {
public:
    explicit TclcBalSheet(TCalcSchedule* table = nullptr);

    void CalcTotals() override;
    // The total of column 0 (beginning) or 1 (end) as text: empty when no
    // row holds an amount there.
    QString GetTotal(int column) const;
    // Next year begins where this one ends: each row's end-of-year amount
    // becomes its beginning amount and the end is emptied; a row with
    // neither a description nor an amount left goes.
    void Rollover() override;

private:
    qint64 FTotal[2] = {0, 0};
    bool FAny[2] = {false, false};
};
