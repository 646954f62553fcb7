#pragma once
// The depreciation data module's side of the year-end rollover: the settings
// carried into the new year, each kept book's current depreciation moved
// into its prior depreciation, the assets disposed of during the year
// dropped, and those a tangible personal property return must report as
// removed listed in a comma-separated file beside the next year's client.

#include <QString>
#include <QStringList>

// The disposed-asset list of a client rolled out of a tax year: the client
// file's base name + "TN" + the last digit of the next year. The writer and
// the return object that stores the list in the archive both name it so.
QString TangibleListName(const QString& clientBaseName, int closingTaxYear);

// One record as a line of comma-separated values: a field holding a comma,
// a quote or a line break is quoted, its quotes doubled.
QString CsvLine(const QStringList& fields);
