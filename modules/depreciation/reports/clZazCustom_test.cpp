// The custom report and query definitions: their files as two running
// copies of the program share them, their names, and which assets of a
// register a query lets through to the custom reports.

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/depreciation/reports/ZazReportBed_fixture.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Reads the whole file as Latin-1, one character per byte. A file that cannot be opened gives an
// empty string.
QString ReadAll(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// Writes the text as Latin-1. A failed open stops only this helper through the fatal assertion;
// the calling test goes on.
void WriteAll(const QString& name, const QString& text)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toLatin1());
}

// Collects the report names in list order, so a whole list can be checked in one comparison.
QStringList Names(const TZazCustomReports& list)
{
    QStringList names;
    for (int i = 0; i < list.Count(); ++i)
        names << list.GetReport(i)->Name;
    return names;
}

// Does the same for query names.
QStringList Names(const TZazCustomQuerys& list)
{
    QStringList names;
    for (int i = 0; i < list.Count(); ++i)
        names << list.GetQuery(i)->Name;
    return names;
}

// Builds a column line as the report file stores it: description, width 10, field, two empty
// parts, then 1 space before the next column. The first test reads the width and the spacing back
// from it.
QString Column(const QString& field) { return GetColumnDesc(field) + u"\t10\t"_s + field + u"\t\t\t1"_s; }

// Each test gets its own temporary directory, removed with the fixture, so the definition files of
// one test never reach another.
class Definitions : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString ReportFile() const { return Dir.filePath(u"DReports.txt"_s); }
    QString QueryFile() const { return Dir.filePath(u"DQuerys.txt"_s); }
};

TEST_F(Definitions, ReportFileKeepsItsShapeAndReadsOldTypesAsTheirNewNames)
{
    // A file of an earlier version: an "Asset List" and a "Group Summary".
    WriteAll(ReportFile(), u"ReportEntry\r\n2,1\r\n\"Vehicles by cost\"\r\n\"Asset List\"\r\n"_s + Column(u"Cost"_s) +
                               u"\r\nReportEntry\r\n2,0\r\n\"Totals\"\r\n\"Group Summary\"\r\n"_s);
    // The constructor only takes the path; nothing is read until ReadFile is called.
    TZazCustomReports reports(ReportFile());
    reports.ReadFile();
    ASSERT_EQ(reports.Count(), 2);
    // "Asset List" reads as "Schedule", and "Group Summary" reads as "Schedule Summary".
    EXPECT_EQ(reports.GetReport(0)->ReportType, u"Schedule"_s);
    EXPECT_EQ(reports.GetReport(1)->ReportType, u"Schedule Summary"_s);
    EXPECT_EQ(reports.GetReport(0)->GetColumnName(0), u"Cost"_s);
    EXPECT_EQ(reports.GetReport(0)->GetColumnWidth(0), 10);
    EXPECT_EQ(reports.GetReport(0)->GetSpaceBetweenCols(0), 1);
    // Renaming the old types while reading does not count as a change.
    EXPECT_FALSE(reports.Modified());

    // Written back, the file keeps its layout exactly but now carries the new type names.
    reports.WriteFile();
    EXPECT_EQ(ReadAll(ReportFile()), u"ReportEntry\r\n2,1\r\n\"Vehicles by cost\"\r\n\"Schedule\"\r\n"_s +
                                         Column(u"Cost"_s) +
                                         u"\r\nReportEntry\r\n2,0\r\n\"Totals\"\r\n\"Schedule Summary\"\r\n"_s);

    // An emptied list leaves no file behind.
    reports.Clear();
    // Clearing counts as a change. Writing an empty list removes the file, and an index past the
    // end then throws.
    EXPECT_TRUE(reports.Modified());
    reports.WriteFile();
    EXPECT_FALSE(QFile::exists(ReportFile()));
    EXPECT_THROW(reports.GetReport(0), Exception);
}

