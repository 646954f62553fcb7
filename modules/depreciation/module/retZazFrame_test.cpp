// A preparer's session in the depreciation module: the client opened in
// program 10, worked in, and closed with or without saving.
#include "modules/depreciation/module/MenuZaz.h"
#include "modules/depreciation/module/ZazClient_fixture.h"
#include "modules/depreciation/module/retZaz.h"

#include "host/app/BackStack.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/clZazTotals.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>
#include <QTemporaryDir>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

void TwoGroups(TDmDClc& d)
{
    for (const QString& name : {u"Furniture"_s, u"R&D Equipment"_s}) {
        const int g = d.soAssetGroups->AddRow();
        d.soAssetGroups->GetSchItem(g, u"Description")->SetText(name);
        TCalcSchedule& assets = *d.soAssetGroups->GetEmbSch(g, 0);
        const int a = assets.AddRow();
        assets.GetSchItem(a, u"Description")->SetText(u"Desk"_s);
        assets.GetSchItem(a, u"DateAcq")->SetText(u"03/15/24"_s);
        assets.GetSchItem(a, u"AssetType")->SetText(u"P"_s);
        TCalcSchedule& books = *assets.GetEmbSch(a, 0);
        const int b = books.AddRow();
        books.GetSchItem(b, u"Book")->SetText(u"F"_s);
        books.GetSchItem(b, u"Cost")->SetText(u"1000"_s);
        books.GetSchItem(b, u"Method")->SetText(u"M"_s);
        books.GetSchItem(b, u"Life")->SetText(u"7"_s);
    }
}

// A dialog a test registers in place of another helper's: it records what
// it was handed and answers as told.
class TProbeDialog : public TQoDialog {
public:
    static inline int Shown = 0;
    static inline bool CancelEnabled = true;
    static inline int Answer = mrCancel;
    static inline std::function<void()> Act;
    int exec() override
    {
        ++Shown;
        if (auto* p = dynamic_cast<TZazDialogParam*>(Parameter()))
            CancelEnabled = p->CancelEnabled;
        if (Act)
            Act();
        return Answer;
    }
};

class ZazSession : public ::testing::Test, public TZazClientBed {
protected:
    void SetUp() override
    {
        StoreRegister(TwoGroups);
        TProbeDialog::Shown = 0;
        TProbeDialog::Answer = mrCancel;
        TProbeDialog::Act = nullptr;
        FOldHandler = SetMessageHandler([this](const TMessageRequest& r) {
            Asked << r.Text;
            return Reply;
        });
        // A real modal dialog a start opens (the activity set-up over a
        // client without activities) is closed as cancelled, never waited on.
        FOldHook = TQoDialog::SetExecHook([](TQoDialog*) {});
        // The module registers its own dialogs as it loads; the probes come after.
        Bed.Api().GetPack(prDepreciation)->GetRet();
        Probe(u"TFmDg4562Setup"_s);
    }
    void TearDown() override
    {
        // Closed while the probes stand: a start's pending request for the
        // activity set-up must not reach the real dialog.
        Bed.Api().CloseClient();
        QCoreApplication::processEvents();
        TQoDialog::SetExecHook(FOldHook);
        SetMessageHandler(FOldHandler);
        for (const auto& [name, factory] : Probed)
            if (factory)
                RegisterClass(name, factory);
            else
                UnRegisterClass(name);
    }
    // The dialog of that name is the probe until the test ends.
    void Probe(const QString& className)
    {
        Probed.emplace_back(className, FindClass(className));
        RegisterClass(className, [](QWidget* parent) { return new TProbeDialog; });
    }
    TZazReturn& Open()
    {
        Bed.Api().OpenClient(ClientFile, prDepreciation);
        auto* ret = dynamic_cast<TZazReturn*>(Bed.Api().GetPack(prDepreciation)->GetRet());
        EXPECT_NE(ret, nullptr) << Messages().toStdString();
        return *ret;
    }
    QStringList Asked;
    std::vector<std::pair<QString, TClassFactory>> Probed;
    int Reply = mrOk;

private:
    TMessageHandler FOldHandler;
    TQoDialog::TExecHook FOldHook;
};

TEST_F(ZazSession, StartShowsTheSummaryAndAsksForActivitiesOnlyWhenThereAreNone)
{
    TZazReturn& ret = Open();
    EXPECT_EQ(Bed.Api().GetActiveProgram(), prDepreciation);
    EXPECT_EQ(Bed.Api().ActivePage(), ZazPages().InputSummary) << Messages().toStdString();
    EXPECT_FALSE(ret.Quitting);
    QCoreApplication::processEvents();
    EXPECT_EQ(TProbeDialog::Shown, 1) << "no activity set-up over the summary page";
    EXPECT_FALSE(TProbeDialog::CancelEnabled) << "the first set-up must not be cancelled";
    ASSERT_TRUE(Bed.Api().CloseClient());

    // With an activity in the bridge nothing is asked.
    TProbeDialog::Shown = 0;
    dm4562->ClearBridge();
    dm4562->SetClient(u'E', 2024, 2024);
    dm4562->so4562RetBridge->GetSchItem(dm4562->so4562RetBridge->AddRow(), u"Description")->SetText(u"Page 1"_s);
    dm4562->SetBridgeFile(BridgeFile());
    dm4562->dfBridge->MarkModified();
    dm4562->SaveBridge(false);
    Open();
    QCoreApplication::processEvents();
    EXPECT_EQ(TProbeDialog::Shown, 0);
}

