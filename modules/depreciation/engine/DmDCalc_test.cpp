/*
 * Google Test cases for the depreciation data module working on a real temporary disk. They check
 * the tree's records and columns, load and save through the client archive, backups chosen by
 * size, the conversions and fix-ups that follow a load, and the 2023 automobile special-allowance
 * flag. Most tests store a register with SaveF, clear the layer, call LoadF, and read cells back.
 * This way every checked value has passed through the archive. TStoredBed adds that store step,
 * and TConvertBed adds a federal fake and a client-type mismatch between the file and the host.
 */
#include "modules/depreciation/engine/DmDCalc.h"

#include "modules/depreciation/engine/DmDCalc_fixture.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clZazCalc.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened reads as empty bytes, so comparing against a missing file fails
// instead of raising.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fails the test when the file cannot be opened or fewer bytes than given are written.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Turns UTF-16 literals into a QStringList so expected name lists can be written inline.
QStringList Strings(std::initializer_list<const char16_t*> texts)
{
    QStringList list;
    for (const char16_t* t : texts)
        list.append(QString::fromUtf16(t));
    return list;
}

// The bed with a register stored in its archive and the module emptied, as
// the data module stands before a client is opened.
struct TStoredBed : TDClcTestBed {
    explicit TStoredBed(int taxYear = 2024, QChar type = u'C') : TDClcTestBed(taxYear, type) {}
    // SaveF with -1 gives the file no time stamp. Clearing the layer afterwards means a following
    // LoadF must bring every value back from the archive.
    void Store()
    {
        Dm.SaveF(DataFile(), -1);
        Dm.CalcLayer->ClearCalcElements();
    }
};

// ------------------------------------------------------------ the tree

TEST(DmDClcTree, StoredRecordsKeepTheirTagsAndFieldOrder)
{
    TDClcTestBed bed;
    struct TRecord {
        const char16_t* Tag;
        QStringList Fields;
    };
    // Only simple headers list fields here. Table records expect an empty list because their
    // children are not gathered below.
    const TRecord expected[] = {
        {u"PROGRAMSETTINGS$",
         Strings({u"ceSLOption", u"ceMidQtrOption", u"ceUseTaxTables", u"ceActReturn", u"ceActSchC", u"ceActSchE",
                  u"ceActSchF", u"ceAct2106", u"ceScreenBook", u"ceScreenGroup", u"ceSpecAllLives", u"ceAct4835",
                  u"ceSpecAllPercent", u"ceStimulusLives", u"ceActSchA", u"ceWhichTang", u"ceLastAssetID",
                  u"ceFixSpecAll2023", u"ceSpecAllElect40"})},
        {u"BOOKSTOKEEP$", Strings({u"ceKeepAMT", u"ceKeepACE", u"ceKeepInt", u"ceKeepState", u"ceKeepOther"})},
        {u"PICKBOOKS$", Strings({u"cePrintReg", u"cePrintAMT", u"cePrintACE", u"cePrintInt", u"cePrintState",
                                 u"cePrintOther", u"ceSavePaper", u"ceTopLine"})},
        {u"SHORTSCRN$", Strings({u"ceFYBegin", u"ceFYEnd", u"ceCurrentShortYearBeginMo",
                                 u"ceNextYearsShortYearEndMo", u"cePriorShortYearBegin", u"cePriorShortYearEnd"})},
        {u"SPECIALOPTIONS$", Strings({u"ceSpecMidQtrMonths"})},
        {u"ASSETS$", {}},
        // The Form 4797 items and sales the assets' links name.
        {u"FORM4797SCH$", {}},
        {u"FORM4797SALEIDS$", {}},
    };
    const std::vector<TCalcHeader*> records = bed.Dm.dfZaz->Records();
    ASSERT_EQ(records.size(), std::size(expected));
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i]->Tag(), QString::fromUtf16(expected[i].Tag));
        QStringList fields;
        for (int f = 0; f < records[i]->ChildCount(); ++f)
            if (records[i]->Kind() == TCalcKind::SimpleHeader)
                fields.append(records[i]->Child(f)->Name());
        EXPECT_EQ(fields, expected[i].Fields) << records[i]->Tag().toStdString();
    }
    // The register's three levels, and the tables that are never stored.
    auto names = [](const TCalcSchedule* table) {
        QStringList list;
        for (const TCalcColumn* c : table->Def().Columns())
            list.append(c->Name());
        return list;
    };
    // Embedded tables exist only per row, so one group row and one asset row are added before the
    // asset and book columns can be read.
    TCalcSchedule& assets = *bed.Dm.soAssetGroups->GetEmbSch(bed.Dm.soAssetGroups->AddRow(), 0);
    TCalcSchedule& books = *assets.GetEmbSch(assets.AddRow(), 0);
    EXPECT_EQ(names(bed.Dm.soAssetGroups).size(), 24);
    EXPECT_EQ(names(bed.Dm.soAssetGroups).last(), u"soAssets"_s);
    EXPECT_EQ(names(&assets).size(), 33);
    EXPECT_EQ(names(&assets).mid(30), Strings({u"Temp", u"CRF4797", u"soAssetBooks"}));
    EXPECT_EQ(names(&books), Strings({u"Book", u"Cost", u"Method", u"Life", u"Prior", u"Sec179", u"ZazClc",
                                      u"ZazOvr", u"Zaz0", u"Accum", u"Salvage", u"Interim", u"Zaz1", u"Zaz2",
                                      u"Zaz3", u"Zaz4", u"Zaz5", u"SpecAllowance"}));
    EXPECT_EQ(names(bed.Dm.soAssetGrid).size(), 57);
    EXPECT_EQ(names(bed.Dm.soAssetDiag), Strings({u"GroupIndex", u"GroupName", u"Book", u"Description",
                                                  u"DateAcq", u"AssetType", u"Method", u"Life", u"Diagnostic"}));
    EXPECT_EQ(names(bed.Dm.soZaz4562Alloc),
              Strings({u"Schedule", u"Description", u"Elected", u"Clc", u"Ovr", u"Alloc", u"SyncIndex"}));
    // soSupport indexes the same tables as the named so4562 pointers, so code may reach a support
    // table either way.
    EXPECT_EQ(bed.Dm.soSupport[spCost], bed.Dm.so4562Cost);
    EXPECT_EQ(bed.Dm.soSupport[spPrior], bed.Dm.so4562Prior);
    EXPECT_EQ(bed.Dm.soSupport[spACRS], bed.Dm.so4562ACRS);
    EXPECT_EQ(names(bed.Dm.so4562Cost).size(), 8);
    EXPECT_EQ(names(bed.Dm.so4562ACRS).size(), 6);
    EXPECT_EQ(names(bed.Dm.so45627Yr).size(), 11);
    EXPECT_EQ(bed.Dm.io45623Yr->Tag(), u"FORM4562SUPPORT$"_s);
    EXPECT_TRUE(bed.Dm.io4562Cost->Tag().isEmpty());
}