TEST_F(Definitions, AFileThatCannotBeReadIsNeitherAnEmptyListNorSavedOver)
{
    TZazCustomQuerys querys(QueryFile());
    querys.Add(u"Autos"_s)->slFields << u"Asset Type\tAssetType\t=\tA~N\t"_s;
    querys.WriteFile();
    // "x,y" stands where the file holds two numbers, so the read fails.
    const QString damaged = u"QueryEntry\r\nx,y\r\n\"Q\"\r\n"_s;
    WriteAll(QueryFile(), damaged);
    // The failed read throws and leaves the list as it was: one query, and unmodified.
    EXPECT_THROW(querys.ReadFile(), Exception);
    EXPECT_EQ(Names(querys), QStringList{u"Autos"_s});
    EXPECT_FALSE(querys.Modified());
    querys.Add(u"New"_s);
    // While the file cannot be read, saving throws instead of writing, and the damaged bytes stay
    // as they were.
    EXPECT_THROW(querys.Save(), Exception);
    EXPECT_EQ(ReadAll(QueryFile()), damaged);
}

// Two running copies share one file: what the other copy saved meanwhile
// stays, and this copy's changes go in by name.
TEST_F(Definitions, SavingMergesWithWhatAnotherCopySavedMeanwhile)
{
    // Four reports are saved as the file that both copies start from.
    TZazCustomReports start(ReportFile());
    for (const QString& name : {u"Keep"_s, u"Change here"_s, u"Delete here"_s, u"Change there"_s})
        start.Add(name)->ReportType = u"Schedule"_s;
    start.WriteFile();

    TZazCustomReports here(ReportFile()), there(ReportFile());
    here.ReadFile();
    there.ReadFile();

    // The other copy adds a report, changes one and renames another's letter case.
    there.Add(u"Added there"_s)->ReportType = u"Book Comparison"_s;
    // Index 3 is "Change there" and index 2 is "Delete here".
    there.GetReport(3)->slFields << Column(u"Cost"_s);
    there.GetReport(2)->slFields << Column(u"Life"_s);  // changed there, deleted here
    there.Save();

    // This copy changes one, deletes one and adds two, one named as the other copy's new one.
    here.GetReport(1)->slFields << Column(u"Method"_s);
    // Deletes "Delete here". The merged file lacks it even though the other copy changed it
    // meanwhile.
    here.Delete(2);
    here.Add(u"Added here"_s)->ReportType = u"Schedule"_s;
    // This name differs from the other copy's new report only in letter case, and the merged file
    // keeps both.
    here.Add(u"added THERE"_s)->ReportType = u"Schedule"_s;
    ASSERT_TRUE(here.Modified());
    // The file on disk has changed since this copy read it.
    ASSERT_TRUE(here.ReportFileHasChanged());
    here.Save();

    TZazCustomReports file(ReportFile());
    file.ReadFile();
    // The merged order is the surviving starting reports, then the other copy's addition, then
    // this copy's two.
    EXPECT_EQ(Names(file), QStringList({u"Keep"_s, u"Change here"_s, u"Change there"_s, u"Added there"_s,
                                        u"Added here"_s, u"added THERE"_s}));
    // Each side's change to a different report survives: Method from this copy and Cost from the
    // other.
    EXPECT_EQ(file.GetReport(1)->slFields, QStringList{Column(u"Method"_s)});
    EXPECT_EQ(file.GetReport(2)->slFields, QStringList{Column(u"Cost"_s)});
    // After saving, this copy holds the merged list and counts as unchanged.
    EXPECT_FALSE(here.Modified());
    EXPECT_EQ(Names(here), Names(file));
}

