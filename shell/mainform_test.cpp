/*
 * Tests the main window against a real host interface. SetUp builds a host whose callbacks answer
 * for the preparer (sign-in, confirmations) and record the messages it would show; each test then
 * creates the window, usually shows it, and checks what the host and the window make of creation,
 * show, close, the page callbacks, zoom, the keyboard walk, the state selector, the tool button
 * timer, the menus and the side panel. The host is made before the window and destroyed after it,
 * because the window hands its controls and callbacks to TaxApi when it is built and takes them
 * back when it is destroyed. What a close stores is read back from a temporary data folder and a
 * user settings folder fixture.
 */
#include "shell/mainform.h"

#include "host/app/Package.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "shell/splash.h"
#include "shell/UserSettings_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A data folder with one preparer, a host that signs that preparer in
// without asking, and the messages the host would have shown.
class MainWindow : public ::testing::Test {
protected:
    // Seeds one preparer record, DEMO, with a name and a state setting, so the close tests can
    // tell whether the record was rewritten, cleared or left alone.
    void SetUp() override
    {
        TestApplication();
        // An ASSERT here returns from SetUp, so no test runs against a data folder that could not
        // be made.
        ASSERT_TRUE(FData.isValid());
        // The host finds its data folder through this variable; encodeName gives the path in the
        // form the environment takes.
        qputenv("PARVEN_DATA_DIR", QFile::encodeName(FData.path()));
        QSettings preparers(PreparerIni(), QSettings::IniFormat);
        preparers.setValue(u"DEMO/PreparerName"_s, u"Demo Preparer"_s);
        preparers.setValue(u"DEMO/StateSetting"_s, u"California"_s);
        // Written to disk now, since the host reads the same ini through its own QSettings.
        preparers.sync();
        NewHost();
    }
    // The window goes first: its destructor takes its controls and callbacks back from TaxApi,
    // which needs the host still alive.
    void TearDown() override
    {
        FWindow.reset();
        FHost.reset();
        qunsetenv("PARVEN_DATA_DIR");
    }

    // Replaces the host, and the window with it, so a test can start the program again as a fresh
    // run would.
    void NewHost()
    {
        FWindow.reset();
        FHost.reset();
        // Destroying the old host must have cleared the global, or the new host could not take its
        // place.
        ASSERT_EQ(TaxApi, nullptr);
        FHost = std::make_unique<TTaxInterface>();
        ASSERT_EQ(TaxApi, FHost.get());
        // An empty FSignIn stands for nobody signing in.
        FHost->AskPreparer = [this](const QString&) { return FSignIn; };
        FHost->ShowMessage = [this](TTaxInterface::TMessageKind, const QString& text) { FMessages << text; };
        // Every confirmation the host asks for is answered no.
        FHost->Confirm = [](const QString&) { return false; };
    }
    // The splash, when given, is handed to the window, which passes it on to the host with its
    // controls.
    TfmParven& Window(QChar edition = u'N', TFmSplash* splash = nullptr)
    {
        FWindow = std::make_unique<TfmParven>(edition, splash);
        return *FWindow;
    }
    // Shows the window as the program block does and lets what it posted run.
    static void Show(TfmParven& window)
    {
        // The window posts part of its start-up (signing in, starting the host); processEvents
        // lets that run before the test looks.
        window.show();
        QCoreApplication::processEvents();
    }
    QString PreparerIni() const { return FData.filePath(u"Preparer.ini"_s); }
    // The placement tests seed MgrMainWin as the window's placement, so its presence after a close
    // means the placement was stored.
    static bool PlacementSaved() { return TUserSettingsFolder::Contains(u"MgrMainWin"_s); }
    QString PreparerValue(const QString& key) const
    {
        QSettings preparers(PreparerIni(), QSettings::IniFormat);
        return preparers.value(key).toString();
    }
    // A client of the given type, made the host's current client.
    void CurrentClient(QChar type)
    {
        // Writes a parameter file for a client under the data folder and makes it the host's
        // temporary client file, so the host sees a client of that type as open.
        TPrmFile prm;
        QDir().mkpath(FData.filePath(u"clients"_s));
        prm.ClientFile = FData.filePath(u"clients/ACMEFOUN"_s);
        prm.Name = u"Acme Foundation"_s;
        prm.ClientType = type;
        prm.Save();
        TaxApi->SetTempClFile(prm.ClientFile);
    }

    // Removed with the fixture, together with everything the tests wrote into it.
    QTemporaryDir FData;
    TUserSettingsFolder FUserSettings;
    std::unique_ptr<TTaxInterface> FHost;
    std::unique_ptr<TfmParven> FWindow;
    // The preparer AskPreparer answers with; cleared where nobody should sign in.
    QString FSignIn = u"DEMO"_s;
    // The texts the host would have shown, in order, for tests that expect a message or none.
    QStringList FMessages;
};

// ---- creation and show

