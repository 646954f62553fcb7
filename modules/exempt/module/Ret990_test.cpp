#include "modules/exempt/module/Ret990.h"

#include "host/app/BackStack.h"
#include "host/app/Calculator.h"
#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/SideList.h"
#include "host/app/print/ClientBill.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/TransLtr.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm4626.h"
#include "host/fedforms/Dm4952calc.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/core/Cl990.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/module/MenuVelmo.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/StubbornPage_fixture.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/print/Trans990.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "shell/mainform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QKeySequence>
#include <QSettings>
#include <QTemporaryDir>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <optional>
#include <thread>

#include "BuildPaths.h"

using namespace Qt::StringLiterals;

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

// The class of the page form shown.
QString ShownPageClass()
{
    TQoTabSheet* sheet = TaxApi && TaxApi->PageControl() ? TaxApi->PageControl()->GetActivePage() : nullptr;
    return sheet && sheet->PageForm() ? sheet->PageForm()->objectName() : QString();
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
    EXPECT_EQ(ret, GetReturn());
    EXPECT_NE(dynamic_cast<T990Return*>(ret), nullptr);
    EXPECT_EQ(ret->Program(), 11);
    EXPECT_EQ(pack->GetRet(), ret) << "a second request loaded the library again";

    // The data module was built on the loader thread and is the module's.
    ASSERT_TRUE(ret->GetLoaded());
    ASSERT_NE(DmNClc, nullptr);
    EXPECT_EQ(ret->DataModule(), DmNClc);
    EXPECT_EQ(FindDataModule(u"DmNClc"), DmNClc);
    EXPECT_NE(Dm990T, nullptr) << "the 990-T keeps its records in the 990 file";
    EXPECT_EQ(ret->PageDescriptors().size(), 182u);
    // The module's page classes are the host's to create while it is loaded.
    EXPECT_TRUE(ClassRegistered(u"TFmVelmoTestPage"_s));

    pack->Unload();
    EXPECT_FALSE(ClassRegistered(u"TFmVelmoTestPage"_s));
    EXPECT_EQ(GetReturn(), nullptr);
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
    // The module's own demographics page, not the host's plain page.
    TQoTabSheet* shown = Demo.Api().PageControl()->GetActivePage();
    ASSERT_TRUE(shown && shown->PageForm());
    EXPECT_EQ(shown->PageForm()->objectName(), u"TFm990Dem_13"_s);
    EXPECT_EQ(MissingPageText(Demo.Api()), QString());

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

// Form 4626's page turns to its Schedule A, a page of its own; the 990-T
// turns there as the 1120 does.
// The buttons of the federal forms' pages turn to their detail pages in the
// 990-T as they do in the 1120: Form 4626's Schedule A, Form 3800's line detail.
TEST_F(DemoClient, FederalFormsTurnToTheirDetailPages)
{
    ASSERT_TRUE(Demo.Open()) << Demo.TakeMessages().toStdString();
    TNDescriptors& forms = Demo.Forms();
    const struct {
        TQoformInfo* From;
        const char16_t* Form;
        TQoformInfo* Detail;
        const char16_t* Class;
    } cases[] = {
        {forms.Input4626, u"4626SchA", forms.Detail4626SchA, u"TFmFed4626SchA"},
        {forms.Input3800, u"3800Line", forms.Detail3800Line, u"TFm3800LineDetail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Form).toStdString());
        ASSERT_NE(c.From, nullptr);
        ASSERT_NE(c.Detail, nullptr);
        EXPECT_EQ(c.Detail->GetFormClass(), QString::fromUtf16(c.Class));
        Demo.Return().SetActivePage(c.From);
        OpenFedDetailPage(QString::fromUtf16(c.Form));
        EXPECT_EQ(TaxApi->ActivePage(), c.Detail);
    }
    ASSERT_TRUE(Demo.Close());
}

// The caption names the day the return's year begins, and page 1's line A
// prints the year beside the month and day.
TEST_F(DemoClient, TheWindowTitleAndLineANameTheDayTheFiscalYearBegins)
{
    const struct {
        int FYEndMonth;
        const char16_t* Begins;  // in the title
        const char16_t* LineA;   // the beginning's month and day, its year; none for a calendar year
    } cases[] = {
        {12, u"01/01/24", nullptr},
        {6, u"07/01/24", u"07/01 2024"},
        {2, u"03/01/24", u"03/01 2024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FYEndMonth);
        {
            QSettings prm(Demo.ClientFile() + u".prm"_s, QSettings::IniFormat);
            prm.setValue(u"Client/FYEndMonth"_s, c.FYEndMonth);
        }
        Demo.Restart();
        ASSERT_TRUE(Demo.Open()) << Demo.TakeMessages().toStdString();
        EXPECT_EQ(Demo.Window()->windowTitle(),
                  u"PARVEN 990/990-T  - Riverside Community Food Bank - "_s + QString::fromUtf16(c.Begins));
        Demo.Forms().PrintPage1->DoOnPrint();
        const QString lineA = DmNClc->cePg1FYBegin->Text() + u' '
                              + DmCommon->cePrint(PrintSlots::FYBeginYearSlot)->Text();
        EXPECT_EQ(lineA.trimmed(), c.LineA ? QString::fromUtf16(c.LineA) : QString());
        ASSERT_TRUE(Demo.Close());
    }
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

// A file that keeps Form 3468 as one form, read for a return of 2023 on,
// opens with that form as the first of the list; no recalculation moves it.
TEST_F(DemoClient, TheOneForm3468OfAFileReadBecomesTheFirstFormOfTheList)
{
    ASSERT_TRUE(Demo.Open());
    ASSERT_GE(Demo.Api().GetReturnYear().GetAsInt(), 2023);
    ASSERT_NE(Dm3468, nullptr);
    Dm3468->ce3468CreditEntered->SetText(u"4100"_s);
    Demo.Return().Recalculate();
    EXPECT_EQ(Dm3468->ce3468CreditEntered->Text(), u"4100"_s) << "a calculation keeps the entry";
    EXPECT_EQ(Dm3468->so3468->RowCount(), 0);
    ASSERT_TRUE(Demo.Close());
    Demo.ReadBack();
    ASSERT_EQ(Dm3468->so3468->RowCount(), 1);
    EXPECT_EQ(Dm3468->so3468->GetSchItem(0, u"Credit")->Text(), u"4100"_s);
    EXPECT_TRUE(Dm3468->ce3468CreditEntered->IsEmpty());
}

TEST_F(DemoClient, AnUnchangedCloseSavesNothing)
{
    Demo.FirstSession();
    const QByteArray stored = Demo.StoredDataFile();
    ASSERT_TRUE(Demo.Open());
    EXPECT_FALSE(DmNClc->df990->Modified()) << "loading and recalculating a saved return changes nothing";
    // The depreciation program refreshes its own files as the client opens;
    // from here on nothing is written.
    const QByteArray archive = Demo.ArchiveBytes();
    const QDateTime written = QFileInfo(Demo.ArchivePath()).lastModified();
    // Moving through the pages changes nothing either.
    T990Return& ret = Demo.Return();
    for (TQoformInfo* page : {Demo.Forms().GenInfo, Demo.Forms().InputPart8, Demo.Forms().InputSchB})
        ret.SetActivePage(page);
    ASSERT_TRUE(Demo.Close());
    EXPECT_FALSE(ret.StatusTickled());
    EXPECT_EQ(Demo.ArchiveBytes(), archive);
    EXPECT_EQ(QFileInfo(Demo.ArchivePath()).lastModified(), written);
    EXPECT_EQ(Demo.StoredDataFile(), stored);
    EXPECT_EQ(Demo.TakeMessages(), QString());
}

TEST_F(DemoClient, QuitWithoutSavingLeavesTheArchiveAsItWas)
{
    const QByteArray stored = Demo.StoredDataFile();
    ASSERT_TRUE(Demo.Open());
    DmNClc->ceGenWebSite->SetText(u"not to be kept"_s);
    Demo.Bed.ConfirmAnswer = false;
    FmMenu()->mnQuitWithoutSaving->trigger();
    EXPECT_TRUE(Demo.Api().GetPack(prExempt)->ClientOpen()) << "the preparer said No";
    EXPECT_TRUE(DmNClc->df990->Modified());

    Demo.Bed.ConfirmAnswer = true;
    FmMenu()->mnQuitWithoutSaving->trigger();
    EXPECT_FALSE(Demo.Api().GetPack(prExempt)->ClientOpen());
    EXPECT_EQ(Demo.StoredDataFile(), stored);

    // The next start saves again.
    ASSERT_TRUE(Demo.Open());
    EXPECT_FALSE(FmMenu()->QuitIt);
}

TEST_F(DemoClient, APageThatRefusesToBeLeftKeepsTheClientOpenAndUnsaved)
{
    const QByteArray stored = Demo.StoredDataFile();
    ASSERT_TRUE(Demo.Open());
    const TStubbornDemographics stubborn;
    Demo.Api().ColdStoreForms();
    Demo.Return().SetActivePage(Demo.Forms().DemoType);
    ASSERT_EQ(ActivePageName(), u"DemoType"_s);
    DmNClc->ceGenPhone->SetText(u"(410)555-0199"_s);
    TStubbornDemographics::Refuse = true;

    EXPECT_FALSE(Demo.Close());
    EXPECT_EQ(Demo.TakeMessages(), TStubbornDemographics::Refusal);
    EXPECT_EQ(Demo.StoredDataFile(), stored);
    EXPECT_EQ(ActivePageName(), u"DemoType"_s);

    // Quit Without Saving that cannot close leaves the return to be saved later.
    FmMenu()->mnQuitWithoutSaving->trigger();
    EXPECT_TRUE(Demo.Api().GetPack(prExempt)->ClientOpen());
    EXPECT_FALSE(FmMenu()->QuitIt);
    EXPECT_TRUE(DmNClc->df990->Modified());
    Demo.TakeMessages();

    TStubbornDemographics::Refuse = false;
    ASSERT_TRUE(Demo.Close());
    Demo.ReadBack();
    EXPECT_EQ(DmNClc->ceGenPhone->Text(), u"(410)555-0199"_s);
}

TEST_F(DemoClient, AReturnWhoseDataFileCannotBeReadIsNeverSavedOverIt)
{
    const QByteArray good = Demo.StoredDataFile();
    const QByteArray bad = "{\"not\": \"a 990 data file\"";
    Demo.ReplaceStoredDataFile(bad);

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
    EXPECT_EQ(Demo.StoredDataFile(), bad);

    // Closing closes, says so, and leaves the archive alone.
    ASSERT_TRUE(Demo.Close());
    EXPECT_TRUE(Demo.TakeMessages().contains(u"were not saved"_s));
    EXPECT_EQ(Demo.StoredDataFile(), bad);
    EXPECT_FALSE(Demo.Api().GetPack(prExempt)->ClientOpen());

    // Once the file is good again the return loads and saves as ever.
    Demo.ReplaceStoredDataFile(good);
    ASSERT_TRUE(Demo.Open());
    EXPECT_FALSE(ret.LoadFailed());
}

// An opening on a nearly full disk that has no room to save the client:
// refused, saying the disk of its folder is full, with nothing changed, as
// an opening on a disk with no byte free is; never opened half-way with a
// close that would then be refused. With room, it opens without a word.
TEST_F(DemoClient, AnOpeningANearlyFullDiskCannotWriteIsRefusedWithTheReason)
{
    for (const int freeKiB : {4, 8, 16, 256}) {
        SCOPED_TRACE(testing::Message() << freeKiB << " KiB free");
        const std::optional<QString> fault = Demo.OpeningOnANearlyFullDiskFault(freeKiB * 1024, freeKiB == 256);
        if (!fault)
            GTEST_SKIP() << "no disk of its own can be mounted here";
        EXPECT_EQ(*fault, QString());
    }
}

TEST_F(DemoClient, ANewClientStartsEmptyWithThePreparersDefaults)
{
    QFile::remove(Demo.ArchivePath());
    ASSERT_TRUE(Demo.Open());
    EXPECT_EQ(Demo.TakeMessages(), QString());
    EXPECT_EQ(ActivePageName(), u"DemoType"_s);
    EXPECT_EQ(DmNClc->ceGenReturnType->Text(), u"990"_s);
    EXPECT_EQ(DmNClc->ceGenPrepSSN->Text(), u"P01234567"_s);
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
    EXPECT_EQ(ShownPageClass(), u"TFm990Part1"_s);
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
    EXPECT_EQ(ShownPageClass(), u"TFm990BalSheet_19"_s);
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
                                   u"InputSchA1"_s, u"InputSchA2"_s, u"InputSchB"_s, u"Input970List"_s, u"Input3115List"_s,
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
                                   u"InputZ4"_s, u"InputSchA1"_s, u"InputSchA2"_s, u"InputSchB"_s,
                                   // its events' gross receipts are over $15,000
                                   u"InputSchG2"_s, u"Input970List"_s, u"Input3115List"_s, u"Input8868"_s}))
        << "a 990-EZ filer never sees the Schedule D pages";
}

TEST_F(InputList, OfAForm990TByYearAndTaxTreatment)
{
    // The computation says how the organization is taxed, from its type.
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    Dm990T->ceGenTType->SetText(u"501(c) trust"_s);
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
    EXPECT_EQ(ShownPageClass(), u"TFm990Part4_10"_s);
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
    EXPECT_EQ(ActivePageName(), u"PrintPage1"_s);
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
    // (Schedule D page 2), owes accrued vacation among its other liabilities
    // (Schedule D page 3) and holds fundraising events (Schedule G part II).
    // The letter goes first, Schedule O ends the 990's pages.
    EXPECT_EQ(List(), (QStringList{u"Transmittal Letter"_s, u"990 - Page 1"_s, u"990 - Page 2"_s, u"990 - Page 3"_s,
                                   u"990 - Page 4"_s, u"990 - Page 5"_s, u"990 - Page 6"_s, u"990 - Page 7"_s,
                                   u"990 - Page 8"_s, u"990 - Page 9"_s, u"990 - Page 10"_s, u"990 - Page 11"_s,
                                   u"990 - Page 12"_s, u"Sch A p1"_s, u"Sch A p2"_s, u"Sch A - Supp 1"_s, u"Sch B p1"_s,
                                   u"Sch B - Contributors p.1"_s, u"Sch B - Non-cash p.1"_s, u"Sch D p2"_s, u"Sch D p3"_s,
                                   u"Sch G p2"_s,
                                   u"Sch O - Page 1"_s}));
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
    EXPECT_EQ(List(), (QStringList{u"Transmittal Letter"_s, u"990-EZ - Page 1"_s, u"990-EZ - Page 2"_s,
                                   u"990-EZ - Page 3"_s, u"990-EZ - Page 4"_s, u"Sch A p1"_s, u"Sch A p2"_s, u"Sch A - Supp 1"_s, u"Sch B p1"_s,
                                   u"Sch B - Contributors p.1"_s, u"Sch B - Non-cash p.1"_s, u"Sch G p2"_s,
                                   u"Sch O - Page 1"_s}))
        << "no Schedule D for a 990-EZ filer";
    EXPECT_TRUE(List(true).contains(u"Sch D p1"_s)) << "unless every form prints";

    // A 990-N filer files the 990-N alone, even with a 990-W worked out.
    DmNClc->ce990NQualifies->SetText(u"Y"_s);
    Dm990T->ceWInstAOvr->SetText(u"100"_s);
    EXPECT_EQ(List(), (QStringList{u"Transmittal Letter"_s, u"990-N"_s})) << "no Schedule O either";
}

TEST_F(PrintList, OfAForm990TByYearAndTaxTreatment)
{
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    Dm990T->ceGenTaxedAs->SetText(u"Trust"_s);
    // The demo's depreciation bridge holds a Form 4562 of the return itself.
    EXPECT_EQ(List(), (QStringList{u"Transmittal Letter"_s, u"990-T  Page 1"_s, u"990-T  Page 2"_s,
                                   u"1041 Sch I p1"_s, u"1041 Sch I p2"_s, u"1041 Sch I p3"_s,
                                   u"4562 Pg 1 - Form 990-T"_s, u"4562 Pg 2 - Form 990-T"_s}));
    Dm990T->ceWInstAOvr->SetText(u"100"_s);
    EXPECT_TRUE(List().contains(u"990W"_s));

    // Every form: the year tests still hold, and trust pages still need a trust.
    Demo.Api().SetReturnYear(2022);
    const QStringList trust2022 = List(true);
    for (const QString& page : {u"Form 8845"_s, u"Form 4952"_s, u"1041 Sch I p1"_s, u"Form 3468 p1"_s,
                                u"Sch D, Tax ws"_s, u"4562 Pg 1 - Form 990-T"_s})
        EXPECT_TRUE(trust2022.contains(page)) << page.toStdString();
    // A Form 4562 printed takes the place of the blank one.
    EXPECT_FALSE(trust2022.contains(u"Blank 4562 pg 1"_s));
    EXPECT_FALSE(trust2022.contains(u"Blank 4562 pg 2"_s));
    for (const QString& page : {u"Form 4626 p1"_s, u"Form 3800 p3"_s, u"1120 Sch D"_s})
        EXPECT_FALSE(trust2022.contains(page)) << page.toStdString();

    Dm990T->ceGenTType->SetText(u"501(c) corporation"_s);
    Dm990T->ceGenTaxedAs->SetText(u"Corp"_s);
    Demo.Api().SetReturnYear(2023);
    const QStringList corp2023 = List(true);
    for (const QString& page : {u"Form 4626 p1"_s, u"Form 3800 p3"_s, u"1120 Sch D"_s})
        EXPECT_TRUE(corp2023.contains(page)) << page.toStdString();
    for (const QString& page : {u"Form 8845"_s, u"Form 4952"_s, u"1041 Sch I p1"_s, u"Form 3468 p1"_s,
                                u"Sch D, Tax ws"_s})
        EXPECT_FALSE(corp2023.contains(page)) << page.toStdString();

    // Without any Form 4562, every form printing prints both pages blank.
    dm4562->ClearBridge();
    const QStringList blank = List(true);
    EXPECT_TRUE(blank.contains(u"Blank 4562 pg 1"_s)) << blank.join(u", "_s).toStdString();
    EXPECT_TRUE(blank.contains(u"Blank 4562 pg 2"_s)) << blank.join(u", "_s).toStdString();
}

// Form 4626 of a corporation's 990-T prints as the 1120's does: Part I only
// when it is to be filled in, and a page of each list that holds entries.
TEST_F(PrintList, Form4626OfA990TPrintsPartOneAndItsListsWhenTheyHoldEntries)
{
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    Dm990T->ceGenTType->SetText(u"501(c) corporation"_s);
    Dm990T->ceGenTaxedAs->SetText(u"Corp"_s);
    Demo.Api().SetReturnYear(2024);
    TDm4626& f = *Dm4626;
    const auto form4626 = [this] {
        QStringList pages;
        for (const QString& page : List())
            if (page.startsWith(u"Form 4626"))
                pages << page;
        return pages;
    };
    f.ce4626TentMinTax->SetText(u"250000"_s);
    EXPECT_EQ(form4626(), (QStringList{u"Form 4626 p1"_s, u"Form 4626 p3"_s, u"Form 4626 p4"_s, u"Form 4626 p6"_s}));

    f.so4626Part1->EnsureRow(0);
    f.so4626Part1->GetSchItem(0, u"L1a")->SetText(u"1200000000"_s);
    for (int row = 0; row < 11; ++row)
        f.so4626CFC->GetSchItem(f.so4626CFC->AddRow(), u"Name")->SetText(u"CFC %1"_s.arg(row + 1));
    f.so4626Members->GetSchItem(f.so4626Members->AddRow(), u"Name")->SetText(u"Harbour Holdings Inc"_s);
    EXPECT_EQ(form4626(), (QStringList{u"Form 4626 p1"_s, u"Form 4626 p2"_s, u"Form 4626 p3"_s, u"Form 4626 p4"_s,
                                       u"Form 4626 p5"_s, u"Form 4626 p5 (2)"_s, u"Form 4626 p6"_s,
                                       u"Form 4626 p7"_s}));

    // An applicable corporation skips Part I.
    f.ce4626Applicable->SetText(u"Y"_s);
    EXPECT_FALSE(form4626().contains(u"Form 4626 p2"_s));
}

// A Form 4562 whose listed property runs onto a statement still takes the
// place of both blank pages when every form prints.
TEST_F(PrintList, AForm4562WithAStatementLeavesNoBlank4562)
{
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    TCalcSchedule* forms = dm4562->so4562RetBridge;
    ASSERT_GT(forms->RowCount(), 0) << "the demo's bridge holds the return's form";
    TCalcSchedule* listed = Tdm4562::FormList(*forms, 0, Bridge4562::soListed179);
    ASSERT_NE(listed, nullptr);
    while (listed->RowCount() < 5)
        listed->GetSchItem(listed->AddRow(), u"Description"_s)->SetText(u"Van"_s);
    const QStringList list = List(true);
    EXPECT_TRUE(list.contains(u"4562 Supp Schs - Form 990-T p1"_s)) << list.join(u", "_s).toStdString();
    EXPECT_FALSE(list.contains(u"Blank 4562 pg 1"_s)) << list.join(u", "_s).toStdString();
    EXPECT_FALSE(list.contains(u"Blank 4562 pg 2"_s)) << list.join(u", "_s).toStdString();
}

}  // namespace

