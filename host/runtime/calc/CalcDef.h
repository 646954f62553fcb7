#pragma once
// The declaration of a data module's calculation tree, as data. A data module
// builds its tree from these in its constructor and names the member each
// item binds to:
//
//   CalcLayer->Build({
//       File("df990", &df990, {
//           Simple("NGENSCRN$", "ioGen", &ioGen, {El("ceGenName", &ceGenName), Reusable(), ...}),
//           Table("AssetSales$", "ioAssetSales", &ioAssetSales, "soAssetSales", &soAssetSales,
//                 {Col("Desc"), Col("Price")}),
//           Remote("SCHCAFFIL$", "ioSchCAffil", &ioSchCAffil, "Dm990SchC", "ioAffiliates"),
//       }),
//   });

#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/calc/CalcSchedule.h"

struct TCalcDef {
    TCalcKind Kind = TCalcKind::Nul;
    QString Name;
    QString Tag;
    QString Location;
    QString Link;
    QString TableName;      // of a table record: the table's own name
    int Count = 1;          // reusable positions declared at once
    int FutureYears = -1;
    void* Bind = nullptr;   // the member to bind (a pointer to a pointer of the item's class)
    void* BindTable = nullptr;
    std::vector<TCalcDef> Children;
};

namespace CalcDef {

inline TCalcDef Nul(QString name, std::vector<TCalcDef> children, TCalcNul** bind = nullptr)
{
    return {TCalcKind::Nul, std::move(name), {}, {}, {}, {}, 1, -1, bind, nullptr, std::move(children)};
}

inline TCalcDef File(QString name, TCalcFile** bind, std::vector<TCalcDef> records)
{
    return {TCalcKind::File, std::move(name), {}, {}, {}, {}, 1, -1, bind, nullptr, std::move(records)};
}

inline TCalcDef Simple(QString tag, QString name, TSimpleHeader** bind, std::vector<TCalcDef> fields)
{
    return {TCalcKind::SimpleHeader, std::move(name), std::move(tag), {}, {}, {}, 1, -1, bind, nullptr, std::move(fields)};
}

// A group of elements of a calculation, never stored.
inline TCalcDef Group(QString name, TSimpleHeader** bind, std::vector<TCalcDef> elements)
{
    return Simple(QString(), std::move(name), bind, std::move(elements));
}

inline TCalcDef Limbo(QString name, TLimboHeader** bind, std::vector<TCalcDef> elements)
{
    return {TCalcKind::LimboHeader, std::move(name), {}, {}, {}, {}, 1, -1, bind, nullptr, std::move(elements)};
}

inline TCalcDef El(QString name, TCalcElement** bind = nullptr)
{
    return {TCalcKind::Element, std::move(name), {}, {}, {}, {}, 1, -1, bind, nullptr, {}};
}

inline TCalcDef OneLine(QString tag, QString name, TOneLineHeader** bind, TCalcDef element)
{
    return {TCalcKind::OneLineHeader, std::move(name), std::move(tag), {}, {}, {}, 1, -1, bind, nullptr, {std::move(element)}};
}

// Retired positions of a record: unnamed, stored and read like any field.
inline TCalcDef Reusable(int count = 1)
{
    return {TCalcKind::Element, {}, {}, {}, {}, {}, count, -1, nullptr, nullptr, {}};
}

inline TCalcDef Col(QString name, TCalcColumn** bind = nullptr)
{
    return {TCalcKind::Column, std::move(name), {}, {}, {}, {}, 1, -1, bind, nullptr, {}};
}

// Plain columns in the order named, then the nested tables of each row.
inline std::vector<TCalcDef> Cols(std::initializer_list<QStringView> names, std::vector<TCalcDef> nested = {})
{
    std::vector<TCalcDef> columns;
    columns.reserve(names.size() + nested.size());
    for (QStringView name : names)
        columns.push_back(Col(name.toString()));
    for (TCalcDef& table : nested)
        columns.push_back(std::move(table));
    return columns;
}

inline TCalcDef Nested(QString name, TSchedColumn** bind, std::vector<TCalcDef> columns)
{
    return {TCalcKind::SchedColumn, std::move(name), {}, {}, {}, {}, 1, -1, bind, nullptr, std::move(columns)};
}

inline TCalcDef Table(QString tag, QString headerName, TEmbeddedSchHeader** bindHeader, QString tableName,
                      TCalcSchedule** bindTable, std::vector<TCalcDef> columns, int futureYears = -1)
{
    return {TCalcKind::EmbeddedSchHeader, std::move(headerName), std::move(tag), {}, {}, std::move(tableName), 1,
            futureYears, bindHeader, bindTable, std::move(columns)};
}

inline TCalcDef Remote(QString tag, QString name, TRemoteHeader** bind, QString location, QString linkName)
{
    return {TCalcKind::RemoteHeader, std::move(name), std::move(tag), std::move(location), std::move(linkName), {}, 1,
            -1, bind, nullptr, {}};
}

inline TCalcDef RemoteBlock(QString name, TRemoteHeaderBlock** bind, QString location, QString blockName)
{
    return {TCalcKind::RemoteHeaderBlock, std::move(name), {}, std::move(location), std::move(blockName), {}, 1, -1,
            bind, nullptr, {}};
}

}  // namespace CalcDef
