// The deductions dialog of Schedule H Parts 2 and 3: one line per column and
// category, the selected line's amounts bound to its category's records,
// and the wording of Part 2 and Part 3.
#include "modules/foreign/f1118/Dg1118SchHPart2.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "modules/foreign/common/Bed1118_fixture.h"
#include "modules/foreign/common/U1118Frame.h"

#include <QLabel>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SchHDeductions : public ::testing::Test {
protected:
    // Both schedules are emptied, and GEN and PAS 1118s are added, before CreateAllRecords.
    // Records such as "Sec245A-GEN" and "Apportion" then exist for FindID.
    SchHDeductions()
    {
        Dm1118->so1118->Clear();
        Dm1118->so1118SchHPart2->Clear();
        Bed1118::Add1118(u"GEN"_s);
        Bed1118::Add1118(u"PAS"_s);
        Dm1118->clcSchHPart2->CreateAllRecords();
    }

    // Shows the dialog, acts in it and closes it with Close.
    static void Show(const std::function<void(TFmDg1118SchHPart2&)>& act)
    {
        TFmDg1118SchHPart2 dialog;
        // act runs inside the shown dialog and is always followed by OkClick, so ShowModal
        // returns.
        InDialog<TFmDg1118SchHPart2>(
            [&](TFmDg1118SchHPart2& d) {
                act(d);
                d.OkClick();
            },
            [&] { dialog.ShowModal(); });
    }

    static QString Label(const TFmDg1118SchHPart2& d, const QString& name)
    {
        const auto* label = d.findChild<QLabel*>(name);
        // "(none)" tells a missing label apart from one with empty text.
        return label ? label->text() : u"(none)"_s;
    }

    static int LineOf(const TFmDg1118SchHPart2& d, const QString& column, const QString& category)
    {
        const int categories = int(d.slCats.size());
        for (int c = 0; c < d.fsCols.size(); ++c)
            if (d.fsCols[c].section(u'\t', 0, 0) == column)
                return c * categories + int(d.slCats.indexOf(category));
        return -1;
    }

    static QString Record(const QString& id, QStringView field)
    {
        const int row = Dm1118->clcSchHPart2->FindID(id);
        // "(missing)" tells a missing record apart from an empty field.
        return row < 0 ? u"(missing)"_s : Dm1118->so1118SchHPart2->GetSchItem(row, field)->Text();
    }

    T990T1118Bed Bed;
};

TEST_F(SchHDeductions, ListsEveryColumnForEveryCategoryWithTheDescriptionOnTheColumnsFirstLineOnly)
{
    Show([](TFmDg1118SchHPart2& d) {
        const QStringList categories = Dm1118->GetAllCategoriesAndCountries(true, true);
        // The dialog must hold exactly the categories that the calc lists with the same arguments.
        ASSERT_EQ(d.slCats, categories);
        ASSERT_GE(categories.size(), 3);  // "US Src", GEN and PAS
        ASSERT_EQ(d.fsCols.size(), 8);
        // Eight columns times the number of categories.
        ASSERT_EQ(d.lsDeductions->count(), 8 * categories.size());
        QStringList descriptions;
        for (int line = 0; line < d.lsDeductions->count(); ++line) {
            const QString description = F1118::EntryField(d.lsDeductions, line, 0);
            // A description appears exactly on lines where line % category count is 0.
            EXPECT_EQ(description.isEmpty(), line % categories.size() != 0) << line;
            if (!description.isEmpty())
                descriptions << description;
            EXPECT_EQ(F1118::EntryField(d.lsDeductions, line, 1), categories[line % categories.size()]) << line;
        }
        EXPECT_EQ(descriptions, (QStringList{u"Stewardship Deductions"_s, u"Certain Industrial/Investor Damages"_s,
                                             u"Part 2, Other Deductions"_s, u"Officers' Compensation expense"_s,
                                             u"Amortization Deductions"_s, u"Depletion Deductions"_s,
                                             u"Product Liability Damages"_s, u"Part 3, Other Deductions"_s}));
        // The first line is selected and its edits open.
        EXPECT_EQ(F1118::SelectedRow(d.lsDeductions), 0);
        EXPECT_TRUE(d.edSec245A->isEnabled());
    });
}

