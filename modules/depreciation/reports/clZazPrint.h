#pragma once
// What the preparer chose to print from the depreciation module (the
// printing group, the reports, the asset groups, the books, interim or
// year-end figures) and the heading of every report. The report page fills
// it before each preview, print or e-mail; the return object reads it when
// it rebuilds its print list, and the reports read the books, the interim
// flag and the heading from it and write one line per printed page into
// slGroupNames.

#include "modules/depreciation/engine/clZaz.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QListWidget;

class TDPrint {
public:
    TDPrint();

    const QStringList& slReports() const { return FslReports; }
    QStringList& slLimit() { return FslLimit; }
    QStringList& slGroupNames() { return FslGroupNames; }
    const QString& CompanyInfo() const { return FCompanyInfo; }
    TBookIndexSet BookIndexes() const { return FBookIndexes; }
    const QString& Books() const { return FBooks; }
    TPrintingGroup PrintingGroup() const { return FPrintingGroup; }
    void SetPrintingGroup(TPrintingGroup group) { FPrintingGroup = group; }
    bool InterimReports = false;

    // Empties the lists, prints the regular book and takes the heading anew;
    // the books picked, the group and the interim flag stay.
    void Reset();
    // The selected items of the two lists (lsLim may be none) and the books
    // of the book letters string.
    void SetupGroups(const QListWidget* lsRep, const QListWidget* lsLim, const QString& bks);
    // The same from the chosen texts, for callers without list boxes.
    void SetupGroups(const QStringList& reports, const QStringList& limit, const QString& bks);

    static QString GetBookName(TBookIndex bi);
    // The text read as a book number (0 when it is not one).
    static QString GetBookName(const QString& bi);
    // The names of the digits, joined by ", ".
    static QString GetBookNames(const QString& indexes);
    QString GetCompanyInfo(bool PrintingInterimReports) const;
    QString GetCompanyInfo() const { return GetCompanyInfo(false); }
    static QString GetReportDate();

    // The print-list entries of the chosen standard reports, in the fixed
    // order of the reports. A chosen report this version does not print is
    // named to the preparer; answers those names.
    QStringList PrintPrepareGroups();
    // The tax-form group's Form 4562 pages of the federal forms: the client's
    // heading handed over, every form of the register marked to print, the
    // Section 179 summary when it prints, each form's pages. Answers what
    // could not be prepared (named to the preparer too).
    QStringList PrintPrepare4562s();

    // The names of the standard reports, in the order PrintPrepareGroups
    // prepares them.
    static const QStringList& StandardReports();
    static QString DepreciationScheduleName() { return QStringLiteral("Depreciation Schedule"); }
    // Whether PrintPrepareGroups prepares pages for the report (letter case
    // aside); the report page offers only those.
    static bool Prints(const QString& report);

private:
    QStringList FslReports;
    QStringList FslLimit;
    QStringList FslGroupNames;
    QString FBooks;
    QString FCompanyInfo;
    TBookIndexSet FBookIndexes;
    TPrintingGroup FPrintingGroup = pgGroup;
};

// The print state of the open client; none while no client is open.
extern TDPrint* DPrint;
// Makes DPrint for a client (a new one replaces the previous) and frees it.
void CreateDPrint();
void FreeDPrint();

// ---------------------------------------------------------------------------
// The preparer's custom reports and queries. Both are kept per preparer, not
// per client, in two text files of the host's user folder ("DReports.txt",
// "DQuerys.txt"), so two running copies of the program may change the same
// file: saving merges what this copy changed into what the file holds now.

class QTextStream;

// One custom report: its columns, one line each of six tab-separated fields
// (description, width as two characters, field name, first and second
// heading line, blanks before the column).
class TZazCustomReport {
public:
    QStringList slFields;
    QString Name;
    QString ReportType;  // "Schedule", "Schedule Summary", "Book Comparison", "Book Comparison Summary"
    // The position in the file when last read or written; -1 for a report
    // made since.
    int OriginalIndex = -1;

    void Assign(const TZazCustomReport& source) { *this = source; }
    bool IsEqual(const TZazCustomReport& source) const;

    QString GetColumnName(int index) const;
    int GetColumnWidth(int index) const;
    QString GetColumnHdr(int index, int WhichOne) const;
    int GetSpaceBetweenCols(int index) const;
    QString ColumnName(int index) const { return GetColumnName(index); }
    int ColumnWidth(int index) const { return GetColumnWidth(index); }
    QString ColumnHdr(int index, int WhichOne) const { return GetColumnHdr(index, WhichOne); }
    int SpaceBetweenCols(int index) const { return GetSpaceBetweenCols(index); }

    // Prints the report into page images and collects one print-list page
    // per image.
    void PrintPrepareReport();
    // Reads the next entry; false at the end of the file.
    bool ReadFileEntry(QTextStream& in);
    void WriteFileEntry(QTextStream& out) const;
};

class TZazCustomReports {
public:
    // The file defaults to "DReports.txt" in the preparer's user folder.
    explicit TZazCustomReports(QString fileName = QString());
    TZazCustomReports(const TZazCustomReports&) = delete;
    TZazCustomReports& operator=(const TZazCustomReports&) = delete;
    ~TZazCustomReports();

