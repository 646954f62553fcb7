#include "modules/exempt/pages/FmDgSchL.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/PanelEdits.h"
#include "modules/exempt/schedules/Dm990SchLCalc.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Builds a T under the parent; it is used as the registration factory for each dialog class.
template <class T>
QWidget* Make(QWidget* parent)
{
    return new T(parent);
}

const TVelmoClass RegisteredFmDgSchLLoans_12(u"TFmDgSchLLoans_12", Make<TFmDgSchLLoans_12>);
const TVelmoClass RegisteredFmDgSchLGrants_12(u"TFmDgSchLGrants_12", Make<TFmDgSchLGrants_12>);
const TVelmoClass RegisteredFmDgSchLBusTrans_10(u"TFmDgSchLBusTrans_10", Make<TFmDgSchLBusTrans_10>);

// Appends a caption and a right-aligned value label to the end of the totals row. The value label
// gets lbTotal's minimum width so the amounts line up.
QLabel* SchLTotalLabel(TFmGridDlg* dialog, const QString& name, const QString& caption)
{
    auto* row = static_cast<QBoxLayout*>(dialog->pnTotals->layout());
    auto* title = new QLabel(caption, dialog->pnTotals);
    auto* label = new QLabel(dialog->pnTotals);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(dialog->lbTotal->minimumWidth());
    row->addWidget(title);
    row->addWidget(label);
    return label;
}

// These are the letter sets for the person-or-business and yes-or-no columns.
const QString PB = u"PB"_s;
const QString YN = u"YN"_s;

}  // namespace

// ---------------------------------------------------------------- shared

TFmDgSchLBase::TFmDgSchLBase(QWidget* parent, const QString& name, const QStringList& fields,
                             const QStringList& captions, const QStringList& statusTexts, const QList<int>& widths)
    : TFmGridDlg(parent), FStatusTexts(statusTexts)
{
    setObjectName(name);
    HelpContext = 134;
    InsContext = 9041;
    SetColumns(fields, captions, statusTexts);
    const QFontMetrics metrics(Grid->font());
    for (int column = 0; column < widths.size(); ++column)
        Grid->setColumnWidth(column, metrics.horizontalAdvance(u'0') * (widths[column] + 3));
}

// col is a grid column shifted by FixedCols. A column beyond the texts gets an information message
// and a placeholder.
void TFmDgSchLBase::ChangeStatusBar(int col)
{
    const int column = col - FixedCols();
    if (column >= 0 && column < FStatusTexts.size()) {
        PnStatusBar->setText(FStatusTexts[column]);
        return;
    }
    ShowInformation(u"Unrecognized column number ("_s + QString::number(Col() - FixedCols()) + u")"_s);
    PnStatusBar->setText(u"???????"_s);
}

// The last row is entered at the current column if there is one, otherwise at column 0.
void TFmDgSchLBase::FormShow()
{
    TFmGridDlg::FormShow();
    const int last = Grid->rowCount() - 1;
    if (last >= 0 && Table()) {
        Table()->SetCurrent(last);
        Grid->setCurrentCell(last, Grid->currentColumn() >= 0 ? Grid->currentColumn() : 0);
    }
}

// RowsChanged runs after the base insert or delete, so subclasses can rebind their panels.
void TFmDgSchLBase::sbInsertClick()
{
    TFmGridDlg::sbInsertClick();
    RowsChanged();
}

void TFmDgSchLBase::sbDeleteClick()
{
    TFmGridDlg::sbDeleteClick();
    RowsChanged();
}

// ---------------------------------------------------------------- loans

