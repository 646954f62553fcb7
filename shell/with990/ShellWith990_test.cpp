#include "host/app/Help.h"
#include "host/app/ManagerPage.h"
#include "host/app/NewClient.h"
#include "host/app/Package.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/ClientBill.h"
#include "host/app/print/TransLtr.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/Fm3115Lists.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/fedforms/pages/PageBed_fixture.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/module/StubbornPage_fixture.h"
#include "shell/UserSettings_fixture.h"
#include "shell/mainform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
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

// The close box with a return open closes the return as its File > Exit
// does and leaves the preparer at the client list; from there it ends the
// program.
TEST_F(ShellWith990, TheCloseBoxClosesTheReturnAsExitDoesAndStaysAtTheClientList)
{
    OpenFromList(Demo.ClientFile());
    ASSERT_TRUE(QFileInfo::exists(Demo.ArchivePath() + u".lck"_s)) << "checked out while open";
    ASSERT_TRUE(ShownMenus().contains(u"Forms"_s) || ShownMenus().size() > 3);

    EXPECT_FALSE(Window->close()) << "the program stays";
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->isVisible());
    EXPECT_FALSE(TaxApi->GetPack(prExempt)->ClientOpen());
    EXPECT_FALSE(QFileInfo::exists(Demo.ArchivePath() + u".lck"_s)) << "checked in";
    EXPECT_FALSE(ClZip && ClZip->IsLocked());
    EXPECT_EQ(ShownMenus(), (QStringList{u"File"_s, u"Help"_s, u"Window"_s})) << "the return's menus withdrawn";
    EXPECT_EQ(Window->windowTitle(), u"PARVEN"_s);
    EXPECT_FALSE(ToolShown(u"BM_SAVE"_s));
    EXPECT_FALSE(ToolShown(u"BM_990T"_s));
    EXPECT_EQ(ActivePageName(), u"ManagerClients"_s) << "back at the client list";
    const QWidget* clients = TaxApi->FormByClass(TfmMainMenu::ClassName());
    ASSERT_NE(clients, nullptr);
    EXPECT_TRUE(clients->isVisible());

    EXPECT_TRUE(Window->close()) << "from the client list the program ends";
    EXPECT_FALSE(Window->isVisible());
}

// A changed return closed by the close box is asked for its status as its
// File > Exit asks; the answer is kept and the client list stays up.
TEST_F(ShellWith990, TheCloseBoxAsksAChangedReturnsStatusAndStaysAtTheClientList)
{
    OpenFromList(Demo.ClientFile());
    DmNClc->ceGenWebSite->SetText(u"www.riverside.example"_s);

    EXPECT_FALSE(Window->close());
    QWidget* asking = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"StatusUpdate" && widget->isVisible())
            asking = widget;
    ASSERT_NE(asking, nullptr) << "the status is asked";
    EXPECT_TRUE(Window->isVisible());
    EXPECT_FALSE(TaxApi->GetPack(prExempt)->ClientOpen());
    asking->findChild<QComboBox*>(u"cbStatus"_s)->setCurrentText(u"Ready for Review"_s);
    asking->findChild<QPushButton*>(u"btnOK"_s)->click();
    QCoreApplication::processEvents();

    EXPECT_EQ(TReturnFacts::Read(Demo.ClientFile(), fpd990).Status, u"Ready for Review"_s);
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(ActivePageName(), u"ManagerClients"_s);
}

