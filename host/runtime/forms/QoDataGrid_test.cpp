// The grid over a table: cells read on demand, amounts with separators, the
// cursor asked before it moves, title clicks and the empty-row question.

#include "host/runtime/forms/QoDataGrid.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/TestApplication_fixture.h"

#include <QHeaderView>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct TTable {
    // A table's column list does not own its columns (a data module does);
    // declared first, they outlive the table.
    std::vector<std::unique_ptr<TCalcColumn>> Columns;
    TCalcSchedule Table{u"soItems"_s};
    TTable()
    {
        // Defines the fields in the order Description, Cost, Hidden, each column owned by Columns
        // above.
        for (const QString& name : {u"Description"_s, u"Cost"_s, u"Hidden"_s})
            Table.OwnDef().Add(Columns.emplace_back(std::make_unique<TCalcColumn>(name)).get());
    }
};

// The grid's order differs from the table's, and Hidden is not in use, so shown column 1 is Cost
// although Cost is third in the list.
std::vector<TDataGridColumn> Columns()
{
    // The title "Item" differs from the field, so the heading check below proves Title is shown.
    TDataGridColumn desc{u"Description"_s, u"Item"_s, 20};
    // Aggregate order is Field, Title, Width, Align, Amount, so Cost is right-aligned and
    // formatted as an amount.
    TDataGridColumn cost{u"Cost"_s, u"Cost"_s, 8, Qt::AlignRight, true};
    TDataGridColumn hidden{u"Hidden"_s, u"Hidden"_s};
    hidden.InUse = false;
    return {desc, hidden, cost};
}

}  // namespace

TEST(QoDataGrid, ShowsTheColumnsInUseAndAsksBeforeTheCursorMoves)
{
    TestApplication();
    TTable t;
    for (int i = 0; i < 3; ++i) {
        const int r = t.Table.AddRow();
        t.Table.GetSchItem(r, u"Description"_s)->SetText(u"Row %1"_s.arg(i));
        t.Table.GetSchItem(r, u"Cost"_s)->SetText(QString::number(1234567 * (i + 1)));
    }
    TQoDataGrid grid;
    grid.SetSchedule(&t.Table);
    grid.SetColumns(Columns());
    ASSERT_EQ(grid.ShownCount(), 2);
    EXPECT_EQ(grid.ShownField(1), u"Cost"_s);
    EXPECT_EQ(grid.Model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), u"Item"_s);
    EXPECT_EQ(grid.Model().data(grid.Model().index(0, 1), Qt::DisplayRole).toString(), u"1,234,567"_s);
    EXPECT_EQ(grid.Model().data(grid.Model().index(0, 1), Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
              int(Qt::AlignRight));

    // Cells are read when painted: a value changed in the table shows at once.
    t.Table.GetSchItem(2, u"Description"_s)->SetText(u"Changed"_s);
    EXPECT_EQ(grid.Model().data(grid.Model().index(2, 0), Qt::DisplayRole).toString(), u"Changed"_s);

    // -2 sets apart "never asked" from -1, the answer Row gives when there is no current row.
    int askedFrom = -2;
    bool allow = true;
    grid.OnSelectCell = [&](int, int, bool& canSelect) {
        askedFrom = grid.Row();
        canSelect = allow;
    };
    // The first move is from no current row and is allowed.
    grid.SetCursor(1);
    EXPECT_EQ(grid.Row(), 1);
    allow = false;
    // Refused: the handler runs, but the cursor must stay on row 1.
    grid.SetCursor(2);
    EXPECT_EQ(askedFrom, 1) << "asked while still on the row being left";
    EXPECT_EQ(grid.Row(), 1) << "a refused move keeps the cursor";

    QString sortField;
    bool ascending = false;
    grid.OnTitleClick = [&](const QString& field, bool up) {
        sortField = field;
        ascending = up;
    };
    // Emitting the header's signal runs the click handling without a real mouse click.
    Q_EMIT grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(sortField, u"Cost"_s);
    EXPECT_TRUE(ascending);
    Q_EMIT grid.horizontalHeader()->sectionClicked(1);
    EXPECT_FALSE(ascending);
}

TEST(QoDataGrid, EmptyRowsAndTenThousandRows)
{
    TestApplication();
    TTable t;
    for (int i = 0; i < 10000; ++i)
        t.Table.AddRow();
    t.Table.GetSchItem(5, u"Hidden"_s)->SetText(u"x"_s);
    TQoDataGrid grid;
    // Columns come before the table here; SetSchedule remaps the fields, so the order does not
    // matter.
    grid.SetColumns(Columns());
    grid.SetSchedule(&t.Table);
    EXPECT_EQ(grid.RowCount(), 10000);
    EXPECT_TRUE(grid.EmptyRow(5)) << "a column not shown does not count";
    // The rows run from 0 to 9999, so 10000 is past the table and counts as empty.
    EXPECT_TRUE(grid.EmptyRow(10000));
    t.Table.GetSchItem(5, u"Cost"_s)->SetText(u"1"_s);
    EXPECT_FALSE(grid.EmptyRow(5));
    // OnEmptyRow overrides the cell check even for row 5, which now holds a cost.
    grid.OnEmptyRow = [](int) { return true; };
    EXPECT_TRUE(grid.EmptyRow(5));
    grid.SetCursor(9999);
    EXPECT_EQ(grid.Row(), 9999);
}
