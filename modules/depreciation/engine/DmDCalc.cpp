/*
 * Holds a fixed-asset register in a calculation tree and moves it to and from the client archive.
 * The constructor builds the tree once: the dfZaz data file, with the settings, the books to keep,
 * the print choices, the short year, the asset groups (groups, then their assets, then each
 * asset's books) and links to the Form 4797 schedules, plus two groups outside that file for the
 * Form 4562 support tables and the engine's working tables. LoadF reads the register entry from
 * the archive into memory, fills defaults, converts the client type, upgrades old screen settings,
 * numbers unnumbered assets and runs the year fix-ups. SaveF stores it back only when it is
 * modified. LinkEngine must run before Engine, Ctx, RecalcAll or CalculateDepreciation4562s, which
 * throw without it.
 */
#include "modules/depreciation/engine/DmDCalc.h"

#include "modules/depreciation/engine/Zaz4562Link.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/cl4562Bridge.h"

#include "host/fedforms/FederalForms.h"

#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcFileBytes.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QScopeGuard>

#include <limits>

using namespace CalcDef;
using namespace Qt::StringLiterals;

// The destructor clears this global only when it still points at the module being destroyed.
TDmDClc* DmDClc = nullptr;

namespace {

// Keeps the names in the order given, one plain column per name.
std::vector<TCalcDef> Columns(std::initializer_list<QString> names)
{
    std::vector<TCalcDef> defs;
    defs.reserve(names.size());
    for (const QString& name : names)
        defs.push_back(Col(name));
    return defs;
}

// The constructor passes each support table's position in its list as kind. spCost, spPrior and
// spACRS must therefore equal the positions of the cost, prior and ACRS entries there. The prior
// and ACRS tables have no Cost column, and only the recovery-period tables get method, life and
// mid-quarter columns.
std::vector<TCalcDef> SupportColumns(int kind)
{
    switch (kind) {
    case spCost:
        return Columns({u"Sch4562"_s, u"Index4562"_s, u"SchNum"_s, u"Description"_s, u"DateAcq"_s, u"PercentBus"_s,
                        u"Cost"_s, u"CurrZaz"_s});
    case spPrior:
    case spACRS:
        return Columns({u"Sch4562"_s, u"Index4562"_s, u"SchNum"_s, u"Description"_s, u"DateAcq"_s, u"CurrZaz"_s});
    default:
        return Columns({u"Sch4562"_s, u"Index4562"_s, u"SchNum"_s, u"Description"_s, u"DateAcq"_s, u"Cost"_s,
                        u"Method"_s, u"Life"_s, u"CurrZaz"_s, u"PercentBus"_s, u"MidQtr"_s});
    }
}

TClientZipFile& Archive()
{
    // Every load, save and backup path goes through here, so with no archive open they fail with
    // EArchiveError instead of using a null pointer.
    if (!ClZip)
        throw EArchiveError(u"No client archive is open."_s);
    return *ClZip;
}

// Whole-name membership in a "$"-separated list.
bool IsNamed(const QString& value, QStringView list) { return list.contains(u'$' + value + u'$'); }

// The loose data file's path; without a working folder it would land
// wherever the program happens to run.
QString LoosePath(const TDClcHost& host, const QString& file)
{
    // Trimming makes a folder made only of spaces count as unset.
    if (host.WorkingFolder.trimmed().isEmpty())
        throw Exception(u"No working folder is set for the depreciation data file %1."_s.arg(file));
    // Only the file-name part of the argument is kept. For example, "sub/ABC24D" with working
    // folder W becomes W/ABC24D.
    return QDir(host.WorkingFolder).filePath(QFileInfo(file).fileName());
}

}  // namespace