// A return that refuses to close keeps the client open on its page, and
// the program with it.
TEST_F(ShellWith990, TheCloseBoxOverAPageThatRefusesToBeLeftKeepsTheReturnOpen)
{
    OpenFromList(Demo.ClientFile());
    const TStubbornDemographics stubborn;
    TaxApi->ColdStoreForms();
    Demo.Return().SetActivePage(Demo.Forms().DemoType);
    ASSERT_EQ(ActivePageName(), u"DemoType"_s);
    TStubbornDemographics::Refuse = true;

    EXPECT_FALSE(Window->close());
    EXPECT_TRUE(Window->isVisible());
    EXPECT_TRUE(TaxApi->GetPack(prExempt)->ClientOpen());
    EXPECT_EQ(ActivePageName(), u"DemoType"_s);
    EXPECT_EQ(Demo.TakeMessages(), TStubbornDemographics::Refusal);

    TStubbornDemographics::Refuse = false;
    EXPECT_FALSE(Window->close());
    EXPECT_FALSE(TaxApi->GetPack(prExempt)->ClientOpen());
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

// Work quit without saving leaves nothing behind, not even the page it
// ended on; and a page remembered that the return does not use (a 990-EZ
// page of a return that files the 990) is not where it opens.
TEST_F(ShellWith990, QuitWithoutSavingRemembersNoPageAndAPageNotInUseOpensTheFirst)
{
    OpenFromList(Demo.ClientFile());
    T990Return& ret = Demo.Return();
    TNDescriptors& forms = Demo.Forms();
    ASSERT_FALSE(DmNClc->ceFile990EZ->AsBoolean());
    ret.SetActivePage(forms.DemoType);
    QCoreApplication::processEvents();
    TQoCheckBox* shortForm = nullptr;
    for (TQoCheckBox* box : Window->findChildren<TQoCheckBox*>())
        if (box->isVisible() && box->CalcNm() == u"DmNClc.ceFile990EZ"_s)
            shortForm = box;
    ASSERT_NE(shortForm, nullptr);
    TDemoPageBed::Click(shortForm);
    ASSERT_TRUE(DmNClc->ceFile990EZ->AsBoolean());
    ret.SetActivePage(forms.InputZ2);
    ASSERT_EQ(ActivePageName(), u"InputZ2"_s);
    QAction* quit = MergedItem(Window->xMainMenu1, u"mnQuitWithoutSaving"_s);
    ASSERT_NE(quit, nullptr);
    quit->trigger();  // and Yes
    QCoreApplication::processEvents();
    ASSERT_FALSE(TaxApi->GetPack(prExempt)->ClientOpen());

    OpenFromList(Demo.ClientFile());
    EXPECT_FALSE(DmNClc->ceFile990EZ->AsBoolean());
    EXPECT_EQ(ActivePageName(), u"InputPart1"_s) << "the page of the work quit";
    ASSERT_TRUE(TaxApi->CloseClient());

    // A new session, with a page remembered that the return does not use.
    const QString shortFormPage = forms.InputZ2->GetFormClass();
    Window.reset();
    Demo.Restart(TDemo990Client::KeepLastPage);
    {
        QSettings prm(Demo.ClientFile() + u".prm"_s, QSettings::IniFormat);
        prm.setValue(u"LastPage/%1"_s.arg(int(prExempt)), shortFormPage);
    }
    Window = std::make_unique<TfmParven>(u'N');
    Window->show();
    QCoreApplication::processEvents();
    OpenFromList(Demo.ClientFile());
    EXPECT_FALSE(DmNClc->ceFile990EZ->AsBoolean());
    EXPECT_EQ(ActivePageName(), u"InputPart1"_s) << "a page the return does not use";
}

// The keys the preparer presses go to the active window's focused control;
// answers the control that had them.
QWidget* PressOnFocus(QWidget& window, Qt::Key key, const std::function<void()>& beforeThePress = {})
{
    window.activateWindow();
    QTest::qWaitForWindowActive(&window);
    if (beforeThePress)
        beforeThePress();
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &window, key);
    QCoreApplication::processEvents();
    return focused;
}

std::string Named(const QWidget* widget)
{
    return widget ? (widget->objectName() + u" ("_s + QString::fromLatin1(widget->metaObject()->className()) + u')')
                        .toStdString()
                  : std::string("nothing");
}

