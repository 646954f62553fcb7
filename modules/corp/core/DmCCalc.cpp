#include "modules/corp/core/DmCCalc.h"

#include "host/app/IniText.h"
#include "host/app/Package.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FedFormRecords.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcFileBytes.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/CM3.h"
#include "modules/corp/core/CNol.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

TDmCClc* DmCClc = nullptr;
int FormYear = 0;

namespace {

TTaxInterface& Api()
{
    if (!TaxApi)
        throw Exception(u"The corporation data file needs the application object."_s);
    return *TaxApi;
}

TClientZipFile& Archive()
{
    if (!ClZip)
        throw Exception(u"The corporation data file needs the client archive."_s);
    return *ClZip;
}


QString DataEntryOf(const QString& dataFile) { return QFileInfo(dataFile).fileName(); }

// The compare-years file spans the years, so its name carries none: the
// client file's name and "Y".
QString CompareYearsEntry() { return QFileInfo(Api().GetClFile()).fileName() + u'Y'; }

}  // namespace

TDmCClc::TDmCClc() : TControlledDataModule(u"DmCClc"_s)
{
    InitializeCalcComponent();
    CreateCalculators();
    if (!DmCClc)
        DmCClc = this;
}

TDmCClc::~TDmCClc()
{
    if (DmCClc == this)
        DmCClc = nullptr;
    FreeCalculators();
}

int TDmCClc::ReturnYear() const
{
    if (FReturnYear > 0)
        return FReturnYear;
    return TaxApi ? TaxApi->GetReturnYear().GetAsInt() : FormYear;
}

void TDmCClc::CreateCalculators()
{
    csNOLDeduc = new TclcNOLDeduc(*this, soNOL);
    csDEDOthTax = new TclcSimple(soDEDOthTax);
    csNoncashContrib = new TclcSimple(soNoncashContrib);
    csDEDOthDed = new TclcSimple(soDEDOthDed);
    csINCOthInc = new TclcSimple(soINCOthInc);
    csM1BookExp = new TclcSimple(soM1BookExp);
    csM1BookInc = new TclcSimple(soM1BookInc);
    csM1Deduct = new TclcSimple(soM1Deduct);
    csM1IncSub = new TclcSimple(soM1IncSub);
    csM2Decrease = new TclcSimple(soM2Decrease);
    csM2Increase = new TclcSimple(soM2Increase);
    csSchJRefundable = new TclcSimple(soSchJRefundable);
    csLASSOthAss = new TclcBalSheet(soLASSOthAss);
    csLASSOthCurrAss = new TclcBalSheet(soLASSOthCurrAss);
    csLASSOthInv = new TclcBalSheet(soLASSOthInv);
    csLLIABEqAdj = new TclcBalSheet(soLLIABEqAdj);
    csLLIABOthCurr = new TclcBalSheet(soLLIABOthCurr);
    csLLIABOthLiab = new TclcBalSheet(soLLIABOthLiab);
    csLLIABRetain = new TclcBalSheet(soLLIABRetain);
    csM31Corp = new TclcM3GainLoss(soM31Corp);
    csM3Part2 = new TclcM3Part2(soM3Part2);
    csM3Part3 = new TclcM3Part3(soM3Part3);
    csM31DivAdj = new TclcM31DivAdj(soM31DivAdj);
    csM31AcctAdj = new TclcM3GainLoss(soM31AcctAdj);
    csM31OtherAdj = new TclcM3GainLoss(soM31OtherAdj);
    csM32GrossForDistrib = new TclcM3IncAll(soM32GrossForDistrib);
    csM32MinorityInterest = new TclcM3IncAll(soM32MinorityInterest);
    csM32QEF = new TclcBigBalSheetBCD(soM32QEF);
    csM32Sec78 = new TclcBigBalSheetBCD(soM32Sec78);
}

