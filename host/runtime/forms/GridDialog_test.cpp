/*
 * Tests the grid dialog a page opens over one table of a data module, shown through TGridDialog.
 * Each test starts from a fresh module whose liabilities table holds two rows, a calculator over
 * that table, and a page with two edits. A TDialogDriver is handed the dialog once it is shown and
 * acts on it like a user would, while a TMessageRecorder answers and records the message boxes.
 * The recalculation routine given to the dialog records each sender and each total it writes. The
 * tests can then count recalculations per change and read what the module's total element and the
 * page's edits hold afterwards. Tests that need their own dialog classes register them by name and
 * unregister them at the end.
 */
#include "host/runtime/forms/GridDialog.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/ScheduleRows_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The module the tests edit, named DmGridTest, which is the name edTotal's calc name and the error
// messages use. It has one simple record with the liabilities total and two tables: OTHLIAB$ with
// Description and Amount, and SUPORG$ with Name, EIN and AmountOfSupport.
class TDmGridTest final : public TControlledDataModule {
public:
    TDmGridTest() : TControlledDataModule(u"DmGridTest"_s)
    {
        using namespace CalcDef;
        // Build is given the address of each member below and the tests use those members right
        // after construction, so the null-initialised pointers are set by the time the constructor
        // returns.
        CalcLayer->Build({
            File(u"dfGrid"_s, &dfGrid, {
                Simple(u"GRIDGEN$"_s, u"ioGen"_s, &ioGen, {El(u"ceOthLiabTotal"_s, &ceOthLiabTotal)}),
                Table(u"OTHLIAB$"_s, u"ioOthLiab"_s, &ioOthLiab, u"soOthLiab"_s, &soOthLiab,
                      {Col(u"Description"_s), Col(u"Amount"_s)}),
                Table(u"SUPORG$"_s, u"ioSupOrg"_s, &ioSupOrg, u"soSupOrg"_s, &soSupOrg,
                      {Col(u"Name"_s), Col(u"EIN"_s), Col(u"AmountOfSupport"_s)}),
            }),
        });
    }
    TCalcFile* dfGrid = nullptr;
    TSimpleHeader* ioGen = nullptr;
    TCalcElement* ceOthLiabTotal = nullptr;
    TEmbeddedSchHeader* ioOthLiab = nullptr;
    TCalcSchedule* soOthLiab = nullptr;
    TEmbeddedSchHeader* ioSupOrg = nullptr;
    TCalcSchedule* soSupOrg = nullptr;
};

// A page with the two kinds of edit a grid dialog reflects: an indicator
// and an edit bound to the total the recalculation writes.
class GridDialogTest : public ::testing::Test {
protected:
    // Besides running before each test, SetUp is called again by hand for each case of the
    // table-driven tests. TearDown still runs only once per test.
    void SetUp() override
    {
        TestApplication();
        RegisterGridDialogClasses();
        // A case of a table test starts afresh: one module of a name lives at a time.
        page.reset();
        // Released in the reverse of the order they are made: the page's edit is bound to the
        // module's element and the calculator works over the module's table, so neither outlives
        // what it refers to.
        calculator.reset();
        m.reset();
        senders.clear();
        totalsSeen.clear();
        m = std::make_unique<TDmGridTest>();
        // Two rows, 1000 and 250, so every test starts from a total of 1250, shown as 1,250 in the
        // dialog's total label.
        for (const auto& [desc, amount] : {std::pair{u"Accrued payroll"_s, u"1000"_s}, std::pair{u"Deposits"_s, u"250"_s}}) {
            const int row = m->soOthLiab->AddRow();
            m->soOthLiab->GetSchItem(row, u"Description")->SetText(desc);
            m->soOthLiab->GetSchItem(row, u"Amount")->SetText(amount);
        }
        calculator = std::make_unique<TclcSimple>(m->soOthLiab);
        page = std::make_unique<TParvenForm>();
        // edIndicator gets no calc name. After the dialog it reads Attached while the table has
        // rows and is empty once it has none, as the cancel and indicator tests expect.
        edIndicator = new TSEdit(page.get());
        edIndicator->setObjectName(u"edIndicator"_s);
        edTotal = new TSEdit(page.get());
        edTotal->setObjectName(u"edTotal"_s);
        edTotal->SetCalcNm(u"DmGridTest.ceOthLiabTotal"_s);
        // Runs after both edits exist and edTotal has its calc name.
        page->SetupCalcLayer();
    }
    void TearDown() override { UnRegisterGridDialogClasses(); }

