// A client's depreciation carried into the next year through the host, the
// list of disposed assets a tangible property return must report, a rollover
// that fails, and the date bump-up copy.
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/depreciation/module/retZaz.h"
#include "modules/depreciation/module/ZazClient_fixture.h"

#include "host/app/Package.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazRollover.h"
#include "modules/depreciation/engine/clTang.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The Georgia tangible-property program with one location.
class TGeorgia final : public ITangHost {
public:
    bool HasProgram(int program) override { return program == TangProgramGA; }
    std::vector<TTangHostLocation> Locations(int) override { return {{u"Atlanta store"_s, u"1"_s}}; }
    bool ClientDataFileInArchive(int) override { return true; }
    QString StateSetting() override { return u"GA"_s; }
    bool KeepWhichTang() override { return true; }
};

// A food bank whose archive holds its register, last written long ago: a
// walk-in cooler with a year of depreciation behind it, a warehouse, and a
// copier of the Georgia store sold during 2024; and the bridge with the
// return's one Form 4562, closed when the return was filed.
class TRollClient : public TZazClientBed {
public:
    TRollClient()
    {
        StoreRegister([](TDmDClc& d) {
            d.ceSpecAllPercent->SetText(u"50"_s);
            d.ceStimulusLives->SetText(u"$"_s);
            d.ceLastAssetID->SetText(u"3"_s);
            d.ceScreenBook->SetText(u"A"_s);
            const int g = d.soAssetGroups->AddRow();
            d.soAssetGroups->GetSchItem(g, u"Description")->SetText(u"Facilities"_s);
            TCalcSchedule& assets = *d.soAssetGroups->GetEmbSch(g, 0);
            auto asset = [&](const QString& id, const QString& description, const QString& acquired,
                             const QString& sold, const QString& type, const QString& method, const QString& life,
                             const QString& cost, const QString& prior) {
                const int a = assets.AddRow();
                for (const auto& [column, value] :
                     {std::pair{u"AssetID"_s, id}, {u"Description"_s, description}, {u"DateAcq"_s, acquired},
                      {u"Sold"_s, sold}, {u"AssetType"_s, type}, {u"Sch4562"_s, u"990T"_s},
                      {u"Index4562"_s, u"0"_s}, {u"PercentBus"_s, u"100"_s}, {u"TangLoc"_s, u"GA1"_s}})
                    assets.GetSchItem(a, column)->SetText(value);
                TCalcSchedule& books = *assets.GetEmbSch(a, 0);
                const int b = books.AddRow();
                for (const auto& [column, value] : {std::pair{u"Book"_s, u"F"_s}, {u"Method"_s, method},
                                                    {u"Life"_s, life}, {u"Cost"_s, cost}, {u"Prior"_s, prior}})
                    books.GetSchItem(b, column)->SetText(value);
            };
            asset(u"1"_s, u"Walk-in cooler"_s, u"03/15/23"_s, QString(), u"P"_s, u"M"_s, u"7"_s, u"20000"_s,
                  u"2858"_s);
            asset(u"2"_s, u"Warehouse"_s, u"07/01/2015"_s, QString(), u"R"_s, u"3"_s, u"39"_s, u"500000"_s,
                  u"101000"_s);
            asset(u"3"_s, u"Copier"_s, u"06/01/20"_s, u"08/15/24"_s, u"P"_s, u"M"_s, u"5"_s, u"5000"_s,
                  u"4136"_s);
            // The register's Form 4797 sales, kept with it: an item sold
            // alone and a sale of several assets.
            Dm4797->so4797Sch->Clear();
            Dm4797->so4797SaleIDsZaz->Clear();
            const int sale = Dm4797->so4797Sch->AddRow();
            Dm4797->so4797Sch->GetSchItem(sale, u"DateAcq")->SetText(u"01/10/2020"_s);
            Dm4797->so4797Sch->GetSchItem(sale, u"Sold")->SetText(u"05/05/24"_s);
            const int multiple = Dm4797->so4797SaleIDsZaz->AddRow();
            Dm4797->so4797SaleIDsZaz->GetSchItem(multiple, u"DateSold")->SetText(u"11/30/24"_s);
        });
        // The register was last written long ago: next year's keeps that date.
        TClientZipFile zip(Archive());
        zip.AddEntryToProcess(DataEntry(), zip.ReadEntry(DataEntry()), PastDosTimeStamp());
        zip.Zip();

        Tdm4562& fed = *dm4562;
        fed.ClearBridge();
        fed.SetClient(u'E', 2024, 2024);
        const int e = fed.so4562RetBridge->AddRow();
        fed.so4562RetBridge->GetSchItem(e, u"Description")->SetText(u"Page 1"_s);
        fed.so4562RetBridge->GetSchItem(e, u"BusUseProof")->SetText(u"Y"_s);
        fed.ceBridgeStatus->SetText(u"C"_s);
        fed.SetBridgeFile(BridgeFile());
        fed.dfBridge->MarkModified();
        fed.SaveBridge(false);
        fed.ClearBridge();
    }

