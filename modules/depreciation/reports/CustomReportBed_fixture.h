#pragma once
// What the custom report tests share: the six-asset register kept in every
// book with fixed asset numbers and a VIN on the pickup, a custom report
// defined from field keys with the designer's defaults, and a run that
// prints it as the print page does (the report made active, the query none
// unless told).

#include "modules/depreciation/reports/ZazReportBed_fixture.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

class TDmDClc;
class TZazScreenBed;

namespace CustomReportBed {

// SixAssetsEveryBook, the assets numbered 101 to 106 in register order and
// the pickup given the VIN 1FTFW1E50NFA00001.
void NumberedSixAssets(TDmDClc& dm);

// The designer's field line of a key of the catalogue or a book key
// ("CostAMT") with its defaults.
QString FieldLine(const QString& key);
QStringList FieldLines(const QStringList& keys);

// Makes the custom lists when the client has none, puts a report of the
// type and field lines in the list alone and makes it the active report;
// with conditions, a query of them is the active query, else none is.
void DefineReport(const QString& name, const QString& type, const QStringList& lines,
                  const QStringList& conditions = {});

// Prints the active report by its type with the groups and books chosen.
class TCustomRun : public ZazReportBed::TReportRun {
public:
    TCustomRun(const QString& type, const QStringList& lines, const QStringList& groups, const QString& books,
               const QString& name = QStringLiteral("Client list"), const QStringList& conditions = {});
};

// A suite over one bed of the numbered six assets, loaded once.
class TCustomReportSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static TZazScreenBed* Bed;
};

}  // namespace CustomReportBed