TFmDgSchLLoans_12::TFmDgSchLLoans_12(QWidget* parent)
    : TFmDgSchLBase(parent, u"TFmDgSchLLoans_12"_s,
                    {u"Name"_s, u"TypeOfName"_s, u"RelationLoan"_s, u"LoanToFromOrg"_s, u"OrigPrincipleAmt"_s,
                     u"BalanceDue"_s, u"InDefault"_s, u"ApprvBoardComm"_s, u"WrittenAgreemant"_s},
                    {u"Interested person or business"_s, u"(P)erson/ (B)usiness"_s,
                     u"Relationship between person and organization"_s, u"To / From"_s,
                     u"Original Principal Amount"_s, u"Balance Due"_s, u"In Default?"_s, u"Approved?"_s,
                     u"Written Agreement?"_s},
                    {u"Enter the name of interested person"_s,
                     u"Indicate whether the interested person is a (P)erson or a (B)usiness"_s,
                     u"Explain relationship between person and organization"_s,
                     u"Loans (T)o or (F)rom the organization"_s, u"Original principal of the loan"_s,
                     u"Balance due"_s, u"Is the loan in default? - (Y)es or (N)o"_s,
                     u"Is the loan approved by board or committee? - (Y)es or (N)o"_s,
                     u"Is there written agreement for the loan? - (Y)es or (N)o"_s},
                    {23, 3, 23, 3, 8, 8, 3, 3, 3}),
      clc(std::make_unique<TclcSchLLoanToFrIntPrsn>())
{
    // Columns 1 and 3 take P/B and T/F, columns 6 to 8 take Y/N, and columns 4 and 5 are
    // whole-dollar amounts.
    SetLetterColumn(1, PB);
    SetLetterColumn(3, u"TF"_s);
    for (int column : {6, 7, 8})
        SetLetterColumn(column, YN);
    for (int column : {4, 5})
        Grid->SetColumnFormat(column, ftInteger);

    auto* panel = new QWidget(pnTotals);
    panel->setObjectName(u"pnPurpose"_s);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* lbPurpose = new QLabel(u"Purpose:"_s, panel);
    // The purpose follows the current row through SyncRowAndPanel and takes up to 50 characters.
    SEdit1 = PanelEdit(panel, u"SEdit1"_s, 40);
    SEdit1->SetMaxLength(50);
    lbPurpose->setBuddy(SEdit1);
    auto* lbDisqual = new QLabel(u"Attributable to disqualified persons (Part X line 6):"_s, panel);
    // The disqualified amount takes up to eight digits. Leaving it recalculates, because the
    // officers' total subtracts it.
    SEdit2 = PanelEdit(panel, u"SEdit2"_s, 10);
    SEdit2->SetMaxLength(8);
    SEdit2->FieldType = ftInteger;
    SEdit2->OnExit = [this](TSEdit*) { RecalcGrid(); };
    lbDisqual->setBuddy(SEdit2);
    layout->addWidget(lbPurpose);
    layout->addWidget(SEdit1);
    layout->addWidget(lbDisqual);
    layout->addWidget(SEdit2);
    static_cast<QBoxLayout*>(pnTotals->layout())->insertWidget(0, panel);
    LbTotals->setText(u"Total balance due:"_s);
    lbTotalFrom = SchLTotalLabel(this, u"lbTotalFrom"_s, u"From the organization:"_s);
    lbTotalTo = SchLTotalLabel(this, u"lbTotalTo"_s, u"To the organization (line 22):"_s);
    lbToOfficers = SchLTotalLabel(this, u"lbToOfficers"_s, u"Officers etc. (line 5):"_s);
    // TMoreGridFields is given the nine grid fields and the purpose edit as the only panel field.
    FMoreFields = std::make_unique<TMoreGridFields>(Grid, pnTotals, int(Fields().size()),
                                                    std::initializer_list<QWidget*>{SEdit1});
    Grid->installEventFilter(this);
    // Bound before the dialog keeps what Cancel puts back: line 6 is one
    // of its entries.
    ChangeSetupEdit(SEdit2, DmNClc ? DmNClc->cebsDisqualB : nullptr);
}

TFmDgSchLLoans_12::~TFmDgSchLLoans_12() { Grid->removeEventFilter(this); }

// Every FocusIn on the grid refreshes the status bar and the panel, whatever the reason. The event
// then goes on to the base filter.
bool TFmDgSchLLoans_12::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Grid && event->type() == QEvent::FocusIn)
        GridEnter();
    return TFmDgSchLBase::eventFilter(watched, event);
}

void TFmDgSchLLoans_12::FormShow()
{
    clc->SetTable(Table());
    TFmDgSchLBase::FormShow();
    SyncRowAndPanel(Grid->currentRow());
}

// The officers' total is the from-the-organization total less the disqualified amount. From 12000
// with 2,500 entered gives 9500. A from total that is not a number counts as 0, and an empty edit
// subtracts 0.
void TFmDgSchLLoans_12::RecalcGrid()
{
    clc->CalcTotals();
    lbTotal->setText(AmountDisplay(clc->GetTotBalDue()));
    const QString from = clc->GetTotalLoansFrom();
    lbTotalFrom->setText(AmountDisplay(from));
    lbTotalTo->setText(AmountDisplay(clc->GetTotalLoansTo()));
    bool number = false;
    const qint64 fromAmount = from.toLongLong(&number);
    const qint64 disqualified = SEdit2->text().remove(u',').trimmed().toLongLong();
    lbToOfficers->setText(AmountDisplay(QString::number((number ? fromAmount : 0) - disqualified)));
    TFmDgSchLBase::RecalcGrid();
}

