/*
 * Edits the Schedule C list of section 527 organizations paid. The grid holds the name, EIN and
 * two amounts, and the panel under the grid edits the current row's address, city, state and ZIP.
 * GridSelectCell screens each move of the cursor. A Tab from the name of a row with no address
 * goes to the panel, driven by FocusAddress and FAddressFirst. Leaving an EIN with some but not
 * nine digits is refused, and the value NoteEIN recorded is put back. eventFilter runs GridEnter
 * when the grid gains focus, and sends Tab or Enter out of the ZIP to the row's EIN when the
 * address was asked for first.
 */
#include "modules/exempt/pages/FmDgSchC527PolOrgPaymt.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/PanelEdits.h"
#include "modules/exempt/schedules/Dm990SchCCalc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Binds the class name string to a factory that builds this dialog under the given parent.
const TVelmoClass RegisteredFmDgSchC527PolOrgPaymt(u"TFmDgSchC527PolOrgPaymt",
                             [](QWidget* parent) -> QWidget* { return new TFmDgSchC527PolOrgPaymt(parent); });

// Holds one status text per grid field, in SetColumns' field order. ChangeStatusBar indexes this
// list by data column, so reordering the fields means reordering these texts too.
const QStringList PaymentStatusTexts = {
    u"Name of Section 527 Organization"_s,
    u"EIN of Section 527 Organization"_s,
    u"Amount paid from filing organization's own internal funds.  Enter -0- if none."_s,
    u"Amount of political contributions recvd and promptly-directly delivered to a separate political org.  Enter "
    u"-0- if none."_s,
};

// These are the positions of Name and EIN in the field list; the two amounts follow at 2 and 3.
constexpr int kNameColumn = 0;
constexpr int kEinColumn = 1;

// The organizations paid are in the states: the territories are not offered.
QStringList StatesWithoutTerritories()
{
    // Each StateCodes entry is filtered on its second tab-separated section. An entry whose
    // section is one of these codes is dropped, and every other entry is kept whole.
    static const QStringList territories = {u"AS"_s, u"FM"_s, u"GU"_s, u"MH"_s, u"MP"_s, u"PR"_s, u"PW"_s, u"VI"_s};
    QStringList states;
    for (const QString& entry : StateCodes())
        if (!territories.contains(entry.section(u'\t', 1)))
            states << entry;
    return states;
}

// Tab, Return and Enter without Shift count as moving forward; a Shift-modified key is left to the
// edit's own handling.
bool ForwardKey(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && !(key->modifiers() & Qt::ShiftModifier);
}

}  // namespace

