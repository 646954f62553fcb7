/*
 * Unit tests for the tangible-location reader, run against a fake host that supplies the installed
 * programs, each program's location file, archive flags, a home-state setting and a keep flag.
 * Each test builds a fresh TTangProgram and calls ReadTangibleLocations with a ceWhichTang
 * element. It then checks the resulting TTangLoc, the combo-box fills and the state text written
 * into that element. The cases fix how file IDs join a state prefix to a file number, how names
 * are found by ID or by one-based position, when a single location counts, how Florida and Georgia
 * locations merge, and which state is chosen.
 */
#include "modules/depreciation/engine/clTang.h"

#include "host/runtime/calc/CalcItem.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// The host's program set and the client's location files.
struct TFakeTangHost final : ITangHost {
    // Installed programs; HasProgram answers from this set.
    std::set<int> Programs;
    // Location list per program, keyed by program number.
    std::map<int, std::vector<TTangHostLocation>> Files;
    // Programs whose client data file is reported as present in the archive.
    std::set<int> DataFileInArchive;
    QString State;
    bool Keep = false;

    bool HasProgram(int program) override { return Programs.count(program) > 0; }
    // operator[] inserts an empty vector for a program with no entry, so such a program reads as
    // having no location file.
    std::vector<TTangHostLocation> Locations(int program) override { return Files[program]; }
    bool ClientDataFileInArchive(int program) override { return DataFileInArchive.count(program) > 0; }
    QString StateSetting() override { return State; }
    bool KeepWhichTang() override { return Keep; }
};

struct TTangBed {
    TFakeTangHost Host;
    TCalcElement WhichTang{u"ceWhichTang"_s};
    std::unique_ptr<TTangProgram> Tang;
    // Each call builds a new TTangProgram, so nothing from an earlier read carries over; the
    // returned reference lives only as long as Tang.
    TTangLoc& Read()
    {
        Tang = std::make_unique<TTangProgram>(Host);
        Tang->ReadTangibleLocations(&WhichTang);
        return Tang->Loc();
    }
};

TEST(TTangLoc, TwoFloridaLocations)
{
    TTangBed bed;
    bed.Host.Programs = {TangProgramFL};
    bed.Host.Files[TangProgramFL] = {{u"Main"_s, u"1"_s}, {u"Annex"_s, u"7"_s}};
    const TTangLoc& loc = bed.Read();
    EXPECT_EQ(loc.Count(), 2);
    // Names are joined with "\r" in the order the host listed them.
    EXPECT_EQ(loc.GetLocationNames(), u"Main\rAnnex"_s);
    // An ID is the state prefix followed by the file's number, so file "7" in Florida becomes
    // "FL7".
    EXPECT_EQ(loc.GetFileID(0), u"FL1"_s);
    EXPECT_EQ(loc.GetFileID(1), u"FL7"_s);
    // A position past the end gives an empty string instead of failing.
    EXPECT_EQ(loc.GetFileID(2), QString());
    // Lookup by location name; an unknown or empty name gives an empty string.
    EXPECT_EQ(loc.GetLocIndex(u"Annex"_s), u"FL7"_s);
    EXPECT_EQ(loc.GetLocIndex(u"Branch"_s), QString());
    EXPECT_EQ(loc.GetLocIndex(QString()), QString());
    EXPECT_EQ(loc.GetNumLocs(u"FL"), 2);
    EXPECT_EQ(loc.GetNumLocs(u"GA"), 0);

    const TComboFill codes = loc.SetupComboBox(true);
    EXPECT_TRUE(codes.Enabled);
    // With codes, each item is "name\tID" after a leading blank entry whose code is "0"; without
    // codes, the names follow an empty first item.
    EXPECT_EQ(codes.Items, QStringList({u"\t0"_s, u"Main\tFL1"_s, u"Annex\tFL7"_s}));
    const TComboFill names = loc.SetupComboBox(false);
    EXPECT_EQ(names.Items, QStringList({QString(), u"Main"_s, u"Annex"_s}));
}

