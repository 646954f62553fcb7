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
    // The tax-form group: the Form 4562 pages of the federal forms. Answers
    // what could not be prepared (named to the preparer too).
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
