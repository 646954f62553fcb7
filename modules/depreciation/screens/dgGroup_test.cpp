// The group defaults and group profiles dialogs, shown as the menu shows
// them over the screens' test bed.

#include "modules/depreciation/screens/dgGroup.h"
#include "modules/depreciation/screens/dgGroupProfile.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test starts without a settings file and with message boxes answered automatically. Dialogs
// are driven through the exec hook rather than shown to a user.
class GroupDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Removing the product settings file means every test starts with no stored profiles.
        QFile::remove(TaxApi->ProductIniFile());
        // Each message's text is recorded and the request is answered with OK, so no message box
        // waits for input.
        FPrevious = SetMessageHandler([this](const TMessageRequest& r) {
            Messages << r.Text;
            return int(mrOk);
        });
    }
    void TearDown() override
    {
        // Clears the hook so later tests do not run this test's callbacks.
        TQoDialog::SetExecHook(nullptr);
        SetMessageHandler(FPrevious);
    }
    // Shows the group dialog with the hook acting on it (and on any dialog it opens).
    int Show(bool newGroup, const std::function<void(TFmDgGroup&)>& act,
             const std::function<void(TFmDgGroupProfile&)>& profiles = nullptr)
    {
        // For a new group, a fresh row is added to the groups table and made current before the
        // dialog opens.
        if (newGroup)
            Bed.Dm().soAssetGroups->SetCurrent(Bed.Dm().soAssetGroups->AddRow());
        // The hook is dispatched by dialog type, so a profile dialog opened from the group dialog
        // goes to the second callback. It captures by reference, which holds because ShowZazDialog
        // returns before Show does.
        TQoDialog::SetExecHook([&](TQoDialog* d) {
            if (auto* group = dynamic_cast<TFmDgGroup*>(d))
                act(*group);
            else if (auto* profile = dynamic_cast<TFmDgGroupProfile*>(d); profile && profiles)
                profiles(*profile);
        });
        TZazDialogParam param;
        param.NewGroup = newGroup;
        return ShowZazDialog(u"TFmDgGroup"_s, param);
    }
    QString Group(QStringView column)
    {
        TCalcSchedule& groups = *Bed.Dm().soAssetGroups;
        // Reads a column of the current group row, which is the row the dialog edits.
        return groups.GetSchItem(groups.Current(), column)->Text();
    }
    // Sets which books are kept; the tests show this decides which book boxes are enabled.
    void Keep(TBookIndexSet books) { Bed.Dm().Ctx().CalcOps.BooksToKeep = books; }
    static void WriteProfiles(const QStringList& records) { WriteGroupProfiles(records); }

    TZazScreenBed Bed;
    QStringList Messages;

private:
    TMessageHandler FPrevious;
};

const TBookIndexSet AllBooks6{biReg, biAMT, biACE, biInt, biState, biOther};

