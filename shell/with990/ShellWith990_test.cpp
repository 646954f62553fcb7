#include "host/app/Help.h"
#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "shell/UserSettings_fixture.h"
#include "shell/mainform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QString ActivePageName()
{
    const TQoformInfo* page = TaxApi ? TaxApi->ActivePage() : nullptr;
    return page ? page->objectName() : QString();
}

// The main window over the demo data, the demo preparer signed in, the
// client list up.
class ShellWith990 : public ::testing::Test {
protected:
    void SetUp() override
    {
        Demo.FirstSession();
        Window = std::make_unique<TfmParven>(u'N');
        Window->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(TaxApi->CurrentPreparer(), u"DEMO"_s);
    }
    void TearDown() override
    {
        if (TaxApi && TaxApi->GetPack(prExempt)->ClientOpen())
            TaxApi->CloseClient();
        Window.reset();
    }

    // Opens a client from the client list, as the preparer does.
    void OpenFromList(const QString& clientFile)
    {
        auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
        ASSERT_NE(clients, nullptr);
        clients->SelectClient(clientFile);
        clients->OpenSelected();
        QCoreApplication::processEvents();
        ASSERT_TRUE(TaxApi->GetPack(prExempt)->ClientOpen()) << Demo.TakeMessages().toStdString();
    }
    // A new 990 client of the preparer's with no return yet.
    QString NewClient(const QString& baseName, const QString& name)
    {
        TPrmFile prm;
        prm.ClientFile = Demo.Bed.ClientFolder() + u'/' + baseName;
        prm.Name = name;
        prm.ClientType = u'E';
        prm.Save();
        return prm.ClientFile;
    }
    QStringList ShownMenus() const
    {
        QStringList shown;
        for (QAction* action : Window->xMainMenu1->actions())
            if (action->isVisible())
                shown << action->text().remove(u'&');
        return shown;
    }
    bool ToolShown(const QString& name) const
    {
        const QToolButton* tool = TaxApi->GetTool(name);
        return tool && !tool->isHidden();
    }

    TUserSettingsFolder Settings;
    TDemo990Client Demo{TDemo990Client::ShellControls};
    std::unique_ptr<TfmParven> Window;
};

TEST_F(ShellWith990, TheCloseBoxClosesTheReturnAsExitDoesAndThenTheProgram)
{
    OpenFromList(Demo.ClientFile());
    ASSERT_TRUE(QFileInfo::exists(Demo.ArchivePath() + u".lck"_s)) << "checked out while open";
    ASSERT_TRUE(ShownMenus().contains(u"Forms"_s) || ShownMenus().size() > 3);

    EXPECT_TRUE(Window->close());
    EXPECT_FALSE(Window->isVisible());
    EXPECT_FALSE(TaxApi->GetPack(prExempt)->ClientOpen());
    EXPECT_FALSE(QFileInfo::exists(Demo.ArchivePath() + u".lck"_s)) << "checked in";
    EXPECT_FALSE(ClZip && ClZip->IsLocked());
    EXPECT_EQ(ShownMenus(), (QStringList{u"File"_s, u"Help"_s, u"Window"_s})) << "the return's menus withdrawn";
    EXPECT_EQ(Window->windowTitle(), u"PARVEN"_s);
    EXPECT_FALSE(ToolShown(u"BM_SAVE"_s));
    EXPECT_FALSE(ToolShown(u"BM_990T"_s));
}

// A changed return closed by the close box is asked for its status as its
// File > Exit asks, and the program ends once the preparer has answered.
TEST_F(ShellWith990, TheCloseBoxAsksAChangedReturnsStatusBeforeTheProgramEnds)
{
    OpenFromList(Demo.ClientFile());
    DmNClc->ceGenWebSite->SetText(u"www.riverside.example"_s);
    bool asked = false;
    // The preparer reads the question before answering it.
    QElapsedTimer shown;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == u"StatusUpdate" && widget->isVisible() && !asked) {
                if (!shown.isValid())
                    shown.start();
                if (shown.elapsed() < 300)
                    continue;
                asked = true;
                widget->findChild<QComboBox*>(u"cbStatus"_s)->setCurrentText(u"Ready for Review"_s);
                widget->findChild<QPushButton*>(u"btnOK"_s)->click();
            }
    });
    answer.start();
    EXPECT_TRUE(Window->close());
    answer.stop();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(Window->isVisible());
    EXPECT_EQ(TReturnFacts::Read(Demo.ClientFile(), fpd990).Status, u"Ready for Review"_s);
}