void TDmCClc::FreeCalculators()
{
    const auto free = [](auto*& calculator) {
        delete calculator;
        calculator = nullptr;
    };
    free(csNOLDeduc);
    free(csDEDOthTax);
    free(csNoncashContrib);
    free(csDEDOthDed);
    free(csINCOthInc);
    free(csM1BookExp);
    free(csM1BookInc);
    free(csM1Deduct);
    free(csM1IncSub);
    free(csM2Decrease);
    free(csM2Increase);
    free(csM3Part3);
    free(csM3Part2);
    free(csM31DivAdj);
    free(csM31AcctAdj);
    free(csM31OtherAdj);
    free(csSchJRefundable);
    free(csLASSOthAss);
    free(csLASSOthCurrAss);
    free(csLASSOthInv);
    free(csLLIABEqAdj);
    free(csLLIABOthCurr);
    free(csLLIABOthLiab);
    free(csLLIABRetain);
    free(csM31Corp);
    free(csM32GrossForDistrib);
    free(csM32MinorityInterest);
    free(csM32QEF);
    free(csM32Sec78);
}

// ------------------------------------------------------------ the data files

int TDmCClc::LoadF(const QString& AFile)
{
    int stamp = -1;
    TTaxInterface& api = Api();
    const QString archiveName = TClientZipFile::ArchiveOfDataFile(AFile);
    DataFilename = DataEntryOf(AFile);

    CalcLayer->ClearCalcElements();
    dfC1120->Clear(true);
    dfCompareYears->Clear(true);
    // A file that keeps no e-file set-up yet (written before the record was
    // kept) must not take the last client's officer and PINs for its own.
    if (DmFed) {
        FedRecords::EmptyRecord(DmFed->ioEFileSign);
        // Nor its state, which moves due dates and picks the IRS center.
        DmFed->GenInfo.Clear();
    }

    const bool archiveExists = QFileInfo::exists(archiveName);
    TClientZipFile& zip = Archive();
    zip.SetFilename(archiveName);
    zip.ClearFilesToProcess();

    // Both files go from the archive into the tree in memory: a copy in a
    // folder would be the taxpayer's data in the clear after a crash.
    QString entry;
    QString compareEntry;
    if (archiveExists) {
        UnZipFile(AFile);
        const TPackage* pack = api.GetPack(prCorporation);
        const QString year = AFile.size() >= 3 ? AFile.mid(AFile.size() - 3, 2) : QString();
        const QString found = zip.GetMatchingFiles(AFile, year + (pack ? QString(pack->Letter()) : u"C"_s));
        zip.ClearFilesToProcess();
        entry = found.section(u'\n', 0, 0);
        if (zip.FileexistsInZip(CompareYearsEntry()))
            compareEntry = CompareYearsEntry();
    }

    const int taxYear = api.GetTaxYear().GetAsInt();
    dfC1120->SetEncryptionType(taxYear, false);
    if (!entry.isEmpty()) {
        int entryStamp = -1;
        const QByteArray bytes = zip.ReadEntry(entry, &entryStamp);
        CalcFileBytes::Load(*CalcLayer, *dfC1120, bytes,
                            u"%1 of the client archive %2"_s.arg(entry, QDir::toNativeSeparators(archiveName)),
                            entryStamp);
        stamp = dfC1120->GetDOSTimeStamp();
    } else {
        // A client new to this module: it starts empty, as the host's client.
        dfC1120->SetModified(false);
        CalcLayer->SetClientType(QString(api.GetClType()));
        CalcLayer->SetClientName(api.GetClName());
    }

    // The comparison history is a file of its own: read after the return, so
    // that a damaged history never costs the return its figures. Its failure
    // still raises, and a return whose load raised is never saved over the
    // archive, which keeps both files as they were.
    if (!compareEntry.isEmpty()) {
        try {
            dfCompareYears->SetEncryptionType(taxYear, false);
            int compareStamp = -1;
            const QByteArray bytes = zip.ReadEntry(compareEntry, &compareStamp);
            CalcFileBytes::Load(*CalcLayer, *dfCompareYears, bytes,
                                u"%1 of the client archive %2"_s.arg(compareEntry,
                                                                      QDir::toNativeSeparators(archiveName)),
                                compareStamp);
            FixCompareYears();
        } catch (const std::exception& e) {
            dfCompareYears->Clear(true);
            dfCompareYears->SetModified(false);
            DoIOFixes();
            throw Exception(u"The comparison of years could not be read: %1"_s.arg(QString::fromUtf8(e.what())));
        }
    }

    DoIOFixes();
    return stamp;
}

