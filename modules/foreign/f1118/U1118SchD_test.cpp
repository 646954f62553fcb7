// Form 1118 Schedule D on the demo museum's 990-T: its list over every
// Schedule A row of the 1118, the row's fields and the 1118's totals.
#include "modules/foreign/f1118/U1118SchD.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/foreign/common/Bed1118_fixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh bed and a 1118 added with "951A", whose index Form picks the rows. Turn
// comes from Schedule C so that Schedule D's PageTurn runs.
class Schedule1118D : public ::testing::Test {
protected:
    void SetUp() override { Form = Bed1118::Add1118(u"951A"_s); }
    void Turn()
    {
        Page = Bed.TurnFrom(Dm1118->Input1118SchC, Dm1118->Input1118SchD);
        // A failed ASSERT here ends only Turn, not the test.
        ASSERT_NE(dynamic_cast<TFm1118SchD*>(Page), nullptr);
    }
    TCalcSchedule* Rows() { return Dm1118->Getso1118SchAandSchB(Form); }
    void SetRow(int row, QStringView column, const QString& value) { Rows()->GetSchItem(row, column)->SetText(value); }
    TRkTabbedListBox* List() { return Bed.Control<TRkTabbedListBox>(u"ls"_s); }

    TMessageCatcher Messages;
    T990T1118Bed Bed;
    TPageForm* Page = nullptr;
    int Form = -1;
};

TEST_F(Schedule1118D, ListsEveryScheduleARowWithItsPartOneAndTwoAmounts)
{
    const QString harbour = Bed1118::AddCorporation(u"Harbour Holdings Ltd"_s, u"UK"_s);
    const QString rhein = Bed1118::AddCorporation(u"Rhein Werke GmbH"_s, u"GM"_s);
    const int first = Bed1118::AddSchARow(Form, harbour);
    Bed1118::AddSchARow(Form, {}, u"HTKO"_s);
    // The code row sits between two corporation rows, so the list must keep one entry per row in
    // schedule order.
    const int third = Bed1118::AddSchARow(Form, rhein);
    SetRow(first, u"SchDTestIncProRata", u"150000"_s);
    // Line 9 is worked out: 150,000 / 600,000 of the 84,000 taxes.
    SetRow(first, u"SchDTestInc", u"600000"_s);
    SetRow(first, u"SchD5471SchQ", u"84000"_s);
    SetRow(third, u"SchDTestIncProRata", u"-400"_s);
    // Making row 0 current is what the list's selection is checked against.
    Rows()->SetCurrent(0);
    Turn();
    ASSERT_EQ(List()->count(), 3);
    EXPECT_EQ(List()->item(0)->text(), u"Harbour Holdings Ltd\t     150,000\t      21,000\t            \t            \tUK"_s);
    // A code row names no corporation.
    EXPECT_EQ(List()->item(1)->text(), u"\t            \t            \t            \t            \t"_s);
    // A negative amount shows with a minus sign, not in parentheses.
    EXPECT_EQ(List()->item(2)->text(), u"Rhein Werke GmbH\t        -400\t            \t            \t            \tGM"_s);
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_TRUE(Messages.Take().isEmpty());
}

TEST_F(Schedule1118D, RowFieldsOpenOnlyWithARowSelected)
{
    const char16_t* fields[] = {u"edSchDTestIncProRata", u"edSchDTestInc", u"edSchD5471SchQ", u"edSchDFrom8992Part2"};
    // Turned with no rows, nothing is selected, so the row fields stay shut while the totals open
    // because the 1118 exists.
    Turn();
    for (const char16_t* name : fields)
        EXPECT_FALSE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    // The 1118's totals are no row's.
    EXPECT_TRUE(Bed.Enabled(u"edFormSchDTestIncProRata"));
    EXPECT_TRUE(Bed.Enabled(u"edFormSchDTaxesPorA"));

    Bed1118::AddSchARow(Form, Bed1118::AddCorporation(u"Harbour Holdings Ltd"_s));
    // With one row, the refill selects it and the row fields open.
    Turn();
    for (const char16_t* name : fields)
        EXPECT_TRUE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
}

TEST_F(Schedule1118D, EntriesLandInTheSelectedRowAndRebuildItsEntry)
{
    const QString harbour = Bed1118::AddCorporation(u"Harbour Holdings Ltd"_s, u"UK"_s);
    const QString rhein = Bed1118::AddCorporation(u"Rhein Werke GmbH"_s, u"GM"_s);
    Bed1118::AddSchARow(Form, harbour);
    const int row = Bed1118::AddSchARow(Form, rhein);
    Turn();
    // Selecting the second row sends the typed amounts to it, and row 0 must stay blank.
    Bed.Select(u"ls", row);
    struct TCase {
        const char16_t* Edit;
        const char16_t* Column;
        QString Typed;
        QString Stored;
    };
    const TCase cases[] = {
        {u"edSchDTestIncProRata", u"SchDTestIncProRata", u"1,200,000"_s, u"1200000"_s},
        {u"edSchDTestInc", u"SchDTestInc", u"2,400,000"_s, u"2400000"_s},
        {u"edSchD5471SchQ", u"SchD5471SchQ", u"96,000"_s, u"96000"_s},
        {u"edSchDFrom8992Part2", u"SchDFrom8992Part2", u"50"_s, u"50"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        Bed.Type(c.Edit, c.Typed);
        EXPECT_EQ(Rows()->GetSchItem(row, c.Column)->Text(), c.Stored);
        EXPECT_EQ(Rows()->GetSchItem(0, c.Column)->Text(), QString());
    }
    EXPECT_EQ(List()->item(row)->text().section(u'\t', 1, 1).trimmed(),
              AmountDisplay(Rows()->GetSchItem(row, u"SchDTestIncProRata")->Text()));
    EXPECT_EQ(List()->item(row)->text().section(u'\t', 0, 0), u"Rhein Werke GmbH"_s);

    // The totals are written to the 1118 record at index Form, not to any row.
    Bed.Type(u"edFormSchDTestIncProRata", u"1,350,000"_s);
    Bed.Type(u"edFormSchDTaxesPorA", u"88,000"_s);
    EXPECT_EQ(Dm1118->so1118->GetSchItem(Form, u"SchDTestIncProRata")->Text(), u"1350000"_s);
    EXPECT_EQ(Dm1118->so1118->GetSchItem(Form, u"SchDTaxesPorA")->Text(), u"88000"_s);
    EXPECT_EQ(Rows()->RowCount(), 2);
    EXPECT_TRUE(Messages.Take().isEmpty());
}

TEST_F(Schedule1118D, ForeignCorporationsRefillsTheList)
{
    const QString id = Bed1118::AddCorporation(u"Harbour Holdings Ltd"_s, u"UK"_s);
    Bed1118::AddSchARow(Form, id);
    Turn();
    TDialogDriver driver([&](TQoDialog* dialog) {
        // The rename is made while the dialog is open, then OK closes it.
        Dm1118->so1118Corp->GetSchItem(Dm1118->GetCorpIndex(id), u"Name")->SetText(u"Harbour Group plc"_s);
        dialog->OkClick();
    });
    Bed.Click<QPushButton>(u"btForeignCorps");
    EXPECT_EQ(driver.Shown, 1);
    ASSERT_EQ(List()->count(), 1);
    // The refilled list shows the new name and keeps its only row selected.
    EXPECT_EQ(List()->item(0)->text().section(u'\t', 0, 0), u"Harbour Group plc"_s);
    EXPECT_EQ(List()->currentRow(), 0);
}

}  // namespace
