// The asset import and its setup dialog, driven as the preparer drives them:
// a file is named, columns are matched, values are matched in "Import
// Setup", and the assets land in "Imported Items" only when every row of the
// file can be read.

#include "modules/depreciation/screens/dgDImport.h"
#include "modules/depreciation/screens/dgDImport2.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Selects the item of a plain list or the row of a tabbed list whose text
// (field 1 for the tabbed list) is the one given.
void Select(QListWidget* list, const QString& text, int field = -1)
{
    // A field of -1 compares the whole item text; any other value compares that tab-separated
    // field.
    for (int row = 0; row < list->count(); ++row) {
        const QString item = list->item(row)->text();
        if ((field < 0 ? item : item.section(u'\t', field, field)) == text) {
            list->setCurrentRow(row);
            return;
        }
    }
    // A failure is recorded, but the test goes on with the selection unchanged, so the button
    // pressed next meets whatever was selected before.
    ADD_FAILURE() << "no item " << text.toStdString();
}

class AssetImport : public ::testing::Test {
protected:
    TZazScreenBed Bed;
    QTemporaryDir Dir;
    // Records each message the dialogs show and supplies the answers listed in its Answers.
    TMessageRecorder Told;
    // What the test does in "Import Data" and in "Import Setup".
    std::function<void(TFmDgDImport&)> InImport;
    std::function<void(TFmDgDImport2&)> InSetup;

    // Overwrites any earlier file of the same name. The path is returned even when the open fails,
    // and that failure is recorded by EXPECT_TRUE.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = Dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    void ShowImport()
    {
        // Called for each dialog the driver shows; the dynamic_cast picks the hook that fits the
        // dialog.
        TDialogDriver driver([this](TQoDialog* dialog) {
            if (auto* import = dynamic_cast<TFmDgDImport*>(dialog); import && InImport)
                InImport(*import);
            if (auto* setup = dynamic_cast<TFmDgDImport2*>(dialog); setup && InSetup)
                InSetup(*setup);
        });
        TZazDialogParam param;
        ShowZazDialog(u"TFmDgDImport"_s, param);
    }

    static void Open(TFmDgDImport& d, const QString& path)
    {
        // Setting the text does not load the file; edSourceFileExit does, as leaving the field
        // would.
        d.edSourceFile->setText(path);
        d.edSourceFileExit();
    }

    static void Match(TFmDgDImport& d, const QString& column, const QString& field)
    {
        // Field 1 of a match row is the register field's name, which is why the right-hand list is
        // searched by that field.
        Select(d.lsImport, column);
        Select(d.lsMatch, field, 1);
        d.BtLeftToRight->click();
    }
    static void Match(TFmDgDImport& d, std::initializer_list<std::pair<QString, QString>> columnsToFields)
    {
        for (const auto& [column, field] : columnsToFields)
            Match(d, column, field);
    }

    // A fresh QSettings on each call, so it reads what the dialog has written so far.
    QSettings Ini() { return QSettings(Bed.Bed.Api().GetPreparerIniFile(), QSettings::IniFormat); }

    TCalcSchedule& Groups() { return *Bed.Dm().soAssetGroups; }
    // -1 means no import has created the group, which is how the tests check that nothing was
    // imported.
    int ImportedGroup()
    {
        for (int g = 0; g < Groups().RowCount(); ++g)
            if (Groups().GetSchItem(g, u"Description"_s)->Text() == u"Imported Items"_s)
                return g;
        return -1;
    }
    // Only called once ImportedGroup has been seen to be 0 or more.
    TCalcSchedule& Imported() { return *Groups().Row(ImportedGroup())->Nested(0); }
    QString Cell(int asset, const QString& column) { return Imported().GetSchItem(asset, column)->Text(); }
    QString BookCell(int asset, const QString& book, const QString& column)
    {
        TCalcSchedule& books = *Imported().Row(asset)->Nested(0);
        for (int b = 0; b < books.RowCount(); ++b)
            if (books.GetSchItem(b, u"Book"_s)->Text() == book)
                return books.GetSchItem(b, column)->Text();
        // "<no book>" tells a missing book row apart from a book row whose cell is empty.
        return u"<no book>"_s;
    }
};

// Covers a comma inside a quoted description and a quoted amount, a doubled quote, slash and dash
// dates, an empty last cell and a blank final line.
const QByteArray kAssets = "Asset#,Desc,Acquired,Cost,Life,Line\n"
                           "A1,\"Desk, oak\",12/31/2019,\"1,234.56\",7,16a\n"
                           "A2,\"36\"\" monitor\",12-31-2019,\"1,234\",5,16A\n"
                           "A3,Shelving,1/5/2019,800,7,\n"
                           "\n";