TDmDClc::TDmDClc() : TControlledDataModule(u"DmDClc"_s)
{
    // Definitions are built from the inside out, because Nested takes an already built child list:
    // books go into each asset, and assets go into each group.
    std::vector<TCalcDef> books =
        Columns({u"Book"_s, u"Cost"_s, u"Method"_s, u"Life"_s, u"Prior"_s, u"Sec179"_s, u"ZazClc"_s, u"ZazOvr"_s,
                 u"Zaz0"_s, u"Accum"_s, u"Salvage"_s, u"Interim"_s, u"Zaz1"_s, u"Zaz2"_s, u"Zaz3"_s, u"Zaz4"_s,
                 u"Zaz5"_s, u"SpecAllowance"_s});
    std::vector<TCalcDef> assets = Columns(
        {u"AssetID"_s,       u"Description"_s,   u"DateAcq"_s,    u"AssetType"_s,   u"TangLine"_s,
         u"TangLoc"_s,       u"Sch4562"_s,       u"Index4562"_s,  u"Sold"_s,        u"MidQtr"_s,
         u"AltRecov"_s,      u"ITC"_s,           u"AmortCode"_s,  u"PercentBusClc"_s, u"PercentBusOvr"_s,
         u"PercentBus"_s,    u"BusMiles"_s,      u"TotMiles"_s,   u"CommMiles"_s,   u"VIN"_s,
         u"PersUse"_s,       u"PrinUse"_s,       u"OtherVeh"_s,   u"SpecAllClc"_s,  u"SpecAllOvr"_s,
         u"StimulusClc"_s,   u"StimulusOvr"_s,   u"Zone179"_s,    u"BonusZaz"_s,    u"UsedProperty"_s,
         u"Temp"_s,          u"CRF4797"_s});
    // Each asset row carries its own books schedule, which the code reaches as the asset's
    // embedded schedule 0.
    assets.push_back(Nested(u"soAssetBooks"_s, nullptr, books));
    std::vector<TCalcDef> groups = Columns(
        {u"Description"_s,    u"DefaultAssetType"_s, u"DefaultTangLine"_s, u"DefaultTangLoc"_s,
         u"DefaultSch4562"_s, u"DefaultIndex4562"_s, u"DefaultMethod"_s,   u"DefaultLife"_s,
         u"DefaultMethodA"_s, u"DefaultLifeA"_s,     u"DefaultMethodC"_s,  u"DefaultLifeC"_s,
         u"DefaultMethodI"_s, u"DefaultLifeI"_s,     u"DefaultMethodS"_s,  u"DefaultLifeS"_s,
         u"DefaultMethodO"_s, u"DefaultLifeO"_s,     u"Sec179"_s,          u"GoZone"_s,
         u"EntZone"_s,        u"NYLZone"_s,          u"DAZone"_s});
    // Each group row carries its assets, reached as embedded schedule 0 of the group row.
    groups.push_back(Nested(u"soAssets"_s, nullptr, assets));

    std::vector<TCalcDef> grid = Columns(
        {u"AssetID"_s,       u"Description"_s,    u"DateAcq"_s,       u"Sold"_s,          u"Cost"_s,
         u"AssetType"_s,     u"Method"_s,         u"Life"_s,          u"AltRecov"_s,      u"Sec179"_s,
         u"Prior"_s,         u"SpecAllowance"_s,  u"ZazClc"_s,        u"ZazOvr"_s,        u"Zaz0"_s,
         u"Salvage"_s,       u"Accum"_s,          u"Zaz1"_s,          u"Zaz2"_s,          u"Zaz3"_s,
         u"Zaz4"_s,          u"Zaz5"_s,           u"MidQtr"_s,        u"Sch4562"_s,       u"Index4562"_s,
         u"Index4562Name"_s, u"TangLoc"_s,        u"TangLocName"_s,   u"TangLine"_s,      u"ITC"_s,
         u"AmortCode"_s,     u"PercentBusClc"_s,  u"PercentBusOvr"_s, u"PercentBus"_s,    u"BusMiles"_s,
         u"TotMiles"_s,      u"CommMiles"_s,      u"VIN"_s,           u"PersUse"_s,       u"PrinUse"_s,
         u"OtherVeh"_s,      u"SpecAllClc"_s,     u"SpecAllOvr"_s,    u"StimulusClc"_s,   u"StimulusOvr"_s,
         u"UsedProperty"_s,  u"RegMeth"_s,        u"RegLife"_s,       u"RegCost"_s,       u"AMTMeth"_s,
         u"AMTLife"_s,       u"Interim"_s,        u"AvailableSec179"_s, u"AutoMaxSec179"_s, u"recnum"_s,
         u"BonusZaz"_s,      u"Zone179"_s});

    // One Form 4562 support table: its file tag, header and table names, and the members that
    // Build binds to the created header and table.
    struct TSupport {
        const char16_t* Header;
        const char16_t* Tag;
        const char16_t* Table;
        TEmbeddedSchHeader** BindHeader;
        TCalcSchedule** BindTable;
    };
    // This order is load-bearing twice. SupportColumns receives the index of each entry, and
    // soSupport below lists the same tables in the same order.
    const TSupport support[] = {
        {u"io4562Cost", u"", u"so4562Cost", &io4562Cost, &so4562Cost},
        {u"io45623Yr", u"FORM4562SUPPORT$", u"so45623Yr", &io45623Yr, &so45623Yr},
        {u"io45625Yr", u"", u"so45625Yr", &io45625Yr, &so45625Yr},
        {u"io45627Yr", u"", u"so45627Yr", &io45627Yr, &so45627Yr},
        {u"io456210Yr", u"", u"so456210Yr", &io456210Yr, &so456210Yr},
        {u"io456215Yr", u"", u"so456215Yr", &io456215Yr, &so456215Yr},
        {u"io456220Yr", u"", u"so456220Yr", &io456220Yr, &so456220Yr},
        {u"io456225Yr", u"", u"so456225Yr", &io456225Yr, &so456225Yr},
        {u"io4562Res", u"", u"so4562Res", &io4562Res, &so4562Res},
        {u"io4562Non", u"", u"so4562Non", &io4562Non, &so4562Non},
        {u"io4562Class", u"", u"so4562Class", &io4562Class, &so4562Class},
        {u"io456212Yr", u"", u"so456212Yr", &io456212Yr, &so456212Yr},
        {u"io456230Yr", u"", u"so456230Yr", &io456230Yr, &so456230Yr},
        {u"io456240Yr", u"", u"so456240Yr", &io456240Yr, &so456240Yr},
        {u"io4562Prior", u"", u"so4562Prior", &io4562Prior, &so4562Prior},
        {u"io4562ACRS", u"", u"so4562ACRS", &io4562ACRS, &so4562ACRS},
    };
    std::vector<TCalcDef> supportDefs;
    for (int k = 0; k < int(std::size(support)); ++k) {
        const TSupport& s = support[k];
        // An empty Tag becomes an empty string, so only the three-year table carries a file tag.
        supportDefs.push_back(Table(QString::fromUtf16(s.Tag), QString::fromUtf16(s.Header), s.BindHeader,
                                    QString::fromUtf16(s.Table), s.BindTable, SupportColumns(k)));
    }

    // Only the entries inside File(dfZaz) belong to the data file that LoadF reads and SaveF
    // writes. ncSupport and ncZazCalc are siblings of that file, not part of it.
    CalcLayer->Build({
        File(u"dfZaz"_s, &dfZaz, {
            Simple(u"PROGRAMSETTINGS$"_s, u"ioSettings"_s, &ioSettings,
                   {El(u"ceSLOption"_s, &ceSLOption), El(u"ceMidQtrOption"_s, &ceMidQtrOption),
                    El(u"ceUseTaxTables"_s, &ceUseTaxTables), El(u"ceActReturn"_s, &ceActReturn),
                    El(u"ceActSchC"_s, &ceActSchC), El(u"ceActSchE"_s, &ceActSchE), El(u"ceActSchF"_s, &ceActSchF),
                    El(u"ceAct2106"_s, &ceAct2106), El(u"ceScreenBook"_s, &ceScreenBook),
                    El(u"ceScreenGroup"_s, &ceScreenGroup), El(u"ceSpecAllLives"_s, &ceSpecAllLives),
                    El(u"ceAct4835"_s, &ceAct4835), El(u"ceSpecAllPercent"_s, &ceSpecAllPercent),
                    El(u"ceStimulusLives"_s, &ceStimulusLives), El(u"ceActSchA"_s, &ceActSchA),
                    El(u"ceWhichTang"_s, &ceWhichTang), El(u"ceLastAssetID"_s, &ceLastAssetID),
                    El(u"ceFixSpecAll2023"_s, &ceFixSpecAll2023), El(u"ceSpecAllElect40"_s)}),
            Simple(u"BOOKSTOKEEP$"_s, u"ioBooksToKeep"_s, &ioBooksToKeep,
                   {El(u"ceKeepAMT"_s, &ceKeepAMT), El(u"ceKeepACE"_s, &ceKeepACE), El(u"ceKeepInt"_s, &ceKeepInt),
                    El(u"ceKeepState"_s, &ceKeepState), El(u"ceKeepOther"_s, &ceKeepOther)}),
            Simple(u"PICKBOOKS$"_s, u"ioPrintSettings"_s, &ioPrintSettings,
                   {El(u"cePrintReg"_s, &cePrintReg), El(u"cePrintAMT"_s, &cePrintAMT),
                    El(u"cePrintACE"_s, &cePrintACE), El(u"cePrintInt"_s, &cePrintInt),
                    El(u"cePrintState"_s, &cePrintState), El(u"cePrintOther"_s, &cePrintOther),
                    El(u"ceSavePaper"_s, &ceSavePaper), El(u"ceTopLine"_s, &ceTopLine)}),
            Simple(u"SHORTSCRN$"_s, u"ioShortYear"_s, &ioShortYear,
                   {El(u"ceFYBegin"_s, &ceFYBegin), El(u"ceFYEnd"_s, &ceFYEnd),
                    El(u"ceCurrentShortYearBeginMo"_s, &ceCurrentShortYearBeginMo),
                    El(u"ceNextYearsShortYearEndMo"_s, &ceNextYearsShortYearEndMo),
                    El(u"cePriorShortYearBegin"_s, &cePriorShortYearBegin),
                    El(u"cePriorShortYearEnd"_s, &cePriorShortYearEnd)}),
            Simple(u"SPECIALOPTIONS$"_s, u"ioSpecial"_s, &ioSpecial,
                   {El(u"ceSpecMidQtrMonths"_s, &ceSpecMidQtrMonths)}),
            Table(u"ASSETS$"_s, u"ioAssetGroup"_s, &ioAssetGroup, u"soAssetGroups"_s, &soAssetGroups, groups),
            // The Form 4797 items and sales the assets' "CRF4797" links name:
            // kept beside the links, so a register opened on its own keeps
            // the sales made on its Form 4797 page.
            Remote(u"FORM4797SCH$"_s, u"io4797Sch"_s, nullptr, u"Dm4797"_s, u"io4797Sch"_s),
            Remote(u"FORM4797SALEIDS$"_s, u"io4797SaleIDs"_s, nullptr, u"Dm4797"_s, u"io4797SaleIDsZaz"_s),
        }),
        Nul(u"ncSupport"_s, supportDefs),
        Nul(u"ncZazCalc"_s, {
            Table(QString(), u"ioZazSettings"_s, &ioZazSettings, u"soZazSettings"_s, &soZazSettings, {}),
            Table(QString(), u"ioZaz4562Alloc"_s, &ioZaz4562Alloc, u"soZaz4562Alloc"_s, &soZaz4562Alloc,
                  Columns({u"Schedule"_s, u"Description"_s, u"Elected"_s, u"Clc"_s, u"Ovr"_s, u"Alloc"_s,
                           u"SyncIndex"_s})),
            Table(QString(), u"ioAssetGrid"_s, &ioAssetGrid, u"soAssetGrid"_s, &soAssetGrid, grid),
            Group(u"ioZazCalc"_s, &ioZazCalc, {El(u"ceOver40PercentInLastQtr"_s, &ceOver40PercentInLastQtr)}),
            Table(QString(), u"ioAssetDiag"_s, &ioAssetDiag, u"soAssetDiag"_s, &soAssetDiag,
                  Columns({u"GroupIndex"_s, u"GroupName"_s, u"Book"_s, u"Description"_s, u"DateAcq"_s,
                           u"AssetType"_s, u"Method"_s, u"Life"_s, u"Diagnostic"_s})),
        }),
    });

    // Must follow the order of the support list above.
    soSupport = {so4562Cost, so45623Yr,  so45625Yr,  so45627Yr,  so456210Yr, so456215Yr, so456220Yr, so456225Yr,
                 so4562Res,  so4562Non,  so4562Class, so456212Yr, so456230Yr, so456240Yr, so4562Prior, so4562ACRS};
}