// The query designer's save used to overwrite the file, so a query another
// copy saved meanwhile was lost.
TEST_F(Definitions, SavingQueriesKeepsAnotherCopysQueries)
{
    // Two queries are saved as the common start.
    TZazCustomQuerys start(QueryFile());
    start.Add(u"Autos"_s)->slFields << u"Asset Type\tAssetType\t=\tA~N\t"_s;
    start.Add(u"Old"_s)->slFields << u"Date Acquired\tDateAcq\t<=\t12/31/19\t"_s;
    start.WriteFile();

    TZazCustomQuerys here(QueryFile()), there(QueryFile());
    here.ReadFile();
    there.ReadFile();
    there.Add(u"Big"_s)->slFields << u"Cost\tCost\t>=\t10000\t"_s;
    // The other copy moves the date bound of "Old".
    there.GetQuery(1)->slFields[0] = u"Date Acquired\tDateAcq\t<=\t12/31/20\t"_s;
    there.Save();

    // This copy adds a second condition to "Autos".
    here.GetQuery(0)->slFields << u"Method\tMethod\t=\tM~2\t"_s;
    here.Add(u"Small"_s)->slFields << u"Cost\tCost\t<=\t1000\t"_s;
    here.Save();

    TZazCustomQuerys file(QueryFile());
    file.ReadFile();
    // "Autos" keeps this copy's two conditions and "Old" keeps the other copy's new bound, so each
    // change went in by name.
    EXPECT_EQ(Names(file), QStringList({u"Autos"_s, u"Old"_s, u"Big"_s, u"Small"_s}));
    EXPECT_EQ(file.GetQuery(0)->slFields.size(), 2);
    EXPECT_EQ(file.GetQuery(1)->slFields, QStringList{u"Date Acquired\tDateAcq\t<=\t12/31/20\t"_s});

    // A query deleted here goes from the file by name; one saved by no one
    // else is written unchanged.
    ASSERT_EQ(here.GetQuery(2)->Name, u"Big"_s);  // read back by the merge
    // Index 2 holds "Big", which came from the other copy through the merge.
    here.Delete(2);
    here.Save();
    file.ReadFile();
    EXPECT_EQ(Names(file), QStringList({u"Autos"_s, u"Old"_s, u"Small"_s}));
}

TEST_F(Definitions, NamesDifferWhateverTheirLetterCase)
{
    TZazCustomReports reports(ReportFile());
    TZazCustomQuerys querys(QueryFile());
    reports.Add(u"new report"_s);
    reports.Add(u"Depreciation by Group"_s);
    querys.Add(u"NEW QUERY"_s);
    querys.Add(u"New Query #2"_s);

    struct TCase {
        int Index;
        QString Name;
        bool Unique;
    };
    // The entry at the given index is not compared with itself, so it may take its own name in
    // another case. The same name in another case at another index fails, and it still fails with
    // a trailing space. Index -1 compares against every entry.
    for (const TCase& c : {TCase{1, u"New Report"_s, false}, TCase{0, u"NEW REPORT"_s, true},
                           TCase{1, u"depreciation BY group"_s, true}, TCase{0, u"Depreciation by group "_s, false},
                           TCase{-1, u"Other"_s, true}})
        EXPECT_EQ(reports.IsUniqueName(c.Index, c.Name), c.Unique) << c.Name.toStdString() << " at " << c.Index;
    EXPECT_FALSE(querys.IsUniqueName(1, u"new query"_s));
    EXPECT_TRUE(querys.IsUniqueName(0, u"new query"_s));

    // The name proposed for a new entry is one the check accepts.
    EXPECT_EQ(reports.GetUniqueReportName(), u"New Report #2"_s);
    EXPECT_TRUE(reports.IsUniqueName(-1, reports.GetUniqueReportName()));
    EXPECT_EQ(querys.GetUniqueQueryName(), u"New Query #3"_s);
}

