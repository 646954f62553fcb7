/*
 * Exercises TFormJumperBase and the e-file error dialog against a small data module (one element,
 * a three-row table) and a page form whose edits and grid are bound to it. The fixture registers
 * two class names over the same form, so the start page and the compensation page are different
 * pages, and each test begins on the start page so that every jump has to turn a page. Tests check
 * the active page, the table's current row, the grid's current row and the focused widget's name.
 * The dialog tests run the dialog modally inside CheckForErrors, so a timer armed beforehand
 * drives the dialog once it appears.
 */
#include "host/app/efile/FormJumper.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/efile/DgEfileErrors.h"
#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/XmlReturn.h"
#include "host/app/BackStack.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Builds a calc layer with ceGenName in a simple record and soEmpComp as a table with Name and
// Title columns; Build is given the addresses of the two fields, which are then used directly, so
// it is what fills them.
class TDmJump final : public TControlledDataModule {
public:
    TDmJump() : TControlledDataModule(u"DmJump"_s)
    {
        using namespace CalcDef;
        CalcLayer->Build({File(u"dfJump"_s, nullptr,
                               {Simple(u"JUMP$"_s, u"ioJump"_s, nullptr, {El(u"ceGenName"_s, &ceGenName)}),
                                Table(u"EMP$"_s, u"ioEmp"_s, nullptr, u"soEmpComp"_s, &soEmpComp,
                                      {Col(u"Name"_s), Col(u"Title"_s)})})});
        // The rows Ann, Bob and Cy land at rows 0, 1 and 2; the tests rely on row 2 showing "Cy"
        // and on a row count of 3.
        for (const QString& name : {u"Ann"_s, u"Bob"_s, u"Cy"_s}) {
            const int row = soEmpComp->AddRow();
            soEmpComp->GetSchItem(row, u"Name")->SetText(name);
        }
        // Row 0 is current, so SEdit3 shows "Ann" until a jump moves the row.
        soEmpComp->SetCurrent(0);
    }
    TCalcElement* ceGenName = nullptr;
    TCalcSchedule* soEmpComp = nullptr;
};

// The row of soEmpComp current when each page turned to.
std::vector<int> RowsAtTurn;
// Read by MakeExit to make the page refuse to be left; SetUp resets it so no test inherits it.
bool RefuseToLeave = false;

// A page of general information and a compensation list: an edit bound to
// an element, edits bound to the table's columns, the grid over the table.
class TFmJumpPage : public TPageForm {
public:
    explicit TFmJumpPage(QWidget* parent = nullptr) : TPageForm(parent)
    {
        auto* layout = new QVBoxLayout(this);
        auto edit = [&](const QString& name, const QString& path) {
            auto* control = new TSEdit(this);
            control->setObjectName(name);
            control->SetCalcNm(path);
            layout->addWidget(control);
            return control;
        };
        // QoCorpName is bound to an element and SEdit3 and SEdit4 to table columns;
        // FindColumnControl matches the last dot-section of these paths, so "Title" finds SEdit4.
        QoCorpName = edit(u"QoCorpName"_s, u"DmJump.ceGenName"_s);
        SEdit3 = edit(u"SEdit3"_s, u"DmJump.soEmpComp.Name"_s);
        SEdit4 = edit(u"SEdit4"_s, u"DmJump.soEmpComp.Title"_s);
        grEmp = new TQoGrid(this);
        grEmp->setObjectName(u"grEmp"_s);
        grEmp->SetCalcNm(u"DmJump.soEmpComp"_s);
        // These column names are the grid's fallback match for a column name and give the cell
        // column that ShowRow selects.
        grEmp->SetColumns({u"Name"_s, u"Title"_s});
        layout->addWidget(grEmp);
        // A label has an object name but takes no focus, which lets a test see a jump fail at the
        // focusing step.
        lbNote = new QLabel(u"Officers"_s, this);
        lbNote->setObjectName(u"lbNote"_s);
        layout->addWidget(lbNote);
    }
    void PageTurn(QObject* sender) override
    {
        // Records the current row before the base turn runs, so a test can see which row a
        // module's jumper made current before the page turned.
        RowsAtTurn.push_back(static_cast<TCalcSchedule*>(FindCalcLayer(u"DmJump")->GetCalcObject(u"soEmpComp"))->Current());
        TPageForm::PageTurn(sender);
    }
    void MakeExit() override
    {
        // Raising here makes the attempt to leave the page throw, so the jump never reaches the
        // new page.
        if (RefuseToLeave)
            throw EInvalidEntry(u"Enter a valid date."_s);
    }
    TSEdit* QoCorpName;
    TSEdit* SEdit3;
    TSEdit* SEdit4;
    TQoGrid* grEmp;
    QLabel* lbNote;
};

class FormJumperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RowsAtTurn.clear();
        RefuseToLeave = false;
        // Both names build TFmJumpPage, but Page() looks up only "TFmJumpPage", so it always finds
        // the form of the compensation page and never the start page's.
        RegisterClass(u"TFmJumpPage"_s, [](QWidget* parent) -> QWidget* { return new TFmJumpPage(parent); });
        RegisterClass(u"TFmJumpStart"_s, [](QWidget* parent) -> QWidget* { return new TFmJumpPage(parent); });
        Compensation.setObjectName(u"InputPart7"_s);
        Compensation.PageForm = u"TFmJumpPage"_s;
        Start.setObjectName(u"InputPart1"_s);
        Start.PageForm = u"TFmJumpStart"_s;
        Bed.Api();
        // The page control is shown and activated so that the window's focus widget reflects
        // SetFocusControl.
        Bed.PageControl()->show();
        Bed.PageControl()->activateWindow();
        Api().SetActivePage(&Start);
    }

    void TearDown() override
    {
        // The API is destroyed before the classes its forms were built from are unregistered.
        Bed.DestroyApi();
        UnRegisterClass(u"TFmJumpPage"_s);
        UnRegisterClass(u"TFmJumpStart"_s);
    }

    TTaxInterface& Api() { return Bed.Api(); }
    TFmJumpPage* Page() const { return dynamic_cast<TFmJumpPage*>(TaxApi->FormByClass(u"TFmJumpPage"_s)); }
    QString Focused() const
    {
        QWidget* focused = Page() ? Page()->window()->focusWidget() : nullptr;
        return focused ? focused->objectName() : QString();
    }
    TErrorItem Error(const QString& control, TQoformInfo* page = nullptr)
    {
        // A fatal problem on the compensation page unless another page is given; only the control
        // text changes between tests.
        return {TErrorKind::Fatal, page ? page : &Compensation, control, u"Form 990, Part 7 needs a title"_s, {}};
    }

    // Dm is declared first, so it is built before the bed and destroyed after it; the forms'
    // bindings never outlive their data.
    TDmJump Dm;
    TAppTestBed Bed;
    TQoformInfo Compensation;
    TQoformInfo Start;
};

TEST_F(FormJumperTest, AJumpShowsThePageAndFocusesTheControl)
{
    Dm.ceGenName->SetText(u"Acme Foundation"_s);
    TFormJumperBase jumper(&Dm, nullptr);
    EXPECT_TRUE(jumper.JumpTo(Error(u"qocorpname"_s)));
    EXPECT_EQ(Api().ActivePage(), &Compensation);
    ASSERT_NE(Page(), nullptr);
    // "qocorpname" finds QoCorpName because FindControl compares names case-insensitively.
    EXPECT_EQ(Focused(), u"QoCorpName"_s) << "names match without regard to case";
    EXPECT_EQ(Page()->QoCorpName->text(), u"Acme Foundation"_s);
    EXPECT_EQ(Api().BackStack()->Top(), &Start) << "Back returns to the page the preparer was on";
    EXPECT_EQ(jumper.PageName(), u"InputPart7"_s);
    EXPECT_EQ(jumper.Row(), -1);
    EXPECT_EQ(Dm.soEmpComp->Current(), 0) << "a plain control moves no row";
}

