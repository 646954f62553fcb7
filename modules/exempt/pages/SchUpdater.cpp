/*
 * Implements the list binder and the line formatter it uses. Sections are stored as pairs of a key
 * and an owned section. SetSection copies the chosen section's table and list box into FSchObj and
 * FListBox, which the list methods read, so a section must be active before they run. Entry builds
 * each line by taking one value per list field, from the table or from its edit, and passing the
 * values through FormatListLine. Filling, adding, removing and selecting lines happen under
 * QSignalBlocker. Moving the page to another row is done as: release the calc layer, set the
 * current row, set up the calc layer.
 */
#include "modules/exempt/pages/SchUpdater.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"

#include <QSignalBlocker>

using namespace Qt::StringLiterals;

// Walks the format once, copying plain characters and replacing each %s directive with the next
// value in turn. Example: "%-s\t%9s" with ("Ann Lee", "52000") gives "Ann Lee", a tab, then
// "52000" right-justified in 9, which puts four spaces before it. leftJustified and rightJustified
// only pad and do not truncate by default, so a wider value keeps all its characters.
QString FormatListLine(const QString& format, const QStringList& values)
{
    QString line;
    int next = 0;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // A lone % at the very end has no directive after it and is copied as it is.
        if (c != u'%' || i + 1 >= format.size()) {
            line += c;
            continue;
        }
        // %[-][width]s; "%%" is a percent sign.
        int j = i + 1;
        if (format.at(j) == u'%') {
            line += u'%';
            i = j;
            continue;
        }
        // The directive is parsed with a lookahead index j; i moves up to j only once a whole
        // directive has been found.
        const bool left = format.at(j) == u'-';
        if (left)
            ++j;
        int width = 0;
        while (j < format.size() && format.at(j).isDigit())
            width = width * 10 + format.at(j++).digitValue();
        // For anything else, such as "%d", only the % is copied here. The characters after it are
        // copied by the next passes of the loop, because i was not moved.
        if (j >= format.size() || format.at(j) != u's') {
            line += c;  // not a directive: kept as written
            continue;
        }
        // QStringList::value gives an empty string past the end, so "%s|%s" with one value yields
        // "a|". A width of 0 leaves the value unpadded.
        const QString value = values.value(next++);
        line += left ? value.leftJustified(width, u' ') : value.rightJustified(width, u' ');
        i = j;
    }
    return line;
}

// ---- TScheduleListInput

TScheduleListInput::TScheduleListInput() = default;

TScheduleListInput::TScheduleListInput(TCalcSchedule* so, TRkTabbedListBox* ls, const QString& listFormat,
                                       const QStringList& flds, const QList<TSEdit*>& edits,
                                       const QList<QWidget*>& InputList, TOnEnableEvent OnEnableEvent)
    : OnEnable(std::move(OnEnableEvent)), so(so), ls(ls)
{
    // The format is stored directly, without SetListFormat's empty check.
    FListboxFormatString = listFormat;
    SetEditsThatUpdateList(flds, edits);
    SetEditsAssociatedWithList(InputList);
}

void TScheduleListInput::SetEditsAssociatedWithList(const QList<QWidget*>& InputList)
{
    // Each non-empty call replaces the first input, so after several calls it is the first control
    // of the latest call.
    FInputs += InputList;
    if (!InputList.isEmpty())
        FFirstInput = InputList.first();
}

void TScheduleListInput::SetEditsThatUpdateList(const QStringList& flds, const QList<TSEdit*>& edits)
{
    // edits.value(i) gives null when edits is shorter than flds. A null edit makes Entry read that
    // field from the table even when it is asked to use the edits.
    for (int i = 0; i < flds.size(); ++i)
        FslListboxFields.emplace_back(flds.at(i), edits.value(i));
}

void TScheduleListInput::SetListFormat(const QString& Value)
{
    if (Value.isEmpty())
        throw Exception(u"ListFormat cannot be null"_s);
    FListboxFormatString = Value;
}

// ---- TScheduleUpdater

TScheduleUpdater::TScheduleUpdater(TPageForm* pgForm) : FPgForm(pgForm) {}

TScheduleUpdater::~TScheduleUpdater() = default;

void TScheduleUpdater::AddSection(const QString& id, TCalcSchedule* so, TRkTabbedListBox* ls,
                                  const QString& listFormat, const QStringList& listFields,
                                  const QList<TSEdit*>& listEdits, const QList<QWidget*>& input,
                                  TOnEnableEvent OnEnableEvent)
{
    // Unlike AddListSection, nothing is checked here; the section is built complete and owned by
    // the list.
    FScheduleListInputList.emplace_back(
        id, std::make_unique<TScheduleListInput>(so, ls, listFormat, listFields, listEdits, input,
                                                 std::move(OnEnableEvent)));
}

