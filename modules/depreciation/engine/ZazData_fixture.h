#pragma once
// The depreciation data module's register as the engine reads it, for tests
// and benchmarks: the real data module, set up as a newly loaded client's,
// with its elements and tables filled and read by name. A test bed pairs it
// with an engine context for a client whose year is chosen by the test.

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"

#include <utility>
#include <vector>

using TColumnValues = std::vector<std::pair<QString, QString>>;

class TDmZazFixture final : public TDmDClc {
public:
    // Empty but for what loading fills into a new client's empty settings:
    // the special allowance at 50 percent and no stimulus lives.
    TDmZazFixture();

    // Sets an element by name.
    void Set(QStringView element, const QString& value);
    QString Get(QStringView element);
    // A group row with the columns given; answers its index.
    int AddGroup(const TColumnValues& columns = {});
    // An asset row of the group with its book rows; answers its index.
    int AddAsset(int group, const TColumnValues& asset, const std::vector<TColumnValues>& books);
    // A cell of a book row ("Zaz0" of the "A" book, say); empty when the asset has no such book.
    QString BookValue(int group, int asset, QStringView book, QStringView column);
    QString AssetValue(int group, int asset, QStringView column);
    QString GroupValue(int group, QStringView column);
};

class TZazTestBed {
public:
    // A calendar-year client of the tax year.
    explicit TZazTestBed(int taxYear = 2024);
    explicit TZazTestBed(const TZazHost& host);

    static TZazHost CalendarHost(int taxYear, QChar clientType = u'C');

    TDmZazFixture Dm;
    TZazContext Ctx;

    // Sets up the client's years and options from the host and the elements.
    void Init() { Ctx.InitializeClient(); }
    // Moves a calendar-year client to another tax year and sets it up again.
    void SetCalendarYear(int taxYear);
};

// One tax year of an asset's book as the engine computes it.
struct TZazYear {
    int Year = 0;
    qint64 Prior = 0;          // recomputed from the years before
    qint64 Zaz = 0;            // the year's depreciation
    qint64 SpecAllowance = 0;
    qint64 Accum = 0;
};

// Follows asset a of group g through the calendar tax years given, as the
// program would year after year: each year the prior depreciation is
// recomputed, the year computed and the book written back.
std::vector<TZazYear> FollowAsset(TZazTestBed& bed, int g, int a, TBookIndex book, int fromYear, int toYear);