// Back at the client list (from New Client..., cancelled or done, and from a
// return closed), the list has the keys: Enter opens the client selected.
TEST_F(ShellWith990, EnterOpensTheSelectedClientAfterNewClientAndAfterAReturnIsClosed)
{
    auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
    ASSERT_NE(clients, nullptr);
    auto* newClient = clients->findChild<QPushButton*>(u"btNew"_s);
    ASSERT_NE(newClient, nullptr);
    // New Client... pressed from the keyboard, its dialog answered.
    const auto runNewClient = [&](const std::function<void(TfmNewClient&)>& answer) {
        newClient->setFocus();
        PressOnFocus(*Window, Qt::Key_Space, [&] {
            QTimer::singleShot(0, [&] {
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (auto* dialog = dynamic_cast<TfmNewClient*>(window); dialog && dialog->isVisible())
                        answer(*dialog);
            });
        });
    };

    // Cancelled: the client selected before opens.
    clients->SelectClient(Demo.ClientFile());
    runNewClient([](TfmNewClient& dialog) { dialog.reject(); });
    QWidget* pressed = PressOnFocus(*Window, Qt::Key_Return);
    EXPECT_EQ(pressed, clients->ClientList()) << Named(pressed);
    ASSERT_TRUE(TaxApi->GetPack(prExempt)->ClientOpen()) << "Enter opened nothing after a cancelled New Client";
    EXPECT_EQ(TaxApi->GetClFile(), Demo.ClientFile());

    // A return opened with the Open button and closed: the list is back
    // with its client selected.
    ASSERT_TRUE(TaxApi->CloseClient());
    QCoreApplication::processEvents();
    auto* open = clients->findChild<QPushButton*>(u"btOpen"_s);
    ASSERT_NE(open, nullptr);
    open->setFocus();
    PressOnFocus(*Window, Qt::Key_Space);
    ASSERT_TRUE(TaxApi->GetPack(prExempt)->ClientOpen()) << "the Open button opened nothing";
    ASSERT_TRUE(TaxApi->CloseClient());
    QCoreApplication::processEvents();
    pressed = PressOnFocus(*Window, Qt::Key_Return);
    EXPECT_EQ(pressed, clients->ClientList()) << Named(pressed);
    ASSERT_TRUE(TaxApi->GetPack(prExempt)->ClientOpen()) << "Enter opened nothing after a return was closed";
    EXPECT_EQ(TaxApi->GetClFile(), Demo.ClientFile());
    ASSERT_TRUE(TaxApi->CloseClient());
    QCoreApplication::processEvents();

    // A new client made: Enter opens it. What the dialog says is kept to
    // tell why no client was made.
    QStringList said;
    const auto shown = TaxApi->ShowMessage;
    const auto asked = TaxApi->Confirm;
    TaxApi->ShowMessage = [&said](TTaxInterface::TMessageKind, const QString& text) { said << text; };
    TaxApi->Confirm = [&said](const QString& text) {
        said << text;
        return true;
    };
    runNewClient([](TfmNewClient& dialog) {
        TNewClientEntry entry = dialog.Entry();
        entry.Name = u"Lakeside Arts Council"_s;
        entry.ClientType = u'E';
        entry.EIN = u"52-7654321"_s;
        dialog.SetEntry(entry);
        if (!dialog.TryAccept())
            dialog.reject();
    });
    TaxApi->ShowMessage = shown;
    TaxApi->Confirm = asked;
    const QString made = clients->SelectedClientFile();
    ASSERT_NE(made, Demo.ClientFile()) << "no client was made: " << said.join(u" | "_s).toStdString();
    pressed = PressOnFocus(*Window, Qt::Key_Return);
    EXPECT_EQ(pressed, clients->ClientList()) << Named(pressed);
    ASSERT_TRUE(TaxApi->GetPack(prExempt)->ClientOpen()) << "Enter opened nothing after New Client";
    EXPECT_EQ(TaxApi->GetClFile(), made);
}

// What a client's archive holds of its depreciation register: the date
// each asset was acquired, group after group, as the saved file has them.
QStringList DatesAcquired(const QString& archive, const QString& dataFile)
{
    const QJsonObject file = QJsonDocument::fromJson(TClientZipFile(archive).ReadEntry(dataFile)).object();
    QStringList dates;
    for (const QJsonValue record : file.value(u"records"_s).toArray()) {
        if (record[u"tag"_s].toString() != u"ASSETS$"_s)
            continue;
        const QJsonObject groups = record[u"table"_s].toObject();
        const qsizetype assetsColumn = groups[u"columns"_s].toVariant().toStringList().indexOf(u"soAssets"_s);
        for (const QJsonValue group : groups[u"rows"_s].toArray()) {
            const QJsonObject assets = group.toArray().at(assetsColumn).toObject();
            const qsizetype acquired = assets[u"columns"_s].toVariant().toStringList().indexOf(u"DateAcq"_s);
            for (const QJsonValue asset : assets[u"rows"_s].toArray())
                dates << asset.toArray().at(acquired).toString();
        }
    }
    return dates;
}

