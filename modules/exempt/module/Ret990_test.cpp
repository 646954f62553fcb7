#include "modules/exempt/module/Ret990.h"

#include "host/app/BackStack.h"
#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/SideList.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/module/MenuVelmo.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "shell/mainform.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <thread>

using namespace Qt::StringLiterals;

static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

QStringList Names(const std::vector<TQoformInfo*>& pages)
{
    QStringList names;
    for (const TQoformInfo* page : pages)
        names << page->objectName();
    return names;
}

QString ActivePageName()
{
    const TQoformInfo* page = TaxApi ? TaxApi->ActivePage() : nullptr;
    return page ? page->objectName() : QString();
}

// The text the host shows on the page of a class no module registered.
QString MissingPageText(TTaxInterface& api)
{
    TQoTabSheet* sheet = api.PageControl()->GetActivePage();
    if (!sheet || !sheet->PageForm())
        return {};
    const auto* label = sheet->PageForm()->findChild<QLabel*>(u"lbMissing"_s);
    return label ? label->text() : QString();
}

// Every Part IV answer and the return kind cleared, so a case names what it needs.
void ClearChecklist(TDmNClc& n)
{
    for (const auto& field : n.ioRequiredSchedules->Children())
        if (auto* element = dynamic_cast<TCalcElement*>(field.get()))
            element->SetText(QString());
    n.ceFile990EZ->SetText(QString());
    n.ce990NQualifies->SetText(QString());
    n.ceGenReturnType->SetText(u"990"_s);
    n.ceGenExemptStatus->SetText(u"501(c)(3)"_s);
}

// ---------------------------------------------------------------- loading the library

// A page class of the module, as a page unit declares it.
class TFmVelmoTestPage final : public TPageForm {};
const TVelmoClass VelmoTestPage(u"TFmVelmoTestPage", [](QWidget*) -> QWidget* { return new TFmVelmoTestPage; });

TEST(Velmo24Library, TheHostLoadsItAsProgram11AndGetsTheReturnObject)
{
    TDemo990Client demo;
    TPackage* pack = demo.Api().GetPack(prExempt);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetModuleName(), u"Velmo24"_s);
    ASSERT_TRUE(pack->Installed());
    EXPECT_EQ(QFileInfo(pack->LibraryPath()).absolutePath(),
              QFileInfo(QStringLiteral(PARVEN_VELMO_DIR)).absoluteFilePath());

    TReturn* ret = pack->GetRet();
    ASSERT_NE(ret, nullptr);
    EXPECT_EQ(ret, AReturn);
    EXPECT_NE(dynamic_cast<T990Return*>(ret), nullptr);
    EXPECT_EQ(ret->Program(), 11);
    EXPECT_EQ(pack->GetRet(), ret) << "a second request loaded the library again";

    // The data module was built on the loader thread and is the module's.
    ASSERT_TRUE(ret->GetLoaded());
    ASSERT_NE(DmNClc, nullptr);
    EXPECT_EQ(ret->DataModule(), DmNClc);
    EXPECT_EQ(FindDataModule(u"DmNClc"), DmNClc);
    EXPECT_NE(Dm990T, nullptr) << "the 990-T keeps its records in the 990 file";
    EXPECT_EQ(ret->PageDescriptors().size(), 177u);
    // The module's page classes are the host's to create while it is loaded.
    EXPECT_TRUE(ClassRegistered(u"TFmVelmoTestPage"_s));

    pack->Unload();
    EXPECT_FALSE(ClassRegistered(u"TFmVelmoTestPage"_s));
    EXPECT_EQ(AReturn, nullptr);
    EXPECT_EQ(DmNClc, nullptr);
    EXPECT_EQ(FindDataModule(u"DmNClc"), nullptr);
    EXPECT_EQ(FindDataModule(u"Dm990T"), nullptr);

    // Loaded again: a new return object over a new data module.
    TReturn* again = pack->GetRet();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->GetLoaded());
    EXPECT_NE(DmNClc, nullptr);
}

// ---------------------------------------------------------------- starting the demo client

class DemoClient : public ::testing::Test {
protected:
    TDemo990Client Demo;
};