void TScheduleUpdater::AddListSection(const QString& id, const std::function<void(TScheduleListInput*)>& OnSetup)
{
    if (!OnSetup)
        throw Exception(u"OnSetup must be defined"_s);
    // If OnSetup throws, only this unique_ptr holds the section, so it is freed as the exception
    // leaves and nothing is added.
    auto section = std::make_unique<TScheduleListInput>();
    OnSetup(section.get());
    AddChecked(id, std::move(section));
}

void TScheduleUpdater::AddChecked(const QString& id, std::unique_ptr<TScheduleListInput> section)
{
    // The checks run in order: so, ls, format, list fields, inputs. The first failure throws and
    // the section is freed without being stored. Keys are not checked for duplicates.
    if (!section->so)
        throw Exception(u"TScheduleUpdater.so not assigned"_s);
    if (!section->ls)
        throw Exception(u"TScheduleUpdater.ls not assigned"_s);
    if (section->ListFormat().isEmpty())
        throw Exception(u"TScheduleUpdater.ListFormat is blank"_s);
    if (section->slListBoxFields().empty())
        throw Exception(u"TScheduleUpdater.slListBoxFields.Count is zero"_s);
    if (section->GetInputCount() == 0)
        throw Exception(u"TScheduleUpdater.FInputs.Count is zero"_s);
    FScheduleListInputList.emplace_back(id, std::move(section));
}

void TScheduleUpdater::SetSection(const QString& id)
{
    // A linear search; with duplicate keys, the section added first under that key is the one made
    // active.
    for (auto& [key, section] : FScheduleListInputList) {
        if (key == id) {
            FActiveSection = id;
            FActiveScheduleListInput = section.get();
            // The table and list box are cached so the list methods can use them without going
            // through the section.
            FSchObj = section->so;
            FListBox = section->ls;
            return;
        }
    }
    throw Exception(u"The list has no section \"%1\""_s.arg(id));
}

void TScheduleUpdater::InitializeScreen()
{
    // Each section in turn becomes active and is initialized, so the one added last is left
    // active.
    for (auto& entry : FScheduleListInputList) {
        SetSection(entry.first);
        InitializeList();
    }
}

// The order matters: the list must hold its lines before one can be selected, and UpdateEdits
// reads that selection to choose the row to bind.
void TScheduleUpdater::InitializeList()
{
    FillListBox();
    SelectListItem();
    UpdateEdits();
}

QString TScheduleUpdater::Entry(bool FromSchedule, int Row) const
{
    QStringList values;
    for (const auto& [field, edit] : FActiveScheduleListInput->slListBoxFields()) {
        QString value;
        if (FromSchedule || !edit) {
            // A row outside the table gives an empty value instead of an element.
            ICalcElement* element = Row >= 0 && Row < FSchObj->RowCount() ? FSchObj->GetSchItem(Row, field) : nullptr;
            value = element ? element->AsText() : QString();
        } else {
            value = edit->text();
        }
        // An amount reads in the list as in its edit: with thousands
        // separators, whether the edit has the focus or not.
        if (edit && (edit->FieldType == ftInteger || edit->FieldType == ftReal))
            value = AmountDisplay(value.remove(u','));
        values << value;
    }
    return FormatListLine(FActiveScheduleListInput->ListFormat(), values);
}

void TScheduleUpdater::FillListBox()
{
    QStringList lines;
    // One line per table row, taken from the table only.
    for (int row = 0; row < FSchObj->RowCount(); ++row)
        lines << Entry(true, row);
    // The blocker keeps SetLines from sending the list's signals while the list is refilled.
    const QSignalBlocker quiet(FListBox);
    FListBox->SetLines(lines);
}

int TScheduleUpdater::SelectedLine() const
{
    if (!FListBox)
        return -1;
    const int line = FListBox->currentRow();
    // A current item the preparer cannot see as selected is no selection.
    return line >= 0 && line < FListBox->count() && FListBox->item(line)->isSelected() ? line : -1;
}

void TScheduleUpdater::SelectLine(int line)
{
    const QSignalBlocker quiet(FListBox);
    // A line out of range, including -1 for an empty list, clears both the current row and the
    // selection, so SelectedLine then answers -1.
    if (line < 0 || line >= FListBox->count()) {
        FListBox->setCurrentRow(-1);
        FListBox->clearSelection();
        return;
    }
    // ClearAndSelect makes the line both current and the only one selected, which is what
    // SelectedLine needs.
    FListBox->setCurrentRow(line, QItemSelectionModel::ClearAndSelect);
}

void TScheduleUpdater::SelectListItem()
{
    const int rows = FSchObj->RowCount();
    if (FSchObj->Current() < rows) {
        if (SelectedLine() != FSchObj->Current())
            SelectLine(FSchObj->Current());
    } else {
        FSchObj->SetCurrent(0);
        if (rows > 0)
            SelectLine(FSchObj->Current());
    }
    // The page's click handler, when one is set, runs here even if the selection did not change.
    if (FListBox->OnClick)
        FListBox->OnClick(FListBox);
}

