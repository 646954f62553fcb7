#include "modules/passthru/RetPassThru.h"

#include "host/app/ManagerPage.h"
#include "host/app/NewClient.h"
#include "host/app/Package.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/fedforms/pages/DemoDataClient_fixture.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/passthru/DmPassThru.h"
#include "modules/passthru/PassThruClient_fixture.h"
#include "shell/UserSettings_fixture.h"
#include "shell/mainform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The tests of the client list's pass-through clients.
class PassThruClient : public TPassThruClientTest {};

}  // namespace

TEST(Tovin24Library, TheHostLoadsItAsTheProgramOfPartnershipsAndSCorporations)
{
    TDemoDataClient demo(u"HARBORMA"_s, prPassThrough, u'K');
    for (const QChar type : {u'P', u'S'})
        EXPECT_EQ(ProgramOfClientType(type), prPassThrough) << QString(type).toStdString();
    TPackage* pack = demo.Api().GetPack(prPassThrough);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetModuleName(), u"Tovin24"_s);
    EXPECT_EQ(pack->Letter(), u'K');
    ASSERT_TRUE(pack->Installed());
    TReturn* ret = pack->GetRet();
    ASSERT_NE(dynamic_cast<TPassThruReturn*>(ret), nullptr);
    ASSERT_TRUE(ret->GetLoaded());
    EXPECT_EQ(ret->DataModule(), DmPassThru);
    EXPECT_TRUE(TovinClassNames().contains(u"TFmPassThruGen"_s));
    pack->Unload();
    EXPECT_EQ(DmPassThru, nullptr);
}

// Each kind from New Client to a reopened client: the general page shows the
// entity as its record names it, the data file goes into the archive at the
// save, and the client list shows the form the schedules go with.
TEST_F(PassThruClient, NewClientOpensSavesClosesAndReopens)
{
    struct TCase {
        QString Name;
        QChar Type;
        QString EIN, TypeShown, FormShown;
    };
    const TCase cases[] = {
        {u"Cedar Ridge Partners LP"_s, u'P', u"86-1234567"_s, u"P - Partnership"_s, u"1065 K-2/K-3"_s},
        {u"Granite Peak Holdings Inc"_s, u'S', u"86-7654321"_s, u"S - S Corporation"_s, u"1120-S K-2/K-3"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        const QString clientFile = NewClient(c.Name, c.Type, c.EIN);
        ASSERT_FALSE(clientFile.isEmpty());
        QTreeWidgetItem* item = ListItem(clientFile);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(colType), c.TypeShown);
        EXPECT_EQ(item->text(colEIN), c.EIN);

        Open(clientFile);
        ASSERT_NE(AReturnPassThru, nullptr);
        EXPECT_EQ(TaxApi->ActivePage(), AReturnPassThru->InputGen) << "a new client opens on its first page";
        EXPECT_EQ(Shown(u"edName"), c.Name);
        EXPECT_EQ(Shown(u"edEIN"), c.EIN);
        EXPECT_EQ(Shown(u"edTaxYear"), u"2024"_s);
        EXPECT_FALSE(AReturnPassThru->InputForms().empty());
        EXPECT_EQ(AReturnPassThru->InputForms().front(), AReturnPassThru->InputGen);

        QToolButton* save = TaxApi->GetTool(u"BM_SAVE"_s);
        ASSERT_NE(save, nullptr);
        save->click();
        EXPECT_TRUE(Demo.TakeMessages().isEmpty());
        const QString entry = QFileInfo(clientFile).fileName() + u"24K"_s;
        EXPECT_TRUE(ArchiveHolds(ArchiveOf(clientFile), entry));
        EXPECT_FALSE(QFileInfo::exists(clientFile + u"24K"_s)) << "no loose copy of the data beside the archive";

        ASSERT_TRUE(TaxApi->CloseClient());
        EXPECT_FALSE(TaxApi->GetPack(prPassThrough)->ClientOpen());
        item = ListItem(clientFile);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(colForm), c.FormShown);

        Open(clientFile);
        EXPECT_EQ(DmPassThru->ceGenName->Text(), c.Name);
        EXPECT_EQ(DmPassThru->ceGenClientType->Text(), QString(c.Type));
        EXPECT_FALSE(DmPassThru->dfPassThru->Modified()) << "a file that agrees with the client is not written again";
        ASSERT_TRUE(TaxApi->CloseClient());
    }
}