TFmDgSchC527PolOrgPaymt::TFmDgSchC527PolOrgPaymt(QWidget* parent) : TFmGridDlg(parent)
{
    setObjectName(u"TFmDgSchC527PolOrgPaymt"_s);
    HelpContext = 129;
    InsContext = 1123;
    // The address fields of a row are edited in the panel, not in the grid.
    SetColumns({u"Name"_s, u"EIN"_s, u"AmtPdFilingOrg"_s, u"AmtPd2SepOrg"_s},
               {u"Name"_s, u"EIN"_s, u"Amt paid from filing org's internal funds. Enter -0- if none."_s,
                u"Amt recvd then delivered to a separate org. Enter -0- if none."_s},
               PaymentStatusTexts);
    // The mask allows nine digits, the same count CheckEIN demands of a nonempty EIN.
    Grid->SetColumnFormat(kEinColumn, ftGeneral, u"99-9999999"_s);
    // Columns 2 and 3 are the two amounts, entered as whole numbers.
    for (int column = 2; column <= 3; ++column)
        Grid->SetColumnFormat(column, ftInteger);

    // No totals: the totals line holds the row's address instead.
    LbTotals->hide();
    lbTotal->hide();
    // Builds a four-column grid: a caption in column 0, then the edits. The street address spans
    // columns 1 to 3 of the first line, and city, state and ZIP take one column each on the second
    // line.
    auto* address = new QWidget(pnTotals);
    address->setObjectName(u"pnAddress"_s);
    auto* grid = new QGridLayout(address);
    grid->setContentsMargins(0, 0, 0, 0);
    SEdit1 = PanelEdit(address, u"SEdit1"_s, 23);
    SEdit1->SetMaxLength(22);
    SEdit2 = PanelEdit(address, u"SEdit2"_s, 20);
    SEdit2->SetMaxLength(22);
    cmState = new TQoComboBox(address);
    cmState->setObjectName(u"cmState"_s);
    cmState->MapList = true;
    cmState->SetItems(StatesWithoutTerritories());
    SEdit3 = PanelEdit(address, u"SEdit3"_s, 11);
    SEdit3->SetEditMask(u"99999-9999"_s);
    // When GoodZip rejects the ZIP, EAbort cancels the exit, so the focus stays and the row keeps
    // its old ZIP. In the test, typing 462 leaves 46204 in the row.
    SEdit3->OnExit = [](TSEdit* edit) {
        if (!GoodZip(edit))
            throw EAbort();
    };
    auto* lbAddress = new QLabel(u"Address:"_s, address);
    lbAddress->setBuddy(SEdit1);
    auto* lbCsz = new QLabel(u"City/State/Zip"_s, address);
    lbCsz->setBuddy(SEdit2);
    grid->addWidget(lbAddress, 0, 0);
    grid->addWidget(SEdit1, 0, 1, 1, 3);
    grid->addWidget(lbCsz, 1, 0);
    grid->addWidget(SEdit2, 1, 1);
    grid->addWidget(cmState, 1, 2);
    grid->addWidget(SEdit3, 1, 3);
    // The panel goes first in the totals row; the cast assumes the base built that row's layout as
    // a QHBoxLayout.
    static_cast<QHBoxLayout*>(pnTotals->layout())->insertWidget(0, address);

    // The keyboard order runs grid, address, city, state, ZIP, then the Insert button.
    setTabOrder(Grid, SEdit1);
    setTabOrder(SEdit1, SEdit2);
    setTabOrder(SEdit2, cmState);
    setTabOrder(cmState, SEdit3);
    setTabOrder(SEdit3, sbInsert);
    // Tab out of a row's last amount goes on to its address, and out of the
    // ZIP back to the grid.
    FMoreFields = std::make_unique<TMoreGridFields>(Grid, pnTotals, int(Fields().size()),
                                                    std::initializer_list<QWidget*>{SEdit1, SEdit2, cmState, SEdit3});
    // Seen before the panel's own filter: an address asked for first goes back to the EIN.
    SEdit3->installEventFilter(this);
    // Each FocusIn on the grid runs GridEnter through eventFilter.
    Grid->installEventFilter(this);
}

// Both filters call back into this dialog, so they are removed before its members are torn down.
TFmDgSchC527PolOrgPaymt::~TFmDgSchC527PolOrgPaymt()
{
    Grid->removeEventFilter(this);
    SEdit3->removeEventFilter(this);
}

// After the base show, the cursor moves to the last row's name, the panel binds to that row, and
// NoteEIN records the current cell.
void TFmDgSchC527PolOrgPaymt::FormShow()
{
    TFmGridDlg::FormShow();
    const int last = Grid->rowCount() - 1;
    if (last >= 0 && Table()) {
        Table()->SetCurrent(last);
        Grid->setCurrentCell(last, kNameColumn);
        SyncRowAndPanel(last);
    }
    NoteEIN(Grid->currentColumn(), Grid->currentRow());
    // The indicator reads See Detail only when the table has rows. An emptied list therefore
    // clears an earlier See Detail, which is what the empty-list test checks.
    if (Dm990SchC)
        Dm990SchC->ceC1cDetail527Orgs->SetText(last >= 0 && Table() && Table()->RowCount() > 0 ? u"See Detail"_s
                                                                                                : QString());
}

// col is a grid column, so FixedCols is subtracted to index the texts. A column outside the list
// gets an information message and a placeholder text.
void TFmDgSchC527PolOrgPaymt::ChangeStatusBar(int col)
{
    const int column = col - FixedCols();
    if (column >= 0 && column < PaymentStatusTexts.size()) {
        PnStatusBar->setText(PaymentStatusTexts[column]);
        return;
    }
    ShowInformation(u"Unrecognized column number ("_s + QString::number(Col() - FixedCols()) + u")"_s);
    PnStatusBar->setText(u"???????"_s);
}