TEST(TTangLoc, NamesByFileIdOrPosition)
{
    TTangBed bed;
    bed.Host.Programs = {TangProgramFL};
    bed.Host.Files[TangProgramFL] = {{u"Main"_s, u"1"_s}, {u"Annex"_s, u"2"_s}};
    const TTangLoc& loc = bed.Read();
    struct TCase {
        const char16_t* Text;
        const char16_t* Name;
    };
    // Only an exact, case-sensitive file ID ("fl1" fails) or a one-based position ("2" gives
    // Annex) finds a name; position 0, a position past the end, a negative number, a bare name,
    // empty text and an unknown ID all give empty.
    const TCase cases[] = {{u"FL2", u"Annex"}, {u"FL1", u"Main"}, {u"2", u"Annex"}, {u"1", u"Main"},
                           {u"0", u""},        {u"3", u""},       {u"-1", u""},     {u"Annex", u""},
                           {u"", u""},         {u"FL3", u""},     {u"fl1", u""}};
    for (const TCase& c : cases)
        EXPECT_EQ(loc.GetName(QString::fromUtf16(c.Text)), QString::fromUtf16(c.Name))
            << QString::fromUtf16(c.Text).toStdString();
}

TEST(TTangLoc, ASingleLocationOffersNoChoice)
{
    TTangBed bed;
    bed.Host.Programs = {TangProgramFL};
    bed.Host.Files[TangProgramFL] = {{u"Main"_s, u"1"_s}};
    bed.Host.DataFileInArchive = {TangProgramFL};
    const TTangLoc& loc = bed.Read();
    ASSERT_EQ(loc.Count(), 1);
    // With a single location, GetLocIndex gives empty even for that location's own name, while
    // GetName by position still works.
    EXPECT_EQ(loc.GetLocIndex(u"Main"_s), QString());
    EXPECT_EQ(loc.GetName(u"1"_s), u"Main"_s);
    for (bool codes : {true, false}) {
        const TComboFill fill = loc.SetupComboBox(codes);
        EXPECT_FALSE(fill.Enabled);
        EXPECT_TRUE(fill.Items.isEmpty());
    }
}

