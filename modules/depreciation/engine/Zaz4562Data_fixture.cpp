/*
 * Sets up a Form 4562 client for tests by pairing the federal Form 4562 module with the
 * depreciation data fixture, an engine context and the bridge accessor. Entries are added as
 * bridge rows with a description and their activity's flag set to "Y", and fields and nested lists
 * are then read back by activity and entry index.
 */
#include "modules/depreciation/engine/Zaz4562Data_fixture.h"

#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;

TZaz4562TestBed::TZaz4562TestBed(int taxYear, QChar clientType)
    : Ctx(TZazTestBed::CalendarHost(taxYear, clientType), TZazDataLink(*Dm.CalcLayer))
    , Activities(Fed, *Dm.CalcLayer)
{
    Fed.SetClient(clientType, taxYear, taxYear);
    Ctx.Dm.ceSpecAllRetro50 = Fed.ceSpecAllRetro50;
}

void TZaz4562TestBed::Init() { Ctx.InitializeClient(); }

int AddActivityEntry(TDmDClc& dm, TZazBridgeAccess& activities, int activity, const QString& name)
{
    // The flags follow the bridge order, so an activity indexes both, and it must be below
    // BridgeActivityCount.
    TCalcElement* const flags[BridgeActivityCount] = {dm.ceActReturn, dm.ceActSchC, dm.ceActSchE, dm.ceActSchF,
                                                      dm.ceAct2106,   dm.ceAct4835, dm.ceActSchA};
    TCalcSchedule& bridge = *activities.GetBridgeSch(activity);
    const int e = bridge.AddRow();
    bridge.GetSchItem(e, u"Description")->SetText(name);
    flags[activity]->SetText(u"Y"_s);
    activities.Reset();
    return e;
}

int TZaz4562TestBed::AddEntry(int activity, const QString& name)
{
    return AddActivityEntry(Dm, Activities, activity, name);
}

TColumnValues TZaz4562TestBed::RegBook(const QString& method, const QString& life, qint64 cost,
                                       const TColumnValues& more)
{
    TColumnValues book = {{u"Book"_s, u"F"_s}, {u"Method"_s, method}, {u"Life"_s, life},
                          {u"Cost"_s, QString::number(cost)}};
    // Extra columns follow the four base cells in their given order.
    book.insert(book.end(), more.begin(), more.end());
    return book;
}

ICalcElement* TZaz4562TestBed::Entry(int activity, int entry, QStringView field)
{
    return Activities.GetBridgeSch(activity)->GetSchItem(entry, field);
}

TCalcSchedule& TZaz4562TestBed::List(int activity, int entry, QStringView list)
{
    TCalcSchedule& bridge = *Activities.GetBridgeSch(activity);
    // The nested table is chosen by the list column's nested ordinal.
    return *bridge.GetEmbSch(entry, bridge.Def().NestedOrdinal(bridge.ColumnIndex(list)));
}