    // The client as a corporation, whose program this version does not install.
    void MakeCorporation()
    {
        TPrmFile prm;
        prm.Load(ClientFile);
        prm.ClientType = u'C';
        prm.Save();
    }

    TZazReturn& Return()
    {
        auto* ret = dynamic_cast<TZazReturn*>(Bed.Api().GetPack(prDepreciation)->GetRet());
        if (!ret)
            throw Exception(u"Program 10 is not the depreciation module"_s);
        ret->GetLoaded();
        return *ret;
    }

    // The regular book's current depreciation of each asset as the closing
    // year computes it, by description.
    std::map<QString, qint64> YearsDepreciation()
    {
        Bed.Api().SetTempClFile(ClientFile);
        Return().LoadAndRecalc(u"x"_s);
        return RegularBook(u"Zaz0"_s);
    }

    // A column of each asset's regular book in the data module, by description.
    std::map<QString, qint64> RegularBook(const QString& column) const
    {
        std::map<QString, qint64> figures;
        TCalcSchedule& assets = *DmDClc->soAssetGroups->GetEmbSch(0, 0);
        for (int a = 0; a < assets.RowCount(); ++a)
            figures[assets.GetSchItem(a, u"Description")->Text()] =
                assets.GetEmbSch(a, 0)->GetSchItem(0, column)->AsAmount();
        return figures;
    }

    QString AssetCell(int asset, const QString& column) const
    {
        return DmDClc->soAssetGroups->GetEmbSch(0, 0)->GetSchItem(asset, column)->Text();
    }

    // Reads what a folder's copy of the client holds into the data module
    // and the Form 4562 module, as the program of its tax year reads it.
    void ReadCopy(const QString& folder, int taxYear = 2024)
    {
        const QString client = QDir(folder).filePath(u"FOODBANK"_s);
        const QString yy = TYear(taxYear).GetAs2str();
        Bed.Api().SetTempClFile(client);
        DmDClc->Host.Zaz.TaxYear = taxYear;
        DmDClc->LoadF(client + yy + u'D');
        dm4562->SetClient(dm4562->ClientType(), taxYear, taxYear);
        dm4562->SetBridgeFile(client + yy + u'B');
        dm4562->LoadBridge();
    }
};

// ---------------------------------------------------------------- through the host