    // The module's recalculation routine: the table's total into its element.
    TRecalcRoutine Routine()
    {
        // Each call records who asked, totals the table and writes the total into the module's
        // element, for example 1000 and 250 giving "1250". Unlike the dialog's label, the written
        // total has no thousands separator.
        return [this](QObject* sender) {
            senders.push_back(sender);
            calculator->CalcTotals();
            m->ceOthLiabTotal->SetText(calculator->GetTotal());
            totalsSeen << calculator->GetTotal();
        };
    }

    // The TGridDialog lives only for this call, so whatever it shows is gone when Show returns.
    // The result is the dialog's mrOk or mrCancel.
    int Show(TSEdit* edit, const QString& className = u"TFmDgSimple"_s)
    {
        TGridDialog grid(page.get());
        grid.SetCaption(u"Other Liabilities"_s);
        grid.SetDialogClass(className);
        grid.SetEdit(edit);
        grid.SetDataModule(m.get());
        grid.SetRecalc(Routine());
        return grid.ShowGridDialog(calculator.get());
    }

    std::unique_ptr<TDmGridTest> m;
    std::unique_ptr<TclcSimple> calculator;
    std::unique_ptr<TParvenForm> page;
    TSEdit* edIndicator = nullptr;
    TSEdit* edTotal = nullptr;
    // Both lists are cleared by SetUp, so a test case only sees its own recalculations.
    std::vector<QObject*> senders;
    QStringList totalsSeen;
};

// Starts an edit on the cell and returns the visible line editor, or null if none opened. Hidden
// editors from earlier edits can still be children of the viewport, so visibility picks the live
// one.
QLineEdit* OpenEditor(TFmGridDlg* d, int row, int col)
{
    d->Grid->setCurrentCell(row, col);
    d->Grid->editItem(d->Grid->item(row, col));
    for (QLineEdit* editor : d->Grid->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

TEST_F(GridDialogTest, AddsEditsAndDeletesRowsRecalculatingAfterEachChange)
{
    TMessageRecorder messages;
    messages.Answers = {mrYes};
    QObject* dialogSeen = nullptr;
    QStringList steps;
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* d = dynamic_cast<TFmDgSimple*>(dialog);
        ASSERT_NE(d, nullptr);
        dialogSeen = d;
        EXPECT_EQ(d->windowTitle(), u"Other Liabilities"_s);
        // Recalculations run before the first step, such as any on showing, are not counted: each
        // step reports only the difference from the previous count.
        size_t calls = senders.size();
        auto step = [&](const QString& name, auto&& act) {
            act();
            steps << name + u": "_s + QString::number(senders.size() - calls) + u" recalculation(s), total "_s
                         + d->lbTotal->text();
            calls = senders.size();
        };
        // The inserted row goes below the two existing ones, so it is row 2 and becomes current.
        step(u"insert"_s, [&] { d->sbInsert->click(); });
        EXPECT_EQ(d->Grid->currentRow(), 2);
        step(u"describe"_s, [&] { d->Grid->item(2, 0)->setText(u"Loan from officer"_s); });
        step(u"amount"_s, [&] { d->Grid->item(2, 1)->setText(u"4000"_s); });
        step(u"edit"_s, [&] { d->Grid->item(0, 1)->setText(u"1500"_s); });
        // Row 1 is Deposits (250). Deleting it after the confirmation takes the total from 5,750
        // to 5,500.
        d->Grid->setCurrentCell(1, 0);
        step(u"delete"_s, [&] { d->sbDelete->click(); });
        d->sbOkay->click();
    });
    EXPECT_EQ(Show(edTotal), mrOk);
    // Each change causes exactly one recalculation. Describing the new row leaves the total at
    // 1,250, the 4000 takes it to 5,250, and raising row 0 from 1000 to 1500 takes it to 5,750.
    EXPECT_EQ(steps, (QStringList{u"insert: 1 recalculation(s), total 1,250"_s,
                                  u"describe: 1 recalculation(s), total 1,250"_s,
                                  u"amount: 1 recalculation(s), total 5,250"_s,
                                  u"edit: 1 recalculation(s), total 5,750"_s,
                                  u"delete: 1 recalculation(s), total 5,500"_s}));
    EXPECT_EQ(Rows(m->soOthLiab), "Accrued payroll|1500 / Loan from officer|4000");
    EXPECT_EQ(messages.Texts(), QStringList{u"Delete this item?"_s});
    ASSERT_FALSE(senders.empty());
    // Every recalculation is requested by the dialog itself, not by the page or the grid wrapper.
    for (QObject* sender : senders)
        EXPECT_EQ(sender, dialogSeen);
    // The bound edit shows the total the last recalculation wrote.
    EXPECT_EQ(m->ceOthLiabTotal->Text(), u"5500"_s);
    EXPECT_EQ(edTotal->text(), u"5500"_s);
}