TEST_F(DemoClient, StartLoadsRecalculatesAndShowsTheDemographicsPage)
{
    ASSERT_TRUE(Demo.Open()) << Demo.TakeMessages().toStdString();
    EXPECT_EQ(Demo.TakeMessages(), QString());
    T990Return& ret = Demo.Return();

    // Loaded from the archive, with the permanent file's information.
    EXPECT_EQ(ret.DataFile(), Demo.DataFile());
    EXPECT_EQ(DmNClc->ceGenName->Text(), u"Riverside Community Food Bank"_s);
    EXPECT_EQ(DmNClc->ceGenReturnType->Text(), u"990"_s);
    EXPECT_EQ(DmNClc->ceFYEnd->Text(), u"12/31/24"_s);
    // and recalculated: the revenue the grids and lines add up to
    EXPECT_EQ(DmNClc->cervTotal->AsAmount(), Demo990::TotalRevenue);

    // Never saved after a change: the demographics page first.
    EXPECT_NE(DmNClc->ceFirstTime->Text(), u"N"_s);
    EXPECT_EQ(ActivePageName(), u"DemoType"_s);
    // No module registered its class yet: the host's plain page names the form.
    EXPECT_TRUE(MissingPageText(Demo.Api()).contains(u"Tfm990Dem_13"_s));
    EXPECT_TRUE(MissingPageText(Demo.Api()).contains(u"Demographics - Return type"_s));

    // The side list lists the input pages with the page shown selected.
    TfmSide* side = ret.SideList();
    ASSERT_NE(side, nullptr);
    EXPECT_FALSE(side->isHidden());
    EXPECT_EQ(side->Pages(), ret.InputForms());
    EXPECT_EQ(side->SelectedIndex(), 0);
    EXPECT_EQ(side->List()->item(1)->text(), u"General Info - 990"_s);

    // The module menu is merged, the buttons are up, the caption names the client.
    QStringList menus;
    for (QAction* action : Demo.MainMenu()->actions())
        menus << action->text();
    EXPECT_TRUE(menus.contains(u"&File"_s)) << menus.join(u", "_s).toStdString();
    for (const QString& name : {u"BM_BACK"_s, u"BM_SAVE"_s, u"BM_990T"_s})
        EXPECT_FALSE(Demo.Api().GetTool(name)->isHidden()) << name.toStdString();
    EXPECT_FALSE(Demo.Api().GetTool(u"BM_990T"_s)->isChecked());
    EXPECT_FALSE(Demo.Api().GetTool(u"BM_BACK"_s)->isEnabled()) << "nothing to go back to";
    EXPECT_EQ(Demo.Window()->windowTitle(),
              u"PARVEN 990/990-T  - Riverside Community Food Bank - 01/01/24"_s);

    // Closing takes it all down again.
    ASSERT_TRUE(Demo.Close());
    EXPECT_FALSE(Demo.MainMenu()->actions().contains(FmMenu()->mnFile->menuAction()));
    EXPECT_TRUE(Demo.Api().GetTool(u"BM_990T"_s)->isHidden());
    EXPECT_NE(Demo.Window()->windowTitle(), u"PARVEN 990/990-T  - Riverside Community Food Bank - 01/01/24"_s);
    EXPECT_TRUE(ret.InputForms().empty());
}

