#include "host/runtime/forms/Notes.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

// ------------------------------------------------------------------ text

QString HTMLToAscii(const QString& text, const QString& separator)
{
    if (IsBlank(text))
        return QString();
    QString plain;
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        plain = document.toPlainText();
    } else {
        plain = text;
    }
    plain.replace(u"\r\n"_s, u"\n"_s);
    plain.replace(u'\r', u'\n');
    plain.replace(QChar::ParagraphSeparator, u'\n');
    plain.replace(QChar::LineSeparator, u'\n');
    plain.replace(QChar::Nbsp, u' ');

    QStringList lines = plain.split(u'\n');
    for (QString& line : lines) {
        qsizetype end = line.size();
        while (end > 0 && line[end - 1].isSpace())
            --end;
        line.truncate(end);
    }
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Joined on one line, an empty paragraph would only double the blank.
    if (!separator.contains(u'\n'))
        lines.removeAll(QString());
    return lines.join(separator);
}

void LoadNoteText(QTextEdit* editor, const QString& stored)
{
    if (Qt::mightBeRichText(stored))
        editor->setHtml(stored);
    else
        editor->setPlainText(stored);
}

QString StoredNoteText(const QTextEdit* editor)
{
    const QTextDocument* document = editor->document();
    const QString plain = document->toPlainText();
    if (IsBlank(plain))
        return QString();
    // Unformatted text is kept as it was typed: readable in the data file and
    // free of the editor's font, which differs between machines.
    QTextDocument probe;
    probe.setDefaultFont(document->defaultFont());
    probe.setDefaultStyleSheet(document->defaultStyleSheet());
    probe.setPlainText(plain);
    const QString html = document->toHtml();
    return probe.toHtml() == html ? plain : html;
}

// ------------------------------------------------------------------ TProgramNote

namespace {

const TCalcCell* NoteCell(const TCalcSchedule* notes, int row, const QString& column)
{
    const int c = notes->Def().IndexOf(column);
    return c < 0 ? nullptr : &notes->Row(row)->Cell(c);
}

QString NoteField(const TCalcSchedule* notes, int row, const QString& column)
{
    if (!notes || row < 0 || row >= notes->RowCount())
        return QString();
    const TCalcCell* cell = NoteCell(notes, row, column);
    return cell ? cell->Text() : QString();
}

bool HoldsText(const QString& stored) { return !HTMLToAscii(stored, u" "_s).isEmpty(); }

// The note of a key: the first that holds text, else the first of the key,
// so that an emptied duplicate never hides a note that has one.
int FindNote(const TCalcSchedule* notes, const QString& key)
{
    if (!notes || key.isEmpty() || notes->Def().IndexOf(kNoteKey) < 0)
        return -1;
    int first = -1;
    for (int row = 0; row < notes->RowCount(); ++row) {
        if (NoteField(notes, row, kNoteKey).compare(key, Qt::CaseInsensitive) != 0)
            continue;
        if (HoldsText(NoteField(notes, row, kNoteExplanation)))
            return row;
        if (first < 0)
            first = row;
    }
    return first;
}

}  // namespace

TProgramNote::TProgramNote(TCalcSchedule* notes, int row)
    : FNotes(notes), FRow(notes && row >= 0 && row < notes->RowCount() ? row : -1)
{
}

TProgramNote::TProgramNote(TCalcSchedule* notes, const QString& key) : FNotes(notes), FRow(FindNote(notes, key)) {}

QString TProgramNote::Field(const QString& column) const { return NoteField(FNotes, FRow, column); }

QString TProgramNote::GetExplanation(const QString& key)
{
    FRow = FindNote(FNotes, key);
    return Exists() ? Text() : QString();
}

bool TProgramNote::Exists() const { return FRow >= 0 && HoldsText(Text()); }
QString TProgramNote::Text() const { return Field(kNoteExplanation); }
QString TProgramNote::Group() const { return Field(kNoteGroup); }
QString TProgramNote::Key() const { return Field(kNoteKey); }
QString TProgramNote::Description() const { return Field(kNoteDescription); }

