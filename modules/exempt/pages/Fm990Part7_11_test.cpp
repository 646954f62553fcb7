// Part VII page: people and contractors added, typed and deleted through
// the lists, the allocation of pay only for organizations that split their
// expenses, and the counts the page's recalculation shows.
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture for the Part VII page: TPageTest is given the InputPart7 and InputPart6 descriptors, and
// N refers to the shared calculation module, so the tests check the schedule rows behind the lists
// directly.
class Part7Page : public TPageTest {
protected:
    Part7Page() : TPageTest(&TNDescriptors::InputPart7, &TNDescriptors::InputPart6) {}
    TDmNClc& N = *DmNClc;

    // Returns the text lines of a list found by object name; the tests split each line on tabs,
    // where field 0 holds the name and field 1 the formatted pay.
    QStringList Lines(const QString& list) const { return Bed.Control<TRkTabbedListBox>(list)->Lines(); }
};

// The demo return's ls list has one line per soEmpComp row, with row 0's Name at the start of the
// first line, and the GenLabel15 counter is shown against the limit of 5.
TEST_F(Part7Page, TheDemoFoodBankListsItsOfficers)
{
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(Lines(u"ls"_s).size(), N.soEmpComp->RowCount());
    ASSERT_GT(N.soEmpComp->RowCount(), 0);
    EXPECT_EQ(Lines(u"ls"_s).front().section(u'\t', 0, 0), N.soEmpComp->GetSchItem(0, u"Name")->Text());
    EXPECT_TRUE(Bed.Control<QLabel>(u"GenLabel15"_s)->text().endsWith(u" / 5"_s));
}

// bbAdd appends one row at index rows of soEmpComp, whose name kind starts as a person, with an
// empty name and its list line blank, and focus goes to SEdit6.
TEST_F(Part7Page, AnAddedPersonStartsAsAPersonAndTheLineFollowsTheTyping)
{
    ASSERT_NE(TurnAgain(), nullptr);
    const int rows = N.soEmpComp->RowCount();
    Bed.Click<QPushButton>(u"bbAdd"_s);
    ASSERT_EQ(N.soEmpComp->RowCount(), rows + 1);
    EXPECT_EQ(N.soEmpComp->GetSchItem(rows, u"TypeOfName")->Text(), u"Person's Name:"_s);
    EXPECT_EQ(Bed.Control<TQoComboBox>(u"cmBusName"_s)->currentText(), u"Person's Name:"_s);
    EXPECT_EQ(N.soEmpComp->GetSchItem(rows, u"Name")->Text(), QString()) << "nothing the typing adds to";
    EXPECT_EQ(Lines(u"ls"_s).value(rows).section(u'\t', 0, 0), QString());
    ASSERT_EQ(Bed.Page()->window()->focusWidget(), Bed.Control<TSEdit>(u"SEdit6"_s)) << "the name is typed first";

    // The name goes in through the focused edit and Return, and the pay through SEdit9; the list
    // line then shows the pay with a thousands separator, so 64250 appears as "64,250".
    TypeText(Bed.Page()->window()->focusWidget(), u"Dolores Whitcomb"_s);
    PressKey(Bed.Page()->window()->focusWidget(), Qt::Key_Return);
    Bed.Type(u"SEdit9"_s, u"64250"_s);
    EXPECT_EQ(N.soEmpComp->GetSchItem(rows, u"Name")->Text(), u"Dolores Whitcomb"_s);
    EXPECT_EQ(N.soEmpComp->GetSchItem(rows, u"Comp")->Text(), u"64250"_s);
    const QString line = Lines(u"ls"_s).value(rows);
    EXPECT_EQ(line.section(u'\t', 0, 0), u"Dolores Whitcomb"_s);
    EXPECT_EQ(line.section(u'\t', 1, 1).trimmed(), u"64,250"_s);

    // Moving to the first line shows that person; the new one is still there.
    Bed.Select(u"ls", 0);
    // Selecting row 0 loads that row's name into SEdit6 without writing it over the new row, which
    // keeps "Dolores Whitcomb".
    EXPECT_EQ(Bed.Control<TSEdit>(u"SEdit6"_s)->text(), N.soEmpComp->GetSchItem(0, u"Name")->Text());
    EXPECT_EQ(N.soEmpComp->GetSchItem(rows, u"Name")->Text(), u"Dolores Whitcomb"_s);
}

// A name takes what the IRS takes for its kind: a person's name 35
// characters, a business name 75. A longer one is refused, naming the
// field, and the name before stays.
TEST_F(Part7Page, ANameTakesWhatTheIrsTakesForItsKind)
{
    TMessageCatcher messages;
    ASSERT_NE(TurnAgain(), nullptr);
    const struct {
        const char16_t* Kind;
        int Most;
    } cases[] = {{u"Person's Name:", 35}, {u"Business Name:", 75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Kind).toStdString());
        Bed.Click<QPushButton>(u"bbAdd"_s);
        // bbAdd appends, so the new row is always the last one.
        const int row = N.soEmpComp->RowCount() - 1;
        Bed.Pick(Bed.Control<TQoComboBox>(u"cmBusName"_s), QString::fromUtf16(c.Kind));
        ASSERT_EQ(N.soEmpComp->GetSchItem(row, u"TypeOfName")->Text(), QString::fromUtf16(c.Kind));
        // The longest name accepted is exactly the limit in A's; adding a 'B' makes it Most+1
        // long, for a person 36 against 35, which raises one message carrying both numbers and
        // leaves the stored Name at the 35 A's.
        const QString longest(c.Most, u'A');
        Bed.Type(u"SEdit6"_s, longest, Qt::Key_Tab);
        EXPECT_EQ(N.soEmpComp->GetSchItem(row, u"Name")->Text(), longest);
        EXPECT_EQ(messages.Take(), QStringList());
        Bed.Type(u"SEdit6"_s, longest + u'B', Qt::Key_Tab);
        EXPECT_EQ(messages.Take(), QStringList{u"(A) Name: the IRS takes at most %1 characters, this has %2"_s.arg(
                                        c.Most).arg(c.Most + 1)});
        EXPECT_EQ(N.soEmpComp->GetSchItem(row, u"Name")->Text(), longest);
        // The preparer mends it before going on.
        Bed.Type(u"SEdit6"_s, longest, Qt::Key_Tab);
        EXPECT_EQ(messages.Take(), QStringList());
    }
}

