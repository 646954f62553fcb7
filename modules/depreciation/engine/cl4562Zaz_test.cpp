/*
 * Checks the activity bridge access against a TZaz4562TestBed built for a return year and a client
 * type. The test bed's AddEntry appends a named row to an activity's bridge, and its data module
 * holds groups and assets. The cases cover the choices offered when the return is or is not the
 * only activity, the default chosen by client type or by stored text, and the first entry a new
 * client gets. They also cover how stored entry indexes are renumbered after entries were removed
 * or reordered.
 */
#include "modules/depreciation/engine/cl4562Zaz.h"

#include "modules/depreciation/engine/Zaz4562Data_fixture.h"

#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A 'C' client's return is its only activity. So no schedule or entry choice is offered, and
// lookups give 0 or an empty name even for an existing second entry.
TEST(Activities, AReturnThatIsItsOnlyActivityOffersNoChoice)
{
    TZaz4562TestBed t(2024, u'C');
    t.AddEntry(actReturn, u"Page 1"_s);
    t.AddEntry(actReturn, u"Second"_s);
    EXPECT_TRUE(t.Activities.ReturnIsTheOnlyActivity());
    const TZazComboItems schedules = t.Activities.SetupComboBox();
    EXPECT_FALSE(schedules.Enabled);
    EXPECT_TRUE(schedules.Items.isEmpty());
    const TZazComboItems entries = t.Activities.SetupIndexComboBox(u"1120");
    EXPECT_FALSE(entries.Enabled);
    EXPECT_TRUE(entries.Items.isEmpty());
    EXPECT_EQ(t.Activities.GetActIndex(u"1120", u"Second"), 0);
    EXPECT_EQ(t.Activities.GetIndex4562Name(u"1120", 1), QString());
}

TEST(Activities, TheChoicesOfAClientWithSeveralActivities)
{
    // An 'I' client may not use the return, so its Return entry is ignored. Sch C has the lowest
    // index of the remaining activities and becomes the default.
    TZaz4562TestBed t(2024, u'I');
    t.AddEntry(actSchC, u"Bakery"_s);
    t.AddEntry(actSchC, u"Catering"_s);
    t.AddEntry(actSchE, u"Duplex"_s);
    t.AddEntry(actReturn, u"not the individual's"_s);
    EXPECT_EQ(t.Activities.GetUserActivities(), (T4562Activities{actSchC, actSchE}));
    EXPECT_EQ(t.Activities.GetDefaultActivity(), actSchC);
    EXPECT_EQ(t.Activities.NumActivities(), 2);

    const TZazComboItems schedules = t.Activities.SetupComboBox();
    EXPECT_TRUE(schedules.Enabled);
    EXPECT_EQ(schedules.Items, (QStringList{u"Sch C"_s, u"Sch E"_s}));
    EXPECT_EQ(t.Activities.SetupIndexComboBox(u"Sch C").Items, (QStringList{u"Bakery\t0"_s, u"Catering\t1"_s}));
    EXPECT_FALSE(t.Activities.SetupIndexComboBox(u"").Enabled);

    struct TCase {
        const char16_t* Schedule;
        int Activity;
    };
    // A schedule the client does not use reports on the default activity.
    for (const TCase c : {TCase{u"Sch C", actSchC}, TCase{u"Sch E", actSchE}, TCase{u"8825", actSchE},
                          TCase{u"Sch F", actSchC}, TCase{u"2106", actSchC}, TCase{u"", actSchC}})
        EXPECT_EQ(t.Activities.SchToAct(QStringView(c.Schedule)), c.Activity) << QString::fromUtf16(c.Schedule).toStdString();

    EXPECT_EQ(t.Activities.GetActIndex(u"Sch C", u"Catering"), 1);
    EXPECT_EQ(t.Activities.GetActIndex(u"Sch C", u"catering"), 0) << "names match exactly";
    EXPECT_EQ(t.Activities.GetIndex4562Name(u"Sch C", 1), u"Catering"_s);
    EXPECT_EQ(t.Activities.GetIndex4562Name(u"Sch C", 7), u"Bakery"_s) << "a removed entry reads as the first";
    EXPECT_EQ(t.Activities.SchsInActivity(actSchC), 2);
    // SchsInActivity checks the activities the client is allowed rather than the rows, so the
    // Return entry counts 0.
    EXPECT_EQ(t.Activities.SchsInActivity(actReturn), 0) << "not an individual's activity";
}