// Delete asks for confirmation only when a row is current. With no current cell, whether the table
// has rows or not, it says No item selected and deletes nothing. A No answer keeps both rows.
TEST_F(GridDialogTest, DeleteAsksFirstAndNeedsARow)
{
    struct TCase {
        const char* Name;
        bool SelectRow;
        bool EmptyTable;
        int Answer;
        QStringList Messages;
        std::string Left;
    };
    const TCase cases[] = {
        {"confirmed", true, false, mrYes, {u"Delete this item?"_s}, "Accrued payroll|1000"},
        {"declined", true, false, mrNo, {u"Delete this item?"_s}, "Accrued payroll|1000 / Deposits|250"},
        {"no row selected", false, false, mrYes, {u"No item selected"_s}, "Accrued payroll|1000 / Deposits|250"},
        {"empty table", false, true, mrYes, {u"No item selected"_s}, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        if (c.EmptyTable)
            m->soOthLiab->Clear(true);
        TMessageRecorder messages;
        messages.Answers = {c.Answer};
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* d = static_cast<TFmGridDlg*>(dialog);
            // A current cell of (-1, -1) leaves the grid with no current row.
            d->Grid->setCurrentCell(c.SelectRow ? 1 : -1, c.SelectRow ? 0 : -1);
            d->sbDelete->click();
            // OkClick closes the dialog after the delete, whatever the case left behind.
            d->OkClick();
        });
        Show(edIndicator);
        EXPECT_EQ(messages.Texts(), c.Messages);
        EXPECT_EQ(Rows(m->soOthLiab), c.Left);
    }
}

// Whether the dialog is left by the Cancel button or by reject (as Escape does), the insert, the
// edit and the delete made inside it are undone and the page's figures are recalculated over the
// restored table.
TEST_F(GridDialogTest, CancelPutsTheTableBackAndStillRecalculatesThePage)
{
    const std::pair<const char*, std::function<void(TFmGridDlg*)>> ways[] = {
        {"Cancel button", [](TFmGridDlg* d) { d->sbCancel->click(); }},
        {"Escape", [](TFmGridDlg* d) { d->reject(); }},
    };
    for (const auto& [name, cancel] : ways) {
        SCOPED_TRACE(name);
        SetUp();
        // Cleared so that the 1250 read back later can only come from a recalculation. Totals
        // written during the dialog differ, for example 10250 after the 9000 row, so 1250 proves a
        // recalculation ran after the table was put back.
        m->ceOthLiabTotal->SetText(QString());
        TMessageRecorder messages;
        messages.Answers = {mrYes};
        // A structured binding is captured through an init-capture: not every
        // compiler lets a lambda name one directly yet.
        TDialogDriver driver([&, &cancel = cancel](TQoDialog* dialog) {
            auto* d = static_cast<TFmGridDlg*>(dialog);
            d->sbInsert->click();
            d->Grid->item(2, 1)->setText(u"9000"_s);
            d->Grid->item(0, 0)->setText(u"Changed"_s);
            d->Grid->setCurrentCell(1, 0);
            d->sbDelete->click();
            cancel(d);
        });
        // A cancelled dialog reports mrCancel to the caller.
        EXPECT_EQ(Show(edIndicator), mrCancel);
        EXPECT_EQ(Rows(m->soOthLiab), "Accrued payroll|1000 / Deposits|250");
        // The last recalculation ran over the table as it was put back.
        ASSERT_FALSE(totalsSeen.isEmpty());
        EXPECT_EQ(totalsSeen.last(), u"1250"_s);
        EXPECT_EQ(m->ceOthLiabTotal->Text(), u"1250"_s);
        EXPECT_EQ(edIndicator->text(), u"Attached"_s);
    }
}

