/*
 * Three grid dialogs of Schedule PH, each built on TFmDgSideGrid from a column table and its own
 * calculator, with ShowTotals copying the calculator's totals into the total labels. In the excess
 * expense dialog each property row holds an embedded schedule of repairs; the Repairs button or
 * the "*" key opens it, and its total is written into the row's Repairs field. The shareholder
 * dialog keeps an address panel under the grid bound to the current grid row through
 * SyncRowAndPanel. That call is repeated on show, grid focus, insert, delete and after a foreign
 * address is entered. Leaving a cell checks percentages against 100 and sends the preparer from a
 * new name to its address.
 */
#include "modules/corp/pages/FmDgPH.h"

#include "modules/corp/pages/CorpPageDefs.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/Dm1120PH.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Each dialog class is registered under the same name string its constructor passes on.
const TRastinClass RegisteredFmDgPHExcessExp = RegisterCorpClass<TFmDgPHExcessExp>(u"TFmDgPHExcessExp");
const TRastinClass RegisteredFmDgPHSH = RegisterCorpClass<TFmDgPHSH>(u"TFmDgPHSH");
const TRastinClass RegisteredFmDgPHWarProfits = RegisterCorpClass<TFmDgPHWarProfits>(u"TFmDgPHWarProfits");

// Each entry names the schedule field first; the enums below refer to positions in these tables.
const TFedGridColumn PHExcessColumns[] = {
    {u"Description", u"Description", u"Description of property", ftGeneral},
    {u"DateAcq", u"Date Acquired", u"Date acquired", ftDate},
    {u"Cost", u"Cost or other basis", u"Cost or other basis", ftInteger},
    {u"Depreciation", u"Depreciation", u"Depreciation deduction", ftInteger},
    {u"Repairs", u"Repairs, Insurance, other (*)", u"Repairs, insurance & other expenses (section 162)", ftInteger},
    {u"TotExp", u"Total Expense", u"Total (Depreciation plus Repairs)", ftInteger},
    {u"Rent", u"Rent/Other compensation", u"Income from rent or other compensation", ftInteger},
    {u"Excess", u"Excess", u"Total Less rent/other compensation", ftInteger},
};
const TFedGridColumn PHShColumns[] = {
    {u"Name", u"Name", u"Name", ftGeneral},
    {u"Preferred", u"Preferred %", u"Highest % of Preferred stock owned during last half of tax year", ftReal},
    {u"Common", u"Common %", u"Highest % of Common stock owned during last half of tax year", ftReal},
};
const TFedGridColumn PHWarColumns[] = {
    {u"Description", u"Tax Type", u"Tax Type", ftGeneral},
    {u"TaxYear", u"Tax Year", u"Tax Year", ftOrdinal},
    {u"Amount", u"Tax Amount", u"Amount of Tax", ftInteger},
};

// PHExcessColumns[1] is DateAcq and [4] is Repairs. PHShColumns[0] is Name and [1] is Preferred,
// with Common at [2].
enum { PHExcessDateAcq = 1, PHExcessRepairs = 4 };
enum { PHShName = 0, PHShPreferred = 1 };
constexpr int PHShListed = 5;

// Text that does not parse counts as 0. " 150 " trims and parses to 150, while "abc" or an empty
// cell gives 0.0.
double PHShPercent(const ICalcElement* cell)
{
    bool ok = false;
    const double value = cell->Text().trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

}  // namespace

// ---------------------------------------------------------------- Part V

TFmDgPHExcessExp::TFmDgPHExcessExp(QWidget* parent)
    : TFmDgSideGrid(parent, u"TFmDgPHExcessExp"_s, 0, {std::begin(PHExcessColumns), std::end(PHExcessColumns)},
                    std::make_unique<TclcPHExcessExp>())
{
    // This list is what FormClose passes to EmptyRecord when it decides which rows to drop.
    FComputed = {u"Repairs"_s, u"TotExp"_s, u"Excess"_s};
    Grid->SetColumnFormat(PHExcessDateAcq, ftDate, u"99/99/99"_s);
    // Columns 4, 5 and 7 are Repairs, TotExp and Excess. Repairs is filled only from the embedded
    // repairs grid.
    for (int column : {4, 5, 7})
        Grid->SetColumnReadOnly(column, true);
    sbRepairs = new QPushButton(u"Repairs, insurance, and other expenses"_s, pnTotals);
    sbRepairs->setObjectName(u"sbRepairs"_s);
    // The cast assumes the totals panel has a box layout; the button goes in front of the totals.
    static_cast<QBoxLayout*>(pnTotals->layout())->insertWidget(0, sbRepairs);
    // Exceptions from the click are shown to the preparer rather than thrown out of the Qt slot.
    connect(sbRepairs, &QPushButton::clicked, this, [this] {
        try {
            sbRepairsClick();
        } catch (const std::exception& error) {
            ShowException(error);
        }
    });
    Grid->installEventFilter(this);
}

