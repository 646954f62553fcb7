#pragma once
// The depreciation schedule: for every chosen asset group and book a
// heading, one line per asset, the column totals and, in the tax, internal,
// state and other books, the split of the current expense and the
// reconciliation to the ending balance; the AMT and ACE books print their
// adjustments instead. Columns are laid across a page of 138 print columns;
// each column knows its key, headings, place, alignment and totals, and
// turns the current asset into its text.
//
// What the other group reports build on is here too: the column model, the
// statement that heads pages and keeps schedules together (TGroupStatement),
// the facts of the current asset the figures are made of (TAssetFacts).

#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clZaz.h"

#include "host/app/print/RegSuppSch.h"
#include "host/runtime/print/PrintElements.h"
#include "host/runtime/util/Exceptions.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TZazContext;

// The register the reports print from; raises without one.
TZazContext& ReportContext();
// The current asset of the report being printed; raises without one.
TAsset& ReportAsset();
// Whether the reports print interim figures.
bool InterimReportsChosen();
// A figure as the reports print it: an empty one prints as 0.
QString TextOr0(const QString& text);
// The number of asset groups; the description and the number of assets of an asset group.
int ReportGroupCount();
QString ReportGroupDescription(int g);
int ReportGroupAssetCount(int g);

class TReportTotal {
public:
    QString Name;
    qint64 Value = 0;
};

// A column's named sub-totals, made by the bottom lines asked for.
class TReportTotals {
public:
    // "TotalSpecAll", "TotalYearEnd" and "TotalYearCurrent" make the
    // sub-totals they stand for, each once; other names make none.
    void Add(const QString& BottomLine);
    bool Tracking(const QString& WhichOne) const { return GetTotal(WhichOne) != nullptr; }
    TReportTotal* GetTotal(const QString& WhichOne) const;
    // None beyond the count.
    TReportTotal* GetTotals(int index) const;
    int GetCount() const { return int(FTotals.size()); }
    const QStringList& BottomLines() const { return FslBottomLineTotal; }

private:
    std::vector<std::unique_ptr<TReportTotal>> FTotals;
    QStringList FslBottomLineTotal;
};

// Alignment of a column's field: left, right, centred.
// The alignments the print pages use: left, right, centred.
using TColAlignment = TAlignment;

// Whether the key is one of a "$"-separated list's keys.
bool ListedKey(QStringView list, QStringView key);
// A key's alignment by the "$"-separated lists of the centred and of the
// left-justified keys; any other key is right-justified.
TColAlignment KeyAlignment(QStringView key, QStringView centered, QStringView left);

// What every printed column of a report body shares: its key, two heading
// lines, its field on the line, whether it is totalled, and how its texts,
// total and underlines print.
class TReportColumn {
public:
    qint64 Total = 0;
    QString fieldName;
    std::array<QString, 2> TitleLine;
    int Left = 0;
    int Width = 0;
    bool ShowTotal = false;

    void PrintAligned(int y, const QString& text, TColAlignment alignment) const;
    void PrintTotal() const;
    void PrintSingleUnderline() const;
    void PrintDoubleUnderline() const;
    void PrintReportTotalValue(const QString& PrintValue) const;
};

// A column of one book's block (the additions, deletions and expense
// reports lay a block of columns per chosen book).
class TBookColumn : public TReportColumn {
public:
    TBookIndex BookIndexCol = biReg;
};

class TReportCol : public TReportColumn {
public:
    TReportTotals& Totals() { return FReportTotals; }
    const TReportTotals& Totals() const { return FReportTotals; }

    // The text of the current asset's value in its current book.
    QString GetValue() const;
    // That text read as a whole number, 0 when it is not one.
    qint64 GetAssetValue() const;
    qint64 AssetValue() const { return GetAssetValue(); }
    TColAlignment GetAlignment() const;
    static QString CenteredFields() { return QStringLiteral("$DateAcq$DateSold$"); }
    static QString LeftJustifiedFields()
    {
        return QStringLiteral("$Description$Method$MidQtr$DateSoldInd$PriorSpecAll$CurrSpecAll$");
    }

    void PrintValue(int y) const;
    void PrintReportTotal(const QString& WhichOne) const;
    void PrintNegReportTotal(const QString& WhichOne) const;
    void UpdateTotal();
    // The named sub-total's value, 0 when the column does not track it.
    qint64 SubTotal(const QString& WhichOne) const;

private:
    TReportTotals FReportTotals;
};

// A text read as a whole number, 0 when it is not one.
qint64 WholeNumber(const QString& text);

