/*
 * Drives the grid cell checker and the method and life lists through tables of cases, each run on
 * a fresh bed so that no row, notice or book setting leaks from one case into the next.
 * TCheckerBed adds a grid row from column/value pairs, calls ColumnInputValid on one cell and
 * records every notice the checker raises, so each case states both the verdict and the exact
 * notices in order. TListsBed wires fake combo boxes for all six books and reads the lists back as
 * strings of codes or space-joined lives. Box texts and the acquisition date are set before
 * SetDateTypes, or before the list call that reads them.
 */
#include "modules/depreciation/engine/clDInputChecker.h"

#include "modules/depreciation/engine/ZazData_fixture.h"
#include "modules/depreciation/engine/clZazTotals.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One notice as the checker raised it; equality compares text and kind, so whole vectors of
// expected notices match only in the same order.
struct TNotice {
    QString Text;
    bool Error = false;
    friend bool operator==(const TNotice&, const TNotice&) = default;
};

// Lets gtest print a notice readably when two notice vectors differ.
void PrintTo(const TNotice& n, std::ostream* os) { *os << (n.Error ? "error: " : "info: ") << n.Text.toStdString(); }

// A 2024 calendar-year client with an asset grid of the rows a test adds.
struct TCheckerBed {
    // Bed is declared before Grid and Checker, so its context and asset grid exist when they bind
    // to them; Bed.Init runs only after both are built, which works because the checker keeps
    // references.
    TCheckerBed() : Grid(Bed.Ctx), Checker(Bed.Ctx, *Bed.Dm.soAssetGrid, Grid)
    {
        Bed.Init();
        // The lambda captures this, so a bed must stay where it was built; each loop pass makes a
        // new one in place.
        Checker.OnNotice = [this](const QString& text, bool error) { Notices.push_back({text, error}); };
    }
    // Appends a grid row, fills only the given cells and returns the row index for Check.
    int Row(const TColumnValues& cells)
    {
        TCalcSchedule& grid = *Bed.Dm.soAssetGrid;
        const int r = grid.AddRow();
        for (const auto& [column, value] : cells)
            grid.GetSchItem(r, column)->SetText(value);
        return r;
    }
    bool Check(int row, const QString& field, const QString& value)
    {
        return Checker.ColumnInputValid(row, field, value);
    }

    TZazTestBed Bed{2024};
    TclcZazGrid Grid;
    TGridInputChecker Checker;
    std::vector<TNotice> Notices;
};

// Overlays more onto base: a column already present gets the new value in its old position, and a
// new column is appended at the end.
TColumnValues With(TColumnValues base, const TColumnValues& more)
{
    // Named in the capture: clang before 16 cannot capture a structured binding.
    for (const auto& [column, value] : more) {
        auto it = std::find_if(base.begin(), base.end(), [column = column](const auto& c) { return c.first == column; });
        if (it != base.end())
            it->second = value;
        else
            base.push_back({column, value});
    }
    return base;
}

// A current-year MACRS personal-property asset acquired within the 2024 return year, costing
// 10000, with 50000 of Section 179 still available, so that only the figure under test can break a
// rule.
const TColumnValues CurrentYearAsset = {{u"DateAcq"_s, u"03/01/24"_s}, {u"AssetType"_s, u"P"_s},
                                        {u"Method"_s, u"M"_s},         {u"Life"_s, u"5"_s},
                                        {u"Cost"_s, u"10000"_s},       {u"AvailableSec179"_s, u"50000"_s}};
// The same asset moved to 2020, which brings in prior depreciation and the prior-year Section 179
// message.
const TColumnValues PriorYearAsset = With(CurrentYearAsset, {{u"DateAcq"_s, u"03/01/20"_s}});

const QString CostSec179Forced = u"Initial Cost cannot be less than Section 179 + Forced Depreciation"_s;
const QString CostSec179PriorForced =
    u"Initial Cost cannot be less than Section 179 + Prior Depreciation + Forced Depreciation"_s;

struct TCellCase {
    const char* Name;
    TColumnValues Row;
    QString Field;
    QString Value;
    bool Valid;
    std::vector<TNotice> Notices;
};