TEST(ZazRollover, ACorporationsRegisterAndBridgeRollIntoNextYearsArchiveThroughTheHost)
{
    TRollClient client;
    client.MakeCorporation();
    const std::map<QString, qint64> year = client.YearsDepreciation();
    ASSERT_GT(year.at(u"Walk-in cooler"_s), 0);
    ASSERT_GT(year.at(u"Warehouse"_s), 0);
    client.Bed.Api().SetTempClFile(QString());
    const QByteArray thisYear = client.ArchiveBytes();
    QTemporaryDir next;

    const auto results = client.Bed.Api().RollOverClients({client.ClientFile}, next.path());
    ASSERT_EQ(results.size(), 1u);
    // The corporation program starts next year's 1120 beside the register.
    EXPECT_EQ(TTaxInterface::RolloverReport(results),
              u"Riverside Community Food Bank (FOODBANK): rolled over; with its depreciation"_s);
    // Named as next year's program looks for them.
    EXPECT_EQ(FilesIn(next.path()), (QStringList{u"FOODBANK.prm"_s, u"FOODBANK25Z"_s}));
    EXPECT_EQ(client.ArchiveBytes(), thisYear) << "this year's archive changed";
    QStringList entries = TClientZipFile(next.filePath(u"FOODBANK25Z"_s)).EntryNames();
    entries.sort();
    // The comparison of years goes on with the client, under its own name.
    EXPECT_EQ(entries, (QStringList{u"FOODBANK25B"_s, u"FOODBANK25C"_s, u"FOODBANK25D"_s, u"FOODBANKY"_s}));

    int stamp = -1;
    TClientZipFile(next.filePath(u"FOODBANK25Z"_s)).ReadEntry(u"FOODBANK25D"_s, &stamp);
    EXPECT_EQ(stamp, PastDosTimeStamp()) << "next year's register does not keep the date of the one it came from";

    // Marked for next year: this year's program does not take it for its own.
    client.Bed.Api().SetTempClFile(next.filePath(u"FOODBANK"_s));
    DmDClc->Host.Zaz.TaxYear = 2024;
    EXPECT_THROW(DmDClc->LoadF(next.filePath(u"FOODBANK25D"_s)), Exception);
    client.ReadCopy(next.path(), 2025);
    // The copier was sold during the year; the others carry their year into prior depreciation.
    ASSERT_EQ(DmDClc->soAssetGroups->GetEmbSch(0, 0)->RowCount(), 2);
    const std::map<QString, qint64> prior = client.RegularBook(u"Prior"_s);
    EXPECT_EQ(prior.size(), 2u);
    EXPECT_EQ(prior.at(u"Walk-in cooler"_s), 2858 + year.at(u"Walk-in cooler"_s));
    EXPECT_EQ(prior.at(u"Warehouse"_s), 101000 + year.at(u"Warehouse"_s));
    for (const auto& [asset, figure] : client.RegularBook(u"Zaz0"_s))
        EXPECT_EQ(figure, 0) << asset.toStdString();
    EXPECT_EQ(DmDClc->ceLastAssetID->Text(), u"3"_s);
    EXPECT_TRUE(DmDClc->ceScreenBook->IsEmpty()) << "the screen's book is the year's";

    // The bridge is open again for next year's return, its form and answers kept.
    EXPECT_EQ(dm4562->BridgeStatus(), QString());
    ASSERT_EQ(dm4562->so4562RetBridge->RowCount(), 1);
    EXPECT_EQ(dm4562->so4562RetBridge->GetSchItem(0, u"Description")->Text(), u"Page 1"_s);
    EXPECT_EQ(dm4562->so4562RetBridge->GetSchItem(0, u"BusUseProof")->Text(), u"Y"_s);
    EXPECT_TRUE(dm4562->so4562RetBridge->GetSchItem(0, u"TotalZaz")->IsEmpty());
}

TEST(ZazRollover, AClientWhoseDepreciationCannotBeRolledLeavesNothingInNextYearsFolder)
{
    struct TCase {
        const char* Name;
        bool DamagedRegister;
        bool DamagedBridge;
    };
    const TCase cases[] = {
        {"damaged register", true, false},
        {"damaged bridge", false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRollClient client;
        client.MakeCorporation();
        TClientZipFile zip(client.Archive());
        if (c.DamagedRegister)
            zip.AddEntryToProcess(client.DataEntry(), "{ not a register");
        if (c.DamagedBridge)
            zip.AddEntryToProcess(u"FOODBANK24B"_s, "{ not a bridge");
        zip.Zip();
        const QByteArray thisYear = client.ArchiveBytes();
        QTemporaryDir next;

        const auto results = client.Bed.Api().RollOverClients({client.ClientFile}, next.path());
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].Outcome, TTaxInterface::TRolloverResult::Failed);
        EXPECT_TRUE(TTaxInterface::RolloverReport(results).startsWith(
            u"Riverside Community Food Bank (FOODBANK): not rolled over: "_s))
            << TTaxInterface::RolloverReport(results).toStdString();
        EXPECT_EQ(FilesIn(next.path()), QStringList());
        EXPECT_EQ(client.ArchiveBytes(), thisYear);
    }
}

// ---------------------------------------------------------------- the return object