// Deleting both rows empties the table, and the indicator set to Attached beforehand is cleared.
// Each delete asks once, hence the two Yes answers.
TEST_F(GridDialogTest, TheIndicatorFollowsTheTableAfterTheDialog)
{
    edIndicator->setText(u"Attached"_s);
    TMessageRecorder messages;
    messages.Answers = {mrYes, mrYes};
    TDialogDriver driver([](TQoDialog* dialog) {
        auto* d = static_cast<TFmGridDlg*>(dialog);
        for (int i = 0; i < 2; ++i) {
            d->Grid->setCurrentCell(0, 0);
            d->sbDelete->click();
        }
        d->OkClick();
    });
    Show(edIndicator);
    EXPECT_EQ(m->soOthLiab->RowCount(), 0);
    EXPECT_EQ(edIndicator->text(), QString());
}

// The 777 is still in the cell's editor, not yet committed to the item, when OK is pressed. OK
// takes it in, giving 1000 plus 777, a total of 1777.
TEST_F(GridDialogTest, AnEntryStillBeingTypedIsKeptByOk)
{
    QLineEdit* editor = nullptr;
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* d = static_cast<TFmGridDlg*>(dialog);
        editor = OpenEditor(d, 1, 1);
        if (editor)
            editor->setText(u"777"_s);
        d->sbOkay->click();
    });
    Show(edTotal);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Rows(m->soOthLiab), "Accrued payroll|1000 / Deposits|777");
    EXPECT_EQ(m->ceOthLiabTotal->Text(), u"1777"_s);
}

TEST_F(GridDialogTest, AnAmountThatIsNoNumberKeepsTheDialogOpen)
{
    // Not typed (the column takes digits only) but read from an older file.
    m->soOthLiab->GetSchItem(1, u"Amount")->SetText(u"25O"_s);
    TMessageRecorder messages;
    bool openAfterOk = false;
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* d = static_cast<TFmGridDlg*>(dialog);
        d->OkClick();
        openAfterOk = d->isVisible();
        d->Grid->item(1, 1)->setText(u"250"_s);
        // With the amount corrected to 250 the second OK is accepted, and the total is 1000 plus
        // 250.
        d->OkClick();
    });
    EXPECT_EQ(Show(edTotal), mrOk);
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(messages.Texts(), QStringList{u"The amount on line 2 is not a number"_s});
    EXPECT_EQ(m->ceOthLiabTotal->Text(), u"1250"_s);
}

// A dialog of the framework that is not a grid dialog, registered to check that a class of the
// wrong kind is refused.
class TDgNotAGrid final : public TQoDialog {
public:
    using TQoDialog::TQoDialog;
};