// A row outside the table is not checked. Only digits are counted: 12-3456789 gives nine and
// passes, an empty cell gives none and passes, and 12-34567 gives seven and raises EInvalidEntry.
void TFmDgSchC527PolOrgPaymt::CheckEIN(int row) const
{
    TCalcSchedule* table = Table();
    if (!table || row < 0 || row >= table->RowCount())
        return;
    QString digits = table->GetSchItem(row, u"EIN"_s)->Text();
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    if (!digits.isEmpty() && digits.size() != 9)
        throw EInvalidEntry(u"FEIN must be complete"_s);
}

// The EIN is recorded only when the cursor is on the EIN column of a real row. Any other cell sets
// FEinRow to -1, so a later refusal has nothing to put back.
void TFmDgSchC527PolOrgPaymt::NoteEIN(int col, int row)
{
    TCalcSchedule* table = Table();
    if (col - FixedCols() == kEinColumn && table && row >= 0 && row < table->RowCount()) {
        FEinRow = row;
        FEinBefore = table->GetSchItem(row, u"EIN"_s)->Text();
    } else {
        FEinRow = -1;
    }
}

// from is the data column the cursor is leaving. moving is false inside GridEnter (FEntering) and
// when the target is the current cell. In either case the diversion, the EIN check and the panel
// hop are skipped, and only the status bar, the base selection and NoteEIN run.
void TFmDgSchC527PolOrgPaymt::GridSelectCell(int col, int row, bool& canSelect)
{
    TCalcSchedule* table = Table();
    const int from = Col() - FixedCols();
    const bool moving = !FEntering && (col != Col() || row != Row());
    if (moving && table && Row() >= 0 && Row() < table->RowCount()) {
        // The address comes first: tabbing from a new organization's name
        // goes to the address under the grid, not to its EIN.
        if (from == kNameColumn && col - FixedCols() == kEinColumn && row == Row()) {
            // The row counts as having an address when the street or the city, state and ZIP text
            // built by csz has anything besides blanks.
            const QString address = table->GetSchItem(row, u"Address"_s)->Text()
                                    + csz(table->GetSchItem(row, u"City"_s)->Text(),
                                          table->GetSchItem(row, u"State"_s)->Text(),
                                          table->GetSchItem(row, u"Zip"_s)->Text());
            if (address.trimmed().isEmpty()) {
                canSelect = false;
                FocusAddress();
                return;
            }
        }
        // The check runs on the row being left, before the base selection accepts the move.
        if (from == kEinColumn) {
            try {
                CheckEIN(Row());
            } catch (const EInvalidEntry&) {
                // The refused EIN gives way to what the row held before it.
                if (FEinRow == Row()) {
                    table->GetSchItem(Row(), u"EIN"_s)->SetText(FEinBefore);
                    Grid->Refresh();
                }
                canSelect = false;
                // The refusal is rethrown so the caller reports it. When the move came through
                // GridEnter, eventFilter shows the message.
                throw;
            }
        }
        // When TMoreGridFields takes the move into the panel, the address request is over, so
        // FAddressFirst is cleared and the grid keeps its cell.
        if (FMoreFields->TabToPanel(row, col)) {
            FAddressFirst = false;
            canSelect = false;
            return;
        }
    }
    ChangeStatusBar(col);
    TFmGridDlg::GridSelectCell(col, row, canSelect);
    if (canSelect)
        NoteEIN(col, row);
}

// The QPointer lets the delayed calls see whether the dialog is gone. The two nested zero-delay
// timers fire after two passes of the event loop, once the grid is done with the key. The focus is
// taken back only if FAddressFirst is still set.
void TFmDgSchC527PolOrgPaymt::FocusAddress()
{
    FAddressFirst = true;
    SEdit1->setFocus(Qt::TabFocusReason);
    // The grid finishes the key after this: it may open the next cell's
    // editor and take the focus back, and the refused move closes it again.
    QPointer<TFmDgSchC527PolOrgPaymt> self(this);
    QTimer::singleShot(0, this, [self] {
        QTimer::singleShot(0, self, [self] {
            if (self && self->isVisible() && self->FAddressFirst)
                self->SEdit1->setFocus(Qt::TabFocusReason);
        });
    });
}