// The columns of a report body in the order they print, each placed after
// the one before it and its gap.
template <class TCol>
class TColumnSet {
public:
    virtual ~TColumnSet() = default;
    int GetCount() const { return int(FCols.size()); }
    int Count() const { return GetCount(); }
    TCol& Cols(int index) const
    {
        if (index < 0 || index >= GetCount())
            throw Exception(FIndexError);
        return *FCols[size_t(index)];
    }
    // The first column of the key.
    TCol& Col(const QString& fldname) const
    {
        if (TCol* col = Find(fldname))
            return *col;
        throw Exception(FKeyError);
    }
    bool HasColumn(const QString& fldname) const { return Find(fldname) != nullptr; }

protected:
    TColumnSet(QString indexError, QString keyError) : FIndexError(std::move(indexError)), FKeyError(std::move(keyError)) {}
    // The first column of the key; none when there is none.
    TCol* Find(const QString& fldname) const
    {
        for (const auto& col : FCols)
            if (col->fieldName == fldname)
                return col.get();
        return nullptr;
    }
    // Adds a column at the running position and moves past it and its gap.
    TCol& AddColumn(const QString& key, const QString& heading1, const QString& heading2, bool showTotal, int gap,
                    int width)
    {
        auto col = std::make_unique<TCol>();
        col->fieldName = key;
        col->TitleLine = {heading1, heading2};
        col->ShowTotal = showTotal;
        col->Left = Position;
        col->Width = width;
        Position += width + gap;
        FCols.push_back(std::move(col));
        return *FCols.back();
    }
    int Position = 1;
    std::vector<std::unique_ptr<TCol>> FCols;

private:
    QString FIndexError;
    QString FKeyError;
};

// The columns of a report laid out in book blocks: the same column key
// stands once per book.
template <class TCol>
class TBookColumns : public TColumnSet<TCol> {
public:
    // The column of the key in the book; none when there is none.
    TCol* GetReportCol(const QString& fldname, TBookIndex bi) const
    {
        for (const auto& col : this->FCols)
            if (col->fieldName == fldname && col->BookIndexCol == bi)
                return col.get();
        return nullptr;
    }

protected:
    using TColumnSet<TCol>::TColumnSet;
    using TColumnSet<TCol>::AddColumn;
    TCol& AddColumn(const QString& key, const QString& heading1, const QString& heading2, bool showTotal, int gap,
                    int width, TBookIndex book)
    {
        TCol& col = AddColumn(key, heading1, heading2, showTotal, gap, width);
        col.BookIndexCol = book;
        return col;
    }
};

// A column of one amount per asset group (the group summaries, the expense
// report): a group's row sums the amounts of its assets. What amount an
// asset gives is the report's own.
class TGroupAmountCol : public TBookColumn {
public:
    virtual ~TGroupAmountCol() = default;
    // One amount per asset group, in group order.
    std::vector<qint64> FclValue;

    // The current asset's amount of the column.
    virtual qint64 GetAssetValue() const = 0;
    // Adds the current asset's amount to group i.
    void UpdateValue(int i);
    // The sum over the groups.
    void UpdateTotal();
    // Group i's description for the description column, else its amount.
    QString GetValue(int i) const;
    TColAlignment GetAlignment() const;
    void PrintValue(int y, int i) const;
};

// Group i's text in a column of amounts per group: the group's description
// in the description column, else its amount; raises for a group outside.
QString GroupRowText(const QString& key, const std::vector<qint64>& amounts, int i);
// Whether the preparer chose the asset group to print.
bool GroupChosen(int g);
// Per asset group, how many of its assets pass (each loaded as the current
// asset to be tested; passes is given the group).
std::vector<int> CountPassingAssets(const std::function<bool(int)>& passes);

// Per asset group the amounts of its assets, the groups not chosen left at
// 0; then the column totals.
template <class TCols>
void SumChosenGroups(const TCols& cols)
{
    for (int c = 0; c < cols.GetCount(); ++c) {
        cols.Cols(c).FclValue.clear();
        cols.Cols(c).Total = 0;
    }
    TAsset& asset = ReportAsset();
    for (int g = 0; g < ReportGroupCount(); ++g) {
        for (int c = 0; c < cols.GetCount(); ++c)
            cols.Cols(c).FclValue.push_back(0);
        if (!GroupChosen(g))
            continue;
        for (int a = 0; a < ReportGroupAssetCount(g); ++a) {
            asset.LoadRecord(g, a);
            for (int c = 0; c < cols.GetCount(); ++c)
                cols.Cols(c).UpdateValue(g);
        }
    }
    for (int c = 0; c < cols.GetCount(); ++c)
        cols.Cols(c).UpdateTotal();
}

