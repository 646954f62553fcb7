// A preparer's day in the real main window: the demo food bank opened from
// the client list, every page of its 990 walked with the page keys, a revenue
// line changed and followed to Part I and Part XI, saved, found again the
// next day, and the same client walked as a 990-EZ.
#include "modules/exempt/module/Demo990Client_fixture.h"

#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "shell/mainform.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class Walk990 : public ::testing::Test {
protected:
    void SetUp() override
    {
        Demo.FirstSession();
        StartWindow();
    }

    void StartWindow()
    {
        Window = std::make_unique<TfmParven>(u'N');
        Window->resize(1180, 760);
        ShowActive(Window.get());
    }

    void OpenFromList()
    {
        auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
        ASSERT_NE(clients, nullptr);
        clients->SelectClient(Demo.ClientFile());
        clients->OpenSelected();
        QApplication::processEvents();
        ASSERT_TRUE(TaxApi->GetPack(prExempt)->ClientOpen()) << Demo.TakeMessages().toStdString();
        // The windows the opening showed (the progress of the load) are gone:
        // the main window is the active one again.
        ShowActive(Window.get());
    }

    static TPageForm* Shown()
    {
        TQoTabSheet* sheet = TaxApi->PageControl() ? TaxApi->PageControl()->GetActivePage() : nullptr;
        return sheet ? sheet->PageForm() : nullptr;
    }

    // A key goes to the focused control, or to the window when none has the
    // focus, as the keyboard sends it.
    void PressPageKey(int key)
    {
        QWidget* focused = QApplication::focusWidget();
        PressKey(focused ? focused : Window.get(), key);
        QApplication::processEvents();
    }

    static QString ActivePageName() { return TaxApi->ActivePage() ? TaxApi->ActivePage()->objectName() : QString(); }

    // Walks the side list's pages from the first with F10, as the keyboard
    // sends it; every page the module draws itself is its own, not the
    // host's plain page. Answers the pages met.
    QStringList WalkWithPageKeys(const QStringList& ownPages)
    {
        TfmSide* side = Demo.Return().SideList();
        QListWidget* list = side->List();
        Q_EMIT list->itemClicked(list->item(0));
        QApplication::processEvents();
        QStringList met;
        for (int row = 0; row < list->count(); ++row) {
            const QString name = ActivePageName();
            met << name;
            EXPECT_EQ(side->SelectedIndex(), row) << name.toStdString();
            TPageForm* page = Shown();
            EXPECT_NE(page, nullptr) << name.toStdString();
            if (page && ownPages.contains(name)) {
                EXPECT_EQ(page->findChild<QLabel*>(u"lbMissing"_s), nullptr) << name.toStdString();
                EXPECT_EQ(page->objectName().toLower(), TaxApi->ActivePage()->GetFormClass().toLower())
                    << name.toStdString();
            }
            PressPageKey(Qt::Key_F10);
            EXPECT_EQ(Demo.TakeMessages(), QString()) << name.toStdString();
            if (ActivePageName() == name && row + 1 < list->count()) {
                ADD_FAILURE() << "F10 did not leave " << name.toStdString() << ", focus on "
                              << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                              : std::string("nothing"));
                break;
            }
        }
        return met;
    }

    template <class T>
    T* Control(const QString& name)
    {
        T* control = FindControl<T>(Shown(), name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    qint64 ShownAmount(const QString& name)
    {
        const TSEdit* edit = Control<TSEdit>(name);
        return edit ? edit->text().remove(u',').toLongLong() : -1;
    }

    void TurnTo(TQoformInfo* page)
    {
        Demo.Return().SetActivePage(page);
        QApplication::processEvents();
    }

    QAction* MergedItem(const QString& name)
    {
        for (QAction* top : Window->xMainMenu1->actions())
            if (top->menu())
                for (QAction* item : top->menu()->actions())
                    if (item->objectName() == name)
                        return item;
        return nullptr;
    }

    TDemo990Client Demo{TDemo990Client::ShellControls};
    std::unique_ptr<TfmParven> Window;
};

TEST_F(Walk990, EveryPageIsWalkedARevenueLineFollowsToPartsIAndXIAndIsFoundTheNextDay)
{
    OpenFromList();
    TNDescriptors& forms = Demo.Forms();

    // Every page of the 990 in the order of the forms menu.
    const QStringList own = {u"DemoType"_s,    u"GenInfo"_s,     u"InputPart1"_s,    u"InputPart3"_s,
                             u"InputPart4"_s,  u"InputPart5"_s,  u"InputPart6"_s,    u"InputPart7"_s,
                             u"InputPart8"_s,  u"InputPart9"_s,  u"InputBalSheet"_s, u"InputPart11"_s,
                             u"InputPart12"_s,  u"Input8868"_s};
    const QStringList met = WalkWithPageKeys(own);
    for (const QString& page : own)
        EXPECT_TRUE(met.contains(page)) << page.toStdString();
    EXPECT_EQ(met.size(), int(Demo.Return().InputForms().size()));
    // F9 goes back one page.
    PressPageKey(Qt::Key_F9);
    EXPECT_EQ(ActivePageName(), met.at(met.size() - 2));

    // Part VIII, line 1f: 12,500 more of all other contributions.
    TurnTo(forms.InputPart1);
    const qint64 contributions = ShownAmount(u"SEdit8"_s), revenue = ShownAmount(u"SEdit16"_s);
    TurnTo(forms.InputPart11);
    const qint64 gap = ShownAmount(u"SEdit8"_s), reconciled = ShownAmount(u"SEdit6"_s);
    TurnTo(forms.InputPart8);
    const qint64 other = DmNClc->cecntOther->AsAmount() + 12500;
    TSEdit* line1f = Control<TSEdit>(u"SEdit9"_s);
    ASSERT_NE(line1f, nullptr);
    line1f->setFocus();
    line1f->selectAll();
    TypeText(line1f, QString::number(other));
    PressKeyOnFocus(Qt::Key_Return);
    EXPECT_EQ(DmNClc->cecntOther->AsAmount(), other);

    TurnTo(forms.InputPart1);
    EXPECT_EQ(ShownAmount(u"SEdit8"_s), contributions + 12500) << "Part I, line 8";
    EXPECT_EQ(ShownAmount(u"SEdit16"_s), revenue + 12500) << "Part I, line 12";
    TurnTo(forms.InputPart11);
    EXPECT_EQ(ShownAmount(u"SEdit6"_s), reconciled + 12500) << "Part XI, line 10";
    EXPECT_EQ(ShownAmount(u"SEdit8"_s), gap - 12500) << "Part XI against Part X";

    // Saved, closed, and found the next day on the page it was left on.
    QAction* save = MergedItem(u"mnSave"_s);
    ASSERT_NE(save, nullptr);
    save->trigger();
    ASSERT_TRUE(TaxApi->CloseClient());
    Window.reset();
    Demo.Restart(TDemo990Client::KeepLastPage);
    StartWindow();
    OpenFromList();
    EXPECT_EQ(ActivePageName(), u"InputPart11"_s);
    EXPECT_EQ(DmNClc->cecntOther->AsAmount(), other);
    TurnTo(Demo.Forms().InputPart8);
    EXPECT_EQ(ShownAmount(u"SEdit9"_s), other);
    ASSERT_TRUE(TaxApi->CloseClient());
}

TEST_F(Walk990, TheSameClientAsA990EZIsWalkedPageByPage)
{
    OpenFromList();
    TurnTo(Demo.Forms().DemoType);
    // The preparer ticks "File 990-EZ" on the return-type page.
    TQoCheckBox* shortForm = Control<TQoCheckBox>(u"QoCheckBox1"_s);
    ASSERT_NE(shortForm, nullptr);
    if (!shortForm->isChecked())
        shortForm->click();
    QApplication::processEvents();
    ASSERT_TRUE(DmNClc->ceFile990EZ->AsBoolean());
    Demo.Return().RedoFormsMenu();

    const QStringList own = {u"DemoType"_s, u"GenInfoZ"_s, u"InputZ1"_s,
                             u"InputZ2"_s,  u"InputZ3"_s,  u"InputZ4"_s, u"Input8868"_s};
    const QStringList met = WalkWithPageKeys(own);
    for (const QString& page : own)
        EXPECT_TRUE(met.contains(page)) << page.toStdString();
    EXPECT_FALSE(met.contains(u"InputPart8"_s)) << "the 990's own pages are out of the forms menu";
}

}  // namespace