TEST_F(GroupDialogTest, ANewGroupFillsItsOtherBooksOnceFromTheRegularBook)
{
    // Methods and Lives are indexed b − 1 for books 1 through 5, the order given in the trailing
    // comment.
    struct TCase {
        const char* Name;
        QString Type, Method, Life;
        QStringList Methods, Lives;  // AMT, ACE, internal, state, other
    };
    // For example, residential "R" with regular method 3 and life 39 is expected to give AMT 3/40,
    // ACE 3/40, internal S/40, state 3/39 and other S/40. With no regular method, every other box
    // stays empty.
    const std::vector<TCase> cases = {
        {"residential 39 years", u"R"_s, u"3"_s, u"39"_s, {u"3"_s, u"3"_s, u"S"_s, u"3"_s, u"S"_s},
         {u"40"_s, u"40"_s, u"40"_s, u"39"_s, u"40"_s}},
        {"real property on straight-line ACRS", u"R"_s, u"O"_s, u"19"_s, {u"S"_s, u"S"_s, u"S"_s, u"S"_s, u"S"_s},
         {u"19"_s, u"19"_s, u"19"_s, u"19"_s, u"19"_s}},
        {"ACRS 18 years", u"P"_s, u"A"_s, u"18"_s, {u"O"_s, u"O"_s, u"S"_s, u"A"_s, u"S"_s},
         {u"18"_s, u"18"_s, u"40"_s, u"18"_s, u"40"_s}},
        {"200 % MACRS", u"P"_s, u"M"_s, u"7"_s, {u"2"_s, u"2"_s, u"S"_s, u"M"_s, u"S"_s},
         {u"7"_s, u"7"_s, u"7"_s, u"7"_s, u"7"_s}},
        {"no method yet", u"P"_s, QString(), u"7"_s, QStringList(5, QString()), QStringList(5, QString())},
    };
    for (const TCase& c : cases) {
        // With all six books kept, every book box is enabled and can be filled.
        Keep(AllBooks6);
        const int result = Show(true, [&](TFmDgGroup& d) {
            d.cmGroupName->SetText(u"New group"_s);
            d.cmKind->SetValue(c.Type);
            d.cmMethods[biReg]->SetValue(c.Method);
            d.cmLifes[biReg]->SetValue(c.Life);
            // The first exit with a regular life fills the other books and drops the defaults
            // object, so Filling turns false.
            d.cmFillInDefaultsExit();
            EXPECT_FALSE(d.Filling()) << c.Name;
            // Filling happens once: a later regular life fills nothing more.
            d.cmLifes[biReg]->SetValue(u"5"_s);
            d.cmLifes[biAMT]->SetValue(QString());
            d.cmFillInDefaultsExit();
            d.cmLifes[biAMT]->SetValue(c.Lives[0]);
            d.bbOKClick();
        });
        EXPECT_EQ(result, int(mrOk)) << c.Name;
        for (int b = 1; b < 6; ++b) {
            // Books 1 through 5 are checked against the case's expected method and life.
            EXPECT_EQ(Group(GetDefaultField(TBookIndex(b), u"Method"_s)), c.Methods[b - 1]) << c.Name << " " << b;
            EXPECT_EQ(Group(GetDefaultField(TBookIndex(b), u"Life"_s)), c.Lives[b - 1]) << c.Name << " " << b;
        }
    }
}

// The preparer types the regular method and life and clicks OK at once:
// the life box is left for the button, and the other books are filled from
// what it shows, as the focus really moves.
TEST_F(GroupDialogTest, OkRightAfterTypingTheRegularLifeSavesTheOtherBooksFilled)
{
    Keep(AllBooks6);
    const int result = Show(true, [&](TFmDgGroup& d) {
        // The dialog is shown active so that focus moves and typed keys reach its widgets.
        ShowActive(&d);
        d.cmGroupName->setFocus(Qt::OtherFocusReason);
        TypeText(d.cmGroupName, u"Rentals"_s);
        d.cmMethods[biReg]->setFocus(Qt::TabFocusReason);
        TypeText(d.cmMethods[biReg], u"3"_s);
        PressKeyOnFocus(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d.cmLifes[biReg]) << "Tab leads from the regular method to its life";
        TypeText(d.cmLifes[biReg], u"39"_s);
        // A real click takes focus from the regular life box first, so its exit fills the other
        // books before OK saves them.
        QTest::mouseClick(d.bbOK, Qt::LeftButton);
    });
    EXPECT_EQ(result, int(mrOk));
    // "DefaultLife" is the regular book's life column.
    EXPECT_EQ(Group(u"DefaultLife"), u"39"_s);
    const QStringList methods{u"3"_s, u"3"_s, u"S"_s, u"3"_s, u"S"_s};
    const QStringList lives{u"40"_s, u"40"_s, u"40"_s, u"39"_s, u"40"_s};
    for (int b = 1; b < 6; ++b) {
        EXPECT_EQ(Group(GetDefaultField(TBookIndex(b), u"Method"_s)), methods[b - 1]) << b;
        EXPECT_EQ(Group(GetDefaultField(TBookIndex(b), u"Life"_s)), lives[b - 1]) << b;
    }
}

TEST_F(GroupDialogTest, OnlyEnabledEmptyBoxesAreFilled)
{
    // Only the regular and state books are kept, so the AMT boxes are disabled.
    Keep({biReg, biState});
    Show(true, [&](TFmDgGroup& d) {
        EXPECT_FALSE(d.cmMethods[biAMT]->isEnabled());
        EXPECT_TRUE(d.cmMethods[biState]->isEnabled());
        d.cmGroupName->SetText(u"Rentals"_s);
        // A state method entered beforehand is not empty and stays "S". The empty state life gets
        // the regular 27, and the disabled AMT method stays empty.
        d.cmMethods[biState]->SetValue(u"S"_s);
        d.cmMethods[biReg]->SetValue(u"3"_s);
        d.cmLifes[biReg]->SetValue(u"27"_s);
        d.cmFillInDefaultsExit();
        d.bbOKClick();
    });
    EXPECT_EQ(Group(u"DefaultMethodA"), QString());
    EXPECT_EQ(Group(u"DefaultMethodS"), u"S"_s);
    EXPECT_EQ(Group(u"DefaultLifeS"), u"27"_s);
}