// The first client the program opens after its start may be a pass-through
// one: the bar over the page still shows Back and Save, each wide enough to
// read and click.
TEST_F(PassThruClient, TheBackAndSaveBarShowsWhenThePassThroughClientIsTheFirstOpened)
{
    for (const QChar type : {u'P', u'S'}) {
        SCOPED_TRACE(QString(type).toStdString());
        Window.reset();
        Window = std::make_unique<TfmParven>(u'N');
        Window->show();
        QCoreApplication::processEvents();
        const QString clientFile = NewClient(type == u'P' ? u"Cedar Ridge Partners LP"_s : u"Granite Peak Holdings Inc"_s,
                                             type, type == u'P' ? u"86-1234567"_s : u"86-7654321"_s);
        Open(clientFile);
        QCoreApplication::processEvents();
        QToolBar* bar = TaxApi->MainControls().Other;
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        for (const QString& name : {u"BM_BACK"_s, u"BM_SAVE"_s}) {
            SCOPED_TRACE(name.toStdString());
            QToolButton* button = TaxApi->GetTool(name);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isVisible());
            const QRect onBar(button->mapTo(bar, QPoint(0, 0)), button->size());
            EXPECT_GE(button->width(), button->sizeHint().width()) << "the button is as wide as its caption";
            EXPECT_TRUE(bar->rect().contains(onBar)) << "the bar shows the whole button";
        }
        ASSERT_TRUE(TaxApi->CloseClient());
    }
}

// A name changed in the client list reaches the file at the next close.
TEST_F(PassThruClient, AClientRecordChangedSinceTheLastSaveIsWrittenAtClose)
{
    const QString clientFile = NewClient(u"Cedar Ridge Partners LP"_s, u'P', u"86-1234567"_s);
    Open(clientFile);
    ASSERT_TRUE(TaxApi->CloseClient());
    ASSERT_TRUE(ArchiveHolds(ArchiveOf(clientFile), QFileInfo(clientFile).fileName() + u"24K"_s))
        << "a client new to the program is written when it closes";

    TPrmFile prm;
    prm.Load(clientFile);
    prm.Name = u"Cedar Ridge Partners II LP"_s;
    prm.Save();
    Open(clientFile);
    EXPECT_EQ(Shown(u"edName"), u"Cedar Ridge Partners II LP"_s);
    ASSERT_TRUE(TaxApi->CloseClient());
    Open(clientFile);
    EXPECT_FALSE(DmPassThru->dfPassThru->Modified());
    EXPECT_EQ(DmPassThru->ceGenName->Text(), u"Cedar Ridge Partners II LP"_s);
}

// The Schedule K-2 records are the federal forms module's, kept in the
// client's file: each client has its own.
TEST_F(PassThruClient, ScheduleK2RecordsAreKeptWithTheClient)
{
    ASSERT_NE(DmSchK2, nullptr);
    const QString clientFile = NewClient(u"Cedar Ridge Partners LP"_s, u'P', u"86-1234567"_s);
    Open(clientFile);
    const int row = DmSchK2->soK2Income->AddRow();
    DmSchK2->soK2Income->GetSchItem(row, u"Category")->SetText(u"GEN"_s);
    ASSERT_TRUE(DmPassThru->dfPassThru->Modified()) << "an entry of the schedule changes the client's file";
    ASSERT_TRUE(TaxApi->CloseClient());

    // Another client's schedule starts empty; this one's comes back.
    const QString other = NewClient(u"Granite Peak Holdings Inc"_s, u'S', u"86-7654321"_s);
    Open(other);
    EXPECT_EQ(DmSchK2->soK2Income->RowCount(), 0);
    ASSERT_TRUE(TaxApi->CloseClient());
    Open(clientFile);
    ASSERT_EQ(DmSchK2->soK2Income->RowCount(), 1);
    EXPECT_EQ(DmSchK2->soK2Income->GetSchItem(0, u"Category")->AsText(), u"GEN"_s);
}

