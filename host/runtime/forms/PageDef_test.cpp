/*
 * Checks a demo page whose controls are built from page data, and the page-as-data builder on its
 * own. The DemoPageTest fixture makes the test application, a message catcher, a calc data module
 * filled with demo data, and the page. TearDown drops them in the reverse order, so the page is
 * gone before the data module and the catcher. Turn replays the host's first showing of a page:
 * PageCreate, SetupCalcLayer, PageTurn with the page as sender, then ShowActive. The PageDefTest
 * cases build small pages with BuildPage on a bare widget and check refused names, hidden,
 * disabled and wide controls, and hiding a whole section.
 */
#include "host/runtime/forms/PageDef.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/DemoPage_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/StdString_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <QApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

class DemoPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        Caught = std::make_unique<TMessageCatcher>();
        Dm = std::make_unique<TDmFixtureNClc>();
        FillDemoData(*Dm);
        Page = std::make_unique<TFmDemoPage>();
    }
    void TearDown() override
    {
        Page.reset();
        Dm.reset();
        Caught.reset();
    }

    // What the host does when it shows the page for the first time.
    void Turn()
    {
        // The calc layer is set up after PageCreate and before PageTurn, because the Recalculate
        // that ends PageTurn shows results through the bound controls.
        Page->PageCreate();
        Page->SetupCalcLayer();
        Page->PageTurn(Page.get());
        ShowActive(Page.get());
    }

    template <class T = QWidget>
    T* Control(const char16_t* name)
    {
        return FindControl<T>(Page.get(), QString::fromUtf16(name));
    }

    std::unique_ptr<TMessageCatcher> Caught;
    std::unique_ptr<TDmFixtureNClc> Dm;
    std::unique_ptr<TFmDemoPage> Page;
};

TEST_F(DemoPageTest, ControlsAreMadeOfTheirKindUnderTheNamesTheDataGives)
{
    struct TCase {
        const char16_t* Name;
        std::function<bool(QWidget*)> IsKind;
    };
    // is takes a typed null pointer only for its type. decltype(typed) is the pointer type that
    // the returned predicate dynamic_casts to, so each case pairs a control name with a class
    // check.
    const auto is = [](auto* typed) { return [](QWidget* w) { return dynamic_cast<decltype(typed)>(w) != nullptr; }; };
    const TCase cases[] = {
        {u"QoCorpName", is((TSEdit*)nullptr)},          {u"edZip", is((TSEdit*)nullptr)},
        {u"cmState", is((TQoStateComboBox*)nullptr)},   {u"cmExempt", is((TQoComboBox*)nullptr)},
        {u"cbGroupY", is((TQoCheckBox*)nullptr)},       {u"QoCheckBox6", is((TQoCheckBox*)nullptr)},
        {u"ls", is((TRkTabbedListBox*)nullptr)},        {u"Grid", is((TQoGrid*)nullptr)},
        {u"sbPrice", is((TSpeedButton*)nullptr)},       {u"lbSales", is((TQoLabel*)nullptr)},
        {u"GenLabel13", is((QLabel*)nullptr)},
    };
    // ASSERT_TRUE stops at the first name that is not found, so the kind check never runs on a
    // null widget.
    for (const TCase& c : cases) {
        QWidget* w = Control(c.Name);
        ASSERT_TRUE(w) << S(QString::fromUtf16(c.Name));
        EXPECT_TRUE(c.IsKind(w)) << S(QString::fromUtf16(c.Name));
    }
    auto* zip = Control<TSEdit>(u"edZip");
    EXPECT_EQ(S(zip->EditMask()), "99999-9999");
    EXPECT_EQ(S(zip->CalcNm()), "DmNClc.ceGenZip");
    auto* box = Control<TQoCheckBox>(u"QoCheckBox8");
    EXPECT_EQ(S(box->CheckedValue), "Country");
    EXPECT_EQ(S(box->RadioGroup), "Domicile");
    EXPECT_TRUE(Control<TQoComboBox>(u"cmExempt")->MapList);
    auto* gain = Control<TSEdit>(u"SEdit9");
    EXPECT_TRUE(gain->IsResult()) << "a display field shows a result";
    EXPECT_EQ(gain->focusPolicy(), Qt::NoFocus) << "a result is no tab stop and takes no click";
    EXPECT_EQ(Page->QoCorpName, Control<TSEdit>(u"QoCorpName")) << "handed to the page's member";
}