// The date one year on, written as it was ("03/15/24" or "03/15/2024").
QString YearOn(const QString& date)
{
    const bool fourDigits = date.size() == 10;
    const QString format = fourDigits ? u"MM/dd/yyyy"_s : u"MM/dd/yy"_s;
    QDate day = QDate::fromString(date, format);
    if (!fourDigits)
        day = day.addYears(100 * ((day.year() < 1950) ? 1 : 0));
    return day.addYears(1).toString(format);
}

// The client list's date bump-up of two demo clients of two programs (the
// food bank's 990 and the corporation's 1120, each with its depreciation):
// a copy of each in the folder chosen, its register's dates one year on,
// its permanent file there holding what its return's save recorded; this
// year's clients as they were.
TEST_F(ShellWith990, TheClientListAdvancesTheDatesOfTheClientsSelectedIntoCopiesInTheFolderChosen)
{
    auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
    ASSERT_NE(clients, nullptr);
    auto* bumpUp = clients->findChild<QAction*>(u"acBumpUp"_s);
    ASSERT_NE(bumpUp, nullptr) << "the client list has no date bump-up command";
    ASSERT_TRUE(clients->ClientList()->actions().contains(bumpUp)) << "not in the list's menu";

    const QString folder = Demo.Bed.ClientFolder();
    struct TClient {
        QString Base;
        QChar Letter;    // its return's data file
        int ReturnID;    // its due date's in the permanent file
        int Program;
        QByteArray Archive;
        QByteArray Prm;
        QStringList Acquired;
    };
    std::vector<TClient> chosen = {{u"DEMOFOUN"_s, u'N', 1, prExempt, {}, {}, {}},
                                   {u"HARBORMA"_s, u'C', 4, prCorporation, {}, {}, {}}};
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (TClient& c : chosen) {
        const QString client = folder + u'/' + c.Base;
        c.Archive = bytes(client + u"24Z"_s);
        c.Prm = bytes(client + u".prm"_s);
        c.Acquired = DatesAcquired(client + u"24Z"_s, c.Base + u"24D"_s);
        ASSERT_FALSE(c.Acquired.isEmpty()) << c.Base.toStdString();
    }

    // Two clients selected, as Ctrl and a click select the second (a click
    // made with Ctrl would leave the key held for the tests after).
    clients->SelectClient(folder + u"/DEMOFOUN"_s);
    QTreeWidget* list = clients->ClientList();
    QTreeWidgetItem* second = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == folder + u"/HARBORMA"_s)
            second = list->topLevelItem(i);
    ASSERT_NE(second, nullptr);
    second->setSelected(true);
    ASSERT_EQ(clients->SelectedClientFiles().size(), 2);
    ASSERT_TRUE(bumpUp->isEnabled());

    QTemporaryDir copies;
    QString offered;
    clients->AskBumpUpFolder = [&](const QString& suggested) {
        offered = suggested;
        return copies.path();
    };
    bumpUp->trigger();
    EXPECT_FALSE(offered.isEmpty());
    EXPECT_NE(QFileInfo(offered).canonicalFilePath(), QFileInfo(folder).canonicalFilePath())
        << "this year's client folder offered for the copies";
    EXPECT_EQ(Demo.TakeMessages(),
              u"Dates advanced one year, copies in %1:\n\n"
              "Harbor Marine Supply Inc (HARBORMA): dates advanced; with its depreciation\n"
              "Riverside Community Food Bank (DEMOFOUN): dates advanced; with its depreciation"_s.arg(
                  QDir::toNativeSeparators(copies.path())));
    EXPECT_EQ(QDir(copies.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{u"DEMOFOUN.prm"_s, u"DEMOFOUN24Z"_s, u"HARBORMA.prm"_s, u"HARBORMA24Z"_s}));

    for (const TClient& c : chosen) {
        SCOPED_TRACE(c.Base.toStdString());
        const QString copy = copies.filePath(c.Base);
        // Read back as a program reads them.
        QStringList advanced;
        for (const QString& date : c.Acquired)
            advanced << (date.isEmpty() ? date : YearOn(date));
        EXPECT_EQ(DatesAcquired(copy + u"24Z"_s, c.Base + u"24D"_s), advanced);
        EXPECT_FALSE(TClientZipFile(copy + u"24Z"_s).ReadEntry(c.Base + u"24"_s + c.Letter).isEmpty())
            << "the return's own copy";
        TPrmFile prm;
        prm.Load(copy);
        const TPrmFile original = [&] {
            TPrmFile p;
            p.Load(folder + u'/' + c.Base);
            return p;
        }();
        EXPECT_EQ(prm.Name, original.Name);
        EXPECT_EQ(prm.SSNorFEIN, original.SSNorFEIN);
        // The host copied the client's record alone: the due date is there
        // because the return's save wrote into the copy's permanent file.
        EXPECT_EQ(TReturnFacts::Read(copy, c.ReturnID).DueDate,
                  TReturnFacts::Read(folder + u'/' + c.Base, c.ReturnID).DueDate);
        EXPECT_FALSE(TReturnFacts::Read(copy, c.ReturnID).DueDate.isEmpty());
        // Both saves into the copy recorded the version that made them.
        EXPECT_EQ(TDmPrm::GetVersion(prm, c.Program), ProgramVersion());
        EXPECT_EQ(TDmPrm::GetVersion(prm, prDepreciation), ProgramVersion());
        EXPECT_EQ(bytes(folder + u'/' + c.Base + u"24Z"_s), c.Archive) << "this year's archive changed";
        EXPECT_EQ(bytes(folder + u'/' + c.Base + u".prm"_s), c.Prm) << "this year's permanent file changed";
    }
    EXPECT_EQ(TaxApi->GetClFile(), QString()) << "the host kept a copy as its client";
}

