#pragma once
// The calculator of the 990-T's Schedule A: one row per unrelated trade or
// business, each computed line by line from its entries and its nested
// tables, then the net operating losses allocated over the activities and
// their unrelated business taxable income totalled.

#include "host/runtime/calc/Calculator.h"

#include <memory>

class ICalcElement;
class Tclc990TNOL;
class TclcT1Pships;
class TclcT1SCorps;
class TclcT3Rents;
class TclcT3DebtFin;
class TclcT3ContOrg;
class TclcT4Invest;
class TclcT4Exploited;
class TclcT4Adver;
class TclcT4OffComp;

// The simple lines of an activity (its nested table 0): rows keyed by a line
// ID ("OthInc", "Interest", "OthDeducs", "COG263a", "COGCosts"), each with a
// description/amount table.
class TclcSimples : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;

    // The total of the line's table (the first row with the ID); empty when
    // no row has the ID.
    QString GetTotal(const QString& ID) const;
    void CalcTotals() override {}
};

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
    qint64 TotalUBTI() const { return FTotalUBTI; }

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
    // The cell of the activity last loaded (by LoadRecord or LoadNOLRecord).
    ICalcElement* Col(QStringView column) const;
    // Adds an activity's UBTI into the total by the rule of the return year.
    void Accumulate(qint64 ubti);
    // UBTI := before NOL less NOL, of the activity last loaded.
    qint64 ComputeUBTI();
    // Every pooled year open again for a new allocation.
    void ResetPooled();

    std::unique_ptr<TclcSimples> FcsSimples;
    std::unique_ptr<TclcT1Pships> FcsPships;
    std::unique_ptr<TclcT1SCorps> FcsSCorps;
    std::unique_ptr<TclcT3Rents> FcsRents;
    std::unique_ptr<TclcT3DebtFin> FcsDebt;
    std::unique_ptr<TclcT3ContOrg> FcsCtrlOrg;
    std::unique_ptr<TclcT4Invest> FcsInvInc;
    std::unique_ptr<TclcT4Exploited> FcsExploit;
    std::unique_ptr<TclcT4Adver> FcsAdver;
    std::unique_ptr<TclcT4OffComp> FcsOfficer;
    std::unique_ptr<Tclc990TNOL> FcsNOL;
    qint64 FTotalUBTI = 0;
    qint64 FContribToSubtract = 0;
    qint64 FTotalGainBeforeNOL = 0;
    int FRow = -1;
};
