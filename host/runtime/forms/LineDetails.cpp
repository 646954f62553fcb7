/*
 * Lets an edit on a page itemize its line into detail rows kept in a shared line-details table,
 * one record per key. A TDetailKeyTag, a child object of the edit, holds the edit's key, the
 * element the rows total into, and the edit's own result and read-only state while it is marked.
 * GetDetails opens TFmDgLineDetails over a copy of the key's rows and print settings held in a
 * private module. A line's existing amount seeds the first row, and OK stores the copy and writes
 * the rows' total into the line. CheckDetails then makes the edit a result while rows exist and
 * gives back its own state when they are gone.
 */
#include "host/runtime/forms/LineDetails.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/calc/LineDetails.h"
#include "host/runtime/forms/ParvenForm.h"

#include <QAbstractItemDelegate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Column names: Line and the three print settings belong to a line-details record, and Description
// and Amount to its embedded rows.
const QString kLine = u"Line"_s;
const QString kPrintFlag = u"PrintFlag"_s;
const QString kPrintTitle = u"PrintTitle"_s;
const QString kPrintPosition = u"PrintPosition"_s;
const QString kRowDescription = u"Description"_s;
const QString kRowAmount = u"Amount"_s;

// What a page told an edit about its rows, kept on the edit, and the edit's
// own state while the mark stands in for it.
class TDetailKeyTag final : public QObject {
public:
    // Parented to the edit, so it is deleted with the edit. It is found again by object name among
    // the edit's direct children.
    TDetailKeyTag(TSEdit* edit, QString key, ICalcElement* line)
        : QObject(edit), Key(std::move(key)), Line(line)
    {
        setObjectName(u"DetailKeyTag"_s);
    }
    QString Key;
    ICalcElement* Line;
    // Marked records whether CheckDetails last made the edit a result. OwnResult and OwnReadOnly
    // hold the edit's own state from before that, to put back.
    bool Marked = false;
    bool OwnResult = false;
    bool OwnReadOnly = false;
};

TDetailKeyTag* KeyTag(const TSEdit* edit)
{
    return edit ? edit->findChild<TDetailKeyTag*>(u"DetailKeyTag"_s, Qt::FindDirectChildrenOnly) : nullptr;
}

int KeyRow(TCalcSchedule* lineDetails, const QString& key)
{
    // A blank key is never looked up and gives -1, the no-record value that Load, Store and the
    // row queries work with.
    return key.trimmed().isEmpty() ? -1 : LineDetails::FindLine(lineDetails, key);
}

// The caption the page shows beside the edit, for the dialog's title.
QString LineCaption(const TSEdit* edit)
{
    // The first label in the edit's window whose buddy is this edit. An edit without one gets an
    // empty caption.
    if (const QWidget* window = edit->window())
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy() == edit)
                return label->text().trimmed();
    return {};
}

}  // namespace

// Updates an existing tag rather than adding a second one, so KeyTag always finds a single tag.
// Marked and the saved state survive a change of key. A null line means GetDetails uses the edit's
// own element.
void SetDetailKey(TSEdit* edit, const QString& key, ICalcElement* line)
{
    if (!edit)
        return;
    if (TDetailKeyTag* tag = KeyTag(edit)) {
        tag->Key = key;
        tag->Line = line;
        return;
    }
    new TDetailKeyTag(edit, key, line);
}

QString DetailKey(const TSEdit* edit)
{
    const TDetailKeyTag* tag = KeyTag(edit);
    return tag ? tag->Key : QString();
}

TCalcSchedule* LineDetailRows(TCalcSchedule* lineDetails, const QString& key)
{
    return LineDetails::Rows(lineDetails, KeyRow(lineDetails, key));
}

bool HasLineDetails(TCalcSchedule* lineDetails, const QString& key)
{
    return LineDetails::HasRows(lineDetails, KeyRow(lineDetails, key));
}

