#include "host/fedforms/Dm4562calc.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/util/Exceptions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One entry of an activity with a Section 179 row and a listed-property row.
int AddEntry(TCalcSchedule& bridge, const QString& name, qint64 sec179, qint64 listedSec179)
{
    // The new entry's row index, which the caller uses to reach its cells; a zero amount adds no
    // row to the matching list.
    const int e = bridge.AddRow();
    bridge.GetSchItem(e, u"Description")->SetText(name);
    // Finds one of the entry's nested schedules by the ordinal of the column that holds it:
    // Section 179 property goes to soSec179 and listed property to soListed179, the lists that
    // EntrySec179Total and EntryListedSec179Total add up.
    auto list = [&](QStringView column) {
        return bridge.GetEmbSch(e, bridge.Def().NestedOrdinal(bridge.ColumnIndex(column)));
    };
    if (sec179) {
        TCalcSchedule& l = *list(u"soSec179");
        l.GetSchItem(l.AddRow(), u"Sec179")->SetAmount(sec179);
    }
    if (listedSec179) {
        TCalcSchedule& l = *list(u"soListed179");
        l.GetSchItem(l.AddRow(), u"Sec179")->SetAmount(listedSec179);
    }
    return e;
}

TEST(Sec179Summary, PartIByThePublishedRules)
{
    struct TCase {
        const char* Name;
        qint64 Cost;             // line 2 as the assets give it
        qint64 Elected;          // Section 179 elected in the one entry
        const char16_t* Income;  // line 11 entry
        qint64 Carryover;        // line 10
        qint64 Line5;
        qint64 Line12;
        qint64 Line13;
    };
    // 2024: 1,220,000, reduced above 3,050,000.
    const TCase cases[] = {
        {"cost at the threshold: no reduction", 3050000, 1220000, u"", 0, 1220000, 1220000, 0},
        {"one dollar over: one dollar less", 3050001, 1220000, u"", 0, 1219999, 1219999, 0},
        {"fully phased out", 4270000, 500000, u"", 0, 0, 0, 0},
        {"election below the limit", 200000, 150000, u"", 0, 1220000, 150000, 0},
        {"income limit carries the rest over", 200000, 150000, u"100000", 0, 1220000, 100000, 50000},
        {"negative income is no income", 200000, 150000, u"-5000", 0, 1220000, 0, 150000},
        {"last year's carryover is added", 200000, 150000, u"", 30000, 1220000, 180000, 0},
        {"carryover cut by the income limit", 200000, 150000, u"160000", 30000, 1220000, 160000, 20000},
    };
    for (const TCase& c : cases) {
        // A fresh module per case, so no element or entry of one case reaches the next.
        Tdm4562 dm;
        dm.SetClient(u'C', 2024, 2024);
        dm.ceBrdgSec179CostClc->SetAmount(c.Cost);
        dm.ceBrdgIncomeLimitation->SetText(QString::fromUtf16(c.Income));
        if (c.Carryover)
            dm.ceBrdgLastYearsDisallowed->SetAmount(c.Carryover);
        AddEntry(*dm.so4562RetBridge, u"Page 1"_s, c.Elected, 0);
        dm.CalculateSec179Summary();
        const T4562Sec179Summary& s = dm.Sec179Summary;
        EXPECT_EQ(s.DollarLimit, 1220000) << c.Name;
        EXPECT_EQ(s.Threshhold, 3050000) << c.Name;
        EXPECT_EQ(s.DollarLimitTot, c.Line5) << c.Name;
        EXPECT_EQ(s.Sec179Deduc, c.Line12) << c.Name;
        EXPECT_EQ(s.NextDisallowed, c.Line13) << c.Name;
    }
}