TEST(GridInputChecker, EachCheckedColumnRefusesWhatBreaksItsRule)
{
    // Cost is 10000 in every row. Section 179 of 7000 plus forced 3000 is exactly 10000 and
    // passes, while 7001 fails. The automobile's 10001 plus 2000 forced is 12001, over its 12000.
    // A prior-year asset with 9000 prior fails at 1001. Salvage 1000 plus prior 9500 is 10500, and
    // forced 5000 plus Section 179 of 6000 is 11000. Date-order cases only warn and stay accepted,
    // while a date that is no date comes back as an error notice.
    const std::vector<TCellCase> cases = {
        {"an empty cell", CurrentYearAsset, u"Life"_s, QString(), true, {}},
        {"a column outside the list", CurrentYearAsset, u"Description"_s, u"x"_s, true, {}},
        {"life 60", CurrentYearAsset, u"Life"_s, u"60"_s, true, {}},
        {"life 61", CurrentYearAsset, u"Life"_s, u"61"_s, false, {{u"Life cannot be greater than 60"_s}}},
        {"recovery 61", CurrentYearAsset, u"AltRecov"_s, u"61"_s, false,
         {{u"Alternate Recovery Period cannot be greater than 60"_s}}},
        {"business use 100", CurrentYearAsset, u"PercentBusOvr"_s, u"100"_s, true, {}},
        {"business use 101", CurrentYearAsset, u"PercentBusOvr"_s, u"101"_s, false,
         {{u"Percentage cannot be over 100%"_s}}},
        {"business use 100.5", CurrentYearAsset, u"PercentBusOvr"_s, u"100.5"_s, false,
         {{u"Percentage cannot be over 100%"_s}}},
        {"February 29 of 2023", CurrentYearAsset, u"DateAcq"_s, u"02/29/2023"_s, false,
         {{u"Invalid Date - Try Again"_s, true}}},
        {"February 29 of 2024", CurrentYearAsset, u"DateAcq"_s, u"02/29/2024"_s, true, {}},
        // 2100 is no leap year: the engine would refuse the date when it computes.
        {"February 29 of 2100", CurrentYearAsset, u"DateAcq"_s, u"02/29/2100"_s, false,
         {{u"Invalid Date - Try Again"_s, true}}},
        {"too few digits", CurrentYearAsset, u"DateSold"_s, u"1/1/24"_s, false, {{u"Invalid Date - Try Again"_s, true}}},
        {"month 13", CurrentYearAsset, u"DateSold"_s, u"13/01/24"_s, false, {{u"Invalid Date - Try Again"_s, true}}},
        {"acquired after the sale", With(CurrentYearAsset, {{u"Sold"_s, u"03/01/24"_s}}), u"DateAcq"_s,
         u"06/01/24"_s, true, {{u"Date Acquired is later than Date Sold"_s}}},
        {"sold before the acquisition", CurrentYearAsset, u"DateSold"_s, u"02/01/24"_s, true,
         {{u"Date Sold is earlier than Date Acquired"_s}}},
        {"sold on the day acquired", CurrentYearAsset, u"DateSold"_s, u"03/01/24"_s, true, {}},
        // The typed Section 179 counts, not the one stored in the row.
        {"section 179 within cost", With(CurrentYearAsset, {{u"ZazOvr"_s, u"3000"_s}, {u"Sec179"_s, u"9000"_s}}),
         u"Sec179"_s, u"7000"_s, true, {}},
        {"section 179 over cost", With(CurrentYearAsset, {{u"ZazOvr"_s, u"3000"_s}}), u"Sec179"_s, u"7001"_s, false,
         {{CostSec179Forced}}},
        {"section 179 over what is left", With(CurrentYearAsset, {{u"AvailableSec179"_s, u"5000"_s}}), u"Sec179"_s,
         u"6000"_s, false,
         {{u"Total Section 179 cannot exceed 1220000.  This asset has a total of 5000 Section 179 available"_s}}},
        {"section 179 of an automobile over its limit",
         With(CurrentYearAsset,
              {{u"AssetType"_s, u"A"_s}, {u"ZazOvr"_s, u"2000"_s}, {u"AutoMaxSec179"_s, u"12000"_s}}),
         u"Sec179"_s, u"10001"_s, false,
         {{u"Total Auto Depreciation claimed cannot exceed 12000(Sec 179 + Force Depreciation)."_s}}},
        // Acquired on the year's last day: a current-year asset like any other.
        {"section 179 over cost, acquired 12/31", With(CurrentYearAsset, {{u"DateAcq"_s, u"12/31/24"_s}}),
         u"Sec179"_s, u"11000"_s, false, {{CostSec179Forced}}},
        {"section 179 of a prior-year asset", With(PriorYearAsset, {{u"Prior"_s, u"9000"_s}}), u"Sec179"_s,
         u"1001"_s, false, {{CostSec179PriorForced}}},
        {"section 179 of an asset of a later year", With(CurrentYearAsset, {{u"DateAcq"_s, u"01/15/25"_s}}),
         u"Sec179"_s, u"99999"_s, true, {}},
        {"prior depreciation over cost",
         With(PriorYearAsset, {{u"Method"_s, u"S"_s}, {u"Salvage"_s, u"1000"_s}}), u"Prior"_s, u"9500"_s, false,
         {{u"Initial Cost cannot be less than Salvage Value + Prior Depreciation + Forced Depreciation"_s}}},
        {"prior depreciation of a current-year asset", CurrentYearAsset, u"Prior"_s, u"99999"_s, true, {}},
        {"forced depreciation over cost", With(CurrentYearAsset, {{u"Sec179"_s, u"6000"_s}}), u"ZazOvr"_s,
         u"5000"_s, false, {{CostSec179Forced}}},
        {"forced depreciation without a fixed method", With(CurrentYearAsset, {{u"Method"_s, u"N"_s}}),
         u"ZazOvr"_s, u"50000"_s, true, {}},
        {"salvage over cost", With(CurrentYearAsset, {{u"Method"_s, u"5"_s}}), u"Salvage"_s, u"10001"_s, false,
         {{u"Initial Cost cannot be less than Salvage Value + Forced Depreciation"_s}}},
        {"credit over cost", CurrentYearAsset, u"ITC"_s, u"10001"_s, false, {{u"ITC cannot be greater than Cost"_s}}},
        {"credit leaving less than the prior depreciation",
         With(PriorYearAsset, {{u"PercentBusOvr"_s, u"50"_s}, {u"Prior"_s, u"4500"_s}}), u"ITC"_s, u"2000"_s, false,
         {{u"Total Depreciation after ITC entered is greater than the Adjusted Basis of the Asset"
           u"Section 179 + Prior Depreciation + Forced Depreciation > ((Cost - ITC) * Bus%)"_s}}},
        {"credit leaving the prior depreciation",
         With(PriorYearAsset, {{u"PercentBusOvr"_s, u"50"_s}, {u"Prior"_s, u"4000"_s}}), u"ITC"_s, u"2000"_s, true, {}},
    };
    // In the credit rows the basis is (10000 - 2000) x 50% = 4000, so prior depreciation of 4000
    // is accepted and 4500 refused; both the verdict and the whole notice list must match.
    for (const TCellCase& c : cases) {
        TCheckerBed t;
        const int row = t.Row(c.Row);
        EXPECT_EQ(t.Check(row, c.Field, c.Value), c.Valid) << c.Name;
        EXPECT_EQ(t.Notices, c.Notices) << c.Name;
    }
}