namespace {

// A partner of 25 % with an override on its share of a K-2 income row of 1,000.
void K3PT_EnterPartner()
{
    const int k2Row = DmSchK2->soK2Income->AddRow();
    DmSchK2->soK2Income->GetSchItem(k2Row, u"ID")->SetText(DmSchK2->NextID(DmSchK2->ceK2IncomeID));
    DmSchK2->soK2Income->GetSchItem(k2Row, u"Ovr")->SetText(u"1000"_s);
    DmSchK3->AddShareholder(u"Ann Lee"_s, u"123-45-6789"_s, u"25"_s);
    DmSchK3->CalculateAllSchedules();
    TCalcSchedule* shares = DmSchK3->GetsoSHIncome(DmSchK3->FindSHID(DmSchK3->soK3Income, u"1"_s));
    ASSERT_EQ(shares->RowCount(), 1);
    shares->GetSchItem(0, u"Ovr")->SetText(u"300"_s);
    DmSchK3->CalculateAllSchedules();
}

TCalcSchedule* K3PT_Shares() { return DmSchK3->GetsoSHIncome(DmSchK3->FindSHID(DmSchK3->soK3Income, u"1"_s)); }

}  // namespace

// The partners and their shares of Schedule K-3 are kept in the client's
// file with the K-2 rows they share, the preparer's overrides with them.
TEST_F(PassThruClient, ScheduleK3RecordsAreKeptWithTheClient)
{
    ASSERT_NE(DmSchK2, nullptr);
    ASSERT_NE(DmSchK3, nullptr);
    const QString clientFile = NewClient(u"Cedar Ridge Partners LP"_s, u'P', u"86-1234567"_s);
    Open(clientFile);
    K3PT_EnterPartner();
    ASSERT_TRUE(DmPassThru->dfPassThru->Modified());
    ASSERT_TRUE(TaxApi->CloseClient());

    const QString other = NewClient(u"Granite Peak Holdings Inc"_s, u'S', u"86-7654321"_s);
    Open(other);
    EXPECT_EQ(DmSchK3->soK3Shareholders->RowCount(), 0) << "another client's partners are its own";
    EXPECT_EQ(K3PT_Shares()->RowCount(), 0);
    ASSERT_TRUE(TaxApi->CloseClient());

    Open(clientFile);
    ASSERT_EQ(DmSchK3->soK3Shareholders->RowCount(), 1);
    EXPECT_EQ(DmSchK3->soK3Shareholders->GetSchItem(0, u"Name")->Text(), u"Ann Lee"_s);
    EXPECT_EQ(DmSchK3->soK3Shareholders->GetSchItem(0, u"Pct")->Text(), u"25"_s);
    ASSERT_EQ(K3PT_Shares()->RowCount(), 1);
    DmSchK3->CalculateAllSchedules();
    EXPECT_EQ(K3PT_Shares()->GetSchItem(0, u"Clc")->Text(), u"250"_s);
    EXPECT_EQ(K3PT_Shares()->GetSchItem(0, u"Ovr")->Text(), u"300"_s);
    EXPECT_EQ(K3PT_Shares()->GetSchItem(0, u"Amount")->Text(), u"300"_s);
    ASSERT_TRUE(TaxApi->CloseClient());
}

// Next year's client has the same partners sharing the same rows; the year's
// shares and overrides stay behind in this year's file.
TEST_F(PassThruClient, ScheduleK3PartnersRollIntoNextYearWithoutTheYearsFigures)
{
    ASSERT_NE(DmSchK3, nullptr);
    const QString clientFile = NewClient(u"Cedar Ridge Partners LP"_s, u'P', u"86-1234567"_s);
    Open(clientFile);
    K3PT_EnterPartner();
    ASSERT_TRUE(TaxApi->CloseClient());

    QTemporaryDir nextYear;
    const TTaxInterface::TRolloverResult result = TaxApi->RollOverClient(clientFile, nextYear.path());
    ASSERT_EQ(result.Outcome, TTaxInterface::TRolloverResult::Rolled) << result.Reason.toStdString();
    // What next year's file was written from.
    ASSERT_EQ(DmSchK3->soK3Shareholders->RowCount(), 1);
    EXPECT_EQ(DmSchK3->soK3Shareholders->GetSchItem(0, u"IDNumber")->Text(), u"123-45-6789"_s);
    ASSERT_EQ(K3PT_Shares()->RowCount(), 1);
    EXPECT_EQ(K3PT_Shares()->GetSchItem(0, u"K2ID")->Text(), u"1"_s);
    EXPECT_TRUE(K3PT_Shares()->GetSchItem(0, u"Ovr")->Text().isEmpty());

    Open(clientFile);
    ASSERT_EQ(K3PT_Shares()->RowCount(), 1);
    EXPECT_EQ(K3PT_Shares()->GetSchItem(0, u"Ovr")->Text(), u"300"_s) << "this year's client keeps its override";
    ASSERT_TRUE(TaxApi->CloseClient());
}