// Each way of failing throws an Exception with its own message before anything is shown. The
// parameter handed in is destroyed anyway, no recalculation runs and the wrapper keeps no dialog.
// The last case fails because TFmDgSimple wants a Description column that the SUPORG$ table lacks.
TEST_F(GridDialogTest, AWrongClassOrNoTableIsAClearError)
{
    RegisterClass(u"TFmNoGridWidget"_s, [](QWidget* parent) { return new QWidget(parent); });
    RegisterClass(u"TDgNotAGrid"_s, [](QWidget* parent) -> QWidget* { return new TDgNotAGrid(parent); });
    // A calculator over no table, for the has-no-table case.
    TclcSimple noTable(nullptr);
    using TShow = std::function<int(TGridDialog&, std::unique_ptr<QObject>)>;
    // ShowGridDialog takes ownership of the parameter. The QPointer watching it turns null once it
    // is deleted, which is how each case checks it was freed on failure.
    const TShow overCalculator = [this](TGridDialog& g, std::unique_ptr<QObject> p) {
        return g.ShowGridDialog(calculator.get(), std::move(p));
    };
    struct TCase {
        QString ClassName;
        TShow Show;
        QString Message;
    };
    const TCase cases[] = {
        {u"TFmDgNoSuch"_s, overCalculator, u"No grid dialog class named \"TFmDgNoSuch\" is registered"_s},
        {u"TFmNoGridWidget"_s, overCalculator, u"The class \"TFmNoGridWidget\" is not a grid dialog"_s},
        {u"TDgNotAGrid"_s, overCalculator, u"The class \"TDgNotAGrid\" is not a grid dialog"_s},
        {u"TFmDgSimple"_s,
         [](TGridDialog& g, std::unique_ptr<QObject> p) {
             return g.ShowGridDialog(static_cast<TclcSchedule*>(nullptr), std::move(p));
         },
         u"The grid dialog \"Other Liabilities\" was given no calculator"_s},
        {u"TFmDgSimple"_s,
         [&noTable](TGridDialog& g, std::unique_ptr<QObject> p) { return g.ShowGridDialog(&noTable, std::move(p)); },
         u"The grid dialog \"Other Liabilities\" has no table to show"_s},
        {u"TFmDgSimple"_s,
         [this](TGridDialog& g, std::unique_ptr<QObject> p) { return g.ShowGridDialog(m->soSupOrg, std::move(p)); },
         u"The table DmGridTest.soSupOrg has no column \"Description\""_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        // Would close the dialog if one were shown. Shown staying 0 shows that none was.
        TDialogDriver driver([](TQoDialog* d) { d->OkClick(); });
        TGridDialog grid(page.get());
        grid.SetCaption(u"Other Liabilities"_s);
        grid.SetDialogClass(c.ClassName);
        grid.SetEdit(edIndicator);
        grid.SetRecalc(Routine());
        auto parameter = std::make_unique<QObject>();
        QPointer<QObject> watch = parameter.get();
        try {
            c.Show(grid, std::move(parameter));
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        EXPECT_EQ(driver.Shown, 0);
        EXPECT_TRUE(watch.isNull());
        EXPECT_TRUE(senders.empty());
        EXPECT_EQ(grid.Dialog(), nullptr);
    }
    UnRegisterClass(u"TFmNoGridWidget"_s);
    UnRegisterClass(u"TDgNotAGrid"_s);
}

// A module's grid dialog with an EIN column: the cell being left is checked
// before the cursor may move on.
class TDgEinGrid final : public TFmGridDlg {
public:
    using TFmGridDlg::TFmGridDlg;
    QList<QPoint> LeftSeen;

    void FormCreate() override
    {
        SetColumns({u"Name"_s, u"EIN"_s, u"AmountOfSupport"_s}, {u"Name"_s, u"EIN"_s, u"Monetary support"_s},
                   {u"Name of Support Organization"_s, u"EIN"_s, u"Amount of monetary support"_s});
    }
    void GridSelectCell(int col, int row, bool& canSelect) override
    {
        LeftSeen << QPoint(Col(), Row());
        if (Col() - FixedCols() == 1 && Row() >= 0 && Row() < Table()->RowCount()) {
            QString digits = Table()->GetSchItem(Row(), u"EIN")->Text();
            digits.remove(QRegularExpression(u"[^0-9]"_s));
            if (!digits.isEmpty() && digits.size() != 9) {
                canSelect = false;
                throw EInvalidEntry(u"FEIN must be complete"_s);
            }
        }
        // Shows the hint of the column being entered, for example Amount of monetary support for
        // column 2.
        ChangeStatusBar(col);
        TFmGridDlg::GridSelectCell(col, row, canSelect);
    }
};

// The EIN is typed at (0,1) and the cursor is then moved to (0,2). A complete or empty EIN lets
// the cursor move and the status bar follow. An incomplete one keeps the cursor on the EIN with
// the thrown message shown once. In every case the check sees only the cell being left.
TEST_F(GridDialogTest, ACheckOnTheCellLeftKeepsTheCursorThere)
{
    RegisterClass(u"TDgEinGrid"_s, [](QWidget* parent) -> QWidget* { return new TDgEinGrid(parent); });
    m->soSupOrg->GetSchItem(m->soSupOrg->AddRow(), u"Name")->SetText(u"Food Bank"_s);
    struct TCase {
        QString Ein;
        bool Moves;
    };
    const TCase cases[] = {{u"12-3456789"_s, true}, {QString(), true}, {u"12-34567"_s, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Ein.toStdString());
        TMessageRecorder messages;
        QPoint cursor;
        QString status;
        QList<QPoint> leftSeen;
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* d = static_cast<TDgEinGrid*>(dialog);
            d->Grid->setCurrentCell(0, 1);
            d->Grid->item(0, 1)->setText(c.Ein);
            // Cleared after the first move onto (0,1), so only the move away from the EIN is
            // recorded.
            d->LeftSeen.clear();
            d->Grid->setCurrentCell(0, 2);
            cursor = QPoint(d->Grid->currentColumn(), d->Grid->currentRow());
            status = d->PnStatusBar->text();
            leftSeen = d->LeftSeen;
            // Emptied before OK: an empty EIN passes the check, so the refused case can still
            // close.
            d->Grid->item(0, 1)->setText(QString());
            d->OkClick();
        });
        TGridDialog grid(page.get());
        grid.SetCaption(u"Information about the supported organizations"_s);
        // Given in lower case, while the class is registered as TDgEinGrid: the test expects the
        // dialog to be found and return mrOk all the same.
        grid.SetDialogClass(u"tdgeingrid"_s);
        grid.SetRecalc(Routine());
        EXPECT_EQ(grid.ShowGridDialog(m->soSupOrg), mrOk);
        EXPECT_EQ(cursor, c.Moves ? QPoint(2, 0) : QPoint(1, 0));
        EXPECT_EQ(leftSeen, QList<QPoint>{QPoint(1, 0)});
        if (c.Moves) {
            EXPECT_TRUE(messages.Texts().isEmpty());
            EXPECT_EQ(status, u"Amount of monetary support"_s);
        } else {
            EXPECT_EQ(messages.Texts(), QStringList{u"FEIN must be complete"_s});
        }
    }
    UnRegisterClass(u"TDgEinGrid"_s);
}