void TFmDgPHExcessExp::ShowTotals()
{
    lbTotal->setText(CorpListShownTotal(static_cast<TclcPHExcessExp*>(clc())->GetTotalExcess()));
}

// Row() and Col() are still the cell being left. When that cell is a data row's DateAcq, the edit
// is committed and the date is checked before the move goes on.
void TFmDgPHExcessExp::GridSelectCell(int col, int row, bool& canSelect)
{
    TCalcSchedule* table = Table();
    const int left = Row();
    if (table && Col() - FixedCols() == PHExcessDateAcq && left >= 0 && left < table->RowCount()) {
        CommitGridEdit();
        CheckDateCell(table->GetSchItem(left, u"DateAcq")->Text(), PHExcessDateAcq, left);
    }
    TCorpListGridDlg::GridSelectCell(col, row, canSelect);
}

bool TFmDgPHExcessExp::eventFilter(QObject* watched, QEvent* event)
{
    // In the Repairs column every key that carries text is swallowed, so nothing is typed there;
    // "*" opens the repairs first. Keys without text, such as arrows, pass on.
    if (watched == Grid && event->type() == QEvent::KeyPress && Grid->currentColumn() == PHExcessRepairs) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->text().isEmpty()) {
            if (key->text() == u"*"_s) {
                try {
                    sbRepairsClick();
                } catch (const std::exception& error) {
                    ShowException(error);
                }
            }
            return true;
        }
    }
    return TFmDgSideGrid::eventFilter(watched, event);
}

void TFmDgPHExcessExp::sbRepairsClick()
{
    TCalcSchedule* table = Table();
    // The grid row less the fixed rows gives the data row; without a table or a valid row nothing
    // happens.
    const int row = Grid->currentRow() - FixedRows();
    if (!table || row < 0 || row >= table->RowCount())
        return;
    CommitGridEdit();
    // Current must be this row, because UpdateSchTotal reads the row from Current() when the
    // sub-grid recalculates.
    table->SetCurrent(row);
    TGridDialog dialog(this);
    dialog.SetCaption(u"Repairs, insurance, and other expenses"_s);
    dialog.SetDialogClass(u"TFmDgSimple"_s);
    dialog.SetEdit(nullptr);
    dialog.SetDataModule(DataModule());
    dialog.SetRecalc([this](QObject*) { UpdateSchTotal(); });
    // Empty repair rows are dropped only after OK, through short-circuit evaluation. The total is
    // recomputed again only if some row went.
    if (dialog.ShowGridDialog(table->GetEmbSch(row, 0)) == mrOk && SideGridDropEmptyRows(table->GetEmbSch(row, 0))) {
        table->SetCurrent(row);
        UpdateSchTotal();
    }
    Grid->Refresh();
    // After the refresh the cursor returns to the Repairs cell of the same row.
    Grid->setCurrentCell(row, PHExcessRepairs);
}

void TFmDgPHExcessExp::UpdateSchTotal()
{
    TCalcSchedule* table = Table();
    // Without a table row is -1, and the row < 0 test returns before table is touched.
    const int row = table ? table->Current() : -1;
    if (row < 0 || row >= table->RowCount())
        return;
    // The repairs schedule sits in embedded column 0 of the row. Its total is written as text into
    // Repairs, and then the grid is recalculated.
    TclcSimple repairs(table->GetEmbSch(row, 0));
    repairs.CalcTotals();
    table->GetSchItem(row, u"Repairs")->SetText(repairs.GetTotal());
    RecalcGrid();
}

// ---------------------------------------------------------------- Part IV

namespace {

// Adds a caption label only when one is given. The edit's maximum length and display width are
// both set from length.
TSEdit* PHShPanelEdit(QWidget* panel, QBoxLayout* layout, const QString& caption, const QString& name, int length)
{
    if (!caption.isEmpty())
        layout->addWidget(new QLabel(caption, panel));
    auto* edit = new TSEdit(panel);
    edit->setObjectName(name);
    edit->SetMaxLength(length);
    edit->SetDisplayWidth(length);
    layout->addWidget(edit);
    return edit;
}

}  // namespace