TEST_F(ShellWith990, LeavingAPrintPageBringsBackTheInputPagesToolsAndList)
{
    OpenFromList(Demo.ClientFile());
    T990Return& ret = Demo.Return();
    TfmSide* side = ret.SideList();
    ASSERT_NE(side, nullptr);
    const QString input = ActivePageName();
    ASSERT_FALSE(input.isEmpty());

    // Back (F12), and the side list's own Input tab.
    const std::function<void()> ways[] = {
        [this] { QTest::keyClick(Window.get(), Qt::Key_F12); },
        [side] { side->findChild<QToolButton*>(u"sbAvailable"_s)->click(); },
    };
    for (const auto& leave : ways) {
        ret.DoPrintPreview();
        QCoreApplication::processEvents();
        ASSERT_EQ(TaxApi->ActivePage()->Kind, pkForm);
        ASSERT_EQ(side->Mode(), TfmSide::rmPreview);
        ASSERT_TRUE(ToolShown(u"BM_PFORM"_s));

        leave();
        QCoreApplication::processEvents();
        EXPECT_EQ(ActivePageName(), input);
        EXPECT_EQ(side->Mode(), TfmSide::rmInput);
        EXPECT_EQ(side->SelectedIndex(), ret.InputFormIndexOf(TaxApi->ActivePage()));
        EXPECT_FALSE(ToolShown(u"BM_PFORM"_s));
        EXPECT_FALSE(ToolShown(u"BM_ZOOMIN"_s));
        EXPECT_TRUE(ToolShown(u"BM_990T"_s));
    }
}

TEST_F(ShellWith990, EachClientReopensOnItsOwnLastPageAndANewOneOnItsFirst)
{
    const QString second = NewClient(u"LAKESIDE"_s, u"Lakeside Arts Council"_s);
    const QString fresh = NewClient(u"MEADOWBR"_s, u"Meadowbrook Garden Club"_s);

    OpenFromList(Demo.ClientFile());
    TNDescriptors& forms = Demo.Forms();
    Demo.Return().SetActivePage(forms.InputPart5);
    ASSERT_EQ(ActivePageName(), u"InputPart5"_s);
    ASSERT_TRUE(TaxApi->CloseClient());

    OpenFromList(second);
    const QString secondFirst = ActivePageName();
    EXPECT_NE(secondFirst, u"InputPart5"_s) << "another client's page";
    Demo.Return().SetActivePage(forms.InputT1);
    ASSERT_EQ(ActivePageName(), u"InputT1"_s);
    ASSERT_TRUE(TaxApi->CloseClient());

    OpenFromList(fresh);
    EXPECT_EQ(ActivePageName(), secondFirst) << "a new client opens on its first page";
    EXPECT_EQ(Demo.Return().SideList()->Mode(), TfmSide::rmInput);
    ASSERT_TRUE(TaxApi->CloseClient());

    // Kept beside each client: a new session finds them too.
    Window.reset();
    Demo.Restart(TDemo990Client::KeepLastPage);
    Window = std::make_unique<TfmParven>(u'N');
    Window->show();
    QCoreApplication::processEvents();
    OpenFromList(second);
    EXPECT_EQ(ActivePageName(), u"InputT1"_s);
    ASSERT_TRUE(TaxApi->CloseClient());
    OpenFromList(Demo.ClientFile());
    EXPECT_EQ(ActivePageName(), u"InputPart5"_s);
}

}  // namespace

TEST_F(ShellWith990, F1AndTheHelpMenuOpenTheGuideAtThePageInFront)
{
    // The client list: its own section.
    QTest::keyClick(Window.get(), Qt::Key_F1);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_TRUE(HelpWindow()->isVisible());
    EXPECT_EQ(HelpWindow()->CurrentSection(), u"client-list"_s);

    OpenFromList(Demo.ClientFile());
    T990Return& ret = Demo.Return();
    struct TCase {
        TQoformInfo* Page;
        const char16_t* Section;
    };
    const TCase cases[] = {
        {Demo.Forms().InputSchA1, u"exempt-schedules"},
        {Demo.Forms().InputPart9, u"exempt-990"},
        {Demo.Forms().GenInfo, u"exempt-990"},
    };
    for (const TCase& c : cases) {
        ret.SetActivePage(c.Page);
        QCoreApplication::processEvents();
        ASSERT_EQ(TaxApi->ActivePage(), c.Page);
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        QWidget* focused = Window->focusWidget();
        QTest::keyClick(focused ? focused : Window.get(), Qt::Key_F1);
        EXPECT_EQ(HelpWindow()->CurrentSection(), QString::fromUtf16(c.Section)) << c.Page->objectName().toStdString();
    }

    // The menu's items, in the form's order.
    QStringList items;
    for (QAction* action : Window->mnHelp->actions())
        items << (action->isSeparator() ? u"-"_s : action->text());
    EXPECT_EQ(items, (QStringList{u"&Contents && Index"_s, u"This &Screen"_s, u"Forms Instructions"_s, u"-"_s,
                                  u"&About"_s, u"&Technical Support"_s, u"PARVEN Programs"_s}));
    Window->mnHelp->findChild<QAction*>(u"mnContents"_s)->trigger();
    EXPECT_EQ(HelpWindow()->CurrentSection(), u"contents"_s);

    QList<QUrl> opened;
    SetUrlOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    ret.SetActivePage(Demo.Forms().InputSchA1);
    QCoreApplication::processEvents();
    Window->mnHelp->findChild<QAction*>(u"mnFormsInstructions"_s)->trigger();
    SetUrlOpener({});
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(u"https://www.irs.gov/pub/irs-pdf/i990sa.pdf"_s)}));
    delete HelpWindow();
}