TEST_F(DemoPageTest, TurnShowsTheValuesAndRecalculatesWithThePageAsSender)
{
    Turn();
    // Exactly one recalculation is expected: the one that PageTurn raises at its end, with the
    // page as sender.
    EXPECT_EQ(Page->Recalculations, 1);
    EXPECT_EQ(Page->LastSender, Page.get());
    EXPECT_EQ(S(Page->QoCorpName->text()), "Harbor Community Foundation");
    EXPECT_EQ(S(Control<TQoStateComboBox>(u"cmState")->Value()), "ME");
    EXPECT_TRUE(Control<TQoCheckBox>(u"QoCheckBox6")->isChecked());
    EXPECT_TRUE(Page->cbGroupN->isChecked());
    EXPECT_EQ(S(Page->lbSales->text()), "189750");
    // Gain or loss is compared as the plain number string of 189750 - 141100, which is 48650.
    EXPECT_EQ(S(Page->lbGainLoss->text()), QString::number(189750 - 141100).toStdString());
    EXPECT_EQ(Page->ls->count(), 3);
    EXPECT_EQ(Page->Grid->rowCount(), 3);
    // The list shows numbers right-aligned in a fixed width with no grouping ("   -21700"). The
    // grid and the result edit show the same amount with thousands separators ("-21,700").
    EXPECT_EQ(S(Page->ls->GetField(1, 3)), "   -21700");
    EXPECT_EQ(S(Control<TSEdit>(u"SEdit9")->text()), "6,850") << "results of the turn's recalculation are shown";
    EXPECT_EQ(S(Page->Grid->item(1, 5)->text()), "-21,700");
}