TEST_F(AssetImport, ReadsQuotedCellsAmountsAndDatesIntoImportedItems)
{
    const QString path = Write(u"assets.csv"_s, kAssets);
    const int groupsBefore = Groups().RowCount();
    InImport = [&](TFmDgDImport& d) {
        Open(d, path);
        // Import stays disabled until some column is matched to Description.
        EXPECT_FALSE(d.bbImport->isEnabled()) << "no description column yet";
        Match(d, {{u"Asset#"_s, u"Asset ID Number"_s},
                  {u"Desc"_s, u"Description"_s},
                  {u"Acquired"_s, u"Date Acquired"_s},
                  {u"Cost"_s, u"Federal Cost"_s},
                  {u"Line"_s, u"FL Tangible Line #"_s}});
        // Five of the six columns are matched, so only Life is left on the left.
        EXPECT_EQ(d.lsImport->count(), 1) << "Life is left";
        ASSERT_TRUE(d.bbImport->isEnabled());
        d.bbImport->click();
    };
    ShowImport();
    ASSERT_EQ(Groups().RowCount(), groupsBefore + 1) << Told.Texts().join(u'\n').toStdString();
    // Four data lines, but the blank one is no asset: 3.
    ASSERT_EQ(Imported().RowCount(), 3) << "a blank line is no asset";
    struct Row {
        const char16_t *id, *description, *date, *cost, *line;
    };
    // Dates come back as mm/dd/yy: "12-31-2019" gives 12/31/19 and "1/5/2019" gives 01/05/19. The
    // cost "1,234.56" is stored as 1235.
    const Row expected[] = {{u"A1", u"Desk, oak", u"12/31/19", u"1235", u"16a"},
                            {u"A2", u"36' monitor", u"12/31/19", u"1234", u""},
                            {u"A3", u"Shelving", u"01/05/19", u"800", u""}};
    for (int a = 0; a < 3; ++a) {
        const Row& r = expected[a];
        EXPECT_EQ(Cell(a, u"AssetID"_s), QString::fromUtf16(r.id));
        EXPECT_EQ(Cell(a, u"Description"_s), QString::fromUtf16(r.description));
        EXPECT_EQ(Cell(a, u"DateAcq"_s), QString::fromUtf16(r.date)) << a;
        EXPECT_EQ(BookCell(a, u"F"_s, u"Cost"_s), QString::fromUtf16(r.cost)) << a;
        EXPECT_EQ(Cell(a, u"TangLine"_s), QString::fromUtf16(r.line)) << a;
    }

    // The matching was stored: Asset# first, Desc second, Cost sixteenth of 57.
    const QStringList mapping = Ini().value(u"Depreciation/Format1"_s).toString().split(u'~');
    // One entry for each of the 57 fields. Federal Cost is the 16th, index 15, and holds "Cost".
    ASSERT_EQ(mapping.size(), 57);
    EXPECT_EQ(mapping[0], u"Asset#"_s);
    EXPECT_EQ(mapping[1], u"Desc"_s);
    EXPECT_EQ(mapping[15], u"Cost"_s);

    // Again: the stored format is chosen by itself, and the assets join the same group.
    InImport = [&](TFmDgDImport& d) {
        Open(d, path);
        // The stored format is chosen because this file's header holds every column it uses.
        EXPECT_EQ(d.cmFormat->currentText(), u"Format1"_s);
        EXPECT_EQ(d.lsImport->count(), 1);
        d.bbImport->click();
    };
    ShowImport();
    EXPECT_EQ(Groups().RowCount(), groupsBefore + 1);
    // Three more rows land in the same group: 3 + 3.
    EXPECT_EQ(Imported().RowCount(), 6);
    EXPECT_FALSE(Ini().contains(u"Depreciation/Format2"_s)) << "the same matching makes no new format";
}

TEST_F(AssetImport, TheFieldsReadAsTheirHeadingsOnTheAssetScreens)
{
    // A file's earlier depreciation is matched to the field the preparer
    // knows by that name, and lands in the book's prior depreciation.
    const QString path = Write(u"prior.csv"_s, "Desc,Cost,Taken\nDesk,1000,400\n");
    InImport = [&](TFmDgDImport& d) {
        Open(d, path);
        for (int row = 0; row < d.lsMatch->count(); ++row)
            EXPECT_FALSE(d.lsMatch->item(row)->text().contains(u"Zaz"_s)) << d.lsMatch->item(row)->text().toStdString();
        Match(d, {{u"Desc"_s, u"Description"_s},
                  {u"Cost"_s, u"Federal Cost"_s},
                  {u"Taken"_s, u"Federal Prior Depreciation"_s}});
        ASSERT_TRUE(d.bbImport->isEnabled());
        d.bbImport->click();
    };
    ShowImport();
    ASSERT_GE(ImportedGroup(), 0) << Told.Texts().join(u'\n').toStdString();
    EXPECT_EQ(BookCell(0, u"F"_s, u"Prior"_s), u"400"_s);
}

