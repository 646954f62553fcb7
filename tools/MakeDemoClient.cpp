// Writes the demo client archive: a food bank's 990 data file and its
// fixed-asset register, in the exempt-organization and depreciation modules'
// own data files.
//
//   makedemo FOLDER      (writes FOLDER/DEMOFOUN24Z)

#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/DmDCalc_fixture.h"
#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/core/DmNCalc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: makedemo FOLDER\n";
        return 2;
    }
    const QDir folder(app.arguments()[1]);
    try {
        const QString exempt = folder.filePath(QStringLiteral("DEMOFOUN24N"));
        const QString depreciation = folder.filePath(QStringLiteral("DEMOFOUN24D"));
        {
            TDmNClc n;
            n.CalcLayer->SetClientType(QStringLiteral("E"));
            n.CalcLayer->SetClientName(QStringLiteral("DEMOFOUN"));
            Demo990::Fill(n);
            n.df990->SetEncryptionType(2024, true);
            n.CalcLayer->SaveFile(n.df990, exempt);
        }
        {
            TDmDClc d;
            d.CalcLayer->SetClientType(QStringLiteral("E"));
            d.CalcLayer->SetClientName(QStringLiteral("DEMOFOUN"));
            FillRegister(d);
            d.CalcLayer->Element(u"ceTopLine")->SetText(QStringLiteral("Riverside Community Food Bank - Fixed assets"));
            // The warehouse's land, never depreciated, and the director's car.
            TCalcSchedule* groups = d.soAssetGroups;
            for (int g = 0; g < groups->RowCount(); ++g) {
                TCalcSchedule* assets = groups->GetEmbSch(g, 0);
                for (int a = 0; a < assets->RowCount(); ++a)
                    if (assets->GetSchItem(a, u"Description")->AsText() == u"Owner's car")
                        assets->GetSchItem(a, u"Description")->SetText(QStringLiteral("Executive director's car"));
                if (groups->GetSchItem(g, u"Description")->AsText() != u"Warehouse")
                    continue;
                const int land = assets->AddRow();
                assets->GetSchItem(land, u"AssetID")->SetText(QStringLiteral("8"));
                assets->GetSchItem(land, u"Description")->SetText(QStringLiteral("Land at 12 Dock Rd"));
                assets->GetSchItem(land, u"DateAcq")->SetText(QStringLiteral("07/01/2015"));
                assets->GetSchItem(land, u"AssetType")->SetText(QStringLiteral("P"));
                TCalcSchedule* books = assets->GetEmbSch(land, 0);
                const int row = books->AddRow();
                books->GetSchItem(row, u"Book")->SetText(QStringLiteral("F"));
                books->GetSchItem(row, u"Cost")->SetText(QStringLiteral("95000"));
                books->GetSchItem(row, u"Method")->SetText(QStringLiteral("N"));
            }
            d.CalcLayer->Element(u"ceLastAssetID")->SetText(QStringLiteral("8"));
            d.dfZaz->SetEncryptionType(2024, true);
            d.CalcLayer->SaveFile(d.dfZaz, depreciation);
        }
        TClientZipFile zip(folder.filePath(QStringLiteral("DEMOFOUN24Z")));
        zip.AddFileToProcess(exempt);
        zip.AddFileToProcess(depreciation);
        zip.Zip();
        QFile::remove(exempt);
        QFile::remove(depreciation);
    } catch (const Exception& e) {
        QTextStream(stderr) << e.Message() << '\n';
        return 1;
    }
    return 0;
}
