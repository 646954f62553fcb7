#pragma once
// A small 990 return for the Schedule O tests: the common data module, the
// federal forms (whose notes table holds the preparer's explanations) and
// the 990 data module, with a way to enter notes and table rows and to print
// Schedule O as the print list does.

#include "modules/exempt/core/DmNCalc.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class TDmCommon;
class TDmFixtureSchD;
class TQoformInfo;

// A statement set as the print list gets it.
struct TPrintedStatements {
    int Pages = 0;
    QStringList Descriptions;
    QStringList PageForms;
    std::vector<QStringList> Lines;    // per page, the grid's lines (blank ones kept)
    std::vector<TQoformInfo*> Links;   // per page, the page it jumps to (none: nullptr)
    // Every line of every page, in order, without the blank ones and
    // the page numbers.
    QStringList Text() const;
    bool Has(const QString& line) const;
    // 1-based page and line of the first line that starts with text
    // (leading blanks ignored); {0, 0} when there is none.
    std::pair<int, int> Find(const QString& text) const;
};

// Prints a statement set as the print list does: `prepare` adds its pages
// (TPrintSuppBase::PrintPrepare of the set) and answers how many.
TPrintedStatements PrintStatements(const std::function<int()>& prepare);

class TSchOReturn {
public:
    // A Form 990 (or a 990-EZ) of a 501(c)(3) organization for 2024.
    explicit TSchOReturn(bool ez = false);
    ~TSchOReturn();
    TSchOReturn(const TSchOReturn&) = delete;
    TSchOReturn& operator=(const TSchOReturn&) = delete;

    TDmNClc N;

    // Stores an explanation under its key (and group) in the federal notes.
    void SetNote(const QString& key, const QString& text, const QString& group = {});
    // Appends a row with the cells given; answers its index.
    static int AddRow(TCalcSchedule* table, std::initializer_list<std::pair<const char16_t*, QString>> cells);
    // Rows "<prefix> 1" .. "<prefix> n" of a one-text-column table.
    static void AddLines(TCalcSchedule* table, int rows, const QString& prefix = QStringLiteral("Line"),
                         const char16_t* column = u"Line");
    // Schedule D's federal income taxes among the other liabilities
    // (the Schedule D module is made on first use).
    void SetFedIncomeTax(const QString& amount);

    // Schedule O as the print list gets it.
    using TPrinted = TPrintedStatements;
    TPrinted PrintSchO();

private:
    std::unique_ptr<TDmCommon> FCommon;
    std::unique_ptr<TDmFixtureSchD> FSchD;
};
