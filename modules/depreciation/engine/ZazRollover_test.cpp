// The register rolled into the next year: what each kept book carries, which
// disposed assets a tangible personal property return must list, and under
// which name the list is written and found again.

#include "modules/depreciation/engine/ZazRollover.h"

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/depreciation/engine/DmDCalc_fixture.h"
#include "modules/depreciation/engine/ZazEngine.h"

#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Both tangible-property programs, one location in each state.
class TBothStates final : public ITangHost {
public:
    // Both programs report as present, so the Georgia and the Florida paths can each be taken.
    bool HasProgram(int) override { return true; }
    std::vector<TTangHostLocation> Locations(int program) override
    {
        // Each program has one location whose name depends on the program asked for.
        return {{program == TangProgramFL ? u"Miami store"_s : u"Atlanta store"_s, u"1"_s}};
    }
    bool ClientDataFileInArchive(int) override { return true; }
    QString StateSetting() override { return u"FL"_s; }
    bool KeepWhichTang() override { return true; }
};

// A 2024 register for the client file ACME, with AMT kept and the state book not kept, holding one
// equipment group, with the engine linked to both tangible programs.
class RolloverBed : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The client file is named before the engine is linked, so the rollover takes ACME as the
        // list's base name.
        Bed.Dm.Host.ClientFile = Bed.ClientFolder() + u"/ACME"_s;
        Bed.Set(u"ceKeepAMT", u"Y"_s);
        Group = Bed.AddGroup({{u"Description"_s, u"Equipment"_s}});
        // After linking, the context takes the host's data and is initialized before the tangible
        // locations are read.
        Bed.Dm.LinkEngine(Fed, &States);
        Bed.Dm.Ctx().Host = Bed.Dm.Host.Zaz;
        Bed.Dm.Ctx().InitializeClient();
        Bed.Dm.Engine().Tang().ReadTangibleLocations(Bed.Dm.ceWhichTang);
    }
    // Each asset gets ID 7 and type P, and three books: regular (F, method M, prior 1000, this
    // year 250, later year 900), AMT (A, prior 800, this year 200) and state (S, prior 500, this
    // year 100), each costing 10000 over a 7-year life.
    int Asset(const QString& description, const QString& acquired, const QString& sold, const TCells& more = {})
    {
        TCells cells = {{u"AssetID"_s, u"7"_s},   {u"Description"_s, description}, {u"DateAcq"_s, acquired},
                        {u"Sold"_s, sold},        {u"AssetType"_s, u"P"_s}};
        cells.insert(cells.end(), more.begin(), more.end());
        return Bed.AddAsset(Group, cells,
                            {{{u"Book"_s, u"F"_s}, {u"Cost"_s, u"10000"_s}, {u"Method"_s, u"M"_s}, {u"Life"_s, u"7"_s},
                              {u"Prior"_s, u"1000"_s}, {u"Zaz0"_s, u"250"_s}, {u"Accum"_s, u"1250"_s},
                              {u"Zaz1"_s, u"900"_s}},
                             {{u"Book"_s, u"A"_s}, {u"Cost"_s, u"10000"_s}, {u"Method"_s, u"2"_s}, {u"Life"_s, u"7"_s},
                              {u"Prior"_s, u"800"_s}, {u"Zaz0"_s, u"200"_s}},
                             {{u"Book"_s, u"S"_s}, {u"Cost"_s, u"10000"_s}, {u"Method"_s, u"S"_s}, {u"Life"_s, u"7"_s},
                              {u"Prior"_s, u"500"_s}, {u"Zaz0"_s, u"100"_s}}});
    }
    // Ends in a slash because the writer joins the path and the list's name directly.
    QString Out() const { return Bed.ClientFolder() + u"/next/"_s; }
    QStringList ListLines() const
    {
        // Closing 2024, so the list is ACMETN5.
        QFile file(Out() + TangibleListName(u"ACME"_s, 2024));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Splits on the CRLF the writer puts after every line; a missing file reads as no lines.
        return QString::fromUtf8(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    }

    TDClcTestBed Bed{2024};
    Tdm4562 Fed;
    TBothStates States;
    int Group = -1;
};

}  // namespace