TDmDClc::~TDmDClc()
{
    // Bridge points into the engine (it is the engine's Access), so it is dropped before the
    // engine is freed.
    Bridge = nullptr;
    FEngine.reset();
    if (DmDClc == this)
        DmDClc = nullptr;
}

// ---------------------------------------------------------------- the engine

void TDmDClc::LinkEngine(Tdm4562& fed, ITangHost* tangHost)
{
    // Relinking to the same federal module keeps the engine and its state. A different module
    // rebuilds the engine.
    if (FEngine && &FEngine->Fed == &fed)
        return;
    // Every pointer into the old engine is cleared before the engine is freed, so none survives
    // the reset.
    Bridge = nullptr;
    csZaz = nullptr;
    cs4562Zaz = nullptr;
    FEngine.reset();
    FEngine = std::make_unique<TZazEngine>(*this, fed, tangHost);
    // csZaz and cs4562Zaz borrow members of the engine and stay valid only as long as FEngine.
    csZaz = &FEngine->Totals;
    cs4562Zaz = &FEngine->Access;
    // The data file's client-type conversion renames the bridge's forms.
    Bridge = cs4562Zaz;
}

TZazEngine& TDmDClc::Engine() const
{
    if (!FEngine)
        throw Exception(u"The depreciation engine is not linked to the federal Form 4562 module."_s);
    return *FEngine;
}