TEST_F(DemoClient, AReturnSavedOnceOpensOnTheFirstPageOfItsKind)
{
    struct TCase {
        const char16_t* Name;
        std::function<void(TDmNClc&)> Make;
        const char16_t* FirstPage;
    };
    const TCase cases[] = {
        {u"Form 990", [](TDmNClc& n) { n.ceGenWebSite->SetText(u"www.rcfb.org"_s); }, u"InputPart1"},
        {u"Form 990-EZ", [](TDmNClc& n) { n.ceFile990EZ->SetText(u"Y"_s); }, u"InputZ1"},
        {u"Form 990-T", [](TDmNClc& n) { n.ceGenReturnType->SetText(u"990T"_s); }, u"InputT1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Name).toStdString());
        Demo.Restart();
        ASSERT_TRUE(Demo.Open());
        c.Make(*DmNClc);
        FmMenu()->mnSave->trigger();
        EXPECT_EQ(DmNClc->ceFirstTime->Text(), u"N"_s);
        ASSERT_TRUE(Demo.Close());

        // A new session: no page last used to go back to.
        Demo.Restart();
        ASSERT_TRUE(Demo.Open());
        EXPECT_EQ(ActivePageName(), QString::fromUtf16(c.FirstPage));
        EXPECT_EQ(Demo.TakeMessages(), QString());
        ASSERT_TRUE(Demo.Close());
    }
}

TEST_F(DemoClient, TheNextClientOfTheSessionReopensThePageLastUsed)
{
    Demo.FirstSession();
    ASSERT_TRUE(Demo.Open());
    T990Return& ret = Demo.Return();
    ret.SetActivePage(Demo.Forms().InputBalSheet);
    ASSERT_TRUE(Demo.Close());
    ASSERT_TRUE(Demo.Open());
    EXPECT_EQ(ActivePageName(), u"InputBalSheet"_s);
    EXPECT_EQ(Demo.Api().BackStack()->Count(), 0);

    // A print page is never reopened: the return's own first page is.
    ret.SetActivePage(Demo.Forms().PrintPage3);
    ASSERT_TRUE(Demo.Close());
    ASSERT_TRUE(Demo.Open());
    EXPECT_EQ(ActivePageName(), u"InputPart1"_s);
}

TEST_F(DemoClient, SavingAChangeWritesTheArchiveAndMarksTheReturnSaved)
{
    ASSERT_TRUE(Demo.Open());
    const QByteArray before = Demo.StoredDataFile();
    ASSERT_FALSE(before.isEmpty());

    DmNClc->ceGenWebSite->SetText(u"www.riverside.example"_s);
    ASSERT_TRUE(DmNClc->df990->Modified());
    FmMenu()->mnSave->trigger();
    EXPECT_EQ(Demo.TakeMessages(), QString());
    EXPECT_FALSE(DmNClc->df990->Modified());
    EXPECT_NE(Demo.StoredDataFile(), before);

    // Nothing changed since: closing writes nothing more.
    const QByteArray saved = Demo.ArchiveBytes();
    ASSERT_TRUE(Demo.Close());
    EXPECT_EQ(Demo.ArchiveBytes(), saved);
    EXPECT_FALSE(QFileInfo::exists(Demo.DataFile())) << "no loose data file is left beside the archive";

    // What the next session finds.
    Demo.ReadBack();
    EXPECT_EQ(DmNClc->ceGenWebSite->Text(), u"www.riverside.example"_s);
    EXPECT_EQ(DmNClc->ceFirstTime->Text(), u"N"_s);
    EXPECT_EQ(DmNClc->ceGenName->Text(), u"Riverside Community Food Bank"_s);
}

TEST_F(DemoClient, ClosingAChangedReturnSavesIt)
{
    ASSERT_TRUE(Demo.Open());
    DmNClc->ce2IIIPurposeA1->SetText(u"Fresh produce for 41 pantries"_s);
    ASSERT_TRUE(Demo.Close());
    EXPECT_TRUE(Demo.Return().StatusTickled());
    Demo.ReadBack();
    EXPECT_EQ(DmNClc->ce2IIIPurposeA1->Text(), u"Fresh produce for 41 pantries"_s);
    EXPECT_EQ(DmNClc->ceFirstTime->Text(), u"N"_s);
}

TEST_F(DemoClient, AnUnchangedCloseSavesNothing)
{
    Demo.FirstSession();
    const QByteArray archive = Demo.ArchiveBytes();
    const QDateTime written = QFileInfo(Demo.ArchivePath()).lastModified();
    ASSERT_TRUE(Demo.Open());
    EXPECT_FALSE(DmNClc->df990->Modified()) << "loading and recalculating a saved return changes nothing";
    // Moving through the pages changes nothing either.
    T990Return& ret = Demo.Return();
    for (TQoformInfo* page : {Demo.Forms().GenInfo, Demo.Forms().InputPart8, Demo.Forms().InputSchB})
        ret.SetActivePage(page);
    ASSERT_TRUE(Demo.Close());
    EXPECT_FALSE(ret.StatusTickled());
    EXPECT_EQ(Demo.ArchiveBytes(), archive);
    EXPECT_EQ(QFileInfo(Demo.ArchivePath()).lastModified(), written);
    EXPECT_EQ(Demo.TakeMessages(), QString());
}

TEST_F(DemoClient, QuitWithoutSavingLeavesTheArchiveAsItWas)
{
    const QByteArray archive = Demo.ArchiveBytes();
    ASSERT_TRUE(Demo.Open());
    DmNClc->ceGenWebSite->SetText(u"not to be kept"_s);
    Demo.Bed.ConfirmAnswer = false;
    FmMenu()->mnQuitWithoutSaving->trigger();
    EXPECT_TRUE(Demo.Api().GetPack(prExempt)->ClientOpen()) << "the preparer said No";
    EXPECT_TRUE(DmNClc->df990->Modified());

    Demo.Bed.ConfirmAnswer = true;
    FmMenu()->mnQuitWithoutSaving->trigger();
    EXPECT_FALSE(Demo.Api().GetPack(prExempt)->ClientOpen());
    EXPECT_EQ(Demo.ArchiveBytes(), archive);

    // The next start saves again.
    ASSERT_TRUE(Demo.Open());
    EXPECT_FALSE(FmMenu()->QuitIt);
}

// A page that refuses to be left while its flag is set.
class TStubbornPage final : public TPageForm {
public:
    static inline bool Refuse = false;
    void MakeExit() override
    {
        if (Refuse)
            throw EInvalidEntry(u"Enter the organization's phone number."_s);
    }
};

TEST_F(DemoClient, APageThatRefusesToBeLeftKeepsTheClientOpenAndUnsaved)
{
    RegisterClass(u"Tfm990Dem_13"_s, [](QWidget*) -> QWidget* { return new TStubbornPage; });
    const auto unregister = qScopeGuard([] {
        UnRegisterClass(u"Tfm990Dem_13"_s);
        TStubbornPage::Refuse = false;
    });
    const QByteArray archive = Demo.ArchiveBytes();
    ASSERT_TRUE(Demo.Open());
    ASSERT_EQ(ActivePageName(), u"DemoType"_s);
    DmNClc->ceGenPhone->SetText(u"(410)555-0199"_s);
    TStubbornPage::Refuse = true;

    EXPECT_FALSE(Demo.Close());
    EXPECT_EQ(Demo.TakeMessages(), u"Enter the organization's phone number."_s);
    EXPECT_EQ(Demo.ArchiveBytes(), archive);
    EXPECT_EQ(ActivePageName(), u"DemoType"_s);

    // Quit Without Saving that cannot close leaves the return to be saved later.
    FmMenu()->mnQuitWithoutSaving->trigger();
    EXPECT_TRUE(Demo.Api().GetPack(prExempt)->ClientOpen());
    EXPECT_FALSE(FmMenu()->QuitIt);
    EXPECT_TRUE(DmNClc->df990->Modified());
    Demo.TakeMessages();

    TStubbornPage::Refuse = false;
    ASSERT_TRUE(Demo.Close());
    Demo.ReadBack();
    EXPECT_EQ(DmNClc->ceGenPhone->Text(), u"(410)555-0199"_s);
}

TEST_F(DemoClient, AReturnWhoseDataFileCannotBeReadIsNeverSavedOverIt)
{
    const QByteArray good = Demo.StoredDataFile();
    Demo.ReplaceStoredDataFile("{\"not\": \"a 990 data file\"");
    const QByteArray archive = Demo.ArchiveBytes();

    ASSERT_TRUE(Demo.Open()) << "the client opens with what could be loaded";
    const QString told = Demo.TakeMessages();
    EXPECT_TRUE(told.startsWith(u"Load and Recalculate Exception: "_s)) << told.toStdString();
    EXPECT_TRUE(told.contains(u"will not be saved"_s)) << told.toStdString();
    T990Return& ret = Demo.Return();
    EXPECT_TRUE(ret.LoadFailed());
    EXPECT_EQ(ActivePageName(), u"DemoType"_s);

    // The preparer types into the emptied return and saves: refused.
    DmNClc->ceGenName->SetText(u"Riverside"_s);
    FmMenu()->mnSave->trigger();
    EXPECT_TRUE(Demo.TakeMessages().contains(u"will not be saved"_s));
    EXPECT_EQ(Demo.ArchiveBytes(), archive);

    // Closing closes, says so, and leaves the archive alone.
    ASSERT_TRUE(Demo.Close());
    EXPECT_TRUE(Demo.TakeMessages().contains(u"were not saved"_s));
    EXPECT_EQ(Demo.ArchiveBytes(), archive);
    EXPECT_FALSE(Demo.Api().GetPack(prExempt)->ClientOpen());

    // Once the file is good again the return loads and saves as ever.
    Demo.ReplaceStoredDataFile(good);
    ASSERT_TRUE(Demo.Open());
    EXPECT_FALSE(ret.LoadFailed());
}

TEST_F(DemoClient, ANewClientStartsEmptyWithThePreparersDefaults)
{
    QFile::remove(Demo.ArchivePath());
    ASSERT_TRUE(Demo.Open());
    EXPECT_EQ(Demo.TakeMessages(), QString());
    EXPECT_EQ(ActivePageName(), u"DemoType"_s);
    EXPECT_EQ(DmNClc->ceGenReturnType->Text(), u"990"_s);
    EXPECT_EQ(DmNClc->ceGenPrepSSN->Text(), u"P00000000"_s);
    EXPECT_EQ(DmNClc->ceGenIRSDiscuss->Text(), u"Y"_s);
    EXPECT_EQ(DmNClc->ceGenName->Text(), u"Riverside Community Food Bank"_s);
    ASSERT_TRUE(Demo.Close());
    EXPECT_TRUE(QFileInfo::exists(Demo.ArchivePath())) << "the new return was saved";
}

// ---------------------------------------------------------------- batch load and recalculation

TEST_F(DemoClient, BatchLoadsAndRecalculatesTheKindOfReturnAsked)
{
    // Batch runs with no client open, over the client archive the host keeps.
    ASSERT_TRUE(Demo.Open());
    ASSERT_TRUE(Demo.Close());
    T990Return& ret = Demo.Return();
    Demo.Api().SetTempClFile(Demo.ClientFile());
    struct TCase {
        const char16_t* Entry;
        const char16_t* ReturnType;
        bool HasReturn;
        bool Recalculated;
    };
    const TCase cases[] = {
        // the food bank files a 990
        {u"2", u"990", true, true},
        {u"3", u"990", true, true},
        // but no 990-T: nothing is recalculated for it
        {u"0", u"990T", false, false},
        // not an entry of the batch list: recalculated as it is
        {u"x", u"990", false, true},
    };
    for (const TCase& c : cases) {
        const QString entry = QString::fromUtf16(c.Entry);
        ret.LoadAndRecalc(entry);
        EXPECT_EQ(Demo.TakeMessages(), QString()) << entry.toStdString();
        EXPECT_EQ(DmNClc->ceGenReturnType->Text(), QString::fromUtf16(c.ReturnType)) << entry.toStdString();
        EXPECT_EQ(DmNClc->ceHasReturn->AsBoolean(), c.HasReturn) << entry.toStdString();
        EXPECT_EQ(DmNClc->cervTotal->AsAmount() == Demo990::TotalRevenue, c.Recalculated) << entry.toStdString();
    }
}

// ---------------------------------------------------------------- the shell

TEST(ShellWith990Client, OpensTheDemoClientMovesThroughTheFormsMenuAndSaves)
{
    TDemo990Client demo(TDemo990Client::ShellControls);
    demo.FirstSession();
    TfmParven window(u'N');
    window.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(TaxApi->CurrentPreparer(), u"DEMO"_s);

    // The preparer opens the food bank from the client list.
    auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
    ASSERT_NE(clients, nullptr);
    clients->SelectClient(demo.ClientFile());
    clients->OpenSelected();
    QCoreApplication::processEvents();
    ASSERT_TRUE(TaxApi->GetPack(prExempt)->ClientOpen()) << demo.TakeMessages().toStdString();
    EXPECT_EQ(window.windowTitle(), u"PARVEN 990/990-T  - Riverside Community Food Bank - 01/01/24"_s);
    EXPECT_EQ(ActivePageName(), u"InputPart1"_s);
    EXPECT_TRUE(MissingPageText(*TaxApi).contains(u"990 - Page 1"_s));
    QAction* save = nullptr;
    for (QAction* top : window.xMainMenu1->actions())
        if (top->menu())
            for (QAction* item : top->menu()->actions())
                if (item->objectName() == u"mnSave")
                    save = item;
    ASSERT_NE(save, nullptr) << "the module menu is merged into the shell's";

    // The forms menu: the side list in the side panel, a click a page.
    TfmSide* side = demo.Return().SideList();
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->parentWidget(), window.pnSide);
    EXPECT_TRUE(side->isVisible());
    QListWidget* list = side->List();
    const int balance = int(demo.Return().InputFormIndexOf(demo.Forms().InputBalSheet));
    ASSERT_GE(balance, 0);
    list->scrollToItem(list->item(balance));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(balance)).center());
    EXPECT_EQ(ActivePageName(), u"InputBalSheet"_s);
    EXPECT_TRUE(MissingPageText(*TaxApi).contains(u"Balance Sheets"_s));
    TaxApi->NextPage();
    EXPECT_EQ(ActivePageName(), u"InputPart11"_s);
    EXPECT_EQ(side->SelectedIndex(), balance + 1);

    // A change, saved from the merged menu.
    const QByteArray before = demo.StoredDataFile();
    DmNClc->ceGenWebSite->SetText(u"www.riversidefoodbank.example"_s);
    save->trigger();
    EXPECT_EQ(demo.TakeMessages(), QString());
    EXPECT_FALSE(DmNClc->df990->Modified());
    EXPECT_NE(demo.StoredDataFile(), before);

    ASSERT_TRUE(TaxApi->CloseClient());
    EXPECT_EQ(window.windowTitle(), u"PARVEN"_s);
    demo.ReadBack();
    EXPECT_EQ(DmNClc->ceGenWebSite->Text(), u"www.riversidefoodbank.example"_s);
}