namespace {

// ---------------------------------------------------------------- what Start and Close bring in

// The figure every whole recalculation puts back: made stale to see whether
// one ran.
void MakeRevenueStale() { DmNClc->cervTotal->SetText(u"0"_s); }
bool Recalculated() { return DmNClc->cervTotal->AsAmount() == Demo990::TotalRevenue; }

TEST_F(DemoClient, BatchExtensionFilesThe8868RowOnceAndDropsInTheFiscalYearsBeginning)
{
    // A fiscal year ending in June: its beginning is what the extension asks.
    {
        QSettings prm(Demo.ClientFile() + u".prm"_s, QSettings::IniFormat);
        prm.setValue(u"Client/FYEndMonth"_s, 6);
    }
    ASSERT_TRUE(Demo.Open());
    ASSERT_TRUE(Demo.Close());
    T990Return& ret = Demo.Return();
    Demo.Api().SetTempClFile(Demo.ClientFile());
    ASSERT_NE(Dm8868, nullptr);
    TCalcSchedule& rows = *Dm8868->so8868;

    struct TCase {
        int ReturnYear;
        const char16_t* Entry;
        const char16_t* ID;
        const char16_t* FYBegin;  // none: the row is not there
    };
    const TCase cases[] = {
        {2024, u"3", u"990", u"07/01/24"},
        // before 2023 the row carries the old program code and no beginning
        {2022, u"3", u"1", u""},
        // the return itself files no extension
        {2024, u"2", u"990", nullptr},
        // the food bank files no 990-T: nothing is filed for it
        {2024, u"1", u"990T", nullptr},
    };
    for (const TCase& c : cases) {
        const QString entry = QString::fromUtf16(c.Entry);
        SCOPED_TRACE(entry.toStdString() + " in " + std::to_string(c.ReturnYear));
        Demo.Api().SetReturnYear(c.ReturnYear);
        ret.LoadAndRecalc(entry);
        EXPECT_EQ(Demo.TakeMessages(), QString());
        const int row = Dm8868->cs8868->FindProgAndExtPage(QString::fromUtf16(c.ID));
        if (!c.FYBegin) {
            EXPECT_EQ(row, -1);
            continue;
        }
        ASSERT_GE(row, 0);
        EXPECT_TRUE(rows.GetSchItem(row, u"FileIt")->AsBoolean());
        EXPECT_EQ(rows.GetSchItem(row, u"FYBegin")->Text(), QString::fromUtf16(c.FYBegin));

        // Asked again: the same row, not a second one.
        const int count = rows.RowCount();
        ret.LoadAndRecalc(entry);
        EXPECT_EQ(rows.RowCount(), count);
    }
}

TEST_F(DemoClient, BatchLeavesAClientWithoutAnExemptStatusAlone)
{
    ASSERT_TRUE(Demo.Open());
    DmNClc->ceGenExemptStatus->SetText(QString());
    ASSERT_TRUE(Demo.Close());
    T990Return& ret = Demo.Return();
    Demo.Api().SetTempClFile(Demo.ClientFile());
    for (const char16_t* entry : {u"2", u"3"}) {
        ret.LoadAndRecalc(QString::fromUtf16(entry));
        EXPECT_FALSE(DmNClc->ceHasReturn->AsBoolean());
        EXPECT_FALSE(Recalculated()) << "a client without a return was recalculated";
        EXPECT_EQ(Dm8868->cs8868->FindProgAndExtPage(u"990"_s), -1) << "an extension was filed for no return";
    }
}

TEST_F(DemoClient, AccountingMethodChangesAreSavedWithTheReturnAndComeBack)
{
    Demo.FirstSession();
    ASSERT_TRUE(Demo.Open());
    ASSERT_NE(Dm3115, nullptr);
    EXPECT_EQ(Dm3115->so3115List->RowCount(), 0);
    const int row = Dm3115->so3115List->AddRow();
    Dm3115->so3115List->GetSchItem(row, u"Description")->SetText(u"Cash to accrual"_s);
    ASSERT_FALSE(DmNClc->df990->Modified()) << "the change is the client's, not the return's";
    // It alone is reason to save at close.
    ASSERT_TRUE(Demo.Close());
    TClientZipFile zip(Demo.ArchivePath());
    EXPECT_TRUE(zip.FileexistsInZip(TDm3115::EntryName(Demo.ClientFile() + u"24"_s)));

    ASSERT_TRUE(Demo.Open());
    ASSERT_EQ(Dm3115->so3115List->RowCount(), 1);
    EXPECT_EQ(Dm3115->so3115List->GetSchItem(0, u"Description")->Text(), u"Cash to accrual"_s);
    // Saved from the menu as well.
    Dm3115->so3115List->GetSchItem(0, u"Description")->SetText(u"Accrual to cash"_s);
    FmMenu()->mnSave->trigger();
    EXPECT_FALSE(Dm3115->Modified());
    ASSERT_TRUE(Demo.Close());
    ASSERT_TRUE(Demo.Open());
    EXPECT_EQ(Dm3115->so3115List->GetSchItem(0, u"Description")->Text(), u"Accrual to cash"_s);
}

TEST_F(DemoClient, SavingPutsTheDueDatesOfBothReturnsInThePermanentFile)
{
    ASSERT_TRUE(Demo.Open());
    const int row = Dm8868->so8868->AddRow();
    Dm8868->so8868->GetSchItem(row, u"ID")->SetText(u"990"_s);
    Dm8868->so8868->GetSchItem(row, u"FileIt")->SetBoolean(true);
    Dm8868->so8868->GetSchItem(row, u"ExtDate")->SetText(u"11/17/25"_s);
    FmMenu()->mnSave->trigger();
    EXPECT_EQ(Demo.Api().GetDueDate(fpd990), u"05/15/25"_s);
    EXPECT_EQ(Demo.Api().GetExtensionDate(fpd990), u"11/17/25"_s);
    EXPECT_EQ(Demo.Api().GetDueDate(fpd990T), u"05/15/25"_s);
    EXPECT_EQ(Demo.Api().GetExtensionDate(fpd990T), QString()) << "no extension of the 990-T is filed";
    EXPECT_TRUE(Demo.Api().ClientDueDatesChanged());
}

TEST_F(DemoClient, SavingTellsTheClientListTheFormAndTheEFileStatus)
{
    ASSERT_TRUE(Demo.Open());
    const QString client = Demo.Api().GetClFile();
    TCalcSchedule* history = DmFed->soTransHistory;
    while (history->RowCount() > 0)
        history->DeleteRecord(0);
    DmNClc->ceFile990EZ->SetBoolean(true);
    FmMenu()->mnSave->trigger();
    EXPECT_EQ(TReturnFacts::Read(client, fpd990).Form, u"990-EZ"_s);
    EXPECT_EQ(TReturnFacts::Read(client, fpd990).EFile, QString()) << "nothing submitted yet";

    // The latest submission of the return's own kinds; the 990-T's apart.
    const auto submitted = [&](const QString& kind, const QString& day) {
        const int row = history->AddRow();
        history->GetSchItem(row, u"Kind")->SetText(kind);
        history->GetSchItem(row, u"Date")->SetText(day);
        history->GetSchItem(row, u"Status")->SetText(u"Prepared"_s);
    };
    submitted(u"990EZ"_s, u"11/02/2025"_s);
    submitted(u"990T"_s, u"11/03/2025"_s);
    DmNClc->ceFile990EZ->SetBoolean(false);
    FmMenu()->mnSave->trigger();
    const TReturnFacts facts = TReturnFacts::Read(client, fpd990);
    EXPECT_EQ(facts.Form, u"990"_s);
    EXPECT_EQ(facts.EFile, u"Prepared 11/02/2025"_s);
    EXPECT_EQ(TReturnFacts::Read(client, fpd990T).EFile, u"Prepared 11/03/2025"_s);

    // A return of the 990-T alone is listed as that form, whatever the
    // 990's own boxes say.
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    DmNClc->ceFile990EZ->SetBoolean(true);
    FmMenu()->mnSave->trigger();
    EXPECT_EQ(TReturnFacts::Read(client, fpd990).Form, u"990-T"_s);
}

TEST_F(DemoClient, TheInstallmentSalePageRecalculatesTheReturnWhenEnteredAndLeft)
{
    ASSERT_TRUE(Demo.Open());
    T990Return& ret = Demo.Return();
    TNDescriptors& f = Demo.Forms();
    ret.SetActivePage(f.InputPart3);
    MakeRevenueStale();
    ret.SetActivePage(f.Input6252);
    EXPECT_TRUE(Recalculated()) << "entering";
    MakeRevenueStale();
    ret.SetActivePage(f.InputPart1);
    EXPECT_TRUE(Recalculated()) << "leaving";
}

TEST_F(DemoClient, ClosingAChangedReturnAsksForItsStatusNamingThe990TWhenItHasFigures)
{
    struct TCase {
        int TaxYear;
        bool Changed;
        qint64 T990Tax;
        std::optional<QString> OtherReturns;  // none: not asked
    };
    const TCase cases[] = {
        {2024, false, 0, std::nullopt},
        {2024, true, 0, u""_s},
        {2022, true, 0, u""_s},
        // from here on the 990-T reports a tax
        {2024, true, 1200, u"$2$"_s},
        {2022, true, 1200, u"$2$"_s},
        {2021, true, 1200, u""_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.TaxYear) + (c.Changed ? " changed " : " unchanged ") + std::to_string(c.T990Tax));
        if (c.T990Tax && !FindCalcPath(u"Dm990T.ceT2TotTax"))
            GTEST_SKIP() << "the 990-T module does not compute its total tax yet";
        Demo.Restart();
        Demo.Api().SetTaxYear(c.TaxYear);
        std::vector<TStatusUpdate> asked;
        Demo.Api().ShowStatusUpdate = [&asked](const TStatusUpdate& update) { asked.push_back(update); };
        ASSERT_TRUE(Demo.Open());
        if (ICalcElement* tax = FindCalcPath(u"Dm990T.ceT2TotTax"))
            tax->SetAmount(c.T990Tax);
        if (c.Changed)
            DmNClc->ceGenWebSite->SetText(u"www.rcfb%1-%2.example"_s.arg(c.TaxYear).arg(c.T990Tax));
        else
            DmNClc->df990->SetModified(false);
        ASSERT_TRUE(Demo.Close());
        if (!c.OtherReturns) {
            EXPECT_TRUE(asked.empty());
            continue;
        }
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].Tickled);
        EXPECT_EQ(asked[0].Program, int(prExempt));
        EXPECT_EQ(asked[0].OtherReturns, *c.OtherReturns);
    }
}