TZazContext& TDmDClc::Ctx() const { return Engine().Context; }

void TDmDClc::RecalcAll()
{
    // Fetching the totals first means an unlinked engine throws before EnterCalculations, so the
    // layer is never left inside a calculation.
    TclcZaz& totals = Engine().Totals;
    CalcLayer->EnterCalculations();
    // ExitCalculations runs even when CalcTotals throws, keeping enter and exit paired.
    const auto exit = qScopeGuard([this] { CalcLayer->ExitCalculations(); });
    totals.CalcTotals();
}

void TDmDClc::CalculateDepreciation4562s()
{
    // Diagnostics from the run are collected in the engine's Diags.
    TZazEngine& engine = Engine();
    ::CalculateDepreciation4562s(engine.Context, engine.Access, engine.Totals, &engine.Diags);
}

// Replaces the last character with Z. For example, "ABC24D" gives the archive "ABC24Z", and an
// empty name gives "Z".
QString TDmDClc::ArchiveNameOf(const QString& AFile) { return AFile.chopped(AFile.isEmpty() ? 0 : 1) + u'Z'; }

// ---------------------------------------------------------------- load

int TDmDClc::LoadF(const QString& AFile)
{
    // Throws when no working folder is set, before anything in memory is cleared.
    DataFilename = LoosePath(Host, AFile);
    const QString archiveName = ArchiveNameOf(AFile);
    CalcLayer->ClearCalcElements();

    TClientZipFile& zip = Archive();
    // Existence is checked on the archive path exactly as derived from AFile.
    const bool archiveExists = QFileInfo(archiveName).isFile();
    zip.SetFilename(archiveName);
    zip.ClearFilesToProcess();

    // Stays -1 when no entry is found, so the caller can tell a new register from a loaded one.
    int result = -1;
    // The file goes from the archive into the tree in memory: a copy in a
    // folder would be the taxpayer's data in the clear after a crash.
    QString entry;
    if (archiveExists) {
        // The two characters before the last one form the year. For example, "ABC24D" gives "24"
        // and the pattern "24D". Names shorter than three characters give an empty year.
        const QString year = AFile.size() >= 3 ? AFile.mid(AFile.size() - 3, 2) : QString();
        // Only the first matching entry is read.
        entry = zip.GetMatchingFiles(AFile, year + u'D').section(u'\n', 0, 0);
        // GetMatchingFiles also queues its matches (UnZipZaz relies on that), so they are cleared
        // here rather than left queued for a later Zip.
        zip.ClearFilesToProcess();
    }
    // The false flag is used here for reading; SaveF passes true before writing.
    dfZaz->SetEncryptionType(Host.Zaz.TaxYear, false);
    LoadedBytes.clear();
    if (!entry.isEmpty()) {
        int stamp = -1;
        const QByteArray bytes = zip.ReadEntry(entry, &stamp);
        CalcFileBytes::Load(*CalcLayer, *dfZaz, bytes,
                            u"%1 of the client archive %2"_s.arg(entry, QDir::toNativeSeparators(archiveName)), stamp);
        // The loaded file's DOS time stamp is the result a caller sees for an existing register.
        result = dfZaz->GetDOSTimeStamp();
        LoadedBytes = bytes;
        // Only a file that reads back is worth a backup: a damaged one
        // would replace the last good backup of its size.
        if (BackupOnLoad)
            CreateBackup(bytes);
    } else {
        // With no entry, an empty register is started and marked unmodified, so the clearing alone
        // does not count as a change for SaveF.
        dfZaz->Clear(true);
        dfZaz->SetModified(false);
        CalcLayer->SetClientType(QString(Host.Zaz.ClientType));
        CalcLayer->SetClientName(Host.ClientName);
    }

    // A loaded file without a client type takes the host's type and a cleared client name.
    if (CalcLayer->ClientType().trimmed().isEmpty()) {
        CalcLayer->SetClientType(QString(Host.Zaz.ClientType));
        CalcLayer->SetClientName(QString());
    }

    // Only a register with no book choices and no groups gets the AMT book turned on. Any stored
    // choice, or any group, leaves the books as they are.
    if (ceKeepAMT->IsEmpty() && ceKeepACE->IsEmpty() && ceKeepInt->IsEmpty() && ceKeepState->IsEmpty() &&
        ceKeepOther->IsEmpty() && soAssetGroups->RowCount() == 0)
        ceKeepAMT->SetBoolean(true);

    // "$" is the empty form of a "$"-separated list.
    if (ceStimulusLives->IsEmpty())
        ceStimulusLives->SetText(u"$"_s);

    // Runs after the client type is settled and the groups are loaded, because it compares the
    // file's type with the host's and rewrites each asset's schedule.
    ConvertClientType();

    // A screen group that parses as a whole number is kept as an index. Anything else is read as a
    // group description and replaced by that group's row number. For example, "Vehicles" on row 5
    // becomes "5", and a description not found becomes "0".
    bool isIndex = false;
    ceScreenGroup->Text().trimmed().toInt(&isIndex);
    if (!isIndex) {
        int found = 0;
        const QString wanted = ceScreenGroup->Text();
        for (int g = 0; g < soAssetGroups->RowCount(); ++g)
            if (soAssetGroups->GetSchItem(g, u"Description")->Text() == wanted) {
                found = g;
                break;
            }
        ceScreenGroup->SetText(QString::number(found));
    }

    // Old files kept the screen book as a number.
    const QString screen = ceScreenBook->Text().isEmpty() ? u" "_s : ceScreenBook->Text().left(1);
    static const QString oldCodes = u"012345"_s;
    const qsizetype code = oldCodes.indexOf(screen);
    // An old digit picks the Book entry at that position; for example, "2" becomes Book[2].
    if (code >= 0)
        ceScreenBook->SetText(Book[size_t(code)]);

    if (ceSpecAllPercent->IsEmpty())
        ceSpecAllPercent->SetText(u"50"_s);

    // With no counter stored, every asset is renumbered in group order and then row order.
    // GetNewAssetID then stores the counter, so later loads skip this.
    if (ceLastAssetID->IsEmpty())
        for (int g = 0; g < soAssetGroups->RowCount(); ++g) {
            TCalcSchedule& assets = *soAssetGroups->GetEmbSch(g, 0);
            for (int a = 0; a < assets.RowCount(); ++a)
                assets.GetSchItem(a, u"AssetID")->SetText(QString::number(GetNewAssetID()));
        }

    // Runs last, so it sees the converted and defaulted data.
    DoIOFixes();
    return result;
}

