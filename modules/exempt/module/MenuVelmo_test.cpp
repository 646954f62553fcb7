#include "modules/exempt/module/MenuVelmo.h"

#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QToolButton>

using namespace Qt::StringLiterals;

static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// The merged item of the host's main menu by its object name.
QAction* MergedItem(QMenuBar* mainMenu, const QString& name)
{
    for (QAction* top : mainMenu->actions())
        if (QMenu* menu = top->menu())
            for (QAction* item : menu->actions())
                if (item->objectName() == name)
                    return item;
    return nullptr;
}

class ModuleMenu : public ::testing::Test {
protected:
    TDemo990Client Demo;
};

TEST_F(ModuleMenu, IsMergedIntoTheMainMenuWhileTheClientIsOpen)
{
    ASSERT_TRUE(Demo.Open());
    QAction* file = nullptr;
    for (QAction* top : Demo.MainMenu()->actions())
        if (top->text() == u"&File")
            file = top;
    ASSERT_NE(file, nullptr);
    QStringList captions;
    for (QAction* item : file->menu()->actions())
        if (!item->isSeparator())
            captions << item->text();
    EXPECT_EQ(captions, (QStringList{u"&Save"_s, u"P&rint Preview"_s, u"&Print Return"_s, u"Print &Forms"_s,
                                     u"Print Any Form"_s, u"View as PDF"_s, u"EMail to client"_s,
                                     u"Quit Without Saving"_s, u"&Exit"_s}));
    EXPECT_EQ(MergedItem(Demo.MainMenu(), u"mnExit"_s)->property("HelpContext").toInt(), 20020);
    EXPECT_EQ(file->property("HelpContext").toInt(), 51);

    // The 990-T rebuilds the forms menu: the menu is merged once, not twice.
    Demo.Return().Toggle990TClick(true);
    int files = 0;
    for (QAction* top : Demo.MainMenu()->actions())
        files += top->text() == u"&File" ? 1 : 0;
    EXPECT_EQ(files, 1);

    ASSERT_TRUE(Demo.Close());
    EXPECT_EQ(MergedItem(Demo.MainMenu(), u"mnSave"_s), nullptr);
}

TEST_F(ModuleMenu, SaveAndExitWorkThroughTheMergedItems)
{
    ASSERT_TRUE(Demo.Open());
    DmNClc->ceGenWebSite->SetText(u"www.rcfb.example"_s);
    MergedItem(Demo.MainMenu(), u"mnSave"_s)->trigger();
    EXPECT_FALSE(DmNClc->df990->Modified());
    EXPECT_EQ(Demo.TakeMessages(), QString());

    MergedItem(Demo.MainMenu(), u"mnExit"_s)->trigger();
    EXPECT_FALSE(Demo.Api().GetPack(prExempt)->ClientOpen());
    EXPECT_EQ(Demo.Api().ActivePackage(), Demo.Api().GetPack(Demo.Api().ManagerProgram()));
    Demo.ReadBack();
    EXPECT_EQ(DmNClc->ceGenWebSite->Text(), u"www.rcfb.example"_s);
}

TEST_F(ModuleMenu, PrintsOnlyOnceTheReturnsPrintPagesAreThere)
{
    ASSERT_TRUE(Demo.Open());
    const auto enabled = [this](bool expected) {
        for (const QString& name : {u"mnPrintReturn"_s, u"mnPrintForms"_s, u"PrintAnyForm1"_s, u"mnViewAsPDF"_s})
            EXPECT_EQ(MergedItem(Demo.MainMenu(), name)->isEnabled(), expected) << name.toStdString();
        EXPECT_EQ(Demo.Api().GetTool(u"BM_PRINT"_s)->isEnabled(), expected);
        EXPECT_TRUE(MergedItem(Demo.MainMenu(), u"mnSave"_s)->isEnabled());
    };
    enabled(true);

    // The 990-T's first page is not there yet: its return does not print.
    Demo.Api().SetReturnYear(2022);
    Demo.Return().Toggle990TClick(true);
    if (ClassRegistered(u"TFmNzTPage1_20"_s))
        GTEST_SKIP() << "the 990-T prints already";
    enabled(false);
    RegisterClass(u"TFmNzTPage1_20"_s, [](QWidget*) -> QWidget* { return nullptr; });
    const auto unregister = qScopeGuard([] { UnRegisterClass(u"TFmNzTPage1_20"_s); });
    Demo.Return().Toggle990TClick(false);
    Demo.Return().Toggle990TClick(true);
    enabled(true);
}

TEST_F(ModuleMenu, NamesTheReturnAndWarnsWhenItDoesNotBalance)
{
    ASSERT_TRUE(Demo.Open());
    EXPECT_EQ(TFmMenuVelmo::ShortName(), u"990"_s);
    DmNClc->ceFile990EZ->SetText(u"Y"_s);
    EXPECT_EQ(TFmMenuVelmo::ShortName(), u"990-EZ"_s);
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    EXPECT_EQ(TFmMenuVelmo::ShortName(), u"990-T"_s);
    DmNClc->cePgZ1Needed->SetText(u"125"_s);
    EXPECT_FALSE(FmMenu()->ShowOutOfBalanceMessage()) << "a 990-T's balance is not tested";

    QStringList shown;
    int answer = mrCancel;
    const TMessageHandler previous = SetMessageHandler([&](const TMessageRequest& request) {
        shown << request.Text;
        return answer;
    });
    const auto restore = qScopeGuard([previous] { SetMessageHandler(previous); });
    DmNClc->ceGenReturnType->SetText(u"990"_s);
    EXPECT_TRUE(FmMenu()->ShowOutOfBalanceMessage()) << "the preparer cancelled";
    EXPECT_EQ(shown, QStringList{u"Out of balance condition exists in\r- Page 1, lines 21 and 27 (125 dollars)\r"_s});
    answer = mrOk;
    EXPECT_FALSE(FmMenu()->ShowOutOfBalanceMessage()) << "the preparer went on";
    DmNClc->cePgZ1Needed->SetText(u"0"_s);
    shown.clear();
    EXPECT_FALSE(FmMenu()->ShowOutOfBalanceMessage());
    EXPECT_TRUE(shown.isEmpty());
}

}  // namespace
