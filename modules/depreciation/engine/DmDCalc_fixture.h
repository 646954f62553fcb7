#pragma once
// The real depreciation data module on a disk of its own: a temporary client
// folder holding the client's archive, a working folder for the loose data
// file, a client archive object made the process's archive for the bed's
// life, and a register a preparer could have entered.

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/Zaz4562Link.h"

#include "host/runtime/archive/ClientZipFile.h"

#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <set>
#include <utility>
#include <vector>

using TCells = std::vector<std::pair<QString, QString>>;

class TDClcTestBed {
public:
    // A calendar-year corporation of the tax year.
    explicit TDClcTestBed(int taxYear = 2024, QChar clientType = u'C');
    ~TDClcTestBed();
    TDClcTestBed(const TDClcTestBed&) = delete;
    TDClcTestBed& operator=(const TDClcTestBed&) = delete;

    QTemporaryDir Dir;
    TClientZipFile Zip;
    TDmDClc Dm;

    // Client folder + "ACME" + yy + "D", and its archive ("...Z").
    QString DataFile() const;
    QString ArchiveFile() const;
    QString ClientFolder() const;
    QString WorkingFolder() const;
    // The loose data file's path in the working folder.
    QString LooseFile() const;

    QStringList ArchiveEntries();
    QByteArray Entry(const QString& name);
    // Stores bytes in the archive under an entry name.
    void PutEntry(const QString& name, const QByteArray& bytes);

    void Set(QStringView element, const QString& value);
    QString Get(QStringView element);
    int AddGroup(const TCells& cells);
    int AddAsset(int group, const TCells& cells, const std::vector<TCells>& books = {});
    QString GroupCell(int group, QStringView column);
    QString AssetCell(int group, int asset, QStringView column);
    QString BookCell(int group, int asset, int bookRow, QStringView column);
    int AssetCount();

private:
    TClientZipFile* FPreviousZip;
};

// Settings, books kept, short year and special options of a client, and a
// register of three groups: office equipment kept in three books, vehicles
// (one sold, one with listed-property miles) and a building.
void FillRegister(TDmDClc& dm);
// Adds groups of plain assets until the register holds `assets` assets.
void FillLargeRegister(TDmDClc& dm, int assets);

// Every stored value of the data file, one "path=value" line each, with the
// layer's client type and name: what a round trip must keep.
QStringList DumpDataFile(TDmDClc& dm);

// The federal Form 4562 module as far as the depreciation module reads it:
// the preparer's overrides of lines 1 to 11 and one bridge table per
// activity, each row a form of that activity with its name and the lives
// printed on it. The client's activities are the test's to choose; an
// activity is in use when it is one of them and has a form.
class TDm4562Fake final : public TControlledDataModule, public IZaz4562Link, public IZaz4562Figures {
public:
    TDm4562Fake();

    std::array<TCalcSchedule*, 7> Tables{};
    std::set<int> ClientActivities = {0, 1, 2, 3, 4, 5, 6};
    bool ReturnOnly = false;
    // Adds a form to an activity; answers its row.
    int AddForm(int activity, const QString& description, const TCells& cells = {});

    TCalcSchedule* GetBridgeSch(int activity) override;
    void SetNewActivityName(int activity) override;
    bool ReturnIsTheOnlyActivity() override { return ReturnOnly; }
    bool IsClientActivity(int activity) override { return ClientActivities.count(activity) > 0; }
    bool IsUserActivity(int activity) override;
    int SchsInActivity(int activity) override;

    qint64 MaxValue = 1220000;
    qint64 TotalCost = 0;
    qint64 ThresholdCost = 3050000;
    QString Line6 = QStringLiteral("0");
    QString Line7 = QStringLiteral("0");
    qint64 BeforeIncomeLimit = 0;
    qint64 Sec179MaxValue(int) override { return MaxValue; }
    qint64 Sec179TotalCost() override { return TotalCost; }
    qint64 Threshold() override { return ThresholdCost; }
    QString Line6Figure() override { return Line6; }
    QString Line7Figure() override { return Line7; }
    qint64 Sec179BeforeIncomeLimit() override { return BeforeIncomeLimit; }
};