TEST(TTangLoc, OneLocationCountsOnlyWhenTheClientUsesTheProgram)
{
    struct TCase {
        const char* Name;
        std::vector<TTangHostLocation> Locations;
        bool InArchive;
        QStringList FileIDs;
    };
    // With zero or one location, IDs appear only when the program's data file is in the archive; a
    // missing location file then still yields one location, "GA1". The three-location case lists
    // all three without that flag.
    const TCase cases[] = {
        {"one location, the program's file in the archive", {{u"Main"_s, u"1"_s}}, true, {u"GA1"_s}},
        {"one location, no file of the program", {{u"Main"_s, u"1"_s}}, false, {}},
        {"no location file, the program's file in the archive", {}, true, {u"GA1"_s}},
        {"no location file and no file", {}, false, {}},
        {"three locations need no file", {{u"A"_s, u"1"_s}, {u"B"_s, u"2"_s}, {u"C"_s, u"3"_s}}, false,
         {u"GA1"_s, u"GA2"_s, u"GA3"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTangBed bed;
        bed.Host.Programs = {TangProgramGA};
        bed.Host.Files[TangProgramGA] = c.Locations;
        if (c.InArchive)
            bed.Host.DataFileInArchive = {TangProgramGA};
        const TTangLoc& loc = bed.Read();
        QStringList ids;
        for (int i = 0; i < loc.Count(); ++i)
            ids.append(loc.GetFileID(i));
        EXPECT_EQ(ids, c.FileIDs);
    }
}

TEST(TTangLoc, BothStatesListedTogether)
{
    TTangBed bed;
    // Florida is listed before Georgia, so position 3 is Atlanta, the first Georgia location, and
    // each ID keeps its own state prefix (GA12 gives Macon).
    bed.Host.Programs = {TangProgramFL, TangProgramGA};
    bed.Host.Files[TangProgramFL] = {{u"Miami"_s, u"1"_s}, {u"Tampa"_s, u"2"_s}};
    bed.Host.Files[TangProgramGA] = {{u"Atlanta"_s, u"11"_s}, {u"Macon"_s, u"12"_s}, {u"Augusta"_s, u"13"_s}};
    const TTangLoc& loc = bed.Read();
    EXPECT_EQ(loc.Count(), 5);
    EXPECT_EQ(loc.GetNumLocs(u"FL"), 2);
    EXPECT_EQ(loc.GetNumLocs(u"GA"), 3);
    EXPECT_EQ(loc.GetName(u"GA12"_s), u"Macon"_s);
    EXPECT_EQ(loc.GetName(u"3"_s), u"Atlanta"_s);
    // Reading again for the next client starts afresh.
    bed.Host.Files[TangProgramGA].clear();
    // Reading again on the same program replaces the list: after Georgia's file is emptied, only
    // the two Florida locations remain.
    bed.Tang->ReadTangibleLocations(&bed.WhichTang);
    EXPECT_EQ(bed.Tang->Loc().Count(), 2);
    // Initialize empties the list.
    bed.Tang->Initialize();
    EXPECT_EQ(bed.Tang->Loc().Count(), 0);
}

TEST(TTangLoc, TheStateTheClientUses)
{
    struct TCase {
        const char* Name;
        std::set<int> Programs;
        int FLLocations;
        int GALocations;
        const char16_t* State;
        const char16_t* Before;
        bool Keep;
        const char16_t* Expected;
    };
    // Expected element text after a read. With one program, that program's state is chosen. With
    // both programs, the state whose locations loaded wins. When both or neither have locations, a
    // home state of GA picks GA; with neither loaded, any other home state, or none, picks FL. An
    // earlier non-empty choice is kept, and Keep leaves the element as it was.
    const TCase cases[] = {
        {"no program", {}, 0, 0, u"FL", u"", false, u""},
        {"Florida only", {TangProgramFL}, 0, 0, u"GA", u"", false, u"FL"},
        {"Georgia only", {TangProgramGA}, 0, 0, u"FL", u"", false, u"GA"},
        {"both, none loaded, home GA", {TangProgramFL, TangProgramGA}, 0, 0, u"GA", u"", false, u"GA"},
        {"both, none loaded, home elsewhere", {TangProgramFL, TangProgramGA}, 0, 0, u"TX", u"", false, u"FL"},
        {"both, none loaded, no home", {TangProgramFL, TangProgramGA}, 0, 0, u"", u"", false, u"FL"},
        {"both, Florida loaded", {TangProgramFL, TangProgramGA}, 2, 0, u"GA", u"", false, u"FL"},
        {"both, Georgia loaded", {TangProgramFL, TangProgramGA}, 0, 2, u"FL", u"", false, u"GA"},
        {"both, both loaded, home GA", {TangProgramFL, TangProgramGA}, 2, 2, u"GA", u"", false, u"GA"},
        {"chosen before", {TangProgramFL}, 2, 0, u"FL", u"GA", false, u"GA"},
        {"the host keeps it", {TangProgramFL}, 2, 0, u"FL", u"", true, u""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTangBed bed;
        bed.Host.Programs = c.Programs;
        for (int i = 0; i < c.FLLocations; ++i)
            bed.Host.Files[TangProgramFL].push_back({u"F"_s + QString::number(i), QString::number(i + 1)});
        for (int i = 0; i < c.GALocations; ++i)
            bed.Host.Files[TangProgramGA].push_back({u"G"_s + QString::number(i), QString::number(i + 1)});
        bed.Host.State = QString::fromUtf16(c.State);
        bed.Host.Keep = c.Keep;
        // Text already in the element stands for a state chosen on an earlier read.
        bed.WhichTang.Assign(QString::fromUtf16(c.Before));
        bed.Read();
        EXPECT_EQ(bed.WhichTang.Text(), QString::fromUtf16(c.Expected));
    }
}

TEST(TTangLine, FloridaLinesOnlyWithTheFloridaProgram)
{
    TTangBed ga;
    ga.Host.Programs = {TangProgramGA};
    ga.Read();
    // The Installed flags follow the host's program set.
    EXPECT_TRUE(ga.Tang->IsGAInstalled());
    EXPECT_FALSE(ga.Tang->IsFLInstalled());
    const TComboFill none = ga.Tang->SetupLineComboBox();
    EXPECT_FALSE(none.Enabled);
    EXPECT_TRUE(none.Items.isEmpty());

    TTangBed fl;
    fl.Host.Programs = {TangProgramFL};
    fl.Read();
    const TComboFill lines = fl.Tang->SetupLineComboBox();
    EXPECT_TRUE(lines.Enabled);
    // The list is 18 items: a blank first entry followed by 17 lines, each of the form
    // "text\tcode".
    ASSERT_EQ(lines.Items.size(), 18);
    EXPECT_EQ(lines.Items.first(), u"\t"_s);
    EXPECT_EQ(lines.Items[8], u"16a. Rental Units - Stove, Refrig, etc.\t16a"_s);
    EXPECT_EQ(lines.Items.last(), u"25. Other\t25"_s);
    for (const QString& line : lines.Items.mid(1))
        EXPECT_EQ(line.count(u'\t'), 1) << line.toStdString();

    // With no program installed at all, HasProgram is false.
    TTangBed nothing;
    nothing.Read();
    EXPECT_FALSE(nothing.Tang->HasProgram());
}

}  // namespace