// Names are matched whole between the "$" marks of CheckedFields, so "Sec", a prefix of a checked
// name, is not checked, and neither is an empty name; Cost lies outside the list.
TEST(GridInputChecker, WhichCellsAreChecked)
{
    EXPECT_TRUE(TGridInputChecker::NeedToValidateField(u"Sec179"_s, u"5"_s));
    EXPECT_TRUE(TGridInputChecker::NeedToValidateField(u"PercentBusOvr"_s, u"5"_s));
    EXPECT_FALSE(TGridInputChecker::NeedToValidateField(u"Sec179"_s, QString()));
    EXPECT_FALSE(TGridInputChecker::NeedToValidateField(u"Cost"_s, u"5"_s));
    EXPECT_FALSE(TGridInputChecker::NeedToValidateField(u"Sec"_s, u"5"_s));
    EXPECT_FALSE(TGridInputChecker::NeedToValidateField(QString(), u"5"_s));
}

// A life that is no number draws no notice: the check throws EInvalidEntry, and its message must
// name the column.
TEST(GridInputChecker, ALifeThatIsNoNumberIsRefusedByName)
{
    TCheckerBed t;
    const int row = t.Row(CurrentYearAsset);
    try {
        t.Check(row, u"Life"_s, u"five"_s);
        ADD_FAILURE() << "no error";
    } catch (const EInvalidEntry& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"Life"_s)) << e.what();
    }
    // A value checked outside the grid names its column itself.
    t.Checker.InputFieldName = u"$Life$"_s;
    t.Checker.Value = u"61"_s;
    EXPECT_FALSE(t.Checker.InputValid(row));
}