TEST_F(Definitions, ConditionsReadAsSentencesAndMissingValuesNameTheirQuery)
{
    TZazCustomQuerys querys(QueryFile());
    TZazCustomQuery& q = *querys.Add(u"Mid-size"_s);
    // Each condition is tab-separated: description, field, operator, first value, second value.
    q.slFields << u"Cost\tCost\t>= and <=\t1000\t5000"_s << u"Method\tMethod\t=\tM~2\t"_s
               << u"Accumulated Depreciation\tAccum\t>=\t\t"_s << u"VIN #\tNoSuchField\t=\tX\t"_s;
    // A range operator becomes two comparisons joined by "and".
    EXPECT_EQ(q.MakeQueryLine(0), u"Cost >= 1000 and Cost <= 5000"_s);
    EXPECT_EQ(q.MakeQueryLine(1), u"Method = M~2"_s);
    EXPECT_EQ(q.MakeQueryLine(2), u"Accumulated Depreciation >= "_s);
    // The field is looked up rather than the stored description being used, so an unknown field
    // shows a placeholder in its place.
    EXPECT_EQ(q.MakeQueryLine(3), u"@@@@@@@@@@@@@@ = X"_s);

    querys.Add(u"Complete"_s)->slFields << u"Life\tLife\t=\t7\t"_s;
    querys.Add(u"Half a range"_s)->slFields << u"Life\tLife\t>= and <=\t5\t"_s;
    QStringList sl;
    // Each query with a missing value is listed once, indented and quoted. "Complete" has all its
    // values and is left out.
    EXPECT_TRUE(querys.BadFieldValue(sl));
    EXPECT_EQ(sl, QStringList({u"   \"Mid-size\""_s, u"   \"Half a range\""_s}));
}

TEST_F(Definitions, ReportsWithNothingToPrintAreUnselectedOrStopThePrint)
{
    TestApplication();
    TZazCustomReports reports(ReportFile());
    reports.Add(u"Ready"_s)->ReportType = u"Schedule"_s;
    reports.GetReport(0)->slFields << Column(u"Cost"_s);
    reports.Add(u"No columns"_s)->ReportType = u"Schedule"_s;
    reports.Add(u"No type"_s)->slFields << Column(u"Cost"_s);
    // A multi-selection list like the report picker, holding the names in list order.
    QListWidget ls;
    ls.setSelectionMode(QAbstractItemView::MultiSelection);
    for (const QString& name : Names(reports))
        ls.addItem(name);

    QStringList asked;
    int reply = mrOk;
    // Every question is recorded and answered with the current reply, and the old handler is
    // restored at the end.
    const TMessageHandler old = SetMessageHandler([&](const TMessageRequest& r) {
        asked << r.Text;
        return reply;
    });
    struct TCase {
        QList<int> Selected;
        int Reply;
        bool Stop;
        int Asked;
    };
    // Each bad report that is selected brings one question. With Ok it is unselected and printing
    // goes on if a good report remains; unselecting every chosen report stops the print. Cancel
    // stops at the first question, and the good report alone asks nothing.
    for (const TCase& c : {TCase{{0, 1, 2}, mrOk, false, 2}, TCase{{1, 2}, mrOk, true, 2},
                           TCase{{0, 1}, mrCancel, true, 1}, TCase{{0}, mrOk, false, 0}}) {
        asked.clear();
        reply = c.Reply;
        ls.clearSelection();
        for (int i : c.Selected)
            ls.item(i)->setSelected(true);
        EXPECT_EQ(reports.BadReportFormat(&ls), c.Stop);
        EXPECT_EQ(asked.size(), c.Asked);
        // The good report's selection never changes.
        EXPECT_TRUE(ls.item(0)->isSelected() == c.Selected.contains(0));
        // The first question names the report without columns.
        if (c.Selected == QList<int>{1, 2}) {
            EXPECT_EQ(asked.value(0),
                      u"You have selected a report(No columns) which has no used fields.  Unselect report"_s);
        }
    }
    SetMessageHandler(old);
}

// ---- which assets of the register pass a query