// Every column total over the assets of the groups from first to last.
template <class TCols>
void AddUpAssets(const TCols& cols, int first, int last)
{
    for (int c = 0; c < cols.GetCount(); ++c)
        cols.Cols(c).Total = 0;
    TAsset& asset = ReportAsset();
    for (int g = first; g <= last; ++g)
        for (int a = 0; a < ReportGroupAssetCount(g); ++a) {
            asset.LoadRecord(g, a);
            for (int c = 0; c < cols.GetCount(); ++c)
                cols.Cols(c).UpdateTotal();
        }
}

// A row per asset group (only the chosen ones with chosenOnly), each below
// the line before.
template <class TCols>
void PrintGroupRows(const TCols& cols, bool chosenOnly = true)
{
    for (int g = 0; g < ReportGroupCount(); ++g) {
        if (chosenOnly && !GroupChosen(g))
            continue;
        for (int c = 0; c < cols.GetCount(); ++c)
            cols.Cols(c).PrintValue(c == 0 ? -1 : 0, g);
    }
}

class TReportCols : public TColumnSet<TReportCol> {
public:
    TReportCols()
        : TColumnSet(QStringLiteral("Bad index in TReportCols.GetReportCols"),
                     QStringLiteral("Bad index in TReportCols.GetReportCol"))
    {
    }
    TReportCol& GetReportCols(int index) const { return Cols(index); }
    TReportCol& GetReportCol(const QString& fldname) const { return Col(fldname); }
    // Totals and sub-totals of every column over the assets of a group.
    void CalcTotals(int GroupIndex);

protected:
    // The subclass's constructor lays out its columns here.
    virtual void CreateColumns() = 0;
};

// The columns of a depreciation schedule in a book: the regular layout, or
// the adjustment layout of the AMT and ACE books.
class TGroupSchReportCols : public TReportCols {
public:
    explicit TGroupSchReportCols(TBookIndex book);
    TBookIndex Book() const { return FBook; }
    bool Adjustment() const { return FBook == biAMT || FBook == biACE; }

protected:
    void CreateColumns() override;

private:
    // The columns both layouts share, from the business share to the
    // current allowance mark; answers the current depreciation column.
    TReportCol& AddBusinessAndDepreciationColumns();
    TBookIndex FBook;
};

// The statements every group report prints with: the page heading (the
// company line from the report's top line, and a line per page naming the
// report, group and book for the print list), schedules of the report's
// kinds, each under its own heading, kept together on a page when they fit.
class TGroupStatement : public TRegSuppSch {
public:
    TGroupStatement(const std::vector<int>& HdrLines, TPageRoutine PageHdr, TPageRoutine PageFtr);

    // The schedule heading's lines under the page heading.
    QStringList slRestOfHeader;
    // The lines a schedule's body needs after its heading.
    int ScheduleLineCount = 0;

    void SetPrintingInfo(int SchType, std::function<void()> PrintSchEvent);
    // Gives the kind its routine only when Condition holds.
    void SetPrintingInfo(int SchType, bool Condition, std::function<void()> PrintSchEvent);
    // Starts a schedule of the kind under its heading, on a new page when
    // the rest of this one cannot hold it; answers the first line of its body.
    int PrintScheduleHeader(int SchType, std::function<int()> SchHdr);
    // The page heading from the preparer's top line (2 unless told) with the
    // company line, and a blank line below it.
    void SetPageHeading();
    // Prints the kind once per chosen book, the current asset in that book,
    // under the book's heading lines.
    void PrintEachBook(int SchType, const std::function<QStringList(TBookIndex)>& heading);

protected:
    // Whether the schedule may start on the rest of the page at all.
    virtual bool FitsOnPage() const { return true; }
    void InstallPageHooks();
};

// The heading lines of the page (no line list: the top line) and the line
// of the print list's caption; answers the first data line.
int PrintGroupPageHeading(TGroupStatement& statement, const QString& caption);
// The schedule heading: the lines of slRestOfHeader, "Page n" right-aligned
// when pageNumber is given and the schedule runs past the page, the rule
// across the page; answers the rule's line.
int PrintStatementHeading(TGroupStatement& statement, int* pageNumber);

// The two heading lines of every column that has any, on the line and the
// next; the first description heading starts where the descriptions start.
template <class TCols>
void PrintColumnHeadings(const TCols& cols, int line)
{
    bool padded = false;
    for (int i = 0; i < cols.GetCount(); ++i) {
        const auto& col = cols.Cols(i);
        if (col.TitleLine[0].isEmpty() && col.TitleLine[1].isEmpty())
            continue;
        QString second = col.TitleLine[1];
        if (!padded && col.fieldName == QStringLiteral("Description")) {
            second = second.leftJustified(col.Width, u' ');
            padded = true;
        }
        PrintColumnHeader(col.Left, line, col.Width, {col.TitleLine[0], second});
    }
}

