#pragma once
// Explanations: free-text notes the preparer attaches to a line of a form.
// They are rows of a notes table (the federal module's, or one nested in a
// table row) with the columns "Group", "FormID" (the note's key),
// "Description" and "Explanation"; pages, statements and e-file sections find
// a note by its key. The editor keeps rich text when the preparer formats it;
// print and e-file read plain text through HTMLToAscii and GetXmlText.

#include "host/runtime/forms/Dialogs.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class QBoxLayout;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class ICalcElement;
class TCalcSchedule;

// The columns of a notes table.
inline const QString kNoteGroup = QStringLiteral("Group");
inline const QString kNoteKey = QStringLiteral("FormID");
inline const QString kNoteDescription = QStringLiteral("Description");
inline const QString kNoteExplanation = QStringLiteral("Explanation");

// A note's stored text (plain, or rich text as HTML) as plain text: one
// element per line, the lines joined by separator. Blank lines at either end
// go; inner blank lines stay only when the separator breaks lines.
QString HTMLToAscii(const QString& text, const QString& separator);

// Reads notes. Made over a notes table with -1 it holds no note until
// GetExplanation picks one; made with a key it holds that key's note.
class TProgramNote {
public:
    TProgramNote(TCalcSchedule* notes, int row);
    TProgramNote(TCalcSchedule* notes, const QString& key);

    // The stored text of the key's note, empty when there is none or it
    // holds nothing but formatting; the note becomes this reader's.
    QString GetExplanation(const QString& key);
    // Whether the key's note holds text.
    static bool HasExplanation(const TCalcSchedule* notes, const QString& key);
    // The key's note as e-file text: plain, on one line, blanks single.
    static QString GetXmlText(const TCalcSchedule* notes, const QString& key);
    QString GetXmlText() const;
    // The reader's note as plain text (see the free function).
    QString HTMLToAscii(const QString& separator) const;
    // Lays the note into a form's lines (print slots), one line of at most
    // width characters a slot, the note's own line breaks kept. A note that
    // needs more lines than there are slots fills all but the last, which
    // takes overflowText ("See Attached"): the whole note then prints on a
    // statement. Every slot is written, so one without a line is empty.
    void PrintOnForm(const QList<ICalcElement*>& formSlots, int width, const QString& overflowText) const;

    // Walking a group's notes in table order: the row of the first note of
    // the group, then of the next one after a row; -1 when there is no more.
    // A note whose text was emptied is no note. The row found becomes the
    // reader's note.
    int GetFirstNote(const QString& group);
    int GetNextNote(int row);
    // The sum of a column (whole dollars) over the group's notes.
    qint64 GetGroupTotal(const QString& group, const QString& column) const;

    // The reader's note: its row (-1: none) and fields.
    int Row() const { return FRow; }
    bool Exists() const;
    QString Text() const;
    QString Group() const;
    QString Key() const;
    QString Description() const;

private:
    QString Field(const QString& column) const;
    TCalcSchedule* FNotes;
    int FRow = -1;
    QString FGroup;  // the group being walked
};

// How many notes of the group the table holds (none for no table).
int NoteGroupCount(const TCalcSchedule* notes, const QString& group);

// A field of a note editor: an edit of a column of the note (the part or
// line number it explains, an amount) beside its caption.
struct TNoteField {
    QLabel* Label = nullptr;
    QLineEdit* Edit = nullptr;
    bool Amount = false;
};

// The editor of one note, opened under the control it explains.
class TFmNoteEditor : public TQoDialog {
public:
    explicit TFmNoteEditor(QWidget* parent = nullptr);
    QLabel* lbDescription = nullptr;
    QTextEdit* reNote = nullptr;
    QPushButton* sbOkay = nullptr;
    QPushButton* sbCancel = nullptr;

    // One more field above the note, below the fields added before, as in
    // the group editor (TFmNoteGroupEditor::AddField). The fields come first
    // in the order of Tab and Enter, and the editor opens in the first.
    void AddField(int width, const QString& label, bool amount = false);
    int FieldCount() const { return int(FFields.size()); }
    QLabel* FieldLabel(int index) const;
    QLineEdit* FieldEdit(int index) const;
    // The entries of the fields in their order, amounts as they are kept;
    // after OK, which refuses an amount that is no number, naming the field.
    QStringList FieldEntries() const { return FEntries; }
    void SetFieldEntries(const QStringList& entries);

    void QoDialogCloseQuery(bool& canClose) override;

protected:
    // Enter in a field moves on, as Tab does; in the note it starts a line.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<TNoteField> FFields;
    QStringList FEntries;
    QBoxLayout* FFieldRows = nullptr;
};

// The editor of a group of notes: a list of the notes, the one chosen below it.
class TFmNoteGroupEditor : public TQoDialog {
public:
    explicit TFmNoteGroupEditor(QWidget* parent = nullptr);
    ~TFmNoteGroupEditor() override;

