// Schedule M-3 Parts II and III of the demo corporation that files it: each
// edit bound to its line and column of the four-row schedules, what is typed
// and what is shown, the totals that follow, the rows that page turns never
// add to, and the jumps to Part III and Form 8916-A.
#include "modules/corp/pages/Fm1120M3Bed_fixture.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/BoundControls.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/pages/Fm1120M3.h"

#include "host/runtime/forms/FormTestKit_fixture.h"

#include <span>

using namespace Qt::StringLiterals;

namespace {

// Fixture for the Part II and Part III column pages, adding one helper on top of the shared
// TFm1120M3Test bed.
class Fm1120M3ColumnsPage : public TFm1120M3Test {
protected:
    // Every cell of the lines: an entry lands in its row and field; a cell
    // the return works out is shown, never typed, and shows its element.
    void ExpectEveryCellBound(std::span<const TM3Line> lines, TCalcSchedule* table)
    {
        // Each bound cell gets its own amount: an entry adds 7 and a worked-out cell adds 1. For
        // example, the first entry is 1007 and a worked-out cell after it is 1008, so an edit
        // bound to the wrong cell shows a neighbour's number and fails.
        int amount = 1000;
        for (const TM3Line& line : lines) {
            // A line with a null Field has no schedule field to look up, so none of its four cells
            // is checked.
            if (!line.Field)
                continue;
            // The schedule index `row` stands for the column: row 0 is (a) and row 3 is (d). The
            // fourth-row limit matches the four rows the schedules keep.
            for (int row = 0; row < 4; ++row) {
                // A None cell has no edit on the page, so there is nothing to find or bind.
                if (line.Cells[row] == TM3Cell::None)
                    continue;
                const QString name = QString::fromUtf16(line.Edits[row]);
                // Each failure is labelled with the field, the column index and the edit name, so
                // a miss points straight at the bad binding.
                const std::string where = QString::fromUtf16(line.Field).toStdString() + " column " +
                                          std::to_string(row) + " " + name.toStdString();
                TSEdit* edit = Bed.Edit(name);
                // ASSERT leaves the helper at once, because the lines below dereference the edit.
                ASSERT_NE(edit, nullptr) << where;
                ICalcElement* cell = table->GetSchItem(row, QString::fromUtf16(line.Field));
                // A typed cell must not be a result edit, and the typed text must reach the
                // schedule cell unchanged.
                if (line.Cells[row] == TM3Cell::Entry) {
                    EXPECT_FALSE(edit->IsResult()) << where;
                    amount += 7;
                    Bed.Type(name, QString::number(amount));
                    EXPECT_EQ(cell->Text(), QString::number(amount)) << where;
                } else {
                    // A worked-out cell is filled from the element side. UpdateFromElement then
                    // pulls that value into the edit, and the shown amount must match it.
                    EXPECT_TRUE(edit->IsResult()) << where << " is worked out, never typed";
                    cell->SetText(QString::number(++amount));
                    edit->UpdateFromElement();
                    EXPECT_EQ(Bed.ShownAmount(name), amount) << where;
                }
            }
        }
    }
};

}  // namespace

TEST_F(Fm1120M3ColumnsPage, EveryPart2EditIsBoundToItsLineAndColumn)
{
    Part2();
    ExpectEveryCellBound({TFm1120M3p2_10::Part2Lines, size_t(TFm1120M3p2_10::Part2LineCount)}, DmCClc->soM3Part2);
}

TEST_F(Fm1120M3ColumnsPage, EveryPart3EditIsBoundToItsLineAndColumn)
{
    Part3();
    ExpectEveryCellBound({TFm1120M3p3_18::Part3Lines, size_t(TFm1120M3p3_18::Part3LineCount)}, DmCClc->soM3Part3);
}

TEST_F(Fm1120M3ColumnsPage, ColumnDAndTheTotalsFollowTheEntries)
{
    Part3();
    const qint64 part3Total = Bed.ShownAmount(u"SEdit135");
    Bed.Type(u"SEdit33", u"100,000"_s);  // line 9 stock options, (a)
    Bed.Type(u"SEdit34", u"-40,000"_s);  // (b)
    Bed.Type(u"SEdit35", u"5,000"_s);    // (c)
    // 100,000 + (-40,000) + 5,000 = 65,000.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit36"), 65000) << "(d) is (a) + (b) + (c)";
    EXPECT_EQ(Bed.ShownAmount(u"SEdit135"), part3Total + 100000) << "line 39 (a)";

    Part2Again();
    EXPECT_EQ(Bed.ShownAmount(u"SEdit99"), -(part3Total + 100000)) << "line 27 takes Part III as expense";
    const qint64 subtotalA = Bed.ShownAmount(u"SEdit86");
    const qint64 totalA = Bed.ShownAmount(u"SEdit126");
    Bed.Type(u"SEdit48", u"20,000"_s);  // line 14 accrual to cash, (a)
    Bed.Type(u"SEdit49", u"3,000"_s);   // (b)
    // 20,000 + 3,000 = 23,000 with (c) left untyped.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit51"), 23000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit86"), subtotalA + 20000) << "line 26 (a)";
    EXPECT_EQ(Bed.ShownAmount(u"SEdit126"), totalA + 20000) << "line 30 (a)";
    EXPECT_EQ(Bed.ShownAmount(u"SEdit132"), DmCClc->ceM31NetIncome->AsAmount() - (totalA + 20000))
        << "what is needed to balance with Part I, line 11";
}

