// The asset dialog driven as the preparer drives it: shown modally over the
// small register, entries typed into its controls, closed with its buttons.

#include "modules/depreciation/screens/dgAsset.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/StdString_fixture.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/clZazCalc.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drives the asset dialog through a test bed holding a client register, with an exec hook that
// runs each test's action while the dialog is open modally. The fixture shares several pieces of
// state across each test. Bed holds the data module, and Param goes to ShowZazDialog and is read
// back afterwards for recnum and IsNew. Shown records every message text, and Answer is the reply
// given to every prompt. A test usually sets keep flags and group defaults, calls Run with a row
// and an action that types through Enter, Pick or Choose and closes with OkClick or CancelClick,
// then checks schedule cells through Cell and Book. The last tests check the free choice-list
// helpers and the method context menu.
class AssetDialogTest : public ::testing::Test {
protected:
    // The default bed is filled as the small register; derived fixtures pass another fill.
    AssetDialogTest() : AssetDialogTest(TZazScreenBed::SmallRegister) {}
    explicit AssetDialogTest(const std::function<void(TDmDClc&)>& fill) : Bed(fill) {}

    void SetUp() override
    {
        // Every test starts on group 0, so Assets() and the dialog agree on the group; a test
        // wanting another group selects it itself.
        Dm().soAssetGroups->SetCurrent(0);
        // Each message request is recorded and answered with Answer, so a test must set Answer
        // before the click that raises the prompt. The handler in place before is kept for
        // TearDown.
        FPrevious = SetMessageHandler([this](const TMessageRequest& request) {
            Shown << request.Text;
            return Answer;
        });
    }
    void TearDown() override
    {
        // Restoring the earlier handler and clearing the exec hook leaves neither pointing into
        // this finished test's fixture or captures.
        SetMessageHandler(FPrevious);
        TQoDialog::SetExecHook({});
    }

    TDmDClc& Dm() { return Bed.Dm(); }
    // Asset rows of a group are the schedule embedded at (group, 0) of the group schedule.
    TCalcSchedule& Assets(int group = 0) { return *Dm().soAssetGroups->GetEmbSch(group, 0); }
    QString Cell(int asset, const QString& column, int group = 0)
    {
        return Assets(group).GetSchItem(asset, column)->Text();
    }
    QString Book(int asset, TBookIndex book, const QString& column)
    {
        TCalcSchedule& books = *Assets().GetEmbSch(asset, 0);
        const int row = FindBook(books, book);
        return row < 0 ? u"<none>"_s : books.GetSchItem(row, column)->Text();
    }
    // The group's defaults for every book.
    void GroupDefaults()
    {
        // Only the suffixed per-book columns are set, each to method M and life 7.
        for (const QString& s : {u"A"_s, u"C"_s, u"I"_s, u"S"_s, u"O"_s}) {
            Dm().soAssetGroups->GetSchItem(0, u"DefaultMethod"_s + s)->SetText(u"M"_s);
            Dm().soAssetGroups->GetSchItem(0, u"DefaultLife"_s + s)->SetText(u"7"_s);
        }
    }
    // Every keep flag is first set to N, then Y for the listed books, so the list is exact rather
    // than added to what the bed had; Keep({}) keeps no extra book.
    void Keep(std::initializer_list<TBookIndex> books)
    {
        Dm().ceKeepAMT->SetText(u"N"_s);
        Dm().ceKeepACE->SetText(u"N"_s);
        Dm().ceKeepInt->SetText(u"N"_s);
        Dm().ceKeepState->SetText(u"N"_s);
        Dm().ceKeepOther->SetText(u"N"_s);
        for (TBookIndex b : books) {
            // The array is indexed by TBookIndex with a null first slot, so only non-regular books
            // may be listed.
            TCalcElement* flags[] = {nullptr, Dm().ceKeepAMT, Dm().ceKeepACE, Dm().ceKeepInt, Dm().ceKeepState, Dm().ceKeepOther};
            flags[b]->SetText(u"Y"_s);
        }
        // The kept-book set is recomputed from the flags just written, so the dialog opened
        // afterwards sees it.
        Dm().Ctx().CalcOps.UpdateBooksToKeep(Dm().Ctx().Dm);
    }
    // Shows the dialog for the row; act runs while it is open.
    int Run(int row, const std::function<void(TFmDgAsset&)>& act)
    {
        // The row is passed as recnum; -1 asks for a new asset, and the dialog writes back the row
        // it ends on.
        Param.recnum = row;
        // The hook receives the dialog being executed. It captures Run's arguments by reference,
        // so it is only meaningful during this Run call.
        TQoDialog::SetExecHook([&](TQoDialog* dialog) {
            auto& d = *static_cast<TFmDgAsset*>(dialog);
            ShowActive(&d);
            act(d);
        });
        // The modal result is returned, which tests compare with mrOk or mrCancel.
        return ShowZazDialog(u"TFmDgAsset"_s, Param);
    }
    // Types into an edit and leaves it.
    static void Enter(TSEdit* edit, const QString& text)
    {
        // Selecting all makes the typed text replace the old entry rather than add to it.
        edit->setFocus();
        edit->selectAll();
        // Typing nothing would leave the selection in place, so an empty entry is cleared with
        // Delete.
        if (text.isEmpty())
            PressKey(edit, Qt::Key_Delete);
        TypeText(edit, text);
        // Tab leaves the edit, which is what sets off the dialog's checks and write-back on
        // leaving.
        PressKey(edit, Qt::Key_Tab);
    }
    static void Pick(TQoComboBox* box, const QString& value)
    {
        box->setFocus();
        // An item matches exactly or by its code before " - ", so "M" finds "M - 200% MACRS" but
        // not an item such as "MX".
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i) == value || box->itemText(i).startsWith(value + u" - "_s)) {
                box->setCurrentIndex(i);
                // setCurrentIndex alone does not emit activated in Qt, so the signal a preparer's
                // choice sends is emitted by hand.
                Q_EMIT box->activated(i);
                return;
            }
        // A missing item is a non-fatal failure, so the test goes on and reports what follows too.
        ADD_FAILURE() << "no item " << S(value) << " in " << S(box->objectName());
    }

    TZazScreenBed Bed;
    TZazDialogParam Param;
    QStringList Shown;
    // mrOk lets prompts that only need acknowledging pass unless a test asks for another answer.
    int Answer = mrOk;