TEST_F(AssetImport, ABadRowImportsNothingAndNamesLineAndColumn)
{
    const QString path = Write(u"bad.csv"_s,
                               "Desc,Cost,Acquired,Months\n"
                               "Desk,100,01/02/2020,60\n"
                               "Chair,12x.50,02/30/2020,60\n"
                               "\"Shelf\nunit\",5,06/01/1915,5.5\n"
                               "Cart,7,13/01/2020,abc\n");
    const int groupsBefore = Groups().RowCount();
    bool stayedOpen = false;
    InImport = [&](TFmDgDImport& d) {
        Open(d, path);
        Match(d, {{u"Desc"_s, u"Description"_s},
                  {u"Cost"_s, u"AMT Cost"_s},
                  {u"Acquired"_s, u"Date Acquired"_s},
                  {u"Months"_s, u"AMT Life"_s}});
        // "M" makes the Months column read as months, so "5.5" is refused as no whole count of
        // months.
        fmtMgr->ChangeSetup({}, {}, QString(), u"M"_s);
        d.bbImport->click();
        // A refused import leaves the dialog open for another try.
        stayedOpen = d.isVisible();
    };
    ShowImport();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Groups().RowCount(), groupsBefore) << "nothing imported";
    EXPECT_EQ(ImportedGroup(), -1);
    // Every error of every row comes in one message.
    ASSERT_EQ(Told.Messages.size(), 1u);
    const QString text = Told.Messages[0].Text;
    for (const QString& part : {u"Nothing was imported"_s, u"Line 3, column \"Cost\": \"12x.50\" is not an amount"_s,
                                u"Line 3, column \"Acquired\": \"02/30/2020\" is not a date"_s,
                                u"Line 4, column \"Acquired\": the year of \"06/01/1915\" would be read as 2015"_s,
                                u"Line 4, column \"Months\": \"5.5\" is not a recovery period in months"_s,
                                u"Line 6, column \"Acquired\""_s, u"Line 6, column \"Months\""_s})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\nin\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u"Line 2"_s));
    EXPECT_FALSE(Ini().contains(u"Depreciation/Format1"_s)) << "a refused import stores no format";
}

// A row that stops before a column the format reads (the file's last one,
// cut off, or one in the middle), and a file without a single asset: nothing
// is imported, no group is added, and the preparer is told which line or
// that the file holds no asset.
TEST_F(AssetImport, AShortRowOrAFileWithoutAssetsImportsNothingAndSaysWhy)
{
    struct TCase {
        const char* what;
        QByteArray file;
        // A null QByteArray ({}) leaves the file unchanged, while "" is a non-null empty array
        // that empties it just before Import is pressed.
        QByteArray fileAtImport;  // the file as it is when Import is pressed, when it changed
        QString says;
    };
    const QString path = Dir.filePath(u"assets.csv"_s);
    const TCase cases[] = {
        {"the last row cut short", "Desc,Cost,Life\nDesk,100,7\nChair,50", {},
         u"Nothing was imported. Correct these entries in the file and import again:\n"
         u"Line 3: the row ends after 2 of the file's 3 columns, before column \"Life\""_s},
        {"a short row in the middle", "Desc,Cost,Life\nDesk,100,7\nChair\nShelf,20,7\n", {},
         u"Nothing was imported. Correct these entries in the file and import again:\n"
         u"Line 3: the row ends after 1 of the file's 3 columns, before column \"Cost\""_s},
        {"the headings alone", "Desc,Cost,Life\n", {},
         u"Nothing was imported: the file %1 holds no asset, only the row of column headings."_s.arg(
             QDir::toNativeSeparators(path))},
        {"a file emptied after matching", "Desc,Cost,Life\nDesk,100,7\n", "",
         u"Nothing was imported: the file %1 is empty."_s.arg(QDir::toNativeSeparators(path))},
    };
    const int groupsBefore = Groups().RowCount();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Write(u"assets.csv"_s, c.file);
        Told.Messages.clear();
        bool stayedOpen = false;
        InImport = [&](TFmDgDImport& d) {
            Open(d, path);
            // The guard skips matching when a format chosen on opening has already matched every
            // column.
            if (d.lsImport->count() > 0)
                Match(d, {{u"Desc"_s, u"Description"_s}, {u"Cost"_s, u"Federal Cost"_s}, {u"Life"_s, u"Federal Life"_s}});
            fmtMgr->ChangeSetup({}, {}, QString(), u"Y"_s);
            if (!c.fileAtImport.isNull())
                Write(u"assets.csv"_s, c.fileAtImport);
            // Import is enabled on the strength of the matching alone; the rows are only checked
            // when it is clicked.
            ASSERT_TRUE(d.bbImport->isEnabled());
            d.bbImport->click();
            stayedOpen = d.isVisible();
        };
        ShowImport();
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(Groups().RowCount(), groupsBefore) << "nothing imported";
        EXPECT_EQ(Told.Texts(), QStringList{c.says});
        // Any group left by a failed case is deleted, so the next case starts from the same
        // register.
        if (const int imported = ImportedGroup(); imported >= 0) {
            ADD_FAILURE() << Imported().RowCount() << " assets imported";
            Groups().DeleteRecord(imported);
        }
    }
}