bool TProgramNote::HasExplanation(const TCalcSchedule* notes, const QString& key)
{
    const int row = FindNote(notes, key);
    return row >= 0 && HoldsText(NoteField(notes, row, kNoteExplanation));
}

QString TProgramNote::GetXmlText(const TCalcSchedule* notes, const QString& key)
{
    return ::HTMLToAscii(NoteField(notes, FindNote(notes, key), kNoteExplanation), u" "_s).simplified();
}

QString TProgramNote::GetXmlText() const { return ::HTMLToAscii(Text(), u" "_s).simplified(); }

QString TProgramNote::HTMLToAscii(const QString& separator) const { return ::HTMLToAscii(Text(), separator); }

void TProgramNote::PrintOnForm(const QList<ICalcElement*>& formSlots, int width, const QString& overflowText) const
{
    if (formSlots.isEmpty())
        return;
    const QStringList lines = BreakupString(HTMLToAscii(u"\n"_s), width);
    const bool overflows = lines.size() > formSlots.size();
    for (qsizetype i = 0; i < formSlots.size(); ++i) {
        QString text;
        if (overflows && i == formSlots.size() - 1)
            text = overflowText;
        else if (i < lines.size())
            text = lines[i];
        formSlots[i]->SetText(text);
    }
}

namespace {

// The next row at or after `from` that is a note of the group.
int NoteOfGroup(const TCalcSchedule* notes, const QString& group, int from)
{
    if (!notes || notes->Def().IndexOf(kNoteGroup) < 0)
        return -1;
    for (int row = std::max(from, 0); row < notes->RowCount(); ++row) {
        if (NoteField(notes, row, kNoteGroup).compare(group, Qt::CaseInsensitive) == 0
            && HoldsText(NoteField(notes, row, kNoteExplanation)))
            return row;
    }
    return -1;
}

}  // namespace

int TProgramNote::GetFirstNote(const QString& group)
{
    FGroup = group;
    FRow = NoteOfGroup(FNotes, group, 0);
    return FRow;
}

int TProgramNote::GetNextNote(int row)
{
    // Walking on from a row past the end, or before any GetFirstNote, ends the walk.
    FRow = row < 0 ? -1 : NoteOfGroup(FNotes, FGroup, row + 1);
    return FRow;
}

qint64 TProgramNote::GetGroupTotal(const QString& group, const QString& column) const
{
    qint64 total = 0;
    if (!FNotes || FNotes->Def().IndexOf(column) < 0)
        return 0;
    for (int row = NoteOfGroup(FNotes, group, 0); row >= 0; row = NoteOfGroup(FNotes, group, row + 1)) {
        if (ICalcElement* cell = FNotes->GetSchItem(row, column))
            total += cell->AsAmount();
    }
    return total;
}

int NoteGroupCount(const TCalcSchedule* notes, const QString& group)
{
    int count = 0;
    for (int row = NoteOfGroup(notes, group, 0); row >= 0; row = NoteOfGroup(notes, group, row + 1))
        ++count;
    return count;
}

// ------------------------------------------------------------------ editors

namespace {

QPushButton* NoteButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Enter makes a new line in the note: it must not close the editor.
    button->setAutoDefault(false);
    return button;
}

QTextEdit* NoteEdit(QWidget* parent)
{
    auto* edit = new QTextEdit(parent);
    edit->setObjectName(u"reNote"_s);
    edit->setAcceptRichText(true);
    edit->setTabChangesFocus(true);
    return edit;
}

// Below the control, or above it when the screen ends first; always on screen.
void PlaceUnder(QWidget* dialog, const QWidget* control)
{
    if (!control)
        return;
    dialog->adjustSize();
    const QSize size = dialog->size();
    const QPoint below = control->mapToGlobal(QPoint(0, control->height()));
    QPoint at = below;
    const QScreen* screen = control->screen() ? control->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        if (at.y() + size.height() > area.bottom())
            at.setY(control->mapToGlobal(QPoint(0, 0)).y() - size.height());
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    }
    dialog->move(at);
}