TEST_F(DemoClient, ClosingTakesDownWhatStartPutUp)
{
    ASSERT_TRUE(Demo.Open());
    T990Return& ret = Demo.Return();
    ret.SetActivePage(Demo.Forms().InputPart3);
    ret.SetActivePage(Demo.Forms().InputPart4);
    ASSERT_TRUE(Demo.Close());
    for (const QString& name : {u"BM_BACK"_s, u"BM_SAVE"_s, u"BM_PRINT"_s, u"BM_PFORMS"_s, u"BM_CALC"_s,
                                u"BM_LETTER"_s, u"BM_BILL"_s, u"BM_990T"_s})
        EXPECT_TRUE(Demo.Api().GetTool(name)->isHidden()) << name.toStdString();
    EXPECT_TRUE(Demo.Other()->isHidden());
    EXPECT_TRUE(ret.SideList()->isHidden());
    EXPECT_EQ(Demo.Api().BackStack()->Count(), 0);
    EXPECT_EQ(Demo.Api().FormByClass(u"TFm990Part3"_s), nullptr) << "the client's pages are put away";
    EXPECT_FALSE(ClZip->IsLocked()) << "the client is checked in";
}

// ---------------------------------------------------------------- the page last used

TEST_F(DemoClient, ReopeningADetailPageNeverAddsRowsToAnotherClient)
{
    const QString other = Demo.Bed.AddClient(u"GRANTORG"_s, u"Grantmakers Trust"_s, u'E');
    // The other client gives two grants.
    Demo.Api().OpenClient(other);
    ASSERT_TRUE(Demo.Api().GetPack(prExempt)->ClientOpen()) << Demo.TakeMessages().toStdString();
    // (The grants page drops rows with nothing in them as it is left.)
    const auto addGrant = [] {
        const int row = DmNClc->soGrantAlloc->AddRow();
        DmNClc->soGrantAlloc->GetSchItem(row, u"Amount")->SetText(u"1000"_s);
    };
    addGrant();
    addGrant();
    ASSERT_TRUE(Demo.Close());

    // The food bank is left on the sixth of its grants.
    ASSERT_TRUE(Demo.Open());
    T990Return& ret = Demo.Return();
    while (DmNClc->soGrantAlloc->RowCount() < 6)
        addGrant();
    DmNClc->soGrantAlloc->SetCurrent(5);
    ret.SetActivePage(Demo.Forms().DetailGrantAlloc);
    ASSERT_TRUE(Demo.Close());

    Demo.Api().OpenClient(other);
    EXPECT_EQ(DmNClc->soGrantAlloc->RowCount(), 2);
    EXPECT_FALSE(DmNClc->df990->Modified()) << "opening the client changed its data";
    // Even a position of the food bank's restored here adds nothing.
    EXPECT_TRUE(ret.SetLastProgramPage(u"TfmGrantAlloc\r5"_s));
    EXPECT_EQ(DmNClc->soGrantAlloc->RowCount(), 2);
    EXPECT_EQ(DmNClc->soGrantAlloc->Current(), 0);
    FmMenu()->mnSave->trigger();
    ASSERT_TRUE(Demo.Close());
    Demo.Api().OpenClient(other);
    EXPECT_EQ(DmNClc->soGrantAlloc->RowCount(), 2) << "the archive holds rows the preparer never made";
    ASSERT_TRUE(Demo.Close());

    ASSERT_TRUE(Demo.Open());
    EXPECT_EQ(ActivePageName(), u"DetailGrantAlloc"_s);
    EXPECT_EQ(DmNClc->soGrantAlloc->Current(), 5);
    EXPECT_EQ(DmNClc->soGrantAlloc->RowCount(), 6);
}

