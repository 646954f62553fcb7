/*
 * Routes message boxes through a replaceable handler and runs modal dialogs whose Cancel undoes
 * every entry made in them. MessageDlg gives each request to the handler if one is set; otherwise
 * it builds a Qt message box and maps the button pressed back to a modal result. When a TQoDialog
 * is created it takes an image of the texts of the record elements its controls show and of every
 * table they show: rows, extra JSON and nested tables. Modified and RowModified compare the live
 * data against that image in place, and CancelChanges writes it back. Every way out (the buttons,
 * done, closeEvent) leads into Close, which blocks re-entry, asks CloseQuery, raises QoDialogClose
 * and only then calls QDialog::done.
 */
#include "host/runtime/forms/Dialogs.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/util/Exceptions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QJsonObject>
#include <QMessageBox>
#include <QScopedValueRollback>

#include <algorithm>

using namespace Qt::StringLiterals;

// ------------------------------------------------------------------ messages

namespace {

TMessageHandler& MessageHandler()
{
    // A function-local static, so it exists on first use from any caller. It starts empty, which
    // sends every request to ShowMessageBox.
    static TMessageHandler handler;
    return handler;
}

QWidget* MessageParent()
{
    // A box opened over a modal dialog is parented to that dialog so it stays above it. Otherwise
    // it goes to the active window, which may be null and then leaves the box without a parent.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

int ShowMessageBox(const TMessageRequest& request)
{
    // Information also covers any type value outside the four cases below.
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (request.Type) {
    case TMsgDlgType::mtInformation: icon = QMessageBox::Information; break;
    case TMsgDlgType::mtWarning: icon = QMessageBox::Warning; break;
    case TMsgDlgType::mtError: icon = QMessageBox::Critical; break;
    case TMsgDlgType::mtConfirmation: icon = QMessageBox::Question; break;
    }
    // Messages break their lines with a carriage return, as the host's
    // always have; a Qt label runs such lines together.
    QString text = request.Text;
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    QMessageBox box(icon, u"PARVEN"_s, text, QMessageBox::NoButton, MessageParent());
    QMessageBox::StandardButtons buttons;
    if (request.Buttons & mbYes)
        buttons |= QMessageBox::Yes;
    if (request.Buttons & mbNo)
        buttons |= QMessageBox::No;
    if (request.Buttons & mbOK)
        buttons |= QMessageBox::Ok;
    if (request.Buttons & mbCancel)
        buttons |= QMessageBox::Cancel;
    if (request.Buttons & mbAbort)
        buttons |= QMessageBox::Abort;
    if (request.Buttons & mbIgnore)
        buttons |= QMessageBox::Ignore;
    // A request with no known button flag, such as Buttons 0, still gets an OK, so the box can
    // always be closed.
    if (!buttons)
        buttons = QMessageBox::Ok;
    box.setStandardButtons(buttons);
    // A question's default is the answer that changes nothing.
    if (buttons & QMessageBox::No)
        box.setDefaultButton(QMessageBox::No);
    else if (buttons & QMessageBox::Cancel)
        box.setDefaultButton(QMessageBox::Cancel);
    // Any result not listed, Cancel included, answers mrCancel.
    switch (box.exec()) {
    case QMessageBox::Ok: return mrOk;
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Abort: return mrAbort;
    case QMessageBox::Ignore: return mrIgnore;
    default: return mrCancel;
    }
}

}  // namespace

int MessageDlg(const QString& text, TMsgDlgType type, int buttons)
{
    // The caller gets a TModalResult value either way, whether a handler answers or the box is
    // shown.
    const TMessageRequest request{type, text, buttons};
    if (const TMessageHandler& handler = MessageHandler())
        return handler(request);
    return ShowMessageBox(request);
}

void ShowInformation(const QString& text) { MessageDlg(text, TMsgDlgType::mtInformation, mbOK); }
void ShowWarning(const QString& text) { MessageDlg(text, TMsgDlgType::mtWarning, mbOK); }
void ShowError(const QString& text) { MessageDlg(text, TMsgDlgType::mtError, mbOK); }

bool Confirm(const QString& text)
{
    // Only an explicit Yes counts. No, Cancel or any other answer from a handler gives false.
    return MessageDlg(text, TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
}

void ShowException(const std::exception& error)
{
    // EAbort is a silent way out of an event, so nothing is shown for it.
    if (dynamic_cast<const EAbort*>(&error))
        return;
    // The host's own exceptions carry a QString message. Any other std::exception has its what()
    // read as UTF-8.
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        ShowError(own->Message());
    else
        ShowError(QString::fromUtf8(error.what()));
}

TMessageHandler SetMessageHandler(TMessageHandler handler)
{
    // The old handler is moved out before the new one goes in, so the caller can put it back
    // later, as TMessageRecorder's destructor does.
    TMessageHandler previous = std::move(MessageHandler());
    MessageHandler() = std::move(handler);
    return previous;
}

// ------------------------------------------------------------------ saved values

namespace {

// A deep copy of a table by value. Each row holds its cell texts in column order, its extra JSON
// and one image per nested table in ordinal order. Current is the remembered current row. A null
// nested table is stored as an empty image with Current 0.
struct TTableImage {
    struct TRowImage {
        QStringList Cells;
        QJsonObject Extra;
        std::vector<TTableImage> Nested;
        bool operator==(const TRowImage&) const = default;
    };
    std::vector<TRowImage> Rows;
    int Current = 0;
    bool operator==(const TTableImage&) const = default;
};

// Walks the rows in order and recurses into each nested table. For example, a row whose second
// nested table is null gets Nested = {image of the first, empty image}.
TTableImage ImageOf(const TCalcSchedule& table)
{
    TTableImage image;
    image.Current = table.Current();
    image.Rows.reserve(size_t(table.RowCount()));
    const int columns = table.Def().Count();
    for (int r = 0; r < table.RowCount(); ++r) {
        const TCalcRow* row = table.Row(r);
        TTableImage::TRowImage rowImage;
        rowImage.Cells.reserve(columns);
        for (int c = 0; c < columns; ++c)
            rowImage.Cells << row->Cell(c).Text();
        rowImage.Extra = row->Extra();
        for (int n = 0; n < row->NestedCount(); ++n)
            rowImage.Nested.push_back(row->Nested(n) ? ImageOf(*row->Nested(n)) : TTableImage());
        image.Rows.push_back(std::move(rowImage));
    }
    return image;
}

// Whether a table or a row still holds what its image remembers; read in
// place, as it is asked on every key press.
bool SameAs(const TCalcSchedule& table, const TTableImage& image);

bool SameAs(const TCalcRow& row, const TTableImage::TRowImage& image, int columns)
{
    // A changed column count, different extra fields or a different number of nested tables fails
    // at once, before any cell is read.
    if (image.Cells.size() != columns || row.Extra() != image.Extra || size_t(row.NestedCount()) != image.Nested.size())
        return false;
    for (int c = 0; c < columns; ++c)
        if (row.Cell(c).Text() != image.Cells[c])
            return false;
    for (int n = 0; n < row.NestedCount(); ++n) {
        // A null nested table matches only an empty image with Current 0, which is how ImageOf
        // records one.
        if (!row.Nested(n)) {
            if (!image.Nested[size_t(n)].Rows.empty() || image.Nested[size_t(n)].Current != 0)
                return false;
        } else if (!SameAs(*row.Nested(n), image.Nested[size_t(n)])) {
            return false;
        }
    }
    return true;
}

bool SameAs(const TCalcSchedule& table, const TTableImage& image)
{
    // The current row is part of the comparison, so moving the cursor alone makes the table
    // differ.
    if (table.Current() != image.Current || size_t(table.RowCount()) != image.Rows.size())
        return false;
    const int columns = table.Def().Count();
    for (int r = 0; r < table.RowCount(); ++r)
        if (!SameAs(*table.Row(r), image.Rows[size_t(r)], columns))
            return false;
    return true;
}

// Writes only what differs, so that putting back unchanged rows marks nothing
// modified. Rows are matched by position: rows added at the end go, rows
// deleted anywhere come back with their values in their places.
void RestoreImage(TCalcSchedule& table, const TTableImage& image)
{
    const int wanted = int(image.Rows.size());
    // Rows beyond the image are deleted from the end first, then missing rows are appended, so
    // rows 0 to wanted-1 exist before values are written. For example, a 3-row image over a table
    // grown to 5 deletes rows 4 and 3. A table shrunk to 2 by a middle delete gets one row
    // appended, and all three rows then take the image's values.
    while (table.RowCount() > wanted)
        table.DeleteRecord(table.RowCount() - 1);
    while (table.RowCount() < wanted)
        table.AddRow();
    const int columns = table.Def().Count();
    for (int r = 0; r < wanted; ++r) {
        TCalcRow* row = table.Row(r);
        const TTableImage::TRowImage& rowImage = image.Rows[size_t(r)];
        // Only cells within both the table's width and the image's width are written. Columns
        // beyond either are left as they are.
        for (int c = 0; c < columns && c < rowImage.Cells.size(); ++c)
            row->Cell(c).SetText(rowImage.Cells[c]);
        // Extra is assigned through a reference, so the table is marked modified explicitly, and
        // only when the stored value differed.
        if (row->Extra() != rowImage.Extra) {
            row->Extra() = rowImage.Extra;
            table.MarkModified();
        }
        // Nested tables are restored by ordinal up to the shorter of the two counts. An ordinal
        // whose nested table is null is skipped.
        for (int n = 0; n < row->NestedCount() && n < int(rowImage.Nested.size()); ++n)
            if (TCalcSchedule* nested = row->Nested(n))
                RestoreImage(*nested, rowImage.Nested[size_t(n)]);
    }
    // The current row is set last, once the row count matches the image.
    table.SetCurrent(image.Current);
}

// Climbs from a nested table through its owner row to the table holding that row, until it reaches
// a table that is not nested. Null stays null.
TCalcSchedule* TopTable(TCalcSchedule* table)
{
    while (table && table->IsNestedInstance())
        table = table->OwnerRow()->Table();
    return table;
}

// Where a row stands in what a dialog remembered of the tables it shows.
enum class TRowInImage {
    Held,       // the remembered row: Cancel puts it back in place
    Added,      // a row added since: Cancel frees it
    Untracked,  // in no remembered table: Cancel leaves it alone
};
struct TRowLookup {
    TRowInImage State = TRowInImage::Untracked;
    const TTableImage::TRowImage* Image = nullptr;
};

TRowLookup FindRowImage(const TCalcRow& row, const std::vector<std::pair<TCalcSchedule*, TTableImage>>& tables)
{
    // The way down to the row from its top table: a row index, then the
    // nested table's ordinal, and so on.
    std::vector<int> steps;
    const TCalcRow* at = &row;
    const TCalcSchedule* table = row.Table();
    for (;;) {
        // Indexes are pushed from the row upward, so steps holds an odd number of entries. Reading
        // backwards, even positions are row indexes and odd positions are nested ordinals. For
        // example, row 1 of row 2's first nested table gives steps {1, 0, 2}: top row 2, its
        // nested table 0, row 1 there.
        steps.push_back(at->Index());
        const TCalcRow* owner = table->OwnerRow();
        if (!owner)
            break;
        int ordinal = 0;
        // If the table is not among its owner's nested tables, ordinal ends at NestedCount, which
        // the walk below then treats as added.
        while (ordinal < owner->NestedCount() && owner->Nested(ordinal) != table)
            ++ordinal;
        steps.push_back(ordinal);
        at = owner;
        table = owner->Table();
    }
    // Only the top table is searched among the saved tables. A row whose top table was not saved
    // is Untracked.
    const auto saved =
        std::find_if(tables.begin(), tables.end(), [table](const auto& entry) { return entry.first == table; });
    if (saved == tables.end())
        return {};
    const TTableImage* image = &saved->second;
    const TTableImage::TRowImage* rowImage = nullptr;
    for (size_t i = steps.size(); i-- > 0;) {
        const int index = steps[i];
        if (i % 2 == 0) {
            // A row index past the remembered rows means the row was appended after the image was
            // taken. Negative indexes are treated the same way.
            if (index < 0 || size_t(index) >= image->Rows.size())
                return {TRowInImage::Added};
            rowImage = &image->Rows[size_t(index)];
        } else {
            // A nested table the image does not hold came after it.
            if (size_t(index) >= rowImage->Nested.size())
                return {TRowInImage::Added};
            image = &rowImage->Nested[size_t(index)];
        }
    }
    return {TRowInImage::Held, rowImage};
}

// The declared table an element lives in, none for an element of a record.
// A control bound to a column follows the current row, and a fixed-row path
// can create rows: either way Cancel must put back the whole table.
TCalcSchedule* TableOf(ICalcElement* element)
{
    // Record elements are remembered one by one by their text in TakeImage, not as a table.
    if (dynamic_cast<TCalcElement*>(element))
        return nullptr;
    if (auto* cell = dynamic_cast<TCalcCell*>(element))
        return TopTable(cell->Row()->Table());
    // A column is walked up through its parents to the first schedule, whose top table is then
    // answered.
    if (auto* column = dynamic_cast<TCalcColumn*>(element)) {
        for (TCalcItem* item = column->Parent(); item; item = item->Parent())
            if (item->Kind() == TCalcKind::Schedule)
                return TopTable(static_cast<TCalcSchedule*>(item));
        return nullptr;
    }
    // A fixed-row path ("Module.soTable.Column.#1"): its first name is the table.
    const QString path = element->CalcPath();
    const QStringList parts = path.split(u'.');
    // A path of fewer than three names gives no table here, so its element is remembered by its
    // text instead.
    if (parts.size() < 3)
        return nullptr;
    TCalcComponent* layer = FindCalcLayer(parts[0]);
    TCalcItem* item = layer ? layer->GetCalcObject(parts[1]) : nullptr;
    // The second name may be the embedded header rather than the table; it is followed to the
    // schedule it heads.
    if (item && item->Kind() == TCalcKind::EmbeddedSchHeader)
        item = static_cast<TEmbeddedSchHeader*>(item)->Schedule();
    return item && item->Kind() == TCalcKind::Schedule ? TopTable(static_cast<TCalcSchedule*>(item)) : nullptr;
}

}  // namespace

// Elements holds each record element once, with its text at save time. Tables holds each top table
// once, with its image. Both keep the order in which the items were first seen.
struct TQoDialog::TSavedValues {
    std::vector<std::pair<ICalcElement*, QString>> Elements;
    std::vector<std::pair<TCalcSchedule*, TTableImage>> Tables;
    bool operator==(const TSavedValues&) const = default;
};

// Sorts every bound control's element either into a whole top table or into the element list, then
// adds the top table of each grid bound through this dialog's own binding. Images are taken only
// after all controls and grids have been seen, so each table is imaged once, however many controls
// show it.
TQoDialog::TSavedValues TQoDialog::TakeImage() const
{
    TSavedValues image;
    std::vector<TCalcSchedule*> tables;
    auto addTable = [&tables](TCalcSchedule* table) {
        if (table && std::find(tables.begin(), tables.end(), table) == tables.end())
            tables.push_back(table);
    };
    for (IBoundControl* control : FBinding.Controls()) {
        ICalcElement* element = control->Calc();
        if (!element)
            continue;
        // An element inside a table, whether a cell, a column or a fixed-row path, brings in its
        // whole top table instead of its own text.
        if (TCalcSchedule* table = TableOf(element)) {
            addTable(table);
            continue;
        }
        const bool known = std::any_of(image.Elements.begin(), image.Elements.end(),
                                       [element](const auto& saved) { return saved.first == element; });
        if (!known)
            image.Elements.emplace_back(element, element->Text());
    }
    // Grids are found among all child widgets, but only those bound through this dialog's binding
    // add their table.
    for (TQoGrid* grid : findChildren<TQoGrid*>())
        if (TFormBinding::Of(grid) == &FBinding)
            addTable(TopTable(grid->Schedule()));
    for (TCalcSchedule* table : tables)
        image.Tables.emplace_back(table, ImageOf(*table));
    return image;
}

// ------------------------------------------------------------------ TQoDialog

namespace {

TQoDialog::TExecHook& ExecHook()
{
    static TQoDialog::TExecHook hook;
    return hook;
}

}  // namespace

// After an entry, the binding calls RaiseRecalculate with the control as sender.
TQoDialog::TQoDialog(QWidget* parent)
    : QDialog(parent), FBinding(this, [this](QObject* sender) { RaiseRecalculate(sender); })
{
}

TQoDialog::~TQoDialog() = default;

TQoDialog::TExecHook TQoDialog::SetExecHook(TExecHook hook)
{
    TExecHook previous = std::move(ExecHook());
    ExecHook() = std::move(hook);
    return previous;
}

void TQoDialog::RaiseRecalculate(QObject* sender)
{
    // An entry's recalculation runs inside a widget's event handler, which
    // must not let an exception through: the preparer sees the message and
    // the entry stays.
    try {
        QoDialogRecalculate(sender);
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

int TQoDialog::exec()
{
    // Each call starts with no result, so a byte or modal result left from an earlier visit cannot
    // decide this one.
    FResultByte = 0;
    FModalResult = mrNone;
    // Binding and QoDialogCreate run once per dialog object. Since the base QoDialogCreate takes
    // the image, a second exec cancels back to the values of the first opening.
    if (!FCreated) {
        FCreated = true;
        SetupCalcLayer();
        QoDialogCreate();
    }
    QoDialogShow();
    ForceUpdate();

    // With a hook set, the dialog is shown modally but no event loop runs: the hook acts on it and
    // normally closes it.
    if (const TExecHook hook = ExecHook()) {
        setModal(true);
        show();
        hook(this);
        // A dialog the hook left open is closed as Cancel. If that close is refused, QDialog::done
        // is called directly, bypassing this class's done, so the dialog closes without
        // QoDialogClose.
        if (isVisible()) {
            FResultByte = 1;
            Close();
            if (isVisible())
                QDialog::done(mrCancel);
        }
        // result() is what the last QDialog::done set, normally FModalResult.
        return result();
    }
    return QDialog::exec();
}

void TQoDialog::OkClick()
{
    FResultByte = 2;
    Close();
}

void TQoDialog::CancelClick()
{
    FResultByte = 1;
    Close();
}

void TQoDialog::Close()
{
    // A done or closeEvent arriving while the dialog is closing returns at once here. The rollback
    // resets FInClose on every way out.
    if (FInClose)
        return;
    const QScopedValueRollback inClose(FInClose, true);

    // A byte of 0 means no button chose. It is treated as Cancel, and FButtonless tells
    // QueryUserToSave to ask while CloseQuery runs.
    FButtonless = FResultByte == 0;
    if (FButtonless)
        FResultByte = 1;
    bool canClose = true;
    try {
        QoDialogCloseQuery(canClose);
    } catch (const std::exception& error) {
        // An exception from CloseQuery refuses the close and is shown. For example, an
        // EInvalidEntry from validation leaves the dialog open with its message.
        canClose = false;
        ShowException(error);
    }
    FButtonless = false;
    // The byte is checked again because CloseQuery may set it to 0 to refuse, as QueryUserToSave
    // does when Cancel is answered.
    if (!canClose || FResultByte == 0) {
        FResultByte = 0;
        return;
    }

    // Byte 2 gives mrOk; any other byte gives mrCancel. FModalResult is set before QoDialogClose
    // runs, so that handler already sees it.
    FModalResult = FResultByte == 2 ? mrOk : mrCancel;
    // Once the close is allowed the dialog goes, whatever its close handler
    // raises: the values are kept or put back by then.
    try {
        QoDialogClose();
    } catch (const std::exception& error) {
        ShowException(error);
    }
    // FInClose is still true here, so this class's done passes the result straight to QDialog.
    QDialog::done(FModalResult);
}

void TQoDialog::done(int result)
{
    // Inside Close this is the final step, and it closes for real.
    if (FInClose) {
        QDialog::done(result);
        return;
    }
    // accept() is an OK; reject() and Escape are a close without a button.
    if (result == QDialog::Accepted)
        FResultByte = 2;
    Close();
}

void TQoDialog::closeEvent(QCloseEvent* event)
{
    // A hidden dialog, or one already inside Close, takes the event as it is. Otherwise the event
    // is ignored and Close decides; if the close is allowed, Close hides the dialog through done.
    if (!isVisible() || FInClose) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    Close();
}

// The base creation step takes the image Cancel returns to. An override that skips the base call
// leaves CancelChanges with nothing to restore.
void TQoDialog::QoDialogCreate() { SaveForCancel(); }

// With ask false, QueryUserToSave always answers true, so the base never refuses a close.
void TQoDialog::QoDialogCloseQuery(bool& canClose) { canClose = QueryUserToSave(false); }

void TQoDialog::QoDialogClose()
{
    // Byte 1 puts the values back before the final recalculation, which gets the dialog itself as
    // sender. That byte comes from Cancel, a buttonless close not asked about, or a No answer.
    if (FResultByte == 1)
        CancelChanges();
    QoDialogRecalculate(this);
}

// Replaces any earlier image.
void TQoDialog::SaveForCancel() { FSaved = std::make_unique<TSavedValues>(TakeImage()); }

void TQoDialog::CancelChanges()
{
    if (!FSaved)
        return;
    // Putting the tables back frees the rows added since the dialog opened:
    // a control showing one of them lets go of it first.
    ReleaseRowControls(
        [this](const TCalcRow& row) { return FindRowImage(row, FSaved->Tables).State == TRowInImage::Added; },
        false);
    // Tables are restored only after controls on added rows let go of them.
    for (auto& [table, image] : FSaved->Tables)
        RestoreImage(*table, image);
    // An element is written back only when its text differs.
    for (auto& [element, text] : FSaved->Elements)
        if (element->Text() != text)
            element->SetText(text);
    // Controls reread their elements, since their own texts may still show the entries.
    ForceUpdate();
}

bool TQoDialog::Modified() const
{
    // Without an image, nothing counts as changed.
    if (!FSaved)
        return false;
    for (const auto& [element, text] : FSaved->Elements)
        if (element->Text() != text)
            return true;
    // Each table compares its current row, row count, cells, extra fields and nested tables
    // against its image.
    for (const auto& [table, image] : FSaved->Tables)
        if (!SameAs(*table, image))
            return true;
    return false;
}

bool TQoDialog::RowModified(const TCalcRow& row) const
{
    if (!FSaved)
        return false;
    // A changed record element makes every row count as changed.
    for (const auto& [element, text] : FSaved->Elements)
        if (element->Text() != text)
            return true;
    const TRowLookup found = FindRowImage(row, FSaved->Tables);
    switch (found.State) {
    // A row in no remembered table falls back to the whole dialog's answer. A row appended since
    // the image is always changed.
    case TRowInImage::Untracked: return Modified();
    case TRowInImage::Added: return true;
    case TRowInImage::Held: break;
    }
    // A held row compares only itself and its nested tables, so an edit in another row of the same
    // table leaves it unchanged.
    return !SameAs(row, *found.Image, row.Table()->Def().Count());
}

void TQoDialog::ReleaseRowControls(const std::function<bool(const TCalcRow&)>& freed, bool keepEntry)
{
    const auto showsFreedRow = [&freed](const ICalcElement* element) {
        const auto* cell = dynamic_cast<const TCalcCell*>(element);
        // The loop climbs from the cell's row through each owner row, so a control on a nested
        // line is released when the row holding that nested table is freed. An element that is not
        // a cell gives no row and is never released.
        for (const TCalcRow* row = cell ? cell->Row() : nullptr; row; row = row->Table()->OwnerRow())
            if (freed(*row))
                return true;
        return false;
    };
    // Every control in the window, those of a form nested in it included.
    for (QWidget* widget : findChildren<QWidget*>()) {
        auto* bound = dynamic_cast<IBoundControl*>(widget);
        if (!bound || !showsFreedRow(bound->Calc()))
            continue;
        // MakeExit writes the pending entry into the row first. Its checks may throw, and that
        // ends this loop.
        if (keepEntry)
            bound->MakeExit();
        // Unbinding keeps the control from reading or writing the row after it is freed.
        bound->SetCalc(nullptr);
    }
}

bool TQoDialog::QueryUserToSave(bool ask)
{
    // The question is asked only when it is requested, the close came without a button and
    // something changed. In every other case the close goes on as the byte already says.
    if (!ask || !FButtonless || !Modified())
        return true;
    // Yes turns the close into OK and No into Cancel. Any other answer sets the byte to 0, which
    // Close reads as a refusal.
    switch (MessageDlg(u"Save changes?"_s, TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel)) {
    case mrYes:
        FResultByte = 2;
        return true;
    case mrNo:
        FResultByte = 1;
        return true;
    default:
        FResultByte = 0;
        return false;
    }
}

// ------------------------------------------------------------------ registered dialogs

int ShowRegisteredDialog(const QString& className, std::unique_ptr<QObject> parameter, QWidget* parent)
{
    // The lookup takes the name as given; the tests show it matching in any case.
    const TClassFactory factory = FindClass(className);
    if (!factory)
        throw Exception(u"No dialog class named \"%1\" is registered"_s.arg(className));
    // The unique_ptr owns the dialog, so it is deleted when this function returns or throws, even
    // though it also has a Qt parent.
    std::unique_ptr<QWidget> widget(factory(parent ? parent : QApplication::activeWindow()));
    auto* dialog = dynamic_cast<TQoDialog*>(widget.get());
    // A registered class that is not a TQoDialog is freed by the unique_ptr as the exception
    // leaves.
    if (!dialog)
        throw Exception(u"The class \"%1\" is not a dialog"_s.arg(className));
    // The dialog only borrows the pointer. parameter keeps ownership and frees the object when
    // this function ends, also on error.
    dialog->SetParameter(parameter.get());
    return dialog->exec();
}
