#pragma once
// The compare-years history of one corporation client: the main Form 1120
// figures of each return year, one row a year, kept in the compare-years
// file beside the 1120 data file, and the two comparisons made of it (the
// return year against the year before, and the return year with the three
// years before it).

#include "host/runtime/calc/Calculator.h"
#include "host/runtime/calc/DataModule.h"

#include <vector>

class QObject;

// A year's row: the totals, tax, payments and the balance due or
// overpayment follow from the row's own figures.
class TclcCompareYears final : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;
    void CalcRecord() override;
    void CalcTotals() override;

private:
    void ShowZeros();
};

// What a comparison shows: the compared years, oldest first, and its lines
// in the order they print. A year without a row in the history shows no
// amounts; the two-year comparison's change counts a missing prior year as 0.
struct TCompareYearsReport {
    enum TLineKind { lkTitle, lkDetail, lkTotal, lkCaptionTotal };
    struct TLine {
        TLineKind Kind = lkDetail;
        QString Column;               // the history's column; empty for a title
        QString Label;                // as printed, dots included
        std::vector<QString> Amounts; // one per compared year, blank for none
        QString Change;               // two-year comparison only
    };
    std::vector<int> Years;
    std::vector<int> Rows;  // the row of each year in the history, -1 for none
    bool WithChange = false;
    std::vector<TLine> Lines;
    // "For Years 2022 - 2023"
    QString Period() const;
};

class TDm1120CmpYrs final : public TControlledDataModule {
public:
    TDm1120CmpYrs();
    ~TDm1120CmpYrs() override;

    // Writes the return year's figures into its row, adding the row for a
    // year new to the history.
    void AddYearlyComparisonRecord();
    // Whether a comparison can print: the client's choice or the preparer's
    // defaults ask for one, and the history holds one of the three years
    // before the return year.
    bool AnyYearsToCompare() const;
    bool InputCompareGetInUse() const;
    void CalculateAllSchedules(QObject* Sender);
    // The history carries into the new year with the finished year's row.
    void Rollover();

    // The comparison of the return year with the Years - 1 years before it
    // (2 or 4).
    TCompareYearsReport Comparison(int Years) const;

    TclcCompareYears* csCompareYears = nullptr;

    // "COMPAREOPTIONS$"
    TSimpleHeader* io1120CompareOptions = nullptr;
    TCalcElement *ceCYall = nullptr, *ceCYLast2 = nullptr;
    // "FEDDATA$": one row a year
    TEmbeddedSchHeader* io1120Data = nullptr;
    TCalcSchedule* so1120Data = nullptr;

protected:
    void InitializeCalcComponent() override;
};

extern TDm1120CmpYrs* Dm1120CmpYrs;