// The six assets, the copier's AMT cost lower than its tax cost.
void SixAssetsCopierAmt3000(TDmDClc& dm)
{
    ZazReportBed::SixAssets(dm);
    // Row 1 of the first asset's book schedule, in the first group, gets the lower cost.
    TCalcSchedule& books = *dm.soAssetGroups->Row(0)->Nested(0)->Row(0)->Nested(0);
    books.GetSchItem(1, u"Cost"_s)->SetText(u"3000"_s);
}

// The bed is built once for the suite with these assets. Each test points the global Querys at the
// fixture's own list and clears it again afterwards.
class Qualifies : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Bed = new TZazScreenBed(SixAssetsCopierAmt3000); }
    static void TearDownTestSuite()
    {
        FreeDPrint();
        delete Bed;
        Bed = nullptr;
    }
    void SetUp() override { Querys = &List; }
    void TearDown() override { Querys = nullptr; }

    // The descriptions of the assets that pass conditions in the books.
    QStringList Passing(const QStringList& conditions, const QString& books, bool active = true)
    {
        // DPrint is created on first use and freed when the suite ends.
        if (!DPrint)
            CreateDPrint();
        // Only the books matter here, so no reports or groups are chosen.
        DPrint->SetupGroups(QStringList(), QStringList(), books);
        List.Clear();
        List.Add(u"Q"_s)->slFields = conditions;
        // Index -1 leaves no query active.
        List.SetActiveIndex(active ? 0 : -1);
        return ZazReportBed::AssetsThatQualify();
    }

    static TZazScreenBed* Bed;
    QTemporaryDir Dir;
    // Dir is declared first, so it exists before List takes a path inside it.
    TZazCustomQuerys List{Dir.filePath(u"DQuerys.txt"_s)};
};
TZazScreenBed* Qualifies::Bed = nullptr;

// Cond("Cost", ">=", "30000") gives the description of Cost, then "Cost", ">=", "30000" and an
// empty second value, tab-separated like a stored condition.
QString Cond(const QString& field, const QString& op, const QString& v1, const QString& v2 = {})
{
    return GetColumnDesc(field) + u'\t' + field + u'\t' + op + u'\t' + v1 + u'\t' + v2;
}

