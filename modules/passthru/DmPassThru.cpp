#include "modules/passthru/DmPassThru.h"

#include "host/fedforms/ArchivedFile.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcDef.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

TDmPassThru* DmPassThru = nullptr;

TDmPassThru::TDmPassThru() : TControlledDataModule(u"DmPassThru"_s)
{
    using namespace CalcDef;
    // The order and the tags are the file's layout: a record moved would
    // read an older file's fields into the wrong elements.
    CalcLayer->Build({
        File(u"dfPassThru"_s, &dfPassThru, {
            Simple(u"PTGENSCRN$"_s, u"ioGen"_s, &ioGen,
                   {El(u"ceGenName"_s, &ceGenName), El(u"ceGenEIN"_s, &ceGenEIN),
                    El(u"ceGenClientType"_s, &ceGenClientType), El(u"ceGenFYEnd"_s, &ceGenFYEnd),
                    El(u"ceGenTaxYear"_s, &ceGenTaxYear)}),
            RemoteBlock(u"hbSchK2"_s, &hbSchK2, u"DmSchK2"_s, u"hbSchK2"_s),
            RemoteBlock(u"hbSchK3"_s, &hbSchK3, u"DmSchK3"_s, u"hbSchK3"_s),
            Remote(u"EFILE$"_s, u"ioEFile"_s, &ioEFile, u"DmFed"_s, u"ioEFileResponsibility"_s),
            Remote(u"NOTES$"_s, u"ioNotes"_s, &ioNotes, u"DmFed"_s, u"ioNotes"_s),
        }),
    });
}

TDmPassThru::~TDmPassThru()
{
    if (DmPassThru == this)
        DmPassThru = nullptr;
}

bool TDmPassThru::LoadF(const QString& dataFile, int taxYear)
{
    CalcLayer->ClearCalcElements();
    const QString archive = TClientZipFile::ArchiveOfDataFile(dataFile);
    const bool found = ArchivedFile::Load(*CalcLayer, *dfPassThru, dataFile, archive, taxYear,
                                          u"the Schedules K-2 and K-3"_s);
    dfPassThru->SetModified(false);
    return found;
}

void TDmPassThru::SaveF(const QString& dataFile, int taxYear)
{
    if (!dfPassThru->Modified())
        return;
    ArchivedFile::Store(*CalcLayer, *dfPassThru, dataFile, TClientZipFile::ArchiveOfDataFile(dataFile), taxYear,
                        u"the Schedules K-2 and K-3"_s);
}