TEST(Activities, TheDefaultActivityByClientType)
{
    struct TCase {
        char16_t Type;
        int ReturnYear;
        int Default;
    };
    const TCase cases[] = {
        {u'I', 2024, actSchC}, {u'F', 2024, actSchC}, {u'E', 2020, actSchA},
        {u'E', 2019, actReturn}, {u'S', 2024, actReturn}, {u'C', 2024, actReturn},
    };
    for (const TCase& c : cases) {
        TZaz4562TestBed t(c.ReturnYear, QChar(c.Type));
        // Nothing stored and no entries: the client type decides, and it is stored.
        EXPECT_EQ(t.Activities.GetDefaultActivity(), c.Default) << char(c.Type) << c.ReturnYear;
        EXPECT_EQ(t.Fed.ceDefaultActivity->Text(), QString::number(c.Default));
    }

    // A stored default that still has entries stays; one without falls back.
    TZaz4562TestBed t(2024, u'I');
    t.AddEntry(actSchE, u"Duplex"_s);
    // The stored text is an activity number. With only Sch E having an entry, 2 is usable and
    // stays. After a Reset, 3 is not usable and falls back to the 'I' client's Sch C.
    t.Fed.ceDefaultActivity->SetText(u"2"_s);
    EXPECT_EQ(t.Activities.GetDefaultActivity(), actSchE);
    t.Activities.Reset();
    t.Fed.ceDefaultActivity->SetText(u"3"_s);
    EXPECT_EQ(t.Activities.GetDefaultActivity(), actSchC);
}

TEST(Activities, ANewClientGetsAnEntryToReportOn)
{
    struct TCase {
        char16_t Type;
        int Activity;
        const char16_t* Name;
        bool AskToSetUp;
        const char16_t* Flag;
    };
    // A 'C' client is return-only, so it gets Page 1 but is not asked to set up. An 'S' client
    // also reports on the return but is asked, since the return is not its only activity.
    const TCase cases[] = {
        {u'C', actReturn, u"Page 1", false, u"ceActReturn"},
        {u'I', actSchC, u"New Activity", true, u"ceActSchC"},
        {u'E', actSchA, u"New Activity", true, u"ceActSchA"},
        {u'S', actReturn, u"Page 1", true, u"ceActReturn"},
    };
    for (const TCase& c : cases) {
        TZaz4562TestBed t(2024, QChar(c.Type));
        // Each new client gets exactly one entry on the expected activity, named for that
        // activity, and that activity's flag reads Y.
        EXPECT_EQ(t.Activities.NoActivitiesDefined(), c.AskToSetUp) << char(c.Type);
        const TCalcSchedule& bridge = *t.Activities.GetBridgeSch(c.Activity);
        ASSERT_EQ(bridge.RowCount(), 1) << char(c.Type);
        EXPECT_EQ(t.Entry(c.Activity, 0, u"Description")->Text(), QString::fromUtf16(c.Name)) << char(c.Type);
        EXPECT_EQ(t.Dm.Get(QStringView(c.Flag)), u"Y"_s) << char(c.Type);
        // Set up once, nothing more is asked.
        t.Activities.Reset();
        EXPECT_FALSE(t.Activities.NoActivitiesDefined()) << char(c.Type);
        EXPECT_EQ(bridge.RowCount(), 1) << char(c.Type);
    }

    // Form 2106's first entry is the taxpayer's.
    TZaz4562TestBed t(2024, u'I');
    // SetNewActivityName adds the missing first row before naming it.
    t.Activities.SetNewActivityName(act2106);
    EXPECT_EQ(t.Entry(act2106, 0, u"Description")->Text(), u"Taxpayer"_s);
}