// A prior-year automobile that qualifies for the 2001-2004 allowance.
const TColumnValues QualifyingAuto = {{u"DateAcq"_s, u"06/01/03"_s}, {u"AssetType"_s, u"A"_s},
                                      {u"Method"_s, u"M"_s},         {u"Life"_s, u"5"_s},
                                      {u"RegMeth"_s, u"M"_s},        {u"RegLife"_s, u"5"_s},
                                      {u"PercentBus"_s, u"100"_s},   {u"UsedProperty"_s, u"N"_s},
                                      {u"Cost"_s, u"18000"_s}};

// Each case starts from QualifyingAuto, acquired 06/01/03, fully business-used, new, and on MACRS
// in the regular and current books. cheapAuto lowers the cost to 10000, so the expected figure is
// 10000 x 50% = 5000. A claim one dollar over that passes silently. Two dollars over draws a
// notice but stays accepted. A claim over the vehicle's limit is refused.
TEST(GridInputChecker, TheSpecialAllowanceOf2001To2004)
{
    const QString notQualified =
        u"This asset does not qualify to receive the special allowance.  To qualify, an asset must meet the following "
        u"criteria:  (1)Acquired between 9/11/2001 - 9/11/2004  (2)At least 50% business useage  (3)MACRS methods only "
        u"for Regular and current books  (4)Computer software amortized(SL) over 3 years"_s;
    // The autos limit message; a 2003 truck draws it too, and only the 2004 truck gets the
    // trucks-and-vans wording.
    const QString autos = u"Special allowance for autos is limited to 7650 according to 2024 depreciation tables for autos"_s;
    const TColumnValues cheapAuto = With(QualifyingAuto, {{u"Cost"_s, u"10000"_s}});
    // In the 30% row, acquired 10/01/01 at 60% use, the figure is 10000 x 60% x 30% = 1800, and a
    // claim of 100 is accepted with that figure shown. Business use of exactly 50, used property,
    // a method other than MACRS and a date before 9/11/2001 each fail. Software on straight line
    // over three years qualifies at 3000 x 50% = 1500. A current-year asset and a zero claim are
    // accepted with no notice.
    const std::vector<TCellCase> cases = {
        {"at the limit", QualifyingAuto, u"SpecAllowance"_s, u"7650"_s, true, {}},
        {"over the limit", QualifyingAuto, u"SpecAllowance"_s, u"7651"_s, false, {{autos}}},
        {"as calculated", cheapAuto, u"SpecAllowance"_s, u"5000"_s, true, {}},
        {"a dollar over", cheapAuto, u"SpecAllowance"_s, u"5001"_s, true, {}},
        {"two dollars over", cheapAuto, u"SpecAllowance"_s, u"5002"_s, true,
         {{u"Special allowance claimed should be 50% --> (((Cost - ITC) x Bus%) - Sec179) x 50% = 5000"_s}}},
        {"the 30 % rate, business use 60 %",
         With(cheapAuto, {{u"DateAcq"_s, u"10/01/01"_s}, {u"PercentBus"_s, u"60"_s}, {u"PercentBusOvr"_s, u"60"_s},
                          {u"AssetType"_s, u"P"_s}}),
         u"SpecAllowance"_s, u"100"_s, true,
         {{u"Special allowance claimed should be 30% --> (((Cost - ITC) x Bus%) - Sec179) x 30% = 1800"_s}}},
        {"a truck of 2004", With(QualifyingAuto, {{u"AssetType"_s, u"T"_s}, {u"DateAcq"_s, u"06/01/04"_s}}),
         u"SpecAllowance"_s, u"8000"_s, false,
         {{u"Special allowance for trucks and vans is limited to 7650 according to 2024 depreciation tables for "
           u"trucks and vans"_s}}},
        {"a truck of 2003 counts as an auto", With(QualifyingAuto, {{u"AssetType"_s, u"T"_s}}), u"SpecAllowance"_s,
         u"8000"_s, false, {{autos}}},
        {"an electric vehicle", With(QualifyingAuto, {{u"AssetType"_s, u"E"_s}, {u"Cost"_s, u"60000"_s}}),
         u"SpecAllowance"_s, u"22951"_s, false,
         {{u"Special allowance for electric vehicles is limited to 22950 according to 2024 depreciation tables for "
           u"electric vehicles"_s}}},
        // 12/31/2004 is inside the 50 % window for the limit as for the figure.
        {"acquired 12/31/2004", With(QualifyingAuto, {{u"DateAcq"_s, u"12/31/04"_s}}), u"SpecAllowance"_s,
         u"7650"_s, true, {}},
        {"half business use or less", With(QualifyingAuto, {{u"PercentBus"_s, u"50"_s}}), u"SpecAllowance"_s,
         u"100"_s, false, {{notQualified}}},
        {"used property", With(QualifyingAuto, {{u"UsedProperty"_s, u"Y"_s}}), u"SpecAllowance"_s, u"100"_s, false,
         {{notQualified}}},
        {"not MACRS", With(QualifyingAuto, {{u"Method"_s, u"S"_s}}), u"SpecAllowance"_s, u"100"_s, false,
         {{notQualified}}},
        {"software over three years",
         With(QualifyingAuto, {{u"AssetType"_s, u"M"_s}, {u"Method"_s, u"S"_s}, {u"RegMeth"_s, u"S"_s},
                               {u"Life"_s, u"3"_s}, {u"RegLife"_s, u"3"_s}, {u"Cost"_s, u"3000"_s}}),
         u"SpecAllowance"_s, u"1500"_s, true, {}},
        {"acquired before 9/11/2001", With(QualifyingAuto, {{u"DateAcq"_s, u"09/10/01"_s}}), u"SpecAllowance"_s,
         u"100"_s, false, {{notQualified}}},
        {"a current-year asset", With(QualifyingAuto, {{u"DateAcq"_s, u"06/01/24"_s}}), u"SpecAllowance"_s,
         u"99999"_s, true, {}},
        {"nothing claimed", With(QualifyingAuto, {{u"PercentBus"_s, u"10"_s}}), u"SpecAllowance"_s, u"0"_s, true, {}},
    };
    for (const TCellCase& c : cases) {
        TCheckerBed t;
        const int row = t.Row(c.Row);
        EXPECT_EQ(t.Check(row, c.Field, c.Value), c.Valid) << c.Name;
        EXPECT_EQ(t.Notices, c.Notices) << c.Name;
    }
}