// A dialog with a detail panel: the supported organization's amount in the
// grid, its EIN in a panel edit that follows the grid's row.
class TDgPanelGrid final : public TFmGridDlg {
public:
    using TFmGridDlg::TFmGridDlg;
    TSEdit* SEdit1 = nullptr;
    std::unique_ptr<TMoreGridFields> MoreFields;
    int Syncs = 0;

    void FormCreate() override
    {
        SetColumns({u"Name"_s, u"AmountOfSupport"_s}, {u"Name"_s, u"Support"_s});
        SEdit1 = new TSEdit(pnTotals);
        SEdit1->setObjectName(u"SEdit1"_s);
        pnTotals->layout()->addWidget(SEdit1);
        MoreFields = std::make_unique<TMoreGridFields>(Grid, pnTotals, 2, std::initializer_list<QWidget*>{SEdit1});
    }
    void SyncRowAndPanel(int row) override
    {
        ++Syncs;
        // A row outside the table unbinds the edit by passing null.
        ChangeSetupEdit(SEdit1, row >= 0 && row < Table()->RowCount() ? Table()->GetSchItem(row, u"EIN") : nullptr);
    }
    void GridSelectCell(int col, int row, bool& canSelect) override
    {
        if (MoreFields->TabToPanel(row, col)) {
            canSelect = false;
            return;
        }
        TFmGridDlg::GridSelectCell(col, row, canSelect);
    }
};