TEST_F(DemoPageTest, TabWalksTheFieldsInReadingOrder)
{
    // With group return set to Y before the turn, SEdit4 is enabled and so joins the chain,
    // because Qt gives no focus to a disabled widget.
    Dm->CalcLayer->Element(u"ceGenGroupRet")->SetText(u"Y"_s);  // the group number is open
    Turn();
    const QStringList reading = {
        u"QoCorpName"_s, u"QoSecondName"_s, u"QoAddress"_s,   u"edCity"_s,      u"cmState"_s,     u"edZip"_s,
        u"QoFEIN"_s,     u"edPhone"_s,      u"SEdit2"_s,      u"QoCheckBox3"_s, u"cbFinal"_s,     u"QoCheckBox1"_s,
        u"cmExempt"_s,   u"cmType"_s,       u"SEdit1"_s,      u"SEdit3"_s,      u"QoCheckBox6"_s, u"QoStateComboBox1"_s,
        u"QoCheckBox8"_s, u"edCountry"_s,   u"QoShort"_s,     u"edMethod"_s,    u"cbGroupY"_s,    u"cbGroupN"_s,
        u"SEdit4"_s,     u"SEdit10"_s,      u"edAvgHrs"_s,    u"ls"_s,          u"SEdit10a"_s,    u"SEdit11"_s,
        u"SEdit5"_s,     u"SEdit3a"_s,      u"SEdit4a"_s,     u"Grid"_s,
    };
    // The main window's Enter walks the same chain (focusNextPrevChild).
    Page->QoCorpName->setFocus();
    // walked starts with the field that already has the focus and takes one Tab for each remaining
    // name, so the two lists have the same length and compare in order.
    QStringList walked = {QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < reading.size(); ++i) {
        PressKeyOnFocus(Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, reading);
    // An empty catcher means that no exit check refused an entry along the way.
    EXPECT_TRUE(Caught->Messages.isEmpty()) << S(Caught->Messages.join(u'\n'));

    // Back again with Shift+Tab.
    PressKeyOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    // Grid is last in the chain, so Shift+Tab from it lands on SEdit4a, the name before it.
    EXPECT_EQ(S(QApplication::focusWidget()->objectName()), "SEdit4a");
}

TEST_F(DemoPageTest, ControlsOfOneLineStandOnOneRowBesideTheirLabel)
{
    Turn();
    const auto top = [this](const char16_t* name) {
        QWidget* w = Control(name);
        // The y of the control's vertical centre in page coordinates lets controls of different
        // heights on one row compare within a pixel.
        return w->mapTo(Page.get(), QPoint(0, w->height() / 2)).y();
    };
    const auto left = [this](const char16_t* name) { return Control(name)->mapTo(Page.get(), QPoint()).x(); };
    // Centres of one row, give or take the pixel of an odd height.
    EXPECT_NEAR(top(u"cbGroupY"), top(u"cbGroupN"), 1);
    EXPECT_LT(left(u"cbGroupY"), left(u"cbGroupN"));
    EXPECT_NEAR(top(u"SEdit11"), top(u"sbPrice"), 1) << "the amount and its detail button";
    EXPECT_LT(left(u"SEdit11"), left(u"sbPrice"));
    EXPECT_NEAR(top(u"edCity"), top(u"edZip"), 1);
    EXPECT_LT(top(u"QoCorpName"), top(u"QoFEIN"));
    EXPECT_EQ(left(u"QoCorpName"), left(u"QoFEIN")) << "fields line up under each other";
    EXPECT_LT(left(u"GenLabel13"), left(u"SEdit4"));
    // The label is the buddy of SEdit4, so the label's mnemonic moves the focus to the edit.
    EXPECT_EQ(Control<QLabel>(u"GenLabel13")->buddy(), Page->SEdit4);
    EXPECT_GT(Control(u"Grid")->width(), Control(u"SEdit11")->width()) << "a table takes the page's width";
}

TEST_F(DemoPageTest, HandlersFromTheDataAnswerTheirControls)
{
    Turn();
    // Here the turn runs without group return set, so the group number and its label both start
    // disabled. Clicking cbGroupY enables the two together.
    EXPECT_FALSE(Page->SEdit4->isEnabled()) << "no group return: no group number";
    EXPECT_FALSE(Page->GenLabel13->isEnabled());
    Page->cbGroupY->click();
    EXPECT_TRUE(Page->SEdit4->isEnabled());
    EXPECT_TRUE(Page->GenLabel13->isEnabled());

    // The FEIN check tells the preparer and keeps him there.
    Page->QoFEIN->setFocus();
    Page->QoFEIN->selectAll();
    // selectAll before typing makes the typed text replace the whole field. "0104" then fails the
    // check when Tab tries to leave.
    TypeText(Page->QoFEIN, u"0104"_s);
    PressKeyOnFocus(Qt::Key_Tab);
    EXPECT_EQ(Caught->Take(), QStringList{u"Invalid EIN - Try again"_s});
    EXPECT_EQ(QApplication::focusWidget(), Page->QoFEIN);
    // The data keeps its earlier value, because the refused entry is never committed.
    EXPECT_EQ(S(Dm->ceGenEIN->Text()), "01-0456789");

    // The detail button does what F11 does.
    const int before = Page->Details;
    Control<TSpeedButton>(u"sbPrice")->click();
    EXPECT_EQ(Page->Details, before + 1);
}

TEST_F(DemoPageTest, ListChoosesTheRowItsFieldsShowAndEntriesRecalculate)
{
    Turn();
    auto* desc = Control<TSEdit>(u"SEdit10a");
    EXPECT_EQ(S(desc->text()), "100 sh Casco Bay Utilities");
    Page->ls->setFocus();
    // Two Down presses from the first row make row 2 current in the schedule. The bound
    // description field and the grid follow that row.
    PressKey(Page->ls, Qt::Key_Down);
    PressKey(Page->ls, Qt::Key_Down);
    EXPECT_EQ(Dm->soAssetSales->Current(), 2);
    EXPECT_EQ(S(desc->text()), "Parcel 14 Back Cove Rd");
    EXPECT_EQ(Page->Grid->currentRow(), 2);

    Page->SEdit11->setFocus();
    Page->SEdit11->selectAll();
    // The Tab commits the entry without its grouping and recalculates with the edit as sender. The
    // new gain then reaches the result edit, the list field and the grid cell.
    TypeText(Page->SEdit11, u"170,000"_s);
    PressKeyOnFocus(Qt::Key_Tab);
    EXPECT_EQ(S(Dm->soAssetSales->GetSchItem(2, u"Price")->Text()), "170000");
    EXPECT_EQ(Page->LastSender, Page->SEdit11);
    EXPECT_EQ(S(Dm->soAssetSales->GetSchItem(2, u"Gain")->Text()), "71500");
    EXPECT_EQ(S(Control<TSEdit>(u"SEdit9")->text()), "71,500");
    EXPECT_EQ(S(Page->ls->GetField(2, 1)), "   170000");
    EXPECT_EQ(S(Page->Grid->item(2, 5)->text()), "71,500");

    // The grid chooses the row as well.
    Page->Grid->setCurrentCell(1, 0);
    EXPECT_EQ(S(desc->text()), "Delivery van");
    EXPECT_EQ(Page->ls->currentRow(), 1);
}

TEST_F(DemoPageTest, JumpToAControlByNameScrollsItIntoView)
{
    TQoPageFormControl control;
    TQoformInfo descriptor;
    descriptor.Description = u"General"_s;
    Page->PageCreate();
    // After release, TearDown's reset finds Page empty and does not delete the page a second time.
    TFmDemoPage* page = Page.release();  // the page control takes the page
    TQoTabSheet* sheet = control.AddPage(&descriptor, page, false);
    // A height of 200 leaves SEdit5 below the visible area, so focusing it can only succeed by
    // scrolling the sheet.
    control.resize(500, 200);
    page->SetupCalcLayer();
    page->PageTurn(page);
    ShowActive(&control);
    EXPECT_EQ(sheet->verticalScrollBar()->value(), 0);
    // The lookup ignores case: "sedit5" finds SEdit5.
    EXPECT_TRUE(page->SetFocusControl(u"sedit5"_s));
    EXPECT_EQ(S(QApplication::focusWidget()->objectName()), "SEdit5");
    EXPECT_GT(sheet->verticalScrollBar()->value(), 0);
}

TEST_F(DemoPageTest, ZoomGrowsTheFieldsWithTheFont)
{
    TQoPanel panel;
    const int before = Page->QoCorpName->sizeHint().width();
    // The panel takes the page, so Page lets go of it here as well.
    TFmDemoPage* page = Page.release();
    panel.SetPage(page);
    panel.DoZoom(200);
    const int after = page->QoCorpName->sizeHint().width();
    // At a zoom of 200 the width must grow by more than half; for example, a width of 100 must
    // become more than 150.
    EXPECT_GT(after, before * 3 / 2) << before << " -> " << after;
}

// ------------------------------------------------------------- pages as data

TEST(PageDefTest, NameGivenTwiceIsRefusedAndNothingIsLeftHalfMade)
{
    TestApplication();
    QWidget form;
    // A child made before the build must still be the only child after the build fails.
    auto* own = new QWidget(&form);  // made by the page itself before
    // The two names differ only in case and so count as the same name, which makes the second row
    // fail.
    const TPageDef def = Page(u"Bad"_s, {Section(u""_s, {
        Row(u"One:"_s, {Edit(u"SEdit1"_s)}),
        Row(u"Two:"_s, {Edit(u"sedit1"_s)}),
    })});
    try {
        BuildPage(&form, def);
        ADD_FAILURE() << "built";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"sedit1"_s)) << S(e.Message());
    }
    // No layout and only the earlier child remain, so the failed build left nothing behind.
    EXPECT_EQ(form.layout(), nullptr);
    EXPECT_EQ(form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly), QList<QWidget*>{own});
}

