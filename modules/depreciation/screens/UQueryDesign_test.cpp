// The query designer and its value list, driven as the preparer drives them
// over the screens' small register: queries made, named, given conditions
// typed and picked from the list, saved and read back, and saved beside
// what another running copy of the program saved meanwhile.
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/depreciation/screens/UQueryDesign.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"
#include "modules/depreciation/screens/dgQueryFieldList.h"

#include "modules/depreciation/reports/clZazPrint.h"

#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Clicks the middle of the row's rectangle on the viewport, so the list's own mouse handling picks
// the row and runs its click handler instead of the row being set from code. The assertion ends
// only this helper, not the test, when the row lies past the end.
void ClickLine(TRkTabbedListBox* list, int row)
{
    ASSERT_LT(row, list->count());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Returns the first row whose tab-separated field (1 by default, the key column) equals key, or -1
// when none does. For "Asset Type\tAssetType\t=\tA~T\t", field 1 is "AssetType"; for the value
// list's "200% MACRS\tM", field 1 is the code "M".
int LineOf(TRkTabbedListBox* list, const QString& key, int field = 1)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->GetField(i, field) == key)
            return i;
    return -1;
}

// Collects every item's text in row order, so a whole list can be compared with one expected
// QStringList.
QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

class QueryDesignPage : public ::testing::Test {
protected:
    // Every message the page shows is recorded in Shown and answered Ok, so no box waits for a
    // click. The query file is removed before the page opens, so each test starts with no saved
    // queries.
    void SetUp() override
    {
        FOld = SetMessageHandler([this](const TMessageRequest& r) {
            Shown << r.Text;
            return mrOk;
        });
        CreateZazCustomLists();
        QFile::remove(Querys->FileName());
        Open(Page);
    }
    // Undoes SetUp in reverse order: the page goes first, then the lists it was opened on, and
    // last the earlier message handler is restored.
    void TearDown() override
    {
        Page.reset();
        FreeZazCustomLists();
        SetMessageHandler(FOld);
    }

    void Open(std::unique_ptr<TFmQueryDesign>& page)
    {
        // Made by its class name, as the host makes the page the menu turns to.
        const TClassFactory make = FindClass(u"TFmQueryDesign"_s);
        ASSERT_TRUE(make);
        page.reset(dynamic_cast<TFmQueryDesign*>(make(nullptr)));
        ASSERT_NE(page, nullptr);
        // The page is shown before it is activated; activation is when it reads the query file, as
        // the later test that opens a second page relies on.
        ShowActive(page.get());
        page->SetupCalcLayer();
        page->PageFormActivate();
    }

    // Types into an edit and leaves it by Tab, as the preparer does.
    void Enter(TSEdit* edit, const QString& text)
    {
        // Tab as the focus reason and a full selection make the typed text replace what the edit
        // held. The Tab key press then leaves the edit, which is when the page checks and stores
        // the value.
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        TypeText(edit, text);
        PressKey(edit, Qt::Key_Tab);
    }

    // Adds the fields (by key) to the selected query.
    void AddFields(const QStringList& keys)
    {
        // Clearing first means only the named fields move across. A key missing from the available
        // list stops the helper and puts the key in the failure message.
        Page->lsLeft->clearSelection();
        for (const QString& key : keys) {
            const int row = LineOf(Page->lsLeft, key);
            ASSERT_GE(row, 0) << key.toStdString();
            Page->lsLeft->item(row)->setSelected(true);
        }
        Page->BtLeftToRight->click();
    }

    void SelectCondition(const QString& key) { ClickLine(Page->lsRight, LineOf(Page->lsRight, key)); }
    // Returns the whole condition line for the key, or an empty string when the key has no
    // condition. Its tab-separated fields are label, key, operator, first value and second value.
    QString Condition(const QString& key) const
    {
        const int row = LineOf(Page->lsRight, key);
        return row < 0 ? QString() : Page->lsRight->item(row)->text();
    }