TEST(DmDClcTree, TheEnginesContextFindsEverythingByName)
{
    TDClcTestBed bed;
    FillRegister(bed.Dm);
    // A context built over the layer alone must find the same tables the module holds, showing
    // that the engine finds them by name and not through the module's pointers.
    TZazContext ctx(bed.Dm.Host.Zaz, TZazDataLink(*bed.Dm.CalcLayer));
    EXPECT_EQ(ctx.Dm.soAssetGroups, bed.Dm.soAssetGroups);
    EXPECT_EQ(ctx.Dm.soAssetGrid, bed.Dm.soAssetGrid);
    EXPECT_EQ(ctx.Dm.ceOver40PercentInLastQtr, bed.Dm.ceOver40PercentInLastQtr);
    ctx.InitializeClient();
    // Only true because FillRegister sets ceKeepState to "Y".
    EXPECT_TRUE(ctx.CalcOps.BooksToKeep.Contains(biState));
    // A stored figure that is out of date is recomputed in place.
    bed.Dm.soAssetGroups->GetEmbSch(0, 0)->GetEmbSch(1, 0)->GetSchItem(0, u"Zaz0")->SetText(u"1"_s);
    TCurrentAsset asset(ctx);
    EXPECT_GE(RecalcAssetBooks(ctx, 0, 1, {acCurrent, acNext}), 1);
    EXPECT_NE(bed.BookCell(0, 1, 0, u"Zaz0"), u"1"_s);
}

// ------------------------------------------------------------ load and save

TEST(DmDClcFile, RoundTripKeepsEveryRecordGroupAssetAndBook)
{
    TStoredBed bed;
    FillRegister(bed.Dm);
    bed.Dm.CalcLayer->SetClientType(u"C"_s);
    bed.Dm.CalcLayer->SetClientName(u"Acme Supply Inc"_s);
    const QStringList before = DumpDataFile(bed.Dm);
    // Guards against a dump too small to prove anything; FillRegister alone yields far more than
    // 200 lines.
    ASSERT_GT(before.size(), 200);

    bed.Store();
    // Only the data entry is stored: the archive held no earlier file, so the save had nothing to
    // back up.
    EXPECT_EQ(bed.ArchiveEntries(), QStringList{u"ACME24D"_s});
    EXPECT_FALSE(QFileInfo::exists(bed.LooseFile()));
    // The layer was cleared by Store, so the dump differs. The equality after LoadF can only come
    // from the archive.
    EXPECT_NE(DumpDataFile(bed.Dm), before);

    const int stamp = bed.Dm.LoadF(bed.DataFile());
    EXPECT_NE(stamp, -1);
    EXPECT_EQ(DumpDataFile(bed.Dm), before);
    EXPECT_FALSE(bed.Dm.dfZaz->Modified());
    EXPECT_FALSE(QFileInfo::exists(bed.LooseFile()));
    // DataFilename names the loose path even though the file was read in memory and no loose file
    // exists.
    EXPECT_EQ(bed.Dm.DataFilename, bed.LooseFile());
}

TEST(DmDClcFile, TheFileDateGivenToSaveComesBackFromLoad)
{
    TStoredBed bed;
    FillRegister(bed.Dm);
    // Packs a DOS time stamp: years since 1980 from bit 25, month from bit 21, day from bit 16,
    // hour from bit 11 and minute from bit 5, with zero seconds. The value must come back
    // unchanged from LoadF.
    const int stamp = (44 << 25) | (3 << 21) | (15 << 16) | (10 << 11) | (30 << 5);  // 03/15/2024 10:30
    bed.Dm.SaveF(bed.DataFile(), stamp);
    bed.Dm.CalcLayer->ClearCalcElements();
    EXPECT_EQ(bed.Dm.LoadF(bed.DataFile()), stamp);
}