private:
    TMessageHandler FPrevious;
};

TEST_F(AssetDialogTest, ShowsTheAssetWithItsBooksAndRecomputesAsThePreparerTypes)
{
    // No extra book is kept, so the State book's controls are expected shut.
    Keep({});
    QString depreciation, total, available;
    bool stateEnabled = true;
    Run(1, [&](TFmDgAsset& d) {
        EXPECT_EQ(S(d.windowTitle()), "Asset Maintenance");
        EXPECT_EQ(S(d.edDescrip->text()), "Office desks");
        EXPECT_EQ(S(d.edCost[biReg]->text()), "4,200") << "amounts show thousands separators";
        EXPECT_TRUE(d.edCost[biReg]->alignment() & Qt::AlignRight);
        stateEnabled = d.edCost[biState]->isEnabled();
        Enter(d.edCost[biReg], u"10000"_s);
        Enter(d.edSec179[biReg], u"2500"_s);
        // The labels are read while the dialog is open, after the two entries have been left and
        // recomputed.
        depreciation = d.lbZaz[biReg]->text();
        total = d.lbSec179Tot->text();
        available = d.lbAvailable->text();
        d.OkClick();
    });
    // Cost and Section 179 reach the regular book row only through the dialog, and are checked
    // after OK.
    EXPECT_EQ(S(Book(1, biReg, u"Cost"_s)), "10000");
    EXPECT_EQ(S(Book(1, biReg, u"Sec179"_s)), "2500");
    EXPECT_FALSE(stateEnabled) << "a book the client does not keep stays shut";
    // What Section 179 left, 7,500, less the 60 % bonus of 2024, at the
    // half-year rate of 7-year MACRS: 3,000 x 14.29 %.
    EXPECT_EQ(S(depreciation), "429");
    EXPECT_EQ(S(total), "2,500");
    EXPECT_FALSE(available.isEmpty());
    EXPECT_EQ(S(Book(1, biReg, u"ZazClc"_s)), "429");
}

