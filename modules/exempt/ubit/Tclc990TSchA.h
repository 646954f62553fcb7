#pragma once
// The calculator of the 990-T's Schedule A: one row per unrelated trade or
// business, each computed line by line from its entries and its nested
// tables, then the net operating losses allocated over the activities and
// their unrelated business taxable income totalled.

#include "host/runtime/calc/Calculator.h"

#include <memory>

class Tclc990TNOL;

class Tclc990TSchA : public TclcSchedule {
public:
    explicit Tclc990TSchA(TCalcSchedule* table);
    ~Tclc990TSchA() override;

    void LoadRecord(int row) override;
    void CalcRecord() override;
    void CalcTotals() override;

    // Net operating loss allocation and the total UBTI.
    void LoadNOLRecord(int row);
    void CalcNOL(bool useContrib);
    void RecalcNOL(qint64 amount);
    void CalculateAllNOL();
    QString GetUBTI() const;

    QString GetTotalGainBeforeNOL() const;
    QString GetTotalBeforeNOLGainsOnly() const;
    QString GetTotalTaxesAndLicenses() const;

    void DeleteAllSchARecs(int row);
    // Drops the empty rows of every nested table of the activity.
    void PackSchedules(int row);

    // The loss calculator the activities share (its pooled table is the
    // 990-T's).
    Tclc990TNOL* NOL() const { return FcsNOL.get(); }

private:
    std::unique_ptr<Tclc990TNOL> FcsNOL;
    qint64 FTotalUBTI = 0;
    qint64 FContribToSubtract = 0;
    qint64 FTotalGainBeforeNOL = 0;
};
