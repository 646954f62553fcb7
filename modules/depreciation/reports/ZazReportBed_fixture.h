#pragma once
// What the report tests share: a register of three groups and six assets,
// a run that renders a report routine into the 138 x 63 page images with the
// print state set as the report page sets it, and golden files of the pages
// (the text grid each report draws) kept beside the tests in golden/.
//
// ZAZ_GOLDEN_UPDATE=1 writes the golden files anew from what prints; a
// changed golden file is then read in the diff like any other change.

#include "host/app/print/PrintCon.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

class TDmDClc;
class TCalcSchedule;

namespace ZazReportBed {

using TCells = std::initializer_list<std::pair<QString, QString>>;

void Fill(TCalcSchedule& table, int row, TCells cells);
// A group with the defaults of personal property, MACRS, five years.
int Group(TDmDClc& dm, const QString& description, TCells more = {});
// An asset kept in each book of books (book letters, "FA" unless told):
// the tax book by MACRS, the others by the 200% declining balance.
// Answers the asset's row in its group.
int Asset(TDmDClc& dm, int group, const QString& description, const QString& acquired, const QString& cost,
          const QString& life, TCells more = {}, const QString& books = QStringLiteral("FA"));
// count assets alike but for their number ("Tool 1", "Tool 2", ...), to fill pages.
void NumberedAssets(TDmDClc& dm, int group, int count, const QString& stem, const QString& acquired,
                    const QString& cost, const QString& life, TCells more = {},
                    const QString& books = QStringLiteral("FA"));

// Three groups, six assets, the tax and AMT books kept; tax year 2024:
//  Office Equipment: Copier (2022), Laptops (bought 02/01/24, 50% business),
//                    Old printer (2020, sold 08/15/24);
//  Vehicles:         Pickup truck (2023), Forklift (bought 09/01/24, 7 years);
//  Land Improvements: Parking lot (2019, 15 years).
void SixAssets(TDmDClc& dm);
// The same six assets kept in every book (tax, AMT, ACE, internal, state, other).
void SixAssetsEveryBook(TDmDClc& dm);

// Renders one report routine into page images with DPrint set up as the
// report page does (reports, asset groups, book letters, interim); the
// print state stays for the test to read (slGroupNames).
class TReportRun {
public:
    TReportRun(const QStringList& reports, const QStringList& groups, const QString& books,
               const std::function<void()>& routine, bool interim = false);
    // Renders routine with DPrint as it is.
    explicit TReportRun(const std::function<void()>& routine);

    int Count() const { return Doc.GetCount(); }
    QStringList Page(int i) const { return Doc.PageLines(i); }
    // Every page, right-trimmed, trailing blank lines dropped, the printed
    // date masked, each page after a "=== page n ===" line.
    QString Text() const;

    TmetafileSupp Doc{-63.0, 138, 7};

private:
    void Render(const std::function<void()>& routine);
};

// The pages as Text shows them.
QString GridText(const TmetafileSupp& doc);
// The lines of a page that hold text.
QStringList Printed(const QStringList& page);

// The descriptions of the register's assets that pass the active query
// (AssetQualifies), in register order.
QStringList AssetsThatQualify();

// On paper a text that runs into the next column prints over it: each text
// of a line must end before the next one on it starts (a gtest failure
// naming the page, the line and the two texts).
void ExpectNoTextRunsIntoAnother(const TmetafileSupp& doc, const QString& what);

// Compares text with golden/<name>.txt beside the report tests (a gtest
// failure naming the first line that differs); with ZAZ_GOLDEN_UPDATE=1
// writes the file instead.
void ExpectGolden(const QString& name, const QString& text);
// The run printed one page, and that page as golden/<name>.txt shows it.
void ExpectOnePageGolden(const TReportRun& run, const QString& name);

}  // namespace ZazReportBed