TEST(DmDClcFile, UnZipZazNamesTheYearOfTheFile)
{
    TStoredBed bed;
    FillRegister(bed.Dm);
    bed.Store();
    QString year;
    bed.Dm.UnZipZaz(bed.DataFile(), year);
    EXPECT_EQ(year, u"2024"_s);
    // The extracted loose file must match the archive entry byte for byte.
    EXPECT_EQ(ReadFile(bed.LooseFile()), bed.Entry(u"ACME24D"_s));
}

TEST(DmDClcFile, SaveWithoutChangesStoresNothing)
{
    TStoredBed bed;
    FillRegister(bed.Dm);
    bed.Store();
    bed.Dm.LoadF(bed.DataFile());
    // Both the bytes and the modification time are kept, so an unchanged save is seen to skip
    // writing the archive altogether, not just to rewrite it the same.
    const QByteArray archive = ReadFile(bed.ArchiveFile());
    const QDateTime written = QFileInfo(bed.ArchiveFile()).lastModified();

    bed.Dm.SaveF(bed.DataFile(), -1);
    EXPECT_EQ(ReadFile(bed.ArchiveFile()), archive);
    EXPECT_EQ(QFileInfo(bed.ArchiveFile()).lastModified(), written);
    EXPECT_FALSE(QFileInfo::exists(bed.LooseFile()));

    // One change is stored, and then counts as saved.
    bed.Set(u"ceTopLine", u"Acme Supply Inc - 2024"_s);
    bed.Dm.SaveF(bed.DataFile(), -1);
    EXPECT_NE(ReadFile(bed.ArchiveFile()), archive);
    EXPECT_FALSE(bed.Dm.dfZaz->Modified());
    bed.Dm.CalcLayer->ClearCalcElements();
    bed.Dm.LoadF(bed.DataFile());
    EXPECT_EQ(bed.Get(u"ceTopLine"), u"Acme Supply Inc - 2024"_s);
}

TEST(DmDClcFile, AStoreThatFailsLeavesTheChangesUnsaved)
{
    TDClcTestBed bed;
    FillRegister(bed.Dm);
    // Something that is not an archive stands where the archive belongs.
    QDir().mkpath(bed.ArchiveFile());
    EXPECT_THROW(bed.Dm.SaveF(bed.DataFile(), -1), Exception);
    // Modified stays set after the failure, so the next SaveF tries again instead of treating the
    // changes as stored.
    EXPECT_TRUE(bed.Dm.dfZaz->Modified());
    // The changes wait in memory, not in the clear in the working folder.
    EXPECT_FALSE(QFileInfo::exists(bed.LooseFile()));

    // Once the archive can be written, the next save stores them.
    QDir(bed.ArchiveFile()).removeRecursively();
    bed.Dm.SaveF(bed.DataFile(), -1);
    EXPECT_FALSE(bed.Dm.dfZaz->Modified());
    EXPECT_EQ(bed.ArchiveEntries(), QStringList{u"ACME24D"_s});
}