// ---------------------------------------------------------------- the input list

class InputList : public DemoClient {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Demo.Open());
        ClearChecklist(*DmNClc);
    }
    QStringList List()
    {
        T990Return& ret = Demo.Return();
        ret.SetupInputForms();
        EXPECT_EQ(ret.InputForms(), ret.GetInputScreens());
        return Names(ret.InputForms());
    }
    void Year(int year) { Demo.Api().SetReturnYear(year); }
};

TEST_F(InputList, OfAForm990)
{
    EXPECT_EQ(List(), (QStringList{u"DemoType"_s, u"GenInfo"_s, u"InputPart1"_s, u"InputPart3"_s, u"InputPart4"_s,
                                   u"InputPart5"_s, u"InputPart6"_s, u"InputPart7"_s, u"InputPart8"_s,
                                   u"InputPart9"_s, u"InputBalSheet"_s, u"InputPart11"_s, u"InputPart12"_s,
                                   u"InputSchA1"_s, u"InputSchB"_s, u"Input970List"_s, u"Input3115List"_s,
                                   u"Input8868"_s}));

    // Part IV answers bring their schedules in, in the order of the schedules.
    for (TCalcElement* answer : {DmNClc->cersEmpComp, DmNClc->cersGAAP, DmNClc->cersLobby, DmNClc->cersSchool,
                                 DmNClc->cersForeignOrg, DmNClc->cersOrgTerminated, DmNClc->cersNonCash})
        answer->SetText(u"Y"_s);
    const QStringList list = List();
    const qsizetype b = list.indexOf(u"InputSchB"_s);
    EXPECT_EQ(list.mid(b, 10), (QStringList{u"InputSchB"_s, u"InputSchC2"_s, u"InputSchD11"_s, u"InputSchE"_s,
                                            u"InputSchF2"_s, u"InputSchJ1"_s, u"InputSchJ2"_s, u"InputSchM"_s,
                                            u"InputSchN"_s, u"Input970List"_s}));

    // Schedule A only for public charities and charitable trusts.
    DmNClc->ceGenExemptStatus->SetText(u"501(c)(6)"_s);
    EXPECT_FALSE(List().contains(u"InputSchA1"_s));
    EXPECT_FALSE(List().contains(u"InputSchC2"_s));
}