// Underlines every totalled column, prints "Totals" (captionShift past the
// first column's start) and the totals on the line after a blank one; with
// doubleUnderline, under each total too.
template <class TCols>
void PrintColumnTotals(const TCols& cols, bool doubleUnderline, int captionShift = 4)
{
    for (int c = 0; c < cols.GetCount(); ++c)
        if (cols.Cols(c).ShowTotal)
            cols.Cols(c).PrintSingleUnderline();
    Print(cols.Cols(0).Left + captionShift, -2, QStringLiteral("Totals"));
    for (int c = 0; c < cols.GetCount(); ++c) {
        if (!cols.Cols(c).ShowTotal)
            continue;
        cols.Cols(c).PrintTotal();
        if (doubleUnderline)
            cols.Cols(c).PrintDoubleUnderline();
    }
}

// Prints a row for every asset of the group in the current asset's book,
// each below the line before; an asset skip answers true for prints none.
template <class TCols>
void PrintAssetRows(const TCols& cols, int GroupIndex, const std::function<bool()>& skip = {})
{
    TAsset& asset = ReportAsset();
    for (int i = 0; i < ReportGroupAssetCount(GroupIndex); ++i) {
        asset.LoadRecord(GroupIndex, i);
        if (skip && skip())
            continue;
        for (int c = 0; c < cols.GetCount(); ++c)
            cols.Cols(c).PrintValue(c == 0 ? -1 : 0);
    }
}

enum TGroupSchSupp { gsSupp };

// A statement printed per chosen asset group and book: the depreciation
// schedule, and the five-year projection built the same way.
class TGroupSch : public TGroupStatement {
public:
    TGroupSch(const std::vector<int>& HdrLines, TPageRoutine PageHdr, TPageRoutine PageFtr);
    ~TGroupSch() override;

    int PageNumber = 0;
    std::vector<int> ilLineCount;
    int GroupIndex = 0;

    void SetLineCounts();
    // The counts, the page heading and the first heading lines, before PrintSch.
    void PrepareGroups();
    void PrintSch();
    // Prepares and prints every schedule with the routine of the kind.
    void PrintAll(int SchType, std::function<void()> PrintSchEvent);
    // The group fits on the rest of the page (schedules share pages only
    // when the preparer asked to save paper).
    bool GroupFits() const;

protected:
    bool FitsOnPage() const override { return GroupFits(); }
    // The title of the schedule of a book (without the printed date).
    virtual QString ScheduleTitle(TBookIndex book) const;
};

// The facts of the current asset that the column values of the group
// reports are made of, in its current book unless a book is named.
struct TAssetFacts {
    TAsset& A;
    const TProgramDates& D;
    TBookIndex Bi;
    TZazDay Acq;
    TZazDay Sold;
    TZazDay IS;
    TZazDay IE;

    explicit TAssetFacts(TAsset& asset);
    const TIntValue& Cost() const;
    const TIntValue& Accum() const;
    const TIntValue& Prior() const;
    const TIntValue& Sec179() const;
    const TIntValue& SpecAll() const;
    const TIntValue& InterimV() const;
    const TIntValue& Depr(int y, TBookIndex b) const;
    const TIntValue& Depr(int y) const { return Depr(y, Bi); }
    bool Disposed() const;
    // Acquired within tax year y.
    bool AcquiredIn(int y) const;
    bool Held() const;
    bool InterimStartsYear(int y) const;
    // Acquired within the interim period.
    bool WithinInterim() const;
    // Accumulated depreciation at the interim period's end.
    qint64 InterimAccum() const;
    // The projections leave out what was gone before the interim period ended.
    bool GoneForProjection() const;
    // A book's figure of the year with the allowance of its year of acquisition.
    QString WithAllowance(TBookIndex b, bool acquired, qint64 figure, const QString& text) const;
    // The other book's depreciation of year y less this book's.
    qint64 Adjustment(TBookIndex other, int y) const;
    qint64 AdjustmentNext(TBookIndex other, bool interim) const;
    // The depreciation of year y, with Section 179 and the allowance in the
    // year of acquisition of an asset bought after the current year.
    QString Projected(int y) const;
};

// The book's name and what its schedules show: "Tax Depreciation", "AMT Adjustment".
QString BookScheduleName(TBookIndex book);


// The headings of the projections' accumulated depreciation and of their
// projected year n (1 to 5): the end of the year the figures are of. In
// interim reports the accumulated depreciation is that at the interim end,
// and the first year, when the interim starts the current year, is the
// current year's.
QString ProjectionAccumHeading(const TProgramDates& dates);
QString ProjectionYearHeading(const TProgramDates& dates, int n);

// Prints the chosen groups and books of the depreciation schedule with the
// print routines (into the report document being rendered).
void PrintGroupSchs();