TEST_F(RolloverBed, AKeptBookMovesItsYearIntoPriorAndABookNotKeptStaysAsItWas)
{
    Asset(u"Lathe"_s, u"03/01/22"_s, QString(), {{u"TotMiles"_s, u"100"_s}, {u"CRF4797"_s, u"3"_s}});
    ASSERT_TRUE(QDir().mkpath(Out()));
    Bed.Dm.Rollover(Out());

    // Regular book: 1000 + 250 = 1250.
    EXPECT_EQ(Bed.BookCell(Group, 0, 0, u"Prior"), u"1250"_s);
    // AMT book, also kept: 800 + 200 = 1000.
    EXPECT_EQ(Bed.BookCell(Group, 0, 1, u"Prior"), u"1000"_s);
    for (const char16_t* column : {u"Zaz0", u"Accum", u"Zaz1"})
        EXPECT_EQ(Bed.BookCell(Group, 0, 0, QStringView(column)), QString()) << QStringView(column).toString().toStdString();
    EXPECT_EQ(Bed.BookCell(Group, 0, 0, u"Cost"), u"10000"_s);
    // The state book is not kept: its figures stay for the day it is kept again.
    EXPECT_EQ(Bed.BookCell(Group, 0, 2, u"Prior"), u"500"_s);
    EXPECT_EQ(Bed.BookCell(Group, 0, 2, u"Zaz0"), u"100"_s);
    // Asset-level cells are cleared even though the asset stays.
    EXPECT_EQ(Bed.AssetCell(Group, 0, u"TotMiles"), QString());
    EXPECT_EQ(Bed.AssetCell(Group, 0, u"CRF4797"), QString());
    // Nothing was disposed of, so no list file is written.
    EXPECT_TRUE(ListLines().isEmpty());
}

TEST_F(RolloverBed, TheYearsSettingsAndPrintedBooksFollowTheBooksKept)
{
    Bed.Set(u"ceScreenBook", u"A"_s);
    Bed.Set(u"ceLastAssetID", u"41"_s);
    Bed.Set(u"ceStimulusLives", u"$7$"_s);
    Bed.Set(u"cePrintState", u"Y"_s);
    ASSERT_TRUE(QDir().mkpath(Out()));
    Bed.Dm.Rollover(Out());
    // ceLastAssetID is carried over; ceScreenBook and ceStimulusLives are not, so they come back
    // empty.
    EXPECT_EQ(Bed.Get(u"ceLastAssetID"), u"41"_s);
    EXPECT_EQ(Bed.Get(u"ceScreenBook"), QString());
    EXPECT_EQ(Bed.Get(u"ceStimulusLives"), QString());
    EXPECT_EQ(Bed.Get(u"cePrintReg"), u"Y"_s);
    EXPECT_EQ(Bed.Get(u"cePrintAMT"), u"Y"_s);
    // The state book was printed this year but is not kept, so it is switched off.
    EXPECT_EQ(Bed.Get(u"cePrintState"), u"N"_s);
}

TEST_F(RolloverBed, DisposedAssetsGoAndThoseHeldOnJanuaryFirstAreListedForTheirState)
{
    struct TCase {
        const char16_t* Description;
        const char16_t* Acquired;
        const char16_t* Sold;
        const char16_t* Loc;
        const char16_t* Line;
        bool Listed;
    };
    // Every case is sold on 06/30/24, inside 2024, so all five are deleted; only the held Florida
    // asset with a line and the Georgia asset are listed.
    const TCase cases[] = {
        {u"Held, Florida line", u"03/01/22", u"06/30/24", u"FL1", u"11", true},
        {u"Held, Florida NO", u"03/01/22", u"06/30/24", u"FL1", u"NO", false},
        {u"Held, no line", u"03/01/22", u"06/30/24", u"FL1", u"", false},
        {u"Bought after January 1", u"02/01/24", u"06/30/24", u"FL1", u"11", false},
        {u"Georgia", u"03/01/22", u"06/30/24", u"GA1", u"", true},
    };
    for (const TCase& c : cases)
        Asset(QString::fromUtf16(c.Description), QString::fromUtf16(c.Acquired), QString::fromUtf16(c.Sold),
              {{u"TangLoc"_s, QString::fromUtf16(c.Loc)}, {u"TangLine"_s, QString::fromUtf16(c.Line)}});
    Asset(u"Kept"_s, u"03/01/22"_s, QString());
    ASSERT_TRUE(QDir().mkpath(Out()));
    Bed.Dm.Rollover(Out());

    // Only the unsold asset remains.
    ASSERT_EQ(Bed.AssetCount(), 1);
    EXPECT_EQ(Bed.AssetCell(Group, 0, u"Description"), u"Kept"_s);
    const QStringList lines = ListLines();
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    // Walked last to first: Georgia's record comes first. Each book's figures are listed as stored.
    EXPECT_EQ(lines[0], u"7,GA1,Georgia,22,10000,8750,0"_s);
    // The description holds a comma, so it is quoted; the empty fields are the Int and other
    // books.
    EXPECT_EQ(lines[1].toStdString(), "7,FL1,\"Held, Florida line\",22,10000,,10000,,7,,7,,06/30/24");
}

TEST(RolloverNames, TheListIsNamedForTheNextYearByWriterAndFinderAlike)
{
    // 2024 + 1 ends in 5; 2030 wraps to 0.
    EXPECT_EQ(TangibleListName(u"ACME"_s, 2024), u"ACMETN5"_s);
    EXPECT_EQ(TangibleListName(u"ACME"_s, 2029), u"ACMETN0"_s);
    // A comma field and a quote field are quoted, the quotes doubled; the empty last field leaves
    // a trailing comma.
    EXPECT_EQ(CsvLine({u"a"_s, u"b,c"_s, u"say \"hi\""_s, QString()}), u"a,\"b,c\",\"say \"\"hi\"\"\","_s);
}