    TZazCustomReport* Add(const QString& ReportName);
    void Delete(int index);
    void Clear();
    int Count() const { return int(FList.size()); }
    // Throws for an index out of the list.
    TZazCustomReport* GetReport(int index) const;
    TZazCustomReport* Report(int index) const { return GetReport(index); }
    void Assign(const TZazCustomReports& source);
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }

    void ReadFile();
    void WriteFile();
    // Changed since the list was last read or written.
    bool Modified() const;
    // Reads the file again (kept for the merge) and tells whether it differs
    // from what this list was read from.
    bool ReportFileHasChanged();
    void ReadNewFileIntoNewReports();
    // Writes this copy's changes into the file as it is now (read by
    // ReportFileHasChanged just before).
    void MatchReportsAndWriteFile();
    // Saves as the designer does: nothing unless modified, merging when the
    // file changed meanwhile.
    void Save();

    QString GetUniqueReportName() const;
    // No other report has the name, whatever its letter case.
    bool IsUniqueName(int index, const QString& Value) const;
    // Unselects (asking) the selected reports that have nothing to print;
    // true when nothing is to print.
    bool BadReportFormat(QListWidget* ls);
    void PrintPrepareCustomReports();

    int ActiveIndex() const { return FActiveIndex; }
    void SetActiveIndex(int index) { FActiveIndex = index; }

private:
    void ReadInto(std::vector<std::unique_ptr<TZazCustomReport>>& list) const;
    std::vector<std::unique_ptr<TZazCustomReport>> FList;
    std::unique_ptr<TZazCustomReports> FOriginalReports;
    std::unique_ptr<TZazCustomReports> FNewReports;
    QString FFileName;
    int FActiveIndex = -1;
};

// One custom query: its conditions, one line each of five tab-separated
// fields (description, field name, operator, first value, second value).
class TZazCustomQuery {
public:
    QStringList slFields;
    QString Name;

    void Assign(const TZazCustomQuery& source) { *this = source; }
    bool IsEqual(const TZazCustomQuery& source) const;
    // Splits condition index into the four parts below.
    void BreakupFields(int index);
    // The condition as a preparer reads it ("Cost >= 1000 and Cost <= 5000").
    QString MakeQueryLine(int index);
    bool ReadFileEntry(QTextStream& in);
    void WriteFileEntry(QTextStream& out) const;

    const QString& fieldName() const { return ffld[0]; }
    const QString& Operator() const { return ffld[1]; }
    const QString& Value1() const { return ffld[2]; }
    const QString& Value2() const { return ffld[3]; }

private:
    std::array<QString, 4> ffld;
};

class TZazCustomQuerys {
public:
    // The file defaults to "DQuerys.txt" in the preparer's user folder.
    explicit TZazCustomQuerys(QString fileName = QString());
    TZazCustomQuerys(const TZazCustomQuerys&) = delete;
    TZazCustomQuerys& operator=(const TZazCustomQuerys&) = delete;
    ~TZazCustomQuerys();

    TZazCustomQuery* Add(const QString& QueryName);
    void Delete(int index);
    void Clear();
    int Count() const { return int(FList.size()); }
    TZazCustomQuery* GetQuery(int index) const;
    TZazCustomQuery* Query(int index) const { return GetQuery(index); }
    void Assign(const TZazCustomQuerys& source);
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }

    void ReadFile();
    void WriteFile();
    bool Modified() const;
    bool QueryFileHasChanged();
    void ReadNewFileIntoNewQuerys();
    // Writes this copy's changes into the file as it is now, as the reports
    // do, so another copy's queries are kept.
    void MatchQuerysAndWriteFile();
    void Save();

    QString GetUniqueQueryName() const;
    bool IsUniqueName(int index, const QString& Value) const;
    // Adds a line per query with a condition missing a value; true when any.
    bool BadFieldValue(QStringList& sl) const;
    // Asks about an active query without conditions; true to stop.
    bool BadQueryFormat();
    // The current asset passes the active query (every asset passes none).
    bool AssetQualifies();

    int ActiveIndex() const { return FActiveIndex; }
    void SetActiveIndex(int index) { FActiveIndex = index; }

private:
    void ReadInto(std::vector<std::unique_ptr<TZazCustomQuery>>& list) const;
    void NumberAsSaved();
    std::vector<std::unique_ptr<TZazCustomQuery>> FList;
    // Each query's position in the file when last read or written, -1 for
    // one made since: what the merge matches by.
    std::vector<int> FOriginalIndex;
    std::unique_ptr<TZazCustomQuerys> FOriginalQuerys;
    std::unique_ptr<TZazCustomQuerys> FNewQuerys;
    QString FFileName;
    int FActiveIndex = -1;
};

// The custom definitions of the open client; none while no client is open.
extern TZazCustomReports* Reports;
extern TZazCustomQuerys* Querys;
// Makes both lists for a client (new ones replace the previous) and frees them.
void CreateZazCustomLists();
void FreeZazCustomLists();

// The current asset passes the query chosen for the custom reports.
bool AssetQualifies();
// The description of an asset field a report column or query condition names.
QString GetColumnDesc(const QString& fieldName);
// A condition on the field only asks for equality (no bounds); a list
// field's values are chosen from its list of entries.
bool QueryFieldTakesOnlyEquality(const QString& fieldName);
bool QueryFieldIsList(const QString& fieldName);

// The routines that print the custom report types into page images, one
// per type; PrintPrepareReport chooses by the report's type.
void PrintCustomAssetList();
void PrintCustomGroupSummary();
void PrintCustomBookComparison();
void PrintCustomBookComparisonSummary();