// Next year's client keeps its schedules' file under next year's name:
// Schedule K-2's line rows go with it, the year's figures do not.
TEST_F(PassThruClient, RollsOverIntoNextYearsFolder)
{
    ASSERT_NE(DmSchK2, nullptr);
    const QString clientFile = NewClient(u"Cedar Ridge Partners LP"_s, u'P', u"86-1234567"_s);
    Open(clientFile);
    const int row = DmSchK2->soK2Income->AddRow();
    DmSchK2->soK2Income->GetSchItem(row, u"Category")->SetText(u"PAS"_s);
    DmSchK2->soK2Income->GetSchItem(row, u"Ovr")->SetText(u"5000"_s);
    ASSERT_TRUE(TaxApi->CloseClient());

    QTemporaryDir nextYear;
    const TTaxInterface::TRolloverResult result = TaxApi->RollOverClient(clientFile, nextYear.path());
    EXPECT_EQ(result.Outcome, TTaxInterface::TRolloverResult::Rolled) << result.Reason.toStdString();
    const QString base = QFileInfo(clientFile).fileName();
    const QString rolled = QDir(nextYear.path()).filePath(base);
    EXPECT_TRUE(QFileInfo::exists(rolled + u".prm"_s));
    EXPECT_TRUE(ArchiveHolds(rolled + u"25Z"_s, base + u"25K"_s));
    EXPECT_TRUE(ArchiveHolds(ArchiveOf(clientFile), base + u"24K"_s)) << "this year's file stays as it was";
    // What next year's file was written from.
    ASSERT_EQ(DmSchK2->soK2Income->RowCount(), 1);
    EXPECT_EQ(DmSchK2->soK2Income->GetSchItem(0, u"Category")->AsText(), u"PAS"_s);
    EXPECT_TRUE(DmSchK2->soK2Income->GetSchItem(0, u"Ovr")->AsText().isEmpty());

    // This year's client still has its figure.
    Open(clientFile);
    ASSERT_EQ(DmSchK2->soK2Income->RowCount(), 1);
    EXPECT_EQ(DmSchK2->soK2Income->GetSchItem(0, u"Ovr")->AsText(), u"5000"_s);
}

