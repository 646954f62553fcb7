#pragma once
// The depreciation module's calculation data module: the client's whole
// depreciation data as one calculation tree (settings, books kept and
// printed, short year, special options and the asset register of groups
// holding assets holding book rows) plus the tables that are computed and
// never stored (the Form 4562 support tables, the activity settings, the
// Section 179 allocation, the asset grid, the diagnostics). It reads the
// client's data file out of the client archive, keeps backups of it there by
// size, repairs and converts what it reads, and writes the file back.

#include "modules/depreciation/engine/clZaz.h"

#include "host/runtime/calc/DataModule.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class ITangHost;
class IZaz4562Link;
class TZazBridgeAccess;
class TZazContext;
class TZazEngine;
class TclcZaz;
class Tdm4562;

// What the data module needs to know of the host: the client's years and
// type (as the engine's context has them), the client's name, and the folder
// the loose data file is written to while it is read or stored.
struct TDClcHost {
    TZazHost Zaz;
    QString ClientName;
    QString WorkingFolder;
    // The client file: the client's folder and base name.
    QString ClientFile;
};

class TDmDClc : public TControlledDataModule {
public:
    TDmDClc();
    ~TDmDClc() override;

    TDClcHost Host;
    // The federal Form 4562 bridge, for the client-type conversion of a file;
    // none until the federal forms are linked (the conversion then leaves
    // the bridge alone).
    IZaz4562Link* Bridge = nullptr;

    bool ClearReports = false;
    // The path the data file would have in the working folder; the file is
    // read and stored in memory and never written there.
    QString DataFilename;
    // True while the module's start loads a client of tax year 2023.
    bool InStart = false;
    // Whether LoadF keeps a backup of the file it read. Off while the
    // year-end rollover and the date bump-up read the closing year: they
    // only read this year's archive.
    bool BackupOnLoad = true;
    // The register as the archive held it at the last load (none when the
    // archive held none): the backup a save that replaces it takes.
    QByteArray LoadedBytes;
    bool NeedsSpecAll2023Message = false;
    // The Form 4562 support tables in TSupport4562 order.
    std::array<TCalcSchedule*, 16> soSupport{};

    // Loads the data file AFile (client file name + yy + "D") from the client
    // archive (AFile less its last character, + "Z"). Answers the loaded
    // file's date as a DOS time stamp, -1 for a new client. A file that
    // cannot be read raises; its loose copy is removed all the same.
    int LoadF(const QString& AFile);
    // Writes the data file when it was changed and stores it in the archive;
    // WinFmt is the DOS time stamp to give the file, -1 for none.
    void SaveF(const QString& AFile, int WinFmt);
    // Extracts the data file into the working folder; Year receives "20" + yy.
    void UnZipZaz(const QString& AFile, QString& Year);
    // Stores a copy of the loose file in the archive as "D.bak" .. "D.bak4" by size.
    void CreateBackupFile(const QString& AFile);
    // The same for the file's bytes as read from the archive.
    void CreateBackup(const QByteArray& bytes);
    // The fix-ups applied after every load.
    void DoIOFixes();
    // The next asset number, counted in "ceLastAssetID".
    qint64 GetNewAssetID();

    // The archive that holds a data file: its name with the last character "Z".
    static QString ArchiveNameOf(const QString& AFile);

    // ---- the engine
    // Makes the engine over this module, the federal Form 4562 module and the
    // host's tangible-property programs (none: no program), or keeps the one
    // made over the same Form 4562 module. Until then csZaz and cs4562Zaz are
    // none and Engine raises.
    void LinkEngine(Tdm4562& fed, ITangHost* tangHost = nullptr);
    bool EngineLinked() const { return FEngine != nullptr; }
    TZazEngine& Engine() const;
    // The engine's context: the current asset (Asset), the year table
    // (ProgDates), the options (CalcOps) and the host's facts.
    TZazContext& Ctx() const;
    // The register's calculator and the Form 4562 activities.
    TclcZaz* csZaz = nullptr;
    TZazBridgeAccess* cs4562Zaz = nullptr;

    // Every asset and book of the register, inside one calculation bracket,
    // with the prompt and sections the caller set on csZaz.
    void RecalcAll();
    // The Form 4797 items linked to assets take the assets' dates, cost and
    // depreciation; items whose asset is gone go.
    void Update4797FromDepreciation();
    // The federal Form 4797 and Schedule K-1 figures the register feeds.
    void CalculateAllSchedules(const void* Sender = nullptr);
    // The Form 4562 figures of every activity entry from the register.
    void CalculateDepreciation4562s();

    // ---- the year-end rollover (the register was recalculated for the
    // closing year first). OutputPath is the next year's client folder,
    // ending in a separator.
    void Rollover(const QString& OutputPath);
    void RolloverAssets(const QString& OutputPath);
    // The asset loaded into the context's current asset, asset AssetIndex of
    // group GroupIndex: dropped when it was disposed of in the closing year
    // (listed when a tangible property return must report it), else carried.
    void RolloverAsset(int GroupIndex, int AssetIndex, QStringList& List);

    // ---- the tree
    TCalcFile* dfZaz = nullptr;