// Returns false without a table, a tag or a key, or when the dialog is not closed with OK.
// Otherwise it returns true after the rows are stored and the page is recalculated.
bool GetDetails(TCalcSchedule* lineDetails, TSEdit* edit)
{
    TDetailKeyTag* tag = KeyTag(edit);
    if (!lineDetails || !tag || tag->Key.isEmpty())
        return false;
    ICalcElement* line = tag->Line ? tag->Line : edit->Calc();
    // What is being typed into the line counts before the rows replace it.
    if (TFormBinding* binding = TFormBinding::Of(edit))
        binding->MakeExit();

    TFmDgLineDetails dialog(edit->window());
    const QString caption = LineCaption(edit);
    dialog.setWindowTitle(caption.isEmpty() ? u"Line Details"_s : u"Line Details - "_s + caption);
    // Both are read before Store changes the table, since Store can add or delete the key's
    // record.
    const bool hadRows = HasLineDetails(lineDetails, tag->Key);
    // Rows with no amount (kept into a new year, whose amounts were last
    // year's) did not make what the line holds: it was typed or carried.
    const bool rowsMadeLine = LineDetails::Total(lineDetails, KeyRow(lineDetails, tag->Key)).has_value();
    dialog.Load(lineDetails, tag->Key);
    // The amount already on a line being itemized for the first time (typed,
    // or carried from last year) is its first row, so that the rows' total
    // never drops it; a figure the page works out is no such amount.
    if (!hadRows && line && !line->IsEmpty() && (tag->Line || !edit->IsResult()))
        dialog.SeedAmount(line->Text());
    if (dialog.exec() != mrOk)
        return false;

    const std::optional<qint64> total = dialog.Store(lineDetails);
    if (line) {
        // Rows remain: the line becomes their total, for example 300 and 450 giving 750. If no row
        // has an amount, the line is cleared only when rows had made it, and a typed or carried
        // figure stays.
        if (HasLineDetails(lineDetails, tag->Key)) {
            if (total || rowsMadeLine)
                line->SetText(total ? QString::number(*total) : QString());
        } else if (rowsMadeLine)
            // The line was the rows' total: with them gone nobody gave it.
            line->SetText(QString());
    }
    // The page is recalculated before the edit rereads its element, so it shows the figure the
    // recalculation left.
    if (TFormBinding* binding = TFormBinding::Of(edit))
        binding->Recalculate(edit);
    edit->UpdateFromElement();
    CheckDetails(lineDetails, edit);
    return true;
}

void CheckDetails(TCalcSchedule* lineDetails, TSEdit* edit)
{
    TDetailKeyTag* tag = KeyTag(edit);
    if (!tag)
        return;
    const bool itemized = HasLineDetails(lineDetails, tag->Key);
    // Only a change of state goes on. The edit's own state is therefore saved once, on marking,
    // and never overwritten by the result state the mark sets.
    if (itemized == tag->Marked)
        return;
    if (itemized) {
        tag->OwnResult = edit->IsResult();
        tag->OwnReadOnly = edit->isReadOnly();
        // While rows exist the line's figure comes from them, so the edit is made a result.
        edit->SetResult(true);
        // A line that took entries has no detail button: Tab still stops
        // on it, so that the detail key reaches its rows from the keyboard.
        if (!tag->OwnResult)
            edit->setFocusPolicy(Qt::StrongFocus);
    } else {
        // Read-only is put back only for an edit that was not a result of its own.
        edit->SetResult(tag->OwnResult);
        if (!tag->OwnResult)
            edit->SetReadOnly(tag->OwnReadOnly);
    }
    tag->Marked = itemized;
    UpdateAttached(itemized, edit);
}

// ------------------------------------------------------------------ a page's lines

