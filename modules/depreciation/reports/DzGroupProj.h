#pragma once
// The five-year projection: for every chosen asset group and book, the
// projected cost, the accumulated depreciation at the end of the current
// tax year and the depreciation of each of the next five tax years of every
// asset still held; the AMT and ACE books show their adjustment in the five
// years instead. Columns and values are those of the depreciation schedule.

#include "modules/depreciation/reports/DzGroupSchs.h"

enum TGroupProjSupp { gsProj };

class TGroupProjReportCols : public TReportCols {
public:
    explicit TGroupProjReportCols(TBookIndex book);
    TBookIndex Book() const { return FBook; }
    // The keys of the five projected years in the book.
    static QStringList YearKeys(TBookIndex book);
    // The current asset has no cost to project and nothing in any of the
    // five years: it prints no line (and adds nothing to a total).
    bool ValuesAreZero() const;

protected:
    void CreateColumns() override;

private:
    TBookIndex FBook;
};

class TGroupProj : public TGroupSch {
public:
    using TGroupSch::TGroupSch;

protected:
    QString ScheduleTitle(TBookIndex book) const override;
};

// The heading over the five projected years of the book: the depreciation,
// or the AMT or ACE adjustment.
QString ProjectionSpanHeading(TBookIndex book);

void PrintGroupProjection();