TEST(Sec179Summary, OverridesAndZoneLimitsTakePrecedence)
{
    Tdm4562 dm;
    dm.SetClient(u'S', 2024, 2024);
    AddEntry(*dm.so4562RetBridge, u"Page 1"_s, 10000, 0);
    AddEntry(*dm.so4562SchEBridge, u"Rental"_s, 5000, 2000);
    // An entry of an activity the return type does not allow is not counted.
    AddEntry(*dm.so4562SchCBridge, u"Shop"_s, 99999, 0);
    dm.ceBrdgSec179CostClc->SetAmount(100000);

    dm.CalculateSec179Summary();
    EXPECT_EQ(dm.Sec179Summary.UnlistedSec179, 15000);
    EXPECT_EQ(dm.Sec179Summary.ListedSec179, 2000);
    EXPECT_EQ(dm.Sec179Summary.ElectedCost, 17000);

    dm.ceBrdgMaxDollarLimit->SetAmount(1320000);
    dm.ceBrdgThreshholdCost->SetAmount(3650000);
    dm.CalculateSec179Summary();
    EXPECT_EQ(dm.Sec179Summary.DollarLimit, 1320000);
    EXPECT_EQ(dm.Sec179Summary.Threshhold, 3650000);

    // Each override beats both the calculated figure and the zone figure: 3,660,000 of cost over a
    // 3,650,000 threshold cuts the 25,000 limit by 10,000, to 15,000.
    dm.ceBrdgOvrMaxDollarLimit->SetAmount(25000);
    dm.ceBrdgOvrSec179Cost->SetAmount(3660000);
    dm.ceBrdgOvrThreshholdCost->SetAmount(3650000);
    dm.ceBrdgOvrSec179->SetAmount(1000);
    dm.ceBrdgOvrSec179Listed->SetText(u"0"_s);
    dm.CalculateSec179Summary();
    EXPECT_EQ(dm.Sec179Summary.DollarLimit, 25000);
    EXPECT_EQ(dm.Sec179Summary.LimitReduction, 10000);
    EXPECT_EQ(dm.Sec179Summary.DollarLimitTot, 15000);
    EXPECT_EQ(dm.Sec179Summary.ElectedCost, 1000);
    EXPECT_EQ(dm.Sec179Summary.Sec179Deduc, 1000);
}

TEST(Dm4562, BridgeTotalsAddTheDepreciationLinesOfEachEntry)
{
    Tdm4562 dm;
    dm.SetClient(u'I', 2024, 2024);
    TCalcSchedule& c = *dm.so4562SchCBridge;
    const int e = AddEntry(c, u"Shop"_s, 0, 0);
    // Each amount sits in its own digits, so the total shows every line counted once. The columns
    // give 87,654,123, and the listed vehicle's 900,000,000 makes 987,654,123; PriorAmort's 5
    // would show up as a wrong last digit.
    const std::vector<std::pair<QString, QString>> values = {{u"Sep11Unlisted"_s, u"100"_s},  {u"Sec168Property"_s, u"20"_s},
                                  {u"OtherDeprec"_s, u"3"_s},      {u"PriorGDSandADS"_s, u"4000"_s},
                                  {u"GDS5YrDeprec"_s, u"50000"_s}, {u"GDSNonResDeprec2"_s, u"600000"_s},
                                  {u"ADS40YrDeprec"_s, u"7000000"_s}, {u"Sep11Listed"_s, u"80000000"_s},
                                  {u"PriorAmort"_s, u"5"_s}};  // Part VI is not on line 22
    for (const auto& [column, value] : values)
        c.GetSchItem(e, column)->SetText(value);
    // Listed property's depreciation comes from the Deprec of each row of the entry's soListed
    // list, not from a column of the entry.
    TCalcSchedule& listed = *c.GetEmbSch(e, c.Def().NestedOrdinal(c.ColumnIndex(u"soListed")));
    listed.GetSchItem(listed.AddRow(), u"Deprec")->SetAmount(900000000);
    // Activity 0 is not the individual's: left alone.
    const int r = dm.so4562RetBridge->AddRow();
    dm.so4562RetBridge->GetSchItem(r, u"OtherDeprec")->SetAmount(1);

    dm.CalculateBridgeTotals();
    EXPECT_EQ(c.GetSchItem(e, u"TotalZaz")->AsAmount(), 987654123);
    // The return's row is untouched: its TotalZaz stays blank rather than taking the 1 of
    // OtherDeprec.
    EXPECT_TRUE(dm.so4562RetBridge->GetSchItem(r, u"TotalZaz")->IsEmpty());
}