TEST_F(Fm1120M3ColumnsPage, AnEntryThatIsNoNumberIsRefusedAndTheOldValueStays)
{
    // Collects the messages shown while the test runs, so they can be checked instead of blocking
    // it.
    TMessageCatcher messages;
    Part2();
    Bed.Type(u"SEdit52", u"1500"_s);
    // The letter O in place of zeros makes this no number. The cell keeps "1500", and exactly the
    // message below is raised.
    Bed.Type(u"SEdit52", u"15OO"_s);
    EXPECT_EQ(DmCClc->soM3Part2->GetSchItem(0, u"Hedging")->Text(), u"1500"_s);
    EXPECT_EQ(messages.Take(), QStringList{u"The entry in \"15  Hedging transactions\" is not a number - Try again"_s});
    Bed.Type(u"SEdit52", u"1500"_s);  // put right before the page is left
    Part3();
    Bed.Type(u"SEdit76", u"700"_s);
    Bed.Type(u"SEdit76", u"seven"_s);
    // Row 1 is column (b) of the charitable contribution line, where "700" stays after "seven" is
    // refused.
    EXPECT_EQ(DmCClc->soM3Part3->GetSchItem(1, u"CharLimit")->Text(), u"700"_s);
    // Take emptied the catcher after the first check, so only the refusal of "seven" is counted
    // here.
    EXPECT_EQ(messages.Take().size(), 1);
}

TEST_F(Fm1120M3ColumnsPage, TurningThePagesKeepsFourRowsAndTheDemoFigures)
{
    // The demo value is read from the schedule before any page has been turned.
    const QString noDiff = DmCClc->soM3Part2->GetSchItem(0, u"OtherNoDiff")->Text();
    // Three rounds over both pages; each turn must leave the row count and the figures as they
    // were.
    for (int turn = 0; turn < 3; ++turn) {
        Part2Again();
        Part3Again();
    }
    EXPECT_EQ(DmCClc->soM3Part2->RowCount(), 4);
    EXPECT_EQ(DmCClc->soM3Part3->RowCount(), 4);
    EXPECT_EQ(DmCClc->soM3Part2->GetSchItem(0, u"OtherNoDiff")->Text(), noDiff);
    Part2Again();
    EXPECT_EQ(Bed.ShownAmount(u"SEdit115"), noDiff.toLongLong()) << "line 28 (a)";
}

TEST_F(Fm1120M3ColumnsPage, Line27LeadsToPart3AndInterestToForm8916A)
{
    Part2();
    // SpeedButton6 on the Part II page opens the Part III input page.
    Bed.Click(u"SpeedButton6");
    EXPECT_EQ(Bed.Page()->Descriptor(), Bed.Forms().InputM3Part3);

    Part2Again();
    Bed.Click(u"SpeedButton15");
    EXPECT_EQ(Bed.Page()->Descriptor(), Bed.Forms().Detail8916A);
    // Going back from Form 8916-A returns to the Part II page that opened it.
    Bed.GoBack();
    EXPECT_EQ(Bed.Page()->Descriptor(), Bed.Forms().InputM3Part2);

    Part3Again();
    // On Part III the detail of SEdit15 leads to the same Form 8916-A page as the Part II button.
    Bed.Detail(u"SEdit15");
    EXPECT_EQ(Bed.Page()->Descriptor(), Bed.Forms().Detail8916A);
}

TEST_F(Fm1120M3ColumnsPage, EntriesOfBothPartsAreThereTheNextDay)
{
    Part2();
    Bed.Type(u"SEdit49", u"3,300"_s);  // line 14 (b)
    Part3();
    Bed.Type(u"SEdit35", u"-750"_s);  // line 9 (c)
    // Both parts are typed before a single save, so one reopen must bring back the entries of both
    // schedules.
    Bed.SaveAndReopen();
    // The typed "3,300" is stored without its comma.
    EXPECT_EQ(DmCClc->soM3Part2->GetSchItem(1, u"AccrualToCash")->Text(), u"3300"_s);
    EXPECT_EQ(DmCClc->soM3Part3->GetSchItem(2, u"StockOption")->Text(), u"-750"_s);
    Part2();
    EXPECT_EQ(Bed.ShownAmount(u"SEdit49"), 3300);
    EXPECT_EQ(DmCClc->soM3Part2->RowCount(), 4);
}
