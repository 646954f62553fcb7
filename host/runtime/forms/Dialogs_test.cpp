/*
 * Checks the dialog protocol against a small data module: one record with two elements and one
 * table whose rows have a nested table. TDgTest binds edits and a grid, and logs each host event
 * it receives. DialogTest::Fresh rebuilds the module with known rows, while TDialogDriver and
 * TMessageRecorder stand in for the event loop and the message boxes. The cases cover: Cancel's
 * restore by every way out, change detection per row, a refused close, event order, the save
 * question, an error in recalculation, registered dialogs and message boxes.
 */
#include "host/runtime/forms/Dialogs.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TDmDlgTest final : public TControlledDataModule {
public:
    TDmDlgTest() : TControlledDataModule(u"DmDlgTest"_s)
    {
        using namespace CalcDef;
        // One data file holds a record with ceName and ceAmount, and a table whose third column is
        // a nested table with one column.
        CalcLayer->Build({
            File(u"dfTest"_s, &dfTest, {
                Simple(u"TESTGEN$"_s, u"ioGen"_s, &ioGen, {El(u"ceName"_s, &ceName), El(u"ceAmount"_s, &ceAmount)}),
                Table(u"TESTITEMS$"_s, u"ioItems"_s, &ioItems, u"soItems"_s, &soItems,
                      {Col(u"Desc"_s), Col(u"Amount"_s), Nested(u"soDetail"_s, nullptr, {Col(u"Line"_s)})}),
            }),
        });
    }
    TCalcFile* dfTest = nullptr;
    TSimpleHeader* ioGen = nullptr;
    TCalcElement* ceName = nullptr;
    TCalcElement* ceAmount = nullptr;
    TEmbeddedSchHeader* ioItems = nullptr;
    TCalcSchedule* soItems = nullptr;
};

// Two plain elements, an edit that follows the table's current row and a
// grid over the table, as the modules' detail dialogs bind them.
class TDgTest final : public TQoDialog {
public:
    explicit TDgTest(QWidget* parent = nullptr) : TQoDialog(parent)
    {
        edName = new TSEdit(this);
        edName->setObjectName(u"edName"_s);
        edName->SetCalcNm(u"DmDlgTest.ceName"_s);
        edAmount = new TSEdit(this);
        edAmount->setObjectName(u"edAmount"_s);
        // The lower-case module name still binds: later cases see entries in edAmount reach
        // ceAmount.
        edAmount->SetCalcNm(u"dmdlgtest.ceAmount"_s);
        edItemDesc = new TSEdit(this);
        edItemDesc->setObjectName(u"edItemDesc"_s);
        // A column path: this edit follows the table's current row, so TableOf puts the whole
        // table into the image.
        edItemDesc->SetCalcNm(u"DmDlgTest.soItems.Desc"_s);
        grid = new TQoGrid(this);
        grid->setObjectName(u"grid"_s);
        grid->SetColumns({u"Desc"_s, u"Amount"_s});
        // The grid binds to the same table, which TakeImage still images only once.
        grid->SetCalcNm(u"DmDlgTest.soItems"_s);
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{edName, edAmount, edItemDesc, grid})
            layout->addWidget(w);
    }

    TSEdit* edName;
    TSEdit* edAmount;
    TSEdit* edItemDesc;
    TQoGrid* grid;
    QStringList Events;
    std::vector<QObject*> RecalcSenders;
    bool RequireName = false;
    bool AskOnClose = false;
    bool ThrowOnRecalc = false;

    void QoDialogCreate() override
    {
        Events << u"Create"_s;
        // Calling the base takes the image, so Cancel has something to restore.
        TQoDialog::QoDialogCreate();
    }
    void QoDialogShow() override { Events << u"Show"_s; }
    void QoDialogRecalculate(QObject* sender) override
    {
        Events << u"Recalculate"_s;
        RecalcSenders.push_back(sender);
        // The throw reaches RaiseRecalculate, which shows the message instead of letting it out of
        // the edit's handler.
        if (ThrowOnRecalc)
            throw EInvalidEntry(u"Amount out of range"_s);
    }
    void QoDialogCloseQuery(bool& canClose) override
    {
        Events << u"CloseQuery"_s;
        // With AskOnClose false, this behaves as the base.
        canClose = QueryUserToSave(AskOnClose);
        // Only an OK is validated. Setting the byte to 0 and throwing both refuse the close.
        if (RequireName && ResultByte() == 2 && edName->text().isEmpty()) {
            SetResultByte(0);
            throw EInvalidEntry(u"Enter the organization's name"_s);
        }
    }
    void QoDialogClose() override
    {
        Events << u"Close"_s;
        // The base restores the values on byte 1 and recalculates.
        TQoDialog::QoDialogClose();
    }
};