TEST(Dm4562, LineTwentyTwoHoldsTheSection179DeductionOnlyWhereTheReturnDeductsIt)
{
    // Totals made again (the returns recompute every form after reading the
    // bridge) must give what the depreciation module wrote.
    for (const auto& [type, expected] : {std::pair{u'E', 5800}, {u'C', 5800}, {u'I', 5800}, {u'S', 5000},
                                         {u'P', 5000}}) {
        Tdm4562 dm;
        dm.SetClient(QChar(type), 2024, 2024);
        // A return type without activity 0 gets its entry on Schedule C; the 5,000 expected for S
        // and P needs that activity to be computed.
        TCalcSchedule& forms = dm.ClientActivities().Contains(actReturn) ? *dm.so4562RetBridge : *dm.so4562SchCBridge;
        const int e = AddEntry(forms, u"Page 1"_s, 800, 0);
        forms.GetSchItem(e, u"PriorGDSandADS")->SetAmount(5000);
        forms.GetSchItem(e, u"S179Deduction")->SetAmount(800);
        dm.CalculateAll4562s();
        EXPECT_EQ(forms.GetSchItem(e, u"TotalZaz")->AsAmount(), expected) << QString(QChar(type)).toStdString();
        // A second full pass must give the same figure, not add the 800 again on top of a total
        // that already holds it.
        dm.CalculateAll4562s();
        EXPECT_EQ(forms.GetSchItem(e, u"TotalZaz")->AsAmount(), expected) << "made again";
    }
}

// A return's data module that keeps the Form 4562 module's records in its
// own file, as the 990 file does.
class TDmFixtureKeeps4562 final : public TControlledDataModule {
public:
    // Each Remote maps one tag of this file to a header of the Dm4562 module, so saving and
    // loading dfReturn carries Part I's entries and the two hand-filled form tables, and no bridge
    // table.
    TDmFixtureKeeps4562() : TControlledDataModule(u"DmFixtureKeeps4562"_s)
    {
        using namespace CalcDef;
        CalcLayer->Build({File(u"dfReturn"_s, &dfReturn, {
            Remote(u"MANUAL179SUM$"_s, u"io4562Sum"_s, nullptr, u"Dm4562"_s, u"io4562Sec179"_s),
            Remote(u"MANUAL4562RETT$"_s, u"io4562Ret"_s, nullptr, u"Dm4562"_s, u"io4562Ret"_s),
            Remote(u"MANUAL4562SCHA$"_s, u"io4562SchA"_s, nullptr, u"Dm4562"_s, u"io4562SchA"_s),
        })});
    }
    TCalcFile* dfReturn = nullptr;
};

TEST(Dm4562, AReturnFileKeepsThePartIEntriesAndTheExemptOrganizationsOwnForms)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ACME24N"_s);
    {
        // The first module lives only in this block; the one that loads the file below is new and
        // starts without these entries.
        auto dm = std::make_unique<Tdm4562>();
        TDmFixtureKeeps4562 ret;
        dm->ceBrdgIncomeLimitation->SetAmount(75000);
        AddEntry(*dm->so4562RetManual, u"990-T"_s, 1200, 0);
        AddEntry(*dm->so4562SchAManual, u"541511"_s, 0, 3400);
        dm->so4562SchCBridge->AddRow();  // not kept by the return
        AddEntry(*dm->so4562RetBridge, u"From the register"_s, 99, 0);  // the bridge's, not the return's
        ret.dfReturn->SetEncryptionType(2024, true);
        ret.CalcLayer->SaveFile(ret.dfReturn, path);
    }
    Tdm4562 dm;
    TDmFixtureKeeps4562 ret;
    // What the bridge brought is not the return file's to replace.
    AddEntry(*dm.so4562RetBridge, u"Refreshed from the register"_s, 0, 0);
    ret.dfReturn->SetEncryptionType(2024, false);
    ret.CalcLayer->LoadFile(ret.dfReturn, path);
    EXPECT_EQ(dm.ceBrdgIncomeLimitation->AsAmount(), 75000);
    ASSERT_EQ(dm.so4562RetManual->RowCount(), 1);
    EXPECT_EQ(Tdm4562::EntrySec179Total(*dm.so4562RetManual, 0), 1200);
    ASSERT_EQ(dm.so4562SchAManual->RowCount(), 1);
    EXPECT_EQ(dm.so4562SchAManual->GetSchItem(0, u"Description")->Text(), u"541511"_s);
    EXPECT_EQ(Tdm4562::EntryListedSec179Total(*dm.so4562SchAManual, 0), 3400);
    // No bridge row came from the file: Schedule C stays empty, and the return's bridge keeps only
    // its own refreshed entry.
    EXPECT_EQ(dm.so4562SchCBridge->RowCount(), 0);
    ASSERT_EQ(dm.so4562RetBridge->RowCount(), 1);
    EXPECT_EQ(dm.so4562RetBridge->GetSchItem(0, u"Description")->Text(), u"Refreshed from the register"_s);
}

