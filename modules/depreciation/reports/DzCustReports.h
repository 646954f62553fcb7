#pragma once
// The preparer's own reports that show one book at a time: the asset list
// ("Schedule": every qualifying asset of each chosen group, one statement per
// group and book) and the group summary ("Schedule Summary": one line per
// group, one statement per book). Their columns are the field lines of the
// custom report being printed, with the widths, headings and blanks the
// preparer gave them; the active custom query filters the assets.
//
// The field catalogue lives here too: the fields a custom report can print,
// with the designer's default widths and headings, and how each value is
// read from the current asset. The book comparisons and the report designer
// use it.

#include "modules/depreciation/engine/clAsset.h"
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

namespace DzCustReports {

// A field a custom report can print: its key (stored in the definition), the
// designer's label, default width and headings.
struct TCatalogueField {
    QString Key;
    QString Label;
    int Width = 0;
    QString Heading1;
    QString Heading2;
};

// Every book-independent and book field of the catalogue, in the order the
// designer offers them to an asset list.
const std::vector<TCatalogueField>& Catalogue();
// The catalogue field of a key; none for a key outside it.
const TCatalogueField* CatalogueField(const QString& key);
// The definition's field line for a field added with its defaults: label,
// width right-aligned in two characters, key, headings, one blank.
QString DefaultFieldLine(const TCatalogueField& field);

// The value of a catalogue key for the current asset in a book, as the asset
// list prints it; a key outside the catalogue gives a run of at-signs.
QString AssetValue(const QString& key, TAsset& asset, TBookIndex book);
// The vehicle asset types, whose miles and vehicle answers print.
bool IsVehicle(const TAsset& asset);
QString UnknownFieldText();

// "$"-separated key lists hold a key.
inline bool Listed(QStringView list, QStringView key) { return ListedKey(list, key); }

// One field line of a custom report definition, read for printing.
struct TFieldLine {
    QString Key;
    std::array<QString, 2> Headings;
    int Width = 0;
    int Blanks = 0;
};
// The field lines of a definition. A width or blank count that is not a
// whole number 1 to 99 (0 to 99 blanks) raises, naming the report, the field
// and its entry, so that nothing half-printed reaches the print list.
std::vector<TFieldLine> FieldLines(const QString& reportName, const QStringList& lines);

bool QueryActive();
// The current asset passes the active query.
bool QueryPasses();

// A column of a custom report: its key, headings, place and total, and the
// query that decides which assets count into it.
class TReportCol : public TReportColumn {
public:
    virtual ~TReportCol() = default;
    std::function<bool()> OnDoesAssetQualify;