TEST_F(InputList, OfAForm990EZ)
{
    DmNClc->ceFile990EZ->SetText(u"Y"_s);
    for (TCalcElement* answer : {DmNClc->cersDonorAdvised, DmNClc->cersGAAP, DmNClc->cersArtCollection})
        answer->SetText(u"Y"_s);
    EXPECT_EQ(List(), (QStringList{u"DemoType"_s, u"GenInfoZ"_s, u"InputZ1"_s, u"InputZ2"_s, u"InputZ3"_s,
                                   u"InputZ4"_s, u"InputSchA1"_s, u"InputSchB"_s, u"Input970List"_s,
                                   u"Input3115List"_s, u"Input8868"_s}))
        << "a 990-EZ filer never sees the Schedule D pages";
}

TEST_F(InputList, OfAForm990TByYearAndTaxTreatment)
{
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    Dm990T->ceGenTaxedAs->SetText(u"Trust"_s);
    Dm990T->ceGenTType->SetText(u"401(a) trust"_s);
    Year(2022);
    const QStringList trust2022 = List();
    EXPECT_EQ(trust2022,
              (QStringList{u"DemoType"_s, u"GenInfoT"_s, u"InputT1"_s, u"InputTSchA"_s, u"InputContrib"_s,
                           u"InputSchD"_s, u"Input1041SchI"_s, u"Input1116List"_s, u"Input2220"_s, u"Input3468"_s,
                           u"Input3800"_s, u"Input4136"_s, u"Input4255"_s, u"Input4797"_s, u"Input4952"_s,
                           u"Input5884"_s, u"Input6252"_s, u"Input6765"_s, u"Input8801"_s, u"Input8824"_s,
                           u"Input8844"_s, u"Input8845"_s, u"Input8936"_s, u"Input8941"_s, u"Input8994"_s,
                           u"Input8995"_s, u"Input990W"_s, u"Input970List"_s, u"Input3115List"_s, u"Input8868"_s}));

    Dm990T->ceGenTaxedAs->SetText(u"Corp"_s);
    Dm990T->ceGenTType->SetText(u"501(c) corporation"_s);
    Year(2023);
    const QStringList corp2023 = List();
    for (const QString& page : {u"Input1118List"_s, u"Input4626"_s})
        EXPECT_TRUE(corp2023.contains(page)) << page.toStdString();
    for (const QString& page : {u"Input8845"_s, u"Input1041SchI"_s, u"Input1116List"_s, u"Input4952"_s,
                                u"Input8801"_s, u"Input8995"_s})
        EXPECT_FALSE(corp2023.contains(page)) << page.toStdString();
    EXPECT_LT(corp2023.indexOf(u"Input1118List"_s), corp2023.indexOf(u"Input2220"_s));

    Dm990T->ceGenTaxedAs->SetText(u"Trust"_s);
    Year(2020);
    EXPECT_FALSE(List().contains(u"Input1116List"_s)) << "Form 1116 from 2021";
}