// BusPercentage and GetAdjustedBasis read the row last checked, so InputValid runs first on the
// new row, with InputFieldName and Value left empty, to make it that row.
TEST(GridInputChecker, BasisAfterCreditAndBusinessUse)
{
    struct TCase {
        const char* Name;
        TColumnValues Row;
        double Ratio;
        qint64 Basis;
    };
    // Traced: (10001 - 1) x 1 = 10000; 10001 x 0.5 = 5000.5, rounded to 5001; 1000 of 4000 miles
    // give 0.25 on an automobile and 9000 x 0.25 = 2250, while the same miles on personal property
    // leave the ratio at 1.
    const std::vector<TCase> cases = {
        {"full use", {{u"Cost"_s, u"10001"_s}, {u"ITC"_s, u"1"_s}}, 1, 10000},
        {"the preparer's percentage", {{u"Cost"_s, u"10001"_s}, {u"PercentBusOvr"_s, u"50"_s}}, 0.5, 5001},
        {"miles of an automobile",
         {{u"Cost"_s, u"9000"_s}, {u"AssetType"_s, u"A"_s}, {u"BusMiles"_s, u"1000"_s}, {u"TotMiles"_s, u"4000"_s}},
         0.25,
         2250},
        {"miles of personal property count for nothing",
         {{u"Cost"_s, u"9000"_s}, {u"AssetType"_s, u"P"_s}, {u"BusMiles"_s, u"1000"_s}, {u"TotMiles"_s, u"4000"_s}},
         1,
         9000},
        // 0.5 x 5 = 2.5 plus the small lift rounds to 3.
        {"a half dollar", {{u"Cost"_s, u"5"_s}, {u"PercentBusOvr"_s, u"50"_s}}, 0.5, 3},
    };
    for (const TCase& c : cases) {
        TCheckerBed t;
        t.Checker.InputValid(t.Row(c.Row));
        EXPECT_DOUBLE_EQ(t.Checker.BusPercentage(), c.Ratio) << c.Name;
        EXPECT_EQ(t.Checker.GetAdjustedBasis(), c.Basis) << c.Name;
    }
}

