#pragma once
// Controls bound to calculation elements. Each names its element by calc path
// (CalcNm, bound when the form sets up its calc layer) or is handed it at run
// time (SetCalc). A control shows its element's text and writes the
// preparer's entry back when the entry is committed (leaving the control,
// Enter, a click); the form then raises Recalculate once with the control as
// sender. A control's object name is part of its page's interface: e-file
// errors and other pages find controls by name.
//
// An edit's entry and its exit checks (OnExit): the entry is written to the
// element, then the checks run on it. When a check refuses (EInvalidEntry with
// its message, EAbort silently) the element gets back what it held before,
// the edit keeps the preparer's text and the focus, and nothing is
// recalculated; an element never keeps an entry its checks refused.
//
// An amount or count entry (ftInteger, ftReal, ftOrdinal) shows every key
// typed and is read as a preparer writes a figure: blanks around it, a
// dollar sign, thousands separators, a leading minus or parentheses for a
// negative. Whatever else it holds (a letter, a stray symbol, a negative
// count) refuses it with a message naming the field; no character is dropped
// to make a number of it. A date with more digits than its picture holds (a
// four-digit year in "99/99/99") is refused the same way, never cut.
//
// An amount entry (ftInteger, ftReal) holds at most 15 digits of whole
// dollars, the length of the IRS amount type: a longer one is refused as a
// check would refuse it, with a message naming the field (its label's
// caption), before the element is written. A table's amount cell is refused
// the same way, naming its column and line.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QToolButton>

#include <functional>
#include <initializer_list>
#include <optional>

class ICalcElement;
class QAbstractButton;
class TCalcSchedule;
class TEditValidator;

class IBoundControl {
public:
    virtual ~IBoundControl() = default;
    virtual QWidget* Widget() = 0;
    const QString& CalcNm() const { return FCalcNm; }
    const QString& GetCalcNm() const { return FCalcNm; }
    // Names the element; when the form's calc layer is set up the control
    // binds to it at once.
    void SetCalcNm(const QString& path);
    // Binds to an element found at run time; the calc path is then ignored.
    void SetCalc(ICalcElement* element);
    ICalcElement* Calc() const { return FElement; }
    // Resolves CalcNm (when no element was handed over) and shows the value;
    // an unknown path raises ECalcError naming it.
    virtual void Bind();
    virtual void Unbind();
    // Shows the element's value again.
    virtual void UpdateFromElement() = 0;
    // Commits an entry still being typed (and runs its checks, which may raise).
    virtual void MakeExit() {}

protected:
    // Writes text to the element without telling the form; answers whether
    // the element changed.
    bool WriteElement(const QString& text);
    // Tells the form that an entry changed an element: it recalculates once
    // with this control as sender, then every bound control shows its value.
    void EntryMade();
    // Both: an entry that changes the element raises the recalculation.
    bool Commit(const QString& text);
    bool GivenElement() const { return FGivenElement; }

private:
    QString FCalcNm;
    ICalcElement* FElement = nullptr;
    bool FGivenElement = false;
};