// The side list is the general page, then the Schedule K-2 and K-3 pages the
// federal forms library registers, by their order, for as long as the client
// is open; pages registered for other modules stay out.
TEST_F(PassThruClient, TheSideListTakesTheScheduleK2AndK3PagesByTheirOrder)
{
    TQoformInfo k3(nullptr), k2Second(nullptr), k2First(nullptr), other(nullptr);
    const struct {
        TQoformInfo* Page;
        QString Module, Description;
        int Order;
    } registered[] = {
        {&k3, u"DmSchK3"_s, u"Schedule K-3 - Part II"_s, 300},
        {&k2Second, u"DmSchK2"_s, u"Schedule K-2 - Part II"_s, 120},
        {&k2First, u"DmSchK2"_s, u"Schedule K-2 - Part I"_s, 110},
        {&other, u"Dm1118"_s, u"Form 1118 - Schedule Z"_s, 1},
    };
    // A page is known again by its class: each has one of its own.
    for (const auto& r : registered) {
        r.Page->Description = r.Description;
        r.Page->Order = r.Order;
        r.Page->PageForm = u"TFmPassThruStandIn%1"_s.arg(r.Order);
        RegisterClass(r.Page->PageForm, [](QWidget* parent) -> QWidget* { return new TPageForm(parent); });
        RegisterRemoteDetailForm(r.Module, r.Page);
    }
    const auto unregister = qScopeGuard([&] {
        for (const auto& r : registered) {
            UnregisterRemoteDetailForm(r.Page);
            UnRegisterClass(r.Page->PageForm);
        }
    });

    const QString clientFile = NewClient(u"Cedar Ridge Partners LP"_s, u'P', u"86-1234567"_s);
    Open(clientFile);
    // The federal forms' own Schedule K-2 and K-3 pages whose classes this
    // build has come first (order 0), these after them by their order; the
    // 1118's page is not among them.
    const std::vector<TQoformInfo*>& pages = AReturnPassThru->InputForms();
    ASSERT_GE(pages.size(), 4u);
    EXPECT_EQ(pages.front(), AReturnPassThru->InputGen);
    const std::vector<TQoformInfo*> last(pages.end() - 3, pages.end());
    EXPECT_EQ(last, (std::vector<TQoformInfo*>{&k2First, &k2Second, &k3}));
    EXPECT_EQ(std::count(pages.begin(), pages.end(), &other), 0);
    for (size_t i = 1; i + 3 < pages.size(); ++i)
        EXPECT_TRUE(pages[i]->Description.startsWith(u"Schedule K-2"_s) ||
                    pages[i]->Description.startsWith(u"Schedule K-3"_s))
            << pages[i]->Description.toStdString();

    TfmSide* side = AReturnPassThru->SideList();
    ASSERT_NE(side, nullptr);
    ASSERT_EQ(size_t(side->List()->count()), pages.size());
    EXPECT_EQ(side->List()->item(0)->text(), u"General Information"_s);
    QStringList listedLast;
    for (int i = side->List()->count() - 3; i < side->List()->count(); ++i)
        listedLast << side->List()->item(i)->text();
    EXPECT_EQ(listedLast, (QStringList{u"Schedule K-2 - Part I"_s, u"Schedule K-2 - Part II"_s,
                                       u"Schedule K-3 - Part II"_s}));

    // Left on a schedule's page, the client opens on it again.
    AReturnPassThru->LastPage();
    ASSERT_EQ(TaxApi->ActivePage(), &k3);
    ASSERT_TRUE(TaxApi->CloseClient());
    EXPECT_TRUE(AReturnPassThru->ScheduleK2K3Pages().empty()) << "taken in only while the client is open";
    Open(clientFile);
    EXPECT_EQ(TaxApi->ActivePage(), &k3);
}

// The demo partnership opens as the demo data holds it: nothing to write.
TEST(DemoPassThru, TheDemoClientsOpenOnTheirGeneralPage)
{
    for (const auto& [client, name] : {std::pair{u"CEDARRID"_s, u"Cedar Ridge Partners LP"_s},
                                       std::pair{u"GRANITEP"_s, u"Granite Peak Holdings Inc"_s}}) {
        SCOPED_TRACE(client.toStdString());
        TDemoDataClient demo(client, prPassThrough, u'K');
        ASSERT_TRUE(demo.Open()) << demo.TakeMessages().toStdString();
        EXPECT_EQ(TaxApi->ActivePage(), AReturnPassThru->InputGen);
        EXPECT_EQ(DmPassThru->ceGenName->Text(), name);
        EXPECT_FALSE(DmPassThru->dfPassThru->Modified());
        const QByteArray before = demo.ArchiveBytes();
        ASSERT_TRUE(demo.Close());
        EXPECT_EQ(demo.ArchiveBytes(), before) << "opening and closing writes nothing";
    }
}

// A data file that cannot be read is named, and the client's archive keeps
// it as it was: the close does not save what little was read over it.
TEST(DemoPassThru, AFileThatCannotBeReadIsNeverSavedOver)
{
    TDemoDataClient demo(u"CEDARRID"_s, prPassThrough, u'K');
    demo.ReplaceStoredDataFile("not a data file");
    const QByteArray damaged = demo.ArchiveBytes();
    ASSERT_TRUE(demo.Open());
    EXPECT_TRUE(demo.TakeMessages().contains(u"could not be read"_s));
    EXPECT_TRUE(AReturnPassThru->LoadFailed());
    // Even with the file marked changed: Save refuses and says why, and so
    // does the close.
    DmPassThru->dfPassThru->MarkModified();
    EXPECT_THROW(AReturnPassThru->SaveDataFile(-1), Exception);
    ASSERT_TRUE(demo.Close());
    EXPECT_TRUE(demo.TakeMessages().contains(u"were not saved"_s));
    EXPECT_EQ(demo.ArchiveBytes(), damaged);
}