// ---------------------------------------------------------------- navigation

class Navigation : public DemoClient {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Demo.Open());
        ClearChecklist(*DmNClc);
        Demo.Return().RedoFormsMenu();
    }
};

TEST_F(Navigation, TheFormsMenuAndPageKeysMoveThroughTheInputList)
{
    T990Return& ret = Demo.Return();
    TfmSide* side = ret.SideList();
    // A line of the side list is a page.
    Q_EMIT side->List()->itemClicked(side->List()->item(4));
    EXPECT_EQ(ActivePageName(), u"InputPart4"_s);
    EXPECT_TRUE(MissingPageText(Demo.Api()).contains(u"Req Schedules"_s));
    EXPECT_EQ(side->SelectedIndex(), 4);

    Demo.Api().NextPage();
    EXPECT_EQ(ActivePageName(), u"InputPart5"_s);
    Demo.Api().PrevPage();
    Demo.Api().PrevPage();
    EXPECT_EQ(ActivePageName(), u"InputPart3"_s);
    ret.LastPage();
    EXPECT_EQ(ActivePageName(), u"Input8868"_s);
    // The return's first page, not the demographics page before it.
    ret.FirstPage();
    EXPECT_EQ(ActivePageName(), u"InputPart1"_s);

    // Back retraces the pages.
    QToolButton* back = Demo.Api().GetTool(u"BM_BACK"_s);
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(ActivePageName(), u"Input8868"_s);
    back->click();
    EXPECT_EQ(ActivePageName(), u"InputPart3"_s);
}

