#pragma once
// What a schedule module's tests stand on: the host with an empty client and
// a main data module of their own, so a schedule's records are adopted and
// its neighbour operations can be connected, and a row filled in one step.

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/ExemptArchive_fixture.h"

#include <QString>
#include <QStringView>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

// Makes the row when the table is shorter and sets the cells named.
inline void SetRow(TCalcSchedule* grid, int row, std::initializer_list<std::pair<QStringView, QString>> cells)
{
    grid->EnsureRow(row);
    for (const auto& [column, value] : cells)
        grid->GetSchItem(row, column)->SetText(value);
}

class TScheduleBed : public ::testing::Test {
protected:
    TExemptBed Bed;
    std::unique_ptr<TDmNClc> N = std::make_unique<TDmNClc>();
};