TEST_F(MainWindow, HandsItsControlsAndCallbacksToTheHost)
{
    // Only the file name part of this path matters to the splash, as the picture test shows.
    TFmSplash splash(u"/opt/parven/Parven24"_s);
    TfmParven& window = Window(u'N', &splash);
    EXPECT_EQ(window.windowTitle(), u"PARVEN"_s);

    // The host must now hold each control the window created, and the splash, under the role it
    // plays there.
    const TMainControls& controls = TaxApi->MainControls();
    EXPECT_EQ(controls.MainForm, &window);
    EXPECT_EQ(controls.MainMenu, window.xMainMenu1);
    EXPECT_EQ(controls.Tools, window.pnTools);
    EXPECT_EQ(controls.Other, window.pnOther);
    EXPECT_EQ(controls.ToolButtonTimer, window.ToolbuttonTimer);
    EXPECT_EQ(controls.MenuBar, window.tbMenu);
    EXPECT_EQ(controls.Header, window.Shader1);
    EXPECT_EQ(controls.SidePanel, window.pnSide);
    EXPECT_EQ(controls.Splitter, window.Splitter1);
    EXPECT_EQ(controls.StateCombo, window.cmStateCombo);
    EXPECT_EQ(controls.StatusPanel, window.pnStatus);
    EXPECT_EQ(controls.Splash, &splash);
    EXPECT_EQ(TaxApi->PageControl(), window.pcInput);
    // The hand-over is finished inside the constructor, before the window is shown.
    EXPECT_FALSE(TaxApi->HandOverPending);

    const TShellCallbacks& callbacks = TaxApi->Callbacks();
    EXPECT_TRUE(callbacks.CanLeavePage && callbacks.RefreshActivePage && callbacks.ChangeZoom
        && callbacks.NoOpCallback1 && callbacks.NoOpCallback2);
    // With no active page there is nothing to ask, so leaving is allowed.
    EXPECT_TRUE(callbacks.CanLeavePage(nullptr));  // no page: nothing holds it

    // The window's constructor made the client archive object.
    ASSERT_NE(ClZip, nullptr);
    EXPECT_EQ(window.ppZoom, 100);
    EXPECT_EQ(window.pcZoom, 175);
    EXPECT_FALSE(window.ToolbuttonTimer->isActive());
    // The tool button timer is set up with a one second interval but is not started until a tool
    // button needs watching.
    EXPECT_EQ(window.ToolbuttonTimer->interval(), 1000);

    // Destroying the window while the host lives shows what it takes back.
    FWindow.reset();
    // The window that made the archive object frees it, and the host keeps
    // no callback into a window that is gone.
    EXPECT_EQ(ClZip, nullptr);
    EXPECT_FALSE(TaxApi->Callbacks().RefreshActivePage);
    EXPECT_EQ(TaxApi->MainControls().MainForm, nullptr);
}

TEST_F(MainWindow, PictureFollowsTheFileNameAndTheEditionTheBuild)
{
    // Two separate things are checked: the splash picture, chosen from the executable's file name,
    // and the manager program, chosen from the edition the window is built with.
    struct TCase {
        const char* File;
        QChar Built;  // the edition compiled into the executable
        bool BusinessPicture;
        int Manager;
    };
    const TCase cases[] = {
        {"Parven24", u'N', false, prManager},
        {"ParvenBE24", u'Y', true, prManagerBE},
        // Renamed copies: the picture follows the name, the edition does not.
        {"parvenbe24-copy", u'N', true, prManager},
        {"MyParven", u'Y', false, prManagerBE},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        // A fresh host per case, since each show starts the host with a manager program.
        NewHost();
        TFmSplash splash(u"/opt/parven/bin/"_s + QString::fromLatin1(c.File));
        EXPECT_EQ(splash.ImageB->isVisibleTo(&splash), c.BusinessPicture);
        EXPECT_EQ(splash.ImageP->isVisibleTo(&splash), !c.BusinessPicture);
        TfmParven& window = Window(c.Built, &splash);
        EXPECT_EQ(TaxApi->BusinessEdition(), c.Built);
        Show(window);
        EXPECT_EQ(TaxApi->ManagerProgram(), c.Manager);
        EXPECT_EQ(TaxApi->GetActiveProgram(), c.Manager);
        EXPECT_TRUE(window.isVisible());
        FWindow.reset();
    }
}

TEST_F(MainWindow, ShowHidesSidePanelAndStateBarAndRestoresThePlacement)
{
    // x, y, width and height, as the size check below reads them: a 760 by 520 window.
    TUserSettingsFolder::Store(u"MgrMainWin"_s, u"40 30 760 520"_s);
    // Not maximized, so the stored size is the one the window takes.
    TUserSettingsFolder::Store(u"MgrMainMaximized"_s, false);
    TfmParven& window = Window();
    Show(window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.pnSide->isHidden());
    EXPECT_TRUE(window.pnTools->isHidden());
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.size(), QSize(760, 520));
    // The placement goes to the user settings folder only.
    EXPECT_FALSE(QFile::exists(FData.filePath(u"Shell.ini"_s))) << "the shared data folder keeps no placement";
    // The preparer AskPreparer named is now the signed-in one.
    EXPECT_EQ(TaxApi->CurrentPreparer(), u"DEMO"_s);
}

