#pragma once
// A client for the register's totals and the Form 4562 figures: the
// depreciation data module (with the tables the Form 4562 figures fill, the
// support tables and the Section 179 allocation) paired with the federal
// Form 4562 module, an engine context and the activities over its bridge.

#include "modules/depreciation/engine/ZazData_fixture.h"
#include "modules/depreciation/engine/cl4562Zaz.h"

#include "host/fedforms/Dm4562calc.h"

// A named entry of an activity of the data module's client, with the
// activity's flag on, through the activities over its bridge; answers its index.
int AddActivityEntry(TDmDClc& dm, TZazBridgeAccess& activities, int activity, const QString& name);

class TZaz4562TestBed {
public:
    // A calendar-year client of the tax year and type.
    explicit TZaz4562TestBed(int taxYear = 2024, QChar clientType = u'C');

    Tdm4562 Fed;
    TDmZazFixture Dm;
    TZazContext Ctx;
    TZazBridgeAccess Activities;

    // Sets up the client's years and options from the host and the elements.
    void Init();
    // A named entry of an activity, with the activity's flag on; answers its index.
    int AddEntry(int activity, const QString& name);
    // A regular-book row of method, life and cost, with further columns.
    static TColumnValues RegBook(const QString& method, const QString& life, qint64 cost,
                                 const TColumnValues& more = {});
    // A field of a bridge entry, and one of its lists.
    ICalcElement* Entry(int activity, int entry, QStringView field);
    TCalcSchedule& List(int activity, int entry, QStringView list);
    TCalcSchedule& Support(TSupport4562 support) { return *Dm.soSupport[size_t(support)]; }
};