// The panel edit always shows the current row's EIN. Text typed into it for one row is stored in
// that row even when the cursor moves away before the edit is left. A new row shows an empty,
// enabled panel edit.
TEST_F(GridDialogTest, ThePanelFollowsTheGridsRowAndKeepsEachEntryInItsRow)
{
    RegisterClass(u"TDgPanelGrid"_s, [](QWidget* parent) -> QWidget* { return new TDgPanelGrid(parent); });
    for (const auto& [name, ein] : {std::pair{u"Food Bank"_s, u"12-3456789"_s}, std::pair{u"Shelter"_s, u"98-7654321"_s}}) {
        const int row = m->soSupOrg->AddRow();
        m->soSupOrg->GetSchItem(row, u"Name")->SetText(name);
        m->soSupOrg->GetSchItem(row, u"EIN")->SetText(ein);
    }
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* d = static_cast<TDgPanelGrid*>(dialog);
        EXPECT_EQ(d->SEdit1->text(), u"12-3456789"_s);
        d->Grid->setCurrentCell(1, 0);
        EXPECT_EQ(d->SEdit1->text(), u"98-7654321"_s);

        // Typed for the second row, still being typed when the cursor moves back.
        d->SEdit1->setFocus();
        d->SEdit1->selectAll();
        d->SEdit1->insert(u"55-5555555"_s);
        d->SEdit1->setModified(true);
        d->Grid->setCurrentCell(0, 0);
        // The entry went to row 1, where it was typed, not to row 0, where the cursor now is.
        EXPECT_EQ(m->soSupOrg->GetSchItem(1, u"EIN")->Text(), u"55-5555555"_s);
        EXPECT_EQ(m->soSupOrg->GetSchItem(0, u"EIN")->Text(), u"12-3456789"_s);
        EXPECT_EQ(d->SEdit1->text(), u"12-3456789"_s);

        // A new row shows in the panel at once, empty and open for entry.
        d->sbInsertClick();
        EXPECT_EQ(d->SEdit1->text(), QString());
        EXPECT_TRUE(d->SEdit1->isEnabled());
        d->MoreFields->ForcePanelUpdate();

        // Tab out of the row's last column goes into the panel, not to the next row.
        d->Grid->setCurrentCell(0, 1);
        d->Grid->setFocus();
        // From the last column of row 0, moving to (1,0) is what Tab does there. The move is
        // refused and the focus lands in SEdit1.
        d->Grid->setCurrentCell(1, 0);
        EXPECT_EQ(d->Grid->currentRow(), 0);
        EXPECT_EQ(d->focusWidget(), d->SEdit1);
        d->CancelClick();
    });
    TGridDialog grid(page.get());
    grid.SetDialogClass(u"TDgPanelGrid"_s);
    grid.ShowGridDialog(m->soSupOrg);
    UnRegisterClass(u"TDgPanelGrid"_s);
}

// A module's panel binds some edits through ChangeSetupEdit and others
// itself, by SetCalc: the row Cancel frees must be let go of either way.
class TDgTwoWayPanel final : public TFmGridDlg {
public:
    using TFmGridDlg::TFmGridDlg;
    TSEdit* edEin = nullptr;
    TSEdit* edSupport = nullptr;

    void FormCreate() override
    {
        SetColumns({u"Name"_s}, {u"Name"_s});
        edEin = new TSEdit(pnTotals);
        edSupport = new TSEdit(pnTotals);
        pnTotals->layout()->addWidget(edEin);
        pnTotals->layout()->addWidget(edSupport);
    }
    void SyncRowAndPanel(int row) override
    {
        const bool valid = row >= 0 && row < Table()->RowCount();
        ChangeSetupEdit(edEin, valid ? Table()->GetSchItem(row, u"EIN") : nullptr);
        edSupport->SetCalc(valid ? Table()->GetSchItem(row, u"AmountOfSupport") : nullptr);
    }
};