TEST(ZazRollover, TheDisposedAssetsListGoesIntoNextYearsArchive)
{
    TGeorgia georgia;  // outlives the module's engine
    TRollClient client;
    TZazReturn& ret = client.Return();
    ASSERT_FALSE(DmDClc->EngineLinked()) << "the engine would keep the host it was made with";
    DmDClc->LinkEngine(*dm4562, &georgia);
    // A list an earlier rollover left beside the client is not this one's.
    client.Bed.AddFile(TangibleListName(u"FOODBANK"_s, 2024), "1,GA1,Stale,19,100,0,0\r\n");
    QTemporaryDir next;

    client.Bed.Api().SetTempClFile(client.ClientFile);
    ret.Rollover(QString(), next.path(), QString());
    EXPECT_EQ(client.Bed.Api().GetClFile(), next.filePath(u"FOODBANK"_s)) << "the host is not on next year's client";

    EXPECT_EQ(FilesIn(next.path()), QStringList{u"FOODBANK25Z"_s}) << "the loose list outlived its storing";
    EXPECT_FALSE(QFileInfo::exists(client.Bed.ClientFolder() + u"/FOODBANKTN5"_s));
    const QString list = QString::fromUtf8(TClientZipFile(next.filePath(u"FOODBANK25Z"_s)).ReadEntry(u"FOODBANKTN5"_s));
    const QStringList fields = list.trimmed().split(u',');
    ASSERT_EQ(fields.size(), 7) << list.toStdString();
    EXPECT_EQ(fields.mid(0, 5), (QStringList{u"3"_s, u"GA1"_s, u"Copier"_s, u"20"_s, u"5000"_s}));
    // What the regular book has left after the year's depreciation; the
    // internal book is not kept.
    EXPECT_GE(fields[5].toLongLong(), 0);
    EXPECT_LT(fields[5].toLongLong(), 5000 - 4136);
    EXPECT_EQ(fields[6], u"0"_s);
}

TEST(ZazRollover, NextYearsFilesAreNeverWrittenOverThisYears)
{
    TRollClient client;
    TZazReturn& ret = client.Return();
    const QByteArray thisYear = client.ArchiveBytes();
    client.Bed.Api().SetTempClFile(client.ClientFile);
    EXPECT_THROW(ret.Rollover(QString(), client.Bed.ClientFolder(), QString()), Exception);
    EXPECT_THROW(ret.BumpUpZazDates(client.Bed.ClientFolder()), Exception);
    EXPECT_EQ(client.ArchiveBytes(), thisYear);
}

// ---------------------------------------------------------------- the date bump-up

TEST(ZazDateBumpUp, TheCopyHoldsTheRegisterWithItsDatesMovedOnAndTheBridge)
{
    TRollClient client;
    TZazReturn& ret = client.Return();
    ASSERT_TRUE(ret.OnBumpUpDates) << "the host has no date bump-up of the depreciation";
    const int sale = 0, multiple = 0;
    const QByteArray thisYear = client.ArchiveBytes();
    QTemporaryDir copy;

    client.Bed.Api().SetTempClFile(client.ClientFile);
    ret.OnBumpUpDates(copy.path());
    EXPECT_EQ(client.Bed.Api().GetClFile(), copy.filePath(u"FOODBANK"_s));
    EXPECT_EQ(client.Bed.Api().GetClName(), u"Riverside Community Food Bank"_s) << "the client's name was lost";
    EXPECT_EQ(Dm4797->so4797Sch->GetSchItem(sale, u"DateAcq")->Text(), u"01/10/2021"_s);
    EXPECT_EQ(Dm4797->so4797Sch->GetSchItem(sale, u"Sold")->Text(), u"05/05/25"_s);
    EXPECT_EQ(Dm4797->so4797SaleIDsZaz->GetSchItem(multiple, u"DateSold")->Text(), u"11/30/25"_s)
        << "a sale of several assets kept last year's date";
    EXPECT_EQ(client.ArchiveBytes(), thisYear) << "this year's archive changed";
    EXPECT_EQ(FilesIn(copy.path()), QStringList{u"FOODBANK24Z"_s});

    client.ReadCopy(copy.path());
    // Every asset is there, the one sold too: the copy is no rollover.
    ASSERT_EQ(DmDClc->soAssetGroups->GetEmbSch(0, 0)->RowCount(), 3);
    EXPECT_EQ(client.AssetCell(0, u"DateAcq"_s), u"03/15/24"_s);
    EXPECT_EQ(client.AssetCell(1, u"DateAcq"_s), u"07/01/2016"_s);
    EXPECT_EQ(client.AssetCell(2, u"DateAcq"_s), u"06/01/21"_s);
    EXPECT_EQ(client.AssetCell(2, u"Sold"_s), u"08/15/25"_s);
    EXPECT_EQ(client.AssetCell(0, u"Sold"_s), QString());
    ASSERT_EQ(dm4562->so4562RetBridge->RowCount(), 1);
    EXPECT_EQ(dm4562->so4562RetBridge->GetSchItem(0, u"Description")->Text(), u"Page 1"_s);
    ASSERT_EQ(Dm4797->so4797Sch->RowCount(), 1) << "the copy's register lost its Form 4797 sales";
    EXPECT_EQ(Dm4797->so4797Sch->GetSchItem(0, u"Sold")->Text(), u"05/05/25"_s);
}

}  // namespace