    struct TNote {
        int Row = -1;  // the table row, -1 for a note added here
        QString Key;
        QString Description;
        QString Text;  // as stored
        QStringList Fields;  // the entries of the editor's fields, in their order
    };
    // The notes as edited so far; TExplanation writes them back after OK.
    std::vector<TNote> Notes;
    std::vector<int> DeletedRows;
    // Makes keys for the notes the preparer adds.
    std::function<QString()> NewKey;
    // One more field of each note above its description (the part or line
    // number the note explains, an amount), below the fields added before:
    // an edit of width characters beside its caption. Call before SetNotes.
    // An amount field is right-aligned, and OK refuses a note whose entry is
    // no number, naming the field; the amounts are kept without separators.
    void AddField(int width, const QString& label, bool amount = false);
    // The editor's one field: nothing happens when it has one already.
    void SetExtraField(int width, const QString& label, bool amount = false);
    int FieldCount() const { return int(FFields.size()); }
    QLabel* FieldLabel(int index) const;
    QLineEdit* FieldEdit(int index) const;
    // The description first, above the fields, under its caption (where
    // it holds what the preparer fills first, such as a part number).
    void PutDescriptionFirst(const QString& caption);
    // The first field's caption and edit (none without fields).
    QLabel* lbExtra = nullptr;
    QLineEdit* edExtra = nullptr;
    QLabel* lbDescription = nullptr;

    // Runs each time the editor has laid out its controls (shown, resized,
    // a layout redone) and may move them; what it moves stays where it put it.
    std::function<void(TFmNoteGroupEditor*)> OnLayout;
    // For a layout callback: the amount's caption and edit go to the line
    // of the description's caption, beside it, leaving the room below to the
    // description and the note.
    void PutExtraFieldBesideDescription();

    void SetNotes(std::vector<TNote> notes);
    // Keeps the entries of the note on screen in Notes.
    void TakeEntries();
    void AddNote();
    void DeleteNote();

    QListWidget* lsNotes = nullptr;
    QLineEdit* edDescription = nullptr;
    QTextEdit* reNote = nullptr;
    QPushButton* sbAdd = nullptr;
    QPushButton* sbDelete = nullptr;
    QPushButton* sbOkay = nullptr;
    QPushButton* sbCancel = nullptr;

    void QoDialogCloseQuery(bool& canClose) override;

protected:
    bool event(QEvent* event) override;

private:
    void ShowNote(int index);
    // Each amount field's entry as it is kept, or, at the first that is no
    // number, that note and field shown and false.
    bool TakeAmounts();
    int FShown = -1;
    std::vector<TNoteField> FFields;
    QBoxLayout* FNoteFields = nullptr;  // the fields of the note shown
};

// Shows a note's stored text in an editor, and gives an editor's text as it
// is to be stored: empty when it holds no text, plain text when the preparer
// used no formatting, rich text otherwise.
void LoadNoteText(QTextEdit* editor, const QString& stored);
QString StoredNoteText(const QTextEdit* editor);

// Edits notes: set the notes table, queue the records (one note, or a
// group's), show them. Nothing reaches the table before the preparer's OK,
// and a note the preparer leaves empty adds no row.
class TExplanation {
public:
    explicit TExplanation(QString caption, QWidget* owner = nullptr);
    ~TExplanation();

    const QString& Caption() const { return FCaption; }
    // Raises Exception for a table without the notes columns.
    void SetNotesTable(TCalcSchedule* notes);
    TCalcSchedule* NotesTable() const { return FNotes; }

    // Queues the note of (group, key); the description names a new note,
    // and a new note's fields start with the entries of newFields (by
    // column): the preparer sees them and may change them.
    void AddThisNoteRecord(const QString& group, const QString& key, const QString& description = {},
                           const QMap<QString, QString>& newFields = {});
    // Queues every note of the group.
    void AddAllGroupRecords(const QString& group);
    // Both editors also edit this column of each note (the part or line
    // number the note explains, or with amount an amount), in an edit of
    // width characters beside the label, below the columns added before.
    void AddField(const QString& column, int width, const QString& label, bool amount = false);
    // The editors' one column of each note (as AddField).
    void SetExtraField(const QString& column, int width, const QString& label, bool amount = false);
    // The caption of the group editor's description, where the note's
    // description holds something else (the part number it explains): it
    // then comes first, above the fields.
    void SetDescriptionCaption(const QString& caption) { FDescriptionCaption = caption; }
    // Handed to the group editor: runs after it lays out its controls and
    // may move them (TFmNoteGroupEditor::OnLayout).
    void SetLayoutCallback(std::function<void(TFmNoteGroupEditor*)> callback) { FLayoutCallback = std::move(callback); }

    // Edits the note queued last, with the fields added, in an editor under
    // the control and, when the control is an edit, marks it "Attached" while
    // the note holds text. Answers whether the preparer chose OK.
    bool ShowOne(QWidget* control);
    // Edits the queued notes of the group (all of its notes when none was queued).
    bool ShowGroup(const QString& group);

private:
    struct TRecord {
        QString Group;
        QString Key;
        QString Description;
        QMap<QString, QString> NewFields;
    };
    void CheckTable() const;
    int FindRow(const QString& group, const QString& key) const;
    QString Cell(int row, const QString& column) const;
    void SetCell(int row, const QString& column, const QString& value);
    // The note's entries of the fields: the row's, or a new note's start.
    QStringList FieldEntries(int row, const TRecord& record) const;
    // The entries of the editor's fields into their columns.
    void SetFields(int row, const QStringList& entries);
    QString NewKey(const QString& group, const std::vector<TFmNoteGroupEditor::TNote>& staged) const;

    QString FCaption;
    QWidget* FOwner;
    TCalcSchedule* FNotes = nullptr;
    struct TFieldDef {
        QString Column;
        int Width = 0;
        QString Label;
        bool Amount = false;
    };
    std::vector<TFieldDef> FFields;
    QString FDescriptionCaption;
    std::function<void(TFmNoteGroupEditor*)> FLayoutCallback;
    std::vector<TRecord> FRecords;
};
