/*
 * Tests the main-window base with gtest under a test application: strict integer parsing,
 * placement round trips through user settings, fallback on damaged values, minimum size, the
 * Maximize Vertically command, clamping arithmetic, the Window menu's place on the bar and '~'
 * hints. Placement tests use a fixture whose TUserSettingsFolder points user settings at a folder
 * of its own, so stored values never come from the person running them. TTestWindow reads its
 * placement inside showEvent, before the base queues its screen check, as ShowPlaced arranges with
 * the prefix "Mgr".
 */
#include "shell/SysMenu.h"

#include "host/runtime/archive/FullDisk_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "shell/UserSettings_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A main window as the shell makes one: the base with a menu bar, reading
// its placement while it is being shown.
class TTestWindow : public TFmSysMenu {
public:
    TTestWindow()
    {
        setCentralWidget(new QLabel(u"page"_s));
        // menuBar() creates the bar, so FormCreate always gets one to put the Window menu on.
        FormCreate(menuBar());
    }
    QString PlacementOnShow;

protected:
    void showEvent(QShowEvent* event) override
    {
        if (!PlacementOnShow.isEmpty())
            GetWindowSettings(std::exchange(PlacementOnShow, QString()));
        TFmSysMenu::showEvent(event);
    }
};

// Shows a window that reads its placement as the main window does.
void ShowPlaced(TTestWindow& window)
{
    window.PlacementOnShow = u"Mgr"_s;
    window.show();
    // Runs the check the base queued in showEvent, so the final geometry is in place when the
    // caller looks.
    QCoreApplication::processEvents();
}

// Each test keeps its placement in user settings of its own.
class Placement : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        // The fixture's settings folder must exist before anything is stored in it.
        ASSERT_TRUE(QDir(FSettings.Path()).exists());
    }

    static QString Stored(const QString& name) { return TUserSettingsFolder::Stored(name); }
    static void Store(const QString& name, const QString& value) { TUserSettingsFolder::Store(name, value); }
    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    TUserSettingsFolder FSettings;
};

TEST(StringToIntegerList, SplitsBlankSeparatedIntegersStrictly)
{
    struct TCase {
        QString Text;
        // No valid case expects an empty list, since "" is refused as well.
        QList<int> Numbers;  // empty: refused
    };
    const TCase cases[] = {
        {u"12 40 1024 700"_s, {12, 40, 1024, 700}},
        {u"-8 -8 1936 1056"_s, {-8, -8, 1936, 1056}},  // a window on a monitor left of the main one
        {u"7"_s, {7}},
        {u"12  40 1024 700"_s, {}},
        {u" 12 40 1024 700"_s, {}},
        {u"12 40 1024 700 "_s, {}},
        {u"12 40 1024 7OO"_s, {}},
        {u"12,40,1024,700"_s, {}},
        {u""_s, {}},
    };
    for (const TCase& c : cases) {
        QList<int> list;
        if (c.Numbers.isEmpty()) {
            EXPECT_THROW(StringToIntegerList(c.Text, list), Exception) << qPrintable(c.Text);
        } else {
            EXPECT_NO_THROW(StringToIntegerList(c.Text, list)) << qPrintable(c.Text);
            EXPECT_EQ(list, c.Numbers) << qPrintable(c.Text);
        }
    }
}

TEST_F(Placement, FirstStartOpensMaximized)
{
    TTestWindow window;
    ShowPlaced(window);
    EXPECT_TRUE(window.isMaximized());
    EXPECT_FALSE(window.MaximizeVertically());
}

TEST_F(Placement, RoundTripKeepsStateAndNormalBounds)
{
    const QRect normal(50, 40, 730, 500);
    enum TState { stNormal, stMaximized, stVertical };
    struct TCase {
        const char* Name;
        TState State;
        const char* Maximized;
        const char* Vertical;
    };
    const TCase cases[] = {
        {"normal", stNormal, "false", "false"},
        {"maximized", stMaximized, "true", "false"},
        {"maximized vertically", stVertical, "true", "true"},
    };
    // Each case saves from one window and reads into a fresh one; MainWin always holds the normal
    // bounds, whatever the state.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        {
            TTestWindow window;
            window.setGeometry(normal);
            window.show();
            if (c.State == stMaximized)
                window.showMaximized();
            if (c.State == stVertical)
                window.DoMaximizeVertically();
            window.SaveWindowSettings(u"Mgr"_s);
        }
        EXPECT_EQ(Stored(u"MgrMainWin"_s), u"50 40 730 500"_s);
        EXPECT_EQ(Stored(u"MgrMainMaximized"_s), QString::fromLatin1(c.Maximized));
        EXPECT_EQ(Stored(u"MgrMainMaximizedVert"_s), QString::fromLatin1(c.Vertical));

        TTestWindow window;
        ShowPlaced(window);
        EXPECT_EQ(window.isMaximized(), c.State == stMaximized);
        EXPECT_EQ(window.MaximizeVertically(), c.State == stVertical);
        switch (c.State) {
        case stNormal:
            EXPECT_EQ(window.geometry(), normal);
            break;
        case stMaximized:
            EXPECT_EQ(window.normalGeometry(), normal);
            break;
        case stVertical:
            // Left and width kept, the whole available height taken.
            EXPECT_EQ(window.geometry().left(), normal.left());
            EXPECT_EQ(window.geometry().width(), normal.width());
            // FitVertically places the frame, title bar included, on the available top, so the
            // frame and not the client area is compared.
            EXPECT_EQ(window.frameGeometry().top(), Available().top());
            EXPECT_EQ(window.frameGeometry().height(), Available().height());
            break;
        }
    }
}