// ---------------------------------------------------------------- method and life lists

struct TFakeCombo final : IZazComboBox {
    // The text the box shows; a case sets it to play the preparer's choice, and SelectText
    // overwrites it on a match.
    QString Shown;
    QStringList Lines;
    QString Selected;
    QString Text() const override { return Shown; }
    // New items clear the selection, so a stale one cannot pass a later check.
    void SetItems(const QStringList& lines) override
    {
        Lines = lines;
        Selected.clear();
    }
    // Compares the text before the tab; with no match, Selected stays empty while Shown keeps its
    // old text.
    void SelectText(const QString& text) override
    {
        Selected.clear();
        for (const QString& line : Lines)
            if (line.section(u'\t', 0, 0) == text)
                Selected = Shown = text;
    }
};

struct TListsBed {
    // The client type must be set before Init; the kept books are set after it, so all six are
    // kept from here on. A null alternate-recovery box puts the lists into group-default mode.
    explicit TListsBed(bool defaults = false, QChar clientType = u'C')
    {
        Bed.Ctx.Host.ClientType = clientType;
        Bed.Init();
        Bed.Ctx.CalcOps.BooksToKeep = {biReg, biAMT, biACE, biInt, biState, biOther};
        Lists = std::make_unique<TDropDownLists>(Bed.Ctx, defaults ? nullptr : &Alt, &Kind);
        // The boxes are passed in book order, index b for book b.
        std::vector<IZazComboBox*> methods, lives;
        for (int b = 0; b < BookCount; ++b) {
            methods.push_back(&Method[size_t(b)]);
            lives.push_back(&Life[size_t(b)]);
        }
        Lists->SetupMethodCombos(methods);
        Lists->SetupLifeCombos(lives);
    }
    // The codes of the method lines.
    QString Methods(TBookIndex book)
    {
        QString codes;
        for (const QString& line : Lists->GetDropDownList(ddfMethod, book))
            codes += line.section(u'\t', 1, 1);
        return codes;
    }
    // Lives joined by single spaces, ascending, so a whole list compares as one string.
    QString Lives(TBookIndex book, TDropDownField field = ddfLife)
    {
        return Lists->GetDropDownList(field, book).join(u' ');
    }

    TZazTestBed Bed{2024};
    TFakeCombo Alt, Kind;
    std::array<TFakeCombo, BookCount> Method, Life;
    std::unique_ptr<TDropDownLists> Lists;
};

// The type box may show a whole item: "M - Amortizable" gives the same "SN" as a bare "M". A
// blank-masked date "/ /" gives the same list as 1975.
TEST(DropDownLists, TheRegularBooksMethodsByDateAndType)
{
    struct TCase {
        QString DateAcq;
        QString Type;
        QString Methods;
    };
    const std::vector<TCase> cases = {
        {u"03/01/24"_s, u"M - Amortizable"_s, u"SN"_s}, {u"03/01/24"_s, u"R"_s, u"3N"_s},
        {u"03/01/24"_s, u"P"_s, u"M23N"_s},             {u"03/01/85"_s, u"M"_s, u"SN"_s},
        {u"03/01/85"_s, u"P"_s, u"AON"_s},              {u"03/01/75"_s, u"M"_s, u"SN"_s},
        {u"03/01/75"_s, u"P"_s, u"D5BSN"_s},            {QString(), u"M"_s, u"SN"_s},
        {u"/ /"_s, u"P"_s, u"D5BSN"_s},
    };
    for (const TCase& c : cases) {
        TListsBed t;
        t.Kind.Shown = c.Type;
        t.Lists->SetDateTypes(c.DateAcq);
        EXPECT_EQ(t.Methods(biReg), c.Methods) << c.DateAcq.toStdString() << " " << c.Type.toStdString();
    }
}