// ---------------------------------------------------------------- tools and letters

TEST_F(DemoClient, ACalculatorResultPastedIntoAnEntryRecalculatesTheReturn)
{
    ASSERT_TRUE(Demo.Open());
    QWidget window;
    auto* edit = new TSEdit(&window);
    edit->SetCalc(DmNClc->ceGenWebSite);
    window.show();
    window.activateWindow();
    edit->setFocus();
    for (int i = 0; i < 20 && QApplication::focusWidget() != edit; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);

    struct TCase {
        bool Paste;
        bool Recalculated;
    };
    for (const TCase c : {TCase{false, false}, TCase{true, true}}) {
        MakeRevenueStale();
        TDialogDriver driver([paste = c.Paste](TQoDialog* dialog) {
            auto* calculator = dynamic_cast<TFmCalculator*>(dialog);
            ASSERT_NE(calculator, nullptr);
            calculator->Keys(u"1200+34="_s);
            if (paste)
                calculator->Paste();
        });
        Demo.Api().GetTool(u"BM_CALC"_s)->click();
        EXPECT_EQ(driver.Shown, 1);
        EXPECT_EQ(Recalculated(), c.Recalculated) << (c.Paste ? "pasted" : "closed");
    }
    EXPECT_EQ(DmNClc->ceGenWebSite->Text(), u"1234"_s);
    EXPECT_EQ(Demo.TakeMessages(), QString());
}