TEST_F(AssetDialogTest, ANewAssetTakesTheGroupDefaultsAndANewNumber)
{
    Keep({biAMT, biACE, biState});
    GroupDefaults();
    int rows = 0;
    QString id, title;
    // Row -1 makes the dialog add a row, so the register's three assets become four while it is
    // open.
    const int result = Run(-1, [&](TFmDgAsset& d) {
        title = d.windowTitle();
        rows = Assets().RowCount();
        id = d.edAssetID->text();
        EXPECT_EQ(S(d.cmMethod[biReg]->Value()), "M");
        EXPECT_EQ(S(d.cmLife[biAMT]->currentText()), "7") << "each kept book from the group";
        Enter(d.edDescrip, u"Shelving"_s);
        Enter(d.edDateAcq, u"02/01/24"_s);
        Enter(d.edCost[biReg], u"3000"_s);
        Enter(d.edSec179[biReg], u"1000"_s);
        d.OkClick();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(S(title), "New Asset");
    EXPECT_EQ(rows, 4);
    // The new asset gets the next number after the register's last, and ceLastAssetID is advanced
    // to it.
    EXPECT_EQ(S(id), "5");
    EXPECT_EQ(S(Dm().ceLastAssetID->Text()), "5");
    EXPECT_EQ(S(Cell(3, u"AssetType"_s)), "P");
    // The regular cost is copied to each kept book, giving 3000 in AMT, ACE and State.
    for (TBookIndex b : {biAMT, biACE, biState})
        EXPECT_EQ(S(Book(3, b, u"Cost"_s)), "3000") << int(b);
    EXPECT_EQ(S(Book(3, biAMT, u"Sec179"_s)), "1000");
    EXPECT_EQ(S(Book(3, biACE, u"Sec179"_s)), "1000");
    EXPECT_EQ(S(Book(3, biState, u"Sec179"_s)), "") << "Section 179 goes to AMT and ACE only";
    // IsNew stays set and recnum names the added row 3, so the caller can tell which row was
    // created.
    EXPECT_TRUE(Param.IsNew);
    EXPECT_EQ(Param.recnum, 3);
}

// The register of a new client: no group, no asset, the books it keeps
// chosen as a new register's are.
class NewRegisterAssetDialogTest : public AssetDialogTest {
protected:
    // The empty fill leaves the register as a new client's, with no group and no asset.
    NewRegisterAssetDialogTest() : AssetDialogTest([](TDmDClc&) {}) {}
};

// What a box shows of a book: its method and life.
QString BookShown(TFmDgAsset& d, TBookIndex b)
{
    // Method and life are joined by a space, so a book with method N and no life shows "N " with a
    // trailing space.
    return d.cmMethod[size_t(b)]->Value() + u' ' + d.cmLife[size_t(b)]->currentText();
}

// Picks from a method or life box as the preparer does, its list filled as
// it drops down.
void Choose(TQoComboBox* box, const QString& value)
{
    // Unlike Pick, the popup is shown and hidden first so that the box fills its list before the
    // item is looked up.
    box->setFocus();
    QComboBox* list = box;
    list->showPopup();
    list->hidePopup();
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == value || box->itemText(i).startsWith(value + u" - "_s)) {
            box->setCurrentIndex(i);
            Q_EMIT box->activated(i);
            return;
        }
    ADD_FAILURE() << "no item " << S(value) << " in " << S(box->objectName());
}

// A new register keeps the AMT book, with no method or life for it: a new
// asset's AMT book takes its method and life from the regular book's as it
// is entered, so OK asks nothing more of it.
TEST_F(NewRegisterAssetDialogTest, ANewAssetsAmtBookFollowsTheRegularBookAndOkAsksNothingMore)
{
    struct TCase {
        const char* Name;
        const char16_t* Date;
        const char16_t* Type;
        const char16_t* Method;
        const char16_t* Life;
        const char16_t* Amt;  // method and life
    };
    const TCase cases[] = {
        {"after 09/27/2017 the AMT book is the regular book", u"02/01/24", u"P", u"M", u"7", u"M 7"},
        {"before, 150% over the same life", u"02/01/15", u"P", u"M", u"7", u"2 7"},
        {"real property, straight line over 40 years", u"02/01/15", u"R", u"3", u"39", u"3 40"},
        // Land: no depreciation, no life, in every book.
        {"no depreciation after 09/27/2017", u"02/01/24", u"R", u"N", u"", u"N "},
        {"no depreciation before", u"02/01/15", u"R", u"N", u"", u"N "},
    };
    // Each case reloads the bed, so no group or asset from an earlier case remains.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A group named and nothing more.
        Bed.Reload();
        // The expected AMT results rely on a new register keeping the AMT book.
        ASSERT_EQ(S(Dm().ceKeepAMT->Text()), "Y");
        // A group with only a description has no defaults, so the AMT book gets nothing from the
        // group and everything from the regular book.
        const int group = Dm().soAssetGroups->AddRow();
        Dm().soAssetGroups->GetSchItem(group, u"Description"_s)->SetText(u"Equipment"_s);
        Dm().soAssetGroups->SetCurrent(group);
        // Cleared so the empty-join check below sees only this case's messages.
        Shown.clear();
        QString amt;
        bool amtLifeOpen = false;
        const int result = Run(-1, [&](TFmDgAsset& d) {
            Enter(d.edDescrip, u"Shelving"_s);
            Enter(d.edDateAcq, QString::fromUtf16(c.Date));
            Choose(d.cmKind, QString::fromUtf16(c.Type));
            Enter(d.edCost[biReg], u"3000"_s);
            Choose(d.cmMethod[biReg], QString::fromUtf16(c.Method));
            // Land has no life to choose, so the life box is left alone.
            if (!QString::fromUtf16(c.Life).isEmpty())
                Choose(d.cmLife[biReg], QString::fromUtf16(c.Life));
            amt = BookShown(d, biAMT);
            amtLifeOpen = d.cmLife[biAMT]->isEnabled();
            d.OkClick();
        });
        EXPECT_EQ(result, mrOk);
        EXPECT_EQ(S(Shown.join(u" | "_s)), "") << "OK warned";
        EXPECT_EQ(S(amt), S(QString::fromUtf16(c.Amt))) << "as shown";
        if (!QString::fromUtf16(c.Life).isEmpty())
            EXPECT_TRUE(amtLifeOpen) << "the life of a method given is open";
        // The new asset is row 0 of the added group, and its stored AMT method and life must match
        // what the dialog showed.
        EXPECT_EQ(S(Book(0, biAMT, u"Method"_s) + u' ' + Book(0, biAMT, u"Life"_s)), S(QString::fromUtf16(c.Amt)));
    }
}

// The books still holding what they were given follow the regular book's
// next change; a book the preparer chose for keeps the entry.
TEST_F(AssetDialogTest, ANewAssetsBooksFollowTheRegularBookUntilThePreparerChoosesForThem)
{
    // Both books are kept, and the group's unsuffixed default method and life are blanked below,
    // so nothing but the regular book feeds them.
    Keep({biAMT, biState});
    for (const QString& column : {u"DefaultMethod"_s, u"DefaultLife"_s})
        Dm().soAssetGroups->GetSchItem(0, column)->SetText(QString());
    Run(-1, [&](TFmDgAsset& d) {
        Enter(d.edDescrip, u"Shelving"_s);
        Enter(d.edDateAcq, u"02/01/15"_s);
        Enter(d.edCost[biReg], u"3000"_s);
        Choose(d.cmMethod[biReg], u"M"_s);
        Choose(d.cmLife[biReg], u"7"_s);
        // Changing the regular life from 7 to 5 moves both books to 5. AMT takes method 2 because
        // the date is 2015; State takes the regular method M.
        Choose(d.cmLife[biReg], u"5"_s);
        EXPECT_EQ(S(BookShown(d, biAMT)), "2 5");
        EXPECT_EQ(S(BookShown(d, biState)), "M 5");
        // Choosing State's method marks that book as the preparer's, so the regular life change to
        // 3 that follows moves only AMT.
        Choose(d.cmMethod[biState], u"S"_s);
        Choose(d.cmLife[biReg], u"3"_s);
        EXPECT_EQ(S(BookShown(d, biAMT)), "2 3");
        EXPECT_EQ(S(BookShown(d, biState)), "S 5") << "chosen by the preparer";
        d.OkClick();
    });
    EXPECT_EQ(S(Shown.join(u" | "_s)), "");
    EXPECT_EQ(S(Book(3, biState, u"Method"_s) + u' ' + Book(3, biState, u"Life"_s)), "S 5");
}