// ---------------------------------------------------------------- the bridge file

// A client folder with the client's archive as the process's archive.
class BridgeFile : public ::testing::Test {
protected:
    // Swaps the global archive for this fixture's own and restores the previous one on
    // destruction, so ClZip is not left pointing at the fixture's Zip after the test.
    BridgeFile() : FPrevious(ClZip) { ClZip = &Zip; }
    ~BridgeFile() override { ClZip = FPrevious; }

    // For ACME this gives ACME24B and ACME24Z: the client name plus 24, then B for the loose
    // bridge and Z for its archive.
    QString File(const QString& client = u"ACME"_s) const { return Dir.filePath(client + u"24B"_s); }
    QString Archive(const QString& client = u"ACME"_s) const { return Dir.filePath(client + u"24Z"_s); }
    QStringList Entries(const QString& client = u"ACME"_s)
    {
        TClientZipFile zip(Archive(client));
        return zip.EntryNames();
    }
    // Stores bytes in a client's archive as its bridge.
    void PutBridge(const QString& client, const QByteArray& bytes)
    {
        // The bytes are written under the loose bridge's own name because the archive entry takes
        // the file's name; the staging folder goes away when the function returns.
        QTemporaryDir staging;
        const QString path = staging.filePath(QFileInfo(File(client)).fileName());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        TClientZipFile zip(Archive(client));
        zip.AddFileToProcess(path);
        zip.Zip();
    }
    // A bridge with a form, Part I and the status, saved for a client.
    void SaveBridgeOf(const QString& client, const QString& form, const QString& status = {})
    {
        Tdm4562 dm;
        dm.SetClient(u'E', 2024, 2024);
        AddEntry(*dm.so4562RetBridge, form, 2500, 0);
        dm.so4562RetBridge->GetSchItem(0, u"TotalZaz")->SetText(u"6100"_s);
        dm.ceBrdgSec179CostClc->SetText(u"2500"_s);
        dm.ceBridgeStatus->SetText(status);
        dm.SetBridgeFile(File(client));
        dm.SaveBridge(false);
    }

    QTemporaryDir Dir;
    TClientZipFile Zip;

private:
    TClientZipFile* FPrevious;
};