TEST_F(FormJumperTest, AGridRowTargetMakesTheRowCurrent)
{
    struct Case {
        const char* what;
        QString control;
        int current;   // the table's current row afterwards
        QString shown; // what SEdit3 shows
        QString focused;
    } cases[] = {
        {"row and a column's edit", u"2,SEdit4"_s, 2, u"Cy"_s, u"SEdit4"_s},
        {"row and the column's name: its edit", u"2,Title"_s, 2, u"Cy"_s, u"SEdit4"_s},
        {"row and the grid", u"1,grEmp"_s, 1, u"Bob"_s, u"grEmp"_s},
        {"row with a grid name between", u"2,soEmpComp,SEdit3"_s, 2, u"Cy"_s, u"SEdit3"_s},
        {"a row the table does not have", u"7,SEdit3"_s, 0, u"Ann"_s, u"SEdit3"_s},
        {"a row that is no number", u"x,SEdit3"_s, 0, u"Ann"_s, u"SEdit3"_s},
        {"a row for a control outside the table", u"2,QoCorpName"_s, 0, u"Ann"_s, u"QoCorpName"_s},
    };
    // Every case resets the row to 0 and returns to the start page, so each jump both turns the
    // page and starts from "Ann".
    for (const Case& c : cases) {
        Dm.soEmpComp->SetCurrent(0);
        Api().SetActivePage(&Start);
        TFormJumperBase jumper(&Dm, nullptr);
        // Traces: "2,Title" finds no widget named Title, so FindColumnControl gives SEdit4, row 2
        // becomes current and the focus name becomes SEdit4; "7,SEdit3" stops because 7 is not
        // below RowCount 3; "x,SEdit3" gives row -1, so ShowRow is not called; "2,QoCorpName" is
        // bound to an element, so there is no table.
        EXPECT_TRUE(jumper.JumpTo(Error(c.control))) << c.what;
        EXPECT_EQ(Dm.soEmpComp->Current(), c.current) << c.what;
        EXPECT_EQ(Dm.soEmpComp->RowCount(), 3) << c.what << ": a jump adds no row";
        EXPECT_EQ(Page()->SEdit3->text(), c.shown) << c.what;
        EXPECT_EQ(Page()->grEmp->currentRow(), c.current) << c.what;
        EXPECT_EQ(Focused(), c.focused) << c.what;
    }
}

// The preparer is on the page, which shows row 1, while the table's row is
// the one in error already (a module's jumper, a calculation moved it): the
// jump shows that row all the same.
TEST_F(FormJumperTest, AJumpToTheRowCurrentAlreadyShowsIt)
{
    Api().SetActivePage(&Compensation);
    ASSERT_NE(Page(), nullptr);
    ASSERT_EQ(Page()->SEdit3->text(), u"Ann"_s);
    // The table is moved to row 2 while the page still shows row 0; ShowRow sets the row and
    // forces the update whichever row was current.
    Dm.soEmpComp->SetCurrent(2);
    TFormJumperBase jumper(&Dm, nullptr);
    EXPECT_TRUE(jumper.JumpTo(Error(u"2,SEdit4"_s)));
    EXPECT_EQ(Page()->SEdit3->text(), u"Cy"_s);
    EXPECT_EQ(Page()->grEmp->currentRow(), 2);
    EXPECT_EQ(Focused(), u"SEdit4"_s);
}

TEST_F(FormJumperTest, WhatCannotBeReachedIsSaidSo)
{
    TFormJumperBase jumper(&Dm, nullptr);
    TErrorItem nowhere{TErrorKind::Fatal, nullptr, u"SEdit3"_s, u"Schedule O is not attached"_s, {}};
    // A null page returns false before anything is shown, so the start page stays active.
    EXPECT_FALSE(jumper.JumpTo(nowhere));
    EXPECT_EQ(Api().ActivePage(), &Start);

    // The page turns first and the focus fails afterwards, so the active page changes even though
    // the result is false.
    EXPECT_FALSE(jumper.JumpTo(Error(u"NoSuchControl"_s))) << "the page is shown, the control is not there";
    EXPECT_EQ(Api().ActivePage(), &Compensation);
    EXPECT_FALSE(jumper.JumpTo(Error(u"lbNote"_s))) << "a label takes no focus";
}