// Binds the purpose edit to the row's Purpose, or to nullptr when the grid row is outside the
// table.
void TFmDgSchLLoans_12::SyncRowAndPanel(int row)
{
    TCalcSchedule* table = Table();
    const int data = row - FixedRows();
    const bool valid = table && data >= 0 && data < table->RowCount();
    ChangeSetupEdit(SEdit1, valid ? table->GetSchItem(data, u"Purpose"_s) : nullptr);
}

// A Tab from the name to the type column of the same row goes to the purpose edit while the row's
// Purpose is empty, and the grid keeps its cell.
void TFmDgSchLLoans_12::GridSelectCell(int col, int row, bool& canSelect)
{
    TCalcSchedule* table = Table();
    // A new loan's purpose comes right after its name.
    if (Col() - FixedCols() == 0 && col - FixedCols() == 1 && row == Row() && table && row - FixedRows() >= 0
        && row - FixedRows() < table->RowCount()
        && table->GetSchItem(row - FixedRows(), u"Purpose"_s)->Text().isEmpty()) {
        canSelect = false;
        SEdit1->setFocus(Qt::TabFocusReason);
        return;
    }
    ChangeStatusBar(col);
    TFmGridDlg::GridSelectCell(col, row, canSelect);
    // The panel is rebound only when the row changes; moves within a row keep its binding.
    if (canSelect && row != Row())
        SyncRowAndPanel(row);
}

// Entry from elsewhere refreshes only the status bar and the panel and runs no selection logic.
void TFmDgSchLLoans_12::GridEnter()
{
    const int row = Grid->currentRow();
    const int col = Grid->currentColumn();
    if (row < 0 || col < 0)
        return;
    ChangeStatusBar(col);
    SyncRowAndPanel(row);
}

// After the base handling, the panel is forced to refresh for the row now current.
void TFmDgSchLLoans_12::RowsChanged()
{
    TFmDgSchLBase::RowsChanged();
    FMoreFields->ForcePanelUpdate();
}

// ---------------------------------------------------------------- grants

TFmDgSchLGrants_12::TFmDgSchLGrants_12(QWidget* parent)
    : TFmDgSchLBase(parent, u"TFmDgSchLGrants_12"_s,
                    {u"TypeOfName"_s, u"NameIntPerson"_s, u"RelatnIntPrsnOrg"_s, u"Grant"_s, u"Assistance"_s,
                     u"Purpose"_s},
                    {u"(P)erson/ (B)usiness"_s, u"Interested Person"_s, u"Relationship"_s, u"Amount of Grant"_s,
                     u"Type of Assistance"_s, u"Purpose of Assistance"_s},
                    {u"Interested person or business"_s, u"Identify the (P)erson or (B)usiness"_s,
                     u"Relationship between organization and grantee"_s,
                     u"Amount of grant given by the organization"_s,
                     u"Type of assistance given by the organization"_s,
                     u"Purpose of assistance given by the organization"_s},
                    {3, 23, 22, 7, 22, 22})
{
    // Column 0 takes P or B, and column 3 is the grant amount in whole dollars.
    SetLetterColumn(0, PB);
    Grid->SetColumnFormat(3, ftInteger);
}

// ---------------------------------------------------------------- business transactions

namespace {

// The panel follows one row at a time: a second sync while one runs would
// bind the indicator to a row that is no longer the grid's.
bool Syncing = false;

}  // namespace

