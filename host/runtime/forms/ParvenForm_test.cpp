/*
 * Tests of TFormBinding driven through forms built from TSEdit controls, some bound by calc path
 * to elements of a fixture calculation layer. Each test sets the layer up, then types, exits,
 * presses keys or jumps focus, and checks what the elements hold and what the controls show.
 * Recalculations are checked through the senders the test form records. The cases cover focus by
 * name, nested forms, releasing and re-binding, a path set late, a path that names nothing, an
 * entry made inside a recalculation, and Enter.
 */
#include "host/runtime/forms/ParvenForm.h"

#include "host/runtime/calc/TestModules_fixture.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/StdString_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"

#include <QApplication>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class FormBindingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        Caught = std::make_unique<TMessageCatcher>();
        Dm = std::make_unique<TDmFixtureNClc>();
        Form = std::make_unique<TRecordingForm>();
        // The layout belongs to the form; AddEdit adds edits to it only when the parent has one,
        // so edits stack in the order they are created.
        new QVBoxLayout(Form.get());
    }
    void TearDown() override
    {
        // Torn down in reverse: the form and its bound controls go before the fixture whose
        // elements they hold, and the catcher goes last.
        Form.reset();
        Dm.reset();
        Caught.reset();
    }

    // A path given here only names the element; it binds at SetupCalcLayer, or at once when the
    // layer is already up (see CalcPathSetAfterTheLayerIsUpBindsAtOnce).
    TSEdit* AddEdit(QWidget* parent, const QString& name, const QString& path = {})
    {
        auto* edit = new TSEdit(parent);
        edit->setObjectName(name);
        if (!path.isEmpty())
            edit->SetCalcNm(path);
        if (parent->layout())
            parent->layout()->addWidget(edit);
        return edit;
    }
    // Looks an element up by its bare name in the fixture's layer, without the module part that
    // the calc paths carry.
    ICalcElement* Element(const char16_t* name) { return Dm->CalcLayer->Element(QStringView(name)); }

    std::unique_ptr<TMessageCatcher> Caught;
    std::unique_ptr<TDmFixtureNClc> Dm;
    std::unique_ptr<TRecordingForm> Form;
};

// A disabled edit and a NoFocus edit refuse the jump; the result edit accepts it. So do names
// differing only in case, while an unknown name and an empty one fail.
TEST_F(FormBindingTest, FocusesAControlByNameWithoutRegardToCase)
{
    AddEdit(Form.get(), u"QoFEIN"_s);
    AddEdit(Form.get(), u"edZip"_s)->setEnabled(false);
    AddEdit(Form.get(), u"edCity"_s);
    // A result is out of the keyboard's way, but a jump that names it lands on it.
    AddEdit(Form.get(), u"edTotal"_s)->SetResult(true);
    AddEdit(Form.get(), u"edLocked"_s)->setFocusPolicy(Qt::NoFocus);
    ShowActive(Form.get());
    struct TCase {
        const char16_t* Name;
        bool Focused;
    };
    const TCase cases[] = {{u"QoFEIN", true}, {u"qofein", true}, {u"QOFEIN", true}, {u"EDCITY", true},
                           {u"edTotal", true}, {u"edZip", false},  {u"edLocked", false}, {u"nosuch", false},
                           {u"", false}};
    for (const TCase& c : cases) {
        const QString name = QString::fromUtf16(c.Name);
        EXPECT_EQ(Form->SetFocusControl(name), c.Focused) << S(name);
        if (c.Focused) {
            // Compared without regard to case, since e.g. "qofein" must land on the edit named
            // "QoFEIN".
            EXPECT_EQ(QApplication::focusWidget()->objectName().compare(name, Qt::CaseInsensitive), 0) << S(name);
        }
    }
}

// The inner form is a child of the outer one, yet each binding counts only its own edit, so a
// nested form's controls stay out of the outer binding. The inner edit's exit raises only the
// inner Recalculate, with the edit as sender.
TEST_F(FormBindingTest, NestedFormsKeepTheirControlsAndRecalculations)
{
    AddEdit(Form.get(), u"edOuter"_s, u"DmNClc.ceGenName"_s);
    auto* inner = new TRecordingForm(Form.get());
    new QVBoxLayout(inner);
    Form->layout()->addWidget(inner);
    TSEdit* innerEdit = AddEdit(inner, u"edInner"_s, u"DmNClc.ceGenCity"_s);
    Form->SetupCalcLayer();
    inner->SetupCalcLayer();
    ASSERT_EQ(Form->Binding().Controls().size(), 1u);
    EXPECT_EQ(inner->Binding().Controls().size(), 1u);
    EXPECT_EQ(TFormBinding::Of(innerEdit), &inner->Binding());

    ShowActive(Form.get());
    innerEdit->setFocus();
    TypeText(innerEdit, u"Portland"_s);
    innerEdit->MakeExit();
    EXPECT_EQ(inner->Senders, std::vector<QObject*>{innerEdit});
    EXPECT_TRUE(Form->Senders.empty());
}