TEST_F(FormJumperTest, APageThatRefusesToBeLeftKeepsThePreparerThere)
{
    RefuseToLeave = true;  // the start page holds an entry it refuses
    TFormJumperBase jumper(&Dm, nullptr);
    // JumpTo lets the EInvalidEntry from MakeExit escape; the page stays where it was.
    EXPECT_THROW(jumper.JumpTo(Error(u"SEdit3"_s)), EInvalidEntry);
    EXPECT_EQ(Api().ActivePage(), &Start);

    // Through the return, the preparer is told why.
    TxmlReturn ret(u"Return"_s, &Dm);
    // The return's JumpTo gives false, and the exception's text reaches the preparer's message.
    EXPECT_FALSE(ret.JumpTo(Error(u"SEdit3"_s)));
    EXPECT_EQ(Bed.LastMessage(), u"Enter a valid date."_s);
    EXPECT_EQ(Api().ActivePage(), &Start);
}

// A module's jumper makes a row current that the control alone does not tell
// (a detail page of a list) before the page turns, so the page turns to it.
class TModuleJumper : public TFormJumperBase {
public:
    using TFormJumperBase::TFormJumperBase;
    void SetJumpParameters(const TErrorItem& entry) override
    {
        // The base runs first so that PageName, FirstText and Row are filled; JumpTo calls this
        // before the page is set active, so the row set here is current when PageTurn runs.
        TFormJumperBase::SetJumpParameters(entry);
        if (PageName() == u"InputPart7" && FirstText() == u"Officer")
            static_cast<TDmJump*>(DataModule())->soEmpComp->SetCurrent(Row());
    }
};

TEST_F(FormJumperTest, AModulesJumperPositionsItsGridsBeforeThePageTurns)
{
    TModuleJumper jumper(&Dm, nullptr);
    RowsAtTurn.clear();
    // "1,Officer,0,SEdit4" splits into row 1, "Officer", "0" and "SEdit4"; ShowRow afterwards
    // makes row 1 current again on the shown page.
    EXPECT_TRUE(jumper.JumpTo(Error(u"1,Officer,0,SEdit4"_s)));
    ASSERT_FALSE(RowsAtTurn.empty());
    EXPECT_EQ(RowsAtTurn.back(), 1);
    EXPECT_EQ(jumper.FirstText(), u"Officer"_s);
    EXPECT_EQ(jumper.SecondText(), u"0"_s);
    EXPECT_EQ(jumper.FocusControl(), u"SEdit4"_s);
    EXPECT_EQ(Focused(), u"SEdit4"_s);
}

TEST(FormJumperSplit, JumpTextsSplitIntoRowFurtherTextsAndControl)
{
    struct Case {
        QString text;
        int row;
        QString first;
        QString second;
        QString control;
    } cases[] = {
        {u"SEdit10"_s, -1, u""_s, u""_s, u"SEdit10"_s},
        {u"0,SEdit4"_s, 0, u""_s, u""_s, u"SEdit4"_s},
        {u"3,soKeyEmpEZ,SEdit2"_s, 3, u"soKeyEmpEZ"_s, u""_s, u"SEdit2"_s},
        {u"2,Rent,0,SEdit3"_s, 2, u"Rent"_s, u"0"_s, u"SEdit3"_s},
        {u" 2 , Rent , x , SEdit3 "_s, 2, u"Rent"_s, u"x"_s, u"SEdit3"_s},
        {u"-1,SEdit3"_s, -1, u""_s, u""_s, u"SEdit3"_s},
        {u"two,SEdit3"_s, -1, u""_s, u""_s, u"SEdit3"_s},
    };
    for (const Case& c : cases) {
        // The outputs are seeded with stale values, so each case proves that SplitItUp overwrites
        // all four.
        int row = 99;
        QString first = u"stale"_s, second = u"stale"_s, control;
        TFormJumperBase::SplitItUp(c.text, row, first, second, control);
        EXPECT_EQ(row, c.row) << c.text.toStdString();
        EXPECT_EQ(first, c.first) << c.text.toStdString();
        EXPECT_EQ(second, c.second) << c.text.toStdString();
        EXPECT_EQ(control, c.control) << c.text.toStdString();
    }
}

// ------------------------------------------------------ the error dialog