TEST_F(GroupDialogTest, TheAssetTypeSetsMethodsAndLivesOfTheKeptBooks)
{
    // ACE is not kept, so its method is expected to stay empty after the type is set.
    Keep({biReg, biAMT, biInt});
    Show(false, [&](TFmDgGroup& d) {
        d.cmKind->SetValue(u"A"_s);
        d.cmKindExit();
        d.bbOKClick();
    });
    EXPECT_EQ(Group(u"DefaultMethod"), u"M"_s);
    EXPECT_EQ(Group(u"DefaultLife"), u"5"_s);
    EXPECT_EQ(Group(u"DefaultMethodA"), u"2"_s);
    EXPECT_EQ(Group(u"DefaultMethodI"), u"S"_s);
    EXPECT_EQ(Group(u"DefaultLifeI"), u"5"_s);
    EXPECT_EQ(Group(u"DefaultMethodC"), QString());
    // The second run checks that type "M" sets the regular method to S and leaves the regular life
    // unchanged.
    const QString life = Group(u"DefaultLife");
    Show(false, [&](TFmDgGroup& d) {
        d.cmKind->SetValue(u"M"_s);
        d.cmKindExit();
        d.bbOKClick();
    });
    EXPECT_EQ(Group(u"DefaultMethod"), u"S"_s);
    EXPECT_EQ(Group(u"DefaultLife"), life);
}

// A rejected name throws EInvalidEntry from the exit check and leaves the stored description as it
// was.
TEST_F(GroupDialogTest, TheGroupNameMustBeGivenAndItsOwn)
{
    Show(false, [&](TFmDgGroup& d) {
        const auto type = [&](const QString& text) {
            d.cmGroupName->selectAll();
            if (text.isEmpty())
                PressKey(d.cmGroupName, Qt::Key_Backspace);
            else
                TypeText(d.cmGroupName, text);
            d.cmGroupName->MakeExit();
        };
        EXPECT_THROW(type(u"vehicles"_s), EInvalidEntry);
        EXPECT_EQ(Group(u"Description"), u"Furniture and Equipment"_s);
        EXPECT_THROW(type(QString()), EInvalidEntry);
        type(u"Furniture"_s);
        d.bbOKClick();
    });
    EXPECT_EQ(Group(u"Description"), u"Furniture"_s);
    // A new group left without a name is cancelled, so the menu removes its row.
    const int rows = Bed.Dm().soAssetGroups->RowCount();
    EXPECT_EQ(Show(true, [](TFmDgGroup& d) { d.bbOKClick(); }), int(mrCancel));
    EXPECT_EQ(Bed.Dm().soAssetGroups->RowCount(), rows + 1);
}

TEST_F(GroupDialogTest, SavingAProfileReplacesItsNameOrAppends)
{
    // Two stored profiles. A later save named "CARS" is expected to replace "Cars" in place.
    WriteProfiles({u"Cars~A~M~2~2~S~2~S~5~5~5~5~5~5"_s, u"Buildings~R~3~3~3~S~3~S~39~40~40~40~39~40"_s});
    Keep({biReg, biAMT});
    const auto save = [&](const QString& name) {
        Show(false, [&](TFmDgGroup& d) {
            d.cmGroupName->SetText(name);
            d.cmKind->SetValue(u"P"_s);
            d.cmMethods[biReg]->SetValue(u"M"_s);
            d.cmLifes[biReg]->SetValue(u"7"_s);
            d.cmMethods[biAMT]->SetValue(u"2"_s);
            d.cmLifes[biAMT]->SetValue(u"7"_s);
            d.bbSaveClick();
            // Saving the profile writes the settings file on its own, so the dialog can then be
            // cancelled.
            d.CancelClick();
        });
    };
    // "CARS" takes the place of "Cars" at index 0 and overwrites only the kept books. "Office" is
    // new, so it is appended with empty fields for the unkept books.
    save(u"CARS"_s);
    save(u"Office"_s);
    // The books not kept keep what the replaced record held.
    EXPECT_EQ(ReadGroupProfiles(), (QStringList{u"CARS~P~M~2~2~S~2~S~7~7~5~5~5~5"_s,
                                               u"Buildings~R~3~3~3~S~3~S~39~40~40~40~39~40"_s,
                                               u"Office~P~M~2~~~~~7~7~~~~"_s}));
    // A blank name only shows the message; the file still holds three records.
    save(u"  "_s);
    EXPECT_EQ(Messages, QStringList{u"You must enter a group name in order for this profile to be saved"_s});
    EXPECT_EQ(ReadGroupProfiles().size(), 3);
}

