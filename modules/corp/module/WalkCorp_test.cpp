// The corporation module in the real main window, driven as a preparer
// drives it: the demo corporation opened from the client list, every page
// of the side list walked with the page keys, an entry followed to the tax
// and the balance due, and the return saved and reopened where it was left.

#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/DemoDataClient_fixture.h"
#include "host/fedforms/pages/PageBed_fixture.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/Ret1120c.h"
#include "shell/UserSettings_fixture.h"
#include "shell/mainform.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

class WalkCorpWindow : public ::testing::Test {
protected:
    explicit WalkCorpWindow(const QString& client = u"HARBORMA"_s)
        : Demo(client, prCorporation, u'C', TDemoDataClient::ShellControls)
    {
    }

    void SetUp() override
    {
        Demo.FirstSession();
        OpenWindow();
    }
    void TearDown() override
    {
        if (TaxApi && TaxApi->GetPack(prCorporation)->ClientOpen())
            TaxApi->CloseClient();
        Window.reset();
    }
    void OpenWindow()
    {
        Window = std::make_unique<TfmParven>(u'N');
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        QCoreApplication::processEvents();
        ASSERT_EQ(TaxApi->CurrentPreparer(), u"DEMO"_s);
    }

    // Opens the client from the client list, as the preparer does.
    void OpenFromList()
    {
        auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
        ASSERT_NE(clients, nullptr);
        clients->SelectClient(Demo.ClientFile());
        clients->OpenSelected();
        QCoreApplication::processEvents();
        ASSERT_TRUE(TaxApi->GetPack(prCorporation)->ClientOpen()) << Demo.TakeMessages().toStdString();
        // The keys go where the preparer's would: the window is the active one.
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }
    T1120CReturn& Return() const
    {
        return *dynamic_cast<T1120CReturn*>(TaxApi->GetPack(prCorporation)->GetRet());
    }
    TPageForm* ShownPage() const
    {
        TQoTabSheet* sheet = TaxApi->PageControl() ? TaxApi->PageControl()->GetActivePage() : nullptr;
        return sheet ? sheet->PageForm() : nullptr;
    }
    // A key where the keyboard sends it: to the focused control, else the window.
    void Key(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && focused->window() == Window.get() ? focused : Window.get(), key);
        QCoreApplication::processEvents();
    }

    TUserSettingsFolder Settings;
    TDemoDataClient Demo;
    std::unique_ptr<TfmParven> Window;
};

// Each demo corporation: the marine supplier, the homeowners association
// and the Schedule M-3 filer.
class WalkCorpEveryPage : public WalkCorpWindow, public ::testing::WithParamInterface<const char16_t*> {
protected:
    WalkCorpEveryPage() : WalkCorpWindow(QString::fromUtf16(GetParam())) {}
};

}  // namespace