TEST_F(MainWindow, ThePagesReachTheWindowsBottom)
{
    TUserSettingsFolder::Store(u"MgrMainWin"_s, u"40 30 760 520"_s);
    TUserSettingsFolder::Store(u"MgrMainMaximized"_s, false);
    TfmParven& window = Window();
    Show(window);
    const QWidget* body = window.centralWidget();
    // The bottom edge of the page control, mapped into the central widget's coordinates.
    const int pagesBottom = window.pcInput->mapTo(body, QPoint(0, window.pcInput->height())).y();
    // Two pixels are allowed for the frame.
    EXPECT_GE(pagesBottom, body->height() - 2) << "no empty band below the pages";
}

// ---- closing

TEST_F(MainWindow, WithoutAPreparerClosesAtOnceAndSavesNothing)
{
    // Nobody signs in, so the window closes itself while showing.
    FSignIn.clear();
    TfmParven& window = Window();
    Show(window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(PlacementSaved());
    // The preparer's stored state is left exactly as seeded.
    EXPECT_EQ(PreparerValue(u"DEMO/StateSetting"_s), u"California"_s);
}

TEST_F(MainWindow, EndingTheProgramShutsTheHostDownAndStoresStateAndPlacement)
{
    TfmParven& window = Window();
    Show(window);
    ASSERT_NE(TaxApi->ActivePackage(), nullptr);
    // Started so the test can see that closing stops it.
    window.ToolbuttonTimer->start();

    // close() returns true when the window accepted the close.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.ToolbuttonTimer->isActive());
    // The host is shut down: no package stays active.
    EXPECT_EQ(TaxApi->ActivePackage(), nullptr);
    EXPECT_TRUE(PlacementSaved());
    // With fewer than two state programs the preparer keeps no state setting;
    // the rest of the preparer's record stays.
    EXPECT_EQ(PreparerValue(u"DEMO/StateSetting"_s), QString());
    EXPECT_EQ(PreparerValue(u"DEMO/PreparerName"_s), u"Demo Preparer"_s);
}

TEST_F(MainWindow, NoActivePackageClosesWithoutStoringAnything)
{
    TfmParven& window = Window();
    Show(window);
    // With no active package the close takes the path that stores neither placement nor state.
    TaxApi->SetActivePackage(nullptr);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(PlacementSaved());
    EXPECT_EQ(PreparerValue(u"DEMO/StateSetting"_s), u"California"_s);
}

TEST_F(MainWindow, AClientThatCannotBeClosedKeepsTheProgramOpenAsItWas)
{
    // A client open in a program whose module cannot be reached: its return
    // cannot be asked to close, so nothing may end under it. The module is
    // one no folder holds: the build's own corporation module would be found
    // beside the test, and whether its return could be asked would then
    // hang on its data module's loader thread.
    TfmParven& window = Window();
    Show(window);
    // The host now sees a client as open.
    CurrentClient(u'E');
    // Registers a corporation package whose module name is one no folder holds, so asking its
    // return to close cannot succeed.
    TaxApi->SetPackage({prCorporation, u"Corporation"_s, u'C', u"NoSuchModule24"_s, u"C"_s});
    TPackage* open = TaxApi->GetPack(prCorporation);
    open->SetClientOpen(true);
    TaxApi->SetActivePackage(open);

    // The close is refused: close() returns false and the window stays as it was.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(TaxApi->ActivePackage(), open);
    EXPECT_TRUE(open->ClientOpen());
    ASSERT_EQ(FMessages.size(), 1) << "the preparer is told why";
    EXPECT_TRUE(FMessages.front().contains(u"NoSuchModule24"_s)) << FMessages.front().toStdString();
    EXPECT_FALSE(PlacementSaved());
    // Marked closed again so the host and window are torn down without a client left open.
    open->SetClientOpen(false);
}

// ---- pages: leaving, refreshing, zooming

class TCheckedPage : public TPageForm {
public:
    // Run from PageTurning, so a case can make the page refuse to be left by throwing.
    std::function<void()> OnTurning;
    int Deactivated = 0;
    // Counts how often the page is turned to; the base PageTurn still runs so the page does its
    // own part.
    int Turned = 0;
    void PageTurning(QObject*, QObject*) override
    {
        if (OnTurning)
            OnTurning();
    }
    void DoDeactivate() override { ++Deactivated; }
    void PageTurn(QObject* sender) override
    {
        ++Turned;
        TPageForm::PageTurn(sender);
    }
};

TEST_F(MainWindow, CanLeavePageAsksThePageAndReportsItsRefusal)
{
    struct TCase {
        const char* Name;
        std::function<void()> Turning;
        bool MayLeave;
        QStringList Messages;
    };
    // A refusal by invalid entry shows the exception's text once; a refusal by Abort shows
    // nothing.
    const TCase cases[] = {
        {"page agrees", {}, true, {}},
        {"entry refused", [] { throw EInvalidEntry(u"The date is not valid."_s); }, false,
            {u"The date is not valid."_s}},
        {"preparer cancelled", [] { Abort(); }, false, {}},
    };
    TfmParven& window = Window();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FMessages.clear();
        // A fresh page per case, so Deactivated counts only this case's call.
        auto* page = new TCheckedPage;
        page->OnTurning = c.Turning;
        auto* info = new TQoformInfo(&window);
        window.pcInput->SetActivePage(window.pcInput->AddPage(info, page, false));
        EXPECT_EQ(TaxApi->Callbacks().CanLeavePage(nullptr), c.MayLeave);
        // The page is deactivated once, whether it lets the preparer leave or not.
        EXPECT_EQ(page->Deactivated, 1);
        EXPECT_EQ(FMessages, c.Messages);
    }
}