TEST_F(AssetDialogTest, ABookWithACostOfItsOwnStopsTheCopying)
{
    Keep({biAMT, biACE});
    GroupDefaults();
    // The incomplete-asset warning is answered Ignore so OK can close.
    Answer = mrIgnore;  // the AMT book is left without a cost
    Run(-1, [&](TFmDgAsset& d) {
        Enter(d.edDescrip, u"Shelving"_s);
        Enter(d.edDateAcq, u"02/01/24"_s);
        // ACE gets its cost before the regular cost is entered. The checks show that afterwards
        // the regular 3000 reached neither ACE nor AMT.
        Enter(d.edCost[biACE], u"2000"_s);
        Enter(d.edCost[biReg], u"3000"_s);
        d.OkClick();
    });
    EXPECT_EQ(S(Book(3, biAMT, u"Cost"_s)), "");
    EXPECT_EQ(S(Book(3, biACE, u"Cost"_s)), "2000");
}

TEST_F(AssetDialogTest, AnEmptyNewAssetClosedWithOkCountsAsCancelled)
{
    // Nothing is entered, so OK on the new row is reported as mrCancel.
    const int result = Run(-1, [&](TFmDgAsset& d) {
        d.OkClick(); });
    // IsNew still set, with recnum 3, tells the caller to delete the empty added row.
    EXPECT_EQ(result, mrCancel);
    EXPECT_TRUE(Param.IsNew);
    EXPECT_EQ(Param.recnum, 3) << "the caller deletes the row it reads back";
    EXPECT_TRUE(Shown.isEmpty()) << S(Shown.join(u" | "_s));
}

// A new record ("+") or a copy ("R") made in the dialog, then Cancel: the
// group is as it was, with no empty or copied row to print on the
// schedules, and the caller is sent back to the asset the preparer was on.
TEST_F(AssetDialogTest, ARecordAddedInTheDialogGoesWithCancel)
{
    // Each row is reduced to description, ID and regular cost, so a copied or emptied row left
    // behind would change the list.
    const auto snapshot = [this] {
        QStringList rows;
        for (int a = 0; a < Assets().RowCount(); ++a)
            rows << Cell(a, u"Description"_s) + u'|' + Cell(a, u"AssetID"_s) + u'|' + Book(a, biReg, u"Cost"_s);
        return rows;
    };
    // Pointers to members let one loop click either toolbar button.
    const std::pair<const char*, QToolButton* TFmDgAsset::*> cases[] = {
        {"new record", &TFmDgAsset::sbNewRec},
        {"repeated record", &TFmDgAsset::sbRepRec},
    };
    for (const auto& [name, button] : cases) {
        const QStringList before = snapshot();
        int rowsWhileOpen = 0;
        const int result = Run(1, [&, button = button](TFmDgAsset& d) {
            QTest::mouseClick(d.*button, Qt::LeftButton);
            rowsWhileOpen = Assets().RowCount();
            QTest::mouseClick(d.bbCancel, Qt::LeftButton);
        });
        // One row more while open proves the button added a record before Cancel.
        EXPECT_EQ(rowsWhileOpen, before.size() + 1) << name;
        EXPECT_EQ(result, mrCancel) << name;
        EXPECT_EQ(snapshot(), before) << name;
        // recnum is back to 1, the asset the preparer was on, and IsNew is false, so the caller
        // leaves row 1 alone.
        EXPECT_FALSE(Param.IsNew) << name << ": the caller must not delete another row";
        EXPECT_EQ(Param.recnum, 1) << name;
    }
}

TEST_F(AssetDialogTest, AnExistingAssetEmptiedIsDeletedOnOk)
{
    const int result = Run(2, [&](TFmDgAsset& d) {
        // Every entry of row 2 is emptied so that the row no longer holds an asset.
        for (TSEdit* e : {d.edDescrip, d.edDateAcq, d.edCost[biReg], d.edPrior[biReg]})
            Enter(e, QString());
        // The asset ID is cleared on its own, after the other fields.
        Enter(d.edAssetID, QString());
        d.OkClick();
    });
    EXPECT_EQ(result, mrOk);
    // Of three rows two remain, and recnum moves back to row 1.
    ASSERT_EQ(Assets().RowCount(), 2);
    EXPECT_EQ(Param.recnum, 1);
    EXPECT_FALSE(Param.IsNew);
}

TEST_F(AssetDialogTest, DeletingAsksFirstAndTheOnlyAssetLeavesAnEmptyRow)
{
    // Group 1 holds a single asset, the delivery van, at row 0.
    Dm().soAssetGroups->SetCurrent(1);
    Answer = mrNo;
    // Answer No: the confirmation is shown but the asset is kept.
    Run(0, [&](TFmDgAsset& d) { d.sbDelete->click(); d.OkClick(); });
    EXPECT_EQ(S(Shown.value(0)), "Delete the asset \"Delivery van\"?");
    EXPECT_EQ(S(Cell(0, u"Description"_s, 1)), "Delivery van") << "No keeps the asset";

    Shown.clear();
    Answer = mrYes;
    Run(0, [&](TFmDgAsset& d) {
        d.sbDelete->click();
        EXPECT_EQ(S(d.edDescrip->text()), "");
        // With Yes the only asset becomes one empty row while the dialog stays open.
        EXPECT_EQ(Assets(1).RowCount(), 1);
        EXPECT_EQ(S(Cell(0, u"Description"_s, 1)), "");
        d.OkClick();
    });
    EXPECT_EQ(Assets(1).RowCount(), 0) << "the empty row left is no asset once the dialog closes";
}