TPageLineDetails::TPageLineDetails(QWidget* page, std::function<TCalcSchedule*()> lineDetails,
                                   std::vector<TLine> lines)
    : FLineDetails(std::move(lineDetails)), FLines(std::move(lines))
{
    // FEdits gets one entry per line, null where the page has no edit of that name, so CheckAll
    // can pair FLines[i] with FEdits[i].
    for (const TLine& line : FLines) {
        auto* edit = page ? page->findChild<TSEdit*>(line.Edit) : nullptr;
        FEdits.push_back(edit);
        if (!edit)
            continue;
        SetDetailKey(edit, line.Key);
        // line.Line, when given, is asked again each time the details open, and the element it
        // gives then becomes the target. After a stored dialog every marked line is rechecked, not
        // only this one.
        edit->OnEnterDetail = [this, line](TSEdit* sender) {
            if (line.Line)
                SetDetailKey(sender, line.Key, line.Line());
            if (GetDetails(FLineDetails(), sender))
                CheckAll();
        };
    }
}

void TPageLineDetails::CheckAll() const
{
    // Only lines flagged Marked whose edit was found are checked.
    TCalcSchedule* table = FLineDetails();
    for (size_t i = 0; i < FLines.size(); ++i)
        if (FLines[i].Marked && FEdits[i])
            CheckDetails(table, FEdits[i]);
}

// ------------------------------------------------------------------ the dialog

// The copy of one key's rows and print settings the dialog edits.
struct TLineDetailsCopy::TCopy final : public TControlledDataModule {
    // The counter gives each copy a module name of its own, so copies made while another still
    // exists do not share a name.
    TCopy() : TControlledDataModule(u"DmLineDetailsEdit"_s + QString::number(++Made))
    {
        using namespace CalcDef;
        CalcLayer->Build({
            File(u"dfLineDetails"_s, &dfLineDetails, {
                Simple(u"LINEPRINT$"_s, u"ioPrint"_s, &ioPrint,
                       {El(kPrintFlag, &cePrintFlag), El(kPrintTitle, &cePrintTitle),
                        El(kPrintPosition, &cePrintPosition)}),
                Table(u"LINEROWS$"_s, u"ioRows"_s, &ioRows, u"soRows"_s, &soRows,
                      {Col(kRowDescription), Col(kRowAmount)}),
            }),
        });
    }
    static inline int Made = 0;
    TCalcFile* dfLineDetails = nullptr;
    TSimpleHeader* ioPrint = nullptr;
    TCalcElement* cePrintFlag = nullptr;
    TCalcElement* cePrintTitle = nullptr;
    TCalcElement* cePrintPosition = nullptr;
    TEmbeddedSchHeader* ioRows = nullptr;
    TCalcSchedule* soRows = nullptr;
};

// Each copy owns a fresh module, destroyed with it.
TLineDetailsCopy::TLineDetailsCopy() : FCopy(std::make_unique<TCopy>()) {}
TLineDetailsCopy::~TLineDetailsCopy() = default;