// The preparer's typing over what the edit shows, then leaving the edit.
void Type(TSEdit* edit, const QString& text)
{
    // Selecting everything first makes the typed text replace what is shown. An empty text becomes
    // a Backspace over the selection.
    edit->selectAll();
    if (text.isEmpty())
        PressKey(edit, Qt::Key_Backspace);
    else
        TypeText(edit, text);
    edit->MakeExit();
}

// Every value of a table, nested tables included, a row after a slash.
QStringList DumpRows(const TCalcSchedule* table)
{
    QStringList lines;
    for (int r = 0; r < table->RowCount(); ++r) {
        const TCalcRow* row = table->Row(r);
        QStringList cells;
        for (int c = 0; c < table->Def().Count(); ++c)
            cells << row->Cell(c).Text();
        for (int n = 0; n < row->NestedCount(); ++n)
            cells << u"["_s + DumpRows(row->Nested(n)).join(u';') + u"]"_s;
        // Extra fields are added as compact JSON only when a row has any, so the test row 1's
        // NewerColumn shows in its dump.
        if (!row->Extra().isEmpty())
            cells << QString::fromUtf8(QJsonDocument(row->Extra()).toJson(QJsonDocument::Compact));
        lines << cells.join(u'|');
    }
    return lines;
}

std::string Dump(const TCalcSchedule* table) { return DumpRows(table).join(u" / "_s).toStdString(); }

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        Fresh();
    }

    // The module with three items, the second without a nested line but with
    // values of a newer layout.
    void Fresh()
    {
        m.reset();
        m = std::make_unique<TDmDlgTest>();
        m->ceName->SetText(u"Helping Hands"_s);
        m->ceAmount->SetText(u"500"_s);
        for (const auto& [desc, amount, line] : {std::tuple{u"Rent"_s, u"1200"_s, u"North"_s},
                                                 std::tuple{u"Phone"_s, u"300"_s, QString()},
                                                 std::tuple{u"Travel"_s, u"75"_s, u"Board"_s}}) {
            const int row = m->soItems->AddRow();
            m->soItems->GetSchItem(row, u"Desc")->SetText(desc);
            m->soItems->GetSchItem(row, u"Amount")->SetText(amount);
            // The second item never asks for its nested table here, so it has no nested line.
            if (!line.isEmpty()) {
                TCalcSchedule* detail = m->soItems->GetEmbSch(row);
                detail->GetSchItem(detail->AddRow(), u"Line")->SetText(line);
            }
        }
        // Columns a newer program wrote into the row this one does not know.
        m->soItems->Row(1)->Extra().insert(u"NewerColumn"_s, u"kept"_s);
        // Current row 0 and an unmodified file are the baseline the cases compare against.
        m->soItems->SetCurrent(0);
        m->dfTest->SetModified(false);
    }

    std::unique_ptr<TDmDlgTest> m;
};

// The ways a dialog is left, and whether the entries made in it stay.
struct TCloseCase {
    const char* Name;
    std::function<void(TDgTest*)> Close;
    bool Kept;
    int Result;
};