// The placement saved on a disk with a few KiB left: the user's settings
// file holds the new placement whole or stays as it was, never less, and
// what else it keeps is kept.
TEST_F(Placement, OnANearlyFullDiskTheSettingsAreSavedWholeOrLeftAsTheyWere)
{
    const QString folder = FSettings.Path() + u"/Software"_s;
    const QString file = folder + u"/PARVEN.conf"_s;
    const QByteArray old = "[PARVEN]\nMgrMainMaximized=false\nMgrMainMaximizedVert=false\nMgrMainWin=10 20 800 600\n"
                           "SideListWidth=240\n";
    for (const int freeKiB : {0, 4, 8, 64}) {
        SCOPED_TRACE(testing::Message() << freeKiB << " KiB free");
        // The first callback writes the old file, the second saves a new placement and reads the
        // file back; an empty answer means no such disk could be set up, and the test is skipped.
        const std::optional<QString> answer = RunOnANearlyFullDisk(
            folder, freeKiB * 1024,
            [&] {
                QFile settings(file);
                if (!settings.open(QIODevice::WriteOnly) || settings.write(old) != old.size())
                    throw Exception(u"no old settings file"_s);
            },
            [&] {
                TTestWindow window;
                window.setGeometry(30, 40, 900, 700);
                window.SaveWindowSettings(u"Mgr"_s);
                QFile settings(file);
                return settings.open(QIODevice::ReadOnly) ? QString::fromUtf8(settings.readAll()) : u"(missing)"_s;
            });
        if (!answer)
            GTEST_SKIP() << "no disk of its own can be mounted here";
        // A file left exactly as it was is an accepted outcome for every amount of free space.
        if (*answer == QString::fromUtf8(old))
            continue;
        EXPECT_TRUE(answer->contains(u"MgrMainWin=30 40 900 700"_s)) << qPrintable(*answer);
        // A rewritten file must keep keys it held besides the placement.
        EXPECT_TRUE(answer->contains(u"SideListWidth=240"_s)) << qPrintable(*answer);
        // A changed file with no free space at all is a failure.
        EXPECT_GE(freeKiB, 4) << "written with no byte free: " << qPrintable(*answer);
    }
}

TEST_F(Placement, DamagedBoundsFallBackToTheDesignBounds)
{
    // A double blank, three numbers, words and an empty value each fail parsing or the four-number
    // check.
    for (const QString& damaged : {u"12  40 1024 700"_s, u"12 40 1024"_s, u"left top width height"_s, u""_s}) {
        SCOPED_TRACE(qPrintable(damaged));
        Store(u"MgrMainWin"_s, damaged);
        Store(u"MgrMainMaximized"_s, u"false"_s);
        TTestWindow window;
        // The size before showing becomes the design bounds GetWindowSettings falls back to.
        window.resize(760, 520);
        EXPECT_NO_THROW(ShowPlaced(window));
        EXPECT_FALSE(window.isMaximized());
        EXPECT_EQ(window.size(), QSize(760, 520));
    }
}

TEST_F(Placement, WindowIsNeverSmallerThanItsMinimum)
{
    // A stored size below 720x486 is raised to the minimum, and so is a later resize.
    Store(u"MgrMainWin"_s, u"10 10 300 200"_s);
    Store(u"MgrMainMaximized"_s, u"false"_s);
    TTestWindow window;
    ShowPlaced(window);
    EXPECT_GE(window.width(), 720);
    EXPECT_GE(window.height(), 486);
    window.resize(100, 100);
    EXPECT_GE(window.width(), 720);
    EXPECT_GE(window.height(), 486);
}