    TZazScreenBed Bed;
    std::unique_ptr<TFmQueryDesign> Page;
    TMessageCatcher Refused;
    QStringList Shown;

private:
    TMessageHandler FOld;
};

TEST_F(QueryDesignPage, AQueryIsMadeNamedGivenConditionsSavedAndReadBack)
{
    // A new query is proposed the name "New Query" and becomes the only line of the query list.
    Page->bbNew->click();
    ASSERT_EQ(Texts(Page->ls), QStringList{u"New Query"_s});
    EXPECT_TRUE(Page->edQueryName->isEnabled());
    Enter(Page->edQueryName, u"Trucks and autos"_s);
    EXPECT_EQ(Texts(Page->ls), QStringList{u"Trucks and autos"_s});

    AddFields({u"AssetType"_s, u"Cost"_s, u"Method"_s});
    EXPECT_EQ(LineOf(Page->lsLeft, u"Cost"_s), -1);  // a field is used once
    // A field added without a value gets the "=" operator and two empty values.
    EXPECT_EQ(Condition(u"Cost"_s), u"Cost\tCost\t=\t\t"_s);

    // A list field: its value is picked from the list.
    SelectCondition(u"AssetType"_s);
    EXPECT_TRUE(Page->sbList->isVisible());
    EXPECT_EQ(Page->rbEqual->text(), u"In List"_s);
    EXPECT_FALSE(Page->rbRange->isEnabled());
    // The hook runs in place of the value list's modal loop: it checks the prompt, selects T and
    // A, and presses OK. The designer writes the picks in list order, so the result is "A~T"
    // whatever order they were selected in.
    TQoDialog::TExecHook previous = TQoDialog::SetExecHook([](TQoDialog* dialog) {
        auto* list = dynamic_cast<TFmDgQueryFieldList*>(dialog);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->lbUser->text(), u"Select Asset Type(s) in Query"_s);
        for (const QString& code : {u"T"_s, u"A"_s})
            list->ls->item(LineOf(list->ls, code))->setSelected(true);
        list->OKButton->click();
    });
    Page->sbList->click();
    EXPECT_EQ(Page->edEquals->text(), u"A~T"_s);
    EXPECT_EQ(Condition(u"AssetType"_s), u"Asset Type\tAssetType\t=\tA~T\t"_s);
    // Leaving the edit keeps the picked value.
    Page->edEquals->setFocus(Qt::TabFocusReason);
    PressKey(Page->edEquals, Qt::Key_Tab);
    EXPECT_EQ(Refused.Take(), QStringList());

    // Methods picked from the list pass the method check on leaving the edit.
    SelectCondition(u"Method"_s);
    TQoDialog::SetExecHook([](TQoDialog* dialog) {
        auto* list = dynamic_cast<TFmDgQueryFieldList*>(dialog);
        list->ls->item(LineOf(list->ls, u"M"_s))->setSelected(true);
        list->ls->item(LineOf(list->ls, u"2"_s))->setSelected(true);
        list->OKButton->click();
    });
    Page->sbList->click();
    // The earlier hook is restored once both picks are done, so no later dialog is driven by these
    // lambdas.
    TQoDialog::SetExecHook(previous);
    Page->edEquals->setFocus(Qt::TabFocusReason);
    PressKey(Page->edEquals, Qt::Key_Tab);
    EXPECT_EQ(Refused.Take(), QStringList());
    EXPECT_EQ(Condition(u"Method"_s), u"Method\tMethod\t=\tM~2\t"_s);

    // A range on the cost; the first value typed stays when the operator changes.
    SelectCondition(u"Cost"_s);
    EXPECT_FALSE(Page->sbList->isVisible());
    EXPECT_EQ(Page->rbEqual->text(), u"Equals"_s);
    Enter(Page->edEquals, u"1000"_s);
    // Switching to a range moves the value typed under Equals into the lower bound and disables
    // the Equals edit.
    Page->rbRange->click();
    EXPECT_EQ(Page->edGreaterAnd->text(), u"1000"_s);
    EXPECT_FALSE(Page->edEquals->isEnabled());
    Enter(Page->edAndLess, u"5000"_s);
    EXPECT_EQ(Condition(u"Cost"_s), u"Cost\tCost\t>= and <=\t1000\t5000"_s);
    // The memo has one line per condition, in the order the fields were added, and writes a range
    // as two comparisons on the same field.
    EXPECT_EQ(Page->Memo1->toPlainText(),
              u"Asset Type = A~T\nCost >= 1000 and Cost <= 5000\nMethod = M~2"_s);

    // A value that is no amount is refused and the one stored stays.
    Enter(Page->edAndLess, u"5,x"_s);
    // "5,x" is not a whole number, so the numeric wording is shown and the stored upper bound 5000
    // is kept.
    EXPECT_EQ(Refused.Take(), QStringList{u"Invalid Numeric - Only whole numbers are allowed in this field"_s});
    EXPECT_EQ(Condition(u"Cost"_s), u"Cost\tCost\t>= and <=\t1000\t5000"_s);

    // Leaving the page saves; a page opened anew reads the query back.
    Page->PageFormDeactivate();
    std::unique_ptr<TFmQueryDesign> again;
    // Page is kept alive so the second page's memo can be compared with the text the first one
    // built.
    Open(again);
    EXPECT_EQ(Texts(again->ls), QStringList{u"Trucks and autos"_s});
    EXPECT_EQ(again->lsRight->count(), 3);
    EXPECT_EQ(again->Memo1->toPlainText(), Page->Memo1->toPlainText());
    EXPECT_EQ(again->edQueryName->text(), u"Trucks and autos"_s);
}