enum TFieldType { ftGeneral, ftInteger, ftOrdinal, ftReal, ftDate, ftSpecial };
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TSEdit : public QLineEdit, public IBoundControl {
    // findChildren and qobject_cast must tell these from the plain widgets
    // they derive from (a combo box's own line edit is no TSEdit).
    Q_OBJECT

public:
    explicit TSEdit(QWidget* parent = nullptr);
    ~TSEdit() override;
    QWidget* Widget() override { return this; }
    void UpdateFromElement() override;
    void Unbind() override;

    TFieldType FieldType = ftGeneral;
    QString SpecialSet;  // the characters ftSpecial accepts
    TEditCharCase CharCase = ecNormal;
    bool ZeroOnEmpty = false;  // an emptied amount is stored as "0"
    int Tag = 0;
    void SetFieldType(TFieldType type);
    void SetSpecialSet(const QString& characters);
    void SetCharCase(TEditCharCase charCase);
    // "99-9999999", "(999)999-9999", "99999-9999", "99/99/99": 9 is a digit,
    // other characters are literals the edit shows and stores. The literals
    // come in by themselves as the digits are typed.
    void SetEditMask(const QString& mask);
    const QString& EditMask() const { return FMask; }
    // The most characters the preparer may type. An amount shown with its
    // thousands separators may show more than that when he is not in it.
    void SetMaxLength(int length);
    int EntryLength() const { return FEntryLength; }
    void SetReadOnly(bool readOnly);
    // A figure the program works out, shown as a result and no entry:
    // read-only, never taking the focus (Tab, Enter and a click pass it by)
    // and drawn on the page's own colour instead of an entry's. Its detail
    // button and a double click still open its detail. false makes it an
    // entry again.
    void SetResult(bool result);
    bool IsResult() const { return FResult; }
    // A hint; "~" starts a new line.
    void SetHint(const QString& hint);
    // The width the edit asks for, in characters (0: as wide as its row lets it).
    void SetDisplayWidth(int characters);
    int DisplayWidth() const { return FDisplayChars; }

    // Checks run when the entry is left. Raise EInvalidEntry to refuse with a
    // message, EAbort to refuse silently: the entry stays and so does the focus.
    std::function<void(TSEdit*)> OnExit;
    // The detail key (F11), a click of the edit's detail button, a double click.
    std::function<void(TSEdit*)> OnEnterDetail;
    // Sees a key first; answers whether it handled it.
    std::function<bool(TSEdit*, QKeyEvent*)> OnKeyDown;
    // Up and Down neighbours for the main window's arrow keys; none: the
    // focus moves in tab order.
    QWidget* UpNeighbour = nullptr;
    QWidget* DownNeighbour = nullptr;

    // The button beside the edit that does what the detail key does.
    void SetDetailButton(QAbstractButton* button);
    QAbstractButton* DetailButton() const { return FDetailButton; }
    // Runs OnEnterDetail; false when the edit has none or is disabled.
    bool EnterDetail();

    // Commits the entry and runs OnExit; raises what OnExit raised (the
    // element then keeps what it held before).
    void MakeExit() override;
    // Puts the focus back after a refused exit.
    void ResumeFocus();
    // The text is a valid date. An empty text, or a date picture nothing was
    // typed into ("  /  /  "), counts as valid; separators alone do not.
    bool ValidDate() const;
    QDate GetAsDate() const;
    QString GetText() const { return text(); }
    // Shows the value and writes it to the element, as the page's own
    // change: no recalculation is raised.
    void SetText(const QString& value);
    // The text the entry stores: separators dropped from amounts, "0" for an
    // emptied ZeroOnEmpty edit.
    QString EntryText() const;
    // An amount (ftInteger, ftReal without a mask, longer than four
    // characters) shows thousands separators while the preparer is not in it.
    bool ShowsSeparators() const;
    // What the edit shows for a stored value when it is not focused.
    QString DisplayText(const QString& value) const;
    // The entry typed since the value was last shown or committed.
    bool EntryPending() const { return FPending || isModified(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend bool BoundEditEnterDetail(QWidget* edit);
    void ExitOnFocusLoss(Qt::FocusReason reason);
    void ClearPending();
    // The widget's own limit: the entry length while the preparer types,
    // room for the separators and the sign while the amount is only shown.
    void ApplyMaxLength();

    QString FMask;
    int FEntryLength = 32767;
    TEditValidator* FValidator = nullptr;
    ICalcElement* FShownElement = nullptr;
    QPointer<QAbstractButton> FDetailButton;
    int FDisplayChars = 0;
    bool FResult = false;
    bool FPending = false;       // typed by the preparer, not yet committed
    bool FExitDone = false;      // the exit ran since the last entry; losing the focus runs none
    bool FDetailKeyRun = false;  // the main window ran the detail for this key press already
};

class TQoCheckBox : public QCheckBox, public IBoundControl {
    Q_OBJECT

public:
    explicit TQoCheckBox(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    void UpdateFromElement() override;

    // The text stored when checked; empty: a Boolean ("Y" checked, "N" not).
    QString CheckedValue;
    // Boxes of one group on one element answer one question: checking one
    // stores its value; clicking the checked one clears the answer when
    // AllowClear is set. Every box of the group shows the element's value.
    QString RadioGroup;
    bool AllowClear = true;
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return FReadOnly; }
    // Raised after a click wrote the element (and the form recalculated).
    std::function<void(TQoCheckBox*)> OnClick;

    // Checks or clears the box as the page's own change: the element takes
    // the box's value (or loses it), nothing is recalculated, OnClick is not raised.
    void SetChecked(bool checked);
    void SetCaption(const QString& caption) { setText(caption); }
    // The value checking this box stores.
    QString Value() const;
    // Whether a stored answer is this value, read as AsBoolean reads "Y":
    // blanks around it and the letter case do not count.
    static bool SameAnswer(const QString& stored, const QString& value);

protected:
    void nextCheckState() override;

private:
    // The value the element takes when the box is clicked now.
    QString ClickedValue() const;
    void ShowGroup();
    bool FReadOnly = false;
};

enum TComboStyle { csDropDown, csDropDownList };

class TQoComboBox : public QComboBox, public IBoundControl {
    Q_OBJECT

public:
    explicit TQoComboBox(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    void UpdateFromElement() override;

    // Items are "text" or "text" + tab + "code"; with MapList the code is stored.
    void SetItems(const QStringList& items);
    const QStringList& Items() const { return FItems; }
    bool MapList = false;
    int DropDownWidth = 0;  // in pixels; 0: as wide as the control
    void SetDropDownWidth(int width) { DropDownWidth = width; }
    // csDropDown lets the preparer type a text of his own.
    void SetStyle(TComboStyle style);
    TComboStyle Style() const { return FStyle; }
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return FReadOnly; }
    // The characters a preparer may type (empty: any), letters turned to
    // upper case first when asked; Backspace, Enter and the keys that move
    // pass. A text typed into the box holds nothing else.
    void SetKeyFilter(const QString& accepted, bool upperCase);
    // Backspace in a list box picks its empty item (the answer cleared).
    bool BackspaceSelectsEmpty = false;

    // The value the control stores for the item shown ("" for none).
    QString Value() const;
    // Shows the item of that value and writes it to the element, as the
    // page's own change: nothing is recalculated, OnChange is not raised.
    void SetValue(const QString& value);

    // Raised when the preparer picked an item (after the element was written
    // and the form recalculated), and once when the control first shows its
    // element's value.
    std::function<void(TQoComboBox*)> OnChange;
    std::function<void(TQoComboBox*)> OnDropDown;
    std::function<void(TQoComboBox*)> OnCloseUp;
    std::function<void(TQoComboBox*, QKeyEvent*)> OnKeyPress;

    // The width the control asks for, in characters (0: as its items need).
    void SetDisplayWidth(int characters);
    // Commits a text typed into a csDropDown control.
    void MakeExit() override;

protected:
    void showPopup() override;
    void hidePopup() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The wheel over a control the preparer is not in scrolls the page; it
    // never changes the value.
    void wheelEvent(QWheelEvent* event) override;
    // The text an item shows for an entry of the list.
    virtual QString DisplayText(const QString& text, const QString& code) const;

private:
    int IndexOfValue(const QString& value) const;
    void Picked(int index);
    void CommitTyped();

    // The typed character the filter lets through (upper-cased), or none.
    bool KeyRefused(QKeyEvent* event) const;
    void ApplyKeyFilter();

    QStringList FItems;
    TComboStyle FStyle = csDropDownList;
    bool FReadOnly = false;
    QString FAcceptedKeys;
    bool FUpperCaseKeys = false;
    bool FShownOnce = false;
};

// A state selector: items of the IRS state list and "Out of Country" (OC),
// the two-letter code stored and shown first, so the code can be typed.
class TQoStateComboBox : public TQoComboBox {
public:
    explicit TQoStateComboBox(QWidget* parent = nullptr);

protected:
    QString DisplayText(const QString& text, const QString& code) const override;
};

// A list of tab-separated lines (not bound).
class TRkTabbedListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TRkTabbedListBox(QWidget* parent = nullptr);
    QList<int> TabStops;  // column starts in characters, for display
    void SetTabStops(const QList<int>& stops);
    // Field `index` (0-based) of a line, the text between tabs.
    QString GetField(int row, int index) const;
    void SetLines(const QStringList& lines);
    QStringList Lines() const;
    void SetMultiSelect(bool on);
    void SetSorted(bool on);
    // The selected rows in order.
    QList<int> SelectedRows() const;
    // The preparer moved to or clicked a line; double-clicked one.
    std::function<void(TRkTabbedListBox*)> OnClick;
    std::function<void(TRkTabbedListBox*)> OnDblClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A grid over a table of the calculation tree: one row per table row, one
// column per named table column; edits write the cells, the selected row is
// the table's current row. Bound by its table's path (CalcNm
// "DmNClc.soAssetSales") or handed the table (SetSchedule).
class TQoGrid : public QTableWidget, public IBoundControl {
    Q_OBJECT

public:
    explicit TQoGrid(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    void Bind() override;
    void Unbind() override;
    void UpdateFromElement() override { Refresh(); }
    // Commits the cell being edited.
    void MakeExit() override;

    // The table and the columns to show with their captions.
    void SetSchedule(TCalcSchedule* table, const QStringList& columns, const QStringList& captions = {});
    // The columns to show of the table bound by path.
    void SetColumns(const QStringList& columns, const QStringList& captions = {});
    TCalcSchedule* Schedule() const { return FTable; }
    const QStringList& ColumnNames() const { return FColumns; }
    // What a cell of a column accepts, as a bound edit of that type and mask does.
    void SetColumnFormat(int column, TFieldType type, const QString& mask = {});
    void SetColumnReadOnly(int column, bool readOnly);
    bool ColumnReadOnly(int column) const;
    void SetReadOnly(bool readOnly);
    // Breaks each heading into lines of about lineChars characters and widens
    // each column to its heading's longest line, so every heading reads whole
    // on a page too narrow for the headings on one line.
    void FitHeadings(int lineChars);
    // The column's caption as given (its name when it has none): what a
    // refused cell's message calls the field.
    QString Caption(int column) const;
    // Shows the table's rows again.
    void Refresh();
    // Checks a cell's entry before the table takes it: answers the message
    // (naming the field) that refuses it, "" to take it. A refused entry
    // never reaches the table; the cell shows its value again.
    std::function<QString(int row, const QString& column, const QString& entry)> OnCheckCell;
    // Called after each change the grid made to the table.
    std::function<void(TQoGrid*)> OnChanged;
    // Called after the preparer moved to another row (now the table's current row).
    std::function<void(TQoGrid*)> OnSelect;
    // Called when Tab leaves the last row's last cell: answers whether it
    // added a row to the table, which the cursor then goes on to.
    std::function<bool()> OnTabPastEnd;
    // Tab and Shift+Tab go from entry to entry, passing the read-only
    // columns by (a row's last entry leads to the next row's first); past
    // the last entry they leave the grid.
    bool TabPassesReadOnly = false;

    struct TColumnFormat {
        TFieldType Type = ftGeneral;
        QString Mask;
        bool ReadOnly = false;
    };
    TColumnFormat Format(int column) const;

protected:
    // A cell whose entry was refused as its editor closed keeps the cursor:
    // the move the closing asked for (Tab, Enter) is not made, and the cell
    // opens again with what it holds selected, so the next typing replaces it.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void CellChanged(QTableWidgetItem* item);
    void RowChanged(int row);
    void ApplyHeaders();
    void EditRefusedAgain(int row, int column, const QString& typed);

    // The cell refused while its editor was open, and what was typed there.
    struct TRefusedCell {
        int Row = -1;
        int Column = -1;
        QString Typed;
    };
    std::optional<TRefusedCell> FRefused;
    TCalcSchedule* FTable = nullptr;
    QStringList FColumns;
    QStringList FCaptions;
    QList<TColumnFormat> FFormats;
    bool FGivenTable = false;
    bool FReadOnly = false;
    bool FFilling = false;
    int FHeadingChars = 0;
};

class TQoLabel : public QLabel {
    Q_OBJECT

public:
    explicit TQoLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    void SetCaption(const QString& caption) { setText(caption); }
};

// A detail button (Tag 99): opens a line's detail dialog or page. It takes no
// focus; before it acts, the entry being typed in its form is committed and
// checked, and a refused entry keeps the button from acting.
class TSpeedButton : public QToolButton {
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget* parent = nullptr);
    int Tag = 99;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// ---- the messages of refused entries

// Shows the message of a refused entry to the preparer (a message box over
// the control's window). Tests replace it; answers the hook it replaced.
using TEntryMessageHook = std::function<void(QWidget* control, const QString& message)>;
TEntryMessageHook SetEntryMessageHook(TEntryMessageHook hook);
void ShowEntryMessage(QWidget* control, const QString& message);

// ---- what the main window's keys ask of a bound edit

// The edit's Up (up) or Down neighbour; none for another control or none set.
QWidget* BoundEditNeighbour(QWidget* edit, bool up);
// Runs the edit's detail action; false when it is no bound edit or has none.
bool BoundEditEnterDetail(QWidget* edit);

// ---- helpers the pages use
// The length of the IRS amount type: an amount entry holds no more digits,
// so every figure a preparer enters fits the return and every sum of them.
inline constexpr int kAmountDigits = 15;
// An amount as the form shows it: thousands separators, the cents as typed;
// text that is no number shows as it is.
QString AmountDisplay(const QString& text);
void EnableControl(QWidget* control, bool enabled);
void EnableControls(std::initializer_list<QWidget*> controls, bool enabled);
void ControlVisible(QWidget* control, bool visible);
void ControlsVisible(std::initializer_list<QWidget*> controls, bool visible);
// The same over the first lastIndex + 1 controls of a page's array.
template <class Controls>
void EnableControls(const Controls& controls, int lastIndex, bool enabled)
{
    int index = 0;
    for (auto* control : controls)
        if (index++ <= lastIndex)
            EnableControl(control, enabled);
}
template <class Controls>
void ControlsVisible(const Controls& controls, int lastIndex, bool visible)
{
    int index = 0;
    for (auto* control : controls)
        if (index++ <= lastIndex)
            ControlVisible(control, visible);
}
// Tab stop: reached by Tab and Enter; without it only by a click.
void SetTabStop(QWidget* control, bool tabStop);
// Shows "Attached" in an indicator edit when the flag holds (or the table has
// rows), clears it otherwise. An edit bound to a value keeps its value and
// shows the mark by a bold text.
void UpdateAttached(bool attached, TSEdit* indicator);
void UpdateAttached(const TCalcSchedule* table, TSEdit* indicator);
// Brings check boxes whose clicks set marks and enabling into their starting
// state: runs each box's OnClick.
void InitCbSbPair(std::initializer_list<TQoCheckBox*> boxes);
template <class Boxes>
void InitCbSbPair(const Boxes& boxes, int lastIndex)
{
    int index = 0;
    for (TQoCheckBox* box : boxes)
        if (index++ <= lastIndex)
            InitCbSbPair({box});
}
// Marks a check box (bold caption) and its detail button (bold) when an
// explanation exists and belongs to the box's answer: Yes (CheckTextBold, the
// box checked) or No (CheckTextBoldNo, the "N" box checked, or a Boolean box
// answered No).
void CheckTextBold(bool hasExplanation, TQoCheckBox* box, QAbstractButton* detail);
void CheckTextBoldNo(bool hasExplanation, TQoCheckBox* box, QAbstractButton* detail);
// A ZIP edit holds 5 or 9 digits (or nothing); otherwise the preparer is told
// "Invalid ZIP code - Try again".
bool GoodZip(const TSEdit* edit);
// The text fits the edit's mask completely (or is empty); otherwise the
// preparer is told "Invalid " + description + " - Try again" ("phone #",
// "EIN"). A control without a mask always fits.
bool MaskMatches(QWidget* control, const QString& description);
// Whether a text fills every position of a mask (an empty text does).
bool TextFitsMask(const QString& text, const QString& mask);