TEST_F(AssetDialogTest, RepeatRecordCopiesTheStoredAssetAndMovesToIt)
{
    // Row 0 holds the walk-in cooler; the repeat adds row 3 as its copy.
    Run(0, [&](TFmDgAsset& d) {
        d.sbRepRec->click();
        EXPECT_EQ(d.recnum, 3);
        EXPECT_EQ(S(d.edDescrip->text()), "Walk-in cooler");
        d.OkClick();
    });
    ASSERT_EQ(Assets().RowCount(), 4);
    EXPECT_EQ(S(Cell(3, u"AssetID"_s)), "1");
    EXPECT_EQ(S(Book(3, biReg, u"Cost"_s)), "18500");
    // The copy carries the stored cost 18500 and prior depreciation 2644 of row 0.
    EXPECT_EQ(S(Book(3, biReg, u"Prior"_s)), "2644");
}

TEST_F(AssetDialogTest, NavigationWalksTheGroupAndKeepsWhatWasEntered)
{
    Run(0, [&](TFmDgAsset& d) {
        // On the first row the first-record button is shut and next is open.
        EXPECT_FALSE(d.sbFirst->isEnabled());
        EXPECT_TRUE(d.sbNext->isEnabled());
        Enter(d.edDescrip, u"Big cooler"_s);
        d.sbNext->click();
        EXPECT_EQ(S(d.edDescrip->text()), "Office desks");
        d.sbLast->click();
        EXPECT_FALSE(d.sbNext->isEnabled());
        EXPECT_TRUE(d.sbPrior->isEnabled());
        d.CancelClick();
    });
    // The edit on row 0 was written when the dialog moved to row 1, so the later Cancel does not
    // undo it.
    EXPECT_EQ(S(Cell(0, u"Description"_s)), "Big cooler") << "values of an asset left stay written";
    EXPECT_EQ(Assets().RowCount(), 3) << "navigation never adds rows";
}

TEST_F(AssetDialogTest, TheIncompleteAssetWarningNamesWhatIsMissingInKeptBooks)
{
    // AMT and State are kept, so the message lists them as well as the regular book.
    Keep({biAMT, biState});
    struct TCase {
        const char* Name;
        std::function<void(TCalcSchedule&, TCalcSchedule&)> Change;
        const char* Text;
    } cases[] = {
        {"complete",
         [](TCalcSchedule&, TCalcSchedule& b) {
             for (TBookIndex book : {biAMT, biState}) {
                 const int row = FindBook(b, book);
                 b.GetSchItem(row, u"Cost")->SetText(u"4200"_s);
                 b.GetSchItem(row, u"Method")->SetText(u"M"_s);
                 b.GetSchItem(row, u"Life")->SetText(u"7"_s);
             }
         },
         ""},
        {"asset fields",
         [](TCalcSchedule& a, TCalcSchedule&) {
             // Row 1's description is blanked and its date is set to the empty date mask, which
             // the message counts as missing.
             a.GetSchItem(1, u"Description")->SetText(QString());
             a.GetSchItem(1, u"DateAcq")->SetText(u"  /  /  "_s);
         },
         "Exiting with insufficient data to calculate depreciation:\n     Description, and Date acquired\n"
         "     AMT: Cost, Method, and Life\n     State: Cost, Method, and Life"},
        {"three book fields",
         [](TCalcSchedule&, TCalcSchedule& b) {
             b.GetSchItem(0, u"Cost")->SetText(QString());
             b.GetSchItem(0, u"Method")->SetText(QString());
             b.GetSchItem(0, u"Life")->SetText(QString());
         },
         "Exiting with insufficient data to calculate depreciation:\n     Regular: Cost, Method, and Life\n"
         "     AMT: Cost, Method, and Life\n     State: Cost, Method, and Life"},
    };
    // Each case reloads the bed and so must set the kept books and the current group again.
    for (const TCase& c : cases) {
        Bed.Reload();
        Keep({biAMT, biState});
        Dm().soAssetGroups->SetCurrent(0);
        TCalcSchedule& assets = Assets();
        QString text;
        Run(1, [&](TFmDgAsset& d) {
            // Change works on the stored rows while the dialog is open, so IncompleteMessage reads
            // the changed cells.
            c.Change(assets, *assets.GetEmbSch(1, 0));
            text = d.IncompleteMessage(u"Exiting"_s);
            d.CancelClick();
        });
        EXPECT_EQ(S(text), c.Text) << c.Name;
    }
}

TEST_F(AssetDialogTest, TheWarningSkipsNoDepreciationBooksIsCutAndLetsThePreparerGoOn)
{
    // All five books are kept, so the message gets long enough to be cut.
    Keep({biAMT, biACE, biInt, biState, biOther});
    QString text;
    // Cancel to the first warning keeps the dialog open; Ignore to the second lets OK close.
    Answer = mrCancel;
    int firstTry = -1;
    Run(1, [&](TFmDgAsset& d) {
        Pick(d.cmMethod[biAMT], u"N"_s);
        // A description of 30 x's; the stored description is blanked right after.
        Enter(d.edDescrip, QString(1000, u'x').left(30));
        TCalcSchedule& assets = Assets();
        assets.GetSchItem(1, u"Description")->SetText(QString());
        assets.GetSchItem(1, u"AssetType")->SetText(QString());
        // With the long action name and all kept books listed, the text is cut to 255 characters.
        text = d.IncompleteMessage(u"A very long action name that goes on and on and on and on and on and on and on"_s);
        d.OkClick();
        // The bool from isVisible is kept as 1 or 0; firstTry starts at -1 to show whether it was
        // read at all.
        firstTry = d.isVisible();
        Answer = mrIgnore;
        d.OkClick();
    });
    EXPECT_EQ(text.size(), 255);
    EXPECT_FALSE(text.contains(u"AMT:"_s)) << "a book with method N needs nothing";
    EXPECT_TRUE(text.contains(u"ACE: Cost"_s));
    EXPECT_EQ(firstTry, 1) << "Cancel keeps the preparer on the asset";
    EXPECT_EQ(Param.recnum, 1);
}