// An amount as the preparer may type it ("1,500", "(200)", "$75") as it is
// kept; none when it is no number. Separators stand only between groups of
// three digits: "1,5" is no amount rather than fifteen.
std::optional<QString> NoteAmountEntry(const QString& typed)
{
    QString t = typed.trimmed();
    if (t.isEmpty())
        return QString();
    bool negative = false;
    if (t.startsWith(u'(') && t.endsWith(u')')) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    } else if (t.startsWith(u'-')) {
        negative = true;
        t = t.mid(1).trimmed();
    }
    if (t.startsWith(u'$'))
        t = t.mid(1).trimmed();
    static const QRegularExpression plain(u"^\\d+$"_s), grouped(u"^\\d{1,3}(,\\d{3})+$"_s);
    if (!plain.match(t).hasMatch() && !grouped.match(t).hasMatch())
        return std::nullopt;
    const std::optional<qint64> amount = AmountIn(t.remove(u','));
    if (!amount)
        return std::nullopt;
    return QString::number(negative ? -*amount : *amount);
}

// A field's edit beside its caption, on a row of its own that goes into
// rows at index; the first field of an editor keeps the plain names.
TNoteField MakeNoteField(QWidget* editor, QBoxLayout* rows, int index, int width, const QString& label, bool amount)
{
    const QString suffix = index == 0 ? QString() : QString::number(index + 1);
    TNoteField field;
    field.Amount = amount;
    field.Label = new QLabel(label, editor);
    field.Label->setObjectName(u"lbExtra"_s + suffix);
    field.Edit = new QLineEdit(editor);
    field.Edit->setObjectName(u"edExtra"_s + suffix);
    field.Edit->setMaxLength(width);
    field.Edit->setFixedWidth(field.Edit->fontMetrics().averageCharWidth() * (width + 2) + 8);
    if (amount)
        field.Edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field.Label->setBuddy(field.Edit);
    // In the order the preparer fills them; an amount at the right, where a
    // form's figures stand.
    auto* row = new QHBoxLayout;
    if (amount)
        row->addStretch(1);
    row->addWidget(field.Label);
    row->addWidget(field.Edit);
    if (!amount)
        row->addStretch(1);
    rows->insertLayout(index, row);
    return field;
}

// The entry of a field as it is kept; none for an amount that is no number.
std::optional<QString> KeptEntry(const TNoteField& field, const QString& typed)
{
    return field.Amount ? NoteAmountEntry(typed) : std::optional<QString>(typed);
}

// After the editor shows the field the entry KeptEntry refused.
void TellNoNumber(const TNoteField& field)
{
    field.Edit->setFocus(Qt::OtherFocusReason);
    QString caption = field.Label->text().trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1);
    ShowInformation(u"The entry in \"%1\" is not a number - Try again"_s.arg(caption));
}

QLabel* FieldLabelAt(const std::vector<TNoteField>& fields, int index)
{
    return index >= 0 && index < int(fields.size()) ? fields[size_t(index)].Label : nullptr;
}

QLineEdit* FieldEditAt(const std::vector<TNoteField>& fields, int index)
{
    return index >= 0 && index < int(fields.size()) ? fields[size_t(index)].Edit : nullptr;
}

}  // namespace

TFmNoteEditor::TFmNoteEditor(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"FmNoteEditor"_s);
    lbDescription = new QLabel(this);
    lbDescription->setObjectName(u"lbDescription"_s);
    lbDescription->setWordWrap(true);
    reNote = NoteEdit(this);
    sbOkay = NoteButton(this, u"sbOkay"_s, u"&OK"_s);
    sbCancel = NoteButton(this, u"sbCancel"_s, u"&Cancel"_s);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(sbOkay);
    buttons->addWidget(sbCancel);
    auto* layout = new QVBoxLayout(this);
    FFieldRows = new QVBoxLayout;
    layout->addLayout(FFieldRows);
    layout->addWidget(lbDescription);
    layout->addWidget(reNote, 1);
    layout->addLayout(buttons);
    resize(480, 260);

    QObject::connect(sbOkay, &QPushButton::clicked, this, [this] { OkClick(); });
    QObject::connect(sbCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
}