TEST_F(MainWindow, RefreshActivePageTurnsFocusesAndZoomsIt)
{
    TfmParven& window = Window();
    // With the page control emptied, refreshing has no page to work on and raises.
    window.pcInput->Clear();
    try {
        window.RefreshActivePage();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"no active page"_s);
    }

    Show(window);
    auto* page = new TCheckedPage;
    auto* layout = new QVBoxLayout(page);
    auto* first = new QLineEdit;
    auto* wanted = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(wanted);
    // The second edit, so the focus check tells the page's own choice from the first control in
    // its layout.
    page->SetCurrentControl(wanted);
    auto* info = new TQoformInfo(&window);
    // A form page is zoomable, which is what gives it the white background checked below.
    info->Kind = pkForm;
    window.pcInput->SetActivePage(window.pcInput->AddPage(info, page, true));
    // Set away from 100 so the test sees the memory applied rather than the default.
    window.ppZoom = 150;

    TaxApi->Callbacks().RefreshActivePage();
    EXPECT_GE(page->Turned, 1);
    // The refresh focuses the control the page last held, not its first one.
    EXPECT_EQ(window.focusWidget(), wanted);
    EXPECT_EQ(window.pcInput->GetActivePage()->ZoomPanel()->Zoom(), 150);
    // A zoomable page shows on white.
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(MainWindow, ZoomMemoryIsSharedByKindOfPage)
{
    struct TCase {
        const char* Name;
        int Active;  // 0: no package active
        TPageKind Kind;
        const char* Description;
        bool Depreciation;  // zooms by the depreciation module's memory
    };
    // Only the depreciation module's own pages zoom by pcZoom: its input page and its 4562
    // supplement page; its plain Form 4562 and a 4562 supplement under another package zoom by
    // ppZoom.
    const TCase cases[] = {
        {"input page of a return", prExempt, pkInput, "Form 990 Page 1", false},
        {"4562 supplement outside depreciation", prExempt, pkForm, "Form 4562 supp", false},
        {"no package", 0, pkInput, "Clients", false},
        {"depreciation print form", prDepreciation, pkForm, "Form 4562", false},
        {"depreciation 4562 supplement", prDepreciation, pkForm, "Form 4562 supp page 2", true},
        {"depreciation own page", prDepreciation, pkInput, "Asset Summary", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TfmParven& window = Window();
        // 0 in the table means no package is active.
        TaxApi->SetActivePackage(c.Active ? TaxApi->GetPack(c.Active) : nullptr);
        auto* info = new TQoformInfo(&window);
        info->Kind = c.Kind;
        info->Description = QString::fromLatin1(c.Description);
        TQoTabSheet* sheet = window.pcInput->AddPage(info, new TPageForm, true);
        window.pcInput->SetActivePage(sheet);

        // Shown at the remembered zoom: 100 for most pages, 175 for the
        // depreciation module's own.
        window.RefreshActivePage();
        EXPECT_EQ(sheet->ZoomPanel()->Zoom(), c.Depreciation ? 175 : 100);

        // One step up moves only the memory of the page's kind by 25: 100 becomes 125, or 175
        // becomes 200.
        TaxApi->Callbacks().ChangeZoom(1);
        EXPECT_EQ(window.ppZoom, c.Depreciation ? 100 : 125);
        EXPECT_EQ(window.pcZoom, c.Depreciation ? 200 : 175);

        // The next page of the same kind opens at the zoom just chosen.
        TQoTabSheet* next = window.pcInput->AddPage(info, new TPageForm, true);
        window.pcInput->SetActivePage(next);
        window.RefreshActivePage();
        EXPECT_EQ(next->ZoomPanel()->Zoom(), c.Depreciation ? 200 : 125);

        // One step down returns the changed memory to its start.
        TaxApi->Callbacks().ChangeZoom(-1);
        EXPECT_EQ(c.Depreciation ? window.pcZoom : window.ppZoom, c.Depreciation ? 175 : 100);
        // Destroyed in the loop so the next case starts from a new window with both memories at
        // their defaults.
        FWindow.reset();
        TaxApi->SetActivePackage(nullptr);
    }
}

TEST_F(MainWindow, InputPagesZoomByTheKeysAndTheWheelAndShareTheOrdinaryMemory)
{
    struct TCase {
        const char* Name;
        std::function<void(QWidget* focused)> Zoom;
        int Expected;
    };
    // Each zoom key is sent with Control held, plus any extra modifier the key needs (Shift for
    // the plus sign, Keypad for the keypad plus).
    const auto key = [](int k, Qt::KeyboardModifiers extra = {}) {
        return [k, extra](QWidget* focused) { QTest::keyClick(focused, Qt::Key(k), Qt::ControlModifier | extra); };
    };
    // A Control-held wheel event at the middle of the control; 120 is one notch, its sign gives
    // the direction.
    const auto wheel = [](int delta) {
        return [delta](QWidget* over) {
            const QPointF at(over->width() / 2.0, over->height() / 2.0);
            QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(over, &event);
        };
    };
    // One step from 100 in either direction: 125 up, 75 down.
    const TCase cases[] = {
        {"Ctrl+Plus", key(Qt::Key_Plus, Qt::ShiftModifier), 125},
        {"Ctrl+=", key(Qt::Key_Equal), 125},
        {"Ctrl+keypad plus", key(Qt::Key_Plus, Qt::KeypadModifier), 125},
        {"Ctrl+wheel up", wheel(120), 125},
        {"Ctrl+Minus", key(Qt::Key_Minus), 75},
        {"Ctrl+wheel down", wheel(-120), 75},
    };
    // Run with and without the depreciation module active: these pages zoom by ppZoom either way.
    for (bool depreciation : {false, true}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (depreciation ? " in depreciation" : ""));
            TfmParven& window = Window();
            Show(window);
            TaxApi->SetActivePackage(depreciation ? TaxApi->GetPack(prDepreciation) : nullptr);
            auto* page = new TPageForm;
            auto* edit = new QLineEdit(page);
            (new QVBoxLayout(page))->addWidget(edit);
            TQoTabSheet* sheet = window.pcInput->AddPage(new TQoformInfo(&window), page, false);
            window.pcInput->SetActivePage(sheet);
            window.RefreshActivePage();
            // Taken before zooming, to check the next page opens on the same colour.
            const QColor colour = window.palette().color(QPalette::Window);
            // The font size before zooming, to check the zoom reached the controls themselves.
            const qreal size = edit->font().pointSizeF();
            edit->setFocus();

            c.Zoom(edit);
            EXPECT_EQ(sheet->ZoomPanel()->Zoom(), c.Expected);
            EXPECT_EQ(window.ppZoom, c.Expected);
            EXPECT_EQ(window.pcZoom, 175) << "the depreciation module's own pages keep theirs";
            EXPECT_EQ(edit->text(), QString()) << "the zoom keys type nothing";
            // The ratio of new to old font size must lie between 1 and 2 after zooming in, between
            // 0 and 1 after zooming out.
            EXPECT_GT(edit->font().pointSizeF() / size, c.Expected > 100 ? 1.0 : 0.0);
            EXPECT_LT(edit->font().pointSizeF() / size, c.Expected > 100 ? 2.0 : 1.0);

            // The next input page opens at that zoom, on its own colour.
            TQoTabSheet* next = window.pcInput->AddPage(new TQoformInfo(&window), new TPageForm, false);
            window.pcInput->SetActivePage(next);
            // The new page takes the remembered zoom as soon as it is turned to, before any
            // refresh.
            EXPECT_EQ(next->ZoomPanel()->Zoom(), c.Expected) << "as it is turned to";
            window.RefreshActivePage();
            EXPECT_EQ(next->ZoomPanel()->Zoom(), c.Expected);
            EXPECT_EQ(window.palette().color(QPalette::Window), colour);
            // Window and package are reset so each case starts with the memories at their
            // defaults.
            FWindow.reset();
            TaxApi->SetActivePackage(nullptr);
        }
    }
}

