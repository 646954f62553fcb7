/*
 * Lets tests build tables by column name. Add appends a row and fills it through Set, and Get
 * reads a cell's text. Activity and Pooled add rows to the data module's so990TSchA and so990TNOL
 * tables.
 */
#include "modules/exempt/ubit/Tclc990TBed_fixture.h"

int TSchABed::Add(TCalcSchedule* table, TCells cells)
{
    const int row = table->AddRow();
    Set(table, row, cells);
    return row;
}

void TSchABed::Set(TCalcSchedule* table, int row, TCells cells)
{
    for (const auto& [column, value] : cells)
        table->GetSchItem(row, QString::fromLatin1(column))->SetText(value);
}

QString TSchABed::Get(TCalcSchedule* table, int row, const char* column)
{
    return table->GetSchItem(row, QString::fromLatin1(column))->Text();
}

int TSchABed::Activity(TCells cells) { return Add(Dm.so990TSchA, cells); }

int TSchABed::Pooled(int year, const QString& lossCO)
{
    return Add(Dm.so990TNOL, {{"Year", QString::number(year)}, {"LossCO", lossCO}});
}