// A row with more cells than the file has headings cannot be read: a comma
// inside a value not in quotes splits it and shifts every value after it.
// Nothing is imported and the line is named. Rows whose every cell is
// empty (spreadsheets end a sheet with them) are no assets, as blank lines
// are not, and leave the lines of the others as the file numbers them.
TEST_F(AssetImport, ARowWithCellsPastTheHeadingsImportsNothingAndRowsOfEmptyCellsAreSkipped)
{
    const QString refused = u"Nothing was imported. Correct these entries in the file and import again:\n"_s;
    // %1 is the line, %2 the row's cell count.
    const QString tooMany = u"Line %1: the row has %2 cells, more than the file's 3 columns; a value holding a "
                            u"comma must be in double quotes"_s;
    const QString endComma = u"Line %1: the row has %2 cells, more than the file's 3 columns; it ends in a comma "
                             u"after its last value, which must be removed (and a value holding a comma must be in "
                             u"double quotes)"_s;
    struct TCase {
        const char* what;
        QByteArray file;
        QString says;  // empty: imported
        QStringList descriptions;
        QStringList costs;
    };
    const TCase cases[] = {
        {"a cost of 25,000 not in quotes", "Desc,Cost,Life\nDesk,100,7\nTruck,25,000,5\n",
         refused + tooMany.arg(3).arg(4), {}, {}},
        {"the same in the last column", "Desc,Life,Cost\nTruck,5,25,000\n", refused + tooMany.arg(2).arg(4), {}, {}},
        {"a description with a comma not in quotes", "Desc,Cost,Life\nTruck, blue,25000,5\nDesk,100,7\n",
         refused + tooMany.arg(2).arg(4), {}, {}},
        {"a comma at the line's end", "Desc,Cost,Life\nDesk,100,7,\n", refused + endComma.arg(2).arg(4), {}, {}},
        {"two commas at the line's end", "Desc,Cost,Life\nDesk,100,7, ,\n", refused + endComma.arg(2).arg(5), {}, {}},
        {"the same in quotes", "Desc,Cost,Life\n\"Truck, blue\",\"25,000\",5\n", {}, {u"Truck, blue"_s},
         {u"25000"_s}},
        {"rows of empty cells at the end and between",
         "Desc,Cost,Life\nDesk,100,7\n,,\n\"\",,\nChair,50,7\n,,\n,,,,\n", {}, {u"Desk"_s, u"Chair"_s},
         {u"100"_s, u"50"_s}},
        {"a bad row after rows of empty cells", "Desc,Cost,Life\n,,\n,,\nDesk,1x0,7\n",
         refused + u"Line 4, column \"Cost\": \"1x0\" is not an amount"_s, {}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Write(u"assets.csv"_s, c.file);
        Told.Messages.clear();
        InImport = [&](TFmDgDImport& d) {
            Open(d, path);
            // Matched once; the format stored by an import is chosen again.
            if (d.lsImport->count() > 0)
                Match(d, {{u"Desc"_s, u"Description"_s}, {u"Cost"_s, u"Federal Cost"_s}, {u"Life"_s, u"Federal Life"_s}});
            fmtMgr->ChangeSetup({}, {}, QString(), u"Y"_s);
            d.bbImport->click();
        };
        ShowImport();
        const int imported = ImportedGroup();
        QStringList descriptions, costs;
        for (int a = 0; imported >= 0 && a < Imported().RowCount(); ++a) {
            descriptions << Cell(a, u"Description"_s);
            costs << BookCell(a, u"F"_s, u"Cost"_s);
        }
        if (c.says.isEmpty()) {
            EXPECT_EQ(Told.Texts(), QStringList{});
        } else {
            EXPECT_EQ(Told.Texts().size(), 1);
            // Only the start is compared, so any text the message adds after it is not checked.
            EXPECT_TRUE(Told.Texts().value(0).startsWith(c.says)) << Told.Texts().value(0).toStdString();
        }
        EXPECT_EQ(descriptions, c.descriptions);
        EXPECT_EQ(costs, c.costs);
        // Deleted so that each case's assets are counted in a group of their own.
        if (imported >= 0)
            Groups().DeleteRecord(imported);
    }
}

// Values the register would take but compute nothing sound from: each is
// refused with its line and column, as a bad date is, and the file imports
// nothing. The limits are those of the asset screens and the engine.
TEST_F(AssetImport, ValuesOutsideTheAssetsLimitsImportNothingAndNameLineAndColumn)
{
    struct Case {
        const char* what;
        const char16_t* column;
        const char16_t* value;
        const char16_t* told;
        // Y unless a case gives another recovery period format.
        const char16_t* lifeFormat = u"Y";
    };
    const Case cases[] = {
        {"17 digits", u"Cost", u"12345678901234567", u"\"12345678901234567\" has more than 15 digits"},
        {"16 digits with cents", u"Cost", u"1234567890123456.00", u"has more than 15 digits"},
        {"an exponent", u"Cost", u"1.5e30", u"\"1.5e30\" is not an amount"},
        {"negative cost", u"Cost", u"-500", u"a cost of -500 is below zero"},
        {"negative cost with cents", u"Cost", u"-0.75", u"a cost of -0.75 is below zero"},
        {"life inf", u"Life", u"inf", u"\"inf\" is not a recovery period in years"},
        {"life nan", u"Life", u"nan", u"\"nan\" is not a recovery period in years"},
        {"life -7", u"Life", u"-7", u"\"-7\" is not a recovery period from 1 to 60 years"},
        {"life 0", u"Life", u"0", u"\"0\" is not a recovery period from 1 to 60 years"},
        {"life 100000", u"Life", u"100000", u"\"100000\" is not a recovery period from 1 to 60 years"},
        {"life 61", u"Life", u"61", u"\"61\" is not a recovery period from 1 to 60 years"},
        {"no months", u"Life", u"0", u"\"0\" is not a recovery period from 1 to 60 years", u"M"},
        {"negative months", u"Life", u"-12", u"\"-12\" is not a recovery period from 1 to 60 years", u"M"},
        {"61 years in months", u"Life", u"732", u"\"732\" is not a recovery period from 1 to 60 years", u"M"},
        {"no years nor months", u"Life", u"0000", u"\"0000\" is not a recovery period from 1 to 60 years", u"YMM"},
        {"negative YMM", u"Life", u"-7", u"\"-7\" is not a recovery period from 1 to 60 years", u"YMM"},
        {"1000 years", u"Life", u"100000", u"\"100000\" is not a recovery period from 1 to 60 years", u"YMM"},
        {"business use 150", u"Bus", u"150", u"Business use must be a percentage from 0 to 100: \"150\""},
        {"business use abc", u"Bus", u"abc", u"Business use must be a percentage from 0 to 100: \"abc\""},
        {"business use -5", u"Bus", u"-5", u"Business use must be a percentage from 0 to 100: \"-5\""},
        {"prior above cost", u"Prior", u"1500", u"prior depreciation of 1500 is more than the cost of 1000"},
        {"Section 179 above cost", u"S179", u"1001", u"Section 179 of 1001 is more than the cost of 1000"},
        {"negative prior", u"Prior", u"-400", u"Line 3, column \"Prior\": a prior depreciation of -400 is below zero"},
        {"negative Section 179", u"S179", u"-1", u"Line 3, column \"S179\": a Section 179 of -1 is below zero"},
        {"negative Section 179 with cents", u"S179", u"-600.50", u"a Section 179 of -600.50 is below zero"},
        {"sold before bought", u"Sold", u"01/01/2020", u"the sale on \"01/01/2020\" comes before the asset was acquired"},
    };
    const QStringList columns = {u"Desc"_s, u"Cost"_s, u"Life"_s, u"Bus"_s, u"Prior"_s, u"S179"_s, u"Acquired"_s, u"Sold"_s};
    // Every value at or inside its limit: a 60-year life, 100 percent business use, a sale on the
    // day of purchase.
    const QStringList good = {u"Desk"_s, u"1000"_s, u"60"_s, u"100"_s, u"400"_s, u"600"_s, u"01/02/2020"_s, u"01/02/2020"_s};
    const auto file = [&](const QString& column, const QString& value) {
        QStringList bad = good;
        bad[columns.indexOf(column)] = value;
        return (columns.join(u',') + u'\n' + good.join(u',') + u'\n' + bad.join(u',') + u'\n').toUtf8();
    };
    const auto import = [&](const QString& path, const QString& lifeFormat) {
        // InImport refers to path and lifeFormat by reference; this is valid because ShowImport
        // runs the hook before import returns.
        InImport = [&](TFmDgDImport& d) {
            Open(d, path);
            if (d.lsImport->count() > 0)
                Match(d, {{u"Desc"_s, u"Description"_s},
                          {u"Cost"_s, u"Federal Cost"_s},
                          {u"Life"_s, u"Federal Life"_s},
                          {u"Bus"_s, u"Percent Business Use"_s},
                          {u"Prior"_s, u"Federal Prior Depreciation"_s},
                          {u"S179"_s, u"Federal Sec 179"_s},
                          {u"Acquired"_s, u"Date Acquired"_s},
                          {u"Sold"_s, u"Date Sold"_s}});
            fmtMgr->ChangeSetup({}, {}, QString(), lifeFormat);
            d.bbImport->click();
        };
        ShowImport();
    };

    // The values at their limits import, every one of them.
    import(Write(u"limits.csv"_s, file(u"S179"_s, u"1000"_s)), u"Y"_s);
    ASSERT_GE(ImportedGroup(), 0) << Told.Texts().join(u'\n').toStdString();
    ASSERT_EQ(Imported().RowCount(), 2);
    EXPECT_EQ(BookCell(1, u"F"_s, u"Life"_s), u"60"_s);
    EXPECT_EQ(BookCell(1, u"F"_s, u"Sec179"_s), u"1000"_s);
    EXPECT_EQ(Cell(1, u"PercentBusOvr"_s), u"100"_s);

    for (const Case& c : cases) {
        const QString column = QString::fromUtf16(c.column);
        Told.Messages.clear();
        import(Write(u"bad.csv"_s, file(column, QString::fromUtf16(c.value))), QString::fromUtf16(c.lifeFormat));
        // The limits import's group stays at 2 rows, so an import that gets through would show as
        // more.
        EXPECT_EQ(Imported().RowCount(), 2) << c.what << ": something was imported";
        ASSERT_EQ(Told.Messages.size(), 1u) << c.what;
        const QString text = Told.Messages[0].Text;
        const QString expected = u"Line 3, column \"%1\": "_s.arg(column);
        EXPECT_TRUE(text.startsWith(u"Nothing was imported"_s)) << c.what;
        EXPECT_TRUE(text.contains(expected)) << c.what << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.told))) << c.what << "\n" << text.toStdString();
        EXPECT_EQ(text.count(u"Line "_s), 1) << c.what << ": only the bad value is named\n" << text.toStdString();
    }
}

