#pragma once
// Controls bound to calculation elements. Each names its element by calc path
// (CalcNm, bound when the form sets up its calc layer) or is handed it at run
// time (SetCalc). A control shows its element's text and writes the
// preparer's entry back when the entry is committed (leaving the control,
// Enter, a click); the form then raises Recalculate once with the control as
// sender. A control's object name is part of its page's interface: e-file
// errors and other pages find controls by name.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QToolButton>

#include <functional>
#include <initializer_list>

class ICalcElement;
class TCalcSchedule;

class IBoundControl {
public:
    virtual ~IBoundControl() = default;
    virtual QWidget* Widget() = 0;
    const QString& CalcNm() const { return FCalcNm; }
    void SetCalcNm(const QString& path);
    // Binds to an element found at run time; the calc path is then ignored.
    void SetCalc(ICalcElement* element);
    ICalcElement* Calc() const { return FElement; }
    // Resolves CalcNm (when no element was handed over) and shows the value.
    void Bind();
    void Unbind();
    // Shows the element's value again.
    virtual void UpdateFromElement() = 0;

protected:
    // Writes the control's entry to its element; answers whether it changed,
    // and tells the form so that it recalculates.
    bool Commit(const QString& text);

private:
    QString FCalcNm;
    ICalcElement* FElement = nullptr;
    bool FGivenElement = false;
};

enum TFieldType { ftGeneral, ftInteger, ftOrdinal, ftReal, ftDate, ftSpecial };
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TSEdit : public QLineEdit, public IBoundControl {
public:
    explicit TSEdit(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    void UpdateFromElement() override;

    TFieldType FieldType = ftGeneral;
    QString SpecialSet;  // the characters ftSpecial accepts
    TEditCharCase CharCase = ecNormal;
    bool ZeroOnEmpty = false;  // an emptied amount is stored as "0"
    int Tag = 0;
    void SetFieldType(TFieldType type);
    // "99-9999999", "(999)999-9999", "99999-9999", "99/99/99": 9 is a digit,
    // other characters are literals the edit shows and stores.
    void SetEditMask(const QString& mask);
    const QString& EditMask() const { return FMask; }
    void SetReadOnly(bool readOnly);

    // Checks run when the entry is left. Raise EInvalidEntry to refuse with a
    // message, EAbort to refuse silently: the entry stays and so does the focus.
    std::function<void(TSEdit*)> OnExit;
    // The detail key (F11), a click of the edit's detail button, a double click.
    std::function<void(TSEdit*)> OnEnterDetail;
    std::function<bool(TSEdit*, QKeyEvent*)> OnKeyDown;
    // Up and Down neighbours for the main window's arrow keys; none: the
    // focus moves in tab order.
    QWidget* UpNeighbour = nullptr;
    QWidget* DownNeighbour = nullptr;

    // Commits the entry and runs OnExit; raises what OnExit raised.
    void MakeExit();
    // Puts the focus back after a refused exit.
    void ResumeFocus();
    // The text is a valid date (an empty text counts as valid).
    bool ValidDate() const;
    QDate GetAsDate() const;
    QString GetText() const { return text(); }
    void SetText(const QString& value);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString FMask;
};

class TQoCheckBox : public QCheckBox, public IBoundControl {
public:
    explicit TQoCheckBox(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    void UpdateFromElement() override;

    // The text stored when checked; empty: a Boolean ("Y" checked, "N" not).
    QString CheckedValue;
    // Boxes of one group on one element answer one question: checking one
    // stores its value; clicking the checked one clears the answer when
    // AllowClear is set.
    QString RadioGroup;
    bool AllowClear = true;
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return FReadOnly; }
    std::function<void(TQoCheckBox*)> OnClick;

protected:
    void nextCheckState() override;

private:
    bool FReadOnly = false;
};

class TQoComboBox : public QComboBox, public IBoundControl {
public:
    explicit TQoComboBox(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    void UpdateFromElement() override;

    // Items are "text" or "text" + tab + "code"; with MapList the code is stored.
    void SetItems(const QStringList& items);
    bool MapList = false;
    int DropDownWidth = 0;  // 0: as wide as the control
    std::function<void(TQoComboBox*)> OnChange;

protected:
    void showPopup() override;
};

// A state selector: items of the IRS state list, the two-letter code stored.
class TQoStateComboBox : public TQoComboBox {
public:
    explicit TQoStateComboBox(QWidget* parent = nullptr);
};

// A list of tab-separated lines (not bound).
class TRkTabbedListBox : public QListWidget {
public:
    explicit TRkTabbedListBox(QWidget* parent = nullptr);
    QList<int> TabStops;  // column starts in characters, for display
    // Field `index` (0-based) of a line, the text between tabs.
    QString GetField(int row, int index) const;
    void SetLines(const QStringList& lines);
};

// A grid over a table of the calculation tree: one row per table row, one
// column per named table column; edits write the cells, the selected row is
// the table's current row.
class TQoGrid : public QTableWidget {
public:
    explicit TQoGrid(QWidget* parent = nullptr);
    // The table and the columns to show with their captions.
    void SetSchedule(TCalcSchedule* table, const QStringList& columns, const QStringList& captions = {});
    TCalcSchedule* Schedule() const { return FTable; }
    const QStringList& ColumnNames() const { return FColumns; }
    // Shows the table's rows again.
    void Refresh();
    // Called after each change the grid made to the table.
    std::function<void(TQoGrid*)> OnChanged;

private:
    TCalcSchedule* FTable = nullptr;
    QStringList FColumns;
    bool FFilling = false;
};

class TQoLabel : public QLabel {
public:
    explicit TQoLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

// A detail button (Tag 99): opens a line's detail dialog or page.
class TSpeedButton : public QToolButton {
public:
    explicit TSpeedButton(QWidget* parent = nullptr);
    int Tag = 99;
};

// ---- helpers the pages use
void EnableControl(QWidget* control, bool enabled);
void EnableControls(std::initializer_list<QWidget*> controls, bool enabled);
void ControlVisible(QWidget* control, bool visible);
void ControlsVisible(std::initializer_list<QWidget*> controls, bool visible);
// Shows "Attached" in an indicator edit when the flag holds (or the table has
// rows), clears it otherwise.
void UpdateAttached(bool attached, TSEdit* indicator);
void UpdateAttached(const TCalcSchedule* table, TSEdit* indicator);
// Brings check boxes whose clicks set marks and enabling into their starting state.
void InitCbSbPair(std::initializer_list<TQoCheckBox*> boxes);
// Marks a check box (bold caption) and its detail button when an
// explanation exists and belongs to the box's answer: Yes (CheckTextBold) or
// No (CheckTextBoldNo).
void CheckTextBold(bool hasExplanation, TQoCheckBox* box, QAbstractButton* detail);
void CheckTextBoldNo(bool hasExplanation, TQoCheckBox* box, QAbstractButton* detail);
// A ZIP edit holds 5 or 9 digits (or nothing).
bool GoodZip(const TSEdit* edit);
// The text fits the edit's mask completely (or is empty); description names
// what was expected ("phone #", "EIN") in the message shown when it does not.
bool MaskMatches(QWidget* control, const QString& description);