TFmDgSchLBusTrans_10::TFmDgSchLBusTrans_10(QWidget* parent)
    : TFmDgSchLBase(parent, u"TFmDgSchLBusTrans_10"_s,
                    {u"NameIntPerson"_s, u"TypeOfName"_s, u"RelatnIntPrsnOrg"_s, u"AmtTransaction"_s,
                     u"SharOrgRevenue"_s},
                    {u"Name of interested person"_s, u"(P)erson/ (B)usiness"_s, u"Relationship"_s,
                     u"Amount of transaction"_s, u"Shared org's revenue?"_s},
                    {u"Name of interested person or business"_s, u"Identify the (P)erson or (B)usiness"_s,
                     u"Relationship between person and organization"_s, u"Amount of transaction"_s,
                     u"Was transaction based on a percentage of revenue? (Y)es or (N)o"_s},
                    {30, 3, 40, 9, 3})
{
    SetLetterColumn(1, PB);
    SetLetterColumn(4, YN);
    Grid->SetColumnFormat(3, ftInteger);

    auto* panel = new QWidget(pnTotals);
    panel->setObjectName(u"pnDescription"_s);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(u"Description of transaction:"_s, panel);
    // The description edit is read-only and only shows whether a note exists. Entering its detail
    // and clicking the button both open the editor.
    SEdit1 = PanelEdit(panel, u"SEdit1"_s, 8);
    SEdit1->setReadOnly(true);
    caption->setBuddy(SEdit1);
    SpeedButton1 = new TSpeedButton(panel);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setText(u"..."_s);
    SEdit1->SetDetailButton(SpeedButton1);
    SEdit1->OnEnterDetail = [this](TSEdit*) { SpeedButton1Click(); };
    SEdit1->OnExit = [this](TSEdit*) { SEdit1Exit(); };
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    layout->addWidget(caption);
    layout->addWidget(SEdit1);
    layout->addWidget(SpeedButton1);
    static_cast<QBoxLayout*>(pnTotals->layout())->insertWidget(0, panel);
    // This list has no totals, so the totals labels are hidden.
    LbTotals->hide();
    lbTotal->hide();
    MoreFields = std::make_unique<TMoreGridFields>(Grid, pnTotals, 4, std::initializer_list<QWidget*>{SEdit1});
}

TFmDgSchLBusTrans_10::~TFmDgSchLBusTrans_10() = default;

// After the base moves to the last row, the selection runs on the current cell to set the status
// bar and base state. The panel is then synced outright, because the selection syncs only on a row
// change.
void TFmDgSchLBusTrans_10::FormShow()
{
    TFmDgSchLBase::FormShow();
    bool canSelect = true;
    if (Grid->currentRow() >= 0 && Grid->currentColumn() >= 0)
        GridSelectCell(Grid->currentColumn(), Grid->currentRow(), canSelect);
    SyncRowAndPanel(Grid->currentRow());
}

void TFmDgSchLBusTrans_10::SyncRowAndPanel(int row)
{
    // A nested call raises an Exception, and the rollback clears the flag even when an update
    // throws.
    if (Syncing)
        throw Exception(u"slow sync"_s);
    const QScopedValueRollback guard(Syncing, true);
    TCalcSchedule* table = Table();
    const int data = row - FixedRows();
    const bool valid = table && data >= 0 && data < table->RowCount();
    // SEdit1 is marked by whether the row's notes hold an explanation under the description key.
    // The edit and button are enabled only for a row inside the table.
    UpdateAttached(valid && TProgramNote::HasExplanation(TDm990SchL::RowNotes(table, data),
                                                          TDm990SchL::DescriptionKey),
                   SEdit1);
    EnableControl(SEdit1, valid);
    EnableControl(SpeedButton1, valid);
}

void TFmDgSchLBusTrans_10::GridSelectCell(int col, int row, bool& canSelect)
{
    // TabToPanel is asked first; when it takes the move into the panel, the grid keeps its cell.
    if (MoreFields->TabToPanel(row, col)) {
        canSelect = false;
        return;
    }
    ChangeStatusBar(col);
    TFmGridDlg::GridSelectCell(col, row, canSelect);
    if (canSelect && row != Row())
        SyncRowAndPanel(row);
}

// Description notes are edited outside the grid's own data, so their change must also count as a
// modification.
bool TFmDgSchLBusTrans_10::Modified() const { return TFmGridDlg::Modified() || NoteModified; }

// Leaving the description edit tells MoreFields which panel field was last.
void TFmDgSchLBusTrans_10::SEdit1Exit() { MoreFields->SetLastField(SEdit1); }

// A row outside the table does nothing. The editor is titled from the row's interested person and
// is given a record for the description key before it opens.
void TFmDgSchLBusTrans_10::SpeedButton1Click()
{
    TCalcSchedule* table = Table();
    const int row = Grid->currentRow() - FixedRows();
    if (!table || row < 0 || row >= table->RowCount())
        return;
    TCalcSchedule* notes = TDm990SchL::RowNotes(table, row);
    TExplanation editor(TDm990SchL::DescriptionTitle(table->GetSchItem(row, u"NameIntPerson"_s)->Text()), this);
    editor.SetNotesTable(notes);
    editor.AddThisNoteRecord(TDm990SchL::NoteGroup, TDm990SchL::DescriptionKey, QString());
    const QString before = TProgramNote(notes, -1).GetExplanation(TDm990SchL::DescriptionKey);
    // NoteModified is set only when the editor returns true and the explanation text differs from
    // the one read before it opened.
    if (editor.ShowOne(SEdit1) && TProgramNote(notes, -1).GetExplanation(TDm990SchL::DescriptionKey) != before)
        NoteModified = true;
}