TEST_F(DemoClient, TheBusinessEditionHasNoLettersOrBills)
{
    struct TCase {
        QChar Edition;
        bool LettersAndBills;
    };
    for (const TCase c : {TCase{u'N', true}, TCase{u'Y', false}}) {
        SCOPED_TRACE(QString(c.Edition).toStdString());
        Demo.Restart();
        Demo.Api().SetBusinessEdition(c.Edition);
        ASSERT_TRUE(Demo.Open());
        QToolButton* calc = Demo.Api().GetTool(u"BM_CALC"_s);
        EXPECT_FALSE(calc->isHidden());
        EXPECT_EQ(calc->toolTip(), u"Calculator"_s);
        EXPECT_EQ(FmMenu()->mnCalculator->shortcut(), QKeySequence(Qt::Key_F2));
        EXPECT_EQ(FmMenu()->mnClientBill->isVisible(), c.LettersAndBills);
        for (const QString& name : {u"BM_LETTER"_s, u"BM_BILL"_s})
            EXPECT_EQ(Demo.Api().GetTool(name)->isHidden(), !c.LettersAndBills) << name.toStdString();
        EXPECT_TRUE(FmMenu()->mnTransmittal->isVisible());
        ASSERT_TRUE(Demo.Close());
    }
}

TEST_F(DemoClient, TheTransmittalLetterOpensTheClientsLetterAndTheBillTheClientsBill)
{
    ASSERT_TRUE(Demo.Open());
    QStringList titles;
    bool kept = false;
    const auto previous = ShowLettersDialog;
    const auto restore = qScopeGuard([previous] { ShowLettersDialog = previous; });
    ShowLettersDialog = [&](const QString& title, TTransLtr& letter) {
        titles << title;
        EXPECT_NE(dynamic_cast<TTransLtrRet*>(&letter), nullptr) << "the 990's own letter";
        return kept;
    };
    // Left alone, the letter changes nothing of the return.
    DmNClc->df990->SetModified(false);
    FmMenu()->mnTransmittal->trigger();
    EXPECT_FALSE(DmNClc->df990->Modified());
    // Kept, the return is changed so that its save takes the letter along.
    kept = true;
    Demo.Api().GetTool(u"BM_LETTER"_s)->click();
    EXPECT_TRUE(DmNClc->df990->Modified());
    EXPECT_EQ(titles, (QStringList{u"990 Transmittal Letter"_s, u"990 Transmittal Letter"_s}));
    EXPECT_EQ(Demo.TakeMessages(), QString());

    // The button and the menu item open the bill over the return's bill box.
    std::vector<std::pair<ICalcElement*, int>> bills;
    const auto previousBill = ShowClientBillDialog;
    const auto restoreBill = qScopeGuard([previousBill] { ShowClientBillDialog = previousBill; });
    ShowClientBillDialog = [&bills](ICalcElement* wanted, int helpContext) {
        bills.emplace_back(wanted, helpContext);
        return false;
    };
    Demo.Api().GetTool(u"BM_BILL"_s)->click();
    FmMenu()->mnClientBill->trigger();
    const std::pair<ICalcElement*, int> bill{DmNClc->ceBill, 20010};
    EXPECT_EQ(bills, (std::vector<std::pair<ICalcElement*, int>>{bill, bill}));
    EXPECT_EQ(Demo.TakeMessages(), QString());
    EXPECT_TRUE(Demo.Api().GetPack(prExempt)->ClientOpen());
}

}  // namespace

