#pragma once
// The preparer's own reports that set books side by side: the book
// comparison (every qualifying asset of every group, one line each, in one
// listing) and its summary (one line per group). A book column names its
// book in its key ("CostAMT"), so one line shows the tax cost beside the AMT
// cost. Columns wider than a page continue on as many column pages as they
// need, each repeating the fixed (book-independent) columns.

#include "modules/depreciation/reports/DzCustReports.h"

#include <QString>

#include <array>
#include <vector>

namespace DzCustomBooks {

// A book field: its key prefix, label prefix, width and second heading.
struct TBookField {
    QString Prefix;
    QString Label;
    int Width = 0;
    QString Heading2;
};
// Every book field, in the designer's order.
const std::vector<TBookField>& BookFields();

// A book's key suffix, label suffix and first heading.
struct TBookSuffix {
    TBookIndex Book;
    QString Key;
    QString Label;
    QString Heading1;
};
const std::array<TBookSuffix, BookCount>& BookSuffixes();

// The fields the designer offers a comparison: each prefix of the list
// ("$Cost$Method$...") with each of the six books, grouped by field.
std::vector<DzCustReports::TCatalogueField> OfferedBookFields(const QString& prefixes);

// The book-independent fields: they print on every column page, before the
// book columns.
QString AllReports();
// The book of a key, by its last three characters (the tax book when none).
TBookIndex BookOfKey(const QString& key);

// Where a field line prints: on which column page (-1: every page, a fixed
// column) and from which print column.
struct TColumnPlace {
    int Page = -1;
    int Left = 1;
};
struct TColumnPages {
    std::vector<TColumnPlace> Places;  // one per field line
    int pgCnt = 1;
};
// Lays the field lines out over column pages of 138 print columns: the fixed
// columns first, then the book columns, a new column page (repeating the
// fixed columns) whenever the next one would pass 138. With oneBlank every
// column is followed by one blank whatever its line says. A book column that
// does not fit beside the fixed columns even on a page of its own raises.
TColumnPages LayOutPages(const QString& reportName, const std::vector<DzCustReports::TFieldLine>& lines,
                         bool oneBlank);

TColAlignment ComparisonAlignment(const QString& key);

// A column of the book comparison: the value of its own book, whatever book
// the current asset is set to.
class TBookComparisonCol : public DzCustReports::TAssetListReportCol {
public:
    TBookIndex BookIndexCol = biReg;
    QString GetValue() const override;
    TColAlignment GetAlignment() const override { return ComparisonAlignment(fieldName); }
};

// A column of the comparison summary: one amount of its book per group.
class TComparisonSummaryCol : public DzCustReports::TGroupSumReportCol {
public:
    TBookIndex BookIndexCol = biReg;
    QString AmountKey() const override;
    TBookIndex AmountBook() const override { return BookIndexCol; }
    TColAlignment GetAlignment() const override { return ComparisonAlignment(fieldName); }
};

// The columns of one column page.
template <class TCol>
class TComparisonCols : public DzCustReports::TReportCols<TCol> {
public:
    TComparisonCols(const std::vector<DzCustReports::TFieldLine>& lines, const TColumnPages& pages, int rpNum,
                    const QString& totals)
    {
        for (size_t i = 0; i < lines.size(); ++i) {
            const TColumnPlace& place = pages.Places[i];
            if (place.Page >= 0 && place.Page != rpNum)
                continue;
            TCol& col = this->AddColumn(lines[i], place.Left, totals);
            col.BookIndexCol = BookOfKey(lines[i].Key);
        }
    }
};
using TBookComparisonCols = TComparisonCols<TBookComparisonCol>;
using TComparisonSummaryCols = TComparisonCols<TComparisonSummaryCol>;

// The statement both comparisons print as: one schedule kind per column page.
class TBookComparisonSch : public DzCustReports::TCustomSch {
public:
    using TCustomSch::TCustomSch;
    std::vector<int> ilLineCount;
    QString GroupName;
    int ActiveIndex = 0;
    // Counts the assets of every group that pass the query.
    void SetLineCounts();
    void PrintSch();

protected:
    // Each column page starts a page of its own, to be laid beside the first.
    bool FitsOnPage() const override { return ActiveIndex == 0; }
};

}  // namespace DzCustomBooks

void PrintCustomBookComparison();
void PrintCustomBookComparisonSummary();