TFmDgPHSH::TFmDgPHSH(QWidget* parent)
    : TFmDgSideGrid(parent, u"TFmDgPHSH"_s, 0, {std::begin(PHShColumns), std::end(PHShColumns)},
                    std::make_unique<TclcPHSH>())
{
    // The address panel has a title row, a street row, a city row (city, state, zip and the
    // foreign button) and the five-shareholder note, and it is placed ahead of the totals.
    auto* panel = new QWidget(pnTotals);
    panel->setObjectName(u"pnAddress"_s);
    auto* rows = new QGridLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(new QLabel(u"Address of shareholder"_s, panel), 0, 0, 1, 2);
    auto* street = new QHBoxLayout;
    auto* city = new QHBoxLayout;
    rows->addWidget(new QLabel(u"Street"_s, panel), 1, 0);
    rows->addLayout(street, 1, 1);
    rows->addWidget(new QLabel(u"City, state, ZIP"_s, panel), 2, 0);
    rows->addLayout(city, 2, 1);
    SEdit1 = PHShPanelEdit(panel, street, QString(), u"SEdit1"_s, 30);
    street->addStretch(1);
    SEdit2 = PHShPanelEdit(panel, city, QString(), u"SEdit2"_s, 30);
    cmState = new TQoStateComboBox(panel);
    cmState->setObjectName(u"cmState"_s);
    cmState->SetDisplayWidth(6);
    city->addWidget(cmState);
    edZip = PHShPanelEdit(panel, city, QString(), u"edZip"_s, 10);
    edZip->SetEditMask(u"99999-9999"_s);
    sbForeign = new QPushButton(u"Foreign address"_s, panel);
    sbForeign->setObjectName(u"sbForeign"_s);
    // The button stays hidden until ShowForeignCountry sees the state "OC".
    sbForeign->setVisible(false);
    city->addWidget(sbForeign);
    city->addStretch(1);
    Label2 = new QLabel(u"Program only lists"_s, panel);
    Label2->setObjectName(u"Label2"_s);
    Label3 = new QLabel(u"first 5 shareholders"_s, panel);
    Label3->setObjectName(u"Label3"_s);
    auto* note = new QHBoxLayout;
    note->addWidget(Label2);
    note->addWidget(Label3);
    note->addStretch(1);
    rows->addLayout(note, 3, 0, 1, 2);
    // Both note labels stay hidden until ShowOnlyFiveNote finds more than five named shareholders.
    Label2->setVisible(false);
    Label3->setVisible(false);
    static_cast<QBoxLayout*>(pnTotals->layout())->insertWidget(0, panel);
    // The preferred total stands before the common one, as the columns do.
    lbTotPref = AddTotalLabel(u"lbTotPref"_s, false);

    // A zip that GoodZip rejects raises EAbort from OnExit.
    edZip->OnExit = [](TSEdit* e) {
        if (!GoodZip(e))
            throw EAbort();
    };
    // Changing the state or closing its list with "OC" shows the foreign button and disables the
    // zip.
    cmState->OnChange = [this](TQoComboBox* c) { ShowForeignCountry(c->Value() == u"OC"_s); };
    cmState->OnCloseUp = [this](TQoComboBox* c) { ShowForeignCountry(c->Value() == u"OC"_s); };
    connect(sbForeign, &QPushButton::clicked, this, [this] {
        try {
            sbForeignClick();
        } catch (const std::exception& error) {
            ShowException(error);
        }
    });
    // FocusIn on the two address edits and on the grid is caught in eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(SEdit1), static_cast<QWidget*>(SEdit2)})
        w->installEventFilter(this);
    Grid->installEventFilter(this);
}

TFmDgPHSH::~TFmDgPHSH()
{
    Grid->removeEventFilter(this);
    SEdit1->removeEventFilter(this);
    SEdit2->removeEventFilter(this);
}

bool TFmDgPHSH::eventFilter(QObject* watched, QEvent* event)
{
    // Focus on an address edit clears the status bar, and focus on the grid binds the panel to the
    // grid's current row again.
    if (event->type() == QEvent::FocusIn) {
        if (watched == SEdit1 || watched == SEdit2)
            PnStatusBar->clear();
        else if (watched == Grid && Table())
            SyncRowAndPanel(Grid->currentRow());
    }
    return TFmDgSideGrid::eventFilter(watched, event);
}

void TFmDgPHSH::ShowTotals()
{
    const auto* totals = static_cast<TclcPHSH*>(clc());
    // Preferred goes to lbTotPref and common to lbTotal, in the same order as the columns.
    lbTotPref->setText(totals->GetPreferredPercentage());
    lbTotal->setText(totals->GetCommonPercentage());
    ShowOnlyFiveNote();
}

void TFmDgPHSH::ShowOnlyFiveNote()
{
    TCalcSchedule* table = Table();
    int named = 0;
    if (table)
        for (int row = 0; row < table->RowCount(); ++row)
            if (!table->GetSchItem(row, u"Name")->Text().trimmed().isEmpty())
                ++named;
    // Seven rows with six names show the note; seven rows with five names do not.
    const bool more = table && table->RowCount() > PHShListed && named > PHShListed;
    ControlsVisible({Label2, Label3}, more);
}

void TFmDgPHSH::FormShow()
{
    TFmDgSideGrid::FormShow();
    // After the base class shows the form, the panel is bound to the row the grid starts on.
    SyncRowAndPanel(Grid->currentRow());
}