// reject() stands for Escape and close() for the close box. Both arrive without a button and must
// count as Cancel.
const TCloseCase kCloseCases[] = {
    {"OK button", [](TDgTest* d) { d->OkClick(); }, true, mrOk},
    {"Cancel button", [](TDgTest* d) { d->CancelClick(); }, false, mrCancel},
    {"Escape", [](TDgTest* d) { d->reject(); }, false, mrCancel},
    {"window close box", [](TDgTest* d) { d->close(); }, false, mrCancel},
};

TEST_F(DialogTest, CancelPutsBackEveryBoundValueAndOkKeepsThem)
{
    for (const TCloseCase& c : kCloseCases) {
        SCOPED_TRACE(c.Name);
        Fresh();
        const std::string rowsBefore = Dump(m->soItems);
        std::string rowsEdited;
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* d = static_cast<TDgTest*>(dialog);
            Type(d->edName, u"Changed Name"_s);
            Type(d->edItemDesc, u"Rent and utilities"_s);  // row 0, through the current row
            d->grid->item(1, 1)->setText(u"999"_s);      // a cell typed in the grid
            // A nested row under row 2 must vanish on Cancel through RestoreImage's recursion.
            m->soItems->GetEmbSch(2)->AddRow();           // a nested row added by the dialog
            m->soItems->DeleteRecord(1);                   // a row deleted in the middle
            const int added = m->soItems->AddRow();       // and rows added at the end
            m->soItems->GetSchItem(added, u"Desc")->SetText(u"Postage"_s);
            m->soItems->AddRow();
            rowsEdited = Dump(m->soItems);
            c.Close(d);
        });
        TDgTest dialog;
        EXPECT_EQ(dialog.exec(), c.Result);
        EXPECT_FALSE(dialog.isVisible());
        // Guards that the edits really changed the table, so an equal dump after Cancel proves a
        // restore.
        ASSERT_NE(rowsEdited, rowsBefore);
        if (c.Kept) {
            EXPECT_EQ(m->ceName->Text(), u"Changed Name"_s);
            EXPECT_EQ(Dump(m->soItems), rowsEdited);
        } else {
            EXPECT_EQ(m->ceName->Text(), u"Helping Hands"_s);
            EXPECT_EQ(m->ceAmount->Text(), u"500"_s);
            EXPECT_EQ(Dump(m->soItems), rowsBefore);
            EXPECT_EQ(dialog.edName->text(), u"Helping Hands"_s);
            // After the restore and ForceUpdate, the grid shows the three remembered rows again.
            EXPECT_EQ(dialog.grid->rowCount(), 3);
        }
    }
}