TEST_F(BridgeFile, SavedAndLoadedThroughTheClientArchive)
{
    // Saved closed, so the load below can show that the status survives the archive.
    SaveBridgeOf(u"ACME"_s, u"990-T"_s, u"C"_s);
    // The archive holds only the bridge, under the loose file's name, and the loose file is gone
    // after the save.
    EXPECT_EQ(Entries(), QStringList{u"ACME24B"_s});
    EXPECT_FALSE(QFileInfo::exists(File())) << "the loose bridge outlived the save";

    {
    Tdm4562 dm;
    dm.SetClient(u'E', 2024, 2024);
    dm.SetBridgeFile(File());
    dm.LoadBridge();
    ASSERT_EQ(dm.so4562RetBridge->RowCount(), 1);
    EXPECT_EQ(dm.so4562RetBridge->GetSchItem(0, u"Description")->Text(), u"990-T"_s);
    EXPECT_EQ(dm.so4562RetBridge->GetSchItem(0, u"TotalZaz")->Text(), u"6100"_s);
    EXPECT_EQ(Tdm4562::EntrySec179Total(*dm.so4562RetBridge, 0), 2500);
    EXPECT_EQ(dm.ceBrdgSec179CostClc->Text(), u"2500"_s);
    EXPECT_EQ(dm.BridgeStatus(), u"C"_s);
    // A freshly loaded bridge counts as unchanged, which is what lets the next save skip writing.
    EXPECT_FALSE(dm.dfBridge->Modified());
    EXPECT_FALSE(QFileInfo::exists(File())) << "the loose bridge outlived the load";

    // Unchanged: nothing is written.
    const QDateTime stored = QFileInfo(Archive()).lastModified();
    dm.SaveBridge(false);
    EXPECT_EQ(QFileInfo(Archive()).lastModified(), stored);
    EXPECT_FALSE(QFileInfo::exists(File()));

    // Rolled over into the next year, the bridge is open again.
    dm.SaveBridge(true);
    }
    // The rolling save cleared status C, which is a change, so it was written; a new module reads
    // back an open bridge that still has its form.
    Tdm4562 next;
    next.SetClient(u'E', 2024, 2024);
    next.SetBridgeFile(File());
    next.LoadBridge();
    EXPECT_EQ(next.BridgeStatus(), QString());
    EXPECT_EQ(next.so4562RetBridge->RowCount(), 1);
}

TEST_F(BridgeFile, ABridgeThatCannotBeReadIsRefusedByNameAndLeavesNothing)
{
    struct TCase {
        const char* Name;
        QByteArray Stored;  // empty: no bridge in the archive
    };
    const TCase cases[] = {
        {"damaged", QByteArray("{\"format\": \"not quite")},
        {"not a data file", QByteArray("just some text")},
        {"missing", QByteArray()},
    };
    for (const TCase& c : cases) {
        // The case names give the clients DAMAGED, NOTADATA (cut to 8 characters) and MISSING.
        const QString client = QString::fromLatin1(c.Name).remove(u' ').toUpper().left(8);
        SaveBridgeOf(u"OTHER"_s, u"Somebody else's"_s);
        // With no bytes, the only archive written is under MISSINGX's name, so this client has no
        // archive at all.
        if (!c.Stored.isEmpty())
            PutBridge(client, c.Stored);
        else
            PutBridge(client + u"X"_s, "unrelated");  // an archive elsewhere; this client has none

        Tdm4562 dm;
        dm.SetClient(u'E', 2024, 2024);
        dm.SetBridgeFile(File(u"OTHER"_s));
        dm.LoadBridge();
        ASSERT_EQ(dm.so4562RetBridge->RowCount(), 1) << c.Name;

        dm.SetBridgeFile(File(client));
        // Either exception must name the loose file; a load that throws nothing fails the case.
        try {
            dm.LoadBridge();
            ADD_FAILURE() << c.Name << ": the bridge was taken";
        } catch (const EMissingFile& e) {
            // EMissingFile is right only for the case without an archive; stored but unreadable
            // bytes must raise EBadDataFile.
            EXPECT_TRUE(c.Stored.isEmpty()) << c.Name;
            EXPECT_TRUE(e.Message().contains(client + u"24B"_s)) << e.Message().toStdString();
        } catch (const EBadDataFile& e) {
            EXPECT_FALSE(c.Stored.isEmpty()) << c.Name;
            EXPECT_TRUE(e.Message().contains(client + u"24B"_s)) << e.Message().toStdString();
        }
        EXPECT_EQ(dm.so4562RetBridge->RowCount(), 0) << c.Name << ": the other client's form is still there";
        EXPECT_TRUE(dm.ceBrdgSec179CostClc->IsEmpty()) << c.Name;
        EXPECT_FALSE(QFileInfo::exists(File(client))) << c.Name << ": the loose bridge outlived the load";
    }
}