TEST_F(Navigation, ThePageShownAlreadyPushesNothing)
{
    T990Return& ret = Demo.Return();
    ret.SetActivePage(Demo.Forms().InputPart9);
    const int count = Demo.Api().BackStack()->Count();
    ret.SetActivePage(Demo.Forms().InputPart9);
    EXPECT_EQ(Demo.Api().BackStack()->Count(), count);
}

TEST_F(Navigation, The990TButtonRebuildsTheListAndStartsOverOnItsFirstPage)
{
    T990Return& ret = Demo.Return();
    ret.SetActivePage(Demo.Forms().InputPart7);
    QToolButton* toggle = Demo.Api().GetTool(u"BM_990T"_s);
    ASSERT_TRUE(toggle->isCheckable());
    toggle->click();
    EXPECT_EQ(DmNClc->ceGenReturnType->Text(), u"990T"_s);
    EXPECT_EQ(ActivePageName(), u"InputT1"_s);
    EXPECT_TRUE(ret.InputForms() == ret.GetInputScreens());
    EXPECT_EQ(ret.SideList()->Pages(), ret.InputForms());
    EXPECT_GE(ret.InputFormIndexOf(Demo.Forms().Input4797), 0);

    // Back to the 990 while a page both kinds have is shown: it stays.
    ret.SetActivePage(Demo.Forms().Input3115List);
    toggle->click();
    EXPECT_EQ(DmNClc->ceGenReturnType->Text(), u"990"_s);
    EXPECT_EQ(ActivePageName(), u"Input3115List"_s);
    EXPECT_LT(ret.InputFormIndexOf(Demo.Forms().Input4797), 0);
}

TEST_F(Navigation, APrintPageTradesThe990TButtonForThePrintButtons)
{
    T990Return& ret = Demo.Return();
    TTaxInterface& api = Demo.Api();
    ret.SetActivePage(Demo.Forms().PrintPage1);
    EXPECT_TRUE(MissingPageText(api).contains(u"TFmNz9901_10"_s));
    EXPECT_TRUE(api.GetTool(u"BM_990T"_s)->isHidden());
    for (const QString& name : {u"BM_PFORM"_s, u"BM_ZOOMIN"_s, u"BM_ZOOMOUT"_s})
        EXPECT_FALSE(api.GetTool(name)->isHidden()) << name.toStdString();

    // The print page's counterpart is an input page again.
    ret.SetActivePage(Demo.Forms().PrintPage1->OnGetLinkForm(Demo.Forms().PrintPage1));
    EXPECT_EQ(ActivePageName(), u"InputPart1"_s);
    EXPECT_FALSE(api.GetTool(u"BM_990T"_s)->isHidden());
    for (const QString& name : {u"BM_PFORM"_s, u"BM_ZOOMIN"_s, u"BM_ZOOMOUT"_s})
        EXPECT_TRUE(api.GetTool(name)->isHidden()) << name.toStdString();
}