TFmDgLineDetails::TFmDgLineDetails(QWidget* parent) : TFmDgSimple(parent)
{
    setObjectName(u"FmDgLineDetails"_s);
    setWindowTitle(u"Line Details"_s);
    // Column names, headers and status bar hints, in the order SetColumns takes them.
    SetColumns({kRowDescription, kRowAmount}, {kRowDescription, kRowAmount},
               {u"Description of the item"_s, u"Amount of the item, in whole dollars"_s});

    auto* print = new QWidget(this);
    print->setObjectName(u"pnPrint"_s);
    cbPrint = new TQoCheckBox(print);
    cbPrint->setObjectName(u"cbPrint"_s);
    cbPrint->setText(u"Print these details as a statement with the return"_s);
    cbPrint->AllowClear = false;
    // Bound to the copy's print flag, which Load sets to Y for a key that has no record yet.
    cbPrint->SetCalc(FCopy->cePrintFlag);
    edTitle = new TSEdit(print);
    edTitle->setObjectName(u"edTitle"_s);
    edTitle->SetMaxLength(60);
    edTitle->SetHint(u"The statement's title; blank: the line's own description"_s);
    edTitle->SetCalc(FCopy->cePrintTitle);
    // "E" prints the statement after all the others; unchecked it prints
    // with the statements of the form's nearby lines.
    cbAtEnd = new TQoCheckBox(print);
    cbAtEnd->setObjectName(u"cbAtEnd"_s);
    cbAtEnd->setText(u"Print after all other statements"_s);
    cbAtEnd->CheckedValue = u"E"_s;
    cbAtEnd->SetCalc(FCopy->cePrintPosition);
    auto* title = new QLabel(u"Print title:"_s, print);
    title->setBuddy(edTitle);
    auto* grid = new QGridLayout(print);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(cbPrint, 0, 0, 1, 2);
    grid->addWidget(cbAtEnd, 0, 2);
    grid->addWidget(title, 1, 0);
    grid->addWidget(edTitle, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    // The print settings go right below the totals panel only when the dialog's layout is a
    // vertical box.
    if (auto* column = qobject_cast<QVBoxLayout*>(layout()))
        column->insertWidget(column->indexOf(pnTotals) + 1, print);

    SetTable(FCopy->soRows);
    SetColumnChars({44, 15});
    // The width grows to fit both columns plus 80 pixels but never shrinks.
    resize(std::max(width(), Grid->columnWidth(0) + Grid->columnWidth(1) + 80), height());
    Grid->installEventFilter(this);
    // Enter in an open editor closes it with SubmitModelCache, while the event filter handles
    // Enter between entries. Both move the cursor on.
    QObject::connect(Grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
                     [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                         // Enter in a cell: the entry is in, the cursor goes on.
                         if (hint == QAbstractItemDelegate::SubmitModelCache)
                             MoveToNextCell();
                     });
}

TFmDgLineDetails::~TFmDgLineDetails() = default;

TCalcSchedule* TFmDgLineDetails::Rows() const { return FCopy->soRows; }

// Clears the copy, then fills it from the key's record, or with print flag Y and blank settings
// when there is none. The rows come from the record's first embedded table. The grid and the bound
// edits are refreshed to show the copy.
void TFmDgLineDetails::Load(TCalcSchedule* lineDetails, const QString& key)
{
    FKey = key;
    FCopy->soRows->Clear();
    const int row = KeyRow(lineDetails, key);
    if (row < 0) {
        FCopy->cePrintFlag->SetText(u"Y"_s);
        FCopy->cePrintTitle->SetText(QString());
        FCopy->cePrintPosition->SetText(QString());
    } else {
        FCopy->cePrintFlag->SetText(lineDetails->GetSchItem(row, kPrintFlag)->Text());
        FCopy->cePrintTitle->SetText(lineDetails->GetSchItem(row, kPrintTitle)->Text());
        FCopy->cePrintPosition->SetText(lineDetails->GetSchItem(row, kPrintPosition)->Text());
        TCalcSchedule* rows = lineDetails->GetEmbSch(row, 0);
        for (int r = 0; r < rows->RowCount(); ++r) {
            const int to = FCopy->soRows->AddRow();
            for (const QString& column : {kRowDescription, kRowAmount})
                FCopy->soRows->GetSchItem(to, column)->SetText(rows->GetSchItem(r, column)->Text());
        }
    }
    Grid->Refresh();
    ForceUpdate();
}

void TFmDgLineDetails::SeedAmount(const QString& amount)
{
    // Seeds only an empty copy and only a non-blank amount. FSeed is remembered so that Store can
    // recognise the seed left untouched.
    if (FCopy->soRows->RowCount() > 0 || amount.trimmed().isEmpty())
        return;
    FSeed = amount.trimmed();
    const int row = FCopy->soRows->AddRow();
    FCopy->soRows->GetSchItem(row, kRowAmount)->SetText(FSeed);
    Grid->Refresh();
    ForceUpdate();
}

// Empty rows are dropped. A lone row that is still the seed, with no description and the same
// amount, itemizes nothing: the record is deleted and null is returned. Otherwise the record is
// created if needed, its settings and rows replaced, and the non-empty amounts summed. For
// example, rows 300 and 450 plus a row with only a description give 750. If no kept row has an
// amount, the result is null.
std::optional<qint64> TFmDgLineDetails::Store(TCalcSchedule* lineDetails) const
{
    TCalcSchedule* copy = FCopy->soRows;
    int row = KeyRow(lineDetails, FKey);
    std::vector<int> kept;
    for (int r = 0; r < copy->RowCount(); ++r)
        if (!copy->EmptyRecord(r))
            kept.push_back(r);
    // The typed amount alone, as it was seeded, itemizes nothing.
    if (kept.size() == 1 && !FSeed.isEmpty() && copy->GetSchItem(kept[0], kRowDescription)->IsEmpty() &&
        copy->GetSchItem(kept[0], kRowAmount)->Text().trimmed() == FSeed)
        kept.clear();
    if (kept.empty()) {
        if (row >= 0)
            lineDetails->DeleteRecord(row);
        return std::nullopt;
    }
    if (row < 0) {
        row = lineDetails->AddRow();
        lineDetails->GetSchItem(row, kLine)->SetText(FKey);
    }
    lineDetails->GetSchItem(row, kPrintFlag)->SetText(FCopy->cePrintFlag->Text());
    lineDetails->GetSchItem(row, kPrintTitle)->SetText(FCopy->cePrintTitle->Text().trimmed());
    lineDetails->GetSchItem(row, kPrintPosition)->SetText(FCopy->cePrintPosition->Text());
    TCalcSchedule* rows = lineDetails->GetEmbSch(row, 0);
    rows->Clear();
    std::optional<qint64> total;
    for (const int r : kept) {
        const int to = rows->AddRow();
        for (const QString& column : {kRowDescription, kRowAmount})
            rows->GetSchItem(to, column)->SetText(copy->GetSchItem(r, column)->Text());
        if (const ICalcElement* amount = copy->GetSchItem(r, kRowAmount); !amount->IsEmpty())
            total = total.value_or(0) + amount->AsAmount();
    }
    return total;
}

// Calls TFmGridDlg's version directly, passing over TFmDgSimple's own if it has one.
void TFmDgLineDetails::ChangeStatusBar(int col) { TFmGridDlg::ChangeStatusBar(col); }

void TFmDgLineDetails::QoDialogCloseQuery(bool& canClose)
{
    // OK by its key leaves the focus in the print settings: what is typed
    // there is part of what OK keeps.
    if (ResultByte() == 2)
        Binding().MakeExit();
    // The entry is committed before the base check, so the check sees it.
    TFmDgSimple::QoDialogCloseQuery(canClose);
}

bool TFmDgLineDetails::eventFilter(QObject* watched, QEvent* event)
{
    // A cell being typed into has the keys itself; the grid sees them only
    // between entries.
    if (watched == Grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is consumed so the grid does not act on it as well.
            MoveToNextCell();
            return true;
        }
    }
    return TFmDgSimple::eventFilter(watched, event);
}

// Moves right along the row and wraps to column 0 of the next row. With no current cell it goes to
// (0,0), and on the last cell of the last row it stays. For example, with 3 rows and 2 columns,
// (1,1) goes to (2,0) and (2,1) stays where it is.
void TFmDgLineDetails::MoveToNextCell()
{
    const int rows = Grid->rowCount(), columns = Grid->columnCount();
    int row = Grid->currentRow(), column = Grid->currentColumn();
    if (rows == 0 || columns == 0)
        return;
    if (row < 0) {
        Grid->setCurrentCell(0, 0);
        return;
    }
    if (++column >= columns) {
        if (row + 1 >= rows)
            return;
        column = 0;
        ++row;
    }
    Grid->setCurrentCell(row, column);
}
