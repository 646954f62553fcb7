// Writes the demo client archives: a food bank's 990 data file, its
// fixed-asset register and the federal Form 4562 bridge computed from the
// register, in the exempt-organization and depreciation modules' own data
// files, as the modules would save them. The 990's depreciation comes from
// the register through the bridge, so the demo 990 holds no depreciation
// entry of its own that would hide it. Beside it, the demo corporation's
// larger register, its bridge and its Form 1120, a homeowners association's
// Form 1120-H, a manufacturer's Form 1120 with Schedule M-3, and two Forms
// 990-T: a museum's and an employees' benefit trust's; a partnership's and an
// S corporation's Schedules K-2 and K-3 file, which names the entity.
//
//   makedemo FOLDER [YEAR]   (writes FOLDER/DEMOFOUN24Z, or the archive of
//                             the tax year given: the same client a year
//                             earlier is what the e-file tests file, since
//                             the IRS schema versions known stop at 2023)

#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DemoCorp_fixture.h"
#include "modules/corp/core/Dm1120CmpYrs.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/core/Dm1120SchO.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/depreciation/engine/DemoRegister_fixture.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/DmDCalc_fixture.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/cl4562Bridge.h"
#include "modules/depreciation/engine/cl4562Zaz.h"
#include "modules/depreciation/engine/clZazTotals.h"
#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/DemoSchedules_fixture.h"
#include "modules/exempt/schedules/Dm990SchDCalc.h"
#include "modules/exempt/schedules/SchModules.h"
#include "modules/exempt/ubit/DemoT_fixture.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/passthru/DmPassThru.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTextStream>

