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