// ---- keyboard

// A page of the kinds of control the keyboard treats apart, in tab order.
class KeyboardPage : public MainWindow {
protected:
    // Builds a page of controls in tab order: edits, push buttons, check boxes, two radio groups,
    // a combo box and a memo, each found later by object name.
    void SetUp() override
    {
        MainWindow::SetUp();
        TfmParven& window = Window();
        FPage = new TPageForm;
        auto* layout = new QVBoxLayout(FPage);
        const auto add = [&](QWidget* control, const char* name) {
            control->setObjectName(QString::fromLatin1(name));
            layout->addWidget(control);
        };
        add(new QLineEdit, "edName");
        add(new QLineEdit, "edCity");
        add(new QPushButton(u"Look up"_s), "btLookup");
        add(new QCheckBox(u"Exempt"_s), "cbExempt");
        // Two groups of radio buttons: Qt tabs into a group once; passing
        // over the next group is the walk's own rule.
        const auto group = [&](const char* name, std::initializer_list<std::pair<const char*, QString>> buttons) {
            // A plain container, so the walk has to look inside it for the radio buttons.
            auto* box = new QWidget;
            auto* rows = new QVBoxLayout(box);
            for (const auto& [button, caption] : buttons) {
                auto* radio = new QRadioButton(caption);
                radio->setObjectName(QString::fromLatin1(button));
                rows->addWidget(radio);
            }
            add(box, name);
        };
        group("gbMethod", {{"rbCash", u"Cash"_s}, {"rbAccrual", u"Accrual"_s}});
        group("gbPeriod", {{"rbCalendar", u"Calendar year"_s}, {"rbFiscal", u"Fiscal year"_s}});
        add(new QPushButton(u"Detail"_s), "btDetail");
        add(new QLineEdit, "edZip");
        add(new QCheckBox(u"Final return"_s), "cbFinal");
        auto* combo = new QComboBox;
        combo->addItems({u"990"_s, u"990-EZ"_s, u"990-T"_s});
        add(combo, "cmType");
        add(new QLineEdit, "edPhone");
        add(new QPlainTextEdit, "mmNotes");
        // Shown first: the host puts up its own page when the window shows.
        Show(window);
        auto* info = new TQoformInfo(&window);
        // The page is added after the show, so it is the active page rather than one the host puts
        // up.
        window.pcInput->SetActivePage(window.pcInput->AddPage(info, FPage, false));
        QCoreApplication::processEvents();
        // The window is activated and the test waits for it, so focus changes and key clicks act
        // as in a running session.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget* Control(const QString& name) const { return FPage->findChild<QWidget*>(name); }
    // Empty when no control holds the focus.
    QString Focused() const { return FWindow->focusWidget() ? FWindow->focusWidget()->objectName() : QString(); }
    // Checks the focus really landed before the key goes, so a failed setFocus is not read as the
    // walk's result.
    void Press(const QString& control, int key)
    {
        Control(control)->setFocus();
        ASSERT_EQ(Focused(), control);
        QTest::keyClick(Control(control), Qt::Key(key));
    }

    TPageForm* FPage = nullptr;
};

TEST_F(KeyboardPage, EnterAndArrowsWalkTheFieldsByKindOfControl)
{
    struct TCase {
        const char* From;
        int Key;
        const char* To;
    };
    // Each case starts from its own control, so the cases do not depend on one another. For
    // example, Return in edCity passes btLookup and lands on cbExempt.
    const TCase cases[] = {
        {"edName", Qt::Key_Return, "edCity"},
        {"edName", Qt::Key_Enter, "edCity"},       // the keypad's Enter
        {"edCity", Qt::Key_Return, "cbExempt"},    // never onto a push button
        {"cbExempt", Qt::Key_Return, "rbCash"},    // onto a radio button from another control
        {"rbCash", Qt::Key_Return, "edZip"},       // from a radio button over the others
        {"rbAccrual", Qt::Key_Return, "edZip"},
        {"rbFiscal", Qt::Key_Up, "rbCalendar"},     // arrows in a group are the group's own
        {"btLookup", Qt::Key_Return, "cbExempt"},  // Enter on a button moves on, it does not press it
        {"edZip", Qt::Key_Return, "cbFinal"},
        {"cbExempt", Qt::Key_Down, "edZip"},       // arrows pass radio and push buttons
        {"edZip", Qt::Key_Up, "cbExempt"},
        {"edCity", Qt::Key_Down, "cbExempt"},
        {"btDetail", Qt::Key_Up, "cbExempt"},
        {"cbFinal", Qt::Key_Up, "edZip"},
        {"cmType", Qt::Key_Down, "edPhone"},
        {"edPhone", Qt::Key_Up, "cmType"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((QByteArray(c.From) + " key " + QByteArray::number(c.Key)).toStdString());
        Press(QString::fromLatin1(c.From), c.Key);
        EXPECT_EQ(Focused(), QString::fromLatin1(c.To));
    }
}

TEST_F(KeyboardPage, KeysTheWalkTakesDoNotActOnTheControl)
{
    // Return on a button the walk leaves must not click it.
    int pressed = 0;
    QObject::connect(static_cast<QPushButton*>(Control(u"btLookup"_s)), &QPushButton::clicked, [&] { ++pressed; });
    Press(u"btLookup"_s, Qt::Key_Return);
    EXPECT_EQ(pressed, 0);

    auto* combo = static_cast<QComboBox*>(Control(u"cmType"_s));
    // Down on the combo box moves the focus on and leaves the selection at its first item.
    Press(u"cmType"_s, Qt::Key_Down);
    EXPECT_EQ(combo->currentIndex(), 0);

    // The menu bar, walked from the keyboard, opens its menus with Enter.
    FWindow->xMainMenu1->setFocus();
    QTest::keyClick(FWindow->xMainMenu1, Qt::Key_Return);
    // Enter on the menu bar opens its menu, so the focus stays with the menu bar instead of
    // walking on.
    EXPECT_EQ(FWindow->focusWidget(), FWindow->xMainMenu1);
}

TEST_F(KeyboardPage, MemoKeepsEnterAndNobodyGetsADoubleQuote)
{
    auto* name = static_cast<QLineEdit*>(Control(u"edName"_s));
    name->setFocus();
    // The double quote is dropped as typed, the rest of the text arrives.
    QTest::keyClicks(name, u"Food \"Bank\""_s);
    EXPECT_EQ(name->text(), u"Food Bank"_s);

    auto* notes = static_cast<QPlainTextEdit*>(Control(u"mmNotes"_s));
    notes->setFocus();
    QTest::keyClicks(notes, u"a\"b"_s);
    // In a memo Return inserts a line break and the focus stays put, while the quote is still
    // dropped.
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, u"c"_s);
    EXPECT_EQ(notes->toPlainText(), u"ab\nc"_s);
    EXPECT_EQ(Focused(), u"mmNotes"_s);
}

TEST_F(KeyboardPage, WalkStopsWhereItStartedWhenNothingElseMayTakeTheFocus)
{
    // Nothing left but radio buttons and one check box: neither Enter from a
    // radio button nor an arrow from the check box may land anywhere.
    for (QWidget* w : FPage->findChildren<QWidget*>())
        if (!qobject_cast<QRadioButton*>(w) && !w->findChild<QRadioButton*>())
            w->setEnabled(false);
    // The page control's own controls (outside the page) are taken out of the tab order so the
    // walk cannot leave the page through them.
    for (QWidget* w : FWindow->pcInput->findChildren<QWidget*>())
        if (!FPage->isAncestorOf(w))
            w->setFocusPolicy(Qt::NoFocus);
    // From a radio button Return passes the other radio buttons, and nothing else is enabled, so
    // the focus stays.
    Press(u"rbFiscal"_s, Qt::Key_Return);
    EXPECT_EQ(Focused(), u"rbFiscal"_s);
    Control(u"cbExempt"_s)->setEnabled(true);
    // Arrows pass radio buttons too, so cbExempt has nowhere to go.
    Press(u"cbExempt"_s, Qt::Key_Down);
    EXPECT_EQ(Focused(), u"cbExempt"_s);
}

TEST_F(KeyboardPage, PageDownPagesTheSheetAndF12GoesBack)
{
    // Makes the page far taller than the sheet, so the sheet has something to scroll.
    FPage->setMinimumHeight(4000);
    QCoreApplication::processEvents();
    QScrollBar* bar = FWindow->pcInput->GetActivePage()->verticalScrollBar();
    // Without a scroll range the paging checks below would prove nothing.
    ASSERT_GT(bar->maximum(), 0);
    Press(u"edName"_s, Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0);
    Press(u"edName"_s, Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), 0);