int TDmCClc::UnZipFile(const QString& AFile)
{
    Q_UNUSED(AFile);
    // Only the letters: the letter module opens them as files. The data
    // file is read from the archive in memory.
    Archive();
    return Api().ExtractClientLetters(prCorporation);
}

void TDmCClc::SaveF(const QString& AFile, int WinFmt)
{
    TTaxInterface& api = Api();
    const bool modified = dfC1120->Modified();
    const QString archiveName = TClientZipFile::ArchiveOfDataFile(AFile);
    DataFilename = DataEntryOf(AFile);

    // The foreign-owner details mean nothing without the 25 % owner; taken
    // after the modified flag, so this alone writes nothing.
    if (cePg3KForAt25->Text() != u"Y"_s) {
        for (TCalcElement* e : {cePg3KForAt25Per, cePg3KForAt25Coun, cePg3K5472})
            if (!e->IsEmpty())
                e->SetText(QString());
        if (!modified)
            dfC1120->SetModified(false);
    }

    const bool compareModified = dfCompareYears->Modified();
    TClientZipFile& zip = Archive();
    try {
        zip.SetFilename(archiveName);
        zip.ClearFilesToProcess();
        const TTaxInterface::TRtfFilesToZip letters = api.GetRtfFilesToZip(prCorporation, {});
        for (const QString& letter : letters.ToAdd)
            zip.AddFileToProcess(letter);
        const int taxYear = api.GetTaxYear().GetAsInt();
        if (modified) {
            dfC1120->SetEncryptionType(taxYear, true);
            zip.AddEntryToProcess(DataFilename, CalcFileBytes::Save(*dfC1120), WinFmt);
        }
        if (compareModified) {
            dfCompareYears->SetEncryptionType(taxYear, true);
            zip.AddEntryToProcess(CompareYearsEntry(), CalcFileBytes::Save(*dfCompareYears), WinFmt);
        }
        if (!zip.GetFilesToProcess().isEmpty() || modified || compareModified)
            zip.Zip();
        zip.ClearFilesToProcess();
        // Saved once the archive holds it; until then the return stays
        // changed, so the next save tries again.
        if (modified)
            dfC1120->SetModified(false);
        if (compareModified)
            dfCompareYears->SetModified(false);
        zip.RemoveFiles(letters.ToRemove);
    } catch (...) {
        zip.ClearFilesToProcess();
        if (modified)
            dfC1120->SetModified(true);
        if (compareModified)
            dfCompareYears->SetModified(true);
        throw;
    }
}

// ------------------------------------------------------------ repairs

void TDmCClc::DoIOFixes()
{
    if (ReturnYear() == 2022) {
        // The installment-sale interest line once took any text; what is not
        // a whole number (or reads as the old "unset" -3) cannot be a figure.
        const QString text = ceSchJSec453->Text().trimmed();
        if (!text.isEmpty()) {
            bool ok = false;
            const qint64 value = text.toLongLong(&ok);
            if (!ok || value == -3)
                ceSchJSec453->SetText(QString());
        }
    }
    if (Dm3468)
        Dm3468->TakeOneFormIntoList(ReturnYear());
    if (Dm4684)
        Dm4684->TakeOneCasualtyIntoList();
    GetComparisonOptions();
}