TEST_F(AssetImport, LivesAreReadInTheFormatTheFileWritesThem)
{
    struct Case {
        const char16_t* format;
        const char16_t* value;
        const char16_t* life;
    };
    // Format, cell and the federal life the register shows. For example, YMM "0506" gives 6, M
    // "66" gives 6, and an empty cell stays empty.
    const Case cases[] = {{u"Y", u"27.5", u"27.5"}, {u"Y", u"7", u"7"},     {u"YMM", u"0506", u"6"},
                          {u"YMM", u"2706", u"27"},  {u"YMM", u"0011", u"1"},
                          {u"M", u"66", u"6"},       {u"M", u"3", u"1"},      {u"M", u"", u""}};
    // All cases add to the one group, so the asset under test is the row at the case's index.
    int asset = 0;
    for (const Case& c : cases) {
        const QString path = Write(u"lives.csv"_s, "Desc,Life\nThing," + QString::fromUtf16(c.value).toUtf8() + "\n");
        InImport = [&](TFmDgDImport& d) {
            Open(d, path);
            // Only the first case matches by hand; later ones reuse the format that the first
            // import stored.
            if (d.lsImport->count() > 0) {
                Match(d, u"Desc"_s, u"Description"_s);
                Match(d, u"Life"_s, u"Federal Life"_s);
            }
            fmtMgr->ChangeSetup({}, {}, QString(), QString::fromUtf16(c.format));
            d.bbImport->click();
        };
        ShowImport();
        ASSERT_EQ(Imported().RowCount(), asset + 1) << Told.Texts().join(u'\n').toStdString();
        EXPECT_EQ(BookCell(asset, u"F"_s, u"Life"_s), QString::fromUtf16(c.life))
            << QString::fromUtf16(c.format).toStdString() << " " << QString::fromUtf16(c.value).toStdString();
        ++asset;
    }
}