    QToolButton* back = TaxApi->GetTool(u"BM_BACK"_s);
    // Enabled first, as a disabled button emits no clicked.
    back->setEnabled(true);
    int wentBack = 0;
    QObject::connect(back, &QToolButton::clicked, [&] { ++wentBack; });
    // F12 works the Back tool.
    Press(u"edName"_s, Qt::Key_F12);
    EXPECT_EQ(wentBack, 1);
}

TEST_F(KeyboardPage, APageWithKeyPreviewGetsTheKeysInsteadButThePageKeys)
{
    class TPreviewPage : public TPageForm {
    public:
        int Keys = 0;
        // Counts each key the page sees and leaves it for the window to handle.
        bool PageKeyDown(QKeyEvent*) override
        {
            ++Keys;
            return false;
        }
    };
    auto* page = new TPreviewPage;
    page->SetKeyPreview(true);
    auto* edit = new QLineEdit(page);
    auto* other = new QLineEdit(page);
    // Placed below the first edit, so Return would have somewhere to move the focus.
    other->move(0, 40);
    FWindow->pcInput->SetActivePage(FWindow->pcInput->AddPage(new TQoformInfo(FWindow.get()), page, false));
    QCoreApplication::processEvents();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, u"\""_s);
    // Return and the quote both go to the page, and the window neither walks on nor drops the
    // quote.
    EXPECT_EQ(page->Keys, 2);
    EXPECT_EQ(FWindow->focusWidget(), edit);
    EXPECT_EQ(edit->text(), u"\""_s);

    // The page keys still turn pages: a page that leaves them alone does not
    // hold the preparer on it.
    QToolButton* back = TaxApi->GetTool(u"BM_BACK"_s);
    back->setEnabled(true);
    int wentBack = 0;
    QObject::connect(back, &QToolButton::clicked, [&] { ++wentBack; });
    QTest::keyClick(edit, Qt::Key_F12);
    // F12 reaches the page as well, and then still turns back.
    EXPECT_EQ(page->Keys, 3);
    EXPECT_EQ(wentBack, 1);
}

