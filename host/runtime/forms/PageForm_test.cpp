/*
 * Checks the page form's event order, leaving a page while an entry is pending, and lookup by name
 * in the class registry. TEventPage records each event it receives as text in Events. Its Name
 * edit is bound to the data module's ceGenName, and a second edit with no calc name gives the
 * focus somewhere to move. Its PageTurn logs what Name shows and then calls the base, so the log
 * shows whether the data reached Name before Recalculate ran. The fixture fills ceGenName before
 * each test, and the registry tests register and unregister their own class names.
 */
#include "host/runtime/forms/PageForm.h"

#include "host/runtime/calc/TestModules_fixture.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/StdString_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <QApplication>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A page that writes down its events as the host raises them.
class TEventPage : public TPageForm {
public:
    explicit TEventPage(QString name = u"page"_s) : FName(std::move(name))
    {
        setObjectName(FName);
        // The layout is parented to the page, so layout() returns it for the addWidget calls
        // below.
        new QVBoxLayout(this);
        Name = new TSEdit(this);
        Name->setObjectName(u"QoCorpName"_s);
        Name->SetCalcNm(u"DmNClc.ceGenName"_s);
        layout()->addWidget(Name);
        Other = new TSEdit(this);
        Other->setObjectName(u"edOther"_s);
        layout()->addWidget(Other);
    }
    void PageCreate() override { Events << u"PageCreate"_s; }
    void PageTurn(QObject* sender) override
    {
        Events << u"PageTurn:"_s + sender->objectName() + u" shows "_s + Name->text();
        // The base call comes last and raises Recalculate, which the override below logs instead
        // of computing.
        TPageForm::PageTurn(sender);
    }
    // Only the sender's name is recorded, so the tests can see who raised the recalculation.
    void Recalculate(QObject* sender) override { Events << u"Recalculate:"_s + sender->objectName(); }

    QStringList Events;
    TSEdit* Name = nullptr;
    TSEdit* Other = nullptr;

private:
    QString FName;
};

class PageFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        Caught = std::make_unique<TMessageCatcher>();
        Dm = std::make_unique<TDmFixtureNClc>();
        Dm->ceGenName->SetText(u"Harbor Community Foundation"_s);
    }
    void TearDown() override
    {
        Dm.reset();
        Caught.reset();
    }
    std::unique_ptr<TMessageCatcher> Caught;
    std::unique_ptr<TDmFixtureNClc> Dm;
};

TEST_F(PageFormTest, TurnRaisesRecalculateLastWithThePageAsSenderThenEntriesWithTheControl)
{
    TEventPage page;
    // The host's order: created once, then at every turn the layer first.
    page.PageCreate();
    // The calc layer is set up before the turn, so the PageTurn entry already shows the data's
    // name.
    page.SetupCalcLayer();
    page.PageTurn(&page);
    EXPECT_EQ(page.Events, (QStringList{u"PageCreate"_s, u"PageTurn:page shows Harbor Community Foundation"_s,
                                        u"Recalculate:page"_s}));

    page.Events.clear();
    ShowActive(&page);
    page.Name->setFocus();
    page.Name->selectAll();
    TypeText(page.Name, u"Harbor Trust"_s);
    // Moving the focus commits the typed entry, which raises one Recalculate with the edit as
    // sender.
    page.Other->setFocus();
    EXPECT_EQ(page.Events, QStringList{u"Recalculate:QoCorpName"_s});
}

