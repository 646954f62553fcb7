#pragma once
// Current additions (and, through DzGroupDelete, current deletions): the
// assets acquired (disposed of) in the current tax year, or in the interim
// period for interim reports, group by group, with one block of columns per
// chosen book. Four book blocks fit across a page; the fifth and sixth books
// print in a second part of the report.
//
// Also the statement both this report and the expense report print with: a
// report in two parts, each part starting on a page of its own so that
// every page's print-list caption names the books it shows.

#include "modules/depreciation/engine/clZaz.h"
#include "modules/depreciation/reports/DzGroupSchs.h"

#include "host/app/print/RegSuppSch.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TAsset;

// A report of two parts (two schedule kinds of three heading lines): a page
// heading of the company line and the report's title with a rule under it,
// and each part's columns heading every page of that part.
class TGroupPartsSch : public TGroupStatement {
public:
    // Title: the report's title line (the printed date is appended).
    TGroupPartsSch(const QString& Title, TPageRoutine PageHdr);

    int ActiveIndex = 0;

    // Starts the part on a new page headed by SchHdr; answers the first line
    // below the headings.
    int PrintScheduleHeader(int SchType, std::function<int()> SchHdr);
    // Part 0, then part 1, with the report's page hooks and a current asset.
    void PrintSch();

    // The page heading's lines and the rule under them; answers the first
    // line the part's headings print on.
    static int PrintPageHeading(TRegSuppSch& report);
};

// The register the reports print from, the current asset they read, and
// the facts they share about it.
namespace ZazReportData {
inline TAsset& CurrentAsset() { return ReportAsset(); }
inline bool Interim() { return InterimReportsChosen(); }
inline int GroupCount() { return ReportGroupCount(); }
inline int AssetCount(int g) { return ReportGroupAssetCount(g); }
inline QString GroupDescription(int g) { return ReportGroupDescription(g); }
// Whether a date falls within the current tax year or, for interim
// reports, the interim period (both bounds included; no date never does).
bool InCurrentPeriod(TZazDay day);
// Whether a date falls within tax year y.
bool InYear(TZazDay day, int y);
// Whether the interim period starts on the first day of tax year y.
bool InterimStartsYear(int y);
// The number of books the preparer chose to print.
int ChosenBookCount();
}  // namespace ZazReportData

namespace DzGroupAdd {

// A column of a book block (or of the asset's own facts), with the test
// that decides whether the current asset is counted in its total.
class TReportCol : public TBookColumn {
public:
    std::function<bool()> OnDoesAssetQualify;

    bool AssetQualifies() const { return OnDoesAssetQualify && OnDoesAssetQualify(); }
    // The current asset's value in the column's book.
    QString GetValue() const;
    qint64 GetAssetValue() const { return WholeNumber(GetValue()); }
    TColAlignment GetAlignment() const;
    static QString CenteredFields() { return QStringLiteral("$DateAcq$DateSold$Method$AssetType$"); }
    static QString LeftJustifiedFields() { return QStringLiteral("$Description$"); }

    void PrintValue(int y) const { PrintAligned(y, GetValue(), GetAlignment()); }
    void UpdateTotal();
};

// The columns of one part: the asset's facts, then a block per chosen book
// that fits the part.
class TReportCols : public TBookColumns<TReportCol> {
public:
    TReportCol& GetReportCols(int index) const { return Cols(index); }
    TReportCol& GetReportCol(const QString& fldname) const { return Col(fldname); }
    using TBookColumns::GetReportCol;
    // Whether the current asset belongs in the report.
    virtual bool AssetQualifies() const = 0;
    // The totals over the qualifying assets of every group.
    void CalcTotals();
    // The digits of the books of the part's Cost columns, in column order.
    QString BookDigits() const;

protected:
    TReportCols()
        : TBookColumns(QStringLiteral("Bad index in TReportCols.GetReportCols"),
                       QStringLiteral("Bad index in TReportCols.GetReportCol"))
    {
        Position = 4;
    }
    struct TBlockCol {
        const char16_t* Key;
        const char16_t* Heading2;
        bool ShowTotal;
        int Width;
        int Gap;
    };
    // The fixed columns (the date column by its key and headings), then the
    // chosen books' blocks of part rpNum.
    void LayOut(int rpNum, const QString& dateKey, const QString& dateHeading1, const QString& dateHeading2,
                std::initializer_list<TBlockCol> block);
    TReportCol& AddColumn(const QString& key, const QString& heading1, const QString& heading2, bool showTotal,
                          int gap, int width, TBookIndex book = biReg);
};

class TGroupAddReportCols : public TReportCols {
public:
    explicit TGroupAddReportCols(int rpNum);
    // Acquired within the current tax year (interim: the interim period).
    bool AssetQualifies() const override;
};

}  // namespace DzGroupAdd

// The one design of the additions and deletions: what differs is the
// report's names and its columns.
class TGroupAddDel : public TGroupPartsSch {
public:
    // Name: the report's name in the print list; Title: its heading.
    TGroupAddDel(const QString& Name, const QString& Title);

    std::vector<int> ilLineCount;
    QString GroupName;
    // The columns of the part being printed (none between parts).
    DzGroupAdd::TReportCols* Columns = nullptr;

    virtual std::unique_ptr<DzGroupAdd::TReportCols> CreateColumns(int rpNum) const = 0;
    const QString& ReportName() const { return FName; }
    // Per group, the number of qualifying assets.
    void SetLineCounts();
    // Prints the report: both parts when more than four books are chosen.
    void PrintReport();

private:
    QString FName;
};

enum TGroupAddSupp { gsAdd1, gsAdd2 };

class TGroupAdd : public TGroupAddDel {
public:
    TGroupAdd();
    std::unique_ptr<DzGroupAdd::TReportCols> CreateColumns(int rpNum) const override;
};

// The assets acquired in the current year, or the interim period.
void PrintGroupAdditions();
