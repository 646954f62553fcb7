// Schedule K-2's categories page and its category dialog driven as the
// preparer drives them: categories added, changed and deleted, the list kept
// free of duplicates, and a cancelled or refused dialog writing nothing.

#include "modules/foreign/k2/UK2Categories.h"

#include "modules/foreign/common/Bed1118_fixture.h"
#include "modules/foreign/k2/DgK2Category.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The dialog's choice as the preparer makes it: a box clicked (none: no
// click), a country picked by its name when given.
void K2CatChoose(TFmDgK2Category& d, const QString& category, const QString& countryName = {})
{
    // The box's name is "cb" plus the category with its spaces removed, e.g. "RBT PAS" finds
    // cbRBTPAS. An empty category clicks nothing, which lets a test reach the dialog's refusal of
    // no choice.
    if (!category.isEmpty())
        TDemoPageBed::Click(d.findChild<TQoCheckBox*>(u"cb"_s + QString(category).remove(u' ')));
    if (!countryName.isEmpty()) {
        TQoComboBox* combo = d.cmTreaty;
        int index = 0;
        // The country is found by the start of its combo text, and the first item that matches
        // wins. The assertion fails if no item matches.
        while (index < combo->count() && !combo->itemText(index).startsWith(countryName))
            ++index;
        ASSERT_LT(index, combo->count()) << countryName.toStdString();
        ASSERT_TRUE(combo->isEnabled());
        combo->setCurrentIndex(index);
        // Setting the index in code does not raise activated, which Qt emits only for a user's
        // pick; emitting it drives the dialog's handler just as a pick would.
        Q_EMIT combo->activated(index);
    }
}

void K2CatPress(QWidget* form, const QString& name) { TDemoPageBed::Click(form->findChild<QAbstractButton*>(name)); }

class K2Categories : public ::testing::Test {
protected:
    K2Categories()
    {
        // The pass-through program owns the K-2 module; on its own the bed
        // has none, so the test brings one.
        if (!DmSchK2)
            OwnModule = std::make_unique<TDmSchK2>();
        // DmSchK2 may already exist with rows from an earlier test, so every test starts from an
        // empty categories table.
        Clear();
        Page = std::make_unique<TFmK2Categories>();
        Page->show();
        // The page is turned once by hand so its list matches the cleared table before any button
        // is pressed.
        Page->PageTurn(nullptr);
    }

    static TCalcSchedule* Table() { return DmSchK2->soK2Categories; }
    static void Clear()
    {
        // Rows are deleted from the front until none are left, so no index goes stale partway
        // through.
        while (Table()->RowCount() > 0)
            Table()->DeleteRecord(0);
    }
    static void Add(const QString& category, const QString& country = {})
    {
        const int row = Table()->AddRow();
        Table()->GetSchItem(row, u"Category")->SetText(category);
        Table()->GetSchItem(row, u"CategoryCountry")->SetText(country);
    }
    // Each row reads as "category|country", e.g. "GEN|" for a category without a country, so the
    // whole table can be compared in one expression.
    static QStringList Rows()
    {
        QStringList rows;
        for (int row = 0; row < Table()->RowCount(); ++row)
            rows << Table()->GetSchItem(row, u"Category")->Text() + u"|"_s +
                        Table()->GetSchItem(row, u"CategoryCountry")->Text();
        return rows;
    }
    QStringList Lines() const { return Page->ls->Lines(); }
    void Select(int row) { Page->ls->setCurrentRow(row); }

    // What the dialog did with the choice: whether it stayed open, the messages.
    struct TOutcome {
        bool StayedOpen = false;
        QStringList Messages;
    };
    // Opens the dialog with the page's button, lets look inspect it, makes the choice and presses
    // OK. If the dialog is still visible after OK, it refused the choice, and Cancel then closes
    // it so the test can go on. The messages recorded over the whole run are returned.
    TOutcome Run(const QString& button, const QString& category, const QString& countryName = {},
                 const std::function<void(TFmDgK2Category&)>& look = {})
    {
        TOutcome outcome;
        TMessageRecorder messages;
        InDialog<TFmDgK2Category>(
            [&](TFmDgK2Category& d) {
                if (look)
                    look(d);
                K2CatChoose(d, category, countryName);
                K2CatPress(&d, u"bbOK"_s);
                outcome.StayedOpen = d.isVisible();
                if (outcome.StayedOpen)
                    K2CatPress(&d, u"bbCancel"_s);
            },
            [&] { K2CatPress(Page.get(), button); });
        outcome.Messages = messages.Texts();
        return outcome;
    }

    // Members are destroyed in reverse order: the page first, then any module the test made, and
    // the bed last.
    T990T1118Bed Bed;
    std::unique_ptr<TDmSchK2> OwnModule;
    std::unique_ptr<TFmK2Categories> Page;
};