TEST_F(ZazSession, ClosingSavesOnlyChangesOfARegisterThatWasRead)
{
    struct TCase {
        const char* Name;
        bool Damaged;  // the data file in the archive cannot be read
        bool Change;
        bool Quit;     // "Quit without Saving"
        bool Saved;
    };
    const TCase cases[] = {
        {"unchanged", false, false, false, false},
        {"changed", false, true, false, true},
        {"quit without saving", false, true, true, false},
        {"failed load", true, true, false, false},
    };
    // The register as the module left it at its last close: computed and saved.
    Open();
    ASSERT_TRUE(Bed.Api().CloseClient());
    const QByteArray computed = ArchiveBytes();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        {
            QFile archive(Archive());
            ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
            archive.write(computed);
        }
        if (c.Damaged) {
            QTemporaryDir staging;
            QFile file(staging.filePath(DataEntry()));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a depreciation file");
            file.close();
            TClientZipFile zip(Archive());
            zip.AddFileToProcess(file.fileName());
            zip.Zip();
        }
        const QByteArray before = Entry(DataEntry());
        TZazReturn& ret = Open();
        EXPECT_EQ(ret.LoadFailed(), c.Damaged) << Messages().toStdString();
        if (c.Change)
            DmDClc->ceScreenBook->SetText(u"A"_s);
        if (c.Quit) {
            Reply = mrYes;
            FmMenuZaz()->mnQuitWithoutSavingClick();
        } else {
            ASSERT_TRUE(Bed.Api().CloseClient());
        }
        EXPECT_FALSE(Bed.Api().GetPack(prDepreciation)->ClientOpen());
        EXPECT_EQ(Entry(DataEntry()) != before, c.Saved);
        EXPECT_FALSE(QFileInfo::exists(ClientFile + u"24D"_s)) << "the loose data file stayed";
        Bed.Messages.clear();
    }
}

TEST_F(ZazSession, AssetGroupsVanishingWhileOpenStopTheClose)
{
    TZazReturn& ret = Open();
    // The page left takes the groups with it.
    ZazPages().InputSummary->OnExit = [](TQoformInfo*) { DmDClc->soAssetGroups->Clear(); };
    const auto restore = qScopeGuard([] { ZazPages().InputSummary->OnExit = nullptr; });
    DmDClc->ceScreenBook->SetText(u"A"_s);
    const QByteArray before = Entry(DataEntry());
    try {
        ret.CanClose();
        FAIL() << "closed without a word";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"1. Something bad happened here - Call PARVEN"_s);
    }
    EXPECT_EQ(Entry(DataEntry()), before);
}

TEST_F(ZazSession, PagesTheBackButtonAndFirstPage)
{
    TZazReturn& ret = Open();
    TBackStack& back = *Bed.Api().BackStack();
    const int pushed = back.Count();
    ret.SetActivePage(ZazPages().InputSummary);
    EXPECT_EQ(back.Count(), pushed) << "the page shown was pushed again";
    EXPECT_FALSE(Bed.Api().GetTool(u"BM_BACK"_s)->isEnabled());
    // Input mode: the first page is the report page.
    ret.FirstPage();
    EXPECT_EQ(Bed.Api().ActivePage(), ZazPages().InputReports);
    EXPECT_TRUE(Bed.Api().GetTool(u"BM_BACK"_s)->isEnabled());
    ret.OnBackClick();
    EXPECT_EQ(Bed.Api().ActivePage(), ZazPages().InputSummary);
}

TEST_F(ZazSession, TheMenuGoesToAGroupWithAnAmpersandAndACancelledNewGroupLeavesNoTrace)
{
    Probe(u"TFmDgGroup"_s);
    Open();
    TFmMenuZaz& menu = *FmMenuZaz();
    ASSERT_EQ(menu.mnGotoGroup->actions().size(), 2);
    const QString caption = menu.mnGotoGroup->actions()[1]->text();
    menu.mnGotoGroupClick(caption);
    EXPECT_EQ(DmDClc->soAssetGroups->Current(), 1);

    DmDClc->soAssetGroups->SetCurrent(0);
    TProbeDialog::Shown = 0;
    TProbeDialog::Answer = mrCancel;
    TProbeDialog::Act = [] { DmDClc->soAssetGroups->GetSchItem(2, u"Description")->SetText(u"Tools"_s); };
    menu.mnNewAssetGroupClick();
    EXPECT_EQ(TProbeDialog::Shown, 1);
    ASSERT_EQ(DmDClc->soAssetGroups->RowCount(), 2);
    EXPECT_EQ(DmDClc->soAssetGroups->Current(), 0);
    EXPECT_EQ(menu.mnGotoGroup->actions().size(), 2);
}

TEST_F(ZazSession, SetupOptionsRecalculateOnlyWhenAFingerprintChanged)
{
    Probe(u"TFmDgDOptions"_s);
    Open();
    TFmMenuZaz& menu = *FmMenuZaz();
    DmDClc->csZaz->UserPrompt = ccpInit;
    menu.mnSetupOptionsClick(1);
    EXPECT_EQ(DmDClc->csZaz->UserPrompt, ccpInit) << "recalculated without a change";
    TProbeDialog::Act = [] { DmDClc->ceKeepAMT->SetText(u"Y"_s); };
    menu.mnSetupOptionsClick(1);
    EXPECT_NE(DmDClc->csZaz->UserPrompt, ccpInit) << "a new book was not computed";
}

TEST_F(ZazSession, ADialogThisVersionLacksIsReportedPlainly)
{
    Open();
    UnRegisterClass(u"TFmDgMoveAsset"_s);
    FmMenuZaz()->mnMoveAssetClick();
    ASSERT_FALSE(Asked.isEmpty());
    EXPECT_EQ(Asked.back(), u"\"Move Assets to different group\" is not available in this version."_s);
}

}  // namespace