TEST_F(AssetImport, SetupMatchesTypesAndMethodsToTheEnginesLetters)
{
    const QString path = Write(u"methods.csv"_s,
                               "Desc,Kind,FedMeth,StateMeth\n"
                               "Press,Truck,DB150,DB125\n"
                               "Lathe,Equip,DB125,DB150\n"
                               "Bench,Equip,SL,\n");
    InSetup = [](TFmDgDImport2& s) {
        EXPECT_EQ(s.lsAssetType->count(), 2);
        // FedMeth and StateMeth give DB150, DB125 and SL, and Bench's empty StateMeth adds one
        // empty value.
        EXPECT_EQ(s.lsMethod->count(), 4) << "DB150, DB125, SL and the empty value, each once";
        Select(s.lsAssetType, u"Truck"_s);
        Select(s.lsAssetTypeValue, u"Truck or Van"_s, 1);
        s.btAssetTypeLtoR->click();
        Select(s.lsAssetType, u"Equip"_s);
        Select(s.lsAssetTypeValue, u"Personal Property"_s, 1);
        s.btAssetTypeLtoR->click();
        for (const auto& [value, method] : {std::pair{u"DB150"_s, u"150% DB"_s}, std::pair{u"DB125"_s, u"125% DB"_s},
                                            std::pair{u"SL"_s, u"Straight Line"_s}}) {
            Select(s.lsMethod, value);
            Select(s.lsMethodValue, method, 1);
            s.btMethodLtoR->click();
        }
        s.edLife->clear();
        // The validator upper-cases each keystroke.
        QTest::keyClicks(s.edLife, u"ym"_s);
        EXPECT_EQ(s.edLife->text(), u"YM"_s);
        s.rbAddress->setChecked(true);
    };
    InImport = [&](TFmDgDImport& d) {
        Open(d, path);
        Match(d, {{u"Desc"_s, u"Description"_s},
                  {u"Kind"_s, u"Asset Type"_s},
                  {u"FedMeth"_s, u"Federal Method"_s},
                  {u"StateMeth"_s, u"State Method"_s}});
        // Setup opens modally and runs InSetup. Its widgets are read into fmtMgr when it closes,
        // and "YM" leaves the life format as Y.
        d.bbSetup->click();
        EXPECT_EQ(fmtMgr->LifeFormat, u"Y"_s) << "YM is no life format";
        EXPECT_EQ(fmtMgr->MatchTangLoc, u"Address"_s);
        d.bbImport->click();
    };
    ShowImport();
    ASSERT_EQ(ImportedGroup() >= 0 ? Imported().RowCount() : 0, 3) << Told.Texts().join(u'\n').toStdString();
    // Truck was matched to Truck or Van and Equip to Personal Property.
    EXPECT_EQ(Cell(0, u"AssetType"_s), u"T"_s);
    EXPECT_EQ(Cell(1, u"AssetType"_s), u"P"_s);
    // 5 is 150 % declining balance and B 125 %, as the engine computes them.
    EXPECT_EQ(BookCell(0, u"F"_s, u"Method"_s), u"5"_s);
    EXPECT_EQ(BookCell(0, u"S"_s, u"Method"_s), u"B"_s);
    EXPECT_EQ(BookCell(1, u"F"_s, u"Method"_s), u"B"_s);
    EXPECT_EQ(BookCell(2, u"F"_s, u"Method"_s), u"S"_s);
    // Bench's empty state method still makes the S book row, with an empty method cell.
    EXPECT_EQ(BookCell(2, u"S"_s, u"Method"_s), u""_s) << "an empty value makes the book row, no method";

    QSettings ini = Ini();
    // Ten method entries, indexes 6 to 8 filled; eleven type entries, Equip at 0 and Truck at 4.
    EXPECT_EQ(ini.value(u"ZazFormat/Format1Meth"_s).toString(), u"~~~~~~DB150~DB125~SL~"_s);
    EXPECT_EQ(ini.value(u"ZazFormat/Format1Type"_s).toString(), u"Equip~~~~Truck~~~~~~"_s);
    EXPECT_EQ(ini.value(u"ZazFormat/Format1Life"_s).toString(), u"Y"_s);

    // The next opening shows the stored matchings and leaves them out of the lists of values.
    InSetup = [](TFmDgDImport2& s) {
        // GetField takes the row and then the field: row 0 is Personal Property and row 4 Truck or
        // Van.
        EXPECT_EQ(s.lsAssetTypeValue->GetField(0, 0), u"Equip"_s);
        EXPECT_EQ(s.lsAssetTypeValue->GetField(4, 0), u"Truck"_s);
        EXPECT_EQ(s.lsAssetType->count(), 0);
        EXPECT_EQ(s.lsMethodValue->GetField(6, 0), u"DB150"_s);
        // The empty value stays on the left because an empty matching takes nothing off.
        EXPECT_EQ(s.lsMethod->count(), 1) << "only the empty value is left";
        EXPECT_TRUE(s.rbAddress->isChecked());
    };
    InImport = [&](TFmDgDImport& d) {
        Open(d, path);
        d.bbSetup->click();
    };
    ShowImport();
}