TEST_F(QueryDesignPage, NamesMayNotDifferOnlyInLetterCase)
{
    Page->bbNew->click();
    Enter(Page->edQueryName, u"Autos"_s);
    Page->bbNew->click();
    // The second new query is again proposed "New Query", because the first one is now named
    // "Autos".
    EXPECT_EQ(Page->edQueryName->text(), u"New Query"_s);
    // "AUTOS" matches "Autos" when letter case is ignored, so it is refused, and both the list and
    // the stored query keep "New Query".
    Enter(Page->edQueryName, u"AUTOS"_s);
    EXPECT_EQ(Refused.Take(), QStringList{u"The name you have chosen for your query is the same as the name of an "
                                          u"already existing query.  Please choose another name for your query."_s});
    EXPECT_EQ(Texts(Page->ls), QStringList({u"Autos"_s, u"New Query"_s}));
    EXPECT_EQ(Querys->GetQuery(1)->Name, u"New Query"_s);
    // A new query is not proposed a name an existing one has in other letters.
    Enter(Page->edQueryName, u"new query"_s);
    // Renaming to "new query" is accepted because the only name it matches, ignoring case, is this
    // query's own.
    EXPECT_EQ(Refused.Take(), QStringList());
    Page->bbNew->click();
    // The next proposal skips "New Query" because "new query" already holds it in other letters,
    // so it takes "#2".
    EXPECT_EQ(Texts(Page->ls), QStringList({u"Autos"_s, u"new query"_s, u"New Query #2"_s}));
}