void TFmNoteEditor::AddField(int width, const QString& label, bool amount)
{
    const TNoteField field = MakeNoteField(this, FFieldRows, FieldCount(), width, label, amount);
    if (FFields.empty()) {
        // Above the note, so first: the preparer fills them on the way down.
        QWidget::setTabOrder(sbCancel, field.Edit);
        field.Edit->setFocus(Qt::OtherFocusReason);
    } else {
        QWidget::setTabOrder(FFields.back().Edit, field.Edit);
    }
    QWidget::setTabOrder(field.Edit, reNote);
    FFields.push_back(field);
    FEntries << QString();
}

QLabel* TFmNoteEditor::FieldLabel(int index) const { return FieldLabelAt(FFields, index); }
QLineEdit* TFmNoteEditor::FieldEdit(int index) const { return FieldEditAt(FFields, index); }

void TFmNoteEditor::SetFieldEntries(const QStringList& entries)
{
    for (size_t i = 0; i < FFields.size(); ++i) {
        FEntries[qsizetype(i)] = entries.value(qsizetype(i));
        FFields[i].Edit->setText(FEntries[qsizetype(i)]);
    }
}

void TFmNoteEditor::QoDialogCloseQuery(bool& canClose)
{
    TQoDialog::QoDialogCloseQuery(canClose);
    if (!canClose || ResultByte() != 2)
        return;
    QStringList entries;
    for (const TNoteField& field : FFields) {
        const std::optional<QString> entry = KeptEntry(field, field.Edit->text());
        if (!entry) {
            TellNoNumber(field);
            canClose = false;
            SetResultByte(0);
            return;
        }
        entries << *entry;
    }
    FEntries = entries;
}

void TFmNoteEditor::keyPressEvent(QKeyEvent* event)
{
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & ~Qt::KeypadModifier);
    const bool inField = std::any_of(FFields.begin(), FFields.end(),
                                     [](const TNoteField& field) { return field.Edit->hasFocus(); });
    if (enter && inField) {
        focusNextChild();
        event->accept();
        return;
    }
    TQoDialog::keyPressEvent(event);
}