TEST(DmDClcFile, ANewClientStartsWithTheDefaults)
{
    TDClcTestBed bed(2024, u'P');
    // -1 marks a new client. No archive is created by loading, and no file is left in the working
    // folder.
    EXPECT_EQ(bed.Dm.LoadF(bed.DataFile()), -1);
    EXPECT_FALSE(QFileInfo::exists(bed.ArchiveFile()));
    EXPECT_TRUE(QDir(bed.WorkingFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(bed.Get(u"ceKeepAMT"), u"Y"_s);
    EXPECT_EQ(bed.Get(u"ceSpecAllPercent"), u"50"_s);
    EXPECT_EQ(bed.Get(u"ceStimulusLives"), u"$"_s);
    EXPECT_EQ(bed.Get(u"ceScreenGroup"), u"0"_s);
    // The asset counter starts empty, so the first GetNewAssetID answers 1.
    EXPECT_EQ(bed.Get(u"ceLastAssetID"), QString());
    EXPECT_EQ(bed.Dm.CalcLayer->ClientType(), u"P"_s);
    EXPECT_EQ(bed.Dm.CalcLayer->ClientName(), u"Acme Supply Inc"_s);
    // The defaults are changes: the new client's file is written at the first save.
    EXPECT_TRUE(bed.Dm.dfZaz->Modified());
}

TEST(DmDClcFile, AFileThatCannotBeReadIsRefusedAndLeavesNothingBehind)
{
    // The later-year file is made in its own scope, so that bed is destroyed and the process
    // archive restored before the beds below take over.
    QByteArray fileOf2025;
    {
        TStoredBed laterYear(2025);
        FillRegister(laterYear.Dm);
        laterYear.Dm.SaveF(laterYear.DataFile(), -1);
        fileOf2025 = laterYear.Entry(u"ACME25D"_s);
    }

    struct TCase {
        const char* Name;
        QByteArray Bytes;
    };
    // Three ways to fail: bytes that are not a data file at all, a valid file cut in half, and a
    // whole file of tax year 2025 opened as 2024.
    const TCase cases[] = {
        {"damaged", QByteArray(4000, 'x')},
        {"truncated", fileOf2025.left(fileOf2025.size() / 2)},
        {"of a later tax year", fileOf2025},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TStoredBed bed(2024);
        // The last good file, and its backup from an earlier opening.
        FillRegister(bed.Dm);
        bed.Store();
        // This first load of the good register stores its bytes as "D.bak4", the backup the bad
        // load must not overwrite.
        bed.Dm.LoadF(bed.DataFile());
        const QByteArray backup = bed.Entry(u"D.bak4"_s);
        // Replaces the good data entry with the bad bytes, and the archive's bytes are then kept
        // to prove that a later save writes nothing.
        bed.PutEntry(u"ACME24D"_s, c.Bytes);
        const QByteArray archive = ReadFile(bed.ArchiveFile());

        EXPECT_THROW(bed.Dm.LoadF(bed.DataFile()), EBadDataFile);
        EXPECT_FALSE(QFileInfo::exists(bed.LooseFile()));
        EXPECT_TRUE(QDir(bed.WorkingFolder()).entryList(QDir::Files).isEmpty());
        // The fix-ups did not run, the backup was not replaced by the bad
        // file, and nothing the preparer might save next overwrites it.
        EXPECT_EQ(bed.Get(u"ceSpecAllPercent"), QString());
        EXPECT_EQ(bed.Entry(u"D.bak4"_s), backup);
        EXPECT_FALSE(bed.Dm.dfZaz->Modified());
        bed.Dm.SaveF(bed.DataFile(), -1);
        EXPECT_EQ(ReadFile(bed.ArchiveFile()), archive);
    }
}

TEST(DmDClcFile, NoWorkingFolderIsAClearErrorNotAStrayFile)
{
    TStoredBed bed;
    FillRegister(bed.Dm);
    bed.Store();
    // A blank working folder name; both loading and saving must refuse it with the same message.
    bed.Dm.Host.WorkingFolder = u" "_s;
    // The unary + turns each capture-less lambda into a plain function pointer, so both steps fit
    // one initializer list.
    for (auto step : {+[](TStoredBed& b) { b.Dm.LoadF(b.DataFile()); },
                      +[](TStoredBed& b) {
                          b.Set(u"ceTopLine", u"changed"_s);
                          b.Dm.SaveF(b.DataFile(), -1);
                      }}) {
        try {
            step(bed);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(u"No working folder"_s)) << e.Message().toStdString();
        }
    }
    // Neither the refused load nor the refused save added a backup or changed the entries.
    EXPECT_EQ(bed.ArchiveEntries(), QStringList{u"ACME24D"_s});
}

// ------------------------------------------------------------ backups

TEST(DmDClcBackup, EachSizeHasItsOwnBackup)
{
    struct TCase {
        qint64 Size;
        const char16_t* Entry;  // none: not stored
    };
    // The size classes: over 500000 bytes gives "D.bak", 100001 to 500000 "D.bak2", 50001 to
    // 100000 "D.bak3", 2001 to 50000 "D.bak4", and 2000 or less no backup. Each bound is tried on
    // both sides, for example 100001 gives D.bak2 but 100000 gives D.bak3.
    const TCase cases[] = {
        {500001, u"D.bak"},  {500000, u"D.bak2"}, {100001, u"D.bak2"}, {100000, u"D.bak3"},
        {50001, u"D.bak3"},  {50000, u"D.bak4"},  {2001, u"D.bak4"},   {2000, nullptr},
        {1, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Size);
        TDClcTestBed bed;
        // No load has pointed the archive object at the client's archive, so the bed does it
        // directly before CreateBackupFile is called.
        bed.Zip.SetFilename(bed.ArchiveFile());
        const QString file = bed.Dir.filePath(u"ACME24D"_s);
        QByteArray bytes(c.Size, 'a');
        bytes[0] = 'z';
        WriteFile(file, bytes);
        bed.Dm.CreateBackupFile(file);
        if (c.Entry) {
            EXPECT_EQ(bed.ArchiveEntries(), QStringList{QString::fromUtf16(c.Entry)});
            EXPECT_EQ(bed.Entry(QString::fromUtf16(c.Entry)), bytes);
        } else {
            EXPECT_TRUE(bed.ArchiveEntries().isEmpty());
        }
        EXPECT_TRUE(QDir(bed.WorkingFolder()).entryList(QDir::Files).isEmpty());
        // The backup copies the file and leaves the source in place.
        EXPECT_TRUE(QFileInfo::exists(file));
    }
}

TEST(DmDClcBackup, EachSizeClassKeepsItsOwnLatestBackup)
{
    TDClcTestBed bed;
    bed.Zip.SetFilename(bed.ArchiveFile());
    const QString file = bed.Dir.filePath(u"ACME24D"_s);
    const QByteArray large(600000, 'L');
    const QByteArray shrunk(60000, 's');
    const QByteArray larger(700000, 'M');
    WriteFile(file, large);
    // 600000 bytes go to D.bak and 60000 bytes to D.bak3. The 700000-byte file then replaces only
    // D.bak and leaves D.bak3 alone.
    bed.Dm.CreateBackupFile(file);
    WriteFile(file, shrunk);
    bed.Dm.CreateBackupFile(file);
    EXPECT_EQ(bed.Entry(u"D.bak"_s), large);
    EXPECT_EQ(bed.Entry(u"D.bak3"_s), shrunk);
    WriteFile(file, larger);
    bed.Dm.CreateBackupFile(file);
    EXPECT_EQ(bed.ArchiveEntries(), Strings({u"D.bak", u"D.bak3"}));
    EXPECT_EQ(bed.Entry(u"D.bak"_s), larger);
    EXPECT_EQ(bed.Entry(u"D.bak3"_s), shrunk);
}

TEST(DmDClcBackup, OpeningALargeRegisterBacksItUpAsDBak)
{
    TStoredBed bed;
    // 3000 assets make a stored file larger than 500000 bytes, the largest size class.
    FillLargeRegister(bed.Dm, 3000);
    bed.Store();
    const QByteArray stored = bed.Entry(u"ACME24D"_s);
    ASSERT_GT(stored.size(), 500000);
    EXPECT_EQ(bed.Dm.LoadF(bed.DataFile()) != -1, true);
    EXPECT_EQ(bed.ArchiveEntries(), Strings({u"ACME24D", u"D.bak"}));
    // The backup taken by LoadF holds the bytes read from the archive, identical to the stored
    // entry.
    EXPECT_EQ(bed.Entry(u"D.bak"_s), stored);
    EXPECT_EQ(bed.AssetCount(), 3000);
}

// ------------------------------------------------------------ conversions after loading

TEST(DmDClcLoad, AnEmptyLastAssetIdNumbersEveryAssetInTableOrder)
{
    TStoredBed bed;
    const int g0 = bed.AddGroup({{u"Description"_s, u"Office"_s}});
    const int g1 = bed.AddGroup({{u"Description"_s, u"Empty"_s}});
    const int g2 = bed.AddGroup({{u"Description"_s, u"Shop"_s}});
    // Existing numbers 17 and 3 are given, but the counter is empty, so every asset is renumbered
    // anyway.
    bed.AddAsset(g0, {{u"AssetID"_s, u"17"_s}, {u"Description"_s, u"Desk"_s}});
    bed.AddAsset(g0, {{u"Description"_s, u"Chair"_s}});
    bed.AddAsset(g2, {{u"AssetID"_s, u"3"_s}, {u"Description"_s, u"Lathe"_s}});
    bed.AddAsset(g2, {{u"Description"_s, u"Press"_s}});
    bed.AddAsset(g2, {{u"Description"_s, u"Drill"_s}});
    bed.Store();

    bed.Dm.LoadF(bed.DataFile());
    const QStringList ids = {bed.AssetCell(g0, 0, u"AssetID"), bed.AssetCell(g0, 1, u"AssetID"),
                             bed.AssetCell(g2, 0, u"AssetID"), bed.AssetCell(g2, 1, u"AssetID"),
                             bed.AssetCell(g2, 2, u"AssetID")};
    // Numbering runs group by group and row by row, with the empty group adding nothing. The five
    // assets become 1 to 5 and the counter is set to 5.
    EXPECT_EQ(ids, Strings({u"1", u"2", u"3", u"4", u"5"}));
    EXPECT_EQ(bed.Dm.soAssetGroups->GetEmbSch(g1, 0)->RowCount(), 0);
    EXPECT_EQ(bed.Get(u"ceLastAssetID"), u"5"_s);
    // Each call adds one to the counter and stores the new value, so two calls give 6 and then 7,
    // leaving "7".
    EXPECT_EQ(bed.Dm.GetNewAssetID(), 6);
    EXPECT_EQ(bed.Dm.GetNewAssetID(), 7);
    EXPECT_EQ(bed.Get(u"ceLastAssetID"), u"7"_s);
}

TEST(DmDClcLoad, AssetNumbersGoOnPastThirtyTwoBits)
{
    struct TCase {
        const char16_t* Last;
        qint64 Next;
    };
    // An empty counter gives 1, and the last two cases step across 2^31 - 1 and 2^32 - 1, so the
    // counter must be held in 64 bits.
    const TCase cases[] = {{u"", 1}, {u"41", 42}, {u"2147483647", 2147483648LL}, {u"4294967295", 4294967296LL}};
    // One bed serves every case, since each case sets the counter before asking for a number.
    TDClcTestBed bed;
    for (const TCase& c : cases) {
        bed.Set(u"ceLastAssetID", QString::fromUtf16(c.Last));
        EXPECT_EQ(bed.Dm.GetNewAssetID(), c.Next);
        EXPECT_EQ(bed.Get(u"ceLastAssetID"), QString::number(c.Next));
    }
}

TEST(DmDClcLoad, OldScreenBookAndGroupCodes)
{
    struct TCase {
        const char16_t* ScreenBook;
        const char16_t* ScreenGroup;
        const char16_t* Book;
        const char16_t* Group;
    };
    // The old numeric book codes 0 to 5 become F, A, C, B, S and O. A letter and an unknown code
    // ("7") are kept as they are, and an empty code stays empty. A group given by its description
    // becomes its row number in FillRegister's order (Vehicles 1, Warehouse 2). An unknown name or
    // an empty group becomes 0.
    const TCase cases[] = {
        {u"0", u"0", u"F", u"0"},        {u"1", u"1", u"A", u"1"},         {u"2", u"", u"C", u"0"},
        {u"3", u"Vehicles", u"B", u"1"}, {u"4", u"Warehouse", u"S", u"2"}, {u"5", u"Boats", u"O", u"0"},
        {u"A", u"2", u"A", u"2"},        {u"", u"1", u"", u"1"},           {u"7", u"1", u"7", u"1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.ScreenBook).toStdString() + "/" +
                     QString::fromUtf16(c.ScreenGroup).toStdString());
        TStoredBed bed;
        FillRegister(bed.Dm);
        bed.Set(u"ceScreenBook", QString::fromUtf16(c.ScreenBook));
        bed.Set(u"ceScreenGroup", QString::fromUtf16(c.ScreenGroup));
        bed.Store();
        bed.Dm.LoadF(bed.DataFile());
        EXPECT_EQ(bed.Get(u"ceScreenBook"), QString::fromUtf16(c.Book));
        EXPECT_EQ(bed.Get(u"ceScreenGroup"), QString::fromUtf16(c.Group));
    }
}

TEST(DmDClcLoad, AFileWithoutClientTypeTakesTheHostsAndLosesItsName)
{
    TStoredBed bed(2024, u'S');
    FillRegister(bed.Dm);
    // A blank type in the file is replaced by the host's type, and the stored name is dropped.
    bed.Dm.CalcLayer->SetClientType(u" "_s);
    bed.Dm.CalcLayer->SetClientName(u"Someone else"_s);
    bed.Store();
    bed.Dm.LoadF(bed.DataFile());
    EXPECT_EQ(bed.Dm.CalcLayer->ClientType(), u"S"_s);
    EXPECT_EQ(bed.Dm.CalcLayer->ClientName(), QString());
}

TEST(DmDClcLoad, KeepAmtIsOnlyTurnedOnForAnEmptyClient)
{
    struct TCase {
        const char* Name;
        const char16_t* KeepState;
        bool Group;
        const char16_t* KeepAMT;
    };
    // AMT is turned on only when no book flag is answered and the register has no group. An
    // answered "N" counts as an answer, the same as "Y".
    const TCase cases[] = {
        {"nothing kept, no group", u"", false, u"Y"},
        {"nothing kept, a group", u"", true, u""},
        {"a book kept, no group", u"Y", false, u""},
        {"a flag answered No", u"N", false, u""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TStoredBed bed;
        bed.Set(u"ceTopLine", u"x"_s);
        bed.Set(u"ceKeepState", QString::fromUtf16(c.KeepState));
        if (c.Group)
            bed.AddGroup({{u"Description"_s, u"Office"_s}});
        bed.Store();
        bed.Dm.LoadF(bed.DataFile());
        EXPECT_EQ(bed.Get(u"ceKeepAMT"), QString::fromUtf16(c.KeepAMT));
    }
}

// A register whose groups and assets name the given Form 4562 schedules.
struct TConvertBed : TStoredBed {
    // The file is stored as fileType. Only after the groups are added is the host switched to
    // hostType, so the following LoadF sees the two types differ.
    TConvertBed(QChar fileType, QChar hostType) : TStoredBed(2024, fileType)
    {
        // Gives the conversion the fake federal module whose activity 0 bridge table the tests
        // read back.
        Dm.Bridge = &Federal;
        Dm.CalcLayer->SetClientType(QString(fileType));
        G = AddGroup({{u"Description"_s, u"Rentals"_s}, {u"DefaultSch4562"_s, u"Sch E"_s},
                      {u"DefaultIndex4562"_s, u"1"_s}});
        Other = AddGroup({{u"Description"_s, u"Shop"_s}, {u"DefaultSch4562"_s, u"Sch C"_s},
                          {u"DefaultIndex4562"_s, u"2"_s}});
        Dm.Host.Zaz.ClientType = hostType;
    }
    void Asset(int group, const QString& sch, const QString& index)
    {
        AddAsset(group, {{u"Description"_s, sch}, {u"Sch4562"_s, sch}, {u"Index4562"_s, index}});
    }
    TDm4562Fake Federal;
    int G = 0;
    int Other = 0;
};

TEST(DmDClcLoad, AnIndividualsFileOpenedForAnSCorporation)
{
    struct TCase {
        const char16_t* Sch;
        const char16_t* Index;
        const char16_t* NewSch;
        const char16_t* NewIndex;
    };
    // "Sch E" becomes "8825" and keeps its index. Every other named schedule, including "Sch E "
    // with a trailing space, becomes "1120S" with index 0. An empty schedule stays empty and keeps
    // its index.
    const TCase cases[] = {
        {u"Sch E", u"2", u"8825", u"2"},     {u"Sch C", u"3", u"1120S", u"0"}, {u"Sch F", u"1", u"1120S", u"0"},
        {u"Sch E ", u"1", u"1120S", u"0"},   {u"", u"4", u"", u"4"},           {u"2106", u"0", u"1120S", u"0"},
    };
    TConvertBed bed(u'I', u'S');
    for (const TCase& c : cases)
        bed.Asset(bed.G, QString::fromUtf16(c.Sch), QString::fromUtf16(c.Index));
    bed.Store();
    bed.Dm.LoadF(bed.DataFile());

    EXPECT_EQ(bed.Dm.CalcLayer->ClientType(), u"S"_s);
    for (int a = 0; a < int(std::size(cases)); ++a) {
        SCOPED_TRACE(QString::fromUtf16(cases[a].Sch).toStdString());
        EXPECT_EQ(bed.AssetCell(bed.G, a, u"Sch4562"), QString::fromUtf16(cases[a].NewSch));
        EXPECT_EQ(bed.AssetCell(bed.G, a, u"Index4562"), QString::fromUtf16(cases[a].NewIndex));
    }
    EXPECT_EQ(bed.GroupCell(bed.G, u"DefaultSch4562"), u"8825"_s);
    // The group's default index 1 is kept along with the move from "Sch E" to "8825", while the
    // Schedule C group drops to index 0.
    EXPECT_EQ(bed.GroupCell(bed.G, u"DefaultIndex4562"), u"1"_s);
    EXPECT_EQ(bed.GroupCell(bed.Other, u"DefaultSch4562"), u"1120S"_s);
    EXPECT_EQ(bed.GroupCell(bed.Other, u"DefaultIndex4562"), u"0"_s);
    EXPECT_EQ(bed.Get(u"ceActReturn"), u"Y"_s);
    // The conversion adds one form to the return's bridge table and gives it the name
    // SetNewActivityName assigns to activity 0.
    ASSERT_EQ(bed.Federal.Tables[0]->RowCount(), 1);
    EXPECT_EQ(bed.Federal.Tables[0]->GetSchItem(0, u"Description")->Text(), u"Page 1"_s);
    // Converted once: the converted file is the corporation's from now on.
    EXPECT_TRUE(bed.Dm.dfZaz->Modified());
}

TEST(DmDClcLoad, AnSCorporationsFileOpenedForAnIndividual)
{
    struct TCase {
        const char* Name;
        std::vector<const char16_t*> Schedules;
        bool ActReturn;
        const char16_t* SchE;
        const char16_t* SchC;
    };
    // An 8825 asset turns on Schedule E. Without one, Schedule C is turned on only when the return
    // itself was an activity. In every case the return activity ends up off.
    const TCase cases[] = {
        {"8825 assets become Schedule E", {u"8825", u"1120S"}, true, u"Y", u""},
        {"no 8825: the return's assets go to Schedule C", {u"1120S"}, true, u"", u"Y"},
        {"neither", {u"1120S"}, false, u"", u""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TConvertBed bed(u'S', u'I');
        bed.Dm.soAssetGroups->GetSchItem(bed.G, u"DefaultSch4562")->SetText(u"1120S"_s);
        bed.Dm.soAssetGroups->GetSchItem(bed.Other, u"DefaultSch4562")->SetText(u"1120S"_s);
        for (const char16_t* sch : c.Schedules)
            bed.Asset(bed.G, QString::fromUtf16(sch), u"1"_s);
        bed.Set(u"ceActReturn", c.ActReturn ? u"Y"_s : QString());
        // Two forms in activity 0, so the test can see that the conversion drops the first and
        // keeps the second.
        bed.Federal.AddForm(0, u"Page 1"_s);
        bed.Federal.AddForm(0, u"Second"_s);
        bed.Store();
        bed.Dm.LoadF(bed.DataFile());

        EXPECT_EQ(bed.Dm.CalcLayer->ClientType(), u"I"_s);
        for (int a = 0; a < int(c.Schedules.size()); ++a) {
            const QString was = QString::fromUtf16(c.Schedules[size_t(a)]);
            // Only "8825" changes (to "Sch E"); "1120S" is kept, and every index stays 1.
            EXPECT_EQ(bed.AssetCell(bed.G, a, u"Sch4562"), was == u"8825" ? u"Sch E"_s : was);
            EXPECT_EQ(bed.AssetCell(bed.G, a, u"Index4562"), u"1"_s);
        }
        EXPECT_EQ(bed.Get(u"ceActSchE"), QString::fromUtf16(c.SchE));
        EXPECT_EQ(bed.Get(u"ceActSchC"), QString::fromUtf16(c.SchC));
        EXPECT_FALSE(bed.Dm.ceActReturn->AsBoolean());
        ASSERT_EQ(bed.Federal.Tables[0]->RowCount(), 1);
        EXPECT_EQ(bed.Federal.Tables[0]->GetSchItem(0, u"Description")->Text(), u"Second"_s);
    }
}

TEST(DmDClcLoad, OtherClientTypesAreNotConverted)
{
    struct TCase {
        QChar File;
        QChar Host;
    };
    // Same types on both sides, and any pair involving a corporation ('C') or a partnership ('P'),
    // load unchanged.
    const TCase cases[] = {{u'I', u'I'}, {u'S', u'S'}, {u'I', u'C'}, {u'C', u'S'}, {u'P', u'I'}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString(c.File).toStdString() + "->" + QString(c.Host).toStdString());
        TConvertBed bed(c.File, c.Host);
        bed.Asset(bed.G, u"Sch E"_s, u"2"_s);
        bed.Asset(bed.G, u"8825"_s, u"1"_s);
        bed.Store();
        bed.Dm.LoadF(bed.DataFile());
        EXPECT_EQ(bed.Dm.CalcLayer->ClientType(), QString(c.File));
        EXPECT_EQ(bed.AssetCell(bed.G, 0, u"Sch4562"), u"Sch E"_s);
        EXPECT_EQ(bed.AssetCell(bed.G, 1, u"Sch4562"), u"8825"_s);
        EXPECT_EQ(bed.Federal.Tables[0]->RowCount(), 0);
    }
}

TEST(DmDClcLoad, WithoutTheFederalFormsTheBridgeIsLeftAlone)
{
    TConvertBed bed(u'I', u'S');
    // With no bridge the assets are still converted; only the federal tables are left untouched.
    bed.Dm.Bridge = nullptr;
    bed.Asset(bed.G, u"Sch C"_s, u"3"_s);
    bed.Store();
    bed.Dm.LoadF(bed.DataFile());
    EXPECT_EQ(bed.AssetCell(bed.G, 0, u"Sch4562"), u"1120S"_s);
    EXPECT_EQ(bed.Federal.Tables[0]->RowCount(), 0);
}

// ------------------------------------------------------------ the 2023 special-allowance fix

TEST(DmDClcFixes, SpecialAllowanceOfAutomobilesIn2023)
{
    struct TCase {
        const char* Name;
        int TaxYear;
        bool InStart;
        const char16_t* Fix;       // before
        const char16_t* ShortMo;   // ceCurrentShortYearBeginMo
        const char16_t* Type;
        const char16_t* Date;
        const char16_t* BookLetter;
        const char16_t* ZazClc;
        const char16_t* ZazOvr;
        const char16_t* Spec;
        const char16_t* Expected;
        bool Message;
    };
    // The flag becomes "N" and the message stays on only for a 2023 load during start, with the
    // flag not yet decided, and an automobile ('A') with an F book acquired in the year. Such an
    // asset must also have both a special allowance and either calculated or forced depreciation.
    // With a short year, acquisitions before the begin month (March, before month 7) do not count.
    // Outside start or in another year the flag stays empty; otherwise it becomes "Y".
    const TCase cases[] = {
        {"2023 auto with depreciation and allowance", 2023, true, u"", u"", u"A", u"05/01/23", u"F", u"4000", u"", u"8000", u"N", true},
        {"forced depreciation counts too", 2023, true, u"", u"", u"A", u"05/01/23", u"F", u"", u"3000", u"8000", u"N", true},
        {"no allowance", 2023, true, u"", u"", u"A", u"05/01/23", u"F", u"4000", u"", u"", u"Y", false},
        {"allowance without depreciation", 2023, true, u"", u"", u"A", u"05/01/23", u"F", u"", u"", u"8000", u"Y", false},
        {"acquired the year before", 2023, true, u"", u"", u"A", u"12/31/22", u"F", u"4000", u"", u"8000", u"Y", false},
        {"acquired on the last day", 2023, true, u"", u"", u"A", u"12/31/23", u"F", u"4000", u"", u"8000", u"N", true},
        {"a truck", 2023, true, u"", u"", u"T", u"05/01/23", u"F", u"4000", u"", u"8000", u"Y", false},
        {"only an AMT book", 2023, true, u"", u"", u"A", u"05/01/23", u"A", u"4000", u"", u"8000", u"Y", false},
        {"short year from July, acquired in March", 2023, true, u"", u"7", u"A", u"03/01/23", u"F", u"4000", u"", u"8000", u"Y", false},
        {"short year from July, acquired in August", 2023, true, u"", u"7", u"A", u"08/01/23", u"F", u"4000", u"", u"8000", u"N", true},
        {"not while starting", 2023, false, u"", u"", u"A", u"05/01/23", u"F", u"4000", u"", u"8000", u"", false},
        {"another year", 2024, true, u"", u"", u"A", u"05/01/24", u"F", u"4000", u"", u"8000", u"", false},
        {"decided before", 2023, true, u"Y", u"", u"A", u"05/01/23", u"F", u"4000", u"", u"8000", u"Y", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TDClcTestBed bed(c.TaxYear);
        bed.Dm.InStart = c.InStart;
        bed.Set(u"ceFixSpecAll2023", QString::fromUtf16(c.Fix));
        bed.Set(u"ceCurrentShortYearBeginMo", QString::fromUtf16(c.ShortMo));
        const int g = bed.AddGroup({{u"Description"_s, u"Cars"_s}});
        // A first asset of type P with depreciation but no allowance sits before the tested one;
        // on its own it never sets the flag to "N".
        bed.AddAsset(g, {{u"AssetType"_s, u"P"_s}, {u"DateAcq"_s, u"01/15/23"_s}},
                     {{{u"Book"_s, u"F"_s}, {u"ZazClc"_s, u"100"_s}}});
        bed.AddAsset(g, {{u"AssetType"_s, QString::fromUtf16(c.Type)}, {u"DateAcq"_s, QString::fromUtf16(c.Date)}},
                     {{{u"Book"_s, QString::fromUtf16(c.BookLetter)},
                       {u"ZazClc"_s, QString::fromUtf16(c.ZazClc)},
                       {u"ZazOvr"_s, QString::fromUtf16(c.ZazOvr)},
                       {u"SpecAllowance"_s, QString::fromUtf16(c.Spec)}}});
        // Set beforehand so each case shows whether DoIOFixes cleared it or left it on.
        bed.Dm.NeedsSpecAll2023Message = true;
        bed.Dm.DoIOFixes();
        EXPECT_EQ(bed.Get(u"ceFixSpecAll2023"), QString::fromUtf16(c.Expected));
        EXPECT_EQ(bed.Dm.NeedsSpecAll2023Message, c.Message);
    }
}

TEST(DmDClcFixes, RunAfterEveryLoad)
{
    TStoredBed bed(2023);
    const int g = bed.AddGroup({{u"Description"_s, u"Cars"_s}});
    bed.AddAsset(g, {{u"AssetType"_s, u"A"_s}, {u"DateAcq"_s, u"05/01/23"_s}},
                 {{{u"Book"_s, u"F"_s}, {u"ZazClc"_s, u"4000"_s}, {u"SpecAllowance"_s, u"8000"_s}}});
    bed.Store();
    // Set only after storing, because it is the load's own pass through the fix-ups that sets the
    // flag here.
    bed.Dm.InStart = true;
    bed.Dm.LoadF(bed.DataFile());
    EXPECT_EQ(bed.Get(u"ceFixSpecAll2023"), u"N"_s);
    EXPECT_TRUE(bed.Dm.NeedsSpecAll2023Message);
}

}  // namespace