// The grid row is shifted by FixedRows to a table row. Each panel control binds to that row's
// field, or to nullptr when the row lies outside the table.
void TFmDgSchC527PolOrgPaymt::SyncRowAndPanel(int row)
{
    TCalcSchedule* table = Table();
    const int data = row - FixedRows();
    const bool valid = table && data >= 0 && data < table->RowCount();
    const auto field = [&](const QString& name) { return valid ? table->GetSchItem(data, name) : nullptr; };
    ChangeSetupEdit(SEdit1, field(u"Address"_s));
    ChangeSetupEdit(SEdit2, field(u"City"_s));
    ChangeSetupEdit(cmState, field(u"State"_s));
    ChangeSetupEdit(SEdit3, field(u"Zip"_s));
}

void TFmDgSchC527PolOrgPaymt::GridEnter()
{
    const int row = Grid->currentRow();
    const int col = Grid->currentColumn();
    if (row < 0 || col < 0)
        return;
    bool canSelect = true;
    {
        // FEntering makes GridSelectCell treat the entry as no move. The rollback clears it even
        // if the selection throws.
        const QScopedValueRollback entering(FEntering, true);
        GridSelectCell(col, row, canSelect);
    }
    SyncRowAndPanel(row);
}

// The panel is rebound to whatever row the base left current and forced to refresh. The test
// expects the new row's address to be enabled and empty.
void TFmDgSchC527PolOrgPaymt::sbInsertClick()
{
    TFmGridDlg::sbInsertClick();
    SyncRowAndPanel(Grid->currentRow());
    FMoreFields->ForcePanelUpdate();
    // NoteEIN records the EIN again because the current row changed under the cursor.
    NoteEIN(Grid->currentColumn(), Grid->currentRow());
}

void TFmDgSchC527PolOrgPaymt::sbDeleteClick()
{
    TFmGridDlg::sbDeleteClick();
    SyncRowAndPanel(Grid->currentRow());
    FMoreFields->ForcePanelUpdate();
    NoteEIN(Grid->currentColumn(), Grid->currentRow());
}

void TFmDgSchC527PolOrgPaymt::QoDialogCloseQuery(bool& canClose)
{
    TFmGridDlg::QoDialogCloseQuery(canClose);
    // OK keeps no EIN the cursor was never moved off.
    CheckRowsForOk(canClose, [this](int row) {
        try {
            CheckEIN(row);
        } catch (const EInvalidEntry& error) {
            throw EInvalidEntry(error.Message() + u" (line %1)"_s.arg(row + 1));
        }
    });
}

bool TFmDgSchC527PolOrgPaymt::eventFilter(QObject* watched, QEvent* event)
{
    // Focus coming back from a popup or from window activation does not count as entering the
    // grid, and neither does focus while hidden or closing. EAbort is silent, other errors are
    // shown, and the event is never eaten.
    if (watched == Grid && event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && isVisible() && !Closing()) {
            try {
                GridEnter();
            } catch (const EAbort&) {
            } catch (const Exception& error) {
                ShowError(error.Message());
            }
        }
        return false;
    }
    // The filter is installed before the panel's own filter, so it sees Tab or Enter in the ZIP
    // first, but only while FAddressFirst is set.
    if (watched == SEdit3 && event->type() == QEvent::KeyPress && FAddressFirst
        && ForwardKey(static_cast<QKeyEvent*>(event))) {
        // The address asked for first is in: the row goes on with its EIN.
        try {
            // MakeExit runs the ZIP's exit check. If it aborts or fails, the key is swallowed and
            // the focus stays in the ZIP.
            SEdit3->MakeExit();
        } catch (const EAbort&) {
            return true;
        } catch (const Exception& error) {
            ShowEntryMessage(SEdit3, error.Message());
            return true;
        }
        FAddressFirst = false;
        FMoreFields->SetLastField(SEdit3);
        const int row = Grid->currentRow();
        // Focusing the grid runs GridEnter through the grid filter. The cursor then goes to the
        // EIN column of the same row, and the test sees the EIN status text there.
        Grid->setFocus(Qt::TabFocusReason);
        if (row >= 0)
            Grid->setCurrentCell(row, kEinColumn);
        return true;
    }
    return TFmGridDlg::eventFilter(watched, event);
}