// The wording expected for one column, covering both Parts.
struct TColumnCase {
    const char16_t* Column;
    bool Part2;
    const char16_t* LineNo1;
    const char16_t* Description;
    const char16_t* TotalsCaption;
    const char16_t* Heading1;
    const char16_t* LineNo2;
};

// Names each parameterized case after its column in the test output.
void PrintTo(const TColumnCase& c, std::ostream* os) { *os << QString::fromUtf16(c.Column).toStdString(); }


class SchHDeductionColumn : public SchHDeductions, public ::testing::WithParamInterface<TColumnCase> {};

TEST_P(SchHDeductionColumn, ALineBindsItsColumnOfItsCategorysRecordsAndReadsAsItsPart)
{
    const TColumnCase& c = GetParam();
    const QString column = QString::fromUtf16(c.Column);
    Show([&](TFmDg1118SchHPart2& d) {
        const int line = LineOf(d, column, u"GEN"_s);
        ASSERT_GE(line, 0);
        d.lsDeductions->setCurrentRow(line);
        // OnClick is invoked directly, because setCurrentRow alone does not run the dialog's
        // Select handler here.
        d.lsDeductions->OnClick(d.lsDeductions);

        // The edit is bound to the GEN record's row in the column under test; edApportion is bound
        // to the shared Apportion record.
        EXPECT_EQ(d.edSec245A->CalcNm(), u"Dm1118.so1118SchHPart2."_s + column + u".#"_s +
                                             QString::number(Dm1118->clcSchHPart2->FindID(u"Sec245A-GEN"_s)));
        EXPECT_EQ(d.edApportion->CalcNm(), u"Dm1118.so1118SchHPart2."_s + column + u".#"_s +
                                               QString::number(Dm1118->clcSchHPart2->FindID(u"Apportion"_s)));
        // Typed "2,500" is stored as "2500", and the list shows it back as "2,500".
        TPageBed::Type(d.edOther, u"2,500"_s);
        TPageBed::Type(d.edSec245A, u"700"_s);
        EXPECT_EQ(Record(u"Other-GEN"_s, c.Column), u"2500"_s);
        EXPECT_EQ(Record(u"Sec245A-GEN"_s, c.Column), u"700"_s);
        // The PAS record is untouched, so the binding is limited to the selected category.
        EXPECT_EQ(Record(u"Other-PAS"_s, c.Column), QString());
        // The line shows what was entered.
        EXPECT_EQ(F1118::EntryField(d.lsDeductions, line, 2), u"700"_s);
        EXPECT_EQ(F1118::EntryField(d.lsDeductions, line, 3), u"2,500"_s);

        EXPECT_EQ(Label(d, u"lbLineNo1"_s), QString::fromUtf16(c.LineNo1));
        EXPECT_EQ(Label(d, u"lbColumn"_s), QString::fromUtf16(c.Description));
        EXPECT_EQ(Label(d, u"lbTotalsCaption"_s), QString::fromUtf16(c.TotalsCaption));
        EXPECT_EQ(Label(d, u"lbHeading1"_s), QString::fromUtf16(c.Heading1));
        EXPECT_EQ(Label(d, u"lbLineNo2"_s), QString::fromUtf16(c.LineNo2));
        // The interest row appears only for Part 2 columns.
        EXPECT_EQ(d.findChild<QLabel*>(u"lbInterestCaption"_s)->isVisibleTo(&d), c.Part2);
        EXPECT_EQ(d.findChild<QLabel*>(u"lbIntTotal"_s)->isVisibleTo(&d), c.Part2);

        // A line of the other Part shows that Part's totals at once.
        const QString other = c.Part2 ? u"Amort"_s : u"Stewardship"_s;
        const QString otherColumns = c.Part2 ? u"$CompExpense$Amort$Depletion$ProductDamages$Part3Other$"_s
                                             : u"$Stewardship$IndusDamages$Part2Other$"_s;
        // A PAS line of the other Part must switch the totals at once, without a recalculation.
        d.lsDeductions->setCurrentRow(LineOf(d, other, u"PAS"_s));
        d.lsDeductions->OnClick(d.lsDeductions);
        EXPECT_EQ(Label(d, u"lbTotalsCaption"_s),
                  c.Part2 ? u"Part 3, Totals:"_s : u"Part 2, Totals (this screen):"_s);
        EXPECT_EQ(Label(d, u"lbTotOther"_s),
                  QLocale(QLocale::English).toString(Dm1118->clcSchHPart2->GetColumnTotal(u"Other-"_s, otherColumns)));
        // The other Part's Other total must not show 2,500, since the typed amount went only into
        // this Part's column.
        EXPECT_NE(Label(d, u"lbTotOther"_s), u"2,500"_s);
    });
    // Closing keeps what was entered.
    EXPECT_EQ(Record(u"Other-GEN"_s, c.Column), u"2500"_s);
}