// ---------------------------------------------------------------- the print list

class PrintList : public DemoClient {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Demo.Open());
        ClearChecklist(*DmNClc);
    }
    QStringList List(bool all = false)
    {
        TfiList::GetInstance().SetAllFormsRequested(all);
        Demo.Return().UpdatePrintList();
        TfiList::GetInstance().SetAllFormsRequested(false);
        return TfiList::GetInstance().PrintList().Descriptions();
    }
};

TEST_F(PrintList, OfAForm990AndItsSchedules)
{
    // The food bank is a public charity (Schedule A) that owns its warehouse
    // (Schedule D part II) and holds fundraising events (Schedule G part II).
    EXPECT_EQ(List(), (QStringList{u"990 - Page 1"_s, u"990 - Page 2"_s, u"990 - Page 3"_s, u"990 - Page 4"_s,
                                   u"990 - Page 5"_s, u"990 - Page 6"_s, u"990 - Page 7"_s, u"990 - Page 8"_s,
                                   u"990 - Page 9"_s, u"990 - Page 10"_s, u"990 - Page 11"_s, u"990 - Page 12"_s,
                                   u"Sch A p1"_s, u"Sch D p2"_s, u"Sch G p2"_s}));
    DmNClc->cersGAAP->SetText(u"Y"_s);
    DmNClc->cersNonCash->SetText(u"Y"_s);
    const QStringList list = List();
    EXPECT_TRUE(list.contains(u"Sch D p4"_s));
    EXPECT_TRUE(list.contains(u"Sch M p1"_s));
    EXPECT_LT(list.indexOf(u"Sch D p4"_s), list.indexOf(u"Sch M p1"_s));
}

TEST_F(PrintList, OfAForm990EZAndA990N)
{
    DmNClc->ceFile990EZ->SetText(u"Y"_s);
    DmNClc->cersDonorAdvised->SetText(u"Y"_s);
    EXPECT_EQ(List(), (QStringList{u"990-EZ - Page 1"_s, u"990-EZ - Page 2"_s, u"990-EZ - Page 3"_s,
                                   u"990-EZ - Page 4"_s, u"Sch A p1"_s}))
        << "no Schedule D for a 990-EZ filer";
    EXPECT_TRUE(List(true).contains(u"Sch D p1"_s)) << "unless every form prints";

    // A 990-N filer files the 990-N alone, even with a 990-W worked out.
    DmNClc->ce990NQualifies->SetText(u"Y"_s);
    Dm990T->ceWInstAOvr->SetText(u"100"_s);
    EXPECT_EQ(List(), QStringList{u"990-N"_s});
}

TEST_F(PrintList, OfAForm990TByYearAndTaxTreatment)
{
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    Dm990T->ceGenTaxedAs->SetText(u"Trust"_s);
    EXPECT_EQ(List(), (QStringList{u"990-T  Page 1"_s, u"990-T  Page 2"_s, u"1041 Sch I p1"_s,
                                   u"1041 Sch I p2"_s, u"1041 Sch I p3"_s}));
    Dm990T->ceWInstAOvr->SetText(u"100"_s);
    EXPECT_TRUE(List().contains(u"990W"_s));

    // Every form: the year tests still hold, and trust pages still need a trust.
    Demo.Api().SetReturnYear(2022);
    const QStringList trust2022 = List(true);
    for (const QString& page : {u"Form 8845"_s, u"Form 4952"_s, u"1041 Sch I p1"_s, u"Form 3468 p1"_s,
                                u"Sch D, Tax ws"_s, u"Blank 4562 pg 1"_s})
        EXPECT_TRUE(trust2022.contains(page)) << page.toStdString();
    for (const QString& page : {u"Form 4626 p1"_s, u"Form 3800 p3"_s, u"1120 Sch D"_s})
        EXPECT_FALSE(trust2022.contains(page)) << page.toStdString();

    Dm990T->ceGenTaxedAs->SetText(u"Corp"_s);
    Demo.Api().SetReturnYear(2023);
    const QStringList corp2023 = List(true);
    for (const QString& page : {u"Form 4626 p1"_s, u"Form 3800 p3"_s, u"1120 Sch D"_s})
        EXPECT_TRUE(corp2023.contains(page)) << page.toStdString();
    for (const QString& page : {u"Form 8845"_s, u"Form 4952"_s, u"1041 Sch I p1"_s, u"Form 3468 p1"_s,
                                u"Sch D, Tax ws"_s})
        EXPECT_FALSE(corp2023.contains(page)) << page.toStdString();
}

}  // namespace