TFmNoteGroupEditor::TFmNoteGroupEditor(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"FmNoteGroupEditor"_s);
    lsNotes = new QListWidget(this);
    lsNotes->setObjectName(u"lsNotes"_s);
    sbAdd = NoteButton(this, u"sbAdd"_s, u"&Add"_s);
    sbDelete = NoteButton(this, u"sbDelete"_s, u"&Delete"_s);
    auto* description = lbDescription = new QLabel(u"Description:"_s, this);
    description->setObjectName(u"lbDescription"_s);
    edDescription = new QLineEdit(this);
    edDescription->setObjectName(u"edDescription"_s);
    description->setBuddy(edDescription);
    reNote = NoteEdit(this);
    sbOkay = NoteButton(this, u"sbOkay"_s, u"&OK"_s);
    sbCancel = NoteButton(this, u"sbCancel"_s, u"&Cancel"_s);

    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(sbAdd);
    listButtons->addWidget(sbDelete);
    auto* left = new QVBoxLayout;
    left->addWidget(lsNotes, 1);
    left->addLayout(listButtons);
    auto* right = new QVBoxLayout;
    FNoteFields = right;
    right->addWidget(description);
    right->addWidget(edDescription);
    right->addWidget(reNote, 1);
    auto* panes = new QHBoxLayout;
    panes->addLayout(left, 1);
    panes->addLayout(right, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(sbOkay);
    buttons->addWidget(sbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addLayout(buttons);
    resize(640, 360);

    QObject::connect(lsNotes, &QListWidget::currentRowChanged, this, [this](int row) {
        TakeEntries();
        ShowNote(row);
    });
    QObject::connect(edDescription, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (QListWidgetItem* item = lsNotes->item(FShown))
            item->setText(text.isEmpty() ? u"(no description)"_s : text);
    });
    QObject::connect(sbAdd, &QPushButton::clicked, this, [this] { AddNote(); });
    QObject::connect(sbDelete, &QPushButton::clicked, this, [this] { DeleteNote(); });
    QObject::connect(sbOkay, &QPushButton::clicked, this, [this] { OkClick(); });
    QObject::connect(sbCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
}

TFmNoteGroupEditor::~TFmNoteGroupEditor()
{
    // The list outlives this part of the editor while its base tears the
    // children down; its signals must not reach the editor any more.
    QObject::disconnect(lsNotes, nullptr, this, nullptr);
    QObject::disconnect(edDescription, nullptr, this, nullptr);
    OnLayout = nullptr;
}

void TFmNoteGroupEditor::PutExtraFieldBesideDescription()
{
    if (!lbExtra || !edExtra)
        return;
    // Centred on the caption's line: the edit is the taller of the two.
    const int middle = lbDescription->geometry().center().y();
    for (QWidget* control : {static_cast<QWidget*>(lbExtra), static_cast<QWidget*>(edExtra)})
        control->move(control->x(), middle - control->height() / 2);
}

void TFmNoteGroupEditor::SetNotes(std::vector<TNote> notes)
{
    Notes = std::move(notes);
    FShown = -1;
    const QSignalBlocker block(lsNotes);
    lsNotes->clear();
    for (const TNote& note : Notes)
        lsNotes->addItem(note.Description.isEmpty() ? u"(no description)"_s : note.Description);
    lsNotes->setCurrentRow(Notes.empty() ? -1 : 0);
    ShowNote(lsNotes->currentRow());
}

void TFmNoteGroupEditor::SetExtraField(int width, const QString& label, bool amount)
{
    if (FFields.empty())
        AddField(width, label, amount);
}

void TFmNoteGroupEditor::AddField(int width, const QString& label, bool amount)
{
    // Above the description.
    const TNoteField field = MakeNoteField(this, FNoteFields, FieldCount(), width, label, amount);
    QWidget::setTabOrder(FFields.empty() ? static_cast<QWidget*>(lsNotes) : FFields.back().Edit, field.Edit);
    QWidget::setTabOrder(field.Edit, edDescription);
    if (FFields.empty()) {
        lbExtra = field.Label;
        edExtra = field.Edit;
    }
    FFields.push_back(field);
    ShowNote(FShown);
}

void TFmNoteGroupEditor::PutDescriptionFirst(const QString& caption)
{
    lbDescription->setText(caption);
    FNoteFields->removeWidget(lbDescription);
    FNoteFields->removeWidget(edDescription);
    FNoteFields->insertWidget(0, lbDescription);
    FNoteFields->insertWidget(1, edDescription);
    QWidget::setTabOrder(lsNotes, edDescription);
    QWidget* last = edDescription;
    for (const TNoteField& field : FFields) {
        QWidget::setTabOrder(last, field.Edit);
        last = field.Edit;
    }
    QWidget::setTabOrder(last, reNote);
}

QLabel* TFmNoteGroupEditor::FieldLabel(int index) const { return FieldLabelAt(FFields, index); }
QLineEdit* TFmNoteGroupEditor::FieldEdit(int index) const { return FieldEditAt(FFields, index); }

bool TFmNoteGroupEditor::event(QEvent* event)
{
    // The layout has placed the controls by the time the dialog sees these.
    const bool handled = TQoDialog::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        if (OnLayout)
            OnLayout(this);
        break;
    default:
        break;
    }
    return handled;
}