TEST_F(Qualifies, ConditionsOverTheSixAssets)
{
    const QStringList all = {u"Copier"_s, u"Laptops"_s, u"Old printer"_s, u"Pickup truck"_s, u"Forklift"_s,
                             u"Parking lot"_s};
    struct TCase {
        const char* What;
        QStringList Conditions;
        QString Books;
        QStringList Expected;
    };
    // An asset passes a per-book condition when any printed book passes it. The copier's cost
    // range passes with "FA" and with "A" through its AMT cost of 3000, but not with "F" alone,
    // and with no book letters nothing passes. "21,000" reads as a number. An unknown field lets
    // every asset through, a value that is not a number lets none through, and all of several
    // conditions must pass.
    const TCase cases[] = {
        {"no conditions", {}, u"F"_s, all},
        {"cost at least", {Cond(u"Cost"_s, u">="_s, u"30000"_s)}, u"F"_s, {u"Pickup truck"_s, u"Parking lot"_s}},
        // The copier's AMT cost is in the range, its tax cost is not.
        {"cost range, tax and AMT", {Cond(u"Cost"_s, u">= and <="_s, u"1000"_s, u"5000"_s)}, u"FA"_s,
         {u"Copier"_s, u"Old printer"_s}},
        {"cost range, tax only", {Cond(u"Cost"_s, u">= and <="_s, u"1000"_s, u"5000"_s)}, u"F"_s,
         {u"Old printer"_s}},
        {"cost range, AMT only", {Cond(u"Cost"_s, u">= and <="_s, u"1000"_s, u"5000"_s)}, u"A"_s,
         {u"Copier"_s, u"Old printer"_s}},
        {"per book with no book", {Cond(u"Cost"_s, u">="_s, u"0"_s)}, u""_s, {}},
        {"cost equal", {Cond(u"Cost"_s, u"="_s, u"21,000"_s)}, u"F"_s, {u"Forklift"_s}},
        {"bought this year", {Cond(u"DateAcq"_s, u">="_s, u"01/01/24"_s)}, u"F"_s, {u"Laptops"_s, u"Forklift"_s}},
        {"date range", {Cond(u"DateAcq"_s, u">= and <="_s, u"01/01/20"_s, u"12/31/22"_s)}, u"F"_s,
         {u"Copier"_s, u"Old printer"_s}},
        {"sold by year end: the unsold fail", {Cond(u"Sold"_s, u"<="_s, u"12/31/24"_s)}, u"F"_s, {u"Old printer"_s}},
        {"life", {Cond(u"Life"_s, u">="_s, u"7"_s)}, u"F"_s, {u"Forklift"_s, u"Parking lot"_s}},
        {"method of the tax book", {Cond(u"Method"_s, u"="_s, u"2"_s)}, u"F"_s, {}},
        {"method of any book printed", {Cond(u"Method"_s, u"="_s, u"2"_s)}, u"FA"_s, all},
        {"method list", {Cond(u"Method"_s, u"="_s, u"S~M"_s)}, u"F"_s, all},
        {"asset type list", {Cond(u"AssetType"_s, u"="_s, u"R~A"_s)}, u"F"_s, {}},
        {"convention", {Cond(u"Convention"_s, u"="_s, u"MM"_s)}, u"F"_s, {}},
        // Only the laptops have a percentage; the others have none and pass.
        {"business percentage", {Cond(u"PercentBus"_s, u">="_s, u"60"_s)}, u"F"_s,
         {u"Copier"_s, u"Old printer"_s, u"Pickup truck"_s, u"Forklift"_s, u"Parking lot"_s}},
        {"VIN text", {Cond(u"VIN"_s, u"="_s, u"1FT"_s)}, u"F"_s, {}},
        {"tangible line without the Florida program", {Cond(u"TangLine"_s, u">="_s, u"10"_s)}, u"F"_s, {}},
        {"a field the test does not know", {Cond(u"NoSuchField"_s, u"="_s, u"2"_s)}, u"F"_s, all},
        {"a value that is no number", {Cond(u"Cost"_s, u">="_s, u"lots"_s)}, u"F"_s, {}},
        {"all conditions must pass",
         {Cond(u"DateAcq"_s, u">="_s, u"01/01/24"_s), Cond(u"Cost"_s, u">="_s, u"10000"_s)},
         u"F"_s,
         {u"Forklift"_s}},
        {"no asset passes", {Cond(u"DateAcq"_s, u">="_s, u"01/01/30"_s)}, u"FA"_s, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Passing(c.Conditions, c.Books), c.Expected) << c.What;
    // No active query: every asset.
    EXPECT_EQ(Passing({Cond(u"Cost"_s, u">="_s, u"99999"_s)}, u"F"_s, false), all);
}

// An active query with no conditions asks one question before printing.
TEST_F(Qualifies, AnActiveQueryWithoutConditionsIsDroppedOrStopsThePrint)
{
    List.Clear();
    List.Add(u"Empty"_s);
    int reply = mrOk;
    const TMessageHandler old = SetMessageHandler([&](const TMessageRequest&) { return reply; });
    List.SetActiveIndex(0);
    // Cancel stops the print and leaves the query active.
    reply = mrCancel;
    EXPECT_TRUE(List.BadQueryFormat());
    EXPECT_EQ(List.ActiveIndex(), 0);
    // Ok lets printing go on without the query, which is now inactive.
    reply = mrOk;
    EXPECT_FALSE(List.BadQueryFormat());
    EXPECT_EQ(List.ActiveIndex(), -1);
    SetMessageHandler(old);
}

}  // namespace