TEST_F(Placement, MaximizeVerticallyIsGreyedWhileMaximizedAndUndoneByItself)
{
    TTestWindow window;
    window.setGeometry(40, 50, 740, 490);
    window.show();
    QAction* command = window.MaximizeVerticallyAction();
    EXPECT_EQ(command->text(), u"Maximize Vertically"_s);
    EXPECT_TRUE(command->isEnabled());

    window.showMaximized();
    EXPECT_FALSE(command->isEnabled());
    // Declined while maximized: the flag stays false.
    window.DoMaximizeVertically();
    EXPECT_FALSE(window.MaximizeVertically());
    window.showNormal();
    EXPECT_TRUE(command->isEnabled());

    // Each trigger toggles: the first stretches the window, the second restores 40,50,740,490.
    command->trigger();
    EXPECT_TRUE(window.MaximizeVertically());
    EXPECT_EQ(window.frameGeometry().height(), Available().height());
    // Picking it again restores the bounds it had.
    command->trigger();
    EXPECT_FALSE(window.MaximizeVertically());
    EXPECT_EQ(window.geometry(), QRect(40, 50, 740, 490));

    // A full maximize ends a vertical one.
    command->trigger();
    // changeEvent ends vertical mode when the window is fully maximized.
    window.showMaximized();
    EXPECT_FALSE(window.MaximizeVertically());
}

// Worked example for the bottom case: top is clamped to max(30, 800-4-600) = 196. With a 28-pixel
// panel the available area starts at 28, so the top becomes 28+30 = 58 and the left 4.
TEST(PlacementBounds, AreClampedSoTheTitleBarCanBeReached)
{
    const QRect screen(0, 0, 1280, 800);
    const QMargins frame(4, 30, 4, 4);  // the title bar on top
    struct TCase {
        const char* Name;
        QRect Bounds;
        QRect Expected;
    };
    const TCase cases[] = {
        {"on the screen", {100, 80, 800, 600}, {100, 80, 800, 600}},
        {"title bar above the top", {100, 0, 800, 600}, {100, 30, 800, 600}},
        {"above the top altogether", {100, -400, 800, 600}, {100, 30, 800, 600}},
        {"taller than the screen", {100, 10, 800, 900}, {100, 30, 800, 766}},
        {"off to the right", {1200, 80, 800, 600}, {476, 80, 800, 600}},
        {"left of the screen", {-900, 80, 800, 600}, {4, 80, 800, 600}},
        {"below the bottom", {100, 2000, 800, 600}, {100, 196, 800, 600}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TFmSysMenu::ClampedToScreen(c.Bounds, screen, frame), c.Expected);
    }
    // A screen with a panel on top: the available part starts below it.
    EXPECT_EQ(TFmSysMenu::ClampedToScreen({0, 0, 800, 600}, {0, 28, 1280, 772}, frame), QRect(4, 58, 800, 600));
}

TEST_F(Placement, AStoredPlacementOffTheScreenIsBroughtBack)
{
    const QRect available = Available();
    // Only the vertical position is off the screen, so left and size must come back unchanged.
    Store(u"MgrMainWin"_s, u"%1 %2 730 500"_s.arg(available.left() + 20).arg(available.top() - 300));
    Store(u"MgrMainMaximized"_s, u"false"_s);
    TTestWindow window;
    ShowPlaced(window);
    EXPECT_GE(window.frameGeometry().top(), available.top());
    EXPECT_EQ(window.geometry().left(), available.left() + 20);
    EXPECT_EQ(window.size(), QSize(730, 500));
}

TEST(WindowMenu, StaysLastAfterTheHostsMenus)
{
    TestApplication();
    TTestWindow window;
    QMenuBar* bar = window.menuBar();
    // Before the host adds anything the bar holds only the Window menu.
    ASSERT_EQ(bar->actions().size(), 1);
    bar->addMenu(u"File"_s);
    bar->addMenu(u"Forms"_s);
    // Runs the queued move that puts the Window menu after the added menus.
    QCoreApplication::processEvents();
    ASSERT_EQ(bar->actions().size(), 3);
    EXPECT_EQ(bar->actions().back(), window.WindowMenu()->menuAction());
    EXPECT_EQ(bar->actions().front()->text(), u"File"_s);
}

TEST(Hints, TildeBreaksTheLine)
{
    TestApplication();
    EXPECT_EQ(TFmSysMenu::HintText(u"Total revenue~from Part I, line 12"_s), u"Total revenue\nfrom Part I, line 12"_s);
    EXPECT_EQ(TFmSysMenu::HintText(u"No break"_s), u"No break"_s);

    TTestWindow window;
    auto* field = new QLabel(u"field"_s);
    field->setToolTip(u"Line one~Line two"_s);
    window.setCentralWidget(field);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
    // The event goes straight to the label; the application-wide filter catches it and shows the
    // converted text.
    QApplication::sendEvent(field, &help);
    EXPECT_EQ(QToolTip::text(), u"Line one\nLine two"_s);
    // Hidden so the tip does not carry over into other tests.
    QToolTip::hideText();
}

}  // namespace