void TScheduleUpdater::UpdateEdits()
{
    const int line = SelectedLine();
    // Releasing the calc layer before the current row changes, and setting it up after, moves the
    // page's bound controls onto the new row.
    if (line >= 0 && line < FSchObj->RowCount()) {
        FPgForm->ReleaseCalcLayer();
        FSchObj->SetCurrent(line);
        FPgForm->SetupCalcLayer();
    }
    // With no selected line, the current row stays as it is and only the enabled states are worked
    // out.
    EnableEdits();
}

void TScheduleUpdater::EnableEdits()
{
    const bool enabled = FSchObj->RowCount() > 0 && SelectedLine() >= 0;
    for (int i = 0; i < FActiveScheduleListInput->GetInputCount(); ++i) {
        QWidget* input = FActiveScheduleListInput->GetInput(i);
        if (!input)
            continue;
        if (!enabled) {
            // Only what the control shows is cleared: with no row there is
            // nothing to erase, and a row's values are never erased here.
            if (auto* edit = dynamic_cast<TSEdit*>(input))
                edit->QLineEdit::setText(QString());
            else if (auto* box = dynamic_cast<TQoCheckBox*>(input)) {
                // The blockers stop the checkbox and combo from sending change signals while they
                // are cleared.
                const QSignalBlocker quiet(box);
                box->setChecked(false);
            } else if (auto* combo = dynamic_cast<TQoComboBox*>(input)) {
                const QSignalBlocker quiet(combo);
                combo->setCurrentIndex(-1);
                if (combo->isEditable())
                    combo->setEditText(QString());
            }
        }
        // OnEnable has the last word for each input, given the state worked out here. In the test
        // page it keeps the title edit disabled while a flag is off, even with a row selected.
        const bool state = FActiveScheduleListInput->OnEnable ? FActiveScheduleListInput->OnEnable(input, enabled)
                                                                : enabled;
        EnableControl(input, state);
    }
}

void TScheduleUpdater::AddRowToList(bool enableDelete)
{
    // The new row starts empty: what the preparer types first is its entry,
    // never added to a word put there for it.
    const int row = FSchObj->AddRow();
    {
        const QSignalBlocker quiet(FListBox);
        // Example: with the format "%-s\t%9s", an empty row gives a tab followed by nine spaces.
        FListBox->addItem(Entry(true, row));
    }
    SelectLine(FSchObj->RowCount() - 1);
    // UpdateEdits binds the page to the new row and enables its inputs, since a line is now
    // selected.
    UpdateEdits();
    if (enableDelete && FActiveScheduleListInput->DeleteButton())
        EnableControl(FActiveScheduleListInput->DeleteButton(), true);
    // Focusing the first input sends what the preparer types straight into the new row.
    if (QWidget* first = FActiveScheduleListInput->FirstInput())
        first->setFocus(Qt::OtherFocusReason);
}

void TScheduleUpdater::AddItemToList() { AddRowToList(true); }

void TScheduleUpdater::AddBlankItemToList() { AddRowToList(false); }

void TScheduleUpdater::DeleteItemFromList()
{
    const int line = SelectedLine();
    // Without a selected line, the message is the only effect: nothing is deleted and no
    // recalculation is raised.
    if (line < 0 || line >= FSchObj->RowCount()) {
        MessageDlg(u"No item selected"_s, TMsgDlgType::mtInformation, mbOK);
        return;
    }
    // The controls let go of the row before it goes.
    FPgForm->ReleaseCalcLayer();
    // The table row and the list line are removed at the same index, which keeps one line per row
    // in order.
    FSchObj->DeleteRecord(line);
    {
        const QSignalBlocker quiet(FListBox);
        delete FListBox->takeItem(line);
    }
    const int lines = FListBox->count();
    SelectLine(line < lines ? line : lines - 1);
    // With no rows left, the current row goes back to 0, the same value SelectListItem gives an
    // empty table.
    if (lines == 0)
        FSchObj->SetCurrent(0);
    FPgForm->SetupCalcLayer();
    UpdateEdits();
    if (QWidget* button = FActiveScheduleListInput->DeleteButton())
        EnableControl(button, true);
    // The binder passes itself as the sender, so the page sees it as the source of this
    // recalculation.
    FPgForm->RaiseRecalculate(this);
}

void TScheduleUpdater::UpdateListItem()
{
    const int line = SelectedLine();
    // Nothing happens when no line is selected.
    if (line < 0 || line >= FListBox->count())
        return;
    // Entry(false, ...) takes each field from its edit where the field has one, and from the table
    // otherwise.
    FListBox->item(line)->setText(Entry(false, line));
}