// After Insert, both panel edits point at cells of the inserted row 1. After Cancel frees that
// row, neither edit may still point at any of those cells. The kept row and its 500 come through
// unchanged.
TEST_F(GridDialogTest, InsertThenCancelLeavesNoPanelEditOnTheFreedRow)
{
    RegisterClass(u"TDgTwoWayPanel"_s, [](QWidget* parent) -> QWidget* { return new TDgTwoWayPanel(parent); });
    const int kept = m->soSupOrg->AddRow();
    m->soSupOrg->GetSchItem(kept, u"Name")->SetText(u"Food Bank"_s);
    m->soSupOrg->GetSchItem(kept, u"AmountOfSupport")->SetText(u"500"_s);
    // Compared, never read: the cells of the inserted row are freed by Cancel.
    std::vector<const void*> freedCells;
    std::vector<std::pair<TSEdit*, const char*>> edits;
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* d = static_cast<TDgTwoWayPanel*>(dialog);
        edits = {{d->edEin, "bound by ChangeSetupEdit"}, {d->edSupport, "bound by SetCalc"}};
        d->sbInsertClick();
        for (const auto& [edit, how] : edits) {
            const auto* cell = dynamic_cast<const TCalcCell*>(edit->Calc());
            ASSERT_NE(cell, nullptr) << how;
            // Row(1) is the table's second record, the one Insert added after the kept row.
            EXPECT_EQ(cell->Row(), m->soSupOrg->Row(1)) << how;
            freedCells.push_back(edit->Calc());
        }
        d->CancelClick();
        for (const auto& [edit, how] : edits)
            EXPECT_EQ(std::count(freedCells.begin(), freedCells.end(), edit->Calc()), 0) << how;
    });
    TGridDialog grid(page.get());
    grid.SetDialogClass(u"TDgTwoWayPanel"_s);
    grid.ShowGridDialog(m->soSupOrg);
    UnRegisterClass(u"TDgTwoWayPanel"_s);
    EXPECT_EQ(driver.Shown, 1);
    ASSERT_EQ(m->soSupOrg->RowCount(), 1);
    EXPECT_EQ(m->soSupOrg->GetSchItem(0, u"AmountOfSupport")->Text(), u"500"_s);
}

// A date cell is answered yes or no, nothing shown; the refusal of one that
// is no date names the column and the line, for the grid to tell once.
TEST_F(GridDialogTest, ADateCellIsValidOnlyAsARealDate)
{
    TFmGridDlg dialog;
    dialog.SetColumns({u"Name"_s, u"Date"_s}, {u"Name"_s, u"Date acquired"_s});
    struct TCase {
        QString Text;
        bool Valid;
    };
    const TCase cases[] = {{QString(), true}, {u"  /  /  "_s, true}, {u"02/29/24"_s, true}, {u"12/31/2023"_s, true},
                           {u"02/29/23"_s, false}, {u"13/01/24"_s, false}, {u"1/"_s, false}, {u"abc"_s, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        TMessageRecorder messages;
        EXPECT_EQ(TFmGridDlg::DateValid(c.Text), c.Valid);
        QString refused;
        try {
            dialog.CheckDateCell(c.Text, 1, 2);
        } catch (const EInvalidEntry& e) {
            refused = e.Message();
        }
        EXPECT_EQ(refused, c.Valid ? QString() : u"Date acquired on line 3 is not a date"_s);
        EXPECT_EQ(messages.Texts(), QStringList());
    }
}

TEST_F(GridDialogTest, TheHostsNameAndEinDialogRefusesAnIncompleteEin)
{
    const int row = m->soSupOrg->AddRow();
    m->soSupOrg->GetSchItem(row, u"Name")->SetText(u"Chapter North"_s);
    m->soSupOrg->GetSchItem(row, u"EIN")->SetText(u"12-345"_s);
    TMessageRecorder messages;
    bool refusedOk = false;
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* d = dynamic_cast<TFmDgNameFEIN*>(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Fields(), (QStringList{u"Name"_s, u"EIN"_s}));
        d->OkClick();
        refusedOk = d->isVisible();
        m->soSupOrg->GetSchItem(0, u"EIN")->SetText(u"12-3456789"_s);
        d->OkClick();
    });
    TGridDialog grid(page.get());
    grid.SetDialogClass(u"tfmdgnamefein"_s);
    EXPECT_EQ(grid.ShowGridDialog(m->soSupOrg), mrOk);
    EXPECT_TRUE(refusedOk);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts().first().contains(u"EIN on line 1"_s));
    EXPECT_NE(FindClass(u"TFmDgSimple64"_s), nullptr);
}

}  // namespace