// What a dialog finds changed since it opened: anywhere, or in one row of a
// table it shows (with that row's nested lines and the dialog's elements).
TEST_F(DialogTest, ModifiedAnywhereOrInOneRow)
{
    struct TCase {
        const char* Name;
        std::function<void(TDmDlgTest&)> Edit;
        bool Anywhere, Row0, Row2;
    };
    // Anywhere is Modified(); Row0 and Row2 are RowModified for rows 0 and 2. Only texts are
    // compared, so a value typed back as it was is unchanged, and an edit to row 1 alone leaves
    // rows 0 and 2 unchanged.
    const TCase cases[] = {
        {"nothing", [](TDmDlgTest&) {}, false, false, false},
        {"row 0's value", [](TDmDlgTest& d) { d.soItems->GetSchItem(0, u"Desc")->SetText(u"Rent!"_s); }, true, true,
         false},
        {"a value typed back as it was",
         [](TDmDlgTest& d) {
             d.soItems->GetSchItem(0, u"Desc")->SetText(u"Rent!"_s);
             d.soItems->GetSchItem(0, u"Desc")->SetText(u"Rent"_s);
         },
         false, false, false},
        {"row 2's nested line", [](TDmDlgTest& d) { d.soItems->GetEmbSch(2)->GetSchItem(0, u"Line")->SetText(u"x"_s); },
         true, false, true},
        {"a nested line added to row 2", [](TDmDlgTest& d) { d.soItems->GetEmbSch(2)->AddRow(); }, true, false, true},
        {"row 1's newer columns", [](TDmDlgTest& d) { d.soItems->Row(1)->Extra().remove(u"NewerColumn"_s); }, true,
         false, false},
        {"an element the dialog shows", [](TDmDlgTest& d) { d.ceName->SetText(u"Other Hands"_s); }, true, true, true},
        {"a row added", [](TDmDlgTest& d) { d.soItems->AddRow(); }, true, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Fresh();
        TDialogDriver driver([&](TQoDialog* d) {
            c.Edit(*m);
            EXPECT_EQ(d->Modified(), c.Anywhere);
            EXPECT_EQ(d->RowModified(*m->soItems->Row(0)), c.Row0);
            EXPECT_EQ(d->RowModified(*m->soItems->Row(2)), c.Row2);
            // Only the row-adding case has a fourth row. FindRowImage reports it as Added.
            if (m->soItems->RowCount() > 3)
                EXPECT_TRUE(d->RowModified(*m->soItems->Row(3))) << "a row the dialog added";
            // Each case cancels, so the restore path also runs on every kind of change.
            d->CancelClick();
        });
        TDgTest dialog;
        dialog.exec();
    }
}

TEST_F(DialogTest, CancelWithoutEntriesLeavesTheDataFileUnmodified)
{
    // Nothing differs from the image, so nothing is written back and the file stays unmodified.
    TDialogDriver driver([](TQoDialog* d) { d->CancelClick(); });
    TDgTest dialog;
    dialog.exec();
    EXPECT_FALSE(m->dfTest->Modified());
}

TEST_F(DialogTest, RefusingCloseQueryKeepsTheDialogOpenWithTheMessage)
{
    TMessageRecorder messages;
    bool openAfterRefusal = false;
    int byteAfterRefusal = -1;
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* d = static_cast<TDgTest*>(dialog);
        // An empty name, then OK: CloseQuery throws, the dialog stays open and the byte is left at
        // 0.
        Type(d->edName, QString());
        d->OkClick();
        openAfterRefusal = d->isVisible();
        byteAfterRefusal = d->ResultByte();
        Type(d->edName, u"Second Try"_s);
        d->OkClick();
    });
    TDgTest dialog;
    dialog.RequireName = true;
    EXPECT_EQ(dialog.exec(), mrOk);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(byteAfterRefusal, 0);
    // Only the refusal's message was shown, as an error.
    EXPECT_EQ(messages.Texts(), QStringList{u"Enter the organization's name"_s});
    EXPECT_EQ(messages.Messages.at(0).Type, TMsgDlgType::mtError);
    EXPECT_EQ(m->ceName->Text(), u"Second Try"_s);
}

TEST_F(DialogTest, EventsComeInTheHostsOrderAndCreateOnlyOnce)
{
    TDgTest dialog;
    {
        TDialogDriver driver([](TQoDialog* dialog) {
            auto* d = static_cast<TDgTest*>(dialog);
            Type(d->edAmount, u"650"_s);
            d->OkClick();
        });
        dialog.exec();
    }
    // The first visit recalculates twice: once for the typed amount with the edit as sender, once
    // in QoDialogClose with the dialog as sender.
    ASSERT_EQ(dialog.RecalcSenders.size(), 2u);
    EXPECT_EQ(dialog.RecalcSenders[0], dialog.edAmount);
    EXPECT_EQ(dialog.RecalcSenders[1], &dialog);
    {
        TDialogDriver driver([](TQoDialog* d) { d->CancelClick(); });
        dialog.exec();
    }
    // Create appears only once; the second exec starts at Show.
    EXPECT_EQ(dialog.Events, (QStringList{u"Create"_s, u"Show"_s, u"Recalculate"_s, u"CloseQuery"_s, u"Close"_s,
                                          u"Recalculate"_s, u"Show"_s, u"CloseQuery"_s, u"Close"_s, u"Recalculate"_s}));
    // The values were remembered when the dialog was created, so the second
    // visit's Cancel goes back to them.
    EXPECT_EQ(m->ceAmount->Text(), u"500"_s);
}