// Runs `act` on the error dialog once it is up (it runs modally); gives up
// after five seconds, so a dialog that never comes fails only its own test.
void WhenDialogShows(std::function<void(TFmDgEfileErrors*)> act)
{
    // The timer has no parent; it stops and deletes itself later on either outcome.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The poll count is shared through a pointer because the lambda holds copies; 500 polls at 10
    // ms each give the five seconds.
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, polls] {
        auto* dialog = dynamic_cast<TFmDgEfileErrors*>(QApplication::activeModalWidget());
        if (!dialog && ++*polls < 500)
            return;
        timer->stop();
        timer->deleteLater();
        // After the last poll with no dialog, act is never run, and the test's own expectations
        // fail instead.
        if (dialog)
            act(dialog);
    });
    timer->start();
}

class TListedReturn : public TxmlReturn {
public:
    explicit TListedReturn(TControlledDataModule* dm) : TxmlReturn(u"Return"_s, dm) {}
    std::function<void(TErrorEntry&)> Checks;
    // Runs the test's checks on the return's error entry and reports whether any of them is an
    // error; CheckForErrors shows the dialog from what they add.
    bool ErrorInGenInfo() override
    {
        Checks(Errors());
        return Errors().HasErrors();
    }
};

TEST_F(FormJumperTest, TheErrorListTakesThePreparerToTheChosenProblem)
{
    TListedReturn ret(&Dm);
    ret.Checks = [this](TErrorEntry& errors) {
        errors.AddFatal(u"Schedule O is not attached"_s);
        // Only this second problem names a page; the first has none, so GoTo stays disabled for
        // it.
        errors.AddFatal(&Compensation, u"2,SEdit3"_s, u"Form 990, Part 7, every entry needs a name and title"_s);
    };
    // Armed before CheckForErrors because the dialog runs modally inside that call and the test's
    // code would not resume until it closes.
    WhenDialogShows([](TFmDgEfileErrors* dialog) {
        EXPECT_TRUE(dialog->btContinue->isHidden()) << "errors cannot be accepted";
        EXPECT_FALSE(dialog->btGoTo->isEnabled()) << "the first problem has nowhere to go";
        dialog->lvErrors->setCurrentItem(dialog->lvErrors->topLevelItem(1));
        EXPECT_TRUE(dialog->btGoTo->isEnabled());
        dialog->btGoTo->click();
    });
    // True means errors were found; the GoTo pick still carried out the jump to row 2 and SEdit3.
    EXPECT_TRUE(ret.CheckForErrors());
    EXPECT_EQ(Api().ActivePage(), &Compensation);
    EXPECT_EQ(Dm.soEmpComp->Current(), 2);
    EXPECT_EQ(Focused(), u"SEdit3"_s);
}

// An entry no page holds is mended in the dialog it was entered in: the
// pick opens that dialog through the opener the return was given, at the
// entry, and the name it then holds is what the next check sees.
TEST_F(FormJumperTest, AProblemOfADialogsEntryOpensThatDialogAtIt)
{
    // The angle brackets make the person-name check fail; the opener then mends the name.
    QString name = u"Ann <Lee>"_s;
    TListedReturn ret(&Dm);
    ret.Checks = [&name](TErrorEntry& errors) {
        errors.CheckPersonNameInDialog(u"TDgSetup"_s, u"edName"_s, u"Setup, Officer name"_s, name);
    };
    QStringList opened;
    // The opener records the control it is asked to focus and changes the name, as an edit in that
    // dialog would.
    ret.SetDialogOpener(u"TDgSetup"_s, [&](const QString& focus) {
        opened << focus;
        name = u"Ann Lee"_s;
        return true;
    });
    WhenDialogShows([](TFmDgEfileErrors* dialog) {
        dialog->lvErrors->setCurrentItem(dialog->lvErrors->topLevelItem(0));
        EXPECT_TRUE(dialog->btGoTo->isEnabled()) << "the dialog is somewhere to go";
        dialog->btGoTo->click();
    });
    EXPECT_TRUE(ret.CheckForErrors());
    EXPECT_EQ(opened, QStringList{u"edName"_s});
    // After the opener ran, the same check finds nothing, so the second check is false; on failure
    // the message lists what it still found.
    EXPECT_FALSE(ret.CheckForErrors()) << ret.GetErrorsAndWarnings().join(u'\n').toStdString();
}