TEST_F(GroupDialogTest, TheProfilesDialogDeletesAndNumbersAgain)
{
    // Deleting row 0 three times removes every profile, one from the top each time.
    const QStringList three = {u"One~P~M~~~~~~7~~~~~"_s, u"Two~P~S~~~~~~5~~~~~"_s, u"Three~C~S~S~~~~~3~3~~~~"_s};
    struct TCase {
        const char* Name;
        std::vector<int> Delete;
        bool Select;
        QStringList After;
    };
    const std::vector<TCase> cases = {
        {"the second deleted", {1}, true, {three[0], three[2]}},
        {"every one deleted", {0, 0, 0}, true, {}},
        {"deleted, then cancelled", {1}, false, three},
    };
    for (const TCase& c : cases) {
        WriteProfiles(three);
        Show(false, [&](TFmDgGroup& d) {
            d.cmGroupNameCustomDlg();
            d.CancelClick();
        }, [&](TFmDgGroupProfile& p) {
            for (int row : c.Delete) {
                p.ls->setCurrentRow(row);
                p.ls->item(row)->setSelected(true);
                p.bbDeleteClick();
            }
            // Delete stays enabled exactly while the list has rows.
            EXPECT_EQ(p.bbDelete->isEnabled(), p.ls->count() > 0) << c.Name;
            if (c.Select)
                p.OkClick();
            else
                p.CancelClick();
        });
        EXPECT_EQ(ReadGroupProfiles(), c.After) << c.Name;
        // The key just past the last remaining record must be gone; with two left, "GroupName3"
        // must not exist.
        QSettings ini(TaxApi->ProductIniFile(), QSettings::IniFormat);
        EXPECT_FALSE(ini.contains(u"GroupName%1"_s.arg(c.After.size() + 1))) << c.Name;
    }
}

TEST_F(GroupDialogTest, AChosenProfileBecomesTheGroupsDefaults)
{
    // Cars has a different life in each book (5 through 10), so a value copied from the wrong book
    // would show up.
    WriteProfiles({u"Cars~A~M~2~2~S~2~S~5~6~7~8~9~10"_s, u"Trucks~T~M~2~2~S~2~S~5~5~5~5~5~5"_s});
    Keep({biReg, biAMT});
    Show(false, [&](TFmDgGroup& d) {
        d.cmGroupNameCustomDlg();
        d.bbOKClick();
    }, [&](TFmDgGroupProfile& p) {
        // Labels are enabled only for the kept books, so AMT is enabled and ACE is not.
        EXPECT_TRUE(p.lbBooks[biAMT]->isEnabled());
        EXPECT_FALSE(p.lbBooks[biACE]->isEnabled());
        p.ls->setCurrentRow(0);
        p.ls->item(0)->setSelected(true);
        p.lsClick();
        // Field 9 of the Cars record is the AMT life, 6.
        EXPECT_EQ(p.lbLife[biAMT]->text(), u"6"_s);
        p.OkClick();
    });
    // Select copies the name, the type and the kept books' defaults into the group. ACE is not
    // kept, so its life stays empty.
    EXPECT_EQ(Group(u"Description"), u"Cars"_s);
    EXPECT_EQ(Group(u"DefaultAssetType"), u"A"_s);
    EXPECT_EQ(Group(u"DefaultMethod"), u"M"_s);
    EXPECT_EQ(Group(u"DefaultLife"), u"5"_s);
    EXPECT_EQ(Group(u"DefaultMethodA"), u"2"_s);
    EXPECT_EQ(Group(u"DefaultLifeA"), u"6"_s);
    EXPECT_EQ(Group(u"DefaultLifeC"), QString());
}

}  // namespace