TEST_F(BridgeFile, ClearingTheBridgeLeavesNothingOfThePreviousClient)
{
    SaveBridgeOf(u"ACME"_s, u"990-T"_s, u"C"_s);
    Tdm4562 dm;
    dm.SetClient(u'E', 2024, 2024);
    dm.SetBridgeFile(File());
    dm.LoadBridge();
    // A Schedule A form and a zone row are added to the loaded bridge and then computed, so the
    // summary grid has rows to clear.
    AddEntry(*dm.so4562SchABridge, u"541511"_s, 0, 0);
    dm.so4562ZoneProperty->GetSchItem(dm.so4562ZoneProperty->AddRow(), u"Amount")->SetText(u"5"_s);
    dm.CalculateAll4562s();
    ASSERT_GT(dm.so4562Summary->RowCount(), 0);

    // ClearBridge must empty every bridge table, the zone list, Part I, the status and the
    // computed grid. It must still leave dfBridge unmodified, so a later save does not write the
    // empty bridge over the client's stored one.
    dm.ClearBridge();
    for (TCalcSchedule* table : dm.BridgeTables())
        EXPECT_EQ(table->RowCount(), 0) << table->Name().toStdString();
    EXPECT_EQ(dm.so4562ZoneProperty->RowCount(), 0);
    EXPECT_TRUE(dm.ceBrdgSec179CostClc->IsEmpty());
    EXPECT_EQ(dm.BridgeStatus(), QString());
    EXPECT_EQ(dm.so4562Summary->RowCount(), 0);
    EXPECT_FALSE(dm.dfBridge->Modified()) << "an emptied bridge must not be saved over the client's";
    // After clearing, the calculator finds no figure and gives empty text, not "0".
    dm.CalculateAll4562s();
    EXPECT_EQ(dm.csCalculatedAssets()->Depreciation(), QString());
}

TEST_F(BridgeFile, ABridgeThatCouldNotBeStoredStaysChanged)
{
    // A folder where the archive should be: no archive can be written there.
    QDir().mkpath(Archive());
    // The folder at the archive's path makes the store fail, so SaveBridge throws.
    Tdm4562 dm;
    dm.SetClient(u'E', 2024, 2024);
    AddEntry(*dm.so4562RetBridge, u"990-T"_s, 0, 0);
    dm.SetBridgeFile(File());
    EXPECT_THROW(dm.SaveBridge(false), Exception);
    // The change stays in memory for the next save; nothing of it is left
    // beside the archive, where it would pass for a file of the client.
    EXPECT_TRUE(dm.dfBridge->Modified());
    EXPECT_FALSE(QFileInfo::exists(File())) << "a copy of the bridge was left beside the archive";

    // Once the archive can be written, the next save stores it.
    QDir(Archive()).removeRecursively();
    // The same module, still marked changed, now stores the bridge and clears the mark.
    dm.SaveBridge(false);
    EXPECT_FALSE(dm.dfBridge->Modified());
    EXPECT_EQ(Entries(), QStringList{u"ACME24B"_s});
}