TEST_F(K2Categories, NewAddsTheCategoryAndItsCountryOnlyWhereTheCategoryTakesOne)
{
    EXPECT_TRUE(Lines().isEmpty());
    // The year label shows the return year in four digits.
    EXPECT_EQ(Page->findChild<QLabel*>(u"lbYear"_s)->text(), Bed.Demo.Api().GetReturnYear().GetAs4str());
    EXPECT_TRUE(Run(u"bbNew"_s, u"GEN"_s).Messages.isEmpty());
    // A country picked while a category took one stays out once a category
    // that takes none is chosen.
    const TOutcome changedMind = Run(u"bbNew"_s, u"RBT GEN"_s, u"France"_s, [](TFmDgK2Category& d) {
        EXPECT_FALSE(d.cmTreaty->isEnabled()) << "no country before a category that takes one";
    });
    EXPECT_TRUE(changedMind.Messages.isEmpty());
    EXPECT_EQ(Rows(), (QStringList{u"GEN|"_s, u"RBT GEN|FR"_s}));
    InDialog<TFmDgK2Category>(
        [](TFmDgK2Category& d) {
            K2CatChoose(d, u"901j"_s, u"Cuba"_s);
            K2CatChoose(d, u"PAS"_s);
            EXPECT_FALSE(d.cmTreaty->isEnabled());
            K2CatPress(&d, u"bbOK"_s);
        },
        [&] { K2CatPress(Page.get(), u"bbNew"_s); });
    // The list mirrors the table, with a tab where the rows have a bar.
    EXPECT_EQ(Rows(), (QStringList{u"GEN|"_s, u"RBT GEN|FR"_s, u"PAS|"_s}));
    EXPECT_EQ(Lines(), (QStringList{u"GEN\t"_s, u"RBT GEN\tFR"_s, u"PAS\t"_s}));
    // The new row is selected because EditRow makes it the table's current row and SelectListItem
    // follows that.
    EXPECT_EQ(Page->ls->currentRow(), 2) << "the new category is selected";
    EXPECT_EQ(Table()->Current(), 2);
}