TEST(PageDefTest, MemberOfAnotherClassIsRefused)
{
    TestApplication();
    QWidget form;
    TSEdit* edit = nullptr;
    // To binds a check box to a TSEdit member. The type mismatch throws, and the member stays
    // null.
    const TPageDef def = Page({}, {Section({}, {Row({Check(u"cbYes"_s, {}, u"Yes"_s).To(&edit)})})});
    EXPECT_THROW(BuildPage(&form, def), Exception);
    EXPECT_EQ(edit, nullptr);
}

TEST(PageDefTest, HiddenDisabledAndWideControls)
{
    TestApplication();
    QWidget form;
    // The doubled ampersand in the title reaches the title label's text as &amp;.
    BuildPage(&form, Page(u"Form 990 && Schedules"_s, {Section(u"Part I"_s, {
        Row(u"Foreign address:"_s, {Speed(u"sbForeign"_s, u"Foreign"_s).Hidden()}),
        Row(u"Indicator:"_s, {Edit(u"SEdit7"_s).Length(8).Disabled()}),
        Note(u"PARVEN Note: this page pertains to Form 990 only."_s, u"lbNote"_s),
    }).Named(u"lbPart1"_s)}));
    ShowActive(&form);
    EXPECT_FALSE(FindControl<QWidget>(&form, u"sbForeign"_s)->isVisible());
    EXPECT_FALSE(FindControl<QWidget>(&form, u"SEdit7"_s)->isEnabled());
    // Length(8) sets the edit's maxLength.
    EXPECT_EQ(FindControl<TSEdit>(&form, u"SEdit7"_s)->maxLength(), 8);
    auto* note = FindControl<QLabel>(&form, u"lbNote"_s);
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->wordWrap());
    EXPECT_TRUE(FindControl<QLabel>(&form, u"lbPart1"_s)->text().contains(u"Part I"_s));
    EXPECT_TRUE(FindControl<QLabel>(&form, u"lbPageTitle"_s)->text().contains(u"Form 990 &amp; Schedules"_s));
    // The form already has a layout, so a second build on it throws.
    EXPECT_THROW(BuildPage(&form, Page({}, {})), Exception) << "a page is laid out once";
}