// The client's own files go with the copies "Advance Dates One Year..."
// makes: the food bank's and the marina's Forms 3115 and 970 lists, entered
// on their pages, show on the copy's pages; their letters and bills are the
// copy's as they were the client's.
TEST_F(ShellWith990, TheCopiesOfAdvancedDatesHoldTheClientsForm3115And970ListsLettersAndBill)
{
    auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
    ASSERT_NE(clients, nullptr);
    const QString folder = Demo.Bed.ClientFolder();
    struct TClient {
        QString Base;
        int Program;
        QChar Letter;
        QString Change, Goods;  // the rows of its lists
    };
    const TClient chosen[] = {{u"DEMOFOUN"_s, prExempt, u'N', u"Cash to accrual"_s, u"Canned goods"_s},
                              {u"HARBORMA"_s, prCorporation, u'C', u"Inventory at cost"_s, u"Marine hardware"_s}};
    const auto page = [](QObject* TDmFed::TFedFormInfos::*form) -> TFmFedFormList* {
        auto* descriptor = dynamic_cast<TQoformInfo*>(DmFed->FormInfos.*form);
        if (!descriptor)
            return nullptr;
        TaxApi->SetActivePage(descriptor);
        QCoreApplication::processEvents();
        TQoTabSheet* sheet = TaxApi->PageControl()->GetActivePage();
        return sheet ? dynamic_cast<TFmFedFormList*>(sheet->PageForm()) : nullptr;
    };
    const auto firstCells = [](TFmFedFormList* list) {
        QStringList cells;
        for (int row = 0; list && row < list->Grid()->rowCount(); ++row)
            cells << (list->Grid()->item(row, 0) ? list->Grid()->item(row, 0)->text() : QString());
        return cells;
    };
    const auto open = [&](const QString& clientFile) {
        TaxApi->OpenClient(clientFile);
        QCoreApplication::processEvents();
        return TaxApi->OpenClientProgram() != 0;
    };

    // Each client's lists entered on their pages, a letter of its own
    // wording and a bill, saved as the return closes.
    for (const TClient& c : chosen) {
        SCOPED_TRACE(c.Base.toStdString());
        clients->SelectClient(folder + u'/' + c.Base);
        clients->OpenSelected();
        QCoreApplication::processEvents();
        ASSERT_NE(TaxApi->OpenClientProgram(), 0) << Demo.TakeMessages().toStdString();
        for (const auto& [form, text] : {std::pair{&TDmFed::TFedFormInfos::Input3115List, c.Change},
                                         std::pair{&TDmFed::TFedFormInfos::Input970List, c.Goods}}) {
            TFmFedFormList* list = page(form);
            ASSERT_NE(list, nullptr);
            list->AddForm();
            list->Grid()->item(list->Grid()->rowCount() - 1, 0)->setText(text);
        }
        const std::unique_ptr<TTransLtr> letter = TTransLtr::LetterClass(c.Program)();
        letter->Load();
        letter->SetParagraphText(1, u"Our own words for "_s + c.Base);
        letter->Save();
        TFDmBill bill;
        bill.Lines = {{u"Preparation of the return"_s, 125000}};
        bill.Save();
        ASSERT_TRUE(TaxApi->CloseClient());
        QCoreApplication::processEvents();
    }
    Demo.TakeMessages();

    clients->SelectClient(folder + u"/DEMOFOUN"_s);
    QTreeWidget* list = clients->ClientList();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == folder + u"/HARBORMA"_s)
            list->topLevelItem(i)->setSelected(true);
    ASSERT_EQ(clients->SelectedClientFiles().size(), 2);
    QTemporaryDir copies;
    clients->AskBumpUpFolder = [&](const QString&) { return copies.path(); };
    clients->findChild<QAction*>(u"acBumpUp"_s)->trigger();
    ASSERT_TRUE(Demo.TakeMessages().contains(u"(HARBORMA): dates advanced"_s));

    for (const TClient& c : chosen) {
        SCOPED_TRACE(c.Base.toStdString());
        const QString copy = copies.filePath(c.Base);
        const QStringList held = TClientZipFile(copy + u"24Z"_s).EntryNames();
        for (const QString& entry : {c.Base + u"24.Bill"_s, c.Base + u"24"_s + c.Letter + u".Trans.ltr"_s})
            EXPECT_TRUE(held.contains(entry)) << entry.toStdString() << " is not in the copy: "
                                              << held.join(u' ').toStdString();
        ASSERT_TRUE(open(copy)) << Demo.TakeMessages().toStdString();
        EXPECT_EQ(firstCells(page(&TDmFed::TFedFormInfos::Input3115List)), QStringList{c.Change});
        EXPECT_EQ(firstCells(page(&TDmFed::TFedFormInfos::Input970List)), QStringList{c.Goods});
        // The copy's own letter, read from its own archive.
        const std::unique_ptr<TTransLtr> letter = TTransLtr::LetterClass(c.Program)();
        letter->Load();
        EXPECT_EQ(letter->ParagraphText(1), u"Our own words for "_s + c.Base);
        TFDmBill bill;
        bill.Load();
        EXPECT_EQ(bill.Lines, (std::vector<TBillLine>{{u"Preparation of the return"_s, 125000}}));
        ASSERT_TRUE(TaxApi->CloseClient());
        QCoreApplication::processEvents();
    }
}

// The return's save records the version of the program in the client's
// permanent file; Help > Version names it for the client open.
TEST_F(ShellWith990, HelpVersionNamesTheVersionThatLastSavedTheOpenClientsReturn)
{
    TPrmFile prm;
    prm.Load(Demo.ClientFile());
    EXPECT_EQ(TDmPrm::GetVersion(prm, prExempt), ProgramVersion()) << "the first session's save recorded none";

    OpenFromList(Demo.ClientFile());
    Demo.TakeMessages();
    auto* version = Window->mnHelp->findChild<QAction*>(u"mnVersion"_s);
    ASSERT_NE(version, nullptr) << "no Version item in the Help menu";
    version->trigger();
    EXPECT_EQ(Demo.TakeMessages(), u"PARVEN for Tax Year 2024\nVersion %1\n\n"
                                   "Riverside Community Food Bank's return was last saved by version %1."_s.arg(
                                       ProgramVersion()));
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
                                  u"&Version"_s, u"&About PARVEN"_s, u"&Technical Support"_s,
                                  u"PARVEN Programs"_s}));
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