namespace {

int BridgeRows()
{
    int rows = 0;
    for (const TCalcSchedule* table : dm4562->BridgeTables())
        rows += table ? table->RowCount() : 0;
    return rows;
}

TEST_F(DemoClient, StartHandsTheFederalFormsThisReturnAndOnlyThisClientsDepreciation)
{
    ASSERT_TRUE(Demo.Open());
    TNDescriptors& f = Demo.Forms();
    EXPECT_EQ(DmReturn, DmNClc);
    const TDmFed::TFedFormInfos& infos = DmFed->FormInfos;
    EXPECT_EQ(infos.Input8868, f.Input8868);
    EXPECT_EQ(infos.Input3115List, f.Input3115List);
    EXPECT_EQ(infos.InputSchD, f.InputSchD);
    EXPECT_EQ(infos.InputSchD2, f.InputSchD);
    EXPECT_EQ(infos.Input8995, f.Input8995);
    // The food bank's depreciation comes over the bridge in its archive.
    ASSERT_NE(dm4562, nullptr);
    EXPECT_EQ(dm4562->BridgeFile(), Demo.ClientFile() + u"24B"_s);
    EXPECT_GT(BridgeRows(), 0);
    ASSERT_TRUE(Demo.Close());

    // A client without a bridge sees none of it.
    Demo.Api().OpenClient(Demo.Bed.AddClient(u"GRANTORG"_s, u"Grantmakers Trust"_s, u'E'));
    ASSERT_TRUE(Demo.Api().GetPack(prExempt)->ClientOpen());
    EXPECT_EQ(BridgeRows(), 0);
}

TEST_F(DemoClient, PartIXDepreciationComesFromTheRegisterUnlessThePreparerEntersIt)
{
    // The food bank's register, refreshed at start and read over the bridge.
    ASSERT_TRUE(Demo.Open());
    TDmNClc& n = *DmNClc;
    const QString registerFigure = dm4562->csCalculatedAssets()->Depreciation();
    ASSERT_FALSE(registerFigure.isEmpty());
    EXPECT_EQ(registerFigure, u"77250"_s) << "the demo register's depreciation of the year";
    EXPECT_TRUE(n.ceDeprOvr->IsEmpty());
    EXPECT_EQ(n.ccDeprClc->Text(), registerFigure);
    EXPECT_EQ(n.soFuncExp->GetSchItem(TclcFuncExp::RowTotal, u"Depreciation")->Text(), registerFigure);

    // The preparer's own figure wins and is never written over; the
    // register's stays beside it for when the entry is taken out.
    n.ceDeprOvr->SetText(u"70000"_s);
    n.RecalcAll();
    EXPECT_EQ(n.soFuncExp->GetSchItem(TclcFuncExp::RowTotal, u"Depreciation")->Text(), u"70000"_s);
    EXPECT_EQ(n.ceDeprOvr->Text(), u"70000"_s);
    EXPECT_EQ(n.ccDeprClc->Text(), registerFigure);
    ASSERT_TRUE(Demo.Close());

    ASSERT_TRUE(Demo.Open());
    EXPECT_EQ(DmNClc->ceDeprOvr->Text(), u"70000"_s);
    EXPECT_EQ(DmNClc->soFuncExp->GetSchItem(TclcFuncExp::RowTotal, u"Depreciation")->Text(), u"70000"_s);
}

TEST_F(DemoClient, TheScheduleDHelpFollowsHowThe990TIsTaxedFromTheLoadOn)
{
    // Loaded as a trust (or not said): the trust's Schedule D help.
    ASSERT_TRUE(Demo.Open());
    EXPECT_EQ(Demo.Forms().InputSchD->HelpContext, 54);
    Dm990T->ceGenTaxedAs->SetText(u"Corp"_s);
    ASSERT_TRUE(Demo.Close());

    // The saved answer is read before anything else asks for the page.
    ASSERT_TRUE(Demo.Open());
    EXPECT_EQ(Dm990T->ceGenTaxedAs->Text(), u"Corp"_s);
    EXPECT_EQ(Demo.Forms().InputSchD->HelpContext, 65);
}

TEST_F(DemoClient, TheFederalFiguresOfTheFileAreThereOnceItIsLoaded)
{
    // Form 4952 of the 990-T: interest of 1,000 against 400 of investment income.
    ASSERT_TRUE(Demo.Open());
    ASSERT_NE(Dm4952, nullptr);
    Dm4952->ce4952Line1->SetText(u"1000"_s);
    Dm4952->ce4952Line4a->SetText(u"400"_s);
    ASSERT_TRUE(Demo.Close());
    Dm4952->ce4952Line8->SetText(QString());

    ASSERT_TRUE(Demo.Open());
    EXPECT_EQ(Dm4952->ce4952Line8->Text(), u"400"_s);
    EXPECT_EQ(Dm4952->ce4952Line7->Text(), u"600"_s);
}

TEST_F(DemoClient, UnloadingTheModuleTakesBackWhatItHandedTheFederalForms)
{
    // The federal forms outlive the module: a callback or a page left with
    // them would run, or be freed, through a library no longer loaded.
    ASSERT_TRUE(Demo.Open());
    ASSERT_TRUE(Demo.Close());
    ASSERT_TRUE(Dm8868 && Dm8868->cs8868);
    ASSERT_TRUE(Dm8868->cs8868->OnGetReturnValues);
    ASSERT_NE(DmFed->FormInfos.Input8868, nullptr);

    Demo.Api().GetPack(prExempt)->Unload();
    EXPECT_FALSE(Dm8868->cs8868->OnGetReturnValues);
    EXPECT_EQ(Dm8868->cs8868->CallbackObject, nullptr);
    EXPECT_EQ(DmFed->FormInfos.Input8868, nullptr);
    EXPECT_EQ(DmFed->FormInfos.InputSchD, nullptr);
    EXPECT_EQ(DmReturn, nullptr);
}

}  // namespace

