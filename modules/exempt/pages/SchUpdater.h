#pragma once
// The list-to-schedule binder of list pages. A page shows a table of the
// return (employees, contractors, grants ...) as a list box, one line per
// row, and below it one set of controls bound by calc path to the table's
// current row. The binder keeps the three in step: it fills the list, makes
// the selected line's row current and rebinds the page, adds and deletes
// rows, rewrites a line when an edit that feeds it is left, and enables,
// disables and clears the row's controls.
//
// A page may bind several tables, each a section under a one-character key
// ("A", "B"); the binder works on one active section at a time. It lives for
// one visit of its page: made at page turn, freed when the page is left.
// Invariant: the list holds one line per row in row order, and the selected
// line's row is the table's current row, which the page's controls show.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;
class TCalcSchedule;
class TPageForm;
class TRkTabbedListBox;
class TSEdit;

// Answers the enabled state of an input (Sender) given the state the binder
// worked out (Default).
using TOnEnableEvent = std::function<bool(QWidget* Sender, bool Default)>;

class TScheduleListInput {
public:
    // An empty section, for AddListSection's setup method to fill.
    TScheduleListInput();
    // A complete section: field i of flds is fed by edit i of edits (an edit
    // may be none); the first input takes the focus after an add.
    TScheduleListInput(TCalcSchedule* so, TRkTabbedListBox* ls, const QString& listFormat, const QStringList& flds,
                       const QList<TSEdit*>& edits, const QList<QWidget*>& InputList,
                       TOnEnableEvent OnEnableEvent = {});

    // Appends controls to the inputs; the first of them becomes the first input.
    void SetEditsAssociatedWithList(const QList<QWidget*>& InputList);
    // Appends the pairs (field i, edit i); edits has at least as many entries as flds.
    void SetEditsThatUpdateList(const QStringList& flds, const QList<TSEdit*>& edits);
    // An empty format raises Exception "ListFormat cannot be null".
    void SetListFormat(const QString& Value);
    const QString& ListFormat() const { return FListboxFormatString; }
    void SetDeleteButton(QWidget* btDelete) { FbtDelete = btDelete; }
    QWidget* DeleteButton() const { return FbtDelete; }

    QWidget* GetInput(int index) const { return FInputs.value(index); }
    int GetInputCount() const { return int(FInputs.size()); }
    QWidget* FirstInput() const { return FFirstInput; }

    using TListField = std::pair<QString, TSEdit*>;
    const std::vector<TListField>& slListBoxFields() const { return FslListboxFields; }

    TOnEnableEvent OnEnable;
    TCalcSchedule* so = nullptr;
    TRkTabbedListBox* ls = nullptr;

private:
    QList<QWidget*> FInputs;
    std::vector<TListField> FslListboxFields;
    QWidget* FFirstInput = nullptr;
    QString FListboxFormatString;
    QWidget* FbtDelete = nullptr;
};

// A QObject so that it can be the sender of the page's recalculation.
class TScheduleUpdater : public QObject {
public:
    explicit TScheduleUpdater(TPageForm* pgForm);
    ~TScheduleUpdater() override;

    // Adds a complete section under the key, without checks.
    void AddSection(const QString& id, TCalcSchedule* so, TRkTabbedListBox* ls, const QString& listFormat,
                    const QStringList& listFields, const QList<TSEdit*>& listEdits, const QList<QWidget*>& input,
                    TOnEnableEvent OnEnableEvent = {});
    // Makes an empty section, lets the page's OnSetup fill it, checks it and
    // adds it under the key. A section that fails a check (or whose setup
    // raised) is not added and the error goes on to the caller.
    void AddListSection(const QString& id, const std::function<void(TScheduleListInput*)>& OnSetup);

    // The active section's key; SetSection makes another active (an unknown
    // key raises Exception naming it).
    QString Section() const { return FActiveSection; }
    void SetSection(const QString& id);
    TScheduleListInput* ActiveSection() const { return FActiveScheduleListInput; }
    int SectionCount() const { return int(FScheduleListInputList.size()); }

    // Initializes every section's list in the order added; the last stays active.
    void InitializeScreen();
    // Appends a row whose first list field holds that field's own name, selects
    // it, rebinds, enables the delete button and focuses the first input.
    void AddItemToList();
    // The same without touching the delete button.
    void AddBlankItemToList();
    // Deletes the selected line's row ("No item selected" when none is) and
    // raises the page's recalculation with the binder as sender.
    void DeleteItemFromList();
    // Rebinds the page to the selected line's row, then EnableEdits.
    void UpdateEdits();
    // Enables (or disables and clears) the active section's inputs.
    void EnableEdits();
    // Rewrites the selected line from the edits.
    void UpdateListItem();
    // Selects the line of the table's current row and raises the list's click.
    void SelectListItem();

    // One line: from the table only, or from the edits where a field has one.
    QString Entry(bool FromSchedule, int Row) const;
    void FillListBox();
    void InitializeList();

    TPageForm* PageForm() const { return FPgForm; }

private:
    void AddChecked(const QString& id, std::unique_ptr<TScheduleListInput> section);
    void AddRowToList(bool enableDelete);
    int SelectedLine() const;
    void SelectLine(int line);

    QString FActiveSection;
    TScheduleListInput* FActiveScheduleListInput = nullptr;
    TCalcSchedule* FSchObj = nullptr;
    TRkTabbedListBox* FListBox = nullptr;
    std::vector<std::pair<QString, std::unique_ptr<TScheduleListInput>>> FScheduleListInputList;
    TPageForm* FPgForm;
};

// Fills a line format: "%s" and "%-s" insert the text, "%8s" right-justifies
// it in 8 characters (a longer text is not cut). Missing values are empty.
QString FormatListLine(const QString& format, const QStringList& values);