    TSimpleHeader* ioSettings = nullptr;
    TCalcElement* ceSLOption = nullptr;
    TCalcElement* ceMidQtrOption = nullptr;
    TCalcElement* ceUseTaxTables = nullptr;
    TCalcElement* ceActReturn = nullptr;
    TCalcElement* ceActSchC = nullptr;
    TCalcElement* ceActSchE = nullptr;
    TCalcElement* ceActSchF = nullptr;
    TCalcElement* ceAct2106 = nullptr;
    TCalcElement* ceScreenBook = nullptr;
    TCalcElement* ceScreenGroup = nullptr;
    TCalcElement* ceSpecAllLives = nullptr;
    TCalcElement* ceAct4835 = nullptr;
    TCalcElement* ceSpecAllPercent = nullptr;
    TCalcElement* ceStimulusLives = nullptr;
    TCalcElement* ceActSchA = nullptr;
    TCalcElement* ceWhichTang = nullptr;
    TCalcElement* ceLastAssetID = nullptr;
    TCalcElement* ceFixSpecAll2023 = nullptr;

    TSimpleHeader* ioBooksToKeep = nullptr;
    TCalcElement* ceKeepAMT = nullptr;
    TCalcElement* ceKeepACE = nullptr;
    TCalcElement* ceKeepInt = nullptr;
    TCalcElement* ceKeepState = nullptr;
    TCalcElement* ceKeepOther = nullptr;

    TSimpleHeader* ioPrintSettings = nullptr;
    TCalcElement* cePrintReg = nullptr;
    TCalcElement* cePrintAMT = nullptr;
    TCalcElement* cePrintACE = nullptr;
    TCalcElement* cePrintInt = nullptr;
    TCalcElement* cePrintState = nullptr;
    TCalcElement* cePrintOther = nullptr;
    TCalcElement* ceSavePaper = nullptr;
    TCalcElement* ceTopLine = nullptr;

    TSimpleHeader* ioShortYear = nullptr;
    TCalcElement* ceFYBegin = nullptr;
    TCalcElement* ceFYEnd = nullptr;
    TCalcElement* ceCurrentShortYearBeginMo = nullptr;
    TCalcElement* ceNextYearsShortYearEndMo = nullptr;
    TCalcElement* cePriorShortYearBegin = nullptr;
    TCalcElement* cePriorShortYearEnd = nullptr;

    TSimpleHeader* ioSpecial = nullptr;
    TCalcElement* ceSpecMidQtrMonths = nullptr;

    TEmbeddedSchHeader* ioAssetGroup = nullptr;
    TCalcSchedule* soAssetGroups = nullptr;

    // Computed, never stored.
    TEmbeddedSchHeader* io4562Cost = nullptr;
    TEmbeddedSchHeader* io45623Yr = nullptr;
    TEmbeddedSchHeader* io45625Yr = nullptr;
    TEmbeddedSchHeader* io45627Yr = nullptr;
    TEmbeddedSchHeader* io456210Yr = nullptr;
    TEmbeddedSchHeader* io456215Yr = nullptr;
    TEmbeddedSchHeader* io456220Yr = nullptr;
    TEmbeddedSchHeader* io456225Yr = nullptr;
    TEmbeddedSchHeader* io4562Res = nullptr;
    TEmbeddedSchHeader* io4562Non = nullptr;
    TEmbeddedSchHeader* io4562Class = nullptr;
    TEmbeddedSchHeader* io456212Yr = nullptr;
    TEmbeddedSchHeader* io456230Yr = nullptr;
    TEmbeddedSchHeader* io456240Yr = nullptr;
    TEmbeddedSchHeader* io4562Prior = nullptr;
    TEmbeddedSchHeader* io4562ACRS = nullptr;
    TCalcSchedule* so4562Cost = nullptr;
    TCalcSchedule* so45623Yr = nullptr;
    TCalcSchedule* so45625Yr = nullptr;
    TCalcSchedule* so45627Yr = nullptr;
    TCalcSchedule* so456210Yr = nullptr;
    TCalcSchedule* so456215Yr = nullptr;
    TCalcSchedule* so456220Yr = nullptr;
    TCalcSchedule* so456225Yr = nullptr;
    TCalcSchedule* so4562Res = nullptr;
    TCalcSchedule* so4562Non = nullptr;
    TCalcSchedule* so4562Class = nullptr;
    TCalcSchedule* so456212Yr = nullptr;
    TCalcSchedule* so456230Yr = nullptr;
    TCalcSchedule* so456240Yr = nullptr;
    TCalcSchedule* so4562Prior = nullptr;
    TCalcSchedule* so4562ACRS = nullptr;

    TEmbeddedSchHeader* ioZazSettings = nullptr;
    TCalcSchedule* soZazSettings = nullptr;
    TEmbeddedSchHeader* ioZaz4562Alloc = nullptr;
    TCalcSchedule* soZaz4562Alloc = nullptr;
    TEmbeddedSchHeader* ioAssetGrid = nullptr;
    TCalcSchedule* soAssetGrid = nullptr;
    TSimpleHeader* ioZazCalc = nullptr;
    TCalcElement* ceOver40PercentInLastQtr = nullptr;
    TEmbeddedSchHeader* ioAssetDiag = nullptr;
    TCalcSchedule* soAssetDiag = nullptr;

private:
    std::unique_ptr<TZazEngine> FEngine;
    void ConvertClientType();
    void ScanSpecAll2023(bool& autoHasZaz, bool& autoHasSpecAll);
};

// The module's one data module; none until the module's loader creates it.
extern TDmDClc* DmDClc;