TEST_F(PageFormTest, LeavingCommitsTheEntryBeingTypedOrRefusesWithItsCheck)
{
    TEventPage page;
    page.SetupCalcLayer();
    ShowActive(&page);
    page.Name->setFocus();
    page.Name->selectAll();
    TypeText(page.Name, u"Harbor Trust"_s);
    // The host leaves the page from the menu: the focus never moved.
    page.MakeExit();
    EXPECT_EQ(S(Dm->ceGenName->Text()), "Harbor Trust");
    EXPECT_EQ(page.Events, QStringList{u"Recalculate:QoCorpName"_s});

    // The exit check throws on an empty name, and MakeExit passes the refusal on to its caller.
    page.Name->OnExit = [](TSEdit* e) {
        if (e->text().isEmpty())
            throw EInvalidEntry(u"The organization's name is required"_s);
    };
    page.Name->selectAll();
    // Backspace over the selection empties the field.
    PressKey(page.Name, Qt::Key_Backspace);
    try {
        page.MakeExit();
        ADD_FAILURE() << "the page was left with a refused entry";
    } catch (const EInvalidEntry& e) {
        EXPECT_EQ(S(e.Message()), "The organization's name is required");
    }
    // The refused entry is never committed, so the data keeps the last accepted name and the focus
    // stays on the edit.
    EXPECT_EQ(S(Dm->ceGenName->Text()), "Harbor Trust");
    EXPECT_EQ(QApplication::focusWidget(), page.Name);
}

TEST_F(PageFormTest, ClassesAreFoundWithoutRegardToCase)
{
    RegisterClass(u"TFm990Gen_08"_s, [](QWidget*) -> QWidget* { return new TEventPage(u"gen"_s); });
    // All three spellings must find the same factory.
    for (const char16_t* name : {u"TFm990Gen_08", u"tfm990gen_08", u"TFM990GEN_08"}) {
        const TClassFactory factory = FindClass(QString::fromUtf16(name));
        ASSERT_TRUE(factory) << S(QString::fromUtf16(name));
        std::unique_ptr<QWidget> page(factory(nullptr));
        EXPECT_EQ(S(page->objectName()), "gen");
    }
    // The registry keeps the name as it was spelled when registered.
    EXPECT_TRUE(RegisteredClasses().contains(u"TFm990Gen_08"_s)) << "kept as registered";
    // Unregistering ignores case as well.
    UnRegisterClass(u"tfm990GEN_08"_s);
    EXPECT_FALSE(ClassRegistered(u"TFm990Gen_08"_s));
}

TEST_F(PageFormTest, DescriptorPicksThePageVersionByReturnYear)
{
    RegisterClass(u"TFm990BalSheet_19"_s, [](QWidget*) -> QWidget* { return new TEventPage(u"layout 2019"_s); });
    RegisterClass(u"TFm990BalSheet_22"_s, [](QWidget*) -> QWidget* { return new TEventPage(u"layout 2022"_s); });
    int returnYear = 0;
    TQoformInfo descriptor;
    descriptor.PageForm = u"TFm990BalSheet_19"_s;
    // The event answers names in a different case from the registered ones, so the lookup relies
    // on ignoring case. 2021 is below 2022 and gets the 2019 layout; 2024 gets the 2022 layout.
    descriptor.OnGetClassName = [&returnYear](TQoformInfo*) {
        return returnYear >= 2022 ? u"tfm990balsheet_22"_s : u"Tfm990BalSheet_19"_s;
    };
    struct TCase {
        int Year;
        const char* Layout;
    };
    for (const TCase& c : {TCase{2019, "layout 2019"}, TCase{2021, "layout 2019"}, TCase{2022, "layout 2022"},
                           TCase{2024, "layout 2022"}}) {
        returnYear = c.Year;
        const TClassFactory factory = FindClass(descriptor.GetFormClass());
        ASSERT_TRUE(factory) << c.Year;
        std::unique_ptr<QWidget> page(factory(nullptr));
        EXPECT_EQ(S(page->objectName()), c.Layout) << c.Year;
    }
    // An event that names nothing leaves the descriptor's own class.
    descriptor.OnGetClassName = [](TQoformInfo*) { return QString(); };
    EXPECT_EQ(S(descriptor.GetFormClass()), "TFm990BalSheet_19");
    UnRegisterClass(u"TFm990BalSheet_19"_s);
    UnRegisterClass(u"TFm990BalSheet_22"_s);
}

}  // namespace