TEST_F(AssetDialogTest, Section179BeyondWhatTheAssetMayTakeIsRefusedAndTheOldValueStays)
{
    // The catcher gathers the refusal message apart from Shown; Take before each case drops
    // earlier messages.
    TMessageCatcher caught;
    struct TCase {
        int Row;
        const char* Entry;
        const char* Message;
    } cases[] = {
        {1, "5000", "Section 179 expense cannot be greater than asset's Cost times the Business use percentage (4200)"},
        {0, "5000", ""},  // a prior-year asset gets no message
    };
    for (const TCase& c : cases) {
        caught.Take();
        QString kept;
        Run(c.Row, [&](TFmDgAsset& d) {
            d.edSec179[biReg]->setFocus();
            TypeText(d.edSec179[biReg], QString::fromUtf8(c.Entry));
            PressKey(d.edSec179[biReg], Qt::Key_Tab);
            // The book cell is read right after Tab, before Cancel could restore anything.
            kept = Book(c.Row, biReg, u"Sec179"_s);
            d.CancelClick();
        });
        const QStringList messages = caught.Take();
        EXPECT_EQ(S(messages.value(0)), c.Message) << c.Row;
        // An empty Message means no refusal is expected, so the stored value is not checked.
        if (*c.Message)
            EXPECT_EQ(S(kept), "") << "the refused entry never reaches the book";
    }
}

TEST_F(AssetDialogTest, DatesAndPercentagesAreCheckedOnLeavingAndMethodsFollowTheAsset)
{
    QStringList realMethods;
    Run(1, [&](TFmDgAsset& d) {
        // Row 1's acquisition date is after 01/01/24, so leaving Date Sold raises the first
        // message.
        Enter(d.edDateSold, u"01/01/24"_s);
        Enter(d.edBusPercent, u"101"_s);
        QComboBox* box = d.cmMethod[biReg];
        // The method list is filled as the popup opens, so it is opened and closed before reading.
        box->showPopup();
        box->hidePopup();
        for (int i = 0; i < d.cmMethod[biReg]->count(); ++i)
            realMethods << d.cmMethod[biReg]->itemText(i);
        d.CancelClick();
    });
    EXPECT_EQ(S(Shown.value(0)), "Date Sold is earlier than Date Acquired");
    EXPECT_EQ(S(Shown.value(1)), "Percentage cannot be over 100%");
    EXPECT_EQ(realMethods, (QStringList{u"M - 200% MACRS"_s, u"2 - 150% MACRS"_s, u"3 - SL MACRS"_s, u"N - No Depreciation"_s}));
}