// ---- state selector and tool buttons

TEST_F(MainWindow, PickingAStateTellsTheHost)
{
    TfmParven& window = Window();
    Show(window);
    window.cmStateCombo->addItems({u"Arizona"_s, u"California"_s, u"Nevada"_s});
    window.pnTools->show();
    QCoreApplication::processEvents();
    // setCurrentIndex alone does not emit activated, so the signal is sent by hand as a preparer's
    // choice would.
    window.cmStateCombo->setCurrentIndex(2);
    Q_EMIT window.cmStateCombo->activated(2);
    // The host now has the picked state.
    EXPECT_EQ(TaxApi->GetSelectedState(), u"Nevada"_s);
}

TEST_F(MainWindow, TimerResetsToolButtonsTheMouseHasLeft)
{
    TfmParven& window = Window();
    window.move(300, 300);
    auto* state = new QToolButton;
    window.pnTools->addWidget(state);
    // Marks the button as if the mouse were over it, while the cursor is put far from it.
    state->setAttribute(Qt::WA_UnderMouse, true);
    QCursor::setPos(5, 5);
    TaxApi->SetActivePackage(nullptr);  // no package: every button is another program's
    window.ToolbuttonTimer->start();
    // Called directly rather than waiting a second for the timer.
    window.ToolbuttonTimerTimer();
    EXPECT_FALSE(state->testAttribute(Qt::WA_UnderMouse));
    // Nothing is left under the mouse to watch, so the timer stops itself.
    EXPECT_FALSE(window.ToolbuttonTimer->isActive());
}