TEST_F(AssetImport, ATypeOrMethodSetupDidNotMatchImportsNothingAndNamesTheLine)
{
    const QString path = Write(u"unmatched.csv"_s,
                               "Desc,Kind,FedMeth\n"
                               "Press,Truck,DB150\n"
                               "Bench,,\n"
                               "Lathe,Equip,SL\n");
    const auto importWith = [&](std::function<void(TFmDgDImport&)> setup) {
        // setup is copied into the hook, so each call of importWith brings its own.
        InImport = [&, setup](TFmDgDImport& d) {
            Open(d, path);
            Match(d, {{u"Desc"_s, u"Description"_s}, {u"Kind"_s, u"Asset Type"_s}, {u"FedMeth"_s, u"Federal Method"_s}});
            setup(d);
            d.bbImport->click();
        };
        Told.Messages.clear();
        ShowImport();
    };

    // Without Setup no value is matched: every typed one is named.
    importWith([](TFmDgDImport&) {});
    EXPECT_EQ(ImportedGroup(), -1) << "nothing imported";
    ASSERT_EQ(Told.Messages.size(), 1u);
    QString text = Told.Messages[0].Text;
    for (const QString& part : {u"Nothing was imported"_s,
                                u"Line 2, column \"Kind\": \"Truck\" is matched to no asset type; match it in Setup"_s,
                                u"Line 2, column \"FedMeth\": \"DB150\" is matched to no depreciation method"_s,
                                u"Line 4, column \"Kind\": \"Equip\""_s, u"Line 4, column \"FedMeth\": \"SL\""_s})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\nin\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u"Line 3"_s)) << "an empty type or method is no entry to match";

    // A setup that matched some values still names the others.
    importWith([](TFmDgDImport&) {
        // Nine method entries, index 8 (Straight Line) set to SL; types match Equip at 0 and Truck
        // at 4.
        QStringList methods(9);
        methods[8] = u"SL"_s;
        fmtMgr->ChangeSetup({u"Equip"_s, QString(), QString(), QString(), u"Truck"_s}, methods, QString(), u"Y"_s);
    });
    EXPECT_EQ(ImportedGroup(), -1);
    ASSERT_EQ(Told.Messages.size(), 1u);
    text = Told.Messages[0].Text;
    EXPECT_TRUE(text.contains(u"Line 2, column \"FedMeth\": \"DB150\""_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Kind"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Line 4"_s)) << text.toStdString();

    // Everything matched: all three come in with their letters.
    importWith([](TFmDgDImport&) {
        QStringList methods(9);
        // Index 6, 150% DB, now takes DB150 as well.
        methods[6] = u"DB150"_s;
        methods[8] = u"SL"_s;
        fmtMgr->ChangeSetup({u"Equip"_s, QString(), QString(), QString(), u"Truck"_s}, methods, QString(), u"Y"_s);
    });
    ASSERT_GE(ImportedGroup(), 0) << Told.Texts().join(u'\n').toStdString();
    ASSERT_EQ(Imported().RowCount(), 3);
    EXPECT_EQ(Cell(0, u"AssetType"_s), u"T"_s);
    EXPECT_EQ(BookCell(0, u"F"_s, u"Method"_s), u"5"_s);
    // Bench's empty type imports as an empty asset type.
    EXPECT_EQ(Cell(1, u"AssetType"_s), u""_s);
    EXPECT_EQ(BookCell(2, u"F"_s, u"Method"_s), u"S"_s);
}