void TDmCClc::FixCompareYears()
{
    TCalcHeader* options = io1120CompareOptions->Target();
    TCalcHeader* data = io1120Data->Target();
    if (!options || !data || data->Kind() != TCalcKind::EmbeddedSchHeader)
        return;  // the compare-years module is not loaded: its records are carried as read
    if (ICalcElement* all = options->Layer()->Element(u"ceCYall"); all && all->IsEmpty())
        all->SetText(u"Y"_s);
    TCalcSchedule* years = static_cast<TEmbeddedSchHeader*>(data)->Schedule();
    const int stop = years->ColumnIndex(u"Pg1Overpayment");
    for (int row = 0; row < years->RowCount(); ++row) {
        ICalcElement* gains = years->GetSchItem(row, u"Pg1UndisCGs");
        ICalcElement* fuel = years->GetSchItem(row, u"Pg1FuelCredit");
        if (!gains->IsEmpty() || !fuel->IsEmpty()) {
            years->GetSchItem(row, u"Pg1OtherCred")->SetText(AddEm({gains, fuel}));
            gains->SetText(QString());
            fuel->SetText(QString());
        }
        // Old histories wrote "0" for a year without the figure.
        for (int column = 0; column < stop; ++column)
            if (ICalcElement* cell = years->GetSchItem(row, column); cell->Text() == u"0"_s)
                cell->SetText(QString());
    }
}

void TDmCClc::GetComparisonOptions()
{
    if (!TaxApi)
        return;
    QSettings ini(TaxApi->GetPreparerIniFile(), PlainIniFormat());
    const auto key = [](const QString& preparer, const QString& name) {
        return preparer + u"/C1120/"_s + name;
    };
    QString preparer = TaxApi->CurrentPreparer().trimmed();
    if (preparer.isEmpty() ||
        (!ini.contains(key(preparer, u"FourYear"_s)) && !ini.contains(key(preparer, u"TwoYear"_s))))
        preparer = u"MGR"_s;
    const auto read = [&](const QString& name, bool byDefault) {
        const QString text = IniText(ini, key(preparer, name)).trimmed();
        if (text.isEmpty())
            return byDefault;
        return text == u"1"_s || text.compare(u"true"_s, Qt::CaseInsensitive) == 0 ||
               text.compare(u"Y"_s, Qt::CaseInsensitive) == 0;
    };
    ceCYAllDflt->SetBoolean(read(u"FourYear"_s, false));
    ceCYLast2Dflt->SetBoolean(read(u"TwoYear"_s, true));
    ceCYSuppress->SetBoolean(read(u"SuppressCompare"_s, false));
}

void TDmCClc::AssignPermanentInformation()
{
    TTaxInterface& api = Api();
    if ((cePrmFileOvr->AsBoolean() || api.IsBusinessEdition()) && !cePg1Name->Text().trimmed().isEmpty())
        return;
    const TPrmFile* prm = api.PrmFile();
    if (!prm)
        return;
    cePg1Name->SetText(prm->Name);
    cePg1EIN->SetText(prm->GetSSNorFEIN());
    // The second name is never locked: what the preparer typed there stays;
    // an empty box starts from the record.
    if (cePg1Name2->IsEmpty())
        cePg1Name2->SetText(prm->Name2);
    cePg1Addr->SetText(prm->Address);
    ceGenCity->SetText(prm->City);
    ceGenState->SetText(prm->State);
    ceGenZip->SetText(prm->Zip);
}

void TDmCClc::NewCalcElements()
{
    cePg1Underpaid->SetText(u"0"_s);
    if (cePg1TaxDue->AsAmount() > 0)
        cePg1Underpaid->SetText(Subtract(cePg1TaxDue, cePg1Penalty));
    cePg3OtherCred->SetText(AddEm({cePg3JPossTaxCred, cePg3JOthCred, cePg3JPriorMinTax, cePg3JZoneCred, ceSchJ1118}));
    cePg1TotPaid->SetText(AddEm({cePg1PaymentsSubtot, cePg17004Tax, cePg1UndisCGs, cePg1FuelCredit, cePg18913}));
}

bool TDmCClc::Filed7004() const
{
    TControlledDataModule* extension = FindDataModule(u"Dm7004");
    const ICalcElement* filed = extension ? extension->CalcLayer->Element(u"ce7004FileIt") : nullptr;
    return filed && filed->AsBoolean();
}