void TFmNoteGroupEditor::ShowNote(int index)
{
    FShown = index >= 0 && index < int(Notes.size()) ? index : -1;
    const bool any = FShown >= 0;
    edDescription->setEnabled(any);
    reNote->setEnabled(any);
    for (size_t i = 0; i < FFields.size(); ++i) {
        FFields[i].Edit->setEnabled(any);
        FFields[i].Edit->setText(any ? Notes[size_t(FShown)].Fields.value(qsizetype(i)) : QString());
    }
    edDescription->setText(any ? Notes[size_t(FShown)].Description : QString());
    LoadNoteText(reNote, any ? Notes[size_t(FShown)].Text : QString());
}

void TFmNoteGroupEditor::TakeEntries()
{
    if (FShown < 0 || FShown >= int(Notes.size()))
        return;
    TNote& note = Notes[size_t(FShown)];
    note.Fields.clear();
    for (const TNoteField& field : FFields)
        note.Fields << field.Edit->text();
    note.Description = edDescription->text();
    note.Text = StoredNoteText(reNote);
}

void TFmNoteGroupEditor::AddNote()
{
    TakeEntries();
    TNote note;
    note.Key = NewKey ? NewKey() : QString();
    Notes.push_back(note);
    lsNotes->addItem(u"(no description)"_s);
    lsNotes->setCurrentRow(int(Notes.size()) - 1);
    edDescription->setFocus(Qt::OtherFocusReason);
}

void TFmNoteGroupEditor::DeleteNote()
{
    const int index = lsNotes->currentRow();
    if (index < 0 || index >= int(Notes.size())) {
        ShowInformation(u"No item selected"_s);
        return;
    }
    if (!Confirm(u"Delete this note?"_s))
        return;
    if (Notes[size_t(index)].Row >= 0)
        DeletedRows.push_back(Notes[size_t(index)].Row);
    Notes.erase(Notes.begin() + index);
    FShown = -1;
    {
        const QSignalBlocker block(lsNotes);
        delete lsNotes->takeItem(index);
        lsNotes->setCurrentRow(std::min(index, int(Notes.size()) - 1));
    }
    ShowNote(lsNotes->currentRow());
}

void TFmNoteGroupEditor::QoDialogCloseQuery(bool& canClose)
{
    TakeEntries();
    TQoDialog::QoDialogCloseQuery(canClose);
    if (canClose && ResultByte() == 2 && !TakeAmounts()) {
        canClose = false;
        SetResultByte(0);
    }
}

bool TFmNoteGroupEditor::TakeAmounts()
{
    for (size_t i = 0; i < Notes.size(); ++i) {
        TNote& note = Notes[i];
        for (size_t f = 0; f < FFields.size(); ++f) {
            if (!FFields[f].Amount)
                continue;
            const std::optional<QString> amount = KeptEntry(FFields[f], note.Fields.value(qsizetype(f)));
            if (amount) {
                if (qsizetype(f) < note.Fields.size())
                    note.Fields[qsizetype(f)] = *amount;
                continue;
            }
            lsNotes->setCurrentRow(int(i));
            TellNoNumber(FFields[f]);
            return false;
        }
    }
    return true;
}

// ------------------------------------------------------------------ TExplanation

namespace {

// Whether the preparer typed in a new note's fields: what it starts with is
// no entry of the preparer's, but what was typed is, even without text.
bool FieldsTyped(const QStringList& fields, const QStringList& start)
{
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (!fields[i].isEmpty() && fields[i] != start.value(i))
            return true;
    return false;
}

}  // namespace

TExplanation::TExplanation(QString caption, QWidget* owner) : FCaption(std::move(caption)), FOwner(owner) {}

TExplanation::~TExplanation() = default;

void TExplanation::SetNotesTable(TCalcSchedule* notes)
{
    if (notes) {
        for (const QString& column : {kNoteGroup, kNoteKey, kNoteExplanation})
            if (notes->Def().IndexOf(column) < 0)
                throw Exception(u"%1 is not a notes table: it has no column \"%2\""_s.arg(notes->TablePath(), column));
    }
    FNotes = notes;
}