namespace {

TEST_F(DemoClient, TheHostSkipsOnlyTheFederalFormsSharedModule)
{
    T990Return& ret = Demo.Return();
    ASSERT_TRUE(ret.OnSkipDataModule);
    EXPECT_TRUE(ret.OnSkipDataModule(DmFed));
    for (const TControlledDataModule* module :
         {static_cast<const TControlledDataModule*>(DmNClc), static_cast<const TControlledDataModule*>(Dm990T),
          static_cast<const TControlledDataModule*>(Dm8868), static_cast<const TControlledDataModule*>(Dm3115)})
        EXPECT_FALSE(ret.OnSkipDataModule(module)) << module->Name().toStdString();
}

TEST_F(DemoClient, TheDateBumpUpSavesTheReturnIntoTheFolderGiven)
{
    // The bump-up runs with no client open, over the archive the host keeps.
    Demo.FirstSession();
    ASSERT_TRUE(Demo.Open());
    ASSERT_TRUE(Demo.Close());
    T990Return& ret = Demo.Return();
    Demo.Api().SetTempClFile(Demo.ClientFile());
    const QByteArray original = Demo.StoredDataFile();
    QTemporaryDir folder;
    ASSERT_TRUE(ret.OnBumpUpDates);
    ret.OnBumpUpDates(folder.path());
    EXPECT_EQ(Demo.TakeMessages(), QString());

    TClientZipFile bumped(folder.filePath(u"DEMOFOUN24Z"_s));
    const QByteArray saved = bumped.ReadEntry(u"DEMOFOUN24N"_s);
    EXPECT_FALSE(saved.isEmpty());
    EXPECT_EQ(Demo.StoredDataFile(), original) << "the client's own archive is left as it was";
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(u"DEMOFOUN.prm"_s))) << "no stray permanent file";
}

}  // namespace