TEST_F(MainWindow, ItsOwnMenusFrameTheModulesMenusAndAboutNamesTheVersion)
{
    TfmParven& window = Window();
    // The texts of the menu bar's visible top-level menus, in order.
    const auto titles = [&window] {
        QStringList shown;
        for (QAction* action : window.xMainMenu1->actions())
            if (action->isVisible())
                shown << action->text();
        return shown;
    };
    QCoreApplication::processEvents();
    EXPECT_EQ(titles(), (QStringList{u"&File"_s, u"&Help"_s, u"Window"_s}));

    auto moduleMenu = std::make_unique<QMenuBar>();
    moduleMenu->addMenu(u"Return"_s);
    moduleMenu->addMenu(u"Forms"_s);
    TaxApi->Merge(moduleMenu.get());
    QCoreApplication::processEvents();
    // A module's menus go between the program's File and Help menus.
    EXPECT_EQ(titles(), (QStringList{u"&File"_s, u"Return"_s, u"Forms"_s, u"&Help"_s, u"Window"_s}));
    TaxApi->UnMerge(moduleMenu.get());

    // A module with a File menu of its own: one File menu, the module's.
    auto withFile = std::make_unique<QMenuBar>();
    // Named mnFile, as the module's own File menu.
    withFile->addMenu(u"&File"_s)->setObjectName(u"mnFile"_s);
    withFile->addMenu(u"F&orms"_s);
    TaxApi->Merge(withFile.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(titles(), (QStringList{u"&File"_s, u"F&orms"_s, u"&Help"_s, u"Window"_s}));
    // The module's File menu takes the place of the program's, which is hidden, not removed.
    EXPECT_FALSE(window.mnFile->menuAction()->isVisible());
    TaxApi->UnMerge(withFile.get());
    QCoreApplication::processEvents();
    // Unmerging brings the program's File menu back.
    EXPECT_EQ(titles(), (QStringList{u"&File"_s, u"&Help"_s, u"Window"_s}));

    // About is reached through its version item and shows its text as a host message.
    window.mnHelp->findChild<QAction*>(u"mnVersion"_s)->trigger();
    ASSERT_EQ(FMessages.size(), 1);
    EXPECT_TRUE(FMessages.front().contains(u"Version 24.1.0"_s)) << FMessages.front().toStdString();

    // Shown first, so Exit ends a running program and stores the placement as an ordinary close
    // does.
    Show(window);
    window.mnFile->actions().front()->trigger();
    EXPECT_FALSE(window.isVisible()) << "Exit ends the program";
    EXPECT_TRUE(PlacementSaved());
}

TEST_F(MainWindow, TheStateSelectorIsNotShownWithoutAStateProgram)
{
    // The test host has no state program, which is what this test relies on.
    ASSERT_EQ(TaxApi->GetNumberOfStatePrograms(), 0);
    TfmParven& window = Window();
    Show(window);
    // The tool bar is shown as a module would show it, yet the selector inside stays hidden.
    window.pnTools->show();  // a module shows the bar for its state buttons
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.cmStateCombo->isVisible());
}

TEST_F(MainWindow, TheSidePanelFitsItsNamesAndKeepsTheWidthThePreparerChose)
{
    TfmParven& window = Window();
    Show(window);
    // Shown normal and sized so the splitter's widths do not depend on a maximized screen.
    window.showNormal();
    window.resize(1000, 700);
    // A side list with long names, as a module puts one in the panel.
    auto* layout = new QVBoxLayout(window.pnSide);
    auto* names = new QListWidget;
    const QString longest = u"Govrnce, Mgt, Disclosure and a good deal more"_s;
    names->addItems({u"990 - Page 1"_s, longest});
    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->addWidget(names);
    layout->addWidget(side);
    // The width in pixels the longest name needs in the list's font.
    const int needed = names->fontMetrics().horizontalAdvance(longest);
    names->setMinimumWidth(needed);
    window.pnSide->show();
    QCoreApplication::processEvents();
    EXPECT_GE(window.Splitter1->sizes().front(), needed) << "no names cut";

    // The preparer widens it; the next start keeps their width.
    window.Splitter1->setSizes({needed + 120, 1000});
    Q_EMIT window.Splitter1->splitterMoved(needed + 120, 1);
    EXPECT_TRUE(window.close());
    // The close stores the chosen width: here needed plus 120.
    EXPECT_EQ(TfmParven::SideListWidth(), needed + 120);

    // A new host and window stand for the next start of the program.
    NewHost();
    TfmParven& again = Window();
    Show(again);
    again.showNormal();
    again.resize(1000, 700);
    (new QVBoxLayout(again.pnSide))->addWidget(new QListWidget);
    again.pnSide->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(again.Splitter1->sizes().front(), needed + 120);
}

}  // namespace