// Residential rental on straight-line MACRS offers 31 years in 1990 but not in 2024. The vehicle
// types A, N, E, T and S offer only 5 whatever the MACRS method. Method A or O on real property
// offers a single life by date: 15, 18 or 19.
TEST(DropDownLists, TheRegularBooksLivesByMethodAndType)
{
    const QString declining = u"2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 25 30 33 35 40 45 50"_s;
    struct TCase {
        QString DateAcq;
        QString Method;
        QString Type;
        QString Lives;
    };
    const std::vector<TCase> cases = {
        {u"03/01/24"_s, u"M"_s, u"P"_s, u"3 5 7 10"_s},
        {u"03/01/24"_s, u"2"_s, u"P"_s, u"3 5 7 10 15 20 27 31 39"_s},
        {u"03/01/24"_s, u"3"_s, u"R"_s, u"27 39"_s},
        {u"03/01/90"_s, u"3"_s, u"R"_s, u"27 31 39"_s},
        {u"03/01/24"_s, u"3"_s, u"P"_s, u"3 5 7 10 15 20 27 31 39"_s},
        {u"03/01/85"_s, u"A"_s, u"L"_s, u"15"_s},
        {u"03/01/84"_s, u"A"_s, u"R"_s, u"15"_s},
        {u"05/01/84"_s, u"O"_s, u"R"_s, u"18"_s},
        {u"06/01/85"_s, u"A"_s, u"R"_s, u"19"_s},
        {u"06/01/85"_s, u"A"_s, u"P"_s, u"3 5 10 15 18 19"_s},
        // Cars, light trucks and vans, and SUVs are 5-year property, as the
        // IRS's class of automobiles (asset class 00.22) has them.
        {u"03/01/24"_s, u"M"_s, u"A"_s, u"5"_s},
        {u"03/01/24"_s, u"M"_s, u"N"_s, u"5"_s},
        {u"03/01/24"_s, u"M"_s, u"E"_s, u"5"_s},
        {u"03/01/24"_s, u"2"_s, u"T"_s, u"5"_s},
        {u"03/01/24"_s, u"3"_s, u"S"_s, u"5"_s},
        {u"06/01/75"_s, u"S"_s, u"P"_s, declining},
        {u"06/01/75"_s, u"N"_s, u"P"_s, u"2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 25 27 30 31 33 35 39 40 45 50"_s},
    };
    for (const TCase& c : cases) {
        TListsBed t;
        t.Kind.Shown = c.Type;
        // The regular book's method box picks which lives are listed.
        t.Method[biReg].Shown = c.Method;
        t.Lists->SetDateTypes(c.DateAcq);
        EXPECT_EQ(t.Lives(biReg), c.Lives) << c.DateAcq.toStdString() << " " << c.Method.toStdString();
    }
}

// For residential rental of 2019, the AMT book gets 30 on its alternate recovery list and 40 as
// its life, while the state book keeps the regular lives 27 31 39 and adds D5BS to its methods.
TEST(DropDownLists, TheOtherBooksFollowTheRegularBook)
{
    {
        // Residential rental of 2018 on: 30 years for the alternate recovery, 40 for the life.
        TListsBed t;
        t.Kind.Shown = u"R"_s;
        t.Method[biReg].Shown = u"3"_s;
        t.Life[biReg].Shown = u"27"_s;
        t.Method[biAMT].Shown = u"3"_s;
        t.Lists->SetDateTypes(u"03/01/19"_s);
        EXPECT_EQ(t.Lives(biAMT, ddfAltRecov), u"30"_s);
        EXPECT_EQ(t.Lives(biAMT), u"40"_s);
        EXPECT_EQ(t.Lives(biState), u"27 31 39"_s);
        EXPECT_EQ(t.Methods(biAMT), u"3N"_s);
        EXPECT_EQ(t.Methods(biInt), u"D5BSN"_s);
        EXPECT_EQ(t.Methods(biState), u"3D5BSN"_s);
    }
    {
        // An individual's AMT book before 1999: 150 % in place of 200 %, each code once.
        TListsBed t(false, u'I');
        t.Kind.Shown = u"P"_s;
        t.Lists->SetDateTypes(u"03/01/95"_s);
        EXPECT_EQ(t.Methods(biAMT), u"23N"_s);
        // Once the regular book shows M, the AMT and ACE books both narrow to 2N.
        t.Method[biReg].Shown = u"M"_s;
        EXPECT_EQ(t.Methods(biAMT), u"2N"_s);
        EXPECT_EQ(t.Methods(biACE), u"2N"_s);
    }
    {
        // An individual's AMT book from 1999 takes the regular book's method and life.
        TListsBed t(false, u'I');
        t.Kind.Shown = u"P"_s;
        t.Method[biReg].Shown = u"M"_s;
        t.Life[biReg].Shown = u"7"_s;
        t.Method[biAMT].Shown = u"2"_s;
        t.Lists->SetDateTypes(u"03/01/15"_s);
        EXPECT_EQ(t.Methods(biAMT), u"2N"_s);
        EXPECT_EQ(t.Lives(biAMT), u"7"_s);
    }
    {
        // A corporation has no AMT book after 09/27/2017: it offers the regular book's methods.
        TListsBed t;
        t.Kind.Shown = u"P"_s;
        t.Method[biReg].Shown = u"M"_s;
        t.Lists->SetDateTypes(u"03/01/24"_s);
        EXPECT_EQ(t.Methods(biAMT), u"M23N"_s);
    }
}