void TDmDClc::ConvertClientType()
{
    const QString fileType = CalcLayer->ClientType().trimmed();
    const QChar hostType = Host.Zaz.ClientType;
    // Row 0 of the bridge schedule is the return's row. It is null when no bridge is linked.
    TCalcSchedule* returnBridge = Bridge ? Bridge->GetBridgeSch(0) : nullptr;

    // Each asset carries its own schedule name; the group's default is for new assets.
    auto forEachSchedule = [&](const auto& convert) {
        for (int g = 0; g < soAssetGroups->RowCount(); ++g) {
            convert(*soAssetGroups, g, u"DefaultSch4562", u"DefaultIndex4562");
            TCalcSchedule& assets = *soAssetGroups->GetEmbSch(g, 0);
            for (int a = 0; a < assets.RowCount(); ++a)
                convert(assets, a, u"Sch4562", u"Index4562");
        }
    };

    // Individual to S corporation: "Sch E" becomes "8825". Any other non-empty name becomes
    // "1120S" with index 0 and turns the return activity on. Empty names are left as they are.
    if (fileType == u"I" && hostType == u'S') {
        CalcLayer->SetClientType(u"S"_s);
        forEachSchedule([&](TCalcSchedule& table, int row, QStringView sch, QStringView index) {
            ICalcElement* name = table.GetSchItem(row, sch);
            if (IsNamed(name->Text(), u"$Sch E$")) {
                name->SetText(u"8825"_s);
            } else if (!name->Text().isEmpty()) {
                name->SetText(u"1120S"_s);
                table.GetSchItem(row, index)->SetText(u"0"_s);
                ceActReturn->SetBoolean(true);
            }
        });
        // A bridge row is added only when none exists, so repeated loads do not add duplicates.
        if (ceActReturn->AsBoolean() && returnBridge && returnBridge->RowCount() == 0) {
            returnBridge->AddRow();
            Bridge->SetNewActivityName(0);
        }
    } else if (fileType == u"S" && hostType == u'I') {
        // S corporation to individual: only "8825" names change, to "Sch E". Other names,
        // including "1120S", are kept.
        CalcLayer->SetClientType(u"I"_s);
        bool converted = false;
        forEachSchedule([&](TCalcSchedule& table, int row, QStringView sch, QStringView) {
            ICalcElement* name = table.GetSchItem(row, sch);
            if (IsNamed(name->Text(), u"$8825$")) {
                name->SetText(u"Sch E"_s);
                converted = true;
            }
        });
        // If any 8825 name was converted, the Sch E activity is turned on. Otherwise the Sch C
        // activity is turned on, but only when the return activity was on.
        if (converted)
            ceActSchE->SetBoolean(true);
        else if (ceActReturn->AsBoolean())
            ceActSchC->SetBoolean(true);
        if (ceActReturn->AsBoolean())
            ceActReturn->SetBoolean(false);
        // Removes the return's bridge row. Every other pair of client types falls through with
        // nothing changed.
        if (returnBridge && returnBridge->RowCount() > 0)
            returnBridge->DeleteRecord(0);
    }
}