// Two Part 2 and two Part 3 columns, including each Part's "Other" column.
INSTANTIATE_TEST_SUITE_P(
    Columns, SchHDeductionColumn,
    ::testing::Values(TColumnCase{u"Stewardship", true, u"1,2", u"(Stewardship Deductions)",
                                  u"Part 2, Totals (this screen):", u"Part 2, Deductions Allocated and", u"3"},
                      TColumnCase{u"Part2Other", true, u"1,2", u"(Part 2, Other Deductions)",
                                  u"Part 2, Totals (this screen):", u"Part 2, Deductions Allocated and", u"3"},
                      TColumnCase{u"Amort", false, u"1", u"Amortization Deductions", u"Part 3, Totals:",
                                  u"Part 3, Other Deductions", u"2"},
                      TColumnCase{u"Part3Other", false, u"1", u"Part 3, Other Deductions", u"Part 3, Totals:",
                                  u"Part 3, Other Deductions", u"2"}));

// keyClicks leaves the text uncommitted in the edit, so only the close query's MakeExit can store
// it.
TEST_F(SchHDeductions, AnAmountTypedWhenTheDialogIsClosedWithoutCloseIsKept)
{
    TFmDg1118SchHPart2 dialog;
    InDialog<TFmDg1118SchHPart2>(
        [&](TFmDg1118SchHPart2& d) {
            const int line = LineOf(d, u"Depletion"_s, u"PAS"_s);
            d.lsDeductions->setCurrentRow(line);
            d.lsDeductions->OnClick(d.lsDeductions);
            d.edOther->setFocus(Qt::OtherFocusReason);
            // Selecting everything first makes the typed "640" replace the edit's content.
            d.edOther->selectAll();
            QTest::keyClicks(d.edOther, u"640"_s);
            d.Close();
        },
        [&] { dialog.ShowModal(); });
    EXPECT_EQ(Record(u"Other-PAS"_s, u"Depletion"), u"640"_s);
}

TEST(SchHDeductionColumns, PartTwoColumnsAreKnownWithoutRegardToCase)
{
    EXPECT_TRUE(TFmDg1118SchHPart2::Part2Column(u"Stewardship"_s));
    EXPECT_TRUE(TFmDg1118SchHPart2::Part2Column(u"indusdamages"_s));
    EXPECT_FALSE(TFmDg1118SchHPart2::Part2Column(u"Amort"_s));
    // A partial name such as "Damages" is not a Part 2 column, even though "IndusDamages" contains
    // it.
    EXPECT_FALSE(TFmDg1118SchHPart2::Part2Column(u"Damages"_s));
    EXPECT_FALSE(TFmDg1118SchHPart2::Part2Column(QString()));
}

}  // namespace