TEST_F(BridgeFile, RolledOverItKeepsTheFormsAndAnswersAndCarriesTheDisallowedSection179)
{
    struct TCase {
        const char* Name;
        QString IncomeLimit;  // line 11
        QString Carried;      // line 10 of the rolled bridge
    };
    // 3,200 elected (2,500 on the return, 700 of listed property on
    // Schedule A) and 300 carried in: an income limit of 1,000 leaves 2,500
    // disallowed; without a limit all of it is deducted.
    const TCase cases[] = {
        {"income limit", u"1000"_s, u"2500"_s},
        {"no income limit", QString(), QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir next;
        {
            Tdm4562 dm;
            dm.SetClient(u'E', 2024, 2024);
            const int e = AddEntry(*dm.so4562RetBridge, u"990-T"_s, 2500, 0);
            TCalcSchedule& ret = *dm.so4562RetBridge;
            // Answers (DescripOvr, BusUseProof, MoreThan5Veh) are mixed with the year's figures
            // and the form's IDs, so the checks after rollover can tell which kind survives.
            for (const auto& [column, value] :
                 {std::pair{u"DescripOvr"_s, u"Thrift store"_s}, {u"BusUseProof"_s, u"Y"_s},
                  {u"MoreThan5Veh"_s, u"N"_s}, {u"GDS7YrDeprec"_s, u"400"_s}, {u"GDS7YrBasis"_s, u"2800"_s},
                  {u"TotalZaz"_s, u"2900"_s}, {u"Zaz4797IDs"_s, u"3"_s}, {u"S179DeductionOvr"_s, u"2000"_s}})
                ret.GetSchItem(e, column)->SetText(value);
            // A value outside the known columns, held in the row's extra data; the rolled row must
            // come out without it.
            ret.Row(e)->Extra().insert(u"Newer"_s, u"layout"_s);
            AddEntry(*dm.so4562SchABridge, u"541511"_s, 0, 700);
            dm.so4562ZoneProperty->GetSchItem(dm.so4562ZoneProperty->AddRow(), u"Amount")->SetText(u"5"_s);
            // The default activity and the special allowance election survive rollover; the
            // calculated cost, MACRS figure, status and zone list do not.
            dm.ceDefaultActivity->SetText(u"6"_s);
            dm.ceSpecAllRetro50->SetText(u"Y"_s);
            dm.ceBrdgSec179CostClc->SetText(u"2500"_s);
            dm.ceBrdgRegMACRS->SetText(u"900"_s);
            dm.ceBridgeStatus->SetText(u"C"_s);
            dm.ceBrdgLastYearsDisallowed->SetText(u"300"_s);
            dm.ceBrdgIncomeLimitation->SetText(c.IncomeLimit);
            dm.ceBrdgOvrMaxDollarLimit->SetText(u"1000000"_s);
            dm.SetBridgeFile(File());
            // The rollover below runs on the bridge as read back from the archive, not on the
            // values set above.
            dm.SaveBridge(false);
            dm.LoadBridge();

            dm.RolloverBridge();
            // Written with rollingOver into a second folder, which stands for the next year and
            // from which the new module loads.
            dm.SetBridgeFile(QDir(next.path()).filePath(u"ACME24B"_s));
            dm.SaveBridge(true);
        }
        Tdm4562 rolled;
        rolled.SetClient(u'E', 2024, 2024);
        rolled.SetBridgeFile(QDir(next.path()).filePath(u"ACME24B"_s));
        rolled.LoadBridge();
        EXPECT_EQ(rolled.BridgeStatus(), QString()) << "the filed return's bridge stayed closed";
        EXPECT_EQ(rolled.ceBrdgLastYearsDisallowed->Text(), c.Carried);
        EXPECT_TRUE(rolled.ceBrdgIncomeLimitation->IsEmpty()) << "line 11 is the year's";
        EXPECT_TRUE(rolled.ceBrdgOvrMaxDollarLimit->IsEmpty()) << "Part I's entries are the year's";
        EXPECT_TRUE(rolled.ceBrdgSec179CostClc->IsEmpty());
        EXPECT_TRUE(rolled.ceBrdgRegMACRS->IsEmpty());
        EXPECT_EQ(rolled.ceDefaultActivity->Text(), u"6"_s);
        EXPECT_EQ(rolled.ceSpecAllRetro50->Text(), u"Y"_s);
        EXPECT_EQ(rolled.so4562ZoneProperty->RowCount(), 0);

        ASSERT_EQ(rolled.so4562RetBridge->RowCount(), 1);
        TCalcSchedule& ret = *rolled.so4562RetBridge;
        for (const auto& [column, value] :
             {std::pair{u"Description"_s, u"990-T"_s}, {u"DescripOvr"_s, u"Thrift store"_s},
              {u"BusUseProof"_s, u"Y"_s}, {u"MoreThan5Veh"_s, u"N"_s}, {u"GDS7YrDeprec"_s, QString()},
              {u"GDS7YrBasis"_s, QString()}, {u"TotalZaz"_s, QString()}, {u"Zaz4797IDs"_s, QString()},
              {u"S179DeductionOvr"_s, QString()}})
            EXPECT_EQ(ret.GetSchItem(0, column)->Text(), value) << column.toStdString();
        EXPECT_TRUE(ret.Row(0)->Extra().isEmpty());
        EXPECT_EQ(Tdm4562::EntrySec179Total(ret, 0), 0) << "the year's Section 179 property went along";
        ASSERT_EQ(rolled.so4562SchABridge->RowCount(), 1);
        EXPECT_EQ(rolled.so4562SchABridge->GetSchItem(0, u"Description")->Text(), u"541511"_s);
        EXPECT_EQ(Tdm4562::EntryListedSec179Total(*rolled.so4562SchABridge, 0), 0);
    }
}

// The hand-filled forms roll over keeping the preparer's answers to the
// vehicle questions, the form's (37 to 41) and each vehicle's (34 to 36),
// with the vehicle's name; the year's miles go.
TEST(Dm4562, TheHandFilledFormsKeepTheirVehicleAnswersIntoNextYear)
{
    Tdm4562 dm;
    dm.SetClient(u'E', 2024, 2024);
    for (TCalcSchedule* forms : {dm.so4562RetManual, dm.so4562SchAManual}) {
        SCOPED_TRACE(forms->Name().toStdString());
        // EnsureRow(1) gives each table a second row, so the rollover is checked on an entry past
        // the first.
        forms->EnsureRow(1);
        for (const auto& [column, value] : {std::pair{u"ProhibitAllPers"_s, u"Y"_s}, {u"QualAutoDemoUse"_s, u"N"_s},
                                            {u"OtherDeprec"_s, u"300"_s}})
            forms->GetSchItem(1, column)->SetText(value);
        TCalcSchedule* vehicles = Tdm4562::FormList(*forms, 1, Bridge4562::soAutoUse);
        ASSERT_NE(vehicles, nullptr);
        vehicles->EnsureRow(0);
        for (const auto& [column, value] :
             {std::pair{u"Description"_s, u"Van"_s}, {u"BusMiles"_s, u"9000"_s}, {u"CommMiles"_s, u"400"_s},
              {u"TotMiles"_s, u"10000"_s}, {u"PersUse"_s, u"N"_s}, {u"PrinUse"_s, u"Y"_s}, {u"OthVeh"_s, u"Y"_s}})
            vehicles->GetSchItem(0, column)->SetText(value);
    }
    // One Rollover call handles both hand-filled tables the same way.
    dm.Rollover();
    for (TCalcSchedule* forms : {dm.so4562RetManual, dm.so4562SchAManual}) {
        SCOPED_TRACE(forms->Name().toStdString());
        // AllowCommuting was never set and must stay blank; OtherDeprec is the year's figure and
        // goes.
        for (const auto& [column, value] :
             {std::pair{u"ProhibitAllPers"_s, u"Y"_s}, {u"QualAutoDemoUse"_s, u"N"_s}, {u"AllowCommuting"_s, QString()},
              {u"OtherDeprec"_s, QString()}})
            EXPECT_EQ(forms->GetSchItem(1, column)->Text(), value) << column.toStdString();
        TCalcSchedule* vehicles = Tdm4562::FormList(*forms, 1, Bridge4562::soAutoUse);
        ASSERT_EQ(vehicles ? vehicles->RowCount() : 0, 1);
        for (const auto& [column, value] :
             {std::pair{u"Description"_s, u"Van"_s}, {u"BusMiles"_s, QString()}, {u"CommMiles"_s, QString()},
              {u"TotMiles"_s, QString()}, {u"PersUse"_s, u"N"_s}, {u"PrinUse"_s, u"Y"_s}, {u"OthVeh"_s, u"Y"_s}})
            EXPECT_EQ(vehicles->GetSchItem(0, column)->Text(), value) << column.toStdString();
    }
}

TEST(Dm4562, TheGlobalNamesTheModuleWhileItLives)
{
    // No module is alive when the test starts, so the global is null; a Tdm4562 sets it when it is
    // constructed and clears it when it is destroyed.
    EXPECT_EQ(dm4562, nullptr);
    {
        Tdm4562 dm;
        EXPECT_EQ(dm4562, &dm);
    }
    EXPECT_EQ(dm4562, nullptr);
}

}  // namespace