// The close rules of a new category: what cannot be a category keeps the
// dialog open; a duplicate closes it as cancelled and adds nothing.
TEST_F(K2Categories, TheDialogRefusesWhatCannotBeANewCategory)
{
    // Duplicates are judged on category and country together. 901j with FR twice is refused, 901j
    // with Germany beside FR is added, and France may serve two different categories.
    const struct {
        const char* Case;
        const char16_t* Existing;  // a category already there, with its country
        const char16_t* ExistingCountry;
        const char16_t* Category;  // the choice; none: no box clicked
        const char16_t* CountryName;
        const char16_t* Message;  // none: added
        bool StaysOpen;
    } cases[] = {
        {"no category", u"", u"", u"", u"", u"No category selected. Please select a category", true},
        {"RBT without a country", u"", u"", u"RBT PAS", u"",
         u"A sanctioned/treaty country is required when using this category.", true},
        {"PAS twice", u"PAS", u"", u"PAS", u"",
         u"You are trying to add a category of income (PAS) that already exists. Canceling add", false},
        {"901j twice for one country", u"901j", u"FR", u"901j", u"France",
         u"You are trying to add a category of income (901j) and Sanctioned/Treaty country (FR) that already exists. "
         u"Canceling add",
         false},
        {"901j for another country", u"901j", u"FR", u"901j", u"Germany", u"", false},
        {"the same country for another category", u"RBT FB", u"FR", u"RBT PAS", u"France", u"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Clear();
        const QString existing = QString::fromUtf16(c.Existing);
        if (!existing.isEmpty())
            Add(existing, QString::fromUtf16(c.ExistingCountry));
        // The page is turned again so the list holds the row just added before New is pressed.
        Page->PageTurn(nullptr);
        const QStringList before = Rows();
        const TOutcome outcome = Run(u"bbNew"_s, QString::fromUtf16(c.Category), QString::fromUtf16(c.CountryName));
        const QString message = QString::fromUtf16(c.Message);
        EXPECT_EQ(outcome.StayedOpen, c.StaysOpen);
        EXPECT_EQ(outcome.Messages, message.isEmpty() ? QStringList() : QStringList{message});
        if (message.isEmpty())
            EXPECT_EQ(Rows().size(), before.size() + 1);
        else
            EXPECT_EQ(Rows(), before);
        // The list and the table must keep the same length after every outcome, refused ones
        // included.
        EXPECT_EQ(Lines().size(), Rows().size());
    }
}

// "Edit" shows the row's choice and compares it with the other rows only.
TEST_F(K2Categories, EditingComparesTheRowWithTheOthersOnly)
{
    // Row 1 (901j, FR) is edited beside GEN and 901j CU. Keeping its own values is no duplicate,
    // while Cuba or GEN clash with another row and leave it as 901j|FR; Germany is stored as GM.
    const struct {
        const char* Case;
        const char16_t* Category;
        const char16_t* CountryName;
        const char16_t* Message;
        const char16_t* Stored;  // the edited row afterwards
    } cases[] = {
        {"its own category and country", u"901j", u"", u"", u"901j|FR"},
        {"another country", u"901j", u"Germany", u"", u"901j|GM"},
        {"a country another row has",
         u"901j", u"Cuba",
         u"You are trying to change the current record to a category of income (901j) and Sanctioned/Treaty country "
         u"(CU) that already exists. Canceling add",
         u"901j|FR"},
        {"a category another row has", u"GEN", u"",
         u"You are trying to change the current record to a category of income (GEN) that already exists. Canceling add",
         u"901j|FR"},
        {"a category that takes no country", u"PAS", u"", u"", u"PAS|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Clear();
        Add(u"GEN"_s);
        Add(u"901j"_s, u"FR"_s);
        Add(u"901j"_s, u"CU"_s);
        Page->PageTurn(nullptr);
        // Row 1 is selected so Edit opens on 901j with FR.
        Select(1);
        const TOutcome outcome =
            Run(u"bbEdit"_s, QString::fromUtf16(c.Category), QString::fromUtf16(c.CountryName), [](TFmDgK2Category& d) {
                EXPECT_TRUE(d.findChild<TQoCheckBox*>(u"cb901j"_s)->isChecked()) << "the row's own category shown";
                EXPECT_FALSE(d.findChild<TQoCheckBox*>(u"cbGEN"_s)->isChecked());
                EXPECT_TRUE(d.cmTreaty->isEnabled());
                EXPECT_EQ(d.cmTreaty->Value(), u"FR"_s) << "the row's own country shown";
            });
        const QString message = QString::fromUtf16(c.Message);
        EXPECT_EQ(outcome.Messages, message.isEmpty() ? QStringList() : QStringList{message});
        EXPECT_EQ(Rows().value(1), QString::fromUtf16(c.Stored));
        // The list entry for the edited row changes with its row, or stays when the edit is
        // refused.
        EXPECT_EQ(Lines().value(1), QString::fromUtf16(c.Stored).replace(u'|', u'\t'));
        EXPECT_EQ(Rows().size(), 3);
    }
}

TEST_F(K2Categories, CancelWritesNothing)
{
    Add(u"901j"_s, u"FR"_s);
    Page->PageTurn(nullptr);
    // Both buttons are tried: a cancelled New adds no row, and a cancelled Edit leaves row 0 as it
    // was.
    for (const QString button : {u"bbNew"_s, u"bbEdit"_s}) {
        SCOPED_TRACE(button.toStdString());
        InDialog<TFmDgK2Category>(
            [](TFmDgK2Category& d) {
                K2CatChoose(d, u"RBT GEN"_s, u"Germany"_s);
                K2CatPress(&d, u"bbCancel"_s);
            },
            [&] { K2CatPress(Page.get(), button); });
        EXPECT_EQ(Rows(), QStringList{u"901j|FR"_s});
        EXPECT_EQ(Lines(), QStringList{u"901j\tFR"_s});
    }
}

TEST_F(K2Categories, DeleteAsksWithTheCategoryAndCountryNamesAndDeletesOnOK)
{
    Add(u"PAS"_s);
    Add(u"901j"_s, u"FR"_s);
    Page->PageTurn(nullptr);
    const struct {
        int Row;
        // The recorder gives this answer to the delete question: mrCancel keeps the row and mrOk
        // deletes it.
        int Answer;
        QStringList Left;
    } cases[] = {
        {1, mrCancel, {u"PAS|"_s, u"901j|FR"_s}},
        {1, mrOk, {u"PAS|"_s}},
        {0, mrOk, {}},
    };
    // The cases run in order on one table: row 1 is kept, then deleted, then row 0 goes and the
    // table is left empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Row);
        Select(c.Row);
        const QString category = Table()->GetSchItem(c.Row, u"Category")->Text();
        QString question = u"Delete \""_s + Dm1118->GetLongCategoryName(category) + u"\""_s;
        // Only 901j here takes a country, so only its question names one; FR is expected to read
        // as France.
        if (category == u"901j"_s)
            question += u" associated with \"France\""_s;
        TMessageRecorder messages;
        messages.Answers.push_back(c.Answer);
        K2CatPress(Page.get(), u"bbDelete"_s);
        EXPECT_EQ(messages.Texts(), QStringList{question + u"\nAre you sure?"_s});
        EXPECT_EQ(Rows(), c.Left);
        EXPECT_EQ(Lines().size(), c.Left.size());
    }
}

// With no category the list is empty, Edit says what it needs and Delete
// does nothing; no row is made.
TEST_F(K2Categories, WithNoCategoryEditAsksForOneAndDeleteDoesNothing)
{
    // With nothing to select, Edit warns and Delete returns without a word.
    const struct {
        const char16_t* Button;
        QStringList Messages;
    } cases[] = {
        {u"bbEdit", {u"Please select an item in the list"_s}},
        {u"bbDelete", {}},
    };
    for (const auto& c : cases) {
        TMessageRecorder messages;
        K2CatPress(Page.get(), QString::fromUtf16(c.Button));
        EXPECT_EQ(messages.Texts(), c.Messages);
        EXPECT_EQ(Table()->RowCount(), 0);
        EXPECT_TRUE(Lines().isEmpty());
    }
}

}  // namespace