TEST_F(DialogTest, AskingToSaveOnAClose)
{
    struct TCase {
        const char* Name;
        bool Edit;
        int Answer;
        bool Asked;
        bool ClosedFirst;
        QString Amount;
    };
    // Nothing changed means Modified is false, so the scripted answer is never asked for.
    const TCase cases[] = {
        {"Yes keeps the entries", true, mrYes, true, true, u"650"_s},
        {"No puts them back", true, mrNo, true, true, u"500"_s},
        {"Cancel stays in the dialog", true, mrCancel, true, false, u"500"_s},
        {"nothing changed, nothing asked", false, mrYes, false, true, u"500"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMessageRecorder messages;
        messages.Answers = {c.Answer};
        bool closedFirst = false;
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* d = static_cast<TDgTest*>(dialog);
            if (c.Edit)
                Type(d->edAmount, u"650"_s);
            // close() is a buttonless close, so with AskOnClose set the recorder answers the save
            // question.
            d->close();
            closedFirst = !d->isVisible();
            // After a Cancel answer the dialog is still open, and a Cancel button ends it so that
            // exec returns.
            if (d->isVisible())
                d->CancelClick();
        });
        TDgTest dialog;
        dialog.AskOnClose = true;
        dialog.exec();
        EXPECT_EQ(!messages.Messages.empty(), c.Asked);
        EXPECT_EQ(closedFirst, c.ClosedFirst);
        EXPECT_EQ(m->ceAmount->Text(), c.Amount);
        // Fresh is not called between these cases, so the amount is reset by hand.
        m->ceAmount->SetText(u"500"_s);
    }
}

TEST_F(DialogTest, AnErrorInTheRecalculationIsShownNotThrown)
{
    TMessageRecorder messages;
    TDialogDriver driver([](TQoDialog* dialog) {
        auto* d = static_cast<TDgTest*>(dialog);
        Type(d->edAmount, u"99999999"_s);
        d->OkClick();
    });
    TDgTest dialog;
    dialog.ThrowOnRecalc = true;
    // A shown recalculation error does not block OK: exec still answers mrOk.
    EXPECT_EQ(dialog.exec(), mrOk);
    EXPECT_TRUE(messages.Texts().contains(u"Amount out of range"_s));
}

// ---- registered dialogs

class TDgRegistered final : public TQoDialog {
public:
    using TQoDialog::TQoDialog;
    // Set when the dialog is shown, so the test can check which parameter it received.
    static inline const QObject* Seen = nullptr;
    void QoDialogShow() override { Seen = Parameter(); }
};

TEST(RegisteredDialogs, ShownByNameInAnyCaseAndTheParameterFreed)
{
    TestApplication();
    // The three spellings of the loop below all find this one registration.
    RegisterClass(u"TDgRegistered"_s, [](QWidget* parent) -> QWidget* { return new TDgRegistered(parent); });
    for (const QString& name : {u"TDgRegistered"_s, u"tdgregistered"_s, u"TDGREGISTERED"_s}) {
        SCOPED_TRACE(name.toStdString());
        TDialogDriver driver([](TQoDialog* d) { d->OkClick(); });
        auto parameter = std::make_unique<QObject>();
        QPointer<QObject> watch = parameter.get();
        const QObject* handed = parameter.get();
        TDgRegistered::Seen = nullptr;
        EXPECT_EQ(ShowRegisteredDialog(name, std::move(parameter)), mrOk);
        EXPECT_EQ(driver.Shown, 1);
        EXPECT_EQ(TDgRegistered::Seen, handed);
        // The unique_ptr handed in frees the parameter once ShowRegisteredDialog returns.
        EXPECT_TRUE(watch.isNull());
    }
    UnRegisterClass(u"TDgRegistered"_s);
}

