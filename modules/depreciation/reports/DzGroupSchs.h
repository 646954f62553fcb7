#pragma once
// The depreciation schedule: for every chosen asset group and book a
// heading, one line per asset, the column totals and, in the tax, internal,
// state and other books, the split of the current expense and the
// reconciliation to the ending balance; the AMT and ACE books print their
// adjustments instead. Columns are laid across a page of 138 print columns;
// each column knows its key, headings, place, alignment and totals, and
// turns the current asset into its text.

#include "modules/depreciation/engine/clZaz.h"

#include "host/app/print/RegSuppSch.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TAsset;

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
enum TColAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

class TReportCol {
public:
    TReportTotals& Totals() { return FReportTotals; }
    const TReportTotals& Totals() const { return FReportTotals; }
    qint64 Total = 0;
    QString fieldName;
    std::array<QString, 2> TitleLine;
    int Left = 0;
    int Width = 0;
    bool ShowTotal = false;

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
    void PrintTotal() const;
    void PrintSingleUnderline() const;
    void PrintDoubleUnderline() const;
    void PrintReportTotal(const QString& WhichOne) const;
    void PrintNegReportTotal(const QString& WhichOne) const;
    void PrintReportTotalValue(const QString& PrintValue) const;
    void UpdateTotal();
    // The named sub-total's value, 0 when the column does not track it.
    qint64 SubTotal(const QString& WhichOne) const;

private:
    TReportTotals FReportTotals;
};

// A text read as a whole number, 0 when it is not one.
qint64 WholeNumber(const QString& text);

class TReportCols {
public:
    virtual ~TReportCols() = default;
    int GetCount() const { return int(FCols.size()); }
    int Count() const { return GetCount(); }
    TReportCol& GetReportCols(int index) const;
    TReportCol& Cols(int index) const { return GetReportCols(index); }
    // The first column of the key.
    TReportCol& GetReportCol(const QString& fldname) const;
    TReportCol& Col(const QString& fldname) const { return GetReportCol(fldname); }
    // Totals and sub-totals of every column over the assets of a group.
    void CalcTotals(int GroupIndex);

protected:
    // The subclass's constructor lays out its columns here.
    virtual void CreateColumns() = 0;
    // Adds a column at the running position and moves past it and its gap.
    TReportCol& AddColumn(const QString& key, const QString& heading1, const QString& heading2, bool showTotal,
                          int gap, int width);
    int Position = 1;

private:
    std::vector<std::unique_ptr<TReportCol>> FCols;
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

enum TGroupSchSupp { gsSupp };

class TGroupSch : public TRegSuppSch {
public:
    TGroupSch(const std::vector<int>& HdrLines, TPageRoutine PageHdr, TPageRoutine PageFtr);
    ~TGroupSch() override;

    int PageNumber = 0;
    std::vector<int> ilLineCount;
    QStringList slRestOfHeader;
    int GroupIndex = 0;
    int ScheduleLineCount = 0;

    void SetLineCounts();
    void SetPrintingInfo(TGroupSchSupp SchType, std::function<void()> PrintSchEvent);
    int PrintScheduleHeader(TGroupSchSupp SchType, std::function<int()> SchHdr);
    void PrintSch();
    // The group fits on the rest of the page (schedules share pages only
    // when the preparer asked to save paper).
    bool GroupFits() const;

private:
    int HeadingHook();
};

// Prints the chosen groups and books of the depreciation schedule with the
// print routines (into the report document being rendered).
void PrintGroupSchs();
