// Every grid dialog the program registers, opened over a table it shows:
// an Insert then Cancel gives the table back as it was, and nothing reads
// the row Cancel frees (a sanitizer run of this test watches for that).
#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/fedforms/pages/Fm4797Dialogs.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/util/Exceptions.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What a table holds, row by row, nested tables included.
QStringList Contents(const TCalcSchedule& table)
{
    QStringList lines;
    for (int r = 0; r < table.RowCount(); ++r) {
        const TCalcRow* row = table.Row(r);
        QStringList cells;
        for (int c = 0; c < table.Def().Count(); ++c)
            cells << row->Cell(c).Text();
        lines << cells.join(u'|');
        for (int n = 0; n < row->NestedCount(); ++n)
            if (const TCalcSchedule* nested = row->Nested(n))
                for (const QString& line : Contents(*nested))
                    lines << u"  "_s + line;
    }
    return lines;
}

// A table and the tables nested in its first row (one is added for them).
void CollectTable(TCalcSchedule* table, std::vector<TCalcSchedule*>& tables)
{
    tables.push_back(table);
    if (table->Def().NestedColumns().empty())
        return;
    if (table->RowCount() == 0)
        table->AddRow();
    const TCalcRow* row = table->Row(0);
    for (int n = 0; n < row->NestedCount(); ++n)
        if (TCalcSchedule* nested = row->Nested(n))
            CollectTable(nested, tables);
}

void CollectTables(const TCalcItem& item, std::vector<TCalcSchedule*>& tables)
{
    for (const auto& child : item.Children()) {
        if (child->Kind() == TCalcKind::Schedule)
            CollectTable(static_cast<TCalcSchedule*>(child.get()), tables);
        CollectTables(*child, tables);
    }
}

// The tables of the loaded data modules that hold every column the dialog
// shows, the closest fit first; a dialog that names its columns only when it
// is shown may take any table.
std::vector<TCalcSchedule*> TablesFor(const TFmGridDlg& dialog)
{
    std::vector<TCalcSchedule*> all;
    for (const TCalcComponent* layer : CalcLayers())
        CollectTables(*layer, all);
    std::vector<TCalcSchedule*> fitting;
    for (TCalcSchedule* table : all)
        if (std::all_of(dialog.Fields().begin(), dialog.Fields().end(),
                        [table](const QString& field) { return table->Def().IndexOf(field) >= 0; }))
            fitting.push_back(table);
    std::stable_sort(fitting.begin(), fitting.end(), [](const TCalcSchedule* a, const TCalcSchedule* b) {
        return a->Def().Count() < b->Def().Count();
    });
    return fitting;
}

class GridDialogs : public ::testing::Test {
protected:
    GridDialogs()
    {
        // The host registers these at start-up as well; the demo client does not.
        RegisterFed4797Dialogs();
    }
    ~GridDialogs() override { UnRegisterFed4797Dialogs(); }

    TPageBed Bed;
};

TEST_F(GridDialogs, InsertThenCancelGivesEveryTableBackAsItWas)
{
    TMessageRecorder messages;
    int dialogs = 0;
    for (const QString& className : RegisteredClasses()) {
        std::vector<TCalcSchedule*> tables;
        {
            const std::unique_ptr<QWidget> probe(FindClass(className)(nullptr));
            const auto* dialog = dynamic_cast<const TFmGridDlg*>(probe.get());
            if (!dialog)
                continue;
            tables = TablesFor(*dialog);
        }
        ++dialogs;
        SCOPED_TRACE(className.toStdString());
        bool opened = false;
        for (TCalcSchedule* table : tables) {
            // A row to show, so that the dialog's panel shows one before the insert.
            if (table->RowCount() == 0)
                table->AddRow();
            bool insert = false;
            int rowsAfterInsert = -1;
            bool acting = false;
            TDialogDriver driver([&](TQoDialog* shown) {
                // A dialog the grid dialog opens in turn is left to close as cancelled.
                auto* grid = dynamic_cast<TFmGridDlg*>(shown);
                if (!grid || acting)
                    return;
                acting = true;
                if (insert) {
                    grid->sbInsert->click();
                    rowsAfterInsert = table->RowCount();
                }
                grid->CancelClick();
                acting = false;
            });
            const auto open = [&] {
                TGridDialog dialog;
                dialog.SetCaption(className);
                dialog.SetDialogClass(className);
                dialog.ShowGridDialog(table);
            };
            // Opened and cancelled once first: what the dialog's own
            // recalculation writes is no change of the preparer's.
            try {
                open();
            } catch (const Exception&) {
                continue;  // not a table this dialog shows
            }
            if (driver.Shown == 0)
                continue;
            opened = true;
            const int rows = table->RowCount();
            const QStringList before = Contents(*table);
            insert = true;
            open();
            EXPECT_EQ(rowsAfterInsert, rows + 1) << table->TablePath().toStdString();
            EXPECT_EQ(Contents(*table), before) << table->TablePath().toStdString();
            break;
        }
        EXPECT_TRUE(opened) << "no table of the loaded modules opens this dialog";
    }
    EXPECT_GT(dialogs, 20) << "the program's grid dialogs are not registered";
}

}  // namespace