TEST_F(QueryDesignPage, ValuesAreCheckedPartByPartAndALonePeriodIsNoPercentage)
{
    Page->bbNew->click();
    AddFields({u"PercentBus"_s, u"Convention"_s});
    SelectCondition(u"PercentBus"_s);
    Enter(Page->edEquals, u"50.5"_s);
    // A lone period is refused, while "75." passes in the value table. The edit goes back to the
    // last accepted value, "50.5".
    Enter(Page->edEquals, u"."_s);
    EXPECT_EQ(Refused.Take(),
              QStringList{u"Invalid Business percentage - only \"numerics\" and \"a period\" are allowed"_s});
    EXPECT_EQ(Page->edEquals->text(), u"50.5"_s);
    EXPECT_EQ(Condition(u"PercentBus"_s), u"Percent Business\tPercentBus\t=\t50.5\t"_s);

    SelectCondition(u"Convention"_s);
    Enter(Page->edEquals, u"HY~MQ"_s);
    // Each part between tildes is checked on its own: "HY" passes but "XX" is not a convention, so
    // the whole entry is refused and "HY~MQ" stays.
    Enter(Page->edEquals, u"HY~XX"_s);
    EXPECT_EQ(Refused.Take(), QStringList{u"Invalid Convention - Valid Conventions are \"HY, MQ, MM\""_s});
    EXPECT_EQ(Condition(u"Convention"_s), u"Convention\tConvention\t=\tHY~MQ\t"_s);

    // Every asset type picked is longer than a typed value may be; leaving
    // the edit keeps them all.
    AddFields({u"AssetType"_s});
    SelectCondition(u"AssetType"_s);
    const TQoDialog::TExecHook previous = TQoDialog::SetExecHook([](TQoDialog* dialog) {
        auto* list = dynamic_cast<TFmDgQueryFieldList*>(dialog);
        // "All" selects every asset type, giving eleven codes joined by ten tildes in list order.
        list->bbAll->click();
        list->OKButton->click();
    });
    Page->sbList->click();
    TQoDialog::SetExecHook(previous);
    Page->edEquals->setFocus(Qt::TabFocusReason);
    PressKey(Page->edEquals, Qt::Key_Tab);
    EXPECT_EQ(Refused.Take(), QStringList());
    EXPECT_EQ(Condition(u"AssetType"_s), u"Asset Type\tAssetType\t=\tP~R~A~N~T~S~E~O~L~M~C\t"_s);
}

TEST_F(QueryDesignPage, LeavingWithAMissingValueSavesAndNamesTheQuery)
{
    Page->bbNew->click();
    Enter(Page->edQueryName, u"Unfinished"_s);
    AddFields({u"Life"_s});
    // The condition on Life has no value, so leaving throws EInvalidEntry naming each such query
    // after "\r". ADD_FAILURE marks the test failed without ending it if the call returns
    // normally.
    try {
        Page->PageFormDeactivate();
        ADD_FAILURE() << "the page let go with a condition lacking its value";
    } catch (const EInvalidEntry& e) {
        EXPECT_EQ(e.Message(), u"Cannot exit.  Query information is missing. You must enter a \"Selected Field\" value "
                               u"for all \"fields used\" for the following queries:\r   \"Unfinished\""_s);
    }
    // A separate reader shows the file was written anyway: it holds one query whose Life line
    // still has empty values.
    TZazCustomQuerys file(Querys->FileName());
    file.ReadFile();
    ASSERT_EQ(file.Count(), 1);
    EXPECT_EQ(file.GetQuery(0)->slFields, QStringList{u"Life\tLife\t=\t\t"_s});
}