TEST(DropDownLists, BooksNotKeptAndTheGroupDefaults)
{
    {
        // With only the regular book kept, AMT offers just N and no lives, and GetMethod and
        // GetLife report it as not kept even though its box shows 2; the alternate recovery list
        // is still filled.
        TListsBed t;
        t.Bed.Ctx.CalcOps.BooksToKeep = {biReg};
        t.Kind.Shown = u"P"_s;
        t.Method[biAMT].Shown = u"2"_s;
        t.Lists->SetDateTypes(u"03/01/24"_s);
        EXPECT_EQ(t.Methods(biAMT), u"N"_s);
        EXPECT_EQ(t.Lives(biAMT), QString());
        EXPECT_FALSE(t.Lives(biAMT, ddfAltRecov).isEmpty());
        EXPECT_EQ(t.Lists->GetMethod(biAMT), u' ');
        EXPECT_EQ(t.Lists->GetLife(biAMT), -1);
    }
    {
        // Group defaults open every date family, so the regular book lists the codes of all
        // families together, without N. AMT mirrors the regular book, and once it is not kept its
        // list becomes empty rather than "N". For residential rental under method A, all three
        // lives 15 18 19 appear at once.
        TListsBed t(true);
        t.Kind.Shown = u"P"_s;
        EXPECT_TRUE(t.Lists->DoingDefaults());
        EXPECT_EQ(t.Methods(biReg), u"M23AOD5BS"_s);
        EXPECT_EQ(t.Methods(biAMT), u"M23AOD5BS"_s);
        EXPECT_EQ(t.Methods(biInt), u"D5BS"_s);
        t.Bed.Ctx.CalcOps.BooksToKeep = {biReg};
        EXPECT_EQ(t.Methods(biAMT), QString());
        t.Kind.Shown = u"M"_s;
        EXPECT_EQ(t.Methods(biReg), u"S"_s);
        t.Kind.Shown = u"R"_s;
        t.Method[biReg].Shown = u"A"_s;
        EXPECT_EQ(t.Lives(biReg), u"15 18 19"_s);
    }
}

TEST(DropDownLists, RefillingABoxKeepsItsLife)
{
    TListsBed t;
    t.Kind.Shown = u"P"_s;
    t.Method[biReg].Shown = u"M"_s;
    // The life box text " 7 " is trimmed before selecting, so "7" is selected after the refill.
    t.Life[biReg].Shown = u" 7 "_s;
    t.Lists->SetDateTypes(u"03/01/24"_s);
    t.Lists->SetDropDownList(ddfLife, biReg);
    EXPECT_EQ(t.Life[biReg].Lines, (QStringList{u"3"_s, u"5"_s, u"7"_s, u"10"_s}));
    EXPECT_EQ(t.Life[biReg].Selected, u"7"_s);
    t.Lists->SetDropDownList(ddfMethod, biReg);
    EXPECT_EQ(t.Method[biReg].Lines, (QStringList{u"M - 200% MACRS\tM"_s, u"2 - 150% MACRS\t2"_s,
                                                  u"3 - SL MACRS\t3"_s, u"N - No Depreciation\tN"_s}));
    // 6 is not among 3 5 7 10, so the refill leaves nothing selected.
    t.Life[biReg].Shown = u"6"_s;
    t.Lists->SetDropDownList(ddfLife, biReg);
    EXPECT_EQ(t.Life[biReg].Selected, QString());
}

}  // namespace