namespace {

// The register recomputed for the tax year and its Form 4562 figures
// written into the bridge, as the depreciation module does before the 990
// reads the bridge. The food bank reports on the return's own Form 4562.
void ComputeBridge(TDmDClc& d, Tdm4562& fed, int year, QChar clientType = u'E')
{
    TZazHost host;
    host.FYEnd = QDate(year, 12, 31);
    host.FYEmo = QStringLiteral("12");
    host.ClientType = clientType;
    host.TaxYear = year;
    host.ReturnYear = year;
    host.ProcessingYear = year + 1;
    d.Host.Zaz = host;
    fed.SetClient(clientType, year, year);

    TZazContext ctx(host, TZazDataLink(*d.CalcLayer));
    ctx.Dm.ceSpecAllRetro50 = fed.ceSpecAllRetro50;
    TZazBridgeAccess activities(fed, *d.CalcLayer);
    d.Bridge = &activities;
    const int form = fed.so4562RetBridge->AddRow();
    fed.so4562RetBridge->GetSchItem(form, u"Description")->SetText(QStringLiteral("Page 1"));
    d.ceActReturn->SetBoolean(true);
    activities.Reset();
    ctx.InitializeClient();
    if (clientType == u'C')
        FillPriorDepreciation(ctx, d);

    TclcZaz books(ctx, fed);
    books.UserPrompt = ccpInit;
    books.CalcSections = {clcAll, clcCurrSec179};
    d.CalcLayer->EnterCalculations();
    books.CalcTotals();
    d.CalcLayer->ExitCalculations();
    CalculateDepreciation4562s(ctx, activities, books);
    fed.CalculateAll4562s();
    d.Bridge = nullptr;
}

// Column (A) of the statement of functional expenses follows the bridge;
// the preparer's split of it over columns (B) and (C) follows that figure.
void SplitDepreciation(TDmNClc& n, qint64 depreciation)
{
    n.soFuncExp->EnsureRow(3);
    n.soFuncExp->GetSchItem(0, u"Depreciation")->SetText(QString());
    n.soFuncExp->GetSchItem(1, u"Depreciation")->SetAmount(depreciation * 90 / 100);
    n.soFuncExp->GetSchItem(2, u"Depreciation")->SetAmount(depreciation * 8 / 100);
}

const QString kDemoPreparerPTIN = QStringLiteral("P01234567");

// A corporation's 1120 data file, filled by the demo's entries, added to the
// client's archive. The side modules and the federal forms are there before
// the 1120 data module, which adopts their records as it is made.
void WriteCorp1120(const QDir& folder, const QString& client, const QString& yy, int year, void (*fill)(TDmCClc&))
{
    const QString corp = folder.filePath(client + yy + u'C');
    {
        CreateFederalForms();
        const auto freeForms = qScopeGuard([] { FreeFederalForms(); });
        TDm1120CmpYrs compare;
        TDm1120H association;
        TDm1120SchO scheduleO;
        TDm1120PH holding;
        TDmCClc c;
        c.SetReturnYear(year);
        c.CalcLayer->SetClientType(QStringLiteral("C"));
        c.CalcLayer->SetClientName(client);
        fill(c);
        c.cePg1PrepSSN->SetText(kDemoPreparerPTIN);
        QTextStream(stdout) << client << ": taxable income " << c.cePg1TaxableIncome->Text() << ", tax "
                            << c.cePg1Tax->Text() << ", depreciation " << c.cePg1Depreciation->Text() << '\n';
        c.dfC1120->SetEncryptionType(year, true);
        c.CalcLayer->SaveFile(c.dfC1120, corp);
    }
    TClientZipFile zip(folder.filePath(client + yy + u'Z'));
    zip.AddFileToProcess(corp);
    zip.Zip();
    QFile::remove(corp);
}

// The demo corporation: its depreciation register and bridge, opened in the
// depreciation program, and its Form 1120.
void WriteCorporation(const QDir& folder, const QString& yy, int year)
{
    const QString depreciation = folder.filePath(QStringLiteral("HARBORMA") + yy + u'D');
    const QString bridge = folder.filePath(QStringLiteral("HARBORMA") + yy + u'B');
    {
        TDmDClc d;
        d.CalcLayer->SetClientType(QStringLiteral("C"));
        d.CalcLayer->SetClientName(QStringLiteral("HARBORMA"));
        FillCorporationRegister(d, year);
        Tdm4562 fed;
        ComputeBridge(d, fed, year, u'C');
        d.dfZaz->SetEncryptionType(year, true);
        d.CalcLayer->SaveFile(d.dfZaz, depreciation);
        fed.SetBridgeFile(bridge);
        fed.dfBridge->SetEncryptionType(year, true);
        fed.CalcLayer->SaveFile(fed.dfBridge, bridge);
        // The 1120 is figured with the register's depreciation, as the
        // program figures it after the depreciation module's refresh, so
        // that its books reconcile to the return the preparer opens.
        WriteCorp1120(folder, QStringLiteral("HARBORMA"), yy, year, FillHarborMarine);
    }
    TClientZipFile zip(folder.filePath(QStringLiteral("HARBORMA") + yy + u'Z'));
    zip.AddFileToProcess(depreciation);
    zip.AddFileToProcess(bridge);
    zip.Zip();
    QFile::remove(depreciation);
    QFile::remove(bridge);
}

// A Form 990-T client: the 990 data file alone, its return type "990T".
// The demo returns are prepared by the demo firm: each names its preparer
// by the PTIN of the demo data folder's Preparer.ini, as a new client's
// return is started, so its paid preparer prints and is e-filed.

void Write990T(const QDir& folder, const QString& client, const QString& yy, int year, void (*fill)(TDm990T&))
{
    const QString exempt = folder.filePath(client + yy + u'N');
    {
        // The 990-T module and the federal forms are there before the 990
        // data module, which adopts their records as it is made.
        CreateFederalForms();
        const auto freeForms = qScopeGuard([] { FreeFederalForms(); });
        TDm990T t;
        TDmNClc n;
        n.CalcLayer->SetClientType(QStringLiteral("E"));
        n.CalcLayer->SetClientName(client);
        fill(t);
        n.ceGenPrepSSN->SetText(kDemoPreparerPTIN);
        n.df990->SetEncryptionType(year, true);
        n.CalcLayer->SaveFile(n.df990, exempt);
    }
    TClientZipFile zip(folder.filePath(client + yy + u'Z'));
    zip.AddFileToProcess(exempt);
    zip.Zip();
    QFile::remove(exempt);
}

}  // namespace