    bool AssetQualifies() const { return !OnDoesAssetQualify || OnDoesAssetQualify(); }
    virtual TColAlignment GetAlignment() const;
    static QString CenteredFields() { return QStringLiteral("$DateAcq$DateSold$"); }
    static QString LeftJustifiedFields()
    {
        return QStringLiteral("$Description$Method$MidQtr$DateSoldInd$PriorSpecAll$CurrSpecAll$VIN$");
    }
    // The text on line y, placed by the column's alignment.
    void PrintText(int y, const QString& text) const;
    bool HasHeadings() const { return !TitleLine[0].isEmpty() || !TitleLine[1].isEmpty(); }
    // The two heading lines from line y, placed as the values are: a column
    // of left-aligned values has its headings flush left. From the margin,
    // they start at column 1 and run to the column's end.
    void PrintHeadings(int y, bool fromMargin = false) const;
};

// A column of the asset list: the catalogue value of the current asset in
// its current book.
class TAssetListReportCol : public TReportCol {
public:
    virtual QString GetValue() const;
    void PrintValue(int y) const { PrintText(y, GetValue()); }
    void UpdateTotal();
};

// A column of the group summary: one amount per asset group.
class TGroupSumReportCol : public TReportCol {
public:
    std::vector<qint64> FclValue;
    // The current asset's amount of the column's field in the column's book
    // (the current asset's book unless told).
    qint64 GetAssetValue() const;
    virtual QString AmountKey() const { return fieldName; }
    virtual TBookIndex AmountBook() const;
    // Whether the column adds up amounts per group: its totals, and the
    // miles of the vehicles, so that a miles column shows each group's miles.
    bool SummedPerGroup() const;
    // The group's description for "Description", else the group's amount.
    QString GetValue(int i) const;
    void PrintValue(int y, int i) const { PrintText(y, GetValue(i)); }
    void UpdateTotal();
    void UpdateValue(int i);
};

// The columns of a report, laid out from its field lines. A subclass lays
// out its own columns with AddColumn.
template <class TCol>
class TReportCols : public TColumnSet<TCol> {
public:
    TReportCols()
        : TColumnSet<TCol>(QStringLiteral("Bad index in TReportCols.GetReportCols"),
                           QStringLiteral("Bad index in TReportCols.GetReportCol"))
    {
    }
    TCol& GetReportCols(int index) const { return this->Cols(index); }
    TCol* GetReportCol(const QString& fldname) const { return this->Find(fldname); }

protected:
    // A column per field line from position 1, each followed by its blanks;
    // the columns of the active query count only the assets that pass it.
    void LayOut(const std::vector<TFieldLine>& lines, const QString& totals)
    {
        for (const TFieldLine& line : lines)
            AddColumn(line, this->Position, totals);
    }
    TCol& AddColumn(const TFieldLine& line, int left, const QString& totals)
    {
        this->Position = left;
        TCol& col = TColumnSet<TCol>::AddColumn(line.Key, line.Headings[0], line.Headings[1], Listed(totals, line.Key),
                                                line.Blanks, line.Width);
        if (QueryActive())
            col.OnDoesAssetQualify = QueryPasses;
        return col;
    }
};

inline int GroupCount() { return ReportGroupCount(); }
inline QString GroupDescription(int g) { return ReportGroupDescription(g); }
inline int AssetCount(int g) { return ReportGroupAssetCount(g); }
TAsset& CurrentAsset();

// Each column's amount per asset group, every group, and the totals.
template <class TCol>
void SumPerGroup(const TReportCols<TCol>& cols)
{
    for (int c = 0; c < cols.Count(); ++c) {
        cols.GetReportCols(c).FclValue.assign(size_t(GroupCount()), 0);
        cols.GetReportCols(c).Total = 0;
    }
    TAsset& asset = CurrentAsset();
    for (int g = 0; g < GroupCount(); ++g)
        for (int a = 0; a < AssetCount(g); ++a) {
            asset.LoadRecord(g, a);
            for (int c = 0; c < cols.Count(); ++c) {
                TCol& col = cols.GetReportCols(c);
                if (col.SummedPerGroup() && col.AssetQualifies())
                    col.UpdateValue(g);
            }
        }
    for (int c = 0; c < cols.Count(); ++c)
        if (cols.GetReportCols(c).ShowTotal)
            cols.GetReportCols(c).UpdateTotal();
}

class TAssetListReportCols : public TReportCols<TAssetListReportCol> {
public:
    explicit TAssetListReportCols(const std::vector<TFieldLine>& lines);
    void CalcTotals(int GroupIndex) { AddUpAssets(*this, GroupIndex, GroupIndex); }
};

class TGroupSumReportCols : public TReportCols<TGroupSumReportCol> {
public:
    explicit TGroupSumReportCols(const std::vector<TFieldLine>& lines);
    void CalcTotals() { SumPerGroup(*this); }
};

enum TCustomReportSupp { crSupp };

// The statement both reports print as: the title lines, the line above the
// column headings and the one kind of schedule. A schedule starts below what
// printed when it fits there (FitsOnPage), else on a new page.
class TCustomSch : public TGroupStatement {
public:
    using TGroupStatement::TGroupStatement;
};

class TAssetListSch : public TCustomSch {
public:
    using TCustomSch::TCustomSch;
    std::vector<int> ilLineCount;
    TAssetListReportCols* ReportCols = nullptr;
    int GroupIndex = 0;
    void SetLineCounts();
    // The group's schedule fits below what printed (only when the preparer
    // saves paper).
    bool GroupFits() const;
    void PrintSch();

protected:
    bool FitsOnPage() const override { return GroupFits(); }
};

class TGroupSumSch : public TCustomSch {
public:
    using TCustomSch::TCustomSch;
    TGroupSumReportCols* ReportCols = nullptr;
    void PrintSch();
};

// ---- shared with the book comparisons

// The custom report being printed and the active query's condition lines.
struct TActiveReport {
    QString Name;
    QString Type;
    std::vector<TFieldLine> Lines;
};
TActiveReport ActiveReport();
// The title lines of a custom report: the two given, then one line per
// condition of the active query.
QStringList TitleLines(const QString& first, const QString& second);
}  // namespace DzCustReports

void PrintCustomAssetList();
void PrintCustomGroupSummary();