// A section hidden takes its title and every row under it, labels and
// controls of one line together, and leaves the sections around it alone.
TEST(PageDefTest, ASectionShowsAndHidesWhole)
{
    TestApplication();
    QWidget form;
    BuildPage(&form, Page(u"Form"_s, {
        Section(u"Part I"_s, {Row(u"Line 1:"_s, {Edit(u"SEdit1"_s)})}).Named(u"lbPart1"_s),
        Section(u"Part II"_s, {
            Row(u"Line 2:"_s, {Edit(u"SEdit2"_s), Edit(u"SEdit3"_s)}).Named(u"lbLine2"_s),
            Note(u"A note across the page."_s, u"lbNote"_s),
        }).Named(u"lbPart2"_s),
        Section(u"Part III"_s, {Row(u"Line 4:"_s, {Edit(u"SEdit4"_s)})}).Named(u"lbPart3"_s),
    }));
    const auto hidden = [&form](const char16_t* name) {
        return FindControl<QWidget>(&form, QString::fromUtf16(name))->isHidden();
    };
    // These are the title, a row label, the row's two edits and the note of Part II, all of which
    // must hide together.
    const char16_t* partTwo[] = {u"lbPart2", u"lbLine2", u"SEdit2", u"SEdit3", u"lbNote"};
    ShowSection(&form, u"lbPart2"_s, false);
    for (const char16_t* name : partTwo)
        EXPECT_TRUE(hidden(name)) << QString::fromUtf16(name).toStdString();
    for (const char16_t* name : {u"lbPart1", u"SEdit1", u"lbPart3", u"SEdit4"})
        EXPECT_FALSE(hidden(name)) << QString::fromUtf16(name).toStdString();
    ShowSection(&form, u"lbPart2"_s, true);
    for (const char16_t* name : partTwo)
        EXPECT_FALSE(hidden(name)) << QString::fromUtf16(name).toStdString();
    // An unknown section name is ignored: nothing throws and the other parts keep their state.
    ShowSection(&form, u"lbNoSuchPart"_s, false);
    EXPECT_FALSE(hidden(u"SEdit1"));
}

}  // namespace