void TFmDgPHSH::GridSelectCell(int col, int row, bool& canSelect)
{
    TCalcSchedule* table = Table();
    const int left = Row();
    const int column = Col() - FixedCols();
    if (table && left >= 0 && left < table->RowCount()) {
        CommitGridEdit();
        if (column == PHShName) {
            // Moving right from a Name that has text, on a row whose Address and City are both
            // blank, is refused. The panel is bound to that row and focus goes to the street edit
            // instead.
            const QString address = table->GetSchItem(left, u"Address")->Text() + table->GetSchItem(left, u"City")->Text();
            if (row == left && col == Col() + 1 && address.trimmed().isEmpty() &&
                !table->GetSchItem(left, u"Name")->Text().trimmed().isEmpty()) {
                // The address goes with the name: the panel takes it next.
                canSelect = false;
                SyncRowAndPanel(left);
                SEdit1->setFocus(Qt::OtherFocusReason);
                return;
            }
        } else if (column >= PHShPreferred) {
            // Column 1 checks Preferred and column 2 checks Common. A value of "150" blocks the
            // move with a message, while unparsable text counts as 0 and passes.
            const QString field = column == PHShPreferred ? u"Preferred"_s : u"Common"_s;
            if (PHShPercent(table->GetSchItem(left, field)) > 100.0) {
                canSelect = false;
                ShowInformation(u"cannot be greater than 100%"_s);
                return;
            }
        }
    }
    // The note is refreshed on every move the checks above allow.
    ShowOnlyFiveNote();
    TCorpListGridDlg::GridSelectCell(col, row, canSelect);
}

void TFmDgPHSH::SyncRowAndPanel(int row)
{
    // A call made while a sync is still running throws instead of nesting.
    if (FSyncing)
        throw Exception(u"slow sync"_s);
    FSyncing = true;
    try {
        TCalcSchedule* table = Table();
        // row is a grid row; removing the fixed rows gives the data row.
        const int data = row - FixedRows();
        const bool valid = table && data >= 0 && data < table->RowCount();
        const std::pair<QWidget*, const char16_t*> fields[] = {
            {SEdit1, u"Address"}, {SEdit2, u"City"}, {cmState, u"State"}, {edZip, u"Zip"}};
        for (const auto& [control, field] : fields) {
            // Without a valid row, for example in an empty table, every panel control is bound to
            // nothing and disabled.
            ChangeSetupEdit(control, valid ? table->GetSchItem(data, field) : nullptr);
            EnableControl(control, valid);
        }
        ShowForeignCountry(valid && table->GetSchItem(data, u"State")->Text() == u"OC"_s);
    } catch (...) {
        FSyncing = false;
        throw;
    }
    FSyncing = false;
}

void TFmDgPHSH::ShowForeignCountry(bool foreign)
{
    ControlVisible(sbForeign, foreign);
    // The zip is enabled only when the address is not foreign and edZip->Calc() is set.
    EnableControl(edZip, !foreign && edZip->Calc());
}

void TFmDgPHSH::sbInsertClick()
{
    // Insert and delete move the current row, so the panel is bound again afterwards.
    TFmDgSideGrid::sbInsertClick();
    SyncRowAndPanel(Grid->currentRow());
}

void TFmDgPHSH::sbDeleteClick()
{
    TFmDgSideGrid::sbDeleteClick();
    SyncRowAndPanel(Grid->currentRow());
}

void TFmDgPHSH::sbForeignClick()
{
    TCalcSchedule* table = Table();
    const int row = Grid->currentRow() - FixedRows();
    if (!table || row < 0 || row >= table->RowCount())
        return;
    // The foreign address dialog writes City, Province, Country and ForZip of the current row, and
    // the re-sync shows the result in the panel.
    GetForeignAddress(table->GetSchItem(row, u"City"), table->GetSchItem(row, u"Province"),
                      table->GetSchItem(row, u"Country"), table->GetSchItem(row, u"ForZip"), this);
    SyncRowAndPanel(Grid->currentRow());
}

// ---------------------------------------------------------------- line 5

TFmDgPHWarProfits::TFmDgPHWarProfits(QWidget* parent)
    : TFmDgSideGrid(parent, u"TFmDgPHWarProfits"_s, 0, {std::begin(PHWarColumns), std::end(PHWarColumns)},
                    std::make_unique<TclcPHWarProfits>())
{
    // Column 1 is TaxYear, limited to four digits.
    Grid->SetColumnFormat(1, ftOrdinal, u"9999"_s);
}

void TFmDgPHWarProfits::ShowTotals()
{
    lbTotal->setText(CorpListShownTotal(static_cast<TclcPHWarProfits*>(clc())->Total()));
}