TEST(Activities, EntryIndexesFollowTheirEntriesAfterTheSetUpChanged)
{
    TZaz4562TestBed t(2024, u'I');
    for (const QString& name : {u"Bakery"_s, u"Catering"_s, u"Florist"_s})
        t.AddEntry(actSchC, name);
    t.AddEntry(actSchF, u"Orchard"_s);
    const int g = t.Dm.AddGroup({{u"DefaultSch4562"_s, u"Sch C"_s}, {u"DefaultIndex4562"_s, u"2"_s}});
    const int farm = t.Dm.AddGroup({{u"DefaultSch4562"_s, u"Sch F"_s}, {u"DefaultIndex4562"_s, u"0"_s}});
    auto asset = [&](int group, const QString& sch, const QString& index) {
        return t.Dm.AddAsset(group, {{u"Sch4562"_s, sch}, {u"Index4562"_s, index}}, {});
    };
    const int florist = asset(g, u"Sch C"_s, u"2"_s);
    const int bakery = asset(g, u"Sch C"_s, u"0"_s);
    const int catering = asset(g, u"Sch C"_s, u"1"_s);
    const int none = asset(g, QString(), QString());
    const int orchard = asset(farm, u"Sch F"_s, u"0"_s);

    // The set-up tagged each entry with its index, then the preparer removed
    // "Catering" and moved "Florist" first, and dropped Schedule F.
    TCalcSchedule& c = *t.Activities.GetBridgeSch(actSchC);
    for (int e = 0; e < c.RowCount(); ++e)
        c.GetSchItem(e, u"Print4562")->SetText(QString::number(e));
    c.DeleteRecord(1);
    c.GetSchItem(0, u"Description")->SetText(u"Florist"_s);
    c.GetSchItem(0, u"Print4562")->SetText(u"2"_s);
    c.GetSchItem(1, u"Description")->SetText(u"Bakery"_s);
    c.GetSchItem(1, u"Print4562")->SetText(u"0"_s);
    // Clearing Sch F leaves it no entry, and SetUserActivities then drops it, leaving Sch C as the
    // only activity and the default.
    t.Activities.GetBridgeSch(actSchF)->Clear();
    t.Activities.SetUserActivities();

    // Traced through Renumbered: index 2 is past the last row and is found on row 0's tag, giving
    // 0. Index 0 is not row 0's tag but is row 1's, giving 1. Index 1 is no row's tag and gives 0.
    t.Activities.Update4562Index();
    EXPECT_EQ(t.Dm.GroupValue(g, u"DefaultIndex4562"), u"0"_s);
    EXPECT_EQ(t.Dm.AssetValue(g, florist, u"Index4562"), u"0"_s);
    EXPECT_EQ(t.Dm.AssetValue(g, bakery, u"Index4562"), u"1"_s);
    EXPECT_EQ(t.Dm.AssetValue(g, catering, u"Index4562"), u"0"_s) << "its entry was removed";
    EXPECT_EQ(t.Dm.AssetValue(g, none, u"Sch4562"), QString()) << "an asset without a schedule is left alone";
    // The group and asset of the dropped activity move to the default activity.
    EXPECT_EQ(t.Dm.GroupValue(farm, u"DefaultSch4562"), u"Sch C"_s);
    EXPECT_EQ(t.Dm.GroupValue(farm, u"DefaultIndex4562"), u"0"_s);
    EXPECT_EQ(t.Dm.AssetValue(farm, orchard, u"Sch4562"), u"Sch C"_s);
    EXPECT_EQ(t.Dm.AssetValue(farm, orchard, u"Index4562"), u"0"_s);
}

}  // namespace