namespace {

TEST_F(DemoClient, TheExtensionPageNamesThe990TFilerWhenEntered)
{
    ASSERT_TRUE(Demo.Open());
    T990Return& ret = Demo.Return();
    struct TCase {
        const char16_t* TaxedAs;
        const char16_t* Type;
        const char16_t* Caption;
    };
    const TCase cases[] = {
        {u"Corp", u"501(c) corporation", u"Form 990-T - Corporation"},
        {u"Trust", u"401(a) trust", u"Form 990-T - 401(a) or 401(b)"},
        {u"Trust", u"501(c)(3) trust", u"Form 990-T - Other Trust"},
        {u"", u"", u"Form 990-T - Other Trust"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Type).toStdString());
        Dm990T->ceGenTaxedAs->SetText(QString::fromUtf16(c.TaxedAs));
        Dm990T->ceGenTType->SetText(QString::fromUtf16(c.Type));
        Dm8868->Caption990TOrgType.clear();
        ret.SetActivePage(Demo.Forms().InputPart1);
        EXPECT_EQ(Dm8868->Caption990TOrgType, QString()) << "set by the extension page only";
        ret.SetActivePage(Demo.Forms().Input8868);
        EXPECT_EQ(Dm8868->Caption990TOrgType, QString::fromUtf16(c.Caption));
    }
}

// Line 1 of Form 8868 says to when the return is extended: the page, the
// printed form and the transmittal letter read it from the row, which the
// return dates when the preparer typed no date.
TEST_F(DemoClient, AnExtensionRowIsDatedSixMonthsOnAndMarkedAsTheReturnIs)
{
    ASSERT_TRUE(Demo.Open());
    T990Return& ret = Demo.Return();
    TCalcSchedule& rows = *Dm8868->so8868;
    const auto row = [&rows](const QString& id, const QString& type) {
        const int r = rows.AddRow();
        rows.GetSchItem(r, u"ID")->SetText(id);
        rows.GetSchItem(r, u"ExtType")->SetText(type);
        rows.GetSchItem(r, u"FileIt")->SetBoolean(true);
        return r;
    };
    DmNClc->ceFYEnd->SetText(u"06/30/24"_s);
    DmNClc->ceGenFinalRet->SetBoolean(true);
    const int own = row(TDm8868::GetProgAndExtID(QString()), u"Form 990"_s);
    const int typed = row(u"990PF"_s, u"Form 990-PF"_s);
    rows.GetSchItem(typed, u"ExtDate")->SetText(u"12/01/24"_s);
    rows.GetSchItem(typed, u"AcctPer")->SetBoolean(true);
    const int plan = row(u"5330"_s, u"Form 5330"_s);

    // The 990's page recalculates the rows when it is turned to.
    ret.SetActivePage(Demo.Forms().Input8868);
    EXPECT_EQ(rows.GetSchItem(own, u"ExtDate")->Text(), u"05/15/25"_s);
    EXPECT_EQ(rows.GetSchItem(own, u"FinalRet")->AsBoolean(), true);
    EXPECT_TRUE(rows.GetSchItem(own, u"InitialRet")->IsEmpty());
    EXPECT_EQ(rows.GetSchItem(typed, u"ExtDate")->Text(), u"12/01/24"_s) << "the preparer's date stays";
    EXPECT_TRUE(rows.GetSchItem(typed, u"FinalRet")->IsEmpty()) << "a box of the row is ticked: the row is left";
    EXPECT_TRUE(rows.GetSchItem(plan, u"ExtDate")->IsEmpty()) << "a plan's extension has no return due date";

    const std::unique_ptr<TTransLtr> letter = TTransLtrRet::CreateMainLetter();
    EXPECT_EQ(dynamic_cast<TTransLtrRet&>(*letter).GetDueDate(), u"05/15/25"_s);

    // The 990-T's own row, dated by the 990-T's recalculation.
    const int t = row(TDm8868::GetProgAndExtID(u"T"_s), QString());
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    DmNClc->RecalcAll();
    EXPECT_EQ(rows.GetSchItem(t, u"ExtDate")->Text(), u"05/15/25"_s);
    EXPECT_TRUE(rows.GetSchItem(t, u"FinalRet")->IsEmpty()) << "the 990-T's extension has no such boxes";
    DmNClc->ceGenReturnType->SetText(u"990"_s);
}

TEST_F(DemoClient, TheExtensionTakesThe990TsFiguresForItsOwnRowOnly)
{
    ASSERT_TRUE(Demo.Open());
    TCalcSchedule& rows = *Dm8868->so8868;
    const int own = rows.AddRow();
    rows.GetSchItem(own, u"ID")->SetText(TDm8868::GetProgAndExtID(u"T"_s));
    const int other = rows.AddRow();
    rows.GetSchItem(other, u"ID")->SetText(TDm8868::GetProgAndExtID(QString()));
    rows.GetSchItem(other, u"TentTaxOvr")->SetText(u"75"_s);
    Dm990T->ceT2TotTax->SetAmount(1200);
    Dm990T->ceT2PriorOverPayment->SetAmount(40);

    Dm8868->cs8868->CalculateAllSchedules(nullptr);
    EXPECT_EQ(rows.GetSchItem(own, u"TentTaxClc")->AsAmount(), 1200);
    EXPECT_EQ(rows.GetSchItem(own, u"PriorOverpayClc")->AsAmount(), 40);
    EXPECT_TRUE(rows.GetSchItem(other, u"TentTaxClc")->IsEmpty());
    EXPECT_EQ(rows.GetSchItem(other, u"TentTaxOvr")->Text(), u"75"_s) << "the preparer's entry is kept";
}

}  // namespace