TEST_F(AssetDialogTest, ABadDateIsRefusedNamingItsFieldAndTheDialogStaysOpen)
{
    struct TCase {
        const char* Name;
        // A pointer to member chooses the date edit each case types into.
        TSEdit* TFmDgAsset::*Edit;
        const char16_t* Column;
        const char16_t* Entry;
        bool LeaveByTab;
        const char* Message;
    } cases[] = {
        {"acquired, left by OK", &TFmDgAsset::edDateAcq, u"DateAcq", u"13/45/24", false,
         "Date acquired: \"13/45/24\" is not a date - enter it as mm/dd/yy"},
        {"acquired, left by Tab", &TFmDgAsset::edDateAcq, u"DateAcq", u"02/30/24", true,
         "Date acquired: \"02/30/24\" is not a date - enter it as mm/dd/yy"},
        {"sold, left by OK", &TFmDgAsset::edDateSold, u"Sold", u"00/12/24", false,
         "Date sold: \"00/12/24\" is not a date - enter it as mm/dd/yy"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Shown.clear();
        const QString before = Cell(1, QString::fromUtf16(c.Column));
        int afterOk = -1;
        bool open = false;
        QString stored, onScreen;
        const int result = Run(1, [&](TFmDgAsset& d) {
            TSEdit* edit = d.*c.Edit;
            edit->setFocus();
            edit->selectAll();
            TypeText(edit, QString::fromUtf16(c.Entry));
            // The Tab case sets off the check on leaving; the others reach it only through OK.
            if (c.LeaveByTab)
                PressKey(edit, Qt::Key_Tab);
            d.OkClick();
            // mrNone after OK means the refusal stopped the dialog from closing.
            afterOk = d.ModalResult();
            open = d.isVisible();
            stored = Cell(1, QString::fromUtf16(c.Column));
            onScreen = edit->text();
            d.CancelClick();
        });
        ASSERT_FALSE(Shown.isEmpty());
        EXPECT_EQ(S(Shown.value(0)), c.Message);
        EXPECT_EQ(afterOk, mrNone);
        EXPECT_TRUE(open);
        EXPECT_EQ(stored, before) << "the refused entry never reaches the asset";
        EXPECT_EQ(S(onScreen), S(QString::fromUtf16(c.Entry))) << "the entry stays for the preparer to put right";
        // Closing with Cancel after the refusal gives mrCancel and leaves the stored date as
        // before.
        EXPECT_EQ(result, mrCancel);
        EXPECT_EQ(Cell(1, QString::fromUtf16(c.Column)), before);
    }
}

TEST_F(AssetDialogTest, CtrlPFillsThePriorDepreciationAndCtrlShiftPDoesNothing)
{
    QString withShift, filled;
    Run(0, [&](TFmDgAsset& d) {
        // The prior field is emptied first, so any later text comes from the key presses.
        Enter(d.edPrior[biReg], QString());
        d.edPrior[biReg]->setFocus();
        // Ctrl+Shift+P must leave the field empty; only Ctrl+P fills it.
        PressKey(d.edPrior[biReg], Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        withShift = d.edPrior[biReg]->text();
        PressKey(d.edPrior[biReg], Qt::Key_P, Qt::ControlModifier);
        // The filled value is written to the book only once the edit is left.
        PressKey(d.edPrior[biReg], Qt::Key_Tab);
        filled = Book(0, biReg, u"Prior"_s);
        d.CancelClick();
    });
    EXPECT_EQ(S(withShift), "");
    // The cooler's first year (2023) of 7-year MACRS, half year: 18,500 x 14.29 %.
    EXPECT_EQ(S(filled), "2643");
}

TEST_F(AssetDialogTest, TheFixBoxShowsOnlyInTaxYear2023)
{
    for (int year : {2023, 2024}) {
        // The host's tax year is swapped for each pass and put back after the Run.
        const int kept = std::exchange(Dm().Ctx().Host.TaxYear, year);
        bool visible = false;
        Run(1, [&](TFmDgAsset& d) {
            visible = d.cbSpecAllFix2023->isVisible();
            d.CancelClick();
        });
        Dm().Ctx().Host.TaxYear = kept;
        EXPECT_EQ(visible, year == 2023) << year;
    }
}

TEST_F(AssetDialogTest, CancelPutsBackWhatWasTypedAndEnterMovesOn)
{
    Run(1, [&](TFmDgAsset& d) {
        d.edDescrip->setFocus();
        // The text is added to the stored description, then Return is pressed.
        TypeText(d.edDescrip, u" and chairs"_s);
        PressKey(d.edDescrip, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d.edDateAcq) << "Enter goes to the next field";
        EXPECT_TRUE(d.isVisible());
        // A key typed into the date makes the entry changed, and Cancel is expected to stay
        // available.
        PressKey(d.edDateAcq, Qt::Key_A);
        EXPECT_TRUE(d.sbCancel->isEnabled());
        d.CancelClick();
    });
    // Cancel puts back the description as stored, without " and chairs".
    EXPECT_EQ(S(Cell(1, u"Description"_s)), "Office desks");
}

// ---- the field rules

struct TRuleCase {
    const char* Name;
    const char* Type;
    const char* DateAcq;
    const char* Method;
    const char* Life;
    const char* Business;  // PercentBusOvr
    bool Sec179;
    bool SpecAllowance;
    bool Prior;
    bool Salvage;
    bool Life_;
    bool AltRecov;
    bool ITC;
    bool DateSold;
    bool MidQtr;
    // AutoTab stands for the second tab of pcFields being visible while the business percentage
    // edit is shut.
    bool AutoTab;
};

TEST_F(AssetDialogTest, FieldsOpenByTypeMethodDateAndBusinessUse)
{
    const TRuleCase cases[] = {
        // name                type  date        meth life bus    179    spec   prior  salv   life   alt    itc    sold   midq   auto
        {"current MACRS",       "P", "03/01/24", "M", "7", "",    true,  true,  false, false, true,  true,  true,  true,  false, false},
        {"exactly 50%",         "P", "03/01/24", "M", "7", "50",  false, false, false, false, true,  true,  true,  true,  false, false},
        {"prior MACRS",         "P", "03/01/20", "M", "7", "",    true,  true,  true,  false, true,  true,  true,  true,  true,  false},
        {"no date",             "P", "",         "S", "7", "",    false, false,  true,  true,  true,  false, false, false, false, false},
        {"no depreciation",     "P", "03/01/24", "N", "",  "",    false, false, false, false, false, false, false, true,  false, false},
        {"software SL 3",       "C", "03/01/24", "S", "3", "",    true,  true,  false, true,  true,  false, false, true,  false, false},
        {"software SL 5",       "C", "03/01/24", "S", "5", "",    false, false, false, true,  true,  false, false, true,  false, false},
        {"truck",               "T", "03/01/24", "M", "5", "",    true,  true,  false, false, true,  true,  true,  true,  false, true},
        {"real property",       "R", "03/01/20", "3", "39", "",   true,  true,  true,  false, true,  true,  true,  true,  false, false},
    };
    // Each case writes the asset type, date and business use of asset row 1 and the method and
    // life of its regular book row, then opens row 1.
    for (const TRuleCase& c : cases) {
        Dm().soAssetGroups->SetCurrent(0);
        TCalcSchedule& assets = Assets();
        TCalcSchedule& books = *assets.GetEmbSch(1, 0);
        assets.GetSchItem(1, u"AssetType")->SetText(QString::fromUtf8(c.Type));
        assets.GetSchItem(1, u"DateAcq")->SetText(QString::fromUtf8(c.DateAcq));
        assets.GetSchItem(1, u"PercentBusOvr")->SetText(QString::fromUtf8(c.Business));
        books.GetSchItem(0, u"Method")->SetText(QString::fromUtf8(c.Method));
        books.GetSchItem(0, u"Life")->SetText(QString::fromUtf8(c.Life));
        Run(1, [&](TFmDgAsset& d) {
            EXPECT_EQ(d.edSec179[biReg]->isEnabled(), c.Sec179) << c.Name;
            EXPECT_EQ(d.edSep11[biReg]->isEnabled(), c.SpecAllowance) << c.Name;
            EXPECT_EQ(d.edPrior[biReg]->isEnabled(), c.Prior) << c.Name;
            EXPECT_EQ(d.edSalvage[biReg]->isEnabled(), c.Salvage) << c.Name;
            EXPECT_EQ(d.cmLife[biReg]->isEnabled(), c.Life_) << c.Name;
            EXPECT_EQ(d.cmAltRecov->isEnabled(), c.AltRecov) << c.Name;
            EXPECT_EQ(d.edITC->isEnabled(), c.ITC) << c.Name;
            EXPECT_EQ(d.edDateSold->isEnabled(), c.DateSold) << c.Name;
            EXPECT_EQ(d.cbMidQtr->isEnabled(), c.MidQtr) << c.Name;
            EXPECT_EQ(d.pcFields->isTabVisible(1), c.AutoTab) << c.Name;
            // The business percentage edit is open exactly when the second tab is hidden.
            EXPECT_EQ(d.edBusPercent->isEnabled(), !c.AutoTab) << c.Name;
            d.CancelClick();
        });
    }
}

TEST_F(AssetDialogTest, TheZoneBoxNeedsHalfBusinessUseAndTheStateBookKeepsItsAllowanceEditable)
{
    Keep({biState});
    TCalcSchedule& assets = Assets();
    // 50% business use opens the zone box but shuts Section 179.
    assets.GetSchItem(1, u"PercentBusOvr")->SetText(u"50"_s);
    Run(1, [&](TFmDgAsset& d) {
        EXPECT_TRUE(d.cmZone->isEnabled()) << "at least 50% suffices for the zone";
        EXPECT_FALSE(d.edSec179[biReg]->isEnabled());
        d.CancelClick();
    });
    // Business use is cleared again before the second opening.
    assets.GetSchItem(1, u"PercentBusOvr")->SetText(QString());
    Run(1, [&](TFmDgAsset& d) {
        EXPECT_TRUE(d.edSep11[biReg]->isReadOnly()) << "the engine's figure in the regular book";
        // Giving the State book method M opens its special allowance edit for entry.
        Pick(d.cmMethod[biState], u"M"_s);
        EXPECT_FALSE(d.edSep11[biState]->isReadOnly());
        EXPECT_TRUE(d.edSep11[biState]->isEnabled());
        d.CancelClick();
    });
}

TEST_F(AssetDialogTest, ChangingAMethodToNoDepreciationShutsItsLife)
{
    Run(1, [&](TFmDgAsset& d) {
        EXPECT_TRUE(d.cmLife[biReg]->isEnabled());
        // Picking method N shuts the life box at once, while the dialog is still open.
        Pick(d.cmMethod[biReg], u"N"_s);
        EXPECT_FALSE(d.cmLife[biReg]->isEnabled());
        d.CancelClick();
    });
}

TEST(AssetDialogLists, ChoiceListsFollowTheAcquisitionDate)
{
    // With no date, all five zones are offered; each item is a label and a value split by a tab.
    EXPECT_EQ(AssetZoneItems(QString(), 2024).size(), 5) << "no date offers every zone";
    EXPECT_EQ(AssetZoneItems(u"06/01/08"_s, 2024),
              (QStringList{u"Normal asset\t"_s, u"GO Zone\tGO"_s, u"Disaster Assistance\tDA"_s, u"Enterprise Zone\tEnt"_s}));
    EXPECT_EQ(AssetZoneItems(u"12/31/10"_s, 2024), (QStringList{u"Normal asset\t"_s, u"GO Zone\tGO"_s, u"Enterprise Zone\tEnt"_s}))
        << "bounds are inclusive";
    // With a 2024 date only two special allowance choices remain.
    EXPECT_EQ(AssetSpecAllOvrItems(u"01/01/24"_s, 2024), (QStringList{u"Use Calculation"_s, u"None/Non-qualifying"_s}));
    EXPECT_EQ(AssetSpecAllOvrItems(QString(), 2024).size(), 5);
    // Electric vehicles are offered for dates up to 12/31/06 and not from 01/01/07.
    EXPECT_TRUE(AssetTypeItems(u"12/31/06"_s, 2024).contains(u"E - Electric Vehicles\tE"_s));
    EXPECT_FALSE(AssetTypeItems(u"01/01/07"_s, 2024).contains(u"E - Electric Vehicles\tE"_s));
    for (const QString& value : {u"GO"_s, u"Bio"_s, u"NYL"_s, u"None"_s, QString()})
        EXPECT_EQ(SpecAllOvrValue(SpecAllOvrItem(value)), value);
    // An unknown value falls back to the first choice.
    EXPECT_EQ(S(SpecAllOvrItem(u"xyz"_s)), "Use Calculation");
    EXPECT_EQ(S(JoinMissing({u"Cost"_s})), "Cost");
    EXPECT_EQ(S(JoinMissing({u"Cost"_s, u"Life"_s})), "Cost, and Life");
}

}  // namespace

TEST_F(AssetDialogTest, TheMethodsPopUpPutsTheMethodChosenIntoTheBoxItOpenedOver)
{
    Keep({biAMT});
    QStringList offered;
    // The chooser stands in for showing the menu: it records every action's text and returns the
    // action the preparer would pick.
    const TZazMenuChooser previous = SetZazMenuChooser([&](QMenu& menu, const QPoint&) -> QAction* {
        for (QAction* action : menu.actions())
            offered << action->text();
        return menu.actions().value(2);  // "&3 - SL MACRS"
    });
    // The AMT book has no life yet: the preparer goes on past the warning.
    Answer = mrIgnore;
    Run(1, [&](TFmDgAsset& d) {
        // The context menu is asked for on the AMT method box, so the choice must land in that box
        // only.
        Q_EMIT d.cmMethod[biAMT]->customContextMenuRequested(QPoint(2, 2));
        d.OkClick();
    });
    // The earlier chooser is restored, so other tests show menus as before.
    SetZazMenuChooser(previous);
    // Ten methods are offered, each text with an accelerator mark before its code.
    ASSERT_EQ(offered.size(), 10);
    EXPECT_EQ(S(offered.front()), "&M - 200% MACRS");
    EXPECT_EQ(S(offered.back()), "&N - No Depreciation");
    EXPECT_EQ(S(Book(1, biAMT, u"Method"_s)), "3");
    EXPECT_EQ(S(Book(1, biReg, u"Method"_s)), "M") << "only the box the menu opened over";
}
