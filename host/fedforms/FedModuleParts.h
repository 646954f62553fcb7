#pragma once
// What the units of the federal form modules share while they build their
// calculation layers and roll over: the registration of the module the
// returns reach by name, the shapes of their records, and the two year-end
// rules of FederalForms.h (empty what does not carry, refuse what cannot be
// carried).

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/util/Exceptions.h"

#include <initializer_list>
#include <vector>

// The first module of its kind made is the one the returns reach by name.
template <class T>
void Register(T*& global, T* module)
{
    if (!global)
        global = module;
}

template <class T>
void Unregister(T*& global, T* module)
{
    if (global == module)
        global = nullptr;
}

// A record as the returns keep it: its fields beyond those named are kept by
// position as read.
inline TCalcDef Rec(const QString& tag, const QString& name, TSimpleHeader** bind, std::vector<TCalcDef> fields = {})
{
    return CalcDef::Simple(tag, name, bind, std::move(fields));
}

// Elements some module reads or binds by name that no record stores.
inline TCalcDef Loose(std::vector<TCalcDef> elements)
{
    return CalcDef::Nul(QStringLiteral("Loose_Elements"), std::move(elements));
}

inline TCalcDef Headers(std::vector<TCalcDef> headers)
{
    return CalcDef::Nul(QStringLiteral("Headers"), std::move(headers));
}

// A record the next year starts without: emptied as the preparer would empty
// it, so that the file keeping it is written without it.
inline void EmptyRecord(TCalcHeader* record)
{
    if (!record || !RecordHoldsEntries(record))
        return;
    record->Clear(true);
    record->MarkModified();
}

// A form whose carryover this build cannot compute stops the rollover: carried
// as it is, this year's figures would pass for next year's.
inline void RefuseWithEntries(const TControlledDataModule& module, std::initializer_list<TCalcHeader*> records,
                              const QString& form, const QString& carryover)
{
    bool holds = KeptAsReadHoldsEntries(module);
    for (TCalcHeader* record : records)
        holds = holds || RecordHoldsEntries(record);
    if (holds)
        throw Exception(QStringLiteral("%1 holds entries whose %2 this version cannot carry into next year.")
                            .arg(form, carryover));
}