// Saving used to overwrite the file: a query another running copy saved
// after this page read the file was lost.
TEST_F(QueryDesignPage, SavingKeepsWhatAnotherCopySavedAndShowsIt)
{
    Page->bbNew->click();
    Enter(Page->edQueryName, u"Mine"_s);
    AddFields({u"Cost"_s});
    SelectCondition(u"Cost"_s);
    Enter(Page->edEquals, u"100"_s);
    Page->bbNew->click();  // saves "Mine"
    Enter(Page->edQueryName, u"Second"_s);

    // The other copy read the file before, and saves a query of its own.
    TZazCustomQuerys other(Querys->FileName());
    other.ReadFile();
    other.Add(u"Theirs"_s)->slFields << u"Life\tLife\t=\t7\t"_s;
    // The other copy changes the first query's only condition to 200, adds "Theirs" and saves over
    // the file this page wrote.
    other.GetQuery(0)->slFields[0] = u"Cost\tCost\t=\t200\t"_s;
    other.Save();

    // Choosing another query saves; the list shows the other copy's query
    // once the click is over.
    ClickLine(Page->ls, 0);
    // Delivers the events posted to the page during the click, so the list refilled after the
    // click can be checked now.
    QCoreApplication::sendPostedEvents(Page.get());
    // "Second" was saved as "New Query" before the other copy read the file.
    EXPECT_EQ(Texts(Page->ls), QStringList({u"Mine"_s, u"Second"_s, u"Theirs"_s}));
    // Row 0 stays current because "Mine" is still in the first place after the refill.
    EXPECT_EQ(Page->ls->currentRow(), 0);
    EXPECT_EQ(Page->edQueryName->text(), u"Mine"_s);
    // "Mine" was not changed here since it was saved: the other copy's change stands.
    EXPECT_EQ(Condition(u"Cost"_s), u"Cost\tCost\t=\t200\t"_s);

    TZazCustomQuerys file(Querys->FileName());
    file.ReadFile();
    QStringList names;
    for (int i = 0; i < file.Count(); ++i)
        names << file.GetQuery(i)->Name;
    // The file holds this page's rename of the second query together with the other copy's new
    // query.
    EXPECT_EQ(names, QStringList({u"Mine"_s, u"Second"_s, u"Theirs"_s}));
}

TEST_F(QueryDesignPage, RemovingAConditionGivesItsFieldBackAndDeletingTheLastQueryEmptiesTheFile)
{
    Page->bbNew->click();
    AddFields({u"DateAcq"_s, u"Life"_s});
    SelectCondition(u"DateAcq"_s);
    // "1/2/2023" does not match the two-digit mm/dd/yy form and is refused; "01/02/23" passes.
    Enter(Page->edEquals, u"1/2/2023"_s);
    EXPECT_EQ(Refused.Take(), QStringList{u"Invalid Format: Format must be \"mm/dd/yy\""_s});
    Enter(Page->edEquals, u"01/02/23"_s);
    EXPECT_EQ(Refused.Take(), QStringList());
    // With DateAcq's condition current, removing it leaves only Life and puts "Date Acquired" at
    // the end of the available list.
    Page->BtRightToLeft->click();
    EXPECT_EQ(Texts(Page->lsRight), QStringList{u"Life\tLife\t=\t\t"_s});
    EXPECT_EQ(Page->lsLeft->item(Page->lsLeft->count() - 1)->text(), u"Date Acquired\tDateAcq"_s);
    // Life's line takes the removed row's place and becomes current.
    EXPECT_EQ(Page->lsRight->currentRow(), 0);

    Page->bbNew->click();
    // Making a new query saved the file, so it exists before the deletions.
    EXPECT_TRUE(QFile::exists(Querys->FileName()));
    Page->bbDelete->click();
    // Two deletions remove both queries. With none left, the file is removed and Delete is
    // disabled.
    Page->bbDelete->click();
    EXPECT_EQ(Page->ls->count(), 0);
    EXPECT_FALSE(QFile::exists(Querys->FileName()));
    EXPECT_FALSE(Page->bbDelete->isEnabled());
}

// ---- the value checks, field by field

