#pragma once
// A small 990-T return to print: the fill fixture's return switched to its
// 990-T, the 990-T's print events bound, and the year set where both the
// return and the 990-T module read it.

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/PrintFill_fixture.h"

#include <gtest/gtest.h>

class T990PrintTest : public ::testing::Test {
protected:
    TPrintFill R;

    void SetUp() override
    {
        TestApplication();
        SetScheduleEvents(R.Forms);
        Year(2022);
        R.N.ceGenReturnType->SetText(QStringLiteral("990T"));
        R.T.ceGenTaxedAs->SetText(QStringLiteral("Corp"));
    }

    void Year(int year)
    {
        R.SetYear(year);
        R.T.SetReturnYear(year);
    }

    // An activity whose siloed NOL year of 2019 carries `lossCO` over.
    void Carryover(int row, const QString& code, const QString& lossCO)
    {
        TPrintFill::SetRow(R.T.so990TSchA, row, {{u"BusCode", code}});
        TPrintFill::SetRow(R.T.Getso990TSchANOL(row), 0,
                           {{u"Year", QStringLiteral("2019")}, {u"LossCO", lossCO}, {u"Remaining", lossCO}});
    }
};