// Portion edits SEdit4, SEdit17 and SEdit18 are enabled only for 501(c)(3) and 501(c)(4) in these
// cases, while the pay edit SEdit9 stays enabled for every status; the status is set before
// TurnAgain so that the page reads it.
TEST_F(Part7Page, PayIsAllocatedOnlyByOrganizationsThatSplitTheirExpenses)
{
    const struct {
        const char* Status;
        bool Portions;
    } cases[] = {{"501(c)(7)", false}, {"501(c)(3)", true}, {"501(c)(4)", true}, {"501(c)(6)", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Status);
        N.ceGenExemptStatus->SetText(QString::fromLatin1(c.Status));
        ASSERT_NE(TurnAgain(), nullptr);
        ASSERT_GT(N.soEmpComp->RowCount(), 0);
        // Both the first and the last row are selected, so the enabling has to hold for whichever
        // row is shown, not only for the row shown at turning.
        for (int row : {0, N.soEmpComp->RowCount() - 1}) {
            Bed.Select(u"ls", row);
            for (const QString& portion : {u"SEdit4"_s, u"SEdit17"_s, u"SEdit18"_s})
                EXPECT_EQ(Bed.Enabled(portion), c.Portions) << portion.toStdString() << " row " << row;
            EXPECT_TRUE(Bed.Enabled(u"SEdit9"_s));
        }
    }
}

TEST_F(Part7Page, TheCountsFollowTheEntriesThroughThePagesRecalculation)
{
    ASSERT_NE(TurnAgain(), nullptr);
    Bed.Click<QPushButton>(u"bbAdd"_s);
    Bed.Type(u"SEdit6"_s, u"Raymond Okafor"_s);
    // The counts are read before the change, so each check expects exactly one more: if before is
    // 2, the label must read "3 / 5".
    const int before = N.csEmpComp->GetNumOfHighestPaid().toInt();
    Bed.Click<TQoCheckBox>(u"cb5");
    EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel15"_s)->text(), QString::number(before + 1) + u" / 5"_s);

    const qint64 over100 = N.ceecOver100Gclc->AsAmount();
    Bed.Type(u"SEdit9"_s, u"128000"_s);
    EXPECT_EQ(Bed.Control<TSEdit>(u"SEdit5"_s)->text().toLongLong(), over100 + 1) << "line 2 counts the new person";
}

TEST_F(Part7Page, DeletingWithNothingSelectedSaysSoAndDeletesNothing)
{
    ASSERT_NE(TurnAgain(), nullptr);
    auto* contractors = Bed.Control<TRkTabbedListBox>(u"lsContractor"_s);
    // Clearing both the selection and the current row leaves Button2 nothing to delete; it must
    // then report "No item selected" and keep every row.
    contractors->clearSelection();
    contractors->setCurrentRow(-1);
    const int rows = N.soContractor->RowCount();
    TMessageRecorder messages;
    Bed.Click<QPushButton>(u"Button2"_s);
    EXPECT_EQ(messages.Texts(), QStringList{u"No item selected"_s});
    EXPECT_EQ(N.soContractor->RowCount(), rows);
}

TEST_F(Part7Page, AContractorIsAddedAndDeletedThroughItsOwnList)
{
    ASSERT_NE(TurnAgain(), nullptr);
    const int people = N.soEmpComp->RowCount(), rows = N.soContractor->RowCount();
    // Button1 adds to soContractor only; SEdit10 and SEdit14 take the contractor's name and pay,
    // and Button2 then removes the new row, which is still current, with no message and with the
    // list shrinking with it.
    Bed.Click<QPushButton>(u"Button1"_s);
    ASSERT_EQ(N.soContractor->RowCount(), rows + 1);
    EXPECT_EQ(N.soContractor->GetSchItem(rows, u"TypeOfName")->Text(), u"Person's Name:"_s);
    Bed.Type(u"SEdit10"_s, u"Casco Refrigerated Freight LLC"_s);
    Bed.Type(u"SEdit14"_s, u"212400"_s);
    EXPECT_EQ(Lines(u"lsContractor"_s).value(rows).section(u'\t', 0, 0), u"Casco Refrigerated Freight LLC"_s);
    EXPECT_EQ(N.soEmpComp->RowCount(), people) << "Section A untouched";

    TMessageRecorder messages;
    Bed.Click<QPushButton>(u"Button2"_s);
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_EQ(N.soContractor->RowCount(), rows);
    EXPECT_EQ(Lines(u"lsContractor"_s).size(), rows);
}

TEST_F(Part7Page, TheNoCompensationBoxSaysWhatCheckingItMeans)
{
    // Checked, the box says nobody was paid: its words must not turn that
    // around with a second "not".
    ASSERT_NE(TurnAgain(), nullptr);
    const QString text = Bed.Control<QAbstractButton>(u"cbZero"_s)->text();
    EXPECT_EQ(text, u"Check this box if neither the organization nor any related organization compensated any "
                    u"current officer, director, or trustee."_s);
}

}  // namespace