TEST_F(AssetImport, EachChangedMatchingIsSavedAsANewFormatAndOfferedWhereItFits)
{
    const QString wide = Write(u"wide.csv"_s, "ID,Desc,Cost\n1,Desk,100\n");
    const QString narrow = Write(u"narrow.csv"_s, "ID,Desc\n1,Desk\n");
    // Each Setup asks twice to go on without asset-type and method columns.
    Told.Answers = {mrOk, mrOk, mrOk, mrOk, mrOk, mrOk};
    InImport = [&](TFmDgDImport& d) {
        Open(d, wide);
        Match(d, u"Desc"_s, u"Description"_s);
        // Each Setup click with a changed matching stores a new format. Format1 holds only Desc,
        // so its Asset ID entry is empty and it begins "~Desc~".
        d.bbSetup->click();
        Match(d, u"ID"_s, u"Asset ID Number"_s);
        d.bbSetup->click();
        Match(d, u"Cost"_s, u"Federal Cost"_s);
        d.bbSetup->click();
    };
    ShowImport();
    QSettings ini = Ini();
    ini.beginGroup(u"Depreciation"_s);
    EXPECT_EQ(ini.childKeys(), (QStringList{u"Format1"_s, u"Format2"_s, u"Format3"_s}));
    EXPECT_TRUE(ini.value(u"Format1"_s).toString().startsWith(u"~Desc~"_s));
    EXPECT_TRUE(ini.value(u"Format2"_s).toString().startsWith(u"ID~Desc~"_s));
    EXPECT_TRUE(ini.value(u"Format3"_s).toString().contains(u"Cost"_s));

    // A file without the Cost column is offered the first two only; deleting one leaves the other.
    InImport = [&](TFmDgDImport& d) {
        Open(d, narrow);
        // narrow.csv has no Cost column, so Format3 is not offered.
        ASSERT_EQ(d.cmFormat->count(), 2);
        EXPECT_EQ(d.cmFormat->itemText(0), u"Format1"_s);
        EXPECT_EQ(d.cmFormat->itemText(1), u"Format2"_s);
        d.cmFormat->setCurrentIndex(1);
        d.cmFormatClick();
        EXPECT_EQ(d.lsImport->count(), 0) << "both columns matched by Format2";
        // Deleting removes the format's Depreciation and ZazFormat entries. The combo falls back
        // to Format1, which leaves ID unmatched.
        d.mnDeleteFormatClick();
        EXPECT_EQ(d.cmFormat->currentText(), u"Format1"_s);
        EXPECT_EQ(d.lsImport->count(), 1);
    };
    ShowImport();
    QSettings after = Ini();
    EXPECT_TRUE(after.contains(u"Depreciation/Format1"_s) && after.contains(u"ZazFormat/Format1Type"_s));
    EXPECT_FALSE(after.contains(u"Depreciation/Format2"_s) || after.contains(u"ZazFormat/Format2Meth"_s));
}

TEST_F(AssetImport, MatchingTellsThePreparerWhatIsMissing)
{
    const QString path = Write(u"two.csv"_s, "ID,Desc\n1,Desk\n");
    InImport = [&](TFmDgDImport& d) {
        Open(d, path);
        // Nothing is selected on the left, which gives the first message.
        d.lsImport->clearSelection();
        d.BtLeftToRight->click();
        Select(d.lsImport, u"ID"_s);
        // ID is selected but no row on the right, which gives the second.
        d.lsMatch->clearSelection();
        d.BtLeftToRight->click();
        Match(d, u"ID"_s, u"Description"_s);
        // Description already holds ID, so Desc is refused with the third message.
        Match(d, u"Desc"_s, u"Description"_s);
        EXPECT_EQ(d.lsImport->count(), 1) << "Desc stays unmatched";
        Select(d.lsMatch, u"Description"_s, 1);
        // Moving Description back returns ID to the left; with no Description column, Import is
        // disabled.
        d.BtRightToLeft->click();
        EXPECT_EQ(d.lsImport->count(), 2);
        EXPECT_FALSE(d.bbImport->isEnabled());
        // A file that does not exist gives the fourth message, "Could not find file".
        d.edSourceFile->setText(Dir.filePath(u"gone.csv"_s));
        d.edSourceFileExit();
    };
    ShowImport();
    const QStringList texts = Told.Texts();
    ASSERT_EQ(texts.size(), 4) << texts.join(u'\n').toStdString();
    EXPECT_TRUE(texts[0].startsWith(u"You must select an item in the Columns/Field list"_s));
    EXPECT_TRUE(texts[1].startsWith(u"You must select an item in the list on the right in order to match"_s));
    EXPECT_EQ(texts[2], u"You must put the new column into an empty field.  The field on the right is already defined as ID"_s);
    EXPECT_EQ(texts[3], u"Could not find file"_s);
}

}  // namespace