void TExplanation::CheckTable() const
{
    if (!FNotes)
        throw Exception(u"The explanation \"%1\" has no notes table"_s.arg(FCaption));
}

QString TExplanation::Cell(int row, const QString& column) const { return NoteField(FNotes, row, column); }

void TExplanation::SetCell(int row, const QString& column, const QString& value)
{
    const int c = FNotes->Def().IndexOf(column);
    if (c >= 0)
        FNotes->Row(row)->Cell(c).SetText(value);
}

int TExplanation::FindRow(const QString& group, const QString& key) const
{
    for (int row = 0; row < FNotes->RowCount(); ++row)
        if (Cell(row, kNoteGroup).compare(group, Qt::CaseInsensitive) == 0
            && Cell(row, kNoteKey).compare(key, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

void TExplanation::AddThisNoteRecord(const QString& group, const QString& key, const QString& description,
                                     const QMap<QString, QString>& newFields)
{
    if (key.isEmpty())
        throw Exception(u"The explanation \"%1\" was given a note without a key"_s.arg(FCaption));
    FRecords.push_back({group, key, description, newFields});
}

void TExplanation::AddAllGroupRecords(const QString& group)
{
    CheckTable();
    for (int row = 0; row < FNotes->RowCount(); ++row) {
        if (Cell(row, kNoteGroup).compare(group, Qt::CaseInsensitive) != 0)
            continue;
        const QString key = Cell(row, kNoteKey);
        const bool queued = std::any_of(FRecords.begin(), FRecords.end(), [&](const TRecord& record) {
            return record.Group.compare(group, Qt::CaseInsensitive) == 0
                && record.Key.compare(key, Qt::CaseInsensitive) == 0;
        });
        if (!queued)
            FRecords.push_back({Cell(row, kNoteGroup), key, Cell(row, kNoteDescription), {}});
    }
}

bool TExplanation::ShowOne(QWidget* control)
{
    CheckTable();
    if (FRecords.empty())
        throw Exception(u"The explanation \"%1\" has no note to show"_s.arg(FCaption));
    const TRecord record = FRecords.back();
    int row = FindRow(record.Group, record.Key);

    TFmNoteEditor editor(FOwner ? FOwner : control ? control->window() : QApplication::activeWindow());
    editor.setWindowTitle(FCaption);
    const QString description = row >= 0 && !Cell(row, kNoteDescription).isEmpty() ? Cell(row, kNoteDescription)
                                                                                   : record.Description;
    editor.lbDescription->setText(description);
    editor.lbDescription->setVisible(!description.isEmpty());
    const QStringList fieldsBefore = FieldEntries(row, record);
    for (const TFieldDef& field : FFields)
        editor.AddField(field.Width, field.Label, field.Amount);
    editor.SetFieldEntries(fieldsBefore);
    LoadNoteText(editor.reNote, row >= 0 ? Cell(row, kNoteExplanation) : QString());
    PlaceUnder(&editor, control);

    const bool accepted = editor.exec() == mrOk;
    if (accepted) {
        const QString text = StoredNoteText(editor.reNote);
        const QStringList fields = editor.FieldEntries();
        if (row < 0 && (!text.isEmpty() || FieldsTyped(fields, fieldsBefore))) {
            row = FNotes->AddRow();
            SetCell(row, kNoteGroup, record.Group);
            SetCell(row, kNoteKey, record.Key);
            SetCell(row, kNoteDescription, record.Description);
        }
        if (row >= 0) {
            SetCell(row, kNoteExplanation, text);
            SetFields(row, fields);
        }
    }
    if (auto* indicator = dynamic_cast<TSEdit*>(control))
        UpdateAttached(TProgramNote::HasExplanation(FNotes, record.Key), indicator);
    return accepted;
}

QStringList TExplanation::FieldEntries(int row, const TRecord& record) const
{
    QStringList entries;
    for (const TFieldDef& field : FFields)
        entries << (row >= 0 ? Cell(row, field.Column) : record.NewFields.value(field.Column));
    return entries;
}

void TExplanation::SetFields(int row, const QStringList& entries)
{
    for (size_t i = 0; i < FFields.size(); ++i)
        SetCell(row, FFields[i].Column, entries.value(qsizetype(i)));
}

QString TExplanation::NewKey(const QString& group, const std::vector<TFmNoteGroupEditor::TNote>& staged) const
{
    for (int n = 1;; ++n) {
        const QString key = u"%1-%2"_s.arg(group).arg(n);
        bool used = false;
        for (int row = 0; row < FNotes->RowCount() && !used; ++row)
            used = Cell(row, kNoteKey).compare(key, Qt::CaseInsensitive) == 0;
        for (const auto& note : staged)
            used = used || note.Key.compare(key, Qt::CaseInsensitive) == 0;
        if (!used)
            return key;
    }
}

void TExplanation::AddField(const QString& column, int width, const QString& label, bool amount)
{
    FFields.push_back({column, width, label, amount});
}

void TExplanation::SetExtraField(const QString& column, int width, const QString& label, bool amount)
{
    FFields.clear();
    AddField(column, width, label, amount);
}

bool TExplanation::ShowGroup(const QString& group)
{
    CheckTable();
    auto inGroup = [&group](const TRecord& record) { return record.Group.compare(group, Qt::CaseInsensitive) == 0; };
    if (std::none_of(FRecords.begin(), FRecords.end(), inGroup))
        AddAllGroupRecords(group);

    std::vector<TFmNoteGroupEditor::TNote> notes;
    QHash<QString, QStringList> starts;  // by key, what the new notes' fields start with
    for (const TRecord& record : FRecords) {
        if (!inGroup(record))
            continue;
        TFmNoteGroupEditor::TNote note;
        note.Row = FindRow(record.Group, record.Key);
        note.Key = record.Key;
        note.Description = note.Row >= 0 ? Cell(note.Row, kNoteDescription) : record.Description;
        if (note.Description.isEmpty())
            note.Description = record.Description;
        note.Text = note.Row >= 0 ? Cell(note.Row, kNoteExplanation) : QString();
        note.Fields = FieldEntries(note.Row, record);
        if (note.Row < 0)
            starts[note.Key] = note.Fields;
        notes.push_back(note);
    }

    TFmNoteGroupEditor editor(FOwner ? FOwner : QApplication::activeWindow());
    editor.setWindowTitle(FCaption);
    editor.NewKey = [this, &editor, &group] { return NewKey(group, editor.Notes); };
    for (const TFieldDef& field : FFields)
        editor.AddField(field.Width, field.Label, field.Amount);
    if (!FDescriptionCaption.isEmpty())
        editor.PutDescriptionFirst(FDescriptionCaption);
    editor.OnLayout = FLayoutCallback;
    editor.SetNotes(std::move(notes));
    if (editor.exec() != mrOk)
        return false;

    // Rows first change in place, then go from the bottom up, so that the
    // row numbers the editor holds stay right until they are used.
    for (const auto& note : editor.Notes) {
        if (note.Row >= 0) {
            SetCell(note.Row, kNoteDescription, note.Description);
            SetCell(note.Row, kNoteExplanation, note.Text);
            SetFields(note.Row, note.Fields);
        }
    }
    std::vector<int> deleted = editor.DeletedRows;
    std::sort(deleted.rbegin(), deleted.rend());
    for (int row : deleted)
        FNotes->DeleteRecord(row);
    for (const auto& note : editor.Notes) {
        if (note.Row >= 0
            || (note.Text.isEmpty() && note.Description.isEmpty() && !FieldsTyped(note.Fields, starts[note.Key])))
            continue;
        const int row = FNotes->AddRow();
        SetCell(row, kNoteGroup, group);
        SetCell(row, kNoteKey, note.Key);
        SetCell(row, kNoteDescription, note.Description);
        SetCell(row, kNoteExplanation, note.Text);
        SetFields(row, note.Fields);
    }
    return true;
}
