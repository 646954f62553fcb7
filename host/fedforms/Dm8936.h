#pragma once

#include "host/fedforms/FedFormRecords.h"
#include "host/runtime/calc/DataModule.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class TCalcSchedule;
class TEmbeddedSchHeader;

// Form 8936, the clean vehicle credit. From 2023 each vehicle is figured on
// its own Schedule A, a row of the vehicle list ("FORM8936VEH$", so8936Veh);
// the form gathers the schedules' credits: line 6 (Part II, the
// business/investment use part of new clean vehicles) and line 19 (Part V,
// qualified commercial clean vehicles), each with the credit from
// partnerships and S corporations. Before 2023 the form's lines 12 to 14
// take the business/investment use part as entered.
class TDm8936 final : public TControlledDataModule {
public:
    TDm8936();
    ~TDm8936() override;
    TSimpleHeader* io8936 = nullptr;
    TEmbeddedSchHeader* io8936Veh = nullptr;
    TCalcSchedule* so8936Veh = nullptr;
    TSimpleHeader* io8936Cars = nullptr;
    // Entered ("FORM8936$" positions 1-4). Lines 6 and 19 as the preparer
    // figured them: each, entered, stands for the schedules' total (a file
    // that kept the credits alone keeps them so).
    TCalcElement* ce8936BusinessCredit = nullptr;
    TCalcElement* ce8936CommercialCredit = nullptr;
    // Lines 7 and 20 (before 2023 line 13): the credits from partnerships
    // and S corporations.
    TCalcElement* ce8936BusinessPassThrough = nullptr;
    TCalcElement* ce8936CommercialPassThrough = nullptr;
    // Calculated: lines 6, 8, 19 and 21, and the credit Form 3800 takes.
    TCalcElement* ce8936Line6 = nullptr;
    TCalcElement* ce8936Line8 = nullptr;
    TCalcElement* ce8936Line19 = nullptr;
    TCalcElement* ce8936Line21 = nullptr;
    TCalcElement* ce8936Credit = nullptr;

    // The vehicle list's columns in the order of Schedule A's lines.
    static const std::vector<TListColumn>& VehicleColumns();
    // Refuses a cell of the vehicle list with a message naming the vehicle
    // and its line; "" takes the entry.
    static QString VehicleEntryProblem(int row, const QString& column, const QString& entry);
    // The vehicles the list holds an entry for: a Schedule A each.
    QList<int> VehicleRows() const;

    // The commercial clean vehicle credit came with tax years from 2023: an
    // entry of it in an earlier return is kept and left out of the credit.
    static bool HasCommercialCredit(int returnYear) { return returnYear == 0 || returnYear >= 2023; }
    // Schedule A (one per vehicle) is the form of 2023 on.
    static bool HasScheduleA(int returnYear) { return returnYear == 0 || returnYear >= 2023; }
    void Calc8936(int returnYear);
    void Rollover();

private:
    // Lines 11, 21, 22, 24 and 26 of a vehicle's schedule.
    void CalcVehicle(int row);
};

extern TDm8936* Dm8936;