// Whatever pages the side list offers, F10 turns to each in turn and F9
// back, F12 returns to the page left, each page shows, the list follows, and turning changes nothing of
// the return: what is saved afterwards is what was opened.
TEST_P(WalkCorpEveryPage, F10AndF9WalkEverySideListPageAndChangeNothing)
{
    const QByteArray opened = Demo.StoredDataFile();
    // The walk is about entries: the preparation-time clock stands still,
    // so a slow machine's seconds are not taken for something saved.
    ASSERT_NE(DmFed, nullptr);
    const auto clock = std::exchange(DmFed->PrepTime.Clock, [] { return qint64(0); });
    OpenFromList();
    T1120CReturn& ret = Return();
    TfmSide* side = ret.SideList();
    ASSERT_NE(side, nullptr);
    ASSERT_EQ(side->Mode(), TfmSide::rmInput);
    const std::vector<TQoformInfo*> pages = side->Pages();
    ASSERT_GE(pages.size(), 2U);
    EXPECT_EQ(pages.front(), ret.Forms()->InputGen);
    // The list is the form's order.
    for (size_t i = 1; i < pages.size(); ++i)
        EXPECT_LE(pages[i - 1]->Order, pages[i]->Order) << pages[i]->objectName().toStdString();

    // The first page of the return is page 1 of the form.
    ret.FirstPage();
    QCoreApplication::processEvents();
    EXPECT_EQ(TaxApi->ActivePage(), ret.Forms()->InputPg1);
    ret.SetActivePage(pages.front());
    QCoreApplication::processEvents();
    const auto expectShown = [&](size_t i) {
        EXPECT_EQ(TaxApi->ActivePage(), pages[i]) << i << " " << pages[i]->Description.toStdString();
        EXPECT_EQ(side->SelectedIndex(), int(i));
        TPageForm* page = ShownPage();
        ASSERT_NE(page, nullptr) << pages[i]->Description.toStdString();
        EXPECT_TRUE(page->isVisible()) << pages[i]->Description.toStdString();
    };
    expectShown(0);
    for (size_t i = 1; i < pages.size(); ++i) {
        Key(Qt::Key_F10);
        expectShown(i);
    }
    Key(Qt::Key_F10);
    expectShown(pages.size() - 1);
    for (size_t i = pages.size() - 1; i-- > 0;) {
        Key(Qt::Key_F9);
        expectShown(i);
    }
    // F12 goes back to the page turned from.
    Key(Qt::Key_F12);
    expectShown(1);
    // Nothing is said on the way: page 6 says on itself what Schedule K
    // line 13 means for its schedules.
    EXPECT_EQ(Demo.TakeMessages(), QString());

    // The pages in use, in the same order: those of the list that answer so.
    side->findChild<QToolButton*>(u"sbUsed"_s)->click();
    QCoreApplication::processEvents();
    std::vector<TQoformInfo*> used;
    for (TQoformInfo* page : pages)
        if (page->InUse())
            used.push_back(page);
    EXPECT_EQ(side->Pages(), used);
    EXPECT_NE(std::find(used.begin(), used.end(), ret.Forms()->InputPg1), used.end());
    side->findChild<QToolButton*>(u"sbAvailable"_s)->click();
    QCoreApplication::processEvents();

    ASSERT_TRUE(TaxApi->CloseClient());
    DmFed->PrepTime.Clock = clock;
    EXPECT_EQ(Demo.StoredDataFile(), opened) << "turning pages saved something new";
}

INSTANTIATE_TEST_SUITE_P(DemoCorporations, WalkCorpEveryPage,
                         ::testing::Values(u"HARBORMA", u"LAKESIDE", u"CONTINEN"),
                         [](const ::testing::TestParamInfo<const char16_t*>& info) {
                             return QString::fromUtf16(info.param).toStdString();
                         });

// An entry on page 1 reaches the tax and the balance due at once; Enter
// moves on to the next field; the return is saved with it and reopens on
// the page it was left on.
TEST_F(WalkCorpWindow, AnEntryOnPage1ReachesTheTaxAndIsThereOnReopening)
{
    OpenFromList();
    T1120CReturn& ret = Return();
    ret.SetActivePage(ret.Forms()->InputPg1);
    QCoreApplication::processEvents();
    TPageForm* page = ShownPage();
    ASSERT_NE(page, nullptr);
    auto* advertising = page->findChild<TSEdit*>(u"SEdit26"_s);
    ASSERT_NE(advertising, nullptr);

    TDmCClc& c = *DmCClc;
    const qint64 tax = c.cePg1Tax->AsAmount();
    const qint64 due = c.cePg1TaxDue->AsAmount() - c.cePg1Overpayment->AsAmount();
    const qint64 before = c.cePg1Advertising->AsAmount();
    TDemoPageBed::Type(advertising, QString::number(before + 100000), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(c.cePg1Advertising->AsAmount(), before + 100000);
    EXPECT_LT(c.cePg1Tax->AsAmount(), tax) << "100,000 more deductions lower the tax";
    EXPECT_LT(c.cePg1TaxDue->AsAmount() - c.cePg1Overpayment->AsAmount(), due);
    QWidget* next = QApplication::focusWidget();
    EXPECT_NE(next, advertising) << "Enter moves to the next field";
    EXPECT_TRUE(next && page->isAncestorOf(next));
    const auto* taxShown = page->findChild<TSEdit*>(u"SEdit35"_s);
    ASSERT_NE(taxShown, nullptr);
    EXPECT_EQ(QString(taxShown->text()).remove(u','), c.cePg1Tax->Text()) << "the page shows the new tax";

    const QString taxText = c.cePg1Tax->Text();
    ASSERT_TRUE(TaxApi->CloseClient());
    Window.reset();
    Demo.Restart(TDemoDataClient::KeepLastPage);
    OpenWindow();
    OpenFromList();
    EXPECT_EQ(TaxApi->ActivePage(), Return().Forms()->InputPg1);
    EXPECT_EQ(DmCClc->cePg1Advertising->AsAmount(), before + 100000);
    EXPECT_EQ(DmCClc->cePg1Tax->Text(), taxText);
}
