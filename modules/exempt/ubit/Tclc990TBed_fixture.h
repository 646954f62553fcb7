#pragma once
// A 990-T data module with Schedule A activities to fill by column name, for
// the tests of the activity calculators.

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <initializer_list>
#include <utility>

using TCells = std::initializer_list<std::pair<const char*, QString>>;

struct TSchABed {
    TDm990T Dm;

    explicit TSchABed(int returnYear = 2023) { Dm.SetReturnYear(returnYear); }

    // A new activity with its entries; answers its row.
    int Activity(TCells cells = {});
    // A new row of a table with its entries; answers its row.
    static int Add(TCalcSchedule* table, TCells cells);
    static void Set(TCalcSchedule* table, int row, TCells cells);
    static QString Get(TCalcSchedule* table, int row, const char* column);
    QString Line(int activity, const char* column) { return Get(Dm.so990TSchA, activity, column); }
    // A pooled loss year with its carryover.
    int Pooled(int year, const QString& lossCO);
};