// A pass-through client's file of its Schedules K-2 and K-3, as the program
// writes it when the client is first opened: the entity as its client record
// names it.
void WritePassThru(const QDir& folder, const QString& client, const QString& yy, int year, const QString& name,
                   const QString& ein, QChar type)
{
    const QString file = folder.filePath(client + yy + u'K');
    {
        CreateFederalForms();
        const auto freeForms = qScopeGuard([] { FreeFederalForms(); });
        TDmPassThru p;
        p.CalcLayer->SetClientType(QString(type));
        p.CalcLayer->SetClientName(client);
        p.ceGenName->SetText(name);
        p.ceGenEIN->SetText(ein);
        p.ceGenClientType->SetText(QString(type));
        p.ceGenFYEnd->SetText(QStringLiteral("12/31/%1").arg(year));
        p.ceGenTaxYear->SetText(QString::number(year));
        p.dfPassThru->SetEncryptionType(year, true);
        p.CalcLayer->SaveFile(p.dfPassThru, file);
    }
    TClientZipFile zip(folder.filePath(client + yy + u'Z'));
    zip.AddFileToProcess(file);
    zip.Zip();
    QFile::remove(file);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool yearOk = true;
    const int year = args.size() == 3 ? args[2].toInt(&yearOk) : 2024;
    if (args.size() < 2 || args.size() > 3 || !yearOk || year < 2000 || year > 2099) {
        QTextStream(stderr) << "usage: makedemo FOLDER [YEAR]\n";
        return 2;
    }
    const QDir folder(args[1]);
    // The schedule modules are there before the 990 data module, which
    // adopts their records as it is made.
    CreateScheduleModules();
    const auto freeSchedules = qScopeGuard([] { FreeScheduleModules(); });
    const QString yy = QString::number(year % 100).rightJustified(2, u'0');
    try {
        const QString exempt = folder.filePath(QStringLiteral("DEMOFOUN") + yy + u'N');
        const QString depreciation = folder.filePath(QStringLiteral("DEMOFOUN") + yy + u'D');
        const QString bridge = folder.filePath(QStringLiteral("DEMOFOUN") + yy + u'B');
        qint64 bridgeDepreciation = 0;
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
            // A register made for a corporation reports on that return's
            // form; an exempt organization's return is its 990-T.
            for (int g = 0; g < groups->RowCount(); ++g) {
                groups->GetSchItem(g, u"DefaultSch4562")->SetText(QStringLiteral("990T"));
                TCalcSchedule* assets = groups->GetEmbSch(g, 0);
                for (int a = 0; a < assets->RowCount(); ++a)
                    assets->GetSchItem(a, u"Sch4562")->SetText(QStringLiteral("990T"));
            }
            Tdm4562 fed;
            ComputeBridge(d, fed, year);
            d.dfZaz->SetEncryptionType(year, true);
            d.CalcLayer->SaveFile(d.dfZaz, depreciation);
            fed.SetBridgeFile(bridge);
            fed.dfBridge->SetEncryptionType(year, true);
            fed.CalcLayer->SaveFile(fed.dfBridge, bridge);
            fed.csCalculatedAssets()->CalcTotals();
            bridgeDepreciation = AmountOf(fed.csCalculatedAssets()->Depreciation()) +
                                 AmountOf(fed.csCalculatedAssets()->Amortization());
        }
        {
            // The explanations the printed return carries (mission, review
            // of the return, public documents) are notes of the federal forms.
            TDmFed fed;
            const auto note = [&fed](const QString& key, const QString& text) {
                const int row = fed.soNotes->AddRow();
                fed.soNotes->GetSchItem(row, u"FormID")->SetText(key);
                fed.soNotes->GetSchItem(row, u"Explanation")->SetText(text);
            };
            note(QStringLiteral("Purpose"),
                 QStringLiteral("Collects, stores and distributes donated and purchased food to families in need in "
                                "Anne Arundel County, and runs a mobile pantry for its rural neighborhoods."));
            note(QStringLiteral("Review Process"),
                 QStringLiteral("The finance committee reviewed the return with the treasurer before it was filed; "
                                "every board member received a copy."));
            note(QStringLiteral("PublicDocs"),
                 QStringLiteral("The articles, bylaws, conflict of interest policy and financial statements are "
                                "available on request at the office."));
            TDmNClc n;
            n.CalcLayer->SetClientType(QStringLiteral("E"));
            n.CalcLayer->SetClientName(QStringLiteral("DEMOFOUN"));
            Demo990::Fill(n);
            n.ceGenPrepSSN->SetText(kDemoPreparerPTIN);
            // The schedules the food bank files, kept in the 990 file by
            // their modules' records.
            FillDemoSchedules();
            // The register's depreciation reaches the 990 through the bridge;
            // an override would hide it.
            n.ceDeprOvr->SetText(QString());
            // The line's total and its program share, as the demo return
            // entered them.
            const qint64 filled = n.soFuncExp->GetSchItem(0, u"Depreciation")->AsAmount();
            const qint64 filledProgram = n.soFuncExp->GetSchItem(1, u"Depreciation")->AsAmount();
            SplitDepreciation(n, bridgeDepreciation);
            const qint64 moreDepreciation = bridgeDepreciation - filled;
            const qint64 moreProgram = n.soFuncExp->GetSchItem(1, u"Depreciation")->AsAmount() - filledProgram;
            // The return's expenses carry the register's whole depreciation, and
            // so do the audited statements: Schedule D's reconciliation balances.
            Dm990SchD->ceD13TotExpensLoss->SetAmount(Demo990::TotalExpenses + moreDepreciation);
            // The books were closed on the register's figure too: the
            // equipment's accumulated depreciation and the unrestricted net
            // assets at the end of the year take the difference, so the
            // reconciliation of net assets ends on the balance sheet; the
            // food distribution program, whose trucks and freezers it is,
            // reports its share.
            Dm990SchD->ceD6EquipDesc->SetAmount(Dm990SchD->ceD6EquipDesc->AsAmount() + moreDepreciation);
            n.ce3IVFAAccumDepr->SetAmount(n.ce3IVFAAccumDepr->AsAmount() + moreDepreciation);
            n.cebsNetwoDonorB->SetAmount(n.cebsNetwoDonorB->AsAmount() - moreDepreciation);
            ICalcElement* foodDistribution = n.sopsaExemptPurpose->GetSchItem(0, u"Expense");
            foodDistribution->SetAmount(foodDistribution->AsAmount() + moreProgram);
            n.df990->SetEncryptionType(year, true);
            n.CalcLayer->SaveFile(n.df990, exempt);
        }
        TClientZipFile zip(folder.filePath(QStringLiteral("DEMOFOUN") + yy + u'Z'));
        zip.AddFileToProcess(exempt);
        zip.AddFileToProcess(depreciation);
        zip.AddFileToProcess(bridge);
        zip.Zip();
        QFile::remove(exempt);
        QFile::remove(depreciation);
        QFile::remove(bridge);
        WriteCorporation(folder, yy, year);
        WriteCorp1120(folder, QStringLiteral("LAKESIDE"), yy, year, FillLakesideHOA);
        WriteCorp1120(folder, QStringLiteral("CONTINEN"), yy, year, FillContinentalM3);
        Write990T(folder, QStringLiteral("BAYSIDEM"), yy, year, Demo990T::FillMuseum);
        Write990T(folder, QStringLiteral("MILLWORK"), yy, year, Demo990T::FillTrust);
        WritePassThru(folder, QStringLiteral("CEDARRID"), yy, year, QStringLiteral("Cedar Ridge Partners LP"),
                      QStringLiteral("86-1234567"), u'P');
        WritePassThru(folder, QStringLiteral("GRANITEP"), yy, year, QStringLiteral("Granite Peak Holdings Inc"),
                      QStringLiteral("86-7654321"), u'S');
        QTextStream(stdout) << "Form 4562 depreciation and amortization from the register: " << bridgeDepreciation
                            << '\n';
    } catch (const Exception& e) {
        QTextStream(stderr) << e.Message() << '\n';
        return 1;
    }
    return 0;
}