TEST(QueryValues, EachFieldRefusesWhatCannotMatchAnAsset)
{
    // Each case gives a field key, the text typed, the client letter passed as the fourth
    // argument, and the message expected, empty when the text is accepted.
    struct TCase {
        const char16_t* Key;
        const char16_t* Text;
        QChar Client;
        const char16_t* Problem;  // empty: accepted
    };
    // The Sch4562 rows show that the client letter decides which activities pass: "Sch C" is
    // refused with 'C', accepted with 'F', and with 'X' the message lists no valid activities.
    // "Y~" shows that an empty part passes for PersUse, while "P~~R" is refused for its "~~".
    const TCase cases[] = {
        {u"AssetType", u"P~R", u'C', u""},
        {u"AssetType", u"P~~R", u'C', u"Invalid Format \"~~\""},
        {u"AssetType", u"PX", u'C', u"Invalid Asset Type - Valid types are \"PRANETSOLMC\""},
        {u"Method", u"M~2", u'C', u""},
        {u"Method", u"M", u'C', u""},
        {u"Method", u"Q", u'C', u"Invalid Method - Valid types are \"M23AODB5SN\""},
        {u"Convention", u"HY~MQ~MM", u'C', u""},
        {u"Convention", u"HYMQ", u'C', u"Invalid Convention - Valid Conventions are \"HY, MQ, MM\""},
        {u"Sch4562", u"1120", u'C', u""},
        {u"Sch4562", u"Sch C", u'C', u"Invalid Activity - Valid Activities ID's are \"1120\""},
        {u"Sch4562", u"Sch C~Sch F", u'F', u""},
        {u"Sch4562", u"Sch C", u'X', u"Invalid Activity - Valid Activities ID's are \"\""},
        {u"PersUse", u"Y~", u'C', u""},
        {u"OtherVeh", u"Y~Q", u'C', u"Invalid entry - Valid Entries are \"YN\" - Yes and No"},
        {u"PercentBus", u".", u'C', u"Invalid Business percentage - only \"numerics\" and \"a period\" are allowed"},
        {u"PercentBus", u"1.2.3", u'C', u"Invalid Business percentage - only \"numerics\" and \"a period\" are allowed"},
        {u"PercentBus", u"0.5", u'C', u"Invalid Business Percentage - Business Percentage cannot be less than 1%"},
        {u"PercentBus", u"100.5", u'C', u"Invalid Business Percentage - Business Percentage cannot be greater than 100%"},
        {u"PercentBus", u"75.", u'C', u""},
        {u"Life", u"100", u'C', u"Invalid Recovery period - Recovery period cannot be greater than 99"},
        {u"AltRecov", u"7.5", u'C', u"Invalid Recovery period - Only whole numbers are allowed in this field"},
        {u"TangLine", u"16a", u'C', u""},
        {u"TangLine", u"26", u'C', u"Invalid Tangible Line number - Valid Line #'s are \"10,11,12,13,14,15,16,16a,17,18,19,20,21,22,23,24 and 25\""},
        {u"TangLoc", u"3", u'C', u"Invalid Tangible Location # - Valid Location #'s are from 1 to 2"},
        {u"TangLoc", u"1~2", u'C', u""},
        {u"VIN", u"1FTFW1E5", u'C', u""},
        {u"VIN", u"1FT-FW1", u'C', u"Invalid VIN # - VIN must be 17 digits long"},
        {u"AmortCode", u"1234567", u'C', u"Invalid Amortization Code - Amortization code cannot be longer than 6 characters"},
        {u"TotMiles", u"12.5", u'C', u"Invalid Miles - Only whole numbers are allowed in this field"},
        {u"Zaz3", u"-5", u'C', u"Invalid Numeric - Only whole numbers are allowed in this field"},
        {u"DateAcq", u"01/02/23", u'C', u""},
        {u"Sold", u"1/2/2023", u'C', u"Invalid Format: Format must be \"mm/dd/yy\""},
        {u"Index4562", u"anything", u'C', u"Invalid Activity Name - pick the names from the list"},
        {u"Cost", u"", u'C', u""},
    };
    // Each failure names the key and text of the failing case, since the table has several rows
    // per key.
    for (const TCase& c : cases)
        EXPECT_EQ(QueryValueProblem(QString::fromUtf16(c.Key), QString::fromUtf16(c.Text), 2, c.Client),
                  QString::fromUtf16(c.Problem))
            << QString::fromUtf16(c.Key).toStdString() << " " << QString::fromUtf16(c.Text).toStdString();
}

// ---- the value list

class QueryValueList : public ::testing::Test {
protected:
    TZazScreenBed Bed;
    TFmDgQueryFieldList Dialog;