TEST(RegisteredDialogs, AnUnknownOrWrongClassIsAClearErrorAndFreesTheParameter)
{
    TestApplication();
    // A registered factory that makes a plain QWidget, not a dialog.
    RegisterClass(u"TFmNotADialog"_s, [](QWidget* parent) { return new QWidget(parent); });
    const struct {
        QString Name;
        QString Message;
    } cases[] = {
        {u"TFmDgNoSuch"_s, u"No dialog class named \"TFmDgNoSuch\" is registered"_s},
        {u"TFmNotADialog"_s, u"The class \"TFmNotADialog\" is not a dialog"_s},
        {QString(), u"No dialog class named \"\" is registered"_s},
    };
    // The empty name case shows that an empty string is treated like any unknown name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        TDialogDriver driver([](TQoDialog* d) { d->OkClick(); });
        auto parameter = std::make_unique<QObject>();
        QPointer<QObject> watch = parameter.get();
        try {
            ShowRegisteredDialog(c.Name, std::move(parameter));
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        // In every failing case no dialog reaches exec, and the parameter is freed even though an
        // exception left the call.
        EXPECT_EQ(driver.Shown, 0);
        EXPECT_TRUE(watch.isNull());
    }
    UnRegisterClass(u"TFmNotADialog"_s);
}

// ---- message dialogs

TEST(MessageDialogs, EachKindCarriesItsIconAndButtons)
{
    TMessageRecorder messages;
    // Five answers for the first five requests. The sixth Confirm finds none left and gets the
    // recorder's answer for a Yes/No box, mrNo.
    messages.Answers = {mrOk, mrOk, mrOk, mrYes, mrNo};
    ShowInformation(u"i"_s);
    ShowWarning(u"w"_s);
    ShowError(u"e"_s);
    EXPECT_TRUE(Confirm(u"Delete this item?"_s));
    EXPECT_FALSE(Confirm(u"Delete this item?"_s));
    EXPECT_FALSE(Confirm(u"Unanswered: the safe answer"_s));
    const std::pair<TMsgDlgType, int> expected[] = {
        {TMsgDlgType::mtInformation, mbOK},    {TMsgDlgType::mtWarning, mbOK},
        {TMsgDlgType::mtError, mbOK},          {TMsgDlgType::mtConfirmation, mbYes | mbNo},
        {TMsgDlgType::mtConfirmation, mbYes | mbNo}, {TMsgDlgType::mtConfirmation, mbYes | mbNo},
    };
    ASSERT_EQ(messages.Messages.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(messages.Messages[i].Type, expected[i].first) << i;
        EXPECT_EQ(messages.Messages[i].Buttons, expected[i].second) << i;
    }
}

// A message's carriage return breaks its line on screen, as a line feed
// does: the two parts of "Insert Sheet of Letterhead", "then click OK." must
// not run together.
TEST(MessageDialogs, ACarriageReturnBreaksTheLineOfTheMessageShown)
{
    TestApplication();
    for (const QString& text : {u"Insert Sheet of Letterhead\rthen click OK."_s,
                                u"Insert Sheet of Letterhead\r\nthen click OK."_s,
                                u"Insert Sheet of Letterhead\nthen click OK."_s}) {
        QString shown;
        // A zero-time timer fires inside the message box's modal loop, reads its label and accepts
        // it, so ShowInformation returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // What the box's label shows, as the preparer reads it.
            if (auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s))
                shown = label->text();
            box->accept();
        });
        ShowInformation(text);
        // All three line endings come out as a single line feed.
        EXPECT_EQ(shown, u"Insert Sheet of Letterhead\nthen click OK."_s) << text.toStdString();
    }
}

TEST(MessageDialogs, AnAbortIsSilentOtherErrorsShowTheirMessage)
{
    TMessageRecorder messages;
    // EAbort records nothing. The other two give their messages, the standard exception's taken
    // from what().
    ShowException(EAbort());
    ShowException(EInvalidEntry(u"Invalid date - Try again"_s));
    ShowException(std::runtime_error("disk full"));
    EXPECT_EQ(messages.Texts(), (QStringList{u"Invalid date - Try again"_s, u"disk full"_s}));
}

}  // namespace