void TDmDClc::UnZipZaz(const QString& AFile, QString& Year)
{
    // Same two-character year rule as LoadF.
    Year = AFile.size() >= 3 ? AFile.mid(AFile.size() - 3, 2) : QString();
    TClientZipFile& zip = Archive();
    const QString found = zip.GetMatchingFiles(AFile, Year + u'D');
    // Extracts to the working folder only when GetMatchingFiles both matched and queued files.
    if (!zip.GetFilesToProcess().isEmpty() && !found.isEmpty()) {
        zip.SetPath(Host.WorkingFolder);
        zip.ExtractFilesInZip();
    }
    bool ok = false;
    const int yy = Year.toInt(&ok);
    // A numeric year is expanded against the tax year. A non-numeric one is only prefixed, for
    // example "ab" becomes "20ab".
    Year = ok ? QString::number(ExpandTwoDigitYear(yy, Host.Zaz.TaxYear)) : u"20"_s + Year;
}

void TDmDClc::CreateBackupFile(const QString& AFile)
{
    QFile file(AFile);
    // A missing or unreadable file makes no backup and reports nothing.
    if (!QFileInfo(AFile).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    CreateBackup(file.readAll());
}

void TDmDClc::CreateBackup(const QByteArray& bytes)
{
    const qint64 size = bytes.size();
    // A copy this small holds no register worth keeping and must not replace
    // the backup that does.
    if (size <= 2000)
        return;
    // The size tier picks the entry name, so each backup replaces only the backup of its own tier.
    // For example, 120000 bytes gives "D.bak2" and 3000 bytes gives "D.bak4".
    const QString extension = size > 500000 ? u"bak"_s : size > 100000 ? u"bak2"_s : size > 50000 ? u"bak3"_s : u"bak4"_s;
    TClientZipFile& zip = Archive();
    zip.ClearFilesToProcess();
    zip.AddEntryToProcess(u"D."_s + extension, bytes);
    try {
        zip.Zip();
    } catch (...) {
        zip.ClearFilesToProcess();
        throw;
    }
    zip.ClearFilesToProcess();
}

// ---------------------------------------------------------------- fix-ups

void TDmDClc::ScanSpecAll2023(bool& autoHasZaz, bool& autoHasSpecAll)
{
    const int taxYear = Host.Zaz.TaxYear;
    // Without a short year, the year runs from the day after the same date one year before FYEnd,
    // through FYEnd. A zero end gives a zero begin.
    const TZazDay end = DayOf(Host.Zaz.FYEnd);
    TZazDay begin = end ? AddYears(end, -1) + 1 : 0;
    if (!ceCurrentShortYearBeginMo->IsEmpty()) {
        const int month = int(ceCurrentShortYearBeginMo->AsNumber());
        const int fyeMonth = Host.Zaz.FYEmo.trimmed().toInt();
        // A short year starts in ReturnYear when the fiscal year ends in December, or in a month
        // before the start month. Otherwise it starts in the tax year. For example, a June year
        // end with September as the start month uses ReturnYear.
        const int year = fyeMonth == 12 || fyeMonth < month ? Host.Zaz.ReturnYear : taxYear;
        const QString text = u"%1/01/%2"_s.arg(month, 2, 10, QChar(u'0')).arg(year % 100, 2, 10, QChar(u'0'));
        bool ok = false;
        const TZazDay shortBegin = DayOfText(text, taxYear, &ok);
        // A start that does not parse keeps the full-year begin.
        if (ok && shortBegin)
            begin = shortBegin;
    }
    JDebug.Send(u"deFYBegin"_s, MdyText(begin));
    JDebug.Send(u"deFYEnd"_s, MdyText(end));

    for (int g = 0; g < soAssetGroups->RowCount(); ++g) {
        TCalcSchedule& assets = *soAssetGroups->GetEmbSch(g, 0);
        const int typeColumn = assets.ColumnIndex(u"AssetType");
        const int dateColumn = assets.ColumnIndex(u"DateAcq");
        for (int a = 0; a < assets.RowCount(); ++a) {
            // Only assets of type "A" are checked.
            if (assets.Row(a)->Cell(typeColumn).Text().trimmed() != u"A")
                continue;
            bool ok = false;
            const TZazDay acquired = DayOfText(assets.Row(a)->Cell(dateColumn).Text(), taxYear, &ok);
            // Undated or unparsable assets, and those acquired outside begin through end
            // inclusive, are skipped.
            if (!ok || !acquired || acquired < begin || acquired > end)
                continue;
            TCalcSchedule& books = *assets.GetEmbSch(a, 0);
            for (int r = 0; r < books.RowCount(); ++r) {
                // Only the first "F" book of each asset is examined; the break below stops the
                // search there.
                if (books.GetSchItem(r, u"Book")->Text() != u"F")
                    continue;
                if (!books.GetSchItem(r, u"ZazClc")->IsEmpty() || !books.GetSchItem(r, u"ZazOvr")->IsEmpty())
                    autoHasZaz = true;
                if (!books.GetSchItem(r, u"SpecAllowance")->IsEmpty())
                    autoHasSpecAll = true;
                break;
            }
            // Once both are found, nothing more can change, so the scan stops early.
            if (autoHasZaz && autoHasSpecAll)
                return;
        }
    }
}

void TDmDClc::DoIOFixes()
{
    // Reset on every load, so a message shows only for the file just loaded.
    NeedsSpecAll2023Message = false;
    // The stored "Y" or "N" makes the check run once per register. Later loads skip it because the
    // element is no longer empty.
    if (Host.Zaz.TaxYear == 2023 && InStart && ceFixSpecAll2023->IsEmpty()) {
        bool autoHasZaz = false;
        bool autoHasSpecAll = false;
        ScanSpecAll2023(autoHasZaz, autoHasSpecAll);
        if (autoHasZaz && autoHasSpecAll) {
            NeedsSpecAll2023Message = true;
            ceFixSpecAll2023->SetText(u"N"_s);
        } else {
            ceFixSpecAll2023->SetText(u"Y"_s);
        }
    }
    JDebug.Send(u"NeedsSpecAll2023Message"_s, LogText(NeedsSpecAll2023Message));
}

qint64 TDmDClc::GetNewAssetID()
{
    const qint64 last = ceLastAssetID->AsAmount();
    // Refuses to wrap past the largest qint64.
    if (last == std::numeric_limits<qint64>::max())
        throw ECalcError(u"No asset number is left after %1"_s.arg(last));
    const qint64 id = last + 1;
    // Stored at once, so each call hands out the next number even within one load.
    ceLastAssetID->SetAmount(id);
    return id;
}

// ---------------------------------------------------------------- save

void TDmDClc::SaveF(const QString& AFile, int WinFmt)
{
    // Throws without a working folder even when there is nothing to save.
    DataFilename = LoosePath(Host, AFile);
    const QString archiveName = ArchiveNameOf(AFile);
    TClientZipFile& zip = Archive();
    zip.SetFilename(archiveName);
    zip.ClearFilesToProcess();
    // The archive name is already set, but an unmodified register writes nothing.
    if (!dfZaz->Modified())
        return;
    try {
        dfZaz->SetEncryptionType(Host.Zaz.TaxYear, true);
        // The entry is named by the file name only, matching the name LoadF looks up.
        zip.AddEntryToProcess(QFileInfo(AFile).fileName(), CalcFileBytes::Save(*dfZaz), WinFmt);
        zip.Zip();
    } catch (...) {
        // Not stored is not saved: the changes must still count as unsaved.
        zip.ClearFilesToProcess();
        throw;
    }
    zip.ClearFilesToProcess();
    // Cleared only after Zip succeeded; a throw above leaves the register counted as modified.
    dfZaz->SetModified(false);
}