    // Shows the dialog as the designer does; act picks, then OK or Cancel.
    QString Pick(const QString& key, const QString& selections, const std::function<void()>& act, bool ok = true)
    {
        Dialog.SetupList(key, selections, Dialog.lbUser);
        // The hook runs act and then presses OK or Cancel instead of waiting for a user. It
        // captures by reference and is restored before Pick returns, while act and ok still exist.
        // A cancelled dialog yields the marker "(cancelled)" instead of its selections.
        const TQoDialog::TExecHook previous = TQoDialog::SetExecHook([&](TQoDialog*) {
            act();
            (ok ? Dialog.OKButton : Dialog.bbCancel)->click();
        });
        const int result = Dialog.ShowModal();
        TQoDialog::SetExecHook(previous);
        return result == mrOk ? Dialog.GetListSelections() : u"(cancelled)"_s;
    }
};

TEST_F(QueryValueList, PicksComeBackInListOrderJoinedByTilde)
{
    struct TCase {
        const char* What;
        QString Key;
        QString Selections;
        std::function<void(TFmDgQueryFieldList&)> Act;
        bool Ok;
        QString Result;
    };
    // Makes an action that selects the entry whose code (field 1) is the given one.
    const auto select = [](const QString& code) {
        return [code](TFmDgQueryFieldList& d) { d.ls->item(LineOf(d.ls, code))->setSelected(true); };
    };
    const auto none = [](TFmDgQueryFieldList&) {};
    // "MQ~HY" comes back as "HY~MQ" because results follow list order. "Q~S" keeps only "S", since
    // Q has no entry. "R" plus C gives "R~C" because R comes before C in the asset type list.
    const TCase cases[] = {
        {"preselected, unchanged", u"Convention"_s, u"MQ~HY"_s, none, true, u"HY~MQ"_s},
        {"yes and blank", u"PersUse"_s, QString(),
         [](TFmDgQueryFieldList& d) {
             d.ls->item(0)->setSelected(true);
             d.ls->item(2)->setSelected(true);
         },
         true, u"Y~"_s},
        {"nothing chosen", u"Method"_s, QString(), none, true, QString()},
        {"all", u"Convention"_s, QString(), [](TFmDgQueryFieldList& d) { d.bbAll->click(); }, true, u"HY~MQ~MM"_s},
        {"a code no entry has", u"Method"_s, u"Q~S"_s, none, true, u"S"_s},
        {"added to what was there", u"AssetType"_s, u"R"_s, select(u"C"_s), true, u"R~C"_s},
        {"cancelled", u"AssetType"_s, u"R"_s, select(u"C"_s), false, u"(cancelled)"_s},
        {"the activity names offer nothing", u"Index4562"_s, QString(), none, true, QString()},
    };
    // Every case reuses the one dialog, so each SetupList has to rebuild the list and its
    // preselection from scratch.
    for (const TCase& c : cases)
        EXPECT_EQ(Pick(c.Key, c.Selections, [&] { c.Act(Dialog); }, c.Ok), c.Result) << c.What;
    // The prompt left by the last case, the activity names, is checked after the loop.
    EXPECT_EQ(Dialog.lbUser->text(), u"Select Activity Name(s) in Query"_s);
    // A field that has no value list, such as Cost, makes SetupList throw.
    EXPECT_THROW(Dialog.SetupList(u"Cost"_s, QString(), Dialog.lbUser), Exception);
}

TEST_F(QueryValueList, EntriesShowTheirLabelAndCode)
{
    Dialog.SetupList(u"Method"_s, QString(), Dialog.lbUser);
    // Method offers ten entries, each shown as label then code, so LineOf's default field 1 finds
    // an entry by its code.
    ASSERT_EQ(Dialog.ls->count(), 10);
    EXPECT_EQ(Dialog.ls->item(0)->text(), u"200% MACRS\tM"_s);
    EXPECT_EQ(Dialog.ls->item(9)->text(), u"No Deprec\tN"_s);
    EXPECT_EQ(Dialog.lbUser->text(), u"Select Method(s) in Query"_s);
}

}  // namespace