// After the release the edit has no element: ForceUpdate leaves the stale "Harbor" shown, and
// typing "Bay" writes nothing. Setting up again shows the element's current "Harbor Marine".
TEST_F(FormBindingTest, ReleasedLayerShowsAndWritesNothingUntilSetUpAgain)
{
    TSEdit* name = AddEdit(Form.get(), u"QoCorpName"_s, u"DmNClc.ceGenName"_s);
    Element(u"ceGenName")->SetText(u"Harbor"_s);
    Form->SetupCalcLayer();
    EXPECT_TRUE(Form->Binding().Bound());
    Form->ReleaseCalcLayer();
    EXPECT_FALSE(Form->Binding().Bound());
    EXPECT_EQ(name->Calc(), nullptr);

    Element(u"ceGenName")->SetText(u"Harbor Marine"_s);
    Form->ForceUpdate();
    EXPECT_EQ(S(name->text()), "Harbor");
    name->selectAll();
    TypeText(name, u"Bay"_s);
    name->MakeExit();
    EXPECT_EQ(S(Element(u"ceGenName")->Text()), "Harbor Marine");

    Form->SetupCalcLayer();
    EXPECT_EQ(S(name->text()), "Harbor Marine");
}

TEST_F(FormBindingTest, CalcPathSetAfterTheLayerIsUpBindsAtOnce)
{
    TSEdit* edit = AddEdit(Form.get(), u"SEdit1"_s);
    Element(u"ceGenCity")->SetText(u"Bangor"_s);
    Form->SetupCalcLayer();
    // The module part is written in lower case here, unlike "DmNClc" in the other paths.
    edit->SetCalcNm(u"dmnclc.ceGenCity"_s);
    EXPECT_EQ(S(edit->text()), "Bangor") << "module names match without regard to case";
}

// Setup completes despite the bad path; only that path is reported, its edit is disabled with the
// path in its tooltip, and the good edit still shows its value.
TEST_F(FormBindingTest, PathThatNamesNothingDisablesItsControlAndIsReported)
{
    TSEdit* good = AddEdit(Form.get(), u"edGood"_s, u"DmNClc.ceGenName"_s);
    TSEdit* bad = AddEdit(Form.get(), u"edBad"_s, u"DmNClc.ceNoSuchElement"_s);
    Element(u"ceGenName")->SetText(u"Harbor"_s);
    EXPECT_NO_THROW(Form->SetupCalcLayer());
    EXPECT_EQ(Form->Binding().MissingPaths(), QStringList{u"DmNClc.ceNoSuchElement"_s});
    EXPECT_FALSE(bad->isEnabled()) << "nothing may be typed where nothing is stored";
    EXPECT_TRUE(bad->toolTip().contains(u"DmNClc.ceNoSuchElement"_s));
    EXPECT_EQ(S(good->text()), "Harbor") << "the rest of the page binds";
}

TEST_F(FormBindingTest, EntryWrittenDuringTheRecalculationStartsNoSecondOne)
{
    struct TEchoForm : TParvenForm {
        TSEdit* Mirror = nullptr;
        int Count = 0;
        // Runs inside the recalculation raised by edFirst's exit; Mirror's exit writes "echo" to
        // its element but must not start a second recalculation, so Count stays 1.
        void Recalculate(QObject*) override
        {
            ++Count;
            Mirror->selectAll();
            TypeText(Mirror, u"echo"_s);
            Mirror->MakeExit();
        }
    } form;
    new QVBoxLayout(&form);
    TSEdit* edit = AddEdit(&form, u"edFirst"_s, u"DmNClc.ceGenName"_s);
    form.Mirror = AddEdit(&form, u"edMirror"_s, u"DmNClc.ceGenCity"_s);
    form.SetupCalcLayer();
    TypeText(edit, u"Harbor"_s);
    edit->MakeExit();
    EXPECT_EQ(form.Count, 1);
    EXPECT_EQ(S(Element(u"ceGenCity")->Text()), "echo");
}

TEST_F(FormBindingTest, EnterCommitsTheEntryWhereItStands)
{
    TSEdit* first = AddEdit(Form.get(), u"edFirst"_s, u"DmNClc.ceGenName"_s);
    AddEdit(Form.get(), u"edSecond"_s);
    int checks = 0;
    first->OnExit = [&](TSEdit*) { ++checks; };
    Form->SetupCalcLayer();
    ShowActive(Form.get());
    first->setFocus();
    TypeText(first, u"Harbor"_s);
    // Return commits the entry: the element is written, one recalculation is raised with the edit
    // as sender, focus stays put and the exit check runs once.
    PressKey(first, Qt::Key_Return);
    EXPECT_EQ(S(Element(u"ceGenName")->Text()), "Harbor");
    EXPECT_EQ(Form->Senders, std::vector<QObject*>{first});
    EXPECT_EQ(QApplication::focusWidget(), first) << "moving on is the main window's";
    EXPECT_EQ(checks, 1);
    // Leaving afterwards with nothing newly typed adds no second sender.
    Form->Binding().MakeExit();  // the page is left afterwards
    EXPECT_EQ(Form->Senders.size(), 1u);
}

}  // namespace