TEST_F(FormJumperTest, WarningsAloneMayBeAccepted)
{
    for (const bool accept : {true, false}) {
        TListedReturn ret(&Dm);
        ret.Checks = [](TErrorEntry& errors) {
            errors.AddWarning(u"You have filled out forms that transfer to Form 3800. Is this correct?"_s);
        };
        WhenDialogShows([accept](TFmDgEfileErrors* dialog) {
            EXPECT_FALSE(dialog->btContinue->isHidden());
            (accept ? dialog->btContinue : dialog->btClose)->click();
        });
        // Continue accepts the warnings, so the check reports no errors; Close reports them as
        // blocking.
        EXPECT_EQ(ret.CheckForErrors(), !accept);
    }
}

TEST(DgEfileErrors, TheListSaysWhatWasFoundAndOffersOnlyWhatApplies)
{
    // This test has no fixture, so it needs an application before a widget is made.
    TestApplication();
    TQoformInfo page;
    const std::vector<TErrorItem> items = {
        {TErrorKind::Missing, &page, u"QoFEIN"_s, u"Company EIN"_s, u"General information screen"_s},
        {TErrorKind::Warning, nullptr, {}, u"Paid tax preparers should use a PTIN"_s, {}},
    };
    TFmDgEfileErrors dialog;
    // With the second argument false a Missing entry hides Continue; true hides it even for a
    // warning and titles the dialog for diagnostics.
    dialog.SetEntries(items, false);
    EXPECT_EQ(dialog.lvErrors->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.lvErrors->topLevelItem(0)->text(0), u"Missing"_s);
    EXPECT_EQ(dialog.lvErrors->topLevelItem(0)->text(1), u"General information screen"_s);
    EXPECT_EQ(dialog.lbSummary->text(), u"Found 1 missing entry, 1 warning. The return cannot be e-filed until the "
                                        u"errors and missing entries are fixed."_s);
    EXPECT_TRUE(dialog.btContinue->isHidden());

    dialog.SetEntries({items[1]}, false);
    EXPECT_FALSE(dialog.btContinue->isHidden());
    EXPECT_EQ(dialog.btClose->text(), u"Cancel"_s);

    dialog.SetEntries({items[1]}, true);
    EXPECT_TRUE(dialog.btContinue->isHidden()) << "diagnostics write nothing to continue to";
    EXPECT_EQ(dialog.windowTitle(), u"E-file Diagnostics"_s);

    dialog.SetEntries(items, false);
    // A double-click picks the jump and remembers which problem was picked.
    Q_EMIT dialog.lvErrors->itemDoubleClicked(dialog.lvErrors->topLevelItem(0), 0);
    EXPECT_EQ(dialog.Choice(), TFmDgEfileErrors::chJump);
    EXPECT_EQ(dialog.SelectedIndex(), 0);

    // What stops the return is listed first, whatever order the checks found
    // it in; the jump still goes to the problem chosen.
    const std::vector<TErrorItem> mixed = {
        items[1],
        items[0],
        {TErrorKind::Fatal, &page, u"SEdit4"_s, u"Group exemption number"_s, u"General screen"_s},
        {TErrorKind::Missing, &page, u"SEdit7"_s, u"line 1a"_s, u"IRS & Tax Compliance screen"_s},
    };
    TFmDgEfileErrors ordered;
    ordered.SetEntries(mixed, false);
    QStringList kinds;
    for (int i = 0; i < ordered.lvErrors->topLevelItemCount(); ++i)
        kinds << ordered.lvErrors->topLevelItem(i)->text(0) + u' ' + ordered.lvErrors->topLevelItem(i)->text(2);
    EXPECT_EQ(kinds, QStringList({u"Error Group exemption number"_s, u"Missing Company EIN"_s, u"Missing line 1a"_s,
                                  u"Warning Paid tax preparers should use a PTIN"_s}));
    ordered.lvErrors->setCurrentItem(ordered.lvErrors->topLevelItem(2));
    Q_EMIT ordered.lvErrors->itemDoubleClicked(ordered.lvErrors->topLevelItem(2), 0);
    EXPECT_EQ(ordered.SelectedIndex(), 3) << "the row of line 1a is the checks' fourth problem";
}

}  // namespace
